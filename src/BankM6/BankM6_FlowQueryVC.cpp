/*
 * Searches money transfers between two dates and shows each record in a table section of its own.
 * The DateRangeList holds the fields and the rows and calls queryFundsFlow with its criteria. The
 * reply's records become text maps through flowRow and go back to the list with applyPage, from
 * where the cells read them. The searched_ flag ties this to money moved elsewhere, which repeats
 * a search but does not start the first one.
 */
#include "BankM6/BankM6_FlowQueryVC.h"

#include "BankM6/BankM6_FundsRows.h"
#include "BankM6/BankM6_Profile.h"
#include "HttpTrade/ReplyCode.h"
#include "TradeKit/NoDataView.h"

#include <QPointer>
#include <optional>

namespace qorv {

namespace {
// A value of the record, or "--" when the server left the element out.
QString flowValue(const QString& value)
{
    // Only a null string counts as left out; an element sent empty stays an empty text.
    return value.isNull() ? QStringLiteral("--") : value;
}

// Texts by the integer value of a code ("02" is 2); `other` for any other integer. A code
// that is no integer (a word, "1.0", blank) names no kind at all: "--", never the table's
// "other".
QString flowCodeText(const QString& code, std::initializer_list<std::pair<int, const char*>> table, const char* other)
{
    const std::optional<qint64> value = ReplyCode::integer(code);
    if (!value) return QStringLiteral("--");
    for (const auto& [key, text] : table)
        if (key == *value) return QString::fromUtf8(text);
    return QString::fromUtf8(other);
}
} // namespace

BankM6_FlowQueryVC::BankM6_FlowQueryVC(QWidget* parent) : BankM6_BaseVC(parent)
{
    setObjectName(QStringLiteral("BankM6_FlowQueryVC"));
    DateRangeList::Spec spec(module().bundle());
    spec.noDataKey = QStringLiteral("bank_mode_no_data");
    // The order matters: queryFundsFlow sends the filter's zero-based index less one, so all, in
    // and out go out as -1, 0 and 1, and operateTypeText reads 0 and 1 as the same two directions.
    spec.filterTitles = {text(QStringLiteral("flowSiftAll")), text(QStringLiteral("flowSiftIn")),
                         text(QStringLiteral("flowSiftOut"))};
    spec.refuse = [this](const QString& message) { tools().showFormCheckFailure(message, this); };
    spec.send = [this](const DateRangeList::Criteria& c) { return queryFundsFlow(c); };
    spec.pullDownSearches = false;
    // The same constant goes out as queryInfoNum, so the list's page size and the number of
    // records asked for stay equal. It must remain a text that toInt can read, or the page size
    // becomes 0.
    spec.pageSize = kQueryInfoNum.toInt(); // not a reply figure: page size constant
    list_ = new DateRangeList(std::move(spec), this);
    // Set after list_ is assigned, because the data source methods read list_->rows().
    list_->tableView()->setDataSource(this);
    // A list the trader has searched must not miss the money moved since: it searches
    // again with what its fields hold. One never searched asks nothing.
    onMoneyMoved([this] {
        if (searched_) list_->search();
    });
}

// An integer outside the table reads as refused: "5" gives "审核拒绝", "1" gives "转账成功" and a blank
// code "--". A new status needs its own entry or it shows as a refusal.
QString BankM6_FlowQueryVC::statusText(const QString& status)
{
    return flowCodeText(status,
                        {{-1, "转账失败"}, {0, "待审核"}, {1, "转账成功"}, {2, "银行处理中"}, {3, "银行结果未知"}, {4, "被冲正"}},
                        "审核拒绝");
}

QString BankM6_FlowQueryVC::operatorTypeText(const QString& operaterType)
{
    return flowCodeText(operaterType, {{0, "市场管理员"}, {1, "会员管理员"}, {2, "银行"}, {3, "交易员"}}, "银行");
}

// Unlike the two texts above, an unlisted integer such as "2" shows "--" here, so an unknown
// direction is not passed off as in or out.
QString BankM6_FlowQueryVC::operateTypeText(const QString& operateType)
{
    return flowCodeText(operateType, {{0, "入金"}, {1, "出金"}}, "--");
}

QVariantMap BankM6_FlowQueryVC::flowRow(const BankM6_InoutFundsFlowQueryRepRecVO& r, const QString& siftType)
{
    // siftType is the direction searched for, not the record's own: a search of all directions
    // stores "-1" in each row, whatever operateType says. The note becomes "--" when it is empty
    // as well as when it is null.
    return {
        {QStringLiteral("BankFlowFundsFlowID"), flowValue(r.fundsFlowID)},
        {QStringLiteral("BankFlowMarketFlowID"), flowValue(r.marketFlowID)},
        {QStringLiteral("BankFlowTransferBankID"), r.transferBankID},
        {QStringLiteral("BankFlowOperateType"), operateTypeText(r.operateType)},
        {QStringLiteral("BankFlowInOrOutMoney"), flowValue(r.inOrOutMoney)},
        {QStringLiteral("BankFlowFee"), flowValue(r.fee)},
        {QStringLiteral("BankFlowStatus"), statusText(r.status)},
        {QStringLiteral("BankFlowFundsPoolID"), r.fundsPoolID},
        {QStringLiteral("BankFlowSiftType"), siftType},
        {QStringLiteral("BankFlowFundsPoolOwnerType"), flowValue(r.fundsPoolOwnerType)},
        {QStringLiteral("BankFlowOperater"), flowValue(r.operater)},
        {QStringLiteral("BankFlowOperaterType"), operatorTypeText(r.operaterType)},
        {QStringLiteral("BankFlowInOrOutMoneyDate"), flowValue(r.inOrOutMoneyDate)},
        {QStringLiteral("BankFlowNote"), r.note.isEmpty() ? QStringLiteral("--") : r.note},
        {QStringLiteral("BankFlowFundsPoolOwner"), flowValue(r.fundsPoolOwner)},
        {QStringLiteral("BankFlowTransferResult"), flowValue(r.transferResult)},
    };
}

void BankM6_FlowQueryVC::viewWillAppear(bool animated)
{
    BankM6_BaseVC::viewWillAppear(animated);
    // Read once, so both fields get the same day even if midnight passes in between.
    const QDate today = QDate::currentDate();
    list_->resetFields(today, today);
    list_->noDataView()->hide();
}

void BankM6_FlowQueryVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    list_->setGeometry(rect());
}

