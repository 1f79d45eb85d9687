#pragma once
// The M3 bill pages as a twin walks them, on a loopback communicate servlet: the password
// and owner-change pages (checks, documents, the kept password, the lock), the bill list
// (order, the server's actions, an action on the captured bill through a reordering
// refresh), registration, number selection and the bill costs. Each module of the
// generation instantiates the suite with its twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       static QString text(const char* key);          // the module's string table
//       static QString billNotification();            // its full bill notification
//       static QString noHoldingsText();              // registration with nothing held
//       static QString unknownBillStateText();        // a bill state the table lacks
//       static QString unknownCostStateText();        // a cost state the table lacks
//       static void registerScreens();
//       using Password, Owner, List, Register, Numbers, Online, Costs = its pages;
//       using Bill = its bill row;
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, IssueSaleM3BillScreens, Twin);
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillListVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillPagesVC.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "TradeKit/SessionStore.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Style.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMutex>
#include <QPointer>

namespace qorv::test::m3bill {

inline const QString kPath = QStringLiteral("/trade_mobile/communicateServlet");
inline const QString kCost = QStringLiteral("bill_loading_cost_query");

inline QString t(const char* s)
{
    return QString::fromUtf8(s);
}

inline QByteArray costList(const QString& rows)
{
    return protocolReply(kCost, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                               "<RESULTLIST>%1</RESULTLIST>")
                                    .arg(rows));
}

// The registration's holdings and warehouses, written below with the cases that read them.
inline QByteArray m3Holdings();
inline QByteArray m3Warehouses();

template <typename Twin>
class IssueSaleM3BillScreens : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        Twin::registerScreens();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        settle();
        memory = IssueSale_MemoryData::forProfile(Twin::profile());
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = Twin::profile().module.tradeModeID;
        session.sessionID = 88;
        session.httpTrade = std::make_shared<HttpTrade>(servlet.url(kPath));
        session.tradeManagerCommunicate = &host;
        memory->refill(session);
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        memory.reset();
        SessionStore::disposeProfile(Twin::profile().module);
        RetiredThreads::reapAll();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    template <typename Page>
    Page* push()
    {
        auto* page = new Page;
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    typename Twin::Costs* pushCosts() { return push<typename Twin::Costs>(); }
    // The registration form on the day of 2026-12-14 with two holdings and their warehouses
    // scripted, once its holdings are in (null if they never come).
    typename Twin::Register* pushRegistration()
    {
        memory->setTradeDay({QStringLiteral("20261214"), QStringLiteral("2026-12-14")}, memory->epoch());
        servlet.script(QStringLiteral("firm_holding_commodity_query"), {m3Holdings()});
        servlet.script(QStringLiteral("firm_holding_warehouse_query"), {m3Warehouses()});
        auto* form = push<typename Twin::Register>();
        return pumpUntil([&] { return form->holdings().size() == 2; }, 10000) ? form : nullptr;
    }
    // The server's date lies away from the machine's: the cost page must follow the server.
    void serverDay() { memory->setTradeDay({QStringLiteral("20200306"), QStringLiteral("2020-03-06")}, memory->epoch()); }
    QString alertMessage() const
    {
        AlertController* a = AlertController::topAlert();
        return a ? a->message() : QString();
    }
    // Covers the page on top, moves the clock on while it is away, and comes back.
    void awayAndBack(qint64 ms, const std::function<void()>& meanwhile = {})
    {
        nav->pushViewController(new ViewController, false);
        settle();
        clock->advance(ms);
        if (meanwhile) meanwhile();
        nav->popViewController(false);
        settle();
    }
    // The refresh rule of a bill page on top, already asked once by protocol: it asks again
    // when it shows after 21 whole seconds away or after its own module's bill post (used up
    // once asked), never for another module's post, and a post while it is in view waits.
    void expectAskedAgainAfterAwayOrABillChange(const QString& protocol)
    {
        ModuleProfile other = Twin::profile().module;
        other.classPrefix = QStringLiteral("Other_");
        const struct {
            const char* name;
            qint64 awayMs;
            std::function<void()> meanwhile;
            int asked;   // in all, after coming back
        } steps[] = {
            {"20.999 s away is 20 whole seconds", 20999, {}, 1},
            {"21 s away", 21000, {}, 2},
            {"another module's bill post", 1000,
             [&] { ModuleNotifications::post(other, Twin::billNotification()); }, 2},
            {"the module's bill post", 1000,
             [&] { ModuleNotifications::post(Twin::profile().module, Twin::billNotification()); }, 3},
            {"the post was used up", 1000, {}, 3},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.name);
            awayAndBack(step.awayMs, step.meanwhile);
            ASSERT_TRUE(pumpUntil([&] { return servlet.count(protocol) == step.asked; }, 10000));
            settle();
            EXPECT_EQ(servlet.count(protocol), step.asked);
        }
        ModuleNotifications::post(Twin::profile().module, Twin::billNotification());
        settle();
        EXPECT_EQ(servlet.count(protocol), 3) << "a post while in view asked at once";
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    RecordingHost host;
    ProtocolServlet servlet;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
    std::shared_ptr<IssueSale_MemoryData> memory;
};

TYPED_TEST_SUITE_P(IssueSaleM3BillScreens);

// Nothing goes out while the password breaks the rule or the repeat differs; the message
// of the first failing check shows.
TYPED_TEST_P(IssueSaleM3BillScreens, PasswordChecksSendNothing)
{
    using Twin = TypeParam;
    struct Case {
        const char* name;
        QString password, repeat;
        const char* key;
    } cases[] = {
        {"empty", QString(), QString(), "tx_password_error"},
        {"letters only", t("abcdefgh"), t("abcdefgh"), "tx_password_error"},
        {"sixteen", t("abcdefghijklmno1"), t("abcdefghijklmno1"), "tx_password_error"},
        {"repeat differs by case", t("abcdefg1"), t("ABCDEFG1"), "tx_password_sure_error"},
    };
    auto* page = this->template push<typename Twin::Password>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page->tx_password->setText(c.password);
        page->tx_password_sure->setText(c.repeat);
        page->subRegisterBillClick();
        settle();
        EXPECT_EQ(this->alertMessage(), Twin::text(c.key));
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_EQ(this->servlet.count(QStringLiteral("change_bill_password")), 0);
}

// Success: the password goes as typed with the bill, the bill notification is posted, the
// fields empty, and the message's button leaves the page. A refusal keeps the fields.
TYPED_TEST_P(IssueSaleM3BillScreens, PasswordSentAsTypedThenPageLeaves)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("change_bill_password"),
                   {protocolResult(QStringLiteral("change_bill_password"), -5, t("提货单状态不允许")),
                    protocolResult(QStringLiteral("change_bill_password"), 0)});
    auto* page = new typename Twin::Password;
    page->billID = QStringLiteral("B7");
    this->nav->pushViewController(page, false);
    settle();
    EXPECT_EQ(page->label_billID->text(), QStringLiteral("B7"));
    int posts = 0;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        Twin::billNotification(), &listening, [&](const Notification&) { ++posts; });

    page->tx_password->setText(t(" ab12 cd "));
    page->tx_password_sure->setText(t(" ab12 cd "));
    page->subRegisterBillClick();
    EXPECT_TRUE(page->isSubmitting());
    page->subRegisterBillClick();   // locked: nothing more goes out
    ASSERT_TRUE(pumpUntil([&] { return !page->isSubmitting(); }, 10000));
    EXPECT_EQ(this->servlet.count(QStringLiteral("change_bill_password")), 1);
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_password"), QStringLiteral("PASSWORD")), t(" ab12 cd "));
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_password"), QStringLiteral("B_ID")), QStringLiteral("B7"));
    EXPECT_EQ(this->alertMessage(), t("提货单状态不允许"));
    EXPECT_EQ(page->tx_password->text(), t(" ab12 cd ")) << "a refusal keeps what was typed";
    EXPECT_EQ(posts, 0);
    AlertController::dismissPresentedAlerts();

    page->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("change_bill_password")) == 2 && !page->isSubmitting(); },
                          10000));
    settle();
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(page->tx_password->text().isEmpty());
    EXPECT_TRUE(page->tx_password_sure->text().isEmpty());
    ASSERT_EQ(this->alertMessage(), Twin::text("setBillPassword_ok"));
    const QPointer<ViewController> alive(page);
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_NE(this->nav->topViewController(), alive.data()) << "the message's button leaves the page";
}

