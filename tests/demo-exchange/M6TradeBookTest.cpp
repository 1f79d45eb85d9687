// The demo M6 market's book: orders freeze what they may use, fills make deals, open and
// close holding bills and move the funds, withdrawals give back what was frozen, and every
// change takes a newer stamp.
#include "M6TradeBook.h"

#include <gtest/gtest.h>

using namespace demo;

namespace {

// Exercises the trade book directly, with a fixed clock and fixed terms so that sums and times can
// be compared exactly. Placing an order only freezes money or held lots; a separate fill,
// addressed by trader and order number, turns them into deals, bills and margin. Tests read
// orders, bills and funds back after such steps, because the copies they took earlier don't follow
// the book. A trader's funds start at 500,000, and what is available is the balance less frozen
// money and margin.
const QString kTrader = QStringLiteral("8801");
// Passed to the book apart from the clock, so a test can open a bill on an earlier trade day
// without moving the time.
const QString kDay = QStringLiteral("2026-12-14");
const M6Terms kTerms{10, 0.1, 0.001};   // 10 units a lot, 10% margin, 0.1% fee

QDateTime fixedTime()
{
    return QDateTime(QDate(2026, 12, 14), QTime(10, 30));
}

// Side 1 buys and 2 sells; openClose 1 opens and 2 closes. A close gets mode 1, which may take
// from all bills of the opposite side, unless the test changes it afterwards.
M6Order ticket(const char* side, const char* openClose, double price, qint64 quantity)
{
    M6Order o;
    o.commodityID = QStringLiteral("410001");
    o.side = QString::fromLatin1(side);
    o.openClose = QString::fromLatin1(openClose);
    if (o.openClose == QLatin1String("2")) o.closeMode = QStringLiteral("1");
    o.price = price;
    o.quantity = quantity;
    return o;
}

class M6TradeBookTest : public ::testing::Test {
protected:
    M6TradeBook book{&fixedTime};
};

} // namespace

TEST_F(M6TradeBookTest, OpeningFreezesThenFillsIntoAHoldingBill)
{
    const M6Order placed = book.addOrder(kTrader, ticket("1", "1", 100, 5), kTerms, kDay);
    EXPECT_EQ(placed.status, QStringLiteral("1"));
    EXPECT_EQ(placed.time, fixedTime());
    // 100 x 5 x 10 = 5,000 held at 10.1%.
    EXPECT_DOUBLE_EQ(book.funds(kTrader).frozen, 505);

    // Two of the five lots trade: 2 x 100 x 10 = 2,000 in money, and 0.1% of that is the fee of 2.
    const auto deal = book.fill(kTrader, placed.number, 2, 100, kTerms, kDay);
    ASSERT_TRUE(deal);
    EXPECT_DOUBLE_EQ(deal->money, 2000);
    EXPECT_DOUBLE_EQ(deal->fee, 2);
    // Fetched again, since placed is a copy from before the fill and still shows status 1.
    const M6Order partly = *book.order(kTrader, placed.number);
    EXPECT_EQ(partly.status, QStringLiteral("2"));
    EXPECT_EQ(partly.traded, 2);

    const QList<M6HoldingBill> bills = book.holdingBills(kTrader);
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0].side, QStringLiteral("1"));
    EXPECT_EQ(bills[0].holding, 2);
    EXPECT_EQ(bills[0].opened, 2);
    EXPECT_EQ(bills[0].dealNumber, deal->number);
    EXPECT_EQ(bills[0].tradeDay, kDay);
    EXPECT_EQ(deal->holdingBill, bills[0].number);

    const M6Funds funds = book.funds(kTrader);
    EXPECT_DOUBLE_EQ(funds.frozen, 303);   // three lots still rest
    // 10% of the 2,000 traded. Margin is not taken out of the balance, which drops by the fee
    // alone; available() subtracts it, leaving 499,495.
    EXPECT_DOUBLE_EQ(funds.margin, 200);
    EXPECT_DOUBLE_EQ(funds.balance, 500000 - 2);
    EXPECT_DOUBLE_EQ(funds.available(), 500000 - 2 - 303 - 200);
}

