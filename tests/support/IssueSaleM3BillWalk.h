#pragma once
// The M3 bill container against the built demo exchange, walked as a trader walks it: the
// demo trader sets a bill's password from its card, takes over the second demo trader's
// bill by number and password, cancels a registration, finds the bills' costs, registers
// a bill from the goods held, chooses its numbers, and applies for, inspects and confirms
// its online distribution. Each module of the generation instantiates the walk with its
// twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       static QString text(const char* key);
//       static void registerScreens();
//       using Entry = its entry class;
//       static QString servletPath();
//       static quint64 billListKey();                  // the bill door's key of the bill list
//       static std::shared_ptr<TraderVO> trader(Entry&, const TraderVO&, const QString& url);
//       using List, Password, Owner, Costs, Register, Numbers, Online, Detail = its pages;
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, IssueSaleM3BillWalk, Twin);
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillListVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/IssueSaleM3DemoWalk.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

namespace qorv::test::m3bill {

template <typename Twin>
class IssueSaleM3BillWalk : public IssueSaleM3DemoWalk<Twin> {
protected:
    // The open card's button for code once the card of bill shows it: a refresh still
    // answering (a bill notification's) may rebuild the card meanwhile. Null when it never
    // does.
    template <typename List>
    static Button* actionButton(List* list, const QString& bill, const char* code)
    {
        Button* found = nullptr;
        pumpUntil([&] {
            ListCard* card = list->cardList()->longCard();
            found = list->actionBill() == bill && card
                        ? card->template findChild<Button*>(QStringLiteral("billControl_") + QLatin1String(code))
                        : nullptr;
            return found != nullptr;
        }, 10000);
        return found;
    }
    // The trader's bill container at the module's bill-list key, shown in the window at the
    // root of a navigation stack (nav); null when the door opens no container.
    IssueSale_MainViewController* openBills(const TraderVO& trader)
    {
        ViewController* screen = runOnWorker([&] {
            return this->entry.gotoBillManagementViewByByTraderVO(trader, Twin::billListKey(), this->url, &this->host);
        });
        auto* container = qobject_cast<IssueSale_MainViewController*>(screen);
        if (!container) return nullptr;
        nav = new NavigationController(screen);
        this->window->setRootViewController(nav);
        settle();
        return container;
    }

    // The state a bill's card shows in the list; null when no card shows the bill.
    template <typename List>
    static QString stateShown(List* list, const QString& bill)
    {
        for (qsizetype i = 0; i < list->dataArray().size(); ++i) {
            if (list->dataArray().at(i)->billLoadingID != bill) continue;
            auto* card = qobject_cast<ListCard*>(list->tableView()->cellForRowAtIndexPath({int(i), 0}));
            return card && card->label(QStringLiteral("billState")) ? card->label(QStringLiteral("billState"))->text()
                                                                    : QString();
        }
        return QString();
    }