// The detail by number and password (escaped on the wire, as typed otherwise), shown as the
// page lays it out; the take-over sends
// the number shown with the password of that query, even when the fields changed since;
// a reset drops the kept password.
TYPED_TEST_P(IssueSaleM3BillScreens, OwnerChangeSendsTheKeptPassword)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("change_bill_loading_detail"),
                   {protocolResult(QStringLiteral("change_bill_loading_detail"), 0, {},
                                   t("<B_ID>900002</B_ID><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N><W_NAME>一号库</W_NAME>"
                                     "<D_QU>100.50</D_QU><D_RATE>10</D_RATE><FIRMID>demo002</FIRMID>"
                                     "<FIRMNAME>演示二号</FIRMNAME><UNIT>箱</UNIT>"))});
    this->servlet.script(QStringLiteral("change_bill_loading"), {protocolResult(QStringLiteral("change_bill_loading"), 0)});
    auto* page = this->template push<typename Twin::Owner>();
    EXPECT_TRUE(page->subView->isHidden());

    page->selectBillDetailClick();
    settle();
    EXPECT_EQ(this->alertMessage(), Twin::text("changeBillOwner_billID_nil"));
    AlertController::dismissPresentedAlerts();
    page->tx_billID->setText(QStringLiteral("900002"));
    page->selectBillDetailClick();
    settle();
    EXPECT_EQ(this->alertMessage(), Twin::text("changeBillOwner_password_nil"));
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(this->servlet.count(QStringLiteral("change_bill_loading_detail")), 0);

    page->tx_password->setText(t("pw 2&<"));
    page->selectBillDetailClick();
    ASSERT_TRUE(pumpUntil([&] { return !page->subView->isHidden(); }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_loading_detail"), QStringLiteral("BILL_ID")), QStringLiteral("900002"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_loading_detail"), QStringLiteral("PASSWORD")), t("pw 2&amp;&lt;"));
    EXPECT_EQ(page->label_firmID->text(), QStringLiteral("demo002"));
    EXPECT_EQ(page->label_deliverQuantity->text(), t("100/10(箱)"));
    // Each figure of the detail stands beside the caption naming it, on its line.
    const struct {
        Label* value;
        const char* caption;
    } captioned[] = {{page->label_billID, "提货单号"},   {page->label_commodityID, "商品代码"},
                     {page->label_commodityName, "商品名称"}, {page->label_warehouseName, "仓库"},
                     {page->label_firmID, "持有交易商"},  {page->label_firmName, "交易商名称"},
                     {page->label_deliverQuantity, "数量/手数"}};
    for (const auto& c : captioned) {
        Label* caption = page->caption(c.value);
        ASSERT_TRUE(caption) << c.caption;
        EXPECT_EQ(caption->text(), t(c.caption));
        EXPECT_FALSE(caption->isHidden());
        EXPECT_EQ(caption->y(), c.value->y()) << c.caption;
        EXPECT_LE(caption->geometry().right(), c.value->x()) << c.caption;
    }

    // The fields change after the query: the take-over still names what was shown.
    page->tx_billID->setText(QStringLiteral("1"));
    page->tx_password->setText(QStringLiteral("other"));
    int posts = 0;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        Twin::billNotification(), &listening, [&](const Notification&) { ++posts; });
    page->changeBillOwner();
    settle();
    ASSERT_EQ(this->alertMessage(), Twin::text("changeBillOwner_ok"));
    AlertController::topAlert()->pressAction(Twin::text("cancelButtonTitile"));
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("change_bill_loading")), 0) << "a cancelled confirmation sends nothing";
    page->changeBillOwner();
    settle();
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return page->subView->isHidden(); }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_loading"), QStringLiteral("BILL_ID")), QStringLiteral("900002"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("change_bill_loading"), QStringLiteral("PASSWORD")), t("pw 2&amp;&lt;"));
    EXPECT_TRUE(page->keptPassword().isNull()) << "the password goes with the transfer's reply";
    EXPECT_TRUE(page->tx_billID->text().isEmpty());
    EXPECT_EQ(posts, 0) << "the owner change posts no bill notification";
    EXPECT_EQ(this->alertMessage(), Twin::text("issuebillCostQuerySuccess"));
    AlertController::dismissPresentedAlerts();

    // A detail shown, then a reset: nothing is kept to take a bill over with.
    page->tx_billID->setText(QStringLiteral("900002"));
    page->tx_password->setText(QStringLiteral("pw2"));
    page->selectBillDetailClick();
    ASSERT_TRUE(pumpUntil([&] { return !page->subView->isHidden(); }, 10000));
    EXPECT_EQ(page->keptPassword(), QStringLiteral("pw2"));
    page->resetAllTextField();
    EXPECT_TRUE(page->keptPassword().isNull());
    EXPECT_TRUE(page->label_billID->text().isEmpty());
    page->changeBillOwner();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "no bill shown, nothing to confirm";
    EXPECT_EQ(this->servlet.count(QStringLiteral("change_bill_loading")), 1);
}

// A refused take-over leaves the bill shown with its password kept: a second take-over
// confirms and sends it again. An answer lost after the take-over went out starts the page
// over (the bill may have moved), so no confirmation is offered that would send nothing.
TYPED_TEST_P(IssueSaleM3BillScreens, OwnerChangeRefusedCanBeTriedAgain)
{
    using Twin = TypeParam;
    const QString detailName = QStringLiteral("change_bill_loading_detail");
    const QString changeName = QStringLiteral("change_bill_loading");
    const QByteArray detail = protocolResult(detailName, 0, {},
                                             t("<B_ID>900002</B_ID><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N><W_NAME>一号库</W_NAME>"
                                               "<D_QU>100</D_QU><D_RATE>10</D_RATE><FIRMID>demo002</FIRMID>"
                                               "<FIRMNAME>演示二号</FIRMNAME><UNIT>箱</UNIT>"));
    this->servlet.script(detailName, {detail, detail});
    this->servlet.script(changeName, {protocolResult(changeName, -2, t("提货单已冻结")), protocolResult(changeName, 0)});
    auto* page = this->template push<typename Twin::Owner>();
    const auto showDetail = [&] {
        page->tx_billID->setText(QStringLiteral("900002"));
        page->tx_password->setText(QStringLiteral("pw2"));
        page->selectBillDetailClick();
        return pumpUntil([&] { return !page->subView->isHidden(); }, 10000);
    };
    const auto confirmChange = [&] {
        page->changeBillOwner();
        settle();
        if (this->alertMessage() != Twin::text("changeBillOwner_ok")) return false;
        AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
        return true;
    };
    ASSERT_TRUE(showDetail());

    ASSERT_TRUE(confirmChange());
    ASSERT_TRUE(pumpUntil([&] { return this->alertMessage() == t("提货单已冻结"); }, 10000));
    AlertController::dismissPresentedAlerts();
    settle();
    EXPECT_FALSE(page->subView->isHidden()) << "the refused bill stays shown";
    EXPECT_EQ(page->label_billID->text(), QStringLiteral("900002"));
    EXPECT_EQ(page->keptPassword(), QStringLiteral("pw2"));

    ASSERT_TRUE(confirmChange()) << "a second take-over is confirmed";
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(changeName) == 2; }, 10000));
    EXPECT_EQ(this->servlet.element(changeName, QStringLiteral("PASSWORD")), QStringLiteral("pw2"));
    EXPECT_EQ(this->servlet.element(changeName, QStringLiteral("BILL_ID")), QStringLiteral("900002"));
    ASSERT_TRUE(pumpUntil([&] { return this->alertMessage() == Twin::text("issuebillCostQuerySuccess"); }, 10000));
    AlertController::dismissPresentedAlerts();
    settle();

    // The answer to the next take-over is lost after it went out.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='change_bill_loading'");
    exchange->setFault(FailExchange::Fault::Drop);
    ScopedExchange scoped(exchange);
    ASSERT_TRUE(showDetail());
    ASSERT_TRUE(confirmChange());
    ASSERT_TRUE(pumpUntil([&] { return exchange->returned() >= 1; }, 10000));
    ASSERT_TRUE(pumpUntil([&] { return !page->isBusy(); }, 10000));
    settle();
    EXPECT_TRUE(page->subView->isHidden()) << "a take-over of unknown outcome is not offered again";
    EXPECT_TRUE(page->keptPassword().isNull());
    EXPECT_TRUE(page->tx_password->text().isEmpty());
    AlertController::dismissPresentedAlerts();
    settle();
    page->changeBillOwner();
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
}

