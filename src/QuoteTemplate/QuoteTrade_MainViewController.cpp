/*
 * Shows the chosen commodity and its latest prices above the module's tabs, with the module memory
 * as the shared state between them. Each appearance settles the chosen commodity in the memory and
 * then draws the header from it. A picker confirmation takes the same path and also tells the
 * order tabs. Quotation and trade-day notifications arrive on other threads and only post a redraw
 * to the GUI thread. The last drawn buy and sell prices stay here, because the arrows and box
 * colours come from comparing them with the new ones.
 */
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "TradeKit/AmountFormat.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QVariant>

namespace qorv {

namespace {

constexpr int kLineHeight = 44;
constexpr int kBoxHeight = 40;
constexpr int kHighLowHeight = 22;
const QColor kLineGrey{203, 204, 204};

// Keeps the profile's order, so a page index of the tab frame is also an index into mainTabs. The
// range checks on selectVC_ rely on this.
QList<TitleTabFrameVC::Page> quoteTabPages(const QuoteTradeProfile& profile)
{
    QList<TitleTabFrameVC::Page> pages;
    for (const auto& tab : profile.mainTabs) pages.append({tab.titleKey, tab.screen.storyboard, tab.screen.identifier});
    return pages;
}

} // namespace

QuoteTrade_MainViewController::QuoteTrade_MainViewController(QuoteTradeProfile profile, QWidget* parent)
    : QuoteTrade_BaseVC(std::move(profile), parent)
{
    // The parameter has been moved from and hides the method of the same name, so the identifier
    // is read through this->profile().
    setObjectName(this->profile().mainScreen.identifier);
}

QuoteTrade_MainViewController::~QuoteTrade_MainViewController()
{
    // The notification callbacks capture this screen, so they must be gone before it is.
    NotificationCenter::defaultCenter().removeObserver(this);
}

// Takes effect only before the view loads, as viewDidLoad reads selectVC_ once to set the first
// page. With three tabs, key 2 opens the third, while 0, -1 and 3 all open the first.
void QuoteTrade_MainViewController::setSelectWithE_IssueFunctionKey(qint64 key)
{
    selectVC_ = key >= 1 && key < profile().mainTabs.size() ? key : 0;
}

// The precision is held between 0 and 15: -1 formats as 0 decimals and 20 as 15.
QString QuoteTrade_MainViewController::StringWithDouble(double value, long precision)
{
    return QuoteTrade_FormatColItemInfo_Tools::fixed(value, static_cast<int>(qBound(0L, precision, 15L)));
}

int QuoteTrade_MainViewController::decimalsOfSpread(const QString& spread)
{
    // The shortest plain text of the step as a number: 0.01 gives 2, 0.5 gives 1, 1 gives 0,
    // 0.00001 gives 5 (its 'g' text "1e-05" would count 3). A
    // step sent as a word says nothing of the price's decimals: a known price is not rounded
    // to a whole number for it, it shows the kit's two decimals.
    if (!spread.trimmed().isEmpty() && !AmountFormat::readsAsFigure(spread)) return 2;
    const QString text = Figure::of(QuoteTradeRead::asDouble(spread)).plainText();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Counts what follows the point: "0.25" has 4 characters with the point at index 1, so 4 - 1 -
    // 1 = 2.
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

// Also serves as a key: the picker finds the shown commodity by comparing this text with the
// field's. Both the field and the comparison must therefore get their text from here.
QString QuoteTrade_MainViewController::lineText(const QuoteTrade_CommodityQueryInfo& info) const
{
    return QStringLiteral("%1 (%2)").arg(info.commodityName, info.commodityID);
}

// Builds the whole header even when the profile hides the commodity line, so that the drawing and
// layout methods can use its widgets without null checks. The observers and the first layout come
// last, when every widget exists.
void QuoteTrade_MainViewController::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    const Bundle bundle = profile().module.bundle();

    mainView_ = new QWidget(this);
    mainView_->setObjectName(QStringLiteral("mainView"));
    txfQuoteInfoName_ = new TextField(mainView_);
    txfQuoteInfoName_->setObjectName(QStringLiteral("txfQuoteInfoName"));
    commodityButton_ = new Button(mainView_);
    commodityButton_->setObjectName(QStringLiteral("commodityButton"));
    Layer::of(commodityButton_)->setBorderWidth(1);
    Layer::of(commodityButton_)->setBorderColor(kLineGrey);
    quotationButton_ = new Button(mainView_);
    quotationButton_->setObjectName(QStringLiteral("quotationButton"));
    quotationButton_->setTitle(text(QStringLiteral("goQuotation")));
    quotationButton_->setTitleColor(kRisingColor);
    connect(commodityButton_, &QAbstractButton::clicked, this, [this] { openPicker(); });
    connect(quotationButton_, &QAbstractButton::clicked, this, [this] { buttonGoQuotation(); });
    connect(txfQuoteInfoName_, &TextField::didBeginEditing, this, [this] {
        // The picker opens on the row of the commodity shown.
        const auto list = QuoteTrade_MemoryData::forProfile(profile())->commodityInfoArray();
        for (int i = 0; i < list->size(); ++i)
            if (lineText(*list->at(i)) == txfQuoteInfoName_->text()) {
                mainPickerView_->selectRow(i, 0, true);
                // Set here as well as in the picker, so that confirming without turning the wheel
                // keeps the commodity shown.
                row_ = i;
                break;
            }
    });

    buyView_ = new QWidget(mainView_);
    sellView_ = new QWidget(mainView_);
    labBuyPrice_ = new Label(QStringLiteral("--"), buyView_);
    labSellPrice_ = new Label(QStringLiteral("--"), sellView_);
    imageViewUpDownBuy_ = new ImageView(QPixmap(), buyView_);
    imageViewUpDownSell_ = new ImageView(QPixmap(), sellView_);
    auto* buyTitle = new Label(text(QStringLiteral("buyPriceTitle")), buyView_);
    auto* sellTitle = new Label(text(QStringLiteral("sellPriceTitle")), sellView_);
    buyTitle->setObjectName(QStringLiteral("buyTitle"));
    sellTitle->setObjectName(QStringLiteral("sellTitle"));
    for (Label* l : {labBuyPrice_, labSellPrice_, buyTitle, sellTitle}) l->setTextColor(Qt::white);
    // Both boxes start in the rising colour and keep it until showDirection sees a move.
    View::setBackgroundColor(buyView_, kRisingColor);
    View::setBackgroundColor(sellView_, kRisingColor);
    labHeightPrice_ = new Label(QStringLiteral("--"), mainView_);
    labLowPrice_ = new Label(QStringLiteral("--"), mainView_);

    mainPickerView_ = new PickerView;
    mainPickerView_->setDataSource(this);
    InputViews::setInputView(txfQuoteInfoName_, mainPickerView_);

    tabs_ = new TitleTabFrameVC(profile().module, sessionHooks(profile()), quoteTabPages(profile()), QString(),
                                TitleTabFrameVC::PageMaking::AllAtLoad, this);
    tabs_->setObjectName(QStringLiteral("mainSegment"));
    // Given before the tab frame loads its view, so that it loads with the requested page as its
    // first.
    tabs_->setFirstPageIndex(selectVC_);
    addChildViewController(tabs_);
    tabs_->loadViewIfNeeded();
    connect(tabs_->titleBar(), &TitleTabBar::titleTapped, this, [this](int i) { segmentDidChange(i); });
    mainView_->setVisible(profile().showsCommodityLine);

    setLogoTitle(QString());
    // Quotations come on the quotation thread and a new trade day on the trade-time
    // thread: the header is drawn on the GUI thread, from the memory's published table.
    const auto redraw = [this](const Notification&) { MainQueue::post(this, [this] { updataQuotation(); }); };
    ModuleNotifications::observe(profile().module, profile().quotationNotification, this, redraw);
    ModuleNotifications::observe(profile().module, profile().tradeDayNotification, this, redraw);
    layoutScreen();
}

// Places everything by hand from the current size; viewDidLoad and each resize call it.
void QuoteTrade_MainViewController::layoutScreen()
{
    // A resize can come before the view is loaded, when there is nothing to place yet.
    if (!mainView_) return;
    const int w = width();
    // The three rows make 44 + 40 + 22 = 106; without the commodity line the header takes 0 and
    // the tabs get the full height.
    const int headerHeight = profile().showsCommodityLine ? kLineHeight + kBoxHeight + kHighLowHeight : 0;
    mainView_->setGeometry(0, 0, w, headerHeight);
    const int quoteWidth = 90;
    // At a width of 320 the field spans 10 to 210 and the quotation button 220 to 310. The qMax
    // keeps a very narrow screen from giving a negative width.
    txfQuoteInfoName_->setGeometry(10, 6, qMax(0, w - quoteWidth - 30), kLineHeight - 12);
    // The button covers the field exactly and, being created after it, lies on top. A tap
    // therefore reaches the button, which opens the picker by giving the field the focus.
    commodityButton_->setGeometry(txfQuoteInfoName_->geometry());
    quotationButton_->setGeometry(w - quoteWidth - 10, 6, quoteWidth, kLineHeight - 12);
    const int half = w / 2;
    buyView_->setGeometry(0, kLineHeight, half, kBoxHeight);
    // The sell box takes the odd pixel: a width of 321 splits into 160 and 161.
    sellView_->setGeometry(half, kLineHeight, w - half, kBoxHeight);
    for (QWidget* box : {buyView_, sellView_}) {
        const int bw = box->width();
        // The titles are found by the object names set in viewDidLoad; a name changed in one place
        // only would make this lookup return null.
        box->findChild<Label*>(box == buyView_ ? QStringLiteral("buyTitle") : QStringLiteral("sellTitle"))
            ->setGeometry(10, 0, bw / 3, kBoxHeight);
    }
    labBuyPrice_->setGeometry(half / 3 + 10, 0, half / 2, kBoxHeight);
    labSellPrice_->setGeometry(half / 3 + 10, 0, half / 2, kBoxHeight);
    // A 16-pixel arrow starting 26 before the box's right edge leaves a margin of 10, and 12 above
    // and below it fill the box height of 40.
    imageViewUpDownBuy_->setGeometry(half - 26, 12, 16, 16);
    imageViewUpDownSell_->setGeometry(w - half - 26, 12, 16, 16);
    labHeightPrice_->setGeometry(10, kLineHeight + kBoxHeight, half - 10, kHighLowHeight);
    labLowPrice_->setGeometry(half + 10, kLineHeight + kBoxHeight, w - half - 10, kHighLowHeight);
    tabs_->setGeometry(0, headerHeight, w, qMax(0, height() - headerHeight));
}

void QuoteTrade_MainViewController::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    layoutScreen();
}

