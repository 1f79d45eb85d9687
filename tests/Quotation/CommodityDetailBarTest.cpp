// The detail screen's bottom bar and what its buttons hand over: which buttons show and
// how wide, the labels and colours, the record trade management gets for a flash buy or
// sell and the panel it gives back (at once, later from another thread, or never), where
// the panel sits, own commodities added and deleted under the screen's trade mode, the
// comment service's answer, and a commodity chosen in the search bringing its trade mode.
#include "ChartTestSupport.h"
#include "Quotation/Comment/Quotation_CommentRecords.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/CustomView/CustomPageControl.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/View.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <functional>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <thread>

using namespace qorv;
using namespace qorv::test;
namespace Bar = qorv::Quotation_DetailBar;

namespace {

// Makes a setting as the host would give it. A null Setting is something else: the host said
// nothing about that button, and the defaults apply.
Bar::Setting setting(bool hidden, const char* title = "")
{
    return std::make_shared<const Quotation_DetailBottomBtn>(Quotation_DetailBottomBtn{hidden, QString::fromUtf8(title)});
}

// The order is that of the button indexes: buy, sell, own commodity, trade, comment. The captions
// stand at these positions in the settings and in the layout's result as well.
const std::array<QString, Bar::ButtonCount> kPresent{QStringLiteral("闪电买入"), QStringLiteral("闪电卖出"),
                                                     QStringLiteral("加自选"), QStringLiteral("交易"),
                                                     QStringLiteral("评论")};

TEST(CommodityDetailBarLayout, WhichButtonsShowAndHowWide)
{
    const Bar::Setting none;
    // The width of 390 is shared by the buttons shown, in whole numbers: 390 / 4 gives 97 with 2
    // points left over, 390 / 5 gives 78 and 390 / 3 gives 130. With everything hidden the count
    // is 0 and no division may take place. The comment button needs both a service address and a
    // setting that does not hide it.
    const struct {
        const char* name;
        std::array<Bar::Setting, Bar::ButtonCount> settings;
        const char* market;
        bool hidden, commentUrl;
        QList<int> widths;   // per button, 0 when hidden
        QStringList titles;  // of the shown buttons
        bool asksComment;
    } rows[] = {
        {"defaults without a comment service", {none, none, none, none, none}, "31", false, false,
         {97, 97, 97, 97, 0}, {"闪电买入", "闪电卖出", "加自选", "交易"}, false},
        {"with comments: five in a row", {none, none, none, none, none}, "31", false, true,
         {78, 78, 78, 78, 78}, {"闪电买入", "闪电卖出", "加自选", "交易", "评论"}, true},
        {"a host title replaces the label, an empty one keeps it",
         {setting(false, "买"), setting(false), none, setting(true, "交"), none}, "31", false, false,
         {130, 130, 130, 0, 0}, {"买", "闪电卖出", "加自选"}, false},
        {"market 50013: the own-commodity button alone, full width",
         {setting(false, "买"), none, none, none, none}, "50013", false, true, {0, 0, 390, 0, 0}, {"加自选"}, false},
        {"everything hidden and comments closed: no width from a zero count",
         {setting(true), setting(true), setting(true), setting(true), none}, "31", false, false, {0, 0, 0, 0, 0}, {}, false},
        {"a hidden comment setting keeps the service unasked", {none, none, none, none, setting(true)}, "31", false, true,
         {97, 97, 97, 97, 0}, {"闪电买入", "闪电卖出", "加自选", "交易"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto out = Bar::layout(row.settings, kPresent, QLatin1String(row.market), row.hidden, row.commentUrl, 390);
        EXPECT_TRUE(out.visible);
        EXPECT_EQ(out.height, Bar::kBarHeight);
        QList<int> widths;
        QStringList titles;
        for (const auto& slot : out.buttons) {
            // A hidden button counts as width 0 here whatever width its slot holds, and its title
            // is left out of the comparison.
            widths << (slot.shown ? slot.width : 0);
            if (slot.shown) titles << slot.title;
        }
        EXPECT_EQ(widths, row.widths);
        EXPECT_EQ(titles, row.titles);
        EXPECT_EQ(out.asksOpenComment, row.asksComment);
    }
    // A hidden bar still has a height of its own, and it leaves the comment service unasked
    // although an address is set.
    const auto hidden = Bar::layout({}, kPresent, QStringLiteral("31"), true, true, 390);
    EXPECT_FALSE(hidden.visible);
    EXPECT_EQ(hidden.height, Bar::kHiddenBarHeight);
    EXPECT_FALSE(hidden.asksOpenComment);
}

TEST(CommodityDetailBarLayout, LabelsAndColours)
{
    // The signal names and the model decide together: model 7 alone changes nothing when the
    // signal is "-1". When both apply, the rise and fall captions win over the host's title and
    // the background changes as well. The sell setting is null in these rows, so its caption is
    // either the default or the signal one.
    const struct {
        const char* name;
        const char* signalID;
        const char* model;
        Bar::Setting buy;
        bool hidden;
        const char* buyTitle;
        const char* sellTitle;
        QColor background;
    } rows[] = {
        {"signal market, model 7: rise and fall, whatever the host says", "3086", "7", setting(false, "买"), false,
         "买涨", "买跌", QColor(14, 41, 71)},
        {"no signal market: the host's title", "-1", "7", setting(false, "买"), false, "买", "闪电卖出",
         QColor(38, 38, 42)},
        {"another model: the defaults", "3086", "1", nullptr, false, "闪电买入", "闪电卖出", QColor(38, 38, 42)},
        {"a hidden bar is clear", "-1", "", nullptr, true, "闪电买入", "闪电卖出", QColor(Qt::transparent)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = Bar::style(QLatin1String(row.signalID), QLatin1String(row.model), row.buy, nullptr, row.hidden);
        EXPECT_EQ(s.buyTitle, QString::fromUtf8(row.buyTitle));
        EXPECT_EQ(s.sellTitle, QString::fromUtf8(row.sellTitle));
        EXPECT_EQ(s.background, row.background);
    }
}

TEST(CommodityDetailBarLayout, HandOverRecordAndPanelFrame)
{
    // The last field lists entries separated by semicolons, each a trade mode and a quote market
    // joined by a bar: "4|31;1|11" means mode 4 for market 31 and mode 1 for market 11. Market 31
    // appears in two records on purpose, and "1|99|x" has one part too many.
    const QList<Quotation_MarketInformation> records{
        {QStringLiteral("3086"), QStringLiteral("甲"), QString(), QString(), QStringLiteral("4|31;1|11")},
        {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QString(), QStringLiteral("3|31")},
        {QStringLiteral("3088"), QStringLiteral("丙"), QString(), QString(), QStringLiteral("1|99|x;6|66")},
    };
    const struct {
        const char* name;
        const char* market;
        const char* wantMarket;
        const char* wantMode;
    } rows[] = {
        {"the last record naming the market wins", "31", "3087", "3"},
        {"one record names it", "11", "3086", "1"},
        {"an entry of three parts names nothing", "99", "", ""},
        {"no record: no market, no trade mode", "77", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The search goes from the quote market to the record that names it. For market 31 both
        // 3086 and 3087 match, and the later one gives market 3087 with mode 3. Commodity and
        // direction are passed through even when no record matches.
        const TradeVO vo = Bar::tradeVO(records, QLatin1String(row.market), QStringLiteral("AU"), 1);
        EXPECT_EQ(vo.marketID, QLatin1String(row.wantMarket));
        EXPECT_EQ(vo.tradeModeID, QLatin1String(row.wantMode));
        // A null string is empty as well, so the two answers agree for a found market and for a
        // null one. They differ for an empty string that is not null, and that is the case this
        // check rejects.
        EXPECT_TRUE(vo.marketID.isEmpty() == vo.marketID.isNull()) << "nil, not empty, when nothing matched";
        EXPECT_EQ(vo.commodityID, QStringLiteral("AU"));
        EXPECT_EQ(vo.buyOrSell, 1u);
    }
    const QSize screen(390, 700);
    // The panel stands on the bar, which takes 55 points, so its top is 700 - 290 - 55 = 355.
    // Model 7 needs the tallest panel, 290; without it trade mode 1 gets 250 and mode 4 gets 230.
    // The extra 34 in the last line is added to the height, 264, so the panel grows upward and its
    // lower edge stays where it was.
    EXPECT_EQ(Bar::quickPanelFrame(screen, QStringLiteral("7"), QStringLiteral("1")), QRect(0, 700 - 290 - 55, 390, 290));
    EXPECT_EQ(Bar::quickPanelFrame(screen, QString(), QStringLiteral("1")), QRect(0, 700 - 250 - 55, 390, 250));
    EXPECT_EQ(Bar::quickPanelFrame(screen, QString(), QStringLiteral("4")), QRect(0, 700 - 230 - 55, 390, 230));
    EXPECT_EQ(Bar::quickPanelFrame(screen, QString(), QStringLiteral("4"), 34), QRect(0, 700 - 264 - 55, 390, 264));

    // A commodity whose property has not arrived is let through; it is a known status that stops a
    // flash trade. Status 1 is refused, and 2 and 3 lead to the alert about indexes.
    EXPECT_EQ(Bar::flashGate(nullptr), Bar::FlashGate::Go);
    for (const auto& [status, gate] : {std::pair{0, Bar::FlashGate::Go}, {1, Bar::FlashGate::Refused},
                                       {2, Bar::FlashGate::IndexAlert}, {3, Bar::FlashGate::IndexAlert}}) {
        Quotation_CommodityProperty p;
        p.status = status;
        EXPECT_EQ(Bar::flashGate(std::make_shared<const Quotation_CommodityProperty>(p)), gate) << status;
    }
}

TEST(CommodityDetailPageControl, BarsAndCurrentPage)
{
    CustomPageControl control;
    control.resize(390, 8);
    EXPECT_TRUE(control.testAttribute(Qt::WA_TransparentForMouseEvents)) << "touches reach the pages";
    const QList<QRect> dots = control.dotRects();
    ASSERT_EQ(dots.size(), 3);
    // Three 10 x 2 bars 6 apart (42 wide), centred, then 2 to the left.
    EXPECT_EQ(dots.first(), QRect((390 - 42) / 2 - 2, 3, 10, 2));
    // Two steps of 10 + 6 lie between the first bar and the last, hence 32. The bars are 2 high in
    // a control of 8, which puts their top at 3.
    EXPECT_EQ(dots.last().left() - dots.first().left(), 32);
    // Page numbers outside 0 to 2 are brought to the nearest end instead of being ignored, so the
    // control has a current bar whatever it is given.
    control.setCurrentPage(5);
    EXPECT_EQ(control.currentPage(), 2);
    control.setCurrentPage(-1);
    EXPECT_EQ(control.currentPage(), 0);
}

// Trade management as the detail screen sees it: it records the requests and hands the
// panel back as the test chooses.
class FakeTradeManager : public ProtocolTradeManagerCommunicate {
public:
    // Now runs the block inside the call, Later keeps it for the test to run, and Never drops it,
    // as a trade manager would that has no panel to give.
    enum class Answer { Now, Later, Never };
    NavigationController* gotoTradeManagerVC() override { return nullptr; }
    void getQuickTradeViewByTradeVO(const TradeVO& trade, std::function<void(ViewController*)> block) override
    {
        // Recorded before the answer, so a request counts even when no panel comes back.
        asked << trade;
        if (answer == Answer::Now) block(new ViewController);
        else if (answer == Answer::Later) pending = std::move(block);
    }
    ViewController* gotoMyFundView() override { return nullptr; }
    NavigationController* gotoTradeView(const TradeVO&) override { return nullptr; }
    NavigationController* gotoIssueView(const TradeVO&) override { return nullptr; }
    ViewController* gotoQuotation(const TradeVO&) override { return nullptr; }
    void exitTradeManagerwithTradeError(const QString&) override {}
    void cleanTradeMemoryData() override {}
    void exitLogonTrader() override {}
    QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() override { return {}; }

    Answer answer = Answer::Now;
    QList<TradeVO> asked;
    // Kept after it has been called, so one test can run it first with a panel and later with
    // null.
    std::function<void(ViewController*)> pending;
};

class FakeHost : public ProtocolFrameWorkCommunicate {
public:
    ViewController* getSelectedMemberVC() override { return nullptr; }
    ViewController* gotoQuotationView(const CommodityVO&) override { return nullptr; }
    // Records the record it was given and answers that the trade tab was opened.
    bool gotoTradeViewByTradeVO(const TradeVO& trade) override
    {
        tradeTab << trade;
        return true;
    }
    ProtocolQuotationCommunicate* QuotationCommunicateDelegate() override { return nullptr; }
    // Points to a member of this host, so the pointer is good as long as the host lives and the
    // receiver may not delete it.
    ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() override { return &trade; }
    bool gotoTradeViewByNavicationController(NavigationController*) override { return false; }
    FakeTradeManager trade;
    QList<TradeVO> tradeTab;
};

class CommodityDetailBarTest : public ChartFixture {
protected:
    void SetUp() override
    {
        ChartFixture::SetUp();
        // Alerts are kept for the whole application; one left by an earlier test would otherwise
        // be read as this test's message.
        AlertController::dismissPresentedAlerts();
        auto m = memory();
        // The stored own commodities are kept per user, so a user has to be set before a list is
        // read or written.
        m->setUserID(QStringLiteral("u1"));
        m->frameWorkCommunicate = host;
        // Connects quote market 31 with trade market 3086 under mode 4. This is why tests on
        // commodity AU of market 31 expect 3086 and "4" in the records handed over.
        m->setHqMarketInfoArray({{QStringLiteral("3086"), QStringLiteral("甲"), QString(), QString(), QStringLiteral("4|31")}});
        store(quote(10, 10.2f, 10.3f, 9.9f));
    }
    void TearDown() override
    {
        close();
        ChartFixture::TearDown();
    }
    // Alerts first: an alert still presented on a screen being deleted outlives its
    // presenter's own part.
    void close()
    {
        AlertController::dismissPresentedAlerts();
        settle();
        if (screen)
            for (AlertController* alert : screen->findChildren<AlertController*>()) delete alert;
        // The pointer is a QPointer and becomes null with the delete, so closing twice, or closing
        // when a test has deleted the screen or has not opened one, does nothing here.
        delete screen.data();
    }
    void open()
    {
        screen = new Quotation_CommodityDetailVC;
        screen->resize(390, 700);
        screen->show();
        // The charts are made some time after the screen is shown. Waiting for the first of them
        // gives the tests a screen that is ready.
        ASSERT_TRUE(pumpUntil([&] { return screen->minLineMainView() != nullptr; }));
    }
    static QString alertMessage()
    {
        // The alert presented last is the one read. With no alert up the result is an empty
        // string, which fails a comparison with a message instead of crashing.
        const auto alerts = AlertController::presentedAlerts();
        return alerts.isEmpty() ? QString() : alerts.last()->message();
    }
    // Reads the stored list as "commodity@market" and compares its length with the list in memory
    // on the way. Calling it thus also checks that an add or a delete reached both places; the
    // comparison covers the number of rows, not what they hold.
    static QStringList own(Quotation_TradeType type)
    {
        QStringList out;
        for (const auto& row : Quotation_NSUserDefaultsTools::myCommodity(type)) out << row.commodityID + "@" + row.marketID;
        EXPECT_EQ(memory()->myCommodityArray(type).size(), Quotation_NSUserDefaultsTools::myCommodity(type).size())
            << "memory and settings agree";
        return out;
    }
    // Looks the button up again on each call, so a test does not keep a pointer into a screen that
    // it has closed in the meantime.
    Button* barButton(Bar::ButtonIndex i) const { return screen->bottomMenuView()->button(i); }

    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
    QPointer<Quotation_CommodityDetailVC> screen;
};

} // namespace

TEST_F(CommodityDetailBarTest, FlashBuyAndSellHandTheCommodityToTradeManagement)
{
    open();
    host->trade.answer = FakeTradeManager::Answer::Now;
    screen->flashSellButtonClickHandle();
    ASSERT_EQ(host->trade.asked.size(), 1);
    const TradeVO sell = host->trade.asked.first();
    // The record carries the trade market 3086, not the quote market 31 the screen shows.
    EXPECT_EQ(sell.marketID, QStringLiteral("3086"));
    EXPECT_EQ(sell.tradeModeID, QStringLiteral("4"));
    EXPECT_EQ(sell.commodityID, QStringLiteral("AU"));
    EXPECT_EQ(sell.buyOrSell, 1u);
    // Held by QPointer so that the test can tell later whether the panel was deleted when another
    // took its place.
    QPointer<ViewController> first = screen->oneprderViewController();
    ASSERT_TRUE(first) << "a panel given at once is placed at once";
    EXPECT_EQ(first->parentWidget(), screen.data());
    // Trade mode 4 gives a height of 230, so the panel starts at y 415 and ends where the bar
    // begins.
    EXPECT_EQ(first->geometry(), QRect(0, 700 - 230 - 55, 390, 230));
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(View::backgroundColor(first), QColor(Qt::white)) << "over the charts it has a ground to be read on";

    // Later, from another thread: placed on the GUI thread over the earlier one.
    host->trade.answer = FakeTradeManager::Answer::Later;
    screen->flashBuyButtonClickHandle();
    EXPECT_EQ(host->trade.asked.last().buyOrSell, 0u);
    // Until the new panel arrives, the one placed before is still the screen's current panel.
    EXPECT_EQ(screen->oneprderViewController(), first.data());
    ViewController* later = new ViewController;
    // The join blocks the GUI thread, so the block has to return without waiting for it; the
    // placing happens afterwards, while pumpUntil runs the event loop. The lambda takes a copy of
    // the block, and the original stays usable for the null call below.
    std::thread([block = host->trade.pending, later] { block(later); }).join();
    ASSERT_TRUE(pumpUntil([&] { return screen->oneprderViewController() == later; }));
    EXPECT_TRUE(first) << "the earlier panel stays beneath";
    // Exactly one entry: the panel is added as a child controller once, even though it came
    // through another thread.
    EXPECT_EQ(screen->childViewControllers().count(later), 1);

    // A repaint takes the panel's view away; a nil panel and a block never called change nothing.
    screen->repaintAllMainView();
    EXPECT_FALSE(later->isVisible());
    host->trade.pending(nullptr);
    host->trade.answer = FakeTradeManager::Answer::Never;
    screen->flashBuyButtonClickHandle();
    settle();
    EXPECT_EQ(screen->oneprderViewController(), later);
    // One sell and two buys. The last buy was asked for although its answer never came.
    EXPECT_EQ(host->trade.asked.size(), 3);
}

TEST_F(CommodityDetailBarTest, APanelForAClosedScreenIsNotPlaced)
{
    open();
    host->trade.answer = FakeTradeManager::Answer::Later;
    screen->flashBuyButtonClickHandle();
    // The request is still open when the screen goes. The block outlives it and has to notice that
    // there is nobody left to give the panel to.
    delete screen.data();
    QPointer<ViewController> panel = new ViewController;
    host->trade.pending(panel);
    settle();
    // Ownership of the panel passed to the block with the call, so the block has to delete it when
    // it cannot place it; the QPointer turning null shows that it did.
    EXPECT_FALSE(panel) << "nobody shows it, so it goes";
}

TEST_F(CommodityDetailBarTest, FlashTradingRefusedForIndexesAndClosedCommodities)
{
    const struct {
        const char* name;
        int status;
        bool buy;
        const char* message;
    } rows[] = {
        {"index, buy", 2, true, "指数不能闪电买入"},
        {"index, sell", 3, false, "指数不能闪电卖出"},
        {"closed, buy", 1, true, "该商品暂时不能闪电买入"},
        {"closed, sell", 1, false, "该商品暂时不能闪电卖出"},
    };
    open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The status is changed under an open screen, so the buttons have to look at the property
        // when they are pressed rather than remember it from the opening.
        setProperty(row.status, 0.01);
        AlertController::dismissPresentedAlerts();
        row.buy ? screen->flashBuyButtonClickHandle() : screen->flashSellButtonClickHandle();
        settle();
        EXPECT_EQ(alertMessage(), QString::fromUtf8(row.message));
        // The host's list is not cleared between rows, so it being empty after the last row shows
        // that none of the four presses reached trade management.
        EXPECT_TRUE(host->trade.asked.isEmpty());
    }
}

TEST_F(CommodityDetailBarTest, TradeOpensTheHostsTradeTab)
{
    open();
    screen->tradeButtonClickHandle();
    // Waits for the host to be called, since the hand-over need not happen within the click
    // itself. The direction is then 0, the same value a buy has.
    ASSERT_TRUE(pumpUntil([&] { return !host->tradeTab.isEmpty(); }));
    EXPECT_EQ(host->tradeTab.first().marketID, QStringLiteral("3086"));
    EXPECT_EQ(host->tradeTab.first().tradeModeID, QStringLiteral("4"));
    EXPECT_EQ(host->tradeTab.first().commodityID, QStringLiteral("AU"));
    EXPECT_EQ(host->tradeTab.first().buyOrSell, 0u);
}

TEST_F(CommodityDetailBarTest, OwnCommodityAddAndDeleteUnderTheScreensTradeMode)
{
    memory()->setCurMarketID(QStringLiteral("31"));
    open();
    // The captions are looked up in the bundle the screen uses, so the test does not depend on
    // their wording.
    const QString add = Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("AddMyCommodity"));
    const QString del = Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("DeleteMyCommodity"));
    EXPECT_FALSE(screen->isMyCommodity());
    EXPECT_EQ(barButton(Bar::MyCommodity)->title(), add);

    screen->addDeleteMyCommodityButtonClickHandle();
    settle();
    // Trade mode 4, set by the fixture, files the commodity in the Timebargain list.
    EXPECT_EQ(own(Quotation_TradeType::Timebargain), QStringList{"AU@31"});
    EXPECT_TRUE(screen->isMyCommodity());
    EXPECT_EQ(barButton(Bar::MyCommodity)->title(), del);
    EXPECT_EQ(alertMessage(), QStringLiteral("AU已加入自选"));

    // Two rows of the commodity: a delete takes the first only.
    Quotation_MyCommodityQuote twin;
    twin.marketID = QStringLiteral("31");
    twin.commodityID = QStringLiteral("AU");
    // The same two rows go to the settings and to memory, because the screen uses both and own()
    // expects them to be of equal length.
    Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Timebargain, {twin, twin});
    memory()->setMyCommodityArray(Quotation_TradeType::Timebargain, {twin, twin});
    screen->addDeleteMyCommodityButtonClickHandle();
    settle();
    EXPECT_EQ(own(Quotation_TradeType::Timebargain), QStringList{"AU@31"});
    EXPECT_EQ(alertMessage(), QStringLiteral("AU已从自选中删除"));
    EXPECT_TRUE(screen->isMyCommodity()) << "the second row is still there";
    EXPECT_EQ(barButton(Bar::MyCommodity)->title(), del);
    // The second delete takes the remaining row. Now the commodity is no longer an own one and the
    // caption goes back to the add.
    screen->addDeleteMyCommodityButtonClickHandle();
    EXPECT_TRUE(own(Quotation_TradeType::Timebargain).isEmpty());
    EXPECT_FALSE(screen->isMyCommodity());
    EXPECT_EQ(barButton(Bar::MyCommodity)->title(), add);
}

