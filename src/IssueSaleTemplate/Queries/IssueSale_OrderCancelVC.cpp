#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"

#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"

#include "HttpTrade/HttpTradeMemorydata.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/ModuleNotifications.h"
#include "HttpTrade/QorvLog.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "TradeKit/ModuleAlerts.h"

namespace qorv {

IssueSale_OrderCancelVC::IssueSale_OrderCancelVC(IssueSaleProfile profile, Spec spec, QWidget* parent)
    : IssueSale_QueryScreen(std::move(profile), SuccessRule::NotNegative, parent), spec_(std::move(spec))
{
}

QString IssueSale_OrderCancelVC::eonKey(const QString& eon)
{
    const QString head = eon.section(QLatin1Char(','), 0, 0);
    const qsizetype colon = head.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? head : head.mid(colon + 1);
}

void IssueSale_OrderCancelVC::viewDidLoad()
{
    IssueSale_QueryScreen::viewDidLoad();
    setLogoTitle(text(QStringLiteral("orderCancelTitle")));
    addList(this);
    query();
    if (spec_.hostNotifications.isEmpty()) {
        refreshOnModule(spec_.notifications, spec_.queriesWhileHidden);
    } else {
        QStringList names = spec_.hostNotifications;
        for (const QString& n : spec_.notifications) names.append(issueProfile().module.notificationName(n));
        useRefreshRule(names, spec_.queriesWhileHidden);
    }
    // A commodity renamed by the commodity query shows here at once.
    ModuleNotifications::observe(issueProfile().module, issueProfile().notificationName("Commodity_Change"), this,
                                 [this](const Notification&) {
                                     MainQueue::post(this, [this] { tableView()->reloadData(); });
                                 });
}

void IssueSale_OrderCancelVC::query()
{
    queryOrders([this] { reloadRows(); }, [this] { finish(dataArray_.size()); });
}

void IssueSale_OrderCancelVC::reloadRows()
{
    dataArray_ = IssueSaleQueryRows::ordersInStates(*memory()->snapshot(IssueSale_MemoryData::kOrderArray),
                                                    spec_.listedStates);
    tableView()->reloadData();
}

QWidget* IssueSale_OrderCancelVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = issueProfile().module.className(QStringLiteral("OrderCancelCell"));
    auto* cell = qobject_cast<IssueSale_QueryCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new IssueSale_QueryCell(issueProfile().module.bundle(), identifier,
                                       {QStringLiteral("titleCommodityNameLab"), QStringLiteral("titleCommodity"),
                                        QStringLiteral("priceLab"), QStringLiteral("balanceLab"),
                                        QStringLiteral("orderNOLab"), QStringLiteral("orderTimeLab")},
                                       {QStringLiteral("quotationButton"), QStringLiteral("cancelButton")});
        connect(cell, &IssueSale_FieldCell::buttonTapped, this, [this](const QString& key, int tag) {
            if (key == QLatin1String("cancelButton")) btnClickHandle(tag);
            else goQuotation(tag);
        });
    }
    cell->setTag(indexPath.section);
    const IssueSale_OrderInfo& row = *dataArray_.at(indexPath.section);
    cell->label(QStringLiteral("titleCommodityNameLab"))->setText(getCommodityNameWithCommodityID(row.commodityID));
    cell->apply(IssueSaleRowViews::of(issueProfile()).orderCancel(row, format()));
    // A commodity the day does not list is judged as a plain record: a market without
    // quotations offers no jump for it either.
    const auto commodity = storeCommodity(row.commodityID);
    if (Button* quotation = cell->button(QStringLiteral("quotationButton")))
        quotation->setVisible(IssueSaleOrderRules::showsQuotation(IssueSaleOrderHooks::of(issueProfile()),
                                                                  commodity ? *commodity : IssueSale_CommodityQueryInfo()));
    return cell;
}

void IssueSale_OrderCancelVC::btnClickHandle(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    const QString orderNO = dataArray_.at(section)->orderNO;
    // Made with the session the order was listed in: it closes when that session ends and
    // never withdraws on another.
    auto* alert = new SessionConfirmation(ConfirmationSession(issueProfile().module), text(QStringLiteral("promptInfo")),
                                          text(QStringLiteral("trade_is_cancle_order")));
    const QPointer<IssueSale_OrderCancelVC> page(this);
    alert->addConfirm(text(QStringLiteral("confirmButtonTitile")), [page, orderNO] {
        if (page) page->btnClickCancleOrder(orderNO);
    });
    alert->addAction(text(QStringLiteral("cancelButtonTitile")), AlertAction::Style::Default, [page](AlertAction*) {
        if (page) page->query();
    });
    AlertController::presentOnKeyWindow(alert, true);
}

