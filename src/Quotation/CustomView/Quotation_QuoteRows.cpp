/*
 * Shows a quote table whose value columns scroll sideways beside a fixed name column. The model
 * exposes a list it does not own, and the painter takes a row from it, has it formatted and draws
 * the cells. Header and rows compute column positions with the same geometry functions from one
 * shared strip offset, which keeps titles above their values. Drags on the header or on the rows'
 * viewport move that strip, and on release it settles at a rest position.
 */
#include "Quotation/CustomView/Quotation_QuoteRows.h"

#include "Quotation/Controller/Quotation_MultiQuoteItemInfo.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "Quotation/Quotation_MemoryData.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qorv {

namespace Quotation_QuoteRowGeometry {
// Any part of the strip that would show a cut column is given to the fixed part. If columns were
// 80 wide and the strip 250, three would fit and the remaining 10 would widen the name column. The
// result depends on the view's width, so it must be computed afresh after a resize.
int fixedWidth(int columnCount, int viewWidth)
{
    const int strip = viewWidth - kFixedWidth;
    // A list too narrow for one whole column, or wide enough for all of them, cuts none.
    if (strip < kColumnWidth || columnCount * kColumnWidth <= strip) return kFixedWidth;
    return kFixedWidth + strip % kColumnWidth;
}

// The offset at which the last column's right edge meets the view's right edge, or 0 when all
// columns fit. As fixedWidth absorbs the remainder, this is a whole number of columns whenever at
// least one fits.
int maxOffset(int columnCount, int viewWidth)
{
    return std::max(0, columnCount * kColumnWidth - (viewWidth - fixedWidth(columnCount, viewWidth)));
}

// The offset is truncated to whole pixels here, and keyAt truncates it the same way, so drawing
// and hit testing agree.
int columnLeft(int i, qreal offset, int columnCount, int viewWidth)
{
    return fixedWidth(columnCount, viewWidth) + i * kColumnWidth - static_cast<int>(offset);
}
} // namespace Quotation_QuoteRowGeometry

namespace {
using namespace Quotation_QuoteRowGeometry;

// The caller holds its own reference, so the scheme it got stays alive for the whole paint. Scheme
// 0 stands in while none is set.
std::shared_ptr<const Quotation_RHColor> scheme()
{
    auto colors = Quotation_MemoryData::getInstance()->rhColor();
    return colors ? colors : std::make_shared<const Quotation_RHColor>(0);
}

// std::clamp needs its upper bound to be no lower than its lower one; maxOffset never goes below
// 0, so this holds even for a very narrow view.
qreal clampOffset(qreal offset, int columnCount, int width)
{
    return std::clamp<qreal>(offset, 0, maxOffset(columnCount, width));
}
} // namespace

// ---- model ------------------------------------------------------------------------------

Quotation_QuoteListModel::Quotation_QuoteListModel(const QList<Quotation_Sort>* rows, QObject* parent)
    : QAbstractListModel(parent), rows_(rows), shownCount_(static_cast<int>(rows->size()))
{
}

// Reports the count as of the last reset, not the list's present size, so the view does not see a
// new count without a reset. The list is flat, so a valid parent has no children.
int Quotation_QuoteListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shownCount_;
}

QVariant Quotation_QuoteListModel::data(const QModelIndex& index, int role) const
{
    // An empty marketID marks a position whose row has not arrived; it yields no text.
    const Quotation_Sort* row = rowAt(index.row());
    if (!row || role != Qt::DisplayRole || row->marketID.isEmpty()) return {};
    return row->commodityID;
}

// Both bounds matter: shownCount_ is what the view knows of, while the list may already have
// shrunk before reloadAll runs. The pointer leads into the list itself, so use it at once and do
// not keep it across changes to the list.
const Quotation_Sort* Quotation_QuoteListModel::rowAt(int row) const
{
    if (row < 0 || row >= shownCount_ || row >= rows_->size()) return nullptr;
    return &rows_->at(row);
}

void Quotation_QuoteListModel::reloadAll()
{
    beginResetModel();
    // The count has to change between the begin and end calls, so that views drop their old
    // indexes before they see it.
    shownCount_ = static_cast<int>(rows_->size());
    endResetModel();
}

void Quotation_QuoteListModel::rowsChanged(const QList<int>& rows)
{
    // Runs of consecutive rows become one signal: 2, 3, 4, 7 emits 2 to 4 and then 7. Ascending
    // input merges best; unordered or repeated rows still get reported, just in more signals. The
    // number of rows must be unchanged, otherwise reloadAll is needed.
    for (int i = 0; i < rows.size();) {
        int j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1) ++j;
        emit dataChanged(index(rows.at(i)), index(rows.at(j)));
        i = j + 1;
    }
}

// ---- rows ---------------------------------------------------------------------------------

Quotation_QuoteRowPainter::Quotation_QuoteRowPainter(QString tradeModeID, bool twin, const Quotation_QuoteStrip* strip,
                                                     PropertyLookup property, QObject* parent)
    : QStyledItemDelegate(parent), tradeModeID_(std::move(tradeModeID)), twin_(twin),
      columns_(Quotation_QuoteRowFormatter::valueColumns(tradeModeID_)), strip_(strip), property_(std::move(property))
{
}

