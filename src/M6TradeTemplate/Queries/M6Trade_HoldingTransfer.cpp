#include "M6TradeTemplate/Queries/M6Trade_HoldingTransfer.h"
#include "M6TradeTemplate/M6PositionLines.h"

#include "HttpTrade/ReplyFigure.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/OrderEntry/M6TradePermission.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/Figure.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/TradeValidatorRules.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/Format.h"

#include <QResizeEvent>

namespace qorv {

namespace M6Trade_HoldingTransfer {

QString priceProblem(const QString& price, const M6Trade_CommodityInfoResponseRecVO* commodity, const QString& billSign,
                     const QStringList& directFirmIDs)
{
    const QString wrongPrice = QStringLiteral("tfPriceIsError");
    if (!commodity || !TradeValidatorRules::isDoubleValue(price)) return wrongPrice;
    const double value = price.toDouble(); // not a reply figure: typed entry, checked above
    if (value < AmountFormat::readNumber(commodity->todayLowLimitPrice) ||
        value > AmountFormat::readNumber(commodity->todayUpLimitPrice))
        return wrongPrice;
    // Off the tick when the quotient, written with six decimals, has a fraction.
    const QString quotient = fixedDecimals(value / AmountFormat::readNumber(commodity->minChangePrice), 6);
    const qsizetype point = quotient.indexOf(QLatin1Char('.'));
    // not a reply figure: digits of the check's own quotient
    if (point >= 0 && quotient.mid(point + 1).toLongLong() >= 1) return QStringLiteral("tfPriceIsErrorWithSpread");
    // The close goes against the holding: a buy bill is closed by selling. A bill whose
    // side does not read has no side to close against.
    const std::optional<bool> buyBill = M6PositionLines::buys(billSign);
    if (!buyBill) return QStringLiteral("unAbleTrade");
    const M6OrderSide close = *buyBill ? M6OrderSide::Sell : M6OrderSide::Buy;
    if (!M6TradePermission::allows(close, false, *commodity, directFirmIDs)) return QStringLiteral("unAbleTrade");
    return QString();
}

std::optional<qint64> heldQuantity(const M6Trade_PositionDetailResponseRecVO& bill)
{
    // The bill's whole quantity in any spelling ("5.00"); a fraction, a word or a blank is
    // no quantity to close.
    const std::optional<qint64> held = ReplyFigure::wholeQuantity(bill.positionQuantity);
    if (!held || *held <= 0) return std::nullopt;
    return held;
}

bool fillOrder(M6Trade_OrderSubmitRequestVO& order, const M6Trade_PositionDetailResponseRecVO& bill, const QString& price)
{
    const std::optional<qint64> quantity = heldQuantity(bill);
    const std::optional<bool> buyBill = M6PositionLines::buys(bill.buySellSign);
    if (!quantity || !buyBill) return false;
    order.commodityID = bill.commodityID;
    order.buySellSign = *buyBill ? QStringLiteral("2") : QStringLiteral("1");
    order.contractTransferSign = QStringLiteral("2");
    order.transferMode = QStringLiteral("4");
    order.assignedTransferHoldingBillNum = bill.positionBillNum;
    order.orderPrice = price;
    order.orderQuantity = QString::number(*quantity);
    order.warehouseBillMode = QStringLiteral("0");
    return true;
}

} // namespace M6Trade_HoldingTransfer

M6Trade_TransferPopupView::M6Trade_TransferPopupView(const M6TradeProfile& profile,
                                                     const M6Trade_PositionDetailResponseRecVO& bill,
                                                     std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> commodity,
                                                     QStringList directFirmIDs, QWidget* parent)
    : QWidget(parent),
      profile_(profile),
      billSign_(bill.buySellSign),
      held_(M6Trade_HoldingTransfer::heldQuantity(bill)),
      commodity_(std::move(commodity)),
      directFirmIDs_(std::move(directFirmIDs)),
      price_(new TextField(this)),
      quantity_(new TextField(this)),
      bill_(new TextField(this)),
      range_(new Label(this))
{
    const Bundle bundle = profile_.module.bundle();
    price_->setObjectName(QStringLiteral("priceTF"));
    quantity_->setObjectName(QStringLiteral("quantityTF"));
    bill_->setObjectName(QStringLiteral("assignedBillNumTF"));
    range_->setObjectName(QStringLiteral("priceRangeLabel"));
    // The bill's price offered as the order's: the number it reads as, or an empty field
    // for the trader to fill when it does not read.
    price_->setText(FieldFigure::price(bill.price).value_or(QString()));
    price_->setKeyboardType(TextField::KeyboardType::DecimalPad);
    OrderInputFilter::attach(price_, OrderInputFilter::Field::Price);
    quantity_->setText(AmountFormat::figureOrDash(bill.positionQuantity));
    bill_->setText(bill.positionBillNum);
    for (TextField* fixed : {quantity_, bill_}) {
        fixed->setReadOnly(true);
        fixed->setFocusPolicy(Qt::NoFocus);
        fixed->setStyleSheet(QStringLiteral("background: rgb(203, 204, 204);"));
    }
    range_->setText(QStringLiteral("价格范围为%1~%2")
                        .arg(commodity_ ? AmountFormat::figureOrDash(commodity_->todayLowLimitPrice) : QStringLiteral("--"),
                             commodity_ ? AmountFormat::figureOrDash(commodity_->todayUpLimitPrice) : QStringLiteral("--")));
    for (const char* key : {"orderPrice", "orderQuantity", "transferHoldingBillNum"}) {
        auto* caption = new Label(bundle.localizedString(QLatin1String(key)), this);
        captions_.append(caption);
    }
}

QString M6Trade_TransferPopupView::validateForm() const
{
    if (!held_)
        return profile_.module.bundle().localizedString(QStringLiteral("transferQuantityUnread"),
                                                        QStringLiteral("持仓数量有误，不能转让"));
    const QString problem =
        M6Trade_HoldingTransfer::priceProblem(price_->text(), commodity_.get(), billSign_, directFirmIDs_);
    return problem.isNull() ? QString() : profile_.module.bundle().localizedString(problem);
}

void M6Trade_TransferPopupView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int line = 30;
    TextField* fields[] = {price_, quantity_, bill_};
    for (int i = 0; i < 3; ++i) {
        captions_.at(i)->setGeometry(12, 4 + i * (line + 2), 80, line);
        fields[i]->setGeometry(96, 4 + i * (line + 2), w - 108, line);
    }
    range_->setGeometry(96, 4 + 3 * (line + 2), w - 108, 30);
}

