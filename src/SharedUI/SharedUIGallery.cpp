/*
 * Registers sample screens with the gallery, one named builder per picture. A builder makes a new
 * window, usually through phone(), puts one control of the kit on it and returns the window as a
 * plain widget. Order cards, forms and titles come from the shared helpers at the top, so a change
 * there alters several pictures. Some controls find their window through the key window instead of
 * an argument, so the window has to be built before they are called.
 */
#include "SharedUI/SharedUIGallery.h"

#include "SharedUI/QORVUtilLocalNotification.h"
#include "SharedUI/QorvUtilBaseViewController.h"
#include "SharedUI/ServerName.h"
#include "SharedUI/UIAlertControllerUtil.h"
#include "SharedUI/UIKeyboardCustomView.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "SharedUI/Util_DatePicker.h"
#include "SharedUI/Util_PickerView.h"
#include "SharedUI/Util_RefreshTool.h"
#include "SharedUI/Util_TextField.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/View.h"

#include <memory>

namespace qorv {

namespace {

const QString kGroup = QStringLiteral("SharedUI");

// A trading screen with the two-line title, inside a navigation controller, in a window.
struct Phone {
    // Plain pointers: copying or dropping a Phone frees nothing, and the builders pass the window
    // on as their result.
    MainWindow* window;
    QorvUtilBaseViewController* screen;
};

// A null title, the default, selects the two-line form with a sample market and trader; other
// titles take the plain form.
Phone phone(const QString& title = QString())
{
    auto* window = new MainWindow;
    auto* screen = new QorvUtilBaseViewController;
    // The screen enters its navigation controller before the title is set, because the plain form
    // styles the bar through navigationController() and skips that step when there is none.
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    if (title.isNull()) screen->setLogoTitle(QString(), QStringLiteral("黄金现货交易中心"), QStringLiteral("交易员 880012345"));
    else screen->setLogoTitle(title, QString(), QString());
    return {window, screen};
}

// An order as its card confirms it: the card's title and button name the same commodity
// and side as its rows.
struct DemoOrder {
    // UTF-8 literals, so they must go through QString::fromUtf8 before display. Price and quantity
    // are display text, not numbers, which lets one price show two decimals and the other none.
    const char *name, *code, *price, *quantity, *side;
};
const DemoOrder kGoldBuy{"黄金AU9999", "AU9999", "398.50", "10", "买入开仓"};
const DemoOrder kSilverSell{"白银AG(T+D)", "AG(T+D)", "5632", "20", "卖出开仓"};

// Caption and value pairs in the order they are listed on the card; the one-column and two-column
// entries share them, so both cards show the same five fields.
UtilAlertDemoList orderRows(const DemoOrder& o)
{
    return {{QStringLiteral("商品:"), QString::fromUtf8(o.name)},  {QStringLiteral("代码:"), QString::fromUtf8(o.code)},
            {QStringLiteral("价格:"), QString::fromUtf8(o.price)}, {QStringLiteral("数量:"), QString::fromUtf8(o.quantity)},
            {QStringLiteral("方向:"), QString::fromUtf8(o.side)}};
}

// Adds a caption and a field per row, the caption first. The keyboard-toolbar entry picks its
// field by position among the subviews, so a changed creation order or an extra widget here can
// make it focus something else.
void addForm(QWidget* screen)
{
    // The rows start at y 24 and 76: 36 for the row's height and 16 of gap make the step of 52.
    int y = 24;
    for (const QString& caption : {QStringLiteral("价格"), QStringLiteral("数量")}) {
        auto* label = new Label(caption, screen);
        label->setLabelFont(Fonts::system(15));
        label->setGeometry(20, y, 60, 36);
        auto* field = new Util_TextField(screen);
        // The prompt is chosen by comparing the caption, so a caption that is reworded in the list
        // must be reworded here too, or its field falls through to the quantity prompt.
        field->setPlaceholderText(caption == QStringLiteral("价格") ? QStringLiteral("请输入价格") : QStringLiteral("请输入数量"));
        field->setPlaceHolderColor(Colors::lightGray());
        field->setGeometry(80, y, 280, 36);
        y += 52;
    }
}

} // namespace

void registerSharedUIGallery()
{
    // The builders capture nothing, so they can run long after this function has returned. The
    // cast in their return gives them all the same result type, QWidget*.
    Gallery::add({kGroup, QStringLiteral("order-card-one-column"), [] {
        Phone p = phone();
        p.screen->presentViewController(UtilTradeOrderAlertViewController::withDemoMutableArray(QString::fromUtf8(kGoldBuy.name), orderRows(kGoldBuy),
            QStringLiteral("取消"), {}, QStringLiteral("买入"), Colors::theme(), {}), false);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("order-card-two-columns"), [] {
        Phone p = phone();
        // The title is joined from the same DemoOrder that fills the rows, so the commodity in
        // both cannot drift apart.
        p.screen->presentViewController(UtilTradeOrderAlertViewController::withTwoDemoMutableArray(QString::fromUtf8(kSilverSell.name) + QStringLiteral(" 卖出委托"), orderRows(kSilverSell),
            QStringLiteral("取消"), {}, QStringLiteral("卖出"), Colors::rgb(35, 160, 80), {}), false);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("order-card-quick-close"), [] {
        Phone p = phone();
        // This card has its own two rows, price and quantity, instead of the five of orderRows().
        p.screen->presentViewController(UtilTradeOrderAlertViewController::withQuickSellMutableArray(QStringLiteral("黄金AU9999"),
            {{QStringLiteral("价格:"), QStringLiteral("398.50")}, {QStringLiteral("数量:"), QStringLiteral("5")}},
            QStringLiteral("取消"), {}, QStringLiteral("平仓卖出"), Colors::rgb(35, 160, 80), {}), false);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("dialog"), [] {
        Phone p = phone();
        // Passing a handler, though an empty one, selects the overload with a cancel button; the
        // one-argument form shows a confirm button alone. The dialog is posted to the main queue,
        // so it may appear after this builder has returned.
        UIAlertControllerUtil::util_showDialogWithMessage(QStringLiteral("确定撤销该笔委托吗？"), [](AlertAction*) {});
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("toast"), [] {
        Phone p = phone();
        UIAlertControllerUtil::util_showMessage(QStringLiteral("委托已提交"));
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("loading"), [] {
        Phone p = phone(QStringLiteral("持仓"));
        // No view is passed, so the indicator goes to the key window; without one the call would
        // show nothing.
        UIAlertControllerUtil::util_showLoading();
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("keyboard-toolbar"), [] {
        Phone p = phone();
        addForm(p.screen);
        // Follows addForm() so that the fields already exist when the toolbar is attached to the
        // screen.
        UIKeyboardCustomView::addToolbarToKeyboard(p.screen, nullptr);
        // Position 1 is meant to be the price field, created right after its caption. QList::value
        // gives nullptr instead of failing if the list is shorter.
        QWidget* first = View::allSubviews(p.screen).value(1);
        InputViews::becomeFirstResponder(first);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("text-field-toolbar"), [] {
        Phone p = phone(QStringLiteral("修改密码"));
        auto* field = new Util_TextField(p.screen);
        field->setGeometry(20, 30, 350, 40);
        field->setPlaceholderText(QStringLiteral("请输入新密码"));
        field->setPlaceHolderColor(Colors::rgb(139, 150, 166));
        field->setHiddenInputAssetView(false);
        InputViews::becomeFirstResponder(field);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("date-picker-date"), [] {
        Phone p = phone(QStringLiteral("历史成交"));
        // A fixed date, not today's, so the picture shows the same value on whatever day it is
        // made.
        auto* picker = new Util_DatePicker(QDateTime(QDate(2024, 5, 17), QTime(10, 30)), 1);
        picker->show();
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("date-picker-year-month"), [] {
        Phone p = phone(QStringLiteral("月度报表"));
        auto* picker = new Util_DatePicker(QDateTime(QDate(2024, 5, 17), QTime(10, 30)), 3);
        // Both limits are set before show(). They fall inside a year, March 2023 and October 2025,
        // so the first and last years are partial while 2024, the year shown, has all twelve
        // months.
        picker->minDate = QDateTime(QDate(2023, 3, 1), QTime(0, 0));
        picker->maxDate = QDateTime(QDate(2025, 10, 31), QTime(0, 0));
        picker->show();
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("item-picker"), [] {
        Phone p = phone(QStringLiteral("选择商品"));
        auto* picker = new Util_PickerView;
        picker->setDataArray({QStringLiteral("黄金AU9999"), QStringLiteral("白银AG(T+D)"), QStringLiteral("铂金PT9995"),
                              QStringLiteral("铜CU"), QStringLiteral("螺纹钢RB")});
        // The items and the chosen row are in place before the picker is shown.
        picker->selectRow = 1;
        picker->showInView(nullptr);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("server-name"), [] {
        // The name shows over the screen a trader is using, not over an empty page.
        Phone p = phone(QStringLiteral("行情"));
        addForm(p.screen);
        // The window is the parent, not the page: the notice's position is worked out from the
        // full screen height, which would land lower if counted from below the navigation bar. It
        // starts fading at once, so a later picture shows it fainter.
        ServerName::showServerName(QStringLiteral("行情服务器: 华东一区"), p.window);
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("empty-list"), [] {
        Phone p = phone(QStringLiteral("委托记录"));
        auto* table = new TableView(p.screen);
        // The bar's height is taken off because the table starts below it.
        table->setGeometry(0, 0, p.window->width(), p.window->height() - NavigationBar::kHeight);
        // The builder's own reference ends when it returns; the copy captured by the connection
        // below keeps the tool alive.
        auto tool = std::make_shared<Util_RefreshTool>();
        tool->util_headerRefreshWithBlock(table, [] {});
        // A count of 0 produces the empty state this entry shows.
        tool->util_reloadWithTableView(table, 0);
        // The tool lives as long as the table it decorates.
        QObject::connect(table, &QObject::destroyed, [tool] {});
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("notification-banner"), [] {
        // A notification drops over the screen a trader is using, not over an empty page.
        Phone p = phone(QStringLiteral("交易"));
        addForm(p.screen);
        QORVUtilLocalNotification::sendNotificationWithTitle(QStringLiteral("消息详情"), QStringLiteral("您的委托单 1002 已全部成交，成交价 398.50，数量 10。"));
        return static_cast<QWidget*>(p.window);
    }});
    Gallery::add({kGroup, QStringLiteral("main-window-tabs"), [] {
        // Built by hand because phone() would make a navigation controller the root, and here the
        // root is the tab bar.
        auto* window = new MainWindow;
        auto* tabs = new TabBarController;
        QList<ViewController*> list;
        // The number is the item's tag, not its position: the last tab sits at index 3 but carries
        // tag 4.
        const QList<QPair<QString, int>> items{{QStringLiteral("行情"), 0}, {QStringLiteral("自选"), 1}, {QStringLiteral("交易"), 2},
                                               {QStringLiteral("我的"), 4}};
        for (const auto& [title, tag] : items) {
            auto* screen = new ViewController;
            screen->setTitle(title);
            screen->setBackgroundColor(Colors::white());
            auto* nav = new NavigationController(screen);
            nav->setTabBarItem(new TabBarItem(title, QPixmap(), tag));
            list.append(nav);
        }
        tabs->setViewControllers(list);
        // Index 2 is the trading tab; the detail screen is pushed on the same index below, so it
        // is what the picture shows.
        tabs->setSelectedIndex(2);
        auto* detail = new QorvUtilBaseViewController;
        detail->setTitle(QStringLiteral("委托"));
        // The cast is unchecked and holds because the loop above put nothing but
        // NavigationController objects into the list.
        static_cast<NavigationController*>(list[2])->pushViewController(detail, false);
        window->setRootViewController(tabs);
        return static_cast<QWidget*>(window);
    }});
}

} // namespace qorv
