// The direct-sell cards of both generations: the slots each show arranges from the
// market's pending-order mode, and the address, key and thread of each action.
#include "CardFlowFixture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QThread>

using namespace qorv;

namespace {

using test::CardFlowTest;
using test::finishWorkers;

// SetUp gives this to the gate as the address of mode 12. It is also what the M6 card puts
// together from another path on the same host, which is why ActionsOfBothCards expects it although
// its gate answers with a different servlet.
const QString kPrepared = QStringLiteral("http://h:7/directsell-frontend-trade/mobileHttpServlet");

class DirectSellCardsTest : public CardFlowTest {
protected:
    void SetUp() override
    {
        CardFlowTest::SetUp();
        // The logged-on entry is where the card keeps the mode it was told, and storedMode()
        // dereferences that entry, so the trader has to be in the store before a card is shown.
        TradeManager_MemoryData::getInstance()->setLogonTrader(current);
        world->gate->setURL(QStringLiteral("12"), kPrepared);
    }
    std::shared_ptr<test::FakeModuleEntry> fake(bool m6) const
    {
        return world->fakes.value(QLatin1String(m6 ? "DirectSellM6_TradeInterface" : "DirectSellM3_TradeInterface"));
    }
    TradeManager_TradeMainDirectSellCard* makeCard(bool m6)
    {
        if (m6) return place<TradeManager_TradeMainDirectSellM6View>();
        return place<TradeManager_TradeMainDirectSellM3View>();
    }
    static void show(TradeManager_TradeMainDirectSellCard* card, bool m6)
    {
        card->showWithOperation(QLatin1String(m6 ? "tradeMainDirectSellM6ViewViewShow" : "tradeMainDirectSellM3ViewViewShow"));
        finishWorkers();
    }
    // "title/tag" of every shown slot.
    static QStringList shownSlots(const TradeManager_TradeMainDirectSellCard* card)
    {
        QStringList out;
        // isHidden() asks only whether the button itself was hidden; isVisible() would also be
        // false while a parent is not on screen.
        for (const auto& slot : card->tradeSlots)
            if (!slot.btn->isHidden()) out << QStringLiteral("%1/%2").arg(slot.lable->text()).arg(View::tag(slot.btn));
        return out;
    }
    static QString storedMode(const TradeManager_CurrentTraderInfoVO& trader)
    {
        return TradeManager_MemoryData::getInstance()->logonTrader(trader.getKey())->orderModelIdentifier;
    }
    int modeQueries(bool m6) const
    {
        int n = 0;
        for (const auto& c : fake(m6)->calls()) n += c.operation == QLatin1String("queryPendingOrderModeWithUrl");
        return n;
    }
};

TEST_F(DirectSellCardsTest, SlotsFollowThePendingOrderMode)
{
    struct Row {
        const char* name;
        // The mode first, then the error text: the failed query has an empty mode and a text, the
        // others a mode and no text.
        PendingOrderMode mode;
        QStringList m6Slots, m3Slots;
        QString stored;
    };
    // Mode "1" leaves out selling, "2" buying, and the other rows, even "7" and the failed query,
    // show all five. A slot keeps its tag when a neighbour is hidden, so "1" gives the tags 0, 2,
    // 3 and 4. The generations differ in slot 3 alone.
    const QStringList both6{"买入/0", "卖出/1", "撤单/2", "存货/3", "查询/4"};
    const QStringList both3{"买入/0", "卖出/1", "撤单/2", "条件单/3", "查询/4"};
    const Row rows[] = {
        {"buying only", {QStringLiteral("1"), QString()}, {"买入/0", "撤单/2", "存货/3", "查询/4"},
         {"买入/0", "撤单/2", "条件单/3", "查询/4"}, QStringLiteral("1")},
        {"selling only", {QStringLiteral("2"), QString()}, {"卖出/1", "撤单/2", "存货/3", "查询/4"},
         {"卖出/1", "撤单/2", "条件单/3", "查询/4"}, QStringLiteral("2")},
        {"both", {QStringLiteral("0"), QString()}, both6, both3, QStringLiteral("0")},
        {"another value", {QStringLiteral("7"), QString()}, both6, both3, QStringLiteral("7")},
        {"failed query", {QString(), QStringLiteral("连接超时")}, both6, both3, QString()},
    };
    for (const bool m6 : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (m6 ? " M6" : " M3"));
            // Logging on again replaces the entry; with the mode of the row before still in it,
            // the card would not ask and the call count below would be 0.
            TradeManager_MemoryData::getInstance()->setLogonTrader(current);   // no mode kept
            world->renewFakes();
            fake(m6)->setPendingOrderMode(row.mode);
            auto* card = makeCard(m6);
            show(card, m6);
            EXPECT_EQ(shownSlots(card), m6 ? row.m6Slots : row.m3Slots);
            EXPECT_EQ(storedMode(current), row.stored);
            const auto calls = fake(m6)->calls();
            ASSERT_EQ(calls.size(), 1);
            // The M6 card asks on the trade servlet of the prepared host.
            EXPECT_EQ(calls[0].url, kPrepared);
            EXPECT_TRUE(world->gate->questions().contains(
                QStringLiteral("quotationCheck %1 M01 3086 T0001 12").arg(kPrepared)));
            delete card;
        }
    }
}

