// The custody container of the issue module against a servlet on loopback: plans and the
// agreement, the application form from warehouse to filing, custody purchases through the
// subscription form, and the three custody queries.
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_CustodyScreens.h"
#include "IssueM6/IssueM6_SubscribeScreens.h"
#include "IssueM6FeatureFixture.h"
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/Clock.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class IssueM6CustodyTest : public IssueM6FeatureTest {
protected:
    bool waitCount(const char* protocol, int n)
    {
        return pumpUntil([&] { return servlet.count(QLatin1String(protocol)) >= n; }, 10000);
    }
    // The page laid over the window's root screen, if any.
    template <typename Page>
    Page* overlay() const
    {
        for (ViewController* child : window->rootViewController()->childViewControllers())
            if (auto* page = qobject_cast<Page*>(child); page && page->isLaid()) return page;
        return nullptr;
    }
    static QStringList billNumbers(const QList<IssueSale_TrustplanOrderplanVC::Bill>& bills)
    {
        QStringList out;
        for (const auto& b : bills) out.append(b->billID);
        return out;
    }
    // A plan row for the form.
    static std::shared_ptr<IssueM6_TrustplanQueryInfo> plan()
    {
        auto row = std::make_shared<IssueM6_TrustplanQueryInfo>();
        row->trustplanID = QStringLiteral("16777217");
        row->commodityID = QStringLiteral("9001");
        row->commodityName = QStringLiteral("新茶");
        return row;
    }
    // The form for plan(), its warehouses answered (north W1, south W2), shown.
    IssueM6_TrustplanOrderplanVC* formWithWarehouses()
    {
        servlet.script(QStringLiteral("warehouse_query"),
                       {listReply("warehouse_query",
                                    QStringLiteral("<REC><WI>W1</WI><WN>北仓</WN></REC><REC><WI>W2</WI><WN>南仓</WN></REC>"))});
        auto* form = new IssueM6_TrustplanOrderplanVC;
        form->setDataInfo(plan());
        show(form);
        EXPECT_TRUE(pumpUntil([&] { return form->houseArray().size() == 3; }, 10000));
        return form;
    }
};

} // namespace

// The custody container (key 5) shows the custody screens in place of its placeholders.
TEST_F(IssueM6CustodyTest, ContainerShowsTheCustodyScreens)
{
    IssueM6_TrustPlanViewController container;
    container.loadViewIfNeeded();
    const QStringList pages = {"IssueM6_TrustplanVC", "IssueM6_TrustplanIssueViewController",
                               "IssueM6_QueryEnquiryViewController"};
    for (int i = 0; i < pages.size(); ++i)
        EXPECT_EQ(QLatin1String(container.pageController(i)->metaObject()->className()), "qorv::" + pages.at(i));
}

// Plans by their IDs as 64-bit numbers, smallest first: IDs of different lengths, and two
// above 2^24 that single precision would read as one; the cell's percentages and price.
TEST_F(IssueM6CustodyTest, PlansInNumericOrderWithTheirFormats)
{
    servlet.script(QStringLiteral("issue_trustplan_query"),
                   {listReply("issue_trustplan_query",
                                QStringLiteral("<REC><TPI>16777217</TPI></REC><REC><TPI>9</TPI></REC>"
                                               "<REC><TPI>10</TPI><COI>9001</COI><CON>新茶</CON><FR>1234.5</FR>"
                                               "<TP>56789.126</TP><TPR>80</TPR></REC>"
                                               "<REC><TPI>16777216</TPI></REC><REC><TPI>2</TPI></REC>"))});
    auto* list = show(new IssueM6_TrustplanVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 5; }, 10000));
    QStringList ids;
    for (const auto& row : list->dataArray()) ids.append(row->trustplanID);
    EXPECT_EQ(ids, (QStringList{"2", "9", "10", "16777216", "16777217"}));
    EXPECT_FALSE(list->headerView()->isVisible());
    auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label(QStringLiteral("trustplanID"))->text(), QStringLiteral("10"));
    EXPECT_EQ(cell->label(QStringLiteral("listingFund"))->text(), QStringLiteral("1,234.50%"));
    EXPECT_EQ(cell->label(QStringLiteral("issueScale"))->text(), QStringLiteral("80.00%"));
    EXPECT_EQ(cell->label(QStringLiteral("trustplanPrice"))->text(), QStringLiteral("56,789.13"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trustplan_query"), QStringLiteral("U")), QStringLiteral("demo001"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trustplan_query"), QStringLiteral("SI")), QStringLiteral("88"));

    // The other direction, for a twin that lists newest first.
    auto rows = list->dataArray();
    std::reverse(rows.begin(), rows.end());
    QStringList down;
    for (const auto& row : IssueSale_TrustplanVC::sortedPlans(rows, true)) down.append(row->trustplanID);
    EXPECT_EQ(down, (QStringList{"16777217", "16777216", "10", "9", "2"}));
}

// An empty plan list shows the no-data view.
TEST_F(IssueM6CustodyTest, NoPlansShowTheNoDataView)
{
    servlet.script(QStringLiteral("issue_trustplan_query"), {listReply("issue_trustplan_query", QString())});
    auto* list = show(new IssueM6_TrustplanVC);
    ASSERT_TRUE(waitCount("issue_trustplan_query", 1));
    ASSERT_TRUE(pumpUntil([&] { return list->headerView()->isVisible(); }, 10000));
    EXPECT_TRUE(list->dataArray().isEmpty());
}

