// The demo M6 market's account protocols over its book: the day's orders since a stamp,
// withdrawals, deals page by page and summed, holding bills since a stamp, and funds.
#include <gtest/gtest.h>

#include "DemoExchange.h"
#include "M6TradeBook.h"
#include "M6TradeServlet.h"
#include "ReplyText.h"

using namespace demo;
using demo::test::ReplyText;

namespace {

// Other servlets may answer the same protocol names, so raw() sets this path on each request to
// reach the time-bargain one.
const QString kPath = QStringLiteral("/timebargain-frontend-trade/mobileHttpServlet");
const QString kTrader = QStringLiteral("demo001");
// Orders here go to the book without passing through the order protocol, so the tests bring their
// own terms. addOrder() and fill() get the same ones, which keeps what an order freezes and what
// its trade costs on one basis.
const M6Terms kTerms{15, 0.1, 0.0005};

// The tests change the book directly through place() and open(), then read the result back through
// the protocols. gtest builds a new fixture for each test, so orders, stamps and the session do
// not carry over.
class M6TradeQueriesTest : public ::testing::Test {
protected:
    M6TradeQueriesTest() : exchange(Options{}) {}
    // A positive logon code is the session number itself. If the assertion fails, gtest skips the
    // test body, so no test runs with an empty session.
    void SetUp() override
    {
        const ReplyText logon = demo::test::ask(exchange, QStringLiteral("user_login"), {{"U", kTrader}, {"PASSWORD", "111111"}});
        ASSERT_GT(logon.code(), 0);
        session = QString::number(logon.code());
    }
    // Sends the fields exactly as given, in process and without HTTP. No XML is parsed on this
    // way, so wellFormed has to be set by hand.
    ReplyText raw(const QString& protocol, const QMap<QString, QString>& fields)
    {
        XmlRequest req;
        req.protocol = protocol;
        req.fields = fields;
        req.wellFormed = true;
        req.path = kPath;
        return ReplyText{exchange.protocols().answer(req).text()};
    }
    // QMap::insert replaces an existing key, so a U or SI given by the caller is overwritten. A
    // request under a foreign session therefore has to use raw().
    ReplyText ask(const QString& protocol, QMap<QString, QString> fields = {})
    {
        fields.insert(QStringLiteral("U"), kTrader);
        fields.insert(QStringLiteral("SI"), session);
        return raw(protocol, fields);
    }
    M6TradeBook& book() { return exchange.timebargainM6().book(); }
    QString day() { return exchange.timebargainM6().tradeDay(); }
    M6Order place(const char* side, const char* openClose, double price, qint64 quantity, const char* bill = nullptr)
    {
        M6Order o;
        o.commodityID = QStringLiteral("410002");
        o.side = QLatin1String(side);
        o.openClose = QLatin1String(openClose);
        // A close that names a bill goes in as mode 4, one without a bill as mode 1. For an
        // opening closeMode keeps its default, and bill is normally left null.
        if (o.openClose == QLatin1String("2")) o.closeMode = bill ? QStringLiteral("4") : QStringLiteral("1");
        // One caller passes constData() of a temporary QByteArray. That temporary lives until the
        // end of the calling expression, so the pointer holds for the whole of place().
        if (bill) o.holdingBill = QLatin1String(bill);
        o.price = price;
        o.quantity = quantity;
        // Callers need the returned order, not the one they described: its number is the key for
        // filling, withdrawing and looking it up.
        return book().addOrder(kTrader, o, kTerms, day());
    }
    // Places and fills an opening: one deal and one bill.
    M6Deal open(const char* side, double price, qint64 quantity)
    {
        // The fill below takes the whole quantity at the order's own price, so nothing is left
        // resting. The withdrawal test relies on that for its order traded in full.
        const M6Order o = place(side, "1", price, quantity);
        return *book().fill(kTrader, o.number, quantity, price, kTerms, day());
    }

