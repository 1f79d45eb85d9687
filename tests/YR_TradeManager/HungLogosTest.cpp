// Trade management with every market logo hung at the file server: each screen that shows
// logos (the logon's market grid and chosen market, the logon list, the trader switch, the
// binding list, the trader filter, the main page) opened and left again and again, as a
// trader looking through them does; then a logon, a switch and a bound trader's logon. Each
// reaches the centre at once, the logos still hanging, and each logo address was asked of
// the file server once however often it was shown.
#include "LogonScreensFixture.h"
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/RemoteImageLoader.h"
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "platform/ui/ImageView.h"
#include "support/FakeHttpServer.h"
#include "support/HeldFileServer.h"

#include <QPointer>

#include <algorithm>

using namespace qorv;

namespace {

constexpr int kShowings = 18;

class HungLogosTest : public test::LogonScreensFixture {
protected:
    void SetUp() override
    {
        test::LogonScreensFixture::SetUp();
        auto m = store();
        m->quilvr_fileServer = files.url(QStringLiteral("/file/"));
        for (const auto& market : m->allMarketInfoArray)
            market->logo = QStringLiteral("images/market_%1.png").arg(market->marketID);
        test::FakeReply accepted;
        accepted.body = "<GNNT><REP name=\"user_login\"><RESULT><RETCODE>0</RETCODE></RESULT></REP></GNNT>";
        centre.setDefaultReply(accepted);
        // The scripted sequence, its user_login sent to the fake centre first, from the
        // worker the screen runs its logon on.
        auto scripted = logon;
        const QString servlet = centre.url(QStringLiteral("/uic-frontend/mobileHttpServlet"));
        TradeManager_TraderLogon::install([scripted, servlet](const QString& market, const QString& trader,
                                                              const QString& password, bool list, bool refresh) {
            HttpRequest request;
            request.method = "POST";
            request.url = servlet;
            request.body = "<GNNT><REQ name=\"user_login\"><M>" + market.toUtf8() + "</M><U>" + trader.toUtf8() +
                           "</U></REQ></GNNT>";
            HttpExchange::current()->perform(request);
            return (*scripted)(market, trader, password, list, refresh);
        });
    }
    void TearDown() override
    {
        files.release();
        EXPECT_TRUE(test::pumpUntil([] { return RemoteImageLoader::shared().inFlight() == 0; }));
        test::LogonScreensFixture::TearDown();
    }
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }
    // The traders the centre has been asked to log on, in order.
    QStringList logonsAtTheCentre() const
    {
        QStringList out;
        for (const auto& r : centre.requests())
            if (r.body.contains("user_login")) out << QString::fromUtf8(r.body.mid(r.body.indexOf("<U>") + 3, 5));
        return out;
    }
    void present(ViewController* screen)
    {
        window->rootViewController()->presentViewController(screen, false);
        test::settle();
    }
    void dismiss()
    {
        window->rootViewController()->dismissViewController(false);
        test::settle();
    }
    void pushAndPop(ViewController* screen)
    {
        nav->pushViewController(screen, false);
        test::settle();
        nav->popViewController(false);
        test::settle();
    }

    // Declared before the fixture's window goes: the screens' answers find nothing.
    test::HeldFileServer files;
    test::FakeHttpServer centre;
};

} // namespace

