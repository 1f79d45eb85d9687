#pragma once
// What the bill screens compute, apart from the screens so that each rule can be called
// without a window: the application forms' checks and maxima, the records' order and
// action strips, and number selection's intervals and moves.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace qorv {

// ---------------------------------------------------------------- application forms

// What a form's checks read: the texts as shown and the rows chosen.
struct IssueSaleBillFormInput {
    QString commodityID, commodityName;
    QString warehouse;             // delivery: the warehouse field
    bool warehouseChosen = false;
    QString counterparty;          // transfer: the receiving trader
    bool rowChosen = false;        // transfer: a transferable row is chosen
    QString units;                 // the count typed
    QString date;                  // delivery: the date field
    // What the count may not exceed, in goods; unset when the bound did not read: it is not
    // checked here (the centre checks the application), and no wrong reason is told.
    std::optional<qint64> limit = 0;
    // M3 registration: the server's date and the commodity's earliest registration date
    // ("yyyy-MM-dd" first); registration waits until the one reaches the other.
    QString today, earliestDate;
};

struct IssueSaleBillCheck {
    std::function<bool(const IssueSaleBillFormInput&)> fails;
    QString messageKey;
};

// The delivery application's checks in their order. The units are held against the
// warehouse quantity in goods while the placeholder shows trading units: the server's own
// check decides the rest.
QList<IssueSaleBillCheck> issueSaleDeliveryChecks();
// The transfer application's checks in their order; the count against the transferable
// quantity in goods.
QList<IssueSaleBillCheck> issueSaleTransferChecks();
// The key of the first failing check; empty when all pass.
QString issueSaleBillFailedCheck(const QList<IssueSaleBillCheck>& checks, const IssueSaleBillFormInput& input);

// The most trading units a form offers: the goods available over the commodity's unit,
// truncated; 0 when the unit is 0 (a commodity the day does not list); unknown when the
// goods are.
std::optional<qint64> issueSaleBillMaximumUnits(std::optional<qint64> goods, qint64 unit);
// A delivery's goods available: the smaller of the holding and the warehouse's quantity;
// unknown when either did not read.
std::optional<qint64> issueSaleDeliveryGoods(std::optional<qint64> held, std::optional<qint64> warehouse);
// A bound as a placeholder shows it: the number, or "--" when it did not read.
QString issueSaleBillBoundText(std::optional<qint64> bound);

// ---------------------------------------------------------------- records

// Seconds since 1970 of "yyyy-MM-dd HH:mm:ss"; 0 when the text does not read.
qint64 issueSaleBillSeconds(const QString& text);

// What the open card of a delivery record offers, by how its commodity is delivered
// (isBill: 1 with number selection, 2 without), whether its numbers are chosen ("0"
// chosen) and its state ("0" applied, "1" confirmed, "2" cancelled).
struct IssueSaleBillActions {
    bool strip = false;   // the action strip shows (a taller open card)
    bool cancel = false, confirm = false, chooseNumbers = false, seeNumbers = false;
    bool operator==(const IssueSaleBillActions&) const = default;
};
// A commodity delivered in a way the client does not know (neither 1 nor 2, or not listed
// at all) offers nothing: an action on a delivery the client cannot tell apart could
// confirm what the trader did not mean to.
IssueSaleBillActions issueSaleDeliveryActions(int isBill, const QString& isNot, const QString& state);
// A transfer record: confirm and revoke while it is not confirmed ("1") or revoked ("2").
IssueSaleBillActions issueSaleTransferActions(const QString& state);

// ---------------------------------------------------------------- number selection

// The intervals of a delivery's numbers 1..maxNumber in pieces of cut ("1~10", "11~20",
// "21~25"); one interval without a usable cut; none for a maximum of 0 or below.
QStringList issueSaleBillIntervals(qint64 maxNumber, qint64 cut);
// The two bounds of an interval text; nothing when it holds no "~".
std::optional<QPair<QString, QString>> issueSaleBillIntervalBounds(const QString& interval,
                                                                   const QString& separator = QStringLiteral("~"));

// The two lists of number selection and the three moves. Numbers stay texts: a typed
// number is found only as the server wrote it ("007" is not "7").
class IssueSaleNumberChoice {
public:
    explicit IssueSaleNumberChoice(qint64 deliverQuantity = 0) : deliverQuantity_(deliverQuantity) {}

    const QStringList& available() const { return available_; }
    const QStringList& chosen() const { return chosen_; }
    qint64 deliverQuantity() const { return deliverQuantity_; }
    void setDeliverQuantity(qint64 q) { deliverQuantity_ = q; }

    // The free numbers of an interval as the server lists them ("3, 5 ,9"): blanks removed,
    // split at ",", those already chosen left out, in the server's order.
    void loadFree(const QString& labelled);
    // A row tapped in either list.
    void tap(int row) { lastTapped_ = row; }
    std::optional<int> lastTapped() const { return lastTapped_; }

    // Each move answers the message key of its refusal, empty when it moved. selectedRow is
    // the row selected in the list the move takes from.
    QString chooseFromSource(std::optional<int> selectedRow);
    QString addTyped(const QString& typed);
    // A number moved back returns to the free list only when it lies in the interval shown
    // (then sorted as numbers); one of another interval shows again when that is loaded.
    QString deleteFromChosen(std::optional<int> selectedRow, const QString& currentInterval,
                             const QString& separator = QStringLiteral("~"));

private:
    bool full() const { return chosen_.size() >= deliverQuantity_; }
    qint64 deliverQuantity_;
    QStringList available_, chosen_;
    std::optional<int> lastTapped_;
};

} // namespace qorv
