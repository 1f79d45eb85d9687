/*
 * Shows one commodity's quotes as three pages side by side in a horizontal scroll area, with a
 * page indicator and a bottom bar of buttons below. Bar drags, wheel moves and side drags on a
 * chart all end in settle(), which records the page and builds its view on the first visit. The
 * commodity, market and trade mode live in the shared Quotation_MemoryData; the screen keeps its
 * own copy and writes it back when it appears again. A chart's asking thread is closed when a move
 * begins or the screen is left, and restarted once the pages settle or the screen returns. Data
 * threads reach the screen through a hook object that may outlive it.
 */
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"

#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PageMain.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/Comment/Quotation_CommentRecords.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "Quotation/Controller/Quotation_DetailF10.h"
#include "Quotation/Controller/Quotation_DetailGuide.h"
#include "Quotation/Controller/Quotation_MoreActionVC.h"
#include "Quotation/Controller/Quotation_MyCommodityStore.h"
#include "Quotation/Controller/Quotation_SearchVC.h"
#include "Quotation/Controller/Quotation_ShareTools.h"
#include "Quotation/Controller/Quotation_ShareViewController.h"
#include "Quotation/Controller/Quotation_TovelVC.h"
#include "Quotation/CustomView/CustomPageControl.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "HttpTrade/HttpTrade.h"
#include "platform/DispatchQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <atomic>

namespace qorv {

// The screen as the data service's threads see it. They read the page and the cycle
// the GUI thread published, and their repaints find the screen on the GUI thread.
class Quotation_DetailHook : public Quotation_CommodityDetailHook {
public:
    explicit Quotation_DetailHook(Quotation_CommodityDetailVC* screen) : screen_(screen) {}
    // Reads an atomic copy, so a data thread never has to touch a widget to learn which page is
    // shown.
    int currentPage() const override { return page.load(); }
    // The K-line page stores every choice of period as it makes it.
    int kLineCycle() const override { return int(Quotation_NSUserDefaultsTools::getKLineCycle()); }
    void repaint() override
    {
        // screen_ is read and used on the GUI thread only, where the screen dies; the
        // hook itself stays while the call is pending.
        Quotation_PaintMainView::waitOnGui([keep = self.lock()] {
            // The view is looked up when the call runs, not when it was asked for, so a page
            // change in between repaints the page shown by then, and a page without a view is
            // skipped.
            if (!keep || !keep->screen_) return;
            if (Quotation_PaintMainView* view = keep->screen_->getCurMainView()) view->repaintOnMainThread();
        });
    }
    void reSetView() override
    {
        // The lambda uses this, so it also holds keep: the shared pointer keeps the hook alive
        // until the posted call has run, even if the screen has dropped its own reference by then.
        MainQueue::post([this, keep = self.lock()] {
            if (screen_) screen_->reSetView();
        });
    }
    // Written on the GUI thread by publishPage() and the screen's destructor. It stays kNoPage
    // until the shown page really has a view.
    std::atomic<int> page{kNoPage};
    // Weak, because a shared pointer to itself would keep the hook alive for ever. The screen sets
    // it right after making the hook; before that, lock() gives nothing and repaint() does
    // nothing.
    std::weak_ptr<Quotation_DetailHook> self;

private:
    // Turns null by itself when the screen is destroyed, which is how pending calls learn that
    // there is nothing left to draw.
    QPointer<Quotation_CommodityDetailVC> screen_;
};

namespace {
// Room the paged area's scroll bar takes under the pages.
int barHeight(QScrollArea* scroll)
{
    // The size hint is usable before the bar has been laid out, so pageHeight() gives the same
    // answer in the first layout as later. The bar is set to be shown at all times, so its room
    // can be subtracted without asking whether it is visible.
    return scroll->horizontalScrollBar()->sizeHint().height();
}

QString text(const char* key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(QLatin1String(key));
}

} // namespace

Quotation_CommodityDetailVC::Quotation_CommodityDetailVC(QWidget* parent) : Quotation_BaseVC(parent)
{
    // The hook is made before anything can register it, and its weak self is filled at once, since
    // repaint() and reSetView() both lock that pointer.
    hook_ = std::make_shared<Quotation_DetailHook>(this);
    hook_->self = hook_;
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The content is sized by hand to three page widths. A resizable content widget would be
    // fitted to the visible area and the pages beyond the first could not be scrolled to.
    scroll_->setWidgetResizable(false);
    content_ = new QWidget;
    scroll_->setWidget(content_);
    QScrollBar* bar = scroll_->horizontalScrollBar();
    // Dragging the bar is the desktop's swipe between the pages.
    connect(bar, &QScrollBar::sliderPressed, this, [this] { scrollViewWillBeginDragging(); });
    // The false says that no gliding follows the release, so the area snaps to a page at once.
    connect(bar, &QScrollBar::sliderReleased, this, [this] { scrollViewDidEndDragging(false); });
    // Wheel turns and clicks on the bar have no release that marks their end. Each one restarts
    // this single-shot timer, so the pages settle 200 ms after the last: moves at 0, 100 and 150
    // ms settle at 350 ms.
    barMoveSettle_ = new QTimer(this);
    barMoveSettle_->setSingleShot(true);
    barMoveSettle_->setInterval(200);
    connect(barMoveSettle_, &QTimer::timeout, this, [this] { scrollViewDidEndDragging(false); });
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int) {
        // A held slider reports its moves here too. Those are left to the release handler, or the
        // timer could snap the page under the user's hand.
        if (bar->isSliderDown()) return;
        // As a drag's start stops the shown page's asking; the area stays open to the wheel.
        if (!barMoveSettle_->isActive())
            if (Quotation_PaintMainView* view = getCurMainView())
                if (view->mainGraph()) view->mainGraph()->threadClose();
        barMoveSettle_->start();
    });
    pageControl_ = new CustomPageControl(this);
    bottomMenuView_ = new Quotation_DetailBottomView(this);
    connect(bottomMenuView_, &Quotation_DetailBottomView::tapped, this, [this](int index) {
        switch (index) {
        case Quotation_DetailBar::Buy: flashBuyButtonClickHandle(); break;
        case Quotation_DetailBar::Sell: flashSellButtonClickHandle(); break;
        case Quotation_DetailBar::MyCommodity: addDeleteMyCommodityButtonClickHandle(); break;
        case Quotation_DetailBar::Trade: tradeButtonClickHandle(); break;
        case Quotation_DetailBar::Comment: Quotation_TovelVC::pushFrom(this); break;
        default: break;
        }
    });
}

