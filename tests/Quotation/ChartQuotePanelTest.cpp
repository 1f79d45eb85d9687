// The quote panels: what each shape shows, its colours, and the level buttons a tap on
// a price goes through.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/View.h"

#include <QPushButton>

using namespace qorv;
using namespace qorv::test;
using Kind = Quotation_RecordingCanvas::Kind;
using Op = Quotation_RecordingCanvas::Op;

namespace {

// Five levels: buy amounts and sell amounts given, prices 10.01 .. 10.05 above and 9.99
// .. 9.95 below the balance of 10.
Quotation_Quote withLevels(Quotation_Quote q, const QList<int>& buys, const QList<int>& sells)
{
    // The lists must hold at least five entries each, as they are read by index without a check.
    // Level 3, for example, gets 9.96 to buy and 10.04 to sell. The quote is taken by value, so
    // the caller's own is untouched.
    for (int i = 0; i < 5; ++i) {
        Quotation_BSPriceAmount level;
        level.buyPrice = 9.99f - 0.01f * i;
        level.sellPrice = 10.01f + 0.01f * i;
        level.buyAmount = buys[i];
        level.sellAmount = sells[i];
        q.bsArray.append(level);
    }
    return q;
}

// Adds to the shared chart fixture a way to paint a panel at its own height and to read a field by
// its caption.
class ChartQuotePanelTest : public ChartFixture {
protected:
    // The value drawn right after a caption (every field draws its caption, then its value).
    static std::optional<Op> valueOf(const Quotation_RecordingCanvas& c, const QString& caption)
    {
        const auto texts = c.ofKind(Kind::Text);
        // The bound stops one short of the end, so a caption that is the very last text gives no
        // value instead of a read past the list. The first matching caption wins.
        for (int i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == caption) return texts[i + 1];
        return std::nullopt;
    }
    // Gives the panel exactly the height it asks for. Tests that want the ticks below the fields
    // paint into a taller rectangle themselves.
    Quotation_RecordingCanvas paint(Quotation_DrawQuote& drawer, bool isH = false)
    {
        Quotation_RecordingCanvas canvas;
        drawer.paintWithContextRef(canvas, QRectF(0, 20, 390, drawer.getHeight()), 5, isH);
        return canvas;
    }
};

TEST_F(ChartQuotePanelTest, ConsignFiguresAndTheirColours)
{
    // The rate is the difference of the two sums over their total: 300 bought and 100 sold give
    // 200 / 400 = 50.00%. Swapped, the rate turns negative while the difference stays 200 without
    // a sign, so only the colour tells its side. With both sums zero there is nothing to divide
    // by, and the rate reads 0.00%.
    const struct {
        const char* name;
        QList<int> buys, sells;
        const char* rate;
        const char* diff;
        Quotation_RHColor::Role colour;
    } rows[] = {
        {"more bought", {100, 100, 50, 50, 0}, {20, 20, 20, 20, 20}, "50.00%", "200", Quotation_RHColor::clIncrease},
        {"more sold", {20, 20, 20, 20, 20}, {100, 100, 50, 50, 0}, "-50.00%", "200", Quotation_RHColor::clDecrease},
        {"nothing either side", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "0.00%", "0", Quotation_RHColor::clEqual},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store(withLevels(quote(10, 10.2f, 10.3f, 9.9f), row.buys, row.sells));
        Quotation_DrawQuote drawer(kAU, nullptr);
        const auto canvas = paint(drawer);
        const auto rate = valueOf(canvas, text("ConsignRate"));
        const auto diff = valueOf(canvas, text("ConsignDiff"));
        // Both captions must have been found before the values are dereferenced.
        ASSERT_TRUE(rate && diff);
        EXPECT_EQ(rate->text, QLatin1String(row.rate));
        EXPECT_EQ(diff->text, QLatin1String(row.diff));
        EXPECT_EQ(rate->color, role(row.colour));
        EXPECT_EQ(diff->color, role(row.colour));
    }
}

TEST_F(ChartQuotePanelTest, MissingValuesShowDashes)
{
    // Type 1 is a market whose panel has the change of holding, which the rows below look up.
    setMarket(1, 93000);
    // Zero and absent are kept apart. A balance of 0 in a stored quote shows as 0.00 and still
    // allows a rise of 10.50 - 0, but no percentage, which would divide by it. Without a quote the
    // balance itself is dashes, while the counted fields fall to 0.
    const struct {
        const char* name;
        std::optional<Quotation_Quote> quote;
        QList<QPair<const char*, const char*>> values;
    } rows[] = {
        {"no current price", quote(10, 0, 0, 0),
         {{"CurPrice", "--"}, {"UpValue", "--"}, {"UpRate", "--"}, {"AmountRate", "--"}, {"YesterdayLast", "10.00"},
          {"ReserveChange", "0"}}},
        {"no balance of yesterday", quote(0, 10.5f, 10.6f, 10.4f),
         {{"UpValue", "10.50"}, {"UpRate", "--"}, {"YesterdayLast", "0.00"}}},
        {"no quote at all", std::nullopt,
         {{"CurPrice", "--"}, {"OpenPrice", "--"}, {"YesterdayLast", "--"}, {"ReserveChange", "0"},
          {"TotalMoney", "--"}, {"ConsignRate", "0.00%"}, {"ConsignDiff", "0"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        store(row.quote);
        Quotation_DrawQuote drawer(kAU, nullptr);
        const auto canvas = paint(drawer);
        for (const auto& [key, value] : row.values) {
            const auto op = valueOf(canvas, text(key));
            // Separates a field that was never drawn from one drawn with the wrong value, and
            // stops before the empty optional is read.
            ASSERT_TRUE(op) << key;
            EXPECT_EQ(op->text, QLatin1String(value)) << key;
        }
        if (!row.quote) {
            EXPECT_FALSE(canvas.hasText(text("Sell") + QStringLiteral("①"))) << "no quote, no level rows";
        }
    }
    store(std::nullopt);
    Quotation_DrawQuote drawer(kAU, nullptr);
    // A missing value also gets the neutral item colour, not that of a rise or a fall.
    EXPECT_EQ(valueOf(paint(drawer), text("TotalMoney"))->color, role(Quotation_RHColor::clItem));
}

TEST_F(ChartQuotePanelTest, IndexAndQuoteSystemPanelsDiffer)
{
    // Status 2 makes the commodity an index. An index shows no order levels, and on type 6 it
    // swaps the change of holding for the turnover rate that the ordinary panel leaves out there.
    // A missing balance of yesterday is dashes on an index but 0.00 on an ordinary commodity.
    const struct {
        const char* name;
        int status;
        quint64 marketType;
        float yesterday;
        QStringList shown, hidden;
        QList<QPair<const char*, const char*>> values;
    } rows[] = {
        {"ordinary, time-bargain type 6", 0, 6, 10, {text("ReserveChange"), text("ConsignRate"), text("Sell") + "⑤"},
         {text("ChangeRate")}, {{"ReserveChange", "-35"}, {"YesterdayLast", "10.00"}}},
        {"index of type 6 takes the turnover rate", 2, 6, 10, {text("ChangeRate")},
         {text("ReserveChange"), text("ConsignRate"), text("Sell") + "①"}, {}},
        {"index without a balance of yesterday", 2, 1, 0, {text("ReserveChange")}, {}, {{"YesterdayLast", "--"}}},
        {"ordinary without a balance of yesterday", 0, 2, 0, {text("ChangeRate")}, {}, {{"YesterdayLast", "0.00"}}},
        {"quote system: one level, four rows", 0, 3, 10, {text("Sell") + "①", text("Buy") + "①", text("LowPrice")},
         {text("Sell") + "②", text("ConsignRate"), text("OutAmount"), text("TotalMoney")}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The status and the market type have to be in memory before the drawer is made, because
        // makeQuoteDrawer is given only the commodity and chooses the panel from what is stored.
        setProperty(row.status, 0.01);
        setMarket(row.marketType, 93000);
        // The five levels are present in each row, so a panel that shows fewer does so by its own
        // shape and not for want of data.
        Quotation_Quote q = withLevels(quote(row.yesterday, 10.2f, 10.3f, 9.9f), {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
        q.reserveChange = -35;
        store(q);
        const auto drawer = makeQuoteDrawer(kAU, nullptr);
        const auto canvas = paint(*drawer);
        for (const QString& t : row.shown) EXPECT_TRUE(canvas.hasText(t)) << t.toStdString();
        for (const QString& t : row.hidden) EXPECT_FALSE(canvas.hasText(t)) << t.toStdString();
        for (const auto& [key, value] : row.values) {
            const auto op = valueOf(canvas, text(key));
            ASSERT_TRUE(op) << key;
            EXPECT_EQ(op->text, QLatin1String(value)) << key;
        }
    }
    setProperty(0, 0.01);
    setMarket(3, 93000);
    // Both shapes are built directly for the same commodity, so the difference in size comes from
    // the panel class and not from the factory's choice.
    Quotation_DrawQuoteQuoteSys quoteSys(kAU, nullptr);
    Quotation_DrawQuote ordinary(kAU, nullptr);
    EXPECT_LT(quoteSys.getHeight(), ordinary.getHeight());
    EXPECT_LT(quoteSys.getWidth(), ordinary.getWidth());
}

TEST_F(ChartQuotePanelTest, TickDirectionMarks)
{
    // The tick before gives the bid of 9.98 and the ask of 10.02 that the next price is judged
    // against.
    const auto previous = tick(1, 10, 5, 9.98f, 10.02f);
    const auto noBid = tick(1, 10, 5, 0, 10.02f);
    // The middle of 9.98 and 10.02 is 10.00: 10.015 counts as up, 9.985 as down, and the middle
    // itself as neither. Without a bid the mark is down, even though 10.05 lies above the ask.
    const struct {
        const char* name;
        const Quotation_BillData* previous;
        float price;
        const char* mark;
        Quotation_RHColor::Role colour;
    } rows[] = {
        {"first tick", nullptr, 10, "-", Quotation_RHColor::clEqual},
        {"at the ask", &previous, 10.02f, "↑", Quotation_RHColor::clIncrease},
        {"at the bid", &previous, 9.98f, "↓", Quotation_RHColor::clDecrease},
        {"exactly between", &previous, 10.0f, "-", Quotation_RHColor::clEqual},
        {"nearer the ask", &previous, 10.015f, "↑", Quotation_RHColor::clIncrease},
        {"nearer the bid", &previous, 9.985f, "↓", Quotation_RHColor::clDecrease},
        {"no bid before", &noBid, 10.05f, "↓", Quotation_RHColor::clDecrease},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto [mark, colour] = Quotation_DrawQuote::tickDirection(row.previous, row.price);
        EXPECT_EQ(mark, QString::fromUtf8(row.mark));
        EXPECT_EQ(colour, row.colour);
    }

    // Drawn under the quote fields, newest last, unless the commodity is an index.
    store(withLevels(quote(10, 10.2f, 10.3f, 9.9f), {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}), {},
          {tick(1, 10, 5, 9.98f, 10.02f), tick(2, 10.02f, 9, 10.0f, 10.03f)});
    Quotation_DrawQuote drawer(kAU, nullptr);
    Quotation_RecordingCanvas canvas;
    // The rectangle is 400 high, so there is room for tick rows below the fields.
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400), 5, false);
    // The second tick trades at 10.02, the ask held by the first, so it is marked up. The first
    // has no tick before it and gets the dash.
    EXPECT_TRUE(canvas.hasText(QStringLiteral("↑")));
    EXPECT_TRUE(canvas.hasText(QStringLiteral("-")));
    // The running totals are 5 and 9, so the second tick's own volume is 4.
    ASSERT_TRUE(canvas.hasText(QStringLiteral("4"))) << "the second tick's volume is the difference";
    // The same ticks are still stored; only the commodity's status changes. An index therefore has
    // to leave them out by choice, and it shows the quote's time.
    setProperty(2, 0.01);
    Quotation_DrawQuoteIndex index(kAU, nullptr);
    Quotation_RecordingCanvas indexCanvas;
    index.paintWithContextRef(indexCanvas, QRectF(0, 0, 390, 400), 5, false);
    EXPECT_FALSE(indexCanvas.hasText(QStringLiteral("↑")));
    EXPECT_TRUE(indexCanvas.hasText(QStringLiteral("09:30:00")));
}

// A tick's volume is its running total less the one held before it. Only the day's first
// tick stands alone; a later tick with none held before it (the newest ticks fetched
// alone) carries the day's running volume, which is no tick's own volume.
TEST_F(ChartQuotePanelTest, TickVolumesCountFromTheTickBefore)
{
    // The last argument is the day's running total. From tick 40 to tick 41 it grows from 29261 to
    // 29273, which is 12 lots.
    const auto first = tick(1, 10, 12);
    const auto before = tick(40, 10, 29261);
    const auto later = tick(41, 10, 29273);
    // The first and the last row both pass no earlier tick. They differ in the tick itself, number
    // 1 against number 41, and only number 1 may show its total as its volume.
    const struct {
        const char* name;
        const Quotation_BillData* previous;
        const Quotation_BillData& tick;
        const char* volume;
    } rows[] = {
        {"the day's first tick", nullptr, first, "12"},
        {"a tick after the one held before it", &before, later, "12"},
        {"a later tick with none held before it", nullptr, later, "--"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Quotation_DrawQuote::tickVolume(row.previous, row.tick), QString::fromLatin1(row.volume));
    }

    // The panel under the quote fields, holding only the newest ticks of the day.
    store(withLevels(quote(10, 10.2f, 10.3f, 9.9f), {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}), {}, {before, later});
    Quotation_DrawQuote drawer(kAU, nullptr);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, 400), 5, false);
    // Tick 41 can be reckoned against tick 40 and shows 12. Tick 40 is the oldest one held, so its
    // total must not appear.
    EXPECT_TRUE(canvas.hasText(QStringLiteral("12")));
    EXPECT_FALSE(canvas.hasText(QStringLiteral("29261"))) << "the day's running volume is no tick's volume";
}

TEST_F(ChartQuotePanelTest, LevelButtonsStayWhileTheGeometryHolds)
{
    // The drawers place their buttons on this view, and it outlives the rows of the loop.
    Quotation_PaintMainView host(QRect(0, 0, 800, 600));
    // The tags run from 1000 for the sell levels and from 2000 for the buy levels, plus the
    // level's index. The quote system has one level on each side.
    const struct {
        const char* name;
        quint64 marketType;
        QList<int> tags;
    } rows[] = {
        {"ordinary", 2, {1000, 1001, 1002, 1003, 1004, 2000, 2001, 2002, 2003, 2004}},
        {"quote system", 3, {1000, 2000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The host is shared, so buttons left by the previous row's drawer would otherwise be
        // counted among this row's.
        qDeleteAll(host.findChildren<QPushButton*>());
        setMarket(row.marketType, 93000);
        store(withLevels(quote(10, 10.2f, 10.3f, 9.9f), {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
        const auto drawer = makeQuoteDrawer(kAU, &host);
        // The map sorts by tag, so its keys compare directly with the ascending list of the row,
        // whatever order the children are found in.
        auto buttons = [&] {
            QMap<int, QPushButton*> out;
            for (auto* b : host.findChildren<QPushButton*>()) out.insert(View::tag(b), b);
            return out;
        };
        // Geometry is kept by value, because the buttons from before the turn may be gone by the
        // time the frames are compared.
        auto frames = [&] {
            QMap<int, QRect> out;
            for (auto* b : host.findChildren<QPushButton*>()) out.insert(View::tag(b), b->geometry());
            return out;
        };
        Quotation_RecordingCanvas canvas;
        drawer->paintWithContextRef(canvas, QRectF(0, 0, 390, 200), 5, false);
        const auto first = buttons();
        const auto firstFrames = frames();
        EXPECT_EQ(first.keys(), row.tags);
        drawer->paintWithContextRef(canvas, QRectF(0, 0, 390, 200), 5, false);
        drawer->paintWithContextRef(canvas, QRectF(0, 0, 390, 200), 5, false);
        // This compares pointers: repainting into the same rectangle must keep the very same
        // button objects, not make equal new ones. A button replaced between press and release
        // would lose the tap.
        EXPECT_EQ(buttons(), first) << "same geometry, same buttons";
        // Another rectangle and the landscape flag change the layout, so each level needs its
        // button in a new place.
        drawer->paintWithContextRef(canvas, QRectF(0, 0, 700, 300), 5, true);
        const auto turned = frames();
        EXPECT_EQ(turned.keys(), row.tags) << "one button per level, the old ones replaced";
        for (int tag : row.tags) EXPECT_NE(turned.value(tag), firstFrames.value(tag)) << tag;
    }
}

// A tapped level hands on the price the level shows, with the commodity's decimals: its
// float widened to a double would fill a panel with "453.29998779296875", off the tick.
TEST_F(ChartQuotePanelTest, ALevelTapPostsThePriceTheLevelShows)
{
    // Collects the posted texts in order. It and the counter below are captured by reference, and
    // the context object declared after them is destroyed before them.
    QStringList posted;
    int others = 0;
    QObject context;
    NotificationCenter::defaultCenter().addObserver(QLatin1String(Quotation_LevelTap::kSenderPrice), &context,
                                                    [&](const Notification& n) {
                                                        // A price must travel as a string. Any other payload
                                                        // is counted in others, which has to be zero at the
                                                        // end.
                                                        if (const QString* p = n.objectAs<QString>()) posted << *p;
                                                        else ++others;
                                                    });
    Quotation_LevelTap::post(true, 0);
    EXPECT_TRUE(posted.isEmpty()) << "before any quote nothing is posted";

    store(withLevels(quote(10, 10.2f, 10.3f, 9.9f), {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
    Quotation_PaintMainView host(QRect(0, 0, 390, 600));
    Quotation_DrawQuote drawer(kAU, &host);
    Quotation_RecordingCanvas canvas;
    drawer.paintWithContextRef(canvas, QRectF(0, 0, 390, drawer.getHeight()), 5, false);
    for (auto* b : host.findChildren<QPushButton*>()) {
        // Tag 1000 is the first sell level at 10.01, and 2003 the fourth buy level at 9.99 - 0.03
        // = 9.96. Clicking the real buttons tests the way from the panel to the posting.
        if (View::tag(b) == 1000) b->click();
        if (View::tag(b) == 2003) b->click();
    }
    EXPECT_EQ(posted, (QStringList{"10.01", "9.96"}));
    // The quote has levels 0 to 4, so index 7 must be turned away before the array is read.
    Quotation_LevelTap::post(false, 7);
    EXPECT_EQ(posted.size(), 2) << "a level the quote lacks posts nothing";

    // The commodity's decimals decide the text, as they decide what the level shows.
    const struct {
        // The step sets the decimals: both 0.01 and 0.05 give two, 0.1 gives one and 1 gives none.
        // The nearest float to 453.3 is slightly below it, and rounding to those decimals restores
        // the price.
        int status;
        double step;
        float price;
        const char* text;
    } cases[] = {
        {0, 0.01, 453.3f, "453.30"},
        {0, 0.05, 453.3f, "453.30"},
        {0, 0.1, 453.3f, "453.3"},
        {0, 1, 4533.0f, "4533"},
        {0, 0.001, 2.125f, "2.125"},
        {2, 0.001, 453.3f, "453.30"},   // an index commodity shows two decimals
    };
    for (const auto& c : cases) {
        setProperty(c.status, c.step);
        // A new quote with a single level, so index 0 on either side is the price of this case.
        Quotation_Quote q = quote(10, 10.2f, 10.3f, 9.9f);
        Quotation_BSPriceAmount level;
        level.sellPrice = c.price;
        level.buyPrice = c.price;
        q.bsArray.append(level);
        // There is no paint between this and the posts, so the price must be read from the stored
        // quote at the moment of the tap.
        store(q);
        // Drops the texts of the case before, so the comparison sees just the two posts below.
        posted.clear();
        Quotation_LevelTap::post(true, 0);
        // Both sides carry the same price, so the two posts must give the same text twice.
        Quotation_LevelTap::post(false, 0);
        EXPECT_EQ(posted, (QStringList{QLatin1String(c.text), QLatin1String(c.text)})) << c.price << " step " << c.step;
    }
    EXPECT_EQ(others, 0);
}

} // namespace
