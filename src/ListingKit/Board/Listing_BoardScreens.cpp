/*
 * Shows a module's commodity board and leads from it to a commodity's detail screen. The frame
 * makes two list pages, the whole board and the custom one; a page builds rows from the quote
 * table, keeps quotes coming while it is on screen, and rebuilds or merely refreshes rows as
 * broadcasts arrive. A row paints its texts and buttons itself instead of holding child widgets,
 * so press, focus and key handling is done by hand and ends in one tap step. Marked IDs live in
 * the page's list and in the device's store, which the search list's mark buttons change as well.
 */
#include "ListingKit/Board/Listing_BoardScreens.h"

#include "HttpTrade/QorvLog.h"
#include "ListingKit/Board/Listing_CustomCommodities.h"
#include "ListingKit/Board/Listing_DetailScreens.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextLayoutCache.h"
#include "platform/ui/View.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <vector>

namespace qorv {

namespace listingBoard {

const QColor kHigh(233, 48, 56);
const QColor kLow(0, 153, 0);
const QColor kRed(231, 47, 46);
const QColor kLine(220, 220, 220);
// The order is shared by captions_, figures_ and the field list in refresh: 0 to 3 belong to the
// sell half, 4 to 7 to the buy half. Moving a key here alone would put a caption over another
// figure.
const char* const kCaptionKeys[] = {"sellHighestPrice", "sellLowestPrice", "sellLowestPriceCount", "sellQuantity",
                                    "buyLowestPrice",   "buyHighestPrice", "buyHighestPriceCount", "buyQuantity"};

QString textOf(const Listing_BoardProfile& profile, const char* key)
{
    return profile.module.bundle().localizedString(QLatin1String(key));
}

void showMessage(const Listing_BoardProfile& profile, const QString& key)
{
    // A profile with its own notice takes the localized text and no alert is made.
    if (profile.markNotice) {
        profile.markNotice(profile.module.bundle().localizedString(key));
        return;
    }
    // On the module's road: a check alert or a refusal on screen is closed first, never covered.
    ModuleAlerts::present(profile.module.moduleKey(), AlertCause::repeating(QStringLiteral("custom mark")),
                          [message = profile.module.bundle().localizedString(key),
                           button = textOf(profile, "confirmButtonTitile")] {
                              auto* alert = new AlertController(QString(), message);
                              alert->addAction(button, AlertAction::Style::Cancel);
                              return alert;
                          });
}

} // namespace listingBoard

using namespace listingBoard;

// ---------------------------------------------------------------- row

Listing_CommodityCell::Listing_CommodityCell(const Listing_BoardProfile& profile, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("CommodityCell")), parent),
      buttonFont_(Fonts::system(13)),
      crosswise_(profile.crosswiseTotals)
{
    setSelectionStyle(SelectionStyle::None);
    // A click on a button gives the row the focus, as it gave the button widget before.
    setFocusPolicy(Qt::StrongFocus);
    // The entries stand in the order of Mark, PickBuy and PickSell, because the position becomes
    // the button's index and tap switches on it. Only the mark button has a second title for its
    // selected state; the pick buttons repeat theirs.
    const struct {
        const char* name;
        const char* title;
        const char* selectedTitle;
        QColor background;
    } kinds[] = {{"addToCustomButton", "addToCustomCommodity", "removeFromCustomCommodity", QColor(255, 128, 0)},
                 {"pickbuyOrderButton", "pickBuyOrder", "pickBuyOrder", kRed},
                 {"pickSellOrderButton", "pickSellOrder", "pickSellOrder", QColor(70, 145, 241)}};
    for (int i = 0; i < 3; ++i) {
        Listing_RowButton& b = buttons_[i];
        b.row_ = this;
        b.index_ = i;
        b.name_ = QLatin1String(kinds[i].name);
        b.title_ = textOf(profile, kinds[i].title);
        b.selectedTitle_ = textOf(profile, kinds[i].selectedTitle);
        b.background_ = kinds[i].background;
    }
    name_.font = Fonts::boldSystem(15);
    name_.color = Qt::black;
    name_.shrinksToFit = true;
    id_.font = Fonts::system(17);
    id_.color = QColor(128, 128, 128);
    line_.color = kLine;
    for (int i = 0; i < 8; ++i) {
        Listing_RowPart caption;
        caption.shown = textOf(profile, kCaptionKeys[i]);
        caption.font = Fonts::system(12);
        caption.color = QColor(128, 128, 128);
        Listing_RowPart figure;
        figure.shown = QStringLiteral("--");
        figure.font = Fonts::system(14);
        figure.color = Qt::black;
        captions_.append(caption);
        figures_.append(figure);
    }
    // By the shared order, 0 and 5 are the highest prices and 1 and 4 the lowest; counts and
    // totals stay black.
    figures_[0].color = kHigh;
    figures_[5].color = kHigh;
    figures_[1].color = kLow;
    figures_[4].color = kLow;
}

bool Listing_RowButton::isVisibleTo(const QWidget* ancestor) const
{
    // Asked about the row itself, only the button's own flag counts; for a wider ancestor the row
    // has to be visible as well, as it would for a child widget.
    return !hidden_ && (ancestor == row_ || row_->isVisibleTo(ancestor));
}

void Listing_RowButton::setSelected(bool selected)
{
    if (selected_ == selected) return;
    selected_ = selected;
    row_->update(frame_);
}

bool Listing_RowButton::isDown() const
{
    // Both parts are needed: the press began on this button, and the pointer is still over it.
    // Dragging off lifts the button while the press itself goes on.
    return row_->pressed_ == index_ && row_->pressInside_;
}

bool Listing_RowButton::hasFocus() const
{
    return row_->hasFocus() && row_->focused_ == index_;
}

void Listing_RowButton::click()
{
    // Mouse, keyboard and calls from code all end in tap, and each of these ways leaves a hidden
    // button without effect.
    if (!hidden_) row_->tap(index_);
}

