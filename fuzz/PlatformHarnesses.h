#pragma once
// The configuration document's reader as a fuzz target: the market-set configuration is
// fetched from a server at every start, decoded from GB18030 and mapped from JSON into
// records. Shared with the regression test that replays the kept inputs
// (tests/PlatformRecords/ConfigFuzzRegressionTest.cpp).
#include "PlatformRecords/JsonMapper.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "platform/TextCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace qorv::fuzz {

inline void configurationDocument(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The fetch hands over the text decoded from GB18030; the raw bytes as UTF-8 too, so
    // the mapper sees inputs the decoder would refuse.
    const QString text = decodeGB18030(bytes);
    for (const QByteArray& utf8 : {text.isNull() ? QByteArray() : text.toUtf8(), bytes}) {
        if (utf8.isEmpty()) continue;
        const auto document = CustomMarket_MarketJsonResp::fromJson(utf8);
        if (!document) continue;
        // What the shell reads next: the result, every list and their descriptions.
        if (document->result) (void)document->result->retCode();
        for (const auto& row : document->mresultList) (void)row->description();
        for (const auto& row : document->sresultList) (void)row->description();
        for (const auto& row : document->openBankList) (void)row->description();
        const QString described = document->description();
        // The document's own JSON form reads back as the same document.
        const auto again = CustomMarket_MarketJsonResp::fromJson(described.toUtf8());
        if (!again || again->description() != described) {
            std::fprintf(stderr, "configuration document changed when read back: %s\n", qPrintable(described.left(200)));
            std::abort();
        }
    }
}

} // namespace qorv::fuzz