void IssueSale_OrderCancelVC::btnClickCancleOrder(const QString& orderNO)
{
    QORV_LOG_INFO("%@ cancels order %@", QString::fromLatin1(metaObject()->className()), orderNO);
    const FieldTable* table = issueProfile().recordClass(spec_.cancelRole);
    auto request = table ? std::dynamic_pointer_cast<RequestVO>(table->make()) : nullptr;
    if (!request) request = std::make_shared<IssueSale_OrderCancelRequestVO>();
    const auto s = memory()->session();
    request->setStringValue(QStringLiteral("U"), s->traderID);
    request->setStringValue(spec_.orderElement, orderNO);
    request->setStringValue(spec_.sessionElement, s->sessionText());
    const auto transport = this->transport();
    if (!transport) return;
    // Refusals are read here: the message table may name the reason better than the reply.
    // The answer reaches the trader even once the list has gone (the order may be withdrawn).
    const IssueSaleProfile profile = issueProfile();
    const QString sender = QString::fromLatin1(metaObject()->className());
    const bool looksUpEON = spec_.looksUpEON;
    transport->sendAction<IssueSale_OrderCancelResponseVO>(
        std::shared_ptr<const RequestVO>(std::move(request)), this,
        std::function<void(TypedReply<IssueSale_OrderCancelResponseVO>, IssueSale_OrderCancelVC*)>(
        [profile, sender, looksUpEON,
         success = text(QStringLiteral("cancelOrderSuccess"))](TypedReply<IssueSale_OrderCancelResponseVO> r,
                                                                IssueSale_OrderCancelVC* self) {
            QString refusal;
            if (r.ok() && r.reply->result) {
                refusal = r.reply->result->message();
                if (looksUpEON) {
                    const QString found =
                        HttpTradeMemorydata::getInstance().messageForCode(eonKey(r.reply->result->orderID));
                    if (!found.isNull()) refusal = found;
                }
            }
            if (!self) {
                const auto& result = r.ok() ? r.reply->result : nullptr;
                IssueSaleOrderRules::tellWithoutScreen(profile, sender, r.ok() ? nullptr : &*r.error, r.reply.get(),
                                                       result ? result->retCode() : 0, refusal, success);
                return;
            }
            self->cancelAnswered(r, refusal);
        }),
        // Nothing typed: what a second tap would cancel again is the list's row, so the list
        // asks again at once and shows only the orders that still stand.
        [this] { query(); });
}

void IssueSale_OrderCancelVC::cancelAnswered(const TypedReply<IssueSale_OrderCancelResponseVO>& r, const QString& refusal)
{
    if (!r.ok()) {
        if (InFlightLock::outcomeUnknown(*r.error)) {
            // The cancel went out whole: the exchange may have withdrawn the order and
            // lost only the answer. Never "failed" (a trader would cancel again or
            // trade on a withdrawn order): the outcome is unknown, and the lists ask.
            const QString message = InFlightLock::failureText(*r.error, issueProfile().module.bundle());
            QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(metaObject()->className()), message);
            hideActivityIndicatorView();
            IssueSale_ProcessErrorTool(issueProfile()).processMessage(AlertCause::outcome(), message);
            // The list asked again already: the transport's lost-answer step.
            IssueSaleOrderRules::announceOrderChange(issueProfile(), this);
        } else {
            failed(*r.error);
        }
    } else if (const auto& result = r.reply->result; result && !issueProfile().tradeReplyAccepted(result->retCode())) {
        refused(r.reply.get(), result->retCode(), refusal);
    } else {
        IssueSaleOrderRules::announceOrderChange(issueProfile(), this);
        auto* alert = new AlertController(text(QStringLiteral("promptInfo")), text(QStringLiteral("cancelOrderSuccess")));
        const QPointer<IssueSale_OrderCancelVC> page(this);
        alert->addAction(text(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default, [page](AlertAction*) {
            if (page) page->query();
        });
        // A success waits its turn behind a check or a refusal on screen, never over it.
        ModuleAlerts::present(issueProfile().module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
    }
    finish(dataArray_.size());
}

void IssueSale_OrderCancelVC::goQuotation(int section)
{
    if (section < 0 || section >= dataArray_.size()) return;
    goToQuotation(dataArray_.at(section)->commodityID);
}

} // namespace qorv
