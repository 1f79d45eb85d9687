// What the quote query screens show, computed without a window.
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "support/FigureSweep.h"

#include <gtest/gtest.h>
#include <limits>

using namespace qorv;
using namespace qorv::QuoteQueryTexts;

namespace {

// Returns the key in angle brackets instead of a translation, so an expected "<byPercent>" proves
// which text key was asked for and a text without brackets did not come through the lookup.
QString keyText(const QString& key)
{
    return QLatin1Char('<') + key + QLatin1Char('>');
}

// Fills just the three figures the risk rate is worked out from; the other fields stay as the
// record's constructor leaves them.
QuoteTrade_FirmInfoResponseResultVO funds(const QString& equity, const QString& settlement, const QString& margin)
{
    QuoteTrade_FirmInfoResponseResultVO f;
    f.currentRight = equity;
    f.settlementMargin = settlement;
    f.currentBail = margin;
    return f;
}

// Carries the same id, "C1", as the records from holding(), so the two belong together. The unit
// is text because the record holds its figures as received.
std::shared_ptr<QuoteTrade_CommodityQueryInfo> commodity(const QString& unit)
{
    auto c = std::make_shared<QuoteTrade_CommodityQueryInfo>();
    c->commodityID = QStringLiteral("C1");
    c->ctrtSize = unit;
    return c;
}

// Side "1" is a buy and "2" a sell, the codes that side() reads. Average and quantity stay text,
// so a test can pass one that is no number.
QuoteTrade_HoldingInfo holding(bool buy, const QString& average, const QString& quantity)
{
    QuoteTrade_HoldingInfo h;
    h.commodityID = QStringLiteral("C1");
    h.isBuySell = buy ? QStringLiteral("1") : QStringLiteral("2");
    h.averagePrice = average;
    h.quantity = quantity;
    return h;
}

// Takes the holding by value and returns the changed copy, so it can wrap holding() inside a
// table. The side is read as UTF-8 because one case passes a Chinese word.
QuoteTrade_HoldingInfo withSide(QuoteTrade_HoldingInfo h, const char* side)
{
    h.isBuySell = QString::fromUtf8(side);
    return h;
}

} // namespace

// The rate is (equity - settlement margin) / margin as a percentage: (12000 - 2000) / 4000 gives
// 250.00% and (700 - 800) / 800 gives -12.50%. A margin of 0 shows 0.00% instead of dividing.
TEST(QuoteQueryTexts, RiskRate)
{
    // Left at its defaults, so the capped rows also pin that a module which sets nothing gets the
    // cap. The table below points at both objects, which must outlive the loop.
    const QuoteTradeProfile::Queries capped;
    QuoteTradeProfile::Queries uncapped;
    // Without the cap, 1000000 over 0.01 is 100000000, shown as 10000000000.00% with no thousands
    // separators.
    uncapped.capsRiskRate = false;
    struct Case {
        const char* name;
        const char* equity;
        const char* settlement;
        const char* margin;
        const QuoteTradeProfile::Queries* queries;
        const char* shown;
    } cases[] = {
        {"no margin, whatever the equity", "5000000", "0", "0", &capped, "0.00%"},
        {"tiny margin against a large equity hits the cap", "1000000", "0", "0.01", &capped, "9999.99%"},
        {"a module without a cap shows the rate", "1000000", "0", "0.01", &uncapped, "10000000000.00%"},
        {"equity below the settlement margin", "700", "800", "800", &capped, "-12.50%"},
        {"ordinary", "12000", "2000", "4000", &capped, "250.00%"},
        {"just under the cap", "9999.99", "0", "100", &capped, "9999.99%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(riskRateText(funds(QLatin1String(c.equity), QLatin1String(c.settlement), QLatin1String(c.margin)),
                               *c.queries),
                  QLatin1String(c.shown))
            << c.name;
}

