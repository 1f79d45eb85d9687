#pragma once
// What the platform record tests share: the documents the client writes and the platform
// server answers, requests that carry a platform session, and the check of a table of
// request documents.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace qorv::test {

// A request document around its body, as the client writes it.
inline QString requestDocument(const char* protocol, const char* body)
{
    return QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='") +
           QString::fromLatin1(protocol) + QStringLiteral("'>") + QString::fromUtf8(body) +
           QStringLiteral("</REQ></DWIK_MOBILE>");
}

// A reply document around its body, as the platform server writes it.
inline QString replyDocument(const char* protocol, const char* body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='") + QString::fromLatin1(protocol) +
           QStringLiteral("'>") + QString::fromUtf8(body) + QStringLiteral("</REP></DWIK_MOBILE>");
}

// A request of a logged-on platform user: user code "PC9", session "5501".
template <typename T>
std::shared_ptr<T> session()
{
    auto r = std::make_shared<T>();
    r->pinsCode = QStringLiteral("PC9");
    r->sessionID = QStringLiteral("5501");
    return r;
}

// The reply record a request expects, read from a whole reply document; null when the
// request names another kind of reply.
template <typename Request, typename Reply>
std::shared_ptr<Reply> parseReply(const QString& document)
{
    Request request;
    auto reply = std::dynamic_pointer_cast<Reply>(request.getResponseVO());
    if (reply) reply->setValueFromXmlStr(document, &request);
    return reply;
}

// One row of a request table: how the request is built and the body it must write, with
// blank labels unless the row says otherwise.
struct RequestCase {
    const char* name;
    std::function<std::shared_ptr<RequestVO>()> make;
    const char* protocol;
    const char* body;
    bool allowBlankLabel = true;
};

// Every row writes its document, is its own protocol delegate and names a reply record to
// read the answer into.
template <std::size_t N>
void expectRequestDocuments(const RequestCase (&cases)[N])
{
    for (const RequestCase& c : cases) {
        const auto request = c.make();
        ASSERT_TRUE(request) << c.name;
        EXPECT_EQ(request->getXmlString(c.allowBlankLabel), requestDocument(c.protocol, c.body)) << c.name;
        EXPECT_EQ(request->delegate(), static_cast<const ProtocolRequestVO*>(request.get())) << c.name;
        EXPECT_TRUE(request->getResponseVO()) << c.name;
    }
}

// One row of a reply table: what the case reads from a parsed reply (most often a
// description), and the text it must be.
struct ReadCase {
    const char* name;
    std::function<QString()> read;
    const char* expected;
};

template <std::size_t N>
void expectReadTexts(const ReadCase (&cases)[N])
{
    for (const ReadCase& c : cases) EXPECT_EQ(c.read(), QString::fromUtf8(c.expected)) << c.name;
}

} // namespace qorv::test
