// One-step settlement, the delivery address book and the web delivery page of the sale
// module against a loopback server answering literal documents. Enciphered values are
// the output of an independent tool: openssl enc -des-cbc with the key "p7Dn3qRw" as key
// and vector, Base64.
#include "SaleM6BillSession.h"

#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "platform/Settings.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebPage.h"

#include <QFontMetricsF>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kCardPlain = QStringLiteral("11010519491231002X");
const QString kCardCipher = QStringLiteral("HZzEWvFWMOpxskEanUqojVMvbCW9y/5M");
const QString kPhonePlain = QStringLiteral("13800138000");
const QString kPhoneCipher = QStringLiteral("V8JylfcriothnwsEKt2PzQ==");

QString addressRow(const char* id, const QString& card, const QString& phone, const char* isDefault)
{
    return QStringLiteral("<REC><ADI>%1</ADI><RVN>林小满</RVN><RID>%2</RID><RVP>%3</RVP><RVAD>茶博园路8号</RVAD>"
                          "<RVPC>354300</RVPC><IDAD>%4</IDAD></REC>")
        .arg(QLatin1String(id), card, phone, QLatin1String(isDefault));
}

class SaleM6SettlementTest : public SaleM6BillSession {
protected:
    // A settlement form holding 210001 (500) in WH01 (300) with a unit of 10, the default
    // consignee filled in, and 3 units for the day given.
    SaleM6_OneStepSettlementVC* readyForm()
    {
        servlet.script(QStringLiteral("issue_enable_delivery_query"),
                       {saleBillList("issue_enable_delivery_query", QStringLiteral("<REC><COI>210001</COI><DQ>500</DQ></REC>"))});
        servlet.script(QStringLiteral("issue_warehouse_query"),
                       {saleBillList("issue_warehouse_query",
                                     QStringLiteral("<REC><COI>210001</COI><WHI>WH01</WHI><WHN>一号库</WHN><Q>300</Q></REC>"
                                                    "<REC><COI>210001</COI><WHI>WH02</WHI><WHN>二号库</WHN><Q>800</Q></REC>"))});
        servlet.script(QStringLiteral("delivery_address_query"),
                       {saleBillList("delivery_address_query", addressRow("301", kCardCipher, kPhoneCipher, "1"))});
        servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
        auto* form = show(new SaleM6_OneStepSettlementVC);
        EXPECT_TRUE(pumpUntil([&] { return form->holdings().size() == 1 && form->currentAddress().has_value(); }, 10000));
        form->chooseCommodity(0);
        EXPECT_TRUE(pumpUntil([&] { return form->warehouses().size() == 2; }, 10000));
        form->chooseWarehouse(0);
        form->textFieldDidEndEditing(form->tx_warehouse);
        EXPECT_TRUE(pumpUntil([&] { return form->chosenUnit() == 10; }, 10000));
        form->tx_deliveryRate->setText(QStringLiteral("3"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        EXPECT_TRUE(pumpUntil([&] { return form->tx_deliveryQty->text() == QStringLiteral("30"); }, 10000));
        form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
        return form;
    }
};

} // namespace

// Rules 6 to 12 after the delivery's own: the first failing one speaks; self pick-up asks
// no address, post code or phone.
TEST(SaleM6Consignee, RulesInOrder)
{
    const SaleM6_ConsigneeInput good{QStringLiteral("林小满"), kCardPlain, QStringLiteral("茶博园路8号"), QStringLiteral("354300"),
                                     kPhonePlain, false};
    struct Row {
        const char* name;
        std::function<void(SaleM6_ConsigneeInput&)> change;
        const char* message;
    };
    const Row rows[] = {
        {"all given, delivery", [](SaleM6_ConsigneeInput&) {}, ""},
        {"no name", [](SaleM6_ConsigneeInput& c) { c.name.clear(); c.idCard.clear(); }, "提货人不能为空"},
        {"no card", [](SaleM6_ConsigneeInput& c) { c.idCard.clear(); c.address.clear(); }, "提货人证件号不能为空"},
        {"sixteen digits", [](SaleM6_ConsigneeInput& c) { c.idCard = QStringLiteral("1101051949123100"); }, "提货人证件号格式不正确"},
        {"no address", [](SaleM6_ConsigneeInput& c) { c.address.clear(); c.phone.clear(); }, "收货地址不能为空"},
        {"no post code", [](SaleM6_ConsigneeInput& c) { c.postCode.clear(); }, "邮编不能为空"},
        {"no phone", [](SaleM6_ConsigneeInput& c) { c.phone.clear(); }, "电话不能为空"},
        {"self pick-up skips the last three",
         [](SaleM6_ConsigneeInput& c) { c.selfPickUp = true; c.address.clear(); c.postCode.clear(); c.phone.clear(); }, ""},
        {"self pick-up still checks the card",
         [](SaleM6_ConsigneeInput& c) { c.selfPickUp = true; c.idCard = QStringLiteral("abc"); }, "提货人证件号格式不正确"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SaleM6_ConsigneeInput in = good;
        row.change(in);
        EXPECT_EQ(saleM6ConsigneeFailure(in), QString::fromUtf8(row.message));
    }
}

// The book's five rules: the card only present, the phone a positive integer.
TEST(SaleM6Consignee, AddressBookRules)
{
    const SaleM6_ConsigneeInput good{QStringLiteral("陈一舟"), QStringLiteral("abc"), QStringLiteral("茶博园路8号"),
                                     QStringLiteral("3"), kPhonePlain, false};
    const QList<QPair<std::function<void(SaleM6_ConsigneeInput&)>, const char*>> rows = {
        {[](SaleM6_ConsigneeInput&) {}, ""},
        {[](SaleM6_ConsigneeInput& c) { c.name.clear(); }, "tx_name_nil"},
        {[](SaleM6_ConsigneeInput& c) { c.idCard.clear(); }, "tx_idNum_nil"},
        {[](SaleM6_ConsigneeInput& c) { c.phone = QStringLiteral("013800138000"); }, "tx_phoneNum_nil"},
        {[](SaleM6_ConsigneeInput& c) { c.phone = QStringLiteral("138-0013"); }, "tx_phoneNum_nil"},
        {[](SaleM6_ConsigneeInput& c) { c.address.clear(); }, "tx_address_nil"},
        {[](SaleM6_ConsigneeInput& c) { c.postCode.clear(); }, "tx_postCode_nil"},
    };
    for (const auto& [change, key] : rows) {
        SaleM6_ConsigneeInput in = good;
        change(in);
        EXPECT_EQ(saleM6AddressFailure(in), QLatin1String(key)) << key;
    }
}

// Length limits are judged on the text before the change; a removal is always taken.
TEST_F(SaleM6SettlementTest, LengthLimits)
{
    auto* form = show(new SaleM6_OneStepSettlementVC);
    const struct {
        TextField* field;
        int limit;
    } rows[] = {{form->takePeopleIDTF, 21}, {form->cellPhoneTF, 14}, {form->addressTV, 64}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field->objectName().toStdString());
        const QString below(row.limit - 1, QLatin1Char('1'));
        const QString full(row.limit, QLatin1Char('1'));
        EXPECT_TRUE(row.field->acceptsChange(below, below.size(), 0, QStringLiteral("1")));
        EXPECT_FALSE(row.field->acceptsChange(full, full.size(), 0, QStringLiteral("1")));
        EXPECT_TRUE(row.field->acceptsChange(full, full.size() - 1, 1, QString())) << "a removal";
    }
}

// Opening fills the default consignee (QF "1", deciphered); the fee query of self pick-up
// and its panel without the delivery fee; the settlement's document with the card
// enciphered and no delivery elements; one settlement while it is out; success posts the
// status, shows the fallback and resets the form keeping the consignee.
TEST_F(SaleM6SettlementTest, SelfPickUpSettles)
{
    auto* form = readyForm();
    EXPECT_EQ(documentOf("delivery_address_query"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><QF>1</QF>"));
    EXPECT_EQ(pathsOf("delivery_address_query"), QStringList{QLatin1String(kSaleBillServlet)});
    EXPECT_EQ(form->takePeopleTF->text(), QStringLiteral("林小满"));
    EXPECT_EQ(form->takePeopleIDTF->text(), kCardPlain);
    EXPECT_EQ(form->cellPhoneTF->text(), kPhonePlain);
    EXPECT_TRUE(form->isSelfPickUp());
    EXPECT_TRUE(form->addressTV->isHidden());

    servlet.script(QStringLiteral("simple_delivery_fund_query"),
                   {saleBillResult("simple_delivery_fund_query", 0, {},
                                   QStringLiteral("<DF>60.00</DF><IF>15.00</IF><SF>9.00</SF><TF>6.00</TF><DVF>0.00</DVF>"))});
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000)) << alertText().toStdString();
    EXPECT_EQ(documentOf("simple_delivery_fund_query"),
              QStringLiteral("<U>demo001</U><SI>6000000001</SI><DT>1</DT><COI>210001</COI><WI>WH01</WI><DQ>3</DQ>"
                             "<DD>2026-12-15</DD><OAT>0</OAT>"));
    IssueSale_BillAlertVC* page = form->overlayPage();
    EXPECT_EQ(page->label(QStringLiteral("freezeTreadeFund"))->text(), QStringLiteral("60.00"));
    EXPECT_EQ(page->label(QStringLiteral("freezeHostingFund"))->text(), QStringLiteral("6.00"));
    EXPECT_FALSE(page->label(QStringLiteral("freezeDeliveryFund"))) << "no delivery fee line for self pick-up";

    const int statuses = observe("SaleM6_broadcast_bill_status");
    servlet.script(QStringLiteral("simple_delivery"), {saleBillResult("simple_delivery", 0)});
    page->quiteButtonClick();
    EXPECT_TRUE(form->isApplying());
    form->getBillLoadingRegister();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("submit_success"));
    EXPECT_EQ(servlet.count(QStringLiteral("simple_delivery")), 1) << "one settlement";
    EXPECT_EQ(documentOf("simple_delivery"),
              QStringLiteral("<U>demo001</U><SI>6000000001</SI><DT>1</DT><COI>210001</COI><WI>WH01</WI><DQ>3</DQ>"
                             "<DD>2026-12-15</DD><DP>林小满</DP><IN>%1</IN><OAT>0</OAT><DA></DA><PC></PC><TEL></TEL><DVF></DVF>")
                  .arg(kCardCipher));
    EXPECT_EQ(posts(statuses), 1);
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_EQ(form->takePeopleTF->text(), QStringLiteral("林小满")) << "the consignee stays";
    EXPECT_FALSE(logged().contains(kCardPlain)) << "the card never reaches the log";
    EXPECT_FALSE(logged().contains(kCardCipher));
}

