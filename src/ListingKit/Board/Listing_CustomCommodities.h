#pragma once
// The trader's custom commodities: commodity IDs in the order they were marked, one list per
// device for every trader and market of the module (or one per owner where the profile
// names one), stored under the board profile's key as it is named (another module reads
// the same list) and written through at once.
#include "ListingKit/Listing_BoardProfile.h"

#include <QStringList>

namespace qorv::Listing_CustomCommodities {

QStringList read(const Listing_BoardProfile& profile);
void store(const Listing_BoardProfile& profile, const QStringList& ids);

// The list with id appended (a second mark of one ID appends it again, as a row never offers it).
QStringList marked(QStringList ids, const QString& id);
// The list without any occurrence of id.
QStringList unmarked(QStringList ids, const QString& id);

} // namespace qorv::Listing_CustomCommodities
