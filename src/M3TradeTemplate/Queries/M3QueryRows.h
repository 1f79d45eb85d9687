#pragma once
// What the M3 query screens show, computed outside the screens: the cards of the day's
// orders, trades and condition orders (built from the memory's whole cache, in the cache's
// order), the condition text, the funds figures and ratio, the commodity parameters, the
// holding summary's shortcut layout and the holding detail's cards.
//
// A field the reply left out shows "--" in its own label; the rest of the card stands.
// Prices show as the text received (a condition order's price padded to two decimals);
// amounts are grouped with two decimals.
//
// The order, trade and condition-order rows write their texts only when a card reads them
// (CardRow), and look each code and commodity up once per build: a reply rebuilds the
// rows of the whole trade day's cache.
#include "HttpTrade/RecordCore.h"
#include "M3TradeTemplate/Queries/M3QueryHooks.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/CardRow.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

namespace M3QueryRows {

using Rows = QList<std::shared_ptr<const Record>>;
using NameLookup = std::function<QString(const QString& commodityID)>;
using Passes = std::function<bool(const Record& row)>;

inline const QString kDash = QStringLiteral("--");

// The code tables the rows read (display texts by code).
struct Texts {
    SelectItems bsFlags, orderTypes, orderStates, conditionStates;
    NameLookup name;   // the commodity's name; the ID when unknown
    bool zeroTransferPriceDash = false;   // a trade's zero transfer price shows "--"
};

// The filter test of a card query: the "all" key lets every row pass, else the hook or the
// row's buy/sell code read as a number.
Passes filterTest(const QString& choice, M3QueryHooks::CardQuery query, const M3QueryHooks* hooks);

// Keys: commodityName, commodityID, bsFlag (the code), price, quantity, orderType,
// balance, orderStatus, orderTime, traderID, orderNumber, withdrawTime.
QList<CardRow> orderRows(const Rows& orders, const Passes& passes, const Texts& texts);
// Keys: bsFlag, commodityName, commodityID, price, quantity, orderType, transferProfit,
// transferPrice, tradeFee, tradeTime, traderID, orderNumber, tradeNumber.
// A module's extra figures follow under their own keys, read from the record's elements.
QList<CardRow> tradeRows(const Rows& trades, const Passes& passes, const Texts& texts,
                         const QList<M3QueryHooks::ExtraFigure>& extras = {});
// Keys: commodityName, commodityID, bsFlag, bsText, orderType, orderStatus, price,
// quantity, conditionID, emDate, expireDate, orderTime, orderNumber, conditionPriceInfo.
QList<CardRow> conditionOrderRows(const Rows& orders, const Passes& passes, const Texts& texts);

// The watched price, operator and condition price ("现价>=12.50"); "--" for a type or an
// operator outside the tables, or no condition price.
QString conditionText(const QString& conditionType, const QString& conditionOperator, const QString& conditionPrice);

// The time of a "date time" stamp (exactly two parts at single blanks); null otherwise.
QString timeOfTwoParts(const QString& stamp);
// The second part of a stamp of two or more parts at single blanks; null otherwise.
QString secondPart(const QString& stamp);

// ---- funds
// The funds ratio: (margin + available) x 100 / margin, 999.99 without a margin, bounded
// above by 999.99 and kept below 100 by 99.99; the bounds themselves print six decimals;
// "--" when either figure does not read.
QString fundsRatio(const QString& todayMargin, const QString& useFunds);
// Display key (and caption key) to text of every figure, in the screen's order.
// A module's extra figures (read from the result's elements) stand after the figure each names.
QList<QPair<QString, QString>> firmFigures(const M3Trade_FirmInfoResponseResultVO& result,
                                           const QList<M3QueryHooks::ExtraFigure>& extras = {});
// The text of an extra figure's element value.
QString extraFigureText(const QString& wire, M3QueryHooks::ExtraFigure::Form form);

// ---- commodity parameters
// The 27 parameters, display key (and caption key) to text, in the screen's order. Coded
// fields show their bundle text through text(key); a code outside its table shows "--".
QList<QPair<QString, QString>> commodityParameters(const M3Trade_CommodityQueryRepRecVO& commodity,
                                                   const std::function<QString(const QString& key)>& text);

// ---- holding summary
// The layout of a long card's shortcuts by the commodity's trade mode and whether its
// breed is a direct firm's: 0 all three; 1 quotation and buy; 2 quotation and sell; 3
// quotation alone; -1 for a trade mode outside 0 to 4 (the quotation alone too: a reused
// card never keeps the last row's shortcuts).
int shortcutLayout(qint64 tradeMode, bool directFirmBreed);
// A holding's time (H_T): "1" today's, "2" earlier days'; anything else is unknown.
enum class HoldingAge { Today, History };
std::optional<HoldingAge> holdingAge(const QString& historyOrToday);
// Whether a row that carries a time (a module whose rows have none passes a null text)
// carries one that does not read: such a holding is offered no transfer.
bool ageUnread(const QString& historyOrToday);
// Which shortcuts a layout shows: buy, sell.
QPair<bool, bool> shortcutsShown(int layout);

// ---- holding detail
enum class DetailCard { Short, RemainDayOnly, DeadLineOnly, Both };
// "-2": the value does not apply; both not applying make the short card.
DetailCard detailCard(const QString& remainDay, const QString& deadLine);
// A date value: "--" absent or empty, the unlimited text for "-1", else as received.
QString dateValue(const QString& value, const QString& unlimitedText);
using DetailFigures = M3QueryHooks::DetailFigures;
// Keys: commodityName, commodityID, bsFlag, price, quantity, margin, holdDate,
// overTopQuantity, remainDay, deadLine (the raw values), dateTitleKey, dateText,
// deadLineText (the date area, none on the short card), card ("short", "remain", "deadline", "both").
// remainDayOnly: the date area is the remaining days as received ("--" when empty), on the
// full card whatever the values. Card figures: both dates as received on the full card.
// Any figure the reply left out shows "--".
QVariantMap detailRow(const M3Trade_HoldPositionByPriceRepRecVO& holding, const NameLookup& name,
                      const QString& unlimitedText, bool remainDayOnly = false,
                      DetailFigures figures = DetailFigures::Row);

} // namespace M3QueryRows

} // namespace qorv
