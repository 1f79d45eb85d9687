#pragma once
// Which commodities the quotation replies of a session changed, for a screen that shows
// thousands of commodities and must not compare every row's quotation on each tick to find
// the tenth that moved.
//
// The memory notes, after storing each reply's items, the commodities it changed (a
// commodity dropped from the table counts as changed). A reader keeps the mark of what it
// has seen and asks for the changes since; the answer is incomplete (look at everything)
// before the session's first note, when the mark belongs to another session, or when it
// lies further back than the recent replies kept. The note is written after the table, so
// a reader that asks for the changes first and reads the table afterwards may see a newer
// table than the note it got, never an older one: it sees those newer items again with
// the next note.
#include "QuoteTemplate/QuoteTrade_MemoryData.h"

#include <QStringList>

namespace qorv {

struct QuoteTradeQuotationMark {
    quint64 origin = 0;   // the session of the note (0: none yet)
    quint64 serial = 0;   // replies noted in it
};

struct QuoteTradeQuotationChanges {
    QuoteTradeQuotationMark now;
    bool complete = false;
    // A commodity changed in several replies appears once per reply.
    QStringList commodityIDs;
};

// How many replies the note keeps: a reader a few seconds behind still gets its changes.
inline constexpr int kQuotationChangesKept = 32;

QuoteTradeQuotationChanges quotationChangesSince(const QuoteTrade_MemoryData& memory, QuoteTradeQuotationMark since);

} // namespace qorv
