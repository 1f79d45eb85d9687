/*
 * Wires a column header and a row table into one page and carries its sort taps, row taps and
 * polling. The subclass must call setUpList before the page first appears, because viewWillAppear
 * reloads the model without a check. Taps on titles end in applySort, taps on rows in recordToOpen
 * and timer ticks in askForDataOnTimer, so what a page does with them stays in the subclass. The
 * header follows the width of the table's viewport.
 */
#include "Quotation/Controller/Quotation_QuoteListPageVC.h"

#include "Quotation/Controller/Quotation_PagePolling.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/TableView.h"

#include <QEvent>
#include <QHeaderView>

namespace qorv {

QStringList Quotation_keyList(std::initializer_list<const char*> keys)
{
    QStringList out;
    for (const char* key : keys) out << QLatin1String(key);
    return out;
}

Quotation_QuoteListPageVC::Quotation_QuoteListPageVC(const Quotation_QuoteListPageProfile& profile,
                                                     const Quotation_StripNames& strips, QString strSortItem,
                                                     QWidget* parent)
    : ViewController(parent), listProfile_(profile), m_htItemInfo(Quotation_MultiQuoteItemInfo::getHTItemInfo()),
      strSortItem_(std::move(strSortItem))
{
    setObjectName(listProfile_.identifier);
    // The two strips take the same pair of names in opposite order, so each listens under the name
    // the other posts under.
    headerStrip_ = new Quotation_QuoteStrip(strips.rowsPost, strips.headerPost, strips.key, this);
    rowsStrip_ = new Quotation_QuoteStrip(strips.headerPost, strips.rowsPost, strips.key, this);
    header_ = new Quotation_QuoteHeader(listProfile_.tradeModeID, headerStrip_, this);
    table_ = new ModelTableView(this);
    table_->setHeaderVisible(false);
    table_->setRowHeight(Quotation_QuoteRowGeometry::kRowHeight);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    drag_ = new Quotation_StripDragFilter(
        rowsStrip_, static_cast<int>(Quotation_QuoteRowFormatter::valueColumns(listProfile_.tradeModeID).size()),
        table_->viewport());
    connect(rowsStrip_, &Quotation_QuoteStrip::moved, table_->viewport(), qOverload<>(&QWidget::update));
    // The rows are as wide as the list's viewport, which narrows when its scroll bar shows.
    table_->viewport()->installEventFilter(this);
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { didSelectRow(index.row()); });
    connect(header_, &Quotation_QuoteHeader::titleTapped, this, [this](const QString& key) {
        if (listProfile_.sortableKeys.contains(key)) titleButtonClickedWithButton(key);
    });
}

Quotation_QuoteListPageVC::~Quotation_QuoteListPageVC()
{
    // The destructor is defined here because the header only forward-declares
    // Quotation_ClockTimer, which the unique_ptr must see complete to delete it.
    threadClose();
}

void Quotation_QuoteListPageVC::setUpList(const QList<Quotation_Sort>* rows, QStyledItemDelegate* painter)
{
    model_ = new Quotation_QuoteListModel(rows, this);
    table_->setModel(model_);
    table_->setItemDelegate(painter);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void Quotation_QuoteListPageVC::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (auto colors = Quotation_MemoryData::getInstance()->rhColor())
        setBackgroundColor(colors->color(Quotation_RHColor::clBackGround));
    model_->reloadAll();
}

void Quotation_QuoteListPageVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    table_->setGeometry(0, header_->height(), width(), height() - header_->height());
    layoutHeader();
}

bool Quotation_QuoteListPageVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize) layoutHeader();
    return ViewController::eventFilter(watched, event);
}

void Quotation_QuoteListPageVC::layoutHeader()
{
    // The captions are laid out for the rows' width, so each stands over its values. A
    // hidden list (nothing to show yet) lays out no viewport: the captions take the list's
    // own width until it shows.
    const int w = table_->isVisibleTo(this) ? table_->viewport()->width() : table_->width();
    header_->setGeometry(0, 0, w, header_->height());
}

// With a column sorted ascending, tapping it gives descending and ↓, tapping it again ascending
// and ↑; tapping another column then starts that one at ↑ and puts the first title back to its
// bare name. The initial sort column gets no arrow here, but a first tap on it already counts as a
// repeat and turns its direction.
void Quotation_QuoteListPageVC::titleButtonClickedWithButton(const QString& key)
{
    const auto column = m_htItemInfo.constFind(key);
    // Unknown keys and columns with sortID -1 change nothing, not even the arrows.
    if (column == m_htItemInfo.constEnd() || column->sortID() == -1) return;
    if (!lastSortKey_.isEmpty() && lastSortKey_ != key) header_->setTitle(lastSortKey_, m_htItemInfo.value(lastSortKey_).name());
    // Read before strSortItem_ changes, since the comparison needs the old column; applySort runs
    // after the change, so an override that reads strSortItem() gets the new one.
    const bool descending = key == strSortItem_ && !isSortDescending();
    strSortItem_ = key;
    applySort(descending);
    header_->setTitle(key, column->name() + (descending ? QStringLiteral("↓") : QStringLiteral("↑")));
    lastSortKey_ = key;
}

void Quotation_QuoteListPageVC::didSelectRow(int row)
{
    const Quotation_Sort* record = recordToOpen(row);
    if (!record) return;
    auto memory = Quotation_MemoryData::getInstance();
    // The push below is handed only the trade type, so the commodity and its market must be in the
    // memory data before it.
    memory->setCurCommodityInfo({record->marketID, record->commodityID});
    memory->setCurMarketID(record->marketID);
    Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(this, listProfile_.tradeModeID);
}

void Quotation_QuoteListPageVC::threadStart()
{
    // Closing first keeps one timer per page however often this is called, and the new one picks
    // up the current refresh interval.
    threadClose();
    refresh_ = Quotation_startPagePolling(this, [this] { askForDataOnTimer(); }, listProfile_.threadName);
}

void Quotation_QuoteListPageVC::threadClose()
{
    Quotation_stopPagePolling(refresh_);
}

} // namespace qorv
