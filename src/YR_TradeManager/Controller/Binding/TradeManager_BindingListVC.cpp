/*
 * Shows the traders of the history with a button on each row that opens the binding screen for
 * that trader. Each appearance reloads the history and the keys of the bound traders, and those
 * keys decide the row buttons, the complete button and the height of the list. Completing and
 * cancelling both end at the root of the navigation stack; what happens to sessions on the way
 * depends on whether that root is the main page.
 */
#include "YR_TradeManager/Controller/Binding/TradeManager_BindingListVC.h"

#include "YR_TradeManager/Controller/Binding/TradeManager_BindingSetupScreens.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_BindingOrLogonTraderVC.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_ScreenHooks.h"
#include "YR_TradeManager/Utils/TradeManager_BindingModel.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QPointer>

namespace qorv {

namespace {
constexpr auto text = tradeManagerText;
// A pointer to the accessor, so memory() asks for the shared instance at each use and nothing is
// held from start-up.
constexpr auto memory = &TradeManager_MemoryData::getInstance;
} // namespace

TradeManager_BindingListVC::TradeManager_BindingListVC(QWidget* parent) : TradeManagerBaseVC(parent)
{
    setObjectName(QStringLiteral("TradeManager_BindingListVC"));
    setBackgroundColor(QColor(240, 240, 240));
    tableView = new TableView(this);
    tableView->setDataSource(this);
    tableView->setRowHeight(60);
    tableView->setTableFooterView(new QWidget);
    completeBindingBtn = new Button(text("completeBinding"), this);
    completeBindingBtn->setTitleColor(Qt::white);
    completeBindingBtn->setBackgroundColor(QColor(0, 122, 255));
    cancelButton = new Button(text("cancelBindingTitle"), this);
    cancelButton->setTitleColor(QColor(0, 122, 255));
    connect(completeBindingBtn, &Button::clicked, this, &TradeManager_BindingListVC::completeBinding);
    connect(cancelButton, &Button::clicked, this, &TradeManager_BindingListVC::cancelBtnClick);
}

void TradeManager_BindingListVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(text("bindingListTitle"));
    // Filled once per load, unlike the traders; a market added to the shared data later is not
    // found by the rows of this screen.
    for (const auto& market : memory()->allMarketInfoArray)
        if (market) marketDic.insert(market->marketID, market);
}

void TradeManager_BindingListVC::viewWillAppear(bool animated)
{
    TradeManagerBaseVC::viewWillAppear(animated);
    // Runs at each appearance, so a trader bound on a screen pushed from here shows as bound on
    // the way back.
    initData();
}

void TradeManager_BindingListVC::viewDidAppear(bool animated)
{
    TradeManagerBaseVC::viewDidAppear(animated);
    // With a trader bound the set-up is spent: the protection password is set and binding
    // is on. Its introduction and set-password screens leave the stack beneath the list, so
    // Back goes to where binding was started instead of into setting the password again.
    NavigationController* nav = navigationController();
    // boundKeys was refilled by viewWillAppear, which has to come first. The stack is left alone
    // when another screen is already on top.
    if (!nav || boundKeys.isEmpty() || nav->topViewController() != this) return;
    QList<ViewController*> kept;
    for (ViewController* vc : nav->viewControllers()) {
        const bool setUp = qobject_cast<TradeManager_BindingSetPasswordVC*>(vc) ||
                           qobject_cast<TradeManager_BindingIntroductionBase*>(vc) ||
                           qobject_cast<TradeManager_BindingServiceProtocolContentVC*>(vc);
        if (!setUp) kept << vc;
    }
    // On later appearances nothing is left to remove, and the stack is not set again.
    if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}

void TradeManager_BindingListVC::initData()
{
    historyDataArray = TradeManager_MemoryDataCacheTools::getHistoryTradesArray();
    // Keys are kept as a set, so rows can be checked quickly and a key that occurs twice counts
    // once towards the two needed for the complete button.
    boundKeys.clear();
    for (const auto& b : TradeManager_MemoryDataCacheTools::getBindingTradesArray()) boundKeys.insert(b->getKey());
    tableView->reloadData();
    completeBindingBtn->setHidden(boundKeys.size() < 2);
    // Lays the screen out by hand, since its size has not changed. This must follow the line
    // above, because the layout asks whether the complete button is hidden.
    resizeEvent(nullptr);
}

int TradeManager_BindingListVC::tableViewHeight() const
{
    const QSize screen = window() ? window()->size() : size();
    // A window 844 high gives 844 - 92 = 752 with fewer than two bound traders and 668 from two
    // on.
    return screen.height() - 92 - (boundKeys.size() >= 2 ? 84 : 0);
}

void TradeManager_BindingListVC::resizeEvent(QResizeEvent* event)
{
    // A null event marks the call from initData, which must not reach the base class.
    if (event) TradeManagerBaseVC::resizeEvent(event);
    const int w = width();
    // The list's height follows the window, which also holds the bars above and below this
    // screen: the buttons keep their own room at the bottom so they never cover each other.
    const int cancelY = height() - 50;
    const int completeY = cancelY - 54;
    // At height 700 the cancel button starts at 650 and the complete button at 596, so the list
    // may reach 586, or 646 while the complete button is hidden. In a window 844 high with one
    // bound trader the list gets the smaller of 752 and 646. The lower limit of 0 keeps a very
    // small screen from giving a negative height.
    const int bottom = completeBindingBtn->isHidden() ? cancelY - 4 : completeY - 10;
    const int listHeight = qMax(0, qMin(tableViewHeight(), bottom));
    tableView->setGeometry(0, 0, w, listHeight);
    completeBindingBtn->setGeometry(15, completeY, w - 30, 44);
    cancelButton->setGeometry(15, cancelY, w - 30, 44);
}

