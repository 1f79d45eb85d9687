/*
 * Registers sample pictures of the module's withdraw and query screens with the gallery. Opening
 * an entry first fills the module's shared memory with a demo session, then creates the screen,
 * puts it in a window, loads its view and runs the entry's own fill step. Some fills read the
 * published orders or deals back from that memory; others pass rows built here straight to the
 * screen. Derived figures such as margin, worth and fee are computed from the same commodity units
 * and rates, so the numbers on different screens agree with each other.
 */
#include "TimebargainM6/TimebargainM6_Gallery.h"

#include "TimebargainM6/TimebargainM6_Classes.h"
#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"
#include "TimebargainM6/TimebargainM6_QueryClasses.h"
#include "M6TradeTemplate/M6TradeGallery.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "TradeKit/AmountFormat.h"
#include "platform/Format.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

using AmountFormat::readNumber;

// The session's commodities, each with its unit and the day's limits around its price.
struct SampleCommodity {
    // Ids are compared and names decoded as plain char data: ids have to stay Latin-1 for
    // commodity(), while names are read as UTF-8.
    const char *id, *name;
    // Multiplies price times quantity into money, so changing it shifts the margins, worths and
    // fees computed below. The figures typed by hand, such as the deal summary's fees, do not
    // follow.
    int unit;
    // Text, because the record fields they fill are text.
    const char *low, *up;
};
// The sample prices below lie inside these limits: for AG01 they run from 4318.00 to 4330.00,
// between 4099.00 and 4531.00. Keep that so when adding a row, or the pictures show trades the
// day's limits rule out.
const SampleCommodity kCommodities[] = {{"AG01", "白银一号", 15, "4099.00", "4531.00"},
                                        {"CU02", "电解铜", 5, "53400.00", "59020.00"},
                                        {"ZN03", "锌锭", 5, "20880.00", "23080.00"}};
// The rates the commodity information screen states: a fee of 0.05% of a deal's worth and a
// margin of 10% of a holding's.
constexpr double kFeeRate = 0.0005;
// Applied to price x quantity x unit. The commodity information entry at the end states the same
// two rates as the texts 0.1 and 0.0005; change them together.
constexpr double kDepositRate = 0.1;

// Looks a sample commodity up by id. The result refers into the constant table, so it stays valid
// for the whole run.
const SampleCommodity& commodity(const QString& id)
{
    for (const SampleCommodity& c : kCommodities)
        if (id == QLatin1String(c.id)) return c;
    // An id outside the table gets the first row, so its figures would be computed with AG01's
    // unit of 15. A new sample row therefore needs its commodity in the table first.
    return kCommodities[0];
}

