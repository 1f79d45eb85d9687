/*
 * Shows the open listings of one commodity and lets the trader pick one. The frame holds a page of
 * sell listings and one of buy listings, and each page loads by position, polls while it is on
 * screen and asks again for the visible rows when scrolling rests. A generation number, raised at
 * each fresh load, decides which replies still count. A pick runs from the row's button to a
 * sheet, a count check, a confirmation and the order, either on overlay pages or in a bottom
 * window, as the profile says. The order's outcome is handled even when the page has gone.
 */
#include "ListingKit/Board/Listing_DetailScreens.h"

#include "HttpTrade/QorvLog.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/FieldFigure.h"
#include "TradeKit/Figure.h"
#include "ListingKit/Board/Listing_BoardScreens.h"
#include "ListingKit/Board/Listing_PickRules.h"
#include "ListingKit/Board/Listing_PriceHistoryView.h"
#include "TradeKit/CommoditySearchVC.h"
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QScrollArea>
#include <QScrollBar>
#include "platform/Format.h"

namespace qorv {

namespace listingDetail {

const QColor kOrange(255, 128, 0);
const QColor kGrey(166, 166, 166);
const QColor kBuyColour(231, 47, 46);
const QColor kSellColour(70, 145, 241);
// The room a listing row keeps between one column's figure and the next.
constexpr int kFigureGap = 6;

QString textOf(const Listing_BoardProfile& profile, const QString& key)
{
    return profile.module.bundle().localizedString(key);
}

// A listing's price with two decimals; "--" when it does not read, never 0.00.
QString twoDecimals(const QString& price)
{
    return Figure::read(price).fixedText(2);
}

// The module's registered page of the kind, or null (a registration of another kind is dropped).
template <typename T>
T* modulePage(const Listing_BoardProfile::Screen& screen)
{
    // Looking first lets a module without its own page fall through to null, on which the callers
    // build the standard page. A page of the wrong kind is deleted here because nobody else has
    // been given it.
    if (!Storyboard::contains(screen.storyboard, screen.identifier)) return nullptr;
    ViewController* made = Storyboard::instantiate(screen.storyboard, screen.identifier);
    T* page = qobject_cast<T*>(made);
    if (!page) delete made;
    return page;
}

} // namespace listingDetail

using namespace listingDetail;

// ---------------------------------------------------------------- listing row

Listing_ListingCell::Listing_ListingCell(const Listing_BoardProfile& profile, QWidget* parent)
    : TableViewCell(profile.module.className(QStringLiteral("CommodityDetailCell")), parent),
      pick_(new Button(textOf(profile, QStringLiteral("pickOrder")), this)),
      pickPriceAsReceived_(profile.pickPriceAsReceived)
{
    setSelectionStyle(SelectionStyle::None);
    const char* names[] = {"commodityNameLabel",   "commodityIDLabel",      "pendingOrderPriceLabel",
                           "surplusPendingOrderCountLabel", "summaryPendingOrderLabel", "pengdingOrderNumLabel",
                           "pengdingOrderCodeLabel", "pengdingOrderTimeLabel"};
    const char* captions[] = {"pendingOrderPrice", "surplusPendingOrderCount", "summaryPendingOrder",
                              "pendingOrderNum",   "pendingOrderCode",         "pendingOrderTime"};
    // The first two labels, name and ID, stand at the head of the row without a caption. From the
    // third on, label i belongs to caption i - 2, and the layout relies on the same offset.
    for (int i = 0; i < 8; ++i) {
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(names[i]));
        l->setLabelFont(Fonts::system(i == 0 ? 15 : 13));
        labels_.append(l);
        if (i >= 2) {
            auto* c = new Label(textOf(profile, QLatin1String(captions[i - 2])), this);
            c->setLabelFont(Fonts::system(12));
            c->setTextColor(QColor(128, 128, 128));
            captions_.append(c);
        }
    }
    // Every figure shows whole in its third of the row: a listing time with its date, a long
    // order number or code shrinks a little instead of ending in "…".
    for (Label* l : std::as_const(labels_)) l->setAdjustsFontSizeToFitWidth(true);
    pick_->setObjectName(QStringLiteral("pickOrderButton"));
    Layer::of(pick_)->setCornerRadius(4);
    pick_->setBackgroundColor(kOrange);
    pick_->setTitleColor(Qt::white);
    connect(pick_, &QAbstractButton::clicked, this, &Listing_ListingCell::pickTapped);
}

// Each label and the button's visibility are set on each call, so a reused row keeps nothing of
// the listing it showed before.
void Listing_ListingCell::matchDataWith(const Listing_Listing& l)
{
    commodityNameLabel()->setText(l.commodityName);
    commodityIDLabel()->setText(l.commodityID);
    pendingOrderPriceLabel()->setText(twoDecimals(l.orderPrice));
    surplusPendingOrderCountLabel()->setText(AmountFormat::figureAsReceived(l.surplusOrderCount));
    summaryPendingOrderLabel()->setText(AmountFormat::figureAsReceived(l.orderCount));
    // A listing whose price or remainder did not read cannot be picked: the pick would
    // go out at a price, or up to a count, the trader was never shown.
    pick_->setVisible(Listing_PickRules::pickable(l, pickPriceAsReceived_));
    pengdingOrderNumLabel()->setText(l.orderNum);
    pengdingOrderCodeLabel()->setText(l.pengdingOrderCode);
    pengdingOrderTimeLabel()->setText(l.orderTime);
}

void Listing_ListingCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int w = width();
    labels_[0]->setGeometry(12, 6, w / 2 - 12, 22);
    labels_[1]->setGeometry(w / 2, 6, w / 2 - 96, 22);
    pick_->setGeometry(w - 84, 6, 72, 28);
    for (int i = 0; i < 6; ++i) {
        const int col = i % 3, row = i / 3;
        const int x = 12 + col * (w - 24) / 3, y = 40 + row * 40;
        captions_[i]->setGeometry(x, y, (w - 24) / 3, 16);
        // A figure that fills its room still stands 6 px clear of the next column's.
        labels_[i + 2]->setGeometry(x, y + 17, (w - 24) / 3 - kFigureGap, 20);
    }
}

// ---------------------------------------------------------------- pick sheet

