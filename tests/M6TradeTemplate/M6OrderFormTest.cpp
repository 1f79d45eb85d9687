// The order form on the invented module's session and fake trade server: the appearing
// rules and their hand-overs, the quotation and depth it shows, the maximum-quantity
// query, submission (checks, confirmation, the "order" document, its reply) and the
// quotation thread it owns.
#include "M6TradeSessionFixture.h"
#include "FrameworkInterface/TraderLogon.h"
#include "M6TradeTemplate/M6Trade_NSUserDefaultsTools.h"
#include "M6TradeTemplate/M6Trade_SystemTimeThread.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderCell.h"
#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/LostAnswer.h"
#include "TradeKit/ModuleAlerts.h"
#include "TradeKit/QuantityKeypad.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "support/FigureSweep.h"
#include "support/FormOutcomeCases.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

// C1 mode 0, limits 9 to 11, tick 0.1, step 10; C2 mode 3 on the direct-firm list; C3 mode 0.
QString tradingRows()
{
    const char* row = "<REC><COI>%1</COI><CON>%2</CON><MPM>0.1</MPM><MQM>10</MQM><SPU>11.00</SPU><SPD>9.00</SPD>"
                      "<PRC>10</PRC><TP>%3</TP><CTS>10</CTS></REC>";
    return QString::fromLatin1(row).arg(t("C1"), t("黄金"), t("0")) + QString::fromLatin1(row).arg(t("C2"), t("白银"), t("3")) +
           QString::fromLatin1(row).arg(t("C3"), t("铂金"), t("0"));
}

// A quotation of commodity with `levels` levels, level k at 10.k buy and 10.(k+5) sell.
QByteArray quote(const char* commodity, int levels, const char* last = "10.5", const char* ycp = "10")
{
    QString book;
    for (int k = 1; k <= levels; ++k)
        book += QStringLiteral("<BS><BQ>%1</BQ><BP>10.%2</BP><SQ>%3</SQ><SP>10.%4</SP></BS>").arg(k).arg(k).arg(k + 10).arg(k + 5);
    return replyDocument("commodity_data_query",
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
                                        "<COI>%1</COI><HIGH>10.9</HIGH><LOW>9.5</LOW><LAST>%2</LAST><YCP>%3</YCP>"
                                        "<BSL>%4</BSL></REC></RESULTLIST>")
                             .arg(QLatin1String(commodity), QLatin1String(last), QLatin1String(ycp), book));
}

QByteArray quantityReply(const char* q)
{
    return resultOnly("query_buyorsell_quantity", 0, QString(), QStringLiteral("<Q>%1</Q>").arg(QString::fromUtf8(q)));
}

class M6OrderFormTest : public M6SessionTest {
protected:
    void SetUp() override
    {
        M6SessionTest::SetUp();
        server.script(QStringLiteral("commodity_data_query"), {quote("C1", 3)});
        server.script(QStringLiteral("query_buyorsell_quantity"), {quantityReply("40")});
        memory = startSession(QStringLiteral("20260105"), tradingRows(), QStringLiteral("<REC><COI>C2</COI></REC>"));
    }
    void TearDown() override
    {
        for (auto& f : forms) delete f;
        forms.clear();
        AlertController::dismissPresentedAlerts();
        memory.reset();
        M6SessionTest::TearDown();
    }
    M6Trade_OrderCell* makeForm(M6OrderSide side = M6OrderSide::Buy)
    {
        auto* form = new M6Trade_OrderCell(profile, side);
        form->resize(390, 300);
        forms.append(form);
        return form;
    }
    // Waits until the form's depth shows n buy levels.
    bool depthShows(M6Trade_OrderCell* form, int levels)
    {
        return waitFor([&] { return form->buyInfoArray().size() == levels; });
    }
    int quantityQueries() const { return server.count(QStringLiteral("query_buyorsell_quantity")); }
    // The form fed a valid order for C1: 10.1 x 20.
    void typeOrder(M6Trade_OrderCell* form, const char* price = "10.1", const char* quantity = "20")
    {
        form->priceTF()->setText(t(price));
        form->quantityTF()->setText(t(quantity));
    }
    UtilTradeOrderAlertViewController* confirmation() const
    {
        ViewController* top = window->rootViewController()->topPresentedViewController();
        return qobject_cast<UtilTradeOrderAlertViewController*>(top);
    }

    std::shared_ptr<M6Trade_MemoryData> memory;
    QList<QPointer<M6Trade_OrderCell>> forms;
};

} // namespace

TEST_F(M6OrderFormTest, FirstShowingTakesTheFirstCommodityAndShowsItsQuotation)
{
    M6Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(form->info());
    EXPECT_EQ(form->commodityTF()->text(), t("C1(黄金)"));
    EXPECT_EQ(form->lowestPrice()->title(), t("9.00"));
    EXPECT_EQ(form->highestPrice()->title(), t("11.00"));
    EXPECT_EQ(form->delegateType(), t("1"));
    EXPECT_EQ(form->ableTradeLabel()->text(), t("ableSettleBasis1"));
    EXPECT_FALSE(form->changRatioLabel()->isVisible());

    ASSERT_TRUE(depthShows(form, 3));
    EXPECT_EQ(form->lastPriceLabel()->text(), t("10.5"));
    EXPECT_EQ(form->lastPriceLabel()->textColor(), QColor(255, 0, 0));
    EXPECT_EQ(form->lowPriceLabel()->textColor(), QColor(0, 153, 0));
    EXPECT_EQ(form->chaPriceLabel()->text(), t("0.50"));
    // Sell levels deepest first, captions ending at sell1.
    TableView* depth = form->priceInfoTableView();
    ASSERT_EQ(depth->numberOfRowsInSection(0), 3);
    auto caption = [&](int section, int row) {
        return static_cast<Label*>(View::viewWithTag(depth->cellForRowAtIndexPath({section, row}), 1))->text();
    };
    auto price = [&](int section, int row) {
        return static_cast<Label*>(View::viewWithTag(depth->cellForRowAtIndexPath({section, row}), 2))->text();
    };
    EXPECT_EQ(caption(0, 0), t("sell3"));
    EXPECT_EQ(price(0, 0), t("10.8"));
    EXPECT_EQ(caption(0, 2), t("sell1"));
    EXPECT_EQ(caption(1, 0), t("buy1"));
    EXPECT_EQ(price(1, 0), t("10.1"));
    EXPECT_EQ(form->priceInfoView()->height(), 205);
}

