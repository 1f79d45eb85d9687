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
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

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
    if (stateHidden_) return refreshing_ ? QStringLiteral("…") : QString(kind_ == Kind::Header ? QStringLiteral("↻") : QStringLiteral("⋯"));
    if (kind_ == Kind::Header) return refreshing_ ? QStringLiteral("正在刷新…") : QStringLiteral("↻ 刷新");
    return refreshing_ ? QStringLiteral("正在加载…") : QStringLiteral("加载更多");
}

namespace {

// Cells outside the visible part of the list take no updates (a label changed there
// repaints when its row scrolls in): a board of thousands of rows would otherwise have
// the window weigh every changed label against every row above it at each repaint.
void followViewport(const QScrollArea* scroll, const QList<QList<QPointer<QWidget>>>& cells)
{
    // The larger of the viewport and the room it is given: a viewport that has not
    // followed a resize yet must not leave rows that are about to show without updates.
    const QSize room = scroll->viewport()->size().expandedTo(scroll->maximumViewportSize());
    const QRect shown(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value(), room.width(),
                      room.height());
    for (const auto& row : cells) {
        for (const auto& cell : row) {
            if (!cell) continue;
            const bool inView = cell->geometry().intersects(shown);
            // Enabling updates repaints the whole cell, so a row scrolled in shows what
            // changed while it was away.
            if (cell->updatesEnabled() != inView) cell->setUpdatesEnabled(inView);
        }
    }
}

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
    content_->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { followViewport(scroll_, cells_); });
    setBackgroundColor(QColor(242, 242, 247));
}

TableView::~TableView() = default;

void TableView::setBackgroundColor(const QColor& color)
{
    View::setBackgroundColor(this, color);
}

int TableView::numberOfRowsInSection(int section) const
{
    return section >= 0 && section < rowCounts_.size() ? rowCounts_[section] : 0;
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
    // Cells go back to the pool by identifier; anything else is retired.
    for (auto& section : cells_) {
        for (auto& w : section) {
            if (!w) continue;
            w->hide();
            w->removeEventFilter(this);
            const auto* cell = qobject_cast<TableViewCell*>(w.data());
            if (cell && !cell->reuseIdentifier().isEmpty()) pool_[cell->reuseIdentifier()].append(w);
            else retire(w);
        }
    }
    cells_.clear();
    for (auto& w : sectionViews_) retire(w);
    sectionViews_.clear();
    for (auto& w : separators_) retire(w);
    separators_.clear();
    rowCounts_.clear();

    if (source_) {
        const int sections = qMax(0, source_->numberOfSectionsInTableView(this));
        for (int s = 0; s < sections; ++s) {
            const int rows = qMax(0, source_->numberOfRowsInSection(this, s));
            rowCounts_.append(rows);
            for (QWidget* v : {source_->viewForHeaderInSection(this, s), source_->viewForFooterInSection(this, s)}) {
                if (v) {
                    v->setParent(content_);
                    v->show();
                }
                sectionViews_.append(v);
            }
            QList<QPointer<QWidget>> list;
            for (int r = 0; r < rows; ++r) {
                QWidget* cell = source_->cellForRowAtIndexPath(this, {s, r});
                if (!cell) cell = new TableViewCell;   // never leave a hole in the list
                cell->setParent(content_);
                cell->setProperty(kSection, s);
                cell->setProperty(kRow, r);
                cell->installEventFilter(this);
                cell->show();
                list.append(cell);
            }
            cells_.append(list);
        }
    }
    // Pooled cells that found no row this time are gone.
    for (auto& list : pool_) {
        for (auto& w : list) retire(w);
    }
    pool_.clear();
    relayout();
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
    // The viewport's width without a vertical scroll bar: the viewport itself may not
    // have followed a resize yet.
    const int w = qMax(0, scroll_->maximumViewportSize().width() -
                              (scroll_->verticalScrollBar()->isVisible() ? scroll_->verticalScrollBar()->width() : 0));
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
    for (auto& s : separators_) retire(s);
    separators_.clear();
    for (int s = 0; s < cells_.size(); ++s) {
        if (source_) {
            const qreal hh = source_->heightForHeaderInSection(this, s);
            if (QWidget* v = sectionViews_.value(2 * s)) v->setGeometry(0, int(y), w, int(hh));
            y += hh;
        }
        for (int r = 0; r < cells_[s].size(); ++r) {
            QWidget* cell = cells_[s][r];
            if (!cell) continue;
            const qreal h = source_ ? source_->heightForRowAtIndexPath(this, {s, r}) : rowHeight_;
            cell->setGeometry(QRectF(0, y, w, h).toRect());
            if (separatorStyle_ == SeparatorStyle::SingleLine && r + 1 < cells_[s].size()) {
                separators_.append(View::addFilledRect(content_, QRectF(15, y + h - 1, w - 15, 1), separatorColor_));
                separators_.last()->raise();
            }
            y += h;
        }
        if (source_) {
            const qreal fh = source_->heightForFooterInSection(this, s);
            if (QWidget* v = sectionViews_.value(2 * s + 1)) v->setGeometry(0, int(y), w, int(fh));
            y += fh;
        }
    }
    if (footer_) {
        footer_->setGeometry(0, int(y), w, footer_->height());
        footer_->show();
        y += footer_->height();
    }
    if (refreshFooter_ && footerRow_) {
        placeRefreshRow(footerRow_, refreshFooter_, y);
        y += kRefreshRowHeight;
    }
    content_->resize(w, int(qCeil(y)));
    if (background_) {
        background_->setGeometry(rect());
        background_->lower();
    }
    followViewport(scroll_, cells_);
}