// Covers three small mappings: a fee to its signed text, a status letter to its word, and a figure
// to its colour.
TEST(QuoteQueryTexts, FeeStatusAndColours)
{
    // The minus goes before a charge only: a refund keeps its own, never two.
    EXPECT_EQ(feeText(QStringLiteral("0")), QStringLiteral("0.00"));
    // A null string counts as a fee of 0 and gets no minus, the same as a received "0".
    EXPECT_EQ(feeText(QString()), QStringLiteral("0.00"));
    EXPECT_EQ(feeText(QStringLiteral("1234.5")), QStringLiteral("-1,234.50"));
    EXPECT_EQ(feeText(QStringLiteral("-3")), QStringLiteral("-3.00"));

    // The letters are case-sensitive: "N" has a word while "n" has none. A letter outside the
    // table gives an empty text here, not the "--" used for figures.
    const QList<QPair<QString, QString>> statuses = {{"U", "未激活"}, {"N", "正常"}, {"F", "冻结"}, {"D", "中止"},
                                                     {"C", "已创建"}, {"X", ""},    {"", ""},     {"n", ""}};
    for (const auto& [letter, shown] : statuses) EXPECT_EQ(accountStatusText(letter), shown) << letter.toStdString();

    // signColour goes by the raw value with no rounding, so even -0.01 is a loss; shownColour
    // below rounds first.
    EXPECT_EQ(signColour(-0.01), kLossGreen);
    EXPECT_EQ(signColour(0), kEvenGrey);
    EXPECT_EQ(signColour(3), kProfitRed);
    // A figure's colour as it shows with two decimals: a loss shown "-0.00" is even.
    EXPECT_EQ(shownColour(-1.2, 2), kLossGreen);
    // Red is profit and green is loss, so swapping the two constants would turn the meaning of the
    // screen around.
    EXPECT_EQ(shownColour(2, 2), kProfitRed);
    EXPECT_EQ(shownColour(0, 2), kEvenGrey);
    EXPECT_EQ(shownColour(-0.004, 2), kEvenGrey);
    EXPECT_EQ(shownColour(0.004, 2), kEvenGrey);
    // At two decimals -0.006 rounds to -0.01 and keeps its loss colour, whereas -0.004 rounds to
    // zero and turns grey.
    EXPECT_EQ(shownColour(-0.006, 2), kLossGreen);
    // NaN is neither above nor below zero, so it has to end in the even colour and not in
    // whichever branch happens to come last.
    EXPECT_EQ(shownColour(std::numeric_limits<double>::quiet_NaN(), 2), kEvenGrey);
}

// Every label of the funds screen from one reply's result.
TEST(QuoteQueryTexts, FundsLabels)
{
    // Two rows are computed. The risk is (104321.987 - 321.987) / 8000 = 13, shown as 1300.00%,
    // and issueCharge is 100000 + 2000.5 + 0.25 = 102000.75. The settlement margin has no row of
    // its own and shows up only through the risk.
    QuoteTrade_FirmInfoResponseResultVO f;
    f.initFund = QStringLiteral("100000");
    f.yesterdayBail = QStringLiteral("2000.5");
    f.yesterdaySettlementMargin = QStringLiteral("0.25");
    f.currentRight = QStringLiteral("104321.987");
    f.iof = QStringLiteral("-500");
    f.currentFL = QStringLiteral("-12.3");
    f.transferPL = QStringLiteral("88");
    f.realFund = QStringLiteral("95000");
    // A charge is received as a positive figure and shown as "-12.50", while the frozen fee
    // further down keeps its sign and shows "3.00".
    f.fee = QStringLiteral("12.5");
    f.currentBail = QStringLiteral("8000");
    f.settlementMargin = QStringLiteral("321.987");
    f.clearDelay = QStringLiteral("0");
    f.orderFrozenMargin = QStringLiteral("1000000");
    f.orderFrozenFee = QStringLiteral("3");
    f.cStatus = QStringLiteral("N");
    // The list is compared whole, so it fixes the order and the number of the rows as well as
    // their texts. A new label has to be added here at its place on the screen.
    const QList<QPair<QString, QString>> expected = {
        {"firmID", "t1(张三)"},
        {"cStatus", "正常"},
        {"fundRisk", "1300.00%"},
        {"issueCharge", "102,000.75"},
        {"currentRight", "104,321.99"},
        {"inOutFund", "-500.00"},
        {"currentFL", "-12.30"},
        {"transferPL", "88.00"},
        {"realFund", "95,000.00"},
        {"fee", "-12.50"},
        {"currentBail", "8,000.00"},
        {"clearDelay", "0.00"},
        {"orderFrozenMargin", "1,000,000.00"},
        {"orderFrozenFee", "3.00"},
    };
    EXPECT_EQ(fundsLabels(f, {}, QStringLiteral("t1"), QStringLiteral("张三")), expected);

    // A twin names the firm from the record itself.
    QuoteTradeProfile::Queries own;
    // When firmLine is set, its result replaces the "id(name)" text. It is handed the whole
    // record, and the trader id and name are ignored here.
    own.firmLine = [](const QuoteTrade_FirmInfoResponseResultVO& r, const QString&, const QString&) {
        return r.cStatus + QStringLiteral("-firm");
    };
    // Uses first() because the firm line is the top row; moving that row would break this check
    // too.
    EXPECT_EQ(fundsLabels(f, own, QStringLiteral("t1"), QString()).first().second, QStringLiteral("N-firm"));
}

