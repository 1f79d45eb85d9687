/*
 * Works out what the spot screens show and send, as free functions that take commodities, quotes
 * and typed text and return figures, error keys or filled requests. The board path starts with two
 * rows per commodity, pairs each row with its quote and side, colours it against the previous
 * price and hands back the last colours for the caller to keep. The order path derives the open
 * hands, checks the form against them and then fills the request. The limit form's stop bounds,
 * its check and its request share one adjusted profile, so they must keep using the same one.
 * Apart from that profile, built once, nothing is remembered between calls.
 */
#include "ReactM6/ReactM6_SpotRules.h"

#include "HttpTrade/ReplyCode.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "TradeKit/OrderInputFilter.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "ReactM6/ReactM6_BinaryRecords.h"
#include "ReactM6/ReactM6_Profile.h"
#include "ReactM6/ReactM6_Records.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/ui/Bundle.h"
#include "platform/Format.h"

namespace qorv::ReactM6Spot {

namespace {

// Gives null when the row is a plain template commodity rather than react's, so a caller must test
// the result before reading the delivery days.
const ReactM6_CommodityQueryInfo* reactCommodity(const QuoteTrade_CommodityQueryInfo& commodity)
{
    return dynamic_cast<const ReactM6_CommodityQueryInfo*>(&commodity);
}

// The spot limit form's stops are shifted by the buy offset as a price, where the limit-open
// page scales it by the price step: the template's own rule, without react's hook.
const QuoteTradeProfile& spotLimitProfile()
{
    // Built on the first call and reused for the life of the program. The changes go into a copy,
    // so reactM6Profile() keeps its hook for limitBand and for other users of the profile.
    static const QuoteTradeProfile profile = [] {
        QuoteTradeProfile p = reactM6Profile();
        p.limitReferences = nullptr;
        p.limitReferenceClampedAtZero = true;
        return p;
    }();
    return profile;
}

} // namespace

// The two rows of a commodity stay next to each other, since boardTick tells the side from the
// row's index alone. A null commodity is dropped with both its rows, which keeps the pairs
// aligned: A, null, B gives A, A, B, B. Inserting or removing a single row would swap the sides of
// all the rows after it.
QList<Commodity> boardRows(const QList<Commodity>& commodities)
{
    QList<Commodity> rows;
    rows.reserve(commodities.size() * 2);
    for (const Commodity& c : commodities) {
        if (!c) continue;
        rows.append(c);
        rows.append(c);
    }
    return rows;
}

// Keeps the order of the favourites and leaves out an id the lookup does not find. Duplicates are
// not merged, so an id listed twice takes four rows.
QList<Commodity> favouriteRows(const QStringList& favourites, const std::function<Commodity(const QString&)>& lookup)
{
    QList<Commodity> commodities;
    for (const QString& id : favourites)
        if (const Commodity c = lookup(id)) commodities.append(c);
    return boardRows(commodities);
}

// Without a quote nothing is open, which makes maxHands 0 and lets no order through the hands
// checks.
qint64 openHands(const QuoteTrade_QuotationItem* quote, bool buy)
{
    if (!quote) return 0;
    return buy ? reactM6BuyLastCount(*quote) : reactM6SellLastCount(*quote);
}

double sidePrice(const QuoteTrade_QuotationItem* quote, bool buy)
{
    return quote ? (buy ? quote->buyPrice : quote->sellPrice) : 0;
}

// Compares the side's previous price with the current one: 10.5 before and 10.7 now gives
// kBuyColour, 10.3 now gives kFallColour. The comparison is exact, with no tolerance.
QColor priceColour(const ReactM6_QuotationPrice* previous, const QuoteTrade_QuotationItem* quote, bool buy,
                   const QColor& shown)
{
    if (!previous) return kNoPreviousColour;
    const double before = buy ? previous->buyPrice : previous->sellPrice;
    const double now = sidePrice(quote, buy);
    if (before < now) return kBuyColour;
    if (before > now) return kFallColour;
    // An unchanged price keeps the colour of its last move. An invalid QColor means none was
    // recorded, and then the colour already on screen stays.
    return previous->lastColor.isValid() ? previous->lastColor : shown;
}

// Figures for one row on its own. The colour rests on the record passed in, without the carry-over
// between a commodity's two rows that boardColours does.
RowFigures rowFigures(const ReactM6_QuotationPrice* previous, const QuoteTrade_QuotationItem* quote, bool buy,
                      const QColor& shown)
{
    return shownFigures(quote, buy, priceColour(previous, quote, buy, shown));
}

// Takes the colour as given, so boardTick can settle the colours of all rows first. A row without
// a quote shows 0 hands, a price of 0 and an empty time.
RowFigures shownFigures(const QuoteTrade_QuotationItem* quote, bool buy, const QColor& colour)
{
    RowFigures f;
    f.lastCount = QString::number(openHands(quote, buy));
    f.price = QuoteTrade_FormatColItemInfo_Tools::fixed(sidePrice(quote, buy), 2);
    f.time = quote ? quote->time : QString();
    f.colour = colour;
    return f;
}

// Returns one colour per row, in the order of the rows, and the last colour per commodity. Both
// rows of a commodity share that last colour: if buy rises from 10 to 11 while sell stays at 9,
// and the buy row comes first, it turns kBuyColour and the unchanged sell row takes the same
// colour. The result therefore depends on the order of the rows.
BoardColours boardColours(const QList<TickRow>& rows, const ReactM6_MemoryData::PreviousPrices& previous)
{
    BoardColours tick;
    tick.rows.reserve(rows.size());
    for (const TickRow& row : rows) {
        const auto& quote = row.quote;
        // The previous record is looked up by the quote's commodity, as the quotation
        // thread keeps it; a row without a quote has none.
        const auto found = quote ? previous.constFind(quote->commodtityID) : previous.constEnd();
        // A copy, so that the colour of this pass can replace the recorded one without changing
        // the caller's map. It is declared outside the block because prior points to it until the
        // row's colour is known.
        ReactM6_QuotationPrice record;
        const ReactM6_QuotationPrice* prior = nullptr;
        if (found != previous.constEnd()) {
            record = found.value();
            // The colour the other row of the commodity left in this pass.
            const auto kept = tick.lastColors.constFind(row.commodityID);
            if (kept != tick.lastColors.constEnd()) record.lastColor = kept.value();
            prior = &record;
        }
        const QColor colour = priceColour(prior, quote.get(), row.buy, row.shown);
        // Each insert replaces the one before, so the commodity's later row decides what is kept.
        // A row without a previous record leaves no entry, and its kNoPreviousColour is not
        // carried on.
        if (prior) tick.lastColors.insert(row.commodityID, colour);
        tick.rows.append(colour);
    }
    return tick;
}

// Gathers id, quote, side and shown colour per row, colours the whole board, then formats.
// Colouring cannot be merged into the formatting row by row, because a row's colour may depend on
// the other row of its commodity.
BoardTick boardTick(const QList<Commodity>& rows, const QuoteTrade_MemoryData::Quotations& quotes,
                    const ReactM6_MemoryData::PreviousPrices& previous, const QList<QColor>& shown)
{
    QList<TickRow> tickRows;
    tickRows.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QString id = rows.at(i) ? rows.at(i)->commodityID : QString();
        // Missing input becomes a default here: an unknown id gets an empty quote, and a row
        // beyond the end of the shown colours gets an invalid colour. The shown list may therefore
        // be shorter than the board.
        tickRows.append({id, quotes.value(id), isBuyRow(i), shown.value(i)});
    }
    BoardColours colours = boardColours(tickRows, previous);
    BoardTick tick;
    tick.rows.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        tick.rows.append(shownFigures(tickRows.at(i).quote.get(), tickRows.at(i).buy, colours.rows.at(i)));
    // Moved only after the loop above has read colours.rows; the caller needs these colours to
    // carry them into its previous prices.
    tick.lastColors = std::move(colours.lastColors);
    return tick;
}

