// The sale market's bill side against the built demo exchange, walked as a trader walks
// it: demo001 opens the bill container from the sale card, applies for delivery of tea
// cakes out of a warehouse, lets the centre choose the numbered units, confirms the
// delivery, applies for a transfer to another firm, finds it in the records and revokes it.
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/DemoWalk.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Reads the expected wording from the module's own string table, so the test compares alerts with
// the table's text and holds no second copy of it.
QString saleBillText(const char* key)
{
    return saleM6Profile().module.bundle().localizedString(QLatin1String(key));
}

// Starts the demo exchange for each test and keeps two servlet addresses: the trader logs on at
// the trade one, and the bill container is opened with the delivery one. The helpers turn waits
// into values that the test can assert on.
class SaleM6DeliveryDemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        // A fatal failure here leaves SetUp at once, and gtest then skips the test body, so no
        // step runs against an exchange that did not start.
        ASSERT_TRUE(startDemo());
        SaleM6_Trade::registerScreens();
        tradeURL = servlet("sale-frontend-trade");
        deliveryURL = servlet("sale-frontend-delivery");
    }
    void logoutModules() override { SaleM6_Trade().logout(); }
    std::optional<TraderVO> logon() const
    {
        return demoTrader(tradeURL, QStringLiteral("10"), QStringLiteral("挂牌交易"), QStringLiteral("10"));
    }
    // Gathers the messages of the alerts now presented; the waits below print them when they time
    // out, to show what the screen said instead.
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Waits for an alert other than those shown before, answers it with its first button
    // and returns its message.
    static QString answerNextAlert(const QStringList& before = {})
    {
        // Alerts are told apart by message, not by object: one whose text is in before is passed
        // over even if it is new. The loop does not stop at a match, so with several new alerts
        // the last one listed is answered.
        AlertController* shown = nullptr;
        pumpUntil([&] {
            for (auto* a : AlertController::presentedAlerts())
                if (!before.contains(a->message())) shown = a;
            return shown != nullptr;
        }, 15000);
        // A timeout gives a text starting with "(no alert" instead of failing here; callers check
        // for that prefix, and the rest of it names the alerts that were up.
        if (!shown) return QStringLiteral("(no alert: %1)").arg(alerts().join(u' '));
        // The message is copied before the press, so the result does not depend on the alert
        // outliving its own action.
        const QString message = shown->message();
        shown->pressAction(0);
        settle();
        return message;
    }
    // Selects the tab, then polls until its page controller is a Page. The result is null if that
    // never happens, so callers assert on it before use.
    template <typename Page>
    Page* showTab(IssueSale_MainViewController* container, int tab)
    {
        container->buttonTitleClicked(tab);
        settle();
        Page* page = nullptr;
        pumpUntil([&] { return (page = qobject_cast<Page*>(container->pageController(tab))) != nullptr; });
        return page;
    }

    QString tradeURL, deliveryURL;
    RecordingHost host;
    SaleM6_Trade entry;
    NavigationController* nav = nullptr;
};

} // namespace

