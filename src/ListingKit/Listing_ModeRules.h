#pragma once
// What a listing market's mode lets a trader do, as plain functions the entry, the frames,
// the card and the order screens share.
//
// The listing mode (PS of "clientconfig_query") offers both sides ("0"), the buy side only
// ("1") or the sell side only ("2"); batch support (BD) offers both sides whatever the mode.
// The mode is a code read by its integer value against its table: any other mode (a
// word, "1.0", none from a failed query) counts as "0", so no frame is ever left without
// pages.
#include "FrameworkInterface/ModuleEntries.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace qorv {

struct Listing_BoardProfile;

namespace Listing_ModeRules {

// "1" or "2" when the mode's integer value is that code ("02" too), else "0".
QString normalisedMode(const QString& mode);
// The mode as it acts: batch support on makes any mode "0".
QString effectiveMode(const QString& mode, bool supportBatch);
bool offersBuy(const QString& mode, bool supportBatch);
bool offersSell(const QString& mode, bool supportBatch);
// BD as the quick panels and the trade management's answer read it: set when its
// integer value is 1 ("1", "01", "+1"; not "2", "1.0", "1abc"). The module memory reads
// it as a yes/no flag instead (ReplyCode::flag).
bool supportBatchFlag(const QString& bd);

// The main trade frame's pages, in order: five with both sides, four with one.
enum class MainPage { Buy, Sell, Withdraw, Inventory, Query };
QList<MainPage> mainPages(const QString& mode, bool supportBatch);
// The page a function key of the card opens (keys 0 buy, 1 sell, 2 withdraw, 3 inventory,
// 4 query); in a one-sided frame the missing order page leaves the key sequence, so a
// key of 0 or 1 opens its one order page. Nothing for a key past the last page.
std::optional<int> mainFirstPage(const QString& mode, bool supportBatch, quint64 functionKey);
// Frames whose keys start at firstKey (the board at 5, the delivery frame at 7): key −
// firstKey, nothing for a key outside the frame's pageCount pages.
std::optional<int> shiftedFirstPage(quint64 functionKey, int firstKey, int pageCount);

// Opening the trade view from a quotation: the page shown and the side handed to the order
// form ("Trade_Buy", "Trade_Sell", or nil for none). A one-sided market opens its one
// order page whatever side was asked; otherwise buy (0) opens the buy page, sell (1) the
// sell page, anything else the first page with no hand-off.
struct TradeViewOpening {
    int page = 0;
    QString handOff;
};
TradeViewOpening tradeViewOpening(const QString& mode, bool supportBatch, qint64 buyOrSell);

// The send buttons of an order form (the submit button lists, the pick button takes other
// listings): with batch support both where the mode lets the form's side list, the pick
// button alone where only the other side lists; without it the submit button alone. The
// sell form reads modes 1 and 2 exchanged.
struct OrderButtons {
    bool submit = true;
    bool pick = false;
};
OrderButtons orderButtons(const QString& mode, bool supportBatch, bool sellForm);

// A holding handed to the order page that transfers it (the page opposite the holding in
// the frame the market's mode makes): the record the order page reads ("buyOrSellFromHolding"
// the page index, "commodityIDFromHolding", "commodityQuantityFromHolding" the quantity not
// frozen, as text; empty when the held or the frozen quantity does not read), or, where
// that page is missing, the string key of the refusal. A side that is not "1" (buy) or "2"
// (sell) hands nothing over: no record and no refusal.
struct HoldingHandOver {
    QVariantMap record;
    QString refusalKey;
};
HoldingHandOver holdingHandOver(const QString& buySellSign, const QString& commodityID, const QString& heldQuantity,
                                const QString& frozenQuantity, const QString& mode, bool supportBatch);

// The listing mode trade management keeps for a trader: with a one-sided mode and batch
// support on (BD "1"), "0"; otherwise the mode (normalised).
QString pendingOrderAnswer(const QString& ps, const QString& bd);
// Asks the server at url on a transport of its own with blank elements off, and answers
// the mode, or the transport's error text or the server's message as the failure.
// Blocking.
PendingOrderMode queryPendingOrderMode(const Listing_BoardProfile& profile, const QString& url);

} // namespace Listing_ModeRules

} // namespace qorv