TEST_F(CommodityDetailBarTest, OwnCommodityButtonTurnsBackAfterADeleteAndAddsAgain)
{
    const QString add = Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("AddMyCommodity"));
    const QString del = Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("DeleteMyCommodity"));
    Quotation_MyCommodityQuote gold;
    gold.marketID = QStringLiteral("31");
    gold.commodityID = QStringLiteral("AU");
    // Both rows begin with a memory list and a stored list that disagree. In the first, the change
    // of user has to drop the first user's list, so the button starts with the add. In the second,
    // the button starts with the delete although nothing is stored, and the first tap has to bring
    // it back to the add.
    const struct {
        const char* name;
        std::function<void()> before;
        const char* firstCaption;   // AddMyCommodity or DeleteMyCommodity
    } rows[] = {
        {"another user logs on: the lists in memory were the first user's",
         [&] {
             Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Timebargain, {gold});
             memory()->setMyCommodityArray(Quotation_TradeType::Timebargain, {gold});
             QuotationCommunicate::setUserID(QStringLiteral("u2"));
         },
         "AddMyCommodity"},
        {"the list in memory holds what is no longer stored",
         [&] { memory()->setMyCommodityArray(Quotation_TradeType::Timebargain, {gold}); }, "DeleteMyCommodity"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        memory()->setUserID(QStringLiteral("u1"));
        // Storing writes to the list of the current user, so the user is switched to clear both
        // lists. Afterwards u1 is set again and the memory list emptied, which gives the second
        // row the same start as the first.
        for (const char* user : {"u1", "u2"}) {
            memory()->setUserID(QLatin1String(user));
            Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Timebargain, {});
        }
        memory()->setUserID(QStringLiteral("u1"));
        memory()->setMyCommodityArray(Quotation_TradeType::Timebargain, {});
        row.before();
        open();
        // Dismisses the previous message first, so the one read afterwards belongs to this tap.
        // The tap goes through the button itself and not through the screen's handler, so a
        // disabled or covered button would show.
        const auto tapOwn = [&] {
            AlertController::dismissPresentedAlerts();
            Button* b = barButton(Bar::MyCommodity);
            tap(b, b->rect().center());
            settle();
        };
        EXPECT_EQ(barButton(Bar::MyCommodity)->title(),
                  Bundle(QuotationCommunicate::bundleName()).localizedString(QLatin1String(row.firstCaption)));
        if (QLatin1String(row.firstCaption) == QLatin1String("DeleteMyCommodity")) {
            tapOwn();
            EXPECT_EQ(barButton(Bar::MyCommodity)->title(), add) << "nothing stored: the button offers the add";
            EXPECT_FALSE(screen->isMyCommodity());
        }
        // Add, delete, add again: each tap changes the stored list and turns the button.
        const struct {
            QString message, caption;
            QStringList stored;
        } taps[] = {
            {QStringLiteral("AU已加入自选"), del, {"AU@31"}},
            {QStringLiteral("AU已从自选中删除"), add, {}},
            {QStringLiteral("AU已加入自选"), del, {"AU@31"}},
        };
        for (const auto& t : taps) {
            tapOwn();
            EXPECT_EQ(alertMessage(), t.message);
            EXPECT_EQ(barButton(Bar::MyCommodity)->title(), t.caption);
            EXPECT_EQ(own(Quotation_TradeType::Timebargain), t.stored);
        }
        // Closed within the loop because open() makes a new screen without deleting the one
        // before.
        close();
    }
}

