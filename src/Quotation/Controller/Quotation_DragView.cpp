/*
 * Turns gesture states into changes of one Session that the caller keeps between calls; the grid's
 * callbacks do the hit test and the move.
 */
#include "Quotation/Controller/Quotation_DragView.h"

namespace qorv {

void Quotation_DragView::dragWithView(Session& session, State state, const QPointF& finger, const Grid& grid)
{
    switch (state) {
    case State::Began: {
        const int tile = grid.tileAt(finger);
        if (tile < 0) return;   // a press outside every tile starts nothing
        session.source = tile;
        // The copy rises under the finger, a little larger, nearly opaque.
        session.snapshotCenter = QPointF(grid.centerOf(tile).x(), finger.y());
        session.snapshotScale = 1.05;
        session.snapshotAlpha = 0.98;
        return;
    }
    case State::Changed:
        // Without a tile taken at Began, later moves and the release change nothing.
        if (session.active()) session.snapshotCenter = finger;
        return;
    case State::Ended: {
        if (!session.active()) return;
        const int target = grid.tileAt(finger);
        // Dragging tile 3 onto tile 5 calls move(3, 5), while the session still counts as active;
        // the reset follows.
        if (target >= 0 && target != session.source) {
            grid.move(session.source, target);
            session.source = target;
        }
        session = Session{};
        return;
    }
    case State::Cancelled:
        session = Session{};
        return;
    }
}

} // namespace qorv