// Delivery: the address block shows; the panel has the delivery fee; the document carries
// the address, post code, enciphered phone and the fee as quoted.
TEST_F(SaleM6SettlementTest, DeliverySettlesWithTheQuotedFee)
{
    auto* form = readyForm();
    form->outTypeBtnCick(form->deliveryBtn);
    EXPECT_FALSE(form->isSelfPickUp());
    EXPECT_FALSE(form->addressTV->isHidden());
    form->outTypeBtnCick(form->deliveryBtn);
    EXPECT_FALSE(form->isSelfPickUp()) << "the selected button changes nothing";
    servlet.script(QStringLiteral("simple_delivery_fund_query"),
                   {saleBillResult("simple_delivery_fund_query", 0, {},
                                   QStringLiteral("<DF>60.00</DF><IF>15.00</IF><SF>9.00</SF><TF>6.00</TF><DVF>18.0</DVF>"))});
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000)) << alertText().toStdString();
    EXPECT_TRUE(documentOf("simple_delivery_fund_query").endsWith(QStringLiteral("<OAT>1</OAT>")));
    ASSERT_TRUE(form->overlayPage()->label(QStringLiteral("freezeDeliveryFund")));
    EXPECT_EQ(form->overlayPage()->label(QStringLiteral("freezeDeliveryFund"))->text(), QStringLiteral("18.0"));
    servlet.script(QStringLiteral("simple_delivery"), {saleBillResult("simple_delivery", 0, QStringLiteral("已受理"))});
    form->overlayPage()->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("已受理"));
    EXPECT_EQ(documentOf("simple_delivery"),
              QStringLiteral("<U>demo001</U><SI>6000000001</SI><DT>1</DT><COI>210001</COI><WI>WH01</WI><DQ>3</DQ>"
                             "<DD>2026-12-15</DD><DP>林小满</DP><IN>%1</IN><OAT>1</OAT><DA>茶博园路8号</DA><PC>354300</PC>"
                             "<TEL>%2</TEL><DVF>18.0</DVF>")
                  .arg(kCardCipher, kPhoneCipher));
    EXPECT_TRUE(form->isSelfPickUp()) << "a reset returns to self pick-up";
    EXPECT_FALSE(logged().contains(kPhonePlain));
}

