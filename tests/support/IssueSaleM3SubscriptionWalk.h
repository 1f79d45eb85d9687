#pragma once
// The M3 subscription container against the built demo exchange, walked as a trader walks
// it: the demo trader subscribes to an issue and finds the application and its deal in the
// date-range lists, takes up an open placement and finds it in the placement history. Each
// module of the generation instantiates the walk with its twin (the screen cases' twin
// plus its entry class, servlet path, subscription key, trader record and the demo's open
// placement):
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, IssueSaleM3SubscriptionWalk, Twin);
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/NetworkProbe.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "TradeKit/QueryMenuVC.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/IssueSaleM3DemoWalk.h"
#include "support/DemoExchangeProcess.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

namespace qorv::test::m3subscription {

template <typename Twin>
class IssueSaleM3SubscriptionWalk : public IssueSaleM3DemoWalk<Twin> {
protected:
    static QString text(const char* key) { return Twin::profile().module.bundle().localizedString(QLatin1String(key)); }
    // Waits for the alert, answers its first button; its message.
    static QString answer()
    {
        if (!pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000)) return QString();
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(0);
        settle();
        return message;
    }
    // Opens the menu's row and answers the list it pushes.
    template <typename Screen>
    Screen* openQuery(QueryMenuVC* menu, IndexPath row)
    {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), row);
        settle();
        return qobject_cast<Screen*>(nav->topViewController());
    }

    NavigationController* nav = nullptr;
};

TYPED_TEST_SUITE_P(IssueSaleM3SubscriptionWalk);