// The agreement lies over the window; agreeing with its box cleared keeps it open and
// opens nothing; ticked, agreeing removes it and pushes the form for the plan tapped.
TEST_F(IssueM6CustodyTest, AgreementOpensTheFormOnlyWhenTicked)
{
    servlet.script(QStringLiteral("issue_trustplan_query"),
                   {listReply("issue_trustplan_query",
                                QStringLiteral("<REC><TPI>9</TPI><COI>9001</COI></REC><REC><TPI>2</TPI><COI>9002</COI></REC>"))});
    servlet.script(QStringLiteral("warehouse_query"), {listReply("warehouse_query", QString())});
    auto* list = show(new IssueM6_TrustplanVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    list->trustButtonClick(1);
    settle();
    auto* page = overlay<IssueSale_TrustplanPromiseVC>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), window->size());

    page->agree();
    settle();
    EXPECT_TRUE(page->isLaid()) << "the box is cleared";
    EXPECT_EQ(nav->topViewController(), list);
    // The agree button shows it takes no tap until the box is ticked, and again once cleared.
    EXPECT_FALSE(page->agreeButton->isEnabled());
    page->selectButtonClick();
    EXPECT_TRUE(page->agreeButton->isEnabled());
    page->selectButtonClick();
    EXPECT_FALSE(page->agreeButton->isEnabled());

    page->selectButtonClick();
    EXPECT_TRUE(page->selectButton->isSelected());
    EXPECT_TRUE(page->agreeButton->isEnabled());
    page->agree();
    settle();
    EXPECT_EQ(overlay<IssueSale_TrustplanPromiseVC>(), nullptr);
    auto* form = qobject_cast<IssueM6_TrustplanOrderplanVC*>(nav->topViewController());
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->dataInfo());
    EXPECT_EQ(form->dataInfo()->trustplanID, QStringLiteral("9")) << "section 1 after sorting";
    ASSERT_TRUE(waitCount("warehouse_query", 1));
    EXPECT_EQ(servlet.element(QStringLiteral("warehouse_query"), QStringLiteral("COI")), QStringLiteral("9001"));
}

// The warehouse field shows its caption beside it on screen, left of the field it names,
// pushed over a list as the agreement opens it and at the root of a stack of its own.
TEST_F(IssueM6CustodyTest, WarehouseFieldShowsItsCaption)
{
    servlet.script(QStringLiteral("warehouse_query"), {listReply("warehouse_query", QString())});
    const auto captionShown = [this](IssueM6_TrustplanOrderplanVC* form) {
        auto* caption = form->findChild<Label*>(QStringLiteral("houseCaption"));
        ASSERT_TRUE(caption);
        EXPECT_TRUE(caption->isVisible());
        EXPECT_EQ(caption->text(), text("trustHouseCaption"));
        EXPECT_FALSE(caption->text().isEmpty());
        EXPECT_GT(caption->width(), 0);
        EXPECT_LE(caption->geometry().right(), form->houseTextField->geometry().left());
    };
    auto* pushed = new IssueM6_TrustplanOrderplanVC;
    pushed->setDataInfo(plan());
    show(pushed);
    captionShown(pushed);

    auto* root = new IssueM6_TrustplanOrderplanVC;
    root->setDataInfo(plan());
    MainWindow own;
    own.setRootViewController(new NavigationController(root));
    own.resize(390, 844);
    own.show();
    settle();
    captionShown(root);
}

// The warehouse picker: ending the field's editing before the warehouses came does
// nothing; after, with nothing picked, the placeholder shows and no bill query goes out;
// the rows are the placeholder then "name(ID)"; a pick fills the field and the end of
// editing queries that warehouse's bills; the toolbar's button puts the chosen name back.
TEST_F(IssueM6CustodyTest, WarehousePickerAndBillQueries)
{
    servlet.script(QStringLiteral("warehouse_query"),
                   {listReply("warehouse_query",
                                QStringLiteral("<REC><WI>W1</WI><WN>北仓</WN></REC><REC><WI>W2</WI><WN>南仓</WN></REC>"))});
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {listReply("issue_trust_bill_query",
                              QStringLiteral("<REC><BI>B1</BI><CQ>12.7</CQ><CT>2026-12-14 09:31:02</CT></REC>"))});
    auto* form = new IssueM6_TrustplanOrderplanVC;
    form->setDataInfo(plan());
    form->loadViewIfNeeded();
    form->textFieldDidEndEditing();
    EXPECT_EQ(form->houseTextField->text(), QString()) << "before the warehouse reply";
    show(form);
    ASSERT_TRUE(pumpUntil([&] { return form->houseArray().size() == 3; }, 10000));
    PickerViewDataSource* rows = form->pickerView->dataSource();
    ASSERT_EQ(form->pickerView->numberOfRowsInComponent(0), 3);
    EXPECT_EQ(rows->titleForRow(form->pickerView, 0, 0), QStringLiteral("请选择"));
    EXPECT_EQ(rows->titleForRow(form->pickerView, 1, 0), QStringLiteral("北仓(W1)"));
    EXPECT_EQ(rows->titleForRow(form->pickerView, 2, 0), QStringLiteral("南仓(W2)"));

    form->textFieldDidEndEditing();
    settle();
    EXPECT_EQ(form->houseTextField->text(), QStringLiteral("请选择"));
    form->submitAction();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("mustHaveHouseNum"));
    pressAlert(0);

    form->pickerView->userSelectRow(1, 0);
    EXPECT_EQ(form->houseTextField->text(), QStringLiteral("北仓"));
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_bill_query")), 0) << "a pick alone queries nothing";
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_bill_query"), QStringLiteral("COI")), QStringLiteral("9001"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_bill_query"), QStringLiteral("WI")), QStringLiteral("W1"));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(form->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label(QStringLiteral("querty"))->text(), QStringLiteral("13")) << "12.7 shows rounded";
    // The creation time reads whole, and the choice button stays on its card.
    const Label* created = cell->label(QStringLiteral("creatTime"));
    EXPECT_EQ(created->text(), QStringLiteral("2026-12-14 09:31:02"));
    EXPECT_LE(Fonts::textWidth(created->text(), created->labelFont()), created->width());
    EXPECT_LE(cell->button(QStringLiteral("selectBUtton"))->geometry().bottom(),
              form->heightForRowAtIndexPath(form->tableView(), {0, 0}));
    EXPECT_FALSE(form->headerView()->isVisible());

    form->houseTextField->setText(QStringLiteral("北"));
    form->toolbarButtonTap(nullptr);
    EXPECT_EQ(form->houseTextField->text(), QStringLiteral("北仓"));
    ASSERT_TRUE(waitCount("issue_trust_bill_query", 2));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_bill_query"), QStringLiteral("WI")), QStringLiteral("W1"));
}

