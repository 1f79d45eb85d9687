/*
 * Runs the quick-order panel of one commodity, which opens or closes a position at the quoted
 * price after a confirmation card. Loading starts background requests for the commodity record,
 * the holdings and the counterpart member, and a price loop on its own thread; each posts its
 * answer to the main queue, where it is stored and shown. A tap on submit passes through the form
 * check, the card and submitOrder, which sends under the order lock. The flag isSJJCorSJPC_ (true
 * for closing) steers the range label, the check and the order alike. The loop must be handed over
 * before the panel goes.
 */
#include "QuoteTemplate/Orders/QuoteTrade_OneOrderViewController.h"

#include "TradeKit/OrderInputFilter.h"
#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/MainQueue.h"
#include "platform/PollingThread.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

using namespace QuoteMarketOrder;

// The screen's price loop: one quotation request of its commodity, then a second and one
// more of the clock, until stopped. A failure is logged and the loop goes on.
class QuoteTrade_QuickPriceLoop : public PollingThread {
public:
    // The loop keeps its own copies of the profile and the order and shares the transport, so it
    // can finish a request after the panel is gone. The panel is held weakly and is used only on
    // the main queue.
    QuoteTrade_QuickPriceLoop(QuoteTradeProfile profile, OneOrderVO order, std::shared_ptr<HttpTrade> transport,
                              QPointer<QuoteTrade_OneOrderViewController> screen)
        : profile_(std::move(profile)), order_(std::move(order)), transport_(std::move(transport)),
          screen_(std::move(screen))
    {
    }
    // The thread reads this class's members, so it has to end here, before they are destroyed;
    // waiting in the base destructor would be too late.
    ~QuoteTrade_QuickPriceLoop() override { stopAndWait(); }

protected:
    void run() override
    {
        while (!isCancelled()) {
            pass();
            // A false return means the loop was stopped during the pause. The pause starts after
            // the answer, so requests never overlap: one that takes 3 seconds makes a round of 5.
            if (!sleepFor(1000)) break;
            if (!sleepFor(1000)) break;
        }
    }

private:
    void pass()
    {
        QuoteTrade_BinaryQuotationRequestVO request(profile_.module.className(QStringLiteral("BinaryQuotationResquestVO")),
                                                    profile_.codec, profile_.quotationItemClass);
        request.userID = order_.traderID;
        request.sessionID = order_.sessionID.toLongLong(); // not a reply figure: session identifier
        request.commodityID = order_.commodityID;
        // Blocks this thread until the answer or an error comes; no lock or panel state is held
        // meanwhile.
        const auto reply = transport_->sendSync<QuoteTrade_BinaryQuotationResponseVO>(&request);
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@", HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        // Only 0 counts as success here; the profile's isSuccess, which the record and holdings
        // queries use, is not asked.
        if (reply->retCode != 0) {
            QORV_LOG_ERROR("%@", QStringLiteral("IllegalArgumentException: ") + reply->retMessage);
            return;
        }
        if (reply->commodityQuotaionArray.isEmpty() || !reply->commodityQuotaionArray.first()) return;
        const auto item = reply->commodityQuotaionArray.first();
        // Both prices are copied out, so the posted call needs nothing of the reply, and
        // priceArrived picks the side on the main thread.
        const double buy = item->buyPrice, sell = item->sellPrice;
        QPointer<QuoteTrade_OneOrderViewController> screen = screen_;
        MainQueue::post([screen, buy, sell] {
            // The panel may close or be destroyed between the post and this call, so both are
            // tested here and not before posting.
            if (screen && !screen->isClosed()) screen->priceArrived(buy, sell);
        });
    }

    const QuoteTradeProfile profile_;
    const OneOrderVO order_;
    const std::shared_ptr<HttpTrade> transport_;
    const QPointer<QuoteTrade_OneOrderViewController> screen_;
};

namespace {

const QColor kQuickGrey{203, 204, 204};
const QColor kQuickLightGrey{211, 211, 211};

// Returns true when the error was handed to the module's error tool, false when there is no live
// session to end.
bool quoteQuickReLogon(const QuoteTradeProfile& profile, qint64 code, const QString& message)
{
    // Only a module with a live session has one to end; the screen then shows the message.
    const auto memory = QuoteTrade_MemoryData::existingFor(profile);
    // The order matters: the record must exist and not be disposed before its session is reached.
    if (!memory || memory->isDisposed() || !memory->session()->tradeManagerCommunicate) return false;
    QuoteTrade_ProcessErrorTool(profile).processErrorResponse(AlertCause::outcome(), code, message);
    return true;
}

} // namespace

