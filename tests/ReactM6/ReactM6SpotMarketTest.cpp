#include "../QuoteTemplate/QuoteOrderScreensFixture.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "ReactM6/ReactM6_SpotScreens.h"
#include "ReactM6/ReactM6_TradeScreens.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/FieldInput.h"

#include <QMap>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

using namespace qorv;
using namespace qorv::test;
using namespace qorv::ReactM6Spot;

namespace {

// A react commodity: orders of 1 to 10, price differences of 0 to 8, a price step of 0.5,
// limit distance 2 steps, stop distances 4 and 6 steps, a buy offset of 1 (a price).
std::shared_ptr<ReactM6_CommodityQueryInfo> reactCommodity(const char* id, const char* name, const char* partTrade = "1")
{
    auto c = std::make_shared<ReactM6_CommodityQueryInfo>();
    c->commodityID = QLatin1String(id);
    c->commodityName = QString::fromUtf8(name);
    c->spread = QStringLiteral("0.5");
    c->ctrtSize = QStringLiteral("10");
    c->pMinOrder = QStringLiteral("1");
    c->pMaxOrder = QStringLiteral("10");
    c->userQuoteDotDiffMIN = QStringLiteral("0");
    c->userQuoteDotDiffMAX = QStringLiteral("8");
    c->userQuoteDotDiffDefault = QStringLiteral("5");
    c->limitOpenBuyDotDiff = QStringLiteral("2");
    c->limitOpenSellDotDiff = QStringLiteral("7");
    c->stopLossPoint = QStringLiteral("4");
    c->stopProfitPoint = QStringLiteral("6");
    c->buyPriceDotDiff = QStringLiteral("1");
    c->effectiveDays = QStringLiteral("5");
    c->sjdPartTrans = QLatin1String(partTrade);
    c->zjdPartTrans = QLatin1String(partTrade);
    c->buyDeliveryDays = QStringLiteral("T+3");
    c->sellDeliveryDays = QStringLiteral("T+5");
    c->commodityUnit = QStringLiteral("吨");
    return c;
}

std::shared_ptr<QuoteTrade_QuotationItem> reactQuote(const QString& id, double buy, double sell, qint64 buyHands,
                                                     qint64 sellHands)
{
    auto q = std::make_shared<QuoteTrade_QuotationItem>();
    q->commodtityID = id;
    q->buyPrice = buy;
    q->sellPrice = sell;
    q->time = QStringLiteral("10:00:01");
    q->extras = {QVariant::fromValue<qint64>(buyHands), QVariant::fromValue<qint64>(sellHands)};
    q->extraNames = reactM6Profile().codec.extraNames;
    return q;
}

QString spotListing(const char* id, const char* side, const char* quantity, const char* price = "12.5")
{
    return QStringLiteral("<REC><COI>%1</COI><BS>%2</BS><DQ>0</DQ><LP>%3</LP><LQ>%4</LQ><RDQ>%4</RDQ><SG>3</SG><SP>1</SP>"
                          "<BI>M7</BI><MT>10:00</MT></REC>")
        .arg(QLatin1String(id), QLatin1String(side), QLatin1String(price), QLatin1String(quantity));
}

QByteArray spotListings(qint64 code, const QString& rows, const QString& message = {})
{
    return quoteReply("spot_pendingorder_query",
                      QStringLiteral("<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE></RESULT>%3")
                          .arg(code)
                          .arg(message, rows.isEmpty() ? QString() : QStringLiteral("<RESULTLIST>%1</RESULTLIST>").arg(rows)));
}

// A react session filled by hand: commodities A1 (白银) and B2 (铜, no part trades) in the
// server's order, the sorted copy the other way round, A1 quoted (buy 20, sell 19.5; 4 hands
// open to buy, 12 to sell), counterpart M9.
class ReactSpotTest : public QuoteOrderScreensTest {
protected:
    ReactSpotTest() : QuoteOrderScreensTest(reactM6Profile()) {}
    void SetUp() override
    {
        QuoteOrderScreensTest::SetUp();
        ReactM6Trade::registerScreens();
        server.script(QStringLiteral("spot_pendingorder_query"), {spotListings(0, QString())});
        fillReactMarket();
    }
    void TearDown() override
    {
        RetiredThreads::reapAll();
        QuoteOrderScreensTest::TearDown();
        ModuleRegistry::reset();
    }
    void fillReactMarket()
    {
        a1 = reactCommodity("A1", "白银");
        b2 = reactCommodity("B2", "铜", "0");
        memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, QuoteTrade_MemoryData::CommodityRows{b2, a1});
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{a1, b2});
        memory->setCommodityInfo(a1);
        memory->storeQuotations({reactQuote(QStringLiteral("A1"), 20, 19.5, 4, 12)}, memory->epoch());
    }
    // One quotation reply as the quotation thread stores it, then its notification.
    void tickQuote(const QList<std::shared_ptr<QuoteTrade_QuotationItem>>& items)
    {
        ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
        QList<QuoteTrade_MemoryData::Quotation> stored(items.cbegin(), items.cend());
        memory->storeQuotations(stored, memory->epoch());
        ModuleNotifications::post(profile.module, profile.quotationNotification);
        settle();
    }
    // The board in detail mode over A1 and 30 more commodities (C00 to C29): longer than
    // the table keeps cells for.
    ReactM6_RepurchaseVC* showLongBoard()
    {
        QuoteTrade_MemoryData::CommodityRows rows{a1};
        for (int i = 0; i < 30; ++i)
            rows.append(reactCommodity(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), "铝"));
        memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, rows);
        memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
        auto* board = showInNavigation(new ReactM6_RepurchaseVC);
        board->changeDetilView(true);
        return board;
    }
    template <typename Screen>
    Screen* showInNavigation(Screen* screen)
    {
        nav = new NavigationController(screen);
        window->setRootViewController(nav);
        settle();
        return screen;
    }
    // The screen presented over host, when it is of the type.
    template <typename Screen>
    Screen* presentedOver(ViewController* host) const
    {
        return qobject_cast<Screen*>(host->presentedViewController());
    }
    void setFavourites(const QStringList& ids)
    {
        ReactM6_NSUserDefaultsTools::setFavourites(QStringLiteral("t1"), QStringLiteral("m1"), ids);
    }
    // The rows of a board as commodity and side.
    static QStringList rowKeys(const QList<Commodity>& rows)
    {
        QStringList out;
        for (int i = 0; i < rows.size(); ++i) out << rows.at(i)->commodityID + (isBuyRow(i) ? QStringLiteral("B") : QStringLiteral("S"));
        return out;
    }

    std::shared_ptr<ReactM6_CommodityQueryInfo> a1, b2;
    NavigationController* nav = nullptr;
};

} // namespace

// ------------------------------------------------------------------------------ rules

