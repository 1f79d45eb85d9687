// The sale M6 market's subscription servlet walked against the built demo exchange, as a
// trader walks it: demo001 subscribes to an issue through the subscription door (key 8) and
// withdraws the order; takes up a ratio allocation (key 9); sees the directed allocations
// and their deals (key 10); applies for custody of two warehouse bills under a plan and
// revokes the application, and buys a custody offer and withdraws the purchase (key 7).
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextField.h"
#include "support/DemoWalk.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString saleText(const char* key)
{
    return saleM6Profile().module.bundle().localizedString(QLatin1String(key));
}

class SaleM6SubscriptionWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        ASSERT_TRUE(startDemo(50, demoArguments()));
        SaleM6_Trade::registerScreens();
        tradeURL = servlet("sale-frontend-trade");
        subscribeURL = servlet("sale-frontend-subscribe");
    }
    void logoutModules() override { SaleM6_Trade().logout(); }
    virtual QStringList demoArguments() const { return {}; }
    std::optional<TraderVO> logon() const
    {
        return demoTrader(tradeURL, QStringLiteral("10"), QStringLiteral("挂牌交易"), QStringLiteral("10"));
    }
    // The container a subscription key opens, shown at the root of a navigation stack.
    IssueSale_MainViewController* open(quint64 key)
    {
        ViewController* opened =
            runOnWorker([&] { return entry.gotoIssueSubscribeViewByByTraderVO(*trader, key, subscribeURL, &host); });
        auto* container = qobject_cast<IssueSale_MainViewController*>(opened);
        if (!container) return nullptr;
        nav = new NavigationController(container);
        window->setRootViewController(nav);
        settle();
        return container;
    }
    template <typename Page>
    Page* page(IssueSale_MainViewController* container, int tab)
    {
        container->getChildVC(tab);
        settle();
        return qobject_cast<Page*>(container->pageController(tab));
    }
    template <typename Screen>
    Screen* top() const
    {
        return nav ? qobject_cast<Screen*>(nav->topViewController()) : nullptr;
    }
    // Waits for an alert with the text, presses its first action; false when none came.
    // Presses the first button of the alert whose message is message, or begins with it and
    // goes on below it (a confirmation naming what it confirms).
    static bool answer(const QString& message)
    {
        const auto matches = [&](const QString& shown) { return shown == message || shown.startsWith(message + u'\n'); };
        if (!pumpUntil([&] { return AlertController::topAlert() && matches(AlertController::topAlert()->message()); },
                       15000))
            return false;
        AlertController::topAlert()->pressAction(0);
        settle();
        return true;
    }
    static QString alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out.join(u' ');
    }
    template <typename Rows, typename Pred>
    static int sectionOf(const Rows& rows, Pred pred)
    {
        for (int i = 0; i < rows.size(); ++i)
            if (pred(*rows.at(i))) return i;
        return -1;
    }
    // Custody plan 16777217's application page from the custody container, its promise
    // agreed to and the bills of the warehouse at houseRow listed; null when a step fails.
    SaleM6_TrustplanOrderplanVC* applyUnderPlan(IssueSale_MainViewController* custody, int houseRow)
    {
        auto* plans = page<SaleM6_TrustplanVC>(custody, 0);
        EXPECT_TRUE(plans);
        if (!plans || !pumpUntil([&] { return plans->dataArray().size() == 3; }, 15000)) return nullptr;
        EXPECT_EQ(plans->dataArray().at(0)->trustplanID, QStringLiteral("9")) << "plans by number, smaller first";
        const int plan = sectionOf(plans->dataArray(), [](const auto& p) { return p.trustplanID == QLatin1String("16777217"); });
        EXPECT_GE(plan, 0);
        if (plan < 0) return nullptr;
        plans->trustButtonClick(plan);
        settle();
        auto* promise = qobject_cast<IssueSale_TrustplanPromiseVC*>(plans->promisePage());
        EXPECT_TRUE(promise);
        if (!promise) return nullptr;
        promise->selectButtonClick();
        promise->agree();
        settle();
        auto* application = top<SaleM6_TrustplanOrderplanVC>();
        EXPECT_TRUE(application);
        if (!application || !pumpUntil([&] { return application->houseArray().size() == 3; }, 15000)) return nullptr;
        application->pickRow(houseRow);
        application->toolbarButtonTap(nullptr);
        application->textFieldDidEndEditing();
        if (!pumpUntil([&] { return application->dataArray().size() == 3; }, 15000)) return nullptr;
        return application;
    }

    QString tradeURL, subscribeURL;
    RecordingHost host;
    SaleM6_Trade entry;
    std::optional<TraderVO> trader;
    NavigationController* nav = nullptr;
};

