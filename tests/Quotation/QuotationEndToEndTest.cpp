// The quotation module against the built demo exchange, started on free ports: the
// market list, the commodity table and a quote that moves, and the quotation tab's list.
#include "QuotationTestSupport.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_TradeModeScreen.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationEndToEndTest : public QuotationDemoFixture {
protected:
    // Starts the demo exchange on free ports; answers its quotation port (0 on failure).
    int startDemo() { return demo->start() ? demo->quotePort : 0; }
    static float price(const Quotation_CommodityInfo& key)
    {
        const auto data = memory()->getCommodityDataWithCommodityInfo(key);
        return data && data->quote ? data->quote->curPrice : -1;
    }
};

TEST_F(QuotationEndToEndTest, TheDemosCommoditiesAndMovingPricesReachTheTablesAndTheList)
{
    const int port = startDemo();
    ASSERT_GT(port, 0);
    QuotationStartVO start;
    start.ip = QStringLiteral("127.0.0.1");
    start.port = QString::number(port);
    start.httpPort = QStringLiteral("0");
    start.tradeModuleArray = {{QStringLiteral("4"), QStringLiteral("订单交易")}, {QStringLiteral("1"), QStringLiteral("发行交易")}};
    start.allMarketInfoArray = {{QStringLiteral("3086"), QStringLiteral("演示"), QString(), QStringLiteral("4|41;1|11;3|31")}};
    start.signalMarketID = QStringLiteral("-1");
    QuotationCommunicate::setUserID(QStringLiteral("demo001"));
    auto facade = QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(&start, nullptr);
    ASSERT_TRUE(advanceUntil([] { return memory()->isConnectSuccessful.load(); }));
    EXPECT_EQ(memory()->timebargainMarket(), QStringList{QStringLiteral("41")});
    EXPECT_EQ(memory()->marketData(QStringLiteral("31"))->marketType, 3u);

    // The list of the first trade mode (time-bargain) makes its market current and ranks it.
    Quotation_TradeModeScreen screen(QStringLiteral("行情"));
    screen.setIndex(0);
    EXPECT_EQ(screen.marketID(), QStringLiteral("41"));
    ASSERT_TRUE(advanceUntil([] {
        const auto m = memory()->marketData(QStringLiteral("41"));
        return m && m->hasTradeSections() && memory()->commodityProperty({QStringLiteral("41"), QStringLiteral("410001")});
    }));
    screen.askForDataOnTimer();
    ASSERT_TRUE(advanceUntil([&] {
        pumpFor(1);
        return screen.model()->rowCount() == 3;
    }));
    QStringList names;
    for (int row = 0; row < 3; ++row) names << screen.model()->item(row, 0)->text();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("白银延期"), QStringLiteral("铂金延期"), QStringLiteral("黄金延期")}));

    // A quote, and later another price for it.
    const Quotation_CommodityInfo gold(QStringLiteral("41"), QStringLiteral("410001"));
    auto ask = [&] {
        auto r = std::make_shared<Quotation_QuoteRequestVO>();
        r->commodityInfo = gold;
        memory()->askForData(r);
    };
    ask();
    ASSERT_TRUE(advanceUntil([&] { return price(gold) > 0; }));
    const float first = price(gold);
    EXPECT_TRUE(advanceUntil([&] {
        ask();
        QThread::msleep(20);
        return price(gold) > 0 && price(gold) != first;
    }));
}

} // namespace