// The colour of a board price: grey until a previous quotation is known; then the buy
// colour when the side's price rose, green when it fell, and the kept colour when it held.
TEST(ReactM6SpotRules, PriceColourByMove)
{
    const QColor kept(1, 2, 3), shown(9, 9, 9);
    const struct {
        const char* name;
        bool hasPrevious;
        double before;
        QColor lastColor;
        double now;
        bool buy;
        QColor expected;
    } cases[] = {
        {"no previous record", false, 0, QColor(), 20, true, kNoPreviousColour},
        {"buy price rose", true, 19, kept, 20, true, kBuyColour},
        {"sell price fell", true, 21, kept, 20, false, kFallColour},
        {"equal keeps the shared colour", true, 20, kept, 20, true, kept},
        {"equal, no colour kept yet: the label's", true, 20, QColor(), 20, false, shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReactM6_QuotationPrice previous;
        previous.buyPrice = previous.sellPrice = c.before;
        previous.lastColor = c.lastColor;
        const auto quote = reactQuote(QStringLiteral("A1"), c.now, c.now, 0, 0);
        EXPECT_EQ(priceColour(c.hasPrevious ? &previous : nullptr, quote.get(), c.buy, shown), c.expected);
    }
}

// The buy and sell rows of a commodity share one previous record: the colour the buy row
// leaves is where the sell row starts, and the colour kept is the sell row's.
TEST(ReactM6SpotRules, BoardTickCarriesTheColourFromBuyRowToSellRow)
{
    const auto a1 = reactCommodity("A1", "白银");
    const auto rows = boardRows({a1});
    QuoteTrade_MemoryData::Quotations quotes;
    quotes.insert(QStringLiteral("A1"), reactQuote(QStringLiteral("A1"), 21, 19, 3, 7));
    ReactM6_MemoryData::PreviousPrices previous;
    previous[QStringLiteral("A1")] = {20, 19, QColor()};   // buy rose, sell held
    const BoardTick tick = boardTick(rows, quotes, previous, {QColor(9, 9, 9), QColor(9, 9, 9)});
    ASSERT_EQ(tick.rows.size(), 2);
    EXPECT_EQ(tick.rows.at(0).colour, kBuyColour);
    EXPECT_EQ(tick.rows.at(1).colour, kBuyColour);
    EXPECT_EQ(tick.rows.at(0).lastCount, QStringLiteral("3"));
    EXPECT_EQ(tick.rows.at(1).lastCount, QStringLiteral("7"));
    EXPECT_EQ(tick.rows.at(1).price, QStringLiteral("19.00"));
    EXPECT_EQ(tick.lastColors.value(QStringLiteral("A1")), kBuyColour);
}

// The hands a delisting may take: the largest order lowered to the side's open hands.
TEST(ReactM6SpotRules, MostHandsAndMarketChecks)
{
    const auto c = reactCommodity("A1", "白银");
    const struct {
        qint64 open;
        qint64 most;
    } limits[] = {{4, 4}, {25, 10}, {0, 0}, {-3, 0}};
    for (const auto& l : limits) {
        const auto quote = reactQuote(QStringLiteral("A1"), 20, 19, l.open, 0);
        EXPECT_EQ(maxHands(*c, quote.get(), true), l.most) << l.open;
    }
    EXPECT_EQ(maxHands(*c, nullptr, false), 0);

    const struct {
        const char* name;
        qint64 most;
        const char *hands, *differ;
        bool differOn;
        const char* failure;
    } cases[] = {
        {"empty hands", 4, "", "5", false, "sjorder_hands_error"},
        {"below the smallest order", 4, "0", "5", false, "sjorder_hands_error"},
        {"above the open hands", 4, "5", "5", false, "sjorder_hands_error"},
        {"above the largest order", 40, "11", "5", false, "sjorder_hands_error"},
        {"hands first, difference after", 4, "9", "99", true, "sjorder_hands_error"},
        {"difference above its bound", 4, "2", "9", true, "sjorder_differRange_error"},
        {"difference empty", 4, "2", "", true, "sjorder_differRange_error"},
        {"difference unticked is not checked", 4, "2", "99", false, ""},
        {"within every bound", 4, "4", "8", true, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(marketFailure(*c, k.most, QLatin1String(k.hands), k.differOn, QLatin1String(k.differ)),
                  QLatin1String(k.failure));
    }
    // The stepper keeps to the bounds: an empty field goes up to the smallest order.
    EXPECT_EQ(stepUp(QString(), 0, 1), QStringLiteral("1"));
    EXPECT_EQ(stepUp(QStringLiteral("3"), 4, 1), QStringLiteral("4"));
    EXPECT_EQ(stepUp(QStringLiteral("4"), 4, 1), QStringLiteral("4"));
    EXPECT_EQ(stepDown(QStringLiteral("1"), 1), QStringLiteral("1"));
    EXPECT_EQ(stepDown(QStringLiteral("0"), 1), QStringLiteral("0"));
}

// An order bound of the commodity that did not read caps nothing and is not checked: the
// open hands still cap a delisting; the range shows "--" for an unread smallest order.
TEST(ReactM6SpotRules, AnUnreadOrderBoundIsNotChecked)
{
    const auto c = reactCommodity("A1", "白银");
    c->pMinOrder = QStringLiteral("十二点五");
    c->pMaxOrder = QStringLiteral("NaN");
    EXPECT_EQ(maxHands(*c, reactQuote(QStringLiteral("A1"), 20, 19, 25, 0).get(), true), 25);
    EXPECT_EQ(handsRange(c->smallestOrder(), 25), QStringLiteral("(--)"));
    EXPECT_EQ(handsRange(1, 25), QStringLiteral("(1-25)"));
    EXPECT_EQ(marketFailure(*c, 25, QStringLiteral("20"), false, QString()), QString());
    EXPECT_EQ(marketFailure(*c, 25, QStringLiteral("26"), false, QString()), QStringLiteral("sjorder_hands_error"));
    EXPECT_EQ(marketFailure(*c, 25, QStringLiteral("abc"), false, QString()), QStringLiteral("sjorder_hands_error"));
    EXPECT_EQ(marketFailure(*c, 25, QStringLiteral("0"), false, QString()), QStringLiteral("sjorder_hands_error"));
}

// Hands, a price or a difference typed as a word, "NaN" or an infinity are refused with
// the field's own text, as an empty entry is; none is compared with the bounds as NaN.
TEST(ReactM6SpotRules, TypedWordsAreRefusedByTheMarketAndLimitChecks)
{
    const auto c = reactCommodity("A1", "白银");
    const auto band = limitBand(*c, reactQuote(QStringLiteral("A1"), 20, 19.5, 0, 0).get());
    const auto limitForm = [&c](const QString& price, const QString& hands) {
        LimitForm f;
        f.form.buy = true;
        f.form.price = price;
        f.form.quantity = hands;
        f.form.validity = QStringLiteral("3");
        const auto bounds = stopBounds(*c, true, 21);
        f.form.stopLossReference = bounds.stopLossText;
        f.form.stopProfitReference = bounds.stopProfitText;
        return f;
    };
    // The forms the words go into pass with numbers.
    ASSERT_EQ(marketFailure(*c, 4, QStringLiteral("2"), true, QStringLiteral("5")), QString());
    ASSERT_EQ(limitFailure(*c, band, 4, limitForm(QStringLiteral("21"), QStringLiteral("2"))), QString());
    for (const char* word : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "1e400", ""}) {
        SCOPED_TRACE(word);
        const QString w = QString::fromUtf8(word);
        EXPECT_EQ(marketFailure(*c, 4, w, false, QString()), QStringLiteral("sjorder_hands_error"));
        EXPECT_EQ(marketFailure(*c, 4, QStringLiteral("2"), true, w), QStringLiteral("sjorder_differRange_error"));
        EXPECT_EQ(limitFailure(*c, band, 4, limitForm(QStringLiteral("21"), w)), QStringLiteral("sjorder_hands_error"));
        EXPECT_EQ(limitFailure(*c, band, 4, limitForm(w, QStringLiteral("2"))), QStringLiteral("zjorder_Price_error"));
    }
}

// The limit band keeps one distance (the buy one) on both edges; the stops are shifted by
// the buy offset as a price, not scaled by the step.
TEST(ReactM6SpotRules, LimitBandAndStopBounds)
{
    auto c = reactCommodity("A1", "白银");
    const auto quote = reactQuote(QStringLiteral("A1"), 20, 19.5, 0, 0);
    const auto band = limitBand(*c, quote.get());
    EXPECT_DOUBLE_EQ(band.buyEdge, 21);
    EXPECT_DOUBLE_EQ(band.sellEdge, 18.5);
    EXPECT_EQ(band.buyText, QStringLiteral(">21.00"));
    EXPECT_EQ(band.sellText, QStringLiteral("<18.50"));
    c->spread = QStringLiteral("1");
    const auto whole = limitBand(*c, reactQuote(QStringLiteral("A1"), 1, 1, 0, 0).get());
    EXPECT_EQ(whole.buyText, QStringLiteral(">3"));
    EXPECT_EQ(whole.sellText, QStringLiteral("0"));   // below 0

    c->spread = QStringLiteral("0.5");
    const auto buy = stopBounds(*c, true, 30);
    EXPECT_DOUBLE_EQ(buy.stopLoss, 30 - 4 * 0.5 - 1);
    EXPECT_DOUBLE_EQ(buy.stopProfit, 30 + 6 * 0.5 - 1);
    const auto sell = stopBounds(*c, false, 30);
    EXPECT_DOUBLE_EQ(sell.stopLoss, 30 + 4 * 0.5 + 1);
    EXPECT_DOUBLE_EQ(sell.stopProfit, 30 - 6 * 0.5 + 1);
    EXPECT_EQ(stopBounds(*c, true, 1).stopLossText, QStringLiteral("0.00"));
}

// The limit form's checks in the trader's order, and the validity by the commodity's days.
TEST(ReactM6SpotRules, LimitChecksAndValidity)
{
    const struct {
        const char* name;
        const char* days;
        const char *price, *hands, *validity;
        bool lossOn;
        const char* loss;
        const char* failure;   // "validity": the range text
    } cases[] = {
        {"off the step", "5", "21.25", "2", "3", false, "", "orderPriceIsErrorWithSpread"},
        {"hands above the open ones", "5", "21", "5", "3", false, "", "sjorder_hands_error"},
        {"inside the band", "5", "20", "2", "3", false, "", "zjorder_Price_error"},
        {"on the buy edge", "5", "21", "2", "3", false, "", ""},
        {"stop-loss on its bound", "5", "21", "2", "3", true, "18", "zjorder_stopLoss_error"},
        {"stop-loss below its bound", "5", "21", "2", "3", true, "17.5", ""},
        {"validity 0", "5", "21", "2", "0", false, "", "validity"},
        {"validity above the days", "5", "21", "2", "6", false, "", "validity"},
        {"validity empty", "5", "21", "2", "", false, "", "validity"},
        {"one day: no validity to check", "1", "21", "2", "", false, "", ""},
        {"no days: no validity to check", "0", "21", "2", "", false, "", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = reactCommodity("A1", "白银");
        c->effectiveDays = QLatin1String(k.days);
        const auto band = limitBand(*c, reactQuote(QStringLiteral("A1"), 20, 19.5, 0, 0).get());
        LimitForm f;
        f.form.buy = true;
        f.form.price = QLatin1String(k.price);
        f.form.quantity = QLatin1String(k.hands);
        f.form.validity = QLatin1String(k.validity);
        f.form.stopLossOn = k.lossOn;
        f.form.stopLoss = QLatin1String(k.loss);
        const auto bounds = stopBounds(*c, true, f.form.price.toDouble());
        f.form.stopLossReference = bounds.stopLossText;
        f.form.stopProfitReference = bounds.stopProfitText;
        const QString failure = limitFailure(*c, band, 4, f);
        if (QLatin1String(k.failure) == QLatin1String("validity")) {
            EXPECT_EQ(limitFailureMessage(*c, failure), QString::fromUtf8("有效期范围最小为1,最大为5"));
        } else {
            EXPECT_EQ(failure, QLatin1String(k.failure));
        }
    }
}

// The "orderx" document: stops as typed when ticked, "0" when not; the validity the
// commodity's days give; the part-trade choice.
TEST(ReactM6SpotRules, OrderxDocument)
{
    const QuoteTradeProfile& p = reactM6Profile();
    const struct {
        const char* name;
        const char* days;
        bool stops, partTrade;
        const char* sent;
    } cases[] = {
        {"stops on, several days", "5", true, true,
         "<U>T1</U><BS>2</BS><COI>A1</COI><OP>18.5</OP><OQ>3</OQ><PT>1</PT><SL>22</SL><SP>15</SP><ED>4</ED><OI>M9</OI>"
         "<SI>5001</SI><TI></TI>"},
        {"stops off, one day", "1", false, false,
         "<U>T1</U><BS>2</BS><COI>A1</COI><OP>18.5</OP><OQ>3</OQ><PT>0</PT><SL>0</SL><SP>0</SP><ED>1</ED><OI>M9</OI>"},
        {"no days", "0", false, false, "<SP>0</SP><ED></ED><OI>M9</OI>"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = reactCommodity("A1", "白银");
        c->effectiveDays = QLatin1String(k.days);
        LimitForm f;
        f.form.buy = false;
        f.form.price = QStringLiteral("18.5");
        f.form.quantity = QStringLiteral("3");
        f.form.stopLossOn = f.form.stopProfitOn = k.stops;
        f.form.stopLoss = QStringLiteral("22");
        f.form.stopProfit = QStringLiteral("15");
        f.form.validity = QStringLiteral("4");
        f.partTrade = k.partTrade;
        auto request = p.makeRecord<QuoteTrade_OrderXSubmitRequestVO>(QStringLiteral("OrderXSubmitRequestVO"));
        fillLimit(*request, *c, f, QStringLiteral("T1"), QStringLiteral("5001"), QStringLiteral("M9"));
        const QString xml = request->getXmlString(p.allowBlankLabel);
        EXPECT_TRUE(xml.contains(QLatin1String(k.sent))) << xml.toStdString();
    }
}

// The detail's terms: one tier row per step; the flat fee for types 1 and 2 only.
TEST(ReactM6SpotRules, DeferralTermsOfTheDetail)
{
    auto c = reactCommodity("A1", "白银");
    c->deferAmountList = std::make_shared<QuoteTrade_DeferAmountList>();
    const char* const steps[][4] = {{"1", "5", "1", "0.5"}, {"6", "10", "2", "100"}};
    for (const auto& s : steps) {
        auto step = std::make_shared<QuoteTrade_DeferAmountInfo>();
        step->steplow = QLatin1String(s[0]);
        step->stepValue = QLatin1String(s[1]);
        step->teYanType = QLatin1String(s[2]);
        step->yanValue = QLatin1String(s[3]);
        c->deferAmountList->deferAmountArray.append(step);
    }
    const auto text = [](const QString& key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
    const auto rows = tierRows(*c, text);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).infoKey, QStringLiteral("1[zhi]5[day]"));
    EXPECT_EQ(rows.at(0).infoType, QString::fromUtf8("按百分比"));
    EXPECT_EQ(rows.at(0).infoValue, QStringLiteral("0.5"));
    EXPECT_EQ(rows.at(1).infoType, QString::fromUtf8("按固定值"));
    EXPECT_EQ(rows.at(1).infoValue, QStringLiteral("100"));

    // A rate or days that do not read show "--", never "nan" or 0 days.
    c->deferAmountList->deferAmountArray.first()->yanValue = QStringLiteral("十二点五");
    c->deferAmountList->deferAmountArray.first()->steplow = QStringLiteral("NaN");
    const auto unread = tierRows(*c, text);
    ASSERT_EQ(unread.size(), 2);
    EXPECT_EQ(unread.at(0).infoKey, QStringLiteral("--[zhi]5[day]"));
    EXPECT_EQ(unread.at(0).infoValue, QStringLiteral("--"));

    // The kind is read by its integer value ("01" is 1, "+2" is 2); a kind outside its table
    // is no kind: "--", never the fixed value.
    const struct {
        const char *kind, *shown;
    } kinds[] = {{"01", "按百分比"}, {"+2", "按固定值"}, {"3", "--"}, {"0", "--"},
                 {"按百分比", "--"}, {"", "--"}, {"1.0", "--"}};
    for (const auto& k : kinds) {
        c->deferAmountList->deferAmountArray.last()->teYanType = QString::fromUtf8(k.kind);
        EXPECT_EQ(tierRows(*c, text).at(1).infoType, QString::fromUtf8(k.shown)) << k.kind;
    }

    const struct {
        const char *type, *value;
        bool shown;
        const char *kind, *shownValue;
    } fees[] = {{"1", "0.25", true, "按比例", "0.25"}, {"2", "100", true, "按固定值", "100"}, {"0", "3", false, "", ""},
                {"2", "十二点五", true, "按固定值", "--"}, {"1", "inf", true, "按比例", "--"},
                // A kind outside its table shows nothing, a word or "2.5" included.
                {"按比例", "3", false, "", ""}, {"2.5", "3", false, "", ""}, {" 2 ", "100", true, "按固定值", "100"},
                // ... and a kind is a number: "02" is 2.
                {"02", "100", true, "按固定值", "100"}, {"+1", "0.25", true, "按比例", "0.25"}};
    for (const auto& f : fees) {
        c->deferAmountType = QString::fromUtf8(f.type);
        c->deferAmountValue = QLatin1String(f.value);
        const FlatFee fee = flatFee(*c);
        EXPECT_EQ(fee.shown, f.shown) << f.type;
        EXPECT_EQ(fee.type, QString::fromUtf8(f.kind)) << f.type;
        EXPECT_EQ(fee.value, QLatin1String(f.shownValue)) << f.type;
    }
}

// ------------------------------------------------------------------------------ board

// Two rows per commodity in the server's order; favourites per trader and market, an
// unlisted ID kept but not shown; the board opens on the favourites when one is listed.
TEST_F(ReactSpotTest, BoardRowsAndFavourites)
{
    setFavourites({QStringLiteral("ZZ"), QStringLiteral("A1")});
    ReactM6_NSUserDefaultsTools::setFavourites(QStringLiteral("t2"), QStringLiteral("m1"), {QStringLiteral("B2")});
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    EXPECT_EQ(rowKeys(board->dataArray()), (QStringList{"B2B", "B2S", "A1B", "A1S"}));
    EXPECT_TRUE(board->isZiXuan());
    EXPECT_EQ(rowKeys(board->zixuanDataArray()), (QStringList{"A1B", "A1S"}));
    EXPECT_EQ(board->tableView()->numberOfSections(), 2);

    // Removing the last listed favourite empties the favourites; the unlisted one stays stored.
    board->jiazixuanButtonCilck(board->cell(0)->addBundle());
    EXPECT_EQ(board->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(board->headerView()->isVisible());
    EXPECT_EQ(board->headerView()->label()->text(), ReactM6_RepurchaseVC::kNoFavourites);
    EXPECT_EQ(ReactM6_NSUserDefaultsTools::favourites(QStringLiteral("t1"), QStringLiteral("m1")), QStringList{"ZZ"});
    EXPECT_EQ(ReactM6_NSUserDefaultsTools::favourites(QStringLiteral("t2"), QStringLiteral("m1")), QStringList{"B2"});

    // Back to the full list: every row, the header gone.
    board->selectZiXuanData();
    EXPECT_FALSE(board->isZiXuan());
    EXPECT_EQ(board->tableView()->numberOfSections(), 4);
    EXPECT_FALSE(board->headerView()->isVisible());
}

// With no listed favourite the board opens on the full list; an empty list shows its own
// header only after a switch.
TEST_F(ReactSpotTest, BoardEmptyTextsPerMode)
{
    setFavourites({QStringLiteral("ZZ")});
    memory->publish(QuoteTrade_MemoryData::kCommodityServerOrder, QuoteTrade_MemoryData::CommodityRows{});
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{});
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    EXPECT_FALSE(board->isZiXuan());
    EXPECT_FALSE(board->headerView()->isVisible());
    board->selectZiXuanData();
    EXPECT_TRUE(board->headerView()->isVisible());
    EXPECT_EQ(board->headerView()->label()->text(), ReactM6_RepurchaseVC::kNoFavourites);
    EXPECT_FALSE(board->headerView()->imageView()->isVisible());
    board->selectZiXuanData();
    EXPECT_TRUE(board->headerView()->isVisible());
    EXPECT_EQ(board->headerView()->label()->text(), ReactM6_RepurchaseVC::kNoData);
    EXPECT_TRUE(board->headerView()->imageView()->isVisible());
}

// In detail mode a star lights the commodity's other row too; in the compact list one row
// at a time is expanded.
TEST_F(ReactSpotTest, BoardStarsAndExpansion)
{
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    board->changeDetilView(true);
    EXPECT_EQ(board->topViewHight(), 0);
    ASSERT_TRUE(board->cell(2) && board->cell(2)->isDetailed());
    board->jiazixuanButtonCilck(board->cell(2)->addBundle());
    EXPECT_TRUE(board->cell(2)->addBundle()->isSelected());
    EXPECT_TRUE(board->cell(3)->addBundle()->isSelected());
    EXPECT_FALSE(board->cell(0)->addBundle()->isSelected());
    EXPECT_EQ(ReactM6_NSUserDefaultsTools::favourites(QStringLiteral("t1"), QStringLiteral("m1")), QStringList{"A1"});
    ASSERT_TRUE(board->toast());
    EXPECT_EQ(board->toast()->findChild<Label*>()->text(), reactM6Profile().module.bundle().localizedString(QStringLiteral("addMyCommoditySuccess")));

    board->changeDetilView(false);
    EXPECT_EQ(board->topViewHight(), 40);
    board->tableView()->selectRowAtIndexPath({1, 0});
    EXPECT_EQ(board->indexSelect(), 1);
    EXPECT_EQ(board->heightForRowAtIndexPath(board->tableView(), {1, 0}), ReactM6_RepurchaseVC::kExpandedRowHeight);
    board->tableView()->selectRowAtIndexPath({3, 0});
    EXPECT_EQ(board->indexSelect(), 3);
    board->tableView()->selectRowAtIndexPath({3, 0});
    EXPECT_EQ(board->indexSelect(), -1);
}

// A quotation tick changes the rows' labels without rebuilding the table, and keeps the
// colour in the memory's shared record for the next tick.
TEST_F(ReactSpotTest, TickUpdatesRowsWithoutReload)
{
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    board->changeDetilView(true);
    ReactM6_RepurchaseCell* buyRow = board->cell(2);
    ASSERT_TRUE(buyRow);
    // The first quotation has no previous one: grey.
    EXPECT_EQ(buyRow->price()->text(), QStringLiteral("20.00"));
    EXPECT_EQ(buyRow->price()->textColor(), kNoPreviousColour);
    const int reloads = board->reloadCount();

    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19, 3, 12)});
    EXPECT_EQ(board->cell(2), buyRow);
    EXPECT_EQ(buyRow->price()->text(), QStringLiteral("20.50"));
    EXPECT_EQ(buyRow->lastCount()->text(), QStringLiteral("3"));
    EXPECT_EQ(buyRow->price()->textColor(), kBuyColour);
    EXPECT_EQ(buyRow->updateTime()->text(), QStringLiteral("10:00:01"));
    EXPECT_EQ(board->cell(3)->price()->textColor(), kFallColour);
    EXPECT_EQ(board->cell(0)->price()->text(), QStringLiteral("0.00"));   // B2 is not quoted
    EXPECT_EQ(board->reloadCount(), reloads);
    EXPECT_EQ(ReactM6_MemoryData::quotationHistoryInfoDic(*memory).value(QStringLiteral("A1")).lastColor, kFallColour);

    // Held prices keep the colour the sell row left.
    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19, 3, 12)});
    EXPECT_EQ(buyRow->price()->textColor(), kFallColour);
    EXPECT_EQ(board->reloadCount(), reloads);
}

