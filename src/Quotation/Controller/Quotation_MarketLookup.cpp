/*
 * Splits the market records' entry texts and searches them for a quotation market, and removes
 * repeated trade types. tradeModeOf goes through find, which parses each record with entries.
 */
#include "Quotation/Controller/Quotation_MarketLookup.h"

#include <QSet>

namespace qorv::Quotation_MarketLookup {

QList<QPair<QString, QString>> entries(const QString& hqi)
{
    QList<QPair<QString, QString>> out;
    const QStringList items = hqi.split(QLatin1Char(';'));
    for (const QString& item : items) {
        const QStringList parts = item.split(QLatin1Char('|'));
        // "1|A;2|B;" gives (1, A) and (2, B); the piece after the last semicolon has one part and
        // is dropped.
        if (parts.size() == 2) out.append({parts.at(0), parts.at(1)});
    }
    return out;
}

std::optional<Found> find(const QList<Quotation_MarketInformation>& records, const QString& quotationMarketID,
                          Match match, Source source)
{
    std::optional<Found> found;
    for (const Quotation_MarketInformation& record : records) {
        const QString& text = source == Source::Hqi ? record.hqi : record.backupsHqi;
        for (const auto& entry : entries(text)) {
            if (entry.second != quotationMarketID) continue;
            found = Found{record.marketID, entry.first};
            if (match == Match::First) return found;
            // Leaves only this record; later ones may still replace the result. For "1|A" then
            // "2|A;3|A", First gives mode 1 and Last gives mode 2.
            break;
        }
    }
    return found;
}

QString tradeModeOf(const QList<Quotation_MarketInformation>& records, const QString& quotationMarketID, Match match,
                    Source source)
{
    const auto found = find(records, quotationMarketID, match, source);
    return found ? found->tradeModeID : QString();
}

QList<TradeModel> distinctTradeTypes(const QList<TradeModel>& modes)
{
    QList<TradeModel> out;
    QSet<QString> seen;
    for (const TradeModel& mode : modes) {
        // The set only tests for repeats; the list keeps the order, so IDs 1, 2, 1 leave the first
        // two.
        if (seen.contains(mode.tradeModelID)) continue;
        seen.insert(mode.tradeModelID);
        out.append(mode);
    }
    return out;
}

} // namespace qorv::Quotation_MarketLookup
