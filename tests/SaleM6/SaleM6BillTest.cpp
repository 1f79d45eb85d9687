// The sale module's bill side against a loopback server answering literal documents on
// its three servlets (delivery, trade, bill): the bill service class, the delivery form
// with its unit looked up on the trade servlet, the delivery records, and the transfer
// application and records.
#include "SaleM6BillSession.h"
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/InFlightLock.h"
#include "platform/DispatchQueue.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace qorv;
using namespace qorv::test;

namespace {

// Adds nothing to the fixture but a suite name of its own, kept local to this source file.
class SaleM6BillTest : public SaleM6BillSession {};

} // namespace

// Every sender finds its record under the module's name; the container's pages and number
// selection are made by their names.
TEST_F(SaleM6BillTest, SendersAndPagesGoByTheModulesNames)
{
    const IssueSaleServiceClass& bill = SaleM6_BillHttpTrade::serviceClass();
    // Pins the size of the table, because the loop below cannot notice a sender that has dropped
    // out of it. Adding or removing a sender means changing this number.
    EXPECT_EQ(bill.senders.size(), 21);
    for (const IssueSaleSender& s : bill.senders) {
        SCOPED_TRACE(s.requestRole.toStdString());
        // Goes the opposite way, from the role back to its class, so a role that resolves to
        // another service class fails here.
        EXPECT_EQ(saleM6Profile().serviceClassFor(s.requestRole)->className, QStringLiteral("SaleM6_BillHttpTrade"));
        const FieldTable* table = saleM6Profile().recordClass(s.requestRole);
        // Stops the test on a null table, as the next line reads through it.
        ASSERT_TRUE(table);
        EXPECT_EQ(table->className(), QStringLiteral("SaleM6_") + s.requestRole);
    }
    // Pages are looked up by string, so a misspelt or renamed identifier still compiles; this
    // check catches it. The container's name is spelt as the code has it.
    for (const char* id : {"SaleM6_BillRegisterViewController", "SaleM6_BillQueryViewController",
                           "SaleM6_ChangBillOwnerViewController", "SaleM6_ChangBillQueryVC",
                           "SaleM6_ChooseNumberViewController"})
        EXPECT_TRUE(Storyboard::contains(QStringLiteral("SaleM6_BillMian"), QLatin1String(id))) << id;
}

