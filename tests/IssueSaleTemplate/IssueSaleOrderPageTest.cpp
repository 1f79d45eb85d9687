// The issue/sale buy and sell pages and the commodity input view on a loopback servlet:
// what the list shows per side (history, results, no result), the commodity put into the
// form on appearing (handed over, remembered, vanished), closing the list restoring the
// previous commodity, holding-row buttons by status, holdings queried again after an
// accepted order on both pages, and the shared quote thread following the page shown.
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Three commodities; C3 is offered for no trading (status 1).
const char* const kIssuePageRows =
    "<REC><COI>C1</COI><CON>甲醇</CON><CS>0</CS><MPM>0.01</MPM><SPU>11.00</SPU><SPD>9.00</SPD><PRC>10.00</PRC></REC>"
    "<REC><COI>C2</COI><CON>乙烯</CON><CS>0</CS><MPM>0.01</MPM><SPU>22.00</SPU><SPD>18.00</SPD><PRC>20.00</PRC></REC>"
    "<REC><COI>C3</COI><CON>丙酮</CON><CS>1</CS><MPM>0.01</MPM><SPU>33.00</SPU><SPD>27.00</SPD><PRC>30.00</PRC></REC>";

QByteArray issueHoldings(const QStringList& ids)
{
    QString rows;
    for (const QString& id : ids)
        rows += QStringLiteral("<REC><COI>%1</COI><CON>x</CON><HQ>10</HQ><HAP>1</HAP><OFQ>0</OFQ><LFQ>0</LFQ><DQ>0</DQ>"
                               "<HF>10.00</HF><HPL>1.00</HPL><MV>11.00</MV></REC>")
                    .arg(id);
    return omegaReply("hold_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>%1</TC><UT>1</UT>"
                                                   "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                        .arg(ids.size())
                                        .arg(rows));
}

QStringList idsOf(const IssueSale_CommodityInputView::Commodities& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->commodityID);
    return out;
}

class IssueSaleOrderPageTest : public IssueSaleSessionTest {
protected:
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        IssueSale_NSUserDefaultsTools(profile).setIsGuidePageTappedTrade(true);
        servlet.script(QStringLiteral("hold_query"), {issueHoldings({t("C2"), t("C3")})});
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {omegaResult("query_buyorsell_quantity", 0, QString(), t("<Q>10</Q>"))});
        memory = startSession(QStringLiteral("20261214"), t(kIssuePageRows));
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        memory.reset();
        IssueSaleSessionTest::TearDown();
    }
    IssueSale_OrderPage* show(IssueSaleSide side)
    {
        auto* page = new IssueSale_OrderPage(profile, side);
        window->setRootViewController(new NavigationController(page));
        settle();
        EXPECT_TRUE(holdingsIn(page));
        return page;
    }
    static bool holdingsIn(IssueSale_OrderPage* page)
    {
        return pumpUntil([&] { return page->commodityInputView() != nullptr && !page->holdingArray().isEmpty(); }, 30000)
               && (settle(), true);
    }
    using Info = IssueSale_OrderPage::Info;
    Info commodity(const char* id) const { return memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t(id)); }
    QString remembered(const char* side) const
    {
        return IssueSale_OrderPage::rememberedKey(QStringLiteral("t1"), QStringLiteral("m1"), QLatin1String(side));
    }

    std::shared_ptr<IssueSale_MemoryData> memory;
};

} // namespace

