/*
 * Decides which password forms a logon demands, checks what was typed, enciphers passwords and
 * sorts the result of a change. A form's typed texts go through its failure function, which
 * returns the string-table key of the first check that fails or a null text when the form may be
 * sent. After the exchange, readChange turns the transport error or the return code into one
 * outcome with the text to show. The functions keep no state between calls, so those that check
 * forms can be called in any order and repeatedly.
 */
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"

#include <QRegularExpression>
#include <algorithm>

namespace qorv::PasswordChangeRules {

bool isTradePassword(const QString& password)
{
    // The two lookaheads refuse a text made of one kind only before the length is tested:
    // "12345678" fails the first, "abcdefgh" the second, and "abcd1234" passes both and then the 8
    // to 16 count. "abc1234" is one character short.
    static const QRegularExpression rule(QStringLiteral("^(?![0-9]+$)(?![a-zA-Z]+$)[a-zA-Z0-9]{8,16}+$"));
    return rule.match(password).hasMatch();
}

bool isFundPassword(const QString& password)
{
    static const QRegularExpression rule(QStringLiteral("^[0-9]{6}$"));
    return rule.match(password).hasMatch();
}

Forms formsFor(const LogonResponseResultVO& reply, const TradeManager_CurrentTraderInfoVO& trader)
{
    // Null entries are skipped, and a trader with no trade modes gives false, which rules out the
    // fund form whatever the reply asks for. The trade form depends on the reply's flag alone.
    const bool bankMode = std::any_of(trader.tradeModelsArray.begin(), trader.tradeModelsArray.end(),
                                      [](const auto& m) { return m && m->trademodeID == QLatin1String("6"); });
    Forms forms;
    forms.trade = reply.needChangeTradePwd == QLatin1String("1");
    forms.fund = reply.needChangeFundPwd == QLatin1String("1") && reply.traderType == QLatin1String("1") &&
                 reply.systemRight.contains(QLatin1String("103")) && bankMode;
    return forms;
}

QString openingMessage(const Forms& forms)
{
    if (forms.trade && forms.fund) return QStringLiteral("为了保证您的交易安全，请修改您的初始资金密码和交易密码");
    if (forms.fund) return QStringLiteral("为保证您的交易安全，请修改您的初始资金密码");
    if (forms.trade) return QStringLiteral("为保证您的交易安全，请修改您的初始交易密码");
    return QString();
}

QString tradeFormFailure(const QString& oldPassword, const QString& newPassword, const QString& repeat,
                         const QString& oldFundField)
{
    if (oldPassword.isEmpty()) return QStringLiteral("tradetxPasswordIsNil");
    if (newPassword.isEmpty()) return QStringLiteral("tradeNewPasswordIsNil");
    if (repeat.isEmpty()) return QStringLiteral("tradeConfirmPasswordIsNil");
    if (!isTradePassword(oldPassword)) return QStringLiteral("oldTradePwdlength");
    if (!isTradePassword(newPassword)) return QStringLiteral("newTradePwdlength");
    // The new password is known to be non-empty here, so an empty old fund field can never equal
    // it. The caller may therefore pass that field's text even when no fund form is in use.
    if (newPassword == oldFundField || newPassword == oldPassword) return QStringLiteral("tradeSamePasswordError");
    if (newPassword != repeat) return QStringLiteral("tradeConfirmPasswordError");
    return QString();
}

QString fundFormFailure(const QString& oldPassword, const QString& newPassword, const QString& repeat)
{
    // The old fund password is checked for presence only, so one of another shape can still be
    // replaced. The format of the new one is tested before the repeat: "12345" with an empty
    // repeat reports the wrong format, not the missing repeat.
    if (oldPassword.isEmpty()) return QStringLiteral("fundtxOldPasswordIsNil");
    if (newPassword.isEmpty()) return QStringLiteral("fundtxNewPasswordIsNil");
    if (!isFundPassword(newPassword)) return QStringLiteral("fundtxNewPasswordWrongFormat");
    if (repeat.isEmpty()) return QStringLiteral("fundtxRepeatPasswordIsNil");
    if (newPassword != repeat) return QStringLiteral("fundtxPasswordNotEqual");
    if (newPassword == oldPassword) return QStringLiteral("fundtxOldNewPasswordEqual");
    return QString();
}

QString voluntaryFailure(const QString& oldPassword, const QString& newPassword, const QString& confirm)
{
    if (oldPassword.isEmpty()) return QStringLiteral("txPasswordIsNil");
    if (newPassword.isEmpty()) return QStringLiteral("txNewPasswordIsNil");
    if (confirm.isEmpty()) return QStringLiteral("txConfirmPasswordIsNil");
    if (newPassword != confirm) return QStringLiteral("txConfirmPasswordError");
    if (newPassword == oldPassword) return QStringLiteral("txOldToNewPasswordError");
    return QString();
}

QString encryptUseDES(const QString& text)
{
    return DES::encryptUseDESCbc(text, crypto::passwordChangeKey());
}

void showAlert(const QStringList& messages, std::function<void()> onButton)
{
    const Bundle main = Bundle::main();
    auto* alert = new AlertController(main.localizedString(QStringLiteral("promptInfo")), messages.join(QStringLiteral("\n")));
    // The action keeps its own copy of onButton, so the callback outlives the caller's. An empty
    // function just closes the alert.
    alert->addAction(main.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel,
                     [onButton](AlertAction*) {
                         if (onButton) onButton();
                     });
    AlertController::presentOnKeyWindow(alert);
}

ChangeOutcome readChange(const std::optional<QorvError>& error, qint64 code, const QString& message,
                         const QString& unknownText)
{
    ChangeOutcome out;
    // An error is read first, and code and message are then ignored, since no answer came to fill
    // them. Whether the request had gone out decides between an unknown result and one where
    // nothing changed.
    if (error) {
        const bool sent = HttpTrade::requestWasSent(*error);
        out.kind = sent ? ChangeOutcome::Kind::Unknown : ChangeOutcome::Kind::NotSent;
        out.text = sent ? unknownText : HttpTrade::errorTextForCode(error->code);
        return out;
    }
    // Only negative codes are refusals; zero and positive ones count as changed. Code -5 with an
    // empty message gives the text "-5".
    if (code < 0) {
        out.kind = ChangeOutcome::Kind::Refused;
        out.code = code;
        // A refusal is never a success, even when the server gave no text.
        out.text = message.isEmpty() ? QString::number(code) : message;
        return out;
    }
    out.kind = ChangeOutcome::Kind::Changed;
    return out;
}

QString tradeChangeUnknownText()
{
    return Bundle::main().localizedString(QStringLiteral("changePasswordOutcomeUnknown"));
}

} // namespace qorv::PasswordChangeRules
