/*
 * Builds on the quotation fixture so that a chart can be painted from known records without a
 * server. SetUp fills the shared memory data in order: threads and colours first, then the market,
 * the commodity's property and the current selection. A test then passes quotes, minute points and
 * ticks to store(), paints, and reads the requests the chart left in the send thread's queue.
 * Since that queue is shared and reading it empties it, a test drains it before the step whose
 * requests it wants to count.
 */
#pragma once
// Shared by the chart tests: a quote market "31" with two trade sections (09:00-11:30
// and 13:30-15:00, 240 trading minutes) and the commodity "AU" 黄金 with price step 0.01,
// made current; data records written through the memory data; the requests the charts
// queue (threads made, not started).
#include "QuotationTestSupport.h"
#include "Quotation/Chart/Quotation_Canvas.h"
#include "Quotation/Chart/Quotation_ChartText.h"
#include "Quotation/Quotation_Messages.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qorv::test {

inline const Quotation_CommodityInfo kAU{QStringLiteral("31"), QStringLiteral("AU")};
constexpr qint32 kChartDate = 20260105;

inline Quotation_MinLineData minPoint(float price, qint64 totalAmount, qint32 reserve, float average = 0)
{
    Quotation_MinLineData p;
    p.tradeDate = kChartDate;
    p.curPrice = price;
    // An average of 0 stands for "same as the price", so a point whose average really is 0 cannot
    // be made here unless its price is 0 too.
    p.averPrice = average == 0 ? price : average;
    p.totalAmount = totalAmount;
    p.reserveCount = reserve;
    return p;
}

inline Quotation_BillData tick(qint64 num, float price, qint64 totalAmount, float buy = 0, float sell = 0)
{
    Quotation_BillData t;
    t.tradeDate = kChartDate;
    // The time is fixed, so each tick row prints 09:30:00 and tests can count rows by counting
    // that text.
    t.tradeTime = 93000;
    t.num = num;
    t.curPrice = price;
    t.totalAmount = totalAmount;
    t.buyPrice = buy;
    t.sellPrice = sell;
    return t;
}

class ChartFixture : public QuotationFixture {
protected:
    void SetUp() override
    {
        QuotationFixture::SetUp();
        auto m = memory();
        m->initializeData();   // threads made, not started: requests stay queued
        m->setRhColor(std::make_shared<const Quotation_RHColor>(0));
        m->minlineInterval = 60;
        setMarket(2, 93000);
        setProperty(0, 0.01);
        m->setCurCommodityInfo(kAU);
        m->setCurTradeModeID(QStringLiteral("4"));
    }
    // With sections false the list is reset to no value at all, which is a different state from an
    // empty list.
    void setMarket(quint64 type, qint32 time, bool sections = true)
    {
        memory()->updateMarketData(QStringLiteral("31"), [&](Quotation_MarketData& d) {
            d.marketType = type;
            d.date = kChartDate;
            d.time = time;
            d.tradeDate = kChartDate;
            if (sections)
                d.tradeSectionArray = QList<Quotation_TradeSection>{tradeSection(1, kChartDate, 900, kChartDate, 1130, kChartDate),
                                                                    tradeSection(2, kChartDate, 1330, kChartDate, 1500, kChartDate)};
            else
                d.tradeSectionArray.reset();
        });
    }
    void setProperty(int status, double step, const QString& name = QStringLiteral("黄金"))
    {
        Quotation_CommodityProperty p;
        p.marketID = kAU.marketID;
        p.commodityID = kAU.commodityID;
        p.commodityName = name;
        p.status = status;
        p.minFloat = step;
        // These numbers refer to the two sections made by setMarket; a commodity naming other
        // numbers would not match them.
        p.tradeSecNoArray = {1, 2};
        memory()->setCommodityProperty(kAU, std::make_shared<const Quotation_CommodityProperty>(p));
    }
    static Quotation_Quote quote(float yesterday, float cur, float high, float low)
    {
        Quotation_Quote q;
        q.marketID = kAU.marketID;
        q.commodityID = kAU.commodityID;
        q.tradeDate = kChartDate;
        q.tradeTime = 93000;
        q.yesterBalancePrice = yesterday;
        q.curPrice = cur;
        q.highPrice = high;
        q.lowPrice = low;
        q.openPrice = yesterday;
        return q;
    }
    // Without a quote the record's quote pointer stays null, so a test can hold points or ticks
    // with no quote beside them. The lists are taken by value and moved in.
    void store(std::optional<Quotation_Quote> q, QList<Quotation_MinLineData> points = {},
               QList<Quotation_BillData> ticks = {})
    {
        Quotation_CommodityData d;
        d.commodityInfo = kAU;
        if (q) d.quote = std::make_shared<const Quotation_Quote>(*q);
        d.minLineArray = std::move(points);
        d.billDataArray = std::move(ticks);
        memory()->storeCommodityData(d);
    }
    static std::shared_ptr<const Quotation_CommodityData> stored()
    {
        return memory()->getCommodityDataWithCommodityInfo(kAU);
    }
    // Taking the requests removes them from the queue. A bare call therefore serves to discard
    // what earlier steps asked for.
    static QList<std::shared_ptr<const Quotation_RequestVO>> queued()
    {
        return memory()->sendThread()->takeQueuedRequests();
    }
    static QColor role(Quotation_RHColor::Role r) { return Quotation_ChartText::color(r); }
    static QString text(const char* key) { return Quotation_ChartText::text(key); }
};

} // namespace qorv::test
