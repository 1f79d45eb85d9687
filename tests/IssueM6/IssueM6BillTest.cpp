// The issue module's bill screens against a delivery servlet on loopback answering literal
// documents: the bill service class, the delivery and transfer applications, their records
// and number selection.
#include "HttpTrade/QorvLog.h"
#include "IssueM6/IssueM6_BillScreens.h"
#include "IssueM6/IssueM6_Classes.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Style.h"
#include "TradeKit/ExpandableCardList.h"
#include "platform/ui/Storyboard.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QDeadlineTimer>
#include <QListWidget>
#include <QMutex>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Path given to the servlet's url in SetUp. The protocols of a test share it: documentOf tells
// them apart by the REQ name in the body, not by the address.
const char* const kDelivery = "/issue-frontend-delivery/mobileHttpServlet";

// An accepted answer whose rows are pasted in as raw XML, so the caller writes complete REC
// elements. Empty rows give an accepted answer with an empty RESULTLIST, which the tests use for
// "nothing to transfer" and for records that vanish on a re-query; that is a different case from a
// refusal.
QByteArray billList(const char* protocol, const QString& rows)
{
    return protocolReply(QLatin1String(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}

// An answer without rows. Code 0 stands for acceptance and the tests use negative codes for
// refusals; the message left empty makes the screens fall back on their own text, and fields is
// raw XML such as a fee quotation's figures.
QByteArray billResult(const char* protocol, qint64 code, const QString& message = {}, const QString& fields = {})
{
    return protocolResult(QLatin1String(protocol), code, message, fields);
}

// Puts the screens on a real window and lets them talk over HTTP to the servlet member. A test
// scripts answers by protocol name, drives the screen by calling its methods directly, pumps
// events until the answer has taken effect, and then compares what the screen shows with the
// document the servlet received. The session memory, log sink and network probe set here reach
// beyond the fixture, so TearDown has to undo them.
class IssueM6BillTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        // The sink captures this, so it must be cleared before the fixture is destroyed; TearDown
        // does that last but for the probe and the base class. The lock is there because log is
        // written here and read in logged().
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker lock(&logMutex);
            log += QString::fromUtf8(bytes);
        });
        IssueM6_Trade::registerScreens();
        // The trader and session number come back in the documents the tests compare, as
        // <U>demo001</U> and <SI>88</SI>. A change here has to be carried into those expectations.
        IssueSaleSession s;
        s.marketID = QStringLiteral("11");
        s.marketName = QStringLiteral("示范市场");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 88;
        // A plain pointer to a fixture member, so the session must not be used after the fixture
        // is gone.
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kDelivery)));
        auto memory = IssueM6_MemoryData::GetInstance();
        memory->refill(s);
        // The day's commodities: 110001 of 10 goods a unit with number selection, 110002 of 5
        // without; 110009 is not listed.
        IssueSale_MemoryData::CommodityDic dic;
        // The unit is the number the forms multiply and divide by: 3 units of 110001 are 30 goods,
        // and 300 goods are 30 units. The records screens choose the offered actions by isBill,
        // which is why the two rows differ in it.
        for (const auto& [id, name, unit, isBill] : {std::tuple{"110001", "青花瓷瓶", "10", "1"},
                                                    std::tuple{"110002", "紫砂茶壶", "5", "2"}}) {
            auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
            row->commodityID = QLatin1String(id);
            row->commodityName = QString::fromUtf8(name);
            row->unit = QLatin1String(unit);
            row->isBill = QLatin1String(isBill);
            // Keyed by the commodity number, so a lookup of 110009 finds nothing; the forms then
            // show "--" for the name and count with unit 0.
            dic.insert(row->commodityID, row);
        }
        memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
        // The day is filed with the epoch read after the refill above. The second text is what an
        // empty delivery date takes on focus, and it is the earliest date its picker offers.
        memory->setTradeDay({QStringLiteral("20261214"), QStringLiteral("2026-12-14")}, memory->epoch());
        window = std::make_unique<MainWindow>();
        // Kept as a raw pointer beside the window. TearDown destroys the window alone, so nav must
        // not be used once window has been reset.
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        // A fixed size gives the layout the same room on each run; the open record test compares
        // label and button geometry.
        window->resize(390, 844);
        window->show();
        settle();
    }
    void TearDown() override
    {
        // The order matters here: alerts and window go first so that no screen is left working on
        // the profile disposed next, and the retired threads are reaped while the log sink is
        // still in place.
        AlertController::dismissPresentedAlerts();
        window.reset();
        settle();
        SessionStore::disposeProfile(issueM6Profile().module);
        RetiredThreads::reapAll();
        // Flushing before the sink is cleared hands it the lines still waiting, while log and
        // logMutex exist to take them.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Pushes without animation and hands the same pointer back with its own type, so that a test
    // can create, show and keep a screen in one expression. The tests delete no screen they have
    // shown; after a pop they merely compare the address.
    template <typename Screen>
    Screen* show(Screen* screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    QString logged()
    {
        // Flushed before the lock is taken: the sink locks logMutex itself, and QMutex is not
        // recursive, so flushing under the lock could block for good.
        QorvLog::flush();
        QMutexLocker lock(&logMutex);
        return log;
    }
    // The REQ body of the n-th request of the protocol (-1: the last), as the servlet got it.
    QString documentOf(const char* protocol, int n = -1) const
    {
        // Gathered anew from the servlet's whole request list at each call, in the order received,
        // so the result covers what has arrived by then. Tests wait for the answer or its effect
        // before they ask.
        QStringList bodies;
        // The first group is the protocol, the second the fields between the tags; for a number
        // submission these are submit_num and <U>demo001</U><DAI>7001</DAI> and so on. The dot
        // matches no line break, so the pattern expects the REQ element on one line.
        static const QRegularExpression req(QStringLiteral("<REQ name='([^']*)'>(.*)</REQ>"));
        for (const auto& r : servlet.server.requests()) {
            // Made anew for each request because a QStringDecoder carries state from one call to
            // the next; a body ending in the middle of a character would otherwise spill into the
            // following one.
            QStringDecoder decoder("GB18030");
            const auto m = req.match(decoder.decode(r.body));
            // A body that does not match leaves both captures empty, which equals no protocol
            // name, so it is passed over.
            if (m.captured(1) == QLatin1String(protocol)) bodies.append(m.captured(2));
        }
        // last() must not be called on an empty list. A protocol that was not requested gives a
        // null string, and the comparison in the test then fails with a readable message.
        if (bodies.isEmpty()) return QString();
        // value() gives an empty string for an index past the end, where at() would assert.
        return n < 0 ? bodies.last() : bodies.value(n);
    }
    // Empty both when no alert is up and when the alert has no message. Tests therefore wait for
    // the alert first, or wait for one particular text.
    static QString alertText()
    {
        AlertController* top = AlertController::topAlert();
        return top ? top->message() : QString();
    }
    // Returns at once if an alert is already up. An earlier alert has to be dismissed or pressed
    // before the next is awaited, or the test would read the old message.
    static bool waitAlert() { return pumpUntil([] { return AlertController::topAlert() != nullptr; }, 10000); }
    // Presses by position: in the number selection's alerts 0 confirms and 1 cancels. It settles
    // afterwards, so answers may already have been handled on return; a test that must look at the
    // state in between calls pressAction itself. A failed ASSERT here leaves this helper but not
    // the calling test.
    static void pressAlert(int index)
    {
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(index);
        settle();
    }
    // Looks the text up in the module's own bundle, so the expectations follow its wording instead
    // of repeating it.
    QString text(const char* key) const { return issueM6Profile().module.bundle().localizedString(QLatin1String(key)); }
    // Posts of a module notification (full name) seen, by the poster's module.
    int observe(const char* name)
    {
        // Shared between the observer's lambda and counters, so both see the same number and it
        // lives as long as either holds it. Counting starts with this call: a test observes before
        // the action that posts.
        auto count = std::make_shared<int>(0);
        counters.append(count);
        ModuleNotifications::observe(issueM6Profile().module, QLatin1String(name), window.get(),
                                     [count](const Notification&) { ++*count; });
        // The place of the counter just appended. Counters are never removed during a test, so the
        // number stays good for posts().
        return int(counters.size()) - 1;
    }
    int posts(int observer) const { return *counters.at(observer); }

    // A delivery form with 110001 (500 held) and 110009 (not listed) and the warehouses of
    // 110001: WH01 with 300, WH02 with 600.
    IssueM6_BillRegisterViewController* deliveryForm()
    {
        // Scripted before the form is shown, because showing it sends the holdings query.
        servlet.script(QStringLiteral("issue_enable_delivery_query"),
                       {billList("issue_enable_delivery_query",
                                 QStringLiteral("<REC><COI>110001</COI><DQ>500</DQ></REC><REC><COI>110009</COI><DQ>80</DQ></REC>"))});
        // The tests count on this single answer for later warehouse queries too: choosing 110009
        // after 110001 brings the same two warehouses unless a test scripts something else. Both
        // rows name 110001 whichever commodity was asked about.
        servlet.script(QStringLiteral("issue_warehouse_query"),
                       {billList("issue_warehouse_query",
                                 QStringLiteral("<REC><COI>110001</COI><WHI>WH01</WHI><WHN>一号库</WHN><Q>300</Q></REC>"
                                                "<REC><COI>110001</COI><WHI>WH02</WHI><WHN>二号库</WHN><Q>600</Q></REC>"))});
        auto* form = show(new IssueM6_BillRegisterViewController);
        // EXPECT and not ASSERT, as a fatal assertion can only stand in a function returning void.
        // On failure the form is still returned and the test goes on to its own checks.
        EXPECT_TRUE(pumpUntil([&] { return form->holdings().size() == 2; }, 10000));
        return form;
    }

    ProtocolServlet servlet;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
    NavigationController* nav = nullptr;
    // Guards log between the sink and logged().
    QMutex logMutex;
    QString log;
    // One counter for each call of observe(), found by its index.
    QList<std::shared_ptr<int>> counters;
};

} // namespace

