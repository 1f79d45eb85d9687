#pragma once
// A screen that draws its own picture for "nothing here" (an image and a line of its own
// instead of the kit's no-data band) marks that view with this flag, so the gallery tells
// a picture of an empty list from one with rows whichever view says it.
#include <QVariant>
#include <QWidget>

namespace qorv::emptystate {

inline constexpr char kProperty[] = "qorvEmptyState";

inline void mark(QWidget* view)
{
    if (view) view->setProperty(kProperty, true);
}

inline bool isEmptyState(const QWidget* w)
{
    return w && w->property(kProperty).toBool();
}

} // namespace qorv::emptystate
