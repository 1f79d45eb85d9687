#include "DemoTrader.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/TraderSessionRecords.h"

namespace qorv::test {

QString demoTraderSession(const QString& url, const QString& userID, const QString& password)
{
    HttpTrade transport(url);
    LogonReqVO request;
    request.userID = userID;
    request.password = password;
    const auto reply = transport.sendSync<LogonRepVO>(&request);
    // The servlet answers a refused logon with a code of 0 or below; a positive code is the
    // session.
    if (!reply.ok() || !reply->result || reply->result->retCode() <= 0) return QString();
    return QString::number(reply->result->retCode());
}

} // namespace qorv::test
