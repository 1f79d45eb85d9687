/*
 * Runs libcurl's global set-up once per process, whichever thread asks first.
 */
#include "HttpTrade/CurlGlobal.h"

#include <curl/curl.h>
#include <mutex>

namespace qorv {

void ensureCurlGlobal()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace qorv
