/*
 * Supplies the sample data that lets the module's screens be shown without a server. Amounts are
 * worked out in whole cents from sampleHolding, so the placement take-up and the published holding
 * rest on the same settlement price. The SampleBook form of publishDemoDay turns a book into
 * strings and hands them to the general form, which writes the session store. Listings and prices
 * are computed from the row index, so repeated runs give the same figures.
 */
#include "IssueSaleTemplate/IssueSaleGallery.h"

#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/Clock.h"

#include <QTimer>

#include <cmath>

namespace qorv::issueSaleGallery {

namespace {

QString dayFromToday(int days)
{
    // not a reply figure: a sample day around today
    return Clock::current()->now().date().addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

void fillRatioTakeUp(IssueSale_ReissueCommoditySureVC& sure, const SampleBook& book)
{
    // The row of "issue_ratioassign_query" that still waits for its take-up.
    sure.billID = QStringLiteral("880");
    sure.commodityID = QString::fromUtf8(book.a.id);
    sure.commodityName = QString::fromUtf8(book.a.name);
    // The period brackets today: on 10 March it runs from the 9th to the 15th, so the placement is
    // still open whenever the gallery is run.
    sure.startTime = dayFromToday(-1);
    sure.endTime = dayFromToday(5);
    sure.reissueQuantity = GalleryExchange::sampleFigure(QStringLiteral("100"));
}

void fillPlacementTakeUp(IssueSale_ReissueCommoditySureVC& sure, const SampleBook& book)
{
    // The row of "reissue_commodity": 300 offered at the settlement price, as its hand-over
    // passes the unit money and fee.
    constexpr qint64 offered = 300;
    // The worth of all 300 units, in cents: at 1250 cents a unit it is 375000, passed on below as
    // 3750. The fee is likewise taken on this whole worth before being related to the quantity.
    const qint64 worth = sampleHolding(book.a, true).priceCents * offered;
    sure.commodityID = QString::fromUtf8(book.a.id);
    sure.reissueQuantity = QString::number(offered);
    sure.price = issueSaleM3PlacementUnit(Figure::of(double(worth) / 100), Figure::of(offered));
    sure.fee = issueSaleM3PlacementUnit(Figure::of(double(feeCents(worth)) / 100), Figure::of(offered));
    sure.registerDate = dayFromToday(-1);
}

void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, std::initializer_list<DemoCommodity> commodities,
                    const DemoHolding& holding)
{
    IssueSale_MemoryData::CommodityRows rows;
    IssueSale_MemoryData::CommodityDic dic;
    for (const DemoCommodity& c : commodities) {
        auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
        row->commodityID = QString::fromUtf8(c.id);
        row->commodityName = QString::fromUtf8(c.name);
        row->spreadUp = QString::fromUtf8(c.upper);
        row->spreadDown = QString::fromUtf8(c.lower);
        row->prevClear = QString::fromUtf8(c.prevClear);
        row->spread = QStringLiteral("0.01");
        row->status = QStringLiteral("0");
        rows.append(row);
        // The list, the dictionary and the history share the same row objects, so a change made to
        // a row through one of them shows in the others.
        dic.insert(row->commodityID, row);
    }
    memory->publish(IssueSale_MemoryData::kCommodityInfoArray, rows);
    memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
    memory->publish(IssueSale_MemoryData::kCommodityHistoryArray,
                    IssueSale_MemoryData::CommodityRows(rows.crbegin(), rows.crend()));
    auto held = std::make_shared<IssueSale_HoldingInfo>();
    held->commodityID = QString::fromUtf8(holding.id);
    held->commodityName = QString::fromUtf8(holding.name);
    held->holdingQuerty = QString::fromUtf8(holding.quantity);
    held->holdPrice = QString::fromUtf8(holding.price);
    held->holdFund = QString::fromUtf8(holding.fund);
    held->mv = QString::fromUtf8(holding.value);
    memory->publish(IssueSale_MemoryData::kHoldingArray, IssueSale_MemoryData::HoldingRows{held});
}

void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, const SampleBook& book)
{
    const SampleHolding held = sampleHolding(book.a, true);
    // DemoHolding keeps bare char pointers, so these byte arrays need names that outlive the call
    // below; pointers into temporaries would dangle. For 10 units bought at 1200 cents and worth
    // 1260, the cost is 12000, the worth 12600 and the profit 600 cents.
    const QByteArray quantity = QByteArray::number(held.quantity), cost = money(held.costOfAllCents()).toUtf8(),
                     profit = money(held.profitCents()).toUtf8(), worth = money(held.worthCents()).toUtf8();
    publishDemoDay(memory, {book.a, book.b}, {book.a.id, book.a.name, quantity.constData(), cost.constData(),
                                              profit.constData(), worth.constData()});
}

void pickFirstWarehouseAndBill(IssueSale_TrustplanOrderplanVC* form)
{
    // The lists come back from the exchange on the main queue; the form is looked at until
    // each has come, and the timer goes with the form.
    auto* timer = new QTimer(form);
    timer->setInterval(20);
    // Runs in two phases, with picked kept in the lambda between ticks: first the warehouse, then
    // the bill. Having the form as context also ends the connection when the form is destroyed.
    QObject::connect(timer, &QTimer::timeout, form, [form, timer, picked = false]() mutable {
        if (!picked) {
            // Row 0 is the form's own "请选择".
            if (form->houseArray().size() < 2) return;
            form->pickRow(1);
            // Ending the edit has to follow pickRow, as it does when a trader leaves the field.
            // The return below leaves the bills to a later tick.
            form->textFieldDidEndEditing();
            picked = true;
            return;
        }
        // While no bill is listed the timer keeps ticking, for as long as the form lives; it stops
        // after the first selection, so a choice made later is not overridden.
        if (form->dataArray().isEmpty()) return;
        form->selecButtonClick(0);
        timer->stop();
    });
    timer->start();
}

} // namespace qorv::issueSaleGallery

