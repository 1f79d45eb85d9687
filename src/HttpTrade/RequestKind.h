#pragma once
// What a request does on the server, declared by every request record. A query only
// reads: its answer matters to the screen that asked, and goes with it. An action
// changes something (an order, a cancel, a money movement, an application, a password):
// its outcome is the trader's, and reaches him whatever screen has gone since it left.
// The transport reads the kind to choose the road; no call site chooses it.

namespace qorv {

enum class RequestKind { Query, Action };

inline const char* requestKindName(RequestKind kind)
{
    return kind == RequestKind::Action ? "action" : "query";
}

} // namespace qorv
