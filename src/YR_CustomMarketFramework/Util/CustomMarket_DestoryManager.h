#pragma once
// Leaving the platform account: quotation logs out (when it was started), the platform
// session ends, trade management logs its traders out, and the shell's memory data is
// replaced by a fresh one. The stored user code stays; the caller clears it.
namespace qorv {

class CustomMarket_DestoryManager {
public:
    // The whole tear-down, in that order.
    static void Destory();
    // "logout" for the logged-on user (blocking the caller for one exchange), who is
    // then forgotten whatever the answer; nothing is sent when nobody is logged on.
    static void Logout();
    // Trade management logs out and the shell lets go of it.
    static void LogoutTrade();
};

} // namespace qorv
