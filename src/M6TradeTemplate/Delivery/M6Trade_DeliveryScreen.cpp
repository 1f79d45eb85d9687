/*
 * Supplies the behaviour that the delivery pages inherit: the property popup, the outcomes of a
 * submission and the upkeep of a full-page list. The outcome handler in sendSubmission picks
 * submissionFailed, submissionRefused or announceSuccess; these are static and take the profile,
 * because the page may be gone when the answer arrives. If the page still lives, endRefreshing
 * follows and settles the activity indicator. The list functions depend on setUpList having stored
 * the table, and they do nothing to a list on pages that did not call it.
 */
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryScreen.h"

#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/MainWindow.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/ModuleAlerts.h"

namespace qorv {

namespace {
// The error line that names a refused delivery request; its argument is the transport's
// text for the refusal's code. A refused withdrawal keeps the trade logon's words, as the
// time-bargain module has always written them.
QString refusalLogFormat(const ResponseVO* reply)
{
    // The reply's runtime type picks the text. A null reply, or one of a type not listed here,
    // fails all the casts and yields a null format.
    if (dynamic_cast<const M6Trade_SettlementInfoResponseVO*>(reply)) return QStringLiteral("###交收行情查询请求出错:%@");
    if (dynamic_cast<const M6Trade_DeclarationDelistResponseVO*>(reply)) return QStringLiteral("###摘牌委托请求出错:%@");
    if (dynamic_cast<const M6Trade_OrderSettlementPropertyQueryResponseVO*>(reply))
        return QStringLiteral("###委托交收属性查询请求出错:%@");
    if (dynamic_cast<const M6Trade_SettlementStatusQueryResponseVO*>(reply)) return QStringLiteral("###交收状态查询请求出错:%@");
    if (dynamic_cast<const M6Trade_DeclarationPropertyResponseVO*>(reply)) return QStringLiteral("###品种属性查询请求出错:%@");
    if (dynamic_cast<const M6Trade_SettlementDeclarationResponseVO*>(reply)) return QStringLiteral("###交收申报委托请求出错:%@");
    if (dynamic_cast<const M6Trade_DeclarationQueryResponseVO*>(reply)) return QStringLiteral("###交收委托查询请求出错:%@");
    if (dynamic_cast<const M6Trade_DeclarationWithDrawResponseVO*>(reply)) return QStringLiteral("###市场交易登录请求出错:%@");
    return QString();
}
} // namespace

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
            // An accepted reply can lack the list altogether, so the pointer is tested before its
            // rows.
            if (!reply->resultList || reply->resultList->recs.isEmpty()) return;
            // The popup is a child of the key window, not of this page. The member is a QPointer,
            // so it turns null by itself once the closed popup is deleted, and it is also null
            // when there was no window to show over.
            propertyView_ = M6Trade_CommodityPropertyView::showOverKeyWindow(profile(), reply->resultList->recs);
        },
        [this] { endRefreshing(); });
    showActivityIndicatorView();
}

