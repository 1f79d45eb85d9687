// What the M3 query screens compute outside the screens: the rows of the day's orders,
// trades and condition orders (prices as received, absent fields, time parts, code
// texts), the condition text, the funds figures and ratio, the commodity parameters, the
// shortcut layouts and the holding detail's cards.
#include "M3TradeTemplate/Queries/M3QueryRows.h"
#include "M3FundsFigureCases.h"
#include "M3HoldingFigureCases.h"
#include "M3SessionFixture.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/SessionStore.h"
#include "M3TradeTemplate/Orders/M3HoldingSummary.h"
#include "M3TradeTemplate/Queries/M3Trade_HoldingQueryVCs.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "M3TradeTemplate/Delivery/M3DelayRows.h"
#include "M3TradeTemplate/Orders/M3WithdrawRows.h"
#include "M3TradeTemplate/Records/M3DelayRecords.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "support/QuantityTextCases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorv;

namespace {

QString u(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

M3QueryRows::Texts texts()
{
    M3QueryRows::Texts t;
    t.bsFlags = {{u("1"), u("买入")}, {u("2"), u("卖出")}};
    t.orderTypes = {{u("1"), u("订立")}, {u("2"), u("转让")}};
    t.orderStates = {{u("1"), u("已委托")}, {u("3"), u("全部成交")}};
    t.conditionStates = {{u("0"), u("未触发")}, {u("1"), u("已触发")}};
    t.name = [](const QString& id) { return id == u("C1") ? u("白银") : id; };
    return t;
}

// The fields of an order, in record order: number, time, state, side, type, commodity,
// price, quantity, balance, trader, withdraw time; nullptr for an absent element.
std::shared_ptr<const Record> order(std::initializer_list<const char*> f)
{
    const auto v = std::vector<const char*>(f);
    auto o = std::make_shared<M3Trade_OrderQueryRepRecVO>();
    o->orderNumber = u(v[0]);
    o->orderTime = u(v[1]);
    o->orderStatus = u(v[2]);
    o->bsFlag = u(v[3]);
    o->orderType = u(v[4]);
    o->commodityID = u(v[5]);
    o->price = u(v[6]);
    o->quantity = u(v[7]);
    o->balance = u(v[8]);
    o->traderID = u(v[9]);
    o->withdrawTime = u(v[10]);
    return o;
}

TEST(M3QueryRows, OrderRowsShowWhatCameAndDashWhatDidNot)
{
    const M3QueryRows::Rows orders{
        order({"100", "2026-01-05 09:30:15", "1", "1", "1", "C1", "1234567.891", "10.50", "3", "t1", "2026-01-05 10:00:01"}),
        order({"99", "09:30:15", "4", "2", "3", "C9", "0.5", "10", "0", nullptr, nullptr}),
        order({"98", nullptr, nullptr, "2", nullptr, nullptr, nullptr, nullptr, nullptr, "", ""}),
    };
    const auto rows = M3QueryRows::orderRows(orders, {}, texts());
    ASSERT_EQ(rows.size(), 3) << "every row, in the given order";
    const struct {
        int row;
        const char* key;
        const char* shown;
    } cases[] = {
        {0, "commodityName", "白银"},      {0, "price", "1234567.891"},   // as received, no single precision
        {0, "quantity", "10.5"},            {0, "balance", "3"},
        {0, "orderType", "订立"},           {0, "orderStatus", "已委托"},
        {0, "orderTime", "09:30:15"},       {0, "withdrawTime", "10:00:01"},
        {0, "orderNumber", "100"},          {0, "bsFlag", "1"},
        {1, "commodityName", "C9"},         // not listed: its ID
        {1, "orderType", ""},               // type 3 has no item here
        {1, "orderStatus", ""},             // nor state 4
        {1, "orderTime", "--"},             // one part: no time
        {1, "traderID", "--"},              {1, "withdrawTime", "--"},
        {1, "quantity", "10"},
        {2, "price", "--"},                 {2, "commodityName", "--"},
        {2, "orderType", "--"},             {2, "orderStatus", "--"},
        {2, "quantity", "--"},              {2, "traderID", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.row].text(u(c.key)), u(c.shown)) << c.row << " " << c.key;
}

// Servers send an order's withdrawal time as a clock time alone ("HH:mm:ss"), unlike its
// order time: read as the order time is, every withdrawal would show "--".
// Every M3 list that writes a quantity writes it from its own digits: the order, deal and
// holding queries, the cancel tab's cards and the delay quotation grid. Round six-digit
// figures, ordinary among market-wide delay quantities, once showed "1e+05" beside a
// buy quantity of "100000"; a 16-digit or longer one lost its last digits.
TEST(M3QueryRows, EveryQuantityWriterWritesTheFiguresOwnDigits)
{
    for (const auto& c : test::kQuantityTextCases) {
        SCOPED_TRACE(c.sent);
        const QString sent = u(c.sent), shown = u(c.shown);
        const auto orders = M3QueryRows::orderRows(
            {order({"9", "2026-01-05 10:00:00", "1", "1", "1", "C1", "10", c.sent, c.sent, "t1", nullptr})}, {}, texts());
        ASSERT_EQ(orders.size(), 1);
        EXPECT_EQ(orders[0].text(u("quantity")), shown) << "order query";
        EXPECT_EQ(orders[0].text(u("balance")), shown) << "order query";

        auto deal = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
        deal->tradeNumber = u("7");
        deal->commodityID = u("C1");
        deal->quantity = sent;
        const auto deals = M3QueryRows::tradeRows({deal}, {}, texts());
        ASSERT_EQ(deals.size(), 1);
        EXPECT_EQ(deals[0].text(u("quantity")), shown) << "deal query";

        M3Trade_HoldPositionByPriceRepRecVO holding;
        holding.commodityID = u("C1");
        holding.quantity = holding.overTopQuantity = sent;
        const QVariantMap detail = M3QueryRows::detailRow(holding, [](const QString& id) { return id; }, u("无限期"));
        EXPECT_EQ(detail.value(u("quantity")).toString(), shown) << "holding query";
        EXPECT_EQ(detail.value(u("overTopQuantity")).toString(), shown) << "holding query";

        auto open = std::make_shared<M3Trade_OrderQueryRepRecVO>();
        open->orderNumber = u("9");
        open->orderStatus = u("1");
        open->quantity = open->balance = sent;
        const auto cards = M3WithdrawRows::build({open}, {});
        ASSERT_EQ(cards.size(), 1);
        EXPECT_EQ(cards[0].quantity, shown) << "cancel tab";
        EXPECT_EQ(cards[0].balance, shown) << "cancel tab";

        auto quote = std::make_shared<M3Trade_DelayHqQueryRepRecVO>();
        quote->commodityID = u("C1");
        quote->sellQuantity = quote->todayQuantity = quote->tradeQuantity = quote->neutralQuantity = sent;
        const auto grid = M3DelayRows::quoteRows({quote}, {});
        ASSERT_EQ(grid.size(), 1);
        EXPECT_EQ(grid[0].sellQuantity, shown) << "delay grid";
        EXPECT_EQ(grid[0].todayQuantity, shown) << "delay grid";
        EXPECT_EQ(grid[0].tradeQuantity, shown) << "delay grid";
        EXPECT_EQ(grid[0].neutralQuantity, shown) << "delay grid";
    }
}

TEST(M3QueryRows, AWithdrawalTimeSentAsAClockTimeShowsAsSent)
{
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"10:00:01", "10:00:01"},                       // a clock time alone
        {"2026-01-05 10:00:01", "10:00:01"},            // date and time: the time
        {"2026-01-05  10:00:01", "--"},                 // two blanks: no time part
        {"", "--"},
        {nullptr, "--"},
    };
    for (const auto& c : cases) {
        const auto rows = M3QueryRows::orderRows({order({"5", "2026-01-05 09:30:15", "1", "1", "1", "C1", "1", "1", "0",
                                                         "t", c.sent})},
                                                 {}, texts());
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].text(u("withdrawTime")), u(c.shown)) << (c.sent ? c.sent : "absent");
    }
}

