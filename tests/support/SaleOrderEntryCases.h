#pragma once
// The sale market's order entry rules as each sale module runs them, read through the
// module's order hooks without a screen: the form's buttons and the quick order's types by
// the trader's sale settings, the confirmation and success texts by order type, and the
// holding and sell-list rules by commodity status. Each sale module instantiates the suite
// with its twin:
//   struct Twin {
//       static const IssueSaleProfile& profile();
//       static constexpr bool kM3 = ...;   // picks a case's expected value where the twins differ
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Module, SaleOrderEntryRules, Twin);
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Sale/IssueSale_SaleOrderRules.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include <gtest/gtest.h>

namespace qorv::test::saleorders {

inline QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// A case's expected value where the two generations differ by design.
template <typename T>
struct ByTwin {
    T m6;
    T m3;
};

inline TraderVO rights(const char* tradeMarketID, const char* batchGet, bool isHaveBuy)
{
    TraderVO r;
    r.tradeMarketID = t(tradeMarketID);
    r.batchGet = t(batchGet);
    r.isHaveBuy = isHaveBuy;
    return r;
}

template <typename Twin>
class SaleOrderEntryRules : public ::testing::Test {
protected:
    static const IssueSaleOrderHooks& hooks() { return IssueSaleOrderHooks::of(Twin::profile()); }
    // What the module's string table shows for a key (a text not in it shows as it is).
    static QString text(const char* key) { return Twin::profile().module.bundle().localizedString(t(key)); }
    template <typename T>
    static const T& expected(const ByTwin<T>& value)
    {
        return Twin::kM3 ? value.m3 : value.m6;
    }
};

TYPED_TEST_SUITE_P(SaleOrderEntryRules);

TYPED_TEST_P(SaleOrderEntryRules, FormButtonsByTheTradersSettings)
{
    using F = TestFixture;
    const QColor orange = IssueSale_SaleOrderRules::kPickOrange;
    const QColor red = IssueSaleColours::kUpRed, blue = IssueSaleColours::kSellBlue;
    const struct {
        const char* name;
        TraderVO trader;
        IssueSaleSide side;
        QStringList titles;
        QStringList types;   // what each button's tap sets
        QList<QColor> colours;
        QString initialType;
    } cases[] = {
        {"listing market with buy right: list or pick", rights("0", "1", true), IssueSaleSide::Buy,
         {t("挂单"), t("摘单")}, {t("1"), t("2")}, {red, orange}, QString()},
        {"the sell side mirrors it", rights("0", "1", true), IssueSaleSide::Sell, {t("挂单"), t("摘单")},
         {t("1"), t("2")}, {blue, orange}, QString()},
        {"no buy right: the buyer only picks", rights("0", "1", false), IssueSaleSide::Buy, {t("摘单")}, {QString()},
         {orange}, t("2")},
        {"no buy right: the seller only lists", rights("0", "1", false), IssueSaleSide::Sell, {t("挂单")}, {QString()},
         {blue}, t("1")},
        {"an empty trade market reads 0", rights("", "1", false), IssueSaleSide::Buy, {t("摘单")}, {QString()}, {orange},
         t("2")},
        {"a counterpart market: one plain button", rights("1", "1", true), IssueSaleSide::Buy, {F::text("order")},
         {QString()}, {red}, QString()},
        {"no batch picking: one plain button", rights("0", "2", false), IssueSaleSide::Sell, {F::text("order")},
         {QString()}, {blue}, QString()},
    };
    ASSERT_TRUE(F::hooks().formButtons);
    for (const auto& c : cases) {
        const IssueSaleOrderButtons b = F::hooks().formButtons(c.side, c.trader);
        QStringList titles, types;
        QList<QColor> colours;
        for (const auto& button : b.buttons) {
            titles.append(button.title);
            types.append(button.setsType);
            colours.append(button.colour);
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(colours, c.colours) << c.name;
        EXPECT_EQ(b.initialType, c.initialType) << c.name;
    }
}

TYPED_TEST_P(SaleOrderEntryRules, QuickOrderTitlesByTheTradersSettingsAndSide)
{
    using F = TestFixture;
    const struct {
        const char* name;
        TraderVO trader;
        quint64 buyOrSell;
        QStringList titleKeys;   // the order button, then the pick button in place of close
        QStringList types;
    } cases[] = {
        {"buy right: list, and pick in place of close", rights("0", "1", true), 0, {t("挂单"), t("摘单")},
         {t("1"), t("2")}},
        {"buy right, selling", rights("0", "1", true), 1, {t("挂单"), t("摘单")}, {t("1"), t("2")}},
        {"no buy right, buying: pick", rights("0", "1", false), 0, {t("摘单")}, {t("2")}},
        {"no buy right, selling: list", rights("0", "1", false), 1, {t("挂单")}, {t("1")}},
        {"elsewhere a buy goes out as a listing", rights("1", "1", true), 0, {t("buy")}, {t("1")}},
        {"elsewhere a sell too", rights("0", "2", true), 1, {t("sell")}, {t("1")}},
    };
    ASSERT_TRUE(F::hooks().quickOrderTypes);
    for (const auto& c : cases) {
        OneOrderVO order;
        static_cast<TraderVO&>(order) = c.trader;
        order.buyOrSell = c.buyOrSell;
        QStringList keys, types;
        for (const auto& type : F::hooks().quickOrderTypes(order)) {
            keys.append(type.titleKey);
            types.append(type.type);
            // Everything titled as a pick is orange while it may be pressed.
            EXPECT_EQ(type.colour, type.type == QLatin1String("2") ? IssueSale_SaleOrderRules::kPickOrange : QColor())
                << c.name;
        }
        EXPECT_EQ(keys, c.titleKeys) << c.name;
        EXPECT_EQ(types, c.types) << c.name;
    }
}

TYPED_TEST_P(SaleOrderEntryRules, ConfirmationAndSuccessTextsByOrderType)
{
    using F = TestFixture;
    const struct {
        IssueSaleSide side;
        const char* type;
        const char *title, *confirm, *success;
        QColor colour;
    } cases[] = {
        {IssueSaleSide::Buy, "", "tradeBuyTrue", "tradeBuy", "orderSuccess", IssueSaleColours::kUpRed},
        {IssueSaleSide::Sell, "", "tradeSellTrue", "tradeSell", "orderSuccess", IssueSaleColours::kSellBlue},
        {IssueSaleSide::Buy, "1", "挂单买入确认", "tradeBuy", "orderSuccess", IssueSaleColours::kUpRed},
        {IssueSaleSide::Sell, "1", "挂单卖出确认", "tradeSell", "orderSuccess", IssueSaleColours::kSellBlue},
        {IssueSaleSide::Buy, "2", "摘单确认", "确定", "摘单成功", IssueSale_SaleOrderRules::kPickOrange},
        {IssueSaleSide::Sell, "2", "摘单确认", "确定", "摘单成功", IssueSale_SaleOrderRules::kPickOrange},
    };
    ASSERT_TRUE(F::hooks().confirmLook);
    ASSERT_TRUE(F::hooks().successText);
    for (const auto& c : cases) {
        const IssueSaleConfirmLook look = F::hooks().confirmLook(c.side, t(c.type));
        EXPECT_EQ(look.title, F::text(c.title)) << c.title;
        EXPECT_EQ(look.confirmTitle, F::text(c.confirm)) << c.title;
        EXPECT_EQ(look.colour, c.colour) << c.title;
        EXPECT_EQ(F::hooks().successText(t(c.type)), F::text(c.success)) << c.title;
    }
}

TYPED_TEST_P(SaleOrderEntryRules, HoldingButtonsAndSellListByCommodityStatus)
{
    using F = TestFixture;
    const struct {
        const char* status;
        ByTwin<bool> hidesButtons;
        ByTwin<bool> sellable;
    } cases[] = {
        {"0", {false, false}, {true, true}},   // listed
        {"1", {true, true}, {false, false}},   // suspended
        // Delisted: the M6 market trades only listed commodities; the M3 market still shows
        // the holding's buttons and sells it.
        {"2", {true, false}, {false, true}},
    };
    ASSERT_TRUE(F::hooks().hidesHoldingButtons);
    ASSERT_TRUE(F::hooks().sellListKeeps);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(F::hooks().hidesHoldingButtons(t(c.status)), F::expected(c.hidesButtons));
        IssueSale_CommodityQueryInfo commodity;
        commodity.status = t(c.status);
        EXPECT_EQ(F::hooks().sellListKeeps(commodity), F::expected(c.sellable));
    }
}

TYPED_TEST_P(SaleOrderEntryRules, TheTwinsTimingsAndRefusals)
{
    using F = TestFixture;
    const IssueSaleOrderHooks& hooks = F::hooks();
    // M6 waits a second before asking the holdings again; M3 asks at once.
    EXPECT_EQ(hooks.holdingRequeryDelayMs, F::expected(ByTwin<qint64>{1000, 0}));
    EXPECT_EQ(hooks.choiceDroppingCodes, F::expected(ByTwin<QList<qint64>>{{}, {-1681}}));
    EXPECT_EQ(hooks.deleteRepeatMs, F::expected(ByTwin<qint64>{100, 50}));
    EXPECT_TRUE(hooks.postsOrderStatusFromWorker);
}

REGISTER_TYPED_TEST_SUITE_P(SaleOrderEntryRules, FormButtonsByTheTradersSettings, QuickOrderTitlesByTheTradersSettingsAndSide,
                            ConfirmationAndSuccessTextsByOrderType, HoldingButtonsAndSellListByCommodityStatus,
                            TheTwinsTimingsAndRefusals);

} // namespace qorv::test::saleorders
