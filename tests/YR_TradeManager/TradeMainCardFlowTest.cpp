// The mode cards: a button prepares the mode's server, re-checks the session, calls the
// module entry off the GUI thread and pushes the screen it answers on the GUI thread.
#include "CardFlowFixture.h"
#include "ScriptedSessionGate.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainBankM6View.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCards.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainDirectSellCards.h"
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainSaleCards.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/WaitGiveUp.h"
#include "support/FakeModuleEntry.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

using test::CardFlowTest;
using test::finishWorkers;
using test::placeholderScreens;

// Lets the test tables name cards as plain text. The last line serves
// TradeManager_TradeMainIssueView and also takes any name not matched above, so a new card class
// needs its own line here before a table can use it.
TradeManager_TradeMainCardView* makeCard(const char* className, QWidget* parent)
{
    const QString n = QString::fromLatin1(className);
    if (n == QLatin1String("TradeManager_TradeMainTimeBargainView")) return new TradeManager_TradeMainTimeBargainView(parent);
    if (n == QLatin1String("TradeManager_TradeMainTimeBargainM6View")) return new TradeManager_TradeMainTimeBargainM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainTurndateView")) return new TradeManager_TradeMainTurndateView(parent);
    if (n == QLatin1String("TradeManager_TradeMainBankView")) return new TradeManager_TradeMainBankView(parent);
    if (n == QLatin1String("TradeManager_TradeMainQuoteView")) return new TradeManager_TradeMainQuoteView(parent);
    if (n == QLatin1String("TradeManager_TradeMainQuoteM6View")) return new TradeManager_TradeMainQuoteM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainReactM6View")) return new TradeManager_TradeMainReactM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainIssueM6View")) return new TradeManager_TradeMainIssueM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainDirectSellM6View")) return new TradeManager_TradeMainDirectSellM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainDirectSellM3View")) return new TradeManager_TradeMainDirectSellM3View(parent);
    if (n == QLatin1String("TradeManager_TradeMainBankM6View")) return new TradeManager_TradeMainBankM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainSealM6View")) return new TradeManager_TradeMainSealM6View(parent);
    if (n == QLatin1String("TradeManager_TradeMainSealM3View")) return new TradeManager_TradeMainSealM3View(parent);
    return new TradeManager_TradeMainIssueView(parent);
}

// One tap and what must come of it: the card and tag to press, the mode the gate is asked about,
// and the entry, operation and key that must be called.
struct ButtonRow {
    const char* name;
    const char* card;
    int tag;
    const char* mode;
    const char* entryClass;
    const char* operation;
    // The key the entry receives, which is not always the tag: tag 7 of the time-bargain M6 card
    // gives key 2, and tag 9 of the bank M3 card gives key 0.
    qint64 key;
    bool named;       // the record carries the trader's name
    bool hostObject;  // the entry receives the facade
};

// Follows a tap through the whole flow, from preparation and re-check to the entry call on a
// worker and the pushed screen, and checks what each stage was handed.
TEST_F(CardFlowTest, EachButtonOpensItsEntryWithTheRecordOfTheCardTable)
{
    const ButtonRow rows[] = {
        {"time-bargain M3 main", "TradeManager_TradeMainTimeBargainView", 2, "4", "Timebargain_TradeInterface",
         "gotoMainTradeViewByTraderVO", 2, false, true},
        {"time-bargain M3 delay keeps its tag", "TradeManager_TradeMainTimeBargainView", 5, "4",
         "Timebargain_TradeInterface", "gotoMainDelayTradeViewByTraderVO", 5, false, false},
        {"time-bargain M6 main names the trader", "TradeManager_TradeMainTimeBargainM6View", 1, "4",
         "TimebargainM6_TradeInterface", "gotoMainViewByTraderVO", 1, true, true},
        {"time-bargain M6 settlement tag 5 is page 0", "TradeManager_TradeMainTimeBargainM6View", 5, "4",
         "TimebargainM6_TradeInterface", "gotoSettlementViewByTraderVO", 0, false, true},
        {"time-bargain M6 settlement tag 7 is page 2", "TradeManager_TradeMainTimeBargainM6View", 7, "4",
         "TimebargainM6_TradeInterface", "gotoSettlementViewByTraderVO", 2, false, true},
        {"turn-date main", "TradeManager_TradeMainTurndateView", 3, "9", "YR_TurnDate_TradeInterface",
         "gotoMainTradeViewByTraderVO", 3, false, true},
        {"turn-date delay keeps its tag", "TradeManager_TradeMainTurndateView", 5, "9", "YR_TurnDate_TradeInterface",
         "gotoMainDelayTradeViewByTraderVO", 5, false, false},
        {"bank M3 hands the facade", "TradeManager_TradeMainBankView", 1, "6", "YR_BankFundInterface",
         "gotoMainViewByTraderVO", 1, false, true},
        {"bank M3 funds password hands the facade", "TradeManager_TradeMainBankView", 9, "6", "YR_BankFundInterface",
         "gotoFundsSafePasswordViewTraderVO", 0, false, true},
        {"quote M3 without name", "TradeManager_TradeMainQuoteView", 3, "3", "QuoteTrade", "gotoMainTradeViewByTradeVO",
         3, false, true},
        {"quote M6 tag 0", "TradeManager_TradeMainQuoteM6View", 0, "3", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 0,
         true, true},
        {"react M6", "TradeManager_TradeMainReactM6View", 1, "11", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 1, true,
         true},
    };
    for (const ButtonRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Call counts live in the fakes and screens on the stack, so both are reset for each row;
        // otherwise the expected one call and two screens would include earlier rows.
        world->renewFakes();
        nav->popToRootViewController(false);
        test::settle();
        auto* card = makeCard(row.card, content);
        card->delegate = page;
        tapAndWait(card, row.tag);

        const auto calls = screenCalls(row.entryClass);
        ASSERT_EQ(calls.size(), 1);
        // The call counted above is also the only one over all modules, so the tap did not reach a
        // second entry.
        EXPECT_EQ(allScreenCalls(), 1);
        const test::EntryCall& call = calls.first();
        EXPECT_EQ(call.operation, QString::fromLatin1(row.operation));
        EXPECT_EQ(call.key, row.key);
        // The entry gets the address the gate prepared for this mode, which shows that the mode in
        // the row really decided the server.
        EXPECT_EQ(call.url, gateURL(row.mode));
        EXPECT_EQ(call.facade != nullptr, row.hostObject);
        EXPECT_EQ(call.record->traderID, QStringLiteral("T0001"));
        EXPECT_EQ(call.record->sessionID, QStringLiteral("5501"));
        EXPECT_EQ(call.record->marketID, QStringLiteral("3086"));
        EXPECT_EQ(call.record->marketName, QStringLiteral("甲市场"));   // the first record of the market
        // QString's == treats null and empty alike, so the unnamed rows accept either.
        EXPECT_EQ(call.record->traderName, row.named ? QStringLiteral("张三") : QString());
        EXPECT_TRUE(call.record->tradeURL.isEmpty());
        // The two thread checks belong together: the entry may block and so runs off the GUI
        // thread, while the screen is a UI object and has to belong to the GUI thread.
        EXPECT_NE(call.callingThread, qApp->thread());
        EXPECT_EQ(call.screenThread, qApp->thread());

        const QString url = gateURL(row.mode);
        const QString mode = QString::fromLatin1(row.mode);
        // The gate notes its questions as text and contains() wants the whole string, so market,
        // mode and trader must all agree. The check must also carry the address that the
        // preparation gave.
        EXPECT_TRUE(world->gate->questions().contains(QStringLiteral("prepare 3086 %1 M01 T0001").arg(mode)));
        EXPECT_TRUE(world->gate->questions().contains(QStringLiteral("check %1 M01 3086 T0001 %2").arg(url, mode)));
        // The root page and one pushed screen.
        ASSERT_EQ(nav->viewControllers().size(), 2);
        EXPECT_TRUE(qobject_cast<PlaceholderViewController*>(nav->topViewController()));
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        EXPECT_TRUE(card->isEnabled());
        EXPECT_TRUE(content->isEnabled());
        // Deleted here so that the next row's card is alone on the page.
        delete card;
    }
}

