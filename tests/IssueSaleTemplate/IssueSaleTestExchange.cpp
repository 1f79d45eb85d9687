/*
 * Builds the invented module's profile and the literal replies that the session tests feed to
 * their servlet. The time and commodity replies are wrapped by the two general builders, and
 * scriptLoad hands one of each to the servlet, which is all a session load asks for. The tests
 * count ticks, rows and codes against the profile's values, so changing one here changes what they
 * must expect.
 */
#include "IssueSaleTestExchange.h"


namespace qorv::test {

IssueSaleProfile omegaProfile()
{
    IssueSaleProfile p;
    p.module = {QStringLiteral("OmegaSale_"), QStringLiteral("9"), QStringLiteral("Omega_"),
                QStringLiteral("OmegaBundle"), QStringLiteral("OmegaFiles"), QStringLiteral("OmegaKeys"), {}};
    p.entryClassName = QStringLiteral("SaleM6_Trade");
    p.tradeServletPath = QString::fromLatin1(kOmegaTradePath);
    p.subscribeServletPath = QString::fromLatin1(kOmegaSubscribePath);
    p.deliveryServletPath = QString::fromLatin1(kOmegaBillPath);
    // The pages share one bundle name, so a page is told apart by its title and its identifier.
    const auto page = [](const char* title, const char* id) {
        return IssueSaleProfile::Page{QString::fromUtf8(title), {QStringLiteral("OmegaPages"), QString::fromLatin1(id)}};
    };
    // The index fields set below refer to positions in this list: 0 for trade and 2 for the bill.
    // Inserting or reordering an entry means changing them too.
    p.containers = {
        {{QStringLiteral("OmegaFrames"), QStringLiteral("OmegaSale_TradeVC")},
         {page("甲", "OmegaSale_AVC"), page("乙", "OmegaSale_BVC"), page("丙", "OmegaSale_CVC")}},
        {{QStringLiteral("OmegaFrames"), QStringLiteral("OmegaSale_OfferVC")},
         {page("丁", "OmegaSale_DVC"), page("戊", "OmegaSale_EVC")}},
        {{QStringLiteral("OmegaFrames"), QStringLiteral("OmegaSale_BillVC")},
         {page("己", "OmegaSale_FVC"), page("庚", "OmegaSale_GVC")}},
    };
    p.tradeContainer = 0;
    p.subscribeContainers = {{3, 1}};
    p.subscribeHandOverContainer = 1;
    p.subscribeHandOverKey = 4;
    p.billContainer = 2;
    p.keyTabs = {2, 1, 0, 0, 1, 1, 0};
    p.changeChildNotification = QStringLiteral("OmegaMain_change");
    // The tests also use -5 and -77 as refusals. Those must stay out of this list, because they
    // stand for errors that do not end the session.
    p.reLogonCodes = {-9001, -9002, -9003};
    // Different from the quotation's two ticks, so a poller that used the other one's cadence
    // would ask at the wrong time.
    p.systemTimeTicks = 5;
    p.quotationTicks = 2;
    p.commodityBufferKind = QStringLiteral("goods");
    p.tradeBufferKind = QStringLiteral("deals");
    p.orderBufferKind = QStringLiteral("orders");
    // The store test saves two orders and three trades, one cache just below this limit and one
    // exactly on it.
    p.smallestSavedCache = 3;
    p.orderUpdateTimeKey = QStringLiteral("OmegaOrderStamp");
    p.lastBroadcastIDKey = QStringLiteral("OmegaBroadcast");
    p.columnFormats = standardIssueSaleColumnFormats();
    return p;
}

QByteArray omegaReply(const char* protocol, const QString& body)
{
    return protocolReply(QLatin1String(protocol), body);
}

QByteArray omegaResult(const char* protocol, qint64 code, const QString& message, const QString& fields)
{
    return protocolResult(QLatin1String(protocol), code, message, fields);
}

// Only the trade day varies; the clock time and the calendar date are fixed. A test that changes
// the day therefore changes nothing else in the reply.
QByteArray omegaTime(const QString& tradeDay)
{
    return omegaResult("systime_query", 0, QString(),
                       QStringLiteral("<CUT>09:30:00</CUT><CUD>2026-12-14</CUD><TD>%1</TD>").arg(tradeDay));
}

QByteArray omegaCommodities(const QString& rows)
{
    return omegaReply("commodity_query",
                      QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>").arg(rows));
}

QString omegaCommodityRows(int n, const QMap<int, QString>& status)
{
    QString rows;
    // Counts from 1, so the status map uses the same numbers as the names. The first arg()
    // replaces both %1 markers and the second fills %2: with {{2, "1"}}, row 2 becomes C2 with
    // status 1 and the others get 0. With n of 0 the result is empty.
    for (int i = 1; i <= n; ++i)
        rows += QStringLiteral("<REC><COI>C%1</COI><CON>商品%1</CON><CS>%2</CS></REC>")
                    .arg(i)
                    .arg(status.value(i, QStringLiteral("0")));
    return rows;
}

void OmegaServlet::scriptLoad(const QString& tradeDay, const QString& commodityRows)
{
    script(QStringLiteral("systime_query"), {omegaTime(tradeDay)});
    script(QStringLiteral("commodity_query"), {omegaCommodities(commodityRows)});
}

} // namespace qorv::test
