/*
 * Answers a client's clock poll and keeps the broadcasts those polls hand out. broadcast() appends
 * a text under the next ID, and reply() reads that list under the same mutex. Nothing is
 * remembered per client: the LAST_ID and TD_CNT each request carries decide what counts as new.
 * The caller supplies the deals and the trade day.
 */
#include "M3Heartbeat.h"

#include <QDateTime>
#include <QMutexLocker>

namespace demo {

XmlReply M3Heartbeat::reply(const XmlRequest& req, const QList<Deal>& deals, const QString& tradeDay) const
{
    const QDateTime now = QDateTime::currentDateTime();
    const bool logon = req.value(QStringLiteral("CU_LG")) == QLatin1String("1");
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("CU_T"), now.toString(QStringLiteral("HH:mm:ss")))
        .result(QStringLiteral("CU_D"), now.toString(QStringLiteral("yyyy-MM-dd")))
        .result(QStringLiteral("TV_U"), QString::number(now.time().msec()));
    {
        QMutexLocker lock(&mutex_);
        // Entries are only appended, with rising IDs, so the last one is the newest. Since IDs
        // start at 1, a client that sends back the 0 of an empty list gets every later broadcast.
        const qint64 newest = broadcasts_.isEmpty() ? 0 : broadcasts_.last().first;
        reply.result(QStringLiteral("L_ID"), QString::number(newest));
        // The log-on asks for the newest ID only; polls get what came after theirs.
        bool known = false;
        const qint64 last = req.value(QStringLiteral("LAST_ID")).toLongLong(&known);
        // The lists are RESULT's own elements, as the heartbeat's result reads them.
        QString broadcasts;
        // BCRS is sent as markup, so each text has to be escaped here; a raw "<" would break the
        // reply document.
        if (!logon && known)
            for (const auto& [id, text] : broadcasts_)
                if (id > last) broadcasts += QStringLiteral("<BCS><BC>%1</BC></BCS>").arg(xmlEscape(text));
        if (!broadcasts.isEmpty()) reply.markup(QStringLiteral("BCRS")).result(QStringLiteral("BCRS"), broadcasts);
    }
    reply.result(QStringLiteral("TD_TTL"), QString::number(deals.size()));
    // Fills the client has not counted yet, as trade messages.
    bool counted = false;
    // The count doubles as an index into deals: with 5 deals and TD_CNT 3, indexes 3 and 4 are
    // sent. A missing or non-numeric count sends none.
    const qint64 known = req.value(QStringLiteral("TD_CNT")).toLongLong(&counted);
    QString messages;
    if (counted && !logon)
        for (qsizetype i = qMax<qint64>(known, 0); i < deals.size(); ++i)
            // A listing market's fills name their order's mode (OPT "1" listing, "2" pick).
            messages += QStringLiteral("<TDS><OR_N>%1</OR_N><CO_I>%2</CO_I><TDQTY>%3</TDQTY>%4</TDS>")
                            .arg(deals.at(i).orderNumber)
                            .arg(xmlEscape(deals.at(i).commodityID))
                            .arg(deals.at(i).quantity)
                            .arg(deals.at(i).orderMode.isEmpty()
                                     ? QString()
                                     : QStringLiteral("<OPT>%1</OPT>").arg(deals.at(i).orderMode));
    if (!messages.isEmpty()) reply.markup(QStringLiteral("TDRP")).result(QStringLiteral("TDRP"), messages);
    reply.result(QStringLiteral("DAY"), tradeDay);
    return reply;
}

XmlReply M3Heartbeat::broadcast(const XmlRequest& req)
{
    const QString text = req.value(QStringLiteral("BC"));
    if (text.isEmpty()) return XmlReply::failure(req.protocol, -1, QStringLiteral("BC为空"));
    QMutexLocker lock(&mutex_);
    // Reading the last ID and appending share one lock, so two broadcasts cannot get the same ID.
    const qint64 id = broadcasts_.isEmpty() ? 1 : broadcasts_.last().first + 1;
    broadcasts_.append({id, text});
    return XmlReply::success(req.protocol).result(QStringLiteral("L_ID"), QString::number(id));
}

} // namespace demo
