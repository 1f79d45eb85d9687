// A confirmation goes with the session it was opened in: the order card and the alert
// sheet close by themselves when their module's session ends (re-logon, log-out, a new
// logon) or trade management raises its logon-again alert, and a tap that races the close
// sends nothing and tells the trader once.
#include "FrameworkInterface/SessionNotifications.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/SessionStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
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

enum class ConfirmKind { OrderCard, AlertSheet };

// One open confirmation of either kind, counting its confirms and closes.
struct OpenConfirmation {
    QPointer<ViewController> screen;
    int confirmed = 0;
    int closed = 0;

    void tapConfirm()
    {
        if (auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(screen.data())) card->okbuttonCilck();
        else if (auto* sheet = qobject_cast<CustomAlertVC*>(screen.data())) sheet->buttonConfirmClick();
    }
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
        for (AlertController* a : AlertController::presentedAlerts()) out << a->message();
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
    for (const ConfirmKind kind : {ConfirmKind::OrderCard, ConfirmKind::AlertSheet}) {
        for (const auto& e : ends) {
            SCOPED_TRACE(testing::Message() << (kind == ConfirmKind::OrderCard ? "order card, " : "alert sheet, ") << e.name);
            SessionStore::forProfile(kConfirmModule);
            auto c = open(kind);
            ASSERT_EQ(root->presentedViewController(), c->screen.data());
            endConfirmSession(e.end);
            ASSERT_TRUE(pumpUntil([&] { return root->presentedViewController() == nullptr; }))
                << "the confirmation closed by itself";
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
    for (const ConfirmKind kind : {ConfirmKind::OrderCard, ConfirmKind::AlertSheet}) {
        SCOPED_TRACE(kind == ConfirmKind::OrderCard ? "order card" : "alert sheet");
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
    for (const ConfirmKind kind : {ConfirmKind::OrderCard, ConfirmKind::AlertSheet}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (kind == ConfirmKind::OrderCard ? "order card, " : "alert sheet, ") << c.name);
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
        }
    }
}

} // namespace
