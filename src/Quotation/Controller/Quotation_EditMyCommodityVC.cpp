/*
 * Shows one trade type's own commodities as market groups in a hand-built scrolling list and
 * writes each edit back. The selected segment picks the trade type, setDisplayArray loads and
 * groups its list, and reloadContent builds the widgets from groups_. Edits change groups_ first,
 * then save the flattened list, then rebuild. Row and section numbers held by widgets are
 * therefore valid only until the next rebuild. A reload notification also ends in reloadContent,
 * which looks the names up again.
 */
#include "Quotation/Controller/Quotation_EditMyCommodityVC.h"

#include "Quotation/Controller/Quotation_MarketLookup.h"
#include "Quotation/Controller/Quotation_PropertyAsker.h"
#include "Quotation/CustomView/Quotation_MyCommodityRows.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include <QMouseEvent>
#include <algorithm>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace qorv {

namespace {
constexpr int kRowHeight = 44;
constexpr int kHeaderHeight = Quotation_MyCommodityRowGeometry::kHeaderHeight;
constexpr int kButtonWidth = 71;

Bundle bundle()
{
    return Bundle(QuotationCommunicate::bundleName());
}

// Falls back to scheme 0 when the memory data holds no colours, so callers can use the result
// without a null check.
std::shared_ptr<const Quotation_RHColor> scheme()
{
    auto colors = Quotation_MemoryData::getInstance()->rhColor();
    return colors ? colors : std::make_shared<const Quotation_RHColor>(0);
}
} // namespace

Quotation_EditMyCommodityVC::Quotation_EditMyCommodityVC(QWidget* parent)
    : Quotation_BaseVC(parent), scroll_(new QScrollArea(this)), asker_(new Quotation_PropertyAsker(this))
{
    setObjectName(QStringLiteral("Quotation_EditMyCommodityVC"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size that reloadContent computes; the scroll area must not stretch it.
    scroll_->setWidgetResizable(false);
}

Quotation_EditMyCommodityVC::~Quotation_EditMyCommodityVC()
{
    // The screen can be destroyed without viewWillDisappear having run, so the observer is removed
    // here as well.
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
}

void Quotation_EditMyCommodityVC::viewDidLoad()
{
    Quotation_BaseVC::viewDidLoad();
    // The order matters: this call fills tradeModeIDArray_ and the current index, setDisplayArray
    // uses both to load groups_, and reloadContent draws groups_.
    setNavigationBarItems();
    setBackgroundColor(scheme()->color(Quotation_RHColor::clBackGround));
    setDisplayArray();
    reloadContent();
}

void Quotation_EditMyCommodityVC::viewWillAppear(bool animated)
{
    Quotation_BaseVC::viewWillAppear(animated);
    // Removing first keeps a single registration when the screen appears twice without
    // disappearing in between.
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    reloadObserver_ = NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kEditMyCommodityPageShouldReload), this,
        [this](const Notification&) { MainQueue::post(this, [this] { reloadContent(); }); });
}

void Quotation_EditMyCommodityVC::viewWillDisappear(bool animated)
{
    Quotation_BaseVC::viewWillDisappear(animated);
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    reloadObserver_ = 0;
}

// Segment i and tradeModeIDArray_[i] come from the same de-duplicated list, so a segment's index
// can be used directly to find its trade type. A single type needs no choice and gets a plain
// title instead of segments.
void Quotation_EditMyCommodityVC::setNavigationBarItems()
{
    const QList<TradeModel> types =
        Quotation_MarketLookup::distinctTradeTypes(Quotation_MemoryData::getInstance()->tradeModeIDArray);
    tradeModeIDArray_.clear();
    for (const TradeModel& type : types) tradeModeIDArray_ << type.tradeModelID;
    if (types.size() == 1) {
        setLogoTitle(bundle().localizedString(QStringLiteral("SetMyCommodity")));
        currentSegmentIndex_ = 0;
        return;
    }
    // A requested index outside the list falls back to the first segment: 5 with three types gives
    // 0, and so does -1.
    const int first = firstSegmentIndex_ >= 0 && firstSegmentIndex_ < types.size() ? static_cast<int>(firstSegmentIndex_) : 0;
    segments_ = Quotation_makeTradeTypeSegments(types, first, this, [this](int i) { changeTradeMode(i); });
    navigationItem()->setTitleView(segments_);
    currentSegmentIndex_ = first;
}

