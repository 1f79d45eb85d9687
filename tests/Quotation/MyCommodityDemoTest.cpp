// The own commodities against the built demo exchange: after SetPage 7 the exchange
// pushes the asked commodities' quotes every second, without further requests, until
// the screen leaves.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_MyCommodityVC.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class MyCommodityDemoTest : public QuotationDemoFixture {};

TEST_F(MyCommodityDemoTest, TheExchangePushesTheOwnListAfterSetPageSeven)
{
    ASSERT_TRUE(demo->start());
    const QuotationStartVO start = demoStartRecord(*demo);
    QuotationCommunicate::setUserID(QStringLiteral("demo001"));
    QuotationCommunicate::registerScreens();
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    auto m = memory();
    ASSERT_TRUE(runUntil([&] { return m->isConnectSuccessful.load() && !m->timebargainMarket().isEmpty(); }));
    m->askforDataTimeSpace = 0;
    Quotation_MyCommodityQuote gold;
    gold.marketID = QStringLiteral("41");
    gold.commodityID = QStringLiteral("410001");
    m->setMyCommodityArray(Quotation_TradeType::Timebargain, {gold});

    std::atomic<int> replies{0};
    QObject context;
    NotificationCenter::defaultCenter().addObserver(QLatin1String(QuotationNotifications::kMyCommodityPageShouldReload),
                                                    &context, [&](const Notification&) { ++replies; });
    auto window = std::make_unique<MainWindow>();
    auto* container = new Quotation_MyCommodityVC;
    window->setRootViewController(new Quotation_MyCommodityNavigationVC(container));
    window->show();
    ASSERT_TRUE(runUntil([&] { return container->pageVC() && container->pageVC()->dataList().value(0).curPrice > 0; }));
    // The screen asked twice (load and appearance) and a few property replies post the same
    // name; beyond those, replies keep coming only because the exchange pushes them.
    ASSERT_TRUE(runUntil([&] { return replies.load() >= 8; }));
    window.reset();
    settle();
    Storyboard::remove(QStringLiteral("Quotation_CommodityDetail"));
}

} // namespace
