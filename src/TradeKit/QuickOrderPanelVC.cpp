#include "TradeKit/QuickOrderPanelVC.h"

#include "HttpTrade/QorvLog.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/Figure.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/OrderChecks.h"
#include "TradeKit/QuantityKeypad.h"
#include "HttpTrade/ResponseVO.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <QResizeEvent>

namespace qorv {

QuickOrderPanelVC::QuickOrderPanelVC(ModuleProfile module, ModuleBaseVC::Hooks titleHooks, Setup setup, QWidget* parent)
    : ModuleBaseVC(module, std::move(titleHooks), parent), views_(this),
      base_(this, module, setup.reLogonCodes, {setup.reLogon, [this](const QString& price) { changPrice(price); }}),
      setup_(std::move(setup))
{
    setObjectName(setup_.identifier);
    // Busy exactly while the panel's own order is out.
    base_.orderLock().setOnChange([this](bool locked) {
        if (locked) showActivityIndicatorView();
        else hideActivityIndicatorView();
    });
}

QuickOrderPanelVC::~QuickOrderPanelVC()
{
    // The price field ends editing as the widget base deletes it, after this part of the
    // panel is gone: its signal must not reach it then.
    if (views_.priceTF) views_.priceTF->disconnect(this);
}

void QuickOrderPanelVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    setBackgroundColor(Qt::transparent);
    base_.open(url_, order_);
    panelOpened();
    views_.setUp(module().bundle(), static_cast<qint64>(order_.buyOrSell), order_.marketName, order_.traderID);
    views_.connectActions(this, panelActions());
    base_.setKeys(views_.submitBtn, [this] { closeView(); });
    addToolbarToKeyboard();
}

void QuickOrderPanelVC::panelOpened()
{
    if (!setup_.sendsBlankElements && base_.httpTrade()) base_.httpTrade()->setAllowBlankLabel(false);
    if (!setup_.setUp) {
        markArranged();
        startRequests();
        return;
    }
    const auto setUp = setup_.setUp;
    const OrderSide orderSide = side();
    QPointer<QuickOrderPanelVC> self(this);
    base_.startOnWorker([setUp, orderSide, self](HttpTrade& http) {
        const auto answer = std::make_shared<const QuickPanelSetUp>(setUp(http, orderSide));
        MainQueue::post([self, answer] {
            if (!self || self->base_.isClosed()) return;
            if (answer->refusal && self->setup_.showRefusal)
                self->setup_.showRefusal(answer->refusal.get(), answer->code, answer->message);
            self->arrangeListing(answer->buttons);
            self->startRequests();
        });
    });
}

QuickOrderViews::Actions QuickOrderPanelVC::panelActions()
{
    QuickOrderViews::Actions actions;
    actions.searchQuantity = [this] { searchBSQuanrity(); };
    actions.forgetQuantity = [this] { ++quantityQuery_; };
    actions.submit = [this] { submitBtnClicked(); };
    actions.secondSubmit = [this] { cancelBtnClicked(); };
    actions.maySubmit = [this] { return isArranged(); };
    actions.close = [this] { closeView(); };
    actions.priceEditingEnded = [this] { recoverViewFrame(); };
    return actions;
}

void QuickOrderPanelVC::cancelBtnClicked()
{
    cancelOrPick([this](const QString& orderMode) { confirmOrder(orderMode); });
}

void QuickOrderPanelVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    views_.layout(width(), module().bundle());
}

void QuickOrderPanelVC::showCommodity(const QString& name, const QString& id, const QString& upLimit,
                                      const QString& lowLimit)
{
    // A limit that did not read shows "--", never the word padded as a price.
    views_.highestBtn->setTitle(AmountFormat::priceAsSet(upLimit));
    views_.lowestBtn->setTitle(AmountFormat::priceAsSet(lowLimit));
    views_.nameLabel->setText(QStringLiteral("%1  %2").arg(name, id));
    views_.nameLabel->setAdjustsFontSizeToFitWidth(true);
    views_.layout(width(), module().bundle());
}

void QuickOrderPanelVC::takeStartPrice(const QString& price)
{
    // The field takes the number the quotation's text reads as, with two decimals: a
    // grouped "5,588" starts the panel on 5588.00, never on a text no order could carry. A
    // price that did not read (a word, "NaN", "--") is no price to start from: the field
    // stays empty, as for a quotation without one, and no quantity is asked at it.
    const std::optional<QString> field = FieldFigure::price(price);
    commodityPrice_ = field ? Figure::readSent(price).valueOr(0) : 0;
    if (field) {
        views_.priceTF->setText(*field);
        searchBSQuanrity();
    } else {
        views_.priceTF->clear();
    }
}

void QuickOrderPanelVC::showQuantity(const std::optional<QString>& quantity)
{
    views_.canTrade->setText(quantity ? AmountFormat::figureOrDash(*quantity) : QString());
    // Nothing to offer from a quantity that does not read ("1e400" would offer 1).
    if (quantity) views_.keypad->setStorehouseFigure(Figure::readSent(*quantity));
    views_.layout(width(), module().bundle());
}

void QuickOrderPanelVC::changPrice(const QString& price)
{
    if (!base_.isClosed()) views_.takeTappedPrice(price);
}

void QuickOrderPanelVC::lowestBtnClicked()
{
    views_.takeLimit(views_.lowestBtn);
}

void QuickOrderPanelVC::highestBtnClicked()
{
    views_.takeLimit(views_.highestBtn);
}