void Listing_CommodityCell::tap(int index)
{
    // The row may be handed to another commodity, or the screen may go, by what a tap does.
    switch (index) {
    case Mark:
        emit markTapped();
        break;
    case PickBuy:
        emit pickBuyTapped();
        break;
    case PickSell:
        emit pickSellTapped();
        break;
    default:
        break;
    }
}

Listing_RowButton* Listing_CommodityCell::buttonAt(const QPoint& pos)
{
    // The buttons are not widgets and get no events of their own, so a point is matched against
    // their frames. A hidden button keeps its frame from the last layout, which is why the flag is
    // tested too.
    for (Listing_RowButton& b : buttons_)
        if (!b.hidden_ && b.frame_.contains(pos)) return &b;
    return nullptr;
}

bool Listing_CommodityCell::takesTapAt(const QPoint& pos) const
{
    // buttonAt changes nothing; the cast only lets this const question use the same lookup as the
    // press.
    return const_cast<Listing_CommodityCell*>(this)->buttonAt(pos) != nullptr;
}

void Listing_CommodityCell::mousePressEvent(QMouseEvent* event)
{
    Listing_RowButton* b = event->button() == Qt::LeftButton ? buttonAt(event->position().toPoint()) : nullptr;
    if (!b) {
        TableViewCell::mousePressEvent(event);
        return;
    }
    // The press is kept as an index so that the move and release events know which button they
    // belong to. A press beside the buttons goes to the base class as an ordinary press on the
    // row; one on a button stops here. The focus moves without a ring, since the mouse brought it.
    pressed_ = b->index_;
    pressInside_ = true;
    moveFocusTo(b->index_, false);
    update(b->frame_);
    event->accept();
}

void Listing_CommodityCell::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_ < 0) {
        TableViewCell::mouseMoveEvent(event);
        return;
    }
    // A press dragged off the button lets it go up, as a button shows it.
    const bool inside = buttons_[pressed_].frame_.contains(event->position().toPoint());
    if (inside != pressInside_) {
        pressInside_ = inside;
        update(buttons_[pressed_].frame_);
    }
}

void Listing_CommodityCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ < 0 || event->button() != Qt::LeftButton) {
        TableViewCell::mouseReleaseEvent(event);
        return;
    }
    // The press is cleared and the button redrawn before tap runs, because the tap may hand the
    // row on or take the screen away. Keep tap the last step: nothing of the row may be touched
    // after it.
    const int index = pressed_;
    pressed_ = -1;
    pressInside_ = false;
    update(buttons_[index].frame_);
    // Lifted where it was pressed: the touch-up-inside of the phone's button.
    if (buttons_[index].frame_.contains(event->position().toPoint()) && !buttons_[index].hidden_) tap(index);
}

// The search starts beside the given index, which may lie just outside the range: -1 going forward
// begins at button 0, and 3 going backward begins at button 2. The answer is -1 when no shown
// button is left in that direction.
int Listing_CommodityCell::shownButtonFrom(int from, bool next) const
{
    for (int i = next ? from + 1 : from - 1; i >= 0 && i < 3; i += next ? 1 : -1)
        if (!buttons_[i].hidden_) return i;
    return -1;
}

void Listing_CommodityCell::moveFocusTo(int index, bool byKeyboard)
{
    // The old place and its ring are noted before the fields change, so the button that loses the
    // ring can still be redrawn. An index of -1 leaves the row without a focused button.
    const int from = focused_;
    const bool ringBefore = keyboardFocus_;
    focused_ = index;
    keyboardFocus_ = byKeyboard;
    // The ring reaches two pixels beyond the button's frame, so the redrawn area does too; without
    // that margin the ring's outer edge would stay on screen after the focus moved on.
    if (from >= 0 && ringBefore) update(buttons_[from].frame_.adjusted(-2, -2, 2, 2));
    if (index < 0) return;
    if (byKeyboard) update(buttons_[index].frame_.adjusted(-2, -2, 2, 2));
    // A screen reader names the focused row by the button the keys act on.
    const QString name = buttons_[index].currentTitle() + (info_ ? QLatin1Char(' ') + info_->commodityName : QString());
    if (accessibleName() != name) setAccessibleName(name);
}

void Listing_CommodityCell::focusInEvent(QFocusEvent* event)
{
    TableViewCell::focusInEvent(event);
    // Tab enters at the first shown button, back-tab at the last; a click has chosen its own.
    const bool tab = event->reason() == Qt::TabFocusReason;
    const bool backtab = event->reason() == Qt::BacktabFocusReason;
    // Any way in other than Tab and back-tab, such as the window becoming active again, keeps the
    // last button if it is still shown, else takes the first shown one, and draws no ring.
    int to = focused_;
    if (tab) to = shownButtonFrom(-1, true);
    else if (backtab) to = shownButtonFrom(3, false);
    else if (to < 0 || buttons_[to].hidden_) to = shownButtonFrom(-1, true);
    moveFocusTo(to, tab || backtab);
}

void Listing_CommodityCell::focusOutEvent(QFocusEvent* event)
{
    TableViewCell::focusOutEvent(event);
    // Only the ring goes. focused_ keeps its value, so a focus that returns without Tab finds the
    // same button again.
    if (keyboardFocus_ && focused_ >= 0) update(buttons_[focused_].frame_.adjusted(-2, -2, 2, 2));
    keyboardFocus_ = false;
}

bool Listing_CommodityCell::focusNextPrevChild(bool next)
{
    // Tab steps through the row's shown buttons before it leaves the row.
    if (hasFocus()) {
        // With no button focused yet the search enters from outside the range, as in
        // shownButtonFrom. In mode "1" the pick-sell button is hidden: Tab goes from 0 to 1, then
        // finds nothing at 2, gets -1 and leaves the row through the base class.
        const int to = shownButtonFrom(focused_ < 0 ? (next ? -1 : 3) : focused_, next);
        if (to >= 0) {
            moveFocusTo(to, true);
            return true;
        }
    }
    return TableViewCell::focusNextPrevChild(next);
}

