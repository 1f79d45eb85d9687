/*
 * Converts text to and from GB18030, with a fresh Qt converter for each call.
 */
#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qorv {

QByteArray encodeGB18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    QByteArray out = encoder.encode(text);
    return out;
}

QString decodeGB18030(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    QString out = decoder.decode(bytes);
    if (decoder.hasError()) return QString();
    // Null stands for invalid bytes, so valid empty input must give an empty, non-null string.
    if (out.isNull()) out = QStringLiteral("");
    return out;
}

} // namespace qorv