// Choosing and unchoosing bills; a new list of the same warehouse keeps the chosen bills
// it still lists (by number) and drops the rest; another warehouse empties the choice.
TEST_F(IssueM6CustodyTest, BillChoiceAcrossRefreshesAndWarehouses)
{
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {listReply("issue_trust_bill_query",
                                QStringLiteral("<REC><BI>B1</BI><CQ>100</CQ></REC><REC><BI>B2</BI><CQ>50.00</CQ></REC>"
                                               "<REC><BI>B3</BI><CQ>5</CQ></REC>")),
                    listReply("issue_trust_bill_query",
                                QStringLiteral("<REC><BI>B2</BI><CQ>50.00</CQ></REC><REC><BI>B1</BI><CQ>100</CQ></REC>")),
                    listReply("issue_trust_bill_query", QStringLiteral("<REC><BI>B9</BI><CQ>7</CQ></REC>"))});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 3; }, 10000));

    form->selecButtonClick(1);
    form->selecButtonClick(0);
    form->selecButtonClick(1);   // unchosen
    form->selecButtonClick(2);
    form->selecButtonClick(1);
    EXPECT_EQ(billNumbers(form->selectArray()), (QStringList{"B1", "B3", "B2"}));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(form->tableView()->cellForRowAtIndexPath({2, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->button(QStringLiteral("selectBUtton"))->isSelected());

    form->queryOrderData();   // the same warehouse again: B3 is gone
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    EXPECT_EQ(billNumbers(form->selectArray()), (QStringList{"B1", "B2"}));
    for (const auto& chosen : form->selectArray())
        EXPECT_TRUE(form->dataArray().contains(chosen)) << "the listed rows themselves are chosen";

    form->pickRow(2);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 1; }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_bill_query"), QStringLiteral("WI")), QStringLiteral("W2"));
    EXPECT_TRUE(form->selectArray().isEmpty());
}

// The checks in order, the verification's texts, a cancel that files nothing, the filing
// document, the lock while it is out, and success: its message, the bills asked again and
// the choice emptied.
TEST_F(IssueM6CustodyTest, VerificationAndFiling)
{
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {listReply("issue_trust_bill_query",
                                QStringLiteral("<REC><BI>B1</BI><CQ>12.7</CQ></REC><REC><BI>B2</BI><CQ>100</CQ></REC>"
                                               "<REC><BI></BI><CQ>3</CQ></REC>"))});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 3; }, 10000));

    form->submitAction();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("trustNumMustThanZero"));
    pressAlert(0);

    form->selecButtonClick(1);
    form->selecButtonClick(0);
    form->selecButtonClick(2);
    form->submitAction();
    settle();
    auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->commodityName->text(), QStringLiteral("9001"));
    EXPECT_EQ(verify->houseName->text(), QStringLiteral("北仓"));
    EXPECT_EQ(verify->querty->text(), QStringLiteral("115")) << "100 + 12 + 3: integer parts";
    verify->cancelButtonClick();
    settle();
    EXPECT_EQ(overlay<IssueSale_TrustplanOrderVerifyVC>(), nullptr);
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), 0);

    // The application answers late, so a second filing comes while it is out.
    int applications = 0;
    servlet.server.setHandler([&](const RecordedRequest& request) {
        FakeReply r;
        if (request.body.contains("issue_trust_apply")) {
            ++applications;
            r.delayMs = 300;
            r.body = protocolResult(QStringLiteral("issue_trust_apply"), 0);
        } else {
            r.body = listReply("issue_trust_bill_query",
                                 QStringLiteral("<REC><BI>B1</BI><CQ>12.7</CQ></REC><REC><BI>B2</BI><CQ>100</CQ></REC>"));
        }
        return r;
    });
    form->submitAction();
    settle();
    verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    verify->sureButtonCilck();
    EXPECT_TRUE(form->isApplying());
    EXPECT_FALSE(form->submitButton->isEnabled());
    form->submitAction();
    settle();
    EXPECT_EQ(overlay<IssueSale_TrustplanOrderVerifyVC>(), nullptr) << "no second verification while one is out";
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(applications, 1);
    EXPECT_EQ(alertText(), text("managed_successfully_managed_to_apply for_success"));
    EXPECT_FALSE(form->isApplying());
    const RecordedRequest* filed = nullptr;
    const auto requests = servlet.server.requests();
    for (const auto& r : requests)
        if (r.body.contains("issue_trust_apply")) filed = &r;
    ASSERT_TRUE(filed);
    const QString body = QString::fromUtf8(filed->body);
    EXPECT_TRUE(body.contains(QStringLiteral("<U>demo001</U><SI>88</SI><TPI>16777217</TPI><WI>W1</WI><AQ>115</AQ>"
                                             "<BI>B2:100;B1:12.7;</BI>")))
        << qPrintable(body);
    pressAlert(0);
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    EXPECT_TRUE(form->selectArray().isEmpty());
}

