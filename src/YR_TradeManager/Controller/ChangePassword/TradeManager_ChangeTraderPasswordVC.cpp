/*
 * A page with three password boxes that changes the current trader's trade password by one request
 * to that trader's own server. A tap on the button runs the local rules, copies what the answer
 * will need, locks the page with changing_ and sends the action. The completion unlocks the page
 * if it still exists, has the answer read as one of four outcomes, and for a changed password
 * updates the stored binding before it tells the trader. It works on captured copies and not on
 * the fields, because the page may have gone or the fields may have been emptied by then.
 */
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_ChangeTraderPasswordVC.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "YR_TradeManager/Controller/ChangePassword/TradeManager_PasswordChangeRules.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_PrepareTradeServerAndSessionIDTools.h"
#include "YR_TradeManager/TradeManager_SystemTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
// The code whose alert ends the application.
constexpr qint64 kExitApplicationCode = -10000;
} // namespace

TradeManager_ChangeTraderPasswordVC::TradeManager_ChangeTraderPasswordVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_ChangeTraderPasswordVC"));
    setBackgroundColor(QColor(240, 240, 240));
    // Pairs of a member's address and its placeholder key: the loop writes each new field back
    // through the address, so all three members are set before resizeEvent or confirmButtonClick
    // reads them.
    const std::pair<TextField**, const char*> fields[] = {{&originalPasswordTextField, "oldTradePasswordPlaceholder"},
                                                          {&setNewPasswordTextField, "newTradePasswordPlaceholder"},
                                                          {&confirmNewPasswordTextField, "repeatTradePasswordPlaceholder"}};
    for (const auto& [field, placeholder] : fields) {
        *field = new TextField(this);
        (*field)->setEchoMode(QLineEdit::Password);
        (*field)->setPlaceholderText(text(placeholder));
    }
    confirmButton = new Button(text("changePasswordButton"), this);
    confirmButton->setTitleColor(Qt::white);
    confirmButton->setBackgroundColor(QColor(209, 65, 57));
    connect(confirmButton, &Button::clicked, this, &TradeManager_ChangeTraderPasswordVC::confirmButtonClick);
}

TradeManager_ChangeTraderPasswordVC::~TradeManager_ChangeTraderPasswordVC() = default;

void TradeManager_ChangeTraderPasswordVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(QStringLiteral("修改交易密码"));
    addToolbarToKeyboard();
}

void TradeManager_ChangeTraderPasswordVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    int y = 20;
    // Each field is 44 high in a step of 54, which leaves gaps of 10: the tops are 20, 74 and 128.
    // The loop ends with y at 182, so the button's top is 198.
    for (TextField* f : {originalPasswordTextField, setNewPasswordTextField, confirmNewPasswordTextField}) {
        f->setGeometry(15, y, width() - 30, 44);
        y += 54;
    }
    confirmButton->setGeometry(15, y + 16, width() - 30, 44);
}

void TradeManager_ChangeTraderPasswordVC::mousePressEvent(QMouseEvent* event)
{
    recoverViewFrame();
    TradeManagerBaseVC::mousePressEvent(event);
}

// Flag, button and indicator change together here. confirmButtonClick calls it with true just
// before sending and the completion with false, so every way out of the completion leaves the page
// usable again.
void TradeManager_ChangeTraderPasswordVC::setChanging(bool out)
{
    // While a change is out the page waits behind its indicator and takes no second tap.
    changing_ = out;
    confirmButton->setEnabled(!out);
    if (out) showActivityIndicatorView();
    else hideActivityIndicatorView();
}

// A null key from the rules means the form passes. A failing form yields one key, whose text is
// shown in an alert, and nothing is sent.
bool TradeManager_ChangeTraderPasswordVC::validateForm()
{
    const QString key = PasswordChangeRules::voluntaryFailure(
        originalPasswordTextField->text(), setNewPasswordTextField->text(), confirmNewPasswordTextField->text());
    if (key.isNull()) return true;
    PasswordChangeRules::showAlert({text(key.toLatin1().constData())});
    return false;
}

