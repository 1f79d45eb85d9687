// links: IssueM6 PkgConfig::HTTPLIB
// The issue module's session load as an opening waits for it: one "systime_query" on the
// trade servlet, then the day's cached commodities, 5,000 orders and 5,000 deals and the
// trader's history read from their buffers (no commodity query: the day's list is cached).
// Target: under 100 ms for the whole load.
#include "IssueM6/IssueM6_Classes.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <thread>

using namespace qorv;

namespace {

// The trade servlet on loopback: the day's time, and an empty commodity list for the first
// session (the measured ones read the day's commodities from their buffer).
class IssueBenchServlet {
public:
    // The order of the steps matters: the handler is in place before the port opens, the port is
    // bound before the thread listens on it, and the wait at the end means a caller can connect as
    // soon as the constructor returns.
    IssueBenchServlet()
    {
        // GB18030 is a superset of GBK, so the encoded bytes agree with the encoding the XML
        // header declares. Both arguments go into one arg call, so a percent sign in the body
        // would not be taken for a placeholder.
        const auto document = [](const char* protocol, const char* body) {
            QStringEncoder encoder("GB18030");
            const QByteArray bytes = encoder.encode(
                QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                    .arg(QLatin1String(protocol), QLatin1String(body)));
            return bytes.toStdString();
        };
        const std::string time = document("systime_query", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CUT>10:00:00"
                                                           "</CUT><CUD>2026-12-14</CUD><TD>20261214</TD></RESULT>");
        const std::string commodities =
            document("commodity_query", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>");
        // Takes any path. The two documents are captured by value because the handler goes on
        // answering after the constructor's locals are gone.
        server_.Post(".*", [time, commodities](const httplib::Request& req, httplib::Response& res) {
            // Only a body naming "commodity_query" gets the commodity list; any other request is
            // answered with the time.
            const bool asksCommodities = req.body.find("commodity_query") != std::string::npos;
            res.set_content(asksCommodities ? commodities : time, "text/xml");
        });
        // The system picks a free port, so runs side by side do not collide; url() passes the
        // number on.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~IssueBenchServlet()
    {
        // stop() makes the blocking listen call return, so the join can finish. Destroying the
        // thread object while still joinable would end the program.
        server_.stop();
        thread_.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/issue-frontend-trade/mobileHttpServlet").arg(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

IssueSaleSession benchSession(const QString& url)
{
    IssueSaleSession s;
    s.marketID = QStringLiteral("11");
    s.traderID = QStringLiteral("880000000001");
    s.sessionID = 7;
    // Both connections point at the same loopback servlet, which tells requests apart by their
    // body.
    s.httpTrade = std::make_shared<HttpTrade>(url);
    s.tradeHttpTrade = std::make_shared<HttpTrade>(url);
    return s;
}

// A day's caches as a busy trader leaves them: 5,000 orders, 5,000 deals, 300 commodities.
void fillDay(IssueSale_MemoryData& store)
{
    IssueSale_MemoryData::CommodityRows commodities;
    for (int i = 0; i < 300; ++i) {
        auto c = std::make_shared<IssueM6_CommodityQueryInfo>();
        // Numbers run from 110000 to 110299. Orders and deals below use i % 300, so each of them
        // refers to a commodity in this list.
        c->commodityID = QString::number(110000 + i);
        c->commodityName = QStringLiteral("发行商品%1").arg(i);
        c->deliveryDate = QStringLiteral("2027-12-14 15:00:00");
        // Every tenth commodity has status 1, which makes 30 of the 300.
        c->status = QString::number(i % 10 == 0 ? 1 : 0);
        c->ctrtSize = QStringLiteral("1");
        c->spread = QStringLiteral("0.01");
        c->spreadQuerty = QStringLiteral("1");
        // The limits lie 10% either side of the previous clearing price: 128.50 × 1.1 = 141.35 and
        // 128.50 × 0.9 = 115.65.
        c->spreadUp = QStringLiteral("141.35");
        c->spreadDown = QStringLiteral("115.65");
        c->prevClear = QStringLiteral("128.50");
        c->maxCount = QStringLiteral("-1");
        c->unit = QStringLiteral("件");
        c->isBill = QStringLiteral("0");
        c->updateTime = QStringLiteral("0");
        commodities.append(c);
    }
    IssueSale_MemoryData::Rows orders, deals;
    for (int i = 0; i < 5000; ++i) {
        auto o = std::make_shared<IssueM6_OrderInfo>();
        // Numbers fall from 1000000 to 995001, so they are unique and the highest comes first.
        o->orderNO = QString::number(1000000 - i);
        o->orderTime = QStringLiteral("2026-12-14 10:21:33");
        o->orderState = QStringLiteral("1");
        o->buySell = QString::number(i % 2 + 1);
        o->commodityID = QString::number(110000 + i % 300);
        o->price = QStringLiteral("128.50");
        o->quantity = QString::number(i % 50 + 1);
        o->balance = QStringLiteral("0");
        orders.append(o);
        auto d = std::make_shared<IssueM6_TradeInfo>();
        d->tradeNO = QString::number(9000000000LL - i);
        // Deal i belongs to order i and shares its commodity: for i = 4999, deal 8999995001 points
        // to order 995001, and both carry commodity 110199.
        d->orderNO = QString::number(1000000 - i);
        d->tradeTime = QStringLiteral("2026-12-14 10:21:35");
        d->buySell = QStringLiteral("1");
        d->commodityID = QString::number(110000 + i % 300);
        d->price = QStringLiteral("128.50");
        d->quantity = QStringLiteral("3");
        // Price times quantity: 128.50 × 3 = 385.50.
        d->tradePrice = QStringLiteral("385.50");
        d->comm = QStringLiteral("1.20");
        d->type = QStringLiteral("1");
        deals.append(d);
    }
    store.publish(IssueSale_MemoryData::kAllCommodities, commodities);
    // The lambda is called on the spot to build the index by commodity number. It shares the row
    // objects with the list above, and as the numbers are unique it holds 300 entries, the count
    // checked after each load.
    store.publish(IssueSale_MemoryData::kCommodityInfoDic, [&] {
        IssueSale_MemoryData::CommodityDic dic;
        for (const auto& c : commodities) dic.insert(c->commodityID, c);
        return dic;
    }());
    store.cacheOrderArray(orders);
    store.cacheTradeArray(deals, 1);
    store.setOrderLastUpdateTime(1765700000000);
}

void BM_IssueSessionLoad5000OrdersAnd5000Deals(benchmark::State& state)
{
    QTemporaryDir dir;
    // Must come before the first store is opened, so that the buffers it leaves and those the
    // measured loads read are in the same temporary directory.
    Paths::overrideAll(dir.path());
    IssueBenchServlet servlet;
    const IssueSaleProfile& profile = issueM6Profile();
    {
        // A first session of the day leaves its caches behind.
        auto store = IssueSale_MemoryData::forProfile(profile);
        store->refill(benchSession(servlet.url()));
        store->initData();
        // Filled after initData, so the day's 300 commodities replace the empty list the servlet
        // returned. The store is then disposed of before the loop asks for its own.
        fillDay(*store);
        store->dispose();
    }
    for (auto _ : state) {
        // Timed from here to the end of initData: obtaining the store, building the session, the
        // request to the servlet and reading the buffers.
        auto store = IssueSale_MemoryData::forProfile(profile);
        store->refill(benchSession(servlet.url()));
        store->initData();
        // The row checks and the disposal are left out of the time. Disposing here means the next
        // iteration starts its load anew.
        state.PauseTiming();
        // A load that missed its buffers would look very fast, so the counts written by fillDay
        // are checked: 5,000 orders, 5,000 deals and 300 commodities.
        if (store->snapshot(IssueSale_MemoryData::kOrderArray)->size() != 5000
            || store->snapshot(IssueSale_MemoryData::kTradeArray)->size() != 5000
            || store->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->size() != 300)
            state.SkipWithError("rows lost");
        store->dispose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_IssueSessionLoad5000OrdersAnd5000Deals)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Created before any benchmark runs and alive until the last has finished, as Qt expects of
    // its application object.
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
