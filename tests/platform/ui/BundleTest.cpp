#include "support/TestSupport.h"

#include "platform/Paths.h"
#include "platform/ui/Bundle.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace qorv;
using namespace qorv::test;

namespace {

class BundleTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        resources = tempPath() + QStringLiteral("/res");
        QDir().mkpath(resources + QStringLiteral("/Demo.bundle"));
        write(resources + QStringLiteral("/Demo.bundle/Localizable.json"),
              R"({"util_qued": "确定", "blank": "", "number": 3})");
        QImage img(40, 20, QImage::Format_ARGB32);
        img.fill(Qt::red);
        img.save(resources + QStringLiteral("/Demo.bundle/arrow@2x.png"));
        img.save(resources + QStringLiteral("/plain.png"));
        Paths::setResources(resources);
    }
    void TearDown() override
    {
        Bundle::clearCache();
        QorvTest::TearDown();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString resources;
};

TEST_F(BundleTest, stringsFallBackToTheKey)
{
    const Bundle b(QStringLiteral("Demo.bundle"));
    EXPECT_TRUE(b.exists());
    EXPECT_EQ(b.localizedString(QStringLiteral("util_qued")), QStringLiteral("确定"));
    EXPECT_EQ(b.localizedString(QStringLiteral("util_quxiao")), QStringLiteral("util_quxiao"));
    EXPECT_EQ(b.localizedString(QStringLiteral("blank")), QStringLiteral("blank"));     // empty text counts as missing
    EXPECT_EQ(b.localizedString(QStringLiteral("number")), QStringLiteral("number"));   // not a text
    EXPECT_EQ(b.localizedString(QStringLiteral("util_quxiao"), QStringLiteral("取消")), QStringLiteral("取消"));
    // The same bundle without its suffix, and a bundle that does not exist.
    EXPECT_EQ(Bundle(QStringLiteral("Demo")).localizedString(QStringLiteral("util_qued")), QStringLiteral("确定"));
    EXPECT_EQ(Bundle(QStringLiteral("Nowhere.bundle")).localizedString(QStringLiteral("k")), QStringLiteral("k"));
}

// A twin's bundle keeps the texts that differ and names the bundle that answers the rest;
// the chain stops at a missing bundle, a name that leaves the resources and a loop.
TEST_F(BundleTest, keysMissingHereAreAnsweredByTheFallbackChain)
{
    const auto bundle = [this](const char* name, const QByteArray& table, const QByteArray& fallback) {
        const QString dir = resources + u'/' + QLatin1String(name) + QStringLiteral(".bundle");
        QDir().mkpath(dir);
        write(dir + QStringLiteral("/Localizable.json"), table);
        if (!fallback.isNull()) write(dir + QStringLiteral("/Localizable.fallback"), fallback);
    };
    bundle("Twin", R"({"util_qued": "好", "own": "自有", "blank": ""})", "Demo\n");
    bundle("Grandchild", R"({"deep": "深"})", "Twin");
    bundle("LoopA", R"({"a": "甲"})", "LoopB");
    bundle("LoopB", R"({"b": "乙"})", "LoopA");
    bundle("Escapes", R"({})", "../res/Demo");
    bundle("Dangling", R"({})", "Nowhere");
    struct Case {
        const char* bundle;
        const char* key;
        const char* text;
    } cases[] = {
        {"Twin", "util_qued", "好"},            // the twin's own text wins
        {"Twin", "own", "自有"},
        {"Twin", "blank", "blank"},             // empty here and absent there: the key
        {"Grandchild", "util_qued", "好"},      // the nearest bundle of the chain answers
        {"Grandchild", "deep", "深"},
        {"Grandchild", "nowhere", "nowhere"},
        {"LoopA", "b", "乙"},
        {"LoopA", "c", "c"},                    // a loop ends instead of spinning
        {"Escapes", "util_qued", "util_qued"},  // the fallback may not leave the resources
        {"Dangling", "k", "k"},
        {"Demo", "own", "own"},                 // the base never asks its twin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bundle) + " " + c.key);
        EXPECT_EQ(Bundle(QLatin1String(c.bundle)).localizedString(QLatin1String(c.key)), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(Bundle(QStringLiteral("Twin")).localizedString(QStringLiteral("none"), QStringLiteral("默认")),
              QStringLiteral("默认"));
}

TEST_F(BundleTest, picturesKeepTheirLogicalSize)
{
    const Bundle b(QStringLiteral("Demo.bundle"));
    const QPixmap arrow = b.image(QStringLiteral("arrow"));
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.deviceIndependentSize(), QSizeF(20, 10));
    EXPECT_FALSE(b.image(QStringLiteral("arrow.png")).isNull());
    EXPECT_TRUE(b.image(QStringLiteral("missing")).isNull());
    // The main bundle reaches pictures of other bundles by relative path.
    EXPECT_FALSE(Bundle::main().image(QStringLiteral("Demo.bundle/arrow.png")).isNull());
    EXPECT_EQ(Bundle::main().image(QStringLiteral("plain.png")).deviceIndependentSize(), QSizeF(40, 20));
}

TEST_F(BundleTest, pathsCannotLeaveTheBundle)
{
    const Bundle b(QStringLiteral("Demo.bundle"));
    EXPECT_EQ(b.path(QStringLiteral("Localizable.json")), resources + QStringLiteral("/Demo.bundle/Localizable.json"));
    EXPECT_TRUE(b.path(QStringLiteral("../plain.png")).isNull());
    EXPECT_TRUE(b.path(QStringLiteral("/etc/passwd")).isNull());
    EXPECT_TRUE(b.image(QStringLiteral("../plain.png")).isNull());
    EXPECT_TRUE(Bundle(QStringLiteral("../res/Demo")).localizedString(QStringLiteral("util_qued")) == QStringLiteral("util_qued"));
}

} // namespace

#ifndef NDEBUG
// A debug build says which picture of which bundle a screen asked for in vain, once: a
// blank where a key's glyph should be is otherwise found only by looking.
TEST_F(BundleTest, aMissingPictureIsReportedOnceNamingBundleAndFile)
{
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
    });
    const Bundle demo(QStringLiteral("Demo"));
    EXPECT_TRUE(demo.image(QStringLiteral("keyboardDelete_reported.png")).isNull());
    EXPECT_TRUE(demo.image(QStringLiteral("keyboardDelete_reported.png")).isNull());
    EXPECT_FALSE(demo.image(QStringLiteral("arrow")).isNull());
    EXPECT_TRUE(Bundle::main().image(QStringLiteral("main_reported.png")).isNull());
    qInstallMessageHandler(before);
    ASSERT_EQ(warnings.size(), 2) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("Demo.bundle")));
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("keyboardDelete_reported.png")));
    EXPECT_TRUE(warnings.at(1).contains(QStringLiteral("main_reported.png")));
}
#endif
