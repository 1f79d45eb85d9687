/*
 * Checks how two modules with different names keep their settings apart in one shared defaults
 * store. An ordinary setting is stored under the module's name followed by the setting's name, so
 * equal setting names do not collide, while a key listed as a hand-off is stored bare and both
 * modules reach the same entry. The tests build a pair of settings objects from near-identical
 * profiles, write through one and read through the other. Random keys take another path: static
 * calls address them by service and trader, and their values must not turn up in the defaults
 * file.
 */
#include "TradeKit/ModuleSettings.h"
#include "platform/SecureStore.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Two invented twins: one trade mode, one notification prefix, each its own name; both
// know "handOverOrder" as a hand-off that a quotation screen of one writes for the other.
ModuleProfile module(const char* name)
{
    // Only the parts built from the name differ between twins; the "9" and "Twin_" parts are equal
    // on purpose, so a key built from either of those would collide and fail the tests.
    ModuleProfile p{QString::fromLatin1(name) + QLatin1Char('_'), QStringLiteral("9"), QStringLiteral("Twin_"),
                    QString::fromLatin1(name) + QStringLiteral("Bundle"), QString::fromLatin1(name),
                    QString::fromLatin1(name)};
    p.handOffSettingKeys = {QStringLiteral("handOverOrder")};
    return p;
}

class ModuleSettingsTest : public test::QorvTest {};

} // namespace

TEST_F(ModuleSettingsTest, TwoModulesSharingASettingNameEachReadTheirOwn)
{
    const ModuleSettings gamma(module("GammaM6")), delta(module("DeltaM3"));
    gamma.setValue(QStringLiteral("IsFromQuotation"), QStringLiteral("Trade_Buy"), false);
    delta.setValue(QStringLiteral("IsFromQuotation"), QStringLiteral("Trade_Sell"), false);
    gamma.setValue(QStringLiteral("lastOrderArr"), QVariantList{QStringLiteral("C1")});
    EXPECT_EQ(gamma.string(QStringLiteral("IsFromQuotation")), QStringLiteral("Trade_Buy"));
    EXPECT_EQ(delta.string(QStringLiteral("IsFromQuotation")), QStringLiteral("Trade_Sell"));
    // Gamma alone wrote this list, so finding it here would mean the two modules share an entry.
    EXPECT_FALSE(delta.contains(QStringLiteral("lastOrderArr")));
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("IsFromQuotation"))) << "no bare key left for a twin";
    EXPECT_EQ(gamma.key(QStringLiteral("lastOrderArr")), QStringLiteral("GammaM6lastOrderArr"));

    // Clearing one module's settings leaves the other's.
    gamma.cleanUp({QStringLiteral("IsFromQuotation"), QStringLiteral("lastOrderArr")});
    EXPECT_FALSE(gamma.contains(QStringLiteral("IsFromQuotation")));
    EXPECT_EQ(delta.string(QStringLiteral("IsFromQuotation")), QStringLiteral("Trade_Sell"));
}

TEST_F(ModuleSettingsTest, AHandOffKeyWrittenByOneModuleIsReadByTheOther)
{
    const ModuleSettings gamma(module("GammaM6")), delta(module("DeltaM3"));
    gamma.setValue(QStringLiteral("handOverOrder"), QVariantMap{{QStringLiteral("commodityID"), QStringLiteral("C7")}});
    EXPECT_EQ(delta.map(QStringLiteral("handOverOrder")).value(QStringLiteral("commodityID")), QStringLiteral("C7"));
    // The bare name in the standard defaults holds the map itself, which is why delta finds it
    // without knowing who wrote it.
    EXPECT_EQ(UserDefaults::standard().map(QStringLiteral("handOverOrder")).value(QStringLiteral("commodityID")),
              QStringLiteral("C7"));
    // There is one entry and no copy per module, so removal by the reader also takes it from the
    // writer.
    delta.remove(QStringLiteral("handOverOrder"));
    EXPECT_FALSE(gamma.contains(QStringLiteral("handOverOrder")));
}

TEST_F(ModuleSettingsTest, RandomKeysStayInTheSecureStoreUnderTheModulesService)
{
    ModuleSettings::setRandomKey(QStringLiteral("GammaM6"), QStringLiteral("t1"), QStringLiteral("k-5521"));
    EXPECT_EQ(ModuleSettings::randomKey(QStringLiteral("GammaM6"), QStringLiteral("t1")), QStringLiteral("k-5521"));
    // Both halves of the address count: another service with the same trader, or the same service
    // with another trader, gives a null string.
    EXPECT_TRUE(ModuleSettings::randomKey(QStringLiteral("DeltaM3"), QStringLiteral("t1")).isNull());
    EXPECT_TRUE(ModuleSettings::randomKey(QStringLiteral("GammaM6"), QStringLiteral("t2")).isNull());
    // Pending defaults are flushed first, so the search below looks at what really reaches the
    // disk.
    UserDefaults::standard().synchronize();
    QFile file(UserDefaults::standard().filePath());
    const QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_FALSE(stored.contains("k-5521"));
}
