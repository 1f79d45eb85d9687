// The issue M3 module's trading on a loopback communicate servlet: the order form's
// "order_submit" and its replies (a positive code is a refusal here), the held delete of
// its keypad, the change row read from the server, the holdings query's refusal, the
// generation's holding cards, totals, hand-over and holding details, the funds screen and
// the commodity terms.
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/IssueSaleM3FundsCases.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace qorv;
using namespace qorv::test;

namespace {

// Shared by the session's HttpTrade and by the quick order screen, which is given its own URL.
// Both transports therefore reach the one loopback servlet, and its record of sent requests covers
// them together.
const QString kPath = QStringLiteral("/issue_mobile/communicateServlet");

// Chinese text in this source is UTF-8, so it has to go through fromUtf8; QLatin1String would turn
// each byte into a character of its own. The reply templates also pass through here before arg()
// fills their %1 and %2.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives each case a logged-on session, two commodities, one holding and a main window over a
// loopback servlet. Cases script the replies they need, drive a form or screen through its public
// methods, pump until the reply shows, and then read both the request the servlet received and
// what the screen displays.
class IssueM3TradeTest : public QorvTest {
protected:
    // The step clock and the reachable network are installed before the window, the session and
    // any screen exist, so nothing built later starts out on the real ones. The store is refilled
    // with the session first and given the demo day after that.
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        // A bare root controller is enough for the order form cases: confirmation() looks for the
        // presented confirmation on whatever root the window has. Cases with a screen of their own
        // replace this root.
        window->setRootViewController(new ViewController);
        window->show();
        settle();
        memory = Issue_MemoryData::GetInstance();
        // These values come back in the requests and are compared there: the trader ID as U and
        // the session number as S_I. The number 88 is set as an integer here and expected as the
        // text "88" on the wire.
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = QStringLiteral("1");
        session.sessionID = 88;
        session.httpTrade = std::make_shared<HttpTrade>(servlet.url(kPath));
        // A plain pointer to a fixture member, so the host has to outlive every use of the
        // session. TearDown drops the store and disposes the profile while the host still exists.
        session.tradeManagerCommunicate = &host;
        memory->refill(session);
        // Later cases count on these numbers. The last figure of 110001, 10.00, is the base of the
        // percentage in the change row: 9.50 against it gives -5.00%. The single holding, of
        // 110001, is the row that must survive a refused holding query.
        issueSaleGallery::publishDemoDay(memory,
                                         {{"110001", "青花瓷瓶", "11.00", "9.00", "10.00"},
                                          {"110002", "紫砂茶壶", "61.82", "50.58", "56.20"}},
                                         {"110001", "青花瓷瓶", "100", "1000.00", "0.00", "1020.00"});
        // Scripted for all cases, because forms and screens ask for this quantity as part of their
        // own work and not at a test's request. The quick order case waits for the 40 to appear as
        // the sign that its screen has finished starting.
        servlet.script(QStringLiteral("query_buy_or_sell_quantity"),
                       {protocolResult(QStringLiteral("query_buy_or_sell_quantity"), 0, {}, t("<QUANTITY>40</QUANTITY>"))});
    }
    // Takes things down from the outside in: alerts, then forms, then the window, and only then
    // the store they read from. The fixture lets go of its own store reference before the profile
    // is disposed, and the retired threads are reaped before the network probe is taken away.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        // The forms are created without a parent, so neither the window nor any layout deletes
        // them; the fixture owns them through this list.
        for (auto* f : forms) delete f;
        forms.clear();
        window.reset();
        settle();
        memory.reset();
        SessionStore::disposeProfile(issueM3Profile().module);
        RetiredThreads::reapAll();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Returns an order form for 110001 that the fixture owns and deletes. The commodity must be
    // one that SetUp publishes, since value() gives a default-constructed entry for an unknown
    // code. changeCommodituTD() comes after setInfo(), so it works on the commodity just set.
    IssueSale_OrderFormCell* makeForm(IssueSaleSide side)
    {
        auto* form = new IssueSale_OrderFormCell(issueM3Profile(), side);
        form->resize(390, 218);
        form->setInfo(memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QStringLiteral("110001")));
        form->changeCommodituTD();
        forms.append(form);
        return form;
    }
    // Null while nothing is presented, and also when the topmost presented controller is of
    // another kind. Callers assert on it before they press a button.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }

    // Time on this clock moves when a test calls advance(), which the keypad case does. The pumps
    // that wait for replies take their own limits in milliseconds and do not depend on it.
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    // Declared ahead of the store, and members are destroyed in reverse order, so the host would
    // outlive the store even without the reset in TearDown.
    RecordingHost host;
    ProtocolServlet servlet;
    std::unique_ptr<MainWindow> window;
    std::shared_ptr<IssueSale_MemoryData> memory;
    QList<IssueSale_OrderFormCell*> forms;
};

} // namespace