void Listing_CommodityCell::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) && focused_ >= 0
        && !buttons_[focused_].hidden_) {
        tap(focused_);
        return;
    }
    // The arrows are used up here even when no shown button lies that way, so at the outer button
    // the focus stays where it is and the base class does not get the key.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && focused_ >= 0) {
        const int to = shownButtonFrom(focused_, key == Qt::Key_Right);
        if (to >= 0) moveFocusTo(to, true);
        return;
    }
    TableViewCell::keyPressEvent(event);
}

void Listing_CommodityCell::matchDataWith(const Listing_BoardRows::Quote& info, const Listing_QuoteBoard& board,
                                          const QString& mode)
{
    // The kept quote tells the row which commodity it stands for, and its name goes into the
    // accessible name. The texts on show are read from the board by ID in refresh, so a row made
    // from an older quote still shows the current one.
    info_ = info;
    refresh(board, mode);
}

bool Listing_CommodityCell::setShown(Listing_RowPart& part, const QString& text)
{
    // A null and an empty text compare equal in Qt, so the null state is compared separately and a
    // switch between the two counts as a change.
    if (part.shown == text && part.shown.isNull() == text.isNull()) return false;
    part.shown = text;
    return true;
}

bool Listing_CommodityCell::refresh(const Listing_QuoteBoard& board, const QString& mode)
{
    bool changed = false;
    // The halves are laid out only when the mode differs from the last one, so an ordinary
    // broadcast costs just the text comparisons below.
    if (mode != mode_) {
        mode_ = mode;
        layoutHalves();
        changed = true;
    }
    // The latest quote of the commodity; one that left the table shows nothing.
    const Listing_BoardRows::Quote q = info_ ? board.quote(info_->commodityID) : nullptr;
    // The |= form runs setShown even when changed is already true. A short-circuiting || would
    // leave the later texts stale once one had changed.
    changed |= setShown(name_, q ? q->commodityName : QString());
    changed |= setShown(id_, q ? q->commodityID : QString());
    const QString empty;
    // With crosswise totals the sell half shows the quote's buyQuantity and the buy half its
    // sellQuantity; prices and counts stay on their own sides.
    const QString* sellTotal = q ? (crosswise_ ? &q->buyQuantity : &q->sellQuantity) : &empty;
    const QString* buyTotal = q ? (crosswise_ ? &q->sellQuantity : &q->buyQuantity) : &empty;
    // The order must match kCaptionKeys. Pointers spare eight string copies per row and broadcast;
    // they stay valid because q holds the quote, and empty lives, until the loop is done.
    const QString* fields[] = {q ? &q->sellHighestPrice : &empty,   q ? &q->sellLowestPrice : &empty,
                               q ? &q->sellLowestPriceCount : &empty, sellTotal,
                               q ? &q->buyLowestPrice : &empty,      q ? &q->buyHighestPrice : &empty,
                               q ? &q->buyHighestPriceCount : &empty, buyTotal};
    for (int i = 0; i < 8; ++i) changed |= setShown(figures_[i], Listing_BoardRows::figure(*fields[i]));
    // A row whose texts stayed is not drawn again: a broadcast moves a few rows of a screen.
    if (changed) update();
    return changed;
}

void Listing_CommodityCell::layoutHalves()
{
    const Listing_BoardRows::Halves h = Listing_BoardRows::halves(mode_);
    sellView_.hidden = !h.sell;
    buttons_[PickSell].hidden_ = !h.sell;
    buyView_.hidden = !h.buy;
    buttons_[PickBuy].hidden_ = !h.buy;
    line_.hidden = !h.line;
    // Frames depend on which halves show, so the layout runs again at the same size. The null
    // event tells resizeEvent that Qt sent no resize, and the base class is then left out.
    resizeEvent(nullptr);
}

void Listing_CommodityCell::resizeEvent(QResizeEvent* event)
{
    if (event) TableViewCell::resizeEvent(event);
    const int w = width();
    const Listing_BoardRows::Halves h = Listing_BoardRows::halves(mode_);
    // The name and the ID end short of the buttons, which take the taps laid on them.
    const int textWidth = qMax(0, w - 236 - 8 - 12);
    // In a row 375 wide the text gets 375 - 236 - 8 - 12 = 119 pixels and ends at 131, while the
    // mark button starts at 139. The qMax where the width is worked out keeps a very narrow row
    // from getting a negative one.
    name_.frame = QRect(12, 8, textWidth, 24);
    id_.frame = QRect(12, 32, textWidth, 18);
    buttons_[Mark].frame_ = QRect(w - 236, 14, 70, 28);
    // The pick-buy button takes the sell button's place when it stands alone.
    buttons_[PickSell].frame_ = QRect(w - 156, 14, 68, 28);
    buttons_[PickBuy].frame_ = QRect(h.sell ? w - 80 : w - 156 + (h.buy && !h.sell ? 76 : 0), 14, 68, 28);
    int y = 56;
    const int halfHeight = 56;
    // A half takes the current y and then moves it down, so a lone buy half starts at 56, right
    // under the name, and with both halves it starts at 112, where the line is drawn as well.
    const auto placeHalf = [&](Listing_RowPart& half, int first) {
        half.frame = QRect(0, y, w, halfHeight);
        for (int i = 0; i < 4; ++i) {
            // Multiplying before dividing keeps rounding from adding up over the columns. For a
            // width of 375 the columns start at 12, 99, 187 and 275, each 87 wide, so the last one
            // ends at 362, inside the right margin of 12.
            const int x = 12 + i * (w - 24) / 4;
            captions_[first + i].frame = QRect(x, y + 4, (w - 24) / 4, 18);
            figures_[first + i].frame = QRect(x, y + 24, (w - 24) / 4, 22);
        }
        y += halfHeight;
    };
    if (h.sell) placeHalf(sellView_, 0);
    line_.frame = QRect(12, y, w - 24, 1);
    if (h.buy) placeHalf(buyView_, 4);
    update();
}

