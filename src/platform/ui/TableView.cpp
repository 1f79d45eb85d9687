#include "platform/ui/TableView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QWheelEvent>

#include <algorithm>

namespace qorv {

namespace {
const char* const kSection = "qorv_cell_section";
const char* const kRow = "qorv_cell_row";
constexpr int kRefreshRowHeight = 44;
constexpr int kPullThreshold = 240;   // two wheel notches past the end

void retire(QWidget* w)
{
    if (!w) return;
    w->hide();
    w->deleteLater();
}

// Puts a header or footer view in its slot, retiring the one it replaces; false when the
// view is there already.
bool placeEdgeView(QPointer<QWidget>& slot, QWidget* view, QWidget* content)
{
    if (slot == view) return false;
    if (slot) retire(slot);
    slot = view;
    if (!view) return true;
    // A bare view nobody gave a size to is empty, as on the phone: a fresh QWidget would
    // otherwise add its default 640 x 480 to the scrolled length.
    if (!view->testAttribute(Qt::WA_Resized)) view->resize(view->width(), 0);
    view->setParent(content);
    return true;
}

// Hands a header or footer view back to the caller, hidden and without a parent.
QWidget* takeEdgeView(QPointer<QWidget>& slot)
{
    QWidget* view = slot;
    slot = nullptr;
    if (view) {
        view->hide();
        view->setParent(nullptr);
    }
    return view;
}
} // namespace

qreal TableViewDataSource::heightForRowAtIndexPath(TableView* table, const IndexPath&)
{
    return table->rowHeight();
}

// ---------------------------------------------------------------------------------------
// TableViewCell

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), reuseIdentifier_(reuseIdentifier)
{
    View::setBackgroundColor(this, Colors::white());
}

Label* TableViewCell::textLabel()
{
    if (!text_) {
        text_ = new Label(this);
        text_->setLabelFont(Fonts::system(17));
        text_->show();
        resizeEvent(nullptr);
    }
    return text_;
}

Label* TableViewCell::detailTextLabel()
{
    if (!detail_) {
        detail_ = new Label(this);
        detail_->setLabelFont(Fonts::system(17));
        detail_->setTextColor(QColor(142, 142, 147));
        detail_->setAlignment(Qt::AlignRight);
        detail_->show();
        resizeEvent(nullptr);
    }
    return detail_;
}

void TableViewCell::setShowsDisclosureIndicator(bool shows)
{
    disclosure_ = shows;
    resizeEvent(nullptr);
    update();
}

void TableViewCell::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted && selectionStyle_ != SelectionStyle::None;
    update();
}

void TableViewCell::resizeEvent(QResizeEvent*)
{
    const int right = disclosure_ ? 34 : 15;
    if (text_) text_->setGeometry(15, 0, width() / 2 + 40, height());
    if (detail_) detail_->setGeometry(width() / 2, 0, width() / 2 - right, height());
}

void TableViewCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (highlighted_) p.fillRect(rect(), QColor(217, 217, 217));
    if (disclosure_) {
        p.setPen(QPen(QColor(199, 199, 204), 2));
        const qreal x = width() - 20, y = height() / 2.0;
        p.drawLine(QPointF(x - 4, y - 6), QPointF(x + 2, y));
        p.drawLine(QPointF(x + 2, y), QPointF(x - 4, y + 6));
    }
}

// ---------------------------------------------------------------------------------------
// RefreshControl

RefreshControl::RefreshControl(Kind kind, std::function<void()> action, QObject* parent)
    : QObject(parent), kind_(kind), action_(std::move(action))
{
}

void RefreshControl::trigger()
{
    if (refreshing_) return;
    beginRefreshing();
    if (action_) action_();
}

void RefreshControl::beginRefreshing()
{
    if (refreshing_) return;
    refreshing_ = true;
    emit stateChanged();
}

void RefreshControl::endRefreshing()
{
    if (!refreshing_) return;
    refreshing_ = false;
    emit stateChanged();
}

void RefreshControl::setStateTextHidden(bool hidden)
{
    stateHidden_ = hidden;
    emit stateChanged();
}

