#pragma once
// Where an issue/sale module turns a failed exchange or a plain message into what the
// trader sees. A reply with one of the module's re-logon codes is not shown: the first of
// a session makes one call of trade management's exitTradeManagerwithTradeError: with the
// message, then the profile's end step runs (the session ends, or, in a generation that
// keeps it, the store stays); later ones of that session do nothing. Everything else is a
// one-button alert with the module's title, one alert of the module at a time, others
// waiting their turn (ModuleAlerts).
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AlertCause.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"

#include <QVariant>
#include <functional>

namespace qorv {

class IssueSale_ProcessErrorTool {
public:
    explicit IssueSale_ProcessErrorTool(IssueSaleProfile profile);

    // Any thread; the reply is not read.
    void processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const;
    // The same, but the alert's one button runs errorBreak after it closes (a re-logon
    // code shows no alert and runs nothing).
    void processErrorResponse(const AlertCause& cause, const ResponseVO* response, qint64 errorCode, const QString& errorMsg,
                              std::function<void()> errorBreak) const;
    // Any thread; the alert goes through the GUI thread's queue.
    void processNSError(const AlertCause& cause, const QorvError* error, const QString& errorMsg) const;
    void processMessage(const AlertCause& cause, const QString& message) const;
    // An outcome's notice that offers a way on, two buttons: confirm runs ok, cancel only
    // closes. A question before an action is no notice: it is asked with confirmAction.
    void processMessage(const AlertCause& cause, const QString& message, std::function<void()> ok) const;
    // Asks before an action with the module's running session (SessionConfirmation::ask):
    // title (the module's prompt title when null), message, the module's confirm and cancel
    // titles. Once that session ends the question goes with it; a tap racing that sends
    // nothing and says why. Any thread.
    void confirmAction(const QString& message, std::function<void()> confirmed, const QString& title = QString()) const;

    // Field types of the numeric sort.
    enum class SortType { Int, Long, LongLong, Float, Other };
    static SortType sortType(const QString& fieldType);
    // A new list sorted ascending by the value the type names ("int", "long", "longlong",
    // "float"); any other type keeps the order (all compare equal).
    static QVariantList sortArrayStringForNumber(const QVariantList& values, const QString& fieldType);

    QString text(const QString& key) const;

private:
    // A re-logon code handed to trade management (once per session); false for any other code.
    bool reportedReLogon(const ResponseVO* response, qint64 errorCode, const QString& errorMsg) const;
    const IssueSaleProfile profile_;
};

} // namespace qorv
