#pragma once
// The module's stand-alone logon: for running the module on its own, reached by no menu.
// Three steps, each a request that never blocks the screen:
// 1. the platform user logs on ("logon" on the platform servlet). It succeeds by its
//    return code, the platform session (above 0); a user without a PIN code is logged
//    out again and told so;
// 2. the trader's logon encryption string is asked with the user's PIN code and session;
// 3. the trader logs on to the trade server ("user_login" with that string and the
//    trader's random key, kept in the module's secure store); the module is set up
//    through its entry (off the GUI thread) and the buttons open its frames.
// Addresses, the market, the preset accounts, passwords and trader IDs are settings;
// nothing is built in. The user code (PIN code) and both sessions never reach the log.
#include "DirectSellM3/DirectSellM3_Classes.h"

#include <QPointer>

namespace qorv {

class Button;
class Label;
class TextField;

// The platform user the logon's first step gave.
struct DirectSellM3_UserInfoVO {
    QString userID, name, phone, mail, pinscode, sessionID;
};

class DirectSellM3_LogonVC : public DirectSellM3_BaseVC {
    Q_OBJECT
public:
    // Setting keys.
    static QString platformAddressKey() { return QStringLiteral("DirectSellM3LogonPlatformAddress"); }
    static QString tradeAddressKey() { return QStringLiteral("DirectSellM3LogonTradeAddress"); }
    static QString marketIDKey() { return QStringLiteral("DirectSellM3LogonMarketID"); }
    static QString marketNameKey() { return QStringLiteral("DirectSellM3LogonMarketName"); }
    static QString platformAccountKey() { return QStringLiteral("DirectSellM3LogonPlatformAccount"); }
    static QString platformPasswordKey() { return QStringLiteral("DirectSellM3LogonPlatformPassword"); }
    static QString traderPasswordKey() { return QStringLiteral("DirectSellM3LogonTraderPassword"); }
    // The preset traders of the account buttons (tags 11 and 12).
    static QString traderKey(int tag) { return QStringLiteral("DirectSellM3LogonTrader%1").arg(tag); }

    // What the buttons open: a function key of the entry's frames.
    enum class Frame { Main, Delivery, Board };
    struct Destination {
        const char* titleKey;
        Frame frame;
        quint64 functionKey;
    };
    static const QList<Destination>& destinations();

    explicit DirectSellM3_LogonVC(QWidget* parent = nullptr);

    TextField* accountTF() const { return account_; }
    TextField* passwordTF() const { return password_; }
    Label* loginTitleLabel() const { return title_; }
    QWidget* quilvaranLoginBGView() const { return platformPanel_; }
    QWidget* selectContentBGView() const { return selectPanel_; }
    Button* destinationButton(int index) const { return destinationButtons_.value(index); }
    bool isYRLogin() const { return isYRLogin_; }
    bool isTraderLoggedOn() const { return !traderSessionID_.isEmpty(); }
    const DirectSellM3_UserInfoVO& yrLoginUserInfo() const { return user_; }

    // The logon button: the platform logon, or once that succeeded the trader logon.
    void buttonQuilvaranLoginClicked();
    // A preset trader (tag 11 or 12) logs on.
    void buttonAcocuntClicked(int tag);
    // Opens destinations()[index] for the logged-on trader (nothing before).
    void openDestination(int index);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void yr_queryLogin();
    void queryEncryptCode();
    void queryTradeLogin(const QString& encryption);
    void queryLogoutYR();
    void platformAnswered(qint64 code, const QString& message, const DirectSellM3_UserInfoVO& user);
    void toast(const QString& text);
    void layoutViews();

    std::shared_ptr<HttpTrade> platform_;
    DirectSellM3_UserInfoVO user_;
    bool isYRLogin_ = false;
    QString currentUserID_;
    QString traderSessionID_;
    Label* title_;
    QWidget* platformPanel_;
    QWidget* selectPanel_;
    TextField *account_, *password_;
    Button* logon_;
    QList<Button*> accountButtons_;
    QList<Button*> destinationButtons_;
};

} // namespace qorv
