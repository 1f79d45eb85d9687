/*
 * Builds an issue/sale module's tab container and the session hooks that its screens share. The
 * pages are worked out once, in the constructor, from the trader in the session store, so the
 * store should be filled before a container is made. Function keys and change-child notices both
 * become a tab index through the profile's key table. A commodity waiting to be handed over stays
 * with the frame until the container appears or a tab is chosen, and then goes to the current
 * page.
 */
#include "IssueSaleTemplate/IssueSale_MainViewController.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"

namespace qorv {

namespace {

// The container's tabs for the rights of the trader the module was opened for.
QList<IssueSaleProfile::Page> issueSaleTraderPages(const IssueSaleProfile& profile, int container)
{
    // Without a store a default TraderVO is used, so the pages are those of a trader with no
    // fields filled in.
    const auto memory = IssueSale_MemoryData::existingFor(profile);
    return profile.pagesFor(container, memory ? memory->session()->mainTrader : TraderVO());
}

QList<TitleTabFrameVC::Page> issueSalePages(const IssueSaleProfile& profile, int container)
{
    QList<TitleTabFrameVC::Page> pages;
    // Order is kept, so a frame index is a place in this trader's list, which may differ from the
    // place in the container's full list.
    for (const auto& page : issueSaleTraderPages(profile, container))
        pages.append({page.title, page.screen.storyboard, page.screen.identifier});
    return pages;
}

} // namespace

// The base is initialised before profile_, so module and hooks are read before the profile is
// moved from.
IssueSale_BaseViewController::IssueSale_BaseViewController(IssueSaleProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, sessionHooks(profile), parent), profile_(std::move(profile))
{
    setKeyboardMargin(kIssueKeyboardMargin);
}

ModuleBaseVC::Hooks IssueSale_BaseViewController::sessionHooks(const IssueSaleProfile& profile)
{
    Hooks hooks;
    // The hooks keep their own copy of the profile and look up the store at each call, so a title
    // follows a later logon.
    hooks.titleNames = [profile] {
        const auto memory = IssueSale_MemoryData::existingFor(profile);
        if (!memory) return TitleNames{};
        const auto session = memory->session();
        return TitleNames{session->marketName, session->traderID};
    };
    // The name the session's commodity table gives; none otherwise, so that a commodity the
    // table does not know (or not yet) is named by its code.
    hooks.commodityName = [profile](const QString& commodityID) {
        const auto memory = IssueSale_MemoryData::existingFor(profile);
        if (!memory || commodityID.isNull()) return QString();
        const auto dic = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
        const auto found = dic->constFind(commodityID);
        if (found == dic->constEnd() || !*found) return QString();
        return (*found)->commodityName;
    };
    return hooks;
}

IssueSale_MainViewController::IssueSale_MainViewController(IssueSaleProfile profile, int container, QWidget* parent)
    : TitleTabFrameVC(profile.module, IssueSale_BaseViewController::sessionHooks(profile),
                      issueSalePages(profile, container), QString(), PageMaking::AllAtLoad, parent),
      profile_(std::move(profile)), container_(container)
{
    setKeyboardMargin(IssueSale_BaseViewController::kIssueKeyboardMargin);
    if (container_ >= 0 && container_ < profile_.containers.size())
        setObjectName(profile_.containers.at(container_).screen.identifier);
}

IssueSale_MainViewController::~IssueSale_MainViewController()
{
    // The block registered in viewDidLoad captures this and must not outlive it.
    NotificationCenter::defaultCenter().removeObserver(this);
}

TitleTabFrameVC::KeyTable IssueSale_MainViewController::keyTable() const
{
    return {profile_.keyTabs, profile_.keyPastTableTab};
}

// With changeChildSelectsPage on, the key's tab counts in the full list and is translated by
// screen identifier: full tab 2 shown at this trader's place 1 gives 1. A tab past the full list
// gives -1.
qint64 IssueSale_MainViewController::tabOfChangeChildKey(quint64 key) const
{
    const qint64 tab = tabOfKey(keyTable(), key);
    if (!profile_.changeChildSelectsPage || tab < 0 || container_ < 0 || container_ >= profile_.containers.size())
        return tab;
    // The page the key names in the full list, wherever this trader's list has it.
    const auto& full = profile_.containers.at(container_).pages;
    return tab < full.size() ? pageIndexOf(full.at(static_cast<int>(tab)).screen.identifier) : -1;
}

void IssueSale_MainViewController::setSelectWithE_IssueM6FunctionKey(quint64 key)
{
    const qint64 tab = tabOfKey(keyTable(), key);
    if (tab < 0) return;
    setFirstPageIndex(tab);
    // Before the view is loaded, only the starting tab is set. Switching needs pages that exist.
    if (isViewLoaded() && currentPage() >= 0) getChildVC(tab);
}

void IssueSale_MainViewController::viewDidLoad()
{
    TitleTabFrameVC::viewDidLoad();
    if (container_ == profile_.tradeContainer && !profile_.changeChildNotification.isEmpty()) {
        // Only this module's posts: the issue/sale modules share the name.
        ModuleNotifications::observe(profile_.module, profile_.changeChildNotification, this, [this](const Notification& n) {
            const QVariantMap info = n.userInfo;
            // A post can come from a worker thread, and pages may be touched on the GUI thread
            // only.
            if (MainQueue::isMainThread()) didChangeChildViewController(info);
            else MainQueue::post(this, [this, info] { didChangeChildViewController(info); });
        });
    }
}

void IssueSale_MainViewController::viewWillAppear(bool animated)
{
    TitleTabFrameVC::viewWillAppear(animated);
    handOver();
}

ViewController* IssueSale_MainViewController::makePage(int index)
{
    ViewController* page = TitleTabFrameVC::makePage(index);
    if (profile_.pageMade && page) profile_.pageMade(container_, index, page);
    return page;
}

void IssueSale_MainViewController::getChildVC(qint64 index)
{
    // The switch comes first because handOver serves whichever page is current.
    goToTargetPageWithIndex(index);
    handOver();
}

void IssueSale_MainViewController::handOver()
{
    handOverToCurrentPage();
}

void IssueSale_MainViewController::didChangeChildViewController(const QVariantMap& userInfo)
{
    // A notice without "sell" reads as key 0, not as no key; a negative key selects no tab.
    const qint64 key = userInfo.value(QStringLiteral("sell")).toLongLong(); // not a reply figure: a page key of the notice
    const qint64 tab = key < 0 ? -1 : tabOfChangeChildKey(static_cast<quint64>(key));
    // A page this trader's list lacks takes nothing.
    if (tab < 0 && profile_.changeChildSelectsPage) return;
    // Stored before the tab changes, so that getChildVC below finds it. If no tab follows, it
    // waits for the next hand-over.
    setHandOver(userInfo.value(QStringLiteral("CommodityID")).toString(),
                userInfo.value(QStringLiteral("sellVHolding")).toString());
    if (tab < 0) return;
    setFirstPageIndex(tab);
    // The pages are made when the view loads, so this must come before the switch.
    loadViewIfNeeded();
    getChildVC(tab);
}

} // namespace qorv
