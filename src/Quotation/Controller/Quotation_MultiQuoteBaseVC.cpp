/*
 * Turns the rows on screen into Sort requests and merges the replies into the list. Polls, a new
 * market, a new sort and the end of a scroll each take the visible rows, let window_ build a
 * request from them and hand it to the memory data. A reply comes back through reloadTableView(),
 * where window_ decides whether it fits. The model reads window_'s own rows, so each change to
 * them has to be followed by a call that tells the model.
 */
#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"

#include "Quotation/CustomView/Quotation_QuoteRows.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QScrollBar>
#include <QTimer>

namespace qorv {

namespace {
// How long the list must rest before a scroll counts as ended: a wheel or a flick gives
// no end event of its own on the desktop.
constexpr int kScrollRestMs = 150;
// Rows counted for a list with no height yet: a market of 200 gives rows 0 to 15, one of 5 gives 0
// to 4.
constexpr int kUnlaidRows = 16;
} // namespace

// The table is built on the first call and lives until the program ends, so the pointer stays
// valid. The page still keeps its own copy.
const Quotation_MultiQuotePageProfile* Quotation_MultiQuotePageProfile::forTradeMode(const QString& tradeModeID)
{
    // Shared by trade modes 1 and 4. Mode 1 appends ChangeRate to a copy, so mode 4 keeps the
    // eight.
    static const QStringList eight = Quotation_keyList(
        {"Code", "CurPrice", "UpValue", "UpRate", "TotalMoney", "TotalAmount", "AmountRate", "ConsignRate"});
    static const Quotation_MultiQuotePageProfile profiles[] = {
        {{QStringLiteral("1"), QStringLiteral("IssuePage"), QStringLiteral("Quotation_IssueVC"),
          QStringLiteral("Quotation_MultiQuoteIssueVC"), QStringLiteral("IssueContentCell"),
          QStringList(eight) << QStringLiteral("ChangeRate"), QStringLiteral("Quotation_IssueAskDataThread")}},
        {{QStringLiteral("3"), QStringLiteral("QuotePage"), QStringLiteral("Quotation_QuoteVC"),
          QStringLiteral("Quotation_MultiQuoteQuoteVC"), QStringLiteral("QuoteContentCell"),
          Quotation_keyList({"Code", "CurPrice", "UpValue", "UpRate"}), QStringLiteral("Quotation_QuoteAskDataThread")}},
        {{QStringLiteral("4"), QStringLiteral("TimebargainPage"), QStringLiteral("Quotation_TimeBargainVC"),
          QStringLiteral("Quotation_MultiQuoteTimeBargainVC"), QStringLiteral("TimeBargainContentCell"), eight,
          QStringLiteral("Quotation_TimeBargainAskDataThread")}},
    };
    return Quotation_profileForTradeMode(profiles, tradeModeID);
}

// The base class is built before profile_ exists, so it is given the parameter and not the member.
Quotation_MultiQuoteBaseVC::Quotation_MultiQuoteBaseVC(const Quotation_MultiQuotePageProfile& profile, QWidget* parent,
                                                       Quotation_SortWindow::Policy policy)
    : Quotation_QuoteListPageVC(profile, Quotation_StripNames::quoteList(profile.tradeModeID), QString(), parent),
      profile_(profile), window_(policy)
{
    painter_ = new Quotation_QuoteRowPainter(
        profile_.tradeModeID, false, rowsStrip(),
        [](const Quotation_Sort& row) {
            return Quotation_MemoryData::getInstance()->commodityProperty({row.marketID, row.commodityID});
        },
        this);
    // The list gets the address of window_'s rows, not a copy.
    setUpList(&window_.rows(), painter_);
    scrollRest_ = new QTimer(this);
    scrollRest_->setSingleShot(true);
    scrollRest_->setInterval(kScrollRestMs);
    connect(scrollRest_, &QTimer::timeout, this, &Quotation_MultiQuoteBaseVC::scrollViewDidEndScrolling);
    // Every change of the scroll position restarts the timer, so it fires once, 150 ms after the
    // last one. Scrolls made by code arrive here too, which is why initMarketData() and
    // applySort() stop the timer and reset the moving flag after going to the top.
    connect(tableView()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        scrollViewDidScroll();
        scrollRest_->start();
    });
    auto* indicator = new Label(QStringLiteral("…"), this);
    indicator->setAlignment(Qt::AlignCenter);
    indicator->hide();
    indicator_ = indicator;
}

Quotation_MultiQuoteBaseVC::~Quotation_MultiQuoteBaseVC() = default;

void Quotation_MultiQuoteBaseVC::resizeEvent(QResizeEvent* event)
{
    Quotation_QuoteListPageVC::resizeEvent(event);
    indicator_->setGeometry(width() / 2 - 40, height() / 2 - 70, 80, 40);
}

