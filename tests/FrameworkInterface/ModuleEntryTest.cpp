// Entry contracts: the set-up checks every entry runs, the registry and its
// placeholders, the fixed log-out order, and entries called from workers.
#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "support/FakeModuleEntry.h"
#include "support/TestSupport.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

using namespace qorv;

namespace {

// The registry is shared by the whole process, so entries a test registers are cleared in TearDown
// before the next test can find them.
class ModuleEntryTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        ModuleRegistry::reset();
        test::QorvTest::TearDown();
    }
    // Passes every check in the set-up table, so a row that spoils one field is refused for that
    // field alone.
    static TraderVO goodTrader()
    {
        TraderVO t;
        t.marketID = QStringLiteral("3086");
        t.traderID = QStringLiteral("1001");
        t.sessionID = QStringLiteral("52013");
        t.tradeURL = QStringLiteral("http://127.0.0.1:1/sale-frontend-trade/mobileHttpServlet");
        return t;
    }
};

struct SetUpRow {
    const char* name;
    const char* entryClass;
    // Changes the trader, the address or neither, in place; each row gets its own fresh copies, so
    // no change leaks into the next row.
    std::function<void(TraderVO&, QString&)> spoil;
    const char* reason;   // nullptr: accepted
};

// Each row names the entry class too, because the checks and their wording depend on it. A missing
// trade address, for example, is refused for IssueM6_Trade but accepted for IssueTrade. Null and
// empty texts both appear among the refused values.
TEST_F(ModuleEntryTest, SetUpRefusesWhatCannotServeAModule)
{
    const SetUpRow rows[] = {
        {"complete record", "QuoteM6Trade", [](TraderVO&, QString&) {}, nullptr},
        {"no market", "QuoteM6Trade", [](TraderVO& t, QString&) { t.marketID = QString(); }, "市场代码不能为空"},
        {"empty trader", "IssueTrade", [](TraderVO& t, QString&) { t.traderID = QStringLiteral(""); }, "交易员代码不能为空"},
        {"sale modules name the trader a user", "SaleM3_Trade", [](TraderVO& t, QString&) { t.traderID = QString(); },
         "交易用户代码不能为空"},
        {"no session", "Timebargain_TradeInterface", [](TraderVO& t, QString&) { t.sessionID = QString(); },
         "sessionID不能小于0"},
        {"session 0 is no logon", "YR_BankFundInterface", [](TraderVO& t, QString&) { t.sessionID = QStringLiteral("0"); },
         "sessionID不能小于0"},
        {"no address", "DirectSellM6_TradeInterface", [](TraderVO&, QString& url) { url = QStringLiteral(""); },
         "通讯地址不能为空"},
        {"M6 issue needs the record's own trade address", "IssueM6_Trade",
         [](TraderVO& t, QString&) { t.tradeURL = QString(); }, "交易通讯地址不能为空"},
        {"M3 issue does not", "IssueTrade", [](TraderVO& t, QString&) { t.tradeURL = QString(); }, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TraderVO trader = goodTrader();
        QString url = QStringLiteral("http://127.0.0.1:1/x");
        row.spoil(trader, url);
        const EntryClassInfo* info = entryClassInfo(QString::fromLatin1(row.entryClass));
        ASSERT_TRUE(info);
        if (!row.reason) {
            EXPECT_NO_THROW(checkEntryArguments(*info, trader, url));
            continue;
        }
        try {
            checkEntryArguments(*info, trader, url);
            // Reached only when the check did not throw. An exception of another type is not
            // caught below, so it fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.reason(), QString::fromUtf8(row.reason));
        }
    }
}

// The same code can mean different things to different classes: -1008 asks for a new logon from
// YR_TurnDate_TradeInterface but not from TimebargainM6_TradeInterface. A code must therefore be
// judged by the entry that received it.
TEST_F(ModuleEntryTest, ReLogonCodesBelongToTheirClass)
{
    struct Row {
        const char* entryClass;
        // Needs 64 bits: -998310000001 lies far below the 32-bit minimum of -2147483648.
        qint64 code;
        bool logonAgain;
    } rows[] = {
        {"TimebargainM6_TradeInterface", -998310000001, true},
        {"TimebargainM6_TradeInterface", -1008, false},
        {"IssueM6_Trade", -302120000003, true},
        {"QuoteM6Trade", -302120000003, false},
        {"DirectSellM6_TradeInterface", -310300085000, true},
        {"QuoteTrade", -7, true},
        {"QuoteTrade", -103, false},
        {"SaleM3_Trade", -101, true},
        {"YR_TurnDate_TradeInterface", -1008, true},
        {"YR_BankFundM6Interface", -998100000001, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.entryClass << " " << row.code);
        auto entry = ModuleRegistry::entry(QString::fromLatin1(row.entryClass));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->isLogonAgainWithRetCode(row.code), row.logonAgain);
        // The fake is asked as well, so tests that use it under a class name see the same re-logon
        // answers as from the registry's entry.
        auto fake = std::make_shared<test::FakeModuleEntry>(QString::fromLatin1(row.entryClass));
        EXPECT_EQ(fake->isLogonAgainWithRetCode(row.code), row.logonAgain);
    }
}