Listing_PickSheetView::Listing_PickSheetView(const Listing_BoardProfile& profile, QWidget* parent)
    : QWidget(parent),
      profile_(profile),
      title_(new Label(textOf(profile, QStringLiteral("pickOrderDetail")), this)),
      contract_(new Button(textOf(profile, QStringLiteral("contract")), this)),
      transfer_(new Button(textOf(profile, QStringLiteral("transfer")), this)),
      all_(new Button(textOf(profile, QStringLiteral("allPickOrder")), this)),
      submit_(new Button(textOf(profile, QStringLiteral("submitPickOrder")), this)),
      count_(new TextField(this))
{
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    title_->setObjectName(QStringLiteral("pickOrderDetailTileLabel"));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setLabelFont(Fonts::boldSystem(16));
    const char* names[] = {"commodityNameLabel",     "commodityIDLabel",      "pendingOrderPriceLabel",
                           "surplusPendingOrderCountLabel", "pendingOrderTimeLabel", "pengdingOrderNumLabel",
                           "pengdingOrderCodeLabel", "minChangeQualityLabel"};
    const char* captions[] = {"commodityName", "commodityID", "pendingOrderPrice", "surplusPendingOrderCount",
                              "pendingOrderTime", "pendingOrderNum", "pendingOrderCode", "minChangeQuantity"};
    // Caption i and value i belong together by position. The values are also filed under their
    // names, which is how the listings page fills them and how the layout finds them again.
    for (int i = 0; i < 8; ++i) {
        auto* c = new Label(textOf(profile, QLatin1String(captions[i])), this);
        c->setLabelFont(Fonts::system(13));
        c->setTextColor(QColor(128, 128, 128));
        captions_.append(c);
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(names[i]));
        l->setLabelFont(Fonts::system(13));
        l->setAdjustsFontSizeToFitWidth(true);
        labels_.insert(QLatin1String(names[i]), l);
    }
    contract_->setObjectName(QStringLiteral("contractButton"));
    transfer_->setObjectName(QStringLiteral("transferButton"));
    all_->setObjectName(QStringLiteral("allPickOrderButton"));
    submit_->setObjectName(QStringLiteral("submitButton"));
    count_->setObjectName(QStringLiteral("pickOrderCountTF"));
    count_->setKeyboardType(TextField::KeyboardType::NumberPad);
    // What the field holds is the count typed or a refusal: "1e400" typed key by key stops
    // at 1 rather than joining the digits around the refused letter into 1400.
    OrderInputFilter::attach(count_, OrderInputFilter::Field::WholeQuantity);
    count_->setPlaceholderText(textOf(profile, QStringLiteral("inPutPickOrderCount")));
    for (Button* b : {contract_, transfer_, all_, submit_}) {
        Layer::of(b)->setCornerRadius(4);
        b->setTitleColor(Qt::white);
    }
    all_->setBackgroundColor(kOrange);
    submit_->setBackgroundColor(kBuyColour);
    count_->setResignsOnReturn(true);
    // Done even where the kind buttons are hidden, so that isContract answers true for a market
    // with one kind.
    choose(true);
    // A market without the kind choice picks as its one kind: the buttons are not offered.
    contract_->setVisible(profile.pickChoosesKind);
    transfer_->setVisible(profile.pickChoosesKind);
    toolbar_ = UIKeyboardCustomView::addToolbarToKeyboard(this, this);
    // These serve the sheet in a bottom window. The overlay page takes the order button's link
    // away again and puts its own in place.
    connect(contract_, &QAbstractButton::clicked, this, [this] { buttonContractClick(); });
    connect(transfer_, &QAbstractButton::clicked, this, [this] { buttonTransferClick(); });
    connect(all_, &QAbstractButton::clicked, this, [this] { buttonAllPickOrderClick(); });
    connect(submit_, &QAbstractButton::clicked, this, [this] { buttonSubmitClick(); });
    FormKeys::setSubmit(this, submit_);
}

// Gives null for a name the constructor did not file, so a caller that writes to the result at
// once must use one of those names exactly.
Label* Listing_PickSheetView::label(const QString& name) const
{
    return labels_.value(name);
}

// Sets both buttons together, so that exactly one is selected; isContract then needs to ask only
// the first. The colours are set by hand along with the selection.
void Listing_PickSheetView::choose(bool contract)
{
    contract_->setSelected(contract);
    transfer_->setSelected(!contract);
    contract_->setBackgroundColor(contract ? kOrange : kGrey);
    transfer_->setBackgroundColor(contract ? kGrey : kOrange);
}

bool Listing_PickSheetView::isContract() const
{
    return contract_->isSelected();
}

void Listing_PickSheetView::buttonContractClick()
{
    choose(true);
}

void Listing_PickSheetView::buttonTransferClick()
{
    choose(false);
}

// The window pointer is set only for a sheet in a bottom window. On an overlay page this just ends
// the editing, and the page places the sheet itself.
void Listing_PickSheetView::recoverViewFrame()
{
    InputViews::endEditing(this);
    if (weakBottomWindowVC) weakBottomWindowVC->recoverViewFrame();
}

void Listing_PickSheetView::toolbarButtonTap(BarButtonItem* item)
{
    if (item && item->tag() == UIKeyboardCustomView::kDoneTag) recoverViewFrame();
}

void Listing_PickSheetView::buttonAllPickOrderClick()
{
    InputViews::endEditing(this);
    // The remainder shows as the listing gave it ("1,200"); the count takes its whole
    // number. One that does not read ("--") is no count to send.
    const QString all = labels_.value(QStringLiteral("surplusPendingOrderCountLabel"))->text();
    // A remainder that does not read empties the field instead of leaving an earlier count in it.
    count_->setText(FieldFigure::quantity(all).value_or(QString()));
}

// Reached from the button itself in a bottom window, and through the page's promise block on an
// overlay page. Both ways run the same check before the confirmation opens.
void Listing_PickSheetView::buttonSubmitClick()
{
    // A null text means the count passed; a text that is merely empty still counts as a refusal. A
    // sheet that was given no check goes straight on.
    const QString message = checkSafety ? checkSafety() : QString();
    if (!message.isNull()) {
        // Over the sheet, on the module's road: a refusal meanwhile waits its turn.
        ModuleAlerts::present(
            profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("form check")),
            [title = textOf(profile_, QStringLiteral("promptInfo")), message,
             button = textOf(profile_, QStringLiteral("confirmButtonTitile"))] {
                auto* alert = new AlertController(title, message);
                alert->addAction(button, AlertAction::Style::Cancel);
                return alert;
            },
            weakBottomWindowVC.data());
        return;
    }
    // The keyboard and the raised sheet go back before the confirmation comes up over them.
    recoverViewFrame();
    if (confirmBlock) confirmBlock();
}

void Listing_PickSheetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    title_->setGeometry(0, 8, w, 26);
    // A value shrinks into its own room, which stands a gap clear of its caption and of the
    // next column's: a listing time filled it edge to edge and read into "挂牌单号".
    constexpr int kCaption = 76, kGap = 6;
    // At a width of 375 each column has 175. The second caption starts at 187, its value at 187 +
    // 76 + 6 = 269, and the value is 175 - 76 - 12 = 87 wide, which leaves 6 free at its end.
    const int half = (w - 24) / 2;
    for (int i = 0; i < 8; ++i) {
        const int col = i % 2, row = i / 2;
        const int x = 12 + col * half, y = 42 + row * 28;
        captions_[i]->setGeometry(x, y, kCaption, 24);
    }
    // These names must match the constructor's, in the same order: a misspelt one finds no label
    // to place, and a swapped pair would put values beside the wrong captions.
    const char* order[] = {"commodityNameLabel",     "commodityIDLabel",      "pendingOrderPriceLabel",
                           "surplusPendingOrderCountLabel", "pendingOrderTimeLabel", "pengdingOrderNumLabel",
                           "pengdingOrderCodeLabel", "minChangeQualityLabel"};
    for (int i = 0; i < 8; ++i) {
        const int col = i % 2, row = i / 2;
        const int x = 12 + col * half + kCaption + kGap, y = 42 + row * 28;
        // In a very narrow sheet the room left would come out negative, so it stops at zero.
        labels_.value(QLatin1String(order[i]))->setGeometry(x, y, qMax(0, half - kCaption - 2 * kGap), 24);
    }
    contract_->setGeometry(12, 162, (w - 24) / 2, 34);
    transfer_->setGeometry(12 + (w - 24) / 2, 162, (w - 24) / 2, 34);
    count_->setGeometry(12, 206, w - 110, 36);
    all_->setGeometry(w - 90, 206, 78, 36);
    submit_->setGeometry(12, 256, w - 24, 42);
}

Listing_PickAffirmView::Listing_PickAffirmView(QWidget* parent) : QWidget(parent)
{
    // Two lines of two: name and ID above, count and price below. The layout takes the position
    // from the index, so label 3, the price, goes to the right half at 25.
    const char* names[] = {"commodityNameLabel", "commodityIDLabel", "countLabel", "priceLabel"};
    for (const char* name : names) {
        auto* l = new Label(this);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignHCenter);
        labels_.append(l);
    }
}

void Listing_PickAffirmView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    for (int i = 0; i < 4; ++i) labels_[i]->setGeometry((i % 2) * w / 2, (i / 2) * 25, w / 2, 25);
}

// ---------------------------------------------------------------- pick overlay pages