Quotation_CommodityDetailVC::~Quotation_CommodityDetailVC()
{
    // The menu has no parent while it is hidden, so Qt's deletion of child widgets would not reach
    // it.
    delete moreActionView_.data();
    removeGuide();
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    auto m = Quotation_MemoryData::getInstance();
    hook_->page = Quotation_CommodityDetailHook::kNoPage;
    // Clears the registration only while it is still this screen's own; another detail screen may
    // have registered its hook in the meantime.
    if (m->commodityDetailVC() == hook_) m->setCommodityDetailVC({});
    // This must come before cleanAllMainView(), because it needs the current view and its graph,
    // which are deleted there.
    if (m->askforDataTimeSpace.load() < 0) {
        if (Quotation_PaintMainView* view = getCurMainView())
            if (view->mainGraph()) view->mainGraph()->setCurrentPage(Quotation_CommodityDetailHook::kNoPage);
    }
    cleanAllMainView();
    QuotationCommunicate().cleanFlags();
}

bool Quotation_CommodityDetailVC::landscape() const
{
    // A square window counts as portrait: 800 by 800 gives false, 801 by 800 gives true.
    return width() > height();
}

int Quotation_CommodityDetailVC::pageWidth() const
{
    // Never below 1, because the paging code divides by this width and a screen not yet laid out
    // can be 0 wide.
    return std::max(1, width());
}

int Quotation_CommodityDetailVC::pageHeight() const
{
    return std::max(1, height() - barSpace() - barHeight(scroll_));
}

int Quotation_CommodityDetailVC::barSpace() const
{
    // Even without the buttons a strip remains at the foot, which layoutBottom() gives to the page
    // indicator. The pages and the bar both take their edge from this value, so they meet without
    // a gap or an overlap.
    if (landscape() || Quotation_MemoryData::getInstance()->bottomViewHidden) return Quotation_DetailBar::kHiddenBarHeight;
    return Quotation_DetailBar::kBarHeight;
}

void Quotation_CommodityDetailVC::viewDidLoad()
{
    auto m = Quotation_MemoryData::getInstance();
    configBottomView();
    m->setCommodityDetailVC(hook_);
    const auto market = m->marketData(m->curCommodityInfo().marketID);
    // A title set by the host comes first, then the market's name; an unknown market leaves the
    // title empty.
    setLogoTitle(!m->titleString.isEmpty() ? m->titleString : market ? market->marketName : QString());
    const auto refresh = [this] {
        auto* item = new BarButtonItem(QStringLiteral("刷新"));
        connect(item, &BarButtonItem::triggered, this, [this] { refreshButtonClickHandle(); });
        return item;
    };
    if (m->shareHidden) {
        navigationItem()->setRightBarButtonItem(refresh());
    } else {
        const Bundle bundle(QuotationCommunicate::bundleName());
        auto* search = new BarButtonItem(bundle.image(QStringLiteral("search_btn.png")), BarButtonItem::Style::Plain, this);
        search->setAction([this](BarButtonItem*) { searchButtonClickHandle(); });
        if (!m->shareUrl.isEmpty()) {
            // With somewhere to share to, refresh moves into the "more" menu beside sharing.
            auto* more = new BarButtonItem(bundle.image(QStringLiteral("more_1.png")), BarButtonItem::Style::Plain, this);
            more->setAction([this](BarButtonItem*) { moreButtonClickHandle(); });
            navigationItem()->setRightBarButtonItems({more, search});
            makeMoreActionView();
        } else {
            navigationItem()->setRightBarButtonItems({refresh(), search});
        }
    }
    if (const auto scheme = m->rhColor()) setBackgroundColor(scheme->color(Quotation_RHColor::clBackGround));
    currentPageType_ = 1;
    // Publishes kNoPage as long as the first resize has not yet built the minute line, so the data
    // threads are not told of a page that cannot draw.
    publishPage();
    // The market is set before rememberCommodity() copies it; the other way round the screen would
    // remember the previous market and put it back on its next appearance.
    m->setCurMarketID(m->curCommodityInfo().marketID);
    rememberCommodity();
    // Stays up until viewDidAppear() takes it down.
    showActivityIndicatorView();
}

void Quotation_CommodityDetailVC::rememberCommodity()
{
    auto m = Quotation_MemoryData::getInstance();
    // These three values belong together and are saved and restored as one. Whenever this screen
    // itself moves to another commodity it has to call this again, or restoreCommodity() would
    // undo the change.
    commodity_ = m->curCommodityInfo();
    marketID_ = m->curMarketID();
    tradeModeID_ = m->curTradeModeID();
}

