/*
 * Counts down on a polling thread and posts every widget change through alive_ instead of making
 * it inside tick(). The constructor only stores its arguments; start() also runs the thread.
 * Button and label are held weakly, so one that is deleted early is skipped while the count goes
 * on.
 */
#include "SharedUI/Util_CodeCountdown.h"

#include "platform/GuardedPost.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

namespace qorv {

Util_CodeCountdown::Util_CodeCountdown(ViewController* screen, Button* button, Label* label, int seconds, Texts texts,
                                       std::function<void()> endStep)
    : PollingThread(Clock::current(), screen), screen_(screen), button_(button), label_(label), seconds_(seconds),
      texts_(std::move(texts)), endStep_(std::move(endStep)), alive_(this)
{
}

Util_CodeCountdown::~Util_CodeCountdown()
{
    // The thread must end before the members go, since tick() reads seconds_ and texts_.
    stopAndWait();
}

Util_CodeCountdown* Util_CodeCountdown::start(ViewController* screen, Button* button, Label* label, int seconds,
                                              Texts texts, std::function<void()> endStep)
{
    auto* countdown = new Util_CodeCountdown(screen, button, label, seconds, std::move(texts), std::move(endStep));
    // Qualified because the static start() hides the inherited one.
    countdown->QThread::start();
    return countdown;
}

QString Util_CodeCountdown::secondsText(int counter)
{
    return QStringLiteral("%1秒重新获取").arg(counter, 2, 10, QLatin1Char('0'));
}

void Util_CodeCountdown::tick(int count)
{
    // With 60 seconds, count 0 shows 60, count 59 shows 1 and count 60 takes the closing branch.
    const int counter = seconds_ - count;
    if (counter >= 1) {
        const QString text = texts_.counting ? texts_.counting(counter) : secondsText(counter);
        // Guarded by this count-down: once the screen (and with it this object) is
        // gone, nothing posted here runs.
        postGuarded(alive_, [this, text] {
            if (button_) button_->setEnabled(false);
            if (label_) label_->setText(text);
        });
        return;
    }
    pleaseStop();
    postGuarded(alive_, [this] {
        if (label_) label_->setText(texts_.idle);
        if (button_) button_->setEnabled(true);
        if (endStep_ && screen_) endStep_();
    });
}

} // namespace qorv
