#include "Quotation/Controller/Quotation_CommodityDetailVC.h"

#include "Quotation/Chart/Quotation_DrawQuote.h"
#include "Quotation/Chart/Quotation_PageMain.h"
#include "Quotation/Chart/Quotation_PaintMainView.h"
#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_DetailScreenHook.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <atomic>

namespace qorv {

// The screen as the data service's threads see it. They read the page and the cycle
// the GUI thread published, and their repaints find the screen on the GUI thread.
class Quotation_DetailHook : public Quotation_CommodityDetailHook {
public:
    explicit Quotation_DetailHook(Quotation_CommodityDetailVC* screen) : screen_(screen) {}
    int currentPage() const override { return page.load(); }
    // The K-line page stores every choice of period as it makes it.
    int kLineCycle() const override { return int(Quotation_NSUserDefaultsTools::getKLineCycle()); }
    void repaint() override
    {
        // screen_ is read and used on the GUI thread only, where the screen dies; the
        // hook itself stays while the call is pending.
        Quotation_PaintMainView::waitOnGui([keep = self.lock()] {
            if (!keep || !keep->screen_) return;
            if (Quotation_PaintMainView* view = keep->screen_->getCurMainView()) view->repaintOnMainThread();
        });
    }
    void reSetView() override
    {
        MainQueue::post([this, keep = self.lock()] {
            if (screen_) screen_->reSetView();
        });
    }
    std::atomic<int> page{kNoPage};
    std::weak_ptr<Quotation_DetailHook> self;

private:
    QPointer<Quotation_CommodityDetailVC> screen_;
};

namespace {
// Room the paged area's scroll bar takes under the pages.
int barHeight(QScrollArea* scroll)
{
    return scroll->horizontalScrollBar()->sizeHint().height();
}
} // namespace

Quotation_CommodityDetailVC::Quotation_CommodityDetailVC(QWidget* parent) : Quotation_BaseVC(parent)
{
    hook_ = std::make_shared<Quotation_DetailHook>(this);
    hook_->self = hook_;
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setWidgetResizable(false);
    content_ = new QWidget;
    scroll_->setWidget(content_);
    QScrollBar* bar = scroll_->horizontalScrollBar();
    // Dragging the bar is the desktop's swipe between the pages.
    connect(bar, &QScrollBar::sliderPressed, this, [this] { scrollViewWillBeginDragging(); });
    connect(bar, &QScrollBar::sliderReleased, this, [this] { scrollViewDidEndDragging(false); });
}

Quotation_CommodityDetailVC::~Quotation_CommodityDetailVC()
{
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    auto m = Quotation_MemoryData::getInstance();
    hook_->page = Quotation_CommodityDetailHook::kNoPage;
    if (m->commodityDetailVC() == hook_) m->setCommodityDetailVC({});
    if (m->askforDataTimeSpace.load() < 0) {
        if (Quotation_PaintMainView* view = getCurMainView())
            if (view->mainGraph()) view->mainGraph()->setCurrentPage(Quotation_CommodityDetailHook::kNoPage);
    }
    cleanAllMainView();
    QuotationCommunicate().cleanFlags();
}

bool Quotation_CommodityDetailVC::landscape() const
{
    return width() > height();
}

int Quotation_CommodityDetailVC::pageWidth() const
{
    return std::max(1, width());
}

int Quotation_CommodityDetailVC::pageHeight() const
{
    return std::max(1, height() - barHeight(scroll_));
}

void Quotation_CommodityDetailVC::viewDidLoad()
{
    auto m = Quotation_MemoryData::getInstance();
    m->setCommodityDetailVC(hook_);
    const auto market = m->marketData(m->curCommodityInfo().marketID);
    setLogoTitle(!m->titleString.isEmpty() ? m->titleString : market ? market->marketName : QString());
    auto* refresh = new BarButtonItem(QStringLiteral("刷新"));
    connect(refresh, &BarButtonItem::triggered, this, [this] { refreshButtonClickHandle(); });
    navigationItem()->setRightBarButtonItem(refresh);
    if (const auto scheme = m->rhColor()) setBackgroundColor(scheme->color(Quotation_RHColor::clBackGround));
    currentPageType_ = 1;
    publishPage();
    m->setCurMarketID(m->curCommodityInfo().marketID);
    showActivityIndicatorView();
}

void Quotation_CommodityDetailVC::resizeEvent(QResizeEvent* event)
{
    Quotation_BaseVC::resizeEvent(event);
    scroll_->setGeometry(rect());
    content_->resize(3 * pageWidth(), pageHeight());
    if (!didLoad_) {
        didLoad_ = true;
        wasLandscape_ = landscape();
        initDetailPageWithDetailScrollView();
        return;
    }
    // A turn of the window (or any new size): every page follows, the offset stays on
    // the page shown.
    wasLandscape_ = landscape();
    setContentOffset(pageIndex_ * pageWidth());
    repaintAllMainView();
}

void Quotation_CommodityDetailVC::viewWillAppear(bool animated)
{
    Quotation_BaseVC::viewWillAppear(animated);
    auto m = Quotation_MemoryData::getInstance();
    m->isInCommodityDetailVC = true;
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    // The notice comes on the receive thread; the screen acts on the GUI thread.
    connectObserver_ = NotificationCenter::defaultCenter().addObserver(
        QLatin1String(QuotationNotifications::kSocketConnect), this,
        [this](const Notification&) { MainQueue::post(this, [this] { socketConnect(); }); });
    m->setCommodityDetailVC(hook_);
    publishPage();
    repaintAllMainView();
}

void Quotation_CommodityDetailVC::viewDidAppear(bool animated)
{
    Quotation_BaseVC::viewDidAppear(animated);
    if (Quotation_MemoryData::getInstance()->kLine) gotoKLine();
    hideActivityIndicatorView();
}

void Quotation_CommodityDetailVC::viewWillDisappear(bool animated)
{
    Quotation_BaseVC::viewWillDisappear(animated);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    connectObserver_ = 0;
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->threadClose();
    auto m = Quotation_MemoryData::getInstance();
    m->isInCommodityDetailVC = false;
    if (m->commodityDetailVC() == hook_) m->setCommodityDetailVC({});
}

Quotation_PaintMainView* Quotation_CommodityDetailVC::getCurMainView() const
{
    switch (currentPageType_) {
    case 1: return minLineMainView_;
    case 2: return kLineMainView_;
    case 4: return billMainView_;
    default: return nullptr;
    }
}

void Quotation_CommodityDetailVC::publishPage()
{
    hook_->page = getCurMainView() ? currentPageType_ : Quotation_CommodityDetailHook::kNoPage;
}

Quotation_PaintMainView* Quotation_CommodityDetailVC::minLineMainViewWithFrame(const QRect& frame)
{
    if (!minLineMainView_) {
        minLineMainView_ = new Quotation_PaintMainView(frame, content_);
        minLineMainView_->directTOPage(1);
    }
    minLineMainView_->setGeometry(frame);
    return minLineMainView_;
}

void Quotation_CommodityDetailVC::initDetailPageWithDetailScrollView()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->resetThread();
    const int x = contentOffset(), w = pageWidth(), h = pageHeight();
    auto make = [&](QPointer<Quotation_PaintMainView>& view, int column, int page) {
        if (view) return;
        view = new Quotation_PaintMainView(QRect(column * w, 0, w, h), content_);
        view->show();
        view->directTOPage(page);
    };
    if (x <= 0) {
        minLineMainViewWithFrame(QRect(0, 0, w, h))->show();
    } else if (x <= w) {
        make(kLineMainView_, 1, 2);
    } else {
        make(billMainView_, 2, 4);
    }
    publishPage();
}

