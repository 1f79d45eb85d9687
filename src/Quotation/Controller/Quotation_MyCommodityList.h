#pragma once
// What the own-commodity screens compute, apart from any window: grouping a trade type's
// list by market, sorting inside each market by a column, keeping only markets the module
// still offers, merging a quote reply, and the requests that ask for the list's quotes.
// The screens call these on the GUI thread, so the list the table reads is never changed
// under it.
#include "FrameworkInterface/HandOffRecords.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_Messages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace qorv {

struct Quotation_MyCommodityGroup {
    QString marketID;
    QList<Quotation_MyCommodityQuote> rows;
};

namespace Quotation_MyCommodityList {

// One group per market in the order of its first record; each keeps its records' order.
QList<Quotation_MyCommodityGroup> group(const QList<Quotation_MyCommodityQuote>& list);
// The groups' records, group after group.
QList<Quotation_MyCommodityQuote> flatten(const QList<Quotation_MyCommodityGroup>& groups);

// The value a column sorts a record by ("CurPrice", "UpValue", ...); 0 for other keys.
double sortValue(const Quotation_MyCommodityQuote& row, const QString& key);
// Sorts inside each group (markets never mix); "Code" keeps the user's order. Equal values
// keep their order.
void sortGroups(QList<Quotation_MyCommodityGroup>& groups, const QString& key, bool descend);

// The records whose market is one of markets.
QList<Quotation_MyCommodityQuote> prune(const QList<Quotation_MyCommodityQuote>& list, const QStringList& markets);
// given, in its order, each record replaced by the shown one of the same commodity so the
// last quote stays on screen until the next reply.
QList<Quotation_MyCommodityQuote> rightDataList(const QList<Quotation_MyCommodityQuote>& shown,
                                                const QList<Quotation_MyCommodityQuote>& given);
// shown with each reply row put in place of the first record of its commodity (keeping the
// record's name); reply rows for commodities not shown are dropped.
QList<Quotation_MyCommodityQuote> merge(const QList<Quotation_MyCommodityQuote>& shown,
                                        const QList<Quotation_MyCommodityQuote>& reply);
// Whether a reply belongs to the trade type: the first row's market decides (the first
// entry naming it over the host's records), so a reply asked for by a page switched away
// from is not shown on the new one.
bool replyIsFor(const QList<Quotation_MyCommodityQuote>& reply, const QString& tradeModeID,
                const QList<Quotation_MarketInformation>& records);

// One quote request for the whole list; none for an empty list.
std::shared_ptr<Quotation_MyCommodityRequestVO> quoteRequest(const QList<Quotation_MyCommodityQuote>& list);

} // namespace Quotation_MyCommodityList

} // namespace qorv