TEST_F(ModuleEntryTest, UnregisteredClassAnswersALabelledPlaceholder)
{
    auto sale = ModuleRegistry::issueSale(QStringLiteral("SaleM6_Trade"));
    ASSERT_TRUE(sale);
    // Asked after the lookup above, this shows that handing out a placeholder does not register
    // the class.
    EXPECT_FALSE(ModuleRegistry::isRegistered(QStringLiteral("SaleM6_Trade")));
    EXPECT_EQ(sale->entryClassName(), QStringLiteral("SaleM6_Trade"));
    EXPECT_FALSE(sale->getFundByTrader(goodTrader(), QStringLiteral("http://127.0.0.1:1/x")));
    EXPECT_FALSE(sale->getBillManagementWebURL(goodTrader(), QStringLiteral("http://127.0.0.1:1/x")));
    auto frame = ModuleRegistry::frameTrade(QStringLiteral("DirectSellM3_TradeInterface"));
    ASSERT_TRUE(frame);
    // The placeholder answers this query with success and mode 0, while its fund and web address
    // answers above are empty.
    const PendingOrderMode mode = frame->queryPendingOrderModeWithUrl(QStringLiteral("http://127.0.0.1:1/x"));
    EXPECT_TRUE(mode.ok());
    EXPECT_EQ(mode.mode, QStringLiteral("0"));

    // The screen belongs to the caller, so the unique_ptr frees it even when an assertion ends the
    // test early. The key 9 passed here must reappear in the explanation text.
    std::unique_ptr<ViewController> screen(sale->gotoMainTradeViewByTraderVO(goodTrader(), 9, QStringLiteral("http://127.0.0.1:1/x"), nullptr));
    auto* placeholder = qobject_cast<PlaceholderViewController*>(screen.get());
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->title(), QStringLiteral("SaleM6_Trade"));
    EXPECT_EQ(placeholder->explanation(), QStringLiteral("gotoMainTradeViewByTraderVO, key 9"));

    // A class of another shape is not offered as this one; an unknown name has no entry.
    EXPECT_FALSE(ModuleRegistry::quote(QStringLiteral("SaleM6_Trade")));
    EXPECT_FALSE(ModuleRegistry::entry(QStringLiteral("NoSuchTrade")));
}

TEST_F(ModuleEntryTest, LogoutReachesEveryEntryClassInTheFixedOrder)
{
    const QStringList order = {
        "IssueTrade", "QuoteTrade", "Timebargain_TradeInterface", "YR_BankFundInterface", "QuoteM6Trade",
        "IssueM6_Trade", "YR_BankFundM6Interface", "SaleM6_Trade", "SaleM3_Trade", "ReactM6Trade",
        "DirectSellM6_TradeInterface", "TimebargainM6_TradeInterface", "DirectSellM3_TradeInterface",
        "YR_TurnDate_TradeInterface"};
    QStringList seen;
    class OrderedFake : public test::FakeModuleEntry {
    public:
        OrderedFake(const QString& name, QStringList* seen) : FakeModuleEntry(name), seen_(seen) {}
        // Every fake appends its name to the one shared list, so comparing that list with the
        // expected one catches a class that is skipped, reached twice or out of turn.
        void logout() override { seen_->append(entryClassName()); }
        QStringList* seen_;
    };
    for (const QString& name : order) ModuleRegistry::registerEntry(std::make_shared<OrderedFake>(name, &seen));
    ModuleRegistry::logoutAll();
    EXPECT_EQ(seen, order);
}

