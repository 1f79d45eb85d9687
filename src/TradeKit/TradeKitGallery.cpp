#include "TradeKit/TradeKitGallery.h"
#include "HttpTrade/Record.h"

#include "TradeKit/ProfiledListScreen.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A deal row of the demo module: just enough fields to fill a list.
class KitDemo_DealRowVO : public Record {
    QORV_RECORD(KitDemo_DealRowVO, Record)
public:
    QString dealNum, commodityName, quantity;
};

QORV_FIELDS(KitDemo_DealRowVO, QORV_S("TN", dealNum), QORV_S("CN", commodityName), QORV_S("Q", quantity))

ModuleProfile demoProfile()
{
    return {QStringLiteral("KitDemo_"), QStringLiteral("0"), QStringLiteral("KitDemo_"), QStringLiteral("TradeKitBundle"),
            QStringLiteral("KitDemo"), QStringLiteral("KitDemo")};
}

const StoreKey<RowTable<KitDemo_DealRowVO>>& demoDeals()
{
    static const StoreKey<RowTable<KitDemo_DealRowVO>> key("dealDetailsArray");
    return key;
}

RowTable<KitDemo_DealRowVO> demoRows()
{
    const struct {
        const char* dealNum;
        const char* name;
        const char* quantity;
    } rows[] = {{"10020031", "黄金AU9999", "10"}, {"10020030", "白银AG(T+D)", "200"}, {"10020027", "铂金PT9995", "3"},
                {"10020019", "黄金AU9999", "5"}};
    RowTable<KitDemo_DealRowVO> table;
    for (const auto& r : rows) {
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
        SessionStore::forProfile(profile)->publish(demoDeals(), demoRows());
        auto* screen = new ProfiledListScreen(profile, {QStringLiteral("DealListVC"), QStringLiteral("demoDealListTitle"),
                                                        QStringLiteral("CN"), QStringLiteral("Q"),
                                                        ProfiledListScreen::rowsOf(demoDeals())});
        auto* window = new MainWindow;
        window->setRootViewController(new NavigationController(screen));
        return static_cast<QWidget*>(window);
    }});
}

} // namespace qorv
