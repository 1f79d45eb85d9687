#include "FrameworkInterface/ModuleRegistry.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/TradeSettingsTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"
#include "support/UiTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class TimebargainM3EntryTest : public QorvTest {
protected:
    void TearDown() override
    {
        ModuleRegistry::reset();
        QorvTest::TearDown();
    }
};

} // namespace

// The shell's registration puts the module's entry in place of its placeholder, and its
// frames on the module's storyboard.
TEST_F(TimebargainM3EntryTest, RegistrationReplacesThePlaceholder)
{
    ModuleRegistry::reset();
    EXPECT_FALSE(ModuleRegistry::isRegistered(QStringLiteral("Timebargain_TradeInterface")));
    Timebargain_TradeInterface::registerScreens();
    ASSERT_TRUE(ModuleRegistry::isRegistered(QStringLiteral("Timebargain_TradeInterface")));
    EXPECT_TRUE(std::dynamic_pointer_cast<Timebargain_TradeInterface>(ModuleRegistry::m3Trade(QStringLiteral("Timebargain_TradeInterface"))));

    std::unique_ptr<ViewController> main(
        Storyboard::instantiate(QStringLiteral("Timebargain_mainVC"), QStringLiteral("YR_TimeBargainMainTradeVC")));
    auto* frame = dynamic_cast<YR_TimeBargainMainTradeVC*>(main.get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->pageCount(), 5);
    std::unique_ptr<ViewController> delay(
        Storyboard::instantiate(QStringLiteral("Timebargain_mainVC"), QStringLiteral("YR_TimeBargainMainQueryVC")));
    auto* delivery = dynamic_cast<YR_TimeBargainMainQueryVC*>(delay.get());
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->pageCount(), 3);
}

// The delivery-declaration frame's three pages are the module's declaration page and its
// two declaration lists, made from the module's storyboard in the frame's order.
TEST_F(TimebargainM3EntryTest, TheDeliveryFrameHoldsTheDeclarationPages)
{
    Timebargain_TradeInterface::registerScreens();
    std::unique_ptr<ViewController> made(
        Storyboard::instantiate(QStringLiteral("Timebargain_mainVC"), QStringLiteral("YR_TimeBargainMainQueryVC")));
    auto* frame = dynamic_cast<YR_TimeBargainMainQueryVC*>(made.get());
    ASSERT_TRUE(frame);
    frame->loadViewIfNeeded();
    ASSERT_EQ(frame->pageCount(), 3);
    EXPECT_TRUE(dynamic_cast<YR_TimebargainDelayVC*>(frame->pageController(0)));
    auto* withdraw = dynamic_cast<YR_TimebargainDelayCancelVC*>(frame->pageController(1));
    ASSERT_TRUE(withdraw);
    EXPECT_EQ(withdraw->kind(), M3Trade_DelayListVC::Kind::Withdraw);
    auto* query = dynamic_cast<YR_TimebargainDelayQueryVC*>(frame->pageController(2));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->kind(), M3Trade_DelayListVC::Kind::Query);
    // The module's time-bargain twin of another generation posts under the same names.
    EXPECT_EQ(M3Trade_DelayHQThread::quotationNotification(timebargainM3Profile()),
              QStringLiteral("Timebargain_broadcast_delay_hq"));
}

TEST_F(TimebargainM3EntryTest, ReLogonCodesAndKeys)
{
    const Timebargain_TradeInterface entry;
    struct Case {
        qint64 code;
        bool reLogon;
    } codes[] = {{-1008, true}, {-103, true}, {-101, true}, {-102, false}, {-100, false}, {-1009, false}, {0, false}};
    for (const Case& c : codes) EXPECT_EQ(entry.isLogonAgainWithRetCode(c.code), c.reLogon) << c.code;
    const M3TradeProfile& p = timebargainM3Profile();
    EXPECT_EQ(p.deliveryPageForKey(6), 1);
    EXPECT_EQ(p.mainPageForKey(3), 3);
}