// Against a demo whose traders hold bills of 19 and 20 digits (--large-bills).
class SaleM6LargeBillWalkTest : public SaleM6SubscriptionWalkTest {
protected:
    QStringList demoArguments() const override { return {QStringLiteral("--large-bills")}; }
};

} // namespace

TEST_F(SaleM6SubscriptionWalkTest, SubscribeAllocateAndCustody)
{
    trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    // Key 8: subscribe to the second issue, then withdraw the order.
    IssueSale_MainViewController* query = open(8);
    ASSERT_TRUE(query) << alerts().toStdString();
    auto* issues = page<SaleM6_IssueCommodityVC>(query, 0);
    ASSERT_TRUE(issues);
    ASSERT_TRUE(pumpUntil([&] { return issues->dataArray().size() == 2; }, 15000)) << alerts().toStdString();
    const int issue = sectionOf(issues->dataArray(), [](const auto& r) { return r.planID == QLatin1String("SP2026B"); });
    ASSERT_GE(issue, 0);
    issues->btnClickHandle(issue);
    settle();
    auto* form = top<SaleM6_IssueOrderVC>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(pumpUntil([&] { return !form->maxAbleQuantityLabel->text().isEmpty(); }, 15000));
    form->issueQuantityTF->setText(QStringLiteral("100"));
    form->btnSubmitClick();
    ASSERT_TRUE(answer(saleText("SaleM6_order_isOK")));
    ASSERT_TRUE(answer(saleText("issueOrderQuantitySuccess"))) << alerts().toStdString();
    EXPECT_EQ(top<SaleM6_IssueCommodityVC>(), nullptr) << "the form has gone";

    auto* orders = page<SaleM6_IssueOrderQueryVC>(query, 1);
    ASSERT_TRUE(orders);
    const auto ordered = [](const IssueSale_IssueOrderQueryInfo& o) {
        return o.planID == QLatin1String("SP2026B") && o.orderState == QLatin1String("1");
    };
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(orders->dataArray(), ordered) >= 0; }, 15000))
        << "the notice had the orders ask again";
    // A second subscription of the same issue is refused with the module's own text.
    issues->btnClickHandle(issue);
    settle();
    form = top<SaleM6_IssueOrderVC>();
    ASSERT_TRUE(form);
    form->issueQuantityTF->setText(QStringLiteral("50"));
    form->btnSubmitClick();
    ASSERT_TRUE(answer(saleText("SaleM6_order_isOK")));
    ASSERT_TRUE(answer(QStringLiteral("每名用户只能订购一次"))) << alerts().toStdString();
    nav->popViewController(false);
    settle();

    orders->cancelClick(sectionOf(orders->dataArray(), ordered));
    ASSERT_TRUE(answer(saleText("cancel_purchase_isOK")));
    ASSERT_TRUE(answer(saleText("cancel_purchase_success"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(orders->dataArray(), ordered) < 0 && !orders->dataArray().isEmpty(); },
                          15000));

    // Key 9: take up the allocation still offered.
    IssueSale_MainViewController* radto = open(9);
    ASSERT_TRUE(radto);
    auto* ratios = page<SaleM6_IssueRatioassignVC>(radto, 0);
    ASSERT_TRUE(ratios);
    const auto offered = [](const Record& r) { return issueSaleFieldText(r, "turnType") != QLatin1String("1"); };
    ASSERT_TRUE(pumpUntil([&] { return ratios->dataArray().size() == 2; }, 15000));
    const int allocation = sectionOf(ratios->dataArray(), offered);
    ASSERT_GE(allocation, 0);
    ratios->peishouButtonCilck(allocation);
    settle();
    auto* sure = top<SaleM6_ReissueCommoditySureVC>();
    ASSERT_TRUE(sure);
    ASSERT_TRUE(pumpUntil([&] { return !sure->quantityTF->text().isEmpty(); }, 15000));
    sure->quantityTF->setText(QStringLiteral("60"));
    sure->btnSubReissueMakeSureClick();
    ASSERT_TRUE(answer(saleText("reSaleM6_SaleM6_isOK")));
    ASSERT_TRUE(answer(saleText("issuebudayuzuidaSuccess"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return ratios->dataArray().size() == 2 && sectionOf(ratios->dataArray(), offered) < 0; },
                          15000))
        << "the list asked again shows it allocated";
    auto* ratioDeals = page<SaleM6_IssueRatioassignQueryVC>(radto, 1);
    ASSERT_TRUE(ratioDeals);
    ASSERT_TRUE(pumpUntil([&] { return ratioDeals->dataArray().size() == 2; }, 15000)) << "the take-up's deal";

    // Key 10: the directed allocations and their deal.
    IssueSale_MainViewController* specassign = open(10);
    ASSERT_TRUE(specassign);
    auto* directed = page<SaleM6_IssuepecassignOrderVC>(specassign, 0);
    auto* directedDeals = page<SaleM6_IssuepecassignOrderQueryVC>(specassign, 1);
    ASSERT_TRUE(directed && directedDeals);
    ASSERT_TRUE(pumpUntil([&] { return directed->dataArray().size() == 2 && directedDeals->dataArray().size() == 1; }, 15000));
    EXPECT_EQ(issueSaleFieldText(*directed->dataArray().at(0), "radtionID"), QStringLiteral("62"));

    // Key 7: apply for custody of two bills under a plan, then revoke the application.
    IssueSale_MainViewController* custody = open(7);
    ASSERT_TRUE(custody);
    SaleM6_TrustplanOrderplanVC* application = applyUnderPlan(custody, 1);
    ASSERT_TRUE(application);
    application->selecButtonClick(0);
    application->selecButtonClick(1);
    application->submitAction();
    settle();
    auto* verify = qobject_cast<IssueSale_TrustplanOrderVerifyVC*>(application->verifyPage());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->querty->text(), QStringLiteral("150")) << "100 and the integer part of 50.5";
    verify->sureButtonCilck();
    ASSERT_TRUE(answer(saleText("managed_successfully_managed_to_apply for_success"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return application->dataArray().size() == 1; }, 15000)) << "the two bills are placed";
    nav->popViewController(false);
    settle();

    auto* applications = qobject_cast<SaleM6_TrustPlanQueryVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_TrustPlan"), QStringLiteral("SaleM6_TrustPlanQueryVC")));
    ASSERT_TRUE(applications);
    nav->pushViewController(applications, false);
    settle();
    const auto applied = [](const IssueSale_TrustApplyQueryInfo& a) {
        return a.style == QLatin1String("0") && a.trustQuantity == QLatin1String("150");
    };
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(applications->dataArray(), applied) >= 0; }, 15000));
    EXPECT_EQ(sectionOf(applications->dataArray(), applied), 0) << "the newest application first";
    applications->cancelButtonClick(sectionOf(applications->dataArray(), applied));
    ASSERT_TRUE(answer(saleText("cancel_trustPlan_isOK")));
    ASSERT_TRUE(answer(saleText("cancel_trustPlan_success"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(applications->dataArray(), applied) < 0; }, 15000));
    nav->popViewController(false);
    settle();

    // Buy the custody offer on sale through the subscription form, then withdraw it.
    auto* offers = page<SaleM6_TrustplanIssueViewController>(custody, 1);
    ASSERT_TRUE(offers);
    ASSERT_TRUE(pumpUntil([&] { return offers->dataArray().size() == 2; }, 15000));
    const int offer = sectionOf(offers->dataArray(), [](const auto& o) { return o.trustplanID == QLatin1String("16777216"); });
    ASSERT_GE(offer, 0);
    offers->btnClickHandle(offer);
    settle();
    form = top<SaleM6_IssueOrderVC>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(pumpUntil([&] { return !form->maxAbleQuantityLabel->text().isEmpty(); }, 15000));
    form->issueQuantityTF->setText(QStringLiteral("20"));
    form->btnSubmitClick();
    ASSERT_TRUE(answer(saleText("SaleM6_order_isOK")));
    ASSERT_TRUE(answer(saleText("issueOrderQuantitySuccess"))) << alerts().toStdString();

    auto* purchases = qobject_cast<SaleM6_TrudePlanOrderVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_TrustPlan"), QStringLiteral("SaleM6_TrudePlanOrderVC")));
    ASSERT_TRUE(purchases);
    nav->pushViewController(purchases, false);
    settle();
    const auto bought = [](const IssueSale_PurchaseOrderQueryInfo& o) {
        return o.orerQuantity == QLatin1String("20") && o.stay == QLatin1String("1");
    };
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(purchases->dataArray(), bought) >= 0; }, 15000));
    purchases->cancelClick(sectionOf(purchases->dataArray(), bought));
    ASSERT_TRUE(answer(saleText("cancel_purchase_isOK")));
    ASSERT_TRUE(answer(saleText("cancel_purchase_success"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return sectionOf(purchases->dataArray(), bought) < 0; }, 15000));
    EXPECT_TRUE(host.received().isEmpty()) << "the session held throughout";
}