bool Quotation_CommodityDetailVC::restoreCommodity()
{
    auto m = Quotation_MemoryData::getInstance();
    // Another screen shown in between may have changed any of the three shared values; a
    // difference in one is enough to write all of them back. The result tells viewWillAppear()
    // that the charts have to ask again.
    const bool changed =
        m->curCommodityInfo() != commodity_ || m->curMarketID() != marketID_ || m->curTradeModeID() != tradeModeID_;
    if (!changed) return false;
    m->setCurCommodityInfo(commodity_);
    m->setCurMarketID(marketID_);
    m->setCurTradeModeID(tradeModeID_);
    return true;
}

void Quotation_CommodityDetailVC::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    scroll_->setGeometry(0, 0, width(), height() - barSpace());
    layoutBottom();
    // Widened before the offset is set, because a scroll bar clamps its value to its range: at a
    // page width of 400 the third page needs offset 800, which a narrower content would not allow.
    content_->resize(3 * pageWidth(), pageHeight());
    // The first resize is the first time the screen has a real size, so the first page is built
    // here and not in the constructor. Nothing has to be moved yet, hence the early return.
    if (!didLoad_) {
        didLoad_ = true;
        wasLandscape_ = landscape();
        initDetailPageWithDetailScrollView();
        if (!Quotation_NSUserDefaultsTools::firstGuidePageTapped() && !guide_)
            MainQueue::after(100, this, [this] { showGuide(); });
        return;
    }
    // A turn takes the guide away, unseen, and the menu with it.
    if (wasLandscape_ != landscape()) {
        removeGuide();
        hideMoreActionView();
    }
    // A turn of the window (or any new size): every page follows, the offset stays on
    // the page shown.
    wasLandscape_ = landscape();
    // The offset is counted in pixels, so it has to be worked out anew from the page index. With
    // the second page shown, a width going from 400 to 900 moves the offset from 400 to 900; left
    // at 400 the area would stop between two pages.
    setContentOffset(pageIndex_ * pageWidth());
    repaintAllMainView();
}

void Quotation_CommodityDetailVC::viewWillAppear(bool animated)
{
    Quotation_BaseVC::viewWillAppear(animated);
    // Before anything asks or draws: the pages ask for the current commodity.
    if (restoreCommodity()) pageStopped_ = true;
    setMyCommodityButton();
    auto m = Quotation_MemoryData::getInstance();
    m->isInCommodityDetailVC = true;
    // Removes a registration left from an earlier appearance first, so that one connect notice
    // does not run socketConnect() twice.
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    // The notice comes on the receive thread; the screen acts on the GUI thread.
    connectObserver_ = NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kSocketConnect), this,
        [this](const Notification&) { MainQueue::post(this, [this] { socketConnect(); }); });
    // Registered again at each appearance, because viewWillDisappear() takes the hook out.
    m->setCommodityDetailVC(hook_);
    const auto style = Quotation_DetailBar::style(m->signalMarketID, m->signalMarketModel, m->buyBottomBtn,
                                                  m->sellBottomBtn, m->bottomViewHidden);
    bottomMenuView_->button(Quotation_DetailBar::Buy)->setTitle(style.buyTitle);
    bottomMenuView_->button(Quotation_DetailBar::Sell)->setTitle(style.sellTitle);
    bottomMenuView_->setBackground(style.background);
    publishPage();
    repaintAllMainView();
    // Back from another screen or tab: the page's thread was closed on leaving, and without
    // a new connection nothing would start it again, leaving the charts frozen.
    if (pageStopped_) {
        // Cleared before the restart, so that a later appearance without a stop in between does
        // not ask for the data again.
        pageStopped_ = false;
        socketConnect();
        // Pushed quotes are also polled every few seconds; only a manual refresh runs no thread.
        if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 0)
            if (Quotation_PaintMainView* view = getCurMainView())
                if (view->mainGraph()) view->mainGraph()->resetThread();
    }
}

void Quotation_CommodityDetailVC::viewDidAppear(bool animated)
{
    Quotation_BaseVC::viewDidAppear(animated);
    // The flag is a one-time request to open on the K-line page; gotoKLine() clears it, so coming
    // back later keeps the page the user chose.
    if (Quotation_MemoryData::getInstance()->kLine) gotoKLine();
    hideActivityIndicatorView();
}

void Quotation_CommodityDetailVC::viewWillDisappear(bool animated)
{
    Quotation_BaseVC::viewWillDisappear(animated);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    connectObserver_ = 0;
    hideMoreActionView();
    removeGuide();
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) {
            view->mainGraph()->threadClose();
            // Set only when there was a graph to stop. viewWillAppear() reads it to know that the
            // asking has to be started again.
            pageStopped_ = true;
        }
    auto m = Quotation_MemoryData::getInstance();
    m->isInCommodityDetailVC = false;
    if (m->commodityDetailVC() == hook_) m->setCommodityDetailVC({});
}

Quotation_PaintMainView* Quotation_CommodityDetailVC::getCurMainView() const
{
    // The page types are 1, 2 and 4, at columns 0, 1 and 2; there is no type 3. The result is null
    // for any other type and also for a page that has not been built or has been deleted, so
    // callers must test it.
    switch (currentPageType_) {
    case 1: return minLineMainView_;
    case 2: return kLineMainView_;
    case 4: return billMainView_;
    default: return nullptr;
    }
}

void Quotation_CommodityDetailVC::publishPage()
{
    // A type without a view counts as no page: with type 2 chosen but the K-line view not yet
    // built, the threads read kNoPage. Call this after changing the type or after creating or
    // deleting views.
    hook_->page = getCurMainView() ? currentPageType_ : Quotation_CommodityDetailHook::kNoPage;
}

