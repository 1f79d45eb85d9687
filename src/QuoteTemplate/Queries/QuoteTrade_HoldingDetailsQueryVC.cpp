/*
 * Lists the trader's open holding details as expandable cards and keeps the filter, the open
 * panels and the replies in step. A query goes out on load, on a pull to refresh, on a filter
 * change and after a stop's cancel; its answer is sorted, filtered and turned into rows. A card
 * gets a row and then finds the full detail and its panel kind by holding number through the two
 * Host functions. The panel, cancel and quotation buttons emit signals; the screen changes
 * selectDic_ or sends a query, and the table's reload carries the result back into the cards.
 * Between replies a quotation makes a card recompute its live figures.
 */
#include "QuoteTemplate/Queries/QuoteTrade_HoldingDetailsQueryVC.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Orders/QuoteTrade_ClosePanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTemplate/Orders/QuoteTrade_OrderSupport.h"
#include "QuoteTemplate/Orders/QuoteTrade_StopPanel.h"
#include "QuoteTemplate/Orders/QuoteTrade_ZDPC_ViewController.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_SearchViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/NoDataView.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayoutCache.h"

#include <QSet>

namespace qorv {

namespace {

const QString kDetailShortIdentifier = QStringLiteral("HoldingDetailsQueryShortCell");
const QString kDetailLongIdentifier = QStringLiteral("HoldingDetailsQueryLongCell");
// The long card's buttons: the platform's button size, shrunk at most to this share.
constexpr qreal kButtonFontSize = 15;
// A title set at 15 therefore goes down to 9 at the smallest.
constexpr qreal kButtonFontMinScale = 0.6;

QString detailTwo(double v)
{
    return QuoteTrade_FormatColItemInfo_Tools::fixed(v, 2);
}

// Each pair is a row key and the text key of its caption. The row keys have to match those written
// by rebuild() and handleData(), or the value stays without a text. The short card has eight
// fields and the long one thirteen; resizeEvent() relies on that odd count and on orderTime coming
// last.
ListCard::Layout detailLayout(bool longCard)
{
    ListCard::Layout layout;
    layout.fields = {{"floatProfit", "detail_floatProfit"},       {"pingcangPrice", "detail_closePrice"},
                     {"holdingQuantity", "detail_holdingQuantity"}, {"holdingProfit", "detail_holdingProfit"},
                     {"allProfit", "detail_allProfit"},           {"jiancangNO", "detail_openQuantity"},
                     {"jiancangPrice", "detail_openPrice"},       {"holdingPrice", "detail_holdingPrice"}};
    if (longCard)
        layout.fields += QList<ListCard::Field>{{"bail", "detail_bail"},
                                                {"stopLoss", "commoditystoploss"},
                                                {"stopProfit", "commoditystopprofit"},
                                                {"holdingID", "holdingID"},
                                                {"orderTime", "detail_orderTime"}};
    return layout;
}

} // namespace

// ------------------------------------------------------------------------------ the card

QuoteTrade_HoldingDetailCard::QuoteTrade_HoldingDetailCard(QuoteTradeProfile profile, bool longCard, Host host,
                                                           QWidget* parent)
    : QuoteTrade_QueryCard(profile.module.bundle(),
                           profile.module.className(longCard ? kDetailLongIdentifier : kDetailShortIdentifier),
                           detailLayout(longCard), longCard, parent),
      profile_(std::move(profile)), host_(std::move(host))
{
    // The short card has no buttons and their pointers stay null, which is why resizeEvent() and
    // matchDataWith() return early for it before they touch one.
    if (longCard) {
        const Bundle bundle = profile_.module.bundle();
        const auto make = [&](const char* key) {
            auto* b = new Button(bundle.localizedString(QString::fromLatin1(key)), this);
            b->setBackgroundColor(QColor(70, 145, 241));
            b->setTitleColor(Qt::white);
            return b;
        };
        zhiSunZhiYing_ = make("setStopLossProfit");
        shiJiaPingCang_ = make("marketClose");
        cheXiaoZhiYing_ = make("cancelStopProfit");
        cheXiaoZhiSun_ = make("cancelStopLoss");
        hangQing_ = make("goQuotation");
        // The profile may bring one more action. Its button exists only if a title key is given,
        // so later uses of extraAction_ test for null.
        if (!profile_.extraDetailAction.titleKey.isEmpty()) {
            // The temporary byte array lives until make() has returned, so the pointer into it
            // holds for the whole call.
            extraAction_ = make(profile_.extraDetailAction.titleKey.toLatin1().constData());
            connect(extraAction_, &Button::clicked, this,
                    [this] { QuoteOrderSupport::runDetailAction(profile_, detail_, this); });
        }
        // The card does not open a panel itself. It names the kind, the screen notes it by holding
        // number, and the reload that follows comes back through matchDataWith() to showPanel().
        connect(zhiSunZhiYing_, &Button::clicked, this, [this] { emit panelAsked(this, StopPanel); });
        connect(shiJiaPingCang_, &Button::clicked, this, [this] { emit panelAsked(this, ClosePanel); });
        connect(cheXiaoZhiYing_, &Button::clicked, this,
                [this] { emit withdrawAsked(this, QuoteTrade_StopWithdrawal::StopProfit); });
        connect(cheXiaoZhiSun_, &Button::clicked, this, [this] { emit withdrawAsked(this, QuoteTrade_StopWithdrawal::StopLoss); });
        connect(hangQing_, &Button::clicked, this, [this] {
            // A card whose holding number was not found has no commodity to go to.
            if (detail_) emit quotationAsked(detail_->commodityID);
        });
        // Both cancels go by one lock: while one is under way the other is disabled too, so a card
        // has one withdrawal out at a time.
        lock_.setOnChange([this](bool locked) {
            cheXiaoZhiYing_->setEnabled(!locked);
            cheXiaoZhiSun_->setEnabled(!locked);
        });
    }
    // The card recomputes for whatever holding it shows then.
    QuoteOrderSupport::followQuotations(profile_, this, [this] { handleData(); });
}

// Notifications must not reach a card that is gone, so it leaves the center here.
QuoteTrade_HoldingDetailCard::~QuoteTrade_HoldingDetailCard()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Runs on a real resize and also straight from matchDataWith() with a null event, because showing
// or hiding a button changes the share of the others without any change in size. The base lays out
// first; the long card then moves what the base has placed.
void QuoteTrade_HoldingDetailCard::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_QueryCard::resizeEvent(event);
    if (!isLongCard()) return;
    QList<Button*> buttons;
    // The order here is the order on screen from left to right. A hidden button leaves no gap, as
    // only those collected are counted and placed.
    for (Button* b : {hangQing_, zhiSunZhiYing_, shiJiaPingCang_, cheXiaoZhiSun_, cheXiaoZhiYing_, extraAction_})
        if (b && !b->isHidden()) buttons.append(b);
    // The buttons shown share the row; a title that is too wide for its share is set
    // smaller instead of being cut in the middle ("止…盈" tells the trader nothing).
    const int w = width(), bw = (w - 20) / int(qMax<qsizetype>(buttons.size(), 1));
    // The long card's fields keep to its upper part, above its buttons and the panel that
    // may open under them, whatever the card's height.
    const QList<Label*> captions = captionLabels();
    // The captions are taken to stand in the order of the layout's fields, so one index serves for
    // both and the value label is found by the field's key.
    const ListCard::Layout layout = detailLayout(true);
    // The fields start just under the commodity's number, or at 50 if the card has no such label.
    const int top = label(QStringLiteral("commodityID")) ? label(QStringLiteral("commodityID"))->geometry().bottom() + 4 : 50;
    // Two fields share a line, rounded up for an odd one. With top at 50 and thirteen fields there
    // are 7 lines of 194 / 7 = 27, ending at 239, above the buttons at 248.
    const int lineHeight = (244 - top) / int((layout.fields.size() + 1) / 2);
    for (int i = 0; i < captions.size() && i < layout.fields.size(); ++i) {
        Label* value = label(layout.fields.at(i).key);
        const int y = top + (i / 2) * lineHeight;
        // Only the vertical place and the height change; the columns stay as the base class has
        // set them.
        captions.at(i)->setGeometry(captions.at(i)->x(), y, captions.at(i)->width(), lineHeight);
        if (value) value->setGeometry(value->x(), y, value->width(), lineHeight);
    }
    // The last field alone on its line (the opening time, a whole date and time) takes the
    // line's width: its column's share shrinks it and at the narrowest window still cuts
    // its minutes off.
    if (layout.fields.size() % 2 == 1 && !captions.isEmpty()) {
        if (Label* value = label(layout.fields.last().key)) {
            // The left margin of the first caption is used again on the right, so the widened
            // value ends as far from the edge as the captions begin. A card narrower than that
            // gives a width of 0, not a negative one.
            const int margin = captions.first()->x();
            value->setGeometry(value->x(), value->y(), qMax(0, w - margin - value->x()), value->height());
        }
    }
    // With a width of 375 and five buttons bw is 355 / 5 = 71: the buttons start at 10, 81, 152,
    // 223 and 294, each is 67 wide, and its title has to fit into 63.
    int x = 10;
    for (Button* b : buttons) {
        b->setGeometry(x, 248, bw - 4, 28);
        b->setTitleFont(TextLayoutCache::fittedFont(Fonts::system(kButtonFontSize), b->title(), bw - 8, kButtonFontMinScale));
        x += bw;
    }
}