// The profile argument is moved into the base class first, so the later initialisers read
// this->profile() instead of the emptied argument. The re-logon handler captures a copy of its
// own.
QuoteTrade_OneOrderViewController::QuoteTrade_OneOrderViewController(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent), labCommodityinfo_(new Label(this)), userLine_(new Label(this)),
      labPrice_(new Label(this)), labelHandsRange_(new Label(this)), labelDifferRange_(new Label(this)),
      txHands_(new TextField(this)), txMaxDiffer_(new TextField(this)), btnAdd_(new Button(QStringLiteral("+"), this)),
      btnSub_(new Button(QStringLiteral("-"), this)), btnAllow_(new Button(this)), btnSubmit_(new Button(this)),
      btnCancel_(new Button(this)), sjjc_(new Button(this)), zjjc_(new Button(this)), btnDirect_(new Button(this)),
      labDirect_(new Label(this)),
      base_(this, this->profile().module, this->profile().presenterReLogonCodes,
            {[p = this->profile()](const ResponseVO*, qint64 code, const QString& message) {
                 return quoteQuickReLogon(p, code, message);
             },
             {}})
{
    setObjectName(this->profile().quickOrder.identifier);
    // The keys name the side of the closing order, not of the holding. Starting at 0 means a close
    // is refused until a holdings answer brings a quantity.
    holdNumberDic_.insert(QStringLiteral("BUY"), 0);
    holdNumberDic_.insert(QStringLiteral("SELL"), 0);
}

QuoteTrade_OneOrderViewController::~QuoteTrade_OneOrderViewController()
{
    // Covers a panel destroyed without being cancelled or hidden first; after either, there is no
    // loop left to hand over.
    stopLoop();
}

void QuoteTrade_OneOrderViewController::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    // Opened before anything else uses base_: the next line and every task below take the
    // transport or a worker from it.
    base_.open(communicateURL_, oneOrder_);
    base_.httpTrade()->setAllowBlankLabel(profile().allowBlankLabel);
    labPrice_->setText(QStringLiteral("--"));
    QuoteOrderSupport::filterQuantity(txHands_);
    QuoteOrderSupport::filterDeviation(txMaxDiffer_);
    connect(txHands_, &QLineEdit::textChanged, this, [this] { changeSubmitButton(); });
    connect(sjjc_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::SJJCButtonClick);
    connect(zjjc_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::ZJJCButtonClick);
    connect(btnSub_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::subtractsButtonClick);
    connect(btnAdd_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::addButtonClick);
    connect(btnAllow_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::btnAllowMassage);
    connect(btnSubmit_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::btnSJJCorSJPCClick);
    connect(btnCancel_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::btnCancelButtonCilck);
    connect(btnDirect_, &Button::clicked, this, &QuoteTrade_OneOrderViewController::btnOneOderClick);
    // The lock alone enables and disables the submit button; changeSubmitButton only colours it.
    base_.orderLock().setOnChange([this](bool locked) { btnSubmit_->setEnabled(!locked); });
    base_.setKeys(btnSubmit_, [this] { btnCancelButtonCilck(); });
    // Answers reach the panel through the main queue, so none can arrive before this method
    // returns. initView therefore draws first without a record, and commodityArrived runs it
    // again.
    startTasks();
    initView();
}

void QuoteTrade_OneOrderViewController::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    // Two columns with margins and a gap of 10: a width of 330 gives half = 150, the second column
    // starting at 170 and ending at 320.
    const int w = width(), half = (w - 30) / 2;
    labCommodityinfo_->setGeometry(10, 4, half, 24);
    userLine_->setGeometry(20 + half, 4, half, 24);
    sjjc_->setGeometry(10, 32, half, 30);
    zjjc_->setGeometry(20 + half, 32, half, 30);
    labPrice_->setGeometry(10, 68, w - 20, 28);
    btnSub_->setGeometry(10, 102, 32, 32);
    // Fills the space between the two steppers: at a width of 330 it starts at 42 and is 91 wide,
    // ending at 133, where the plus button begins.
    txHands_->setGeometry(42, 102, w / 2 - 74, 32);
    btnAdd_->setGeometry(w / 2 - 32, 102, 32, 32);
    labelHandsRange_->setGeometry(w / 2 + 6, 102, w / 2 - 16, 32);
    btnAllow_->setGeometry(10, 146, 22, 22);
    txMaxDiffer_->setGeometry(42, 140, w / 2 - 42, 32);
    labelDifferRange_->setGeometry(w / 2 + 6, 140, w / 2 - 16, 32);
    // The part-trade line takes its room only where it shows.
    const int line = partTradeOffered_ ? 34 : 0;
    btnDirect_->setGeometry(10, 184, 22, 22);
    labDirect_->setGeometry(42, 180, w - 52, 30);
    btnSubmit_->setGeometry(10, 182 + line, half, 34);
    btnCancel_->setGeometry(20 + half, 182 + line, half, 34);
}

