/*
 * Composes the start-up document as one JSON object and, in a second step, turns it into the bytes
 * that are sent. Nothing is kept between calls: the result depends only on the demo data and the
 * addresses passed in, so a document built after the ports are bound names the real ones. Modes
 * and their servers go into separate lists that share the TRADEMODELID.
 */
#include "ConfigDocument.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "XmlProtocol.h"

namespace demo {

QJsonObject configDocument(const DemoData& data, const Addresses& at)
{
    // Prefix of the trade, platform, news and file addresses; the website and a set updateAddress
    // are sent as they stand.
    const QString base = at.tradeBase();
    const QString hqi = data.hqi();

    // Picture names are relative to FILESERVER and must match the trade server's picture route:
    // market 3086 gives images/market_3086.png, served under /file/. On an M3 market HQI_M6 is
    // present but empty.
    QJsonObject results{
        {QStringLiteral("RETCODE"), QStringLiteral("0")},
        {QStringLiteral("MESSAGE"), QString()},
        {QStringLiteral("MUPTIME"), QStringLiteral("2026-01-05 09:00:00")},
        {QStringLiteral("TRADEURL"), base + data.platformPath},
        {QStringLiteral("ID"), data.market.id},
        {QStringLiteral("NAME"), data.market.name},
        {QStringLiteral("ST"), data.market.status},
        {QStringLiteral("SORT"), data.market.sort},
        {QStringLiteral("LOGO"), QStringLiteral("images/market_%1.png").arg(data.market.id)},
        {QStringLiteral("ISSHOW"), data.market.isShow},
        {QStringLiteral("AURL"), base + QStringLiteral("/open-account/index.html")},
        {QStringLiteral("HQI"), hqi},
        {QStringLiteral("HQI_M6"), data.market.isM6 ? hqi : QString()},
        {QStringLiteral("M6"), data.market.isM6 ? QStringLiteral("Y") : QStringLiteral("N")},
        {QStringLiteral("FILESERVER"), base + data.filePath},
        {QStringLiteral("DS"), base + data.newsDetailPath},
        {QStringLiteral("IS"), base + data.newsPath},
        {QStringLiteral("WEBSITE"), data.about.website},
        {QStringLiteral("COPYRIGHT"), data.about.copyright},
        {QStringLiteral("CUSTPHONE"), data.about.phone},
        {QStringLiteral("MAIL"), data.about.mail},
        {QStringLiteral("PUBLISHDATE"), data.about.publishDate},
    };

    QJsonArray modes;
    QJsonArray servers;
    // The mode is appended before either skip below, so a mode without servers is still listed.
    for (const TradeMode& m : data.tradeModes) {
        modes.append(QJsonObject{
            {QStringLiteral("TRADEMODELID"), m.id},
            {QStringLiteral("NAME"), m.name},
            {QStringLiteral("ICOURL"), QStringLiteral("images/mode_%1.png").arg(m.id)},
            {QStringLiteral("MODULEID"), m.moduleId},
        });
        // An M6 centre with a web bank names no bank servers in the document: the bank card
        // learns its logon server and web bank through "tradeserverinfo".
        if (data.market.isM6 && data.webBank && m.id == QLatin1String("6")) continue;
        if (data.modesWithoutServers.contains(m.id)) continue;
        // Each entry of a mode has the same address and differs only by the number in its name; a
        // count of 0 lists no server.
        for (int i = 1; i <= data.serversPerMode; ++i) {
            servers.append(QJsonObject{
                {QStringLiteral("TRADEMODELID"), m.id},
                {QStringLiteral("TRADENAME"), QStringLiteral("%1服务器%2").arg(m.name).arg(i)},
                {QStringLiteral("TRADEURL"), base + m.servletPath},
            });
        }
    }

    // HTTPPORT is the trade port because the trade server also answers the K-line history files.
    // This is a single object, not a list.
    QJsonObject quotation{
        {QStringLiteral("IP"), at.host},
        {QStringLiteral("NAME"), QStringLiteral("演示行情服务器")},
        {QStringLiteral("SOCKETPORT"), QString::number(at.quotePort)},
        {QStringLiteral("HTTPPORT"), QString::number(at.tradePort)},
        {QStringLiteral("SCHEME"), QStringLiteral("http")},
    };

    QJsonArray banks;
    for (const QString& b : data.banks) banks.append(QJsonObject{{QStringLiteral("BANKNAME"), b}});

    // Without an updateAddress, UPURL joins the base, "/file/" and "download/index.html", so the
    // slashes in those two values matter.
    QJsonObject doc{
        {QStringLiteral("RESULTS"), results},
        {QStringLiteral("MRESULTLIST"), modes},
        {QStringLiteral("SRESULTLIST"), servers},
        {QStringLiteral("QRESULTLIST"), quotation},
        {QStringLiteral("iOSUPLOAD"), QJsonObject{
             {QStringLiteral("NAME"), data.versionName},
             {QStringLiteral("UPID"), data.buildNumber},
             {QStringLiteral("UPURL"), data.updateAddress.isEmpty() ? base + data.filePath + data.downloadPage
                                                                    : data.updateAddress},
             {QStringLiteral("IDFORCE"), data.updateRule},
         }},
        {QStringLiteral("OPENBANKLIST"), banks},
    };
    // An M3 document lacks this key altogether.
    if (data.market.isM6) doc.insert(QStringLiteral("QRESULTLIST_M6"), quotation);
    return doc;
}

QByteArray configDocumentBytes(const DemoData& data, const Addresses& at)
{
    // Qt writes JSON as UTF-8, so the text is decoded first and then encoded again; the
    // configuration route declares GB18030, and Chinese names would be garbled without this step.
    const QByteArray utf8 = QJsonDocument(configDocument(data, at)).toJson(QJsonDocument::Compact);
    return toGB18030(QString::fromUtf8(utf8));
}

} // namespace demo
