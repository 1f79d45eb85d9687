// The one rule after a lost answer (the form forgets what a second tap would resend, the
// trader hears the outcome is unknown, the lists ask again, flagged as owing it) and the
// list's debt: a re-query that failed is asked again once the connection answers or at
// the next poll, never only on the trader's pull.
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/SessionStore.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/ui/Bundle.h"
#include "support/UiTestSupport.h"

#include <QDir>
#include <QObject>
#include <QStringList>
#include <algorithm>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

ModuleProfile lostAnswerProfile(const QString& m, const QString& bundle)
{
    return {m + u'_', QStringLiteral("4"), m + u'_', bundle, m, m, {}};
}

const QorvError kLostNotSent = HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy);
const QorvError kLostSent = HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}});

class LostAnswerTest : public test::QorvTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(kit_);
        Clock::setCurrent(nullptr);
        test::QorvTest::TearDown();
    }
    // A module of its own with the time-bargain texts, and one whose bundle has none.
    const ModuleProfile module_ = lostAnswerProfile(QStringLiteral("LostA"), QStringLiteral("YR_TimebargainM6Bundle"));
    const ModuleProfile kit_ = lostAnswerProfile(QStringLiteral("LostB"), QStringLiteral("NoSuchBundle"));
};

TEST_F(LostAnswerTest, OnlyAnAnswerLostAfterSendingEmptiesTheFormAndAsksAgain)
{
    const QString moduleText = Bundle(QStringLiteral("YR_TimebargainM6Bundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const QString kitText = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(moduleText, InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(kitText, InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QorvError error;
        ModuleProfile module;
        bool lost;
        QString shown;
    } cases[] = {
        // Never left whole: an ordinary failure, the form keeps what was typed.
        {"failure before sending", kLostNotSent, module_, false, QString()},
        {"answer lost, the module's text", kLostSent, module_, true, moduleText},
        {"answer lost, a module without a text of its own", kLostSent, kit_, true, kitText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList steps;
        QString shown;
        const bool handled = LostAnswer::handle(
            c.error, c.module,
            {QStringLiteral("Form"), [&] { steps << QStringLiteral("forget"); },
             [&](const QString& text) {
                 steps << QStringLiteral("show");
                 shown = text;
             },
             [&] { steps << QStringLiteral("requery"); }});
        EXPECT_EQ(handled, c.lost);
        // Forgotten before anything else runs: a re-query or alert cannot leave the form
        // holding the order.
        EXPECT_EQ(steps, c.lost ? (QStringList{QStringLiteral("forget"), QStringLiteral("show"), QStringLiteral("requery")})
                                : QStringList());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(LostAnswerTest, TheReQueryNotificationSaysItOwesAnOutcome)
{
    QObject context;
    QList<Notification> heard;
    ModuleNotifications::observe(module_, module_.notificationName(QStringLiteral("broadcast_order")), &context,
                                 [&](const Notification& n) { heard.append(n); });
    LostAnswer::postRequery(module_, module_.notificationName(QStringLiteral("broadcast_order")), &context)();
    ModuleNotifications::post(module_, module_.notificationName(QStringLiteral("broadcast_order")), &context);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_TRUE(LostAnswer::isRequery(heard.at(0)));
    EXPECT_FALSE(LostAnswer::isRequery(heard.at(1))) << "an accepted order's broadcast owes nothing";
    EXPECT_EQ(ModuleNotifications::poster(heard.at(0)), module_.moduleKey());
}

TEST_F(LostAnswerTest, AFailedReQueryIsAskedAgainAtTheNextPollOrWhenTheConnectionAnswers)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    const auto store = SessionStore::forProfile(module_);
    const StoreKey<QStringList> kTable("table");
    enum class Trigger { Poll, StoreAnswer };
    const struct {
        const char* name;
        bool owed;          // the re-query was one after a lost answer
        bool answeredFirst; // one of the list's queries answered before the failure
        Trigger trigger;
        int requeries;
    } cases[] = {
        {"owed, the poll comes", true, false, Trigger::Poll, 1},
        {"owed, a poller's reply comes first", true, false, Trigger::StoreAnswer, 1},
        // An answer pays the debt: a later failure is an ordinary one.
        {"paid by an answer", true, true, Trigger::Poll, 0},
        {"never owed", false, false, Trigger::Poll, 0},
        {"never owed, a poller's reply", false, false, Trigger::StoreAnswer, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject list;
        OwedRequery owed(module_, &list);
        int requeries = 0;
        if (c.owed) owed.owe([&] { ++requeries; });
        if (c.answeredFirst) owed.answered();
        owed.failed();
        test::settle();
        EXPECT_EQ(requeries, 0) << "nothing before the connection answers";
        if (c.trigger == Trigger::Poll) {
            clock->advance(OwedRequery::kPollMs - 1);
            test::pumpFor(30);
            EXPECT_EQ(requeries, 0) << "not before the poll";
            clock->advance(1);
        } else {
            store->publish(kTable, QStringList{QStringLiteral("row")});
        }
        test::pumpUntil([&] { return requeries >= c.requeries; }, 2000);
        test::pumpFor(30);
        EXPECT_EQ(requeries, c.requeries);
        // Asked again once per failure: the other trigger coming later asks nothing more.
        store->publish(kTable, QStringList{QStringLiteral("again")});
        clock->advance(OwedRequery::kPollMs);
        test::pumpFor(30);
        EXPECT_EQ(requeries, c.requeries);
    }
}

TEST_F(LostAnswerTest, TheDebtStaysUntilAReQueryAnswers)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    QObject list;
    OwedRequery owed(module_, &list);
    int requeries = 0;
    owed.owe([&] { ++requeries; });
    // The connection stays down for three polls: each failure arms the next one.
    for (int poll = 1; poll <= 3; ++poll) {
        owed.failed();
        clock->advance(OwedRequery::kPollMs);
        ASSERT_TRUE(test::pumpUntil([&] { return requeries == poll; })) << "poll " << poll;
        EXPECT_TRUE(owed.isOwed());
    }
    owed.answered();
    EXPECT_FALSE(owed.isOwed());
    owed.failed();
    clock->advance(OwedRequery::kPollMs);
    test::pumpFor(30);
    EXPECT_EQ(requeries, 3);
}

} // namespace

// Told while its trader is not current, the unknown outcome no longer says his lists are
// being asked again (they are another trader's, or gone); every other text stays as it is.
TEST_F(LostAnswerTest, TheUnknownOutcomeOfAnAbsentTraderSendsHimToHisOwnOrders)
{
    const Bundle kit(QStringLiteral("TradeKitBundle"));
    const QString unknown = kit.localizedString(InFlightLock::kUnknownOutcomeKey);
    const QString requery = kit.localizedString(QStringLiteral("requestOutcomeUnknownRequery"));
    const QString away = kit.localizedString(QStringLiteral("requestOutcomeUnknownAway"));
    ASSERT_TRUE(unknown.contains(requery)) << "the kit's text says its lists are asked again";
    const QString moduleText = Bundle(QStringLiteral("YR_TimebargainM6Bundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QString told;
        QString expected;
    } rows[] = {
        {"the kit's unknown outcome", unknown, QString(unknown).replace(requery, away)},
        {"a module's own unknown outcome", moduleText, QString(moduleText).replace(requery, away)},
        {"an M3 module's unknown outcome", Bundle(QStringLiteral("YR_TimeBargainBundle")).localizedString(InFlightLock::kUnknownOutcomeKey),
         QStringLiteral("提交结果未知，请查看该交易员的委托和申报后再操作，切勿重复提交")},
        {"a success", QStringLiteral("委托成功"), QStringLiteral("委托成功")},
        {"a refusal", QStringLiteral("可用资金不足"), QStringLiteral("可用资金不足")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString told = LostAnswer::textForAbsentTrader(row.told);
        EXPECT_EQ(told, row.expected);
        EXPECT_FALSE(told.contains(requery));
    }
    EXPECT_EQ(LostAnswer::textForAbsentTrader(unknown),
              QStringLiteral("网络中断，本次提交可能已被受理，结果未知。请查看该交易员的委托后再操作，切勿重复提交"));
}

// Every module's unknown outcome, read from its own string table, says nothing of lists
// being asked again once it is told for a trader who is not current: nothing is asked
// again for him. A table whose sentence promised a re-query has it replaced; one that
// promised none (the banks', the issue and sale modules') stays as it is.
TEST_F(LostAnswerTest, NoModulesUnknownOutcomePromisesAReQueryToAnAbsentTrader)
{
    const QStringList promises = {QStringLiteral("正在重新查询"), QStringLiteral("正在刷新"), QStringLiteral("重新查询"),
                                  QStringLiteral("正在查询")};
    const auto promisesReQuery = [&](const QString& text) {
        return std::any_of(promises.cbegin(), promises.cend(), [&](const QString& p) { return text.contains(p); });
    };
    const QDir resources(Paths::resources());
    const QStringList bundles = resources.entryList({QStringLiteral("*.bundle")}, QDir::Dirs);
    int promising = 0, read = 0;
    for (const QString& folder : bundles) {
        const QString name = folder.chopped(int(qstrlen(".bundle")));
        const Bundle bundle(name);
        const QString unknown = bundle.localizedString(InFlightLock::kUnknownOutcomeKey);
        if (unknown == InFlightLock::kUnknownOutcomeKey) continue;   // no table of its own
        SCOPED_TRACE(name.toStdString());
        ++read;
        const QString told = LostAnswer::textForAbsentTrader(unknown);
        EXPECT_FALSE(promisesReQuery(told)) << told.toStdString();
        if (promisesReQuery(unknown)) {
            ++promising;
            EXPECT_NE(told, unknown);
        } else {
            EXPECT_EQ(told, unknown) << "a sentence that promised nothing is told as it is";
        }
    }
    // The walk read the tables: the quote, react, time-bargain and direct-sell modules promise one.
    EXPECT_GE(read, 10);
    EXPECT_GE(promising, 6);
    EXPECT_EQ(LostAnswer::textForAbsentTrader(Bundle(QStringLiteral("YR_QuoteBundle")).localizedString(InFlightLock::kUnknownOutcomeKey)),
              QStringLiteral("委托结果未知，请查看该交易员的委托后再操作"));
}
