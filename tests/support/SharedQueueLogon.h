#pragma once
// A logon sent on the shared dispatch queue, as the logon forms send it, to a centre that
// answers it. The centre getting it at once is what shows that work left hanging (pictures,
// notice pulls) kept to its own workers and left the shared queue to the trader.
#include "HttpTrade/HttpExchange.h"
#include "platform/DispatchQueue.h"
#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>

namespace qorv::test {

// `name` is the logon's request name at that centre; the reply is never read, only counted.
inline void sendLogonOnSharedQueue(FakeHttpServer& centre, const QString& path, const QByteArray& name)
{
    FakeReply accepted;
    accepted.body = "<GNNT><REP name=\"" + name + "\"><RESULT><RETCODE>0</RETCODE></RESULT></REP></GNNT>";
    centre.setDefaultReply(accepted);
    DispatchQueue::global().async([url = centre.url(path), name] {
        HttpRequest logon;
        logon.method = "POST";
        logon.url = url;
        logon.body = "<GNNT><REQ name=\"" + name + "\"><U>demo001</U></REQ></GNNT>";
        HttpExchange::current()->perform(logon);
    });
}

} // namespace qorv::test
