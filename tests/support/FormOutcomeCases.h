#pragma once
// Cases that every order form's tests walk alike.
// - How an order's answer goes missing: a failure before the order left (the trader may
//   send it again) and an answer cut after the server took it (it may stand: nothing is
//   left to send again, and the lists ask again).
// - How a session is lost under an open order card: the module's memory ends (a re-logon
//   or log-out), trade management raises its logon-again alert, or the trader's confirm
//   lands before the card could close (then, and only then, a message says why nothing
//   was sent).
#include "FrameworkInterface/SessionNotifications.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/SessionStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "support/FailExchange.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace qorv::test {

struct OrderAnswerFault {
    const char* name;
    FailExchange::Fault fault;
    qint64 amount;
    bool lost;   // the order reached the server and its answer was lost
};

inline QList<OrderAnswerFault> orderAnswerFaults()
{
    return {
        {"failure before sending", FailExchange::Fault::Refuse, 0, false},
        {"reply cut after the exchange accepted", FailExchange::Fault::CutAfter, 40, true},
    };
}

// The exchange that misbehaves on the order request alone (its body names the protocol).
inline std::shared_ptr<FailExchange> faultyOrders(const OrderAnswerFault& fault, const char* bodyMarker)
{
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker(bodyMarker);
    exchange->setFault(fault.fault, fault.amount);
    return exchange;
}

struct SessionLoss {
    enum Kind { MemoryEnds, LogonAgainAlert, TapRacesTheEnd };
    const char* name;
    Kind kind;
    QStringList alerts;   // what the trader is told
};

inline QList<SessionLoss> sessionLosses()
{
    const QString ended = Bundle(QStringLiteral("TradeKitBundle")).localizedString(ConfirmationSession::kEndedKey);
    return {
        {"the module's memory ends", SessionLoss::MemoryEnds, {}},
        {"trade management asks to log on again", SessionLoss::LogonAgainAlert, {}},
        {"the tap lands before the card could close", SessionLoss::TapRacesTheEnd, {ended}},
    };
}

// Loses the session of memory under card as loss says.
inline void loseSession(const SessionLoss& loss, SessionStore& memory, UtilTradeOrderAlertViewController* card)
{
    switch (loss.kind) {
    case SessionLoss::MemoryEnds:
        memory.dispose();
        break;
    case SessionLoss::LogonAgainAlert:
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        break;
    case SessionLoss::TapRacesTheEnd:
        // The memory ends on a poller's thread; the card's close is still queued for the
        // GUI thread when the tap lands.
        memory.dispose();
        if (card) card->okbuttonCilck();
        break;
    }
}

} // namespace qorv::test
