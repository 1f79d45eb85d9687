#pragma once
// The kinds of order an M3 order form sends, as a table: each row answers one choice of the
// form (open, or close with a close mode and a holding-time choice) and says what the
// order carries as its basis (S_B), close mode (C_M), holding-time flag (T_F) and holding
// price (L_P). The time-bargain table sends the form's choice as it stands; a module whose
// closes are kinds of their own (a close of today's holdings and one of earlier holdings
// under two bases) names them in its own rows. A choice that no row answers is not an
// order the module's server takes.
#include "TradeKit/OrderSideTable.h"

#include <QList>
#include <QString>

namespace qorv {

struct M3OrderKind {
    bool opening = true;
    QString closeMode;        // the close mode the row answers; empty on an open
    int assignedTime = 0;     // the holding-time choice it answers (1 today's, 2 earlier); 0 any
    QString orderType;        // S_B
    QString transferMethod;   // C_M; empty: left unset
    QString timeFlag;         // T_F; empty: left unset
    bool holdingPrice = false;   // L_P carries the form's holding-price field
    // The kind passes the trade-mode rule only where an open and a close both would (a
    // close of earlier holdings is refused wherever either is).
    bool needsOpenAndClose = false;
};
using M3OrderKinds = QList<M3OrderKind>;

namespace M3OrderKindTable {

// Open "1"; close "2" by any holding (C_M "1"), by holding time (C_M "2", T_F the choice)
// or by holding price (C_M "3", L_P the field).
const M3OrderKinds& timeBargain();
// Open "1"; close today's holdings "2" and earlier holdings "3", both by holding time
// (C_M "2", T_F "1" or "2"); no close takes a holding price.
const M3OrderKinds& turnDate();
// The row answering the ticket's choice, or nullptr.
const M3OrderKind* of(const M3OrderKinds& kinds, const OrderTicket& ticket);

} // namespace M3OrderKindTable

} // namespace qorv
