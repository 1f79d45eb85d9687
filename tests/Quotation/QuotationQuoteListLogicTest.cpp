// The quote lists' logic without windows: the Sort requests a page sends, how replies are
// merged into its rows, the columns, what a row shows, and the strips' steps and echoes.
#include "QuotationTestSupport.h"
#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/Controller/Quotation_MultiQuoteItemInfo.h"
#include "Quotation/Controller/Quotation_SortWindow.h"
#include "Quotation/CustomView/Quotation_QuoteRowFormatter.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {

// The default price of 1 is what the merge cases treat as unchanged: a second row("A") equals the
// first, while row("A", 7) is a changed row.
Quotation_Sort row(const char* id, float price = 1, const char* market = "31")
{
    Quotation_Sort r;
    r.marketID = QLatin1String(market);
    r.commodityID = QLatin1String(id);
    r.curPrice = price;
    return r;
}

// With a date and time the reply stands for a whole window, whose stamp the list takes over. With
// both left at 0 it carries changed rows, and the list's stamp stays as it was. startNum counts
// from 1, and sort type 10 matches a window on which no sort was set.
Quotation_SortResponseVO reply(QList<Quotation_Sort> rows, qint64 startNum, quint8 sortType = 10, qint64 date = 0,
                               qint64 time = 0)
{
    Quotation_SortResponseVO r;
    r.marketID = QStringLiteral("31");
    r.sortType = sortType;
    r.startNum = startNum;
    r.sortArray = std::move(rows);
    // Counted from sortArray, because rows has been moved from by now.
    r.returnNum = r.sortArray.size();
    r.date = date;
    r.time = time;
    return r;
}

// Gives the list as commodity IDs in position order, with "-" for a position that holds no
// commodity, the same sign the merge table uses.
QStringList ids(const Quotation_SortWindow& w)
{
    QStringList out;
    for (const auto& r : w.rows()) out << (r.commodityID.isEmpty() ? QStringLiteral("-") : r.commodityID);
    return out;
}

// ---- requests ---------------------------------------------------------------------------

TEST(QuotationSortRequest, BytesOfTheFirstWindowAndOfLaterOnes)
{
    Quotation_SortWindow w;
    w.reset(30);
    // After a new market: rows 1 to the last visible one, at most the market's count.
    auto first = w.request(QStringLiteral("31"), 0, 40, true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes().toHex(' '),
              hex("1A 0002 3331 FFFFFFFF 0A 00 00000001 0000001E 00000000 00000000").toHex(' '));
    // Rows go in counted from 0 and out counted from 1: 0 to 40 would be 1 to 41 and is cut to the
    // 30 commodities, 1E in the bytes. The sort type 0A is the default 10, and the date and time
    // are zero because no whole window has come.
    EXPECT_EQ(w.startCommodityNum(), 1);
    EXPECT_EQ(w.endCommodityNum(), 30);

    // A whole window came: the next requests echo its date and time, for the rows on screen.
    w.merge(reply(QList<Quotation_Sort>(30, row("X")), 1, 10, 20260105, 93000));
    // Neither setter forgets the stamp: the request below carries the new sort and still the old
    // date and time. Whoever changes the sort therefore has to call forgetWindowStamp as well.
    w.setSortType(1);
    w.setDescend(1);
    // Rows 4 to 9 go out as 5 to 10. 01352509 is the date 20260105 and 00016B48 the time 93000,
    // both taken from the merged reply.
    auto later = w.request(QStringLiteral("31"), 4, 9, false);
    EXPECT_EQ(later->bytes().toHex(' '),
              hex("1A 0002 3331 FFFFFFFF 01 01 00000005 0000000A 01352509 00016B48").toHex(' '));
    // The end of a scroll, a refresh or a sort forgets the stamp: a whole window again.
    w.forgetWindowStamp();
    // The last eight bytes of a request are the date and the time, four each.
    EXPECT_EQ(w.request(QStringLiteral("31"), 4, 9, false)->bytes().right(8), hex("00000000 00000000"));
}

// In these cases there is no request at all rather than one with an empty range, so a caller has
// to test the result before using it.
TEST(QuotationSortRequest, NothingWithoutMarketOrRows)
{
    Quotation_SortWindow w;
    w.reset(0);
    EXPECT_FALSE(w.request(QStringLiteral("31"), 0, 10, true));   // a market without commodities
    w.reset(5);
    EXPECT_FALSE(w.request(QString(), 0, 4, true));
    EXPECT_FALSE(w.request(QStringLiteral("31"), -1, -1, false));   // no row on screen
}

// ---- merging ------------------------------------------------------------------------------