// The module's texts: page titles, the heartbeat's notification titles and its trade-back
// format, which takes the order number, quantity, commodity ID and name in that order.
TEST_F(TimebargainM3EntryTest, BundleTexts)
{
    const Bundle bundle = timebargainM3Profile().module.bundle();
    for (const auto& page : timebargainM3Profile().mainPages)
        EXPECT_NE(bundle.localizedString(page.titleKey), page.titleKey) << page.titleKey.toStdString();
    for (const auto& page : timebargainM3Profile().deliveryPages)
        EXPECT_NE(bundle.localizedString(page.titleKey), page.titleKey) << page.titleKey.toStdString();
    for (const char* key : {"broadcast_message", "tradeBack_message", "promptInfo", "confirmButtonTitile",
                            "cancelButtonTitile", "allItem", "tfQuantityIsNil", "delayBuyTitle", "delaySellTitle",
                            "deleyOrderconfirm", "delaySuccess", "orderCancelSure", "cancelOrderSuccess",
                            "requestOutcomeUnknown"})
        EXPECT_NE(bundle.localizedString(QLatin1String(key)), QLatin1String(key)) << key;
    const QString tradeBack = bundle.localizedString(QStringLiteral("trade_back_message"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[^%]*%@[^%]*%lld[^%]*%@[^%]*%@[^%]*$")).match(tradeBack).hasMatch())
        << tradeBack.toStdString();
}

// Time-bargain M6 shares this module's notification prefix and setting names; neither
// module acts on the other's posts or reads the other's settings.
TEST_F(TimebargainM3EntryTest, TheM6TwinsPostsAndSettingsAreNotThisModules)
{
    const ModuleProfile m3 = timebargainM3Profile().module;
    const ModuleProfile m6{QStringLiteral("TimebargainM6_"), QStringLiteral("4"), QStringLiteral("Timebargain_"),
                           QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("TimebargainM6"),
                           QStringLiteral("TimebargainM6"), {}};
    int heard = 0;
    QObject observers;   // removes the observer however the test ends
    const auto id = ModuleNotifications::observe(m3, QStringLiteral("Timebargain_broadcast_change_tradeday"), &observers,
                                                 [&](const Notification&) { ++heard; });
    ModuleNotifications::post(m6, QStringLiteral("Timebargain_broadcast_change_tradeday"));
    EXPECT_EQ(heard, 0);
    ModuleNotifications::post(m3, QStringLiteral("Timebargain_broadcast_change_tradeday"));
    EXPECT_EQ(heard, 1);
    NotificationCenter::defaultCenter().removeObserver(id);

    TradeSettingsTools(m6, QStringLiteral("TimebargainM6")).setIsFromQuotation(QStringLiteral("Trade_Buy"));
    TradeSettingsTools(m3, timebargainM3Profile().randomKeyService).setLastOrderArr({QStringLiteral("C1")});
    EXPECT_TRUE(TradeSettingsTools(m3, timebargainM3Profile().randomKeyService).isFromQuotation().isNull());
    EXPECT_TRUE(TradeSettingsTools(m6, QStringLiteral("TimebargainM6")).lastOrderArr().isEmpty());
}

// The query page and every screen of its menu, each under the storyboard of its own name;
// the holding summary under its screen's name too. Each row's title is the bundle's.
TEST_F(TimebargainM3EntryTest, TheQueryMenusScreensAreRegistered)
{
    Timebargain_TradeInterface::registerScreens();
    const M3TradeProfile& p = timebargainM3Profile();
    ASSERT_TRUE(p.queries);
    std::unique_ptr<ViewController> menu(
        Storyboard::instantiate(QStringLiteral("Timebargain_mainVC"), QStringLiteral("YR_TimebargainMainListsVC")));
    EXPECT_TRUE(dynamic_cast<YR_TimebargainMainListsVC*>(menu.get()));
    const struct {
        const char* name;
        const char* className;
    } screens[] = {
        {"YR_TimebargainCommodityInfoQueryVC", "qorv::YR_TimebargainCommodityInfoQueryVC"},
        {"YR_TimebargainFirmInfoQueryVC", "qorv::YR_TimebargainFirmInfoQueryVC"},
        {"YR_TimebargainTradeQueryVC", "qorv::YR_TimebargainTradeQueryVC"},
        {"YR_TimebargainOrderQueryVC", "qorv::YR_TimebargainOrderQueryVC"},
        {"YR_TimebargainHoldingCollectQueryVC", "qorv::YR_TimebargainHoldingCollectQueryVC"},
        {"YR_TimebargainHoldingDetailVC", "qorv::YR_TimebargainHoldingDetailVC"},
        {"YR_TimebargainConditionOrderQueryVC", "qorv::YR_TimebargainConditionOrderQueryVC"},
        {"Timebargain_HoldingCollectQuery", "qorv::YR_TimebargainHoldingCollectQueryVC"},
    };
    for (const auto& s : screens) {
        std::unique_ptr<ViewController> made(Storyboard::instantiate(QLatin1String(s.name), QLatin1String(s.name)));
        ASSERT_TRUE(made) << s.name;
        EXPECT_STREQ(made->metaObject()->className(), s.className) << s.name;
    }
    ASSERT_EQ(p.queries->menu.size(), 7);
    EXPECT_EQ(p.queries->menuSections, QList<int>({2, 2, 2, 1}));
    EXPECT_EQ(p.queries->menu[6].identifier, QStringLiteral("YR_TimebargainConditionOrderQueryVC"));
    const Bundle bundle = p.module.bundle();
    for (const auto& row : p.queries->menu)
        EXPECT_NE(bundle.localizedString(row.titleKey), row.titleKey) << row.titleKey.toStdString();
    for (const char* key : {"timebargain_remainDay", "timebargain_deadLineDate", "timebargain_unlimit",
                            "CommodityInfo_byPercent", "CommodityInfo_currentlyValid", "rotBuy", "rotSell"})
        EXPECT_NE(bundle.localizedString(QLatin1String(key)), QLatin1String(key)) << key;
}

// The condition-order states as the query lists them: "1" is the pending order, the one
// that may still be cancelled; then triggered, cancelled and lapsed, and "0" a trigger the
// market refused. A pending order read as triggered would tell the trader it had gone.
TEST_F(TimebargainM3EntryTest, ConditionOrderStatesReadAsTheirCodesMean)
{
    const Bundle bundle = timebargainM3Profile().module.bundle();
    const QHash<QString, QString> meant{{QStringLiteral("0"), QStringLiteral("触发失败")},
                                        {QStringLiteral("1"), QStringLiteral("未触发")},
                                        {QStringLiteral("2"), QStringLiteral("已触发")},
                                        {QStringLiteral("3"), QStringLiteral("已撤销")},
                                        {QStringLiteral("4"), QStringLiteral("已过期")}};
    QStringList seen;
    for (const auto& table : timebargainM3Profile().itemTables) {
        if (table.name != QLatin1String("conditionOrderState")) continue;
        for (const SelectItem& item : table.items) {
            seen.append(item.key);
            EXPECT_EQ(bundle.localizedString(item.displayText), meant.value(item.key)) << item.key.toStdString();
        }
    }
    seen.sort();
    EXPECT_EQ(seen, (QStringList{"0", "1", "2", "3", "4"}));
}

// The holding summary's free parts: canBuyGoods is the part of the buy holding that may
// be closed, by selling, and canSellGoods that of the sell holding, closed by buying; the
// captions say which close takes them.
TEST_F(TimebargainM3EntryTest, FreeHoldingCaptionsNameTheCloseThatTakesThem)
{
    const Bundle bundle = timebargainM3Profile().module.bundle();
    EXPECT_EQ(bundle.localizedString(QStringLiteral("canBuyGoodsTitle")), QStringLiteral("可卖平"));
    EXPECT_EQ(bundle.localizedString(QStringLiteral("canSellGoodsTitle")), QStringLiteral("可买平"));
}