// Puts a holding into the card, which may have shown another one before. The base writes the row's
// texts first; the detail must be set before handleData(), which computes from it and adds the
// figures the row does not carry.
void QuoteTrade_HoldingDetailCard::matchDataWith(const CardRow& row)
{
    QuoteTrade_QueryCard::matchDataWith(row);
    // Null if the screen gave no lookup or no longer lists the number; what follows then hides
    // both cancels and opens no panel.
    detail_ = host_.detail ? host_.detail(row.text(QStringLiteral("holdingID"))) : nullptr;
    handleData();
    if (!isLongCard()) return;
    const bool stopLoss = detail_ && QuoteHoldingDetail::stopIsSet(detail_->stopLoss);
    const bool stopProfit = detail_ && QuoteHoldingDetail::stopIsSet(detail_->stopProfit);
    // A cancel is offered only for a stop that is set, so a holding with a stop loss alone shows
    // one of the two buttons.
    cheXiaoZhiSun_->setVisible(stopLoss);
    cheXiaoZhiYing_->setVisible(stopProfit);
    if (extraAction_) extraAction_->setVisible(QuoteOrderSupport::offersDetailAction(profile_, detail_.get()));
    // The set of visible buttons may have changed, so the row is shared out anew.
    resizeEvent(nullptr);
    showPanel(detail_ && host_.panel ? host_.panel(detail_->holdingID) : NoPanel);
}

