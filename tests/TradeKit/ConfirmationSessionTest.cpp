// A confirmation goes with the session it was opened in: the order card and the alert
// sheet close by themselves when their module's session ends (re-logon, log-out, a new
// logon) or trade management raises its logon-again alert, and a tap that races the close
// sends nothing and tells the trader once.
#include "FrameworkInterface/SessionNotifications.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/BottomWindowVC.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleBaseVC.h"
#include "TradeKit/SessionStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <QWidget>
#include <memory>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kConfirmModule{QStringLiteral("ConfirmM6_"), QStringLiteral("4"), QStringLiteral("Confirm_"),
                            QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("ConfirmM6"),
                            QStringLiteral("ConfirmM6"), {}};
const ModuleProfile kConfirmOther{QStringLiteral("OtherM6_"), QStringLiteral("4"), QStringLiteral("Confirm_"),
                           QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("OtherM6"), QStringLiteral("OtherM6"), {}};

// The kinds a trader confirms or sends from over the window: the order card, the alert
// sheet a screen puts its content into, a module screen presented as a sheet (the react
// delisting forms, applications), the bottom sheet of delivery and listing picks, and the
// confirmation alert of a transfer or a subscription.
enum class ConfirmKind { OrderCard, AlertSheet, ModuleSheet, BottomSheet, ConfirmationAlert };

const char* nameOf(ConfirmKind kind)
{
    switch (kind) {
    case ConfirmKind::OrderCard: return "order card";
    case ConfirmKind::AlertSheet: return "alert sheet";
    case ConfirmKind::ModuleSheet: return "module sheet";
    case ConfirmKind::BottomSheet: return "bottom sheet";
    case ConfirmKind::ConfirmationAlert: return "confirmation alert";
    }
    return "";
}
constexpr ConfirmKind kAllKinds[] = {ConfirmKind::OrderCard, ConfirmKind::AlertSheet, ConfirmKind::ModuleSheet,
                                     ConfirmKind::BottomSheet, ConfirmKind::ConfirmationAlert};

// One open confirmation of any kind, counting its confirms and closes.
struct OpenConfirmation {
    QPointer<ViewController> screen;
    // The button a trader taps to send, on the sheets that send from their own form.
    QPointer<QAbstractButton> send;
    int confirmed = 0;
    int closed = 0;
    // What counts for it goes with it: a screen may outlive the row that opened it.
    QObject context;

    void tapConfirm()
    {
        if (auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(screen.data())) card->okbuttonCilck();
        else if (auto* sheet = qobject_cast<CustomAlertVC*>(screen.data())) sheet->buttonConfirmClick();
        else if (auto* alert = qobject_cast<SessionConfirmation*>(screen.data())) alert->pressAction(QStringLiteral("确定"));
        else if (send) tap(send, send->rect().center());
    }
};

// A module's form presented as a sheet: it sends on its button.
class FormSheet : public ModuleBaseVC {
public:
    FormSheet(const ModuleProfile& module, OpenConfirmation* out)
        : ModuleBaseVC(module, {}), out_(out), counting_(&out->context)
    {
        setModalPresentationStyle(PresentationStyle::Custom);
        auto* send = new Button(QStringLiteral("买入摘牌"), this);
        send->setGeometry(20, 200, 200, 44);
        connect(send, &QAbstractButton::clicked, &out->context, [out] { ++out->confirmed; });
        out->send = send;
    }

protected:
    void closeForEndedSession() override
    {
        if (counting_) ++out_->closed;
        ModuleBaseVC::closeForEndedSession();
    }

private:
    OpenConfirmation* out_;
    QPointer<QObject> counting_;
};

class ConfirmationSessionTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        root = new ViewController;
        window->setRootViewController(root);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        SessionStore::disposeProfile(kConfirmModule);
        SessionStore::disposeProfile(kConfirmOther);
        QorvTest::TearDown();
    }

    std::unique_ptr<OpenConfirmation> open(ConfirmKind kind, const ModuleProfile& module = kConfirmModule)
    {
        auto c = std::make_unique<OpenConfirmation>();
        OpenConfirmation* out = c.get();
        if (kind == ConfirmKind::OrderCard) {
            auto* card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
                QStringLiteral("买入确认"), {{QStringLiteral("数量"), QStringLiteral("1")}}, QStringLiteral("取消"),
                [out] { ++out->closed; }, QStringLiteral("确认买入"), Qt::red, [out] { ++out->confirmed; });
            ConfirmationSession::bind(card, module);
            root->presentViewController(card, false);
            c->screen = card;
        } else if (kind == ConfirmKind::ModuleSheet) {
            auto* sheet = new FormSheet(module, out);
            root->presentViewController(sheet, false);
            c->screen = sheet;
        } else if (kind == ConfirmKind::BottomSheet) {
            auto* window = new BottomWindowVC;
            window->followSessionOf(module);
            root->presentViewController(window, false);
            auto* content = new QWidget;
            auto* send = new Button(QStringLiteral("确定"), content);
            send->setGeometry(20, 20, 200, 44);
            QObject::connect(send, &QAbstractButton::clicked, &out->context, [out] { ++out->confirmed; });
            window->initBottomWindowWith(content, 120);
            QObject::connect(window, &QObject::destroyed, &out->context, [out] { ++out->closed; });
            c->send = send;
            c->screen = window;
        } else if (kind == ConfirmKind::ConfirmationAlert) {
            auto* alert = new SessionConfirmation(ConfirmationSession(module), QStringLiteral("资金划转确认"),
                                                  QStringLiteral("转出金额：100"));
            alert->addConfirm(QStringLiteral("确定"), [out] { ++out->confirmed; });
            alert->addCancel(QStringLiteral("取消"));
            // Gone without sending: closed as the others close on a cancel.
            QObject::connect(alert, &QObject::destroyed, &out->context, [out] {
                if (out->confirmed == 0) ++out->closed;
            });
            root->presentViewController(alert, false);
            c->screen = alert;
        } else {
            auto* sheet = new CustomAlertVC(module, {});
            root->presentViewController(sheet, false);
            sheet->loadViewIfNeeded();
            auto* content = new QWidget;
            sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), Qt::red,
                                         QStringLiteral("取消"), content, 60);
            QPointer<CustomAlertVC> weak(sheet);
            sheet->confirmBlock = [out, weak] {
                ++out->confirmed;
                if (weak) weak->dismissViewController(false);
            };
            sheet->cancelBlock = [out] { ++out->closed; };
            c->screen = sheet;
        }
        settle();
        return c;
    }

    QStringList alertMessages() const
    {
        QStringList out;
        // What the trader is told, not the confirmation alert under test itself.
        for (AlertController* a : AlertController::presentedAlerts())
            if (!qobject_cast<SessionConfirmation*>(a)) out << a->message();
        return out;
    }

    std::unique_ptr<MainWindow> window;
    QPointer<ViewController> root;
};

enum class SessionEnd { Disposed, NewLogon, LogonAgainAlert };

void endConfirmSession(SessionEnd end)
{
    switch (end) {
    case SessionEnd::Disposed:
        SessionStore::disposeProfile(kConfirmModule);
        break;
    case SessionEnd::NewLogon:
        SessionStore::disposeProfile(kConfirmModule);
        SessionStore::forProfile(kConfirmModule);
        break;
    case SessionEnd::LogonAgainAlert:
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        break;
    }
}

