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
    // The same, but fn works for no one who asked: it runs outside the caller's cancel
    // token and send origin. For work shared by whoever asks after (one download many
    // screens wait for), which a first asker's cancel must not end for all of them.
    void asyncDetached(std::function<void()> fn);
    void sync(const std::function<void()>& fn);
    bool waitForDone(int msecs = -1);
    // Drops the blocks queued and not yet started; those running go on.
    void clear();

    // Ends a queue without its owner waiting for it: an idle queue goes here and now; a busy
    // one is moved into a block run on `on`, its only owner from then on, so the join
    // happens there whichever thread lets go first (a GUI thread that kept a reference
    // would wait out every transfer still running on the queue).
    static void retire(std::unique_ptr<DispatchQueue> queue, DispatchQueue& on);
    // Queues whose destructor is waiting at this moment for blocks that still run.
    static int joining();
    // Runs retire()'s block instead of `on`: lets a test make the worker run first. Empty
    // gives the block back to `on`.
    using BlockRunner = std::function<void(std::function<void()> block)>;
    static void setRetireRunnerForTests(BlockRunner run);

    // The shared background queue for work that belongs to no owner.
    static DispatchQueue& global();

private:
    QString label_;
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace qorv