// Runs at load and again when the record arrives, so it must stand being repeated. Each run puts
// the deviation back to its default and the mode back to opening, while a typed quantity stays.
void QuoteTrade_OneOrderViewController::initView()
{
    // Without a record the default limits show as "(0-0)" and the quantity check lets no opening
    // through.
    const Limits limits = info_ ? Limits::of(*info_) : Limits();
    // Without a record (a commodity the market no longer lists answers none) the code handed
    // over still tells the trader what he trades, as the holding rows name such a holding.
    const QString code = oneOrder_.commodityID.isEmpty() ? QStringLiteral("--") : oneOrder_.commodityID;
    labCommodityinfo_->setText(info_ ? QStringLiteral("%1   %2").arg(info_->commodityName, info_->commodityID) : code);
    labelDifferRange_->setText(QStringLiteral("(%1-%2)").arg(QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMin, 0),
                                                              QuoteTrade_FormatColItemInfo_Tools::fixed(limits.differMax, 0)));
    userLine_->setText(QStringLiteral("%1  %2").arg(oneOrder_.marketName, oneOrder_.traderID));
    userLine_->setAdjustsFontSizeToFitWidth(true);
    btnSubmit_->setTitle(text(isBuy() ? QStringLiteral("buyFlag") : QStringLiteral("sellFlag")));
    btnSubmit_->setTitleColor(Qt::white);
    btnCancel_->setTitle(text(QStringLiteral("cancelButtonTitile")));
    Layer::of(btnCancel_)->setBorderWidth(1);
    Layer::of(btnCancel_)->setBorderColor(kQuickGrey);
    sjjc_->setTitle(text(QStringLiteral("quick_open")));
    zjjc_->setTitle(text(QStringLiteral("quick_close")));
    const QColor side = isBuy() ? kFieldRed : kSellColour;
    for (Button* b : {btnSub_, btnAdd_}) {
        b->setBackgroundColor(side);
        b->setTitleColor(Qt::white);
    }
    Layer::of(txHands_)->setBorderWidth(1);
    Layer::of(txHands_)->setBorderColor(side);
    Layer::of(txMaxDiffer_)->setBorderWidth(1);
    // Part trades need the record, a hook in the profile and that hook's consent, so the line
    // stays hidden until the record has come.
    partTradeOffered_ = info_ && profile().quickPartTradeOffered && profile().quickPartTradeOffered(*info_);
    btnDirect_->setVisible(partTradeOffered_);
    labDirect_->setVisible(partTradeOffered_);
    labDirect_->setText(text(QStringLiteral("oneOrder_partTrade")));
    // A line that is not offered also loses its tick, so no hidden choice stays behind.
    if (!partTradeOffered_) QuoteOrderSupport::setTicked(profile(), btnDirect_, nullptr, false);
    // Called by hand because partTradeOffered_ may just have changed, which moves the two bottom
    // buttons by 34 pixels without the panel changing size.
    resizeEvent(nullptr);
    // The deviation starts ticked, with the commodity's default.
    btnAllow_->setSelected(false);
    // This method toggles the box, hence the clearing just before it: without that, the second run
    // of initView would untick the deviation and empty its field.
    btnAllowMassage();
    // Must follow the arrival of info_, since it writes the order range from it; it also sets the
    // mode flag to opening.
    SJJCButtonClick();
    changeSubmitButton();
    addToolbarToKeyboard();
}

