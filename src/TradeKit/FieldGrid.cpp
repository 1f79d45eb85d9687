/*
 * Builds one value label and one caption per key at construction and keeps keys_, values_ and
 * captions_ parallel, so that one index names a tile in all three. matchDataWith changes only the
 * value texts, while resizeEvent alone places the labels, filling tiles line by line from the
 * grid's current size.
 */
#include "TradeKit/FieldGrid.h"

#include "platform/ui/CaptionedValue.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

namespace qorv {

FieldGrid::FieldGrid(const Bundle& bundle, const QString& reuseIdentifier, QStringList keys, int columns,
                                     bool captionBelow, QWidget* parent)
    : TableViewCell(reuseIdentifier, parent), keys_(std::move(keys)), columns_(qMax(1, columns)), captionBelow_(captionBelow)
{
    setSelectionStyle(SelectionStyle::None);
    // An empty key gets its pair of labels too, without name or text, which keeps the indexes
    // aligned. The loop reads keys_ because keys has been moved from.
    for (const QString& key : keys_) {
        auto* value = new Label(this);
        auto* caption = new Label(this);
        if (!key.isEmpty()) {
            value->setObjectName(key + QStringLiteral("Label"));
            caption->setText(bundle.localizedString(key));
            captionedvalue::mark(value, caption->text());
        }
        value->setLabelFont(Fonts::system(captionBelow_ ? 15 : 13));
        value->setAdjustsFontSizeToFitWidth(true);
        caption->setLabelFont(Fonts::system(12));
        caption->setTextColor(QColor(128, 128, 128));
        if (captionBelow_) {
            value->setAlignment(Qt::AlignHCenter);
            caption->setAlignment(Qt::AlignHCenter);
        }
        values_.append(value);
        captions_.append(caption);
    }
}

Label* FieldGrid::label(const QString& key) const
{
    const qsizetype i = keys_.indexOf(key);
    return i < 0 ? nullptr : values_.at(i);
}

Label* FieldGrid::caption(const QString& key) const
{
    const qsizetype i = keys_.indexOf(key);
    return i < 0 ? nullptr : captions_.at(i);
}

void FieldGrid::matchDataWith(const QVariantMap& values)
{
    for (qsizetype i = 0; i < keys_.size(); ++i) values_.at(i)->setText(values.value(keys_.at(i)).toString());
}

void FieldGrid::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int count = static_cast<int>(keys_.size());
    // Rounds up so that a part-filled last line counts: 7 keys in 3 columns give (7 + 2) / 3 = 3
    // lines. The floor of 1 keeps the height division valid with no keys.
    const int lines = qMax(1, (count + columns_ - 1) / columns_);
    const int tileWidth = width() / columns_;
    const int tileHeight = height() / lines;
    // A caption beside its value is read whole ("买交收保证金算法"): the captions take the
    // width of the longest, up to three fifths of a tile; the values shrink into the rest.
    int sideCaption = 0;
    if (!captionBelow_) {
        for (const Label* caption : captions_)
            sideCaption = qMax(sideCaption, qCeil(QFontMetricsF(caption->labelFont()).horizontalAdvance(caption->text())) + 2);
        // In a tile 180 wide the captions get at least 71 and at most 108, so a longest caption of
        // 90 keeps its 90.
        sideCaption = qMin(qMax(sideCaption, tileWidth * 9 / 20 - 10), tileWidth * 3 / 5);
    }
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns_) * tileWidth;
        const int y = (i / columns_) * tileHeight;
        if (captionBelow_) {
            values_.at(i)->setGeometry(x + 2, y + 4, tileWidth - 4, tileHeight / 2);
            captions_.at(i)->setGeometry(x + 2, y + tileHeight / 2, tileWidth - 4, tileHeight / 2 - 4);
        } else {
            captions_.at(i)->setGeometry(x + 10, y, sideCaption, tileHeight);
            const int valueX = x + 10 + sideCaption + 4;
            // With those 90 the first column's value starts at 104 and is 70 wide; in a very
            // narrow tile the difference would go negative, so it stops at 0.
            values_.at(i)->setGeometry(valueX, y, qMax(0, x + tileWidth - 6 - valueX), tileHeight);
        }
    }
}

} // namespace qorv