TEST_F(CommodityDetailBarTest, OwnCommodityRefusals)
{
    // Writes n different commodities to the Quote list of the settings and leaves the memory list
    // alone; n of 0 clears what an earlier row stored.
    const auto fill = [](int n) {
        QList<Quotation_MyCommodityQuote> rows;
        for (int i = 0; i < n; ++i) {
            Quotation_MyCommodityQuote row;
            row.marketID = QStringLiteral("9");
            row.commodityID = QString::number(i);
            rows << row;
        }
        Quotation_NSUserDefaultsTools::setMyCommodity(Quotation_TradeType::Quote, rows);
    };
    const QString limit =
        Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("NoMoreThan100MyCommodity"));
    // In the last row the hundred commodities lie in the Quote list while mode 4 would add to
    // Timebargain. The refusal shows that the limit counts the lists together and not just the one
    // being added to.
    const struct {
        const char* name;
        const char* tradeMode;
        int status;
        int stored;
        QString message;
    } rows[] = {
        {"a trade mode without a list stores nothing and says so", "2", 0, 0, QStringLiteral("该商品暂时不能加入自选")},
        {"a closed commodity", "4", 1, 0, QStringLiteral("该商品暂时不能加入自选")},
        {"a hundred own commodities are the limit", "4", 0, 100, limit},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Mode, property and stored lists are set before the screen opens, so it starts with them
        // in place.
        memory()->setCurTradeModeID(QLatin1String(row.tradeMode));
        setProperty(row.status, 0.01);
        fill(row.stored);
        open();
        AlertController::dismissPresentedAlerts();
        screen->addDeleteMyCommodityButtonClickHandle();
        settle();
        EXPECT_EQ(alertMessage(), row.message);
        EXPECT_TRUE(own(Quotation_TradeType::Timebargain).isEmpty());
        // The refused add must also leave the other list as long as it was.
        EXPECT_EQ(Quotation_NSUserDefaultsTools::myCommodity(Quotation_TradeType::Quote).size(), row.stored);
        EXPECT_FALSE(screen->isMyCommodity());
        close();
    }
}