Quotation_PaintMainView* Quotation_CommodityDetailVC::minLineMainViewWithFrame(const QRect& frame)
{
    if (!minLineMainView_) {
        // Built inside the plain content area at first; placeMinLine() moves it into the scrolling
        // table when the profile is shown, so its parent must not be taken for granted.
        minLineMainView_ = new Quotation_PaintMainView(frame, content_);
        followSideDrags(minLineMainView_);
        minLineMainView_->directTOPage(1);
    }
    minLineMainView_->setGeometry(frame);
    return minLineMainView_;
}

void Quotation_CommodityDetailVC::initDetailPageWithDetailScrollView()
{
    // Restarts the shown page when it already exists, which covers a return to a page visited
    // before. settle() has set the page type by now, so this is the page arrived at and not the
    // one left.
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->resetThread();
    // The offset decides which page is built. At a width of 400, offset 0 means the minute line, 1
    // to 400 the K-line and anything above the third page, so the offset should be snapped before
    // this runs.
    const int x = contentOffset(), w = pageWidth(), h = pageHeight();
    auto make = [&](QPointer<Quotation_PaintMainView>& view, int column, int page) {
        // A page already built is kept with its state; it is made anew only after
        // cleanAllMainView() has deleted it.
        if (view) return;
        view = new Quotation_PaintMainView(QRect(column * w, 0, w, h), content_);
        followSideDrags(view);
        view->show();
        view->directTOPage(page);
    };
    if (x <= 0) {
        minLineMainViewWithFrame(QRect(0, 0, w, h))->show();
        placeMinLine();
    } else if (x <= w) {
        make(kLineMainView_, 1, 2);
    } else {
        make(billMainView_, 2, 4);
    }
    // Comes last, so that a newly built page is announced only once its view exists.
    publishPage();
}

int Quotation_CommodityDetailVC::contentOffset() const
{
    return scroll_->horizontalScrollBar()->value();
}

void Quotation_CommodityDetailVC::setContentOffset(int x)
{
    // Setting the value from code does not trigger the bar's user actions, so this neither starts
    // the settle timer nor changes the page type. Callers have to settle the page themselves.
    scroll_->horizontalScrollBar()->setValue(x);
}

void Quotation_CommodityDetailVC::scrollViewWillBeginDragging()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->threadClose();
    // Keeps new clicks from the screen and its children while the pages move. Both end handlers
    // lift it again, so every call of this method must be followed by one of them, or the screen
    // stays deaf to the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Quotation_CommodityDetailVC::scrollViewDidEndDecelerating()
{
    // Takes the offset as it stands and does not snap it, so it fits moves that already end on a
    // page edge, as in gotoKLine().
    const int x = contentOffset();
    if (x <= 0) settle(1, 0);
    else if (x <= pageWidth()) settle(2, 1);
    else settle(4, 2);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Quotation_CommodityDetailVC::scrollViewDidEndDragging(bool decelerate)
{
    if (decelerate) return;
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const int x = contentOffset(), w = pageWidth();
    // On the desktop the bar stops anywhere: the page it stops on is the one it is
    // mostly over, and the area snaps to it.
    const int nearest = std::clamp((x + w / 2) / w, 0, 2);
    setContentOffset(nearest * w);
    // Read back instead of trusting nearest * w, because the bar may have clamped the value; the
    // page recorded has to be the one really in view.
    const int snapped = contentOffset();
    if (snapped <= 0) settle(1, 0);
    else if (snapped <= w) settle(2, 1);
    else settle(4, 2);
}

void Quotation_CommodityDetailVC::followSideDrags(Quotation_PaintMainView* view)
{
    // The connection ends with the view, so each newly built view needs its own call.
    connect(view, &Quotation_PaintMainView::sideDragged, this, [this](int state, qreal dx) { sideDrag(state, dx); });
}

void Quotation_CommodityDetailVC::sideDrag(int state, qreal dx)
{
    const int w = pageWidth();
    if (w <= 0) return;
    if (state == Quotation_PaintMainView::PanBegan) {
        sideDragStart_ = contentOffset();
        // As a drag of the area begins: the page shown stops asking until the pages settle.
        if (Quotation_PaintMainView* view = getCurMainView())
            if (view->mainGraph()) view->mainGraph()->threadClose();
        return;
    }
    if (state == Quotation_PaintMainView::PanChanged) {
        // The content follows the pointer, so a drag to the left, with negative dx, raises the
        // offset: from 400, a dx of -150 gives 550. The clamp stops the drag at the outer pages.
        setContentOffset(std::clamp(sideDragStart_ - qRound(dx), 0, 2 * w));
        return;
    }
    // Any state other than begun or changed ends the drag. The page is counted from where the drag
    // started, not from the present offset, so one drag turns one page at most. Starting on page
    // 1, a dx at or beyond the swipe distance to the left gives page 2, and a shorter one goes
    // back to page 1.
    int page = std::clamp((sideDragStart_ + w / 2) / w, 0, 2);
    if (dx <= -Quotation_PaintMainView::kSwipeDistance) ++page;
    else if (dx >= Quotation_PaintMainView::kSwipeDistance) --page;
    setContentOffset(std::clamp(page, 0, 2) * w);
    // Needed even when the page has not changed, because the start of the drag closed the page's
    // thread and settling restarts it.
    scrollViewDidEndDragging(false);
}

void Quotation_CommodityDetailVC::settle(int pageType, int index)
{
    // The type is set before the page is built, since building looks up the current view through
    // it and then publishes it. The index serves resizeEvent(), which works out the offset from
    // it.
    currentPageType_ = pageType;
    pageIndex_ = index;
    pageControl_->setCurrentPage(index);
    initDetailPageWithDetailScrollView();
}

void Quotation_CommodityDetailVC::gotoKLine()
{
    setContentOffset(pageWidth());
    // Goes through the same steps as a drag. The page type still names the page being left here,
    // although the offset has moved, so it is that page's thread that is closed.
    scrollViewWillBeginDragging();
    scrollViewDidEndDecelerating();
    scrollViewDidEndDragging(false);
    Quotation_MemoryData::getInstance()->kLine = false;
}

void Quotation_CommodityDetailVC::repaintAllMainView()
{
    const int w = pageWidth(), h = pageHeight();
    content_->resize(3 * w, h);
    if (minLineMainView_) {
        minLineMainView_->setGeometry(0, 0, w, h);
        // Settles the minute line's final height, which is shorter when the profile header shares
        // the page, before the graph is sized to it.
        placeMinLine();
        minLineMainView_->reSetGraphSize();
    }
    if (kLineMainView_) {
        kLineMainView_->setGeometry(w, 0, w, h);
        kLineMainView_->reSetGraphSize();
    }
    if (billMainView_) {
        billMainView_->setGeometry(2 * w, 0, w, h);
        billMainView_->reSetGraphSize();
    }
    // The quick trade panel was placed for the screen size at the time it opened, so it is hidden
    // rather than left in a stale position.
    removeQuickPanelView();
}

void Quotation_CommodityDetailVC::cleanAllMainView()
{
    // The asking is stopped before the view it works for is deleted.
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->threadClose();
    for (QPointer<Quotation_PaintMainView>* view : {&minLineMainView_, &kLineMainView_, &billMainView_}) {
        delete view->data();
        view->clear();
    }
    // All three views are gone, so this publishes kNoPage until a page has been built again. The
    // profile view is not deleted here; reSetView() loads it anew for the commodity shown.
    publishPage();
}

void Quotation_CommodityDetailVC::reSetView()
{
    // Posted, so the charts are deleted after the calling handler has returned and not in the
    // middle of it.
    MainQueue::post(this, [this] {
        openComment();
        cleanAllMainView();
        if (f10_) {
            // The profile follows the commodity shown.
            auto m = Quotation_MemoryData::getInstance();
            f10_->load(Quotation_DetailF10View::address(m->fsUrl, m->curMarketID(), m->curCommodityInfo().commodityID));
        }
        // Builds the page at the present offset, so a caller that wants another page must move the
        // offset first, as searchFinished() does.
        initDetailPageWithDetailScrollView();
    });
}

void Quotation_CommodityDetailVC::socketConnect()
{
    Quotation_PaintMainView* view = getCurMainView();
    Quotation_PageMain* page = view ? view->mainGraph() : nullptr;
    if (!page) return;
    if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 1) {
        // A polling page starts over on the new connection; the server pushes nothing.
        page->threadClose();
        page->resetThread();
        page->setCurrentPage(Quotation_CommodityDetailHook::kNoPage);
    } else {
        // With an interval of 0 or less the page asks once and then names itself as the current
        // page, where the polling branch names none.
        page->askForDataOnce();
        page->setCurrentPage(currentPageType_);
    }
}