// The sale-only senders: the fee quotation of a settlement goes out with DT "1" whatever
// the caller put; the default address is asked on the bill servlet; every other request
// on the delivery servlet; the 64-bit session in full.
TEST_F(SaleM6BillTest, SaleOnlySendersDocumentsAndServlets)
{
    servlet.script(QStringLiteral("simple_delivery_fund_query"), {saleBillResult("simple_delivery_fund_query", 0, {}, QStringLiteral("<DVF>8.00</DVF>"))});
    servlet.script(QStringLiteral("delivery_address_query"), {saleBillList("delivery_address_query", QString())});
    servlet.script(QStringLiteral("issue_delivery_query"), {saleBillList("issue_delivery_query", QString())});
    auto fund = std::make_shared<SaleM6_OneStepSettlementFundRequestVO>();
    fund->userID = QStringLiteral("demo001");
    fund->sessionID = QStringLiteral("6000000001");
    // Deliberately not 1: the document below must show DT 1, and an equal value here would hide
    // whether the sender replaced it.
    fund->settlementType = QStringLiteral("2");
    fund->commodityID = QStringLiteral("210001");
    fund->outType = QStringLiteral("1");
    QString deliveryFee;
    SaleM6_BillHttpTrade::senderSaleM6_OneStepSettlementFundQueryWithReq(
        fund, window.get(), [&](const std::shared_ptr<IssueSale_OneStepSettlementFundResponseVO>& r) {
            // The question mark stands for a null response or result. It ends the wait below at
            // once and then fails the comparison, instead of running into the timeout.
            deliveryFee = r && r->result ? r->result->deliveryFee : QStringLiteral("?");
        });
    auto address = std::make_shared<SaleM6_QueryAddressRequestVO>();
    address->userID = QStringLiteral("demo001");
    address->sessionID = QStringLiteral("6000000001");
    address->queryDefault = QStringLiteral("1");
    bool addressed = false;
    SaleM6_BillHttpTrade::senderSaleM6_QueryDefaultAddressWithReq(address, window.get(), [&](const auto&) { addressed = true; });
    bool listed = false;
    // Passes 77 so that the document below can prove the number is left out.
    SaleM6_BillHttpTrade::senderSaleM6_BillLoadingQueryRequestVOWithNumber(QStringLiteral("77"), window.get(),
                                                                           [&](const auto&) { listed = true; });
    // The three requests are out together and may be answered in any order, so one wait covers
    // them all.
    ASSERT_TRUE(pumpUntil([&] { return !deliveryFee.isEmpty() && addressed && listed; }, 10000));
    EXPECT_EQ(deliveryFee, QStringLiteral("8.00"));
    // Element order is part of the expectation, and fields that were not set, here WI, DQ and DD,
    // still go out as empty elements.
    EXPECT_EQ(documentOf("simple_delivery_fund_query"),
              QStringLiteral("<U>demo001</U><SI>6000000001</SI><DT>1</DT><COI>210001</COI><WI></WI><DQ></DQ><DD></DD><OAT>1</OAT>"));
    EXPECT_EQ(documentOf("delivery_address_query"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><QF>1</QF>"));
    EXPECT_EQ(documentOf("issue_delivery_query"), QStringLiteral("<U>demo001</U><SI>6000000001</SI>")) << "no number";
    // A list of exactly one path fails on a wrong servlet and also on a second send.
    EXPECT_EQ(pathsOf("delivery_address_query"), QStringList{QLatin1String(kSaleBillServlet)});
    EXPECT_EQ(pathsOf("simple_delivery_fund_query"), QStringList{QLatin1String(kSaleBillDelivery)});
    EXPECT_EQ(pathsOf("issue_delivery_query"), QStringList{QLatin1String(kSaleBillDelivery)});
}

// The server team's lines, blanks included, of a refusal; the failure block after a
// refusal and after a transport failure.
TEST_F(SaleM6BillTest, RefusalsLogTheirLinesAndRunTheFailureBlock)
{
    struct Row {
        const char* protocol;
        // Takes the object the request is sent for and the failure block; the success block is the
        // same for all rows and is bound inside each lambda.
        std::function<void(const QObject*, std::function<void()>)> send;
        const char* line;
    };
    // A success is reported as a test failure by itself, besides the wait for the failure block
    // that would then time out.
    const auto never = [](const auto&) { ADD_FAILURE() << "no success"; };
    // The lambdas hold never by reference, so the rows can be run only while this test's scope
    // lasts.
    const QList<Row> rows = {
        {"issue_enable_delivery_query",
         [&](const QObject* s, std::function<void()> e) {
             SaleM6_BillHttpTrade::senderSaleM6_FirmHoldingCommodityQueryRequestVOWithResponseVO(s, never, e);
         },
         "SaleM6_BillHttpTrade 1.交易商存货商品查询协议occur error=拒绝"},
        {"issue_transfer_fund_apply",
         [&](const QObject* s, std::function<void()> e) {
             SaleM6_BillHttpTrade::senderSaleM6_SubmitFundRequestVOWithCommodityID(QStringLiteral("210001"),
                                                                                 QStringLiteral("3"), s, never, e);
         },
         "SaleM6_BillHttpTrade 13.过户资金查询协议occur error=拒绝"},
        {"simple_delivery",
         [&](const QObject* s, std::function<void()> e) {
             // A blank request object is enough, since the servlet picks its reply by protocol
             // name and not by the fields.
             SaleM6_BillHttpTrade::senderSaleM6_OneStepSettlementQueryWithReq(std::make_shared<SaleM6_OneStepSettlementRequestVO>(),
                                                                              s, never, e);
         },
         "SaleM6_BillHttpTrade 一键交收协议occur error=拒绝"},
        {"delivery_address_query",
         [&](const QObject* s, std::function<void()> e) {
             SaleM6_BillHttpTrade::senderSaleM6_QueryDefaultAddressWithReq(std::make_shared<SaleM6_QueryAddressRequestVO>(),
                                                                           s, never, e);
         },
         "SaleM6_BillHttpTrade 查询默认地址协议occur error=拒绝"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.protocol);
        // The same refusal text must appear at the end of the log line and in the alert.
        servlet.script(QLatin1String(row.protocol), {saleBillResult(row.protocol, -7, QStringLiteral("拒绝"))});
        int failures = 0;
        row.send(window.get(), [&] { ++failures; });
        ASSERT_TRUE(pumpUntil([&] { return failures == 1; }, 10000));
        // The log grows over the rows, but each expected line has its own wording, so an earlier
        // row's line cannot satisfy a later one.
        EXPECT_TRUE(logged().contains(QString::fromUtf8(row.line))) << logged().toStdString();
        // The failure block having run does not show that the alert is up, so the alert is waited
        // for separately.
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), QStringLiteral("拒绝"));
        // Cleared here, or the next row's wait would end on this alert.
        AlertController::dismissPresentedAlerts();
    }
    // The transfer fee quotation's transport line has one blank more.
    servlet.script(QStringLiteral("issue_transfer_fund_apply"), {QByteArray()});
    int failures = 0;
    // Row 1 is the transfer fee quotation, now answered with an empty body in place of a refusal.
    rows.at(1).send(window.get(), [&] { ++failures; });
    ASSERT_TRUE(pumpUntil([&] { return failures == 1; }, 10000));
    // Two blanks before 13 set this line apart from the refusal's line already in the log. The
    // error's wording is left open; there must merely be some text after the equals sign.
    EXPECT_TRUE(logged().contains(QRegularExpression(QStringLiteral("SaleM6_BillHttpTrade  13\\.过户资金查询协议occur error=\\S"))))
        << logged().toStdString();
}