// Each side's document, then the replies: 0 is an order placed; a positive code is the
// server's refusal, shown with its message, the fields kept and nothing announced.
TEST_F(IssueM3TradeTest, OrderSubmitPerSideAndItsReplies)
{
    // The refusals take one code above 0 and one below it, so a check for "less than 0" alone
    // would let the buy with code 3 pass as placed.
    struct Case {
        const char* name;
        IssueSaleSide side;
        qint64 code;
        bool placed;
    } cases[] = {
        {"buy placed", IssueSaleSide::Buy, 0, true},
        {"sell placed", IssueSaleSide::Sell, 0, true},
        {"buy refused with a positive code", IssueSaleSide::Buy, 3, false},
        {"sell refused with a negative code", IssueSaleSide::Sell, -12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool sell = c.side == IssueSaleSide::Sell;
        servlet.script(QStringLiteral("order_submit"),
                       {protocolResult(QStringLiteral("order_submit"), c.code, c.placed ? QString() : t("可用资金不足"))});
        IssueSale_OrderFormCell* form = makeForm(c.side);
        // The quantity is put in by hand, and the order of 12 lies well within the 50, so the case
        // does not depend on when the scripted quantity reply arrives.
        form->bsQuantityLabel()->setText(QStringLiteral("50"));
        form->priceTF()->setText(QStringLiteral("10.5"));
        form->quantityTF()->setText(QStringLiteral("12"));
        int posts = 0;
        QObject observers;   // removes the observers however the test ends
        NotificationCenter::defaultCenter().addObserver(
            issueM3Profile().notificationName("broadcast_order_status"), &observers, [&](const Notification&) { ++posts; });
        // Submitting opens the confirmation and sends nothing yet; the order goes out when its OK
        // button is pressed below.
        form->orderSubmitClicked();
        ASSERT_TRUE(confirmation());
        // One servlet serves all four rounds and its count keeps growing, so each round compares
        // with the count taken just before its own OK. In the third round, for example, it waits
        // for the count to go from 2 to 3.
        const int sent = servlet.count(QStringLiteral("order_submit"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order_submit")) == sent + 1; }, 10000));
        // Reads one element of the order_submit request by its tag name. It is used only after the
        // wait above, so it cannot pick up the request of the round before.
        const auto element = [&](const char* e) { return servlet.element(QStringLiteral("order_submit"), QLatin1String(e)); };
        EXPECT_EQ(element("U"), QStringLiteral("demo001"));
        // On the wire a buy is "1" and a sell is "2"; the quick order case expects the same pair
        // although its own side values are 0 and 1.
        EXPECT_EQ(element("BUY_SELL"), sell ? t("2") : t("1"));
        EXPECT_EQ(element("COMMODITY_ID"), QStringLiteral("110001"));
        EXPECT_EQ(element("PRICE"), QStringLiteral("10.5"));
        EXPECT_EQ(element("QTY"), QStringLiteral("12"));
        EXPECT_EQ(element("S_I"), QStringLiteral("88"));

        // The request reaching the servlet does not mean the reply has been handled. The alert is
        // the visible end of that handling, so the lock, the message and the announcement are
        // checked after it appears.
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
        EXPECT_FALSE(form->isOrderInFlight()) << "the reply, handled after the send returned, unlocks";
        EXPECT_EQ(AlertController::topAlert()->message(), c.placed ? t("委托已提交") : t("可用资金不足"));
        // A placed order is announced exactly once, and a refused one not at all, as there is no
        // new order for other screens to fetch.
        EXPECT_EQ(posts, c.placed ? 1 : 0);
        if (!c.placed) {
            EXPECT_EQ(form->priceTF()->text(), QStringLiteral("10.5")) << "the fields stay for a corrected order";
            EXPECT_EQ(form->quantityTF()->text(), QStringLiteral("12"));
        }
        // An alert left up would satisfy the next round's wait for topAlert() at once, and that
        // round would then read this round's message.
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The held delete of the form's keypad repeats every 0.05 s once held for 0.5 s, one
// character a step, until the field is empty.
TEST_F(IssueM3TradeTest, AHeldDeleteRepeatsEveryFiftyMillisecondsUntilTheFieldIsEmpty)
{
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    settle();
    // The keypad alone waits on the clock.
    memory->stopQuotationThread();
    // sleepsBegun() counts sleepers on the shared clock whoever they are. With the quotation
    // thread stopped and reaped, a new sleep can be taken for the keypad's own, which the waits
    // below rely on.
    RetiredThreads::reapAll();
    form->quantityTF()->setText(QStringLiteral("1234"));
    KeypadDeleteButton* del = form->priceNumberView()->deleteButton();
    // Taken before the press, because the press itself may start the hold's sleep on another
    // thread right away.
    const int before = clock->sleepsBegun();
    // The press deletes one character at once, 1234 to 123, before any holding time has passed.
    del->press();
    drainMainQueue();
    EXPECT_EQ(form->quantityTF()->text(), QStringLiteral("123"));
    // Time may move only after the sleeper has begun to wait. Advanced earlier, the clock would
    // already be past the delay when the sleep began, and the delay would then count from the
    // later time.
    ASSERT_TRUE(clock->waitForSleeps(before + 1));
    clock->advance(KeypadDeleteButton::kHoldDelayMs);
    // The second sleep is the first repeat interval. Seeing it begin proves that the hold delay
    // ended and that the repeat has started.
    ASSERT_TRUE(clock->waitForSleeps(before + 2));
    ASSERT_TRUE(del->isLonging());
    // One millisecond short of the 50 ms interval, so the text must still be 123. The missing
    // millisecond is supplied by the first round of the loop below.
    clock->advance(49);
    drainMainQueue();
    EXPECT_EQ(form->quantityTF()->text(), QStringLiteral("123")) << "not before the interval";
    // The remaining texts in order. The first round advances by 1 to complete the 49 already
    // spent, and the others by a full 50: 123 becomes 12, then 1, then empty.
    for (const char* left : {"12", "1", ""}) {
        // Read before the advance, since the repeat may be back asleep by the time advance()
        // returns.
        const int sleeps = clock->sleepsBegun();
        // Comparing with a std::string compares the characters; two char pointers would compare
        // addresses.
        clock->advance(left == std::string("12") ? 1 : 50);
        // The repeat sleeps again while there is something left to delete; after the last
        // character it may end without another sleep.
        if (*left) { ASSERT_TRUE(clock->waitForSleeps(sleeps + 1)); }
        // The deletion reaches the field through the main queue, so the queue is drained on every
        // try until the expected text shows.
        EXPECT_TRUE(pumpUntil([&] {
            drainMainQueue();
            return form->quantityTF()->text() == QString::fromLatin1(left);
        }, 5000)) << "left: " << left << ", shown: " << form->quantityTF()->text().toStdString();
    }
    ASSERT_TRUE(pumpUntil([&] { return !del->isRepeating(); })) << "the empty field ends the repeat";
    // Released last, after the repeat has ended, so it is the empty field and not the finger that
    // stopped it.
    del->release();
}

// The summary's change is the server's CHA; the percentage is computed from the previous
// clearing price.
TEST_F(IssueM3TradeTest, TheChangeRowShowsTheServersChange)
{
    // The percentages follow from the last price and 10.00: 10.20 gives 0.20 / 10.00 = 2.00%,
    // while the server's 0.35 would give 3.50%. The first row therefore shows which source each of
    // the two labels uses.
    struct Case {
        const char* last;
        const char* change;
        const char* shownChange;
        const char* percent;
    } cases[] = {
        {"10.20", "0.35", "0.35", "2.00%"},     // the server's change, not last less 10.00
        {"9.50", "-0.50", "-0.50", "-5.00%"},
        {"10.00", "0.00", "0.00", "0.00%"},
    };
    // One form takes all three replies in turn, so each round also shows that the values of the
    // round before are replaced.
    IssueSale_OrderFormCell* form = makeForm(IssueSaleSide::Buy);
    // Laid out at its size, as the page shows it.
    form->show();
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        auto row = std::make_shared<Issue_CommodityDataInfo>();
        row->commodityID = QStringLiteral("110001");
        row->last = QLatin1String(c.last);
        row->change = QLatin1String(c.change);
        row->high = QStringLiteral("10.50");
        row->low = QStringLiteral("9.40");
        // The reply is built by hand and passed straight to the form, which leaves the servlet and
        // the quotation thread out of this case.
        auto reply = std::make_shared<Issue_CommodityDataQueryResponseVO>();
        reply->resultList = std::make_shared<Issue_CommodityDataInfoResultList>();
        reply->resultList->commodityDataArray.append(row);
        form->updataCommodityData(reply);
        // In this block of the view, tag 2 is the change and tag 3 its percentage; the measuring
        // loop below visits the same two tags.
        EXPECT_EQ(form->newsView()->label(0, 1, 2)->text(), QLatin1String(c.shownChange));
        EXPECT_EQ(form->newsView()->label(0, 1, 3)->text(), QLatin1String(c.percent));
        // The change and its ratio read at their own font: neither shrinks to fit its room,
        // nor is cut by it.
        for (int tag : {2, 3}) {
            const Label* shown = form->newsView()->label(0, 1, tag);
            EXPECT_LE(Fonts::textWidth(shown->text(), shown->labelFont()), shown->width()) << tag;
            // A font's height is fractional while a label's is in whole pixels, so up to one pixel
            // of difference is allowed.
            EXPECT_LE(QFontMetricsF(shown->labelFont()).height(), shown->height() + 1.0) << tag;
        }
    }
}

// Any code but 0 on "holding_query" is a refusal: its message shows and the holdings the
// store had stay.
TEST_F(IssueM3TradeTest, AHoldingQueryRefusedWithAPositiveCodeKeepsTheHoldings)
{
    // This is the one holding published in SetUp, of 110001. The assertion makes sure there is
    // something to keep before the refusal arrives.
    const auto before = memory->snapshot(IssueSale_MemoryData::kHoldingArray);
    ASSERT_EQ(before->size(), 1);
    // The refusal carries a holding row of its own on purpose, for 110002. A reader that ignored
    // the code would store it and still end with one row, so the count alone proves nothing and
    // the commodity is compared as well.
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  t("<RESULT><RETCODE>2</RETCODE><MESSAGE>持仓查询暂停</MESSAGE></RESULT><RESULTLIST>"
                                    "<REC><CO_I>110002</CO_I><SE_H>5</SE_H><S_V_H>5</S_V_H></REC></RESULTLIST>"))});
    // Optional, so that an answer with no rows (0) can be told from no answer yet.
    std::optional<int> answered;
    // The callback runs for a refusal too, and it is handed the rows that were kept: one here.
    Issue_HoldingCommodityInfoTrade::getHoldingQueryDataWithBlack(
        [&](const IssueSale_MemoryData::HoldingRows& rows) { answered = int(rows.size()); });
    ASSERT_TRUE(pumpUntil([&] { return answered.has_value(); }, 10000));
    EXPECT_EQ(*answered, 1);
    EXPECT_EQ(memory->snapshot(IssueSale_MemoryData::kHoldingArray)->first()->commodityID, QStringLiteral("110001"));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("持仓查询暂停"));
}