void Quotation_CommodityDetailVC::refreshButtonClickHandle()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->askForDataOnTimer();
}

Quotation_MoreActionVC* Quotation_CommodityDetailVC::moreActionView() const
{
    return moreActionView_;
}

void Quotation_CommodityDetailVC::makeMoreActionView()
{
    // Under the bar, at the right edge, where the "more" button stands.
    const QRectF frame(pageWidth() - 121, NavigationBar::kHeight + 11, 105, 300);
    // The order of these rows is what moreActionViewWithDidSelectRow() goes by: row 0 refreshes,
    // row 1 shares. The frame leaves a margin of 16 at the right: on a 400 wide page it runs from
    // 279 to 384.
    moreActionView_ = new Quotation_MoreActionVC(frame, {QStringLiteral("barBtn_Refresh"), QStringLiteral("barBtn_Share")});
    moreActionView_->hide();
    QPointer<Quotation_CommodityDetailVC> self(this);
    moreActionView_->setDidSelectRow([self](int row) {
        if (self) self->moreActionViewWithDidSelectRow(row);
    });
}

void Quotation_CommodityDetailVC::hideMoreActionView()
{
    if (!moreActionView_) return;
    moreActionView_->hide();
    // Without a parent the menu belongs to nobody, so the destructor deletes it by hand.
    moreActionView_->setParent(nullptr);
}

void Quotation_CommodityDetailVC::moreButtonClickHandle()
{
    // A touch beside the rows deletes the menu: the next tap makes it anew.
    if (!moreActionView_) makeMoreActionView();
    NavigationController* nav = navigationController();
    // The same button opens and closes the menu: a visible one is only put away. Without a
    // navigation controller there is nothing to lay it over.
    if (!moreActionView_->isHidden() || !nav) {
        hideMoreActionView();
        return;
    }
    // Laid over the whole navigation controller, so it covers the bar as well as this screen.
    // Changing a widget's parent hides it, so show() has to come afterwards.
    moreActionView_->setParent(nav);
    moreActionView_->setGeometry(nav->rect());
    moreActionView_->show();
    moreActionView_->raise();
}

void Quotation_CommodityDetailVC::moreActionViewWithDidSelectRow(int row)
{
    hideMoreActionView();
    if (row == 0) refreshButtonClickHandle();
    else if (row == 1) shareButtonClickHandle();
}