// Profit is the price difference times unit times quantity, and the ratio divides it by unit x
// average x quantity: -40 over 2000 is -2.00%. The long average at the end lies just above 2^24,
// where single precision can no longer hold every whole number, so a detour through float would
// change its digits.
TEST(QuoteQueryTexts, HoldingFigures)
{
    // The two prices differ on purpose of the check: a long holding must show 101 and a short one
    // 102, so using the wrong side changes every figure in the row.
    auto quote = std::make_shared<QuoteTrade_QuotationItem>();
    quote->buyPrice = 102;
    quote->sellPrice = 101;
    const auto unit10 = commodity(QStringLiteral("10"));
    struct Case {
        const char* name;
        QuoteTrade_HoldingInfo holding;
        // Plain pointers into the shared objects above, which live until the test ends. A null
        // quote or commodity is a valid input and means that none was found.
        const QuoteTrade_QuotationItem* quote;
        const QuoteTrade_CommodityQueryInfo* commodity;
        const char *ratio, *profit, *price;
        QColor colour; // of the ratio and the profit alike
    } cases[] = {
        // (101 - 100) x 10 x 2 = 20 over 10 x 100 x 2 = 2000
        {"long closes at the sell price", holding(true, "100", "2"), quote.get(), unit10.get(), "1.00%", "20.00", "101.00", kProfitRed},
        // (100 - 102) x 10 x 2 = -40
        {"short closes at the buy price", holding(false, "100", "2"), quote.get(), unit10.get(), "-2.00%", "-40.00", "102.00", kLossGreen},
        {"no quote yet: zero profit over a real base", holding(true, "100", "2"), nullptr, unit10.get(), "0.00%", "0.00", "0.00", kEvenGrey},
        {"commodity not in the list", holding(true, "100", "2"), quote.get(), nullptr, "--", "0.00", "0.00", kEvenGrey},
        {"zero base (average 0)", holding(true, "0", "2"), quote.get(), unit10.get(), "--", "0.00", "101.00", kEvenGrey},
        // A side out of its table or a word: no closing price, no profit, no ratio.
        {"side 3", withSide(holding(true, "100", "2"), "3"), quote.get(), unit10.get(), "--", "--", "--", kEvenGrey},
        {"side that is a word", withSide(holding(true, "100", "2"), "买入"), quote.get(), unit10.get(), "--", "--", "--", kEvenGrey},
        // A held quantity that does not read: the profit is unknown, never 0.00.
        {"quantity that is a word", holding(true, "100", "两手"), quote.get(), unit10.get(), "--", "--", "101.00", kEvenGrey},
    };
    // Three outcomes are kept apart: 0.00 for a profit that is really nothing or has no quote or
    // commodity yet, "--" for one that cannot be known, and a signed figure otherwise.
    for (const Case& c : cases) {
        // The last argument is the text for a ratio with a zero base, so the "average 0" row shows
        // the "--" passed here.
        const HoldingFigures f = holdingFigures(c.holding, c.quote, c.commodity, QStringLiteral("--"));
        EXPECT_EQ(f.ratioText, QLatin1String(c.ratio)) << c.name;
        EXPECT_EQ(f.profitText, QLatin1String(c.profit)) << c.name;
        EXPECT_EQ(f.priceText, QLatin1String(c.price)) << c.name;
        // A ratio or profit without a sign, whether zero or unknown, takes the even colour, so
        // "--" never appears in red or green.
        EXPECT_EQ(f.ratioColour, c.colour) << c.name;
        EXPECT_EQ(f.profitColour, c.colour) << c.name;
    }
    // A module may give the zero base its own text.
    EXPECT_EQ(holdingFigures(holding(true, "0", "2"), quote.get(), unit10.get(), QStringLiteral("0.00%")).ratioText,
              QStringLiteral("0.00%"));
    // The opening average as received, never through single precision.
    EXPECT_EQ(openAverageText(QStringLiteral("16777217.25")), QStringLiteral("16777217.25"));
}