void QuoteTrade_MainViewController::viewWillAppear(bool animated)
{
    QuoteTrade_BaseVC::viewWillAppear(animated);
    // The choice comes first, because the redraw reads the chosen commodity back from the memory.
    chooseCommodity();
    updataQuotation();
}

void QuoteTrade_MainViewController::viewDidAppear(bool animated)
{
    QuoteTrade_BaseVC::viewDidAppear(animated);
    addToolbarToKeyboard();
    adaptKeyboardHeightByTextField(txfQuoteInfoName_);
}

// Stores the choice under the market and trader, where chooseCommodity looks for it at a later
// appearance. With nothing chosen, the stored ID stays as it was.
void QuoteTrade_MainViewController::viewWillDisappear(bool animated)
{
    QuoteTrade_BaseVC::viewWillDisappear(animated);
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    if (const auto chosen = memory->commodityInfo()) {
        const auto s = memory->session();
        QuoteTrade_NSUserDefaultsTools(profile()).setUserDefaultsCommodityID(s->marketID, s->traderID,
                                                                            chosen->commodityID);
    }
    packUpKeyboard();
}

// Settles the choice in the memory but does not draw the prices; viewWillAppear calls
// updataQuotation afterwards. An ID counts as missing only when it is a null string: an empty one
// that is not null still takes precedence over the stored one.
void QuoteTrade_MainViewController::chooseCommodity()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto list = memory->commodityInfoArray();
    if (list->isEmpty()) {
        // No commodity: an empty line, nothing chosen.
        memory->setCommodityInfo(nullptr);
        txfQuoteInfoName_->setText(QString());
        row_ = 0;
        // Returning here leaves a handed-in commodity in place, so it can still be used at a later
        // appearance, once the list has rows.
        return;
    }
    QString wanted = commodityID_;
    if (wanted.isNull()) {
        const auto s = memory->session();
        wanted = QuoteTrade_NSUserDefaultsTools(profile()).userDefaultsCommodityID(s->marketID, s->traderID);
    }
    auto chosen = wanted.isNull() ? nullptr : memory->getCommodityInfoWith(wanted);
    if (!chosen) chosen = list->first();
    // The handed-in commodity opens the frame once; coming back over a screen it pushed
    // keeps what the trader chose meanwhile (stored when the frame went out of sight).
    commodityID_.clear();
    memory->setCommodityInfo(chosen);
    // The search compares pointers. The lookup by ID reads the published list again, which may
    // have been replaced since this copy was taken; the row is then not found, and -1 becomes 0.
    row_ = qMax(0, static_cast<int>(list->indexOf(chosen)));
    mainPickerView_->reloadAllComponents();
}

