#include "FrameworkInterface/ModuleRegistry.h"
#include "ReactM6SessionFixture.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/Paths.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class ReactEntryTest : public ReactSessionTest {
protected:
    void SetUp() override
    {
        ReactSessionTest::SetUp();
        ReactM6Trade::registerScreens();
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        ReactSessionTest::TearDown();
        ModuleRegistry::reset();
        window.reset();
        settle();
    }
    TraderVO trader(const QString& traderID = QStringLiteral("t1"), const QString& marketID = QStringLiteral("m1")) const
    {
        TraderVO t;
        t.marketID = marketID;
        t.marketName = QStringLiteral("市场一");
        t.traderID = traderID;
        t.traderName = QStringLiteral("交易员");
        t.sessionID = QStringLiteral("5001");
        return t;
    }
    ReactM6_MainViewController* open(qint64 key, const TraderVO& t)
    {
        scriptStart(QStringLiteral("20261214"));
        auto* screen = offGui([&] { return entry.gotoMainTradeViewByTradeVO(t, key, server.url(), &facade); });
        return qobject_cast<ReactM6_MainViewController*>(screen);
    }

    ReactM6Trade entry;
    std::unique_ptr<MainWindow> window;
};

// A first tab that records what the frame tells it.
class DetailPage : public ViewController, public ReactM6_DetailListPage {
public:
    void changeDetilView(bool detail) override { told.append(detail); }
    QList<bool> told;
};

} // namespace

// Every "trade" of the trade URL, host included and case-sensitive, becomes "delivery".
TEST(ReactM6Entry, DeliveryURL)
{
    const struct {
        const char* url;
        const char* delivery;
    } cases[] = {
        {"http://127.0.0.1:5222/react-frontend-trade/mobileHttpServlet",
         "http://127.0.0.1:5222/react-frontend-delivery/mobileHttpServlet"},
        {"http://trade.example.com/servlet", "http://delivery.example.com/servlet"},
        {"http://10.0.0.1/react/mobileHttpServlet", "http://10.0.0.1/react/mobileHttpServlet"},
        {"http://trade.example.com/react-frontend-trade/x", "http://delivery.example.com/react-frontend-delivery/x"},
        {"http://h/Trade/TRADE", "http://h/Trade/TRADE"},
    };
    for (const auto& c : cases) EXPECT_EQ(reactM6DeliveryURL(QLatin1String(c.url)), QLatin1String(c.delivery)) << c.url;
}

// The module's names and the six re-logon codes, their neighbours refused.
TEST(ReactM6Entry, Profile)
{
    const QuoteTradeProfile& p = reactM6Profile();
    EXPECT_EQ(p.module.tradeModeID, QStringLiteral("11"));
    EXPECT_TRUE(p.module.notificationPrefix.isEmpty());
    EXPECT_EQ(p.module.bundleName, QStringLiteral("ReactM6Bundle"));
    EXPECT_TRUE(p.allowBlankLabel);
    EXPECT_EQ(p.historyFileName(QStringLiteral("m1"), QStringLiteral("t1")), QStringLiteral("ReactM6.ReactM6History_m1_t1"));
    EXPECT_EQ(p.module.settingKey(p.lastBroadcastKey), QStringLiteral("ReactM6LastBroadcastIDKey"));
    ReactM6Trade entry;
    for (qint64 code : {-102130040002, -102130040004, -102130040005, -301100000101, -301100010001, -998100000001})
        EXPECT_TRUE(entry.isLogonAgainWithRetCode(code)) << code;
    for (qint64 code : {qint64(-102130040003), qint64(0), qint64(-202)}) EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
    // The order-state filter lists states 1 to 5.
    EXPECT_EQ(ReactM6_SelectItemsTool().getOrderStateSelectItems().size(), 5);
}

// A refused record is shown in the alert and opens nothing; the earlier session stays.
TEST_F(ReactEntryTest, BadRecordAlerts)
{
    auto* first = open(0, trader());
    ASSERT_TRUE(first);
    TraderVO bad = trader(QStringLiteral("t2"));
    bad.sessionID.clear();
    ViewController* screen = offGui([&] { return entry.gotoMainTradeViewByTradeVO(bad, 0, server.url(), &facade); });
    EXPECT_FALSE(screen);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("sessionID不能小于0"));
    EXPECT_EQ(ReactM6_MemoryData::GetInstance()->session()->traderID, QStringLiteral("t1"));
    EXPECT_TRUE(ReactM6_MemoryData::GetInstance()->quotationThread());
}

// A set-up that fails opens no screen and leaves no poller of that session, nor the
// earlier trader's tables; the alert says why.
TEST_F(ReactEntryTest, FailedSetUp)
{
    ASSERT_TRUE(open(0, trader()));
    auto memory = ReactM6_MemoryData::GetInstance();
    ASSERT_FALSE(memory->commodityInfoArray()->isEmpty());
    server.script(QStringLiteral("commodity_query"), {quoteResult("commodity_query", -3, QStringLiteral("暂停"))});
    ViewController* screen =
        offGui([&] { return entry.gotoMainTradeViewByTradeVO(trader(QStringLiteral("t2")), 0, server.url(), &facade); });
    EXPECT_FALSE(screen);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("暂停"));
    EXPECT_FALSE(memory->quotationThread());
    EXPECT_FALSE(memory->tradeTimeThread());
    EXPECT_TRUE(memory->sessionPollers().isEmpty());
    EXPECT_TRUE(memory->commodityInfoArray()->isEmpty());
    EXPECT_TRUE(ReactM6_MemoryData::tradeInfoDic(*memory).isEmpty());
}

