/*
 * Shows a table cell's fields as caption and value pairs, two to a line, with wide fields on a
 * line of their own. rowCellSlots decides the places for both heightFor and resizeEvent, so the
 * height a table reserves agrees with where the labels land.
 */
#include "BankKit/BankKit_RowCell.h"

#include "platform/ui/Label.h"

#include <QPainter>

namespace qorv {

namespace {
constexpr int kRowCellLine = 24;
constexpr int kRowCellMargin = 12;

// Where each field goes: its line and its column (0 or 1; -1 for a whole line).
struct Slot {
    int line, column;
};

// Narrow, wide, narrow, narrow gives (0,0), (1,-1), (2,0), (2,1) and 3 lines: a wide field closes
// a half-filled line first.
QList<Slot> rowCellSlots(const QList<BankKit_RowCell::Field>& fields, int* lines = nullptr)
{
    QList<Slot> places;
    int line = 0, column = 0;
    for (const auto& f : fields) {
        if (f.wide) {
            if (column != 0) ++line;
            places.append({line++, -1});
            column = 0;
            continue;
        }
        places.append({line, column});
        if (++column == 2) {
            ++line;
            column = 0;
        }
    }
    // A last line holding one narrow field still counts as a line.
    if (lines) *lines = line + (column != 0 ? 1 : 0);
    return places;
}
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
        // Values are found by name, so names must be unique: a repeated one would hide the earlier
        // label from setValue and resizeEvent.
        labels_.insert(f.name, value);
    }
}

qreal BankKit_RowCell::heightFor(qsizetype fields)
{
    // Rounds up to whole lines, for narrow fields only: 5 fields take 3 lines, 20 + 72 = 92.
    return 2 * 10 + kRowCellLine * ((fields + 1) / 2);
}

qreal BankKit_RowCell::heightFor(const QList<Field>& fields)
{
    int lines = 0;
    rowCellSlots(fields, &lines);
    return 2 * 10 + kRowCellLine * lines;
}

void BankKit_RowCell::setValue(const QString& name, const QString& text, const QString& emptyText)
{
    // An unknown name is ignored. The substitute becomes the label's text, so value() returns it
    // too.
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
    const int line = width() - 2 * kRowCellMargin, column = line / 2;
    const int captionWidth = 72;
    const QList<Slot> places = rowCellSlots(fields_);
    for (int i = 0; i < fields_.size(); ++i) {
        const Slot& at = places[i];
        // A whole-line field has column -1, which qMax turns into the left edge. At width 344 the
        // second column starts at 12 + 160 = 172.
        const int x = kRowCellMargin + qMax(0, at.column) * column;
        const int y = fieldsTop_ + at.line * kRowCellLine;
        const int span = at.column < 0 ? line : column;
        captions_[i]->setGeometry(x, y, captionWidth, kRowCellLine);
        labels_.value(fields_[i].name)->setGeometry(x + captionWidth, y, span - captionWidth - 4, kRowCellLine);
    }
}

void BankKit_RowCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

} // namespace qorv