// A long board keeps cells only near the view: a row scrolled away and back shows the
// figures the last tick gave it, and a tick that came while it was away shows on return.
TEST_F(ReactSpotTest, RowsScrolledBackShowTheirFigures)
{
    auto* board = showLongBoard();
    TableView* table = board->tableView();
    const int last = table->numberOfSections() - 1;
    ASSERT_EQ(last, 61);
    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19, 3, 12)});
    ASSERT_EQ(board->cell(0)->price()->text(), QStringLiteral("20.50"));

    const auto scrollAwayAndBack = [&] {
        table->scrollToRowAtIndexPath({last, 0});
        settle();
        EXPECT_EQ(table->shownCellForRowAtIndexPath({0, 0}), nullptr) << "the first row kept its cell far away";
    };
    const auto shownFirstRow = [&] {
        table->setContentOffset({0, 0});
        settle();
        return qobject_cast<ReactM6_RepurchaseCell*>(table->shownCellForRowAtIndexPath({0, 0}));
    };
    scrollAwayAndBack();
    ReactM6_RepurchaseCell* buyRow = shownFirstRow();
    ASSERT_TRUE(buyRow);
    EXPECT_EQ(buyRow->price()->text(), QStringLiteral("20.50"));
    EXPECT_EQ(buyRow->lastCount()->text(), QStringLiteral("3"));
    EXPECT_EQ(buyRow->price()->textColor(), kBuyColour);

    // The price falls while the row is away.
    table->scrollToRowAtIndexPath({last, 0});
    settle();
    tickQuote({reactQuote(QStringLiteral("A1"), 20.25, 18.5, 5, 12)});
    buyRow = shownFirstRow();
    ASSERT_TRUE(buyRow);
    EXPECT_EQ(buyRow->price()->text(), QStringLiteral("20.25"));
    EXPECT_EQ(buyRow->lastCount()->text(), QStringLiteral("5"));
    EXPECT_EQ(buyRow->price()->textColor(), kFallColour);
}

