// The sale module's bill screens in the screen gallery: the four tabs of the bill
// container, the two confirmation pages and number selection in both modes.
#include "HttpTrade/HttpTrade.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_Settlement.h"

#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session without a server: the title bar's market and trader, the day and a
// commodity of each delivery kind.
void saleM6BillDemoSession()
{
    // The memory object is shared by the whole module, and each entry runs this again when opened.
    // That way an entry starts from the same session whatever the previous one left behind.
    const auto memory = SaleM6_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("21");
    session.marketName = QStringLiteral("示范挂牌市场");
    session.traderID = QStringLiteral("880000000010");
    session.sessionID = 1;
    // The gallery's exchange answers the pages' requests at this address; nothing leaves the machine.
    session.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/sale-frontend-trade/mobileHttpServlet"));
    // Bill requests share the one HttpTrade object with the other requests, so both kinds go to
    // the same address.
    session.billHttpTrade = session.httpTrade;
    memory->refill(session);
    // In each commodity row the first two prices lie ten percent above and below the third: 356.00
    // gives 391.60 and 320.40. The last row agrees with the first commodity, as 100 units at
    // 356.00 make 35600.00. Its code, 210001, is the one the entries below use, so change them
    // together.
    issueSaleGallery::publishDemoDay(memory,
                                     {{"210001", "普洱饼茶", "391.60", "320.40", "356.00"},
                                      {"210002", "武夷岩茶", "141.68", "115.92", "128.80"}},
                                     {"210001", "普洱饼茶", "100", "35600.00", "0.00", "35600.00"});
}

// Adds a gallery entry that shows one screen as the root of a navigation controller in a new
// window. The factory is copied into the entry, so the caller's function object need not outlive
// this call.
void addSaleM6BillScreen(const char* name, std::function<ViewController*()> make)
{
    Gallery::add({QStringLiteral("SaleM6"), QLatin1String(name), [make] {
                      // The session is filled before make() runs, because a screen may read the
                      // session as early as its constructor.
                      saleM6BillDemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(make()));
                      return static_cast<QWidget*>(window);
                  }});
}

// Shorthand for screens that need no setup beyond their default constructor; the others pass their
// own factory to addSaleM6BillScreen.
template <typename Screen>
void addSaleM6BillRoot(const char* name)
{
    addSaleM6BillScreen(name, [] { return new Screen; });
}

// A confirmation page over a bill screen.
void addSaleM6BillPage(const char* name, QList<IssueSale_BillAlertVC::Line> lines, const char* okKey)
{
    // The lines are copied into the entry, but okKey is kept as a bare pointer and read when the
    // entry opens. It must therefore be a string literal or something else that lives as long as
    // the entry.
    Gallery::add({QStringLiteral("SaleM6"), QLatin1String(name), [lines, okKey] {
                      saleM6BillDemoSession();
                      auto* window = new MainWindow;
                      // A plain base controller stands beneath the page, so the entry shows the
                      // confirmation by itself without a working form behind it.
                      auto* root = new NavigationController(new SaleM6_BaseViewController);
                      window->setRootViewController(root);
                      // The window gets its size before the page is shown over it, so the page
                      // opens at the final dimensions.
                      window->resize(390, 844);
                      auto* page = new IssueSale_BillAlertVC(saleM6Profile().module.bundle(), lines);
                      // A null key leaves the button with the title the page gave it.
                      if (okKey) page->okButton()->setTitle(saleM6Profile().module.bundle().localizedString(QLatin1String(okKey)));
                      page->showOver(root, window);
                      return static_cast<QWidget*>(window);
                  }});
}