// A trader applies for custody of a bill of 1234567890123456789: the confirmation and the
// application carry every digit, and the centre, which checks the quantity against the bill,
// accepts it and lists the application with it. A bill of 20 digits is past any quantity the
// client holds: the trader is told it cannot be applied for, and nothing is asked or sent.
TEST_F(SaleM6LargeBillWalkTest, ABillOfNineteenDigitsIsAppliedForWithEveryDigit)
{
    trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";
    IssueSale_MainViewController* custody = open(7);
    ASSERT_TRUE(custody) << alerts().toStdString();
    SaleM6_TrustplanOrderplanVC* application = applyUnderPlan(custody, 2);   // 昆明二号库, where the large bills lie
    ASSERT_TRUE(application);
    const auto billAt = [&](const char* quantity) {
        return sectionOf(application->dataArray(),
                         [&](const auto& b) { return b.commodityQuantury == QLatin1String(quantity); });
    };
    const int large = billAt("1234567890123456789"), past = billAt("10000000000000000000");
    ASSERT_GE(large, 0);
    ASSERT_GE(past, 0);

    application->selecButtonClick(past);
    application->submitAction();
    ASSERT_TRUE(answer(saleText("trustNumUnreadable"))) << alerts().toStdString();
    EXPECT_EQ(application->verifyPage(), nullptr) << "no confirmation of a quantity that cannot be applied for";
    application->selecButtonClick(past);
    ASSERT_TRUE(application->selectArray().isEmpty());

    application->selecButtonClick(large);
    application->submitAction();
    settle();
    auto* verify = qobject_cast<IssueSale_TrustplanOrderVerifyVC*>(application->verifyPage());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->querty->text(), QStringLiteral("1234567890123456789"));
    verify->sureButtonCilck();
    ASSERT_TRUE(answer(saleText("managed_successfully_managed_to_apply for_success"))) << alerts().toStdString();
    ASSERT_TRUE(pumpUntil([&] { return application->dataArray().size() == 2; }, 15000)) << "the bill is placed";
    EXPECT_LT(billAt("1234567890123456789"), 0);
    nav->popViewController(false);
    settle();

    auto* applications = qobject_cast<SaleM6_TrustPlanQueryVC*>(
        Storyboard::instantiate(QStringLiteral("SaleM6_TrustPlan"), QStringLiteral("SaleM6_TrustPlanQueryVC")));
    ASSERT_TRUE(applications);
    nav->pushViewController(applications, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] {
        return sectionOf(applications->dataArray(), [](const IssueSale_TrustApplyQueryInfo& a) {
                   return a.style == QLatin1String("0") && a.trustQuantity == QLatin1String("1234567890123456789");
               }) >= 0;
    }, 15000)) << "the centre lists the application with the bill's quantity";
}
