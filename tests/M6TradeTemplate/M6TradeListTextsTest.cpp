// The texts the M6 order, deal, funds and commodity screens compute from their rows.
#include "M6TestExchange.h"
#include "M6TradeTemplate/Queries/M6Trade_AccountTexts.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryRows.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/CacheMerge.h"
#include "support/QuantityTextCases.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qorv;
namespace A = qorv::M6Trade_AccountTexts;
namespace R = qorv::M6Trade_QueryRows;

namespace {


// ---------------------------------------------------------------- funds

TEST(M6TradeListTextsTest, FundSafetyRateOverExamplesAndBounds)
{
    // The texts fit (deposit + available) / deposit as a percentage: 1000 and 500 give 1500 / 1000
    // = 150.00%, 1000 and -1100 give -100 / 1000 = -10.00%. 999.99% is both the cap and the answer
    // when there is no deposit to divide by. Just below 100 the text changes form: 10000 and -0.5
    // give 99.995, which rounding to two decimals could show as 100.00, so 99.990000% is expected.
    const struct {
        const char* deposit;
        const char* available;
        const char* text;
        const char* why;
    } cases[] = {
        {"1000", "500", "150.00%", "plain rate"},
        {"0", "500", "999.99%", "no deposit"},
        {"-5", "500", "999.99%", "a negative deposit reads as none"},
        {"100", "2000", "999.99%", "2100 capped"},
        {"10000", "-0.5", "99.990000%", "99.995 is never rounded up to 100"},
        {"10000", "-0.4", "99.990000%", "99.996 likewise"},
        {"1000", "0", "100.00%", "exactly 100"},
        {"1000", "-1100", "-10.00%", "keeps its sign"},
        {"", "", "999.99%", "missing figures count 0"},
        {"NaN", "500", "--", "a deposit that does not read leaves the rate unknown"},
        {"abc", "500", "--", "so does a word"},
        {"1000", "十二点五", "--", "and an available fund that is a word"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(A::fundSafetyRate(QString::fromLatin1(c.deposit), QString::fromLatin1(c.available)), QLatin1String(c.text))
            << c.why;
}

// The figures come as a plain list with no keys of their own, so the positions are the contract:
// figure i belongs under name key i.
TEST(M6TradeListTextsTest, FundFiguresAreAmountsWithTheRateSixth)
{
    M6Trade_FirmInfoResponseResultVO r;
    r.initialBalance = QStringLiteral("1234567.5");
    r.currentAvailableFund = QStringLiteral("500");
    r.todayDeposit = QStringLiteral("1000");
    r.outFund = QStringLiteral("-1500");
    // A word in an amount field, to be told apart from a field that is simply left out.
    r.mortgageDeposit = QStringLiteral("abc");
    const QStringList figures = A::fundFigures(r);
    // These two must stop the test on failure, as the at() calls below would index past the end of
    // a shorter list. Equal sizes keep each figure paired with its key.
    ASSERT_EQ(figures.size(), 26);
    ASSERT_EQ(A::fundNameKeys().size(), 26);
    EXPECT_EQ(figures.at(0), QStringLiteral("1,234,567.50"));
    EXPECT_EQ(figures.at(4), QStringLiteral("500.00"));
    // Position 5 is the one percentage checked among amounts. It is worked out from todayDeposit
    // 1000 and currentAvailableFund 500: 1500 / 1000 = 150.00%.
    EXPECT_EQ(figures.at(5), QStringLiteral("150.00%"));
    EXPECT_EQ(A::fundNameKeys().at(5), QStringLiteral("fundSafetyRate"));
    EXPECT_EQ(figures.at(7), QStringLiteral("-1,500.00"));
    EXPECT_EQ(figures.at(9), QStringLiteral("1,000.00"));
    EXPECT_EQ(figures.at(25), QStringLiteral("--")) << "a word is no amount, never 0.00";
    // The record above does not set this figure's field. An empty field counts as 0, while the
    // unreadable one at position 25 shows dashes.
    EXPECT_EQ(figures.at(1), QStringLiteral("0.00")) << "missing";
}

// ---------------------------------------------------------------- commodity information

TEST(M6TradeListTextsTest, CommodityDisplayFormats)
{
    M6Trade_CommodityInfoResponseRecVO c;
    c.commodityID = QStringLiteral("C1");
    c.commodityName = QStringLiteral("白银");
    c.commodityStatus = QStringLiteral("0");
    c.yesterdaySettlePrice = QStringLiteral("-1500");
    // The limit price comes out under the key todayMaxIncreaseRatio, as an amount and not as a
    // ratio. The lower limit is left unset, so todayMaxDecreaseRatio shows 0.00.
    c.todayUpLimitPrice = QStringLiteral("1234.5");
    c.tradeUnit = QStringLiteral("15");
    // The algorithm code decides how the figures beside it are written. Under code 1 they are
    // fractions shown as percentages, so 0.05 becomes 5.00%; a figure of zero shows as 0.00
    // without the sign, even here.
    c.tradeDepositAlgorithm = QStringLiteral("1");
    c.tradeBuyDeposit = QStringLiteral("0.05");
    c.tradeSellDeposit = QStringLiteral("0");
    // Under code 2 the fees are amounts with grouping and two decimals: 12345.678 becomes
    // 12,345.68.
    c.tradeFeeAlgorithm = QStringLiteral("2");
    c.buyContractFee = QStringLiteral("12345.678");
    c.sellContractFee = QStringLiteral("x");
    // Each group of figures follows its own algorithm code: this 1 turns 0.125 into 12.50%
    // although the trade fee beside it uses code 2.
    c.forceTransferFeeAlgorithm = QStringLiteral("1");
    c.buyForceTransferFee = QStringLiteral("0.125");
    c.settleFeeAlgorithm = QStringLiteral("9");
    c.lastTradeDate = QStringLiteral("2026-06-30 15:00:00");
    // Builds a lookup that answers with its table's name before the code, so an expected text such
    // as "status:0" proves which of the two lookups was asked and with what. The captured pointer
    // is to a string literal, which outlives the lambda.
    const auto code = [](const char* table) {
        return [table](const QString& k) { return QStringLiteral("%1:%2").arg(QLatin1String(table), k); };
    };
    const QVariantMap d = A::commodityInfoDisplay(c, code("status"), code("algorithm"));

    const struct {
        const char* key;
        QString text;
    } expected[] = {
        {"commodityID", QStringLiteral("C1")},
        {"commodityName", QStringLiteral("白银")},
        {"commodityStatus", QStringLiteral("status:0")},
        {"lastTradeDate", QStringLiteral("2026-06-30")},
        {"yesterdaySettlePrice", QStringLiteral("-1,500.00")},
        {"todayMaxIncreaseRatio", QStringLiteral("1,234.50")},
        {"todayMaxDecreaseRatio", QStringLiteral("0.00")},
        {"tradeUnit", QStringLiteral("15")},
        {"tradeDepositAlgorithm", QStringLiteral("algorithm:1")},
        {"tradeBuyDeposit", QStringLiteral("5.00%")},
        {"tradeSellDeposit", QStringLiteral("0.00")},
        {"buyContractFee", QStringLiteral("12,345.68")},
        {"sellContractFee", QStringLiteral("--")},   // a word: no fee of 0
        {"buyForceTransferFee", QStringLiteral("12.50%")},
        {"settleFeeAlgorithm", QStringLiteral("algorithm:9")},
    };
    // The key is streamed into the failure message, since the loop would otherwise not tell which
    // text differs.
    for (const auto& e : expected) EXPECT_EQ(d.value(QLatin1String(e.key)).toString(), e.text) << e.key;
    // Every label of both cells has its key, save the date that is not a date and a time.
    for (const QString& key : A::commodityTopKeys() + A::commodityDepositAndFeeKeys())
        EXPECT_TRUE(d.contains(key)) << qPrintable(key);
    // Fixing the label counts makes a key added to or dropped from either cell show up here, which
    // the loop above cannot notice for a dropped one.
    EXPECT_EQ(A::commodityTopKeys().size(), 12);
    EXPECT_EQ(A::commodityDepositAndFeeKeys().size(), 19);
}

// The steps and units are shown as the server sent them; one that is a word, "NaN" or
// past a double's range is no step ("--"), and one left out stays blank.
TEST(M6TradeListTextsTest, CommodityStepsAndUnitsThatDoNotReadShowDashes)
{
    // 1e400 is well formed but beyond the largest double, about 1.8e308, so it counts as
    // unreadable. The readable ones keep their text: 0.05 is not padded, and 1000 gets no grouping
    // comma, unlike the prices.
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {{"0.05", "0.05"}, {"1000", "1000"}, {"十二点五", "--"}, {"NaN", "--"}, {"1e400", "--"}, {"", ""}};
    const char* const keys[] = {"minChangePrice", "tradeUnit", "minChangeQuantity", "minDeliveryUnit", "minDeliveryQuantity"};
    for (const auto& c : cases) {
        // A fresh record for each case, so that no field carries over from the case before.
        M6Trade_CommodityInfoResponseRecVO rec;
        const QString sent = QString::fromUtf8(c.sent);
        // The list holds pointers to the record's members, so one loop gives all five fields the
        // same text and each key below can be held to the same answer.
        for (QString* f : {&rec.minChangePrice, &rec.tradeUnit, &rec.minChangeQuantity, &rec.minDeliveryUnit,
                           &rec.minDeliveryQuantity})
            *f = sent;
        // The record carries no codes of interest here, so both lookups answer with a null text.
        const QVariantMap d = A::commodityInfoDisplay(rec, [](const QString&) { return QString(); },
                                                      [](const QString&) { return QString(); });
        for (const char* key : keys) EXPECT_EQ(d.value(QLatin1String(key)).toString(), QLatin1String(c.shown)) << key << " " << c.sent;
    }
}

// The date is shown by leaving its key in or out of the map, not by an empty text, so a screen
// must look for the key before drawing the label's value.
TEST(M6TradeListTextsTest, LastTradeDateShowsOnlyForADateAndATime)
{
    // A date followed by one time part gives its date. A bare date, a third part after the time,
    // or an empty field leaves the key out.
    const struct {
        const char* value;
        const char* shown;   // nullptr: the key is absent
    } cases[] = {{"2026-06-30 15:00:00", "2026-06-30"}, {"2026-06-30", nullptr}, {"2026-06-30 15:00 CST", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        M6Trade_CommodityInfoResponseRecVO rec;
        rec.lastTradeDate = QString::fromLatin1(c.value);
        const QVariantMap d = A::commodityInfoDisplay(rec, [](const QString&) { return QString(); },
                                                      [](const QString&) { return QString(); });
        // Absence is checked with contains(), because value() gives an empty text for a missing
        // key and for a blank one alike.
        if (c.shown) { EXPECT_EQ(d.value(QStringLiteral("lastTradeDate")).toString(), QLatin1String(c.shown)); }
        else EXPECT_FALSE(d.contains(QStringLiteral("lastTradeDate"))) << c.value;
    }
}

// Makes a listed commodity with just the two fields the choice depends on. It is filled while
// mutable and handed out as a pointer to const, the element type of the list chooseCommodity
// takes.
std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> commodity(const char* id, const char* status)
{
    auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
    c->commodityID = QLatin1String(id);
    c->commodityStatus = QLatin1String(status);
    return c;
}

// One remembered choice as it is stored: a map pairing a trader with a commodity ID. The same
// trader may occur in several entries of the list.
QVariantMap entry(const char* trader, const char* id)
{
    return {{QStringLiteral("tradeIDForCommodityInfoQuery"), QLatin1String(trader)},
            {QStringLiteral("commodityIDForCommodityInfoQuery"), QLatin1String(id)}};
}

// The remembered commodity is used when it is still listed with status 0; otherwise the first
// listed one is taken. The cases cover a usable entry, one with another status, an unlisted one
// and an empty list.
TEST(M6TradeListTextsTest, StoredCommodityPerTraderFallsBackToTheFirst)
{
    const QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>> listed = {commodity("C1", "1"), commodity("C2", "0"),
                                                                                    commodity("C3", "1")};
    // Trader t1 has two entries on purpose. The first names C3, whose status is 1; the second
    // names C2, which would be usable. The expected answer C1 shows that the search stops at the
    // trader's first entry.
    const QVariantList stored = {entry("t2", "C2"), entry("t1", "C3"), entry("t1", "C2")};
    EXPECT_EQ(A::chooseCommodity(stored, QStringLiteral("t2"), listed), QStringLiteral("C2"));
    EXPECT_EQ(A::chooseCommodity(stored, QStringLiteral("t1"), listed), QStringLiteral("C1"))
        << "suspended: the first listed, whatever its status; later entries of the trader are not read";
    EXPECT_EQ(A::chooseCommodity({entry("t3", "C9")}, QStringLiteral("t3"), listed), QStringLiteral("C1")) << "unlisted";
    EXPECT_EQ(A::chooseCommodity({}, QStringLiteral("t3"), {}), QStringLiteral("")) << "nothing listed: empty";
    // QString compares a null and an empty text as equal, so the line above cannot tell them
    // apart; this one requires an empty text that is not null.
    EXPECT_FALSE(A::chooseCommodity({}, QStringLiteral("t3"), {}).isNull());

    // Remembering removes one old entry and appends the new one: t2/C2, t1/C3, t1/C2 becomes
    // t2/C2, t1/C2, t1/C1. The size stays 3, and the entries of other traders keep their place.
    const QVariantList after = A::rememberCommodity(stored, QStringLiteral("t1"), QStringLiteral("C1"));
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after.at(0).toMap(), entry("t2", "C2"));
    EXPECT_EQ(after.at(1).toMap(), entry("t1", "C2")) << "only the first entry of the trader goes";
    EXPECT_EQ(after.at(2).toMap(), entry("t1", "C1")) << "the trader's entry moves to the end";
    // An empty ID is stored like any other, and a trader without an entry simply gets one.
    EXPECT_EQ(A::rememberCommodity({}, QStringLiteral("t1"), QStringLiteral("")), QVariantList{entry("t1", "")});
}

// ---------------------------------------------------------------- order and deal rows

std::shared_ptr<const Record> order(const char* num, const char* status, const char* bs = "1", const char* time = "2026-01-05 09:30:00")
{
    // The fixed values are chosen to expose reformatting: a price with three decimals would show
    // rounding to two, and 10.00 and 4.0 tell a quantity passed on as received from one rewritten
    // as 10 and 4.
    auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
    o->orderBillNum = QLatin1String(num);
    o->orderStatus = QLatin1String(status);
    o->buySign = QLatin1String(bs);
    o->contractTransferSign = QStringLiteral("1");
    o->commodityID = QStringLiteral("C1");
    o->orderPrice = QStringLiteral("1234.565");
    o->orderCount = QStringLiteral("10.00");
    o->surplus = QStringLiteral("4.0");
    o->submitOrderTime = QLatin1String(time);
    o->transferMode = QStringLiteral("7");
    return o;
}

// Collects one text from every row, in row order. This is also a read: rows that write their texts
// late do so here, so a test that counts lookups must check its counts before calling it.
QStringList column(const QList<M6Trade_CardRow>& rows, const char* key)
{
    QStringList out;
    for (const auto& r : rows) out.append(r.value(QLatin1String(key)).toString());
    return out;
}

// The order query shows the day's orders as the order cache holds them: by order number
// read as a number, highest first (100 above 10 above 9), whatever order the replies
// brought them in.
TEST(M6TradeListTextsTest, OrderRowsByNumberValueHighestFirst)
{
    // Compared as text, "9" would stand above "10" and "100", and "99" above "100". The long
    // numbers have 14 digits, more than a 32-bit integer holds, and differ in their last two.
    const struct {
        const char* name;
        QList<QStringList> replies;   // order numbers of each reply, in reply order
        QStringList shown;
    } cases[] = {
        {"one reply out of order", {{"10", "9", "100"}}, {"100", "10", "9"}},
        {"9 after 10", {{"10"}, {"9"}}, {"10", "9"}},
        {"a number of more digits later", {{"99", "98"}, {"100"}}, {"100", "99", "98"}},
        {"long numbers", {{"20261214000009", "20261214000010"}}, {"20261214000010", "20261214000009"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R::Rows cache;
        // Each reply is merged into the result of the ones before it, as successive answers would
        // be. The element key ON names the order number, by which the merge identifies an order.
        for (const QStringList& reply : c.replies) {
            R::Rows page;
            for (const QString& number : reply) page.append(order(qPrintable(number), "1"));
            cache = CacheMerge::mergeOrders(cache, page, CacheMerge::ElementKey(QStringLiteral("ON")));
        }
        // The rows keep the order of the cache they are given, so the sequence checked below is
        // the work of the merge. The three lookups answer, in this order, for the commodity name,
        // the status and the transfer mode.
        const auto rows = R::orderInfoRows(cache, R::kAll, [](const QString& id) { return id; },
                                           [](const QString& s) { return s; }, [](const QString&) { return QString(); });
        EXPECT_EQ(column(rows, "orderBillNum"), c.shown);
    }
}

TEST(M6TradeListTextsTest, OrderRowsShowTheirTextsAsReceived)
{
    // The third order carries buy sign 2 and the others the default 1, which gives the filter at
    // the end something to separate.
    const R::Rows cache = {order("100", "2"), order("10", "1"), order("9", "3", "2")};
    const auto rows = R::orderInfoRows(cache, R::kAll, [](const QString& id) { return id + QStringLiteral("名"); },
                                       [](const QString& c) { return QStringLiteral("s") + c; },
                                       [](const QString&) { return QStringLiteral(""); });
    EXPECT_EQ(column(rows, "orderBillNum"), (QStringList{"100", "10", "9"})) << "in the cache's order";
    EXPECT_EQ(rows.first().value(QStringLiteral("orderPrice")).toString(), QStringLiteral("1234.565")) << "as received";
    EXPECT_EQ(rows.first().value(QStringLiteral("orderCount")).toString(), QStringLiteral("10.00")) << "as received";
    EXPECT_EQ(rows.first().value(QStringLiteral("commodityName")).toString(), QStringLiteral("C1名"));
    EXPECT_EQ(rows.first().value(QStringLiteral("orderStatus")).toString(), QStringLiteral("s2"));
    // From 2026-01-05 09:30:00 the row keeps just the part after the blank.
    EXPECT_EQ(rows.first().value(QStringLiteral("submitOrderTime")).toString(), QStringLiteral("09:30:00"));

    // The second argument is compared with the order's buy sign: 2 leaves order 9 alone, while
    // kAll lets both signs through.
    const auto sells = R::orderInfoRows(cache, QStringLiteral("2"), [](const QString& id) { return id; },
                                        [](const QString&) { return QString(); }, [](const QString&) { return QString(); });
    EXPECT_EQ(column(sells, "orderBillNum"), QStringList{"9"});
}

// Of the status codes 1 to 5, orders with 1 and 2 get a card; 3, 4 and 5 are dropped. The
// remaining cards keep the cache's sequence.
TEST(M6TradeListTextsTest, WithdrawCardsOnlyForOpenOrdersInCacheOrder)
{
    // The two open orders also carry odd times: one is a bare time without a blank, the other has
    // a third part after the time.
    const R::Rows cache = {order("30", "2", "1", "10:00:00"), order("29", "3"), order("28", "1", "2", "2026-01-05 09:59:00 X"),
                           order("27", "4"), order("26", "5")};
    int lookups = 0;
    const auto cards = R::withdrawCards(cache, [&lookups](const QString& id) { ++lookups; return id; },
                                        [](const QString& c) { return QStringLiteral("s") + c; });
    EXPECT_EQ(column(cards, "orderNum"), (QStringList{"30", "28"}));
    EXPECT_EQ(column(cards, "status"), (QStringList{"s2", "s1"}));
    EXPECT_EQ(column(cards, "price"), (QStringList{"1234.565", "1234.565"}));
    // Cards rewrite quantities, so the 10.00 and 4.0 received become 10 and 4, whereas the order
    // query's rows show 10.00 unchanged. The price is passed through as it came.
    EXPECT_EQ(column(cards, "quantity"), (QStringList{"10", "10"}));
    EXPECT_EQ(column(cards, "noTrade"), (QStringList{"4", "4"}));
    EXPECT_TRUE(cards.at(0).value(QStringLiteral("date")).toString().isEmpty()) << "no blank: no time";
    // The second part is taken even when a third follows. The last trade date of a commodity is
    // stricter and is not shown at all in that case.
    EXPECT_EQ(cards.at(1).value(QStringLiteral("date")).toString(), QStringLiteral("09:59:00")) << "several blanks";
    EXPECT_EQ(lookups, 1) << "one name lookup per commodity";
}

// An order whose status is none of the five the centre names may still stand: it is
// listed, in its place, with its status "--" (never a text the status table gives some
// other code) and its number for the cancel; the centre decides whether it can go.
TEST(M6TradeListTextsTest, WithdrawCardsListOrdersWhoseStatusDoesNotRead)
{
    const struct {
        const char* name;
        const char* status;
    } cases[] = {
        {"a word", "未知"}, {"a code out of the table", "6"}, {"a blank", ""}, {"a number with text", "1x"}, {"NaN", "NaN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The doubtful order stands between an open one and one with the settled code 4, so the
        // result shows both that it stays in its place and that dropping settled orders still
        // works.
        const R::Rows cache = {order("30", "1"), order("29", c.status, "2"), order("28", "4")};
        QStringList asked;
        // Records each code the status lookup is asked for, so the test can tell that the dashes
        // were written without asking the table.
        const auto cards = R::withdrawCards(cache, [](const QString& id) { return id; }, [&asked](const QString& code) {
            asked << code;
            return QStringLiteral("s") + code;
        });
        EXPECT_EQ(column(cards, "orderNum"), (QStringList{"30", "29"}));
        EXPECT_EQ(column(cards, "status"), (QStringList{"s1", "--"}));
        EXPECT_EQ(asked, QStringList{"1"}) << "only a status that reads is looked up";
        // The card keeps the raw buy sign code, so it is there for an order whose status could not
        // be read.
        EXPECT_EQ(cards.at(1).text(QStringLiteral("buySign")), QStringLiteral("2"));
    }
}

TEST(M6TradeListTextsTest, OrderRowsReadAfterTheirLookupsAreGone)
{
    // Rows write their texts when first read, after the rebuild's locals are gone. Withdraw
    // cards ask their lookups during the build and keep the answers, so their lookups may
    // hold such locals; the order query's rows ask theirs when first read and keep them,
    // so those lookups hold what they read. Either way the rows show the build's answers.
    const R::Rows cache = {order("2", "1"), order("1", "2", "2", "2026-01-05 10:15:00")};
    // Declared outside the block below, so that the rows and cards outlive the locals their
    // lookups were made from.
    QList<M6Trade_CardRow> rows, cards;
    int calls = 0, orderCalls = 0;
    {
        auto names = std::make_unique<QString>(QStringLiteral("名"));
        // This captures the unique_ptr by reference, and the text is gone when the block ends. It
        // may be given to withdrawCards, which has all its answers before it returns, but not to
        // orderInfoRows, which would call it after the block.
        const auto name = [&names, &calls](const QString& id) { ++calls; return id + *names; };
        const auto status = [&names](const QString& c) { return *names + c; };
        cards = R::withdrawCards(cache, name, status);
        // The order rows' lookups capture this shared pointer by value, so the text lives as long
        // as any lookup holding it. The counter is captured by reference and is declared outside
        // the block for that reason.
        const auto held = std::make_shared<const QString>(*names);
        const auto heldStatus = [held](const QString& c) { return *held + c; };
        rows = R::orderInfoRows(
            cache, R::kAll, [held, &orderCalls](const QString& id) { ++orderCalls; return id + *held; }, heldStatus,
            heldStatus);
    }
    EXPECT_EQ(calls, 1) << "one name lookup per build, all during the build";
    EXPECT_EQ(orderCalls, 0) << "order rows ask nothing until read";
    // The first read of the order rows, after the block has ended. The answers can come only from
    // what the lookups hold themselves.
    EXPECT_EQ(column(rows, "orderStatus"), (QStringList{"名1", "名2"}));
    EXPECT_EQ(column(rows, "transferMode"), (QStringList{"名7", "名7"}));
    EXPECT_EQ(column(rows, "submitOrderTime"), (QStringList{"09:30:00", "10:15:00"}));
    EXPECT_EQ(column(rows, "commodityName"), (QStringList{"C1名", "C1名"}));
    // The two rows share their answers: both are in C1, so the name is looked up for the first row
    // and reused for the second.
    EXPECT_EQ(orderCalls, 1) << "one name lookup for the two rows of one commodity";
    EXPECT_EQ(column(cards, "commodityName"), (QStringList{"C1名", "C1名"}));
    EXPECT_EQ(column(cards, "date"), (QStringList{"09:30:00", "10:15:00"}));

    // A row not yet read can be changed, and keeps the texts it was not told.
    M6Trade_CardRow changed = R::withdrawCards(cache, [](const QString& id) { return id; },
                                               [](const QString& c) { return c; }).first();
    // Position 0 of a card is its commodity name. Setting it before any read must neither block
    // nor be undone by the later writing of the remaining texts, such as the price checked below.
    changed.set(0, QStringLiteral("x"));
    EXPECT_EQ(changed.text(QStringLiteral("commodityName")), QStringLiteral("x"));
    EXPECT_EQ(changed.text(QStringLiteral("price")), QStringLiteral("1234.565"));
    EXPECT_EQ(changed.toMap().value(QStringLiteral("orderNum")).toString(), QStringLiteral("2"));
    EXPECT_EQ(changed.toMap().size(), 10);
    // An unknown key is answered without failing: value() gives an invalid variant and text() a
    // null string, which a caller can tell from a field that is merely empty.
    EXPECT_FALSE(cards.first().value(QStringLiteral("nope")).isValid());
    EXPECT_TRUE(cards.first().text(QStringLiteral("nope")).isNull());
}

// A whole day's order rows ask no lookup and read no field until a row is read: only the
// cards drawn cost their lookups, once per distinct code or ID.
TEST(M6TradeListTextsTest, OrderRowsAskTheirLookupsWhenFirstRead)
{
    R::Rows cache;
    // Counting down puts the highest number first. Row 0 is then order 40 with commodity C0 and
    // status 3, and row 1 is order 39 with C3 and status 1.
    for (int n = 40; n > 0; --n) {
        // order() hands out a pointer to const, but the object was created mutable, so casting the
        // const away to change its commodity is well defined. The downcast on the next line holds
        // because order() makes exactly that record type.
        auto o = std::const_pointer_cast<Record>(order(QByteArray::number(n).constData(), n % 2 ? "1" : "3"));
        static_cast<M6Trade_OrderResponseResultListRecVO&>(*o).commodityID = QStringLiteral("C%1").arg(n % 4);
        cache.append(o);
    }
    // One log shared by the three lookups, so it shows their sequence as well as their number.
    QStringList asked;
    const auto name = [&asked](const QString& id) { asked.append(QStringLiteral("name ") + id); return id + u'名'; };
    const auto status = [&asked](const QString& c) { asked.append(QStringLiteral("status ") + c); return u's' + c; };
    const auto mode = [&asked](const QString& c) { asked.append(QStringLiteral("mode ") + c); return u'm' + c; };
    const auto rows = R::orderInfoRows(cache, R::kAll, name, status, mode);
    ASSERT_EQ(rows.size(), 40);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u',').toStdString();

    EXPECT_EQ(rows.at(0).text(QStringLiteral("commodityName")), QStringLiteral("C0名"));
    EXPECT_EQ(rows.at(0).text(QStringLiteral("orderStatus")), QStringLiteral("s3"));
    EXPECT_EQ(asked, (QStringList{"name C0", "status 3", "mode 7"})) << "a read row writes all its texts";
    EXPECT_EQ(rows.at(1).text(QStringLiteral("transferMode")), QStringLiteral("m7"));
    // Reads the rows not yet touched. They bring in C2 and C1 for the first time; their statuses
    // and mode are already known.
    for (const auto& row : rows) row.text(QStringLiteral("commodityName"));
    // In total 4 commodities, 2 statuses and 1 mode make 7 questions for 40 rows.
    EXPECT_EQ(asked.size(), 3 + 3 + 1) << "the other three commodities and status 1, once each: " << asked.join(u',').toStdString();
    EXPECT_EQ(column(rows, "orderStatus").mid(0, 2), (QStringList{"s3", "s1"}));
}

// The screens' lookups for rows read late answer from the tables they were given, and hold
// them: the memory may have moved on, and nobody else may hold those tables any more.
TEST(M6TradeListTextsTest, ListedNamesAndCodesAnswerFromTheTablesTheyWereGiven)
{
    // Hides the helper of the same name above: this one sets a name where that one sets a status.
    // The return converts to a pointer to const, as the table's rows require.
    auto commodity = [](const char* id, const char* name) {
        auto c = std::make_shared<M6Trade_CommodityInfoResponseRecVO>();
        c->commodityID = QLatin1String(id);
        c->commodityName = QString::fromUtf8(name);
        return std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>(c);
    };
    // C1 is listed twice under different names, and C2 has an empty name: the first listing wins,
    // and an empty name gives way to the ID.
    auto listed = std::make_shared<const M6Trade_MemoryData::CommodityRows>(
        M6Trade_MemoryData::CommodityRows{commodity("C1", "一号"), commodity("C2", ""), commodity("C1", "重复")});
    const auto names = R::namesAsListed(listed);
    // Gives up the test's own hold on the table, so the lookup can answer below only if it keeps
    // the table alive itself. The code tables are released the same way further down.
    listed.reset();
    const struct {
        const char* id;
        const char* shown;
    } cases[] = {{"C1", "一号"}, {"C2", "C2"}, {"C9", "C9"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(names(QLatin1String(c.id)), QString::fromUtf8(c.shown)) << c.id;
    // Without a table the lookup is still callable and answers with the ID, as it does for an
    // unlisted commodity.
    EXPECT_EQ(R::namesAsListed(nullptr)(QStringLiteral("C1")), QStringLiteral("C1"));

    CodeTables tables;
    // Marks the tables as ready for use. With the flag unset, as in the default-constructed tables
    // at the end, the codes are answered from the bundle instead.
    tables.built = true;
    tables.tables.insert(QStringLiteral("orderStatus"), {{QStringLiteral("1"), QStringLiteral("已委托")}});
    auto held = std::make_shared<const CodeTables>(tables);
    const SelectItemsUtil codes = R::codesAsListed(test::alphaProfile().module, held);
    held.reset();
    EXPECT_EQ(codes.getOrderStatusSelectItemWithKey(QStringLiteral("1")), QStringLiteral("已委托"));
    // A code missing from a built table gives an empty text; it does not fall back to the bundle.
    EXPECT_EQ(codes.getOrderStatusSelectItemWithKey(QStringLiteral("2")), QStringLiteral(""));
    EXPECT_EQ(codes.getTransferModeSelectItemWithKey(QStringLiteral("1")), QStringLiteral("")) << "a table they lack";
    const SelectItemsUtil unbuilt = R::codesAsListed(test::alphaProfile().module, std::make_shared<const CodeTables>());
    // The expected text is taken from build() itself rather than written out, so the test holds
    // whatever wording the bundle has.
    EXPECT_EQ(unbuilt.getOrderStatusSelectItemWithKey(QStringLiteral("2")),
              SelectItemsUtil::getSelectItemsValue(unbuilt.build().tables.value(QStringLiteral("orderStatus")), QStringLiteral("2")))
        << "tables not built yet: the bundle's";
}

// The service fee is the one figure of a deal row worked out from two fields, the trade fee and
// the extra fee; the price is passed on as received.
TEST(M6TradeListTextsTest, DealRowsServiceFeeAndFilter)
{
    auto deal = [](const char* num, const char* bs, const char* fee, const char* extra) {
        auto d = std::make_shared<M6Trade_DealDetailResponseResultListRecVO>();
        d->dealNum = QLatin1String(num);
        d->buySign = QLatin1String(bs);
        d->dealPrice = QStringLiteral("12.5");
        d->tradeFee = QLatin1String(fee);
        d->extraFee = QLatin1String(extra);
        d->dealMode = QStringLiteral("1");
        return std::shared_ptr<const Record>(d);
    };
    // The fees add up as 1.2 + 0.3 = 1.50, 1.2 + nothing = 1.20 and nothing + nothing = 0.00: an
    // empty fee counts as 0 and the sum has two decimals.
    const R::Rows deals = {deal("3", "1", "1.2", "0.3"), deal("2", "2", "1.2", ""), deal("1", "1", "", "")};
    const auto none = [](const QString&) { return QString(); };
    const auto all = R::dealDetailRows(deals, R::kAll, [](const QString& id) { return id; }, none);
    EXPECT_EQ(column(all, "dealNum"), (QStringList{"3", "2", "1"})) << "cache order";
    EXPECT_EQ(column(all, "serviceFee"), (QStringList{"1.50", "1.20", "0.00"}));
    EXPECT_EQ(column(all, "dealPrice"), (QStringList{"12.5", "12.5", "12.5"})) << "as received";
    EXPECT_EQ(column(R::dealDetailRows(deals, QStringLiteral("1"), [](const QString& id) { return id; }, none), "dealNum"),
              (QStringList{"3", "1"}));
    // A sign that no deal carries gives an empty list, not the unfiltered one.
    EXPECT_TRUE(R::dealDetailRows(deals, QStringLiteral("9"), [](const QString& id) { return id; }, none).isEmpty());
}

// Prices go through the rows as the server sent them: a single-precision reading turned
// 16777217 into 16777216 and 1234567.89 into 1234567.88, and rounding to two decimals
// hid the third a commodity may trade in.
TEST(M6TradeListTextsTest, LongPricesShowAsReceivedInEveryRow)
{
    // The rest cover more decimals than two, a sign, zero, a value so small that general number
    // formatting would turn to an exponent, and an empty price, which must stay empty and not
    // become 0.00.
    const char* const prices[] = {"16777217", "1234567.89", "98765432.125", "-1234567.891", "0", "", "0.00001234"};
    for (const char* price : prices) {
        const QString text = QLatin1String(price);
        auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
        o->orderBillNum = QStringLiteral("1");
        o->orderStatus = QStringLiteral("1");
        o->buySign = QStringLiteral("1");
        o->orderPrice = text;
        auto d = std::make_shared<M6Trade_DealDetailResponseResultListRecVO>();
        d->dealNum = QStringLiteral("1");
        d->buySign = QStringLiteral("1");
        d->dealPrice = text;
        const R::Rows orders = {o}, deals = {d};
        // Answers with its own argument and serves as every lookup, since the names and codes do
        // not matter to the price.
        const auto same = [](const QString& s) { return s; };
        EXPECT_EQ(R::orderInfoRows(orders, R::kAll, same, same, same).first().text(QStringLiteral("orderPrice")), text)
            << price;
        EXPECT_EQ(R::withdrawCards(orders, same, same).first().text(QStringLiteral("price")), text) << price;
        EXPECT_EQ(R::dealDetailRows(deals, R::kAll, same, same).first().text(QStringLiteral("dealPrice")), text) << price;
    }
}

// A withdraw card writes its order and untraded quantities from their own digits, as the
// order query shows them: a round 100000 once showed "1e+05", 2^53 + 1 showed …992.
TEST(M6TradeListTextsTest, WithdrawCardsWriteQuantitiesFromTheirOwnDigits)
{
    const auto same = [](const QString& s) { return s; };
    // The cases come from a shared table, each pairing a quantity as sent with the text to show.
    for (const auto& c : test::kQuantityTextCases) {
        auto o = std::make_shared<M6Trade_OrderResponseResultListRecVO>();
        o->orderBillNum = QStringLiteral("1");
        o->orderStatus = QStringLiteral("1");
        o->orderCount = QLatin1String(c.sent);
        o->surplus = QLatin1String(c.sent);
        const auto cards = R::withdrawCards({o}, same, same);
        // Stops the test before first() is called on an empty list. The order has no buy sign,
        // commodity or time, and its open status alone must be enough to get it a card.
        ASSERT_EQ(cards.size(), 1) << c.sent;
        EXPECT_EQ(cards.first().text(QStringLiteral("quantity")), QLatin1String(c.shown)) << c.sent;
        EXPECT_EQ(cards.first().text(QStringLiteral("noTrade")), QLatin1String(c.shown)) << c.sent;
    }
}

} // namespace
