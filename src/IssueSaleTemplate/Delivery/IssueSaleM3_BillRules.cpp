/*
 * Works out the M3 bill screens' decisions as free functions that keep no state between calls:
 * they take the field texts and numbers, and return codes, geometry, message keys or display text.
 * For a bill card, the state and isNot flag give both the open height and the leading action
 * codes; the height then feeds the card geometry, whose bar size places each button, and a code's
 * kind tells how a tap is handled. The form checks run in a fixed order and stop at, or are listed
 * by, the first thing to put right. An empty key means that no check failed or, for a bill state,
 * that the state is unknown.
 */
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"

#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/TradeValidatorRules.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace qorv {

// ---------------------------------------------------------------- bill list

QStringList issueSaleM3BillActionCodes(const QString& state, int isNot, const QStringList& serverCodes)
{
    QStringList codes;
    // The order matters because a code's index becomes its button position, counted from the right
    // edge. State "4" with isNot 1 and server codes "2", "5" gives "9", "8", "2", "5"; a code the
    // server repeats is kept twice.
    if (state == QLatin1String("4")) codes << QStringLiteral("9");
    if (state != QLatin1String("1") && isNot == 1) codes << QStringLiteral("8");
    codes << serverCodes;
    return codes;
}

QString issueSaleM3BillQuantityText(const QString& quantity, const QString& rate)
{
    return IssueSaleNumber::sentText(quantity) + QLatin1Char('/') + IssueSaleNumber::sentText(rate);
}

int issueSaleM3BillOpenHeight(const QString& state, int isNot)
{
    if (state == QLatin1String("1") || state == QLatin1String("-1")) return 140;
    // The same isNot value that adds code "8" for these states also makes the card taller.
    if (state == QLatin1String("3") || state == QLatin1String("5")) return isNot == 1 ? 172 : 140;
    return 172;
}

IssueSaleM3BillCardGeometry issueSaleM3BillCardGeometry(const QSize& card, int lines)
{
    // Below the commodity's name and number, as every list card has them.
    constexpr int kHeader = 48;
    constexpr int kFullBar = 54;
    constexpr int kMinimumBar = 40;
    constexpr int kMinimumLine = 16;
    lines = qMax(1, lines);
    const int free = qMax(0, card.height() - kHeader);
    const int barHeight = qBound(qMin(kMinimumBar, free), free - lines * kMinimumLine, kFullBar);
    IssueSaleM3BillCardGeometry g;
    g.bar = QRect(0, card.height() - barHeight, card.width(), barHeight);
    // Integer division may leave a pixel or two between the last line and the bar, but the lines
    // never reach into it.
    const int lineHeight = qMax(0, free - barHeight) / lines;
    for (int i = 0; i < lines; ++i) g.lines.append(QRect(0, kHeader + i * lineHeight, card.width(), lineHeight));
    return g;
}

QRect issueSaleM3BillActionRect(const QSize& bar, int i)
{
    // On a bar 320 wide, button 0 starts at 270 and ends 10 short of the right edge, and button 1
    // starts at 225. Each 40-wide button thus keeps a gap of 5 to the next.
    return QRect(bar.width() - 45 * (i + 1) - 5, 5, 40, qMax(10, bar.height() - 10));
}

QString issueSaleM3BillStateKey(const QString& state)
{
    static const QStringList known = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (state == QLatin1String("-1")) return QStringLiteral("billStatus6");
    if (known.contains(state)) return QStringLiteral("billStatus") + state;
    return QString();
}

void issueSaleM3SortBills(QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>>& rows)
{
    const auto dateOf = [](const std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>& row) {
        return row ? QDate::fromString(row->registerDate, QStringLiteral("yyyy-MM-dd")) : QDate();
    };
    // The comparison must stay a strict ordering: two undated rows compare as equal, and so do two
    // rows of the same day, which lets the stable sort keep their received order. A null row
    // counts as undated.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const QDate da = dateOf(a), db = dateOf(b);
        if (!db.isValid()) return da.isValid();
        return da.isValid() && da > db;
    });
}

IssueSaleM3BillActionKind issueSaleM3BillActionKind(const QString& code)
{
    static const QStringList confirm = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"),
                                        QStringLiteral("6")};
    static const QStringList push = {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("7"),
                                     QStringLiteral("9")};
    // Codes are matched as text, so "01" is not "1" and falls through to None.
    if (confirm.contains(code)) return IssueSaleM3BillActionKind::Confirm;
    if (push.contains(code)) return IssueSaleM3BillActionKind::Push;
    if (code == QLatin1String("8")) return IssueSaleM3BillActionKind::ShowNumbers;
    return IssueSaleM3BillActionKind::None;
}

// ---------------------------------------------------------------- password

bool issueSaleM3BillPasswordValid(const QString& password)
{
    // The size counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two.
    if (password.size() < 8 || password.size() > 15) return false;
    bool letter = false, digit = false;
    for (const QChar c : password) {
        // Any character counts towards the length but a line break.
        if (c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85)) return false;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) letter = true;
        if (c.isDigit()) digit = true;
    }
    return letter && digit;
}

QString issueSaleM3BillPasswordCheck(const QString& password, const QString& repeat)
{
    // The rule is tested on the first entry only; the repeat needs no test of its own because it
    // must equal an entry that already passed.
    if (!issueSaleM3BillPasswordValid(password)) return QStringLiteral("tx_password_error");
    if (password != repeat) return QStringLiteral("tx_password_sure_error");
    return QString();
}