TEST_F(IssueSaleOrderPageTest, TheListShowsHistoryResultsOrNoResultPerSide)
{
    IssueSale_OrderPage* buy = show(IssueSaleSide::Buy);
    IssueSale_CommodityInputView* list = buy->commodityInputView();
    TextField* code = buy->buyCell()->commodityIDTF();

    // No history: every commodity the day trades (C3 is not offered) under
    // "SearchCommodity", no footer.
    list->textBegin(code);
    EXPECT_EQ(idsOf(list->shownCommodities()), (QStringList{t("C1"), t("C2")}));
    EXPECT_EQ(list->headerText(), t("SearchCommodity"));
    EXPECT_FALSE(list->hasHistoryFooter());

    // The key is the ID then the name's initials ("C2YX"), matched without case.
    ASSERT_TRUE(pumpUntil([&] { return list->keysReady(); }));
    const struct {
        const char* typed;
        QStringList found;
    } searches[] = {{"yx", {t("C2")}}, {"c", {t("C1"), t("C2")}}, {"JC", {t("C1")}}, {"zz", {}}};
    for (const auto& s : searches) {
        const int before = list->searchesRun();
        code->setText(t(s.typed));
        list->TextChange(code);
        ASSERT_TRUE(pumpUntil([&] { return list->searchesRun() > before; })) << s.typed;
        settle();
        EXPECT_EQ(idsOf(list->shownCommodities()), s.found) << s.typed;
        EXPECT_EQ(list->isShowingNoResult(), s.found.isEmpty()) << s.typed;
    }

    // A choice moves the commodity to the front of the stored history.
    code->setText(t("c"));
    list->TextChange(code);
    ASSERT_TRUE(pumpUntil([&] { return list->shownCommodities().size() == 2; }));
    list->chooseRow(1);
    EXPECT_EQ(buy->buyCell()->info()->commodityID, t("C2"));
    list->textBegin(code);
    list->chooseRow(0);
    list->textBegin(code);
    code->setText(t("jc"));
    list->TextChange(code);
    ASSERT_TRUE(pumpUntil([&] { return list->shownCommodities().size() == 1; }));
    list->chooseRow(0);
    EXPECT_EQ(idsOf(*memory->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)), (QStringList{t("C1"), t("C2")}));
    list->textBegin(code);
    EXPECT_TRUE(list->textFeldisNull());
    EXPECT_EQ(list->headerText(), t("NewsHistorySearch"));
    EXPECT_TRUE(list->hasHistoryFooter());
    EXPECT_EQ(idsOf(list->shownCommodities()), (QStringList{t("C1"), t("C2")}));
    list->cleanHistory();
    EXPECT_TRUE(memory->snapshot(IssueSale_MemoryData::kCommodityHistoryArray)->isEmpty());
    EXPECT_EQ(list->shownCommodities().size(), 2) << "every commodity again";

    // The sell list offers every held commodity the day knows, under "MyholdingCommodity":
    // one that trades no more may still be sold.
    IssueSale_OrderPage* sell = show(IssueSaleSide::Sell);
    IssueSale_CommodityInputView* held = sell->commodityInputView();
    held->textBegin(sell->buyCell()->commodityIDTF());
    EXPECT_EQ(idsOf(held->shownCommodities()), (QStringList{t("C2"), t("C3")})) << "C3 is held though it trades no more";
    EXPECT_EQ(held->headerText(), t("MyholdingCommodity"));
    EXPECT_FALSE(held->hasHistoryFooter());
}

TEST_F(IssueSaleOrderPageTest, ASellPageWithoutHoldingsHidesItsList)
{
    servlet.script(QStringLiteral("hold_query"), {issueHoldings({})});
    auto* page = new IssueSale_OrderPage(profile, IssueSaleSide::Sell);
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(pumpUntil([&] { return page->commodityInputView() != nullptr; }));
    settle();
    TextField* code = page->buyCell()->commodityIDTF();
    page->codeFieldBegan();
    EXPECT_FALSE(page->commodityInputView()->isVisible());
    page->commodityInputView()->TextChange(code);
    EXPECT_FALSE(page->commodityInputView()->isVisible());
    EXPECT_EQ(page->commodityInputView()->isShowingNoResult(), false);
}

TEST_F(IssueSaleOrderPageTest, TheCommodityChosenOnAppearing)
{
    const IssueSale_NSUserDefaultsTools settings(profile);
    const struct {
        const char* name;
        IssueSaleSide side;
        const char* handedOver;   // nullptr: none
        const char* quantity;
        const char* remembered;
        const char* shown;        // "" none
    } cases[] = {
        {"handed over", IssueSaleSide::Sell, "C2", "7", "C1", "C2"},
        {"remembered for the side", IssueSaleSide::Buy, nullptr, "", "C1", "C1"},
        {"remembered but vanished from the day", IssueSaleSide::Buy, nullptr, "", "C9", ""},
    };
    for (const auto& c : cases) {
        const char* side = c.side == IssueSaleSide::Buy ? "1" : "2";
        settings.setLastTradeBUYCommodityID(t(c.remembered), remembered(side));
        auto* page = new IssueSale_OrderPage(profile, c.side);
        if (c.handedOver) page->takeCommodity(t(c.handedOver), t(c.quantity));
        window->setRootViewController(new NavigationController(page));
        ASSERT_TRUE(holdingsIn(page)) << c.name;
        IssueSale_OrderFormCell* form = page->buyCell();
        EXPECT_EQ(form->info() ? form->info()->commodityID : QString(), t(c.shown)) << c.name;
        EXPECT_EQ(form->commodityIDTF()->text(), t(c.shown)) << c.name;
        EXPECT_EQ(form->quantityTF()->text(), t(c.quantity)) << c.name;
        // Leaving clears the hand-over and remembers the form's commodity for the side.
        window->setRootViewController(new ViewController);
        settle();
        if (*c.shown) {
            EXPECT_EQ(settings.lastTradeBUYCommodityIDwithIndefinite(*memory, remembered(side)), t(c.shown)) << c.name;
        }
    }
}