void QuickOrderPanelVC::rbBtnClicked()
{
    views_.openClicked();
}

void QuickOrderPanelVC::rotBtnClicked()
{
    views_.closeClicked();
}

void QuickOrderPanelVC::reduseBtnClicked()
{
    views_.reduceQuantity();
    views_.changeSubmitBtn();
}

void QuickOrderPanelVC::addBtnClicked()
{
    views_.addQuantity();
    views_.changeSubmitBtn();
}

bool QuickOrderPanelVC::isSubmitEnabled() const
{
    return views_.submitBtn->isEnabled();
}

void QuickOrderPanelVC::closeView()
{
    base_.close();
}

void QuickOrderPanelVC::showCheckFailure(const QString& failure)
{
    // The panel's check messages come from the application's main table.
    const Bundle main = Bundle::main();
    ModuleAlerts::showMessage(module().moduleKey(), AlertCause::repeating(QStringLiteral("form check")), main.localizedString(QStringLiteral("promptInfo")), text(failure),
                              main.localizedString(QStringLiteral("confirmButtonTitile")));
}

void QuickOrderPanelVC::arrangeListing(const OrderFormButtons& buttons)
{
    arranged_ = true;
    if (order_.buyOrSell > 1) {
        views_.changeSubmitBtn();
        return;
    }
    mainOrderMode_ = buttons.submit ? QStringLiteral("1") : QStringLiteral("2");
    pickSecond_ = buttons.submit && buttons.pick;
    const bool mainPicks = mainOrderMode_ == QLatin1String("2");
    QuickOrderViews::Arrangement arrangement;
    arrangement.submitTitle = text(mainPicks ? QStringLiteral("pickBill") : QStringLiteral("hangOrder"));
    if (mainPicks) arrangement.submitColour = OrderChecks::kPickColour;
    if (pickSecond_) {
        arrangement.secondTitle = text(QStringLiteral("pickBill"));
        arrangement.secondColour = OrderChecks::kPickColour;
    }
    views_.arrange(arrangement);
}

void QuickOrderPanelVC::cancelOrPick(const std::function<void(const QString&)>& confirm)
{
    if (pickSecond_) confirm(QStringLiteral("2"));
    else closeView();
}

void QuickOrderPanelVC::presentConfirmation(UtilTradeOrderAlertViewController* card, bool pick)
{
    ConfirmationSession::bind(card, module());
    if (!pick) {
        presentViewController(card, false);
        return;
    }
    MainWindow* window = MainWindow::keyWindow();
    ViewController* root = window ? window->rootViewController() : nullptr;
    (root ? root : static_cast<ViewController*>(this))->presentViewController(card, false);
}

QuickOrderPanelVC::SentOrder QuickOrderPanelVC::sentOrder(const QString& successKey) const
{
    return {module(), base_.refusalRoad(), setup_.showError, objectName(), successKey};
}

void QuickOrderPanelVC::orderAnswered(const SentOrder& order, QuickOrderPanelVC* panel, const ResponseVO* reply,
                                      const OrderAnswer& answer)
{
    if (!answer.accepted) {
        if (order.refusal.tell(reply, answer.code, answer.message) && panel) panel->closeView();
        return;
    }
    ModuleNotifications::post(order.module, order.module.notificationName(QStringLiteral("broadcast_order")),
                              static_cast<QObject*>(panel));
    if (panel) {
        // A quantity asked before the order was accepted no longer holds: drop its late answer.
        ++panel->quantityQuery_;
        panel->views_.canTrade->setText(QString());
    }
    const Bundle bundle = order.module.bundle();
    QPointer<QuickOrderPanelVC> self(panel);
    auto* alert = new AlertController(bundle.localizedString(QStringLiteral("promptInfo")),
                                      bundle.localizedString(order.successKey));
    alert->addAction(bundle.localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                     [self](AlertAction*) {
                         if (self && !self->base_.isClosed()) self->closeView();
                     });
    // A success waits its turn behind a check or a refusal on screen, never over it.
    ModuleAlerts::present(order.module.moduleKey(), AlertCause::outcome(), [alert] { return alert; });
}

void QuickOrderPanelVC::orderFailed(const SentOrder& order, QuickOrderPanelVC* panel, const QorvError& error)
{
    // The order went out and its answer was lost: it may stand. The panel stays, so the
    // trader sees the message instead of a retry; it forgets the quantity, so a second tap
    // sends nothing, and the order lists and its own quantity are asked again.
    QPointer<QuickOrderPanelVC> self(panel);
    const bool lost = LostAnswer::handle(
        error, order.module,
        {order.sender,
         [self] {
             if (!self) return;
             self->views_.quantityTF->clear();
             self->views_.canTrade->setText(QString());
         },
         [&](const QString& message) { order.showError(error, message); },
         [self, post = LostAnswer::postRequery(order.module,
                                               order.module.notificationName(QStringLiteral("broadcast_order")), panel)] {
             post();
             if (self && !self->base_.isClosed()) self->searchBSQuanrity();
         }});
    if (lost) return;
    if (panel) {
        panel->didFailWithError(error);
        return;
    }
    // The panel is closed: the trader still hears that the order did not go out.
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", order.sender, message);
    order.showError(error, message);
}

void QuickOrderPanelVC::didFailWithError(const QorvError& error)
{
    if (base_.isClosed()) return;
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    setup_.showError(error, message);
}

} // namespace qorv
