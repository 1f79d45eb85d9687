/*
 * Shows one quote list page at a time under a strip of market buttons. Choosing a trade type swaps
 * the page in and rebuilds the strip; the strip then either refreshes the market the page already
 * has or gives it the first one. Replies arrive as notifications, move to the main queue and reach
 * the page only if they belong to the selected market. The memory data's askforDataTimeSpace
 * decides how data comes: from 1 up the page polls on its thread, below that the server pushes.
 * buttons_, displayMarketVO_ and selected_ share one index and have to change together.
 */
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"

#include "Quotation/Controller/Quotation_MultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "Quotation/CustomView/Quotation_MarketStrip.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QTabBar>

namespace qorv {

namespace {
// Also the width of the button that opens the market choice, and the height of each market button.
constexpr int kMarketBarHeight = 30;
const QColor kBarRed(209, 65, 57);
} // namespace

Quotation_MultiQuoteNavigationVC::Quotation_MultiQuoteNavigationVC(ViewController* root, QWidget* parent)
    : Quotation_NavigationController(root, parent)
{
    navigationBar()->setBarTintColor(kBarRed);
    navigationBar()->setTintColor(Qt::white);
}

Quotation_MultiQuoteVC::Quotation_MultiQuoteVC(QWidget* parent)
    : Quotation_QuoteContainerVC(QStringLiteral("MultiQuote"), parent), marketBar_(new QWidget(this)),
      marketStrip_(new Quotation_MarketStrip(marketBar_)), marketChoice_(new Button(QStringLiteral("＋"), this)), content_(new QWidget(this))
{
    setObjectName(QStringLiteral("Quotation_MultiQuoteVC"));
    marketBar_->setObjectName(QStringLiteral("selectMarketBackgroundView"));
    marketChoice_->setObjectName(QStringLiteral("selectMarketButton"));
    connect(marketChoice_, &QAbstractButton::clicked, this, [this] { selectMarketButtonClickHandle(); });
    // A touch anywhere on the screen ends the page's loading indicator.
    content_->installEventFilter(this);
}

Quotation_MultiQuoteVC::~Quotation_MultiQuoteVC()
{
    // The handlers capture this screen, so they must not outlive it.
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
}

void Quotation_MultiQuoteVC::viewDidLoad()
{
    Quotation_QuoteContainerVC::viewDidLoad();
    // Lets changeTradeMode() pass its check for a loaded view while loading is still under way.
    inLoad_ = true;
    changeTradeMode(index());
    inLoad_ = false;
}

void Quotation_MultiQuoteVC::viewWillAppear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillAppear(animated);
    auto& center = NotificationCenter::defaultCenter();
    // Earlier registrations go first, so appearing twice in a row does not leave two handlers for
    // one notification.
    center.removeObserver(reloadObserver_);
    center.removeObserver(connectObserver_);
    reloadObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kPageShouldReload), this,
                                         [this](const Notification&) { MainQueue::post(this, [this] { reloadTableView(); }); });
    // After a new connection the strip is rebuilt, which also asks for the current market again.
    connectObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kSocketConnect), this,
                                          [this](const Notification&) {
                                              MainQueue::post(this, [this] { initSelectedMarketView(); });
                                          });
}

void Quotation_MultiQuoteVC::viewDidAppear(bool animated)
{
    Quotation_QuoteContainerVC::viewDidAppear(animated);
    // Runs on each appearance, so a changed choice of markets shows up, and polling that
    // viewWillDisappear() closed starts again.
    initSelectedMarketView();
}

void Quotation_MultiQuoteVC::viewWillDisappear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillDisappear(animated);
    // Data stops while the screen is away: in push mode by giving up the current page, otherwise
    // by closing the page's thread.
    if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() < 1) setCurrentPage(-100);
    else if (pageVC_) pageVC_->threadClose();
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    reloadObserver_ = connectObserver_ = 0;
}

// Pages are made on first use and kept by their profile's key, so returning to a trade type finds
// its market, rows and sort as they were. A new page has no parent until changeTradeMode() adds
// it. An ID without a profile gives null, which callers have to allow for.
Quotation_MultiQuoteBaseVC* Quotation_MultiQuoteVC::pageFor(const QString& tradeModeID)
{
    const auto* profile = Quotation_MultiQuotePageProfile::forTradeMode(tradeModeID);
    if (!profile) return nullptr;
    if (auto* page = pageVCDic_.value(profile->pageKey)) return page;
    auto* page = new Quotation_MultiQuoteBaseVC(*profile);
    pageVCDic_.insert(profile->pageKey, page);
    return page;
}

