// links: TradeKit HttpTrade
// The trade day's buffers as an M6 trade module uses them: the session start restores the
// day's orders and deals (on a worker, streamed straight into rows: at most 20 ms for a day
// of 5,000 orders and 5,000 deals), and each order reply is merged into the cached orders.
#include "TradeKit/CacheMerge.h"
#include "HttpTrade/Record.h"
#include "TradeKit/DayBuffer.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/KeyedArchive.h"
#include "platform/Paths.h"

#include <benchmark/benchmark.h>
#include "BenchMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace qorv;

namespace {

// Rows the size of the servers' order and deal rows (about twenty fields each).
class BenchOrderRowVO : public Record {
    QORV_RECORD(BenchOrderRowVO, Record)
public:
    QString orderBillNum, commodityID, buySellSign, openCloseSign, price, quantity, tradedQuantity, status, orderTime,
        withdrawTime, closeMode, appointedTime, appointedPrice, billNum, traderID, firmID, orderType, frozenFunds,
        fee, remark;
};
QORV_FIELDS(BenchOrderRowVO, QORV_S("ON", orderBillNum), QORV_S("COI", commodityID), QORV_S("BS", buySellSign),
            QORV_S("OC", openCloseSign), QORV_S("PR", price), QORV_S("QTY", quantity), QORV_S("TQ", tradedQuantity),
            QORV_S("STA", status), QORV_S("TI", orderTime), QORV_S("WT", withdrawTime), QORV_S("CM", closeMode),
            QORV_S("CT", appointedTime), QORV_S("CP", appointedPrice), QORV_S("BN", billNum), QORV_S("TR", traderID),
            QORV_S("FI", firmID), QORV_S("OT", orderType), QORV_S("FF", frozenFunds), QORV_S("FE", fee),
            QORV_S("RM", remark))

class BenchDealRowVO : public Record {
    QORV_RECORD(BenchDealRowVO, Record)
public:
    QString dealNum, orderBillNum, commodityID, buySellSign, openCloseSign, price, quantity, dealTime, holdPrice,
        closePL, fee, dealType, firmID, traderID, holdNum, remark;
};
QORV_FIELDS(BenchDealRowVO, QORV_S("TN", dealNum), QORV_S("ON", orderBillNum), QORV_S("COI", commodityID),
            QORV_S("BS", buySellSign), QORV_S("OC", openCloseSign), QORV_S("PR", price), QORV_S("QTY", quantity),
            QORV_S("TI", dealTime), QORV_S("HP", holdPrice), QORV_S("CPL", closePL), QORV_S("FE", fee),
            QORV_S("TY", dealType), QORV_S("FI", firmID), QORV_S("TR", traderID), QORV_S("HN", holdNum),
            QORV_S("RM", remark))

const DayBufferKeys kOrderKeys{QStringLiteral("orderCount"), QStringLiteral("orderInfo%d")};
const DayBufferKeys kDealKeys{QStringLiteral("tradeCount"), QStringLiteral("tradeInfo%d")};

RowTable<Record> orderRows(int count, qint64 first)
{
    RowTable<Record> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<BenchOrderRowVO>();
        row->orderBillNum = QString::number(first - i);
        row->commodityID = QStringLiteral("AU9999");
        row->buySellSign = QString::number(i % 2 + 1);
        row->openCloseSign = QStringLiteral("1");
        row->price = QStringLiteral("398.50");
        row->quantity = QString::number(i % 50 + 1);
        row->tradedQuantity = QStringLiteral("0");
        row->status = QStringLiteral("1");
        row->orderTime = QStringLiteral("2026-01-05 10:21:33");
        row->traderID = QStringLiteral("880000000001");
        row->firmID = QStringLiteral("8800");
        row->frozenFunds = QStringLiteral("3985.00");
        row->fee = QStringLiteral("2.40");
        rows.append(row);
    }
    return rows;
}

RowTable<Record> dealRows(int count)
{
    RowTable<Record> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<BenchDealRowVO>();
        row->dealNum = QString::number(9000000000LL - i);
        row->orderBillNum = QString::number(100000 + i);
        row->commodityID = QStringLiteral("AG(T+D)");
        row->buySellSign = QStringLiteral("2");
        row->price = QStringLiteral("5120");
        row->quantity = QStringLiteral("3");
        row->dealTime = QStringLiteral("2026-01-05 10:21:35");
        row->holdPrice = QStringLiteral("5100");
        row->closePL = QStringLiteral("60.00");
        row->fee = QStringLiteral("1.20");
        row->traderID = QStringLiteral("880000000001");
        rows.append(row);
    }
    return rows;
}

