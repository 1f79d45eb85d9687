#include "M6TradeTemplate/Delivery/M6Trade_DeliveryScreen.h"

#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "TradeKit/ModuleNotifications.h"

namespace qorv {

M6Trade_DeliveryScreen::M6Trade_DeliveryScreen(M6TradeProfile profile, QWidget* parent)
    : M6Trade_QueryScreen(std::move(profile), parent)
{
}

void M6Trade_DeliveryScreen::queryOrderProperties(const QString& orderBillNum)
{
    auto request = sessionRequest<M6Trade_OrderSettlementPropertyQueryRequestVO>(
        QStringLiteral("OrderSettlementPropertyQueryRequestVO"));
    request->orderBillNum = orderBillNum;
    send<M6Trade_OrderSettlementPropertyQueryResponseVO>(
        request,
        [this](const std::shared_ptr<M6Trade_OrderSettlementPropertyQueryResponseVO>& reply) {
            if (!reply->resultList || reply->resultList->recs.isEmpty()) return;
            propertyView_ = M6Trade_CommodityPropertyView::showOverKeyWindow(profile(), reply->resultList->recs);
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

void M6Trade_DeliveryScreen::announceSuccess(const QString& textKey, std::function<void()> after)
{
    ModuleNotifications::post(profile().module, notification("broadcast_delayOrder"), static_cast<QObject*>(this));
    auto* alert = new AlertController(text(QStringLiteral("promptInfo")), text(textKey));
    QPointer<M6Trade_DeliveryScreen> page(this);
    alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [page, after = std::move(after)](AlertAction*) {
                         if (page && after) after();
                     });
    AlertController::presentOnKeyWindow(alert, true);
}

void M6Trade_DeliveryScreen::submissionFailed(const QorvError& error)
{
    if (!InFlightLock::outcomeUnknown(error)) {
        failed(error);
        return;
    }
    // It went out and its answer was lost: it may stand. The pages that list delistings
    // and declarations query again; no second try is invited.
    InFlightLock::reportUnknownOutcome(error, profile().module, QString::fromLatin1(metaObject()->className()),
                                       QStringLiteral("broadcast_delayOrder"), this,
                                       [&](const QString& text) { M6Trade_SystemTools(profile()).processNSError(&error, text); });
    if (list_) query();
}

void M6Trade_DeliveryScreen::endRefreshing()
{
    // Another request's outcome never ends a submission's busy state (a failure path
    // may have hidden it already: it comes back).
    if (submission_.isLocked()) showActivityIndicatorView();
    else hideActivityIndicatorView();
    if (list_)
        if (RefreshControl* header = list_->refreshHeader()) header->endRefreshing();
}

void M6Trade_DeliveryScreen::setUpList(TableView* table)
{
    list_ = table;
    setBackgroundColor(QColor(240, 240, 240));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setRefreshHeader([this] { query(); });
    table->setTableFooterView(new QWidget);
    table->setGeometry(rect());
    noData_ = NoDataView::over(this, profile().module.bundle());
}

void M6Trade_DeliveryScreen::showRowCount(qsizetype rows)
{
    if (noData_) noData_->showForRowCount(rows);
}

void M6Trade_DeliveryScreen::viewWillAppear(bool animated)
{
    M6Trade_QueryScreen::viewWillAppear(animated);
    if (list_) query();
}

void M6Trade_DeliveryScreen::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    if (list_) list_->setGeometry(rect());
}

} // namespace qorv