QString RefreshControl::displayText() const
{
    // With its words hidden the footer draws nothing while idle: a list that has loaded all
    // it has would otherwise end in a lone glyph that offers nothing. A pull still loads.
    if (stateHidden_) return refreshing_ ? QStringLiteral("…") : (kind_ == Kind::Header ? QStringLiteral("↻") : QString());
    if (kind_ == Kind::Header) return refreshing_ ? QStringLiteral("正在刷新…") : QStringLiteral("↻ 刷新");
    return refreshing_ ? QStringLiteral("正在加载…") : QStringLiteral("加载更多");
}

namespace {

// The room the viewport has: the larger of the viewport and the room it is given, since a
// viewport that has not followed a resize yet must not leave rows about to show without
// cells or updates.
QSize viewportRoom(const QScrollArea* scroll)
{
    return scroll->viewport()->size().expandedTo(scroll->maximumViewportSize());
}

// Cells outside the visible part of the list take no updates (a label changed there
// repaints when its row scrolls in): the window would otherwise weigh every changed label
// of the band against the rows above it at each repaint.
void followViewport(const QScrollArea* scroll, QWidget* cell)
{
    if (!cell) return;
    const QSize room = viewportRoom(scroll);
    const QRect shown(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value(), room.width(),
                      room.height());
    const bool inView = cell->geometry().intersects(shown);
    // Enabling updates repaints the whole cell, so a row scrolled in shows what changed
    // while it was away.
    if (cell->updatesEnabled() != inView) cell->setUpdatesEnabled(inView);
}

// The window's focus, which it keeps while another window is active: what the trader
// typed there is still being edited.
bool holdsFocus(const QWidget* cell)
{
    const QWidget* focus = cell->window()->focusWidget();
    return focus && (focus == cell || cell->isAncestorOf(focus));
}

// The table's scroll bar drawn as a phone's scroll indicator: the slider alone, a plain bar
// along the right edge, no groove and no arrows. The style's own scroll bar fills its
// groove, as tall as the table, with gradients on every redraw, and the raster engine
// splits fills that tall among helper threads the redraw then has to wake and wait for;
// a plain opaque rectangle is filled in place.
class ScrollIndicatorStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QRect bar = subControlRect(control, option, SC_ScrollBarSlider, widget);
        if (bar.isEmpty()) return;
        constexpr int kWidth = 4, kInset = 2;
        if (option->state & State_Horizontal) bar = QRect(bar.left(), bar.bottom() - kInset - kWidth + 1, bar.width(), kWidth);
        else bar = QRect(bar.right() - kInset - kWidth + 1, bar.top(), kWidth, bar.height());
        painter->fillRect(bar, QColor(168, 168, 172));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// TableView

TableView::TableView(QWidget* parent) : QWidget(parent), content_(new QWidget), scroll_(new QScrollArea(this))
{
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setWidget(content_);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* indicator = new ScrollIndicatorStyle;
    indicator->setParent(scroll_->verticalScrollBar());
    scroll_->verticalScrollBar()->setStyle(indicator);
    content_->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updateRows(); });
    setBackgroundColor(QColor(242, 242, 247));
}

TableView::~TableView() = default;

void TableView::setBackgroundColor(const QColor& color)
{
    View::setBackgroundColor(this, color);
}

int TableView::numberOfRowsInSection(int section) const
{
    return section >= 0 && section < sections_.size() ? sections_[section].rows : 0;
}

QWidget* TableView::dequeueReusableCell(const QString& identifier)
{
    auto it = pool_.find(identifier);
    if (it == pool_.end()) return nullptr;
    while (!it->isEmpty()) {
        QPointer<QWidget> w = it->takeLast();
        if (!w) continue;
        if (auto* cell = qobject_cast<TableViewCell*>(w.data())) {
            cell->setHighlighted(false);
            cell->prepareForReuse();
        }
        return w;
    }
    return nullptr;
}

