/*
 * Links the query pages to the module's store. A page calls addList for its table and runs its own
 * query(); queryOrders sends the order request, lets the store judge the reply, and calls back so
 * that the page rebuilds its rows from the store. Pull-to-refresh and module notifications lead
 * back to query(), while finish ends the spinners. Replies are judged and errors shown through
 * routes fixed at construction.
 */
#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"

#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/QuotationPush.h"
#include "platform/MainQueue.h"

#include <QResizeEvent>

namespace qorv {

namespace {

QueryScreen::Routes issueSaleRoutes(const IssueSaleProfile& profile, IssueSaleProfile::SuccessRule rule)
{
    QueryScreen::Routes routes;
    routes.refused = [profile](const ResponseVO* reply, qint64 code, const QString& message) {
        IssueSale_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
    };
    routes.failed = [profile](const QorvError& error, const QString& text) {
        IssueSale_ProcessErrorTool(profile).processNSError(AlertCause::outcome(), &error, text);
    };
    // With ZeroOnly a code of 5 counts as a refusal, with the other rule as a success; -1 is
    // refused under both.
    routes.succeeded = [rule](qint64 code) {
        return rule == IssueSaleProfile::SuccessRule::ZeroOnly ? code == 0 : code >= 0;
    };
    return routes;
}

} // namespace

// The base is built before profile_, so its arguments read the parameter before the move empties
// it; they must not use profile_, which does not exist yet.
IssueSale_QueryScreen::IssueSale_QueryScreen(IssueSaleProfile profile, SuccessRule rule, QWidget* parent)
    // A generation whose server only refuses with a positive code reads every reply so.
    : QueryScreen(profile.module, IssueSale_BaseViewController::sessionHooks(profile),
                  issueSaleRoutes(profile, profile.tradeReplyRule == SuccessRule::ZeroOnly ? SuccessRule::ZeroOnly : rule),
                  parent),
      profile_(std::move(profile))
{
    setKeyboardMargin(IssueSale_BaseViewController::kIssueKeyboardMargin);
}

IssueSale_QueryScreen::~IssueSale_QueryScreen()
{
    // The table is a child widget, destroyed after this body, while a source that is the derived
    // page is already gone. Clearing it keeps the table from calling into a dead object.
    if (table_) table_->setDataSource(nullptr);
}

void IssueSale_QueryScreen::viewDidLoad()
{
    QueryScreen::viewDidLoad();
    setBackgroundColor(QColor(248, 247, 247));
}

void IssueSale_QueryScreen::addList(TableViewDataSource* source)
{
    table_ = new TableView(this);
    table_->setObjectName(QStringLiteral("tableView"));
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setBackgroundColor(QColor(248, 247, 247));
    table_->setDataSource(source);
    table_->setRefreshHeader([this] { pulled(); });
    table_->setTableFooterView(new QWidget);
    table_->setGeometry(rect());
    table_->show();
    noData_ = NoDataView::over(this, profile_.module.bundle());
}

void IssueSale_QueryScreen::resizeEvent(QResizeEvent* event)
{
    QueryScreen::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

// Null when the profile has no store yet or its session holds no connection, so callers must test
// it before sending.
std::shared_ptr<HttpTrade> IssueSale_QueryScreen::transport() const
{
    const auto m = IssueSale_MemoryData::existingFor(profile_);
    return m ? m->session()->httpTrade : nullptr;
}

void IssueSale_QueryScreen::finish(qsizetype rows)
{
    hideActivityIndicatorView();
    if (!table_) return;
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
    if (RefreshControl* footer = table_->refreshFooter()) footer->endRefreshing();
    if (noData_) noData_->showForRowCount(rows);
}

// For an ending with no row count to report: the no-data view stays as it was.
void IssueSale_QueryScreen::finishKeepingEmptyView()
{
    hideActivityIndicatorView();
    if (!table_) return;
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
    if (RefreshControl* footer = table_->refreshFooter()) footer->endRefreshing();
}

void IssueSale_QueryScreen::goToQuotation(const QString& commodityID)
{
    const auto s = memory()->session();
    TradeVO trade;
    trade.tradeModeID = profile_.module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    pushQuotation(this, s->tradeManagerCommunicate, trade);
}

void IssueSale_QueryScreen::queryOrders(std::function<void()> merged, std::function<void()> done)
{
    // Tells pulled() which list's stamp to reset.
    setPulledList(&IssueSale_MemoryData::orderList);
    auto request = sessionRequest<IssueSale_OrderQueryRequestVO>(QStringLiteral("OrderQueryRequestVO"));
    const auto m = memory();
    // 0 asks for the whole list.
    const StampedList::Ask ask = m->orderList.ask(m->epoch());
    request->setUpdateTime(ask.since);
    send<IssueSale_OrderQueryResponseVO>(
        request,
        [this, merged, done, ask](const std::shared_ptr<IssueSale_OrderQueryResponseVO>& reply) {
            IssueSale_MemoryData::Rows rows;
            if (reply->resultList) rows = IssueSale_MemoryData::Rows(reply->resultList->orderArray.cbegin(),
                                                                     reply->resultList->orderArray.cend());
            // Unchanged also calls merged: a page opened over an already filled store has no rows
            // of its own until that callback copies them. Dropped and AskAgain leave the rows
            // alone. The ask goes along so the store can match the reply to its own request.
            switch (memory()->takeOrders(ask, reply->result ? reply->result->updateTime : QString(), rows)) {
            case StampedList::Take::Dropped: return;
            case StampedList::Take::AskAgain:
                // Asked again once this answer has ended.
                MainQueue::post(this, [this, merged, done] { queryOrders(merged, done); });
                return;
            case StampedList::Take::Replace:
            case StampedList::Take::Merge:
            case StampedList::Take::Unchanged: break;
            }
            if (merged) merged();
        },
        done);
}

void IssueSale_QueryScreen::pulled()
{
    // The trader's refresh asks the whole list.
    if (pulledList_) ((*memory()).*pulledList_).askWhole();
    // Must follow askWhole(), because the query reads the stamp when it builds its request.
    query();
}

void IssueSale_QueryScreen::refreshOnModule(const QStringList& names, bool atOnce)
{
    QStringList full;
    for (const QString& n : names) full.append(profile_.module.notificationName(n));
    useRefreshRule(full, atOnce);
}

void IssueSale_QueryScreen::openSearch(const SearchOpener& opener, std::function<void(const Commodity&)> chosen)
{
    if (!opener) return;
    // The search may answer after this page has closed; the guarded pointer then makes the choice
    // a no-op.
    const QPointer<IssueSale_QueryScreen> self(this);
    opener(this, [self, chosen = std::move(chosen)](Commodity c) {
        if (self && chosen) chosen(c);
    });
}

// Null when the store has no commodity table or does not list the ID. The shared pointer keeps the
// record alive even if the store replaces its table.
std::shared_ptr<const IssueSale_CommodityQueryInfo> IssueSale_QueryScreen::storeCommodity(const QString& commodityID) const
{
    const auto dic = memory()->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    return dic ? dic->value(commodityID) : nullptr;
}

} // namespace qorv
