#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTestExchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::QuoteMarketOrder;

namespace {

// Orders of 2 to 10, deviations of 1 to 8 points.
Limits quoteLimits()
{
    Limits l;
    l.minOrder = 2;
    l.maxOrder = 10;
    l.differMin = 1;
    l.differMax = 8;
    l.differDefault = 5;
    return l;
}

const QString kOk;

} // namespace

// The open form: bounds inclusive; the deviation is checked only with its box ticked.
TEST(QuoteMarketOrder, OpenFormRules)
{
    struct Case {
        const char* name;
        QString quantity;
        bool deviationOn;
        QString deviation;
        QString failure;
    } cases[] = {
        {"empty quantity", "", false, "", kHandsError},
        {"below the smallest order", "1", false, "", kHandsError},
        {"the smallest order", "2", false, "", kOk},
        {"the largest order", "10", false, "", kOk},
        {"above the largest order", "11", false, "", kHandsError},
        {"a text that is no number", "3a", false, "", kHandsError},
        {"box off: the deviation is not read", "3", false, "99", kOk},
        {"box on, empty deviation", "3", true, "", kDifferError},
        {"box on, the smallest deviation", "3", true, "1", kOk},
        {"box on, the largest deviation", "3", true, "8", kOk},
        {"box on, below the smallest", "3", true, "0", kDifferError},
        {"box on, above the largest", "3", true, "8.5", kDifferError},
        {"the quantity is checked first", "", true, "", kHandsError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openFormFailure(quoteLimits(), c.quantity, c.deviationOn, c.deviation), c.failure);
    }
}

// The commodity's order bounds read as figures: a text that names no finite number, or
// none at all, is no bound (never 0, which would refuse every order). The whole text is
// the number: "12abc" is no bound, not 12; grouped and full-width digits read as a trader
// reads them.
TEST(QuoteMarketOrder, OrderBoundsThatDoNotReadAreNothing)
{
    const struct {
        const char* text;
        std::optional<qint64> bound;
    } rows[] = {{"1", 1},           {"200", 200},          {" 7", 7},           {"-3", -3},
                {"12abc", std::nullopt}, {"0", 0},         {"十二点五", std::nullopt}, {"abc", std::nullopt},
                {"NaN", std::nullopt}, {"inf", std::nullopt}, {"1e400", std::nullopt}, {"", std::nullopt},
                {"1,200", 1200},    {"１２", 12}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        QuoteTrade_CommodityQueryInfo c;
        c.pMinOrder = c.pMaxOrder = QString::fromUtf8(r.text);
        EXPECT_EQ(c.smallestOrder(), r.bound);
        EXPECT_EQ(c.largestOrder(), r.bound);
        EXPECT_EQ(Limits::of(c).minOrder, r.bound);
        EXPECT_EQ(Limits::of(c).maxOrder, r.bound);
    }
}

// A bound that did not read is shown as "--" and not checked (the centre checks the order
// itself); the bound that reads still is. The steppers stop at 0 under an unread smallest
// order and go on under an unread largest one.
TEST(QuoteMarketOrder, AnUnreadBoundIsNotChecked)
{
    Limits noMin = quoteLimits(), noMax = quoteLimits(), neither = quoteLimits();
    noMin.minOrder.reset();
    noMax.maxOrder.reset();
    neither.minOrder.reset();
    neither.maxOrder.reset();
    EXPECT_EQ(orderRange(quoteLimits().minOrder, quoteLimits().maxOrder), QStringLiteral("2-10"));
    EXPECT_EQ(orderRange(noMin.minOrder, noMin.maxOrder), QStringLiteral("--"));
    EXPECT_EQ(orderRange(noMax.minOrder, noMax.maxOrder), QStringLiteral("--"));
    EXPECT_EQ(orderRange(0, 0), QStringLiteral("0-0"));
    const struct {
        const char* name;
        const Limits& limits;
        const char* quantity;
        QString failure;
    } cases[] = {
        {"no smallest: 1 passes", noMin, "1", kOk},
        {"no smallest: the largest still holds", noMin, "11", kHandsError},
        {"no largest: 1000 passes", noMax, "1000", kOk},
        {"no largest: the smallest still holds", noMax, "1", kHandsError},
        {"neither: any whole quantity of 1 or more", neither, "99999", kOk},
        {"neither: 0 is still no order", neither, "0", kHandsError},
        {"neither: a typed word is still refused", neither, "abc", kHandsError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openFormFailure(c.limits, QString::fromUtf8(c.quantity), false, QString()), c.failure);
        EXPECT_EQ(closePanelFailure(c.limits, 5, QStringLiteral("1"), false, QString(), true, QString::fromUtf8(c.quantity)),
                  c.failure.isEmpty() ? kOk : kBackHandsError);
    }
    EXPECT_EQ(quickScreenFailure(neither, std::nullopt, QStringLiteral("500"), false, QString()), kOk);
    EXPECT_EQ(quickScreenFailure(neither, 4, QStringLiteral("5"), false, QString()), kHandsError);

    EXPECT_EQ(stepDown(3, std::nullopt), 2);
    EXPECT_EQ(stepDown(0, std::nullopt), 0);
    EXPECT_EQ(stepDown(2, 2), 2);
    EXPECT_EQ(stepUp(10, 2, 10), 10);
    EXPECT_EQ(stepUp(10, 2, std::nullopt), 11);
    EXPECT_EQ(stepUp(0, 2, std::nullopt), 2);
    EXPECT_EQ(stepUp(0, std::nullopt, std::nullopt), 1);
}

