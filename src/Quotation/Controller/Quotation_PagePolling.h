#pragma once
// The polling of a quotation list page: a refresh thread that, every refresh interval
// (3 s when the interval is 0), has the page ask for its rows on the GUI thread, so the
// request names what is shown then. The page's first request is its own; polling begins
// one interval after the start.
#include "Quotation/Thread/Quotation_PageRefreshThread.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

// ask runs on the GUI thread while page lives; every intervalMs when given, else every
// refresh interval.
std::unique_ptr<Quotation_PageRefreshThread> Quotation_startPagePolling(QObject* page, std::function<void()> ask,
                                                                        const QString& threadName,
                                                                        qint64 intervalMs = 0);
// Stops and joins a page's polling thread, if any, and lets it go.
void Quotation_stopPagePolling(std::unique_ptr<Quotation_PageRefreshThread>& thread);

} // namespace qorv