// A bill form whose answer is lost after its request went out whole: the trader is told the
// outcome is unknown (never the transport's "try again"), the module's bill list is asked
// again, the form empties what it sent, and a second tap sends nothing more for the bill.
TYPED_TEST_P(IssueSaleM3BillScreens, BillFormAfterALostAnswerSendsNothingOnASecondTap)
{
    using Twin = TypeParam;
    struct Case {
        const char* name;
        const char* protocol;
        // Pushes the form for bill 900001, filled so that it passes its checks.
        std::function<ViewController*()> open;
        // The submit tap, confirmed where the form asks first.
        std::function<void(ViewController*)> submit;
        std::function<bool(ViewController*)> submitting;
        // The fields whose texts the request carried.
        std::function<QList<TextField*>(ViewController*)> sent;
    };
    const auto confirmIfAsked = [this] {
        settle();
        if (this->alertMessage() == Twin::text("issueDeliverOnline_ok"))
            AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    };
    const Case cases[] = {
        {"bill password", "change_bill_password",
         [this]() -> ViewController* {
             auto* page = new typename Twin::Password;
             page->billID = QStringLiteral("900001");
             this->nav->pushViewController(page, false);
             settle();
             page->tx_password->setText(QStringLiteral("ab12cd34"));
             page->tx_password_sure->setText(QStringLiteral("ab12cd34"));
             return page;
         },
         [&](ViewController* v) {
             static_cast<typename Twin::Password*>(v)->subRegisterBillClick();
             confirmIfAsked();
         },
         [](ViewController* v) { return static_cast<typename Twin::Password*>(v)->isSubmitting(); },
         [](ViewController* v) {
             auto* page = static_cast<typename Twin::Password*>(v);
             return QList<TextField*>{page->tx_password, page->tx_password_sure};
         }},
        {"online distribution", "submit_online_distribution",
         [this]() -> ViewController* {
             auto bill = std::make_shared<typename Twin::Bill>();
             bill->billLoadingID = QStringLiteral("900001");
             auto* form = new typename Twin::Online;
             form->takeBill(bill);
             this->nav->pushViewController(form, false);
             settle();
             form->tx_deliveryName->setText(t("林小满"));
             form->tx_phone->setText(QStringLiteral("13800138000"));
             form->tx_postcode->setText(QStringLiteral("010000"));
             form->tx_idCard->setText(QStringLiteral("11010519491231002X"));
             form->tx_address->setText(t("示范路1号"));
             return form;
         },
         [&](ViewController* v) {
             static_cast<typename Twin::Online*>(v)->subDeliveryOnlineClick();
             confirmIfAsked();
         },
         [](ViewController* v) { return static_cast<typename Twin::Online*>(v)->isSubmitting(); },
         [](ViewController* v) {
             auto* form = static_cast<typename Twin::Online*>(v);
             return QList<TextField*>{form->tx_deliveryName, form->tx_sex,     form->tx_idCard, form->tx_phone,
                                      form->tx_postcode,     form->tx_shUnit, form->tx_address};
         }},
    };
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable, {{HttpTrade::kRequestSentKey, true}}),
        Twin::profile().module.bundle());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QLatin1String(c.protocol);
        int requeries = 0;
        QObject listening;   // ends the observer however the case ends
        NotificationCenter::defaultCenter().addObserver(Twin::billNotification(), &listening, [&](const Notification& n) {
            if (LostAnswer::isRequery(n)) ++requeries;
        });
        ViewController* form = c.open();
        const QPointer<ViewController> alive(form);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker(QByteArray("name='") + c.protocol + "'");
        exchange->setFault(FailExchange::Fault::Drop);
        ScopedExchange scoped(exchange);

        c.submit(form);
        // The submit tap settles the loop (a confirmation may stand first), so a quick lost
        // answer can be in before the form is looked at: the exchange tells what went out.
        ASSERT_TRUE(pumpUntil([&] { return exchange->returned() >= 1; }, 10000)) << "the request went out";
        ASSERT_TRUE(pumpUntil([&] { return !c.submitting(form); }, 10000));
        settle();
        EXPECT_EQ(this->alertMessage(), unknown);
        EXPECT_EQ(requeries, 1) << "the bill list asks again";
        for (TextField* field : c.sent(form)) EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_EQ(this->nav->topViewController(), form) << "the form stays for the trader to read";
        AlertController::dismissPresentedAlerts();
        settle();

        // The second tap on the unchanged form.
        const int reached = this->servlet.count(protocol);
        c.submit(form);
        settle();
        EXPECT_FALSE(c.submitting(form));
        EXPECT_EQ(exchange->returned(), 1) << "nothing more went out for the bill";
        EXPECT_EQ(this->servlet.count(protocol), reached);
        AlertController::dismissPresentedAlerts();
        this->nav->popToRootViewController(false);
        settle();
        EXPECT_FALSE(alive);
    }
}


inline QByteArray billList(std::initializer_list<std::array<const char*, 4>> bills)
{
    QString rows;
    for (const auto& b : bills)
        rows += QStringLiteral("<REC><B_ID>%1</B_ID><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N><W_NAME>一号库</W_NAME>"
                               "<D_QU>60</D_QU><D_RATE>6</D_RATE><R_DATE>%2</R_DATE><B_STA>%3</B_STA><I_N>%4</I_N></REC>")
                    .arg(QLatin1String(b[0]), QLatin1String(b[1]), QLatin1String(b[2]), QLatin1String(b[3]));
    return protocolReply(QStringLiteral("bill_loading_query"),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

inline QByteArray allowed(const char* status)
{
    return protocolResult(QStringLiteral("bill_control_stauts"), 0, {},
                          QStringLiteral("<STATUS>%1</STATUS>").arg(QLatin1String(status)));
}

inline QStringList ids(const IssueSaleM3_BillListVC& list)
{
    QStringList out;
    for (const auto& b : list.dataArray()) out << b->billLoadingID;
    return out;
}


// The list in registration order (an unreadable date last); the open card's buttons from
// the right: details and numbers of its own, then the server's codes, an unknown one kept;
// the card's height by state and flag.
TYPED_TEST_P(IssueSaleM3BillScreens, BillListOrdersAndBuildsTheServersActions)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("bill_loading_query"),
                   {billList({{{"B1", "2024-03-01", "0", "0"}},
                              {{"B2", "2024-05-02", "4", "1"}},
                              {{"B3", "soon", "1", "1"}},
                              {{"B4", "2024-04-10", "3", "0"}}})});
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("5,6,12")});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 4; }, 10000));
    EXPECT_EQ(ids(*list), QStringList({"B2", "B4", "B1", "B3"}));

    list->cardList()->buttonShowLongCellClick(0);
    ASSERT_TRUE(pumpUntil([&] { return list->actionBill() == QStringLiteral("B2"); }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("bill_control_stauts"), QStringLiteral("BILL_ID")), QStringLiteral("B2"));
    EXPECT_EQ(list->actionCodes(), QStringList({"9", "8", "5", "6", "12"}));
    EXPECT_TRUE(list->actionBarShown());
    auto* card = list->cardList()->longCard();
    ASSERT_TRUE(card);
    auto* details = card->template findChild<Button*>(QStringLiteral("billControl_9"));
    auto* unknown = card->template findChild<Button*>(QStringLiteral("billControl_12"));
    ASSERT_TRUE(details && unknown);
    EXPECT_GT(details->x(), card->template findChild<Button*>(QStringLiteral("billControl_8"))->x()) << "the first code is rightmost";
    EXPECT_TRUE(unknown->title().isEmpty());
    unknown->click();   // a code the client does not know does nothing
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), IndexPath{0, 0}), 172);

    // A cancelled bill with numbers and nothing allowed: no buttons, no bar, 140 points.
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("")});
    list->cardList()->buttonShowLongCellClick(3);
    ASSERT_TRUE(pumpUntil([&] { return list->actionBill() == QStringLiteral("B3"); }, 10000));
    EXPECT_TRUE(list->actionCodes().isEmpty());
    EXPECT_FALSE(list->actionBarShown());
    EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), IndexPath{3, 0}), 140);
}

// A bill's state shows the state table's text; "-1" shows the text of the sixth state, and
// a state the table lacks shows the module's text for an unknown state.
TYPED_TEST_P(IssueSaleM3BillScreens, BillStatesShowTheirTexts)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("bill_loading_query"),
                         {billList({{{"B1", "2024-05-04", "2", "0"}},
                                    {{"B2", "2024-05-03", "-1", "0"}},
                                    {{"B3", "2024-05-02", "7", "0"}},
                                    {{"B4", "2024-05-01", "", "0"}}})});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 4; }, 10000));
    const struct {
        const char* bill;
        QString shown;
    } cases[] = {
        {"B1", Twin::text("billStatus2")},
        {"B2", Twin::text("billStatus6")},
        {"B3", Twin::unknownBillStateText()},
        {"B4", Twin::unknownBillStateText()},
    };
    ASSERT_EQ(list->cardList()->rows().size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].bill);
        const CardRow& row = list->cardList()->rows().at(i);
        EXPECT_EQ(row.text(QStringLiteral("billLoadingID")), QLatin1String(cases[i].bill));
        EXPECT_EQ(row.text(QStringLiteral("billState")), cases[i].shown);
    }
}

// The distribution form shows the bill it is for, a captioned line each: number,
// commodity, warehouse, the applying firm (the trader), quantity, lots and pick-up date.
TYPED_TEST_P(IssueSaleM3BillScreens, DistributionFormShowsTheWholeBill)
{
    using Twin = TypeParam;
    auto bill = std::make_shared<typename Twin::Bill>();
    bill->billLoadingID = QStringLiteral("900001");
    bill->commodityID = QStringLiteral("110001");
    bill->commodityName = t("青花瓷瓶");
    bill->warehouseName = t("一号库");
    bill->deliverQuantity = QStringLiteral("60");
    bill->deliverRate = QStringLiteral("6");
    bill->deliverDate = QStringLiteral("2026-12-20");
    auto* form = new typename Twin::Online;
    form->takeBill(bill);
    this->nav->pushViewController(form, false);
    settle();
    // At the phone's width a long warehouse name, a whole date and a twelve-digit firm ID
    // are each read whole beside their captions (two to a row cut them).
    for (const auto& [label, text] : {std::pair{form->label_warehouseName, t("华东一号交割仓库")},
                                      std::pair{form->label_deliverDate, QStringLiteral("2026-12-20")},
                                      std::pair{form->label_firmID, QStringLiteral("880000000012")}}) {
        const QString kept = label->text();
        label->setText(text);
        EXPECT_LE(QFontMetricsF(label->effectiveFont()).horizontalAdvance(text), label->width()) << text.toStdString();
        EXPECT_LE(label->geometry().right(), form->width());
        label->setText(kept);
    }
    const struct {
        const char* name;
        Label* label;
        QString shown;
    } lines[] = {
        {"bill", form->label_billID, QStringLiteral("900001")},
        {"commodity", form->label_commodityID, QStringLiteral("110001")},
        {"name", form->label_commodityName, t("青花瓷瓶")},
        {"warehouse", form->label_warehouseName, t("一号库")},
        {"firm: the trader", form->label_firmID, QStringLiteral("demo001")},
        {"quantity", form->label_deliverQuantity, QStringLiteral("60")},
        {"lots", form->label_deliverRate, QStringLiteral("6")},
        {"pick-up date", form->label_deliverDate, QStringLiteral("2026-12-20")},
    };
    QStringList captions;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        ASSERT_TRUE(line.label);
        EXPECT_EQ(line.label->text(), line.shown);
        EXPECT_TRUE(line.label->isVisibleTo(form));
        const Label* caption = form->caption(line.label);
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->text().isEmpty() || caption->text().startsWith(QStringLiteral("billCol_")));
        EXPECT_EQ(caption->geometry().center().y(), line.label->geometry().center().y());
        EXPECT_LE(caption->geometry().right(), line.label->x());
        // Read whole, never cut to "交易商…".
        EXPECT_GE(caption->width(), QFontMetrics(caption->labelFont()).horizontalAdvance(caption->text()))
            << caption->text().toStdString();
        captions.append(caption->text());
    }
    captions.removeDuplicates();
    EXPECT_EQ(captions.size(), 8) << captions.join(u' ').toStdString();
    form->resetAllTextField();
    EXPECT_EQ(form->label_warehouseName->text(), t("一号库")) << "a reset keeps the bill";
}