void TradeManager_ChangeTraderPasswordVC::confirmButtonClick()
{
    recoverViewFrame();
    // The disabled button stops taps, but this method is public and can be called directly, so the
    // flag is tested as well.
    if (changing_) return;
    if (!validateForm()) return;
    auto store = TradeManager_MemoryData::getInstance();
    const auto current = store->currentTraderInfo();
    // Decided once for the whole change: the old and the new password must travel in the same
    // form, and the choice of entry class below depends on the same answer.
    const bool m6 = store->isM6Market(current->marketID);
    const auto travel = [m6](const QString& password) {
        return m6 ? PasswordChangeRules::encryptUseDES(password) : password;
    };
    auto request = std::make_shared<ChangePwdReqVO>();
    request->userID = current->traderID;
    request->oldPassword = travel(originalPasswordTextField->text());
    request->n_Password = travel(setNewPasswordTextField->text());
    request->sessionID = current->sessionID;
    // The password as typed, not as it travels: on an M6 market the request holds the enciphered
    // text, while the stored binding is given the plain one. The copy also outlives the clearing
    // of the fields.
    const QString newPassword = setNewPasswordTextField->text();
    // The trader's entry class says which refusals mean the session has gone.
    const QString entryClass =
        TradeManager_PrepareTradeServerAndSessionIDTools::logonAgainEntryClass(current->entranceTradeModelID, m6);
    // The change is told also once the trader has left the page: a changed password the
    // client did not keep would refuse the trader's next logon.
    auto trade = std::make_shared<HttpTrade>(current->entranceTradeServerURL);
    // The reference is taken before the pointer is moved into keep. After the move trade is null,
    // so the call has to go through road.
    HttpTrade& road = *trade;
    // Held until the outcome is in, and let go of on the GUI thread with it.
    auto keep = std::make_shared<std::shared_ptr<HttpTrade>>(std::move(trade));
    setChanging(true);
    road.sendAction<ChangePwdRepVO>(
        std::shared_ptr<const ChangePwdReqVO>(request), this,
        std::function<void(TypedReply<ChangePwdRepVO>, TradeManager_ChangeTraderPasswordVC*)>(
            [current, newPassword, entryClass, keep](TypedReply<ChangePwdRepVO> answer,
                                                     TradeManager_ChangeTraderPasswordVC* page) {
                // Taking the pointer out of keep empties the holder that this callback shares, so
                // callback and connection cannot keep each other alive. The connection itself
                // lasts until the callback returns.
                const std::shared_ptr<HttpTrade> held = std::move(*keep);
                // page is null when the screen has gone. The guarded copy is for the success
                // alert, which may be closed long after this callback has ended.
                const QPointer<TradeManager_ChangeTraderPasswordVC> self(page);
                if (page) page->setChanging(false);
                const auto result = answer.ok() ? answer->result : nullptr;
                using Kind = PasswordChangeRules::ChangeOutcome::Kind;
                // Without a result, code 0 and an empty message are passed on. The error goes
                // first, so the reader can tell that case from a 0 the server really answered.
                const auto outcome =
                    PasswordChangeRules::readChange(answer.error, result ? result->retCode() : 0,
                                                    result ? result->retMessage : QString(),
                                                    PasswordChangeRules::tradeChangeUnknownText());
                switch (outcome.kind) {
                case Kind::NotSent:
                    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_ChangeTraderPasswordVC"), outcome.text);
                    // This case relies on an error being present, since it is dereferenced here.
                    TradeManager_SystemTools::processNSError(&*answer.error, outcome.text);
                    return;
                case Kind::Unknown:
                    // The server may have taken it: the trader is told which password may now
                    // be his, never invited to send again (the fields are empty by now).
                    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("TradeManager_ChangeTraderPasswordVC"), outcome.text);
                    PasswordChangeRules::showAlert({outcome.text});
                    return;
                case Kind::Refused: {
                    const auto entry = entryClass.isNull() ? nullptr : ModuleRegistry::entry(entryClass);
                    // The order decides: a code the entry class counts as a lost session leads to
                    // a new logon, then -10000 goes to the general error handling, and any other
                    // code is shown as text. A null entryClass skips the first test, so such a
                    // refusal can end only in the last two.
                    if (entry && entry->isLogonAgainWithRetCode(outcome.code))
                        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(outcome.text, current->traderID);
                    else if (outcome.code == kExitApplicationCode)
                        TradeManager_SystemTools::processErrorResponse(answer.reply.get(), outcome.code, outcome.text);
                    else
                        PasswordChangeRules::showAlert({outcome.text});
                    return;
                }
                // Only this case leaves the switch without returning, so the lines below run for a
                // changed password alone.
                case Kind::Changed:
                    break;
                }
                // A bound trader's stored password follows, or its next logon would be refused.
                TradeManager_BindingModel::keepTradePassword(*current, newPassword,
                                                             TradeManager_MemoryData::getInstance()->bindingPassword());
                // Leaving the page waits until the alert is closed. By then the page may have been
                // destroyed or taken off its navigation, so both are tested.
                PasswordChangeRules::showAlert({QStringLiteral("修改成功")}, [self] {
                    if (self && self->navigationController()) self->navigationController()->popToRootViewController(true);
                });
            }),
        // The passwords typed go: the change may stand, and a second tap would send the old
        // password that no longer holds.
        [this] {
            // Clearing does not disturb the change that is out: the request and newPassword hold
            // their own copies. All three fields go, so a further try has to be typed anew and
            // passes validateForm again.
            originalPasswordTextField->clear();
            setNewPasswordTextField->clear();
            confirmNewPasswordTextField->clear();
        });
}

} // namespace qorv
