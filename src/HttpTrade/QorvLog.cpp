#include "HttpTrade/QorvLog.h"

#include <cstdio>

namespace qorv {

// Console-only until the file logger lands.
void QorvLog::log(bool, int, int, const char* file, const char* function, int line, const QString& message)
{
    if (message.isNull()) return;
    std::fprintf(stderr, "[file=%s function=%s lineNumber=%d] %s\n", file, function, line, message.toUtf8().constData());
}

void QorvLog::flush() {}

} // namespace qorv