// Each captioned button opens the page its caption names: the pages each module opens for
// a function key, with their titles, are those of the modules (main frame, delivery frame,
// trading tabs, board, bank tabs); a caption is the title of the page behind its key.
struct PageButton {
    // Written as UTF-8 and compared with the text found on the card, so changing a caption on a
    // card means changing it here too.
    const char* caption;     // the button's caption, the title of the page it must open
    const char* entryClass;
    const char* operation;
    // The key as it is sent to the module, not the index of the page. The delay entry of the
    // time-bargain M3 card gets key 5 for its page 0.
    qint64 key;
};
// The expected buttons of one card. Those listed must exist and open their pages whether or not
// the list is complete.
struct CardPages {
    const char* card;
    bool complete;           // the card has no captioned button besides these
    QList<PageButton> buttons;
};

// Finds buttons by what the trader reads rather than by tag, so a caption put on the wrong button
// fails even if both buttons work.
TEST_F(CardFlowTest, EveryButtonOpensThePageItsCaptionNames)
{
    // Short names for texts that recur in the table. They hold the entry classes and operations
    // exactly as the fakes record them, odd spellings such as ByByTraderVO included.
    const char* tbM6 = "TimebargainM6_TradeInterface";
    const char* tbM3 = "Timebargain_TradeInterface";
    const char* turn = "YR_TurnDate_TradeInterface";
    const char* dsM6 = "DirectSellM6_TradeInterface";
    const char* dsM3 = "DirectSellM3_TradeInterface";
    const char* issueM6 = "IssueM6_Trade";
    const char* issueM3 = "IssueTrade";
    const char* saleM6 = "SaleM6_Trade";
    const char* saleM3 = "SaleM3_Trade";
    const char* trade = "gotoMainTradeViewByTraderVO";
    const char* subscribe = "gotoIssueSubscribeViewByByTraderVO";
    const char* bills = "gotoBillManagementViewByByTraderVO";
    const char* board = "gotoSaleCommodityByTraderVO";
    // The same caption can carry a different key on another card: 全部商品 is key 5 on the direct-sell
    // M6 card and 4 on the M3 one. Rows therefore cannot be copied between cards without checking
    // the keys.
    const CardPages cards[] = {
        {"TradeManager_TradeMainTimeBargainM6View", true,
         {{"买入", tbM6, "gotoMainViewByTraderVO", 0}, {"卖出", tbM6, "gotoMainViewByTraderVO", 1},
          {"撤单", tbM6, "gotoMainViewByTraderVO", 2}, {"持仓", tbM6, "gotoMainViewByTraderVO", 3},
          {"查询", tbM6, "gotoMainViewByTraderVO", 4}, {"交收行情", tbM6, "gotoSettlementViewByTraderVO", 0},
          {"交收申报", tbM6, "gotoSettlementViewByTraderVO", 1}, {"申报撤单", tbM6, "gotoSettlementViewByTraderVO", 2},
          {"申报查询", tbM6, "gotoSettlementViewByTraderVO", 3}}},
        // The M3 delivery frame opens page key - 5.
        {"TradeManager_TradeMainTimeBargainView", true,
         {{"买入", tbM3, "gotoMainTradeViewByTraderVO", 0}, {"卖出", tbM3, "gotoMainTradeViewByTraderVO", 1},
          {"撤单", tbM3, "gotoMainTradeViewByTraderVO", 2}, {"条件单", tbM3, "gotoMainTradeViewByTraderVO", 3},
          {"查询", tbM3, "gotoMainTradeViewByTraderVO", 4}, {"交收申报", tbM3, "gotoMainDelayTradeViewByTraderVO", 5},
          {"撤销申报", tbM3, "gotoMainDelayTradeViewByTraderVO", 6}, {"申报查询", tbM3, "gotoMainDelayTradeViewByTraderVO", 7}}},
        {"TradeManager_TradeMainTurndateView", true,
         {{"买入", turn, "gotoMainTradeViewByTraderVO", 0}, {"卖出", turn, "gotoMainTradeViewByTraderVO", 1},
          {"撤单", turn, "gotoMainTradeViewByTraderVO", 2}, {"查询", turn, "gotoMainTradeViewByTraderVO", 3},
          {"交收申报", turn, "gotoMainDelayTradeViewByTraderVO", 5}, {"撤销申报", turn, "gotoMainDelayTradeViewByTraderVO", 6},
          {"申报查询", turn, "gotoMainDelayTradeViewByTraderVO", 7}}},
        {"TradeManager_TradeMainBankView", true,
         {{"入金", "YR_BankFundInterface", "gotoMainViewByTraderVO", 0},
          {"出金", "YR_BankFundInterface", "gotoMainViewByTraderVO", 1},
          {"余额查询", "YR_BankFundInterface", "gotoMainViewByTraderVO", 2},
          {"流水查询", "YR_BankFundInterface", "gotoMainViewByTraderVO", 3},
          {"修改资金密码", "YR_BankFundInterface", "gotoFundsSafePasswordViewTraderVO", 0}}},
        {"TradeManager_TradeMainQuoteView", true,
         {{"市价建仓", "QuoteTrade", "gotoMainTradeViewByTradeVO", 0}, {"指价建仓", "QuoteTrade", "gotoMainTradeViewByTradeVO", 1},
          {"指定平仓", "QuoteTrade", "gotoMainTradeViewByTradeVO", 2}, {"撤单", "QuoteTrade", "gotoMainTradeViewByTradeVO", 3},
          {"查询", "QuoteTrade", "gotoMainTradeViewByTradeVO", 4}}},
        {"TradeManager_TradeMainQuoteM6View", true,
         {{"市价建仓", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 0},
          {"指价建仓", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 1},
          {"指定平仓", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 2},
          {"撤单", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 3},
          {"查询", "QuoteM6Trade", "gotoMainTradeViewByTradeVO", 4}}},
        // "现货可回购" is shortened to fit a fifth of the card.
        {"TradeManager_TradeMainReactM6View", true,
         {{"可回购", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 0},
          {"现货即期", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 1},
          {"持牌明细", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 2},
          {"撤单", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 3},
          {"查询", "ReactM6Trade", "gotoMainTradeViewByTradeVO", 4}}},
        {"TradeManager_TradeMainBankM6View", false,
         {{"出入金", "YR_BankFundM6Interface", "gotoMainViewByTraderVO", 0},
          {"银行签约", "YR_BankFundM6Interface", "gotoMainViewByTraderVO", 1},
          {"资金划转", "YR_BankFundM6Interface", "gotoMainViewByTraderVO", 2},
          {"资金流水", "YR_BankFundM6Interface", "gotoMainViewByTraderVO", 3},
          {"资金查询", "YR_BankFundM6Interface", "gotoMainViewByTraderVO", 4}}},
        // Issue M6: keys 5 to 8 open the custody, subscription, ratio and directed allotment
        // screens (named by their first tabs), keys 9 to 12 the delivery screen's four tabs.
        {"TradeManager_TradeMainIssueM6View", true,
         {{"买入", issueM6, trade, 0}, {"卖出", issueM6, trade, 1}, {"撤单", issueM6, trade, 2},
          {"持仓", issueM6, trade, 3}, {"查询", issueM6, trade, 4},
          {"托管申请", issueM6, subscribe, 5}, {"商品申购", issueM6, subscribe, 6},
          {"比例配售", issueM6, subscribe, 7}, {"定向配售", issueM6, subscribe, 8},
          {"交收申请", issueM6, bills, 9}, {"交收记录", issueM6, bills, 10},
          {"过户申请", issueM6, bills, 11}, {"过户记录", issueM6, bills, 12}}},
        // Issue M3: keys 5 to 7 the one subscription screen's tabs (申购, 增发配售, its
        // queries), keys 8 to 11 the bill screen's register, transfer, pick-up and fee tabs.
        {"TradeManager_TradeMainIssueView", true,
         {{"买入", issueM3, trade, 0}, {"卖出", issueM3, trade, 1}, {"撤单", issueM3, trade, 2},
          {"持仓", issueM3, trade, 3}, {"查询", issueM3, trade, 4},
          {"申购", issueM3, subscribe, 5}, {"增发配售", issueM3, subscribe, 6}, {"申购查询", issueM3, subscribe, 7},
          {"仓单注册", issueM3, bills, 8}, {"仓单过户", issueM3, bills, 9}, {"提货单管理", issueM3, bills, 10},
          {"仓单费用", issueM3, bills, 11}}},
        // Sale M6 (buying offered, no store-bill page, no one-step settlement): keys 5 and 6
        // the board's two tabs, 7 to 10 the four subscription screens, 12 to 15 delivery.
        {"TradeManager_TradeMainSealM6View", true,
         {{"买入", saleM6, trade, 0}, {"卖出", saleM6, trade, 1}, {"撤单", saleM6, trade, 2},
          {"存货", saleM6, trade, 3}, {"查询", saleM6, trade, 4},
          {"全部商品", saleM6, board, 5}, {"自选商品", saleM6, board, 6},
          {"托管申请", saleM6, subscribe, 7}, {"商品订购", saleM6, subscribe, 8},
          {"比例配货", saleM6, subscribe, 9}, {"定向配货", saleM6, subscribe, 10},
          {"交收申请", saleM6, bills, 12}, {"交收记录", saleM6, bills, 13},
          {"过户申请", saleM6, bills, 14}, {"过户记录", saleM6, bills, 15}}},
        // Sale M3: keys 7 to 9 the subscription screen's 订购, 补货配货 and query tabs,
        // 10 to 13 the bill screen's tabs.
        {"TradeManager_TradeMainSealM3View", true,
         {{"买入", saleM3, trade, 0}, {"卖出", saleM3, trade, 1}, {"撤单", saleM3, trade, 2},
          {"存货", saleM3, trade, 3}, {"查询", saleM3, trade, 4},
          {"全部商品", saleM3, board, 5}, {"自选商品", saleM3, board, 6},
          {"订购", saleM3, subscribe, 7}, {"补货配货", saleM3, subscribe, 8}, {"订购查询", saleM3, subscribe, 9},
          {"仓单注册", saleM3, bills, 10}, {"仓单过户", saleM3, bills, 11}, {"提货单管理", saleM3, bills, 12},
          {"仓单费用", saleM3, bills, 13}}},
        // Direct-sell: the board opens page key - 5 (M6) or key - 4 (M3); the M6 delivery frame
        // page key - 7, the M3 one page 0 for key 0 and key - 6 from key 7.
        {"TradeManager_TradeMainDirectSellM6View", false,
         {{"全部商品", dsM6, "gotoPickBillViewByTraderVO", 5}, {"自选商品", dsM6, "gotoPickBillViewByTraderVO", 6},
          {"交收行情", dsM6, "gotoSettlementViewByTraderVO", 7}, {"交收申报", dsM6, "gotoSettlementViewByTraderVO", 8},
          {"申报撤单", dsM6, "gotoSettlementViewByTraderVO", 9}, {"申报查询", dsM6, "gotoSettlementViewByTraderVO", 10}}},
        {"TradeManager_TradeMainDirectSellM3View", false,
         {{"全部商品", dsM3, "gotoPickBillViewByTraderVO", 4}, {"自选商品", dsM3, "gotoPickBillViewByTraderVO", 5},
          {"交收申报", dsM3, "gotoSettlementViewByTraderVO", 0}, {"撤销申报", dsM3, "gotoSettlementViewByTraderVO", 7},
          {"申报查询", dsM3, "gotoSettlementViewByTraderVO", 8}}},
    };
    // The shared trader data and bank modes are filled in before the first card is built, so the
    // cards of the table all start from the same state.
    TradeManager_MemoryData::getInstance()->setLogonTrader(current);
    TradeManager_MemoryData::getInstance()->setBankTradeModelArray({QStringLiteral("4")});
    for (const CardPages& spec : cards) {
        SCOPED_TRACE(spec.card);
        auto* card = makeCard(spec.card, content);
        card->delegate = page;
        // On the page, in sight (the previous card's screens popped), as the page lays it out.
        nav->popToRootViewController(false);
        test::settle();
        // The width of 380 is part of the test: the caption checks below measure text against
        // buttons laid out in it.
        card->setGeometry(5, 100, 380, 260);
        card->show();
        test::settle();
        // isVisible() also needs the ancestors to be on screen, so this fails if a pushed screen
        // still covers the page. Fatal, because the search below would then have little meaning.
        ASSERT_TRUE(card->isVisible());
        // A button's caption is its title, or the label a slot button carries under its icon.
        QHash<QString, Button*> captioned;
        // Kept beside the button because the text has to fit the widget that draws it, which for a
        // slot button is the label and not the button.
        QHash<QString, QWidget*> captionWidget;
        int shown = 0;
        for (Button* b : card->buttons()) {
            // Rows that the card has hidden for this trader are neither counted nor searched.
            if (b->isHidden()) continue;
            QString caption = b->title();
            QWidget* drawn = b;
            // Labels are looked at only if the button has no title. The loop does not stop at a
            // match, so with several visible labels the last one that has text gives the caption.
            if (caption.isEmpty()) {
                for (Label* l : b->findChildren<Label*>()) {
                    if (!l->isHidden() && !l->text().isEmpty()) {
                        caption = l->text();
                        drawn = l;
                    }
                }
            }
            // A button with neither title nor label text is left out of the count, so a complete
            // list covers captioned buttons only.
            if (caption.isEmpty()) continue;
            ++shown;
            // A second button with the same caption would replace the first in the hash and leave
            // it untested, so duplicates are reported here.
            EXPECT_FALSE(captioned.contains(caption)) << "two buttons captioned " << caption.toStdString();
            captioned.insert(caption, b);
            captionWidget.insert(caption, drawn);
        }
        // Equal counts, no duplicates and every listed caption found below together mean that the
        // card shows exactly the listed buttons.
        if (spec.complete) {
            EXPECT_EQ(shown, spec.buttons.size()) << "every button of the card is listed";
        }
        for (const PageButton& want : spec.buttons) {
            const QString caption = QString::fromUtf8(want.caption);
            SCOPED_TRACE(caption.toStdString());
            // QHash::value() gives a null pointer for a caption that is not there; the fatal check
            // after it keeps the lines below from using it.
            Button* button = captioned.value(caption);
            ASSERT_NE(button, nullptr) << "no button captioned so";
            // The caption is drawn whole inside its button (laid out in the card's width).
            EXPECT_LE(button->geometry().right(), card->width());
            // The cast gives null for a button drawing its own title, and the other branch then
            // measures with the title font. Both compare the text's width in pixels with the
            // widget that draws it, so a longer caption or a larger font can fail here.
            if (auto* label = qobject_cast<Label*>(captionWidget.value(caption)))
                EXPECT_LE(QFontMetrics(label->effectiveFont()).horizontalAdvance(caption), label->width());
            else
                EXPECT_LE(QFontMetrics(button->titleFont()).horizontalAdvance(caption), button->width());
            // Reset for each button, not just for each card, since one module serves several
            // buttons of a card and its calls would add up.
            world->renewFakes();
            nav->popToRootViewController(false);
            test::settle();
            button->click();
            finishWorkers();
            const auto calls = screenCalls(want.entryClass);
            ASSERT_EQ(calls.size(), 1);
            EXPECT_EQ(allScreenCalls(), 1);
            EXPECT_EQ(calls.first().operation, QString::fromLatin1(want.operation));
            EXPECT_EQ(calls.first().key, want.key);
        }
        delete card;
    }
}

