// The delivery quotations and their delisting under the invented module's profile.
#include "M6TradeSessionFixture.h"
#include "M6TradeTemplate/Delivery/M6Trade_SettlementInfoVC.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/ModuleAlerts.h"
#include "HttpTrade/QorvLog.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QMutex>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// A successful quotation reply around the given rows. An empty string gives an empty RESULTLIST,
// which is how the tests script a day without offers.
QByteArray offers(const QString& rows)
{
    return replyDocument("dlvr_quotation", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                         "<RESULTLIST>%1</RESULTLIST>")
                                               .arg(rows));
}

// One offer row in which only number, premium and time vary; commodity C2, side 1 and quantity 30
// are fixed. The default time has a date, a blank and a clock time, and the page shows what
// follows the blank.
QString offer(const char* num, const char* premium, const char* time = "2026-01-05 10:20:30")
{
    return QStringLiteral("<REC><ON>%1</ON><COI>C2</COI><BS>1</BS><OQ>30</OQ><PR>%2</PR><OT>%3</OT></REC>")
        .arg(QLatin1String(num), QLatin1String(premium), QLatin1String(time));
}

// A successful status reply with SS as its only value; the text is passed on as given, so it can
// be empty as well.
QByteArray status(const char* ss)
{
    return resultOnly("dlvrstatus_query", 0, QString(), QStringLiteral("<SS>%1</SS>").arg(QLatin1String(ss)));
}

} // namespace

// A session test that also collects the log. It keeps the page under test and gathers console
// bytes through a sink, so tests can check both what the trader sees and what was logged. Tests
// call startSession and script the server before show, because showing the page already sends the
// first query.
class DeliveryDelistTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        QorvLog::resetForTests();
        // The sink appends under the mutex, so log lines may be written from another thread while
        // a test reads them.
        QorvLog::setConsoleSink([this](const QByteArray& bytes) {
            QMutexLocker l(&consoleMutex);
            console += bytes;
        });
    }
    void TearDown() override
    {
        // The sink captures this fixture, so pending lines are flushed while it still exists and
        // the sink is removed before the base class tears down.
        QorvLog::flush();
        QorvLog::setConsoleSink(nullptr);
        QorvLog::resetForTests();
        M6SessionTest::TearDown();
    }
    QString log()
    {
        // The flush comes before the lock. The sink takes the same mutex, which is not recursive,
        // so flushing with the lock held could block for good.
        QorvLog::flush();
        QMutexLocker l(&consoleMutex);
        return QString::fromUtf8(console);
    }
    M6Trade_SettlementInfoVC* show()
    {
        page = new M6Trade_SettlementInfoVC(profile);
        window->setRootViewController(page);
        settle();
        return page;
    }
    bool waitForRequests(const char* protocol, int n)
    {
        // The count runs over the whole test, so n is a total and not a number of new requests.
        // The comma expression runs settle only after the wait succeeded and then yields true.
        return waitFor([&] { return server.count(QLatin1String(protocol)) >= n; }) && (settle(), true);
    }
    // Taps delist on row 0 and waits for the panel.
    M6Trade_DelistView* openPanel()
    {
        // The tap first asks the server for the delivery status and the panel follows on its
        // answer, so the status reply must be scripted beforehand. On a timeout the function
        // returns null, and callers assert on that.
        page->buttonDelistClick(0);
        EXPECT_TRUE(waitFor([&] { return page->delistView() != nullptr; }));
        settle();
        return page->delistView();
    }
    // Turns null by itself when the page is destroyed, so a test never holds a dangling pointer to
    // it.
    QPointer<M6Trade_SettlementInfoVC> page;
    QMutex consoleMutex;
    QByteArray console;
};

