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