// The unit comes from the trade servlet at the end of each field's editing (the session's
// table says 1); the placeholders show the most goods and the most units; units become
// goods and an emptied count empties the quantity.
TEST_F(SaleM6BillTest, DeliveryFormLooksUpItsUnitOnTheTradeServlet)
{
    auto* form = deliveryForm();
    servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
    // One scripted reply serves both look-ups made in here, and goes on answering until the
    // protocol is scripted again.
    chooseDelivery(form, 0, 0, 10);
    EXPECT_EQ(documentOf("commodity_query"), QStringLiteral("<U>demo001</U><COI>210001</COI><SI>6000000001</SI><UT></UT>"));
    EXPECT_TRUE(pathsOf("commodity_query").contains(QLatin1String(kSaleBillTrade)));
    EXPECT_FALSE(pathsOf("commodity_query").contains(QLatin1String(kSaleBillDelivery)));

    struct Row {
        const char* name;
        int warehouse;
        const char* unit;
        const char* goods;
        const char* units;
    };
    // The goods shown are the lesser of held and stored, and the units are goods divided by unit:
    // min(500, 300) = 300 and 300 / 10 = 30; min(500, 800) = 500 and 500 / 10 = 50. A unit of 0
    // must give 0 units and no division.
    const Row rows[] = {
        {"held 500 above the warehouse's 300", 0, "10", ":300", ":30"},
        {"held 500 below the warehouse's 800", 1, "10", ":500", ":50"},
        {"unit 0", 1, "0", ":500", ":0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit(row.unit)});
        // Read before the editing ends, so that the wait below counts this row's look-up and not
        // those of earlier rows.
        const int asked = servlet.count(QStringLiteral("commodity_query"));
        form->chooseWarehouse(row.warehouse);
        form->textFieldDidEndEditing(form->tx_warehouse);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("commodity_query")) >= asked + 1; }, 10000));
        // The unit may already read 0 while its lookup is out, so the wait is for what the
        // reply shows, not for the unit alone.
        const QString goods = text("billRegister_hold_qty") + QLatin1String(row.goods);
        const QString units = text("billRegister_hold_rete") + QLatin1String(row.units);
        // The result is not asserted: after a timeout the three checks below report which of the
        // values is wrong.
        pumpUntil([&] {
            return form->chosenUnit() == QByteArray(row.unit).toLongLong() &&
                   form->tx_deliveryQty->placeholderText() == goods && form->tx_deliveryRate->placeholderText() == units;
        }, 10000);
        EXPECT_EQ(form->chosenUnit(), QByteArray(row.unit).toLongLong());
        EXPECT_EQ(form->tx_deliveryQty->placeholderText(), goods);
        EXPECT_EQ(form->tx_deliveryRate->placeholderText(), units);
    }

    // The last row left the unit at 0, so 10 has to be put back before counting: 7 units then make
    // 70 goods.
    servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
    form->tx_deliveryRate->setText(QStringLiteral("7"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    ASSERT_TRUE(pumpUntil([&] { return form->tx_deliveryQty->text() == QStringLiteral("70"); }, 10000))
        << "the count times the unit just looked up";
    form->tx_deliveryRate->clear();
    // An emptied count is handled at once, without waiting for the unit, so the next line checks
    // it without pumping.
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    EXPECT_TRUE(form->tx_deliveryQty->text().isEmpty());
}

// A held or warehouse quantity that does not read is no bound of 0: the placeholders show
// "--" and the count is not checked against it here (the centre checks the application), so
// the trader is never told "stockNotEnough" for a quantity the reply could not say.
TEST_F(SaleM6BillTest, AnUnreadHoldingOrWarehouseQuantityIsNoBoundOfZero)
{
    // One unreadable side is enough to leave both placeholders open, even where the other side is
    // a plain 500 or 300. In the last row the leading digits of the text must not be taken as 500.
    const struct {
        const char* name;
        const char* held;
        const char* warehouse;
    } rows[] = {
        {"both are words", "五百", "三百"},
        {"the warehouse's is a word", "500", "abc"},
        {"the holding's has text after its number", "500件", "300"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        servlet.script(QStringLiteral("issue_enable_delivery_query"),
                       {saleBillList("issue_enable_delivery_query",
                                     QStringLiteral("<REC><COI>210001</COI><DQ>%1</DQ></REC>").arg(QString::fromUtf8(row.held)))});
        // The second warehouse is never chosen; it is there because chooseDelivery() waits for
        // two.
        servlet.script(QStringLiteral("issue_warehouse_query"),
                       {saleBillList("issue_warehouse_query",
                                     QStringLiteral("<REC><COI>210001</COI><WHI>WH01</WHI><WHN>一号库</WHN><Q>%1</Q></REC>"
                                                    "<REC><COI>210001</COI><WHI>WH02</WHI><WHN>二号库</WHN><Q>800</Q></REC>")
                                         .arg(QString::fromUtf8(row.warehouse)))});
        servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
        auto* form = show(new SaleM6_BillRegisterViewController);
        // Holds a single commodity, so deliveryForm(), which waits for two, is not used here.
        ASSERT_TRUE(pumpUntil([&] { return form->holdings().size() == 1; }, 10000));
        chooseDelivery(form, 0, 0, 10);
        EXPECT_EQ(form->tx_deliveryQty->placeholderText(), text("billRegister_hold_qty") + QStringLiteral(":--"));
        EXPECT_EQ(form->tx_deliveryRate->placeholderText(), text("billRegister_hold_rete") + QStringLiteral(":--"));
        // 31 units of 10 are 310 goods. That is above a bound of 0 and also above the 300 of the
        // last row's warehouse, so the page opening below shows that neither was applied.
        form->tx_deliveryRate->setText(QStringLiteral("31"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
        servlet.script(QStringLiteral("issue_delivery_fund_apply"), {saleBillResult("issue_delivery_fund_apply", 0)});
        // Earlier rows have already asked for quotations, so the check below is for exactly one
        // more.
        const int quotes = servlet.count(QStringLiteral("issue_delivery_fund_apply"));
        form->subRegisterBillClick();
        ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000)) << alertText().toStdString();
        EXPECT_EQ(servlet.count(QStringLiteral("issue_delivery_fund_apply")), quotes + 1);
        // With no alert up the text is empty, which passes as well.
        EXPECT_NE(alertText(), text("stockNotEnough"));
        AlertController::dismissPresentedAlerts();
        // Takes this row's form away so that the next row starts from the root page with a new
        // one.
        nav->popToRootViewController(false);
        settle();
    }
}

// The look-ups run at once, so an older one's answer may come last: the unit is the answer
// of the look-up asked last (an edit's unit was once replaced by an older answer).
TEST_F(SaleM6BillTest, AnOlderUnitAnswerComingLastIsDropped)
{
    auto* form = deliveryForm();
    servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
    // Starts from 10, so that the later 7 and 3 can each be told from the unit already known.
    chooseDelivery(form, 0, 0, 10);

    // The first look-up's answer (7) waits until the test lets it go; the second's (3) does not.
    struct Held {
        // The flags are atomic because the handler sleeps on a server thread while the test thread
        // pumps events and reads them.
        std::atomic<int> lookUps{0};
        std::atomic<bool> release{false};
        std::atomic<bool> answered{false};
    };
    // Shared with the handler by value, so the flags outlive the test body if an ASSERT ends it
    // while a reply is still held back.
    const auto held = std::make_shared<Held>();
    servlet.server.setHandler([held](const RecordedRequest& request) {
        FakeReply reply;
        // The handler now sees all requests, so anything that is not a unit look-up gets a
        // refusal.
        if (!request.body.contains("commodity_query")) {
            reply.body = protocolResult(QStringLiteral("other"), -1, QStringLiteral("unscripted"));
            return reply;
        }
        // The increment is atomic and yields the former count, so exactly one look-up, the first
        // to arrive, takes the slow path.
        if (held->lookUps++ == 0) {
            // Gives up after 1000 steps of 10 ms, about ten seconds, so a failed test cannot hold
            // the server up for good.
            for (int i = 0; i < 1000 && !held->release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            reply.body = saleCommodityOfUnit("7");
            // Set before the reply is returned, so it tells that the answer is about to leave and
            // not that the form has it.
            held->answered = true;
        } else {
            reply.body = saleCommodityOfUnit("3");
        }
        return reply;
    });
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    // The first look-up must have reached the server before the second is made, otherwise the
    // second could be the one that is held back.
    ASSERT_TRUE(pumpUntil([&] { return held->lookUps == 1; }, 10000));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    // The newer answer arrives while the older is still held, which is the order this test needs.
    ASSERT_TRUE(pumpUntil([&] { return form->chosenUnit() == 3; }, 10000));
    held->release = true;
    ASSERT_TRUE(pumpUntil([&] { return held->answered.load(); }, 15000));
    // Lets the background work carrying the late reply end; settle() then runs whatever it queued
    // for the form. Without both, the check below could pass before the 7 had a chance to be
    // applied.
    DispatchQueue::global().waitForDone();
    settle();
    EXPECT_EQ(form->chosenUnit(), 3);
}

// A look-up refused, dropped or answered with no row keeps the unit known; the form stays
// usable and the failure is only logged.
TEST_F(SaleM6BillTest, FailedUnitLookUpKeepsTheUnit)
{
    auto* form = deliveryForm();
    servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
    chooseDelivery(form, 0, 0, 10);
    // Covers three ways of learning nothing: a refusal with a code, an empty body for a lost
    // answer, and a success whose list has no rows.
    const QList<QPair<const char*, QByteArray>> failures = {
        {"refused", saleBillResult("commodity_query", -3, QStringLiteral("暂停查询"))},
        {"dropped", QByteArray()},
        {"no row", saleBillList("commodity_query", QString())},
    };
    for (const auto& [name, reply] : failures) {
        SCOPED_TRACE(name);
        servlet.script(QStringLiteral("commodity_query"), {reply});
        const int asked = servlet.count(QStringLiteral("commodity_query"));
        // With the kept unit of 10 the count 2 must still become 20 goods, although the look-up
        // itself fails.
        form->tx_deliveryRate->setText(QStringLiteral("2"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        ASSERT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("commodity_query")) >= asked + 1; }, 10000));
        // The refusal is waited for here: a later look-up would make its late reply stale.
        if (QLatin1String(name) == QLatin1String("refused")) {
            EXPECT_TRUE(pumpUntil([&] {
                return logged().contains(QStringLiteral("SaleM6_BillRegisterViewController occur error=暂停查询"));
            }, 10000));
        }
        settle();
        // The unit must be neither cleared nor set to 0, as a 0 would turn the typed count into no
        // goods at all.
        EXPECT_EQ(form->chosenUnit(), 10);
        EXPECT_EQ(form->tx_deliveryQty->text(), QStringLiteral("20"));
        EXPECT_FALSE(AlertController::topAlert()) << "only logged";
    }
}

// The fee page shows the warehouse's ID; an accepted application posts the sale status,
// shows the server's message (or the key's text), asks the holdings again and empties the
// form; the records' cancel notice empties it too.
TEST_F(SaleM6BillTest, DeliveryApplicationAndItsNotices)
{
    auto* form = deliveryForm();
    servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
    chooseDelivery(form, 0, 0, 10);
    // 3 units of 10 make 30 goods, well within the 300 of WH01.
    form->tx_deliveryRate->setText(QStringLiteral("3"));
    form->textFieldDidEndEditing(form->tx_deliveryRate);
    form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
    servlet.script(QStringLiteral("issue_delivery_fund_apply"),
                   {saleBillResult("issue_delivery_fund_apply", 0, {},
                               QStringLiteral("<FDF>60.00</FDF><FIF>15.00</FIF><FSF>9.00</FSF><FTF>6.00</FTF>"))});
    // Asks for the fees first; the page that confirms the application opens only when the
    // quotation has come back.
    form->subRegisterBillClick();
    ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000));
    EXPECT_EQ(form->overlayPage()->label(QStringLiteral("WareHouseID"))->text(), QStringLiteral("WH01"));
    // The page shows goods, 3 x 10 = 30, while the application sent further down carries the count
    // of 3 units.
    EXPECT_EQ(form->overlayPage()->label(QStringLiteral("qurety"))->text(), QStringLiteral("30"));

    // Observed before the button is pressed, so that the notice cannot be posted unseen.
    const int statuses = observe("SaleM6_broadcast_bill_status");
    const int holdingQueries = servlet.count(QStringLiteral("issue_enable_delivery_query"));
    servlet.script(QStringLiteral("issue_delivery_apply"), {saleBillResult("issue_delivery_apply", 0)});
    form->overlayPage()->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("subRegisterBill_ok")) << "an empty message shows the key's text";
    // DQ holds the units applied for, 3 and not 30. The warehouse goes by its ID and V is sent
    // empty.
    EXPECT_EQ(documentOf("issue_delivery_apply"),
              QStringLiteral("<U>demo001</U><COI>210001</COI><WI>WH01</WI><DQ>3</DQ><DD>2026-12-15</DD><V></V><SI>6000000001</SI>"));
    EXPECT_EQ(posts(statuses), 1);
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_TRUE(form->tx_deliveryQty->text().isEmpty());
    EXPECT_TRUE(form->tx_deliveryQty->placeholderText().isEmpty());
    EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_enable_delivery_query")) >= holdingQueries + 2; }, 10000))
        << "again, and the reset";
    AlertController::dismissPresentedAlerts();

    // The form was just emptied, so two fields are filled again to give the notice something to
    // clear.
    form->tx_commdityID->setText(QStringLiteral("210001"));
    form->tx_deliveryRate->setText(QStringLiteral("2"));
    // The notice reaches its observers during the call, so the fields are checked straight after
    // it.
    ModuleNotifications::post(saleM6Profile().module, QStringLiteral("SaleM6_broadcast_bill_cancel"));
    EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
    EXPECT_TRUE(form->tx_deliveryRate->text().isEmpty());
}

