/*
 * Supplies a demonstration session for the trade modules: its market, quotation, holdings, orders
 * and firm funds, and the windows that show them. The samples come in two shapes, as record
 * objects handed to pages or published in the memory, and as reply text that sampleAnswer gives
 * for a protocol name. Both shapes repeat the same figures for the same commodity IDs, so a change
 * to one has to be carried to the other. demoMarket comes before the helpers that read the session
 * or its commodities, since it sets the session and publishes the list.
 */
#include "M3TradeTemplate/M3TradeGallery.h"

#include "HttpTrade/HttpTrade.h"
#include "TradeKit/GalleryExchange.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv::m3gallery {

namespace {

// The literals include Chinese names, so they are decoded as UTF-8; Latin-1 would garble them.
QString text(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// The session is set before anything is published, and the code texts are built last with the
// epoch read at that point. With an empty `url` the session gets no HttpTrade at all. The memory
// returned is the one the profile looks up, so cacheDeclarations can find these commodities
// through the same profile.
std::shared_ptr<M3Trade_MemoryData> demoMarket(const M3TradeProfile& profile, const QString& url)
{
    const auto memory = M3Trade_MemoryData::forProfile(profile);
    M3TradeSession session;
    session.marketID = text("m3");
    session.marketName = text("示范交易市场");
    session.traderID = text("demo001");
    session.sessionID = text("1");
    if (!url.isEmpty()) session.httpTrade = std::make_shared<HttpTrade>(url);
    memory->setSession(session);
    M3Trade_MemoryData::CommodityRows rows;
    // The unit is what one lot holds: the holdings' profits and their ratios follow from it.
    const struct {
        // `unit` multiplies into the holdings' figures: five lots of gold at 200 a lot, up from
        // 398.20 to 401.50, make 5 x 200 x 3.30 = 3300.00. Changing a unit here means reworking
        // profit and margin in kHoldingLines and in sampleAnswer.
        const char *id, *name, *low, *up, *reference, *unit;
    } commodities[] = {{"100001", "黄金", "380.00", "420.00", "400.00", "200"},
                       {"100002", "白银", "4750", "5250", "5000", "1"},
                       {"100003", "铂金", "190.00", "210.00", "200.00", "100"}};
    for (const auto& c : commodities) {
        auto row = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
        row->commodityID = text(c.id);
        row->commodityName = text(c.name);
        row->downLim = text(c.low);
        row->upLim = text(c.up);
        row->lastPrice = text(c.reference);
        row->tradeUnit = text(c.unit);
        row->spreadPrice = text("0.01");
        row->tradeMode = text("0");
        rows.append(GalleryExchange::followFiguresAsWords(row));
    }
    memory->publish(M3Trade_MemoryData::kCommodityInfoArray, rows);
    // The commodities the trader looked up today, the last first.
    memory->publish(M3Trade_MemoryData::kCommodityHistoryArray, M3Trade_MemoryData::CommodityRows(rows.crbegin(), rows.crend()));
    // The code texts (sides, order types, states) as the session start builds them.
    M3Trade_SelectItemsUtil(profile).initialize(*memory, memory->epoch());
    return memory;
}

// A quotation of the first commodity with `levels` levels a side around 401.
std::shared_ptr<M3Trade_CommodityDataQueryResponseVO> quotation(int levels)
{
    // Prices step 0.10 away from the middle at each level: the first level is 401.40 to 401.60,
    // the second 401.30 to 401.70, with quantities 19 and 14. The change of 1.50 is the last price
    // 401.50 less the reference 400.00 in demoMarket. With `levels` at 0 the level list is there
    // but empty.
    auto rec = std::make_shared<M3Trade_CommodityDataQueryRepRecVO>();
    rec->commodityID = text("100001");
    rec->high = text("405.20");
    rec->low = text("396.80");
    rec->last = text("401.50");
    rec->change = text("1.50");
    rec->bsl = std::make_shared<M3Trade_CommodityDataQueryRepBslVO>();
    for (int k = 0; k < levels; ++k) {
        auto level = std::make_shared<M3Trade_CommodityDataQueryRepBsVO>();
        level->buyPrice = QString::number(401.40 - 0.1 * k, 'f', 2);
        level->sellPrice = QString::number(401.60 + 0.1 * k, 'f', 2);
        level->buyQuantity = QString::number(12 + 7 * k);
        level->sellQuantity = QString::number(9 + 5 * k);
        rec->bsl->BSs.append(level);
    }
    auto reply = std::make_shared<M3Trade_CommodityDataQueryResponseVO>();
    reply->resultList = std::make_shared<M3Trade_CommodityDataQueryRepResultListVO>();
    reply->resultList->recs.append(GalleryExchange::followFiguresAsWords(rec));
    return reply;
}

namespace {

// Five lots of gold bought at 398.20 and worth 401.50 now; three of silver sold at 4920, now
// 5000; all of each free to be closed, and a tenth of what each is worth as margin.
const struct HoldingLine {
    // Both holdings() and the closing quantities in sampleAnswer read this table. Silver was sold,
    // so its rise is a loss: 3 x 1 x (4920 - 5000) = -240.00. Margin is a tenth of the value at
    // the average price: 5 x 200 x 398.20 = 398200 gives 39820.00.
    const char *id, *buy, *sell, *canBuy, *canSell, *buyAverage, *sellAverage, *profit, *margin;
} kHoldingLines[] = {{"100001", "5", "0", "5", "0", "398.20", "0.00", "3300.00", "39820.00"},
                     {"100002", "0", "3", "0", "3", "0", "4920", "-240.00", "1476.00"}};

} // namespace

// `times` may be shorter than the table: lines beyond its end simply get no holding time, and
// surplus times are ignored.
std::shared_ptr<M3Trade_HoldingQueryResponseVO> holdings(const M3TradeProfile& profile, const QStringList& times)
{
    auto reply = std::make_shared<M3Trade_HoldingQueryResponseVO>();
    reply->result = std::make_shared<M3Trade_HoldingQueryRepResultVO>();
    reply->result->retCodeText = text("0");
    reply->resultList = std::make_shared<M3Trade_HoldingQueryRepResultListVO>();
    for (const auto& l : kHoldingLines) {
        const auto row = profile.makeRecord<M3Trade_HoldingQueryRepRecVO>(QStringLiteral("HoldingQueryRepRecVO"));
        row->commodityID = text(l.id);
        row->buyHolding = text(l.buy);
        row->sellHolding = text(l.sell);
        row->canBuyGoods = text(l.canBuy);
        row->canSellGoods = text(l.canSell);
        row->buyEvenPrice = text(l.buyAverage);
        row->sellEvenPrice = text(l.sellAverage);
        row->floatProfit = text(l.profit);
        row->newerPriceProfit = text(l.profit);
        row->margin = text(l.margin);
        // The size is read before this row is appended, so it is the row's own index: gold takes
        // times[0] and silver times[1].
        if (const qsizetype i = reply->resultList->recs.size(); i < times.size())
            row->setStringValue(QStringLiteral("H_T"), times.at(i));
        reply->resultList->recs.append(GalleryExchange::followFiguresAsWords(row));
    }
    return reply;
}

// Chooses the reply text by protocol name, and gives a null string for a protocol it has no sample
// for. Each TTLREC is written by hand and has to match the number of records that follow it.
QString sampleAnswer(const QString& protocol, const QString& request)
{
    if (protocol == QLatin1String("holding_query")) {
        // These are the lines of kHoldingLines written out as text, not generated from it, so the
        // two are kept equal by hand.
        return GalleryExchange::sampleAnswer(
            QStringLiteral("TTLREC=2"),
            {QStringLiteral("CO_I=100001;BU_H=5;SE_H=0;B_V_H=5;S_V_H=0;BU_A=398.20;SE_A=0.00;GO_Q=0;FL_P=3300.00;"
                            "MAR=39820.00;NP_PF=3300.00"),
             QStringLiteral("CO_I=100002;BU_H=0;SE_H=3;B_V_H=0;S_V_H=3;BU_A=0;SE_A=4920;GO_Q=0;FL_P=-240.00;"
                            "MAR=1476.00;NP_PF=-240.00")});
    }
    if (protocol == QLatin1String("query_buy_or_sell_quantity")) {
        // An open may take 20; a close what is free of the other side's holding: a sell
        // closes what was bought, a buy what was sold.
        QString quantity = QStringLiteral("20");
        // Whatever is not marked "1" counts as a close.
        if (GalleryExchange::requestValue(request, QStringLiteral("S_B")) != QLatin1String("1")) {
            const bool sell = GalleryExchange::requestValue(request, QStringLiteral("B_S")) == QLatin1String("2");
            const QString id = GalleryExchange::requestValue(request, QStringLiteral("C_I"));
            // Starts at 0 so that a commodity without a holding has nothing to close. A sell of
            // 100001 finds 5, a buy of 100002 finds 3, while a sell of 100002 gets 0 because
            // nothing was bought there.
            quantity = QStringLiteral("0");
            for (const auto& l : kHoldingLines)
                if (id == QLatin1String(l.id)) quantity = text(sell ? l.canBuy : l.canSell);
        }
        return GalleryExchange::sampleAnswer(QStringLiteral("QUANTITY=") + quantity);
    }
    if (protocol == QLatin1String("conditionorder_query")) {
        // A condition waiting for its price and one whose order went in.
        return GalleryExchange::sampleAnswer(
            QStringLiteral("UT=2;TTLREC=2;TOTALQTY=5"),
            {QStringLiteral("OR_N=4102;TIME={D} 10:12:05;STA=1;TYPE=1;SE_F=1;CO_I=100001;PRI=400.00;QTY=2;EMDATE={D+5};"
                            "CONEXPIRE={D+5};CONCO_I=100001;CONPRICE=399.50;CONTYPE=1;CONOPERATOR=-1"),
             QStringLiteral("OR_N=4101;TIME={D} 09:40:51;STA=2;TYPE=2;SE_F=2;CO_I=100002;PRI=5010;QTY=3;EMDATE={D+2};"
                            "CONEXPIRE={D+2};CONCO_I=100002;CONPRICE=5005;CONTYPE=1;CONOPERATOR=1")});
    }
    // SQTY is the gap between the two sides: 12 against 8 and 5 against 9 both leave 4, and the
    // third commodity, with no interest on either side, leaves 0.
    if (protocol == QLatin1String("delay_hq")) {
        // The day's delivery and deferral quantities: one side waits for neutral takers.
        return GalleryExchange::sampleAnswer(
            QStringLiteral("UT=3;TTLREC=3"),
            {QStringLiteral("CO_I=100001;BQ=12;SQ=8;TTQ=20;TQ=6;PR=401.50;SQTY=4;N_F=1"),
             QStringLiteral("CO_I=100002;BQ=5;SQ=9;TTQ=14;TQ=3;PR=5010.00;SQTY=4;N_F=0"),
             QStringLiteral("CO_I=100003;BQ=0;SQ=0;TTQ=0;TQ=0;PR=200.00;SQTY=0;N_F=0")});
    }
    // Only the first commodity has a quotation: a request naming it, or naming none, gets the
    // book, and another ID gets no records. installSampleServlet answers this protocol before it
    // gets here, so this branch serves direct callers.
    if (protocol == QLatin1String("commodity_data_query")) {
        const QString id = GalleryExchange::requestValue(request, QStringLiteral("C_I"));
        if (!id.isEmpty() && id != QLatin1String("100001")) return GalleryExchange::sampleAnswer(QStringLiteral("TTLREC=0"));
        // Five levels with the same steps as quotation(5), as nested elements. The text is
        // appended after "BSL=", which is why that field has to stay last in the record.
        QString book;
        for (int k = 0; k < 5; ++k) {
            book += QStringLiteral("<BS><BQ>%1</BQ><BP>%2</BP><SQ>%3</SQ><SP>%4</SP></BS>")
                        .arg(12 + 7 * k)
                        .arg(401.40 - 0.1 * k, 0, 'f', 2)
                        .arg(9 + 5 * k)
                        .arg(401.60 + 0.1 * k, 0, 'f', 2);
        }
        return GalleryExchange::sampleAnswer(
            QStringLiteral("TTLREC=1"),
            {QStringLiteral("CO_I=100001;CO_N=黄金;HIGH=405.20;LOW=396.80;LAST=401.50;CHA=1.50;BSL=") + book});
    }
    return QString();
}

// Fills the caller's object in place. No total is computed: `right` and the other sums are
// literals, so changing an input such as todayFee leaves them as written.
void fillFirmDay(M3Trade_FirmInfoResponseResultVO& r)
{
    r.firmID = QStringLiteral("demo001");
    r.firmName = QStringLiteral("示范交易商");
    // 1,000,000 + 3,687.10 - 86.60 = 1,003,600.50 balance; less 1,250 floating: 1,002,350.50
    // equity; less 150,000 margin and 8,600.25 frozen: 845,000.25 free.
    r.lastBalance = QStringLiteral("1000000");
    r.moneyInOut = QStringLiteral("0");
    r.todayTransferProfit = QStringLiteral("3687.1");
    r.otherChange = QStringLiteral("0");
    r.todayFee = QStringLiteral("86.6");
    r.todayFloat = QStringLiteral("-1250");
    r.right = QStringLiteral("1002350.5");
    r.todayMargin = QStringLiteral("150000");
    r.orderFrozenFunds = QStringLiteral("8600.25");
    r.otherFrozenFunds = QStringLiteral("0");
    r.useFunds = QStringLiteral("845000.25");
    r.lastMargin = QStringLiteral("0");
    r.lastFloat = QStringLiteral("0");
    r.getOrderProfit = QStringLiteral("-1250");
    r.pledgeFunds = QStringLiteral("0");
    GalleryExchange::followFiguresAsWords(r);
}

// The handler captures nothing, so it can go on answering after this call has returned. Its test
// for the quotation protocol must stay ahead of sampleAnswer, which would otherwise reply with a
// five-level book and replace the levels a form was given.
void installSampleServlet()
{
    GalleryExchange::install(QLatin1String(kSampleUrl), [](const QString& protocol, const QString& request) {
        // The forms show the quotation their picture gives them (one level, three, five): the
        // poller's question finds nothing newer.
        if (protocol == QLatin1String("commodity_data_query")) return GalleryExchange::sampleAnswer(QStringLiteral("TTLREC=0"));
        return sampleAnswer(protocol, request);
    });
}

void publishOrders(const std::shared_ptr<M3Trade_MemoryData>& memory)
{
    M3Trade_MemoryData::Rows orders;
    // The IDs are those demoMarket publishes. `balance` is the part not yet traded: order 3001
    // asked for 4 and has 1 left, so 3 are done, while 3002 is untouched with 5 of 5.
    const struct {
        const char *number, *time, *status, *side, *type, *id, *price, *quantity, *balance;
    } rows[] = {{"3002", "2026-12-14 10:21:07", "1", "1", "1", "100001", "399.50", "5", "5"},
                {"3001", "2026-12-14 10:02:44", "2", "2", "2", "100002", "5100", "4", "1"}};
    for (const auto& r : rows) {
        auto order = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        order->orderNumber = text(r.number);
        order->orderTime = text(r.time);
        order->orderStatus = text(r.status);
        order->bsFlag = text(r.side);
        order->orderType = text(r.type);
        order->commodityID = text(r.id);
        order->price = text(r.price);
        order->quantity = text(r.quantity);
        order->balance = text(r.balance);
        orders.append(GalleryExchange::followFiguresAsWords(order));
    }
    memory->publish(M3Trade_MemoryData::kOrderArray, orders);
    // The sample is this session's answer: a page showing it asks what changed since, and the
    // gallery's empty answer leaves it as it is.
    memory->orderLastUpdateTime.hold(3002, memory->epoch());
}

// `fill` is posted and so runs after the caller has the window, not during this call. It may be
// empty, which is tested because calling an empty std::function throws. The window has no parent
// here, so the caller owns it.
QWidget* inWindow(ViewController* screen, std::function<void()> fill)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    if (fill) MainQueue::post(window, std::move(fill));
    return window;
}

// The form becomes a child of the host and is deleted with it; the host itself has no parent and
// passes to the caller. `choose` may be empty. It runs before the quotation arrives, and the
// height is asked for only after both, so that it reflects the form as chosen and filled.
QWidget* formHost(M3Trade_OrderCell* form, int levels, const std::function<void(M3Trade_OrderCell*)>& choose)
{
    auto* host = new QWidget;
    host->resize(390, 420);
    form->setParent(host);
    if (choose) choose(form);
    form->updataCommodityData(quotation(levels));
    form->setGeometry(0, 0, 390, int(form->cellHeight()));
    // Nothing is being edited: no input view over the form.
    host->setFocusPolicy(Qt::StrongFocus);
    // Focus is taken in a later turn of the queue, once the caller has received the host.
    MainQueue::post(host, [host] { host->setFocus(); });
    return host;
}

} // namespace qorv::m3gallery