// The generation's holding cards: sold and sellable quantities, margin, market value,
// floating profit and its ratio to the margin ("0.00%" without margin); the totals; and
// the quantity the sell hand-over carries.
TEST_F(IssueM3TradeTest, HoldingCardsTotalsAndHandOver)
{
    // Builds a holding from the figures the cards and totals work on. The average price is the
    // same in all of them, as no check here depends on it.
    const auto holding = [](const char* id, const char* held, const char* sellable, const char* margin, const char* profit,
                            const char* value) {
        auto h = std::make_shared<Issue_HoldingInfo>();
        h->commodityID = QLatin1String(id);
        h->sellHolding = QLatin1String(held);
        h->sellVHolding = QLatin1String(sellable);
        h->buyAverage = QStringLiteral("10.5");
        h->Bail = QLatin1String(margin);
        h->newPriceLP = QLatin1String(profit);
        h->mv = QLatin1String(value);
        return h;
    };
    // The row views turn data into text and colours without a screen, so this case needs neither
    // the servlet nor any pumping.
    const IssueSaleRowViews& views = IssueSaleRowViews::of(issueM3Profile());
    const Issue_FormatColItemInfoTool format;
    // Returns an empty name for any commodity but 110001, which is what makes the card of 110002
    // fall back on its code.
    const auto names = [](const QString& id) { return id == QLatin1String("110001") ? t("青花瓷瓶") : QString(); };

    // A margin of 0 next to a loss of 35.5: the ratio would divide by zero, so the card must show
    // "0.00%" and still give the loss itself as "-35.50".
    const auto paid = holding("110001", "120", "80", "0", "-35.5", "1234.5");
    const IssueSaleCellFill card = views.holding(*paid, format, names);
    EXPECT_EQ(card.text("titleCommodityNameLab"), t("青花瓷瓶"));
    EXPECT_EQ(card.text("sellHoldingLab"), QStringLiteral("120"));
    EXPECT_EQ(card.text("sellVHoldingLab"), QStringLiteral("80"));
    EXPECT_EQ(card.text("mvLab"), QStringLiteral("1,234.50"));
    EXPECT_EQ(card.text("labnewPricelLP"), QStringLiteral("-35.50"));
    EXPECT_EQ(card.text("BailProportion"), QStringLiteral("0.00%")) << "no margin: no ratio";
    // A loss is green. The totals further down come to a gain and are expected in red.
    EXPECT_EQ(card.colour("labnewPricelLP"), QColor(0, 153, 0));
    EXPECT_EQ(views.sellableText(*paid, format), QStringLiteral("80"));

    // With a margin the ratio is profit over margin: 50 / 200 = 25.00%.
    const auto margined = holding("110002", "10", "10", "200", "50", "600");
    EXPECT_EQ(views.holding(*margined, format, names).text("BailProportion"), QStringLiteral("25.00%"));
    // A commodity the day's table does not know is named by its code.
    EXPECT_EQ(views.holding(*margined, format, names).text("titleCommodityNameLab"), QStringLiteral("110002"));

    // The totals add up first and divide afterwards: value 1234.5 + 600 = 1,834.50, profit -35.5 +
    // 50 = 14.50, ratio 14.5 / (0 + 200) = 7.25%. Averaging the ratios of the two cards, 0% and
    // 25%, would give 12.50% instead.
    IssueSale_MemoryData::HoldingRows rows{paid, margined};
    const auto totals = views.holdingTotals(rows, format);
    EXPECT_EQ(totals.value, QStringLiteral("1,834.50"));
    EXPECT_EQ(totals.profit, QStringLiteral("14.50"));
    EXPECT_EQ(totals.ratio, QStringLiteral("7.25%"));
    EXPECT_EQ(totals.colour, QColor(233, 47, 48));
    // No holdings at all shows "--" for the profit. That differs from holdings without margin,
    // whose ratio on the last line is a real "0.00%".
    const auto none = views.holdingTotals({}, format);
    EXPECT_EQ(none.profit, QStringLiteral("--"));
    EXPECT_EQ(views.holdingTotals(IssueSale_MemoryData::HoldingRows{paid}, format).ratio, QStringLiteral("0.00%"));
}

// Holding details keep the rows with a held quantity, by commodity.
TEST_F(IssueM3TradeTest, HoldingDetailsKeepHeldRowsByCommodity)
{
    // Builds the generation's own detail row but returns it as a pointer to the shared base type,
    // which is the form arrangeDetails() is given its rows in.
    const auto detail = [](const char* id, const char* held) {
        auto d = std::make_shared<Issue_HoldingDetailsInfo>();
        d->commodityID = QLatin1String(id);
        d->sellHolding = QLatin1String(held);
        d->buyAverage = QStringLiteral("10.126");
        d->Bail = QStringLiteral("1200");
        return std::shared_ptr<const IssueSale_HoldingDetailsInfo>(d);
    };
    const IssueSaleRowViews& views = IssueSaleRowViews::of(issueM3Profile());
    // The input is out of order and has 110001 twice, once with nothing held. The zero row must go
    // while the other row of the same commodity stays and moves to the front.
    const auto kept = views.arrangeDetails({detail("110003", "4"), detail("110001", "0"), detail("110002", "7"), detail("110001", "2")});
    QStringList shown;
    // sellHolding is read through the generation's own type. The downcast is valid because every
    // row here came from the lambda above.
    for (const auto& d : kept) shown << d->commodityID + QLatin1Char(':') + static_cast<const Issue_HoldingDetailsInfo&>(*d).sellHolding;
    EXPECT_EQ(shown, (QStringList{t("110001:2"), t("110002:7"), t("110003:4")}));
    // Two decimals, rounded: 10.126 becomes 10.13. The margin gains a thousands separator, 1200 to
    // 1,200.00.
    const IssueSaleCellFill row = views.holdingDetails(*kept.first(), Issue_FormatColItemInfoTool());
    EXPECT_EQ(row.text("buyAverage"), QStringLiteral("10.13"));
    EXPECT_EQ(row.text("BailLab"), QStringLiteral("1,200.00"));
}

// The funds screen: the firm's line and category from the reply, money with thousands,
// and the other-change pair shown only while it is not 0.
TEST_F(IssueM3TradeTest, FundsScreenFirmLineAndOtherChange)
{
    // The other change is tried at zero, below it and above it, so the pair must show for either
    // sign. Category "7" is one the screen has no text for, and its label is then empty.
    struct Case {
        const char* otherChange;
        const char* category;
        bool shown;
        const char* categoryText;
    } cases[] = {{"0", "-1", false, "普通交易商"}, {"-12.5", "2", true, "发行会员"}, {"8", "7", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherChange);
        servlet.script(QStringLiteral("firm_info"),
                       {protocolResult(QStringLiteral("firm_info"), 0, {},
                                       t("<FI>F01</FI><FN>演示商</FN><TP>%1</TP><UF>123456.7</UF><OC>%2</OC><JYSQY>5</JYSQY>")
                                           .arg(QLatin1String(c.category), QLatin1String(c.otherChange)))});
        auto* screen = new Issue_FirmInfoVC;
        window->setRootViewController(new NavigationController(screen));
        settle();
        // The label is empty until the reply has been applied, so text in it means that the other
        // labels can be read as well.
        ASSERT_TRUE(pumpUntil([&] { return !screen->label(QStringLiteral("realFund"))->text().isEmpty(); }, 10000));
        EXPECT_EQ(servlet.element(QStringLiteral("firm_info"), QStringLiteral("S_I")), QStringLiteral("88"));
        EXPECT_EQ(screen->label(QStringLiteral("tradeIDAndName"))->text(), t("F01(演示商)"));
        EXPECT_EQ(screen->label(QStringLiteral("tradeType"))->text(), QString::fromUtf8(c.categoryText));
        EXPECT_EQ(screen->label(QStringLiteral("realFund"))->text(), QStringLiteral("123,456.70"));
        EXPECT_EQ(screen->label(QStringLiteral("otherChange"))->isHidden(), !c.shown);
        // The caption has to be hidden along with its value, or it would stand on the screen with
        // nothing beside it.
        EXPECT_EQ(screen->caption(QStringLiteral("otherChange"))->isHidden(), !c.shown);
        // The screen is replaced before the next round scripts its reply, so that round starts
        // with a new screen whose labels are empty. The wait on realFund depends on that.
        window->setRootViewController(new ViewController);
        settle();
    }
}

