#pragma once
// A react session on the quote template's fake trade server, started as the entry starts
// it, on a step clock; react's byte replies written by hand.
#include "../QuoteTemplate/QuoteSessionFixture.h"
#include "ReactM6/ReactM6_Classes.h"
#include "support/WorkerDoor.h"

namespace qorv::test {

// A type 2 reply: time, date, trade day, random code (a refusal ends after its message).
inline QByteArray reactTradeTime(const QString& tradeDay, qint64 code = 0, const QString& message = {})
{
    QuoteBytes b;
    b.envelope(2, code, message);
    if (code == 0) b.utf(QStringLiteral("10:00:00")).utf(QStringLiteral("2026-12-14")).utf(tradeDay).i64(7);
    return b.data;
}

// A type 1 item: the template's fields, then the open hands of each side.
inline QuoteBytes reactItem(const QString& id, double buy, double sell, qint64 buyHands = 0, qint64 sellHands = 0)
{
    QuoteBytes b;
    b.item(id, buy + 10, sell - 10, (buy + sell) / 2, buy, sell, QStringLiteral("10:00:00")).i64(buyHands).i64(sellHands);
    return b;
}

inline QByteArray reactQuotations(const QList<QuoteBytes>& items, qint64 code = 0)
{
    QuoteBytes b;
    b.envelope(1, code);
    if (code != 0) return b.data;
    b.u8(static_cast<quint8>(items.size()));
    for (const auto& item : items) b.data.append(item.data);
    return b.data;
}

inline QByteArray statusReply(qint64 code, const QString& status)
{
    return quoteResult("sysstatus_query", code, QString(), QStringLiteral("<SS>%1</SS>").arg(status));
}

inline QByteArray spotReply(qint64 code, const QString& rows)
{
    return quoteReply("spot_pendingorder_query",
                      QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE></RESULT>%2")
                          .arg(code)
                          .arg(rows.isNull() ? QString() : QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(rows)));
}

inline QString spotRow(const QString& id, const QString& price)
{
    return QStringLiteral("<REC><COI>%1</COI><BS>2</BS><LP>%2</LP><LQ>5</LQ></REC>").arg(id, price);
}

// The quote template's session fixture under react's profile: three pollers, react's
// byte replies, the status and spot polls answered.
class ReactSessionTest : public QuoteSessionTest {
protected:
    static constexpr int kPollers = 3;   // quotations, trade time, spot listings

    ReactSessionTest() : QuoteSessionTest(reactM6Profile()) {}

    void scriptStart(const QString& day)
    {
        server.script(QStringLiteral("commodity_query"), {commodityReply(rows())});
        server.script(QStringLiteral("bin2"), {reactTradeTime(day)});
        if (!scriptedQuotes) server.script(QStringLiteral("bin1"), {reactQuotations({})});
        if (!scriptedStatus) server.script(QStringLiteral("sysstatus_query"), {statusReply(0, QStringLiteral("1"))});
        if (!scriptedSpot) server.script(QStringLiteral("spot_pendingorder_query"), {spotReply(0, QString())});
    }

    // The memory part of the set-up; waits until the three pollers have made their first tick.
    std::shared_ptr<QuoteTrade_MemoryData> startSession(const QString& day = QStringLiteral("20261214"),
                                                        const QString& traderID = QStringLiteral("t1"),
                                                        const QString& marketID = QStringLiteral("m1"))
    {
        scriptStart(day);
        auto memory = ReactM6_MemoryData::GetInstance();
        memory->initializeData();
        auto session = sessionOf(traderID, marketID);
        memory->setSession(session);
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + kPollers)) << "the pollers' first ticks";
        return memory;
    }

    bool tick() { return clock->step(1000, kPollers); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(tick()) << "tick " << i;
    }

    bool scriptedQuotes = false, scriptedStatus = false, scriptedSpot = false;
};

} // namespace qorv::test
