#pragma once
// What one bank module is called and how it differs from the other: a plain runtime value
// that every BankKit_<Role> takes. Nothing in a role branches on the module; whatever
// differs (names, the entry class and with it the re-logon codes, which reply codes count
// as success, the password cipher, blank elements, how a form check shows its failure,
// the alert keys, how far the edited field stays above the keyboard) is a field here.
#include "TradeKit/ModuleProfile.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

namespace qorv {

struct BankKitProfile {
    ModuleProfile module;
    // The entry class trade management knows the module by; its re-logon codes are the
    // entry class's (entryClassInfo).
    QString entryClassName;
    // Whether a reply's return code is a success for the screens (the session set-up's
    // catalogues take 0 alone, whatever this says).
    std::function<bool(qint64 retCode)> isSuccess;
    // The module's cipher for passwords and particulars, both ways; empty when the module
    // sends them plain.
    std::function<QString(const QString&)> encipher;
    std::function<QString(const QString&)> decipher;
    // Whether the module's transport writes unset request elements as empty elements.
    bool allowBlankLabel = true;
    // The element every request carries the session in (the trader goes in "U").
    QString sessionElement = QStringLiteral("SI");

    // How a screen's form check shows the first failing message.
    enum class FormCheck { InfoFrame, Alert };
    FormCheck formCheck = FormCheck::InfoFrame;
    // Whether a form check shows every failing message, one to a line, rather than the first.
    bool showsEveryFormFailure = false;

    // String keys of the module bundle.
    struct AlertKeys {
        QString title = QStringLiteral("promptInfo");
        QString confirm = QStringLiteral("confirmButtonTitile");
        QString cancel = QStringLiteral("cancelButtonTitile");
        // The set-up refusal's alert.
        QString setUpTitle = QStringLiteral("promptInfo");
        QString setUpConfirm = QStringLiteral("confirmButtonTitile");
        QString setUpCancel = QStringLiteral("cancelButtonTitile");
        // A send without a channel (after logout or a re-logon code).
        QString noChannel = QStringLiteral("bankSessionClosed");
    };
    AlertKeys alertKeys;
    // How far the edited field stays above the keyboard.
    int liftMargin = 60;
    // Whether a typed amount may start with its point (".5", the half a trader reads in it).
    bool amountFromPoint = false;
    // The tab frames' chosen title (and its underline) and the lines between titles.
    QColor tabSelectedColour{233, 50, 51};
    QColor tabSeparatorColour{203, 204, 204};
    // Told the code of every refusal the error presenter shows in an alert (a module that
    // keeps a record of its last error alert).
    std::function<void(qint64 retCode)> errorAlertShown;

    QList<qint64> reLogonCodes() const;
    bool isReLogonCode(qint64 retCode) const { return reLogonCodes().contains(retCode); }
    bool succeeded(qint64 retCode) const { return isSuccess ? isSuccess(retCode) : retCode >= 0; }
    QString encrypt(const QString& plain) const { return encipher ? encipher(plain) : plain; }
    QString decrypt(const QString& cipher) const { return decipher ? decipher(cipher) : cipher; }
    QString text(const QString& key) const;
};

} // namespace qorv
