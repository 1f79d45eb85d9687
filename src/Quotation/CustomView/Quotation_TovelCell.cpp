/*
 * Fills and lays out a comment row, and works out the height a row needs before one is made. The
 * measuring and the layout share one font and the same two constants: heightFor adds kFixedHeight
 * to the wrapped text, and resizeEvent takes it off again for the label. Changing one side alone
 * would cut the text or leave a gap.
 */
#include "Quotation/CustomView/Quotation_TovelCell.h"

#include "platform/ui/Label.h"

#include <QFontMetrics>
#include <cmath>

namespace qorv {

namespace {
QFont textFont()
{
    QFont font;
    font.setPixelSize(15); // 14.5 in the design: pixel sizes are whole
    return font;
}
} // namespace

Quotation_TovelCell::Quotation_TovelCell(QWidget* parent)
    : TableViewCell(QStringLiteral("Quotation_TovelCell"), parent), avatar_(new Label(QStringLiteral("👤"), this)),
      name_(new Label(this)), text_(new Label(this)), time_(new Label(this)), from_(new Label(this))
{
    setSelectionStyle(SelectionStyle::None);
    avatar_->setAlignment(Qt::AlignHCenter);
    text_->setLabelFont(textFont());
    text_->setNumberOfLines(0);
    name_->setTextColor(QColor(90, 110, 160));
    for (Label* small : {time_, from_}) {
        QFont font;
        font.setPixelSize(10);
        small->setLabelFont(font);
        small->setTextColor(Qt::gray);
    }
    from_->setAlignment(Qt::AlignRight);
}

int Quotation_TovelCell::heightFor(const Quotation_CommentRow& row, int width)
{
    // The box is practically unlimited in height, so only the width decides the wrapping: a list
    // 320 wide wraps at 250. A null row is measured as an empty text.
    const QRect box = QFontMetrics(textFont()).boundingRect(QRect(0, 0, std::max(1, width - kTextInset), 100000),
                                                           Qt::TextWordWrap, row ? row->comment : QString());
    return box.height() + kFixedHeight;
}

void Quotation_TovelCell::setData(const Quotation_CommentRow& row)
{
    if (!row) return;
    name_->setText(row->userName);
    text_->setText(row->comment);
    time_->setText(Quotation_CommentBoard::dateStringWithString(row->time));
    from_->setText(Quotation_CommentBoard::originText(row->from));
}

void Quotation_TovelCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    avatar_->setGeometry(10, 10, 40, 40);
    name_->setGeometry(60, 6, w - 70, 20);
    // In a row 100 high the text runs from 28 to 74, just above the time line at 76.
    text_->setGeometry(60, 28, w - kTextInset, std::max(0, height() - kFixedHeight));
    time_->setGeometry(60, height() - 24, (w - 70) / 2, 18);
    from_->setGeometry(60 + (w - 70) / 2, height() - 24, (w - 70) / 2, 18);
}

} // namespace qorv