// A seven-digit price (ten characters) stays whole in the depth and the quotation labels
// of a phone-wide form, and never runs into the quantity beside it.
TEST_F(M6OrderFormTest, SevenDigitPricesFitTheDepth)
{
    const QString book = t("<BS><BQ>123456</BQ><BP>1234567.80</BP><SQ>7</SQ><SP>1234567.85</SP></BS>").repeated(5);
    server.script(QStringLiteral("commodity_data_query"),
                  {replyDocument("commodity_data_query",
                                 t("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC>"
                                   "<COI>C1</COI><HIGH>1234567.95</HIGH><LOW>1234560.05</LOW><LAST>1234567.80</LAST>"
                                   "<YCP>1234000</YCP><BSL>") + book + t("</BSL></REC></RESULTLIST>"))});
    for (M6OrderSide side : {M6OrderSide::Buy, M6OrderSide::Sell}) {
        SCOPED_TRACE(side == M6OrderSide::Buy ? "buy form" : "sell form");
        M6Trade_OrderCell* form = makeForm(side);
        ASSERT_TRUE(depthShows(form, 5));
        TableView* depth = form->priceInfoTableView();
        for (int section = 0; section < 2; ++section) {
            for (int row = 0; row < 5; ++row) {
                QWidget* cell = depth->cellForRowAtIndexPath({section, row});
                QList<Label*> labels;
                for (int tag = 1; tag <= 3; ++tag) labels.append(static_cast<Label*>(View::viewWithTag(cell, tag)));
                EXPECT_EQ(labels[1]->text(), section == 0 ? t("1234567.85") : t("1234567.80"));
                for (int i = 0; i < 3; ++i) {
                    EXPECT_LE(QFontMetricsF(labels[i]->effectiveFont()).horizontalAdvance(labels[i]->text()),
                              labels[i]->width() + 0.5)
                        << labels[i]->text().toStdString() << " cut";
                    EXPECT_LE(labels[i]->geometry().right(), depth->width());
                    if (i > 0) {
                        EXPECT_LE(labels[i - 1]->geometry().right(), labels[i]->geometry().left()) << "overlap";
                    }
                }
            }
        }
        for (Label* value : {form->lastPriceLabel(), form->highPriceLabel(), form->lowPriceLabel()}) {
            EXPECT_LE(QFontMetricsF(value->effectiveFont()).horizontalAdvance(value->text()), value->width() + 0.5)
                << value->text().toStdString() << " cut";
        }
    }
}

TEST_F(M6OrderFormTest, MoreThanFiveLevelsShowTheBestFive)
{
    server.script(QStringLiteral("commodity_data_query"), {quote("C1", 7)});
    M6Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(depthShows(form, 5));
    EXPECT_EQ(form->sellInfoArray().first()->sellPrice, t("10.10")) << "the fifth level is the deepest shown";
    EXPECT_EQ(form->priceInfoView()->height(), 255);
}

TEST_F(M6OrderFormTest, AnotherCommoditysQuotationChangesNothing)
{
    server.script(QStringLiteral("commodity_data_query"), {quote("C3", 4)});
    M6Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(waitFor([&] { return server.count(QStringLiteral("commodity_data_query")) >= 1; }));
    pumpFor(100);
    EXPECT_TRUE(form->buyInfoArray().isEmpty());
    EXPECT_EQ(form->lastPriceLabel()->text(), t("--"));
}

TEST_F(M6OrderFormTest, DepthRowAndLimitButtonsFillThePriceAndQuery)
{
    M6Trade_OrderCell* form = makeForm();
    ASSERT_TRUE(depthShows(form, 3));
    const int before = quantityQueries();
    form->depthRowTapped({1, 1});
    EXPECT_EQ(form->priceTF()->text(), t("10.20"));
    form->highestBtnClicked();
    EXPECT_EQ(form->priceTF()->text(), t("11.00"));
    // Both go out without waiting, so they may reach the server in either order; a keyboard
    // that closes with focus on the price may ask once more for the same price.
    ASSERT_TRUE(waitFor([&] { return quantityQueries() >= before + 2 && !form->isQuantityQueryOut(); }));
    QStringList prices;
    for (int i = before; i < quantityQueries(); ++i)
        prices.append(server.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P"), i));
    prices.removeDuplicates();
    prices.sort();
    EXPECT_EQ(prices, QStringList({t("10.20"), t("11.00")}));
    EXPECT_EQ(server.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("BS")), t("1"));
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == t("40"); }));
    EXPECT_EQ(form->priceNumberView()->storehouseNumber(), 40) << "the keypad's position keys work from it";
}

