#include "TradeKit/OrderInputFilter.h"

#include "HttpTrade/ResponseVO.h"

#include <QRegularExpression>

namespace qorv {

bool OrderInputFilter::accepts(Field field, const QString& current, qsizetype location, const QString& replacement)
{
    const qsizetype at = qBound<qsizetype>(0, location, current.size());
    QString check = current;
    check.insert(at, replacement);

    const qsizetype point = check.lastIndexOf(QLatin1Char('.'));
    if (point == 0) return false;
    if (point > 0 && check.size() - point - 1 >= 3) return false;
    if (replacement == QLatin1String(".") && current.contains(QLatin1Char('.'))) return false;

    if ((field == Field::Quantity || field == Field::WholeQuantity) && !replacement.isEmpty()) {
        static const QRegularExpression oneDigit(QStringLiteral("\\A\\d\\z"));
        if (!oneDigit.match(replacement).hasMatch()) return false;
        return field == Field::Quantity || !check.startsWith(QLatin1Char('0'));
    }
    return true;
}

QString OrderInputFilter::quantityDown(const QString& current)
{
    const qint64 q = parseLenientInt64(current);
    return QString::number(q >= 2 ? q - 1 : q);
}

QString OrderInputFilter::quantityUp(const QString& current)
{
    return QString::number(parseLenientInt64(current) + 1);
}

} // namespace qorv