// The closed card tells two bills of one commodity apart: number, warehouse, quantity with
// its lots and pick-up date, read whole at the phone's width; what a bill lacks reads "--".
TYPED_TEST_P(IssueSaleM3BillScreens, ClosedBillCardsTellBillsApart)
{
    using Twin = TypeParam;
    const QString rows =
        QStringLiteral("<REC><B_ID>900001</B_ID><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N><W_NAME>一号交割仓库</W_NAME>"
                       "<D_QU>60</D_QU><D_RATE>6</D_RATE><D_DATE>2026-12-20</D_DATE><R_DATE>2024-05-02</R_DATE>"
                       "<B_STA>0</B_STA><I_N>0</I_N></REC>"
                       "<REC><B_ID>900002</B_ID><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N>"
                       "<R_DATE>2024-03-01</R_DATE><B_STA>0</B_STA><I_N>0</I_N></REC>");
    this->servlet.script(QStringLiteral("bill_loading_query"),
                         {protocolReply(QStringLiteral("bill_loading_query"),
                                        QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                       "<RESULTLIST>%1</RESULTLIST>")
                                            .arg(rows))});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    settle();
    const struct {
        int section;
        const char* bill;
        const char* warehouse;
        const char* quantity;
        const char* date;
    } cases[] = {
        {0, "900001", "一号交割仓库", "60/6", "2026-12-20"},
        {1, "900002", "--", "--/--", "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        list->tableView()->reloadData();
        auto* card = qobject_cast<ListCard*>(list->tableView()->cellForRowAtIndexPath(IndexPath{c.section, 0}));
        ASSERT_TRUE(card);
        ASSERT_FALSE(card->isLongCard());
        ASSERT_TRUE(pumpUntil([&] { return card->width() > 0; }));
        const struct {
            const char* key;
            const char* shown;
        } fields[] = {{"billLoadingID", c.bill}, {"warehouseName", c.warehouse}, {"deliverQuantity", c.quantity},
                      {"deliverDate", c.date}};
        for (const auto& f : fields) {
            SCOPED_TRACE(f.key);
            const Label* value = card->label(QLatin1String(f.key));
            ASSERT_TRUE(value);
            EXPECT_EQ(value->text(), t(f.shown));
            EXPECT_TRUE(value->isVisibleTo(card));
            EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), value->width()) << "cut";
            EXPECT_LE(value->geometry().bottom(), card->height());
        }
    }
}

// The list follows the bills changed elsewhere: back after 21 whole seconds away it asks
// again, and so it does after one of the module's bill notifications however short the
// absence; a post while the list is seen waits for the next return, another module's post
// does nothing.
TYPED_TEST_P(IssueSaleM3BillScreens, BillListAskedAgainAfterAwayOrABillChange)
{
    using Twin = TypeParam;
    const QString query = QStringLiteral("bill_loading_query");
    this->servlet.script(query, {billList({{{"B1", "2024-03-01", "0", "0"}}})});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    ASSERT_EQ(this->servlet.count(query), 1);
    ASSERT_NO_FATAL_FAILURE(this->expectAskedAgainAfterAwayOrABillChange(query));
    // The post made in view is asked once the list comes back.
    this->awayAndBack(1000);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(query) == 4; }, 10000));
}

// An open card lays its action buttons clear of its fields, the registration and delivery
// dates above all, at either open height (172 with chosen numbers, 140 for a cancelled
// bill) and with a full row of buttons: a tap on a date must not hit an action.
TYPED_TEST_P(IssueSaleM3BillScreens, BillActionsStayClearOfTheBillsFields)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("bill_loading_query"),
                         {billList({{{"B2", "2024-05-02", "4", "1"}}, {{"B1", "2024-03-01", "1", "0"}}})});
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("1,2,3,4,7")});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    const struct {
        int section;
        const char* bill;
        qreal height;
        int buttons;
    } cases[] = {{0, "B2", 172, 7}, {1, "B1", 140, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        list->cardList()->buttonShowLongCellClick(c.section);
        ASSERT_TRUE(pumpUntil([&] { return list->actionBill() == QLatin1String(c.bill); }, 10000));
        settle();
        ListCard* card = list->cardList()->longCard();
        ASSERT_TRUE(card);
        EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), IndexPath{c.section, 0}), c.height);
        ASSERT_EQ(qRound(c.height), card->height());
        QList<QRect> buttons;
        for (auto* b : card->template findChildren<Button*>()) {
            if (!b->objectName().startsWith(QStringLiteral("billControl_")) || !b->isVisibleTo(card)) continue;
            buttons.append(QRect(b->mapTo(card, QPoint(0, 0)), b->size()));
            // No picture ships for the actions, so the caption alone names each: it is read whole.
            EXPECT_LE(Fonts::textWidth(b->title(), b->titleFont()), b->width()) << b->title().toStdString();
        }
        ASSERT_EQ(buttons.size(), c.buttons);
        QList<Label*> fields = card->captionLabels();
        for (const char* key : {"registerDate", "deliverDate", "billLoadingID", "deliverQuantity", "warehouseName",
                                "billState"})
            fields.append(card->label(QLatin1String(key)));
        ASSERT_EQ(card->label(QStringLiteral("registerDate"))->text(), QLatin1String(c.bill) == QLatin1String("B2")
                                                                          ? QStringLiteral("2024-05-02")
                                                                          : QStringLiteral("2024-03-01"));
        for (const QRect& button : buttons) {
            EXPECT_TRUE(card->rect().contains(button)) << "a button off its card";
            for (Label* field : fields) {
                ASSERT_TRUE(field);
                const QRect shown(field->mapTo(card, QPoint(0, 0)), field->size());
                EXPECT_GE(shown.height(), 16) << field->objectName().toStdString() << " squeezed";
                EXPECT_FALSE(button.intersects(shown))
                    << "a button lies on " << field->objectName().toStdString() << " / " << field->text().toStdString();
            }
        }
    }
}

// Cancelling a registration: the confirmation cancelled sends nothing; confirmed, it goes
// for the bill whose buttons were tapped even though a refresh put another bill at that
// position meanwhile, then the bill notification, a new query and the success text.
TYPED_TEST_P(IssueSaleM3BillScreens, BillActionHitsTheCapturedBillThroughARefresh)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("bill_loading_query"),
                   {billList({{{"B1", "2024-03-01", "0", "0"}}, {{"B4", "2024-02-10", "0", "0"}}}),
                    billList({{{"B9", "2024-06-01", "0", "0"}}, {{"B1", "2024-03-01", "0", "0"}},
                              {{"B4", "2024-02-10", "0", "0"}}})});
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("1,2,3")});
    this->servlet.script(QStringLiteral("bill_loading_cancel"), {protocolResult(QStringLiteral("bill_loading_cancel"), 0)});
    auto* list = this->template push<typename Twin::List>();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    list->cardList()->buttonShowLongCellClick(0);
    ASSERT_TRUE(pumpUntil([&] { return list->actionBill() == QStringLiteral("B1"); }, 10000));
    auto* cancel = list->cardList()->longCard()->template findChild<Button*>(QStringLiteral("billControl_1"));
    ASSERT_TRUE(cancel);

    cancel->click();
    settle();
    ASSERT_EQ(this->alertMessage(), Twin::text("billControl_is_cancle_bill"));
    AlertController::topAlert()->pressAction(Twin::text("cancelButtonTitile"));
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_cancel")), 0);

    cancel->click();
    settle();
    ASSERT_TRUE(AlertController::topAlert());
    // The list refreshes while the confirmation shows: a newer bill takes the open position.
    list->query();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    ASSERT_EQ(ids(*list).first(), QStringLiteral("B9"));
    int posts = 0;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        Twin::billNotification(), &listening, [&](const Notification&) { ++posts; });
    const int queries = this->servlet.count(QStringLiteral("bill_loading_query"));
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return posts == 1; }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("bill_loading_cancel"), QStringLiteral("B_ID")), QStringLiteral("B1"));
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("bill_loading_query")) == queries + 1; }, 10000));
    settle();
    EXPECT_EQ(this->alertMessage(), Twin::text("issuebillUnRegisterFeesSuccess"));
}