// An application whose answer is lost after it went out may stand: the trader hears that
// the outcome is unknown, the records ask again, and the form keeps nothing a second tap
// would send again (it starts over, its holdings asked anew).
TEST_F(SaleM6BillTest, AnApplicationWhoseAnswerIsLostEmptiesItsForm)
{
    // Built by the function that words such failures, from an error marked as having been sent, so
    // the test follows the bundle's text instead of repeating it.
    const QString unknown = InFlightLock::failureText(
        HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}}),
        saleM6Profile().module.bundle());

    // Delivery.
    {
        SCOPED_TRACE("delivery");
        auto* form = deliveryForm();
        servlet.script(QStringLiteral("commodity_query"), {saleCommodityOfUnit("10")});
        chooseDelivery(form, 0, 0, 10);
        form->tx_deliveryRate->setText(QStringLiteral("3"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        form->tx_deliveryDate->setText(QStringLiteral("2026-12-15"));
        // A quotation without fee fields is still an acceptance and opens the page.
        servlet.script(QStringLiteral("issue_delivery_fund_apply"), {saleBillResult("issue_delivery_fund_apply", 0)});
        form->subRegisterBillClick();
        ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000));
        const int statuses = observe("SaleM6_broadcast_bill_status");
        const int holdingQueries = servlet.count(QStringLiteral("issue_enable_delivery_query"));
        // Only the application's answer is lost; the quotation before it was answered normally, so
        // the request does go out.
        servlet.script(QStringLiteral("issue_delivery_apply"), {QByteArray()});
        form->overlayPage()->quiteButtonClick();
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), unknown);
        EXPECT_EQ(posts(statuses), 1) << "the records ask again";
        EXPECT_TRUE(form->tx_deliveryRate->text().isEmpty());
        EXPECT_TRUE(form->tx_commdityID->text().isEmpty());
        // The choice itself must be dropped along with the texts, since a holding still chosen
        // could be applied for again.
        EXPECT_FALSE(form->chosenHolding()) << "nothing left to send again";
        EXPECT_TRUE(pumpUntil([&] { return servlet.count(QStringLiteral("issue_enable_delivery_query")) > holdingQueries; }, 10000));
        // The transfer part waits for an alert too and would otherwise find this one.
        AlertController::dismissPresentedAlerts();
    }

    // Transfer.
    {
        SCOPED_TRACE("transfer");
        // Transfers have their own holdings query and quantity field, TQ in place of DQ.
        servlet.script(QStringLiteral("issue_enable_transfer_query"),
                       {saleBillList("issue_enable_transfer_query", QStringLiteral("<REC><COI>210002</COI><TQ>100</TQ></REC>"))});
        auto* form = show(new SaleM6_ChangBillOwnerViewController);
        ASSERT_TRUE(pumpUntil([&] { return form->holdings().size() == 1; }, 10000));
        // 100 held at the table's unit of 5 allow 20 units, so the 3 entered below are within
        // bounds.
        form->chooseCommodity(0);
        form->tx_otherID->setText(QStringLiteral("demo002"));
        form->tx_deliveryRate->setText(QStringLiteral("3"));
        servlet.script(QStringLiteral("issue_transfer_fund_apply"), {saleBillResult("issue_transfer_fund_apply", 0)});
        form->subRegisterBillClick();
        ASSERT_TRUE(pumpUntil([&] { return form->overlayPage() != nullptr; }, 10000));
        // Transfers post a notice of their own, different from the delivery's status notice.
        const int changes = observe("SaleM6_broadcast_bill_changeOwner");
        servlet.script(QStringLiteral("issue_transfer_apply"), {QByteArray()});
        form->overlayPage()->quiteButtonClick();
        ASSERT_TRUE(waitAlert());
        EXPECT_EQ(alertText(), unknown);
        EXPECT_EQ(posts(changes), 1) << "the records ask again";
        EXPECT_TRUE(form->tx_deliveryRate->text().isEmpty());
        EXPECT_TRUE(form->tx_otherID->text().isEmpty());
        // As with the delivery, the chosen holding must go as well as the typed fields.
        EXPECT_FALSE(form->chosenHolding());
        AlertController::dismissPresentedAlerts();
    }
}

