// The sale market's order entry: the buttons, order types and confirmation texts by the
// trader's sale settings, the counterpart listings offered before an order and the PN they
// make, the listing quotes over the form, and the pages' and withdraw page's buttons.
#include "SaleM6Twin.h"
#include "platform/NotificationCenter.h"

#include "ListingKit/Listing_BestPriceView.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "SaleM6/SaleM6_OrderRules.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "IssueSaleTemplate/OrderEntry/IssueSale_OrderViews.h"
#include "platform/ui/Bundle.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/SaleOrderEntryCases.h"

#include <QPointer>
#include <QThread>
#include <atomic>

// The order entry rules the sale twins share, with this module's profile.
namespace qorv::test::saleorders {
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleOrderEntryRules, SaleM6Twin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleOrderFormScreens, SaleM6Twin);
INSTANTIATE_TYPED_TEST_SUITE_P(SaleM6, SaleOrderPageScreens, SaleM6Twin);
} // namespace qorv::test::saleorders

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// What the module's string table shows for a key (a text not in it shows as it is).
QString saleText(const char* key)
{
    return saleM6Profile().module.bundle().localizedString(t(key));
}

TraderVO rights(const char* tradeMarketID, const char* batchGet, bool isHaveBuy)
{
    TraderVO r;
    r.tradeMarketID = t(tradeMarketID);
    r.batchGet = t(batchGet);
    r.isHaveBuy = isHaveBuy;
    return r;
}

TEST(SaleM6OrderRules, AnOrderWithoutAChosenTypeGoesOutAsAListing)
{
    EXPECT_EQ(SaleM6_OrderRules::openType(QString()), t("1")) << "no type chosen goes out as a listing";
    EXPECT_EQ(SaleM6_OrderRules::openType(t("2")), t("2"));
}

Listing_CounterpartChoice::Listings listings(const QList<QPair<const char*, const char*>>& numberAndPrice)
{
    Listing_CounterpartChoice::Listings out;
    for (const auto& [number, price] : numberAndPrice) {
        auto l = std::make_shared<Listing_OrderListQueryInfo>();
        l->orderID = t(number);
        l->orderPrice = t(price);
        out.append(l);
    }
    return out;
}

QStringList numbers(const Listing_CounterpartChoice::Listings& rows)
{
    QStringList out;
    for (const auto& r : rows) out.append(r->orderID);
    return out;
}

TEST(SaleM6CounterpartChoice, OfferedByPriceThenByNumberAsANumber)
{
    const auto rows = listings({{"10", "12.5"}, {"9", "12.50"}, {"3", "13"}, {"100", "9.8"}, {"11", "12.5"}});
    // A seller meets the highest bids first, a buyer the cheapest offers; equal prices by
    // number, where "9" comes before "10".
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(rows, true)),
              (QStringList{t("3"), t("9"), t("10"), t("11"), t("100")}));
    EXPECT_EQ(numbers(Listing_CounterpartChoice::offered(rows, false)),
              (QStringList{t("100"), t("9"), t("10"), t("11"), t("3")}));
}

TEST(SaleM6CounterpartChoice, PickNumbersRunFromTheLastChosenToTheFirst)
{
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers(listings({{"7", "1"}, {"3", "1"}, {"9", "1"}})), t("9,3,7,"));
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers(listings({{"42", "1"}})), t("42,"));
    EXPECT_EQ(Listing_CounterpartChoice::pickNumbers({}), QString());
}

// The form's tests with the module's names and fixtures.
class SaleM6OrderFormTest : public saleorders::SaleOrderFormScreens<SaleM6Twin> {
protected:
    // The quick order panel trade management gets for S1 of a listing market, embedded in
    // the window as the quotation's detail screen embeds it (buyOrSell 0 buys).
    SaleM6_OneOrderViewController* openQuickOrder(int buyOrSell)
    {
        // Trade management finds the quick order screen in the module's storyboard.
        SaleM6_Trade::registerScreens();
        load(rights("0", "1", true));
        OneOrderVO order;
        static_cast<TraderVO&>(order) = trader();
        order.tradeMarketID = t("0");
        order.batchGet = t("1");
        order.isHaveBuy = true;
        order.commodityID = t("S1");
        order.buyOrSell = buyOrSell;
        auto* panel = qobject_cast<SaleM6_OneOrderViewController*>(entry.getQuickTradeViewByTradeVO(order, trader().tradeURL));
        if (!panel) return nullptr;
        auto* root = window->rootViewController();
        root->addChildViewController(panel);
        panel->setParent(root);
        panel->setGeometry(0, 300, 390, 240);
        panel->show();
        return panel;
    }
};