Listing_PickPanelPage::Listing_PickPanelPage(const Listing_BoardProfile& profile, QWidget* parent)
    : OverlayPage(parent),
      sheet_(new Listing_PickSheetView(profile, this)),
      lift_(new KeyboardLift(sheet_, [this] { placeSheet(); }, this))
{
    setPanel(sheet_);
    lift_->watchFields();
    // The order button goes through the page's confirm, which the opener gives the check.
    disconnect(sheet_->submitButton(), nullptr, sheet_, nullptr);
    connect(sheet_->submitButton(), &QAbstractButton::clicked, this, &OverlayPage::confirm);
}

void Listing_PickPanelPage::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    placeSheet();
}

// Keeps the sheet at the bottom edge, raised by the current lift. It runs on a resize and again
// from the lift's callback, so both read the same position rule. A page 667 high with a lift of
// 250 puts the sheet's lower edge at 417.
void Listing_PickPanelPage::placeSheet()
{
    sheet_->setGeometry(0, height() - Listing_PickSheetView::kHeight - qRound(lift_->lift()), width(),
                        Listing_PickSheetView::kHeight);
}

Listing_PickConfirmPage::Listing_PickConfirmPage(const Listing_BoardProfile& profile, QWidget* parent)
    : OverlayPage(parent),
      profile_(profile),
      card_(new QWidget(this)),
      title_(new Label(textOf(profile, QStringLiteral("confirmPickBill")), card_)),
      content_(new Listing_PickAffirmView(card_)),
      confirm_(new Button(card_)),
      cancel_(new Button(textOf(profile, QStringLiteral("cancelButtonTitile")), card_))
{
    card_->setAutoFillBackground(true);
    card_->setPalette(QPalette(Qt::white));
    Layer::of(card_)->setCornerRadius(6);
    title_->setObjectName(QStringLiteral("titleLable"));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setLabelFont(Fonts::boldSystem(16));
    confirm_->setObjectName(QStringLiteral("quityButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    confirm_->setTitleColor(Qt::white);
    cancel_->setTitleColor(Qt::white);
    cancel_->setBackgroundColor(kGrey);
    for (Button* b : {confirm_, cancel_}) Layer::of(b)->setCornerRadius(4);
    setPanel(card_);
    connect(confirm_, &QAbstractButton::clicked, this, &OverlayPage::confirm);
    connect(cancel_, &QAbstractButton::clicked, this, &OverlayPage::cancel);
    DialogKeys::install(this, confirm_, cancel_);
    // The confirm button was built without a title or a colour; this gives it both until the
    // opener sets the real side.
    setSide(true);
}

// The side is the trader's own, not the listing's: picking a sell listing is a buy. The opener
// therefore passes the opposite of the sheet's isSell.
void Listing_PickConfirmPage::setSide(bool buy)
{
    confirm_->setTitle(textOf(profile_, buy ? QStringLiteral("tradeBuy") : QStringLiteral("tradeSell")));
    confirm_->setBackgroundColor(buy ? QColor(233, 48, 56) : QColor(70, 145, 241));
}

void Listing_PickConfirmPage::resizeEvent(QResizeEvent* event)
{
    OverlayPage::resizeEvent(event);
    // The card is at most 320 wide. At that width both buttons are 142 wide, at 12 and 166, so the
    // right one ends 12 before the card's edge.
    const int w = qMin(width() - 40, 320);
    card_->setGeometry((width() - w) / 2, (height() - 170) / 2, w, 170);
    title_->setGeometry(0, 12, w, 26);
    content_->setGeometry(0, 50, w, Listing_PickAffirmView::kHeight);
    cancel_->setGeometry(12, 116, (w - 36) / 2, 40);
    confirm_->setGeometry(24 + (w - 36) / 2, 116, (w - 36) / 2, 40);
}

// ---------------------------------------------------------------- listings page

Listing_ListingsVC::Listing_ListingsVC(Listing_BoardProfile profile, Listing_BoardSession session,
                                       std::shared_ptr<Clock> clock, QWidget* parent)
    : ModuleBaseVC(profile.module, session.hooks, parent),
      profile_(std::move(profile)),
      session_(std::move(session)),
      clock_(std::move(clock)),
      ticks_(new ClockDelay(this, clock_)),
      notices_(new ClockDelay(this, clock_)),
      scrolls_(new ClockDelay(this, clock_)),
      table_(new TableView(this)),
      noData_(new Label(this)),
      chart_(new Listing_PriceHistoryView(profile_, session_, this)),
      chartButton_(new Button(textOf(profile_, QStringLiteral("showQuotation")), this))
{
    // The profile, session and clock parameters have been moved from; from here on only the
    // members hold them.
    setObjectName(profile_.module.className(QStringLiteral("CommodityDetailVC")));
    page_.utf8 = profile_.listings.utf8;
    using PollMerge = Listing_BoardProfile::Listings::PollMerge;
    // The merge kind becomes two switches. TrimToTotal turns both off, DeliveredRangeWalked turns
    // both on, and another kind turns on only the first.
    page_.deliveredRange = profile_.listings.pollMerge != PollMerge::TrimToTotal;
    page_.walkShortened = profile_.listings.pollMerge == PollMerge::DeliveredRangeWalked;
    table_->setObjectName(QStringLiteral("contentTabelView"));
    noData_->setObjectName(QStringLiteral("noDataView"));
    static_cast<Label*>(noData_)->setText(textOf(profile_, QStringLiteral("noData")));
    static_cast<Label*>(noData_)->setAlignment(Qt::AlignHCenter);
    static_cast<Label*>(noData_)->setTextColor(QColor(178, 178, 178));
    noData_->hide();
    chart_->hide();
    chartButton_->setObjectName(QStringLiteral("showQuotationButton"));
    chartButton_->setTitleColor(QColor(70, 145, 241));
    connect(chartButton_, &QAbstractButton::clicked, this, [this] { showQuotationButtonClick(); });
    const QPointer<Listing_ListingsVC> self(this);
    // An unfolded chart that reports no data is folded again, and the new layout gives its room
    // back to the table. When it is already folded there is nothing to do.
    chart_->setNodataBlock([self] {
        if (self && self->chartShown_) {
            self->chartShown_ = false;
            self->layoutContent();
        }
    });
}

Listing_ListingsVC::~Listing_ListingsVC()
{
    // The table is a child and is deleted only after this object's own part is gone, so it must no
    // longer have this page to ask for rows.
    table_->setDataSource(nullptr);
    NotificationCenter::defaultCenter().removeObserver(this);
}

void Listing_ListingsVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    setBackgroundColor(QColor(240, 240, 240));
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    table_->setTableFooterView(new QWidget);
    table_->setRefreshHeader([this] { pullDown(); });
    // Until a full page has come there is nothing more to offer.
    table_->setRefreshFooter([this] { pullUp(); })->setStateTextHidden(true);
    watchScrolling();
    const QPointer<Listing_ListingsVC> self(this);
    for (const QString& name : {profile_.orderNotification, profile_.tradeDayNotification}) {
        // A profile without such a notification leaves its name empty, and there is then nothing
        // to observe.
        if (name.isEmpty()) continue;
        ModuleNotifications::observe(profile_.module, name, this, [self](const Notification&) {
            // The wait is a timer on the clock: neither the poster nor the GUI thread sleeps.
            MainQueue::post([self] {
                // The page can go away before the post runs and again while the delay runs, so the
                // pointer is tested at each step.
                if (self) self->notices_->schedule(kNoticeDelayMs, [self] {
                    if (self) self->reloadFirstPage();
                });
            });
        });
    }
    layoutContent();
}

void Listing_ListingsVC::viewWillAppear(bool animated)
{
    ModuleBaseVC::viewWillAppear(animated);
    shown_ = true;
    // Replies still under way from an earlier showing carry the old number and are dropped by
    // sendQuery. Raised before the new query, which takes the new number with it.
    ++generation_;
    page_.reset();
    // Reloaded at once, while the list is empty: the table must not go on asking for sections that
    // the reset has removed.
    table_->reloadData();
    if (quote_) chart_->setCommodityID(quote_->commodityID);
    chart_->viewWillShow();
    showActivityIndicatorView();
    queryCommodityPendingDetail();
    // At zero the first tick polls straight away instead of waiting for a full round.
    tickCount_ = 0;
    ticksRun_ = 0;
    tick();
}

void Listing_ListingsVC::viewWillDisappear(bool animated)
{
    ModuleBaseVC::viewWillDisappear(animated);
    // Ends the chain of ticks at its next step. Replies already under way still count, because the
    // generation stays as it is until the page appears again.
    shown_ = false;
    // A pick left open would act on a listing the trader no longer sees.
    if (profile_.pickClosesWhenPageLeaves) closePick();
}

void Listing_ListingsVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    layoutContent();
}

