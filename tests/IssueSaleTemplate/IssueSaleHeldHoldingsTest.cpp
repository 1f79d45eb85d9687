// An order page whose holdings answer the centre holds: the window goes on painting. Qt's
// raster engine splits a large fill (the page's progress overlay, the window's ground) over
// Qt's global thread pool and waits for the parts on the GUI thread; on a two-core machine
// that pool has two threads, and a query parked there freezes every paint until its
// time-out. The pool is set to two threads here, as such a machine has it. The container
// makes its buy and sell pages together: only the page shown asks for the holdings. A page
// shown again while its query is held asks nothing more, an order leaves beside the held
// queries, and a held query that fails after its page was left is not told over another.
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

const char* const kRows =
    "<REC><COI>C1</COI><CON>甲醇</CON><CS>0</CS><MPM>0.01</MPM><SPU>11.00</SPU><SPD>9.00</SPD><PRC>10.00</PRC></REC>";

// Releases what the test holds if the GUI thread has not come back by then, so a client
// that parks the query on Qt's pool fails with a long wait measured instead of hanging.
class Watchdog {
public:
    Watchdog(int ms, std::function<void()> release)
        : thread_([this, ms, release = std::move(release)] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!changed_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done_; })) release();
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread thread_;
};

class IssueSaleHeldHoldingsTest : public IssueSaleSessionTest {
protected:
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        IssueSale_NSUserDefaultsTools(profile).setIsGuidePageTappedTrade(true);
        memory = startSession(QStringLiteral("20261214"), t(kRows));
        pool = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(2);
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        Storyboard::remove(kPages);
        QThreadPool::globalInstance()->setMaxThreadCount(pool);
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }

    // The longest the GUI thread waits in one paint of the whole window (its ground and
    // the progress overlay) and of a large translucent fill, over a few of each.
    qint64 longestPaint()
    {
        qint64 longest = 0;
        QImage canvas(800, 1200, QImage::Format_ARGB32_Premultiplied);
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer timer;
            timer.start();
            window->repaint();
            longest = std::max(longest, timer.elapsed());
            timer.restart();
            QPainter painter(&canvas);
            painter.fillRect(canvas.rect(), QColor(0, 0, 0, 120));
            painter.end();
            longest = std::max(longest, timer.elapsed());
            pumpFor(10);
        }
        return longest;
    }

    // The trade container on its buy page (0 another page, 1 买入, 2 卖出), its order pages
    // made as the module's storyboard makes them.
    IssueSale_MainViewController* openTrade()
    {
        const IssueSaleProfile pageProfile = profile;
        Storyboard::registerScreen(kPages, QStringLiteral("OmegaSale_BVC"),
                                   [pageProfile] { return new IssueSale_OrderPage(pageProfile, IssueSaleSide::Buy); });
        Storyboard::registerScreen(kPages, QStringLiteral("OmegaSale_CVC"),
                                   [pageProfile] { return new IssueSale_OrderPage(pageProfile, IssueSaleSide::Sell); });
        auto* container = new IssueSale_MainViewController(profile, profile.tradeContainer);
        container->setSelectWithE_IssueM6FunctionKey(1);
        window->setRootViewController(new NavigationController(container));
        return container;
    }
    // The trade container opened while its holdings are held, once the buy page's query is
    // out; the buy and sell pages are the ones it made.
    void openTradeWhileHeld(FailExchange& held)
    {
        container = openTrade();
        ASSERT_TRUE(held.waitUntilFaulting(10000)) << "the holdings query never left";
        settle();
        buy = qobject_cast<IssueSale_OrderPage*>(container->pageController(1));
        sell = qobject_cast<IssueSale_OrderPage*>(container->pageController(2));
        ASSERT_TRUE(buy && sell);
    }
    // Every hold_query answer is held until the test lets it go or times it out.
    std::shared_ptr<FailExchange> holdHoldings()
    {
        auto held = std::make_shared<FailExchange>();
        held->setUrlPrefix(servlet.url(kOmegaSubscribePath));
        held->setBodyMarker("hold_query");
        held->setFault(FailExchange::Fault::StallAfterHeaders);
        servlet.script(QStringLiteral("hold_query"), {omegaReply("hold_query", t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                                "<TC>0</TC><UT>1</UT></RESULT><RESULTLIST></RESULTLIST>"))});
        return held;
    }
    static QStringList busyAlerts()
    {
        QStringList out;
        for (const QString& m : alertMessages())
            if (m.contains(t("网络繁忙"))) out.append(m);
        return out;
    }

    static inline const QString kPages = QStringLiteral("OmegaPages");
    std::shared_ptr<IssueSale_MemoryData> memory;
    int pool = 0;
    IssueSale_MainViewController* container = nullptr;
    IssueSale_OrderPage* buy = nullptr;
    IssueSale_OrderPage* sell = nullptr;
};

} // namespace

