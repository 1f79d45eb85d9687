#pragma once
// How long the quotation connection waits before it connects again.
//
// A server that accepts the connection and then sends what the client must give up (a
// count beyond its cap, a type it cannot step over) would otherwise be connected to again
// at once, ten times a second, for as long as it lies. Each connection that failed, or
// that was given up before it had stayed up for kHealthyMs, doubles the wait, from
// kInitialMs up to kCeilingMs; a connection that stayed healthy that long starts the next
// round from kInitialMs again, so a trader whose good connection drops is back within a
// second. Every wait is stretched by a random part of up to a quarter, so that clients
// dropped together do not come back together.
//
// Not thread-safe: its owner serialises the calls (the connection's lock).
#include <QtGlobal>
#include <functional>
#include <random>

namespace qorv {

class Quotation_ReconnectBackoff {
public:
    static constexpr qint64 kInitialMs = 500;
    static constexpr qint64 kCeilingMs = 30000;
    static constexpr qint64 kHealthyMs = 30000;

    // uniform: a number in [0, 1) per wait (a seeded generator by default; tests fix it).
    explicit Quotation_ReconnectBackoff(std::function<double()> uniform = {})
        : uniform_(std::move(uniform))
    {
        if (!uniform_) {
            uniform_ = [engine = std::minstd_rand(std::random_device{}()),
                        dist = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable { return dist(engine); };
        }
    }

    // The wait before the next connect, and the one after it doubled (to the ceiling).
    qint64 nextDelayMs()
    {
        const qint64 base = baseMs_;
        baseMs_ = qMin(kCeilingMs, baseMs_ * 2);
        const double part = qBound(0.0, uniform_(), 1.0);
        return base + static_cast<qint64>(static_cast<double>(base) / 4.0 * part);
    }
    // A connection lived for lifetimeMs before it went: a healthy one starts again from
    // the shortest wait.
    void connectionEnded(qint64 lifetimeMs)
    {
        if (lifetimeMs >= kHealthyMs) reset();
    }
    void reset() { baseMs_ = kInitialMs; }
    qint64 currentBaseMs() const { return baseMs_; }

private:
    std::function<double()> uniform_;
    qint64 baseMs_ = kInitialMs;
};

} // namespace qorv
