#pragma once
// What the tests of the issue market's subscription servlet share: a demo exchange on free
// ports, demo001 logged on, and a request on the subscription servlet in that session.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "IssueSubscribeServlet.h"
#include "ReplyText.h"

namespace demo::test {

class IssueSubscribeFixture : public ::testing::Test {
protected:
    IssueSubscribeFixture() : exchange(freePorts()) {}

    ReplyText ask(const QString& protocol, QMap<QString, QString> fields, bool signedIn = true)
    {
        demo::XmlRequest req;
        req.protocol = protocol;
        if (signedIn) {
            fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
            fields.insert(QStringLiteral("SI"), session);
        }
        req.fields = std::move(fields);
        req.wellFormed = true;
        req.path = demo::IssueSubscribeServlet::pathBeside(exchange.data().mode(QStringLiteral("1"))->servletPath);
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    void SetUp() override
    {
        // The free ask of ReplyText.h: the member of the same name hides it.
        const auto logon = ::demo::test::ask(exchange, QStringLiteral("user_login"),
                                             {{QStringLiteral("U"), QStringLiteral("demo001")},
                                              {QStringLiteral("PASSWORD"), QStringLiteral("111111")}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }

    demo::DemoExchange exchange;
    QString session;
};

} // namespace demo::test
