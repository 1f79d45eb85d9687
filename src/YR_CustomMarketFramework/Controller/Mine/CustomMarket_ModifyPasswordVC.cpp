/*
 * Changes the password of the logged-on user, or leads on to the recovery screen when it has been
 * forgotten. confirmButtonClick lets validateForm check the fields, then sends the old and the new
 * password as a platform action. Success ends in restartFromWelcome, which tears down the session
 * state and replaces the window's root screen; clearResend is handed to the action to empty the
 * fields. findPasswordButton is a separate path: it asks which kind of recovery applies to the
 * user and pushes the screen set up for it.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_DestoryManager.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"

namespace qorv {

CustomMarket_ModifyPasswordVC::CustomMarket_ModifyPasswordVC(QWidget* parent) : CustomMarket_AccountScreen(parent)
{
    original_ = addField(QStringLiteral("originalPasswordPlaceholder"), true);
    newPassword_ = addField(QStringLiteral("newPasswordPlaceholder"), true);
    confirm_ = addField(QStringLiteral("affirmPasswordPlaceholder"), true);
    confirmButton_ = addButton(QStringLiteral("confirmButtonTitile"), blue());
    findPasswordBtn_ = new Button(accountText(QStringLiteral("forgetPassword")), this);
    findPasswordBtn_->setTitleColor(blue());
    form()->addWidget(findPasswordBtn_);
    connect(confirmButton_, &Button::clicked, this, &CustomMarket_ModifyPasswordVC::confirmButtonClick);
    FormKeys::setSubmit(this, confirmButton_);
    connect(findPasswordBtn_, &Button::clicked, this, &CustomMarket_ModifyPasswordVC::findPasswordButton);
}

void CustomMarket_ModifyPasswordVC::viewDidLoad()
{
    CustomMarket_AccountScreen::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("ChangeQuilvaranPassword")));
    styleButton(confirmButton_, blue(), 4);
    addToolbarToKeyboard();
}

// Returns the text key of the first failure, or an empty string when the form may be sent. Missing
// fields are reported first, from top to bottom: with the old password alone filled in, the result
// is txNewPasswordIsNil. The format rule applies to the new password only; the old one just has to
// be present.
QString CustomMarket_ModifyPasswordVC::validateForm() const
{
    if (original_->text().isEmpty()) return QStringLiteral("txOrdPasswordIsNil");
    if (newPassword_->text().isEmpty()) return QStringLiteral("txNewPasswordIsNil");
    if (confirm_->text().isEmpty()) return QStringLiteral("txConfirmPasswordIsNil");
    if (!AccountRules::isPassword(newPassword_->text())) return QStringLiteral("txPasswordError");
    if (confirm_->text() != newPassword_->text()) return QStringLiteral("txConfirmPasswordError");
    return QString();
}

void CustomMarket_ModifyPasswordVC::confirmButtonClick()
{
    const QString failure = validateForm();
    if (!failure.isEmpty()) {
        presentPrompt(this, accountText(failure));
        return;
    }
    Rurariv_ChangeQuilVaRanPasswordRequestVO request;
    // Fills both session fields of the request through references.
    fillSession(request.pindCode, request.sessionID);
    request.oldPassword = original_->text();
    request.userNewPassword = newPassword_->text();
    PlatformAction<Rurariv_ChangeQuilVaRanPasswordResponseVO> action([this] { clearResend(); });
    // Text key for the case in which it is not known whether the change took effect.
    action.unknownKey = QStringLiteral("changePasswordOutcomeUnknown");
    // Told wherever the trader is: the changed password ends the platform session, and the
    // next logon is made with the new one.
    action.succeeded = [](Rurariv_ChangeQuilVaRanPasswordResponseVO&) {
        // Neither lambda captures the screen, and restartFromWelcome needs no object, so both can
        // run after this screen has gone.
        return PlatformSuccess{accountText(QStringLiteral("changePasswordSuccess")), [] { restartFromWelcome(); }};
    };
    sendAction(request, std::move(action));
}

void CustomMarket_ModifyPasswordVC::clearResend()
{
    // The new password may stand: the old one may be refused, and the same three fields
    // would send the change again.
    for (TextField* f : {original_, newPassword_, confirm_}) f->setText(QStringLiteral(""));
}

// Runs in two stages: Destory calls back first, then the root is exchanged from the main queue.
// Deleting the old root also destroys its child widgets, possibly this screen among them, so
// nothing in here may use a member.
void CustomMarket_ModifyPasswordVC::restartFromWelcome()
{
    CustomMarket_DestoryManager::Destory([] {
        CustomMarket_NSUserDefaultsTools::setActiveCode(QString());
        // The alert that called here may still run; the old root goes once it has returned.
        MainQueue::post([] {
            // Looked up when the posted call runs, not when it is queued, since the window may
            // have closed in between.
            MainWindow* window = MainWindow::keyWindow();
            if (!window) return;
            // The old tree is destroyed before the welcome screen is created, so the two never
            // exist side by side.
            delete window->rootViewController();
            window->setRootViewController(Storyboard::instantiateInitial(QStringLiteral("CustomMarket_WelcomeStoryboard")));
        });
    });
}

void CustomMarket_ModifyPasswordVC::findPasswordButton()
{
    Framework_FindPasswordTypeRequestVO request;
    request.userID = loggedOnUser().userID;
    send<Framework_FindPasswordTypeResponseVO>(request, [this](Framework_FindPasswordTypeResponseVO& reply) {
        if (refusedByPlatform(reply)) return;
        const auto& result = *reply.result;
        // Types other than "1" and "2" have no recovery screen here, and the tap then opens
        // nothing.
        if (result.type != QLatin1String("1") && result.type != QLatin1String("2")) return;
        auto* screen = qobject_cast<CustomMarket_BackPwdWithPhoneOrQuestionVC*>(
            Storyboard(QStringLiteral("CustomMarket_LogonStoryboard")).instantiate(QStringLiteral("CustomMarket_BackPwdWithPhoneOrQuestionVC")));
        if (!screen) return;
        // Type "2" passes the two questions on, while type "1" opens the same screen without them.
        // The screen is set up before the push, so it is complete when it appears.
        const bool questions = result.type == QLatin1String("2");
        screen->setIsNewUser(questions);
        if (questions) screen->setQuestions(result.q1, result.q2);
        // The new screen has no owner until it is pushed; without a navigation controller it has
        // to be deleted here or it would leak.
        if (navigationController()) navigationController()->pushViewController(screen, true);
        else delete screen;
    });
}

} // namespace qorv
