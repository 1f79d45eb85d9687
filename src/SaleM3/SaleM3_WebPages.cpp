/*
 * Registers one web page controller under the storyboard and identifier of the SaleM3 profile, and
 * adds two gallery entries that show it with demo data. A gallery entry builds its window when its
 * factory runs, after putting a local page address into the module's shared session.
 */
#include "SaleM3/SaleM3_WebPages.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "SaleM3/SaleM3_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

void registerSaleM3WebPages()
{
    const IssueSaleProfile::Screen& web = saleM3Profile().webDeliveryScreen;
    Storyboard::registerScreen(web.storyboard, web.identifier, [] { return new SaleM3_DeliveryWebViewController; });
}

namespace {

// The page of a demo session, as the gallery serves it on the machine itself.
void addSaleM3WebPage(const char* state, bool isTrade)
{
    QString name = QStringLiteral("SaleM3_DeliveryWebViewController");
    // A null state leaves the bare class name; "mall" gives
    // "SaleM3_DeliveryWebViewController-mall", so the two entries stay distinct.
    if (state) name += QLatin1Char('-') + QLatin1String(state);
    Gallery::add({QStringLiteral("SaleM3"), name, [isTrade] {
                      saleM3GalleryDemoSession(false);
                      const auto memory = SaleM3_MemoryData::GetInstance();
                      // This is a copy: the edits reach the module only through publish() below,
                      // which has to run before the page is created.
                      IssueSaleSession session = *memory->session();
                      session.deliveryURL = Gallery::webAddress(isTrade ? QStringLiteral("sale-delivery/index.html")
                                                                        : QStringLiteral("sale-store/index.html"));
                      session.moduleID = QStringLiteral("10");
                      memory->publish(IssueSale_MemoryData::kSession, std::move(session));
                      auto* page = new SaleM3_DeliveryWebViewController;
                      page->setIsTrade(isTrade);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(page));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void registerSaleM3WebPagesGallery()
{
    // Gallery registration includes the storyboard one.
    registerSaleM3WebPages();
    addSaleM3WebPage(nullptr, true);
    addSaleM3WebPage("mall", false);
}

} // namespace qorv