// A confirmed bill action whose answer is lost after it went out whole: the trader is told
// the outcome is unknown, the list that sent asks again at once (while it is still seen),
// and the bill's buttons wait for that answer: a tap meanwhile sends nothing. The four
// confirmed actions share the road.
TYPED_TEST_P(IssueSaleM3BillScreens, BillActionWithALostAnswerAsksAgainAndWaits)
{
    using Twin = TypeParam;
    const struct {
        const char* code;
        const char* protocol;
        const char* confirmKey;
    } cases[] = {
        {"1", "bill_loading_cancel", "billControl_is_cancle_bill"},
        {"3", "makesure_outbound", "billControl_is_makeSure_outwarehouse"},
        {"5", "makesure_online_distribution", "billControl_is_makeSure_deliveryOnline"},
        {"6", "cancle_online_distribution", "billControl_is_cancle_deliveryOnline"},
    };
    const QString query = QStringLiteral("bill_loading_query");
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorNetworkUnavailable, {{HttpTrade::kRequestSentKey, true}}),
        Twin::profile().module.bundle());
    this->servlet.script(query, {billList({{{"B1", "2024-03-01", "0", "0"}}})});
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("1,3,5,6")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        const QString protocol = QLatin1String(c.protocol);
        this->servlet.script(protocol, {protocolResult(protocol, 0)});
        auto* list = this->template push<typename Twin::List>();
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
        list->cardList()->buttonShowLongCellClick(0);
        const QString buttonName = QStringLiteral("billControl_") + QLatin1String(c.code);
        const auto button = [&]() -> Button* {
            ListCard* card = list->cardList()->longCard();
            return card ? card->template findChild<Button*>(buttonName) : nullptr;
        };
        ASSERT_TRUE(pumpUntil([&] { return button() != nullptr; }, 10000));
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker(QByteArray("name='") + c.protocol + "'");
        exchange->setFault(FailExchange::Fault::Drop);
        ScopedExchange scoped(exchange);

        button()->click();
        settle();
        ASSERT_EQ(this->alertMessage(), Twin::text(c.confirmKey));
        const int asked = this->servlet.count(query);
        AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
        EXPECT_TRUE(list->isActing());
        if (Button* b = button()) EXPECT_FALSE(b->isEnabled()) << "the bill's buttons wait";
        list->actionTapped(QLatin1String(c.code), list->dataArray().first());   // a tap meanwhile
        settle();
        EXPECT_NE(this->alertMessage(), Twin::text(c.confirmKey)) << "no second confirmation";

        ASSERT_TRUE(pumpUntil([&] { return exchange->returned() >= 1; }, 10000)) << "the request went out";
        ASSERT_TRUE(pumpUntil([&] { return this->alertMessage() == unknown; }, 10000));
        ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(query) == asked + 1; }, 10000))
            << "the list that sent asks again at once";
        ASSERT_TRUE(pumpUntil([&] { return !list->isActing() && button() && button()->isEnabled(); }, 10000));
        EXPECT_EQ(this->servlet.count(protocol), 1) << "one request for the bill";
        AlertController::dismissPresentedAlerts();
        this->nav->popToRootViewController(false);
        settle();
    }
}


// A bill action's question goes with the session it was asked in: a tap that lands once
// the session has ended (a re-logon under the question) sends nothing and says the session
// ended; the list of the new session asks anew.
TYPED_TEST_P(IssueSaleM3BillScreens, BillQuestionsGoWithTheirSession)
{
    using Twin = TypeParam;
    const struct {
        const char* code;
        const char* protocol;
        const char* confirmKey;
    } cases[] = {
        {"1", "bill_loading_cancel", "billControl_is_cancle_bill"},
        {"3", "makesure_outbound", "billControl_is_makeSure_outwarehouse"},
        {"5", "makesure_online_distribution", "billControl_is_makeSure_deliveryOnline"},
        {"6", "cancle_online_distribution", "billControl_is_cancle_deliveryOnline"},
    };
    const QString ended = ConfirmationSession::endedText(Twin::profile().module);
    this->servlet.script(QStringLiteral("bill_loading_query"), {billList({{{"B1", "2024-03-01", "0", "0"}}})});
    this->servlet.script(QStringLiteral("bill_control_stauts"), {allowed("1,3,5,6")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protocol);
        auto* list = this->template push<typename Twin::List>();
        ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
        list->cardList()->buttonShowLongCellClick(0);
        const QString buttonName = QStringLiteral("billControl_") + QLatin1String(c.code);
        const auto button = [&]() -> Button* {
            ListCard* card = list->cardList()->longCard();
            return card ? card->template findChild<Button*>(buttonName) : nullptr;
        };
        ASSERT_TRUE(pumpUntil([&] { return button() != nullptr; }, 10000));
        button()->click();
        settle();
        ASSERT_EQ(this->alertMessage(), Twin::text(c.confirmKey));
        QPointer<AlertController> asked = AlertController::topAlert();
        ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
        SessionStore::disposeProfile(Twin::profile().module);
        asked->pressAction(Twin::text("confirmButtonTitile"));
        ASSERT_TRUE(pumpUntil([&] { return this->alertMessage() == ended; }, 10000)) << this->alertMessage().toStdString();
        settle();
        EXPECT_EQ(this->servlet.count(QLatin1String(c.protocol)), 0);
        AlertController::dismissPresentedAlerts();
        this->nav->popToRootViewController(false);
        settle();
        // Logged on again.
        this->memory = IssueSale_MemoryData::forProfile(Twin::profile());
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = Twin::profile().module.tradeModeID;
        session.sessionID = 88;
        session.httpTrade = std::make_shared<HttpTrade>(this->servlet.url(kPath));
        session.tradeManagerCommunicate = &this->host;
        this->memory->refill(session);
    }
}

// The online distribution's question goes with its session too: a tap that lands once the
// session has ended applies for nothing and says the session ended.
TYPED_TEST_P(IssueSaleM3BillScreens, DistributionQuestionGoesWithItsSession)
{
    using Twin = TypeParam;
    auto bill = std::make_shared<typename Twin::Bill>();
    bill->billLoadingID = QStringLiteral("900001");
    auto* form = new typename Twin::Online;
    form->takeBill(bill);
    this->nav->pushViewController(form, false);
    settle();
    form->tx_deliveryName->setText(t("林小满"));
    form->tx_phone->setText(QStringLiteral("13800138000"));
    form->tx_postcode->setText(QStringLiteral("010000"));
    form->tx_idCard->setText(QStringLiteral("11010519491231002X"));
    form->tx_address->setText(t("示范路1号"));
    form->subDeliveryOnlineClick();
    settle();
    ASSERT_EQ(this->alertMessage(), Twin::text("issueDeliverOnline_ok"));
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    const QString ended = ConfirmationSession::endedText(Twin::profile().module);
    SessionStore::disposeProfile(Twin::profile().module);
    asked->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return this->alertMessage() == ended; }, 10000)) << this->alertMessage().toStdString();
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("submit_online_distribution")), 0);
}

// Two held commodities: 110001 in lots of 10 registering from 2026-12-01, 110002 with a
// lot of 0 registering only from 2026-12-20.
inline QByteArray m3Holdings()
{
    return protocolReply(
        QStringLiteral("firm_holding_commodity_query"),
        QString::fromUtf8("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                          "<REC><CO_I>110001</CO_I><CO_N>青花瓷瓶</CO_N><S_M_Q>10</S_M_Q><M_S_M_Q>10</M_S_M_Q>"
                          "<S_E_D>2026-12-01</S_E_D></REC>"
                          "<REC><CO_I>110002</CO_I><CO_N>紫砂壶</CO_N><S_M_Q>5</S_M_Q><M_S_M_Q>0</M_S_M_Q>"
                          "<S_E_D>2026-12-20 09:00:00</S_E_D></REC></RESULTLIST>"));
}

// 500 held in each warehouse; 300 may be registered out of the first, 800 out of the
// second.
inline QByteArray m3Warehouses()
{
    return protocolReply(
        QStringLiteral("firm_holding_warehouse_query"),
        QString::fromUtf8("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                          "<REC><WA_I>W1</WA_I><WA_N>一号库</WA_N><E_QTY>300</E_QTY><HOLD>500</HOLD></REC>"
                          "<REC><WA_I>W2</WA_I><WA_N>二号库</WA_N><E_QTY>800</E_QTY><HOLD>500</HOLD></REC>"
                          "</RESULTLIST>"));
}


