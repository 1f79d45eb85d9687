#include "platform/EventWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace qorv {

void runNextOrWait(int ms)
{
    if (ms <= 0 || !QCoreApplication::instance()) return;
    // The timer bounds the wait: without it nothing might fall due at all.
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    bound.start(ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace qorv
