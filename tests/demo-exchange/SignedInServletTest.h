#pragma once
// A fixture for one servlet of the demo exchange: trader demo001 logs on before each test,
// and the test asks the servlet plainly (ask) or as that trader with the session of the
// logon (askSignedIn).
#include <gtest/gtest.h>

#include "ReplyText.h"

namespace demo::test {

class SignedInServletTest : public ::testing::Test {
protected:
    // Where every question goes: set by the fixture's constructor, and again whenever it
    // replaces its registry.
    void askAt(ProtocolRegistry& registry, QString path)
    {
        registry_ = &registry;
        path_ = std::move(path);
    }
    void SetUp() override
    {
        const ReplyText logon = ask(QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    ReplyText ask(const QString& protocol, const QMap<QString, QString>& fields)
    {
        return test::ask(*registry_, path_, protocol, fields);
    }
    ReplyText askSignedIn(const QString& protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("S_I"), session);
        return ask(protocol, fields);
    }

    QString session;

private:
    ProtocolRegistry* registry_ = nullptr;
    QString path_;
};

} // namespace demo::test
