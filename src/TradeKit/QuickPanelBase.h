#pragma once
// What every module's quick order panel shares with its host: the panel a quotation
// screen embeds under a commodity's quotation places one order of the handed-over
// commodity, through a transport of its own on the handed-over URL, apart from the
// module's session. The module's panel (a screen of its own) owns one QuickPanelBase
// and builds its form and requests over it:
// - open() makes the panel's own transport; startOnWorker() runs a start request on a
//   worker that holds the panel weakly, so a panel closed before its replies drops them;
// - the quotation screen's tapped prices ("quotationSenderPrice", a float, a double or
//   a text) reach the panel on the GUI thread as the text of the number received, never
//   through a narrower type; zero, negatives and what is not a number are ignored;
// - an order goes out without the GUI thread waiting, under the panel's InFlightLock;
// - a refusal whose code is one of the module's re-logon codes takes the module's
//   re-logon road (the module's hook; without a module session, trade management's
//   logon-again alert through LostSessionReport; without trade management, the message)
//   and closes the panel; any other refusal shows its message and keeps the panel open;
// - close() takes the panel out of its parent by itself; the panel closes so when trade
//   management raises its logon-again alert, over whichever tab the trader is on: its
//   session has ended, and a panel left standing would send an order with it;
// - the panel's keys: Escape and Alt+Left close the open panel (its closing action, else
//   close()) before they would leave the screen it is embedded in, and Return in its last
//   field presses its submit button as a tap does (setKeys()).
#include "HttpTrade/HttpTrade.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleProfile.h"
#include "platform/NotificationCenter.h"
#include "HttpTrade/ResponseVO.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;

namespace qorv {

class ViewController;

class QuickPanelBase {
public:
    struct Hooks {
        // The module's re-logon road for a refusal with one of its re-logon codes; false
        // when the module has no session to end (trade management is told instead).
        std::function<bool(const ResponseVO* reply, qint64 code, const QString& message)> reLogon;
        // A tapped price, GUI thread, as the text of the number received. Empty: the panel
        // does not observe tapped prices at all.
        std::function<void(const QString& price)> tappedPrice;
    };

    QuickPanelBase(ViewController* panel, ModuleProfile module, QList<qint64> reLogonCodes, Hooks hooks);
    ~QuickPanelBase();
    QuickPanelBase(const QuickPanelBase&) = delete;
    QuickPanelBase& operator=(const QuickPanelBase&) = delete;

    const ModuleProfile& module() const { return module_; }
    // The panel's own transport on url, for the session of owner (the hand-over's trader);
    // observes tapped prices from now on.
    void open(const QString& url, const TraderVO& owner);
    const std::shared_ptr<HttpTrade>& httpTrade() const { return httpTrade_; }
    // Runs block on a worker with the transport; the panel is not kept alive by it.
    void startOnWorker(std::function<void(HttpTrade& transport)> block);
    bool isClosed() const { return closed_; }
    // The panel's submit button, which Return in its last field presses, and what the back
    // keys do to close it (the panel's close button's work; empty: close()).
    void setKeys(QAbstractButton* submit, std::function<void()> closing = {});
    // Removes the panel from its parent view controller and its superview, and lets it go.
    void close();

    // The commodity's row the panel checks and confirms an order against has come (its
    // start query answered with it). Until then a confirm goes no further than
    // mayConfirm(): the trader hears what is missing, never a check that blames a field.
    void setCommodityRowArrived() { commodityRow_ = true; }
    // Whether a confirm may go on to the form's checks: once the commodity's row is there.
    // Before, it tells the trader that the commodity's information has not come yet (a
    // form check on the module's road) and answers false.
    bool mayConfirm() const;

    InFlightLock& orderLock() { return orderLock_; }
    const InFlightLock& orderLock() const { return orderLock_; }
    // A refused order (a negative code): the re-logon road and closing, or the message.
    void refuse(const ResponseVO* reply, qint64 code, const QString& message);
    // The same road without the panel, for an order whose answer comes after the panel
    // has gone: it holds only what belongs to the module.
    struct RefusalRoad {
        ModuleProfile module;
        QList<qint64> reLogonCodes;
        std::function<bool(const ResponseVO* reply, qint64 code, const QString& message)> reLogon;
        // The hand-over's trader, whose session a re-logon code has ended.
        QString marketID;
        QString traderID;
        // Tells the refusal; true when its code is a re-logon code (the panel, if still
        // there, then goes).
        bool tell(const ResponseVO* reply, qint64 code, const QString& message) const;
    };
    RefusalRoad refusalRoad() const { return {module_, reLogonCodes_, hooks_.reLogon, ownerMarketID_, ownerTraderID_}; }
    bool isReLogonCode(qint64 code) const { return reLogonCodes_.contains(code); }

    // The tapped price a "quotationSenderPrice" notification carries, as the text of the
    // number: a float or a double in its shortest exact form, a text as it is. Nothing for
    // zero, a negative, or no number.
    static std::optional<QString> tappedPriceText(const Notification& notification);

private:

    QPointer<ViewController> panel_;
    const ModuleProfile module_;
    const QList<qint64> reLogonCodes_;
    const Hooks hooks_;
    std::shared_ptr<HttpTrade> httpTrade_;
    InFlightLock orderLock_;
    bool closed_ = false;
    bool commodityRow_ = false;
    NotificationCenter::ObserverId priceObserver_ = 0;
    NotificationCenter::ObserverId sessionEndObserver_ = 0;
    std::function<void()> closing_;
    QString ownerMarketID_;
    QString ownerTraderID_;
};

} // namespace qorv
