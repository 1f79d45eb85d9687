#include "BankKit/BankKit_RowCell.h"

#include "platform/ui/Label.h"

#include <QPainter>

namespace qorv {

namespace {
constexpr int kRowCellLine = 24;
constexpr int kRowCellMargin = 12;
} // namespace

BankKit_RowCell::BankKit_RowCell(const Bundle& bundle, const QString& reuseIdentifier, QList<Field> fields,
                                 QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), fields_(std::move(fields))
{
    setSelectionStyle(SelectionStyle::None);
    for (const Field& f : fields_) {
        auto* caption = new Label(bundle.localizedString(f.captionKey), this);
        caption->setTextColor(QColor(128, 128, 128));
        auto* value = new Label(this);
        value->setObjectName(f.name);
        value->setAdjustsFontSizeToFitWidth(f.shrinks);
        captions_.append(caption);
        labels_.insert(f.name, value);
    }
}

qreal BankKit_RowCell::heightFor(qsizetype fields)
{
    return 2 * 10 + kRowCellLine * ((fields + 1) / 2);
}

void BankKit_RowCell::setValue(const QString& name, const QString& text, const QString& emptyText)
{
    if (Label* l = labels_.value(name)) l->setText(text.isEmpty() ? emptyText : text);
}

QString BankKit_RowCell::value(const QString& name) const
{
    const Label* l = labels_.value(name);
    return l ? l->text() : QString();
}

void BankKit_RowCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int column = (width() - 2 * kRowCellMargin) / 2;
    const int captionWidth = 72;
    for (int i = 0; i < fields_.size(); ++i) {
        const int x = kRowCellMargin + (i % 2) * column;
        const int y = fieldsTop_ + (i / 2) * kRowCellLine;
        captions_[i]->setGeometry(x, y, captionWidth, kRowCellLine);
        labels_.value(fields_[i].name)->setGeometry(x + captionWidth, y, column - captionWidth - 4, kRowCellLine);
    }
}

void BankKit_RowCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

} // namespace qorv
