#include "IssueSaleTemplate/IssueSale_MainViewController.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"

namespace qorv {

namespace {

QList<TitleTabFrameVC::Page> issueSalePages(const IssueSaleProfile& profile, int container)
{
    QList<TitleTabFrameVC::Page> pages;
    if (container < 0 || container >= profile.containers.size()) return pages;
    for (const auto& page : profile.containers.at(container).pages)
        pages.append({page.title, page.screen.storyboard, page.screen.identifier});
    return pages;
}

} // namespace

IssueSale_BaseViewController::IssueSale_BaseViewController(IssueSaleProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, sessionHooks(profile), parent), profile_(std::move(profile))
{
    setKeyboardMargin(kIssueKeyboardMargin);
}

ModuleBaseVC::Hooks IssueSale_BaseViewController::sessionHooks(const IssueSaleProfile& profile)
{
    Hooks hooks;
    hooks.titleNames = [profile] {
        const auto memory = IssueSale_MemoryData::existingFor(profile);
        if (!memory) return TitleNames{};
        const auto session = memory->session();
        return TitleNames{session->marketName, session->traderID};
    };
    hooks.commodityName = [profile](const QString& commodityID) {
        static const QString none = QStringLiteral("--");
        const auto memory = IssueSale_MemoryData::existingFor(profile);
        if (!memory || commodityID.isNull()) return none;
        const auto dic = memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic);
        const auto found = dic->constFind(commodityID);
        if (found == dic->constEnd() || (*found)->commodityName.isNull()) return none;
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
    NotificationCenter::defaultCenter().removeObserver(this);
}

void IssueSale_MainViewController::setSelectWithE_IssueM6FunctionKey(quint64 key)
{
    if (key >= static_cast<quint64>(profile_.keyTabs.size())) return;
    const qint64 tab = profile_.keyTabs.at(static_cast<int>(key));
    setFirstPageIndex(tab);
    if (isViewLoaded() && currentPage() >= 0) getChildVC(tab);
}

void IssueSale_MainViewController::viewDidLoad()
{
    TitleTabFrameVC::viewDidLoad();
    if (container_ == profile_.tradeContainer && !profile_.changeChildNotification.isEmpty()) {
        // Only this module's posts: the issue/sale modules share the name.
        ModuleNotifications::observe(profile_.module, profile_.changeChildNotification, this, [this](const Notification& n) {
            const QVariantMap info = n.userInfo;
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

void IssueSale_MainViewController::getChildVC(qint64 index)
{
    goToTargetPageWithIndex(index);
    handOver();
}

void IssueSale_MainViewController::handOver()
{
    if (commodityID_.isNull()) return;
    auto* taker = dynamic_cast<IssueSale_CommodityTaker*>(pageController(static_cast<int>(currentPage())));
    if (!taker) return;
    taker->takeCommodity(commodityID_, sellVHolding_);
    commodityID_.clear();
    sellVHolding_.clear();
}

void IssueSale_MainViewController::didChangeChildViewController(const QVariantMap& userInfo)
{
    commodityID_ = userInfo.value(QStringLiteral("CommodityID")).toString();
    sellVHolding_ = userInfo.value(QStringLiteral("sellVHolding")).toString();
    const qint64 key = userInfo.value(QStringLiteral("sell")).toLongLong();
    if (key < 0 || key >= profile_.keyTabs.size()) return;
    const qint64 tab = profile_.keyTabs.at(static_cast<int>(key));
    setFirstPageIndex(tab);
    loadViewIfNeeded();
    getChildVC(tab);
}

} // namespace qorv