TEST_F(DeliveryDelistTest, OffersByNumberWithTheirTexts)
{
    startSession();
    // Two answers in turn: no offers for the query that show triggers, then three offers, out of
    // order, for the explicit query below.
    server.script(QStringLiteral("dlvr_quotation"),
                  {offers(QString()), offers(offer("10", "12.345") + offer("9", "", "10:20:30") + offer("100", "-1"))});
    show();
    ASSERT_TRUE(waitForRequests("dlvr_quotation", 1));
    EXPECT_EQ(server.element(QStringLiteral("dlvr_quotation"), QStringLiteral("COI")), QStringLiteral(""));
    EXPECT_EQ(server.paths().last(), QString::fromLatin1(kAlphaDeliveryPath));
    ASSERT_TRUE(waitFor([&] { return page->noDataView()->isVisibleTo(page); }));

    page->query();
    ASSERT_TRUE(waitFor([&] { return page->settlementInfoDataArray().size() == 3; }));
    EXPECT_FALSE(page->noDataView()->isVisibleTo(page));
    // The rows arrive as 10, 9, 100 and must stand as 9, 10, 100. Sorted as text they would read
    // 10, 100, 9.
    QStringList numbers;
    for (const auto& r : page->settlementInfoDataArray()) numbers.append(r.value(QStringLiteral("orderBillNum")).toString());
    EXPECT_EQ(numbers, (QStringList{"9", "10", "100"}));
    // The offer is picked by the first part of the index path and the second stays 0, so each
    // offer is a group with a single row. The cast gives null when there is no cell or it is of
    // another class.
    const auto cell = [&](int s) {
        return qobject_cast<M6Trade_SettlementInfoCell*>(page->settlementInfoTableView()->cellForRowAtIndexPath({s, 0}));
    };
    ASSERT_NE(cell(0), nullptr);
    EXPECT_EQ(cell(0)->label(QStringLiteral("orderTime"))->text(), QString()) << "a stamp without a blank";
    // Offer 9 was sent with an empty premium, which shows as zero with two decimals and not as a
    // blank.
    EXPECT_EQ(cell(0)->label(QStringLiteral("delaySettleRisePremium"))->text(), QStringLiteral("0.00"));
    // The time that could not be split is left out of the row's map altogether, not stored as an
    // empty text.
    EXPECT_FALSE(page->settlementInfoDataArray().first().contains(QStringLiteral("orderTime")));
    EXPECT_EQ(cell(1)->label(QStringLiteral("orderTime"))->text(), QStringLiteral("10:20:30"));
    EXPECT_EQ(cell(1)->label(QStringLiteral("delaySettleRisePremium"))->text(), QStringLiteral("12.35"));
    // The row carries only the id C2, so the name shown has to be looked up outside this reply.
    EXPECT_EQ(cell(1)->label(QStringLiteral("commodityName"))->text(), QStringLiteral("商品2"));
    EXPECT_EQ(cell(2)->label(QStringLiteral("delaySettleRisePremium"))->text(), QStringLiteral("-1.00"));
    // Without the module's picture the offer's side is written out, never left blank.
    EXPECT_TRUE(cell(1)->buySignLabel()->isVisibleTo(cell(1)));
    EXPECT_FALSE(cell(1)->buySignImageView()->isVisibleTo(cell(1)));
    EXPECT_EQ(cell(1)->buySignLabel()->text(), QStringLiteral("buyFlag"));
}

// The status kept with the panel decides the title and the kind sent.
TEST(DeliveryDelistMode, StatusToKind)
{
    // Only the exact text "4" selects kind "2". The status is compared as text, so "04" falls to
    // kind "1" like an empty or unknown status.
    EXPECT_EQ(M6Trade_SettlementInfoVC::delistModeForStatus(QStringLiteral("4")), QStringLiteral("2"));
    for (const char* other : {"1", "3", "", "04"})
        EXPECT_EQ(M6Trade_SettlementInfoVC::delistModeForStatus(QString::fromLatin1(other)), QStringLiteral("1")) << other;
}