void TableView::reloadData()
{
    // A widget hidden while it holds the focus passes it on down the focus chain, and the
    // scroll area then scrolls whatever takes it into view: a reload after a tap on a row's
    // button would jump the list to another row. The table keeps the focus meanwhile.
    // A field being typed in is not interrupted: a list refreshed while the trader types
    // (holdings updated under an order form) would end the edit, and the keys typed next
    // would go nowhere. Its cell stays shown, so the field keeps the focus, and goes on
    // editing if the cell comes back for the same row; otherwise the table takes the focus.
    QWidget* focus = window()->focusWidget();
    if (focus && !content_->isAncestorOf(focus)) focus = nullptr;
    QPointer<QWidget> editingCell;
    IndexPath editingRow;
    if (focus && (focus->inherits("QLineEdit") || focus->inherits("QTextEdit") || focus->inherits("QPlainTextEdit") ||
                  focus->inherits("QAbstractSpinBox"))) {
        for (auto& [flat, w] : live_) {
            const auto* cell = qobject_cast<TableViewCell*>(w.data());
            if (!cell || cell->reuseIdentifier().isEmpty() || !w->isAncestorOf(focus)) continue;
            editingCell = w;
            editingRow = indexPathOf(flat);
        }
    }
    if (focus && !editingCell) setFocus(Qt::OtherFocusReason);
    // Cells go back to the pool by identifier; anything else is retired.
    for (auto& [flat, w] : live_) {
        if (!w) continue;
        if (w != editingCell) w->hide();
        w->removeEventFilter(this);
        const auto* cell = qobject_cast<TableViewCell*>(w.data());
        if (cell && !cell->reuseIdentifier().isEmpty()) pool_[cell->reuseIdentifier()].append(w);
        else retire(w);
    }
    live_.clear();
    for (auto& w : parked_) retire(w);
    parked_.clear();
    for (auto& w : headerViews_) retire(w);
    for (auto& w : footerViews_) retire(w);
    headerViews_.clear();
    footerViews_.clear();
    for (auto& w : separators_) retire(w);
    separators_.clear();
    for (auto& w : separatorPool_) retire(w);
    separatorPool_.clear();
    highlighted_.clear();
    sections_.clear();

    if (source_) {
        const int sections = qMax(0, source_->numberOfSectionsInTableView(this));
        sections_.reserve(sections);
        for (int s = 0; s < sections; ++s) {
            SectionLayout section;
            section.rows = qMax(0, source_->numberOfRowsInSection(this, s));
            sections_.append(section);
        }
    }
    sectionViewsAsked_ = QList<bool>(sections_.size(), false);
    relayout();
    if (editingCell) {
        bool found = false;
        const IndexPath at = indexPathForCell(editingCell, &found);
        if (!found || at != editingRow) {
            const QWidget* now = window()->focusWidget();
            if (now && editingCell->isAncestorOf(now)) setFocus(Qt::OtherFocusReason);
        }
    }
    // Pooled cells that found no row this time are gone.
    for (auto& list : pool_) {
        for (auto& w : list) retire(w);
    }
    pool_.clear();
}

void TableView::placeRefreshRow(Button* row, RefreshControl* control, qreal y)
{
    row->setTitle(control->displayText());
    row->setGeometry(0, int(y), content_->width(), kRefreshRowHeight);
    row->setEnabled(!control->isRefreshing());
    row->show();
}