Quotation_RowTexts Quotation_QuoteRowPainter::textsFor(const QModelIndex& index) const
{
    const auto* model = qobject_cast<const Quotation_QuoteListModel*>(index.model());
    const Quotation_Sort* row = model ? model->rowAt(index.row()) : nullptr;
    const auto colors = scheme();
    // List rows whose data has not come show the placeholder; own-commodity rows always
    // carry their IDs.
    if (!row || (!twin_ && row->marketID.isEmpty()))
        return Quotation_QuoteRowFormatter::placeholder(tradeModeID_, *colors);
    // The lookup may be empty or find nothing; format then gets null and falls back to its loading
    // texts. The local variable holds the record while format reads it.
    const auto property = property_ ? property_(*row) : nullptr;
    return Quotation_QuoteRowFormatter::format(*row, property.get(), tradeModeID_, twin_, *colors);
}

void Quotation_QuoteRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // Texts are worked out on each paint, so new data or a new scheme needs no more than a
    // repaint.
    const Quotation_RowTexts texts = textsFor(index);
    const auto colors = scheme();
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, colors->color(Quotation_RHColor::clBackGround));
    painter->setPen(colors->color(Quotation_RHColor::clSeparatorLine));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    QFont font = option.font;
    font.setPixelSize(15);
    painter->setFont(font);
    // Text is elided with the metrics of the painter's current font, so the font must be set
    // before each call.
    const auto draw = [&](const QRect& box, const Quotation_CellText& cell, int flags) {
        painter->setPen(cell.color);
        painter->drawText(box, flags, painter->fontMetrics().elidedText(cell.text, Qt::ElideRight, box.width()));
    };
    // Must use the row's own width, as valueRect does, or the clip edge and the columns would
    // drift apart. The 10 taken off the box is the left margin of 8 and a gap of 2 before the
    // columns.
    const int fixed = fixedWidth(static_cast<int>(columns_.size()), r.width());
    draw(QRect(r.left() + 8, r.top() + 3, fixed - 10, 22), texts.value(QStringLiteral("Name")),
         Qt::AlignLeft | Qt::AlignVCenter);
    QFont small = font;
    small.setPixelSize(11);
    painter->setFont(small);
    draw(QRect(r.left() + 8, r.top() + 24, fixed - 10, 16), texts.value(QStringLiteral("Code")),
         Qt::AlignLeft | Qt::AlignVCenter);

    // The code line left the small font set. The clip keeps columns scrolled to the left from
    // being drawn over the name and code.
    painter->setFont(font);
    painter->setClipRect(QRect(r.left() + fixed, r.top(), std::max(0, r.width() - fixed), r.height()));
    for (const QString& key : columns_) {
        const QRect box = valueRect(r, key);
        // Columns wholly under the fixed part or past the right edge are skipped.
        if (box.right() < r.left() + fixed || box.left() > r.right()) continue;
        draw(box.adjusted(0, 0, -6, 0), texts.value(key), Qt::AlignRight | Qt::AlignVCenter);
    }
    // Also lifts the clip, which would otherwise cut off the name of the next row drawn.
    painter->restore();
}

// Gives the column's place at the present offset, which may lie partly or wholly outside the
// visible area. An unknown key gives an empty rectangle, and without a strip the offset counts as
// 0.
QRect Quotation_QuoteRowPainter::valueRect(const QRect& rowRect, const QString& key) const
{
    const int i = static_cast<int>(columns_.indexOf(key));
    if (i < 0) return {};
    const qreal offset = strip_ ? strip_->offset() : 0;
    return {rowRect.left() + columnLeft(i, offset, static_cast<int>(columns_.size()), rowRect.width()), rowRect.top(),
            kColumnWidth, rowRect.height()};
}

// The width is that of all columns unscrolled, and the height is the same for every row.
QSize Quotation_QuoteRowPainter::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {kFixedWidth + static_cast<int>(columns_.size()) * kColumnWidth, kRowHeight};
}

// ---- header -------------------------------------------------------------------------------

Quotation_QuoteHeader::Quotation_QuoteHeader(const QString& tradeModeID, Quotation_QuoteStrip* strip, QWidget* parent)
    : QWidget(parent), columns_(Quotation_QuoteRowFormatter::valueColumns(tradeModeID)), strip_(strip)
{
    const auto table = Quotation_MultiQuoteItemInfo::getHTItemInfo();
    titles_.insert(QStringLiteral("Code"), table.value(QStringLiteral("Code")).name());
    for (const QString& key : columns_) titles_.insert(key, table.value(key).name());
    setFixedHeight(30);
    // Any move of the strip repaints the titles, whether the header or a drag on the rows caused
    // it.
    connect(strip_, &Quotation_QuoteStrip::moved, this, qOverload<>(&QWidget::update));
}

QString Quotation_QuoteHeader::titleOf(const QString& key) const
{
    return titles_.value(key);
}

