/*
 * Lets the trader set stop-loss and stop-profit prices for one holding detail. After construction
 * creatWithFrame() hands in the detail, fills the fields and starts following quotes, which keep
 * the bounds in the labels current. The submit button checks the form against those bounds, shows
 * a confirmation card and passes a snapshot to send(). That function works without the panel, so a
 * setting already confirmed still goes out and its outcome is still reported after the panel has
 * closed. The panel's lock lets one setting be out at a time.
 */
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

namespace qorv {

// The panel has no detail yet: until creatWithFrame() brings one, the submit button does nothing.
QuoteTrade_StopPanel::QuoteTrade_StopPanel(QuoteTradeProfile profile, QWidget* parent)
    : QWidget(parent), profile_(std::move(profile)), btnStopLoss_(new Button(this)), btnStopProfit_(new Button(this)),
      btnSubmit_(new Button(this)), tfStopLoss_(new TextField(this)), tfStopProfit_(new TextField(this)),
      labelStopLossType_(new Label(this)), labelStopProfitType_(new Label(this)), labelStopLoss_(new Label(this)),
      labelStopProfit_(new Label(this)), titleLoss_(new Label(this)), titleProfit_(new Label(this)),
      sanjiao_(new Label(QStringLiteral("▲"), this))
{
    setObjectName(profile_.module.className(QStringLiteral("ZDPC_OrderView")));
    setAutoFillBackground(true);
    titleLoss_->setText(text(QStringLiteral("commoditystoploss")));
    titleProfit_->setText(text(QStringLiteral("commoditystopprofit")));
    btnSubmit_->setTitle(text(QStringLiteral("submit")));
    btnSubmit_->setTitleColor(Qt::white);
    for (TextField* f : {tfStopLoss_, tfStopProfit_}) {
        QuoteOrderSupport::filterPrice(f);
        // The field opens with its box.
        f->setEnabled(false);
        connect(f, &TextField::textEdited, this, [f] {
            const QString kept = QuoteTrade_TextFieldFilters::textFieldPriceShouldChange(f->text());
            // Written back only when the filter changed something, so accepted typing is left
            // alone.
            if (kept != f->text()) f->setText(kept);
        });
    }
    QuoteOrderSupport::setTicked(profile_, btnStopLoss_, nullptr, false);
    QuoteOrderSupport::setTicked(profile_, btnStopProfit_, nullptr, false);
    connect(btnStopLoss_, &Button::clicked, this, &QuoteTrade_StopPanel::btnStopLossClick);
    connect(btnStopProfit_, &Button::clicked, this, &QuoteTrade_StopPanel::btnStopProfitClick);
    connect(btnSubmit_, &Button::clicked, this, &QuoteTrade_StopPanel::button);
    FormKeys::setSubmit(this, btnSubmit_);
    // The button follows the lock, so it comes back as soon as the reply releases it, whatever the
    // outcome.
    lock_.setOnChange([this](bool locked) { btnSubmit_->setEnabled(!locked); });
}

QuoteTrade_StopPanel::~QuoteTrade_StopPanel()
{
    // The quote observer set up in creatWithFrame() calls back into this panel and must not
    // outlive it.
    NotificationCenter::defaultCenter().removeObserver(this);
}

QString QuoteTrade_StopPanel::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

// The right-hand parts start from the field's width of w / 3. At width 360 the field covers 100 to
// 220, the sign starts at 226 and the bound text runs from 242 to 350, leaving a margin of 10.
void QuoteTrade_StopPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // sanjiaoRight_ is the distance from the panel's right edge to the arrow's right edge: at
    // width 360 and an offset of 20 the arrow covers 326 to 340.
    sanjiao_->setGeometry(w - sanjiaoRight_ - 14, 0, 14, 10);
    btnStopLoss_->setGeometry(10, 18, 22, 22);
    titleLoss_->setGeometry(36, 14, 64, 30);
    tfStopLoss_->setGeometry(100, 14, w / 3, 30);
    labelStopLossType_->setGeometry(106 + w / 3, 14, 14, 30);
    labelStopLoss_->setGeometry(122 + w / 3, 14, w - 132 - w / 3, 30);
    btnStopProfit_->setGeometry(10, 58, 22, 22);
    titleProfit_->setGeometry(36, 54, 64, 30);
    tfStopProfit_->setGeometry(100, 54, w / 3, 30);
    labelStopProfitType_->setGeometry(106 + w / 3, 54, 14, 30);
    labelStopProfit_->setGeometry(122 + w / 3, 54, w - 132 - w / 3, 30);
    btnSubmit_->setGeometry(10, 94, w - 20, 30);
}

