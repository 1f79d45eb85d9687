// The quote M3 order screens on the fake trade server: the documents the M3 server reads,
// its whole holdings lists, the limit form's references and checks, the panels' results
// and re-logon codes, and the quick order screen.
#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM3/QuoteM3_QueryScreens.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"
#include "QuoteM3SessionFixture.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <thread>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Builds one holding record. Side 1 is a bought holding and side 2 a sold one. The average fills
// both O_A and A_H, as the four texts are put in together and %4 stands twice.
QString m3HoldingRow(const char* id, const char* side, const char* quantity, const char* average = "9")
{
    return QStringLiteral("<REC><CO_I>%1</CO_I><TY>%2</TY><QTY>%3</QTY><O_A>%4</O_A><A_H>%4</A_H></REC>")
        .arg(QLatin1String(id), QLatin1String(side), QLatin1String(quantity), QLatin1String(average));
}

// The rows are inserted last, so nothing in them is taken for a place marker. The refusal text is
// in the reply for any code, 0 included; a test that expects no alert therefore also shows that
// the text of an accepted reply is not told.
QByteArray m3HoldingsReply(qint64 code, const QString& rows)
{
    return quoteReply("holding_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝</MESSAGE></RESULT>"
                                                      "<RESULTLIST>%2</RESULTLIST>")
                                           .arg(code)
                                           .arg(rows));
}

// The one quantity fills both O_QTY and C_QTY, so a holding built here is still whole. Both stops
// are set (9.5 and 13), which gives the cancel tests something to withdraw. The prices are fixed,
// so rows differ in number, commodity, side and quantity only.
QString m3DetailRow(const char* number, const char* id, const char* side, const char* quantity)
{
    return QStringLiteral("<REC><H_ID>%1</H_ID><CO_I>%2</CO_I><TY>%3</TY><O_QTY>%4</O_QTY><C_QTY>%4</C_QTY><PR>10</PR>"
                          "<H_P>10</H_P><STOP_LOSS>9.5</STOP_LOSS><STOP_PROFIT>13</STOP_PROFIT></REC>")
        .arg(QLatin1String(number), QLatin1String(id), QLatin1String(side), QLatin1String(quantity));
}

// With empty rows the reply still has its RESULTLIST, so an empty list differs from a reply that
// lacks one.
QByteArray m3DetailsReply(qint64 code, const QString& rows)
{
    return quoteReply("holding_detail_query", QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>拒绝</MESSAGE>"
                                                             "</RESULT><RESULTLIST>%2</RESULTLIST>")
                                                  .arg(code)
                                                  .arg(rows));
}

// An accepted orders reply, with an update mark of 7. The tests that need a refusal of this query
// build their own reply, as the code is fixed at 0 here.
QByteArray m3OrdersQueryReply(const QString& rows)
{
    return quoteReply("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UT>7</UT>"
                                                       "</RESULT><RESULTLIST>%1</RESULTLIST>")
                                            .arg(rows));
}

// A pending limit order for 2 of C1 at 10.5 with no stops; the number is the one thing that
// varies, so tests recognise rows by it.
QString m3OrderRow(const char* number)
{
    return QStringLiteral("<REC><OR_N>%1</OR_N><STA>1</STA><TYPE>1</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I><PRI>10.5</PRI>"
                          "<QTY>2</QTY><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>")
        .arg(QLatin1String(number));
}

// Every M3 document ends with the session, the agency number and its phone password.
const QString kM3Tail = QStringLiteral("<SESSION_ID>5001</SESSION_ID><A_N></A_N><P_P></P_P>");

// Common ground for the M3 order tests. The base fixture is built with the M3 profile and brings
// the server, the session memory, the window and the confirmation card; this class adds ways to
// open a tab on scripted replies and to read back what was sent and shown.
class QuoteM3OrdersTest : public QuoteOrderScreensTest {
protected:
    QuoteM3OrdersTest() : QuoteOrderScreensTest(quoteM3Profile()) {}

    void SetUp() override
    {
        QuoteOrderScreensTest::SetUp();
        // The counterpart member must be scripted before any screen asks for it: its ID, M9, is
        // the OTHER_ID of the order documents compared in these tests.
        server.script(QStringLiteral("other_firm_query"),
                      {quoteReply("other_firm_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                     "</RESULT><RESULTLIST><REC><E_M_ID>M9</E_M_ID>"
                                                                     "</REC></RESULTLIST>"))});
        QuoteTrade_NSUserDefaultsTools(profile).setIsSJJCTappedInCommodityInfo(true);
    }

    // The elements of a document from USER_ID on, as the server received them.
    static QString m3Elements(const QString& body)
    {
        // Cuts from the USER_ID tag up to, but not including, the closing REQ tag. If either is
        // missing, the whole body is returned, so a failed comparison prints what really arrived
        // and not an empty string.
        const qsizetype from = body.indexOf(QStringLiteral("<USER_ID>"));
        const qsizetype to = body.indexOf(QStringLiteral("</REQ>"));
        return from < 0 || to < 0 ? body : body.mid(from, to - from);
    }
    // The bodies are kept in order of arrival and pile up for the whole test. Giving a protocol a
    // new script does not empty them, which is why the loops below count with a running offset.
    QStringList sent(const char* protocol) const { return server.bodies(QLatin1String(protocol)); }
    // The module's text for a key (keys joined by a line break: their texts so joined).
    QString said(const QString& keys) const
    {
        // Each line is looked up on its own and the texts are joined again, which matches an alert
        // that reports two results at once. A text that is no key comes back unchanged;
        // DocumentsAndOutcomes needs this when it passes a server message through here.
        QStringList texts;
        for (const QString& key : keys.split(QLatin1Char('\n'))) texts << profile.module.bundle().localizedString(key);
        return texts.join(QLatin1Char('\n'));
    }

    Quote_SJJC_ViewController* openTab(const QList<QByteArray>& holdings)
    {
        // Scripted before the tab is put in the window, since showing the tab sends the query.
        server.script(QStringLiteral("holding_query"), holdings);
        auto* screen = new Quote_SJJC_ViewController;
        window->setRootViewController(new NavigationController(screen));
        settle();
        // A timeout is recorded as a failure but the screen is still returned, so callers assert
        // the rows before they index into them.
        EXPECT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
        return screen;
    }
    // The designated-close counterpart of openTab. It waits for exactly one query and for its
    // answer, so a test can count later queries from 1.
    Quote_ZDPC_ViewController* closeTab(const QList<QByteArray>& details)
    {
        server.script(QStringLiteral("holding_detail_query"), details);
        auto* screen = new Quote_ZDPC_ViewController;
        window->setRootViewController(new NavigationController(screen));
        settle();
        // No pause before the query: the clock does not move.
        EXPECT_TRUE(pumpUntil([&] { return screen->queriesSent() == 1 && !screen->isActivityIndicatorShown(); }));
        settle();
        return screen;
    }
    // One text per row, commodity and side: a bought holding of C1 gives C1|1. The order is that
    // of the screen.
    static QStringList lines(const QuoteTrade_SJJC_ViewController* screen)
    {
        QStringList out;
        for (const auto& h : screen->holdings()) out << h->commodityID + QLatin1Char('|') + h->isBuySell;
        return out;
    }
    // Holding numbers in the order the tab shows them, so a comparison covers the sorting too.
    static QStringList numbers(const QuoteTrade_ZDPC_ViewController* screen)
    {
        QStringList out;
        for (const auto& d : screen->holdingDataArray()) out << d->holdingID;
        return out;
    }
    // Limit-form values for C1: step 1 (or given), a band of 2 and 3 steps, stops of 10 and
    // 20 steps, offset 2; quoted 100 / 99.
    void limitCommodity(const QString& step = QStringLiteral("1"))
    {
        // The record is shared, so a copy is changed and published instead of the record that
        // other holders may be reading. A commodity must already be chosen, because its record is
        // dereferenced here.
        auto copy = std::make_shared<QuoteTrade_CommodityQueryInfo>(*memory->commodityInfo());
        copy->spread = step;
        copy->limitOpenBuyDotDiff = QStringLiteral("2");
        copy->limitOpenSellDotDiff = QStringLiteral("3");
        copy->stopLossPoint = QStringLiteral("10");
        copy->stopProfitPoint = QStringLiteral("20");
        copy->buyPriceDotDiff = QStringLiteral("2");
        // Publishing replaces the whole commodity list by this one row, and the chosen commodity
        // is set to the same object, so the list and the form agree. With step 1 and the quote
        // that follows, the band is 100 + 2 = 102 for the buy side and 99 - 3 = 96 for the sell
        // side.
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{copy});
        memory->setCommodityInfo(copy);
        quote(100, 99);
    }
    // A holding of 5 of C1 built without the server, for panels and rows tested outside a tab.
    // Prices are left unset; a test that needs them fills them in.
    static std::shared_ptr<QuoteTrade_HoldingDetailsInfo> detail(const char* number, const char* side)
    {
        auto d = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
        d->holdingID = QLatin1String(number);
        d->commodityID = QStringLiteral("C1");
        d->isBuySell = QLatin1String(side);
        d->holdingQuantity = QStringLiteral("5");
        return d;
    }
};

} // namespace

