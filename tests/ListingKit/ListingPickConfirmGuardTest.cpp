// The pick's confirmation (摘牌确认), laid over the window above the pick panel: its 确认买入
// lies where an outcome's 确定 would, so it sends its pick only on a deliberate key or tap,
// none in its first moments, while an outcome stands over it or just after it closed.
#include "KioskBoard.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "support/ConfirmationDrill.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using ListingPickConfirmGuardTest = ConfirmationDrillTest;

TEST_F(ListingPickConfirmGuardTest, ThePickIsSentOnlyOnADeliberateKeyOrTap)
{
    const Listing_BoardProfile profile = kioskBoardProfile();
    int picksSent = 0;
    QPointer<Listing_PickConfirmPage> page;
    for (bool buy : {true, false}) {
        SCOPED_TRACE(buy ? "buy" : "sell");
        drillConfirmation(window.get(), *clock, {
            [&]() -> QWidget* {
                if (page) page->cancel();
                page = new Listing_PickConfirmPage(profile);
                page->setSide(buy);
                page->setPromiseBlock([&picksSent] { ++picksSent; });
                EXPECT_TRUE(page->showOver(screen, window.get()));
                settle();
                return page.data();
            },
            [&](QWidget*) {
                Button* confirm = page->quityButton();
                return confirm->mapTo(window.get(), confirm->rect().center());
            },
            [&picksSent] { return picksSent; }});
    }
}

} // namespace
