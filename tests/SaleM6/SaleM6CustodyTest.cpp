#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"
#include "SaleM6FeatureFixture.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ExpandableCardList.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM6CustodyTest : public SaleM6FeatureTest {
protected:
    template <typename Page>
    Page* overlay() const
    {
        for (ViewController* child : window->rootViewController()->childViewControllers())
            if (auto* page = qobject_cast<Page*>(child); page && page->isLaid()) return page;
        return nullptr;
    }
    // The application form of plan 16777217 of commodity 210001, its warehouses answered
    // (W01 and W02), shown.
    SaleM6_TrustplanOrderplanVC* formWithWarehouses()
    {
        servlet.script(QStringLiteral("warehouse_query"),
                       {saleListReply("warehouse_query", QStringLiteral("<REC><WI>W01</WI><WN>勐海一号库</WN></REC>"
                                                                        "<REC><WI>W02</WI><WN>昆明二号库</WN></REC>"))});
        auto plan = std::make_shared<SaleM6_TrustplanQueryInfo>();
        plan->trustplanID = QStringLiteral("16777217");
        plan->commodityID = QStringLiteral("210001");
        auto* form = new SaleM6_TrustplanOrderplanVC;
        form->setDataInfo(plan);
        show(form);
        EXPECT_TRUE(pumpUntil([&] { return form->houseArray().size() == 3; }, 10000));
        return form;
    }
};

} // namespace

// Plans ascending and applications descending by their numbers read as 64-bit integers:
// numbers of different lengths, and numbers above 2^24 that single precision would merge.
TEST_F(SaleM6CustodyTest, PlansAndApplicationsInNumericOrder)
{
    servlet.script(QStringLiteral("issue_trustplan_query"),
                   {saleListReply("issue_trustplan_query",
                                  QStringLiteral("<REC><TPI>16777217</TPI></REC><REC><TPI>9</TPI></REC>"
                                                 "<REC><TPI>16777216</TPI></REC><REC><TPI>10</TPI></REC>"
                                                 "<REC><TPI>2</TPI></REC>"))});
    servlet.script(QStringLiteral("issue_trustapply_query"),
                   {saleListReply("issue_trustapply_query",
                                  QStringLiteral("<REC><AI>7</AI></REC><REC><AI>16777216</AI></REC><REC><AI>12</AI></REC>"
                                                 "<REC><AI>16777217</AI></REC><REC><AI>9</AI></REC>"))});
    auto* plans = show(new SaleM6_TrustplanVC);
    ASSERT_TRUE(pumpUntil([&] { return plans->dataArray().size() == 5; }, 10000));
    QStringList planNumbers;
    for (const auto& p : plans->dataArray()) planNumbers.append(p->trustplanID);
    EXPECT_EQ(planNumbers, (QStringList{"2", "9", "10", "16777216", "16777217"}));

    auto* applications = show(new SaleM6_TrustPlanQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return applications->dataArray().size() == 5; }, 10000));
    QStringList applicationNumbers;
    for (const auto& a : applications->dataArray()) applicationNumbers.append(a->trustID);
    EXPECT_EQ(applicationNumbers, (QStringList{"16777217", "16777216", "12", "9", "7"}));
}