    NavigationController* nav = nullptr;
};

TYPED_TEST_SUITE_P(IssueSaleM3BillWalk);

// The bill container against the demo: demo001's bill card offers the server's actions; the
// password set through its button moves the bill on; demo002's bill is taken over by its
// number and password and joins demo001's list; a cancellation leaves the card without
// actions.
TYPED_TEST_P(IssueSaleM3BillWalk, BillsPasswordOwnerChangeAndCancellation)
{
    using Twin = TypeParam;
    const std::shared_ptr<TraderVO> trader = this->logon();
    ASSERT_TRUE(trader);
    IssueSale_MainViewController* container = this->openBills(*trader);
    ASSERT_TRUE(container);
    NavigationController* nav = this->nav;
    auto* list = qobject_cast<typename Twin::List*>(container->pageController(2));
    ASSERT_TRUE(list);
    const auto billsOf = [&] {
        QStringList out;
        for (const auto& b : list->dataArray()) out << b->billLoadingID + u':' + b->billLoadingStatue;
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] { return !list->dataArray().isEmpty(); }, 10000)) << this->alerts().join(u' ').toStdString();
    EXPECT_EQ(billsOf(), QStringList({QStringLiteral("900001:0")}));

    // The open card: what the demo allows a registered bill without numbers.
    list->cardList()->buttonShowLongCellClick(0);
    auto* setPassword = this->actionButton(list, QStringLiteral("900001"), "2");
    EXPECT_EQ(list->actionCodes(), QStringList({"1", "2", "3", "4", "7"}));
    ASSERT_TRUE(setPassword);
    setPassword->click();
    settle();
    auto* password = qobject_cast<typename Twin::Password*>(nav->topViewController());
    ASSERT_TRUE(password);
    EXPECT_EQ(password->billID, QStringLiteral("900001"));
    password->tx_password->setText(QStringLiteral("walk2pass9"));
    password->tx_password_sure->setText(QStringLiteral("walk2pass9"));
    password->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return !this->alerts().isEmpty(); }, 10000));
    ASSERT_EQ(this->alerts(), QStringList({Twin::text("setBillPassword_ok")}));
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(nav->topViewController(), container);
    // The list asks again after the action; its answer comes before the owner changes, or
    // it could land after the later query's and show the list as it was before the change.
    ASSERT_TRUE(pumpUntil([&] { return billsOf() == QStringList({QStringLiteral("900001:2")}); }, 10000))
        << billsOf().join(u' ').toStdString();

    // demo002's bill, taken over by number and password.
    auto* owner = qobject_cast<typename Twin::Owner*>(container->pageController(1));
    ASSERT_TRUE(owner);
    owner->tx_billID->setText(QStringLiteral("900002"));
    owner->tx_password->setText(QStringLiteral("demo002pw1"));
    owner->selectBillDetailClick();
    ASSERT_TRUE(pumpUntil([&] { return !owner->subView->isHidden(); }, 10000)) << this->alerts().join(u' ').toStdString();
    EXPECT_EQ(owner->label_firmID->text(), QStringLiteral("demo002"));
    EXPECT_EQ(owner->label_deliverQuantity->text(), QStringLiteral("100/10(箱)"));
    owner->changeBillOwner();
    settle();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return owner->subView->isHidden() && !this->alerts().isEmpty(); }, 10000));
    AlertController::dismissPresentedAlerts();

    list->query();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    EXPECT_TRUE(billsOf().contains(QStringLiteral("900001:2"))) << "the password set" << billsOf().join(u' ').toStdString();
    EXPECT_TRUE(billsOf().contains(QStringLiteral("900002:0"))) << "taken over";

    // Cancelling 900001's registration.
    const int row = billsOf().indexOf(QStringLiteral("900001:2"));
    list->cardList()->buttonShowLongCellClick(row);
    auto* cancel = this->actionButton(list, QStringLiteral("900001"), "1");
    ASSERT_TRUE(cancel);
    cancel->click();
    settle();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return billsOf().contains(QStringLiteral("900001:1")); }, 10000))
        << billsOf().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    // The words tell what happened to each bill: the one cancelled, the one taken over
    // registered to its new owner.
    settle();
    EXPECT_EQ(this->stateShown(list, QStringLiteral("900001")), QString::fromUtf8("已注销"));
    EXPECT_EQ(this->stateShown(list, QStringLiteral("900002")), QString::fromUtf8("已注册"));

    // The costs: the page opens on the server's day, then the week before lists both bills,
    // the one taken over included.
    auto* costs = qobject_cast<typename Twin::Costs*>(container->pageController(3));
    ASSERT_TRUE(costs);
    costs->loadViewIfNeeded();
    const QDate day = costs->serverDate();
    EXPECT_EQ(costs->list()->endDateField()->text(), day.toString(QStringLiteral("yyyy-MM-dd")));
    costs->list()->startDateField()->setText(day.addDays(-7).toString(QStringLiteral("yyyy-MM-dd")));
    ASSERT_TRUE(costs->list()->search());
    ASSERT_TRUE(pumpUntil([&] { return costs->list()->rows().size() == 2; }, 10000)) << this->alerts().join(u' ').toStdString();
    QStringList costBills;
    for (const QVariantMap& r : costs->list()->rows()) costBills << r.value(QStringLiteral("billID")).toString();
    costBills.sort();
    EXPECT_EQ(costBills, QStringList({"900001", "900002"}));
    for (const QVariantMap& r : costs->list()->rows()) {
        if (r.value(QStringLiteral("billID")).toString() == QStringLiteral("900002")) {
            EXPECT_EQ(r.value(QStringLiteral("storageCharges")).toString(), QStringLiteral("20.00")) << "100 goods";
        }
    }

    // A bill registered from the goods held in the demo's warehouse joins the list.
    auto* form = qobject_cast<typename Twin::Register*>(container->pageController(0));
    ASSERT_TRUE(form);
    form->loadViewIfNeeded();
    ASSERT_TRUE(pumpUntil([&] { return form->holdings().size() == 2 && !form->nowDateStr().isEmpty(); }, 10000))
        << this->alerts().join(u' ').toStdString();
    form->textFieldDidBeginEditing(form->tx_commdityID);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 1; }, 10000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    EXPECT_EQ(form->tx_deliveryRate->placeholderText().section(u':', 1), QStringLiteral("50")) << "500 held, 800 stored";
    form->tx_deliveryRate->setText(QStringLiteral("5"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("50"));
    form->tx_deliveryDate->setText(form->nowDateStr());
    form->subRegisterBillClick();
    settle();
    ASSERT_EQ(this->alerts().size(), 1) << "the confirmation";
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return !form->isApplying() && !this->alerts().isEmpty(); }, 10000));
    EXPECT_FALSE(form->chosenHolding()) << this->alerts().join(u' ').toStdString();
    AlertController::dismissPresentedAlerts();
    list->query();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000)) << billsOf().join(u' ').toStdString();
    QStringList added = billsOf();
    added.removeIf([](const QString& b) {
        return b.startsWith(QStringLiteral("900001:")) || b.startsWith(QStringLiteral("900002:"));
    });
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.first().endsWith(QStringLiteral(":0"))) << "registered";

    // Its numbers, chosen from the card: one free number of the first interval.
    const QString newBill = added.first().section(u':', 0, 0);
    list->cardList()->buttonShowLongCellClick(int(billsOf().indexOf(added.first())));
    auto* numbersButton = this->actionButton(list, newBill, "7");
    ASSERT_TRUE(numbersButton) << list->actionCodes().join(u' ').toStdString();
    numbersButton->click();
    settle();
    auto* numbers = qobject_cast<typename Twin::Numbers*>(nav->topViewController());
    ASSERT_TRUE(numbers);
    ASSERT_TRUE(pumpUntil([&] { return !numbers->intervals().isEmpty(); }, 10000)) << this->alerts().join(u' ').toStdString();
    numbers->chooseInterval(0);
    numbers->intervalEditingEnded();
    ASSERT_TRUE(pumpUntil([&] { return !numbers->choice().available().isEmpty(); }, 10000));
    numbers->tapSourceRow(0);
    numbers->chooseLabelFromSource2aim();
    numbers->selectBillLabelClick();
    settle();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return !numbers->isSubmitting() && !this->alerts().isEmpty(); }, 10000));
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(nav->topViewController(), container) << "confirmed, the page leaves";
    list->query();
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& b : list->dataArray())
            if (b->billLoadingID == newBill) return b->isNotValue() == 1;
        return false;
    }, 10000)) << "the bill now has its numbers";
}

