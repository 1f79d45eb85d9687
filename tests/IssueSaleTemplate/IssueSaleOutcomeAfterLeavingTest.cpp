// The issue/sale template's screens left while what they sent was out (an order of the form
// or of the quick panel, a cancel, an application and its withdrawal, a custody withdrawal, a
// take-up, a choice of numbers): the answer still reaches the trader (success, refusal, a
// lost answer, a re-logon code), the lists that show it hear of it, and nothing of the gone
// screen is touched (the sanitizer would tell).
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/Custody/IssueSale_CustodyScreens.h"
#include "IssueSaleTemplate/Delivery/IssueSale_ChooseLabelVC.h"
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "IssueSaleTemplate/IssueSale_SubscribeQueries.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderForm.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_QuickOrderVC.h"
#include "IssueSaleTemplate/Queries/IssueSale_OrderCancelVC.h"
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/LostAnswer.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

// The literals here hold Chinese text, so they are read as UTF-8.
QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A commodity with limits 9.00 to 11.00 around 10.00, tick 0.01.
const char* const kLeavingRows =
    "<REC><COI>C1</COI><CON>商品1</CON><CS>0</CS><MPM>0.01</MPM><SPU>11.00</SPU><SPD>9.00</SPD><PRC>10.00</PRC></REC>";

// The invented module's application, withdrawal, take-up and custody withdrawal senders, each
// with the list that shows it, and the two lists' queries.
IssueSaleServiceClass leavingFeatureClass()
{
    // The last text of a sending entry is the list notification. The same names stand in the
    // screens' hooks and in kinds() below, so a change has to be made in all of these places or
    // the listener counts nothing. The two query entries leave it out, because they change
    // nothing.
    return {QStringLiteral("OmegaSale_FeatureHttpTrade"),
            QStringLiteral("Omega/Thread/OmegaSale_FeatureHttpTrade"),
            {{QStringLiteral("senderApply"), QStringLiteral("IssueOrderRequestVO"), {},
              QStringLiteral("%@ 3.申购occur error=%@"), IssueSaleSender::Kind::PassThrough,
              QStringLiteral("Omega_applied")},
             {QStringLiteral("senderTakeUp"), QStringLiteral("IssueRatioassignSureRequestVO"),
              {QStringLiteral("rationID"), QStringLiteral("rationQuatity")}, QStringLiteral("%@ 6.配售occur error=%@"),
              IssueSaleSender::Kind::Build, QStringLiteral("ReissueSuccess")},
             {QStringLiteral("senderApplications"), QStringLiteral("IssueOrderQueryRequestVO"), {},
              QStringLiteral("%@ 4.记录occur error=%@"), IssueSaleSender::Kind::BuildIgnoring},
             {QStringLiteral("senderWithdraw"), QStringLiteral("DeletePurchaseRequestVO"), {QStringLiteral("planID")},
              QStringLiteral("%@ 7.撤销occur error=%@"), IssueSaleSender::Kind::Build, QStringLiteral("Omega_applied")},
             {QStringLiteral("senderTrustApplications"), QStringLiteral("TrustApplyQueryRequestVO"), {},
              QStringLiteral("%@ 8.托管记录occur error=%@"), IssueSaleSender::Kind::BuildIgnoring},
             {QStringLiteral("senderTrustRevoke"), QStringLiteral("TrustApplyRevokeRequestVO"), {QStringLiteral("trustID")},
              QStringLiteral("%@ 9.托管撤销occur error=%@"), IssueSaleSender::Kind::Build,
              QStringLiteral("Omega_trust_applied")}}};
}

