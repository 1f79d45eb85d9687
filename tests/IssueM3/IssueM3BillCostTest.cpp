// The issue M3 bill costs page on a loopback communicate servlet: the server's date at
// load, the first query, the rows' texts, and the range check before anything goes out.
#include "IssueM3/IssueM3_BillScreens.h"
#include "IssueM3/IssueM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kPath = QStringLiteral("/issue_mobile/communicateServlet");
// The protocol name that ties a test together: replies are scripted under it, and requests are
// counted and their elements read back by it.
const QString kCost = QStringLiteral("bill_loading_cost_query");

// Wraps the given REC elements in a successful reply with RETCODE 0. An empty string gives a valid
// reply with no rows, which the range test uses to see the old rows replaced.
QByteArray costList(const QString& rows)
{
    return protocolReply(kCost, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                               "<RESULTLIST>%1</RESULTLIST>")
                                    .arg(rows));
}

// Puts a page on a real window with a session pointed at the loopback servlet. The clock, the
// network probe and the memory data are shared beyond one test, so SetUp fills them anew and
// TearDown lets go of them in order.
class IssueM3BillCostTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        // Comes after QorvTest::SetUp so that this probe is the one in force when the page sends.
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        nav = new NavigationController(new ViewController);
        window->setRootViewController(nav);
        window->show();
        settle();
        memory = Issue_MemoryData::GetInstance();
        IssueSaleSession session;
        session.marketID = QStringLiteral("11");
        session.traderID = QStringLiteral("demo001");
        session.tradeModelID = QStringLiteral("1");
        session.sessionID = 88;
        session.httpTrade = std::make_shared<HttpTrade>(servlet.url(kPath));
        // A plain address of a fixture member. host is declared before window and memory, so it is
        // destroyed after them.
        session.tradeManagerCommunicate = &host;
        // Comes before the trade day is set, because the epoch passed along with the day is read
        // from the refilled data.
        memory->refill(session);
        // The server's date lies away from the machine's: the page must follow the server.
        memory->setTradeDay({QStringLiteral("20200306"), QStringLiteral("2020-03-06")}, memory->epoch());
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        // The window goes first and the loop settles, so the pages are torn down while the session
        // data they work on is still held here.
        window.reset();
        settle();
        memory.reset();
        SessionStore::disposeProfile(issueM3Profile().module);
        RetiredThreads::reapAll();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    // Script the servlet before calling this: the page sends its first query as it loads. The rows
    // may not be there yet on return, so the tests pump until they are.
    Issue_BIllLoadingCostViewController* push()
    {
        auto* page = new Issue_BIllLoadingCostViewController;
        nav->pushViewController(page, false);
        settle();
        return page;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    RecordingHost host;
    ProtocolServlet servlet;
    std::unique_ptr<MainWindow> window;
    // Points into the window's controllers, so it is not to be used once window has been reset.
    NavigationController* nav = nullptr;
    std::shared_ptr<IssueSale_MemoryData> memory;
};

} // namespace