// A depth level's price in each spelling a centre may write: the level shows it as
// received, the field takes the number read with the form's two decimals and the quantity
// is asked at that text; a level that does not read (shown "--") fills nothing and asks
// nothing.
TEST_F(M6OrderFormTest, ADepthTapFillsThePriceReadOrNothing)
{
    const struct {
        const char* name;
        const char* level;
        const char* field;  // nullptr: left as it was, nothing asked
    } cases[] = {
        {"grouped", "5,611", "5611.00"},
        {"signed", "+453.65", "453.65"},
        {"exponent", "4.5365E2", "453.65"},
        {"full-width", "４５３.６５", "453.65"},
        {"plain, one decimal", "10.2", "10.20"},
        {"a unit after it", "453.65元", nullptr},
        {"the dash", "--", nullptr},
        {"NaN", "NaN", nullptr},
        {"zero, an empty side", "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.script(QStringLiteral("commodity_data_query"),
                      {replyDocument("commodity_data_query",
                                     QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT>"
                                                    "<RESULTLIST><REC><COI>C1</COI><LAST>10.5</LAST><YCP>10</YCP><BSL>"
                                                    "<BS><BQ>3</BQ><BP>%1</BP><SQ>4</SQ><SP>%1</SP></BS></BSL></REC>"
                                                    "</RESULTLIST>")
                                         .arg(t(c.level)))});
        const int quotes = server.count(QStringLiteral("commodity_data_query"));
        M6Trade_OrderCell* form = makeForm();
        ASSERT_TRUE(waitFor([&] { return server.count(QStringLiteral("commodity_data_query")) > quotes; }));
        ASSERT_TRUE(depthShows(form, 1));
        ASSERT_TRUE(waitFor([&] { return !form->isQuantityQueryOut(); }));
        form->priceTF()->setText(t("10.1"));
        for (const IndexPath row : {IndexPath{0, 0}, IndexPath{1, 0}}) {
            SCOPED_TRACE(row.section == 0 ? "sell 1" : "buy 1");
            const int before = quantityQueries();
            form->depthRowTapped(row);
            if (!c.field) {
                pumpFor(50);
                EXPECT_EQ(form->priceTF()->text(), t("10.1"));
                EXPECT_EQ(quantityQueries(), before);
                continue;
            }
            EXPECT_EQ(form->priceTF()->text(), t(c.field));
            EXPECT_EQ(static_cast<Label*>(View::viewWithTag(form->priceInfoTableView()->cellForRowAtIndexPath(row), 2))->text(),
                      t(c.level))
                << "the level itself shows as received";
            ASSERT_TRUE(waitFor([&] { return quantityQueries() > before && !form->isQuantityQueryOut(); }));
            EXPECT_EQ(server.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("P")), t(c.field));
            form->priceTF()->setText(t("10.1"));
        }
    }
}

// A grouped available quantity reads as the trader reads it: the label shows "1,200.50",
// 全仓 writes 1200 and the order carries 1200 (read by its first group, it wrote and sent 1).
TEST_F(M6OrderFormTest, AGroupedAvailableQuantityIsTheOneThePositionKeysAndTheOrderUse)
{
    server.script(QStringLiteral("query_buyorsell_quantity"), {quantityReply("1,200.50")});
    server.script(t("order"), {resultOnly("order", 0, QString(), t("<ON>900001</ON><OT>10:01:02</OT>"))});
    M6Trade_OrderCell* form = makeForm(M6OrderSide::Sell);
    ASSERT_TRUE(depthShows(form, 3));
    form->highestBtnClicked();
    ASSERT_TRUE(waitFor([&] { return form->ableLabel()->text() == t("1,200.50"); }));
    EXPECT_EQ(form->priceNumberView()->storehouseNumber(), 1200);
    form->priceNumberView()->clickButton(100);
    EXPECT_EQ(form->quantityTF()->text(), t("1200"));
    form->priceNumberView()->clickButton(101);
    EXPECT_EQ(form->quantityTF()->text(), t("600"));
    form->priceNumberView()->clickButton(100);
    form->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return server.count(t("order")) == 1; }));
    EXPECT_EQ(server.element(t("order"), t("OQ")), t("1200"));
}

// The quotation and the orderable quantity ("可订立") with figures that do not read: the
// quantity shows "--", the keypad offers nothing from it, and no text of the form reads
// "nan" or "inf".
TEST_F(M6OrderFormTest, FiguresThatDoNotReadShowAsUnknownOnTheBuyForm)
{
    for (const UnreadableFigure& f : kUnreadableFigures) {
        SCOPED_TRACE(f.name);
        const QString x = t(f.text);
        server.script(QStringLiteral("commodity_data_query"),
                      {replyDocument("commodity_data_query",
                                     QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT>"
                                                    "<RESULTLIST><REC><COI>C1</COI><HIGH>%1</HIGH><LOW>%1</LOW>"
                                                    "<LAST>%1</LAST><YCP>%1</YCP><BSL><BS><BQ>%1</BQ><BP>%1</BP>"
                                                    "<SQ>%1</SQ><SP>%1</SP></BS></BSL></REC></RESULTLIST>")
                                         .arg(x))});
        server.script(QStringLiteral("query_buyorsell_quantity"), {quantityReply(f.text)});
        const int quotes = server.count(QStringLiteral("commodity_data_query"));
        M6Trade_OrderCell* form = makeForm();
        ASSERT_TRUE(waitFor([&] { return server.count(QStringLiteral("commodity_data_query")) > quotes; }));
        const int before = quantityQueries();
        form->highestBtnClicked();
        ASSERT_TRUE(waitFor([&] { return quantityQueries() > before && !form->isQuantityQueryOut(); }));
        settle();
        EXPECT_EQ(form->ableLabel()->text(), t("--"));
        EXPECT_FALSE(form->priceNumberView()->storehouseNumber().has_value());
        // The quotation's figures: the change is unknown (not "0"), and a depth level's
        // quantity of "1e400" is not one lot.
        ASSERT_TRUE(depthShows(form, 1));
        EXPECT_EQ(form->chaPriceLabel()->text(), t("--"));
        EXPECT_EQ(form->lastPriceLabel()->text(), t("--"));
        TableView* depth = form->priceInfoTableView();
        for (int section : {0, 1})
            for (int tag : {2, 3})
                EXPECT_EQ(static_cast<Label*>(View::viewWithTag(depth->cellForRowAtIndexPath({section, 0}), tag))->text(),
                          t("--"))
                    << "section " << section << " column " << tag;
        EXPECT_EQ(unreadableFiguresShown(form).join(QStringLiteral(" | ")), QString());
    }
}

