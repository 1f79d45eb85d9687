/*
 * Switches between the own-commodity pages, one per trade type, and feeds the visible one.
 * changeTradeMode puts the page in place and sortData gives it the user's list and asks for
 * quotes; the reply notification then leads through handleData to updateCurrentTableView. The
 * request interval chooses the mode throughout: at 1 or more the page polls on its own thread,
 * below 1 the page number is set instead. Notification handlers are registered only between
 * appearing and disappearing, and their work is posted to the main queue.
 */
#include "Quotation/Controller/Quotation_MyCommodityVC.h"

#include "Quotation/Controller/Quotation_EditMyCommodityVC.h"
#include "Quotation/CustomView/Quotation_TradeTypeSegments.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Page numbers for setCurrentPage. The first is set while this screen shows with an interval below
// 1, the second on leaving it in that mode and on a reconnection while polling.
constexpr qint64 kOwnPage = 7;
constexpr qint64 kNoPage = -100;
} // namespace

Quotation_MyCommodityVC::Quotation_MyCommodityVC(QWidget* parent)
    : Quotation_QuoteContainerVC(QStringLiteral("MyCommodity"), parent)
{
    setObjectName(QStringLiteral("Quotation_MyCommodityVC"));
}

Quotation_MyCommodityVC::~Quotation_MyCommodityVC()
{
    // The registered handlers capture this, so they must be gone before the object is.
    removeObservers();
}

void Quotation_MyCommodityVC::removeObservers()
{
    NotificationCenter::defaultCenter().removeObserver(reloadObserver_);
    NotificationCenter::defaultCenter().removeObserver(connectObserver_);
    // Cleared so that a repeated call does not use the old registrations again.
    reloadObserver_ = connectObserver_ = 0;
}

void Quotation_MyCommodityVC::viewDidLoad()
{
    Quotation_QuoteContainerVC::viewDidLoad();
    // Edit on the left; search (no server name on a double tap here) and refresh on the right.
    editItem_ = new BarButtonItem(Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("edit")),
                                  BarButtonItem::Style::Plain, this);
    editItem_->setAction([this](BarButtonItem*) { editButtonClickHandle(); });
    navigationItem()->setLeftBarButtonItem(editItem_);
    searchItem()->setAction([this](BarButtonItem*) { commoditySearchClickHandle(); });
    navigationItem()->setRightBarButtonItems({searchItem(), refreshItem()});
    // changeTradeMode returns early until the view counts as loaded. The flag lets this one call
    // through while loading is still under way, so the first page gets built.
    inLoad_ = true;
    changeTradeMode(index());
    inLoad_ = false;
}

void Quotation_MyCommodityVC::viewWillAppear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillAppear(animated);
    // Appearing twice without disappearing in between would otherwise register the handlers twice,
    // and each reply would be merged twice.
    removeObservers();
    auto& center = NotificationCenter::defaultCenter();
    reloadObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kMyCommodityPageShouldReload), this,
                                         [this](const Notification&) { MainQueue::post(this, [this] { handleData(); }); });
    connectObserver_ = center.addObserver(QLatin1String(QuotationNotifications::kSocketConnect), this,
                                          [this](const Notification&) { MainQueue::post(this, [this] { socketConnect(); }); });
    if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() < 1) setCurrentPage(kOwnPage);
    // Rebuilds the page on every appearance, so changes made to the list while another screen was
    // in front show up here.
    sortData();
}

void Quotation_MyCommodityVC::viewWillDisappear(bool animated)
{
    Quotation_QuoteContainerVC::viewWillDisappear(animated);
    // With an interval of 5 the page's polling is closed; with 0 there is no polling to close and
    // the page number is reset.
    if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 1) {
        if (pageVC_) pageVC_->threadClose();
    } else {
        setCurrentPage(kNoPage);
    }
    removeObservers();
}

Quotation_MyCommodityBaseVC* Quotation_MyCommodityVC::pageFor(const QString& tradeModeID)
{
    const auto* profile = Quotation_MyCommodityPageProfile::forTradeMode(tradeModeID);
    // Any other trade type shows the issue page, as its kind is 0.
    if (!profile) profile = Quotation_MyCommodityPageProfile::forTradeMode(QStringLiteral("1"));
    // Pages are made on first use and kept under their page key, so each keeps its data and sort
    // order while another is shown. An unknown trade type shares the page of type "1".
    if (auto* page = pageVCDic_.value(profile->pageKey)) return page;
    // Created without a parent; changeTradeMode makes this container its owner when it first shows
    // the page.
    auto* page = new Quotation_MyCommodityBaseVC(*profile);
    pageVCDic_.insert(profile->pageKey, page);
    return page;
}