// The chart, when unfolded, stands between the button line and the table and pushes the table
// down. The no-data label sits a quarter of the way into the table's room: with the chart folded
// and a height of 436, the table starts at 36 and the label at 136.
void Listing_ListingsVC::layoutContent()
{
    const int w = width();
    chartButton_->setGeometry(w - 110, 4, 100, 28);
    int y = 36;
    chart_->setVisible(chartShown_);
    if (chartShown_) {
        chart_->setGeometry(0, y, w, Listing_PriceHistoryView::kHeight);
        y += Listing_PriceHistoryView::kHeight + 4;
    }
    table_->setGeometry(0, y, w, qMax(0, height() - y));
    noData_->setGeometry(0, y + qMax(0, height() - y) / 4, w, 44);
}

// Only notes the commodity; nothing is loaded and the rows stay. A null quote leaves both texts
// empty. Callers that want the list to follow use switchCommodity.
void Listing_ListingsVC::setCommodityQuote(const Listing_BoardRows::Quote& quote)
{
    quote_ = quote;
    page_.commodityID = quote ? quote->commodityID : QString();
    page_.commodityName = quote ? quote->commodityName : QString();
}

void Listing_ListingsVC::switchCommodity(const Listing_BoardRows::Quote& quote)
{
    setCommodityQuote(quote);
    if (!shown_) return;   // the page loads it when it comes on screen
    // The same steps as on appearing, without starting a second chain of ticks. The commodity is
    // set before the reset and read after it, so the reset has to leave it in place.
    ++generation_;
    page_.reset();
    table_->reloadData();
    chart_->setCommodityID(page_.commodityID);
    chart_->viewWillShow();
    queryCommodityPendingDetail();
}

void Listing_ListingsVC::showListings(const QList<Listing_Listing>& listings)
{
    page_.listings = listings;
    // Positions count from 1: after three listings the next page starts at 4.
    page_.start = listings.size() + 1;
    listChanged();
    endLoading();
}

QString Listing_ListingsVC::buyFlag() const
{
    // The side of the listings on this page, not the trader's: the sell page asks with "2" and the
    // buy page with "1". The pick takes the opposite side.
    return isSell_ ? QStringLiteral("2") : QStringLiteral("1");
}

// Builds the query of the standard family only; sendQuery fills the other family's record itself.
// The positions travel as text, and the stamp comes in already settled by the caller.
std::shared_ptr<Listing_PendingOrderQueryRequestVO> Listing_ListingsVC::listingQuery(qint64 first, qint64 last,
                                                                                     const QString& stamp) const
{
    auto request = profile_.makeRecord<Listing_PendingOrderQueryRequestVO>(QStringLiteral("PendingOrderQueryRequestVO"));
    request->commodityID = page_.commodityID;
    request->buyFlag = buyFlag();
    request->startNum = QString::number(first);
    request->endNum = QString::number(last);
    request->snapshootTime = stamp;
    return request;
}

namespace {

// A "my_pending_order_query" reply read as the listings page reads its own family: the same
// positions, change flag, rows and stamp under the other family's names.
TypedReply<Listing_PendingOrderQueryResponseVO> asPendingOrderReply(TypedReply<Listing_MyPendingOrderQueryResponseVO> got)
{
    TypedReply<Listing_PendingOrderQueryResponseVO> out;
    out.error = got.error;
    // A reply that never came passes on just its error, and the callers look at that first.
    if (!got.reply) return out;
    out.reply = std::make_shared<Listing_PendingOrderQueryResponseVO>();
    // A reply without a result stays one after the change of names. The page, poll and rest
    // handlers each test for that case, so it must not turn into an empty result.
    if (const auto& r = got.reply->result) {
        auto result = std::make_shared<Listing_PendingOrderQueryResponseResultVO>();
        result->retCodeText = r->retCodeText;
        result->retMessage = r->retMessage;
        result->commodityID = r->commodityID;
        result->commodityName = r->commodityName;
        result->startNum = r->startID;
        result->endNum = r->endID;
        result->isDataChanged = r->change;
        result->totalRecordNum = r->allCount;
        result->snapshootTime = r->updateTime;
        result->buyFlag = r->buySell;
        result->orderInfo = r->changeData;
        out.reply->result = std::move(result);
    }
    return out;
}

} // namespace

// The one way out for page, poll and rest queries. It picks the request family, and wraps the
// callback so that it runs only for the load and commodity it was sent for. False means that
// nothing was sent and no callback will come.
bool Listing_ListingsVC::sendQuery(qint64 first, qint64 last, const QString& stamp,
                                   std::function<void(TypedReply<Reply>)> done)
{
    const std::shared_ptr<HttpTrade> transport = session_.transport ? session_.transport() : nullptr;
    if (!transport) return false;
    // Both are taken now and compared when the reply comes. A poll sent in generation 4 and
    // answered in generation 5 is dropped without a word, even for the same commodity.
    const quint64 generation = generation_;
    const QString commodityID = page_.commodityID;
    const QPointer<Listing_ListingsVC> self(this);
    // A reply for another commodity or an earlier load changes nothing.
    auto current = [self, generation, commodityID, done = std::move(done)](TypedReply<Reply> reply) {
        if (!self || self->generation_ != generation || self->page_.commodityID != commodityID) return;
        done(std::move(reply));
    };
    // A market whose queries carry no stamp sends "0" whatever the caller passed.
    const QString sentStamp = profile_.listings.stamped ? stamp : QStringLiteral("0");
    if (profile_.listings.family == Listing_BoardProfile::Listings::Family::MyPendingOrder) {
        auto request = profile_.makeRecord<Listing_MyPendingOrderQueryRequestVO>(QStringLiteral("MyPendingOrderQueryRequestVO"));
        request->commodityID = page_.commodityID;
        request->buySell = buyFlag();
        request->startID = QString::number(first);
        request->endID = QString::number(last);
        request->updataTime = sentStamp;
        // The reply is translated before the check and the callback, so the handlers see one kind
        // of result for both families.
        transport->sendAsync<Listing_MyPendingOrderQueryResponseVO>(
            std::shared_ptr<const Listing_MyPendingOrderQueryRequestVO>(request), this,
            [current](TypedReply<Listing_MyPendingOrderQueryResponseVO> reply) { current(asPendingOrderReply(std::move(reply))); });
        return true;
    }
    transport->sendAsync<Reply>(std::shared_ptr<const Listing_PendingOrderQueryRequestVO>(listingQuery(first, last, sentStamp)),
                                this, std::move(current));
    return true;
}

