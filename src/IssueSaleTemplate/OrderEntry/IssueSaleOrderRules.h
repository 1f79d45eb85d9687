#pragma once
// What the issue/sale order entry computes apart from its widgets: the side table that
// makes the buy and sell forms (and the quick order's two faces) twins, the ordered checks
// of a typed order (one role for the form and the quick order screen), the "order" request,
// the confirmation card, the looks of the depth, the quote summary and the holding row,
// and the hooks by which the other issue/sale modules differ from the issue module.
#include "IssueSaleTemplate/IssueSaleProfile.h"

#include <QColor>
#include <QWidget>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class Bundle;
class IssueSale_CommodityDataInfo;
class IssueSale_CommodityQueryInfo;
class IssueSale_FormatColItemInfoTool;
class IssueSale_HoldingInfo;
class IssueSale_OrderSubmitRequestVO;
class IssueSale_OrderSubmitResponseVO;
class OneOrderVO;
class OverlayPage;
class UtilTradeOrderAlertViewController;
class ResponseVO;
struct QorvError;

enum class IssueSaleSide { Buy, Sell };

// The two screens that place orders.
enum class IssueSaleOrderScreen {
    Form,        // an empty commodity field fails first; ten or more quantity characters fail
    QuickOrder,  // the commodity is handed over; no length check
};

namespace IssueSaleColours {
inline const QColor kUpRed{233, 48, 56};
inline const QColor kDownGreen{9, 132, 6};
inline const QColor kLossGreen{0, 153, 0};
inline const QColor kLevelGrey{51, 51, 51};
inline const QColor kBorderGrey{203, 204, 204};
inline const QColor kPanelGrey{234, 234, 234};
inline const QColor kListText{44, 44, 255};
inline const QColor kSellBlue{70, 145, 241};
// The quick order screen's buy colour differs a shade from the form's red.
inline const QColor kQuickBuyRed{231, 47, 46};
} // namespace IssueSaleColours

// Everything that differs between the buy and the sell side.
struct IssueSaleSideTable {
    IssueSaleSide side;
    QString sign;                 // BS and direction: "1" buy, "2" sell
    QColor formBorder;            // the form's three fields
    QColor quickColour;           // the quick order's borders and enabled order button
    QColor stepperColour;         // the quick order's minus and plus buttons
    QColor confirmColour;
    QString confirmTitleKey, confirmButtonKey;
    QString quickOrderKey, quickPriceKey, quickQuantityKey, quickCaptionKey;
    bool quantityQueryNeedsPrice;   // the buy side asks the maximum only at a price
    bool boundByAvailable;          // the sell side may not exceed the maximum
    bool requeryAfterOrder;         // the sell side asks its maximum again after an order
    QString pageRole;               // "BuyOrderVC"
    QString formRole;               // "BuyOrderTableViewCell"

    static const IssueSaleSideTable& of(IssueSaleSide side);
};

// The typed order as a form or the quick order screen holds it at submission.
struct IssueSaleOrderTicket {
    QString commodityText;   // the commodity field (the quick order's handed-over commodity)
    QString price;
    QString quantity;
    QString available;       // the maximum-quantity label's text
    QString orderType;       // the pressed order-type button's OPT value; empty: none pressed
    QString pickNumbers;     // PN: the picked listings' numbers, each followed by ","; empty: none
};

// The quick order screen's start queries: the commodity's parameters, its quote (which
// fills the price) and the maximum quantity.
enum class IssueSaleQuickQuery { Commodity, Quote, Quantity };

// An order-type button: the OPT value its order carries, its title key and, when valid,
// the colour it takes while it may be pressed (else the side's).
struct IssueSaleOrderType {
    QString type;
    QString titleKey;
    QColor colour = QColor();
};

// One button of the order form's order area: its title as shown, its background, and the
// order type a tap sets (empty: the form's type stays).
struct IssueSaleOrderButton {
    QString title;
    QColor colour;
    QString setsType;
};
// The order form's buttons for one trader (the first is the order button) and the order
// type the form holds before any tap.
struct IssueSaleOrderButtons {
    QList<IssueSaleOrderButton> buttons;
    QString initialType;
};

// How a confirmation looks for one order type.
struct IssueSaleConfirmLook {
    QString title;
    QColor colour;
    QString confirmTitle;
};

// A quote area of the order form in place of its depth and summary: the view (the form
// lays it out at the given height) and what shows a commodity's quotes in it (and points
// their source at that commodity).
struct IssueSaleQuoteArea {
    QWidget* view = nullptr;
    qreal height = 0;
    std::function<void(const QString& commodityID)> show;
};

