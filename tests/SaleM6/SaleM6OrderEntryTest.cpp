// The sale market's order entry: the buttons, order types and confirmation texts by the
// trader's sale settings, the counterpart listings offered before an order and the PN they
// make, the listing quotes over the form, and the pages' and withdraw page's buttons.
#include "SaleM6TestSession.h"

#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM6/SaleM6_OrderRules.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/SaleOrderEntryCases.h"

#include <QPointer>
#include <QThread>
#include <atomic>

// The order entry rules the sale twins share, with this module's profile.
namespace qorv::test::saleorders {
struct SaleM6OrderTwin {
    static const IssueSaleProfile& profile() { return saleM6Profile(); }
    static constexpr bool kM3 = false;
};
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleOrderEntryRules, SaleM6OrderTwin);
} // namespace qorv::test::saleorders

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// What the module's string table shows for a key (a text not in it shows as it is).
QString saleText(const char* key)
{
    return saleM6Profile().module.bundle().localizedString(t(key));
}

TraderVO rights(const char* tradeMarketID, const char* batchGet, bool isHaveBuy)
{
    TraderVO r;
    r.tradeMarketID = t(tradeMarketID);
    r.batchGet = t(batchGet);
    r.isHaveBuy = isHaveBuy;
    return r;
}

TEST(SaleM6OrderRules, AnOrderWithoutAChosenTypeGoesOutAsAListing)
{
    EXPECT_EQ(SaleM6_OrderRules::openType(QString()), t("1")) << "no type chosen goes out as a listing";
    EXPECT_EQ(SaleM6_OrderRules::openType(t("2")), t("2"));
}

Listing_CounterpartChoice::Listings listings(const QList<QPair<const char*, const char*>>& numberAndPrice)
{
    Listing_CounterpartChoice::Listings out;
    for (const auto& [number, price] : numberAndPrice) {
        auto l = std::make_shared<Listing_OrderListQueryInfo>();
        l->orderID = t(number);
        l->orderPrice = t(price);
        out.append(l);
    }
    return out;
}

QStringList numbers(const Listing_CounterpartChoice::Listings& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->orderID);
    return out;
}

TEST(SaleM6CounterpartChoice, OfferedByPriceThenByNumberAsANumber)
{
    const auto rows = listings({{"10", "12.5"}, {"9", "12.50"}, {"3", "13"}, {"100", "9.8"}, {"11", "12.5"}});
    // A seller meets the highest bids first, a buyer the cheapest offers; equal prices by
    // number, where "9" comes before "10".
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(rows, true)),
              (QStringList{t("3"), t("9"), t("10"), t("11"), t("100")}));
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(rows, false)),
              (QStringList{t("100"), t("9"), t("10"), t("11"), t("3")}));
}

TEST(SaleM6CounterpartChoice, PickNumbersRunFromTheLastChosenToTheFirst)
{
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers(listings({{"7", "1"}, {"3", "1"}, {"9", "1"}})), t("9,3,7,"));
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers(listings({{"42", "1"}})), t("42,"));
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers({}), QString());
}

// Limits 11.25 to 13.75 around 12.50 with tick 0.01; S2 suspended.
const char* const kSaleFormRows =
    "<REC><COI>S1</COI><CON>普洱</CON><CS>0</CS><MPM>0.01</MPM><SPU>13.75</SPU><SPD>11.25</SPD><PRC>12.50</PRC></REC>"
    "<REC><COI>S2</COI><CON>黄茶</CON><CS>1</CS><MPM>0.01</MPM><SPU>22.00</SPU><SPD>18.00</SPD><PRC>20.00</PRC></REC>";

// Three other members' listings, in the server's order.
const char* const kSaleBookRows = "<REC><CI>m2</CI><CN>云岭茶庄</CN><NO>10</NO><P>12.60</P><C>5</C></REC>"
                                  "<REC><CI>m1</CI><CN>华茗茶业</CN><NO>9</NO><P>12.60</P><C>3</C></REC>"
                                  "<REC><CI>m3</CI><CN>闽北岩茶</CN><NO>4</NO><P>12.55</P><C>8</C></REC>";

