// The main trade page: cards by trade mode and generation, the funds line, pending
// requests, the binding offer, the exit and a trader that vanished.
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainPageVC.h"
#include "YR_TradeManager/Services/TradeManager_ParkedQuickTrade.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TraderManager_NSUserDefaultTools.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/PollingThread.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "support/FakeHttpServer.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// ---------------------------------------------------------------- the card table

struct LayoutRow {
    const char* name;
    QStringList modes;
    bool m6;
    bool qr;
    const char* power;
    // "<card>@<y>+<height>" per card, in order
    QStringList cards;
    QStringList bankModes;
    // The three follow from the foot of the last card: 10 points below it the password row, 55
    // further the exit button, 60 further the end of the content. With quoteView@410+100 that is
    // 520, 575 and 635.
    int changePasswordY, exitY, contentHeight;
};

// The names stand in the order of the enumerators and are indexed by their value. An enumerator
// inserted or moved in TradeMainCard has to be inserted or moved here too, or rows would be
// compared under wrong names.
QString cardName(TradeMainCard c)
{
    static const char* names[] = {"issueM6View", "issueView", "quoteM6View", "quoteView", "timeBargainM6View",
                                  "timeBargain", "bankM6View", "bankView", "saleM6View", "saleM3View",
                                  "directSellM6View", "directSellM3View", "reactM6View", "turnDateView"};
    return QString::fromLatin1(names[static_cast<int>(c)]);
}

// Cards stack in the order of the modes, starting at 140, or at 210 under the QR row, with 10
// points between them: 140 + 260 + 10 puts the second card at 410. The bank list keeps the order
// of the modes that have a card, without "6". Modes "1" and "8" share one card, placed where the
// first of them stands, yet both stay in the list.
TEST(TradeMainPageLayout, CardsOrderHeightsAndBankModes)
{
    // Shared by the first two rows because "11" tells the generations apart: on M3 it has neither
    // a card nor a place in the bank list, on M6 it has both.
    const QStringList some{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("11")};
    const LayoutRow rows[] = {
        {"M3: no react card", some, false, true, "0",
         {QStringLiteral("issueView@140+260"), QStringLiteral("quoteView@410+100")},
         {QStringLiteral("1"), QStringLiteral("3")}, 520, 575, 635},
        {"M6 with the QR row: react card and mode appended", some, true, true, "0",
         {QStringLiteral("issueM6View@210+260"), QStringLiteral("quoteM6View@480+100"), QStringLiteral("reactM6View@590+100")},
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("11")}, 700, 755, 815},
        {"M6 without the QR row", {QStringLiteral("8")}, true, false, "0", {QStringLiteral("issueM6View@140+260")},
         {QStringLiteral("8")}, 410, 465, 525},
        {"no trade modes", {}, false, false, "0", {}, {}, 140, 195, 255},
        {"no trade modes, M6 with the QR row", {}, true, true, "0", {}, {}, 210, 265, 325},
        {"the QR row only on M6", {}, false, true, "1", {}, {}, 140, 195, 255},
        {"M6 bank for power 1, left out of the bank list", {QStringLiteral("6"), QStringLiteral("4")}, true, false, "1",
         {QStringLiteral("bankM6View@140+147"), QStringLiteral("timeBargainM6View@297+180")}, {QStringLiteral("4")}, 487, 542, 602},
        {"M6 bank for another power: as high, its password row whole", {QStringLiteral("6")}, true, false, "2",
         {QStringLiteral("bankM6View@140+147")}, {}, 297, 352, 412},
        {"M3 bank", {QStringLiteral("6")}, false, false, "1", {QStringLiteral("bankView@140+160")}, {}, 310, 365, 425},
        {"modes without cards", {QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("")},
         false, false, "0", {}, {}, 140, 195, 255},
        {"M3 sale, turn-date, direct-sell",
         {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("12")}, false, false, "0",
         {QStringLiteral("saleM3View@140+340"), QStringLiteral("turnDateView@490+180"), QStringLiteral("directSellM3View@680+260")},
         {QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("12")}, 950, 1005, 1065},
        {"M3 with both issue modes: one issue card, no empty band, both modes handed on",
         {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("3")}, false, false, "0",
         {QStringLiteral("saleM3View@140+340"), QStringLiteral("issueView@490+260"), QStringLiteral("quoteView@760+100")},
         {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("3")}, 870, 925, 985},
        {"M6 with both issue modes", {QStringLiteral("8"), QStringLiteral("1")}, true, false, "0",
         {QStringLiteral("issueM6View@140+260")}, {QStringLiteral("8"), QStringLiteral("1")}, 410, 465, 525},
        {"M6 sale, time-bargain, direct-sell",
         {QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("12")}, true, false, "0",
         {QStringLiteral("saleM6View@140+340"), QStringLiteral("timeBargainM6View@490+180"), QStringLiteral("directSellM6View@680+260")},
         {QStringLiteral("10"), QStringLiteral("4"), QStringLiteral("12")}, 950, 1005, 1065},
    };
    for (const LayoutRow& row : rows) {
        const TradeMainPageLayout layout = tradeMainPageLayout(row.modes, row.m6, row.qr, QString::fromLatin1(row.power));
        QStringList cards;
        for (const auto& p : layout.cards) cards << QStringLiteral("%1@%2+%3").arg(cardName(p.card)).arg(p.y).arg(p.height);
        EXPECT_EQ(cards, row.cards) << row.name;
        EXPECT_EQ(layout.bankTradeModelArray, row.bankModes) << row.name;
        EXPECT_EQ(layout.showsQRCodeRow, row.m6 && row.qr) << row.name;
        EXPECT_EQ(layout.changePasswordY, row.changePasswordY) << row.name;
        EXPECT_EQ(layout.exitY, row.exitY) << row.name;
        EXPECT_EQ(layout.contentHeight, row.contentHeight) << row.name;
    }
}

