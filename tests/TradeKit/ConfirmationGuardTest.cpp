// The confirmations of the kit every module builds on, a page laid over the window and the
// alert sheet presented over a screen, answer only a deliberate key or tap: none in their
// first moments, none while an outcome stands over them, none just after it closed.
#include "TradeKit/CustomAlertVC.h"
#include "TradeKit/OverlayHost.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/InputGuard.h"
#include "support/ConfirmationDrill.h"
#include "support/UiTestSupport.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const ModuleProfile kGuardedModule{QStringLiteral("KitM6_"), QStringLiteral("4"), QStringLiteral("Kit_"),
                            QStringLiteral("TradeKitBundle"), QStringLiteral("KitM6"), QStringLiteral("KitM6")};

// A page with its confirm and cancel named to its keys, as the agreement, verification and
// bill pages have.
class GuardedConfirmPage : public OverlayPage {
public:
    GuardedConfirmPage()
    {
        confirmButton = new Button(QStringLiteral("确认"), this);
        confirmButton->setGeometry(210, 400, 140, 44);
        connect(confirmButton, &QAbstractButton::clicked, this, &OverlayPage::confirm);
        auto* cancelButton = new Button(QStringLiteral("取消"), this);
        cancelButton->setGeometry(40, 400, 140, 44);
        connect(cancelButton, &QAbstractButton::clicked, this, &OverlayPage::cancel);
        DialogKeys::install(this, confirmButton, cancelButton);
    }
    Button* confirmButton;
};

class ConfirmationGuardTest : public ConfirmationDrillTest {
protected:
    QPoint centreOf(QWidget* w) { return w->mapTo(window.get(), w->rect().center()); }

    int confirmed = 0;
};

TEST_F(ConfirmationGuardTest, aPageLaidOverTheWindowConfirmsOnlyOnADeliberateKeyOrTap)
{
    QPointer<GuardedConfirmPage> page;
    drillConfirmation(window.get(), *clock, {
        [&]() -> QWidget* {
            if (page) page->cancel();
            page = new GuardedConfirmPage;
            page->setPromiseBlock([this] { ++confirmed; });
            EXPECT_TRUE(page->showOver(screen, window.get()));
            settle();
            return page.data();
        },
        [&](QWidget*) { return centreOf(page->confirmButton); },
        [this] { return confirmed; }});
    // And a program's confirm while an outcome covers it runs nothing.
    page = new GuardedConfirmPage;
    page->setPromiseBlock([this] { ++confirmed; });
    ASSERT_TRUE(page->showOver(screen, window.get()));
    auto* told = new AlertController(QString(), QStringLiteral("转账成功"));
    told->addAction(QStringLiteral("确定"), AlertAction::Style::Default);
    AlertController::presentOnKeyWindow(told, false);
    settle();
    const int before = confirmed;
    page->confirm();
    EXPECT_EQ(confirmed, before);
    EXPECT_TRUE(page->isLaid());
}

TEST_F(ConfirmationGuardTest, theAlertSheetConfirmsOnlyOnADeliberateKeyOrTap)
{
    QPointer<CustomAlertVC> sheet;
    drillConfirmation(window.get(), *clock, {
        [&]() -> QWidget* {
            if (sheet && sheet->presentingViewController()) sheet->dismissViewController(false);
            settle();
            sheet = new CustomAlertVC(kGuardedModule, {});
            window->rootViewController()->presentViewController(sheet, false);
            settle();
            sheet->initBaseViewWithTitle(QStringLiteral("交收"), QStringLiteral("确认"), QColor(233, 50, 51),
                                         QStringLiteral("取消"), new QWidget, 120);
            // The sheet's confirm leaves it up: the block answers, as a delivery's does.
            sheet->confirmBlock = [this, s = sheet] {
                ++confirmed;
                if (s) s->dismissViewController(false);
            };
            settle();
            return sheet.data();
        },
        [&](QWidget*) { return centreOf(sheet->confirmButton()); },
        [this] { return confirmed; }});
}

} // namespace