TEST_F(CommodityDetailBarTest, ThePageIndicatorSitsBelowTheChartsItNeverCovers)
{
    // The charts put their time and date labels on their lowest rows: the indicator lies
    // in the strip under the pages, with the bottom bar shown or hidden, upright or turned.
    const struct {
        const char* name;
        bool barHidden;
        QSize size;
    } rows[] = {
        {"bar shown", false, {390, 700}},
        {"bar hidden", true, {390, 700}},
        {"landscape", false, {800, 390}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the screen is made, so that it is laid out without the bar from the start;
        // the size, in contrast, is changed on the open screen to make it lay itself out again.
        memory()->bottomViewHidden = row.barHidden;
        open();
        screen->resize(row.size);
        settle();
        const QRect dots = screen->pageControl()->geometry();
        EXPECT_TRUE(screen->rect().contains(dots));
        EXPECT_GT(dots.height(), 0);
        for (Quotation_PaintMainView* page : {screen->minLineMainView(), screen->kLineMainView()}) {
            // A chart page that has not been made yet is null and is skipped. The minute chart
            // exists, because open() waited for it.
            if (!page) continue;
            // The charts lie inside scrolled containers, so their place is converted to the
            // screen's coordinates before it is compared with the indicator's.
            const QRect chart(page->mapTo(screen.data(), QPoint(0, 0)), page->size());
            // QRect::bottom() is the last row inside the rectangle, so the first free row is
            // bottom() + 1 and the indicator may start there.
            EXPECT_GE(dots.top(), chart.bottom() + 1) << "covers the chart's lowest rows";
        }
        close();
    }
    memory()->bottomViewHidden = false;
}

TEST_F(CommodityDetailBarTest, ACommodityChosenInTheSearchBringsItsTradeMode)
{
    open();
    // These three calls stand for a finger swipe to the second page: the drag begins, the content
    // moves by one page width, and the page index is taken over when the movement comes to rest.
    screen->scrollViewWillBeginDragging();
    screen->setContentOffset(screen->pageWidth());
    screen->scrollViewDidEndDecelerating();
    ASSERT_EQ(screen->pageIndex(), 1);
    screen->searchFinished(Quotation_CommodityInfo(QStringLiteral("31"), QStringLiteral("AG")), QStringLiteral("3"));
    EXPECT_EQ(memory()->curTradeModeID(), QStringLiteral("3"));
    EXPECT_EQ(memory()->curCommodityInfo().commodityID, QStringLiteral("AG"));
    // A new commodity starts on the first page again. Index, page type, indicator and scroll
    // offset are checked one by one, because a leftover offset would show another page than the
    // index names.
    EXPECT_EQ(screen->pageIndex(), 0);
    EXPECT_EQ(screen->currentPageType(), 1);
    EXPECT_EQ(screen->pageControl()->currentPage(), 0);
    EXPECT_EQ(screen->contentOffset(), 0);
    // The commodity goes to the Quote list, since the search brought mode 3. Had the screen kept
    // the mode it was opened with, 4, it would have landed in Timebargain.
    screen->addDeleteMyCommodityButtonClickHandle();
    EXPECT_EQ(own(Quotation_TradeType::Quote), QStringList{"AG@31"}) << "filed under the chosen commodity's trade type";
    EXPECT_TRUE(own(Quotation_TradeType::Timebargain).isEmpty());
}

TEST_F(CommodityDetailBarTest, TheCommentServiceOpensOrClosesTheCommentButton)
{
    FakeHttpServer server;
    memory()->commentUrl = server.url(QStringLiteral("/comment/mobile"));
    const auto reply = [](const char* body) {
        FakeReply r;
        // The XML declares GBK, and GB18030 encodes the characters of GBK with the same bytes, so
        // the body matches its declaration.
        QStringEncoder encode("GB18030");
        r.body = encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='sfktpl'>") +
                        QString::fromUtf8(body) + QStringLiteral("</REP></DWIK_MOBILE>"));
        return r;
    };
    // One screen asked again and again (a reset asks anew), each answer flipping the state
    // the one before left, so every answer is seen to arrive.
    const struct {
        const char* name;
        FakeReply answer;
        bool open;
    } rows[] = {
        {"closed", reply("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><SF>N</SF></RESULT>"), false},
        {"open", reply("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><SF>Y</SF></RESULT>"), true},
        {"a failed request, whatever SF says", reply("<RESULT><RETCODE>-1</RETCODE><MESSAGE>x</MESSAGE><SF>Y</SF></RESULT>"),
         false},
        {"open again", reply("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><SF>Y</SF></RESULT>"), true},
        {"no answer", FakeReply{200, {}, QStringLiteral("text/xml"), {}, 0, true}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.setDefaultReply(row.answer);
        // The count is taken before the screen asks, and the test then waits for exactly one
        // request more; two requests for one reset could overshoot it.
        const int before = server.requestCount();
        // The first row opens the screen, whose set-up asks the service by itself; the later rows
        // reset the same screen.
        if (!screen) open();
        else screen->reSetView();
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == before + 1; }));
        // The request names the quote market and the commodity on the screen, 31 and AU, not the
        // trade market 3086.
        EXPECT_TRUE(QString::fromLatin1(server.lastRequest().body).contains(QStringLiteral("<SCBH>31</SCBH><SPBH>AU</SPBH>")));
        Button* comment = barButton(Bar::Comment);
        // A closed comment button is still shown; it is disabled and darkened with black at an
        // alpha of 77 out of 255, about 30 percent.
        EXPECT_TRUE(comment->isVisible());
        ASSERT_TRUE(pumpUntil([&] { return comment->isEnabled() == row.open; }));
        EXPECT_EQ(comment->backgroundColor(), row.open ? QColor(Qt::transparent) : QColor(0, 0, 0, 77));
    }
}
