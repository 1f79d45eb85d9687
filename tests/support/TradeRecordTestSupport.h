#pragma once
// What the record tests of the trade templates share: requests signed by one trader and
// session, and replies read from a servlet's reply body.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <functional>

#include <gtest/gtest.h>

namespace qorv::test {

// The document a request of protocol sends: the servlet's wrapper around body (its elements
// in table order).
inline QString requestDocument(const char* protocol, const QString& body)
{
    return QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='") +
           QLatin1String(protocol) + QStringLiteral("'>") + body + QStringLiteral("</REQ></DWIK_MOBILE>");
}

// The reply to this very request (whose fields may steer the reading), read from a
// servlet's reply body; null when the request expects another class.
template <typename Reply>
std::shared_ptr<Reply> replyOf(const RequestVO& request, const QString& body)
{
    auto reply = std::dynamic_pointer_cast<Reply>(request.getResponseVO());
    if (reply)
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                                      .arg(request.getProtocolName(), body),
                                  &request);
    return reply;
}

// A request of trader "T0101" in session "7731", the rest set by fill.
template <typename T>
std::function<std::shared_ptr<RequestVO>()> signedIn(std::function<void(T&)> fill = {})
{
    return [fill] {
        auto r = std::make_shared<T>();
        r->userID = QStringLiteral("T0101");
        r->sessionID = QStringLiteral("7731");
        if (fill) fill(*r);
        return r;
    };
}

// The reply a request of class Request expects, read from a servlet's reply body.
template <typename Request>
std::shared_ptr<ResponseVO> replyTo(const char* body)
{
    Request request;
    auto reply = request.getResponseVO();
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='") +
                                  request.getProtocolName() + QStringLiteral("'>") + QString::fromUtf8(body) +
                                  QStringLiteral("</REP></DWIK_MOBILE>"),
                              &request);
    return reply;
}

// The request's document is the servlet's wrapper around body (elements in table order),
// the request is its own delegate, its reply is a new record of replyClass, and the
// session never reaches a logged document. allowBlank is the module's transport rule for
// unset elements (sent empty, or left out).
inline void expectRequestDocument(RequestVO& request, const char* protocol, const char* body, const char* replyClass,
                                  bool allowBlank = true)
{
    EXPECT_EQ(request.getXmlString(allowBlank), requestDocument(protocol, QString::fromUtf8(body)));
    EXPECT_EQ(request.delegate(), static_cast<const ProtocolRequestVO*>(&request));
    const auto reply = request.getResponseVO();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), QLatin1String(replyClass));
    EXPECT_FALSE(request.getMaskedXmlString(allowBlank).contains(QStringLiteral("7731")));
}

template <typename Reply>
std::shared_ptr<Reply> as(const std::shared_ptr<ResponseVO>& reply)
{
    auto typed = std::dynamic_pointer_cast<Reply>(reply);
    EXPECT_TRUE(typed) << reply->className().toStdString();
    return typed;
}

} // namespace qorv::test