// Online distribution against the demo: the card's 在线配送 opens the form for its bill; the
// applied bill offers its details, confirmation and withdrawal; the details show what was
// sent ("--" for the freight the demo has not quoted); confirming ends the distribution.
TYPED_TEST_P(IssueSaleM3BillWalk, DistributionAppliedDetailedAndConfirmed)
{
    using Twin = TypeParam;
    const std::shared_ptr<TraderVO> trader = this->logon();
    ASSERT_TRUE(trader);
    IssueSale_MainViewController* container = this->openBills(*trader);
    ASSERT_TRUE(container);
    NavigationController* nav = this->nav;
    auto* list = qobject_cast<typename Twin::List*>(container->pageController(2));
    ASSERT_TRUE(list);
    ASSERT_TRUE(pumpUntil([&] { return !list->dataArray().isEmpty(); }, 10000));
    // The first card open with these buttons on it. A refresh still answering (the bill
    // notification's) may rebuild the card: the wait holds until its buttons are there.
    const auto openFirst = [&](const QStringList& codes) {
        list->cardList()->buttonShowLongCellClick(0);
        return pumpUntil([&] {
            ListCard* card = list->cardList()->longCard();
            return list->actionBill() == QStringLiteral("900001") && list->actionCodes() == codes && card &&
                   card->template findChild<Button*>(QStringLiteral("billControl_") + codes.first());
        }, 10000);
    };
    ASSERT_TRUE(openFirst({"1", "2", "3", "4", "7"}));
    list->cardList()->longCard()->template findChild<Button*>(QStringLiteral("billControl_4"))->click();
    settle();
    auto* form = qobject_cast<typename Twin::Online*>(nav->topViewController());
    ASSERT_TRUE(form);
    form->tx_deliveryName->setText(QStringLiteral("林小满"));
    form->tx_phone->setText(QStringLiteral("13800138000"));
    form->tx_postcode->setText(QStringLiteral("010000"));
    form->tx_idCard->setText(QStringLiteral("11010519491231002X"));
    form->tx_address->setText(QStringLiteral("示范路1号"));
    form->subDeliveryOnlineClick();
    settle();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return !form->isSubmitting() && form->tx_deliveryName->text().isEmpty(); }, 10000))
        << this->alerts().join(u' ').toStdString();
    ASSERT_TRUE(AlertController::topAlert());
    AlertController::topAlert()->pressAction(0);
    settle();
    ASSERT_EQ(nav->topViewController(), container);

    list->query();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().first()->billLoadingStatue == QStringLiteral("4"); }, 10000));
    list->cardList()->buttonHideLongCellClick(0);
    settle();
    EXPECT_EQ(this->stateShown(list, QStringLiteral("900001")), QString::fromUtf8("申请配送"));
    ASSERT_TRUE(openFirst({"9", "5", "6"}));
    list->cardList()->longCard()->template findChild<Button*>(QStringLiteral("billControl_9"))->click();
    settle();
    auto* detail = qobject_cast<typename Twin::Detail*>(nav->topViewController());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(pumpUntil([&] { return detail->shown(QStringLiteral("shName")) == QStringLiteral("林小满"); }, 10000));
    EXPECT_EQ(detail->shown(QStringLiteral("address")), QStringLiteral("示范路1号"));
    EXPECT_EQ(detail->shown(QStringLiteral("freight")), QStringLiteral("--"));
    EXPECT_EQ(detail->shown(QStringLiteral("sStatus")), QString::fromUtf8("已申请配送")) << "applied for, not 未配送";
    // Every value says what it holds; a value the centre sent empty (no receiving unit was
    // given) stays empty, and only one it did not send reads "--".
    EXPECT_EQ(detail->shown(QStringLiteral("consignee")), QString());
    QStringList captions;
    for (const char* p : {"shName", "sex", "idCard", "phoneNum", "orderDate", "postCode", "consignee", "address", "freight",
                          "sStatus"}) {
        const Label* caption = detail->caption(QLatin1String(p));
        const Label* value = detail->value(QLatin1String(p));
        ASSERT_TRUE(caption && value) << p;
        EXPECT_FALSE(caption->text().isEmpty() || caption->text().startsWith(QStringLiteral("onlineDetailCol_"))) << p;
        EXPECT_EQ(caption->geometry().center().y(), value->geometry().center().y()) << p;
        EXPECT_LE(caption->geometry().right(), value->x()) << p;
        captions.append(caption->text());
    }
    captions.removeDuplicates();
    EXPECT_EQ(captions.size(), 10) << captions.join(u' ').toStdString();
    nav->popViewController(false);
    settle();

    list->cardList()->longCard()->template findChild<Button*>(QStringLiteral("billControl_5"))->click();
    settle();
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().first()->billLoadingStatue == QStringLiteral("5"); }, 10000));
    AlertController::dismissPresentedAlerts();
    list->cardList()->buttonHideLongCellClick(0);
    settle();
    EXPECT_EQ(this->stateShown(list, QStringLiteral("900001")), QString::fromUtf8("已确认配送"));
}

REGISTER_TYPED_TEST_SUITE_P(IssueSaleM3BillWalk, BillsPasswordOwnerChangeAndCancellation,
                            DistributionAppliedDetailedAndConfirmed);

} // namespace qorv::test::m3bill
