/*
 * Builds the two tables, standard() and m3(), that tell the query screens which outlets a row has,
 * which function fills them and which captions they take. m3() starts as a copy of standard() and
 * replaces entries, so whatever it leaves alone keeps the standard behaviour. Its functions cast
 * each row to the M3 record class and, for a row of another class, format an empty Figure in place
 * of each M3 figure. They ignore the caller's formatter and use m3Numbering(), since the type
 * numbers mean different things in the two tables. Both tables are built on first use, then shared
 * and const; of() chooses between a profile's own table and the standard one.
 */
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"

#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "TradeKit/CacheMerge.h"
#include "platform/Format.h"

#include <algorithm>

namespace qorv {

namespace {

const QString kDash = QStringLiteral("--");

// A null text goes in as an empty one. m3OrderQuery relies on this: a state missing from the table
// comes back null from the hash and then formats as any empty text.
QString typeText(const IssueSale_FormatColItemInfoTool& f, const QString& text)
{
    return f.getFormatResult(text.isNull() ? QString(QLatin1String("")) : text, 1);
}

// The generation names a commodity its day's table does not know by its code.
QString nameOrCode(const IssueSaleQueryCells::NameLookup& names, const QString& id)
{
    // A missing lookup or a null name falls back to the code. An empty name means the commodity is
    // listed without one, and stays empty.
    const QString name = names ? names(id) : QString();
    return name.isNull() ? id : name;
}

// Profit over margin, "%.2f%%"; "0.00%" while there is no margin; "--" when either did
// not read.
QString marginRatio(const Figure& profit, const Figure& margin)
{
    // Both figures must be known before the margin is tested for 0 or divided by.
    if (!profit.known() || !margin.known()) return kDash;
    // A profit of 50 on a margin of 400 gives 50 / 400 * 100 = 12.5, shown as "12.50%". A margin
    // of 0 gives "0.00%" whatever the profit is.
    return margin.isZero() ? QStringLiteral("0.00%") : (profit / margin * Figure::of(100.0)).fixedText(2) + QLatin1Char('%');
}

// Casting the pointer gives null for a row of another class, where casting the reference would
// throw; callers must test the result. It points into base and owns nothing, so it must not
// outlive the row.
template <typename Row, typename Base>
const Row* as(const Base& base)
{
    return dynamic_cast<const Row*>(&base);
}

// M3 format types: 1 text, 7 money with thousands, 8 two decimals, 11 the plain number.
constexpr int kM3Money = 7, kM3Fixed = 8, kM3Plain = 11;

// The M3 rows read their types in the M3 generation's numbering whatever table the module
// formats its other screens with: a module on the standard table (whose 7 is "--" for zero
// and 11 six decimals) would otherwise show ungrouped amounts and quantities like 10.000000.
const IssueSale_FormatColItemInfoTool& m3Numbering()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid and the lambdas in m3() need not capture a formatter.
    static const IssueSale_FormatColItemInfoTool tool = [] {
        IssueSaleProfile numbering;
        numbering.columnFormats = issueSaleM3ColumnFormats();
        return IssueSale_FormatColItemInfoTool(numbering);
    }();
    return tool;
}

// A row that is not an M3 record still fills every outlet, with empty figures where the M3 ones
// would be. Leaving those outlets out would let a reused cell keep the amounts of the row it
// showed before.
IssueSaleCellFill m3Holding(const IssueSale_HoldingInfo& base, const IssueSale_FormatColItemInfoTool& format,
                            const IssueSaleQueryCells::NameLookup& names)
{
    IssueSaleCellFill f;
    const auto* row = as<IssueSaleM3_HoldingInfo>(base);
    // The local called sold is the quantity shown as held: m3HoldingRow puts the same figure into
    // its holding text. The sellable quantity is read from the record and not worked out.
    const Figure sold = row ? row->sellHoldingValue() : Figure(), sellable = row ? row->sellVHoldingValue() : Figure();
    const Figure margin = row ? row->BailValue() : Figure(), profit = row ? row->newPriceLPValue() : Figure();
    // One sign for the name, the profit and the ratio; an empty profit gives the neutral grey.
    const QColor sign = IssueSaleQueryCells::signColour(profit);
    f.texts.insert(QStringLiteral("titleCommodityNameLab"), nameOrCode(names, base.commodityID));
    f.colours.insert(QStringLiteral("titleCommodityNameLab"), sign);
    f.texts.insert(QStringLiteral("commodityIDLab"), typeText(format, base.commodityID));
    f.texts.insert(QStringLiteral("sellHoldingLab"), format.getFormatResult(sold, kM3Plain));
    f.texts.insert(QStringLiteral("sellVHoldingLab"), format.getFormatResult(sellable, kM3Plain));
    f.texts.insert(QStringLiteral("buyAverageLab"), format.getFormatResult(base.buyAverageValue(), kM3Money));
    f.texts.insert(QStringLiteral("BailLab"), format.getFormatResult(margin, kM3Money));
    f.texts.insert(QStringLiteral("mvLab"), format.getFormatResult(base.mvValue(), kM3Money));
    f.texts.insert(QStringLiteral("labnewPricelLP"), format.getFormatResult(profit, kM3Money));
    f.colours.insert(QStringLiteral("labnewPricelLP"), sign);
    // The ratio is measured against the margin, where the standard row measures against the cost.
    f.texts.insert(QStringLiteral("BailProportion"), marginRatio(profit, margin));
    f.colours.insert(QStringLiteral("BailProportion"), sign);
    return f;
}

// Same shape as holdingTotals, with margin in the place of cost. Profits 30 and -10 on margins 100
// and 300 give 20 * 100 / 400 = 5, which the two-decimal type and the added sign show as "5.00%".
IssueSaleQueryCells::HoldingTotals m3Totals(const RowTable<IssueSale_HoldingInfo>& rows,
                                            const IssueSale_FormatColItemInfoTool& format)
{
    IssueSaleQueryCells::HoldingTotals t;
    // any stays false and value null, which sets an empty page apart from holdings that sum to 0.
    if (rows.isEmpty()) {
        t.profit = kDash;
        t.ratio = QStringLiteral("");
        t.colour = IssueSaleQueryCells::totalsColour(Figure::of(0));
        return t;
    }
    // One row's figure that did not read makes its total unknown.
    Figure profit = Figure::of(0), margin = Figure::of(0), value = Figure::of(0);
    for (const auto& row : rows) {
        if (!row) continue;
        value = value + row->mvValue();
        // The market value comes from the base class and counts for every row; profit and margin
        // exist only on M3 rows, so a row of another class adds nothing to them and does not make
        // them unknown.
        if (const auto* m3 = as<IssueSaleM3_HoldingInfo>(*row)) {
            profit = profit + m3->newPriceLPValue();
            margin = margin + m3->BailValue();
        }
    }
    t.any = true;
    t.value = format.getFormatResult(value, kM3Money);
    t.profit = format.getFormatResult(profit, kM3Money);
    // Tested before isZero and the division, so an unread margin shows a dash and not "0.00%".
    if (!profit.known() || !margin.known()) t.ratio = kDash;
    else t.ratio = margin.isZero() ? QStringLiteral("0.00%")
                                   : format.getFormatResult(profit * Figure::of(100.0) / margin, kM3Fixed) + QLatin1Char('%');
    t.colour = IssueSaleQueryCells::totalsColour(profit);
    return t;
}

// Fills the same HoldingTexts as the standard holdingRow, from M3 figures; its parameters stand in
// that function's order, formatter first.
IssueSaleOrderRules::HoldingTexts m3HoldingRow(const IssueSale_FormatColItemInfoTool& format, const IssueSale_HoldingInfo& base)
{
    IssueSaleOrderRules::HoldingTexts t;
    const auto* row = as<IssueSaleM3_HoldingInfo>(base);
    const Figure margin = row ? row->BailValue() : Figure(), profit = row ? row->newPriceLPValue() : Figure();
    t.commodityID = format.getFormatResult(base.commodityID, 1);
    t.holding = format.getFormatResult(row ? row->sellHoldingValue() : Figure(), kM3Plain);
    t.free = format.getFormatResult(row ? row->sellVHoldingValue() : Figure(), kM3Plain);
    // The holdPrice text carries the margin, so the ratio below is profit over the amount shown in
    // this place.
    t.holdPrice = format.getFormatResult(margin, kM3Money);
    t.marketValue = format.getFormatResult(base.mvValue(), kM3Money);
    t.profit = format.getFormatResult(profit, kM3Money);
    t.profitRatio = marginRatio(profit, margin);
    t.profitColour = IssueSaleQueryCells::signColour(profit);
    return t;
}

// As in the standard details, no name is filled in: the title outlet is left to the screen.
IssueSaleCellFill m3Details(const IssueSale_HoldingDetailsInfo& base, const IssueSale_FormatColItemInfoTool& format)
{
    IssueSaleCellFill f;
    const auto* row = as<IssueSaleM3_HoldingDetailsInfo>(base);
    f.texts.insert(QStringLiteral("commodityIDLab"), typeText(format, base.commodityID));
    f.texts.insert(QStringLiteral("sellHoldingLab"),
                   format.getFormatResult(row ? row->sellHoldingValue() : Figure(), kM3Plain));
    // The average takes the type without thousands, while the margin next to it takes the grouped
    // money type.
    f.texts.insert(QStringLiteral("buyAverage"), format.getFormatResult(row ? row->buyAverageValue() : Figure(), kM3Fixed));
    f.texts.insert(QStringLiteral("BailLab"), format.getFormatResult(row ? row->BailValue() : Figure(), kM3Money));
    return f;
}

// Rows with a held quantity, by commodity: a row whose quantity did not read is kept, its
// figures showing "--", for the trader still holds what the reply could not say.
IssueSaleRowViews::Details m3ArrangeDetails(const IssueSaleRowViews::Details& received)
{
    IssueSaleRowViews::Details kept;
    for (const auto& row : received) {
        // An empty slot and a row of another class both end as null here and are dropped, so the
        // sort below can dereference every row it gets.
        const auto* m3 = row ? as<IssueSaleM3_HoldingDetailsInfo>(*row) : nullptr;
        if (m3 && !m3->sellHoldingValue().isZero()) kept.append(row);
    }
    // The order is that of the codes as text, so "10" comes before "9". The stable sort leaves
    // rows of one commodity in the order they were received.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->commodityID < b->commodityID; });
    return kept;
}

// Name, code, prices, quantity and fee come from the base record; only the transfer profit needs
// the M3 class, so a row of another class loses that one figure.
IssueSaleCellFill m3Deal(const IssueSale_TradeInfo& base, const IssueSale_FormatColItemInfoTool& format,
                         const IssueSaleQueryCells::NameLookup& names)
{
    IssueSaleCellFill f;
    const auto* row = as<IssueSaleM3_TradeInfo>(base);
    const Figure transferPL = row ? row->transferPLValue() : Figure();
    f.texts.insert(QStringLiteral("titleCommodityName"), nameOrCode(names, base.commodityID));
    f.texts.insert(QStringLiteral("commodityID"), typeText(format, base.commodityID));
    f.markOutlet = QStringLiteral("isBuySell");
    f.markImage = IssueSaleQueryCells::markImage(base.isBuySell());
    f.texts.insert(QStringLiteral("transferPrice"), format.getFormatResult(base.transferPriceValue(), kM3Money));
    f.texts.insert(QStringLiteral("price"), format.getFormatResult(base.priceValue(), kM3Money));
    f.texts.insert(QStringLiteral("quantity"), format.getFormatResult(base.quantityValue(), kM3Plain));
    f.texts.insert(QStringLiteral("comm"), format.getFormatResult(base.commValue(), kM3Money));
    // Despite its name this outlet shows the transfer profit, not the side, which travels in the
    // mark above. m3() names the same key in dealProfitKey, so the two must change together.
    f.texts.insert(QStringLiteral("buySell"), format.getFormatResult(transferPL, kM3Money));
    f.colours.insert(QStringLiteral("buySell"), IssueSaleQueryCells::signColour(transferPL));
    f.texts.insert(QStringLiteral("orderNO"), typeText(format, base.orderNO));
    f.texts.insert(QStringLiteral("tradeNO"), typeText(format, base.tradeNO));
    f.texts.insert(QStringLiteral("tradeTime"), IssueSaleQueryCells::timeOfDay(base.tradeTime));
    return f;
}

// The standard fill comes first and the M3 texts after it, because insert replaces what a key
// already holds; the other way round the standard texts would win.
IssueSaleCellFill m3OrderQuery(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format,
                               const QHash<QString, QString>& states)
{
    // The standard fill uses type numbers of the standard table, but format here is the M3 one.
    // That does no harm only because both figure outlets it writes, price and quantity, are
    // replaced below; a figure added there needs a line here too.
    IssueSaleCellFill f = IssueSaleQueryCells::orderQuery(row, format, states);
    f.texts.insert(QStringLiteral("priceLab"), format.getFormatResult(row.priceValue(), kM3Money));
    f.texts.insert(QStringLiteral("quantityLab"), QStringLiteral("%1/%2").arg(format.getFormatResult(row.quantityValue(), kM3Plain),
                                                                             format.getFormatResult(row.balanceValue(), kM3Plain)));
    // A state the table lacks shows "--", as any empty text of type 1.
    f.texts.insert(QStringLiteral("orderStateLab"), typeText(format, states.value(row.orderStateKey())));
    return f;
}

// Works as m3OrderQuery does: price and balance are written again in M3 types, while code, order
// number, time and mark stay as the standard fill set them.
IssueSaleCellFill m3OrderCancel(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format)
{
    IssueSaleCellFill f = IssueSaleQueryCells::orderCancel(row, format);
    f.texts.insert(QStringLiteral("priceLab"), format.getFormatResult(row.priceValue(), kM3Money));
    f.texts.insert(QStringLiteral("balanceLab"), QStringLiteral("%1/%2").arg(format.getFormatResult(row.quantityValue(), 9),
                                                                            format.getFormatResult(row.balanceValue(), 9)));
    return f;
}

} // namespace