TEST_F(ConfirmationSessionTest, AnEndedSessionClosesItsConfirmationsAndTheyNeverSend)
{
    const struct {
        const char* name;
        SessionEnd end;
    } ends[] = {
        {"re-logon or log-out disposes the module's memory", SessionEnd::Disposed},
        {"a new logon made the module's memory again", SessionEnd::NewLogon},
        {"trade management raised its logon-again alert", SessionEnd::LogonAgainAlert},
    };
    for (const ConfirmKind kind : kAllKinds) {
        for (const auto& e : ends) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << ", " << e.name);
            SessionStore::forProfile(kConfirmModule);
            auto c = open(kind);
            ASSERT_EQ(root->presentedViewController(), c->screen.data());
            endConfirmSession(e.end);
            ASSERT_TRUE(pumpUntil([&] { return root->presentedViewController() == nullptr; }))
                << "the confirmation closed by itself";
            settle();
            EXPECT_EQ(c->closed, 1) << "closed as a cancel";
            EXPECT_EQ(c->confirmed, 0);
            EXPECT_TRUE(alertMessages().isEmpty()) << "a close says nothing: the logon-again alert speaks";
            settle();
            SessionStore::disposeProfile(kConfirmModule);
        }
    }
}

TEST_F(ConfirmationSessionTest, ATapRacingTheEndSendsNothingAndSaysSo)
{
    const QString text = Bundle(QStringLiteral("TradeKitBundle")).localizedString(ConfirmationSession::kEndedKey);
    ASSERT_NE(text, ConfirmationSession::kEndedKey) << "the kit has the text";
    for (const ConfirmKind kind : kAllKinds) {
        SCOPED_TRACE(nameOf(kind));
        SessionStore::forProfile(kConfirmModule);
        auto c = open(kind);
        // The memory is disposed on a poller's thread and the close is still queued for the
        // GUI thread when the trader's tap lands.
        SessionStore::disposeProfile(kConfirmModule);
        c->tapConfirm();
        EXPECT_EQ(c->confirmed, 0) << "nothing is sent on a session that is gone";
        ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{text});
        settle();
        EXPECT_NE(root->presentedViewController(), c->screen.data()) << "the message stands where the card was";
        EXPECT_EQ(c->confirmed, 0);
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(ConfirmationSessionTest, ALiveSessionKeepsItsConfirmation)
{
    const StoreKey<QStringList> kTable("rows");
    const struct {
        const char* name;
        bool storeAtOpen;
        std::function<void()> meanwhile;
    } cases[] = {
        // Pollers publish tables all the time; none of that ends the session.
        {"a poller publishes", true, [&] { SessionStore::forProfile(kConfirmModule)->publish(kTable, {QStringLiteral("x")}); }},
        // Another module's memory goes (its own re-logon).
        {"another module ends", true, [] {
             SessionStore::forProfile(kConfirmOther);
             SessionStore::disposeProfile(kConfirmOther);
         }},
        // A module that keeps no memory has no session to follow.
        {"a module without memory", false, [] {}},
    };
    for (const ConfirmKind kind : kAllKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << nameOf(kind) << ", " << c.name);
            if (c.storeAtOpen) SessionStore::forProfile(kConfirmModule);
            auto open_ = open(kind);
            c.meanwhile();
            settle();
            pumpFor(30);
            ASSERT_EQ(root->presentedViewController(), open_->screen.data()) << "still up";
            open_->tapConfirm();
            settle();
            EXPECT_EQ(open_->confirmed, 1);
            EXPECT_EQ(open_->closed, 0);
            EXPECT_TRUE(alertMessages().isEmpty());
            SessionStore::disposeProfile(kConfirmModule);
            settle();
            // A form that sent stays up for its answer; the trader closes it.
            if (open_->screen && open_->screen->presentingViewController()) open_->screen->dismissViewController(false);
            settle();
        }
    }
}