// A firm with a long name: its whole line, its category captioned as one, money grouped.
TEST_F(IssueM3TradeTest, FundsScreenReadsWhole)
{
    servlet.script(QStringLiteral("firm_info"), {protocolResult(QStringLiteral("firm_info"), 0, {}, issueSaleM3LongFirmFields())});
    auto* screen = new Issue_FirmInfoVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !screen->label(QStringLiteral("realFund"))->text().isEmpty(); }, 10000));
    // The labels have just received their text. A second settle lets the layout take up the long
    // firm line before the widths are judged.
    settle();
    expectIssueSaleM3FundsReadable(*screen, issueM3Profile().module.bundle());
}

// The commodity terms by the kinds of commission and bill fees, and the states.
TEST_F(IssueM3TradeTest, CommodityTermsByTheirKinds)
{
    // The same raw figures go through every row and only the kinds differ. With kind 1, 0.1 and
    // 0.25 become "0.10%/0.25%" and the fee 5 becomes "5.00%"; with kind 2 they read "0.1/0.25"
    // and "5.00". An unknown kind or state yields no text.
    struct Case {
        const char* name;
        const char* commType;
        const char* feeType;
        const char* status;
        const char* bail;
        const char* registerFee;
        const char* state;
    } cases[] = {
        {"by percent", "1", "1", "0", "0.10%/0.25%", "5.00%", "当前有效"},
        {"by quantity", "2", "2", "2", "0.1/0.25", "5.00", "暂停交易"},
        {"unknown kinds keep the labels", "9", "9", "5", "", "", ""},
    };
    const IssueSale_FormatColItemInfoTool format(issueM3Profile());
    const Bundle bundle = issueM3Profile().module.bundle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Issue_CommodityQueryInfo info;
        info.commodityID = QStringLiteral("110001");
        info.commType = QLatin1String(c.commType);
        info.bOpenComm = QStringLiteral("0.1");
        info.sellChangeBail = QStringLiteral("0.25");
        info.deliveryCommType = QLatin1String(c.feeType);
        info.billRegisterFees = QStringLiteral("5");
        info.status = QLatin1String(c.status);
        info.spreadUp = QStringLiteral("1100");
        info.spreadDown = QStringLiteral("900");
        info.quantity = QStringLiteral("100000");
        // A label without a text for this commodity is not inserted. value() then returns a null
        // QString, which compares equal to the "" in the table, so the empty strings there stand
        // for "label left as it was".
        QHash<QString, QString> shown;
        for (const auto& label : IssueSale_QueryCommodityVC::m3Labels())
            if (const auto text = label.text(info, format, bundle)) shown.insert(label.outlet, *text);
        EXPECT_EQ(shown.value(QStringLiteral("buyAndSellChangeBail")), QString::fromUtf8(c.bail));
        EXPECT_EQ(shown.value(QStringLiteral("commodity_billRegisterFees")), QString::fromUtf8(c.registerFee));
        EXPECT_EQ(shown.value(QStringLiteral("commodityStatus")), QString::fromUtf8(c.state));
        // The lower limit comes first although the fields are set the other way round, and both
        // are grouped as money. The quantity below stays plain, 100000 without a separator.
        EXPECT_EQ(shown.value(QStringLiteral("spreadUpAndDown")), QStringLiteral("900.00-1,100.00"));
        EXPECT_EQ(shown.value(QStringLiteral("quantity")), QStringLiteral("100000"));
    }
}