TEST_F(HungLogosTest, ALogonASwitchAndABoundTradersLogonReachTheCentreWhileEveryLogoHangs)
{
    writeBound();
    store()->setBindingPassword(QStringLiteral("123456"));
    auto* root = show(new TradeManager_SelectMarketLogonVC);
    const auto markets = store()->allMarketInfoArray;

    // Each screen that shows the logos, opened and left again and again.
    for (int i = 0; i < kShowings; ++i) {
        SCOPED_TRACE(i);
        root->gotoSelectedMarketBtnclick();
        test::settle();
        auto* grid = qobject_cast<TradeManager_SelectedMarketVC*>(root->presentedViewController());
        ASSERT_NE(grid, nullptr) << "the logon's market grid";
        ASSERT_EQ(grid->cells().size(), markets.size());
        grid->closeBtnClick();
        test::settle();
        root->chooseMarketFromList(markets.at(i % markets.size()));

        pushAndPop(new TradeManager_LogonListVC);
        pushAndPop(new TradeManager_BindingListVC);

        auto* chooser = qobject_cast<TradeManager_ChangeTraderVC*>(Storyboard::instantiate(
            QStringLiteral("TradeManager_MainPageStoryboard"), QStringLiteral("TradeManager_ChangeTraderVC")));
        ASSERT_NE(chooser, nullptr);
        present(chooser);
        dismiss();

        auto* filter = new TradeManager_MemberTradeFilterVC;
        filter->setModalPresentationStyle(ViewController::PresentationStyle::OverCurrentContext);
        for (const auto& bound : TradeManager_MemoryDataCacheTools::getBindingTradesArray()) filter->tradersDataArray << bound;
        present(filter);
        ASSERT_FALSE(filter->cells().isEmpty());
        dismiss();
    }
    // One download per logo address, the rest of the showings waiting for it.
    ASSERT_TRUE(files.waitForArrivals(int(markets.size())));
    EXPECT_EQ(RemoteImageLoader::shared().inFlight(), int(markets.size()));

    // A bound trader's logon from the logon list: the main page follows it.
    QPointer<TradeManager_LogonListVC> list = new TradeManager_LogonListVC;
    nav->pushViewController(list, false);
    test::settle();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->bindingDataArray.size(), 2);
    list->didSelectRowAtIndexPath(list->bindingTableView, IndexPath{0, 1});
    ASSERT_TRUE(test::pumpUntil([&] { return logonsAtTheCentre() == QStringList{"T0003"}; }))
        << "the bound trader's logon queued behind the logos";
    ASSERT_TRUE(test::pumpUntil([&] { return topClass() == QLatin1String("qorv::TradeManager_TradeMainPageVC"); }));
    QPointer<TradeManager_TradeMainPageVC> page = qobject_cast<TradeManager_TradeMainPageVC*>(nav->topViewController());
    ASSERT_TRUE(page);
    test::settle();

    // The main page's own logo shown again and again, then the switch to the other bound
    // trader from it (logged on silently with the stored password).
    for (int i = 0; i < kShowings; ++i) pushAndPop(new TradeManager_BindingListVC);
    ASSERT_TRUE(page);
    page->switchTrader(firstBound());
    ASSERT_TRUE(test::pumpUntil([&] { return logonsAtTheCentre().size() == 2; })) << "the switch queued behind the logos";
    EXPECT_EQ(logonsAtTheCentre().last(), QStringLiteral("T0002"));
    ASSERT_TRUE(test::pumpUntil([&] { return page && (!page->activityIndicatorView() || page->activityIndicatorView()->isHidden()); }));
    test::settle();

    // The market-select logon of a trader not bound.
    QPointer<TradeManager_SelectMarketLogonVC> form = new TradeManager_SelectMarketLogonVC;
    nav->pushViewController(form, false);
    test::settle();
    ASSERT_TRUE(form);
    form->chooseMarketFromList(markets.at(0));
    form->traderIDTF->setText(QStringLiteral("T0001"));
    form->traderPWTF->setText(QStringLiteral("pw1"));
    form->logonBtnClick();
    ASSERT_TRUE(test::pumpUntil([&] { return logonsAtTheCentre().size() == 3; })) << "the logon queued behind the logos";
    EXPECT_EQ(logonsAtTheCentre().last(), QStringLiteral("T0001"));

    EXPECT_TRUE(files.holding()) << "every logo still hangs";
    EXPECT_EQ(files.arrived(), int(markets.size())) << "a logo address asked again while its download hung";
    QStringList asked = files.requestedPaths();
    asked.sort();
    EXPECT_EQ(asked, (QStringList{"/file/images/market_3086.png", "/file/images/market_3087.png",
                                  "/file/images/market_3088.png"}));
}

// What a screen shows once the hung logo comes: every view that waited for the address
// gets the picture, the ones on screens left meanwhile nothing.
TEST_F(HungLogosTest, EveryCellThatWaitedGetsTheLogoOnceItComes)
{
    auto* root = show(new TradeManager_SelectMarketLogonVC);
    QList<QPointer<TradeManager_SelectedMarketVC>> left;
    for (int i = 0; i < 3; ++i) {
        root->gotoSelectedMarketBtnclick();
        test::settle();
        left << qobject_cast<TradeManager_SelectedMarketVC*>(root->presentedViewController());
        ASSERT_TRUE(left.last());
        left.last()->closeBtnClick();
        test::settle();
    }
    root->gotoSelectedMarketBtnclick();
    test::settle();
    auto* grid = qobject_cast<TradeManager_SelectedMarketVC*>(root->presentedViewController());
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(files.waitForArrivals(3));
    const auto red = [](ImageView* view) {
        const QImage image = view->image().toImage();
        return !image.isNull() && image.pixelColor(image.width() / 2, image.height() / 2) == QColor(Qt::red);
    };
    for (auto* cell : grid->cells()) EXPECT_FALSE(red(cell->cellImage)) << "the placeholder while the logo hangs";
    files.release();
    ASSERT_TRUE(test::pumpUntil([&] {
        const auto cells = grid->cells();
        return std::all_of(cells.begin(), cells.end(), [&](auto* cell) { return red(cell->cellImage); });
    }));
    EXPECT_EQ(files.requestCount(), 3);
}
