// The limit form's band, references, checks and document, the stop panel's bounds, checks
// and document, and a holding detail's figures and list order, without a window.
#include "QuoteTemplate/Orders/QuoteTrade_LimitRules.h"
#include "QuoteTestExchange.h"
#include "support/FigureSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {

// The figures are held as text, so a test can also pass a step or a day count that is empty or no
// number. The point and difference fields count steps, not prices: at step 0.5 a difference of 3
// is 1.5 in price. The buy and sell differences are unequal (2 and 3), as are the stop points (10
// and 20), so a mix-up of sides changes a result. Many expected values below are worked from these
// numbers and shift if one of them changes.
QuoteTrade_CommodityQueryInfo limitCommodity(const QString& step = QStringLiteral("1"),
                                             const QString& days = QStringLiteral("5"))
{
    QuoteTrade_CommodityQueryInfo c;
    c.commodityID = QStringLiteral("C1");
    c.commodityName = QStringLiteral("银");
    c.spread = step;
    c.pMinOrder = QStringLiteral("1");
    c.pMaxOrder = QStringLiteral("10");
    c.limitOpenBuyDotDiff = QStringLiteral("2");
    c.limitOpenSellDotDiff = QStringLiteral("3");
    c.stopLossPoint = QStringLiteral("10");
    c.stopProfitPoint = QStringLiteral("20");
    c.buyPriceDotDiff = QStringLiteral("2");
    c.effectiveDays = days;
    c.ctrtSize = QStringLiteral("10");
    return c;
}

// The callers pass a buy price above the sell price, so each expected figure shows which of the
// two prices it was worked from.
QuoteTrade_QuotationItem limitQuote(double buy, double sell)
{
    QuoteTrade_QuotationItem q;
    q.commodtityID = QStringLiteral("C1");
    q.buyPrice = buy;
    q.sellPrice = sell;
    return q;
}

// Cuts the document from the first <U> up to </REQ>, so the expected strings leave out whatever
// stands around the request's own elements. The rest is compared as one string, which makes
// element order, and an element that is left out, part of what a test checks.
QString elementsOf(const RequestVO& request)
{
    const QString xml = request.getXmlString(false);
    const qsizetype from = xml.indexOf(QStringLiteral("<U>")), to = xml.indexOf(QStringLiteral("</REQ>"));
    return xml.mid(from, to - from);
}

} // namespace

// The buy edge is the buy price plus 2 steps, the sell edge the sell price minus 3 steps. With
// step 0.5 and a quote of 10.5/10 that gives 10.5 + 1 = 11.5 and 10 - 1.5 = 8.5. Without a quote
// both prices count as 0, so the sell edge falls to -3 at step 1. The edge itself stays negative;
// just its text is raised to 0, and then the "<" is dropped as well.
TEST(QuoteLimitRules, BandEdgesAndTheirTexts)
{
    const QuoteTradeProfile profile = alphaQuoteProfile();
    const QuoteTrade_QuotationItem q100 = limitQuote(100, 99), q10 = limitQuote(10.5, 10);
    struct Case {
        const char* name;
        QString step;
        const QuoteTrade_QuotationItem* quote;
        double buyEdge, sellEdge;
        const char *buyText, *sellText;
    } cases[] = {
        {"whole step: no decimals", "1", &q100, 102, 96, ">102", "<96"},
        {"step below 1: two decimals", "0.5", &q10, 11.5, 8.5, ">11.50", "<8.50"},
        {"no quote, whole step: the sell edge below 0 shows 0", "1", nullptr, 2, -3, ">2", "0"},
        {"no quote, step below 1", "0.01", nullptr, 0.02, -0.03, ">0.02", "0.00"},
    };
    for (const auto& c : cases) {
        const auto band = QuoteLimitOrder::band(profile, limitCommodity(c.step), c.quote);
        // The edges are compared with a few units of rounding allowed, because steps such as 0.01
        // have no exact binary form.
        EXPECT_DOUBLE_EQ(band.buyEdge, c.buyEdge) << c.name;
        EXPECT_DOUBLE_EQ(band.sellEdge, c.sellEdge) << c.name;
        EXPECT_EQ(band.buyText, QString::fromUtf8(c.buyText)) << c.name;
        EXPECT_EQ(band.sellText, QString::fromUtf8(c.sellText)) << c.name;
    }
}