// Checks the mapping by itself, with no tap and no gate.
TEST_F(CardFlowTest, QuoteStyleKeyIsTheCodeFromOneToFourElseZero)
{
    // Pairs of code and expected key, with both edges covered: 4 stays 4, while 5 and -1 fall back
    // to 0. Key 0 is therefore the answer for code 0 as well as for any unknown code tried here.
    const std::pair<qint64, qint64> rows[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {100, 0}};
    for (const auto& [code, key] : rows)
        EXPECT_EQ(TradeManager_TradeMainQuoteStyleCard::getE_QuoteFunctionKeyByCode(code), key) << code;
}

TEST_F(CardFlowTest, NoAddressOrRefusedCheckPushesNothingAndLeavesTheCardUsable)
{
    // For url, null and empty are different cases: QStringLiteral("") is empty but not null and
    // must skip the re-check, while QString() is null and must still ask it.
    struct Row {
        const char* name;
        QString url;
        qint64 code;
        bool checked;   // whether the re-check is asked
    };
    // An empty address has been explained by the preparation: a re-check on it would only
    // add a transport alert for the same cause. Without any address (a transport failure)
    // the re-check is what reports the cause.
    const Row rows[] = {{"empty address", QStringLiteral(""), 0, false},
                        {"no address at all", QString(), 0, true},
                        {"refused re-check", gateURL("4"), -1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new gate has no questions noted yet, so the check looked for below can only come from
        // this row's tap.
        world->renewGate();
        world->gate->setURL(QStringLiteral("4"), row.url);
        world->gate->setCode(QStringLiteral("4"), row.code);
        auto* card = place<TradeManager_TradeMainTimeBargainM6View>();
        // Clicked without waiting, because the busy state can only be seen before the workers are
        // finished.
        card->buttonWithTag(1)->click();
        // Busy while the flow runs: indicator up, card and page closed to touches.
        EXPECT_FALSE(card->isEnabled());
        EXPECT_FALSE(content->isEnabled());
        finishWorkers();

        // In none of the rows is the module entry reached; the flow ends at the preparation or at
        // the re-check.
        EXPECT_EQ(allScreenCalls(), 0);
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        EXPECT_TRUE(card->isEnabled());
        EXPECT_TRUE(content->isEnabled());
        // Null and empty addresses both leave nothing between "check" and "M01", so the text
        // looked for is the same in those two rows. Only the expected answer differs.
        EXPECT_EQ(world->gate->questions().contains(QStringLiteral("check %1 M01 3086 T0001 4").arg(row.url)), row.checked);

        // The same card is tapped again after the gate is put right. A busy flag or blocked page
        // left over from the failed flow would stop this second tap from opening its screen.
        world->gate->setURL(QStringLiteral("4"), gateURL("4"));
        world->gate->setCode(QStringLiteral("4"), 0);
        tapAndWait(card, 1);
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
        delete card;
        // The successful tap left a call in the fake, which would break the next row's expectation
        // of none.
        world->renewFakes();
    }
}

TEST_F(CardFlowTest, MarketMissingFromTheListOpensWithoutAMarketName)
{
    // The list holds only market 3087 while the trader's is 3086, so the lookup finds nothing. The
    // name is a label only, and its absence must not stop the screen from opening.
    TradeManager_MemoryData::getInstance()->allMarketInfoArray = {test::sampleMarket("3087", "乙市场", "N")};
    auto* card = place<TradeManager_TradeMainQuoteView>();
    tapAndWait(card, 0);
    const auto calls = screenCalls("QuoteTrade");
    ASSERT_EQ(calls.size(), 1);
    // isNull() is stricter than isEmpty(): the name must be left unset, not set to an empty text.
    EXPECT_TRUE(calls.first().record->marketName.isNull());
    EXPECT_EQ(nav->viewControllers().size(), 2);
}

TEST_F(CardFlowTest, BankPasswordButtonShowsNoIndicatorAndStaysUsable)
{
    auto* card = place<TradeManager_TradeMainBankView>();
    // Not waited for, so the three checks that follow look at the card while the flow is under
    // way.
    card->buttonWithTag(9)->click();
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_TRUE(content->isEnabled());
    // A second tap while the first runs starts a second flow.
    card->buttonWithTag(9)->click();
    finishWorkers();
    EXPECT_EQ(screenCalls("YR_BankFundInterface").size(), 2);
    // The root page and one screen from each of the two flows; neither flow replaces or cancels
    // the other.
    EXPECT_EQ(nav->viewControllers().size(), 3);

    // The main bank button does block the page.
    card->buttonWithTag(1)->click();
    // Looked at before the workers finish, as the end of the flow takes the indicator away and
    // opens the page again.
    EXPECT_NE(card->activityIndicatorView(), nullptr);
    EXPECT_FALSE(content->isEnabled());
    finishWorkers();
    EXPECT_TRUE(content->isEnabled());
}

// Two ways for an entry to fail after being called. Both have to end like a refused check, with no
// screen and the busy state undone.
TEST_F(CardFlowTest, EntryThatRaisesOrAnswersNothingPushesNothing)
{
    for (const bool raises : {true, false}) {
        SCOPED_TRACE(raises ? "raises" : "answers nothing");
        // A fake registered afresh in each round keeps the count of calls at one and the raising
        // set-up out of the second round.
        auto fake = test::FakeModuleEntry::registered(QStringLiteral("ReactM6Trade"));
        if (raises) fake->raise(QStringLiteral("交易员代码不能为空"));
        else fake->answerNothing();
        auto* card = place<TradeManager_TradeMainReactM6View>();
        tapAndWait(card, 2);
        // The entry was really reached, so the missing screen comes from its answer and not from
        // an earlier stop.
        EXPECT_EQ(fake->calls().size(), 1);
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        EXPECT_TRUE(card->isEnabled());
        EXPECT_TRUE(content->isEnabled());
        delete card;
    }
}

// Deleting the page takes its card along while a worker still has a result to deliver. Whatever
// runs on the GUI thread at the end of the flow must therefore notice that the card is gone.
TEST_F(CardFlowTest, PageClosedBeforeTheFlowEndsTouchesNothing)
{
    auto* card = place<TradeManager_TradeMainTimeBargainM6View>();
    card->buttonWithTag(1)->click();
    ASSERT_NE(card->activityIndicatorView(), nullptr);
    // A QPointer turns null when its object is destroyed, so it can be asked about the indicator
    // after the page is deleted; a plain pointer could not.
    QPointer<ProgressHUD> indicator = card->activityIndicatorView();
    // The page goes with its cards while the worker is still on its way.
    window->setRootViewController(new ViewController);
    // The window has been given another root just before, so it no longer shows the page when the
    // page is deleted.
    delete page;
    test::settle();
    EXPECT_TRUE(indicator.isNull());
    finishWorkers();
    // The worker was not stopped by the page's end and still called the entry. Only the result is
    // dropped.
    EXPECT_EQ(screenCalls("TimebargainM6_TradeInterface").size(), 1);
    // The screen the entry built was not kept anywhere.
    EXPECT_EQ(placeholderScreens(), 0);
}

// A module start waiting on a silent centre holds the window only as long as the trader
// wants: Escape ends the wait, the card is usable again, and the start's screen, arriving
// late, is dropped; the next tap starts afresh and opens its screen.
TEST_F(CardFlowTest, TheTraderMayGiveUpAStalledModuleStartAndItsLateScreenIsDropped)
{
    // The key press below is meant for the active window, and activation arrives through the event
    // loop, so the test waits until it has happened.
    window->activateWindow();
    ASSERT_TRUE(test::pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    auto fake = test::FakeModuleEntry::registered(QStringLiteral("DirectSellM6_TradeInterface"));
    // Set before the tap, so the start cannot finish before Escape is sent.
    fake->hold();
    auto* card = place<TradeManager_TradeMainDirectSellM6View>();
    card->buttonWithTag(0)->click();
    // The tap first goes through preparation and re-check. Waiting for the recorded call makes
    // sure that Escape falls within the module start and not in one of those earlier steps.
    ASSERT_TRUE(test::pumpUntil([&] { return fake->calls().size() == 1; })) << "the start is under way";
    QPointer<ProgressHUD> indicator = card->activityIndicatorView();
    ASSERT_TRUE(indicator);
    EXPECT_FALSE(content->isEnabled());

    // Sent to the QWindow, so it takes Qt's own way from window to widgets instead of being handed
    // to a chosen widget. sendEvent() delivers at once and does not take ownership, so the event
    // can live on the stack.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &escape);
    test::settle();
    // Either end is accepted: the indicator may already be deleted or only hidden. What counts is
    // that the trader no longer sees it.
    EXPECT_TRUE(indicator.isNull() || !indicator->isVisible());
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
    EXPECT_TRUE(card->isEnabled());
    EXPECT_TRUE(content->isEnabled());

    // The centre answers at last: nothing lands.
    fake->release();
    // The late screen arrives during this wait, and the checks after it would see it if it were
    // pushed or kept.
    finishWorkers();
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_EQ(placeholderScreens(), 0) << "the late screen is not kept anywhere";
    EXPECT_TRUE(content->isEnabled());

    // The fake is no longer held and keeps its count, so this tap makes the second call. Two
    // screens on the stack mean that only the second call's screen landed.
    tapAndWait(card, 0);
    EXPECT_EQ(fake->calls().size(), 2);
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
}

// The start itself learns it was given up: it stops waiting on its centre, the module it
// set going is logged out, and the failure it would report is not shown over whatever
// the trader opened since. A start waited for to its end still tells its failure.
TEST_F(CardFlowTest, AGivenUpStartStopsLogsItsModuleOutAndSaysNothing)
{
    // Kept in one place because the last check compares the alert's message with the same text.
    const QString failure = QStringLiteral("网络繁忙，请您稍后再试");
    // The second round is the control: the same failing start, waited for, must show its alert.
    // Without it a start that never reports would pass as well.
    for (const bool givenUp : {true, false}) {
        SCOPED_TRACE(givenUp ? "given up" : "waited for");
        world->renewFakes();
        // Alerts outlast a card, so any that are still up are closed first; the rounds count them.
        AlertController::dismissPresentedAlerts();
        test::settle();
        // Fetched after renewFakes(), since a fake taken before it would not be the one that the
        // card now calls.
        auto fake = world->fakes.value(QStringLiteral("DirectSellM6_TradeInterface"));
        // This hold can end in two ways, by release() or by the start learning that it was given
        // up. The given-up round relies on the second.
        fake->holdLikeATransfer();
        fake->failWithAlert(failure);
        auto* card = place<TradeManager_TradeMainDirectSellM6View>();
        card->buttonWithTag(0)->click();
        ASSERT_TRUE(test::pumpUntil([&] { return fake->calls().size() == 1; })) << "the start is under way";
        if (givenUp) {
            // The card's indicator is the handle of the wait: giving up through it is what the
            // code behind the start gets to know about.
            ASSERT_TRUE(WaitGiveUp::giveUp(card->activityIndicatorView()));
            // Nothing but the give-up ends the wait.
            ASSERT_TRUE(test::pumpUntil([&] { return fake->events().size() >= 2; }, 10000))
                << "the start learns it was given up";
        }
        // Needed for the round that waits; in the other the start has already ended by itself.
        fake->release();
        finishWorkers();
        test::settle();
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_EQ(card->activityIndicatorView(), nullptr);
        if (givenUp) {
            // The order matters as well as the content: the log-out may come only after the start
            // has ended, or it could run while the module is still being set up.
            EXPECT_EQ(fake->events(), (QStringList{"start gotoMainViewByTraderVO",
                                                   "end gotoMainViewByTraderVO given up", "logout"}));
            EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
        } else {
            // A start that failed without being given up reports its failure but does not log the
            // module out.
            EXPECT_EQ(fake->logoutCount(), 0);
            ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
            EXPECT_EQ(AlertController::topAlert()->message(), failure);
        }
        AlertController::dismissPresentedAlerts();
        delete card;
    }
}

// A start tapped right after a give-up waits for the given-up one to end: that one's
// log-out must not end the module the new one starts.
TEST_F(CardFlowTest, AStartAfterAGiveUpBeginsOnceTheGivenUpOneHasEnded)
{
    // Taken without renewing the fakes, since the test makes a single pass.
    auto fake = world->fakes.value(QStringLiteral("DirectSellM6_TradeInterface"));
    fake->hold();   // a step of the start that does not listen for the give-up
    auto* card = place<TradeManager_TradeMainDirectSellM6View>();
    card->buttonWithTag(0)->click();
    ASSERT_TRUE(test::pumpUntil([&] { return fake->calls().size() == 1; }));
    ASSERT_TRUE(WaitGiveUp::giveUp(card->activityIndicatorView()));
    // The give-up has freed the card, so this tap is accepted while the first start is still stuck
    // in the fake.
    card->buttonWithTag(0)->click();
    // Gives the second start time to begin too early if nothing held it back. In that case two
    // "start" lines would follow each other in the list below.
    test::pumpFor(50);
    fake->release();
    finishWorkers();
    // The whole sequence is compared, so the log-out has to lie between the end of the first start
    // and the beginning of the second. A log-out after the second start would close the module
    // just opened.
    EXPECT_EQ(fake->events(), (QStringList{"start gotoMainViewByTraderVO", "end gotoMainViewByTraderVO given up",
                                           "logout", "start gotoMainViewByTraderVO", "end gotoMainViewByTraderVO"}));
    // The root page and the second start's screen; the first start's late screen adds nothing.
    EXPECT_EQ(nav->viewControllers().size(), 2) << "the second start opens its screen";
    EXPECT_EQ(card->activityIndicatorView(), nullptr);
}

// Every card's start that shows the indicator logs its own module out when given up, and
// no other.
TEST_F(CardFlowTest, EveryGivenUpStartLogsOutTheModuleItStarted)
{
    // A button is found by its caption, and entryClass names the one module that must be logged
    // out.
    struct Row {
        const char* card;
        const char* caption;
        const char* entryClass;
    };
    // The time-bargain cards appear twice because their main and delivery buttons call different
    // operations of the same module. The bank M3 password button is not here: it shows no
    // indicator, so there is no wait to give up.
    const Row rows[] = {
        {"TradeManager_TradeMainTimeBargainM6View", "买入", "TimebargainM6_TradeInterface"},
        {"TradeManager_TradeMainTimeBargainM6View", "交收行情", "TimebargainM6_TradeInterface"},
        {"TradeManager_TradeMainTimeBargainView", "买入", "Timebargain_TradeInterface"},
        {"TradeManager_TradeMainTimeBargainView", "交收申报", "Timebargain_TradeInterface"},
        {"TradeManager_TradeMainTurndateView", "卖出", "YR_TurnDate_TradeInterface"},
        {"TradeManager_TradeMainBankView", "入金", "YR_BankFundInterface"},
        {"TradeManager_TradeMainQuoteView", "撤单", "QuoteTrade"},
        {"TradeManager_TradeMainQuoteM6View", "查询", "QuoteM6Trade"},
        {"TradeManager_TradeMainReactM6View", "可回购", "ReactM6Trade"},
        {"TradeManager_TradeMainBankM6View", "出入金", "YR_BankFundM6Interface"},
        {"TradeManager_TradeMainIssueM6View", "托管申请", "IssueM6_Trade"},
        {"TradeManager_TradeMainIssueView", "仓单注册", "IssueTrade"},
        {"TradeManager_TradeMainSealM6View", "全部商品", "SaleM6_Trade"},
        {"TradeManager_TradeMainSealM3View", "买入", "SaleM3_Trade"},
        {"TradeManager_TradeMainDirectSellM6View", "交收申报", "DirectSellM6_TradeInterface"},
        {"TradeManager_TradeMainDirectSellM3View", "全部商品", "DirectSellM3_TradeInterface"},
    };
    TradeManager_MemoryData::getInstance()->setLogonTrader(current);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.card) + " " + row.caption);
        world->renewFakes();
        // Taken after the renewal above, so that it is the fake the card will reach. It is held
        // before the card is tapped.
        auto fake = world->fakes.value(QString::fromLatin1(row.entryClass));
        fake->hold();
        auto* card = makeCard(row.card, content);
        card->delegate = page;
        card->setGeometry(5, 100, 380, 260);
        card->show();
        test::settle();
        Button* button = nullptr;
        // Looks for the caption as the page test does, in the title first and then in a label. The
        // loop runs to the end, so if two buttons matched, the last would be used.
        for (Button* b : card->buttons()) {
            QString caption = b->title();
            for (Label* l : b->findChildren<Label*>())
                if (caption.isEmpty()) caption = l->text();
            if (!b->isHidden() && caption == QString::fromUtf8(row.caption)) button = b;
        }
        // Fatal, since the lines after it use the button.
        ASSERT_NE(button, nullptr);
        button->click();
        // Giving up before the entry is called would leave no started module to log out, so the
        // test waits for the call.
        ASSERT_TRUE(test::pumpUntil([&] { return fake->calls().size() == 1; }));
        ASSERT_TRUE(WaitGiveUp::giveUp(card->activityIndicatorView()));
        fake->release();
        finishWorkers();
        // Goes through all the fakes, not only the one called: the row's module must have one
        // log-out and the others none. A card that logged out the wrong module would fail twice,
        // once for each.
        for (auto it = world->fakes.cbegin(); it != world->fakes.cend(); ++it)
            EXPECT_EQ(it.value()->logoutCount(), it.key() == QLatin1String(row.entryClass) ? 1 : 0) << it.key().toStdString();
        EXPECT_EQ(nav->viewControllers().size(), 1);
        delete card;
    }
}

