#pragma once
#include <QString>
#include <functional>
#include <memory>

class QThreadPool;

namespace qorv {

// A concurrent queue: blocks submitted with async() run on worker threads, several at
// once. sync() runs the block on the caller's own thread and returns when it is done,
// as a concurrent queue does. waitForDone() lets an owner that is going away join
// what is still running.
class DispatchQueue {
public:
    explicit DispatchQueue(QString label, int maxThreads = 8);
    ~DispatchQueue();
    DispatchQueue(const DispatchQueue&) = delete;
    DispatchQueue& operator=(const DispatchQueue&) = delete;

    const QString& label() const { return label_; }
    void async(std::function<void()> fn);
    void sync(const std::function<void()>& fn);
    bool waitForDone(int msecs = -1);

    // The shared background queue for work that belongs to no owner.
    static DispatchQueue& global();

private:
    QString label_;
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace qorv