// In a holding row 0, a negative number and an empty text all show as kNone, so these cells hold
// either a positive number or the placeholder.
TEST(QuoteQueryTexts, RowNumbers)
{
    EXPECT_EQ(holdingNumberText(QStringLiteral("0")), kNone);
    EXPECT_EQ(holdingNumberText(QStringLiteral("-1")), kNone);
    EXPECT_EQ(holdingNumberText(QString()), kNone);
    // This number does not fit 32 bits; its digits must come through unchanged, without grouping
    // or an exponent.
    EXPECT_EQ(holdingNumberText(QStringLiteral("9000000000123")), QStringLiteral("9000000000123"));
    // A stop price of 0 shows the placeholder instead of "0.00"; any other is rounded to two
    // decimals, so 3.456 becomes 3.46.
    EXPECT_EQ(stopPriceText(QStringLiteral("0")), kNone);
    EXPECT_EQ(stopPriceText(QStringLiteral("3.456")), QStringLiteral("3.46"));
}

// Trailing zeros go only after a decimal point, and the point goes with them when nothing is left
// behind it: "120.250" becomes "120.25" and "3.000000" becomes "3". Without a point the text stays
// as it is, so "10" and "000" keep their zeros, and a negative zero loses its sign.
TEST(QuoteQueryTexts, ChangeFloat)
{
    const QList<QPair<QString, QString>> cases = {
        {"0.500000", "0.5"}, {"3.000000", "3"},   {"0.000500", "0.0005"}, {"2.000000", "2"},
        {"0.000000", "0"},   {"000", "000"},      {"10", "10"},           {"120.250", "120.25"},
        {"-0.000000", "0"},  {"-1.500000", "-1.5"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(changeFloat(in), out) << in.toStdString();
}

// Codes inside each table, and one outside, which shows "--" rather than an earlier
// commodity's text.
TEST(QuoteQueryTexts, CommodityParameters)
{
    QuoteTrade_CommodityQueryInfo c;
    c.commodityID = QStringLiteral("C7");
    c.commodityName = QStringLiteral("白银");
    c.ctrtSize = QStringLiteral("15");
    c.commodityUnit = QStringLiteral("千克");
    c.pMinOrder = QStringLiteral("1");
    c.pMaxOrder = QStringLiteral("500");
    c.maxHolding = QStringLiteral("3000");
    c.feeCoefficient = QStringLiteral("0.0005");
    // Shown as "0.1", so the margin value goes through the same trimming of trailing zeros as the
    // coefficient.
    c.marginValue = QStringLiteral("0.10");
    struct Case {
        // The five codes as received. Spaces around a code do not matter, so " 1 " reads as 1, but
        // "1 " in any wider form such as "1abc" does not.
        const char *status, *commType, *feeCharge, *marginType, *deferType;
        // Some texts hang on a neighbour's code: an unknown commType turns both its own text and
        // the coefficient into "--", and an unknown marginType does the same to the margin value,
        // since a value without its kind cannot be read.
        const char *statusText, *commText, *coefficient, *feeChargeText, *marginText, *marginValue, *deferText;
    } cases[] = {
        {"0", "1", "1", "1", "1", "编辑中", "按比例", "0.0005", "单边建仓", "<byPercent>", "0.1", "<byPercent>"},
        {"1", "2", "2", "2", "2", "上市", "按交易数量", "0.0005", "单边平仓", "<byQuantity>", "0.1", "<byQuantity>"},
        {"2", "1", "3", "1", "1", "退市", "按比例", "0.0005", "双边建平", "<byPercent>", "0.1", "<byPercent>"},
        {"1", "1", "4", "1", "1", "上市", "按比例", "0.0005", "隔夜建平", "<byPercent>", "0.1", "<byPercent>"},
        {"3", "5", "0", "9", "", "--", "--", "--", "--", "--", "--", "--"},
        // A code is a number: an integral text is its integer ("01", "+1"), anything else
        // ("1.0", a full-width digit, "1abc") is no code.
        {"01", "1.0", "１", "1abc", "+1", "上市", "--", "--", "--", "--", "--", "<byPercent>"},
        {"+2", "02", "003", "+2", "01", "退市", "按交易数量", "0.0005", "双边建平", "<byQuantity>", "0.1", "<byPercent>"},
        {" 1 ", " 1", "1 ", " 2", "2 ", "上市", "按比例", "0.0005", "单边建仓", "<byQuantity>", "0.1", "<byQuantity>"},
    };
    // One record serves all rows and only its five codes change, so the size, order range and
    // maximum holding checked at the end must come out the same each time.
    for (const Case& k : cases) {
        c.status = QString::fromUtf8(k.status);
        c.commType = QString::fromUtf8(k.commType);
        c.feeCharge = QString::fromUtf8(k.feeCharge);
        c.marginType = QString::fromUtf8(k.marginType);
        c.deferAmountType = QString::fromUtf8(k.deferType);
        // Margin and deferral kinds go through the key lookup and so show bracketed keys; the fee
        // kinds come from the table in a default profile.
        const CommodityTexts t = commodityTexts(c, keyText, QuoteTradeProfile().queries.feeKinds);
        // Names the failing row by its codes run together; the deferral code is not part of it.
        const std::string row = std::string(k.status) + k.commType + k.feeCharge + k.marginType;
        EXPECT_EQ(t.status, QString::fromUtf8(k.statusText)) << row;
        EXPECT_EQ(t.commType, QString::fromUtf8(k.commText)) << row;
        EXPECT_EQ(t.feeCoefficient, QLatin1String(k.coefficient)) << row;
        EXPECT_EQ(t.feeCharge, QString::fromUtf8(k.feeChargeText)) << row;
        EXPECT_EQ(t.marginType, QLatin1String(k.marginText)) << row;
        EXPECT_EQ(t.marginValue, QLatin1String(k.marginValue)) << row;
        EXPECT_EQ(t.deferAmountType, QLatin1String(k.deferText)) << row;
        EXPECT_EQ(t.ctrtSize, QStringLiteral("15.00千克"));
        EXPECT_EQ(t.pMinToMaxOrder, QStringLiteral("1-500"));
        EXPECT_EQ(t.maxHolding, QStringLiteral("3000"));
    }
    // The quantity-based type with a whole coefficient: "2" must stay "2", with no decimals added
    // and no percent sign.
    c.commType = QStringLiteral("2");
    c.feeCoefficient = QStringLiteral("2");
    EXPECT_EQ(commodityTexts(c, keyText, QuoteTradeProfile().queries.feeKinds).feeCoefficient, QStringLiteral("2"));
}

// Each step gives one row, and a last open-ended row carries the commodity's own type and value,
// so two steps make three rows.
TEST(QuoteQueryTexts, DeferralRows)
{
    QuoteTrade_CommodityQueryInfo c;
    c.deferAmountType = QStringLiteral("2");
    c.deferAmountValue = QStringLiteral("0.0008");
    // No steps: one row of the commodity's own type and value, its step "--".
    auto rows = deferralRows(c, keyText);
    // ASSERT stops the test here if the count is wrong; going on would index past the end of the
    // list. The same holds for the later size checks.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).step, QStringLiteral("--"));
    EXPECT_EQ(rows.at(0).type, QStringLiteral("<byQuantity>"));
    EXPECT_EQ(rows.at(0).value, QStringLiteral("0.0008"));

    c.deferAmountList = std::make_shared<QuoteTrade_DeferAmountList>();
    // Builds one step from its lower day, upper day, type and value, all as text like the received
    // record.
    const auto step = [](const char* low, const char* high, const char* type, const char* value) {
        auto s = std::make_shared<QuoteTrade_DeferAmountInfo>();
        s->steplow = QLatin1String(low);
        s->stepValue = QLatin1String(high);
        s->teYanType = QLatin1String(type);
        s->yanValue = QLatin1String(value);
        return s;
    };
    // The second step has type 3, which is in no table. The tail row starts where this step ends,
    // which gives the ">=10<day>" expected below.
    c.deferAmountList->deferAmountArray = {step("1", "5", "1", "0.0005"), step("6", "10", "3", "0.001")};
    rows = deferralRows(c, keyText);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).step, QStringLiteral("1<zhi>5<day>"));
    EXPECT_EQ(rows.at(0).type, QStringLiteral("<byPercent>"));
    EXPECT_EQ(rows.at(0).value, QStringLiteral("0.0005"));
    EXPECT_EQ(rows.at(1).step, QStringLiteral("6<zhi>10<day>"));
    EXPECT_EQ(rows.at(1).type, QString());   // a type outside the table
    // A type is a number: "01" is 1, while "1.0" and a full-width "１" are no type.
    const struct {
        const char* type;
        const char* shown;
    } types[] = {{"01", "<byPercent>"}, {"+2", "<byQuantity>"}, {"1.0", ""}, {"１", ""}};
    for (const auto& k : types) {
        // The list holds shared pointers, so this changes the step inside c. The rows must be
        // built again to see it.
        c.deferAmountList->deferAmountArray.first()->teYanType = QString::fromUtf8(k.type);
        EXPECT_EQ(deferralRows(c, keyText).at(0).type, QString::fromUtf8(k.shown)) << k.type;
    }
    // Puts the first step's type back. The checks that follow still look at the rows built before
    // the loop over the types.
    c.deferAmountList->deferAmountArray.first()->teYanType = QStringLiteral("1");
    EXPECT_EQ(rows.at(2).step, QStringLiteral(">=10<day>"));
    EXPECT_EQ(rows.at(2).type, QStringLiteral("<byQuantity>"));
    EXPECT_EQ(rows.at(2).value, QStringLiteral("0.0008"));

    // Days and rates that do not read show "--", never 0 days or "nan".
    c.deferAmountValue = QStringLiteral("inf");
    // The bad bounds sit at different ends: the first step's lower day and the second's upper day.
    // That upper day is also the start of the tail row, so it spoils two rows. 1e400 is too large
    // for a double and counts as not readable.
    c.deferAmountList->deferAmountArray = {step("十二点五", "5", "1", "NaN"), step("6", "1e400", "1", "十二点五")};
    rows = deferralRows(c, keyText);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).step, QStringLiteral("--<zhi>5<day>"));
    EXPECT_EQ(rows.at(0).value, QStringLiteral("--"));
    EXPECT_EQ(rows.at(1).step, QStringLiteral("6<zhi>--<day>"));
    EXPECT_EQ(rows.at(1).value, QStringLiteral("--"));
    EXPECT_EQ(rows.at(2).step, QStringLiteral(">=--<day>"));
    EXPECT_EQ(rows.at(2).value, QStringLiteral("--"));
}