// The tasks are independent and may answer in any order. Each takes copies of the profile and the
// order and a weak pointer, because the panel can close while a request is out. A failure is only
// logged, and what the missing answer would have allowed stays refused or is asked for again
// later.
void QuoteTrade_OneOrderViewController::startTasks()
{
    const QuoteTradeProfile p = profile();
    const OneOrderVO o = oneOrder_;
    QPointer<QuoteTrade_OneOrderViewController> self(this);
    // The commodity's record.
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<QuoteTrade_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        r->commodityID = o.commodityID;
        const auto reply = http.sendSync<QuoteTrade_CommodityQueryResponseVO>(r.get());
        if (!reply.ok()) {
            QORV_LOG_ERROR("IllegalArgumentException = %@", HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        // A reply without a result part reads as code 0, and the profile decides whether that is a
        // success.
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        if (!p.isSuccess(code)) {
            QORV_LOG_ERROR("IllegalArgumentException = %@", reply->result->retMessage);
            return;
        }
        if (!reply->resultList || reply->resultList->recs.isEmpty()) {
            QORV_LOG_ERROR("IllegalArgumentException = %@", QStringLiteral("commodity count is zero!"));
            return;
        }
        // The first record is the one used, as the request named a single commodity. It is shared
        // as const, so the main thread can keep it after the reply is gone.
        std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info = reply->resultList->recs.first();
        MainQueue::post([self, info] {
            if (self && !self->isClosed()) self->commodityArrived(info);
        });
    });
    // The price loop, on the clock, while the screen shows.
    loop_ = std::make_shared<QuoteTrade_QuickPriceLoop>(p, o, base_.httpTrade(), self);
    // Started once per panel; stopLoop hands it over, and nothing below starts another.
    loop_->start();
    startHoldingQuery();
    // The counterpart member.
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<QuoteTrade_OtherFirmQueryRequestVO>(QStringLiteral("OtherFirmQueryRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        const auto reply = http.sendSync<QuoteTrade_OtherFirmQueryResponseVO>(r.get());
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", p.quickOrder.identifier, HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        // Leaving here keeps hasOtherFirm_ false, which makes submitOrder ask for the member again
        // before it sends.
        if (code < 0 || !reply->resultList || reply->resultList->recs.isEmpty() || !reply->resultList->recs.first()) return;
        const QString member = reply->resultList->recs.first()->eMemberID;
        MainQueue::post([self, member] {
            if (self && !self->isClosed()) self->counterpartArrived(member);
        });
    });
}

// Runs at load and again after each accepted order, so that the closable quantity follows what was
// just traded.
void QuoteTrade_OneOrderViewController::startHoldingQuery()
{
    const QuoteTradeProfile p = profile();
    const OneOrderVO o = oneOrder_;
    QPointer<QuoteTrade_OneOrderViewController> self(this);
    base_.startOnWorker([p, o, self](HttpTrade& http) {
        auto r = p.makeRecord<QuoteTrade_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
        r->userID = o.traderID;
        r->sessionID = o.sessionID;
        // The hook may narrow the request to this commodity. Without it holdings of other
        // commodities can come back, and holdingsArrived drops them.
        if (p.quickHoldingsFilter) p.quickHoldingsFilter(*r, o.commodityID);
        const auto reply = http.sendSync<QuoteTrade_HoldingQueryResponseVO>(r.get());
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", p.quickOrder.identifier, HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        const qint64 code = reply->result ? reply->result->retCode() : 0;
        // A refusal is logged but still posted below, because holdingsArrived has to clear counts
        // on a failure and treats -202 as an answer.
        if (!p.isSuccess(code)) QORV_LOG_ERROR("%@ occur error=%@", p.quickOrder.identifier, reply->result->retMessage);
        QList<std::shared_ptr<QuoteTrade_HoldingInfo>> rows;
        if (reply->resultList) rows = reply->resultList->recs;
        MainQueue::post([self, code, rows] {
            if (self && !self->isClosed()) self->holdingsArrived(code, rows);
        });
    });
}

void QuoteTrade_OneOrderViewController::commodityArrived(std::shared_ptr<const QuoteTrade_CommodityQueryInfo> info)
{
    info_ = std::move(info);
    // Tells base_ that the row is there, which the submit button asks about through mayConfirm; a
    // null record leaves it unmarked.
    if (info_) base_.setCommodityRowArrived();
    initView();
}

