#pragma once
// Two one-second view transitions.
#include <QString>

class QWidget;

namespace qorv {

class News_Notice_CATransitionAnimation {
public:
    static constexpr int kDurationMs = 1000;
    // A layer transition of the named type ("fade", "push", "moveIn", "reveal") from the
    // side named by subtype ("fromLeft", "fromRight", "fromTop", "fromBottom").
    static void transitionWithType(const QString& type, const QString& subtype, QWidget* view);
    // A view transition of a kind: 0 none, 1 flip from left, 2 flip from right, 3 curl up,
    // 4 curl down; shown as a fade with an ease-in-out curve.
    static void animationWithView(QWidget* view, int transition);
};

} // namespace qorv
