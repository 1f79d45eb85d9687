#include "DirectSellM6/DirectSellM6_Gallery.h"

#include "DirectSellM6/DirectSellM6_Classes.h"
#include "DirectSellM6/DirectSellM6_DeliveryClasses.h"
#include "DirectSellM6/DirectSellM6_QueryClasses.h"
#include "DirectSellM6/DirectSellM6_Records.h"
#include "M6TradeTemplate/M6TradeGallery.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/Format.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {

using directSellM6Gallery::inWindow;
using AmountFormat::readNumber;

// The session's commodities: two teas by the piece and a rice by the hundred.
const char* const kCommodities[][3] = {{"120001", "大红袍茶饼", "1"}, {"120002", "普洱熟茶", "1"}, {"120003", "东北大米", "100"}};
// A deal's fee and a holding's margin as shares of what it is worth.
constexpr double kFeeRate = 0.001;
constexpr double kDepositRate = 0.2;

double unitOf(const QString& commodityID)
{
    for (const auto& c : kCommodities)
        if (commodityID == QLatin1String(c[0])) return readNumber(QString::fromUtf8(c[2]));
    return 1;
}

// A demo market where both sides list, with two teas and a rice, the day's listings and
// picks and their deals; no server is asked.
void sampleSession()
{
    directSellM6Gallery::demoSession("0", true);
    // The pictures show the screens, not their first-visit guides.
    M6Trade_NSUserDefaultsTools(directSellM6Profile()).setIsFirstGotoCommodityInfoQuery(true);
    const auto memory = DirectSellM6_MemoryData::getInstance();
    M6Trade_MemoryData::CommodityRows commodities;
    for (const auto& n : kCommodities) {
        auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        c->commodityID = QString::fromUtf8(n[0]);
        c->commodityName = QString::fromUtf8(n[1]);
        c->tradeUnit = QString::fromUtf8(n[2]);
        c->breedID = c->commodityID.left(4);
        c->settleMethod = QStringLiteral("2");
        c->minDeliveryQuantity = QStringLiteral("1");
        c->minDeliveryUnit = QStringLiteral("1");
        c->minDelaySettleRisePremium = QStringLiteral("-10");
        c->maxDelaySettleRisePremium = QStringLiteral("10");
        commodities.append(c);
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, commodities, memory->epoch());
    memory->publish(M6Trade_MemoryData::kCanSettlementcommodityArray, commodities, memory->epoch());

    M6Trade_MemoryData::Rows orders;
    // number, mode, commodity, side, status, price
    const char* rows[][6] = {{"2006", "2", "120001", "1", "3", "268.00"}, {"2005", "1", "120002", "2", "1", "158.50"},
                             {"2004", "1", "120001", "2", "2", "268.02"}, {"2003", "2", "120003", "2", "3", "5.20"}};
    for (const auto& r : rows) {
        auto o = std::make_shared<DirectSellM6_OrderResponseResultListRecVO>();
        o->orderBillNum = QString::fromUtf8(r[0]);
        o->orderMode = QString::fromUtf8(r[1]);
        o->commodityID = QString::fromUtf8(r[2]);
        o->buySign = QString::fromUtf8(r[3]);
        o->orderStatus = QString::fromUtf8(r[4]);
        o->orderPrice = QString::fromUtf8(r[5]);
        o->contractTransferSign = QStringLiteral("1");
        o->orderCount = QStringLiteral("5");
        o->surplus = o->orderStatus == QLatin1String("3") ? QStringLiteral("0") : QStringLiteral("3");
        o->frozenFund = QStringLiteral("268.00");
        o->submitOrderTime = QStringLiteral("2026-12-14 10:2%1:15").arg(o->orderBillNum.right(1));
        // The cache stands for the day's answers, so it follows the gallery's word switch as they do.
        orders.append(GalleryExchange::followFiguresAsWords(o));
    }
    memory->publish(M6Trade_MemoryData::kOrderArray, orders, memory->epoch());

    M6Trade_MemoryData::Rows deals;
    // Two of each: the tea at its price, the rice at its own; a transfer names the bill it
    // closed, bought at the bill's price, and gains or loses the difference.
    const struct {
        const char *number, *mode, *commodity, *side, *openClose, *price, *profit, *bill, *billPrice;
    } dealRows[] = {{"62", "2", "120001", "1", "1", "268.00", "0", "", ""},
                    {"61", "1", "120001", "2", "2", "268.00", "10.00", "41", "263.00"},
                    {"60", "2", "120003", "1", "2", "5.20", "4.00", "9", "5.22"}};
    for (const auto& r : dealRows) {
        auto d = std::make_shared<DirectSellM6_DealDetailResponseResultListRecVO>();
        d->dealNum = QString::fromUtf8(r.number);
        d->orderMode = QString::fromUtf8(r.mode);
        d->commodityID = QString::fromUtf8(r.commodity);
        d->buySign = QString::fromUtf8(r.side);
        d->contractTransferSign = QString::fromUtf8(r.openClose);
        d->transferPL = QString::fromUtf8(r.profit);
        d->dealPrice = QString::fromUtf8(r.price);
        d->dealCount = QStringLiteral("2");
        const double money = readNumber(d->dealPrice) * 2 * unitOf(d->commodityID);
        d->dealMoney = fixedDecimals(money, 2);
        d->tradeFee = fixedDecimals(money * kFeeRate, 2);
        d->extraFee = QStringLiteral("0.25");
        d->dealTime = QStringLiteral("2026-12-14 10:31:0") + d->dealNum.right(1);
        d->orderBillNum = QStringLiteral("20") + d->dealNum;
        d->oppositeOrderBillNum = QStringLiteral("30") + d->dealNum;
        if (d->contractTransferSign == QLatin1String("2")) {
            d->transferHoldingBillNum = QString::fromUtf8(r.bill);
            d->transferHoldingPrice = QString::fromUtf8(r.billPrice);
            d->transferHoldingTradeday = QStringLiteral("2026-12-11");
        }
        deals.append(GalleryExchange::followFiguresAsWords(d));
    }
    memory->publish(M6Trade_MemoryData::kDealDetailsArray, deals, memory->epoch());
    // Each picture is its session's first sight of the lists: an answer an earlier picture
    // took must not make this one's first ask a change merged over the samples.
    memory->orderList.forget();
    memory->dealList.forget();
}