void M6Trade_DeliveryScreen::announceSuccess(const M6TradeProfile& profile, M6Trade_DeliveryScreen* page,
                                             const QString& textKey, const std::function<void()>& after)
{
    // Posted before the alert is built, so listeners hear of the change without waiting for the
    // trader to press the button. The sender is null when the page has gone.
    ModuleNotifications::post(profile.module, profile.module.notificationName(QStringLiteral("broadcast_delayOrder")),
                              static_cast<QObject*>(page));
    const Bundle bundle = profile.module.bundle();
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")), bundle.localizedString(textKey));
    // The alert can outlast the page. The guard turns null when the page is destroyed, and after,
    // which may use the page, is then not run.
    QPointer<M6Trade_DeliveryScreen> guard(page);
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [guard, after](AlertAction*) {
                         if (guard && after) after();
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(profile.module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
}

// Splits a failure in two: an answer lost after sending, which LostAnswer::handle deals with, and
// a plain failure, which is reported as such.
void M6Trade_DeliveryScreen::submissionFailed(const M6TradeProfile& profile, const QString& sender,
                                              M6Trade_DeliveryScreen* page, const QorvError& error)
{
    // It went out and its answer was lost: it may stand. The page (while it is there) forgets
    // it, and the pages that list delistings and declarations query again; no second try is
    // invited.
    QPointer<M6Trade_DeliveryScreen> self(page);
    // The callback that shows the text holds profile and error by reference, so it is valid only
    // while this call runs. The ones that touch the page go through self and test it when they
    // run.
    const bool lost = LostAnswer::handle(
        error, profile.module,
        {sender,
         [self] {
             if (self) self->forgetSubmission();
         },
         [&](const QString& text) { M6Trade_SystemTools(profile).processNSError(AlertCause::outcome(), &error, text); },
         [self, post = LostAnswer::postRequery(profile.module,
                                               profile.module.notificationName(QStringLiteral("broadcast_delayOrder")),
                                               page)] {
             post();
             // The notification serves the other pages; this page queries its own list directly,
             // if it has one.
             if (self && self->list_) self->query();
         }});
    // Going on from here would report the same failure a second time, as an ordinary error.
    if (lost) return;
    if (page) {
        page->failed(error);
    } else {
        // With no page there is no failed() to call, so the log line and the message are produced
        // from the profile alone.
        const QString text = HttpTrade::errorTextForCode(error.code);
        QORV_LOG_ERROR("%@ occur error=%@", sender, text);
        M6Trade_SystemTools(profile).processNSError(AlertCause::outcome(), &error, text);
    }
}

// The counterpart of refused() for submissions: it writes the same log line but works from the
// profile without a page, so the refusal is still told after the trader has left.
void M6Trade_DeliveryScreen::submissionRefused(const M6TradeProfile& profile, const ResponseVO* reply, qint64 code,
                                               const QString& message)
{
    QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, __FILE__, __func__, __LINE__, refusalLogFormat(reply),
                  HttpTrade::errorTextForCode(code));
    M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);
}

// Logs first, then leaves the handling to the base class.
void M6Trade_DeliveryScreen::refused(const ResponseVO* reply, qint64 code, const QString& message)
{
    QorvLog::logf(true, QorvLogLevelInfo, QorvLogFlagError, __FILE__, __func__, __LINE__, refusalLogFormat(reply),
                  HttpTrade::errorTextForCode(code));
    M6Trade_QueryScreen::refused(reply, code, message);
}

void M6Trade_DeliveryScreen::endRefreshing()
{
    // Another request's outcome never ends a submission's busy state (a failure path
    // may have hidden it already: it comes back).
    if (submission_.isLocked()) showActivityIndicatorView();
    else hideActivityIndicatorView();
    // Both tests are needed: a page without a list has a null list_, and a table may have no
    // refresh header.
    if (list_)
        if (RefreshControl* header = list_->refreshHeader()) header->endRefreshing();
}

void M6Trade_DeliveryScreen::setUpList(TableView* table)
{
    // Storing the table is what makes this a list page: viewWillAppear, resizeEvent, endRefreshing
    // and the lost-answer path all test list_. As a QPointer it turns null if the table is
    // destroyed first.
    list_ = table;
    setBackgroundColor(QColor(240, 240, 240));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    table->setRefreshHeader([this] { query(); });
    table->setTableFooterView(new QWidget);
    // Sized here as well, because resizeEvent acts on later size changes and the page may already
    // have its size.
    table->setGeometry(rect());
    noData_ = NoDataView::over(this, profile().module.bundle());
}

void M6Trade_DeliveryScreen::showRowCount(qsizetype rows)
{
    // Before setUpList there is no band, and the call does nothing.
    if (noData_) noData_->showForRowCount(rows);
}

void M6Trade_DeliveryScreen::viewWillAppear(bool animated)
{
    M6Trade_QueryScreen::viewWillAppear(animated);
    // On a page without a list this override adds no query of its own.
    if (list_) query();
}

void M6Trade_DeliveryScreen::resizeEvent(QResizeEvent* event)
{
    M6Trade_QueryScreen::resizeEvent(event);
    // No layout manages the table, so it has to be fitted to the page again after each resize.
    if (list_) list_->setGeometry(rect());
}

} // namespace qorv
