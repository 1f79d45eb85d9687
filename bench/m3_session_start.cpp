// links: TimebargainM3 PkgConfig::HTTPLIB
// The M3 trade module's session start as an entry's caller waits for it: "query_commodity",
// "directfirmbreed_query" and "sys_time_query" on the communicate servlet, the clean-up of
// old days, then the day's four buffers of 5,000 rows each (orders, condition orders,
// trades, delay orders) read into number-ordered caches, and the history.
// Target: under 100 ms for the whole start.
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TimebargainM3/TimebargainM3_Profile.h"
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

// The servlet reports this day in both CU_D and DAY. fillM3Day spells the same date out in
// orderTime, so change the two together.
const char* const kM3BenchDay = "2026-12-14";

// The communicate servlet on loopback: a small commodity list, one breed, the day.
class M3BenchServlet {
public:
    // All three replies are encoded once here, which keeps document building out of the timed
    // starts; a request then costs only a search of its body and the sending of a ready string.
    M3BenchServlet()
    {
        const auto document = [](const char* protocol, const QString& body) {
            QStringEncoder encoder("GB18030");
            // GB18030 contains GBK, so the bytes agree with the encoding the XML header declares.
            // Both arguments go into one arg() call, which does not search the inserted body for
            // further markers.
            const QByteArray bytes = encoder.encode(
                QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                    .arg(QLatin1String(protocol), body));
            return bytes.toStdString();
        };
        QString rows;
        // One arg() fills both markers, because it replaces every occurrence of the
        // lowest-numbered one.
        for (int i = 0; i < 50; ++i) rows += QStringLiteral("<REC><CO_I>4100%1</CO_I><CO_N>商品%1</CO_N></REC>").arg(i);
        const std::string commodities = document(
            "query_commodity",
            QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>").arg(rows));
        const std::string breeds = document(
            "directfirmbreed_query",
            QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><BRDID>41</BRDID></REC>"
                           "</RESULTLIST>"));
        const std::string time = document(
            "sys_time_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><CU_D>%1</CU_D><L_ID>0</L_ID>"
                                             "<TD_TTL>5000</TD_TTL><DAY>%1</DAY></RESULT>")
                                  .arg(QLatin1String(kM3BenchDay)));
        // The pattern takes any path, and the reply is chosen by the query name found in the body;
        // whatever names neither of the first two gets the time reply. The strings are captured by
        // value because the handler runs on the server's threads after this constructor's locals
        // are gone.
        server_.Post(".*", [=](const httplib::Request& req, httplib::Response& res) {
            if (req.body.find("query_commodity") != std::string::npos) res.set_content(commodities, "text/xml");
            else if (req.body.find("directfirmbreed_query") != std::string::npos) res.set_content(breeds, "text/xml");
            else res.set_content(time, "text/xml");
        });
        // Binding comes before the thread starts, so the port is already known when url() is first
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The constructor then waits until the server reports that it is running, so no caller can
        // send a request, or reach stop() in the destructor, before it listens.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~M3BenchServlet()
    {
        // Stopping makes listen_after_bind() return, which lets the join finish; joining first
        // would wait for ever, and destroying an unjoined thread would end the program.
        server_.stop();
        thread_.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/timebargain-frontend-trade/mobileHttpServlet").arg(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// Builds a new HttpTrade on every call, so a start does not share the previous start's client
// object. The servlet checks none of these IDs.
M3TradeSession m3BenchSession(const QString& url)
{
    M3TradeSession s;
    s.marketID = QStringLiteral("41");
    s.traderID = QStringLiteral("880000000001");
    s.sessionID = QStringLiteral("7");
    s.httpTrade = std::make_shared<HttpTrade>(url);
    return s;
}

// A busy day: 5,000 rows in each of the four lists, the sizes of the servers' rows.
void fillM3Day(M3Trade_MemoryData& memory)
{
    // The numbers are distinct within each list, so caches ordered by number have 5,000 separate
    // rows to keep.
    M3Trade_MemoryData::Rows orders, conditions, trades, delays;
    for (int i = 0; i < 5000; ++i) {
        auto o = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        o->orderNumber = QString::number(1000000 + i);
        o->orderTime = QStringLiteral("2026-12-14 10:21:33");
        o->orderStatus = QStringLiteral("1");
        o->bsFlag = QString::number(i % 2 + 1);
        o->commodityID = QStringLiteral("410001");
        o->price = QStringLiteral("398.50");
        o->quantity = QString::number(i % 50 + 1);
        o->traderID = QStringLiteral("880000000001");
        orders.append(o);
        auto c = std::make_shared<M3Trade_ConditionOrderQueryRepRecVO>();
        c->orderNumber = QString::number(2000000 + i);
        c->commodityID = QStringLiteral("410002");
        c->price = QStringLiteral("5120");
        c->quantity = QStringLiteral("3");
        c->conditionPrice = QStringLiteral("5100");
        conditions.append(c);
        auto t = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
        // Trades count down, from 9000000000 to 8999995001, while the other three lists count up.
        // The LL suffix is needed because the value does not fit in 32 bits.
        t->tradeNumber = QString::number(9000000000LL - i);
        // The same number as the order made in this pass, so each trade points to an order that
        // exists.
        t->orderNumber = QString::number(1000000 + i);
        t->commodityID = QStringLiteral("410001");
        t->price = QStringLiteral("398.50");
        t->quantity = QStringLiteral("2");
        trades.append(t);
        auto d = std::make_shared<M3Trade_DelayOrderQueryRepRecVO>();
        d->orderNumber = QString::number(3000000 + i);
        d->commodityID = QStringLiteral("410003");
        d->quantity = QStringLiteral("4");
        delays.append(d);
    }
    memory.cacheOrderArray(orders);
    memory.cacheConditionOrderArray(conditions);
    memory.cacheTradeArray(trades, 1);
    memory.cacheDelayOrderArray(delays);
}

void BM_M3SessionStartWithFourBuffersOf5000(benchmark::State& state)
{
    QTemporaryDir dir;
    // The paths are redirected before the memory data is fetched, so that the buffers it writes
    // and reads stay in the temporary folder.
    Paths::overrideAll(dir.path());
    M3BenchServlet servlet;
    const M3TradeProfile& profile = timebargainM3Profile();
    auto memory = M3Trade_MemoryData::forProfile(profile);
    memory->initializeData();
    memory->setSession(m3BenchSession(servlet.url()));
    // An untimed first start, answered by the servlet, comes before the filling; saveData() then
    // writes the four lists that the timed starts read back.
    memory->initData();
    fillM3Day(*memory);
    memory->saveData();
    for (auto _ : state) {
        state.PauseTiming();
        // Paused, because the write-back and the new session are preparation; the timed part is
        // initData() and the check after it.
        memory->initializeData();   // writes the caches back and starts afresh
        memory->setSession(m3BenchSession(servlet.url()));
        state.ResumeTiming();
        memory->initData();
        // A start that lost rows would look faster than it is, so a wrong count in the delay
        // orders or trades reports an error instead of a time.
        if (memory->snapshot(M3Trade_MemoryData::kDelayOrderArray)->size() != 5000 ||
            memory->snapshot(M3Trade_MemoryData::kTradeArray)->size() != 5000)
            state.SkipWithError("rows lost");
    }
    // Called while the servlet and the temporary folder still exist, since both are destroyed only
    // when the function returns.
    memory->dispose();
}
BENCHMARK(BM_M3SessionStartWithFourBuffersOf5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
