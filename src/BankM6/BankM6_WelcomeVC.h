#pragma once
// The module's stand-alone test logon: it starts a bank session of its own on a server
// address, logs one of two test traders on ("user_login"), loads the bank catalogue and
// then the funds pools into the session, and only then shows the buttons that push the
// module's pages (each from its storyboard). A failure at any step leaves the account
// buttons, so the trader can try again; a failed catalogue leaves the pools as they were.
//
// Its built-in values (server address, market, the two trader IDs with their credential
// strings, the shared test password) are settings with our own demo values as defaults.
// The logon's random key is kept in the secure store under the trader ID and sent back at
// the next logon; password, credentials, key and session never reach the log.
//
// No menu of the client opens this screen; it is a scene of "BankM6_SubPages".
#include "BankM6/BankM6_BaseVC.h"

namespace qorv {

class Button;

class BankM6_WelcomeVC : public BankM6_BaseVC {
    Q_OBJECT
public:
    // Setting keys and their defaults: the demo exchange's bank servlet and its two bank
    // test traders, who share one password.
    static inline const QString kServerUrlKey = QStringLiteral("bankM6Welcome/serverUrl");
    static inline const QString kMarketIDKey = QStringLiteral("bankM6Welcome/marketID");
    static inline const QString kMarketNameKey = QStringLiteral("bankM6Welcome/marketName");
    static inline const QString kFirstTraderKey = QStringLiteral("bankM6Welcome/firstTraderID");
    static inline const QString kSecondTraderKey = QStringLiteral("bankM6Welcome/secondTraderID");
    static inline const QString kPasswordKey = QStringLiteral("bankM6Welcome/password");
    static inline const QString kFirstCredentialKey = QStringLiteral("bankM6Welcome/firstCredential");
    static inline const QString kSecondCredentialKey = QStringLiteral("bankM6Welcome/secondCredential");

    struct TestValues {
        QString serverUrl, marketID, marketName;
        QString firstTraderID, secondTraderID, password, firstCredential, secondCredential;
        // The credential string kept for a trader ID (nil for any other ID).
        QString credentialOf(const QString& traderID) const;
    };
    static TestValues testValues();

    // The pages the function area pushes: storyboard, identifier and the button's text key.
    struct Page {
        const char* storyboard;
        const char* identifier;
        const char* titleKey;
    };
    static const QList<Page>& pages();

    explicit BankM6_WelcomeVC(QWidget* parent = nullptr);

    void buttonFirstAcocuntClicked();
    void buttonSecondAccountClicked();
    // Each returns false when nothing went out.
    bool queryLogin();
    bool queryBankInfo();
    bool queryFundsPool();
    // Pushes the page of pages() at index; false when it is not registered.
    bool openPage(int index);

    QString currentUserID() const { return currentUserID_; }
    bool isReady() const { return selectContentBGView->isVisibleTo(this); }

    QWidget* accountSelectBGView;
    QWidget* selectContentBGView;
    Button* firstAccountButton;
    Button* secondAccountButton;
    QList<Button*> pageButtons;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAccountChoice();
    void relayoutButtons();

    TestValues values_;
    QString currentUserID_;
};

} // namespace qorv
