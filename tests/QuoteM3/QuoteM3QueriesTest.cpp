// The quote M3 query screens on the fake trade server: the funds row's lines, the holding
// details filtered on the server with one panel per holding, the holding cards' texts, and
// the deals' answers.
#include "../QuoteTemplate/QuoteCardTextsTable.h"
#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "QuoteM3/QuoteM3_QueryScreens.h"
#include "QuoteM3/QuoteM3_Records.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A funds reply as the M3 server writes it: the funds are the list's one row.
Quote_FirmInfoResponseVO m3Funds(const QString& row)
{
    Quote_FirmInfoResponseVO reply;
    const Quote_FirmInfoRequestVO request;
    reply.setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='firm_info'>"
                                            "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST><REC>%1"
                                            "</REC></RESULTLIST></REP></DWIK_MOBILE>")
                                 .arg(row),
                             &request);
    return reply;
}

QString m3QueryDetailRow(const char* number, const char* id)
{
    return QStringLiteral("<REC><H_ID>%1</H_ID><CO_I>%2</CO_I><TY>1</TY><O_QTY>2</O_QTY><C_QTY>2</C_QTY><PR>10</PR>"
                          "<H_P>10</H_P><STOP_LOSS>0</STOP_LOSS><STOP_PROFIT>0</STOP_PROFIT></REC>")
        .arg(QLatin1String(number), QLatin1String(id));
}

QByteArray m3QueryDetailsReply(const QString& rows)
{
    return quoteReply("holding_detail_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                             "<RESULTLIST>%1</RESULTLIST>")
                                                  .arg(rows));
}

class QuoteM3QueriesTest : public QuoteOrderScreensTest {
protected:
    QuoteM3QueriesTest() : QuoteOrderScreensTest(quoteM3Profile()) {}

    template <typename Screen>
    Screen* show(Screen* screen)
    {
        window->setRootViewController(new NavigationController(screen));
        settle();
        return screen;
    }
    QStringList sent(const char* protocol) const { return server.bodies(QLatin1String(protocol)); }
};

} // namespace

// The funds lines from the firm's own row: its firm ID and name, what it moved in and out,
// what it may use; the risk rate has no cap and reads 0.00% over no margin.
TEST_F(QuoteM3QueriesTest, FundsFromTheFirmsRow)
{
    auto* screen = show(new Quote_FirmInfoVC);
    struct Case {
        const char* name;
        QString row;
        QList<QPair<QString, QString>> lines;
    } cases[] = {
        {"the firm's lines",
         "<FI>F7</FI><FN>甲商</FN><RM>500</RM><EQT>1200</EQT><S_M>200</S_M><IOF>3000.5</IOF><ZT_IOF>88234.1</ZT_IOF>",
         {{"firmID", "F7(甲商)"}, {"fundRisk", "200.00%"}, {"inOutFund", "3,000.50"}, {"usingFund", "88,234.10"}}},
        {"a large rate is not capped", "<FI>F7</FI><FN>甲商</FN><RM>1</RM><EQT>500</EQT><S_M>0</S_M>",
         {{"fundRisk", "50000.00%"}}},
        {"no margin", "<FI>F7</FI><FN>甲商</FN><RM>0</RM><EQT>500</EQT>", {{"fundRisk", "0.00%"}}},
        {"a negative rate", "<FI>F7</FI><FN>甲商</FN><RM>100</RM><EQT>50</EQT><S_M>150</S_M>", {{"fundRisk", "-100.00%"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->reloadFirmInfoWith(m3Funds(c.row));
        for (const auto& [outlet, text] : c.lines) {
            ASSERT_TRUE(screen->label(outlet)) << outlet.toStdString();
            EXPECT_EQ(screen->label(outlet)->text(), text) << outlet.toStdString();
        }
    }
}

// The commodity chosen goes to the server (empty for every commodity); panels stay one per
// holding, several at once, across replies that still list their holdings; a change of
// commodity closes them all.
TEST_F(QuoteM3QueriesTest, HoldingDetailsFilterOnTheServerAndKeepPanels)
{
    server.script(QStringLiteral("holding_detail_query"),
                  {m3QueryDetailsReply(m3QueryDetailRow("9", "C1") + m3QueryDetailRow("12", "C2"))});
    auto* screen = show(new Quote_HoldingDetailsQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 2 && !screen->isActivityIndicatorShown(); }));
    EXPECT_TRUE(sent("holding_detail_query").first().contains(QStringLiteral("<COMMODITY_ID></COMMODITY_ID>")));

    screen->togglePanel(QStringLiteral("9"), QuoteTrade_HoldingDetailCard::StopPanel);
    screen->togglePanel(QStringLiteral("12"), QuoteTrade_HoldingDetailCard::ClosePanel);
    EXPECT_EQ(screen->selectDic().size(), 2);

    const auto requery = [&](const QString& rows) {
        server.script(QStringLiteral("holding_detail_query"), {m3QueryDetailsReply(rows)});
        const int asked = server.count(QStringLiteral("holding_detail_query"));
        screen->queryHoldingDetailsCommodityData();
        ASSERT_TRUE(pumpUntil([&] {
            return server.count(QStringLiteral("holding_detail_query")) == asked + 1 && !screen->isActivityIndicatorShown();
        }));
        settle();
    };
    requery(m3QueryDetailRow("12", "C2") + m3QueryDetailRow("9", "C1"));
    EXPECT_EQ(screen->selectDic().value(QStringLiteral("9")), int(QuoteTrade_HoldingDetailCard::StopPanel));
    EXPECT_EQ(screen->selectDic().value(QStringLiteral("12")), int(QuoteTrade_HoldingDetailCard::ClosePanel));
    requery(m3QueryDetailRow("12", "C2"));
    EXPECT_EQ(screen->selectDic().keys(), QStringList{QStringLiteral("12")});

    server.script(QStringLiteral("holding_detail_query"), {m3QueryDetailsReply(m3QueryDetailRow("12", "C2"))});
    screen->chooseCommodityRow(2);
    EXPECT_TRUE(screen->selectDic().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return !screen->isActivityIndicatorShown(); }));
    EXPECT_TRUE(sent("holding_detail_query").last().contains(QStringLiteral("<COMMODITY_ID>C2</COMMODITY_ID>")))
        << sent("holding_detail_query").last().toStdString();
}