// A close panel: 1 up to the held quantity, then the deviation, then the reverse quantity
// within the order limits.
TEST(QuoteMarketOrder, ClosePanelRules)
{
    struct Case {
        const char* name;
        QString quantity;
        bool deviationOn;
        QString deviation;
        bool reverseOn;
        QString reverse;
        QString failure;
    } cases[] = {
        {"nothing to close", "0", false, "", false, "", kHandsError},
        {"one", "1", false, "", false, "", kOk},
        {"the whole holding", "5", false, "", false, "", kOk},
        {"more than held", "6", false, "", false, "", kHandsError},
        {"below the smallest order is fine for a close", "1", false, "", false, "", kOk},
        {"deviation box on and emptied", "1", true, "", false, "", kDifferError},
        {"reverse ticked and empty", "1", false, "", true, "", kBackHandsError},
        {"reverse below the smallest order", "1", false, "", true, "1", kBackHandsError},
        {"reverse at the smallest order", "1", false, "", true, "2", kOk},
        {"reverse at the largest order", "1", false, "", true, "10", kOk},
        {"reverse above the largest order", "1", false, "", true, "11", kBackHandsError},
        {"reverse unticked is not read", "1", false, "", false, "999", kOk},
        {"deviation before reverse", "1", true, "9", true, "1", kDifferError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(closePanelFailure(quoteLimits(), 5, c.quantity, c.deviationOn, c.deviation, c.reverseOn, c.reverse),
                  c.failure);
    }
}

// The quick screen tests only 1 and the mode's limit, and the deviation against 0 and its
// maximum.
TEST(QuoteMarketOrder, QuickScreenRules)
{
    struct Case {
        const char* name;
        qint64 limit;
        QString quantity;
        QString deviation;
        QString failure;
    } cases[] = {
        {"one, below the smallest order", 10, "1", "5", kOk},
        {"the mode's limit", 3, "3", "5", kOk},
        {"above the mode's limit", 3, "4", "5", kHandsError},
        {"nothing to close", 0, "1", "5", kHandsError},
        {"a deviation below the smallest", 10, "1", "0", kOk},
        {"the largest deviation", 10, "1", "8", kOk},
        {"above the largest deviation", 10, "1", "8.01", kDifferError},
        {"an empty deviation with the box on", 10, "1", "", kDifferError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quickScreenFailure(quoteLimits(), c.limit, c.quantity, true, c.deviation), c.failure);
    }
    EXPECT_EQ(quickScreenFailure(quoteLimits(), 10, "1", false, ""), kOk);
}

// Each form's price text.
TEST(QuoteMarketOrder, PriceTexts)
{
    EXPECT_EQ(priceText(QuotePriceText::SixDecimals, 3421.5), QStringLiteral("3421.500000"));
    EXPECT_EQ(priceText(QuotePriceText::Shortest, 3421), QStringLiteral("3421"));
    EXPECT_EQ(priceText(QuotePriceText::Shortest, 3421.5), QStringLiteral("3421.5"));
    EXPECT_EQ(priceText(QuotePriceText::Shortest, 0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(priceText(QuotePriceText::Label, 3421.5, QStringLiteral("3421.50")), QStringLiteral("3421.50"));
    EXPECT_EQ(dotDiff(true, QStringLiteral("5")), QStringLiteral("5"));
    EXPECT_EQ(dotDiff(true, QString()), QStringLiteral("0"));
    EXPECT_EQ(dotDiff(false, QStringLiteral("5")), QStringLiteral("0"));
}

// The price a confirmation shows for the text sent: the row's two decimals, never a digit
// fewer than the server receives.
TEST(QuoteMarketOrder, ConfirmationPrice)
{
    struct Case {
        const char* name;
        QString sent, shown;
    } cases[] = {
        {"six decimals of a whole price", "4088.000000", "4088.00"},
        {"six decimals of a half", "3521.500000", "3521.50"},
        {"a third decimal the server receives", "4088.125000", "4088.125"},
        {"a small price", "0.000100", "0.0001"},
        {"a long price", "12345678.120000", "12345678.12"},
        {"the shortest text, whole", "4088", "4088.00"},
        {"the shortest text, one decimal", "4088.5", "4088.50"},
        {"a label's two decimals", "4088.10", "4088.10"},
    };
    for (const Case& c : cases) EXPECT_EQ(confirmationPrice(c.sent), c.shown) << c.name;
}

// A long holding closes at the sell price and a short one at the buy price; profit and
// rate on the base of unit x average x quantity, coloured by sign; a zero base shows 0.00%.
TEST(QuoteMarketOrder, HoldingFigures)
{
    QuoteTrade_CommodityQueryInfo commodity;
    commodity.ctrtSize = QStringLiteral("10");
    QuoteTrade_QuotationItem quote;
    quote.buyPrice = 103;
    quote.sellPrice = 105;
    struct Case {
        const char* name;
        const char* side;
        const char* average;
        const char* quantity;
        bool withQuote;
        double closing;
        QString text;
        QColor colour;
    } cases[] = {
        {"long in profit", "1", "100", "2", true, 105, "100.00   5.00%", kProfitColour},
        {"short at a loss", "2", "100", "2", true, 103, "-60.00   -3.00%", kLossColour},
        {"short in profit", "2", "104", "1", true, 103, "10.00   0.96%", kProfitColour},
        {"zero average: zero base", "1", "0", "2", true, 105, "0.00   0.00%", kEvenColour},
        {"no quotation: computed from 0", "1", "100", "2", false, 0, "0.00   0.00%", kEvenColour},
        // Once "--   --%".
        {"an average that does not read", "1", "十二点五", "2", true, 105, "--   --", kEvenColour},
        {"a quantity that does not read", "2", "100", "NaN", true, 103, "--   --", kEvenColour},
        {"a quantity with text after it", "1", "100", "2abc", true, 105, "--   --", kEvenColour},
        // A side out of its table or a word closes at no price and makes no profit: once
        // a "3" was read as a sell.
        {"side 3", "3", "100", "2", true, std::numeric_limits<double>::quiet_NaN(), "--   --", kEvenColour},
        {"a side that is a word", "买", "100", "2", true, std::numeric_limits<double>::quiet_NaN(), "--   --",
         kEvenColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuoteTrade_HoldingInfo h;
        h.commodityID = QStringLiteral("C1");
        h.isBuySell = QString::fromUtf8(c.side);
        h.averagePrice = QString::fromUtf8(c.average);
        h.quantity = QLatin1String(c.quantity);
        const HoldingFigures f = holdingFigures(h, c.withQuote ? &quote : nullptr, &commodity);
        if (std::isnan(c.closing)) {
            EXPECT_TRUE(std::isnan(f.closingPrice));
        } else {
            EXPECT_DOUBLE_EQ(f.closingPrice, c.closing);
        }
        EXPECT_EQ(f.profitText, c.text);
        EXPECT_EQ(f.profitColour, c.colour);
    }
}

// The document's elements in order, the module's hook last; unset elements stay nil.
TEST(QuoteMarketOrder, FillsTheOrdersDocument)
{
    QuoteTradeProfile profile = alphaQuoteProfile();
    QList<QuoteOrderSender> hooked;
    profile.completeOrder = [&hooked](QuoteTrade_OrderSSubmitRequestVO& r, QuoteOrderSender sender, bool partTrade) {
        hooked.append(sender);
        r.agencyNo = partTrade ? QStringLiteral("hook") : QStringLiteral("none");
    };
    Order o;
    o.buy = false;
    o.commodityID = QStringLiteral("C1");
    o.price = QStringLiteral("10.5");
    o.quantity = QStringLiteral("3");
    o.open = false;
    o.dotDiff = QStringLiteral("1000");
    o.closeMode = QStringLiteral("2");
    o.holdingID = QStringLiteral("H7");
    o.otherID = QStringLiteral("M9");
    o.sender = QuoteOrderSender::ClosePanel;
    o.partTrade = true;
    QuoteTrade_OrderSSubmitRequestVO r;
    fill(r, o, profile, QStringLiteral("t1"), QStringLiteral("5001"));
    const QString xml = r.getXmlString(true);
    EXPECT_EQ(xml.mid(xml.indexOf(QStringLiteral("<DWIK_MOBILE>"))),
              QStringLiteral("<DWIK_MOBILE><REQ name='orders'><U>t1</U><BS>2</BS>"
                             "<COI>C1</COI><OP>10.5</OP><OQ>3</OQ><OS>2</OS><D>1000</D><CM>2</CM><HN>H7</HN>"
                             "<OI>M9</OI><SI>5001</SI><TI>hook</TI></REQ></DWIK_MOBILE>"));
    EXPECT_EQ(hooked, QList<QuoteOrderSender>{QuoteOrderSender::ClosePanel});
}
