// The module's H5 pages as the doors open them: the settlement page in place of the bill
// container for a market that names one, the mall pick-up page at key 14, each with its
// title and failure text; addresses that cannot load, values that need encoding, the
// session kept out of the log; and, against the built demo exchange with its H5 option,
// both pages opened from the card's doors with the market's own sites.
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "SaleM3/SaleM3_WebPages.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebPage.h"
#include "support/IssueSaleM3DemoWalk.h"
#include "SaleM3TestSession.h"

#include <QMutex>
#include <QUrlQuery>

#include <httplib.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kSettlementFailure = QStringLiteral("交收加载失败,请稍后重试!");
const QString kMallFailure = QStringLiteral("商城提货加载失败,请稍后重试!");
const QString kSessionID = QStringLiteral("6000000123");
// What follows the site's address when the page loads it for trader demo001.
const QString kLogonQuery = QStringLiteral("sessionID=6000000123&userID=demo001&FromModuleID=10&FromLogonType=mobile&LogonType=web");

QString text(const char* key)
{
    return Bundle(QStringLiteral("SaleM3Bundle")).localizedString(QLatin1String(key));
}

class SaleM3WebPagesTest : public SaleM3SessionTest {
protected:
    void SetUp() override
    {
        SaleM3SessionTest::SetUp();
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
        SaleM3_Trade::registerScreens();
        // A door that keeps the bill container loads its pages: no holdings, no costs.
        for (const char* protocol : {"firm_holding_commodity_query", "bill_loading_cost_query"})
            servlet.script(QLatin1String(protocol),
                           {protocolReply(QLatin1String(protocol),
                                          QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                         "<RESULTLIST></RESULTLIST>"))});
    }
    void TearDown() override
    {
        SaleM3SessionTest::TearDown();
        WebPage::setFactory({});
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
    }
    QString logged()
    {
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }
    TraderVO h5Trader(const QString& h5, const QString& store) const
    {
        TraderVO t = trader();
        t.sessionID = kSessionID;
        t.tradeHaveH5 = h5;
        t.supportStoreBill = store;
        return t;
    }
    enum class Door { Bill, Subscribe };
    // The door's screen, loaded as it is when shown.
    ViewController* openAt(Door door, const TraderVO& t, quint64 key)
    {
        ViewController* screen = open([&] {
            return door == Door::Bill ? entry.gotoBillManagementViewByByTraderVO(t, key, url(), &host)
                                      : entry.gotoIssueSubscribeViewByByTraderVO(t, key, url(), &host);
        });
        if (screen) screen->loadViewIfNeeded();
        return screen;
    }
    static FakeWebPage* siteOf(ViewController* screen)
    {
        auto* page = qobject_cast<SaleM3_DeliveryWebViewController*>(screen);
        return page ? qobject_cast<FakeWebPage*>(page->webView()) : nullptr;
    }

    QMutex logMutex;
    QString log;
};

} // namespace