QPair<int, int> Quotation_MultiQuoteBaseVC::visibleRows() const
{
    const int count = model()->rowCount();
    // clean() hides the list, so after it there are no visible rows until initMarketData() shows
    // the list again.
    if (count == 0 || tableView()->isHidden()) return {-1, -1};
    // A list not laid out yet (a market chosen while the screen loads) counts a phone
    // screen's rows, so the first request never asks for the whole market.
    if (tableView()->viewport()->height() <= 0) return {0, std::min(count, kUnlaidRows) - 1};
    const int first = std::max(0, tableView()->rowAt(0));
    int last = tableView()->rowAt(tableView()->viewport()->height() - 1);
    // rowAt() gives -1 below the last row. Five rows in a tall view therefore end at row 4.
    if (last < 0) last = count - 1;
    return {first, last};
}

// hqMarketID_ must be set before this call: both the row count and the request come from it. A
// market the memory data does not know gives a list of no rows.
void Quotation_MultiQuoteBaseVC::initMarketData()
{
    // Must come before the request at the end, since visibleRows() reports none for a hidden list.
    tableView()->show();
    const auto market = Quotation_MemoryData::getInstance()->marketData(hqMarketID_);
    window_.reset(market ? market->commodityNum : 0);
    window_.setVerticalMoving(false);
    tableView()->scrollToTop();
    model()->reloadAll();
    // The list scrolled to its top reports a scroll; a new market is not one.
    scrollRest_->stop();
    window_.setVerticalMoving(false);
    askForDataOnce();
}

void Quotation_MultiQuoteBaseVC::clean()
{
    // With the ID gone, choosing the same market again counts as a new one for the container,
    // which compares IDs.
    hqMarketID_.clear();
    window_.clear();
    model()->reloadAll();
    tableView()->hide();
}

void Quotation_MultiQuoteBaseVC::resetRows()
{
    // The number of rows stays, as the market is the same; only their contents are given up.
    window_.reset(window_.count());
}

void Quotation_MultiQuoteBaseVC::askForDataOnce()
{
    const auto rows = visibleRows();
    send(window_.request(hqMarketID_, rows.first, rows.second, true), true);
}

// Polls, a new sort and the end of a scroll all come through here. A poll for changed rows alone
// runs without the loading indicator.
void Quotation_MultiQuoteBaseVC::askForDataOnTimer()
{
    const auto rows = visibleRows();
    send(window_.request(hqMarketID_, rows.first, rows.second, false), window_.wantsWholeWindow());
}

void Quotation_MultiQuoteBaseVC::send(std::shared_ptr<Quotation_SortRequestVO> request, bool showIndicator)
{
    // No request means nothing to ask: the indicator is left as it was, since no reply would come
    // to hide it.
    if (!request) return;
    if (showIndicator) showActivityIndicatorView();
    Quotation_MemoryData::getInstance()->askForData(std::move(request));
}

// The reply is read from the shared page info, so it need not be the answer to this page's last
// request; merge() sorts that out. Only the rows it reports as changed are passed to the model.
void Quotation_MultiQuoteBaseVC::reloadTableView()
{
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().sortResponseVO;
    if (!reply) return;
    // An ignored reply (another sort, a scroll under way, another window) leaves the
    // list and its loading indicator as they are: the answer asked for is still to come.
    const auto result = window_.merge(*reply);
    if (result.outcome != Quotation_SortWindow::Outcome::Merged) return;
    model()->rowsChanged(result.changedRows);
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

// Direction and sort type are set first so that the request at the end carries them. Tapping
// UpRate for ascending order gives descend 0 and sort type 3. The old rows are dropped because
// their positions belong to the previous order.
void Quotation_MultiQuoteBaseVC::applySort(bool descending)
{
    window_.setDescend(descending ? 1 : 0);
    window_.setSortType(Quotation_MultiQuoteItemInfo::sortTypeOf(itemInfo(), strSortItem()));
    tableView()->scrollToTop();
    scrollRest_->stop();
    window_.setVerticalMoving(false);
    resetRows();
    model()->reloadAll();
    askForDataOnTimer();
}

// A row whose data has not arrived has an empty commodity ID and opens nothing.
const Quotation_Sort* Quotation_MultiQuoteBaseVC::recordToOpen(int row) const
{
    const Quotation_Sort* record = model()->rowAt(row);
    return record && !record->commodityID.isEmpty() ? record : nullptr;
}

void Quotation_MultiQuoteBaseVC::scrollViewDidScroll()
{
    window_.setVerticalMoving(true);
}

void Quotation_MultiQuoteBaseVC::endVerticalScroll()
{
    // Keeps a pending timeout from ending the same scroll a second time.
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

} // namespace qorv