void TableView::relayout()
{
    // A table in sight has its viewport laid out: the rows are as wide as it is, beside a
    // vertical scroll bar if one shows. A hidden one may not have followed a resize yet:
    // the room beside the scroll bar it will show (asked of the bar against the scroll area,
    // since a hidden screen hides every bar in it).
    const int w = scroll_->isVisible()
                      ? scroll_->viewport()->width()
                      : qMax(0, scroll_->maximumViewportSize().width() -
                                    (scroll_->verticalScrollBar()->isVisibleTo(scroll_) ? scroll_->verticalScrollBar()->width() : 0));
    contentWidth_ = w;
    content_->resize(w, content_->height());
    qreal y = 0;
    if (refreshHeader_ && headerRow_) {
        placeRefreshRow(headerRow_, refreshHeader_, y);
        y += kRefreshRowHeight;
    }
    if (header_) {
        header_->setGeometry(0, int(y), w, header_->height());
        header_->show();
        y += header_->height();
    }
    // Heights only: no cell is made to lay the rows out.
    layingOut_ = true;
    int flat = 0;
    rowTops_.clear();
    rowHeights_.clear();
    for (int s = 0; s < sections_.size(); ++s) {
        SectionLayout& section = sections_[s];
        section.firstRow = flat;
        section.headerTop = y;
        section.headerHeight = source_ ? source_->heightForHeaderInSection(this, s) : 0;
        y += section.headerHeight;
        for (int r = 0; r < section.rows; ++r, ++flat) {
            const qreal h = source_ ? source_->heightForRowAtIndexPath(this, {s, r}) : rowHeight_;
            rowTops_.append(y);
            rowHeights_.append(h);
            y += h;
        }
        section.footerTop = y;
        section.footerHeight = source_ ? source_->heightForFooterInSection(this, s) : 0;
        y += section.footerHeight;
    }
    layingOut_ = false;
    if (footer_) {
        footer_->setGeometry(0, int(y), w, footer_->height());
        footer_->show();
        y += footer_->height();
    }
    // "Load more" follows rows: a list without any has nothing after which to load, and
    // the offer would stand above the list's empty notice.
    if (refreshFooter_ && footerRow_ && flat > 0) {
        placeRefreshRow(footerRow_, refreshFooter_, y);
        y += kRefreshRowHeight;
    } else if (footerRow_) {
        footerRow_->hide();
    }
    content_->resize(w, int(qCeil(y)));
    if (background_) {
        background_->setGeometry(rect());
        background_->lower();
    }
    // What has a place already moves to it; the band is then filled from there.
    for (auto& [index, cell] : live_) {
        if (!cell) continue;
        cell->setGeometry(rowRect(index));
        placeSeparator(index);
    }
    for (int s = 0; s < sections_.size(); ++s) {
        if (QWidget* v = headerViews_.value(s)) v->setGeometry(0, int(sections_[s].headerTop), w, int(sections_[s].headerHeight));
        if (QWidget* v = footerViews_.value(s)) v->setGeometry(0, int(sections_[s].footerTop), w, int(sections_[s].footerHeight));
    }
    updateRows();
}

std::pair<qreal, qreal> TableView::band() const
{
    // A table not shown yet has not sized its viewport; a short one would hand its rows
    // back at every small step.
    const qreal height = std::max({viewportRoom(scroll_).height(), this->height(), kBandScreenHeight});
    const qreal top = scroll_->verticalScrollBar()->value();
    return {top - height, top + 2 * height};
}

void TableView::updateRows()
{
    // A data source may scroll or lay out again while it makes a cell: the pass then runs
    // once more from where the list stands.
    if (updating_ || layingOut_) {
        updateAgain_ = updating_;
        return;
    }
    updating_ = true;
    do {
        updateAgain_ = false;
        // Plain names, not a structured binding: the lambdas below capture them.
        const auto limits = band();
        const qreal top = limits.first;
        const qreal bottom = limits.second;
        const auto inBand = [&](int flat) {
            return flat < rowTops_.size() && rowTops_[flat] + rowHeights_[flat] > top && rowTops_[flat] < bottom;
        };
        for (auto it = live_.begin(); it != live_.end();) {
            QWidget* cell = it->second;
            if (cell && (inBand(it->first) || holdsFocus(cell))) {
                ++it;
                continue;
            }
            const int flat = it->first;
            it = live_.erase(it);
            if (cell) recycle(flat, cell);
        }
        // Sections whose extent meets the band: their views, then their rows.
        const auto firstSection = std::partition_point(sections_.cbegin(), sections_.cend(), [&](const SectionLayout& s) {
            return s.footerTop + s.footerHeight <= top;
        });
        for (auto s = firstSection; s != sections_.cend() && s->headerTop < bottom; ++s) askSectionViews(int(s - sections_.cbegin()));
        const auto firstRow = std::partition_point(rowTops_.cbegin(), rowTops_.cend(), [&](const qreal& rowTop) {
            const auto i = &rowTop - rowTops_.constData();
            return rowTop + rowHeights_[i] <= top;
        });
        for (int flat = int(firstRow - rowTops_.cbegin()); flat < rowTops_.size() && rowTops_[flat] < bottom; ++flat) {
            if (updateAgain_) break;
            if (live_.find(flat) == live_.end()) materialise(flat);
        }
    } while (updateAgain_);
    updating_ = false;
    for (auto& [flat, cell] : live_) followViewport(scroll_, cell);
}