// How the module twins differ in their order entry; the defaults are the issue module's.
struct IssueSaleOrderHooks {
    // The change the quote summary shows, from the quote row and the previous clearing
    // price (the issue module computes it; the M3 generation reads CHA).
    std::function<double(const IssueSale_CommodityDataInfo& row, double prevClear)> change;
    // A step between the checks and the confirmation (a sale module's form looks up the
    // counterpart listings first). It calls proceed to go on, with the ticket to confirm
    // (its picked listings filled in) and, optionally, a page laid over the window that the
    // screen removes once its order is accepted; not calling it confirms nothing. Unset:
    // straight on with the ticket as it is.
    using ProceedWith = std::function<void(const IssueSaleOrderTicket& ticket, OverlayPage* keptUntilAccepted)>;
    std::function<void(IssueSaleOrderScreen screen, IssueSaleSide side, const IssueSaleOrderTicket& ticket, const QObject* owner,
                       ProceedWith proceed)>
        beforeConfirm;
    // Refusal codes of an order after which the listings chosen for it are no longer there:
    // once the refusal's alert has closed the form drops its choice and takes down the
    // counterpart pop-up it kept. Empty: every refusal keeps both for a corrected order.
    QList<qint64> choiceDroppingCodes;
    // How the confirmation looks, and the success message, by order type. Unset: the
    // side's keys, and the text of "orderSuccess".
    std::function<IssueSaleConfirmLook(IssueSaleSide side, const QString& orderType)> confirmLook;
    std::function<QString(const QString& orderType)> successText;
    // Confirmation and success texts by order type (the key as the issue module names it).
    std::function<QString(const QString& key)> textKey;
    // Whether a holding row's buttons are hidden for this commodity status.
    std::function<bool(const QString& status)> hidesHoldingButtons;
    // The sellable quantity a holding chosen on the sell page shows as the most that may be
    // sold until the server's own answer comes (empty or unset: the label waits for it).
    std::function<QString(const IssueSale_HoldingInfo& holding)> holdingSellable;
    // Whether a holding's commodity may be offered in the sell list.
    std::function<bool(const IssueSale_CommodityQueryInfo& commodity)> sellListKeeps;
    // Whether a price tapped in the quotation makes the quick order ask again how much may
    // be traded: the figure shown was for the old price (a sale module's does; the issue
    // module's only fills the field).
    bool tappedPriceAsksQuantity = false;
    // The pause before the pages query the holdings after an order's notification.
    // Kept on the page's injected clock (a sale module waits 1000).
    qint64 holdingRequeryDelayMs = 0;
    // Whether an accepted order or withdrawal is announced from a worker (the pages and
    // lists observe it from any thread) rather than on the GUI thread as it is answered.
    bool postsOrderStatusFromWorker = false;
    // The trade notice after which the pages query the holdings again (its full name, as
    // the host posts it); empty: the module's trade notification.
    QString tradeNoticeNotification;
    // Decimals of the prices the form, summary and quick order show.
    int priceDecimals = 2;
    // Whether a price limit at or below 0 (a market without one) shows as 0.
    bool limitsFloorAtZero = false;
    // The pause between two deletions of a held delete key of the quantity keypads.
    qint64 deleteRepeatMs = 100;

    // ---- "order" and its buttons
    // The order-type buttons; the form's order button is the first. Empty: the form's
    // button reads "order" and its order names no type.
    QList<IssueSaleOrderType> orderTypes;
    // The form's buttons by the session's main trader record, in place of orderTypes'
    // single button. Unset: orderTypes decides.
    std::function<IssueSaleOrderButtons(IssueSaleSide side, const TraderVO& mainTrader)> formButtons;
    // A quote area in place of the form's depth and summary (made for each form; it
    // reports a tapped price through priceTapped). Unset: the depth and summary from the
    // session's quote thread.
    std::function<IssueSaleQuoteArea(QWidget* parent, std::function<void(const QString& price)> priceTapped)> quoteArea;
    // Writes the extra elements of "order" (OPT from the ticket's order type, PN from its
    // picked listings) into the request, which such a module makes as its own record class
    // carrying them. Unset: the request carries neither, as in the issue module.
    std::function<void(IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderTicket& ticket)> orderElements;
    // Whether a commodity may jump to its quotation (a holding row's quotation button shows
    // and works). Unset: every commodity may.
    std::function<bool(const IssueSale_CommodityQueryInfo& commodity)> showsQuotation;

    // ---- the quick order screen
    // Its start queries, asked in this order on one worker, each waiting for the one before.
    QList<IssueSaleQuickQuery> quickStartQueries{IssueSaleQuickQuery::Commodity, IssueSaleQuickQuery::Quote,
                                                 IssueSaleQuickQuery::Quantity};
    // Its titles: the side's key in (order button, price and quantity placeholders, the
    // maximum's caption), the key shown out. Unset: the side's keys.
    std::function<QString(IssueSaleSide side, const QString& key)> quickTitleKey;
    // Its order-type buttons for the handed-over order: the first is the order button, a
    // second takes the place of the close button. Unset or empty: the order button names no
    // type and the second button closes the screen.
    std::function<QList<IssueSaleOrderType>(const OneOrderVO& order)> quickOrderTypes;

