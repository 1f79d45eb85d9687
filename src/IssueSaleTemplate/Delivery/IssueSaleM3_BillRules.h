#pragma once
// What the M3 bill screens compute, apart from the screens: the actions a bill card offers
// and its height, the state texts, the list's order, the bill password rule, the
// registration checks and limits, number intervals, and the online-distribution form's
// checks. Issue M3 and sale M3 share them.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"

#include <QList>
#include <QRect>
#include <memory>

namespace qorv {

class IssueSaleM3_BillLoadingQueryInfo;

// ---------------------------------------------------------------- bill list

// The action codes of an open bill card, in the order their buttons are laid out from the
// right edge: "9" (distribution details) while the bill is in state "4", "8" (its chosen
// numbers) when it has them ("1" in isNot) unless the state is "1", then the server's
// allowed codes as it listed them.
QStringList issueSaleM3BillActionCodes(const QString& state, int isNot, const QStringList& serverCodes);
// The height of an open card: 140 for the states "1" and "-1", and for "3" and "5" without
// chosen numbers; 172 otherwise.
int issueSaleM3BillOpenHeight(const QString& state, int isNot);
constexpr int kIssueSaleM3BillClosedHeight = 100;
// A bill's quantity on its card: the quantity and the delivery rate as received, "/"
// between, each "--" when the bill lacks it or it does not read.
QString issueSaleM3BillQuantityText(const QString& quantity, const QString& rate);
// Where an open card of the given size puts its action bar and its lines of fields: the
// bar across the foot, the lines stacked between the card's header and the bar, so no
// action button lies on a field (a tap on a date must not hit an action). The bar takes
// what the lines leave, up to its full height; an open card's height (140 or 172) holds
// three lines and a bar of buttons.
struct IssueSaleM3BillCardGeometry {
    QRect bar;
    QList<QRect> lines;
};
IssueSaleM3BillCardGeometry issueSaleM3BillCardGeometry(const QSize& card, int lines);
// The action button at position i of a bar of that size: the first at the right edge, the
// others following leftwards 45 points apart.
QRect issueSaleM3BillActionRect(const QSize& bar, int i);
// The string key of a bill state ("billStatus0".."billStatus5", "-1" as "billStatus6");
// empty for a state the client does not know.
QString issueSaleM3BillStateKey(const QString& state);
// Later registration first; rows whose date does not read keep their order after the
// others.
void issueSaleM3SortBills(QList<std::shared_ptr<IssueSaleM3_BillLoadingQueryInfo>>& rows);

// What a code asks before it runs: a confirmation and the request sent after it (1, 3, 5,
// 6), a screen pushed (2, 4, 7, 9), the chosen numbers at once (8), or nothing (a code the
// client does not know).
enum class IssueSaleM3BillActionKind { Confirm, Push, ShowNumbers, None };
IssueSaleM3BillActionKind issueSaleM3BillActionKind(const QString& code);

// ---------------------------------------------------------------- password

// 8 to 15 characters on one line, at least one Latin letter and at least one digit.
bool issueSaleM3BillPasswordValid(const QString& password);
// The password screen's first failing check ("tx_password_error", "tx_password_sure_error");
// empty when both pass.
QString issueSaleM3BillPasswordCheck(const QString& password, const QString& repeat);

// ---------------------------------------------------------------- registration

// The registration form's checks in their order: commodity, warehouse, lot count, date,
// the server's date against the commodity's earliest date, the lot count against the
// holding (limit). The count is held against the holding itself, not lots x unit: the
// server decides the rest.
QList<IssueSaleBillCheck> issueSaleM3RegisterChecks();
// The quantity of a lot count: the whole count typed times the lot's quantity ("" for an
// empty count, "--" for one that is no whole number).
QString issueSaleM3RegisterQuantity(const QString& lots, qint64 minDeliveryUnit);

// ---------------------------------------------------------------- numbers

// A bill's numbers from min to max in intervals of cut, each "start--end", consecutive
// intervals sharing their bound, the last ending at max. choosable: more than one interval
// (the trader then picks one); with one or none the server's range fits one interval.
struct IssueSaleM3Intervals {
    QStringList intervals;
    bool choosable = false;
};
IssueSaleM3Intervals issueSaleM3BillIntervals(qint64 minNumber, qint64 maxNumber, qint64 cut);
inline const QString kIssueSaleM3IntervalSeparator = QStringLiteral("--");

// ---------------------------------------------------------------- online distribution

struct IssueSaleM3DistributionInput {
    QString name, sex, idCard, phone, postCode, unit, address;
};
// The first failing check's message key; empty when the form may be sent.
QString issueSaleM3DistributionCheck(const IssueSaleM3DistributionInput& input);
// A detail field as the detail page shows it: "--" when the server sent no such element; an
// element the server sent empty is shown as sent (empty).
QString issueSaleM3DetailText(const QString& value);

} // namespace qorv