// Which screen each door opens for a market with and without H5 pages, and what the page
// loads or shows: an H5 market's bill keys open the settlement page, key 14 the mall page
// (with no link test first); an address that is empty or no web page loads nothing and
// shows the page's own failure text; without H5 the bill keys keep the bill container.
TEST_F(SaleM3WebPagesTest, DoorsOpenThePagesOfAnH5Market)
{
    const QString h5 = QStringLiteral("http://127.0.0.1:1/h5/index.html");
    const QString store = QStringLiteral("http://127.0.0.1:1/store/index.html");
    struct Case {
        const char* name;
        Door door;
        quint64 key;
        QString h5, store;
        const char* container;   // the bill container's class; null: the web page
        int tab;
        bool isTrade;
        QString loads;           // the address loaded; empty: nothing loads
        QString shows;           // the page's own text; null: none
    } cases[] = {
        {"registration key of an H5 market", Door::Bill, 10, h5, store, nullptr, 0, true, h5 + u'?' + kLogonQuery, {}},
        {"costs key of an H5 market", Door::Bill, 13, h5, {}, nullptr, 0, true, h5 + u'?' + kLogonQuery, {}},
        {"key 14 of an H5 market", Door::Subscribe, 14, h5, store, nullptr, 0, false, store + u'?' + kLogonQuery, {}},
        {"key 14 of a market without H5", Door::Subscribe, 14, {}, store, nullptr, 0, false, store + u'?' + kLogonQuery, {}},
        {"a site address with its own query", Door::Bill, 11, h5 + QStringLiteral("?shop=2"), {}, nullptr, 0, true,
         h5 + QStringLiteral("?shop=2&") + kLogonQuery, {}},
        {"owner change key without H5", Door::Bill, 11, {}, store, "SaleM3_BillMainViewController", 1, false, {}, {}},
        {"bill list key without H5", Door::Bill, 12, {}, {}, "SaleM3_BillMainViewController", 2, false, {}, {}},
        {"an empty mall address", Door::Subscribe, 14, h5, {}, nullptr, 0, false, {}, kMallFailure},
        {"a mall address of a local file", Door::Subscribe, 14, {}, QStringLiteral("file:///etc/passwd"), nullptr, 0,
         false, {}, kMallFailure},
        {"an H5 address that runs a script", Door::Bill, 10, QStringLiteral("javascript:alert(1)"), {}, nullptr, 0, true,
         {}, kSettlementFailure},
        {"an H5 address without a host", Door::Bill, 12, QStringLiteral("http:///index.html"), {}, nullptr, 0, true, {},
         kSettlementFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewController* screen = openAt(c.door, h5Trader(c.h5, c.store), c.key);
        ASSERT_TRUE(screen) << alertMessages().join(u' ').toStdString();
        if (c.container) {
            auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
            ASSERT_TRUE(container) << screen->metaObject()->className();
            EXPECT_EQ(QLatin1String(screen->metaObject()->className()), QLatin1String("qorv::") + QLatin1String(c.container));
            EXPECT_EQ(container->selectVC(), c.tab);
            continue;
        }
        auto* page = qobject_cast<SaleM3_DeliveryWebViewController*>(screen);
        ASSERT_TRUE(page) << screen->metaObject()->className();
        EXPECT_EQ(page->isTrade(), c.isTrade);
        EXPECT_EQ(page->title(), text(c.isTrade ? "bill_isOK" : "billQuerySellStoryTitle"));
        FakeWebPage* site = siteOf(screen);
        ASSERT_TRUE(site);
        if (c.loads.isEmpty()) { EXPECT_TRUE(site->url().isEmpty()) << site->url().toString().toStdString(); }
        else EXPECT_EQ(site->url().toString(QUrl::FullyEncoded), c.loads);
        EXPECT_EQ(site->html(), c.shows);
        EXPECT_EQ(SaleM3_MemoryData::GetInstance()->session()->moduleID, QStringLiteral("10"));
    }
    QStringList sent;
    for (const auto& request : servlet.sent()) sent << request.second;
    EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join(u' ').toStdString() << " after "
                                           << sent.join(u' ').toStdString();
}

// A load that fails, before the site answered or after, shows the failing page's own text
// in place of the site; a load that succeeds shows the site.
TEST_F(SaleM3WebPagesTest, AFailedLoadShowsThePagesOwnFailureText)
{
    const TraderVO t = h5Trader(QStringLiteral("http://127.0.0.1:1/h5/index.html"),
                                QStringLiteral("http://127.0.0.1:1/store/index.html"));
    struct Case {
        const char* name;
        Door door;
        quint64 key;
        bool loadSucceeds;
        QString shows;
    } cases[] = {
        {"settlement page, site unreachable", Door::Bill, 10, false, kSettlementFailure},
        {"mall page, site unreachable", Door::Subscribe, 14, false, kMallFailure},
        {"settlement page, site answered", Door::Bill, 12, true, {}},
        {"mall page, site answered", Door::Subscribe, 14, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWebPage* site = siteOf(openAt(c.door, t, c.key));
        ASSERT_TRUE(site);
        ASSERT_FALSE(site->url().isEmpty());
        EXPECT_TRUE(site->html().isNull()) << "nothing but the site before the load ends";
        site->finishLoad(c.loadSucceeds);
        EXPECT_EQ(site->html(), c.shows);
    }
}

// The trader and the module reach the site as values: characters that would end a value,
// start a parameter or cut the address are percent-encoded, so the site reads back
// exactly the trader ID and no parameter of its making.
TEST_F(SaleM3WebPagesTest, ValuesNeedingEncodingReachTheSiteIntact)
{
    const QString traderID = QStringLiteral("张 三&FromModuleID=99#x");
    for (const Door door : {Door::Bill, Door::Subscribe}) {
        SCOPED_TRACE(door == Door::Bill ? "settlement page" : "mall page");
        TraderVO t = h5Trader(QStringLiteral("http://127.0.0.1:1/h5/index.html"),
                              QStringLiteral("http://127.0.0.1:1/store/index.html"));
        t.traderID = traderID;
        FakeWebPage* site = siteOf(openAt(door, t, door == Door::Bill ? 10 : 14));
        ASSERT_TRUE(site);
        const QUrl loaded = site->url();
        EXPECT_EQ(loaded.path(), door == Door::Bill ? QStringLiteral("/h5/index.html") : QStringLiteral("/store/index.html"));
        EXPECT_TRUE(loaded.fragment().isNull()) << "the trader ID cuts nothing off";
        const QUrlQuery query(loaded);
        QStringList names;
        for (const auto& [name, value] : query.queryItems()) names << name;
        EXPECT_EQ(names, QStringList({"sessionID", "userID", "FromModuleID", "FromLogonType", "LogonType"}));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("userID"), QUrl::FullyDecoded), traderID);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("FromModuleID")), QStringLiteral("10"));
        EXPECT_TRUE(loaded.toString(QUrl::FullyEncoded)
                        .contains(QStringLiteral("userID=%E5%BC%A0%20%E4%B8%89%26FromModuleID%3D99%23x&")));
    }
}