// The delivery records' action strip over kind, chosen flag and state, the unknown kind
// included; a revocation posts the sale cancel notice; a failed query ends the pull-down.
TEST_F(SaleM6BillTest, DeliveryRecordsStripRevocationAndFailedPullDown)
{
    // The times are deliberately out of order and one cannot be read, so the sorted list differs
    // from the reply. Record 3 names a commodity absent from the day's table, which leaves its
    // kind unknown.
    servlet.script(QStringLiteral("issue_delivery_query"),
                   {saleBillList("issue_delivery_query",
                             QStringLiteral("<REC><DAI>1</DAI><COI>210001</COI><DS>0</DS><IN>1</IN><CT>2026-12-14 09:00:00</CT></REC>"
                                            "<REC><DAI>2</DAI><COI>210002</COI><DS>0</DS><IN>1</IN><CT>2026-12-14 10:00:00</CT></REC>"
                                            "<REC><DAI>3</DAI><COI>210009</COI><DS>0</DS><IN>1</IN><CT>2026-12-14 08:00:00</CT></REC>"
                                            "<REC><DAI>4</DAI><COI>210001</COI><DS>1</DS><IN>0</IN><CT>unreadable</CT>"
                                            "<WHI>WH01</WHI><DQ>20</DQ></REC>"))});
    auto* list = show(new SaleM6_BillQueryViewController);
    ASSERT_TRUE(pumpUntil([&] { return list->dataArray().size() == 4; }, 10000));
    QStringList order;
    for (const auto& r : list->dataArray()) order.append(issueSaleFieldText(*r, "billLoadingID"));
    // Sorted by CT: 10:00, 09:00, 08:00, then the unreadable one. The row indexes used from here
    // on follow this order and not that of the reply.
    EXPECT_EQ(order, (QStringList{"2", "1", "3", "4"})) << "latest registration first, unreadable last";
    using A = IssueSaleBillActions;
    // strip, cancel, confirm, choose, see
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(0)), (A{true, true, true, false, false})) << "kind 2";
    // 210001 is listed with isBill 1 and this record has IN 1, so numbers must be chosen before a
    // confirmation is offered. 210002, with isBill 2, is offered the confirmation at once.
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(1)), (A{true, true, false, true, false})) << "kind 1, not chosen";
    // Without a kind no action can be decided, so the whole strip is off, cancel included,
    // although the state is the same 0 as above.
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(2)), A{}) << "a commodity the day does not list";
    // IN 0 marks the numbers as chosen and DS 1 the delivery as confirmed, so looking at the
    // numbers is all that is left.
    EXPECT_EQ(list->actionsOf(*list->dataArray().at(3)), (A{true, false, false, false, true})) << "kind 1, chosen, confirmed";
    EXPECT_EQ(list->cardText(*list->dataArray().at(3), QStringLiteral("billLoadingStatue")), QStringLiteral("交收确定"));

    const int cancels = observe("SaleM6_broadcast_bill_cancel");
    // Row 1 of the sorted list is the record with DAI 1, as the revocation's document below
    // confirms.
    list->actionTapped(IssueSale_BillRecordsVC::Action::Cancel, 1);
    // The page is there without pumping: a revocation asks the server nothing until its button is
    // pressed.
    ASSERT_TRUE(list->overlayPage());
    EXPECT_EQ(list->overlayPage()->okButton()->title(), text("bill_cancel"));
    // This reply brings a message, so the alert must show it and not the module's own text.
    servlet.script(QStringLiteral("issue_delivery_revoke"), {saleBillResult("issue_delivery_revoke", 0, QStringLiteral("已撤销"))});
    list->overlayPage()->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), QStringLiteral("已撤销"));
    EXPECT_EQ(documentOf("issue_delivery_revoke"), QStringLiteral("<U>demo001</U><DAI>1</DAI><SI>6000000001</SI>"));
    EXPECT_EQ(posts(cancels), 1);
    AlertController::dismissPresentedAlerts();

    // From here the same query is refused, so the pull-down has to end through the failure path.
    servlet.script(QStringLiteral("issue_delivery_query"), {saleBillResult("issue_delivery_query", -9, QStringLiteral("忙"))});
    RefreshControl* header = list->tableView()->refreshHeader();
    ASSERT_TRUE(header);
    header->trigger();
    // The header is refreshing as soon as it is triggered; without this check the later wait could
    // pass for a refresh that never began.
    EXPECT_TRUE(header->isRefreshing());
    ASSERT_TRUE(waitAlert());
    EXPECT_TRUE(pumpUntil([&] { return !header->isRefreshing(); }, 10000));
    // A refusal must not empty the rows already loaded.
    EXPECT_EQ(list->dataArray().size(), 4) << "the list stays";
}