// The bill container's four pages are the module's screens; number selection is made by
// its name.
TEST_F(IssueM6BillTest, BillContainerShowsItsPages)
{
    // Lives on the stack and is never put in the window, so its view has to be loaded by hand
    // before the pages are asked for.
    IssueM6_BillMainViewController bill;
    bill.loadViewIfNeeded();
    const QStringList pages{"IssueM6_BillRegisterViewController", "IssueM6_BillQueryViewController",
                            "IssueM6_ChangBillOwnerViewController", "IssueM6_ChangBillQueryVC"};
    // metaObject() is virtual, so this names the class actually created for the page, with its
    // namespace in front. The list above also fixes the order of the pages.
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(QLatin1String(bill.pageController(i)->metaObject()->className()), "qorv::" + pages.at(i));
    // Nothing here takes the screen into a window, so the test owns it and deletes it.
    std::unique_ptr<ViewController> choose(
        Storyboard::instantiate(QStringLiteral("IssueM6_BillMian"), QStringLiteral("IssueM6_ChooseNumberViewController")));
    // The storyboard identifier and the class differ: the name with ChooseNumber must yield the
    // ChooseLabel class.
    EXPECT_TRUE(qobject_cast<IssueM6_ChooseLabelViewController*>(choose.get()));
}

// Every sender of the bill class finds its row and the module's record; a builder sends
// the session and its arguments.
TEST_F(IssueM6BillTest, BillSendersFindTheirRecords)
{
    const IssueSaleServiceClass& bill = IssueM6_BillHttpTrade::serviceClass();
    // A fixed count, so a sender added or dropped shows here even if the ones left all pass the
    // loop below. It has to be changed together with the table.
    EXPECT_EQ(bill.senders.size(), 18);
    for (const IssueSaleSender& s : bill.senders) {
        SCOPED_TRACE(s.requestRole.toStdString());
        // One known role serves as the measure: the other roles must resolve to the same service
        // class as SubmitFundRequestVO.
        EXPECT_EQ(issueM6Profile().serviceClassFor(s.requestRole), issueM6Profile().serviceClassFor(QStringLiteral("SubmitFundRequestVO")));
        const FieldTable* table = issueM6Profile().recordClass(s.requestRole);
        // Fatal, because the next line reads through the pointer.
        ASSERT_TRUE(table);
        EXPECT_EQ(table->className(), QStringLiteral("IssueM6_") + s.requestRole);
        // The text before the protocol's own wording. The fee quotation lines checked in the next
        // test begin with the class name and a blank.
        EXPECT_TRUE(s.logFormat.startsWith(QStringLiteral("%@ ")));
    }
    servlet.script(QStringLiteral("submit_num"), {billResult("submit_num", 0)});
    bool answered = false;
    // The second argument is the list of numbers. An empty one still sends its element, as
    // <N></N>, so the document keeps its shape; the flag turns true only for a response that is
    // not null.
    IssueM6_BillHttpTrade::senderIssueM6_SubmitLabelledRequestVOWithBillID(
        QStringLiteral("7001"), QString(), window.get(),
        [&](const std::shared_ptr<IssueSale_SubmitLabelledResponseVO>& r) { answered = r != nullptr; });
    // Once the answer is in, the request is certain to be on the servlet's list for documentOf.
    ASSERT_TRUE(pumpUntil([&] { return answered; }, 10000));
    EXPECT_EQ(documentOf("submit_num"), QStringLiteral("<U>demo001</U><DAI>7001</DAI><N></N><SI>88</SI>"))
        << "no numbers: the server chooses";
}

