/*
 * Builds the panel that closes one holding at the market price and can open a reverse position in
 * the same step. A Strategy made from a holding row fixes the direction, the held quantity and the
 * close mode, and the rest of the panel works from it. A tap on the close button checks the form,
 * stores the price, freezes both orders and shows a confirmation card. Confirming it passes the
 * frozen orders to a static send, which needs no living panel and runs them one after the other on
 * a worker. Results and widget changes return through the main queue, where the panel is touched
 * only if it still exists.
 */
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"

#include "TradeKit/OrderInputFilter.h"
#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/Figure.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

using namespace QuoteMarketOrder;

namespace {

// One order's outcome on the panel's worker.
struct QuoteCloseOrderOutcome {
    // Set from the profile's reading of the return code, and only when a reply arrived. After a
    // transport failure it stays false, even if the server carried the order out.
    bool accepted = false;
    bool unknown = false;   // a transport failure after the order went out whole
    // Stays 0 after a transport failure, so readers test text before they treat the code as a
    // refusal.
    qint64 code = 0;
    QString message;        // the server's
    QString text;           // the transport failure's
};

// The order of the tests matters: a transport failure has no server code, so it must be caught by
// its text before the last branch hands code and message to the presenter.
void quoteCloseReportOne(const QuoteTradeProfile& profile, const QuoteCloseOrderOutcome& outcome)
{
    const QuoteTrade_ProcessErrorTool presenter(profile);
    if (outcome.accepted) {
        QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), profile.module.bundle().localizedString(QStringLiteral("sjCloseSuccess")));
    } else if (!outcome.text.isEmpty()) {
        presenter.processNSError(AlertCause::outcome(), outcome.text);
    } else {
        // Re-logon codes end the session there; other refusals show the server's message.
        presenter.processErrorResponse(AlertCause::outcome(), outcome.code, outcome.message);
    }
}

} // namespace

// Closes one particular holding: mode "2" goes out with the holding's ID. The same mode is what
// send looks at when it decides whether each order is reported on its own.
QuoteTrade_ClosePanel::Strategy QuoteTrade_ClosePanel::Strategy::detail(const QuoteTradeProfile& profile,
                                                                        const QuoteTrade_HoldingDetailsInfo& d)
{
    Strategy s;
    s.className = profile.module.className(QStringLiteral("SJPC_OrderView"));
    s.commodityID = d.commodityID;
    // An unread side compares unequal to Buy and so looks like a short holding here. sideKnown
    // keeps the two apart, and formFailure refuses the order when it is false.
    s.longHolding = d.side() == QuoteTradeRead::Side::Buy;
    s.sideKnown = d.side().has_value();
    // Stays empty when the quantity does not read as a whole number, which the range label shows
    // as "(--)".
    s.held = Figure::read(d.holdingQuantity).whole();
    s.closeMode = QStringLiteral("2");
    s.holdingID = d.holdingID;
    return s;
}

// Closes against the whole row of a commodity: mode "1" and no holding ID, with the quantity the
// row itself works out.
QuoteTrade_ClosePanel::Strategy QuoteTrade_ClosePanel::Strategy::summary(const QuoteTradeProfile& profile,
                                                                         const QuoteTrade_HoldingInfo& row)
{
    Strategy s;
    s.className = profile.module.className(QStringLiteral("SJPC_HoldingOrderView"));
    s.commodityID = row.commodityID;
    s.longHolding = row.side() == QuoteTradeRead::Side::Buy;
    s.sideKnown = row.side().has_value();
    s.held = row.heldQuantity();
    s.closeMode = QStringLiteral("1");
    return s;
}