// A demo session with three commodities, a day's orders and deals; no server is asked
// (the session has no transport).
std::shared_ptr<M6Trade_MemoryData> sampleSession()
{
    // The pictures show the screens, not their first-visit guides.
    M6Trade_NSUserDefaultsTools(timebargainM6Profile()).setIsFirstGotoCommodityInfoQuery(true);
    // The module's shared instance, not a local one: the order and deal fills read the arrays back
    // through the screen's memory(). Each opened entry publishes them anew.
    const auto memory = TimebargainM6_MemoryData::getInstance();
    M6TradeSession session;
    session.marketID = QStringLiteral("m6");
    session.marketName = QStringLiteral("示范交易市场");
    session.traderID = QStringLiteral("880000000001");
    session.traderName = QStringLiteral("示范交易员");
    session.sessionID = QStringLiteral("1");
    // Set before the arrays are published, since each publish passes the epoch read at that
    // moment.
    memory->setSession(session);

    M6Trade_MemoryData::CommodityRows commodities;
    for (const SampleCommodity& n : kCommodities) {
        auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        c->commodityID = QString::fromUtf8(n.id);
        c->commodityName = QString::fromUtf8(n.name);
        c->commodityStatus = QStringLiteral("0");
        c->tradeUnit = QString::number(n.unit);
        c->todayLowLimitPrice = QString::fromUtf8(n.low);
        c->todayUpLimitPrice = QString::fromUtf8(n.up);
        c->minChangePrice = QStringLiteral("1");
        // Called once the record's other fields are set, so that it works on the complete record;
        // the same order holds for each record built here.
        commodities.append(GalleryExchange::followFiguresAsWords(c));
    }
    memory->publish(M6Trade_MemoryData::kCommodityInfoArray, commodities, memory->epoch());

    M6Trade_MemoryData::Rows orders;
    // Columns: bill number, status, commodity, side (1 buy, 2 sell), contract (1) or transfer (2),
    // price.
    const char* rows[][6] = {{"1006", "1", "AG01", "1", "1", "4321.50"}, {"1005", "2", "CU02", "2", "1", "56210.00"},
                             {"1004", "3", "ZN03", "1", "2", "21980.00"}, {"1003", "1", "AG01", "2", "2", "4318.00"}};
    for (const auto& r : rows) {
        auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
        o->orderBillNum = QString::fromUtf8(r[0]);
        o->orderStatus = QString::fromUtf8(r[1]);
        o->commodityID = QString::fromUtf8(r[2]);
        o->buySign = QString::fromUtf8(r[3]);
        o->contractTransferSign = QString::fromUtf8(r[4]);
        o->orderPrice = QString::fromUtf8(r[5]);
        // Each order is for five, which is what the surplus figures below are measured against.
        o->orderCount = QStringLiteral("5");
        // Nothing is left of an order traded in full; three of five traded in part.
        o->surplus = o->orderStatus == QLatin1String("3") ? QStringLiteral("0")
                     : o->orderStatus == QLatin1String("2") ? QStringLiteral("2")
                                                            : QStringLiteral("5");
        // A contract keeps the margin of what is left of it; a transfer frees margin instead.
        o->frozenFund = fixedDecimals(o->contractTransferSign == QLatin1String("1")
                                          ? readNumber(o->orderPrice) * readNumber(o->surplus) *
                                                commodity(o->commodityID).unit * kDepositRate
                                          : 0,
                                      2);
        // Set for transfers only; a contract leaves it blank.
        o->transferMode = o->contractTransferSign == QLatin1String("2") ? QStringLiteral("1") : QString();
        // The bill number's last digit becomes the last digit of the minute, so 1006 reads
        // 10:26:15 and higher numbers are later.
        o->submitOrderTime = QStringLiteral("2026-01-05 10:2%1:15").arg(QString::fromUtf8(r[0]).right(1));
        orders.append(GalleryExchange::followFiguresAsWords(o));
    }
    memory->publish(M6Trade_MemoryData::kOrderArray, orders, memory->epoch());

    M6Trade_MemoryData::Rows deals;
    // number, commodity, side, open/close, price, profit; a transfer closes a bill held at
    // the price its profit comes from.
    const char* dealRows[][6] = {{"52", "AG01", "1", "2", "4330.00", "225.00"}, {"51", "CU02", "2", "1", "56200.00", "0"},
                                 {"50", "ZN03", "2", "2", "21990.00", "-150.00"}};
    for (const auto& r : dealRows) {
        auto d = std::make_shared<M6Trade_DealDetailResponseResultListRecVO>();
        d->dealNum = QString::fromUtf8(r[0]);
        d->commodityID = QString::fromUtf8(r[1]);
        d->buySign = QString::fromUtf8(r[2]);
        d->contractTransferSign = QString::fromUtf8(r[3]);
        d->dealPrice = QString::fromUtf8(r[4]);
        d->transferPL = QString::fromUtf8(r[5]);
        // The quantity is written again as the plain 2 in the worth and in the profit per unit
        // below; the three have to change together.
        d->dealCount = QStringLiteral("2");
        // What the deal is worth (price, quantity and the commodity's unit) and its fee at
        // the commodity's rate.
        const double money = readNumber(d->dealPrice) * 2 * commodity(d->commodityID).unit;
        d->dealMoney = fixedDecimals(money, 2);
        d->tradeFee = fixedDecimals(money * kFeeRate, 2);
        d->extraFee = QStringLiteral("1.00");
        // The deal number's last digit is the second, so 52 reads 10:31:02.
        d->dealTime = QStringLiteral("2026-01-05 10:31:0") + d->dealNum.right(1);
        d->orderBillNum = QStringLiteral("10") + d->dealNum;
        d->transferValueAddedTax = QStringLiteral("0.00");
        if (d->contractTransferSign == QLatin1String("2")) {
            // A buy closes a sell bill: profit = (held - price) x quantity x unit; a sell the
            // other way round.
            const double perLot = readNumber(d->transferPL) / (2 * commodity(d->commodityID).unit);
            const double held = readNumber(d->dealPrice) + (d->buySign == QLatin1String("1") ? perLot : -perLot);
            d->transferHoldingPrice = fixedDecimals(held, 2);
            d->transferHoldingBillNum = QStringLiteral("4600000") + d->dealNum;
        }
        deals.append(GalleryExchange::followFiguresAsWords(d));
    }
    memory->publish(M6Trade_MemoryData::kDealDetailsArray, deals, memory->epoch());
    // The gallery entries ignore this result and reach the data through the shared instance.
    return memory;
}