namespace {

// The rounded background of a board row's button (radius 4 at every corner), traced as the
// platform's layer traces it, so the painted button has the widget's pixels.
QPainterPath roundedButtonPath(const QRectF& r)
{
    // The radius is capped at half the shorter side so that opposite corners cannot overlap: a box
    // 28 high keeps 4, one 6 high gets 3. A box without area gives 0 and is added as a plain
    // rectangle.
    const qreal rad = qMin<qreal>(4, qMin(r.width(), r.height()) / 2);
    QPainterPath path;
    if (rad <= 0) {
        path.addRect(r);
        return path;
    }
    // The outline runs clockwise from the top edge. Qt counts arc angles counter-clockwise, so
    // each corner sweeps by -90, and arcTo starts where the preceding line ended.
    path.moveTo(r.left() + rad, r.top());
    path.lineTo(r.right() - rad, r.top());
    path.arcTo(QRectF(r.right() - 2 * rad, r.top(), 2 * rad, 2 * rad), 90, -90);
    path.lineTo(r.right(), r.bottom() - rad);
    path.arcTo(QRectF(r.right() - 2 * rad, r.bottom() - 2 * rad, 2 * rad, 2 * rad), 0, -90);
    path.lineTo(r.left() + rad, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * rad, 2 * rad, 2 * rad), 270, -90);
    path.lineTo(r.left(), r.top() + rad);
    path.arcTo(QRectF(r.left(), r.top(), 2 * rad, 2 * rad), 180, -90);
    path.closeSubpath();
    return path;
}

// Draws the row's text parts as one-line labels of their frames draw them (one layout for
// both, TextLayoutCache::oneLine): vertically centred, a text too wide cut short with an
// ellipsis unless its font shrinks to fit, a figure never cut. A text so cut, shrunk or broken
// stays inside its frame, so no clip is set; the pen and font change only between parts that
// differ, as most of a row's parts share them.
class PartPainter {
public:
    PartPainter(QPainter& p, const QRect& dirty) : p_(p), dirty_(dirty) {}

    void draw(const Listing_RowPart& part)
    {
        if (part.hidden || part.shown.isEmpty() || part.frame.isEmpty() || !dirty_.intersects(part.frame)) return;
        const QRectF r(part.frame);
        // The layout is kept in the part itself and made again only for another text or width.
        // Font and height are not compared, because a part's font is set once in the row's
        // constructor and its height is the same in every layout; code that changes either later
        // must also drop the kept layout.
        if (part.keptWidth != part.frame.width() || part.keptFor != part.shown || part.keptFor.isNull() != part.shown.isNull()) {
            part.keptFor = part.shown;
            part.keptWidth = part.frame.width();
            // As a label that shrinks to fit draws it: down to 0.3 of its font.
            const TextLayoutCache::OneLine line =
                TextLayoutCache::oneLine(part.font, part.shown, QSizeF(part.frame.size()), part.shrinksToFit, 0.3);
            part.keptFont = line.font;
            part.keptLines = line.lines;
        }
        use(part.keptFont, part.color);
        if (part.keptLines.size() == 1) TextLayoutCache::drawText(p_, r, kFlags, part.keptLines.first());
        else TextLayoutCache::drawLines(p_, r, kFlags, {part.keptFont, part.keptLines});
    }

private:
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    void use(const QFont& font, const QColor& color)
    {
        // The flag forces the first setFont even if the part's font equals a default-made QFont.
        // The colour needs no flag: color_ starts out invalid and so differs from the colours the
        // row's parts are given.
        if (!fontSet_ || !(font == font_)) {
            font_ = font;
            fontSet_ = true;
            p_.setFont(font);
        }
        if (color != color_) {
            color_ = color;
            p_.setPen(color);
        }
    }

    QPainter& p_;
    const QRect dirty_;
    QFont font_;
    bool fontSet_ = false;
    QColor color_;
};

} // namespace

void Listing_CommodityCell::paintEvent(QPaintEvent* event)
{
    TableViewCell::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One painter helper serves the whole event because it remembers the font and pen it last set.
    // Code that changes either on p between two draw calls would make it skip a change that is
    // needed; the line and the buttons therefore come after the texts.
    PartPainter parts(p, event->rect());
    parts.draw(name_);
    parts.draw(id_);
    // Captions first, then figures: each kind shares one font.
    for (const QList<Listing_RowPart>* kind : {&captions_, &figures_})
        for (int i = 0; i < 8; ++i)
            if (!(i < 4 ? sellView_ : buyView_).hidden) parts.draw(kind->at(i));
    if (!line_.hidden && !line_.frame.isEmpty()) p.fillRect(line_.frame, line_.color);
    // The buttons last: nothing of the row lies over them.
    for (const Listing_RowButton& b : buttons_)
        if (!b.hidden_ && event->rect().intersects(b.frame_.adjusted(-2, -2, 2, 2))) paintButton(p, b);
}