// The quick order screen: the commodity, its quote and the quantity asked in that order on
// the screen's own transport, the default price from the best opposite level, then
// "order_submit"; a re-logon refusal reaches the host once and closes the screen, another
// code shows its message and keeps it.
TEST_F(IssueM3TradeTest, QuickOrderStartsInOrderAndReadsItsRefusals)
{
    servlet.script(QStringLiteral("query_commodity"),
                   {protocolReply(QStringLiteral("query_commodity"),
                                  t("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N>"
                                    "<SPREAD>0.01</SPREAD><SP_U>11.00</SP_U><SP_D>9.00</SP_D><PR_C>10.00</PR_C></REC></RESULTLIST>"))});
    // The last price, 10.05, equals neither level, so a default price taken from it would show. A
    // sell is expected to start at the buyers' 9.95 and a buy at the sellers' 10.15.
    servlet.script(QStringLiteral("commodity_data_query"),
                   {protocolReply(QStringLiteral("commodity_data_query"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC></RESULT><RESULTLIST><REC><CO_I>110001</CO_I>"
                                    "<LAST>10.05</LAST><BSL><BS><BQ>5</BQ><BP>9.95</BP><SQ>6</SQ><SP>10.15</SP></BS></BSL>"
                                    "</REC></RESULTLIST>"))});
    // side is the screen's own value, 0 for a buy and 1 for a sell. Of the two refusals, just
    // -1008 closes the screen and reaches the host.
    struct Case {
        const char* name;
        quint64 side;
        const char* price;
        qint64 code;
        bool closes;
        int hostCalls;
    } cases[] = {
        {"a sell placed", 1, "9.95", 0, true, 0},
        {"a positive code shows its message and stays", 0, "10.15", 4, false, 0},
        {"a re-logon code reaches the host once and closes", 0, "10.15", -1008, true, 1},
    };
    ViewController* root = window->rootViewController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), c.code, t("不能委托"))});
        // Marks where this round's requests begin in the servlet's record, which runs on through
        // all three rounds.
        const int before = int(servlet.sent().size());
        const int hostBefore = int(host.received().size());
        auto* panel = new Issue_OneOrderViewController;
        // The screen may be deleted when it closes. The guarded pointer turns null then, so the
        // checks after the order go through it, and the raw pointer is used again only in the
        // round where the screen stays.
        QPointer<Issue_OneOrderViewController> watched(panel);
        OneOrderVO order;
        order.traderID = QStringLiteral("demo001");
        order.sessionID = QStringLiteral("88");
        order.commodityID = QStringLiteral("110001");
        order.buyOrSell = c.side;
        panel->setOneOrderVO(order);
        // Same servlet as the session's transport, reached over the URL the screen is given, so
        // both end up in the one record.
        panel->setCommodityURL(servlet.url(kPath));
        root->addChildViewController(panel);
        panel->setParent(root);
        panel->setGeometry(0, 500, 390, 240);
        panel->show();
        // The quantity is the last of the three start requests, so once 40 shows the other two
        // have been sent and can be checked for their order.
        ASSERT_TRUE(pumpUntil([&] { return panel->bsQuantityLabel()->text() == QStringLiteral("40"); }, 10000));
        QStringList started;
        for (const auto& sent : servlet.sent().mid(before)) started << sent.second;
        // The screen before may still ask its quantity as it closes.
        started = started.mid(started.indexOf(QStringLiteral("query_commodity")), 3);
        EXPECT_EQ(started, (QStringList{t("query_commodity"), t("commodity_data_query"), t("query_buy_or_sell_quantity")}));
        EXPECT_EQ(panel->priceTF()->text(), QLatin1String(c.price)) << "the best opposite level";
        panel->quantityTF()->setText(QStringLiteral("2"));
        panel->buttonBuyOrderClick();
        UtilTradeOrderAlertViewController* confirm = nullptr;
        // The predicate also stores what it finds, so the confirmation that ended the wait is the
        // one pressed next.
        ASSERT_TRUE(pumpUntil([&] { return (confirm = qobject_cast<UtilTradeOrderAlertViewController*>(root->topPresentedViewController())) != nullptr; }));
        confirm->okbuttonCilck();
        // Either the screen is gone or its order has been answered. Waiting for the lock alone
        // would read a deleted screen in the rounds that close it.
        ASSERT_TRUE(pumpUntil([&] { return watched.isNull() || !watched->isOrderInFlight(); }, 10000));
        settle();
        EXPECT_EQ(servlet.element(QStringLiteral("order_submit"), QStringLiteral("BUY_SELL")), c.side == 1 ? t("2") : t("1"));
        EXPECT_EQ(servlet.element(QStringLiteral("order_submit"), QStringLiteral("S_I")), QStringLiteral("88"));
        if (c.code == 0) {
            ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
            // Taken before the press, so that the quantity request looked for below cannot be one
            // from the screen's start.
            const int beforeOk = int(servlet.sent().size());
            AlertController::topAlert()->pressAction(QStringLiteral("确定"));
            // The success alert asks the quantity again on the screen's worker; it must land before
            // the next screen starts, or it would fall among that screen's start requests.
            ASSERT_TRUE(pumpUntil([&] {
                for (const auto& sent : servlet.sent().mid(beforeOk))
                    if (sent.second == t("query_buy_or_sell_quantity")) return true;
                return false;
            }, 5000));
            settle();
        }
        // A closed screen may have been deleted already or may still be waiting for it; both count
        // as closed.
        EXPECT_EQ(watched.isNull() || watched->isClosed(), c.closes);
        // The host's record runs across the rounds like the servlet's, so the difference belongs
        // to this round.
        EXPECT_EQ(int(host.received().size()) - hostBefore, c.hostCalls);
        if (!c.closes) {
            ASSERT_TRUE(AlertController::topAlert());
            EXPECT_EQ(AlertController::topAlert()->message(), t("不能委托"));
            EXPECT_EQ(panel->quantityTF()->text(), QStringLiteral("2"));
            // This screen stayed open after its refusal, so it is closed by hand before the next
            // one is placed on the same root.
            panel->buttonCancelClick();
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

namespace {

// An order list reply with the given UT stamp. The page keeps the stamp and sends it with its next
// query, which the cancel case checks with "40".
QByteArray orderRows(const QString& rows, const char* stamp)
{
    return protocolReply(QStringLiteral("my_order_query"),
                         t("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC><UT>%1</UT></RESULT><RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(stamp), rows));
}

// One buy order of 110001. The number, state and price vary; the rest is fixed, so a test can tell
// two rows apart by their number.
QString orderRow(const char* number, const char* state, const char* price)
{
    return t("<REC><OR_N>%1</OR_N><TIME>2026-12-14 09:30:00</TIME><STA>%2</STA><TYPE>1</TYPE><CO_I>110001</CO_I>"
             "<PRI>%3</PRI><QTY>5</QTY><BAL>5</BAL></REC>")
        .arg(QLatin1String(number), QLatin1String(state), QLatin1String(price));
}

} // namespace

// The cancel page withdraws the order tapped, by ORDER_NO, though a broadcast's reply
// changed the list under the confirmation; a refusal (any code but 0) shows its message
// and announces nothing; a broadcast queries the hidden page.
TEST_F(IssueM3TradeTest, CancelPageWithdrawsTheTappedOrder)
{
    // The replies are taken in turn: the opening list with stamp 40, two newer orders for the
    // broadcast, then an empty list for queries after that, which leaves the rows as they are.
    servlet.script(QStringLiteral("my_order_query"),
                   {orderRows(orderRow("7", "1", "10.10") + orderRow("5", "2", "10.20"), "40"),
                    orderRows(orderRow("9", "1", "10.30") + orderRow("8", "1", "10.40"), "41"),
                    orderRows(QString(), "41")});
    auto* page = new Issue_OrderCancelVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 2; }, 10000));
    // Nothing has been received yet, so the first query carries stamp 0 and asks for the whole
    // list.
    EXPECT_EQ(servlet.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("0"));
    // The number is copied out before the broadcast. Once the two newer orders are placed in
    // front, index 1 is a different order, and a page that kept the index would withdraw that one.
    const QString tapped = page->dataArray().at(1)->orderNO;
    page->btnClickHandle(1);
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
    // A broadcast while the confirmation is up: two newer orders come first.
    ModuleNotifications::post(issueM3Profile().module, issueM3Profile().notificationName("broadcast_trade"));
    // Two orders from before and two new ones: the reply is merged into the list and does not
    // replace it.
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 4; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("my_order_query"), QStringLiteral("UT")), QStringLiteral("40"));

    // The refusal has to come first, because it uses up the confirmation opened above. The second
    // round has none to press and calls the withdrawal directly with the same number.
    for (const qint64 code : {qint64(2), qint64(0)}) {
        SCOPED_TRACE(code);
        servlet.script(QStringLiteral("order_cancel"), {protocolResult(QStringLiteral("order_cancel"), code, t("不能撤单"))});
        int posts = 0;
        QObject observers;   // removes the observers however the test ends
        NotificationCenter::defaultCenter().addObserver(
            issueM3Profile().notificationName("broadcast_order_status"), &observers, [&](const Notification&) { ++posts; });
        if (code == 0) {
            page->btnClickCancleOrder(tapped);
        } else {
            ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("确定")));
        }
        // The servlet's count includes the first round, so the second round waits for 2.
        const int cancels = code == 0 ? 2 : 1;
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("order_cancel")) == cancels; }, 10000));
        EXPECT_EQ(servlet.element(QStringLiteral("order_cancel"), QStringLiteral("ORDER_NO")), tapped);
        EXPECT_EQ(servlet.element(QStringLiteral("order_cancel"), QStringLiteral("S_I")), QStringLiteral("88"));
        ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }));
        EXPECT_EQ(AlertController::topAlert()->message(), code == 0 ? t("撤单成功") : t("不能撤单"));
        EXPECT_EQ(posts, code == 0 ? 1 : 0);
        AlertController::dismissPresentedAlerts();
        settle();
    }

    // Hidden behind another screen, the page still asks on a broadcast.
    auto* nav = qobject_cast<NavigationController*>(window->rootViewController());
    ASSERT_TRUE(nav);
    nav->pushViewController(new ViewController, false);
    settle();
    const int asked = servlet.count(QStringLiteral("my_order_query"));
    // A different broadcast from the one posted above, and sent while another screen covers the
    // page. The count was read after the push, so a query caused by the push itself cannot pass
    // for the answer.
    ModuleNotifications::post(issueM3Profile().module, issueM3Profile().notificationName("broadcast_change_tradeday"));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("my_order_query")) > asked; }, 10000));
}

// A cancel whose answer is lost after it went out whole: the order may be withdrawn
// already, so the page says the outcome is unknown (not the network's "try again"), the
// order lists are told, and the page asks the exchange what stands.
TEST_F(IssueM3TradeTest, ACancelWhoseAnswerIsLostIsNotShownAsFailed)
{
    // Both replies are about order 7. It is open in the first and has state 5 in the second, so
    // the merge by number updates the row, and the page then drops it as no longer open.
    servlet.script(QStringLiteral("my_order_query"),
                   {orderRows(orderRow("7", "1", "10.10"), "40"), orderRows(orderRow("7", "5", "10.10"), "41")});
    auto* page = new Issue_OrderCancelVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }, 10000));
    // Read before the cancel, so the comparison at the end proves that the page asked again
    // because of it and not on opening.
    const int queries = servlet.count(QStringLiteral("my_order_query"));
    servlet.script(QStringLiteral("order_cancel"), {QByteArray()});   // taken, then the connection drops
    int posts = 0;
    QObject observers;   // removes the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(issueM3Profile().notificationName("broadcast_order_status"),
                                                    &observers, [&](const Notification&) { ++posts; });
    // Goes straight to the withdrawal. The confirmation is covered by the case above, and without
    // it the first alert to appear is the one about the outcome.
    page->btnClickCancleOrder(page->dataArray().at(0)->orderNO);
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(AlertController::topAlert()->message(),
              issueM3Profile().module.bundle().localizedString(QStringLiteral("requestOutcomeUnknown")));
    ASSERT_TRUE(pumpUntil([&] { return posts >= 1; }, 10000)) << "the order lists are told";
    // The exchange had withdrawn it: the next answer says so and the row goes.
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().isEmpty(); }, 10000)) << "the page asks what stands";
    EXPECT_GT(servlet.count(QStringLiteral("my_order_query")), queries);
}

