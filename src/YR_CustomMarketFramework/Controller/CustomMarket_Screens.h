#pragma once

namespace qorv {

// Registers the shell's storyboards, and those of the facades it starts, with Storyboard.
void registerCustomMarketScreens();

} // namespace qorv