// A chosen bill whose quantity does not read (a word, "NaN", twenty digits) leaves the total
// unknown: the trader is told the quantity cannot be applied for, and no confirmation is
// offered, where a confirmation of 托管数量 "--" once closed on 确定 with nothing sent and no
// word, and a word summed as 0 once filed <AQ>0</AQ>.
TEST_F(IssueM6CustodyTest, ABillQuantityThatDoesNotReadAppliesForNothing)
{
    for (const char* unread : {"abc", "NaN", "12abc", "10000000000000000000"}) {
        SCOPED_TRACE(unread);
        servlet.script(QStringLiteral("issue_trust_bill_query"),
                       {listReply("issue_trust_bill_query",
                                  QStringLiteral("<REC><BI>B1</BI><CQ>%1</CQ></REC><REC><BI>B2</BI><CQ>100</CQ></REC>")
                                      .arg(QLatin1String(unread)))});
        auto* form = formWithWarehouses();
        form->pickRow(1);
        form->textFieldDidEndEditing();
        ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
        form->selecButtonClick(0);
        form->selecButtonClick(1);
        form->submitAction();
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), text("trustNumUnreadable"));
        EXPECT_EQ(overlay<IssueSale_TrustplanOrderVerifyVC>(), nullptr);
        EXPECT_EQ(form->allCount(), std::nullopt);
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_apply")), 0);
        EXPECT_FALSE(form->isApplying());
    }
}

// A bill of nineteen digits applies for itself: <AQ> carries the digits <BI> names, where a
// double once asked for 1234567890123456768.
TEST_F(IssueM6CustodyTest, ABillPastADoublesPrecisionAppliesForItsOwnQuantity)
{
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {listReply("issue_trust_bill_query",
                              QStringLiteral("<REC><BI>B1</BI><CQ>1234567890123456789</CQ></REC>"))});
    servlet.script(QStringLiteral("issue_trust_apply"), {protocolResult(QStringLiteral("issue_trust_apply"), 0)});
    auto* form = formWithWarehouses();
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 1; }, 10000));
    form->selecButtonClick(0);
    form->submitAction();
    settle();
    auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->querty->text(), QStringLiteral("1234567890123456789"));
    // On a 390-point screen every digit shows: the confirmation never cuts the quantity the
    // trader confirms ("123456789012345…").
    window->resize(390, 844);
    settle();
    const Label* quantity = verify->querty;
    ASSERT_GT(quantity->width(), 0);
    EXPECT_LE(QFontMetricsF(quantity->effectiveFont()).horizontalAdvance(quantity->text()), quantity->width());
    verify->sureButtonCilck();
    ASSERT_TRUE(waitCount("issue_trust_apply", 1));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_apply"), QStringLiteral("AQ")), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trust_apply"), QStringLiteral("BI")), QStringLiteral("B1:1234567890123456789;"));
    ASSERT_TRUE(waitAlert());
    AlertController::dismissPresentedAlerts();
}

// A custody issue hands its row to the subscription form: limits shown as received and
// checked by their integer parts, the custody maximum asked by plan and shown as received,
// the purchase sent with the issue's plan and commodity and the typed quantity.
TEST_F(IssueM6CustodyTest, CustodyIssueToTheSubscriptionForm)
{
    servlet.script(QStringLiteral("trust_commodity_query"),
                   {listReply("trust_commodity_query",
                                QStringLiteral("<REC><TPI>TP7</TPI><COI>9001</COI><CON>新茶</CON><IP>12.5</IP>"
                                               "<IQ>5000.9</IQ><MAPQ>500.9</MAPQ><MIPQ>10.5</MIPQ><MIPCQ>5</MIPCQ>"
                                               "<ISD>2026-12-01</ISD><IED>2026-12-20</IED></REC>"))});
    servlet.script(QStringLiteral("trust_purchase_maxqty_query"),
                   {protocolResult(QStringLiteral("trust_purchase_maxqty_query"), 0, QString(),
                                   QStringLiteral("<MAQ>60.5</MAQ>"))});
    servlet.script(QStringLiteral("trust_purchase"), {protocolResult(QStringLiteral("trust_purchase"), 0)});
    auto* list = show(new IssueM6_TrustplanIssueViewController);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->label(QStringLiteral("issueMaxQuantity"))->text(), QStringLiteral("500"));
    EXPECT_EQ(cell->label(QStringLiteral("issuePrice"))->text(), QStringLiteral("12.50"));

    list->btnClickHandle(0);
    settle();
    auto* form = qobject_cast<IssueM6_IssueOrderVC*>(nav->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->issueQuantityLabel->text(), QStringLiteral("5000"));
    EXPECT_EQ(form->maxQuantityLabel->text(), QStringLiteral("500.9"));
    EXPECT_EQ(form->minQuantityLabel->text(), QStringLiteral("10.5"));
    ASSERT_TRUE(pumpUntil([&] { return form->maxAbleQuantityLabel->text() == QLatin1String("60.5"); }, 10000));
    EXPECT_EQ(servlet.element(QStringLiteral("trust_purchase_maxqty_query"), QStringLiteral("TPI")), QStringLiteral("TP7"));

    form->issueQuantityTF->setText(QStringLiteral("501"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("txIssueOrderQuantitybudayuzuida")) << "500.9 checks as 500";
    pressAlert(0);
    form->issueQuantityTF->setText(QStringLiteral("010"));
    form->btnSubmitClick();
    ASSERT_TRUE(waitAlert());
    pressAlert(0);   // the confirmation
    ASSERT_TRUE(waitCount("trust_purchase", 1));
    EXPECT_EQ(servlet.element(QStringLiteral("trust_purchase"), QStringLiteral("TPI")), QStringLiteral("TP7"));
    EXPECT_EQ(servlet.element(QStringLiteral("trust_purchase"), QStringLiteral("COI")), QStringLiteral("9001"));
    EXPECT_EQ(servlet.element(QStringLiteral("trust_purchase"), QStringLiteral("IQ")), QStringLiteral("010"));
    EXPECT_EQ(servlet.count(QStringLiteral("issue_apply")), 0);
}