void Listing_ListingsVC::queryCommodityPendingDetail()
{
    // One page at a time within a load: a second would ask the same positions.
    if (pageOut_ == generation_) return;
    // The page model knows which positions come next, so the first load, a reload and a pull-up
    // all come through here and differ only in its start.
    const auto [first, last] = page_.pageRange();
    // The callback may use this directly, because sendQuery runs it only while the page exists.
    const bool sent = sendQuery(first, last, QStringLiteral("0"), [this](TypedReply<Reply> reply) {
        pageOut_.reset();
        if (!reply.ok()) return transportFailed(AlertCause::outcome(), *reply.error);
        const auto& result = reply->result;
        if (result && result->retCode() < 0) {
            // A refused page is the trader's business (a re-logon code ends the logon there);
            // the list stays as it was.
            endLoading();
            if (session_.refusal) session_.refusal(AlertCause::outcome(), reply.reply.get(), result->retCode(), result->retMessage);
            return;
        }
        // A reply without a result leaves the rows alone, but the table is still brought up to
        // date and the loading signs end.
        if (result) page_.takePage(*result);
        listChanged();
        endLoading();
    });
    // Marks the load, not just the fact that a query is out. The mark of a dropped reply is never
    // cleared, yet it blocks nothing, since it no longer equals the current generation.
    if (sent) pageOut_ = generation_;
}

void Listing_ListingsVC::reloadFirstPage()
{
    // Comes first, because the query below would otherwise return at once while a page is still
    // out. The rows stay on screen until the new first page arrives, unlike on a change of
    // commodity.
    ++generation_;
    page_.start = 1;
    queryCommodityPendingDetail();
}

void Listing_ListingsVC::pullDown()
{
    reloadFirstPage();
}

// Asks for the page after the last one taken. If a page is already out, nothing is sent, and the
// reply to that one ends the footer's refreshing as well.
void Listing_ListingsVC::pullUp()
{
    queryCommodityPendingDetail();
}

// Puts away all signs of loading together, as one reply may answer the first load, a pull-down or
// a pull-up. The controls are tested because listings can be shown before viewDidLoad has made
// them.
void Listing_ListingsVC::endLoading()
{
    hideActivityIndicatorView();
    if (table_->refreshHeader()) table_->refreshHeader()->endRefreshing();
    if (table_->refreshFooter()) table_->refreshFooter()->endRefreshing();
}

void Listing_ListingsVC::listChanged()
{
    table_->reloadData();
    // The footer offers more only after a full page; a short one was the last.
    if (RefreshControl* more = table_->refreshFooter()) more->setStateTextHidden(!page_.lastPageFull);
    noData_->setVisible(page_.listings.isEmpty());
    if (!page_.listings.isEmpty()) return;
    // The label shares the table's room and would be covered by it otherwise.
    noData_->raise();
}

// Shared by page, poll and rest queries. The cause passed in keeps them apart: a page's failure is
// an outcome of its own, while those of polls and rests repeat.
void Listing_ListingsVC::transportFailed(const AlertCause& cause, const QorvError& error)
{
    endLoading();
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ 发生错误 = %@", objectName(), text);
    if (session_.transportFailure) session_.transportFailure(cause, error, text);
}

// Schedules itself again after each step for as long as the page is shown. Leaving the page breaks
// the chain, and viewWillAppear starts a new one.
void Listing_ListingsVC::tick()
{
    if (!shown_) return;
    ++ticksRun_;
    // If kTicksPerPoll were 3, count 0 would poll and become 1, counts 1 and 2 would pass, and
    // count 3 would poll again: one poll every three ticks.
    if (tickCount_ % kTicksPerPoll == 0) {
        tickCount_ = 1;
        poll();
    } else {
        ++tickCount_;
    }
    const QPointer<Listing_ListingsVC> self(this);
    ticks_->schedule(kTickMs, [self] {
        if (self) self->tick();
    });
}

// Each listing is a section of its own, so the section number is the listing's index. The lowest
// and highest are searched for, which makes the order of the cells irrelevant. With no cell in
// view the answer is the same as for the first listing alone.
QPair<int, int> Listing_ListingsVC::visibleRows() const
{
    int first = -1, last = -1;
    for (QWidget* cell : Listing_Board::cellsInView(table_)) {
        bool found = false;
        const IndexPath at = table_->indexPathForCell(cell, &found);
        if (!found) continue;
        if (first < 0 || at.section < first) first = at.section;
        if (at.section > last) last = at.section;
    }
    if (first < 0) return {0, 0};
    return {first, last};
}

void Listing_ListingsVC::poll()
{
    // While the trader scrolls, the visible rows are still changing and the query at rest will ask
    // for them. A poll still out in this load is not doubled.
    if (dragging_ || pollOut_ == generation_) return;
    visible_ = visibleRows();
    const auto [sn, en] = Listing_ListingPage::pollRange(visible_.first, visible_.second);
    // Unlike the page and rest queries, a poll passes the stamp the page model holds.
    const bool sent = sendQuery(sn, en, page_.stamp, [this](TypedReply<Reply> reply) {
        pollOut_.reset();
        if (!reply.ok()) {
            // Every poll fails again while the cause lasts: one alert stands for them all.
            if (!profile_.listings.quietPolls) return transportFailed(AlertCause::repeating(QStringLiteral("poller")), *reply.error);
            QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        const auto& result = reply->result;
        // A reply without a result is passed over quietly; the next poll asks again.
        if (!result) return;
        const qint64 code = result->retCode();
        // With quietPolls set, even a code that ends the logon is only logged here. The rows stay
        // as they are for each negative code.
        if (code < 0) {
            // Only a code that ends the logon is the trader's business; the poll goes on.
            if (!profile_.listings.quietPolls && session_.isReLogonCode && session_.isReLogonCode(code) && session_.refusal)
                session_.refusal(AlertCause::repeating(QStringLiteral("poller")), reply.reply.get(), code, result->retMessage);
            else QORV_LOG_INFO("请求失败");
            return;
        }
        // The drag is read when the reply comes, not when the poll went out, as scrolling may have
        // begun in between. The table reloads only when the merge reports a change.
        if (page_.takePoll(*result, dragging_)) listChanged();
    });
    if (sent) pollOut_ = generation_;
}

// Turns the scroll bar's signals into a begin and an end of dragging. The slider has its own press
// and release; other scrolling only changes the value, so it counts as ended once the value has
// held still for kScrollSettleMs.
void Listing_ListingsVC::watchScrolling()
{
    auto* area = table_->findChild<QScrollArea*>();
    if (!area) return;
    QScrollBar* bar = area->verticalScrollBar();
    const auto settled = [this] {
        // A release ends the drag at once. A settle timer that fires after it finds no drag and
        // sends no second query.
        if (!dragging_) return;
        // The drag is ended before the refresh, so a poll reply that comes meanwhile is merged as
        // for a list at rest.
        scrollViewDidEndDragging();
        scrollViewDidEndDecelerating();
    };
    connect(bar, &QAbstractSlider::sliderPressed, this, [this] { scrollViewWillBeginDragging(); });
    connect(bar, &QAbstractSlider::sliderReleased, this, settled);
    connect(bar, &QAbstractSlider::valueChanged, this, [this, bar, settled] {
        // A held slider is covered by its press and release, and movement on a page not shown is
        // no scrolling by the trader.
        if (bar->isSliderDown() || !shown_) return;
        if (!dragging_) scrollViewWillBeginDragging();
        // Each change makes the timers before it void. Of three changes in a row only the last
        // timer still finds its own number and settles the list.
        const quint64 serial = ++scrollSerial_;
        const QPointer<Listing_ListingsVC> self(this);
        scrolls_->schedule(kScrollSettleMs, [self, serial, settled] {
            if (self && serial == self->scrollSerial_) settled();
        });
    });
}

void Listing_ListingsVC::scrollViewWillBeginDragging()
{
    dragging_ = true;
    QORV_LOG_INFO("-------------------------------------开始拖拽了------------------------------------");
}

void Listing_ListingsVC::scrollViewDidEndDragging()
{
    visible_ = visibleRows();
    dragging_ = false;
}

void Listing_ListingsVC::scrollViewDidEndDecelerating()
{
    // Read again, because the list can have moved on since the drag ended, and the refresh asks
    // for exactly these rows.
    visible_ = visibleRows();
    refreshAtRest();
}

void Listing_ListingsVC::refreshAtRest()
{
    // Kept for the reply: a poll or another scroll may have set visible_ anew by then, while the
    // rows that arrive belong to the place asked for.
    const int first = visible_.first;
    const auto [sn, en] = Listing_ListingPage::restRange(visible_.first, visible_.second);
    sendQuery(sn, en, QStringLiteral("0"), [this, first](TypedReply<Reply> reply) {
        if (!reply.ok()) {
            // A refresh at every rest of the list: its failures repeat like a poll's.
            if (!profile_.listings.quietPolls) return transportFailed(AlertCause::repeating(QStringLiteral("list refresh")), *reply.error);
            QORV_LOG_ERROR("%@ occur error=%@", objectName(), HttpTrade::errorTextForCode(reply.error->code));
            return;
        }
        if (reply->result && page_.takeRest(*reply->result, first)) listChanged();
    });
}

// One button with three results: an open chart folds, a chart with data unfolds, and one without
// data stays folded and says so. Only the first two change the layout, so the third returns early.
void Listing_ListingsVC::showQuotationButtonClick()
{
    if (chartShown_) {
        chartShown_ = false;
    } else if (!chart_->isHaveData()) {
        const QString text = textOf(profile_, QStringLiteral("TheCommodityNoHistoryData"));
        if (profile_.listings.noHistoryByAlert) {
            ModuleAlerts::present(profile_.module.moduleKey(), AlertCause::repeating(QStringLiteral("price history")),
                                  [text, button = textOf(profile_, QStringLiteral("confirmButtonTitile"))] {
                                      auto* alert = new AlertController(QString(), text);
                                      alert->addAction(button, AlertAction::Style::Cancel);
                                      return alert;
                                  });
            return;
        }
        // A passing notice, not an alert to dismiss: the chart simply stays folded.
        ModuleAlerts::showInfoFrame(text, this, kNoHistoryNoticeBottom);
        return;
    } else {
        chartShown_ = true;
    }
    layoutContent();
}

int Listing_ListingsVC::numberOfSectionsInTableView(TableView*)
{
    // One section per listing with a single row in it, which lets the section header's height
    // serve as the gap between listings.
    return static_cast<int>(page_.listings.size());
}

int Listing_ListingsVC::numberOfRowsInSection(TableView*, int)
{
    return 1;
}

qreal Listing_ListingsVC::heightForHeaderInSection(TableView*, int section)
{
    const qreal gap = profile_.listings.gap;
    if (gap <= 0) return 0;
    // The first listing gets next to no gap above it. With a gap of 10 the headers are 0.1, 10, 10
    // and so on; a gap of zero or less gives none at all.
    return section == 0 ? 0.1 : gap;
}

QWidget* Listing_ListingsVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    const QString identifier = profile_.module.className(QStringLiteral("CommodityDetailCell"));
    auto* cell = qobject_cast<Listing_ListingCell*>(table->dequeueReusableCell(identifier));
    if (!cell) {
        cell = new Listing_ListingCell(profile_);
        // Connected once, when the cell is made. The listing's index is read from the tag at the
        // tap, so a reused cell needs no new connection.
        connect(cell, &Listing_ListingCell::pickTapped, this, [this, cell] { pickOrderButtonClick(View::tag(cell)); });
    }
    // Must be set on each use of the cell, since the pick button finds its listing by this number
    // alone.
    View::setTag(cell, indexPath.section);
    if (indexPath.section < page_.listings.size()) cell->matchDataWith(page_.listings.at(indexPath.section));
    return cell;
}