TEST(TradeMainPageLayout, ShowOperationsBeforeAndAfter)
{
    // The texts before and after name the show operations of a card; an empty one stands for none.
    // The direct-sell cards and the M6 bank card have theirs in before, the others that have one
    // have it in after. Mode "10" carries the same operation name as the M3 issue card, on both
    // generations.
    const struct {
        const char* mode;
        bool m6;
        const char* before;
        const char* after;
    } cases[] = {
        {"1", false, "", "TradeManager_TradeMainIssueViewViewShow"},
        {"1", true, "", ""},
        {"10", true, "", "TradeManager_TradeMainIssueViewViewShow"},
        {"10", false, "", "TradeManager_TradeMainIssueViewViewShow"},
        {"6", true, "initView", ""},
        {"6", false, "", ""},
        {"12", true, "tradeMainDirectSellM6ViewViewShow", ""},
        {"12", false, "tradeMainDirectSellM3ViewViewShow", ""},
        {"3", true, "", ""},
    };
    for (const auto& c : cases) {
        const auto layout = tradeMainPageLayout({QString::fromLatin1(c.mode)}, c.m6, false, QStringLiteral("1"));
        ASSERT_EQ(layout.cards.size(), 1) << c.mode;
        EXPECT_EQ(layout.cards[0].before, QString::fromLatin1(c.before)) << c.mode << c.m6;
        EXPECT_EQ(layout.cards[0].after, QString::fromLatin1(c.after)) << c.mode << c.m6;
    }
}

// ---------------------------------------------------------------- the page in a window

class IdleThread : public PollingThread {
public:
    using PollingThread::PollingThread;
};

// A session check that has ended by itself, as after a failed transfer.
class EndedThread : public PollingThread {
public:
    using PollingThread::PollingThread;

protected:
    // Returning at once leaves the thread finished, the state that the test with
    // sessionCheckThread()->isFinished() waits for.
    void run() override {}
};

// The code is the last parameter but fills %1; the rest follow in order. TC comes out as the
// capital, TPL as the profit, and TPL over TPM as the ratio: 3 and 200 make 1.50%. CUF is fixed,
// as the tests here compare nothing with it.
QByteArray assetReply(const char* tc, const char* tpl, const char* tpm, const char* code = "0")
{
    return QStringLiteral("<DWIK_MOBILE><REP name='asset_data_query'><RESULT><RETCODE>%1</RETCODE><MESSAGE></MESSAGE>"
                          "<TC>%2</TC><CUF>1</CUF><TPL>%3</TPL><TPM>%4</TPM></RESULT></REP></DWIK_MOBILE>")
        .arg(QString::fromLatin1(code), QString::fromLatin1(tc), QString::fromLatin1(tpl), QString::fromLatin1(tpm))
        .toUtf8();
}

const QByteArray kLogoffOk = "<DWIK_MOBILE><REP name='user_logoff'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                             "</RESULT></REP></DWIK_MOBILE>";