// ------------------------------------------------------------------------------ documents

// The market documents as the M3 server reads them: openings per side, the whole close of
// each side (fixed deviation, whole quantity), and both panels with a reverse opening.
TEST_F(QuoteM3OrdersTest, MarketDocuments)
{
    // One scripted reply accepts all the orders of this test, the six documents of the five cases.
    server.script(QStringLiteral("order_s"), {quoteResult("order_s", 0, {})});
    // The two sides of one commodity stay two rows, the bought one first, so cell 0 closes with a
    // sell and cell 1 with a buy.
    auto* tab = openTab({m3HoldingsReply(0, m3HoldingRow("C1", "1", "3") + m3HoldingRow("C1", "2", "4", "11"))});
    ASSERT_EQ(lines(tab), (QStringList{"C1|1", "C1|2"}));
    // A case is an action on the tab, the documents it must produce in order, and the key of the
    // alert it ends with; keys joined by a line break mean one alert with two lines.
    struct Case {
        const char* name;
        std::function<void()> act;
        QStringList documents;
        QString alert;
    } cases[] = {
        {"buy at the buy price within a deviation of 5",
         [&] {
             auto* form = tab->orderCell();
             form->txHands()->setText(QStringLiteral("3"));
             // The click toggles the box, and the box keeps its state between cases, so it is
             // clicked only when it is not ticked yet. Ticked, the order goes out with a deviation
             // of 5.
             if (!form->btnAllowMassageBox()->isSelected()) form->btnAllowMassage();
             form->btnBuyClick();
             card()->okbuttonCilck();
         },
         {"<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.500000</PRICE>"
          "<QTY>3</QTY><SETTLE_BASIS>1</SETTLE_BASIS><DOT_DIFF>5</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail},
         "orderSuccess"},
        {"sell at the sell price without deviation",
         [&] {
             auto* form = tab->orderCell();
             form->txHands()->setText(QStringLiteral("2"));
             // The reverse of the case before: the box is unticked if need be, and DOT_DIFF falls
             // to 0.
             if (form->btnAllowMassageBox()->isSelected()) form->btnAllowMassage();
             form->btnSellClick();
             card()->okbuttonCilck();
         },
         {"<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.000000</PRICE>"
          "<QTY>2</QTY><SETTLE_BASIS>1</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail},
         "orderSuccess"},
        {"whole close of the buy holding",
         [&] {
             // A whole close needs no input: side, price and quantity come from the row. The
             // bought 3 are sold at the sell price of 10, with the opposite side in BUY_SELL and a
             // settle basis of 2.
             tab->holdingCell(0)->quickPingCang();
             card()->okbuttonCilck();
         },
         {"<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.000000</PRICE>"
          "<QTY>3</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>1000</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail},
         "closeOrdersubmit_success"},
        {"whole close of the sell holding",
         [&] {
             // The sold 4 are bought back at the buy price of 10.5.
             tab->holdingCell(1)->quickPingCang();
             card()->okbuttonCilck();
         },
         {"<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.500000</PRICE>"
          "<QTY>4</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>1000</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail},
         "closeOrdersubmit_success"},
        {"summary panel: part of the buy holding, then a reverse of 2",
         [&] {
             // A late answer to an earlier case's re-query rebuilds the list and closes an
             // open panel: open it again until it stays.
             ASSERT_TRUE(pumpUntil([&] {
                 // togglePanel counts rows from 1 while holdingCell counts from 0, so panel 1
                 // belongs to cell 0. It is called only when no panel is open, since a second call
                 // would close the open one.
                 if (tab->holdingCell(0) && !tab->holdingCell(0)->orderView()) tab->togglePanel(1);
                 settle();
                 return tab->holdingCell(0) && tab->holdingCell(0)->orderView();
             }));
             // The pointer is taken only after the wait, because a rebuilt list brings a new
             // panel.
             auto* panel = tab->holdingCell(0)->orderView();
             // Closes 1 of the 3 held, then ticks the reverse box and asks for 2 more on the
             // selling side. The close goes first with settle basis 2, the reverse opening follows
             // with settle basis 1. The panel sends its price as 10, without the six decimals that
             // the whole close writes.
             panel->txHands()->setText(QStringLiteral("1"));
             panel->btnOneOderClick();
             panel->txFanHand()->setText(QStringLiteral("2"));
             panel->orderClick();
             card()->okbuttonCilck();
         },
         {"<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10</PRICE>"
          "<QTY>1</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail,
          "<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10</PRICE>"
          "<QTY>2</QTY><SETTLE_BASIS>1</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
          "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail},
         "sjCloseSuccess\nsj_handBackOrderSuccess"},
    };
    // Offset of the current case's first document in the list of sent orders.
    int documents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the action, so the wait at the end of the round cannot be satisfied by a
        // query from an earlier case.
        const qsizetype holdingQueries = sent("holding_query").size();
        c.act();
        // Waits for an exact total: a missing document times out, and the fixed offsets below stay
        // valid only if no case sends more than it lists.
        ASSERT_TRUE(pumpUntil([&] { return sent("order_s").size() == documents + c.documents.size(); }));
        for (int i = 0; i < c.documents.size(); ++i)
            EXPECT_EQ(m3Elements(sent("order_s").at(documents + i)), c.documents.at(i))
                << m3Elements(sent("order_s").at(documents + i)).toStdString();
        documents += static_cast<int>(c.documents.size());
        // Looks for the joined text as one message, so the summary panel must report the close and
        // its reverse in a single alert. The detail panel, tested further down, tells its two
        // results separately.
        EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(c.alert)); })) << alertMessages().join('|').toStdString();
        AlertController::dismissPresentedAlerts();
        // The trader's own order has the holdings asked again; the next case taps the list
        // that answer rebuilds, not the one it replaces.
        EXPECT_TRUE(pumpUntil([&] {
            return sent("holding_query").size() > holdingQueries && !tab->isActivityIndicatorShown();
        }));
        settle();
    }
}

// A holding of a commodity the list lacks (C9) closes like any other once it is quoted: the
// row shows the quoted close price (with no unit, a profit of 0.00 and 0.00%), the whole
// close and the panel (range 1 to the held quantity) send their orders and let the centre
// decide. Without a quote the refusal stays, for a listed commodity (C2) as for an unlisted
// one (C8).
TEST_F(QuoteM3OrdersTest, HoldingOffTheListClosesAtItsQuote)
{
    server.script(QStringLiteral("order_s"), {quoteResult("order_s", 0, {})});
    // Three kinds of row: C9 is unlisted and gets a quote below, C2 is listed but not quoted, C8
    // is neither.
    auto* tab = openTab({m3HoldingsReply(0, m3HoldingRow("C9", "1", "3") + m3HoldingRow("C2", "2", "4") +
                                                m3HoldingRow("C8", "1", "2"))});
    ASSERT_EQ(lines(tab), (QStringList{"C9|1", "C2|2", "C8|1"}));
    ASSERT_FALSE(memory->getCommodityInfoWith(QStringLiteral("C9")));
    // Its name unknown, the row and both confirmations name it by its code.
    EXPECT_EQ(tab->holdingCell(0)->commodityName()->text(), QStringLiteral("C9"));
    EXPECT_EQ(tab->holdingCell(1)->commodityName()->text(), QString::fromUtf8("铜"));
    // Buy 12 and sell 11.5. The holding is a bought one, so 11.5 is what it closes at.
    quote(12, 11.5, QStringLiteral("C9"));
    ASSERT_TRUE(memory->quotationOf(QStringLiteral("C9"))) << "a held commodity's quote is kept";
    tab->holdingCell(0)->changePriceView();
    EXPECT_EQ(tab->holdingCell(0)->pingCangjia()->text(), QStringLiteral("11.50"));
    // With an average of 9 and a close price of 11.5 there would be a gain if some trading unit
    // were assumed; zeros show that none is.
    EXPECT_EQ(tab->holdingCell(0)->floatingLP()->text(), QStringLiteral("0.00   0.00%"));

    // Both unquoted rows are refused before a confirmation card appears. The alert is compared as
    // a whole list and dismissed in each round, so the second row has to raise its own.
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        tab->holdingCell(row)->quickPingCang();
        settle();
        EXPECT_FALSE(card());
        EXPECT_EQ(alertMessages(), QStringList{said(QuoteMarketOrder::kCannotTrade)});
        AlertController::dismissPresentedAlerts();
    }

    tab->holdingCell(0)->quickPingCang();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->headingLabel()->text(), QStringLiteral("C9"));
    card()->okbuttonCilck();
    // A count of 1 also shows that the two refused rows sent nothing.
    ASSERT_TRUE(pumpUntil([&] { return sent("order_s").size() == 1; }));
    EXPECT_EQ(m3Elements(sent("order_s").at(0)),
              "<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C9</COMMODITY_ID><PRICE>11.500000</PRICE>"
              "<QTY>3</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>1000</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
              "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail);
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(QStringLiteral("closeOrdersubmit_success"))); }));
    AlertController::dismissPresentedAlerts();
    EXPECT_TRUE(pumpUntil([&] { return !tab->isActivityIndicatorShown(); }));
    settle();

    // The accepted close has the holdings asked again, and the answer may rebuild the rows while
    // the panel opens, so opening is repeated until a panel is there after the events have run.
    ASSERT_TRUE(pumpUntil([&] {
        if (tab->holdingCell(0) && !tab->holdingCell(0)->orderView()) tab->togglePanel(1);
        settle();
        return tab->holdingCell(0) && tab->holdingCell(0)->orderView();
    }));
    auto* panel = tab->holdingCell(0)->orderView();
    // The held quantity of 3 is the upper limit; no limits of a commodity record take part, as
    // there is no such record.
    EXPECT_EQ(panel->labelHandsRange()->text(), QStringLiteral("(1-3)"));
    panel->txHands()->setText(QStringLiteral("2"));
    // An empty text means that the form has no failure.
    EXPECT_EQ(panel->formFailure(), QString());
    panel->orderClick();
    ASSERT_TRUE(card());
    EXPECT_EQ(card()->headingLabel()->text(), QStringLiteral("C9"));
    card()->okbuttonCilck();
    // No reverse was ticked, so the panel adds one document to the earlier whole close.
    ASSERT_TRUE(pumpUntil([&] { return sent("order_s").size() == 2; }));
    EXPECT_EQ(m3Elements(sent("order_s").at(1)),
              "<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C9</COMMODITY_ID><PRICE>11.5</PRICE>"
              "<QTY>2</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>1</CLOSEMODE>"
              "<HOLDING_ID></HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail);
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(QStringLiteral("sjCloseSuccess"))); }));
}