QByteArray bookReply(const char* rows)
{
    return protocolReply(QStringLiteral("order_list_query"),
                         t("<RESULT><RETCODE>0</RETCODE><CO_I>S1</CO_I></RESULT><RESULTLIST>") + t(rows)
                             + t("</RESULTLIST>"));
}

class SaleM6OrderFormTest : public SaleM6SessionTest {
protected:
    void SetUp() override
    {
        SaleM6SessionTest::SetUp();
        servlet.script(QStringLiteral("commodity_query"),
                       {protocolReply(QStringLiteral("commodity_query"),
                                      t("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>") + t(kSaleFormRows)
                                          + t("</RESULTLIST>"))});
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {protocolResult(QStringLiteral("query_buyorsell_quantity"), 0, QString(), t("<Q>40</Q>"))});
        servlet.script(QStringLiteral("order"), {protocolResult(QStringLiteral("order"), 0, QString(), t("<ON>77</ON>"))});
        servlet.script(QStringLiteral("order_list_query"), {bookReply(kSaleBookRows)});
        // The forms' quotation poller finds an empty board.
        servlet.script(QStringLiteral("sell_commodity_query"),
                       {protocolResult(QStringLiteral("sell_commodity_query"), 0, QString(), t("<C>1</C>"))});
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        for (auto* f : forms) delete f;
        forms.clear();
        SaleM6SessionTest::TearDown();
    }

    void load(const TraderVO& settings)
    {
        TraderVO t = trader();
        t.tradeMarketID = settings.tradeMarketID;
        t.batchGet = settings.batchGet;
        t.isHaveBuy = settings.isHaveBuy;
        t.quotation = settings.quotation;
        const int sleeps = clock->sleepsBegun();
        ASSERT_TRUE(entry.isAllowLogin(t, servlet.url(kSaleTradePath), &host));
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
    }
    IssueSale_OrderFormCell* makeForm(IssueSaleSide side)
    {
        IssueSale_OrderFormCell* form = side == IssueSaleSide::Buy
                                            ? static_cast<IssueSale_OrderFormCell*>(new SaleM6_BuyOrderTableViewCell)
                                            : new SaleM6_SellOrderTableviewCell;
        form->resize(390, 218);
        form->setInfo(SaleM6_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(t("S1")));
        form->changeCommodituTD();
        form->bsQuantityLabel()->setText(t("50"));
        form->priceTF()->setText(t("12.6"));
        form->quantityTF()->setText(t("6"));
        forms.append(form);
        return form;
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    // The counterpart pop-up laid over the window, or null.
    SaleM6_OrderListQuityVC* popup() const
    {
        for (auto* p : window->findChildren<SaleM6_OrderListQuityVC*>())
            if (p->isLaid()) return p;
        return nullptr;
    }
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // Confirms the shown confirmation and waits for the order to go out.
    void confirmOrder()
    {
        ASSERT_TRUE(confirmation());
        const int orders = servlet.count(QStringLiteral("order"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("order")) == orders + 1; }));
    }
    QString sentOrder(const char* element) const { return servlet.element(QStringLiteral("order"), t(element)); }

    QList<IssueSale_OrderFormCell*> forms;
};

