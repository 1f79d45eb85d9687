// The sale module's query screens on a loopback trade server: the menu, the listing and
// pick orders by order type and side filter, the holdings' buttons and the trade summary.
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6TestSession.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

using namespace qorv;
using namespace qorv::test;

namespace {

QString orderRow(const char* no, const char* side, const char* type)
{
    return QStringLiteral("<REC><ON>%1</ON><OT>2026-12-14 10:00:00</OT><OS>1</OS><BS>%2</BS><COI>S1</COI><OP>12.50</OP>"
                          "<OQ>10</OQ><BAL>10</BAL><OPT>%3</OPT></REC>")
        .arg(QLatin1String(no), QLatin1String(side), QLatin1String(type));
}

class SaleM6QueriesTest : public SaleM6SessionTest {
protected:
    void SetUp() override
    {
        SaleM6SessionTest::SetUp();
        SaleM6_Trade::registerScreens();
        SaleM6_NSUserDefaultsTools().setIsGuidePageTapped(true);
        servlet.script(QStringLiteral("my_order_query"),
                       {protocolReply(QStringLiteral("my_order_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><TC>4</TC><UT>100</UT></RESULT><RESULTLIST>") +
                                          orderRow("14", "1", "1") + orderRow("13", "2", "2") + orderRow("12", "2", "1") +
                                          orderRow("11", "1", "2") + QStringLiteral("</RESULTLIST>"))});
        servlet.script(QStringLiteral("hold_query"),
                       {protocolReply(QStringLiteral("hold_query"),
                                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><UT>1</UT></RESULT><RESULTLIST>"
                                                     "<REC><COI>S1</COI><CON>红茶</CON><HQ>30</HQ><MV>375</MV></REC>"
                                                     "<REC><COI>S2</COI><CON>黄茶</CON><HQ>10</HQ><MV>90</MV></REC>"
                                                     "</RESULTLIST>"))});
    }
    // The trading container for a trader of these rights, shown on a navigation stack.
    IssueSale_MainViewController* openTrading(bool haveBuy, const char* quotation = "1")
    {
        TraderVO t = trader();
        t.isHaveBuy = haveBuy;
        t.batchGet = QStringLiteral("1");
        t.tradeMarketID = QStringLiteral("0");
        t.quotation = QLatin1String(quotation);
        auto* screen = qobject_cast<IssueSale_MainViewController*>(
            runOnWorker([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, t.tradeURL, &host); }));
        if (!screen) return nullptr;
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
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

} // namespace

TEST_F(SaleM6QueriesTest, EveryMenuRowMakesANewScreenOfItsOwnName)
{
    const QList<QueryMenuVC::Entry> entries = SaleM6_EnquiryViewController::entries();
    int rows = 0;
    for (int n : SaleM6_EnquiryViewController::sections()) rows += n;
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

TEST_F(SaleM6QueriesTest, ListingAndPickOrdersEachKeepTheirTypeAndFilterOnlyWithBuyRight)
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
        ASSERT_TRUE(openTrading(c.haveBuy));
        IssueSale_ListQueryVC* list = c.picks ? static_cast<IssueSale_ListQueryVC*>(push(new SaleM6_OrderSaleQueryVC))
                                              : push(new SaleM6_OrderQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return list->rowCount() == c.orders.size(); }, 10000));
        EXPECT_EQ(numbersOf(list), c.orders);
        EXPECT_EQ(list->filterButton() != nullptr, c.haveBuy);
        if (!c.haveBuy) continue;
        // The sell filter narrows the shown orders without asking again.
        const int asked = servlet.count(QStringLiteral("my_order_query"));
        list->lcSetViewWithDidSelectRow({0, 2});
        EXPECT_EQ(list->rowCount(), 1);
        for (const auto& o : list->orders()) EXPECT_FALSE(o->isBuySell());
        EXPECT_EQ(servlet.count(QStringLiteral("my_order_query")), asked);
    }
}

TEST_F(SaleM6QueriesTest, HoldingButtonsFollowTheStatusAndTheQuotationFlag)
{
    // S1 is listed, S2 suspended (the session's commodity table).
    const struct {
        const char* quotation;
        const char* commodity;
        bool quotationButton, sellButton;
    } cases[] = {
        {"1", "S1", true, true},
        {"1", "S2", false, false},
        {"2", "S1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quotation) + " " + c.commodity);
        ASSERT_TRUE(openTrading(true, c.quotation));
        auto* holdings = push(new SaleM6_HoldingQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return holdings->dataArray().size() == 2; }, 10000));
        int row = -1;
        for (int i = 0; i < holdings->dataArray().size(); ++i)
            if (holdings->dataArray().at(i)->commodityID == QLatin1String(c.commodity)) row = i;
        ASSERT_GE(row, 0);
        auto* cell = qobject_cast<IssueSale_QueryCell*>(holdings->tableView()->cellForRowAtIndexPath({row + 1, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->button(QStringLiteral("appleBtn"))->isVisibleTo(cell), c.quotationButton);
        EXPECT_EQ(cell->button(QStringLiteral("sellbtn"))->isVisibleTo(cell), c.sellButton);
    }
}