namespace {

// A board row's button as the platform's button with a rounded background of radius 4
// draws it: the background path first, then the title centred and cut short in the middle,
// faded while held down.
void drawButtonFace(QPainter& p, const QRectF& box, const QColor& background, const QString& title, const QFont& font, bool down)
{
    // The title is placed from x and 0, not from the box's own corner, so the box must start at
    // the origin. Callers draw into a fresh image or move the painter to the button first.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawPath(roundedButtonPath(box));
    if (title.isEmpty()) return;
    // A title wider than the box is held to the box's width and then cut. The extra pixel below
    // gives a title that just fits room against rounding, so it is not shortened by mistake. A
    // title 40 wide in a box of 68 starts at 14.
    const qreal textW = qMin<qreal>(TextLayoutCache::horizontalAdvance(font, title), box.width());
    const qreal x = (box.width() - textW) / 2;
    QColor c(Qt::white);
    if (down) c.setAlphaF(c.alphaF() * 0.5);
    p.setPen(c);
    p.setFont(font);
    const QString shown = TextLayoutCache::elidedText(font, title, Qt::ElideMiddle, textW + 1);
    TextLayoutCache::drawText(p, QRectF(x, 0, textW + 1, box.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

// The faces drawn so far, by size, colour, title and state: a board shows a handful of
// kinds on every row, and tracing a rounded path and laying out a title thirty times over
// per redraw was a good part of the board's drawing. A face is drawn once into an image
// and copied from then on; an opaque colour over the drawn coverage gives the same pixels
// as the path filled in place.
struct ButtonFace {
    // Size, colour, title, state and pixel ratio tell faces apart. The font is not among them: the
    // rows pass the same system font of size 13, and a button with another font would need it
    // added here and to the comparison.
    QSize size;
    QRgb background;
    QString title;
    bool down;
    qreal ratio;
    QImage image;
};

const QImage& buttonFace(const QSize& size, const QColor& background, const QString& title, const QFont& font, bool down, qreal ratio)
{
    // Each thread has its own list, so no lock is needed. The reference handed back points into
    // this vector and holds only until a later call adds or clears faces; paintButton uses it up
    // at once in drawImage.
    thread_local std::vector<ButtonFace> faces;
    for (const ButtonFace& f : faces)
        if (f.size == size && f.background == background.rgba() && f.down == down && f.ratio == ratio && f.title == title)
            return f.image;
    // Only a few kinds ever show; a board that somehow made many starts over.
    if (faces.size() >= 64) faces.clear();
    // The image is sized in device pixels and told its ratio, so it stays sharp and is still drawn
    // at its logical size: a button of 68 by 28 at ratio 1.5 gets an image of 102 by 42.
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        drawButtonFace(p, QRectF(QPointF(0, 0), QSizeF(size)), background, title, font, down);
    }
    faces.push_back({size, background.rgba(), title, down, ratio, std::move(image)});
    return faces.back().image;
}

} // namespace

void Listing_CommodityCell::paintButton(QPainter& p, const Listing_RowButton& b) const
{
    const QRectF box(0, 0, b.frame_.width(), b.frame_.height());
    // The painter's position decides the way: after a shift by half a pixel, or under scaling,
    // copying the image would resample it, so the face is then traced directly.
    const QTransform& t = p.worldTransform();
    // A kept face fits a painter that only moves whole pixels; any other is drawn in place.
    if (t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) && p.device()) {
        p.drawImage(b.frame_.topLeft(),
                    buttonFace(b.frame_.size(), b.background_, b.currentTitle(), buttonFont_, b.isDown(), p.device()->devicePixelRatioF()));
    } else {
        // The face moves the origin and changes pen, brush, font and hints; saving and restoring
        // keeps that from the ring and from the next button.
        p.save();
        p.translate(b.frame_.topLeft());
        drawButtonFace(p, box, b.background_, b.currentTitle(), buttonFont_, b.isDown());
        p.restore();
    }
    // The keyboard's place among the buttons, when the keyboard brought the focus.
    if (keyboardFocus_ && hasFocus() && focused_ == b.index_) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(b.frame_.topLeft());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The rectangle lies one pixel outside the button and the pen is two wide, so the ring
        // covers up to two pixels around it. The margins of 2 in the repaint calls and in
        // paintEvent depend on this.
        p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), 5, 5);
        p.restore();
    }
}

// ---------------------------------------------------------------- list

Listing_BoardListVC::Listing_BoardListVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent)
    : ModuleBaseVC(profile.module, session.hooks, parent),
      profile_(std::move(profile)),
      session_(std::move(session)),
      table_(new TableView(this))
{
    setObjectName(profile_.module.className(QStringLiteral("AllOrCustomCommodityVC")));
    table_->setObjectName(QStringLiteral("contentTabelView"));
}

Listing_BoardListVC::~Listing_BoardListVC()
{
    // The table is a child widget and outlives this destructor's body, so it is cut off from its
    // data source first and cannot ask a half-destroyed screen for rows. Observers and the poller
    // go next, while the members they use still exist.
    table_->setDataSource(nullptr);
    NotificationCenter::defaultCenter().removeObserver(this);
    stopThread();
}

void Listing_BoardListVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setTableFooterView(new QWidget);
    // A broadcast refreshes only the rows in view: a row scrolled into view shows the
    // table as it is now, not as it was when the row was last seen.
    if (auto* area = table_->findChild<QScrollArea*>())
        connect(area->verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this] {
            if (!isFirstReceive_) refreshRowsInView();
        });
    // Until the first quote broadcast the page counts as waiting: the activity indicator stays,
    // scrolling refreshes nothing, and that broadcast builds the list anew instead of only
    // refreshing rows.
    isFirstReceive_ = true;
    showActivityIndicatorView();
    rows_.clear();
    // Observers run on the poster's thread while the screen may be going away on the GUI
    // thread: the guard is only copied there and read on the GUI thread.
    const QPointer<Listing_BoardListVC> self(this);
    for (const QString& name : {profile_.quoteNotification, profile_.tradeDayNotification}) {
        // A profile may leave either name empty; then nothing is observed for it.
        if (name.isEmpty()) continue;
        const bool tradeDay = name == profile_.tradeDayNotification;
        ModuleNotifications::observe(profile_.module, name, this, [self, tradeDay](const Notification& n) {
            QORV_LOG_INFO("%@状态变化通知%@", n.name, n.name);
            MainQueue::post([self, tradeDay] {
                if (self) self->recvBcast(tradeDay);
            });
        });
    }
    // A reload of the commodity list does not rebuild at once. It only puts the flag back, so the
    // next quote broadcast makes a full rebuild with the new commodities; until then the old rows
    // stay.
    if (profile_.reloadRebuildsBoardRows && !profile_.reloadCommoditiesNotification.isEmpty())
        ModuleNotifications::observe(profile_.module, profile_.reloadCommoditiesNotification, this,
                                     [self](const Notification&) {
                                         MainQueue::post([self] {
                                             if (self) self->isFirstReceive_ = true;
                                         });
                                     });
}

