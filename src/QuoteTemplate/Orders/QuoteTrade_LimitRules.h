#pragma once
// What the limit-order form, the stop-loss and take-profit panel and the holding-detail
// rows compute without a window: the price band and the stop references of a limit order,
// the checks of both forms in the order the trader meets them, the "orderx" and
// "set_loss_profit" documents, the bounds of a holding's stops, and the live and total
// profit of a holding detail. Screens keep only their views and their sending.
//
// Prices are compared as the labels show them (two decimals, or none for a whole price
// step): a trader who types the shown reference is refused, never accepted by a hair.
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/HoldingList.h"

#include <QColor>
#include <QString>

namespace qorv {

namespace QuoteLimitOrder {

inline const QString kPriceStepError = QStringLiteral("orderPriceIsErrorWithSpread");
inline const QString kHandsError = QStringLiteral("sjorder_hands_error");
inline const QString kPriceError = QStringLiteral("zjorder_Price_error");
inline const QString kStopLossStepError = QStringLiteral("stoplossPriceIsErrorWithSpread");
inline const QString kStopProfitStepError = QStringLiteral("stopprofitPriceIsErrorWithSpread");
inline const QString kStopLossError = QStringLiteral("zjorder_stopLoss_error");
inline const QString kStopProfitError = QStringLiteral("zjorder_stopProfit_error");
// Not a key: the message itself, "%@" standing for the longest validity.
inline const QString kValidityMessage = QStringLiteral("有效期1-%@");
// What the validity field shows for a commodity valid for the day only.
inline const QString kValidForTheDay = QStringLiteral("当日有效");

// The band edges and their labels (">" the buy edge, "<" the sell edge, "0" or "0.00" for a
// sell edge below 0; no decimals for a price step of 1 or more).
struct Band {
    double buyEdge = 0, sellEdge = 0;
    QString buyText, sellText;
};
// A missing quote reads as prices of 0.
Band band(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity,
          const QuoteTrade_QuotationItem* quote);
// A price on an edge or beyond it; a price strictly inside the band is refused.
bool outsideBand(const Band& band, double price);

// The stop references of a price for a side, and their labels ("%.2f"; a stop-loss
// below 0 "0.00" unless the module shows it as it is).
struct References {
    double stopLoss = 0, stopProfit = 0;
    QString stopLossText, stopProfitText;
};
References references(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity, bool buy,
                      double price);

// The longest validity in days (the commodity's text as an integer).
qint64 validityDays(const QuoteTrade_CommodityQueryInfo& commodity);

// The form as the trader left it. The reference texts are those its labels show.
struct Form {
    bool buy = true;
    QString price, quantity;
    bool stopLossOn = false;
    QString stopLoss;
    bool stopProfitOn = false;
    QString stopProfit;
    QString validity;
    QString stopLossReference, stopProfitReference;
};
// The first failing check, as the key of its message (kValidityMessage for the validity);
// empty when the form may be sent.
QString formFailure(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity, const Band& band,
                    const Form& form);
// The message a failure key shows: the module's text, or the validity message filled in.
QString failureMessage(const QuoteTradeProfile& profile, const QuoteTrade_CommodityQueryInfo& commodity,
                       const QString& key);

// The "orderx" document's values (the counterpart member given by the sender).
void fill(QuoteTrade_OrderXSubmitRequestVO& request, const QuoteTradeProfile& profile,
          const QuoteTrade_CommodityQueryInfo& commodity, const Form& form, const QString& traderID,
          const QString& sessionID, const QString& otherID);

} // namespace QuoteLimitOrder

namespace QuoteStopOrder {

inline const QString kNoneTicked = QStringLiteral("zjorder_stopLossProfit_error");

// The bounds a holding's stops must lie beyond, from the quote (none: prices 0) and the
// commodity (none: distances 0); a bound not above 0 is 0. Labels without decimals for a
// price step of 1 or more, else two.
struct Bounds {
    double stopLoss = 0, stopProfit = 0;
    QString stopLossText, stopProfitText;
};
Bounds bounds(const QuoteTrade_CommodityQueryInfo* commodity, const QuoteTrade_QuotationItem* quote, bool buyHolding);

struct Form {
    bool buyHolding = true;
    bool stopLossOn = false;
    QString stopLoss;
    bool stopProfitOn = false;
    QString stopProfit;
    QString stopLossBound, stopProfitBound;   // the labels' texts
};
// The first failing check's key, empty when the panel may send.
QString formFailure(double spread, const Form& form);

// The "set_loss_profit" document: BS the side that closes the holding, a price of an
// unticked box "0".
void fill(QuoteTrade_SetLossProfitRequestVO& request, const QuoteTrade_HoldingDetailsInfo& holding, const Form& form,
          const QString& traderID, const QString& sessionID);

} // namespace QuoteStopOrder

namespace QuoteHoldingDetail {

// A holding's live figures: the price it would close at now, the floating profit at that
// price, the part already settled into its holding price, and their total. Without a
// commodity record the contract size reads as 0.
struct Figures {
    double closePrice = 0, floating = 0, settled = 0, total = 0;
};
Figures figures(const QuoteTrade_HoldingDetailsInfo& holding, const QuoteTrade_QuotationItem* quote,
                const QuoteTrade_CommodityQueryInfo* commodity);

// The colour of a figure by its sign.
struct SignColours {
    QColor loss, profit, even;
    QColor of(double value) const { return value < 0 ? loss : value > 0 ? profit : even; }
};
inline const SignColours kCardColours{{9, 132, 6}, {233, 47, 48}, {51, 51, 51}};
inline const SignColours kQueryColours{{0, 153, 0}, {233, 48, 56}, {51, 51, 51}};

// A stop price's text: "--" when none is set (0), else as format shows it.
QString stopText(const QString& value, const std::function<QString(double)>& format);
// Whether a holding carries a stop price to withdraw: the price reads and is not 0. A stop
// price that does not read is not taken for one that is set.
bool stopIsSet(const QString& value);

using Detail = std::shared_ptr<const QuoteTrade_HoldingDetailsInfo>;
// The rules of a holding-details list: one line per holding number, a line of no quantity
// closed, the largest number (the newest holding) first, numbers compared as numbers.
HoldingList<Detail>::Rules listRules();
void sortNewestFirst(QList<Detail>& details);

} // namespace QuoteHoldingDetail

} // namespace qorv
