#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

#include "HttpTrade/ResponseVO.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qorv::IssueSaleNumber {

Figure figure(const QString& text)
{
    return Figure::read(text);
}

QString sentText(const QString& text)
{
    return Figure::readSent(text).known() ? text.trimmed() : QStringLiteral("--");
}

QString sentOrBlank(const QString& text)
{
    return text.trimmed().isEmpty() ? text : sentText(text);
}

namespace {

Figure wholeWithin(const QString& text, double low, double high)
{
    const Figure f = Figure::read(text);
    if (!f.known()) return f;
    return Figure::of(std::clamp(std::trunc(f.value()), low, high));
}

} // namespace

Figure quantity32(const QString& text)
{
    return wholeWithin(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

Figure quantity64(const QString& text)
{
    // qint64's ends as doubles: the nearest representable values within the range.
    return wholeWithin(text, -9223372036854775808.0, 9223372036854774784.0);
}

qint64 toInt64(const QString& text)
{
    return parseLenientInt64(text);
}

qint32 toInt32(const QString& text)
{
    const qint64 wide = parseLenientInt64(text);
    if (wide > std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (wide < std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(wide);
}

qint16 toInt16(const QString& text)
{
    return static_cast<qint16>(static_cast<quint32>(toInt32(text)) & 0xffffu);
}

} // namespace qorv::IssueSaleNumber
