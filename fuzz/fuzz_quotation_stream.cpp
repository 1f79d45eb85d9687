// libFuzzer entry: bytes from the quotation socket through the receive thread's reading
// and processing (QuotationHarnesses.h, shared with the regression test that replays kept
// inputs).
#include "QuotationHarnesses.h"
#include "platform/Paths.h"

#include <QTemporaryDir>

#include <cstdint>

namespace {
// The processing stores display lists in the user's settings: keep them out of the home.
void setUpOnce()
{
    static bool done = [] {
        static QTemporaryDir dir;
        qorv::Paths::setAppData(dir.path());
        qorv::Paths::setDocuments(dir.path());
        qorv::Paths::setTemporary(dir.path());
        return true;
    }();
    (void)done;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUpOnce();
    qorv::fuzz::quotationStream(data, size);
    return 0;
}
