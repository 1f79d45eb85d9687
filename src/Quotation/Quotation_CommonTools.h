#pragma once
// Quotation's date and time helpers over the server's number forms (dates yyyyMMdd,
// times hhmmss), in the device's time zone and the Gregorian calendar.
#include <QDateTime>

namespace qorv {

class Quotation_CommonTools {
public:
    // The instant of a date and a time of day; invalid when the two numbers, written out
    // as "yyyyMMddHHmmss" (each padded to six digits), name no instant.
    static QDateTime GetDateWithyyyyMMdd_HHmmss(qint64 date, qint64 time);
};

} // namespace qorv