class TradeMainPageTest : public test::QorvTest {
protected:
    // The gate, the fakes and the thread factories must be in place before a page opens, as the
    // page starts threads and may call a module as soon as it loads.
    void SetUp() override
    {
        test::QorvTest::SetUp();
        Clock::setCurrent(std::make_shared<ManualClock>());
        TradeManagerCommunicate::registerScreens();
        gate = std::make_shared<test::ScriptedSessionGate>();
        TradeManager_SessionGate::install(gate);
        fakes = test::registerFakeEntries();
        // The first factory makes the session check, the second the message thread. IdleThread
        // adds nothing to its base; a test that needs another kind of thread installs its own
        // factories.
        TradeManager_MemoryData::setThreadFactories([] { return std::make_unique<IdleThread>(); },
                                                    [] { return std::make_unique<IdleThread>(); });
        auto m = TradeManager_MemoryData::getInstance();
        facade = std::make_shared<TradeManagerCommunicate>();
        m->tradeManagerCommunicate = facade;
        m->userName = QStringLiteral("u1");
        // The tests pick the generation through the market: "Y" makes 3086 an M6 market, "N" makes
        // 3087 an M3 one.
        m->allMarketInfoArray = {market("3086", "甲市场", "Y"), market("3087", "乙市场", "N")};
        // Every request that is not a log-off gets the funds answer, 12.5 over 250, so a page that
        // has just opened can fill its funds line without more set-up.
        server.setHandler([](const test::RecordedRequest& r) {
            test::FakeReply reply;
            reply.body = r.body.contains("user_logoff") ? kLogoffOk : assetReply("1234.5", "12.5", "250");
            return reply;
        });
    }
    void TearDown() override
    {
        // The page goes first, since it uses the store, the gate and the threads taken down after
        // it. Background log-offs may still run without a window, so they are waited for before
        // dispose() removes the store.
        window.reset();
        test::settle();
        TradeManagerCommunicate::waitForLogoffs();
        auto m = TradeManager_MemoryData::getInstance();
        m->stopThreads();
        m->joinStoppedThreads();
        AlertController::dismissPresentedAlerts();
        test::settle();
        // These are process-wide settings; left in place, the factories, gate and clock of this
        // test would reach the next one.
        TradeManager_MemoryData::setThreadFactories({}, {});
        TradeManager_SessionGate::install(nullptr);
        TradeManager_MemoryData::dispose();
        ModuleRegistry::reset();
        Clock::setCurrent(nullptr);
        test::QorvTest::TearDown();
    }
    static std::shared_ptr<MarketVO> market(const char* id, const char* name, const char* m6)
    {
        auto m = test::sampleMarket(id, name, m6);
        m->logo = QStringLiteral("/logo.png ");
        return m;
    }
    // Logs a trader of the market on with the modes and makes it current.
    void logOn(const char* marketID, const QStringList& modes, const char* power = "1", const char* traderID = "T0001")
    {
        TradeManager_CurrentTraderInfoVO t;
        t.marketID = QString::fromLatin1(marketID);
        t.traderID = QString::fromLatin1(traderID);
        t.memberID = QStringLiteral("M01");
        t.sessionID = QStringLiteral("5501");
        t.traderPower = QLatin1String(power);
        t.entranceTradeModelID = modes.value(0);
        t.entranceTradeServerURL = server.url(QStringLiteral("/issue-frontend-trade/mobileHttpServlet"));
        t.tradeServerDic.insert(QStringLiteral("1"), server.url(QStringLiteral("/issue-frontend-trade/mobileHttpServlet")));
        for (const QString& mode : modes) {
            auto model = std::make_shared<ZTradeModel>();
            model->trademodeID = mode;
            t.tradeModelsArray.append(model);
        }
        auto m = TradeManager_MemoryData::getInstance();
        // The trader is added to those logged on and then made current, so after two calls in a
        // row both are logged on and the last one is current. The tests with two traders build on
        // this.
        m->setLogonTrader(t);
        m->setCurrentTraderInfo(t);
    }
    void open()
    {
        // The navigation controller holds the page as its root, so a stack of size 1 means nothing
        // was pushed. The threads, handlers and pending requests a test needs must be set before
        // this call, because the page acts on them as it appears.
        window = std::make_unique<MainWindow>();
        page = new TradeManager_TradeMainPageVC;
        nav = new NavigationController(page);
        window->setRootViewController(nav);
        window->show();
        test::settle();
    }
    // The line is empty until an answer arrives. A refused one writes "--", so this means that an
    // answer came, not that there are funds. The check of page covers the time when no page exists
    // and the QPointer is null.
    bool fundsShown() const { return page && page->currentCapital->text() != QString(); }

    std::shared_ptr<test::ScriptedSessionGate> gate;
    std::shared_ptr<TradeManagerCommunicate> facade;
    QMap<QString, std::shared_ptr<test::FakeModuleEntry>> fakes;
    test::FakeHttpServer server;
    std::unique_ptr<MainWindow> window;
    QPointer<TradeManager_TradeMainPageVC> page;
    QPointer<NavigationController> nav;
};

TEST_F(TradeMainPageTest, LoadStartsTheMessageThreadOnM6Only)
{
    const struct {
        const char* market;
        bool messages;
    } cases[] = {{"3086", true}, {"3087", false}};
    for (const auto& c : cases) {
        logOn(c.market, {QStringLiteral("1")});
        open();
        auto m = TradeManager_MemoryData::getInstance();
        EXPECT_NE(m->sessionCheckThread(), nullptr) << c.market;
        EXPECT_EQ(m->messageThread() != nullptr, c.messages) << c.market;
        // Waiting for the funds lets the request of this page end before its window is taken down.
        ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
        window.reset();
        test::settle();
        // Without this the second pass would still find the message thread of the first, and the
        // M3 market would seem to have started one.
        m->stopThreads();
        m->joinStoppedThreads();
    }
}