TEST_F(M6TradeBookTest, ClosingTakesOldestBillsAndRealisesProfit)
{
    // Two buy bills of 3 lots at different prices, so the profit below shows which bill the close
    // took from first.
    const qint64 first = book.addOrder(kTrader, ticket("1", "1", 100, 3), kTerms, kDay).number;
    book.fill(kTrader, first, 3, 100, kTerms, kDay);
    const qint64 second = book.addOrder(kTrader, ticket("1", "1", 110, 3), kTerms, kDay).number;
    book.fill(kTrader, second, 3, 110, kTerms, kDay);

    const M6Order close = ticket("2", "2", 120, 4);
    // Asking doesn't reserve anything; placing the order on the next line freezes 4 of the 6 lots,
    // hence 2 afterwards.
    EXPECT_EQ(book.closable(kTrader, close, kDay), 6);
    const M6Order resting = book.addOrder(kTrader, close, kTerms, kDay);
    EXPECT_EQ(book.closable(kTrader, close, kDay), 2) << "a resting close holds what it may take";

    const auto deal = book.fill(kTrader, resting.number, 4, 120, kTerms, kDay);
    ASSERT_TRUE(deal);
    // 3 lots bought at 100 and 1 at 110, sold at 120: (20 x 3 + 10) x 10.
    EXPECT_DOUBLE_EQ(deal->closeProfit, 700);
    // The price of the first bill taken, not the average over both bills, which would be 102.5.
    EXPECT_EQ(deal->holdingPrice, 100);
    const QList<M6HoldingBill> bills = book.holdingBills(kTrader);
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[0].holding, 0) << "a closed bill stays, at 0, so a stamped query reports it";
    // The fourth lot came from this bill, 3 - 1 = 2, and its freeze went with the fill.
    EXPECT_EQ(bills[1].holding, 2);
    EXPECT_EQ(bills[1].frozen, 0);
    EXPECT_DOUBLE_EQ(book.funds(kTrader).margin, 220);   // 2 x 110 x 10 x 10%
    EXPECT_DOUBLE_EQ(book.funds(kTrader).closeProfit, 700);
}

TEST_F(M6TradeBookTest, CloseModesNarrowTheBills)
{
    // Opens 2 sell lots under an earlier trade day, then 5 under kDay, so the modes have something
    // to tell apart by day, price and number.
    const qint64 old = book.addOrder(kTrader, ticket("2", "1", 50, 2), kTerms, QStringLiteral("2026-12-11")).number;
    book.fill(kTrader, old, 2, 50, kTerms, QStringLiteral("2026-12-11"));
    const qint64 today = book.addOrder(kTrader, ticket("2", "1", 52, 5), kTerms, kDay).number;
    book.fill(kTrader, today, 5, 52, kTerms, kDay);
    const qint64 todayBill = book.holdingBills(kTrader).last().number;

    // Mode 2 goes by assignedTime, mode 3 by assignedPrice and mode 4 by the bill number. With
    // bills of 2 and 5 lots, a wrong choice shows in the count: 7 for both, 5 for today's, 2 for
    // the earlier one.
    const struct {
        const char* name;
        const char* mode;
        const char* assignedTime;
        const char* assignedPrice;
        QString bill;
        qint64 closable;
    } cases[] = {
        {"normal: every sell bill", "1", "", "", QString(), 7},
        {"today's holdings", "2", "1", "", QString(), 5},
        {"earlier days' holdings", "2", "2", "", QString(), 2},
        {"by holding price", "3", "", "50", QString(), 2},
        {"by a price no bill has", "3", "", "51", QString(), 0},
        {"one named bill", "4", "", "", QString::number(todayBill), 5},
    };
    // The closes are never placed, so nothing is frozen and all cases see the same 7 lots.
    for (const auto& c : cases) {
        M6Order close = ticket("1", "2", 51, 1);
        close.closeMode = QString::fromLatin1(c.mode);
        close.assignedTime = QString::fromLatin1(c.assignedTime);
        close.assignedPrice = QString::fromLatin1(c.assignedPrice);
        close.holdingBill = c.bill;
        EXPECT_EQ(book.closable(kTrader, close, kDay), c.closable) << c.name;
    }
    EXPECT_EQ(book.closable(kTrader, ticket("2", "2", 51, 1), kDay), 0) << "a sell closes buy holdings only";
}

TEST_F(M6TradeBookTest, WithdrawingReleasesAndStampsMove)
{
    const M6Order open = book.addOrder(kTrader, ticket("1", "1", 100, 5), kTerms, kDay);
    const qint64 afterAdd = book.stamp();
    // The order carries the stamp the book reached by adding it, so a later change can be told by
    // a greater one.
    EXPECT_EQ(open.stamp, afterAdd);
    book.fill(kTrader, open.number, 1, 100, kTerms, kDay);
    EXPECT_GT(book.stamp(), afterAdd);
    EXPECT_GT(book.holdingBills(kTrader)[0].stamp, afterAdd);

    // One lot has traded and four still rest, with 4 x 100 x 10 x 10.1% = 404 frozen; withdrawing
    // gives back that remainder and leaves the filled lot's bill in place.
    ASSERT_TRUE(book.withdraw(kTrader, open.number));
    const M6Order withdrawn = *book.order(kTrader, open.number);
    EXPECT_EQ(withdrawn.status, QStringLiteral("5")) << "partly traded, then withdrawn";
    EXPECT_EQ(withdrawn.withdrawTime, fixedTime());
    EXPECT_DOUBLE_EQ(book.funds(kTrader).frozen, 0);
    EXPECT_FALSE(book.withdraw(kTrader, open.number)) << "only a live order can be withdrawn";
    EXPECT_FALSE(book.fill(kTrader, open.number, 1, 100, kTerms, kDay));

    // With nothing traded, withdrawal ends in status 4 instead of 5.
    const M6Order untouched = book.addOrder(kTrader, ticket("1", "1", 100, 1), kTerms, kDay);
    ASSERT_TRUE(book.withdraw(kTrader, untouched.number));
    EXPECT_EQ(book.order(kTrader, untouched.number)->status, QStringLiteral("4"));

    // A close freezes lots on a bill instead of money; the bill is the one-lot buy filled earlier
    // in this test.
    const M6Order close = book.addOrder(kTrader, ticket("2", "2", 100, 1), kTerms, kDay);
    EXPECT_EQ(book.holdingBills(kTrader)[0].frozen, 1);
    ASSERT_TRUE(book.withdraw(kTrader, close.number));
    EXPECT_EQ(book.holdingBills(kTrader)[0].frozen, 0);
}

