#include "IssueSaleTemplate/Records/IssueSaleNumbers.h"

#include "HttpTrade/ResponseVO.h"
#include "TradeKit/AmountFormat.h"

#include <limits>

namespace qorv::IssueSaleNumber {

double toDouble(const QString& text)
{
    return text.isEmpty() ? 0.0 : AmountFormat::readNumber(text);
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