// A failed consignee rule sends nothing; the cancel notice resets the form and keeps the
// consignee; an empty default reply changes nothing.
TEST_F(SaleM6SettlementTest, RuleFailureAndCancelNotice)
{
    auto* form = readyForm();
    form->takePeopleIDTF->setText(QStringLiteral("1101051949123100"));
    form->subRegisterBillClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("提货人证件号格式不正确"));
    EXPECT_EQ(servlet.count(QStringLiteral("simple_delivery_fund_query")), 0);
    AlertController::dismissPresentedAlerts();
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("SaleM6_broadcast_bill_cancel"));
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_EQ(form->takePeopleTF->text(), QStringLiteral("林小满"));

    servlet.script(QStringLiteral("delivery_address_query"), {saleBillList("delivery_address_query", QString())});
    auto* empty = show(new SaleM6_OneStepSettlementVC);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_query")) == 2; }, 10000));
    settle();
    EXPECT_FALSE(empty->currentAddress());
    EXPECT_TRUE(empty->takePeopleTF->text().isEmpty());
}

// An address of two lines is read whole on its card at the phone's width, every line of
// the card inside the row's height, the default mark beside the buttons clear of them.
TEST_F(SaleM6SettlementTest, AddressBookShowsATwoLineAddressWhole)
{
    const QString address = QStringLiteral("福建省南平市武夷山市崇安街道茶博园路8号武夷山国家级旅游度假区三期二栋");
    servlet.script(QStringLiteral("delivery_address_query"),
                   {saleBillList("delivery_address_query",
                                 addressRow("301", kCardCipher, kPhoneCipher, "1")
                                     .replace(QStringLiteral("茶博园路8号"), address))});
    auto* book = show(new SaleM6_AddressVC);
    ASSERT_TRUE(pumpUntil([&] { return book->addressesArray().size() == 1; }, 10000));
    settle();
    auto* cell = qobject_cast<IssueSale_FieldCell*>(book->tableView()->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(pumpUntil([&] { return cell->width() > 0; }));
    const Label* shown = cell->label(QStringLiteral("addressLabel"));
    EXPECT_EQ(shown->text(), address);
    const QFontMetricsF metrics(shown->effectiveFont());
    EXPECT_GT(metrics.horizontalAdvance(address), shown->width()) << "the sample needs two lines";
    const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, shown->width(), 1000), Qt::TextWordWrap, address);
    EXPECT_LE(wrapped.height(), shown->height()) << "both lines fit";
    const qreal rowHeight = book->heightForRowAtIndexPath(book->tableView(), IndexPath{0, 0});
    for (const QWidget* w : cell->findChildren<QWidget*>())
        if (w->isVisibleTo(cell)) EXPECT_LE(w->geometry().bottom(), rowHeight) << qPrintable(w->objectName());
    const Label* mark = cell->label(QStringLiteral("defaultAddressLabel"));
    EXPECT_LE(QFontMetricsF(mark->effectiveFont()).horizontalAdvance(mark->text()), mark->width());
    EXPECT_LE(mark->geometry().right(), cell->button(QStringLiteral("editBtn"))->x());
}