// Ticks that come while a row is away go to it all the same: the colour of each tick starts
// from the one the tick before left (here fall, then held), and its texts are those of the
// last quotation when it returns. Rows whose commodity did not move keep their figures.
TEST_F(ReactSpotTest, RowsAwayOverSeveralTicksShowTheLastTick)
{
    auto* board = showLongBoard();
    TableView* table = board->tableView();
    const int last = table->numberOfSections() - 1;
    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19, 3, 12), reactQuote(QStringLiteral("C29"), 7, 6.5, 1, 2)});
    ASSERT_EQ(board->cell(0)->price()->textColor(), kBuyColour);
    ASSERT_EQ(board->cell(1)->price()->textColor(), kFallColour);

    table->scrollToRowAtIndexPath({last, 0});
    settle();
    ASSERT_EQ(table->shownCellForRowAtIndexPath({0, 0}), nullptr) << "the first row kept its cell far away";
    const auto c29Buy = [&] { return qobject_cast<ReactM6_RepurchaseCell*>(table->shownCellForRowAtIndexPath({last - 1, 0})); };
    ASSERT_TRUE(c29Buy());
    tickQuote({reactQuote(QStringLiteral("A1"), 20.25, 18.5, 5, 12)});   // both sides fall
    auto a1Held = reactQuote(QStringLiteral("A1"), 20.25, 18.5, 6, 11);    // prices held, hands moved
    a1Held->time = QStringLiteral("10:00:03");
    tickQuote({a1Held});
    tickQuote({reactQuote(QStringLiteral("C05"), 3, 2.5, 1, 1)});          // A1 and C29 not quoted
    ASSERT_TRUE(c29Buy());
    EXPECT_EQ(c29Buy()->price()->text(), QStringLiteral("7.00"));
    EXPECT_EQ(c29Buy()->lastCount()->text(), QStringLiteral("1"));
    EXPECT_EQ(c29Buy()->price()->textColor(), kNoPreviousColour);

    table->setContentOffset({0, 0});
    settle();
    struct Row {
        int section;
        QString price, lastCount, time;
        QColor colour;
    };
    const Row expected[] = {
        {0, QStringLiteral("20.25"), QStringLiteral("6"), QStringLiteral("10:00:03"), kFallColour},
        {1, QStringLiteral("18.50"), QStringLiteral("11"), QStringLiteral("10:00:03"), kFallColour},
        {2, QStringLiteral("0.00"), QStringLiteral("0"), QString(), kNoPreviousColour},   // C00, never quoted
    };
    for (const Row& row : expected) {
        SCOPED_TRACE(row.section);
        auto* c = qobject_cast<ReactM6_RepurchaseCell*>(table->shownCellForRowAtIndexPath({row.section, 0}));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->price()->text(), row.price);
        EXPECT_EQ(c->lastCount()->text(), row.lastCount);
        EXPECT_EQ(c->updateTime()->text(), row.time);
        EXPECT_EQ(c->price()->textColor(), row.colour);
    }
    // C05's rows are out of view: their cells, made on request, show the tick they missed.
    EXPECT_EQ(board->cell(12)->price()->text(), QStringLiteral("3.00"));
    EXPECT_EQ(board->cell(13)->price()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(ReactM6_MemoryData::quotationHistoryInfoDic(*memory).value(QStringLiteral("A1")).lastColor, kFallColour);
}

// A board that missed more replies than the memory notes what they changed (its quotation
// notifications came late or not at all) looks at every row: a commodity that moved only in
// the earliest missed reply still shows it.
TEST_F(ReactSpotTest, BoardThatMissedManyRepliesLooksAtEveryRow)
{
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    board->changeDetilView(true);
    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19, 3, 12)});
    ASSERT_EQ(board->cell(0)->price()->text(), QStringLiteral("0.00"));   // B2, not quoted yet
    ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
    memory->storeQuotations({reactQuote(QStringLiteral("B2"), 31, 30.25, 5, 6)}, memory->epoch());
    for (int i = 0; i < kQuotationChangesKept; ++i) {
        ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
        memory->storeQuotations({reactQuote(QStringLiteral("A1"), 21 + i, 19, 3, 12)}, memory->epoch());
    }
    tickQuote({reactQuote(QStringLiteral("A1"), 60, 19, 3, 12)});
    EXPECT_EQ(board->cell(0)->price()->text(), QStringLiteral("31.00"));
    EXPECT_EQ(board->cell(1)->lastCount()->text(), QStringLiteral("6"));
    EXPECT_EQ(board->cell(2)->price()->text(), QStringLiteral("60.00"));
}

// A row's buttons choose the memory's commodity and open the screens on the row's side.
TEST_F(ReactSpotTest, RowActionsOpenTheScreensForTheRowsSide)
{
    auto* board = showInNavigation(new ReactM6_RepurchaseVC);
    board->shijiaZhaiPai(1);   // B2's sell row
    EXPECT_EQ(memory->commodityInfo()->commodityID, QStringLiteral("B2"));
    auto* market = presentedOver<ReactM6_SJZPViewController>(board);
    ASSERT_TRUE(market);
    EXPECT_FALSE(market->isbuy());
    market->disMissSelfButtonClick();
    settle();

    board->zhijiaZhaiPai(2);   // A1's buy row
    EXPECT_EQ(memory->commodityInfo()->commodityID, QStringLiteral("A1"));
    auto* limit = presentedOver<ReactM6_ZJZPViewController>(board);
    ASSERT_TRUE(limit);
    EXPECT_TRUE(limit->isbuy());
    limit->disMissSelfButtonClick();
    settle();

    board->guapaiXiangQing(3);   // A1's sell row: 12 hands open
    settle();
    auto* detail = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->isRepurchase());
    EXPECT_EQ(detail->label(QStringLiteral("lastCount"))->text(), QStringLiteral("12"));
    EXPECT_EQ(detail->label(QStringLiteral("tradeTime"))->text(), QStringLiteral("T+5"));
}

// ------------------------------------------------------------------------------ delisting