TEST_F(M6TradeBookTest, FillBeyondWhatRestsIsRefused)
{
    // Refused fills return an empty result and make no deal, whether the quantity is above the 2
    // lots resting, zero, or asked for under another trader.
    const M6Order open = book.addOrder(kTrader, ticket("1", "1", 100, 2), kTerms, kDay);
    EXPECT_FALSE(book.fill(kTrader, open.number, 3, 100, kTerms, kDay));
    EXPECT_FALSE(book.fill(kTrader, open.number, 0, 100, kTerms, kDay));
    EXPECT_FALSE(book.fill(QStringLiteral("other"), open.number, 1, 100, kTerms, kDay)) << "orders are per trader";
    EXPECT_TRUE(book.deals(kTrader).isEmpty());
}

TEST_F(M6TradeBookTest, ANewTradeDayKeepsHoldingsAndFunds)
{
    const qint64 filled = book.addOrder(kTrader, ticket("1", "1", 100, 1), kTerms, kDay).number;
    book.fill(kTrader, filled, 1, 100, kTerms, kDay);
    // Left resting on purpose: its frozen 404 must be gone after the day changes, while the filled
    // lot's margin of 100 stays.
    book.addOrder(kTrader, ticket("1", "1", 100, 4), kTerms, kDay);
    const double balance = book.funds(kTrader).balance;

    book.startTradeDay();
    EXPECT_TRUE(book.orders(kTrader).isEmpty());
    EXPECT_TRUE(book.deals(kTrader).isEmpty());
    EXPECT_EQ(book.holdingBills(kTrader).size(), 1);
    const M6Funds funds = book.funds(kTrader);
    EXPECT_DOUBLE_EQ(funds.frozen, 0);
    EXPECT_DOUBLE_EQ(funds.balance, balance);
    // The new day's initial funds are the balance carried over, 500,000 less the fee of 1, and not
    // the original sum.
    EXPECT_DOUBLE_EQ(funds.initial, balance);
    EXPECT_DOUBLE_EQ(funds.margin, 100);
}

TEST_F(M6TradeBookTest, AvailableToOpen)
{
    // 500,000 / (100 x 10 x 10.1%) = 4950.49...
    EXPECT_EQ(book.availableToOpen(kTrader, 100, kTerms), 4950);
    // A price of 0 gives no cost per lot to divide by, so the answer is 0 lots.
    EXPECT_EQ(book.availableToOpen(kTrader, 0, kTerms), 0);
}

TEST_F(M6TradeBookTest, WithdrawingACloseOfANamedBillReleasesThatBillOnly)
{
    // Makes two sell bills, 2 lots and then 5; bills come back in the order they were opened,
    // which the indexes below rely on.
    for (qint64 lots : {2, 5}) {
        const M6Order open = book.addOrder(kTrader, ticket("2", "1", 100, lots), kTerms, kDay);
        book.fill(kTrader, open.number, lots, 100, kTerms, kDay);
    }
    const QList<M6HoldingBill> bills = book.holdingBills(kTrader);
    ASSERT_EQ(bills.size(), 2);
    // Mode 4 ties this close to the first bill, and its 2 lots freeze that bill completely.
    M6Order named = ticket("1", "2", 90, 2);
    named.closeMode = QStringLiteral("4");
    named.holdingBill = QString::number(bills[0].number);
    const M6Order onFirst = book.addOrder(kTrader, named, kTerms, kDay);
    book.addOrder(kTrader, ticket("1", "2", 90, 1), kTerms, kDay);   // the first bill is taken: it holds one of the second
    ASSERT_EQ(book.holdingBills(kTrader)[0].frozen, 2);
    ASSERT_EQ(book.holdingBills(kTrader)[1].frozen, 1);

    // Both closes rest at this point, so the release must follow the bill the withdrawn order
    // froze: the first goes from 2 to 0 and the second keeps its 1.
    ASSERT_TRUE(book.withdraw(kTrader, onFirst.number));
    EXPECT_EQ(book.holdingBills(kTrader)[0].frozen, 0);
    EXPECT_EQ(book.holdingBills(kTrader)[1].frozen, 1) << "the other close still holds the second bill";
}
