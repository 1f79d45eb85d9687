// One-step settlement against the built demo exchange, walked as a trader walks it in a
// market whose start record says it settles in one step: demo001 adds a default address
// in the book (key 16), settles a holding by self pick-up with the default consignee and by
// delivery to a consignee chosen from the book; with the market's H5 address set, the
// bill card opens the delivery site inside the client, logged on with the session.
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_Settlement.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WebPage.h"
#include "support/DemoWalk.h"
#include "support/FailExchange.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"

#include <gtest/gtest.h>

// The demo exchange's control request for the market's H5 delivery address.
namespace qorv {
// Declares no fields of its own: the test only asks whether the reply was ok(), so nothing in
// RESULT needs reading.
class SaleM6SettlementWalk_SiteResultVO : public ResponseResultVO {
    QORV_RECORD(SaleM6SettlementWalk_SiteResultVO, ResponseResultVO)
};
class SaleM6SettlementWalk_SiteResponseVO : public ResponseVO {
    QORV_RECORD(SaleM6SettlementWalk_SiteResponseVO, ResponseVO)
public:
    std::shared_ptr<SaleM6SettlementWalk_SiteResultVO> result;
};
// QORV_ACTION ties the request to its response type, and the field list below sends tradeHaveH5 as
// DLVR. The walk sends it in the middle of the test, so one logon covers the market both without
// and with a delivery site.
class SaleM6SettlementWalk_SiteRequestVO : public RequestVO {
    QORV_RECORD(SaleM6SettlementWalk_SiteRequestVO, RequestVO)
    QORV_ACTION("demo_sale_rights", SaleM6SettlementWalk_SiteResponseVO)
public:
    QString tradeHaveH5;
};
QORV_FIELDS(SaleM6SettlementWalk_SiteResultVO)
QORV_FIELDS(SaleM6SettlementWalk_SiteResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(SaleM6SettlementWalk_SiteRequestVO, QORV_S("DLVR", tradeHaveH5))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

class SaleM6SettlementDemoWalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        // Both URLs below are read only after the demo has started. A failed assertion returns
        // from SetUp at once and leaves them empty.
        ASSERT_TRUE(startDemo());
        SaleM6_Trade::registerScreens();
        tradeURL = servlet("sale-frontend-trade");
        deliveryURL = servlet("sale-frontend-delivery");
    }
    void logoutModules() override { SaleM6_Trade().logout(); }
    // The page factory is static, so the fake one installed near the end of the walk would outlive
    // this test if it were not cleared here.
    void releaseAfterLogout() override { WebPage::setFactory({}); }
    // Empty when the demo logon fails. The one-step flag is set here on the returned record, so
    // any other TraderVO handed to a door has to be given it as well.
    std::optional<TraderVO> logon() const
    {
        std::optional<TraderVO> t = demoTrader(tradeURL, QStringLiteral("10"), QStringLiteral("挂牌交易"), QStringLiteral("10"));
        if (t) t->isOneStepSettlement = true;
        return t;
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
    // Waits for an alert, answers it with its first button and returns its message.
    static QString answerAlert()
    {
        // The placeholder text makes a missing alert fail the caller's comparison with a readable
        // value, and keeps the null alert from being dereferenced below.
        if (!pumpUntil([] { return AlertController::topAlert() != nullptr; }, 15000)) return QStringLiteral("(no alert)");
        // The text is taken before the button is pressed, since the alert may be gone afterwards.
        const QString message = AlertController::topAlert()->message();
        AlertController::topAlert()->pressAction(0);
        settle();
        return message;
    }
    // Opens the page for a key from a worker thread and returns it as the base type; callers cast
    // it, and a null cast means another page came back. The key alone does not settle the type: 12
    // yields the container for the logon record and the web page once the record carries an H5
    // address.
    ViewController* door(const TraderVO& trader, quint64 key)
    {
        return runOnWorker([&] { return entry.gotoBillManagementViewByByTraderVO(trader, key, deliveryURL, &host); });
    }
    // Fills the form for one unit of the first holding out of its first warehouse today.
    static void fillOneUnit(SaleM6_OneStepSettlementVC* form)
    {
        // A failed ASSERT here leaves only this helper, not the test. The walk goes on to
        // settleForm, whose returned text then shows how far the form got.
        ASSERT_TRUE(pumpUntil([&] { return !form->holdings().isEmpty(); }, 15000)) << alerts().join(u' ').toStdString();
        // The order matters: warehouses are waited for after a commodity is chosen, and the unit
        // after a warehouse is chosen and its field's editing has ended. The quantity is entered
        // last, once the unit is above 0.
        form->chooseCommodity(0);
        ASSERT_TRUE(pumpUntil([&] { return !form->warehouses().isEmpty(); }, 15000));
        form->chooseWarehouse(0);
        // The editing handlers are called directly because setting text or choosing a row from
        // code does not move the focus as a user would.
        form->textFieldDidEndEditing(form->tx_warehouse);
        ASSERT_TRUE(pumpUntil([&] { return form->chosenUnit() > 0; }, 15000));
        form->tx_deliveryRate->setText(QStringLiteral("1"));
        form->textFieldDidEndEditing(form->tx_deliveryRate);
        form->textFieldDidBeginEditing(form->tx_deliveryDate);
        form->datePicker()->remove();
    }
    static QString settleForm(SaleM6_OneStepSettlementVC* form)
    {
        form->subRegisterBillClick();
        // On a timeout the pending alert messages go into the result, so the caller's failed check
        // prints why the form was turned down.
        if (!pumpUntil([&] { return form->overlayPage() != nullptr; }, 15000))
            return QStringLiteral("(no fee panel: %1)").arg(alerts().join(u' '));
        // This button carries the settlement on: the alert answered next is the one expected to
        // report the submission.
        form->overlayPage()->quiteButtonClick();
        return answerAlert();
    }

    QString tradeURL, deliveryURL;
    RecordingHost host;
    SaleM6_Trade entry;
};

} // namespace

