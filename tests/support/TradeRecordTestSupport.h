#pragma once
// What the record tests of the trade templates share: requests signed by one trader and
// session, and replies read from a servlet's reply body.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <functional>

#include <gtest/gtest.h>

namespace qorv::test {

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
    EXPECT_EQ(request.getXmlString(allowBlank),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='") +
                  QLatin1String(protocol) + QStringLiteral("'>") + QString::fromUtf8(body) +
                  QStringLiteral("</REQ></DWIK_MOBILE>"));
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
