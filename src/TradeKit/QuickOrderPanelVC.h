#pragma once
// The screen every trade template's quick order panel is: the kit's panel views over a
// QuickPanelBase, the handed-over order and URL, the basis, limit and step buttons, the
// tapped prices, the busy indicator while the panel's own order is out, the success alert
// that closes the panel, and the unknown outcome of an order whose answer was lost; the
// outcome of the panel's order is told even after the trader has closed the panel. A
// template's panel derives from it and supplies what differs by generation: its start
// requests, its quantity query, its checks and confirmation, its order and its replies.
//
// The template's start requests go out once the panel has loaded (startRequests()); they
// run on workers that hold the panel weakly (QuickPanelBase). Quantity queries are
// numbered: only the latest one's answer is shown (quantityQuery_ counts them; a query's
// answer whose number is no longer the latest is dropped).
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/OrderSideTable.h"
#include "TradeKit/QuickOrderViews.h"
#include "TradeKit/QuickPanelBase.h"
#include "platform/ui/TextField.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace qorv {

class Button;
class Label;
class QuantityKeypad;
class UtilTradeOrderAlertViewController;

class QuickOrderPanelVC : public ModuleBaseVC, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    static constexpr int kHeight = 230;

    // What the template hands in.
    struct Setup {
        QString identifier;                 // the panel's object name
        QList<qint64> reLogonCodes;
        std::function<bool(const ResponseVO* reply, qint64 code, const QString& message)> reLogon;
        // The module's error tool for a failed request (the message already chosen).
        std::function<void(const QorvError& error, const QString& message)> showError;
        // Whether unset request elements go out empty on the panel's transport.
        bool sendsBlankElements = true;
        // A listing market's set-up query (none: the panel is arranged at once), and the
        // module's alert for its refusal.
        std::function<QuickPanelSetUp(HttpTrade& transport, OrderSide side)> setUp;
        std::function<void(const ResponseVO* reply, qint64 code, const QString& message)> showRefusal;
    };

    QuickOrderPanelVC(ModuleProfile module, ModuleBaseVC::Hooks titleHooks, Setup setup, QWidget* parent = nullptr);
    ~QuickOrderPanelVC() override;

    // Set by the entry before the view loads.
    void setOneOrderVO(const OneOrderVO& order) { order_ = order; }
    void setCommodityURL(const QString& url) { url_ = url; }
    const OneOrderVO& oneOrderVO() const { return order_; }

    OrderSide side() const { return order_.buyOrSell == 1 ? OrderSide::Sell : OrderSide::Buy; }
    QString delegateType() const { return views_.delegateType(); }
    double commodityPrice() const { return commodityPrice_; }
    QStringList directFirmBreedArray() const { return directFirm_; }
    bool isSubmitEnabled() const;
    // On a listing market: the order mode the main button places ("1" listing, "2" pick),
    // whether the second button picks (else it closes), the mode of the last order sent,
    // and whether the buttons are arranged (once the market answered).
    QString leftButtonSubmitType() const { return mainOrderMode_; }
    bool secondButtonPicks() const { return pickSecond_; }
    QString submitTypeString() const { return submitTypeString_; }
    bool isArranged() const { return arranged_; }
    // Whether the panel's order is out, waiting for its own outcome.
    bool isOrderInFlight() const { return base_.orderLock().isLocked(); }

    // What the trader does.
    void rbBtnClicked();
    void rotBtnClicked();
    void reduseBtnClicked();
    void addBtnClicked();
    void lowestBtnClicked();
    void highestBtnClicked();
    virtual void submitBtnClicked() = 0;
    // The cancel button: the pick beside a listing, else closing.
    void cancelBtnClicked();
    // Checks and confirms an order of the mode ("1" listing, "2" pick; a market without
    // order modes: "1").
    virtual void confirmOrder(const QString& orderMode) = 0;
    void closeView();
    // Asks the maximum quantity for the form as typed.
    virtual void searchBSQuanrity() = 0;
    // The quotation screen's price (changPrice:), as the text of the number tapped.
    void changPrice(const QString& price);

    Label* commdityNameLabel() const { return views_.nameLabel; }
    Label* tradeIDLabel() const { return views_.traderLabel; }
    Label* canTradeNameLabel() const { return views_.canTradeName; }
    Label* canTradeLabel() const { return views_.canTrade; }
    TextField* priceTF() const { return views_.priceTF; }
    TextField* quantityTF() const { return views_.quantityTF; }
    Button* rbBtn() const { return views_.rbBtn; }
    Button* rotBtn() const { return views_.rotBtn; }
    Button* lowestBtn() const { return views_.lowestBtn; }
    Button* highestBtn() const { return views_.highestBtn; }
    Button* submitBtn() const { return views_.submitBtn; }
    Button* cancelBtn() const { return views_.cancelBtn; }
    QuantityKeypad* priceNumberView() const { return views_.keypad; }

    void didFailWithError(const QorvError& error) override;

