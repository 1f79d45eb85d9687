// The direct-sell M3 query page and delivery pages in the screen gallery, on the demo
// session without a transport (nothing is asked of a server): every query with rows and
// empty, the order and deal lists in a market listing both sides (with the side filter)
// and in a one-sided one (without), the declaration frame's pages and both forms.
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_Delay.h"
#include "DirectSellM3/DirectSellM3_Gallery.h"
#include "DirectSellM3/DirectSellM3_Query.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "ListingKit/Listing_ClientConfig.h"
#include "M3TradeTemplate/M3DeclarationGallery.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <QPointer>

namespace qorv {

namespace {

using m3gallery::inWindow;

// Table cells pass through here so that they may hold UTF-8 text; the returned string owns its
// data.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Sets up the demo market under this module's profile and publishes a client config carrying the
// mode. addList passes "1" for its one-sided entries, while the declaration pages take the default
// "0". The two preferences are written through a separate tools object, not into the returned
// memory.
std::shared_ptr<M3Trade_MemoryData> session(const char* mode = "0")
{
    const auto memory = m3gallery::demoMarket(directSellM3Profile());
    // Stored under the query's own key, so that code looking the config up by that key finds the
    // demo mode without a request.
    memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{QLatin1String(mode), false});
    const M3Trade_NSUserDefaultsTools tools(directSellM3Profile());
    tools.setIsFirstGotoHolding(true);
    tools.setIsFirstGotoCommodityInfoQuery(true);
    return memory;
}

// Ties the demo rows to a commodity the market really holds. A missing or empty commodity list
// yields a null QString, so the rows are still built, only without a commodity ID.
QString firstCommodity(const M3Trade_MemoryData& memory)
{
    const auto rows = memory.snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    return rows && !rows->isEmpty() ? rows->first()->commodityID : QString();
}

// A day of listing and pick orders of both sides and kinds.
M3Trade_MemoryData::Rows orders(const M3Trade_MemoryData& memory)
{
    // Both order lists are given these same four rows and narrow them by order mode: 1208 and 1207
    // are listings, 1206 and 1205 are picks.
    M3Trade_MemoryData::Rows out;
    // Columns: number, side, order type, order mode, price, status. In deals() the mode comes
    // before the type, so a row can't be carried over from one table to the other unchanged.
    const char* rows[][6] = {{"1208", "1", "1", "1", "401.50", "1"}, {"1207", "2", "2", "1", "402.00", "3"},
                             {"1206", "1", "1", "2", "401.50", "2"}, {"1205", "2", "1", "2", "399.80", "2"}};
    for (const auto& r : rows) {
        // A new record for each pass, because the list keeps the pointer: one record reused would
        // show the last row four times.
        auto o = std::make_shared<DirectSellM3_OrderQueryRepRecVO>();
        o->orderNumber = s(r[0]);
        o->bsFlag = s(r[1]);
        o->orderType = s(r[2]);
        o->orderMode = s(r[3]);
        o->price = s(r[4]);
        o->orderStatus = s(r[5]);
        o->commodityID = firstCommodity(memory);
        o->quantity = QStringLiteral("5");
        // The balance follows the status set above: 1207 has status "3" and gets 0 of its 5, the
        // other three get 2.
        o->balance = o->orderStatus == QLatin1String("3") ? QStringLiteral("0") : QStringLiteral("2");
        o->orderTime = QStringLiteral("2026-01-05 10:20:30");
        o->traderID = QStringLiteral("demo001");
        out.append(o);
    }
    return out;
}

// Deals of listings and picks, a pick naming the listing it took.
M3Trade_MemoryData::Rows deals(const M3Trade_MemoryData& memory)
{
    M3Trade_MemoryData::Rows out;
    // Columns: number, side, order mode, order type, transfer price, opposite order's number. Mode
    // "2" makes 604 and 602 picks; mode "1" leaves 603 and 601 to the listing deals.
    const char* rows[][6] = {{"604", "1", "2", "1", "0", "9007"}, {"603", "2", "1", "2", "398.00", ""},
                             {"602", "2", "2", "1", "0", "9003"}, {"601", "1", "1", "2", "0", ""}};
    for (const auto& r : rows) {
        auto t = std::make_shared<DirectSellM3_QueryTradeResponseRecVO>();
        t->tradeNumber = s(r[0]);
        t->bsFlag = s(r[1]);
        t->orderMode = s(r[2]);
        t->orderType = s(r[3]);
        t->transferPrice = s(r[4]);
        // Tests the cell's first character, not the pointer: an empty cell leaves the field as it
        // was constructed.
        if (*r[5]) t->oppositeOrderBillNum = s(r[5]);
        // Derived from the trade number, so deal 604 belongs to order 12604; these numbers don't
        // occur in orders().
        t->orderNumber = QStringLiteral("12") + s(r[0]);
        t->commodityID = firstCommodity(memory);
        t->price = QStringLiteral("401.50");
        t->quantity = QStringLiteral("2");
        // Reads the order type, so it must come after that field is set: 603 and 601 are of type
        // "2" and get 6.40, 604 and 602 get 0.
        t->transferProfit = t->orderType == QLatin1String("2") ? QStringLiteral("6.40") : QStringLiteral("0");
        t->tradeFee = QStringLiteral("1.20");
        t->tradeTime = QStringLiteral("2026-01-05 10:31:02");
        t->traderID = QStringLiteral("demo001");
        out.append(t);
    }
    return out;
}

// One position of each side in the first commodity. The records are filled as the module's own
// type and become pointers to the template's const type on append, so their fields have to be set
// before that.
QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdingsByPrice(const M3Trade_MemoryData& memory)
{
    QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> out;
    const char* rows[][4] = {{"1", "401.50", "3", "14"}, {"2", "398.00", "5", ""}};
    for (const auto& r : rows) {
        auto h = std::make_shared<DirectSellM3_HoldPositionByPriceRepRecVO>();
        h->commodityID = firstCommodity(memory);
        h->bsFlag = s(r[0]);
        h->price = s(r[1]);
        h->quantity = s(r[2]);
        h->remainDay = s(r[3]);
        h->margin = QStringLiteral("1203.00");
        h->holdDate = QStringLiteral("2026-01-05");
        h->overTopQuantity = QStringLiteral("0");
        out.append(h);
    }
    return out;
}

// Files the entry under the module's group. make is moved on, not called, so this function itself
// builds no session or widget.
void add(const QString& name, std::function<QWidget*()> make)
{
    Gallery::add({QStringLiteral("DirectSellM3"), name, std::move(make)});
}

// A screen of the market in the mode; fill stands for the replies of its first requests.
template <typename Screen>
void addScreen(const QString& name, const char* mode, std::function<void(Screen*)> fill)
{
    // The closure outlives this call and holds mode as a bare pointer, so callers must pass a
    // string literal or something that lasts as long; fill is copied in.
    add(name, [mode, fill] {
        DirectSellM3_TradeInterface::registerScreens();
        // Set up before the screen is constructed. The returned pointer is dropped, since the
        // screen reaches the data through its own memory(), which the fill callbacks read as well.
        session(mode);
        auto* screen = new Screen;
        // Should the screen be destroyed before the callback runs, the QPointer reads null and
        // neither step is tried.
        return inWindow(screen, [guard = QPointer<Screen>(screen), fill] {
            if (!guard) return;
            fill(guard);
            // No server answers here, so no reply would end the waiting state; the indicator is
            // taken down by hand once the rows are in.
            guard->hideActivityIndicatorView();
        });
    });
}

// The list with rows (the first card open) and empty, in a market listing both sides and
// in a one-sided one.
template <typename Screen>
void addList(const QString& name, M3Trade_MemoryData::Rows (*rows)(const M3Trade_MemoryData&))
{
    // The rows are made when the entry opens, from the screen's own memory, so their commodity ID
    // comes from the session just set up.
    const auto withRows = [rows](Screen* screen) {
        screen->filterdata(rows(*screen->memory()));
        // Asks the card list, not the input: the order mode and side filter decide which rows
        // remain, and card 0 must exist before it can be opened.
        if (!screen->cardList().rows().isEmpty()) screen->cardList().buttonShowLongCellClick(0);
    };
    addScreen<Screen>(name, "0", withRows);
    addScreen<Screen>(name + QStringLiteral("-buyOnly"), "1", withRows);
    addScreen<Screen>(name + QStringLiteral("-empty"), "0", [](Screen* screen) { screen->filterdata({}); });
}

// The declaration page with a form open, as the trade status opens it ("0": delivery).
QWidget* declarationForm(const char* status, const char* quantity)
{
    // Caches one quote for each commodity of the market, then puts the page in a window. A null
    // status ends there and leaves quantity unread; otherwise the form for that status is opened
    // with the quantity, for example "0" with "5".
    const auto memory = session();
    M3Trade_MemoryData::Rows quotes;
    for (const auto& c : *memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray)) {
        auto row = std::make_shared<DirectSellM3_DelayHqQueryRepRecVO>();
        row->commodityID = c->commodityID;
        row->buyQuantity = QStringLiteral("25");
        row->sellQuantity = QStringLiteral("18");
        row->todayQuantity = QStringLiteral("340");
        row->tradeQuantity = QStringLiteral("12");
        row->todayPrice = QStringLiteral("401.50");
        row->neutralFlag = QStringLiteral("1");
        row->neutralQuantity = QStringLiteral("4");
        quotes.append(row);
    }
    // Cached before the page is created, so the quotes are in place when it first looks for them.
    memory->cacheDelayHQArray(quotes);
    auto* page = new DirectSellM3_DelayVC;
    // The cast is unchecked: it holds only as long as inWindow really creates a MainWindow.
    auto* window = static_cast<MainWindow*>(inWindow(page));
    if (!status) return window;
    // The view is loaded and the window shown before the form opens, so the form has a live page
    // to open from.
    page->loadViewIfNeeded();
    window->makeKeyAndVisible();
    m3gallery::openDelayForm(page, 0, status, quantity);
    return window;
}

