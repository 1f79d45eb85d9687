// The client's own quit (a centre's -10000, the welcome screen's alerts) over an issue/sale
// order page whose field has the focus, no commodity chosen yet: the field's end of editing
// lays out the form (its depth table makes rows). The window is hidden first, as a window
// manager's close does, so that this happens while the window is whole and the modules are
// still there; the services are stopped after it, and the window goes last.
#include "ShellFixture.h"

#include "IssueM3/IssueM3_TradeScreens.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderPage.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "YR_CustomMarketFramework/AppDelegate.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

#include <QApplication>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuitOverAnOrderPageTest : public ShellTest {};

struct OrderPageCase {
    const char* name;
    std::function<IssueSale_OrderPage*()> make;
};

const OrderPageCase kPages[] = {
    {"issue M6 buy", [] { return new IssueM6_BuyOrderVC; }},
    {"issue M6 sell", [] { return new IssueM6_SellOrderVC; }},
    {"sale M6 buy", [] { return new SaleM6_BuyOrderVC; }},
    {"sale M6 sell", [] { return new SaleM6_SellOrderVC; }},
    {"issue M3 buy", [] { return new Issue_BuyOrderVC; }},
    {"issue M3 sell", [] { return new Issue_SellOrderVC; }},
    {"sale M3 buy", [] { return new SaleM3_BuyOrderVC; }},
    {"sale M3 sell", [] { return new SaleM3_SellOrderVC; }},
};

using FieldOf = TextField* (IssueSale_OrderFormCell::*)() const;
const struct {
    const char* name;
    FieldOf field;
} kFields[] = {
    {"commodity field", &IssueSale_OrderFormCell::commodityIDTF},
    {"price field", &IssueSale_OrderFormCell::priceTF},
    {"quantity field", &IssueSale_OrderFormCell::quantityTF},
};

} // namespace

TEST_F(QuitOverAnOrderPageTest, TheWindowIsHiddenBeforeAnythingGoesAndTheFieldEndsWhileItIsWhole)
{
    Settings::setValue(QLatin1String(SettingKeys::kConfigUrl),
                       QStringLiteral("http://127.0.0.1:%1/web/com.html").arg(FakeHttpServer::closedPort()));
    for (const OrderPageCase& page : kPages) {
        for (const auto& field : kFields) {
            SCOPED_TRACE(std::string(page.name) + ", " + field.name);
            auto app = std::make_unique<AppDelegate>();
            ASSERT_TRUE(app->didFinishLaunching({QStringLiteral("qorv-client")}));
            settle();
            AlertController::dismissPresentedAlerts();
            IssueSale_OrderPage* shown = page.make();
            app->window()->setRootViewController(new NavigationController(shown));
            settle();
            QApplication::setActiveWindow(app->window());
            TextField* focused = (shown->buyCell()->*field.field)();
            focused->setFocus(Qt::MouseFocusReason);
            settle();
            ASSERT_TRUE(focused->hasFocus());
            ASSERT_TRUE(shown->buyCell()->labcommodityName()->text().isEmpty()) << "no commodity chosen";

            // When the field's editing ends: as the window is hidden, before the delegate
            // tears the window down.
            bool tearingDown = false;
            QList<bool> endedWhole;
            QObject::connect(focused, &TextField::didEndEditing, focused,
                             [&] { endedWhole.append(!tearingDown && app->window()); });
            int quits = AppLifecycle::quitCount();
            AppLifecycle::quit(0, QStringLiteral("the centre answered -10000"));
            EXPECT_EQ(AppLifecycle::quitCount(), quits + 1);
            // As main() goes on once the event loop has returned.
            app->applicationWillTerminate();
            EXPECT_FALSE(app->window()->isVisible()) << "the services stopped under a shown window";
            tearingDown = true;
            app.reset();
            settle();
            EXPECT_EQ(endedWhole, QList<bool>{true}) << "the field ended its editing once, as the window was hidden";
        }
    }
}