void QuoteTrade_MainViewController::openPicker()
{
    txfQuoteInfoName_->setFocus();
}

// Whichever toolbar item was tapped, the tap confirms the picker's row.
void QuoteTrade_MainViewController::toolbarButtonTap(BarButtonItem* item)
{
    Q_UNUSED(item);
    confirmPickerRow();
}

// Turning the wheel only records a row; the choice is made here. With an empty list nothing is
// chosen and the keyboard is simply put away.
void QuoteTrade_MainViewController::confirmPickerRow()
{
    setEnabled(true);
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto list = memory->commodityInfoArray();
    if (!list->isEmpty()) {
        // The list may have changed under the picker (a new trade day): the row is clamped.
        row_ = qBound(0, row_, static_cast<int>(list->size()) - 1);
        // The memory is set before the redraw and before the tabs are told, since it is the place
        // from which the chosen commodity is read.
        memory->setCommodityInfo(list->at(row_));
        updataQuotation();
        // The order forms of the open tabs take the new commodity.
        if (tabs_->currentPage() == 0 || tabs_->currentPage() == 1)
            if (auto* page = dynamic_cast<QuoteTrade_CommodityFollower*>(tabs_->pageController(static_cast<int>(tabs_->currentPage()))))
                page->commodityChosen();
    }
    packUpKeyboard();
}

