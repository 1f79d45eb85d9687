// Binding states and the protection-password entries, checked on the model the binding
// screens drive.
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qorv;
using State = TradeManager_BindingState;
using Outcome = TradeManager_BindingModel::Entry::Outcome;

namespace {

// "T0002,pw2" enciphered outside the client under the protection password "123456"
// (openssl des-ecb, key "e10adc39", the first 8 hex digits of its MD5).
constexpr const char* kStored = "T92mCSmJ7hNYQa9LYVjDXw==";

// The model's calls are static and work on the shared store, the saved count and the files, so a
// test prepares and reads that state directly and calls the model in between.
class BindingModelTest : public test::QorvTest {
protected:
    void SetUp() override
    {
        test::QorvTest::SetUp();
        // allBoundRemoved() takes no user, so the user comes from here; it has to be the u1 that
        // writeFundFile() and fundFileExists() name, or the deletion test would look at another
        // user's file.
        store()->userName = QStringLiteral("u1");
    }
    void TearDown() override
    {
        // The store is a shared instance: disposing of it keeps a password or bound list left by
        // one test out of the next. It goes before the base tear-down, the reverse of SetUp().
        TradeManager_MemoryData::dispose();
        test::QorvTest::TearDown();
    }
    static std::shared_ptr<TradeManager_MemoryData> store() { return TradeManager_MemoryData::getInstance(); }
    // The default stored text names T0002, so bound("T0003") carries a text that belongs to
    // another trader. That does for tests that count or list records; checkEntry() would call it
    // Wrong.
    static std::shared_ptr<TradeManager_BindingTraderInfoVO> bound(const char* trader, const char* stored = kStored)
    {
        auto b = std::make_shared<TradeManager_BindingTraderInfoVO>();
        b->marketID = QStringLiteral("3087");
        b->traderID = QString::fromLatin1(trader);
        b->traderPWD = QString::fromLatin1(stored);
        return b;
    }
    static void bindTraders(const QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>>& list)
    {
        TradeManager_WriteToFile::setBindingTradersInformationWithTrader(list);
        store()->setBindingTradersArray(list);
    }
    static void writeFundFile()
    {
        QFile f(TradeManager_WriteToFile::fundFilePath(QStringLiteral("u1")));
        // A failed ASSERT here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    static bool fundFileExists() { return QFileInfo::exists(TradeManager_WriteToFile::fundFilePath(QStringLiteral("u1"))); }
};

TEST_F(BindingModelTest, StatesFollowTheBoundFileAndThePasswordInMemory)
{
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Off);
    TradeManager_BindingModel::protectionPasswordSet(QStringLiteral("123456"));
    // A password in memory with no trader bound reads as BeingSetUp; the same password with a
    // bound trader reads as Unlocked below.
    EXPECT_EQ(TradeManager_BindingModel::state(), State::BeingSetUp);
    TradeManager_BindingModel::setUpCancelled();
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Off);
    EXPECT_TRUE(store()->bindingPassword().isNull());

    TradeManager_BindingModel::protectionPasswordSet(QStringLiteral("123456"));
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("T0002"));   // the first trader bound
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Unlocked);
    // locked() drops the password but leaves the bound file, which is what tells Locked from Off.
    TradeManager_BindingModel::locked();
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Locked);
    TradeManager_BindingModel::unlocked(QStringLiteral("123456"));
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Unlocked);

    // Removing every binding leaves a password held in memory to its holder...
    TradeManager_BindingModel::allBoundRemoved();
    EXPECT_EQ(store()->bindingPassword(), QStringLiteral("123456"));
    EXPECT_FALSE(store()->isOpenBinding());
    // ...closing binding forgets it too.
    TradeManager_MemoryDataCacheTools::setTraderToBindingFile(bound("T0002"));
    TradeManager_BindingModel::closed();
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Off);
}