// A quotation's trade request opens the trading container on its order page with the
// commodity of the request, not the one the trader last left in that page's form: the
// page appears before the container hands the commodity over.
TEST_F(IssueSaleOrderPageTest, TheContainerHandsTheRequestedCommodityOverTheRememberedOne)
{
    const IssueSale_NSUserDefaultsTools settings(profile);
    const QString pages = QStringLiteral("OmegaPages");
    const auto unregister = qScopeGuard([&] { Storyboard::remove(pages); });
    const struct {
        const char* name;
        IssueSaleSide side;
        quint64 key;   // the omega table puts keys 1 and 4 on the second tab
    } cases[] = {{"buy page", IssueSaleSide::Buy, 1}, {"sell page", IssueSaleSide::Sell, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IssueSaleProfile pageProfile = profile;
        Storyboard::registerScreen(pages, QStringLiteral("OmegaSale_BVC"),
                                   [pageProfile, side = c.side] { return new IssueSale_OrderPage(pageProfile, side); });
        settings.setLastTradeBUYCommodityID(t("C1"), remembered(c.side == IssueSaleSide::Buy ? "1" : "2"));
        auto* container = new IssueSale_MainViewController(profile, profile.tradeContainer);
        container->setSelectWithE_IssueM6FunctionKey(c.key);
        container->setCommodityID(t("C2"));
        window->setRootViewController(new NavigationController(container));
        auto* page = qobject_cast<IssueSale_OrderPage*>(container->pageController(1));
        ASSERT_TRUE(page);
        ASSERT_TRUE(holdingsIn(page));
        EXPECT_EQ(container->currentPage(), 1);
        ASSERT_TRUE(page->buyCell()->info());
        EXPECT_EQ(page->buyCell()->info()->commodityID, t("C2"));
        EXPECT_EQ(page->buyCell()->commodityIDTF()->text(), t("C2"));
        EXPECT_TRUE(container->commodityID().isNull()) << "consumed by the page";
        window->setRootViewController(new ViewController);
        settle();
    }
}

TEST_F(IssueSaleOrderPageTest, ClosingTheListRestoresThePreviousCommodity)
{
    IssueSale_OrderPage* page = show(IssueSaleSide::Buy);
    IssueSale_OrderFormCell* form = page->buyCell();
    page->didSelectRowWithInfo(commodity("C2"));
    ASSERT_EQ(form->commodityIDTF()->text(), t("C2"));
    page->codeFieldBegan();
    EXPECT_EQ(form->commodityIDTF()->text(), QString()) << "the field empties for the search";
    EXPECT_EQ(page->historyinfo()->commodityID, t("C2"));
    page->commodityInputView()->closeButtonClick();
    EXPECT_EQ(form->commodityIDTF()->text(), t("C2"));
    EXPECT_EQ(form->labcommodityName()->text(), t("乙烯"));
    EXPECT_EQ(form->info()->commodityID, t("C2"));

    // A commodity the day does not list is ignored by the list's choice.
    page->didSelectRowWithInfo(nullptr);
    EXPECT_EQ(form->info()->commodityID, t("C2"));
}

// A maximum asked for one commodity and answered after the trader chose another is not
// offered for the other: the label, the plus button and the keypad's position keys would
// otherwise work from the first commodity's quantity.
TEST_F(IssueSaleOrderPageTest, AMaximumAnsweredAfterAnotherCommodityWasChosenIsDropped)
{
    IssueSale_OrderPage* page = show(IssueSaleSide::Buy);
    IssueSale_OrderFormCell* form = page->buyCell();
    page->didSelectRowWithInfo(commodity("C1"));
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='query_buyorsell_quantity'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    form->priceTF()->setText(QStringLiteral("10.00"));
    form->searchBSQuanrity();
    ASSERT_TRUE(exchange->waitUntilFaulting());

    page->didSelectRowWithInfo(commodity("C2"));
    ASSERT_EQ(form->commodityIDTF()->text(), t("C2"));
    const int returned = exchange->returned();
    exchange->release();
    ASSERT_TRUE(exchange->waitUntilReturned(returned + 1));
    settle();
    EXPECT_EQ(form->bsQuantityLabel()->text(), QString());
    EXPECT_EQ(form->priceNumberView()->storehouseNumber(), 0);

    // The commodity's own answer still shows.
    form->priceTF()->setText(QStringLiteral("20.00"));
    form->searchBSQuanrity();
    ASSERT_TRUE(pumpUntil([&] { return form->bsQuantityLabel()->text() == t("10"); }, 30000));
}

TEST_F(IssueSaleOrderPageTest, HoldingRowButtonsHiddenForStatusOne)
{
    IssueSale_OrderPage* page = show(IssueSaleSide::Buy);
    ASSERT_EQ(page->holdingArray().size(), 2);
    for (int row = 0; row < 2; ++row) {
        auto* cell = qobject_cast<IssueSale_BuyMainHoldenCell*>(
            page->cellForRowAtIndexPath(page->tableView(), {2, row}));
        ASSERT_TRUE(cell);
        const bool suspended = page->holdingArray().at(row)->commodityID == t("C3");
        EXPECT_EQ(cell->holerButtonCommodity->isVisibleTo(cell), !suspended) << row;
        EXPECT_EQ(cell->btnGoQuotation->isVisibleTo(cell), !suspended) << row;
        EXPECT_EQ(cell->commodityIDLab->text(), page->holdingArray().at(row)->commodityID);
        delete cell;
    }
    // The row's button takes its commodity into the form.
    page->holderCellButtonClick(0);
    EXPECT_EQ(page->buyCell()->info()->commodityID, t("C2"));
    // Without a quotation screen nothing is pushed.
    page->goQuotation(0);
    settle();
    EXPECT_EQ(page->navigationController()->viewControllers().size(), 1);
}

TEST_F(IssueSaleOrderPageTest, AnAcceptedOrderMakesBothPagesQueryHoldingsAndTheThreadFollowsThePageShown)
{
    auto* buy = new IssueSale_OrderPage(profile, IssueSaleSide::Buy);
    buy->takeCommodity(t("C1"), QString());
    auto* nav = new NavigationController(buy);
    window->setRootViewController(nav);
    ASSERT_TRUE(holdingsIn(buy));
    ASSERT_TRUE(pumpUntil([&] { return buy->buyCell()->info() && buy->buyCell()->info()->commodityID == t("C1"); }));
    // The session's one quote thread, pointed at the buy page's commodity now.
    const auto thread = memory->quotationThread(t("C1"));
    auto* sell = new IssueSale_OrderPage(profile, IssueSaleSide::Sell);
    sell->takeCommodity(t("C2"), QString());
    nav->pushViewController(sell, false);
    ASSERT_TRUE(holdingsIn(sell));
    ASSERT_TRUE(pumpUntil([&] { return sell->buyCell()->info() && sell->buyCell()->info()->commodityID == t("C2"); }));
    EXPECT_EQ(thread->commodityID(), t("C2")) << "the page shown points the thread at its commodity";

    const int buyQueries = buy->holdingQueries(), sellQueries = sell->holdingQueries();
    const int served = servlet.count(QStringLiteral("hold_query"));
    ModuleNotifications::post(profile.module, profile.notificationName("broadcast_order_status"));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("hold_query")) >= served + 2; }));
    EXPECT_EQ(buy->holdingQueries(), buyQueries + 1);
    EXPECT_EQ(sell->holdingQueries(), sellQueries + 1);

    // Another module's post of the same name changes nothing.
    ModuleProfile other = profile.module;
    other.classPrefix = QStringLiteral("ElseSale_");
    ModuleNotifications::post(other, profile.notificationName("broadcast_order_status"));
    settle();
    EXPECT_EQ(buy->holdingQueries(), buyQueries + 1);

    // Back to the buy page: the thread follows it.
    nav->popViewController(false);
    settle();
    EXPECT_EQ(buy->buyCell()->info()->commodityID, t("C1"));
    EXPECT_EQ(thread->commodityID(), t("C1"));
}

