#include "HttpTrade/BinaryRecord.h"

namespace qorv {

// Filled in with the byte streams.
QByteArray BinaryRequestVO::getData() const
{
    throw CommunicateException(QStringLiteral("CommunicateException"), QStringLiteral("binary streams not available"));
}

void BinaryResponseVO::readByData(const QByteArray&)
{
    throw CommunicateException(QStringLiteral("CommunicateException"), QStringLiteral("binary streams not available"));
}

} // namespace qorv