QWidget* TableView::cellForRowAtIndexPath(const IndexPath& ip) const
{
    if (ip.section < 0 || ip.section >= cells_.size()) return nullptr;
    const auto& list = cells_[ip.section];
    return ip.row >= 0 && ip.row < list.size() ? list[ip.row].data() : nullptr;
}

IndexPath TableView::indexPathForCell(const QWidget* cell, bool* found) const
{
    for (int s = 0; s < cells_.size(); ++s) {
        for (int r = 0; r < cells_[s].size(); ++r) {
            if (cells_[s][r] == cell) {
                if (found) *found = true;
                return {s, r};
            }
        }
    }
    if (found) *found = false;
    return {};
}

QList<QWidget*> TableView::visibleCells() const
{
    QList<QWidget*> out;
    for (const auto& list : cells_) {
        for (const auto& w : list) {
            if (w) out.append(w);
        }
    }
    return out;
}

QRect TableView::rectForRowAtIndexPath(const IndexPath& ip) const
{
    QWidget* cell = cellForRowAtIndexPath(ip);
    return cell ? cell->geometry() : QRect();
}

void TableView::selectRowAtIndexPath(const IndexPath& ip)
{
    QWidget* cell = cellForRowAtIndexPath(ip);
    if (!cell) return;
    if (auto* c = qobject_cast<TableViewCell*>(cell)) c->setHighlighted(true);
    if (source_) source_->didSelectRowAtIndexPath(this, ip);
}

void TableView::deselectRowAtIndexPath(const IndexPath& ip, bool)
{
    if (auto* c = qobject_cast<TableViewCell*>(cellForRowAtIndexPath(ip))) c->setHighlighted(false);
}

QList<TableRowAction> TableView::editActionsForRow(const IndexPath& ip)
{
    return source_ && cellForRowAtIndexPath(ip) ? source_->editActionsForRowAtIndexPath(this, ip) : QList<TableRowAction>{};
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
    if (QWidget* cell = cellForRowAtIndexPath(ip)) scroll_->ensureWidgetVisible(cell, 0, 0);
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
        followViewport(scroll_, cells_);
        return false;
    }
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        if (scroll_->viewport()->property("qorv_scroll_disabled").toBool()) return true;
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = scroll_->verticalScrollBar();
        const int dy = wheel->angleDelta().y();
        const bool atTop = bar->value() <= bar->minimum();
        const bool atEnd = bar->value() >= bar->maximum();
        if ((dy > 0 && atTop && refreshHeader_) || (dy < 0 && atEnd && refreshFooter_)) {
            overscroll_ += dy;
            if (overscroll_ >= kPullThreshold && refreshHeader_) {
                overscroll_ = 0;
                refreshHeader_->trigger();
            } else if (overscroll_ <= -kPullThreshold && refreshFooter_) {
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
