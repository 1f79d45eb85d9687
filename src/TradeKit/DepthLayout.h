#pragma once
// The depth box of an order form: at most five levels a side (the captions cover five).
#include <QString>
#include <QtGlobal>

namespace qorv {

struct DepthLayout {
    static constexpr int kMaxLevels = 5;
    qreal rowHeight;
    qreal boxHeight;
    // By the number of buy levels shown.
    static DepthLayout forLevels(int levels);
    // The caption key of a row: buy rows "buy1" down, sell rows (deepest first) ending at
    // "sell1".
    static QString captionKey(bool sellSection, int row, int rows);
};

} // namespace qorv
