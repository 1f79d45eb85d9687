#pragma once

namespace qorv {

// On the GUI thread, outside its event loop (a gallery, a test): sleeps until something
// falls due (a posted call, a timer, a socket, an input event) and runs it, or for at most
// ms when nothing does. A loop that waits for a state runs this between its checks rather
// than asking for events again at once, so its wait costs time, not a core.
void runNextOrWait(int ms);

} // namespace qorv