// The book: the default row has no default button; a value that does not decipher shows
// empty; a tap returns the address only to an opener that asked; setting the default asks
// nothing and reloads after the success alert; a cancelled deletion sends nothing.
TEST_F(SaleM6SettlementTest, AddressBookRowsChoiceDefaultAndDeletion)
{
    servlet.script(QStringLiteral("delivery_address_query"),
                   {saleBillList("delivery_address_query", addressRow("301", kCardCipher, kPhoneCipher, "1") +
                                                               addressRow("302", QStringLiteral("not*base64"), kPhoneCipher, "0"))});
    auto* book = show(new SaleM6_AddressVC);
    ASSERT_TRUE(pumpUntil([&] { return book->addressesArray().size() == 2; }, 10000));
    EXPECT_EQ(documentOf("delivery_address_query"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><QF>2</QF>"));
    EXPECT_EQ(book->addressesArray().at(0).idCardNum, kCardPlain);
    EXPECT_TRUE(book->addressesArray().at(1).idCardNum.isEmpty()) << "undecipherable: empty";
    EXPECT_TRUE(book->headerView()->isHidden());
    auto* cell = qobject_cast<IssueSale_FieldCell*>(book->cellForRowAtIndexPath(book->tableView(), IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->button(QStringLiteral("setDefaultAddressBtn"))->isHidden());
    // The ID card number shows whole, shrunk into its column; it ended in "…".
    const Label* card = cell->label(QStringLiteral("idCardLabel"));
    ASSERT_TRUE(pumpUntil([&] { return card->width() > 0; }));
    EXPECT_EQ(card->text(), kCardPlain);
    EXPECT_LE(QFontMetricsF(card->effectiveFont()).horizontalAdvance(card->text()), card->width());
    cell = qobject_cast<IssueSale_FieldCell*>(book->cellForRowAtIndexPath(book->tableView(), IndexPath{1, 0}));
    EXPECT_FALSE(cell->button(QStringLiteral("setDefaultAddressBtn"))->isHidden());

    book->didSelectRowAtIndexPath(book->tableView(), IndexPath{1, 0});
    EXPECT_EQ(nav->topViewController(), book) << "no choice block: a tap does nothing";

    servlet.script(QStringLiteral("delivery_address_def"), {saleBillResult("delivery_address_def", 0)});
    book->setDefaultAddressBtnClick(1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("submit_success"));
    EXPECT_EQ(documentOf("delivery_address_def"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><OPR>2</OPR><ADI>302</ADI>"));
    const int queries = servlet.count(QStringLiteral("delivery_address_query"));
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_query")) == queries + 1; }, 10000));

    book->deleteBtenClick(0);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("confirmDeleteAddress"));
    AlertController::topAlert()->pressAction(1);
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("delivery_address_def")), 1) << "cancelled: nothing sent";
    book->deleteBtenClick(0);
    ASSERT_TRUE(waitAlert());
    AlertController::topAlert()->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_def")) == 2; }, 10000));
    EXPECT_EQ(documentOf("delivery_address_def"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><OPR>1</OPR><ADI>301</ADI>"));

    // Pushed by the settlement form: a tap returns the address and closes the book.
    SaleM6_AddressModel chosen;
    book->chooseAddressBlock = [&](const SaleM6_AddressModel& a) { chosen = a; };
    ASSERT_TRUE(pumpUntil([&] { return !AlertController::topAlert() || (AlertController::topAlert()->pressAction(0), true); }));
    book->didSelectRowAtIndexPath(book->tableView(), IndexPath{0, 0});
    EXPECT_EQ(chosen.addressID, QStringLiteral("301"));
    EXPECT_NE(nav->topViewController(), book);
}

// Adding sends OPR "1" without ADI, editing OPR "2" with it; both encipher the card and
// the phone; a failed rule sends nothing; success pops after its alert.
TEST_F(SaleM6SettlementTest, AddAndEditDocuments)
{
    auto* add = new SaleM6_AddOrSetAddressVC;
    add->isAdd = true;
    show(add);
    add->nameTF->setText(QStringLiteral("陈一舟"));
    add->idNumTF->setText(kCardPlain);
    add->phoneNumTF->setText(QStringLiteral("0138"));
    add->addressTV->setText(QStringLiteral("茶博园路8号"));
    add->postcodeTF->setText(QStringLiteral("354300"));
    add->commitBtnClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("tx_phoneNum_nil"));
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(servlet.count(QStringLiteral("delivery_address_update")), 0);

    add->phoneNumTF->setText(kPhonePlain);
    servlet.script(QStringLiteral("delivery_address_update"), {saleBillResult("delivery_address_update", 0)});
    add->commitBtnClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(documentOf("delivery_address_update"),
              QStringLiteral("<U>demo001</U><SI>6000000001</SI><OPR>1</OPR><ADI></ADI><RVN>陈一舟</RVN><RID>%1</RID>"
                             "<RVP>%2</RVP><RVAD>茶博园路8号</RVAD><RVPC>354300</RVPC>")
                  .arg(kCardCipher, kPhoneCipher));
    EXPECT_EQ(pathsOf("delivery_address_update"), QStringList{QLatin1String(kSaleBillServlet)});
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_NE(nav->topViewController(), add) << "popped after the alert";

    auto* edit = new SaleM6_AddOrSetAddressVC;
    edit->isAdd = false;
    SaleM6_AddressModel model;
    model.addressID = QStringLiteral("302");
    model.name = QStringLiteral("陈一舟");
    model.idCardNum = kCardPlain;
    model.phoneNum = kPhonePlain;
    model.address = QStringLiteral("茶博园路9号");
    model.postcode = QStringLiteral("354300");
    edit->addressModel = model;
    show(edit);
    EXPECT_EQ(edit->idNumTF->text(), kCardPlain);
    edit->commitBtnClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_TRUE(documentOf("delivery_address_update").startsWith(
        QStringLiteral("<U>demo001</U><SI>6000000001</SI><OPR>2</OPR><ADI>302</ADI>")));
    EXPECT_FALSE(logged().contains(kPhonePlain));
}

// A change of the book whose answer is lost after it went out may stand: the trader hears
// that the outcome is unknown, never a retry invitation. A default or a deletion has the
// book ask again at once, its rows' buttons waiting for that answer; an added address is
// not sent a second time: the form goes back to the book, which asks again as it shows.
TEST_F(SaleM6SettlementTest, AChangeOfTheBookWhoseAnswerIsLostIsUnknown)
{
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
        saleM6Profile().module.bundle());
    servlet.script(QStringLiteral("delivery_address_query"),
                   {saleBillList("delivery_address_query", addressRow("301", kCardCipher, kPhoneCipher, "1") +
                                                               addressRow("302", kCardCipher, kPhoneCipher, "0"))});
    auto* book = show(new SaleM6_AddressVC);
    ASSERT_TRUE(pumpUntil([&] { return book->addressesArray().size() == 2; }, 10000));
    const auto buttonsTakeTaps = [&] {
        auto* cell = qobject_cast<IssueSale_FieldCell*>(book->cellForRowAtIndexPath(book->tableView(), IndexPath{1, 0}));
        return cell && cell->button(QStringLiteral("setDefaultAddressBtn"))->isEnabled() &&
               cell->button(QStringLiteral("deleteBtn"))->isEnabled();
    };
    EXPECT_TRUE(buttonsTakeTaps());

    // The book's query after the lost answer is held, so the rows can be seen waiting.
    auto exchange = std::make_shared<FailExchange>();
    exchange->setBodyMarker("name='delivery_address_query'");
    exchange->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(exchange);
    servlet.script(QStringLiteral("delivery_address_def"), {QByteArray()});
    const int queries = servlet.count(QStringLiteral("delivery_address_query"));
    book->setDefaultAddressBtnClick(1);
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), unknown);
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_def")) == 1; }, 10000));
    EXPECT_FALSE(buttonsTakeTaps()) << "the rows wait for the book's answer";
    AlertController::dismissPresentedAlerts();
    book->setDefaultAddressBtnClick(1);
    book->deleteBtenClick(1);
    settle();
    EXPECT_EQ(AlertController::topAlert(), nullptr) << "a tap meanwhile asks nothing";
    EXPECT_EQ(servlet.count(QStringLiteral("delivery_address_def")), 1) << "nothing sent again";
    exchange->release();
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_query")) == queries + 1; }, 10000))
        << "the book asks again at once";
    ASSERT_TRUE(pumpUntil([&] { return buttonsTakeTaps(); }, 10000));

    // An added address: the form goes back to the book, which asks again as it shows.
    exchange->setFault(FailExchange::Fault::None);
    auto* add = new SaleM6_AddOrSetAddressVC;
    add->isAdd = true;
    show(add);
    const QPointer<SaleM6_AddOrSetAddressVC> form(add);
    add->nameTF->setText(QStringLiteral("陈一舟"));
    add->idNumTF->setText(kCardPlain);
    add->phoneNumTF->setText(kPhonePlain);
    add->addressTV->setText(QStringLiteral("茶博园路8号"));
    add->postcodeTF->setText(QStringLiteral("354300"));
    servlet.script(QStringLiteral("delivery_address_update"), {QByteArray()});
    const int before = servlet.count(QStringLiteral("delivery_address_query"));
    add->commitBtnClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), unknown);
    EXPECT_EQ(nav->topViewController(), book) << "the form sends the address no more";
    ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("delivery_address_query")) == before + 1; }, 10000));
    if (form) form->commitBtnClick();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("delivery_address_update")), 1);
}

