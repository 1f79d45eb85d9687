/*
 * Lays out and runs the order-confirmation card. orderCardGeometry() computes the frames from the
 * layout, row count, screen width and value widths without touching a widget; the constructor
 * turns them into labels and buttons on card_, and resizeEvent() places the card. The three
 * factory methods differ only in the layout they pass. Confirm and cancel share done_, so one card
 * runs at most one of its two blocks, once, and then dismisses itself.
 */
#include "SharedUI/UtilTradeOrderAlertViewController.h"

#include "platform/TextLimit.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QtMath>

namespace qorv {

namespace {
constexpr qreal kCardWidth = 280;
constexpr qsizetype kMaxLabelChars = 200;
}

// The frames are in the card's coordinates, except center, which is in the screen's. A negative
// row count is taken as none, and note and reference are set only for QuickClose with at least one
// row.
OrderCardGeometry orderCardGeometry(OrderCardGeometry::Layout layout, int rows, qreal screenWidth, const QList<qreal>& valueWidths)
{
    using Layout = OrderCardGeometry::Layout;
    OrderCardGeometry g;
    g.layout = layout;
    const qreal W = kCardWidth;
    const qreal D = screenWidth / 375.0 * 667.0;   // the height of a 375:667 screen of this width
    const int n = qMax(0, rows);
    g.width = W;
    switch (layout) {
    // Rows start at 50 and the buttons take the last 45, which leaves 5 between them: 4 rows give
    // a height of 200, with rows from 50 to 150 and buttons from 155.
    case Layout::OneColumn: g.height = 100 + 25.0 * n; break;
    // Two rows share a line and an odd last row takes a line of its own: 5 rows make 3 lines, so
    // at screen width 375 the height is about 111.2 + 75 = 186.2.
    case Layout::TwoColumns: g.height = D / 6 + 25.0 * qCeil(n / 2.0); break;
    case Layout::QuickClose: g.height = D / 6 + 40.0 * n; break;
    }
    g.center = QPointF(screenWidth / 2, D / 2);
    g.heading = QRectF(0, layout == Layout::TwoColumns ? 15 : 20, W, 25);
    for (int i = 0; i < n; ++i) {
        switch (layout) {
        case Layout::OneColumn: {
            const qreal y = 50 + 25.0 * i;
            g.keys.append(QRectF(0, y, W / 2 - 12, 25));
            g.values.append(QRectF(W / 2 - 8, y, W / 2, 25));
            break;
        }
        case Layout::TwoColumns: {
            // Rows fill the left column, then the right one, line by line.
            const int c = i % 2;
            // The integer division gives both rows of a line the same y: rows 2 and 3 both stand
            // at 75.
            const qreal y = 50 + 25.0 * (i / 2);
            // The card clips what lies outside it: the left key starts at the card's edge
            // (its right edge, where the right-aligned text ends, stays), and the right
            // value ends there, so neither loses the first or last characters.
            const QRectF key(c * W / 2 - 4, y, W / 6 + 6, 25);
            const QRectF value(c * W / 2 + W / 6 + 8, y, W / 3, 25);
            // The left key runs from -4 to about 48.7 and is cut to start at 0; the right value
            // runs from about 194.7 to 288 and is cut to end at 280.
            g.keys.append(key.intersected(QRectF(0, 0, W, g.height)));
            g.values.append(value.intersected(QRectF(0, 0, W, g.height)));
            break;
        }
        case Layout::QuickClose: {
            const qreal y = 50 + 40.0 * i;
            g.keys.append(QRectF(10, y, W / 2 - 12, 40));
            // value(i) answers 0 when the list has fewer widths than rows, so a short list gives
            // an empty frame and no access out of range.
            g.values.append(QRectF(80, y, valueWidths.value(i), 40));
            break;
        }
        }
    }
    if (layout == Layout::QuickClose && n > 0) {
        g.note = QRectF(10, 70, W, 40);
        // Starts 10 after the first value, which begins at 80: a value 60 wide ends at 140 and the
        // reference text starts at 150.
        g.reference = QRectF(90 + valueWidths.value(0), 50, 100, 40);
    }
    g.confirm = QRectF(0, g.height - 45, W / 2, 45);
    // Reaches 2 past the card's right and bottom edges, so the card clips the border there and
    // only its top and left lines show, as separators.
    g.cancel = QRectF(W / 2, g.height - 45, W / 2 + 2, 47);
    return g;
}

QString quickCloseNotice(const QString& confirmTitle)
{
    // Only this exact title picks the selling text; any other title gets the buying one.
    return confirmTitle == QStringLiteral("平仓卖出") ? QStringLiteral("为确保快速成交,卖出价格以成交市场价为准")
                                                      : QStringLiteral("为确保快速成交,买入价格以成交市场价为准");
}

double UtilTradeOrderAlertViewController::stringWidthWithString(const QString& text)
{
    // Measured at size 17 while the QuickClose labels are drawn at 15, which leaves the value
    // frame some room to spare.
    return Fonts::textWidth(text, Fonts::system(17));
}

UtilTradeOrderAlertViewController::UtilTradeOrderAlertViewController(Layout layout, const QString& title,
    const UtilAlertDemoList& rows, const QString& cancelTitle, Block cancelBlock, const QString& trueTitle,
    const QColor& trueColor, Block trueBlock, QWidget* parent)
    : ViewController(parent), okBlack(std::move(trueBlock)), cancelBlack(std::move(cancelBlock)), card_(new QWidget(this))
{
    setModalPresentationStyle(PresentationStyle::Custom);
    setBackgroundColor(Colors::blackAlpha(0.4));

    QList<qreal> valueWidths;
    // Cut to the same length as in addLabel(), so the width belongs to the text that is shown and
    // a huge value is not measured whole.
    for (const UtilAlertDemo& row : rows) valueWidths.append(stringWidthWithString(limitedText(row.alertValue, kMaxLabelChars)));
    // Computed once, from the screen width at construction. A later resize moves the card but does
    // not lay it out again.
    geometry_ = orderCardGeometry(layout, rows.size(), Screen::width(), valueWidths);

    Layer* layer = Layer::of(card_);
    layer->setBackgroundColor(Colors::white());
    layer->setCornerRadius(8);
    // The clipping rounds the buttons at the card's lower corners and hides the part of the cancel
    // button that reaches past the edges.
    layer->setMasksToBounds(true);
    card_->resize(qRound(geometry_.width), qRound(geometry_.height));

    heading_ = addLabel(geometry_.heading, title, Fonts::boldSystem(17), Qt::AlignHCenter, layout == Layout::TwoColumns);

    for (int i = 0; i < rows.size(); ++i) {
        const UtilAlertDemo& row = rows[i];
        Label* key = nullptr;
        Label* value = nullptr;
        switch (layout) {
        case Layout::OneColumn:
            key = addLabel(geometry_.keys[i], row.alertDemoKey, Fonts::system(14), Qt::AlignRight, false);
            value = addLabel(geometry_.values[i], row.alertValue, Fonts::system(14), Qt::AlignLeft, false);
            break;
        case Layout::TwoColumns:
            key = addLabel(geometry_.keys[i], row.alertDemoKey, Fonts::system(14), Qt::AlignRight, true);
            key->setTextColor(Colors::darkGray());
            value = addLabel(geometry_.values[i], row.alertValue, Fonts::system(14), Qt::AlignLeft, true);
            // Rows 0 and 1, the card's first line, keep the label's own colour; the values from
            // the second line on are orange.
            if (i >= 2) value->setTextColor(Colors::orange());
            break;
        case Layout::QuickClose:
            key = addLabel(geometry_.keys[i], row.alertDemoKey, Fonts::system(15), Qt::AlignLeft, true);
            value = addLabel(geometry_.values[i], row.alertValue, Fonts::system(15), Qt::AlignLeft, true);
            // The note and the reference text belong to the first row, so they are made once
            // however many rows there are.
            if (i == 0) {
                note_ = addLabel(geometry_.note, quickCloseNotice(trueTitle), Fonts::system(11), Qt::AlignLeft, false);
                note_->setTextColor(Colors::red());
                reference_ = addLabel(geometry_.reference, QString::fromUtf8(kReferencePriceText), Fonts::system(13), Qt::AlignLeft, false);
                reference_->setTextColor(Colors::lightGray());
            }
            break;
        }
        keys_.append(key);
        values_.append(value);
    }

    confirm_ = new Button(trueTitle, card_);
    confirm_->setTitleColor(Colors::white());
    confirm_->setTitleFont(Fonts::system(15));
    // An invalid colour means that the button keeps its own background.
    if (trueColor.isValid()) confirm_->setBackgroundColor(trueColor);
    View::setFrame(confirm_, geometry_.confirm);
    connect(confirm_, &QAbstractButton::clicked, this, &UtilTradeOrderAlertViewController::okbuttonCilck);

    cancel_ = new Button(cancelTitle, card_);
    cancel_->setTitleColor(Colors::black());
    cancel_->setTitleFont(Fonts::system(15));
    Layer::of(cancel_)->setBorderWidth(1);
    Layer::of(cancel_)->setBorderColor(Colors::lightGray());
    View::setFrame(cancel_, geometry_.cancel);
    connect(cancel_, &QAbstractButton::clicked, this, &UtilTradeOrderAlertViewController::cancelbuttonCilck);
    // Takes both buttons, so it has to come after they are made.
    DialogKeys::install(this, confirm_, cancel_);
}

Label* UtilTradeOrderAlertViewController::addLabel(const QRectF& frame, const QString& text, const QFont& font,
                                                   Qt::Alignment align, bool shrink)
{
    auto* label = new Label(card_);
    label->setLabelFont(font);
    label->setAlignment(align);
    label->setAdjustsFontSizeToFitWidth(shrink);
    // A row is one line of a card 280 points wide: a value of more than a line's worth (a
    // server's name of megabytes) is never laid out whole, nor shrunk step by step.
    label->setText(limitedText(text, kMaxLabelChars));
    View::setFrame(label, frame);
    return label;
}

// One key and value pair on each line. The card comes back not yet presented, as from the other
// two factories.
UtilTradeOrderAlertViewController* UtilTradeOrderAlertViewController::withDemoMutableArray(const QString& title,
    const UtilAlertDemoList& rows, const QString& cancelTitle, Block cancelBlack, const QString& trueTitle,
    const QColor& trueColor, Block trueBlock)
{
    return new UtilTradeOrderAlertViewController(Layout::OneColumn, title, rows, cancelTitle, std::move(cancelBlack),
                                                 trueTitle, trueColor, std::move(trueBlock));
}

// Two pairs on each line, filled from left to right.
UtilTradeOrderAlertViewController* UtilTradeOrderAlertViewController::withTwoDemoMutableArray(const QString& title,
    const UtilAlertDemoList& rows, const QString& cancelTitle, Block cancelBlack, const QString& trueTitle,
    const QColor& trueColor, Block trueBlock)
{
    return new UtilTradeOrderAlertViewController(Layout::TwoColumns, title, rows, cancelTitle, std::move(cancelBlack),
                                                 trueTitle, trueColor, std::move(trueBlock));
}

// Here trueTitle also selects the notice under the first row through quickCloseNotice(), so a
// changed button title can change that text too.
UtilTradeOrderAlertViewController* UtilTradeOrderAlertViewController::withQuickSellMutableArray(const QString& title,
    const UtilAlertDemoList& rows, const QString& cancelTitle, Block cancelBlack, const QString& trueTitle,
    const QColor& trueColor, Block trueBlock)
{
    return new UtilTradeOrderAlertViewController(Layout::QuickClose, title, rows, cancelTitle, std::move(cancelBlack),
                                                 trueTitle, trueColor, std::move(trueBlock));
}

void UtilTradeOrderAlertViewController::okbuttonCilck()
{
    // One order per card, however fast the taps come; none while an alert covers it (a tap
    // that began on the card before the alert rose ends on its button all the same).
    if (done_ || presentedViewController() || InputGuard::isCoveredNow(this)) return;
    // Set before the block runs: a block that lets events through, such as one that raises an
    // alert, could otherwise be entered a second time.
    done_ = true;
    // The block may be unset; the card then just closes.
    if (okBlack) okBlack();
    // The card alone: an alert its block raised stays on screen.
    dismissAlone(false);
}

void UtilTradeOrderAlertViewController::cancelbuttonCilck()
{
    // The same done_ as in okbuttonCilck(): once the order is confirmed a cancel does nothing, and
    // the other way round.
    if (done_ || presentedViewController() || InputGuard::isCoveredNow(this)) return;
    done_ = true;
    if (cancelBlack) cancelBlack();
    dismissAlone(false);
}

void UtilTradeOrderAlertViewController::resizeEvent(QResizeEvent* e)
{
    ViewController::resizeEvent(e);
    // The card stands where a 375:667 screen of the window's width would centre it, but
    // never below the window's bottom: in a window shorter than that the buttons would be
    // out of reach.
    qreal top = geometry_.center.y() - geometry_.height / 2;
    // At width 375 a card 200 high wants its top at 233.5. In a window 400 high it moves up to
    // 200, so the buttons end at the bottom edge. In a window shorter than the card the top stays
    // at 0.
    if (height() > 0) top = qMax<qreal>(0, qMin(top, height() - geometry_.height));
    card_->move(qRound(geometry_.center.x() - geometry_.width / 2), qRound(top));
}

} // namespace qorv
