#pragma once
// What the logon screens ask of the trader logon sequence: log a trader account on to a
// market, blocking, and say whether it worked. The sequence shows its own messages; a
// list logon instead keeps the server's message for the list to offer the bind-or-logon
// screen with.
#include <QString>
#include <functional>

namespace qorv {

struct TraderLogonOutcome {
    bool islogonSuccess = false;
    // Set on a refused list logon: the server's message.
    QString gotoLogonVCMessage;
    // The trader ID as the sequence stored it.
    QString traderID;
    // The trade server refused the password given (the sequence has said why).
    bool refused = false;
};

class TradeManager_TraderLogon {
public:
    using Runner = std::function<TraderLogonOutcome(const QString& marketID, const QString& traderID,
                                                    const QString& password, bool isLogonList, bool refreshMemoryData)>;
    // Blocking; callers run it off the GUI thread. The logon sequence runs it unless a
    // test installed a runner of its own (install({}) goes back to the sequence). A
    // successful logon is stored among the logged-on traders; with refreshMemoryData it
    // also becomes the current trader. bindingPassword: a protection password the memory
    // data may not hold, under which a bound trader's stored password follows a forced
    // password change (the sequence's own business: an installed runner does not see it).
    static TraderLogonOutcome logOn(const QString& marketID, const QString& traderID, const QString& password,
                                    bool isLogonList, bool refreshMemoryData = true,
                                    const QString& bindingPassword = QString());
    // As logOn (not a list logon), leaving the current trader as it is: a trader picked
    // for one quick order does not take the main page over. An installed runner serves
    // it too.
    static TraderLogonOutcome logOnKeepingCurrent(const QString& marketID, const QString& traderID,
                                                  const QString& password);
    static void install(Runner runner);
};

} // namespace qorv