// The most hands one order may take: the smaller of the commodity's largest order and the hands
// open on that side. With a largest order of 50 and 30 open it is 30, with 80 open it is 50.
qint64 maxHands(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteTrade_QuotationItem* quote, bool buy)
{
    const qint64 open = openHands(quote, buy);
    // A largest order that did not read caps nothing: the open hands still do.
    const std::optional<qint64> largest = commodity.largestOrder();
    const qint64 most = largest ? std::min(*largest, open) : open;
    return most < 1 ? 0 : most;
}

// An unread smallest order hides the whole range, even when the largest is known. The bounds are
// not put in order, so a smallest of 5 with nothing open shows (5-0).
QString handsRange(std::optional<qint64> smallest, qint64 largest)
{
    if (!smallest) return QStringLiteral("(--)");
    return QStringLiteral("(%1-%2)").arg(*smallest).arg(largest);
}

// Lowers the entry by one but not below the smallest order. An entry already under it is left
// alone: with a smallest of 5, 8 becomes 7, while 5 and 3 stay.
QString stepDown(const QString& hands, qint64 smallest)
{
    const qint64 value = OrderInputFilter::typedQuantity(hands);
    return QString::number(value > smallest ? value - 1 : value);
}

// Raises the entry by one up to the most, then lifts it to at least the smallest order. With a
// most of 10 and a smallest of 5, 7 becomes 8, 10 stays and 2 becomes 5. An entry above the most
// is not lowered.
QString stepUp(const QString& hands, qint64 most, qint64 smallest)
{
    qint64 value = OrderInputFilter::typedQuantity(hands);
    if (value < most) ++value;
    // The smallest order wins over the most: with nothing open and a smallest of 1 the result is
    // 1, which marketFailure then refuses.
    return QString::number(std::max(value, smallest));
}