// One rule for a holding's figures on every screen: without the commodity's record there is
// no trading unit, so the designated-close row of an unlisted holding (C9) shows a profit
// of 0.00 as the open tab's row does, also on a row that showed a listed holding before.
TEST_F(QuoteM3OrdersTest, UnlistedDetailHasNoFigureOnAReusedRow)
{
    // Must come before the quote: a quotation for a commodity outside the list is kept only once
    // the commodity is noted as held.
    memory->noteHeldCommodities({QStringLiteral("C9")});
    quote(12, 11.5, QStringLiteral("C9"));
    ASSERT_TRUE(memory->quotationOf(QStringLiteral("C9")));
    auto listed = detail("7", "1");
    // Bought 5 at 9 and quoted from the fixture, so this row has a figure of its own, which the
    // next holding on the same row must not inherit.
    listed->price = listed->holdingPrice = QStringLiteral("9");
    auto unlisted = detail("8", "1");
    unlisted->commodityID = QStringLiteral("C9");
    unlisted->holdingQuantity = QStringLiteral("2");
    // Bought at 1 and quoted at 11.5: a row that calculated with any unit at all would show a
    // clear gain.
    unlisted->price = unlisted->holdingPrice = QStringLiteral("1");
    struct Case {
        const char* name;
        QList<std::shared_ptr<QuoteTrade_HoldingDetailsInfo>> shown;
    } cases[] = {
        {"a fresh row", {unlisted}},
        {"a row that showed a listed holding", {listed, unlisted}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row for each case, so reuse happens only through the list of holdings shown on it,
        // one after the other; the last one is what the checks see.
        Quote_ZDPC_HoldingCell row;
        row.resize(390, 170);
        for (const auto& d : c.shown) row.matchaData(d);
        row.changePriceView();
        EXPECT_EQ(row.commodityID()->text(), QStringLiteral("C9"));
        EXPECT_EQ(row.floatProfit()->text(), QStringLiteral("0.00"));
        EXPECT_EQ(row.allProfit()->text(), QStringLiteral("0.00"));
    }
}

// The detail panel reports each order on its own: two acceptances, two alerts told one
// after the other, the quantity emptied; the same panel's refusal goes to the presenter
// with the server's text.
TEST_F(QuoteM3OrdersTest, DetailPanelReportsEachOrder)
{
    server.script(QStringLiteral("order_s"), {quoteResult("order_s", 0, {})});
    // A sold holding of 5 with number 77. Closing it means buying, so the first document has
    // BUY_SELL 1 and the buy price of 10.5, and it names the holding with close mode 2.
    Quote_SJPC_OrderView panel(*detail("77", "2"));
    panel.txHands()->setText(QStringLiteral("2"));
    panel.btnOneOderClick();
    panel.txFanHand()->setText(QStringLiteral("3"));
    // Taken before sending, so the later count of two posts covers exactly these two orders.
    const int posts = orderStatusPosts;
    panel.orderClick();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    // Waits for the panel to go idle as well as for both bodies, because the second order is sent
    // in the same run as the first.
    ASSERT_TRUE(pumpUntil([&] { return !panel.isSending() && sent("order_s").size() == 2; }));
    EXPECT_EQ(m3Elements(sent("order_s").at(0)),
              "<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.5</PRICE>"
              "<QTY>2</QTY><SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>2</CLOSEMODE>"
              "<HOLDING_ID>77</HOLDING_ID><OTHER_ID>M9</OTHER_ID>" + kM3Tail)
        << m3Elements(sent("order_s").at(0)).toStdString();
    // The reverse is an opening, so it has settle basis 1 and names no holding, although the panel
    // belongs to holding 77.
    EXPECT_EQ(element(sent("order_s").at(1), QStringLiteral("SETTLE_BASIS")), QStringLiteral("1"));
    EXPECT_EQ(element(sent("order_s").at(1), QStringLiteral("HOLDING_ID")), QString());
    settle();
    // Both orders are already accepted, yet only one alert is up. Both have the same text, so the
    // second can be told from the first only by closing the first and waiting for another.
    EXPECT_EQ(alertMessages(), QStringList{said("sjCloseSuccess")});
    EXPECT_TRUE(panel.txHands()->text().isEmpty());
    // Each acceptance posts the order status once, independent of whether its alert has been seen.
    EXPECT_TRUE(pumpUntil([&] { return orderStatusPosts == posts + 2; }));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(pumpUntil([&] { return alertMessages() == QStringList{said("sjCloseSuccess")}; }))
        << "the second acceptance, told after the first";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());

    // A code other than 0 is a refusal here, even a positive one; no reverse follows it.
    server.script(QStringLiteral("order_s"), {quoteResult("order_s", 3, QStringLiteral("超出持仓"))});
    // The quantity was emptied by the accepted close, so it is typed again.
    panel.txHands()->setText(QStringLiteral("2"));
    panel.orderClick();
    ASSERT_TRUE(card());
    card()->okbuttonCilck();
    // A total of 3 means that the refused close was the only order sent this time. The wait for
    // the idle panel gives a reverse its chance to appear before the count is trusted.
    ASSERT_TRUE(pumpUntil([&] { return !panel.isSending() && sent("order_s").size() == 3; }));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("超出持仓")});
    EXPECT_TRUE(facade.reLogonMessages().isEmpty());
}

// A re-logon code refusing a close from either panel reaches the presenter, which tells
// trade management; no result alert shows.
TEST_F(QuoteM3OrdersTest, PanelReLogonReachesThePresenter)
{
    // One code for each kind of panel; both are codes for which
    // quoteM3Profile().presenterEndsSession is true.
    struct Case {
        const char* name;
        bool detailPanel;
        qint64 code;
    } cases[] = {
        {"detail panel", true, -201},
        {"summary panel", false, -2001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("order_s"), {quoteResult("order_s", c.code, QStringLiteral("会话失效"))});
        QuoteTrade_HoldingInfo row;
        row.commodityID = QStringLiteral("C1");
        row.isBuySell = QStringLiteral("1");
        row.quantity = QStringLiteral("5");
        // Held through the common base class, so the same steps run on either panel. Both are
        // built from data alone, with no tab behind them, which shows that the message does not
        // depend on the screen.
        std::unique_ptr<QuoteTrade_ClosePanel> panel;
        if (c.detailPanel) panel = std::make_unique<Quote_SJPC_OrderView>(*detail("5", "1"));
        else panel = std::make_unique<Quote_SJPC_HoldingOrderView>(row);
        const qsizetype told = facade.reLogonMessages().size();
        panel->txHands()->setText(QStringLiteral("1"));
        panel->btnOneOderClick();
        // This way of sending asks for no confirmation: no card is accepted here before the order
        // goes out.
        panel->oneOrderSelect();
        ASSERT_TRUE(pumpUntil([&] { return !panel->isSending() && facade.reLogonMessages().size() > told; }));
        settle();
        // Exactly one message, not one from the panel and one from the presenter.
        EXPECT_EQ(facade.reLogonMessages().size(), told + 1);
        EXPECT_EQ(facade.reLogonMessages().last(), QStringLiteral("会话失效"));
        EXPECT_TRUE(alertMessages().isEmpty()) << alertMessages().join('|').toStdString();
        // The session ended: a fresh one for the next case.
        panel.reset();
        // The panel is destroyed before its session is disposed of, so it never outlives the data
        // it works on.
        SessionStore::disposeProfile(profile.module);
        fillSession();
    }
}

