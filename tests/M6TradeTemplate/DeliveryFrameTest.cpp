// The delivery-declaration frame of a module invented here: its own four pages from its
// profile, each made once, a page queried again each time it is shown again.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"
#include "platform/ui/Storyboard.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A page that counts its appearances.
class CountingPage : public ViewController {
public:
    // The counter belongs to the caller, who must keep it alive as long as the page can still
    // appear.
    explicit CountingPage(int* shown) : shown_(shown) {}

protected:
    void viewWillAppear(bool animated) override
    {
        ViewController::viewWillAppear(animated);
        ++*shown_;
    }

private:
    int* shown_;
};

} // namespace

// SetUp copies the fixture's profile and swaps in pages of its own, so the shared profile stays as
// it was.
class DeliveryFrameTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        invented = profile;
        const QStringList ids{"BetaOffersVC", "BetaDeclareVC", "BetaWithdrawVC", "BetaListVC"};
        for (int i = 0; i < ids.size(); ++i) {
            invented.settlementPages.append({QStringLiteral("betaTitle%1").arg(i), {QStringLiteral("BetaPages"), ids.at(i)}});
            // The factory runs whenever a page is made and points it at the fixture's counter i.
            // TearDown takes the registrations back because they hold this fixture's address.
            Storyboard::registerScreen(QStringLiteral("BetaPages"), ids.at(i), [this, i] { return new CountingPage(&shown[i]); });
        }
        // The copy still starts with the pages it came with. Keeping only the last four makes
        // index i mean ids[i]: with three pages before, mid(3) of seven keeps 3 to 6.
        invented.settlementPages = invented.settlementPages.mid(invented.settlementPages.size() - 4);
    }
    void TearDown() override
    {
        Storyboard::remove(QStringLiteral("BetaPages"));
        M6SessionTest::TearDown();
    }
    M6TradeProfile invented;
    int shown[4] = {0, 0, 0, 0};
};

TEST_F(DeliveryFrameTest, EachKeyToItsPageAndPagesShownAgainAppearAgain)
{
    startSession();
    for (int key = 0; key < 4; ++key) {
        SCOPED_TRACE(key);
        auto* frame = new M6Trade_SettlementDeclarationFrameVC(invented);
        frame->setFirstPageIndex(key);
        window->setRootViewController(frame);
        settle();
        EXPECT_EQ(frame->currentPage(), key);
        EXPECT_TRUE(dynamic_cast<CountingPage*>(frame->pageController(key)));
        // Showing one key must not create its neighbours, so the other three slots stay null.
        for (int other = 0; other < 4; ++other)
            if (other != key) { EXPECT_EQ(frame->pageController(other), nullptr); }
    }

    auto* frame = new M6Trade_SettlementDeclarationFrameVC(invented);
    frame->setFirstPageIndex(0);
    window->setRootViewController(frame);
    settle();
    // The loop above has already shown page 0 once, so the test compares with this baseline and
    // not with 1.
    const int first = shown[0];
    ViewController* offers = frame->pageController(0);
    frame->buttonTitleClicked(0);
    settle();
    EXPECT_EQ(shown[0], first) << "a repeated tap does nothing";
    frame->buttonTitleClicked(3);
    settle();
    frame->buttonTitleClicked(0);
    settle();
    EXPECT_EQ(frame->pageController(0), offers) << "made once";
    EXPECT_EQ(shown[0], first + 1) << "shown again, it appears again";
}