// A plan's two rates arrive as fractions and show times 100 with "%"; the price is grouped.
// A rate left out shows 0; a figure that is a word is unknown, "--" without its "%".
TEST_F(SaleM6CustodyTest, PlanRatesShowAsPercents)
{
    servlet.script(QStringLiteral("issue_trustplan_query"),
                   {saleListReply("issue_trustplan_query",
                                  QStringLiteral("<REC><TPI>1</TPI><FR>0.05</FR><TP>1250</TP><TPR>0.3</TPR></REC>"
                                                 "<REC><TPI>2</TPI><FR></FR><TP>x</TP><TPR>12.345</TPR></REC>"
                                                 "<REC><TPI>3</TPI><FR>十二</FR><TP>1</TP><TPR>NaN</TPR></REC>"))});
    auto* plans = show(new SaleM6_TrustplanVC);
    ASSERT_TRUE(pumpUntil([&] { return plans->dataArray().size() == 3; }, 10000));
    const struct {
        int section;
        const char* fee;
        const char* price;
        const char* share;
    } rows[] = {{0, "5.00%", "1,250.00", "30.00%"}, {1, "0.00%", "--", "1,234.50%"}, {2, "--", "1.00", "--"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.section);
        auto* cell = qobject_cast<IssueSale_FieldCell*>(plans->tableView()->cellForRowAtIndexPath({r.section, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->label(QStringLiteral("listingFund"))->text(), QLatin1String(r.fee));
        EXPECT_EQ(cell->label(QStringLiteral("trustplanPrice"))->text(), QLatin1String(r.price));
        EXPECT_EQ(cell->label(QStringLiteral("issueScale"))->text(), QLatin1String(r.share));
    }
}

// The application form of this module: every bill list empties the choice, the same
// warehouse confirmed again from the toolbar asks nothing, and a total of 0 shows empty.
TEST_F(SaleM6CustodyTest, BillChoiceSameWarehouseAndZeroTotal)
{
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {saleListReply("issue_trust_bill_query",
                                  QStringLiteral("<REC><BI>B1</BI><CQ>0.6</CQ></REC><REC><BI>B2</BI><CQ>50.5</CQ></REC>")),
                    saleListReply("issue_trust_bill_query",
                                  QStringLiteral("<REC><BI>B1</BI><CQ>0.6</CQ></REC><REC><BI>B2</BI><CQ>50.5</CQ></REC>"
                                                 "<REC><BI>B3</BI><CQ>8</CQ></REC>"))});
    auto* form = formWithWarehouses();
    // The trader picks a warehouse and confirms it from the toolbar, which ends the editing.
    form->pickRow(1);
    form->toolbarButtonTap(nullptr);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_bill_query")), 1);

    // The same warehouse confirmed again, from the toolbar and by ending the editing.
    form->toolbarButtonTap(nullptr);
    form->textFieldDidEndEditing();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_bill_query")), 1) << "the same warehouse asks nothing";

    form->selecButtonClick(0);
    form->selecButtonClick(1);
    ASSERT_EQ(form->selectArray().size(), 2);
    form->queryOrderData();   // a pull: the chosen bills are listed again, with one more
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 3; }, 10000));
    EXPECT_TRUE(form->selectArray().isEmpty()) << "every bill list empties the choice";

    // A bill of 0.6 counts 0: the verification shows an empty total.
    form->selecButtonClick(0);
    form->submitAction();
    settle();
    auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(form->allCount(), 0);
    EXPECT_EQ(verify->querty->text(), QString());
    EXPECT_EQ(verify->houseName->text(), QStringLiteral("勐海一号库"));
    verify->cancelButtonClick();
}