    // The issue module's hooks.
    static std::shared_ptr<const IssueSaleOrderHooks> standard();
    // The profile's hooks, else the standard ones.
    static const IssueSaleOrderHooks& of(const IssueSaleProfile& profile);
};

class IssueSaleOrderRules {
public:
    // What the caller checks beyond the shared price and quantity checks.
    using Screen = IssueSaleOrderScreen;

    // The string key of the first check the order fails, or an empty string when it passes.
    // info may be null (no commodity parameters): its limits then read 0, so every positive
    // price fails the limit check. The quantity is read whole as typed ("12ab" is none). A
    // sell is held to the maximum only while the maximum reads: one shown "--" (or not yet
    // answered) is the centre's to check, and the form tells no reason it does not know.
    static QString firstFailure(Screen screen, IssueSaleSide side, const IssueSaleOrderTicket& ticket,
                                const IssueSale_CommodityQueryInfo* info);

    // What the "+" beside the quantity writes: one more than the typed quantity while the
    // most that may be ordered (the maximum label's text) is above it, else the quantity as
    // it is. A maximum that did not read ("--", blank) bounds nothing here, as the order
    // checks do not hold to it: an empty quantity becomes 1, a typed one grows by one. A
    // typed text that is no whole number is left as typed.
    static QString plusQuantity(const QString& typed, const QString& maximum);

    // The "order" request: price and quantity as typed, TI left empty; the extra elements
    // only through the hooks.
    static void fillOrderRequest(IssueSale_OrderSubmitRequestVO& request, const IssueSaleOrderHooks& hooks,
                                 IssueSaleSide side, const QString& traderID, const QString& sessionID,
                                 const QString& commodityID, const IssueSaleOrderTicket& ticket);
    // Announces a change of the trader's orders ("broadcast_order_status", naming the
    // module and poster) as the profile's hooks say: on this thread, or from a worker.
    static void announceOrderChange(const IssueSaleProfile& profile, QObject* poster);
    // What an order or a cancel tells once the screen that sent it has gone (the trader may
    // go back while it is out): a success shows successText in the module's alert and the
    // order lists ask again; a refusal goes to the error tool (a re-logon code takes the
    // module's re-logon road); a transport failure after the request went out whole says
    // the outcome is unknown and has the lists ask again, one before it the transport's
    // text. sender names the screen's class in the error line. Exactly one of error and
    // reply is set.
    static void tellWithoutScreen(const IssueSaleProfile& profile, const QString& sender, const QorvError* error,
                                  const ResponseVO* reply, qint64 code, const QString& refusal,
                                  const QString& successText);
    // The same for an order's answer: error when the exchange failed, else the reply.
    static void tellOrderWithoutScreen(const IssueSaleProfile& profile, const QString& sender, const QorvError* error,
                                       const IssueSale_OrderSubmitResponseVO* reply, const QString& successText);
    // Whether the commodity may jump to its quotation under the hooks.
    static bool showsQuotation(const IssueSaleOrderHooks& hooks, const IssueSale_CommodityQueryInfo& commodity);

    // The confirmation card: name, code, quantity as typed and the price as it goes out.
    static UtilTradeOrderAlertViewController* confirmation(const Bundle& bundle, const IssueSaleOrderHooks& hooks,
                                                           IssueSaleSide side, const QString& name, const QString& code,
                                                           const IssueSaleOrderTicket& ticket,
                                                           std::function<void()> confirm);

    // ---- looks
    // A price against the previous clearing price: green below, red above, grey equal or 0.
    static QColor priceColour(double value, double prevClear);
    // The upper limit is red from the previous clearing price up; the lower limit red only
    // above it.
    static QColor upperLimitColour(double spreadUp, double prevClear);
    static QColor lowerLimitColour(double spreadDown, double prevClear);
    // A price limit as shown: the decimals, or 0 for a limit at or below 0 when floored.
    static QString limitText(double limit, int decimals, bool floorAtZero);
    // A depth price ("--" for zero or nothing, else two decimals) and quantity ("--" for
    // zero or nothing, else the plain number).
    static QString levelPrice(const QString& text);
    static QString levelQuantity(const QString& text);

    // The quote summary's change cell. A change, latest or previous clearing price that did
    // not read (NaN) shows "--" without a percent sign, in the level grey: no rise or fall
    // is told for it.
    struct ChangeCell {
        QString value;        // the change ("0.00" when last equals the previous clearing price)
        QString percent;      // "1.25%", or "--"
        QColor colour;        // of both
    };
    static ChangeCell changeCell(double last, double prevClear, double change, int decimals = 2);
    // A summary value (latest, high, low): "--" for 0, else the decimals; its colour.
    static QString summaryValue(double value, int decimals = 2);

    // The holding row's texts.
    struct HoldingTexts {
        QString commodityID, holding, free, holdPrice, marketValue, profit, profitRatio;
        QColor profitColour;
    };
    static HoldingTexts holdingTexts(const IssueSale_FormatColItemInfoTool& format, const IssueSale_HoldingInfo& holding);
};

} // namespace qorv
