// Trade management's gallery entries build in a window under the name of their class.
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "YR_TradeManager/Controller/ChangeTrader/TradeManager_ChangeTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManagerGallery.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Builds the entries that registerTradeManagerGallery puts into the Gallery and checks what each
// one shows: a MainWindow whose root is a NavigationController and whose top screen fits the
// entry's name. The second test takes pictures in a chosen order, so whatever the binding pictures
// left in the memory data is still there when the trader lists are built. Gallery, ModuleRegistry
// and TradeManager_MemoryData are reached through static calls and outlive a test, so the teardown
// empties all three.
class TradeManagerGalleryTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        Gallery::clear();
        ModuleRegistry::reset();
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
};

TEST_F(TradeManagerGalleryTest, EveryScreenUnderItsClassWithTheRootNavigationAndAModuleEntryPlaceholder)
{
    Gallery::clear();
    registerTradeManagerGallery();
    QStringList names;
    for (const GalleryEntry& e : Gallery::entries()) {
        EXPECT_EQ(e.group, QStringLiteral("YR_TradeManager"));
        names << e.name;
        // The caller owns the widget that make() returns, so each window is gone before the next
        // entry is built, even when an ASSERT leaves the test early.
        std::unique_ptr<QWidget> shot(e.make());
        auto* w = qobject_cast<MainWindow*>(shot.get());
        ASSERT_TRUE(w) << e.name.toStdString();
        auto* nav = qobject_cast<NavigationController*>(w->rootViewController());
        ASSERT_TRUE(nav) << e.name.toStdString();
        // className() includes the namespace; section("::", -1) keeps the last part, so
        // "qorv::Foo" becomes "Foo".
        const QString navClass = QString::fromLatin1(nav->metaObject()->className()).section(QStringLiteral("::"), -1);
        const QString top = QString::fromLatin1(nav->topViewController()->metaObject()->className()).section(QStringLiteral("::"), -1);
        // The hyphen admits variants such as "PlaceholderViewController-module-entry" without
        // accepting a longer class name that merely starts the same way.
        EXPECT_TRUE(e.name == navClass || e.name == top || e.name.startsWith(top + QLatin1Char('-'))) << e.name.toStdString();
        if (auto* placeholder = qobject_cast<PlaceholderViewController*>(nav->topViewController());
            placeholder && e.name != navClass) {
            // It names the operation and the function key it was opened with.
            EXPECT_TRUE(placeholder->explanation().contains(PlaceholderModuleEntry::explanationFor(QStringLiteral("gotoMainViewByTraderVO"), 2)))
                << placeholder->explanation().toStdString();
        }
        w->show();
        test::settle();
    }
    EXPECT_TRUE(names.contains(QStringLiteral("TraderManager_LogonRootNAV"))) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("PlaceholderViewController-module-entry"))) << names.join(u' ').toStdString();
    // removeDuplicates() returns how many names it dropped, so 0 means they were all distinct.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

// The lists of traders show each trader once, whichever pictures were taken before them:
// the binding pictures bind the same two traders each time they are taken.
TEST_F(TradeManagerGalleryTest, TheTraderListsShowEachTraderOnceAfterTheBindingPictures)
{
    Gallery::clear();
    registerTradeManagerGallery();
    QHash<QString, GalleryEntry> entries;
    for (const GalleryEntry& e : Gallery::entries()) entries.insert(e.name, e);
    const auto take = [&](const char* name) {
        // An ASSERT cannot stand in this lambda: it returns without a value, and the lambda
        // returns the window.
        EXPECT_TRUE(entries.contains(QLatin1String(name))) << name;
        std::unique_ptr<QWidget> shot(entries.value(QLatin1String(name)).make());
        shot->show();
        test::settle();
        return shot;
    };
    // The returned windows are dropped at once; only what building them leaves in the shared data
    // matters here.
    for (const char* binding : {"TradeManager_BindingListVC", "TradeManager_BindingPWKeyboardVC", "TradeManager_MyFundVC"})
        take(binding);
    {
        auto shot = take("TradeManager_ChangeTraderVC");
        auto* chooser = shot->findChild<TradeManager_ChangeTraderVC*>();
        ASSERT_TRUE(chooser);
        QStringList keys;
        for (const auto& section : chooser->dataArray)
            for (const auto& t : section) keys << t->getKey();
        // Count before removing duplicates: a trader listed twice beside another gives 3 here.
        EXPECT_EQ(keys.size(), 2) << keys.join(u' ').toStdString();
        EXPECT_EQ(keys.removeDuplicates(), 0);
    }
    {
        auto shot = take("TradeManager_LogonListVC");
        auto* list = shot->findChild<TradeManager_LogonListVC*>();
        ASSERT_TRUE(list);
        QStringList keys;
        // Both lists go into one, so a trader standing in each of them would show up as a
        // duplicate.
        for (const auto& t : list->tradersArray) keys << t->getKey();
        for (const auto& t : list->bindingDataArray) keys << t->getKey();
        // This picture's user has bound nobody: the two history traders, unbound.
        EXPECT_TRUE(list->bindingDataArray.isEmpty());
        EXPECT_EQ(keys.size(), 2) << keys.join(u' ').toStdString();
        EXPECT_EQ(keys.removeDuplicates(), 0);
    }
}

} // namespace