void Listing_BoardListVC::viewWillAppear(bool animated)
{
    ModuleBaseVC::viewWillAppear(animated);
    // The list is built from the table as it stands before quotes are asked for, so known rows
    // appear without waiting. The stored IDs are read again here too, which brings in marks made
    // on the other page or in the search.
    initCommodityData();
    startThread();
}

void Listing_BoardListVC::viewWillDisappear(bool animated)
{
    ModuleBaseVC::viewWillDisappear(animated);
    stopThread();
    // What this list shows is what the device keeps, whatever wrote the key meanwhile.
    if (profile_.customStoredOnLeave && customRead_) Listing_CustomCommodities::store(profile_, customIDs_);
}

void Listing_BoardListVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    table_->setGeometry(rect());
    if (noData_) noData_->setGeometry(0, height() / 4, width(), 114);
}

void Listing_BoardListVC::startThread()
{
    // At most one source of quotes is held at a time, and a second call while one is held does
    // nothing. The session's own hold is tried first; if there is none, or it answers null, the
    // page starts a poller.
    if (thread_ || quotesHold_) return;
    if (session_.holdQuotes) {
        quotesHold_ = session_.holdQuotes();
        if (quotesHold_) return;
    }
    thread_ = std::make_shared<Listing_BoardPoller>(profile_, session_);
    thread_->start();
}

void Listing_BoardListVC::stopThread()
{
    // Dropping the hold and retiring the poller are both harmless when there is nothing to stop,
    // which matters because leaving the screen and the destructor both come here. Emptying thread_
    // afterwards lets startThread make a new poller at the next showing.
    quotesHold_.reset();
    if (!thread_) return;
    RetiredThreads::retire(std::move(thread_));
    thread_.reset();
}

void Listing_BoardListVC::recvBcast(bool tradeDay)
{
    // A trade-day change rebuilds the list but leaves the waiting flag and the indicator alone, so
    // the first quote broadcast after it still rebuilds once more. Later quote broadcasts skip the
    // rebuild.
    if (tradeDay || isFirstReceive_) {
        initCommodityData();
        if (!tradeDay) {
            hideActivityIndicatorView();
            isFirstReceive_ = false;
        }
        return;
    }
    // Later broadcasts: the rows stay; each shown row reads its commodity again.
    refreshRowsInView();
}

void Listing_BoardListVC::refreshRowsInView()
{
    const auto store = session_.store.lock();
    if (!store) return;
    // One snapshot and one mode serve the whole pass, so the rows in view agree with each other
    // even if newer quotes are published meanwhile.
    const auto board = Listing_QuoteTable::snapshot(*store);
    const QString mode = session_.mode();
    for (QWidget* w : Listing_Board::cellsInView(table_))
        if (auto* cell = qobject_cast<Listing_CommodityCell*>(w)) cell->refresh(*board, mode);
}

void Listing_BoardListVC::initCommodityData()
{
    // customRead_ records that the list came from the store at least once. Without it, leaving the
    // screen could write an empty list that was never read over the stored marks.
    customIDs_ = Listing_CustomCommodities::read(profile_);
    customRead_ = true;
    const auto store = session_.store.lock();
    // When the store is gone an empty board takes its place, so the row builders can rely on
    // having a board.
    const auto board = store ? Listing_QuoteTable::snapshot(*store) : std::make_shared<const Listing_QuoteBoard>();
    const QList<Listing_Commodity> commodities = session_.commodities ? session_.commodities() : QList<Listing_Commodity>();
    showRows(Listing_BoardRows::rowsFor(profile_, *board, commodities, isAll_, customIDs_));
}

void Listing_BoardListVC::showRows(const QList<Listing_BoardRows::Quote>& rows)
{
    rows_ = rows;
    // Every row has the mode's height: asked once here, not once per row of the board.
    rowHeight_ = Listing_BoardRows::rowHeight(profile_.rowGeometry, session_.mode());
    if (!rows_.isEmpty()) {
        // The empty-state view is made the first time it is needed and then kept; later calls only
        // show or hide it.
        if (noData_) noData_->hide();
    } else {
        if (!noData_) {
            noData_ = new QWidget(this);
            noData_->setObjectName(QStringLiteral("noDataView"));
            auto* image = new ImageView(noData_);
            image->setImage(profile_.module.bundle().image(QStringLiteral("noDataImage.png")));
            image->setGeometry((width() - 60) / 2, 0, 60, 70);
            auto* label = new Label(profile_.module.bundle().localizedString(profile_.noDataKey), noData_);
            label->setAlignment(Qt::AlignHCenter);
            label->setTextColor(QColor(178, 178, 178));
            label->setGeometry(0, 70, width(), 44);
            noData_->setGeometry(0, height() / 4, width(), 114);
        }
        noData_->show();
        noData_->raise();
    }
    table_->reloadData();
}

bool Listing_BoardListVC::isNoDataShown() const
{
    // isHidden asks whether the view itself was hidden, not whether it is on screen, so the answer
    // is right even before the page's window is shown.
    return noData_ && !noData_->isHidden();
}

int Listing_BoardListVC::numberOfSectionsInTableView(TableView*)
{
    // Each quote is a section of its own with a single row, so that section headers can form the
    // gaps between rows. The section number is therefore the index into rows_, here and in the
    // cell's tag.
    return static_cast<int>(rows_.size());
}

int Listing_BoardListVC::numberOfRowsInSection(TableView*, int)
{
    return 1;
}

qreal Listing_BoardListVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    // The height kept by showRows is used once there is one; before that it is worked out from the
    // mode.
    return rowHeight_ > 0 ? rowHeight_ : Listing_BoardRows::rowHeight(profile_.rowGeometry, session_.mode());
}

qreal Listing_BoardListVC::heightForHeaderInSection(TableView*, int section)
{
    const qreal gap = profile_.rowGeometry.gap;
    if (gap <= 0) return 0;
    // The gap belongs between rows, so the first section gets only 0.1: with a gap of 8 the
    // headers are 0.1, 8, 8 and so on. The row builders and the tag are not affected.
    return section == 0 ? 0.1 : gap;
}

