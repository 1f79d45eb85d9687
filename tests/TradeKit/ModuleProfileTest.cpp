/*
 * Names and buffer file paths built from a profile are checked against exact strings and against
 * each other. A buffer file name is the profile's file prefix followed by the given parts, joined
 * with dots, with special characters inside a part percent-escaped. The tests cover both what that
 * escaping prevents, a path leaving its folder, and what it preserves, a different name for
 * different parts. Only the test that writes real files uses the fixture; the others compare
 * strings.
 */
#include "TradeKit/ModuleProfile.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Twins of two generations: the same trade mode and notification names, their own classes,
// bundles, files and settings.
const ModuleProfile kM6{QStringLiteral("TimebargainM6_"), QStringLiteral("4"), QStringLiteral("Timebargain_"),
                        QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("TimebargainM6"), QStringLiteral("TimebargainM6")};
// The second and third values equal those of kM6, so names meant to differ must draw on one of the
// others.
const ModuleProfile kM3{QStringLiteral("TimebargainM3_"), QStringLiteral("4"), QStringLiteral("Timebargain_"),
                        QStringLiteral("YR_TimebargainM3Bundle"), QStringLiteral("TimebargainM3"), QStringLiteral("TimebargainM3")};

using ModuleProfileTest = test::QorvTest;

} // namespace

TEST(ModuleProfile, NamesOfTwinsAreTheirOwnExceptSharedNotifications)
{
    const struct {
        const char* what;
        QString m6, m3;
    } rows[] = {
        {"role class", kM6.className(QStringLiteral("MainFrameVC")), kM3.className(QStringLiteral("MainFrameVC"))},
        {"setting", kM6.settingKey(QStringLiteral("OrderLastUpdateTimeKey")), kM3.settingKey(QStringLiteral("OrderLastUpdateTimeKey"))},
        {"bundle", kM6.bundle().name(), kM3.bundle().name()},
        {"module", kM6.moduleKey(), kM3.moduleKey()},
    };
    for (const auto& r : rows) EXPECT_NE(r.m6, r.m3) << r.what;
    // The underscore belongs to the class prefix itself. The setting key below is joined without
    // any separator, and the notification name likewise takes its underscore from its prefix.
    EXPECT_EQ(kM6.className(QStringLiteral("MainFrameVC")), QStringLiteral("TimebargainM6_MainFrameVC"));
    EXPECT_EQ(kM6.settingKey(QStringLiteral("OrderLastUpdateTimeKey")), QStringLiteral("TimebargainM6OrderLastUpdateTimeKey"));
    EXPECT_EQ(kM6.notificationName(QStringLiteral("broadcast_order")), QStringLiteral("Timebargain_broadcast_order"));
    EXPECT_EQ(kM3.notificationName(QStringLiteral("broadcast_order")), kM6.notificationName(QStringLiteral("broadcast_order")));
}

