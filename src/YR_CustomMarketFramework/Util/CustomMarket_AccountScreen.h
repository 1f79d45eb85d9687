#pragma once
// The base of the platform account screens: a form laid out top to bottom, and the two
// ways they send to the platform server. A query (a check, a code to a phone) goes out
// from a worker while the screen waits behind its indicator, and its reply is dropped with
// the screen. An account action (a password or question change, an activation, a
// registration, a recovery, a feedback) goes on the outcome road: its answer reaches the
// trader wherever he is when it comes, over whatever the window shows.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/InFlightLock.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/ProgressHUD.h"

#include <QColor>
#include <QPointer>
#include <QVBoxLayout>
#include <functional>
#include <memory>


namespace qorv {

class Button;
class Label;
class TextField;

// The queue the account screens' requests are sent from, one at a time in the order given.
DispatchQueue& platformRequestQueue();

// Sends on the shell's platform dispatcher, from platformRequestQueue: the window stays
// live while the platform answers, and a loading indicator over the screen takes its
// touches meanwhile (the user cannot act twice). onReply gets the reply as Reply; a failed
// exchange goes through reportTransportFailure. Both run on the main queue after this
// returns, and not at all once `screen` is gone. Called on the GUI thread.
template <typename Reply, typename Request>
void sendPlatformRequest(QObject* screen, const Request& request, std::function<void(Reply&)> onReply,
                         std::function<void()> showIndicator, std::function<void()> hideIndicator)
{
    auto dispatcher = CustomMarket_MemoryData::GetInstance()->quilvr_httpTrade;
    auto sent = std::make_shared<Request>(request);
    QPointer<QObject> alive(screen);
    QPointer<ProgressHUD> indicator = ProgressHUD::showLoading(qobject_cast<QWidget*>(screen));
    if (showIndicator) showIndicator();
    platformRequestQueue().async([dispatcher, sent, alive, indicator, onReply = std::move(onReply),
                                  hideIndicator = std::move(hideIndicator)] {
        auto result = std::make_shared<TypedReply<Reply>>(dispatcher->template sendSync<Reply>(sent.get()));
        MainQueue::post([alive, indicator, result, onReply, hideIndicator] {
            if (indicator) indicator->dismiss();
            if (!alive) return;
            if (hideIndicator) hideIndicator();
            if (result->ok()) onReply(*result->reply);
            else reportTransportFailure(alive.data(), *result->error);
        });
    });
}

// The account screens accept only return code 0; any other shows the platform's message
// (and -10000 ends the application). True when the reply was refused.
template <typename Reply>
bool refusedByPlatform(Reply& reply)
{
    const auto& result = *reply.result;
    if (result.retCode() == 0) return false;
    CustomMarket_SystemTools::processErrorResponse(&reply, result.retCode(), result.message());
    return true;
}

// What an account action's success keeps and tells, made from the answer alone.
struct PlatformSuccess {
    // Shown over whatever the window shows then; nothing when empty.
    QString message;
    // The alert button's action (run at once when there is no message); it checks itself
    // that what it touches still lives.
    std::function<void()> closed;
};

// A request that changes the platform account or binds the device. Its outcome is told
// whether or not its screen still shows when the answer comes:
// - success: `succeeded` (which keeps what the answer gives and says what to tell), then,
//   while the screen lives, `shown`;
// - refusal: the platform's message through the shell's error alert (-10000 ends the
//   application);
// - a failure before the request went out whole: the transport's text; the form keeps
//   what was typed for another try;
// - an answer lost after the request went out whole: the platform may have done it, so the
//   trader is told the outcome is unknown (never invited to try again) and, while the screen
//   lives, `clearResend` empties what a second tap would send again.
template <typename Reply>
struct PlatformAction {
    // An action is made with the step that empties what a second tap would send again: one
    // without it does not compile.
    explicit PlatformAction(Resendable clearResend) : clearResend(std::move(clearResend)) {}