TEST_F(SaleM6OrderFormTest, CounterpartListingsOfferedSortedAndPickedFromTheLastToTheFirst)
{
    load(rights("1", "1", true));
    for (const IssueSaleSide side : {IssueSaleSide::Buy, IssueSaleSide::Sell}) {
        const bool sell = side == IssueSaleSide::Sell;
        SCOPED_TRACE(sell ? "sell" : "buy");
        IssueSale_OrderFormCell* form = makeForm(side);
        const int lookups = servlet.count(QStringLiteral("order_list_query"));
        form->orderSubmitClicked();
        ASSERT_TRUE(waitFor([&] { return popup() != nullptr; }));
        EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), lookups + 1);
        const auto lookup = [&](const char* e) { return servlet.element(QStringLiteral("order_list_query"), t(e)); };
        EXPECT_EQ(lookup("USER_ID"), t("demo001"));
        EXPECT_EQ(lookup("MARKET_ID"), t("21"));
        EXPECT_EQ(lookup("CI"), t("S1"));
        EXPECT_EQ(lookup("P"), t("12.6"));
        EXPECT_EQ(lookup("C"), t("6"));
        EXPECT_EQ(lookup("BS"), sell ? t("2") : t("1"));
        EXPECT_EQ(lookup("SESSION_ID"), t("5001"));
        EXPECT_FALSE(confirmation()) << "the choice comes first";

        const QPointer<SaleM6_OrderListQuityVC> page = popup();
        EXPECT_EQ(numbers(page->dataArray()), sell ? (QStringList{t("9"), t("10"), t("4")})
                                                   : (QStringList{t("4"), t("9"), t("10")}));
        page->addOrderID(1);   // the first two rows
        page->quityButtonClick();
        EXPECT_TRUE(page->isLaid()) << "the pop-up stays behind the confirmation";
        confirmOrder();
        EXPECT_EQ(sentOrder("PN"), sell ? t("10,9,") : t("9,4,"));
        EXPECT_EQ(sentOrder("OPT"), t("1")) << "no type chosen: a listing";

        ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), saleText("orderSuccess"));
        EXPECT_TRUE(!page || !page->isLaid()) << "an accepted order removes the pop-up";
        EXPECT_EQ(form->pickNumbers(), QString()) << "and drops the choice";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

TEST_F(SaleM6OrderFormTest, ALookupWithoutRowsConfirmsAtOnceAndSendsNoEarlierChoice)
{
    load(rights("1", "1", true));
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    form->orderSubmitClicked();
    ASSERT_TRUE(waitFor([&] { return popup() != nullptr; }));
    popup()->addOrderID(0);
    popup()->quityButtonClick();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(form->pickNumbers(), t("4,"));
    confirmation()->cancelbuttonCilck();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0) << "a cancelled confirmation sends nothing";

    servlet.script(QStringLiteral("order_list_query"), {bookReply("")});
    form->orderSubmitClicked();
    ASSERT_TRUE(waitFor([&] { return confirmation() != nullptr; }));
    EXPECT_FALSE(popup()) << "the earlier pop-up went with its choice";
    confirmOrder();
    EXPECT_EQ(sentOrder("PN"), QString("")) << "only listings chosen for this order are named";
}

TEST_F(SaleM6OrderFormTest, AFailedLookupConfirmsNothing)
{
    load(rights("1", "1", true));
    servlet.script(QStringLiteral("order_list_query"),
                   {protocolResult(QStringLiteral("order_list_query"), -7, t("挂单查询失败"))});
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    form->orderSubmitClicked();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("挂单查询失败")); }));
    settle();
    EXPECT_FALSE(confirmation());
    EXPECT_FALSE(popup());
    EXPECT_EQ(servlet.count(QStringLiteral("order")), 0);
}

TEST_F(SaleM6OrderFormTest, APickButtonSetsTheOrderTypeAndItsTexts)
{
    load(rights("0", "1", true));
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    ASSERT_EQ(form->orderButtons().size(), 2);
    EXPECT_EQ(form->orderButtons().at(1)->title(), t("摘单"));
    form->orderButtonTapped(1);
    ASSERT_TRUE(confirmation()) << "no lookup outside a counterpart market";
    EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), 0);
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(confirmation()->confirmButton()->title(), t("确定"));
    confirmOrder();
    EXPECT_EQ(sentOrder("OPT"), t("2"));
    EXPECT_EQ(sentOrder("PN"), QString(""));
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功"));
    AlertController::dismissPresentedAlerts();
    settle();

    // The type stays for the next order of the plain button.
    form->priceTF()->setText(t("12.6"));
    form->quantityTF()->setText(t("6"));
    form->orderButtonTapped(0);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("挂单买入确认"));
    confirmOrder();
    EXPECT_EQ(sentOrder("OPT"), t("1"));
}