std::shared_ptr<const IssueSaleRowViews> IssueSaleRowViews::standard()
{
    // Initialised once, even when two threads come first together. The table is filled through a
    // non-const pointer and handed out as const, so no screen can change what the others share.
    static const auto views = [] {
        auto v = std::make_shared<IssueSaleRowViews>();
        // The order counts: a cell takes the first outlet as its title and lays out the rest two
        // to a line. The names must match the keys holding() writes.
        v->holdingOutlets = {QStringLiteral("titleCommodityNameLab"), QStringLiteral("commodityIDLab"),
                             QStringLiteral("sellHoldingLab"),        QStringLiteral("sellVHoldingLab"),
                             QStringLiteral("buyAverageLab"),         QStringLiteral("mvLab"),
                             QStringLiteral("labnewPriceFund"),       QStringLiteral("labnewPricelLP"),
                             QStringLiteral("BailProportion"),        QStringLiteral("sellHoldingQuerty"),
                             QStringLiteral("limitQuerty"),           QStringLiteral("settlementQuerty")};
        v->holding = &IssueSaleQueryCells::holding;
        v->holdingTotals = &IssueSaleQueryCells::holdingTotals;
        // Wrapped in a lambda because sellableQuantity gives a figure and the entry needs text;
        // type 12 matches what the holding row shows for the same quantity.
        v->sellableText = [](const IssueSale_HoldingInfo& row, const Format& format) {
            return format.getFormatResult(IssueSaleQueryCells::sellableQuantity(row), 12);
        };
        v->holdingRow = &IssueSaleOrderRules::holdingTexts;
        // The title is listed although holdingDetails does not fill it, so that the cell has a
        // label for the screen to write to.
        v->detailsOutlets = {QStringLiteral("titleCommodityNameLab"), QStringLiteral("commodityIDLab"),
                             QStringLiteral("sellHoldingLab"),        QStringLiteral("holdIDLab"),
                             QStringLiteral("priceLab"),              QStringLiteral("openQuantityLab"),
                             QStringLiteral("applyQuertyLab"),        QStringLiteral("holdingPriceLab"),
                             QStringLiteral("holdingTimeLab")};
        v->holdingDetails = &IssueSaleQueryCells::holdingDetails;
        // Every row received, the highest holding number first.
        v->arrangeDetails = [](const Details& received) {
            // The rows received are const, so a copy is sorted; it copies pointers only and shares
            // the rows.
            Details rows = received;
            // Compared by the number in the holding ID and not as text; rows with equal numbers
            // keep the order received. Every row is dereferenced, so none may be null.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                return CacheMerge::identifyingNumber(a->holdID) > CacheMerge::identifyingNumber(b->holdID);
            });
            return rows;
        };
        v->deal = &IssueSaleQueryCells::tradeInfo;
        v->orderQuery = &IssueSaleQueryCells::orderQuery;
        v->orderCancel = &IssueSaleQueryCells::orderCancel;
        // The quantity without its balance, in the type the pair uses, so that orderCard can turn
        // "10/4" into "10" without changing how the number looks.
        v->orderQuantity = [](const IssueSale_OrderInfo& row, const Format& format) {
            return format.getFormatResult(row.quantityValue(), 12);
        };
        return std::shared_ptr<const IssueSaleRowViews>(v);
    }();
    return views;
}

