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
