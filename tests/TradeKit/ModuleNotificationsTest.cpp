/*
 * Two profiles that resolve an event to one and the same notification name are used to check that
 * posts still reach the right module. The first test registers one observer per profile and posts
 * as each module and then straight through the default centre. The second captures a post with an
 * unfiltered observer and checks what it carries and whom it is for.
 */
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleProfile.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Two invented twins sharing their notification prefix, as time-bargain M6 and M3 do.
const ModuleProfile kAlpha{QStringLiteral("AlphaM6_"), QStringLiteral("4"), QStringLiteral("Shared_"),
                           QStringLiteral("AlphaBundle"), QStringLiteral("AlphaM6"), QStringLiteral("AlphaM6")};
const ModuleProfile kBeta{QStringLiteral("BetaM3_"), QStringLiteral("4"), QStringLiteral("Shared_"),
                          QStringLiteral("BetaBundle"), QStringLiteral("BetaM3"), QStringLiteral("BetaM3")};

using ModuleNotificationsTest = test::QorvTest;

} // namespace

TEST_F(ModuleNotificationsTest, EachModuleActsOnItsOwnPostsAndOnPostsNamingNone)
{
    const QString name = kAlpha.notificationName(QStringLiteral("broadcast_order"));
    // If the two names differed, the observers would be kept apart by name alone and the lists
    // below would prove nothing about the poster.
    ASSERT_EQ(name, kBeta.notificationName(QStringLiteral("broadcast_order")));
    QObject context;
    QStringList alphaSaw, betaSaw;
    // The callback writes to a local by reference, and the lists are read right after the posts
    // without running an event loop, so delivery has to happen inside the post call.
    ModuleNotifications::observe(kAlpha, name, &context, [&](const Notification& n) {
        alphaSaw << n.userInfo.value(QStringLiteral("order")).toString();
    });
    ModuleNotifications::observe(kBeta, name, &context, [&](const Notification& n) {
        betaSaw << n.userInfo.value(QStringLiteral("order")).toString();
    });

    ModuleNotifications::post(kAlpha, name, {}, {{QStringLiteral("order"), QStringLiteral("a1")}});
    ModuleNotifications::post(kBeta, name, {}, {{QStringLiteral("order"), QStringLiteral("b1")}});
    // Trade management posts without naming a module: it speaks to every module.
    NotificationCenter::defaultCenter().post(name, {}, {{QStringLiteral("order"), QStringLiteral("all")}});

    // Matching by name alone would give both lists a1, b1, all. Comparing whole lists also catches
    // a repeated or reordered delivery.
    EXPECT_EQ(alphaSaw, (QStringList{QStringLiteral("a1"), QStringLiteral("all")}));
    EXPECT_EQ(betaSaw, (QStringList{QStringLiteral("b1"), QStringLiteral("all")}));
}

TEST_F(ModuleNotificationsTest, APostKeepsItsObjectAndUserInfoAndNamesItsPoster)
{
    QObject context;
    Notification seen;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Shared_x"), &context,
                                                    [&](const Notification& n) { seen = n; });
    ModuleNotifications::post(kAlpha, QStringLiteral("Shared_x"), QString(QStringLiteral("reply")),
                              {{QStringLiteral("buy_commodityID"), QStringLiteral("C01")}});
    // A fatal check, because the next line dereferences this pointer.
    ASSERT_NE(seen.objectAs<QString>(), nullptr);
    EXPECT_EQ(*seen.objectAs<QString>(), QStringLiteral("reply"));
    EXPECT_EQ(seen.userInfo.value(QStringLiteral("buy_commodityID")).toString(), QStringLiteral("C01"));
    EXPECT_EQ(ModuleNotifications::poster(seen), kAlpha.moduleKey());
    EXPECT_TRUE(ModuleNotifications::isFor(kAlpha, seen));
    // The name starts with kBeta's prefix too, so the refusal has to come from the recorded
    // poster.
    EXPECT_FALSE(ModuleNotifications::isFor(kBeta, seen));
}