TEST_F(ModuleProfileTest, BufferFilesStayInTheirFolderWhateverTheIDsHold)
{
    const QString dir = Paths::temporary() + QStringLiteral("/buffer");
    ASSERT_TRUE(QDir().mkpath(dir));
    // Dots, slashes, back slashes, colons, percent signs and control characters become % and two
    // upper-case hex digits, so a raw dot after the prefix is always a separator. An empty part
    // keeps its separator: "..", "", "", "" gives %2E%2E followed by three dots. Escaping the
    // percent sign turns T%2E1 into T%252E1, while T.1 would become T%2E1.
    const struct {
        const char* name;
        QStringList parts;
        const char* fileName;
    } cases[] = {
        {"market, trader, kind, trade day", {"T01", "880012", "orderBuffer", "20240517"}, "TimebargainM6.T01.880012.orderBuffer.20240517"},
        {"trader ID climbing out", {"T01", "../../etc/passwd", "tradeBuffer", "20240517"}, "TimebargainM6.T01.%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.tradeBuffer.20240517"},
        {"back slashes and drive colon", {"C:\\T01", "8800", "orderBuffer", ""}, "TimebargainM6.C%3A%5CT01.8800.orderBuffer."},
        {"control characters in a trade day", {"T01", "8800", "orderBuffer", "2024\n05\t17\x7f"}, "TimebargainM6.T01.8800.orderBuffer.2024%0A05%0917%7F"},
        {"trade day alone as a parent folder", {"..", "", "", ""}, "TimebargainM6.%2E%2E..."},
        {"a percent sign keeps its escape apart", {"T%2E1", "8800", "orderBuffer", "20240517"}, "TimebargainM6.T%252E1.8800.orderBuffer.20240517"},
    };
    for (const auto& c : cases) {
        const QString path = kM6.bufferFilePath(dir, c.parts);
        EXPECT_EQ(kM6.bufferFileName(c.parts), QString::fromUtf8(c.fileName)) << c.name;
        EXPECT_EQ(path, dir + u'/' + QString::fromUtf8(c.fileName)) << c.name;
        // Written there, the file is a direct child of the folder.
        QFile f(path);
        // Creating the file matters for the next check, since canonicalPath() returns an empty
        // string for a file that does not exist.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        f.close();
        EXPECT_EQ(QFileInfo(path).canonicalPath(), QFileInfo(dir).canonicalFilePath()) << c.name;
    }
    // One file per case: two cases sharing a name would have opened the same file and left the
    // count short.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), int(std::size(cases)));

    // A module without a file prefix still never names the folder itself or its parent.
    ModuleProfile bare = kM6;
    // With the prefix gone, the parts alone decide how the name begins. An empty name would make
    // the path the folder itself, and a raw ".." would make it the parent, so even an empty list
    // of parts has to yield something.
    bare.filePrefix.clear();
    for (const QStringList& parts : {QStringList{QStringLiteral("..")}, QStringList{QStringLiteral(".")}, QStringList{}}) {
        const QString name = bare.bufferFileName(parts);
        EXPECT_FALSE(name.isEmpty() || name.startsWith(u'.')) << name.toStdString();
        EXPECT_EQ(bare.bufferFilePath(dir, parts), dir + u'/' + name);
    }
}

// Market "1" with trader "23" and market "12" with trader "3" once shared a file; so did
// IDs that hold the separator or its escape.
TEST(ModuleProfile, EveryMarketTraderAndDayHasAFileOfItsOwn)
{
    // Each pair collides under a simpler scheme. Plain concatenation turns the first into
    // 123orderBuffer20240517 twice, and the third and fourth move the same boundary problem to the
    // kind and the day. Unescaped dots make the second 1.2.3 twice. Leaving % alone would make
    // 1%2E2 equal to the escaped 1.2, and replacing / and : with one common character would merge
    // the last pair.
    const QStringList owners[][2] = {
        {{"1", "23", "orderBuffer", "20240517"}, {"12", "3", "orderBuffer", "20240517"}},
        {{"1.2", "3", "orderBuffer", "20240517"}, {"1", "2.3", "orderBuffer", "20240517"}},
        {{"1", "2", "3orderBuffer", "20240517"}, {"1", "23", "orderBuffer", "20240517"}},
        {{"1", "2", "orderBuffer", "120240517"}, {"1", "2", "orderBuffer1", "20240517"}},
        {{"1%2E2", "3", "orderBuffer", "20240517"}, {"1.2", "3", "orderBuffer", "20240517"}},
        {{"a/b", "3", "orderBuffer", "20240517"}, {"a:b", "3", "orderBuffer", "20240517"}},
    };
    for (const auto& pair : owners)
        EXPECT_NE(kM6.bufferFileName(pair[0]), kM6.bufferFileName(pair[1])) << pair[0].join(u'|').toStdString();
}

TEST(ModuleProfile, TwinsWithTheSameTradeModeKeepTheirBuffersApart)
{
    // Folder and parts are identical for both profiles, so the difference has to come from the
    // profile, and not from its second value, "4", which they share.
    const QStringList parts{QStringLiteral("T01"), QStringLiteral("880012"), QStringLiteral("orderBuffer"), QStringLiteral("20240517")};
    EXPECT_NE(kM6.bufferFilePath(QStringLiteral("/b"), parts), kM3.bufferFilePath(QStringLiteral("/b"), parts));
}
