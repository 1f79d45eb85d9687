// The detail screen against the built demo exchange: opened through the facade, its
// minute-line page fills from the socket and repaints as answers arrive.
#include "QuotationTestSupport.h"
#include "HttpTrade/ReplyFigure.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PageMinLine.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/View.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class CommodityDetailDemoTest : public QuotationDemoFixture {};

// The test lets the event loop run at each runUntil, because the answers reach the screen through
// the socket. It waits for the connection before opening the screen, so a failure in a later wait
// points at the page and not at the login.
TEST_F(CommodityDetailDemoTest, TheMinuteLineFillsAndRepaintsFromTheExchange)
{
    ASSERT_TRUE(demo->start());
    const QuotationStartVO start = demoStartRecord(*demo);
    QuotationCommunicate::setUserID(QStringLiteral("demo001"));
    QuotationCommunicate::registerScreens();
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    auto m = memory();
    ASSERT_TRUE(runUntil([&] { return m->isConnectSuccessful.load(); }));

    const Quotation_CommodityInfo gold(QStringLiteral("41"), QStringLiteral("410001"));
    // The returned controller is held by the unique_ptr, so this test decides when the screen
    // goes.
    std::unique_ptr<ViewController> screen(facade->getTimeLineView(
        CommodityVO{QStringLiteral("3086"), QStringLiteral("41"), gold.commodityID, QStringLiteral("4"), false}));
    ASSERT_TRUE(screen);
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(screen.get());
    ASSERT_TRUE(detail);
    detail->resize(390, 700);
    detail->show();
    // The view is tested first because it is dereferenced right after this wait, and d before its
    // fields because the lookup may give null. Quote, minute points and bills are all required, so
    // one early answer alone does not end the wait.
    ASSERT_TRUE(runUntil([&] {
        const auto d = m->getCommodityDataWithCommodityInfo(gold);
        return detail->minLineMainView() && d && d->quote && !d->minLineArray.isEmpty() && !d->billDataArray.isEmpty();
    }));
    auto* page = qobject_cast<Quotation_PageMinLine*>(detail->minLineMainView()->mainGraph());
    ASSERT_TRUE(page);
    // A repaint after the data arrived draws the panel and with it the level buttons.
    ASSERT_TRUE(runUntil([&] { return !detail->minLineMainView()->findChildren<QPushButton*>().isEmpty(); }));
    // The cache key changes when a picture is redrawn, even if the pixels come out the same.
    // Comparing keys therefore detects the repaint itself, without needing a price to move.
    const qint64 shown = detail->minLineMainView()->picture().cacheKey();
    ASSERT_TRUE(runUntil([&] { return detail->minLineMainView()->picture().cacheKey() != shown; }))
        << "new answers repaint the page";
    EXPECT_GT(page->minLine()->curMinLineNum(), 0);

    // A tapped level hands on its price as shown: a text with the commodity's decimals.
    QStringList prices;
    QObject context;
    // The observer writes to prices through a reference, so prices has to outlive the posting of
    // this notification.
    NotificationCenter::defaultCenter().addObserver(QLatin1String(Quotation_LevelTap::kSenderPrice), &context,
                                                    [&](const Notification& n) {
                                                        if (const QString* p = n.objectAs<QString>()) prices << *p;
                                                    });
    // The size is checked straight after the clicks with no event loop in between, so the price
    // has to be posted within click(). A second button with the buy tag would add a second entry
    // and fail the count.
    for (QPushButton* b : detail->minLineMainView()->findChildren<QPushButton*>())
        if (View::tag(b) == Quotation_DrawQuote::kBuyTag) b->click();
    ASSERT_EQ(prices.size(), 1);
    // A text that cannot be read as a number becomes 0 here and fails the comparison.
    EXPECT_GT(ReplyFigure::number(prices.first()).value_or(0), 0) << prices.first().toStdString();
    const auto property = m->commodityProperty(gold);
    ASSERT_TRUE(property);
    const qsizetype point = prices.first().indexOf(QLatin1Char('.'));
    // For "385.20" the size is 6 and the point is at 3, which gives 6 - 3 - 1 = 2 decimals.
    // Without a point the index is -1 and the formula would count the whole text, hence the
    // separate 0.
    EXPECT_EQ(point < 0 ? 0 : prices.first().size() - point - 1, property->getPrecision()) << prices.first().toStdString();
    // Ending the screen here destroys it while context and prices still exist. Left to the end of
    // the scope, it would outlive both, since they are declared after it.
    screen.reset();
}

} // namespace
