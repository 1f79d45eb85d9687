// An issue commodity's quotation detail against the built demo exchange serving an M3
// market, walked as a trader walks it: demo001 is logged on in the issue mode, the detail
// of a commodity of quotation market "11" is open, the flash buy hands the commodity to
// trade management, whose quick-trade dispatch checks the session at the issue servlet and
// asks the issue module for its quick order screen; the screen lands under the detail,
// reads the commodity and its depth, and places a buy that the exchange takes.
#include "IssueM3/IssueM3_Classes.h"
#include "IssueM3/IssueM3_TradeScreens.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/DetailQuickOrderWalk.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

const QString kVase = QStringLiteral("110001");

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

class IssueM3QuickOrderFromDetailWalkTest : public DetailQuickOrderWalkTest {
protected:
    Mode mode() const override
    {
        return {"issue-frontend-trade", QStringLiteral("1"), t("艺术品发行"), QStringLiteral("11"), false, 50,
                {QStringLiteral("--generation"), QStringLiteral("m3")}};
    }
    void registerModule() override { IssueTrade::registerScreens(); }
    void logoutModules() override { IssueTrade().logout(); }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->title() + QStringLiteral(": ") + a->message();
        return out;
    }
};

} // namespace

TEST_F(IssueM3QuickOrderFromDetailWalkTest, TheDetailsFlashBuyEmbedsTheIssueQuickOrderWhichPlacesABuy)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the issue servlet";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(CommodityVO{kMarket, QStringLiteral("11"), kVase, QStringLiteral("1"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "an issue commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    auto* quick = qobject_cast<Issue_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the issue module's quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_EQ(quick->parentWidget(), detail) << "it lies under the detail";
    EXPECT_TRUE(quick->isVisible());
    EXPECT_EQ(quick->oneOrderVO().commodityID, kVase);
    EXPECT_EQ(quick->oneOrderVO().modelID, QStringLiteral("1"));
    EXPECT_EQ(quick->side(), IssueSaleSide::Buy);

    // Dispatch checked the session at the issue servlet.
    const auto stored = TradeManager_MemoryData::getInstance()->logonTrader(kMarket + QStringLiteral("+demo001"));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->checkTimeDic.value(QStringLiteral("1")).isEmpty()) << "the session was checked";

    // The screen reads the commodity and its depth: the price starts at the best ask.
    ASSERT_TRUE(pumpUntil([&] { return quick->info() != nullptr && !quick->priceTF()->text().isEmpty(); }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->info()->commodityID, kVase);
    EXPECT_TRUE(quick->commodityLabel()->text().contains(kVase)) << quick->commodityLabel()->text().toStdString();
    EXPECT_GT(quick->priceTF()->text().toDouble(), 0.0);
    quick->quantityTF()->setText(QStringLiteral("1"));
    quick->buttonBuyOrderClick();
    ASSERT_TRUE(pumpUntil([&] { return confirmation() != nullptr; })) << alerts().join(u' ').toStdString();
    const QPointer<AlertController> earlier = AlertController::topAlert();
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(pumpUntil([&] { return AlertController::topAlert() != nullptr && AlertController::topAlert() != earlier; },
                          15000));
    EXPECT_EQ(AlertController::topAlert()->message(), t("委托已提交")) << alerts().join(u' ').toStdString();
}