protected:
    // Opens the panel's transport, then (panelOpened()) the template's own start, then sets
    // up and wires the views with panelActions().
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // Right after the transport is open, before the views are set up: the set-up query, if
    // the market has one, is awaited on a worker (never on the GUI thread) and arranges the
    // buttons; then the template's start requests go out.
    virtual void panelOpened();
    // The template's start requests, each on a worker.
    virtual void startRequests() = 0;
    // The views' actions: the quantity query, its drop, submit (once the buttons are
    // arranged), the second button, close and the keyboard's end.
    virtual QuickOrderViews::Actions panelActions();

    // The commodity's name, ID and limits (as received, padded like the confirmation's
    // price; "--" for a limit that did not read).
    void showCommodity(const QString& name, const QString& id, const QString& upLimit, const QString& lowLimit);
    // A start price: shown padded and the quantity asked; an empty or zero one empties the field.
    void takeStartPrice(const QString& price);
    // A maximum quantity answered, with the keypad's bound; none (a refusal): the label empties.
    void showQuantity(const std::optional<QString>& quantity);
    // An order's answer as the template reads it: accepted, or refused with the code and
    // message of its result.
    struct OrderAnswer {
        bool accepted = false;
        qint64 code = 0;
        QString message;
    };
    // Sends the panel's order (of orderMode; successKey its success message) under its lock. Its outcome is told even once
    // the panel has closed or gone (the panel's transport is kept until then): an accepted
    // order posts the order lists' notice and shows the success message, whose button closes the panel while it is there; a refusal goes
    // the module's way (a re-logon code its re-logon road, closing the panel); a failure
    // after the order went out tells the outcome is unknown and has the order lists asked
    // again, the panel (while there) staying with its quantity forgotten.
    template <typename Reply, typename Request>
    void sendOrder(std::shared_ptr<const Request> request, const QString& orderMode, const QString& successKey,
                   std::function<OrderAnswer(const Reply&)> read)
    {
        std::shared_ptr<HttpTrade> transport = base_.httpTrade();
        if (!transport) return;
        submitTypeString_ = orderMode;
        // The lock holds the panel's transport until the outcome is delivered.
        base_.orderLock().sendOutliving<Reply>(
            std::move(transport), std::move(request), this,
            std::function<void(TypedReply<Reply>, QuickOrderPanelVC*)>(
                [order = sentOrder(successKey), read = std::move(read)](TypedReply<Reply> reply,
                                                                       QuickOrderPanelVC* panel) {
                    // A closed panel waits only for its deletion: it is gone for the trader.
                    if (panel && panel->base_.isClosed()) panel = nullptr;
                    if (reply.ok()) orderAnswered(order, panel, reply.reply.get(), read(*reply.reply));
                    else orderFailed(order, panel, *reply.error);
                }),
            // The quantity goes: the order may stand, and no second tap places it again.
            [this] {
                views_.quantityTF->clear();
                views_.canTrade->setText(QString());
            });
    }
    // A check's failure under the main table's prompt.
    void showCheckFailure(const QString& failure);
    // A listing market's buttons for the side: a side that may not list picks with its main
    // button; one that may do both offers the pick beside the listing on the second
    // button, which otherwise closes. An order of neither side keeps the plain buttons.
    // Either way the buttons are arranged from now on.
    void arrangeListing(const OrderFormButtons& buttons);
    void markArranged() { arranged_ = true; }
    // The cancel button: a second button arranged to pick confirms a pick, else it closes.
    void cancelOrPick(const std::function<void(const QString& orderMode)>& confirm);
    // An order's confirmation card: a pick's stands over the whole window, any other over
    // the panel.
    void presentConfirmation(UtilTradeOrderAlertViewController* card, bool pick);
    // The next quantity query's number (the latest).
    quint64 nextQuantityQuery() { return ++quantityQuery_; }
    bool isLatestQuantityQuery(quint64 query) const { return query == quantityQuery_; }

    OneOrderVO order_;
    QString url_;
    QStringList directFirm_;
    double commodityPrice_ = 0;

    QString mainOrderMode_ = QStringLiteral("1");
    QString submitTypeString_;
    bool pickSecond_ = false;
    bool arranged_ = false;

    QuickOrderViews views_;
    // Last: made after the views, gone before them (it stops the tapped prices first).
    QuickPanelBase base_;

private:
    // What an order's outcome needs besides the panel, taken when it goes out.
    struct SentOrder {
        ModuleProfile module;
        QuickPanelBase::RefusalRoad refusal;
        std::function<void(const QorvError& error, const QString& message)> showError;
        QString sender;
        QString successKey;
    };
    SentOrder sentOrder(const QString& successKey) const;
    // An order's outcome; panel is null once it has closed or gone.
    static void orderAnswered(const SentOrder& order, QuickOrderPanelVC* panel, const ResponseVO* reply,
                              const OrderAnswer& answer);
    static void orderFailed(const SentOrder& order, QuickOrderPanelVC* panel, const QorvError& error);

    const Setup setup_;
    quint64 quantityQuery_ = 0;
};

} // namespace qorv
