#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"

#include "Quotation/Controller/Quotation_PagePolling.h"
#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/CustomView/Quotation_QuoteStrip.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Thread/Quotation_PageRefreshThread.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace qorv {

namespace {
QStringList keys(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* key : list) out << QLatin1String(key);
    return out;
}

// How long the list must rest before a scroll counts as ended: a wheel or a flick gives
// no end event of its own on the desktop.
constexpr int kScrollRestMs = 150;
constexpr int kUnlaidRows = 16;
} // namespace

const Quotation_MultiQuotePageProfile* Quotation_MultiQuotePageProfile::forTradeMode(const QString& tradeModeID)
{
    static const QStringList eight = keys(
        {"Code", "CurPrice", "UpValue", "UpRate", "TotalMoney", "TotalAmount", "AmountRate", "ConsignRate"});
    static const Quotation_MultiQuotePageProfile profiles[] = {
        {QStringLiteral("1"), QStringLiteral("IssuePage"), QStringLiteral("Quotation_IssueVC"),
         QStringLiteral("Quotation_MultiQuoteIssueVC"), QStringLiteral("IssueContentCell"),
         QStringList(eight) << QStringLiteral("ChangeRate"), QStringLiteral("Quotation_IssueAskDataThread")},
        {QStringLiteral("3"), QStringLiteral("QuotePage"), QStringLiteral("Quotation_QuoteVC"),
         QStringLiteral("Quotation_MultiQuoteQuoteVC"), QStringLiteral("QuoteContentCell"),
         keys({"Code", "CurPrice", "UpValue", "UpRate"}), QStringLiteral("Quotation_QuoteAskDataThread")},
        {QStringLiteral("4"), QStringLiteral("TimebargainPage"), QStringLiteral("Quotation_TimeBargainVC"),
         QStringLiteral("Quotation_MultiQuoteTimeBargainVC"), QStringLiteral("TimeBargainContentCell"), eight,
         QStringLiteral("Quotation_TimeBargainAskDataThread")},
    };
    for (const auto& profile : profiles)
        if (profile.tradeModeID == tradeModeID) return &profile;
    return nullptr;
}

Quotation_MultiQuoteBaseVC::Quotation_MultiQuoteBaseVC(const Quotation_MultiQuotePageProfile& profile, QWidget* parent,
                                                       Quotation_SortWindow::Policy policy)
    : ViewController(parent), profile_(profile), m_htItemInfo(Quotation_MultiQuoteItemInfo::getHTItemInfo()),
      window_(policy)
{
    setObjectName(profile_.identifier);
    const Quotation_StripNames names = Quotation_StripNames::quoteList(profile_.tradeModeID);
    headerStrip_ = new Quotation_QuoteStrip(names.rowsPost, names.headerPost, names.key, this);
    rowsStrip_ = new Quotation_QuoteStrip(names.headerPost, names.rowsPost, names.key, this);
    header_ = new Quotation_QuoteHeader(profile_.tradeModeID, headerStrip_, this);
    table_ = new ModelTableView(this);
    table_->setHeaderVisible(false);
    table_->setRowHeight(Quotation_QuoteRowGeometry::kRowHeight);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    model_ = new Quotation_QuoteListModel(&window_.rows(), this);
    painter_ = new Quotation_QuoteRowPainter(
        profile_.tradeModeID, false, rowsStrip_,
        [](const Quotation_Sort& row) {
            return Quotation_MemoryData::getInstance()->commodityProperty({row.marketID, row.commodityID});
        },
        this);
    table_->setModel(model_);
    table_->setItemDelegate(painter_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    drag_ = new Quotation_StripDragFilter(
        rowsStrip_, static_cast<int>(Quotation_QuoteRowFormatter::valueColumns(profile_.tradeModeID).size()),
        table_->viewport());
    connect(rowsStrip_, &Quotation_QuoteStrip::moved, table_->viewport(), qOverload<>(&QWidget::update));
    connect(table_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { didSelectRow(index.row()); });
    connect(header_, &Quotation_QuoteHeader::titleTapped, this, [this](const QString& key) {
        if (profile_.sortableKeys.contains(key)) titleButtonClickedWithButton(key);
    });
    scrollRest_ = new QTimer(this);
    scrollRest_->setSingleShot(true);
    scrollRest_->setInterval(kScrollRestMs);
    connect(scrollRest_, &QTimer::timeout, this, &Quotation_MultiQuoteBaseVC::scrollViewDidEndScrolling);
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        scrollViewDidScroll();
        scrollRest_->start();
    });
    auto* indicator = new Label(QStringLiteral("…"), this);
    indicator->setAlignment(Qt::AlignCenter);
    indicator->hide();
    indicator_ = indicator;
}

Quotation_MultiQuoteBaseVC::~Quotation_MultiQuoteBaseVC()
{
    threadClose();
}

void Quotation_MultiQuoteBaseVC::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    auto colors = Quotation_MemoryData::getInstance()->rhColor();
    if (colors) setBackgroundColor(colors->color(Quotation_RHColor::clBackGround));
    model_->reloadAll();
}

void Quotation_MultiQuoteBaseVC::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    header_->setGeometry(0, 0, width(), header_->height());
    table_->setGeometry(0, header_->height(), width(), height() - header_->height());
    indicator_->setGeometry(width() / 2 - 40, height() / 2 - 70, 80, 40);
}

