// A sale commodity's quotation detail against the built demo exchange, walked as a trader
// walks it: demo001 is logged on in the sale mode, the detail of a listed commodity of
// quotation market "101" is open, the flash buy hands the commodity to trade management,
// whose quick-trade dispatch checks the session at the sale servlet, reads the trader's
// sale settings and asks the sale module for its quick order screen; the screen lands
// under the detail and its pick button places an order that the exchange fills.
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "support/DetailQuickOrderWalk.h"

#include <QPointer>

#include <gtest/gtest.h>
#include "support/WorkerDoor.h"

// The demo exchange's control request for the market's sale settings.
namespace qorv {
class SaleDetailWalk_RightsResultVO : public ResponseResultVO {
    QORV_RECORD(SaleDetailWalk_RightsResultVO, ResponseResultVO)
};
class SaleDetailWalk_RightsResponseVO : public ResponseVO {
    QORV_RECORD(SaleDetailWalk_RightsResponseVO, ResponseVO)
public:
    std::shared_ptr<SaleDetailWalk_RightsResultVO> result;
};
class SaleDetailWalk_RightsRequestVO : public RequestVO {
    QORV_RECORD(SaleDetailWalk_RightsRequestVO, RequestVO)
    QORV_ACTION("demo_sale_rights", SaleDetailWalk_RightsResponseVO)
public:
    QString buyRight, batchGet, tradeMarket;
};
QORV_FIELDS(SaleDetailWalk_RightsResultVO)
QORV_FIELDS(SaleDetailWalk_RightsResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(SaleDetailWalk_RightsRequestVO, QORV_S("BPS", buyRight), QORV_S("PZD", batchGet),
            QORV_S("TS", tradeMarket))
} // namespace qorv

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kTea = QStringLiteral("210001");

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class SaleQuickOrderFromDetailWalkTest : public DetailQuickOrderWalkTest {
protected:
    Mode mode() const override
    {
        return {"sale-frontend-trade", QStringLiteral("10"), t("挂牌交易"), QStringLiteral("101")};
    }
    void registerModule() override { SaleM6_Trade::registerScreens(); }
    void logoutModules() override { SaleM6_Trade().logout(); }
    bool setRights(const char* tradeMarket, const char* batchGet)
    {
        HttpTrade transport(url);
        SaleDetailWalk_RightsRequestVO request;
        request.buyRight = QStringLiteral("1");
        request.batchGet = t(batchGet);
        request.tradeMarket = t(tradeMarket);
        return runOnWorker([&] { return transport.awaitAction<SaleDetailWalk_RightsResponseVO>(std::make_shared<const SaleDetailWalk_RightsRequestVO>(request)).ok(); });
    }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out;
    }
};

} // namespace

TEST_F(SaleQuickOrderFromDetailWalkTest, TheDetailsFlashBuyOpensTheSaleQuickOrderWhichPicksAListing)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the sale servlet";
    ASSERT_TRUE(setRights("0", "1")) << "a listing market with picking allowed";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(CommodityVO{kMarket, QStringLiteral("101"), kTea, QStringLiteral("10"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "a sale commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    auto* quick = qobject_cast<SaleM6_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the sale module's quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_EQ(quick->parentWidget(), detail) << "it lies under the detail";
    EXPECT_TRUE(quick->isVisible());

    // Dispatch checked the session at the sale servlet and kept the confirmation, and
    // kept the sale settings it read for the panel.
    const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(kMarket + QStringLiteral("+demo001"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->checkTimeDic.value(QStringLiteral("10")).isEmpty()) << "the session was checked";
    ASSERT_TRUE(stored->saleMainTrader) << "the sale settings were read";
    EXPECT_EQ(stored->saleMainTrader->tradeMarketID, t("0"));
    EXPECT_EQ(stored->saleMainTrader->batchGet, t("1"));

    // The screen reads the commodity, titles its buttons by the settings, and picks.
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr; }, 15000)) << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->buttonBuy()->title(), t("挂单"));
    EXPECT_EQ(quick->buttonCancel()->title(), t("摘单"));
    quick->priceTF()->setText(t("373.80"));
    quick->quantityTF()->setText(t("1"));
    quick->secondButtonClick();
    ASSERT_TRUE(confirmation()) << alerts().join(u' ').toStdString();
    const QPointer<AlertController> earlier = AlertController::topAlert();
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; },
                          15000));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功")) << alerts().join(u' ').toStdString();
}
