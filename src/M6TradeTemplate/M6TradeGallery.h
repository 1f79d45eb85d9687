#pragma once
// The sample answers of the M6 trade servlet's account and market protocols in the screen
// gallery, shared by the M6 trade modules: a trader with a day of orders, deals, holdings
// and funds in the module's two commodities, written by hand after the protocol's records.
#include <QString>

namespace qorv::m6TradeGallery {

// A commodity of the sample day: its ID, name, previous settlement and the day's limits.
struct Commodity {
    const char* id;
    const char* name;
    const char* settle;
    const char* low;
    const char* up;
};

struct Book {
    Commodity a, b;
};

// The answer to protocol (the inside of REP) for the book's trader, or a null string when
// the protocol has no sample here.
QString sampleAnswer(const QString& protocol, const QString& request, const Book& book);

} // namespace qorv::m6TradeGallery