QWidget* TableView::materialise(int flat)
{
    const IndexPath ip = indexPathOf(flat);
    QWidget* cell = source_ ? source_->cellForRowAtIndexPath(this, ip) : nullptr;
    if (!cell) cell = new TableViewCell;   // never leave a hole in the list
    // The source made this row's cell again: what the row kept while away is not needed.
    if (QPointer<QWidget> old = parked_.take(flat); old && old != cell) retire(old);
    if (cell->parentWidget() != content_) cell->setParent(content_);
    cell->setProperty(kSection, ip.section);
    cell->setProperty(kRow, ip.row);
    cell->installEventFilter(this);
    cell->setGeometry(rowRect(flat));
    if (auto* c = qobject_cast<TableViewCell*>(cell); c && highlighted_.contains(ip)) c->setHighlighted(true);
    cell->show();
    live_[flat] = cell;
    placeSeparator(flat);
    return cell;
}

void TableView::recycle(int flat, QWidget* cell)
{
    dropSeparator(flat);
    cell->hide();
    cell->removeEventFilter(this);
    const auto* c = qobject_cast<TableViewCell*>(cell);
    if (c && !c->reuseIdentifier().isEmpty()) pool_[c->reuseIdentifier()].append(cell);
    // A cell without an identifier may be one the data source keeps and hands out again.
    else parked_.insert(flat, cell);
}

void TableView::placeSeparator(int flat)
{
    const IndexPath ip = indexPathOf(flat);
    const bool wanted = separatorStyle_ == SeparatorStyle::SingleLine && ip.row + 1 < numberOfRowsInSection(ip.section);
    if (!wanted) {
        dropSeparator(flat);
        return;
    }
    const QRectF line(15, rowTops_[flat] + rowHeights_[flat] - 1, contentWidth_ - 15, 1);
    QPointer<QWidget> sep = separators_.value(flat);
    while (!sep && !separatorPool_.isEmpty()) sep = separatorPool_.takeLast();
    if (sep) {
        sep->setGeometry(line.toRect());
        sep->show();
    } else {
        sep = View::addFilledRect(content_, line, separatorColor_);
    }
    sep->raise();
    separators_.insert(flat, sep);
}

void TableView::dropSeparator(int flat)
{
    if (QPointer<QWidget> sep = separators_.take(flat)) {
        sep->hide();
        separatorPool_.append(sep);
    }
}

void TableView::askSectionViews(int s)
{
    if (!source_ || s < 0 || s >= sectionViewsAsked_.size() || sectionViewsAsked_[s]) return;
    sectionViewsAsked_[s] = true;
    const SectionLayout& section = sections_[s];
    if (QWidget* v = source_->viewForHeaderInSection(this, s)) {
        v->setParent(content_);
        v->setGeometry(0, int(section.headerTop), contentWidth_, int(section.headerHeight));
        v->show();
        headerViews_.insert(s, v);
    }
    if (QWidget* v = source_->viewForFooterInSection(this, s)) {
        v->setParent(content_);
        v->setGeometry(0, int(section.footerTop), contentWidth_, int(section.footerHeight));
        v->show();
        footerViews_.insert(s, v);
    }
}

int TableView::flatIndex(const IndexPath& ip) const
{
    if (ip.section < 0 || ip.section >= sections_.size()) return -1;
    const SectionLayout& section = sections_[ip.section];
    if (ip.row < 0 || ip.row >= section.rows) return -1;
    const int flat = section.firstRow + ip.row;
    return flat < rowTops_.size() ? flat : -1;
}

IndexPath TableView::indexPathOf(int flat) const
{
    // The last section starting at or before the row (empty sections share its start).
    const auto after = std::partition_point(sections_.cbegin(), sections_.cend(), [&](const SectionLayout& s) {
        return s.firstRow + s.rows <= flat;
    });
    if (after == sections_.cend()) return {};
    return {int(after - sections_.cbegin()), flat - after->firstRow};
}

QRect TableView::rowRect(int flat) const
{
    return QRectF(0, rowTops_[flat], contentWidth_, rowHeights_[flat]).toRect();
}