template <typename Screen>
GalleryEntry entry(const char* name, std::function<void(Screen*)> fill)
{
    return {QStringLiteral("DirectSellM6"), QString::fromLatin1(name), [fill] {
                sampleSession();
                auto* screen = new Screen;
                QWidget* window = inWindow(screen);
                screen->loadViewIfNeeded();
                fill(screen);
                return window;
            }};
}

// The cache's rows of the screen's order mode, as its query shows them.
template <typename Screen, typename Key>
void showCache(Screen* s, const Key& key)
{
    const auto rows = s->memory()->snapshot(key);
    s->reloadWith(s->ofOrderMode(rows ? *rows : M6Trade_MemoryData::Rows()));
}

QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>> sampleHoldings()
{
    QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>> reply;
    const char* rows[][4] = {{"120001", "1", "268.00", "5"}, {"120003", "2", "5.20", "200"}};
    for (const auto& r : rows) {
        auto h = std::make_shared<M6Trade_PositionSummaryResponseRecVO>();
        h->commodityID = QString::fromUtf8(r[0]);
        h->buySellSign = QString::fromUtf8(r[1]);
        h->positionAveragePrice = QString::fromUtf8(r[2]);
        h->positionQuantity = QString::fromUtf8(r[3]);
        h->positionPL = QStringLiteral("12.00");
        h->currentPricePL = QStringLiteral("8.00");
        const double money = readNumber(h->positionAveragePrice) * readNumber(h->positionQuantity) * unitOf(h->commodityID);
        h->positionMoney = fixedDecimals(money, 2);
        h->deposit = fixedDecimals(money * kDepositRate, 2);
        h->traderOrderFrozenQuantity = QStringLiteral("1");
        h->topQuantity = QStringLiteral("0");
        reply.append(h);
    }
    return reply;
}