// ------------------------------------------------------------------------------ lists

// The open tab: each reply replaces the list in the server's order, rows of no quantity
// left out, without an update mark; a listed row closes the open panel; -202 is an empty
// list without an alert; another refusal keeps the rows.
TEST_F(QuoteM3OrdersTest, OpenTabHoldingsAreWholeLists)
{
    // C2 stands before C1 although C1 sorts first, which shows that the server's order is kept.
    // The sold C1 row has quantity 0 and is dropped.
    auto* tab = openTab({m3HoldingsReply(0, m3HoldingRow("C2", "1", "1") + m3HoldingRow("C1", "2", "0") +
                                                m3HoldingRow("C1", "1", "2"))});
    EXPECT_EQ(lines(tab), (QStringList{"C2|1", "C1|1"}));
    EXPECT_FALSE(sent("holding_query").first().contains(QStringLiteral("<UT>")));
    // An empty commodity asks for the holdings of every commodity; the quick screen names its one
    // commodity in the same element.
    EXPECT_TRUE(sent("holding_query").first().contains(QStringLiteral("<COMMODITY_ID></COMMODITY_ID>")));
    // Rows count from 1 here, so this opens the panel of the second row, C1|1.
    tab->togglePanel(2);
    ASSERT_EQ(tab->openSection(), 2);

    // The cases build on each other: the refusal must still show the C3 row that the first case
    // brought, and -202 then clears it.
    struct Case {
        const char* name;
        QByteArray reply;
        QStringList lines;
        int openSection;
        QStringList alerts;
    } cases[] = {
        {"a listed row replaces and closes the panel", m3HoldingsReply(0, m3HoldingRow("C3", "2", "4")), {"C3|2"}, -1, {}},
        {"a refusal keeps the rows", m3HoldingsReply(-5, {}), {"C3|2"}, -1, {"拒绝"}},
        {"-202 is no holdings", m3HoldingsReply(-202, {}), {}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("holding_query"), {c.reply});
        const int asked = server.count(QStringLiteral("holding_query"));
        // The refresh comes through the module's notification, as other screens cause it, and not
        // by a direct call to the tab.
        ModuleNotifications::post(profile.module, profile.holdingsRefreshNotification);
        // The server has received the query at this point, but the tab may not have taken in the
        // answer; the wait for the indicator that follows covers that.
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holding_query")) == asked + 1; }));
        ASSERT_TRUE(pumpUntil([&] { return !tab->isActivityIndicatorShown(); }));
        settle();
        EXPECT_EQ(lines(tab), c.lines);
        EXPECT_EQ(tab->openSection(), c.openSection);
        EXPECT_EQ(alertMessages(), c.alerts);
        AlertController::dismissPresentedAlerts();
    }
}

// The designated-close tab: holding numbers as numbers, newest first, quantities of 0 left
// out; -202 an empty list; a reply listing a row closes the open panel.
TEST_F(QuoteM3OrdersTest, DesignatedCloseDetailsInNumericOrder)
{
    // Sorted as text from high to low the numbers would read 9, 100, 10; as numbers they read 100,
    // 10, 9. Number 20 has quantity 0 and is left out.
    auto* tab = closeTab({m3DetailsReply(0, m3DetailRow("9", "C1", "1", "2") + m3DetailRow("100", "C1", "2", "1") +
                                                m3DetailRow("20", "C1", "1", "0") + m3DetailRow("10", "C2", "1", "3"))});
    EXPECT_EQ(numbers(tab), (QStringList{"100", "10", "9"}));
    // The open panel is remembered by holding number, not by row, so it has to be given up
    // explicitly when the list changes.
    tab->togglePanel(QStringLiteral("10"), QuoteTrade_ZDPC_HoldingCell::StopPanel);
    ASSERT_FALSE(tab->selectDic().isEmpty());

    // The holding with the open panel is in the new reply too: the panel closes because a row was
    // listed, not because its holding went away.
    server.script(QStringLiteral("holding_detail_query"), {m3DetailsReply(0, m3DetailRow("10", "C2", "1", "3"))});
    tab->queryHoldingCommodityData();
    // Waits for the count and the content together, as the count alone rises before the answer is
    // in the list.
    ASSERT_TRUE(pumpUntil([&] { return tab->queriesSent() == 2 && numbers(tab) == QStringList{"10"}; }));
    EXPECT_TRUE(tab->selectDic().isEmpty());

    server.script(QStringLiteral("holding_detail_query"), {m3DetailsReply(-202, {})});
    tab->queryHoldingCommodityData();
    ASSERT_TRUE(pumpUntil([&] { return tab->queriesSent() == 3 && numbers(tab).isEmpty(); }));
    settle();
    EXPECT_TRUE(alertMessages().isEmpty());
    // Covers the three queries sent so far: none carries an update mark, so the server returns
    // whole lists and not changes.
    for (const QString& body : sent("holding_detail_query")) EXPECT_FALSE(body.contains(QStringLiteral("<UT>")));
}

// ------------------------------------------------------------------------------ limit form