// Gives null for a missing detail or NoPanel. StopKind makes this panel, and every other kind
// makes a close panel.
QWidget* QuoteTrade_StopPanel::embed(const QuoteTradeProfile& profile, int kind, QWidget* host, const QRect& frame,
                                     std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail, int sanjiaoRight)
{
    if (!detail || kind == NoPanel) return nullptr;
    QWidget* made = nullptr;
    if (kind == StopKind) {
        auto* panel = new QuoteTrade_StopPanel(profile, host);
        panel->creatWithFrame(frame, std::move(detail));
        panel->setSanjiaoRight(sanjiaoRight);
        made = panel;
    } else {
        made = new QuoteTrade_ClosePanel(profile, QuoteTrade_ClosePanel::Strategy::detail(profile, *detail), host);
        made->setGeometry(frame);
    }
    // A child added to a parent that is already visible stays hidden until it is shown.
    made->show();
    return made;
}

void QuoteTrade_StopPanel::setSanjiaoRight(int offset)
{
    // The arrow is placed in resizeEvent(), not here. embed() sets the offset before show(), and
    // Qt holds back the resize event of a widget not yet shown, so the first layout already uses
    // it.
    sanjiaoRight_ = offset;
    update();
}

void QuoteTrade_StopPanel::creatWithFrame(const QRect& frame, std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail)
{
    setGeometry(frame);
    detail_ = std::move(detail);
    // Without a detail only the geometry is set; no quotes are followed and submitting stays
    // without effect.
    if (!detail_) return;
    const auto two = [](const QString& v) { return QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(v), 2); };
    // Only a stop above zero is filled in, with two decimals, so 12.5 appears as 12.50. Its box
    // stays unticked: the old value is visible but is not part of the form until the trader ticks
    // it.
    if (QuoteTradeRead::asDouble(detail_->stopLoss) > 0) tfStopLoss_->setText(two(detail_->stopLoss));
    if (QuoteTradeRead::asDouble(detail_->stopProfit) > 0) tfStopProfit_->setText(two(detail_->stopProfit));
    commodity_ = QuoteTrade_MemoryData::forProfile(profile_)->getCommodityInfoWith(detail_->commodityID);
    const auto side = detail_->side();
    // The side is optional. An unreadable one compares unequal to Buy, so it takes the sell colour
    // below, while the signs are left empty.
    const bool buy = side == QuoteTradeRead::Side::Buy;
    // A side that does not read has no direction for its stops.
    labelStopLossType_->setText(!side ? QString() : buy ? QStringLiteral("<") : QStringLiteral(">"));
    labelStopProfitType_->setText(!side ? QString() : buy ? QStringLiteral(">") : QStringLiteral("<"));
    btnSubmit_->setBackgroundColor(buy ? QColor(70, 145, 241) : QColor(233, 48, 56));
    // Shows the bounds at once instead of leaving them blank until the next quote comes in.
    changePriceView();
    // Removes any observer of an earlier call first, so that a second call does not refresh the
    // panel twice for each quote.
    NotificationCenter::defaultCenter().removeObserver(this);
    QuoteOrderSupport::followQuotations(profile_, this, [this] { changePriceView(); });
}

