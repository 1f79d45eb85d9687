/*
 * Picks row and box heights for a depth box and names its captions.
 */
#include "TradeKit/DepthLayout.h"

#include <algorithm>

namespace qorv {

DepthLayout DepthLayout::forLevels(int levels)
{
    // Each level adds two rows, one a side: 60 is twice 30.
    if (levels <= 2) return {30, 60.0 * levels + 85};
    if (levels <= 4) return {20, 40.0 * levels + 85};
    return {17, 34.0 * std::min(levels, kMaxLevels) + 85};
}

QString DepthLayout::captionKey(bool sellSection, int row, int rows)
{
    if (sellSection) return QStringLiteral("sell%1").arg(rows - row);
    return QStringLiteral("buy%1").arg(row + 1);
}

} // namespace qorv