TEST(QuotationSortMerge, Table)
{
    // The list has 6 positions; "before" fills it, then the window asked for is
    // [start, end] (from 1) with the given stamp; the reply follows.
    struct Case {
        const char* name;
        QStringList before;   // "-" an empty position
        // Counted from 1 as in the request's bytes; a start of 0 means that nothing is asked for
        // before the reply comes.
        qint64 start, end;
        bool stamped;         // a whole window came before
        int listSort;         // the sort the page shows
        Quotation_SortResponseVO reply;
        // An ignored reply names its reason. Rows that are merely dropped still count as Merged.
        Quotation_SortWindow::Outcome outcome;
        QStringList after;
        // Indexes from 0, in rising order whatever order the reply had.
        QList<int> changed;
        // 0 is no stamp. In the stamped cases 1 is the time set up beforehand and 2 the one taken
        // from the reply.
        qint64 timeAfter;     // the stamp the next request echoes
    };
    using O = Quotation_SortWindow::Outcome;
    const QStringList empty6 = {"-", "-", "-", "-", "-", "-"};
    const QStringList abcdef = {"A", "B", "C", "D", "E", "F"};
    // The window's own stamp decides how rows are placed. Without one, they go in by position from
    // the start row asked for; with one, each goes where its commodity ID stands inside the
    // window. In the second case D and B come with price 9 and land at indexes 3 and 1, while C is
    // unchanged and not reported. With an ID standing three times and a window from 2 to 6, the
    // first match inside the window is index 2.
    const Case cases[] = {
        {"first window is placed by position", empty6, 2, 4, false, 10,
         reply({row("P"), row("Q"), row("R")}, 2, 10, 20260105, 1), O::Merged, {"-", "P", "Q", "R", "-", "-"},
         {1, 2, 3}, 1},
        {"a later whole window is placed by commodity ID", abcdef, 2, 4, true, 10,
         reply({row("D", 9), row("B", 9), row("C")}, 2, 10, 20260105, 2), O::Merged, abcdef, {1, 3}, 2},
        {"changed rows only, by commodity ID", abcdef, 1, 6, true, 10, reply({row("E", 7)}, 1), O::Merged, abcdef,
         {4}, 1},
        {"a changed row outside the window is dropped", abcdef, 1, 3, true, 10, reply({row("E", 7)}, 1), O::Merged,
         abcdef, {}, 1},
        {"another sort type is ignored", empty6, 1, 3, false, 1, reply({row("P"), row("Q"), row("R")}, 1, 10, 20260105, 5),
         O::OtherSortType, empty6, {}, 0},
        {"a whole window starting elsewhere is ignored", empty6, 2, 4, false, 10,
         reply({row("P"), row("Q"), row("R")}, 1, 10, 20260105, 5), O::WrongStartRow, empty6, {}, 0},
        {"rows beyond the list are dropped (the market shrank)", empty6, 5, 7, false, 10,
         reply({row("P"), row("Q"), row("R")}, 5, 10, 20260105, 6), O::Merged, {"-", "-", "-", "-", "P", "Q"}, {4, 5}, 6},
        {"a reply before any request is dropped", empty6, 0, 0, false, 10, reply({row("P")}, 0), O::Merged, empty6,
         {}, 0},
        {"an unchanged row is not repainted", abcdef, 1, 6, true, 10, reply({row("A"), row("F")}, 1), O::Merged,
         abcdef, {}, 1},
        {"changed rows out of list order are repainted in order", abcdef, 1, 6, true, 10,
         reply({row("E", 7), row("B", 7)}, 1), O::Merged, abcdef, {1, 4}, 1},
        {"an ID standing twice goes to its first position", {"A", "B", "A", "D", "E", "F"}, 1, 6, true, 10,
         reply({row("A", 7)}, 1), O::Merged, {"A", "B", "A", "D", "E", "F"}, {0}, 1},
        {"an ID standing twice goes to its first position in the window", {"A", "B", "A", "D", "A", "F"}, 2, 6, true,
         10, reply({row("A", 7)}, 1), O::Merged, {"A", "B", "A", "D", "A", "F"}, {2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_SortWindow w;
        w.reset(6);
        // Comes before the filling, whose replies carry the same sort type and would otherwise be
        // ignored.
        w.setSortType(c.listSort);
        // Fill the list as it stood, then ask for the case's window.
        for (int i = 0; i < 6; ++i) {
            if (c.before.at(i) == QLatin1String("-")) continue;
            // One request and one reply for each position, so the gaps marked "-" stay empty.
            // Index i is asked for as position i + 1, which the reply names as its start. The
            // reply has no date, so no stamp is left behind and the next row goes in by position
            // too.
            w.request(QStringLiteral("31"), i, i, false);
            w.forgetWindowStamp();
            w.merge(reply({row(c.before.at(i).toLatin1().constData())}, i + 1, static_cast<quint8>(c.listSort)));
        }
        // Set by hand, because the filling leaves no stamp. Both parts are written in either case,
        // so each case starts from a known state.
        w.setPreAskDataDate(c.stamped ? 20260105 : 0);
        w.setPreAskDataTime(c.stamped ? 1 : 0);
        // The table counts from 1 and request from 0: a window of 2 to 4 is asked for as rows 1 to
        // 3.
        if (c.start > 0) w.request(QStringLiteral("31"), static_cast<int>(c.start - 1), static_cast<int>(c.end - 1), false);
        // Merging updates the list in place; the result tells the page what became of the reply
        // and which rows to repaint.
        const auto result = w.merge(c.reply);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(ids(w), c.after);
        EXPECT_EQ(result.changedRows, c.changed);
        EXPECT_EQ(w.preAskDataTime(), c.timeAfter);
    }
}

// A changed row is found by its commodity ID, so the positions known for the IDs have to follow
// each whole window and be dropped by reset.
TEST(QuotationSortMerge, ChangedRowsFollowWhereTheLatestWholeWindowPutTheirCommodity)
{
    Quotation_SortWindow w;
    w.reset(4);
    w.request(QStringLiteral("31"), 0, 3, true);
    ASSERT_EQ(w.merge(reply({row("A"), row("B"), row("C"), row("D")}, 1, 10, 20260105, 1)).changedRows,
              QList<int>({0, 1, 2, 3}));
    // The window is stamped now, so the next reply's row for A is looked up by ID and found at
    // index 0.
    w.request(QStringLiteral("31"), 0, 3, false);
    EXPECT_EQ(w.merge(reply({row("A", 2)}, 1)).changedRows, QList<int>({0}));

    // A refresh asks for the window whole again, and the order has turned meanwhile.
    w.forgetWindowStamp();
    w.request(QStringLiteral("31"), 0, 3, false);
    w.merge(reply({row("D"), row("C"), row("B"), row("A", 2)}, 1, 10, 20260105, 2));
    ASSERT_EQ(ids(w), QStringList({"D", "C", "B", "A"}));
    w.request(QStringLiteral("31"), 0, 3, false);
    // The order is D, C, B, A now. Positions left over from the first window would write A's price
    // over D and D's over A. A comes first in the reply, yet the rows are reported as 0 and 3.
    EXPECT_EQ(w.merge(reply({row("A", 3), row("D", 4)}, 1)).changedRows, QList<int>({0, 3}));
    EXPECT_EQ(w.rowAt(3).curPrice, 3);
    EXPECT_EQ(w.rowAt(0).curPrice, 4);

    // Another market of the same length: the old commodities stand nowhere.
    w.reset(4);
    w.request(QStringLiteral("31"), 0, 3, false);
    // The stamp is set by hand to force the lookup by ID. Without it the row would go in by
    // position at index 0, and the test could not tell whether the old IDs were forgotten.
    w.setPreAskDataDate(20260105);
    w.setPreAskDataTime(2);
    EXPECT_TRUE(w.merge(reply({row("A", 5)}, 1)).changedRows.isEmpty());
    EXPECT_EQ(ids(w), QStringList({"-", "-", "-", "-"}));
}

TEST(QuotationSortMerge, APlacedRowTakesEveryFieldOfTheReplyRow)
{
    // Every field of a row, in the order the record declares them.
    const auto fields = [](const Quotation_Sort& r) {
        // Values are compared as text, and QString::number gives six significant digits by
        // default, so the values of a case have to differ within those. A field added to the
        // record belongs in this list too, or its copying goes unchecked.
        return QStringList{r.marketID, r.commodityID, r.commodityName}
               << QString::number(r.yesterBalancePrice) << QString::number(r.closePrice)
               << QString::number(r.openPrice) << QString::number(r.highPrice) << QString::number(r.lowPrice)
               << QString::number(r.curPrice) << QString::number(r.totalAmount) << QString::number(r.totalMoney)
               << QString::number(r.curAmount) << QString::number(r.consignRate) << QString::number(r.amountRate)
               << QString::number(r.balancePrice) << QString::number(r.reserveCount) << QString::number(r.buyAmount)
               << QString::number(r.sellAmount) << QString::number(r.buyPrice) << QString::number(r.sellPrice)
               << r.moreStr << QString::number(r.hightLightTime);
    };
    // The name, the extra text and the highlight time are filled as well, so a merge that left one
    // of them behind would show up in the comparison.
    Quotation_Sort stored = row("A", 1);
    stored.commodityName = QStringLiteral("黄金");
    stored.moreStr = QStringLiteral("x");
    stored.hightLightTime = 1;
    struct Case {
        const char* name;
        // Edits a copy of the stored row, which is then sent as the reply's row.
        std::function<void(Quotation_Sort&)> change;
        // Says both whether the row is reported as changed and whether its fields are taken over
        // at all.
        bool repainted;
    };
    const Case cases[] = {
        {"the last price of the record", [](Quotation_Sort& r) { r.sellPrice = 9; }, true},
        {"every number", [](Quotation_Sort& r) {
             // The current price goes from 1 to 2 and the other numbers leave their defaults. The
             // highlight time is not among them; it has a case of its own together with a price.
             r.yesterBalancePrice = r.closePrice = r.openPrice = r.highPrice = r.lowPrice = r.curPrice = 2;
             r.totalAmount = r.curAmount = r.reserveCount = r.buyAmount = r.sellAmount = 3;
             r.totalMoney = 4.5;
             r.consignRate = r.amountRate = r.balancePrice = r.buyPrice = r.sellPrice = 5;
         }, true},
        {"the name", [](Quotation_Sort& r) { r.commodityName = QStringLiteral("白银"); }, true},
        {"a price and the extra text", [](Quotation_Sort& r) {
             r.curPrice = 2;
             r.moreStr = QStringLiteral("y");
         }, true},
        {"a price and the highlight time", [](Quotation_Sort& r) {
             r.curPrice = 2;
             r.hightLightTime = 7;
         }, true},
        // The extra text and the highlight time are not shown from the reply: alone they
        // change nothing on screen, so the row stays as it was.
        {"the extra text alone", [](Quotation_Sort& r) { r.moreStr = QStringLiteral("y"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quotation_SortWindow w;
        w.reset(1);
        w.request(QStringLiteral("31"), 0, 0, true);
        // Stores the row and stamps the window with time 1, so a copy of w places by commodity ID
        // until its stamp is forgotten.
        w.merge(reply({stored}, 1, 10, 20260105, 1));
        Quotation_Sort changed = stored;
        c.change(changed);
        for (const bool byPosition : {false, true}) {
            SCOPED_TRACE(byPosition ? "whole window by position" : "changed row by commodity ID");
            // Both passes start from the same stored row. On a shared window the second pass would
            // find the change already made and report nothing.
            Quotation_SortWindow copy = w;
            if (byPosition) copy.forgetWindowStamp();
            const auto result = copy.merge(reply({changed}, 1, 10, 20260105, 2));
            EXPECT_EQ(result.changedRows, c.repainted ? QList<int>({0}) : QList<int>());
            // A row is taken whole or not at all: with a changed price the new extra text and
            // highlight time come along, while a change in the extra text alone leaves even that
            // text as stored.
            EXPECT_EQ(fields(copy.rowAt(0)), fields(c.repainted ? changed : stored));
        }
    }
}

TEST(QuotationSortMerge, TheOtherDirectionIsAcceptedAndVerticalScrollIgnoresReplies)
{
    Quotation_SortWindow w;
    w.reset(3);
    w.setSortType(1);
    w.setDescend(0);
    w.request(QStringLiteral("31"), 0, 2, true);
    auto descending = reply({row("A"), row("B"), row("C")}, 1, 1);
    // The list was set to ascending with setDescend(0). Merge checks the sort type and lets the
    // direction differ, so this reply is still shown.
    descending.sequenceType = 1;
    w.setVerticalMoving(true);
    // While the list scrolls vertically the reply is refused before a row is touched.
    EXPECT_EQ(w.merge(descending).outcome, Quotation_SortWindow::Outcome::VerticalScroll);
    EXPECT_EQ(ids(w), QStringList({"-", "-", "-"}));
    // Ending the scroll does not bring the refused reply back; it has to be merged again. The
    // window asked for earlier still holds, so no new request is needed.
    w.setVerticalMoving(false);
    EXPECT_EQ(w.merge(descending).outcome, Quotation_SortWindow::Outcome::Merged);
    EXPECT_EQ(ids(w), QStringList({"A", "B", "C"}));
}

// ---- columns ------------------------------------------------------------------------------

TEST(QuotationColumns, SortTypesAndOrders)
{
    const auto table = Quotation_MultiQuoteItemInfo::getHTItemInfo();
    EXPECT_EQ(table.size(), 22);
    // BuyPrice, an unrelated key and a null key all give 10, the sort type a window sends when
    // none was set. A header without a sort of its own therefore falls back to the default order.
    const struct {
        QString key;
        int sortType;
    } sorts[] = {{"Code", 0},        {"CurPrice", 1},    {"UpValue", 2},     {"UpRate", 3},      {"AmountRate", 5},
                 {"TotalMoney", 6},  {"ConsignRate", 7}, {"TotalAmount", 9}, {"ChangeRate", 11}, {"BuyPrice", 10},
                 {"Nothing", 10},    {QString(), 10}};
    for (const auto& s : sorts) EXPECT_EQ(Quotation_MultiQuoteItemInfo::sortTypeOf(table, s.key), s.sortType) << s.key.toStdString();
    EXPECT_EQ(Quotation_MultiQuoteItemInfo::getAllIssueMultiQuoteItem().size(), 20);
    EXPECT_EQ(Quotation_MultiQuoteItemInfo::getAllIssueMultiQuoteItem().last(), QStringLiteral("ChangeRate"));
    // ChangeRate closes the issue list and is missing from the timebargain list; the row texts
    // below depend on the same difference.
    EXPECT_FALSE(Quotation_MultiQuoteItemInfo::getAllTimebargainMultiQuoteItem().contains(QStringLiteral("ChangeRate")));
    // Compared as a whole list, so a moved column fails as well as a missing one.
    EXPECT_EQ(Quotation_MultiQuoteItemInfo::getAllQuoteMultiQuoteItem(),
              QStringList({"Name", "CurPrice", "UpValue", "UpRate", "BuyPrice", "SellPrice", "OpenPrice", "HighPrice",
                           "LowPrice", "YesterBalance"}));
    // A trade mode without a column list gives an empty list, not that of another mode.
    EXPECT_TRUE(Quotation_MultiQuoteItemInfo::columnsOf(QStringLiteral("6")).isEmpty());
}

// ---- the host's market records ------------------------------------------------------------

TEST(QuotationMarketLookup, FirstAndLastMatchAndDistinctTradeTypes)
{
    // Market 31 stands in two records: with trade type 3 in the first, 4 in the second, and 6 in
    // the second one's backup string. A part that is not exactly a pair, such as "bad", is passed
    // over without ending the search, so 3|31 behind it is still found.
    QList<Quotation_MarketInformation> records = {
        {QStringLiteral("3086"), QStringLiteral("甲"), QString(), QStringLiteral("1|11;bad;4|41|x;3|31")},
        {QStringLiteral("3087"), QStringLiteral("乙"), QString(), QStringLiteral("4|31;4|31"), QStringLiteral("6|31")},
        {QStringLiteral("3088"), QStringLiteral("丙"), QString(), QStringLiteral("1|99")},
    };
    using L = Quotation_MarketLookup::Match;
    EXPECT_EQ(Quotation_MarketLookup::tradeModeOf(records, QStringLiteral("31"), L::First), QStringLiteral("3"));
    EXPECT_EQ(Quotation_MarketLookup::tradeModeOf(records, QStringLiteral("31"), L::Last), QStringLiteral("4"));
    // find returns the record itself, so the market ID is that of the host's entry, 3087, and not
    // the 31 searched for.
    EXPECT_EQ(Quotation_MarketLookup::find(records, QStringLiteral("31"), L::Last)->marketID, QStringLiteral("3087"));
    // The first record has no backup string, so the first match is in the second record.
    EXPECT_EQ(Quotation_MarketLookup::tradeModeOf(records, QStringLiteral("31"), L::First,
                                                  Quotation_MarketLookup::Source::BackupsHqi),
              QStringLiteral("6"));
    // An entry of three parts names no market.
    EXPECT_TRUE(Quotation_MarketLookup::tradeModeOf(records, QStringLiteral("41"), L::First).isNull());
    // A null string means no match, for a market that no record names.
    EXPECT_TRUE(Quotation_MarketLookup::tradeModeOf(records, QStringLiteral("77"), L::Last).isNull());

    const QList<TradeModel> modes = {{"4", "订货"}, {"1", "发行"}, {"4", "订货M6"}, {"3", "挂牌"}, {"1", "发行"}};
    // The trade type's ID alone decides. 订货M6 has ID 4 like 订货 before it and is dropped although
    // its name differs. The order is that of first appearance, so 4 stays ahead of 1.
    const auto distinct = Quotation_MarketLookup::distinctTradeTypes(modes);
    QStringList order;
    for (const auto& m : distinct) order << m.tradeModelID + m.tradeModelName;
    EXPECT_EQ(order, QStringList({"4订货", "1发行", "3挂牌"}));
}

// ---- what a row shows -----------------------------------------------------------------------

TEST(QuotationRowTexts, Table)
{
    const Quotation_RHColor scheme(0);
    const QColor up = scheme.color(Quotation_RHColor::clIncrease), down = scheme.color(Quotation_RHColor::clDecrease),
                 eq = scheme.color(Quotation_RHColor::clEqual), vol = scheme.color(Quotation_RHColor::clVolume),
                 num = scheme.color(Quotation_RHColor::clNumber), res = scheme.color(Quotation_RHColor::clReserve);
    // If rise and fall had the same colour, the colour checks below could not tell them apart.
    ASSERT_NE(up, down);
    Quotation_CommodityProperty twoDecimals;
    twoDecimals.marketID = QStringLiteral("31");
    twoDecimals.commodityID = QStringLiteral("AU");
    twoDecimals.commodityName = QStringLiteral("黄金");
    // A price step of 0.05 needs two decimals, so 10.5 is shown as 10.50.
    twoDecimals.minFloat = 0.05;
    Quotation_CommodityProperty index = twoDecimals;
    // Status 2 marks an index. Its step of 1 alone would give whole prices, but 12.6 is expected
    // as 12.60, so the status outweighs the step.
    index.status = 2;
    index.minFloat = 1;
    Quotation_CommodityProperty noName = twoDecimals;
    // Without a name the property's step is not used either: 12.6 is shown as 13 although the step
    // is still 0.05.
    noName.commodityName = QString();

    struct Expect {
        const char* key;
        QString text;
        QColor color;
    };
    struct Case {
        const char* name;
        Quotation_Sort row;
        // Null stands for a commodity whose property has not arrived. Otherwise it points to one
        // of the locals above, which outlive the table.
        const Quotation_CommodityProperty* property;
        const char* tradeMode;
        // For a commodity from the user's own list: the name and code come from the row itself,
        // and a rising rate is drawn in pure red.
        bool twin;
        QList<Expect> expect;
        // Columns the trade mode does not have. They must be missing from the result, not just
        // blank.
        QStringList absent;
    };
    // Against the reference 10 the price 10.5 gives +0.50 and +5.00%. The money 123456 is
    // shortened to 12.35万, and the change rate is the total amount over the reserve, 500 / 20000 =
    // 2.50%. The sell amount and the open price are left at 0 and show "--".
    Quotation_Sort rise = row("AU", 10.5f);
    rise.yesterBalancePrice = 10;
    rise.buyPrice = 9.95f;
    rise.sellPrice = 10.55f;
    rise.buyAmount = 12;
    rise.totalMoney = 123456;
    rise.totalAmount = 500;
    rise.reserveCount = 20000;
    rise.amountRate = 1.5f;
    rise.consignRate = -3.25f;
    Quotation_Sort fall = rise;
    fall.curPrice = 9.5f;
    // The reference stays 0, so the change and rate are shown as zero instead of being divided by
    // it, while the price still counts as a rise. The reserve is 0 too, which leaves the change
    // rate without a divisor and shows "--".
    Quotation_Sort noReference = row("AU", 12.5f);
    Quotation_Sort noPrice = rise;
    // Without a price, the change, the rate and the amount rate turn into "--", although an amount
    // rate of 1.5 is present. The buy price and the consign rate do not depend on it and stay.
    noPrice.curPrice = 0;
    Quotation_Sort plain = row("AU", 12.6f);
    // Large figures change their unit with their size: 2500000000 becomes 25.00亿 and 12345678
    // becomes 1235万, here without decimals, while 5000 is written out.
    plain.totalMoney = 2500000000.0;
    plain.totalAmount = 12345678;
    plain.reserveCount = 5000;
    // Figures the feed sent as no finite number: the price, or only the reference.
    Quotation_Sort unreadPrice = rise;
    // Not-a-number must not reach the screen or the arithmetic: each of these figures shows "--",
    // and so does what is derived from the price.
    unreadPrice.curPrice = unreadPrice.buyPrice = unreadPrice.consignRate = std::numeric_limits<float>::quiet_NaN();
    unreadPrice.totalMoney = std::numeric_limits<double>::infinity();
    Quotation_Sort unreadReference = rise;
    // Comparing with not-a-number is false both ways, so the price counts as neither rise nor fall
    // and takes the equal colour. A reference of 0 differs: there the price is a rise.
    unreadReference.yesterBalancePrice = std::numeric_limits<float>::quiet_NaN();
    // The rate comes from the unrounded price, 10.6 against 10 giving +6.00%, while the price
    // itself is shown as 11 for want of a property.
    Quotation_Sort own = row("AU", 10.6f);
    own.yesterBalancePrice = 10;
    own.commodityName = QStringLiteral("自选黄金");

    const Case cases[] = {
        {"rise, precision from the price step", rise, &twoDecimals, "1", false,
         {{"Name", "黄金", scheme.color(Quotation_RHColor::clProductName)},
          {"Code", "AU", scheme.color(Quotation_RHColor::clCommodityCode)},
          {"CurPrice", "10.50", up}, {"UpValue", "+0.50", up}, {"UpRate", "+5.00%", up}, {"BuyPrice", "9.95", down},
          {"SellPrice", "10.55", up}, {"BuyAmount", "12", vol}, {"SellAmount", "--", vol}, {"OpenPrice", "--", eq},
          {"YesterBalance", "10.00", eq}, {"TotalMoney", "12.35万", num}, {"TotalAmount", "500", vol},
          {"ReverseCount", "2.00万", res}, {"AmountRate", "1.50", vol}, {"ConsignRate", "-3.25%", num},
          {"ChangeRate", "2.50%", num}},
         {}},
        {"fall", fall, &twoDecimals, "4", false,
         {{"CurPrice", "9.50", down}, {"UpValue", "-0.50", down}, {"UpRate", "-5.00%", down}},
         {"ChangeRate"}},
        {"zero reference: change and rate zero, price a rise", noReference, &twoDecimals, "1", false,
         {{"CurPrice", "12.50", up}, {"UpValue", "0.00", eq}, {"UpRate", "0.00%", eq}, {"YesterBalance", "--", eq},
          {"ChangeRate", "--", num}},
         {}},
        {"zero price", noPrice, &twoDecimals, "1", false,
         {{"CurPrice", "--", eq}, {"UpValue", "--", eq}, {"UpRate", "--", eq}, {"AmountRate", "--", vol},
          {"BuyPrice", "9.95", down}, {"ConsignRate", "-3.25%", num}},
         {}},
        {"a price that did not read: no change, rate or ratio made up", unreadPrice, &twoDecimals, "1", false,
         {{"CurPrice", "--", eq}, {"UpValue", "--", eq}, {"UpRate", "--", eq}, {"BuyPrice", "--", eq},
          {"AmountRate", "--", vol}, {"ConsignRate", "--", num}, {"TotalMoney", "--", num}},
         {}},
        {"a reference that did not read: the price shows, no change or rate", unreadReference, &twoDecimals, "1", false,
         {{"CurPrice", "10.50", eq}, {"UpValue", "--", eq}, {"UpRate", "--", eq}, {"YesterBalance", "--", eq}},
         {}},
        {"no property yet: whole prices, loading name, no code", plain, nullptr, "3", false,
         {{"Name", "加载中", scheme.color(Quotation_RHColor::clProductName)}, {"Code", "", scheme.color(Quotation_RHColor::clCommodityCode)},
          {"CurPrice", "13", up}},
         {"TotalMoney", "BuyAmount", "ConsignRate"}},
        {"a property without a name: no precision", plain, &noName, "1", false,
         {{"CurPrice", "13", up}, {"Name", "", scheme.color(Quotation_RHColor::clProductName)}},
         {}},
        {"index: two decimals whatever the step, units", plain, &index, "4", false,
         {{"CurPrice", "12.60", up}, {"TotalMoney", "25.00亿", num}, {"TotalAmount", "1235万", vol},
          {"ReverseCount", "5000", res}},
         {}},
        {"own commodity: its own name and code, rise in pure red", own, nullptr, "1", true,
         {{"Name", "自选黄金", scheme.color(Quotation_RHColor::clProductName)}, {"Code", "AU", scheme.color(Quotation_RHColor::clCommodityCode)},
          {"CurPrice", "11", up}, {"UpRate", "+6.00%", QColor::fromRgbF(1, 0, 0, 1)}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Quotation_RowTexts texts =
            Quotation_QuoteRowFormatter::format(c.row, c.property, QLatin1String(c.tradeMode), c.twin, scheme);
        for (const Expect& e : c.expect) {
            // value() would quietly return an empty entry for a missing key, so the presence is
            // checked first; the first missing column ends the test.
            ASSERT_TRUE(texts.contains(QLatin1String(e.key))) << e.key;
            EXPECT_EQ(texts.value(QLatin1String(e.key)).text, e.text) << e.key;
            EXPECT_EQ(texts.value(QLatin1String(e.key)).color, e.color) << e.key;
        }
        for (const QString& key : c.absent) EXPECT_FALSE(texts.contains(key)) << key.toStdString();
    }
}

TEST(QuotationRowTexts, PlaceholderAndReuseKeepNothing)
{
    const Quotation_RHColor scheme(1);
    // What a position shows before it has any data. The consign rate is the exception, with 0.00%
    // in place of "--".
    const Quotation_RowTexts empty = Quotation_QuoteRowFormatter::placeholder(QStringLiteral("1"), scheme);
    EXPECT_EQ(empty.value(QStringLiteral("Code")).text, QStringLiteral("--"));
    EXPECT_EQ(empty.value(QStringLiteral("ConsignRate")).text, QStringLiteral("0.00%"));
    EXPECT_EQ(empty.value(QStringLiteral("ReverseCount")).color, scheme.color(Quotation_RHColor::clReserve));
    // Runs over the formatter's own column list, so a column added there is checked here as well.
    for (const QString& key : Quotation_QuoteRowFormatter::valueColumns(QStringLiteral("1"))) {
        if (key == QLatin1String("ConsignRate")) continue;
        EXPECT_EQ(empty.value(key).text, QStringLiteral("--")) << key.toStdString();
    }
    // Every column is answered for every row, so a row drawn after another shows nothing
    // of it.
    Quotation_Sort full = row("AU", 10);
    full.yesterBalancePrice = 9;
    const auto a = Quotation_QuoteRowFormatter::format(full, nullptr, QStringLiteral("1"), false, scheme);
    // A row with neither price nor reference, standing for the one drawn after the full row.
    const auto b = Quotation_QuoteRowFormatter::format(row("AG", 0), nullptr, QStringLiteral("1"), false, scheme);
    // Missing values still get their key. If they were left out, a cell being reused would have
    // nothing to replace its old text with.
    EXPECT_EQ(a.keys().size(), b.keys().size());
    EXPECT_EQ(b.value(QStringLiteral("YesterBalance")).text, QStringLiteral("--"));
}

// ---- strips ---------------------------------------------------------------------------------

TEST(QuotationStrips, SnappingToSteps)
{
    // Offsets rest on steps of 80. The whole part decides and the fraction is kept: 119 is 39 past
    // a step and goes back to 80, 120 is 40 past and goes on to 160, and 45.5 moves by 35 to 80.5.
    // Negative offsets move towards zero: -50 rests at 0 and -130 at -80.
    const struct {
        qreal proposed, rest;
    } cases[] = {{119, 80}, {120, 160}, {45.5, 80.5}, {-30, 0}, {119.6, 80.6}, {0, 0}, {-50, 0}, {-130, -80}, {39.9, 0.9}};
    for (const auto& c : cases) {
        // The proposed y of 12 comes back as 0, since a strip moves sideways.
        const QPointF rest = Quotation_nearestTargetOffsetForOffset({c.proposed, 12});
        // Compared with a tolerance, because a kept fraction such as .6 has no exact binary form.
        EXPECT_NEAR(rest.x(), c.rest, 1e-9) << c.proposed;
        EXPECT_EQ(rest.y(), 0);
    }
}

class QuotationStripSync : public QorvTest {};

TEST_F(QuotationStripSync, TwoNamesVersusOneAndNoEndlessEcho)
{
    // Mode 1 uses separate names for the header and the rows. Mode 4 uses one name for both, so
    // there a strip also hears its own posts.
    for (const char* mode : {"1", "4"}) {
        SCOPED_TRACE(mode);
        const auto names = Quotation_StripNames::quoteList(QLatin1String(mode));
        // Watching before the strips observe, so posts are seen in the order made.
        QStringList posted;
        {
            QObject watching;   // ends the observer however the block is left
            NotificationCenter::defaultCenter().addObserver(QString(), &watching, [&](const Notification& n) {
                // Keeps other notifications out of the sequence. The list lives outside the block,
                // so it is still there once the strips are gone.
                if (n.name.startsWith(QLatin1String("syncMoving"))) posted << n.name;
            });
            // The first name is the one a strip listens to and the second the one it posts, so the
            // two strips are given them crosswise. Swapping the pair in one strip would leave both
            // listening to the same name in mode 1.
            Quotation_QuoteStrip header(names.rowsPost, names.headerPost, names.key);
            Quotation_QuoteStrip rows(names.headerPost, names.rowsPost, names.key);
            // A move posts the new offset; the other strip follows and posts in turn; the first is
            // already there and stays silent. That is what ends the echo, and it makes two posts
            // for each move.
            rows.moveTo(160);
            EXPECT_EQ(header.offset(), 160);
            header.moveTo(80);
            EXPECT_EQ(rows.offset(), 80);
            // Back at the start: the header follows there too.
            rows.moveTo(0);
            EXPECT_EQ(header.offset(), 0);
        }
        if (QLatin1String(mode) == QLatin1String("1")) {
            // Three moves give six posts, the mover's name first each time: the rows to 160, the
            // header to 80, the rows to 0.
            EXPECT_EQ(posted, QStringList({"syncMovingIssueScroller_cell", "syncMovingIssueScroller_title",
                                           "syncMovingIssueScroller_title", "syncMovingIssueScroller_cell",
                                           "syncMovingIssueScroller_cell", "syncMovingIssueScroller_title"}));
        } else {
            // The same six posts under the shared name: hearing its own post does not make a strip
            // post again.
            EXPECT_EQ(posted, QStringList(6, QStringLiteral("syncMovingTimebargainScroller")));
        }
    }
}

} // namespace