TEST(M3QueryRows, TheFilterTestsTheSideOrTheModulesHook)
{
    const M3QueryRows::Rows orders{order({"3", "", "1", "1", "1", "C1", "1", "1", "0", "t", ""}),
                                   order({"2", "", "1", "2", "1", "C1", "1", "1", "0", "t", ""}),
                                   order({"1", "", "1", "x", "2", "C1", "1", "1", "0", "t", ""})};
    const auto numbers = [&](const QString& choice, const M3QueryHooks* hooks) {
        QStringList out;
        const auto passes = M3QueryRows::filterTest(choice, M3QueryHooks::CardQuery::Orders, hooks);
        for (const CardRow& r : M3QueryRows::orderRows(orders, passes, texts())) out.append(r.text(u("orderNumber")));
        return out.join(u(","));
    };
    EXPECT_EQ(numbers(u("-1000"), nullptr), u("3,2,1"));
    EXPECT_EQ(numbers(u("1"), nullptr), u("3"));
    EXPECT_EQ(numbers(u("2"), nullptr), u("2")) << "a side that is no number shows under all only";
    M3QueryHooks hooks;
    hooks.filterPasses = [](const Record& row, const QString& choice, M3QueryHooks::CardQuery) {
        return static_cast<const M3Trade_OrderQueryRepRecVO&>(row).orderType == choice;
    };
    EXPECT_EQ(numbers(u("2"), &hooks), u("1")) << "the module's own test";
    EXPECT_EQ(numbers(u("-1000"), &hooks), u("3,2,1"));
}

