/*
 * Builds the main page's tabs with placeholders and swaps in the real quotation and trade screens
 * when their tabs are selected. viewDidLoad sets up the tabs and queues the start steps, which
 * register the tab bar in the shared memory data, open a pending advertisement and select the
 * first tab. Selection asks the facades held in that memory data for a screen, and a pending
 * quotationType_ is passed on to the quotation screen as a trade mode.
 */
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/DispatchQueue.h"
#include "platform/Format.h"
#include "platform/MainQueue.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"

namespace qorv {

namespace {

// One tab's title key, picture name and item tag.
struct TabRow {
    const char* titleKey;
    const char* image;
    int tag;
};
// Index = position in the tab bar; the user centre's tag (4) differs from its index.
const TabRow kTabs[] = {
    {"quotationsTitle_Bottom", "hangqing.png", 0},
    {"optionalTitle_bottom", "zixuan", 1},
    {"tradeTitle_bottom", "jiaoyi", 2},
    {"Settings", "mine", 4},
};

// Empty while no user is logged on.
QString currentUserID()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    return memory->logonUserInfo ? memory->logonUserInfo->userID : QString();
}

// The pattern's %@ becomes the user ID, so each user has separate lists: for user u1,
// "myIssueCommodity_%@" reads "myIssueCommodity_u1".
QStringList storedList(const char* pattern)
{
    return UserDefaults::standard().stringList(format(QLatin1String(pattern), currentUserID()));
}

} // namespace

CustomMarket_UserCenterNaviVC::CustomMarket_UserCenterNaviVC(ViewController* root, QWidget* parent)
    : NavigationController(root, parent)
{
}

void CustomMarket_UserCenterNaviVC::viewDidLoad()
{
    NavigationController::viewDidLoad();
    navigationBar()->setShadowImageHidden(true);
    navigationBar()->setBarTintColor(QColor(209, 65, 57));
    navigationBar()->setTitleTextColor(Qt::white);
    navigationBar()->setTintColor(Qt::white);
}

CustomMarket_MainTabBarVC::CustomMarket_MainTabBarVC(QWidget* parent) : TabBarController(parent) {}

// The index is not checked, so it must be 0 to 3, a row of kTabs. A fresh item is made on each
// call because a replacing controller needs its own.
TabBarItem* CustomMarket_MainTabBarVC::makeItem(int index) const
{
    const TabRow& row = kTabs[index];
    auto* item = new TabBarItem(Bundle::main().localizedString(QLatin1String(row.titleKey)),
                                Bundle::main().image(QLatin1String(row.image)), row.tag);
    item->setTitleFont(Fonts::named(QStringLiteral("Helvetica"), 11));
    return item;
}

void CustomMarket_MainTabBarVC::viewDidLoad()
{
    TabBarController::viewDidLoad();
    QList<ViewController*> tabs;
    // The order of these four must match kTabs, since makeItem takes its row by position.
    tabs << Storyboard::instantiate(QStringLiteral("Framework_ReplaceNullVCStoryboard"), QStringLiteral("quotationNavigationController"));
    tabs << Storyboard::instantiate(QStringLiteral("Framework_ReplaceNullVCStoryboard"), QStringLiteral("myCommodityNavigationController"));
    tabs << new NavigationController();
    tabs << Storyboard::instantiateInitial(QStringLiteral("CustomMarket_UserCenterStoryboard"));
    for (int i = 0; i < tabs.size(); ++i) {
        // A screen that could not be made still gets an empty controller, so later tabs keep their
        // index.
        if (!tabs[i]) tabs[i] = new NavigationController();
        tabs[i]->setTabBarItem(makeItem(i));
    }
    // Built with its item but not placed among the tabs.
    if (ViewController* notice = Storyboard::instantiateInitial(QStringLiteral("CustomMarket_NoticeStoryboard"))) {
        // Tag 3 is the one kTabs leaves out between trade (2) and the user centre (4).
        auto* item = new TabBarItem(Bundle::main().localizedString(QStringLiteral("notice_bottom")),
                                    Bundle::main().image(QStringLiteral("gonggao")), 3);
        item->setTitleFont(Fonts::named(QStringLiteral("Helvetica"), 11));
        notice->setTabBarItem(item);
        // As a child of the tab bar, the notice screen is deleted with it.
        notice->setParent(this);
        notice->hide();
        notice_ = notice;
    }
    setViewControllers(tabs);

    // After the work already queued on the main queue, as a hop through a background
    // queue does.
    QPointer<CustomMarket_MainTabBarVC> self(this);
    // The weak pointer is checked on the main queue, so the steps are skipped if the tab bar was
    // deleted in the meantime.
    DispatchQueue::global().async([self] {
        MainQueue::post([self] {
            if (self) self->runStartSteps();
        });
    });
}

// Registration comes before started(), because the application delegate compares
// mainTabBarController with the new root to tell whether the steps have already run. A user with
// any stored commodity starts on my commodities, others on quotation.
void CustomMarket_MainTabBarVC::runStartSteps()
{
    CustomMarket_MemoryData::GetInstance()->mainTabBarController = this;
    advertisementClick();
    tabBardidSelectItem(isHaveMineCommodity() ? 1 : 0);
    emit started();
}