TEST_F(TradeMainPageTest, CardsHeaderAndBankListOfTheCurrentTrader)
{
    logOn("3087", {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("11")});
    open();
    auto* issue = page->card(TradeMainCard::issueView);
    EXPECT_EQ(issue->parentWidget(), page->contentView);
    EXPECT_TRUE(issue->isVisible());
    EXPECT_EQ(issue->geometry().y(), 140);
    EXPECT_EQ(issue->geometry().height(), 260);
    // The cards have a margin of 5 points on each side, hence the 10 taken from the width.
    EXPECT_EQ(issue->geometry().x(), 5);
    EXPECT_EQ(issue->width(), page->width() - 10);
    EXPECT_EQ(issue->shownOperations(), QStringList{QStringLiteral("TradeManager_TradeMainIssueViewViewShow")});
    EXPECT_EQ(issue->delegate, page.data());
    EXPECT_STREQ(issue->cardClassName(), "TradeManager_TradeMainIssueView");
    EXPECT_EQ(page->card(TradeMainCard::quoteView)->geometry().y(), 410);
    // These card objects exist although this M3 page does not place them; being a child of
    // contentView is what marks a card as laid out. Mode "11" is among the modes but has no card
    // here.
    EXPECT_NE(page->card(TradeMainCard::reactM6View)->parentWidget(), page->contentView);
    EXPECT_NE(page->card(TradeMainCard::issueM6View)->parentWidget(), page->contentView);
    EXPECT_EQ(page->contentViewHeight, 635);
    EXPECT_EQ(page->contentView->height(), 635);
    EXPECT_EQ(page->changePasswordView->geometry().y(), 520);
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->bankTradeModelArray(), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(page->marketNameLabel->text(), QStringLiteral("乙市场"));
    EXPECT_EQ(page->traderIDLabel->text(), QStringLiteral("T0001"));
    EXPECT_FALSE(page->marketImageView->image().isNull()) << "the placeholder while the logo downloads";

    // A second layout repeats the show calls and lays out the same cards again.
    page->initData();
    // The pointer issue was taken before the second layout. Two operations recorded on it show
    // that the page reuses the card object and does not make a new one.
    EXPECT_EQ(issue->shownOperations().size(), 2);
    EXPECT_EQ(issue->geometry().y(), 140);
}

// Every card the page lays out is filled by its rows of buttons down to its foot, on both
// generations: the page gives a card of a kind one height, and a card whose rows stopped
// short of it showed a blank band under them (68 points under the issue card, 102 under
// the M3 sale card). The rows stay under the title, apart and at least 40 high.
TEST_F(TradeMainPageTest, EveryCardsRowsReachItsFoot)
{
    // The lists name one mode per card: "1" without "8", which would share its card, and no "11"
    // on M3, which has none there. Only so can the number of cards laid out equal the number of
    // modes at the end.
    const struct {
        const char* market;
        QStringList modes;
        const char* power;
    } markets[] = {
        {"3086", {"1", "3", "4", "6", "9", "10", "11", "12"}, "1"},
        {"3087", {"1", "3", "4", "6", "9", "10", "12"}, "1"},
        // Without power "1" the M6 bank card still shows its fund-password row.
        {"3086", {"6"}, "0"},
    };
    for (const auto& m : markets) {
        SCOPED_TRACE(std::string(m.market) + ", power " + m.power);
        logOn(m.market, m.modes, m.power);
        open();
        int laidOut = 0;
        for (int i = 0; i < kTradeMainCardCount; ++i) {
            TradeManager_TradeMainCardView* card = page->card(static_cast<TradeMainCard>(i));
            // A card of the other generation, or of a mode not in the list, is not a child of
            // contentView and is passed over.
            if (!card || card->parentWidget() != page->contentView) continue;
            SCOPED_TRACE(card->cardClassName());
            ++laidOut;
            // Filled through isVisibleTo(card), which asks whether a button would show if the card
            // did, so hidden buttons are left out whatever the state of the window.
            QList<QRect> shown;
            for (Button* b : card->buttons())
                if (b->isVisibleTo(card)) shown << b->geometry();
            ASSERT_FALSE(shown.isEmpty());
            int foot = 0;
            for (const QRect& r : shown) {
                // QRect::bottom() is the last row inside the rectangle, top + height - 1. A button
                // at 60 with height 40 has bottom 99 and its foot at 100.
                foot = qMax(foot, r.bottom() + 1);
                EXPECT_GE(r.top(), 60) << "under the title";
                EXPECT_GE(r.height(), 40);
                EXPECT_LE(r.bottom() + 1, card->height()) << "inside the card";
                for (const QRect& other : shown) {
                    if (other != r) {
                        EXPECT_FALSE(other.intersects(r)) << "buttons apart";
                    }
                }
            }
            // A margin of up to 24 points under the last row is accepted; that no button reaches
            // past the card is checked above.
            EXPECT_LE(card->height() - foot, 24) << "no blank band under the rows: foot " << foot << " of "
                                                 << card->height();
        }
        EXPECT_EQ(laidOut, m.modes.size()) << "a card for every mode";
        window.reset();
        test::settle();
    }
}

