// The demo M6 market's trading protocols as a client meets them: "order" checked as a
// server checks it, filled against the best prices or resting, "query_buyorsell_quantity"
// from funds or holdings, and "hold_query" by update stamp.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

class M6TradeOrdersTest : public ::testing::Test {
protected:
    M6TradeOrdersTest() : exchange(Options{}) {}
    void SetUp() override
    {
        const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", "demo001"}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields)
    {
        fields.insert(QStringLiteral("U"), QStringLiteral("demo001"));
        fields.insert(QStringLiteral("SI"), session);
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    // Gold (410001): mode 0, tick 0.05, limits 407.05 to 497.55, last 452.30, best ask 452.35.
    ReplyText order(const char* side, const char* oc, const char* price, const char* quantity,
                    const char* commodity = "410001", const char* mode = "")
    {
        return ask(QStringLiteral("order"), {{"COI", commodity}, {"BS", side}, {"OC", oc}, {"CM", mode}, {"ST", ""}, {"SP", ""},
                                             {"SH", ""}, {"OP", price}, {"OQ", quantity}, {"BT", "0"}, {"TI", ""}});
    }
    DemoExchange exchange;
    QString session;
};

} // namespace

TEST_F(M6TradeOrdersTest, OrdersAreCheckedAsAServerChecksThem)
{
    const struct {
        const char* name;
        const char* side;
        const char* oc;
        const char* price;
        const char* quantity;
        const char* commodity;
        bool accepted;
    } cases[] = {
        {"inside the limits, on the tick", "1", "1", "452.30", "1", "410001", true},
        {"at the limit-down", "1", "1", "407.05", "1", "410001", true},
        {"below the limit-down", "1", "1", "407.00", "1", "410001", false},
        {"above the limit-up", "1", "1", "497.60", "1", "410001", false},
        {"off the tick", "1", "1", "452.32", "1", "410001", false},
        {"no price", "1", "1", "", "1", "410001", false},
        {"quantity 0", "1", "1", "452.30", "0", "410001", false},
        {"fractional quantity", "1", "1", "452.30", "1.5", "410001", false},
        {"more than the funds allow", "1", "1", "452.30", "100", "410001", false},
        {"closing with nothing held", "2", "2", "452.30", "1", "410001", false},
        {"unknown commodity", "1", "1", "452.30", "1", "999999", false},
        {"mode 3, direct firm buys", "1", "1", "301.50", "1", "410004", true},
        {"mode 3, direct firm may not sell", "2", "1", "301.50", "1", "410004", false},
        {"mode 1, direct firm opens a buy as well", "1", "1", "5630", "1", "410002", true},
        {"bad direction", "3", "1", "452.30", "1", "410001", false},
    };
    for (const auto& c : cases) {
        const ReplyText r = order(c.side, c.oc, c.price, c.quantity, c.commodity);
        EXPECT_EQ(r.code() >= 0, c.accepted) << c.name << ": " << r.message().toStdString();
        // An accepted order has a number; a refused one says why.
        EXPECT_FALSE((c.accepted ? r.element(QStringLiteral("ON")) : r.message()).isEmpty()) << c.name;
        // The client shows an acceptance's message as it is.
        if (c.accepted) { EXPECT_EQ(r.message(), QStringLiteral("委托成功")) << c.name; }
    }
}

TEST_F(M6TradeOrdersTest, MarketableOrdersFillAndOthersRest)
{
    const ReplyText filled = order("1", "1", "452.35", "2");
    ASSERT_EQ(filled.code(), 0);
    const ReplyText resting = order("1", "1", "452.30", "1");
    ASSERT_EQ(resting.code(), 0);
    const M6TradeBook& book = exchange.timebargainM6().book();
    EXPECT_EQ(book.order(QStringLiteral("demo001"), filled.element(QStringLiteral("ON")).toLongLong())->status, QStringLiteral("3"));
    EXPECT_EQ(book.order(QStringLiteral("demo001"), resting.element(QStringLiteral("ON")).toLongLong())->status, QStringLiteral("1"));
    ASSERT_EQ(book.deals(QStringLiteral("demo001")).size(), 1);
    EXPECT_DOUBLE_EQ(book.deals(QStringLiteral("demo001")).first().price, 452.35);

    // What may be closed now: the two lots bought; a close of a buy is the seller's.
    const ReplyText closable = ask(QStringLiteral("query_buyorsell_quantity"),
                                   {{"COI", "410001"}, {"BS", "2"}, {"OC", "2"}, {"P", ""}});
    EXPECT_EQ(closable.element(QStringLiteral("Q")), QStringLiteral("2"));
    const ReplyText buyerCloses = ask(QStringLiteral("query_buyorsell_quantity"),
                                      {{"COI", "410001"}, {"BS", "1"}, {"OC", "2"}, {"P", ""}});
    EXPECT_EQ(buyerCloses.element(QStringLiteral("Q")), QStringLiteral("0"));
    const ReplyText opening = ask(QStringLiteral("query_buyorsell_quantity"),
                                  {{"COI", "410001"}, {"BS", "1"}, {"OC", "1"}, {"P", "452.30"}});
    const qint64 canOpen = opening.element(QStringLiteral("Q")).toLongLong();
    EXPECT_GT(canOpen, 0);
    EXPECT_LT(canOpen, 10) << "funds are held by the margin and the resting order";
}

TEST_F(M6TradeOrdersTest, HoldingLinesByUpdateStamp)
{
    ASSERT_EQ(order("1", "1", "452.35", "2").code(), 0);
    const ReplyText full = ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", ""}});
    ASSERT_EQ(full.code(), 0);
    EXPECT_EQ(full.all(QStringLiteral("COI")), QStringList{QStringLiteral("410001")});
    EXPECT_EQ(full.element(QStringLiteral("BS")), QStringLiteral("1"));
    EXPECT_EQ(full.element(QStringLiteral("HQ")), QStringLiteral("2"));
    EXPECT_EQ(full.element(QStringLiteral("HAP")), QStringLiteral("452.35"));
    const QString stamp = full.element(QStringLiteral("UT"));
    ASSERT_FALSE(stamp.isEmpty());

    const ReplyText unchanged = ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", stamp}});
    EXPECT_TRUE(unchanged.all(QStringLiteral("COI")).isEmpty()) << "nothing changed since the stamp";

    // Selling both lots at the best bid closes the line: a stamped query reports it at 0,
    // a full one no longer lists it.
    const ReplyText close = order("2", "2", "452.30", "2", "410001", "1");
    ASSERT_EQ(close.code(), 0) << close.message().toStdString();
    const ReplyText changed = ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", stamp}});
    EXPECT_EQ(changed.all(QStringLiteral("COI")), QStringList{QStringLiteral("410001")});
    EXPECT_EQ(changed.element(QStringLiteral("HQ")), QStringLiteral("0"));
    EXPECT_NE(changed.element(QStringLiteral("UT")), stamp);
    EXPECT_TRUE(ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", ""}}).all(QStringLiteral("COI")).isEmpty());
    // 2 lots x 1000 x (452.30 - 452.35): the close realised the loss.
    EXPECT_NEAR(exchange.timebargainM6().book().funds(QStringLiteral("demo001")).closeProfit, -100, 1e-6);
}

TEST_F(M6TradeOrdersTest, CloseModesNarrowWhatMayBeClosed)
{
    ASSERT_EQ(order("2", "1", "452.30", "3").code(), 0);   // a sell at the best bid opens at once
    const QMap<QString, QString> base{{"COI", "410001"}, {"BS", "1"}, {"OC", "2"}, {"OP", "452.35"}, {"OQ", "3"}, {"BT", "0"}};
    auto close = [&](const char* mode, const char* st, const char* sp) {
        QMap<QString, QString> f = base;
        f.insert(QStringLiteral("CM"), QLatin1String(mode));
        f.insert(QStringLiteral("ST"), QLatin1String(st));
        f.insert(QStringLiteral("SP"), QLatin1String(sp));
        return ask(QStringLiteral("order"), f);
    };
    EXPECT_LT(close("2", "2", "").code(), 0) << "nothing held from earlier days";
    EXPECT_LT(close("3", "", "400").code(), 0) << "nothing held at that price";
    EXPECT_LT(close("5", "", "").code(), 0) << "no such mode";
    EXPECT_EQ(close("3", "", "452.30").code(), 0);
}

TEST_F(M6TradeOrdersTest, ANamedBillIsClosedAloneForNoMoreThanItHolds)
{
    ASSERT_EQ(order("2", "1", "452.30", "3").code(), 0);   // two sell bills, opened at once at the best bid
    ASSERT_EQ(order("2", "1", "452.30", "2").code(), 0);
    const ReplyText before = ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", ""}});
    const QStringList numbers = before.all(QStringLiteral("HN"));
    ASSERT_EQ(numbers.size(), 2);
    const QString stamp = before.element(QStringLiteral("UT"));
    // The first bill opened (3 lots) is the older one whatever order the list has.
    const QString older = QString::number(std::min(numbers.at(0).toLongLong(), numbers.at(1).toLongLong()));
    const QString newer = QString::number(std::max(numbers.at(0).toLongLong(), numbers.at(1).toLongLong()));

    auto closeBill = [&](const char* side, const QString& bill, const char* quantity) {
        return ask(QStringLiteral("order"), {{"COI", "410001"}, {"BS", side}, {"OC", "2"}, {"CM", "4"}, {"ST", ""}, {"SP", ""},
                                             {"SH", bill}, {"OP", "452.35"}, {"OQ", quantity}, {"BT", "0"}, {"TI", ""}});
    };
    const struct {
        const char* name;
        const char* side;
        QString bill;
        const char* quantity;
    } refusals[] = {
        {"more than the bill holds", "1", newer, "3"},
        {"a bill nobody holds", "1", QStringLiteral("1"), "1"},
        {"a sell closes buy bills only", "2", newer, "1"},
    };
    for (const auto& r : refusals) EXPECT_LT(closeBill(r.side, r.bill, r.quantity).code(), 0) << r.name;

    // Buying at the best ask closes the newer bill at once; the older one is untouched.
    const ReplyText closed = closeBill("1", newer, "2");
    ASSERT_EQ(closed.code(), 0) << closed.message().toStdString();
    const ReplyText since = ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", stamp}});
    EXPECT_EQ(since.all(QStringLiteral("HN")), QStringList{newer});
    EXPECT_EQ(since.element(QStringLiteral("HQ")), QStringLiteral("0"));
    const ReplyText after = ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", ""}});
    EXPECT_EQ(after.all(QStringLiteral("HN")), QStringList{older});
    EXPECT_EQ(after.element(QStringLiteral("HQ")), QStringLiteral("3"));
}

// With the quotation socket's walk as its feed the book trades on that market: the order
// form's last, high and low are the quotation screens', and a holding whose market moved
// is answered again to a stamped query (its profit changed), not only one that traded.
TEST_F(M6TradeOrdersTest, TheBookFollowsItsFeedAndStampsHoldingsWhoseMarketMoved)
{
    struct Market {
        double price, high, low;
    };
    auto market = std::make_shared<Market>(Market{452.30, 452.30, 452.30});
    exchange.timebargainM6().setPriceFeed([market](const QString& id) -> std::optional<M6TradeServlet::FeedQuote> {
        if (id != QLatin1String("410001")) return std::nullopt;
        return M6TradeServlet::FeedQuote{market->price, market->high, market->low};
    });
    auto quote = [&] { return ask(QStringLiteral("commodity_data_query"), {{"COI", "410001"}}); };

    ASSERT_EQ(order("1", "1", "452.35", "2").code(), 0);
    const QString stamp = ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", ""}}).element(QStringLiteral("UT"));
    ASSERT_FALSE(stamp.isEmpty());

    // The market stands still: the same quotation, nothing to answer since the stamp.
    EXPECT_EQ(quote().element(QStringLiteral("LAST")), QStringLiteral("452.30"));
    EXPECT_TRUE(ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", stamp}}).all(QStringLiteral("COI")).isEmpty());

    *market = {455.55, 456.10, 449.95};
    const ReplyText moved = quote();
    EXPECT_EQ(moved.element(QStringLiteral("LAST")), QStringLiteral("455.55"));
    EXPECT_EQ(moved.element(QStringLiteral("HIGH")), QStringLiteral("456.10"));
    EXPECT_EQ(moved.element(QStringLiteral("LOW")), QStringLiteral("449.95"));
    const ReplyText since = ask(QStringLiteral("hold_query"), {{"COI", ""}, {"UT", stamp}});
    EXPECT_EQ(since.all(QStringLiteral("COI")), QStringList{QStringLiteral("410001")});
    EXPECT_EQ(since.element(QStringLiteral("HQ")), QStringLiteral("2"));
    // 2 lots x 1000 x (455.55 - 452.35).
    EXPECT_EQ(since.element(QStringLiteral("HPL")), QStringLiteral("6400.00"));

    // A commodity the feed does not know keeps the servlet's own walk inside its limits.
    const ReplyText other = ask(QStringLiteral("commodity_data_query"), {{"COI", "410003"}});
    EXPECT_EQ(other.code(), 0);
    const double last = other.element(QStringLiteral("LAST")).toDouble();
    EXPECT_GE(last, 218.40 * 0.9 - 1e-9);
    EXPECT_LE(last, 218.40 * 1.1 + 1e-9);
}