// The band is closed to prices strictly between 96 and 102, so the edges themselves are allowed.
// The check is given no side: a price passes when it is at or beyond either edge, whichever way
// the order goes.
TEST(QuoteLimitRules, PricesOnTheEdgesPassAndInsideTheBandAreRefused)
{
    QuoteLimitOrder::Band band;
    band.buyEdge = 102;
    band.sellEdge = 96;
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 102));
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 96));
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 150));
    EXPECT_TRUE(QuoteLimitOrder::outsideBand(band, 1));
    EXPECT_FALSE(QuoteLimitOrder::outsideBand(band, 101.99));
    EXPECT_FALSE(QuoteLimitOrder::outsideBand(band, 96.01));
}

// Stop-loss and take-profit lie on opposite sides of the price and swap with the order's side,
// while the difference of 2 moves both references the same way: down for a buy, up for a sell. The
// texts carry two decimals even at a whole step, unlike the band's texts.
TEST(QuoteLimitRules, ReferencePricesPerSide)
{
    const QuoteTradeProfile profile = alphaQuoteProfile();
    struct Case {
        const char* name;
        bool buy;
        double price;
        const char *stopLoss, *stopProfit;
    } cases[] = {
        // P - 10 x 1 - 2 and P + 20 x 1 - 2
        {"buy at 100", true, 100, "88.00", "118.00"},
        // P + 10 + 2 and P - 20 + 2
        {"sell at 100", false, 100, "112.00", "82.00"},
        {"buy at 5: a stop-loss below 0 shows 0.00", true, 5, "0.00", "23.00"},
    };
    for (const auto& c : cases) {
        const auto r = QuoteLimitOrder::references(profile, limitCommodity(), c.buy, c.price);
        EXPECT_EQ(r.stopLossText, QLatin1String(c.stopLoss)) << c.name;
        EXPECT_EQ(r.stopProfitText, QLatin1String(c.stopProfit)) << c.name;
    }
    // A module that shows its references as they are.
    QuoteTradeProfile unclamped = profile;
    // With the clamp off, the same buy at 5 shows 5 - 10 - 2 = -7. The clamp is thus the profile's
    // choice and not part of the formula.
    unclamped.limitReferenceClampedAtZero = false;
    EXPECT_EQ(QuoteLimitOrder::references(unclamped, limitCommodity(), true, 5).stopLossText, QLatin1String("-7.00"));
}

