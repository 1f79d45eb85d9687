#include "platform/DeviceNames.h"

#include "platform/Format.h"

#include <QDebug>

namespace qorv {

QString deviceNameFromTable(const DeviceNameTable& table, const QString& machine)
{
    for (const auto& [ids, name] : table)
        if (ids.contains(machine)) return name;
    qInfo().noquote() << format("NOTE: Unknown device type: %@", machine);
    return machine;
}

} // namespace qorv