// Holds one profile and one loaded store for the whole test. kinds() describes the screens, and
// the test body runs each of them against each kind of answer.
class IssueSaleOutcomeAfterLeavingTest : public IssueSaleSessionTest {
protected:
    void SetUp() override
    {
        IssueSaleSessionTest::SetUp();
        // The store stays after a re-logon code, so every kind of screen meets one in turn.
        p.serviceClasses = {leavingFeatureClass()};
        // With the store kept, the same memory object can serve all 32 runs, eight kinds of screen
        // with four answers each.
        p.reLogonEnd = IssueSaleProfile::ReLogonEnd::KeepStore;
        // The commodity rows are scripted before the load below asks for them.
        servlet.scriptLoad(QStringLiteral("20261214"), t(kLeavingRows));
        // The store is made after the service classes and the re-logon setting are in the profile,
        // so it starts from the changed profile.
        memory = IssueSale_MemoryData::forProfile(p);
        memory->refill(sessionOf(QStringLiteral("t1")));
        // Counted before the load starts. Read afterwards, the count could already include the
        // poller's first sleep, and the wait below would ask for one too many.
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { return memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the poller's first tick";
        // This maximum of 40 doubles as a signal: the quick panel is ready once its label shows
        // "40".
        servlet.script(QStringLiteral("query_buyorsell_quantity"),
                       {omegaResult("query_buyorsell_quantity", 0, QString(), QStringLiteral("<Q>40</Q>"))});
        servlet.script(QStringLiteral("commodity_data_query"),
                       {omegaReply("commodity_data_query",
                                   QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT>"
                                                  "<RESULTLIST><REC><COI>C1</COI><LAST>10.05</LAST><BSL><BS><BQ>5</BQ>"
                                                  "<BP>9.95</BP><SQ>6</SQ><SP>10.15</SP></BS></BSL></REC></RESULTLIST>"))});
        // 25 numbers in steps of 10 make three intervals, the last one shorter. The page for
        // choosing numbers waits for exactly three.
        servlet.script(QStringLiteral("issueget_interval_num"),
                       {omegaResult("issueget_interval_num", 0, QString(), QStringLiteral("<ARGS></ARGS><MN>25</MN><C>10</C>"))});
        // One record is enough: a list of size 1 tells that the answer has arrived, and the
        // withdrawal is then made on row 0. The custody list below works the same way.
        servlet.script(QStringLiteral("issue_apply_query"),
                       {omegaReply("issue_apply_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                        "<TTLREC>1</TTLREC></RESULT><RESULTLIST><REC><AI>31</AI>"
                                                                        "<IPI>P1</IPI><COI>C1</COI><STA>1</STA>"
                                                                        "<ED>2999-12-31</ED></REC></RESULTLIST>"))});
        servlet.script(QStringLiteral("issue_trustapply_query"),
                       {omegaReply("issue_trustapply_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                             "<TTLREC>1</TTLREC></RESULT><RESULTLIST><REC>"
                                                                             "<AI>41</AI><COI>C1</COI><AS>0</AS></REC>"
                                                                             "</RESULTLIST>"))});
        // The cancel page finds no orders. Its run does not need one, as it calls the cancel with
        // an order number directly.
        servlet.script(QStringLiteral("my_order_query"),
                       {omegaReply("my_order_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                     "</RESULT><RESULTLIST></RESULTLIST>"))});
    }
    // Screens and alerts go first, then the store they may use, and the base fixture last.
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window->setRootViewController(new ViewController);
        settle();
        // The fixture lets go of its own reference before the profile's session store is disposed,
        // so nothing here keeps it alive into the next test.
        memory.reset();
        SessionStore::disposeProfile(p.module);
        IssueSaleSessionTest::TearDown();
    }

    // Expected messages come from the module's own bundle, so rewording a text does not break the
    // test.
    QString text(const char* key) const { return p.module.bundle().localizedString(QLatin1String(key)); }
    // Gives null when the top controller is of another class, for example when a check failed and
    // a plain alert came up instead. Callers therefore expect it first and test it again before
    // pressing OK.
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }

    // A screen that sends what moves something: the protocol on the wire, how a screen sends
    // it (the request is out when it returns; the screen is handed back to be left), what a
    // success tells and the list notification (full name) that hears of every success and
    // every lost answer.
    struct Kind {
        const char* name;
        // Used three ways: to script the answer, to count the requests, and to build the reply, so
        // it must be the name the screen really sends.
        const char* protocol;
        // The lambdas capture nothing and work through the fixture they are given. The caller
        // takes over the returned widget and deletes it.
        std::function<QWidget*(IssueSaleOutcomeAfterLeavingTest&)> send;
        // Checked only for a success; the other answers bring their own text.
        QString told;
        QString listNotification;
    };
    // The lambdas use EXPECT followed by an "if", because gtest's ASSERT returns without a value
    // and cannot be used in a function that returns a widget. A missing dialog is then reported
    // and does not crash the run.
    QList<Kind> kinds()
    {
        return {
            {"an order of the order form", "order",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 // The form has no parent and is not put into the window, so the test's delete is
                 // what ends it.
                 auto* form = new IssueSale_OrderFormCell(f.p, IssueSaleSide::Buy);
                 form->resize(390, 218);
                 form->setInfo(f.memory->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QStringLiteral("C1")));
                 form->changeCommodituTD();
                 form->bsQuantityLabel()->setText(QStringLiteral("50"));
                 // 10.5 is between 9.00 and 11.00 and on the 0.01 tick, and 20 is a valid
                 // quantity, so no check stops the order before the confirmation.
                 form->priceTF()->setText(QStringLiteral("10.5"));
                 form->quantityTF()->setText(QStringLiteral("20"));
                 // Submitting only opens the confirmation; the request goes out with its OK
                 // button.
                 form->orderSubmitClicked();
                 EXPECT_TRUE(f.confirmation());
                 if (f.confirmation()) f.confirmation()->okbuttonCilck();
                 // Proves that the form is really left with its order unanswered. Without this a
                 // form that had sent nothing would only show up later, as a timeout.
                 EXPECT_TRUE(form->isOrderInFlight());
                 return form;
             },
             text("orderSuccess"), p.notificationName("broadcast_order_status")},
            {"an order of the quick panel", "order",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 auto* panel = new IssueSale_QuickOrderVC(f.p);
                 OneOrderVO order;
                 order.traderID = QStringLiteral("t1");
                 order.sessionID = QStringLiteral("5001");
                 order.marketName = t("市场一");
                 order.commodityID = QStringLiteral("C1");
                 order.buyOrSell = 0;
                 panel->setOneOrderVO(order);
                 // The address is set before the panel is shown, so its start queries go to the
                 // test's servlet.
                 panel->setCommodityURL(f.servlet.url());
                 ViewController* host = f.window->rootViewController();
                 host->addChildViewController(panel);
                 // The panel becomes a Qt child of the host page. Deleting it later takes it out
                 // of the host's children, so the host does not delete it a second time.
                 panel->setParent(host);
                 panel->setGeometry(0, 500, 390, 240);
                 panel->show();
                 // Both start answers must be in before anything is typed: the commodity's
                 // parameters, which the price check needs, and the maximum.
                 EXPECT_TRUE(pumpUntil([&] { return panel->info() && panel->bsQuantityLabel()->text() == QStringLiteral("40"); }))
                     << "the panel's start queries";
                 panel->priceTF()->setText(QStringLiteral("10.5"));
                 panel->quantityTF()->setText(QStringLiteral("20"));
                 panel->buttonBuyOrderClick();
                 EXPECT_TRUE(f.confirmation());
                 if (f.confirmation()) f.confirmation()->okbuttonCilck();
                 EXPECT_TRUE(panel->isOrderInFlight());
                 return panel;
             },
             text("orderSuccess"), p.notificationName("broadcast_order_status")},
            {"a cancel of the cancel page", "order_wd",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 auto* page = new IssueSale_OrderCancelVC(f.p, {});
                 f.window->setRootViewController(page);
                 settle();
                 // The cancel is called directly with an order number. There is no confirmation to
                 // press here, and no in-flight flag is asked.
                 page->btnClickCancleOrder(QStringLiteral("5"));
                 return page;
             },
             text("cancelOrderSuccess"), p.notificationName("broadcast_order_status")},
            {"an application of the subscription form", "issue_apply",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 IssueSale_IssueOrderVC::Hooks hooks;
                 // The hook supplies the terms at once, so this form needs no query of its own
                 // before it can send.
                 hooks.loadTerms = [](IssueSale_IssueOrderVC& form) {
                     IssueSale_IssueOrderVC::Terms terms;
                     terms.commodityID = QStringLiteral("C1");
                     terms.maxQuantity = QStringLiteral("30");
                     terms.maxAbleQuantity = QStringLiteral("30");
                     terms.applyRole = QStringLiteral("IssueOrderRequestVO");
                     terms.fillApplication = [](RequestVO& r, const QString& q) {
                         // A dynamic_cast to a reference throws when the type is wrong, so the
                         // role named in applyRole has to create this very request class.
                         dynamic_cast<IssueSale_IssueOrderRequestVO&>(r).quantityID = q;
                     };
                     form.setTerms(terms);
                 };
                 // No module checks are added, so 15 out of a maximum of 30 goes straight to the
                 // confirmation.
                 hooks.checks = {};
                 hooks.successNotification = QStringLiteral("Omega_applied");
                 auto* form = new IssueSale_IssueOrderVC(f.p, hooks);
                 f.window->setRootViewController(form);
                 settle();
                 form->issueQuantityTF->setText(QStringLiteral("15"));
                 form->btnSubmitClick();
                 AlertController* ask = AlertController::topAlert();
                 EXPECT_TRUE(ask) << "the confirmation";
                 // Action 0 is the confirming button in each of these dialogs; the application
                 // goes out here.
                 if (ask) ask->pressAction(0);
                 EXPECT_TRUE(form->isApplying());
                 return form;
             },
             text("issueOrderQuantitySuccess"), QStringLiteral("Omega_applied")},
            {"a withdrawal of an application", "issue_deletepurchase",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 auto* list = new IssueSale_IssueOrderQueryVC(f.p, {QStringLiteral("Omega_applied")});
                 f.window->setRootViewController(list);
                 // The list loads by itself once it is shown. Row 0 exists only after that, so the
                 // withdrawal has to wait.
                 EXPECT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; })) << "the application listed";
                 list->cancelClick(0);
                 AlertController* ask = AlertController::topAlert();
                 EXPECT_TRUE(ask) << "the confirmation";
                 if (ask) ask->pressAction(0);
                 return list;
             },
             text("cancel_purchase_success"), QStringLiteral("Omega_applied")},
            {"a withdrawal of a custody application", "issue_trustapply_revoke",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 IssueSaleCustodyHooks hooks;
                 // The custody list gets its notification through this hook, under the same name
                 // as the senderTrustRevoke entry.
                 hooks.applyRequeryNotification = QStringLiteral("Omega_trust_applied");
                 auto* list = new IssueSale_TrustPlanQueryVC(f.p, hooks);
                 f.window->setRootViewController(list);
                 EXPECT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; })) << "the application listed";
                 list->cancelButtonClick(0);
                 AlertController* ask = AlertController::topAlert();
                 EXPECT_TRUE(ask) << "the confirmation";
                 if (ask) ask->pressAction(0);
                 return list;
             },
             text("cancel_trustPlan_success"), QStringLiteral("Omega_trust_applied")},
            {"a take-up of an allotment", "issue_ratioassign_sure",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 IssueSale_ReissueCommoditySureVC::Hooks hooks;
                 // A load that does nothing: the bill and the allotted quantity are set by hand
                 // below, and the 10 taken up stays within those 100.
                 hooks.load = [](IssueSale_ReissueCommoditySureVC&) {};
                 auto* sure = new IssueSale_ReissueCommoditySureVC(f.p, hooks);
                 sure->billID = QStringLiteral("A1");
                 sure->reissueQuantity = QStringLiteral("100");
                 f.window->setRootViewController(sure);
                 settle();
                 sure->quantityTF->setText(QStringLiteral("10"));
                 sure->btnSubReissueMakeSureClick();
                 AlertController* ask = AlertController::topAlert();
                 EXPECT_TRUE(ask) << "the confirmation";
                 if (ask) ask->pressAction(0);
                 EXPECT_TRUE(sure->isTakingUp());
                 return sure;
             },
             text("issuebudayuzuidaSuccess"), QStringLiteral("ReissueSuccess")},
            {"a submission of chosen numbers", "submit_num",
             [](IssueSaleOutcomeAfterLeavingTest& f) -> QWidget* {
                 auto* choose = new IssueSale_ChooseLabelVC(f.p, {});
                 choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"),
                                      QStringLiteral("110001"));
                 f.window->setRootViewController(choose);
                 // The interval to choose comes from the servlet, so picking the first one has to
                 // wait for the answer.
                 EXPECT_TRUE(pumpUntil([&] { return choose->intervals().size() == 3; })) << "the page's intervals";
                 choose->changeRadio(0);
                 choose->selectBillLabelClick();
                 AlertController* ask = AlertController::topAlert();
                 EXPECT_TRUE(ask) << "the confirmation";
                 if (ask) ask->pressAction(0);
                 // The flag shows that the submission is out and unanswered when the page is
                 // handed back.
                 EXPECT_TRUE(choose->isSubmitting());
                 return choose;
             },
             text("chooseLabel_submit_ok"), p.notificationName("broadcast_bill_status")},
        };
    }

    // Filled when the fixture is constructed, before SetUp changes it. kinds() reads its
    // notification names and texts from it.
    IssueSaleProfile p = omegaProfile();
    std::shared_ptr<IssueSale_MemoryData> memory;
};

} // namespace