int Quotation_CommodityDetailVC::contentOffset() const
{
    return scroll_->horizontalScrollBar()->value();
}

void Quotation_CommodityDetailVC::setContentOffset(int x)
{
    scroll_->horizontalScrollBar()->setValue(x);
}

void Quotation_CommodityDetailVC::scrollViewWillBeginDragging()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->threadClose();
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void Quotation_CommodityDetailVC::scrollViewDidEndDecelerating()
{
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
    const int snapped = contentOffset();
    if (snapped <= 0) settle(1, 0);
    else if (snapped <= w) settle(2, 1);
    else settle(4, 2);
}

void Quotation_CommodityDetailVC::settle(int pageType, int index)
{
    currentPageType_ = pageType;
    pageIndex_ = index;
    initDetailPageWithDetailScrollView();
}

void Quotation_CommodityDetailVC::gotoKLine()
{
    setContentOffset(pageWidth());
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
}

void Quotation_CommodityDetailVC::cleanAllMainView()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->threadClose();
    for (QPointer<Quotation_PaintMainView>* view : {&minLineMainView_, &kLineMainView_, &billMainView_}) {
        delete view->data();
        view->clear();
    }
    publishPage();
}

void Quotation_CommodityDetailVC::reSetView()
{
    MainQueue::post(this, [this] {
        cleanAllMainView();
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
        page->askForDataOnce();
        page->setCurrentPage(currentPageType_);
    }
}

void Quotation_CommodityDetailVC::refreshButtonClickHandle()
{
    if (Quotation_PaintMainView* view = getCurMainView())
        if (view->mainGraph()) view->mainGraph()->askForDataOnTimer();
}

void Quotation_CommodityDetailVC::sellBtnClick(int tag)
{
    Quotation_LevelTap::post(true, tag - Quotation_DrawQuote::kSellTag);
}

void Quotation_CommodityDetailVC::buyBtnClick(int tag)
{
    Quotation_LevelTap::post(false, tag - Quotation_DrawQuote::kBuyTag);
}

} // namespace qorv