QPair<int, int> Quotation_MultiQuoteBaseVC::visibleRows() const
{
    const int count = model_->rowCount();
    if (count == 0 || table_->isHidden()) return {-1, -1};
    // A list not laid out yet (a market chosen while the screen loads) counts a phone
    // screen's rows, so the first request never asks for the whole market.
    if (table_->viewport()->height() <= 0) return {0, std::min(count, kUnlaidRows) - 1};
    const int first = std::max(0, table_->rowAt(0));
    int last = table_->rowAt(table_->viewport()->height() - 1);
    if (last < 0) last = count - 1;
    return {first, last};
}

void Quotation_MultiQuoteBaseVC::initMarketData()
{
    table_->show();
    const auto market = Quotation_MemoryData::getInstance()->marketData(hqMarketID_);
    window_.reset(market ? market->commodityNum : 0);
    window_.setVerticalMoving(false);
    table_->scrollToTop();
    model_->reloadAll();
    // The list scrolled to its top reports a scroll; a new market is not one.
    scrollRest_->stop();
    window_.setVerticalMoving(false);
    askForDataOnce();
}

void Quotation_MultiQuoteBaseVC::clean()
{
    hqMarketID_.clear();
    window_.clear();
    model_->reloadAll();
    table_->hide();
}

void Quotation_MultiQuoteBaseVC::resetRows()
{
    window_.reset(window_.count());
}

void Quotation_MultiQuoteBaseVC::askForDataOnce()
{
    const auto rows = visibleRows();
    send(window_.request(hqMarketID_, rows.first, rows.second, true), true);
}

void Quotation_MultiQuoteBaseVC::askForDataOnTimer()
{
    const auto rows = visibleRows();
    send(window_.request(hqMarketID_, rows.first, rows.second, false), window_.wantsWholeWindow());
}

void Quotation_MultiQuoteBaseVC::send(std::shared_ptr<Quotation_SortRequestVO> request, bool showIndicator)
{
    if (!request) return;
    if (showIndicator) showActivityIndicatorView();
    Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

void Quotation_MultiQuoteBaseVC::reloadTableView()
{
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().sortResponseVO;
    if (!reply) return;
    // An ignored reply (another sort, a scroll under way, another window) leaves the
    // list and its loading indicator as they are: the answer asked for is still to come.
    const auto result = window_.merge(*reply);
    if (result.outcome != Quotation_SortWindow::Outcome::Merged) return;
    model_->rowsChanged(result.changedRows);
    hideActivityIndicatorView();
}

void Quotation_MultiQuoteBaseVC::showActivityIndicatorView()
{
    indicatorShown_ = true;
    indicator_->show();
    indicator_->raise();
}

void Quotation_MultiQuoteBaseVC::hideActivityIndicatorView()
{
    indicatorShown_ = false;
    indicator_->hide();
}

void Quotation_MultiQuoteBaseVC::titleButtonClickedWithButton(const QString& key)
{
    const auto column = m_htItemInfo.constFind(key);
    if (column == m_htItemInfo.constEnd() || column->sortID() == -1) return;
    if (!lastSortKey_.isEmpty() && lastSortKey_ != key) header_->setTitle(lastSortKey_, m_htItemInfo.value(lastSortKey_).name());
    if (key == strSortItem_) {
        window_.setDescend(window_.isDescend() == 1 ? 0 : 1);
    } else {
        window_.setDescend(0);
        strSortItem_ = key;
    }
    window_.setSortType(Quotation_MultiQuoteItemInfo::sortTypeOf(m_htItemInfo, strSortItem_));
    table_->scrollToTop();
    scrollRest_->stop();
    window_.setVerticalMoving(false);
    resetRows();
    model_->reloadAll();
    askForDataOnTimer();
    header_->setTitle(key, column->name() + (window_.isDescend() == 1 ? QStringLiteral("↓") : QStringLiteral("↑")));
    lastSortKey_ = key;
}

void Quotation_MultiQuoteBaseVC::didSelectRow(int row)
{
    const Quotation_Sort* record = model_->rowAt(row);
    if (!record || record->commodityID.isEmpty()) return;
    auto memory = Quotation_MemoryData::getInstance();
    memory->setCurCommodityInfo({record->marketID, record->commodityID});
    memory->setCurMarketID(record->marketID);
    Quotation_CommonTools::pushToCommodityDetailViewcontrollerFromViewcontroller(this, profile_.tradeModeID);
}

void Quotation_MultiQuoteBaseVC::scrollViewDidScroll()
{
    window_.setVerticalMoving(true);
}

void Quotation_MultiQuoteBaseVC::endVerticalScroll()
{
    scrollRest_->stop();
    window_.forgetWindowStamp();
    // The new window is asked for whole; replies to the old one are no longer wanted.
    window_.setVerticalMoving(false);
}

void Quotation_MultiQuoteBaseVC::scrollViewDidEndScrolling()
{
    endVerticalScroll();
    askForDataOnTimer();
}

void Quotation_MultiQuoteBaseVC::threadStart()
{
    threadClose();
    refresh_ = Quotation_startPagePolling(this, [this] { askForDataOnTimer(); }, profile_.threadName);
}

void Quotation_MultiQuoteBaseVC::threadClose()
{
    Quotation_stopPagePolling(refresh_);
}

} // namespace qorv