// Deals page by LAST_TRADE_ID and RECCNT: the first query asks the newest page (no
// number), a pull-up the older ones, a refresh the newer ones; a deal that comes again is
// listed once.
TEST_F(IssueM3TradeTest, DealsPageByTheirNumbers)
{
    // One page of deals with the given numbers. The rew value says where the page belongs: "1" for
    // the newest or newer deals, "0" for older ones.
    const auto deals = [](std::initializer_list<const char*> numbers, const char* rew) {
        QString rows;
        for (const char* n : numbers)
            rows += t("<REC><TR_N>%1</TR_N><OR_N>1</OR_N><TI>2026-12-14 10:00:00</TI><TY>1</TY><CO_I>110001</CO_I>"
                      "<PR>10.00</PR><QTY>1</QTY><O_PR>10.00</O_PR><LIQPL>0</LIQPL><COMM>0.1</COMM></REC>")
                        .arg(QLatin1String(n));
        return protocolReply(QStringLiteral("query_trade"),
                             t("<RESULT><RETCODE>0</RETCODE><TTLREC>9</TTLREC><REW>%1</REW></RESULT><RESULTLIST>%2</RESULTLIST>")
                                 .arg(QLatin1String(rew), rows));
    };
    // The three pages answer the opening query, the pull-up and the refresh. Deal 30 is in the
    // first and again in the third.
    servlet.script(QStringLiteral("query_trade"),
                   {deals({"30", "29", "28"}, "1"), deals({"27", "26"}, "0"), deals({"32", "31", "30"}, "1")});
    auto* screen = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    const auto numbers = [&] {
        QStringList out;
        for (const auto& d : screen->deals()) out << d->tradeNO;
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 3; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("LAST_TRADE_ID")), QString());
    // The sign of RECCNT gives the direction: 20 asks for newer deals or, without a number, for
    // the newest page, and -20 asks for older ones.
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("RECCNT")), QStringLiteral("20"));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("S_I")), QStringLiteral("88"));

    screen->moreTradeData();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 5; }, 10000));
    // A pull-up starts from the oldest deal listed, 28. The refresh below starts from the newest,
    // 30, and not from the page that was loaded last.
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("LAST_TRADE_ID")), QStringLiteral("28"));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("RECCNT")), QStringLiteral("-20"));

    screen->query();
    // 5 listed and 3 received make 7, because deal 30 comes a second time. The final list also
    // shows that newer deals go in front and older ones at the end.
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 7; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("LAST_TRADE_ID")), QStringLiteral("30"));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("RECCNT")), QStringLiteral("20"));
    EXPECT_EQ(numbers(), (QStringList{t("32"), t("31"), t("30"), t("29"), t("28"), t("27"), t("26")}));
}

// Deals numbered from newest down, count of them, in a "query_trade" reply placed by rew.
static QByteArray issueM3DealRun(int newest, int count, const char* rew)
{
    QString rows;
    // A run of 20 from 120 covers 120 down to 101, so an older page that starts at 100 follows on
    // without a gap or a repeat.
    for (int n = newest; n > newest - count; --n)
        rows += t("<REC><TR_N>%1</TR_N><OR_N>1</OR_N><TI>2026-12-14 10:00:00</TI><TY>1</TY><CO_I>110001</CO_I>"
                  "<PR>10.00</PR><QTY>1</QTY><O_PR>10.00</O_PR><LIQPL>0</LIQPL><COMM>0.1</COMM></REC>")
                    .arg(n);
    return protocolReply(QStringLiteral("query_trade"),
                         t("<RESULT><RETCODE>0</RETCODE><REW>%1</REW></RESULT><RESULTLIST>%2</RESULTLIST>")
                             .arg(QLatin1String(rew), rows));
}

// A day of a single deal: the newest page comes short, so the pull-up row offers nothing
// older, before the answer as after it.
TEST_F(IssueM3TradeTest, ASingleDealOffersNoOlderPage)
{
    servlet.script(QStringLiteral("query_trade"), {issueM3DealRun(1, 1, "1")});
    auto* screen = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    // Taken straight after opening, so the first check normally sees the row as it is before the
    // reply; the later check reads the same row again once the deal is listed.
    RefreshControl* footer = screen->tableView()->refreshFooter();
    ASSERT_TRUE(footer) << "a pull still asks";
    EXPECT_NE(footer->displayText(), t("加载更多")) << "before any answer";
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 1; }, 10000));
    EXPECT_NE(footer->displayText(), t("加载更多"));
    EXPECT_FALSE(screen->offersMore());
}

// A full newest page may have older deals behind it; a newer page says nothing of them; a
// short older page was the last.
TEST_F(IssueM3TradeTest, TheLoadMoreRowFollowsTheOlderPages)
{
    // Twenty rows are a full page by the count the screen asks for. The newer page has a single
    // row and the older one three, so both come short, but just the older one may end the offer.
    servlet.script(QStringLiteral("query_trade"),
                   {issueM3DealRun(120, 20, "1"), issueM3DealRun(121, 1, "1"), issueM3DealRun(100, 3, "0")});
    auto* screen = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    RefreshControl* footer = screen->tableView()->refreshFooter();
    ASSERT_TRUE(footer);
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 20; }, 10000));
    EXPECT_EQ(footer->displayText(), t("加载更多"));
    screen->query();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 21; }, 10000));
    // The refresh brought 1 row where 20 were asked for. Judging by the size of the latest page
    // alone would withdraw the offer here, though nothing is known yet about deals older than 101.
    EXPECT_EQ(footer->displayText(), t("加载更多"));
    screen->moreTradeData();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 24; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("query_trade"), QStringLiteral("RECCNT")), QStringLiteral("-20"));
    EXPECT_NE(footer->displayText(), t("加载更多"));
    EXPECT_FALSE(screen->offersMore());
}

// The sell button of a holding card asks the trading container, as this module, for the
// sell page with the commodity and its sellable quantity.
TEST_F(IssueM3TradeTest, AHoldingCardsSellHandsOverItsSellableQuantity)
{
    // The two quantities of 110001 differ, 30 held and 12 sellable, so the hand-over shows which
    // of them it carries. The row of 110002 holds nothing and comes first, so leaving it out also
    // moves 110001 to index 0.
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                                    "<REC><CO_I>110002</CO_I><SE_H>0</SE_H><S_V_H>0</S_V_H></REC>"
                                    "<REC><CO_I>110001</CO_I><SE_H>30</SE_H><S_V_H>12</S_V_H><MAR>0</MAR>"
                                    "<NP_PF>6</NP_PF><MV>306</MV></REC></RESULTLIST>"))});
    auto* page = new Issue_HoldingQueryVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(pumpUntil([&] {
        return page->dataArray().size() == 1 && page->dataArray().first()->commodityID == QStringLiteral("110001");
    }, 10000)) << "a row with nothing held is left out";
    EXPECT_EQ(page->allNumberValue()->text(), QStringLiteral("306.00"));
    EXPECT_EQ(page->allNumberPricel()->text(), QStringLiteral("0.00%")) << "no margin";
    QVariantMap handedOver;
    QString poster;
    // The notification is delivered during the click, which is why the results are read right
    // after it without pumping. The observer is removed at once, so its captured locals are not
    // written to later.
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        QStringLiteral("IssueTradeMainVC_ChangeChildVC"), page, [&](const Notification& n) {
            handedOver = n.userInfo;
            poster = ModuleNotifications::poster(n);
        });
    page->btnClickHandle(0);
    NotificationCenter::defaultCenter().removeObserver(observer);
    // The notification's name does not say which module sent it. The container tells that from the
    // poster, so it has to be this module's key.
    EXPECT_EQ(poster, issueM3Profile().module.moduleKey());
    EXPECT_EQ(handedOver.value(QStringLiteral("CommodityID")).toString(), QStringLiteral("110001"));
    EXPECT_EQ(handedOver.value(QStringLiteral("sell")).toLongLong(), 1);
    EXPECT_EQ(handedOver.value(QStringLiteral("sellVHolding")).toString(), QStringLiteral("12"));
}

