#pragma once
// The base protocol's own lenient reading of a whole number: leading blanks and a sign,
// then the digits up to the first other character, saturating; no digits at all read as
// 0. The protocol's result code (RETCODE) and the platform's number challenge are read so,
// as the servers write and read them. No figure of a reply is read this way (ReplyFigure
// is the reader of those): only src/HttpTrade/*.cpp include this header.
#include <QString>

namespace qorv {

qint64 parseLenientInt64(const QString& text);

} // namespace qorv