// Transfer: the held quantity beside the most units; the records' state texts in the order
// received; confirming asks the fees for the count applied for; revoking shows the
// application's own fees without asking, and resets the application form; message
// fallbacks; a failed query ends the pull-down.
TEST_F(SaleM6BillTest, TransferApplicationAndRecords)
{
    servlet.script(QStringLiteral("issue_enable_transfer_query"),
                   {saleBillList("issue_enable_transfer_query", QStringLiteral("<REC><COI>210002</COI><TQ>100</TQ></REC>"))});
    auto* form = show(new SaleM6_ChangBillOwnerViewController);
    ASSERT_TRUE(pumpUntil([&] { return form->holdings().size() == 1; }, 10000));
    // The unit 5 comes from the session's commodity table. The placeholders are checked without
    // pumping, so no servlet answer could have supplied it, unlike on the delivery form.
    form->chooseCommodity(0);
    EXPECT_EQ(form->tx_deliveryRate->placeholderText(), QStringLiteral("可过户数:20")) << "100 held, unit 5";
    EXPECT_EQ(form->tx_deliveryQty->placeholderText(), QStringLiteral("持有数量:100"));
    EXPECT_TRUE(form->tx_deliveryQty->text().isEmpty());

    // The IDs 9, 100, 10, 11 are in neither numeric nor text order, so a list sorted by ID would
    // be noticed. State 5 is one the module has no text for.
    servlet.script(QStringLiteral("issue_transfer_query"),
                   {saleBillList("issue_transfer_query",
                             QStringLiteral("<REC><TAI>9</TAI><COI>210002</COI><TQ>50</TQ><AQ>10</AQ><STA>0</STA><TF>1.00</TF>"
                                            "<IF>2.00</IF><SF>3.00</SF><TTF>4.00</TTF></REC>"
                                            "<REC><TAI>100</TAI><STA>1</STA></REC><REC><TAI>10</TAI><STA>2</STA></REC>"
                                            "<REC><TAI>11</TAI><STA>5</STA></REC>"))});
    // Pushed over the application form, which stays alive beneath and must react to the cancel
    // notice later on.
    auto* records = show(new SaleM6_ChangBillQueryVC);
    ASSERT_TRUE(pumpUntil([&] { return records->dataArray().size() == 4; }, 10000));
    QStringList states;
    for (const auto& r : records->dataArray())
        states.append(issueSaleFieldText(*r, "billID") + QLatin1Char('=') + records->cardText(*r, QStringLiteral("stay")));
    EXPECT_EQ(states, (QStringList{"9=申请", "100=确定过户", "10=已撤销", "11="}));
    ExpandableCardList* cards = records->cardList();
    // Opens the card of state 1 and then that of state 5. The first reaches 227 and the second
    // 270, the taller one having room for the action buttons.
    cards->buttonShowLongCellClick(1);
    EXPECT_EQ(cards->heightForRowAtIndexPath(records->tableView(), IndexPath{1, 0}), 227);
    cards->buttonShowLongCellClick(3);
    EXPECT_EQ(cards->heightForRowAtIndexPath(records->tableView(), IndexPath{3, 0}), 270) << "an unknown state opens its buttons";

    // Revoking: the application's own fees, no quotation.
    form->tx_otherID->setText(QStringLiteral("demo002"));
    // Row 0 is application 9, in state 0, whose fees came with the record itself.
    records->actionTapped(IssueSale_BillRecordsVC::Action::Cancel, 0);
    IssueSale_BillAlertVC* page = records->overlayPage();
    ASSERT_TRUE(page);
    // Counts from the start of the test, so this check has to stay ahead of the confirming part,
    // which does ask for a quotation.
    EXPECT_EQ(servlet.count(QStringLiteral("issue_transfer_fund_apply")), 0);
    // The fees are those of the record, 1.00 to 4.00, and the quantity is its TQ of 50 goods, not
    // its AQ of 10 units.
    const QStringList revokeLines{page->label(QStringLiteral("changeBillID"))->text(), page->label(QStringLiteral("querty"))->text(),
                                  page->label(QStringLiteral("freezeTreadeFund"))->text(),
                                  page->label(QStringLiteral("freezeInsuranceFund"))->text(),
                                  page->label(QStringLiteral("freezeWareHouseFund"))->text(),
                                  page->label(QStringLiteral("freezeHostingFund"))->text()};
    EXPECT_EQ(revokeLines, (QStringList{"9", "50", "1.00", "2.00", "3.00", "4.00"}));
    EXPECT_EQ(page->okButton()->title(), text("bill_cancel"));
    const int resets = observe("SaleM6_broadcast_bill_changeOwner_cancel");
    // Replies without a message, so the alert falls back to the module's own text.
    servlet.script(QStringLiteral("issue_transfer_revoke"), {saleBillResult("issue_transfer_revoke", 0)});
    page->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("cancel_billChange_success"));
    EXPECT_EQ(documentOf("issue_transfer_revoke"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><TAI>9</TAI>"));
    EXPECT_EQ(posts(resets), 1);
    // The receiver was typed in before the revocation, so an empty field shows that the notice
    // reached the form under the records page.
    EXPECT_TRUE(form->tx_otherID->text().isEmpty()) << "the application form resets";
    AlertController::dismissPresentedAlerts();

    // Confirming: the fees quoted for the count applied for.
    servlet.script(QStringLiteral("issue_transfer_fund_apply"),
                   {saleBillResult("issue_transfer_fund_apply", 0, {}, QStringLiteral("<TF>50.00</TF><IF>5.00</IF><SF>10.00</SF><TTF>2.50</TTF>"))});
    // The same row can be used again, since the scripted records still answer with application 9
    // in state 0.
    records->actionTapped(IssueSale_BillRecordsVC::Action::Confirm, 0);
    // The old pointer is only compared, not read through: the wait must end on a new page and not
    // on the revocation's if that is still up.
    ASSERT_TRUE(pumpUntil([&] { return records->overlayPage() && records->overlayPage() != page; }, 10000));
    // The quotation sends the record's AQ, 10 units, under the name TQ, while the page goes on
    // showing the 50 goods (10 x 5).
    EXPECT_EQ(documentOf("issue_transfer_fund_apply"), QStringLiteral("<U>demo001</U><SI>6000000001</SI><COI>210002</COI><TQ>10</TQ>"));
    page = records->overlayPage();
    // The quoted 50.00 replaces the 1.00 stored with the application, which tells the two sources
    // of fees apart.
    EXPECT_EQ(page->label(QStringLiteral("freezeTreadeFund"))->text(), QStringLiteral("50.00"));
    EXPECT_EQ(page->label(QStringLiteral("freezeHostingFund"))->text(), QStringLiteral("2.50"));
    EXPECT_EQ(page->label(QStringLiteral("querty"))->text(), QStringLiteral("50"));
    EXPECT_EQ(page->okButton()->title(), QStringLiteral("确认过户")) << "a caption of its own, not a fee state";
    servlet.script(QStringLiteral("issue_transfer_sure"), {saleBillResult("issue_transfer_sure", 0)});
    page->quiteButtonClick();
    ASSERT_TRUE(waitAlert());
    EXPECT_EQ(alertText(), text("issuebillCostQuerySuccess"));
    // TAI stands before SI here and after it in the revocation, so the two documents cannot share
    // one field order.
    EXPECT_EQ(documentOf("issue_transfer_sure"), QStringLiteral("<U>demo001</U><TAI>9</TAI><SI>6000000001</SI>"));
    AlertController::dismissPresentedAlerts();

    // An empty body stands for a lost answer, the other way a query can fail besides the refusal
    // tried on the delivery records.
    servlet.script(QStringLiteral("issue_transfer_query"), {QByteArray()});
    RefreshControl* header = records->tableView()->refreshHeader();
    // Stops the test when the table has no header, as the next line would go through a null
    // pointer.
    ASSERT_TRUE(header);
    header->trigger();
    EXPECT_TRUE(pumpUntil([&] { return !header->isRefreshing(); }, 10000)) << "a dropped query ends the pull-down";
}
