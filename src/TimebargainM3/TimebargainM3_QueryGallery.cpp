/*
 * Builds gallery windows of the query screens and fills them with records made on the spot.
 * timebargainM3Entry wraps a screen type and a fill callback in a factory; when that runs, it
 * first sets up the sample session, then creates the screen in its window, loads the view and
 * calls the callback. The order, trade and condition-order callbacks read back rows that
 * timebargainM3SampleSession published, so they depend on that order. The firm, commodity and
 * holding callbacks make up their own records instead.
 */
#include "TimebargainM3/TimebargainM3_QueryGallery.h"

#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace timebargainM3QueryGallery {

// Three commodities, a day's orders, trades and condition orders; no transport, so the
// screens send nothing.
std::shared_ptr<M3Trade_MemoryData> timebargainM3SampleSession()
{
    // The memory is looked up by profile rather than created here, and the callbacks further down
    // reach the published rows through the screen's own memory().
    const auto memory = M3Trade_MemoryData::forProfile(timebargainM3Profile());
    M3TradeSession session;
    session.marketID = QStringLiteral("m3");
    session.marketName = QStringLiteral("示范交易市场");
    session.traderID = QStringLiteral("demo001");
    session.sessionID = QStringLiteral("1");
    memory->setSession(session);
    M3Trade_MemoryData::CommodityRows commodities;
    // The columns are id, name and trade mode. Status and trade unit are the same for the three;
    // the unit of 10 is the lot size that the profits and margins further down are worked out
    // with.
    const char* names[][3] = {{"410001", "黄金延期", "0"}, {"410002", "白银延期", "2"}, {"410003", "铂金延期", "1"}};
    for (const auto& n : names) {
        auto c = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        c->commodityID = QString::fromUtf8(n[0]);
        c->commodityName = QString::fromUtf8(n[1]);
        c->commodityStatus = QStringLiteral("0");
        c->tradeUnit = QStringLiteral("10");
        c->tradeMode = QString::fromUtf8(n[2]);
        commodities.append(GalleryExchange::followFiguresAsWords(c));
    }
    // The epoch is read after setSession, so the rows go in under the session set above. The
    // commodities are published before the code tables are initialized from the same memory.
    memory->publish(M3Trade_MemoryData::kCommodityInfoArray, commodities, memory->epoch());
    // The code tables a session start builds.
    M3Trade_SelectItemsUtil(timebargainM3Profile()).initialize(*memory, memory->epoch());
    // The screens, not their first-visit guides.
    const M3Trade_NSUserDefaultsTools tools(timebargainM3Profile());
    // Both flags are written before a screen exists, because the entry's factory calls this
    // function ahead of creating the screen.
    tools.setIsFirstGotoHolding(true);
    tools.setIsFirstGotoCommodityInfoQuery(true);

    M3Trade_MemoryData::Rows orders, trades, conditions;
    // number, status, commodity, side, price, what is left of five: all of an order still
    // waiting, none of one traded in full, three of one withdrawn after two traded.
    const char* orderRows[][6] = {{"1006", "1", "410001", "1", "452.35", "5"}, {"1005", "3", "410002", "2", "5630", "0"},
                                  {"1004", "6", "410003", "1", "218.4", "3"}};
    for (const auto& r : orderRows) {
        auto o = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        o->orderNumber = QString::fromUtf8(r[0]);
        o->orderStatus = QString::fromUtf8(r[1]);
        o->commodityID = QString::fromUtf8(r[2]);
        o->bsFlag = QString::fromUtf8(r[3]);
        o->price = QString::fromUtf8(r[4]);
        o->orderType = QStringLiteral("1");
        // The quantity is fixed at five, so the last column of a row has to stay between 0 and 5:
        // order 1004 with 3 left stands for 2 traded.
        o->quantity = QStringLiteral("5");
        o->balance = QString::fromUtf8(r[5]);
        o->traderID = QStringLiteral("demo001");
        o->orderTime = QStringLiteral("2026-01-05 10:21:15");
        orders.append(GalleryExchange::followFiguresAsWords(o));
    }
    // number, commodity, side, price, profit of a close, price of the holding it closed (a
    // contract closes none): the silver sold at 5631 closes silver bought at 5623, two of ten.
    const char* tradeRows[][6] = {{"52", "410001", "1", "452.40", "0", ""}, {"51", "410002", "2", "5631", "160.00", "5623"}};
    for (const auto& r : tradeRows) {
        auto t = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
        t->tradeNumber = QString::fromUtf8(r[0]);
        t->commodityID = QString::fromUtf8(r[1]);
        t->bsFlag = QString::fromUtf8(r[2]);
        t->price = QString::fromUtf8(r[3]);
        // The figures of a close have to agree: trade 51 gives (5631 - 5623) x 2 lots x 10 a lot =
        // 160.00. Changing either price, the quantity or the trade unit calls for a new profit in
        // the row.
        t->transferProfit = QString::fromUtf8(r[4]);
        // The order type is derived from the profit column by comparing text, not numbers. Trade
        // 52 has "0" and gets "1"; trade 51 has "160.00" and gets "2". A contract row therefore
        // has to say exactly "0", as "0.00" would be taken for a close.
        t->orderType = t->transferProfit == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("2");
        t->quantity = QStringLiteral("2");
        t->transferPrice = QString::fromUtf8(r[5]);
        t->tradeFee = QStringLiteral("3.62");
        // Joins text and does not add: trades 52 and 51 get the order numbers 1052 and 1051.
        t->orderNumber = QStringLiteral("10") + t->tradeNumber;
        t->traderID = QStringLiteral("demo001");
        // The last digit of the trade number completes the seconds, so trade 52 falls at second 02
        // and trade 51 at second 01: the higher number is the later trade. Taking just one digit
        // keeps the time well formed.
        t->tradeTime = QStringLiteral("2026-01-05 10:31:0") + t->tradeNumber.right(1);
        trades.append(GalleryExchange::followFiguresAsWords(t));
    }
    // A single record suffices for this list. The condition is set on the same commodity as the
    // order, while its price of 449.5 is separate from the order's own price of 450.00.
    auto c = std::make_shared<M3Trade_ConditionOrderQueryRepRecVO>();
    c->orderNumber = QStringLiteral("77");
    c->orderStatus = QStringLiteral("0");
    c->bsFlag = QStringLiteral("1");
    c->orderType = QStringLiteral("1");
    c->commodityID = QStringLiteral("410001");
    c->price = QStringLiteral("450.00");
    c->quantity = QStringLiteral("1");
    c->conditionID = QStringLiteral("410001");
    c->conditionType = QStringLiteral("1");
    c->conditionOperator = QStringLiteral("-2");
    c->conditionPrice = QStringLiteral("449.5");
    c->emDate = QStringLiteral("2026-01-05");
    c->expireDate = QStringLiteral("2026-01-09");
    c->orderTime = QStringLiteral("10:05:00");
    conditions.append(GalleryExchange::followFiguresAsWords(c));
    // The three lists are published only once they are complete, and before the function returns,
    // so a screen created afterwards finds them in place.
    memory->publish(M3Trade_MemoryData::kOrderArray, orders, memory->epoch());
    memory->publish(M3Trade_MemoryData::kTradeArray, trades, memory->epoch());
    memory->publish(M3Trade_MemoryData::kConditionOrderArray, conditions, memory->epoch());
    return memory;
}