TEST_F(BindingModelTest, EntriesCountDownToTheWipeAndARightOneResetsTheStoredCount)
{
    // A wrong entry adds one to the count and leaves 10 minus the new count: 4 before gives 5
    // stored and 5 remaining, 9 before gives 10 stored, 0 remaining and LimitReached. The right
    // entry puts 7 back to 0.
    const struct {
        const char* what;
        qint64 storedBefore;
        const char* record;   // trader ID of the bound record
        const char* stored;   // its stored password text
        const char* entry;
        Outcome outcome;
        qint64 remaining;
        qint64 storedAfter;
    } rows[] = {
        {"first wrong entry", 0, "T0002", kStored, "654321", Outcome::Wrong, 9, 1},
        {"a count of 4 from an earlier run leaves 5", 4, "T0002", kStored, "000000", Outcome::Wrong, 5, 5},
        {"the ninth wrong entry still leaves one", 8, "T0002", kStored, "111111", Outcome::Wrong, 1, 9},
        {"the tenth wrong entry reaches the limit", 9, "T0002", kStored, "111111", Outcome::LimitReached, 0, 10},
        {"the right entry after wrong ones", 7, "T0002", kStored, "123456", Outcome::Opened, 0, 0},
        {"a record that does not decipher is wrong", 2, "T0002", "not a cipher", "123456", Outcome::Wrong, 7, 3},
        {"a record of another trader is wrong", 0, "T0009", kStored, "123456", Outcome::Wrong, 9, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The Opened row leaves its password in the store, so without this the rows after it would
        // fail the check that a wrong entry stores none.
        TradeManager_BindingModel::locked();
        TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(row.storedBefore);
        // The record goes in directly, with no file behind it. For T0009 the entry is right and
        // the text deciphers, but to "T0002,pw2", so the trader ID does not match and the try
        // counts as wrong.
        const auto entry = TradeManager_BindingModel::checkEntry(*bound(row.record, row.stored), QString::fromLatin1(row.entry));
        EXPECT_EQ(entry.outcome, row.outcome);
        EXPECT_EQ(TraderManager_NSUserDefaultTools::checkBindingPasswordCount(), row.storedAfter);
        if (row.outcome == Outcome::Opened) {
            EXPECT_EQ(entry.tradePassword, QStringLiteral("pw2"));
            EXPECT_EQ(store()->bindingPassword(), QString::fromLatin1(row.entry));
        } else {
            EXPECT_TRUE(entry.tradePassword.isNull());
            EXPECT_EQ(entry.remaining, row.remaining);
            EXPECT_TRUE(store()->bindingPassword().isEmpty());
        }
    }
}

TEST_F(BindingModelTest, RemovingAllBoundTradersDeletesTheFilesAndGivesBackAllEntries)
{
    bindTraders({bound("T0002"), bound("T0003")});
    writeFundFile();
    // A count other than 0 beforehand, so that the 0 read after the removal shows a reset.
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(6);
    TradeManager_BindingModel::allBoundRemoved();
    EXPECT_FALSE(store()->isOpenBinding());
    EXPECT_FALSE(fundFileExists());
    EXPECT_TRUE(store()->bindingTradersArray().isEmpty());
    EXPECT_EQ(TradeManager_BindingModel::wrongEntries(), 0);

    // Unbinding the last bound trader one by one also starts the count again.
    bindTraders({bound("T0002")});
    TraderManager_NSUserDefaultTools::setCheckBindingPasswordCount(3);
    // The argument is a new object equal to the bound record, so the unbinding has to match by
    // content and not by pointer.
    TradeManager_MemoryDataCacheTools::unbindingOneTraders(*bound("T0002"));
    EXPECT_EQ(TradeManager_BindingModel::wrongEntries(), 0);
    EXPECT_EQ(TradeManager_BindingModel::state(), State::Off);
}

TEST_F(BindingModelTest, CompletingFromTheLogonListLocksOrClosesAndHandsBackTheLoggedOnTraders)
{
    // Two bound traders keep binding on and lock it; a single one is too few and closes it.
    for (const int boundCount : {2, 1}) {
        SCOPED_TRACE(boundCount);
        QList<std::shared_ptr<TradeManager_BindingTraderInfoVO>> list{bound("T0002")};
        if (boundCount == 2) list << bound("T0003");
        bindTraders(list);
        TradeManager_BindingModel::unlocked(QStringLiteral("123456"));
        // T0002 is bound and T0007 is not: both have to come back, since completing ends the
        // logons of unbound traders too. T0007, set last, is the current trader.
        for (const char* id : {"T0002", "T0007"}) {
            TradeManager_CurrentTraderInfoVO t;
            t.marketID = QStringLiteral("3087");
            t.traderID = QString::fromLatin1(id);
            store()->setLogonTrader(t);
            store()->setCurrentTraderInfo(t);
        }
        const auto dropped = TradeManager_BindingModel::completedFromLogonList();
        QStringList ids;
        for (const auto& t : dropped) ids << t->traderID;
        EXPECT_EQ(ids, (QStringList{QStringLiteral("T0002"), QStringLiteral("T0007")}));
        EXPECT_TRUE(store()->logonTradersWithServerDic().isEmpty());
        EXPECT_TRUE(store()->currentTraderInfo()->traderID.isEmpty());
        EXPECT_EQ(TradeManager_BindingModel::state(), boundCount == 2 ? State::Locked : State::Off);
    }
}

} // namespace