void Quotation_MultiQuoteVC::changeTradeMode(qint64 index)
{
    // Kept as the trade type asked for last, which a screen not yet loaded opens with.
    setIndex(index);
    // Before loading only the index is stored; viewDidLoad() calls again with it.
    if (!isViewLoaded() && !inLoad_) return;
    selected_ = -1;
    const QStringList types = tradeModeIDArray();
    // An index out of range opens the first trade type: 5 with three types gives segment 0, while
    // index() still holds 5.
    setCurrentSegmentIndex(index >= 0 && index < types.size() ? index : 0);
    if (types.isEmpty()) return;
    Quotation_selectSegment(tradeModeSegmentedControl(), static_cast<int>(currentSegmentIndex()));
    const QString mode = currentTradeModeID();
    const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(mode);
    const QStringList display = type ? Quotation_NSUserDefaultsTools::displayMarket(*type) : QStringList();
    auto* page = pageFor(mode);
    // The old page stays in pageVCDic_, so it is only detached and hidden. Its thread has to be
    // closed here, or it would go on polling for a list nobody sees.
    if (lastPageVC_ && lastPageVC_ != page) {
        if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 1) lastPageVC_->threadClose();
        lastPageVC_->removeFromParentViewController();
        lastPageVC_->hide();
    }
    pageVC_ = page;
    lastPageVC_ = page;
    if (page) {
        // True on a page's first use and again after it was removed in a switch. Qt hides a widget
        // when its parent changes, hence the show() below.
        if (page->parentViewController() != this) {
            addChildViewController(page);
            page->setParent(content_);
        }
        page->setGeometry(content_->rect());
        page->show();
    }
    // With no market chosen for this trade type the choice screen opens instead. The strip is left
    // to viewDidAppear() on the way back.
    if (display.isEmpty() && Quotation_MemoryData::getInstance()->signalMarketID == QLatin1String("-1")) {
        selectMarketButtonClickHandle();
        return;
    }
    initSelectedMarketView();
}

QStringList Quotation_MultiQuoteVC::displayMarketIDs() const
{
    QStringList ids;
    for (const auto& market : displayMarketVO_) ids << market->marketID;
    return ids;
}

// Rebuilds the strip from the stored choice of markets and selects one. It runs on a change of
// trade type, on each appearance and on each connection, so it has to cope with a page that
// already shows a market.
void Quotation_MultiQuoteVC::initSelectedMarketView()
{
    auto memory = Quotation_MemoryData::getInstance();
    displayMarketVO_.clear();
    selected_ = -1;
    barHeight_ = kMarketBarHeight;
    const QStringList types = tradeModeIDArray();
    // While the market table is empty no market can be looked up; the list stays empty and the
    // page is cleaned below.
    if (!memory->marketDataTableIsEmpty()) {
        if (currentSegmentIndex() >= types.size()) return;
        const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(currentTradeModeID());
        const QStringList display = type ? Quotation_NSUserDefaultsTools::displayMarket(*type) : QStringList();
        for (const QString& id : display)
            if (auto market = memory->marketData(id)) displayMarketVO_.append(market);
    }
    // Any other signalMarketID hides the bar. The buttons are still made, as the selection below
    // works through them.
    if (memory->signalMarketID != QLatin1String("-1")) barHeight_ = 0;
    qDeleteAll(buttons_);
    buttons_.clear();
    layoutContent();
    if (displayMarketVO_.isEmpty()) {
        if (pageVC_) pageVC_->clean();
        return;
    }
    int marked = -1;
    int x = 0;
    QFont font;
    font.setPixelSize(12);
    for (int i = 0; i < displayMarketVO_.size(); ++i) {
        auto* button = new Button(displayMarketVO_.at(i)->marketName, marketStrip_->strip());
        button->setTitleFont(font);
        button->setTitleColor(Qt::gray);
        button->setTitleColor(Qt::white, Button::Disabled);
        // Text width plus 20: a name 48 wide gives a button of 68, and the next one starts at x =
        // 68.
        const int w = QFontMetrics(font).horizontalAdvance(displayMarketVO_.at(i)->marketName) + 20;
        button->setGeometry(x, 0, w, kMarketBarHeight);
        x += w;
        connect(button, &QAbstractButton::clicked, this, [this, i] { btnSelectMarket_ClickHandle(i); });
        button->show();
        marketStrip_->watch(button);
        buttons_.append(button);
        if (marked < 0 && pageVC_ && displayMarketVO_.at(i)->marketID == pageVC_->hqMarketID()) marked = i;
    }
    marketStrip_->setStripWidth(x);
    // The page already has this market, so its rows stay and are only asked for again. Otherwise
    // the first market is selected as a new one, which empties the list.
    if (marked >= 0) {
        selected_ = marked;
        buttons_.at(marked)->setEnabled(false);
        buttons_.at(marked)->setBackgroundColor(kBarRed);
        marketStrip_->keepInView(buttons_.at(marked));
        memory->setCurMarketID(displayMarketVO_.at(marked)->marketID);
        pageRefreshClickHandle();
    } else {
        btnSelectMarket_ClickHandle(0);
    }
    // Comes last, so that the page has its market before the polling thread starts.
    if (memory->askforDataTimeSpace.load() >= 1 && pageVC_ && !pageVC_->askForDataThread()) pageVC_->threadStart();
}