// Recomputes the four figures that move with the quote, both for a newly matched row and on each
// quotation followed. Without a detail the labels stay as they are.
void QuoteTrade_HoldingDetailCard::handleData()
{
    if (!detail_) return;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto commodity = memory->getCommodityInfoWith(detail_->commodityID);
    QuoteHoldingDetail::Figures f;
    // Without the commodity's record no figure can be told.
    if (commodity) f = QuoteHoldingDetail::figures(*detail_, memory->quotationOf(detail_->commodityID).get(), commodity.get());
    // These keys are not in the rows that rebuild() makes, so this method is their one source. The
    // close price is shown as 0 while the commodity is unknown.
    const QList<std::pair<const char*, double>> live = {{"floatProfit", f.floating},
                                                        {"pingcangPrice", commodity ? f.closePrice : 0},
                                                        {"holdingProfit", f.settled},
                                                        {"allProfit", f.total}};
    for (const auto& [key, value] : live) {
        Label* l = label(QString::fromLatin1(key));
        if (!l) continue;
        l->setText(detailTwo(value));
        // Profits are coloured by their sign; the close price is a price and keeps the label's own
        // colour.
        if (QLatin1String(key) != QLatin1String("pingcangPrice")) l->setTextColor(QuoteHoldingDetail::kQueryColours.of(value));
    }
    // The profile can force zeros over the computed figures, so this has to come after the loop.
    // closePriceZero zeroes the close price alone; floatingZero zeroes the close price and the
    // floating profit, the latter in the even colour. The settled and total profits keep their
    // computed values.
    const QuoteTradeProfile::HoldingRowState state = profile_.rowState();
    if (state.closePriceZero || state.floatingZero)
        if (Label* l = label(QStringLiteral("pingcangPrice"))) l->setText(detailTwo(0));
    if (state.floatingZero) {
        if (Label* l = label(QStringLiteral("floatProfit"))) {
            l->setText(detailTwo(0));
            l->setTextColor(QuoteHoldingDetail::kQueryColours.even);
        }
    }
}