// Returns the key of the first failed check, or an empty string when the entry passes. Hands are
// checked before the deviation, so a form with both wrong reports the hands.
QString marketFailure(const QuoteTrade_CommodityQueryInfo& commodity, qint64 most, const QString& hands,
                      bool differOn, const QString& differ)
{
    const QString handsError = QStringLiteral("sjorder_hands_error");
    // Typed words and "NaN" are no number: refused like an empty entry, never compared
    // with the limits as NaN (which no comparison refuses).
    const std::optional<double> h = AmountFormat::typedNumber(hands);
    // A bound that did not read is not checked here (the centre checks the order itself);
    // under an unread smallest order no hands are still no order.
    const std::optional<qint64> smallest = commodity.smallestOrder(), largest = commodity.largestOrder();
    // The test for a missing number must stay first, since the later ones read its value. The
    // limits themselves are allowed: with a smallest of 1, a largest of 50 and a most of 30, 30
    // passes and 31 fails.
    if (!h || *h < double(smallest.value_or(1)) || (largest && *h > double(*largest)) || *h > double(most))
        return handsError;
    // The deviation text counts only while its switch is on; otherwise even unreadable text
    // passes. When on, it must be a number from the commodity's minimum to its maximum, both
    // included, and not negative.
    if (differOn) {
        const std::optional<double> d = AmountFormat::typedNumber(differ);
        if (!d || *d < 0 || *d > QuoteTradeRead::asDouble(commodity.userQuoteDotDiffMAX)
            || *d < QuoteTradeRead::asDouble(commodity.userQuoteDotDiffMIN))
            return QStringLiteral("sjorder_differRange_error");
    }
    return QString();
}

// Uses react's own profile, unlike the stop bounds and the form check, which use the spot copy.
QuoteLimitOrder::Band limitBand(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteTrade_QuotationItem* quote)
{
    return QuoteLimitOrder::band(reactM6Profile(), commodity, quote);
}

// Works with the same profile as limitFailure, so the bounds shown beside the form are reckoned as
// in its check.
QuoteLimitOrder::References stopBounds(const QuoteTrade_CommodityQueryInfo& commodity, bool buy, double price)
{
    return QuoteLimitOrder::references(spotLimitProfile(), commodity, buy, price);
}

Validity validityOf(const QuoteTrade_CommodityQueryInfo& commodity)
{
    const qint64 days = QuoteLimitOrder::validityDays(commodity);
    return days == 1 ? Validity::OneDay : days >= 2 ? Validity::Days : Validity::None;
}

// Returns the first failure in the order price step, hands, then the rest, or an empty key if the
// template finds none and the hands are open. The caller's form is not changed, as the validity is
// set on a copy.
QString limitFailure(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteLimitOrder::Band& band, qint64 most,
                     const LimitForm& form)
{
    QuoteLimitOrder::Form checked = form.form;
    // One day needs no choice; below one day there is none to make.
    if (validityOf(commodity) == Validity::OneDay) checked.validity = QuoteLimitOrder::kValidForTheDay;
    const QString failure = QuoteLimitOrder::formFailure(spotLimitProfile(), commodity, band, checked);
    // These two outrank the check against the open hands. Any other failure waits: with 40 hands
    // typed, 30 open and a wrong stop, the hands are reported first.
    if (failure == QuoteLimitOrder::kPriceStepError || failure == QuoteLimitOrder::kHandsError) return failure;
    // The hands come next: also held to what is open on the side now.
    const std::optional<double> hands = AmountFormat::typedNumber(checked.quantity);
    if (!hands || *hands > double(most)) return QuoteLimitOrder::kHandsError;
    return failure;
}

QString limitFailureMessage(const QuoteTrade_CommodityQueryInfo& commodity, const QString& key)
{
    // The pattern marks its gap with "%@", which QString::arg does not fill, hence the replace.
    // The days go in as the text the server sent.
    if (key == QuoteLimitOrder::kValidityMessage) return QString(kValidityRange).replace(QStringLiteral("%@"), commodity.effectiveDays);
    return reactM6Profile().module.bundle().localizedString(key);
}

