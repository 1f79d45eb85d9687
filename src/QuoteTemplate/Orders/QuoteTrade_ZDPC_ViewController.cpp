#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ClockDelay.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

namespace qorv {

namespace {

QString zdpcAmount(double v)
{
    return QuoteTrade_FormatColItemInfo_Tools::getFormatResult(v, 7);
}

} // namespace

// ------------------------------------------------------------------------------ withdrawal

void QuoteTrade_StopWithdrawal::confirm(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* poster,
                                        std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> holding, Type type,
                                        std::function<void()> accepted)
{
    if (!holding || lock.isLocked()) return;
    const Bundle bundle = profile.module.bundle();
    QPointer<QObject> guard(poster);
    InFlightLock* held = &lock;
    // Made with the session the holding was listed in: it closes when that session ends and
    // never withdraws a stop on another.
    auto* alert = new SessionConfirmation(ConfirmationSession(profile.module),
                                          bundle.localizedString(QStringLiteral("promptInfo")),
                                          bundle.localizedString(type == StopLoss ? QStringLiteral("closeStopLossSure")
                                                                                  : QStringLiteral("closeStopProfitSure")));
    // The holding is the one shown at the tap, whatever the list does meanwhile.
    alert->addConfirm(bundle.localizedString(QStringLiteral("confirmButtonTitile")),
                      [profile, guard, held, holding, type, accepted] {
                          if (guard) submit(profile, *held, guard, *holding, type, accepted);
                      });
    alert->addCancel(bundle.localizedString(QStringLiteral("cancelButtonTitile")));
    AlertController::presentOnKeyWindow(alert, true);
}

bool QuoteTrade_StopWithdrawal::submit(const QuoteTradeProfile& profile, InFlightLock& lock, QObject* poster,
                                       const QuoteTrade_HoldingDetailsInfo& holding, Type type,
                                       std::function<void()> accepted)
{
    const auto session = QuoteTrade_MemoryData::forProfile(profile)->session();
    if (!session->httpTrade) return false;
    auto request = profile.makeRecord<QuoteTrade_WithDrawLossProfitRequestVO>(QStringLiteral("WithDrawLossProfitRequestVO"));
    request->userID = session->traderID;
    request->sessionID = session->sessionText();
    request->holdingID = holding.holdingID;
    request->commodityID = holding.commodityID;
    request->type = QString::number(int(type));
    const QString sender = poster ? QString::fromLatin1(poster->metaObject()->className()) : QString();
    // The poster's lock keeps a second tap out. The answer is not tied to the poster: a list
    // reply meanwhile (the holding closed) may retire its card, and the trader must still
    // hear the outcome and the lists still ask again. The lock is the poster's own, so it is
    // given back only while the poster lives.
    const std::function<void()> requery = LostAnswer::postRequery(profile.module, profile.holdStatusNotification, poster);
    return lock.sendOutliving<QuoteTrade_WithdrawLossProfitResponseVO>(
        *session->httpTrade, std::shared_ptr<const QuoteTrade_WithDrawLossProfitRequestVO>(std::move(request)), poster,
        std::function<void(TypedReply<QuoteTrade_WithdrawLossProfitResponseVO>, QObject*)>(
            [profile, sender, accepted, requery](TypedReply<QuoteTrade_WithdrawLossProfitResponseVO> reply,
                                                 QObject* posterOrNull) {
                const QuoteTrade_ProcessErrorTool tool(profile);
                if (!reply.ok()) {
                    // Once the withdrawal went out the server may have made it: the outcome is
                    // unknown and the holdings ask again (already asked while the poster lived).
                    const QString message = QuoteOrderSupport::orderFailureText(profile, *reply.error);
                    QORV_LOG_ERROR("%@ occur error=%@", sender, message);
                    tool.processNSError(AlertCause::outcome(), message);
                    if (LostAnswer::isLost(*reply.error) && !posterOrNull) requery();
                    return;
                }
                const qint64 code = reply->result ? reply->result->retCode() : 0;
                if (!profile.isSuccess(code)) {
                    // A session the server ended must end here too; any other refusal is shown.
                    tool.processErrorResponse(AlertCause::outcome(), code, reply->result->retMessage);
                    return;
                }
                ModuleNotifications::post(profile.module, profile.holdStatusNotification, posterOrNull);
                tool.processMessage(AlertCause::outcome(), tool.text(QStringLiteral("stopLossProfitSucceed")));
                if (accepted) accepted();
            }),
        // Nothing typed: what a second tap would withdraw again is the card's stop, so the
        // holdings are asked at once and the card shows only a stop that still stands.
        [requery] { requery(); });
}

// ------------------------------------------------------------------------------ the card

QuoteTrade_ZDPC_HoldingCell::QuoteTrade_ZDPC_HoldingCell(QuoteTradeProfile profile, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("ZDPC_HoldingCell")), parent), profile_(std::move(profile)),
      buySellImageView_(new ImageView(this)), commodityName_(new Label(this)), commodityID_(new Label(this)),
      floatProfit_(new Label(this)), allProfit_(new Label(this)), quantity_(new Label(this)), price_(new Label(this)),
      pingCangPrice_(new Label(this)), stopLoss_(new Label(this)), stopup_(new Label(this)),
      btnQuotation_(new Button(this)), marketPosition_(new Button(this)), stopLossbtn_(new Button(this)),
      chexiaozhiying_(new Button(this)), chexiaozhisun_(new Button(this)), extraAction_(new Button(this))
{
    setSelectionStyle(SelectionStyle::None);
    for (const char* key : {"zdpc_floatProfit", "zdpc_allProfit", "zdpc_quantity", "zdpc_price", "zdpc_closePrice",
                            "commoditystoploss", "commoditystopprofit"})
        titles_.append(new Label(text(QString::fromLatin1(key)), this));
    btnQuotation_->setTitle(text(QStringLiteral("goQuotation")));
    marketPosition_->setTitle(text(QStringLiteral("marketClose")));
    stopLossbtn_->setTitle(text(QStringLiteral("setStopLossProfit")));
    chexiaozhiying_->setTitle(text(QStringLiteral("cancelStopProfit")));
    chexiaozhisun_->setTitle(text(QStringLiteral("cancelStopLoss")));
    const auto& extra = profile_.extraDetailAction;
    extraAction_->setVisible(!extra.titleKey.isEmpty());
    if (!extra.titleKey.isEmpty()) extraAction_->setTitle(text(extra.titleKey));
    connect(extraAction_, &Button::clicked, this, [this] { QuoteOrderSupport::runDetailAction(profile_, detail_, this); });
    for (Button* b : {btnQuotation_, marketPosition_, stopLossbtn_, chexiaozhiying_, chexiaozhisun_, extraAction_}) {
        b->setBackgroundColor(QColor(70, 145, 241));
        b->setTitleColor(Qt::white);
    }
    connect(stopLossbtn_, &Button::clicked, this, [this] { emit panelAsked(this, StopPanel); });
    connect(marketPosition_, &Button::clicked, this, [this] { emit panelAsked(this, ClosePanel); });
    connect(btnQuotation_, &Button::clicked, this, [this] {
        if (detail_) emit quotationAsked(detail_->commodityID);
    });
    connect(chexiaozhisun_, &Button::clicked, this, &QuoteTrade_ZDPC_HoldingCell::chexiaozhisunBtnClick);
    connect(chexiaozhiying_, &Button::clicked, this, &QuoteTrade_ZDPC_HoldingCell::chexiaozhiyingBtnClick);
    lock_.setOnChange([this](bool locked) {
        chexiaozhisun_->setEnabled(!locked);
        chexiaozhiying_->setEnabled(!locked);
    });
    // The card recomputes for whatever holding it shows then.
    QuoteOrderSupport::followQuotations(profile_, this, [this] { changePriceView(); });
}

