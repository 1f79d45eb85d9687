// The order-entry screens in the gallery, on a demo session with a few commodities and no
// server: the buy and sell pages with their forms, the search screen, the keypad and the
// quick order panel in a host screen.
#include "M6TradeTemplate/M6PositionGallery.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM6/TimebargainM6_Gallery.h"
#include "TimebargainM6/TimebargainM6_OrderEntry.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/InputView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

using timebargainM6Gallery::inWindow;

using timebargainM6Gallery::demoMarket;

void registerTimebargainM6OrderEntryGallery()
{
    const QString group = QStringLiteral("TimebargainM6");
    // The pages of a trader holding the first commodities: the holdings under the form.
    Gallery::add({group, QStringLiteral("TimebargainM6_BuyOrderVC"), [] {
        demoMarket();
        auto* page = new TimebargainM6_BuyOrderVC;
        return inWindow(page, [page = QPointer<TimebargainM6_BuyOrderVC>(page)] {
            m6gallery::answerPositions(page, *TimebargainM6_MemoryData::getInstance());
        });
    }});
    Gallery::add({group, QStringLiteral("TimebargainM6_SellOrderVC"), [] {
        demoMarket();
        auto* page = new TimebargainM6_SellOrderVC;
        QWidget* window = inWindow(page, [page = QPointer<TimebargainM6_SellOrderVC>(page)] {
            m6gallery::answerPositions(page, *TimebargainM6_MemoryData::getInstance());
        });
        page->loadViewIfNeeded();
        page->orderCell()->closeClicked();
        page->orderCell()->assignPrice();
        return window;
    }});
    Gallery::add({group, QStringLiteral("TimebargainM6_SearchVC"), [] {
        demoMarket();
        return inWindow(new TimebargainM6_SearchVC);
    }});
    Gallery::add({group, QStringLiteral("TimebargainM6_PriceNumberKeyboardView"), [] {
        auto* host = new QWidget;
        host->resize(390, 216);
        auto* field = new TextField(host);
        field->hide();
        auto* keypad = new TimebargainM6_PriceNumberKeyboardView(field, 100, {});
        keypad->setParent(host);
        keypad->setGeometry(0, 0, 390, 216);
        return host;
    }});
    // Embedded along the bottom of a host screen, as a quotation screen embeds it; with the
    // quantity keypad open, as the trader types a quantity.
    for (const bool typing : {false, true}) {
        Gallery::add({group, QStringLiteral("TimebargainM6_BuyAndSellInterfaceForQuotationVC") + (typing ? "-keypad" : ""),
                      [typing] {
                          auto* host = new ViewController;
                          QWidget* window = inWindow(host);
                          auto* panel = new TimebargainM6_BuyAndSellInterfaceForQuotationVC;
                          OneOrderVO order;
                          order.traderID = QStringLiteral("demo001");
                          order.marketName = QStringLiteral("千瓦演示交易中心");
                          order.commodityID = QStringLiteral("410001");
                          panel->setOneOrderVO(order);
                          panel->setCommodityURL(
                              QStringLiteral("http://127.0.0.1:9/timebargain-frontend-trade/mobileHttpServlet"));
                          host->addChildViewController(panel);
                          panel->setParent(host);
                          panel->setGeometry(0, 844 - 64 - M6Trade_QuickOrderVC::kHeight, 390, M6Trade_QuickOrderVC::kHeight);
                          panel->show();
                          if (typing) {
                              panel->priceTF()->setText(QStringLiteral("398.50"));
                              InputViews::becomeFirstResponder(panel->quantityTF());
                          }
                          return window;
                      }});
    }
}

} // namespace qorv