// Holdings of the sample session: gold bought and sold, copper sold, with bills of each.
QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>> sampleHoldings()
{
    QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>> reply;
    // Columns: commodity, side, average price, quantity, profit and the profit at the current
    // price. Both profits are typed in, not derived from the price.
    const char* rows[][6] = {{"AG01", "2", "4330.00", "2", "-120.00", "-95.5"},
                             {"AG01", "1", "4318.40", "5", "625.00", "540"},
                             {"CU02", "2", "56210.00", "1", "0", "15"}};
    for (const auto& r : rows) {
        auto h = std::make_shared<M6Trade_PositionSummaryResponseRecVO>();
        h->commodityID = QString::fromUtf8(r[0]);
        h->buySellSign = QString::fromUtf8(r[1]);
        h->positionAveragePrice = QString::fromUtf8(r[2]);
        h->positionQuantity = QString::fromUtf8(r[3]);
        h->positionPL = QString::fromUtf8(r[4]);
        h->currentPricePL = QString::fromUtf8(r[5]);
        // The five AG01 bought at 4318.40 are worth 4318.40 x 5 x 15 = 323880.00, and their margin
        // is a tenth of that, 32388.00.
        const double money = readNumber(h->positionAveragePrice) * readNumber(h->positionQuantity) *
                             commodity(h->commodityID).unit;
        h->positionMoney = fixedDecimals(money, 2);
        h->deposit = fixedDecimals(money * kDepositRate, 2);
        h->traderOrderFrozenQuantity = QStringLiteral("1");
        h->topQuantity = QStringLiteral("0");
        h->topFrozenQuantity = QStringLiteral("0");
        reply.append(GalleryExchange::followFiguresAsWords(h));
    }
    return reply;
}

// Single holding bills for the detail screen. The last two columns are the quantity first
// contracted and the quantity still held.
QList<M6Trade_HoldingCards::Bill> sampleBills()
{
    QList<M6Trade_HoldingCards::Bill> reply;
    const char* rows[][6] = {{"460000012", "AG01", "1", "4321.00", "5", "3"},
                             {"460000015", "AG01", "2", "4330.00", "2", "2"},
                             {"460000021", "CU02", "2", "56210.00", "1", "1"}};
    for (const auto& r : rows) {
        auto b = std::make_shared<M6Trade_PositionDetailResponseRecVO>();
        b->positionBillNum = QString::fromUtf8(r[0]);
        b->commodityID = QString::fromUtf8(r[1]);
        b->buySellSign = QString::fromUtf8(r[2]);
        b->price = QString::fromUtf8(r[3]);
        b->contractQuantity = QString::fromUtf8(r[4]);
        b->positionQuantity = QString::fromUtf8(r[5]);
        // The margin follows what is still held, not what was contracted: bill 460000012 has 3 of
        // 5 left, so 4321.00 x 3 x 15 x 0.1 = 19444.50.
        b->deposit = fixedDecimals(readNumber(b->price) * readNumber(b->positionQuantity) * commodity(b->commodityID).unit *
                                       kDepositRate,
                                   2);
        b->topQuantity = QStringLiteral("0");
        // Only buy bills carry a day count; sell bills leave the field blank, so the list shows
        // both cases.
        b->forceTransferDaysCount = b->buySellSign == QLatin1String("1") ? QStringLiteral("28") : QString();
        b->contractTime = QStringLiteral("2026-01-05 10:3") + b->positionBillNum.right(1) + QStringLiteral(":00");
        reply.append(GalleryExchange::followFiguresAsWords(b));
    }
    return reply;
}