std::shared_ptr<const IssueSaleRowViews> IssueSaleRowViews::m3()
{
    static const auto views = [] {
        // A copy, because standard()'s own table is shared and const. An entry added to standard()
        // reaches M3 screens through it unless it is replaced below.
        auto v = std::make_shared<IssueSaleRowViews>(*standard());
        v->holdingOutlets = {QStringLiteral("titleCommodityNameLab"), QStringLiteral("commodityIDLab"),
                             QStringLiteral("sellHoldingLab"),        QStringLiteral("sellVHoldingLab"),
                             QStringLiteral("buyAverageLab"),         QStringLiteral("BailLab"),
                             QStringLiteral("mvLab"),                 QStringLiteral("labnewPricelLP"),
                             QStringLiteral("BailProportion")};
        // The caller's formatter is left unnamed on purpose in these lambdas: it may number its
        // types by the standard table, where the M3 constants would pick other formats.
        v->holding = [](const IssueSale_HoldingInfo& row, const Format&, const Names& names) {
            return m3Holding(row, m3Numbering(), names);
        };
        v->holdingTotals = [](const RowTable<IssueSale_HoldingInfo>& rows, const Format&) { return m3Totals(rows, m3Numbering()); };
        // The sellable quantity as the server states it.
        v->sellableText = [](const IssueSale_HoldingInfo& row, const Format&) {
            const auto* m3 = as<IssueSaleM3_HoldingInfo>(row);
            return m3Numbering().getFormatResult(m3 ? m3->sellVHoldingValue() : Figure(), kM3Plain);
        };
        v->holdingRow = [](const Format&, const IssueSale_HoldingInfo& row) { return m3HoldingRow(m3Numbering(), row); };
        // Only what m3Details writes, plus the title; an outlet without a text behind it would
        // stand on the card with a caption and no value.
        v->detailsOutlets = {QStringLiteral("titleCommodityNameLab"), QStringLiteral("commodityIDLab"),
                             QStringLiteral("sellHoldingLab"), QStringLiteral("buyAverage"), QStringLiteral("BailLab")};
        v->holdingDetails = [](const IssueSale_HoldingDetailsInfo& row, const Format&) { return m3Details(row, m3Numbering()); };
        v->arrangeDetails = &m3ArrangeDetails;
        v->deal = [](const IssueSale_TradeInfo& row, const Format&, const Names& names) { return m3Deal(row, m3Numbering(), names); };
        // The M3 server's PR is what the deal traded at: captioned as the order's price it
        // told the trader his order was priced at the fill.
        v->dealPriceCaption = QStringLiteral("cell_dealPrice");
        v->dealTransferPriceCaption = QStringLiteral("cell_transferPrice");
        // Must name the outlet in which m3Deal puts the transfer profit.
        v->dealProfitKey = QStringLiteral("buySell");
        v->dealProfitCaption = QStringLiteral("cell_transferPL");
        // The copy brought the standard keys along. m3Deal writes no storage, insurance or
        // collocation outlet, so the list is emptied here.
        v->dealFeeKeys.clear();
        v->orderQuery = [](const IssueSale_OrderInfo& row, const Format&, const QHash<QString, QString>& states) {
            return m3OrderQuery(row, m3Numbering(), states);
        };
        v->orderCancel = [](const IssueSale_OrderInfo& row, const Format&) { return m3OrderCancel(row, m3Numbering()); };
        v->orderQuantity = [](const IssueSale_OrderInfo& row, const Format&) { return m3Numbering().getFormatResult(row.quantityValue(), kM3Plain); };
        // Goes with the nine outlets listed above, against twelve in standard(); a change to that
        // list may need another height.
        v->holdingCardHeight = 138;
        return std::shared_ptr<const IssueSaleRowViews>(v);
    }();
    return views;
}

