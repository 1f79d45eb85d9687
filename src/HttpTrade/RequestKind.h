#pragma once
// What a request does on the server, declared by every request record. A query only
// reads: its answer matters to the screen that asked, and goes with it. An action
// changes something (an order, a cancel, a money movement, an application, a password):
// its outcome is the trader's, and reaches him whatever screen has gone since it left.
// The transport reads the kind to choose the road; no call site chooses it.

#include <type_traits>

namespace qorv {

enum class RequestKind { Query, Action };

inline const char* requestKindName(RequestKind kind)
{
    return kind == RequestKind::Action ? "action" : "query";
}

namespace request_kind_detail {
template <typename Request, typename = void>
struct Declared {
    static constexpr bool known = false;
    static constexpr RequestKind kind = RequestKind::Query;
};
template <typename Request>
struct Declared<Request, std::void_t<decltype(Request::kKind)>> {
    static constexpr bool known = true;
    static constexpr RequestKind kind = Request::kKind;
};
} // namespace request_kind_detail

// The kind a record's type declares (QORV_QUERY, QORV_ACTION): the roads of the transport
// check it when the call is compiled. A base class (RequestVO) declares none; a call
// through it is checked when it runs.
template <typename Request>
inline constexpr bool declaresAction =
    request_kind_detail::Declared<std::remove_cv_t<Request>>::known
    && request_kind_detail::Declared<std::remove_cv_t<Request>>::kind == RequestKind::Action;
template <typename Request>
inline constexpr bool declaresQuery =
    request_kind_detail::Declared<std::remove_cv_t<Request>>::known
    && request_kind_detail::Declared<std::remove_cv_t<Request>>::kind == RequestKind::Query;

} // namespace qorv
