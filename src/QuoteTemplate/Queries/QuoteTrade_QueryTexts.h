#pragma once
// What the query screens of a quote module show, computed without a window: the funds
// figures, a holding's live figures, the order and deal rows, and a commodity's trading
// parameters with its deferral table. The screens only put these texts in their labels.
//
// Amounts from the wire are read as doubles (never single precision). A code outside its
// table shows "--" rather than leaving an earlier record's text on screen.
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace qorv::QuoteQueryTexts {

inline const QString kNone = QStringLiteral("--");
// A figure's colour: below 0 green, above 0 red, else dark grey.
inline const QColor kLossGreen{0, 153, 0};
inline const QColor kProfitRed{233, 48, 56};
inline const QColor kEvenGrey{51, 51, 51};
QColor signColour(double value);
// The colour of a figure as it shows with `decimals` decimals: a loss shown "-0.00" is even,
// as its text reads; an unknown figure (NaN) is even too. Taken from the figure, never read
// back from a label that carries a unit ("2.00%").
QColor shownColour(double value, int decimals);

// The bundle's texts, by key.
using Text = std::function<QString(const QString& key)>;

// ---- funds
// An amount with two decimals, thousands separated by commas, a leading minus.
QString amount(const QString& wire);
// The fee: its amount with a minus in front when it is above 0 (a refund keeps its own sign).
QString feeText(const QString& wire);
// The account status letter's text; "" for any other.
QString accountStatusText(const QString& letter);
// (equity - settlement margin) / margin x 100 with two decimals and "%"; "0.00%" with no
// margin; the profile's cap when above it.
QString riskRateText(const QuoteTrade_FirmInfoResponseResultVO& funds, const QuoteTradeProfile::Queries& queries);
// Every label of the funds screen, by outlet name, in the screen's order.
QList<QPair<QString, QString>> fundsLabels(const QuoteTrade_FirmInfoResponseResultVO& funds,
                                           const QuoteTradeProfile::Queries& queries, const QString& traderID,
                                           const QString& tradeName);

// ---- holdings
struct HoldingFigures {
    double profit = 0;
    QString ratioText;    // "%.2f%" of profit over unit x average x quantity
    QString profitText;   // two decimals
    QString priceText;    // the closing price, two decimals
    // The ratio's and the profit's colours, by the figures as they show.
    QColor ratioColour = kEvenGrey, profitColour = kEvenGrey;
};
// A long closes at the quote's sell price, a short at its buy price. A commodity the list
// lacks has no unit: profit, unit and price 0 and the zero-base text as its ratio; a
// missing quote reads as 0 prices.
HoldingFigures holdingFigures(const QuoteTrade_HoldingInfo& holding, const QuoteTrade_QuotationItem* quote,
                              const QuoteTrade_CommodityQueryInfo* commodity, const QString& zeroBaseText);
// The opening average as received, two decimals.
QString openAverageText(const QString& wire);

// ---- order and deal rows
// A holding number: "--" for 0, and for -1 where `minusOneIsNone`.
QString holdingNumberText(const QString& wire, bool minusOneIsNone = true);
// A deal's fee with a minus in front, 0 included ("-0.00"); a refund (below 0) keeps its
// own sign rather than showing two.
QString dealFeeText(const QString& wire);
// A text shown as received, "--" when empty.
QString orNone(const QString& wire);
// A stop price: "--" for 0, else two decimals.
QString stopPriceText(const QString& wire);
// "%.2f" and "%lld" of wire text: an empty text is 0, a word or a text naming no finite
// number "--".
QString twoDecimals(const QString& wire);
QString wholeNumber(const QString& wire);

// ---- commodity parameters
// A decimal text without trailing zeros, and without its point when nothing follows it
// ("0.500000" 0.5, "3.000000" 3, "0.000000" 0).
QString changeFloat(const QString& text);
// A number's shortest decimal form ("0.1", "2", "0.0005").
QString shortestNumber(const QString& wire);

struct CommodityTexts {
    QString commodityID, commodityName, status, ctrtSize, pMinToMaxOrder, maxHolding, commType, feeCoefficient,
        feeCharge, marginType, marginValue, deferAmountType;
};
// feeKinds: the module's texts of the fee basis (its profile's queries.feeKinds).
CommodityTexts commodityTexts(const QuoteTrade_CommodityQueryInfo& info, const Text& text,
                              const QuoteTradeProfile::CodeTexts& feeKinds);

struct DeferralRow {
    QString step, type, value;
};
// The commodity's day steps in the order received, then one row of its own type and value:
// "<low><zhi><high><day>" per step, ">=<last high><day>" on the last row ("--" when it is
// the only one).
QList<DeferralRow> deferralRows(const QuoteTrade_CommodityQueryInfo& info, const Text& text);

} // namespace qorv::QuoteQueryTexts
