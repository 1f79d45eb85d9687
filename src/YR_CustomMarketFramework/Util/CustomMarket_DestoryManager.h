#pragma once
// Leaving the platform account: quotation logs out (when it was started), the platform
// session ends, trade management logs its traders out, and the shell's memory data is
// replaced by a fresh one. The stored user code stays; the caller clears it.
//
// Called on the GUI thread. The platform's answer to "logout" is waited for on a worker
// (a slow platform would freeze the window otherwise) while a loading indicator takes the
// window's touches; the rest runs on the GUI thread, where the facades and screens live.
#include <functional>

namespace qorv {

class CustomMarket_DestoryManager {
public:
    // The whole tear-down, in that order; then runs on the GUI thread once it is done.
    static void Destory(std::function<void()> then = {});
    // "logout" for the logged-on user, who is forgotten at once whatever the answer; then
    // runs on the GUI thread after the answer (at once when nobody is logged on, and
    // nothing is sent).
    static void Logout(std::function<void()> then = {});
    // Trade management logs out and the shell lets go of it.
    static void LogoutTrade();
};

} // namespace qorv