// The M3 replies fill the form: the names the holdings tell, the smaller of the goods held
// in a warehouse and its quantity over the commodity's lot as the maximum, lots times the
// lot as the quantity; a lot of 0 offers nothing. Without holdings the fields say so.
TYPED_TEST_P(IssueSaleM3BillScreens, RegisterFormReadsTheM3Replies)
{
    using Twin = TypeParam;
    auto* form = this->pushRegistration();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->commodityNamePicker()->dataArray().size(), 2);

    form->textFieldDidBeginEditing(form->tx_commdityID);
    EXPECT_EQ(form->tx_commdityName->text(), t("青花瓷瓶"));
    EXPECT_EQ(form->chosenUnit(), 10);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("firm_holding_warehouse_query"), QStringLiteral("C_I")), QStringLiteral("110001"));
    struct Case {
        int warehouse;
        const char* lots;
        const char* placeholder;
        const char* goodsPlaceholder;
        const char* quantity;
    } cases[] = {
        {0, "3", "30", "300", "30"},     // the warehouse's 300 is the smaller
        {1, "50", "50", "500", "500"},   // the 500 held is the smaller
        {1, "", "50", "500", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warehouse);
        form->chooseWarehouse(c.warehouse);
        form->textFieldDidEndEditing(form->tx_warehouse);
        EXPECT_EQ(form->tx_deliveryRate->placeholderText(), Twin::text("billRegister_hold_rete") + u':' + QLatin1String(c.placeholder));
        EXPECT_EQ(form->tx_deliveryQty->placeholderText(),
                  Twin::text("billRegister_hold_qty") + u':' + QLatin1String(c.goodsPlaceholder));
        form->tx_deliveryRate->setText(QLatin1String(c.lots));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        EXPECT_EQ(form->tx_deliveryQty->text(), QLatin1String(c.quantity));
    }

    form->chooseCommodity(1);
    EXPECT_EQ(form->tx_commdityName->text(), t("紫砂壶"));
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("firm_holding_warehouse_query")) == 2 &&
                                       form->warehouses().size() == 2; }, 10000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), Twin::text("billRegister_hold_rete") + QStringLiteral(":0"))
        << "a lot of 0 offers no lot";

    // Nothing held: both commodity fields say so and take no choice.
    this->servlet.script(QStringLiteral("firm_holding_commodity_query"),
                   {protocolReply(QStringLiteral("firm_holding_commodity_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST></RESULTLIST>"))});
    form->resetAllTextField();
    ASSERT_TRUE(pumpUntil([&] { return form->holdings().isEmpty(); }, 10000));
    EXPECT_EQ(form->tx_commdityID->text(), Twin::noHoldingsText());
    EXPECT_FALSE(form->tx_commdityName->isEnabled());
}

