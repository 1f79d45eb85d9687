#pragma once

namespace qorv {
// libcurl's process-wide set-up must run once before the first handle, and not
// concurrently with anything else; every user of libcurl calls this first.
void ensureCurlGlobal();
} // namespace qorv
