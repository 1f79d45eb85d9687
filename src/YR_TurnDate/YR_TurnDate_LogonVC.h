#pragma once
// The module's stand-alone logon: for running the module on its own, reached by no menu.
// The trade server's address, the market, the logon's encryption text and the commodity of
// the quick order panel are settings with empty defaults: nothing is built in, and with no
// address set nothing is sent. The trader types user name and password and picks what to
// open: the main trade frame, the delivery-declaration frame or the quick order panel.
//
// The checks come first and are shown together in one alert; then "user_login" goes out on
// a transport of its own. Its return code is the session ID: a code below 1 shows the
// server's message; any other sets the module up through its entry (off the GUI thread)
// and pushes what was asked for. The log says only whether the logon succeeded, never the
// session.
#include "TradeKit/AlertCause.h"
#include "M3TradeTemplate/M3Trade_BaseVC.h"

namespace qorv {

class Button;
class TextField;

class YR_TurnDateLogonVC : public M3Trade_BaseVC {
    Q_OBJECT
public:
    enum class Mode { Trade = 1, Delivery = 2, Quick = 3 };

    explicit YR_TurnDateLogonVC(QWidget* parent = nullptr);

    // Setting keys.
    static QString addressKey() { return QStringLiteral("YR_TurnDateLogonAddress"); }
    static QString marketKey() { return QStringLiteral("YR_TurnDateLogonMarket"); }
    static QString encryptKey() { return QStringLiteral("YR_TurnDateLogonEncrypt"); }
    static QString commodityKey() { return QStringLiteral("YR_TurnDateLogonCommodity"); }

    // The messages of the fields' checks, in order; empty: the fields pass.
    static QStringList fieldFailures(const QString& userName, const QString& password);

    TextField* userNameField() const { return userName_; }
    TextField* passwordField() const { return password_; }
    Button* modeButton(Mode mode) const;

    void logonClicked(Mode mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void opened(Mode mode, const QString& userName, const QString& sessionID);
    // The module's alert: a check or the logon's refusal, in its turn.
    void showMessage(const AlertCause& cause, const QString& message);

    TextField *userName_, *password_;
    QList<Button*> buttons_;
};

} // namespace qorv
