/*
 * Holds the reachability and cellular-access values and emits a signal only when one of them
 * changes; the setters run their work through MainQueue::sync.
 */
#include "platform/ui/NetworkMonitor.h"

#include "platform/MainQueue.h"

#include <QSysInfo>

namespace qorv {

NetworkMonitor& NetworkMonitor::instance()
{
    // Allocated once and not deleted, so it can still be used while static objects are destroyed
    // at exit.
    static NetworkMonitor* monitor = [] {
        auto* m = new NetworkMonitor;   // lives for the process
        return m;
    }();
    return *monitor;
}

void NetworkMonitor::setStatus(Status status)
{
    // The comparison is inside the block too, so test, change and signal stay together there.
    MainQueue::sync([this, status] {
        if (status_ == status) return;
        status_ = status;
        emit statusChanged(status);
    });
}

void NetworkMonitor::setCellularAccess(CellularAccess access)
{
    MainQueue::sync([this, access] {
        if (access_ == access) return;
        access_ = access;
        emit cellularAccessChanged(access);
    });
}

QString NetworkMonitor::networkTypeName() const
{
    switch (status_) {
    case Status::ReachableViaWiFi: return QStringLiteral("WIFI");
    case Status::ReachableViaWWAN: return QStringLiteral("WWAN");
    // Leaves the switch for the return below, which also covers a value outside the enum.
    case Status::NotReachable: break;
    }
    return QStringLiteral("NONE");
}

void NetworkMonitor::reset()
{
    setStatus(Status::ReachableViaWiFi);
    setCellularAccess(CellularAccess::NotRestricted);
}

namespace Device {
QString machineName() { return QSysInfo::currentCpuArchitecture(); }
QString systemName() { return QSysInfo::productType(); }
QString systemVersion() { return QSysInfo::productVersion(); }
QString carrierName() { return QString(); }
} // namespace Device

} // namespace qorv
