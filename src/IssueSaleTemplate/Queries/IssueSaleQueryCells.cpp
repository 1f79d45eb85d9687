/*
 * Turns one cached record at a time into a fill, the texts and colours keyed by outlet name, which
 * IssueSale_QueryCell::apply later writes to its labels. The fill functions touch no widget: they
 * read typed figures off the row and hand them to the formatter with a type number. A figure that
 * did not read stays unknown through sums and ratios, so it ends as a dash and never as a made-up
 * 0. Names come through a lookup built once from a snapshot of the commodity table. Outlet names
 * are plain strings that must match the list a cell is built with, because apply skips a name it
 * has no label for.
 */
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

namespace IssueSaleQueryCells {

namespace {

// Stands for a value that is missing or did not read, as against "0.00%", which is a real result.
const QString kDash = QStringLiteral("--");

// The commodity-name rule of the cells that write the name themselves.
QString nameOrDash(const NameLookup& names, const QString& commodityID)
{
    // Calling an empty std::function throws, so a missing lookup is treated as a name not found.
    const QString name = names ? names(commodityID) : QString();
    // The test is isNull and not isEmpty: namesOf answers an empty text for a listed commodity
    // without a name, which shows blank, and a null one for an unlisted commodity, which shows the
    // dash.
    return name.isNull() ? kDash : name;
}

// The formatter gets an empty text in place of a null one, so a field that never arrived and one
// that arrived empty cannot show differently.
QString type1(const IssueSale_FormatColItemInfoTool& f, const QString& text)
{
    return f.getFormatResult(text.isNull() ? QString(QLatin1String("")) : text, 1);
}

} // namespace

// The returned lambda holds the snapshot by value and no reference to the store, so it may be kept
// after this call. It answers from the snapshot taken here; names that arrive later need a new
// lookup.
NameLookup namesOf(const IssueSale_MemoryData& store)
{
    const auto dic = store.snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    return [dic](const QString& id) {
        // Without a table every ID counts as unlisted, which the null text tells the caller.
        if (!dic) return QString();
        const auto found = dic->constFind(id);
        // An entry with no record behind it counts as unlisted too; testing it here also guards
        // the dereference below.
        if (found == dic->constEnd() || !*found) return QString();
        // A listed commodity without a name counts as listed.
        return (*found)->commodityName.isNull() ? QString(QLatin1String("")) : (*found)->commodityName;
    };
}

QString timeOfDay(const QString& text)
{
    // Splitting an empty text gives one empty part, which would show blank, so the dash is chosen
    // first.
    if (text.isEmpty()) return kDash;
    const QStringList parts = text.split(QLatin1Char(' '));
    // "2026-12-14 09:30:05" gives two parts and shows "09:30:05"; "09:30:05" gives one and shows
    // whole. Anything after a second blank is dropped.
    return parts.size() >= 2 ? parts.at(1) : text;
}

// The file name also carries the side: apply compares it with markImage(true) to tell a buy from a
// sell, so the two names must stay different.
QString markImage(bool buy)
{
    return buy ? QStringLiteral("redcircle.png") : QStringLiteral("bluecircle.png");
}

// The fallback of 0 sends an unread figure past both comparisons to the grey at the end.
QColor signColour(const Figure& figure)
{
    const double value = figure.valueOr(0.0);
    if (value < 0) return QColor(0, 153, 0);
    if (value > 0) return QColor(233, 48, 56);
    return QColor(51, 51, 51);
}

// Same comparisons as signColour in the summary's own shades. The M3 totals take their colour here
// too, so a change shows on both kinds of holdings page.
QColor totalsColour(const Figure& figure)
{
    const double value = figure.valueOr(0.0);
    if (value < 0) return QColor(9, 132, 6);
    if (value > 0) return QColor(233, 47, 48);
    return QColor(0, 0, 0);
}

// With 10 held, 3 in sell orders and 2 limited the result is 10 - (3 + 2) = 5.
Figure sellableQuantity(const IssueSale_HoldingInfo& row)
{
    const Figure free = row.holdingQuertyValue() - (row.sellHoldingQuertyValue() + row.limitQuertyValue());
    // An unknown result leaves before value() is read; falling through to the comparison could
    // turn it into a 0 the trader would take as fact.
    if (!free.known()) return free;
    // The cut is at 1, not at 0: 10 less 12 gives 0, and so does 2.5 less 2.
    return free.value() < 1 ? Figure::of(0) : free;
}

// A profit of 50 on a cost of 2000 gives 50 / 2000 * 100 = 2.5, shown as "2.50%"; a loss keeps its
// minus sign.
QString profitRatio(const Figure& profit, const Figure& cost)
{
    if (!profit.known() || !cost.known()) return kDash;
    // The test on cost keeps the division below from dividing by zero, so a profit on no cost also
    // reads "0.00%".
    if (profit.isZero() || cost.isZero()) return QStringLiteral("0.00%");
    return qorv::format(QStringLiteral("%.2f%%"), profit.value() / cost.value() * 100.0);
}

// This row takes no name lookup: its title is the commodity's code. m3OrderCancel builds on this
// fill and overwrites some outlets by name, so a key renamed here must be renamed there.
IssueSaleCellFill orderCancel(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format)
{
    IssueSaleCellFill f;
    f.texts.insert(QStringLiteral("titleCommodity"), type1(format, row.commodityID));
    f.texts.insert(QStringLiteral("priceLab"), format.getFormatResult(row.priceValue(), 8));
    // Quantity and balance share one outlet: 10 and 4 show "10/4". The two-argument arg fills both
    // places in one pass, so nothing in the first text can be taken for a place marker.
    f.texts.insert(QStringLiteral("balanceLab"), QStringLiteral("%1/%2").arg(format.getFormatResult(row.quantityValue(), 10),
                                                                            format.getFormatResult(row.balanceValue(), 10)));
    f.texts.insert(QStringLiteral("orderNOLab"), type1(format, row.orderNO));
    f.texts.insert(QStringLiteral("orderTimeLab"), timeOfDay(row.orderTime));
    f.markOutlet = QStringLiteral("buySellImageView");
    f.markImage = markImage(row.isBuySell());
    return f;
}

// Also the base of m3OrderQuery and, through the row views, of orderCard; both replace outlets by
// name after this has run, so the keys must stay in step with them.
IssueSaleCellFill orderQuery(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format,
                             const QHash<QString, QString>& states)
{
    IssueSaleCellFill f;
    f.texts.insert(QStringLiteral("commodityIDlab"), type1(format, row.commodityID));
    f.texts.insert(QStringLiteral("priceLab"), format.getFormatResult(row.priceValue(), 8));
    f.texts.insert(QStringLiteral("quantityLab"), QStringLiteral("%1/%2").arg(format.getFormatResult(row.quantityValue(), 12),
                                                                             format.getFormatResult(row.balanceValue(), 12)));
    // The state is looked up by its integer ("02" is state 2); a state outside the table,
    // or a text that is no integer, finds no entry and shows none.
    f.texts.insert(QStringLiteral("orderStateLab"), states.value(row.orderStateKey()));
    f.texts.insert(QStringLiteral("orderNOLab"), type1(format, row.orderNO));
    f.texts.insert(QStringLiteral("orderTimeLab"), timeOfDay(row.orderTime));
    f.markOutlet = QStringLiteral("isBuySellImage");
    f.markImage = markImage(row.isBuySell());
    return f;
}

namespace {

// The shared body of both deal rows. They differ only in the figure put under "transferPrice",
// which the caller picks, so any other outlet changed here changes in both.
IssueSaleCellFill tradeRow(const IssueSale_TradeInfo& row, const IssueSale_FormatColItemInfoTool& format,
                           const NameLookup& names, const Figure& shownTransferPrice)
{
    IssueSaleCellFill f;
    f.texts.insert(QStringLiteral("titleCommodityName"), nameOrDash(names, row.commodityID));
    f.texts.insert(QStringLiteral("commodityID"), type1(format, row.commodityID));
    f.markOutlet = QStringLiteral("isBuySell");
    f.markImage = markImage(row.isBuySell());
    f.texts.insert(QStringLiteral("transferPrice"), format.getFormatResult(shownTransferPrice, 8));
    f.texts.insert(QStringLiteral("price"), format.getFormatResult(row.priceValue(), 8));
    f.texts.insert(QStringLiteral("quantity"), format.getFormatResult(row.quantityValue(), 12));
    f.texts.insert(QStringLiteral("comm"), format.getFormatResult(row.commValue(), 8));
    f.texts.insert(QStringLiteral("sellIncomeFund"), format.getFormatResult(row.sellIncomeFundValue(), 8));
    // The colour comes from the figure itself and not from its formatted text, so grouping or a
    // dash cannot disturb the sign.
    f.colours.insert(QStringLiteral("sellIncomeFund"), signColour(row.sellIncomeFundValue()));
    f.texts.insert(QStringLiteral("sellIncomeAddFund"), format.getFormatResult(row.sellIncomeAddFundValue(), 8));
    f.texts.insert(QStringLiteral("addHandFund"), format.getFormatResult(row.addHandFundValue(), 8));
    f.texts.insert(QStringLiteral("storageFund"), format.getFormatResult(row.storageFundValue(), 8));
    f.texts.insert(QStringLiteral("insuranceFund"), format.getFormatResult(row.insuranceFundValue(), 8));
    f.texts.insert(QStringLiteral("collocationFund"), format.getFormatResult(row.collocationFundValue(), 8));
    f.texts.insert(QStringLiteral("orderNO"), type1(format, row.orderNO));
    f.texts.insert(QStringLiteral("tradeNO"), type1(format, row.tradeNO));
    f.texts.insert(QStringLiteral("tradeTime"), timeOfDay(row.tradeTime));
    return f;
}

} // namespace

IssueSaleCellFill tradeInfo(const IssueSale_TradeInfo& row, const IssueSale_FormatColItemInfoTool& format,
                            const NameLookup& names)
{
    return tradeRow(row, format, names, row.tradePriceValue());
}

IssueSaleCellFill tradeCompact(const IssueSale_TradeInfo& row, const IssueSale_FormatColItemInfoTool& format,
                               const NameLookup& names)
{
    return tradeRow(row, format, names, row.transferPriceValue());
}

// One colour, taken from the sign of holdFund, goes to the name, the profit and the ratio, so the
// three cannot disagree. All three are written on every fill, which also clears the colour a
// reused cell had from another row.
IssueSaleCellFill holding(const IssueSale_HoldingInfo& row, const IssueSale_FormatColItemInfoTool& format,
                          const NameLookup& names)
{
    IssueSaleCellFill f;
    const QColor sign = signColour(row.holdFundValue());
    f.texts.insert(QStringLiteral("titleCommodityNameLab"), nameOrDash(names, row.commodityID));
    f.colours.insert(QStringLiteral("titleCommodityNameLab"), sign);
    f.texts.insert(QStringLiteral("commodityIDLab"), type1(format, row.commodityID));
    f.texts.insert(QStringLiteral("sellHoldingLab"), format.getFormatResult(row.holdingQuertyValue(), 12));
    // Worked out from three figures of the row; the M3 holding shows a figure the server sends
    // instead.
    f.texts.insert(QStringLiteral("sellVHoldingLab"), format.getFormatResult(sellableQuantity(row), 12));
    f.texts.insert(QStringLiteral("buyAverageLab"), format.getFormatResult(row.buyAverageValue(), 8));
    f.texts.insert(QStringLiteral("mvLab"), format.getFormatResult(row.mvValue(), 8));
    f.texts.insert(QStringLiteral("labnewPriceFund"), format.getFormatResult(row.holdPriceValue(), 8));
    f.texts.insert(QStringLiteral("labnewPricelLP"), format.getFormatResult(row.holdFundValue(), 8));
    f.colours.insert(QStringLiteral("labnewPricelLP"), sign);
    f.texts.insert(QStringLiteral("sellHoldingQuerty"), format.getFormatResult(row.sellHoldingQuertyValue(), 12));
    f.texts.insert(QStringLiteral("limitQuerty"), format.getFormatResult(row.limitQuertyValue(), 12));
    f.texts.insert(QStringLiteral("settlementQuerty"), format.getFormatResult(row.settlementQuertyValue(), 12));
    // Here holdFund is the profit and holdPrice the cost: 150 on 3000 shows "5.00%".
    f.texts.insert(QStringLiteral("BailProportion"), profitRatio(row.holdFundValue(), row.holdPriceValue()));
    f.colours.insert(QStringLiteral("BailProportion"), sign);
    return f;
}

// There is no name lookup, so the fill has no "titleCommodityNameLab" although the details outlets
// list it; apply leaves that label as it is, and its text has to come from the screen.
IssueSaleCellFill holdingDetails(const IssueSale_HoldingDetailsInfo& row, const IssueSale_FormatColItemInfoTool& format)
{
    IssueSaleCellFill f;
    f.texts.insert(QStringLiteral("commodityIDLab"), type1(format, row.commodityID));
    f.texts.insert(QStringLiteral("sellHoldingLab"), format.getFormatResult(row.holdingQuertyValue(), 12));
    // The holding number and, below, the time are passed on as received, so an empty one shows
    // blank and not "--".
    f.texts.insert(QStringLiteral("holdIDLab"), row.holdID);
    f.texts.insert(QStringLiteral("priceLab"), format.getFormatResult(row.priceValue(), 7));
    f.texts.insert(QStringLiteral("openQuantityLab"), format.getFormatResult(row.openQuertyValue(), 12));
    f.texts.insert(QStringLiteral("applyQuertyLab"), format.getFormatResult(row.applyQuertyValue(), 12));
    f.texts.insert(QStringLiteral("holdingPriceLab"), row.holdingPriceValue().fixedText(2));
    f.texts.insert(QStringLiteral("holdingTimeLab"), row.holdingTime);
    return f;
}

// A sum covers buys and sells together, so no mark is set; the empty markImage makes apply hide
// the mark.
IssueSaleCellFill tradeSum(const IssueSale_TradeSumInfo& row, const IssueSale_FormatColItemInfoTool& format,
                           const NameLookup& names)
{
    IssueSaleCellFill f;
    f.texts.insert(QStringLiteral("titleCommodityName"), nameOrDash(names, row.commodityID));
    f.texts.insert(QStringLiteral("commodityID"), type1(format, row.commodityID));
    f.texts.insert(QStringLiteral("quantity"), format.getFormatResult(row.quantityValue(), 12));
    f.texts.insert(QStringLiteral("buyHandFund"), format.getFormatResult(row.buyHandFundValue(), 8));
    f.texts.insert(QStringLiteral("transferPrice"), format.getFormatResult(row.transferPriceValue(), 8));
    f.texts.insert(QStringLiteral("sellQuantity"), format.getFormatResult(row.sellQuantityValue(), 12));
    f.texts.insert(QStringLiteral("sellHandFund"), format.getFormatResult(row.sellHandFundValue(), 8));
    f.texts.insert(QStringLiteral("sellAveragePrice"), format.getFormatResult(row.sellAveragePriceValue(), 8));
    f.texts.insert(QStringLiteral("storageFund"), format.getFormatResult(row.storageFundValue(), 8));
    f.texts.insert(QStringLiteral("insuranceFund"), format.getFormatResult(row.insuranceFundValue(), 8));
    f.texts.insert(QStringLiteral("collocationFund"), format.getFormatResult(row.collocationFundValue(), 8));
    return f;
}

// The ratio is taken from the summed figures and is not a mean of the rows' ratios. Profits 120
// and -20 on costs 1500 and 500 give 100 * 100 / 2000 = 5, while the rows' own 8% and -4% would
// average to 2.
HoldingTotals holdingTotals(const RowTable<IssueSale_HoldingInfo>& rows,
                            const IssueSale_FormatColItemInfoTool& format)
{
    HoldingTotals t;
    // Without holdings any stays false and value stays null, so a caller can tell an empty page
    // from holdings whose profit sums to 0.
    if (rows.isEmpty()) {
        t.profit = kDash;
        t.ratio = QStringLiteral("");
        t.colour = totalsColour(Figure::of(0));
        return t;
    }
    // A row whose figure did not read makes the total unknown: a sum over the rows that did
    // read would show a total the trader does not have.
    Figure profit = Figure::of(0), cost = Figure::of(0), value = Figure::of(0);
    for (const auto& row : rows) {
        // An empty slot is passed over and does not make the totals unknown, unlike a row that is
        // there with an unread figure.
        if (!row) continue;
        profit = profit + row->holdFundValue();
        cost = cost + row->holdPriceValue();
        value = value + row->mvValue();
    }
    t.any = true;
    t.value = format.getFormatResult(value, 8);
    t.profit = format.getFormatResult(profit, 8);
    // Unknown is settled before isZero and the division, so an unread cost is not taken for a cost
    // of 0.
    if (!profit.known() || !cost.known()) t.ratio = kDash;
    else t.ratio = cost.isZero() ? QStringLiteral("0.00%") : format.getFormatResult(profit * Figure::of(100.0) / cost, 9) + QLatin1Char('%');
    t.colour = totalsColour(profit);
    return t;
}

} // namespace IssueSaleQueryCells

