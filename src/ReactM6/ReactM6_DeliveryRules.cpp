#include "ReactM6/ReactM6_DeliveryRules.h"

#include "HttpTrade/ReplyFigure.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include "platform/Format.h"

namespace qorv {

namespace ReactM6Delivery {

namespace {

// A figure of a reply: NaN when it does not read, so a sum taken from it is unknown.
double number(const QString& text)
{
    return AmountFormat::readNumber(text);
}

// A quantity as the screen shows it, read back as a number; nothing when the screen shows
// "--" (a figure that did not read), which then matches no quantity, not even another "--".
std::optional<double> shown(double value, int decimals)
{
    return ReplyFigure::number(QuoteTrade_FormatColItemInfo_Tools::fixed(value, decimals));
}

// Whether two quantities show as the same number.
bool showSame(double a, double b, int decimals)
{
    const std::optional<double> x = shown(a, decimals), y = shown(b, decimals);
    return x && y && *x == *y;
}

} // namespace

qint64 delistableMost(const QString& openQuantity, const QString& listedQuantity)
{
    // A quantity that does not read leaves nothing to delist: none is made up.
    qint64 most = Figure::read(openQuantity).whole().value_or(0);
    const qint64 listed = Figure::read(listedQuantity).whole().value_or(0);
    if (listed < most) most = listed;
    return most > 0 ? most : 0;
}

double receiptSum(const QList<Receipt>& receipts)
{
    double sum = 0;
    for (const Receipt& r : receipts)
        if (r) sum += number(r->orderQuantity);
    return sum;
}

Figure receiptTotal(const QList<Receipt>& receipts)
{
    Figure sum = Figure::ofWhole(0);
    for (const Receipt& r : receipts)
        if (r) sum = sum + Figure::read(r->orderQuantity);
    return sum;
}

QString joinedIDs(const QList<Receipt>& receipts, QChar separator)
{
    QString out;
    for (const Receipt& r : receipts)
        if (r) out += r->orderID + separator;
    return out;
}

void toggle(QList<Receipt>& ticked, const Receipt& receipt)
{
    if (!receipt) return;
    if (!ticked.removeOne(receipt)) ticked.append(receipt);
}

QString delistingFailure(const DelistingForm& f)
{
    const QString hands = QStringLiteral("sjorder_hands_error");
    if (f.hands.trimmed().isEmpty()) return hands;
    // A typed word, "NaN" or "inf" is no number of hands: refused like an empty entry.
    const std::optional<double> typed = AmountFormat::typedNumber(f.hands);
    if (!typed) return hands;
    const double h = *typed;
    // Less than one hand is no delisting, whatever the side.
    if (h < 1 || h > double(f.most)) return hands;
    if (f.selling) {
        if (f.receiptsOffered == 0) return QStringLiteral("NO_select_sjorder_error");
        if (!showSame(f.tickedSum, h * f.ctrtSize, 2)) return QStringLiteral("quite_tradeQuity_equal_BillQuity");
    }
    if (f.differOn) {
        // The whole text must be a number ("1a" is refused) and a finite one.
        const std::optional<double> d = AmountFormat::typedNumber(f.differ);
        if (!d || *d < 0 || *d > f.differMax || *d < f.differMin) return QStringLiteral("sjorder_differRange_error");
    }
    return QString();
}

bool receiptsCover(double tickedSum, double required)
{
    return showSame(tickedSum, required, 0);
}

bool receiptsCover(const Figure& ticked, const Figure& required)
{
    return ticked.known() && required.known() && ticked.fixedText(0) == required.fixedText(0);
}

void sortApplications(QList<Application>& list)
{
    // An application number that does not read sorts as 0 (a NaN would break the order).
    const auto key = [](const Application& a) { return a ? Figure::read(a->applyID).valueOr(0) : 0.0; };
    std::stable_sort(list.begin(), list.end(), [&](const Application& a, const Application& b) { return key(a) > key(b); });
}

State stateOf(const QString& code)
{
    static const struct {
        const char* code;
        const char* text;
        Action action;
    } kStates[] = {
        {"0", "已申请", Action::Withdraw}, {"1", "审核驳回", Action::None}, {"2", "等待客户付款", Action::Pay},
        {"3", "客户违约", Action::None},   {"4", "会员违约", Action::None}, {"5", "双方违约", Action::None},
        {"6", "交收完成", Action::None},   {"7", "已撤销", Action::None},
    };
    for (const auto& s : kStates)
        if (code == QLatin1String(s.code)) return {QString::fromUtf8(s.text), s.action};
    return {};
}

QString dashed(const QString& value)
{
    // 0 and a figure that does not read both show "--"; a word never shows as received.
    const Figure f = Figure::read(value);
    return !f.known() || f.isZero() ? QStringLiteral("--") : value;
}

QString tradeTypeText(const QString& code)
{
    if (code == QLatin1String("1")) return QStringLiteral("现货可回购");
    if (code == QLatin1String("2")) return QStringLiteral("现货即期");
    return QString();
}

QString goodsText(double ctrtSize, const QString& hands)
{
    // Hands that do not read give no quantity of goods ("--").
    const std::optional<qint64> whole = Figure::read(hands).whole();
    return whole ? fixedDecimals(ctrtSize * double(*whole), 2) : QStringLiteral("--");
}

} // namespace ReactM6Delivery

} // namespace qorv
