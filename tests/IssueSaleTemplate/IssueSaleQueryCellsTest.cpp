// What the query rows of an issue/sale module show, without widgets: one table per cell of
// records to texts, pictures and colours, the holdings totals, and the list functions the
// cancel page and the order query rebuild on every reply.
#include "IssueSaleTestExchange.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "platform/ui/Bundle.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
namespace Cells = qorv::IssueSaleQueryCells;

namespace {

// Decodes a literal as UTF-8. The expected Chinese texts need it, because QLatin1String, used for
// the plain ASCII values, would turn each byte of a Chinese character into a character of its own.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// The colours of a gain, a loss and zero on the trade and holding cells. The totals of the
// holdings page use other shades, such as 233, 47, 48 for a gain, so their test writes its colours
// out and cannot share these.
const QColor kGreen(0, 153, 0), kRed(233, 48, 56), kGrey(51, 51, 51);

// Stands in for the day's commodity table. The lambda holds its own copy of the hash, so a lookup
// made from a temporary list stays valid after the call. An id the hash lacks gives an empty
// string, which the cells turn into "--".
Cells::NameLookup namesWith(const QHash<QString, QString>& names)
{
    return [names](const QString& id) { return names.contains(id) ? names.value(id) : QString(); };
}

// Makes an order with just the three fields the list functions are checked on. The state stays
// text because several tests need spellings that are no integer, such as "2.0" or an empty string.
std::shared_ptr<IssueSale_OrderInfo> order(const char* no, const char* state, const char* bs = "1")
{
    auto o = std::make_shared<IssueSale_OrderInfo>();
    o->orderNO = QLatin1String(no);
    o->orderState = QLatin1String(state);
    o->buySell = QLatin1String(bs);
    return o;
}

// Holds what the cell functions need besides the record. The format tool is built from the
// profile, and members are initialised in the order they are declared, so profile has to stay
// above format.
class IssueSaleQueryCellsTest : public ::testing::Test {
protected:
    const IssueSaleProfile profile = omegaProfile();
    const IssueSale_FormatColItemInfoTool format{profile};
};

// The cancel row writes quantity and balance as one text, each rounded to a whole number: 7.6 with
// a balance of 0 becomes "8/0". A missing price still reads "0.00", while a missing time reads
// "--". A time that arrives with its date loses the date, and one that arrives alone is shown
// unchanged.
TEST_F(IssueSaleQueryCellsTest, CancelRowWritesQuantitiesWithoutDecimalsAndTheTimeOfDay)
{
    struct Case {
        const char* name;
        const char* price;
        const char* quantity;
        const char* balance;
        const char* time;
        const char* bs;
        const char* priceText;
        const char* balanceText;
        const char* timeText;
        const char* image;
    } cases[] = {
        {"buy, date and time", "1234.5", "10", "4", "2026-12-14 09:30:05", "1", "1,234.50", "10/4", "09:30:05", "redcircle.png"},
        {"sell, time alone", "0.5", "7.6", "0", "09:30:05", "2", "0.50", "8/0", "09:30:05", "bluecircle.png"},
        {"empty time, missing price", "", "1", "1", "", "2", "0.00", "1/1", "--", "bluecircle.png"},
    };
    // The commodity code and order number are the same in all cases, so the two checks at the end
    // of the loop also show that neither depends on price, time or side.
    for (const Case& c : cases) {
        IssueSale_OrderInfo row;
        row.commodityID = QStringLiteral("C1");
        row.orderNO = QStringLiteral("88");
        row.price = QLatin1String(c.price);
        row.quantity = QLatin1String(c.quantity);
        row.balance = QLatin1String(c.balance);
        row.orderTime = QLatin1String(c.time);
        row.buySell = QLatin1String(c.bs);
        const IssueSaleCellFill f = Cells::orderCancel(row, format);
        EXPECT_EQ(f.text("priceLab"), QLatin1String(c.priceText)) << c.name;
        EXPECT_EQ(f.text("balanceLab"), QLatin1String(c.balanceText)) << c.name;
        EXPECT_EQ(f.text("orderTimeLab"), QLatin1String(c.timeText)) << c.name;
        // The side is shown as a picture, not as a text: "1" gives the red circle and "2" the blue
        // one.
        EXPECT_EQ(f.markImage, QLatin1String(c.image)) << c.name;
        // The title is the code itself. The function is given no name lookup, so a name has to be
        // filled in elsewhere.
        EXPECT_EQ(f.text("titleCommodity"), QStringLiteral("C1")) << c.name;
        EXPECT_EQ(f.text("orderNOLab"), QStringLiteral("88")) << c.name;
    }
}

// Unlike the cancel row, this row leaves decimals as they came: 2.5 stays "2.5". The state is
// looked up by its value and not by its exact spelling, so " 1" finds the text of "1". A state the
// table lacks gives an empty text and not a dash.
TEST_F(IssueSaleQueryCellsTest, OrderQueryRowWritesPlainQuantitiesAndTheStateText)
{
    const QHash<QString, QString> states{{QStringLiteral("1"), t("已委托")}, {QStringLiteral("2"), t("部分成交")}};
    struct Case {
        const char* name;
        const char* state;
        const char* quantity;
        const char* balance;
        QString stateText;
        const char* quantityText;
    } cases[] = {
        {"a listed state", "2", "10", "4", t("部分成交"), "10/4"},
        {"a state written with a blank", " 1", "2.5", "0", t("已委托"), "2.5/0"},
        {"a state the table lacks", "9", "3", "3", QStringLiteral(""), "3/3"},
    };
    for (const Case& c : cases) {
        IssueSale_OrderInfo row;
        row.orderState = QLatin1String(c.state);
        row.quantity = QLatin1String(c.quantity);
        row.balance = QLatin1String(c.balance);
        // With an empty code in each case, the loop also checks that the code label falls back to
        // "--" whatever the state is.
        row.commodityID = QStringLiteral("");
        const IssueSaleCellFill f = Cells::orderQuery(row, format, states);
        EXPECT_EQ(f.text("orderStateLab"), c.stateText) << c.name;
        EXPECT_EQ(f.text("quantityLab"), QLatin1String(c.quantityText)) << c.name;
        EXPECT_EQ(f.text("commodityIDlab"), QStringLiteral("--")) << "an empty code: " << c.name;
    }
}

// Both trade cells fill a label called transferPrice, but from different fields: tradeInfo writes
// the trade price 12.5 and tradeCompact the transfer price 11. The record's plain price is 12, a
// third value, so a cell reading the wrong field would show "12.00" and fail.
TEST_F(IssueSaleQueryCellsTest, TradeRowsDifferInTheTransferPriceAndColourTheSaleIncome)
{
    IssueSale_TradeInfo row;
    row.commodityID = QStringLiteral("C1");
    row.buySell = QStringLiteral("2");
    row.tradePrice = QStringLiteral("12.5");
    row.transferPrice = QStringLiteral("11");
    row.price = QStringLiteral("12");
    row.quantity = QStringLiteral("30");
    row.tradeTime = QStringLiteral("2026-12-14 10:01:02");
    const auto names = namesWith({{QStringLiteral("C1"), t("甲醇")}});
    struct Case {
        const char* income;
        QColor colour;
    } incomes[] = {{"-3", kGreen}, {"3", kRed}, {"0", kGrey}};
    // The sign of the income alone picks the colour: below zero green, above zero red, zero grey.
    // The record is reused, so it keeps the last income, "0", for the checks after the loop.
    for (const Case& c : incomes) {
        row.sellIncomeFund = QLatin1String(c.income);
        const IssueSaleCellFill info = Cells::tradeInfo(row, format, names);
        EXPECT_EQ(info.colour("sellIncomeFund"), c.colour) << c.income;
    }
    // Both fills come from the same unchanged record, so a difference between them can only come
    // from the functions.
    const IssueSaleCellFill info = Cells::tradeInfo(row, format, names);
    const IssueSaleCellFill compact = Cells::tradeCompact(row, format, names);
    EXPECT_EQ(info.text("transferPrice"), QStringLiteral("12.50")) << "the trade price";
    EXPECT_EQ(compact.text("transferPrice"), QStringLiteral("11.00")) << "the transfer price";
    EXPECT_EQ(info.text("titleCommodityName"), t("甲醇"));
    EXPECT_EQ(info.text("tradeTime"), QStringLiteral("10:01:02"));
    EXPECT_EQ(info.text("quantity"), QStringLiteral("30"));
    EXPECT_EQ(info.markImage, QStringLiteral("bluecircle.png"));

    // Only the code changes here. The lookup has no C9 and returns an empty string, and the title
    // becomes "--" instead of showing the code.
    row.commodityID = QStringLiteral("C9");
    EXPECT_EQ(Cells::tradeInfo(row, format, names).text("titleCommodityName"), QStringLiteral("--")) << "not in the day's table";
}

// The free quantity is held less in orders less limited, and never below zero: 10 - 4 - 1 gives 5,
// while 10 - 4 - 7 would be -1 and shows 0. The ratio is profit over cost, so 50 on 200 is 25.00%.
// At a cost of zero nothing is divided and the ratio reads 0.00%, yet the colour follows the
// profit, so a profit of 5 is still red.
TEST_F(IssueSaleQueryCellsTest, HoldingCardFreeQuantityRatioAndColours)
{
    struct Case {
        const char* name;
        const char* held;
        const char* inOrders;
        const char* limited;
        const char* cost;
        const char* profit;
        const char* freeText;
        const char* ratio;
        QColor colour;
    } cases[] = {
        {"profit", "10", "4", "1", "200", "50", "5", "25.00%", kRed},
        {"loss", "10", "0", "0", "200", "-20", "10", "-10.00%", kGreen},
        {"frozen beyond the holding", "10", "4", "7", "200", "0", "0", "0.00%", kGrey},
        {"no cost, a profit", "3", "3", "0", "0", "5", "0", "0.00%", kRed},
    };
    const auto names = namesWith({{QStringLiteral("C1"), t("甲醇")}});
    for (const Case& c : cases) {
        IssueSale_HoldingInfo row;
        row.commodityID = QStringLiteral("C1");
        row.holdingQuerty = QLatin1String(c.held);
        row.sellHoldingQuerty = QLatin1String(c.inOrders);
        row.limitQuerty = QLatin1String(c.limited);
        // In this record holdPrice carries the cost and holdFund the profit. Swapping the two
        // would turn the first case, 50 on 200, into 400%.
        row.holdPrice = QLatin1String(c.cost);
        row.holdFund = QLatin1String(c.profit);
        const IssueSaleCellFill f = Cells::holding(row, format, names);
        EXPECT_EQ(f.text("sellVHoldingLab"), QLatin1String(c.freeText)) << c.name;
        EXPECT_EQ(f.text("BailProportion"), QLatin1String(c.ratio)) << c.name;
        // Ratio, profit and title take one colour together, so a card cannot show a red title over
        // a green figure.
        EXPECT_EQ(f.colour("BailProportion"), c.colour) << c.name;
        EXPECT_EQ(f.colour("labnewPricelLP"), c.colour) << c.name;
        EXPECT_EQ(f.colour("titleCommodityNameLab"), c.colour) << c.name;
        EXPECT_EQ(f.text("sellHoldingLab"), QLatin1String(c.held)) << c.name;
    }
}

// The two rows differ from the others in their empty and zero values. In the detail row a price of
// 0 is a dash, the holding number is text that keeps its leading zeros, and the time keeps its
// date. In the sum row a fund that was not sent reads "0.00", and amounts are grouped by thousands
// with the sign in front.
TEST_F(IssueSaleQueryCellsTest, HoldingDetailAndTradeSumRows)
{
    IssueSale_HoldingDetailsInfo detail;
    detail.commodityID = QStringLiteral("C2");
    detail.holdID = QStringLiteral("0042");
    detail.price = QStringLiteral("0");
    detail.holdingPrice = QStringLiteral("3.456");
    detail.holdingTime = QStringLiteral("2026-12-14 09:00:00");
    detail.holdingQuerty = QStringLiteral("12");
    IssueSaleCellFill f = Cells::holdingDetails(detail, format);
    EXPECT_EQ(f.text("holdIDLab"), QStringLiteral("0042")) << "as received";
    EXPECT_EQ(f.text("priceLab"), QStringLiteral("--")) << "type 7 shows -- for 0";
    EXPECT_EQ(f.text("holdingPriceLab"), QStringLiteral("3.46"));
    EXPECT_EQ(f.text("holdingTimeLab"), QStringLiteral("2026-12-14 09:00:00")) << "date and time";
    EXPECT_EQ(f.text("sellHoldingLab"), QStringLiteral("12"));

    IssueSale_TradeSumInfo sum;
    sum.commodityID = QStringLiteral("C7");
    sum.quantity = QStringLiteral("100");
    sum.buyHandFund = QStringLiteral("-1500");
    sum.sellAveragePrice = QStringLiteral("1234567.891");
    // The lookup is empty, so the name falls back to the dash even though the record has a code.
    f = Cells::tradeSum(sum, format, namesWith({}));
    EXPECT_EQ(f.text("titleCommodityName"), QStringLiteral("--"));
    EXPECT_EQ(f.text("quantity"), QStringLiteral("100"));
    EXPECT_EQ(f.text("buyHandFund"), QStringLiteral("-1,500.00"));
    EXPECT_EQ(f.text("sellAveragePrice"), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(f.text("storageFund"), QStringLiteral("0.00"));
}

// The totals are sums over all rows: values 1150 + 1050 give 2,200.00, profits 150 + 50 give
// 200.00, and 200 on a total cost of 2000 gives 10.00%. Rows that sum to zero still count as
// holdings and show zeros. With no rows at all, any is false, the profit is a dash, and value and
// ratio stay empty.
TEST_F(IssueSaleQueryCellsTest, HoldingTotalsAndTheirColours)
{
    // The record is filled through a mutable pointer and handed out as a pointer to const, which
    // also fixes the return type of the lambda.
    const auto holding = [](const char* cost, const char* profit, const char* value) {
        auto h = std::make_shared<IssueSale_HoldingInfo>();
        h->holdPrice = QLatin1String(cost);
        h->holdFund = QLatin1String(profit);
        h->mv = QLatin1String(value);
        return std::shared_ptr<const IssueSale_HoldingInfo>(h);
    };
    struct Case {
        const char* name;
        RowTable<IssueSale_HoldingInfo> rows;
        bool any;
        const char* value;
        const char* profit;
        const char* ratio;
        QColor colour;
    } cases[] = {
        {"profit", {holding("1000", "150", "1150"), holding("1000", "50", "1050")}, true, "2,200.00", "200.00", "10.00%", QColor(233, 47, 48)},
        {"loss", {holding("400", "-100", "300")}, true, "300.00", "-100.00", "-25.00%", QColor(9, 132, 6)},
        {"nothing at cost zero", {holding("0", "0", "0")}, true, "0.00", "0.00", "0.00%", QColor(0, 0, 0)},
        {"no holdings", {}, false, "", "--", "", QColor(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const Cells::HoldingTotals totals = Cells::holdingTotals(c.rows, format);
        EXPECT_EQ(totals.any, c.any) << c.name;
        EXPECT_EQ(totals.value, QLatin1String(c.value)) << c.name;
        EXPECT_EQ(totals.profit, QLatin1String(c.profit)) << c.name;
        EXPECT_EQ(totals.ratio, QLatin1String(c.ratio)) << c.name;
        EXPECT_EQ(totals.colour, c.colour) << c.name;
    }
}

// An order whose state is no integer stays on the cancel list with its cancel, and the
// centre decides: left off, a resting order written "2.0" would be beyond the trader's
// reach. A state written as an integer other than 1 or 2 stays off, in any spelling and at
// any width: a finished state, and one the list never names ("0", "7").
TEST_F(IssueSaleQueryCellsTest, CancelListKeepsOrdersWhoseStateDoesNotRead)
{
    // The long row of nines does not fit in 64 bits. It is still written as an integer and so
    // stays off the list, which a reader that treats a failed conversion as "unreadable" would get
    // wrong. An empty state and a lone "-" hold no integer and are listed.
    const struct {
        const char* state;
        bool listed;
    } cases[] = {
        {"1", true},    {"2", true},    {"02", true},  {"+2", true},   {" 2", true},
        {"2.0", true},  {"abc", true},  {"", true},    {"2a", true},   {"-", true},
        {"7", false},   {"0", false},   {"-1", false}, {"99999999999999999999", false}, {"-2", false},
        {"3", false},   {"03", false},  {"4", false},  {"5", false},   {"6", false},  {"+6", false},
    };
    for (const auto& c : cases) {
        // A cache of one order turns the question into a size: 1 if the order is listed, 0 if not.
        const IssueSaleQueryRows::Rows cache{order("9", c.state, "1")};
        EXPECT_EQ(IssueSaleQueryRows::ordersInStates(cache, {1, 2}).size(), c.listed ? 1 : 0) << '"' << c.state << '"';
    }
    // In cache order among the others.
    const IssueSaleQueryRows::Rows cache{order("9", "1", "1"), order("8", "2.0", "1"), order("7", "03", "2"),
                                         order("6", "x", "2"), order("5", "02", "2")};
    // The orders 9 and 5 read as 1 and 2, 8 and 6 do not read, and 7 is written "03" and reads as
    // 3, so it is the one that drops out. The others keep their places.
    QStringList numbers;
    for (const auto& o : IssueSaleQueryRows::ordersInStates(cache, {1, 2})) numbers.append(o->orderNO);
    EXPECT_EQ(numbers, (QStringList{"9", "8", "6", "5"}));
}

// The side filter takes the key of the picker row and not the side code of the record. "-1000"
// keeps all orders, "1" keeps the buys, and "0" keeps the sells although those records carry "2".
// The filter works on the rows it is given and leaves their order alone.
TEST_F(IssueSaleQueryCellsTest, CancelListKeepsStatesOneAndTwoInCacheOrderAndSidesFilterWithoutTheServer)
{
    const IssueSaleQueryRows::Rows cache{order("9", "1", "1"), order("8", "3", "1"), order("7", "2", "2"),
                                         order("6", "4", "2"), order("5", "1", "2")};
    QStringList numbers;
    for (const auto& o : IssueSaleQueryRows::ordersInStates(cache, {1, 2})) numbers.append(o->orderNO);
    EXPECT_EQ(numbers, (QStringList{"9", "7", "5"}));

    // The list for the order query takes in every state, so orders 8 and 6 in states 3 and 4 are
    // here although the cancel list above left them out.
    const auto all = IssueSaleQueryRows::orders(cache);
    struct Case {
        const char* key;
        QStringList numbers;
    } cases[] = {{"-1000", {"9", "8", "7", "6", "5"}}, {"1", {"9", "8"}}, {"0", {"7", "6", "5"}}};
    for (const Case& c : cases) {
        QStringList shown;
        for (const auto& o : IssueSaleQueryRows::bySide(all, QLatin1String(c.key))) shown.append(o->orderNO);
        EXPECT_EQ(shown, c.numbers) << c.key;
    }
}

} // namespace

// Every "%.2f" a query screen of the template shows rounds as the C library does: an exact
// binary half (0.125, 0.625) goes to the even digit, a value just below a half (2.675, 1.005
// as doubles) goes down, on the commodity terms of both generations, the holding-details
// cell and the two holding ratios alike.
TEST_F(IssueSaleQueryCellsTest, ExactHalvesRoundAsTheCLibraryOnEveryCell)
{
    using Label_ = IssueSale_QueryCommodityVC::Label_;
    const Bundle bundle = profile.module.bundle();
    // Fills one terms label as the commodity screen would, found by its outlet name. The two
    // fallback texts tell apart a label that chose to write nothing and an outlet missing from the
    // list, so a failed comparison shows which of them happened.
    const auto termsCell = [&](const QList<Label_>& labels, const char* outlet, const IssueSale_CommodityQueryInfo& info) {
        for (const Label_& l : labels)
            if (l.outlet == QLatin1String(outlet)) return l.text(info, format, bundle).value_or(QStringLiteral("(none)"));
        return QStringLiteral("(no such cell)");
    };
    using Shown = std::function<QString(const QString& value)>;
    // Each entry puts the value into one field, runs it through the real cell function and cuts
    // off what the cell adds, so that all cells can be held against the same expected texts.
    const struct {
        const char* cell;
        Shown shown;
    } cells[] = {
        {"terms: contract size",
         [&](const QString& v) {
             IssueSale_CommodityQueryInfo i;
             i.ctrtSize = v;
             return termsCell(IssueSale_QueryCommodityVC::standardLabels(), "ctrtSize", i);
         }},
        {"terms: spread",
         [&](const QString& v) {
             IssueSale_CommodityQueryInfo i;
             i.spread = v;
             return termsCell(IssueSale_QueryCommodityVC::standardLabels(), "spread", i);
         }},
        {"M3 terms: contract size",
         [&](const QString& v) {
             IssueSaleM3_CommodityQueryInfo i;
             i.ctrtSize = v;
             return termsCell(IssueSale_QueryCommodityVC::m3Labels(), "ctrtSize", i);
         }},
        {"M3 terms: commission by percent",
         [&](const QString& v) {
             IssueSaleM3_CommodityQueryInfo i;
             i.commType = QStringLiteral("1");
             i.bOpenComm = v;
             i.sellChangeBail = v;
             // The text is a pair such as "0.12%/0.12%". The part before the slash is taken and
             // its percent sign cut off. Both fields were given the same value.
             const QString both = termsCell(IssueSale_QueryCommodityVC::m3Labels(), "buyAndSellChangeBail", i);
             return both.section(QLatin1Char('/'), 0, 0).chopped(1);
         }},
        {"M3 terms: bill fee by percent",
         [&](const QString& v) {
             IssueSaleM3_CommodityQueryInfo i;
             // Type "1" writes the fee as a percentage, so one character is cut from the end. Type
             // "2", used in the next entry, writes an amount with no sign, and nothing is cut
             // there.
             i.deliveryCommType = QStringLiteral("1");
             i.billRegisterFees = v;
             return termsCell(IssueSale_QueryCommodityVC::m3Labels(), "commodity_billRegisterFees", i).chopped(1);
         }},
        {"M3 terms: bill cancel fee by amount",
         [&](const QString& v) {
             IssueSaleM3_CommodityQueryInfo i;
             i.deliveryCommType = QStringLiteral("2");
             i.billUnRegisterFees = v;
             return termsCell(IssueSale_QueryCommodityVC::m3Labels(), "commodity_billUnRegisterFees", i);
         }},
        {"holding details: holding price",
         [&](const QString& v) {
             IssueSale_HoldingDetailsInfo d;
             d.holdingPrice = v;
             return Cells::holdingDetails(d, format).text("holdingPriceLab");
         }},
        // The ratios are profit / cost x 100: a profit of v on a cost of 100 is v per cent.
        {"holding card: profit ratio",
         [&](const QString& v) {
             IssueSale_HoldingInfo h;
             h.holdPrice = QStringLiteral("100");
             h.holdFund = v;
             return Cells::holding(h, format, namesWith({})).text("BailProportion").chopped(1);
         }},
        {"order page holdings: profit ratio",
         [&](const QString& v) {
             IssueSale_HoldingInfo h;
             h.holdPrice = QStringLiteral("100");
             h.holdFund = v;
             // The order page works out its ratio in a function of its own, apart from the holding
             // card. Both are listed so that the same holding cannot show two different ratios.
             return IssueSaleOrderRules::holdingTexts(format, h).profitRatio.chopped(1);
         }},
    };
    // In 8.375 the half is exact and the digit before it is odd, so rounding to even goes up to
    // 8.38, while 0.125 goes down to 0.12. The last value shows that these cells write no
    // thousands separator.
    const struct {
        const char* value;
        const char* shown;
    } values[] = {
        {"0.125", "0.12"},   // an exact half: to the even digit (a half-up rounding writes 0.13)
        {"0.625", "0.62"},
        {"8.375", "8.38"},
        {"2.675", "2.67"},   // the double lies just below the half
        {"1.005", "1.00"},
        {"1234.5", "1234.50"},
    };
    for (const auto& c : cells) {
        for (const auto& v : values) {
            // The trace names both the cell and the value, because the comparison below runs for
            // every pair of them and would not say which one failed.
            SCOPED_TRACE(std::string(c.cell) + ", " + v.value);
            EXPECT_EQ(c.shown(QLatin1String(v.value)), QLatin1String(v.shown));
        }
    }
}