QuoteTrade_ZDPC_HoldingCell::~QuoteTrade_ZDPC_HoldingCell()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

QString QuoteTrade_ZDPC_HoldingCell::text(const QString& key) const
{
    return profile_.module.bundle().localizedString(key);
}

void QuoteTrade_ZDPC_HoldingCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width(), half = (w - 20) / 2;
    buySellImageView_->setGeometry(10, 10, 16, 16);
    btnQuotation_->setGeometry(w - 70, 6, 60, 24);
    extraAction_->setGeometry(w - 136, 6, 60, 24);
    // The ID keeps clear of the buttons beside it (a module's extra action stands left of
    // the quotation button): where its column is too narrow it moves left, into the name's
    // room, rather than run into the extra button's caption.
    const int idRight = (extraAction_->isHidden() ? btnQuotation_->x() : extraAction_->x()) - 6;
    // Measured in the font the label draws with (its own, not the widget's), else the ID is
    // cut short of its last digits.
    const int idText = commodityID_->sizeHint().width();
    const int idX = qMax(32, qMin(10 + half, idRight - idText));
    commodityID_->setGeometry(idX, 6, qMax(0, qMin(idRight - idX, qMax(half / 2, idText))), 24);
    commodityName_->setGeometry(32, 6, qMax(0, qMin(half - 30, idX - 4 - 32)), 24);
    const QList<Label*> values = {floatProfit_, allProfit_, quantity_, price_, pingCangPrice_, stopLoss_, stopup_};
    for (int i = 0; i < values.size(); ++i) {
        const int x = 10 + (i % 2) * half, y = 34 + (i / 2) * 24;
        titles_[i]->setGeometry(x, y, 70, 22);
        values[i]->setGeometry(x + 70, y, half - 74, 22);
    }
    const int bw = (w - 20) / 4;
    stopLossbtn_->setGeometry(10, 130, bw - 4, 26);
    marketPosition_->setGeometry(10 + bw, 130, bw - 4, 26);
    int x = 10 + 2 * bw;
    for (Button* b : {chexiaozhisun_, chexiaozhiying_}) {
        if (b->isHidden()) continue;
        b->setGeometry(x, 130, bw - 4, 26);
        x += bw;
    }
}