// Replaces the panel at each match, even if the kind is the same, so a panel never outlives the
// holding it was made for.
void QuoteTrade_HoldingDetailCard::showPanel(int kind)
{
    // The request may come from inside the old panel's own event handling, so it is deleted later;
    // hiding it at once keeps it from showing beside the new one until then.
    if (orderView_) {
        orderView_->hide();
        orderView_->deleteLater();
    }
    // At y 290 the panel begins below a plain long card, which is 280 high. It comes into view
    // because the screen gives a holding with an open panel a row of 420.
    orderView_ = QuoteTrade_StopPanel::embed(profile_, kind, this, QRect(0, 290, int(Screen::width()), 150), detail_,
                                             kind == StopPanel ? 75 : 125);
}

// Null if no panel is open or the open one is of the other kind; closePanel() works the same way.
QuoteTrade_StopPanel* QuoteTrade_HoldingDetailCard::stopPanel() const
{
    return qobject_cast<QuoteTrade_StopPanel*>(orderView_.data());
}

QuoteTrade_ClosePanel* QuoteTrade_HoldingDetailCard::closePanel() const
{
    return qobject_cast<QuoteTrade_ClosePanel*>(orderView_.data());
}

// ------------------------------------------------------------------------------ the screen

QuoteTrade_HoldingDetailsQueryVC::QuoteTrade_HoldingDetailsQueryVC(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent)
{
    setObjectName(this->profile().module.className(QStringLiteral("HoldingDetailsQueryVC")));
}