QWidget* Listing_BoardListVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = profile_.module.className(QStringLiteral("CommodityCell"));
    auto* cell = qobject_cast<Listing_CommodityCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        // The signals are connected only when a cell is made. A reused cell already has its
        // connections, and connecting again would run each tap twice.
        cell = new Listing_CommodityCell(profile_);
        // The tag is read at the tap: the row's section as the table shows it now.
        connect(cell, &Listing_CommodityCell::markTapped, this, [this, cell] { addToCustomCommodityButtonClick(View::tag(cell)); });
        connect(cell, &Listing_CommodityCell::pickBuyTapped, this, [this, cell] { pickBuyOrderButtonClick(View::tag(cell)); });
        connect(cell, &Listing_CommodityCell::pickSellTapped, this, [this, cell] { pickSellOrderButtonClick(View::tag(cell)); });
    }
    // The tag is set at each use, since a reused cell may stand in another section than before;
    // the tap handlers find their quote through it.
    View::setTag(cell, indexPath.section);
    const auto store = session_.store.lock();
    const auto board = store ? Listing_QuoteTable::snapshot(*store) : std::make_shared<const Listing_QuoteBoard>();
    const Listing_BoardRows::Quote q = rows_.value(indexPath.section);
    cell->matchDataWith(q, *board, session_.mode());
    // The mark follows customIDs_, the page's own list, so the button is right at once after a
    // tap. A row without a quote is shown unmarked.
    cell->addToCustomButton()->setSelected(q && customIDs_.contains(q->commodityID));
    return cell;
}

void Listing_BoardListVC::addToCustomCommodityButtonClick(int tag)
{
    // The tag may be older than the list, so it is checked against the rows as they are now before
    // it is used.
    if (tag < 0 || tag >= rows_.size() || !rows_.at(tag)) return;
    // The ID is copied because showRows below replaces rows_, and with it the quote the ID came
    // from.
    const QString id = rows_.at(tag)->commodityID;
    const bool nowMarked = !customIDs_.contains(id);
    customIDs_ = nowMarked ? Listing_CustomCommodities::marked(customIDs_, id)
                           : Listing_CustomCommodities::unmarked(customIDs_, id);
    const QString confirmation = nowMarked ? QStringLiteral("addMyCommoditySuccess") : QStringLiteral("removeMyCommoditySuccess");
    if (profile_.markConfirmedByNotice) ProgressHUD::showText(this, profile_.module.bundle().localizedString(confirmation), 1000);
    else showMessage(profile_, confirmation);
    Listing_CustomCommodities::store(profile_, customIDs_);
    // A commodity unmarked on the custom page has to leave the list at once. showRows reloads the
    // table itself, so this way returns before the reload below, which redraws the mark buttons in
    // the other cases.
    if (!nowMarked && !isAll_) {
        const auto store = session_.store.lock();
        if (store) showRows(Listing_BoardRows::customRowsAtOnce(*Listing_QuoteTable::snapshot(*store), customIDs_));
        return;
    }
    table_->reloadData();
}

void Listing_BoardListVC::pickBuyOrderButtonClick(int tag)
{
    openDetail(tag, 1);
}

void Listing_BoardListVC::pickSellOrderButtonClick(int tag)
{
    openDetail(tag, 0);
}

void Listing_BoardListVC::openDetail(int tag, int page)
{
    if (tag < 0 || tag >= rows_.size() || !rows_.at(tag)) return;
    // A page inside the frame may have no navigation controller of its own; its parent then opens
    // the detail screen, so that it is pushed on the frame's stack and not presented from the
    // page.
    ViewController* opener = this;
    if (!navigationController() && parentViewController()) opener = parentViewController();
    Listing_Board::openDetail(opener, profile_, session_, rows_.at(tag), page);
}

// ---------------------------------------------------------------- frame

Listing_TwoPageFrameVC::Listing_TwoPageFrameVC(Listing_BoardProfile profile, Listing_BoardSession session,
                                               const QStringList& titleKeys, const Listing_BoardProfile::Screen& page,
                                               const QString& role, QWidget* parent)
    : TitleTabFrameVC(profile.module, session.hooks,
                      {{titleKeys.value(0), page.storyboard, page.identifier}, {titleKeys.value(1), page.storyboard, page.identifier}},
                      QString(), PageMaking::AtFirstShowing, parent),
      profile_(std::move(profile)),
      session_(std::move(session))
{
    setObjectName(profile_.module.className(role));
}

void Listing_TwoPageFrameVC::viewDidLoad()
{
    TitleTabFrameVC::viewDidLoad();
    search_ = new BarButtonItem(textOf(profile_, "search"), BarButtonItem::Style::Plain, this);
    search_->setTintColor(Qt::white);
    // The base frame only wires the button; what a search does is left to openSearch, which the
    // board frame defines below.
    connect(search_, &BarButtonItem::triggered, this, [this] { openSearch(); });
    navigationItem()->setRightBarButtonItem(search_);
}

// The profile is copied to the base, not moved, because its boardList is passed by reference in
// the same call and would otherwise be read from an emptied profile.
Listing_BoardFrameVC::Listing_BoardFrameVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent)
    : Listing_TwoPageFrameVC(profile, session,
                             {QStringLiteral("allCommodity"), QStringLiteral("customCommodity")}, profile.boardList,
                             QStringLiteral("AllOrCustomCommodityFrameVC"), parent)
{
}

ViewController* Listing_BoardFrameVC::makePage(int index)
{
    // The module's own storyboard screen is preferred, and a plain list page is made when there is
    // none. Both tabs use the same class; the flag makes page 0 the whole board and page 1 the
    // custom list.
    Listing_BoardListVC* page = moduleScreen<Listing_BoardListVC>(profile_.boardList);
    if (!page) page = new Listing_BoardListVC(profile_, session_);
    page->setIsAllCommodityVC(index == 0);
    return page;
}