// The query menu's three rows push the three custody lists.
TEST_F(IssueM6CustodyTest, QueryMenuPushesTheLists)
{
    auto* menu = show(new IssueM6_QueryEnquiryViewController);
    const char* const screens[] = {"IssueM6_TrustPlanQueryVC", "IssueM6_TrudePlanOrderVC", "IssueM6_TrustPlanTradeVC"};
    ASSERT_EQ(menu->numberOfRowsInSection(menu->mainListTableView(), 0), 3);
    for (int row = 0; row < 3; ++row) {
        menu->didSelectRowAtIndexPath(menu->mainListTableView(), {0, row});
        settle();
        EXPECT_EQ(QLatin1String(nav->topViewController()->metaObject()->className()),
                  QStringLiteral("qorv::") + QLatin1String(screens[row]));
        nav->popViewController(false);
        settle();
    }
}

// Applications: highest number first as 64-bit numbers, state, payment and return texts,
// "--" for an unknown commodity and empty fees, the revoke button only for state "0",
// one row expanded at a time; a cancelled alert sends nothing; a confirmed one revokes the
// row tapped and the list asks again.
TEST_F(IssueM6CustodyTest, ApplicationsSortRevokeAndExpand)
{
    IssueSale_MemoryData::CommodityDic dic;
    auto tea = std::make_shared<IssueSale_CommodityQueryInfo>();
    tea->commodityID = QStringLiteral("9001");
    tea->commodityName = QStringLiteral("新茶");
    dic.insert(tea->commodityID, tea);
    IssueM6_MemoryData::GetInstance()->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
    servlet.script(QStringLiteral("issue_trustapply_query"),
                   {listReply("issue_trustapply_query",
                                QStringLiteral("<REC><AI>7</AI><COI>9001</COI><AS>2</AS><BPS>1</BPS><TFPS>0</TFPS>"
                                               "<TF>12.5</TF><AD>2026-12-02</AD><TFPD>2026-12-03</TFPD></REC>"
                                               "<REC><AI>16777216</AI><COI>7777</COI><AS>0</AS><BPS>0</BPS>"
                                               "<TFPS>1</TFPS><TF></TF></REC>"
                                               "<REC><AI>3</AI><COI>9001</COI><AS>9</AS><BPS>7</BPS><TFPS>7</TFPS></REC>"
                                               "<REC><AI>16777217</AI><COI>9001</COI><AS>0</AS></REC>"))});
    servlet.script(QStringLiteral("issue_trustapply_revoke"), {protocolResult(QStringLiteral("issue_trustapply_revoke"), 0)});
    auto* list = show(new IssueM6_TrustPlanQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 4; }, 10000));
    const auto& rows = list->cardList()->rows();
    QStringList ids;
    for (const auto& row : rows) ids.append(row.text(QStringLiteral("trustID")));
    EXPECT_EQ(ids, (QStringList{"16777217", "16777216", "7", "3"}));

    struct Case {
        int section;
        const char *name, *style, *goods, *pay, *fee, *audit;
        bool revocable;
    } cases[] = {
        {0, "新茶", "申请", "", "", "--", "--", true},
        {1, "--", "申请", "未还", "已付", "--", "--", true},
        {2, "新茶", "审核通过", "已还", "未付", "12.5", "2026-12-02", false},
        {3, "新茶", "", "", "", "--", "--", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const CardRow& row = rows.at(c.section);
        EXPECT_EQ(row.text(QStringLiteral("commodityName")), QString::fromUtf8(c.name));
        EXPECT_EQ(row.text(QStringLiteral("style")), QString::fromUtf8(c.style));
        EXPECT_EQ(row.text(QStringLiteral("goodStyle")), QString::fromUtf8(c.goods));
        EXPECT_EQ(row.text(QStringLiteral("payStyle")), QString::fromUtf8(c.pay));
        EXPECT_EQ(row.text(QStringLiteral("listingFund")), QString::fromUtf8(c.fee));
        EXPECT_EQ(row.text(QStringLiteral("auditTime")), QString::fromUtf8(c.audit));
        auto* card = qobject_cast<ListCard*>(list->tableView()->cellForRowAtIndexPath({c.section, 0}));
        ASSERT_TRUE(card);
        auto* revoke = card->findChild<Button*>(QStringLiteral("cancelButton"));
        ASSERT_TRUE(revoke);
        EXPECT_EQ(!revoke->isHidden(), c.revocable);
    }

    list->updown(2);
    EXPECT_EQ(list->cardList()->selectedCellIndex(), 2);
    list->updown(1);
    EXPECT_EQ(list->cardList()->selectedCellIndex(), 1);
    list->updown(1);
    EXPECT_LT(list->cardList()->selectedCellIndex(), 0) << "collapsed";
    list->cancelButtonClick(2);
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "state 2 cannot be revoked";

    list->cancelButtonClick(1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_trustPlan_isOK"));
    pressAlert(1);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trustapply_revoke")), 0) << "cancelled";

    list->cancelButtonClick(1);
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    ASSERT_TRUE(waitCount("issue_trustapply_query", 2));
    EXPECT_EQ(servlet.element(QStringLiteral("issue_trustapply_revoke"), QStringLiteral("AI")), QStringLiteral("16777216"));
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_trustPlan_success"));
}

// A revocation whose answer is lost after it went out may have been made: the trader hears
// the outcome is unknown, never a plain failure, and the list asks again.
TEST_F(IssueM6CustodyTest, ARevocationWhoseAnswerIsLostAsksTheListAgain)
{
    servlet.script(QStringLiteral("issue_trustapply_query"),
                   {listReply("issue_trustapply_query", QStringLiteral("<REC><AI>7</AI><COI>9001</COI><AS>0</AS></REC>"))});
    servlet.script(QStringLiteral("issue_trustapply_revoke"), {QByteArray()});
    auto* list = show(new IssueM6_TrustPlanQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 1; }, 10000));
    list->cancelButtonClick(0);
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    ASSERT_TRUE(waitCount("issue_trustapply_query", 2));
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(),
              InFlightLock::failureText(HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
                                        issueM6Profile().module.bundle()));
}

