/*
 * Checks the module's outward face: the return codes that oblige a new logon, the names its
 * profile gives out, and the screens its storyboards build. The code and name tests only read
 * values, so they run without a fixture. The screen tests first call registerScreens, which fills
 * a registry reached through static calls, and their fixture empties it again afterwards. Those
 * tests then take storyboard and identifier from the profile or by name, instantiate the screen
 * and check which class came out.
 */
#include "FrameworkInterface/ModuleRegistry.h"
#include "QuoteM6/QuoteM6_Classes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {
class QuoteM6EntryTest : public QorvTest {
protected:
    void TearDown() override
    {
        // Registrations would otherwise outlive the test, and the placeholder test, which begins
        // by expecting the module to be unregistered, would then depend on the order of the tests.
        ModuleRegistry::reset();
        QorvTest::TearDown();
    }
};
} // namespace

// Exactly the six codes oblige a new logon, in the entry and in the error presenter alike;
// their neighbours and every positive code do not.
TEST(QuoteM6Entry, ReLogonCodesAgainstNeighbours)
{
    const QList<qint64> reLogon = {-102130040002, -102130040004, -102130040005,
                                   -301100000101, -301100010001, -998100000001};
    // The entry is asked directly, with no registration, because the decision rests on the code
    // alone.
    QuoteM6Trade entry;
    for (qint64 code : reLogon) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(entry.isLogonAgainWithRetCode(code));
        EXPECT_TRUE(quoteM6Profile().presenterEndsSession(code));
        for (qint64 neighbour : {code - 1, code + 1, -code}) {
            // Some listed codes adjoin each other: -102130040004 less one is -102130040005, itself
            // in the list, while plus one gives -102130040003, which is not. Without this skip the
            // first would be wrongly expected to read false.
            if (reLogon.contains(neighbour)) continue;
            EXPECT_FALSE(entry.isLogonAgainWithRetCode(neighbour)) << neighbour;
            EXPECT_FALSE(quoteM6Profile().presenterEndsSession(neighbour)) << neighbour;
        }
    }
    // Zero, a positive code and some unlisted negatives. -102130040003 lies in the gap between two
    // listed codes, so a test written as a range from 002 to 005 would fail here.
    for (qint64 code : {qint64(0), qint64(-202), qint64(-102130040003), qint64(-998310000001), qint64(1)})
        EXPECT_FALSE(entry.isLogonAgainWithRetCode(code)) << code;
}

// The module's names: trade mode "3", no notification prefix, files and settings under
// "QuoteM6", the bundle, the storyboards and the five tabs.
TEST(QuoteM6Entry, Profile)
{
    const QuoteTradeProfile& p = quoteM6Profile();
    EXPECT_EQ(p.module.classPrefix, QStringLiteral("QuoteM6_"));
    EXPECT_EQ(p.module.tradeModeID, QStringLiteral("3"));
    EXPECT_TRUE(p.module.notificationPrefix.isEmpty());
    EXPECT_EQ(p.module.bundleName, QStringLiteral("YR_QuoteM6Bundle"));
    // The parts follow the module's name in the order given, joined by dots.
    EXPECT_EQ(p.module.bufferFileName({QStringLiteral("m1"), QStringLiteral("t1"), QStringLiteral("orderBuffer"),
                                       QStringLiteral("20261214")}),
              QStringLiteral("QuoteM6.m1.t1.orderBuffer.20261214"));
    EXPECT_EQ(p.module.settingKey(p.lastBroadcastKey), QStringLiteral("QuoteM6LastBroadcastIDKey"));
    EXPECT_FALSE(p.allowBlankLabel);
    EXPECT_EQ(p.mainScreen.storyboard, QStringLiteral("QuoteM6_Main"));
    EXPECT_EQ(p.mainScreen.identifier, QStringLiteral("QuoteM6_MainViewController"));
    QStringList tabs;
    // Collected in tab order, so the comparison below fails on a swapped tab as well as on a
    // changed name.
    for (const auto& tab : p.mainTabs) tabs << tab.screen.identifier;
    // The fifth identifier begins with QueryM6_, unlike the four before it. The comparison is on
    // the exact text, so both prefixes have to stay as they are.
    EXPECT_EQ(tabs, (QStringList{QStringLiteral("QuoteM6_SJJC_ViewController"), QStringLiteral("QuoteM6_ZJJC_ViewController"),
                                 QStringLiteral("QuoteM6_ZDPC_ViewController"), QStringLiteral("QuoteM6_OrderCancelVC"),
                                 QStringLiteral("QueryM6_EnquiryViewController")}));
    // Here the market and trader parts are joined by underscores, where the buffer file above uses
    // dots.
    EXPECT_EQ(p.historyFileName(QStringLiteral("m1"), QStringLiteral("t1")), QStringLiteral("QuoteM6.QuoteHistory_m1_t1"));
    // The binary records print the module's names, the session masked.
    QuoteM6_BinaryTradeTimeRequestVO time;
    time.tradeID = QStringLiteral("t1");
    time.sessionID = 42;
    // The encrypt string was never set and prints as (null), and the session number 42 prints only
    // as asterisks, so it can't be read from a printed record.
    EXPECT_EQ(time.description(), QStringLiteral("<QuoteM6_BinaryTradeTimeRequestVO[_tradeID=t1,_encryptStr=(null),_sessionID=******]>"));
}