TEST_F(SaleM6OrderFormTest, TheQuickOrdersPickButtonWaitsForAnAcceptableOrderAndSendsAPick)
{
    SaleM6_OneOrderViewController* panel = openQuickOrder(0);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return panel->info() != nullptr; }, 30000));
    settle();
    EXPECT_EQ(panel->buttonBuy()->title(), t("挂单"));
    Button* pick = panel->buttonCancel();
    EXPECT_EQ(pick->title(), t("摘单"));
    EXPECT_FALSE(pick->isEnabled()) << "grey until price and quantity could pass";
    EXPECT_EQ(pick->backgroundColor(), IssueSale_QuickOrderVC::kDisabledGrey);

    panel->priceTF()->setText(t("12.60"));
    panel->quantityTF()->setText(t("3"));
    EXPECT_TRUE(pick->isEnabled());
    EXPECT_EQ(pick->backgroundColor(), SaleM6_OrderRules::kPickOrange);
    panel->secondButtonClick();
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->headingLabel()->text(), t("摘单确认"));
    EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), 0) << "the quick order looks nothing up";
    confirmOrder();
    EXPECT_EQ(sentOrder("OPT"), t("2"));
    EXPECT_EQ(sentOrder("PN"), QString(""));
    ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(AlertController::topAlert()->message(), t("摘单成功"));
}

// A price tapped in the quotation fills the panel and asks the maximum quantity at it: the
// maximum shown was asked at the old price.
TEST_F(SaleM6OrderFormTest, APriceHandedOverFromTheQuotationAsksTheMaximumAtIt)
{
    // A sell asks its maximum on opening, price or not.
    SaleM6_OneOrderViewController* panel = openQuickOrder(1);
    ASSERT_TRUE(panel);
    const QString quantity = QLatin1String(SaleM6Twin::kQuantity);
    // The opening queries are done: the maximum is the last of them.
    ASSERT_TRUE(pumpUntil([&] { return panel->info() != nullptr && servlet.count(quantity) == 1; }, 30000));
    settle();
    ASSERT_EQ(servlet.count(quantity), 1);
    NotificationCenter::defaultCenter().post(QStringLiteral("quotationSenderPrice"), QStringLiteral("12.70"));
    drainMainQueue();
    EXPECT_EQ(panel->priceTF()->text(), t("12.70"));
    ASSERT_TRUE(waitFor([&] { return servlet.count(quantity) == 2; }));
    EXPECT_EQ(servlet.element(quantity, QLatin1String(SaleM6Twin::kQuantityPrice)), t("12.70"));
    ASSERT_TRUE(waitFor([&] { return panel->bsQuantityLabel()->text() == t("40"); }));
}

// The quick order's quantity typed on a hardware keyboard obeys the keypad's rule, as the
// order form's does: one digit at a time, never a 0 in front. Keys of the keypad itself
// still write what they write.
TEST_F(SaleM6OrderFormTest, TheQuickOrdersQuantityTakesOneDigitAtATimeAndNoLeadingZero)
{
    SaleM6_OneOrderViewController* panel = openQuickOrder(0);
    ASSERT_TRUE(panel);
    TextField* quantity = panel->quantityTF();
    const struct {
        const char* name;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {"a 0 into the empty field", "", "0", ""},
        {"a letter", "", "a", ""},
        {"a sign", "", "-", ""},
        {"a point", "5", ".", "5"},
        {"two digits pasted at once", "", "12", ""},
        {"a first digit", "", "5", "5"},
        {"a 0 after a digit", "5", "0", "50"},
        {"a deletion", "50", "", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quantity->setText(QString::fromUtf8(c.before));
        quantity->setCursorPosition(quantity->text().size());
        if (*c.typed) quantity->insertText(QString::fromUtf8(c.typed));
        else quantity->deleteBackward();
        EXPECT_EQ(quantity->text(), QString::fromUtf8(c.after));
    }
    // A 0 put in front of what is there would make the quantity start with it.
    quantity->setText(t("5"));
    quantity->setCursorPosition(0);
    quantity->insertText(t("0"));
    EXPECT_EQ(quantity->text(), t("5"));

    // The keypad's keys are not typing: its "000" on an empty field stays as the keypad writes it.
    quantity->clear();
    panel->priceNumberView()->clickButton(210);
    EXPECT_EQ(quantity->text(), t("000"));
}

} // namespace

// The holdings strip's heading speaks the sale module's words for every figure of its rows:
// a caption the bundle lacks would show its key.
TEST(SaleM6HoldingStrip, HeadingCaptionsAreTheModulesTexts)
{
    const Bundle bundle = saleM6Profile().module.bundle();
    IssueSale_HoldingStripHeader header(bundle, bundle.localizedString(QStringLiteral("holdingTitle")));
    header.resize(390, 35);
    header.show();
    const char* keys[3][2] = {{"cell_sellHoldingLab", "cell_sellVHoldingLab"}, {"cell_BailLab", "cell_mvLab"},
                              {"cell_labnewPricelLP", "cell_BailProportion"}};
    for (int c = 1; c <= 3; ++c)
        for (int l = 0; l < 2; ++l) {
            SCOPED_TRACE(keys[c - 1][l]);
            EXPECT_NE(header.caption(c, l)->text(), QLatin1String(keys[c - 1][l]));
            EXPECT_FALSE(header.caption(c, l)->text().isEmpty());
        }
    EXPECT_NE(header.title()->text(), QStringLiteral("holdingTitle"));
}