QList<M6Trade_HoldingCards::Bill> sampleBills()
{
    QList<M6Trade_HoldingCards::Bill> reply;
    // number, commodity, side, price
    const char* rows[][4] = {{"41", "120001", "1", "263.00"}, {"9", "120003", "2", "5.22"}, {"40", "120001", "1", "263.00"}};
    for (const auto& r : rows) {
        auto b = std::make_shared<M6Trade_PositionDetailResponseRecVO>();
        b->positionBillNum = QString::fromUtf8(r[0]);
        b->commodityID = QString::fromUtf8(r[1]);
        b->buySellSign = QString::fromUtf8(r[2]);
        b->price = QString::fromUtf8(r[3]);
        b->contractQuantity = QStringLiteral("5");
        b->positionQuantity = QStringLiteral("3");
        b->deposit = fixedDecimals(readNumber(b->price) * 3 * unitOf(b->commodityID) * kDepositRate, 2);
        b->topQuantity = QStringLiteral("0");
        b->contractTime = QStringLiteral("2026-12-11 10:30:00");
        reply.append(b);
    }
    return reply;
}

M6Trade_SettlementInfoResponseVO sampleOffers()
{
    M6Trade_SettlementInfoResponseVO reply;
    reply.resultList = std::static_pointer_cast<RecordListVO<M6Trade_SettlementInfoResponseResultListRecVO>>(
        RecordListVO<M6Trade_SettlementInfoResponseResultListRecVO>::make(M6Trade_SettlementInfoResponseVO::staticListTable()));
    const char* rows[][5] = {{"960001", "120001", "2", "8", "2.00"}, {"960002", "120003", "1", "20", "-0.10"}};
    for (const auto& r : rows) {
        auto o = std::make_shared<M6Trade_SettlementInfoResponseResultListRecVO>();
        o->orderBillNum = QString::fromUtf8(r[0]);
        o->commodityID = QString::fromUtf8(r[1]);
        o->buySign = QString::fromUtf8(r[2]);
        o->declarationCount = QString::fromUtf8(r[3]);
        o->delaySettleRisePremium = QString::fromUtf8(r[4]);
        o->orderTime = QStringLiteral("2026-12-14 09:40:00");
        reply.resultList->recs.append(o);
    }
    return reply;
}

M6Trade_DeclarationQueryResponseVO sampleDeclarations()
{
    M6Trade_DeclarationQueryResponseVO reply;
    reply.resultList = std::static_pointer_cast<RecordListVO<M6Trade_DeclarationQueryResponseResultListRecVO>>(
        RecordListVO<M6Trade_DeclarationQueryResponseResultListRecVO>::make(M6Trade_DeclarationQueryResponseVO::staticListTable()));
    const char* rows[][4] = {{"500012", "120001", "1", "1"}, {"500011", "120003", "2", "4"}};
    for (const auto& r : rows) {
        auto d = std::make_shared<M6Trade_DeclarationQueryResponseResultListRecVO>();
        d->orderBillNum = QString::fromUtf8(r[0]);
        d->commodityID = QString::fromUtf8(r[1]);
        d->buySign = QString::fromUtf8(r[2]);
        d->orderStatus = QString::fromUtf8(r[3]);
        d->declarationType = QStringLiteral("1");
        d->orderCount = QStringLiteral("2");
        d->dealCount = QStringLiteral("0");
        d->delaySettleRisePremium = QStringLiteral("2.0");
        d->frozenFund = QStringLiteral("107.20");
        d->orderTime = QStringLiteral("2026-12-14 10:40:12");
        d->isJoinMatchedTrade = QStringLiteral("1");
        if (d->orderStatus == QLatin1String("4")) {
            d->withdrawType = QStringLiteral("1");
            d->withdrawTime = QStringLiteral("2026-12-14 11:02:00");
        }
        reply.resultList->recs.append(d);
    }
    return reply;
}