Listing_BoardListVC* Listing_BoardFrameVC::listPage(int index) const
{
    // The cast gives null when the page at this index is not a board list, so callers have to
    // check the result.
    return qobject_cast<Listing_BoardListVC*>(pageController(index));
}

void Listing_BoardFrameVC::openSearch()
{
    Listing_Board::openSearch(this, profile_, session_);
}

// ---------------------------------------------------------------- shared steps

namespace Listing_Board {

Listing_BoardRows::Quote quoteFor(const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                                  const QString& commodityID)
{
    const auto store = session.store.lock();
    if (store)
        if (auto q = Listing_QuoteTable::snapshot(*store)->quote(commodityID)) return q;
    auto row = profile.makeRecord<Listing_QuoteBoard::Row>(QStringLiteral("CommodityQuoteQueryResponseResultListRecVO"));
    row->commodityID = commodityID;
    if (const auto c = session.commodity(commodityID)) row->commodityName = c->commodityName;
    return row;
}

void openDetail(ViewController* opener, const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                const Listing_BoardRows::Quote& quote, int page)
{
    if (!opener || !quote) return;
    Listing_DetailFrameVC* frame = nullptr;
    // The storyboard is asked first whether it has the screen. A missing one, or one of another
    // class, leaves frame null, and the shared detail frame is made instead.
    if (Storyboard::contains(profile.detailFrame.storyboard, profile.detailFrame.identifier))
        frame = qobject_cast<Listing_DetailFrameVC*>(
            Storyboard::instantiate(profile.detailFrame.storyboard, profile.detailFrame.identifier));
    if (!frame) frame = new Listing_DetailFrameVC(profile, session);
    // The page and the quote are set before the frame is shown, so its first display already has
    // them. Page 1 is the one the pick-buy button opens, page 0 the pick-sell one.
    frame->setFirstPageIndex(page);
    frame->setCommodityQuote(quote);
    NavigationController* nav = opener->navigationController();
    if (nav) nav->pushViewController(frame, true);
    else opener->presentViewController(frame, true);
}

CommoditySearchVC* openSearch(ViewController* opener, const Listing_BoardProfile& profile, const Listing_BoardSession& session)
{
    if (!opener || !session.presentSearch) return nullptr;
    const QPointer<ViewController> self(opener);
    // The callback runs later, when the user picks a row, so it holds its own copies of profile
    // and session and only a guarded pointer to the opener. If the opener is gone, or the ID is
    // null, nothing opens.
    CommoditySearchVC* search = session.presentSearch(opener, [self, profile, session](const QString& commodityID) {
        if (!self || commodityID.isNull()) return;
        Listing_Board::openDetail(self, profile, session, Listing_Board::quoteFor(profile, session, commodityID),
                                  session.mode() == QLatin1String("1") ? 1 : 0);
    });
    Listing_Board::addMarkButtons(search, profile);
    return search;
}

QList<QWidget*> cellsInView(const TableView* table)
{
    QList<QWidget*> out;
    if (!table) return out;
    // Cell frames are in content coordinates, so the visible window starts at the scroll offset:
    // scrolled by 300 in a table 500 high, it covers 300 to 800. Cells the table still holds
    // outside that are left out.
    const QRect view(table->contentOffset(), table->size());
    for (QWidget* cell : table->visibleCells())
        if (cell->geometry().intersects(view)) out.append(cell);
    return out;
}

void addMarkButtons(CommoditySearchVC* search, const Listing_BoardProfile& profile)
{
    if (!search) return;
    const QPointer<CommoditySearchVC> guarded(search);
    // The accessory runs again as cells are filled, so it must cope with a cell that already has
    // its button: the button is found by object name and made only once, while ID, state and place
    // are set anew on each run.
    search->setRowAccessory([profile, guarded](TableViewCell* cell, const QString& commodityID) {
        auto* mark = cell->findChild<Button*>(QStringLiteral("addToCustomCommodityButton"));
        if (!mark) {
            mark = new Button(cell);
            mark->setObjectName(QStringLiteral("addToCustomCommodityButton"));
            mark->setTitle(QStringLiteral("+"));
            mark->setTitle(QStringLiteral("✓"), Button::Selected);
            mark->setTitleColor(kRed);
            QObject::connect(mark, &QAbstractButton::clicked, mark, [profile, guarded, mark] {
                // The ID is read from the button at the click, not captured, because the cell may
                // show another commodity by then. The stored list is read afresh as well, so marks
                // made elsewhere since are not lost when it is written back.
                const QString id = mark->property("commodityID").toString();
                QStringList ids = Listing_CustomCommodities::read(profile);
                if (mark->isSelected()) {
                    ids = Listing_CustomCommodities::unmarked(ids, id);
                } else {
                    ids = Listing_CustomCommodities::marked(ids, id);
                    if (guarded) ProgressHUD::showText(guarded, textOf(profile, "addMyCommoditySuccess"), 1000);
                }
                mark->setSelected(!mark->isSelected());
                Listing_CustomCommodities::store(profile, ids);
            });
        }
        mark->setProperty("commodityID", commodityID);
        // A row with a null ID has no commodity to mark, so its button is hidden.
        mark->setVisible(!commodityID.isNull());
        mark->setSelected(!commodityID.isNull() && Listing_CustomCommodities::read(profile).contains(commodityID));
        // The row is as wide as twice where its ID column starts; the ID gives the mark room.
        auto* id = qobject_cast<Label*>(View::viewWithTag(cell, 2));
        // With the ID column at 180 the row counts as 360 wide: the mark covers 310 to 350, and
        // the ID is narrowed to 360 - 60 - 180 = 120, ending at 300. Its x stays the same, so
        // repeated runs on a reused cell give the same result.
        const int w = id ? id->x() * 2 : cell->width();
        mark->setGeometry(w - 50, 7, 40, 30);
        if (id && !commodityID.isNull()) id->setGeometry(id->x(), id->y(), qMax(0, w - 60 - id->x()), id->height());
    });
}

} // namespace Listing_Board

} // namespace qorv
