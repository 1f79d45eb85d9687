/*
 * Turns reply records into what the query screens show: cards for orders, trades and condition
 * orders, key and text pairs for funds and commodity parameters, and card contents for holdings. A
 * card list is made in two stages. First build filters the records and asks for the texts of their
 * codes and commodity names; later a writer shared by the list's cards formats a field when it is
 * requested, reading those stored answers. The writer shares ownership of the answers, so they
 * last as long as it does. The funds, parameter and holding functions work out their result at
 * once from their arguments.
 */
#include "M3TradeTemplate/Queries/M3QueryRows.h"

#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ListTexts.h"
#include "platform/Format.h"

#include <QHash>
#include <cmath>

namespace qorv::M3QueryRows {

namespace {

// A code's text or a commodity's name, asked once per distinct code while a list is
// built; cards write their texts later, when drawn, and read the answers from here.
class Answers {
public:
    // The reference points into the hash and holds only until the next insertion, so it is for
    // immediate use; the row functions below call this just to fill the hash. An empty answer is
    // stored too and is not looked up again.
    const QString& ask(const std::function<QString(const QString&)>& lookup, const QString& key)
    {
        auto it = answers_.constFind(key);
        if (it == answers_.constEnd()) it = answers_.insert(key, lookup(key));
        return *it;
    }
    // A key that was not asked gives an empty text, so a field that draws blank for a known code
    // can mean that the row function lacks the matching ask.
    QString of(const QString& key) const { return answers_.value(key); }

private:
    QHash<QString, QString> answers_;
};

// Null and present-but-empty texts both become the dash. Where the two must differ, as in
// detailRow, the code tests isNull instead.
QString orDash(const QString& text)
{
    return text.isEmpty() ? kDash : text;
}

// A code's text: "--" when the reply has no code, "" for a code the table lacks.
QString codeText(const Answers& answers, const QString& code)
{
    return code.isEmpty() ? kDash : answers.of(code);
}

// The empty test comes first so that an absent quantity is a dash, whatever the number writer
// would make of an empty text.
QString quantityText(const QString& wire)
{
    return wire.isEmpty() ? kDash : ListTexts::shortestQuantity(wire);
}

// A figure shown as received: "--" when absent or when it names no finite number
// ("NaN", "inf", "1e400").
QString figureText(const QString& wire)
{
    return orDash(AmountFormat::figureAsReceived(wire));
}

// Money computed from the wire: two decimals of the value read, "--" when absent.
QString moneyText(const QString& wire)
{
    return wire.isEmpty() ? kDash : fixedDecimals(AmountFormat::readNumber(wire), 2);
}

// The returned function refers to items without copying them, so it may run only while the
// caller's table exists. The row functions use it within their own call and keep it out of the
// writer, which runs later.
std::function<QString(const QString&)> tableLookup(const SelectItems& items)
{
    return [&items](const QString& code) { return M3Trade_SelectItemsUtil::getSelectItemsValue(items, code); };
}

// Keeps the records' order and drops a null record or one of another type than Row. ask runs after
// the filter, so hidden rows cost no lookup, and before the card is added, so the answers are in
// place when its writer first runs.
template <typename Row>
QList<CardRow> build(const Rows& rows, const Passes& passes, const CardRow::Keys& keys, const CardRow::Writer& writer,
                     const std::function<void(const Row&)>& ask)
{
    QList<CardRow> out;
    out.reserve(rows.size());
    for (const auto& record : rows) {
        const auto* row = dynamic_cast<const Row*>(record.get());
        // An empty passes means no filter. It has to be tested before the call, since calling an
        // empty std::function throws.
        if (!row || (passes && !passes(*row))) continue;
        ask(*row);
        out.append(CardRow(keys, writer, record));
    }
    return out;
}

} // namespace

// Gives the test that build applies, or an empty function when the choice hides nothing. A
// module's own test is copied into the result, which can therefore outlive hooks, and it replaces
// the buy/sell comparison entirely.
Passes filterTest(const QString& choice, M3QueryHooks::CardQuery query, const M3QueryHooks* hooks)
{
    if (choice.isEmpty() || choice == M3Trade_SelectItemsUtil::getAllItemKey()) return {};
    if (hooks && hooks->filterPasses)
        return [choice, query, test = hooks->filterPasses](const Record& row) { return test(row, choice, query); };
    // Read once here instead of once per row. If the choice is not a whole number this stays empty
    // and no row passes, because the comparison below also demands a side that reads.
    const std::optional<qint64> wanted = ReplyFigure::whole(choice);
    return [wanted](const Record& row) {
        QString code;
        // Each card query has its own record type, so the types are tried in turn; a record of
        // another type leaves the code empty.
        if (const auto* o = dynamic_cast<const M3Trade_OrderQueryRepRecVO*>(&row)) code = o->bsFlag;
        else if (const auto* t = dynamic_cast<const M3Trade_QueryTradeResponseRecVO*>(&row)) code = t->bsFlag;
        else if (const auto* c = dynamic_cast<const M3Trade_ConditionOrderQueryRepRecVO*>(&row)) code = c->bsFlag;
        // A code that does not read passes under the all choice only.
        const std::optional<qint64> side = ReplyFigure::whole(code);
        return side && side == wanted;
    };
}

// Demands exactly one space: "day 09:30:00" gives "09:30:00", while a stamp with no space, or with
// two, gives a null text that the order card shows as a dash.
QString timeOfTwoParts(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    return parts.size() == 2 ? parts.at(1) : QString();
}

// More lenient than timeOfTwoParts: "day 09:30:00 x" still gives "09:30:00". Two spaces in a row
// make the second part empty, which the trade card shows as a dash.
QString secondPart(const QString& stamp)
{
    const QStringList parts = stamp.split(QLatin1Char(' '));
    return parts.size() >= 2 ? parts.at(1) : QString();
}

QList<CardRow> orderRows(const Rows& orders, const Passes& passes, const Texts& texts)
{
    // The writer is given a position in keys, so this list and keys must have the same order. A
    // new field goes at the same place in both and needs its own case in the switch.
    enum { CommodityName, CommodityID, BsFlag, Price, Quantity, OrderType, Balance, OrderStatus, OrderTime, TraderID,
           OrderNumber, WithdrawTime };
    static const auto keys = CardRow::keysOf({"commodityName", "commodityID", "bsFlag", "price", "quantity", "orderType",
                                              "balance", "orderStatus", "orderTime", "traderID", "orderNumber",
                                              "withdrawTime"});
    struct Seen {
        Answers names, types, states;
    };
    // Shared by the loop that fills it and the writer that reads it after this function has
    // returned. A new one per call leaves the cards of an earlier list with the texts they were
    // built with.
    const auto seen = std::make_shared<Seen>();
    const auto writer = std::make_shared<const CardRow::Writer::element_type>(
        [seen](const Record& record, qsizetype index) -> QString {
            // Unchecked, and valid because build makes cards only from records that passed the
            // dynamic_cast to this same type.
            const auto& o = static_cast<const M3Trade_OrderQueryRepRecVO&>(record);
            switch (index) {
            case CommodityName: return o.commodityID.isEmpty() ? kDash : seen->names.of(o.commodityID);
            case CommodityID: return orDash(o.commodityID);
            // The bare code, left empty when absent: it carries the side itself, not a text for
            // it.
            case BsFlag: return o.bsFlag;
            case Price: return figureText(o.price);
            case Quantity: return quantityText(o.quantity);
            case OrderType: return codeText(seen->types, o.orderType);
            case Balance: return quantityText(o.balance);
            case OrderStatus: return codeText(seen->states, o.orderStatus);
            case OrderTime: return orDash(timeOfTwoParts(o.orderTime));
            case TraderID: return orDash(o.traderID);
            case OrderNumber: return orDash(o.orderNumber);
            // Servers send the withdrawal time as a clock time alone: shown as sent, where
            // the order time's date-and-time reading would dash every one.
            case WithdrawTime: return orDash(o.withdrawTime.contains(QLatin1Char(' ')) ? timeOfTwoParts(o.withdrawTime)
                                                                                          : o.withdrawTime);
            }
            return QString();
        });
    const auto types = tableLookup(texts.orderTypes), states = tableLookup(texts.orderStates);
    // Asks for exactly the answers the writer reads; a field that starts using another lookup
    // needs its ask here too. An empty commodity ID is asked as well, but the writer shows the
    // dash for it without reading the answer.
    return build<M3Trade_OrderQueryRepRecVO>(orders, passes, keys, writer, [&](const M3Trade_OrderQueryRepRecVO& o) {
        seen->names.ask(texts.name, o.commodityID);
        seen->types.ask(types, o.orderType);
        seen->states.ask(states, o.orderStatus);
    });
}

QList<CardRow> tradeRows(const Rows& trades, const Passes& passes, const Texts& texts,
                         const QList<M3QueryHooks::ExtraFigure>& extras)
{
    // FirstExtra must stay last: its value, 13, is the number of base fields and so the position
    // of the first extra one.
    enum { BsFlag, CommodityName, CommodityID, Price, Quantity, OrderType, TransferProfit, TransferPrice, TradeFee,
           TradeTime, TraderID, OrderNumber, TradeNumber, FirstExtra };
    static const auto baseKeys = CardRow::keysOf({"bsFlag", "commodityName", "commodityID", "price", "quantity",
                                                  "orderType", "transferProfit", "transferPrice", "tradeFee",
                                                  "tradeTime", "traderID", "orderNumber", "tradeNumber"});
    // Without extras the static list is shared. With them a new list is made, so one module's keys
    // do not leak into the list that other calls use.
    auto keys = baseKeys;
    if (!extras.isEmpty()) {
        QStringList all = *baseKeys;
        for (const auto& extra : extras) all.append(extra.key);
        keys = std::make_shared<const QStringList>(std::move(all));
    }
    struct Seen {
        Answers names, types;
    };
    const auto seen = std::make_shared<Seen>();
    // extras and the dash setting are captured by copy, because the writer runs when the arguments
    // of this call may be gone.
    const auto writer = std::make_shared<const CardRow::Writer::element_type>(
        [seen, extras, zeroDash = texts.zeroTransferPriceDash](const Record& record, qsizetype index) -> QString {
            const auto& t = static_cast<const M3Trade_QueryTradeResponseRecVO&>(record);
            // Position 13 is the first extra and 14 the second, matching the order in which their
            // keys were appended. The value is fetched by element name rather than from a typed
            // field.
            if (index >= FirstExtra) {
                const auto& extra = extras.at(index - FirstExtra);
                return extraFigureText(record.stringValue(extra.element), extra.form);
            }
            switch (index) {
            case BsFlag: return t.bsFlag;
            case CommodityName: return t.commodityID.isEmpty() ? kDash : seen->names.of(t.commodityID);
            case CommodityID: return orDash(t.commodityID);
            case Price: return figureText(t.price);
            case Quantity: return quantityText(t.quantity);
            case OrderType: return codeText(seen->types, t.orderType);
            case TransferProfit: return moneyText(t.transferProfit);
            case TransferPrice:
                // With the setting on, "0.00" becomes a dash; with it off, it is shown as
                // received. An empty text skips the comparison and becomes a dash in figureText.
                if (zeroDash && !t.transferPrice.isEmpty() && AmountFormat::readNumber(t.transferPrice) == 0) return kDash;
                return figureText(t.transferPrice);
            case TradeFee: return moneyText(t.tradeFee);
            // Read with secondPart, so unlike an order's time, a trade's time survives further
            // text after a second space.
            case TradeTime: return orDash(secondPart(t.tradeTime));
            case TraderID: return orDash(t.traderID);
            case OrderNumber: return orDash(t.orderNumber);
            case TradeNumber: return orDash(t.tradeNumber);
            }
            return QString();
        });
    const auto types = tableLookup(texts.orderTypes);
    return build<M3Trade_QueryTradeResponseRecVO>(trades, passes, keys, writer, [&](const M3Trade_QueryTradeResponseRecVO& t) {
        seen->names.ask(texts.name, t.commodityID);
        seen->types.ask(types, t.orderType);
    });
}

QList<CardRow> conditionOrderRows(const Rows& orders, const Passes& passes, const Texts& texts)
{
    // Same order as keys below. BsFlag and BsText come from one element: the first gives the bare
    // code, the second its text from the side table.
    enum { CommodityName, CommodityID, BsFlag, BsText, OrderType, OrderStatus, Price, Quantity, ConditionID, EmDate,
           ExpireDate, OrderTime, OrderNumber, ConditionPriceInfo };
    static const auto keys = CardRow::keysOf({"commodityName", "commodityID", "bsFlag", "bsText", "orderType",
                                              "orderStatus", "price", "quantity", "conditionID", "emDate", "expireDate",
                                              "orderTime", "orderNumber", "conditionPriceInfo"});
    struct Seen {
        Answers names, sides, types, states;
    };
    // Filled by the ask at the end and read by the writer later, as in orderRows, with one more
    // set of answers for the side's text.
    const auto seen = std::make_shared<Seen>();
    const auto writer = std::make_shared<const CardRow::Writer::element_type>(
        [seen](const Record& record, qsizetype index) -> QString {
            const auto& c = static_cast<const M3Trade_ConditionOrderQueryRepRecVO&>(record);
            switch (index) {
            case CommodityName: return c.commodityID.isEmpty() ? kDash : seen->names.of(c.commodityID);
            case CommodityID: return orDash(c.commodityID);
            case BsFlag: return c.bsFlag;
            case BsText: return codeText(seen->sides, c.bsFlag);
            case OrderType: return codeText(seen->types, c.orderType);
            case OrderStatus: return codeText(seen->states, c.orderStatus);
            // The price the trader set, two decimals at least (the condition page's own list
            // shows it so); the quantity as the server holds it.
            case Price: return AmountFormat::priceAsSet(c.price);
            case Quantity: return figureText(c.quantity);
            case ConditionID: return orDash(c.conditionID);
            case EmDate: return orDash(c.emDate);
            case ExpireDate: return orDash(c.expireDate);
            // Shown whole, date part included, where the order and trade cards cut out the time.
            case OrderTime: return orDash(c.orderTime);
            case OrderNumber: return orDash(c.orderNumber);
            case ConditionPriceInfo: return conditionText(c.conditionType, c.conditionOperator, c.conditionPrice);
            }
            return QString();
        });
    // The states come from the condition orders' own table, not the one orderRows uses, so the
    // same state code may read differently on the two screens.
    const auto sides = tableLookup(texts.bsFlags), types = tableLookup(texts.orderTypes),
               states = tableLookup(texts.conditionStates);
    return build<M3Trade_ConditionOrderQueryRepRecVO>(orders, passes, keys, writer,
                                                      [&](const M3Trade_ConditionOrderQueryRepRecVO& c) {
                                                          seen->names.ask(texts.name, c.commodityID);
                                                          seen->sides.ask(sides, c.bsFlag);
                                                          seen->types.ask(types, c.orderType);
                                                          seen->states.ask(states, c.orderStatus);
                                                      });
}

// Joins word, operator and price without spaces: type "2", operator "-2" and price "12.5" give
// "买一<=12.50". If either code is not in its table or the price is empty, the whole text is one
// dash, so a half-readable condition is not shown.
QString conditionText(const QString& conditionType, const QString& conditionOperator, const QString& conditionPrice)
{
    // Stored as UTF-8 bytes, which is why the words are converted with fromUtf8 below.
    static constexpr ReplyCode::Entry<const char*> kWords[] = {{"1", "现价"}, {"2", "买一"}, {"3", "卖一"}};
    static constexpr ReplyCode::Entry<const char*> kOperators[] = {
        {"-2", "<="}, {"-1", "<"}, {"0", "="}, {"1", ">"}, {"2", ">="}};
    // Both are numbers to the module ("01" is 1).
    const std::optional<const char*> word = ReplyCode::readInteger(conditionType, kWords);
    const std::optional<const char*> op = ReplyCode::readInteger(conditionOperator, kOperators);
    if (!word || !op || conditionPrice.isEmpty()) return kDash;
    // Formatted from a double: a single-precision reading would show another price.
    return QString::fromUtf8(*word) + QString::fromUtf8(*op) + fixedDecimals(AmountFormat::readNumber(conditionPrice), 2);
}

// ---------------------------------------------------------------- funds

QString fundsRatio(const QString& todayMargin, const QString& useFunds)
{
    // The result is (margin + funds) as a percentage of margin: margin 1000 and funds 500 give
    // 1500 * 100 / 1000, shown as "150.00%".
    const double m = AmountFormat::readNumber(todayMargin), a = AmountFormat::readNumber(useFunds);
    // A ratio of figures that do not read is unknown, not the 999.99 % of a trader without margin.
    if (std::isnan(m) || std::isnan(a)) return kDash;
    // A margin of zero or less takes the fixed 999.99 and so avoids the division.
    double ratio = m <= 0 ? 999.99 : (m + a) * 100 / m;
    // Caps large results: margin 100 with funds 10000 would be 10100 and shows "999.99%". An
    // infinite input, whose quotient is not finite, ends here too.
    if (!std::isfinite(ratio) || ratio > 999.999) ratio = 999.99;
    // Keeps a ratio just under 100 from being rounded up to it: margin 100000 with funds -4 gives
    // 99.996, which two decimals would show as "100.00%".
    if (ratio > 99.99 && ratio < 100) ratio = 99.99;
    // Exact comparison works for 99.99 because the line above assigns that very literal; such a
    // ratio is written "99.990000%". The 999.99 of the cap matches neither value and gets two
    // decimals.
    if (ratio == 999.999 || ratio == 99.99) return fixedDecimals(ratio, 6) + QLatin1Char('%');
    return fixedDecimals(ratio, 2) + QLatin1Char('%');
}

// The figures every M3 module's funds screen shows.
static QList<QPair<QString, QString>> templateFirmFigures(const M3Trade_FirmInfoResponseResultVO& r);

// Serves both the funds screen and the trade cards, so a form is written alike on each. The switch
// handles all four forms, and the last return covers a value outside them.
QString extraFigureText(const QString& wire, M3QueryHooks::ExtraFigure::Form form)
{
    switch (form) {
    // A funds figure the reply left out reads 0, as the template's own figures beside it do:
    // a dash among "0.00" amounts would look like a figure the screen failed to read.
    case M3QueryHooks::ExtraFigure::Form::Amount: return AmountFormat::amount(wire);
    // The number is taken as a percentage already: "12.5" gives "12.50%". Without the finite test,
    // a text such as "NaN" would be formatted as a figure.
    case M3QueryHooks::ExtraFigure::Form::Percent: {
        const double percent = AmountFormat::readNumber(wire);
        return std::isfinite(percent) ? fixedDecimals(percent, 2) + QLatin1Char('%') : kDash;
    }
    case M3QueryHooks::ExtraFigure::Form::Money: return moneyText(wire);
    case M3QueryHooks::ExtraFigure::Form::Text: return orDash(wire);
    }
    return kDash;
}

// Extras are placed one at a time into the growing list, so an extra can name an earlier extra's
// key as the one it follows.
QList<QPair<QString, QString>> firmFigures(const M3Trade_FirmInfoResponseResultVO& r,
                                           const QList<M3QueryHooks::ExtraFigure>& extras)
{
    QList<QPair<QString, QString>> figures = templateFirmFigures(r);
    for (const auto& extra : extras) {
        // Starts at the end, where an extra stays if its "after" key is not found. Two extras that
        // follow the same key come out in reverse: X then Y, both after A, give A, Y, X.
        qsizetype at = figures.size();
        for (qsizetype i = 0; i < figures.size(); ++i)
            if (figures.at(i).first == extra.after) at = i + 1;
        figures.insert(at, {extra.key, extraFigureText(r.stringValue(extra.element), extra.form)});
    }
    return figures;
}

static QList<QPair<QString, QString>> templateFirmFigures(const M3Trade_FirmInfoResponseResultVO& r)
{
    using AmountFormat::amount;
    // The two-argument arg fills both places in one pass, so a "%2" inside the firm ID is not
    // replaced by the name. The keys are also the anchors that an extra figure's "after" refers
    // to; renaming one sends its extras to the end.
    return {{QStringLiteral("firmInfo"), QStringLiteral("%1(%2)").arg(r.firmID, r.firmName)},
            {QStringLiteral("right"), amount(r.right)},
            {QStringLiteral("lastBalance"), amount(r.lastBalance)},
            {QStringLiteral("useFunds"), amount(r.useFunds)},
            {QStringLiteral("getOrderProfit"), amount(r.getOrderProfit)},
            {QStringLiteral("pledgeFunds"), amount(r.pledgeFunds)},
            {QStringLiteral("fundsRisk"), fundsRatio(r.todayMargin, r.useFunds)},
            {QStringLiteral("moneyInOut"), amount(r.moneyInOut)},
            {QStringLiteral("lastMargin"), amount(r.lastMargin)},
            {QStringLiteral("lastFloat"), amount(r.lastFloat)},
            {QStringLiteral("todayMargin"), amount(r.todayMargin)},
            {QStringLiteral("todayFloat"), amount(r.todayFloat)},
            {QStringLiteral("todayTransferProfit"), amount(r.todayTransferProfit)},
            {QStringLiteral("orderFrozenFunds"), amount(r.orderFrozenFunds)},
            {QStringLiteral("otherFrozenFunds"), amount(r.otherFrozenFunds)},
            {QStringLiteral("todayFee"), amount(r.todayFee)},
            {QStringLiteral("otherChange"), amount(r.otherChange)}};
}

// ---------------------------------------------------------------- commodity parameters

QList<QPair<QString, QString>> commodityParameters(const M3Trade_CommodityQueryRepRecVO& c,
                                                   const std::function<QString(const QString& key)>& text)
{
    // Turns a code into a text by position and gives a dash when the code is empty, does not read,
    // is negative or lies past the list. An empty entry in keys marks a code without a text.
    const auto coded = [&](const QString& code, QStringList keys) {
        if (code.isEmpty()) return kDash;
        // The code is the index of its text, read as a whole number ("01" is 1); a code that
        // does not read ("1,0", "1.0", a word) names none.
        const std::optional<qint64> n = ReplyCode::integer(code);
        return n && *n >= 0 && *n < keys.size() && !keys.at(*n).isEmpty() ? text(keys.at(*n)) : kDash;
    };
    // The empty first entry makes code "0" a dash, so "1" is by percent and "2" by quantity.
    const QStringList algorithms{QString(), QStringLiteral("CommodityInfo_byPercent"),
                                 QStringLiteral("CommodityInfo_byQuantity")};
    const auto plain = [](const QString& v) { return v.isEmpty() ? kDash : AmountFormat::parameterByAlgorithm(v, QString()); };
    // The same number is written differently depending on its algorithm, so each value must be
    // paired with the code of its own group: margins, trade fees or settlement fees. plain, above,
    // is for prices, which have no algorithm.
    const auto by = [](const QString& v, const QString& algorithm) {
        return v.isEmpty() ? kDash : AmountFormat::parameterByAlgorithm(v, algorithm);
    };
    // Each list passed to coded is indexed by the code, so its order is fixed by the codes: status
    // "2" is suspendTrade. Inserting a text in the middle would shift the meaning of those after
    // it.
    return {
        {QStringLiteral("commodityName"), orDash(c.commodityName)},
        {QStringLiteral("commodityID"), orDash(c.commodityID)},
        {QStringLiteral("status"), coded(c.commodityStatus, {QStringLiteral("CommodityInfo_currentlyValid"),
                                                            QStringLiteral("CommodityInfo_historySettle"),
                                                            QStringLiteral("CommodityInfo_suspendTrade")})},
        {QStringLiteral("settleDate"), orDash(c.settleDate)},
        {QStringLiteral("lastSettlePrice"), plain(c.lastPrice)},
        {QStringLiteral("downLim"), plain(c.downLim)},
        {QStringLiteral("upLim"), plain(c.upLim)},
        {QStringLiteral("spreadPrice"), plain(c.spreadPrice)},
        {QStringLiteral("tradeUnit"), AmountFormat::figureOrDash(c.tradeUnit)},
        {QStringLiteral("spreadQuantity"), AmountFormat::figureOrDash(c.spreadQuantity)},
        {QStringLiteral("marginAlgorithm"), coded(c.marginAlgorithm, algorithms)},
        {QStringLiteral("buyMargin"), by(c.buyMargin, c.marginAlgorithm)},
        {QStringLiteral("sellMargin"), by(c.sellMargin, c.marginAlgorithm)},
        {QStringLiteral("tradeMode"),
         coded(c.tradeMode, {QStringLiteral("CommodityInfo_standard"), QStringLiteral("CommodityInfo_buyOnly"),
                             QStringLiteral("CommodityInfo_sellOnly"), QStringLiteral("CommodityInfo_buyOnly_CS"),
                             QStringLiteral("CommodityInfo_sellOnly_CS")})},
        {QStringLiteral("settleWay"),
         coded(c.settleWay, {QStringLiteral("CommodityInfo_unavailable"), QStringLiteral("CommodityInfo_available")})},
        {QStringLiteral("tradeFeeAlgorithm"), coded(c.tradeFeeAlgorithm, algorithms)},
        {QStringLiteral("buyTradeFee"), by(c.buyTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("sellTradeFee"), by(c.sellTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("buyHistoryTradeFee"), by(c.buyHistoryTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("sellHistoryTradeFee"), by(c.sellHistoryTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("buyTodayTradeFee"), by(c.buyTodayTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("sellTodayTradeFee"), by(c.sellTodayTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("buyForceTradeFee"), by(c.buyForceTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("sellForceTradeFee"), by(c.sellForceTradeFee, c.tradeFeeAlgorithm)},
        {QStringLiteral("settleFeeAlgorithm"), coded(c.settleFeeAlgorithm, algorithms)},
        {QStringLiteral("settleBuyFee"), by(c.settleBuyFee, c.settleFeeAlgorithm)},
        {QStringLiteral("settleSellFee"), by(c.settleSellFee, c.settleFeeAlgorithm)},
    };
}

// ---------------------------------------------------------------- holding summary

int shortcutLayout(qint64 tradeMode, bool directFirmBreed)
{
    // The result is a layout number for shortcutsShown. Mode 1 gives layout 1, or 0 with
    // directFirmBreed, which then shows both shortcuts; the flag makes no difference to modes 3
    // and 4. Layout 3 and the -1 of an unknown mode both show none.
    switch (tradeMode) {
    case 0: return 0;
    case 1: return directFirmBreed ? 0 : 1;
    case 2: return directFirmBreed ? 0 : 2;
    case 3:
    case 4: return 3;
    default: return -1;
    }
}

// Empty for a text that matches neither code, so callers must handle an age that is not known.
std::optional<HoldingAge> holdingAge(const QString& historyOrToday)
{
    static constexpr ReplyCode::Entry<HoldingAge> kAges[] = {{"1", HoldingAge::Today}, {"2", HoldingAge::History}};
    return ReplyCode::read(historyOrToday, kAges);
}

// Separates a value that was sent but not understood, such as "3", from one not sent at all: a
// null text gives false here although holdingAge is empty for it.
bool ageUnread(const QString& historyOrToday)
{
    return !historyOrToday.isNull() && !holdingAge(historyOrToday);
}

// Layouts 1 and 2 each keep one shortcut, the first or the second of the pair; 3, -1 and other
// numbers fall to the default and hide both.
QPair<bool, bool> shortcutsShown(int layout)
{
    switch (layout) {
    case 0: return {true, true};
    case 1: return {true, false};
    case 2: return {false, true};
    default: return {false, false};
    }
}

// ---------------------------------------------------------------- holding detail

DetailCard detailCard(const QString& remainDay, const QString& deadLine)
{
    // "-2" marks a date the holding does not have, compared as exact text. Remaining "5" with
    // deadline "-2" gives RemainDayOnly. An empty text is not "-2", so its area stays and shows a
    // dash.
    const bool noRemain = remainDay == QLatin1String("-2"), noDeadLine = deadLine == QLatin1String("-2");
    if (noRemain && noDeadLine) return DetailCard::Short;
    if (noDeadLine) return DetailCard::RemainDayOnly;
    if (noRemain) return DetailCard::DeadLineOnly;
    return DetailCard::Both;
}

// Only "-1" is translated. A "-2" would be returned unchanged, so detailRow picks the card first
// and leaves out the date that has this code.
QString dateValue(const QString& value, const QString& unlimitedText)
{
    if (value.isEmpty()) return kDash;
    if (value == QLatin1String("-1")) return unlimitedText;
    return value;
}

namespace {

// The days a holding has left, as sent: a word is no count of days ("--"); the codes
// "-1" (no limit) and "-2" (no date) read as the numbers they are.
QString remainDays(const QString& value)
{
    return AmountFormat::figureOrDash(value);
}

} // namespace

// Builds one holding's map in two steps: the figures common to both styles, then the date area.
// The Card style fixes its date area and returns early; the Row style derives it from the two
// dates or from remainDayOnly.
QVariantMap detailRow(const M3Trade_HoldPositionByPriceRepRecVO& h, const NameLookup& name, const QString& unlimitedText,
                      bool remainDayOnly, DetailFigures figures)
{
    const bool card = figures == DetailFigures::Card;
    // Tests isNull, not isEmpty: an element that was sent empty stays empty, and only one that was
    // not sent becomes a dash.
    const auto asReceived = [](const QString& wire) { return wire.isNull() ? kDash : wire; };
    // A figure as it came, never one naming no finite number.
    const auto figureAsReceived = [](const QString& wire) {
        return wire.isNull() ? kDash : AmountFormat::figureAsReceived(wire);
    };
    // The detour through float changes large values, since it holds about seven digits: "16777217"
    // gives "16777216.00" with single and "16777217.00" without.
    const auto twoDecimals = [](const QString& wire, bool single) {
        if (wire.isNull()) return kDash;
        const double value = AmountFormat::readNumber(wire);
        return fixedDecimals(single ? double(float(value)) : value, 2);
    };
    // remainDay and deadLine go in as received, next to the display texts added below, so the map
    // also keeps the codes "-1" and "-2".
    QVariantMap row{{QStringLiteral("commodityName"), h.commodityID.isEmpty() ? kDash : name(h.commodityID)},
                    {QStringLiteral("commodityID"), orDash(h.commodityID)},
                    {QStringLiteral("bsFlag"), h.bsFlag},
                    {QStringLiteral("price"), twoDecimals(h.price, !card)},
                    {QStringLiteral("quantity"), card ? figureAsReceived(h.quantity) : quantityText(h.quantity)},
                    {QStringLiteral("margin"), card ? twoDecimals(h.margin, false)
                                                    : h.margin.isNull() ? kDash : AmountFormat::amount(h.margin)},
                    {QStringLiteral("holdDate"), card ? orDash(h.holdDate) : asReceived(h.holdDate)},
                    {QStringLiteral("overTopQuantity"), card ? figureAsReceived(h.overTopQuantity) : quantityText(h.overTopQuantity)},
                    {QStringLiteral("remainDay"), h.remainDay},
                    {QStringLiteral("deadLine"), h.deadLine}};
    // This style ignores remainDayOnly and unlimitedText: a "-1" or "-2" is shown as that number,
    // not translated or hidden.
    if (card) {
        // Both dates under their own titles, whatever they hold; only a missing one is "--".
        row.insert(QStringLiteral("card"), QStringLiteral("both"));
        row.insert(QStringLiteral("dateTitleKey"), QStringLiteral("timebargain_remainDay"));
        row.insert(QStringLiteral("dateText"), remainDays(h.remainDay));
        row.insert(QStringLiteral("deadLineText"), orDash(h.deadLine));
        return row;
    }
    // remainDayOnly overrides the codes, so even a "-2" in the remaining days gets the card with
    // that one date.
    const DetailCard kind = remainDayOnly ? DetailCard::RemainDayOnly : detailCard(h.remainDay, h.deadLine);
    // Indexed by the enum's number, so the names must stay in the order of DetailCard's values.
    static const char* const cards[] = {"short", "remain", "deadline", "both"};
    row.insert(QStringLiteral("card"), QString::fromLatin1(cards[int(kind)]));
    // The date area (the short card has none): one value under its own title, or both.
    if (kind == DetailCard::Short) return row;
    // dateTitleKey and dateText describe the first or only date shown, which is the deadline just
    // in this case.
    if (kind == DetailCard::DeadLineOnly) {
        row.insert(QStringLiteral("dateTitleKey"), QStringLiteral("timebargain_deadLineDate"));
        row.insert(QStringLiteral("dateText"), dateValue(h.deadLine, unlimitedText));
    } else {
        row.insert(QStringLiteral("dateTitleKey"), QStringLiteral("timebargain_remainDay"));
        // remainDays runs first, so a word is a dash before dateValue turns "-1" into the
        // unlimited text. With remainDayOnly that second step is skipped and "-1" stays a number.
        row.insert(QStringLiteral("dateText"), remainDayOnly ? remainDays(h.remainDay)
                                                             : dateValue(remainDays(h.remainDay), unlimitedText));
    }
    // Just the card with both dates has this second value; on the others the key is absent from
    // the map.
    if (kind == DetailCard::Both) row.insert(QStringLiteral("deadLineText"), dateValue(h.deadLine, unlimitedText));
    return row;
}

} // namespace qorv::M3QueryRows