// The web page's address: parameters percent-encoded, "&" after an existing query, the
// 64-bit session in full; another scheme and a failed load show the fixed text; titles
// and texts by kind; the session masked in the log.
TEST_F(SaleM6SettlementTest, WebDeliveryPage)
{
    struct Row {
        const char* site;
        const char* trader;
        const char* expected;
    };
    const Row rows[] = {
        {"http://h/d", "demo001", "http://h/d?sessionID=6000000001&userID=demo001&FromModuleID=10&FromLogonType=mobile&LogonType=web"},
        {"http://h/d?x=1", "demo001", "http://h/d?x=1&sessionID=6000000001&userID=demo001&FromModuleID=10&FromLogonType=mobile&LogonType=web"},
        {"http://h/d", "a&b=c#d", "http://h/d?sessionID=6000000001&userID=a%26b%3Dc%23d&FromModuleID=10&FromLogonType=mobile&LogonType=web"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IssueSale_DeliveryWebVC::addressWith(QLatin1String(row.site), 6000000001, QLatin1String(row.trader),
                                                       QStringLiteral("10")),
                  QLatin1String(row.expected))
            << row.trader;

    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    const auto open = [&](const QString& site, bool isTrade) {
        const auto memory = SaleM6_MemoryData::GetInstance();
        IssueSaleSession session = *memory->session();
        session.deliveryURL = site;
        session.moduleID = QStringLiteral("10");
        memory->publish(IssueSale_MemoryData::kSession, std::move(session));
        auto* page = new SaleM6_DeliveryWebViewController;
        page->setIsTrade(isTrade);
        return show(page);
    };
    auto* trade = open(QStringLiteral("http://127.0.0.1:1/sale-delivery/index.html"), true);
    auto* fake = qobject_cast<FakeWebPage*>(trade->webView());
    ASSERT_TRUE(fake);
    EXPECT_EQ(fake->url().toString(),
              QStringLiteral("http://127.0.0.1:1/sale-delivery/index.html?sessionID=6000000001&userID=demo001&FromModuleID=10"
                             "&FromLogonType=mobile&LogonType=web"));
    EXPECT_TRUE(logged().contains(QStringLiteral("sessionID=******")));
    EXPECT_FALSE(logged().contains(QStringLiteral("6000000001")));
    auto* store = open(QStringLiteral("file:///etc/passwd"), false);
    auto* storeFake = qobject_cast<FakeWebPage*>(store->webView());
    ASSERT_TRUE(storeFake);
    EXPECT_NE(storeFake->url().scheme(), QStringLiteral("file")) << "no other scheme loads";
    EXPECT_EQ(storeFake->html(), QStringLiteral("商城提货加载失败,请稍后重试!"));
    EXPECT_TRUE(fake->html().isNull());
    EXPECT_EQ(trade->title(), text("bill_isOK"));
    EXPECT_EQ(store->title(), text("billQuerySellStoryTitle"));
    fake->finishLoad(false);
    EXPECT_EQ(fake->html(), QStringLiteral("交收加载失败,请稍后重试!")) << "a failed load shows the fixed text";
    WebPage::setFactory({});
}

// The question before deleting an address goes with its session: a tap that lands once the
// session has ended (a re-logon under the question) deletes nothing and says the session
// ended.
TEST_F(SaleM6SettlementTest, TheDeletionQuestionGoesWithItsSession)
{
    servlet.script(QStringLiteral("delivery_address_query"),
                   {saleBillList("delivery_address_query", addressRow("301", kCardCipher, kPhoneCipher, "1"))});
    auto* book = show(new SaleM6_AddressVC);
    ASSERT_TRUE(pumpUntil([&] { return book->addressesArray().size() == 1; }, 10000));
    book->deleteBtenClick(0);
    ASSERT_TRUE(waitAlert());
    QPointer<AlertController> asked = AlertController::topAlert();
    ASSERT_TRUE(qobject_cast<SessionConfirmation*>(asked.data()));
    const QString ended = ConfirmationSession::endedText(saleM6Profile().module);
    SessionStore::disposeProfile(saleM6Profile().module);
    asked->pressAction(0);
    ASSERT_TRUE(pumpUntil([&] { return alertText() == ended; })) << alertText().toStdString();
    settle();
    EXPECT_EQ(servlet.count(QStringLiteral("delivery_address_def")), 0);
}