// The stop references shift by buyPriceDotDiff steps on both sides, whatever the step; a
// reference or band edge below 0 shows as it is.
TEST_F(QuoteM3OrdersTest, LimitReferencesAndBandByStep)
{
    // For a buy both references move down by the offset: at 100 with step 1 the stop-loss is 100 -
    // 2 - 10 = 88 and the take-profit 100 - 2 + 20 = 118. For a sell the signs turn: 100 + 2 + 10
    // = 112 and 100 + 2 - 20 = 82. With step 0.5 each distance halves, so the buy gives 100 - 1 -
    // 5 = 94 and 100 - 1 + 10 = 109.
    struct Case {
        const char* name;
        QString step;
        bool buy;
        double price;
        QString stopLoss, stopProfit;
    } cases[] = {
        {"buy, step 1", "1", true, 100, "88.00", "118.00"},
        {"sell, step 1", "1", false, 100, "112.00", "82.00"},
        {"buy, step 0.5", "0.5", true, 100, "94.00", "109.00"},
        {"sell, step 0.5", "0.5", false, 100, "106.00", "91.00"},
        {"buy, a reference below 0", "1", true, 5, "-7.00", "23.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is published anew for each step, since the references are read from the
        // chosen commodity.
        limitCommodity(c.step);
        const auto r = QuoteLimitOrder::references(profile, *memory->commodityInfo(), c.buy, c.price);
        EXPECT_EQ(r.stopLossText, c.stopLoss);
        EXPECT_EQ(r.stopProfitText, c.stopProfit);
    }
    // Back to step 1, as the loop leaves the record of its last case. With a quote of 2 / 1 the
    // edges are 2 + 2 = 4 and 1 - 3 = -2; the negative edge is neither cut to 0 nor hidden.
    limitCommodity();
    QuoteTrade_QuotationItem low;
    low.buyPrice = 2;
    low.sellPrice = 1;
    const auto band = QuoteLimitOrder::band(profile, *memory->commodityInfo(), &low);
    EXPECT_EQ(band.buyText, QStringLiteral(">4"));
    EXPECT_EQ(band.sellText, QStringLiteral("<-2"));
}

// The ten checks in their order, on the band (>102, <96 for a quote of 100 / 99) and the
// references of a buy at 110 (stop-loss below 98, take-profit above 128).
TEST_F(QuoteM3OrdersTest, LimitChecksInOrder)
{
    limitCommodity();
    // Kept as a shared pointer, so the record stays the same for the band, the references and the
    // later copy.
    const auto commodity = memory->commodityInfo();
    QuoteTrade_QuotationItem q;
    q.buyPrice = 100;
    q.sellPrice = 99;
    // The band depends on the quote and the record only, so one is enough for all cases; the
    // references depend on the price and are calculated in the loop.
    const auto band = QuoteLimitOrder::band(profile, *commodity, &q);
    // The price edges belong to the allowed range: 102 and 96 pass although the band is written
    // with > and <. The stop references do not: 98 is refused and 97 passes, 128 is refused and
    // 129 passes. Price 0 lies below the sell edge and is refused all the same.
    struct Case {
        const char* name;
        QString price, quantity;
        bool lossOn;
        QString loss;
        bool profitOn;
        QString gain;
        QString failure;
    } cases[] = {
        {"price off the step", "110.5", "1", false, "", false, "", QuoteLimitOrder::kPriceStepError},
        {"no quantity", "110", "", false, "", false, "", QuoteLimitOrder::kHandsError},
        {"above the largest order", "110", "11", false, "", false, "", QuoteLimitOrder::kHandsError},
        {"inside the band", "100", "1", false, "", false, "", QuoteLimitOrder::kPriceError},
        {"on the buy edge", "102", "1", false, "", false, "", QString()},
        {"on the sell edge", "96", "1", false, "", false, "", QString()},
        {"price 0", "0", "1", false, "", false, "", QuoteLimitOrder::kPriceError},
        {"stop-loss off the step", "110", "1", true, "90.5", false, "", QuoteLimitOrder::kStopLossStepError},
        {"stop-loss on its reference", "110", "1", true, "98", false, "", QuoteLimitOrder::kStopLossError},
        {"stop-loss below its reference", "110", "1", true, "97", false, "", QString()},
        {"take-profit off the step", "110", "1", true, "97", true, "130.5", QuoteLimitOrder::kStopProfitStepError},
        {"take-profit on its reference", "110", "1", false, "", true, "128", QuoteLimitOrder::kStopProfitError},
        {"take-profit above its reference", "110", "1", false, "", true, "129", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteLimitOrder::Form f;
        f.buy = true;
        f.price = c.price;
        f.quantity = c.quantity;
        f.stopLossOn = c.lossOn;
        f.stopLoss = c.loss;
        f.stopProfitOn = c.profitOn;
        f.stopProfit = c.gain;
        // For a price of 110 this gives 110 - 2 - 10 = 98 and 110 - 2 + 20 = 128. The form takes
        // them as texts, the way the screen shows them.
        const auto r = QuoteLimitOrder::references(profile, *commodity, true, QuoteTradeRead::asDouble(c.price));
        f.stopLossReference = r.stopLossText;
        f.stopProfitReference = r.stopProfitText;
        // The first check that fails decides the result. The take-profit off the step is reached
        // only because the stop-loss of 97 in the same case is in order.
        EXPECT_EQ(QuoteLimitOrder::formFailure(profile, *commodity, band, f), c.failure);
    }
    // No validity is asked, and a zero step lets any price through the step checks.
    auto noStep = std::make_shared<QuoteTrade_CommodityQueryInfo>(*commodity);
    // With a step of 0 the band shrinks to the quote itself, 100 and 99, so 110.37 lies on the buy
    // side and no multiple of a step can be demanded of it.
    noStep->spread = QStringLiteral("0");
    QuoteLimitOrder::Form any;
    any.price = QStringLiteral("110.37");
    any.quantity = QStringLiteral("1");
    EXPECT_EQ(QuoteLimitOrder::formFailure(profile, *noStep, QuoteLimitOrder::band(profile, *noStep, &q), any), QString());
}

// The limit documents with each stop box on and off: VALIDITY_TYPE is always "0"; a stop
// box ticked before a price is typed is refused.
TEST_F(QuoteM3OrdersTest, LimitDocuments)
{
    limitCommodity();
    // The tab asks for the pending orders when it opens, so an empty list is scripted before it is
    // created.
    server.script(QStringLiteral("my_order_query"), {m3OrdersQueryReply({})});
    server.script(QStringLiteral("order_x"), {quoteResult("order_x", 0, {})});
    auto* tab = new Quote_ZJJC_ViewController;
    window->setRootViewController(new NavigationController(tab));
    settle();
    // The form exists only once the tab has built its rows, so the wait covers the cell and the
    // running query.
    ASSERT_TRUE(pumpUntil([&] { return tab->orderCell() && !tab->isActivityIndicatorShown(); }));
    auto* form = tab->orderCell();
    // The profile asks for no validity, so its control stays hidden, and the documents carry the
    // fixed type instead.
    EXPECT_FALSE(form->theEffective()->isVisible());

    // No price means no reference to hold a stop against. The click raises the price error, and
    // the box must fall back to unticked, or the next click in the loop would untick it.
    form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
    settle();
    EXPECT_TRUE(alertMessages().contains(said("orderZJPriceError")));
    EXPECT_FALSE(form->btnStopLoss()->isSelected());
    AlertController::dismissPresentedAlerts();

    // A stop that is off is sent as 0 and not left out, so the three documents have the same
    // elements.
    struct Case {
        const char* name;
        bool loss, gain;
        QString document;
    } cases[] = {
        {"both stops", true, true,
         "<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>110</PRICE><QTY>2</QTY>"
         "<STOP_LOSS>90</STOP_LOSS><STOP_PROFIT>130</STOP_PROFIT><VALIDITY_TYPE>0</VALIDITY_TYPE><OTHER_ID>M9</OTHER_ID>" +
             kM3Tail},
        {"take-profit only", false, true,
         "<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>110</PRICE><QTY>2</QTY>"
         "<STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>130</STOP_PROFIT><VALIDITY_TYPE>0</VALIDITY_TYPE><OTHER_ID>M9</OTHER_ID>" +
             kM3Tail},
        {"no stops", false, false,
         "<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>110</PRICE><QTY>2</QTY>"
         "<STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT><VALIDITY_TYPE>0</VALIDITY_TYPE><OTHER_ID>M9</OTHER_ID>" +
             kM3Tail},
    };
    int documents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->tfPrice()->setText(QStringLiteral("110"));
        // Setting the text from code does not stand for typing, so the form is told of the change
        // by hand; it has to happen before a stop box is ticked.
        form->priceValueChange();
        form->tfQuantity()->setText(QStringLiteral("2"));
        // The boxes are only ever ticked here. The second case can expect STOP_LOSS 0 because an
        // accepted order clears the boxes of the one before. At a price of 110 the references are
        // 98 and 128, so 90 and 130 are allowed.
        if (c.loss) {
            form->btnClick(QuoteTrade_ZJJC_OrderCell::StopLossBox);
            form->tfStopLoss()->setText(QStringLiteral("90"));
        }
        if (c.gain) {
            form->btnClick(QuoteTrade_ZJJC_OrderCell::StopProfitBox);
            form->tfStopProfit()->setText(QStringLiteral("130"));
        }
        form->btnClick(QuoteTrade_ZJJC_OrderCell::Submit);
        // A form that fails its checks shows an alert in place of the card, so the alerts are
        // printed with the failure.
        ASSERT_TRUE(card()) << alertMessages().join('|').toStdString();
        card()->okbuttonCilck();
        // The form must be idle again before the next case fills it; the count alone is reached
        // while the answer is still on its way.
        ASSERT_TRUE(pumpUntil([&] { return sent("order_x").size() == documents + 1 && !form->isOrderInFlight(); }));
        EXPECT_EQ(m3Elements(sent("order_x").at(documents)), c.document) << m3Elements(sent("order_x").at(documents)).toStdString();
        ++documents;
        EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(profile.orderSuccessKey)); }));
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The limit-open list asks again after the trader's own limit order and cancel, without
// a 刷新: the new order appears, the cancelled one leaves (at once, and its card never
// offers the cancel again).
TEST_F(QuoteM3OrdersTest, LimitListFollowsTheTradersOwnOrders)
{
    // Like m3OrderRow, but with the state open, so both replies of a case come from one place.
    const auto row = [](const char* number, const char* state) {
        return QStringLiteral("<REC><OR_N>%1</OR_N><STA>%2</STA><TYPE>1</TYPE><SE_F>1</SE_F><CO_I>C1</CO_I>"
                              "<PRI>10.5</PRI><QTY>2</QTY><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>")
            .arg(QLatin1String(number), QLatin1String(state));
    };
    // Each case names the protocol it sends, what the server lists afterwards, and what the tab
    // must show. For the cancel these differ: the server still lists 7, and the tab shows nothing.
    struct Case {
        const char* name;
        const char* protocol;
        std::function<void(QuoteTrade_ZJJC_ViewController*)> act;
        QString after;
        QStringList shownAfter;
    } cases[] = {
        {"a limit order placed", "order_x",
         [](QuoteTrade_ZJJC_ViewController* tab) {
             auto* form = tab->orderCell();
             form->tfPrice()->setText(QStringLiteral("110"));
             form->priceValueChange();
             form->tfQuantity()->setText(QStringLiteral("2"));
             // Submits without the confirmation card, since this test is about the list and not
             // about the form.
             form->submitOrder();
         },
         row("7", "1") + row("8", "1"), {"8", "7"}},
        {"an order cancelled", "order_wd", [](QuoteTrade_ZJJC_ViewController* tab) { tab->orderRow(0)->submitOrderCancel(QStringLiteral("7")); },
         // The server's next answer still lists 7 pending (it left before the cancel).
         row("7", "1"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old tab leaves the window before its session is disposed of, so it cannot react to
        // the change or send queries that the next case would count.
        window->setRootViewController(new ViewController);
        settle();
        SessionStore::disposeProfile(profile.module);
        fillSession();
        limitCommodity();
        // The first reply fills the list when the tab opens, the second answers the query that
        // follows the trader's own action.
        server.script(QStringLiteral("my_order_query"), {m3OrdersQueryReply(row("7", "1")), m3OrdersQueryReply(c.after)});
        server.script(QLatin1String(c.protocol), {quoteResult(c.protocol, 0, {})});
        auto* tab = new Quote_ZJJC_ViewController;
        window->setRootViewController(new NavigationController(tab));
        settle();
        // Order numbers as the list has them. After the new order they read 8, 7 while the server
        // sent 7, 8: the newest comes first.
        const auto shown = [tab] {
            QStringList out;
            for (const auto& o : tab->cancelDataArray()) out << o->orderNO;
            return out;
        };
        ASSERT_TRUE(pumpUntil([&] { return shown() == QStringList{"7"} && !tab->isActivityIndicatorShown(); }));
        settle();
        // Read after the first list has settled, so a higher count means a query caused by the
        // action.
        const int asked = server.count(QStringLiteral("my_order_query"));
        c.act(tab);
        // The two cases use different protocols, so one body is expected in both, without an
        // offset.
        ASSERT_TRUE(pumpUntil([&] { return sent(c.protocol).size() == 1; }));
        EXPECT_TRUE(pumpUntil([&] {
            return server.count(QStringLiteral("my_order_query")) > asked && !tab->isActivityIndicatorShown() &&
                   shown() == c.shownAfter;
        })) << shown().join(u',').toStdString();
        settle();
        // Rows still shown after the re-query must offer their cancel. After the cancel case the
        // list is empty and the loop has nothing to do.
        for (int i = 0; i < tab->cancelDataArray().size(); ++i)
            EXPECT_TRUE(tab->orderRow(i)->withdrawOrder()->isEnabled()) << i;
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// Any return code but 0 refuses the orders query: the refusal shows and the pending list
// keeps what it had, even when the refusing reply carries rows.
TEST_F(QuoteM3OrdersTest, LimitListRefusedByAnyCodeButZero)
{
    limitCommodity();
    // The reply looks complete, with a row and an update mark, and only the code of 1 makes it a
    // refusal. A reader that took any code above 0 as success would show order 7.
    server.script(QStringLiteral("my_order_query"),
                  {quoteReply("my_order_query", QStringLiteral("<RESULT><RETCODE>1</RETCODE><MESSAGE>查询繁忙</MESSAGE>"
                                                               "<UT>9</UT></RESULT><RESULTLIST>%1</RESULTLIST>")
                                                    .arg(m3OrderRow("7")))});
    auto* tab = new Quote_ZJJC_ViewController;
    window->setRootViewController(new NavigationController(tab));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("my_order_query")) == 1 && !tab->isActivityIndicatorShown(); }));
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("查询繁忙")); }))
        << alertMessages().join(u'|').toStdString();
    // The list was empty before the query, so keeping what it had means that it stays empty.
    EXPECT_TRUE(tab->cancelDataArray().isEmpty());
    AlertController::dismissPresentedAlerts();
    settle();
}