// The transfer fee quotation logs a refusal with two blanks and a transport failure with
// one; the delivery fee quotation, sent with no failure block, logs and shows its failure.
TEST_F(IssueM6BillTest, FeeQuotationFailuresLogTheirLines)
{
    servlet.script(QStringLiteral("issue_transfer_fund_apply"), {billResult("issue_transfer_fund_apply", -5, QStringLiteral("数量不足"))});
    // Counts over both attempts, so the second wait asks for 2; waiting for 1 again would succeed
    // at once.
    int failures = 0;
    IssueM6_BillHttpTrade::senderIssueM6_SubmitFundRequestVOWithCommodityID(
        QStringLiteral("110001"), QStringLiteral("3"), window.get(), [](const auto&) { ADD_FAILURE() << "no success"; },
        [&] { ++failures; });
    ASSERT_TRUE(pumpUntil([&] { return failures == 1; }, 10000));
    // The two blanks before 13 are part of the expectation. They mark the line as the refusal's,
    // apart from the transport failure's line checked below.
    EXPECT_TRUE(logged().contains(QStringLiteral("IssueM6_BillHttpTrade  13.过户资金查询协议occur error=数量不足"))) << logged().toStdString();
    // The sender is expected to do both: call the failure block and show the server's message.
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("数量不足"));
    AlertController::dismissPresentedAlerts();

    servlet.script(QStringLiteral("issue_transfer_fund_apply"), {QByteArray()});   // the connection drops
    IssueM6_BillHttpTrade::senderIssueM6_SubmitFundRequestVOWithCommodityID(
        QStringLiteral("110001"), QStringLiteral("3"), window.get(), [](const auto&) { ADD_FAILURE() << "no success"; },
        [&] { ++failures; });
    ASSERT_TRUE(pumpUntil([&] { return failures == 2; }, 10000));
    // The log still holds the refusal's line, but that one has two blanks and cannot match a
    // pattern with one. The transport's wording is left open: \S merely asks that some text
    // follows the equals sign.
    EXPECT_TRUE(logged().contains(QRegularExpression(QStringLiteral("IssueM6_BillHttpTrade 13\\.过户资金查询协议occur error=\\S"))))
        << logged().toStdString();
    AlertController::dismissPresentedAlerts();

    servlet.script(QStringLiteral("issue_delivery_fund_apply"), {billResult("issue_delivery_fund_apply", -2, QStringLiteral("日期不对"))});
    // An empty request is enough, as the scripted refusal does not depend on its content. Without
    // a failure block the alert is the sign that the answer has been handled.
    IssueM6_BillHttpTrade::senderIssueM6_TreadeFundRequestVOWithReq(
        std::make_shared<IssueM6_TreadeFundRequestVO>(), window.get(), [](const auto&) { ADD_FAILURE() << "no success"; });
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("日期不对"));
    EXPECT_TRUE(logged().contains(QStringLiteral("IssueM6_BillHttpTrade 4.交收资金查询协议occur error=日期不对")));
}

// Choosing the first commodity on focus asks its warehouses; the first warehouse on focus
// shows the maximum in trading units (the smaller of holding and warehouse over the unit);
// units become goods; the date starts at the server's date, never earlier.
TEST_F(IssueM6BillTest, DeliveryFormOffersMaximumAndQuantity)
{
    auto* form = deliveryForm();
    // Holdings alone are loaded with the form; no warehouse is asked for until a commodity has
    // been chosen.
    EXPECT_EQ(servlet.count(QStringLiteral("issue_warehouse_query")), 0);
    // Focus is played by calling the delegate methods, so the test does not depend on which widget
    // the platform gives the keyboard to.
    form->textFieldDidBeginEditing(form->tx_commdityName);
    EXPECT_FALSE(form->chosenHolding()) << "the name field chooses nothing by itself";
    form->textFieldDidBeginEditing(form->tx_commdityID);
    ASSERT_TRUE(form->chosenHolding());
    EXPECT_EQ(form->tx_commdityID->text(), QStringLiteral("110001"));
    EXPECT_EQ(form->tx_commdityName->text(), QStringLiteral("青花瓷瓶"));
    // The list comes from a request sent by the choice, so it has to be awaited before a warehouse
    // can be picked.
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    EXPECT_EQ(documentOf("issue_warehouse_query"), QStringLiteral("<U>demo001</U><COI>110001</COI><SI>88</SI>"));
    EXPECT_EQ(form->tx_warehouse->text(), text("tx_warehouse_defaultText"));
    // Beginning takes the first warehouse, and the texts are read once editing has ended. The
    // maximum is min(500, 300) / 10 = 30 units.
    form->textFieldDidBeginEditing(form->tx_warehouse);
    form->textFieldDidEndEditing(form->tx_warehouse);
    EXPECT_EQ(form->tx_warehouse->text(), QStringLiteral("一号库"));
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), text("billRegister_hold_rete") + QStringLiteral(":30"))
        << "500 held, 300 in the warehouse, unit 10";
    // The second warehouse holds 600, more than the trader's 500, so the limit changes sides:
    // min(500, 600) / 10 = 50 units.
    form->chooseWarehouse(1);
    form->textFieldDidEndEditing(form->tx_warehouse);
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), text("billRegister_hold_rete") + QStringLiteral(":50"))
        << "the holding is the smaller";
    // Three units at 10 goods each give 30. The multiplication is awaited from the end of editing,
    // not from setText.
    form->tx_deliveryRate->setText(QStringLiteral("3"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("30"));
    // An emptied field counts as zero units, so the quantity returns to 0 and does not keep the 30
    // from before.
    form->tx_deliveryRate->clear();
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("0"));

    form->textFieldDidBeginEditing(form->tx_deliveryDate);
    EXPECT_EQ(form->tx_deliveryDate->text(), QStringLiteral("2026-12-14"));
    ASSERT_TRUE(form->datePicker());
    EXPECT_EQ(form->datePicker()->minDate.date(), QDate(2026, 12, 14)) << "no date before the server's";
    // Taken away by hand, so the picker is not left open over the steps that follow.
    form->datePicker()->remove();

    // A commodity the day does not list: name "--", unit 0, maximum 0.
    form->chooseCommodity(1);
    EXPECT_EQ(form->tx_commdityName->text(), QStringLiteral("--"));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_warehouse_query")) == 2; }, 10000));
    // The field asks for a warehouse from the change on; the list is in once it is offered.
    EXPECT_EQ(form->tx_warehouse->text(), text("tx_warehouse_defaultText"));
    // The text checked above is set by the change of commodity itself and says nothing about the
    // new list, hence this separate wait before row 0 is chosen.
    ASSERT_TRUE(pumpUntil([&] { return !form->warehouses().isEmpty(); }, 10000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    // With 80 held and 300 in the warehouse but unit 0, the maximum is given as 0; the unit must
    // not be divided by.
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), text("billRegister_hold_rete") + QStringLiteral(":0"));
}

