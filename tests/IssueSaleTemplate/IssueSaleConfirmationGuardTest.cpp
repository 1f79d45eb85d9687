// The issue and sale modules' confirmations laid over the window (the bill's confirmation,
// the custody agreement and its verification) send only on a deliberate key or tap: none in
// their first moments, while an outcome stands over them or just after it closed.
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"
#include "IssueSaleTemplate/Delivery/IssueSale_BillAlertVC.h"
#include "IssueSaleTestExchange.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "support/ConfirmationDrill.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

using IssueSaleConfirmationGuardTest = ConfirmationDrillTest;

TEST_F(IssueSaleConfirmationGuardTest, EveryLaidConfirmationSendsOnlyOnADeliberateKeyOrTap)
{
    const IssueSaleProfile profile = omegaProfile();
    const struct {
        const char* name;
        // A new page, and its confirm button.
        std::function<std::pair<OverlayPage*, Button*>()> make;
    } kinds[] = {
        {"the bill's confirmation",
         [&] {
             auto* page = new IssueSale_BillAlertVC(profile.module.bundle(),
                 {{QStringLiteral("commodityID"), QStringLiteral("commodityID"), QStringLiteral("C1")}});
             return std::pair<OverlayPage*, Button*>(page, page->okButton());
         }},
        {"the custody agreement, its box ticked",
         [&] {
             auto* page = new IssueSale_TrustplanPromiseVC(profile);
             page->selectButtonClick();
             return std::pair<OverlayPage*, Button*>(page, page->agreeButton);
         }},
        {"the custody verification",
         [&] {
             auto* page = new IssueSale_TrustplanOrderVerifyVC(profile);
             return std::pair<OverlayPage*, Button*>(page, page->sureButton);
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        int sent = 0;
        QPointer<OverlayPage> page;
        QPointer<Button> confirm;
        drillConfirmation(window.get(), *clock, {
            [&]() -> QWidget* {
                if (page) page->cancel();
                const auto made = kind.make();
                page = made.first;
                confirm = made.second;
                page->setPromiseBlock([&sent] { ++sent; });
                EXPECT_TRUE(page->showOver(screen, window.get()));
                settle();
                return page.data();
            },
            [&](QWidget*) { return confirm->mapTo(window.get(), confirm->rect().center()); },
            [&sent] { return sent; }});
        if (page) page->cancel();
        settle();
    }
}

} // namespace
