// A board row draws its texts, lines and buttons itself. What it draws must be what the row
// of one label per text, a view per half, a view for the line and a button widget per button
// drew: the reference row below is that row, laid out as the board laid it out, and both are
// rendered and compared pixel by pixel over rows of every kind.
#include "KioskBoard.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// The high and low colours go to figures 0 and 5 (the highest prices) and to 1 and 4 (the lowest),
// in both halves; the other four figures keep the label's own colour.
const QColor kHigh(233, 48, 56);
const QColor kLow(0, 153, 0);
const QColor kLine(220, 220, 220);
// The position in this list is the slot number used for captions, figures and fields alike: 0 to 3
// are the sell half from left to right, 4 to 7 the buy half. Reordering it without reordering the
// fields puts a caption over another figure.
const char* const kCaptionKeys[] = {"sellHighestPrice", "sellLowestPrice", "sellLowestPriceCount", "sellQuantity",
                                    "buyLowestPrice",   "buyHighestPrice", "buyHighestPriceCount", "buyQuantity"};

using Quote = std::shared_ptr<const Listing_QuoteBoard::Row>;

// The row made of widgets: a label per text, a view per half, a view for the line and the
// three buttons, each placed where the board placed it.
class WidgetRow : public TableViewCell {
public:
    // held: the button held down by a press (mark, pick buy, pick sell), or -1.
    WidgetRow(const Listing_BoardProfile& profile, const QString& mode, const Quote& q, bool marked, int width, int held)
        : add_(new Button(this)),
          pickBuy_(new Button(text(profile, "pickBuyOrder"), this)),
          pickSell_(new Button(text(profile, "pickSellOrder"), this)),
          name_(new Label(this)),
          id_(new Label(this)),
          sell_(new QWidget(this)),
          buy_(new QWidget(this)),
          line_(new QWidget(this))
    {
        add_->setTitle(text(profile, "addToCustomCommodity"));
        add_->setTitle(text(profile, "removeFromCustomCommodity"), Button::Selected);
        for (Button* b : {add_, pickBuy_, pickSell_}) {
            Layer::of(b)->setCornerRadius(4);
            b->setTitleFont(Fonts::system(13));
            b->setTitleColor(Qt::white);
        }
        add_->setBackgroundColor(QColor(255, 128, 0));
        pickBuy_->setBackgroundColor(QColor(231, 47, 46));
        pickSell_->setBackgroundColor(QColor(70, 145, 241));
        add_->setSelected(marked);
        name_->setAdjustsFontSizeToFitWidth(true);
        name_->setLabelFont(Fonts::boldSystem(15));
        id_->setTextColor(QColor(128, 128, 128));
        Layer::of(line_)->setBackgroundColor(kLine);
        // Both lists are filled in slot order, so placeHalf can address a half by its first slot.
        // The labels belong to their half, which hides them along with itself.
        QList<Label*> captions, figures;
        for (int i = 0; i < 8; ++i) {
            QWidget* half = i < 4 ? sell_ : buy_;
            auto* caption = new Label(text(profile, kCaptionKeys[i]), half);
            caption->setLabelFont(Fonts::system(12));
            caption->setTextColor(QColor(128, 128, 128));
            auto* figure = new Label(QStringLiteral("--"), half);
            figure->setLabelFont(Fonts::system(14));
            captions.append(caption);
            figures.append(figure);
        }
        figures[0]->setTextColor(kHigh);
        figures[5]->setTextColor(kHigh);
        figures[1]->setTextColor(kLow);
        figures[4]->setTextColor(kLow);
        // Crosswise totals swap the figures of slots 3 and 7 but not their captions. With the
        // sample quote, slot 3 then shows 25 instead of 40 and slot 7 shows 40 instead of 25.
        const bool crosswise = profile.crosswiseTotals;
        name_->setText(q ? q->commodityName : QString());
        id_->setText(q ? q->commodityID : QString());
        // Stands in for each field when there is no quote. The array holds pointers, so this
        // string has to live until the loop below has read them.
        const QString empty;
        const QString* fields[] = {q ? &q->sellHighestPrice : &empty,
                                   q ? &q->sellLowestPrice : &empty,
                                   q ? &q->sellLowestPriceCount : &empty,
                                   q ? (crosswise ? &q->buyQuantity : &q->sellQuantity) : &empty,
                                   q ? &q->buyLowestPrice : &empty,
                                   q ? &q->buyHighestPrice : &empty,
                                   q ? &q->buyHighestPriceCount : &empty,
                                   q ? (crosswise ? &q->sellQuantity : &q->buyQuantity) : &empty};
        // The text rule comes from Listing_BoardRows, as do the halves and the height below, so a
        // change there changes this reference too.
        for (int i = 0; i < 8; ++i) figures[i]->setText(Listing_BoardRows::figure(*fields[i]));

        const Listing_BoardRows::Halves h = Listing_BoardRows::halves(mode);
        sell_->setVisible(h.sell);
        pickSell_->setVisible(h.sell);
        buy_->setVisible(h.buy);
        pickBuy_->setVisible(h.buy);
        line_->setVisible(h.line);
        resize(width, Listing_BoardRows::rowHeight(mode));
        const int w = width;
        // The name and ID end 8 points before the mark button. At width 390 that leaves 134
        // points; at 250 the sum is -6, and the clamp makes it 0 rather than a negative width.
        const int textWidth = qMax(0, w - 236 - 8 - 12);
        name_->setGeometry(12, 8, textWidth, 24);
        id_->setGeometry(12, 32, textWidth, 18);
        add_->setGeometry(w - 236, 14, 70, 28);
        pickSell_->setGeometry(w - 156, 14, 68, 28);
        // When the buy half stands alone, w - 156 + 76 is w - 80 again, so the button keeps its
        // right-hand place: x 310 at width 390. The bare w - 156 remains only when neither half is
        // shown, and the button is hidden then.
        pickBuy_->setGeometry(h.sell ? w - 80 : w - 156 + (h.buy && !h.sell ? 76 : 0), 14, 68, 28);
        int y = 56;
        // Places four columns and moves y down by one half. It captures y by reference, so the
        // order of the calls below decides what stands where.
        const auto placeHalf = [&](QWidget* half, int first) {
            half->setGeometry(0, y, w, 56);
            for (int i = 0; i < 4; ++i) {
                // Multiplying before dividing spreads the rounding over the columns: at width 390
                // they start at 12, 103, 195 and 286, each 91 wide. Adding up 91s would put the
                // last at 285, and one pixel is enough to fail the comparison.
                const int x = 12 + i * (w - 24) / 4;
                captions[first + i]->setGeometry(x, 4, (w - 24) / 4, 18);
                figures[first + i]->setGeometry(x, 24, (w - 24) / 4, 22);
            }
            y += 56;
        };
        if (h.sell) placeHalf(sell_, 0);
        // Has to come between the two halves: with both shown, y is 112 here, the end of the sell
        // half and the start of the buy half.
        line_->setGeometry(12, y, w - 24, 1);
        if (h.buy) placeHalf(buy_, 4);
        // The buttons are created before the labels and halves, so they lie beneath those siblings
        // until raised.
        for (Button* b : {add_, pickSell_, pickBuy_}) b->raise();
        if (held >= 0) (held == 0 ? add_ : held == 1 ? pickBuy_ : pickSell_)->setDown(true);
    }

private:
    static QString text(const Listing_BoardProfile& profile, const char* key)
    {
        return profile.module.bundle().localizedString(QLatin1String(key));
    }