TEST_F(SaleM6OrderFormTest, ASellerWithoutBuyRightListsOnly)
{
    load(rights("0", "1", false));
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Sell);
    ASSERT_EQ(form->orderButtons().size(), 1);
    EXPECT_EQ(form->orderButton()->title(), t("挂单"));
    std::atomic<int> fromWorker{0}, fromGui{0};
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        saleM6Profile().notificationName("broadcast_order_status"), form, [&](const Notification& n) {
            if (ModuleNotifications::poster(n) != saleM6Profile().module.moduleKey()) return;
            (QThread::currentThread() == qApp->thread() ? fromGui : fromWorker)++;
        });
    form->orderSubmitClicked();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("挂单卖出确认"));
    confirmOrder();
    EXPECT_EQ(sentOrder("OPT"), t("1"));
    EXPECT_EQ(sentOrder("BS"), t("2"));
    // The accepted order is announced from a worker, once.
    ASSERT_TRUE(waitFor([&] { return fromWorker.load() == 1; }));
    settle();
    EXPECT_EQ(fromWorker.load(), 1);
    EXPECT_EQ(fromGui.load(), 0);
    NotificationCenter::defaultCenter().removeObserver(observer);
}

TEST_F(SaleM6OrderFormTest, TheListingQuotesOfTheFormsCommodity)
{
    load(rights("0", "1", true));
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    auto* quotes = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    ASSERT_TRUE(quotes);
    EXPECT_FALSE(form->buyOrSellPriceTableView()->isVisibleTo(form)) << "no depth in a listing market";
    EXPECT_TRUE(quotes->isAreaShown(Listing_BestPriceView::Area::Bid));

    // A quote with a zero, an empty and a missing value; another commodity's changes nothing.
    auto row = std::make_shared<Listing_SellCommodityQueryInfo>();
    row->commodityID = t("S1");
    row->sellLowestPrice = t("12.55");
    row->sellHighestPrice = t("0");
    row->sellQuantity = t("");
    row->buyHighestPrice = t("12.40");
    auto other = std::make_shared<Listing_SellCommodityQueryInfo>();
    other->commodityID = t("S3");
    other->buyHighestPrice = t("30.00");
    const auto memory = SaleM6_MemoryData::GetInstance();
    ASSERT_TRUE(Listing_QuoteTable::merge(*memory, memory->epoch(), true, {row, other}));
    ModuleNotifications::post(saleM6Profile().module, saleM6BoardProfile().quoteNotification);
    ASSERT_TRUE(waitFor([&] { return quotes->shownLine(Listing_BestPriceView::Area::Ask, 0).value == t("12.55"); }));
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 1).value, t("--")) << "zero";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 3).value, t("--")) << "empty";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Ask, 2).value, t("--")) << "missing";
    EXPECT_EQ(quotes->shownLine(Listing_BestPriceView::Area::Bid, 0).value, t("12.40"));

    // A tapped price fills the form and asks the quantity at it; a "--" row does nothing.
    const int asked = servlet.count(QStringLiteral("query_buyorsell_quantity"));
    quotes->rowTapped(Listing_BestPriceView::Area::Ask, 1);
    EXPECT_EQ(form->priceTF()->text(), t("12.6"));
    quotes->rowTapped(Listing_BestPriceView::Area::Bid, 0);
    EXPECT_EQ(form->priceTF()->text(), t("12.40"));
    ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("query_buyorsell_quantity")) == asked + 1; }));
    EXPECT_EQ(servlet.element(QStringLiteral("query_buyorsell_quantity"), t("P")), t("12.40"));
}

TEST_F(SaleM6OrderFormTest, WithoutBuyRightOnlyTheSellListingsShow)
{
    load(rights("0", "1", false));
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Sell);
    auto* quotes = qobject_cast<Listing_BestPriceView*>(form->quoteAreaView());
    ASSERT_TRUE(quotes);
    EXPECT_TRUE(quotes->isAreaShown(Listing_BestPriceView::Area::Ask));
    EXPECT_FALSE(quotes->isAreaShown(Listing_BestPriceView::Area::Bid));
}