// Opening either page names the address in the log with the session masked; the session
// itself appears in no line.
TEST_F(SaleM3WebPagesTest, TheSessionNeverReachesTheLogInTheClear)
{
    const TraderVO t = h5Trader(QStringLiteral("http://127.0.0.1:1/h5/index.html"),
                                QStringLiteral("http://127.0.0.1:1/store/index.html"));
    ASSERT_TRUE(siteOf(openAt(Door::Bill, t, 10)));
    ASSERT_TRUE(siteOf(openAt(Door::Subscribe, t, 14)));
    const QString lines = logged();
    EXPECT_TRUE(lines.contains(QStringLiteral("http://127.0.0.1:1/h5/index.html?sessionID=******&userID=demo001")))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("http://127.0.0.1:1/store/index.html?sessionID=******&userID=demo001")));
    EXPECT_FALSE(lines.contains(kSessionID)) << lines.toStdString();
}

// ---------------------------------------------------------------------------------------
// Against the built demo exchange serving its M3 market with the sale H5 option: the
// market-style query names both sites, the bill card's door opens the settlement site and
// key 14 the mall site inside the client, and each site shows the values it was opened with.

namespace {

// The sale M3 module as the shared M3 demo walk starts it.
struct SaleM3WebTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static void registerScreens() { SaleM3_Trade::registerScreens(); }
    using Entry = SaleM3_Trade;
    static QString servletPath() { return QStringLiteral("/sale-frontend-trade/mobileHttpServlet"); }
    // The record with the sale rights and the sites the card reads of the market.
    static std::shared_ptr<TraderVO> trader(SaleM3_Trade& entry, const TraderVO& t, const QString& url)
    {
        return entry.getBillManagementWebURL(t, url);
    }
};

