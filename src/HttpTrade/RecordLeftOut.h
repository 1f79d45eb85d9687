#pragma once
// A member of the base that a twin's wire does not carry, named in the twin's whole table
// (QORV_TWIN_WHOLE_FIELDS) so that leaving it out is deliberate and not reported as a
// dropped member: it stays nil and out of documents, replies, archives and descriptions.
//   QORV_TWIN_WHOLE_FIELDS(ModB_HoldingQueryRequestVO, QORV_S("USER_ID", userID), QORV_LEFT_OUT(updateTime))
// Kept apart from HttpTrade/Record.h so that the few tables that need it alone include it.
#include "HttpTrade/Record.h"

namespace qorv {

constexpr detail::FieldDecl leftOutField(const char* property)
{
    detail::FieldDecl f{};
    f.property = property;   // no element: FieldTable::build() takes it as left out
    return f;
}

} // namespace qorv

#define QORV_LEFT_OUT(member) ::qorv::leftOutField(#member)