TEST_F(SaleM6OrderFormTest, TheFormHoldsTheQuotationPollerWhileItLives)
{
    load(rights("0", "1", true));
    EXPECT_FALSE(SaleM6_MemoryData::issueTrade());
    IssueSale_OrderFormCell* first = makeForm(IssueSaleSide::Buy);
    IssueSale_OrderFormCell* second = makeForm(IssueSaleSide::Sell);
    ASSERT_TRUE(SaleM6_MemoryData::issueTrade());
    forms.removeAll(first);
    delete first;
    EXPECT_TRUE(SaleM6_MemoryData::issueTrade()) << "the other form still holds it";
    forms.removeAll(second);
    delete second;
    EXPECT_FALSE(SaleM6_MemoryData::issueTrade()) << "the last holder stops it";
}

// The pages over the form: S1 listed, S2 suspended, both held.
class SaleM6OrderPagesTest : public SaleM6OrderFormTest {
protected:
    void SetUp() override
    {
        SaleM6OrderFormTest::SetUp();
        QString rows;
        for (const char* id : {"S1", "S2"})
            rows += t("<REC><COI>%1</COI><CON>x</CON><HQ>10</HQ><HAP>1</HAP><OFQ>0</OFQ><LFQ>0</LFQ><DQ>0</DQ>"
                      "<HF>100</HF><MV>110</MV><HPL>10</HPL></REC>")
                        .arg(t(id));
        servlet.script(QStringLiteral("hold_query"),
                       {protocolReply(QStringLiteral("hold_query"),
                                      t("<RESULT><RETCODE>0</RETCODE><TC>2</TC><UT>1</UT></RESULT><RESULTLIST>") + rows
                                          + t("</RESULTLIST>"))});
    }
    SaleM6_BuyOrderVC* showPage()
    {
        auto* page = new SaleM6_BuyOrderVC;
        window->setRootViewController(new NavigationController(page));
        EXPECT_TRUE(pumpUntil([&] { return page->holdingArray().size() == 2; }, 30000));
        settle();
        return page;
    }
};

TEST_F(SaleM6OrderPagesTest, HoldingButtonsByStatusAndTheQuotationFlag)
{
    const struct {
        const char* quotation;
        bool listedQuotationShown;
    } cases[] = {{"1", true}, {"2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quotation);
        TraderVO settings = rights("0", "1", true);
        settings.quotation = t(c.quotation);
        load(settings);
        SaleM6_BuyOrderVC* page = showPage();
        for (int row = 0; row < 2; ++row) {
            auto* cell = qobject_cast<IssueSale_BuyMainHoldenCell*>(page->cellForRowAtIndexPath(page->tableView(), {2, row}));
            ASSERT_TRUE(cell);
            const bool listed = page->holdingArray().at(row)->commodityID == t("S1");
            EXPECT_EQ(cell->holerButtonCommodity->isVisibleTo(cell), listed) << "a suspended commodity shows no buttons";
            EXPECT_EQ(cell->btnGoQuotation->isVisibleTo(cell), listed && c.listedQuotationShown);
            delete cell;
        }
        window->setRootViewController(new ViewController);
        settle();
    }
}

TEST_F(SaleM6OrderPagesTest, HoldingsAskedASecondAfterEachNoticeOnTheInjectedClock)
{
    load(rights("0", "1", true));
    SaleM6_BuyOrderVC* page = showPage();
    const struct {
        const char* name;
        bool hostNotice;
    } notices[] = {{"the host's trade notice", true}, {"an order of the module", false}};
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        const int before = page->holdingQueries();
        if (n.hostNotice) NotificationCenter::defaultCenter().post(t("receiveTradeBackM6"));
        else ModuleNotifications::post(saleM6Profile().module, saleM6Profile().notificationName("broadcast_order_status"));
        pumpFor(60);
        clock->advance(999);
        pumpFor(60);
        EXPECT_EQ(page->holdingQueries(), before) << "still waiting";
        clock->advance(1);
        ASSERT_TRUE(pumpUntil([&] { return page->holdingQueries() == before + 1; }, 5000));
    }
}

