#pragma once
// Trade management's screens in the screen gallery (tools/screenshots).
#include <QString>
#include <QStringList>

namespace qorv {
void registerTradeManagerGallery();
// The report servlet beside the sample traders' entrance address, and its sample replies
// (the inside of REP): "my_recommend_query" lists five clients demo001 recommended (one
// never gave a name) and none for anyone else.
QString tradeManagerGalleryReportServlet();
QString tradeManagerGalleryReport(const QString& protocol, const QString& request);
// Every address tradeManagerGalleryReport answers: the report servlet, which also tells an
// M6 trader's funds ("asset_data_query"), the platform, which lists the M3 trader's funds
// modes ("wdzc"), and the time-bargain trade server, which answers their funds ("firm_info",
// "holding_query"), so the trade main page's header shows figures that add up.
QStringList tradeManagerGalleryServlets();
}