// ---------------------------------------------------------------- issue cards

TEST_F(CardFlowTest, IssueModeFollowsTheEntranceMode)
{
    // Pairs of entrance mode and the mode to be used. 8 and 1 are kept, while 4 and an empty
    // entrance fall back to 1.
    const std::pair<const char*, const char*> rows[] = {{"8", "8"}, {"1", "1"}, {"4", "1"}, {"", "1"}};
    for (const auto& [entrance, mode] : rows) {
        SCOPED_TRACE(entrance);
        // The init-capture is needed because C++17 does not let a lambda capture a structured
        // binding by its name.
        setCurrent([entrance = entrance](TradeManager_CurrentTraderInfoVO& t) { t.entranceTradeModelID = QString::fromLatin1(entrance); });
        // Renewed for each entrance mode, because three of the rows use mode 1 and their questions
        // would add up.
        world->renewGate();
        // Both issue cards are tapped once under the same gate, which is why the counts below are
        // two.
        for (const char* card : {"TradeManager_TradeMainIssueM6View", "TradeManager_TradeMainIssueView"}) {
            auto* c = makeCard(card, content);
            c->delegate = page;
            tapAndWait(c, 1);
            delete c;
        }
        const QString m = QString::fromLatin1(mode);
        EXPECT_EQ(world->gate->questions().filter(QStringLiteral("prepare 3086 %1 M01 T0001").arg(m)).size(), 2);
        // A prepare line ends with the trader, while a check line has the mode after it. The text
        // " T0001 1" therefore matches the re-checks alone.
        EXPECT_EQ(world->gate->questions().filter(QStringLiteral(" T0001 %1").arg(m)).size(), 2);   // the re-checks
    }
}