TEST_F(TradeMainPageTest, QRRowOnM6WhenThePlatformAllowsIt)
{
    TradeManager_MemoryData::getInstance()->isShowQRCodeAndDirec = true;
    logOn("3086", {QStringLiteral("8")});
    open();
    EXPECT_EQ(page->QRCodeAndDirectView->parentWidget(), page->contentView);
    // The row takes the place of the first card, 140 to 200, and the gap of 10 moves that card to
    // 210.
    EXPECT_EQ(page->QRCodeAndDirectView->geometry(), QRect(0, 140, page->width(), 60));
    EXPECT_EQ(page->card(TradeMainCard::issueM6View)->geometry().y(), 210);
    EXPECT_EQ(TradeManager_MemoryData::getInstance()->bankTradeModelArray(), QStringList{QStringLiteral("8")});
}

TEST_F(TradeMainPageTest, FundsLineTextsAndColours)
{
    const QColor red(231, 47, 46), green(10, 186, 0), grey(85, 85, 85);
    // The capital is rounded to two places, 1234.567 to 1234.57. The ratio is profit over TPM in
    // percent, so -20 over 100 gives -20.00%. The sign of the profit colours both the profit and
    // the ratio: red above zero, green below, grey at zero. A refused answer shows dashes even
    // though it carries figures.
    const struct {
        const char* name;
        QByteArray reply;
        const char* capital;
        const char* profit;
        const char* ratio;
        QColor colour;
    } cases[] = {
        {"profit", assetReply("1234.567", "3", "200"), "1234.57", "3.00", "1.50%", red},
        {"loss", assetReply("10", "-20", "100"), "10.00", "-20.00", "-20.00%", green},
        {"even", assetReply("10", "0", "100"), "10.00", "0.00", "0.00%", grey},
        {"refused", assetReply("10", "5", "100", "-2"), "--", "--", "--", grey},
    };
    logOn("3086", {QStringLiteral("1")});
    open();
    // The answer asked for at opening has to be in before the first case empties the label, or it
    // could be taken for that case's answer.
    ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
    for (const auto& c : cases) {
        const QByteArray body = c.reply;
        // The body is captured by value because the handler stays installed beyond this pass of
        // the loop.
        server.setHandler([body](const test::RecordedRequest&) {
            test::FakeReply reply;
            reply.body = body;
            return reply;
        });
        // Emptied so that fundsShown() turns true again only with the next answer.
        page->currentCapital->setText(QString());
        page->fundAmount();
        ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); })) << c.name;
        EXPECT_EQ(page->currentCapital->text(), QString::fromLatin1(c.capital)) << c.name;
        EXPECT_EQ(page->allProfit->text(), QString::fromLatin1(c.profit)) << c.name;
        EXPECT_EQ(page->profitLossRatio->text(), QString::fromLatin1(c.ratio)) << c.name;
        EXPECT_EQ(page->allProfit->textColor(), c.colour) << c.name;
        EXPECT_EQ(page->profitLossRatio->textColor(), c.colour) << c.name;
    }
}