TYPED_TEST_P(IssueSaleM3SubscriptionWalk, SubscribesTakesUpAPlacementAndFindsBothInTheLists)
{
    const std::shared_ptr<TraderVO> trader = this->logon();
    ASSERT_TRUE(trader);
    ViewController* screen = runOnWorker([&] {
        return this->entry.gotoIssueSubscribeViewByByTraderVO(*trader, TypeParam::subscribeKey(), this->url, &this->host);
    });
    auto* container = qobject_cast<typename TypeParam::Container*>(screen);
    ASSERT_TRUE(container) << this->alerts().join(u' ').toStdString();
    this->nav = new NavigationController(screen);
    this->window->setRootViewController(this->nav);
    settle();

    // Subscribe: the list of issues, the form with the issue's terms, the checks, the
    // re-check and the confirmation.
    auto* issues = qobject_cast<typename TypeParam::List*>(container->pageController(0));
    ASSERT_TRUE(issues);
    ASSERT_TRUE(pumpUntil([&] { return issues->dataArray().size() == 3; }, 10000)) << this->alerts().join(u' ').toStdString();
    // The demo's last issue has no name and no end date.
    issues->tableView()->reloadData();
    auto* unnamed = qobject_cast<IssueSale_FieldCell*>(issues->tableView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->label(QStringLiteral("commodityName"))->text(), QStringLiteral("--"));
    EXPECT_EQ(unnamed->label(QStringLiteral("endDate"))->text(), QStringLiteral("--"));
    const QString issueID = issues->dataArray().first()->commodityID;
    issues->btnClickHandle(0);
    settle();
    auto* form = qobject_cast<typename TypeParam::Form*>(this->nav->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(pumpUntil([&] { return !form->maxAbleQuantityLabel->text().isEmpty(); }, 10000));
    EXPECT_EQ(form->commodityLabel->text(), issueID);
    form->issueQuantityTF->setText(QStringLiteral("25"));
    form->btnSubmitClick();
    EXPECT_EQ(this->answer(), this->text("txIssueOrderQuantityIszhengshubei"));
    form->issueQuantityTF->setText(QStringLiteral("30"));
    form->btnSubmitClick();
    // The question, followed where the module names them by the quantity and its money.
    const QString question = TypeParam::profile().module.bundle().localizedString(TypeParam::names().confirmKey);
    const QString confirmation = this->answer();
    EXPECT_TRUE(confirmation == question || (TypeParam::names().confirmNamesQuantityAndAmount &&
                                             confirmation.startsWith(question + QLatin1Char('\n'))))
        << confirmation.toStdString();
    EXPECT_EQ(this->answer(), this->text("issueOrderQuantitySuccess"));
    EXPECT_EQ(this->nav->topViewController(), container) << "the form went back";

    // The application and its deal in the date-range lists, today to today.
    container->getChildVC(2);
    settle();
    auto* menu = qobject_cast<QueryMenuVC*>(container->pageController(2));
    ASSERT_TRUE(menu);
    auto* orders = this->template openQuery<typename TypeParam::Orders>(menu, {0, 0});
    ASSERT_TRUE(orders);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 1; }, 10000)) << this->alerts().join(u' ').toStdString();
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("commodityID")), issueID);
    EXPECT_EQ(orders->cardList()->rows().first().text(QStringLiteral("quantity")), QStringLiteral("30"));
    this->nav->popViewController(false);
    settle();
    auto* deals = this->template openQuery<typename TypeParam::Deals>(menu, {0, 1});
    ASSERT_TRUE(deals);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(deals->cardList()->rows().first().text(QStringLiteral("quantity")), QStringLiteral("30"));
    this->nav->popViewController(false);
    settle();

    // Take up half the open placement; the list asks again behind the success alert.
    container->getChildVC(1);
    settle();
    auto* placements = qobject_cast<typename TypeParam::Placements*>(container->pageController(1));
    ASSERT_TRUE(placements);
    ASSERT_TRUE(pumpUntil([&] { return placements->dataArray().size() == 3; }, 10000));
    placements->cardList()->buttonShowLongCellClick(0);
    placements->peishouButtonCilck(0);
    settle();
    auto* sure = qobject_cast<typename TypeParam::Sure*>(this->nav->topViewController());
    ASSERT_TRUE(sure);
    sure->quantityTF->setText(QStringLiteral("150"));
    EXPECT_EQ(sure->labelPrice->text(), QStringLiteral("3000.00"));
    EXPECT_EQ(sure->labelFee->text(), QStringLiteral("15.00"));
    sure->btnSubReissueMakeSureClick();
    EXPECT_EQ(this->answer(), this->text("reissue_issue_isOK"));
    EXPECT_EQ(this->answer(), this->text("issuebudayuzuidaSuccess"));
    EXPECT_EQ(this->nav->topViewController(), container);
    ASSERT_TRUE(pumpUntil([&] {
        return placements->cardList()->rows().size() == 3 &&
               placements->cardList()->rows().first().text(QStringLiteral("reissueType")) == this->text("reissueType1");
    }, 10000));
    // Taken up: a second take-up of the row is refused before any screen opens.
    placements->peishouButtonCilck(0);
    EXPECT_EQ(this->answer(), this->text("commodityIsReissue"));
    EXPECT_EQ(this->nav->topViewController(), container);

    // The take-up in the placement history of today.
    container->getChildVC(2);
    settle();
    auto* history = this->template openQuery<typename TypeParam::History>(menu, {1, 0});
    ASSERT_TRUE(history);
    ASSERT_TRUE(pumpUntil([&] { return history->dataArray().size() == 1; }, 10000)) << this->alerts().join(u' ').toStdString();
    EXPECT_EQ(history->cardList()->rows().first().text(QStringLiteral("commodityID")), TypeParam::placedCommodity());
    EXPECT_EQ(history->cardList()->rows().first().text(QStringLiteral("reissueQTY")), QStringLiteral("150"));
    EXPECT_TRUE(this->alerts().isEmpty()) << this->alerts().join(u' ').toStdString();
}

REGISTER_TYPED_TEST_SUITE_P(IssueSaleM3SubscriptionWalk, SubscribesTakesUpAPlacementAndFindsBothInTheLists);

} // namespace qorv::test::m3subscription
