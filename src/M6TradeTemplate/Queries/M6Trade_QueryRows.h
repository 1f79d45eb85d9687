#pragma once
// What the order and deal lists show, built from the module memory's cached rows. The
// cached rows are the module's own record classes, so fields are read by element name.
// A builder may run over the whole trade day's cache (a first build, a filter change): code
// texts and commodity names are looked up once per distinct code or ID, not once per row,
// and the order lists' rows write their texts only when read. Screens keep what they built
// between replies (KeptCards), so a reply costs the rows it changed; each
// builder appends to *sources, when given, the index in its rows of each card's row.
//
// Lookups: the withdraw cards and the deal rows ask theirs during the build and keep the
// answers, so those lookups need not outlive the build. The order query's rows ask theirs
// when a row is first read (a whole day's rebuild then reads no field but the side), so
// its lookups live as long as its rows and must hold what they read: a screen passes
// namesAsListed and codesAsListed, which answer from the tables as they stood at the build.
// A card first read after the tables moved on so shows what every other card of its build
// shows, what the trader saw until then; the screen's next rebuild, whose context names
// the tables, builds every card from the new ones.
#include "M6TradeTemplate/Lists/M6Trade_CardRow.h"
#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "TradeKit/KeptRows.h"
#include "TradeKit/SelectItem.h"

#include <QList>
#include <functional>

namespace qorv {

class M6Trade_SelectItemsUtil;

namespace M6Trade_QueryRows {

using Rows = M6Trade_MemoryData::Rows;
// The name a list shows for a commodity ID.
using NameLookup = std::function<QString(const QString& commodityID)>;
// The text of a code in one code table.
using CodeLookup = std::function<QString(const QString& code)>;

// The key of the "all" filter choice.
inline const QString kAll = QStringLiteral("-1000");

// Whether a row passes the direction filter (the all key, or its own buy sign).
inline bool passes(const QString& filterKey, const QString& buySign) { return filterKey == kAll || filterKey == buySign; }


// One card row per order passing the filter, in the given order. The lookups are kept by
// the rows and asked when a row is first read, once per distinct code or ID.
QList<M6Trade_CardRow> orderInfoRows(const Rows& orders, const QString& filterKey, const NameLookup& name,
                                 const CodeLookup& orderStatus, const CodeLookup& transferMode,
                                 QList<qsizetype>* sources = nullptr);

// One card row per cached deal passing the filter, in cache order.
QList<M6Trade_CardRow> dealDetailRows(const Rows& deals, const QString& filterKey, const NameLookup& name,
                                  const CodeLookup& dealMode, QList<qsizetype>* sources = nullptr);

// One withdraw card per order that can still be withdrawn (status 1, ordered, or 2,
// partly traded), in cache order. An order whose status is none of the five the centre
// names (a word, "6", a blank) is listed too, its status shown "--": it may still stand,
// and only its cancel lets the trader reach it; the centre decides. The order time shows
// its time of day alone, or whole.
QList<M6Trade_CardRow> withdrawCards(const Rows& orders, const NameLookup& name, const CodeLookup& orderStatus,
                                     QList<qsizetype>* sources = nullptr, bool wholeOrderTime = false);

// Lookups that remember their answers for one rebuild.
NameLookup remembered(NameLookup lookup);

// The names of a commodity list, held by the lookup: a commodity listed without a name, or
// not listed, shows its ID (as the screens' own lookup answers).
NameLookup namesAsListed(std::shared_ptr<const M6Trade_MemoryData::CommodityRows> commodities);
// Code lookups on the given code tables, held by the lookups; tables not built yet are
// built from the module's bundle at each lookup, as the module's lookups do.
SelectItemsUtil codesAsListed(const ModuleProfile& module, std::shared_ptr<const CodeTables> tables);

} // namespace M6Trade_QueryRows

} // namespace qorv
