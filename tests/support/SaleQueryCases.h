#pragma once
// The sale market's order queries as each sale module runs them, on a loopback trade
// server: the query menu's rows, each a new screen of its own name, and the listing and
// pick order lists, each keeping its order type, filtered by side only with buy right.
// Each sale module instantiates the suite with its twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       using Session = the module's session fixture, with tradingDoor(settings);
//       using Trade, Menu, OrderQuery, PickOrderQuery = its classes;
//       static void scriptHoldings(ProtocolServlet&);
//       // Four open orders, newest first: 14 a buy listing, 13 a sell pick, 12 a sell
//       // listing, 11 a buy pick.
//       static void scriptOrders(ProtocolServlet&);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleQueryScreens, Twin);
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Queries/IssueSale_ListQueryVC.h"
#include "TradeKit/QueryMenuVC.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "support/ProtocolServlet.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <memory>

#include <gtest/gtest.h>

namespace qorv::test::salequeries {

template <typename Twin>
class SaleQueryScreens : public Twin::Session {
protected:
    void SetUp() override
    {
        Twin::Session::SetUp();
        Twin::Trade::registerScreens();
        IssueSale_NSUserDefaultsTools(Twin::profile()).setIsGuidePageTapped(true);
        Twin::scriptOrders(this->servlet);
        Twin::scriptHoldings(this->servlet);
    }
    // The trading container for a trader of these rights, shown on a navigation stack.
    ViewController* openTrading(bool haveBuy, const char* quotation = "1")
    {
        TraderVO settings;
        settings.isHaveBuy = haveBuy;
        settings.batchGet = QStringLiteral("1");
        settings.tradeMarketID = QStringLiteral("0");
        settings.quotation = QLatin1String(quotation);
        ViewController* screen = this->tradingDoor(settings);
        if (!screen) return nullptr;
        nav = new NavigationController(screen);
        this->window->setRootViewController(nav);
        settle();
        return screen;
    }
    template <typename Screen>
    Screen* push(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    static QStringList numbersOf(const IssueSale_ListQueryVC* list)
    {
        QStringList out;
        for (const auto& o : list->orders()) out.append(o->orderNO);
        return out;
    }

    QPointer<NavigationController> nav;
};

TYPED_TEST_SUITE_P(SaleQueryScreens);

TYPED_TEST_P(SaleQueryScreens, EveryMenuRowMakesANewScreenOfItsOwnName)
{
    using Menu = typename TypeParam::Menu;
    const QList<QueryMenuVC::Entry> entries = Menu::entries();
    int rows = 0;
    for (int n : Menu::sections()) rows += n;
    ASSERT_EQ(rows, entries.size());
    for (const QueryMenuVC::Entry& e : entries) {
        SCOPED_TRACE(e.identifier.toStdString());
        EXPECT_EQ(e.storyboard, e.identifier) << "the storyboard is named as the screen";
        const std::unique_ptr<ViewController> first(Storyboard::instantiate(e.storyboard, e.identifier));
        const std::unique_ptr<ViewController> second(Storyboard::instantiate(e.storyboard, e.identifier));
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(QLatin1String(first->metaObject()->className()), QLatin1String("qorv::") + e.identifier);
    }
}

TYPED_TEST_P(SaleQueryScreens, ListingAndPickOrdersEachKeepTheirTypeAndFilterOnlyWithBuyRight)
{
    const struct {
        const char* name;
        bool haveBuy;
        bool picks;
        QStringList orders;
    } cases[] = {
        {"listings with buy right", true, false, {"14", "12"}},
        {"picks with buy right", true, true, {"13", "11"}},
        {"picks without buy right", false, true, {"13", "11"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(this->openTrading(c.haveBuy));
        IssueSale_ListQueryVC* list = c.picks
                                          ? static_cast<IssueSale_ListQueryVC*>(this->push(new typename TypeParam::PickOrderQuery))
                                          : this->push(new typename TypeParam::OrderQuery);
        ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == c.orders.size(); }, 10000));
        EXPECT_EQ(this->numbersOf(list), c.orders);
        EXPECT_EQ(list->filterButton() != nullptr, c.haveBuy);
        if (!c.haveBuy) continue;
        // The funnel's list: three entries in a grouped list of 33-point rows, 8 points
        // under the top of its picture.
        FilterPopup* popup = list->filterPopup();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->viewFrame().height(), 110);
        EXPECT_EQ(popup->listView()->geometry(), popup->viewFrame().adjusted(0, 8, 0, -12));
        EXPECT_EQ(popup->heightForRowAtIndexPath(popup->listView(), IndexPath{0, 0}), 33);
        // The sell filter narrows the shown orders without asking again.
        const int asked = this->servlet.count(QStringLiteral("my_order_query"));
        list->lcSetViewWithDidSelectRow({0, 2});
        EXPECT_EQ(list->rowCount(), 1);
        for (const auto& o : list->orders()) EXPECT_FALSE(o->isBuySell());
        EXPECT_EQ(this->servlet.count(QStringLiteral("my_order_query")), asked);
    }
}

REGISTER_TYPED_TEST_SUITE_P(SaleQueryScreens, EveryMenuRowMakesANewScreenOfItsOwnName,
                            ListingAndPickOrdersEachKeepTheirTypeAndFilterOnlyWithBuyRight);

} // namespace qorv::test::salequeries
