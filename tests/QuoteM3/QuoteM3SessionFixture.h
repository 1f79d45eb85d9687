#pragma once
// A quote M3 session on the quote template's fake trade server, started as the entry
// starts it, on a step clock; the M3 server's replies written by hand.
#include "../QuoteTemplate/QuoteSessionFixture.h"
#include "QuoteM3/QuoteM3_Classes.h"

#include <QtEndian>
#include "support/WorkerDoor.h"

namespace qorv::test {

inline QuoteBytes& m3Int(QuoteBytes& b, qint32 v)
{
    char raw[4];
    qToBigEndian(v, raw);
    b.data.append(raw, 4);
    return b;
}

// One announced trade: order number, commodity, lots, then order type, side, trade type.
struct M3Trade {
    qint64 orderNum;
    const char* commodity;
    qint64 quantity;
};

// A type 17 reply: time, date, microseconds, broadcast ID, has-trade, trade count, trade
// day, the trades, the status last (a refusal ends after its message).
inline QByteArray m3SysTime(const QString& tradeDay, qint64 tradeCount = 0, quint8 status = 1,
                            const QList<M3Trade>& trades = {}, qint64 broadcastID = 300, qint64 code = 0,
                            const QString& message = {})
{
    QuoteBytes b;
    b.envelope(17, code, message);
    if (code != 0) return b.data;
    b.utf(QStringLiteral("10:00:00")).utf(QStringLiteral("2026-12-14")).i64(123456).i64(broadcastID).u8(trades.isEmpty() ? 0 : 1);
    b.i64(tradeCount).utf(tradeDay);
    m3Int(b, static_cast<qint32>(trades.size()));
    for (const M3Trade& t : trades)
        b.i64(t.orderNum).utf(QString::fromUtf8(t.commodity)).i64(t.quantity).i16(1).i16(1).i16(1);
    b.u8(status);
    return b.data;
}

// A type 16 item: ID, high, low, latest, buy, sell, time.
inline QuoteBytes m3Item(const QString& id, double buy, double sell)
{
    QuoteBytes b;
    b.item(id, buy + 10, sell - 10, (buy + sell) / 2, buy, sell, QStringLiteral("10:00:00"));
    return b;
}

// A type 16 reply: its update time, a 32-bit count, the items.
inline QByteArray m3Quotations(qint64 updateTime, const QList<QuoteBytes>& items, qint64 code = 0)
{
    QuoteBytes b;
    b.envelope(16, code);
    if (code != 0) return b.data;
    b.i64(updateTime);
    m3Int(b, static_cast<qint32>(items.size()));
    for (const auto& item : items) b.data.append(item.data);
    return b.data;
}

inline QString m3CommodityRow(const QString& id, const QString& name, const QString& spread = QStringLiteral("0.01"))
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><CO_N>%2</CO_N><CT_S>10</CT_S><SPREAD>%3</SPREAD></REC>").arg(id, name, spread);
}

inline QByteArray m3CommodityReply(const QString& rows, qint64 code = 0, const QString& message = {})
{
    return quoteReply("commodity_query",
                      QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE></RESULT><RESULTLIST>%3</RESULTLIST>")
                          .arg(code)
                          .arg(message, rows));
}

// The quote template's session fixture under the module's profile.
class QuoteM3SessionTest : public QuoteSessionTest {
protected:
    QuoteM3SessionTest() : QuoteSessionTest(quoteM3Profile()) {}

    static QString m3Rows()
    {
        return m3CommodityRow(QStringLiteral("C3"), QStringLiteral("铜")) +
               m3CommodityRow(QStringLiteral("C1"), QStringLiteral("银"), QStringLiteral("0.5"));
    }

    void scriptStart(const QString& day, qint64 tradeCount = 0)
    {
        server.script(QStringLiteral("commodity_query"), {m3CommodityReply(m3Rows())});
        if (!scriptedSysTime) server.script(QStringLiteral("bin17"), {m3SysTime(day, tradeCount)});
        if (!scriptedQuotes) server.script(QStringLiteral("bin16"), {m3Quotations(0, {})});
    }

    // The memory part of the set-up; waits until both pollers have made their first tick.
    std::shared_ptr<QuoteTrade_MemoryData> startM3(const QString& day = QStringLiteral("20261214"),
                                                   const QString& traderID = QStringLiteral("t1"),
                                                   const QString& marketID = QStringLiteral("m1"))
    {
        scriptStart(day);
        auto memory = Quote_MemoryData::GetInstance();
        memory->initializeData();
        memory->setSession(sessionOf(traderID, marketID));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 2)) << "both pollers' first ticks";
        return memory;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(tick()) << "tick " << i;
    }

    bool scriptedQuotes = false, scriptedSysTime = false;
};

} // namespace qorv::test