// The worker calls the entry and blocks until the GUI thread has built the screen. The recorded
// call keeps both threads, so the test can show that the call came from the worker while the
// screen was made on the GUI thread.
TEST_F(ModuleEntryTest, EntryCalledFromAWorkerBuildsItsScreenOnTheGuiThread)
{
    auto fake = test::FakeModuleEntry::registered(QStringLiteral("QuoteTrade"));
    auto entry = ModuleRegistry::quote(QStringLiteral("QuoteTrade"));
    // The cast compares both pointers as QuoteEntry, since a base class part may have another
    // address than the whole fake object.
    ASSERT_EQ(entry.get(), static_cast<QuoteEntry*>(fake.get()));
    ViewController* screen = nullptr;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        OneOrderVO order;
        // Assigns only the trader part of the order; the fields OneOrderVO adds keep their
        // defaults until set below.
        static_cast<TraderVO&>(order) = goodTrader();
        order.commodityID = QStringLiteral("AG");
        order.buyOrSell = 1;
        screen = entry->gotoTradeViewByTradeVO(order, 0, QStringLiteral("http://127.0.0.1:1/q"), nullptr);
        // Set after screen is stored, so once the GUI thread sees true the pointer is ready to
        // read.
        done = true;
    });
    // The worker waits for the GUI thread to build the screen: keep the GUI thread running.
    ASSERT_TRUE(test::pumpUntil([&] { return done.load(); }));
    // Joining before the pumping would deadlock: the GUI thread would wait for a worker that is
    // itself waiting for the GUI thread.
    worker.join();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->thread(), QCoreApplication::instance()->thread());
    const auto calls = fake->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].operation, QStringLiteral("gotoTradeViewByTradeVO"));
    EXPECT_NE(calls[0].callingThread, QCoreApplication::instance()->thread());
    EXPECT_EQ(calls[0].screenThread, QCoreApplication::instance()->thread());
    // The worker's order is gone by now, so the record must have been kept on its own, and the
    // cast succeeds only if it was kept as a OneOrderVO and not cut down to its trader part.
    auto order = std::dynamic_pointer_cast<OneOrderVO>(calls[0].record);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->commodityID, QStringLiteral("AG"));
    EXPECT_EQ(order->buyOrSell, 1u);
    delete screen;
}

TEST_F(ModuleEntryTest, CopiesCarryEveryField)
{
    OneOrderVO order;
    order.marketID = QStringLiteral("3086");
    order.batchGet = QStringLiteral("2");
    order.isOneStepSettlement = true;
    order.tradeModeArray = {QStringLiteral("10")};
    order.commodityID = QStringLiteral("AG");
    order.buyOrSell = 1;
    OneOrderVO copy = order;
    // Appended after the copy was taken: the copy must still hold only 10, which shows that the
    // two arrays are independent.
    order.tradeModeArray.append(QStringLiteral("4"));
    EXPECT_EQ(copy.batchGet, QStringLiteral("2"));
    EXPECT_TRUE(copy.isOneStepSettlement);
    EXPECT_EQ(copy.commodityID, QStringLiteral("AG"));
    EXPECT_EQ(copy.buyOrSell, 1u);
    EXPECT_EQ(copy.tradeModeArray, QStringList{QStringLiteral("10")});
    // A fresh order starts both numbers at 0, so an unset side never holds a random value.
    const OneOrderVO fresh;
    EXPECT_EQ(fresh.buyOrSell, 0u);
    EXPECT_EQ(fresh.buyOrSellExitedFlag, 0u);
}

} // namespace
