// The sale cards of both generations: the slots and entries each show arranges from
// the trader's sale rights, and the address, key and record each action hands the sale
// module.
#include "CardFlowFixture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

using namespace qorv;

namespace {

using test::CardFlowTest;
using test::finishWorkers;

// Served both by the trader's stored address under key "10" and by the gate. The M6 expectations
// further down keep its host and port and differ only in the middle path segment.
const QString kPrepared = QStringLiteral("http://h:7/sale-frontend-trade/mobileHttpServlet");

// Builds the answer a fake gives to the rights lookup. Leaving storeBill or h5 empty means that
// right is absent: the store bill entry stays hidden and the bill entries keep their plain layout.
std::shared_ptr<TraderVO> rights(bool haveBuy, const char* batch, const char* storeBill = "", const char* h5 = "")
{
    auto r = std::make_shared<TraderVO>();
    r->isHaveBuy = haveBuy;
    r->batchGet = QString::fromLatin1(batch);
    r->tradeMarketID = QStringLiteral("S01");
    r->quotation = QStringLiteral("Q1");
    r->supportStoreBill = QString::fromLatin1(storeBill);
    r->tradeHaveH5 = QString::fromLatin1(h5);
    return r;
}

// Runs both card generations through the same steps, picked by an m6 flag, and reads the results
// through their common base class.
class SaleCardsTest : public CardFlowTest {
protected:
    void SetUp() override
    {
        CardFlowTest::SetUp();
        // The address goes into the current trader first, and that trader is then registered as
        // logged on. The slot test reads this entry back through current.getKey(), so it has to
        // exist before a card is shown.
        setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.tradeServerDic.insert(QStringLiteral("10"), kPrepared); });
        TradeManager_MemoryData::getInstance()->setLogonTrader(current);
        world->gate->setURL(QStringLiteral("10"), kPrepared);
    }
    // Looks the fake up on every call instead of keeping a pointer, so code that runs after
    // renewFakes gets the fake that is registered then.
    std::shared_ptr<test::FakeModuleEntry> fake(bool m6) const
    {
        return world->fakes.value(QLatin1String(m6 ? "SaleM6_Trade" : "SaleM3_Trade"));
    }
    TradeManager_TradeMainSaleCard* showCard(bool m6)
    {
        // The cast gives both arms of the conditional one type; the M3 pointer then converts to
        // the base class by itself.
        TradeManager_TradeMainSaleCard* card = m6 ? static_cast<TradeManager_TradeMainSaleCard*>(place<TradeManager_TradeMainSealM6View>())
                                                  : place<TradeManager_TradeMainSealM3View>();
        showAgain(card);
        return card;
    }
    // The card is arranged from a lookup that worker threads complete, so the workers are drained
    // before returning. Without that, a caller could check the layout before the rights arrive.
    static void showAgain(TradeManager_TradeMainSaleCard* card)
    {
        card->showWithOperation(QStringLiteral("TradeManager_TradeMainIssueViewViewShow"));
        finishWorkers();
    }
    // Reads every slot, hidden or not, so a blank slot gives an empty string and the list keeps
    // its length for comparison with the two lists below.
    static QStringList slotTitles(const TradeManager_TradeMainSaleCard* card)
    {
        QStringList titles;
        for (const auto& slot : card->tradeSlots) titles << slot.lable->text();
        return titles;
    }
};

const QStringList kBuying{"买入", "卖出", "撤单", "存货", "查询"};
// Without the buy title every other title moves one place to the left and the fifth slot is left
// blank. Tag 0 therefore buys in the list above but sells in this one.
const QStringList kSelling{"卖出", "撤单", "存货", "查询", ""};