void QuoteTrade_OneOrderViewController::priceArrived(double buyPrice, double sellPrice)
{
    // The test below is written as a negation so that NaN is turned away along with 0 and
    // negatives. A refused price leaves the last good one on the label.
    const double price = isBuy() ? buyPrice : sellPrice;
    // Only a positive quote is a price to trade at.
    if (!(price > 0)) return;
    labPrice_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(price, 2));
    // From here on formFailure and submitOrder accept that there is a price to trade at.
    hasPrice_ = true;
}

void QuoteTrade_OneOrderViewController::holdingsArrived(qint64 code, const QList<std::shared_ptr<QuoteTrade_HoldingInfo>>& rows)
{
    // Any failure but -202 zeroes only the count of this panel's side, so a close is refused
    // rather than checked against an old figure.
    if (!profile().isSuccess(code) && code != -202) {
        holdNumberDic_[sideKey()] = 0;
    } else {
        // A whole list names every holding of the commodity: a side it leaves out (a close
        // just took it all, or "no holdings", -202) holds nothing now, not what it held.
        if (profile().holdingsWithoutUpdateMark) {
            holdNumberDic_[QStringLiteral("BUY")] = 0;
            holdNumberDic_[QStringLiteral("SELL")] = 0;
        }
        // A buy holding of 3 is stored under "SELL", so a sell panel may close up to 3. The count
        // is assigned, not added: a later row of the same side replaces the earlier one. Without
        // holdingsWithoutUpdateMark a side that no row names keeps its previous count.
        for (const auto& h : rows) {
            // A holding whose side does not read closes on neither side.
            const auto side = h ? h->side() : std::nullopt;
            if (!side || h->commodityID != oneOrder_.commodityID) continue;
            // A buy holding is closed by a sell order.
            // A held quantity that does not read leaves nothing to close on that side.
            holdNumberDic_[*side == QuoteTradeRead::Side::Buy ? QStringLiteral("SELL") : QStringLiteral("BUY")] =
                h->heldQuantity().value_or(0);
        }
    }
    ++holdingsAnswers_;
    // Only in closing mode does the label show the holding; while opening it shows the order
    // limits and must not be overwritten.
    if (isSJJCorSJPC_) showClosableRange(true);
}

// The flag, not the text, records that an answer came, so an empty member ID is not asked for
// again at sending.
void QuoteTrade_OneOrderViewController::counterpartArrived(const QString& eMemberID)
{
    otherFirm_ = eMemberID;
    hasOtherFirm_ = true;
}

// What an order on this panel's side could close now; 0 when the map has no entry for it.
qint64 QuoteTrade_OneOrderViewController::closable() const
{
    return holdNumberDic_.value(sideKey());
}

// With 3 to close, the label reads "(0-3)" after a query and "(1-3)" after a tap on the closing
// tab; with nothing to close both read "(0-0)".
void QuoteTrade_OneOrderViewController::showClosableRange(bool afterQuery)
{
    const qint64 h = closable();
    if (afterQuery) labelHandsRange_->setText(QStringLiteral("(0-%1)").arg(h));
    else labelHandsRange_->setText(h >= 1 ? QStringLiteral("(1-%1)").arg(h) : QStringLiteral("(0-0)"));
}

void QuoteTrade_OneOrderViewController::SJJCButtonClick()
{
    const QColor side = isBuy() ? kFieldRed : kSellColour;
    sjjc_->setBackgroundColor(side);
    sjjc_->setTitleColor(Qt::white);
    zjjc_->setBackgroundColor(kQuickGrey);
    zjjc_->setTitleColor(Qt::black);
    const Limits limits = info_ ? Limits::of(*info_) : Limits();
    // If either bound did not read, the label becomes "(--)".
    labelHandsRange_->setText(QStringLiteral("(%1)").arg(orderRange(limits.minOrder, limits.maxOrder)));
    // The typed quantity is kept when the mode changes and is judged against the new range only on
    // submit.
    isSJJCorSJPC_ = false;
}

void QuoteTrade_OneOrderViewController::ZJJCButtonClick()
{
    const QColor side = isBuy() ? kFieldRed : kSellColour;
    zjjc_->setBackgroundColor(side);
    zjjc_->setTitleColor(Qt::white);
    sjjc_->setBackgroundColor(kQuickGrey);
    sjjc_->setTitleColor(Qt::black);
    // Set before the label is written, and read later by the plus button, the form check and the
    // order's open or close mark.
    isSJJCorSJPC_ = true;
    showClosableRange(false);
}

