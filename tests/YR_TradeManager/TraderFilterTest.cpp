// The trader filters: rows sorted by trader ID as text on every appearance, a pick
// delivered once, a tap on the surround cancelling.
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "FrameworkInterface/SessionNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/View.h"
#include "support/UiTestSupport.h"
#include "FrameworkInterface/HandOffRecords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

template <typename Filter>
class TraderFilterTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        auto m = TradeManager_MemoryData::getInstance();
        auto market = std::make_shared<MarketVO>();
        market->marketID = QStringLiteral("3087");
        market->marketName = QStringLiteral("旧名");
        auto renamed = std::make_shared<MarketVO>(*market);
        renamed->marketName = QStringLiteral("乙市场");   // a later record of the market wins
        m->allMarketInfoArray = {market, renamed};
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        test::settle();
    }
    void TearDown() override
    {
        window.reset();
        test::settle();
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }

    static TradeManager_TraderFilterVC::Trader logged(const char* market, const char* id)
    {
        auto t = std::make_shared<TradeManager_CurrentTraderInfoVO>();
        t->marketID = QString::fromLatin1(market);
        t->traderID = QString::fromLatin1(id);
        return t;
    }
    static TradeManager_TraderFilterVC::Trader bound(const char* market, const char* id)
    {
        auto t = std::make_shared<TradeManager_BindingTraderInfoVO>();
        t->marketID = QString::fromLatin1(market);
        t->traderID = QString::fromLatin1(id);
        return t;
    }
    // Presents a filter of the given traders over the window's root, recording picks.
    Filter* present(const QList<TradeManager_TraderFilterVC::Trader>& traders)
    {
        auto* filter = new Filter;
        filter->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
        filter->tradersDataArray = traders;
        filter->returnTraderBlock = [this](TradeManager_TraderFilterVC::Trader t) { picked << t; };
        window->rootViewController()->presentViewController(filter, true);
        test::settle();
        return filter;
    }
    static QStringList shownIDs(TradeManager_TraderFilterVC* filter)
    {
        QStringList out;
        for (auto* cell : filter->cells()) out << cell->traderID->text();
        return out;
    }
    bool presented() const { return window->rootViewController()->presentedViewController() != nullptr; }

    std::unique_ptr<MainWindow> window;
    QList<TradeManager_TraderFilterVC::Trader> picked;
};

using Filters = ::testing::Types<TradeManager_MemberTradeFilterVC, TradeManager_QuotationAndSubscribeTraderFilterVC>;
TYPED_TEST_SUITE(TraderFilterTest, Filters);

TYPED_TEST(TraderFilterTest, TraderIDsInTextOrderSortedAgainOnEachAppearance)
{
    auto* filter = this->present({this->logged("3087", "20"), this->bound("3087", "100"), this->logged("3087", "3")});
    EXPECT_EQ(this->shownIDs(filter), (QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("3")}));
    ASSERT_EQ(filter->cells().size(), 3);
    EXPECT_EQ(filter->cells().first()->memberName->text(), QStringLiteral("乙市场"));
    EXPECT_TRUE(filter->cells().first()->stateBtn->isHidden());
    EXPECT_TRUE(filter->cells().first()->bindingStateBtn->isHidden());

    filter->tradersDataArray.append(this->logged("3087", "015"));
    for (const bool appearing : {false, true}) {
        filter->beginAppearanceTransition(appearing, false);
        filter->endAppearanceTransition();
    }
    EXPECT_EQ(this->shownIDs(filter),
              (QStringList{QStringLiteral("015"), QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("3")}));
}

TYPED_TEST(TraderFilterTest, TapOnTheSurroundCancelsATapOnTheListDoesNothing)
{
    auto* filter = this->present({this->logged("3087", "20"), this->logged("9999", "7")});
    // A market that is not configured: no name, still offered.
    ASSERT_EQ(this->shownIDs(filter), (QStringList{QStringLiteral("20"), QStringLiteral("7")}));
    EXPECT_TRUE(filter->cells().last()->memberName->text().isEmpty());
    QWidget* list = filter->tableView();
    test::tap(list, QPoint(list->width() / 2, list->height() - 2));   // below the rows
    test::settle();
    EXPECT_TRUE(this->presented());
    EXPECT_EQ(View::tag(filter->surround()), 1000);
    test::tap(filter->surround(), QPoint(5, 5));
    test::settle();
    EXPECT_FALSE(this->presented());
    EXPECT_TRUE(this->picked.isEmpty());
}

TYPED_TEST(TraderFilterTest, APickIsDeliveredOnceAfterTheDismissalStarted)
{
    auto* filter = this->present({this->logged("3087", "20"), this->bound("3087", "3")});
    auto* cell = filter->cells().last();   // "3", the bound trader
    test::tap(cell, QPoint(10, 10));
    test::tap(cell, QPoint(10, 10));
    test::settle();
    EXPECT_FALSE(this->presented());
    ASSERT_EQ(this->picked.size(), 1);
    EXPECT_EQ(this->picked.first()->traderID, QStringLiteral("3"));
    EXPECT_NE(dynamic_cast<TradeManager_BindingTraderInfoVO*>(this->picked.first().get()), nullptr);
}

// The back keys leave the chooser as a tap on the surround does: nobody is picked, and
// the screen under it stays (neither key goes on to step back behind the chooser).
TYPED_TEST(TraderFilterTest, BackKeysCancelTheChooser)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};
    for (const auto& k : keys) {
        this->present({this->logged("3087", "20"), this->logged("3087", "3")});
        ASSERT_TRUE(this->presented()) << k.name;
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
        QApplication::sendEvent(this->window->windowHandle(), &press);
        test::settle();
        EXPECT_FALSE(this->presented()) << k.name;
        EXPECT_TRUE(this->picked.isEmpty()) << k.name;
        EXPECT_NE(this->window->rootViewController(), nullptr) << k.name;
    }
}

// The logon-again alert rises over the chooser: the sessions it offers may have ended, so
// the chooser goes as a tap on the surround does, before the alert shows, and nobody is
// picked (a pick would ask the server on the ended session and raise a second alert).
TYPED_TEST(TraderFilterTest, TheLogonAgainAlertClosesTheChooser)
{
    auto* filter = this->present({this->logged("3087", "20"), this->logged("3087", "3")});
    QPointer<ViewController> watched(filter);
    ASSERT_TRUE(this->presented());
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    EXPECT_FALSE(this->presented()) << "gone before the alert is built";
    // A second report of the same loss finds nothing more to close.
    NotificationCenter::defaultCenter().post(kLogonAgainAlertNotification);
    test::settle();
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(this->picked.isEmpty());
}

} // namespace