    // Empties what a second tap would send again. Runs only while the screen lives.
    Resendable clearResend;
    // The string key of what a lost answer tells (the main bundle); empty for the texts'
    // general "accountOutcomeUnknown". A change that decides what the trader types next
    // (a password) says which may now be his.
    QString unknownKey;
    // Runs on every success, the screen gone or not: captures nothing of the screen but
    // guarded pointers.
    std::function<PlatformSuccess(Reply& reply)> succeeded;
    // The screen's own part of a success (fields emptied); runs only while it lives.
    std::function<void(Reply& reply)> shown;
};

// The parts of the action road that know nothing of the reply's class.
namespace PlatformActionRoad {
// A failed exchange of sender (a class name, for the log): the transport's text, or the
// unknown outcome once the request had gone out whole (the transport has emptied the form
// by then).
void failed(const QString& sender, const QorvError& error, const QString& unknownKey);
void tell(const PlatformSuccess& success);
} // namespace PlatformActionRoad

// Sends an account action on the shell's platform dispatcher under lock, held by screen:
// false (nothing sent) while one of its actions is still out. The dispatcher is held until
// the answer is delivered. Called on the GUI thread.
template <typename Reply, typename Request, typename Screen>
bool sendPlatformAction(Screen* screen, InFlightLock& lock, const Request& request, PlatformAction<Reply> action)
{
    std::shared_ptr<HttpTrade> dispatcher = CustomMarket_MemoryData::GetInstance()->quilvr_httpTrade;
    const QString sender = QString::fromLatin1(screen->metaObject()->className());
    // The transport empties the form itself when the answer is lost and the screen lives.
    Resendable clearResend = action.clearResend;
    return lock.template sendOutliving<Reply>(
        std::move(dispatcher), std::shared_ptr<const Request>(std::make_shared<Request>(request)), screen,
        std::function<void(TypedReply<Reply>, Screen*)>(
            [sender, action = std::move(action)](TypedReply<Reply> reply, Screen* alive) {
                if (!reply.ok()) {
                    PlatformActionRoad::failed(sender, *reply.error, action.unknownKey);
                    return;
                }
                if (refusedByPlatform(*reply.reply)) return;
                const PlatformSuccess told = action.succeeded ? action.succeeded(*reply.reply) : PlatformSuccess{};
                if (alive && action.shown) action.shown(*reply.reply);
                PlatformActionRoad::tell(told);
            }),
        std::move(clearResend));
}

// The logged-on platform user, or an empty record when nobody is logged on.
CustomMarket_LogonUserInfoVO loggedOnUser();
// The logged-on user's code and session ID, into a request's elements for them.
void fillSession(QString& userCode, QString& sessionID);

// A code field with the button that asks for the code; the button's label shows the
// count-down.
struct CodeRow {
    TextField* field;
    Button* button;
    Label* label;
};

class CustomMarket_AccountScreen : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_AccountScreen(QWidget* parent = nullptr);

    // Indicator calls so far (shown minus hidden): 1 while a request is in flight.
    int indicatorDepth() const { return indicatorDepth_; }
    void showActivityIndicatorView() override { ++indicatorDepth_; }
    void hideActivityIndicatorView() override { --indicatorDepth_; }

    // Colours of the account screens' buttons.
    static QColor blue() { return QColor(70, 145, 238); }
    static QColor grey() { return QColor(225, 223, 224); }
    // A locked field is grey and takes no input; an unlocked one white and editable.
    static void setLocked(QWidget* field, bool locked);
    static bool isLocked(const QWidget* field);
    static void styleButton(Button* button, const QColor& colour, qreal radius);
    CodeRow addCodeRow(QBoxLayout* into, const QString& placeholderKey, const QString& idleKey, const QColor& colour);