void QuoteTrade_OneOrderViewController::subtractsButtonClick()
{
    txHands_->setText(OrderInputFilter::quantityDown(txHands_->text()));
}

void QuoteTrade_OneOrderViewController::addButtonClick()
{
    // Closing stops at the held quantity, opening at the largest order. An opening without a
    // record has the limit 0, so the button adds nothing, whereas a largest order that did not
    // read sets no limit at all.
    const std::optional<qint64> limit = isSJJCorSJPC_ ? closable() : (info_ ? info_->largestOrder() : 0);
    const qint64 q = OrderInputFilter::typedQuantity(txHands_->text());
    // With a limit of 3, 2 becomes 3 and 3 stays. A typed 9 is not pulled down here; the form
    // check refuses it.
    txHands_->setText(QString::number(!limit || q < *limit ? q + 1 : q));
}

// Unticking empties and disables the field, and ticking writes the commodity's default again, so a
// deviation typed earlier is not restored.
void QuoteTrade_OneOrderViewController::btnAllowMassage()
{
    const bool on = !btnAllow_->isSelected();
    btnAllow_->setSelected(on);
    btnAllow_->setImage(profile().module.bundle().image(on ? QStringLiteral("checkbox_checked_bg")
                                                           : QStringLiteral("checkbox_disable_bg")));
    txMaxDiffer_->setEnabled(on);
    Layer::of(txMaxDiffer_)->setBorderColor(on ? (isBuy() ? kBuyColour : kSellColour) : kQuickLightGrey);
    // The default is shown without decimals; before the record arrives it is "0".
    txMaxDiffer_->setText(on ? QuoteTrade_FormatColItemInfo_Tools::fixed(info_ ? Limits::of(*info_).differDefault : 0, 0)
                             : QString(QLatin1String("")));
}

void QuoteTrade_OneOrderViewController::changeSubmitButton()
{
    // Decides the colour only. A grey button can still be pressed, and the form check then names
    // the failure.
    const bool usable = !txHands_->text().isEmpty() && OrderInputFilter::typedQuantity(txHands_->text()) >= 1;
    btnSubmit_->setBackgroundColor(usable ? (isBuy() ? kBuyColour : kSellColour) : kQuickLightGrey);
    if (!usable) QORV_LOG_ERROR("%@", text(kHandsError));
}

// True only while closing, with no record, in a module that allows it. As it depends on the mode
// flag, switching to opening makes the missing record a failure again.
bool QuoteTrade_OneOrderViewController::closesWithoutRecord() const
{
    return !info_ && isSJJCorSJPC_ && profile().closesUnlistedHoldings;
}

QString QuoteTrade_OneOrderViewController::formFailure() const
{
    // A holding of a commodity the list no longer carries still closes where the module
    // closes such holdings: its range is the holding, its price the screen's own loop.
    if (!info_ && !closesWithoutRecord()) return kHandsError;
    // Nothing goes out before the first price of the screen's own loop.
    if (!hasPrice_) return kCannotTrade;
    // info_ may be dereferenced in the opening case because the first check lets a missing record
    // through only for a close.
    const std::optional<qint64> limit = isSJJCorSJPC_ ? closable() : info_->largestOrder();
    // Without a record the deviation maximum is 0, so a ticked deviation passes only as 0, which
    // is what the field is filled with in that case.
    return quickScreenFailure(info_ ? Limits::of(*info_) : Limits(), limit, txHands_->text(), btnAllow_->isSelected(),
                              txMaxDiffer_->text());
}

void QuoteTrade_OneOrderViewController::btnSJJCorSJPCClick()
{
    txHands_->clearFocus();
    // The lock is held while an order is out, so a tap that still gets here places no second one.
    if (base_.orderLock().isLocked()) return;
    // Checked against the commodity's row: without it nothing is judged, except the close
    // of a holding the module closes without one.
    if (!closesWithoutRecord() && !base_.mayConfirm()) return;
    // Only the first failure is shown; once the trader corrects it, the next tap may name another.
    const QString failure = formFailure();
    if (!failure.isEmpty()) {
        QuoteOrderSupport::showAlert(profile(), AlertCause::repeating(QStringLiteral("form check")), text(failure));
        return;
    }
    showOrderVC();
}

