#pragma once
// A device's display name from its hardware identifier, through a table its caller keeps
// (the shell and trade management each know their own devices). An identifier missing
// from the table is answered unchanged, after a console note.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qorv {

using DeviceNameTable = QList<QPair<QStringList, QString>>;

QString deviceNameFromTable(const DeviceNameTable& table, const QString& machine);

} // namespace qorv