// The whole successful road: tap, status, panel, confirmation, request, broadcast and new query.
// Status "4" at the start decides both the panel's title and the DT value sent at the end.
TEST_F(DeliveryDelistTest, DelistingThroughPanelAndConfirmation)
{
    startSession();
    server.script(QStringLiteral("dlvr_quotation"), {offers(offer("9001", "1"))});
    server.script(QStringLiteral("dlvrstatus_query"), {status("4")});
    server.script(QStringLiteral("delist_order"), {resultOnly("delist_order", 0, QString(), QStringLiteral("<ON>77</ON>"))});
    show();
    ASSERT_TRUE(waitFor([&] { return page->settlementInfoDataArray().size() == 1; }));

    M6Trade_DelistView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->delistModeTitleLabel()->text(), QStringLiteral("neutralBunkerDelist"));
    EXPECT_EQ(panel->commodityIDLabel()->text(), QStringLiteral("C2"));
    M6Trade_BottomWindowVC* bottom = page->bottomWindow();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->modalPresentationStyle(), ViewController::PresentationStyle::Custom);
    ASSERT_TRUE(waitFor([&] { return bottom->backgroundAlpha() == 0.5; })) << "slid in over a dimmed window";
    // Measured only after the dimming has reached its final value, since the panel is still moving
    // until then.
    EXPECT_EQ(bottom->bottomView()->geometry().bottom(), bottom->rect().bottom());
    EXPECT_EQ(bottom->bottomViewHeight(), M6Trade_DelistView::kHeight);

    // An empty quantity stays in the panel.
    panel->confirmBtnClick();
    ASSERT_NE(AlertController::topAlert(), nullptr);
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("inPutDelistCount"));
    // The alert has to be closed before the next attempt, which would otherwise run into an alert
    // still on screen.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    settle();
    EXPECT_EQ(page->affirmSheet(), nullptr);

    // Cancelling the confirmation goes back to the quantity field.
    panel->delistCountTextField()->setText(QStringLiteral("abc"));
    panel->confirmBtnClick();
    ASSERT_NE(page->affirmSheet(), nullptr);
    // The sheet's title is the panel's mode title with a suffix, so it follows the status too.
    EXPECT_EQ(page->affirmSheet()->alertTitleLabel()->text(), QStringLiteral("neutralBunkerDelist确认"));
    auto* affirm = page->affirmSheet()->alertContentView()->findChild<M6Trade_DelistAffirmView*>();
    ASSERT_NE(affirm, nullptr);
    EXPECT_EQ(affirm->countLabel()->text(), QStringLiteral("abc"));
    page->affirmSheet()->buttonCancelClick();
    settle();
    // The panel stays open and takes the focus back, and nothing has been sent: cancelling undoes
    // only the confirmation step.
    EXPECT_TRUE(InputViews::isFirstResponder(panel->delistCountTextField()));
    EXPECT_EQ(server.count(QStringLiteral("delist_order")), 0);
    ASSERT_TRUE(page->delistView());

    // Confirming closes both before the request goes out, quantity as typed.
    int posted = 0;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_delayOrder"), page,
                                                    [&](const Notification&) { ++posted; });
    panel->confirmBtnClick();
    ASSERT_NE(page->affirmSheet(), nullptr);
    // Confirming may destroy the sheet, so it is watched through a QPointer that turns null
    // instead of dangling.
    QPointer<M6Trade_CustomAlertVC> sheet(page->affirmSheet());
    sheet->buttonConfirmClick();
    // Checked without any wait, so both windows have to close within the click itself. Destroyed
    // and merely no longer presented both count as closed.
    EXPECT_TRUE(!page->bottomWindow() || !page->bottomWindow()->presentingViewController()) << "the window is gone at once";
    EXPECT_FALSE(sheet && sheet->presentingViewController()) << "and so is the confirmation";
    ASSERT_TRUE(waitForRequests("delist_order", 1));
    const auto sent = [&](const char* e) { return server.element(QStringLiteral("delist_order"), QLatin1String(e)); };
    // Status "4" became kind "2" when the panel opened, and OND below is the number of the tapped
    // offer.
    EXPECT_EQ(sent("DT"), QStringLiteral("2"));
    EXPECT_EQ(sent("OND"), QStringLiteral("9001"));
    EXPECT_EQ(sent("AQTY"), QStringLiteral("abc"));
    EXPECT_EQ(sent("TI"), QStringLiteral(""));
    // Waits for both effects of a success, the broadcast, exactly once, and the alert, because
    // either may come first.
    ASSERT_TRUE(waitFor([&] { return posted == 1 && AlertController::topAlert(); }));
    EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("delistOrderSuccess"));
    // Taken before the button is pressed, since closing the success alert is what starts the new
    // query; read later, it might already include that query.
    const int before = server.count(QStringLiteral("dlvr_quotation"));
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    EXPECT_TRUE(waitForRequests("dlvr_quotation", before + 1));
}

// The panel's check takes the module's road: tapped again it is not stacked, and a refusal
// that comes while it is on screen waits for the trader to close it. The quantity holds what
// was typed, key by key: "1e400" leaves 1, never 1400.
TEST_F(DeliveryDelistTest, TheChecksTurnAndTheTypedQuantity)
{
    startSession();
    server.script(QStringLiteral("dlvr_quotation"), {offers(offer("9001", "1"))});
    server.script(QStringLiteral("dlvrstatus_query"), {status("4")});
    show();
    ASSERT_TRUE(waitFor([&] { return page->settlementInfoDataArray().size() == 1; }));
    M6Trade_DelistView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->confirmBtnClick();
    // The second tap comes while the first alert is still up and must not add another one.
    panel->confirmBtnClick();
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("inPutDelistCount")}) << "one check";
    // Feeds a refusal straight into the module's error handling, with no request behind it, so
    // that it is sure to arrive while the check is on screen.
    M6Trade_SystemTools(profile).processErrorResponse(AlertCause::outcome(), nullptr, -9, QStringLiteral("数量不足"));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("inPutDelistCount")}) << "the refusal waits its turn";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(QStringLiteral("confirmButtonTitile")));
    // The refusal was held back and not lost: it appears once the check is closed.
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{QStringLiteral("数量不足")}; }));
    AlertController::dismissPresentedAlerts();
    settle();

    // What the field holds after typing. In "3.5" the digit behind the refused point is dropped as
    // well, giving 3 and not 35, and full-width digits turn into plain ones.
    const struct {
        const char* keys;
        const char* holds;
    } typed[] = {{"1e400", "1"}, {"１２", "12"}, {"3.5", "3"}};
    for (const auto& c : typed) {
        // Typed keys add to what is there, so the field is emptied before each case.
        panel->delistCountTextField()->clear();
        typeKeys(panel->delistCountTextField(), QString::fromUtf8(c.keys));
        EXPECT_EQ(panel->delistCountTextField()->text(), QString::fromUtf8(c.holds)) << c.keys;
    }
}

