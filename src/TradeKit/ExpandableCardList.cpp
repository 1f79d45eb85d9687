#include "TradeKit/ExpandableCardList.h"

#include "TradeKit/ListTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <QtMath>

namespace qorv {

namespace {
constexpr int kHeaderHeight = 50;
constexpr int kMargin = 10;
// Between a caption and its value, so that a caption cut to its share of the column never
// reads as one word with the figure after it ("冻结保险费10.00").
constexpr int kCaptionGap = 6;
// Between a value and the next column's caption.
constexpr int kColumnGap = 6;

} // namespace

ListCard::ListCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout, bool longCard,
                   QWidget* parent)
    : TableViewCell(reuseIdentifier, parent),
      bundle_(bundle),
      layout_(layout),
      long_(longCard),
      mark_(this, QStringLiteral("buyAndTransferSignImageView"), QStringLiteral("buyAndTransferSignLabel")),
      button_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    button_->setObjectName(long_ ? QStringLiteral("hideLongCellBtn") : QStringLiteral("showLongCellBtn"));
    if (!long_) button_->setImage(bundle_.image(QStringLiteral("down.png")));
    else button_->setImage(bundle_.image(QStringLiteral("up.png")));
    // A bundle without the arrow still shows the button: an empty one is invisible, and the
    // card could then never be opened or closed.
    if (button_->image().isNull()) {
        button_->setTitle(long_ ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"));
        button_->setTitleColor(QColor(128, 128, 128));
    }
    connect(button_, &QAbstractButton::clicked, this, [this] { emit toggleTapped(tag_); });

    const auto addLabel = [this](const QString& key, const QFont& font, bool shrinks) {
        auto* label = new Label(this);
        label->setObjectName(key + QStringLiteral("Label"));
        label->setLabelFont(font);
        label->setAdjustsFontSizeToFitWidth(shrinks);
        labels_.insert(key, label);
        return label;
    };
    addLabel(layout_.nameKey, Fonts::boldSystem(15), true);
    addLabel(layout_.idKey, Fonts::system(12), false);
    labels_.value(layout_.idKey)->setTextColor(QColor(128, 128, 128));
    for (const Field& f : layout_.fields) {
        auto* caption = new Label(bundle_.localizedString(f.captionKey), this);
        caption->setLabelFont(Fonts::system(12));
        caption->setTextColor(QColor(128, 128, 128));
        caption->setAdjustsFontSizeToFitWidth(true);
        captions_.append(caption);
        // A value a little wider than its column (a whole date and time, a twelve-digit ID)
        // shrinks a little rather than losing its end; a field marked to shrink goes further.
        Label* value = addLabel(f.key, Fonts::system(12), true);
        if (!f.shrinks) value->setMinimumScaleFactor(0.8);
    }
}

void ListCard::setDirection(const QString& buySign, const QString& contractTransferSign, const QString& pictureName)
{
    mark_.show(bundle_, buySign, contractTransferSign, pictureName);
}

void ListCard::clearDirection()
{
    mark_.clear();
}

void ListCard::matchDataWith(const CardRow& row)
{
    const QString buySign = row.text(QStringLiteral("buySign"));
    const QString openClose = row.text(QStringLiteral("contractTransferSign"));
    // The card may have shown another row: whatever of its mark this row cannot say goes.
    const QString picture = ListTexts::directionImageName(buySign, openClose);
    setDirection(buySign, picture.isNull() ? QString() : openClose, picture);
    labels_.value(layout_.nameKey)->setText(row.text(layout_.nameKey));
    labels_.value(layout_.idKey)->setText(row.text(layout_.idKey));
    for (const Field& f : layout_.fields) {
        const QString value = row.text(f.key);
        Label* label = labels_.value(f.key);
        label->setText(value.isEmpty() && !f.emptyText.isEmpty() ? f.emptyText : value);
        if (f.profitColoured) label->setTextColor(ListTexts::profitColour(value));
    }
}

