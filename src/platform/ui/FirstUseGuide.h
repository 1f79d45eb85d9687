#pragma once
// A first-use guide is a veil the app lays over a screen until the trader has tapped it away
// once. Each screen family draws its own, but every one is marked with this flag, so the
// gallery can tell a picture hidden under a guide from one that shows its screen.
#include <QVariant>
#include <QWidget>

namespace qorv::firstuseguide {

inline constexpr char kProperty[] = "qorvFirstUseGuide";

inline void mark(QWidget* veil)
{
    if (veil) veil->setProperty(kProperty, true);
}

inline bool isGuide(const QWidget* w)
{
    return w && w->property(kProperty).toBool();
}

} // namespace qorv::firstuseguide
