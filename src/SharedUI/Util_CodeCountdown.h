#pragma once
// The count-down after a verification code was sent: at once and then every second of
// the injected clock the label reads the counting text (seconds down to 1) with the
// button disabled; a second after the last, the label shows the idle text, the button is
// enabled again and the end step runs. The screen (its parent) owns it: when the screen
// goes, the count-down stops with it and touches nothing of it any more.
#include "platform/PollingThread.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace qorv {

class Button;
class Label;
class ViewController;

class Util_CodeCountdown : public PollingThread {
    Q_OBJECT
public:
    struct Texts {
        // The counting text for a counter (60 ... 1).
        std::function<QString(int counter)> counting;
        // The label once the count-down is over.
        QString idle;
    };

    Util_CodeCountdown(ViewController* screen, Button* button, Label* label, int seconds, Texts texts,
                       std::function<void()> endStep = {});
    ~Util_CodeCountdown() override;

    // Starts a count-down owned by the screen.
    static Util_CodeCountdown* start(ViewController* screen, Button* button, Label* label, int seconds, Texts texts,
                                     std::function<void()> endStep = {});
    // "<counter>秒重新获取" with at least two digits: the text both code screens count with.
    static QString secondsText(int counter);

    int seconds() const { return seconds_; }

protected:
    void tick(int count) override;

private:
    QPointer<ViewController> screen_;
    QPointer<Button> button_;
    QPointer<Label> label_;
    const int seconds_;
    const Texts texts_;
    std::function<void()> endStep_;
    // This count-down, watched from the thread that made it: the ticks hand it over.
    const QPointer<QObject> alive_;
};

} // namespace qorv
