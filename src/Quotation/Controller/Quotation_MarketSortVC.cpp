/*
 * Shows ranking sections for one of two trade modes and refreshes them while the screen is on
 * view. Requests go out through send, both on user action and from the polling thread. Replies
 * come back by notification to handleData, which files them by trade mode and redraws if they
 * belong to the tab shown. dataArray_ is what the list draws, while the two per-mode arrays keep
 * the last reply of each tab. Redrawing replaces all the widgets, so clicks that lead to it are
 * queued.
 */
#include "Quotation/Controller/Quotation_MarketSortVC.h"

#include "Quotation/Controller/Quotation_PagePolling.h"
#include "Quotation/CustomView/Quotation_MarketSortCell.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>

namespace qorv {

namespace {
constexpr int kHeaderHeight = 30;
constexpr int kRankedRows = 10;
// The order is the section order: title s heads section s.
const char* const kTitleKeys[] = {"UpRateList",      "DownRateList",    "SwingList",      "MinUpRateList", "MinDownRateList",
                                  "VolRateList",     "ConsignRateDesc", "ConsignRateAsce", "MoneyList"};
} // namespace

Quotation_MarketSortVC::Quotation_MarketSortVC(QWidget* parent) : Quotation_BaseVC(parent), scroll_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("Quotation_MarketSortVC"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

Quotation_MarketSortVC::~Quotation_MarketSortVC()
{
    // Both the observer and the polling call back into this object, so both must end before it
    // goes.
    removeObserver();
    Quotation_stopPagePolling(thread_);
}

void Quotation_MarketSortVC::removeObserver()
{
    NotificationCenter::defaultCenter().removeObserver(observer_);
    observer_ = 0;
}

void Quotation_MarketSortVC::viewDidLoad()
{
    Quotation_BaseVC::viewDidLoad();
    const Bundle bundle(QuotationCommunicate::bundleName());
    // The titles must be in place before the first reloadContenTableView, which looks them up by
    // section.
    for (const char* key : kTitleKeys) sortTitleName_ << bundle.localizedString(QLatin1String(key));
    segments_ = new QTabBar(this);
    segments_->addTab(QStringLiteral("订单类"));
    segments_->addTab(QStringLiteral("投资品类"));
    segments_->setCurrentIndex(0);
    // Connected only after the tabs exist: adding the first tab already changes the current index
    // and would otherwise call segmentClick during set-up.
    connect(segments_, &QTabBar::currentChanged, this, [this](int i) { segmentClick(i); });
    navigationItem()->setTitleView(segments_);
    // Matches tab 0, as segmentClick maps it: tab 0 is trade mode 2 and tab 1 is trade mode 1.
    tradeID_ = 2;
    auto* refresh = new BarButtonItem(bundle.image(QStringLiteral("refresh_btn.png")), BarButtonItem::Style::Plain, this);
    if (refresh->image().isNull()) refresh->setTitle(QStringLiteral("⟳"));
    refresh->setAction([this](BarButtonItem*) { pageRefreshClickHandle(); });
    navigationItem()->setRightBarButtonItem(refresh);
    if (auto colors = Quotation_MemoryData::getInstance()->rhColor())
        setBackgroundColor(colors->color(Quotation_RHColor::clBackGround));
    reloadContenTableView();
}

void Quotation_MarketSortVC::viewWillAppear(bool animated)
{
    Quotation_BaseVC::viewWillAppear(animated);
    removeObserver();
    observer_ = NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kMarketSortShouldReload), this,
        [this](const Notification&) { MainQueue::post(this, [this] { handleData(); }); });
    askForDataOnce();
    // Any earlier polling is stopped first, so appearing twice does not leave two of them running.
    Quotation_stopPagePolling(thread_);
    thread_ = Quotation_startPagePolling(this, [this] { askForDataOnTimer(); },
                                         QStringLiteral("Quotation_MarketSortAskDataThread"), kRefreshMs);
}

void Quotation_MarketSortVC::viewWillDisappear(bool animated)
{
    Quotation_BaseVC::viewWillDisappear(animated);
    removeObserver();
    Quotation_stopPagePolling(thread_);
}

// Shows the last reply kept for the chosen tab at once, possibly an empty list, and then asks for
// fresh figures. tradeID_ changes first, because send and handleData both go by it.
void Quotation_MarketSortVC::segmentClick(int index)
{
    tradeID_ = index == 1 ? 1 : 2;
    dataArray_ = index == 1 ? timebargainDataArray_ : issueDataArray_;
    reloadContenTableView();
    askForDataOnce();
}

void Quotation_MarketSortVC::pageRefreshClickHandle()
{
    askForDataOnce();
}

void Quotation_MarketSortVC::askForDataOnce()
{
    showActivityIndicatorView();
    // The rankings keep taking touches while they load.
    setEnabled(true);
    send();
}

// Unlike askForDataOnce, the periodic request does not bring up the activity indicator.
void Quotation_MarketSortVC::askForDataOnTimer()
{
    send();
}