// Runs on the GUI thread at each appearance, after a picker confirmation and after each posted
// notification. It takes its data from the memory's current state, not from the notification, so a
// redraw that runs late still shows the newest prices.
void QuoteTrade_MainViewController::updataQuotation()
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile());
    const auto chosen = memory->commodityInfo();
    if (!chosen) {
        txfQuoteInfoName_->setText(QString());
        return;
    }
    txfQuoteInfoName_->setText(lineText(*chosen));
    // The commodity's price step sets the decimals of all four prices: a step of 0.01 shows 12.5
    // as 12.50.
    const int n = decimalsOfSpread(chosen->spread);
    const auto quote = memory->quotationOf(chosen->commodityID);
    if (!quote) return;
    // A quotation of another commodity shows dashes, and the return keeps its prices out of the
    // next comparison.
    if (quote->commodtityID != chosen->commodityID) {
        for (Label* l : {labBuyPrice_, labSellPrice_, labHeightPrice_, labLowPrice_}) l->setText(QStringLiteral("--"));
        return;
    }
    labBuyPrice_->setText(StringWithDouble(quote->buyPrice, n));
    labSellPrice_->setText(StringWithDouble(quote->sellPrice, n));
    labHeightPrice_->setText(text(QStringLiteral("highPriceTitle")) + StringWithDouble(quote->highPrice, n));
    labLowPrice_->setText(text(QStringLiteral("lowPriceTitle")) + StringWithDouble(quote->lowPrice, n));
    // Gives 1 for a rise, -1 for a fall and 0 for no change: from 10.5 to 10.2 is -1.
    const auto direction = [](double before, double now) { return before < now ? 1 : before > now ? -1 : 0; };
    const int buyMove = direction(buyPrice_, quote->buyPrice);
    if (profile().perSideArrows) {
        showDirection(true, buyMove);
        showDirection(false, direction(sellPrice_, quote->sellPrice));
    } else {
        // The sell box follows the buy price's move.
        showDirection(true, buyMove);
        showDirection(false, buyMove);
    }
    // Stored only after the comparison; storing them earlier would make each direction 0.
    buyPrice_ = quote->buyPrice;
    sellPrice_ = quote->sellPrice;
}