// Builds nothing itself: it returns an entry whose factory does the work each time it is called,
// with a new screen and a newly published sample. The callback is captured by value because the
// factory runs after this function has returned.
template <typename Screen>
GalleryEntry timebargainM3Entry(const char* name, std::function<void(Screen*)> fill)
{
    return {QStringLiteral("TimebargainM3"), QString::fromLatin1(name), [fill] {
                // The returned pointer is dropped on purpose of reaching the data elsewhere: the
                // callbacks go through the screen's memory().
                timebargainM3SampleSession();
                auto* screen = new Screen;
                auto* window = new MainWindow;
                window->setRootViewController(new NavigationController(screen));
                // The view is loaded before the callback runs, because the callbacks work on parts
                // of it such as the card list.
                screen->loadViewIfNeeded();
                fill(screen);
                // Comes after the callback, so that an indicator started while loading or filling
                // does not stay on: with no transport, no reply would come to end it.
                screen->hideActivityIndicatorView();
                // The window is handed over as a raw pointer and is not deleted here; its lifetime
                // is up to the caller.
                return static_cast<QWidget*>(window);
            }};
}

} // namespace timebargainM3QueryGallery

// Adds the main lists page and the seven screens of the query menu. The callbacks are generic
// lambdas, so their parameter takes on the screen type named in the template argument, which has
// to offer the methods the callback calls.
void registerTimebargainM3QueryGallery()
{
    using namespace timebargainM3QueryGallery;
    // The empty callback leaves this page with just what it takes from the sample session by
    // itself.
    Gallery::add(timebargainM3Entry<YR_TimebargainMainListsVC>("YR_TimebargainMainListsVC", [](auto*) {}));
    Gallery::add(timebargainM3Entry<YR_TimebargainOrderQueryVC>("YR_TimebargainOrderQueryVC", [](auto* s) {
        // The snapshot is dereferenced without a check, which relies on the sample session having
        // published this key before the screen was made. The same holds for the trade and
        // condition-order entries.
        s->filterdata(*s->memory()->snapshot(M3Trade_MemoryData::kOrderArray));
        // Has to follow filterdata, which supplies the rows; the index counts from zero and must
        // stay within the three sample orders.
        s->cardList().buttonShowLongCellClick(1);
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainTradeQueryVC>("YR_TimebargainTradeQueryVC", [](auto* s) {
        s->filterdata(*s->memory()->snapshot(M3Trade_MemoryData::kTradeArray));
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainConditionOrderQueryVC>("YR_TimebargainConditionOrderQueryVC", [](auto* s) {
        s->filterdata(*s->memory()->snapshot(M3Trade_MemoryData::kConditionOrderArray));
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainFirmInfoQueryVC>("YR_TimebargainFirmInfoQueryVC", [](auto* s) {
        M3Trade_FirmInfoResponseResultVO r;
        m3gallery::fillFirmDay(r);
        s->reloadFirmInfoWith(r);
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainCommodityInfoQueryVC>("YR_TimebargainCommodityInfoQueryVC", [](auto* s) {
        // A record of its own, not the session's row for the same id: the trade unit is 1000 here
        // and 10 there, so editing one leaves the other as it is.
        M3Trade_CommodityQueryRepRecVO c;
        c.commodityID = QStringLiteral("410001");
        c.commodityName = QStringLiteral("黄金延期");
        c.commodityStatus = QStringLiteral("0");
        c.settleDate = QStringLiteral("2026-01-05");
        c.lastPrice = QStringLiteral("452.3");
        // The limits lie about a tenth either side of the last price, brought to the 0.05 price
        // step: 452.3 x 0.9 = 407.07 becomes 407.05, and 452.3 x 1.1 = 497.53 becomes 497.55.
        c.downLim = QStringLiteral("407.05");
        c.upLim = QStringLiteral("497.55");
        c.spreadPrice = QStringLiteral("0.05");
        c.tradeUnit = QStringLiteral("1000");
        c.spreadQuantity = QStringLiteral("1");
        c.marginAlgorithm = QStringLiteral("1");
        c.buyMargin = c.sellMargin = QStringLiteral("10");
        c.tradeMode = QStringLiteral("0");
        c.settleWay = QStringLiteral("1");
        c.tradeFeeAlgorithm = QStringLiteral("2");
        c.buyTradeFee = c.sellTradeFee = QStringLiteral("1.5");
        c.settleFeeAlgorithm = QStringLiteral("1");
        c.settleBuyFee = c.settleSellFee = QStringLiteral("0.03");
        s->showParameters(GalleryExchange::followFiguresAsWords(c));
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainHoldingCollectQueryVC>("YR_TimebargainHoldingCollectQueryVC", [](auto* s) {
        M3HoldingSummary::Holdings holdings;
        // commodity, bought, sold, profit, the averages at the commodity's own prices, and
        // a margin of a tenth of what is held (ten to a lot).
        const char* rows[][7] = {{"410001", "3", "1", "150.75", "452.10", "452.60", "1808.90"},
                                 {"410002", "0", "2", "-96", "0", "5630", "11260.00"}};
        // The two rows cover a commodity held on both sides and one held on the sell side alone,
        // whose buy average is then "0".
        for (const auto& r : rows) {
            auto h = std::make_shared<M3Trade_HoldingQueryRepRecVO>();
            h->commodityID = QString::fromUtf8(r[0]);
            h->buyHolding = QString::fromUtf8(r[1]);
            h->sellHolding = QString::fromUtf8(r[2]);
            h->floatProfit = QString::fromUtf8(r[3]);
            // All of each side free to be closed.
            h->canBuyGoods = h->buyHolding;
            h->canSellGoods = h->sellHolding;
            h->buyEvenPrice = QString::fromUtf8(r[4]);
            h->sellEvenPrice = QString::fromUtf8(r[5]);
            // The margin covers both sides together: (3 x 452.10 + 1 x 452.60) x 10 = 18089, and a
            // tenth of it is 1808.90. For the silver, 2 x 5630 x 10 = 112600 gives 11260.00.
            h->margin = QString::fromUtf8(r[6]);
            holdings.append(GalleryExchange::followFiguresAsWords(h));
        }
        s->reloadWith(holdings);
        // Opens the first holding, the one with figures on both sides, once reloadWith has
        // supplied the rows.
        s->cardList().buttonShowLongCellClick(0);
    }));
    Gallery::add(timebargainM3Entry<YR_TimebargainHoldingDetailVC>("YR_TimebargainHoldingDetailVC", [](auto* s) {
        QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings;
        // commodity, side, days left, deadline, price, margin (a tenth of two lots of ten)
        const char* rows[][6] = {{"410001", "1", "5", "-2", "452.35", "904.70"},
                                 {"410001", "2", "-2", "-2", "452.35", "904.70"},
                                 {"410002", "1", "-1", "2026-02-04", "5630", "11260.00"}};
        // The rows differ in days left (5, -2 and -1) and in deadline (-2 or a real day), so the
        // screen is shown with each of these values.
        for (const auto& r : rows) {
            auto h = std::make_shared<M3Trade_HoldPositionByPriceRepRecVO>();
            h->commodityID = QString::fromUtf8(r[0]);
            h->bsFlag = QString::fromUtf8(r[1]);
            h->remainDay = QString::fromUtf8(r[2]);
            h->deadLine = QString::fromUtf8(r[3]);
            h->price = QString::fromUtf8(r[4]);
            // The margins in the table assume this quantity: 452.35 x 2 x 10 = 9047, a tenth of
            // which is 904.70. Another quantity needs new margins.
            h->quantity = QStringLiteral("2");
            h->margin = QString::fromUtf8(r[5]);
            h->holdDate = QStringLiteral("2026-01-05");
            h->overTopQuantity = QStringLiteral("0");
            holdings.append(GalleryExchange::followFiguresAsWords(h));
        }
        s->reloadWith(holdings);
    }));
}

} // namespace qorv