    DemoExchange exchange;
    QString session;
};

TEST_F(M6TradeQueriesTest, OrdersSinceAStampWithTheNextStamp)
{
    const M6Order first = place("1", "1", 5600, 2);
    const ReplyText all = ask(QStringLiteral("my_order_query"), {{"UT", ""}});
    ASSERT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("ON")), QStringList{QString::number(first.number)});
    // Nothing has traded yet, so the status is still "1" and BAL equals the full 2 lots ordered.
    EXPECT_EQ(all.element(QStringLiteral("OS")), QStringLiteral("1"));
    EXPECT_EQ(all.element(QStringLiteral("BAL")), QStringLiteral("2"));
    const QString stamp = all.element(QStringLiteral("UT"));
    // The reply carries the book's current stamp, so a client that sends it back continues exactly
    // where this answer ended.
    EXPECT_EQ(stamp.toLongLong(), book().stamp());

    // The stamp is an exclusive bound: the change that produced it is not reported a second time.
    EXPECT_TRUE(ask(QStringLiteral("my_order_query"), {{"UT", stamp}}).all(QStringLiteral("ON")).isEmpty())
        << "nothing changed since";
    const M6Order second = place("2", "1", 5610, 1);
    // This sends the stamp taken before the second order, so the first order, unchanged since,
    // must stay out of the list.
    const ReplyText since = ask(QStringLiteral("my_order_query"), {{"UT", stamp}});
    EXPECT_EQ(since.all(QStringLiteral("ON")), QStringList{QString::number(second.number)});

    // ask() would replace the SI with the live session, hence raw().
    EXPECT_LT(raw(QStringLiteral("my_order_query"), {{"U", kTrader}, {"SI", "999"}}).code(), 0) << "another session";
}

TEST_F(M6TradeQueriesTest, WithdrawalOfRestingOrdersOnlyReleasesTheirFunds)
{
    const double before = book().funds(kTrader).available();
    const M6Order resting = place("1", "1", 5600, 2);
    EXPECT_LT(book().funds(kTrader).available(), before);
    const ReplyText done = ask(QStringLiteral("order_wd"), {{"ON", QString::number(resting.number)}});
    ASSERT_EQ(done.code(), 0);
    EXPECT_DOUBLE_EQ(book().funds(kTrader).available(), before) << "what it froze is back";
    // The withdrawn order stays in the book under its number with status "4"; it is not removed.
    // That is why the second withdrawal below can be refused for its state.
    EXPECT_EQ(book().order(kTrader, resting.number)->status, QStringLiteral("4"));

    EXPECT_EQ(ask(QStringLiteral("order_wd"), {{"ON", QString::number(resting.number)}}).code(), M6TradeQueries::kNotWithdrawable)
        << "withdrawn already";
    const M6Deal traded = open("1", 5600, 1);
    EXPECT_EQ(ask(QStringLiteral("order_wd"), {{"ON", QString::number(traded.orderNumber)}}).code(), M6TradeQueries::kNotWithdrawable)
        << "traded in full";
}

TEST_F(M6TradeQueriesTest, DealPagesWalkForwardFromTheOldest)
{
    QList<qint64> numbers;
    // Sides alternate and prices climb from 5600 to 5624, all as openings. The numbers are kept in
    // trading order, so index 0 is the oldest deal and index 24 the newest.
    for (int i = 0; i < 25; ++i) numbers.append(open(i % 2 ? "2" : "1", 5600 + i, 1).number);

    // No deal held: the day's oldest twenty, newest first, to go in front.
    const ReplyText first = ask(QStringLiteral("trade_query"), {{"LTI", ""}, {"RECCNT", "20"}});
    ASSERT_EQ(first.code(), 0);
    EXPECT_EQ(first.element(QStringLiteral("REW")), QStringLiteral("1"));
    const QStringList page = first.all(QStringLiteral("TN"));
    ASSERT_EQ(page.size(), 20);
    // With 25 deals and a page of 20, the page covers indexes 0 to 19 and is listed backwards: 19
    // comes first and 0 last.
    EXPECT_EQ(page.first(), QString::number(numbers.at(19)));
    EXPECT_EQ(page.last(), QString::number(numbers.at(0)));

    // After the newest of them: the five left.
    const ReplyText next = ask(QStringLiteral("trade_query"), {{"LTI", page.first()}, {"RECCNT", "20"}});
    // Index 19 was the last one held, so indexes 20 to 24 remain. The deal named in LTI is not
    // repeated.
    EXPECT_EQ(next.all(QStringLiteral("TN")).size(), 5);
    EXPECT_EQ(next.all(QStringLiteral("TN")).first(), QString::number(numbers.last()));
    // Asking after the newest deal gives an empty page, which is how a client walking forward
    // finds the end.
    EXPECT_TRUE(ask(QStringLiteral("trade_query"), {{"LTI", QString::number(numbers.last())}, {"RECCNT", "20"}})
                    .all(QStringLiteral("TN"))
                    .isEmpty());

    // Backwards from a deal: older ones, to go behind.
    const ReplyText back = ask(QStringLiteral("trade_query"), {{"LTI", QString::number(numbers.at(3))}, {"RECCNT", "-20"}});
    // REW tells the client on which side to add the page: "1" for the forward pages above, "0" for
    // this one asked with a negative count.
    EXPECT_EQ(back.element(QStringLiteral("REW")), QStringLiteral("0"));
    // Only three deals are older than index 3, so the page is short of 20 and ends at the day's
    // first deal.
    EXPECT_EQ(back.all(QStringLiteral("TN")),
              (QStringList{QString::number(numbers.at(2)), QString::number(numbers.at(1)), QString::number(numbers.at(0))}));
}