void Quotation_EditMyCommodityVC::setDisplayArray()
{
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModeIDArray_.value(static_cast<int>(currentSegmentIndex_)));
    if (type) currentTradeModeCommodityArray_ = Quotation_NSUserDefaultsTools::myCommodity(*type);
    groups_ = Quotation_MyCommodityList::group(currentTradeModeCommodityArray_);
}

void Quotation_EditMyCommodityVC::changeTradeMode(int index)
{
    currentSegmentIndex_ = index;
    setDisplayArray();
    reloadContent();
}

// Takes the whole list of the trade type, not just the changed market, so callers flatten all
// groups before calling. The same list goes to the memory data and to the stored settings, which
// keeps the two in step.
void Quotation_EditMyCommodityVC::saveCommodityArrayWithArray(const QList<Quotation_MyCommodityQuote>& list)
{
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(tradeModeIDArray_.value(static_cast<int>(currentSegmentIndex_)));
    if (!type) return;
    Quotation_MemoryData::getInstance()->setMyCommodityArray(*type, list);
    Quotation_NSUserDefaultsTools::setMyCommodity(*type, list);
}

void Quotation_EditMyCommodityVC::marketHeaderClickHandle(int section)
{
    if (section <= 0 || section >= groups_.size()) return;
    // The other markets keep their order: with A, B, C, tapping the header of section 2 gives C,
    // A, B.
    groups_.move(section, 0);
    saveCommodityArrayWithArray(Quotation_MyCommodityList::flatten(groups_));
    reloadContent();
    // The moved market is now first, so the list is shown from its top.
    scroll_->verticalScrollBar()->setValue(0);
}

Quotation_EditIndexPath Quotation_EditMyCommodityVC::targetIndexPathForMove(const Quotation_EditIndexPath& from,
                                                                           const Quotation_EditIndexPath& proposed)
{
    // Returning the origin for a foreign section makes the drop a move onto itself: from {1, 2}
    // with proposed {0, 4} gives {1, 2}, which moveRow treats as no change.
    return proposed.section == from.section ? proposed : from;
}

void Quotation_EditMyCommodityVC::moveRow(const Quotation_EditIndexPath& from, const Quotation_EditIndexPath& proposed)
{
    const Quotation_EditIndexPath to = targetIndexPathForMove(from, proposed);
    if (from.section < 0 || from.section >= groups_.size()) return;
    auto& rows = groups_[from.section].rows;
    // The move is queued by the event filter, so the groups may have changed since the drop;
    // indexes that no longer fit are ignored.
    if (from.row < 0 || from.row >= rows.size() || to.row < 0 || to.row >= rows.size()) return;
    if (from == to) {
        reloadContent();   // the dragged row goes back to its place
        return;
    }
    // The row ends up at the target index and the ones between close up: moving 0 to 2 in A, B, C,
    // D gives B, C, A, D.
    rows.move(from.row, to.row);
    saveCommodityArrayWithArray(Quotation_MyCommodityList::flatten(groups_));
    reloadContent();
}

// Finds the row by market and commodity together, since the position may have shifted and a
// commodity ID alone need not be unique across markets. The list is then saved, read back and
// regrouped, so the groups shown are those of the stored list.
void Quotation_EditMyCommodityVC::deleteCommodity(const Quotation_CommodityInfo& commodity)
{
    for (auto& g : groups_) {
        const auto at = std::find_if(g.rows.begin(), g.rows.end(), [&](const Quotation_MyCommodityQuote& r) {
            return r.marketID == commodity.marketID && r.commodityID == commodity.commodityID;
        });
        if (at == g.rows.end()) continue;
        // Erasing invalidates the iterators of this group's rows; the function returns below
        // without using them again.
        g.rows.erase(at);
        saveCommodityArrayWithArray(Quotation_MyCommodityList::flatten(groups_));
        setDisplayArray();
        reloadContent();
        return;
    }
}

