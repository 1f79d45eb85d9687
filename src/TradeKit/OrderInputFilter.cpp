#include "TradeKit/OrderInputFilter.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/ui/TextField.h"

#include <limits>
#include <optional>

namespace qorv {

namespace {
bool plainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool OrderInputFilter::accepts(Field field, const QString& current, qsizetype location, qsizetype length,
                               const QString& replacement)
{
    // A deletion always goes through: the trader can always take back what he typed.
    if (replacement.isEmpty()) return true;
    const bool amount = field == Field::Amount || field == Field::AmountFromPoint;
    const bool decimals = field == Field::Price || amount;
    // Plain digits only: the field has made full-width ones plain before it asks.
    const QString& typed = replacement;
    for (QChar c : typed)
        if (!plainDigit(c) && !(decimals && c == QLatin1Char('.'))) return false;

    const qsizetype at = qBound<qsizetype>(0, location, current.size());
    const qsizetype span = qBound<qsizetype>(0, length, current.size() - at);
    const QString check = QString(current).replace(at, span, typed);

    if (decimals) {
        if (check.count(QLatin1Char('.')) > 1) return false;
        const qsizetype point = check.indexOf(QLatin1Char('.'));
        if (point == 0 && field != Field::AmountFromPoint) return false;
        if (point >= 0 && check.size() - point - 1 >= 3) return false;
        if (amount && (point < 0 ? check.size() : point) > kAmountWholeDigits) return false;
        return true;
    }
    if (typed.size() != 1) return false;
    return field == Field::Quantity || !check.startsWith(QLatin1Char('0'));
}

void OrderInputFilter::attach(TextField* field, Field kind, Extra extra)
{
    if (!field) return;
    // A number field has a pad: its keys are plain and stop at a refused one (TextField).
    if (!field->hasPad())
        field->setKeyboardType(kind == Field::Quantity || kind == Field::WholeQuantity
                                   ? TextField::KeyboardType::NumberPad
                                   : TextField::KeyboardType::DecimalPad);
    field->setShouldChangeCharacters(
        [kind, extra](const QString& current, int location, int length, const QString& replacement) {
            return accepts(kind, current, location, length, replacement) &&
                   (!extra || extra(current, location, length, replacement));
        });
}

qint64 OrderInputFilter::typedQuantity(const QString& current)
{
    // The whole part of the digits themselves: a double would round one past 2^53.
    return AmountFormat::typedNumber(current) ? Figure::read(current).whole().value_or(0) : 0;
}

QString OrderInputFilter::quantityDown(const QString& current)
{
    const qint64 q = typedQuantity(current);
    return QString::number(q >= 2 ? q - 1 : q);
}

QString OrderInputFilter::quantityUp(const QString& current)
{
    const qint64 q = typedQuantity(current);
    return QString::number(q < std::numeric_limits<qint64>::max() ? q + 1 : q);
}

} // namespace qorv