// Market delisting: the hands range from the open hands, the part-trade line by the
// commodity, the "orders" document at once (the price shown) and through the card (six
// decimals of the quote the card was built on); success closes on the alert's button.
TEST_F(ReactSpotTest, MarketDelistingDocuments)
{
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, true);
    auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    EXPECT_EQ(screen->handsRange()->text(), QStringLiteral("(1-4)"));
    EXPECT_EQ(screen->price()->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(screen->btnDirect()->isVisible());
    EXPECT_FALSE(screen->btnAllowMassageBox()->isSelected());

    server.script(QStringLiteral("orders"), {ordersReply(0), ordersReply(0)});
    screen->hands()->setText(QStringLiteral("5"));
    screen->btnBuyClick();
    EXPECT_EQ(alertMessages(), QStringList{reactM6Profile().module.bundle().localizedString(QStringLiteral("sjorder_hands_error"))});
    AlertController::dismissPresentedAlerts();
    EXPECT_EQ(server.count(QStringLiteral("orders")), 0);

    // Through the card: six decimals of the quote it was built on.
    screen->hands()->setText(QStringLiteral("3"));
    screen->btnDirect()->click();
    screen->btnAllowMassage();
    screen->btnBuyClick();
    settle();
    EXPECT_EQ(cardValues(), (QStringList{"20.00", "3"}));
    tickQuote({reactQuote(QStringLiteral("A1"), 20.5, 19.5, 4, 12)});
    card()->confirmButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 1 && !screen->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(elements(orders().at(0)),
              QStringLiteral("<U>t1</U><BS>1</BS><COI>A1</COI><OP>20.000000</OP><OQ>3</OQ><OS>1</OS><PT>1</PT><D>5</D>"
                             "<CM>1</CM><HN></HN><OI>M9</OI><SI>5001</SI><TI></TI>"));
    EXPECT_EQ(orderStatusPosts, 1);
    EXPECT_EQ(screen->hands()->text(), QString());
    ASSERT_EQ(alertMessages(), QStringList{QString::fromUtf8("市价建仓委托成功")});
    AlertController::topAlert()->pressAction(0);
    settle();
    EXPECT_EQ(host->presentedViewController(), nullptr);
}

// The sheet's button and the confirmation card it opens call the order by one name, on
// either side: the card's confirm title is the button's.
TEST_F(ReactSpotTest, MarketDelistingButtonAndCardShareOneName)
{
    const struct {
        const char* name;
        bool buy;
        const char* key;
    } sides[] = {{"buy", true, "buyFlagJianCang"}, {"sell", false, "sellFlagJianCang"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        auto* host = showInNavigation(new ViewController);
        ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, side.buy);
        auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
        ASSERT_TRUE(screen);
        settle();
        const QString name = reactM6Profile().module.bundle().localizedString(QLatin1String(side.key));
        EXPECT_EQ(screen->submitButton()->title(), name);
        screen->hands()->setText(QStringLiteral("1"));
        screen->btnBuyClick();
        settle();
        ASSERT_TRUE(card());
        EXPECT_EQ(card()->confirmButton()->title(), screen->submitButton()->title());
        card()->cancelButton()->click();
        settle();
        EXPECT_EQ(server.count(QStringLiteral("orders")), 0);
        screen->disMissSelfButtonClick();
        settle();
    }
}

// Each check box of the sheet is one picture a finger finds, unticked or ticked by its
// state, with no glyph drawn beside it (a second box).
TEST_F(ReactSpotTest, MarketDelistingCheckBoxesAreOnePictureEach)
{
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, true);
    auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    for (Button* box : {screen->btnAllowMassageBox(), screen->oneOrderButton(), screen->btnDirect()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isVisible());
        for (bool ticked : {false, true}) {
            box->setSelected(ticked);
            EXPECT_TRUE(box->currentTitle().isEmpty()) << ticked;
            const QPixmap picture = box->image(box->currentState());
            ASSERT_FALSE(picture.isNull()) << ticked;
            EXPECT_GE(picture.deviceIndependentSize().width(), 18) << ticked;
            EXPECT_GE(box->width(), picture.deviceIndependentSize().width()) << ticked;
        }
        EXPECT_NE(box->image(Button::Normal).cacheKey(), box->image(Button::Selected).cacheKey());
    }
}

// Sent at once on the sell side of a commodity without part trades: the label's price,
// "PT" "0", no difference.
TEST_F(ReactSpotTest, MarketDelistingAtOnceWithoutPartTrades)
{
    memory->storeQuotations({reactQuote(QStringLiteral("B2"), 31, 30.25, 5, 6)}, memory->epoch());
    memory->setCommodityInfo(b2);
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, false);
    auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    EXPECT_FALSE(screen->btnDirect()->isVisible());
    EXPECT_EQ(screen->handsRange()->text(), QStringLiteral("(1-6)"));
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    screen->hands()->setText(QStringLiteral("2"));
    screen->oneOrderButton()->click();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 1 && !screen->isOrderInFlight(); }));
    EXPECT_EQ(element(orders().at(0), QStringLiteral("OP")), QStringLiteral("30.25"));
    EXPECT_EQ(element(orders().at(0), QStringLiteral("BS")), QStringLiteral("2"));
    EXPECT_EQ(element(orders().at(0), QStringLiteral("PT")), QStringLiteral("0"));
    EXPECT_EQ(element(orders().at(0), QStringLiteral("D")), QStringLiteral("0"));
}

// The form stays locked while its own order is out: a second tap sends nothing, a reply
// to another request leaves it locked; a refusal shows its message and keeps the screen;
// a re-logon code goes to the host once.
TEST_F(ReactSpotTest, MarketDelistingLockRefusalAndRelogon)
{
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, true);
    auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    server.hold(QStringLiteral("orders"));
    server.script(QStringLiteral("orders"), {ordersReply(-7, QStringLiteral("余额不足")), ordersReply(-102130040002, QStringLiteral("请重新登录"))});
    screen->hands()->setText(QStringLiteral("2"));
    screen->oneOrderButton()->click();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 1; }));
    EXPECT_TRUE(screen->isOrderInFlight());
    screen->btnBuyClick();
    // Another request of the session answered meanwhile.
    auto* listings = new ReactM6_ExpireVC;
    listings->setParent(host);
    listings->loadViewIfNeeded();
    // Its reply (no listings) shows the page's header once it has come.
    ASSERT_TRUE(pumpUntil([&] { return !listings->headerView()->isHidden(); }));
    settle();
    EXPECT_TRUE(screen->isOrderInFlight());
    server.release();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("orders")), 1);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("余额不足")});
    EXPECT_EQ(host->presentedViewController(), screen);
    AlertController::dismissPresentedAlerts();

    const QPointer<ReactM6_SJZPViewController> open(screen);
    screen->btnBuyClick();
    // The re-logon ends the session, and the form goes with it.
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == 2 && (!open || !open->isOrderInFlight()); }));
    ASSERT_TRUE(pumpUntil([&] { return host->presentedViewController() == nullptr; }));
    settle();
    EXPECT_EQ(facade.reLogonMessages(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_EQ(orderStatusPosts, 0);
}

// Limit delisting: bands from the quote, the stop bounds by side, the side switch keeping
// the opening side's quote, and the "orderx" document through the card.
TEST_F(ReactSpotTest, LimitDelistingForm)
{
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kLimitDelisting, true);
    auto* screen = presentedOver<ReactM6_ZJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    EXPECT_EQ(screen->label_buyPrice()->text(), QStringLiteral(">21.00"));
    EXPECT_EQ(screen->label_sellPrice()->text(), QStringLiteral("<18.50"));
    EXPECT_EQ(screen->handsRange()->text(), QStringLiteral("(1-4)"));
    EXPECT_EQ(screen->theEffective()->placeholderText(), QString::fromUtf8("有效期1-5"));

    // A stop before a price: refused, the box stays unticked.
    screen->btnClick(ReactM6_ZJZPViewController::kStopLoss);
    EXPECT_FALSE(screen->stopLossTicked());
    AlertController::dismissPresentedAlerts();

    // Selling: the bounds flip, the quote shown stays the buy side's.
    screen->btnClick(ReactM6_ZJZPViewController::kSellSide);
    EXPECT_EQ(screen->BSFlag(), 2);
    EXPECT_EQ(screen->price()->text(), QStringLiteral("20.00"));
    screen->tf_price()->setText(QStringLiteral("18.5"));
    screen->priceValueChange();
    EXPECT_EQ(screen->label_stoploss()->text(), QStringLiteral("> 21.50"));
    EXPECT_EQ(screen->label_stopProfit()->text(), QStringLiteral("< 16.50"));
    screen->btnClick(ReactM6_ZJZPViewController::kStopProfit);
    EXPECT_TRUE(screen->stopProfitTicked());
    screen->tf_stopprofit()->setText(QStringLiteral("16"));
    screen->hands()->setText(QStringLiteral("3"));
    screen->theEffective()->setText(QStringLiteral("4"));
    server.script(QStringLiteral("orderx"), {quoteResult("orderx", 0, QString())});
    screen->btnClick(ReactM6_ZJZPViewController::kSubmit);
    settle();
    EXPECT_EQ(cardValues(), (QStringList{"18.50", "3", "16.00"}));
    card()->confirmButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orderx")) == 1 && !screen->isOrderInFlight(); }));
    settle();
    EXPECT_EQ(elements(server.bodies(QStringLiteral("orderx")).at(0)),
              QStringLiteral("<U>t1</U><BS>2</BS><COI>A1</COI><OP>18.5</OP><OQ>3</OQ><PT>0</PT><SL>0</SL><SP>16</SP>"
                             "<ED>4</ED><OI>M9</OI><SI>5001</SI><TI></TI>"));
    EXPECT_EQ(alertMessages(), QStringList{reactM6Profile().module.bundle().localizedString(QStringLiteral("orderSuccess"))});
    EXPECT_EQ(screen->tf_price()->text(), QString());
}

// The limit delisting's price and stop fields take keys as every price field does: a
// full-width digit as the plain one, a key over a selection in its place, never three
// decimals.
TEST_F(ReactSpotTest, LimitDelistingPricesTakeKeysAsEveryPriceField)
{
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kLimitDelisting, true);
    auto* screen = presentedOver<ReactM6_ZJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    const auto key = [](TextField* field, const QString& text) {
        for (const QChar c : text) {
            const int code = c.isDigit() && c.unicode() < 128 ? Qt::Key_0 + c.digitValue()
                             : c == u'.'                      ? Qt::Key_Period
                                                              : Qt::Key_unknown;
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &release);
        }
    };
    for (TextField* field : {screen->tf_price(), screen->tf_stoploss(), screen->tf_stopprofit()}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setEnabled(true);
        field->setFocus();
        field->clear();
        key(field, QString::fromUtf8("１２．５"));
        EXPECT_EQ(field->text(), QStringLiteral("12.5"));
        key(field, QStringLiteral("55"));
        EXPECT_EQ(field->text(), QStringLiteral("12.55")) << "a third decimal is refused";
        field->selectAll();
        key(field, QStringLiteral("9"));
        EXPECT_EQ(field->text(), QStringLiteral("9")) << "a key over the selection takes its place";
    }
}