TEST(M3QueryRows, TradeRowsFigures)
{
    const auto trade = [](const char* number, const char* time, const char* profit, const char* fee, const char* type) {
        auto t = std::make_shared<M3Trade_QueryTradeResponseRecVO>();
        t->tradeNumber = u(number);
        t->tradeTime = u(time);
        t->transferProfit = u(profit);
        t->tradeFee = u(fee);
        t->orderType = u(type);
        t->bsFlag = u("1");
        t->commodityID = u("C1");
        t->price = u("12.345");
        t->transferPrice = u("11.9");
        return std::shared_ptr<const Record>(t);
    };
    const auto rows = M3QueryRows::tradeRows({trade("7", "2026-01-05 10:00:00 +8", "0.004", "1.5", "2"),
                                              trade("6", "10:00:00", "-0.004", nullptr, "3"),
                                              trade("5", nullptr, "-1.5", "0", "1")},
                                             {}, texts());
    ASSERT_EQ(rows.size(), 3);
    const struct {
        int row;
        const char* key;
        const char* shown;
    } cases[] = {
        {0, "tradeTime", "10:00:00"}, {0, "transferProfit", "0.00"}, {0, "tradeFee", "1.50"},
        {0, "price", "12.345"},       {0, "transferPrice", "11.9"},   {0, "orderType", "转让"},
        {0, "traderID", "--"},        {1, "tradeTime", "--"},         {1, "transferProfit", "-0.00"},
        {1, "tradeFee", "--"},        {1, "orderType", ""},           {2, "transferProfit", "-1.50"},
        {2, "tradeTime", "--"},       {2, "tradeNumber", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(rows[c.row].text(u(c.key)), u(c.shown)) << c.row << " " << c.key;
}

TEST(M3QueryRows, ConditionText)
{
    const struct {
        const char* type;
        const char* op;
        const char* price;
        const char* shown;
    } cases[] = {
        {"1", "2", "12.5", "现价>=12.50"},  {"2", "-2", "3", "买一<=3.00"},
        {"3", "-1", "0.126", "卖一<0.13"},  {"1", "0", "1234567.89", "现价=1234567.89"},   // from a double
        {"3", "1", "7", "卖一>7.00"},       {"4", "1", "7", "--"},
        {"1", "3", "7", "--"},              {"1", "", "7", "--"},
        {"1", "1", "", "--"},
        // A price that does not read is unknown, never "NaN.00" or a price of 0.
        {"1", "-1", "abc", "现价<--"},      {"2", "2", "NaN", "买一>=--"},
        // Both codes are numbers: "01" and "+2" read as 1 and 2; "1.0" is none.
        {"01", "+2", "5", "现价>=5.00"},    {"03", "-02", "5", "卖一<=5.00"},  {"1.0", "1", "5", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(M3QueryRows::conditionText(u(c.type), u(c.op), u(c.price)), u(c.shown)) << c.shown;
}

// The funds ratio's examples and bounds.
TEST(M3QueryRows, FundsRatio)
{
    const struct {
        const char* margin;
        const char* available;
        const char* shown;
    } cases[] = {
        {"0", "500", "999.99%"},   {"-3", "500", "999.99%"},      {"", "500", "999.99%"},
        {"100", "50", "150.00%"},  {"100", "-0.005", "99.990000%"}, {"0.01", "100", "999.99%"},
        {"100", "-50", "50.00%"}, {"100", "-0.0001", "99.990000%"},
        // Figures that do not read leave the ratio unknown, never the 999.99 % of no margin.
        {"NaN", "500", "--"},      {"abc", "500", "--"},         {"100", "十二点五", "--"},
        {"100", "inf", "--"},
    };
    for (const auto& c : cases) EXPECT_EQ(M3QueryRows::fundsRatio(u(c.margin), u(c.available)), u(c.shown)) << c.margin;
}

TEST(M3QueryRows, FirmFigures)
{
    M3Trade_FirmInfoResponseResultVO r;
    r.firmID = u("F1");
    r.firmName = u("一号");
    r.right = u("1000000");
    r.useFunds = u("999.999");
    r.todayFee = u("-5");
    r.todayMargin = u("0");
    QHash<QString, QString> shown;
    for (const auto& [key, text] : M3QueryRows::firmFigures(r)) shown.insert(key, text);
    EXPECT_EQ(shown.size(), 17);
    EXPECT_EQ(shown.value(u("firmInfo")), u("F1(一号)"));
    EXPECT_EQ(shown.value(u("right")), u("1,000,000.00"));
    EXPECT_EQ(shown.value(u("useFunds")), u("1,000.00"));
    EXPECT_EQ(shown.value(u("todayFee")), u("-5.00"));
    EXPECT_EQ(shown.value(u("otherChange")), u("0.00")) << "an amount the reply left out";
    EXPECT_EQ(shown.value(u("fundsRisk")), u("999.99%"));
}

// The funds figures' table, on the figures every module shows and on the two forms a
// module's own figures take (the turn-date fees as an amount, the safety rate as a percent).
TEST(M3QueryRows, FundsFiguresTable)
{
    using Form = M3QueryHooks::ExtraFigure::Form;
    for (const auto& c : test::kM3FundsFigureCases) {
        SCOPED_TRACE(c.name);
        M3Trade_FirmInfoResponseResultVO r;
        test::fillFundsFigures(r, c);
        QHash<QString, QString> shown;
        for (const auto& [key, text] : M3QueryRows::firmFigures(r)) shown.insert(key, text);
        for (const auto& field : test::m3FundsAmountFields()) EXPECT_EQ(shown.value(u(field.first)), u(c.amount)) << field.first;
        EXPECT_EQ(shown.value(u("fundsRisk")), u(c.ratio));
        EXPECT_EQ(M3QueryRows::extraFigureText(u(c.wire), Form::Amount), u(c.amount));
        EXPECT_EQ(M3QueryRows::extraFigureText(u(c.wire), Form::Percent), u(c.percent));
    }
    // What a card figure shows for an element the reply left out, against a funds figure.
    EXPECT_EQ(M3QueryRows::extraFigureText(QString(), Form::Money), u("--"));
    EXPECT_EQ(M3QueryRows::extraFigureText(QString(), Form::Text), u("--"));
    EXPECT_EQ(M3QueryRows::extraFigureText(u("0.125"), Form::Money), u("0.12"));
    EXPECT_EQ(M3QueryRows::extraFigureText(u("1234567.891"), Form::Money), u("1234567.89")) << "ungrouped";
    EXPECT_EQ(M3QueryRows::extraFigureText(u("-0.004"), Form::Money), u("-0.00"));
    EXPECT_EQ(M3QueryRows::extraFigureText(u("00017"), Form::Text), u("00017"));
}

// A condition order's card: the price the trader set with two decimals at least (never a
// reading that rounds), the quantity as the server holds it.
TEST(M3QueryRows, ConditionOrderRowsFigures)
{
    const struct {
        const char* name;
        const char* id;
        const char* price;      // nullptr: left out
        const char* quantity;
        const char* shownPrice;
        const char* shownQuantity;
        const char* commodityName;
    } cases[] = {
        {"whole price and decimal quantity", "C1", "4088", "10.50", "4088.00", "10.50", "白银"},
        {"one decimal", "C1", "12.5", "10", "12.50", "10", "白银"},
        {"exact half stays as set", "C1", "0.125", "1", "0.125", "1", "白银"},
        {"long price stays whole", "C1", "1234567.891", "2.0", "1234567.891", "2.0", "白银"},
        {"negative rounding to zero as set", "C1", "-0.004", "1", "-0.004", "1", "白银"},
        {"zero", "C1", "0", "0", "0.00", "0", "白银"},
        {"empty values", "C1", "", "", "--", "--", "白银"},
        {"left out", "C1", nullptr, nullptr, "--", "--", "白银"},
        {"outside the commodity list", "C9", "7", "3", "7.00", "3", "C9"},
    };
    M3QueryRows::Rows orders;
    for (const auto& c : cases) {
        auto o = std::make_shared<M3Trade_ConditionOrderQueryRepRecVO>();
        o->commodityID = u(c.id);
        o->bsFlag = u("1");
        o->orderType = u("1");
        o->orderStatus = u("0");
        o->price = u(c.price);
        o->quantity = u(c.quantity);
        o->conditionType = u("1");
        o->conditionOperator = u("2");
        o->conditionPrice = u("12.5");
        orders.append(o);
    }
    const auto rows = M3QueryRows::conditionOrderRows(orders, {}, texts());
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows[i].text(u("price")), u(c.shownPrice));
        EXPECT_EQ(rows[i].text(u("quantity")), u(c.shownQuantity));
        EXPECT_EQ(rows[i].text(u("commodityName")), u(c.commodityName));
        EXPECT_EQ(rows[i].text(u("conditionPriceInfo")), u("现价>=12.50"));
        EXPECT_EQ(rows[i].text(u("orderStatus")), u("未触发"));
    }
}

TEST(M3QueryRows, CommodityParameters)
{
    M3Trade_CommodityQueryRepRecVO c;
    c.commodityID = u("C1");
    c.commodityName = u("白银");
    c.commodityStatus = u("1");
    c.lastPrice = u("1234.5");
    c.tradeUnit = u("10");
    c.marginAlgorithm = u("1");
    c.buyMargin = u("0.05");
    c.sellMargin = u("0");
    c.tradeMode = u("9");
    c.tradeFeeAlgorithm = u("2");
    c.buyTradeFee = u("1500.5");
    c.settleFeeAlgorithm = u("7");
    c.settleBuyFee = u("0.3");
    const auto params = M3QueryRows::commodityParameters(c, [](const QString& key) { return u("<") + key + u(">"); });
    ASSERT_EQ(params.size(), 27);
    QHash<QString, QString> shown;
    for (const auto& [key, text] : params) shown.insert(key, text);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"status", "<CommodityInfo_historySettle>"}, {"lastSettlePrice", "1,234.50"}, {"tradeUnit", "10"},
        {"marginAlgorithm", "<CommodityInfo_byPercent>"}, {"buyMargin", "0.05%"}, {"sellMargin", "0.00"},
        {"tradeMode", "--"},  // a code outside its table
        {"settleWay", "--"},  // a field the reply left out
        {"tradeFeeAlgorithm", "<CommodityInfo_byQuantity>"}, {"buyTradeFee", "1,500.5"}, {"sellTradeFee", "--"},
        {"settleFeeAlgorithm", "--"}, {"settleBuyFee", "0.30"}, {"settleDate", "--"},
    };
    for (const auto& k : cases) EXPECT_EQ(shown.value(u(k.key)), u(k.text)) << k.key;
    EXPECT_EQ(params.first().first, u("commodityName"));
    EXPECT_EQ(params.last().first, u("settleSellFee"));

    // The unit and the quantity step as sent; a word is none, never the word shown.
    for (const char* word : {"十二点五", "NaN", "1e400"}) {
        c.tradeUnit = c.spreadQuantity = u(word);
        QHash<QString, QString> wordy;
        for (const auto& [key, text] : M3QueryRows::commodityParameters(c, [](const QString& key) { return key; }))
            wordy.insert(key, text);
        EXPECT_EQ(wordy.value(u("tradeUnit")), u("--")) << word;
        EXPECT_EQ(wordy.value(u("spreadQuantity")), u("--")) << word;
    }
}