// The count traced: two failed shows make 2 queries, the first show with an answer makes 3, the
// next reads the kept mode and adds none, and the new logon brings it to 4.
TEST_F(DirectSellCardsTest, ModeIsAskedOncePerLoggedOnEntryAndAFailureAgain)
{
    auto* card = makeCard(true);
    fake(true)->setPendingOrderMode({QString(), QStringLiteral("连接超时")});
    show(card, true);
    show(card, true);
    EXPECT_EQ(modeQueries(true), 2);   // a failure is not kept

    fake(true)->setPendingOrderMode({QStringLiteral("2"), QString()});
    show(card, true);
    show(card, true);
    EXPECT_EQ(modeQueries(true), 3);
    EXPECT_EQ(storedMode(current), QStringLiteral("2"));
    EXPECT_EQ(shownSlots(card).first(), QStringLiteral("卖出/1"));

    // A new logon of the account is a new entry: asked again.
    TradeManager_MemoryData::getInstance()->setLogonTrader(current);
    show(card, true);
    EXPECT_EQ(modeQueries(true), 4);
}

// The first show lays out four slots for mode "1". Had the second got as far as the query, mode
// "0" would have given five, so four slots and a single query show that it stopped before asking.
TEST_F(DirectSellCardsTest, RefusedCheckOrNoAddressLeavesTheLayoutAlone)
{
    struct Row {
        const char* name;
        QString url;
        qint64 code;
    };
    // The first row has a usable address but a check that refuses with -1; the second has code 0
    // but no address.
    const Row rows[] = {{"refused re-check", kPrepared, -1}, {"no address", QString(), 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->renewFakes();
        fake(true)->setPendingOrderMode({QStringLiteral("1"), QString()});
        TradeManager_MemoryData::getInstance()->setLogonTrader(current);
        auto* card = makeCard(true);
        show(card, true);
        ASSERT_EQ(shownSlots(card).size(), 4);

        // Another trader whose show fails: the card keeps what it showed.
        world->gate->setURL(QStringLiteral("12"), row.url);
        world->gate->setCode(QStringLiteral("12"), row.code);
        fake(true)->setPendingOrderMode({QStringLiteral("0"), QString()});
        // The fresh entry holds no mode, so a kept "1" cannot be the reason that no second query
        // is made.
        TradeManager_MemoryData::getInstance()->setLogonTrader(current);
        show(card, true);
        EXPECT_EQ(shownSlots(card).size(), 4);
        EXPECT_EQ(modeQueries(true), 1);
        // Still usable: a tap runs its own preparation and check.
        world->gate->setURL(QStringLiteral("12"), kPrepared);
        // The next row relies on this too: its first show needs the address and code 0 to arrive
        // at four slots.
        world->gate->setCode(QStringLiteral("12"), 0);
        tapAndWait(card, 2);
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
        delete card;
    }
}

// In the pairs listed, tags 1, 4 and 6 pass through, 10 and 13 come out 3 lower, and the rest,
// among them 7 to 9 and a negative tag, give 0.
TEST_F(DirectSellCardsTest, KeyTable)
{
    const std::pair<qint64, quint64> rows[] = {{-3, 0}, {0, 0},  {1, 1},  {4, 4},  {6, 6},   {7, 0},
                                               {8, 0},  {9, 0},  {10, 7}, {13, 10}, {14, 0}, {100, 0}};
    for (const auto& [tag, key] : rows)
        EXPECT_EQ(TradeManager_TradeMainDirectSellCard::getDirectSellFunctionKeyByCode(tag), key) << tag;
}

TEST_F(DirectSellCardsTest, ActionsOfBothCards)
{
    // This path and query make the difference between the cards visible: M6 keeps the host and
    // puts its own servlet path there, M3 hands the address on whole.
    world->gate->setURL(QStringLiteral("12"), QStringLiteral("http://h:7/other/servlet?x=1"));
    struct Row {
        const char* name;
        bool m6;
        const char* button;   // slot tag as text, or the button's name
        const char* operation;
        qint64 key;
        QString url;
        // True where the record must name the trade model, as in the declaration rows; elsewhere
        // the name must be empty.
        bool modelID;
    };
    const QString prepared = QStringLiteral("http://h:7/other/servlet?x=1");
    const Row rows[] = {
        {"M6 buy", true, "0", "gotoMainViewByTraderVO", 0, kPrepared, false},
        {"M6 custom commodities", true, "cardCustomCommodities", "gotoPickBillViewByTraderVO", 6, kPrepared, false},
        {"M6 declaration", true, "cardDelayDeclare", "gotoSettlementViewByTraderVO", 8,
         QStringLiteral("http://h:7/directsell-frontend-delivery/mobileHttpServlet"), true},
        {"M3 query", false, "4", "gotoMainViewByTraderVO", 4, prepared, false},
        {"M3 all commodities", false, "cardAllCommodities", "gotoPickBillViewByTraderVO", 4, prepared, false},
        {"M3 declaration opens its first page with key 0", false, "cardDelayDeclare", "gotoSettlementViewByTraderVO", 0,
         prepared, true},
        {"M3 declaration withdrawal", false, "cardDelayWithdraw", "gotoSettlementViewByTraderVO", 7, prepared, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->renewFakes();
        auto* card = makeCard(row.m6);
        bool isTag = false;
        // For a button's name toInt() fails and returns 0, which is also a valid tag, so isTag
        // decides which way the button is found.
        const int tag = QString::fromLatin1(row.button).toInt(&isTag);
        Button* button = isTag ? card->tradeSlots[tag].btn : card->findChild<Button*>(QString::fromLatin1(row.button));
        ASSERT_NE(button, nullptr);
        button->click();
        finishWorkers();
        const auto calls = world->screenCalls(fake(row.m6)->entryClassName());
        ASSERT_EQ(calls.size(), 1);
        const test::EntryCall& c = calls[0];
        EXPECT_EQ(c.operation, QString::fromLatin1(row.operation));
        EXPECT_EQ(c.key, row.key);
        EXPECT_EQ(c.url, row.url);
        EXPECT_EQ(c.record->tradeURL, prepared);
        EXPECT_EQ(c.record->traderName, QStringLiteral("张三"));
        EXPECT_EQ(c.record->tradeModelID, row.modelID ? QStringLiteral("16") : QString());
        EXPECT_NE(c.facade, nullptr);
        // Both generations start their module on the card's worker: the start asks the
        // server, and the window must not wait for it.
        EXPECT_NE(c.callingThread, qApp->thread());
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
        delete card;
    }
}

// The entry is reached, but a refusal leaves only the root on the stack. The card has to come back
// into use afterwards: enabled again and without its indicator.
TEST_F(DirectSellCardsTest, RefusingM6EntryPushesNothing)
{
    fake(true)->raise(QStringLiteral("交易员代码不能为空"));
    auto* card = makeCard(true);
    tapAndWait(card, 1);
    EXPECT_EQ(fake(true)->calls().size(), 1);
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
}

} // namespace