TEST_F(CardFlowTest, IssueFunctionKeysOfBothCards)
{
    // One tag code with the keys that the M6 and the M3 card make of it.
    struct Row {
        qint64 code, m6, m3;
    };
    // The cards part at code 8, which is key 8 on M6 but falls back to 0 on M3. From there the
    // bill codes are shifted by a different amount: code 10 gives 9 on M6 and 8 on M3, and code 13
    // gives 12 and 11. Codes 9, 14 and -1 give 0 on both.
    const Row rows[] = {{-1, 0, 0}, {0, 0, 0}, {1, 1, 1},  {2, 2, 2},   {3, 3, 3},   {4, 4, 4},  {5, 5, 5},  {6, 6, 6},
                        {7, 7, 7},  {8, 8, 0}, {9, 0, 0},  {10, 9, 8},  {11, 10, 9}, {12, 11, 10}, {13, 12, 11}, {14, 0, 0}};
    // The cards are created without a parent or a place on the page, as only their mapping is
    // called; they end with the test.
    TradeManager_TradeMainIssueM6View m6;
    TradeManager_TradeMainIssueView m3;
    for (const Row& r : rows) {
        EXPECT_EQ(m6.getE_IssueFunctionKeyByCode(r.code), r.m6) << r.code;
        EXPECT_EQ(m3.getE_IssueFunctionKeyByCode(r.code), r.m3) << r.code;
    }
}