// Fills the form once from the commodity's limits as they stand now. The labels are not refreshed
// later in this code, while formFailure looks the commodity and its quote up again at each tap.
QuoteTrade_ClosePanel::QuoteTrade_ClosePanel(QuoteTradeProfile profile, Strategy strategy, QWidget* parent)
    : QWidget(parent), profile_(std::move(profile)), strategy_(std::move(strategy)), txHands_(new TextField(this)),
      txMaxDiffer_(new TextField(this)), txFanHand_(new TextField(this)), btnAllow_(new Button(this)),
      btnDirect_(new Button(this)), btnAdd_(new Button(QStringLiteral("+"), this)),
      btnSub_(new Button(QStringLiteral("-"), this)), btnPingCang_(new Button(this)), labelHandsRange_(new Label(this)),
      labelDifferRange_(new Label(this)), labelFanDifferRange_(new Label(this)), handsTitle_(new Label(this)),
      differTitle_(new Label(this)), fanTitle_(new Label(this)), sanjiaoImage_(new ImageView(this))
{
    setObjectName(strategy_.className);
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    commodity_ = memory->getCommodityInfoWith(strategy_.commodityID);
    // A commodity missing from the list gives default limits, so the panel can still be built for
    // a holding whose commodity is unlisted.
    const Limits limits = commodity_ ? Limits::of(*commodity_) : Limits();

    // The deviation starts unticked with its field locked; the reverse unticked too.
    QuoteOrderSupport::setTicked(profile_, btnAllow_, txMaxDiffer_, false);
    QuoteOrderSupport::setTicked(profile_, btnDirect_, txFanHand_, false);
    QuoteOrderSupport::filterQuantity(txHands_);
    QuoteOrderSupport::filterQuantity(txFanHand_);
    QuoteOrderSupport::filterDeviation(txMaxDiffer_);

    // A long holding is closed by a sell, painted in the sell colour.
    const QColor side = strategy_.longHolding ? kSellColour : kFieldRed;
    for (Button* b : {btnPingCang_, btnSub_, btnAdd_}) {
        b->setBackgroundColor(side);
        b->setTitleColor(Qt::white);
    }
    for (TextField* f : {txHands_, txMaxDiffer_, txFanHand_}) {
        Layer::of(f)->setBorderWidth(1);
        Layer::of(f)->setBorderColor(side);
    }
    btnPingCang_->setTitle(text(strategy_.longHolding ? QStringLiteral("sellFlagPingCang")
                                                      : QStringLiteral("buyFlagPingCang")));
    // A holding of 5 shows "(1-5)". "(0-0)" tells the trader that nothing can be closed, because
    // the commodity is unlisted and the module does not close such holdings.
    labelHandsRange_->setText(commodity_ || profile_.closesUnlistedHoldings ? (strategy_.held ? QStringLiteral("(1-%1)").arg(*strategy_.held) : QStringLiteral("(--)"))
                                                                             : QStringLiteral("(0-0)"));
    labelFanDifferRange_->setText(QStringLiteral("(%1)").arg(orderRange(limits.minOrder, limits.maxOrder)));
    // No reverse quantity is proposed from a smallest order that did not read.
    txFanHand_->setText(limits.minOrder ? QString::number(*limits.minOrder) : QString());
    labelDifferRange_->setText(QStringLiteral("(%1-%2)").arg(QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMin, 0),
                                                              QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMax, 0)));
    // The default deviation is filled in although its box starts unticked. Whether it counts is
    // decided by the tick, which goes along with the text to the check and to dotDiff.
    txMaxDiffer_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differDefault, 0));
    handsTitle_->setText(text(QStringLiteral("sjclose_hands")));
    differTitle_->setText(text(QStringLiteral("sjclose_differ")));
    fanTitle_->setText(text(QStringLiteral("sjclose_reverse")));
    sanjiaoImage_->setImage(profile_.module.bundle().image(QStringLiteral("sanjiao")));

    connect(btnSub_, &Button::clicked, this, &QuoteTrade_ClosePanel::btnSubClick);
    connect(btnAdd_, &Button::clicked, this, &QuoteTrade_ClosePanel::btnAddClick);
    connect(btnAllow_, &Button::clicked, this, &QuoteTrade_ClosePanel::btnAllowMassage);
    connect(btnDirect_, &Button::clicked, this, &QuoteTrade_ClosePanel::btnOneOderClick);
    connect(btnPingCang_, &Button::clicked, this, &QuoteTrade_ClosePanel::orderClick);
    FormKeys::setSubmit(this, btnPingCang_);
}