// Wraps a screen type and its fill step into a gallery entry. Nothing is built at registration:
// the closure keeps a copy of fill and makes a new screen at each call. Screen needs a constructor
// that takes no argument, and name has to be Latin-1.
template <typename Screen>
GalleryEntry entry(const char* name, std::function<void(Screen*)> fill)
{
    return {QStringLiteral("TimebargainM6"), QString::fromLatin1(name), [fill] {
                // Comes before the screen is created, so the session and its arrays are already in
                // place when the constructor or the view's loading looks for them.
                sampleSession();
                auto* screen = new Screen;
                QWidget* window = timebargainM6Gallery::inWindow(screen);
                // The view has to be loaded before fill runs, because the fills work on its cards
                // and labels.
                screen->loadViewIfNeeded();
                fill(screen);
                return window;
            }};
}

} // namespace

void registerTimebargainM6QueryGallery()
{
    Gallery::add(entry<TimebargainM6_WithdrawOrderVC>("TimebargainM6_WithdrawOrderVC",
                                                      [](TimebargainM6_WithdrawOrderVC* s) { s->reloadCards(); }));
    Gallery::add(entry<TimebargainM6_QueryListVC>("TimebargainM6_QueryListVC", [](TimebargainM6_QueryListVC*) {}));
    Gallery::add(entry<TimebargainM6_OrderInfoVC>("TimebargainM6_OrderInfoVC", [](TimebargainM6_OrderInfoVC* s) {
        // The snapshot is dereferenced directly, which relies on entry() having published the
        // orders before this fill. The cards are loaded before the click, which picks one of them
        // by index.
        s->reloadWith(*s->memory()->snapshot(M6Trade_MemoryData::kOrderArray));
        s->cardList().buttonShowLongCellClick(1);
    }));
    Gallery::add(entry<TimebargainM6_DealDetailVC>("TimebargainM6_DealDetailVC", [](TimebargainM6_DealDetailVC* s) {
        s->reloadWith(*s->memory()->snapshot(M6Trade_MemoryData::kDealDetailsArray));
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(entry<TimebargainM6_DealSummaryVC>("TimebargainM6_DealSummaryVC", [](TimebargainM6_DealSummaryVC* s) {
        auto row = std::make_shared<M6Trade_DealSummaryResponseRecVO>();
        row->commodityID = QStringLiteral("AG01");
        row->contractQuantity = QStringLiteral("6");
        row->contractAveragePrice = QStringLiteral("4320.50");
        // 6 × 4,320.50 × 15 and 2 × 4,330.00 × 15 at the fee rate.
        row->contractFee = QStringLiteral("194.42");
        // The transfer side repeats sample deal 52: two at 4330.00, a fee of 64.95 and a profit of
        // 225.00.
        row->transferQuantity = QStringLiteral("2");
        row->transferAveragePrice = QStringLiteral("4330.00");
        row->tranferFee = QStringLiteral("64.95");
        row->transferValueAddedTax = QStringLiteral("0.00");
        row->transferPL = QStringLiteral("225.00");
        s->reloadWith({GalleryExchange::followFiguresAsWords(row)});
    }));
    Gallery::add(entry<TimebargainM6_FundInfoVC>("TimebargainM6_FundInfoVC", [](TimebargainM6_FundInfoVC* s) {
        M6Trade_FirmInfoResponseResultVO r;
        // 1,000,000 + 1,500 closed - 86.60 fees = 1,001,413.40; 845,000.25 free.
        m6TradeGallery::fillFirmDay(r, {1000000, 1500, 86.6, -1250, 150000, 6413.15});
        s->reloadFirmInfoWith(r);
    }));
    Gallery::add(entry<TimebargainM6_OrderVC>("TimebargainM6_OrderVC",
                                              [](TimebargainM6_OrderVC* s) { s->reloadWith(sampleHoldings(), true); }));
    Gallery::add(entry<TimebargainM6_OrderSummaryVC>("TimebargainM6_OrderSummaryVC",
                                                     [](TimebargainM6_OrderSummaryVC* s) { s->reloadWith(sampleHoldings(), true); }));
    Gallery::add(entry<TimebargainM6_OrderDetailVC>("TimebargainM6_OrderDetailVC", [](TimebargainM6_OrderDetailVC* s) {
        s->reloadWith(sampleBills(), true);
        s->cardList().buttonShowLongCellClick(0);
    }));
    // The transfer of one holding bill, over the deal detail as its host.
    Gallery::add(entry<TimebargainM6_DealDetailVC>("TimebargainM6_TransferPopupView", [](TimebargainM6_DealDetailVC* s) {
        auto bill = std::make_shared<M6Trade_PositionDetailResponseRecVO>();
        // The same bill as the first of sampleBills(), with 3 of 5 still held; the margin and time
        // fields stay unset here.
        bill->positionBillNum = QStringLiteral("460000012");
        bill->commodityID = QStringLiteral("AG01");
        bill->buySellSign = QStringLiteral("1");
        bill->price = QStringLiteral("4321.00");
        bill->contractQuantity = QStringLiteral("5");
        bill->positionQuantity = QStringLiteral("3");
        presentHoldingTransfer(s, GalleryExchange::followFiguresAsWords(bill));
    }));
    Gallery::add(entry<TimebargainM6_CommodityInfoVC>("TimebargainM6_CommodityInfoVC", [](TimebargainM6_CommodityInfoVC* s) {
        M6Trade_CommodityInfoResponseRecVO c;
        c.commodityID = QStringLiteral("AG01");
        c.commodityName = QStringLiteral("白银一号");
        c.commodityStatus = QStringLiteral("0");
        c.lastTradeDate = QStringLiteral("2026-06-30 15:00:00");
        c.yesterdaySettlePrice = QStringLiteral("4315");
        // The limits are 5% either side of the settlement price: 4315 x 1.05 = 4530.75 and 4315 x
        // 0.95 = 4099.25.
        c.todayUpLimitPrice = QStringLiteral("4530.75");
        c.todayLowLimitPrice = QStringLiteral("4099.25");
        c.minChangePrice = QStringLiteral("1");
        c.tradeUnit = QStringLiteral("15");
        c.minChangeQuantity = QStringLiteral("1");
        c.minDeliveryUnit = QStringLiteral("1");
        c.minDeliveryQuantity = QStringLiteral("10");
        c.tradeDepositAlgorithm = QStringLiteral("1");
        c.tradeBuyDeposit = QStringLiteral("0.1");
        c.tradeSellDeposit = QStringLiteral("0.1");
        c.buySettleDepositAlgorithm = QStringLiteral("1");
        c.buySettleDeposit = QStringLiteral("0.2");
        c.sellSettleDepositAlgorithm = QStringLiteral("1");
        c.sellSettleDeposit = QStringLiteral("0.2");
        c.tradeFeeAlgorithm = QStringLiteral("1");
        c.buyContractFee = QStringLiteral("0.0005");
        c.sellContractFee = QStringLiteral("0.0005");
        c.settleFeeAlgorithm = QStringLiteral("2");
        c.buySettleFee = QStringLiteral("5");
        c.sellSettleFee = QStringLiteral("5");
        s->reloadCommodityInfoDataWith(GalleryExchange::followFiguresAsWords(c));
    }));
}

} // namespace qorv
