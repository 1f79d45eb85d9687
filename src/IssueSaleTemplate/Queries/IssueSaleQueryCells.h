#pragma once
// What the rows of the trade query screens show, as texts by outlet name, the direction
// picture and the coloured outlets: plain functions over the module's format types, so a
// test reads a row's texts without a widget. The cell classes only put a fill on screen.
//
// Format types as the module's formatter takes them: 1 text ("--" when empty), 7 two
// decimals ("--" for 0), 8 thousands and two decimals, 10 no decimals, 12 the plain number.
// Times of day: a date and a time ("2026-12-14 09:30:05") show the time; text without a
// blank shows as received.
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/DirectionMark.h"
#include "TradeKit/SessionStore.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "platform/ui/Bundle.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>

namespace qorv {

class ImageView;

struct IssueSaleCellFill {
    QHash<QString, QString> texts;     // by outlet
    QHash<QString, QColor> colours;    // outlets whose text takes a colour
    QString markOutlet;                // the direction picture's outlet, empty for none
    QString markImage;                 // "redcircle.png" (buy) or "bluecircle.png"
    QHash<QString, QString> captionKeys;   // outlets whose caption says what this row's value is
    QString text(const char* outlet) const { return texts.value(QLatin1String(outlet)); }
    QColor colour(const char* outlet) const { return colours.value(QLatin1String(outlet)); }
};

namespace IssueSaleQueryCells {

// A commodity's name by ID; null when the day's table has none.
using NameLookup = std::function<QString(const QString& commodityID)>;
// The store's commodity table as a lookup.
NameLookup namesOf(const IssueSale_MemoryData& store);

// The time-of-day rule over a type-1 text.
QString timeOfDay(const QString& text);
// Red for a buy, blue for a sell.
QString markImage(bool buy);
// Below 0 green, above 0 red, 0 grey; a figure that did not read is grey, as 0 is: no
// gain or loss is told for it.
QColor signColour(const Figure& value);
// The holdings page's totals colours: below 0 green (9, 132, 6), above red, 0 black (and
// black for a figure that did not read).
QColor totalsColour(const Figure& value);
// Held quantity less the quantities in sell orders and limited; 0 when not above 0;
// unknown when any of the three did not read: no sellable quantity is made up.
Figure sellableQuantity(const IssueSale_HoldingInfo& row);
// Profit over cost, "%.2f%%"; "0.00%" when either is 0; "--" when either did not read.
QString profitRatio(const Figure& profit, const Figure& cost);

IssueSaleCellFill orderCancel(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format);
// states: the order-state table (state -> text); a state it lacks shows empty.
IssueSaleCellFill orderQuery(const IssueSale_OrderInfo& row, const IssueSale_FormatColItemInfoTool& format,
                             const QHash<QString, QString>& states);
// The trade query's row: its "transferPrice" outlet shows the deal's trade price.
IssueSaleCellFill tradeInfo(const IssueSale_TradeInfo& row, const IssueSale_FormatColItemInfoTool& format,
                            const NameLookup& names);
// The compact trade row: its "transferPrice" outlet shows the transfer price.
IssueSaleCellFill tradeCompact(const IssueSale_TradeInfo& row, const IssueSale_FormatColItemInfoTool& format,
                               const NameLookup& names);
IssueSaleCellFill holding(const IssueSale_HoldingInfo& row, const IssueSale_FormatColItemInfoTool& format,
                          const NameLookup& names);
IssueSaleCellFill holdingDetails(const IssueSale_HoldingDetailsInfo& row, const IssueSale_FormatColItemInfoTool& format);
IssueSaleCellFill tradeSum(const IssueSale_TradeSumInfo& row, const IssueSale_FormatColItemInfoTool& format,
                           const NameLookup& names);

// The holdings page's summary: market value, profit and loss, and its ratio to the cost.
struct HoldingTotals {
    bool any = false;          // no holdings: only the profit shows "--"
    QString value, profit, ratio;
    QColor colour;             // of profit and ratio
};
HoldingTotals holdingTotals(const RowTable<IssueSale_HoldingInfo>& rows,
                            const IssueSale_FormatColItemInfoTool& format);

} // namespace IssueSaleQueryCells

// A row of a query screen: a caption and a value per outlet, two to a line (the first
// outlet is the title the screen or the fill writes), the direction picture at the top
// right and the row's buttons by name. It only shows a fill.
class IssueSale_QueryCell : public IssueSale_FieldCell {
    Q_OBJECT
public:
    IssueSale_QueryCell(const Bundle& bundle, const QString& reuseIdentifier, const QStringList& outlets,
                        const QStringList& buttonKeys, QWidget* parent = nullptr);
    // The direction's picture, or the direction written out where the bundle has none.
    ImageView* markView() const { return mark_.picture(); }
    Label* markText() const { return mark_.text(); }
    QString markImageName() const { return markName_; }
    // Writes the fill's texts and colours; outlets the fill leaves out keep their text.
    void apply(const IssueSaleCellFill& fill);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    DirectionMark mark_;
    QString markName_;
};

} // namespace qorv