    Button* add_;
    Button* pickBuy_;
    Button* pickSell_;
    Label* name_;
    Label* id_;
    QWidget* sell_;
    QWidget* buy_;
    QWidget* line_;
};

// The eight figures all differ, so one drawn in the wrong column changes the picture. The row is
// returned mutable for the cases that alter it.
std::shared_ptr<Listing_QuoteBoard::Row> quote(const char* id, const char* name)
{
    auto row = std::make_shared<Listing_QuoteBoard::Row>();
    row->commodityID = QString::fromUtf8(id);
    row->commodityName = QString::fromUtf8(name);
    row->sellHighestPrice = QStringLiteral("268.10");
    row->sellLowestPrice = QStringLiteral("268.02");
    row->sellLowestPriceCount = QStringLiteral("5");
    row->sellQuantity = QStringLiteral("40");
    row->buyLowestPrice = QStringLiteral("267.90");
    row->buyHighestPrice = QStringLiteral("267.98");
    row->buyHighestPriceCount = QStringLiteral("3");
    row->buyQuantity = QStringLiteral("25");
    return row;
}

struct RowCase {
    const char* name;
    const char* mode;
    // For a missing commodity the function returns a null pointer; the function itself must be
    // set, since the test calls it unconditionally.
    std::function<std::shared_ptr<Listing_QuoteBoard::Row>()> row;   // null: the commodity left the table
    // The cases fill these fields by position, as in "true, false, 390, 0", so a new field belongs
    // at the end.
    bool marked = false;
    bool crosswise = false;
    int width = 390;
    int held = -1;   // the button held down by a press, or -1
};

class BoardRowPictureTest : public QorvTest, public ::testing::WithParamInterface<RowCase> {};

QImage picture(QWidget& row)
{
    // A new QImage holds undefined memory. Without the fill, pixels that the row leaves unpainted
    // could differ from one picture to the other.
    QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    row.render(&image);
    return image;
}