// The fee quotation goes out after the checks; its page shows the figures over the window;
// confirming applies once (a second tap while it is out sends nothing); an accepted
// application posts the status, shows the server's message, queries the holdings again and
// resets the form.
TEST_F(IssueM6BillTest, DeliveryApplicationThroughThePage)
{
    auto* form = deliveryForm();
    // Set up before anything is sent, so the single post expected at the end covers the whole
    // course, refused checks included.
    const int statuses = observe("IssueM6_broadcast_bill_status");
    // Tapped on an untouched form: the missing commodity is what gets reported, and no quotation
    // leaves.
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("tx_commdityID_nil"));
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_delivery_fund_apply")), 0);

    form->chooseCommodity(0);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    // Chooses a row without opening a picker; ending the editing is what brings the field and the
    // maximum up to date.
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    form->tx_deliveryRate->setText(QStringLiteral("301"));
    form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("stockNotEnough")) << "301 units against 300 goods in the warehouse";
    AlertController::dismissPresentedAlerts();

    // The four amounts differ from one another, so two figures swapped on the page would show in
    // the comparison below.
    servlet.script(QStringLiteral("issue_delivery_fund_apply"),
                   {billResult("issue_delivery_fund_apply", 0, {},
                               QStringLiteral("<FDF>60.00</FDF><FIF>15.00</FIF><FSF>9.00</FSF><FTF>6.00</FTF>"))});
    // Back within the limit: 3 units, 30 goods, against 300 in the warehouse.
    form->tx_deliveryRate->setText(QStringLiteral("3"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000));
    // The quotation carries the count in trading units, DQ 3, while the page below shows the same
    // delivery as 30 goods.
    EXPECT_EQ(documentOf("issue_delivery_fund_apply"),
              QStringLiteral("<U>demo001</U><SI>88</SI><COI>110001</COI><WI>WH01</WI><DQ>3</DQ><DD>2026-12-15</DD>"));
    IssueSale_BillAlertVC* page = form->overlayPage();
    EXPECT_EQ(page->parentWidget(), window->rootViewController()) << "over the whole window";
    // Reads the labels by key in the page's order, not the answer's: FTF 6.00 belongs to
    // freezeHostingFund, FIF 15.00 to freezeInsuranceFund and FSF 9.00 to freezeWareHouseFund.
    const QStringList shown{page->label(QStringLiteral("commodityID"))->text(), page->label(QStringLiteral("WareHouseID"))->text(),
                            page->label(QStringLiteral("qurety"))->text(), page->label(QStringLiteral("freezeTreadeFund"))->text(),
                            page->label(QStringLiteral("freezeHostingFund"))->text(),
                            page->label(QStringLiteral("freezeInsuranceFund"))->text(),
                            page->label(QStringLiteral("freezeWareHouseFund"))->text()};
    EXPECT_EQ(shown, (QStringList{"110001", "WH01", "30", "60.00", "6.00", "15.00", "9.00"}));

    servlet.script(QStringLiteral("issue_delivery_apply"), {billResult("issue_delivery_apply", 0, QStringLiteral("申请已受理"))});
    // Confirms the page. No events are pumped before the next three lines, so the answer cannot
    // have been taken in yet: the form must be marked as applying by the tap itself.
    page->quiteButtonClick();
    EXPECT_TRUE(form->isApplying());
    // The two ways to send again while the application is out, a direct second application and a
    // new quotation. The counts further down show that neither reached the servlet.
    form->getBillLoadingRegister();
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("申请已受理"));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_delivery_apply")), 1) << "one application";
    EXPECT_EQ(servlet.count(QStringLiteral("issue_delivery_fund_apply")), 1) << "no quotation while applying";
    // The application carries the same figures as the quotation but in its own order, with the
    // session last and an empty V element before it. The comparison is by text, so the order
    // counts.
    EXPECT_EQ(documentOf("issue_delivery_apply"),
              QStringLiteral("<U>demo001</U><COI>110001</COI><WI>WH01</WI><DQ>3</DQ><DD>2026-12-15</DD><V></V><SI>88</SI>"));
    EXPECT_EQ(posts(statuses), 1);
    // From here on the reset is checked: the flag is down, so the form can apply again, the fields
    // and the choice are empty, and the quantity shows 0, not an empty text.
    EXPECT_FALSE(form->isApplying());
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_TRUE(form->tx_deliveryDate->text().isEmpty());
    EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("0"));
    EXPECT_FALSE(form->chosenHolding());
    // At least three and not exactly three, since the queries are sent one after another and the
    // wait ends as soon as enough have arrived.
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_enable_delivery_query")) >= 3; }, 10000))
        << "load, again, and the reset";
}

// Another commodity drops the warehouse chosen for the one before at once: when the new
// warehouse list fails (or is still out), the form cannot apply for the new commodity in the
// old one's warehouse.
TEST_F(IssueM6BillTest, AnotherCommodityDropsTheWarehouseChosenBefore)
{
    auto* form = deliveryForm();
    form->chooseCommodity(0);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    form->chooseWarehouse(0);
    form->textFieldDidEndEditing(form->tx_warehouse);
    // Fatal, because the test means nothing unless a warehouse was really chosen before the
    // commodity changes.
    ASSERT_EQ(form->tx_warehouse->text(), QStringLiteral("一号库"));

    // Takes the place of the list scripted by deliveryForm(), so the next warehouse query is
    // refused.
    servlet.script(QStringLiteral("issue_warehouse_query"),
                   {billResult("issue_warehouse_query", -1, QStringLiteral("仓库暂不可查"))});
    form->chooseCommodity(1);
    // Checked before any event is pumped. The old warehouse must be dropped by the choice of
    // commodity itself, not by the answer that follows.
    EXPECT_FALSE(form->chosenWarehouse());
    EXPECT_TRUE(form->warehouses().isEmpty());
    EXPECT_EQ(form->tx_warehouse->text(), text("tx_warehouse_defaultText")) << "the field asks for a warehouse again";
    ASSERT_TRUE(waitAlert()) << "the refused warehouse list";
    AlertController::dismissPresentedAlerts();

    // Quantity and date are filled in so that the warehouse is what is missing, and the message
    // can be tied to it.
    form->tx_deliveryRate->setText(QStringLiteral("2"));
    form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("tx_warehouse_nil"));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_delivery_fund_apply")), 0);
}

// The warehouse list of a commodity the trader has left lists nothing: it lands after the
// choice moved on (here the new commodity's own list fails), and would otherwise offer the
// first commodity's warehouses for the second.
TEST_F(IssueM6BillTest, LateWarehouseListOfTheCommodityBeforeListsNothing)
{
    auto* form = deliveryForm();
    // Two answers in order: the list for 110001, then a dropped connection for 110009. If the
    // first were taken as the second commodity's, its warehouse would be the one left on offer.
    servlet.script(QStringLiteral("issue_warehouse_query"),
                   {billList("issue_warehouse_query",
                             QStringLiteral("<REC><COI>110001</COI><WHI>WH01</WHI><WHN>一号库</WHN><Q>300</Q></REC>")),
                    QByteArray()});
    form->chooseCommodity(0);
    // The first list is on its way back; the screen has not taken it in yet (no event is
    // handled meanwhile) when the trader picks the other commodity.
    QDeadlineTimer deadline(10000);
    // Waits without pumping events. pumpUntil would let the form take the first list in before the
    // commodity changes, and the late arrival under test would never happen. The deadline keeps a
    // request that never comes from hanging the run.
    while (servlet.count(QStringLiteral("issue_warehouse_query")) < 1 && !deadline.hasExpired())
        std::this_thread::yield();
    // Exactly one request, the first commodity's. It also ends the test if the loop above ran into
    // its deadline.
    ASSERT_EQ(servlet.count(QStringLiteral("issue_warehouse_query")), 1);
    form->chooseCommodity(1);
    ASSERT_TRUE(waitAlert()) << "the second list fails";
    AlertController::dismissPresentedAlerts();
    // Gives the late first list a chance to be handled before the check, so that an empty result
    // means it was ignored.
    settle();
    EXPECT_TRUE(form->warehouses().isEmpty()) << "the first commodity's warehouses offered for the second";
    EXPECT_FALSE(form->chosenWarehouse());
}

// An empty message shows the fallback; a cancellation on the records screen resets the form.
TEST_F(IssueM6BillTest, DeliveryFallbackAndCancelNotification)
{
    auto* form = deliveryForm();
    form->chooseCommodity(0);
    ASSERT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
    form->chooseWarehouse(0);
    form->tx_deliveryRate->setText(QStringLiteral("2"));
    form->tx_deliveryDate->setText(QStringLiteral("2026-12-14"));
    servlet.script(QStringLiteral("issue_delivery_apply"), {billResult("issue_delivery_apply", 0)});
    // Applies directly, leaving out the quotation and its page, which this test does not need.
    form->getBillLoadingRegister();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("subRegisterBill_ok"));
    AlertController::dismissPresentedAlerts();

    // The accepted application has already emptied these fields. They are filled again so that
    // finding them empty below proves the cancellation's reset and not the earlier one.
    form->tx_commdityID->setText(QStringLiteral("110001"));
    form->tx_deliveryRate->setText(QStringLiteral("2"));
    // The application's own reset may still be asking (a busy machine delays its request):
    // the cancellation is judged by the request it adds, whenever the earlier one lands.
    const int before = servlet.count(QStringLiteral("issue_enable_delivery_query"));
    // Posted by hand, in place of the records screen. The fields are checked straight afterwards
    // with no wait, so the form must react while the post is running.
    ModuleNotifications::post(issueM6Profile().module, QStringLiteral("IssueM6_broadcast_bill_cancel"));
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_TRUE(form->tx_deliveryRate->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_enable_delivery_query")) >= before + 1; }, 10000));
}