TEST_F(CardFlowTest, IssueM6ReachesTheServletOfTheButtonAndKeepsThePreparedAddress)
{
    // Starts with a slash, so the first row drops that with mid(1) when the address before it
    // already ends in one. Both spellings give the same full address.
    const QString trade = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
    // prepared is what the gate answers, expected is the address that must reach the entry after
    // the servlet part has been chosen for the tag.
    struct Row {
        const char* name;
        QString prepared;
        int tag;
        const char* operation;
        QString expected;
    };
    const Row rows[] = {
        {"trading on the trade servlet", QStringLiteral("http://h:7/") + trade.mid(1), 9, "gotoMainTradeViewByTraderVO",
         QStringLiteral("http://h:7") + trade},
        {"subscription replaces the trade servlet", QStringLiteral("http://h:7") + trade, 6,
         "gotoIssueSubscribeViewByByTraderVO", QStringLiteral("http://h:7/issue-frontend-subscribe/mobileHttpServlet")},
        {"bills appended to an address without servlet", QStringLiteral("http://h:7/srv"), 13,
         "gotoBillManagementViewByByTraderVO", QStringLiteral("http://h:7/srv/issue-frontend-delivery/mobileHttpServlet")},
        {"cut at the first of two", QStringLiteral("http://h:7") + trade + QStringLiteral("/x") + trade, 5,
         "gotoIssueSubscribeViewByByTraderVO", QStringLiteral("http://h:7/issue-frontend-subscribe/mobileHttpServlet")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto fake = test::FakeModuleEntry::registered(QStringLiteral("IssueM6_Trade"));
        // Put under mode 1, the mode that the issue card prepares for this trader. Under another
        // mode the card would not get this address.
        world->gate->setURL(QStringLiteral("1"), row.prepared);
        auto* card = place<TradeManager_TradeMainIssueM6View>();
        tapAndWait(card, row.tag);
        ASSERT_EQ(fake->calls().size(), 1);
        // A copy, so it does not depend on how long the list returned by calls() lives.
        const test::EntryCall call = fake->calls().first();
        EXPECT_EQ(call.operation, QString::fromLatin1(row.operation));
        EXPECT_EQ(call.url, row.expected);
        // The record keeps the address as prepared while the call carries the rewritten one; the
        // two differ in the rows for subscription and bills.
        EXPECT_EQ(call.record->tradeURL, row.prepared);
        EXPECT_EQ(call.record->traderName, QStringLiteral("张三"));
        // Only tags from 10 up, the bill buttons, carry a trade model of their own; 9, 6 and 5
        // leave it empty.
        EXPECT_EQ(call.record->tradeModelID, row.tag >= 10 ? QStringLiteral("16") : QString());
        EXPECT_TRUE(call.record->modelID.isNull());
        EXPECT_EQ(call.screenThread, qApp->thread());
        delete card;
        // Back to the root page, so the next row's card is placed on a page in sight.
        nav->popToRootViewController(false);
    }
}

// The counterpart of the M6 test above: here the address goes through as prepared for all three
// kinds of button, and the record carries the entrance mode instead of the name and the address.
TEST_F(CardFlowTest, IssueM3PassesTheAddressUnchangedWithTheEntranceModes)
{
    setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.entranceTradeModelID = QStringLiteral("8"); });
    world->gate->setURL(QStringLiteral("8"), QStringLiteral("http://h:7/issue-frontend-trade/mobileHttpServlet"));
    // Tag, operation and key. Tag 8 gives key 0, tag 7 stays 7 and tag 11 becomes 9, so each kind
    // of button is covered by a different mapping.
    const std::tuple<int, const char*, qint64> taps[] = {
        {8, "gotoMainTradeViewByTraderVO", 0}, {7, "gotoIssueSubscribeViewByByTraderVO", 7},
        {11, "gotoBillManagementViewByByTraderVO", 9}};
    auto* card = place<TradeManager_TradeMainIssueView>();
    // One card takes the three taps in turn, each waited for, so the calls are recorded in the
    // order of the table and can be matched by index below.
    for (const auto& [tag, operation, key] : taps) tapAndWait(card, tag);
    const auto calls = world->fakes[QStringLiteral("IssueTrade")]->calls();
    ASSERT_EQ(calls.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& [tag, operation, key] = taps[i];
        SCOPED_TRACE(tag);
        EXPECT_EQ(calls[i].operation, QString::fromLatin1(operation));
        EXPECT_EQ(calls[i].key, key);
        // Even the subscription and bill taps keep the trade servlet in the address, unlike on the
        // M6 card.
        EXPECT_EQ(calls[i].url, QStringLiteral("http://h:7/issue-frontend-trade/mobileHttpServlet"));
        EXPECT_EQ(calls[i].record->modelID, QStringLiteral("8"));
        // Of the three tags only 11 is a bill button.
        EXPECT_EQ(calls[i].record->tradeModelID, tag == 11 ? QStringLiteral("16") : QString());
        EXPECT_TRUE(calls[i].record->traderName.isNull());
        EXPECT_TRUE(calls[i].record->tradeURL.isEmpty());
    }
}