QuoteTrade_ClosePanel::~QuoteTrade_ClosePanel() = default;

QString QuoteTrade_ClosePanel::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

// The quantity field takes the width the fixed parts leave. At a width of 400 it gets 400 - 302 =
// 98, the range labels start at 240 and end at 302, and the button starts at 310. Below a width of
// 342 the field stays at 40.
void QuoteTrade_ClosePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Three rows (quantity, deviation, reverse), the close button to their right.
    const int w = width(), rowHeight = 30, label = 70, range = 62, button = 80;
    const int field = qMax(40, w - 10 - label - 30 - 30 - range - 10 - button - 10);
    const int rangeX = 10 + label + 30 + field + 30 + 2;
    sanjiaoImage_->setGeometry(w - 40, 0, 14, 8);
    const int y[] = {6, 44, 82};
    handsTitle_->setGeometry(10, y[0], label, rowHeight);
    btnSub_->setGeometry(10 + label, y[0], 30, rowHeight);
    txHands_->setGeometry(40 + label, y[0], field, rowHeight);
    btnAdd_->setGeometry(40 + label + field, y[0], 30, rowHeight);
    labelHandsRange_->setGeometry(rangeX, y[0], range, rowHeight);
    differTitle_->setGeometry(10, y[1], label, rowHeight);
    btnAllow_->setGeometry(14 + label, y[1] + 4, 22, 22);
    txMaxDiffer_->setGeometry(40 + label, y[1], field + 30, rowHeight);
    labelDifferRange_->setGeometry(rangeX, y[1], range, rowHeight);
    fanTitle_->setGeometry(10, y[2], label, rowHeight);
    btnDirect_->setGeometry(14 + label, y[2] + 4, 22, 22);
    txFanHand_->setGeometry(40 + label, y[2], field + 30, rowHeight);
    labelFanDifferRange_->setGeometry(rangeX, y[2], range, rowHeight);
    // Spans the deviation and reverse rows: from 44 down to 82 + 30 = 112, so 68 high.
    btnPingCang_->setGeometry(w - 10 - button, y[1], button, y[2] + rowHeight - y[1]);
}

void QuoteTrade_ClosePanel::btnSubClick()
{
    txHands_->setText(OrderInputFilter::quantityDown(txHands_->text()));
}

void QuoteTrade_ClosePanel::btnAddClick()
{
    const qint64 q = OrderInputFilter::typedQuantity(txHands_->text());
    // Stops at the held quantity: with 5 held, 4 becomes 5 and 5 stays 5. A larger typed number
    // such as 9 is left as it is for the form check to judge. An unread holding counts as 0, so
    // the button raises nothing from 0 upwards.
    txHands_->setText(QString::number(q < strategy_.held.value_or(0) ? q + 1 : q));
}

void QuoteTrade_ClosePanel::btnAllowMassage()
{
    // The tick lives in the button's selected state alone; the field is passed along so that its
    // lock follows the tick.
    QuoteOrderSupport::setTicked(profile_, btnAllow_, txMaxDiffer_, !btnAllow_->isSelected());
}

void QuoteTrade_ClosePanel::btnOneOderClick()
{
    QuoteOrderSupport::setTicked(profile_, btnDirect_, txFanHand_, !btnDirect_->isSelected());
}

// Returns the key of a localized text, or an empty string when the order may go to confirmation.
// The caller translates the key.
QString QuoteTrade_ClosePanel::formFailure() const
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto commodity = memory->getCommodityInfoWith(strategy_.commodityID);
    const auto quote = memory->quotationOf(strategy_.commodityID);
    // No market order without a live quote; a commodity the list lacks is refused only
    // where the module does not close such holdings.
    // A held quantity that does not read lets nothing be closed (checked as 0 below).
    if (!strategy_.sideKnown || (!commodity && !profile_.closesUnlistedHoldings) ||
        closePrice(quote.get(), strategy_.longHolding) <= 0)
        return kCannotTrade;
    // An unlisted commodity gets this far only when the module closes such holdings, and is then
    // checked against default limits.
    return closePanelFailure(commodity ? Limits::of(*commodity) : Limits(), strategy_.held.value_or(0), txHands_->text(),
                             btnAllow_->isSelected(), txMaxDiffer_->text(), btnDirect_->isSelected(), txFanHand_->text());
}