std::shared_ptr<const M6Trade_DeclarationPropertyResponseResultListRecVO> sampleProperty(const char* id, const char* name,
                                                                                         const char* hvd, QStringList values)
{
    auto p = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVO>();
    p->propertyID = QString::fromUtf8(id);
    p->propertyName = QString::fromUtf8(name);
    p->isHasDictionary = QString::fromUtf8(hvd);
    p->valueDictionary = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVO>();
    for (const QString& v : values) {
        auto row = std::make_shared<M6Trade_DeclarationPropertyResponseResultListRecVDLVVO>();
        row->value = v;
        p->valueDictionary->valueDictionarys.append(row);
    }
    return p;
}

} // namespace

void registerDirectSellM6QueryGallery()
{
    Gallery::add(entry<DirectSellM6_QueryListVC>("DirectSellM6_QueryListVC", [](DirectSellM6_QueryListVC*) {}));
    Gallery::add(entry<DirectSellM6_PendingOrderInfoVC>("DirectSellM6_PendingOrderInfoVC", [](auto* s) {
        showCache(s, M6Trade_MemoryData::kOrderArray);
    }));
    Gallery::add(entry<DirectSellM6_PickOrderInfoVC>("DirectSellM6_PickOrderInfoVC", [](auto* s) {
        showCache(s, M6Trade_MemoryData::kOrderArray);
    }));
    Gallery::add(entry<DirectSellM6_PendingOrderDealDetailVC>("DirectSellM6_PendingOrderDealDetailVC", [](auto* s) {
        showCache(s, M6Trade_MemoryData::kDealDetailsArray);
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(entry<DirectSellM6_PickOrderDealDetailVC>("DirectSellM6_PickOrderDealDetailVC", [](auto* s) {
        showCache(s, M6Trade_MemoryData::kDealDetailsArray);
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(entry<DirectSellM6_DealSummaryVC>("DirectSellM6_DealSummaryVC", [](DirectSellM6_DealSummaryVC* s) {
        auto row = std::make_shared<M6Trade_DealSummaryResponseRecVO>();
        row->commodityID = QStringLiteral("120001");
        row->contractQuantity = QStringLiteral("7");
        row->contractAveragePrice = QStringLiteral("268.00");
        row->contractFee = QStringLiteral("1.88");
        row->transferQuantity = QStringLiteral("2");
        row->transferAveragePrice = QStringLiteral("268.02");
        row->tranferFee = QStringLiteral("0.54");
        row->transferValueAddedTax = QStringLiteral("0.00");
        row->transferPL = QStringLiteral("10.00");
        s->reloadWith({row});
    }));
    Gallery::add(entry<DirectSellM6_FundInfoVC>("DirectSellM6_FundInfoVC", [](DirectSellM6_FundInfoVC* s) {
        M6Trade_FirmInfoResponseResultVO r;
        // 500,000 - 12.50 fees = 499,987.50; less 1,500 margin and 287.25 frozen: 498,200.25 free.
        m6TradeGallery::fillFirmDay(r, {500000, 0, 12.5, 0, 1500, 287.25});
        s->reloadFirmInfoWith(r);
    }));
    Gallery::add(entry<DirectSellM6_InventorySummaryVC>("DirectSellM6_InventorySummaryVC", [](DirectSellM6_InventorySummaryVC* s) {
        s->reloadWith(sampleHoldings(), true);
    }));
    Gallery::add(entry<DirectSellM6_InventoryDetailVC>("DirectSellM6_InventoryDetailVC", [](DirectSellM6_InventoryDetailVC* s) {
        s->reloadWith(sampleBills(), true);
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(entry<DirectSellM6_CommodityInfoVC>("DirectSellM6_CommodityInfoVC", [](DirectSellM6_CommodityInfoVC* s) {
        M6Trade_CommodityInfoResponseRecVO c;
        c.commodityID = QStringLiteral("120001");
        c.commodityName = QStringLiteral("大红袍茶饼");
        c.commodityStatus = QStringLiteral("0");
        c.yesterdaySettlePrice = QStringLiteral("268.00");
        c.minChangePrice = QStringLiteral("0.01");
        c.tradeUnit = QStringLiteral("1");
        c.minDeliveryUnit = QStringLiteral("1");
        c.minDeliveryQuantity = QStringLiteral("1");
        s->reloadCommodityInfoDataWith(c);
    }));

    // The delivery frame on its first page, the delivery quotations, which then get the
    // offers of the sample session; it makes its pages from the module's storyboards.
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_SettlementDeclarationFrameVC"), [] {
        registerDirectSellM6DeliveryScreens();
        sampleSession();
        auto* frame = new DirectSellM6_SettlementDeclarationFrameVC;
        frame->setFirstPageIndex(0);
        auto* window = static_cast<MainWindow*>(inWindow(frame));
        // On screen first: the page asks for its offers as it appears, and the sample
        // offers then stand for the answer.
        window->makeKeyAndVisible();
        const QPointer<DirectSellM6_SettlementDeclarationFrameVC> guard(frame);
        MainQueue::post(window, [guard] {
            if (!guard) return;
            for (auto* page : guard->findChildren<DirectSellM6_SettlementInfoVC*>()) page->reloadSettlementInfoDataWith(sampleOffers());
        });
        return static_cast<QWidget*>(window);
    }});
    // The delivery pages, the delist panel and the property popup.
    Gallery::add(entry<DirectSellM6_SettlementInfoVC>("DirectSellM6_SettlementInfoVC", [](DirectSellM6_SettlementInfoVC* s) {
        s->reloadSettlementInfoDataWith(sampleOffers());
    }));
    Gallery::add(entry<DirectSellM6_SettlementDeclarationVC>("DirectSellM6_SettlementDeclarationVC", [](auto* form) {
        form->setProperties({sampleProperty("1", "产地", "1", {QStringLiteral("福建"), QStringLiteral("云南")}),
                             sampleProperty("2", "重量", "2", {})});
        form->declarationCountTF()->setText(QStringLiteral("2"));
        form->delaySettleRisePremiumTF()->setText(QStringLiteral("2.0"));
    }));
    Gallery::add(entry<DirectSellM6_WithDrawDeclarationVC>("DirectSellM6_WithDrawDeclarationVC", [](auto* s) {
        s->reloadSettlementOrderDataWith(sampleDeclarations());
    }));
    Gallery::add(entry<DirectSellM6_DeclarationQueryVC>("DirectSellM6_DeclarationQueryVC", [](auto* s) {
        s->reloadSettlementOrderDataWith(sampleDeclarations());
        s->buttonShowLongCellClick(1);
    }));
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_DelistView"), [] {
        sampleSession();
        auto* page = new DirectSellM6_SettlementInfoVC;
        auto* window = static_cast<MainWindow*>(inWindow(page));
        page->loadViewIfNeeded();
        page->reloadSettlementInfoDataWith(sampleOffers());
        window->makeKeyAndVisible();
        page->setDelisting(0);
        page->showBottomDelistViewWithStatus(QStringLiteral("1"));
        page->delistView()->delistCountTextField()->setText(QStringLiteral("2"));
        return static_cast<QWidget*>(window);
    }});
    Gallery::add({QStringLiteral("DirectSellM6"), QStringLiteral("DirectSellM6_CommodityPropertyView"), [] {
        sampleSession();
        auto* page = new DirectSellM6_DeclarationQueryVC;
        auto* window = static_cast<MainWindow*>(inWindow(page));
        page->loadViewIfNeeded();
        page->reloadSettlementOrderDataWith(sampleDeclarations());
        window->makeKeyAndVisible();
        M6Trade_CommodityPropertyView::Rows rows;
        const char* values[][2] = {{"产地", "福建"}, {"重量", "357"}};
        for (const auto& v : values) {
            auto p = std::make_shared<M6Trade_OrderSettlementPropertyQueryResponseResultListRecVO>();
            p->propertyName = QString::fromUtf8(v[0]);
            p->propertyValue = QString::fromUtf8(v[1]);
            rows.append(p);
        }
        M6Trade_CommodityPropertyView::showOverKeyWindow(page->profile(), rows);
        return static_cast<QWidget*>(window);
    }});
}

} // namespace qorv
