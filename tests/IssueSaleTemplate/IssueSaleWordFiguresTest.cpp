// The issue/sale cards and rows under a centre whose figures are words: every figure shows
// "--", nothing computed from one (a sellable quantity, a ratio, a total) shows a number, a
// holding whose quantity does not read stays listed, and a kind that does not read is not
// made up. Figures the reply left out keep their 0.
#include "IssueSaleTestExchange.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillCostVC.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"
#include "IssueSaleTemplate/Records/IssueSaleM3_BillRecords.h"
#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Queries/IssueSale_InfoQueryVCs.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;
namespace Cells = qorv::IssueSaleQueryCells;

namespace {

const QString kWord = QStringLiteral("十二点五");
const QString kDash = QStringLiteral("--");

// A text that shows something made from a word: the word itself, "nan" or "inf", or a
// number (0, 0.00, a percentage).
bool showsMadeUpNumber(const QString& text)
{
    if (text.contains(kWord) || text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
        return true;
    QString bare = text;
    bare.remove(QLatin1Char(',')).remove(QLatin1Char('%'));
    bool number = false;
    bare.trimmed().toDouble(&number); // not a reply figure: a shown text checked for a number
    return number;
}

Cells::NameLookup noNames()
{
    return [](const QString&) { return QString(); };
}

template <typename Row>
std::shared_ptr<Row> wordy(std::initializer_list<QString Row::*> fields)
{
    auto row = std::make_shared<Row>();
    for (QString Row::*f : fields) (*row).*f = kWord;
    return row;
}

class IssueSaleWordFiguresTest : public ::testing::Test {
protected:
    const IssueSaleProfile profile = omegaProfile();
    const IssueSale_FormatColItemInfoTool format{profile};
};

// One table of every card and row with each figure a word: its figure outlets show "--"
// and no outlet shows a number, nan, inf or the word.
TEST_F(IssueSaleWordFiguresTest, EveryCardShowsADashForEachFigure)
{
    using H = IssueSale_HoldingInfo;
    using D = IssueSale_HoldingDetailsInfo;
    using T = IssueSale_TradeInfo;
    using O = IssueSale_OrderInfo;
    using S = IssueSale_TradeSumInfo;
    auto holding = wordy<H>({&H::holdingQuerty, &H::buyAverage, &H::sellHoldingQuerty, &H::limitQuerty,
                             &H::settlementQuerty, &H::holdPrice, &H::holdFund, &H::mv});
    auto details = wordy<D>({&D::price, &D::openQuerty, &D::holdingQuerty, &D::applyQuerty, &D::holdingPrice});
    auto deal = wordy<T>({&T::price, &T::quantity, &T::tradePrice, &T::transferPrice, &T::sellIncomeFund,
                          &T::sellIncomeAddFund, &T::comm, &T::addHandFund, &T::storageFund, &T::insuranceFund,
                          &T::collocationFund});
    auto order = wordy<O>({&O::price, &O::quantity, &O::balance});
    auto sum = wordy<S>({&S::quantity, &S::buyHandFund, &S::transferPrice, &S::sellQuantity, &S::sellHandFund,
                         &S::sellAveragePrice, &S::storageFund, &S::insuranceFund, &S::collocationFund});
    auto m3Holding = std::make_shared<IssueSaleM3_HoldingInfo>();
    m3Holding->sellHolding = m3Holding->sellVHolding = m3Holding->Bail = m3Holding->newPriceLP = kWord;
    m3Holding->buyAverage = m3Holding->mv = kWord;
    auto m3Details = std::make_shared<IssueSaleM3_HoldingDetailsInfo>();
    m3Details->sellHolding = m3Details->buyAverage = m3Details->Bail = kWord;
    auto m3Deal = std::make_shared<IssueSaleM3_TradeInfo>();
    m3Deal->price = m3Deal->quantity = m3Deal->transferPrice = m3Deal->comm = m3Deal->transferPL = kWord;
    const auto standard = IssueSaleRowViews::standard();
    const auto m3 = IssueSaleRowViews::m3();
    const QHash<QString, QString> states;

    const struct {
        const char* card;
        std::function<IssueSaleCellFill()> fill;
        QStringList figures;
    } cards[] = {
        {"holding card", [&] { return Cells::holding(*holding, format, noNames()); },
         {"sellHoldingLab", "sellVHoldingLab", "buyAverageLab", "mvLab", "labnewPriceFund", "labnewPricelLP",
          "BailProportion", "sellHoldingQuerty", "limitQuerty", "settlementQuerty"}},
        {"holding details", [&] { return Cells::holdingDetails(*details, format); },
         {"sellHoldingLab", "priceLab", "openQuantityLab", "applyQuertyLab", "holdingPriceLab"}},
        {"deal", [&] { return Cells::tradeInfo(*deal, format, noNames()); },
         {"transferPrice", "price", "quantity", "comm", "sellIncomeFund", "sellIncomeAddFund", "addHandFund",
          "storageFund", "insuranceFund", "collocationFund"}},
        {"deal, compact", [&] { return Cells::tradeCompact(*deal, format, noNames()); }, {"transferPrice"}},
        {"order query", [&] { return Cells::orderQuery(*order, format, states); }, {"priceLab"}},
        {"order cancel", [&] { return Cells::orderCancel(*order, format); }, {"priceLab"}},
        {"trade sums", [&] { return Cells::tradeSum(*sum, format, noNames()); },
         {"quantity", "buyHandFund", "transferPrice", "sellQuantity", "sellHandFund", "sellAveragePrice", "storageFund",
          "insuranceFund", "collocationFund"}},
        {"M3 holding card", [&] { return m3->holding(*m3Holding, format, noNames()); },
         {"sellHoldingLab", "sellVHoldingLab", "buyAverageLab", "BailLab", "mvLab", "labnewPricelLP", "BailProportion"}},
        {"M3 holding details", [&] { return m3->holdingDetails(*m3Details, format); },
         {"sellHoldingLab", "buyAverage", "BailLab"}},
        {"M3 deal", [&] { return m3->deal(*m3Deal, format, noNames()); },
         {"transferPrice", "price", "quantity", "comm", "buySell"}},
        {"M3 order query", [&] { return m3->orderQuery(*order, format, states); }, {"priceLab"}},
        {"standard rows' holding card", [&] { return standard->holding(*holding, format, noNames()); },
         {"sellVHoldingLab", "BailProportion"}},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        const IssueSaleCellFill f = c.fill();
        for (const QString& outlet : c.figures) EXPECT_EQ(f.text(outlet.toLatin1().constData()), kDash) << qPrintable(outlet);
        for (auto it = f.texts.cbegin(); it != f.texts.cend(); ++it)
            EXPECT_FALSE(showsMadeUpNumber(it.value())) << qPrintable(it.key()) << ": " << qPrintable(it.value());
    }
    // The order rows: the quantity and the remainder, each "--".
    EXPECT_EQ(Cells::orderQuery(*order, format, states).text("quantityLab"), QStringLiteral("--/--"));
    EXPECT_EQ(Cells::orderCancel(*order, format).text("balanceLab"), QStringLiteral("--/--"));

    // The order pages' holding row of both generations, and what the holdings page hands to
    // the sell form: nothing to sell is offered from a word.
    for (const auto& [name, texts] :
         {std::pair{"standard", IssueSaleOrderRules::holdingTexts(format, *holding)}, std::pair{"M3", m3->holdingRow(format, *m3Holding)}}) {
        SCOPED_TRACE(name);
        for (const QString& text : {texts.holding, texts.free, texts.holdPrice, texts.marketValue, texts.profit, texts.profitRatio})
            EXPECT_EQ(text, kDash);
    }
    EXPECT_EQ(standard->sellableText(*holding, format), kDash);
    EXPECT_EQ(m3->sellableText(*m3Holding, format), kDash);
}

// What can be sold is the holding less what is in sell orders and limited: any of the three
// that does not read makes it unknown (never the holding itself); one left out counts 0.
TEST_F(IssueSaleWordFiguresTest, SellableQuantityIsUnknownWhenAnyOfItsQuantitiesDoesNotRead)
{
    const struct {
        const char* name;
        QString held, inOrders, limited;
        const char* free;
    } cases[] = {
        {"all read", "10", "4", "1", "5"},
        {"the frozen quantity a word", "10", "0", kWord, "--"},
        {"the sell orders' quantity a word", "10", kWord, "0", "--"},
        {"the holding a word", kWord, "0", "0", "--"},
        {"NaN limited", "10", "0", "NaN", "--"},
        {"the frozen quantity left out", "10", "3", "", "7"},
        {"more frozen than held", "10", "8", "5", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSale_HoldingInfo h;
        h.holdingQuerty = c.held;
        h.sellHoldingQuerty = c.inOrders;
        h.limitQuerty = c.limited;
        EXPECT_EQ(Cells::holding(h, format, noNames()).text("sellVHoldingLab"), QLatin1String(c.free));
        EXPECT_EQ(IssueSaleOrderRules::holdingTexts(format, h).free, QLatin1String(c.free));
        EXPECT_EQ(Cells::sellableQuantity(h).known(), QLatin1String(c.free) != kDash);
    }
}

// A holding whose quantity does not read stays listed, in both generations' lists; one
// whose quantities read 0 (or were left out) is closed.
TEST_F(IssueSaleWordFiguresTest, AHoldingWhoseQuantityDoesNotReadStaysListed)
{
    const struct {
        const char* name;
        QString sold, sellable;
        bool listed;
    } cases[] = {
        {"held", "3", "2", true},
        {"closed", "0", "0", false},
        {"left out", "", "", false},
        {"sold quantity a word", kWord, "0", true},
        {"sellable quantity a word", "0", kWord, true},
        {"both NaN", "NaN", "NaN", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSaleM3_HoldingInfo h;
        h.sellHolding = c.sold;
        h.sellVHolding = c.sellable;
        EXPECT_EQ(h.isHolding(), c.listed);
        auto detail = std::make_shared<IssueSaleM3_HoldingDetailsInfo>();
        detail->commodityID = QStringLiteral("C1");
        detail->sellHolding = c.sold;
        const auto kept = IssueSaleRowViews::m3()->arrangeDetails({detail});
        // A detail row is listed while its sold quantity is not a plain 0.
        EXPECT_EQ(kept.size(), c.sold == QLatin1String("0") || c.sold.isEmpty() ? 0 : 1);
    }
}

// A total over rows one of which does not read is unknown, not the sum of the others.
TEST_F(IssueSaleWordFiguresTest, TotalsOverARowThatDoesNotReadAreUnknown)
{
    auto good = std::make_shared<IssueSale_HoldingInfo>();
    good->holdPrice = QStringLiteral("1000");
    good->holdFund = QStringLiteral("100");
    good->mv = QStringLiteral("1100");
    auto bad = std::make_shared<IssueSale_HoldingInfo>();
    bad->holdPrice = bad->holdFund = bad->mv = kWord;
    const Cells::HoldingTotals totals = Cells::holdingTotals({good, bad}, format);
    EXPECT_TRUE(totals.any);
    EXPECT_EQ(totals.value, kDash);
    EXPECT_EQ(totals.profit, kDash);
    EXPECT_EQ(totals.ratio, kDash);

    auto goodM3 = std::make_shared<IssueSaleM3_HoldingInfo>();
    goodM3->Bail = QStringLiteral("200");
    goodM3->newPriceLP = QStringLiteral("20");
    goodM3->mv = QStringLiteral("220");
    auto badM3 = std::make_shared<IssueSaleM3_HoldingInfo>();
    badM3->Bail = badM3->newPriceLP = badM3->mv = kWord;
    const Cells::HoldingTotals m3 = IssueSaleRowViews::m3()->holdingTotals({goodM3, badM3}, format);
    EXPECT_EQ(m3.value, kDash);
    EXPECT_EQ(m3.profit, kDash);
    EXPECT_EQ(m3.ratio, kDash);
    // The same rows without the unread one still total.
    EXPECT_EQ(IssueSaleRowViews::m3()->holdingTotals({goodM3}, format).ratio, QStringLiteral("10.00%"));
}

// The funds screen of both generations: an amount that does not read shows "--", one left
// out 0.00; the firm's category shows only for a code it names.
TEST_F(IssueSaleWordFiguresTest, FundsShowADashForAWordAndTheCategoryIsNotMadeUp)
{
    const struct {
        const char* name;
        QString text;
        const char* shown;
    } amounts[] = {
        {"an amount", "1234.5", "1,234.50"},
        {"left out", "", "0.00"},
        {"a word", kWord, "--"},
        {"NaN", "NaN", "--"},
        {"past double's range", "1e400", "--"},
    };
    for (const auto& a : amounts)
        EXPECT_EQ(IssueSale_FirmInfoVC::amountText(a.text, format), QLatin1String(a.shown)) << a.name;

    const Bundle bundle = profile.module.bundle();
    const IssueSale_FirmInfoVC::Spec spec = IssueSale_FirmInfoVC::m3Spec(7);
    const struct {
        const char* name;
        QString code;
        QString shown;
    } categories[] = {
        {"broker", "0", bundle.localizedString(QStringLiteral("brokerCategory"))},
        {"issuer", "2", bundle.localizedString(QStringLiteral("issueCategory"))},
        {"common", "-1", bundle.localizedString(QStringLiteral("commonCategory"))},
        {"a word", kWord, QString()},
        {"NaN", "NaN", QString()},
        {"left out", "", QString()},
        {"a code no category has", "7", QString()},
        // The category is a number: "-01" is -1, "+2" is 2; "0.0" is none.
        {"common, padded", "-01", bundle.localizedString(QStringLiteral("commonCategory"))},
        {"issuer, signed", "+2", bundle.localizedString(QStringLiteral("issueCategory"))},
        {"a fraction", "0.0", QString()},
    };
    for (const auto& c : categories) {
        SCOPED_TRACE(c.name);
        IssueSaleM3_FirmInfoResponseResultVO firm;
        firm.firmID = QStringLiteral("F1");
        firm.tradeCategory = c.code;
        Label idAndName, category;
        spec.header(firm, bundle, &idAndName, &category);
        EXPECT_EQ(category.text(), c.shown);
    }
}

} // namespace

// A bill card's quantity shows a figure as received and "--" for one that does not read,
// never the word; a bill's costs show money, and no fee ("0.00") for one that does not
// read; the bill's code beside them stays as sent.
TEST_F(IssueSaleWordFiguresTest, BillFiguresShowADashForAWord)
{
    const struct {
        const char* name;
        QString text;
        QString shown;
        QString fee;
    } figures[] = {
        {"a figure", QStringLiteral("7.50"), QStringLiteral("7.50"), QStringLiteral("7.50")},
        {"padded", QStringLiteral(" 20 "), QStringLiteral("20"), QStringLiteral("20.00")},
        {"a word", kWord, kDash, QStringLiteral("0.00")},
        {"NaN", QStringLiteral("NaN"), kDash, QStringLiteral("0.00")},
        {"left out", QString(), kDash, QStringLiteral("0.00")},
        {"blank", QStringLiteral(" "), kDash, QStringLiteral("0.00")},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IssueSaleNumber::sentText(f.text), f.shown);
        EXPECT_EQ(IssueSaleNumber::sentOrBlank(f.text), f.text.trimmed().isEmpty() ? f.text : f.shown);
        EXPECT_EQ(issueSaleM3BillQuantityText(f.text, QStringLiteral("2")), f.shown + QStringLiteral("/2"));
        EXPECT_EQ(issueSaleM3BillQuantityText(QStringLiteral("20"), f.text), QStringLiteral("20/") + f.shown);

        IssueSaleM3_BillLoadingCostQueryInfo cost;
        cost.billID = QStringLiteral("B0012");
        cost.changeFirmID = QStringLiteral("880001");
        cost.insuranceFees = cost.custodianFees = cost.storageCharges = cost.billLoadingFee = f.text;
        const QVariantMap row = IssueSaleM3_BillCostVC::costRow(cost, omegaProfile().module.bundle(), kDash);
        for (const char* key : {"insuranceFees", "custodianFees", "storageCharges", "billLoadingFee"})
            EXPECT_EQ(row.value(QLatin1String(key)).toString(), f.fee) << key;
        EXPECT_EQ(row.value(QStringLiteral("billID")).toString(), QStringLiteral("B0012"));
    }
}