// Runs the table's own orderQuery, standard or M3, then decides per row whether the quantity
// stands alone. A row with quantity 10 and balance 4 shows "10/4"; one whose OPT equals
// quantityAloneOpenType shows "10" under the other caption. While that type is empty or
// orderQuantity is unset, every row shows the pair.
IssueSaleCellFill IssueSaleRowViews::orderCard(const IssueSale_OrderInfo& row, const Format& format,
                                              const QHash<QString, QString>& states) const
{
    IssueSaleCellFill f = orderQuery(row, format, states);
    // The caption is set on every fill: a reused cell may come from a row of the other kind.
    const bool alone = !quantityAloneOpenType.isEmpty() && orderQuantity &&
                       CacheMerge::ElementKey(QStringLiteral("OPT"))(row) == quantityAloneOpenType;
    f.captionKeys.insert(QStringLiteral("quantityLab"), alone ? QStringLiteral("cell_quantity") : QStringLiteral("cell_quantityLab"));
    // Has to follow the orderQuery call, since it replaces the pair that call wrote.
    if (alone) f.texts.insert(QStringLiteral("quantityLab"), orderQuantity(row, format));
    return f;
}

// A profile without a table gets the standard one, whose static owner keeps the reference valid
// for the whole run. A profile's own table is only borrowed: the reference holds as long as
// something still owns it, so do not keep it beyond the profile.
const IssueSaleRowViews& IssueSaleRowViews::of(const IssueSaleProfile& profile)
{
    return profile.rowViews ? *profile.rowViews : *standard();
}

} // namespace qorv