void QuoteTrade_ZDPC_HoldingCell::matchaData(std::shared_ptr<const QuoteTrade_HoldingDetailsInfo> detail)
{
    detail_ = std::move(detail);
    if (!detail_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    // A side that does not read shows neither circle, and offers no close and no stops:
    // which way would close the holding is unknown.
    const auto side = detail_->side();
    marketPosition_->setEnabled(side.has_value());
    stopLossbtn_->setEnabled(side.has_value());
    if (!side)
        buySellImageView_->setImage({});
    else
        buySellImageView_->setImage(profile_.module.bundle().image(
            *side == QuoteTradeRead::Side::Buy ? QStringLiteral("redcircle.png") : QStringLiteral("bluecircle.png")));
    // A holding of a commodity the list no longer holds is named by its code, as everywhere.
    commodityName_->setText(memory->commodityTitleWith(detail_->commodityID));
    commodityID_->setText(detail_->commodityID);
    floatProfit_->setText(QuoteTrade_FormatColItemInfo_Tools::fixed(QuoteTradeRead::asDouble(detail_->floatProfit), 2));
    quantity_->setText(AmountFormat::quantity(detail_->holdingQuantity));
    price_->setText(zdpcAmount(QuoteTradeRead::asDouble(detail_->price)));
    stopLoss_->setText(QuoteHoldingDetail::stopText(detail_->stopLoss, &zdpcAmount));
    stopup_->setText(QuoteHoldingDetail::stopText(detail_->stopProfit, &zdpcAmount));
    chexiaozhisun_->setVisible(QuoteHoldingDetail::stopIsSet(detail_->stopLoss));
    chexiaozhiying_->setVisible(QuoteHoldingDetail::stopIsSet(detail_->stopProfit));
    extraAction_->setVisible(QuoteOrderSupport::offersDetailAction(profile_, detail_.get()));
    resizeEvent(nullptr);
    // A reused row keeps no record of the commodity it showed before: a holding of a
    // commodity the list lacks has no trading unit, and so no figure, on every screen.
    if (commodity_ && commodity_->commodityID != detail_->commodityID) commodity_.reset();
    changePriceView();
}

void QuoteTrade_ZDPC_HoldingCell::changePriceView()
{
    if (!detail_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    if (auto listed = memory->getCommodityInfoWith(detail_->commodityID)) commodity_ = listed;
    const auto quote = memory->quotationOf(detail_->commodityID);
    const QuoteHoldingDetail::Figures f = QuoteHoldingDetail::figures(*detail_, quote.get(), commodity_.get());
    pingCangPrice_->setText(zdpcAmount(f.closePrice));
    floatProfit_->setText(zdpcAmount(f.floating));
    allProfit_->setText(zdpcAmount(f.total));
    floatProfit_->setTextColor(QuoteHoldingDetail::kCardColours.of(f.floating));
    allProfit_->setTextColor(QuoteHoldingDetail::kCardColours.of(f.total));
    const QuoteTradeProfile::HoldingRowState state = profile_.rowState();
    if (state.closePriceZero || state.floatingZero) pingCangPrice_->setText(zdpcAmount(0));
    if (state.floatingZero) {
        floatProfit_->setText(zdpcAmount(0));
        floatProfit_->setTextColor(QuoteHoldingDetail::kCardColours.even);
    }
}

void QuoteTrade_ZDPC_HoldingCell::removePanel()
{
    if (orderView_) {
        orderView_->hide();
        orderView_->deleteLater();
        orderView_ = nullptr;
    }
}

void QuoteTrade_ZDPC_HoldingCell::showPanel(Panel kind)
{
    removePanel();
    orderView_ = QuoteTrade_StopPanel::embed(profile_, kind, this, QRect(0, 164, int(Screen::width()), 130), detail_);
}

QuoteTrade_StopPanel* QuoteTrade_ZDPC_HoldingCell::stopPanel() const
{
    return qobject_cast<QuoteTrade_StopPanel*>(orderView_.data());
}

QuoteTrade_ClosePanel* QuoteTrade_ZDPC_HoldingCell::closePanel() const
{
    return qobject_cast<QuoteTrade_ClosePanel*>(orderView_.data());
}

void QuoteTrade_ZDPC_HoldingCell::chexiaozhisunBtnClick()
{
    QuoteTrade_StopWithdrawal::confirm(profile_, lock_, this, detail_, QuoteTrade_StopWithdrawal::StopLoss);
}

void QuoteTrade_ZDPC_HoldingCell::chexiaozhiyingBtnClick()
{
    QuoteTrade_StopWithdrawal::confirm(profile_, lock_, this, detail_, QuoteTrade_StopWithdrawal::StopProfit);
}

// ------------------------------------------------------------------------------ the tab

QuoteTrade_ZDPC_ViewController::QuoteTrade_ZDPC_ViewController(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent), holdings_(QuoteHoldingDetail::listRules())
{
    setObjectName(this->profile().module.className(QStringLiteral("ZDPC_ViewController")));
    delay_ = new ClockDelay(this);
}

QuoteTrade_ZDPC_ViewController::~QuoteTrade_ZDPC_ViewController()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void QuoteTrade_ZDPC_ViewController::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    table_ = new TableView(this);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    // The trader's pull asks the whole list.
    table_->setRefreshHeader([this] {
        holdingList_.askWhole();
        queryHoldingCommodityData();
    });
    queryHoldingCommodityData();
    holdings_.clear();
    selectDic_.clear();
    requeryOnOwnActions(QStringList{profile().refreshNotification} + profile().alsoObserved.designatedClose,
                        [this] { queryHoldingCommodityData(); });
    table_->reloadData();
}

void QuoteTrade_ZDPC_ViewController::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

void QuoteTrade_ZDPC_ViewController::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    if (table_) table_->setGeometry(rect());
}