// The first-use guide's picture ships with the module.
TEST_F(QuoteM3OrdersTest, GuidePictureShipped)
{
    // A name that the bundle cannot resolve gives a null image, which would show no picture and
    // raise no error.
    EXPECT_FALSE(profile.module.bundle().image(QStringLiteral("sjjc_guide")).isNull());
}

// "broadcast_curSelectedItem", posted on any thread, resets the limit form to the chosen
// commodity.
TEST_F(QuoteM3OrdersTest, LimitFormResetsOnTheSelectionNotification)
{
    limitCommodity();
    server.script(QStringLiteral("my_order_query"), {m3OrdersQueryReply({})});
    auto* tab = new Quote_ZJJC_ViewController;
    window->setRootViewController(new NavigationController(tab));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return tab->orderCell() != nullptr; }));
    auto* form = tab->orderCell();
    // Both fields are filled first, so an empty field later can come only from the reset.
    form->tfPrice()->setText(QStringLiteral("110"));
    form->tfQuantity()->setText(QStringLiteral("2"));
    // Posted from a plain thread while the widgets belong to the GUI thread. The reset therefore
    // has to travel through the event loop, and the check after the join has to pump events for
    // it.
    std::thread poster([this] { ModuleNotifications::post(profile.module, QStringLiteral("broadcast_curSelectedItem")); });
    poster.join();
    ASSERT_TRUE(pumpUntil([&] { return form->tfPrice()->text().isEmpty(); }));
    EXPECT_TRUE(form->tfQuantity()->text().isEmpty());
}

// ------------------------------------------------------------------------------ stops and cancels

// An accepted stop setting posts the hold status and then the order status, nothing more;
// the document as the M3 server reads it.
TEST_F(QuoteM3OrdersTest, StopPanelDocumentAndNotifications)
{
    limitCommodity();
    server.script(QStringLiteral("set_loss_profit"), {quoteResult("set_loss_profit", 0, {})});
    // Collects the names in the order heard. The third name is observed only to show that it is
    // not posted, which the comparison of the whole list proves.
    QStringList heard;
    for (const char* name : {"broadcast_hold_status", "broadcast_order_status", "broadcast_trade_zhiyingzhisun"})
        ModuleNotifications::observe(profile.module, QLatin1String(name), &observer,
                                     [&heard, name](const Notification&) { heard << QLatin1String(name); });
    auto* panel = new Quote_ZDPC_OrderView(window->rootViewController());
    // A bought holding; in the document its TY is 2, the side that would close it.
    panel->creatWithFrame(QRect(0, 0, 390, 130), detail("31", "1"));
    // The box is ticked before the value is typed. Only the stop-loss is set, so the take-profit
    // goes out as 0.
    panel->btnStopLossClick();
    panel->tfStopLoss()->setText(QStringLiteral("80"));
    panel->button();
    ASSERT_TRUE(card()) << alertMessages().join('|').toStdString();
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return sent("set_loss_profit").size() == 1 && !panel->isSending(); }));
    EXPECT_EQ(m3Elements(sent("set_loss_profit").first()),
              "<USER_ID>t1</USER_ID><H_ID>31</H_ID><COMMODITY_ID>C1</COMMODITY_ID><TY>2</TY><STOP_LOSS>80</STOP_LOSS>"
              "<STOP_PROFIT>0</STOP_PROFIT>" + kM3Tail);
    EXPECT_EQ(heard, (QStringList{"broadcast_hold_status", "broadcast_order_status"}));
}

// A stop cancel and an order cancel: their documents; a stop cancel refused with a
// re-logon code goes to the presenter; a cancel answered with a code other than 0 is a
// refusal.
TEST_F(QuoteM3OrdersTest, StopAndOrderCancels)
{
    auto* tab = closeTab({m3DetailsReply(0, m3DetailRow("9", "C1", "1", "2"))});
    // Two replies used in turn: the first cancel is accepted, the second is answered with a
    // re-logon code.
    server.script(QStringLiteral("withdraw_loss_profit"),
                  {quoteResult("withdraw_loss_profit", 0, {}), quoteResult("withdraw_loss_profit", -1008, QStringLiteral("会话失效"))});
    // Any query after the accepted cancel gets the same holding again, so there is still a row 0
    // for the second case.
    server.script(QStringLiteral("holding_detail_query"), {m3DetailsReply(0, m3DetailRow("9", "C1", "1", "2"))});
    struct Stop {
        const char* name;
        bool loss;
        QString type;
        QString alert;
        int reLogons;
    } stops[] = {
        {"stop-loss cancelled", true, "1", "stopLossProfitSucceed", 0},
        {"take-profit refused with a re-logon code", false, "2", "", 1},
    };
    int documents = 0;
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        // Fetched in each round, because the list may have been rebuilt after the case before.
        auto* row = tab->holdingCell(0);
        ASSERT_TRUE(row);
        s.loss ? row->chexiaozhisunBtnClick() : row->chexiaozhiyingBtnClick();
        ASSERT_TRUE(AlertController::topAlert());
        ASSERT_TRUE(AlertController::topAlert()->pressAction(said("confirmButtonTitile")));
        // Waits until the row is no longer withdrawing, so its answer has been handled before the
        // alerts and messages are read.
        ASSERT_TRUE(pumpUntil([&] { return sent("withdraw_loss_profit").size() == documents + 1 && !row->isWithdrawing(); }));
        // TYPE tells the two stops apart, 1 for the stop-loss and 2 for the take-profit. Unlike in
        // the other documents, two empty elements follow the session tail.
        EXPECT_EQ(m3Elements(sent("withdraw_loss_profit").at(documents)),
                  "<USER_ID>t1</USER_ID><H_ID>9</H_ID><COMMODITY_ID>C1</COMMODITY_ID><TYPE>" + s.type + "</TYPE>" + kM3Tail +
                      "<_stopLoss></_stopLoss><_stopProfit></_stopProfit>");
        ++documents;
        settle();
        if (!s.alert.isEmpty()) { EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(s.alert)); })); }
        // The messages add up over both cases: none after the first, one after the second.
        EXPECT_EQ(facade.reLogonMessages().size(), s.reLogons);
        AlertController::dismissPresentedAlerts();
    }

    // The re-logon code ended the session, so the order cancel below starts with a fresh one.
    SessionStore::disposeProfile(profile.module);
    fillSession();
    server.script(QStringLiteral("my_order_query"), {m3OrdersQueryReply(m3OrderRow("12"))});
    // A positive code with a message of its own: the server's text must be shown, not that of a
    // success.
    server.script(QStringLiteral("order_wd"), {quoteResult("order_wd", 1, QStringLiteral("委托已成交"))});
    auto* cancels = new Quote_OrderCancelVC;
    window->setRootViewController(new NavigationController(cancels));
    settle();
    ASSERT_TRUE(pumpUntil([&] { return cancels->dataArray().size() == 1; }));
    // Compared at the end: a refused cancel changes no holding, so it must not make other screens
    // ask for theirs.
    const int posts = holdStatusPosts;
    cancels->cell(0)->orderCancelClick();
    ASSERT_TRUE(AlertController::topAlert());
    ASSERT_TRUE(AlertController::topAlert()->pressAction(said("confirmButtonTitile")));
    ASSERT_TRUE(pumpUntil([&] { return sent("order_wd").size() == 1; }));
    EXPECT_EQ(m3Elements(sent("order_wd").first()), "<USER_ID>t1</USER_ID><ORDER_NO>12</ORDER_NO>" + kM3Tail);
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(QStringLiteral("委托已成交")); }));
    EXPECT_EQ(holdStatusPosts, posts);
}

