#pragma once
// Logs one trader account of one market on: the market's trade modes are tried in a
// fixed order, each on one server picked at random, until one mode accepts the trader.
// The logged-on trader is stored in the memory data with a server for every mode of the
// platform, and (with refresh) becomes the current trader.
//
// One object serves one call. The call blocks while it talks to the servers, so callers
// run it off the GUI thread and read the outcome afterwards on the GUI thread:
//   islogonSuccess  stored (also when the platform's check string failed afterwards,
//                   which leaves isError set too);
//   isError         a transport failure or a refused logon (the alert, or with
//                   isLogonList the message in gotoLogonVCMessage, says why);
//   needChangePwd   the change-password screen is up; it finishes the logon itself;
//   none            no mode accepted the trader (an alert said so) or there is no mode.
// Alerts and the change-password screen go to the GUI thread.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace qorv {

class TradeManager_CheckTraderLogonTools {
public:
    // Filled by the call (traderID may be replaced by the one the server answers).
    QString marketID, traderID, sessionID;
    // Set by the caller; copied into the stored record.
    QString memberID;
    bool islogonSuccess = false;
    bool isError = false;
    bool needChangePwd = false;
    // The trade server answered the logon with a refusal (a wrong or changed password,
    // a locked account): the password given will not do, the trader must type one.
    bool isRefused = false;
    // Set by the caller: a refused logon keeps the server's message instead of showing it.
    bool isLogonList = false;
    QString gotoLogonVCMessage;
    // Set by a caller that holds a protection password the memory data may not: after a
    // forced password change, a bound trader's stored password is kept under it (under
    // the memory data's when this is empty).
    QString bindingPassword;

    void chectTraderLogonWithMarketID(const QString& marketID, const QString& traderID, const QString& traderPWD,
                                      bool refreshMemoryData);

    // The modes a market's trader tries, in order; the bank-funds mode "6" only on M6
    // markets. Each mode once.
    static QStringList tradeModesToTry(const QStringList& platformModes, bool isM6);
    // Return codes that mean "no right in this mode": the next mode is tried.
    static bool isNoRightCode(qint64 retCode);
    // The platform's check string without its "qorv" wrapping; the text unchanged when it
    // carries none. Null when the wrapped part does not decode.
    static QString getEncryptionStr(const QString& wrapped);
    // "yyyy-MM-dd" of the clock's day in the centre's time zone (GMT+8).
    static QString getDateTime();

    static QString changePasswordIdentifier() { return QString::fromLatin1(TradeManagerScreens::kChangePassword); }

private:
    void queryTradeServerWithTraderPWD(const QString& password);
    void traderLogonWithTraderPWD(const QString& password);
    void logonSuccessSetDataWithPWD(const QString& password, const std::shared_ptr<LogonRepVO>& reply);
    void regetEncryptionWithTraderPWD(const QString& password);
    void saveTheCurrentTrader();
    void matchMeoryData();
    TradeManager_CurrentTraderInfoVO traderRecord(const QMap<QString, QString>& servers) const;
    bool demandsPasswordChange(const LogonResponseResultVO& result) const;

    bool isRefreshMemoryData_ = false;
    bool isM6_ = false;
    QStringList tradeModeArray_;
    QList<std::shared_ptr<ZTradeModel>> allTradeModelArry_;
    QString tradeModelID_, tradeURL_, modelID_, tradeName_, traderPower_, checkoutEncryption_;
    QMap<QString, QString> serverMap_;
};

} // namespace qorv