// What a warehouse holds reads as the quantity it is in any whole spelling ("500.00"), and
// one that does not read is unknown: shown "--" and left to the centre to check, never 0
// (which refused every count as more than held).
TYPED_TEST_P(IssueSaleM3BillScreens, RegisterTakesAWarehouseHoldingThatDoesNotReadAsUnknown)
{
    using Twin = TypeParam;
    auto* form = this->pushRegistration();
    ASSERT_TRUE(form);
    this->servlet.script(
        QStringLiteral("firm_holding_warehouse_query"),
        {protocolReply(QStringLiteral("firm_holding_warehouse_query"),
                       QString::fromUtf8("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                         "<REC><WA_I>W1</WA_I><WA_N>一号库</WA_N><E_QTY>3000</E_QTY><HOLD>abc</HOLD></REC>"
                                         "<REC><WA_I>W2</WA_I><WA_N>二号库</WA_N><E_QTY>8000</E_QTY><HOLD>500.00</HOLD></REC>"
                                         "</RESULTLIST>"))});
    struct Case {
        const char* name;
        int warehouse;
        const char* placeholder;
        const char* goodsPlaceholder;
        const char* refusal;   // nullptr: the registration is put to the trader
    } cases[] = {
        {"a holding that does not read", 0, "--", "--", nullptr},
        {"a holding with two decimals", 1, "50", "500", "stockNotEnough"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->resetAllTextField();
        form->chooseCommodity(0);
        ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
        form->chooseWarehouse(c.warehouse);
        form->textFieldDidEndEditing(form->tx_warehouse);
        EXPECT_EQ(form->tx_deliveryRate->placeholderText(), Twin::text("billRegister_hold_rete") + u':' + QLatin1String(c.placeholder));
        EXPECT_EQ(form->tx_deliveryQty->placeholderText(),
                  Twin::text("billRegister_hold_qty") + u':' + QLatin1String(c.goodsPlaceholder));
        form->tx_deliveryRate->setText(QStringLiteral("501"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
        form->subRegisterBillClick();
        settle();
        ASSERT_NE(AlertController::topAlert(), nullptr);
        if (c.refusal) {
            EXPECT_EQ(this->alertMessage(), Twin::text(c.refusal));
        } else {
            EXPECT_EQ(AlertController::topAlert()->title(), Twin::text("billRegisterTitle"));
            AlertController::topAlert()->pressAction(Twin::text("cancelButtonTitile"));
        }
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_register")), 0);
}

// A commodity never goes with another commodity's warehouse: choosing one drops the
// warehouse chosen for the last at once, before its own warehouses come (or fail to come),
// so a registration sent meanwhile is refused for want of a warehouse instead of naming a
// warehouse that holds none of its goods.
TYPED_TEST_P(IssueSaleM3BillScreens, RegisterDropsTheWarehouseWhenTheCommodityChanges)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("bill_loading_register"),
                         {protocolResult(QStringLiteral("bill_loading_register"), 0, t("注册成功"))});
    auto* form = this->pushRegistration();
    ASSERT_TRUE(form);
    form->chooseCommodity(0);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    ASSERT_TRUE(form->chosenWarehouse());

    // The other commodity, and the form sent before its warehouses are in.
    form->chooseCommodity(1);
    EXPECT_FALSE(form->chosenWarehouse());
    EXPECT_EQ(form->tx_warehouse->text(), Twin::text("tx_warehouse_defaultText"));
    form->tx_deliveryRate->setText(QStringLiteral("3"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    form->tx_deliveryDate->setText(QStringLiteral("2026-12-20"));
    form->subRegisterBillClick();
    settle();
    EXPECT_EQ(this->alertMessage(), Twin::text("tx_warehouse_nil"));
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_register")), 0);
}

// The checks in their order send nothing; the lot count is held against the goods held,
// not the placeholder's maximum. A passing form asks with an alert, no quotation: cancelled
// it sends nothing; confirmed it registers the lots and their quantity once, posts the
// bill notification, says the registration was filed and starts the form anew.
TYPED_TEST_P(IssueSaleM3BillScreens, RegisterChecksThenConfirmsByAlert)
{
    using Twin = TypeParam;
    // A server that words the registration as a delivery application.
    this->servlet.script(QStringLiteral("bill_loading_register"),
                   {protocolResult(QStringLiteral("bill_loading_register"), 0, t("交收申请已提交"))});
    auto* form = this->pushRegistration();
    ASSERT_TRUE(form);

    const auto fill = [&](int commodity, int warehouse, const char* lots, const char* date) {
        form->resetAllTextField();
        if (commodity >= 0) {
            form->chooseCommodity(commodity);
            ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
        }
        if (warehouse >= 0) {
            form->chooseWarehouse(warehouse);
            form->textFieldDidEndEditing(form->tx_warehouse);
        }
        form->tx_deliveryRate->setText(QLatin1String(lots));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        form->tx_deliveryDate->setText(QLatin1String(date));
    };
    struct Case {
        const char* name;
        int commodity, warehouse;
        const char* lots;
        const char* date;
        const char* key;
    } cases[] = {
        {"no commodity", -1, -1, "3", "2026-12-15", "tx_commdityID_nil"},
        {"no warehouse", 0, -1, "3", "2026-12-15", "tx_warehouse_nil"},
        {"zero lots", 0, 0, "0", "2026-12-15", "tx_deliveryRate_error"},
        {"lots not a number", 0, 0, "3a", "2026-12-15", "tx_deliveryRate_error"},
        {"no date", 0, 0, "3", "", "tx_deliveryDate_nil"},
        {"before the earliest date", 1, 0, "3", "2026-12-15", "tx_deliveryDdate_error"},
        {"more than held", 0, 0, "501", "2026-12-15", "stockNotEnough"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.commodity, c.warehouse, c.lots, c.date);
        form->subRegisterBillClick();
        settle();
        EXPECT_EQ(this->alertMessage(), Twin::text(c.key));
        AlertController::dismissPresentedAlerts();
    }
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_register")), 0);

    int posts = 0;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        Twin::billNotification(), &listening, [&](const Notification&) { ++posts; });
    // 400 lots pass though the placeholder offers 30 and the warehouse holds 300: the count
    // is held against the 500 held only, the server decides the rest.
    fill(0, 0, "400", "2026-12-15");
    form->subRegisterBillClick();
    settle();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    // Under the registration's own title, the lots and the quantity they make, a line each.
    EXPECT_EQ(AlertController::topAlert()->title(), Twin::text("billRegisterTitle"));
    EXPECT_EQ(this->alertMessage(), Twin::text("billRegister_rate") + QStringLiteral("400\n") +
                                        Twin::text("billRegister_qty") + QStringLiteral("4000\n"));
    EXPECT_NE(Twin::text("billRegister_rate"), QStringLiteral("billRegister_rate")) << "the module has the text";
    AlertController::topAlert()->pressAction(Twin::text("cancelButtonTitile"));
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_register")), 0) << "a cancelled confirmation sends nothing";

    const int holdingQueries = this->servlet.count(QStringLiteral("firm_holding_commodity_query"));
    form->subRegisterBillClick();
    settle();
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    EXPECT_TRUE(form->isApplying());
    form->getBillLoadingRegister();   // locked: nothing more goes out
    ASSERT_TRUE(pumpUntil([&] { return !form->isApplying(); }, 10000));
    settle();
    EXPECT_EQ(this->servlet.count(QStringLiteral("bill_loading_register")), 1);
    const auto sent = [&](const char* element) {
        return this->servlet.element(QStringLiteral("bill_loading_register"), QLatin1String(element));
    };
    EXPECT_EQ(sent("U"), QStringLiteral("demo001"));
    EXPECT_EQ(sent("C_I"), QStringLiteral("110001"));
    EXPECT_EQ(sent("W_I"), QStringLiteral("W1"));
    EXPECT_EQ(sent("D_R"), QStringLiteral("400"));
    EXPECT_EQ(sent("D_Q"), QStringLiteral("4000"));
    EXPECT_EQ(sent("D_D"), QStringLiteral("2026-12-15"));
    EXPECT_EQ(sent("S_I"), QStringLiteral("88"));
    EXPECT_EQ(posts, 1);
    // The module's own text, naming a registration, whatever the server wrote.
    EXPECT_EQ(this->alertMessage(), Twin::text("subRegisterBill_ok"));
    EXPECT_TRUE(this->alertMessage().contains(t("仓单注册"))) << this->alertMessage().toStdString();
    EXPECT_FALSE(this->alertMessage().contains(t("交收"))) << this->alertMessage().toStdString();
    EXPECT_FALSE(form->chosenHolding()) << "the form starts anew";
    EXPECT_TRUE(form->tx_deliveryRate->text().isEmpty());
    // The form asks its holdings again on a worker: the request reaches the servlet later.
    EXPECT_TRUE(pumpUntil([&] { return this->servlet.count(QStringLiteral("firm_holding_commodity_query")) > holdingQueries; },
                          10000))
        << "the holdings are asked again";
    EXPECT_EQ(this->servlet.count(QStringLiteral("trade_fund_query")), 0);
}


inline QByteArray intervalReply(const char* min, const char* max, const char* cut)
{
    return protocolResult(QStringLiteral("get_interval_number"), 0, {},
                          QStringLiteral("<MIN>%1</MIN><MAX>%2</MAX><CUT_NUMBER>%3</CUT_NUMBER>")
                              .arg(QLatin1String(min), QLatin1String(max), QLatin1String(cut)));
}


// The bill's numbers in intervals sharing their bounds: several to pick from, or a range
// within one interval whose free numbers come at once with nothing to pick; none for a
// range that ends before it starts.
TYPED_TEST_P(IssueSaleM3BillScreens, NumberIntervalsFromTheBillsRange)
{
    using Twin = TypeParam;
    struct Case {
        const char* name;
        QByteArray reply;
        QStringList intervals;
        bool enabled;
        int freeQueries;
    } cases[] = {
        {"several", intervalReply("101", "125", "10"), {"101--111", "111--121", "121--125"}, true, 0},
        {"within one", intervalReply("101", "105", "10"), {"101--105"}, false, 1},
        {"none", intervalReply("105", "101", "10"), {}, false, 0},
    };
    this->servlet.script(QStringLiteral("get_labelled"), {protocolResult(QStringLiteral("get_labelled"), 0, {},
                                                                   QStringLiteral("<LABELLED>101,103</LABELLED>"))});
    auto bill = std::make_shared<typename Twin::Bill>();
    bill->billLoadingID = QStringLiteral("900001");
    bill->commodityID = QStringLiteral("110001");
    bill->deliverRate = QStringLiteral("2");
    bill->deliverQuantity = QStringLiteral("20");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->servlet.script(QStringLiteral("get_interval_number"), {c.reply});
        const int free = this->servlet.count(QStringLiteral("get_labelled"));
        auto* page = new typename Twin::Numbers;
        page->takeBill(bill);
        this->nav->pushViewController(page, false);
        ASSERT_TRUE(pumpUntil([&] { return !page->tx_labelSector->text().isEmpty() || !page->intervals().isEmpty(); }, 10000));
        settle();
        EXPECT_EQ(page->intervals(), c.intervals);
        EXPECT_EQ(page->tx_labelSector->isEnabled(), c.enabled);
        EXPECT_EQ(this->servlet.element(QStringLiteral("get_interval_number"), QStringLiteral("B_I")), QStringLiteral("900001"));
        EXPECT_EQ(this->servlet.element(QStringLiteral("get_interval_number"), QStringLiteral("C_I")), QStringLiteral("110001"));
        if (c.freeQueries) {
            ASSERT_TRUE(pumpUntil([&] { return page->choice().available().size() == 2; }, 10000));
            EXPECT_EQ(this->servlet.element(QStringLiteral("get_labelled"), QStringLiteral("SN")), QStringLiteral("101"));
            EXPECT_EQ(this->servlet.element(QStringLiteral("get_labelled"), QStringLiteral("EN")), QStringLiteral("105"));
        }
        EXPECT_EQ(this->servlet.count(QStringLiteral("get_labelled")) - free, c.freeQueries);
        this->nav->popViewController(false);
        settle();
    }
}

// An interval picked, a free number moved to the chosen list and submitted with the bill;
// then the automatic mode sends no numbers. Success posts the bill notification and shows
// the generation's own success text, not the server's message nor the other generation's.
TYPED_TEST_P(IssueSaleM3BillScreens, NumbersSubmittedInBothModes)
{
    using Twin = TypeParam;
    this->servlet.script(QStringLiteral("get_interval_number"), {intervalReply("101", "125", "10")});
    this->servlet.script(QStringLiteral("get_labelled"), {protocolResult(QStringLiteral("get_labelled"), 0, {},
                                                                   QStringLiteral("<LABELLED>112, 115 ,118</LABELLED>"))});
    this->servlet.script(QStringLiteral("submit_labelled"), {protocolResult(QStringLiteral("submit_labelled"), 0, t("选号成功")),
                                                             protocolResult(QStringLiteral("submit_labelled"), 0)});
    const QString success = Twin::text("issueSelfSelectLabel_submitSuccess");
    ASSERT_NE(success, QStringLiteral("issueSelfSelectLabel_submitSuccess")) << "the module's table has the text";
    auto bill = std::make_shared<typename Twin::Bill>();
    bill->billLoadingID = QStringLiteral("900001");
    bill->commodityID = QStringLiteral("110001");
    bill->deliverRate = QStringLiteral("2");
    bill->deliverQuantity = QStringLiteral("20");
    auto* page = new typename Twin::Numbers;
    page->takeBill(bill);
    this->nav->pushViewController(page, false);
    ASSERT_TRUE(pumpUntil([&] { return page->intervals().size() == 3; }, 10000));
    page->intervalEditingBegan();
    EXPECT_EQ(page->tx_labelSector->text(), QStringLiteral("101--111"));
    page->intervalPicker()->remove();
    page->chooseInterval(1);
    page->intervalEditingEnded();
    ASSERT_TRUE(pumpUntil([&] { return page->choice().available().size() == 3; }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("get_labelled"), QStringLiteral("SN")), QStringLiteral("111"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("get_labelled"), QStringLiteral("EN")), QStringLiteral("121"));
    page->tapSourceRow(1);
    page->chooseLabelFromSource2aim();
    EXPECT_EQ(page->choice().chosen(), QStringList{"115"});
    // Moved back, it returns to the interval shown: the bounds read with this separator.
    page->tapAimRow(0);
    page->deleteFromAim2Source();
    EXPECT_EQ(page->choice().available(), (QStringList{"112", "115", "118"}));
    page->tapSourceRow(1);
    page->chooseLabelFromSource2aim();

    int posts = 0;
    QObject listening;   // ends the observer however the test ends
    NotificationCenter::defaultCenter().addObserver(
        Twin::billNotification(), &listening, [&](const Notification&) { ++posts; });
    page->selectBillLabelClick();
    settle();
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return posts == 1; }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("submit_labelled"), QStringLiteral("B_I")), QStringLiteral("900001"));
    EXPECT_EQ(this->servlet.element(QStringLiteral("submit_labelled"), QStringLiteral("LD")), QStringLiteral("115"));
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(this->alertMessage(), success);
    AlertController::topAlert()->pressAction(Twin::text("cancelButtonTitile"));
    settle();
    // The numbers are taken: the page that stays sends them no second time.
    EXPECT_EQ(this->nav->topViewController(), page) << "cancel stays";
    EXPECT_FALSE(page->submitButton->isEnabled());
    page->selectBillLabelClick();
    settle();
    EXPECT_FALSE(AlertController::topAlert()) << "a spent page asks nothing";

    this->nav->popViewController(false);
    page = new typename Twin::Numbers;
    page->takeBill(bill);
    this->nav->pushViewController(page, false);
    ASSERT_TRUE(pumpUntil([&] { return page->intervals().size() == 3; }, 10000));
    page->changeRadio(0);
    page->selectBillLabelClick();
    settle();
    AlertController::topAlert()->pressAction(Twin::text("confirmButtonTitile"));
    ASSERT_TRUE(pumpUntil([&] { return posts == 2; }, 10000));
    EXPECT_EQ(this->servlet.element(QStringLiteral("submit_labelled"), QStringLiteral("LD")), QString());
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr; }, 10000));
    EXPECT_EQ(this->alertMessage(), success) << "a reply without a message";
}

