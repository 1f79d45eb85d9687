#pragma once
// Questions the quotation screens ask of the host's market records: which trade type a
// quotation market belongs to, and which trade types the module shows. A record's hqi
// (or backupsHqi, hqi as the host gave it before quotation normalised it) lists entries
// "tradeMode|quotationMarket" joined by ";". Callers differ in which match wins when
// several records name one quotation market, so the choice is theirs.
#include "FrameworkInterface/HandOffRecords.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace qorv {

namespace Quotation_MarketLookup {

enum class Match {
    First,   // the first matching entry over all records in order
    Last,    // each record up to its first match; the last record that has one wins
};
enum class Source { Hqi, BackupsHqi };

struct Found {
    QString marketID;      // the host's (trading) market of the record
    QString tradeModeID;   // the entry's trade mode
};

// The two-part entries of one hqi text; entries not split into exactly two are skipped.
QList<QPair<QString, QString>> entries(const QString& hqi);

// The record and trade mode naming quotationMarketID; none when no entry names it.
std::optional<Found> find(const QList<Quotation_MarketInformation>& records, const QString& quotationMarketID,
                          Match match, Source source = Source::Hqi);
// Only the trade mode, as the screens mostly need; null when no entry names the market.
QString tradeModeOf(const QList<Quotation_MarketInformation>& records, const QString& quotationMarketID, Match match,
                    Source source = Source::Hqi);

// Each trade type once, in first-seen order: several trade modes of the host map to one
// quotation type, and a segment per mode would show the same list twice.
QList<TradeModel> distinctTradeTypes(const QList<TradeModel>& modes);

} // namespace Quotation_MarketLookup

} // namespace qorv
