#pragma once
// Reachability and the cellular-data permission as the screens ask for them, plus the
// device constants. The desktop is reachable over its own network and never restricted,
// unless told otherwise (tests and a future probe call the setters). Changes are
// reported on the GUI thread.
#include <QObject>
#include <QString>

namespace qorv {

class NetworkMonitor : public QObject {
    Q_OBJECT
public:
    enum class Status { NotReachable, ReachableViaWiFi, ReachableViaWWAN };
    enum class CellularAccess { Unknown, Restricted, NotRestricted };

    static NetworkMonitor& instance();

    Status status() const { return status_; }
    bool isReachable() const { return status_ != Status::NotReachable; }
    void setStatus(Status status);
    CellularAccess cellularAccess() const { return access_; }
    void setCellularAccess(CellularAccess access);
    // The phone's network-type text: "WIFI", "WWAN" or "NONE".
    QString networkTypeName() const;
    void reset();

signals:
    void statusChanged(qorv::NetworkMonitor::Status status);
    void cellularAccessChanged(qorv::NetworkMonitor::CellularAccess access);

private:
    NetworkMonitor() = default;
    Status status_ = Status::ReachableViaWiFi;
    CellularAccess access_ = CellularAccess::NotRestricted;
};

namespace Device {
// The hardware identifier a phone reports as its machine name; the desktop answers its
// processor architecture, as a phone simulator does.
QString machineName();
QString systemName();
QString systemVersion();
// The mobile carrier's name; null: there is none.
QString carrierName();
} // namespace Device

} // namespace qorv