void Quotation_MarketSortVC::send()
{
    auto request = std::make_shared<Quotation_MarketSortRequestVO>();
    request->tradeMode = tradeID_;
    request->num = kRankedRows;
    Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

// A reply can arrive after the user has changed tabs. It is still stored for its own trade mode,
// but the list and the indicator are left alone: with tab 1 open, a reply for mode 2 only updates
// issueDataArray_.
void Quotation_MarketSortVC::handleData()
{
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().marketSortDataResponseVO;
    if (!reply) return;
    if (reply->tradeMode == 2) issueDataArray_ = reply->marketSortArray;
    else if (reply->tradeMode == 1) timebargainDataArray_ = reply->marketSortArray;
    if (reply->tradeMode != tradeID_) return;
    dataArray_ = reply->marketSortArray;
    hideActivityIndicatorView();
    reloadContenTableView();
}

// A true flag means the section is folded. The range check protects the fixed flag array.
void Quotation_MarketSortVC::headerClick(int section)
{
    if (section < 0 || section >= Quotation_MarketSortSections::kCount) return;
    flag_[section] = !flag_[section];
    reloadContenTableView();
}

void Quotation_MarketSortVC::didSelectRow(int section, int row)
{
    // The tap was queued, so the row is looked up in the data as it is now; if it no longer
    // exists, nothing opens.
    const Quotation_MarketSort* element = Quotation_MarketSortSections::rowAt(dataArray_, section, row);
    if (!element) return;
    auto memory = Quotation_MemoryData::getInstance();
    // The chosen market and commodity are set in the shared memory data before the detail screen
    // is pushed.
    memory->setCurMarketID(element->marketID);
    memory->setCurCommodityInfo({element->marketID, element->commodityID});
    Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(
        this, tradeID_ == 1 ? QStringLiteral("4") : QStringLiteral("1"));
}

// Builds all the headers and the cells of the unfolded sections from dataArray_. The row count per
// section is worked out once and applies to each of them.
void Quotation_MarketSortVC::reloadContenTableView()
{
    cells_.clear();
    // Deletion is deferred, so the old content is still in the scroll area when its offset is read
    // below.
    if (content_) content_->deleteLater();
    content_ = new QWidget;
    const int w = std::max(width(), 200);
    const int per = Quotation_MarketSortSections::rowsPerSection(dataArray_.size());
    int y = 0;
    for (int s = 0; s < Quotation_MarketSortSections::kCount; ++s) {
        auto* header = new Button(QStringLiteral("%1  %2").arg(flag_[s] ? QStringLiteral("▸") : QStringLiteral("▾"),
                                                               sortTitleName_.value(s)),
                                  content_);
        header->setGeometry(0, y, w, kHeaderHeight);
        header->setBackgroundColor(QColor(234, 234, 234));
        header->setTitleColor(QColor(218, 73, 77));
        header->setContentAlignment(Qt::AlignLeft);
        header->setTitleLeftInset(10);
        // Deferred: the click rebuilds the list, this header with it.
        connect(header, &QAbstractButton::clicked, this, [this, s] { MainQueue::post(this, [this, s] { headerClick(s); }); });
        y += kHeaderHeight;
        // A folded section adds only its header, 30 pixels high.
        if (flag_[s]) continue;
        for (int r = 0; r < per; ++r) {
            auto* cell = new Quotation_MarketSortCell(content_);
            cell->sectionIndex = s;
            cell->setData(*Quotation_MarketSortSections::rowAt(dataArray_, s, r));
            cell->setGeometry(0, y, w, Quotation_MarketSortCell::kHeight);
            // The event filter reads these back to tell which row was tapped.
            cell->setProperty("section", s);
            cell->setProperty("row", r);
            cell->installEventFilter(this);
            cells_.append(cell);
            y += Quotation_MarketSortCell::kHeight;
        }
    }
    content_->resize(w, y);
    // The offset must be read before setWidget, which exchanges the content, and is put back
    // afterwards so that a refresh does not jump to the top. The scroll bar limits it if the new
    // content is shorter. The first build has no widget yet and starts at 0.
    const int offset = scroll_->widget() ? scroll_->verticalScrollBar()->value() : 0;
    scroll_->setWidget(content_);
    scroll_->verticalScrollBar()->setValue(offset);
}

void Quotation_MarketSortVC::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    scroll_->setGeometry(rect());
    // Headers and cells are laid out for one width, so a different width means building them
    // again.
    if (content_ && content_->width() != width()) reloadContenTableView();
}

bool Quotation_MarketSortVC::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<Quotation_MarketSortCell*>(watched);
    // Touching a row hides the indicator; the press itself then goes on to the cell.
    if (cell && event->type() == QEvent::MouseButtonPress) hideActivityIndicatorView();
    if (cell && event->type() == QEvent::MouseButtonRelease) {
        const int section = cell->property("section").toInt(); // not a reply figure: widget tag
        const int row = cell->property("row").toInt(); // not a reply figure: widget tag
        // Section and row are copied out of the cell, since a redraw may delete it before the
        // queued call runs.
        MainQueue::post(this, [this, section, row] { didSelectRow(section, row); });
        return true;
    }
    return Quotation_BaseVC::eventFilter(watched, event);
}

} // namespace qorv