// The page opens on the server's date, which also bounds the pickers, and asks that day at
// once; the rows show the fees as money ("0.00" for one left out or not numeric), the
// transfer firm as "ID(name)" only with both, the state in words (the module's text for a
// code outside the table) and "--" for a text the server left out.
TYPED_TEST_P(IssueSaleM3BillScreens, LoadsTheServersDayAndShowsItsRows)
{
    using Twin = TypeParam;
    this->serverDay();
    this->servlet.script(kCost, {costList(QString::fromUtf8(
                              "<REC><B_ID>B1</B_ID><B_STA>1</B_STA><R_DATE>2020-03-06</R_DATE><D_DATE>2020-03-09</D_DATE>"
                              "<INS_F>1234.5</INS_F><TRU_F>3</TRU_F><ST_F>-0.5</ST_F><BL_F>1234567.891</BL_F>"
                              "<C_F_ID>880001</C_F_ID><C_F_NAME>华茗茶业</C_F_NAME></REC>"
                              "<REC><B_ID>B2</B_ID><B_STA>9</B_STA><INS_F>abc</INS_F><TRU_F>NaN</TRU_F><ST_F></ST_F>"
                              "<C_F_ID>880002</C_F_ID></REC>"
                              "<REC><B_ID>B3</B_ID><B_STA>0</B_STA><C_F_NAME>华茗茶业</C_F_NAME></REC>"))});
    auto* page = this->pushCosts();
    ASSERT_TRUE(pumpUntil([&] { return page->list()->rows().size() == 3; }, 10000));
    EXPECT_EQ(this->servlet.count(kCost), 1);
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("S_O_D")), QStringLiteral("2020-03-06"));
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("E_O_D")), QStringLiteral("2020-03-06"));
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(page->list()->startDateField()->text(), QStringLiteral("2020-03-06"));
    EXPECT_EQ(page->list()->endDateField()->text(), QStringLiteral("2020-03-06"));
    EXPECT_EQ(page->list()->endPicker()->maximumDate().date(), QDate(2020, 3, 6));

    const struct {
        const char* key;
        QString first, second, third;
    } columns[] = {
        {"billID", t("B1"), t("B2"), t("B3")},
        {"billLoadingFee", t("1,234,567.89"), t("0.00"), t("0.00")},
        {"insuranceFees", t("1,234.50"), t("0.00"), t("0.00")},
        {"custodianFees", t("3.00"), t("0.00"), t("0.00")},
        {"storageCharges", t("-0.50"), t("0.00"), t("0.00")},
        {"dDate", t("2020-03-09"), t("--"), t("--")},
        {"registerDate", t("2020-03-06"), t("--"), t("--")},
        // A firm code without its name, or a name without its code, is no firm to show.
        {"changeFirmName", t("880001(华茗茶业)"), t("--"), t("--")},
        {"billStatus", t("已缴费"), Twin::unknownCostStateText(), t("未缴费")},
    };
    const QList<QVariantMap> rows = page->list()->rows();
    QStringList keys;
    for (const auto& c : columns) {
        SCOPED_TRACE(c.key);
        keys << QLatin1String(c.key);
        EXPECT_EQ(rows.at(0).value(QLatin1String(c.key)).toString(), c.first);
        EXPECT_EQ(rows.at(1).value(QLatin1String(c.key)).toString(), c.second);
        EXPECT_EQ(rows.at(2).value(QLatin1String(c.key)).toString(), c.third);
    }
    // The fields in the order of the card, and no others.
    EXPECT_EQ(IssueSaleM3_BillCostVC::costKeys(), keys);
    EXPECT_FALSE(rows.at(0).contains(QStringLiteral("changeFirmID")));

    auto* table = page->list()->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    auto* cell = table->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(cell);
    auto* fee = cell->template findChild<Label*>(QStringLiteral("billLoadingFee"));
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->text(), t("1,234,567.89"));
    auto* firm = cell->template findChild<Label*>(QStringLiteral("changeFirmName"));
    ASSERT_TRUE(firm);
    EXPECT_EQ(firm->text(), t("880001(华茗茶业)"));
}

// A start after the end is refused through the error tool with nothing sent; a range in
// order goes out as typed and replaces the rows.
TYPED_TEST_P(IssueSaleM3BillScreens, RangeCheckedBeforeItGoesOut)
{
    using Twin = TypeParam;
    this->serverDay();
    this->servlet.script(kCost, {costList(QStringLiteral("<REC><B_ID>B1</B_ID></REC>")), costList(QString())});
    auto* page = this->pushCosts();
    ASSERT_TRUE(pumpUntil([&] { return page->list()->rows().size() == 1; }, 10000));

    page->list()->startDateField()->setText(QStringLiteral("2020-03-07"));
    page->list()->endDateField()->setText(QStringLiteral("2020-03-06"));
    EXPECT_FALSE(page->list()->search());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QString::fromUtf8("开始日期不能晚于结束日期"));
    EXPECT_EQ(this->servlet.count(kCost), 1);
    AlertController::dismissPresentedAlerts();

    page->list()->startDateField()->setText(QStringLiteral("2020-02-01"));
    EXPECT_TRUE(page->list()->search());
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(kCost) == 2 && page->list()->rows().isEmpty(); }, 10000));
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("S_O_D")), QStringLiteral("2020-02-01"));
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("E_O_D")), QStringLiteral("2020-03-06"));
}

// The costs follow the bills: back after 21 whole seconds away the page searches again, so
// does it after one of the module's bill notifications however short the absence; a post
// while the page is seen waits for the next return, another module's post does nothing, and
// a range reversed meanwhile is refused with nothing sent.
TYPED_TEST_P(IssueSaleM3BillScreens, CostsSearchedAgainAfterAwayOrABillChange)
{
    using Twin = TypeParam;
    this->serverDay();
    this->servlet.script(kCost, {costList(QStringLiteral("<REC><B_ID>B1</B_ID></REC>"))});
    auto* page = this->pushCosts();
    ASSERT_TRUE(pumpUntil([&] { return page->list()->rows().size() == 1; }, 10000));
    ASSERT_NO_FATAL_FAILURE(this->expectAskedAgainAfterAwayOrABillChange(kCost));
    page->list()->startDateField()->setText(QStringLiteral("2020-03-07"));
    this->awayAndBack(1000);
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), QString::fromUtf8("开始日期不能晚于结束日期"));
    EXPECT_EQ(this->servlet.count(kCost), 3) << "a reversed range goes nowhere";
    AlertController::dismissPresentedAlerts();
    page->list()->startDateField()->setText(QStringLiteral("2020-03-01"));
    this->awayAndBack(21000);
    ASSERT_TRUE(pumpUntil([&] { return this->servlet.count(kCost) == 4; }, 10000));
    EXPECT_EQ(this->servlet.element(kCost, QStringLiteral("S_O_D")), QStringLiteral("2020-03-01"));
}

// A number request that fails in transport is logged under the module's own page, never
// under another module's class.
TYPED_TEST_P(IssueSaleM3BillScreens, NumbersFailureLoggedUnderTheModulesPage)
{
    using Twin = TypeParam;
    QMutex mutex;
    QString log;
    QorvLog::setConsoleSink([&](const QByteArray& bytes) {
        QMutexLocker lock(&mutex);
        log += QString::fromUtf8(bytes);
    });
    const auto logged = [&] {
        QorvLog::flush();
        QMutexLocker lock(&mutex);
        return log;
    };
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='get_interval_number'");
    exchange->setFault(FailExchange::Fault::Drop);
    ScopedExchange scoped(exchange);
    auto bill = std::make_shared<typename Twin::Bill>();
    bill->billLoadingID = QStringLiteral("900001");
    bill->commodityID = QStringLiteral("110001");
    bill->deliverRate = QStringLiteral("2");
    auto* page = new typename Twin::Numbers;
    page->takeBill(bill);
    this->nav->pushViewController(page, false);
    const QString owner = QString::fromLatin1(Twin::Numbers::staticMetaObject.className()).section(QStringLiteral("::"), -1);
    const QString method = QStringLiteral("-[%1 didFailWithError:]").arg(owner);
    const bool found = pumpUntil([&] { return logged().contains(method); }, 10000);
    QorvLog::setConsoleSink(nullptr);
    EXPECT_TRUE(found) << logged().toStdString();
    EXPECT_FALSE(logged().contains(QStringLiteral("IssueM6_ChooseLabelViewController")));
}

REGISTER_TYPED_TEST_SUITE_P(IssueSaleM3BillScreens, NumbersFailureLoggedUnderTheModulesPage,
                            PasswordChecksSendNothing, PasswordSentAsTypedThenPageLeaves,
                            OwnerChangeSendsTheKeptPassword, OwnerChangeRefusedCanBeTriedAgain,
                            BillFormAfterALostAnswerSendsNothingOnASecondTap,
                            BillListOrdersAndBuildsTheServersActions, BillStatesShowTheirTexts,
                            DistributionFormShowsTheWholeBill, ClosedBillCardsTellBillsApart,
                            BillListAskedAgainAfterAwayOrABillChange, BillActionWithALostAnswerAsksAgainAndWaits,
                            BillQuestionsGoWithTheirSession, DistributionQuestionGoesWithItsSession,
                            BillActionsStayClearOfTheBillsFields,
                            BillActionHitsTheCapturedBillThroughARefresh, RegisterFormReadsTheM3Replies,
                            RegisterTakesAWarehouseHoldingThatDoesNotReadAsUnknown,
                            RegisterChecksThenConfirmsByAlert, RegisterDropsTheWarehouseWhenTheCommodityChanges, NumberIntervalsFromTheBillsRange,
                            NumbersSubmittedInBothModes, LoadsTheServersDayAndShowsItsRows,
                            RangeCheckedBeforeItGoesOut, CostsSearchedAgainAfterAwayOrABillChange);

} // namespace qorv::test::m3bill
