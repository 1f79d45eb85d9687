/*
 * Checks a typed condition order, fills its request, builds its confirmation card and turns cached
 * records into list rows. The functions are static and keep no state: all they need comes in as
 * arguments. The form runs firstFailure first, shows the card next and fills the request only once
 * the card is confirmed; fillRequest and confirmation check nothing themselves.
 */
#include "M3TradeTemplate/Conditions/M3ConditionRules.h"

#include "HttpTrade/ReplyCode.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Orders/M3OrderRules.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {
// A condition's side ("1" buy, "2" sell) and basis ("1" open, "2" close), as the card
// names them.
const ReplyCode::Entry<QString> kConditionCodes[] = {{"1", QStringLiteral("1")}, {"2", QStringLiteral("2")}};
} // namespace

using AmountFormat::readNumber;
using Rules = TradeValidatorRules;

// A profile's own table replaces the default list whole. The order counts: the form makes its
// buttons in it and starts on the first kind, so the default list starts on buy open.
QList<M3ConditionKind> M3ConditionRules::kindsOf(const M3TradeProfile& profile)
{
    if (!profile.conditionKinds.isEmpty()) return profile.conditionKinds;
    return {{OrderSide::Buy, true}, {OrderSide::Sell, true}, {OrderSide::Buy, false}, {OrderSide::Sell, false}};
}

// The first failure wins, so a ticket with a bad condition price and no quantity reports only the
// condition price. What comes back is a key, not a text; the form looks it up in its bundle.
QString M3ConditionRules::firstFailure(const M3ConditionTicket& t, const M3Trade_CommodityQueryRepRecVO* info,
                                       const QStringList& directFirmBreeds)
{
    if (t.commodityText.isEmpty() || !info) return QStringLiteral("tfCommodityIDIsNil");
    // The condition price has no range: the trigger may lie outside today's limits.
    if (!Rules::isDoubleValue(t.conPrice)) return QStringLiteral("tfConditionPriceIsError");
    // The order price, unlike the condition price, is held to the commodity's limits and tick.
    // info is not null from here on, because the first check has returned otherwise.
    OrderLimits limits;
    limits.downLim = info->downLim;
    limits.upLim = info->upLim;
    limits.tick = info->spreadPrice;
    const QString price = OrderChecks::priceFailure(t.price, limits);
    if (!price.isEmpty()) return price;
    // A typed word or "NaN" is no quantity: refused as an empty entry before the step,
    // which a NaN quotient would pass.
    const std::optional<double> typed = AmountFormat::typedNumber(t.quantity);
    if (!typed) return QStringLiteral("tfQuantityIsNil");
    // A step of 0 (or none) divides into nothing and never fails.
    if (!Rules::canFirstNumberTimesSecondNumber(*typed, readNumber(info->spreadQuantity)))
        return QStringLiteral("tfQuantityIsErrorWithSpread");
    // Less than one whole lot is no quantity either.
    if (Figure::of(*typed).whole() == 0) return QStringLiteral("tfQuantityIsNil");
    // Counts the characters typed, not the value: nine pass and ten are refused, with a decimal
    // point or leading zeros counted too.
    if (t.quantity.size() >= 10) return QStringLiteral("tfQuantityIsLong");
    if (!M3OrderRules::allows(t.kind.side, t.kind.opening, *info, directFirmBreeds)) return QStringLiteral("unAbleTrade");
    return QString();
}

// userID and sessionID are left to the caller. commodityID is the bare ID, passed apart because
// the form's commodityText reads "ID(name)"; it goes in twice, as the commodity to order and as
// the one whose price is watched.
void M3ConditionRules::fillRequest(M3Trade_ConditionOrderRequsetVO& r, const M3ConditionTicket& t,
                                   const QString& commodityID)
{
    r.bsFlag = sideSign(t.kind.side);
    r.commodityID = commodityID;
    r.price = t.price;
    r.quantity = t.quantity;
    r.settleBasis = t.kind.opening ? QStringLiteral("1") : QStringLiteral("2");
    r.conditionCommodityID = commodityID;
    r.conType = t.conType;
    r.conOperator = t.conOperator;
    r.conPrice = t.conPrice;
    r.conExpire = t.expiry;
}