TEST_F(M6TradeQueriesTest, DealSummaryPerCommodity)
{
    open("1", 5600, 2);
    open("1", 5610, 2);
    const ReplyText sum = ask(QStringLiteral("trade_sum_query"));
    ASSERT_EQ(sum.code(), 0);
    EXPECT_EQ(sum.all(QStringLiteral("COI")), QStringList{QStringLiteral("410002")});
    EXPECT_EQ(sum.element(QStringLiteral("OQ")), QStringLiteral("4"));
    // The average over the lots is (2 x 5600 + 2 x 5610) / 4 = 5605.00.
    EXPECT_EQ(sum.element(QStringLiteral("OP")), QStringLiteral("5605.00"));
    EXPECT_EQ(sum.element(QStringLiteral("CQ")), QStringLiteral("0"));
}

TEST_F(M6TradeQueriesTest, HoldingBillsSinceAStampAndByCommodity)
{
    const M6Deal a = open("1", 5600, 3);
    // A sell with open/close "1" gets a bill of its own and does not reduce the buy bill a.
    const M6Deal b = open("2", 5610, 2);
    const ReplyText all = ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", ""}});
    ASSERT_EQ(all.code(), 0);
    EXPECT_EQ(all.all(QStringLiteral("HN")), (QStringList{QString::number(b.holdingBill), QString::number(a.holdingBill)}));
    EXPECT_TRUE(ask(QStringLiteral("holddetail_query"), {{"COI", "410001"}, {"UT", ""}}).all(QStringLiteral("HN")).isEmpty())
        << "another commodity";
    const QString stamp = all.element(QStringLiteral("UT"));

    // Closing bill a by name: the update names it with nothing left.
    const M6Order close = place("2", "2", 5620, 3, QByteArray::number(a.holdingBill).constData());
    ASSERT_TRUE(book().fill(kTrader, close.number, 3, 5620, kTerms, day()));
    const ReplyText since = ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", stamp}});
    // Bill b has not changed since the stamp, so only the closed bill a is reported.
    EXPECT_EQ(since.all(QStringLiteral("HN")), QStringList{QString::number(a.holdingBill)});
    EXPECT_EQ(since.element(QStringLiteral("HQ")), QStringLiteral("0"));
    EXPECT_EQ(ask(QStringLiteral("holddetail_query"), {{"COI", ""}, {"UT", ""}}).all(QStringLiteral("HN")),
              QStringList{QString::number(b.holdingBill)})
        << "a whole list leaves closed bills out";
}

TEST_F(M6TradeQueriesTest, FundsFollowTheBook)
{
    const auto figure = [&](const ReplyText& r, const char* e) { return r.element(QLatin1String(e)).toDouble(); };
    const ReplyText start = ask(QStringLiteral("firm_info"));
    ASSERT_EQ(start.code(), 0);
    open("1", 5600, 2);
    // The opening above is filled and accounts for margin and fees; this order is left resting so
    // that there are frozen funds as well.
    place("1", "1", 5500, 1);
    const ReplyText after = ask(QStringLiteral("firm_info"));
    const M6Funds f = book().funds(kTrader);
    // The tolerance is half of the last digit for figures sent with two decimals, so rounding
    // passes and a difference of 0.01 does not.
    EXPECT_NEAR(figure(after, "RM"), f.margin, 0.005);
    EXPECT_GT(figure(after, "RM"), 0);
    EXPECT_NEAR(figure(after, "OFF"), f.frozen, 0.005);
    EXPECT_GT(figure(after, "OFF"), 0);
    EXPECT_NEAR(figure(after, "TF"), f.fees, 0.005);
    EXPECT_NEAR(figure(after, "UF"), figure(after, "EF") - figure(after, "RM") - figure(after, "OFF"), 0.005);
    EXPECT_LT(figure(after, "UF"), figure(start, "UF"));
}

} // namespace
