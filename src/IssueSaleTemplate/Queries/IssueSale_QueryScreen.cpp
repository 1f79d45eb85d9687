#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffTypes.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/NavigationController.h"

#include <QResizeEvent>

namespace qorv {

namespace {

QueryScreen::Routes issueSaleRoutes(const IssueSaleProfile& profile, IssueSaleProfile::SuccessRule rule)
{
    QueryScreen::Routes routes;
    routes.refused = [profile](const ResponseVO* reply, qint64 code, const QString& message) {
        IssueSale_ProcessErrorTool(profile).processErrorResponse(reply, code, message);
    };
    routes.failed = [profile](const QorvError& error, const QString& text) {
        IssueSale_ProcessErrorTool(profile).processNSError(&error, text);
    };
    routes.succeeded = [rule](qint64 code) {
        return rule == IssueSaleProfile::SuccessRule::ZeroOnly ? code == 0 : code >= 0;
    };
    return routes;
}

} // namespace

IssueSale_QueryScreen::IssueSale_QueryScreen(IssueSaleProfile profile, SuccessRule rule, QWidget* parent)
    : QueryScreen(profile.module, IssueSale_BaseViewController::sessionHooks(profile), issueSaleRoutes(profile, rule),
                  parent),
      profile_(std::move(profile))
{
    setKeyboardMargin(IssueSale_BaseViewController::kIssueKeyboardMargin);
}

IssueSale_QueryScreen::~IssueSale_QueryScreen()
{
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
    table_->setRefreshHeader([this] { query(); });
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

void IssueSale_QueryScreen::goToQuotation(const QString& commodityID)
{
    const auto s = memory()->session();
    if (!s->tradeManagerCommunicate) return;
    TradeVO trade;
    trade.tradeModeID = profile_.module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    ViewController* quotation = s->tradeManagerCommunicate->gotoQuotation(trade);
    if (!quotation) return;
    quotation->setHidesBottomBarWhenPushed(true);
    if (NavigationController* nav = navigationController()) nav->pushViewController(quotation, true);
    else quotation->deleteLater();
}

std::shared_ptr<const IssueSale_CommodityQueryInfo> IssueSale_QueryScreen::storeCommodity(const QString& commodityID) const
{
    const auto dic = memory()->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
    return dic ? dic->value(commodityID) : nullptr;
}

} // namespace qorv