// The trader opened a delisting form and its confirmation card over it when the centre
// restarted: trade management's logon-again alert must rise over the screen beneath both,
// so that its answer (the password screen) is not left under a form of the lost session.
TEST_F(ConfirmationSessionTest, ACardOverASheetGoesWithItBeforeTheLogonAgainAlertRises)
{
    for (const ConfirmKind sheetKind : {ConfirmKind::ModuleSheet, ConfirmKind::AlertSheet, ConfirmKind::BottomSheet}) {
        SCOPED_TRACE(nameOf(sheetKind));
        SessionStore::forProfile(kConfirmModule);
        auto sheet = open(sheetKind);
        auto card = open(ConfirmKind::OrderCard);
        ASSERT_EQ(sheet->screen->presentedViewController(), card->screen.data()) << "the card stands over the sheet";

        // What trade management does: the notification, then at once its alert.
        NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
        auto* logonAgain = new AlertController(QStringLiteral("信息提示"), QStringLiteral("会话已失效，请重新登录"));
        logonAgain->addAction(QStringLiteral("重新登录"), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(logonAgain, false);
        settle();
        EXPECT_EQ(logonAgain->presentingViewController(), root.data());
        EXPECT_TRUE(sheet->screen.isNull() || !sheet->screen->presentingViewController());
        EXPECT_TRUE(card->screen.isNull() || !card->screen->presentingViewController());
        EXPECT_EQ(sheet->confirmed + card->confirmed, 0);
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("会话已失效，请重新登录")}) << "one alert, nothing else";
        AlertController::dismissPresentedAlerts();
        settle();
        SessionStore::disposeProfile(kConfirmModule);
        settle();
    }
}

} // namespace

// A question asked before an action takes its turn among the module's alerts and is made
// with the session it is asked in: it shows once the refusal on screen has closed; once that
// session ends it goes (shown or waiting) and its confirm never runs; while the session
// lives its confirm runs after it closed, and its cancel runs nothing.
TEST_F(ConfirmationSessionTest, AQuestionAskedThroughTheQueueGoesWithItsSession)
{
    const QString module = kConfirmModule.moduleKey();
    const struct {
        const char* name;
        bool behindRefusal;   // a refusal of the module stands when it is asked
        bool endSession;      // the session ends before the trader answers
        const char* pressed;  // what the trader taps, once it shows
        int confirmed;
    } cases[] = {
        {"confirmed while its session lives", false, false, "确定", 1},
        {"cancelled", false, false, "取消", 0},
        {"waits behind a refusal, then confirmed", true, false, "确定", 1},
        {"shown, its session ends", false, true, nullptr, 0},
        {"waiting behind a refusal, its session ends", true, true, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionStore::forProfile(kConfirmModule);
        if (c.behindRefusal)
            ModuleAlerts::showMessage(module, AlertCause::outcome(), QStringLiteral("提示"), QStringLiteral("已成交"),
                                      QStringLiteral("确定"));
        int confirmed = 0;
        SessionConfirmation::ask(ConfirmationSession(kConfirmModule), QStringLiteral("提示"), QStringLiteral("确定撤单吗？"),
                                 QStringLiteral("确定"), QStringLiteral("取消"), [&] { ++confirmed; });
        settle();
        AlertController* top = AlertController::topAlert();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->message(), c.behindRefusal ? QStringLiteral("已成交") : QStringLiteral("确定撤单吗？"));
        EXPECT_EQ(AlertController::presentedAlerts().size(), 1) << "one alert of the module at a time";
        if (c.endSession) {
            SessionStore::disposeProfile(kConfirmModule);
            settle();
            if (c.behindRefusal) {
                ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("确定")));
                settle();
            }
            ASSERT_TRUE(pumpUntil([] { return AlertController::presentedAlerts().isEmpty(); }))
                << "the question of an ended session goes, and nothing comes in its place";
        } else {
            if (c.behindRefusal) {
                ASSERT_TRUE(top->pressAction(QStringLiteral("确定")));
                ASSERT_TRUE(pumpUntil([] {
                    return AlertController::topAlert() &&
                           AlertController::topAlert()->message() == QStringLiteral("确定撤单吗？");
                }));
            }
            EXPECT_TRUE(qobject_cast<SessionConfirmation*>(AlertController::topAlert()));
            ASSERT_TRUE(AlertController::topAlert()->pressAction(QString::fromUtf8(c.pressed)));
            settle();
            EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
        }
        EXPECT_EQ(confirmed, c.confirmed);
        AlertController::dismissPresentedAlerts();
        settle();
        SessionStore::disposeProfile(kConfirmModule);
    }
}