struct Folder {
    Folder() { Paths::overrideAll(dir.path()); }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.path() + u'/' + QLatin1String(name); }
};

// The session start's restore: 5,000 orders and 5,000 deals from their buffer files.
void BM_Restore5000OrdersAnd5000Deals(benchmark::State& state)
{
    Folder folder;
    const QString orders = folder.path("orderBuffer"), deals = folder.path("tradeBuffer");
    DayBuffer::write(orders, kOrderKeys, orderRows(5000, 1000000));
    DayBuffer::write(deals, kDealKeys, dealRows(5000));
    for (auto _ : state) {
        auto o = DayBuffer::read(orders, kOrderKeys, BenchOrderRowVO::staticFieldTable());
        auto d = DayBuffer::read(deals, kDealKeys, BenchDealRowVO::staticFieldTable());
        if (o.size() != 5000 || d.size() != 5000) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(o);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Restore5000OrdersAnd5000Deals)->Unit(benchmark::kMillisecond);

// The same files read as the archive reader reads them (the whole file as maps of maps,
// then each row by a formatted key and each field by name): what a restore cost before
// rows were streamed, and what a file the streaming reader does not take still costs.
void BM_Restore5000OrdersAnd5000DealsThroughArchiveMaps(benchmark::State& state)
{
    Folder folder;
    const QString orders = folder.path("orderBuffer"), deals = folder.path("tradeBuffer");
    DayBuffer::write(orders, kOrderKeys, orderRows(5000, 1000000));
    DayBuffer::write(deals, kDealKeys, dealRows(5000));
    const auto readAll = [](const QString& path, const DayBufferKeys& keys, const FieldTable& table) {
        QList<std::shared_ptr<Record>> rows;
        const KeyedArchive root = KeyedArchive::readList(path).value(0);
        const qlonglong count = root.decodeValue(keys.countKey).toLongLong();
        for (qlonglong i = 0; i < count; ++i) {
            const QVariant value = root.decodeValue(keys.itemKey(i));
            if (value.typeId() != QMetaType::QVariantMap) break;
            auto row = table.make();
            KeyedArchive item;
            item.setValues(value.toMap());
            ResponseVO::initWithCoder(item, *row);
            rows.append(std::move(row));
        }
        return rows;
    };
    for (auto _ : state) {
        auto o = readAll(orders, kOrderKeys, BenchOrderRowVO::staticFieldTable());
        auto d = readAll(deals, kDealKeys, BenchDealRowVO::staticFieldTable());
        if (o.size() != 5000 || d.size() != 5000) state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(o);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Restore5000OrdersAnd5000DealsThroughArchiveMaps)->Unit(benchmark::kMillisecond);

// One order reply merged into the day's cache: 20 orders (10 new, 10 changed) into 5,000.
void BM_Merge20OrdersInto5000(benchmark::State& state)
{
    const RowTable<Record> cache = orderRows(5000, 1000000);
    RowTable<Record> reply = orderRows(10, 1000010);          // newer than every cached order
    reply.append(orderRows(10, 1000000 - 2500));               // changes of cached orders
    for (auto _ : state) {
        auto merged = CacheMerge::mergeOrders(cache, reply, CacheMerge::ElementKey(QStringLiteral("ON")));
        if (merged.size() != 5010) state.SkipWithError("wrong merge");
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_Merge20OrdersInto5000)->Unit(benchmark::kMicrosecond);

// The same with the deal cache: a newer page of 20 put in front of 5,000.
void BM_Merge20DealsInto5000(benchmark::State& state)
{
    const RowTable<Record> cache = dealRows(5000);
    RowTable<Record> page;
    for (int i = 0; i < 20; ++i) {
        auto row = std::make_shared<BenchDealRowVO>();
        row->dealNum = QString::number(9000000020LL - i);
        page.append(row);
    }
    for (auto _ : state) {
        auto merged = CacheMerge::mergeDealPage(cache, page, 1, CacheMerge::ElementKey(QStringLiteral("TN")));
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_Merge20DealsInto5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
