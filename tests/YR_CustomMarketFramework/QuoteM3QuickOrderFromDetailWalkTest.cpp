// A quote commodity's quotation detail against the built demo exchange serving an M3
// centre, walked as a trader walks it: demo001 is logged on in the quote mode, the detail
// of a commodity of quotation market "31" is open, the flash buy hands the commodity to
// trade management, whose quick-trade dispatch asks the quote M3 module for its quick
// order screen; the screen lands under the detail, polls its price and places a market
// buy that the exchange fills.
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_DetailBottomBar.h"
#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "support/DetailQuickOrderWalk.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuoteM3QuickOrderFromDetailWalkTest : public DetailQuickOrderWalkTest {
protected:
    Mode mode() const override
    {
        // Prices step once a second: the screen's own loop asks every two seconds.
        return {"quote-frontend-trade", QStringLiteral("3"), QStringLiteral("报价交易"), QStringLiteral("31"), false, 1000,
                {QStringLiteral("--generation"), QStringLiteral("m3")}};
    }
    void registerModule() override { QuoteTrade::registerScreens(); }
    void logoutModules() override { QuoteTrade().logout(); }
    static QStringList alerts()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }
};

} // namespace

TEST_F(QuoteM3QuickOrderFromDetailWalkTest, TheDetailsFlashBuyOpensTheQuoteQuickOrderWhichOrders)
{
    const QString session = logon();
    ASSERT_FALSE(session.isEmpty()) << "the demo trader logs on at the quote servlet";
    loggedOnInTradeManagement(session);
    ASSERT_TRUE(quotationConnected());

    ViewController* opened = quotation->getTimeLineView(
        CommodityVO{kMarket, QStringLiteral("31"), QStringLiteral("310001"), QStringLiteral("3"), false});
    auto* detail = qobject_cast<Quotation_CommodityDetailVC*>(opened);
    ASSERT_TRUE(detail) << alerts().join(u' ').toStdString();
    window->setRootViewController(detail);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return detail->minLineMainView() != nullptr; }, 15000));
    Button* flashBuy = detail->bottomMenuView()->button(Quotation_DetailBar::Buy);
    ASSERT_TRUE(flashBuy);
    EXPECT_TRUE(flashBuy->isVisible()) << "a quote commodity's detail offers the flash buy";

    detail->flashBuyButtonClickHandle();
    ASSERT_TRUE(pumpUntil([&] { return detail->oneprderViewController() != nullptr; }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(host->logonRoads, 0) << "the logged-on trader was found";
    QPointer<Quote_OneOrderViewController> quick = qobject_cast<Quote_OneOrderViewController*>(detail->oneprderViewController());
    ASSERT_TRUE(quick) << "the quote M3 quick order screen, not "
                       << detail->oneprderViewController()->metaObject()->className();
    EXPECT_TRUE(quick->isVisible());

    // Its commodity and its own price loop's first price arrive; a market buy goes out.
    ASSERT_TRUE(pumpUntil([&] { return quick && quick->info() && quick->hasPrice(); }, 15000))
        << alerts().join(u' ').toStdString();
    EXPECT_EQ(quick->info()->commodityID, QStringLiteral("310001"));
    const QString accepted = quoteM3Profile().module.bundle().localizedString(QStringLiteral("orderSuccess"));
    bool filled = false;
    // A price that moved past the deviation is tried again, as a trader would.
    for (int attempt = 0; attempt < 5 && !filled; ++attempt) {
        quick->txHands()->setText(QString::number(std::max<qint64>(1, quick->info()->smallestOrder().value_or(1))));
        if (!quick->btnAllowMassageBox()->isSelected()) quick->btnAllowMassage();
        quick->txMaxDiffer()->setText(quick->info()->userQuoteDotDiffMAX);
        quick->btnSJJCorSJPCClick();
        ASSERT_TRUE(confirmation()) << alerts().join(u' ').toStdString();
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(pumpUntil([&] { return !alerts().isEmpty(); }, 15000));
        const QStringList seen = alerts();
        filled = seen.contains(accepted);
        ASSERT_TRUE(filled || seen.join(u' ').contains(QStringLiteral("超出允许点差"))) << seen.join(u' ').toStdString();
        if (!filled) {
            AlertController::dismissPresentedAlerts();
            pumpUntil([&] { return false; }, 2100);
        }
    }
    ASSERT_TRUE(filled) << "the exchange filled the quick buy";
    // The alert's button closes the screen.
    ASSERT_TRUE(AlertController::topAlert()->pressAction(
        quoteM3Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile"))));
    EXPECT_TRUE(pumpUntil([&] { return !quick || quick->isClosed(); }));
}
