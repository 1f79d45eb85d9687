#pragma once
// The kit's resource bundle "QorvUtilBundle.bundle": its texts by key and its pictures.
#include "platform/ui/Bundle.h"

namespace qorv::UtilBundle {

inline Bundle bundle()
{
    return Bundle(QStringLiteral("QorvUtilBundle.bundle"));
}
inline QString text(const QString& key)
{
    return bundle().localizedString(key);
}
inline QPixmap image(const QString& name)
{
    return bundle().image(name);
}

} // namespace qorv::UtilBundle
