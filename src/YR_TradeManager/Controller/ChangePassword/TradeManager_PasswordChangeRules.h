#pragma once
// What the two password-change screens decide without a window: which forms a logon
// demands, the checks of each form in their order, and how passwords travel.
#include "platform/QorvError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qorv {

class LogonResponseResultVO;
class TradeManager_CurrentTraderInfoVO;

namespace PasswordChangeRules {

// 8 to 16 letters and digits, neither all digits nor all letters.
bool isTradePassword(const QString& password);
// Exactly six digits.
bool isFundPassword(const QString& password);

struct Forms {
    bool trade = false;
    bool fund = false;
};
// The forms a logon reply demands of the trader being logged on. The fund form needs a
// trader of type exactly "1" with right "103" in a market that runs bank funds (mode 6).
Forms formsFor(const LogonResponseResultVO& reply, const TradeManager_CurrentTraderInfoVO& trader);
// The alert that opens the forced change; null when no form applies.
QString openingMessage(const Forms& forms);

// The string-table key of the first failing check of a form, or a null text.
// The new trade password may equal neither the old trade password nor the text of the
// old fund password field.
QString tradeFormFailure(const QString& oldPassword, const QString& newPassword, const QString& repeat,
                         const QString& oldFundField);
QString fundFormFailure(const QString& oldPassword, const QString& newPassword, const QString& repeat);
// The voluntary change: presence, confirmation and change only, no pattern.
QString voluntaryFailure(const QString& oldPassword, const QString& newPassword, const QString& confirm);

// A password as it travels to the trade server (null when it cannot be enciphered).
QString encryptUseDES(const QString& text);

// An alert of the application's own string table with one cancel-style button, over
// whatever the window shows: the screen that asked may have gone.
void showAlert(const QStringList& messages, std::function<void()> onButton = {});

// What a password change that was sent came to.
struct ChangeOutcome {
    enum class Kind {
        Changed,
        Refused,   // the server's answer said no: code and its message
        NotSent,   // the request never went out whole: nothing changed, the transport's text
        Unknown,   // sent whole and the answer lost: the new password may hold already
    };
    Kind kind = Kind::NotSent;
    qint64 code = 0;
    QString text;
};
// Reads the failure of the exchange, else the answer's return code and message. An answer
// lost after the request went out says unknownText, never the transport's "try again".
ChangeOutcome readChange(const std::optional<QorvError>& error, qint64 code, const QString& message,
                         const QString& unknownText);
// The main string table's text for a trade password change whose answer was lost.
QString tradeChangeUnknownText();

} // namespace PasswordChangeRules

} // namespace qorv