// The sell page's list offers every held commodity the day knows, a suspended one (status
// 1) among them: the trader may choose its holding to sell.
TEST_F(IssueM3TradeTest, TheSellListOffersASuspendedCommoditysHolding)
{
    // The rows in a snapshot are shared with whoever else reads the store, so they are copied, and
    // the status is changed on the copy.
    IssueSale_MemoryData::CommodityRows rows;
    IssueSale_MemoryData::CommodityDic dic;
    for (const auto& row : *memory->snapshot(IssueSale_MemoryData::kCommodityInfoArray)) {
        auto copy = std::make_shared<IssueSale_CommodityQueryInfo>(*row);
        if (copy->commodityID == QStringLiteral("110002")) copy->status = QStringLiteral("1");
        rows.append(copy);
        dic.insert(copy->commodityID, copy);
    }
    // The array and the dictionary hold the same commodities under two keys. Both are published
    // from the same copies, so a reader gets status 1 for 110002 whichever of them it uses.
    memory->publish(IssueSale_MemoryData::kCommodityInfoArray, rows);
    memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
                                    "<REC><CO_I>110001</CO_I><SE_H>30</SE_H><S_V_H>12</S_V_H></REC>"
                                    "<REC><CO_I>110002</CO_I><SE_H>20</SE_H><S_V_H>20</S_V_H></REC>"
                                    "</RESULTLIST>"))});
    auto* page = new Issue_SellOrderVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    // The list is made from the holdings, so the test waits for both the input view and the two
    // rows before it opens the list.
    ASSERT_TRUE(pumpUntil([&] { return page->commodityInputView() && page->holdingArray().size() == 2; }, 10000));
    settle();
    IssueSale_CommodityInputView* list = page->commodityInputView();
    // Stands for the trader starting to type in the commodity field, which is what fills the list.
    list->textBegin(page->buyCell()->commodityIDTF());
    QStringList offered;
    for (const auto& c : list->shownCommodities()) offered.append(c->commodityID);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("110001"), QStringLiteral("110002")}));
}

// The funds screen asks once on opening; a broadcast only marks it, so it asks again when
// it comes back into view, and not while shown.
TEST_F(IssueM3TradeTest, FundsRefreshOnReturnAfterABroadcastOnly)
{
    servlet.script(QStringLiteral("firm_info"),
                   {protocolResult(QStringLiteral("firm_info"), 0, {}, t("<FI>F01</FI><FN>演示商</FN><UF>10</UF>"))});
    auto* screen = new Issue_FirmInfoVC;
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("firm_info")) == 1; }, 10000));
    ModuleNotifications::post(issueM3Profile().module, issueM3Profile().notificationName("broadcast_trade"));
    // There is no event to wait for when nothing should happen. The pause gives an unwanted query
    // time to reach the servlet and be counted.
    pumpFor(300);
    EXPECT_EQ(servlet.count(QStringLiteral("firm_info")), 1) << "no query while shown";

    // Covering the screen and uncovering it is the return into view that uses the mark. The second
    // round trip below has no broadcast before it and must leave the count at 2.
    nav->pushViewController(new ViewController, false);
    settle();
    nav->popViewController(false);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("firm_info")) == 2; }, 10000)) << "one on return";
    nav->pushViewController(new ViewController, false);
    settle();
    nav->popViewController(false);
    pumpFor(300);
    EXPECT_EQ(servlet.count(QStringLiteral("firm_info")), 2) << "the mark was used up";
}

// A deal of this generation carries what it traded at in PR and the price of the holding a
// sale transfers in O_PR: the card names each for what it is, never the order's price.
TEST_F(IssueM3TradeTest, DealCardsNameTheDealsOwnPrice)
{
    // The two prices differ, 12.50 and 10.00, so a card with its captions swapped fails. The deal
    // is a sale, the kind that has a transferred holding behind it.
    servlet.script(QStringLiteral("query_trade"),
                   {protocolReply(QStringLiteral("query_trade"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC><REW>0</REW></RESULT><RESULTLIST>"
                                    "<REC><TR_N>40</TR_N><OR_N>7</OR_N><TI>2026-12-14 10:00:00</TI><TY>2</TY>"
                                    "<CO_I>110001</CO_I><PR>12.50</PR><QTY>3</QTY><O_PR>10.00</O_PR><LIQPL>7.5</LIQPL>"
                                    "<COMM>0.1</COMM></REC></RESULTLIST>"))});
    auto* screen = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 1; }, 10000));
    auto* card = qobject_cast<ListCard*>(screen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(card);
    // The card is given its size and shown so that its labels are laid out; the search below goes
    // by their positions.
    card->resize(390, 103);
    card->show();
    const Bundle bundle = issueM3Profile().module.bundle();
    QHash<QString, QString> shown;   // caption -> value
    const QList<Label*> captions = card->captionLabels();
    // The keys alone do not prove what a trader reads, so each value is paired with the caption
    // printed beside it, and the checks go by that caption.
    for (const char* key : {"transferPrice", "price"}) {
        Label* value = card->label(QLatin1String(key));
        ASSERT_TRUE(value);
        // The caption just left of the value on its line.
        Label* beside = nullptr;
        // A caption qualifies when it has the same top as the value and ends at or before its left
        // edge. Where several do, the one furthest right wins, since a line can hold more than one
        // caption and value.
        for (Label* caption : captions)
            if (caption->geometry().top() == value->geometry().top() && caption->geometry().right() <= value->x() &&
                (!beside || caption->x() > beside->x()))
                beside = caption;
        ASSERT_TRUE(beside) << key;
        shown.insert(beside->text(), value->text());
    }
    EXPECT_EQ(shown.value(t("成交价")), QStringLiteral("12.50")) << "the deal's own price";
    EXPECT_EQ(shown.value(t("订立价")), QStringLiteral("10.00"));
    for (Label* caption : captions) EXPECT_NE(caption->text(), t("委托价")) << "a deal shows no order price";
}