class SaleM3WebPagesDemoTest : public IssueSaleM3DemoWalk<SaleM3WebTwin> {
protected:
    void SetUp() override
    {
        Clock::setCurrent(clock);
        IssueSaleM3DemoWalk::SetUp();
        WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    }
    void TearDown() override
    {
        IssueSaleM3DemoWalk::TearDown();
        WebPage::setFactory({});
    }
    QStringList demoArguments() const override { return {QStringLiteral("--sale-h5")}; }
    // The door's screen shown in the window, as the card shows it.
    ViewController* show(const std::function<ViewController*()>& door)
    {
        ViewController* screen = runOnWorker(door);
        if (screen) {
            window->setRootViewController(new NavigationController(screen));
            settle();
        }
        return screen;
    }
    // The page the site serves at the address the client loaded.
    std::string served(const QUrl& address) const
    {
        httplib::Client client("127.0.0.1", demo.tradePort);
        const QString target = address.path(QUrl::FullyEncoded) + u'?' + address.query(QUrl::FullyEncoded);
        const auto res = client.Get(target.toStdString());
        return res && res->status == 200 ? res->body : std::string();
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
};

} // namespace

TEST_F(SaleM3WebPagesDemoTest, TheBillCardOpensTheSettlementSiteAndKey14TheMallSite)
{
    const auto trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on and the card reads the market's pages";
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(demo.tradePort);
    EXPECT_EQ(trader->tradeHaveH5, site + QStringLiteral("/sale-delivery/index.html"));
    EXPECT_EQ(trader->supportStoreBill, site + QStringLiteral("/sale-store/index.html"));
    struct Case {
        const char* name;
        std::function<ViewController*()> door;
        bool isTrade;
        const char* heading;   // what the site shows it is
        QString address;
    } cases[] = {
        {"the bill card", [&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 10, url, &host); }, true, "交收",
         trader->tradeHaveH5},
        {"key 14", [&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, 14, url, &host); }, false, "商城提货",
         trader->supportStoreBill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = qobject_cast<SaleM3_DeliveryWebViewController*>(show(c.door));
        ASSERT_TRUE(page) << "the web page, not the bill container";
        EXPECT_EQ(page->isTrade(), c.isTrade);
        EXPECT_TRUE(page->isVisible());
        auto* loaded = qobject_cast<FakeWebPage*>(page->webView());
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->url().toString(QUrl::FullyEncoded),
                  c.address + QStringLiteral("?sessionID=%1&userID=demo001&FromModuleID=10&FromLogonType=mobile&LogonType=web")
                                  .arg(trader->sessionID));
        const QString body = QString::fromStdString(served(loaded->url()));
        EXPECT_TRUE(body.contains(QStringLiteral("<h3>%1</h3>").arg(QString::fromUtf8(c.heading)))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("<td>sessionID</td><td>%1</td>").arg(trader->sessionID)));
        EXPECT_TRUE(body.contains(QStringLiteral("<td>userID</td><td>demo001</td>")));
        EXPECT_TRUE(body.contains(QStringLiteral("<td>FromModuleID</td><td>10</td>")));
    }
    EXPECT_TRUE(host.received().isEmpty());
}

// Both pages log the site on with the module trade management names in the record, the
// module of the trader's logon, whichever module that was; the issue twin's door does the
// same, so a trader who logged on through either reaches one site session.
TEST_F(SaleM3WebPagesTest, PagesNameTheLogonModuleOfTheRecord)
{
    const QString h5 = QStringLiteral("http://127.0.0.1:1/h5/index.html");
    const QString store = QStringLiteral("http://127.0.0.1:1/store/index.html");
    for (const QString module : {QStringLiteral("1"), QStringLiteral("10")}) {
        for (const Door door : {Door::Bill, Door::Subscribe}) {
            SCOPED_TRACE((module + (door == Door::Bill ? " settlement page" : " mall page")).toStdString());
            TraderVO t = h5Trader(h5, store);
            t.tradeModelID = module;
            FakeWebPage* site = siteOf(openAt(door, t, door == Door::Bill ? 10 : 14));
            ASSERT_TRUE(site);
            EXPECT_EQ(site->url().toString(),
                      (door == Door::Bill ? h5 : store) +
                          QStringLiteral("?sessionID=6000000123&userID=demo001&FromModuleID=%1&FromLogonType=mobile&LogonType=web")
                              .arg(module));
        }
    }
}