TEST_F(SaleM6OrderPagesTest, TheSellChooserOffersListedHoldingsOnly)
{
    load(rights("0", "1", true));
    auto* page = new SaleM6_SellOrderVC;
    window->setRootViewController(new NavigationController(page));
    ASSERT_TRUE(pumpUntil([&] { return page->commodityInputView() && page->holdingArray().size() == 2; }, 30000));
    settle();
    QStringList offered;
    for (const auto& c : page->commodityInputView()->commodityInfoArray()) offered.append(c->commodityID);
    EXPECT_EQ(offered, QStringList{t("S1")});
}

TEST_F(SaleM6OrderPagesTest, TheWithdrawPageHidesTheQuotationButtonForAMarketWithoutQuotations)
{
    servlet.script(QStringLiteral("my_order_query"),
                   {protocolReply(QStringLiteral("my_order_query"),
                                  t("<RESULT><RETCODE>0</RETCODE><TC>1</TC><UT>9</UT></RESULT><RESULTLIST>"
                                    "<REC><ON>31</ON><OT>2026-12-14 10:00:00</OT><OS>1</OS><BS>1</BS><COI>S1</COI>"
                                    "<OP>12.60</OP><OQ>6</OQ><BAL>6</BAL><OPT>1</OPT></REC></RESULTLIST>"))});
    for (const char* quotation : {"1", "2"}) {
        SCOPED_TRACE(quotation);
        TraderVO settings = rights("0", "1", true);
        settings.quotation = t(quotation);
        load(settings);
        auto* page = new SaleM6_OrderCancelVC;
        window->setRootViewController(new NavigationController(page));
        ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }, 30000));
        settle();
        auto* cell = qobject_cast<IssueSale_QueryCell*>(page->cellForRowAtIndexPath(page->tableView(), {0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->button(t("quotationButton"))->isVisibleTo(cell), t(quotation) != t("2"));
        EXPECT_TRUE(cell->button(t("cancelButton"))->isVisibleTo(cell));
        delete cell;
        // A trade notice of the host refreshes the page.
        const int asked = servlet.count(QStringLiteral("my_order_query"));
        NotificationCenter::defaultCenter().post(t("receiveTradeBackM6"));
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("my_order_query")) > asked; }, 5000));
        window->setRootViewController(new ViewController);
        settle();
    }
}

TEST_F(SaleM6OrderFormTest, TheQuickOrdersPickButtonWaitsForAnAcceptableOrderAndSendsAPick)
{
    load(rights("0", "1", true));
    OneOrderVO order;
    static_cast<TraderVO&>(order) = trader();
    order.tradeMarketID = t("0");
    order.batchGet = t("1");
    order.isHaveBuy = true;
    order.commodityID = t("S1");
    order.buyOrSell = 0;
    auto* panel = qobject_cast<SaleM6_OneOrderViewController*>(entry.getQuickTradeViewByTradeVO(order, trader().tradeURL));
    ASSERT_TRUE(panel);
    auto* root = window->rootViewController();
    root->addChildViewController(panel);
    panel->setParent(root);
    panel->setGeometry(0, 300, 390, 240);
    panel->show();
    ASSERT_TRUE(pumpUntil([&] { return panel->info() != nullptr; }, 30000));
    settle();
    EXPECT_EQ(panel->buttonBuy()->title(), t("挂单"));
    Button* pick = panel->buttonCancel();
    EXPECT_EQ(pick->title(), t("摘单"));
    EXPECT_FALSE(pick->isEnabled()) << "grey until price and quantity could pass";
    EXPECT_EQ(pick->backgroundColor(), IssueSale_QuickOrderVC::kDisabledGrey);

    panel->priceTF()->setText(t("12.60"));
    panel->quantityTF()->setText(t("3"));
    EXPECT_TRUE(pick->isEnabled());
    EXPECT_EQ(pick->backgroundColor(), SaleM6_OrderRules::kPickOrange);
    panel->secondButtonClick();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), 0) << "the quick order looks nothing up";
    confirmOrder();
    EXPECT_EQ(sentOrder("OPT"), t("2"));
    EXPECT_EQ(sentOrder("PN"), QString(""));
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功"));
}

} // namespace
