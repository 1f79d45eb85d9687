#include "platform/Format.h"

#include <gtest/gtest.h>

using qorv::format;

struct FormatCase {
    const char* name;
    QString got;
    QString expected;
};

TEST(Format, RendersObjectiveCConversions)
{
    const FormatCase cases[] = {
        {"object text", format(QStringLiteral("a=%@;"), QStringLiteral("x")), QStringLiteral("a=x;")},
        {"nil text prints (null)", format(QStringLiteral("<%@>"), QString()), QStringLiteral("<(null)>")},
        {"empty text stays empty", format(QStringLiteral("<%@>"), QStringLiteral("")), QStringLiteral("<>")},
        {"64-bit integer", format(QStringLiteral("%lld"), -102130040002LL), QStringLiteral("-102130040002")},
        {"long and int", format(QStringLiteral("%ld/%d"), 7L, -3), QStringLiteral("7/-3")},
        {"C string", format(QStringLiteral("file=%s"), "a.cpp"), QStringLiteral("file=a.cpp")},
        {"null C string", format(QStringLiteral("%s"), static_cast<const char*>(nullptr)), QStringLiteral("(null)")},
        {"default float", format(QStringLiteral("%f"), 1.5), QStringLiteral("1.500000")},
        {"two decimals rounds", format(QStringLiteral("%.2f"), 2.345001), QStringLiteral("2.35")},
        {"percent sign", format(QStringLiteral("100%%")), QStringLiteral("100%")},
        {"zero padded width", format(QStringLiteral("%02d:%02d"), 5, 12), QStringLiteral("05:12")},
        {"missing argument", format(QStringLiteral("%@ and %@"), QStringLiteral("one")), QStringLiteral("one and (null)")},
        {"unknown conversion copied", format(QStringLiteral("%k%@"), QStringLiteral("v")), QStringLiteral("%kv")},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}