void QuoteTrade_ZDPC_ViewController::queryHoldingCommodityData()
{
    delay_->schedule(profile().designatedQueryPauseMs, [this] { sendQuery(); });
}

void QuoteTrade_ZDPC_ViewController::sendQuery()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto session = memory->session();
    if (!session->httpTrade) return;
    auto request = profile().makeRecord<QuoteTrade_HoldingDetailQueryRequestVO>(QStringLiteral("HoldingDetailQueryRequestVO"));
    request->userID = session->traderID;
    request->sessionID = session->sessionText();
    // A server without update marks always lists every holding.
    const StampedList::Ask ask = holdingList_.ask(memory->epoch(), profile().holdingsWithoutUpdateMark);
    // The held stamp as received; none asks for the whole list.
    request->updateTime = ask.held;
    ++queriesSent_;
    sendListQuery<QuoteTrade_HoldingDetailQueryResponseVO>(
        std::move(request),
        [this, ask](const QuoteTrade_HoldingDetailQueryResponseVO& reply) { holdingsAnswered(reply, ask); },
        [this] { finishQuery(); });
}

void QuoteTrade_ZDPC_ViewController::holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply)
{
    holdingsAnswered(reply, holdingList_.ask(QuoteTrade_MemoryData::forProfile(profile())->epoch(), true));
}