void Quotation_MultiQuoteVC::btnSelectMarket_ClickHandle(int i)
{
    if (i < 0 || i >= buttons_.size()) return;
    // The selected button is the disabled one, which also keeps it from being tapped again. After
    // a rebuild selected_ is -1 and there is nothing to restore.
    if (selected_ >= 0 && selected_ < buttons_.size()) {
        buttons_.at(selected_)->setEnabled(true);
        buttons_.at(selected_)->setBackgroundColor(Qt::transparent);
    }
    buttons_.at(i)->setEnabled(false);
    buttons_.at(i)->setBackgroundColor(kBarRed);
    selected_ = i;
    marketStrip_->keepInView(buttons_.at(i));
    const QString market = displayMarketVO_.at(i)->marketID;
    // Choosing the market the page already has changes the highlight alone and asks for nothing.
    if (!pageVC_ || market == pageVC_->hqMarketID()) return;
    Quotation_MemoryData::getInstance()->setCurMarketID(market);
    // Must precede initMarketData(), which reads the row count and builds its request from this
    // ID.
    pageVC_->setHqMarketID(market);
    setServerPush();
    pageVC_->initMarketData();
}

void Quotation_MultiQuoteVC::pageRefreshClickHandle()
{
    setServerPush();
    if (!pageVC_) return;
    // Date and time of the last request are cleared before the next one is built, so it does not
    // go out with the old ones.
    pageVC_->setPreAskDataDate(0);
    pageVC_->setPreAskDataTime(0);
    pageVC_->askForDataOnTimer();
}

void Quotation_MultiQuoteVC::setServerPush()
{
    // The current page is 0 when the interval is 0 or less, and -100 when the page polls for
    // itself.
    setCurrentPage(Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() <= 0 ? 0 : -100);
}

void Quotation_MultiQuoteVC::selectMarketButtonClickHandle()
{
    auto* choice = new Quotation_SelectDisplayMarketVC;
    choice->setFirstSegmentIndex(currentSegmentIndex());
    choice->setHidesBottomBarWhenPushed(true);
    if (auto* nav = navigationController()) nav->pushViewController(choice, true);
    else delete choice;
}

void Quotation_MultiQuoteVC::reloadTableView()
{
    if (!pageVC_ || selected_ < 0 || selected_ >= displayMarketVO_.size()) return;
    const auto reply = Quotation_MemoryData::getInstance()->pageInfo().sortResponseVO;
    if (!reply || reply->sortArray.isEmpty()) return;
    // The reply sits in shared page info and may be for a market just left. Its first record's
    // market is compared with the selected one, so late rows do not land in the wrong list.
    if (reply->sortArray.first().marketID != displayMarketVO_.at(selected_)->marketID) return;
    pageVC_->reloadTableView();
}

void Quotation_MultiQuoteVC::layoutContent()
{
    // At a width of 390 with the bar shown, the strip gets 360, the choice button the last 30, and
    // the content starts at y = 30. With a bar height of 0 the content takes the whole screen.
    marketBar_->setGeometry(0, 0, width() - (barHeight_ ? kMarketBarHeight : 0), barHeight_);
    marketStrip_->setGeometry(marketBar_->rect());
    marketChoice_->setGeometry(width() - kMarketBarHeight, 0, kMarketBarHeight, barHeight_);
    marketBar_->setVisible(barHeight_ > 0);
    marketChoice_->setVisible(barHeight_ > 0);
    content_->setGeometry(0, barHeight_, width(), height() - barHeight_);
    if (pageVC_) pageVC_->setGeometry(content_->rect());
}

void Quotation_MultiQuoteVC::resizeEvent(QResizeEvent* event)
{
    Quotation_QuoteContainerVC::resizeEvent(event);
    layoutContent();
}

bool Quotation_MultiQuoteVC::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content_ && event->type() == QEvent::MouseButtonPress && pageVC_)
        pageVC_->hideActivityIndicatorView();
    // The press is not consumed by the check above; the base class decides what happens to it.
    return Quotation_QuoteContainerVC::eventFilter(watched, event);
}

} // namespace qorv