TEST_F(M6OrderFormTest, OpenClearsAndClosingQueries)
{
    M6Trade_OrderCell* form = makeForm(M6OrderSide::Sell);
    typeOrder(form);
    const int before = quantityQueries();
    form->closeClicked();
    EXPECT_EQ(form->delegateType(), t("2"));
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(waitFor([&] { return quantityQueries() == before + 1; })) << "close always queries, with an empty price";
    EXPECT_EQ(server.element(QStringLiteral("query_buyorsell_quantity"), QStringLiteral("OC")), t("2"));
    EXPECT_EQ(form->ableTradeLabel()->text(), t("ableSettleBasis2"));
    EXPECT_TRUE(form->noFiguerBtn()->isVisibleTo(form));

    form->assignPrice();
    EXPECT_TRUE(form->assignPriceBackgroundView()->isVisibleTo(form));
    EXPECT_FALSE(form->assignTypeBackgroundView()->isVisibleTo(form));
    const qreal priceModeHeight = form->cellHeight();
    form->noFiguer();
    EXPECT_LT(form->cellHeight(), priceModeHeight) << "the appointed box needs room";

    typeOrder(form);
    form->openClicked();
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(form->quantityTF()->text().isEmpty());
    EXPECT_EQ(quantityQueries(), before + 1) << "open clears the price first, so it never queries";
    EXPECT_FALSE(form->noFiguerBtn()->isVisibleTo(form));
}

TEST_F(M6OrderFormTest, CommodityChosenOnAPage)
{
    for (const bool closing : {false, true}) {
        M6Trade_OrderCell* form = makeForm();
        if (closing) form->closeClicked();
        typeOrder(form);
        // Queries go out without waiting: counted once answered.
        ASSERT_TRUE(waitFor([&] { return !form->isQuantityQueryOut(); }));
        const int before = quantityQueries();
        NotificationCenter::defaultCenter().post(t("Alpha_broadcast_commodity_change"),
                                                 QVariantMap{{t("buy_commodityID"), t("C3")}});
        EXPECT_EQ(form->info()->commodityID, t("C3"));
        EXPECT_EQ(form->commodityTF()->text(), t("C3(铂金)"));
        EXPECT_TRUE(form->priceTF()->text().isEmpty());
        EXPECT_TRUE(form->quantityTF()->text().isEmpty());
        EXPECT_EQ(form->lastPriceLabel()->text(), t("--"));
        EXPECT_TRUE(waitFor([&] { return !form->isQuantityQueryOut(); }));
        EXPECT_EQ(quantityQueries(), before + (closing ? 1 : 0)) << (closing ? "closing" : "opening");
        EXPECT_EQ(form->quotationThread()->commodityID(), t("C3"));
        delete form;
    }
}

TEST_F(M6OrderFormTest, AppearingRules)
{
    const M6Trade_NSUserDefaultsTools tools(profile);
    // a. A quotation opened the module for this side: the handed-over commodity, once.
    memory->setCommodityID(t("C3"));
    tools.setIsFromQuotation(t("Trade_Buy"));
    M6Trade_OrderCell* buy = makeForm();
    EXPECT_EQ(buy->info()->commodityID, t("C3"));
    EXPECT_TRUE(tools.isFromQuotation().isEmpty()) << "the hand-over is taken";

    // The other side's hand-over is not this form's.
    tools.setIsFromQuotation(t("Trade_Sell"));
    memory->setCommodityID(QString());
    buy->VCWillAppear();
    EXPECT_EQ(tools.isFromQuotation(), t("Trade_Sell"));
    tools.removeIsFromQuotation();

    // b. A holdings page handed over a holding to close: close, normal mode, queried twice.
    M6Trade_OrderCell* sell = makeForm(M6OrderSide::Sell);
    tools.setFromHoilding({{t("commodityIDFromHolding"), t("C1")}, {t("canBuyGoodsFromHolding"), t("30")}});
    const int before = quantityQueries();
    sell->VCWillAppear();
    EXPECT_EQ(sell->info()->commodityID, t("C1"));
    EXPECT_EQ(sell->delegateType(), t("2"));
    EXPECT_EQ(sell->cmType(), t("1"));
    EXPECT_EQ(sell->quantityTF()->text(), t("30"));
    EXPECT_TRUE(waitFor([&] { return quantityQueries() == before + 2; }));
    EXPECT_TRUE(tools.isFromHoilding().isEmpty());

    // c. The trader's last commodity comes back on open with empty fields.
    sell->VCWillDisappear();
    tools.setLastOrderArr(QVariantList{QVariantMap{{t("lastTradeID"), t("other")}, {t("lastCommodityID"), t("C2")}},
                                       QVariantMap{{t("lastTradeID"), t("t1")}, {t("lastCommodityID"), t("C3")}}});
    typeOrder(sell);
    sell->VCWillAppear();
    EXPECT_EQ(sell->info()->commodityID, t("C3"));
    EXPECT_EQ(sell->delegateType(), t("1"));
    EXPECT_TRUE(sell->priceTF()->text().isEmpty());
}