// Card texts from the holding's record, one holding per case, against the session's C1
// (contract size 10, quoted buy 10.5 / sell 10) and a commodity the list does not name:
// its name is empty and its four live figures are 0.00 in the even colour, whatever it holds.
// A field is a number only when its whole text is one: a number with text after it shows
// "--", and so does what is computed from it; a side is 1 or 2 and nothing else. "%.2f"
// rounds as the C library does.
TEST_F(QuoteM3QueriesTest, HoldingDetailCardTexts)
{
    const QColor loss(0, 153, 0), profit(233, 48, 56), even(51, 51, 51);
    struct Case {
        const char* name;
        QString record;
        QList<QPair<QString, QString>> texts;
        QList<QPair<QString, QColor>> colours;
    } cases[] = {
        {"a buy of C1",
         "<CO_I>C1</CO_I><TY>1</TY><O_QTY>2</O_QTY><C_QTY>1</C_QTY><PR>10</PR><H_P>10.2</H_P><MAR>30</MAR>",
         {{"commodityName", "白银"}, {"pingcangPrice", "10.00"}, {"floatProfit", "-2.00"}, {"holdingProfit", "2.00"},
          {"allProfit", "0.00"}, {"jiancangNO", "2"}, {"holdingQuantity", "1"}, {"jiancangPrice", "10.00"},
          {"holdingPrice", "10.20"}},
         {{"floatProfit", loss}, {"holdingProfit", profit}, {"allProfit", even}}},
        {"a commodity outside the list",
         "<CO_I>C9</CO_I><TY>1</TY><O_QTY>4</O_QTY><C_QTY>3</C_QTY><PR>100</PR><H_P>120</H_P>",
         {{"commodityName", ""}, {"commodityID", "C9"}, {"pingcangPrice", "0.00"}, {"floatProfit", "0.00"},
          {"holdingProfit", "0.00"}, {"allProfit", "0.00"}, {"holdingQuantity", "3"}, {"jiancangPrice", "100.00"}},
         {{"floatProfit", even}, {"holdingProfit", even}, {"allProfit", even}}},
        {"a sell of C1 closes at the buy price",
         "<CO_I>C1</CO_I><TY>2</TY><O_QTY>1</O_QTY><C_QTY>1</C_QTY><PR>11</PR><H_P>10.6</H_P>",
         {{"pingcangPrice", "10.50"}, {"floatProfit", "1.00"}, {"holdingProfit", "4.00"}, {"allProfit", "5.00"}},
         {{"floatProfit", profit}, {"allProfit", profit}}},
        {"a number with text after it is no number",
         "<CO_I>C1</CO_I><TY>1 </TY><O_QTY>3e2</O_QTY><C_QTY>2lots</C_QTY><PR>10.5abc</PR><H_P> 10.5</H_P>",
         {{"jiancangNO", "300"}, {"holdingQuantity", "--"}, {"jiancangPrice", "--"}, {"holdingPrice", "10.50"},
          {"pingcangPrice", "10.00"}, {"floatProfit", "--"}, {"holdingProfit", "--"}, {"allProfit", "--"}},
         {{"floatProfit", even}, {"holdingProfit", even}, {"allProfit", even}}},
        {"exact halves and a loss that rounds to zero",
         "<CO_I>C1</CO_I><TY>1</TY><O_QTY>1</O_QTY><C_QTY>1</C_QTY><PR>0.125</PR><H_P>10.0001</H_P>",
         {{"jiancangPrice", "0.12"}, {"floatProfit", "-0.00"}}, {{"floatProfit", loss}}},
        {"a side of 2^32 + 1 is no side: no closing price and no profit",
         "<CO_I>C1</CO_I><TY>4294967297</TY><O_QTY>1</O_QTY><C_QTY>1</C_QTY><PR>10</PR><H_P>10</H_P>",
         {{"pingcangPrice", "--"}, {"floatProfit", "--"}, {"allProfit", "--"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("holding_detail_query"),
                      {m3QueryDetailsReply(QStringLiteral("<REC><H_ID>5</H_ID>%1</REC>").arg(c.record))});
        auto* screen = show(new Quote_HoldingDetailsQueryVC);
        ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 1 && !screen->isActivityIndicatorShown(); }));
        settle();
        auto* card = screen->card(0);
        ASSERT_TRUE(card);
        for (const auto& [key, text] : c.texts) {
            ASSERT_TRUE(card->label(key)) << key.toStdString();
            EXPECT_EQ(card->label(key)->text(), text) << key.toStdString();
        }
        for (const auto& [key, colour] : c.colours) EXPECT_EQ(card->label(key)->textColor(), colour) << key.toStdString();
        window->setRootViewController(new ViewController);
        settle();
    }
}

