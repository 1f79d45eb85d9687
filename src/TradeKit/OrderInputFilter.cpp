#include "TradeKit/OrderInputFilter.h"

#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "platform/ui/TextField.h"

#include <QKeyEvent>

#include <limits>
#include <optional>

namespace qorv {

namespace {
bool plainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

QString OrderInputFilter::plainDigits(const QString& typed)
{
    QString out = typed;
    for (QChar& c : out) {
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c.unicode() == 0xFF0E) c = QLatin1Char('.');
    }
    return out;
}

bool OrderInputFilter::accepts(Field field, const QString& current, qsizetype location, qsizetype length,
                               const QString& replacement)
{
    // A deletion always goes through: the trader can always take back what he typed.
    if (replacement.isEmpty()) return true;
    const bool decimals = field == Field::Price || field == Field::Amount;
    // Plain digits only: a wired field has taken full-width ones as plain before it asks.
    const QString& typed = replacement;
    for (QChar c : typed)
        if (!plainDigit(c) && !(decimals && c == QLatin1Char('.'))) return false;

    const qsizetype at = qBound<qsizetype>(0, location, current.size());
    const qsizetype span = qBound<qsizetype>(0, length, current.size() - at);
    const QString check = QString(current).replace(at, span, typed);

    if (decimals) {
        if (check.count(QLatin1Char('.')) > 1) return false;
        const qsizetype point = check.indexOf(QLatin1Char('.'));
        if (point == 0 && field == Field::Price) return false;
        if (point >= 0 && check.size() - point - 1 >= 3) return false;
        if (field == Field::Amount && (point < 0 ? check.size() : point) > kAmountWholeDigits) return false;
        return true;
    }
    if (typed.size() != 1) return false;
    return field == Field::Quantity || !check.startsWith(QLatin1Char('0'));
}

namespace {
// The keys a wired field takes: a full-width digit or point goes in as the plain one, and
// every key goes through the field's number-pad typing, which stops at a refused key.
// Keys that type nothing (arrows, deletions, shortcuts) pass on.
class TypedNumberKeys : public QObject {
public:
    explicit TypedNumberKeys(TextField* field) : QObject(field), field_(field) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field_ || event->type() != QEvent::KeyPress || field_->isReadOnly()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        field_->typeKey(OrderInputFilter::plainDigits(typed));
        return true;
    }

private:
    TextField* field_;
};
} // namespace

void OrderInputFilter::attach(TextField* field, Field kind, Extra extra)
{
    if (!field) return;
    field->setShouldChangeCharacters(
        [kind, extra](const QString& current, int location, int length, const QString& replacement) {
            return accepts(kind, current, location, length, replacement) &&
                   (!extra || extra(current, location, length, replacement));
        });
    field->installEventFilter(new TypedNumberKeys(field));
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