// A holding handed over to close fills the quantity with the whole number its text reads
// as; one that does not read (a row shown "--") leaves the quantity empty.
TEST_F(M6OrderFormTest, AHandedOverHoldingFillsItsWholeQuantityOrNothing)
{
    const M6Trade_NSUserDefaultsTools tools(profile);
    const struct {
        const char* handed;
        const char* quantity;
    } cases[] = {{"30", "30"}, {"1,200", "1200"}, {"３０", "30"}, {"--", ""}, {"", ""}, {"12.5", ""}, {"30手", ""}};
    M6Trade_OrderCell* sell = makeForm(M6OrderSide::Sell);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handed);
        sell->quantityTF()->setText(t("7"));
        tools.setFromHoilding({{t("commodityIDFromHolding"), t("C1")}, {t("canBuyGoodsFromHolding"), t(c.handed)}});
        sell->VCWillAppear();
        EXPECT_EQ(sell->delegateType(), t("2")) << "the hand-over is taken";
        EXPECT_EQ(sell->quantityTF()->text(), t(c.quantity));
        sell->VCWillDisappear();
        tools.setLastOrderArr(QVariantList());
    }
}

TEST_F(M6OrderFormTest, LeavingRemembersTheCommodityForTheTrader)
{
    const M6Trade_NSUserDefaultsTools tools(profile);
    tools.setLastOrderArr(QVariantList{QVariantMap{{t("lastTradeID"), t("t1")}, {t("lastCommodityID"), t("C2")}},
                                       QVariantMap{{t("lastTradeID"), t("other")}, {t("lastCommodityID"), t("C9")}}});
    M6Trade_OrderCell* form = makeForm();
    NotificationCenter::defaultCenter().post(t("Alpha_broadcast_commodity_change"), QVariantMap{{t("buy_commodityID"), t("C1")}});
    form->VCWillDisappear();
    EXPECT_EQ(form->quotationThread(), nullptr) << "the thread goes with the form's showing";
    const QVariantList stored = tools.lastOrderArr();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].toMap().value(t("lastTradeID")).toString(), t("other"));
    EXPECT_EQ(stored[1].toMap().value(t("lastTradeID")).toString(), t("t1"));
    EXPECT_EQ(stored[1].toMap().value(t("lastCommodityID")).toString(), t("C1"));
}

TEST_F(M6OrderFormTest, ReappearingReplacesAHeldThread)
{
    M6Trade_OrderCell* form = makeForm();
    const QPointer<M6Trade_CommodityQuotationThread> first = form->quotationThread();
    ASSERT_TRUE(first);
    ASSERT_TRUE(depthShows(form, 3));
    form->VCWillAppear();   // no VCWillDisappear in between
    M6Trade_CommodityQuotationThread* second = form->quotationThread();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.data());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(second->commodityID(), t("C1"));
}

TEST_F(M6OrderFormTest, ChecksStopAtTheFirstFailure)
{
    M6Trade_OrderCell* form = makeForm();
    typeOrder(form, "10.05", "20");
    form->submitOrderClicked();
    ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{t("tfPriceIsErrorWithSpread")});
    EXPECT_EQ(confirmation(), nullptr);
    EXPECT_EQ(form->priceTF()->text(), t("10.05")) << "the fields stay as typed";
}

// The order card goes with the session it opened in: the session lost under it (the
// module's memory ends on a re-logon, or trade management raises its logon-again alert)
// closes it, and nothing reaches the trade server; a tap racing the end sends nothing and
// says so.
TEST_F(M6OrderFormTest, AnOrderCardOpenAcrossASessionLossSendsNothing)
{
    for (const SessionLoss& c : sessionLosses()) {
        SCOPED_TRACE(c.name);
        if (memory->isDisposed()) memory = startSession(t("20260105"), tradingRows(), t("<REC><COI>C2</COI></REC>"));
        server.script(QStringLiteral("order"), {resultOnly("order", 0, QString(), t("<ON>900001</ON>"))});
        const int orders = server.count(t("order"));
        M6Trade_OrderCell* form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        QPointer<UtilTradeOrderAlertViewController> card = confirmation();
        ASSERT_TRUE(card);
        loseSession(c, *memory, card);
        ASSERT_TRUE(waitFor([&] { return !confirmation(); })) << "the card is not left over the logon screens";
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(server.count(t("order")), orders) << "nothing went to the trade server";
        EXPECT_FALSE(form->isOrderInFlight());
        AlertController::dismissPresentedAlerts();
        settle();
        delete form;
        memory->dispose();
    }
}

TEST_F(M6OrderFormTest, ConfirmationPerSideAndDirection)
{
    const struct {
        M6OrderSide side;
        bool closing;
        const char* title;
        const char* button;
        QColor colour;
    } cases[] = {
        {M6OrderSide::Buy, false, "rbBuyTitle", "rbBuyOKAction", QColor(231, 47, 46)},
        {M6OrderSide::Buy, true, "robBuyTitle", "robBuyOKAction", QColor(231, 47, 46)},
        {M6OrderSide::Sell, false, "rbSellTitle", "rbSellOKAction", QColor(70, 145, 241)},
        {M6OrderSide::Sell, true, "robSellTitle", "robSellOKAction", QColor(70, 145, 241)},
    };
    for (const auto& c : cases) {
        M6Trade_OrderCell* form = makeForm(c.side);
        if (c.closing) form->closeClicked();
        typeOrder(form, "10.5", "20");
        form->submitOrderClicked();
        UtilTradeOrderAlertViewController* card = confirmation();
        ASSERT_TRUE(card) << c.title;
        EXPECT_EQ(card->headingLabel()->text(), t(c.title));
        EXPECT_EQ(card->confirmButton()->title(), t(c.button));
        EXPECT_EQ(card->confirmButton()->backgroundColor(), c.colour) << c.title;
        QStringList values;
        for (Label* l : card->valueLabels()) values << l->text();
        EXPECT_EQ(values, QStringList({t("黄金"), t("C1"), t("20"), t("10.50")})) << c.title;
        card->cancelbuttonCilck();
        settle();
        delete form;
    }
    EXPECT_EQ(server.count(QStringLiteral("order")), 0) << "cancelling sends nothing";
}