TEST_F(CardFlowTest, OnlyBillButtonsWriteTheConsoleLineBeforeThePush)
{
    auto* card = place<TradeManager_TradeMainIssueM6View>();
    // One tag of each kind: 1 for trading, 5 for subscription and 10 for bills.
    for (const int tag : {1, 5, 10}) {
        SCOPED_TRACE(tag);
        // The capture spans the whole tap, including the wait for its workers, so a line written
        // just before the push is caught. Each start of a capture needs its matching end before
        // the next one begins.
        testing::internal::CaptureStdout();
        tapAndWait(card, tag);
        const std::string out = testing::internal::GetCapturedStdout();
        // Compares two truths, so it checks both that the line is there for the bill tag and that
        // it is missing for the others.
        EXPECT_EQ(out.find("-------viewVC---") != std::string::npos, tag == 10) << out;
        if (tag == 10) {
            // The line names the class of the screen, which shows that the entry had already
            // answered when it was written.
            EXPECT_NE(out.find("--issue--<qorv::PlaceholderViewController"), std::string::npos) << out;
        }
        EXPECT_EQ(nav->viewControllers().size(), 2);
        nav->popToRootViewController(false);
    }
}

// One start-up of the issue M3 card: what it has to go on, and what it must do with it.
struct StartRow {
    const char* name;
    // Whether an address is stored for the trader's entrance mode, 8 in this test; one for mode 1
    // is there in all the rows.
    bool storedAddress;
    const char* webPage;   // nullptr: the module answers nothing
    // Whether the module must be asked for the web bill page at all.
    bool asks;
    // Whether the single bill button must take the place of the four separate ones.
    bool oneButton;
};

