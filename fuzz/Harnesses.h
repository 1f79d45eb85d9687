#pragma once
// The bodies of the fuzz targets, shared with the regression test that replays every kept
// input (tests/HttpTrade/FuzzRegressionTest.cpp). Include from exactly one source file per
// executable: the records below are defined here.
//
// Each harness feeds bytes from outside to one reader and lets only the reader's own
// documented exceptions through; anything else (a crash, a sanitizer report, an abort
// below) is a bug.
#include "HttpTrade/BinaryRecord.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/HTTPCommunicate.h"
#include "HttpTrade/HttpTradeMemorydata.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/Streams.h"
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "platform/TextCodec.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace qorv::fuzz {

// ---- XML reply into a record with string, record and list fields -----------------------

class FuzzRowVO : public Record {
    QORV_RECORD(FuzzRowVO, Record)
public:
    QString code, name, price;
};
QORV_FIELDS(FuzzRowVO, QORV_S("C", code), QORV_S("NAME", name), QORV_S("P", price))

class FuzzListVO : public ListHolderVO {
    QORV_RECORD(FuzzListVO, ListHolderVO)
public:
    QList<std::shared_ptr<FuzzRowVO>> recs;
};
QORV_FIELDS(FuzzListVO, QORV_L("REC", recs))

class FuzzResultVO : public ResponseResultVO {
    QORV_RECORD(FuzzResultVO, ResponseResultVO)
public:
    QString args, number, inner;
};
QORV_FIELDS(FuzzResultVO, QORV_S("ARGS", args), QORV_S("NO_qorv_alias", number), QORV_S("INNER", inner))

class FuzzRepVO : public ResponseVO {
    QORV_RECORD(FuzzRepVO, ResponseVO)
public:
    std::shared_ptr<FuzzResultVO> result;
    std::shared_ptr<FuzzListVO> resultList;
};
QORV_FIELDS(FuzzRepVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

class FuzzReqVO : public RequestVO {
    QORV_RECORD(FuzzReqVO, RequestVO)
public:
    QString userID;
    QString getProtocolName() const override { return QStringLiteral("fuzz_query"); }
    RequestKind requestKind() const override { return RequestKind::Query; }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<FuzzRepVO>(); }
};
QORV_FIELDS(FuzzReqVO, QORV_S("U", userID))

// The reply side of an XML exchange as the transport runs it: GB18030 decode, parse,
// the result checks and the message fill.
inline void xmlReply(const uint8_t* data, size_t size)
{
    static HTTPCommunicate transport(QStringLiteral("http://127.0.0.1:1/"), TextEncoding::GB18030);
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzReqVO req;
    FuzzRepVO rep;
    try {
        transport.readReplyBody(&req, rep, body);
    } catch (const CommunicateException&) {
        return;   // empty or undecodable body
    } catch (const ParseXmlException&) {
        return;
    } catch (const IllegalArgumentException&) {
        return;
    }
    // A reply the transport accepts carries its result and return code: a cut or foreign
    // reply must never read as success.
    if (!rep.result || rep.result->retCodeText.isNull()) {
        std::fprintf(stderr, "reply accepted without a result or return code\n");
        std::abort();
    }
    // What a screen does next with a parsed reply.
    (void)rep.result->retCode();
    (void)rep.result->description();
    if (rep.resultList) {
        for (const auto& row : rep.resultList->recs) (void)row->description();
    }
}

// ---- GB18030 decoder -------------------------------------------------------------------

// Every reply and the configuration text pass through it. Whatever decodes must encode
// to bytes that decode to the same text.
inline void gb18030(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = decodeGB18030(bytes);
    if (text.isNull()) return;
    const QString again = decodeGB18030(encodeGB18030(text));
    if (again != text) {
        std::fprintf(stderr, "GB18030 round trip changed the text of %zu bytes\n", size);
        std::abort();
    }
    (void)HTTPCommunicate::decodeToUtf8(bytes, TextEncoding::GB18030);
}

// ---- binary reply ----------------------------------------------------------------------