// The deal card is 100 high and opens to 140. Its profit line is the transfer's profit or
// loss, captioned as such and coloured by its sign; the opened card adds the deal's numbers
// and no fee lines, which this generation's deal row does not carry.
TEST_F(IssueM3TradeTest, OpenedDealCardShowsTheTransfersProfitAndNoFees)
{
    // Deal 41 stays closed and deal 40 is opened, so both heights can be read from one table. The
    // opened one carries the loss of 7.5 that the colour check needs.
    servlet.script(QStringLiteral("query_trade"),
                   {protocolReply(QStringLiteral("query_trade"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC><REW>0</REW></RESULT><RESULTLIST>"
                                    "<REC><TR_N>41</TR_N><OR_N>8</OR_N><TI>2026-12-14 10:05:00</TI><TY>1</TY>"
                                    "<CO_I>110001</CO_I><PR>12.50</PR><QTY>3</QTY><O_PR>10.00</O_PR><LIQPL>0</LIQPL>"
                                    "<COMM>0.1</COMM></REC>"
                                    "<REC><TR_N>40</TR_N><OR_N>7</OR_N><TI>2026-12-14 10:00:00</TI><TY>2</TY>"
                                    "<CO_I>110001</CO_I><PR>12.50</PR><QTY>3</QTY><O_PR>10.00</O_PR><LIQPL>-7.5</LIQPL>"
                                    "<COMM>0.1</COMM></REC></RESULTLIST>"))});
    auto* screen = new Issue_TradeQueryVC;
    window->setRootViewController(new NavigationController(screen));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return screen->deals().size() == 2; }, 10000));
    TableView* table = screen->tableView();
    // Opens the card at index 1. Each deal is a section with a single row, so that card is {1, 0}
    // in the calls below.
    screen->cardList()->buttonShowLongCellClick(1);
    settle();
    EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {0, 0}), 100);
    EXPECT_EQ(table->dataSource()->heightForRowAtIndexPath(table, {1, 0}), 140);
    EXPECT_EQ(table->dataSource()->heightForHeaderInSection(table, 1), 0.1) << "deal cards stand without a gap";

    auto* card = qobject_cast<ListCard*>(table->cellForRowAtIndexPath({1, 0}));
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->isLongCard());
    QStringList captions;
    for (Label* caption : card->captionLabels()) captions << caption->text();
    EXPECT_TRUE(captions.contains(t("转让盈亏"))) << captions.join(u' ').toStdString();
    // The captions are what a trader would see and the keys below are how the card stores its
    // labels; both are checked, so a fee line without a caption would be found too.
    for (const char* absent : {"卖出收入", "收入增值税", "增值税", "仓储费", "保险费", "托管费"})
        EXPECT_FALSE(captions.contains(t(absent))) << absent;
    // label() gives null for a key the card does not have, which is how a missing line is told
    // from an empty one.
    for (const char* fee : {"sellIncomeAddFund", "addHandFund", "storageFund", "insuranceFund", "collocationFund"})
        EXPECT_EQ(card->label(QLatin1String(fee)), nullptr) << fee;
    // The profit line is stored under the key "buySell", so the caption checked above and the sign
    // of the value say what it shows, not the key.
    Label* profit = card->label(QStringLiteral("buySell"));
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->text(), QStringLiteral("-7.50"));
    EXPECT_EQ(profit->textColor(), QColor(0, 153, 0)) << "a loss in green";
    ASSERT_TRUE(card->label(QStringLiteral("tradeNO")));
    EXPECT_EQ(card->label(QStringLiteral("tradeNO"))->text(), QStringLiteral("40"));
}

// Each order of the cancel page and the order query shows its side, written out where the
// module ships no side pictures.
TEST_F(IssueM3TradeTest, OrderCardsShowTheirSide)
{
    // A sell and a buy, so a card that showed the same side for everything would fail on one of
    // them.
    const QByteArray rows = protocolReply(
        QStringLiteral("my_order_query"),
        t("<RESULT><RETCODE>0</RETCODE><UT>40</UT><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
          "<REC><OR_N>8</OR_N><TIME>2026-12-14 09:30:00</TIME><STA>1</STA><TYPE>2</TYPE><CO_I>110001</CO_I>"
          "<PRI>10.10</PRI><QTY>5</QTY><BAL>5</BAL></REC>"
          "<REC><OR_N>7</OR_N><TIME>2026-12-14 09:31:00</TIME><STA>1</STA><TYPE>1</TYPE><CO_I>110001</CO_I>"
          "<PRI>10.20</PRI><QTY>5</QTY><BAL>5</BAL></REC></RESULTLIST>"));
    servlet.script(QStringLiteral("my_order_query"), {rows});
    const Bundle bundle = issueM3Profile().module.bundle();
    // Reads the side from every card of a table as a trader would see it: the picture's name when
    // a picture is visible and loaded, else the written side, else an empty string. Each card is
    // sized and shown first, because visibility and caption widths mean nothing before that.
    const auto sides = [&](TableView* table, qsizetype count) {
        QStringList out;
        for (int section = 0; section < count; ++section) {
            auto* cell = qobject_cast<IssueSale_QueryCell*>(table->cellForRowAtIndexPath({section, 0}));
            // An ASSERT cannot be used in a lambda that returns a value. The odd entry makes the
            // comparison fail with a readable message and avoids a null cell.
            if (!cell) return QStringList{QStringLiteral("no cell")};
            cell->resize(390, 150);
            cell->show();
            for (Label* caption : cell->captions())
                EXPECT_LE(Fonts::textWidth(caption->text(), caption->labelFont()), caption->width())
                    << "a caption cut: " << caption->text().toStdString();
            const bool pictured = cell->markView()->isVisibleTo(cell) && !cell->markView()->image().isNull();
            out << (pictured ? cell->markImageName() : cell->markText()->isVisibleTo(cell) ? cell->markText()->text() : QString());
        }
        return out;
    };
    const QStringList expected = {bundle.localizedString(QStringLiteral("sellFlag")),
                                  bundle.localizedString(QStringLiteral("buyFlag"))};
    // Fixes the two texts before they are used as expectations. If the bundle lacked them, the
    // cards and the expected list could agree on the same wrong text.
    ASSERT_EQ(expected, (QStringList{t("卖出"), t("买入")}));

    auto* cancel = new Issue_OrderCancelVC;
    window->setRootViewController(new NavigationController(cancel));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return cancel->dataArray().size() == 2; }, 10000));
    QStringList order;
    // The expected sides are taken from the page's own rows, so the check holds whichever way the
    // page sorts its orders.
    for (const auto& o : cancel->dataArray()) order << (o->isBuySell() ? expected[1] : expected[0]);
    EXPECT_EQ(sides(cancel->tableView(), 2), order) << "cancel page";

    auto* query = new Issue_OrderQueryVC;
    window->setRootViewController(new NavigationController(query));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return query->orders().size() == 2; }, 10000));
    order.clear();
    for (const auto& o : query->orders()) order << (o->isBuySell() ? expected[1] : expected[0]);
    EXPECT_EQ(sides(query->tableView(), 2), order) << "order query";
}

// The totals row keeps the whole profit and its ratio in view, however large the total.
TEST_F(IssueM3TradeTest, TotalsRowShowsTheWholeRatio)
{
    // The margin is chosen to give a long result: -1234567.89 / 2000000 = -61.728%, shown as
    // -61.73% behind a grouped seven-digit loss.
    servlet.script(QStringLiteral("holding_query"),
                   {protocolReply(QStringLiteral("holding_query"),
                                  t("<RESULT><RETCODE>0</RETCODE><TTLREC>1</TTLREC></RESULT><RESULTLIST>"
                                    "<REC><CO_I>110001</CO_I><SE_H>30000</SE_H><S_V_H>12</S_V_H><MAR>2000000</MAR>"
                                    "<NP_PF>-1234567.89</NP_PF><MV>98765432.10</MV></REC></RESULTLIST>"))});
    auto* page = new Issue_HoldingQueryVC;
    window->setRootViewController(new NavigationController(page));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().size() == 1; }, 10000));
    // The first section is the totals row; the holding cards come after it.
    auto* totals = qobject_cast<IssueSale_QueryCell*>(page->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(totals);
    totals->resize(390, 72);
    totals->show();
    for (const char* key : {"allNumberValue", "allNumberSummary"}) {
        Label* label = totals->label(QLatin1String(key));
        SCOPED_TRACE(label->text().toStdString());
        ASSERT_FALSE(label->text().isEmpty());
        // Measured with the font the text is drawn in, so shrinking to fit is allowed here, unlike
        // the change row, which is measured at its own font.
        EXPECT_LE(QFontMetricsF(label->effectiveFont()).horizontalAdvance(label->text()), label->width()) << "cut";
        EXPECT_FALSE(label->geometry().intersects(totals->caption(QLatin1String(key))->geometry()));
    }
    // The label holds the profit followed by its ratio. The ratio is last, so it is the part that
    // would be lost if the text were cut at the end.
    EXPECT_TRUE(totals->label(QStringLiteral("allNumberSummary"))->text().endsWith(QStringLiteral("-61.73%")));
}
