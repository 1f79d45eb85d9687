#pragma once
// A list kept as one keyed archive, the way the client's list files lay it out: the
// number of elements under a count key and element i under "rec<i>", each element an
// archived object of its own.
#include "platform/KeyedArchive.h"

#include <optional>

namespace qorv {

class KeyedArchiveList {
public:
    static KeyedArchive encode(const QString& countKey, const QList<KeyedArchive>& items);
    // The elements of a root written by encode(); nullopt when the root has no count
    // key (it is not such a list). The count comes from a file: elements that are
    // missing or not archived objects are skipped, and a count larger than what the
    // root holds reads no further than its entries.
    static std::optional<QList<KeyedArchive>> decode(const KeyedArchive& root, const QString& countKey);
    static QString elementKey(qsizetype index);
};

} // namespace qorv