// ------------------------------------------------------------------------------ quick order screen

namespace {

// Opens the quick order screen as a child of the window's root controller. It builds on the order
// tests' fixture, so the same scripted member M9 and document tail apply.
class QuoteM3QuickScreenTest : public QuoteM3OrdersTest {
protected:
    void TearDown() override
    {
        // The threads that screens have given up are collected first, while the server and the
        // clock they use still exist; the base part takes those down afterwards.
        RetiredThreads::reapAll();
        QuoteM3OrdersTest::TearDown();
    }
    // The screen for a buy (0) or sell (1) of C1 over the window's root screen; the trader
    // holds 3 bought and 4 sold.
    // Of another commodity (commodity): one the list no longer carries answers no record.
    QPointer<Quote_OneOrderViewController> open(quint64 side, const QByteArray& holdings = m3HoldingsReply(
                                                                   0, m3HoldingRow("C1", "1", "3") + m3HoldingRow("C1", "2", "4")),
                                                const QString& commodity = QStringLiteral("C1"))
    {
        // Only C1 gets a record. For another commodity the reply is a success with no rows, which
        // is how a commodity off the list looks to the screen.
        const bool listed = commodity == QLatin1String("C1");
        server.script(QStringLiteral("commodity_query"),
                      {m3CommodityReply(listed ? QStringLiteral("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><CT_S>10</CT_S>"
                                                                "<P_MIN_H>2</P_MIN_H><P_M_H>10</P_M_H><U_O_D_D_MIN>1</U_O_D_D_MIN>"
                                                                "<U_O_D_D_MAX>8</U_O_D_D_MAX><U_O_D_D_DF>5</U_O_D_D_DF></REC>")
                                               : QString())});
        server.script(QStringLiteral("holding_query"), {holdings});
        // The quotation is given for whichever commodity was asked, buy 10.5 and sell 10, so an
        // unlisted holding still has a price.
        server.script(QStringLiteral("bin16"), {m3Quotations(4, {m3Item(commodity, 10.5, 10.0)})});
        OneOrderVO order;
        order.traderID = QStringLiteral("t1");
        order.sessionID = QStringLiteral("5001");
        order.marketName = QStringLiteral("市场一");
        order.commodityID = commodity;
        order.buyOrSell = side;
        // The server counts over the whole test, and a test may open the screen several times, so
        // only queries beyond this number belong to the new screen.
        const int holdsBefore = server.count(QStringLiteral("holding_query"));
        // The guarded pointer turns null when the screen is destroyed. Tests use that to see
        // whether the screen has closed, and have to check it before each late use.
        QPointer<Quote_OneOrderViewController> screen = new Quote_OneOrderViewController;
        // The order and the address are set before loadViewIfNeeded(), as the screen needs them
        // for its first requests.
        screen->setOneOrder(order);
        screen->setCommunicateURL(server.url());
        window->rootViewController()->addChildViewController(screen);
        // Gives the screen a Qt parent as well, so the root controller destroys it if the test
        // does not close it.
        screen->setParent(window->rootViewController());
        screen->setGeometry(0, 500, 390, 230);
        screen->show();
        screen->loadViewIfNeeded();
        // Waits for each of the start requests. The record is demanded only for a listed
        // commodity, otherwise the wait could never end for C9.
        EXPECT_TRUE(pumpUntil([&] {
            // The holdings reply taken in, not only sent: the closable quantities come from it.
            return (screen->info() || !listed) && screen->hasPrice() &&
                   server.count(QStringLiteral("holding_query")) > holdsBefore &&
                   screen->holdingsAnswers() > 0 && server.count(QStringLiteral("other_firm_query")) > 0;
        }));
        settle();
        return screen;
    }
};

} // namespace

// The start: the commodity's record, its quotation since 0 (every two seconds of the clock
// while shown), its holdings alone and the counterpart member.
TEST_F(QuoteM3QuickScreenTest, StartRequestsAndPriceLoop)
{
    auto screen = open(0);
    EXPECT_TRUE(sent("holding_query").last().contains(QStringLiteral("<COMMODITY_ID>C1</COMMODITY_ID>")));
    EXPECT_TRUE(sent("commodity_query").last().contains(QStringLiteral("<COMMODITY_ID>C1</COMMODITY_ID>")));
    // Type 16: trader, commodity, session 5001, two empty agency texts, update time 0.
    EXPECT_EQ(sent("bin16").first(), QStringLiteral("001000027431000243310000000000001389000000000000000000000000"))
        << sent("bin16").first().toStdString();
    // The buy screen shows the buy price, with two decimals.
    EXPECT_EQ(screen->labPrice()->text(), QStringLiteral("10.50"));

    // The loop is asleep on the test's clock at this point, so the first poll is over and no
    // second one can start until the clock is moved.
    ASSERT_TRUE(clock->waitForSleeps(1));
    EXPECT_EQ(server.count(QStringLiteral("bin16")), 1);
    // Moved in two steps of one second: after the first the count is still 1, after the second the
    // next poll is due. One step of two seconds would not show a poll that came too early.
    ASSERT_TRUE(clock->step(1000, 1));
    EXPECT_EQ(server.count(QStringLiteral("bin16")), 1);
    ASSERT_TRUE(clock->step(1000, 1));
    EXPECT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("bin16")) == 2; }));
    EXPECT_EQ(sent("bin16").last(), sent("bin16").first()) << "each poll asks since 0";
    // Hiding must end the loop. Its thread is collected before the count is read, so a poll still
    // under way cannot be taken for a new one; ten more seconds would be time for five polls.
    screen->hide();
    RetiredThreads::reapAll();
    const int stopped = server.count(QStringLiteral("bin16"));
    clock->advance(10000);
    settle();
    EXPECT_EQ(server.count(QStringLiteral("bin16")), stopped);
}

// Closable quantities per side from the commodity's holdings; a refused holdings query
// zeroes the screen's side.
TEST_F(QuoteM3QuickScreenTest, ClosableQuantities)
{
    // The screen closes the side opposite to its own: a buy closes the 4 sold, a sell the 3
    // bought.
    struct Case {
        const char* name;
        quint64 side;
        QByteArray holdings;
        qint64 closable;
    } cases[] = {
        {"buy closes the sell holding", 0, m3HoldingsReply(0, m3HoldingRow("C1", "1", "3") + m3HoldingRow("C1", "2", "4")), 4},
        {"sell closes the buy holding", 1, m3HoldingsReply(0, m3HoldingRow("C1", "1", "3") + m3HoldingRow("C1", "2", "4")), 3},
        {"a refusal zeroes the side", 1, m3HoldingsReply(-3, {}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.side, c.holdings);
        // Switches the screen from opening to closing, where the range follows the holdings.
        screen->ZJJCButtonClick();
        EXPECT_EQ(screen->closable(), c.closable);
        if (c.closable > 0) { EXPECT_EQ(screen->labelHandsRange()->text(), QStringLiteral("(1-%1)").arg(c.closable)); }
        screen->txHands()->setText(QStringLiteral("1"));
        // With nothing to close, even a quantity of 1 is a wrong quantity; with 3 or 4 held it
        // passes.
        EXPECT_EQ(screen->formFailure(), c.closable > 0 ? QString() : QuoteMarketOrder::kHandsError);
        // Closes this screen before the next round opens another, so two of them never poll side
        // by side.
        screen->btnCancelButtonCilck();
        settle();
    }
}

// The commodity's holdings come whole: after a close, a side the new list no longer names
// (or a list of none, -202) holds nothing, and the screen offers no close of what was there.
TEST_F(QuoteM3QuickScreenTest, ClosableQuantitiesFollowTheListAfterAClose)
{
    struct Case {
        const char* name;
        QByteArray after;
    } cases[] = {
        {"no holdings left", m3HoldingsReply(-202, {})},
        {"only the other side's holding left", m3HoldingsReply(0, m3HoldingRow("C1", "2", "4"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("order_s"), {quoteResult("order_s", 0, {})});
        auto screen = open(1);   // sells, closing the 3 bought
        ASSERT_EQ(screen->closable(), 3);
        // Has to come after open(), which scripts the holdings itself, so the new list is what the
        // query after the close receives.
        server.script(QStringLiteral("holding_query"), {c.after});
        // Counts answers taken in, not queries sent, since the closable quantity changes only with
        // an answer.
        const int answers = screen->holdingsAnswers();
        screen->ZJJCButtonClick();
        screen->txHands()->setText(QStringLiteral("3"));
        // Closes the full 3, so both lists in the table are possible results: nothing at all, or
        // only the 4 sold.
        screen->btnSJJCorSJPCClick();
        ASSERT_TRUE(card());
        card()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return screen && screen->holdingsAnswers() > answers; }));
        EXPECT_EQ(screen->closable(), 0);
        // The old range of 1 to 3 must not stay on the label while closable() is already 0.
        EXPECT_EQ(screen->labelHandsRange()->text(), QStringLiteral("(0-0)"));
        AlertController::dismissPresentedAlerts();
        // The pointer is checked again, as the screen may have gone when its alert was dismissed.
        if (screen) screen->btnCancelButtonCilck();
        settle();
    }
}