// A day of declarations in the cache.
void declarations(M3Trade_MemoryData& memory)
{
    M3Trade_MemoryData::Rows rows;
    // Columns: number, status, side, quantity.
    const char* d[][4] = {{"3004", "1", "1", "5"}, {"3003", "2", "2", "10"}, {"3002", "3", "1", "3"}};
    for (const auto& r : d) {
        auto row = std::make_shared<DirectSellM3_DelayOrderQueryRepRecVO>();
        row->orderNumber = s(r[0]);
        row->orderStatus = s(r[1]);
        row->bsFlag = s(r[2]);
        row->orderType = QStringLiteral("1");
        row->commodityID = firstCommodity(memory);
        row->quantity = s(r[3]);
        // Derived from the status: 3002 has status "3" and gets 0, while 3004 and 3003 keep their
        // full 5 and 10.
        row->noQuantity = row->orderStatus == QLatin1String("3") ? QStringLiteral("0") : s(r[3]);
        row->orderTime = QStringLiteral("2026-01-05 10:40:12");
        row->traderID = QStringLiteral("demo001");
        rows.append(row);
    }
    memory.cacheDelayOrderArray(rows);
}

} // namespace

// The query entries go through addScreen or addList, which prepare the session and stop the
// indicator. The declaration entries at the end use add directly, so their closures must set up
// the session themselves. Suffixes such as "-empty" tell the variants of one screen apart.
void registerDirectSellM3QueryGallery()
{
    addScreen<DirectSellM3_MainListsVC>(QStringLiteral("DirectSellM3_MainListsVC"), "0", [](auto*) {});
    addScreen<DirectSellM3_CommodityInfoQueryVC>(QStringLiteral("DirectSellM3_CommodityInfoQueryVC"), "0", [](auto* screen) {
        DirectSellM3_CommodityQueryRepRecVO c;
        c.commodityID = firstCommodity(*screen->memory());
        c.commodityName = QStringLiteral("大红袍");
        c.commodityStatus = QStringLiteral("0");
        c.settleDate = QStringLiteral("2026-06-30");
        c.lastPrice = QStringLiteral("401.5");
        // The limits lie ten percent either side of the last price: 401.5 × 0.9 = 361.35 and 401.5
        // × 1.1 = 441.65. Change them together with lastPrice to keep the page consistent.
        c.downLim = QStringLiteral("361.35");
        c.upLim = QStringLiteral("441.65");
        c.spreadPrice = QStringLiteral("0.05");
        c.tradeUnit = QStringLiteral("10");
        c.spreadQuantity = QStringLiteral("1");
        c.marginAlgorithm = QStringLiteral("1");
        c.buyMargin = QStringLiteral("0.1");
        c.sellMargin = QStringLiteral("0.1");
        c.tradeMode = QStringLiteral("0");
        c.settleWay = QStringLiteral("1");
        c.tradeFeeAlgorithm = QStringLiteral("2");
        c.buyTradeFee = QStringLiteral("1.5");
        c.sellTradeFee = QStringLiteral("1.5");
        screen->showParameters(c);
    });
    addScreen<DirectSellM3_FirmInfoQueryVC>(QStringLiteral("DirectSellM3_FirmInfoQueryVC"), "0", [](auto* screen) {
        DirectSellM3_FirmInfoResponseResultVO r;
        m3gallery::fillFirmDay(r);
        screen->reloadFirmInfoWith(r);
    });
    // The callback does nothing, as if no reply had come; addScreen still hides the indicator, so
    // the page shows its state before any figures.
    addScreen<DirectSellM3_FirmInfoQueryVC>(QStringLiteral("DirectSellM3_FirmInfoQueryVC-noFigures"), "0", [](auto*) {});
    // The two order pages share one row source and the two deal pages another; the screen type
    // alone decides which half is shown.
    addList<DirectSellM3_PendingOrderInfoVC>(QStringLiteral("DirectSellM3_PendingOrderInfoVC"), orders);
    addList<DirectSellM3_PickOrderInfoVC>(QStringLiteral("DirectSellM3_PickOrderInfoVC"), orders);
    addList<DirectSellM3_PendingOrderDealDetailVC>(QStringLiteral("DirectSellM3_PendingOrderDealDetailVC"), deals);
    addList<DirectSellM3_PickOrderDealDetailVC>(QStringLiteral("DirectSellM3_PickOrderDealDetailVC"), deals);
    addScreen<DirectSellM3_HoldingCollectQueryVC>(QStringLiteral("DirectSellM3_HoldingCollectQueryVC"), "0", [](auto* screen) {
        // Holding the reply in a local keeps its record list alive while the loop copies the
        // entries into the list type reloadWith takes.
        const auto reply = m3gallery::holdings(directSellM3Profile());
        M3HoldingSummary::Holdings rows;
        for (const auto& r : reply->resultList->recs) rows.append(r);
        screen->reloadWith(rows);
        if (!screen->dataArray().isEmpty()) screen->cardList().buttonShowLongCellClick(0);
    });
    addScreen<DirectSellM3_HoldingCollectQueryVC>(QStringLiteral("DirectSellM3_HoldingCollectQueryVC-empty"), "0",
                                                  [](auto* screen) { screen->reloadWith({}); });
    addScreen<DirectSellM3_HoldingDetailVC>(QStringLiteral("DirectSellM3_HoldingDetailVC"), "0",
                                            [](auto* screen) { screen->reloadWith(holdingsByPrice(*screen->memory())); });
    addScreen<DirectSellM3_HoldingDetailVC>(QStringLiteral("DirectSellM3_HoldingDetailVC-empty"), "0",
                                            [](auto* screen) { screen->reloadWith({}); });
    addScreen<DirectSellM3_ConditionOrderQueryVC>(QStringLiteral("DirectSellM3_ConditionOrderQueryVC-empty"), "0",
                                                  [](auto* screen) { screen->filterdata({}); });

    // With a null status the page stands alone, with no form over it.
    add(QStringLiteral("DirectSellM3_DelayVC"), [] { return declarationForm(nullptr, nullptr); });
    add(QStringLiteral("DirectSellM3_DelayVC-delivery"), [] { return declarationForm("0", "5"); });
    add(QStringLiteral("DirectSellM3_DelayVC-neutral"), [] { return declarationForm("1", "3"); });
    add(QStringLiteral("DirectSellM3_DelayCancelVC"), [] {
        // The cache is filled before the page is built, because the page is handed no memory and
        // has to find the declarations in the session.
        declarations(*session());
        return inWindow(new DirectSellM3_DelayCancelVC);
    });
    add(QStringLiteral("DirectSellM3_DelayQueryVC"), [] {
        declarations(*session());
        return inWindow(new DirectSellM3_DelayQueryVC);
    });
}

} // namespace qorv