// The checks in the order the trader meets them: each row fails exactly one step (or none).
TEST(QuoteLimitRules, ValidationOrder)
{
    const QuoteTradeProfile profile = alphaQuoteProfile();
    // The band is set by hand, so these rows depend on the form checks alone and not on how a band
    // is worked out from a quote.
    QuoteLimitOrder::Band band;
    band.buyEdge = 102;
    band.sellEdge = 96;
    // The starting form passes each check: 102 lies on the buy edge, 3 is within the quantity
    // range 1 to 10, and 3 days is within 5. Both stop boxes are left unticked, so the references
    // of 90 and 120 matter just in the rows that tick one.
    const auto valid = [] {
        QuoteLimitOrder::Form f;
        f.buy = true;
        f.price = QStringLiteral("102");
        f.quantity = QStringLiteral("3");
        f.validity = QStringLiteral("3");
        f.stopLossReference = QStringLiteral("90.00");
        f.stopProfitReference = QStringLiteral("120.00");
        return f;
    };
    struct Case {
        const char* name;
        QString step, days;
        // Each change edits a fresh copy of the valid form. The expected failure is the message
        // key that formFailure returns, and an empty one means the form passes.
        std::function<void(QuoteLimitOrder::Form&)> change;
        QString failure;
    } cases[] = {
        {"valid", "1", "5", [](auto&) {}, {}},
        {"price off the step", "0.5", "5", [](auto& f) { f.price = "102.25"; }, "orderPriceIsErrorWithSpread"},
        {"price on a half step", "0.5", "5", [](auto& f) { f.price = "102.5"; }, {}},
        {"a zero step never refuses the step", "0", "5", [](auto& f) { f.price = "102.37"; }, {}},
        {"empty price passes the step test, then the price test", "1", "5", [](auto& f) { f.price = ""; },
         "zjorder_Price_error"},
        {"price not a number", "1", "5", [](auto& f) { f.price = "1o2"; }, "zjorder_Price_error"},
        {"step checked before the quantity", "0.5", "5",
         [](auto& f) {
             // 102.25 / 0.5 is 204.5 steps, so the price fails, and the empty quantity would fail
             // too. The step message coming back fixes which check runs first; swapping the two
             // checks would change what the trader is told.
             f.price = "102.25";
             f.quantity = "";
         },
         "orderPriceIsErrorWithSpread"},
        {"empty quantity", "1", "5", [](auto& f) { f.quantity = ""; }, "sjorder_hands_error"},
        {"quantity above the largest", "1", "5", [](auto& f) { f.quantity = "11"; }, "sjorder_hands_error"},
        {"quantity below the smallest", "1", "5", [](auto& f) { f.quantity = "0"; }, "sjorder_hands_error"},
        {"inside the band", "1", "5", [](auto& f) { f.price = "100"; }, "zjorder_Price_error"},
        {"on the sell edge", "1", "5", [](auto& f) { f.price = "96"; }, {}},
        {"zero price", "1", "5", [](auto& f) { f.price = "0"; }, "zjorder_Price_error"},
        {"stop-loss off the step", "0.5", "5",
         [](auto& f) {
             f.stopLossOn = true;
             // 80.3 is 160.6 steps of 0.5. It lies well below the reference of 90, so it would
             // pass that comparison and the step alone can refuse it.
             f.stopLoss = "80.3";
         },
         "stoplossPriceIsErrorWithSpread"},
        {"buy stop-loss equal to its reference", "1", "5",
         [](auto& f) {
             f.stopLossOn = true;
             // Equality is refused: a buy's stop-loss must be strictly below its reference, so 90
             // against 90.00 fails and 89 in the next row passes. The two are compared as numbers,
             // since as texts they already differ.
             f.stopLoss = "90";
         },
         "zjorder_stopLoss_error"},
        {"buy stop-loss below its reference", "1", "5",
         [](auto& f) {
             f.stopLossOn = true;
             f.stopLoss = "89";
         },
         {}},
        {"sell stop-loss below its reference", "1", "5",
         [](auto& f) {
             // Only the side changes from the row before: 89 under a reference of 90 is right for
             // a buy and wrong for a sell, whose stop-loss has to lie above. The price of 102 can
             // stay, because the band check does not look at the side.
             f.buy = false;
             f.stopLossOn = true;
             f.stopLoss = "89";
         },
         "zjorder_stopLoss_error"},
        {"stop-loss empty (ticked)", "1", "5",
         [](auto& f) {
             f.stopLossOn = true;
             // A ticked box with nothing typed counts as a wrong price, not as no stop. Leaving
             // the stop out is done by not ticking the box.
             f.stopLoss = "";
         },
         "zjorder_stopLoss_error"},
        {"take-profit equal to its reference", "1", "5",
         [](auto& f) {
             f.stopProfitOn = true;
             f.stopProfit = "120";
         },
         "zjorder_stopProfit_error"},
        {"take-profit off the step", "0.5", "5",
         [](auto& f) {
             f.stopProfitOn = true;
             // 130.2 is 260.4 steps of 0.5 but lies beyond the reference of 120, so here too the
             // step is the sole reason to refuse.
             f.stopProfit = "130.2";
         },
         "stopprofitPriceIsErrorWithSpread"},
        {"sell take-profit below its reference", "1", "5",
         [](auto& f) {
             // A sell takes its profit below the reference, so 119 under 120 passes; for a buy the
             // same number would be on the wrong side.
             f.buy = false;
             f.stopProfitOn = true;
             f.stopProfit = "119";
         },
         {}},
        {"validity above the longest", "1", "5", [](auto& f) { f.validity = "6"; }, "有效期1-%@"},
        {"validity 0", "1", "5", [](auto& f) { f.validity = "0"; }, "有效期1-%@"},
        {"validity empty", "1", "5", [](auto& f) { f.validity = ""; }, "有效期1-%@"},
        {"valid for the day", "1", "1", [](auto& f) { f.validity = "当日有效"; }, {}},
        {"no validity days: no validity to check", "1", "0", [](auto& f) { f.validity = ""; }, {}},
        {"validity days not a number: none to check", "1", "", [](auto& f) { f.validity = ""; }, {}},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so that one row's change cannot carry over into the next.
        QuoteLimitOrder::Form f = valid();
        c.change(f);
        EXPECT_EQ(QuoteLimitOrder::formFailure(profile, limitCommodity(c.step, c.days), band, f), c.failure) << c.name;
    }
    // The validity message names the longest validity.
    EXPECT_EQ(QuoteLimitOrder::failureMessage(profile, limitCommodity("1", "5"), QuoteLimitOrder::kValidityMessage),
              QString::fromUtf8("有效期1-5"));
    // A module without validity never refuses on it.
    QuoteTradeProfile noValidity = profile;
    noValidity.limitValidity = false;
    QuoteLimitOrder::Form f = valid();
    // With 5 effective days an empty validity is refused in the table above, so the pass here is
    // due to the profile's switch alone.
    f.validity = "";
    EXPECT_EQ(QuoteLimitOrder::formFailure(noValidity, limitCommodity(), band, f), QString());
}

