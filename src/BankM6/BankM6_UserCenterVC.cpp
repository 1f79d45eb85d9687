/*
 * Shows a two-row settings table and turns a tap into either a page push or a query. The table
 * calls back into this object as its data source, and a tapped row ends in selectRow. The first
 * row asks the server for the trader's particulars, merges the reply into the session's user
 * information and then decides by the registration flag between the change page and an alert. The
 * second row pushes its page at once, without a request.
 */
#include "BankM6/BankM6_UserCenterVC.h"

#include "BankM6/BankM6_ContractSignOstravelkinVC.h"
#include "BankM6/BankM6_FormRows.h"
#include "BankM6/BankM6_MemoryData.h"
#include "HttpTrade/ReplyCode.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QPointer>
#include <optional>

namespace qorv {

namespace {
const QString kUserCenterSubPages = QStringLiteral("BankM6_SubPages");
} // namespace

BankM6_UserCenterVC::BankM6_UserCenterVC(QWidget* parent) : BankM6_BaseVC(parent), contentTableView(new TableView(this))
{
    setObjectName(QStringLiteral("BankM6_UserCenterVC"));
    // The order is the meaning of the rows: selectRow goes by position, so a new or moved entry
    // needs the same change there.
    selectItemArray = {text(QStringLiteral("changeUserInfo")), text(QStringLiteral("changeFundPassword"))};
    contentTableView->setObjectName(QStringLiteral("contentTableView"));
    contentTableView->setDataSource(this);
    contentTableView->setBackgroundColor(QColor(239, 239, 239));
}

bool BankM6_UserCenterVC::mayChangeUserInfo(const QString& isRegisted)
{
    // The flag is read by its integer value: 0 says the trader has signed before, and his
    // particulars can no longer be changed here; any other integer leaves them open to
    // change. A flag that is empty or no integer opens nothing: he is told he cannot.
    const std::optional<qint64> flag = ReplyCode::integer(isRegisted);
    // "1" and "-1" give true, "0" gives false. An absent value is tested first, so it is never
    // dereferenced.
    return flag && *flag != 0;
}

void BankM6_UserCenterVC::viewDidLoad()
{
    BankM6_BaseVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("setting")));
    View::setBackgroundColor(this, QColor(239, 239, 239));
    contentTableView->setTableFooterView(new QWidget);
    contentTableView->reloadData();
}

void BankM6_UserCenterVC::resizeEvent(QResizeEvent* event)
{
    BankM6_BaseVC::resizeEvent(event);
    contentTableView->setGeometry(rect());
}

QWidget* BankM6_UserCenterVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = QStringLiteral("UserCenterCell");
    auto* cell = qobject_cast<TableViewCell*>(table->dequeueReusableCell(identifier));
    // A new cell is made when the table has none to reuse or the one it offers is of another type.
    // Text and indicator are then set on both paths, so a reused cell keeps nothing of its former
    // row.
    if (!cell) cell = new TableViewCell(identifier);
    cell->textLabel()->setText(selectItemArray.value(indexPath.row));
    cell->setShowsDisclosureIndicator(true);
    return cell;
}

void BankM6_UserCenterVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    selectRow(indexPath.row);
}

void BankM6_UserCenterVC::selectRow(int row)
{
    // Rows other than 0 and 1 do nothing.
    if (row == 0) queryUserSignInfo();
    else if (row == 1) pushSubPage(QStringLiteral("BankM6_ChangeFundPasswordVC"));
}

void BankM6_UserCenterVC::pushSubPage(const QString& identifier)
{
    NavigationController* nav = navigationController();
    // Without a navigation controller nothing could take the page, so none is created.
    if (!nav) return;
    if (ViewController* page = Storyboard::instantiate(kUserCenterSubPages, identifier)) nav->pushViewController(page, true);
}

bool BankM6_UserCenterVC::queryUserSignInfo()
{
    // The reply can arrive after the screen has been destroyed. The guarded pointer then reads
    // null and the callback stops before it touches any member.
    QPointer<BankM6_UserCenterVC> self(this);
    return sendRequest<BankM6_RegestInfoQueryResponseVO>(
        std::make_shared<BankM6_RegestInfoQueryRequestVO>(), [self](TypedReply<BankM6_RegestInfoQueryResponseVO> reply) {
            if (!self || !self->acceptReply(reply, "###签约信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            // The session is looked up again when the reply arrives, since it may have ended while
            // the request was out.
            if (!memory || !reply->result) return;
            const auto& result = *reply->result;
            BankM6_UserInfoVO info;
            // Starts from the user information already held, so the fields that this reply does
            // not carry survive the publish below.
            if (const auto known = memory->loginUserInfo()) info = *known;
            info.userType = result.userType;
            info.certificateType = result.credentialsType;
            info.certificateID = self->bankProfile().decrypt(result.credentialsNumber);
            info.accountName = BankM6_ContractSignOstravelkinVC::particularsAccountName(result.accountName);
            info.isRegisted = result.isRegested;
            // Published before the page is pushed, so the session already holds the new
            // particulars when that page is created. They are kept even when the flag then refuses
            // the change.
            memory->publish(BankM6_MemoryData::kLoginUserInfo, info);
            if (mayChangeUserInfo(info.isRegisted)) self->pushSubPage(QStringLiteral("BankM6_ChangeUserInfoVC"));
            else self->tools().showAlertControlWithMessageString(AlertCause::repeating(QStringLiteral("form check")), self->text(QStringLiteral("signedBeforeCantChangeUserInfo")));
        });
}

} // namespace qorv