// Funds asked for a trader the page no longer shows (switched while the centre was slow
// to answer) never land under the trader shown now.
TEST_F(TradeMainPageTest, FundsOfATraderNoLongerShownDoNotLandUnderTheOneShown)
{
    // T0002 is logged on first and T0001 last, so the page opens for T0001 and T0002 is ready to
    // be switched to.
    logOn("3086", {QStringLiteral("1")}, "1", "T0002");
    logOn("3086", {QStringLiteral("1")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
    QSemaphore heldFirst;
    // A failed ASSERT leaves the test early; the guard then still frees the handler, which would
    // otherwise go on waiting on the semaphore. It gives more permits than one request takes, in
    // case several are held.
    const auto letGo = qScopeGuard([&heldFirst] { heldFirst.release(100); });
    server.setHandler(
        [&heldFirst](const test::RecordedRequest& r) {
            test::FakeReply reply;
            if (r.body.contains("T0001")) {
                heldFirst.acquire();
                reply.body = assetReply("1111", "1", "100");
            } else {
                reply.body = assetReply("2222", "2", "100");
            }
            return reply;
        },
        test::FakeHttpServer::Recorded::OnArrival);
    const int before = server.requestCount();
    page->fundAmount();
    // With OnArrival a request counts before its handler answers, so the count rises while T0001's
    // answer is still held.
    ASSERT_TRUE(test::pumpUntil([&] { return server.requestCount() > before; })) << "T0001's funds are asked";

    auto store = TradeManager_MemoryData::getInstance();
    store->setCurrentTraderInfo(*store->logonTrader(QStringLiteral("3086+T0002")));
    page->initData();
    page->fundAmount();
    // T0002's answer must be on the page before the old one is released; only this order makes
    // T0001's answer the later of the two, able to overwrite it.
    ASSERT_TRUE(test::pumpUntil([&] { return page->currentCapital->text() == QLatin1String("2222.00"); }));
    heldFirst.release();
    // The checks below mean something only after the late answer has been handled: first its
    // worker ends, then settle() runs anything it posted to the main thread.
    ASSERT_TRUE(DispatchQueue::global().waitForDone(10000));
    test::settle();
    EXPECT_EQ(page->traderIDLabel->text(), QStringLiteral("T0002"));
    EXPECT_EQ(page->currentCapital->text(), QStringLiteral("2222.00"));
}

TEST_F(TradeMainPageTest, PendingRequestOfTheSameMarketOpensOfAnotherIsDropped)
{
    auto m = TradeManager_MemoryData::getInstance();
    TradeVO same;
    same.marketID = QStringLiteral("3087");
    same.tradeModeID = QStringLiteral("3");
    same.commodityID = QStringLiteral("C100");
    TradeVO other = same;
    other.marketID = QStringLiteral("3086");
    other.tradeModeID = QStringLiteral("1");
    // The two requests lie in separate places of the store, so both can be pending at once; only
    // the one whose market is the current trader's is opened.
    m->setTradeCommodityVO(same);
    m->setIssueCommodityVO(other);
    logOn("3087", {QStringLiteral("3")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    // A copy of the calls so far, compared by size at the end with what the module has recorded by
    // then.
    const auto calls = fakes[QStringLiteral("QuoteTrade")]->calls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.last().operation, QStringLiteral("gotoTradeViewByTradeVO"));
    EXPECT_TRUE(fakes[QStringLiteral("IssueM6_Trade")]->calls().isEmpty());
    EXPECT_TRUE(fakes[QStringLiteral("IssueTrade")]->calls().isEmpty());
    // Both places are emptied, for the dropped request as well as for the opened one.
    EXPECT_FALSE(m->tradeCommodityVO());
    EXPECT_FALSE(m->issueCommodityVO());

    // Back on the page: nothing is retried.
    nav->popViewController(false);
    test::settle();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(fakes[QStringLiteral("QuoteTrade")]->calls().size(), calls.size());
}

// A quick trade kept for one trader's new logon opens only for him: another trader of the
// same market current at the page's appearance gets nothing (the request is gone, not kept
// for later), and his own logon opens it. What another road kept names no trader and opens
// for whoever is current; one trader's 退出登录 leaves it alone.
TEST_F(TradeMainPageTest, QuickTradeKeptForOneTraderNeverOpensForAnother)
{
    const struct {
        const char* name;
        const char* keptFor;    // the quick trade's trader; null: kept by another road
        const char* declined;   // a trader whose 退出登录 came before the page; null: none
        const char* current;
        bool opens;
    } cases[] = {
        {"kept for another trader", "3087+T0001", nullptr, "T0002", false},
        {"kept for the current trader", "3087+T0002", nullptr, "T0002", true},
        {"kept for the current trader, who declined", "3087+T0002", "3087+T0002", "T0002", false},
        {"kept by another road", nullptr, nullptr, "T0002", true},
        {"kept by another road, another trader declined", nullptr, "3087+T0001", "T0002", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TradeVO trade;
        trade.marketID = QStringLiteral("3087");
        trade.tradeModeID = QStringLiteral("3");
        trade.commodityID = QStringLiteral("C100");
        auto m = TradeManager_MemoryData::getInstance();
        if (c.keptFor) {
            TradeManager_ParkedQuickTrade::park(trade, QString::fromLatin1(c.keptFor));
        } else {
            m->setTradeCommodityVO(trade);
        }
        // Declining has to come after the trade is kept, since it removes what is there. It takes
        // a trade kept for the same trader; one without a trader stays.
        if (c.declined) TradeManager_ParkedQuickTrade::dropFor(QString::fromLatin1(c.declined));
        // T0001 is logged on in every row but T0002 is current, so a trade kept for T0001 has its
        // trader logged on and still must not open.
        logOn("3087", {QStringLiteral("3")}, "1", "T0001");
        logOn("3087", {QStringLiteral("3")}, "1", c.current);
        // The fakes live through all rows, so their calls add up and only the difference counts.
        const auto before = fakes[QStringLiteral("QuoteTrade")]->calls().size();
        open();
        if (c.opens) {
            ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 2; }));
            EXPECT_EQ(fakes[QStringLiteral("QuoteTrade")]->calls().last().operation,
                      QStringLiteral("gotoTradeViewByTradeVO"));
        } else {
            bool served = false;
            // To show that nothing opens, the test needs a point by which it would have opened:
            // the posted mark is served once the main queue has run, and settle() takes up the
            // rest.
            MainQueue::post([&] { served = true; });
            ASSERT_TRUE(test::pumpUntil([&] { return served; }));
            test::settle();
            EXPECT_EQ(nav->viewControllers().size(), 1);
            EXPECT_EQ(fakes[QStringLiteral("QuoteTrade")]->calls().size(), before);
        }
        EXPECT_FALSE(m->tradeCommodityVO());
        window.reset();
        test::settle();

        // Whatever happened, the next appearance opens nothing.
        const auto after = fakes[QStringLiteral("QuoteTrade")]->calls().size();
        open();
        test::settle();
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(fakes[QStringLiteral("QuoteTrade")]->calls().size(), after);
        window.reset();
        test::settle();
    }
}

// The parked request's module asks its server on a worker: the page stays live behind an
// indicator until the answer comes, then the module's screen is pushed.
TEST_F(TradeMainPageTest, PendingRequestWaitsForItsServerWithTheWindowLive)
{
    for (const bool subscription : {false, true}) {
        SCOPED_TRACE(subscription ? "subscription" : "trade");
        TradeVO pending;
        pending.marketID = QStringLiteral("3087");
        pending.tradeModeID = subscription ? QStringLiteral("1") : QStringLiteral("3");
        pending.commodityID = QStringLiteral("C100");
        auto m = TradeManager_MemoryData::getInstance();
        if (subscription) m->setIssueCommodityVO(pending);
        else m->setTradeCommodityVO(pending);
        logOn("3087", {QStringLiteral("1"), QStringLiteral("3")});
        // Held before open(), so the worker stops at the preparation and the state in between can
        // be looked at before the answer comes.
        gate->hold(QStringLiteral("prepare"));
        open();

        bool served = false;
        MainQueue::post([&] { served = true; });
        // The mark is served only if the main thread goes on handling its queue while the worker
        // is blocked in the gate; a preparation on the main thread would not let it.
        EXPECT_TRUE(test::pumpUntil([&] { return served && gate->waiting() == 1; }));
        EXPECT_FALSE(ProgressHUD::indicators(nullptr).isEmpty());
        EXPECT_EQ(nav->viewControllers().size(), 1);
        gate->release();
        ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 2; }));
        EXPECT_TRUE(test::pumpUntil([] { return ProgressHUD::indicators(nullptr).isEmpty(); }));
        EXPECT_EQ(gate->overdue(), 0);
        window.reset();
        test::settle();
    }
}