// The selling layout needs both conditions: no buy right and batch mode "2". No right with batch
// "1", or a right with batch "2", still offers buying, and so does a failed lookup. haveBuyType
// follows the right alone, so it is false for batch "1" although the buy slot is shown.
TEST_F(SaleCardsTest, SlotsFollowTheBuyRightAndTheBatchMode)
{
    struct Row {
        const char* name;
        std::shared_ptr<TraderVO> rights;
        QStringList titles;
        bool haveBuyType;
    };
    const Row rows[] = {
        {"no buy right, batch 2", rights(false, "2"), kSelling, false},
        {"no buy right, batch 1", rights(false, "1"), kBuying, false},
        {"buy right, batch 2", rights(true, "2"), kBuying, true},
        {"failed lookup", nullptr, kBuying, false},
    };
    for (const bool m6 : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (m6 ? " M6" : " M3"));
            // Set before the card is created, because the lookup runs during the show.
            fake(m6)->setSaleRights(row.rights);
            auto* card = showCard(m6);
            EXPECT_EQ(slotTitles(card), row.titles);
            EXPECT_EQ(card->tradeSlots[4].image->isHidden(), row.titles == kSelling);
            EXPECT_EQ(card->haveBuyType, row.haveBuyType);
            EXPECT_EQ(card->mainTrader != nullptr, row.rights != nullptr);
            const auto calls = fake(m6)->calls();
            // Stops the test on an empty list, since last() must not be called on one.
            ASSERT_FALSE(calls.isEmpty());
            EXPECT_EQ(calls.last().operation, QStringLiteral("getBillManagementWebURL"));
            EXPECT_EQ(calls.last().url, kPrepared);
            // The rights are kept on the trader's logged-on entry (the M3 card also on
            // the current trader), for dispatch to read.
            const auto entry = TradeManager_MemoryData::getInstance()->logonTrader(current.getKey());
            ASSERT_NE(entry, nullptr);
            // The word "none" stands for a null pointer, so one comparison covers both cases. The
            // failed lookup follows a row that stored batch "2", so it passes only if the card
            // clears the old rights instead of leaving them on the entry.
            EXPECT_EQ(entry->saleMainTrader ? entry->saleMainTrader->batchGet : QStringLiteral("none"),
                      row.rights ? row.rights->batchGet : QStringLiteral("none"));
            const auto onCurrent = TradeManager_MemoryData::getInstance()->currentTraderInfo()->saleMainTrader;
            if (!m6) {
                EXPECT_EQ(onCurrent != nullptr, row.rights != nullptr);
            }
            delete card;
        }
    }
}

TEST_F(SaleCardsTest, TheEmptyFifthSlotIgnoresTapsAndTheOthersOpenTheirTabs)
{
    for (const bool m6 : {true, false}) {
        SCOPED_TRACE(m6 ? "M6" : "M3");
        // Each generation starts with fresh recordings, so the counts below belong to this pass
        // alone. The renewed gate needs its address set again, as SetUp did for the first one.
        world->renewFakes();
        world->renewGate();
        world->gate->setURL(QStringLiteral("10"), kPrepared);
        fake(m6)->setSaleRights(rights(false, "2"));
        auto* card = showCard(m6);
        // Clicked directly, not through tapAndWait, so that the missing activity indicator can be
        // checked before any worker has finished.
        card->buttonWithTag(4)->click();
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        finishWorkers();
        // Only the prepare questions matter here; the filter leaves out whatever else the gate was
        // asked while the card was shown.
        EXPECT_TRUE(world->gate->questions().filter(QStringLiteral("prepare")).isEmpty());
        EXPECT_TRUE(world->screenCalls(fake(m6)->entryClassName()).isEmpty());

        // The same card does open a screen from its first slot, which shows that the silence above
        // comes from the blank slot and not from a card that ignores all taps.
        tapAndWait(card, 0);
        const auto calls = world->screenCalls(fake(m6)->entryClassName());
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].operation, QStringLiteral("gotoMainTradeViewByTraderVO"));
        EXPECT_EQ(calls[0].key, 0);
        EXPECT_FALSE(calls[0].record->isHaveBuy);
        EXPECT_EQ(calls[0].record->batchGet, QStringLiteral("2"));
        // The root and the one screen just opened. Popping back to the root lets the next pass
        // count from one again.
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
        delete card;
    }
}

