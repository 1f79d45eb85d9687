#pragma once
// What react's spot market computes without a window: the board's rows and their live
// figures, the hands a delisting may take, the checks and documents of market and limit
// delisting, and the listing detail's terms. The spot screens (ReactM6_SpotScreens.h) keep
// only their views, their sending and their notifications.
//
// A board tick is one pass over the rows in their order: the buy row of a commodity and
// then its sell row share one previous-price record, so the colour the buy row leaves is
// the one the sell row starts from; the colours the pass leaves are written back to the
// memory together, once.
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "ReactM6/ReactM6_MemoryData.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace qorv {

namespace ReactM6Spot {

using Commodity = std::shared_ptr<const QuoteTrade_CommodityQueryInfo>;

inline const QColor kBuyColour{233, 48, 56};
inline const QColor kSellColour{70, 145, 241};
inline const QColor kFallColour{0, 153, 0};
inline const QColor kNoPreviousColour{128, 128, 128};
// The confirmation card's confirm button per side.
inline const QColor kConfirmBuyColour{231, 47, 46};
// The listing detail recognises the repurchasable board's rows by this mode text (the
// string key "reactM6_receive" has it).
inline const QString kRepurchaseMode = QStringLiteral("现货可回购");

// ---- the board
// Every commodity twice in a row, buy row then sell row, in the list's order.
QList<Commodity> boardRows(const QList<Commodity>& commodities);
// The favourites' rows, in stored order; an ID the lookup does not find gives none.
QList<Commodity> favouriteRows(const QStringList& favourites, const std::function<Commodity(const QString&)>& lookup);
inline bool isBuyRow(int section) { return section % 2 == 0; }
// The other row of the same commodity.
inline int twinRow(int section) { return section % 2 ? section - 1 : section + 1; }

// The open hands of a side (0 without a quote).
qint64 openHands(const QuoteTrade_QuotationItem* quote, bool buy);
double sidePrice(const QuoteTrade_QuotationItem* quote, bool buy);

// What a row shows for its side.
struct RowFigures {
    QString lastCount;   // "%lld" of the side's open hands
    QString price;       // two decimals of the side's price
    QString time;
    QColor colour;
    bool operator==(const RowFigures& o) const
    {
        return lastCount == o.lastCount && price == o.price && time == o.time && colour == o.colour;
    }
};
// The price colour: the previous record's colour (shown when it has none yet), turned the
// buy colour when the side's price rose against the previous one, green when it fell;
// grey without a previous record.
QColor priceColour(const ReactM6_QuotationPrice* previous, const QuoteTrade_QuotationItem* quote, bool buy,
                   const QColor& shown);
RowFigures rowFigures(const ReactM6_QuotationPrice* previous, const QuoteTrade_QuotationItem* quote, bool buy,
                      const QColor& shown);
// The texts of a quote on a side, in the colour a tick gave the row.
RowFigures shownFigures(const QuoteTrade_QuotationItem* quote, bool buy, const QColor& colour);

// One tick over the rows (row i is a buy row for even i): the figures of each row and the
// colours to keep per commodity.
struct BoardTick {
    QList<RowFigures> rows;
    QHash<QString, QColor> lastColors;
};
BoardTick boardTick(const QList<Commodity>& rows, const QuoteTrade_MemoryData::Quotations& quotes,
                    const ReactM6_MemoryData::PreviousPrices& previous, const QList<QColor>& shown);
// The same pass for the colours alone, over rows that need not be in board order: the rows
// of one commodity in their order (its buy row before its sell row). A board formats the
// texts only of the rows it shows; a row out of view still takes its colour every tick,
// since the colour of the next tick starts from it.
struct TickRow {
    QString commodityID;
    QuoteTrade_MemoryData::Quotation quote;   // the commodity's quotation now
    bool buy = true;
    QColor shown;   // the colour the row shows now
};
struct BoardColours {
    QList<QColor> rows;
    QHash<QString, QColor> lastColors;
};
BoardColours boardColours(const QList<TickRow>& rows, const ReactM6_MemoryData::PreviousPrices& previous);

// ---- delisting
// The most hands a delisting may take now: the commodity's largest order, lowered to the
// side's open hands (those alone when the largest order did not read); 0 when that leaves
// less than one. The range shows "(--)" when the smallest order did not read.
qint64 maxHands(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteTrade_QuotationItem* quote, bool buy);
QString handsRange(std::optional<qint64> smallest, qint64 largest);
// The stepper: down while above the smallest order; up while below the most, never below
// the smallest order.
QString stepDown(const QString& hands, qint64 smallest);
QString stepUp(const QString& hands, qint64 most, qint64 smallest);

// Market delisting: the hands within the commodity's orders and the open hands, then (box
// ticked) the price difference within the commodity's bounds. Empty: may be sent.
QString marketFailure(const QuoteTrade_CommodityQueryInfo& commodity, qint64 most, const QString& hands,
                      bool differOn, const QString& differ);

// Limit delisting: the band (one distance on both edges) and the stop bounds of a price
// (the stop distances in price steps, shifted by the buy offset as a price).
QuoteLimitOrder::Band limitBand(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteTrade_QuotationItem* quote);
QuoteLimitOrder::References stopBounds(const QuoteTrade_CommodityQueryInfo& commodity, bool buy, double price);
// The validity the form shows: the day only for one day, a range for more, none below 1.
enum class Validity { None, OneDay, Days };
Validity validityOf(const QuoteTrade_CommodityQueryInfo& commodity);
struct LimitForm {
    QuoteLimitOrder::Form form;   // its references are the stop bounds' texts
    bool partTrade = false;
};
// The first failing check's key (kValidityMessage for the validity), empty when the
// form may be sent; the hands are also held to the most open now.
QString limitFailure(const QuoteTrade_CommodityQueryInfo& commodity, const QuoteLimitOrder::Band& band, qint64 most,
                     const LimitForm& form);
// What a failure shows: the module's text of the key, or the validity range.
QString limitFailureMessage(const QuoteTrade_CommodityQueryInfo& commodity, const QString& key);
inline const QString kValidityRange = QStringLiteral("有效期范围最小为1,最大为%@");
inline const QString kValidityPlaceholder = QStringLiteral("有效期1-%@");

// The documents (the counterpart member given by the sender).
void fillMarket(QuoteTrade_OrderSSubmitRequestVO& request, const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                const QString& price, const QString& hands, const QString& dotDiff, bool partTrade,
                const QString& traderID, const QString& sessionID, const QString& otherID);
void fillLimit(QuoteTrade_OrderXSubmitRequestVO& request, const QuoteTrade_CommodityQueryInfo& commodity,
               const LimitForm& form, const QString& traderID, const QString& sessionID, const QString& otherID);

// ---- the listing detail
struct Tier {
    QString infoKey, infoType, infoValue;
};
using Text = std::function<QString(const QString& key)>;
QList<Tier> tierRows(const QuoteTrade_CommodityQueryInfo& commodity, const Text& text);
// The flat deferral fee: shown for types 1 and 2 only.
struct FlatFee {
    bool shown = false;
    QString type, value;
};
FlatFee flatFee(const QuoteTrade_CommodityQueryInfo& commodity);
// The delivery days of a side ("--" when empty), "-" for an immediate listing.
QString deliveryDaysText(const QuoteTrade_CommodityQueryInfo* commodity, bool buy, bool immediate);
// The first listing of the commodity on the side, or null.
ReactM6_MemoryData::Listing firstListing(const ReactM6_MemoryData::ListingList& listings, const QString& commodityID,
                                         bool buy);

} // namespace ReactM6Spot

} // namespace qorv