void Quotation_CommodityDetailVC::shareButtonClickHandle()
{
    QPointer<Quotation_ShareViewController> panel = qobject_cast<Quotation_ShareViewController*>(
        Storyboard::instantiate(QStringLiteral("Quotation_Share"), QStringLiteral("Quotation_ShareViewController")));
    if (!panel) return;
    panel->setShareDelegate([](int type) { Quotation_ShareTools::shareWithType(type); });
    panel->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    // The menu has gone first; the panel comes up after it.
    QPointer<Quotation_CommodityDetailVC> self(this);
    // Both pointers are checked when the call runs. The panel has no owner until it is presented,
    // so it is deleted here if the screen has gone in the meantime.
    MainQueue::post([self, panel] {
        if (!panel) return;
        if (self) self->presentViewController(panel, false);
        else delete panel.data();
    });
}

void Quotation_CommodityDetailVC::sellBtnClick(int tag)
{
    // The tag is a base number plus the price level, so kSellTag + 3 posts level 3. The first
    // argument tells the sell side from the buy side.
    Quotation_LevelTap::post(true, tag - Quotation_DrawQuote::kSellTag);
}

void Quotation_CommodityDetailVC::buyBtnClick(int tag)
{
    Quotation_LevelTap::post(false, tag - Quotation_DrawQuote::kBuyTag);
}

// ---- F10 profile under the minute line ----------------------------------------------------

void Quotation_CommodityDetailVC::placeMinLine()
{
    if (!minLineMainView_) return;
    auto m = Quotation_MemoryData::getInstance();
    const int w = pageWidth(), h = pageHeight();
    if (landscape() || !m->showF10) {
        // The minute line alone fills the page.
        if (minLineTableView_) minLineTableView_->hide();
        // The chart may still sit in the profile's table from portrait. Changing the parent hides
        // it and moves it, which is why the geometry and show() follow.
        if (minLineMainView_->parentWidget() != content_) minLineMainView_->setParent(content_);
        minLineMainView_->setGeometry(0, 0, w, h);
        minLineMainView_->show();
        return;
    }
    if (!minLineTableView_) {
        // Made once, the first time the profile is wanted in portrait, and afterwards only shown
        // or hidden, so the loaded profile survives a turn of the window.
        minLineTableView_ = new QScrollArea(content_);
        minLineTableView_->setFrameShape(QFrame::NoFrame);
        minLineTableView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        minLineTableView_->setWidgetResizable(false);
        minLineTableView_->setWidget(new QWidget);
        f10_ = new Quotation_DetailF10View(minLineTableView_->widget());
        // The web content reports its height after loading, and again when it changes, so the
        // table has to be laid out anew each time.
        connect(f10_, &Quotation_DetailF10View::webHeightChanged, this, [this] { layoutMinLineTable(); });
        f10_->setMinimumWebHeight(h);
        // The header's tab is chosen as soon as it shows: the profile loads at once.
        f10_->load(Quotation_DetailF10View::address(m->fsUrl, m->curMarketID(), m->curCommodityInfo().commodityID));
    }
    minLineTableView_->setGeometry(0, 0, w, h);
    minLineTableView_->show();
    if (minLineMainView_->parentWidget() != minLineTableView_->widget())
        minLineMainView_->setParent(minLineTableView_->widget());
    // Leaves just the header's height free at the foot of the page, so the profile's header is in
    // view before any scrolling.
    minLineMainView_->setGeometry(0, 0, w, h - Quotation_DetailF10View::kHeaderHeight);
    minLineMainView_->show();
    f10_->setMinimumWebHeight(h);
    layoutMinLineTable();
}

void Quotation_CommodityDetailVC::layoutMinLineTable()
{
    if (!minLineTableView_ || !f10_) return;
    const int w = pageWidth(), top = pageHeight() - Quotation_DetailF10View::kHeaderHeight;
    // The header starts where the chart ends, so the table is as high as one page plus the web
    // content: a page of 600 and a content of 900 give 1500, whatever the header's height.
    f10_->setGeometry(0, top, w, Quotation_DetailF10View::kHeaderHeight + f10_->webHeight());
    minLineTableView_->widget()->resize(w, top + f10_->geometry().height());
}

// ---- first-use guide -----------------------------------------------------------------------

void Quotation_CommodityDetailVC::showGuide()
{
    // Checked again because the call comes 100 ms after it was asked for; by then the guide may
    // exist or have been tapped away, or the screen may have been left.
    if (guide_ || Quotation_NSUserDefaultsTools::firstGuidePageTapped() || !isVisible()) return;
    QRectF zone(0, 0, pageWidth(), pageHeight());
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph() && !view->mainGraph()->scorllZoneRect().isEmpty()) zone = view->mainGraph()->scorllZoneRect();
    QWidget* over = window();
    const int top = mapTo(over, QPoint(0, 0)).y();
    guide_ = new Quotation_DetailGuideView(over, zone, top,
                                           Quotation_MemoryData::getInstance()->signalMarketID == QLatin1String("-1"));
}

Quotation_DetailGuideView* Quotation_CommodityDetailVC::guidePageView() const
{
    return guide_;
}

void Quotation_CommodityDetailVC::removeGuide()
{
    // Deleting null does nothing, and the guarded pointer clears itself, so this can be called
    // whether or not a guide is shown.
    delete guide_.data();
}

// ---- page indicator, bottom bar and trade hand-over --------------------------------------