// Delivery records: newest application first with unreadable times last; one card open;
// the strip by the commodity's kind; a cancellation through the page shows the fallback,
// queries again and posts the cancel notification; chosen numbers show as sent.
TEST_F(IssueM6BillTest, DeliveryRecordsOrderActionsAndCancellation)
{
    // Three records for the sort and the action strip: 1 and 3 have readable times a day apart, 2
    // has a time that cannot be read and a commodity the day does not list.
    servlet.script(QStringLiteral("issue_delivery_query"),
                   {billList("issue_delivery_query",
                             QStringLiteral("<REC><DAI>1</DAI><COI>110001</COI><DS>0</DS><IN>1</IN><CT>2024-03-01 09:00:00</CT></REC>"
                                            "<REC><DAI>2</DAI><COI>110009</COI><DS>0</DS><IN>0</IN><CT>bad</CT></REC>"
                                            "<REC><DAI>3</DAI><COI>110001</COI><DS>0</DS><IN>0</IN><CT>2024-03-02 08:00:00</CT><DQ>4</DQ>"
                                            "<WHI>WH01</WHI></REC>"))});
    auto* list = show(new IssueM6_BillQueryViewController);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    // The later time comes first: 3 of 2 March, 1 of 1 March, then 2, whose time is unreadable.
    // The row numbers used below refer to this order, not to the order sent.
    QStringList order;
    for (const auto& r : list->dataArray()) order.append(issueSaleFieldText(*r, "billLoadingID"));
    EXPECT_EQ(order, (QStringList{"3", "1", "2"}));
    EXPECT_EQ(list->cardText(*list->dataArray().at(1), QStringLiteral("isNot")), QStringLiteral("未选号"));
    EXPECT_EQ(list->cardText(*list->dataArray().at(1), QStringLiteral("billLoadingStatue")), QStringLiteral("交收申请"));

    ExpandableCardList* cards = list->cardList();
    // Each record is a section of its own with a single row 0.
    const auto height = [&](int s) { return cards->heightForRowAtIndexPath(list->tableView(), IndexPath{s, 0}); };
    EXPECT_EQ(height(0), 150);
    // Opens record 3. The next opening, of the card in section 2, has to close this one, which is
    // why height(0) is read again afterwards.
    cards->buttonShowLongCellClick(0);
    EXPECT_EQ(height(0), 400) << "kind 1, chosen, applied: cancel, confirm, see";
    cards->buttonShowLongCellClick(2);
    EXPECT_EQ(height(0), 150) << "one card open";
    EXPECT_EQ(height(2), 352) << "an unknown kind offers nothing";
    cards->buttonHideLongCellClick(2);
    EXPECT_EQ(height(2), 150);
    // Row 1 is the record sent with DS 0 and IN 1, still without chosen numbers, so its set of
    // actions differs from that of row 0.
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(1)), (IssueSaleBillActions{true, true, false, true, false}));

    // The record is the one tapped, whatever a re-query brings before the confirmation.
    const int cancels = observe("IssueM6_broadcast_bill_cancel");
    // Section 0 is record 3. The page opens with this record's data, such as its quantity 4,
    // before the list is emptied below.
    list->actionTapped(IssueSale_BillRecordsVC::Action::Cancel, 0);
    IssueSale_BillAlertVC* page = list->overlayPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->okButton()->title(), text("bill_cancel"));
    EXPECT_EQ(page->label(QStringLiteral("querty"))->text(), QStringLiteral("4"));
    // The re-query empties the list while the page is still open. If the page kept a row index,
    // there would be nothing left for it to point to.
    servlet.script(QStringLiteral("issue_delivery_query"), {billList("issue_delivery_query", QString())});
    list->query();
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().isEmpty(); }, 10000));
    servlet.script(QStringLiteral("issue_delivery_revoke"), {billResult("issue_delivery_revoke", 0)});
    // Read after the re-query has come in, so the one further query expected below is the
    // cancellation's.
    const int queries = servlet.count(QStringLiteral("issue_delivery_query"));
    page->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_bill_success"));
    // Still names 3, although the list no longer holds any record.
    EXPECT_EQ(documentOf("issue_delivery_revoke"), QStringLiteral("<U>demo001</U><DAI>3</DAI><SI>88</SI>"));
    EXPECT_EQ(posts(cancels), 1);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_delivery_query")) == queries + 1; }, 10000));
}

// Delivery and transfer records whose quantities and funds came as words stay listed, each
// such figure showing "--" (never the word), while the record's numbers, a figure that reads
// and a figure left out stay as sent.
TEST_F(IssueM6BillTest, BillRecordsShowADashForAFigureThatDoesNotRead)
{
    // Written in words, so it cannot be read as a number. One arg() call puts it in each place
    // marked %1, both the ordered and the second quantity.
    const QString word = QStringLiteral("十二点五");
    servlet.script(QStringLiteral("issue_delivery_query"),
                   {billList("issue_delivery_query",
                             QStringLiteral("<REC><DAI>7</DAI><COI>110001</COI><DS>0</DS><DQ>%1</DQ><AQ>%1</AQ>"
                                            "<FDF>NaN</FDF><DF>30.00</DF></REC>")
                                 .arg(word))});
    servlet.script(QStringLiteral("issue_transfer_query"),
                   {billList("issue_transfer_query",
                             QStringLiteral("<REC><TAI>9</TAI><STA>0</STA><TQ>%1</TQ><AQ>%1</AQ><TF>7.50</TF></REC>").arg(word))});
    // One row for each records screen: the field that names the record with its expected number,
    // the fields that must show the dash, a figure that reads, and one the answer leaves out. Both
    // screens are created here and shown in turn by the loop.
    const struct {
        IssueSale_BillRecordsVC* screen;
        const char* key;
        const char* id;
        QStringList words;
        const char* figure;
        const char* leftOut;
    } cases[] = {
        {new IssueM6_BillQueryViewController, "billLoadingID", "7", {"deliverQuantity", "deliverNumber", "freezeTreadeFund"},
         "putTreadeFund", "putHostingFund"},
        {new IssueM6_ChangBillQueryVC, "billID", "9", {"deliveryQuantity", "deliveryRate"}, "putTreadeFund", "putHostingFund"},
    };
    // Runs parallel to cases: index 0 belongs to the delivery screen, index 1 to the transfer
    // screen.
    const QString shownFigures[] = {QStringLiteral("30.00"), QStringLiteral("7.50")};
    for (int i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.screen->metaObject()->className());
        show(c.screen);
        ASSERT_TRUE(pumpUntil([&] { return c.screen->dataArray().size() == 1; }, 10000));
        const Record& row = *c.screen->dataArray().at(0);
        // The record's number is text to the screen and passes through as sent; the dash rule is
        // for quantities and funds.
        EXPECT_EQ(c.screen->cardText(row, QLatin1String(c.key)), QLatin1String(c.id));
        // For deliveries this includes the fund sent as NaN. C's strtod reads that text as a
        // value, so successful parsing alone is no proof of a figure.
        for (const QString& field : c.words) EXPECT_EQ(c.screen->cardText(row, field), QStringLiteral("--")) << qPrintable(field);
        EXPECT_EQ(c.screen->cardText(row, QLatin1String(c.figure)), shownFigures[i]);
        // A field that was not sent stays empty. The dash is kept for a value that came but does
        // not read.
        EXPECT_EQ(c.screen->cardText(row, QLatin1String(c.leftOut)), QString());
    }
}

