#pragma once
// What the issue/sale template's tests share: a trade servlet on loopback that answers each
// protocol from literal documents a test scripts, trade management's facade recording its
// calls, and a module invented here ("OmegaSale_") whose profile differs from the issue
// module's in every name, path, code and cadence.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"

#include <QMap>

namespace qorv::test {

IssueSaleProfile omegaProfile();
inline const char* const kOmegaTradePath = "/omega-trade/servlet";
inline const char* const kOmegaSubscribePath = "/omega-subscribe/servlet";
inline const char* const kOmegaBillPath = "/omega-bill/servlet";

// A reply document of the protocol, GB18030 as servers send it.
QByteArray omegaReply(const char* protocol, const QString& body);
QByteArray omegaResult(const char* protocol, qint64 code, const QString& message = {}, const QString& fields = {});
// "systime_query" answered with the trade day.
QByteArray omegaTime(const QString& tradeDay);
// "commodity_query" answered with these rows (REC elements).
QByteArray omegaCommodities(const QString& rows);
// n commodities "C1".."Cn" named "商品1".., the statuses given by index (default 0).
QString omegaCommodityRows(int n, const QMap<int, QString>& status = {});

// The invented module's servlets on loopback.
class OmegaServlet : public ProtocolServlet {
public:
    QString url(const char* path = kOmegaTradePath) const { return ProtocolServlet::url(QLatin1String(path)); }
    // The session load's two replies.
    void scriptLoad(const QString& tradeDay, const QString& commodityRows);
};

using OmegaFacade = RecordingHost;

} // namespace qorv::test