void Quotation_CommodityDetailVC::layoutBottom()
{
    const int w = width(), pageBottom = height() - barSpace();
    bottomMenuView_->setGeometry(0, pageBottom, w, Quotation_DetailBar::kBarHeight);
    bottomMenuView_->setVisible(!landscape() && !Quotation_MemoryData::getInstance()->bottomViewHidden);
    // The indicator keeps to the strip at the foot of the screen (under the bar's buttons,
    // or all the room a hidden bar leaves): over the pages it would hide the charts' time
    // and date labels on their lowest rows.
    const int strip = Quotation_DetailBar::kHiddenBarHeight;
    pageControl_->setGeometry(0, height() - strip, w, strip);
    pageControl_->raise();
    // Runs after the geometry is known, because the buttons are laid out from the page width.
    configBottomView();
}

void Quotation_CommodityDetailVC::configBottomView()
{
    auto m = Quotation_MemoryData::getInstance();
    const auto layout = Quotation_DetailBar::layout(
        {m->buyBottomBtn, m->sellBottomBtn, m->addBottomBtn, m->tradeBottomBtn, m->tvBottomBtn},
        bottomMenuView_->titles(), m->curMarketID(), m->bottomViewHidden, !m->commentUrl.isEmpty(), pageWidth());
    bottomMenuView_->apply(layout);
    // Comes after apply(), so landscape hides the bar whatever the layout says.
    if (landscape()) bottomMenuView_->hide();
    // This method runs at each resize, so the flag limits it to one request. Later commodities are
    // asked for by reSetView(), which does not look at the flag.
    if (layout.asksOpenComment && !openCommentAsked_) {
        openCommentAsked_ = true;
        openComment();
    }
}

void Quotation_CommodityDetailVC::openComment()
{
    auto m = Quotation_MemoryData::getInstance();
    if (m->commentUrl.isEmpty()) return;
    const auto http = m->httpTrade();
    if (!http) return;
    auto request = std::make_shared<Quotation_OpenCommentRequestVO>();
    request->marketID = m->curCommodityInfo().marketID;
    request->conmodityID = m->curCommodityInfo().commodityID;
    QPointer<Quotation_CommodityDetailVC> self(this);
    http->sendAsync<Quotation_OpenCommentResponseVO, Quotation_OpenCommentRequestVO>(
        request, this, [self](TypedReply<Quotation_OpenCommentResponseVO> reply) {
            if (!self) return;
            // A reply of another class changes nothing; a failure closes commenting.
            if (reply.error && reply.error->code == HttpTrade::ErrorNoProtocol) return;
            // Commenting opens only when every part holds: the reply arrived, it has a result, the
            // return code is not negative and the answer is exactly "Y".
            const bool open = reply.ok() && reply->result && reply->result->retCode() >= 0 &&
                              reply->result->openComment == QLatin1String("Y");
            Button* comment = self->bottomMenuView_->button(Quotation_DetailBar::Comment);
            comment->setEnabled(open);
            // A closed button gets a black veil of about 30 percent, 77 of 255.
            comment->setBackgroundColor(open ? QColor(Qt::transparent) : QColor(0, 0, 0, 77));
        });
}

void Quotation_CommodityDetailVC::setMyCommodityButton()
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo info = m->curCommodityInfo();
    // The key pairs the current market ID with the commodity ID, the same pair that adding and
    // removing use. The flag kept here decides which of the two the next tap does, so it must be
    // refreshed when the commodity or the list changes.
    isMyCommodity_ = Quotation_DetailBar::isMyCommodity(
        m->curTradeModeID(), Quotation_CommodityInfo(m->curMarketID(), info.commodityID), m->commodityProperty(info));
    const Bundle bundle(QuotationCommunicate::bundleName());
    Button* b = bottomMenuView_->button(Quotation_DetailBar::MyCommodity);
    b->setImage(bundle.image(isMyCommodity_ ? QStringLiteral("delete_my_commodity.png")
                                            : QStringLiteral("add_my_commodity.png")));
    b->setTitle(text(isMyCommodity_ ? "DeleteMyCommodity" : "AddMyCommodity"));
}

void Quotation_CommodityDetailVC::addDeleteMyCommodityButtonClickHandle()
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo info = m->curCommodityInfo();
    const auto property = m->commodityProperty(info);
    const auto list = Quotation_DetailBar::listOf(m->curTradeModeID());
    // A commodity closed to own lists, or a trade mode without a list: nothing would be
    // stored, so nothing is claimed.
    if ((property && property->status == 1) || !list) {
        Quotation_CommonTools::showDialogWithMessage(QStringLiteral("该商品暂时不能加入自选"));
        return;
    }
    const Quotation_CommodityInfo own(m->curMarketID(), info.commodityID);
    if (isMyCommodity_) {
        if (info.commodityID.isNull()) return;
        Quotation_MyCommodityStore::removeFirst(*list, own);
        Quotation_CommonTools::showDialogWithMessage(
            text("delmycommodity_info").replace(QLatin1String("%@"), info.commodityID), this);
    } else {
        // The limit is checked when adding only, so a full list can still be shortened.
        if (Quotation_MyCommodityStore::count() >= Quotation_MyCommodityStore::kLimit) {
            Quotation_CommonTools::showDialogWithMessage(text("NoMoreThan100MyCommodity"), this);
            return;
        }
        if (info.commodityID.isNull()) return;
        Quotation_MyCommodityStore::addTo(*list, own);
        Quotation_CommonTools::showDialogWithMessage(
            text("addmycommodity_info").replace(QLatin1String("%@"), info.commodityID), this);
    }
    // Reached only after the list was changed; it reads the state again, so the button turns to
    // the opposite action.
    setMyCommodityButton();
}

void Quotation_CommodityDetailVC::flashBuyButtonClickHandle()
{
    flash(0);
}

void Quotation_CommodityDetailVC::flashSellButtonClickHandle()
{
    flash(1);
}