// Shows the card and returns at once; the order goes out only from the card's confirm callback,
// which holds the panel weakly because it can vanish while the card is up.
void QuoteTrade_OneOrderViewController::showOrderVC()
{
    UtilAlertDemoList rows;
    // Without the commodity's record its code stands for the name.
    rows.append({text(QStringLiteral("oneOrder_name")), info_ ? info_->commodityName : oneOrder_.commodityID});
    rows.append({text(QStringLiteral("oneOrder_code")), info_ ? info_->commodityID : oneOrder_.commodityID});
    rows.append({text(QStringLiteral("oneOrder_quantity")), txHands_->text()});
    // The price confirmed is the text the order carries.
    rows.append({text(QStringLiteral("oneOrder_price")), priceText(profile().priceTexts.quickScreen,
                                                                   QuoteTradeRead::asDouble(labPrice_->text()),
                                                                   labPrice_->text())});
    const bool buy = isBuy();
    // The caption depends on both side and mode, giving four keys: a buy can open a long position
    // or close a short one, and a sell the reverse.
    const QString confirm = buy ? (isSJJCorSJPC_ ? QStringLiteral("buyFlagPingCang") : QStringLiteral("buyFlagJianCang"))
                                : (isSJJCorSJPC_ ? QStringLiteral("sellFlagPingCang") : QStringLiteral("sellFlagJianCang"));
    QPointer<QuoteTrade_OneOrderViewController> self(this);
    // Frozen now, since the loop keeps writing the label behind the card. Quantity, deviation and
    // mode are read from the form when submitOrder runs.
    const QString price = labPrice_->text();
    auto* card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(
        text(buy ? QStringLiteral("tradeBuyTrue") : QStringLiteral("tradeSellTrue")), rows,
        text(QStringLiteral("cancelButtonTitile")), nullptr, text(confirm), buy ? kFieldRed : kSellColour, [self, price] {
            // The price sent is the one confirmed, even if the loop moved the label since.
            if (!self) return;
            self->labPrice_->setText(price);
            self->submitOrder();
        });
    QuoteOrderSupport::presentCard(profile(), card);
}

