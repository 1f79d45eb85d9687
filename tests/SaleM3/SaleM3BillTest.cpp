// The sale M3 module's bill pages: its names for the M3 bill records, and the generation's
// bill page cases under its profile, names and texts (its own words when nothing is held).
#include "SaleM3/SaleM3_BillScreens.h"
#include "SaleM3/SaleM3_Classes.h"
#include "TradeKit/RetiredThreads.h"
#include "support/IssueSaleM3BillCases.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test::m3bill;
using namespace qorv::test;

namespace {

struct SaleM3BillTwin {
    static const IssueSaleProfile& profile() { return saleM3Profile(); }
    static QString text(const char* key) { return Bundle(QStringLiteral("SaleM3Bundle")).localizedString(QLatin1String(key)); }
    static QString billNotification() { return QStringLiteral("SaleM3_broadcast_bill_status"); }
    static QString noHoldingsText() { return QString::fromUtf8("没有存货量"); }
    static QString unknownBillStateText() { return QStringLiteral("--"); }
    static QString unknownCostStateText() { return QStringLiteral("--"); }
    static void registerScreens() { SaleM3_Trade::registerScreens(); }
    using Password = SaleM3_SetBillPasswordViewController;
    using Owner = SaleM3_ChangBillOwnerViewController;
    using List = SaleM3_BillQueryViewController;
    using Register = SaleM3_BillRegisterViewController;
    using Numbers = SaleM3_ChooseLabelViewController;
    using Online = SaleM3_DeliverOnlineViewController;
    using Costs = SaleM3_BIllLoadingCostViewController;
    using Bill = SaleM3_BillLoadingQueryInfo;
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(SaleM3, IssueSaleM3BillScreens, SaleM3BillTwin);

// The module's bill records are the generation's under its own names: requests, replies
// and rows made and described as "SaleM3_", the protocols unchanged, and the consignee's
// identity card and phone kept out of the logged document and the description while the
// wire carries them.
TEST(SaleM3BillRecords, TheGenerationsRecordsUnderTheModulesNames)
{
    SaleM3_BillLoadingQueryRequestVO bills;
    EXPECT_EQ(bills.getProtocolName(), QStringLiteral("bill_loading_query"));
    auto reply = std::dynamic_pointer_cast<IssueSaleM3_BillLoadingQueryResponseVO>(bills.getResponseVO());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), QStringLiteral("SaleM3_BillLoadingQueryResponseVO"));
    reply->setValueFromXmlStr(
        QString::fromUtf8("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='bill_loading_query'><RESULT><RETCODE>0</RETCODE>"
                          "<MESSAGE></MESSAGE></RESULT><RESULTLIST><REC><B_ID>900001</B_ID><CO_N>普洱饼茶</CO_N>"
                          "<I_N>1</I_N></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &bills);
    ASSERT_TRUE(reply->resultList && reply->resultList->billLoadingQueryArray.size() == 1);
    const auto& row = *reply->resultList->billLoadingQueryArray.first();
    EXPECT_EQ(row.className(), QStringLiteral("SaleM3_BillLoadingQueryInfo"));
    EXPECT_EQ(row.isNotValue(), 1);
    EXPECT_EQ(SaleM3_BillControlStatusRequestVO().getProtocolName(), QStringLiteral("bill_control_stauts"));
    EXPECT_EQ(SaleM3_CancelOnlineDistributionRequestVO().getResponseVO()->className(),
              QStringLiteral("SaleM3_CancelOnlineDistributionResponseVO"));

    SaleM3_SubmitOnlineDistributionRequestVO apply;
    apply.userID = QStringLiteral("demo001");
    apply.billID = QStringLiteral("900001");
    apply.deliveryName = QString::fromUtf8("林小满");
    apply.idCard = QStringLiteral("11010519491231002X");
    apply.phone = QStringLiteral("13800138000");
    apply.sessionID = QStringLiteral("88");
    EXPECT_TRUE(apply.getXmlString(true).contains(QStringLiteral("<ID>11010519491231002X</ID><P>13800138000</P>")));
    for (const QString& shown : {apply.getMaskedXmlString(true), apply.description()}) {
        EXPECT_FALSE(shown.contains(QStringLiteral("11010519491231002X"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("13800138000"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QString::fromUtf8("林小满"))) << "only the secrets are masked";
    }
}

namespace {

class SaleM3BillContainerTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        SaleM3_Trade::registerScreens();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        settle();
        SessionStore::disposeProfile(saleM3Profile().module);
        RetiredThreads::reapAll();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }
};

} // namespace

// Keys 10 to 13 select registration, owner change, the bill list and the costs, each the
// module's own page; a key past 13 leaves the tab shown as it was.
TEST_F(SaleM3BillContainerTest, KeysSelectTheBillPagesAndAKeyPast13KeepsTheTab)
{
    SaleM3_BillMainViewController container;
    container.loadViewIfNeeded();
    ASSERT_EQ(container.pageCount(), 4);
    const struct {
        quint64 key;
        qint64 tab;
        const char* page;
    } cases[] = {
        {10, 0, "SaleM3_BillRegisterViewController"},   {11, 1, "SaleM3_ChangBillOwnerViewController"},
        {12, 2, "SaleM3_BillQueryViewController"},      {13, 3, "SaleM3_BIllLoadingCostViewController"},
        {14, 3, "SaleM3_BIllLoadingCostViewController"}, {11, 1, "SaleM3_ChangBillOwnerViewController"},
        {99, 1, "SaleM3_ChangBillOwnerViewController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        container.setSelectWithE_IssueM6FunctionKey(c.key);
        settle();
        EXPECT_EQ(container.selectVC(), c.tab);
        ViewController* page = container.pageController(int(c.tab));
        ASSERT_TRUE(page);
        EXPECT_EQ(QLatin1String(page->metaObject()->className()), QLatin1String("qorv::") + QLatin1String(c.page));
    }
}