TEST_F(TradeMainPageTest, PendingSubscriptionOfTheSameMarketOpensTheSubscription)
{
    TradeVO subscribe;
    subscribe.marketID = QStringLiteral("3087");
    subscribe.tradeModeID = QStringLiteral("1");
    subscribe.commodityID = QStringLiteral("C7");
    TradeManager_MemoryData::getInstance()->setIssueCommodityVO(subscribe);
    logOn("3087", {QStringLiteral("8")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return nav->viewControllers().size() == 2; }));
    const auto call = fakes[QStringLiteral("IssueTrade")]->calls().last();
    EXPECT_EQ(call.operation, QStringLiteral("gotoIssueSubscribeViewByOneOrderVO"));
    auto* order = dynamic_cast<OneOrderVO*>(call.record.get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->commodityID, QStringLiteral("C7"));
    // The trader entered through "8": the request follows, and the record names it.
    EXPECT_EQ(call.url, QStringLiteral("http://127.0.0.1:1/8"));
    EXPECT_EQ(order->modelID, QStringLiteral("8"));
    EXPECT_EQ(order->marketName, QStringLiteral("乙市场"));
}

TEST_F(TradeMainPageTest, BindingOfferIsShownOnce)
{
    // The stored flag causes the offer, and it is cleared by the time the offer has been answered,
    // which the second appearance relies on.
    TraderManager_NSUserDefaultTools::setFirstLogonTowTrader(true);
    logOn("3087", {QStringLiteral("3")});
    open();
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    AlertController* alert = AlertController::topAlert();
    EXPECT_EQ(alert->displayedActionTitles().size(), 2);
    ASSERT_TRUE(alert->pressAction(0));
    test::settle();
    EXPECT_FALSE(TraderManager_NSUserDefaultTools::isFirstLogonTowTrader());

    // The next appearance offers nothing.
    auto* pushed = new ViewController;
    nav->pushViewController(pushed, false);
    test::settle();
    nav->popViewController(false);
    test::settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}

