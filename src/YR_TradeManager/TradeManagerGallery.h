#pragma once
// Trade management's screens in the screen gallery (tools/screenshots).
#include <QString>

namespace qorv {
void registerTradeManagerGallery();
// The report servlet beside the sample traders' entrance address, and its sample replies
// (the inside of REP): "my_recommend_query" lists five clients demo001 recommended (one
// never gave a name) and none for anyone else.
QString tradeManagerGalleryReportServlet();
QString tradeManagerGalleryReport(const QString& protocol, const QString& request);
}