// The hands of both delistings and the market delisting's difference, entered in full width
// however they come (keys, a paste, an input method's commits), go out as plain digits: "１"
// once went out as <OQ>１</OQ>, which the centre refuses.
TEST_F(ReactSpotTest, DelistingHandsEnteredInFullWidthGoOutPlain)
{
    server.script(QStringLiteral("orders"), {ordersReply(0)});
    server.script(QStringLiteral("orderx"), {quoteResult("orderx", 0, QString())});
    const QString two = QString::fromUtf8("２");
    for (const auto& way : qorv::test::fieldinput::kWays) {
        SCOPED_TRACE(way.name);
        auto* host = showInNavigation(new ViewController);
        ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, true);
        auto* market = presentedOver<ReactM6_SJZPViewController>(host);
        ASSERT_TRUE(market);
        settle();
        AlertController::dismissPresentedAlerts();
        way.enter(market->hands(), two);
        EXPECT_EQ(market->hands()->text(), QStringLiteral("2"));
        market->btnAllowMassage();   // the difference box ticked: its field takes the difference
        market->txMaxDiffer()->selectAll();
        way.enter(market->txMaxDiffer(), QString::fromUtf8("３"));
        EXPECT_EQ(market->txMaxDiffer()->text(), QStringLiteral("3"));
        if (!market->oneOrderButton()->isSelected()) market->oneOrderButton()->click();
        const int marketSent = server.count(QStringLiteral("orders"));
        market->btnBuyClick();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orders")) == marketSent + 1 && !market->isOrderInFlight(); }));
        EXPECT_EQ(element(orders().last(), QStringLiteral("OQ")), QStringLiteral("2"));
        EXPECT_EQ(element(orders().last(), QStringLiteral("D")), QStringLiteral("3"));
        AlertController::dismissPresentedAlerts();
        settle();
        if (host->presentedViewController()) host->presentedViewController()->dismissViewController(false);
        settle();

        ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kLimitDelisting, true);
        auto* limit = presentedOver<ReactM6_ZJZPViewController>(host);
        ASSERT_TRUE(limit);
        settle();
        AlertController::dismissPresentedAlerts();
        limit->btnClick(ReactM6_ZJZPViewController::kSellSide);
        limit->tf_price()->setText(QStringLiteral("18.5"));
        limit->priceValueChange();
        limit->theEffective()->setText(QStringLiteral("4"));
        way.enter(limit->hands(), two);
        EXPECT_EQ(limit->hands()->text(), QStringLiteral("2"));
        const int limitSent = server.count(QStringLiteral("orderx"));
        limit->btnClick(ReactM6_ZJZPViewController::kSubmit);
        settle();
        ASSERT_TRUE(card());
        card()->confirmButton()->click();
        ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("orderx")) == limitSent + 1 && !limit->isOrderInFlight(); }));
        EXPECT_EQ(element(server.bodies(QStringLiteral("orderx")).last(), QStringLiteral("OQ")), QStringLiteral("2"));
        AlertController::dismissPresentedAlerts();
        settle();
        if (host->presentedViewController()) host->presentedViewController()->dismissViewController(false);
        settle();
    }
}

// ------------------------------------------------------------------------------ detail and listings

// The immediate page: the first reply's listings, then the poller's lists; an empty list
// empties the page and shows its header; a refusal before any list shows the header too.
TEST_F(ReactSpotTest, ImmediateListingsFollowRepliesAndBroadcasts)
{
    server.script(QStringLiteral("spot_pendingorder_query"),
                  {spotListings(0, spotListing("A1", "1", "7") + spotListing("ZZ", "2", "3", "9")),
                   spotListings(-9, QString(), QStringLiteral("暂停"))});
    auto* page = showInNavigation(new ReactM6_ExpireVC);
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().has_value(); }));
    settle();
    ASSERT_EQ(page->tableView()->numberOfSections(), 2);
    EXPECT_FALSE(page->headerView()->isVisible());
    ReactM6_ExpireCell* first = page->cell(0);
    EXPECT_EQ(first->commodityName()->text(), QString::fromUtf8("白银"));
    EXPECT_EQ(first->buyOrSell()->textColor(), kBuyColour);
    EXPECT_EQ(first->price()->text(), QStringLiteral("12.50"));
    EXPECT_EQ(page->cell(1)->commodityName()->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(page->cell(1)->buyOrSell()->textColor(), kSellColour);

    // A refused pull keeps the list.
    page->querySpotListings();
    ASSERT_TRUE(pumpUntil([&] { return !alertMessages().isEmpty(); }));
    settle();
    EXPECT_EQ(page->tableView()->numberOfSections(), 2);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("暂停")});
    AlertController::dismissPresentedAlerts();

    // The poller's list replaces it; its empty list empties the page.
    auto listing = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
    listing->commodityID = QStringLiteral("B2");
    listing->isBuySell = QStringLiteral("2");
    listing->listingQuantity = QStringLiteral("4");
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings, ReactM6_MemoryData::ListingList{listing});
    settle();
    ASSERT_EQ(page->tableView()->numberOfSections(), 1);
    EXPECT_EQ(page->cell(0)->commodityID()->text(), QStringLiteral("B2"));
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings, ReactM6_MemoryData::ListingList{});
    settle();
    EXPECT_EQ(page->tableView()->numberOfSections(), 0);
    EXPECT_TRUE(page->headerView()->isVisible());
}

// An immediate listing's quantity that did not read shows "--", not the word received
// (which a trader would take for a quantity) nor a 0.
TEST_F(ReactSpotTest, AnImmediateListingsUnreadQuantityShowsDashes)
{
    const struct {
        const char* quantity;
        const char* shown;
    } cases[] = {{"7", "7"}, {"十二点五", "--"}, {"NaN", "--"}, {"1e400", "--"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        ReactM6_ExpireCell cell;
        auto listing = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
        listing->commodityID = QStringLiteral("A1");
        listing->isBuySell = QStringLiteral("1");
        listing->listingQuantity = QString::fromUtf8(c.quantity);
        listing->listingPrice = QStringLiteral("12.5");
        cell.matchData(listing, QStringLiteral("白银"));
        EXPECT_EQ(cell.lastCount()->text(), QString::fromUtf8(c.shown));
    }
}

TEST_F(ReactSpotTest, ImmediateRefusalBeforeAnyListShowsTheHeader)
{
    server.script(QStringLiteral("spot_pendingorder_query"), {spotListings(-9, QString(), QStringLiteral("暂停"))});
    server.hold(QStringLiteral("spot_pendingorder_query"));
    auto* page = showInNavigation(new ReactM6_ExpireVC);
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("spot_pendingorder_query")) == 1; }));
    EXPECT_FALSE(page->headerView()->isVisible());
    server.release();
    ASSERT_TRUE(pumpUntil([&] { return page->headerView()->isVisible(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("暂停")});
    EXPECT_FALSE(page->dataArray().has_value());
}

// The detail opened from an immediate listing: its own mode, the listing's quantity
// following the first listing of the same commodity and side; the delivery bar.
// The tier table's first band holds its column headings; the tiers follow a band each.
TEST_F(ReactSpotTest, TierTableHeadsItsColumnsInItsFirstBand)
{
    server.script(QStringLiteral("spot_pendingorder_query"), {spotListings(0, spotListing("A1", "2", "7"))});
    auto* page = showInNavigation(new ReactM6_ExpireVC);
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().has_value(); }));
    settle();
    page->guapaiXiangqingClick(0);
    settle();
    auto* detail = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_TRUE(detail);
    ReactM6_ZPXQView* table = detail->onleFundView();
    ASSERT_TRUE(table);
    const Bundle bundle = reactM6Profile().module.bundle();
    const QStringList headings{bundle.localizedString(QStringLiteral("commodityQuery_stepValue")),
                               bundle.localizedString(QStringLiteral("commodityQuery_deferAmountTypes")),
                               bundle.localizedString(QStringLiteral("commodityQuery_deferAmountValue"))};
    EXPECT_EQ(table->headingTexts(), headings);
    for (const QString& h : headings) EXPECT_NE(h, QString()) << "the bundle names every column";

    table->resize(300, 90);
    table->matchData({{QStringLiteral("1至5天"), QStringLiteral("按比例"), QStringLiteral("0.5")},
                      {QStringLiteral("6至9天"), QStringLiteral("按数量"), QStringLiteral("2")}});
    QMap<QString, QRect> placed;
    for (Label* l : table->findChildren<Label*>()) placed.insert(l->text(), l->geometry());
    EXPECT_EQ(placed.value(headings.at(0)), QRect(0, 0, 100, 30));
    EXPECT_EQ(placed.value(headings.at(2)), QRect(200, 0, 100, 30));
    EXPECT_EQ(placed.value(QStringLiteral("1至5天")), QRect(0, 30, 100, 30));
    EXPECT_EQ(placed.value(QStringLiteral("2")), QRect(200, 60, 100, 30));
    EXPECT_EQ(table->headingTexts(), headings) << "rows leave the headings alone";
}