// A held commodity the list does not name keeps its quotations now (its holding can be
// closed at them), yet its detail card still tells no figure: the four live values stay
// 0.00 in the even colour, quoted or not.
TEST_F(QuoteM3QueriesTest, HoldingDetailOffTheListQuotedShowsNoFigures)
{
    server.script(QStringLiteral("holding_detail_query"),
                  {m3QueryDetailsReply(QStringLiteral("<REC><H_ID>5</H_ID><CO_I>C9</CO_I><TY>1</TY><O_QTY>4</O_QTY>"
                                                      "<C_QTY>3</C_QTY><PR>100</PR><H_P>120</H_P></REC>"))});
    auto* screen = show(new Quote_HoldingDetailsQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return screen->dataArray().size() == 1 && !screen->isActivityIndicatorShown(); }));
    quote(130, 129, QStringLiteral("C9"));
    ASSERT_TRUE(memory->quotationOf(QStringLiteral("C9")));
    settle();
    auto* card = screen->card(0);
    ASSERT_TRUE(card);
    card->handleData();
    for (const char* key : {"pingcangPrice", "floatProfit", "holdingProfit", "allProfit"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(card->label(QLatin1String(key))->text(), QStringLiteral("0.00"));
    }
    EXPECT_EQ(card->label(QStringLiteral("floatProfit"))->textColor(), QColor(51, 51, 51));
}