M6Trade_CustomAlertVC* presentHoldingTransfer(M6Trade_QueryScreen* screen,
                                              std::shared_ptr<const M6Trade_PositionDetailResponseRecVO> bill)
{
    const M6TradeProfile& profile = screen->profile();
    const auto memory = screen->memory();
    std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO> commodity;
    for (const auto& c : *memory->snapshot(M6Trade_MemoryData::kCommodityInfoArray))
        if (c->commodityID == bill->commodityID) {
            commodity = c;
            break;
        }
    auto* popup = new M6Trade_TransferPopupView(profile, *bill, commodity,
                                                *memory->snapshot(M6Trade_MemoryData::kDirectFirmBreedArray));
    auto* sheet = new M6Trade_CustomAlertVC(profile);
    sheet->setModalPresentationStyle(ViewController::PresentationStyle::Custom);
    screen->presentViewController(sheet, false);
    sheet->loadViewIfNeeded();
    // The caller offers no transfer of a bill whose side does not read.
    const bool buyBill = M6PositionLines::buys(bill->buySellSign).value_or(false);
    const QString title = screen->text(buyBill ? QStringLiteral("sellTransferLong") : QStringLiteral("buyTransferLong"));
    const QColor colour = buyBill ? QColor(70, 145, 241) : QColor(231, 47, 46);
    sheet->initBaseViewWithTitle(title, title, colour, screen->text(QStringLiteral("cancelButtonTitile")), popup,
                                 M6Trade_TransferPopupView::kHeight);
    QPointer<M6Trade_QueryScreen> target(screen);
    QPointer<M6Trade_CustomAlertVC> weakSheet(sheet);
    QPointer<M6Trade_TransferPopupView> weakPopup(popup);
    sheet->cancelBlock = [] {};
    sheet->confirmBlock = [target, weakSheet, weakPopup, bill] {
        if (!target || !weakSheet || !weakPopup) return;
        const QString problem = weakPopup->validateForm();
        if (!problem.isNull()) {
            // The check takes the module's road, over the sheet: a refusal that comes
            // meanwhile waits for the trader to close it, and the check tapped again is not
            // stacked.
            ModuleAlerts::present(
                target->profile().module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
                [title = target->text(QStringLiteral("promptInfo")), problem,
                 button = target->text(QStringLiteral("confirmButtonTitile"))] {
                    auto* alert = new AlertController(title, problem);
                    alert->addAction(button, AlertAction::Style::Cancel);
                    return alert;
                },
                weakSheet.data());
            return;
        }
        auto order = target->sessionRequest<M6Trade_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
        if (!M6Trade_HoldingTransfer::fillOrder(*order, *bill, weakPopup->priceTF()->text())) return;
        M6TradeProfile profile = target->profile();
        // The order's outcome is told also once the trader has left the holdings.
        target->sendOutliving<M6Trade_OrderSubmitResponseVO>(
            order, profile.module.notificationName(QStringLiteral("broadcast_order")),
            [profile](const std::shared_ptr<M6Trade_OrderSubmitResponseVO>& reply) {
                // Servers that accept without a word still owe the trader an answer: the
                // module's own order-success text stands in for a missing message.
                // The order lists and holdings hear of the order, wherever the trader is now.
                ModuleNotifications::post(profile.module,
                                          profile.module.notificationName(QStringLiteral("broadcast_order")));
                const M6Trade_SystemTools tools(profile);
                const QString said = reply->result ? reply->result->message() : QString();
                tools.showAlertControllerWithMessageString(AlertCause::outcome(), said.isEmpty() ? tools.text(QStringLiteral("orderSuccess")) : said);
            },
            [target] {
                if (target) target->hideActivityIndicatorView();
            },
            // The typed price goes: the order may stand, and a sheet still open must not
            // place it again.
            [weakPopup] {
                if (weakPopup) weakPopup->priceTF()->clear();
            });
        target->showActivityIndicatorView();
        weakSheet->dismissViewController(false);
    };
    return sheet;
}

} // namespace qorv