// A holding of a commodity the list no longer carries (C9, no record comes): its close
// range follows the holding as the close panels' does, and its close goes out under its
// code; an opening of it stays refused.
TEST_F(QuoteM3QuickScreenTest, UnlistedHoldingClosesFromTheQuickScreen)
{
    server.script(QStringLiteral("order_s"), {quoteResult("order_s", 0, {})});
    auto screen = open(1, m3HoldingsReply(0, m3HoldingRow("C9", "1", "2")), QStringLiteral("C9"));
    ASSERT_TRUE(screen);
    // The screen is open with a price and a holding but without a record, which open() accepts for
    // an unlisted commodity.
    ASSERT_FALSE(screen->info());
    screen->txHands()->setText(QStringLiteral("1"));
    EXPECT_EQ(screen->formFailure(), QuoteMarketOrder::kHandsError) << "no opening without the record";
    screen->ZJJCButtonClick();
    EXPECT_EQ(screen->closable(), 2);
    EXPECT_EQ(screen->labelHandsRange()->text(), QStringLiteral("(1-2)"));
    // 3 is above the 2 held and fails, 2 passes, so the limit is the holding itself.
    screen->txHands()->setText(QStringLiteral("3"));
    EXPECT_EQ(screen->formFailure(), QuoteMarketOrder::kHandsError) << "no more than held";
    screen->txHands()->setText(QStringLiteral("2"));
    EXPECT_EQ(screen->formFailure(), QString());
    screen->btnSJJCorSJPCClick();
    ASSERT_TRUE(card());
    // The card would show a name and a code; with the name unknown both are C9, followed by the
    // quantity.
    EXPECT_EQ(cardValues().mid(0, 3), (QStringList{"C9", "C9", "2"}));
    card()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return sent("order_s").size() == 1 && (!screen || !screen->isOrderInFlight()); }));
    // The deviation is 0 here, while the same screen sends 5 for the listed C1. The price is the
    // label's text, so it has two decimals.
    EXPECT_EQ(m3Elements(sent("order_s").first()),
              "<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C9</COMMODITY_ID><PRICE>10.00</PRICE><QTY>2</QTY>"
              "<SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>0</DOT_DIFF><CLOSEMODE>1</CLOSEMODE><HOLDING_ID></HOLDING_ID>"
              "<OTHER_ID>M9</OTHER_ID>" + kM3Tail);
    EXPECT_TRUE(pumpUntil([&] { return alertMessages().contains(said(QStringLiteral("orderSuccess"))); }));
    AlertController::dismissPresentedAlerts();
    if (screen) screen->btnCancelButtonCilck();
    settle();
}

// Quick open and close: the documents with the price label's text; accepted shows
// "orderSuccess" and closes on its button; a presenter re-logon code closes the screen at
// once (trade management told), -7 is an ordinary refusal that keeps it.
TEST_F(QuoteM3QuickScreenTest, DocumentsAndOutcomes)
{
    // The two flags describe how the screen ends: at once, without a tap, or only when the alert's
    // button is pressed. The refusal with -7 has neither. The re-logon cases leave the document
    // empty, since theirs is not compared.
    struct Case {
        const char* name;
        quint64 side;
        bool closing;
        QByteArray reply;
        QString document;
        QString alert;
        bool closesAtOnce;
        bool closesOnButton;
    } cases[] = {
        {"buy open accepted", 0, false, quoteResult("order_s", 0, {}),
         "<USER_ID>t1</USER_ID><BUY_SELL>1</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.50</PRICE><QTY>2</QTY>"
         "<SETTLE_BASIS>1</SETTLE_BASIS><DOT_DIFF>5</DOT_DIFF><CLOSEMODE>1</CLOSEMODE><HOLDING_ID></HOLDING_ID>"
         "<OTHER_ID>M9</OTHER_ID>" + kM3Tail,
         "orderSuccess", false, true},
        {"sell close refused with -7", 1, true, quoteResult("order_s", -7, QStringLiteral("价格已变")),
         "<USER_ID>t1</USER_ID><BUY_SELL>2</BUY_SELL><COMMODITY_ID>C1</COMMODITY_ID><PRICE>10.00</PRICE><QTY>2</QTY>"
         "<SETTLE_BASIS>2</SETTLE_BASIS><DOT_DIFF>5</DOT_DIFF><CLOSEMODE>1</CLOSEMODE><HOLDING_ID></HOLDING_ID>"
         "<OTHER_ID>M9</OTHER_ID>" + kM3Tail,
         "价格已变", false, false},
        {"-2001 closes", 0, false, quoteResult("order_s", -2001, QStringLiteral("会话失效")), {}, {}, true, false},
        {"-1008 closes", 0, false, quoteResult("order_s", -1008, QStringLiteral("会话失效")), {}, {}, true, false},
        {"-201 closes", 0, false, quoteResult("order_s", -201, QStringLiteral("会话失效")), {}, {}, true, false},
    };
    int documents = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scripted before the screen opens and replaced in each round, while the recorded bodies
        // go on piling up; hence the running offset.
        server.script(QStringLiteral("order_s"), {c.reply});
        auto screen = open(c.side);
        const qsizetype told = facade.reLogonMessages().size();
        if (c.closing) screen->ZJJCButtonClick();
        screen->txHands()->setText(QStringLiteral("2"));
        screen->btnSJJCorSJPCClick();
        ASSERT_TRUE(card());
        card()->okbuttonCilck();
        // A re-logon code may destroy the screen during this wait, so a null pointer counts as
        // finished and is never asked for its state.
        ASSERT_TRUE(pumpUntil([&] { return sent("order_s").size() == documents + 1 && (!screen || !screen->isOrderInFlight()); }));
        if (!c.document.isEmpty()) {
            EXPECT_EQ(m3Elements(sent("order_s").at(documents)), c.document) << m3Elements(sent("order_s").at(documents)).toStdString();
        }
        ++documents;
        settle();
        // A null pointer is the sign that the screen has closed. It is checked before any alert is
        // touched, so the test knows that no button was needed.
        EXPECT_EQ(!screen, c.closesAtOnce);
        EXPECT_EQ(facade.reLogonMessages().size() - told, c.closesAtOnce ? 1 : 0);
        // The success alert is given by its key and the refusal by the server's own text; said()
        // returns the latter as it is.
        if (!c.alert.isEmpty()) {
            ASSERT_TRUE(pumpUntil([&] { return alertMessages().contains(said(c.alert)); }));
            AlertController::topAlert()->pressAction(said("confirmButtonTitile"));
            settle();
            // The same button is pressed on both alerts, but only an accepted order closes the
            // screen; after -7 the trader can try again.
            EXPECT_EQ(!screen, c.closesOnButton);
        }
        // Only the refused case still has a screen at this point. It is closed here so that the
        // next round starts without it.
        if (screen) screen->btnCancelButtonCilck();
        AlertController::dismissPresentedAlerts();
        settle();
        if (c.closesAtOnce) {
            // The session ended: a fresh one for the next case.
            SessionStore::disposeProfile(profile.module);
            fillSession();
        }
    }
}

// The order query's rows: 151 points each, the one opened 230 (it holds the agent line
// too); opening another closes the first, and closing leaves none open.
TEST_F(QuoteM3OrdersTest, OrderQueryRowsAre151AndTheOpenedOne230)
{
    // Three orders, so that there is a closed row on both sides of the opened one.
    server.script(QStringLiteral("my_order_query"),
                  {m3OrdersQueryReply(m3OrderRow("9") + m3OrderRow("8") + m3OrderRow("7"))});
    auto* screen = new Quote_OrderQueryVC;
    window->setRootViewController(new NavigationController(screen));
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 3 && !screen->isActivityIndicatorShown(); }));
    settle();
    // Asks the list for its heights directly. Each order is a section of its own with a single
    // row, so the section number picks the order.
    const auto heights = [screen] {
        QList<qreal> out;
        for (int section = 0; section < 3; ++section)
            out << screen->cardList().heightForRowAtIndexPath(screen->tableView(), {section, 0});
        return out;
    };
    EXPECT_EQ(heights(), (QList<qreal>{151, 151, 151}));
    screen->cardList().buttonShowLongCellClick(1);
    settle();
    EXPECT_EQ(heights(), (QList<qreal>{151, 230, 151}));
    // Opens the first row without closing the second by hand: the second must fall back to 151 on
    // its own.
    screen->cardList().buttonShowLongCellClick(0);
    settle();
    EXPECT_EQ(heights(), (QList<qreal>{230, 151, 151})) << "one opened row at a time";
}