// What the trader typed that names no finite number: each field's own check refuses it
// with the text it has for an empty or wrong entry; none reaches a limit as NaN (which
// every comparison with the quantity's range would let through).
TEST(QuoteLimitRules, TypedWordsAreRefusedInEveryField)
{
    const QuoteTradeProfile profile = alphaQuoteProfile();
    QuoteLimitOrder::Band band;
    band.buyEdge = 102;
    band.sellEdge = 96;
    // The words cover text without digits, a number spelled out in Chinese, the spellings of NaN
    // and infinity that a number parser may accept, and 1e400, which is too large for a double.
    // The empty string stands beside them because it must give the same message.
    const char* const words[] = {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "1e400", ""};
    struct Field {
        const char* name;
        // Each setter also puts the form into the state its field needs, such as the ticked box.
        // The sell rows move the price to the sell edge of 96 and set a reference on the sell's
        // own side, so nothing but the typed word is wrong.
        void (*set)(QuoteLimitOrder::Form&, const QString&);
        const char* failure;
    } fields[] = {
        {"price", [](QuoteLimitOrder::Form& f, const QString& w) { f.price = w; }, "zjorder_Price_error"},
        {"quantity", [](QuoteLimitOrder::Form& f, const QString& w) { f.quantity = w; }, "sjorder_hands_error"},
        {"buy stop-loss",
         [](QuoteLimitOrder::Form& f, const QString& w) {
             f.stopLossOn = true;
             f.stopLoss = w;
         },
         "zjorder_stopLoss_error"},
        {"sell stop-loss",
         [](QuoteLimitOrder::Form& f, const QString& w) {
             f.buy = false;
             f.price = QStringLiteral("96");
             f.stopLossReference = QStringLiteral("106.00");
             f.stopLossOn = true;
             f.stopLoss = w;
         },
         "zjorder_stopLoss_error"},
        {"buy take-profit",
         [](QuoteLimitOrder::Form& f, const QString& w) {
             f.stopProfitOn = true;
             f.stopProfit = w;
         },
         "zjorder_stopProfit_error"},
        {"sell take-profit",
         [](QuoteLimitOrder::Form& f, const QString& w) {
             f.buy = false;
             f.price = QStringLiteral("96");
             f.stopProfitReference = QStringLiteral("76.00");
             f.stopProfitOn = true;
             f.stopProfit = w;
         },
         "zjorder_stopProfit_error"},
    };
    for (const Field& field : fields) {
        // A new form is a buy, which is why the buy rows leave the side alone and just the sell
        // rows set it.
        QuoteLimitOrder::Form valid;
        valid.price = QStringLiteral("102");
        valid.quantity = QStringLiteral("3");
        valid.validity = QStringLiteral("3");
        valid.stopLossReference = QStringLiteral("90.00");
        valid.stopProfitReference = QStringLiteral("120.00");
        // This call is made for its side effects, the box, side and reference. The 5 itself is
        // replaced before any check runs: by the number below for a stop field, and by the word in
        // the inner loop.
        field.set(valid, QStringLiteral("5"));
        const bool stop = valid.stopLossOn || valid.stopProfitOn;
        // The row's own form with a number in the field passes: the refusal below is the word's.
        if (stop) {
            QuoteLimitOrder::Form numbered = valid;
            const bool buy = numbered.buy;
            // Each number lies beyond its reference on the side the order needs: 80 below 90 for a
            // buy and 110 above 106 for a sell. The take-profits mirror this, with 130 above 120
            // and 70 below 76.
            if (numbered.stopLossOn) numbered.stopLoss = buy ? QStringLiteral("80") : QStringLiteral("110");
            if (numbered.stopProfitOn) numbered.stopProfit = buy ? QStringLiteral("130") : QStringLiteral("70");
            EXPECT_EQ(QuoteLimitOrder::formFailure(profile, limitCommodity(), band, numbered), QString()) << field.name;
        }
        for (const char* word : words) {
            QuoteLimitOrder::Form f = valid;
            field.set(f, QString::fromUtf8(word));
            EXPECT_EQ(QuoteLimitOrder::formFailure(profile, limitCommodity(), band, f), QString::fromUtf8(field.failure))
                << field.name << " typed as \"" << word << "\"";
        }
    }
}

