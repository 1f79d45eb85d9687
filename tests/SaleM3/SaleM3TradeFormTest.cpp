// The sale M3 order form on a loopback M3 sale server: "order_submit" names the order mode
// by the button pressed and the listings chosen in the counterpart pop-up; a refusal with
// the listings-gone code drops the choice and the pop-up once its alert closes, any other
// refusal keeps both for a corrected order.
#include "SaleM3TestSession.h"
#include "SaleM3/SaleM3_TradeScreens.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Label.h"

#include <QPointer>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// Two other members' listings of S3, in the server's order.
const char* const kBookRows = "<REC><CI>m2</CI><CN>云岭茶庄</CN><NO>10</NO><P>12.60</P><C>5</C></REC>"
                              "<REC><CI>m1</CI><CN>华茗茶业</CN><NO>9</NO><P>12.60</P><C>3</C></REC>";

class SaleM3TradeFormTest : public SaleM3SessionTest {
protected:
    void SetUp() override
    {
        SaleM3SessionTest::SetUp();
        // S3 listed, with its limits and tick.
        servlet.script(QStringLiteral("query_commodity"),
                       {protocolReply(QStringLiteral("query_commodity"),
                                      t("<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                        "<REC><CO_I>S3</CO_I><CO_N>白茶</CO_N><STA>0</STA><SPREAD>0.01</SPREAD>"
                                        "<SP_U>13.75</SP_U><SP_D>11.25</SP_D><PR_C>12.50</PR_C></REC></RESULTLIST>"))});
        servlet.script(QStringLiteral("query_buy_or_sell_quantity"),
                       {protocolResult(QStringLiteral("query_buy_or_sell_quantity"), 0, QString(), t("<QUANTITY>40</QUANTITY>"))});
        servlet.script(QStringLiteral("order_list_query"),
                       {protocolReply(QStringLiteral("order_list_query"),
                                      t("<RESULT><RETCODE>0</RETCODE><CO_I>S3</CO_I></RESULT><RESULTLIST>") + t(kBookRows)
                                          + t("</RESULTLIST>"))});
        servlet.script(QStringLiteral("sell_commodity_query"),
                       {protocolResult(QStringLiteral("sell_commodity_query"), 0, QString(), t("<C>1</C>"))});
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        delete form;
        SaleM3SessionTest::TearDown();
    }
    // The session of a market that asks for counterparts ("1") or lists and picks ("0").
    void load(const char* tradeMarket)
    {
        TraderVO t = trader();
        t.tradeMarketID = QLatin1String(tradeMarket);
        ASSERT_TRUE(open([&] { return entry.gotoMainTradeViewByTraderVO(t, 0, url(), &host); }));
        ASSERT_TRUE(clock->waitForSleeps(1));
        form = new SaleM3_BuyOrderTableViewCell;
        form->resize(390, 218);
        form->setInfo(SaleM3_MemoryData::GetInstance()->snapshot(IssueSale_MemoryData::kCommodityInfoDic)->value(QStringLiteral("S3")));
        form->changeCommodituTD();
        form->bsQuantityLabel()->setText(QStringLiteral("40"));
        form->priceTF()->setText(QStringLiteral("12.6"));
        form->quantityTF()->setText(QStringLiteral("6"));
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        return qobject_cast<UtilTradeOrderAlertViewController*>(window->rootViewController()->topPresentedViewController());
    }
    SaleM3_OrderListQuityVC* popup() const
    {
        for (auto* p : window->findChildren<SaleM3_OrderListQuityVC*>())
            if (p->isLaid()) return p;
        return nullptr;
    }
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // Confirms and waits for "order_submit" to go out and its alert to show.
    void confirmOrder()
    {
        ASSERT_TRUE(confirmation());
        const int orders = servlet.count(QStringLiteral("order_submit"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return servlet.count(QStringLiteral("order_submit")) == orders + 1; }));
        ASSERT_TRUE(waitFor([] { return AlertController::topAlert() != nullptr; }));
    }
    // Chooses both offered listings and confirms.
    void chooseBothAndConfirm()
    {
        form->orderSubmitClicked();
        ASSERT_TRUE(waitFor([&] { return popup() != nullptr; }));
        popup()->addOrderID(1);
        popup()->quityButtonClick();
        confirmOrder();
    }
    QString sent(const char* element) const { return servlet.element(QStringLiteral("order_submit"), t(element)); }

    IssueSale_OrderFormCell* form = nullptr;
};

} // namespace

TEST_F(SaleM3TradeFormTest, ButtonsNameTheOrderModeAndNoListing)
{
    load("0");
    servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), 3, QString())});
    ASSERT_EQ(form->orderButtons().size(), 2);
    const struct {
        int button;
        const char* mode;
    } rows[] = {{0, "1"}, {1, "2"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        form->priceTF()->setText(QStringLiteral("12.6"));
        form->quantityTF()->setText(QStringLiteral("6"));
        form->orderButtonTapped(r.button);
        confirmOrder();
        EXPECT_EQ(sent("OPT"), t(r.mode));
        EXPECT_EQ(sent("PN"), QString("")) << "a listing market looks nothing up";
        EXPECT_EQ(sent("PRICE"), t("12.6"));
        EXPECT_EQ(sent("QTY"), t("6"));
        EXPECT_NE(AlertController::topAlert()->message(), QString()) << "a positive code is a success";
        AlertController::dismissPresentedAlerts();
        settle();
    }
    EXPECT_EQ(servlet.count(QStringLiteral("order_list_query")), 0);
}

TEST_F(SaleM3TradeFormTest, TheListingsGoneRefusalDropsTheChoiceAfterItsAlert)
{
    load("1");
    const struct {
        qint64 code;
        bool drops;
    } rows[] = {{-1, false}, {-1681, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        servlet.script(QStringLiteral("order_submit"), {protocolResult(QStringLiteral("order_submit"), r.code, t("挂单已被摘走"))});
        chooseBothAndConfirm();
        EXPECT_EQ(sent("PN"), t("10,9,")) << "the chosen run, from the last row to the first";
        EXPECT_EQ(sent("OPT"), t("1"));
        const QPointer<SaleM3_OrderListQuityVC> page = popup();
        ASSERT_TRUE(page) << "the pop-up stays while the refusal shows";
        EXPECT_EQ(form->pickNumbers(), t("10,9,"));
        AlertController::topAlert()->pressAction(saleM3Profile().module.bundle().localizedString(QStringLiteral("confirmButtonTitile")));
        settle();
        EXPECT_EQ(form->pickNumbers().isEmpty(), r.drops);
        EXPECT_EQ(!page || !page->isLaid(), r.drops);
        AlertController::dismissPresentedAlerts();
        if (page && page->isLaid()) page->cancelButton();
        settle();
    }
}
