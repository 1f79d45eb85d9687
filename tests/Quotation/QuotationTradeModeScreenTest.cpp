// The quotation tab's list: the market it makes current, the ranking it asks for at the
// refresh interval while shown, and the rows it shows when a ranking page arrives.
#include "QuotationTestSupport.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Quotation_TradeModeScreen.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuotationTradeModeScreenTest : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->initializeData();   // threads made, not started: requests stay queued
        m->tradeModeIDArray = {{QStringLiteral("1"), QStringLiteral("发行")}, {QStringLiteral("3"), QStringLiteral("报价")}};
        m->setMarketList(Quotation_TradeType::Quote, {QStringLiteral("31"), QStringLiteral("32")});
        m->askforDataTimeSpace = 3;
    }
    static QList<QByteArray> queued()
    {
        QList<QByteArray> out;
        for (const auto& r : memory()->sendThread()->takeQueuedRequests()) out << r->bytes();
        return out;
    }
};

TEST_F(QuotationTradeModeScreenTest, ShowsTheRankingOfTheFirstMarketOfItsTradeType)
{
    Quotation_TradeModeScreen screen(QStringLiteral("行情"));
    screen.setIndex(1);
    EXPECT_EQ(screen.marketID(), QStringLiteral("31"));
    EXPECT_EQ(memory()->curMarketID(), QStringLiteral("31"));
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("3"));
    EXPECT_EQ(queued().size(), 3);   // sections, properties, date of the new market

    const QByteArray ranking = hex("1A 0002 3331 FFFFFFFF 00 00 00000001 00000032 00000000 00000000");
    screen.beginAppearanceTransition(true, false);
    screen.endAppearanceTransition();
    ASSERT_TRUE(screen.isRefreshing());
    // A request every 3 s of the clock, queued from the GUI thread. The polling thread
    // wakes when a core is free, so each period's request is waited for, not assumed.
    QList<QByteArray> asked;
    for (int period = 1; period <= 2; ++period) {
        advance(3000);
        ASSERT_TRUE(pumpUntil([&] {
            asked += queued();
            return asked.size() >= period;
        }, 10000)) << "period " << period;
    }
    for (const QByteArray& bytes : asked) EXPECT_EQ(bytes.toHex(' '), ranking.toHex(' '));

    Quotation_CommodityProperty silver;
    silver.marketID = QStringLiteral("31");
    silver.commodityID = QStringLiteral("S1");
    silver.commodityName = QStringLiteral("白银");
    silver.minFloat = 0.5;
    memory()->setCommodityProperty({silver.marketID, silver.commodityID}, std::make_shared<const Quotation_CommodityProperty>(silver));
    auto page = std::make_shared<Quotation_SortResponseVO>();
    page->marketID = QStringLiteral("31");
    for (const char* code : {"S1", "C9"}) {
        Quotation_Sort row;
        row.marketID = QStringLiteral("31");
        row.commodityID = QLatin1String(code);
        row.curPrice = 4120.5f;
        page->sortArray.append(row);
    }
    Quotation_ResponseProcessing::processResponseVO(*memory(), page);
    ASSERT_TRUE(pumpUntil([&] { return screen.model()->rowCount() == 2; }));
    // Name and price precision from the commodity's properties; without them the code
    // stands in and two decimals are shown.
    EXPECT_EQ(screen.model()->item(0, 0)->text(), QStringLiteral("白银"));
    EXPECT_EQ(screen.model()->item(0, 2)->text(), QStringLiteral("4120.5"));
    EXPECT_EQ(screen.model()->item(1, 0)->text(), QStringLiteral("C9"));
    EXPECT_EQ(screen.model()->item(1, 1)->text(), QStringLiteral("C9"));
    EXPECT_EQ(screen.model()->item(1, 2)->text(), QStringLiteral("4120.50"));

    screen.beginAppearanceTransition(false, false);
    screen.endAppearanceTransition();
    EXPECT_FALSE(screen.isRefreshing());
}

TEST_F(QuotationTradeModeScreenTest, ATradeTypeWithoutServedMarketsShowsNothing)
{
    Quotation_TradeModeScreen screen(QStringLiteral("行情"));
    screen.setIndex(0);   // issue trading: no market
    EXPECT_TRUE(screen.marketID().isEmpty());
    EXPECT_TRUE(memory()->curMarketID().isEmpty());
    screen.askForDataOnTimer();
    EXPECT_TRUE(queued().isEmpty());
}

} // namespace