// An unticked stop is sent as 0 and not left out, even though its text is filled in. The validity
// goes out as a number: the wording for a one-day order becomes 1, and with 0 effective days the
// ED element is missing altogether, not sent empty.
TEST(QuoteLimitRules, OrderxDocuments)
{
    const QuoteTradeProfile profile = alphaQuoteProfile();
    struct Case {
        const char* name;
        QString days;
        bool stopLossOn, stopProfitOn;
        QString validity;
        const char* document;
    } cases[] = {
        {"stops off, several days", "5", false, false, "3",
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>102</OP><OQ>3</OQ><SL>0</SL><SP>0</SP><ED>3</ED><OI>M9</OI><SI>5001</SI>"},
        {"both stops, valid for the day", "1", true, true, "当日有效",
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>102</OP><OQ>3</OQ><SL>89</SL><SP>121</SP><ED>1</ED><OI>M9</OI>"
         "<SI>5001</SI>"},
        {"stop-loss only, no validity days: ED unset", "0", true, false, "",
         "<U>t1</U><BS>1</BS><COI>C1</COI><OP>102</OP><OQ>3</OQ><SL>89</SL><SP>0</SP><OI>M9</OI><SI>5001</SI>"},
    };
    for (const auto& c : cases) {
        QuoteLimitOrder::Form f;
        f.price = QStringLiteral("102");
        f.quantity = QStringLiteral("3");
        f.stopLossOn = c.stopLossOn;
        // Both stop texts are set in every row, ticked or not, so a 0 in the document proves that
        // the box decides and not the text.
        f.stopLoss = QStringLiteral("89");
        f.stopProfitOn = c.stopProfitOn;
        f.stopProfit = QStringLiteral("121");
        f.validity = c.validity;
        QuoteTrade_OrderXSubmitRequestVO request;
        QuoteLimitOrder::fill(request, profile, limitCommodity("1", c.days), f, "t1", "5001", "M9");
        EXPECT_EQ(elementsOf(request), QString::fromUtf8(c.document)) << c.name;
    }
}

// At step 1 a buy holding's bounds are 99 - 5 = 94 and 99 + 3 = 102. A sell holding's stop-loss
// starts from the buy price, 100 + 5 = 105, and its take-profit from the sell price, 99 - 3 = 96.
// A step of 0.5 halves the distances, giving 96.50 and 100.50 for a buy, and brings in two
// decimals. A missing quote counts as 0, and a bound below 0 is shown as 0.
TEST(QuoteStopRules, BoundsPerSide)
{
    const QuoteTrade_QuotationItem quote = limitQuote(100, 99);
    auto c = limitCommodity();
    c.stopLossPoint = QStringLiteral("5");
    c.stopProfitPoint = QStringLiteral("3");
    // The variants are copied after the points are set to 5 and 3, so each differs from the base
    // commodity just in the field changed on its copy.
    auto half = c;
    half.spread = QStringLiteral("0.5");
    auto wordPoints = c;
    wordPoints.stopLossPoint = QStringLiteral("十二点五");
    wordPoints.stopProfitPoint = QStringLiteral("NaN");
    auto wordStep = c;
    wordStep.spread = QStringLiteral("inf");
    auto lossOnly = c;
    // Only the take-profit points are spoiled, to show that each bound is judged by its own
    // points: the stop-loss still reads 94. A step that does not read takes away both bounds, as
    // both are built on it.
    lossOnly.stopProfitPoint = QStringLiteral("1e400");
    struct Case {
        const char* name;
        const QuoteTrade_CommodityQueryInfo* commodity;
        const QuoteTrade_QuotationItem* quote;
        bool buy;
        const char *stopLoss, *stopProfit;
    } cases[] = {
        {"buy holding: from the sell price", &c, &quote, true, "94", "102"},
        // The take-profit of a sell holding is measured from the sell price too.
        {"sell holding", &c, &quote, false, "105", "96"},
        {"step below 1", &half, &quote, true, "96.50", "100.50"},
        {"no quote: the stop-loss bound clamped to 0", &c, nullptr, true, "0", "3"},
        {"no quote, step below 1", &half, nullptr, false, "2.50", "0.00"},
        {"no commodity: the quote itself, two decimals", nullptr, &quote, true, "99.00", "99.00"},
        // Points or a step that do not read make no bound: "--", never a bound of 0.
        {"points that do not read", &wordPoints, &quote, true, "--", "--"},
        {"a step that does not read", &wordStep, &quote, false, "--", "--"},
        {"only the take-profit points do not read", &lossOnly, &quote, true, "94", "--"},
    };
    for (const auto& k : cases) {
        const auto b = QuoteStopOrder::bounds(k.commodity, k.quote, k.buy);
        EXPECT_EQ(b.stopLossText, QLatin1String(k.stopLoss)) << k.name;
        EXPECT_EQ(b.stopProfitText, QLatin1String(k.stopProfit)) << k.name;
    }
}

// A ticked stop is tested for its step and must then lie strictly beyond its bound, with the
// stop-loss judged before the take-profit. In the row with 99 and 1 both are wrong, and the
// stop-loss message is the one returned.
TEST(QuoteStopRules, Validation)
{
    struct Case {
        const char* name;
        double spread;
        QuoteStopOrder::Form form;
        QString failure;
    };
    // The bounds follow from the side: 95 and 102 for a buy holding, 105 and 96 for a sell. Rows
    // that need another bound overwrite it afterwards.
    const auto f = [](bool buy, bool slOn, const char* sl, bool spOn, const char* sp) {
        QuoteStopOrder::Form out;
        out.buyHolding = buy;
        out.stopLossOn = slOn;
        out.stopLoss = QString::fromLatin1(sl);
        out.stopProfitOn = spOn;
        out.stopProfit = QString::fromLatin1(sp);
        out.stopLossBound = buy ? QStringLiteral("95") : QStringLiteral("105");
        out.stopProfitBound = buy ? QStringLiteral("102") : QStringLiteral("96");
        return out;
    };
    const Case cases[] = {
        {"none ticked", 1, f(true, false, "94", false, "103"), "zjorder_stopLossProfit_error"},
        {"buy stop-loss on its bound", 1, f(true, true, "95", false, ""), "zjorder_stopLoss_error"},
        {"buy stop-loss beyond its bound", 1, f(true, true, "94", false, ""), {}},
        {"sell take-profit on its bound", 1, f(false, false, "", true, "96"), "zjorder_stopProfit_error"},
        {"sell take-profit beyond", 1, f(false, false, "", true, "95"), {}},
        {"stop-loss off a half step", 0.5, f(true, true, "10.25", false, ""), "stoplossPriceIsErrorWithSpread"},
        {"stop-loss on a half step", 0.5, f(true, true, "10.5", false, ""), {}},
        {"take-profit off a half step", 0.5, f(true, false, "", true, "110.25"), "stopprofitPriceIsErrorWithSpread"},
        {"buy take-profit on its bound", 1, f(true, false, "", true, "102"), "zjorder_stopProfit_error"},
        {"sell stop-loss empty", 1, f(false, true, "", false, ""), "zjorder_stopLoss_error"},
        {"buy stop-loss fails before the take-profit is looked at", 1, f(true, true, "99", true, "1"),
         "zjorder_stopLoss_error"},
        // A bound that did not read ("--") checks nothing through: the stop is refused.
        {"buy stop-loss under an unknown bound", 1,
         [&] {
             // 90 would pass the usual bound of 95, so the refusal comes from the "--" alone.
             // Reading the dashes as 0 would refuse this buy stop-loss too, but would let a sell
             // stop-loss through.
             auto x = f(true, true, "90", false, "");
             x.stopLossBound = "--";
             return x;
         }(),
         "zjorder_stopLoss_error"},
        {"sell take-profit under an unknown bound", 1,
         [&] {
             // 90 lies below the usual sell bound of 96, so this stop would pass if its bound were
             // known.
             auto x = f(false, false, "", true, "90");
             x.stopProfitBound = "--";
             return x;
         }(),
         "zjorder_stopProfit_error"},
        {"a bound of 0 leaves no buy stop-loss", 1,
         [&] {
             // The stop must be strictly below the bound, so 0 against 0 fails, and a lower price
             // would be negative.
             auto x = f(true, true, "0", false, "");
             x.stopLossBound = "0";
             return x;
         }(),
         "zjorder_stopLoss_error"},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteStopOrder::formFailure(c.spread, c.form), c.failure) << c.name;
}

// A ticked stop-loss or take-profit typed as a word, "NaN" or an infinity is refused as a
// wrong price on either side, never measured against its bound as NaN.
TEST(QuoteStopRules, TypedWordsAreRefused)
{
    const char* const words[] = {"abc", "十二点五", "NaN", "inf", "-inf", "1e400", ""};
    for (const bool buy : {true, false}) {
        for (const char* word : words) {
            QuoteStopOrder::Form f;
            f.buyHolding = buy;
            f.stopLossBound = buy ? QStringLiteral("95") : QStringLiteral("105");
            f.stopProfitBound = buy ? QStringLiteral("102") : QStringLiteral("96");
            f.stopLossOn = true;
            f.stopLoss = QString::fromUtf8(word);
            EXPECT_EQ(QuoteStopOrder::formFailure(1, f), QStringLiteral("zjorder_stopLoss_error"))
                << (buy ? "buy" : "sell") << " stop-loss \"" << word << "\"";
            // The stop-loss box has to be cleared first. It is judged before the take-profit, so
            // its bad text would otherwise answer with its own message and hide the check meant
            // here.
            f.stopLossOn = false;
            f.stopProfitOn = true;
            f.stopProfit = QString::fromUtf8(word);
            EXPECT_EQ(QuoteStopOrder::formFailure(1, f), QStringLiteral("zjorder_stopProfit_error"))
                << (buy ? "buy" : "sell") << " take-profit \"" << word << "\"";
        }
    }
}

// BS is the side of the closing order, the opposite of the holding's: holding side 1 gives 2, and
// 2 gives 1. It comes from the holding, as the form's own side is never set here. The unticked
// stop-loss goes out as 0 although 94 is typed.
TEST(QuoteStopRules, DocumentWithOneBoxTicked)
{
    QuoteTrade_HoldingDetailsInfo holding;
    holding.holdingID = QStringLiteral("77");
    holding.commodityID = QStringLiteral("C1");
    holding.isBuySell = QStringLiteral("1");
    QuoteStopOrder::Form form;
    form.stopProfitOn = true;
    form.stopProfit = QStringLiteral("103");
    form.stopLoss = QStringLiteral("94");   // typed, but its box is not ticked
    QuoteTrade_SetLossProfitRequestVO request;
    QuoteStopOrder::fill(request, holding, form, "t1", "5001");
    EXPECT_EQ(elementsOf(request),
              QLatin1String("<U>t1</U><HN>77</HN><COI>C1</COI><BS>2</BS><SL>0</SL><SP>103</SP><SI>5001</SI>"));
    holding.isBuySell = QStringLiteral("2");
    // The same request is filled again, so fill must overwrite the side left by the first call.
    QuoteStopOrder::fill(request, holding, form, "t1", "5001");
    EXPECT_EQ(request.type, QLatin1String("1")) << "a sell holding closes by buying";
}

// Floating profit runs from the holding price to the closing price, settled profit from the
// opening price to the holding price, and the total is their sum. A buy closes at the sell price,
// a sell at the buy price with the signs reversed. The close price does not depend on the
// quantity, so it stays known when the quantity does not read. The grouped "1,000" reads as 1000:
// 3 x 10 x 1000 = 30000.
TEST(QuoteHoldingDetailRules, LiveAndTotalFigures)
{
    const auto c = limitCommodity();   // contract size 10
    const QuoteTrade_QuotationItem quote = limitQuote(105, 104);
    const auto detail = [](const char* side, const char* open, const char* held, const char* n) {
        QuoteTrade_HoldingDetailsInfo d;
        d.isBuySell = QString::fromUtf8(side);
        d.price = QLatin1String(open);
        d.holdingPrice = QLatin1String(held);
        d.holdingQuantity = QString::fromUtf8(n);
        return d;
    };
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        QuoteTrade_HoldingDetailsInfo d;
        const QuoteTrade_QuotationItem* quote;
        double close, floating, settled, total;
    } cases[] = {
        // floating (104 - 101) x 10 x 2, settled (101 - 100) x 10 x 2
        {"buy: closes at the sell price", detail("1", "100", "101", "2"), &quote, 104, 60, 20, 80},
        // floating (101 - 105) x 10 x 2, settled (100 - 101) x 10 x 2
        {"sell: closes at the buy price", detail("2", "100", "101", "2"), &quote, 105, -80, -20, -100},
        {"no quote: the settled part alone", detail("1", "100", "101", "2"), nullptr, 0, 0, 20, 20},
        // A side out of its table or a word is neither side: no close price, no profit
        // (read as a sell, the buy holding above showed a float of +80 closing at 105).
        {"side 3", detail("3", "100", "101", "2"), &quote, unknown, unknown, unknown, unknown},
        {"side that is a word", detail("买", "100", "101", "2"), &quote, unknown, unknown, unknown, unknown},
        {"side left out", detail("", "100", "101", "2"), &quote, unknown, unknown, unknown, unknown},
        // A held quantity that does not read makes the profits unknown, never 0.00.
        {"quantity that is a word", detail("1", "100", "101", "两手"), &quote, 104, unknown, unknown, unknown},
        {"quantity with text after it", detail("2", "100", "101", "2abc"), &quote, 105, unknown, unknown, unknown},
        {"grouped quantity", detail("1", "100", "101", "1,000"), &quote, 104, 30000, 10000, 40000},
    };
    // NaN is unequal to everything, itself included, so an expected unknown needs its own test.
    // Plain equality is enough for the rest, since the expected figures are whole numbers that a
    // double holds exactly.
    const auto same = [](double shown, double expected) {
        return std::isnan(expected) ? std::isnan(shown) : shown == expected;
    };
    for (const auto& k : cases) {
        const auto fig = QuoteHoldingDetail::figures(k.d, k.quote, &c);
        EXPECT_PRED2(same, fig.closePrice, k.close) << k.name;
        EXPECT_PRED2(same, fig.floating, k.floating) << k.name;
        EXPECT_PRED2(same, fig.settled, k.settled) << k.name;
        EXPECT_PRED2(same, fig.total, k.total) << k.name;
    }
    // Zero has a colour of its own, so a holding without gain or loss is shown as neither; the
    // smallest loss or gain tried, 0.01, already switches it.
    EXPECT_EQ(QuoteHoldingDetail::kCardColours.of(0), QColor(51, 51, 51));
    EXPECT_EQ(QuoteHoldingDetail::kCardColours.of(-0.01), QColor(9, 132, 6));
    EXPECT_EQ(QuoteHoldingDetail::kCardColours.of(0.01), QColor(233, 47, 48));
}