// An open delivery record with actions shows every field above its action strip (the
// buttons once covered the application and update times) and every figure apart from its
// caption ("冻结保险费10.00" read as one word).
TEST_F(IssueM6BillTest, OpenDeliveryRecordKeepsItsFieldsClearOfTheActions)
{
    servlet.script(QStringLiteral("issue_delivery_query"),
                   {billList("issue_delivery_query",
                             QStringLiteral("<REC><DAI>3</DAI><COI>110001</COI><CON>青花瓷瓶</CON><DS>0</DS><IN>0</IN>"
                                            "<WHI>WH01</WHI><WHN>一号仓库</WHN><DQ>4</DQ><FDF>1234.50</FDF><FIF>10.00</FIF>"
                                            "<CT>2024-03-02 08:00:00</CT><UT>2024-03-02 09:30:00</UT></REC>"))});
    auto* list = show(new IssueM6_BillQueryViewController);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    list->cardList()->buttonShowLongCellClick(0);
    settle();
    ListCard* card = list->cardList()->longCard();
    ASSERT_TRUE(card);
    // Fatal, because without the strip's height there would be no action buttons and the overlap
    // checks would have nothing to compare.
    ASSERT_EQ(card->height(), 400) << "cancel, confirm and see offered";
    QList<const Button*> actions;
    // The card's buttons include the one that opens and closes it, and some that are hidden for
    // this record's state. Neither kind belongs to the visible strip.
    for (const Button* b : card->findChildren<Button*>())
        if (b != card->toggleButton() && !b->isHidden()) actions.append(b);
    // An empty list would let the loops below pass without checking anything; the same goes for
    // the captions.
    ASSERT_FALSE(actions.isEmpty());
    const QList<Label*> captions = card->captionLabels();
    ASSERT_FALSE(captions.isEmpty());
    QList<const Label*> values;
    // Value labels are told by an object name ending in "Label", with the captions taken out.
    for (const Label* l : card->findChildren<Label*>())
        if (l->objectName().endsWith(QLatin1String("Label")) && !captions.contains(l)) values.append(l);
    for (const Label* caption : captions) {
        SCOPED_TRACE(caption->text().toStdString());
        // Measured from the text in its effective font, not from the label's width, since a label
        // may be wider or narrower than what it draws.
        const qreal drawn = Fonts::textWidth(caption->text(), caption->effectiveFont());
        for (const Button* b : actions) EXPECT_FALSE(b->geometry().intersects(caption->geometry()));
        for (const Label* value : values)
            if (value->y() == caption->y() && value->x() > caption->x()) {
                // For a value to the right on the same line, 4 points must stay free after the
                // drawn caption: a caption at x 10 that draws 60 wide needs its value at 74 or
                // beyond.
                EXPECT_GE(value->x(), caption->x() + drawn + 4) << value->objectName().toStdString();
            }
    }
    for (const Label* value : values) {
        SCOPED_TRACE(value->objectName().toStdString());
        for (const Button* b : actions) EXPECT_FALSE(b->geometry().intersects(value->geometry()));
    }
    for (const char* key : {"registerDate", "updateTime"}) {
        const Label* time = card->label(QLatin1String(key));
        ASSERT_TRUE(time) << key;
        // The whole date and time must fit its label, or part of it would not be visible even when
        // clear of the buttons.
        EXPECT_LE(Fonts::textWidth(time->text(), time->effectiveFont()), time->width()) << key;
    }
}

// With DS 1 and IN 0 the flags leave just the last of the strip's actions set, and tapping
// SeeNumbers asks the server for the numbers. The uneven blanks in the scripted text are
// deliberate: the alert must repeat it unchanged, not split and join it again.
TEST_F(IssueM6BillTest, DeliveryRecordsShowChosenNumbersAsSent)
{
    servlet.script(QStringLiteral("issue_delivery_query"),
                   {billList("issue_delivery_query",
                             QStringLiteral("<REC><DAI>5</DAI><COI>110001</COI><DS>1</DS><IN>0</IN></REC>"))});
    servlet.script(QStringLiteral("issueget_selectnum"), {billResult("issueget_selectnum", 0, {}, QStringLiteral("<SN>2, 12 ,13</SN>"))});
    auto* list = show(new IssueM6_BillQueryViewController);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(0)), (IssueSaleBillActions{true, false, false, false, true}));
    list->actionTapped(IssueSale_BillRecordsVC::Action::SeeNumbers, 0);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(AlertController::topAlert()->title(), text("labeledTitle"));
    EXPECT_EQ(alertText(), QStringLiteral("2, 12 ,13"));
    EXPECT_EQ(documentOf("issueget_selectnum"), QStringLiteral("<U>demo001</U><DAI>5</DAI><SI>88</SI>"));
}