// The tag is looked up rather than used as a position: tag 4 is the user centre at index 3. A tag
// without a tab is ignored.
void CustomMarket_MainTabBarVC::tabBardidSelectItem(int tag)
{
    const int index = indexOfTag(tag);
    if (index < 0) return;
    userSelect(index);
}

// Compares class names to tell whether the real screen is already in place; the placeholder has a
// class of its own, so it differs from the real controller. On a match the existing screen stays,
// receives any pending request, and the new controller is deleted. Otherwise the new one gets the
// tab's item, replaces the placeholder and is told that this is its first load.
void CustomMarket_MainTabBarVC::installQuotationTab(int index, NavigationController* real)
{
    ViewController* current = viewControllerAt(index);
    if (current && qstrcmp(current->metaObject()->className(), real->metaObject()->className()) == 0) {
        auto* nav = qobject_cast<NavigationController*>(current);
        gotoQuotationFromeTodayExtory(quotationType_, nav ? nav->viewControllers().value(0) : nullptr, false);
        real->deleteLater();
        return;
    }
    real->setTabBarItem(makeItem(index));
    replaceViewController(index, real);
    gotoQuotationFromeTodayExtory(quotationType_, real->viewControllers().value(0), true);
}

void CustomMarket_MainTabBarVC::tabBarDidSelect(int index, ViewController* controller)
{
    Q_UNUSED(controller);   // the selected index decides
    auto memory = CustomMarket_MemoryData::GetInstance();
    switch (index) {
    case 0:
    case 1: {
        // Without a quotation facade the placeholder stays, and a later selection tries again.
        if (!memory->quotationCommunicate) return;
        NavigationController* real = index == 0 ? memory->quotationCommunicate->gotoQuoteView()
                                                : memory->quotationCommunicate->gotoMyCommodityView();
        if (real) installQuotationTab(index, real);
        return;
    }
    case 2: {
        if (!memory->tradeManagerCommunicate) return;
        NavigationController* real = memory->tradeManagerCommunicate->gotoTradeManagerVC();
        if (!real) return;
        ViewController* current = viewControllerAt(2);
        // A controller of the same class already in the tab is kept with its state.
        if (current && qstrcmp(current->metaObject()->className(), real->metaObject()->className()) == 0) return;
        real->setTabBarItem(makeItem(2));
        replaceViewController(2, real);
        return;
    }
    default:
        return;
    }
}

void CustomMarket_MainTabBarVC::gotoQuotationFromeTodayExtory(const QString& type, ViewController* viewController,
                                                             bool isFirstLoad)
{
    // An early return leaves quotationType_ pending for a later selection.
    if (type.isEmpty() || !viewController) return;
    const bool isMyCommodity = !type.contains(QStringLiteral("quotation"));
    // "optional_12" means my commodities with trade mode "12"; "quotation" alone, or a text with
    // two underscores, gives an empty trade mode.
    const QStringList parts = type.split(QLatin1Char('_'));
    const QString tradeMode = parts.size() == 2 ? parts.at(1) : QString();
    QuotationCommunicate::setTradeMode(viewController, tradeMode, isMyCommodity, isFirstLoad);
    // Cleared last, because type may be a reference to this very string.
    quotationType_.clear();
}

void CustomMarket_MainTabBarVC::advertisementClick()
{
    auto memory = CustomMarket_MemoryData::GetInstance();
    if (memory->advertisementClickIdentifer.isEmpty()) return;
    const QString link = memory->advertisementClickIdentifer;
    // Cleared before the page is made, so one click opens at most one page.
    memory->advertisementClickIdentifer.clear();
    auto* page = qobject_cast<Framework_MainPageRemoteNotificationVC*>(Storyboard::instantiate(
        QStringLiteral("CustomMarket_MainPageStoryboard"), QStringLiteral("Framework_MainPageRemoteNotificationVC")));
    if (!page) return;
    page->setUrlStrFromRemote(link);
    page->setPresented(true);
    QPointer<CustomMarket_MainTabBarVC> self(this);
    QPointer<Framework_MainPageRemoteNotificationVC> shown(page);
    // Posted, so that the page is presented after runStartSteps has selected the first tab.
    MainQueue::post(this, [self, shown] {
        if (self && shown) self->presentViewController(shown, true);
    });
}

bool CustomMarket_MainTabBarVC::isHaveMineCommodity()
{
    return !myIssueCommodity().isEmpty() || !myQuoteCommodity().isEmpty() || !myTimebargainCommodity().isEmpty();
}

QStringList CustomMarket_MainTabBarVC::myIssueCommodity() { return storedList("myIssueCommodity_%@"); }
QStringList CustomMarket_MainTabBarVC::myQuoteCommodity() { return storedList("myQuoteCommodity_%@"); }
QStringList CustomMarket_MainTabBarVC::myTimebargainCommodity() { return storedList("myTimebargainCommodity_%@"); }

// Rotation and the orientations below read the same flag at the time of the call, so both change
// together.
bool CustomMarket_MainTabBarVC::shouldAutorotate() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC();
}

int CustomMarket_MainTabBarVC::supportedInterfaceOrientations() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC() ? (Portrait | LandscapeLeft | LandscapeRight) : Portrait;
}

} // namespace qorv