// More than display: form() reads the bounds back from these labels, so what is written here is
// also what the stops are checked against.
void QuoteTrade_StopPanel::changePriceView()
{
    if (!detail_) return;
    // A side that does not read gives no bounds: every stop is refused against "--".
    const auto side = detail_->side();
    if (!side) {
        labelStopLoss_->setText(QStringLiteral("--"));
        labelStopProfit_->setText(QStringLiteral("--"));
        return;
    }
    const auto quote = QuoteTrade_MemoryData::forProfile(profile_)->quotationOf(detail_->commodityID);
    // Bounds depend on the direction, so the side is read before this and an unreadable one has
    // already returned.
    const QuoteStopOrder::Bounds b =
        QuoteStopOrder::bounds(commodity_.get(), quote.get(), *side == QuoteTradeRead::Side::Buy);
    labelStopLoss_->setText(b.stopLossText);
    labelStopProfit_->setText(b.stopProfitText);
}

void QuoteTrade_StopPanel::toggle(Button* box, TextField* field)
{
    const bool on = !box->isSelected();
    // The field gives up the focus before it is switched off, so that typing does not stay
    // directed at a disabled field.
    if (!on) field->clearFocus();
    QuoteOrderSupport::setTicked(profile_, box, field, on, 0.5);
}

void QuoteTrade_StopPanel::btnStopLossClick()
{
    toggle(btnStopLoss_, tfStopLoss_);
}

void QuoteTrade_StopPanel::btnStopProfitClick()
{
    toggle(btnStopProfit_, tfStopProfit_);
}

// A snapshot of the widgets as plain values, which the confirmation can keep after the panel has
// gone.
QuoteStopOrder::Form QuoteTrade_StopPanel::form() const
{
    QuoteStopOrder::Form f;
    // No detail counts as a buy holding, but a detail whose side does not read counts as not buy.
    f.buyHolding = !detail_ || detail_->side() == QuoteTradeRead::Side::Buy;
    f.stopLossOn = btnStopLoss_->isSelected();
    f.stopLoss = tfStopLoss_->text();
    f.stopProfitOn = btnStopProfit_->isSelected();
    f.stopProfit = tfStopProfit_->text();
    // Taken from the label, so the check uses exactly the bound the trader sees, even if a newer
    // quote has not been drawn yet.
    f.stopLossBound = labelStopLoss_->text();
    f.stopProfitBound = labelStopProfit_->text();
    return f;
}

QString QuoteTrade_StopPanel::validateFailure() const
{
    // Without a known commodity the price step is passed as 0.
    return QuoteStopOrder::formFailure(commodity_ ? commodity_->priceStep() : 0, form());
}

void QuoteTrade_StopPanel::button()
{
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
    // A tap without a detail, or while a setting is still out, ends here with no message.
    if (!detail_ || lock_.isLocked()) return;
    const QString failure = validateFailure();
    if (!failure.isEmpty()) {
        QuoteTrade_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    UtilAlertDemoList rows;
    rows.append({text(QStringLiteral("holdingID")), detail_->holdingID});
    rows.append({text(QStringLiteral("oneOrder_quantity")), AmountFormat::quantity(detail_->holdingQuantity)});
    // Only ticked stops get a row, so the card lists just what the trader switched on; text left
    // in an unticked field does not appear.
    if (btnStopLoss_->isSelected()) rows.append({text(QStringLiteral("commoditystoploss")), tfStopLoss_->text()});
    if (btnStopProfit_->isSelected()) rows.append({text(QStringLiteral("commoditystopprofit")), tfStopProfit_->text()});
    QPointer<QuoteTrade_StopPanel> self(this);
    // The confirmation keeps what it confirms: a reply of the tab may close the panel
    // while the card is up, and the order still goes out as the trader confirmed it.
    const QuoteTradeProfile profile = profile_;
    const auto detail = detail_;
    // Taken when the card opens. Quotes that move the bounds while it is up do not change what is
    // sent.
    const QuoteStopOrder::Form confirmed = form();
    const QString sender = objectName();
    const QString title = QuoteTrade_MemoryData::forProfile(profile)->commodityTitleWith(detail_->commodityID);
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        title, rows, text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(QStringLiteral("submit")),
        detail_->side() == QuoteTradeRead::Side::Buy ? QColor(70, 145, 241) : QColor(231, 47, 46),
        [self, profile, detail, confirmed, sender] { send(profile, detail, confirmed, sender, self); });
    QuoteOrderSupport::presentCard(profile_, card);
}

