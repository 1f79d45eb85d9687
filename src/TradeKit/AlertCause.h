#pragma once
// What raised a module alert. The module's one-alert queue (ModuleAlerts) tells one cause
// once: the repeats of a poller are one alert, while every request's answer is told, each
// in its turn, however alike two answers read. A caller says which it is; there is no
// default, so an outcome cannot be merged with another by leaving it out.
#include <QString>

#include <utility>

namespace qorv {

// What raised an alert, which the module's queue compares to tell one cause once.
class AlertCause {
public:
    // The answer of one request (a success, a refusal, a lost answer, a failed query): its
    // own cause, never the same as another's, however alike their texts. Take one per
    // answer.
    static AlertCause outcome();
    // A source that may say the same thing many times (a poller, the heartbeat, a form's
    // check, a screen's set-up): its repeats of one title and message are one alert.
    // source names it within the module.
    static AlertCause repeating(const QString& source);

    bool isOutcome() const { return outcome_ != 0; }
    // The text the queue compares for the alert's title and message.
    QString key(const QString& title, const QString& message) const;

private:
    AlertCause(quint64 outcome, QString source) : outcome_(outcome), source_(std::move(source)) {}
    quint64 outcome_ = 0;
    QString source_;
};

} // namespace qorv