// Number selection: opened in own selection with the interval list; an interval's free
// numbers; moves; submission in both modes (the mode read at confirmation); success posts
// the status and pops on confirm.
TEST_F(IssueM6BillTest, NumberSelectionSubmitsInBothModes)
{
    // 25 numbers in steps of 10 make three intervals, the last one cut short: 1~10, 11~20, 21~25.
    servlet.script(QStringLiteral("issueget_interval_num"),
                   {billResult("issueget_interval_num", 0, {}, QStringLiteral("<ARGS></ARGS><MN>25</MN><C>10</C>"))});
    // Here the blanks do not survive: the list is split into the entries 11, 12 and 15, unlike the
    // text of chosen numbers shown as sent.
    servlet.script(QStringLiteral("issueget_labelled"), {billResult("issueget_labelled", 0, {}, QStringLiteral("<L>11, 12 ,15</L>"))});
    auto* choose = new IssueM6_ChooseLabelViewController;
    // Handed over before the page is shown, because the interval query sent on showing already
    // names the delivery 7001. The second value is the count of units, against which the number of
    // chosen entries is judged.
    choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"), QStringLiteral("110001"));
    show(choose);
    EXPECT_EQ(choose->selectedSegmentIndex(), 1);
    ASSERT_TRUE(pumpUntil([&] { return choose->intervals().size() == 3; }, 10000));
    EXPECT_EQ(choose->intervals(), (QStringList{"1~10", "11~20", "21~25"}));
    EXPECT_EQ(documentOf("issueget_interval_num"), QStringLiteral("<U>demo001</U><DAI>7001</DAI><SI>88</SI>"));
    choose->intervalEditingBegan();
    EXPECT_EQ(choose->tx_labelSector->text(), QStringLiteral("1~10")) << "the first interval on focus";
    choose->intervalPicker()->remove();
    // Choosing the interval and ending the editing are separate steps; the free numbers are
    // awaited after the second. Index 1 is 11~20, sent as SN 11 and EN 20.
    choose->chooseInterval(1);
    choose->intervalEditingEnded();
    ASSERT_TRUE(pumpUntil([&] { return choose->choice().available().size() == 3; }, 10000));
    EXPECT_EQ(documentOf("issueget_labelled"), QStringLiteral("<U>demo001</U><WI>WH01</WI><DAI>7001</DAI><SN>11</SN><EN>20</EN><SI>88</SI>"));
    EXPECT_EQ(choose->choice().available(), (QStringList{"11", "12", "15"}));

    // Typed numbers are compared as text: 012 is not taken for the free number 12.
    choose->tx_handelInputLabel->setText(QStringLiteral("012"));
    choose->addHandelLabel();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("selectLabel_handelLabel_notExit_error"));
    AlertController::dismissPresentedAlerts();
    // Row 1 of the free numbers is 12. The move must show in the choice and in the list widget
    // alike, hence the two checks.
    choose->tapSourceRow(1);
    choose->chooseLabelFromSource2aim();
    EXPECT_EQ(choose->choice().chosen(), QStringList{"12"});
    EXPECT_EQ(choose->tableView_aim->count(), 1);

    // Fewer than the two units: the trader is told before confirming.
    choose->selectBillLabelClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("chooseLabel_selfSelectLabel_less") + QStringLiteral("\n") + text("chooseLabel_selfSelectLabel_submit"));
    servlet.script(QStringLiteral("submit_num"), {billResult("submit_num", 0, QStringLiteral("选号成功"))});
    const int statuses = observe("IssueM6_broadcast_bill_status");
    // Pressed without the helper's settle(), which could already let the answer in. The submitting
    // state and the ignored second tap are looked at while the request is still out.
    AlertController::topAlert()->pressAction(0);
    EXPECT_TRUE(choose->isSubmitting());
    choose->selectBillLabelClick();
    // Also shows that the question itself has gone with its confirmation.
    EXPECT_FALSE(AlertController::topAlert()) << "a tap while submitting asks nothing";
    ASSERT_TRUE(pumpUntil([&] { return posts(statuses) == 1; }, 10000));
    EXPECT_EQ(servlet.count(QStringLiteral("submit_num")), 1);
    EXPECT_EQ(documentOf("submit_num"), QStringLiteral("<U>demo001</U><DAI>7001</DAI><N>12</N><SI>88</SI>"));
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("选号成功"));
    // The second button of the success alert. The page stays on top, which is needed for the
    // checks that follow.
    pressAlert(1);
    EXPECT_EQ(nav->topViewController(), choose) << "cancel stays";
    // The numbers are taken: the page that stays sends them no second time.
    EXPECT_FALSE(choose->submitButton->isEnabled());
    choose->selectBillLabelClick();
    EXPECT_FALSE(AlertController::topAlert()) << "a spent page asks nothing";
    EXPECT_EQ(servlet.count(QStringLiteral("submit_num")), 1);

    // Automatic chosen, then the switch back before confirming: the mode at confirmation holds.
    nav->popViewController(false);
    // A new page is needed because the first has spent its submission. It asks for its intervals
    // again and gets the same answer.
    choose = new IssueM6_ChooseLabelViewController;
    choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"), QStringLiteral("110001"));
    show(choose);
    ASSERT_TRUE(pumpUntil([&] { return choose->intervals().size() == 3; }, 10000));
    // Segment 0 is the automatic mode. The question then has its own text, and N goes out empty.
    choose->changeRadio(0);
    choose->selectBillLabelClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("chooseLabel_autoSelectLabel_submit"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return posts(statuses) == 2; }, 10000));
    EXPECT_EQ(documentOf("submit_num"), QStringLiteral("<U>demo001</U><DAI>7001</DAI><N></N><SI>88</SI>"))
        << "no numbers although one is chosen";
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    // The page may be gone by now, so choose is compared as an address and must not be read
    // through.
    EXPECT_NE(nav->topViewController(), choose) << "confirm pops";
}

// A submission whose answer is lost after it went out whole: the numbers may be taken, so
// the trader reads that the outcome is unknown (never the network's "busy, try again"), the
// bill lists ask again, and confirming leaves the form instead of offering the same submit.
TEST_F(IssueM6BillTest, NumberSelectionWhoseAnswerIsLostIsNotShownAsFailed)
{
    servlet.script(QStringLiteral("issueget_interval_num"),
                   {billResult("issueget_interval_num", 0, {}, QStringLiteral("<ARGS></ARGS><MN>25</MN><C>10</C>"))});
    auto* choose = new IssueM6_ChooseLabelViewController;
    choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"), QStringLiteral("110001"));
    show(choose);
    ASSERT_TRUE(pumpUntil([&] { return choose->intervals().size() == 3; }, 10000));
    choose->changeRadio(0);
    choose->selectBillLabelClick();
    ASSERT_TRUE(waitAlert());
    // Scripted once the question is up and before it is confirmed, so the drop falls on the
    // submission itself.
    servlet.script(QStringLiteral("submit_num"), {QByteArray()});   // taken, then the connection drops
    const int statuses = observe("IssueM6_broadcast_bill_status");
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return posts(statuses) == 1; }, 10000)) << "the lists ask again";
    // One request and no more: a submission with an unknown outcome must not be repeated on its
    // own, as the first may have taken numbers.
    EXPECT_EQ(servlet.count(QStringLiteral("submit_num")), 1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("requestOutcomeUnknown"));
    // Checked as well as the expected text, since that wording would invite the trader to submit
    // again.
    EXPECT_NE(alertText(), HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy));
    pressAlert(0);
    EXPECT_NE(nav->topViewController(), choose) << "the form is left, not offered again";
}

// Intervals of a delivery without numbers: the field says so and stays disabled.
TEST_F(IssueM6BillTest, NumberSelectionWithoutNumbers)
{
    // A maximum of 0 yields no interval at all, whatever the step of 10 says.
    servlet.script(QStringLiteral("issueget_interval_num"), {billResult("issueget_interval_num", 0, {}, QStringLiteral("<MN>0</MN><C>10</C>"))});
    auto* choose = show(new IssueM6_ChooseLabelViewController);
    // The field is disabled by the answer, so this wait also tells that the answer has been
    // handled.
    ASSERT_TRUE(pumpUntil([&] { return !choose->tx_labelSector->isEnabled(); }, 10000));
    EXPECT_EQ(choose->tx_labelSector->text(), text("chooseLabel_no_label"));
    // An empty result must end the waiting display too.
    EXPECT_FALSE(choose->isActivityIndicatorShown());
}