TEST_F(TradeMainPageTest, ExitRootsTheLogonScreenStopsThreadsAndLogsOffInTheBackground)
{
    logOn("3086", {QStringLiteral("1")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
    auto m = TradeManager_MemoryData::getInstance();
    // Set so that the exit has something to clear; without it an empty password at the end would
    // prove nothing.
    m->setBindingPassword(QStringLiteral("123456"));
    page->exitTradeBtnClick();
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    // Action 0 is the one that leaves; staying is the Cancel action that the next test looks at.
    AlertController::topAlert()->pressAction(0);
    test::settle();
    // The log-off requests are sent in the background and may end after the screen has changed, so
    // they are waited for before the server's list is read.
    TradeManagerCommunicate::waitForLogoffs();

    ASSERT_EQ(nav->viewControllers().size(), 1);
    // No history file: the market-select logon.
    EXPECT_STREQ(nav->viewControllers().first()->metaObject()->className(), "qorv::TradeManager_SelectMarketLogonVC");
    EXPECT_TRUE(m->logonTradersWithServerDic().isEmpty());
    EXPECT_TRUE(m->bindingPassword().isEmpty());
    EXPECT_EQ(m->sessionCheckThread(), nullptr);
    EXPECT_EQ(m->messageThread(), nullptr);
    QStringList logoffs;
    for (const auto& r : server.requests())
        if (r.body.contains("user_logoff")) logoffs << r.path;
    EXPECT_FALSE(logoffs.isEmpty());
}

// Return on the exit question answers the button drawn bold, and that is staying: a trader
// who presses it by habit does not log every trader off.
TEST_F(TradeMainPageTest, ReturnOnTheExitQuestionStaysAndStayIsTheButtonDrawnBold)
{
    logOn("3088", {QStringLiteral("1")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
    page->exitTradeBtnClick();
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    // The alert may be deleted once it is answered; the QPointer then turns null and the check
    // below can still ask.
    QPointer<AlertController> alert = AlertController::topAlert();
    ASSERT_EQ(alert->actions().size(), 2);
    for (AlertAction* a : alert->actions())
        EXPECT_EQ(alert->buttonForAction(a)->titleFont().bold(), a->style() == AlertAction::Style::Cancel)
            << a->title().toStdString();

    test::settle();   // drawn: its guard time counts from there
    test::readAlert();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() hands the key straight to the alert and returns when it has been handled, so it
    // does not depend on which widget has the focus.
    QApplication::sendEvent(alert, &press);
    test::settle();

    EXPECT_TRUE(!alert || !alert->isVisible()) << "Return answered nothing";
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(nav->viewControllers().first(), page.data());
    EXPECT_FALSE(TradeManager_MemoryData::getInstance()->logonTradersWithServerDic().isEmpty());
    for (const auto& r : server.requests()) EXPECT_FALSE(r.body.contains("user_logoff")) << r.path.toStdString();
}

TEST_F(TradeMainPageTest, StoredRelogonMessageRaisesTheAlertAfterLayout)
{
    logOn("3087", {QStringLiteral("3")});
    // The message is put on the current trader before the page exists, so the page has to find it
    // in the store by itself when it appears.
    TradeManager_MemoryData::getInstance()->updateCurrentTraderInfo(
        [](TradeManager_CurrentTraderInfoVO& t) { t.retMessage = QStringLiteral("会话已失效，请重新登录"); });
    open();
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_TRUE(AlertController::topAlert()->message().contains(QStringLiteral("会话已失效，请重新登录")))
        << AlertController::topAlert()->message().toStdString();
}

// While a module is on top the session check marks a lost session without asking (the
// module may be in the middle of something); back on the page the trader is asked. The
// check ended with the exchange away is started again, so the next loss is found too.
TEST_F(TradeMainPageTest, BackFromAModuleThePageAsksForTheLostSessionAndWatchesAgain)
{
    int checks = 0;
    // This factory replaces the fixture's: each check it makes ends at once, and the count tells
    // how many have been made.
    TradeManager_MemoryData::setThreadFactories(
        [&checks] {
            ++checks;
            return std::make_unique<EndedThread>();
        },
        [] { return std::make_unique<IdleThread>(); });
    logOn("3086", {QStringLiteral("1")});
    open();
    ASSERT_TRUE(test::pumpUntil([&] { return fundsShown(); }));
    nav->pushViewController(new ViewController, false);
    auto m = TradeManager_MemoryData::getInstance();
    // The check has to be over before the return, as a running one would give the page no reason
    // to start another.
    ASSERT_TRUE(test::pumpUntil([&] { return m->sessionCheckThread()->isFinished(); }));
    const int started = checks;
    m->updateLogonTrader(m->currentTraderInfo()->getKey(),
                         [](TradeManager_CurrentTraderInfoVO& t) { t.retMessage = QStringLiteral("会话已失效，请重新登录"); });
    test::settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "not over the module";

    nav->popViewController(false);
    ASSERT_TRUE(test::pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    test::settle();
    // One alert and one new check: the return must neither ask twice nor start more than one
    // thread.
    EXPECT_EQ(AlertController::presentedAlerts().size(), 1);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("会话已失效，请重新登录"));
    EXPECT_EQ(checks, started + 1);
}

TEST_F(TradeMainPageTest, VanishedCurrentTraderPutsTheLogonScreenBack)
{
    logOn("3087", {QStringLiteral("3")});
    auto m = TradeManager_MemoryData::getInstance();
    // The logged-on entries go, but open() still builds the main page, which has to notice by
    // itself that its trader is no longer there.
    m->removeAllLogonTraders();
    open();
    test::settle();
    ASSERT_EQ(nav->viewControllers().size(), 1);
    EXPECT_STREQ(nav->viewControllers().first()->metaObject()->className(), "qorv::TradeManager_SelectMarketLogonVC");
    EXPECT_TRUE(fakes[QStringLiteral("QuoteTrade")]->calls().isEmpty());
}

} // namespace
