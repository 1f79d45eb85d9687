#pragma once

namespace qorv {

// Registers the react M6 module's screens with the screen gallery: the main trade frame
// over a demo session (its tabs shown as placeholders until built), with the first tab's
// toggle on detail and on list, and the stand-alone logon.
void registerReactM6Gallery();

} // namespace qorv