TEST_P(BoardRowPictureTest, ThePaintedRowDrawsWhatTheRowOfWidgetsDrew)
{
    const RowCase& c = GetParam();
    Listing_BoardProfile profile = kioskBoardProfile();
    profile.crosswiseTotals = c.crosswise;
    const QString mode = QLatin1String(c.mode);
    Listing_QuoteBoard board;
    const auto row = c.row();
    // The row's commodity: the quote's, or one the table no longer holds.
    auto info = row ? row : quote("GONE", "");
    // Without a quote the board stays empty while info still carries the ID GONE and a full set of
    // figures. The reference gets null and shows no name, no ID and dashes, so the painted row
    // must not draw from info.
    if (row) board.quotationDic.insert(row->commodityID, row);

    Listing_CommodityCell painted(profile);
    painted.resize(c.width, Listing_BoardRows::rowHeight(mode));
    painted.matchDataWith(info, board, mode);
    painted.addToCustomButton()->setSelected(c.marked);
    if (c.held >= 0) {
        // The press is sent straight to the row and never released, so the button is still down
        // when the picture is taken. The assertion stops the case if the press missed.
        const QPoint at = painted.button(c.held)->geometry().center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&painted, &press);
        ASSERT_TRUE(painted.button(c.held)->isDown());
    }
    WidgetRow widgets(profile, mode, row, c.marked, c.width, c.held);
    // The pixel loop reads both images within the bounds of the first, so unequal sizes must end
    // the test here.
    ASSERT_EQ(painted.size(), widgets.size());

    const QImage want = picture(widgets);
    const QImage got = picture(painted);
    // The first half's captions and figures are drawn at all: two blank pictures would
    // compare equal.
    int inked = 0;
    // This band is where the first shown half stands, whichever half that is. The captions' grey,
    // at lightness 128, counts as ink; the line's 220 would not.
    for (int y = 56; y < 112; ++y)
        for (int x = 0; x < got.width() / 2; ++x) inked += QColor::fromRgba(got.pixel(x, y)).lightness() < 200;
    EXPECT_GT(inked, 0) << "nothing drawn where the first half's texts stand";
    int differing = 0;
    QPoint first(-1, -1);
    // The && reaches differing++ only for unequal pixels, so first keeps the topmost differing
    // pixel, and the leftmost within that line.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (want.pixel(x, y) != got.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    if (differing) {
        want.save(tempPath() + QStringLiteral("/widgets.png"));
        got.save(tempPath() + QStringLiteral("/painted.png"));
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

// Each case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, BoardRowPictureTest,
    ::testing::Values(
        RowCase{"BothHalvesEveryFigure", "0", [] { return quote("120001", "大红袍茶饼"); }},
        RowCase{"ZeroEmptyAndMissingFiguresShowDashes", "0",
                [] {
                    // Zero, null, empty and negative values land in slots 0, 2, 4 and 7, so each
                    // half mixes dashes with figures shown as received.
                    auto q = quote("120002", "普洱熟茶");
                    q->sellHighestPrice = QStringLiteral("0");
                    q->sellLowestPriceCount = QString();
                    q->buyLowestPrice = QStringLiteral("");
                    q->buyQuantity = QStringLiteral("-3");
                    return q;
                }},
        RowCase{"ALongNameShrinksALongIDIsCutShort", "0",
                [] { return quote("LONGCOMMODITYIDENTIFIER0001", "特级云南普洱熟茶饼二零二六年春季珍藏限量版"); }},
        RowCase{"AMarkedRowShowsTheUnmark", "0", [] { return quote("120003", "东北大米"); }, true},
        RowCase{"BuyHalfOnly", "1", [] { return quote("120004", "五常香米"); }},
        RowCase{"SellHalfOnly", "2", [] { return quote("120005", "新疆棉花"); }},
        RowCase{"TotalsCrossOver", "0", [] { return quote("120001", "大红袍茶饼"); }, false, true},
        RowCase{"ACommodityThatLeftTheTable", "0", [] { return std::shared_ptr<Listing_QuoteBoard::Row>(); }},
        RowCase{"ANarrowRowLeavesTheNameNoRoom", "0", [] { return quote("120001", "大红袍茶饼"); }, false, false, 250},
        RowCase{"AHeldMarkFadesItsTitle", "0", [] { return quote("120003", "东北大米"); }, true, false, 390, 0},
        RowCase{"AHeldPickBuyStandingAloneFadesItsTitle", "1", [] { return quote("120004", "五常香米"); }, false, false, 390, 1},
        RowCase{"AHeldPickSellFadesItsTitle", "2", [] { return quote("120005", "新疆棉花"); }, false, false, 390, 2},
        RowCase{"LongFiguresShowWhole", "0",
                [] {
                    // The long texts sit in slots 0 and 7, the first and last columns, where each
                    // has 91 points of room at width 390.
                    auto q = quote("120005", "新疆棉花");
                    q->sellHighestPrice = QStringLiteral("123456789012.55");
                    q->buyQuantity = QStringLiteral("99999999999999");
                    return q;
                }}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

} // namespace
