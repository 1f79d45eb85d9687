#pragma once
// The module profile a benchmark's session store runs under: a listing module's trade mode
// under names of the benchmark's own, so nothing it writes meets a real module's.
#include "TradeKit/ModuleProfile.h"

namespace qorv::bench {

inline ModuleProfile listingModuleProfile(const QString& name)
{
    ModuleProfile p;
    p.classPrefix = name + QLatin1Char('_');
    p.tradeModeID = QStringLiteral("12");
    p.notificationPrefix = name + QLatin1Char('_');
    p.bundleName = QStringLiteral("BenchBundle");
    p.filePrefix = name;
    p.settingPrefix = name;
    return p;
}

} // namespace qorv::bench