int TradeManager_BindingListVC::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(historyDataArray.size());
}

QWidget* TradeManager_BindingListVC::cellForRowAtIndexPath(TableView*, const IndexPath& indexPath)
{
    auto* cell = new TradeManager_TraderInfoCell(QStringLiteral("TraderCell_TraderManager"));
    const auto record = historyDataArray.value(indexPath.row);
    // A row past the end, or a null record, gives a blank cell without a connected button.
    if (!record) return cell;
    const auto market = marketDic.value(record->marketID);
    // An unknown market leaves the name empty and sets no logo, but the trader can still be bound.
    cell->cellName->setText(market ? market->marketName : QString());
    if (market) setImageWithImageView(cell->cellImage, market->logo, memory()->quilvr_fileServer);
    cell->marketNameAndTradeID->setText(QStringLiteral("%1  %2").arg(text("tradeID"), record->traderID));
    Button* button = cell->bindingBtn;
    View::setTag(button, indexPath.row);
    button->setVisible(true);
    Layer::of(button)->setCornerRadius(4);
    if (boundKeys.contains(record->getKey())) {
        button->setTitle(text("Isbinding"));
        button->setEnabled(false);
        Layer::of(button)->setBorderWidth(0);
    } else {
        button->setTitle(text("bindingBtn"));
        button->setEnabled(true);
        Layer::of(button)->setBorderColor(QColor(0, 122, 255));
        Layer::of(button)->setBorderWidth(0.5);
        // The row is copied into the handler and is valid only for the present historyDataArray,
        // which is why initData reloads the table as soon as it has replaced the array. Each call
        // makes a new cell, so a button never collects a second connection.
        const int row = indexPath.row;
        connect(button, &Button::clicked, this, [this, row] { bindingBtnClick(row); });
    }
    return cell;
}

void TradeManager_BindingListVC::didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
}

void TradeManager_BindingListVC::bindingBtnClick(int tag)
{
    const auto record = historyDataArray.value(tag);
    auto* screen = qobject_cast<TradeManager_BindingOrLogonTraderVC*>(Storyboard::instantiate(
        QStringLiteral("TradeManager_BindingStoryboard"), QStringLiteral("TradeManager_BindingOrLogonTraderVC")));
    // Without a record or a navigation controller the screen just made has no owner to take it, so
    // it is deleted here; deleting null is harmless.
    if (!record || !screen || !navigationController()) {
        delete screen;
        return;
    }
    // The trader and the mode are set before the push, so the screen has both by the time it
    // appears.
    screen->trader = record;
    screen->isLogon = false;
    navigationController()->pushViewController(screen, true);
}

bool TradeManager_BindingListVC::startedFromMainPage() const
{
    NavigationController* nav = navigationController();
    // Looks at the bottom of the stack, so the answer holds only while this screen is in it. An
    // empty stack yields a null pointer and false, as does a missing navigation controller.
    return nav && dynamic_cast<TradeManager_MainPageHooks*>(nav->viewControllers().value(0));
}

void TradeManager_BindingListVC::completeBinding()
{
    // The alert belongs to the key window and can outlive this screen, so its handler holds a
    // guarded pointer.
    QPointer<TradeManager_BindingListVC> self(this);
    auto* alert = new AlertController(text("promptInfo"), text("Congratulations to the binding account successfully"));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self](AlertAction*) {
        if (!self) return;
        NavigationController* nav = self->navigationController();
        if (self->startedFromMainPage()) {
            auto store = memory();
            const auto bound = TradeManager_MemoryDataCacheTools::getBindingTradesArray();
            // The trader bound last becomes current when it is logged on; a page never
            // shows a trader without a session.
            if (!bound.isEmpty())
                if (auto logged = store->logonTrader(bound.last()->getKey())) store->setCurrentTraderInfo(*logged);
            // The page is refreshed even when the current trader stayed the same, because the set
            // of bound traders may have changed.
            if (auto* page = dynamic_cast<TradeManager_MainPageHooks*>(nav->viewControllers().value(0))) page->initData();
        } else {
            TradeManagerCommunicate::logOffInBackground(TradeManager_BindingModel::completedFromLogonList());
        }
        // Popping comes last: it takes this screen off the stack, and the steps above still need
        // the stack to find the main page.
        if (nav) nav->popToRootViewController(true);
    });
    AlertController::presentOnKeyWindow(alert);
}

void TradeManager_BindingListVC::cancelBtnClick()
{
    const bool noMember = memory()->MEMBERID == QLatin1String("-1");
    QPointer<TradeManager_BindingListVC> self(this);
    auto* alert = new AlertController(text("promptInfo"), text(noMember ? "cancelBinding" : "cancelBindingCustomMarket"));
    alert->addAction(text("confirmButtonTitile"), AlertAction::Style::Default, [self](AlertAction*) {
        // The model is told even if this screen is already gone; only the pop depends on it.
        TradeManager_BindingModel::closed();
        if (self && self->navigationController()) self->navigationController()->popToRootViewController(true);
    });
    // Has no handler: the screen and its stack stay as they are.
    alert->addAction(text("cancelButtonTitile"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(alert);
    // Whatever the answer: traders logged on for binding from the logon list do not stay
    // logged on behind it.
    if (!startedFromMainPage()) TradeManagerCommunicate::logOffInBackground(TradeManager_BindingModel::dropLoggedOnTraders());
}

} // namespace qorv