// Registering replaces the registry's placeholder of "QuoteM6Trade", and the main screen
// is the module's own class.
TEST_F(QuoteM6EntryTest, RegistrationReplacesThePlaceholder)
{
    EXPECT_FALSE(ModuleRegistry::isRegistered(QStringLiteral("QuoteM6Trade")));
    QuoteM6Trade::registerScreens();
    EXPECT_TRUE(ModuleRegistry::isRegistered(QStringLiteral("QuoteM6Trade")));
    // The cast gives null for an object of another class, so this proves that the entry made is
    // the module's own, which isRegistered alone would not.
    EXPECT_TRUE(std::dynamic_pointer_cast<QuoteM6Trade>(ModuleRegistry::quote(QStringLiteral("QuoteM6Trade"))));
    // The caller owns the new screen. The check below is an EXPECT, which does not leave the test
    // when it fails, so the delete is reached either way.
    ViewController* screen = Storyboard::instantiate(QStringLiteral("QuoteM6_Main"), QStringLiteral("QuoteM6_MainViewController"));
    EXPECT_TRUE(qobject_cast<QuoteM6_MainViewController*>(screen));
    delete screen;
}

// Each query menu row and the commodity search open the module's own screen of that role
// (the holding details and the search are shared with the order tabs).
TEST_F(QuoteM6EntryTest, QueryMenuRowsAndSearchOpenTheModuleScreens)
{
    QuoteM6Trade::registerScreens();
    const QuoteTradeProfile& p = quoteM6Profile();
    const QStringList expected = {QStringLiteral("QuoteM6_QueryCommodityVC"), QStringLiteral("QuoteM6_FirmInfoVC"),
                                  QStringLiteral("QuoteM6_TradeQueryVC"),     QStringLiteral("QuoteM6_OrderQueryVC"),
                                  QStringLiteral("QuoteM6_HoldingQueryVC"),   QStringLiteral("QuoteM6_HoldingDetailsQueryVC")};
    // An ASSERT, since the loop indexes the menu by the length of the expected list.
    ASSERT_EQ(p.queryMenu.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const auto& screen = p.queryMenu.at(i).screen;
        SCOPED_TRACE(screen.identifier.toStdString());
        ASSERT_TRUE(Storyboard::contains(screen.storyboard, screen.identifier));
        std::unique_ptr<ViewController> made(Storyboard::instantiate(screen.storyboard, screen.identifier));
        ASSERT_TRUE(made);
        // Qt's meta object gives the class name with its namespace, hence the added prefix. A
        // subclass without its own Q_OBJECT would report its base class's name and fail here.
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), QStringLiteral("qorv::") + expected.at(i));
    }
    // The loop checks only which class is built. For the last row the storyboard and identifier
    // are pinned as well.
    EXPECT_EQ(p.queryMenu.at(5).screen.storyboard, QStringLiteral("QuoteM6_HoldingDetailsQueryStoryboard"));
    EXPECT_EQ(p.queryMenu.at(5).screen.identifier, QStringLiteral("QuoteM6_HoldingDetailsQueryVC"));

    ASSERT_TRUE(Storyboard::contains(p.searchScreen.storyboard, p.searchScreen.identifier));
    std::unique_ptr<ViewController> search(Storyboard::instantiate(p.searchScreen.storyboard, p.searchScreen.identifier));
    EXPECT_TRUE(qobject_cast<QuoteM6_SearchViewController*>(search.get()));
}

// The shared search screen speaks the module's own words: every text it shows comes from
// the module's bundle, none is left as its bare key.
TEST_F(QuoteM6EntryTest, TheSearchScreenShowsTheBundlesTexts)
{
    QuoteM6Trade::registerScreens();
    const QuoteTradeProfile& p = quoteM6Profile();
    std::unique_ptr<ViewController> made(Storyboard::instantiate(p.searchScreen.storyboard, p.searchScreen.identifier));
    auto* search = qobject_cast<QuoteM6_SearchViewController*>(made.get());
    ASSERT_TRUE(search);
    // The view is loaded before the texts of its controls are read below.
    search->loadViewIfNeeded();
    const QList<TableRowAction> rowActions = search->editActionsForRowAtIndexPath(nullptr, {0, 0});
    // An ASSERT, because the table below takes the first action's title.
    ASSERT_EQ(rowActions.size(), 1);
    const struct {
        const char* key;
        QString shown;
    } texts[] = {
        {"searchGuide", search->searchBar()->placeholderText()},
        {"cancelButtonTitile", search->closeButton()->title()},
        {"cleanSearchHistory", search->cleanButton()->title()},
        {"noData", static_cast<Label*>(search->noResultView())->text()},
        {"delete", rowActions.first().title},
    };
    // All three checks are needed. If the bundle answered a missing entry with the key itself, the
    // screen and the bundle would both give "noData" and the last check alone would pass. The keys
    // are looked up exactly as spelled, cancelButtonTitile included.
    for (const auto& t : texts) {
        SCOPED_TRACE(t.key);
        EXPECT_FALSE(t.shown.isEmpty());
        EXPECT_NE(t.shown, QLatin1String(t.key));
        EXPECT_EQ(t.shown, p.module.bundle().localizedString(QLatin1String(t.key)));
    }
}
