#pragma once
// The configuration document's reader as a fuzz target: the market-set configuration is
// fetched from a server at every start, decoded from GB18030 and mapped from JSON into
// records. Shared with the regression test that replays the kept inputs
// (tests/PlatformRecords/ConfigFuzzRegressionTest.cpp). Beside it: the reply classes of
// the platform and trade servers as the transport fills them, and the JSON message
// details of trade management.
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/TraderSessionRecords.h"
#include "PlatformRecords/JsonMapper.h"
#include "PlatformRecords/MarketSetConfig.h"
#include "PlatformRecords/ServerListRecords.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "platform/TextCodec.h"
#include "platform/Errors.h"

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

// The first byte picks one of the client's own request classes; the rest is the server's
// body, read into that request's reply as the transport reads it (GB18030, the XML
// reader, the field tables of the real classes with their lists and rows).
inline void platformReply(const uint8_t* data, size_t size)
{
    if (size == 0) return;
    static HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:1/"), TextEncoding::GB18030);
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    LogonReqVO logon;
    CheckUserReqVO check;
    Rurariv_ChickManagerRequestVO messages;
    Rurariv_QueryFundRequestVO funds;
    Rurariv_MarketRequestVO markets;
    Rurariv_ZTradeServerInfoRequestVO servers;
    Rurariv_QuotationServerInfoRequestVO quotation;
    const RequestVO* requests[] = {&logon, &check, &messages, &funds, &markets, &servers, &quotation};
    const RequestVO* request = requests[data[0] % (sizeof requests / sizeof requests[0])];
    const std::shared_ptr<ResponseVO> reply = request->getResponseVO();
    if (!reply) std::abort();
    try {
        transport.readReplyBody(request, *reply, body);
    } catch (const CommunicateException&) {
        return;
    } catch (const ParseXmlException&) {
        return;
    } catch (const IllegalArgumentException&) {
        return;
    }
    // What the screens do next with a reply.
    (void)reply->description();
}

// A message's JSON details ("JS") read into each of the five row kinds.
inline void tradeManagerJson(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QJsonObject object;
    if (!JsonMapper::parseObject(bytes, object)) return;
    if (const auto row = Rurariv_IssueManagerInfo::matchData(object)) (void)row->description();
    if (const auto row = Rurariv_QuoteManagerInfo::matchData(object)) (void)row->description();
    if (const auto row = Rurariv_TimeBargainManagerInfo::matchData(object)) (void)row->description();
    if (const auto row = Rurariv_CancelManagerInfo::matchData(object)) (void)row->description();
    if (const auto row = Rurariv_BankManagerInfo::matchData(object)) (void)row->description();
}

} // namespace qorv::fuzz