// ---------------------------------------------------------------- registration

QList<IssueSaleBillCheck> issueSaleM3RegisterChecks()
{
    using In = IssueSaleBillFormInput;
    const auto empty = [](const QString& t) { return !TradeValidatorRules::checkIfNotEmpty(t); };
    const auto tooEarly = [](const In& in) {
        const QString format = QStringLiteral("yyyy-MM-dd");
        // Only the first ten characters are read, so a date followed by a time still parses.
        const QDate earliest = QDate::fromString(in.earliestDate.left(10), format);
        const QDate today = QDate::fromString(in.today, format);
        // A commodity without a readable earliest date registers any day.
        return earliest.isValid() && today.isValid() && today < earliest;
    };
    // Each predicate returns true when its check fails, and is paired with the message key to
    // show. The count must be a positive integer before it is compared with the limit, and an
    // unset limit skips that comparison.
    return {
        {[empty](const In& in) { return empty(in.commodityID) || empty(in.commodityName); },
         QStringLiteral("tx_commdityID_nil")},
        {[empty](const In& in) { return empty(in.warehouse) || !in.warehouseChosen; }, QStringLiteral("tx_warehouse_nil")},
        {[](const In& in) { return !TradeValidatorRules::checkIfPositiveInteger(in.units); },
         QStringLiteral("tx_deliveryRate_error")},
        {[empty](const In& in) { return empty(in.date); }, QStringLiteral("tx_deliveryDate_nil")},
        {tooEarly, QStringLiteral("tx_deliveryDdate_error")},
        {[](const In& in) { return in.limit && Figure::read(in.units).isAbove(Figure::ofWhole(*in.limit)); },
         QStringLiteral("stockNotEnough")},
    };
}

QString issueSaleM3RegisterQuantity(const QString& lots, qint64 minDeliveryUnit)
{
    if (lots.isEmpty()) return QString();
    // Lots that are no whole number make no quantity to show.
    // Read from the digits, and a product past qint64 is no quantity either.
    const Figure typed = AmountFormat::typedNumber(lots) ? Figure::read(lots) : Figure();
    qint64 quantity = 0;
    // The whole-number test must come first, since the product dereferences the value. Three lots
    // of 5 give "15"; an overflowing product gives "--" instead of a wrapped number.
    if (!typed.isWhole() || __builtin_mul_overflow(*typed.whole(), minDeliveryUnit, &quantity)) return QStringLiteral("--");
    return QString::number(quantity);
}

// ---------------------------------------------------------------- numbers

IssueSaleM3Intervals issueSaleM3BillIntervals(qint64 minNumber, qint64 maxNumber, qint64 cut)
{
    IssueSaleM3Intervals out;
    // A range ending before it starts has no numbers, however close its ends: the division
    // below rounds a gap smaller than the cut to 0.
    if (maxNumber < minNumber) return out;
    // A cut of 0 is caught before the division and leaves n at 0, which makes one interval. From 1
    // to 25 with a cut of 10, n is 2: "1--11", "11--21", "21--25".
    const qint64 n = cut == 0 ? 0 : (maxNumber - minNumber) / cut;
    if (n < 0) return out;
    for (qint64 i = 0; i <= n; ++i) {
        const qint64 start = minNumber + i * cut;
        // Without a width the one interval is the whole range.
        const qint64 end = cut == 0 ? maxNumber : std::min(start + cut, maxNumber);
        out.intervals << QString::number(start) + kIssueSaleM3IntervalSeparator + QString::number(end);
    }
    // n is one less than the number of intervals, so above 0 means at least two to pick from.
    out.choosable = n > 0;
    return out;
}

// ---------------------------------------------------------------- online distribution

QString issueSaleM3DistributionCheck(const IssueSaleM3DistributionInput& in)
{
    if (!TradeValidatorRules::checkIfNotEmpty(in.name)) return QStringLiteral("deliverOnline_deliveryName_IsNil");
    if (in.name.size() > 7) return QStringLiteral("deliverOnline_deliveryName_IsUp7");
    // Either a mobile or a landline form is enough; the error comes only when both tests refuse
    // the number.
    if (!TradeValidatorRules::isValidateMobile(in.phone) && !TradeValidatorRules::isValidatePhone(in.phone))
        return QStringLiteral("deliverOnline_phone_error");
    if (!TradeValidatorRules::checkIfNotEmpty(in.address)) return QStringLiteral("deliverOnline_address_error");
    // Six digits, a leading 0 included (Inner Mongolia's codes start with 0).
    static const QRegularExpression postCode(QStringLiteral("^[0-9]{6}$"));
    if (!postCode.match(in.postCode).hasMatch()) return QStringLiteral("deliverOnline_postcode_error");
    // The identity card and the sex are optional: each is checked only once something is typed.
    // The receiving unit is not checked at all.
    if (!in.idCard.isEmpty() && !TradeValidatorRules::validateIdentityCard(in.idCard))
        return QStringLiteral("deliverOnline_idcard_error");
    if (!in.sex.isEmpty() && in.sex != QStringLiteral("男") && in.sex != QStringLiteral("女"))
        return QStringLiteral("deliverOnline_sex_error");
    return QString();
}

QString issueSaleM3DetailText(const QString& value)
{
    // This relies on Qt telling a null string from an empty one, so isEmpty() here would turn a
    // field sent empty into "--".
    return value.isNull() ? QStringLiteral("--") : value;
}

} // namespace qorv
