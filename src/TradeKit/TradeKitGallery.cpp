/*
 * Fills the screen gallery with four TradeKit entries, each a factory lambda that builds one
 * screen under the same demo profile and returns it inside a new window. The list entry also needs
 * data, so its factory empties the profile's session store, publishes a few made-up deals and
 * points the screen at the key they were published under. The other three take their content from
 * literals in the factory and touch no store.
 */
#include "TradeKit/TradeKitGallery.h"
#include "HttpTrade/Record.h"

#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/ProfiledListScreen.h"
#include "TradeKit/QueryMenuVC.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

#include <QLabel>

namespace qorv {

namespace {

// A deal row of the demo module: just enough fields to fill a list.
class KitDemo_DealRowVO : public Record {
    QORV_RECORD(KitDemo_DealRowVO, Record)
public:
    QString dealNum, commodityName, quantity;
};

// Ties each short field name to its member. The list entry below picks its columns by "CN" and
// "Q", so a name changed here has to change there too.
QORV_FIELDS(KitDemo_DealRowVO, QORV_S("TN", dealNum), QORV_S("CN", commodityName), QORV_S("Q", quantity))

ModuleProfile demoProfile()
{
    // Filled by position, so the order has to follow ModuleProfile's members; swapping two of
    // these strings would still compile.
    return {QStringLiteral("KitDemo_"), QStringLiteral("0"), QStringLiteral("KitDemo_"), QStringLiteral("TradeKitBundle"),
            QStringLiteral("KitDemo"), QStringLiteral("KitDemo")};
}

// One key object serves both the publishing and the reading side, so the two cannot drift apart in
// name or row type.
const StoreKey<RowTable<KitDemo_DealRowVO>>& demoDeals()
{
    static const StoreKey<RowTable<KitDemo_DealRowVO>> key("dealDetailsArray");
    return key;
}

RowTable<KitDemo_DealRowVO> demoRows()
{
    // The names are narrow literals holding Chinese text, which is why the copy below goes through
    // fromUtf8: the source has to stay UTF-8 encoded for them to read correctly.
    const struct {
        const char* dealNum;
        const char* name;
        const char* quantity;
    } rows[] = {{"10020031", "黄金AU9999", "10"}, {"10020030", "白银AG(T+D)", "200"}, {"10020027", "铂金PT9995", "3"},
                {"10020019", "黄金AU9999", "5"}};
    RowTable<KitDemo_DealRowVO> table;
    for (const auto& r : rows) {
        // A new row on each pass: the table is handed the pointer, so one row reused would show
        // the last deal four times.
        auto row = std::make_shared<KitDemo_DealRowVO>();
        row->dealNum = QString::fromUtf8(r.dealNum);
        row->commodityName = QString::fromUtf8(r.name);
        row->quantity = QString::fromUtf8(r.quantity);
        table.append(row);
    }
    return table;
}

} // namespace

void registerTradeKitGallery()
{
    Gallery::add({QStringLiteral("TradeKit"), QStringLiteral("ProfiledListScreen"), [] {
        const ModuleProfile profile = demoProfile();
        // A fresh demo session each time the entry is rendered.
        SessionStore::disposeProfile(profile);
        // Has to follow the disposal, which would otherwise drop these rows, and comes before the
        // screen is made so that they are in place whenever it first reads them.
        SessionStore::forProfile(profile)->publish(demoDeals(), demoRows());
        auto* screen = new ProfiledListScreen(profile, {QStringLiteral("DealListVC"), QStringLiteral("demoDealListTitle"),
                                                        QStringLiteral("CN"), QStringLiteral("Q"),
                                                        ProfiledListScreen::rowsOf(demoDeals())});
        auto* window = new MainWindow;
        window->setRootViewController(new NavigationController(screen));
        // The cast fixes the lambda's deduced return type as QWidget*, the same for all the
        // factories, instead of MainWindow*.
        return static_cast<QWidget*>(window);
    }});
    // The module screens: their pages and entries name screens the demo module does not
    // build, so the frame shows placeholders and the menu only its titles.
    Gallery::add({QStringLiteral("TradeKit"), QStringLiteral("TitleTabFrameVC"), [] {
        const QList<TitleTabFrameVC::Page> pages{
            {QStringLiteral("买入"), QStringLiteral("KitDemo_Main"), QStringLiteral("KitDemo_BuyVC")},
            {QStringLiteral("卖出"), QStringLiteral("KitDemo_Main"), QStringLiteral("KitDemo_SellVC")},
            {QStringLiteral("撤单"), QStringLiteral("KitDemo_Main"), QStringLiteral("KitDemo_WithdrawVC")},
            {QStringLiteral("查询"), QStringLiteral("KitDemo_Main"), QStringLiteral("KitDemo_QueryVC")}};
        auto* frame = new TitleTabFrameVC(demoProfile(), {}, pages, QString());
        auto* window = new MainWindow;
        window->setRootViewController(new NavigationController(frame));
        return static_cast<QWidget*>(window);
    }});
    Gallery::add({QStringLiteral("TradeKit"), QStringLiteral("QueryMenuVC"), [] {
        const QList<QueryMenuVC::Entry> entries{
            {QStringLiteral("委托查询"), QStringLiteral("KitDemo_Query"), QStringLiteral("KitDemo_OrderVC")},
            {QStringLiteral("成交查询"), QStringLiteral("KitDemo_Query"), QStringLiteral("KitDemo_DealVC")},
            {QStringLiteral("资金查询"), QStringLiteral("KitDemo_Query"), QStringLiteral("KitDemo_FundVC")}};
        auto* menu = new QueryMenuVC(demoProfile(), {}, entries, {2, 1});
        auto* window = new MainWindow;
        window->setRootViewController(new NavigationController(menu));
        return static_cast<QWidget*>(window);
    }});
    Gallery::add({QStringLiteral("TradeKit"), QStringLiteral("CustomAlertVC"), [] {
        auto* sheet = new CustomAlertVC(demoProfile(), {});
        auto* window = new MainWindow;
        // The sheet is the window's root itself, without the navigation controller the other
        // entries put around their screens.
        window->setRootViewController(sheet);
        // Makes sure the sheet's view exists before the call below fills it with title, buttons
        // and content.
        sheet->loadViewIfNeeded();
        auto* content = new QLabel(QStringLiteral("确认撤销此委托？"));
        content->setAlignment(Qt::AlignCenter);
        sheet->initBaseViewWithTitle(QStringLiteral("撤单确认"), QStringLiteral("确定"), QColor(0xe6, 0x3c, 0x3c),
                                     QStringLiteral("取消"), content, 60);
        return static_cast<QWidget*>(window);
    }});
}

} // namespace qorv