QuoteTrade_HoldingDetailsQueryVC::~QuoteTrade_HoldingDetailsQueryVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Builds the screen and sends the first query. The filter widgets come first, then the table and
// its card list, since a reply's rebuild() and finishQuery() use list_ and table_ without testing
// them.
void QuoteTrade_HoldingDetailsQueryVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    // The list is copied here, so the wheel's row numbers keep meaning the same commodities for as
    // long as the screen lives.
    commodityArray_ = *memory->commodityInfoArray();
    commodityTF_ = new TextField(this);
    // The field edits only when the trader taps it. Its end of editing asks the list again:
    // a focus Qt hands on by itself (a close panel locking the screen under it while its
    // order is out) would make a list ask twice, and a fresh list take a second answer.
    commodityTF_->setFocusPolicy(Qt::ClickFocus);
    commodityTF_->setText(placeholder_);
    picker_ = new PickerView;
    picker_->setDataSource(this);
    InputViews::setInputView(commodityTF_, picker_);
    // Ending the edit applies the row the wheel stands on, even if it was not turned, and so
    // always asks the list again.
    connect(commodityTF_, &TextField::didEndEditing, this,
            [this] { chooseCommodityRow(picker_->selectedRowInComponent(0)); });
    searchButton_ = new Button(text(QStringLiteral("searchCommodity")), this);
    connect(searchButton_, &Button::clicked, this, &QuoteTrade_HoldingDetailsQueryVC::searchCommodity);
    FormKeys::setSubmit(this, searchButton_);
    addToolbarToKeyboard();
    setLogoTitle(text(QStringLiteral("holdingDetailsQueryTitle")));

    table_ = new TableView(this);
    ExpandableCardList::Spec spec;
    spec.shortIdentifier = profile().module.className(kDetailShortIdentifier);
    spec.longIdentifier = profile().module.className(kDetailLongIdentifier);
    spec.shortHeight = 150;
    spec.longHeight = 280;
    // A holding with an open panel needs the taller row. This is asked by number at layout time,
    // so a change of selectDic_ shows only after a reload.
    spec.longHeightOf = [this](const CardRow& row) {
        return selectDic_.contains(row.text(QStringLiteral("holdingID"))) ? 420.0 : 280.0;
    };
    spec.makeCard = [this](bool longCard) {
        QuoteTrade_HoldingDetailCard::Host host;
        // Searches the listed holdings, so a number that the last reply or the filter has dropped
        // gives null.
        host.detail = [this](const QString& id) {
            for (const auto& d : dataArray_)
                if (d->holdingID == id) return d;
            return Detail();
        };
        // A number without an entry gives 0, which is NoPanel.
        host.panel = [this](const QString& id) { return selectDic_.value(id); };
        auto* card = new QuoteTrade_HoldingDetailCard(profile(), longCard, host);
        connect(card, &QuoteTrade_HoldingDetailCard::panelAsked, this, [this](QuoteTrade_HoldingDetailCard* c, int kind) {
            if (c->detail()) togglePanel(c->detail()->holdingID, kind);
        });
        connect(card, &QuoteTrade_HoldingDetailCard::withdrawAsked, this, [this](QuoteTrade_HoldingDetailCard* c, int type) {
            // The trader may leave the screen while the cancel is being confirmed or is out, so
            // its callback tests that the screen is still there.
            QPointer<QuoteTrade_HoldingDetailsQueryVC> self(this);
            QuoteTrade_StopWithdrawal::confirm(profile(), c->withdrawalLock(), c, c->detail(),
                                               QuoteTrade_StopWithdrawal::Type(type), [self] {
                                                   if (self) self->queryHoldingDetailsCommodityData();
                                               });
        });
        connect(card, &QuoteTrade_HoldingDetailCard::quotationAsked, this, [this](const QString& id) { goQuotation(id); });
        return card;
    };
    list_ = std::make_unique<ExpandableCardList>(table_, spec);
    table_->setRefreshHeader([this] { queryHoldingDetailsCommodityData(); });

    dataArray_.clear();
    selectDic_.clear();
    queryHoldingDetailsCommodityData();
    // The same query also runs on the module's refresh notification and on the others the profile
    // names for holding queries, so a change made elsewhere reaches this list.
    requeryOnOwnActions(QStringList{profile().refreshNotification} + profile().alsoObserved.holdingQueries,
                        [this] { queryHoldingDetailsCommodityData(); });
}

void QuoteTrade_HoldingDetailsQueryVC::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
}

void QuoteTrade_HoldingDetailsQueryVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    // A resize can come before viewDidLoad() has made the widgets.
    if (!table_) return;
    const int w = width();
    // At a width of 375 the field spans 10 to 285 and the button 291 to 365, which leaves a margin
    // of 10 on both sides.
    commodityTF_->setGeometry(10, 6, w - 100, 32);
    searchButton_->setGeometry(w - 84, 6, 74, 32);
    table_->setGeometry(0, 44, w, height() - 44);
}

QString QuoteTrade_HoldingDetailsQueryVC::titleForRow(PickerView*, int row, int)
{
    // Row 0 is the placeholder, so row n is commodity n - 1. An index past the end gives a null
    // entry and an empty title.
    return row == 0 ? placeholder_ : commodityArray_.value(row - 1) ? commodityArray_.value(row - 1)->commodityName : QString();
}