// Replies merged by holding number: replaced in place, a line of no quantity removed, the
// largest number first compared as a number.
TEST(QuoteHoldingDetailRules, MergeTable)
{
    using D = QuoteHoldingDetail::Detail;
    const auto d = [](const char* id, const char* n) {
        auto x = std::make_shared<QuoteTrade_HoldingDetailsInfo>();
        x->holdingID = QLatin1String(id);
        x->holdingQuantity = QString::fromUtf8(n);
        return D(x);
    };
    // Writes the rows as number:quantity in list order, so one comparison checks which rows are
    // present, their order and their quantities.
    const auto ids = [](const HoldingList<D>& list) {
        QStringList out;
        for (const auto& x : list.lines()) out << x->holdingID + QLatin1Char(':') + x->holdingQuantity;
        return out.join(QLatin1Char(' '));
    };
    HoldingList<D> list(QuoteHoldingDetail::listRules());
    // As text "9" would sort above "10", so 10 coming first proves the numbers are compared by
    // value.
    list.apply({d("9", "1"), d("10", "2"), d("8", "0")}, true);
    EXPECT_EQ(ids(list), QLatin1String("10:2 9:1")) << "10 before 9, quantity 0 never listed";
    // With false the reply is merged: holding 10 is not in it and stays. With true, as in the loop
    // below, the reply replaces the list, and the rows left from before are gone.
    list.apply({d("9", "4")}, false);
    EXPECT_EQ(ids(list), QLatin1String("10:2 9:4")) << "replaced in place";
    list.apply({d("10", "0"), d("100", "1")}, false);
    EXPECT_EQ(ids(list), QLatin1String("100:1 9:4")) << "closed holding removed, new one sorted in";
    // A quantity that does not read is no closed holding: the row stays (shown "--").
    for (const UnreadableFigure& f : kUnreadableFigures) {
        // Holding 6 with a real 0 goes in beside the unreadable one, so the result shows both
        // outcomes at once: 0 removes a row, while text that does not read keeps it, with the text
        // unchanged.
        list.apply({d("7", f.text), d("6", "0")}, true);
        EXPECT_EQ(ids(list), QStringLiteral("7:") + QString::fromUtf8(f.text)) << f.name;
    }
}