// A quote-like reply: every value kind, and a list whose count comes from the bytes.
class FuzzBinaryRepVO : public BinaryResponseVO {
public:
    QString commodityID;
    double price = 0;
    float change = 0;
    qint64 volume = 0;
    qint32 time = 0;
    qint16 flags = 0;
    quint8 state = 0;
    qint8 side = 0;
    QList<QPair<QString, double>> levels;

    void readData(DataInputStream& in) override
    {
        commodityID = in.readUTF();
        price = in.readDouble();
        change = in.readFloat();
        volume = in.readLong();
        time = in.readInt();
        flags = in.readShort();
        state = in.readByte();
        side = in.read();
        const qint32 count = in.readInt();
        for (qint32 i = 0; i < count; ++i) {
            const QString name = in.readUTF();
            levels.append({name, in.readDouble()});
        }
    }
};

inline void binaryReply(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzBinaryRepVO rep;
    try {
        rep.readByData(bytes);
    } catch (const CommunicateException&) {
        return;   // a cut reply fails the exchange
    }
    // A reply read to its end holds at most as many levels as its bytes can carry
    // (each level takes at least 10 bytes).
    if (rep.levels.size() > static_cast<qsizetype>(size / 10) + 1) {
        std::fprintf(stderr, "read %lld levels from %zu bytes\n", static_cast<long long>(rep.levels.size()), size);
        std::abort();
    }
}

// ---- message-table decoder -------------------------------------------------------------

inline void messageTable(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString key = QString::fromLatin1(CryptoDefaults::kMessageTableKey);
    // The table file reader: lenient Base64, DES, then JSON (or the text as JSON).
    (void)HttpTradeMemorydata::parseTableFile(bytes, key);
    (void)HttpTradeMemorydata::parseConfigList(bytes);

    // The codec must give back what it was given.
    const QByteArray decoded = HttpTradeMemorydata::decode(QString::fromUtf8(bytes));
    if (HttpTradeMemorydata::decode(HttpTradeMemorydata::encode(decoded)) != decoded) {
        std::fprintf(stderr, "Base64 round trip changed %lld bytes\n", static_cast<long long>(decoded.size()));
        std::abort();
    }
    // Whatever deciphers must encipher back to the same plain text.
    const QString plain = HttpTradeMemorydata::decryptUseDES(QString::fromUtf8(bytes), key);
    if (!plain.isNull()) {
        const QString again = HttpTradeMemorydata::decryptUseDES(HttpTradeMemorydata::encryptUseDES(plain, key), key);
        if (again != plain) std::abort();
    }
}

// ---- Set-Cookie headers -------------------------------------------------------------------

// The reply's Set-Cookie values, one per line, as the exchange hands them over. The
// session value goes back to the server in a Cookie header of every later request: it
// must be a plain cookie value, never a text that ends the header or adds another.
inline void setCookie(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString session = HTTPCommunicate::sessionFromSetCookie(bytes.split('\n'));
    for (const QChar c : session) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7f || u == u';' || u == u',' || u == u'"' || u == u'\\') {
            std::fprintf(stderr, "session value with character 0x%04x kept from a Set-Cookie header\n", unsigned(u));
            std::abort();
        }
    }
}

// ---- challenge formula -----------------------------------------------------------------

// The first sixteen bytes give the two seeds, the rest is the server's question (and, as
// a formula setting, an operator's text): the answer is always 32 lower-case hexadecimal
// digits, and a formula either evaluates or is refused.
inline void challenge(const uint8_t* data, size_t size)
{
    if (size < 16) return;
    qint64 a = 0, b = 0;
    std::memcpy(&a, data, 8);
    std::memcpy(&b, data + 8, 8);
    const QByteArray rest(reinterpret_cast<const char*>(data + 16), static_cast<qsizetype>(size - 16));
    const QString question = QString::fromUtf8(rest);
    const QString answer = UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(question, a, b);
    bool hex = answer.size() == 32;
    for (const QChar c : answer) hex = hex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
    if (!hex) {
        std::fprintf(stderr, "challenge answer is not 32 hexadecimal digits: %s\n", qPrintable(answer));
        std::abort();
    }
    (void)UtilProtectiveShieldAlgorithm::evaluate(question, a, b, static_cast<qint64>(size));
    (void)UtilProtectiveShieldAlgorithm::swappedText(a);
}

} // namespace qorv::fuzz