TEST_F(ReactSpotTest, DetailOfAnImmediateListing)
{
    server.script(QStringLiteral("spot_pendingorder_query"), {spotListings(0, spotListing("A1", "2", "7"))});
    auto* page = showInNavigation(new ReactM6_ExpireVC);
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().has_value(); }));
    settle();
    page->guapaiXiangqingClick(0);
    settle();
    auto* detail = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->isRepurchase());
    EXPECT_EQ(detail->label(QStringLiteral("lastCount"))->text(), QStringLiteral("7"));
    EXPECT_EQ(detail->label(QStringLiteral("tradeTime"))->text(), QStringLiteral("-"));
    EXPECT_EQ(detail->label(QStringLiteral("buyOrSell"))->textColor(), kSellColour);
    EXPECT_EQ(detail->buttonBar(), detail->zhaipaiButton()->parentWidget());
    EXPECT_FALSE(detail->isTierTableShown());

    const auto listing = [](const char* id, const char* side, const char* quantity) {
        auto l = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
        l->commodityID = QLatin1String(id);
        l->isBuySell = QLatin1String(side);
        l->listingQuantity = QLatin1String(quantity);
        return ReactM6_MemoryData::Listing(l);
    };
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{listing("A1", "1", "99"), listing("A1", "2", "5"),
                                                              listing("A1", "2", "6")});
    settle();
    EXPECT_EQ(detail->label(QStringLiteral("lastCount"))->text(), QStringLiteral("5"));
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings,
                              ReactM6_MemoryData::ListingList{listing("B2", "2", "1")});
    settle();
    EXPECT_EQ(detail->label(QStringLiteral("lastCount"))->text(), QStringLiteral("5"));
}

// React's commodity search keys the commodities in the server's order (B2 before A1), where
// the pickers read the copy sorted by ID; a typed code finds its commodity either way.
TEST_F(ReactSpotTest, SearchKeysTheServerOrder)
{
    auto* search = new ReactM6_SearchViewController;
    window->rootViewController()->presentViewController(search, false);
    settle();
    ASSERT_TRUE(pumpUntil([&] { return search->keysReady(); }));
    const auto shownIDs = [search] {
        QStringList ids;
        for (const auto& c : search->shownCommodities())
            ids << std::static_pointer_cast<const QuoteTrade_CommodityQueryInfo>(c)->commodityID;
        return ids;
    };
    const auto type = [&](const QString& text, const QStringList& expected) {
        search->searchBar()->setText(text);
        search->searchTextDidChange(search->searchBar()->text());
        return pumpUntil([&] {
            clock->advance(CommoditySearchVC::kDebounceMs);
            return shownIDs() == expected;
        });
    };
    // "b" is in both keys (B2's code, the initials of 白银): they come in the server's order.
    EXPECT_TRUE(type(QStringLiteral("b"), {"B2", "A1"})) << shownIDs().join(u',').toStdString();
    EXPECT_TRUE(type(QStringLiteral("a1"), {"A1"})) << shownIDs().join(u',').toStdString();
}

// A listing of a commodity the module does not list: the detail finds no commodity, so its
// commodity labels stay empty, the standard shows "--", no tier table shows, and the
// quantity stays the listing's (no record of the poller matches it).
TEST_F(ReactSpotTest, DetailOfAnUnlistedCommodity)
{
    server.script(QStringLiteral("spot_pendingorder_query"), {spotListings(0, spotListing("ZZ", "1", "4"))});
    auto* page = showInNavigation(new ReactM6_ExpireVC);
    ASSERT_TRUE(pumpUntil([&] { return page->dataArray().has_value(); }));
    settle();
    page->guapaiXiangqingClick(0);
    settle();
    EXPECT_EQ(memory->commodityInfo(), nullptr);
    auto* detail = qobject_cast<ReactM6_ZPXQViewController*>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->label(QStringLiteral("commodityName"))->text(), QString());
    EXPECT_EQ(detail->label(QStringLiteral("commodityID"))->text(), QString());
    EXPECT_EQ(detail->label(QStringLiteral("tradeTime"))->text(), QStringLiteral("-"));
    EXPECT_EQ(detail->label(QStringLiteral("commodityDetil"))->text(), QStringLiteral("--"));
    EXPECT_FALSE(detail->isTierTableShown());
    auto other = std::make_shared<ReactM6_SpotPendingOrderQueryResponseResultListRecVO>();
    other->commodityID = QStringLiteral("ZZ");
    other->isBuySell = QStringLiteral("1");
    other->listingQuantity = QStringLiteral("1");
    ModuleNotifications::post(profile.module, ReactM6SpotScreens::kSpotListings, ReactM6_MemoryData::ListingList{other});
    settle();
    EXPECT_EQ(detail->label(QStringLiteral("lastCount"))->text(), QStringLiteral("4"));
}

// The close tab's holding card: the commodity's ID reads whole beside the module's own
// action (交收申请) and the quotation button, clear of both. "310001" ran into 交收申请.
TEST_F(ReactSpotTest, HoldingCardIDStandsClearOfItsButtons)
{
    auto detail = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
    detail->holdingID = QStringLiteral("H1");
    detail->commodityID = QStringLiteral("310001");
    detail->holdingQuantity = QStringLiteral("2");
    detail->isBuySell = QStringLiteral("1");
    for (int width : {390, 320}) {
        SCOPED_TRACE(width);
        QuoteTrade_ZDPC_HoldingCell cell(reactM6Profile());
        cell.resize(width, QuoteTrade_ZDPC_HoldingCell::kHeight);
        cell.matchaData(detail);
        ASSERT_FALSE(cell.extraAction()->isHidden());
        EXPECT_EQ(cell.extraAction()->title(), profile.module.bundle().localizedString(QStringLiteral("tradeApply")));
        const QRect id = cell.commodityID()->geometry();
        EXPECT_EQ(cell.commodityID()->text(), QStringLiteral("310001"));
        EXPECT_GE(id.width(), cell.commodityID()->fontMetrics().horizontalAdvance(QStringLiteral("310001")));
        // Whole in the font the label draws with, which is not the widget's own: "310…" was
        // drawn where the widget's smaller font measured room enough.
        EXPECT_GE(id.width(), cell.commodityID()->sizeHint().width());
        for (Button* b : {cell.extraAction(), cell.btnQuotation()}) EXPECT_FALSE(id.intersects(b->geometry())) << b->title().toStdString();
    }
}

// React's holding details: the wheel starts on react's own placeholder, then the sorted
// commodities; a commodity keeps its holdings alone, the placeholder brings all back.
TEST_F(ReactSpotTest, HoldingDetailsFilterByCommodity)
{
    const auto row = [](const char* number, const char* commodity) {
        return QStringLiteral("<REC><HN>%1</HN><COI>%2</COI><BS>1</BS><OQ>3</OQ><HQ>2</HQ><OP>10</OP><HP>10.2</HP>"
                              "<MAR>20</MAR><SL>0</SL><SP>0</SP><OT>09:30:00</OT></REC>")
            .arg(QLatin1String(number), QLatin1String(commodity));
    };
    const QByteArray reply = quoteReply("holddetail_query", QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                                           "<UT>9</UT></RESULT><RESULTLIST>%1</RESULTLIST>")
                                                                .arg(row("11", "A1") + row("12", "B2") + row("13", "A1")));
    server.script(QStringLiteral("holddetail_query"), {reply});
    auto* screen = showInNavigation(new ReactM6_HoldingDetailsQueryVC);
    const auto shown = [screen] {
        QStringList out;
        for (const auto& d : screen->dataArray()) out << d->holdingID;
        return out;
    };
    ASSERT_TRUE(pumpUntil([&] { return shown().size() == 3; }));
    EXPECT_EQ(screen->commodityTF()->text(), QString::fromUtf8("请选择商品"));
    EXPECT_EQ(screen->titleForRow(nullptr, 0, 0), QString::fromUtf8("请选择商品"));
    EXPECT_EQ(screen->titleForRow(nullptr, 1, 0), QString::fromUtf8("白银"));
    EXPECT_EQ(screen->titleForRow(nullptr, 2, 0), QString::fromUtf8("铜"));
    EXPECT_EQ(shown(), (QStringList{"13", "12", "11"}));

    const int asked = server.count(QStringLiteral("holddetail_query"));
    screen->chooseCommodityRow(1);
    ASSERT_TRUE(pumpUntil([&] { return server.count(QStringLiteral("holddetail_query")) > asked && shown().size() == 2; }));
    EXPECT_EQ(shown(), (QStringList{"13", "11"}));
    screen->chooseCommodityRow(0);
    ASSERT_TRUE(pumpUntil([&] { return shown().size() == 3; }));
    EXPECT_EQ(screen->commodityTF()->text(), QString::fromUtf8("请选择商品"));
}

// A delisting whose server cannot be reached: the transport's failure is shown, the form
// is unlocked and kept for another try, and nothing is announced as accepted.
TEST_F(ReactSpotTest, MarketDelistingTransportFailure)
{
    QuoteTradeSession unreachable = *memory->session();
    unreachable.httpTrade = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:9/react-frontend-trade/mobileHttpServlet"));
    memory->setSession(unreachable);
    fillReactMarket();
    auto* host = showInNavigation(new ViewController);
    ReactM6SpotScreens::presentDelisting(host, ReactM6SpotScreens::kMarketDelisting, true);
    auto* screen = presentedOver<ReactM6_SJZPViewController>(host);
    ASSERT_TRUE(screen);
    settle();
    AlertController::dismissPresentedAlerts();
    screen->hands()->setText(QStringLiteral("2"));
    screen->oneOrderButton()->click();
    screen->btnBuyClick();
    ASSERT_TRUE(pumpUntil([&] { return !screen->isOrderInFlight() && !alertMessages().isEmpty(); }, 15000));
    settle();
    EXPECT_EQ(server.count(QStringLiteral("orders")), 0);
    EXPECT_EQ(orderStatusPosts, 0);
    EXPECT_EQ(host->presentedViewController(), screen);
    EXPECT_EQ(screen->hands()->text(), QStringLiteral("2"));
    EXPECT_TRUE(screen->submitButton()->isEnabled());
}