// ---------------------------------------------------------------- the cell

namespace {
// The caption's key is derived from the outlet: "priceLab" looks for "cell_priceLab". A new outlet
// therefore needs a string of that name in the bundle.
QList<IssueSale_FieldCell::Field> issueSaleCellFields(const QStringList& outlets)
{
    QList<IssueSale_FieldCell::Field> fields;
    for (const QString& o : outlets) fields.append({o, QStringLiteral("cell_") + o});
    return fields;
}
} // namespace

// The cell keeps a bundle of its own because apply looks up captions and the mark long after
// construction.
IssueSale_QueryCell::IssueSale_QueryCell(const Bundle& bundle, const QString& reuseIdentifier, const QStringList& outlets,
                                         const QStringList& buttonKeys, QWidget* parent)
    : IssueSale_FieldCell(bundle, reuseIdentifier, issueSaleCellFields(outlets), buttonKeys, parent),
      bundle_(bundle),
      mark_(this, QStringLiteral("markView"), QStringLiteral("markText"))
{
    // Before the first fill no side is known, so no picture may show.
    mark_.picture()->hide();
}

// Cells are reused, and neither texts nor colours are reset here. A fill that sets an outlet for
// some rows must set it for all rows of that screen, or the value of an earlier row stays on view.
void IssueSale_QueryCell::apply(const IssueSaleCellFill& fill)
{
    // An outlet the cell was not built with gives no label and is skipped, so one fill can serve
    // cells with shorter outlet lists.
    for (auto it = fill.texts.cbegin(); it != fill.texts.cend(); ++it)
        if (Label* l = label(it.key())) l->setText(it.value());
    for (auto it = fill.colours.cbegin(); it != fill.colours.cend(); ++it)
        if (Label* l = label(it.key())) l->setTextColor(it.value());
    for (auto it = fill.captionKeys.cbegin(); it != fill.captionKeys.cend(); ++it)
        if (Label* c = caption(it.key())) c->setText(bundle_.localizedString(it.value()));
    markName_ = fill.markImage;
    // A reused cell may still carry the last row's mark as a picture or as text, so both are
    // hidden.
    if (markName_.isEmpty()) {
        mark_.picture()->hide();
        mark_.text()->hide();
        return;
    }
    // The side is written out on its colour, even where the bundle ships the red and blue
    // dots: a bare dot leaves the trader to remember which colour is which side.
    mark_.show(bundle_, markName_ == IssueSaleQueryCells::markImage(true) ? QStringLiteral("1") : QStringLiteral("2"), QString(), QString());
}

void IssueSale_QueryCell::resizeEvent(QResizeEvent* event)
{
    IssueSale_FieldCell::resizeEvent(event);
    // The mark hangs on the right edge and has to be placed again at each new width: at a width of
    // 320 it starts at 292.
    mark_.place(width() - 28, 10, 18);
}

} // namespace qorv