// Each run scripts one answer, sends, deletes the screen while the request is out, and only then
// lets the answer in. What it checks is the alert or host call, the notification count and the
// number of requests.
TEST_F(IssueSaleOutcomeAfterLeavingTest, AnswerToldAfterTheScreenWasLeft)
{
    // The expected text is made by the same LostAnswer function, from an error marked as "request
    // sent". That mark matters: the order may have reached the centre, so the trader must be told
    // that the outcome is open.
    const QString unknown =
        LostAnswer::text(HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}), p.module);
    enum class Answer { Success, Refusal, Lost, ReLogon };
    const struct {
        const char* name;
        Answer answer;
    } outcomes[] = {
        {"success", Answer::Success},
        {"refusal", Answer::Refusal},
        {"answer lost after the request went out", Answer::Lost},
        {"re-logon code", Answer::ReLogon},
    };
    for (const Kind& kind : kinds()) {
        const QString protocol = QLatin1String(kind.protocol);
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(kind.name) + ", " + outcome.name);
            // The answer is scripted before the screen sends. Code 0 is the success, -7 a refusal
            // with a message, -9001 the re-logon code, and an empty reply stands for the lost
            // answer.
            switch (outcome.answer) {
            case Answer::Success: servlet.script(protocol, {omegaResult(kind.protocol, 0)}); break;
            case Answer::Refusal: servlet.script(protocol, {omegaResult(kind.protocol, -7, t("交易所拒绝了本次请求"))}); break;
            case Answer::Lost: servlet.script(protocol, {QByteArray()}); break;
            case Answer::ReLogon: servlet.script(protocol, {omegaResult(kind.protocol, -9001, t("请重新登录"))}); break;
            }
            // Starts at 0 in each run. It is declared before the listening object, so it outlives
            // the observer whose callback counts into it.
            int heard = 0;
            QObject listening;
            NotificationCenter::defaultCenter().addObserver(kind.listNotification, &listening,
                                                            [&](const Notification&) { ++heard; });
            // The servlet and the facade add up over all runs, so each run compares with the
            // counts from just before it sends.
            const int sent = servlet.count(protocol);
            const int hostCalls = static_cast<int>(facade.received().size());

            // The trader leaves before the answer can come: answers reach the GUI thread
            // only through its queue, which has not run since the request went out.
            QPointer<QWidget> screen = kind.send(*this);
            // A null screen would make the rest of the run meaningless, so this one stops the
            // test.
            ASSERT_TRUE(screen);
            // Deleted at once and not with deleteLater, so the screen is certainly gone before the
            // event loop can deliver the answer.
            delete screen.data();
            // A fresh root page gives the answer's alert something to appear on.
            window->setRootViewController(new ViewController);

            // Either sign ends the wait, because a re-logon code goes to the host through the
            // facade and shows no alert. The request count is part of the condition, so a message
            // that came up without a request does not pass.
            ASSERT_TRUE(pumpUntil([&] {
                return servlet.count(protocol) == sent + 1 &&
                       (!alertMessages().isEmpty() || facade.received().size() > hostCalls);
            }));
            // Gives a second message, notification or request the chance to turn up before the
            // exact counts below are checked.
            settle();
            switch (outcome.answer) {
            case Answer::Success:
                // The whole list is compared, so a second alert would fail just like a wrong text.
                EXPECT_EQ(alertMessages(), QStringList{kind.told});
                EXPECT_EQ(heard, 1) << "the list asks again";
                // The button belonged to the screen: pressing it touches nothing that is gone.
                ASSERT_TRUE(AlertController::topAlert());
                AlertController::topAlert()->pressAction(0);
                settle();
                break;
            case Answer::Refusal:
                // The centre's own words are shown unchanged. The list is not told, since a
                // refused request changed nothing.
                EXPECT_EQ(alertMessages(), QStringList{t("交易所拒绝了本次请求")});
                EXPECT_EQ(heard, 0);
                break;
            case Answer::Lost:
                EXPECT_EQ(alertMessages(), QStringList{unknown}) << "never an invitation to send again";
                // The request may have been carried out although its answer was lost, so the list
                // must ask again, as after a success.
                EXPECT_EQ(heard, 1) << "the list asks again";
                break;
            case Answer::ReLogon:
                // Only the calls since this run began are compared, and there must be exactly one,
                // with the centre's message.
                EXPECT_EQ(facade.received().mid(hostCalls), QStringList{t("请重新登录")});
                EXPECT_TRUE(alertMessages().isEmpty());
                EXPECT_EQ(heard, 0);
                // The store and its latch live on into the next kind of screen. Left set, the
                // latch would carry this re-logon into runs that expect an ordinary answer.
                memory->reLogonLatch().reset();
                break;
            }
            // Checked once more after everything has settled, for each kind of answer: a lost one
            // above all must not lead to a silent second request.
            EXPECT_EQ(servlet.count(protocol), sent + 1) << "told once, never sent again";
            // The next run's wait ends as soon as an alert is present, so one left over from this
            // run would end it too early.
            AlertController::dismissPresentedAlerts();
            settle();
        }
    }
}
