#pragma once
// Timed transitions (slides, fades). Under the offscreen platform (tests, the screenshot
// tool) and whenever disabled, an animation jumps to its end at once and its completion
// runs on the next pass of the main queue, so what a screen does after an animation is
// deterministic and needs no waiting.
#include <QObject>
#include <functional>

namespace qorv {

class Animation {
public:
    // step(t) is called with t rising from 0 to 1 (1 always comes last), then done().
    // Both are dropped when ctx is destroyed first.
    static void run(QObject* ctx, int durationMs, std::function<void(qreal t)> step,
                    std::function<void()> done = {});
    static bool enabled();
    static void setEnabled(bool enabled);   // overrides the platform default
    static qreal lerp(qreal from, qreal to, qreal t) { return from + (to - from) * t; }
};

} // namespace qorv
