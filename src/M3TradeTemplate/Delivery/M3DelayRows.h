#pragma once
// What the delivery-declaration pages show, computed without a window: the quotation grid
// (one row per commodity of the memory's delay-quotation cache, ordered by commodity ID as
// text), the declaration lists (the memory's declaration cache in its order, optionally
// only the declarations that can still be withdrawn), the quantity check and the state of
// the forms' submit buttons.
#include "TradeKit/SelectItem.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace qorv {

class Record;

// One commodity's delay quotation as its grid cell shows it.
struct M3DelayQuoteRow {
    QString commodityName, commodityID;
    QString buyQuantity, sellQuantity, todayQuantity, tradeQuantity;
    QString todayPrice;       // two decimals
    QString neutralFlag;      // the flag's text; "" for a flag the table does not know
    QString neutralQuantity;
};

// One declaration as its list cell shows it.
struct M3DelayOrderRow {
    QString commodityName, commodityID;
    QString bsFlag, orderType, orderStatus;   // texts of the item tables; "" for unknown codes
    QString quantity, noQuantity;             // whole numbers
    QString orderTime, traderID, orderNumber;
};

namespace M3DelayRows {

using Rows = QList<std::shared_ptr<const Record>>;

struct Texts {
    QHash<QString, QString> names;   // commodity ID -> name; a missing ID shows the ID
    SelectItems neutralFlags, bsFlags, orderTypes, orderStates;
};

// The grid from the delay-quotation rows (read by element name), by commodity ID.
QList<M3DelayQuoteRow> quoteRows(const Rows& quotations, const Texts& texts);
// The declaration list, in the order given; with openOnly, statuses "1" and "2" alone.
QList<M3DelayOrderRow> orderRows(const Rows& declarations, const Texts& texts, bool openOnly);

// A number as the cells show it, by the figure's one writer: its plain decimal form
// ("12", "12.5", "100000", never "1e+05"); "" shows 0, a text that does not read as a
// number (a word, "NaN") or one past qint64's range "--".
QString decimalText(const QString& wire);
// A signed 64-bit whole number toward zero ("" shows 0, a text that does not read "--").
QString wholeText(const QString& wire);

// Whether a quantity may be declared: digits only, and not 0 ("", "0", "00" may not).
bool quantityAccepted(const QString& quantity);

// The submit button of a form for the quantity typed: its colour, whether it takes taps.
struct SubmitState {
    QColor colour;
    bool enabled = false;
};
inline const QColor kBuyRed{231, 47, 46};
inline const QColor kSellBlue{70, 145, 241};
inline const QColor kIdleGrey{166, 166, 166};
inline const QColor kChosenOrange{255, 128, 0};
// The delivery form's button: red for buy, blue for sell once a quantity is typed.
SubmitState deliverySubmit(const QString& side, const QString& quantity);
// The neutral form's button: red once a quantity is typed.
SubmitState neutralSubmit(const QString& quantity);

} // namespace M3DelayRows

} // namespace qorv