// An H5 address renames the first bill entry and hides the other three, while the store bill entry
// depends only on its own address. The M6 address entry needs one-step settlement and no H5
// address: the first row shows it, the second lacks one-step and the third has H5, so both hide
// it.
TEST_F(SaleCardsTest, StoreBillH5DeliveryAndTheAddressEntry)
{
    struct Row {
        const char* name;
        bool m6;
        const char *storeBill, *h5;
        bool oneStep;
        bool storeBillShown;
        QString firstBill;
        bool otherBillsShown;
        bool addressShown;
    };
    const Row rows[] = {
        {"M6 plain, one-step", true, "", "", true, false, "交收申请", true, true},
        {"M6 plain, not one-step", true, "", "", false, false, "交收申请", true, false},
        {"M6 H5 hides the address even in one-step", true, "", "http://h/h5", true, false, "交收", false, false},
        {"M6 store bill", true, "http://h/store", "", false, true, "交收申请", true, false},
        {"M3 plain", false, "", "", true, false, "仓单注册", true, false},
        {"M3 H5 and store bill", false, "http://h/store", "http://h/h5", false, true, "交收", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // This flag lives in the shared memory data, not in the rights, so each row sets it before
        // the card is shown.
        TradeManager_MemoryData::getInstance()->isOneStepSettlement = row.oneStep;
        fake(row.m6)->setSaleRights(rights(true, "1", row.storeBill, row.h5));
        auto* card = showCard(row.m6);
        EXPECT_EQ(!card->billSale.btn->isHidden(), row.storeBillShown);
        EXPECT_EQ(card->tradeApp.lable->text(), row.firstBill);
        EXPECT_FALSE(card->tradeApp.btn->isHidden());
        for (const auto* s : {&card->tradejilu, &card->tradeguohu, &card->guohujilu})
            EXPECT_EQ(!s->btn->isHidden(), row.otherBillsShown);
        if (row.m6) {
            EXPECT_EQ(!card->addressView->isHidden(), row.addressShown);
        } else {
            // The M3 card has no address view at all, even in the row where one-step settlement is
            // on.
            EXPECT_EQ(card->addressView, nullptr);
        }
        delete card;
    }
}

// On M6, subscription, store bill, bill and address actions swap the path segment: tag 13 turns
// sale-frontend-trade into sale-frontend-delivery on the same host, while the record's tradeURL
// keeps the prepared address. M3 hands over the prepared address unchanged for every action
// listed.
TEST_F(SaleCardsTest, EachActionHandsItsAddressKeyAndRecord)
{
    struct Row {
        const char* name;
        bool m6;
        int tag;
        const char* operation;
        QString url;
        // The next four fields are what the record should carry, not inputs. On M3 the
        // subscription and bill rows expect no trader name and no buy right, although the lookup
        // grants buying.
        bool named;
        bool haveBuy;
        bool modelID;
        bool oneStep;
    };
    const QString m6Base = QStringLiteral("http://h:7");
    const Row rows[] = {
        {"M6 trade", true, 2, "gotoMainTradeViewByTraderVO", kPrepared, true, true, false, false},
        {"M6 commodity keeps the prepared address", true, 6, "gotoSaleCommodityByTraderVO", kPrepared, true, true, false, false},
        {"M6 subscription", true, 8, "gotoIssueSubscribeViewByByTraderVO",
         m6Base + QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet"), true, true, true, false},
        {"M6 store bill", true, 11, "gotoIssueSubscribeViewByByTraderVO",
         m6Base + QStringLiteral("/sale-frontend-subscribe/mobileHttpServlet"), true, true, true, false},
        {"M6 bill", true, 13, "gotoBillManagementViewByByTraderVO",
         m6Base + QStringLiteral("/sale-frontend-delivery/mobileHttpServlet"), true, true, true, true},
        {"M6 address", true, 16, "gotoBillManagementViewByByTraderVO",
         m6Base + QStringLiteral("/sale-frontend-delivery/mobileHttpServlet"), true, true, true, true},
        {"M3 trade", false, 1, "gotoMainTradeViewByTraderVO", kPrepared, true, true, false, false},
        {"M3 commodity", false, 5, "gotoSaleCommodityByTraderVO", kPrepared, true, true, false, false},
        {"M3 subscription", false, 9, "gotoIssueSubscribeViewByByTraderVO", kPrepared, false, false, true, false},
        {"M3 store bill", false, 14, "gotoIssueSubscribeViewByByTraderVO", kPrepared, false, false, true, false},
        {"M3 bill", false, 12, "gotoBillManagementViewByByTraderVO", kPrepared, false, false, true, false},
    };
    // On for all rows, yet only the M6 bill and address rows expect it in the record. It also
    // makes the M6 address entry visible, so that tag 16 can be tapped.
    TradeManager_MemoryData::getInstance()->isOneStepSettlement = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->renewFakes();
        // A store bill address without an H5 address keeps every entry tapped below visible, which
        // the isHidden check relies on.
        fake(row.m6)->setSaleRights(rights(true, "1", "http://h/store"));
        auto* card = showCard(row.m6);
        Button* button = card->buttonWithTag(row.tag);
        ASSERT_NE(button, nullptr);
        ASSERT_FALSE(button->isHidden());
        tapAndWait(card, row.tag);
        const auto calls = world->screenCalls(fake(row.m6)->entryClassName());
        ASSERT_EQ(calls.size(), 1);
        const test::EntryCall& c = calls[0];
        EXPECT_EQ(c.operation, QString::fromLatin1(row.operation));
        // The key handed over equals the tapped button's tag for all tags listed here.
        EXPECT_EQ(c.key, row.tag);
        EXPECT_EQ(c.url, row.url);
        EXPECT_NE(c.facade, nullptr);
        EXPECT_EQ(c.record->tradeURL, kPrepared);
        EXPECT_EQ(c.record->traderName, row.named ? QStringLiteral("张三") : QString());
        EXPECT_EQ(c.record->isHaveBuy, row.haveBuy);
        EXPECT_EQ(c.record->tradeModelID, row.modelID ? QStringLiteral("16") : QString());
        EXPECT_EQ(c.record->isOneStepSettlement, row.oneStep);
        EXPECT_EQ(c.record->tradeMarketID, QStringLiteral("S01"));
        EXPECT_EQ(c.record->supportStoreBill, QStringLiteral("http://h/store"));
        EXPECT_EQ(c.record->quotation, QStringLiteral("Q1"));
        EXPECT_EQ(c.record->marketName, QStringLiteral("甲市场"));
        EXPECT_TRUE(world->gate->questions().contains(QStringLiteral("prepare 3086 10 M01 T0001")));
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
        delete card;
    }
}

// A failed lookup does not block trading: the tap still opens the screen, with default sale
// fields. tradeURL is filled all the same, because it comes from the prepared address and not from
// the rights.
TEST_F(SaleCardsTest, FailedLookupHandsEmptySaleFields)
{
    fake(true)->setSaleRights(nullptr);
    auto* card = showCard(true);
    EXPECT_EQ(card->mainTrader, nullptr);
    tapAndWait(card, 1);
    const auto calls = world->screenCalls(QStringLiteral("SaleM6_Trade"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_FALSE(calls[0].record->isHaveBuy);
    EXPECT_TRUE(calls[0].record->batchGet.isEmpty());
    EXPECT_TRUE(calls[0].record->tradeMarketID.isEmpty());
    EXPECT_EQ(calls[0].record->tradeURL, kPrepared);
}

TEST_F(SaleCardsTest, NoStoredAddressAsksNothingAndKeepsThePreviousRights)
{
    fake(true)->setSaleRights(rights(false, "2"));
    auto* card = showCard(true);
    ASSERT_EQ(slotTitles(card), kSelling);

    setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.tradeServerDic.remove(QStringLiteral("10")); });
    // These rights differ from the first ones on purpose. Had the card asked again, the call count
    // would be 2, the titles would switch to buying and the batch would read "1".
    fake(true)->setSaleRights(rights(true, "1"));
    showAgain(card);
    EXPECT_EQ(fake(true)->calls().size(), 1);
    EXPECT_EQ(slotTitles(card), kSelling);
    EXPECT_EQ(card->mainTrader->batchGet, QStringLiteral("2"));

    // A first show without an address offers buying.
    auto* fresh = place<TradeManager_TradeMainSealM3View>();
    showAgain(fresh);
    EXPECT_EQ(slotTitles(fresh), kBuying);
    EXPECT_TRUE(fake(false)->calls().isEmpty());
}

// The first trader's rights alter everything they can: selling titles, store bill shown, three
// bill entries hidden. The same card is then shown for a second trader with plain rights, so
// anything not reset from the first show would still be visible.
TEST_F(SaleCardsTest, ShowAfterATraderSwitchStartsFromTheLayout)
{
    for (const bool m6 : {true, false}) {
        SCOPED_TRACE(m6 ? "M6" : "M3");
        TradeManager_MemoryData::getInstance()->isOneStepSettlement = true;
        fake(m6)->setSaleRights(rights(false, "2", "http://h/store", "http://h/h5"));
        auto* card = showCard(m6);
        ASSERT_EQ(slotTitles(card), kSelling);
        ASSERT_TRUE(card->tradejilu.btn->isHidden());

        setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.traderID = QStringLiteral("T0002"); });
        // The new trader is registered as logged on after its ID changes and before the card is
        // shown again, so the rights have an entry of its own to be kept on.
        TradeManager_MemoryData::getInstance()->setLogonTrader(current);
        fake(m6)->setSaleRights(rights(true, "1"));
        showAgain(card);
        EXPECT_EQ(slotTitles(card), kBuying);
        EXPECT_FALSE(card->tradeSlots[4].image->isHidden());
        EXPECT_TRUE(card->billSale.btn->isHidden());
        EXPECT_EQ(card->tradeApp.lable->text(), m6 ? QStringLiteral("交收申请") : QStringLiteral("仓单注册"));
        for (const auto* s : {&card->tradejilu, &card->tradeguohu, &card->guohujilu}) EXPECT_FALSE(s->btn->isHidden());
        if (m6) {
            EXPECT_FALSE(card->addressView->isHidden());
        }
        // Puts the first trader back, so the M3 pass makes the same switch from T0001 to T0002.
        setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.traderID = QStringLiteral("T0001"); });
        delete card;
    }
}

// A tag within a card's range maps to itself and one outside it maps to 0. The range ends at 16 on
// M6 and at 14 on M3, so tag 16 gives 16 and 0. Since the first slot's tag is also 0, a result of
// 0 alone does not tell an unknown tag from that slot.
TEST_F(SaleCardsTest, FunctionKeysOfBothCards)
{
    TradeManager_TradeMainSealM6View m6;
    TradeManager_TradeMainSealM3View m3;
    const std::tuple<qint64, qint64, qint64> rows[] = {{-1, 0, 0}, {0, 0, 0},   {1, 1, 1},   {14, 14, 14},
                                                       {15, 15, 0}, {16, 16, 0}, {17, 0, 0}};
    for (const auto& [tag, keyM6, keyM3] : rows) {
        EXPECT_EQ(m6.getE_IssueFunctionKeyByCode(tag), keyM6) << tag;
        EXPECT_EQ(m3.getE_IssueFunctionKeyByCode(tag), keyM3) << tag;
    }
}

} // namespace
