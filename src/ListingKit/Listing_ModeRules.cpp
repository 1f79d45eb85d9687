#include "ListingKit/Listing_ModeRules.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "TradeKit/TradePermission.h"

namespace qorv::Listing_ModeRules {

namespace {

// The listing modes (PS): both sides list, the buy side only, the sell side only.
constexpr ReplyCode::Entry<int> kModes[] = {{"0", 0}, {"1", 1}, {"2", 2}};
// A holding's side (BS).
constexpr ReplyCode::Entry<OrderSide> kSides[] = {{"1", OrderSide::Buy}, {"2", OrderSide::Sell}};

// The mode is read by its integer value ("02" is 2). A mode outside its table counts as
// both sides, as none does: no frame is left without pages.
int modeOf(const QString& mode)
{
    return ReplyCode::readInteger(mode, kModes).value_or(0);
}

} // namespace

QString normalisedMode(const QString& mode)
{
    switch (modeOf(mode)) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    default: return QStringLiteral("0");
    }
}

QString effectiveMode(const QString& mode, bool supportBatch)
{
    return supportBatch ? QStringLiteral("0") : normalisedMode(mode);
}

bool offersBuy(const QString& mode, bool supportBatch)
{
    return effectiveMode(mode, supportBatch) != QLatin1String("2");
}

bool offersSell(const QString& mode, bool supportBatch)
{
    return effectiveMode(mode, supportBatch) != QLatin1String("1");
}

bool supportBatchFlag(const QString& bd)
{
    return ReplyCode::isInteger(bd, 1);
}

QList<MainPage> mainPages(const QString& mode, bool supportBatch)
{
    const QString effective = effectiveMode(mode, supportBatch);
    if (effective == QLatin1String("1")) return {MainPage::Buy, MainPage::Withdraw, MainPage::Inventory, MainPage::Query};
    if (effective == QLatin1String("2")) return {MainPage::Sell, MainPage::Withdraw, MainPage::Inventory, MainPage::Query};
    return {MainPage::Buy, MainPage::Sell, MainPage::Withdraw, MainPage::Inventory, MainPage::Query};
}

std::optional<int> mainFirstPage(const QString& mode, bool supportBatch, quint64 functionKey)
{
    const int pages = static_cast<int>(mainPages(mode, supportBatch).size());
    if (functionKey >= 5) return std::nullopt;
    const int key = static_cast<int>(functionKey);
    const int page = pages == 5 ? key : qMax(0, key - 1);
    if (page >= pages) return std::nullopt;
    return page;
}

std::optional<int> shiftedFirstPage(quint64 functionKey, int firstKey, int pageCount)
{
    if (functionKey < static_cast<quint64>(firstKey)) return std::nullopt;
    const quint64 page = functionKey - static_cast<quint64>(firstKey);
    if (page >= static_cast<quint64>(pageCount)) return std::nullopt;
    return static_cast<int>(page);
}

TradeViewOpening tradeViewOpening(const QString& mode, bool supportBatch, qint64 buyOrSell)
{
    const QString effective = effectiveMode(mode, supportBatch);
    if (effective == QLatin1String("1")) return {0, QStringLiteral("Trade_Buy")};
    if (effective == QLatin1String("2")) return {0, QStringLiteral("Trade_Sell")};
    if (buyOrSell == 0) return {0, QStringLiteral("Trade_Buy")};
    if (buyOrSell == 1) return {1, QStringLiteral("Trade_Sell")};
    return {0, QString()};
}

QString pendingOrderAnswer(const QString& ps, const QString& bd)
{
    if (modeOf(ps) != 0 && supportBatchFlag(bd)) return QStringLiteral("0");
    return normalisedMode(ps);
}

PendingOrderMode queryPendingOrderMode(const Listing_BoardProfile& profile, const QString& url)
{
    HttpTrade transport(url);
    transport.setAllowBlankLabel(false);
    const auto request =
        profile.makeRecord<Listing_ClientconfigQueryRequestVO>(QStringLiteral("ClientconfigQueryRequestVO"));
    const auto reply = transport.sendSync<Listing_ClientconfigQueryResponseVO>(request.get());
    if (!reply.ok()) return {QString(), HttpTrade::errorTextForCode(reply.error->code)};
    const auto& result = reply->result;
    if (result && result->retCode() < 0) {
        // A refusal without a message still reads as a failure, never as a mode.
        return {QString(), result->retMessage.isNull() ? QStringLiteral("") : result->retMessage};
    }
    return {result ? pendingOrderAnswer(result->pengdingOrderMode, result->supportBatch) : QStringLiteral("0"),
            QString()};
}

OrderButtons orderButtons(const QString& mode, bool supportBatch, bool sellForm)
{
    const QString m = normalisedMode(mode);
    // The mode named after the other side: only it lists.
    const QString otherSideOnly = sellForm ? QStringLiteral("1") : QStringLiteral("2");
    if (!supportBatch) return {true, false};
    if (m == otherSideOnly) return {false, true};
    if (m == QLatin1String("0")) return {true, true};
    return {true, false};
}

HoldingHandOver holdingHandOver(const QString& buySellSign, const QString& commodityID, const QString& heldQuantity,
                                const QString& frozenQuantity, const QString& mode, bool supportBatch)
{
    // The side is read as an integer ("02" is a sell); a holding whose side does not read
    // closes in no direction: nothing is handed over.
    const std::optional<OrderSide> side = ReplyCode::readInteger(buySellSign, kSides);
    if (!side) return {};
    const bool buyHolding = *side == OrderSide::Buy;
    const bool oneSided = !supportBatch;
    const int m = modeOf(mode);
    // A buy holding is closed by selling: the sell page, which is the frame's first page
    // when only sellers list; a sell holding by buying, on the buy page, always first.
    if (buyHolding && oneSided && m == 1) return {{}, QStringLiteral("systemOrderBuy")};
    if (!buyHolding && oneSided && m == 2) return {{}, QStringLiteral("systemOrderSell")};
    const int page = buyHolding && !(oneSided && m == 2) ? 1 : 0;
    // What is not frozen, as the trader reads both whole quantities ("5.00" is 5); when
    // either does not read, or the difference passes qint64, the form gets no quantity (the
    // trader types one) rather than one the centre never gave. Nothing frozen may be left out.
    const std::optional<qint64> held = ReplyFigure::wholeQuantity(heldQuantity);
    const std::optional<qint64> frozen =
        frozenQuantity.trimmed().isEmpty() ? std::optional<qint64>(0) : ReplyFigure::wholeQuantity(frozenQuantity);
    std::optional<qint64> free;
    if (qint64 difference = 0; held && frozen && !__builtin_sub_overflow(*held, *frozen, &difference)) free = difference;
    return {{{QStringLiteral("buyOrSellFromHolding"), page},
             {QStringLiteral("commodityIDFromHolding"), commodityID},
             {QStringLiteral("commodityQuantityFromHolding"), free ? QString::number(*free) : QStringLiteral("")}},
            QString()};
}

} // namespace qorv::Listing_ModeRules