// Deals: -202 is no deals, without an alert; another code goes to the presenter.
TEST_F(QuoteM3QueriesTest, DealsAnswers)
{
    struct Case {
        const char* name;
        qint64 code;
        QStringList alerts;
    } cases[] = {
        {"no deals", -202, {}},
        {"refused", -5, {"拒绝"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("tradequery"), {quoteResult("tradequery", c.code, QStringLiteral("拒绝"))});
        const int asked = server.count(QStringLiteral("tradequery"));
        auto* screen = show(new Quote_TradeQueryVC);
        ASSERT_TRUE(pumpUntil([&] {
            return server.count(QStringLiteral("tradequery")) > asked && !screen->isActivityIndicatorShown();
        }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
    }
}

// The trader logs on again after the centre restarted and numbers its deals anew, above the
// old ones: the day's file brings the old centre's deals back into the cache, and a page
// newer than the newest of them would never list the restarted centre's. The session's
// first ask is the newest page with no number, and its answer replaces the cache; within
// the session pages are asked from the cached numbers; the pull asks the newest page again.
TEST_F(QuoteM3QueriesTest, ANewSessionAsksTheNewestDealsAndTheAnswerReplacesTheOldCentresDeals)
{
    const QString protocol = QStringLiteral("tradequery");
    const auto page = [](std::initializer_list<const char*> numbers) {
        QString rows;
        for (const char* n : numbers)
            rows += QStringLiteral("<REC><TR_N>%1</TR_N><OR_N>7</OR_N><TI>10:00:00</TI><TY>1</TY><SE_F>1</SE_F><CO_I>C1</CO_I>"
                                   "<PR>10</PR><QTY>1</QTY><LIQPL>0</LIQPL><COMM>1</COMM><HL_N>5</HL_N><TR_T>1</TR_T></REC>")
                        .arg(QLatin1String(n));
        return quoteReply("tradequery", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>9</TTLREC>"
                                                       "<REW>1</REW></RESULT><RESULTLIST>%1</RESULTLIST>")
                                            .arg(rows));
    };
    const auto numbers = [](const Quote_TradeQueryVC* s) {
        QStringList out;
        for (const auto& d : s->stationArray()) out.append(static_cast<const QuoteTrade_TradeInfo&>(*d).tradeNO);
        return out;
    };
    // What the day's file brings back to the new session: the old centre's deals.
    QuoteTrade_MemoryData::TradeRows restored;
    for (const char* n : {"506", "505", "504"}) {
        auto d = std::make_shared<Quote_TradeInfo>();
        d->tradeNO = QLatin1String(n);
        d->commodityID = QStringLiteral("C1");
        restored.append(d);
    }
    memory->publish(QuoteTrade_MemoryData::kTradeArray, restored);

    server.script(protocol, {page({"100001"}), page({"100002"}), page({"100003", "100002"})});
    int asked = server.count(protocol);
    auto* screen = show(new Quote_TradeQueryVC);
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == QStringList{"100001"}; })) << numbers(screen).join(u',').toStdString();
    EXPECT_EQ(element(sent("tradequery").value(asked), QStringLiteral("LAST_TRADE_ID")), QString());
    EXPECT_EQ(element(sent("tradequery").value(asked), QStringLiteral("RECCNT")), QStringLiteral("20"));

    screen->queryTradeData();
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == (QStringList{"100002", "100001"}); }))
        << numbers(screen).join(u',').toStdString();
    EXPECT_EQ(element(sent("tradequery").value(asked + 1), QStringLiteral("LAST_TRADE_ID")), QStringLiteral("100001"));

    ASSERT_TRUE(screen->tableView()->refreshHeader());
    screen->tableView()->refreshHeader()->trigger();
    EXPECT_TRUE(pumpUntil([&] { return numbers(screen) == (QStringList{"100003", "100002"}); }))
        << "the newest page replaces the cache: " << numbers(screen).join(u',').toStdString();
    EXPECT_EQ(element(sent("tradequery").value(asked + 2), QStringLiteral("LAST_TRADE_ID")), QString());
}

// Quote M3's order and deal cards against the quote template's table of record values
// and texts, with the module's own record classes (its orders name their agent).
TEST(QuoteM3CardTexts, OrderAndDealLinesFollowTheirFormats)
{
    const QuoteRecordMaker order = [](const QString& field, const QString& value, bool* known) {
        auto r = std::make_shared<Quote_OrderInfo>();
        r->commodityID = QStringLiteral("C1");
        *known = setQuoteField<Quote_OrderInfo>(
            *r, field, value,
            {{"price", &Quote_OrderInfo::price}, {"quantity", &Quote_OrderInfo::quantity},
             {"stopLoss", &Quote_OrderInfo::stopLoss}, {"stopProfit", &Quote_OrderInfo::stopProfit},
             {"frozenMargin", &Quote_OrderInfo::frozenMargin}, {"frozenFee", &Quote_OrderInfo::frozenFee},
             {"holdingNO", &Quote_OrderInfo::holdingNO}, {"effectiveDays", &Quote_OrderInfo::effectiveDays},
             {"orderNO", &Quote_OrderInfo::orderNO}, {"agentID", &Quote_OrderInfo::agentID}});
        return r;
    };
    const QuoteRecordMaker deal = [](const QString& field, const QString& value, bool* known) {
        auto r = std::make_shared<Quote_TradeInfo>();
        *known = setQuoteField<Quote_TradeInfo>(
            *r, field, value,
            {{"price", &Quote_TradeInfo::price}, {"quantity", &Quote_TradeInfo::quantity},
             {"transferPL", &Quote_TradeInfo::transferPL}, {"comm", &Quote_TradeInfo::comm},
             {"otherID", &Quote_TradeInfo::otherID}, {"holdingNO", &Quote_TradeInfo::holdingNO}});
        return r;
    };
    expectQuoteCardTables(QuoteTwin::M3, quoteM3Profile(), order, deal);
}
