#include "TradeKit/ModuleAlerts.h"
#include "support/UiTestSupport.h"

#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

class ModuleAlertsTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        test::settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        test::settle();
        QorvTest::TearDown();
    }
    static std::function<AlertController*()> alertSaying(const QString& message, std::atomic<int>* made = nullptr)
    {
        return [message, made] {
            if (made) ++*made;
            auto* alert = new AlertController(QStringLiteral("提示"), message);
            alert->addAction(QStringLiteral("确定"), AlertAction::Style::Cancel);
            return alert;
        };
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(ModuleAlertsTest, AModuleShowsOneAlertAtATime)
{
    const QString module = QStringLiteral("AlphaM6_");
    ModuleAlerts::present(module, alertSaying(QStringLiteral("first")));
    ModuleAlerts::present(module, alertSaying(QStringLiteral("second")));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("first")});

    // Another module's alert is not held back by it.
    ModuleAlerts::present(QStringLiteral("BetaM3_"), alertSaying(QStringLiteral("other module")));
    test::settle();
    EXPECT_EQ(messagesShown(), (QStringList{QStringLiteral("first"), QStringLiteral("other module")}));

    // Closing the other module's alert leaves this one's on screen, still holding back.
    ASSERT_TRUE(ModuleAlerts::showing(QStringLiteral("BetaM3_"))->pressAction(0));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("first")});
    ModuleAlerts::present(module, alertSaying(QStringLiteral("still held back")));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("first")});

    // Once the trader closes it, the module may alert again.
    ASSERT_TRUE(ModuleAlerts::showing(module));
    ASSERT_TRUE(ModuleAlerts::showing(module)->pressAction(0));
    test::settle();
    EXPECT_FALSE(ModuleAlerts::isShowing(module));
    ModuleAlerts::present(module, alertSaying(QStringLiteral("third")));
    test::settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("third")});
}

TEST_F(ModuleAlertsTest, PollersFailingTogetherStackNoAlerts)
{
    std::atomic<int> made{0};
    std::vector<std::thread> pollers;
    for (int i = 0; i < 6; ++i)
        pollers.emplace_back([&made, i] {
            ModuleAlerts::present(QStringLiteral("AlphaM6_"), alertSaying(QStringLiteral("network %1").arg(i), &made));
        });
    for (auto& t : pollers) t.join();
    test::settle();
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(made.load(), 1) << "alerts that would be dropped are not even built";
    EXPECT_EQ(AlertController::presentedAlerts().first()->thread(), QThread::currentThread());
}

TEST(ReLogonLatchTest, OneCallerWinsEachSession)
{
    ReLogonLatch latch;
    std::atomic<int> winners{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (latch.tryRaise()) ++winners;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_TRUE(latch.isRaised());
    EXPECT_FALSE(latch.tryRaise());
    latch.reset();
    EXPECT_FALSE(latch.isRaised());
    EXPECT_TRUE(latch.tryRaise());
}

TEST_F(ModuleAlertsTest, TheFirstReLogonOfASessionCallsTheHostOnceOnTheGuiThreadThenEndsTheSession)
{
    ReLogonLatch latch;
    QStringList heard;
    QList<QThread*> hostThreads;
    std::atomic<int> ends{0};
    const auto host = [&](const QString& message) {
        heard.append(message);
        hostThreads.append(QThread::currentThread());
    };
    // Two pollers report at once from their own threads.
    std::vector<std::thread> reporters;
    std::atomic<int> winners{0};
    for (int i = 0; i < 2; ++i)
        reporters.emplace_back([&, i] {
            if (ModuleAlerts::reportReLogon(&latch, QStringLiteral("会话失效%1").arg(i), host, [&] { ++ends; })) ++winners;
        });
    for (auto& t : reporters) t.join();
    test::settle();
    EXPECT_EQ(winners.load(), 1);
    EXPECT_EQ(ends.load(), 1);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(hostThreads.first(), QThread::currentThread());
    EXPECT_TRUE(messagesShown().isEmpty()) << "a re-logon shows no alert of its own";

    // Until the next session nothing more; after it, once again.
    EXPECT_FALSE(ModuleAlerts::reportReLogon(&latch, QStringLiteral("again"), host, [&] { ++ends; }));
    latch.reset();
    EXPECT_TRUE(ModuleAlerts::reportReLogon(&latch, QStringLiteral("next session"), host, [&] { ++ends; }));
    test::settle();
    EXPECT_EQ(heard, QStringList({heard.first(), QStringLiteral("next session")}));
    EXPECT_EQ(ends.load(), 2);
}

TEST_F(ModuleAlertsTest, AChoiceShowsTheGivenButtonsInOrderAndNothingForAnEmptyMessage)
{
    const QString module = QStringLiteral("AlphaM6_");
    int positive = 0;
    ModuleAlerts::showChoice(module, QStringLiteral("提示"), QString(), QStringLiteral("是"), QStringLiteral("否"),
                             [&] { ++positive; }, {});
    test::settle();
    EXPECT_TRUE(messagesShown().isEmpty());

    ModuleAlerts::showChoice(module, QStringLiteral("提示"), QStringLiteral("撤单?"), QStringLiteral("是"),
                             QStringLiteral("否"), [&] { ++positive; }, {});
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* alert = AlertController::presentedAlerts().first();
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    QStringList titles;
    for (auto* action : alert->actions()) titles.append(action->title());
    EXPECT_EQ(titles, QStringList({QStringLiteral("是"), QStringLiteral("否")}));
    ASSERT_TRUE(alert->pressAction(0));
    test::settle();
    EXPECT_EQ(positive, 1);

    // Only the negative button given.
    ModuleAlerts::showChoice(module, QStringLiteral("提示"), QStringLiteral("只有否"), QString(), QStringLiteral("否"), {}, {});
    test::settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(AlertController::presentedAlerts().first()->actions().size(), 1);
}

TEST_F(ModuleAlertsTest, TheInfoFrameStandsItsDistanceAboveTheWindowsBottom)
{
    QWidget* view = window.get();
    for (int distance : {120, 200}) {
        SCOPED_TRACE(distance);
        QWidget* frame = ModuleAlerts::showInfoFrame(QStringLiteral("已复制"), view, distance);
        ASSERT_TRUE(frame);
        const QRect inWindow(frame->mapTo(view->window(), QPoint(0, 0)), frame->size());
        EXPECT_EQ(inWindow.center().y() + 1, view->window()->height() - distance);
        EXPECT_EQ(inWindow.width(), view->window()->width() - 80);
        delete frame;
    }
    EXPECT_EQ(ModuleAlerts::showInfoFrame(QStringLiteral("x"), nullptr), nullptr);
}
