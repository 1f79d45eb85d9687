/*
 * Lists transfers between funds pools page by page, with a DateRangeList holding the date fields,
 * rows and paging. The list calls back into fundsTransferFlowQuery to send a request, and the
 * reply is turned into row maps and handed back through applyPage. The startOver_ flag decides
 * whether the search button begins a new list or asks for the next page; it is set by events that
 * make the held rows stale and cleared when a request goes out.
 */
#include "BankM6/BankM6_FundTransferFlowQueryVC.h"

#include "BankM6/BankM6_FundsRows.h"
#include "HttpTrade/ReplyCode.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <optional>

namespace qorv {

BankM6_FundTransferFlowQueryVC::BankM6_FundTransferFlowQueryVC(QWidget* parent) : BankM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("BankM6_FundTransferFlowQueryVC"));
    // The spec is complete before the list is built, because it is moved into the constructor. Its
    // send callback returns whether a request really left.
    DateRangeList::Spec spec(module().bundle());
    spec.noDataKey = QStringLiteral("bank_mode_no_data");
    spec.refuse = [this](const QString& message) { tools().showFormCheckFailure(message, this); };
    spec.send = [this](const DateRangeList::Criteria& c) { return fundsTransferFlowQuery(c); };
    spec.pullDownSearches = false;
    spec.pageSize = kQueryInfoNum.toInt(); // not a reply figure: page size constant
    list_ = new DateRangeList(std::move(spec), this);
    list_->tableView()->setDataSource(this);
    list_->tableView()->setRefreshHeader([this] { headerRereshing(); });
    // The search button decides between starting over and continuing.
    disconnect(list_->searchButton(), &Button::clicked, list_, nullptr);
    // The list's own click handlers were removed just above; with them still connected, one tap
    // would run two searches.
    connect(list_->searchButton(), &Button::clicked, this, [this] { searchBtnClicked(); });
    // A list the trader has searched must not miss a transfer made since: it starts over.
    onMoneyMoved([this] {
        if (searched_) headerRereshing();
    });
}

// A status or operator that is no whole number (a word, blank) is unknown and shows "--":
// reading it as 0 would tell the trader a transfer is still being processed.
QString BankM6_FundTransferFlowQueryVC::statusText(const QString& status)
{
    const std::optional<qint64> code = ReplyCode::integer(status);
    if (!code) return QStringLiteral("--");
    // "0" and "1" have their own texts; any other whole number, such as "2" or "-1", counts as
    // failed.
    switch (*code) {
    case 0: return QStringLiteral("处理中");
    case 1: return QStringLiteral("成功");
    default: return QStringLiteral("失败");
    }
}

QString BankM6_FundTransferFlowQueryVC::operatorTypeText(const QString& operaterType)
{
    const std::optional<qint64> code = ReplyCode::integer(operaterType);
    if (!code) return QStringLiteral("--");
    // Codes 0, 1 and 3 are named; 2 and every other whole number fall to the bank text.
    switch (*code) {
    case 0: return QStringLiteral("市场管理员");
    case 1: return QStringLiteral("会员管理员");
    case 3: return QStringLiteral("交易员");
    default: return QStringLiteral("银行");
    }
}

// Only the status and operator type are translated; the other values stay as received.
// cellForRowAtIndexPath passes this map to the cell.
QVariantMap BankM6_FundTransferFlowQueryVC::transferRow(const BankM6_TransferFundsFlowQueryRepRecVO& r)
{
    return {
        {QStringLiteral("TransferFlowFundsFlowID"), r.fundsFlowID},
        {QStringLiteral("TransferFlowTransferOutFundsPoolID"), r.transferOutFundsPoolID},
        {QStringLiteral("TransferFlowTransferOutOwner"), r.transferOutOwner},
        {QStringLiteral("TransferFlowTransferInFundsPoolID"), r.transferInFundsPoolID},
        {QStringLiteral("TransferFlowTransferInOwner"), r.transferInOwner},
        {QStringLiteral("TransferFlowTransferMoney"), r.transferMoney},
        {QStringLiteral("TransferFlowStatus"), statusText(r.status)},
        {QStringLiteral("TransferFlowTransferTime"), r.transferTime},
        {QStringLiteral("TransferFlowOperater"), r.operater},
        {QStringLiteral("TransferFlowOperaterType"), operatorTypeText(r.operaterType)},
    };
}