TEST_F(IssueSaleHeldHoldingsTest, TheWindowPaintsWhileThePageShownWaitsForItsHoldings)
{
    const auto held = holdHoldings();
    ScopedExchange scoped(held);
    window->resize(800, 1200);

    // 买入: the trade container opens on its buy page; the sell page is made beside it.
    ASSERT_NO_FATAL_FAILURE(openTradeWhileHeld(*held));
    EXPECT_EQ(buy->holdingQueries(), 1);
    EXPECT_EQ(sell->holdingQueries(), 0) << "a page not shown asks nothing";
    EXPECT_EQ(servlet.count(QStringLiteral("hold_query")), 1);

    {
        const Watchdog watchdog(3000, [held] { held->release(); });
        EXPECT_LE(longestPaint(), 100) << "a paint waited for the held query";
        EXPECT_EQ(buy->commodityInputView(), nullptr) << "measured while the query was held";
    }

    // The sell page shown asks once for itself; the buy page asks nothing meanwhile.
    container->goToTargetPageWithIndex(2);
    settle();
    EXPECT_EQ(sell->holdingQueries(), 1);
    EXPECT_EQ(buy->holdingQueries(), 1);
    held->release();
    ASSERT_TRUE(pumpUntil([&] { return buy->commodityInputView() && sell->commodityInputView(); }));
    EXPECT_EQ(servlet.count(QStringLiteral("hold_query")), 2);
}

// 卖出 and 买入 tapped in turn thirty times while the centre holds every holdings answer: each
// page has one query out, and each showing takes its answer. An order placed then reaches the
// centre while the queries are still held. Once they fail, with both pages left, nothing is
// told over the page shown; a query of the page shown that fails is told over it.
TEST_F(IssueSaleHeldHoldingsTest, APageShownAgainAndAgainAsksOnceAndItsOrderLeavesBesideTheHeldQuery)
{
    const auto held = holdHoldings();
    ScopedExchange scoped(held);
    servlet.script(QStringLiteral("query_buyorsell_quantity"),
                   {omegaResult("query_buyorsell_quantity", 0, QString(), QStringLiteral("<Q>40</Q>"))});
    servlet.script(QStringLiteral("order"), {omegaResult("order", 0, QString(), t("<ON>77</ON>"))});

    ASSERT_NO_FATAL_FAILURE(openTradeWhileHeld(*held));
    for (int tap = 0; tap < 30; ++tap) {
        container->goToTargetPageWithIndex(tap % 2 == 0 ? 2 : 1);
        settle();
    }
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("hold_query")) >= 2; }));
    settle();
    EXPECT_EQ(buy->holdingQueries(), 16);
    EXPECT_EQ(sell->holdingQueries(), 15);
    EXPECT_EQ(servlet.count(QStringLiteral("hold_query")), 2) << "one query out per page";
    ASSERT_TRUE(buy->isAppeared());

    // An order from the buy page: the centre has it while both holdings answers are held.
    IssueSale_OrderFormCell* form = buy->buyCell();
    form->setInfo(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QStringLiteral("C1")));
    form->changeCommodituTD();
    form->bsQuantityLabel()->setText(QStringLiteral("50"));
    form->priceTF()->setText(QStringLiteral("10.5"));
    form->quantityTF()->setText(QStringLiteral("12"));
    form->orderSubmitClicked();
    auto* card = qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    ASSERT_TRUE(card) << "the order's confirmation";
    card->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order")) == 1; }, 10000))
        << "the order waited behind the held queries";
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(AlertController::topAlert()->message(), t("orderSuccess"));
    EXPECT_EQ(buy->commodityInputView(), nullptr) << "the buy page's holdings are still held";
    EXPECT_EQ(sell->commodityInputView(), nullptr) << "the sell page's holdings are still held";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    settle();

    // Another page of the container: both order pages are left when their queries fail (and
    // the queries the accepted order asked after them fail too).
    container->goToTargetPageWithIndex(0);
    settle();
    const int asked = servlet.count(QStringLiteral("hold_query"));
    held->timeOut();
    ASSERT_TRUE(pumpUntil([&] {
        return buy->commodityInputView() && sell->commodityInputView() && !buy->isQueryingHoldings()
               && !sell->isQueryingHoldings();
    }));
    EXPECT_GT(servlet.count(QStringLiteral("hold_query")), asked) << "the accepted order asked each page again";
    settle();
    EXPECT_EQ(busyAlerts(), QStringList()) << "a left page's failed query rose over another page";
    EXPECT_TRUE(ModuleAlerts::waiting(profile.module.moduleKey()).isEmpty()) << "nor waits to";

    // The buy page shown again asks afresh; its own failure is told over it.
    const int before = servlet.count(QStringLiteral("hold_query"));
    container->goToTargetPageWithIndex(1);
    ASSERT_TRUE(pumpUntil([&] { return !busyAlerts().isEmpty(); }, 10000)) << "the page shown heard nothing of its failure";
    EXPECT_EQ(servlet.count(QStringLiteral("hold_query")), before + 1);
    EXPECT_EQ(busyAlerts().size(), 1);
}