TEST(M3QueryRows, ShortcutLayouts)
{
    const struct {
        qint64 mode;
        bool directFirm;
        int layout;
        bool buy, sell;
    } cases[] = {
        {0, false, 0, true, true},  {0, true, 0, true, true},   {1, false, 1, true, false}, {1, true, 0, true, true},
        {2, false, 2, false, true}, {2, true, 0, true, true},   {3, false, 3, false, false}, {4, true, 3, false, false},
    };
    for (const auto& c : cases) {
        const int layout = M3QueryRows::shortcutLayout(c.mode, c.directFirm);
        EXPECT_EQ(layout, c.layout) << c.mode << c.directFirm;
        EXPECT_EQ(M3QueryRows::shortcutsShown(layout), qMakePair(c.buy, c.sell)) << c.mode << c.directFirm;
    }
    EXPECT_EQ(M3QueryRows::shortcutLayout(5, false), -1) << "another mode leaves the card as it was";
}

// The holding detail's cards by the no-date ("-2") and unlimited ("-1") values.
TEST(M3QueryRows, HoldingDetailCards)
{
    const struct {
        const char* remain;
        const char* deadline;
        const char* card;
        const char* titleKey;
        const char* dateText;
        const char* deadLineText;   // nullptr: no second area
    } cases[] = {
        {"5", "-2", "remain", "timebargain_remainDay", "5", nullptr},
        {"-2", "-1", "deadline", "timebargain_deadLineDate", "无限期", nullptr},
        {"-1", "2026-03-01", "both", "timebargain_remainDay", "无限期", "2026-03-01"},
        {"-2", "-2", "short", nullptr, nullptr, nullptr},
        {"", "-1", "both", "timebargain_remainDay", "--", "无限期"},
        {nullptr, "-2", "remain", "timebargain_remainDay", "--", nullptr},
        // Days that came as a word are no count of days: "--", the card kept.
        {"十二点五", "2026-03-01", "both", "timebargain_remainDay", "--", "2026-03-01"},
        {"NaN", "-2", "remain", "timebargain_remainDay", "--", nullptr},
    };
    for (const auto& c : cases) {
        M3Trade_HoldPositionByPriceRepRecVO h;
        h.commodityID = u("C1");
        h.price = u("1234567.891");
        h.quantity = u("12.00");
        h.margin = u("-1234.5");
        h.remainDay = u(c.remain);
        h.deadLine = u(c.deadline);
        const QVariantMap row = M3QueryRows::detailRow(h, [](const QString&) { return u("白银"); }, u("无限期"));
        const std::string label = (u(c.remain) + u("/") + u(c.deadline)).toStdString();
        EXPECT_EQ(row.value(u("card")).toString(), u(c.card)) << label;
        EXPECT_EQ(row.value(u("dateTitleKey")).toString(), u(c.titleKey)) << label;
        EXPECT_EQ(row.value(u("dateText")).toString(), u(c.dateText)) << label;
        EXPECT_EQ(row.value(u("deadLineText")).toString(), u(c.deadLineText)) << label;
        EXPECT_EQ(row.value(u("price")).toString(), u("1234567.88")) << "through single precision";
        EXPECT_EQ(row.value(u("quantity")).toString(), u("12"));
        EXPECT_EQ(row.value(u("margin")).toString(), u("-1,234.50"));
        EXPECT_EQ(row.value(u("holdDate")).toString(), u("--")) << "absent";
    }
}