QString M3ConditionRules::conditionText(const SelectItems& priceKinds, const SelectItems& operators,
                                        const QString& conType, const QString& conOperator, const QString& conPrice)
{
    return M3Trade_SelectItemsUtil::getSelectItemsValue(priceKinds, conType) +
           M3Trade_SelectItemsUtil::getSelectItemsValue(operators, conOperator) + AmountFormat::priceAsSet(conPrice);
}

// Builds the card without showing it: the caller has to present it or delete it. conditionShown is
// taken as given, so the card repeats the wording the caller chose.
UtilTradeOrderAlertViewController* M3ConditionRules::confirmation(const Bundle& bundle, const M3ConditionTicket& t,
                                                                  const QString& commodityName,
                                                                  const QString& commodityID,
                                                                  const QString& conditionShown,
                                                                  std::function<void()> confirm)
{
    const OrderSideTable& s = OrderSideTable::of(t.kind.side);
    const auto text = [&bundle](const char* key) { return bundle.localizedString(QString::fromLatin1(key)); };
    // The position of the entries matters: the empty one has to stay straight after the condition.
    const UtilAlertDemoList rows{
        {text("commodityName"), commodityName},
        {text("commodityID"), commodityID},
        {text("commodityQuantity"), t.quantity},
        {text("commodityPrice"), AmountFormat::confirmedPrice(t.price)},
        {text("condition"), conditionShown},
        // Empty: the condition keeps its line to itself.
        {QString(), QString()},
        {text("conDate"), t.expiry},
    };
    return UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
        bundle.localizedString(t.kind.opening ? s.openTitleKey : s.closeTitleKey), rows,
        text("cancelButtonTitile"), {}, bundle.localizedString(t.kind.opening ? s.openConfirmKey : s.closeConfirmKey),
        s.colour, std::move(confirm));
}

QList<M3ConditionRow> M3ConditionRules::pendingRows(const QList<std::shared_ptr<const Record>>& cache,
                                                    const RowTexts& texts)
{
    QList<M3ConditionRow> out;
    for (const auto& record : cache) {
        const auto* o = dynamic_cast<const M3Trade_ConditionOrderQueryRepRecVO*>(record.get());
        // The cast drops null entries and records of another type. The status is compared as text,
        // so only exactly "1" passes, while the side and basis codes below are read as numbers.
        if (!o || o->orderStatus != QLatin1String("1")) continue;
        M3ConditionRow row;
        // A commodity missing from the map shows its ID as its name, so the row is not left blank.
        const QString name = texts.names.value(o->commodityID);
        row.commodityName = name.isEmpty() ? o->commodityID : name;
        row.commodityID = o->commodityID;
        row.bsFlag = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.bsFlags, o->bsFlag);
        row.orderType = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.orderTypes, o->orderType);
        row.price = AmountFormat::priceAsSet(o->price);
        row.quantity = AmountFormat::figureOrDash(o->quantity);
        row.conditionID = o->conditionID;
        row.conditionPriceInfo =
            conditionText(texts.priceKinds, texts.operators, o->conditionType, o->conditionOperator, o->conditionPrice);
        row.emDate = o->emDate;
        row.orderNumber = o->orderNumber;
        // The codes are numbers ("01" is 1); a code outside its table is kept as none, so
        // the card names no side or basis.
        row.sideCode = ReplyCode::readInteger(o->bsFlag, kConditionCodes).value_or(QString());
        row.basisCode = ReplyCode::readInteger(o->orderType, kConditionCodes).value_or(QString());
        out.append(row);
    }
    return out;
}

} // namespace qorv
