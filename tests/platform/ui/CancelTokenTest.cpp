// Work a trader gave up: whatever it hands on, to the GUI thread or to another worker,
// stays that work's, and what it would present there after the give-up is dropped; work
// still waited for presents as before.
#include "UiTestSupport.h"

#include "platform/CancelToken.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"

#include <QPointer>

#include <functional>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

class CancelTokenTest : public ScreenInWindowTest<ViewController> {};

void presentAlert(const QString& message)
{
    auto* alert = new AlertController(QStringLiteral("提示"), message);
    alert->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
}

// The ways work on a worker gets an alert onto the screen.
struct HandOver {
    const char* name;
    std::function<void(const QString&)> fromWorker;
};

TEST_F(CancelTokenTest, WhatGivenUpWorkPresentsIsDroppedWhicheverWayItHandsItOver)
{
    const HandOver ways[] = {
        {"posted", [](const QString& m) { MainQueue::post([m] { presentAlert(m); }); }},
        {"waited for", [](const QString& m) { MainQueue::sync([m] { presentAlert(m); }); }},
        {"presented by a screen from the worker", [](const QString& m) {
             // Built on the GUI thread, presented from the worker by the window's screen.
             QPointer<AlertController> alert;
             ViewController* root = nullptr;
             MainQueue::sync([&] {
                 alert = new AlertController(QStringLiteral("提示"), m);
                 root = MainWindow::keyWindow()->rootViewController();
             });
             root->presentViewController(alert);
         }},
        {"through another worker", [](const QString& m) {
             std::atomic<bool> handed{false};
             DispatchQueue::global().async([m, &handed] {
                 MainQueue::post([m] { presentAlert(m); });
                 handed = true;
             });
             while (!handed) std::this_thread::yield();
         }},
    };
    for (const HandOver& way : ways) {
        for (const bool givenUp : {true, false}) {
            SCOPED_TRACE(std::string(way.name) + (givenUp ? ", given up" : ", waited for to its end"));
            AlertController::dismissPresentedAlerts();
            settle();
            const CancelToken token = CancelToken::create();
            if (givenUp) token.cancel();
            std::atomic<bool> done{false};
            std::thread worker([&] {
                const CancelToken::Scope scope(token);
                way.fromWorker(QStringLiteral("网络繁忙，请您稍后再试"));
                done = true;
            });
            ASSERT_TRUE(pumpUntil([&] { return done.load(); }, 10000));
            worker.join();
            while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
            settle();
            if (givenUp) {
                EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
            } else {
                ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
                EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("网络繁忙，请您稍后再试"));
            }
        }
    }
    AlertController::dismissPresentedAlerts();
}

TEST_F(CancelTokenTest, ScopesNestAndANullTokenKeepsTheWorkOfTheThread)
{
    EXPECT_TRUE(CancelToken::current().isNull());
    const CancelToken outer = CancelToken::create();
    const CancelToken inner = CancelToken::create();
    {
        const CancelToken::Scope a(outer);
        {
            const CancelToken::Scope b{CancelToken()};
            outer.cancel();
            EXPECT_TRUE(CancelToken::currentIsCancelled()) << "a null token changes nothing";
        }
        {
            const CancelToken::Scope c(inner);
            EXPECT_FALSE(CancelToken::currentIsCancelled());
        }
        EXPECT_TRUE(CancelToken::currentIsCancelled());
    }
    EXPECT_FALSE(CancelToken::currentIsCancelled());
    EXPECT_TRUE(CancelToken::current().isNull());
    // The GUI thread is back to its own work: what it presents shows.
    presentAlert(QStringLiteral("已撤单"));
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController::dismissPresentedAlerts();
}

} // namespace