// Bills apply for their quantity with every digit: past 2^53 a double would ask for
// 1234567890123456768 with a bill of 1234567890123456789. A bill quantity past qint64, or
// bills whose sum passes it, make no total: the trader is told the quantity cannot be
// applied for, and no confirmation of a "--" is offered, where the total once went out as
// the largest number the client holds. A bill written with decimals counts its whole
// quantity and is listed as it was written.
TEST_F(SaleM6CustodyTest, BillsApplyForTheirExactTotalAndOnePastTheRangeIsRefusedWithAWord)
{
    const QStringList quantities{"1234567890123456789012345678901234567890",
                                 "9000000000000000000",
                                 "9000000000000000000",
                                 "5.00",
                                 "1234567890123456789",
                                 "9223372036854775807",
                                 "1234567890123456789.00",
                                 "9007199254740993",
                                 "9007199254740993",
                                 "10000000000000000000",
                                 "9223372036854775808"};
    QString rows;
    for (int i = 0; i < quantities.size(); ++i)
        rows += QStringLiteral("<REC><BI>B%1</BI><CQ>%2</CQ></REC>").arg(i + 1).arg(quantities.at(i));
    servlet.script(QStringLiteral("issue_trust_bill_query"), {saleListReply("issue_trust_bill_query", rows)});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == quantities.size(); }, 10000));
    // Each row shows its quantity as a whole number, every digit kept.
    const struct {
        int row;
        const char* shown;
    } listed[] = {{4, "1234567890123456789"}, {6, "1234567890123456789"}, {7, "9007199254740993"},
                  {9, "10000000000000000000"}};
    for (const auto& l : listed) {
        auto* cell = qobject_cast<IssueSale_FieldCell*>(form->tableView()->cellForRowAtIndexPath({l.row, 0}));
        ASSERT_TRUE(cell) << l.row;
        EXPECT_EQ(cell->label(QStringLiteral("querty"))->text(), QLatin1String(l.shown)) << l.row;
    }
    servlet.script(QStringLiteral("issue_trust_apply"), {protocolResult(QStringLiteral("issue_trust_apply"), 0)});
    const struct {
        const char* name;
        QList<int> bills;
        const char* applied;   // the quantity applied for; none: refused with a word
        const char* billList;
    } cases[] = {
        {"a bill of forty digits", {0}, nullptr, nullptr},
        {"two bills summing past qint64", {1, 2}, nullptr, nullptr},
        {"a bill of twenty digits", {9}, nullptr, nullptr},
        {"a bill one past qint64", {10}, nullptr, nullptr},
        {"one large bill is in range", {1}, "9000000000000000000", "B2:9000000000000000000;"},
        {"a bill written with decimals", {3}, "5", "B4:5.00;"},
        {"a bill of nineteen digits", {4}, "1234567890123456789", "B5:1234567890123456789;"},
        {"a bill of qint64's top", {5}, "9223372036854775807", "B6:9223372036854775807;"},
        {"nineteen digits written with decimals", {6}, "1234567890123456789", "B7:1234567890123456789.00;"},
        {"two bills past 2^53", {7, 8}, "18014398509481986", "B8:9007199254740993;B9:9007199254740993;"},
    };
    int applied = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int row : c.bills) form->selecButtonClick(row);
        ASSERT_EQ(form->selectArray().size(), c.bills.size());
        form->submitAction();
        settle();
        auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
        if (!c.applied) {
            EXPECT_EQ(verify, nullptr) << "no confirmation of a quantity that cannot be applied for";
            ASSERT_TRUE(waitAlert());
            EXPECT_EQ(alertText(), Bundle(QStringLiteral("SaleM6Bundle")).localizedString(QStringLiteral("trustNumUnreadable")));
            AlertController::dismissPresentedAlerts();
            settle();
            EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), applied) << "nothing is applied for";
            for (const int row : c.bills) form->selecButtonClick(row);
            ASSERT_TRUE(form->selectArray().isEmpty());
            continue;
        }
        ASSERT_TRUE(verify);
        EXPECT_EQ(verify->querty->text(), QLatin1String(c.applied));
        const int billQueries = servlet.count(QStringLiteral("issue_trust_bill_query"));
        verify->sureButtonCilck();
        ++applied;
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trust_apply")) == applied &&
                                           servlet.count(QStringLiteral("issue_trust_bill_query")) > billQueries &&
                                           form->dataArray().size() == quantities.size(); }, 10000));
        EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_apply"), QStringLiteral("AQ")), QLatin1String(c.applied));
        EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_apply"), QStringLiteral("BI")), QLatin1String(c.billList));
        ASSERT_TRUE(DispatchQueue::global().waitForDone(10000));
        settle();
        AlertController::dismissPresentedAlerts();
        settle();
        ASSERT_TRUE(form->selectArray().isEmpty());
    }
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), 6);
}