// Unknown keys are ignored, so the map holds just the titles set up in the constructor.
void Quotation_QuoteHeader::setTitle(const QString& key, const QString& title)
{
    if (!titles_.contains(key)) return;
    titles_.insert(key, title);
    update();
}

int Quotation_QuoteHeader::fixed() const
{
    return fixedWidth(static_cast<int>(columns_.size()), width());
}

QRect Quotation_QuoteHeader::rectOf(const QString& key) const
{
    // Code stands for the whole fixed part, margins included, as keyAt also treats it.
    if (key == QLatin1String("Code")) return {0, 0, fixed(), height()};
    const int i = static_cast<int>(columns_.indexOf(key));
    if (i < 0) return {};
    return {columnLeft(i, strip_->offset(), static_cast<int>(columns_.size()), width()), 0, kColumnWidth, height()};
}

QString Quotation_QuoteHeader::keyAt(const QPoint& point) const
{
    if (point.x() < fixed()) return QStringLiteral("Code");
    // The inverse of columnLeft. With a fixed part of 100, columns of 80 and an offset of 160, a
    // press at x 130 gives 190 / 80, column 2. Past the last column the key is empty.
    const int i = (point.x() - fixed() + static_cast<int>(strip_->offset())) / kColumnWidth;
    return i >= 0 && i < columns_.size() ? columns_.at(i) : QString();
}

void Quotation_QuoteHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto colors = scheme();
    painter.fillRect(rect(), colors->color(Quotation_RHColor::clMultiQuote_TitleBack));
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(colors->color(Quotation_RHColor::clItem));
    painter.drawText(QRect(8, 0, fixed() - 10, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titles_.value(QStringLiteral("Code")));
    painter.setClipRect(QRect(fixed(), 0, std::max(0, width() - fixed()), height()));
    for (const QString& key : columns_)
        painter.drawText(rectOf(key).adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, titles_.value(key));
}

void Quotation_QuoteHeader::mousePressEvent(QMouseEvent* event)
{
    pressAt_ = event->position().toPoint();
    pressOffset_ = strip_->offset();
    dragging_ = false;
}

void Quotation_QuoteHeader::mouseMoveEvent(QMouseEvent* event)
{
    const int dx = event->position().toPoint().x() - pressAt_.x();
    // The 8 pixels only delay the start; once dragging, smaller distances count too, so the strip
    // can be moved back to where it began.
    if (!dragging_ && std::abs(dx) < 8) return;
    dragging_ = true;
    // Counted from the offset at the press, not from the last move, so pulling beyond an end and
    // back leaves no error behind.
    strip_->moveTo(clampOffset(pressOffset_ - dx, static_cast<int>(columns_.size()), width()));
}

void Quotation_QuoteHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_) {
        // The rest position may lie beyond the last offset, so it is clamped again. Returning here
        // keeps a drag from also sending titleTapped.
        const QPointF rest = Quotation_nearestTargetOffsetForOffset({strip_->offset(), 0});
        strip_->moveTo(clampOffset(rest.x(), static_cast<int>(columns_.size()), width()));
        dragging_ = false;
        return;
    }
    const QString key = keyAt(event->position().toPoint());
    if (!key.isEmpty()) emit titleTapped(key);
}

// ---- sideways drags on rows ---------------------------------------------------------------

Quotation_StripDragFilter::Quotation_StripDragFilter(Quotation_QuoteStrip* strip, int columnCount, QWidget* viewport)
    : QObject(viewport), strip_(strip), columnCount_(columnCount), viewport_(viewport)
{
    // The viewport is also this filter's parent, so the filter is deleted along with it.
    viewport->installEventFilter(this);
}

bool Quotation_StripDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        pressAt_ = e->position().toPoint();
        pressOffset_ = strip_->offset();
        pressed_ = true;
        dragging_ = false;
        // The press is passed on, since it may still turn out to be a tap or a vertical scroll.
        return false;
    }
    case QEvent::MouseMove: {
        // Moves without a press seen here, such as hovering, are left to the view.
        if (!pressed_) return false;
        const QPoint delta = static_cast<QMouseEvent*>(event)->position().toPoint() - pressAt_;
        // Sideways movement must reach 8 pixels and exceed the vertical: 12 across and 5 down
        // starts a drag, 10 across and 12 down stays with the view. Once started, the drag keeps
        // the later moves whatever their direction.
        if (!dragging_ && (std::abs(delta.x()) < 8 || std::abs(delta.x()) <= std::abs(delta.y()))) return false;
        dragging_ = true;
        strip_->moveTo(clampOffset(pressOffset_ - delta.x(), columnCount_, viewport_->width()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // Cleared before the drag test, so a plain tap ends the press as well.
        pressed_ = false;
        if (!dragging_) return false;
        dragging_ = false;
        const QPointF rest = Quotation_nearestTargetOffsetForOffset({strip_->offset(), 0});
        strip_->moveTo(clampOffset(rest.x(), columnCount_, viewport_->width()));
        // The drag is not a tap on the row under the finger.
        return true;
    }
    default: return false;
    }
}

} // namespace qorv
