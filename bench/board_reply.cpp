// links: ListingKit
// One whole-board reply of a listing market ("commodity_bid_query", counter "0") as the
// board poller takes it: read off the wire and built into rows on the poller's thread,
// merged into the module's quote table, then the step the board list runs on the GUI
// thread when the quote broadcast arrives (its rows from the published table and the
// module's commodity list). Replies of 1, 10 and 60 MB, in two shapes: a board of many
// commodities (about 220 bytes a row) and a board of 100 commodities with long names.
//
// Reported per reply: the GUI thread's step (gui_ms, target under 100 ms), the rows that
// reached the board, whether the reply was refused, and the most heap the reply held at
// once above what was held before (peak_MB, target a few times the reply's size).
#include "HttpTrade/HttpExchange.h"
#include "HttpTrade/HttpTrade.h"
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Listing_BoardRecords.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "platform/TextCodec.h"

#include "BenchMain.h"
#include "BenchProfile.h"
#include "CannedExchange.h"
#include "HeapPeak.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <thread>

using namespace qorv;

namespace {

// A board of rows commodities whose names are nameChars characters long, about megabytes
// in all, as GB18030 bytes.
QByteArray boardReply(qint64 bytes, bool fatRows, int* rowCount)
{
    QByteArray doc = "<?xml version=\"1.0\" encoding=\"GBK\" standalone=\"yes\"?><DWIK_MOBILE><REP name=\"commodity_bid_query\">"
                     "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>7</C></RESULT><RESULTLIST>";
    doc.reserve(bytes + 4096);
    const QByteArray longName = fatRows ? encodeGB18030(QString(static_cast<int>(bytes / 100 / 2), QChar(0x5546)))
                                        : QByteArray();
    int i = 0;
    while (doc.size() < bytes) {
        const QByteArray id = "G" + QByteArray::number(i).rightJustified(6, '0');
        doc += "<REC><COI>" + id + "</COI><CON>" + (fatRows ? longName : encodeGB18030(QStringLiteral("商品")) + id) +
               "</CON><MQ>1</MQ><SLP>" + QByteArray::number(100 + i % 97) + ".50</SLP><SHP>" +
               QByteArray::number(120 + i % 97) + ".00</SHP><SLPC>" + QByteArray::number(i % 7 + 1) + "</SLPC><SQ>" +
               QByteArray::number(i % 50 + 10) + "</SQ><BLP>" + QByteArray::number(80 + i % 97) + ".00</BLP><BHP>" +
               QByteArray::number(99 + i % 97) + ".50</BHP><BHPC>" + QByteArray::number(i % 5 + 1) + "</BHPC><BQ>" +
               QByteArray::number(i % 40 + 5) + "</BQ></REC>";
        ++i;
    }
    doc += "</RESULTLIST></REP></DWIK_MOBILE>";
    *rowCount = i;
    return doc;
}

void BM_WholeBoardReply(benchmark::State& state)
{
    const qint64 megabytes = state.range(0);
    const bool fatRows = state.range(1) != 0;
    int sentRows = 0;
    const QByteArray body = boardReply(megabytes * 1024 * 1024, fatRows, &sentRows);
    HttpExchange::setCurrent(std::make_shared<CannedExchange>(body));
    HttpTrade transport(QStringLiteral("http://127.0.0.1:1/bench"));
    // The module's commodity list names every commodity the board may show.
    QList<Listing_Commodity> commodities;
    for (int i = 0; i < sentRows; ++i) {
        const QString id = QStringLiteral("G%1").arg(i, 6, 10, QLatin1Char('0'));
        commodities.append({id, id, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("12")});
    }
    double guiMs = 0, peakMb = 0, shown = 0, refused = 0;
    for (auto _ : state) {
        SessionStore store(bench::listingModuleProfile(QStringLiteral("BenchReply")));
        {
            bench::HeapPeak heap;
            Listing_CommodityQuoteQueryRequestVO request;
            request.counter = QStringLiteral("0");
            // Sent from a worker, as the board's poller does: the GUI thread never waits on the network.
            TypedReply<Listing_CommodityQuoteQueryResponseVO> reply;
            std::thread([&] { reply = transport.sendSync<Listing_CommodityQuoteQueryResponseVO>(&request); }).join();
            refused = reply.ok() ? 0 : 1;
            if (reply.ok()) {
                QList<std::shared_ptr<Listing_QuoteTable::Row>> rows;
                if (reply->resultList) rows = {reply->resultList->recs.cbegin(), reply->resultList->recs.cend()};
                Listing_QuoteTable::merge(store, store.epoch(), true, rows);
            }
            reply = {};
            // What the board list does on the GUI thread when the broadcast arrives.
            QElapsedTimer gui;
            gui.start();
            const auto board = Listing_QuoteTable::snapshot(store);
            const auto shownRows = Listing_BoardRows::rows(*board, commodities, true, {});
            guiMs = static_cast<double>(gui.nsecsElapsed()) / 1e6;
            shown = shownRows.size();
            peakMb = heap.megabytes();
        }
    }
    HttpExchange::setCurrent(nullptr);
    state.counters["reply_MB"] = static_cast<double>(body.size()) / (1024.0 * 1024.0);
    state.counters["sent_rows"] = sentRows;
    state.counters["shown_rows"] = shown;
    state.counters["refused"] = refused;
    state.counters["gui_ms"] = guiMs;
    state.counters["peak_MB"] = peakMb;
}
BENCHMARK(BM_WholeBoardReply)
    ->ArgNames({"MB", "fat"})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({60, 0})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({60, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return qorv::bench::runBenchmarks(argc, argv);
}
