#pragma once
// The stand-alone logon of the react module: a trader ID, a password and six rows. A row
// logs on to the react trade servlet directly ("user_login") and opens the module through
// its entry as trade management would, with no host: rows 0 to 4 the main trade frame on
// that tab, row 5 the quick order screen. No menu reaches it; the screen gallery draws it.
//
// Its built-in values are settings (Settings), with these defaults: the servlet's address
// (the demo exchange's react servlet), the trader's market "2", and the quick order's
// market "test" and commodity "Ag10". The logon runs without blocking the screen; the
// module's set-up runs off the GUI thread as the entry expects. A positive return code is
// the session: it is never logged, only whether the logon succeeded.
//
// Given a platform transport (setPlatformLogon), each logon first asks the platform for
// the trader's logon encryption string ("encryptstr") and sends it with the logon; a
// refusal or a transport failure there sends the logon without one. Nothing in the module
// gives it a platform transport.
#include "ReactM6/ReactM6_Classes.h"

#include <QPointer>

namespace qorv {

class Button;
class TextField;

class ReactM6_LogoTableViewController : public ReactM6_BaseVC {
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static inline const char* const kURLSetting = "ReactM6.standaloneLogon.url";
    static inline const char* const kMarketSetting = "ReactM6.standaloneLogon.marketID";
    static inline const char* const kQuickMarketSetting = "ReactM6.standaloneLogon.quickMarketID";
    static inline const char* const kQuickCommoditySetting = "ReactM6.standaloneLogon.quickCommodityID";

    explicit ReactM6_LogoTableViewController(QWidget* parent = nullptr);

    TextField* userName() const { return userName_; }
    TextField* password() const { return password_; }
    Button* rowButton(int row) const { return row >= 0 && row < rows_.size() ? rows_.at(row) : nullptr; }
    QString communicateURL() const { return communicateURL_; }
    // The platform transport, pins code and platform session the encryption string is
    // asked with (no transport: none is asked).
    void setPlatformLogon(std::shared_ptr<HttpTrade> platform, const QString& pinscode, const QString& sessionID);

    // A row tap: logs on, then opens what the row stands for.
    void didSelectRow(int row);
    // The logon's outcome (GUI thread).
    void logonAnswered(qint64 retCode, const QString& message);
    void logonFailed(const QString& error);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void open(qint64 session);
    // Asks the platform for the encryption string, then calls next with it (null: none).
    void getEncryptStr(std::function<void(const QString&)> next);
    void sendLogon(const QString& encryptStr);
    void layoutRows();

    TextField* userName_ = nullptr;
    TextField* password_ = nullptr;
    QList<Button*> rows_;
    int selectedRow_ = -1;
    QString communicateURL_;
    std::shared_ptr<HttpTrade> httpTrade_;
    std::shared_ptr<HttpTrade> qlvHttpTrade_;
    QString pinscode_;
    QString sessionID_;
};

} // namespace qorv
