/*
 * Measures the wrapped text after each change or resize and tells the owner the height that fits,
 * through a callback. Past the line limit it turns the scroll bar on and stays silent instead.
 * textH_ holds the last measured height, so an unchanged height is not reported twice; setting it
 * to -1 forces a new report.
 */
#include "Quotation/CustomView/InputTextView.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

namespace qorv {

namespace {
constexpr int kInsets = 8;   // text insets top and bottom
} // namespace

InputTextView::InputTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid lightgray; border-radius: 5px; }"));
    connect(this, &QPlainTextEdit::textChanged, this, &InputTextView::textDidChange);
}

void InputTextView::setMaxNumberOfLines(int lines)
{
    const int line = QFontMetrics(font()).lineSpacing();
    maxTextH_ = line * lines + 2 * kInsets;
    minTextH_ = line + 2 * kInsets;
}

void InputTextView::setTextHeightChangeBlock(std::function<void(const QString&, int)> block)
{
    heightBlock_ = std::move(block);
    // Makes the new callback run at once, even if the height was measured before.
    textH_ = -1;
    textDidChange();
}

int InputTextView::fittingHeight() const
{
    // Lines as wrapped at the view's width, each of the font's line spacing.
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    return std::max(1, lines) * QFontMetrics(font()).lineSpacing() + 2 * kInsets;
}

void InputTextView::textDidChange()
{
    // setPlainText below emits textChanged and would re-enter here halfway through the cut.
    if (cutting_) return;
    const QString text = toPlainText();
    if (text.size() > maxNumberOfWord_) {
        cutting_ = true;
        QTextCursor cursor = textCursor();
        setPlainText(text.left(maxNumberOfWord_));
        cursor.setPosition(std::min<int>(cursor.position(), maxNumberOfWord_));
        setTextCursor(cursor);
        cutting_ = false;
    }
    const int h = fittingHeight();
    if (h == textH_) return;
    textH_ = h;
    // A limit of 0 means none was set. With a line spacing of 17 and 4 lines the limit is 84, so
    // five lines, 101 high, scroll and reported_ stays at 84.
    const bool scrolls = maxTextH_ > 0 && h > maxTextH_;
    reported_ = scrolls ? maxTextH_ : h;
    setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (heightBlock_ && !scrolls) heightBlock_(toPlainText(), reported_);
}

void InputTextView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // A new width changes the wrapping, so the old measurement no longer counts.
    textH_ = -1;
    textDidChange();
}

} // namespace qorv