// Another warehouse empties the bills listed and chosen at once, not when its own list comes
// back: a submit while that list is out, or after it failed, cannot name the new warehouse
// with the old one's bills; a list that comes back for a warehouse no longer chosen shows
// nothing.
TEST_F(SaleM6CustodyTest, AnotherWarehouseDropsTheBillsAtOnce)
{
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {saleListReply("issue_trust_bill_query",
                                  QStringLiteral("<REC><BI>B1</BI><CQ>20</CQ></REC><REC><BI>B2</BI><CQ>5</CQ></REC>")),
                    protocolResult(QStringLiteral("issue_trust_bill_query"), -1, QStringLiteral("仓库繁忙"))});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    form->selecButtonClick(0);
    ASSERT_EQ(form->selectArray().size(), 1);

    // The wheel moves to the other warehouse: nothing of the first stays, before any reply.
    form->pickRow(2);
    EXPECT_TRUE(form->selectArray().isEmpty());
    EXPECT_TRUE(form->dataArray().isEmpty());
    EXPECT_EQ(form->tableView()->numberOfSections(), 0);
    form->submitAction();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), Bundle(QStringLiteral("SaleM6Bundle")).localizedString(QStringLiteral("trustNumMustThanZero")));
    pressAlert(0);

    // Its list fails: still nothing to file.
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trust_bill_query")) == 2; }, 10000));
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    form->submitAction();
    settle();
    EXPECT_EQ(overlay<IssueSale_TrustplanOrderVerifyVC>(), nullptr);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), 0);
    AlertController::dismissPresentedAlerts();

    // The first warehouse asked again, then the second chosen before its list is read.
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {saleListReply("issue_trust_bill_query", QStringLiteral("<REC><BI>B1</BI><CQ>20</CQ></REC>"))});
    form->pickRow(1);
    form->textFieldDidEndEditing();
    form->pickRow(2);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trust_bill_query")) == 3; }, 10000));
    // The exchange is over once the shared queue is; its outcome is then posted to this thread.
    ASSERT_TRUE(DispatchQueue::global().waitForDone(10000));
    settle();
    EXPECT_TRUE(form->dataArray().isEmpty()) << "the first warehouse's list came back for the second";
    EXPECT_EQ(form->houseinfo()->warehouseID, QStringLiteral("W02"));
}

// An application whose answer is lost after it went out may stand: the trader hears that
// the outcome is unknown and the bills are asked again with none chosen, so a second tap
// has nothing to file, even when that list fails.
TEST_F(SaleM6CustodyTest, AnApplicationWhoseAnswerIsLostLeavesNoBillsChosen)
{
    const QByteArray bills =
        saleListReply("issue_trust_bill_query", QStringLiteral("<REC><BI>B1</BI><CQ>20</CQ></REC><REC><BI>B2</BI><CQ>5</CQ></REC>"));
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {bills, protocolResult(QStringLiteral("issue_trust_bill_query"), -1, QStringLiteral("仓库繁忙"))});
    servlet.script(QStringLiteral("issue_trust_apply"), {QByteArray()});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    form->selecButtonClick(0);
    form->selecButtonClick(1);
    form->submitAction();
    settle();
    auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    verify->sureButtonCilck();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), InFlightLock::failureText(HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy,
                                                                             {{HttpTrade::kRequestSentKey, true}}),
                                                     saleM6Profile().module.bundle()));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), 1);
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trust_bill_query")) == 2; }, 10000))
        << "the bills asked again";
    ASSERT_TRUE(DispatchQueue::global().waitForDone(10000));
    settle();
    EXPECT_TRUE(form->selectArray().isEmpty()) << "nothing left to file again";
    AlertController::dismissPresentedAlerts();
}

// Only an application in state "0" offers revocation, and its state, payment and goods
// codes read as this module's texts ("4" is a move into stock); unknown codes show nothing.
TEST_F(SaleM6CustodyTest, ApplicationTextsAndRevocation)
{
    servlet.script(QStringLiteral("issue_trustapply_query"),
                   {saleListReply("issue_trustapply_query",
                                  QStringLiteral("<REC><AI>6</AI><AS>0</AS><TFPS>0</TFPS><BPS>1</BPS></REC>"
                                                 "<REC><AI>5</AI><AS>4</AS><TFPS>1</TFPS><BPS>0</BPS></REC>"
                                                 "<REC><AI>4</AI><AS>9</AS><TFPS>7</TFPS><BPS>7</BPS></REC>"))});
    servlet.script(QStringLiteral("issue_trustapply_revoke"), {protocolResult(QStringLiteral("issue_trustapply_revoke"), 0)});
    auto* list = show(new SaleM6_TrustPlanQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    const auto& hooks = saleM6CustodyHooks();
    const struct {
        const char* code;
        const char* state;
        const char* pay;
        const char* goods;
    } rows[] = {{"0", "申请", "未付", "未还"}, {"1", "撤销", "已付", "已还"}, {"4", "已转存货", "", ""}, {"9", "", "", ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(hooks.applicationStates.value(QLatin1String(r.code)), QString::fromUtf8(r.state));
        EXPECT_EQ(hooks.payStates.value(QLatin1String(r.code)), QString::fromUtf8(r.pay));
        EXPECT_EQ(hooks.goodsStates.value(QLatin1String(r.code)), QString::fromUtf8(r.goods));
    }

    // Revoking a row that does not offer it sends nothing; the one in state "0" asks first.
    list->cancelButtonClick(1);
    list->cancelButtonClick(2);
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr);
    list->cancelButtonClick(0);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_trustPlan_isOK"));
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trustapply_revoke")) == 1; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trustapply_revoke"), QStringLiteral("AI")), QStringLiteral("6"));
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_trustapply_query")) == 2; }, 10000))
        << "the list is asked again";
}