// The page opens on the server's date, which also bounds the pickers, and asks that day at
// once; the rows show the state in words (a code without words as sent) and "--" for an
// element the server left out.
TEST_F(IssueM3BillCostTest, LoadsTheServersDayAndShowsItsRows)
{
    // B1 has a status with words, an empty C_F_ID and no firm name element; B2 has a status
    // without words and no fees. Between them they cover text, empty and missing.
    servlet.script(kCost, {costList(QString::fromUtf8(
                              "<REC><B_ID>B1</B_ID><B_STA>1</B_STA><R_DATE>2020-03-06</R_DATE><INS_F>12.50</INS_F>"
                              "<TRU_F>3</TRU_F><ST_F>0</ST_F><BL_F>40</BL_F><C_F_ID></C_F_ID></REC>"
                              "<REC><B_ID>B2</B_ID><B_STA>9</B_STA></REC>"))});
    auto* page = push();
    ASSERT_TRUE(pumpUntil([&] { return page->list()->rows().size() == 2; }, 10000));
    // The test never calls search(), so this one request is the page's own.
    EXPECT_EQ(servlet.count(kCost), 1);
    // Start and end are the same day, the one SetUp gave as the server's.
    EXPECT_EQ(servlet.element(kCost, QStringLiteral("S_O_D")), QStringLiteral("2020-03-06"));
    EXPECT_EQ(servlet.element(kCost, QStringLiteral("E_O_D")), QStringLiteral("2020-03-06"));
    EXPECT_EQ(servlet.element(kCost, QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(page->list()->startDateField()->text(), QStringLiteral("2020-03-06"));
    EXPECT_EQ(page->list()->endDateField()->text(), QStringLiteral("2020-03-06"));
    EXPECT_EQ(page->list()->endPicker()->maximumDate().date(), QDate(2020, 3, 6));

    const QVariantMap first = page->list()->rows().at(0);
    EXPECT_EQ(first.value(QStringLiteral("billID")).toString(), QStringLiteral("B1"));
    EXPECT_EQ(first.value(QStringLiteral("billStatus")).toString(), QString::fromUtf8("已缴费"));
    EXPECT_EQ(first.value(QStringLiteral("insuranceFees")).toString(), QStringLiteral("12.50"));
    // Sent but empty, as C_F_ID is here, differs from not sent at all: the first gives an empty
    // text, the second "--" as for the name on the next line.
    EXPECT_EQ(first.value(QStringLiteral("changeFirmID")).toString(), QString()) << "an empty element stays empty";
    EXPECT_EQ(first.value(QStringLiteral("changeFirmName")).toString(), QStringLiteral("--"));
    const QVariantMap second = page->list()->rows().at(1);
    EXPECT_EQ(second.value(QStringLiteral("billStatus")).toString(), QStringLiteral("9"));
    EXPECT_EQ(second.value(QStringLiteral("billLoadingFee")).toString(), QStringLiteral("--"));

    auto* table = page->list()->tableView();
    // Two rows give two sections, so a bill has a section of its own and {0, 0} is the cell of B1.
    ASSERT_EQ(table->numberOfSections(), 2);
    auto* cell = table->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(cell);
    // The label is found by its object name, which is the same as the row's key; its 40 is the
    // BL_F of B1.
    auto* fee = cell->findChild<Label*>(QStringLiteral("billLoadingFee"));
    ASSERT_TRUE(fee);
    EXPECT_EQ(fee->text(), QStringLiteral("40"));
}

// A start after the end is refused through the error tool with nothing sent; a range in
// order goes out as typed and replaces the rows.
TEST_F(IssueM3BillCostTest, RangeCheckedBeforeItGoesOut)
{
    // The replies are used in order: the load gets one row, the later search gets none. Without
    // the row first, an empty list at the end would prove nothing.
    servlet.script(kCost, {costList(QStringLiteral("<REC><B_ID>B1</B_ID></REC>")), costList(QString())});
    auto* page = push();
    ASSERT_TRUE(pumpUntil([&] { return page->list()->rows().size() == 1; }, 10000));

    // One day past the end is the smallest range that is out of order.
    page->list()->startDateField()->setText(QStringLiteral("2020-03-07"));
    page->list()->endDateField()->setText(QStringLiteral("2020-03-06"));
    // The refusal is known from the return value at once, while the alert needs the event loop to
    // run before it can be seen.
    EXPECT_FALSE(page->list()->search());
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 5000));
    EXPECT_EQ(AlertController::topAlert()->message(), QString::fromUtf8("开始日期不能晚于结束日期"));
    // Still the one request from the load, so the refused range did not reach the servlet.
    EXPECT_EQ(servlet.count(kCost), 1);
    AlertController::dismissPresentedAlerts();

    // Only the start changes; the end field keeps 2020-03-06, and the range is in order again.
    page->list()->startDateField()->setText(QStringLiteral("2020-02-01"));
    EXPECT_TRUE(page->list()->search());
    // Both conditions are needed: the count reaches 2 when the request arrives, but B1 stays in
    // the rows until the answer has been taken in.
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(kCost) == 2 && page->list()->rows().isEmpty(); }, 10000));
    EXPECT_EQ(servlet.element(kCost, QStringLiteral("S_O_D")), QStringLiteral("2020-02-01"));
    EXPECT_EQ(servlet.element(kCost, QStringLiteral("E_O_D")), QStringLiteral("2020-03-06"));
}
