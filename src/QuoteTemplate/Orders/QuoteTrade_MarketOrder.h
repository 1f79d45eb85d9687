#pragma once
// What the market-order screens of a quote module compute without a window: the checks of
// each form, the price text each form sends, the "orders" document of an opening, a close
// by commodity and side or by holding number, and a reverse opening, and the figures of a
// holding row. Screens keep only their views and their sending.
//
// No market order leaves without a positive quote of its commodity: a form that has none
// refuses with "sjclose_holding_cannotTrade" (the quick screen waits for its first price).
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

#include <QColor>
#include <QString>
#include <optional>

namespace qorv {

namespace QuoteMarketOrder {

// Side colours of the order screens.
inline const QColor kBuyColour{231, 47, 46};
inline const QColor kSellColour{70, 145, 241};
inline const QColor kFieldRed{233, 48, 56};

// The failure keys.
inline const QString kHandsError = QStringLiteral("sjorder_hands_error");
inline const QString kDifferError = QStringLiteral("sjorder_differRange_error");
inline const QString kBackHandsError = QStringLiteral("sjclose_back_hands_error");
inline const QString kCannotTrade = QStringLiteral("sjclose_holding_cannotTrade");

// The limits a form checks against, read from the commodity record.
// An order bound that did not read is nothing: no check is made against it. Without a
// commodity both bounds are 0.
struct Limits {
    std::optional<qint64> minOrder = 0, maxOrder = 0;
    double differMin = 0, differMax = 0, differDefault = 0;
    static Limits of(const QuoteTrade_CommodityQueryInfo& commodity);
};

// "min-max" of two bounds, "--" when either did not read.
QString orderRange(std::optional<qint64> min, std::optional<qint64> max);
// Whether q lies within the bounds that read (inclusive).
bool withinBounds(qint64 q, std::optional<qint64> min, std::optional<qint64> max);
// The quantity steppers: down while above the smallest order (0 when it did not read); up
// while below the largest (no limit when it did not read), then at least the smallest.
qint64 stepDown(qint64 q, std::optional<qint64> min);
qint64 stepUp(qint64 q, std::optional<qint64> min, std::optional<qint64> max);

// The open form: quantity within the commodity's order limits, the deviation (when its box
// is ticked) within its own; bounds inclusive. Empty: valid; else the failing key.
QString openFormFailure(const Limits& limits, const QString& quantity, bool deviationOn, const QString& deviation);

// A close panel: 1 up to the held quantity; the deviation as above; the reverse quantity
// (when its box is ticked) within the commodity's order limits.
QString closePanelFailure(const Limits& limits, qint64 held, const QString& quantity, bool deviationOn,
                          const QString& deviation, bool reverseOn, const QString& reverse);

// The quick screen: 1 up to the mode's limit (closable quantity or the largest order); the
// deviation from 0 up to its maximum.
QString quickScreenFailure(const Limits& limits, std::optional<qint64> limit, const QString& quantity, bool deviationOn,
                           const QString& deviation);

// The deviation an order carries: the field's text when the box is ticked and it is not
// empty, else "0".
QString dotDiff(bool deviationOn, const QString& deviation);

// The price a holding of the side closes at, or a side opens at: a buy opens at the buy
// price and a long holding closes at the sell price.
double openPrice(const QuoteTrade_QuotationItem* quote, bool buy);
double closePrice(const QuoteTrade_QuotationItem* quote, bool longHolding);

// The price text of an order by the form's rule: "%f", the number's shortest text (3421,
// 3421.5), or the label's text as shown.
QString priceText(QuotePriceText rule, double price, const QString& labelText = QString());

// The price a market order's confirmation shows for the price text sent: the row's two
// decimals ("4088.000000" shows 4088.00, "3421.5" 3421.50), and every further digit the
// text carries that is not a trailing zero ("4088.125000" shows 4088.125), so the trader
// confirms the very price the server receives, never a rounding of it.
QString confirmationPrice(const QString& sent);

// One "orders" document's values (the trader's and the session's come from the sender).
struct Order {
    bool buy = true;               // BS "1", else "2"
    QString commodityID;
    QString price;
    QString quantity;
    bool open = true;              // OS "1", else "2"
    QString dotDiff = QStringLiteral("0");
    QString closeMode = QStringLiteral("1");
    QString holdingID;             // null: not set
    QString otherID;
    QuoteOrderSender sender = QuoteOrderSender::OpenForm;
    bool partTrade = false;        // the trader asked for part trades (where offered)
};
// Fills the request's order elements, then lets the module add its own (profile hook).
void fill(QuoteTrade_OrderSSubmitRequestVO& request, const Order& order, const QuoteTradeProfile& profile,
          const QString& traderID, const QString& sessionID);

// What a holding row shows for its quote.
struct HoldingFigures {
    double closingPrice = 0;
    double profit = 0;
    QString closingText;     // two decimals
    QString profitText;      // "%.2f   %.2f%%", the rate "0.00%" on a zero base
    QColor profitColour;
};
HoldingFigures holdingFigures(const QuoteTrade_HoldingInfo& holding, const QuoteTrade_QuotationItem* quote,
                              const QuoteTrade_CommodityQueryInfo* commodity);
inline const QColor kLossColour{9, 132, 6};
inline const QColor kProfitColour{233, 47, 48};
inline const QColor kEvenColour{51, 51, 51};

} // namespace QuoteMarketOrder

} // namespace qorv
