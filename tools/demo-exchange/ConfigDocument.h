#pragma once
// The market-set configuration document the client fetches at start-up, composed from
// the demo data and the addresses this exchange actually listens on.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "DemoData.h"

namespace demo {

struct Addresses {
    QString host;        // host announced in every URL
    int tradePort = 0;   // trade, platform, news and file servers
    int quotePort = 0;   // quotation socket
    QString tradeBase() const { return QStringLiteral("http://%1:%2").arg(host).arg(tradePort); }
};

QJsonObject configDocument(const DemoData& data, const Addresses& at);
// The document as served: compact JSON text in GB18030.
QByteArray configDocumentBytes(const DemoData& data, const Addresses& at);

} // namespace demo