bool Quotation_EditMyCommodityVC::isListHidden() const
{
    // isHidden reports the flag set by reloadContent. isVisible would also be false while the
    // screen itself is not shown.
    return scroll_->isHidden();
}

bool Quotation_EditMyCommodityVC::hasSectionHeaders() const
{
    return Quotation_MemoryData::getInstance()->signalMarketID == QLatin1String("-1");
}

// Prefers the name from the commodity's property. Without one it asks for the property, even if
// the row has a stored name to show meanwhile; the loading text appears only when both names are
// missing. As makeRow calls this, every rebuild asks again for names still missing.
QString Quotation_EditMyCommodityVC::nameOf(const Quotation_MyCommodityQuote& row)
{
    const Quotation_CommodityInfo key(row.marketID, row.commodityID);
    const auto property = Quotation_MemoryData::getInstance()->commodityProperty(key);
    if (property && !property->commodityName.isEmpty()) return property->commodityName;
    asker_->ask(key);
    return row.commodityName.isEmpty() ? bundle().localizedString(QStringLiteral("Loading......")) : row.commodityName;
}

// Rebuilds the whole list from groups_. The button and row lists are cleared first because they
// point into the content being deleted. A drag in progress is dropped too, since its section and
// row refer to the old layout.
void Quotation_EditMyCommodityVC::reloadContent()
{
    moveToTop_.clear();
    deletes_.clear();
    rowWidgets_.clear();
    dragFrom_.reset();
    if (content_) content_->deleteLater();
    content_ = nullptr;
    // This also holds when there are no groups at all, so an empty list hides the scroll area and
    // leaves content_ null.
    const bool empty = std::all_of(groups_.cbegin(), groups_.cend(), [](const auto& g) { return g.rows.isEmpty(); });
    scroll_->setHidden(empty);
    if (empty) return;
    // The minimum keeps child widths positive: the name label is width - 140, so 60 at the
    // smallest.
    const int width = std::max(this->width(), 200);
    content_ = new QWidget;
    // y runs down the content and ends as its height. Groups of two and one rows without headers
    // give 3 * 44 = 132; with headers, two header heights are added.
    int y = 0;
    for (int s = 0; s < groups_.size(); ++s) {
        if (hasSectionHeaders()) {
            QWidget* header = makeHeader(s, width);
            header->setParent(content_);
            header->move(0, y);
            y += kHeaderHeight;
        }
        for (int r = 0; r < groups_.at(s).rows.size(); ++r) {
            QWidget* row = makeRow(s, r, width);
            row->setParent(content_);
            row->move(0, y);
            y += kRowHeight;
        }
    }
    content_->resize(width, y);
    // The scroll area takes ownership of the content here.
    scroll_->setWidget(content_);
}

QWidget* Quotation_EditMyCommodityVC::makeHeader(int section, int width)
{
    const auto colors = scheme();
    auto* header = new QWidget;
    header->resize(width, kHeaderHeight);
    // A plain QWidget paints its palette's window colour only with this switched on.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, colors->color(Quotation_RHColor::clSectionHeaderBG));
    header->setPalette(palette);
    auto* name = new Label(Quotation_MyCommodityRowPainter::headerText(groups_.at(section).marketID), header);
    name->setGeometry(5, 0, width - 70, kHeaderHeight);
    name->setTextColor(colors->color(Quotation_RHColor::clNumber));
    auto* top = new Button(QStringLiteral("⤒ ") + bundle().localizedString(QStringLiteral("MoveToTop")), header);
    top->setObjectName(QStringLiteral("moveToTop"));
    top->setGeometry(width - kButtonWidth, 0, kButtonWidth, kHeaderHeight);
    top->setTitleColor(QColor(180, 180, 180));
    View::setTag(top, section);
    // The tag is read when tapped, so a header always moves the market it shows.
    connect(top, &QAbstractButton::clicked, this, [this, top] { marketHeaderClickHandle(View::tag(top)); });
    moveToTop_.append(top);
    return header;
}

