// A confirmation open in the window when its session is lost, as the running client has
// it: the card presented on the key window's root, the session's end raised by trade
// management's logon-again alert (once, or twice when the session check and the module's
// own refusal both report it), or a module's memory ending while some other alert stands
// over the card. Whatever the order, the card goes, the alert that rises stays, and once
// the trader has answered the alerts nothing covers the window.
#include "ShellFixture.h"

#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/SessionStore.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"

#include <QWidget>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kModule{QStringLiteral("LostM6_"), QStringLiteral("1"), QStringLiteral("Lost_"),
                            QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("LostM6"), QStringLiteral("LostM6"), {}};

const QString kLostText = QStringLiteral("会话已失效，请重新登录");
const QString kOtherText = QStringLiteral("委托结果未知");

enum class Kind { OrderCard, AlertSheet };

struct OpenConfirmation {
    QPointer<ViewController> screen;
    int confirmed = 0;
    int closed = 0;
};

class ConfirmationAcrossLogonAgainTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TradeManagerCommunicate::registerScreens();
        window = new MainWindow;
        root = new ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        logonRoot = TraderManager_LogonRootNAV::initRootNav();
        settle();
    }
    void TearDown() override
    {
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        delete logonRoot.data();
        SessionStore::disposeProfile(kModule);
        ShellTest::TearDown();
    }

    // Opened as the order forms and the sheets' screens open theirs: over whatever the key
    // window shows.
    void open(Kind kind, OpenConfirmation& c)
    {
        ViewController* top = MainWindow::keyWindow()->rootViewController();
        OpenConfirmation* out = &c;
        if (kind == Kind::OrderCard) {
            auto* card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
                QStringLiteral("买入确认"), {{QStringLiteral("数量"), QStringLiteral("1")}}, QStringLiteral("取消"),
                [out] { ++out->closed; }, QStringLiteral("确认买入"), Qt::red, [out] { ++out->confirmed; });
            ConfirmationSession::bind(card, kModule);
            top->presentViewController(card, false);
            c.screen = card;
        } else {
            auto* sheet = new CustomAlertVC(kModule, {});
            top->presentViewController(sheet, false);
            sheet->initBaseViewWithTitle(QStringLiteral("摘牌确认"), QStringLiteral("确定"), Qt::red,
                                         QStringLiteral("取消"), new QWidget, 60);
            QPointer<CustomAlertVC> weak(sheet);
            sheet->confirmBlock = [out, weak] {
                ++out->confirmed;
                if (weak) weak->dismissViewController(false);
            };
            sheet->cancelBlock = [out] { ++out->closed; };
            c.screen = sheet;
        }
        settle();
    }

    static QStringList shownAlerts()
    {
        QStringList out;
        for (AlertController* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    QPointer<ViewController> root;
    QPointer<TraderManager_LogonRootNAV> logonRoot;
};

TEST_F(ConfirmationAcrossLogonAgainTest, TheCardGoesAndTheWindowIsLeftFree)
{
    const auto raise = [] { TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(kLostText, QStringLiteral("demo001")); };
    const struct {
        const char* name;
        std::function<void()> end;
        QString standing;   // the one alert on screen once the end has been dealt with
        bool goneUnderTheAlert;
    } cases[] = {
        {"the session check raises the logon-again alert", raise, kLostText, true},
        // Both report the same loss; the second only finds the first alert up.
        {"the session check and the module's refusal both report it", [raise] { raise(); raise(); }, kLostText, true},
        // The memory ends on a poller's thread while an order's outcome is being told over
        // the card: that alert stays until the trader answers it, and the card goes then.
        {"the module's memory ends under another alert", [] {
             auto* alert = new AlertController(QStringLiteral("信息提示"), kOtherText);
             alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default, {});
             AlertController::presentOnKeyWindow(alert, false);
             SessionStore::disposeProfile(kModule);
         }, kOtherText, false},
    };
    for (const Kind kind : {Kind::OrderCard, Kind::AlertSheet}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (kind == Kind::OrderCard ? "order card, " : "alert sheet, ") << c.name);
            SessionStore::forProfile(kModule);
            OpenConfirmation confirmation;
            open(kind, confirmation);
            ASSERT_EQ(root->presentedViewController(), confirmation.screen.data());

            c.end();
            settle();
            ASSERT_EQ(shownAlerts().join(QLatin1Char('|')).toStdString(), c.standing.toStdString())
                << "the alert that rose is still there to answer";
            AlertController* standing = AlertController::topAlert();
            ASSERT_TRUE(standing);
            if (c.goneUnderTheAlert) {
                EXPECT_EQ(standing->presentingViewController(), root.data()) << "the alert stands on the window, not on the card";
                EXPECT_EQ(confirmation.closed, 1) << "the card closed as a cancel as the alert rose";
            }

            ASSERT_TRUE(standing->pressAction(0));
            ASSERT_TRUE(pumpUntil([&] { return root->presentedViewController() == nullptr; }))
                << "nothing is left covering the window";
            EXPECT_EQ(confirmation.closed, 1);
            EXPECT_EQ(confirmation.confirmed, 0) << "nothing was sent";
            TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
            settle();
            SessionStore::disposeProfile(kModule);
            // The next row starts with no logon under way: the logon screen the answer
            // opened goes with its root.
            delete logonRoot.data();
            logonRoot = TraderManager_LogonRootNAV::initRootNav();
            settle();
        }
    }
}

} // namespace
