#pragma once
// What react's delivery screens compute without a window: the hands a delisting with
// delivery may take from a listing, the checks of that delisting and of a seller's
// application against the warehouse receipts ticked, the receipt lists as the documents
// carry them, and the application list's order, states and texts.
//
// Goods quantities are compared as numbers rounded as the screen shows them (two decimals
// on the delisting, whole numbers on the seller's application): a sum of receipts read
// from decimal text is then never refused for a binary rounding error, and a fractional
// contract size can match.
#include "ReactM6/ReactM6_Records.h"
#include "TradeKit/Figure.h"

#include <QList>
#include <QString>
#include <memory>

namespace qorv {

namespace ReactM6Delivery {

using Receipt = std::shared_ptr<const ReactM6_DeliveryBillQueryResponseResultListRecVO>;
using Application = std::shared_ptr<const ReactM6_DeliveryQueryResponseResultListRecVO>;

// The most hands a listing lets the trader take: its open quantity, lowered to its listed
// quantity; 0 when that is not positive.
qint64 delistableMost(const QString& openQuantity, const QString& listedQuantity);

// The goods quantity of the ticked receipts (each quantity read as a number).
double receiptSum(const QList<Receipt>& receipts);
// The same, exactly: receipts of 19 digits sum to their own digits, which a double rounds
// (unknown when a quantity does not read).
Figure receiptTotal(const QList<Receipt>& receipts);
// The receipt IDs, each followed by the separator, in ticking order.
QString joinedIDs(const QList<Receipt>& receipts, QChar separator);
// Ticks a receipt not ticked yet, unticks one that is (by identity of the row).
void toggle(QList<Receipt>& ticked, const Receipt& receipt);

// The delisting form as the checks see it.
struct DelistingForm {
    QString hands;
    qint64 most = 0;
    bool selling = false;
    qsizetype receiptsOffered = 0;
    double tickedSum = 0;
    double ctrtSize = 0;
    bool differOn = false;
    QString differ;
    double differMin = 0, differMax = 0;
};
// The key of the first failing check, empty when the delisting may be sent.
QString delistingFailure(const DelistingForm& form);

// The seller's application: the ticked receipts cover the holding's goods when both
// quantities, shown as whole numbers, are the same number.
bool receiptsCover(double tickedSum, double required);
// The same over exact figures: two 19-digit quantities one apart are never one number.
bool receiptsCover(const Figure& ticked, const Figure& required);

// The application list, highest application number first (compared as numbers).
void sortApplications(QList<Application>& list);
// An application's state: its text and the one action it offers.
enum class Action { None, Withdraw, Pay };
struct State {
    QString text;
    Action action = Action::None;
};
State stateOf(const QString& code);
// A figure of a row: "--" for a value whose number is 0 (also empty or not a number).
QString dashed(const QString& value);
// The trade the application came from.
QString tradeTypeText(const QString& code);
// The goods quantity of an application: the contract size times the hands, two decimals.
QString goodsText(double ctrtSize, const QString& hands);

} // namespace ReactM6Delivery

} // namespace qorv