void ListCard::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    mark_.place(kMargin, kMargin);
    button_->setGeometry(w - 40, kMargin, 30, 30);
    labels_.value(layout_.nameKey)->setGeometry(48, 6, w / 2 - 48, 22);
    labels_.value(layout_.idKey)->setGeometry(48, 28, w / 2 - 48, 18);
    // Two columns: a third leaves a date and time, or a seven-digit amount, little room. Only
    // a card too short for its lines in two (a one-line short form of 82 points) takes a
    // third, rather than cutting its last line off at its foot.
    constexpr int kLeastLine = 14;
    const int count = static_cast<int>(layout_.fields.size());
    const int room = height() - kHeaderHeight - 4;
    const int columns = (count + 1) / 2 > qMax(1, room / kLeastLine) ? 3 : 2;
    const int lines = qMax(1, (count + columns - 1) / columns);
    const int lineHeight = qMax(kLeastLine, room / lines);
    const int columnWidth = (w - 2 * kMargin) / columns;
    int captionWidth[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const QFontMetricsF metrics(captions_.at(i)->labelFont());
        captionWidth[i % columns] = qMax(captionWidth[i % columns],
                                         int(qCeil(metrics.horizontalAdvance(captions_.at(i)->text()))));
    }
    for (int i = 0; i < count; ++i) {
        const int x = kMargin + (i % columns) * columnWidth;
        const int y = kHeaderHeight + (i / columns) * lineHeight;
        // A value keeps two thirds of its column at least: a date and time, a seven-digit
        // amount or a long bill number needs them; a longer caption shrinks into its share
        // (its label clips, so it never reaches the gap) and the value elides in its own.
        const int caption = qMin(captionWidth[i % columns], columnWidth / 3);
        captions_.at(i)->setGeometry(x, y, caption, lineHeight);
        const int valueX = x + caption + kCaptionGap;
        labels_.value(layout_.fields.at(i).key)
            ->setGeometry(valueX, y, qMax(0, x + columnWidth - kColumnGap - valueX), lineHeight);
    }
}

ExpandableCardList::ExpandableCardList(TableView* table, Spec spec) : table_(table), spec_(std::move(spec))
{
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
}

void ExpandableCardList::setRows(QList<CardRow> rows)
{
    rows_ = std::move(rows);
    reload();
}

void ExpandableCardList::setRows(const QList<QVariantMap>& rows)
{
    QList<CardRow> converted;
    converted.reserve(rows.size());
    for (const QVariantMap& row : rows) converted.append(CardRow::fromMap(row));
    setRows(std::move(converted));
}

void ExpandableCardList::reload()
{
    // The long card held is the one the rebuild hands out, if any position is opened.
    remembered_ = nullptr;
    if (table_) table_->reloadData();
}

QWidget* ExpandableCardList::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const bool isLong = indexPath.section == selected_;
    const QString identifier = isLong ? spec_.longIdentifier : spec_.shortIdentifier;
    auto* card = qobject_cast<ListCard*>(table->dequeueReusableCell(identifier));
    if (!card) {
        card = spec_.makeCard(isLong);
        QObject::connect(card, &ListCard::toggleTapped, card, [this, card](int tag) {
            if (card->isLongCard()) buttonHideLongCellClick(tag);
            else buttonShowLongCellClick(tag);
        });
    }
    card->setTag(indexPath.section);
    if (isLong) remembered_ = card;
    card->matchDataWith(rows_.at(indexPath.section));
    return card;
}

qreal ExpandableCardList::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    if (indexPath.section != selected_) return spec_.shortHeight;
    if (spec_.longHeightOf && indexPath.section < rows_.size()) return spec_.longHeightOf(rows_.at(indexPath.section));
    return spec_.longHeight;
}

void ExpandableCardList::buttonShowLongCellClick(int tag)
{
    selected_ = tag;
    reload();
}

void ExpandableCardList::buttonHideLongCellClick(int tag)
{
    Q_UNUSED(tag);
    selected_ = kClosed;
    reload();
}

} // namespace qorv
