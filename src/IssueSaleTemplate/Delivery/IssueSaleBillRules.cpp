/*
 * Holds the decisions behind delivery and transfer of bills: which form check fails first, how
 * many units the goods allow, which buttons a record offers, and how numbers are picked. Checks
 * and number moves both answer with a message key, and an empty string means success. Figures that
 * could not be had stay absent through the calculations and end as "--", so they are never
 * confused with a real 0. In the number choice, loadFree fills the available list,
 * chooseFromSource and addTyped move numbers to the chosen list, and deleteFromChosen takes them
 * out again.
 */
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"

#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/TradeValidatorRules.h"

#include <QDateTime>
#include <QPair>
#include <algorithm>

namespace qorv {

// ---------------------------------------------------------------- application forms

QList<IssueSaleBillCheck> issueSaleDeliveryChecks()
{
    using In = IssueSaleBillFormInput;
    // Captured by copy in the checks below, because the returned list outlives this call.
    const auto empty = [](const QString& t) { return !TradeValidatorRules::checkIfNotEmpty(t); };
    // The order decides which message the trader sees when several fields are wrong. The stock
    // check comes last, so the units are already known to be a positive integer when they are
    // compared. Units equal to the limit pass, and without a limit the comparison is skipped.
    return {
        {[empty](const In& in) { return empty(in.commodityID); }, QStringLiteral("tx_commdityID_nil")},
        {[empty](const In& in) { return empty(in.commodityName); }, QStringLiteral("tx_commdityID_nil")},
        {[empty](const In& in) { return empty(in.warehouse); }, QStringLiteral("tx_warehouse_nil")},
        {[](const In& in) { return !in.warehouseChosen; }, QStringLiteral("tx_warehouse_nil")},
        {[](const In& in) { return !TradeValidatorRules::checkIfPositiveInteger(in.units); },
         QStringLiteral("tx_deliveryRate_error")},
        {[empty](const In& in) { return empty(in.date); }, QStringLiteral("tx_deliveryDate_nil")},
        {[](const In& in) { return in.limit && Figure::read(in.units).isAbove(Figure::ofWhole(*in.limit)); },
         QStringLiteral("stockNotEnough")},
    };
}

QList<IssueSaleBillCheck> issueSaleTransferChecks()
{
    using In = IssueSaleBillFormInput;
    const auto empty = [](const QString& t) { return !TradeValidatorRules::checkIfNotEmpty(t); };
    // An empty counterparty and a counterparty typed without choosing a row give the same message.
    return {
        {[empty](const In& in) { return empty(in.commodityID); }, QStringLiteral("tx_commdityID_nil")},
        {[empty](const In& in) { return empty(in.commodityName); }, QStringLiteral("tx_commdityID_nil")},
        {[empty](const In& in) { return empty(in.counterparty) || !in.rowChosen; }, QStringLiteral("tx_otherID_nil")},
        {[](const In& in) { return !TradeValidatorRules::checkIfPositiveInteger(in.units); },
         QStringLiteral("tx_deliveryRate_error")},
        {[](const In& in) { return in.limit && Figure::read(in.units).isAbove(Figure::ofWhole(*in.limit)); },
         QStringLiteral("stockNotEnough")},
    };
}

QString issueSaleBillFailedCheck(const QList<IssueSaleBillCheck>& checks, const IssueSaleBillFormInput& input)
{
    // Stops at the first failure; an entry without a function counts as passed.
    for (const IssueSaleBillCheck& check : checks)
        if (check.fails && check.fails(input)) return check.messageKey;
    return QString();
}

std::optional<qint64> issueSaleBillMaximumUnits(std::optional<qint64> goods, qint64 unit)
{
    if (!goods) return std::nullopt;
    // Whole units only: goods of 25 with a unit of 10 give 2. A unit of 0 gives 0 instead of
    // dividing by zero.
    return unit == 0 ? 0 : *goods / unit;
}

std::optional<qint64> issueSaleDeliveryGoods(std::optional<qint64> held, std::optional<qint64> warehouse)
{
    // One figure alone is no bound, since the absent one might be the smaller.
    if (!held || !warehouse) return std::nullopt;
    return *held < *warehouse ? *held : *warehouse;
}

QString issueSaleBillBoundText(std::optional<qint64> bound)
{
    return bound ? QString::number(*bound) : QStringLiteral("--");
}

// ---------------------------------------------------------------- records

qint64 issueSaleBillSeconds(const QString& text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Unreadable text gets the same value as the start of 1970, so it ranks before later times.
    if (!t.isValid()) return 0;
    // Compared with one another only: read in one zone, whatever the machine's.
    return QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
}

IssueSaleBillActions issueSaleDeliveryActions(int isBill, const QString& isNot, const QString& state)
{
    IssueSaleBillActions a;
    if (isBill != 1 && isBill != 2) return a;
    // Starts with every button on; the branches below take away what does not apply.
    a.cancel = a.confirm = a.chooseNumbers = a.seeNumbers = true;
    const bool chosen = isNot == QLatin1String("0");
    if (isBill == 1 && chosen) {
        if (state == QLatin1String("1")) {
            a.cancel = a.chooseNumbers = a.confirm = false;
            a.strip = true;
        } else if (state == QLatin1String("2")) {
            a.strip = false;
        } else {
            a.chooseNumbers = false;
            a.strip = true;
        }
    } else if (isBill == 1) {
        // Without chosen numbers there is nothing to see or confirm, which leaves cancelling and
        // choosing.
        a.seeNumbers = a.confirm = false;
        a.strip = true;
    } else if (state == QLatin1String("1") || state == QLatin1String("2")) {
        a.strip = false;
    } else {
        a.chooseNumbers = a.seeNumbers = false;
        a.strip = true;
    }
    // Whatever the kind: chosen numbers are not chosen again, a confirmed delivery is not
    // confirmed again, and a cancelled one offers nothing.
    if (chosen) a.chooseNumbers = false;
    if (state == QLatin1String("1")) a.confirm = false;
    if (state == QLatin1String("2")) a.strip = false;
    // Clears the buttons still on from the start, so a hidden strip never comes with an enabled
    // action.
    if (!a.strip) a = IssueSaleBillActions{};
    return a;
}

IssueSaleBillActions issueSaleTransferActions(const QString& state)
{
    IssueSaleBillActions a;
    if (state == QLatin1String("1") || state == QLatin1String("2")) return a;
    a.strip = a.confirm = a.cancel = true;
    return a;
}

// ---------------------------------------------------------------- number selection

QStringList issueSaleBillIntervals(qint64 maxNumber, qint64 cut)
{
    QStringList out;
    if (maxNumber == 0) return out;
    // With 25 and a cut of 10, q is 2: the loop gives "1~10" and "11~20", and the rest becomes
    // "21~25". A maximum below the cut, or a cut of 0, gives one interval, such as "1~7".
    const qint64 q = cut == 0 ? 0 : maxNumber / cut;
    if (q == 0) {
        if (maxNumber > 0) out.append(QStringLiteral("1~%1").arg(maxNumber));
        return out;
    }
    if (q < 0) return out;
    for (qint64 k = 0; k < q; ++k) {
        const qint64 last = (k + 1) * cut;
        if (last >= 1) out.append(QStringLiteral("%1~%2").arg(k * cut + 1).arg(last));
    }
    // An exact multiple, such as 20 by 10, has no rest and gets no extra interval.
    if (maxNumber - q * cut != 0) out.append(QStringLiteral("%1~%2").arg(q * cut + 1).arg(maxNumber));
    return out;
}

std::optional<QPair<QString, QString>> issueSaleBillIntervalBounds(const QString& interval, const QString& separator)
{
    // An empty separator would be found at position 0 and yield an empty lower bound, so it counts
    // as not found.
    const qsizetype at = separator.isEmpty() ? -1 : interval.indexOf(separator);
    if (at < 0) return std::nullopt;
    return QPair<QString, QString>(interval.left(at), interval.mid(at + separator.size()));
}

void IssueSaleNumberChoice::loadFree(const QString& labelled)
{
    QString bare = labelled;
    bare.remove(QLatin1Char(' '));
    available_ = bare.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The chosen list outlives a reload, so its numbers must be left out here or they could be
    // chosen twice. With "2" chosen, "1, 2,,3" leaves "1" and "3".
    available_.removeIf([this](const QString& n) { return chosen_.contains(n); });
}

QString IssueSaleNumberChoice::chooseFromSource(std::optional<int> selectedRow)
{
    if (full() || available_.isEmpty()) return QStringLiteral("selectLabel_tooMany_error");
    // The selected row must also be the one last tapped. The range is tested because loadFree may
    // have shortened the list since the tap.
    if (!lastTapped_ || !selectedRow || *lastTapped_ != *selectedRow || *selectedRow < 0 ||
        *selectedRow >= available_.size())
        return QStringLiteral("selectLabel_nil");
    chosen_.append(available_.takeAt(*selectedRow));
    // The row now stands for another number, so the next move needs a new tap.
    lastTapped_.reset();
    return QString();
}

QString IssueSaleNumberChoice::addTyped(const QString& typed)
{
    if (available_.isEmpty()) return QStringLiteral("selectLabel_sector_nil");
    // Tested before the available list, which no longer holds chosen numbers and would report this
    // one as nonexistent. Numbers are matched as text, so "07" is not "7".
    if (chosen_.contains(typed)) return QStringLiteral("selectLabel_handelLabel_exist_error");
    if (!available_.contains(typed)) return QStringLiteral("selectLabel_handelLabel_notExit_error");
    if (full()) return QStringLiteral("selectLabel_tooMany_error");
    chosen_.append(typed);
    available_.removeAll(typed);
    lastTapped_.reset();
    return QString();
}

QString IssueSaleNumberChoice::deleteFromChosen(std::optional<int> selectedRow, const QString& currentInterval,
                                                const QString& separator)
{
    if (chosen_.isEmpty()) return QStringLiteral("selectLabel_delete_nil");
    if (!lastTapped_ || !selectedRow || *lastTapped_ != *selectedRow || *selectedRow < 0 ||
        *selectedRow >= chosen_.size())
        return QStringLiteral("selectLabel_nil");
    const QString number = chosen_.takeAt(*selectedRow);
    // The available list covers just the current interval. With "11~20" showing, a deleted 15
    // returns to it, while a deleted 25 leaves both lists until a reload brings it back.
    if (const auto bounds = issueSaleBillIntervalBounds(currentInterval, separator)) {
        // A number or bound that does not read cannot be placed in the interval: it goes back
        // to no list rather than to one it may not belong to.
        const std::optional<qint64> n = IssueSaleNumber::whole(number), low = IssueSaleNumber::whole(bounds->first),
                                    high = IssueSaleNumber::whole(bounds->second);
        if (n && low && high && *low <= *n && *n <= *high) {
            available_.append(number);
            std::stable_sort(available_.begin(), available_.end(), [](const QString& a, const QString& b) {
                return IssueSaleNumber::numberedBefore(a, b, false);
            });
        }
    }
    lastTapped_.reset();
    return QString();
}

} // namespace qorv