bool BankM6_FlowQueryVC::queryFundsFlow(const DateRangeList::Criteria& criteria)
{
    // Set before sending, so a search whose request fails still counts and is repeated when money
    // moves.
    searched_ = true;
    auto request = std::make_shared<BankM6_InoutFundsFlowQueryRequestVO>();
    request->startDate = criteria.startDate;
    request->endDate = criteria.endDate;
    const QString siftType = QString::number(criteria.filter - 1);
    request->operateType = siftType;
    request->transferBankID = QStringLiteral("ALL");
    request->status = QStringLiteral("-100");
    request->recordedFlowNum = criteria.marker;
    request->queryInfoNum = kQueryInfoNum;
    // The reply can arrive after the page is gone; the guarded pointer is then null and the
    // handler returns. The criteria are captured by value, so applyPage is told which search the
    // page belongs to.
    QPointer<BankM6_FlowQueryVC> self(this);
    // Unlocked: a new search goes out even while an older page is under way; the list drops
    // what the older one brings back.
    return sendQuery<BankM6_InoutFundsFlowQueryResponseVO>(
        request, [self, criteria, siftType](TypedReply<BankM6_InoutFundsFlowQueryResponseVO> reply) {
            if (!self) return;
            if (!self->acceptReply(reply, "###出入金流水请求出错:%@")) {
                // applyPage is not reached on this path, so the refresh has to be ended here.
                self->list_->endRefreshing();
                return;
            }
            self->list_->tableView()->setBackgroundColor(QColor(239, 239, 239));
            QList<QVariantMap> page;
            QString last;
            // Without a result list the page stays empty and last stays null, yet applyPage still
            // runs, so the list learns that the search has ended.
            if (reply->resultList)
                for (const auto& record : reply->resultList->RECs) {
                    if (!record) continue;
                    page.append(flowRow(*record, siftType));
                    // A record without an ID is listed but does not move the marker: IDs 7, 8 and
                    // null leave last at 8.
                    if (!record->fundsFlowID.isNull()) last = record->fundsFlowID;
                }
            self->list_->applyPage(criteria, page, last);
        },
        true);
}

QWidget* BankM6_FlowQueryVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<BankM6_FundsFlowQueryCell*>(table->dequeueReusableCell(BankM6_FundsFlowQueryCell::kIdentifier));
    if (!cell) cell = new BankM6_FundsFlowQueryCell;
    // The section is the index, since each section has one row. value() gives an empty map for an
    // index out of range instead of failing.
    cell->matchaData(list_->rows().value(indexPath.section));
    return cell;
}

qreal BankM6_FlowQueryVC::heightForRowAtIndexPath(TableView*, const IndexPath&)
{
    return BankM6_FundsFlowQueryCell::height();
}

} // namespace qorv