// Sets the filter from a wheel row. Row 0, a negative row and a row past the end all mean every
// commodity, kept as an empty ID. The cards drop their panels at the reload that ends the query.
void QuoteTrade_HoldingDetailsQueryVC::chooseCommodityRow(int row)
{
    const auto chosen = row > 0 ? commodityArray_.value(row - 1) : nullptr;
    commodityTF_->setText(chosen ? chosen->commodityName : placeholder_);
    currentCommodityID_ = chosen ? chosen->commodityID : QString();
    queryHoldingDetailsCommodityData();
    selectDic_.clear();
}

// The search may finish after this screen has closed, hence the guarded pointer.
void QuoteTrade_HoldingDetailsQueryVC::searchCommodity()
{
    QPointer<QuoteTrade_HoldingDetailsQueryVC> self(this);
    QuoteTrade_SearchViewController::presentOver(this, profile(), [self](QuoteTrade_SearchViewController::Commodity c) {
        if (self) self->searchFinished(c);
    });
}

void QuoteTrade_HoldingDetailsQueryVC::searchFinished(const std::shared_ptr<const QuoteTrade_CommodityQueryInfo>& chosen)
{
    // Closed without a choice: every commodity again. The text field keeps its text.
    currentCommodityID_ = chosen ? chosen->commodityID : QString();
    queryHoldingDetailsCommodityData();
    // A module with one panel at a time needs no clearing here, because holdingsAnswered() empties
    // selectDic_ on every reply.
    if (profile().queries.detailPanelsPerHolding) selectDic_.clear();
}

// Asking for the kind already open closes it; asking for the other kind replaces it. From {A: 1},
// kind 2 on A gives {A: 2}, and kind 2 again removes A.
void QuoteTrade_HoldingDetailsQueryVC::togglePanel(const QString& holdingID, int kind)
{
    if (selectDic_.value(holdingID) == kind) {
        selectDic_.remove(holdingID);
    } else {
        // One panel per holding: a module may keep several holdings' panels open.
        if (!profile().queries.detailPanelsPerHolding) selectDic_.clear();
        selectDic_.insert(holdingID, kind);
    }
    // The reload gives the row its new height and matches the card again, which builds or drops
    // the panel.
    table_->reloadData();
    // The reload may have put new input fields on the screen, so the keyboard toolbar is added
    // again.
    addToolbarToKeyboard();
}

// Asks for the holding details under the current filter. Without a trade connection nothing is
// sent and the list stays as it is.
void QuoteTrade_HoldingDetailsQueryVC::queryHoldingDetailsCommodityData()
{
    const auto session = QuoteTrade_MemoryData::forProfile(profile())->session();
    if (!session->httpTrade) return;
    auto request = profile().makeRecord<QuoteTrade_HoldingDetailQueryRequestVO>(QStringLiteral("HoldingDetailQueryRequestVO"));
    request->userID = session->traderID;
    request->sessionID = session->sessionText();
    // A module with this hook lets the server filter and passes the ID on, empty for every
    // commodity. Without the hook the reply covers all of them and rebuild() filters here.
    if (profile().detailFilterRequest) profile().detailFilterRequest(*request, currentCommodityID_);
    // The second callback ends the query without touching dataArray_, so the last list stays on
    // screen.
    sendListQuery<QuoteTrade_HoldingDetailQueryResponseVO>(
        std::move(request), [this](const QuoteTrade_HoldingDetailQueryResponseVO& reply) { holdingsAnswered(reply); },
        [this] { finishQuery(); });
}