TEST(M3QueryRows, HoldingDetailFiguresInBothForms)
{
    const auto name = [](const QString& id) { return id; };
    for (const auto& c : test::kM3DetailFigureCases) {
        SCOPED_TRACE(c.name);
        const auto h = test::m3DetailHolding(c);
        EXPECT_EQ(test::m3DetailMismatch(M3QueryRows::detailRow(*h, name, u("无限期")), c.row), QString()) << "row form";
        EXPECT_EQ(test::m3DetailMismatch(M3QueryRows::detailRow(*h, name, u("无限期"), false, M3QueryRows::DetailFigures::Card),
                                         c.card),
                  QString())
            << "card form";
    }
}

// The card form shows both dates as they came, "--" for an empty or missing one; the
// special values of the row form mean nothing to it.
TEST(M3QueryRows, HoldingDetailCardFormDates)
{
    const struct {
        const char* remain;
        const char* deadline;
        const char* dateText;
        const char* deadLineText;
    } cases[] = {{"-2", "-2", "-2", "-2"},
                 {"-1", "2026-03-01", "-1", "2026-03-01"},
                 {"", "", "--", "--"},
                 {nullptr, nullptr, "--", "--"},
                 {"12", "", "12", "--"},
                 {"十二点五", "2026-03-01", "--", "2026-03-01"}};
    for (const auto& c : cases) {
        const std::string label = (u(c.remain) + u("/") + u(c.deadline)).toStdString();
        const auto h = test::m3DetailHolding(test::kM3DetailFigureCases[0], c.remain, c.deadline);
        const QVariantMap row = M3QueryRows::detailRow(*h, [](const QString& id) { return id; }, u("无限期"), false,
                                                       M3QueryRows::DetailFigures::Card);
        EXPECT_EQ(row.value(u("card")).toString(), u("both")) << label;
        EXPECT_EQ(row.value(u("dateTitleKey")).toString(), u("timebargain_remainDay")) << label;
        EXPECT_EQ(row.value(u("dateText")).toString(), u(c.dateText)) << label;
        EXPECT_EQ(row.value(u("deadLineText")).toString(), u(c.deadLineText)) << label;
    }
}