// The deletion window of a purchase order: until the end of the issue's last day in local
// time, never for states "3" and "4", none for an unreadable date; an unknown state allows.
TEST_F(IssueM6CustodyTest, PurchaseOrderDeletionWindow)
{
    const QStringList none = issueM6CustodyHooks().noDeletionStates;
    const QDateTime lastMinute(QDate(2024, 5, 1), QTime(23, 59, 59), Qt::LocalTime);
    const QDateTime nextDay(QDate(2024, 5, 2), QTime(0, 0, 1), Qt::LocalTime);
    struct Case {
        const char* name;
        const char* state;
        const char* end;
        QDateTime now;
        bool offered;
    } cases[] = {
        {"ordered, last minute of the last day", "1", "2024-05-01", lastMinute, true},
        {"ordered, just past midnight", "1", "2024-05-01", nextDay, false},
        {"partly dealt, at midnight exactly", "2", "2024-05-01", QDateTime(QDate(2024, 5, 2), QTime(0, 0), Qt::LocalTime), true},
        {"fully dealt", "3", "2099-01-01", lastMinute, false},
        {"wholly cancelled", "4", "2099-01-01", lastMinute, false},
        // A text code, read whole with blanks around it ignored.
        {"wholly cancelled, blanks around", " 4 ", "2099-01-01", lastMinute, false},
        {"a spelling the table does not give", "04", "2024-05-01", lastMinute, true},
        {"unknown state", "8", "2024-05-01", lastMinute, true},
        {"unreadable date", "1", "2024/05/01", lastMinute, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSale_PurchaseOrderQueryInfo row;
        row.stay = QString::fromUtf8(c.state);
        row.issueEndDate = QString::fromUtf8(c.end);
        EXPECT_EQ(IssueSale_TrudePlanOrderVC::offersDeletion(row, c.now, none), c.offered);
    }
}

// Purchase orders on the screen: state texts, the delete button by the window at the
// client's clock; deleting deletes the order tapped, then the list asks again.
TEST_F(IssueM6CustodyTest, PurchaseOrdersDeleteAndRequery)
{
    Clock::setCurrent(std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 0))));
    servlet.script(QStringLiteral("trust_purchaseorder_query"),
                   {listReply("trust_purchaseorder_query",
                                QStringLiteral("<REC><PI>5001</PI><ED>2026-12-20</ED><OS>1</OS><TQ>W1</TQ><FIP>北仓</FIP></REC>"
                                               "<REC><PI>5002</PI><ED>2026-12-14</ED><OS>2</OS></REC>"
                                               "<REC><PI>5003</PI><ED>2026-12-20</ED><OS>3</OS></REC>"))});
    servlet.script(QStringLiteral("trust_deletepurchase"), {protocolResult(QStringLiteral("trust_deletepurchase"), 0)});
    auto* list = show(new IssueM6_TrudePlanOrderVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 3; }, 10000));
    const auto cellAt = [&](int section) {
        return qobject_cast<IssueSale_FieldCell*>(list->tableView()->cellForRowAtIndexPath({section, 0}));
    };
    ASSERT_TRUE(cellAt(0) && cellAt(1) && cellAt(2));
    EXPECT_EQ(cellAt(0)->label(QStringLiteral("stay"))->text(), QStringLiteral("已委托"));
    EXPECT_EQ(cellAt(0)->label(QStringLiteral("warehouseName"))->text(), QStringLiteral("北仓"));
    EXPECT_EQ(cellAt(2)->label(QStringLiteral("stay"))->text(), QStringLiteral("全部成交"));
    EXPECT_FALSE(cellAt(0)->button(QStringLiteral("cancelButton"))->isHidden());
    EXPECT_TRUE(cellAt(1)->button(QStringLiteral("cancelButton"))->isHidden()) << "ended yesterday";
    EXPECT_TRUE(cellAt(2)->button(QStringLiteral("cancelButton"))->isHidden()) << "state 3";
    EXPECT_EQ(servlet.count(QStringLiteral("trust_purchaseorder_query")), 1);

    list->cancelClick(0);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_purchase_isOK"));
    pressAlert(1);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("trust_deletepurchase")), 0) << "cancelled";
    list->cancelClick(0);
    ASSERT_TRUE(waitAlert());
    pressAlert(0);
    ASSERT_TRUE(waitCount("trust_purchaseorder_query", 2));
    EXPECT_EQ(servlet.element(QStringLiteral("trust_deletepurchase"), QStringLiteral("PI")), QStringLiteral("5001"));
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_purchase_success"));
}