// The memory keeps the list in the server's order beside a sorted copy, and the delivery
// transport on the trade URL with "delivery" for "trade".
TEST_F(ReactEntryTest, ListsAndTransports)
{
    ASSERT_TRUE(open(0, trader()));
    auto memory = ReactM6_MemoryData::GetInstance();
    QStringList sorted, served;
    for (const auto& row : *memory->commodityInfoArray()) sorted << row->commodityID;
    for (const auto& row : *memory->snapshot(QuoteTrade_MemoryData::kCommodityServerOrder)) served << row->commodityID;
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")}));
    EXPECT_EQ(served, (QStringList{QStringLiteral("C3"), QStringLiteral("C1"), QStringLiteral("C2")}));
    EXPECT_TRUE(std::dynamic_pointer_cast<const ReactM6_CommodityQueryInfo>(memory->commodityInfoArray()->first()));
    const auto delivery = ReactM6_MemoryData::tradeHttpTrade(*memory);
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->communicateURL(), reactM6DeliveryURL(server.url()));
}

// The set-up clears only react's buffers of this market and trader of other days.
TEST_F(ReactEntryTest, CleanUpOfOldBuffers)
{
    const QString dir = Paths::temporary() + QStringLiteral("/buffer");
    QDir().mkpath(dir);
    const struct {
        const char* file;
        bool stays;
    } cases[] = {
        {"ReactM6.m1.t1.orderBuffer.20261213", false},   // own, an older day
        {"ReactM6.m1.t1.tradeBuffer.20261213", false},
        {"ReactM6.m1.t1.orderBuffer.20261214", true},    // own, today
        {"ReactM6.m1.t2.orderBuffer.20261213", true},    // another trader
        {"QuoteM6.m1.t1.orderBuffer.20261213", true},    // quote M6's file
    };
    for (const auto& c : cases) {
        QFile f(dir + QLatin1Char('/') + QLatin1String(c.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(open(0, trader()));
    for (const auto& c : cases) EXPECT_EQ(QFile::exists(dir + QLatin1Char('/') + QLatin1String(c.file)), c.stays) << c.file;
}

// Function keys to tabs; the detail/list toggle restored once per trader and market, sent
// to the first tab, hidden off it; no commodity line or quote header.
TEST_F(ReactEntryTest, FrameTabsAndToggle)
{
    // The factory outlives the test in the storyboard registry: it keeps its own list.
    auto made = std::make_shared<QList<QPointer<DetailPage>>>();
    auto& pages = *made;
    Storyboard::registerScreen(QStringLiteral("ReactM6_MainTrade"), QStringLiteral("ReactM6_RepurchaseVC"), [made] {
        auto* page = new DetailPage;
        made->append(page);
        return page;
    });
    const struct {
        qint64 key;
        qint64 tab;
    } keys[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}};
    for (const auto& k : keys) {
        auto* frame = open(k.key, trader());
        ASSERT_TRUE(frame) << k.key;
        EXPECT_EQ(frame->selectVC(), k.tab) << k.key;
    }

    ReactM6_NSUserDefaultsTools::setDetail(QStringLiteral("t1"), QStringLiteral("m1"), true);
    pages.clear();
    auto* frame = open(0, trader());
    ASSERT_TRUE(frame);
    frame->loadViewIfNeeded();
    ASSERT_EQ(pages.size(), 1);
    ASSERT_TRUE(frame->rightBarButton());
    EXPECT_TRUE(frame->rightBarButton()->isSelected());
    EXPECT_EQ(pages.first()->told, QList<bool>{true});
    EXPECT_EQ(frame->rightBarButton()->title(), QStringLiteral("列表"));
    // Read on the red bar in either state: the bar's own tint, not the plain button's blue.
    const NavigationBar::Appearance& bar = NavigationBar::defaultAppearance();
    for (int state : {Button::Normal, Button::Selected}) {
        EXPECT_EQ(frame->rightBarButton()->titleColor(state), bar.tintColor) << state;
        EXPECT_NE(frame->rightBarButton()->titleColor(state), bar.barColor) << state;
    }
    EXPECT_FALSE(frame->labBuyPrice()->isVisibleTo(frame));
    // A tap flips, tells and stores; another trader of the market starts with nothing.
    frame->moreDetilOrlist();
    EXPECT_EQ(pages.first()->told, (QList<bool>{true, false}));
    EXPECT_EQ(frame->rightBarButton()->title(), QStringLiteral("明细"));
    EXPECT_FALSE(ReactM6_NSUserDefaultsTools::isDetail(QStringLiteral("t1"), QStringLiteral("m1")));
    ReactM6_NSUserDefaultsTools::setDetail(QStringLiteral("t1"), QStringLiteral("m1"), true);
    EXPECT_FALSE(ReactM6_NSUserDefaultsTools::isDetail(QStringLiteral("t2"), QStringLiteral("m1")));
    EXPECT_FALSE(ReactM6_NSUserDefaultsTools::isDetail(QStringLiteral("t1"), QStringLiteral("m2")));
    // Hidden on the other tabs, shown again on the first.
    emit frame->tabs()->titleBar()->titleTapped(2);
    EXPECT_TRUE(frame->rightBarButton()->isHidden());
    emit frame->tabs()->titleBar()->titleTapped(0);
    EXPECT_FALSE(frame->rightBarButton()->isHidden());
    // Opened on another tab: the first tab hears nothing.
    pages.clear();
    auto* onCancel = open(3, trader());
    ASSERT_TRUE(onCancel);
    onCancel->loadViewIfNeeded();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.first()->told.isEmpty());
    EXPECT_TRUE(onCancel->rightBarButton()->isHidden());
    Storyboard::remove(QStringLiteral("ReactM6_MainTrade"));
}
