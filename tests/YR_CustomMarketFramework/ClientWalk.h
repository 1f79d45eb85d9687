#pragma once
// The whole client against the built demo exchange, for walks of a trader through it: the
// exchange, the client's delegate and what the client wrote to the console (shown when a
// walk fails); the client's background work ends before the shell goes.
#include "ShellFixture.h"
#include "YR_CustomMarketFramework/AppDelegate.h"
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "platform/DispatchQueue.h"
#include "support/ConsoleCapture.h"
#include "support/DemoExchangeProcess.h"
#include "support/UiTestSupport.h"

#include <iostream>
#include <memory>

namespace qorv::test {

class ClientWalkTest : public ShellTest {
protected:
    void TearDown() override
    {
        if (HasFailure()) std::cout << console.text().toStdString();
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        while (!Notice_MarketViewController::pullQueue().waitForDone(5)) pumpFor(5);
        TradeManagerCommunicate::waitForLogoffs();
        TradeManager_LogonAgainAlertTools::waitForBackgroundWork();
        delegate.reset();
        ShellTest::TearDown();
    }

    // The last shown screen of the class in the client's window, once one shows (null
    // after ms).
    template <typename Screen>
    Screen* presented(int ms = 30000)
    {
        Screen* shown = nullptr;
        pumpUntil([&] {
            for (Screen* s : delegate->window()->findChildren<Screen*>())
                if (s->isVisible()) shown = s;
            return shown != nullptr;
        }, ms);
        return shown;
    }

    ConsoleCapture console;
    DemoExchangeProcess demo;
    std::unique_ptr<AppDelegate> delegate;
};

} // namespace qorv::test