QWidget* TableView::cellForRowAtIndexPath(const IndexPath& ip) const
{
    const int flat = flatIndex(ip);
    if (flat < 0) return nullptr;
    if (const auto it = live_.find(flat); it != live_.end() && it->second) return it->second;
    if (layingOut_) return nullptr;
    // Made on request for a row out of the band; the next layout pass hands it back.
    auto* self = const_cast<TableView*>(this);
    QWidget* cell = self->materialise(flat);
    followViewport(scroll_, cell);
    return cell;
}

QWidget* TableView::shownCellForRowAtIndexPath(const IndexPath& ip) const
{
    const int flat = flatIndex(ip);
    if (flat < 0) return nullptr;
    const auto it = live_.find(flat);
    return it != live_.end() ? it->second.data() : nullptr;
}

IndexPath TableView::indexPathForCell(const QWidget* cell, bool* found) const
{
    if (cell) {
        // not a reply figure: widget tag
        const IndexPath ip{cell->property(kSection).toInt(), cell->property(kRow).toInt()};
        if (cell->property(kSection).isValid() && shownCellForRowAtIndexPath(ip) == cell) {
            if (found) *found = true;
            return ip;
        }
    }
    if (found) *found = false;
    return {};
}

QList<QWidget*> TableView::visibleCells() const
{
    QList<QWidget*> out;
    out.reserve(qsizetype(live_.size()));
    for (const auto& [flat, w] : live_) {
        if (w) out.append(w);
    }
    return out;
}

QRect TableView::rectForRowAtIndexPath(const IndexPath& ip) const
{
    const int flat = flatIndex(ip);
    return flat < 0 ? QRect() : rowRect(flat);
}

void TableView::selectRowAtIndexPath(const IndexPath& ip)
{
    QWidget* cell = cellForRowAtIndexPath(ip);
    if (!cell) return;
    if (auto* c = qobject_cast<TableViewCell*>(cell)) {
        c->setHighlighted(true);
        if (c->isHighlighted() && !highlighted_.contains(ip)) highlighted_.append(ip);
    }
    if (source_) source_->didSelectRowAtIndexPath(this, ip);
}

void TableView::deselectRowAtIndexPath(const IndexPath& ip, bool)
{
    highlighted_.removeAll(ip);
    if (auto* c = qobject_cast<TableViewCell*>(shownCellForRowAtIndexPath(ip))) c->setHighlighted(false);
}

QList<TableRowAction> TableView::editActionsForRow(const IndexPath& ip)
{
    return source_ && flatIndex(ip) >= 0 ? source_->editActionsForRowAtIndexPath(this, ip) : QList<TableRowAction>{};
}

bool TableView::performEditAction(const IndexPath& ip, const QString& title)
{
    for (const TableRowAction& a : editActionsForRow(ip)) {
        if (a.title == title) {
            if (a.handler) a.handler(ip);
            return true;
        }
    }
    return false;
}

void TableView::setTableHeaderView(QWidget* view)
{
    if (placeEdgeView(header_, view, content_)) relayout();
}

void TableView::setTableFooterView(QWidget* view)
{
    if (placeEdgeView(footer_, view, content_)) relayout();
}

QWidget* TableView::takeTableHeaderView()
{
    QWidget* view = takeEdgeView(header_);
    relayout();
    return view;
}

QWidget* TableView::takeTableFooterView()
{
    QWidget* view = takeEdgeView(footer_);
    relayout();
    return view;
}

void TableView::setBackgroundView(QWidget* view)
{
    if (background_ == view) return;
    if (background_) retire(background_);
    background_ = view;
    if (view) {
        view->setParent(this);
        view->setGeometry(rect());
        view->lower();
        view->show();
    }
}

RefreshControl* TableView::installRefresh(RefreshControl*& control, Button*& row, RefreshControl::Kind kind,
                                          std::function<void()> action)
{
    delete control;
    delete row;
    control = new RefreshControl(kind, std::move(action), this);
    row = new Button(content_);
    row->setTitleColor(Colors::gray());
    row->setTitleFont(Fonts::system(13));
    connect(row, &QAbstractButton::clicked, control, &RefreshControl::trigger);
    connect(control, &RefreshControl::stateChanged, this, &TableView::relayout);
    relayout();
    return control;
}

RefreshControl* TableView::setRefreshHeader(std::function<void()> action)
{
    return installRefresh(refreshHeader_, headerRow_, RefreshControl::Kind::Header, std::move(action));
}

