#pragma once
#include <QByteArray>
#include <QString>

namespace qorv {

// GB18030 is the wire encoding of every XML document and of the configuration text.
QByteArray encodeGB18030(const QString& text);
// Answers a null QString when the bytes are not valid GB18030.
QString decodeGB18030(const QByteArray& bytes);

} // namespace qorv