void QuoteTrade_ClosePanel::orderClick()
{
    // While an earlier order is still on the worker, a new tap opens no second card.
    if (sending_) return;
    const QString failure = formFailure();
    if (!failure.isEmpty()) {
        QuoteTrade_ProcessErrorTool(profile_).processMessage(AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    // The price is taken once, here. The card shows it and confirmedOrders puts it in the orders,
    // so a quote that moves while the card is open does not change what the trader agreed to.
    orderPrice_ = closePrice(memory->quotationOf(strategy_.commodityID).get(), strategy_.longHolding);
    const bool isLong = strategy_.longHolding;
    UtilAlertDemoList rows;
    // The confirmation shows the price the order carries.
    rows.append({text(isLong ? QStringLiteral("sellpriceNumber") : QStringLiteral("buypriceNumber")),
                 confirmationPrice(priceText(profile_.priceTexts.closePanel, orderPrice_))});
    rows.append({text(isLong ? QStringLiteral("sellNumber") : QStringLiteral("buyNumber")), txHands_->text()});
    if (btnDirect_->isSelected()) rows.append({text(QStringLiteral("fanhandNumber")), txFanHand_->text()});
    // Turns null when the panel is destroyed, so the card's callback can outlive it.
    QPointer<QuoteTrade_ClosePanel> self(this);
    // confirmedOrders() runs while the callback is being created, not when the trader confirms.
    // Later edits of the fields therefore do not reach the orders, and the copied profile lets
    // them go out without the panel.
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(
        memory->commodityTitleWith(strategy_.commodityID), rows,
        text(QStringLiteral("cancelButtonTitile")), nullptr,
        text(isLong ? QStringLiteral("sellFlagPingCang") : QStringLiteral("buyFlagPingCang")),
        isLong ? kSellColour : kBuyColour, [self, confirmed = confirmedOrders(), profile = profile_] {
            // A reply of the tab may close the panel under its card: the orders confirmed
            // still go out.
            send(profile, confirmed, self);
        });
    QuoteOrderSupport::presentCard(profile_, card);
}

// Sends without a card. It uses the price orderClick last stored and does not check the form
// itself, so both must have been done before.
void QuoteTrade_ClosePanel::oneOrderSelect()
{
    send(profile_, confirmedOrders(), this);
}

QuoteTrade_ClosePanel::Confirmed QuoteTrade_ClosePanel::confirmedOrders() const
{
    Order close;
    // Closing a long holding is a sell, closing a short one a buy.
    close.buy = !strategy_.longHolding;
    close.commodityID = strategy_.commodityID;
    close.price = priceText(profile_.priceTexts.closePanel, orderPrice_);
    close.quantity = txHands_->text();
    close.open = false;
    close.dotDiff = dotDiff(btnAllow_->isSelected(), txMaxDiffer_->text());
    close.closeMode = strategy_.closeMode;
    close.holdingID = strategy_.holdingID;
    close.sender = QuoteOrderSender::ClosePanel;
    const bool reverseAsked = btnDirect_->isSelected();
    // The reverse keeps the close's direction, price and deviation, but opens instead of closing.
    // With 5 long, a close of 5 and a reverse of 2 send a sell of 5 that closes and a sell of 2
    // that opens, which leaves 2 short.
    Order reverse = close;
    reverse.quantity = txFanHand_->text();
    reverse.open = true;
    reverse.closeMode = QStringLiteral("1");
    // The new position has no holding to point at, so the ID copied from a detail close must be
    // cleared.
    reverse.holdingID = QString();
    reverse.sender = QuoteOrderSender::Reverse;
    // Asked and sent differ when the box is ticked but the quantity is empty: the reverse was
    // wanted, yet no second order goes out.
    return {close, reverse, reverseAsked, reverseAsked && !reverse.quantity.isEmpty(), strategy_.className};
}

// Static, so that confirmed orders go out with or without a panel. Every use of self tests it
// first, or passes it on as a pointer that may be null.
void QuoteTrade_ClosePanel::send(const QuoteTradeProfile& profile, const Confirmed& confirmed,
                                 QPointer<QuoteTrade_ClosePanel> self)
{
    // Covers a second confirmation that arrives while the first is still under way.
    if (self && self->sending_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile);
    const auto session = memory->session();
    // Must come before the panel is locked: nothing after this return would unlock it.
    if (!session->httpTrade) return;
    if (self) {
        // The lock is lifted in the main queue step that ends either branch of the worker. A new
        // way out of the worker must post that step too, or the panel and its parent stay
        // disabled.
        self->sending_ = true;
        self->setEnabled(false);
        if (self->parentWidget()) self->parentWidget()->setEnabled(false);
    }
    const Order close = confirmed.close, reverse = confirmed.reverse;
    const bool reverseSent = confirmed.reverseSent, reverseAsked = confirmed.reverseAsked;
    const QString sender = confirmed.sender;
    // A holding detail's panel may report each order on its own.
    const bool reportsEach = profile.detailPanelReportsEach && close.closeMode == QLatin1String("2");
    const auto http = session->httpTrade;
    // Read before the worker starts, so both orders carry the same trader and session even if the
    // session changes between them.
    const QString trader = session->traderID, sessionText = session->sessionText();
    // Held weakly so that a waiting worker does not keep the module's data alive.
    std::weak_ptr<QuoteTrade_MemoryData> weakMemory = memory;
    // The capture copies everything, including the profile behind its reference, because the
    // worker runs on after send has returned. self is only carried along here and is looked into
    // on the main queue, where the widget lives.
    DispatchQueue::global().async([=] {
        const auto send = [&](Order order) -> QuoteCloseOrderOutcome {
            QuoteCloseOrderOutcome out;
            // Fetched anew for each order, just before it is sent, so the reverse does not reuse
            // the close's ID.
            if (const auto m = weakMemory.lock()) order.otherID = QuoteOrderSupport::otherID(*m);
            auto request = profile.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
            fill(*request, order, profile, trader, sessionText);
            // The reverse order waits for this one's outcome: the worker waits on the action road.
            const auto reply = http->awaitAction<QuoteTrade_OrderSSubmitResponseVO>(
                std::shared_ptr<const QuoteTrade_OrderSSubmitRequestVO>(std::move(request)));
            if (!reply.ok()) {
                out.text = QuoteOrderSupport::orderFailureText(profile, *reply.error);
                QORV_LOG_ERROR("%@ occur error=%@", sender, out.text);
                // Separates an order that never left, which can be tried again, from one the
                // server may already have carried out.
                out.unknown = HttpTrade::requestWasSent(*reply.error);
                return out;
            }
            out.code = reply->result ? reply->result->retCode() : 0;
            out.message = reply->result ? reply->result->retMessage : QString();
            out.accepted = profile.isSuccess(out.code);
            return out;
        };
        // lost: the answer of an order that went out was lost, and the lists owe the
        // trader its outcome until one of their re-queries answers.
        const auto postStatus = [&](bool lost) {
            MainQueue::post([profile, self, lost] {
                QVariantMap info;
                if (lost) info.insert(LostAnswer::kRequeryKey, true);
                // The notification's sender is null once the panel has gone, so receivers cannot
                // count on it.
                ModuleNotifications::post(profile.module, profile.orderStatusNotification,
                                          static_cast<QObject*>(self.data()), info);
            });
        };
        Outcome outcome;
        const QuoteCloseOrderOutcome closed = send(close);
        if (reportsEach) {
            if (closed.accepted || closed.unknown) postStatus(closed.unknown);
            QList<QuoteCloseOrderOutcome> each{closed};
            // Only a confirmed close lets the reverse go out. After a lost answer the old holding
            // may still stand, so the reverse is held back as it is after a refusal.
            if (reverseSent && closed.accepted) {
                const QuoteCloseOrderOutcome back = send(reverse);
                if (back.accepted || back.unknown) postStatus(back.unknown);
                each.append(back);
            }
            // Unlocks the form and then reports the orders in the sequence they were sent. The
            // quantity is cleared whatever the outcome, unlike in the combined report below.
            MainQueue::post([self, each, profile] {
                if (self) {
                    self->sending_ = false;
                    self->setEnabled(true);
                    if (self->parentWidget()) self->parentWidget()->setEnabled(true);
                    self->txHands_->setText(QString());
                }
                for (const QuoteCloseOrderOutcome& o : each) quoteCloseReportOne(profile, o);
            });
            return;
        }
        const Bundle bundle = profile.module.bundle();
        if (closed.accepted) {
            postStatus(false);
            outcome.closeText = bundle.localizedString(QStringLiteral("sjCloseSuccess"));
        } else if (!closed.text.isEmpty()) {
            outcome.closeText = closed.text;
            // The close may have gone through: the lists are asked again.
            if (closed.unknown) postStatus(true);
            outcome.unknown = closed.unknown;
        } else {
            outcome.closeText = ModuleAlerts::refusalWords(profile.module, closed.code, closed.message);
            // The code is kept apart from the text because report lets it replace the whole result
            // message.
            if (profile.presenterEndsSession(closed.code)) {
                outcome.reLogonCode = closed.code;
                outcome.reLogonMessage = closed.message;
            }
        }
        if (reverseSent) {
            if (!closed.accepted) {
                // Covers a refused close as well as one whose answer was lost.
                outcome.reverseText = bundle.localizedString(QStringLiteral("sjclose_back_notSent"));
            } else {
                const QuoteCloseOrderOutcome back = send(reverse);
                if (back.accepted) {
                    outcome.reverseText = bundle.localizedString(QStringLiteral("sj_handBackOrderSuccess"));
                    postStatus(false);
                } else if (!back.text.isEmpty()) {
                    outcome.reverseText = back.text;
                    if (back.unknown) postStatus(true);
                    outcome.unknown = outcome.unknown || back.unknown;
                } else if (profile.presenterEndsSession(back.code)) {
                    outcome.reLogonCode = back.code;
                    outcome.reLogonMessage = back.message;
                    outcome.reverseText = bundle.localizedString(QStringLiteral("sjclose_back_error"));
                } else {
                    outcome.reverseText = bundle.localizedString(QStringLiteral("sjclose_back_error"));
                }
            }
        }
        // After a plain refusal the typed quantity stays for another try. It is cleared when
        // either order's outcome is unknown.
        MainQueue::post([self, outcome, profile, reverseAsked] {
            if (self) {
                self->sending_ = false;
                self->setEnabled(true);
                if (self->parentWidget()) self->parentWidget()->setEnabled(true);
                // The close may stand: a second tap must not send it again.
                if (outcome.unknown) self->txHands_->setText(QString());
            }
            // Shown also when the panel has gone.
            report(profile, outcome, reverseAsked);
        });
    });
}

void QuoteTrade_ClosePanel::report(const QuoteTradeProfile& profile, const Outcome& outcome, bool reverseAsked)
{
    // Zero means that neither order ended the session.
    if (outcome.reLogonCode) {
        // The session is over: the presenter tells trade management once, no result shows.
        QuoteTrade_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), outcome.reLogonCode, outcome.reLogonMessage);
        return;
    }
    // The reverse gets a second line below the close's result. Its text is empty when no reverse
    // was sent, and then the close's result stands alone.
    const QString message = reverseAsked && !outcome.reverseText.isEmpty()
                                ? QStringLiteral("%1\n%2").arg(outcome.closeText, outcome.reverseText)
                                : outcome.closeText;
    QuoteOrderSupport::showAlert(profile, AlertCause::outcome(), message);
}

} // namespace qorv