// A purchase order may be withdrawn until midnight at the end of its last sale day, in
// local time, never in states "3" and "4", and never when its date does not read.
TEST_F(SaleM6CustodyTest, PurchaseOrderWithdrawalWindow)
{
    const QStringList never = saleM6CustodyHooks().noDeletionStates;
    const QDateTime lastMinute(QDate(2026, 12, 14), QTime(23, 59, 59), Qt::LocalTime);
    const QDateTime afterMidnight(QDate(2026, 12, 15), QTime(0, 0, 1), Qt::LocalTime);
    struct Case {
        const char* name;
        const char* state;
        const char* end;
        QDateTime now;
        bool offered;
    } cases[] = {
        {"part traded, its last day", "2", "2026-12-14", lastMinute, true},
        {"part traded, the next day", "2", "2026-12-14", afterMidnight, false},
        {"applied, its last day", "1", "2026-12-14", lastMinute, true},
        {"a state outside the table, within the window", "8", "2026-12-14", lastMinute, true},
        {"all traded", "3", "2026-12-20", lastMinute, false},
        {"all withdrawn", "4", "2026-12-20", lastMinute, false},
        {"an unreadable date", "1", "14/12/2026", lastMinute, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaleM6_PurchaseOrderQueryInfo order;
        order.stay = QLatin1String(c.state);
        order.issueEndDate = QLatin1String(c.end);
        EXPECT_EQ(IssueSale_TrudePlanOrderVC::offersDeletion(order, c.now, never), c.offered);
    }
    EXPECT_EQ(saleM6CustodyHooks().orderStates.value(QStringLiteral("1")), QStringLiteral("已申请"));
}

// Purchase deals: the price "--" for 0 and two decimals otherwise, the quantity "--" for 0
// and plain otherwise.
TEST_F(SaleM6CustodyTest, PurchaseDealFormats)
{
    servlet.script(QStringLiteral("trusttrade_query"),
                   {saleListReply("trusttrade_query", QStringLiteral("<REC><TN>2</TN><TP>0</TP><TQ>0</TQ></REC>"
                                                                     "<REC><TN>1</TN><TP>12.5</TP><TQ>30</TQ></REC>"))});
    auto* deals = show(new SaleM6_TrustPlanTradeVC);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 2; }, 10000));
    const IssueSale_FormatColItemInfoTool format(saleM6Profile());
    const auto& hooks = saleM6CustodyHooks();
    const struct {
        double value;
        int type;
        const char* shown;
    } rows[] = {{0, hooks.dealPriceFormat, "--"},
                {12.5, hooks.dealPriceFormat, "12.50"},
                {0, hooks.dealQuantityFormat, "--"},
                {30, hooks.dealQuantityFormat, "30"}};
    for (const auto& r : rows) EXPECT_EQ(format.getFormatResult(r.value, r.type), QLatin1String(r.shown)) << r.shown;
}

// The custody menu's three rows, each pushing its screen.
TEST_F(SaleM6CustodyTest, QueryMenuRowsPushTheirScreens)
{
    for (const char* p : {"issue_trustapply_query", "trust_purchaseorder_query", "trusttrade_query"})
        servlet.script(QLatin1String(p), {saleListReply(p, QString())});
    auto* menu = show(new SaleM6_QueryEnquiryViewController);
    const char* screens[] = {"qorv::SaleM6_TrustPlanQueryVC", "qorv::SaleM6_TrudePlanOrderVC", "qorv::SaleM6_TrustPlanTradeVC"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), {0, row});
        settle();
        ASSERT_NE(nav->topViewController(), menu);
        EXPECT_EQ(QLatin1String(nav->topViewController()->metaObject()->className()), QLatin1String(screens[row]));
        nav->popViewController(false);
        settle();
    }
}