TEST_F(SaleM6SettlementDemoWalkTest, DefaultAddressSelfPickUpDeliveryAndWebSite)
{
    const std::optional<TraderVO> trader = logon();
    ASSERT_TRUE(trader) << "the demo trader logs on";

    // Key 16: the address book; a first address becomes the default.
    auto* book = qobject_cast<SaleM6_AddressVC*>(door(*trader, 16));
    ASSERT_TRUE(book) << "the address book";
    auto* nav = new NavigationController(book);
    // The book needs a navigation stack around it, as the edit page is found on top of that stack
    // and the return to the book is checked there.
    window->setRootViewController(nav);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !book->isActivityIndicatorShown(); }, 15000));
    book->addAddressBtnClick();
    auto* edit = qobject_cast<SaleM6_AddOrSetAddressVC*>(nav->topViewController());
    ASSERT_TRUE(edit);
    settle();
    edit->nameTF->setText(QStringLiteral("林小满"));
    edit->idNumTF->setText(QStringLiteral("11010519491231002X"));
    edit->phoneNumTF->setText(QStringLiteral("13800138000"));
    edit->addressTV->setText(QStringLiteral("福建省武夷山市茶博园路8号"));
    edit->postcodeTF->setText(QStringLiteral("354300"));
    edit->commitBtnClick();
    EXPECT_EQ(answerAlert(), saleM6Profile().module.bundle().localizedString(QStringLiteral("submit_success")));
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == book; }, 15000));
    // Returning to the book and reloading its list are separate waits. Exactly one entry is
    // expected, so the demo account must start with an empty book.
    ASSERT_TRUE(pumpUntil([&] { return book->addressesArray().size() == 1; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_TRUE(book->addressesArray().first().isDefault());
    EXPECT_EQ(book->addressesArray().first().idCardNum, QStringLiteral("11010519491231002X")) << "deciphered";

    // Key 12: the one-step container; self pick-up with the default consignee.
    auto* container = qobject_cast<SaleM6_BillMainViewController*>(door(*trader, 12));
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->isOneStepSettlement());
    nav = new NavigationController(container);
    window->setRootViewController(nav);
    settle();
    SaleM6_OneStepSettlementVC* form = nullptr;
    // The condition also assigns form, so the wait ends with the pointer set as soon as the
    // container's first page exists.
    ASSERT_TRUE(pumpUntil([&] { return (form = qobject_cast<SaleM6_OneStepSettlementVC*>(container->pageController(0))); }));
    // The consignee arrives after the page does; settling before then would test a form without an
    // address.
    ASSERT_TRUE(pumpUntil([&] { return form->currentAddress().has_value(); }, 15000)) << "the default consignee";
    fillOneUnit(form);
    const QString selfPickUp = settleForm(form);
    EXPECT_TRUE(selfPickUp.contains(QStringLiteral("一键交收已提交"))) << selfPickUp.toStdString();

    // Delivery to a consignee chosen from the book.
    form->outTypeBtnCick(form->deliveryBtn);
    // Cleared so that the name check below can pass only if the chooser filled the field again.
    form->takePeopleTF->clear();
    form->btnChoosePeopleClick();
    auto* chooser = qobject_cast<SaleM6_AddressVC*>(nav->topViewController());
    ASSERT_TRUE(chooser);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return !chooser->addressesArray().isEmpty(); }, 15000));
    chooser->didSelectRowAtIndexPath(chooser->tableView(), IndexPath{0, 0});
    // The form is a page inside the container, so the container, not the form, is back on top.
    ASSERT_TRUE(pumpUntil([&] { return nav->topViewController() == container; }, 15000));
    EXPECT_EQ(form->takePeopleTF->text(), QStringLiteral("林小满"));
    fillOneUnit(form);
    const QString delivered = settleForm(form);
    EXPECT_TRUE(delivered.contains(QStringLiteral("一键交收已提交"))) << delivered.toStdString();

    // The market's H5 address: the bill card opens the site inside the client.
    HttpTrade control(tradeURL);
    SaleM6SettlementWalk_SiteRequestVO site;
    site.tradeHaveH5 = QStringLiteral("http://127.0.0.1:%1/sale-delivery/index.html").arg(demo.tradePort);
    ASSERT_TRUE(runOnWorker([&] { return control.awaitAction<SaleM6SettlementWalk_SiteResponseVO>(std::make_shared<const SaleM6SettlementWalk_SiteRequestVO>(site)).ok(); }));
    // The trader record was fetched before the address was set, so the rights are asked for again
    // to pick it up.
    const std::shared_ptr<TraderVO> rights = runOnWorker([&] { return entry.getBillManagementWebURL(*trader, tradeURL); });
    ASSERT_TRUE(rights);
    EXPECT_EQ(rights->tradeHaveH5, site.tradeHaveH5);
    // Installed before the door opens, so that the web controller gets a fake page whose URL can
    // be read.
    WebPage::setFactory([](QWidget* parent) { return new FakeWebPage(parent); });
    TraderVO h5 = *rights;
    h5.isOneStepSettlement = true;
    auto* web = qobject_cast<SaleM6_DeliveryWebViewController*>(door(h5, 12));
    ASSERT_TRUE(web) << "the web delivery page";
    window->setRootViewController(new NavigationController(web));
    settle();
    auto* page = qobject_cast<FakeWebPage*>(web->webView());
    ASSERT_TRUE(page);
    EXPECT_TRUE(web->isTrade());
    // The query must begin sessionID, userID, FromModuleID in that order; a prefix check lets
    // further parameters follow. The session is the one from the first logon, so asking for the
    // rights must not have replaced it.
    EXPECT_TRUE(page->url().toString().startsWith(site.tradeHaveH5 + QStringLiteral("?sessionID=") + trader->sessionID +
                                                  QStringLiteral("&userID=demo001&FromModuleID=10")))
        << page->url().toString().toStdString();
}