void Quotation_MyCommodityVC::changeTradeMode(qint64 index)
{
    // The index is remembered even before the view is loaded, and viewDidLoad then applies it.
    setIndex(index);
    if (!isViewLoaded() && !inLoad_) return;
    const QStringList types = tradeModeIDArray();
    // An index outside the list falls back to the first segment: with 3 trade types, 5 and -1 both
    // select 0.
    setCurrentSegmentIndex(index >= 0 && index < types.size() ? index : 0);
    if (types.isEmpty()) return;
    Quotation_selectSegment(tradeModeSegmentedControl(), static_cast<int>(currentSegmentIndex()));
    auto* page = pageFor(currentTradeModeID());
    // Choosing the page already shown must not close or hide it, hence the comparison. A page that
    // is left is only detached and hidden, and stays in pageVCDic_.
    if (lastPageVC_ && lastPageVC_ != page) {
        if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 1) lastPageVC_->threadClose();
        lastPageVC_->removeFromParentViewController();
        lastPageVC_->hide();
    }
    pageVC_ = page;
    lastPageVC_ = page;
    // A page that was detached earlier has lost its controller parent and is added again here; one
    // still attached is not added twice.
    if (page->parentViewController() != this) {
        addChildViewController(page);
        page->setParent(this);
    }
    page->setGeometry(rect());
    page->show();
    sortData();
}

void Quotation_MyCommodityVC::sortData()
{
    // Before the first page exists, or when the segment has no trade type, there is nothing to
    // show.
    if (!pageVC_ || currentSegmentIndex() >= tradeModeIDArray().size()) return;
    auto memory = Quotation_MemoryData::getInstance();
    if (const auto type = Quotation_NSUserDefaultsTools::tradeTypeFromCode(currentTradeModeID())) {
        const auto pruned = Quotation_MyCommodityList::prune(memory->myCommodityArray(*type), memory->marketList(*type));
        // The pruned list goes back to the settings, so a commodity whose market is not in the
        // trade type's market list leaves the stored list as well.
        Quotation_NSUserDefaultsTools::setMyCommodity(*type, pruned);
        // Rows already on the page keep their last quote, so returning to it does not blank the
        // prices.
        pageVC_->setDataList(Quotation_MyCommodityList::rightDataList(pageVC_->dataList(), pruned));
    }
    pageVC_->setListHidden(pageVC_->dataList().isEmpty());
    pageVC_->setDisplayArray();
    pageVC_->sortItems();
    pageVC_->reloadContent();
    // A thread is started only when none is there, the interval is at least 1 and the list has
    // rows to ask for.
    if (!pageVC_->askForDataThread() && memory->askforDataTimeSpace.load() >= 1 && !pageVC_->dataList().isEmpty())
        pageVC_->threadStart();
    // Sent in both modes, since the timed request covers quotes but not the missing properties.
    pageVC_->askForDataOnce();
}

void Quotation_MyCommodityVC::handleData()
{
    const QList<Quotation_MyCommodityQuote> reply = Quotation_MemoryData::getInstance()->pageInfo().myCommodityDataArray;
    if (!pageVC_) return;
    // The user may have changed the trade type after the request went out, so the reply is checked
    // against the type shown now.
    if (!Quotation_MyCommodityList::replyIsFor(reply, currentTradeModeID(),
                                               Quotation_MemoryData::getInstance()->hqMarketInfoArray()))
        return;
    updateCurrentTableView(reply);
}

void Quotation_MyCommodityVC::updateCurrentTableView(const QList<Quotation_MyCommodityQuote>& reply)
{
    if (!pageVC_) return;
    // Merging neither adds nor removes rows, so the choice between list and empty note, made in
    // sortData, still holds here.
    pageVC_->setDataList(Quotation_MyCommodityList::merge(pageVC_->dataList(), reply));
    pageVC_->setDisplayArray();
    pageVC_->sortItems();
    pageVC_->reloadContent();
}

void Quotation_MyCommodityVC::socketConnect()
{
    if (!pageVC_) return;
    if (Quotation_MemoryData::getInstance()->askforDataTimeSpace.load() >= 1) {
        pageVC_->threadStart();   // replaces a running thread
        setCurrentPage(kNoPage);
    } else {
        // Without polling, no timer would fetch what was missed while disconnected, so the list is
        // asked for once and the page number is set again.
        pageVC_->askForDataOnce();
        setCurrentPage(kOwnPage);
    }
}

void Quotation_MyCommodityVC::pageRefreshClickHandle()
{
    // Asks for quotes at once whatever the interval; an empty list sends nothing.
    if (pageVC_) pageVC_->askForDataOnTimer();
}

void Quotation_MyCommodityVC::editButtonClickHandle()
{
    auto* edit = qobject_cast<Quotation_EditMyCommodityVC*>(
        Storyboard::instantiate(QStringLiteral("Quotation_Edit"), QStringLiteral("Quotation_EditMyCommodityVC")));
    if (!edit) return;
    // Opens the edit screen on the trade type shown here, and is set before the push.
    edit->setFirstSegmentIndex(currentSegmentIndex());
    edit->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller nobody would take over the new screen, so it is deleted.
    if (auto* nav = navigationController()) nav->pushViewController(edit, true);
    else delete edit;
}

void Quotation_MyCommodityVC::resizeEvent(QResizeEvent* event)
{
    Quotation_QuoteContainerVC::resizeEvent(event);
    // Only the visible page is resized; a hidden one gets its geometry from changeTradeMode when
    // it is shown again.
    if (pageVC_) pageVC_->setGeometry(rect());
}

} // namespace qorv