// An order that rested fills after its acceptance was announced: the strip and the sell
// list learn of the new holding when the page is shown again, not on the next entry.
TEST_F(IssueSaleOrderPageTest, APageShownAgainListsAHoldingThatFilledMeanwhile)
{
    IssueSale_OrderPage* sell = show(IssueSaleSide::Sell);
    auto* nav = sell->navigationController();
    const auto sellable = [&] {
        sell->commodityInputView()->textBegin(sell->buyCell()->commodityIDTF());
        return idsOf(sell->commodityInputView()->shownCommodities());
    };
    ASSERT_EQ(sellable(), (QStringList{t("C2"), t("C3")}));
    const int before = sell->holdingQueries();

    nav->pushViewController(new ViewController, false);
    settle();
    servlet.script(QStringLiteral("hold_query"), {issueHoldings({t("C1"), t("C2"), t("C3")})});
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return sell->holdingArray().size() == 3; }));
    settle();
    EXPECT_EQ(sell->holdingQueries(), before + 1);
    EXPECT_EQ(sell->tableView()->numberOfRowsInSection(2), 3);
    EXPECT_EQ(sellable(), (QStringList{t("C1"), t("C2"), t("C3")})) << "every held commodity, C3 too";
}

TEST_F(IssueSaleOrderPageTest, ADelayedHoldingsQueryWaitsOnTheInjectedClock)
{
    // A profile that waits a second before asking the holdings again.
    auto hooks = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
    hooks->holdingRequeryDelayMs = 1000;
    IssueSaleProfile delayed = profile;
    delayed.orderHooks = hooks;
    auto* page = new IssueSale_OrderPage(delayed, IssueSaleSide::Buy);
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(holdingsIn(page));
    const int before = page->holdingQueries();

    ModuleNotifications::post(profile.module, profile.notificationName("broadcast_order_status"));
    pumpFor(60);
    clock->advance(600);
    // A second notification while the first waits: each gets its own query, a second after it.
    ModuleNotifications::post(profile.module, profile.notificationName("broadcast_order_status"));
    pumpFor(60);
    clock->advance(399);
    pumpFor(60);
    EXPECT_EQ(page->holdingQueries(), before) << "real time passing does not end the delay";
    clock->advance(1);
    // Well within the second of real time a timer of the wall clock would still wait.
    ASSERT_TRUE(pumpUntil([&] { return page->holdingQueries() == before + 1; }));
    clock->advance(599);
    pumpFor(60);
    EXPECT_EQ(page->holdingQueries(), before + 1);
    clock->advance(1);
    ASSERT_TRUE(pumpUntil([&] { return page->holdingQueries() == before + 2; }));
    pumpFor(60);
    EXPECT_EQ(page->holdingQueries(), before + 2);
}