namespace qorv::issueSaleGallery {

QList<Listing_Listing> demoListings(int count, const char* commodityID, const char* commodityName)
{
    const char* members[] = {"华茗茶业", "云岭茶庄", "闽北岩茶", "滇红商行"};
    QList<Listing_Listing> out;
    for (int i = 0; i < count; ++i) {
        Listing_Listing l;
        l.commodityID = QString::fromUtf8(commodityID);
        l.commodityName = QString::fromUtf8(commodityName);
        l.orderNum = QString::number(9001 + i);
        l.orderPrice = QString::number(12.75 + 0.05 * i, 'f', 2);
        l.orderCount = QString::number(10 * (1 + i % 4));
        // At most 10 is taken off a count of at least 10, so the remainder never falls below zero.
        // Row 5 has 20 with 10 left; row 8 has 10 with 0 left.
        l.surplusOrderCount = QString::number(10 * (1 + i % 4) - (i % 3) * 5);
        l.pengdingOrderCode = QString::fromUtf8(members[i % 4]);
        // The minute is 10 + i, so the time stays valid for up to 50 rows.
        l.orderTime = QStringLiteral("2026-12-14 09:%1:00").arg(10 + i);
        out.append(l);
    }
    return out;
}

QList<Listing_PriceHistory::Day> demoYear()
{
    QList<Listing_PriceHistory::Day> out;
    // Read once, so that passing midnight during the loop cannot skip or repeat a day.
    const QDate today = Clock::current()->now().date();
    // Counts down from 364 to 0 to give 365 days, oldest first. The two waves keep the price
    // within 11.50 and 13.50; today (i = 0) comes to 12.5 + 0 + 0.4 = 12.90, with 20 as the last
    // value.
    for (int i = 364; i >= 0; --i) {
        const double price = 12.5 + std::sin(i / 9.0) * 0.6 + std::cos(i / 23.0) * 0.4;
        out.append({today.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")), QString::number(price, 'f', 2),
                    QString::number(20 + (i * 37) % 90)});
    }
    return out;
}

} // namespace qorv::issueSaleGallery