// ---------------------------------------------------------------- pick

void Listing_ListingsVC::pickOrderButtonClick(int tag)
{
    // The tag can be older than the list, which a poll may have shortened. While lock_ is held, a
    // further tap opens nothing.
    if (tag < 0 || tag >= page_.listings.size() || lock_.isLocked()) return;
    // The listing as it is at the tap: a poll may change the row before the confirmation.
    const Listing_Listing listing = page_.listings.at(tag);
    // The price the sheet shows is the one the pick sends; a listing without one offers no
    // pick (its row shows no button).
    const std::optional<QString> price = Listing_PickRules::pickPrice(listing, profile_.pickPriceAsReceived);
    if (!price) return;
    Listing_PickSheetView* sheet = nullptr;
    if (profile_.pickOnOverlay) {
        // The panel may fail to open; without a sheet there is nothing to fill, and the pick ends
        // here.
        sheet = openPickPanel();
        if (!sheet) return;
    } else {
        const QString storyboard = profile_.module.className(QStringLiteral("BottomWindowPage"));
        const QString identifier = profile_.module.className(QStringLiteral("BottomWindowVC"));
        auto* window = Storyboard::contains(storyboard, identifier)
                           ? qobject_cast<BottomWindowVC*>(Storyboard::instantiate(storyboard, identifier))
                           : nullptr;
        if (!window) window = new BottomWindowVC;
        window->setModalPresentationStyle(PresentationStyle::Custom);
        window->followSessionOf(profile_.module);
        MainWindow* main = MainWindow::keyWindow();
        // The window goes over the root page where there is one, so it covers more than this
        // page's own area.
        ViewController* presenter = main && main->rootViewController() ? main->rootViewController() : this;
        presenter->presentViewController(window, false);
        sheet = new Listing_PickSheetView(profile_);
        // Tells the sheet which window it is in; its refusals are shown over that window and its
        // keyboard handling goes through it.
        sheet->weakBottomWindowVC = window;
        window->initBottomWindowWith(sheet, Listing_PickSheetView::kHeight);
        window_ = window;
    }
    sheet->label(QStringLiteral("commodityNameLabel"))->setText(listing.commodityName);
    sheet->label(QStringLiteral("commodityIDLabel"))->setText(listing.commodityID);
    sheet->label(QStringLiteral("pendingOrderPriceLabel"))->setText(*price);
    sheet->label(QStringLiteral("surplusPendingOrderCountLabel"))->setText(AmountFormat::figureAsReceived(listing.surplusOrderCount));
    sheet->label(QStringLiteral("pendingOrderTimeLabel"))->setText(listing.orderTime);
    sheet->label(QStringLiteral("pengdingOrderNumLabel"))->setText(listing.orderNum);
    sheet->label(QStringLiteral("pengdingOrderCodeLabel"))->setText(listing.pengdingOrderCode);
    // The step shown is the one the check holds the count to.
    sheet->label(QStringLiteral("minChangeQualityLabel"))
        ->setText(profile_.pickStepText ? profile_.pickStepText(listing.commodityID)
                                        : (quote_ ? quote_->minChangeQuantity : QString()));
    // The trader takes the other side of the listing: on the page of sell listings the pick is a
    // buy.
    sheet->isSell = !isSell_;
    const QPointer<Listing_PickSheetView> weakSheet(sheet);
    // The check works on copies, so that it holds the count to the listing, step and rules of the
    // tap, even if the page has changed its commodity since.
    const Listing_BoardProfile profile = profile_;
    const Listing_BoardSession session = session_;
    const QString minStep = quote_ ? quote_->minChangeQuantity : QString();
    sheet->checkSafety = [weakSheet, profile, session, listing, minStep]() -> QString {
        if (!weakSheet) return QString();
        Listing_PickEntry entry;
        entry.count = weakSheet->pickOrderCountTF()->text();
        // The remainder as it stood at the tap, the same one the sheet shows.
        entry.remaining = listing.surplusOrderCount;
        entry.minStep = minStep;
        entry.commodityID = listing.commodityID;
        entry.side = weakSheet->isSell ? OrderSide::Sell : OrderSide::Buy;
        entry.contract = weakSheet->isContract();
        // A null key means the entry passed and is handed on as a null text, which the sheet reads
        // as no objection. Another key is turned into its text for the alert.
        const QString key = Listing_PickRules::checkFor(profile, session, entry);
        return key.isNull() ? QString() : textOf(profile, key);
    };
    const QPointer<Listing_ListingsVC> self(this);
    // The check has passed when this runs. The two roads part again here: a confirmation page over
    // the panel, or an alert over the bottom window.
    sheet->confirmBlock = [self, listing] {
        if (!self) return;
        if (self->profile_.pickOnOverlay) self->showConfirmPage(listing);
        else self->showAffirm(listing);
    };
    sheet_ = sheet;
}