// Transfer: the placeholder in trading units, count to goods, no rows locking the fields,
// the application document, and a revocation on the records screen resetting the form.
TEST_F(IssueM6BillTest, TransferFormAndRecords)
{
    // The first answer has no rows and meets the form on showing; the second is kept for the query
    // sent by resetAllTextField further down.
    servlet.script(QStringLiteral("issue_enable_transfer_query"),
                   {billList("issue_enable_transfer_query", QString()),
                    billList("issue_enable_transfer_query",
                             QStringLiteral("<REC><COI>110001</COI><TQ>100</TQ></REC><REC><COI>110009</COI><TQ>40</TQ></REC>"))});
    auto* form = show(new IssueM6_ChangBillOwnerViewController);
    ASSERT_TRUE(pumpUntil([&] { return form->tx_commdityID->text() == QStringLiteral("没有可过户商品"); }, 10000));
    EXPECT_FALSE(form->tx_commdityID->isEnabled());
    EXPECT_FALSE(form->tx_otherID->isEnabled());
    // With the fields locked and empty the tap still runs the checks, and the missing counterparty
    // is the one reported.
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("tx_otherID_nil"));
    AlertController::dismissPresentedAlerts();

    form->resetAllTextField();
    ASSERT_TRUE(pumpUntil([&] { return form->holdings().size() == 2; }, 10000));
    EXPECT_TRUE(form->tx_otherID->isEnabled());
    form->textFieldDidBeginEditing(form->tx_commdityID);
    form->commodityIDPicker()->remove();
    // 100 goods at unit 10 make 10 units.
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), QStringLiteral("可过户数:10"));
    form->tx_deliveryRate->setText(QStringLiteral("3"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("30"));
    form->chooseCommodity(1);
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), QStringLiteral("可过户数:0")) << "not listed: unit 0";
    EXPECT_EQ(form->tx_commdityName->text(), QStringLiteral("--"));
    form->chooseCommodity(0);

    form->tx_otherID->setText(QStringLiteral("demo002"));
    form->tx_deliveryRate->setText(QStringLiteral("5"));
    servlet.script(QStringLiteral("issue_transfer_fund_apply"),
                   {billResult("issue_transfer_fund_apply", 0, {}, QStringLiteral("<TF>50.00</TF><IF>5.00</IF><SF>10.00</SF><TTF>2.50</TTF>"))});
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000));
    // The quotation does not name the counterparty; demo002 is sent with the application alone, as
    // ABI.
    EXPECT_EQ(documentOf("issue_transfer_fund_apply"), QStringLiteral("<U>demo001</U><SI>88</SI><COI>110001</COI><TQ>5</TQ>"));
    EXPECT_EQ(form->overlayPage()->label(QStringLiteral("freezeHostingFund"))->text(), QStringLiteral("2.50"));
    // The page names the counterparty the goods go to, under its caption.
    ASSERT_TRUE(form->overlayPage()->label(QStringLiteral("otherID")));
    EXPECT_EQ(form->overlayPage()->label(QStringLiteral("otherID"))->text(), QStringLiteral("demo002"));
    // The caption is looked for by its text among all labels of the page, while the values are
    // fetched by key.
    QStringList texts;
    for (const Label* l : form->overlayPage()->findChildren<Label*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(text("billCol_otherID"))) << texts.join(u'|').toStdString();
    // Accepted without a message, so the alert shows the module's own text.
    servlet.script(QStringLiteral("issue_transfer_apply"), {billResult("issue_transfer_apply", 0)});
    const int applied = observe("IssueM6_broadcast_bill_changeOwner");
    form->overlayPage()->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("issuebillCostQuerySuccess"));
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(documentOf("issue_transfer_apply"),
              QStringLiteral("<U>demo001</U><SI>88</SI><ABT></ABT><ABI>demo002</ABI><COI>110001</COI><TQ>5</TQ>"));
    EXPECT_EQ(posts(applied), 1);

    // The records: by number as a number, "--" for no update time, heights by state.
    servlet.script(QStringLiteral("issue_transfer_query"),
                   {billList("issue_transfer_query",
                             QStringLiteral("<REC><TAI>9</TAI><STA>0</STA><COI>110001</COI><TQ>50</TQ></REC>"
                                            "<REC><TAI>100</TAI><STA>1</STA><UT>2026-12-14 10:00:00</UT></REC>"
                                            "<REC><TAI>10</TAI><STA>2</STA></REC>"))});
    auto* records = show(new IssueM6_ChangBillQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return records->dataArray().size() == 3; }, 10000));
    QStringList order;
    for (const auto& r : records->dataArray()) order.append(issueSaleFieldText(*r, "billID"));
    EXPECT_EQ(order, (QStringList{"100", "10", "9"}));
    // Index 2 is record 9, which came without UT.
    EXPECT_EQ(records->cardText(*records->dataArray().at(2), QStringLiteral("updateTime")), QStringLiteral("--"));
    EXPECT_EQ(records->cardText(*records->dataArray().at(0), QStringLiteral("stay")), QStringLiteral("确定过户"));
    ExpandableCardList* cards = records->cardList();
    cards->buttonShowLongCellClick(0);
    // Record 100 with STA 1 opens to 230. Record 9 with STA 0, the one revoked below, opens to
    // 270, 40 more.
    EXPECT_EQ(cards->heightForRowAtIndexPath(records->tableView(), IndexPath{0, 0}), 230);
    cards->buttonShowLongCellClick(2);
    EXPECT_EQ(cards->heightForRowAtIndexPath(records->tableView(), IndexPath{2, 0}), 270);

    // Revocation of the record tapped: the form resets and queries again.
    form->tx_otherID->setText(QStringLiteral("demo003"));
    const int before = servlet.count(QStringLiteral("issue_enable_transfer_query"));
    records->actionTapped(IssueSale_BillRecordsVC::Action::Cancel, 2);
    ASSERT_TRUE(records->overlayPage());
    EXPECT_EQ(records->overlayPage()->okButton()->title(), text("bill_cancel"));
    EXPECT_EQ(records->overlayPage()->label(QStringLiteral("changeBillID"))->text(), QStringLiteral("9"));
    // No message again: the revocation has a fallback text of its own.
    servlet.script(QStringLiteral("issue_transfer_revoke"), {billResult("issue_transfer_revoke", 0)});
    records->overlayPage()->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_billChange_success"));
    EXPECT_EQ(documentOf("issue_transfer_revoke"), QStringLiteral("<U>demo001</U><SI>88</SI><TAI>9</TAI>"));
    EXPECT_TRUE(form->tx_otherID->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_enable_transfer_query")) > before; }, 10000));
}

// The number selection's question goes with its session: a tap that lands once the session
// has ended (a re-logon under the question) submits no numbers and says the session ended,
// never that the network is unavailable.
TEST_F(IssueM6BillTest, NumberSelectionQuestionGoesWithItsSession)
{
    servlet.script(QStringLiteral("issueget_interval_num"),
                   {billResult("issueget_interval_num", 0, {}, QStringLiteral("<ARGS></ARGS><MN>25</MN><C>10</C>"))});
    auto* choose = new IssueM6_ChooseLabelViewController;
    choose->takeDelivery(QStringLiteral("7001"), QStringLiteral("2"), QStringLiteral("WH01"), QStringLiteral("110001"));
    show(choose);
    ASSERT_TRUE(pumpUntil([&] { return choose->intervals().size() == 3; }, 10000));
    choose->changeRadio(0);
    choose->selectBillLabelClick();
    ASSERT_TRUE(waitAlert());
    // A QPointer turns null if the alert is destroyed, so the test does not hold a stale address
    // while the session is ended under it.
    QPointer<AlertController> asked = AlertController::topAlert();
    // The question must be the kind of alert tied to a session; a plain one would know nothing of
    // the session's end.
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    // Fetched before the profile is disposed, so the expected text does not depend on what the
    // module still offers afterwards.
    const QString ended = ConfirmationSession::endedText(issueM6Profile().module);
    // Ends the session while the question is still open. TearDown disposes the same profile again,
    // so a second call has to be harmless.
    SessionStore::disposeProfile(issueM6Profile().module);
    asked->pressAction(0);
    // Waits for this particular text, as the question itself may still be the top alert for a
    // while.
    ASSERT_TRUE(pumpUntil([&] { return alertText() == ended; })) << alertText().toStdString();
    settle();
    // Counted after settle(), so a submission sent late would still be noticed.
    EXPECT_EQ(servlet.count(QStringLiteral("submit_num")), 0);
    EXPECT_NE(alertText(), HttpTrade::errorTextForCode(HttpTrade::ErrorNetworkUnavailable));
}