TEST_F(M6OrderFormTest, AcceptedOrder)
{
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QString(), t("<ON>900001</ON><OT>10:01:02</OT>"))});
    M6Trade_OrderCell* form = makeForm(M6OrderSide::Sell);
    form->closeClicked();
    form->assignTime();
    form->didSelectRow(form->assignPickerView(), 1, 0);
    typeOrder(form, "10.1", "20");
    int broadcasts = 0, refreshes = 0;
    auto& centre = NotificationCenter::defaultCenter();
    QObject context;
    centre.addObserver(t("Alpha_broadcast_order"), &context, [&](const Notification&) { ++broadcasts; });
    centre.addObserver(t("Alpha_sell_refresh"), &context, [&](const Notification&) { ++refreshes; });

    form->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    ASSERT_TRUE(waitFor([&] { return alertMessages().contains(t("orderSuccess")); }));
    EXPECT_EQ(server.element(t("order"), t("BS")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("OC")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("CM")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("ST")), t("2"));
    EXPECT_EQ(server.element(t("order"), t("SP")), QString());
    EXPECT_EQ(server.element(t("order"), t("OP")), t("10.1"));
    EXPECT_EQ(server.element(t("order"), t("U")), t("t1"));
    EXPECT_EQ(server.element(t("order"), t("SI")), t("5001"));
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(form->priceTF()->text().isEmpty());
    EXPECT_TRUE(form->quantityTF()->text().isEmpty());
    EXPECT_TRUE(form->ableLabel()->text().isEmpty());
    EXPECT_EQ(form->info()->commodityID, t("C1")) << "commodity and mode stay";
    EXPECT_EQ(form->cmType(), t("2"));
    EXPECT_FALSE(form->isBusy());

    const int before = quantityQueries();
    const int refreshesBefore = refreshes;
    ASSERT_TRUE(AlertController::topAlert()->pressAction(t("confirmButtonTitile")));
    // At least the one the confirmation asks for: on a loaded machine a quotation
    // broadcast may have the form ask once more before the count is read.
    EXPECT_TRUE(waitFor([&] { return quantityQueries() >= before + 1; }));
    EXPECT_EQ(refreshes, refreshesBefore + 1);
}

// The trader closes an order card and taps 下单 on the other tab with empty fields while
// the order is out: its success comes while that check is on screen, and waits its turn
// rather than covering it.
TEST_F(M6OrderFormTest, ASuccessWaitsBehindACheckOnScreen)
{
    server.script(QStringLiteral("order"), {resultOnly("order", 0, QString(), t("<ON>900001</ON>"))});
    M6Trade_OrderCell* form = makeForm();
    typeOrder(form, "10.1", "20");
    form->submitOrderClicked();
    ASSERT_TRUE(confirmation());
    confirmation()->okbuttonCilck();
    const QString check = t("请输入委托数量");
    M6Trade_SystemTools(profile).showAlertControllerWithMessageString(AlertCause::repeating(t("form check")), check);
    ASSERT_TRUE(waitFor([&] { return !ModuleAlerts::waiting(profile.module.moduleKey()).isEmpty(); }))
        << "the success came and waits";
    settle();
    EXPECT_EQ(alertMessages(), QStringList{check});
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{t("orderSuccess")}; }));
}

// A buy and a sell refused alike by the centre: two refusals, each told in its turn.
TEST_F(M6OrderFormTest, TwoOrdersRefusedAlikeAreBothTold)
{
    const QByteArray refused = resultOnly("order", -1, t("可用资金不足"));
    server.script(QStringLiteral("order"), {refused, refused});
    for (const M6OrderSide side : {M6OrderSide::Buy, M6OrderSide::Sell}) {
        M6Trade_OrderCell* form = makeForm(side);
        typeOrder(form, "10.1", "20");
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return !form->isBusy(); }));
    }
    ASSERT_TRUE(waitFor([&] { return server.count(t("order")) == 2; }));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{t("可用资金不足")});
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    ASSERT_TRUE(waitFor([&] { return alertMessages() == QStringList{t("可用资金不足")}; }))
        << "the second refusal, told after the first";
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    settle();
    pumpFor(20);
    EXPECT_TRUE(alertMessages().isEmpty());
}

TEST_F(M6OrderFormTest, RefusedAndFailedOrdersKeepTheFields)
{
    const struct {
        const char* name;
        QByteArray reply;
        const char* alert;
        bool reLogon;
    } cases[] = {
        {"refusal", resultOnly("order", -5, t("余额不足")), "余额不足", false},
        {"re-logon code", resultOnly("order", -7001, t("会话失效")), nullptr, true},
        {"transport failure", QByteArray(), nullptr, false},
    };
    for (const auto& c : cases) {
        server.script(QStringLiteral("order"), {c.reply});
        M6Trade_OrderCell* form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation()) << c.name;
        confirmation()->okbuttonCilck();
        if (c.reLogon) {
            ASSERT_TRUE(waitFor([&] { return !facade.messages.isEmpty(); })) << c.name;
        } else {
            ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); })) << c.name;
            if (c.alert) {
                EXPECT_EQ(alertMessages().first(), t(c.alert)) << c.name;
            }
        }
        EXPECT_FALSE(alertMessages().contains(t("orderSuccess"))) << c.name;
        EXPECT_EQ(form->priceTF()->text(), t("10.1")) << c.name;
        EXPECT_EQ(form->quantityTF()->text(), t("20")) << c.name;
        EXPECT_FALSE(form->isBusy()) << c.name;
        AlertController::dismissPresentedAlerts();
        settle();
        if (c.reLogon) break;   // the session is gone
        delete form;
    }
}