// A market or limit delisting whose answer was lost may stand: the form forgets its hands
// (and a limit form its price and stops), the order lists ask again, and a second tap has
// nothing to send. A failure before sending keeps the form (MarketDelistingTransportFailure).
TEST_F(ReactSpotTest, ALostDelistingAnswerLeavesNothingToSendAgain)
{
    const QString unknown = profile.module.bundle().localizedString(InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(unknown, InFlightLock::kUnknownOutcomeKey);
    const struct {
        const char* name;
        const char* identifier;
        const char* protocol;
    } cases[] = {
        {"market delisting", ReactM6SpotScreens::kMarketDelisting, "orders"},
        {"limit delisting", ReactM6SpotScreens::kLimitDelisting, "orderx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = showInNavigation(new ViewController);
        ReactM6SpotScreens::presentDelisting(host, c.identifier, true);
        settle();
        auto* screen = qobject_cast<ReactM6_SpotDelistingVC*>(host->presentedViewController());
        ASSERT_TRUE(screen);
        AlertController::dismissPresentedAlerts();
        const QString protocol = QLatin1String(c.protocol);
        const int posts = orderStatusPosts;
        server.script(protocol, {QByteArray()});   // the answer is lost
        const auto send = [&] {
            if (auto* market = qobject_cast<ReactM6_SJZPViewController*>(screen)) {
                if (!market->oneOrderButton()->isSelected()) market->oneOrderButton()->click();
                market->btnBuyClick();
            } else if (auto* limit = qobject_cast<ReactM6_ZJZPViewController*>(screen)) {
                limit->btnClick(ReactM6_ZJZPViewController::kSubmit);
                settle();
                if (card()) card()->confirmButton()->click();
            }
        };
        if (auto* limit = qobject_cast<ReactM6_ZJZPViewController*>(screen)) {
            limit->btnClick(ReactM6_ZJZPViewController::kSellSide);
            limit->tf_price()->setText(QStringLiteral("18.5"));
            limit->priceValueChange();
            limit->theEffective()->setText(QStringLiteral("4"));
        }
        screen->hands()->setText(QStringLiteral("2"));
        send();
        ASSERT_TRUE(pumpUntil([&] { return server.count(protocol) == 1 && !screen->isOrderInFlight() && !alertMessages().isEmpty(); }));
        settle();
        EXPECT_EQ(alertMessages(), QStringList{unknown});
        EXPECT_EQ(orderStatusPosts, posts + 1) << "the order lists ask again";
        EXPECT_EQ(screen->hands()->text(), QString());
        if (auto* limit = qobject_cast<ReactM6_ZJZPViewController*>(screen)) {
            EXPECT_EQ(limit->tf_price()->text(), QString());
        }
        EXPECT_EQ(host->presentedViewController(), screen) << "the sheet stays to show what happened";
        AlertController::dismissPresentedAlerts();
        send();
        settle();
        if (card()) card()->cancelButton()->click();
        AlertController::dismissPresentedAlerts();
        settle();
        EXPECT_EQ(server.count(protocol), 1) << "a second tap sends nothing";
        screen->dismissViewController(false);
        settle();
    }
}

namespace {

// The previous prices as the board reads themnamespace {

// The previous prices as the board reads them: "buy/sell/colour" per commodity.
QMap<QString, QString> previousShown(const ReactM6_MemoryData::PreviousPrices& table)
{
    QMap<QString, QString> out;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        out.insert(it.key(), QStringLiteral("%1/%2/%3").arg(it->buyPrice).arg(it->sellPrice).arg(it->lastColor.name()));
    return out;
}

} // namespace

// The previous prices are rewritten at the cost of what changed: only the quotations stored
// since the last copy are copied again. Whatever comes between replies (replies stored
// without a copy, colour writes, the table published whole), they are the quotation table
// as it was before the last reply, with the colours last written.
TEST_F(ReactSpotTest, PreviousPricesFollowRepliesAndColours)
{
    struct Previous {
        double buy = 0, sell = 0;
        QColor colour;
    };
    QMap<QString, double> quoted{{QStringLiteral("A1"), 20}};   // sells half a price lower
    QMap<QString, Previous> expected;
    const auto shownOf = [](const QMap<QString, Previous>& table) {
        QMap<QString, QString> out;
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            out.insert(it.key(), QStringLiteral("%1/%2/%3").arg(it->buy).arg(it->sell).arg(it->colour.name()));
        return out;
    };
    const QMap<QString, QColor> colours{{QStringLiteral("rise"), kBuyColour}, {QStringLiteral("fall"), kFallColour}};
    // "reply A1=21" a reply as the quotation thread takes it (the previous prices copied,
    // then the reply stored); "silent A1=21" a reply stored without the copy; "colour A1
    // fall" the board's colour write; "stale A1" the table published whole with A1's
    // prices out of date.
    const char* const steps[] = {
        "reply A1=21 B2=31",
        "colour A1 fall B2 rise",
        "reply A1=22",
        "reply B2=32",
        "colour B2 fall",
        "silent A1=23",
        "reply B2=33",   // A1's silent reply is copied too
        "reply",
        "stale A1",
        "reply B2=34",   // every quotation is copied: A1 is up to date again
        "colour A1 rise",
        "reply A1=24",
        "reply A1=25",
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const QStringList words = QString::fromLatin1(step).split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.first();
        if (verb == QLatin1String("colour")) {
            QHash<QString, QColor> written;
            for (int i = 1; i + 1 < words.size(); i += 2) {
                written.insert(words.at(i), colours.value(words.at(i + 1)));
                expected[words.at(i)].colour = colours.value(words.at(i + 1));
            }
            ReactM6_MemoryData::setLastColors(*memory, written);
        } else if (verb == QLatin1String("stale")) {
            ReactM6_MemoryData::PreviousPrices whole;
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                whole.insert(it.key(), {it->buy, it->sell, it->colour});
            whole[words.at(1)].buyPrice = expected[words.at(1)].buy = -1;
            memory->publish(ReactM6_MemoryData::kQuotationHistoryInfoDic, whole);
        } else {
            if (verb == QLatin1String("reply")) {
                ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
                for (auto it = quoted.cbegin(); it != quoted.cend(); ++it) {
                    expected[it.key()].buy = it.value();
                    expected[it.key()].sell = it.value() - 0.5;
                }
            }
            QList<QuoteTrade_MemoryData::Quotation> items;
            for (const QString& word : words.mid(1)) {
                const QString id = word.section(u'=', 0, 0);
                const double price = word.section(u'=', 1).toDouble();
                items.append(reactQuote(id, price, price - 0.5, 1, 1));
                quoted.insert(id, price);
            }
            memory->storeQuotations(items, memory->epoch());
        }
        EXPECT_EQ(previousShown(ReactM6_MemoryData::quotationHistoryInfoDic(*memory)), shownOf(expected));
    }
}

// The quotation thread copies the previous prices and stores reply after reply (each
// moving half the commodities) while the board writes colours on the GUI thread: every
// previous-prices table read holds one reply's prices and one write's colours, and a table
// kept stays as it was read.
TEST_F(ReactSpotTest, PreviousPricesWrittenFromTwoThreadsStayWhole)
{
    constexpr int kCommodities = 40;
    constexpr int kReplies = 300;
    QStringList ids;
    QuoteTrade_MemoryData::CommodityRows rows;
    for (int i = 0; i < kCommodities; ++i) {
        ids.append(QStringLiteral("X%1").arg(i));
        rows.append(reactCommodity(ids.last().toLatin1().constData(), "铝"));
    }
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, rows);
    // Reply g quotes the commodities of g's parity at g.
    const auto reply = [&](int g) {
        QList<QuoteTrade_MemoryData::Quotation> items;
        for (int i = g % 2; i < kCommodities; i += 2) items.append(reactQuote(ids.at(i), g, g, 1, 1));
        return items;
    };
    memory->storeQuotations(reply(0), memory->epoch());
    memory->storeQuotations(reply(1), memory->epoch());
    ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
    std::atomic<bool> done{false};
    std::thread quotationThread([&] {
        for (int g = 2; g <= kReplies; ++g) {
            ReactM6_MemoryData::rememberPreviousPrices(*memory, memory->epoch());
            memory->storeQuotations(reply(g), memory->epoch());
        }
        done = true;
    });
    const QList<QColor> palette{kBuyColour, kFallColour, kSellColour};
    const auto whole = [&](const ReactM6_MemoryData::PreviousPrices& table) {
        if (table.size() != kCommodities) return false;
        double latest = 0;
        for (const auto& price : table) latest = std::max(latest, price.buyPrice);
        const QColor colour = table.value(ids.at(0)).lastColor;
        for (int i = 0; i < kCommodities; ++i) {
            const ReactM6_QuotationPrice price = table.value(ids.at(i));
            if (price.buyPrice != (i % 2 == int(latest) % 2 ? latest : latest - 1)) return false;
            if (price.lastColor != colour) return false;
        }
        return true;
    };
    int halfTables = 0, changedKept = 0, writes = 0;
    QList<QPair<ReactM6_MemoryData::PreviousPrices, QMap<QString, QString>>> kept;
    while (!done.load() || writes == 0) {
        QHash<QString, QColor> colours;
        for (const QString& id : ids) colours.insert(id, palette.at(writes % palette.size()));
        ReactM6_MemoryData::setLastColors(*memory, colours);
        ++writes;
        const ReactM6_MemoryData::PreviousPrices table = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
        if (!whole(table)) ++halfTables;
        if (writes % 3 == 0) kept.append({table, previousShown(table)});
        if (kept.size() > 4) kept.removeFirst();
        for (const auto& k : kept)
            if (previousShown(k.first) != k.second) ++changedKept;
    }
    quotationThread.join();
    EXPECT_EQ(halfTables, 0);
    EXPECT_EQ(changedKept, 0);
    const ReactM6_MemoryData::PreviousPrices last = ReactM6_MemoryData::quotationHistoryInfoDic(*memory);
    EXPECT_TRUE(whole(last));
    EXPECT_EQ(last.value(ids.at(1)).buyPrice, kReplies - 1) << "the prices before the last reply";
}
