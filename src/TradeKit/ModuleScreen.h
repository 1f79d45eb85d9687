#pragma once
// How a trade module's profile names its screens: a storyboard name and an identifier, and
// a frame's page as its title's string key and the screen shown.
#include <QString>

namespace qorv {

struct ModuleScreen {
    QString storyboard;
    QString identifier;
};

struct ModulePage {
    QString titleKey;
    ModuleScreen screen;
};

} // namespace qorv