// A consignee of the demo book.
SaleM6_AddressModel saleM6DemoAddress(const char* id, const char* name, bool isDefault)
{
    SaleM6_AddressModel a;
    a.addressID = QLatin1String(id);
    // The name holds Chinese characters and is decoded as UTF-8; the id is plain ASCII, for which
    // Latin-1 is enough.
    a.name = QString::fromUtf8(name);
    a.idCardNum = QStringLiteral("11010519491231002X");
    a.phoneNum = QStringLiteral("13800138000");
    a.address = QStringLiteral("福建省武夷山市星村镇茶博园路8号");
    a.postcode = QStringLiteral("354300");
    // The default flag is text in this model, 1 or 0, not a bool.
    a.isDefaultAddress = isDefault ? QStringLiteral("1") : QStringLiteral("0");
    return a;
}

// The delivery site as the gallery serves it on the machine itself.
void addSaleM6WebPage(const char* name, bool isTrade)
{
    // isTrade is captured by value, so the two entries made from this function keep their own
    // mode.
    Gallery::add({QStringLiteral("SaleM6"), QLatin1String(name), [isTrade] {
                      saleM6BillDemoSession();
                      const auto memory = SaleM6_MemoryData::GetInstance();
                      // This takes a copy of the session just filled, so the delivery address and
                      // module id are added without touching the object other holders may be
                      // reading. It relies on the demo session having been set up first, since the
                      // pointer is dereferenced directly.
                      IssueSaleSession session = *memory->session();
                      session.deliveryURL = Gallery::webAddress(QStringLiteral("sale-delivery/index.html"));
                      session.moduleID = QStringLiteral("10");
                      // The changed session is published before the page is created, so the page
                      // finds the delivery address from the start. The local copy is moved from
                      // here and must not be used afterwards.
                      memory->publish(IssueSale_MemoryData::kSession, std::move(session));
                      auto* page = new SaleM6_DeliveryWebViewController;
                      // The mode is set before the page enters a window, so it is known by the
                      // time the page is shown.
                      page->setIsTrade(isTrade);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(page));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void registerSaleM6DeliveryGallery()
{
    linkSaleM6BillRecords();
    addSaleM6BillRoot<SaleM6_BillRegisterViewController>("SaleM6_BillRegisterViewController");
    addSaleM6BillRoot<SaleM6_BillQueryViewController>("SaleM6_BillQueryViewController");
    addSaleM6BillRoot<SaleM6_ChangBillOwnerViewController>("SaleM6_ChangBillOwnerViewController");
    addSaleM6BillRoot<SaleM6_ChangBillQueryVC>("SaleM6_ChangBillQueryVC");
    // Number selection for a delivery of three units: the trader's own choice, then the
    // server's.
    addSaleM6BillScreen("SaleM6_ChooseLabelViewController", [] {
        auto* choose = new SaleM6_ChooseLabelViewController;
        // The arguments are the delivery's id, its count of three, the warehouse and the
        // commodity. They are handed over before the screen is shown, and the commodity is one the
        // demo session publishes.
        choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("3"), QStringLiteral("WH01"), QStringLiteral("210001"));
        return choose;
    });
    addSaleM6BillScreen("SaleM6_ChooseLabelViewController-auto", [] {
        auto* choose = new SaleM6_ChooseLabelViewController;
        choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("3"), QStringLiteral("WH01"), QStringLiteral("210001"));
        // The view is loaded by hand because changeRadio switches a screen that would otherwise
        // not be built until it is shown. Choice 0 is the mode in which the server picks the
        // numbers.
        choose->loadViewIfNeeded();
        choose->changeRadio(0);
        return choose;
    });
    // Names and keys are ASCII identifiers, while the value may hold any UTF-8 text.
    const auto line = [](const char* name, const char* key, const char* value) {
        return IssueSale_BillAlertVC::Line{QLatin1String(name), QLatin1String(key), QString::fromUtf8(value)};
    };
    // The amounts are fixed text, not calculated, but they follow one set of unit rates. For 30
    // units they are 2.00, 0.20, 0.50 and 0.30 each, giving 60.00, 6.00, 15.00 and 9.00. The other
    // two confirmation pages use the same rates for 20 units, so a changed quantity needs its
    // amounts changed too.
    addSaleM6BillPage("SaleM6_BillRegisterAlertViewController",
                      {line("commodityID", "billCol_commodityID", "210001"), line("WareHouseID", "billCol_warehouseID", "WH01"),
                       line("qurety", "billCol_quantity", "30"),
                       line("freezeTreadeFund", "billCol_freezeTreadeFund", "60.00"),
                       line("freezeHostingFund", "billCol_freezeHostingFund", "6.00"),
                       line("freezeInsuranceFund", "billCol_freezeInsuranceFund", "15.00"),
                       line("freezeWareHouseFund", "billCol_freezeWareHouseFund", "9.00")},
                      nullptr);
    // One-step settlement: self pick-up with the consignee, delivery with the address block,
    // and the fee panel of a delivery.
    addSaleM6BillScreen("SaleM6_OneStepSettlementVC", [] {
        auto* form = new SaleM6_OneStepSettlementVC;
        // The form's view is loaded first so that the consignee set next has fields to appear in.
        form->loadViewIfNeeded();
        form->setCurrentAddress(saleM6DemoAddress("301", "林小满", true));
        return form;
    });
    addSaleM6BillScreen("SaleM6_OneStepSettlementVC-delivery", [] {
        auto* form = new SaleM6_OneStepSettlementVC;
        form->loadViewIfNeeded();
        form->setCurrentAddress(saleM6DemoAddress("301", "林小满", true));
        // Calls the form's own handler with its delivery button, as a tap would, so the switch to
        // delivery takes the form's normal path. The consignee is already set by then.
        form->outTypeBtnCick(form->deliveryBtn);
        return form;
    });
    // The quantity is 20, so the trade fee reads 40.00. The delivery fee of 17.00 is a line that
    // the other two confirmation pages do not have.
    addSaleM6BillPage("SaleM6_OneStepSettlementAlertVC",
                      {line("commodityID", "billCol_commodityID", "210001"), line("WareHouseID", "billCol_warehouseID", "WH01"),
                       line("qurety", "billCol_quantity", "20"),
                       line("freezeTreadeFund", "billCol_freezeTreadeFund", "40.00"),
                       line("freezeInsuranceFund", "billCol_freezeInsuranceFund", "10.00"),
                       line("freezeWareHouseFund", "billCol_freezeWareHouseFund", "6.00"),
                       line("freezeHostingFund", "billCol_freezeHostingFund", "4.00"),
                       line("freezeDeliveryFund", "billCol_freezeDeliveryFund", "17.00")},
                      nullptr);
    // The address book as the market lists it, and its edit screen.
    addSaleM6BillScreen("SaleM6_AddressVC", [] { return new SaleM6_AddressVC; });
    addSaleM6BillScreen("SaleM6_AddOrSetAddressVC", [] {
        auto* edit = new SaleM6_AddOrSetAddressVC;
        // Both fields are set before the screen is shown, so it opens on an existing consignee
        // instead of an empty form. This one is not the default, which makes its flag 0.
        edit->isAdd = false;
        edit->addressModel = saleM6DemoAddress("302", "陈一舟", false);
        return edit;
    });
    // One class serves both entries; the flag alone separates the trade page from the store page.
    addSaleM6WebPage("SaleM6_DeliveryWebViewController", true);
    addSaleM6WebPage("SaleM6_DeliveryWebViewController-store", false);
    addSaleM6BillPage("SaleM6_ChangBillOwnerAlertViewController",
                      {line("commodityID", "billCol_commodityID", "210001"), line("qurety", "billCol_quantity", "20"),
                       line("freezeTreadeFund", "billCol_freezeTreadeFund", "40.00"),
                       line("freezeHostingFund", "billCol_freezeHostingFund", "4.00"),
                       line("freezeInsuranceFund", "billCol_freezeInsuranceFund", "10.00"),
                       line("freezeWareHouseFund", "billCol_freezeWareHouseFund", "6.00")},
                      nullptr);
}

} // namespace qorv