// Fills a market order from values already checked; it tests nothing itself, so marketFailure has
// to come first. The holdingID is left as the request had it.
void fillMarket(QuoteTrade_OrderSSubmitRequestVO& request, const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                const QString& price, const QString& hands, const QString& dotDiff, bool partTrade,
                const QString& traderID, const QString& sessionID, const QString& otherID)
{
    request.userID = traderID;
    request.buySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    request.commodityID = commodity.commodityID;
    request.price = price;
    request.quantity = hands;
    request.settleBasis = QStringLiteral("1");
    request.dotDiff = dotDiff;
    request.closeMode = QStringLiteral("1");
    request.otherID = otherID;
    request.sessionID = sessionID;
    // The part-trade member exists only in react's request. A plain template request fails the
    // cast and goes without it.
    if (auto* react = dynamic_cast<ReactM6_OrderSSubmitRequestVO*>(&request))
        react->partTrans = partTrade ? QStringLiteral("1") : QStringLiteral("0");
}

void fillLimit(QuoteTrade_OrderXSubmitRequestVO& request, const QuoteTrade_CommodityQueryInfo& commodity,
               const LimitForm& form, const QString& traderID, const QString& sessionID, const QString& otherID)
{
    // The template fills the shared members under the profile the form was checked with; the
    // part-trade choice is added afterwards for react's request.
    QuoteLimitOrder::fill(request, spotLimitProfile(), commodity, form.form, traderID, sessionID, otherID);
    if (auto* react = dynamic_cast<ReactM6_OrderXSubmitRequestVO*>(&request))
        react->partTrans = form.partTrade ? QStringLiteral("1") : QStringLiteral("0");
}

// One row per step of the deferred fee, in the order received. A commodity without a list gives no
// rows and a null step is skipped. The text callback supplies the words around the numbers: a step
// from 1 to 5 reads 1, the word for "zhi", 5, the word for "day".
QList<Tier> tierRows(const QuoteTrade_CommodityQueryInfo& commodity, const Text& text)
{
    QList<Tier> rows;
    if (!commodity.deferAmountList) return rows;
    for (const auto& step : commodity.deferAmountList->deferAmountArray) {
        if (!step) continue;
        Tier t;
        // Days that do not read show "--".
        t.infoKey = Figure::read(step->steplow).wholeText() + text(QStringLiteral("zhi"))
                    + Figure::read(step->stepValue).wholeText() + text(QStringLiteral("day"));
        // The kind is a number ("01" is 1). A kind outside its table (a word, "3") says no
        // kind, never the fixed value.
        static constexpr ReplyCode::Entry<const char*> kKinds[] = {{"1", "按百分比"}, {"2", "按固定值"}};
        const std::optional<const char*> kind = ReplyCode::readInteger(step->teYanType, kKinds);
        // An unknown kind still leaves its row with the days and the value, unlike flatFee, which
        // then shows nothing at all.
        t.infoType = kind ? QString::fromUtf8(*kind) : QStringLiteral("--");
        t.infoValue = QuoteQueryTexts::shortestNumber(step->yanValue);
        rows.append(t);
    }
    return rows;
}

FlatFee flatFee(const QuoteTrade_CommodityQueryInfo& commodity)
{
    FlatFee fee;
    // The kind is a number ("02" is 2); a kind outside its table shows nothing.
    static constexpr ReplyCode::Entry<const char*> kKinds[] = {{"1", "按比例"}, {"2", "按固定值"}};
    const std::optional<const char*> kind = ReplyCode::readInteger(commodity.deferAmountType, kKinds);
    // Leaves before shown is set, so the caller can tell from that flag whether there is a fee to
    // display.
    if (!kind) return fee;
    fee.shown = true;
    fee.type = QString::fromUtf8(*kind);
    // A rate that does not read shows "--", never "nan".
    const Figure value = Figure::read(commodity.deferAmountValue);
    fee.value = value.known() ? QuoteQueryTexts::changeFloat(fixedDecimals(value.value(), 6)) : QStringLiteral("--");
    return fee;
}

// A single dash stands for immediate delivery, whatever the commodity says. Two dashes mean the
// days are not known: no commodity, a plain template row or an empty element.
QString deliveryDaysText(const QuoteTrade_CommodityQueryInfo* commodity, bool buy, bool immediate)
{
    if (immediate) return QStringLiteral("-");
    const auto* react = commodity ? reactCommodity(*commodity) : nullptr;
    const QString days = react ? (buy ? react->buyDeliveryDays : react->sellDeliveryDays) : QString();
    return days.isEmpty() ? QStringLiteral("--") : days;
}

// The earliest match in the list wins, and null means there is none. A listing whose side did not
// read equals neither Buy nor Sell, so it is passed over.
ReactM6_MemoryData::Listing firstListing(const ReactM6_MemoryData::ListingList& listings, const QString& commodityID,
                                         bool buy)
{
    for (const auto& l : listings)
        if (l && l->commodityID == commodityID && l->side() == (buy ? QuoteTradeRead::Side::Buy : QuoteTradeRead::Side::Sell))
            return l;
    return nullptr;
}

} // namespace qorv::ReactM6Spot