// Deals: "--" for a zero price and quantity, the amount as received, one row expanded.
TEST_F(IssueM6CustodyTest, DealsShowDashesForZeroAndExpand)
{
    servlet.script(QStringLiteral("trusttrade_query"),
                   {listReply("trusttrade_query",
                                QStringLiteral("<REC><TN>31</TN><PI>5001</PI><TP>0</TP><TQ>0</TQ><IC>0</IC></REC>"
                                               "<REC><TN>32</TN><PI>5002</PI><TP>12.5</TP><TQ>80</TQ><IC>1000.5</IC></REC>"))});
    auto* list = show(new IssueM6_TrustPlanTradeVC);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 2; }, 10000));
    const auto& rows = list->cardList()->rows();
    EXPECT_EQ(rows.at(0).text(QStringLiteral("tradePrice")), QStringLiteral("--"));
    EXPECT_EQ(rows.at(0).text(QStringLiteral("tradeQuantity")), QStringLiteral("--"));
    EXPECT_EQ(rows.at(0).text(QStringLiteral("tradeFand")), QStringLiteral("0"));
    EXPECT_EQ(rows.at(1).text(QStringLiteral("tradePrice")), QStringLiteral("12.50"));
    EXPECT_EQ(rows.at(1).text(QStringLiteral("tradeQuantity")), QStringLiteral("80"));
    list->cardList()->buttonShowLongCellClick(1);
    EXPECT_EQ(list->cardList()->selectedCellIndex(), 1);
    EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), {1, 0}), 185);
    EXPECT_EQ(list->cardList()->heightForRowAtIndexPath(list->tableView(), {0, 0}), 150);
}

// Orders and deals whose figures came as words stay listed, each such figure showing "--"
// (never the word), while the row's numbers and a figure that reads stay as sent.
TEST_F(IssueM6CustodyTest, OrdersAndDealsShowADashForAFigureThatDoesNotRead)
{
    const QString word = QStringLiteral("十二点五");
    servlet.script(QStringLiteral("trust_purchaseorder_query"),
                   {listReply("trust_purchaseorder_query",
                              QStringLiteral("<REC><PI>5001</PI><OS>1</OS><OP>%1</OP><OQ>%1</OQ><FIF>NaN</FIF><IP>%1</IP>"
                                             "<IF>7.71</IF></REC>")
                                  .arg(word))});
    servlet.script(QStringLiteral("trusttrade_query"),
                   {listReply("trusttrade_query",
                              QStringLiteral("<REC><TN>31</TN><PI>5001</PI><TP>12.5</TP><IC>%1</IC><TF>%1</TF></REC>").arg(word))});
    auto* orders = show(new IssueM6_TrudePlanOrderVC);
    ASSERT_TRUE(pumpUntil([&] { return orders->dataArray().size() == 1; }, 10000));
    auto* cell = qobject_cast<IssueSale_FieldCell*>(orders->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    for (const char* key : {"orderPrice", "orerQuantity", "freezeHandFund", "receivedFund"})
        EXPECT_EQ(cell->label(QLatin1String(key))->text(), QStringLiteral("--")) << key;
    EXPECT_EQ(cell->label(QStringLiteral("receivedHandFund"))->text(), QStringLiteral("7.71"));
    EXPECT_EQ(cell->label(QStringLiteral("issueID"))->text(), QStringLiteral("5001"));

    auto* deals = show(new IssueM6_TrustPlanTradeVC);
    ASSERT_TRUE(pumpUntil([&] { return deals->dataArray().size() == 1; }, 10000));
    const CardRow& deal = deals->cardList()->rows().at(0);
    EXPECT_EQ(deal.text(QStringLiteral("tradeFand")), QStringLiteral("--"));
    EXPECT_EQ(deal.text(QStringLiteral("handFand")), QStringLiteral("--"));
    EXPECT_EQ(deal.text(QStringLiteral("tradePrice")), QStringLiteral("12.50"));
    EXPECT_EQ(deal.text(QStringLiteral("tradeID")), QStringLiteral("31"));
}

// The twin's form hooks: a bill list of the same warehouse empties the choice, ending the
// field's editing on the warehouse already listed sends nothing, and a total of 0 shows
// empty on the verification page.
TEST_F(IssueM6CustodyTest, TwinHooksOfTheForm)
{
    servlet.script(QStringLiteral("warehouse_query"),
                   {listReply("warehouse_query", QStringLiteral("<REC><WI>W1</WI><WN>北仓</WN></REC>"))});
    servlet.script(QStringLiteral("issue_trust_bill_query"),
                   {listReply("issue_trust_bill_query",
                                QStringLiteral("<REC><BI>B1</BI><CQ>0.5</CQ></REC><REC><BI>B2</BI><CQ>100</CQ></REC>"))});
    IssueSaleCustodyHooks hooks = issueM6CustodyHooks();
    hooks.billReplyKeepsChoice = false;
    hooks.sameWarehouseConfirmQueries = false;
    hooks.zeroTotalShowsEmpty = true;
    auto* form = new IssueSale_TrustplanOrderplanVC(issueM6Profile(), hooks);
    form->setDataInfo(plan());
    show(form);
    ASSERT_TRUE(pumpUntil([&] { return form->houseArray().size() == 2; }, 10000));
    form->pickRow(1);
    form->textFieldDidEndEditing();
    ASSERT_TRUE(pumpUntil([&] { return form->dataArray().size() == 2; }, 10000));
    form->textFieldDidEndEditing();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("issue_trust_bill_query")), 1) << "the same warehouse again";

    form->selecButtonClick(0);
    form->submitAction();
    settle();
    auto* verify = overlay<IssueSale_TrustplanOrderVerifyVC>();
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->querty->text(), QString()) << "0.5 counts 0";
    verify->cancelButtonClick();
    settle();

    form->queryOrderData();   // a pull still asks
    ASSERT_TRUE(waitCount("issue_trust_bill_query", 2));
    ASSERT_TRUE(pumpUntil([&] { return form->selectArray().isEmpty(); }, 10000));
}