Listing_PickSheetView* Listing_ListingsVC::openPickPanel()
{
    Listing_PickPanelPage* page = modulePage<Listing_PickPanelPage>(profile_.pickPanel);
    if (!page) page = new Listing_PickPanelPage(profile_);
    OverlayPage::Options options;
    // The panel must survive its own confirm, because that only starts the check, and the count is
    // read from its field when the order is made up.
    options.keepOnConfirm = true;
    options.closeOnOutsideTap = true;
    options.closeWhenOpenerLeaves = profile_.pickClosesWhenPageLeaves;
    page->setOptions(options);
    // The panel's own order button checks and asks for confirmation; it never closes it.
    const QPointer<Listing_PickPanelPage> weak(page);
    page->setPromiseBlock([weak] {
        if (weak) weak->sheet()->buttonSubmitClick();
    });
    // Over the window this page is in (the key window when it is in none).
    if (!page->showOver(this, qobject_cast<MainWindow*>(window()))) return nullptr;
    // Noted only once the panel is really up, so panel_ does not point to a page that was refused.
    panel_ = page;
    return page->sheet();
}

// Puts the order together from the session, the listing at the tap and the count in the field at
// this moment. It must run while the sheet is still there, since a sheet already gone gives an
// empty quantity.
Listing_BoardProfile::PickOrder Listing_ListingsVC::pickOrderOf(const Listing_Listing& listing, bool sell,
                                                                bool contract) const
{
    Listing_BoardProfile::PickOrder order;
    order.traderID = session_.traderID ? session_.traderID() : QString();
    order.sessionID = session_.sessionID ? session_.sessionID() : QString();
    order.commodityID = listing.commodityID;
    order.buySellSign = sell ? QStringLiteral("2") : QStringLiteral("1");
    order.contractTransferSign = contract ? QStringLiteral("1") : QStringLiteral("2");
    // Worked out by the same rule and from the same copy of the listing as the price on the sheet,
    // so the two agree.
    order.price = Listing_PickRules::pickPrice(listing, profile_.pickPriceAsReceived).value_or(QString());
    order.quantity = sheet_ ? sheet_->pickOrderCountTF()->text() : QString();
    order.listingNumber = listing.orderNum;
    return order;
}

void Listing_ListingsVC::showConfirmPage(const Listing_Listing& listing)
{
    // The confirmation needs the panel to lie over and the sheet to read the count from; either
    // can have gone since the button was pressed.
    if (!panel_ || !sheet_) return;
    Listing_PickConfirmPage* page = modulePage<Listing_PickConfirmPage>(profile_.pickConfirm);
    if (!page) page = new Listing_PickConfirmPage(profile_);
    // Fixed now and used both for the button's side and for the order, so what the trader confirms
    // is the side that goes out.
    const bool sell = sheet_->isSell;
    page->setSide(!sell);
    page->content()->commodityNameLabel()->setText(listing.commodityName);
    page->content()->commodityIDLabel()->setText(listing.commodityID);
    page->content()->countLabel()->setText(sheet_->pickOrderCountTF()->text());
    page->content()->priceLabel()->setText(Listing_PickRules::pickPrice(listing, profile_.pickPriceAsReceived).value_or(QString()));
    const QPointer<Listing_ListingsVC> self(this);
    page->setPromiseBlock([self, listing, sell] {
        // What goes out is taken at the confirmation; the panel stays up under it.
        if (self && self->sheet_) self->sendPick(self->pickOrderOf(listing, sell, true));
    });
    // Over the panel, for it: the confirmation goes with the panel.
    if (page->showOver(panel_.data(), qobject_cast<MainWindow*>(window()))) confirmPage_ = page;
}

// Serves both roads: the pointer of the one not in use is null. Cancelling the panel takes a
// confirmation over it along.
void Listing_ListingsVC::closePick()
{
    if (panel_) panel_->cancel();
    if (window_) window_->dismissViewController(false);
}

void Listing_ListingsVC::showAffirm(const Listing_Listing& listing)
{
    if (!window_ || !sheet_) return;
    const bool sell = sheet_->isSell;
    const bool contract = sheet_->isContract();
    // The side and the kind together choose the button's text, so a sell by contract takes
    // rbSellOKAction and a buy by transfer robBuyOKAction.
    const QString confirmKey = sell ? (contract ? QStringLiteral("rbSellOKAction") : QStringLiteral("robSellOKAction"))
                                    : (contract ? QStringLiteral("rbBuyOKAction") : QStringLiteral("robBuyOKAction"));
    auto* content = new Listing_PickAffirmView;
    content->commodityNameLabel()->setText(listing.commodityName);
    content->commodityIDLabel()->setText(listing.commodityID);
    content->countLabel()->setText(sheet_->pickOrderCountTF()->text());
    content->priceLabel()->setText(Listing_PickRules::pickPrice(listing, profile_.pickPriceAsReceived).value_or(QString()));
    auto* alert = new CustomAlertVC(profile_.module, session_.hooks);
    alert->setObjectName(profile_.module.className(QStringLiteral("CustomAlertVC")));
    alert->setModalPresentationStyle(PresentationStyle::Custom);
    window_->presentViewController(alert, false);
    // The view is loaded before the title, buttons and content are put into it.
    alert->loadViewIfNeeded();
    alert->initBaseViewWithTitle(textOf(profile_, QStringLiteral("confirmPickBill")), textOf(profile_, confirmKey),
                                 sell ? kSellColour : kBuyColour, textOf(profile_, QStringLiteral("cancelButtonTitile")),
                                 content, Listing_PickAffirmView::kHeight);
    const QPointer<Listing_PickSheetView> sheet(sheet_);
    // Back to the count field, so the trader can correct the number straight away.
    alert->cancelBlock = [sheet] {
        if (sheet) InputViews::becomeFirstResponder(sheet->pickOrderCountTF());
    };
    const QPointer<Listing_ListingsVC> self(this);
    const QPointer<CustomAlertVC> weakAlert(alert);
    const QPointer<BottomWindowVC> weakWindow(window_);
    alert->confirmBlock = [self, sheet, weakAlert, weakWindow, listing, sell, contract] {
        if (!self || !sheet) return;
        // What goes out is taken now: the sheet goes with its window.
        const Listing_BoardProfile::PickOrder order = self->pickOrderOf(listing, sell, contract);
        if (weakAlert) weakAlert->dismissViewController(false);
        // Two orders of events. Where the sheet stays until success, the pick goes out with it
        // still open; otherwise the window closes first and the pick follows once it is gone, with
        // the order made up beforehand.
        if (!weakWindow || self->profile_.pickSheetStaysUntilSuccess) return self->sendPick(order);
        weakWindow->dismissViewController(false, [self, order] {
            if (self) self->sendPick(order);
        });
    };
    affirm_ = alert;
}