TEST_F(IssueSaleOrderPageTest, TheQuotationFlagRuleHidesTheQuotationButton)
{
    // An invented rule: C2 may not jump to its quotation. C3 hides both buttons by status.
    auto hooks = std::make_shared<IssueSaleOrderHooks>(*IssueSaleOrderHooks::standard());
    hooks->showsQuotation = [](const IssueSale_CommodityQueryInfo& c) { return c.commodityID != QLatin1String("C2"); };
    IssueSaleProfile flagged = profile;
    flagged.orderHooks = hooks;
    auto* page = new IssueSale_OrderPage(flagged, IssueSaleSide::Buy);
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(holdingsIn(page));
    ASSERT_EQ(page->holdingArray().size(), 2);
    for (int row = 0; row < 2; ++row) {
        auto* cell = qobject_cast<IssueSale_BuyMainHoldenCell*>(page->cellForRowAtIndexPath(page->tableView(), {2, row}));
        ASSERT_TRUE(cell);
        const QString id = page->holdingArray().at(row)->commodityID;
        EXPECT_EQ(cell->holerButtonCommodity->isVisibleTo(cell), id == t("C2")) << row;
        EXPECT_FALSE(cell->btnGoQuotation->isVisibleTo(cell)) << row;
        delete cell;
    }
}