// Takes a reply into the list. The order matters: rebuild() sets dataArray_, the panels are then
// matched against it, and finishQuery() reloads the table from both.
void QuoteTrade_HoldingDetailsQueryVC::holdingsAnswered(const QuoteTrade_HoldingDetailQueryResponseVO& reply)
{
    const qint64 code = reply.result ? reply.result->retCode() : 0;
    // Code -202 is handled like a success: the list is rebuilt from what came, so a reply without
    // records empties it. Other failures are reported and leave the old list in place.
    if (!profile().isSuccess(code) && code != -202) {
        QuoteTrade_ProcessErrorTool(profile()).processErrorResponse(AlertCause::outcome(), code, reply.result->retMessage);
    } else {
        QList<Detail> received;
        // Null records are dropped here, so the code after this can use each entry without a test.
        if (reply.resultList)
            for (const auto& r : reply.resultList->recs)
                if (r) received.append(r);
        // Takes the whole reply, before the commodity filter and the closed holdings cut it down.
        QuoteTrade_MemoryData::forProfile(profile())->noteHeldCommoditiesOf(received);
        rebuild(received);
    }
    if (profile().queries.detailPanelsPerHolding) {
        // Panels stay on the holdings still listed.
        QSet<QString> listed;
        for (const auto& d : dataArray_) listed.insert(d->holdingID);
        // Erasing gives the next entry, so the loop steps only through the two branches; a further
        // increment would skip one.
        for (auto it = selectDic_.begin(); it != selectDic_.end();)
            it = listed.contains(it.key()) ? std::next(it) : selectDic_.erase(it);
    } else {
        selectDic_.clear();
    }
    finishQuery();
}

// Makes the rows and dataArray_ in one pass, so both hold the same holdings in the same order. A
// holding is left out if it is of another commodity than the one filtered for here, or if its
// quantity counts as closed.
void QuoteTrade_HoldingDetailsQueryVC::rebuild(const QList<Detail>& received)
{
    QList<Detail> sorted = received;
    QuoteHoldingDetail::sortNewestFirst(sorted);
    // A module that filters on the server gets only the commodity asked for.
    const bool filterHere = !profile().detailFilterRequest && !currentCommodityID_.isEmpty();
    dataArray_.clear();
    QList<QVariantMap> rows;
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    for (const auto& d : sorted) {
        if (filterHere && d->commodityID != currentCommodityID_) continue;
        if (QuoteTradeRead::isClosedQuantity(d->holdingQuantity)) continue;
        dataArray_.append(d);
        const auto number = [](const QString& v) { return detailTwo(QuoteTradeRead::asDouble(v)); };
        // The keys are those of detailLayout() and the card's head. The live profits and the close
        // price are left out on purpose, since they change with each quote and handleData() writes
        // them.
        rows.append({{"holdingID", d->holdingID},
                     {"commodityName", memory->getCommodityNameWith(d->commodityID)},
                     {"commodityID", d->commodityID},
                     // A side that does not read shows no side at all.
                     {"buySign", !d->side()                                  ? QString()
                                 : *d->side() == QuoteTradeRead::Side::Buy ? QStringLiteral("1")
                                                                           : QStringLiteral("2")},
                     {"holdingQuantity", AmountFormat::quantity(d->holdingQuantity)},
                     {"jiancangNO", AmountFormat::quantity(d->openQuantity)},
                     {"jiancangPrice", number(d->price)},
                     {"holdingPrice", number(d->holdingPrice)},
                     {"bail", number(d->bail)},
                     {"stopLoss", QuoteHoldingDetail::stopText(d->stopLoss, &detailTwo)},
                     {"stopProfit", QuoteHoldingDetail::stopText(d->stopProfit, &detailTwo)},
                     {"orderTime", d->orderTime}});
    }
    // Comes after dataArray_ is complete, because a card given one of these rows looks its detail
    // up there.
    list_->setRows(rows);
}

// The common end of answered and unanswered queries: it stops the busy signs and shows the header
// view only over an empty list. The reload comes last, as it reads row heights and panels from the
// state settled before it.
void QuoteTrade_HoldingDetailsQueryVC::finishQuery()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (headerView()) headerView()->setVisible(dataArray_.isEmpty());
    table_->reloadData();
}

// Each holding is a section of its own with its card in row 0. Null if the table has no such card
// there.
QuoteTrade_HoldingDetailCard* QuoteTrade_HoldingDetailsQueryVC::card(int section) const
{
    return qobject_cast<QuoteTrade_HoldingDetailCard*>(table_->cellForRowAtIndexPath({section, 0}));
}

} // namespace qorv
