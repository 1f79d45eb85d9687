// An order page whose holdings answer the centre holds: the window goes on painting. Qt's
// raster engine splits a large fill (the page's progress overlay, the window's ground) over
// Qt's global thread pool and waits for the parts on the GUI thread; on a two-core machine
// that pool has two threads, and a query parked there freezes every paint until its
// time-out. The pool is set to two threads here, as such a machine has it. The container
// makes its buy and sell pages together: only the page shown asks for the holdings.
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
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
        window->setRootViewController(new ViewController);
        settle();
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

    std::shared_ptr<IssueSale_MemoryData> memory;
    int pool = 0;
};

} // namespace

TEST_F(IssueSaleHeldHoldingsTest, TheWindowPaintsWhileThePageShownWaitsForItsHoldings)
{
    const QString pages = QStringLiteral("OmegaPages");
    const auto unregister = qScopeGuard([&] { Storyboard::remove(pages); });
    const IssueSaleProfile pageProfile = profile;
    Storyboard::registerScreen(pages, QStringLiteral("OmegaSale_BVC"),
                               [pageProfile] { return new IssueSale_OrderPage(pageProfile, IssueSaleSide::Buy); });
    Storyboard::registerScreen(pages, QStringLiteral("OmegaSale_CVC"),
                               [pageProfile] { return new IssueSale_OrderPage(pageProfile, IssueSaleSide::Sell); });

    auto held = std::make_shared<FailExchange>();
    held->setUrlPrefix(servlet.url(kOmegaSubscribePath));
    held->setBodyMarker("hold_query");
    held->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(held);
    servlet.script(QStringLiteral("hold_query"), {omegaReply("hold_query", t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                            "<TC>0</TC><UT>1</UT></RESULT><RESULTLIST></RESULTLIST>"))});
    window->resize(800, 1200);

    // 买入: the trade container opens on its buy page; the sell page is made beside it.
    auto* container = new IssueSale_MainViewController(profile, profile.tradeContainer);
    container->setSelectWithE_IssueM6FunctionKey(1);
    window->setRootViewController(new NavigationController(container));
    ASSERT_TRUE(held->waitUntilFaulting(10000)) << "the holdings query never left";
    settle();
    auto* buy = qobject_cast<IssueSale_OrderPage*>(container->pageController(1));
    auto* sell = qobject_cast<IssueSale_OrderPage*>(container->pageController(2));
    ASSERT_TRUE(buy && sell);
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