void Listing_ListingsVC::sendPick(const Listing_BoardProfile::PickOrder& order)
{
    const std::shared_ptr<HttpTrade> transport = session_.transport ? session_.transport() : nullptr;
    // Without a connection or a way to build the order there is nothing to send. The builder may
    // also decline by giving null.
    if (!transport || !profile_.makePickOrder) return;
    const std::shared_ptr<RequestVO> request = profile_.makePickOrder(order);
    if (!request) return;
    // The pick's outcome is told also once the trader has left the page; only what belongs
    // to the page waits for it.
    const bool sent = lock_.sendOutliving<ResponseVO>(
        *transport, std::shared_ptr<const RequestVO>(request), this,
        std::function<void(TypedReply<ResponseVO>, Listing_ListingsVC*)>(
            [profile = profile_, session = session_, sender = objectName()](TypedReply<ResponseVO> reply,
                                                                           Listing_ListingsVC* page) {
                // The page pointer is null once the trader has left, so the handler works from its
                // own copies of the profile, session and name and uses the page only where there
                // is one.
                if (page) page->endLoading();
                if (!reply.ok()) {
                    pickFailed(profile, session, sender, page, *reply.error);
                    return;
                }
                const ResponseResultVO* result = profile.pickOrderResult ? profile.pickOrderResult(*reply.reply) : nullptr;
                // An answer that holds no result for this kind of order is told neither as a
                // success nor as a refusal.
                if (!result) return;
                const qint64 code = result->retCode();
                if (code < 0) {
                    QORV_LOG_ERROR("###摘单请求出错:%@", result->retMessage);
                    const QPointer<Listing_ListingsVC> self(page);
                    // For these codes the bottom window closes once the refusal has been dealt
                    // with. For the others the sheet stays, so the trader can change the entry.
                    if (profile.pickClosingCodes.contains(code) && session.refusalThen) {
                        session.refusalThen(AlertCause::outcome(), reply.reply.get(), code, result->retMessage, [self] {
                            if (self && self->window_) self->window_->dismissViewController(false);
                        });
                        return;
                    }
                    if (session.refusal) session.refusal(AlertCause::outcome(), reply.reply.get(), code, result->retMessage);
                    return;
                }
                pickSucceeded(profile, page);
            }),
        // A sheet left open keeps no count that a second confirm would pick again.
        [this] {
            if (sheet_) sheet_->pickOrderCountTF()->clear();
        });
    // Shown only when a request went out, since it is the reply that takes the sign away again.
    if (sent) showActivityIndicatorView();
}

// Sorts a failed pick into two cases: an order whose answer was lost, which may have been carried
// out, and a plain failure, which is just reported. It takes all it needs as arguments because the
// page may be null.
void Listing_ListingsVC::pickFailed(const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                                    const QString& sender, Listing_ListingsVC* page, const QorvError& error)
{
    const auto show = [&](const QString& text) {
        if (session.transportFailure) session.transportFailure(AlertCause::outcome(), error, text);
    };
    // Once the order went out, its outcome is unknown: a sheet left open keeps no count
    // that a second confirm would pick again, and the listings (the module's too) are
    // asked again.
    const QPointer<Listing_ListingsVC> self(page);
    const bool lost = LostAnswer::handle(
        error, profile.module,
        {sender,
         [self] {
             if (self && self->sheet_) self->sheet_->pickOrderCountTF()->clear();
         },
         show,
         [self, post = LostAnswer::postRequery(profile.module, profile.orderNotification, page)] {
             // The notification tells the module's other screens to ask again; this page, if still
             // there, reloads at once without waiting for its own notice delay.
             post();
             if (self) self->reloadFirstPage();
         }});
    // A lost answer has been told and followed up already; going on would report it twice.
    if (lost) return;
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", sender, text);
    show(text);
}

void Listing_ListingsVC::pickSucceeded(const Listing_BoardProfile& profile, Listing_ListingsVC* page)
{
    // Posted before the alert, so lists are refreshed even if the trader leaves the alert
    // standing. This page observes the same name and reloads after its delay.
    ModuleNotifications::post(profile.module, profile.orderNotification, static_cast<QObject*>(page));
    // On the module's road, as its refusals and checks: a check alert or a refusal on
    // screen is closed first, never covered.
    const QPointer<Listing_ListingsVC> self(page);
    ModuleAlerts::present(profile.module.moduleKey(), AlertCause::outcome(), [self, profile] {
        auto* alert = new AlertController(textOf(profile, QStringLiteral("promptInfo")),
                                          textOf(profile, QStringLiteral("pickOrderSuccess")));
        alert->addAction(textOf(profile, QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default,
                         [self, module = profile.module, refresh = profile.buyRefreshNotification](AlertAction*) {
                             // The sheet closes when the trader confirms the success, not when the
                             // reply comes. The refresh notification below goes out even if the
                             // page has gone by then.
                             if (self) {
                                 self->closePick();
                                 self->queryCommodityPendingDetail();
                             }
                             if (!refresh.isEmpty()) ModuleNotifications::post(module, refresh);
                         });
        return alert;
    });
}

// ---------------------------------------------------------------- frame

Listing_DetailFrameVC::Listing_DetailFrameVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent)
    : Listing_TwoPageFrameVC(profile, session,
                             {QStringLiteral("sellPendingOrder"), QStringLiteral("buyPendingOrder")}, profile.detailPage,
                             QStringLiteral("BuyOrSellCommodityDetailFrameVC"), parent)
{
}

void Listing_DetailFrameVC::viewDidLoad()
{
    Listing_TwoPageFrameVC::viewDidLoad();
    // The title bar shows only in mode "0".
    setTitleBarHidden(session_.mode() != QLatin1String("0"));
    auto* titleView = new QWidget;
    title_ = new Label(titleView);
    titleUser_ = new Label(titleView);
    title_->setObjectName(QStringLiteral("titleLabel"));
    titleUser_->setObjectName(QStringLiteral("titleUserLabel"));
    for (Label* l : {title_, titleUser_}) {
        l->setAlignment(Qt::AlignHCenter);
        l->setTextColor(Qt::white);
    }
    titleUser_->setLabelFont(Fonts::system(13));
    // The page may not have its width yet, so at least 320 is assumed. A width of 375 gives labels
    // of 280 inside a title view of 300.
    const int w = qMax(width(), 320) - 95;
    titleView->resize(w + 20, 44);
    title_->setGeometry(10, 0, w, 21);
    titleUser_->setGeometry(10, 21, w, 21);
    // A quote set before the page loaded is written here; one set later is written by
    // setCommodityQuote.
    title_->setText(quote_ ? quote_->commodityName : QString());
    titleUser_->setText(quote_ ? quote_->commodityID : QString());
    navigationItem()->setTitleView(titleView);
}

void Listing_DetailFrameVC::setCommodityQuote(const Listing_BoardRows::Quote& quote)
{
    quote_ = quote;
    // The labels exist only after viewDidLoad, so before that the quote is just kept. A null quote
    // empties both lines.
    if (title_) title_->setText(quote ? quote->commodityName : QString());
    if (titleUser_) titleUser_->setText(quote ? quote->commodityID : QString());
}

ViewController* Listing_DetailFrameVC::makePage(int index)
{
    Listing_ListingsVC* page = moduleScreen<Listing_ListingsVC>(profile_.detailPage);
    if (!page) page = new Listing_ListingsVC(profile_, session_);
    // Page 0 lists sell orders and page 1 buy orders, in the order of the frame's two titles. Side
    // and commodity are set before the page appears, as its first query reads both.
    page->setIsSell(index == 0);
    page->setCommodityQuote(quote_);
    return page;
}

// Null when there is no listings page at that index, which callers have to test for.
Listing_ListingsVC* Listing_DetailFrameVC::listingsPage(int index) const
{
    return qobject_cast<Listing_ListingsVC*>(pageController(index));
}

void Listing_DetailFrameVC::openSearch()
{
    if (!session_.presentSearch) return;
    const QPointer<Listing_DetailFrameVC> self(this);
    session_.presentSearch(this, [self](const QString& commodityID) {
        // A null ID means that nothing was chosen, and the frame keeps its commodity.
        if (self && !commodityID.isNull()) self->searchChose(commodityID);
    });
}

void Listing_DetailFrameVC::searchChose(const QString& commodityID)
{
    setCommodityQuote(Listing_Board::quoteFor(profile_, session_, commodityID));
    for (int i = 0; i < pageCount(); ++i)
        if (Listing_ListingsVC* page = listingsPage(i)) {
            // Only the page in view loads the new commodity now. The other one just notes it and
            // loads when the trader turns to it, which saves a query for rows nobody sees.
            if (i == currentPage()) page->switchCommodity(quote_);
            else page->setCommodityQuote(quote_);
        }
}

} // namespace qorv
