#pragma once
// Moving a tile of a grid by long press, as a function of the gesture's state and the
// finger's point: a floating copy of the tile follows the finger; on release over
// another tile the entry moves there in the list, over its own tile or no tile nothing
// moves; a cancelled press puts everything back. The grid answers which tile lies
// under a point and where a tile's centre is, so the logic needs no widget.
#include <QPointF>
#include <functional>

namespace qorv {

class Quotation_DragView {
public:
    enum class State { Began, Changed, Ended, Cancelled };

    // What a grid shows while a drag goes on.
    struct Session {
        int source = -1;         // the dragged tile's position, hidden meanwhile; -1: no drag
        QPointF snapshotCenter;  // the floating copy
        qreal snapshotScale = 1;
        qreal snapshotAlpha = 0;
        bool active() const { return source >= 0; }
    };

    struct Grid {
        std::function<int(const QPointF&)> tileAt;       // -1 outside every tile
        std::function<QPointF(int)> centerOf;
        std::function<void(int from, int to)> move;       // the list entry and its tile
    };

    static void dragWithView(Session& session, State state, const QPointF& finger, const Grid& grid);
};

} // namespace qorv