TEST_F(M6OrderFormTest, TheOrderKeepsTheFormLockedUntilItsOwnOutcome)
{
    const struct {
        const char* name;
        QByteArray reply;
        const char* alert;   // what its own outcome shows
    } cases[] = {
        {"its own reply", resultOnly("order", 0, QString(), t("<ON>900001</ON>")), "orderSuccess"},
        // The connection drops after the server had the order: its own failure.
        {"its own failure", QByteArray(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order stalls on its way back; the form's other requests answer at once.
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        server.script(QStringLiteral("order"), {c.reply});
        const int orders = server.count(t("order"));
        M6Trade_OrderCell* form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        GuiHeartbeat gui;
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // A stalling server never freezes the window: the GUI thread serves throughout.
        EXPECT_TRUE(gui.keepsBeating());
        EXPECT_TRUE(form->isOrderInFlight());
        EXPECT_TRUE(form->isBusy());

        // Another request's reply, then another request's failure: still locked.
        const int queries = quantityQueries();
        form->searchBSQuanrity();
        ASSERT_TRUE(waitFor([&] { return quantityQueries() == queries + 1 && form->ableLabel()->text() == t("40"); }));
        server.script(QStringLiteral("query_buyorsell_quantity"), {QByteArray()});
        form->searchBSQuanrity();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        EXPECT_TRUE(form->isOrderInFlight());
        EXPECT_TRUE(form->isBusy());
        AlertController::dismissPresentedAlerts();
        server.script(QStringLiteral("query_buyorsell_quantity"), {quantityReply("40")});
        // A second tap sends nothing.
        form->submitOrderClicked();
        form->submitOrder();
        settle();
        EXPECT_EQ(confirmation(), nullptr);
        EXPECT_EQ(server.count(t("order")), orders + 1);

        // Its own outcome unlocks.
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !form->isOrderInFlight(); }));
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        if (c.alert) {
            EXPECT_TRUE(alertMessages().contains(t(c.alert)));
        }
        EXPECT_FALSE(form->isBusy());
        EXPECT_EQ(server.count(t("order")), orders + 1);
        AlertController::dismissPresentedAlerts();
        settle();
        delete form;
    }
}

TEST_F(M6OrderFormTest, AFailureAfterTheOrderWentOutIsNeverAPlainFailure)
{
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    for (const OrderAnswerFault& c : orderAnswerFaults()) {
        SCOPED_TRACE(c.name);
        // Nothing reached the server: the transport's message, as ever; the form keeps
        // what was typed for the trader to send again. Accepted, then the reply was cut: it
        // may stand, so the quantity goes and a second tap has nothing to send.
        const QString message = c.lost ? unknown : t("网络繁忙，请您稍后再试");
        const int requeries = c.lost ? 1 : 0;
        const QString quantityLeft = c.lost ? QString() : t("20");
        ScopedExchange scoped(faultyOrders(c, "name='order'"));
        server.script(QStringLiteral("order"), {resultOnly("order", 0, QString(), t("<ON>900001</ON>"))});
        int broadcasts = 0;
        QObject context;
        NotificationCenter::defaultCenter().addObserver(t("Alpha_broadcast_order"), &context,
                                                        [&](const Notification&) { ++broadcasts; });
        M6Trade_OrderCell* form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        const int queries = quantityQueries();
        const int orderLists = server.count(t("my_order_query"));
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{message});
        // The order lists query again (they observe the order broadcast), and so does the form.
        EXPECT_EQ(broadcasts, requeries);
        if (requeries) {
            EXPECT_TRUE(waitFor([&] { return quantityQueries() == queries + 1; }));
            // The alert says the order list is being refreshed: with no list page open it
            // is asked at once, the whole day, and its answer kept for the pages.
            EXPECT_TRUE(waitFor([&] { return server.count(t("my_order_query")) == orderLists + 1; }));
            EXPECT_EQ(server.element(t("my_order_query"), t("UT")), QString()) << "the whole list";
        }
        settle();
        EXPECT_EQ(server.count(t("my_order_query")), orderLists + requeries) << "asked once, and only after a lost answer";
        EXPECT_FALSE(form->isBusy());
        EXPECT_EQ(form->quantityTF()->text(), quantityLeft);
        EXPECT_EQ(form->priceTF()->text(), t("10.1")) << "the price stays: the quantity is asked at it";
        AlertController::dismissPresentedAlerts();
        settle();
        // A second tap on the unchanged form: after a lost answer the checks stop it
        // before any card; otherwise the order is offered again.
        const int orders = server.count(t("order"));
        form->submitOrderClicked();
        settle();
        EXPECT_EQ(confirmation() != nullptr, !quantityLeft.isEmpty());
        if (confirmation()) confirmation()->cancelbuttonCilck();
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(server.count(t("order")), orders);
        delete form;
    }
}