// The order range of the commodity query: bounds left out read 0; one that does not read
// makes the range "--".
TEST(QuoteQueryTexts, OrderRangeThatDoesNotRead)
{
    // A single bad bound replaces the whole range, so "1" with "NaN" gives "--" and not a
    // half-known range. Two empty bounds are readable and give "0-0".
    const struct {
        const char *min, *max, *shown;
    } cases[] = {{"1", "500", "1-500"},   {"", "", "0-0"},        {"十二点五", "500", "--"},
                 {"1", "NaN", "--"},      {"inf", "1e400", "--"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.min) + "/" + k.max);
        // A fresh record for each case, with no codes set, shows that the range does not depend on
        // the other fields.
        QuoteTrade_CommodityQueryInfo c;
        c.pMinOrder = QString::fromUtf8(k.min);
        c.pMaxOrder = QString::fromUtf8(k.max);
        EXPECT_EQ(commodityTexts(c, keyText, QuoteTradeProfile().queries.feeKinds).pMinToMaxOrder, QString::fromUtf8(k.shown));
    }
}

// A funds, holding or row figure that does not read (NaN, an infinity, a word such as
// "十二点五") is unknown wherever it shows, and so is every figure computed from it: never
// the "0.00" of an empty account, a quantity of 0 or a profit of nothing. A holding whose
// quantity does not read is no closed holding, and one whose side does not read is kept
// apart from both sides.
TEST(QuoteQueryTexts, FiguresThatDoNotReadShowAsUnknown)
{
    auto quote = std::make_shared<QuoteTrade_QuotationItem>();
    quote->buyPrice = 102;
    quote->sellPrice = 101;
    const auto unit10 = commodity(QStringLiteral("10"));
    // Runs every check below for each unreadable text in the shared table, so a text added there
    // is covered here too.
    for (const test::UnreadableFigure& f : test::kUnreadableFigures) {
        const QString x = QString::fromUtf8(f.text);
        // A figure the reply left out reads 0, by the kit's rule.
        if (x.isEmpty()) continue;
        SCOPED_TRACE(f.name);
        QuoteTrade_FirmInfoResponseResultVO funds;
        // Sets all fourteen figures at once, so the computed rows, the risk and the issueCharge
        // sum, have no readable part either.
        for (QString* figure : {&funds.initFund, &funds.yesterdayBail, &funds.yesterdaySettlementMargin, &funds.currentRight,
                                &funds.iof, &funds.currentFL, &funds.transferPL, &funds.realFund, &funds.fee,
                                &funds.currentBail, &funds.settlementMargin, &funds.clearDelay, &funds.orderFrozenMargin,
                                &funds.orderFrozenFee})
            *figure = x;
        funds.cStatus = QStringLiteral("N");
        for (const auto& [label, shown] : fundsLabels(funds, {}, QStringLiteral("t1"), QStringLiteral("张三"))) {
            // These two rows are texts, not figures, and stay readable; every other row must show
            // the placeholder.
            if (label == QLatin1String("firmID") || label == QLatin1String("cStatus")) continue;
            EXPECT_EQ(shown, kNone) << label.toStdString();
        }

        // Profit and ratio of a quantity or an average that does not read; the closing
        // price is the quotation's own and stays.
        for (const auto& h : {holding(true, "100", f.text), holding(false, f.text, "2")}) {
            // The zero-base text is "0.00%" here, not "--", so an unreadable average wrongly taken
            // as 0 would show up as "0.00%" and fail.
            const HoldingFigures figures = holdingFigures(h, quote.get(), unit10.get(), QStringLiteral("0.00%"));
            EXPECT_EQ(figures.profitText, kNone);
            EXPECT_EQ(figures.ratioText, kNone);
            // The first holding is long and closes at 101, the second is short and closes at 102;
            // neither price depends on the holding's own figures.
            EXPECT_EQ(figures.priceText, h.side() == QuoteTradeRead::Side::Buy ? QStringLiteral("101.00") : QStringLiteral("102.00"));
        }
        EXPECT_EQ(wholeNumber(x), kNone);
        EXPECT_EQ(twoDecimals(x), kNone);
        EXPECT_EQ(stopPriceText(x), kNone);
        EXPECT_EQ(dealFeeText(x), kNone) << "no minus before an unknown fee";

        // Read as 0, this quantity would make the holding count as closed, and a position that may
        // still be open would drop out of the list.
        const QuoteTrade_HoldingInfo unknownQuantity = holding(true, "100", f.text);
        EXPECT_FALSE(unknownQuantity.isClosed()) << "the row stays listed";
        QuoteTrade_HoldingInfo unknownSide = holding(true, "100", "2");
        unknownSide.isBuySell = x;
        // The three holdings differ only in their side, so an unknown side folded into buy or sell
        // would give equal keys here and merge two positions.
        EXPECT_NE(unknownSide.holdingKey(), holding(true, "100", "2").holdingKey());
        EXPECT_NE(unknownSide.holdingKey(), holding(false, "100", "2").holdingKey());
    }
    // The readable counterpart: a quantity of 0 is closed and one of 3 is not, so isClosed cannot
    // pass by always answering no.
    EXPECT_TRUE(holding(true, "100", "0").isClosed());
    EXPECT_FALSE(holding(true, "100", "3").isClosed());
}
