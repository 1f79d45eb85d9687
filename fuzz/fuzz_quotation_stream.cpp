// libFuzzer entry: bytes from the quotation socket, read message by message as the
// receive thread reads them and handed to the processing, into one memory data. Only the
// reader's own exception for a body cut short may end a run; anything else (a crash, a
// sanitizer report, another exception) is a bug.
#include "HttpTrade/Streams.h"
#include "Quotation/Quotation_Messages.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "platform/Paths.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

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
    using namespace qorv;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NSDataInputStream source(bytes);
    DataInputStream in(source);
    auto memory = Quotation_MemoryData::getInstance();
    memory->setHqMarketIDSet({QStringLiteral("11"), QStringLiteral("41")});
    memory->setHqMarketInfoArray({{QStringLiteral("3086"), QString(), QString(), QStringLiteral("1|11;2|41;x")}});
    memory->setCurMarketID(QStringLiteral("41"));
    try {
        while (source.remaining() > 0) {
            const quint8 type = in.readByte();
            Quotation_ResponseProcessing::processResponseVO(*memory, Quotation_ResponseVO::getResponseVOByProtocolType(type, in));
        }
    } catch (const TruncatedDataException&) {
        // A body cut short: the receive thread closes the connection here.
    }
    Quotation_MemoryData::dispose();
    return 0;
}