void Quotation_CommodityDetailVC::flash(quint64 buyOrSell)
{
    auto m = Quotation_MemoryData::getInstance();
    const Quotation_CommodityInfo info = m->curCommodityInfo();
    // 0 stands for buying and 1 for selling, here and in the trade order built below. The gate
    // comes first, so a refused commodity never reaches the host.
    switch (Quotation_DetailBar::flashGate(m->commodityProperty(info))) {
    case Quotation_DetailBar::FlashGate::IndexAlert:
        Quotation_CommonTools::showDialogWithMessage(text(buyOrSell == 0 ? "IndexNOFlashBuy" : "IndexNOFlashSell"), this);
        return;
    case Quotation_DetailBar::FlashGate::Refused:
        Quotation_CommonTools::showDialogWithMessage(buyOrSell == 0 ? QStringLiteral("该商品暂时不能闪电买入")
                                                                    : QStringLiteral("该商品暂时不能闪电卖出"));
        return;
    case Quotation_DetailBar::FlashGate::Go: break;
    }
    const TradeVO vo = Quotation_DetailBar::tradeVO(m->hqMarketInfoArray(), m->curMarketID(), info.commodityID, buyOrSell);
    const auto host = m->frameWorkCommunicate.lock();
    ProtocolTradeManagerCommunicate* trade = host ? host->TradeManagerCommunicateDelegate() : nullptr;
    if (!trade) return;
    QPointer<Quotation_CommodityDetailVC> self(this);
    trade->getQuickTradeViewByTradeVO(vo, [self](ViewController* panel) {
        // The panel may come at once, later, from any thread: it is embedded on the GUI
        // thread, and goes with nobody to show it when the screen has gone meanwhile.
        auto place = [self, panel] {
            if (!panel) return;
            if (!self) {
                panel->deleteLater();
                return;
            }
            self->oneprderViewController_ = panel;
            self->addOneprderViewControllerView();
        };
        // On the GUI thread the panel is placed at once; from any other thread the placing is
        // posted, since widgets may be touched on the GUI thread only.
        if (MainQueue::isMainThread()) place();
        else MainQueue::post(place);
    });
}

void Quotation_CommodityDetailVC::addOneprderViewControllerView()
{
    ViewController* panel = oneprderViewController_;
    if (!panel) return;
    auto m = Quotation_MemoryData::getInstance();
    // A panel placed earlier stays beneath: the new one covers it.
    addChildViewController(panel);
    // The panel keeps a clear view of its own; over the charts it needs a ground to be read on.
    View::setBackgroundColor(panel, Qt::white);
    // The frame is worked out from the present screen size, market model and trade mode, so it
    // holds only until the next resize, which hides the panel.
    panel->setGeometry(Quotation_DetailBar::quickPanelFrame(size(), m->signalMarketModel, m->curTradeModeID()));
    panel->show();
    panel->raise();
}

void Quotation_CommodityDetailVC::removeQuickPanelView()
{
    // The panel stays a child screen; only its view leaves.
    if (oneprderViewController_) oneprderViewController_->hide();
}

void Quotation_CommodityDetailVC::tradeButtonClickHandle()
{
    auto m = Quotation_MemoryData::getInstance();
    showActivityIndicatorView();
    // Copied on the GUI thread before the work is handed over, so the background task works on its
    // own values even if the user changes the commodity meanwhile.
    const QList<Quotation_MarketInformation> records = m->hqMarketInfoArray();
    const QString market = m->curMarketID(), commodity = m->curCommodityInfo().commodityID;
    QPointer<Quotation_CommodityDetailVC> self(this);
    DispatchQueue::global().async([self, records, market, commodity] {
        const TradeVO vo = Quotation_DetailBar::tradeVO(records, market, commodity, 0);
        MainQueue::post([self, vo] {
            // If the screen has gone by the time the order is ready, the trade view is not opened
            // either.
            if (!self) return;
            self->hideActivityIndicatorView();
            if (const auto host = Quotation_MemoryData::getInstance()->frameWorkCommunicate.lock())
                host->gotoTradeViewByTradeVO(vo);
        });
    });
}

void Quotation_CommodityDetailVC::searchButtonClickHandle()
{
    removeQuickPanelView();
    auto* search = new Quotation_SearchVC;
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    QPointer<Quotation_CommodityDetailVC> self(this);
    search->searchFinishBlock = [self](const Quotation_CommodityInfo& info, const QString& tradeModeID) {
        if (self) self->searchFinished(info, tradeModeID);
    };
    presentViewController(search, true);
}

void Quotation_CommodityDetailVC::searchFinished(const Quotation_CommodityInfo& info, const QString& tradeModeID)
{
    auto m = Quotation_MemoryData::getInstance();
    m->setCurCommodityInfo(info);
    // The chosen commodity's own trade mode: kept stale, an add would file it under
    // another trade type, whose screen would then drop it.
    if (!tradeModeID.isEmpty()) m->setCurTradeModeID(tradeModeID);
    // Must follow the writes above and come before the screen appears again; otherwise
    // restoreCommodity() would find a difference and bring the old commodity back.
    rememberCommodity();
    currentPageType_ = 1;
    pageControl_->setCurrentPage(0);
    // The offset goes to 0 before reSetView(), which builds the page the offset points at. Type,
    // indicator, offset and index are all set here because settle() is not called on this path.
    setContentOffset(0);
    pageIndex_ = 0;
    configBottomView();
    setMyCommodityButton();
    // Deletes the charts of the old commodity, builds the minute line for the new one and asks
    // again whether it is open for comments.
    reSetView();
}

} // namespace qorv