// The questions before a list's revocation or deletion go with the session they were asked
// in: once it ends (a re-logon, a log-out) the question closes by itself and nothing is
// sent; a tap that races the end sends nothing and says the session ended, never that the
// network is unavailable.
TEST_F(IssueM6CustodyTest, ListQuestionsGoWithTheirSession)
{
    Clock::setCurrent(std::make_shared<ManualClock>(QDateTime(QDate(2026, 12, 15), QTime(9, 0))));
    const struct {
        const char* name;
        const char* query;
        const char* row;
        const char* action;
        std::function<ViewController*()> make;
        std::function<int(ViewController*)> rows;
        std::function<void(ViewController*)> tap;
    } cases[] = {
        {"撤销申购", "issue_apply_query", "<REC><AI>9</AI><ED>2026-12-20</ED><STA>1</STA></REC>", "issue_deletepurchase",
         [] { return new IssueM6_IssueOrderQueryVC; },
         [](ViewController* v) { return int(static_cast<IssueM6_IssueOrderQueryVC*>(v)->dataArray().size()); },
         [](ViewController* v) { static_cast<IssueM6_IssueOrderQueryVC*>(v)->cancelClick(0); }},
        {"撤销托管申请", "issue_trustapply_query", "<REC><AI>7</AI><COI>9001</COI><AS>0</AS></REC>",
         "issue_trustapply_revoke", [] { return new IssueM6_TrustPlanQueryVC; },
         [](ViewController* v) { return int(static_cast<IssueM6_TrustPlanQueryVC*>(v)->dataArray().size()); },
         [](ViewController* v) { static_cast<IssueM6_TrustPlanQueryVC*>(v)->cancelButtonClick(0); }},
        {"撤销托管申购", "trust_purchaseorder_query", "<REC><PI>5001</PI><ED>2026-12-20</ED><OS>1</OS></REC>",
         "trust_deletepurchase", [] { return new IssueM6_TrudePlanOrderVC; },
         [](ViewController* v) { return int(static_cast<IssueM6_TrudePlanOrderVC*>(v)->dataArray().size()); },
         [](ViewController* v) { static_cast<IssueM6_TrudePlanOrderVC*>(v)->cancelClick(0); }},
    };
    const auto logOn = [this] {
        IssueSaleSession s;
        s.marketID = QStringLiteral("11");
        s.traderID = QStringLiteral("demo001");
        s.sessionID = 88;
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QLatin1String(kSubscribe)));
        IssueM6_MemoryData::GetInstance()->refill(s);
    };
    const QString ended = ConfirmationSession::endedText(issueM6Profile().module);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool racing : {false, true}) {
            SCOPED_TRACE(racing ? "a tap racing the end" : "the session ends under it");
            servlet.script(QLatin1String(c.query), {listReply(c.query, QString::fromUtf8(c.row))});
            ViewController* list = show(c.make());
            ASSERT_TRUE(pumpUntil([&] { return c.rows(list) == 1; }, 10000));
            c.tap(list);
            ASSERT_TRUE(waitAlert());
            QPointer<AlertController> asked = AlertController::topAlert();
            ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
            SessionStore::disposeProfile(issueM6Profile().module);
            if (racing) {
                asked->pressAction(0);
                ASSERT_TRUE(pumpUntil([&] { return alertText() == ended; })) << alertText().toStdString();
            } else {
                ASSERT_TRUE(pumpUntil([&] { return !asked; })) << "the question closed by itself";
            }
            settle();
            EXPECT_EQ(servlet.count(QLatin1String(c.action)), 0);
            AlertController::dismissPresentedAlerts();
            nav->popToRootViewController(false);
            settle();
            logOn();
        }
    }
}