TEST_F(SaleM6DeliveryDemoWalkTest, DeliveryNumbersConfirmationAndTransferRevoked)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    ViewController* opened = runOnWorker([&] { return entry.gotoBillManagementViewByByTraderVO(*trader, 12, deliveryURL, &host); });
    auto* container = qobject_cast<SaleM6_BillMainViewController*>(opened);
    ASSERT_TRUE(container) << "the bill container";
    nav = new NavigationController(container);
    window->setRootViewController(nav);
    settle();

    // The delivery: two units of ten tea cakes out of the first warehouse, today.
    auto* form = showTab<SaleM6_BillRegisterViewController>(container, 0);
    ASSERT_TRUE(form);
    // Row 0 can only be chosen once the holdings have arrived, so the wait must come before
    // chooseCommodity.
    ASSERT_TRUE(pumpUntil([&] { return !form->holdings().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    form->chooseCommodity(0);
    EXPECT_EQ(form->tx_commdityID->text(), QStringLiteral("210001"));
    ASSERT_TRUE(pumpUntil([&] { return !form->warehouses().isEmpty(); }, 15000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    ASSERT_TRUE(pumpUntil([&] { return form->chosenUnit() == 10; }, 15000)) << "the unit from the trade servlet";
    form->tx_deliveryRate->setText(QStringLiteral("2"));
    // The text is set from code, so the end of editing is reported by hand. The quantity then
    // follows from the rate and the unit: 2 units of 10 give 20.
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    ASSERT_TRUE(pumpUntil([&] { return form->tx_deliveryQty->text() == QStringLiteral("20"); }, 15000));
    // No date is typed: the field has to be filled by opening the picker and removing it.
    form->textFieldDidBeginEditing(form->tx_deliveryDate);
    form->datePicker()->remove();
    EXPECT_FALSE(form->tx_deliveryDate->text().isEmpty()) << "the server's date";
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    form->overlayPage()->quiteButtonClick();
    const QString applied = answerNextAlert();
    EXPECT_FALSE(applied.startsWith(QStringLiteral("(no alert"))) << applied.toStdString();
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty()) << "the form is reset after " << applied.toStdString();

    // The records: the application, waiting for its numbers; the centre chooses them.
    auto* records = showTab<SaleM6_BillQueryViewController>(container, 1);
    ASSERT_TRUE(records);
    // Looks the first record up afresh on each call, because the queries repeat while the test
    // waits. It gives null for an empty list, which is why the later conditions test delivery()
    // before reading a field.
    const auto delivery = [&]() -> std::shared_ptr<Record> {
        return records->dataArray().isEmpty() ? nullptr : records->dataArray().first();
    };
    ASSERT_TRUE(pumpUntil([&] { return delivery() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(records->actionsOf(*delivery()).chooseNumbers, true);
    records->actionTapped(IssueSale_BillRecordsVC::Action::ChooseNumbers, 0);
    auto* choose = qobject_cast<SaleM6_ChooseLabelViewController*>(nav->topViewController());
    ASSERT_TRUE(choose) << "number selection pushed";
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !choose->intervals().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    choose->changeRadio(0);
    choose->selectBillLabelClick();
    EXPECT_EQ(answerNextAlert(), saleBillText("chooseLabel_autoSelectLabel_submit"));
    // The question just answered is passed as already seen, so it cannot be mistaken for the
    // result if it is still presented.
    const QString chosen = answerNextAlert({saleBillText("chooseLabel_autoSelectLabel_submit")});
    EXPECT_FALSE(chosen.startsWith(QStringLiteral("(no alert"))) << chosen.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == container; }, 15000)) << "confirm pops";
    ASSERT_TRUE(pumpUntil([&] { return delivery() && issueSaleFieldText(*delivery(), "isNot") == QStringLiteral("0"); }, 15000))
        << "the records query again";

    // Confirmed: only the chosen numbers are left to see.
    records->actionTapped(IssueSale_BillRecordsVC::Action::Confirm, 0);
    ASSERT_TRUE(records->overlayPage());
    records->overlayPage()->quiteButtonClick();
    const QString confirmed = answerNextAlert();
    EXPECT_FALSE(confirmed.startsWith(QStringLiteral("(no alert"))) << confirmed.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return delivery() && issueSaleFieldText(*delivery(), "billLoadingStatue") == QStringLiteral("1"); },
                          15000));
    // The whole set of flags is compared, so an action that wrongly stays offered fails the test
    // as much as a missing one.
    EXPECT_EQ(records->actionsOf(*delivery()), (IssueSaleBillActions{true, false, false, false, true}));

    // A transfer of one unit to another firm, then revoked from the records.
    auto* transfer = showTab<SaleM6_ChangBillOwnerViewController>(container, 2);
    ASSERT_TRUE(transfer);
    ASSERT_TRUE(pumpUntil([&] { return !transfer->holdings().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
    transfer->chooseCommodity(0);
    transfer->tx_otherID->setText(QStringLiteral("demo002"));
    transfer->tx_deliveryRate->setText(QStringLiteral("1"));
    transfer->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return transfer->overlayPage() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    transfer->overlayPage()->quiteButtonClick();
    const QString transferred = answerNextAlert();
    EXPECT_FALSE(transferred.startsWith(QStringLiteral("(no alert"))) << transferred.toStdString();

    auto* transfers = showTab<SaleM6_ChangBillQueryVC>(container, 3);
    ASSERT_TRUE(transfers);
    // Finds the transfer by its receiving firm, not by position. With no such row the answer is an
    // empty string, which matches neither "0" nor "2", so both waits go on polling.
    const auto applicationState = [&]() -> QString {
        for (const auto& r : transfers->dataArray())
            if (issueSaleFieldText(*r, "firmID") == QStringLiteral("demo002")) return issueSaleFieldText(*r, "stay");
        return QString();
    };
    ASSERT_TRUE(pumpUntil([&] { return applicationState() == QStringLiteral("0"); }, 15000)) << alerts().join(u' ').toStdString();
    // This search has no bound of its own: it relies on the wait just above having found a demo002
    // row, with no events pumped in between. The index is needed because actionTapped takes a row
    // number.
    int row = 0;
    while (issueSaleFieldText(*transfers->dataArray().at(row), "firmID") != QStringLiteral("demo002")) ++row;
    transfers->actionTapped(IssueSale_BillRecordsVC::Action::Cancel, row);
    ASSERT_TRUE(transfers->overlayPage());
    transfers->overlayPage()->quiteButtonClick();
    const QString revoked = answerNextAlert();
    EXPECT_FALSE(revoked.startsWith(QStringLiteral("(no alert"))) << revoked.toStdString();
    // The state has to move from "0" to "2" in the records themselves; the alert alone would not
    // show that the list was updated.
    ASSERT_TRUE(pumpUntil([&] { return applicationState() == QStringLiteral("2"); }, 15000)) << "revoked in the records";
}