TEST_F(CardFlowTest, IssueM3StartUpSwitchesToOneBillButtonOnlyForAWebBillPage)
{
    // The single button needs both an address to ask at and a page that is not empty. The last row
    // offers a page but has no address for the mode, so the module is not asked and the four
    // buttons stay.
    const StartRow rows[] = {
        {"web bill page", true, "http://h:7/bill.html", true, true},
        {"no web bill page", true, nullptr, true, false},
        {"an empty one", true, "", true, false},
        {"no stored address asks nothing", false, "http://h:7/bill.html", false, false},
    };
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.name);
        auto fake = test::FakeModuleEntry::registered(QStringLiteral("IssueTrade"));
        if (row.webPage) {
            // The answer carries the page in tradeURL. When this is left out, as in the row with a
            // null webPage, the fake has no answer to give.
            auto answer = std::make_shared<TraderVO>();
            answer->tradeURL = QString::fromLatin1(row.webPage);
            fake->setSaleRights(answer);
        }
        // The server table is emptied first, because an address for mode 8 left from an earlier
        // row would make the last row ask after all.
        setCurrent([&](TradeManager_CurrentTraderInfoVO& t) {
            t.entranceTradeModelID = QStringLiteral("8");
            t.tradeServerDic.clear();
            // Stored under the entrance mode; another mode's address does not count.
            t.tradeServerDic.insert(QStringLiteral("1"), QStringLiteral("http://h:7/one"));
            if (row.storedAddress) t.tradeServerDic.insert(QStringLiteral("8"), QStringLiteral("http://h:7/eight"));
        });
        auto* card = place<TradeManager_TradeMainIssueView>();
        card->showWithOperation(QStringLiteral("TradeManager_TradeMainIssueViewViewShow"));
        finishWorkers();

        const auto calls = fake->calls();
        // Fatal, since the lines below read the first call and there must be one to read.
        ASSERT_EQ(calls.size(), row.asks ? 1 : 0);
        if (row.asks) {
            EXPECT_EQ(calls.first().operation, QStringLiteral("getBillManagementWebURL"));
            // The address stored under mode 8, not the one under mode 1, so the lookup follows the
            // entrance mode.
            EXPECT_EQ(calls.first().url, QStringLiteral("http://h:7/eight"));
            EXPECT_EQ(calls.first().record->traderID, QStringLiteral("T0001"));
            EXPECT_EQ(calls.first().record->sessionID, QStringLiteral("5501"));
        }
        EXPECT_TRUE(world->gate->questions().isEmpty());   // no preparation, no re-check
        // The four separate bill buttons and the single one with its label must change places
        // together: in each row one set is visible and the other is not.
        for (Button* b : {card->zhuce, card->guohu, card->tihuaodanguanli, card->feiyong})
            EXPECT_EQ(b->isVisible(), !row.oneButton);
        EXPECT_EQ(card->onlyZhuCeButton->isVisible(), row.oneButton);
        EXPECT_EQ(card->onlyZhuCeLabel->isVisible(), row.oneButton);
        delete card;
    }
}

// Goes one step further than the start-up test: the single button is shown and then tapped.
TEST_F(CardFlowTest, SingleBillButtonOpensTheBillsOfItsTag)
{
    auto answer = std::make_shared<TraderVO>();
    answer->tradeURL = QStringLiteral("http://h:7/bill.html");
    world->fakes[QStringLiteral("IssueTrade")]->setSaleRights(answer);
    // Without a stored address the start-up would not ask the module, and the single button would
    // stay hidden. Mode 1 is the one used for this trader.
    setCurrent([](TradeManager_CurrentTraderInfoVO& t) { t.tradeServerDic.insert(QStringLiteral("1"), QStringLiteral("http://h:7/one")); });
    auto* card = place<TradeManager_TradeMainIssueView>();
    // Called by its own name here; the start-up test reaches it through showWithOperation() with
    // that name as text.
    card->TradeManager_TradeMainIssueViewViewShow();
    finishWorkers();
    // Fatal, because a tap on a button the trader cannot see would prove nothing.
    ASSERT_TRUE(card->onlyZhuCeButton->isVisible());
    card->onlyZhuCeButton->click();
    finishWorkers();
    const auto calls = screenCalls("IssueTrade");
    // The module was also asked for the bill page during start-up, but that question opens no
    // screen and is not in this list.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().operation, QStringLiteral("gotoBillManagementViewByByTraderVO"));
    // The same key as the register button, 仓单注册, which the M3 card also gives for code 10.
    EXPECT_EQ(calls.first().key, 8);
}

} // namespace