// The trader leaves the form (its page goes) while the order is out: the order's outcome
// is still told, the module's lists hear of it, and nothing of the gone form is touched
// (the sanitizer would tell), not even by the success alert's button.
TEST_F(M6OrderFormTest, AnOrderIsToldAfterItsFormHasGone)
{
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        QByteArray reply;      // empty: the connection drops after the server had the order
        QStringList alerts;    // what the trader reads
        QStringList reLogons;  // what trade management is asked to tell on the way to logging on again
        int broadcasts;        // the order lists' notices (a lost answer's re-query included)
        int refreshes;         // the page's refreshes the success alert's button posts
    } cases[] = {
        {"success", resultOnly("order", 0, QString(), t("<ON>900001</ON>")), {t("orderSuccess")}, {}, 1, 1},
        {"refusal", resultOnly("order", -5, t("余额不足")), {t("余额不足")}, {}, 0, 0},
        {"answer lost", QByteArray(), {unknown}, {}, 1, 0},
        {"re-logon code", resultOnly("order", -7001, t("会话失效")), {}, {t("会话失效")}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        server.script(QStringLiteral("order"), {c.reply});
        int broadcasts = 0, refreshes = 0;
        QObject context;
        auto& centre = NotificationCenter::defaultCenter();
        centre.addObserver(t("Alpha_broadcast_order"), &context, [&](const Notification&) { ++broadcasts; });
        centre.addObserver(t("Alpha_buy_refresh"), &context, [&](const Notification&) { ++refreshes; });
        const int orders = server.count(t("order"));
        const int orderLists = server.count(t("my_order_query"));
        facade.messages.clear();

        QPointer<M6Trade_OrderCell> form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // The trader goes back while the order is out.
        delete form.data();
        ASSERT_FALSE(form);
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty() || !facade.messages.isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), c.alerts);
        EXPECT_EQ(facade.messages, c.reLogons);
        EXPECT_EQ(broadcasts, c.broadcasts);
        // The order list is asked at once after a lost answer, the form gone or not.
        const bool lost = c.reply.isEmpty();
        if (lost) EXPECT_TRUE(waitFor([&] { return server.count(t("my_order_query")) == orderLists + 1; }));
        else EXPECT_EQ(server.count(t("my_order_query")), orderLists);
        // The form's own showing posts refreshes too: count what the button adds.
        const int refreshesBefore = refreshes;
        if (AlertController* alert = AlertController::topAlert()) alert->pressAction(t("confirmButtonTitile"));
        settle();
        EXPECT_EQ(refreshes - refreshesBefore, c.refreshes);
        EXPECT_EQ(server.count(t("order")), orders + 1) << "told once, never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
        if (!c.reLogons.isEmpty()) break;   // the session is gone
    }
}

// The order is out when the trader leaves the module and opens it again (a new store of its
// screens, the same logon), or logs off and another trader logs on and opens it: the
// outcome is told once, to the trader who sent it, named for him when another trader is
// current; never dropped as a later session's.
TEST_F(M6OrderFormTest, AnOrderIsToldToItsTraderAfterTheModuleWasOpenedAgain)
{
    const QString unknown = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    const TraderLogon t1{t("m1+t1"), t("t1"), t("5001")};
    const struct {
        const char* name;
        QByteArray reply;   // empty: the connection drops after the server had the order
        QString told;
    } answers[] = {
        {"success", resultOnly("order", 0, QString(), t("<ON>900001</ON>")), t("orderSuccess")},
        {"refusal", resultOnly("order", -5, t("余额不足")), t("余额不足")},
        {"answer lost", QByteArray(), unknown},
    };
    const struct {
        const char* name;
        bool anotherTrader;
    } leavings[] = {{"the module opened again", false}, {"another trader logged on and opened it", true}};
    for (const auto& leaving : leavings)
    for (const auto& a : answers) {
        SCOPED_TRACE(std::string(leaving.name) + ", " + a.name);
        TraderLogon::setCurrent(t1);
        auto exchange = std::make_shared<FailExchange>();
        exchange->setBodyMarker("name='order'");
        exchange->setFault(FailExchange::Fault::StallAfterHeaders);
        ScopedExchange scoped(exchange);
        server.script(QStringLiteral("order"), {a.reply});
        const int orders = server.count(t("order"));

        QPointer<M6Trade_OrderCell> form = makeForm();
        typeOrder(form);
        form->submitOrderClicked();
        ASSERT_TRUE(confirmation());
        confirmation()->okbuttonCilck();
        ASSERT_TRUE(exchange->waitUntilFaulting());
        // Back to the main page (the module's store ends), then into the module again.
        delete form.data();
        memory->dispose();
        memory.reset();
        if (leaving.anotherTrader) TraderLogon::setCurrent({t("m1+t2"), t("t2"), t("5002")});
        memory = startSession(QStringLiteral("20260105"), tradingRows(), QStringLiteral("<REC><COI>C2</COI></REC>"),
                              leaving.anotherTrader ? t("t2") : t("t1"));
        exchange->release();
        ASSERT_TRUE(waitFor([&] { return !alertMessages().isEmpty(); }));
        settle();
        const QString told = leaving.anotherTrader ? ModuleAlerts::outcomeOfTrader(t("t1"), LostAnswer::textForAbsentTrader(a.told)) : a.told;
        EXPECT_EQ(alertMessages(), QStringList{told});
        ASSERT_TRUE(AlertController::topAlert());
        AlertController::topAlert()->pressAction(0);
        settle();
        pumpFor(20);
        EXPECT_TRUE(alertMessages().isEmpty()) << "told once";
        EXPECT_EQ(server.count(t("order")), orders + 1) << "never sent again";
        AlertController::dismissPresentedAlerts();
        settle();
    }
    TraderLogon::setCurrent({});
}