TEST_F(DeliveryDelistTest, SettlementModeCancelAndRefusals)
{
    startSession();
    server.script(QStringLiteral("dlvr_quotation"), {offers(offer("9001", "1"))});
    // The first tap gets status "1" and its panel; the second tap gets the refusal.
    server.script(QStringLiteral("dlvrstatus_query"), {status("1"), resultOnly("dlvrstatus_query", -2, QStringLiteral("休市"))});
    server.script(QStringLiteral("delist_order"), {resultOnly("delist_order", -9, QStringLiteral("数量不足"))});
    show();
    ASSERT_TRUE(waitFor([&] { return page->settlementInfoDataArray().size() == 1; }));
    M6Trade_DelistView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->delistModeTitleLabel()->text(), QStringLiteral("settlementDeclarationDelist"));
    // Closing may destroy the window, so the wait below accepts either a null pointer or a window
    // no longer presented.
    QPointer<M6Trade_BottomWindowVC> bottom(page->bottomWindow());

    // Cancel slides the window out and closes it.
    panel->cancelBtnClick();
    ASSERT_TRUE(waitFor([&] { return !bottom || !bottom->presentingViewController(); }));

    // A refused status opens no panel.
    page->buttonDelistClick(0);
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("休市")); }));
    // The error line names the refused request; its text is the transport's for the code.
    EXPECT_TRUE(log().contains(QStringLiteral("###交收状态查询请求出错:未知错误!"))) << log().toStdString();
    // The delisting request was never sent, so only the status request may have left an error
    // line.
    EXPECT_FALSE(log().contains(QStringLiteral("###摘牌委托请求出错")));
    EXPECT_TRUE(!page->delistView() || !page->bottomWindow() || !page->bottomWindow()->presentingViewController());
    AlertController::dismissPresentedAlerts();

    // A refused delisting posts nothing.
    int posted = 0;
    NotificationCenter::defaultCenter().addObserver(QStringLiteral("Alpha_broadcast_delayOrder"), page,
                                                    [&](const Notification&) { ++posted; });
    // An empty status still opens the panel and counts as kind "1", which the DT check below
    // confirms.
    server.script(QStringLiteral("dlvrstatus_query"), {status("")});
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Unlike an empty field, "0" passes the panel's check and goes on to the confirmation, leaving
    // the refusal to the server.
    panel->delistCountTextField()->setText(QStringLiteral("0"));
    panel->confirmBtnClick();
    ASSERT_NE(page->affirmSheet(), nullptr);
    page->affirmSheet()->buttonConfirmClick();
    ASSERT_TRUE(waitForRequests("delist_order", 1));
    EXPECT_EQ(server.element(QStringLiteral("delist_order"), QStringLiteral("DT")), QStringLiteral("1"));
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("数量不足")); }));
    // Read only after the refusal alert has shown, when the answer has been handled; checked
    // earlier, a zero would prove nothing.
    EXPECT_EQ(posted, 0);
    EXPECT_TRUE(log().contains(QStringLiteral("###摘牌委托请求出错:未知错误!")));
}

TEST_F(DeliveryDelistTest, ARefusedQuotationListIsLoggedAndKeepsItsRows)
{
    startSession();
    server.script(QStringLiteral("dlvr_quotation"),
                  {offers(offer("9001", "1")), resultOnly("dlvr_quotation", -5, QStringLiteral("查询失败"))});
    show();
    ASSERT_TRUE(waitFor([&] { return page->settlementInfoDataArray().size() == 1; }));
    // Makes sure that the successful query logged no error, so the line found later belongs to the
    // refused one.
    EXPECT_FALSE(log().contains(QStringLiteral("请求出错")));
    page->querySettlementInfoData();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(QStringLiteral("查询失败")); }));
    EXPECT_TRUE(log().contains(QStringLiteral("###交收行情查询请求出错:未知错误!"))) << log().toStdString();
    // A failed query leaves the previous list standing: offer 9001 is still there and the trader
    // does not face an empty page.
    EXPECT_EQ(page->settlementInfoDataArray().size(), 1);
}