RefreshControl* TableView::setRefreshFooter(std::function<void()> action)
{
    return installRefresh(refreshFooter_, footerRow_, RefreshControl::Kind::Footer, std::move(action));
}

QPoint TableView::contentOffset() const
{
    return QPoint(scroll_->horizontalScrollBar()->value(), scroll_->verticalScrollBar()->value());
}

void TableView::setContentOffset(const QPoint& offset)
{
    scroll_->horizontalScrollBar()->setValue(offset.x());
    scroll_->verticalScrollBar()->setValue(offset.y());
}

void TableView::scrollToRowAtIndexPath(const IndexPath& ip)
{
    const int flat = flatIndex(ip);
    if (flat < 0) return;
    // As little scrolling as brings the whole row into view (its top, if it is taller).
    QScrollBar* bar = scroll_->verticalScrollBar();
    const QRect row = rowRect(flat);
    const int height = scroll_->viewport()->height();
    if (row.top() < bar->value()) bar->setValue(row.top());
    else if (row.bottom() + 1 > bar->value() + height) bar->setValue(qMin(row.top(), row.bottom() + 1 - height));
}

QSize TableView::contentSize() const
{
    return content_->size();
}

void TableView::setScrollEnabled(bool enabled)
{
    scroll_->setVerticalScrollBarPolicy(enabled ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setProperty("qorv_scroll_disabled", !enabled);
}

void TableView::resizeEvent(QResizeEvent*)
{
    scroll_->setGeometry(rect());
    relayout();
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        // A vertical scroll bar that comes or goes narrows or widens the view: the rows
        // follow it, or the list would scroll sideways by the bar's width.
        if (static_cast<QResizeEvent*>(event)->size().width() != contentWidth_) relayout();
        else updateRows();
        return false;
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        if (scroll_->viewport()->property("qorv_scroll_disabled").toBool()) return true;
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = scroll_->verticalScrollBar();
        const int dy = wheel->angleDelta().y();
        const bool atTop = bar->value() <= bar->minimum();
        const bool atEnd = bar->value() >= bar->maximum();
        const bool footerOffered = refreshFooter_ && !rowTops_.isEmpty();
        if ((dy > 0 && atTop && refreshHeader_) || (dy < 0 && atEnd && footerOffered)) {
            overscroll_ += dy;
            if (overscroll_ >= kPullThreshold && refreshHeader_) {
                overscroll_ = 0;
                refreshHeader_->trigger();
            } else if (overscroll_ <= -kPullThreshold && footerOffered) {
                overscroll_ = 0;
                refreshFooter_->trigger();
            }
        } else {
            overscroll_ = 0;
        }
        return false;
    }
    auto* cell = qobject_cast<QWidget*>(watched);
    if (!cell || !cell->property(kSection).isValid()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (const auto* c = qobject_cast<TableViewCell*>(cell);
                c && c->takesTapAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                return false;
            pressedCell_ = cell;
            if (auto* c = qobject_cast<TableViewCell*>(cell)) c->setHighlighted(true);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || pressedCell_ != cell) break;
        pressedCell_ = nullptr;
        bool found = false;
        const IndexPath ip = indexPathForCell(cell, &found);
        if (found && cell->rect().contains(me->position().toPoint())) selectRowAtIndexPath(ip);
        else if (auto* c = qobject_cast<TableViewCell*>(cell)) c->setHighlighted(false);
        return true;
    }
    case QEvent::ContextMenu: {
        bool found = false;
        const IndexPath ip = indexPathForCell(cell, &found);
        const QList<TableRowAction> actions = found ? editActionsForRow(ip) : QList<TableRowAction>{};
        if (actions.isEmpty()) break;
        QMenu menu;
        for (const TableRowAction& a : actions) menu.addAction(a.title);
        if (QAction* chosen = menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos())) performEditAction(ip, chosen->text());
        return true;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// ModelTableView

ModelTableView::ModelTableView(QWidget* parent) : QTableView(parent)
{
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setRowHeight(44);
}

void ModelTableView::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    verticalHeader()->setMinimumSectionSize(1);
}

void ModelTableView::setHeaderVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

} // namespace qorv