// The holding summary query's figures, one table for every module on the template (they
// share the one summary): the floating profit through single precision with two decimals,
// amounts grouped, a commodity outside the list shown by its ID with no ratio.
TEST(M3QueryRows, HoldingSummaryFigures)
{
    const struct {
        const char* name;
        const char* id;
        const char* floatProfit;   // nullptr: left out
        const char* margin;
        const char* buyEvenPrice;
        const char* orderProfit;
        const char* marginText;
        const char* buyEvenText;
        const char* ratio;
        const char* commodityName;
    } cases[] = {
        {"a profit of a listed commodity", "C1", "150.75", "999.999", "100.5", "150.75", "1,000.00", "100.50", "5.00%", "白银"},
        {"single precision rounds it down", "C1", "123456.785", "-1234.5", "100.5", "123456.78", "-1,234.50", "100.50",
         "4094.75%", "白银"},
        {"exact half", "C1", "0.125", "0.125", "0.125", "0.12", "0.12", "0.12", "3.33%", "白银"},
        {"loss rounding to zero", "C1", "-0.004", "-0.004", "100.5", "-0.00", "-0.00", "100.50", "-0.00%", "白银"},
        {"zero", "C1", "0", "0", "100.5", "0.00", "0.00", "100.50", "0.00%", "白银"},
        {"empty", "C1", "", "", "100.5", "0.00", "0.00", "100.50", "0.00%", "白银"},
        {"left out", "C1", nullptr, nullptr, "100.5", "0.00", "0.00", "100.50", "0.00%", "白银"},
        {"long price", "C1", "1", "1", "16777217.5", "1.00", "1.00", "16,777,217.50", "0.00%", "白银"},
        {"listed without a name", "C2", "1", "1", "100.5", "1.00", "1.00", "100.50", "--", "C2"},
        {"outside the commodity list", "C9", "-12.5", "30", "100.5", "-12.50", "30.00", "100.50", "--", "C9"},
    };
    auto c1 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c1->commodityID = u("C1");
    c1->commodityName = u("白银");
    c1->tradeUnit = u("10");
    c1->tradeMode = u("1");
    auto c2 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c2->commodityID = u("C2");
    c2->tradeMode = u("2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = std::make_shared<M3Trade_HoldingQueryRepRecVO>();
        h->commodityID = u(c.id);
        h->buyHolding = u("3");
        h->sellHolding = u("0");
        h->buyEvenPrice = u(c.buyEvenPrice);
        h->sellEvenPrice = u("0");
        h->floatProfit = u(c.floatProfit);
        h->margin = u(c.margin);
        const auto entries = M3HoldingSummary::fromRows({h}, {c1, c2});
        ASSERT_EQ(entries.size(), 1);
        const QVariantMap row = M3Trade_HoldingCollectQueryVC::rowOf(entries[0]);
        EXPECT_EQ(row.value(u("orderProfit")).toString(), u(c.orderProfit));
        EXPECT_EQ(row.value(u("margin")).toString(), u(c.marginText));
        EXPECT_EQ(row.value(u("buyEvenPrice")).toString(), u(c.buyEvenText));
        EXPECT_EQ(row.value(u("profitLossRatio")).toString(), u(c.ratio));
        EXPECT_EQ(row.value(u("commodityName")).toString(), u(c.commodityName));
        // The order pages' row keeps the profit as it came.
        EXPECT_EQ(entries[0].orderProfit, u(c.floatProfit));
    }
}

} // namespace

