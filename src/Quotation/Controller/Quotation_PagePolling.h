#pragma once
// The polling of a quotation list page: every refresh interval (3 s when the interval is
// 0) the page asks for its rows on the GUI thread, so the request names what is shown
// then. The page's first request is its own; polling begins one interval after the start.
// The schedule is a timer on the GUI thread with its due times read from the clock, not a
// thread of its own: a refresh wakes the GUI thread once, which hands the request to the
// send thread, and the answer comes back to it.
#include "Quotation/Controller/Quotation_ClockTimer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

// ask runs on the GUI thread while page lives; every intervalMs when given, else every
// refresh interval. Called on the GUI thread; the timer belongs to the page's caller.
std::unique_ptr<Quotation_ClockTimer> Quotation_startPagePolling(QObject* page, std::function<void()> ask,
                                                       const QString& name, qint64 intervalMs = 0);
// Stops a page's polling, if any, and lets it go: no ask follows.
void Quotation_stopPagePolling(std::unique_ptr<Quotation_ClockTimer>& poller);

} // namespace qorv