    // Whether one of the screen's account actions is still out.
    bool isActing() const { return actionLock_.isLocked(); }

protected:
    template <typename Reply, typename Request>
    void send(const Request& request, std::function<void(Reply&)> onReply)
    {
        sendPlatform<Reply>(this, request, std::move(onReply));
    }
    // An account action: its outcome is told wherever the trader is (see PlatformAction).
    // False when nothing went out (one is still out).
    template <typename Reply, typename Request>
    bool sendAction(const Request& request, PlatformAction<Reply> action)
    {
        return sendPlatformAction<Reply>(this, actionLock_, request, std::move(action));
    }
    template <typename Reply, typename Request>
    static void sendPlatform(CustomMarket_AccountScreen* self, const Request& request, std::function<void(Reply&)> onReply)
    {
        sendPlatformRequest<Reply>(self, request, std::move(onReply), [self] { self->showActivityIndicatorView(); },
                                   [self] { self->hideActivityIndicatorView(); });
    }

    // The screen's form, top to bottom; helpers add to `into` (the form when null).
    QVBoxLayout* form() const { return form_; }
    TextField* addField(const QString& placeholderKey, bool secret = false, QBoxLayout* into = nullptr);
    Button* addButton(const QString& titleKey, const QColor& colour, QBoxLayout* into = nullptr);
    Label* addLabel(const QString& text, QBoxLayout* into = nullptr);
    // A panel with a form of its own (a part of the screen shown or hidden as a whole).
    QWidget* addPanel(QVBoxLayout** layout, QBoxLayout* into = nullptr);

    // Asks for an SMS code of the given purpose for the number in `phone`: an invalid
    // number is refused with "txPhoneNumError"; a sent code starts the count-down and
    // says "send_success"; a refusal shows the platform's message.
    void requestSmsCode(TextField* phone, const QString& type, Button* button, Label* countDownLabel,
                        std::function<void()> afterSend = {});
    void popToRoot();
    // The prompt whose button leads back to the root of the navigation stack.
    void promptThenPopToRoot(const QString& message);
    // "backpwd" with the phone panel's texts, an account action: a success runs `empty`
    // (the panel's fields) and says successKey's text before leading back; a lost answer
    // runs `empty` too, so a second tap sends nothing.
    void sendBackPassword(TextField* phone, TextField* password, TextField* code, Resendable empty,
                          const QString& successKey);
    // The prompt's button action that leads back to the root, while the screen lives.
    std::function<void()> popToRootLater();

    void mousePressEvent(QMouseEvent* event) override;

private:
    // The indicator over the screen while an action is out.
    void showActing(bool acting);

    QVBoxLayout* form_;
    int indicatorDepth_ = 0;
    InFlightLock actionLock_;
    QPointer<ProgressHUD> actingIndicator_;
};

// The screens built around a code sent to a phone (activation, phone recovery, user-ID
// recovery): a phone field, the code row and a submit button, with room for more fields
// between the phone and the code.
class CustomMarket_CodeFormScreen : public CustomMarket_AccountScreen {
    Q_OBJECT
public:
    struct Texts {
        const char* title;
        const char* phonePlaceholder;
        const char* codePlaceholder;
        const char* idle;     // the code button's label while no count-down runs
        const char* submit;
        QColor codeButton;
    };
    CustomMarket_CodeFormScreen(const Texts& texts, QWidget* parent = nullptr);

    Label* countDownLabel() const { return code_.label; }
    Button* getVerifyBtn() const { return code_.button; }
    TextField* verifyCodeTF() const { return code_.field; }
    Button* submitBtn() const { return submit_; }

    virtual void getVerifyCodeClick() = 0;
    // Submits the form as an account action.
    virtual void submitClick() = 0;
    // Empties what a second tap of submit would send again, once the answer was lost after
    // the request went out whole.
    virtual void clearResend() = 0;

protected:
    void viewDidLoad() override;
    // A field added between the phone and the code rows.
    TextField* insertField(const QString& placeholderKey, bool secret);

    TextField* phone_;
    CodeRow code_;
    Button* submit_;

private:
    Texts texts_;
    int inserted_ = 0;
};

} // namespace qorv