void QuoteTrade_MainViewController::showDirection(bool buySide, int direction)
{
    // An unchanged price leaves the arrow and colour alone, so the box goes on showing the last
    // real move through any number of equal quotations.
    if (direction == 0) return;
    const QString arrow = direction > 0 ? QStringLiteral("upBuySell") : QStringLiteral("DownBuySell");
    const QColor colour = direction > 0 ? kRisingColor : kFallingColor;
    (buySide ? buyArrow_ : sellArrow_) = arrow;
    (buySide ? imageViewUpDownBuy_ : imageViewUpDownSell_)->setImage(profile().module.bundle().image(arrow));
    View::setBackgroundColor(buySide ? buyView_ : sellView_, colour);
}

QColor QuoteTrade_MainViewController::buyBoxColor() const
{
    return View::backgroundColor(buyView_);
}

QColor QuoteTrade_MainViewController::sellBoxColor() const
{
    return View::backgroundColor(sellView_);
}

// An index outside the tabs leaves the remembered tab unchanged, but the keyboard is put away in
// either case.
void QuoteTrade_MainViewController::segmentDidChange(int index)
{
    if (index >= 0 && index < profile().mainTabs.size()) selectVC_ = index;
    packUpKeyboard();
}

void QuoteTrade_MainViewController::buttonGoQuotation()
{
    const auto chosen = QuoteTrade_MemoryData::forProfile(profile())->commodityInfo();
    // With nothing chosen, a null ID is passed on.
    goQuotation(chosen ? chosen->commodityID : QString());
}

// The picker's rows are read from the memory at each call, not copied, so the count can change
// between two calls when the list is replaced.
int QuoteTrade_MainViewController::numberOfRowsInComponent(PickerView*, int)
{
    return static_cast<int>(QuoteTrade_MemoryData::forProfile(profile())->commodityInfoArray()->size());
}

QString QuoteTrade_MainViewController::titleForRow(PickerView*, int row, int)
{
    const auto list = QuoteTrade_MemoryData::forProfile(profile())->commodityInfoArray();
    // The list may have shrunk since the rows were counted: with five rows, asking for row 5 gives
    // a null text instead of reading past the end.
    return row >= 0 && row < list->size() ? lineText(*list->at(row)) : QString();
}

void QuoteTrade_MainViewController::didSelectRow(PickerView*, int row, int)
{
    // Only remembered: the commodity in the memory and the header stay the same until
    // confirmPickerRow runs.
    row_ = row;
}

} // namespace qorv