// The funds day the screen gallery shows adds up as a centre's figures do: balance from
// yesterday's with money in and out, closed profit and other changes less fees; equity with
// the floating profit; what is free is the balance less margins and frozen funds.
TEST(M3GalleryFirmDay, FiguresAddUp)
{
    M3Trade_FirmInfoResponseResultVO r;
    m3gallery::fillFirmDay(r);
    const auto v = [](const QString& text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    };
    const double balance = v(r.lastBalance) + v(r.moneyInOut) + v(r.todayTransferProfit) + v(r.otherChange) - v(r.todayFee);
    EXPECT_NEAR(v(r.right), balance + v(r.todayFloat), 0.005);
    EXPECT_NEAR(v(r.useFunds), balance - v(r.todayMargin) - v(r.orderFrozenFunds) - v(r.otherFrozenFunds), 0.005);
}

// The gallery's holdings as the order pages and the holding query list them: no more of a
// side may be closed than is held of it, and each row's profit ratio is a day's move of what
// it cost, never unknown. Its pictures once showed "--" under the ratio's caption, the sell
// average right beneath it, for commodities listed without the size of a lot.
TEST(M3GallerySamples, HoldingRowsAddUpToARatio)
{
    const M3TradeProfile profile = test::betaM3SessionProfile();
    const auto memory = m3gallery::demoMarket(profile);
    const auto listed = memory->snapshot(M3Trade_MemoryData::kCommodityInfoArray);
    ASSERT_TRUE(listed);
    M3HoldingSummary::Holdings rows;
    const auto reply = m3gallery::holdings(profile);
    for (const auto& r : reply->resultList->recs) rows.append(r);
    const QList<M3HoldingEntry> entries = M3HoldingSummary::fromRows(rows, *listed, {});
    SessionStore::disposeProfile(profile.module);
    ASSERT_EQ(entries.size(), 2);
    for (const M3HoldingEntry& e : entries) {
        SCOPED_TRACE(qPrintable(e.commodityID));
        ASSERT_TRUE(e.canBuyGoods && e.buyHolding && e.canSellGoods && e.sellHolding);
        EXPECT_LE(*e.canBuyGoods, *e.buyHolding);
        EXPECT_LE(*e.canSellGoods, *e.sellHolding);
        ASSERT_TRUE(e.profitLossRatio.endsWith(u'%')) << qPrintable(e.profitLossRatio);
        const double ratio = e.profitLossRatio.chopped(1).toDouble();
        EXPECT_GT(std::abs(ratio), 0.1);
        EXPECT_LT(std::abs(ratio), 5.0);
    }
}