void BankM6_FundTransferFlowQueryVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    const QDate today = QDate::currentDate();
    list_->resetFields(today, today);
    // Nothing has been searched yet, so the empty-list notice would be misleading here.
    list_->noDataView()->hide();
}

void BankM6_FundTransferFlowQueryVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    // Only marks the next search; no request is sent by coming into view.
    startOver_ = true;
}

bool BankM6_FundTransferFlowQueryVC::searchBtnClicked()
{
    const DateRangeList::Criteria fields = list_->fieldCriteria();
    // Until a first page has been applied there are no dates to compare, and startOver_ alone
    // decides. After that, a list made for Monday to Tuesday starts over if the end field now says
    // Wednesday.
    if (!lastStartDate_.isNull() && (fields.startDate != lastStartDate_ || fields.endDate != lastEndDate_))
        startOver_ = true;
    const bool sent = startOver_ ? list_->search() : list_->loadMore();
    list_->tableView()->setContentOffset(QPoint(0, 0));
    return sent;
}

bool BankM6_FundTransferFlowQueryVC::headerRereshing()
{
    // Set before the search so that, if nothing is sent, the next tap on the button still starts
    // over.
    startOver_ = true;
    return list_->search();
}

bool BankM6_FundTransferFlowQueryVC::fundsTransferFlowQuery(const DateRangeList::Criteria& criteria)
{
    // From here on a money movement refreshes the list; before the first attempt it is ignored.
    searched_ = true;
    auto request = std::make_shared<BankM6_TransferFundsFlowQueryRequestVO>();
    request->startDate = criteria.startDate;
    request->endDate = criteria.endDate;
    // The marker tells the server where to continue. It comes from the list, which receives the
    // last record's fundsFlowID with the page applied below.
    request->recordedFlowNum = criteria.marker;
    request->queryInfoNum = kQueryInfoNum;
    QPointer<BankM6_FundTransferFlowQueryVC> self(this);
    // Unlocked: a new search goes out even while an older page is under way; the list drops
    // what the older one brings back.
    const bool sent = sendQuery<BankM6_TransferFundsFlowQueryResponseVO>(
        request,
        [self, criteria](TypedReply<BankM6_TransferFundsFlowQueryResponseVO> reply) {
            if (!self) return;
            if (!self->acceptReply(reply, "###划转流水请求出错:%@")) {
                // A refused reply must still end the refresh indicator. The rows and remembered
                // dates stay as they were.
                self->list_->endRefreshing();
                return;
            }
            QORV_LOG_INFO("%@", reply->result ? reply->result->retMessage : QString());
            self->list_->tableView()->setBackgroundColor(QColor(239, 239, 239));
            QList<QVariantMap> page;
            // Holds the flow ID of the last non-null record, and stays empty when the page has
            // none.
            QString last;
            if (reply->resultList)
                for (const auto& record : reply->resultList->RECs) {
                    if (!record) continue;
                    page.append(transferRow(*record));
                    last = record->fundsFlowID;
                }
            // The criteria were captured when the request was sent, so the page is matched to its
            // own search even if the fields have changed since. The dates are remembered only for
            // a page the list took; a dropped one must not alter the comparison in
            // searchBtnClicked.
            if (self->list_->applyPage(criteria, page, last)) {
                self->lastStartDate_ = criteria.startDate;
                self->lastEndDate_ = criteria.endDate;
            }
        },
        true);
    // A request that did not go out leaves the flag alone, so a pending restart is not lost.
    if (sent) startOver_ = false;
    return sent;
}

QWidget* BankM6_FundTransferFlowQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell =
        qobject_cast<BankM6_TranferFlowQueryCell*>(table->dequeueReusableCell(BankM6_TranferFlowQueryCell::kIdentifier));
    if (!cell) cell = new BankM6_TranferFlowQueryCell;
    // Each row has its own section. An index past the end gives the cell an empty map.
    cell->matchaData(list_->rows().value(indexPath.section));
    return cell;
}

qreal BankM6_FundTransferFlowQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return BankM6_TranferFlowQueryCell::height();
}

void BankM6_FundTransferFlowQueryVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    list_->setGeometry(rect());
}

} // namespace qorv