void QuoteTrade_ZDPC_ViewController::holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply,
                                                      const StampedList::Ask& ask)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    if (ask.epoch != memory->epoch()) {
        // Asked in a session that has ended: its answer, refusal or not, is no news.
        finishQuery();
        return;
    }
    if (!profile().isSuccess(code) && code != -202) {
        QuoteTrade_ProcessErrorTool(profile()).processErrorResponse(AlertCause::outcome(), code, reply.result->retMessage);
    } else {
        QList<Detail> rows;
        if (reply.resultList)
            for (const auto& r : reply.resultList->recs)
                if (r) rows.append(r);
        // -202 is an empty list: a whole answer with it empties the tab.
        const StampedList::Take take =
            holdingList_.answer(ask, memory->epoch(), reply.result ? reply.result->updateTime : QString(), !rows.isEmpty());
        if (take == StampedList::Take::AskAgain) return sendQuery();
        memory->noteHeldCommoditiesOf(rows);
        if (take == StampedList::Take::Replace || take == StampedList::Take::Merge)
            holdings_.apply(rows, take == StampedList::Take::Replace);
        if (profile().detailReplyClosesPanels) {
            selectDic_.clear();
        } else {
            // A panel stays while its holding is listed.
            bool listed = false;
            for (const auto& d : holdings_.lines()) listed = listed || selectDic_.contains(d->holdingID);
            if (!listed) selectDic_.clear();
        }
    }
    if (profile().copiesCommodityHoldings) {
        QuoteTrade_MemoryData::HoldingDetailRows copy(holdings_.lines().begin(), holdings_.lines().end());
        QuoteTrade_MemoryData::forProfile(profile())->publish(QuoteTrade_MemoryData::kCommodityHoldingArray, copy);
    }
    // Reloaded before the pull ends: its end lays the table out again, which must not read
    // rows a whole answer has just taken away.
    table_->reloadData();
    finishQuery();
}

void QuoteTrade_ZDPC_ViewController::finishQuery()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (headerView()) headerView()->setVisible(holdings_.lines().isEmpty());
}

void QuoteTrade_ZDPC_ViewController::togglePanel(const QString& holdingID, int kind)
{
    if (selectDic_.value(holdingID) == kind) {
        selectDic_.remove(holdingID);
    } else {
        selectDic_.clear();
        selectDic_.insert(holdingID, kind);
    }
    table_->reloadData();
}

QuoteTrade_ZDPC_HoldingCell* QuoteTrade_ZDPC_ViewController::holdingCell(int index) const
{
    return qobject_cast<QuoteTrade_ZDPC_HoldingCell*>(table_->cellForRowAtIndexPath({index, 0}));
}

QWidget* QuoteTrade_ZDPC_ViewController::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString id = profile().module.className(QStringLiteral("ZDPC_HoldingCell"));
    auto* cell = qobject_cast<QuoteTrade_ZDPC_HoldingCell*>(table->dequeueReusableCell(id));
    if (!cell) {
        cell = new QuoteTrade_ZDPC_HoldingCell(profile());
        connect(cell, &QuoteTrade_ZDPC_HoldingCell::panelAsked, this, [this](QuoteTrade_ZDPC_HoldingCell* c, int kind) {
            // The holding the card shows at the tap.
            if (const auto d = c->holdingDetailsInfo()) togglePanel(d->holdingID, kind);
        });
        connect(cell, &QuoteTrade_ZDPC_HoldingCell::quotationAsked, this, [this](const QString& c) { goQuotation(c); });
    }
    const Detail& detail = holdings_.lines().at(indexPath.section);
    cell->matchaData(detail);
    cell->removePanel();
    if (const int kind = selectDic_.value(detail->holdingID)) {
        cell->showPanel(QuoteTrade_ZDPC_HoldingCell::Panel(kind));
        addToolbarToKeyboard();
    }
    return cell;
}

qreal QuoteTrade_ZDPC_ViewController::heightForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    const Detail& detail = holdings_.lines().at(indexPath.section);
    return selectDic_.contains(detail->holdingID) ? QuoteTrade_ZDPC_HoldingCell::kOpenHeight
                                                  : QuoteTrade_ZDPC_HoldingCell::kHeight;
}

} // namespace qorv
