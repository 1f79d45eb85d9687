#pragma once
// The sample answers of the M6 trade servlet's account and market protocols in the screen
// gallery, shared by the M6 trade modules: a trader with a day of orders, deals, holdings
// and funds in the module's two commodities, written by hand after the protocol's records.
#include <QString>

namespace qorv {
class M6Trade_FirmInfoResponseResultVO;
}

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

// A funds day of the trader, from which the funds screen's figures follow as a centre's do.
struct FundsDay {
    double initial = 0;    // balance (and equity) at the start of the day
    double closed = 0;     // profit of the day's closes
    double fee = 0;
    double floating = 0;   // profit of what is still held
    double margin = 0;
    double frozen = 0;     // held for resting orders
};
// The balance is the initial one with the closed profit, less fees; equity adds the floating
// profit; what is free is the balance less margin and frozen funds.
void fillFirmDay(M6Trade_FirmInfoResponseResultVO& r, const FundsDay& day);

} // namespace qorv::m6TradeGallery