// Sends what the form holds now, with neither the check nor the card of button(); a caller that
// needs the check must run validateFailure() first.
void QuoteTrade_StopPanel::submitOrder()
{
    send(profile_, detail_, form(), objectName(), this);
}

// Does not depend on a living panel. self serves only the lock, the clearing of the fields and the
// sender of the notifications; the rest comes from the arguments.
void QuoteTrade_StopPanel::send(const QuoteTradeProfile& profile,
                                std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail,
                                const QuoteStopOrder::Form& form, const QString& sender,
                                QPointer<QuoteTrade_StopPanel> self)
{
    if (!detail) return;
    const auto session = QuoteTrade_MemoryData::forProfile(profile)->session();
    // Without a trade connection nothing is sent and the lock is not yet taken, so there is
    // nothing to undo.
    if (!session->httpTrade) return;
    auto request = profile.makeRecord<QuoteTrade_SetLossProfitRequestVO>(QStringLiteral("SetLossProfitRequestVO"));
    QuoteStopOrder::fill(*request, *detail, form, session->traderID, session->sessionText());
    std::shared_ptr<const QuoteTrade_SetLossProfitRequestVO> sent(std::move(request));
    std::function<void(TypedReply<QuoteTrade_SetLossProfitResponseVO>)> done =
        [self, profile, sender](TypedReply<QuoteTrade_SetLossProfitResponseVO> reply) {
            const QuoteTrade_ProcessErrorTool tool(profile);
            if (!reply.ok()) {
                // Once the setting went out the server may have taken it: the trader hears
                // that the outcome is unknown and the lists ask again.
                const QString message = QuoteOrderSupport::orderFailureText(profile, *reply.error);
                QORV_LOG_ERROR("%@ occur error=%@", sender, message);
                tool.processNSError(AlertCause::outcome(), message);
                // If the request failed before leaving, nothing can have changed at the server, so
                // only the alert is shown and the lists are not asked again.
                if (HttpTrade::requestWasSent(*reply.error))
                    for (const QString& name : profile.stopPanelNotifications)
                        ModuleNotifications::post(profile.module, name, static_cast<QObject*>(self.data()));
                return;
            }
            const qint64 code = reply->result ? reply->result->retCode() : 0;
            // A refusal ends with its message: the stops did not change, so no notification goes
            // out.
            if (!profile.isSuccess(code)) {
                tool.processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
                return;
            }
            // Posted even when the panel has gone; the sender is then null.
            for (const QString& name : profile.stopPanelNotifications)
                ModuleNotifications::post(profile.module, name, static_cast<QObject*>(self.data()));
            if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
            QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), tool.text(QStringLiteral("zjorder_stopLossProfit_success")));
        };
    // The panel's lock keeps a second tap out. The reply is not tied to the panel: a list
    // that reloads while the setting is out closes the panel, and the trader must still
    // hear the outcome and the lists still ask again.
    std::optional<InFlightLock::Ticket> ticket;
    // Takes the lock and tests it in one step: an empty ticket means another setting is out, and
    // this one is dropped. With no panel left there is no lock to take and the setting goes out
    // without a ticket.
    if (self && !(ticket = self->lock_.acquire())) return;
    session->httpTrade->sendAction<QuoteTrade_SetLossProfitResponseVO>(
        sent, self.data(),
        std::function<void(TypedReply<QuoteTrade_SetLossProfitResponseVO>, QuoteTrade_StopPanel*)>(
            [ticket, done = std::move(done)](TypedReply<QuoteTrade_SetLossProfitResponseVO> reply,
                                             QuoteTrade_StopPanel* panel) {
                // Released before the outcome is looked at, so success, refusal and failure all
                // free the button. The ticket names the hold that this request took.
                if (panel && ticket) panel->lock_.release(*ticket);
                done(std::move(reply));
            }),
        // The stops typed go: the setting may stand, and a second tap must not send it again.
        [self] {
            // Only the texts are cleared; the boxes keep their ticks.
            if (!self) return;
            self->tfStopLoss_->clear();
            self->tfStopProfit_->clear();
        });
}

} // namespace qorv