QWidget* Quotation_EditMyCommodityVC::makeRow(int section, int row, int width)
{
    const auto colors = scheme();
    const Quotation_MyCommodityQuote& record = groups_.at(section).rows.at(row);
    auto* cell = new QWidget;
    cell->resize(width, kRowHeight);
    auto* remove = new Button(QStringLiteral("⊖"), cell);
    remove->setObjectName(QStringLiteral("deleteCommodity"));
    remove->setGeometry(8, 7, 30, 30);
    remove->setTitleColor(QColor(220, 60, 50));
    const Quotation_CommodityInfo key(record.marketID, record.commodityID);
    // The key is captured by value, because record refers into groups_, which may change before
    // the tap.
    connect(remove, &QAbstractButton::clicked, this, [this, key] { deleteCommodity(key); });
    deletes_.append(remove);
    auto* name = new Label(nameOf(record), cell);
    name->setGeometry(48, 2, width - 140, 22);
    name->setTextColor(colors->color(Quotation_RHColor::clProductName));
    auto* code = new Label(record.commodityID, cell);
    code->setGeometry(48, 24, width - 140, 18);
    code->setTextColor(colors->color(Quotation_RHColor::clCommodityCode));
    auto* handle = new Label(QStringLiteral("≡"), cell);
    handle->setObjectName(QStringLiteral("reorderHandle"));
    handle->setGeometry(width - 44, 0, 44, kRowHeight);
    handle->setAlignment(Qt::AlignCenter);
    handle->setTextColor(colors->color(Quotation_RHColor::clCommodityCode));
    // The event filter reads these two numbers to know which row a press on the handle picks up.
    handle->setProperty("section", section);
    handle->setProperty("row", row);
    handle->installEventFilter(this);
    auto* line = new QWidget(cell);
    line->setGeometry(0, kRowHeight - 1, width, 1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(colors->color(Quotation_RHColor::clSeparatorLine).name()));
    // Remembers the cell's place so that a drop point can be turned back into a section and row.
    rowWidgets_.append({cell, {section, row}});
    return cell;
}

// Takes a point in content_'s coordinates, which are also those of the cells' geometry. A point
// over a header or outside the rows yields the drag's origin, so dropping there moves nothing.
Quotation_EditIndexPath Quotation_EditMyCommodityVC::indexPathAt(const QPoint& contentPos) const
{
    for (const auto& [widget, path] : rowWidgets_)
        if (widget->geometry().contains(contentPos)) return path;
    if (!dragFrom_) return {};
    return *dragFrom_;
}

bool Quotation_EditMyCommodityVC::eventFilter(QObject* watched, QEvent* event)
{
    auto* handle = qobject_cast<QWidget*>(watched);
    if (handle && handle->objectName() == QLatin1String("reorderHandle")) {
        if (event->type() == QEvent::MouseButtonPress) {
            // not a reply figure: widget tag
            dragFrom_ = Quotation_EditIndexPath{handle->property("section").toInt(), handle->property("row").toInt()};
            return true;
        }
        // Both checks are needed: a rebuild between press and release clears dragFrom_, and an
        // empty list has no content to map into.
        if (event->type() == QEvent::MouseButtonRelease && dragFrom_ && content_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Qt delivers the release to the handle that took the press, wherever the pointer is,
            // so the point is mapped from the screen into the content. Without headers, y = 100
            // falls in the third row, which spans 88 to 131.
            const QPoint at = content_->mapFromGlobal(mouse->globalPosition().toPoint());
            const Quotation_EditIndexPath from = *dragFrom_;
            const Quotation_EditIndexPath proposed = indexPathAt(at);
            // Deferred: the move rebuilds the rows, this handle among them.
            MainQueue::post(this, [this, from, proposed] { moveRow(from, proposed); });
            return true;
        }
    }
    return Quotation_BaseVC::eventFilter(watched, event);
}

void Quotation_EditMyCommodityVC::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    scroll_->setGeometry(rect());
    // Cells have fixed widths, so a new width needs a rebuild.
    if (content_ && content_->width() != width()) reloadContent();
}

} // namespace qorv