void QuoteTrade_OneOrderViewController::submitOrder()
{
    // Repeats the basic conditions because time has passed since the form check: the panel may
    // have been closed while the card was up.
    if ((!info_ && !closesWithoutRecord()) || !hasPrice_ || base_.isClosed()) return;
    // The form is read here, on the main thread, into a plain value; the worker gets only copies
    // and touches no field of the panel.
    Order order;
    order.buy = isBuy();
    order.commodityID = info_ ? info_->commodityID : oneOrder_.commodityID;
    // The number is read back from the label, so it carries the two decimals shown: "3421.50" goes
    // out as 3421.5 under the shortest rule and as 3421.500000 under the six-decimal one.
    order.price = priceText(profile().priceTexts.quickScreen, QuoteTradeRead::asDouble(labPrice_->text()),
                            labPrice_->text());
    order.quantity = txHands_->text();
    order.open = !isSJJCorSJPC_;
    order.dotDiff = dotDiff(btnAllow_->isSelected(), txMaxDiffer_->text());
    // No holding number is set, so a close is identified by commodity and side.
    order.closeMode = QStringLiteral("1");
    order.otherID = otherFirm_;
    order.sender = QuoteOrderSender::QuickScreen;
    order.partTrade = partTradeOffered_ && btnDirect_->isSelected();
    const QuoteTradeProfile p = profile();
    const OneOrderVO o = oneOrder_;
    const bool known = hasOtherFirm_;
    // Shared ownership keeps the transport alive for the worker even if the panel goes before the
    // answer.
    const auto transport = base_.httpTrade();
    QPointer<QuoteTrade_OneOrderViewController> self(this);
    // Takes the lock, a builder for the request, the answer handler and a last step that empties
    // the quantity. The handler may run after the panel has gone, so it tests self before using
    // it.
    QuoteOrderSupport::sendOrder(
        base_.orderLock(), this, transport,
        [p, o, order, known, transport]() mutable {
            if (!known) {
                // Asked again on the worker when the start found none.
                auto r = p.makeRecord<QuoteTrade_OtherFirmQueryRequestVO>(QStringLiteral("OtherFirmQueryRequestVO"));
                r->userID = o.traderID;
                r->sessionID = o.sessionID;
                const auto reply = transport->sendSync<QuoteTrade_OtherFirmQueryResponseVO>(r.get());
                // A repeat that finds no member does not hold the order back: it goes out with the
                // member left unset.
                if (reply.ok() && reply->resultList && !reply->resultList->recs.isEmpty() && reply->resultList->recs.first())
                    order.otherID = reply->resultList->recs.first()->eMemberID;
            }
            auto r = p.makeRecord<QuoteTrade_OrderSSubmitRequestVO>(QStringLiteral("OrderSSubmitRequestVO"));
            fill(*r, order, p, o.traderID, o.sessionID);
            return r;
        },
        [self, p](QuoteOrderSupport::OrderReply reply) {
            // This test comes first because every branch below uses the panel through self.
            if (!self || self->isClosed()) {
                // The trader closed the panel while the order was out: it is still told.
                // Nothing of the closed panel is left to send again.
                QuoteOrderSupport::answerOrder(
                    p, p.quickOrder.identifier, nullptr, reply,
                    [p] { QuoteOrderSupport::showAlert(p, AlertCause::outcome(), p.module.bundle().localizedString(p.quickSuccessKey)); });
                return;
            }
            if (!reply.ok()) {
                // A lost answer: the screen goes with what it held, the lists ask again.
                const bool lost = LostAnswer::handle(
                    *reply.error, p.module,
                    {p.quickOrder.identifier,
                     [self] {
                         if (self) self->base_.close();
                     },
                     [p](const QString& text) { QuoteOrderSupport::showAlert(p, AlertCause::outcome(), text); },
                     LostAnswer::postRequery(p.module, p.orderStatusNotification, self.data())});
                // True means the loss was dealt with, its message and closing included. Any other
                // error goes on to the failure text below.
                if (lost) return;
                const QString message = QuoteOrderSupport::orderFailureText(p, *reply.error);
                QORV_LOG_ERROR("%@ occur error=%@", p.quickOrder.identifier, message);
                QuoteOrderSupport::showAlert(p, AlertCause::outcome(), message);
                // After an error in the exchange itself the panel closes, while a refusal by the
                // server is left to base_.refuse together with its code.
                self->base_.close();
                return;
            }
            const qint64 code = reply->result ? reply->result->retCode() : 0;
            if (!p.isSuccess(code)) {
                self->base_.refuse(reply.reply.get(), code, reply->result->retMessage);
                return;
            }
            // The other screens are told first, then the holdings are asked for again. The panel
            // stays until the trader dismisses the message, since only that callback closes it.
            ModuleNotifications::post(p.module, p.orderStatusNotification, static_cast<QObject*>(self));
            self->startHoldingQuery();
            QuoteOrderSupport::showAlert(p, AlertCause::outcome(), p.module.bundle().localizedString(p.quickSuccessKey), [self] {
                if (!self) return;
                self->txHands_->setText(QString(QLatin1String("")));
                self->changeSubmitButton();
                self->base_.close();
            });
        },
        // The quantity goes before the panel closes: a second tap would place the order again.
        [self] {
            if (!self) return;
            self->txHands_->setText(QString(QLatin1String("")));
            self->changeSubmitButton();
        });
}

void QuoteTrade_OneOrderViewController::btnOneOderClick()
{
    if (!partTradeOffered_) return;
    // setTicked takes the wanted state and does not toggle, so the opposite of the present one is
    // passed.
    QuoteOrderSupport::setTicked(profile(), btnDirect_, nullptr, !btnDirect_->isSelected());
}

// Also the action given to setKeys. The loop belongs to this class and not to base_, so it is
// stopped separately from closing.
void QuoteTrade_OneOrderViewController::btnCancelButtonCilck()
{
    base_.close();
    stopLoop();
}

// Reached from cancelling, disappearing, hiding and the destructor, often more than once for one
// panel; after the first call loop_ is empty and the rest do nothing. Dropping the pointer here
// instead could run the loop's destructor and make the main thread wait for a request still in
// flight.
void QuoteTrade_OneOrderViewController::stopLoop()
{
    // Handed over whole: the joiner alone holds the loop from here.
    if (loop_) RetiredThreads::retire(std::move(loop_));
}

void QuoteTrade_OneOrderViewController::viewDidDisappear(bool animated)
{
    QuoteTrade_BaseVC::viewDidDisappear(animated);
    stopLoop();
}

// Ends the polling for a panel that is merely hidden, whether or not the disappear callback also
// comes.
void QuoteTrade_OneOrderViewController::hideEvent(QHideEvent* event)
{
    QuoteTrade_BaseVC::hideEvent(event);
    stopLoop();
}

} // namespace qorv
