#pragma once
// Harness of every XML reply class the linked libraries register: a request class is
// picked by name from the record registry, and the server's body is read into the reply
// that request makes, as the transport reads it (GB18030, the XML reader, the class's
// field table with its records, lists and rows), then described as the screens and the
// log do. The fuzz target links every trading module whole, so each module's reply
// tables, twins and list holders are all there.
//
// The input: the request's class name, a line break, then the body. A name the registry
// does not know still picks a class (by its hash), so every input reaches a reply. A name
// starting with '!' hands the body over as it is, envelope and all; otherwise the body is
// what the reply's REP element holds, and the envelope naming the request's protocol is
// put around it (the protocol check refuses nearly everything else).
#include "FuzzFolder.h"
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/RecordCore.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qorv::fuzz {

struct RegisteredRequest {
    const FieldTable* table = nullptr;
    QString protocol;
};

// Every registered class that makes a request with a reply, in name order.
inline const std::vector<RegisteredRequest>& registeredRequests()
{
    static const std::vector<RegisteredRequest> requests = [] {
        std::vector<RegisteredRequest> out;
        for (const FieldTable* table : RecordRegistry::all()) {
            if (!table || !table->canMake()) continue;
            const auto made = std::dynamic_pointer_cast<RequestVO>(table->make());
            if (!made || !made->delegate() || !made->getResponseVO()) continue;
            out.push_back({table, made->getProtocolName()});
        }
        std::sort(out.begin(), out.end(), [](const RegisteredRequest& a, const RegisteredRequest& b) {
            return a.table->className() < b.table->className();
        });
        if (out.empty()) {
            std::fprintf(stderr, "no request class is registered: the libraries were not linked whole\n");
            std::abort();
        }
        return out;
    }();
    return requests;
}

inline void moduleReply(const uint8_t* data, size_t size)
{
    privateDataFolder();
    static HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:1/"), TextEncoding::GB18030);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lineEnd = input.indexOf('\n');
    QByteArray name = lineEnd < 0 ? input : input.left(lineEnd);
    const QByteArray rest = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    const bool raw = name.startsWith('!');
    if (raw) name.remove(0, 1);

    const auto& requests = registeredRequests();
    const QString className = QString::fromLatin1(name);
    auto found = std::find_if(requests.begin(), requests.end(),
                              [&](const RegisteredRequest& r) { return r.table->className() == className; });
    const RegisteredRequest& picked =
        found != requests.end() ? *found : requests.at(qHash(name) % requests.size());

    const auto request = std::dynamic_pointer_cast<RequestVO>(picked.table->make());
    const std::shared_ptr<ResponseVO> reply = request->getResponseVO();
    const QByteArray body =
        raw ? rest
            : QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?><GNNT><REP name=\"") + picked.protocol.toLatin1() +
                  QByteArrayLiteral("\">") + rest + QByteArrayLiteral("</REP></GNNT>");
    try {
        transport.readReplyBody(request.get(), *reply, body);
    } catch (const CommunicateException&) {
        return;   // empty or undecodable body
    } catch (const ParseXmlException&) {
        return;   // not XML, another protocol, or no result where one belongs
    } catch (const IllegalArgumentException&) {
        return;
    }
    // What the log and the screens do with an accepted reply: describe it whole.
    (void)reply->description();
}

} // namespace qorv::fuzz
