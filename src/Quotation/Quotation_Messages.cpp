/*
 * Turns requests into bytes and incoming bytes into response objects. Outgoing, sendRequest() and
 * bytes() both go through writeMessage(), so they cannot differ. Incoming, the caller has already
 * taken the type byte off the stream and passes it to getResponseVOByProtocolType(), which picks a
 * factory from kReaders and lets the new object read its own body.
 */
#include "Quotation/Quotation_Messages.h"

#include "HttpTrade/ReplyFigure.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace qorv {

namespace {

// Collects a message in memory for bytes().
class BufferSink : public OutputStream {
public:
    void write(const QByteArray& bytes) override { data += bytes; }
    QByteArray data;
};

void writeMessage(const Quotation_RequestVO& request, OutputStream& sink)
{
    DataOutputStream out(sink);
    out.writeByte(request.getProtocolType());
    request.writeData(out);
    // Callers look at the sink (its data, or failed()) right after this returns, so nothing may
    // still wait in the data stream.
    out.flush();
}

using Factory = std::shared_ptr<Quotation_ResponseVO> (*)();

template <class R>
std::shared_ptr<Quotation_ResponseVO> make()
{
    return std::make_shared<R>();
}

// The reader table: 28 entries by type, empty where a type has no reader.
constexpr std::array<Factory, 28> readers()
{
    // The braces make each entry null, which is what hasReader() tests. A kType of 28 or more
    // would index past the end and fail constant evaluation, so a higher type needs a larger
    // array.
    std::array<Factory, 28> t{};
    t[Quotation_HeartResponseVO::kType] = &make<Quotation_HeartResponseVO>;
    t[Quotation_MarketInfoResponseVO::kType] = &make<Quotation_MarketInfoResponseVO>;
    t[Quotation_CommodityPropertyResponseVO::kType] = &make<Quotation_CommodityPropertyResponseVO>;
    t[Quotation_QuoteResponseVO::kType] = &make<Quotation_QuoteResponseVO>;
    t[Quotation_MinDataResponseVO::kType] = &make<Quotation_MinDataResponseVO>;
    t[Quotation_BillDataResponseVO::kType] = &make<Quotation_BillDataResponseVO>;
    t[Quotation_TradeSectionResponseVO::kType] = &make<Quotation_TradeSectionResponseVO>;
    t[Quotation_DateTimeResponseVO::kType] = &make<Quotation_DateTimeResponseVO>;
    t[Quotation_MinLineIntervalResponseVO::kType] = &make<Quotation_MinLineIntervalResponseVO>;
    t[Quotation_ClearResponseVO::kType] = &make<Quotation_ClearResponseVO>;
    t[Quotation_IndustryDictResponseVO::kType] = &make<Quotation_IndustryDictResponseVO>;
    t[Quotation_RegionDictResponseVO::kType] = &make<Quotation_RegionDictResponseVO>;
    t[Quotation_MyCommodityResponseVO::kType] = &make<Quotation_MyCommodityResponseVO>;
    t[Quotation_KLineResponseVO::kType] = &make<Quotation_KLineResponseVO>;
    t[Quotation_ServerNameResponseVO::kType] = &make<Quotation_ServerNameResponseVO>;
    t[Quotation_BreedInfoResponseVO::kType] = &make<Quotation_BreedInfoResponseVO>;
    t[Quotation_SortResponseVO::kType] = &make<Quotation_SortResponseVO>;
    t[Quotation_MarketSortResponseVO::kType] = &make<Quotation_MarketSortResponseVO>;
    return t;
}
constexpr std::array<Factory, 28> kReaders = readers();

// Body lengths of the types without a reader whose layout is known: the current-page
// notice (an int) travels only to the server, and one echoed back is stepped over. Every
// other type without a reader has a body of unknown length: nothing after its type byte
// can be trusted to start a message.
constexpr int kUnknownLength = -1;
constexpr std::array<int, 28> skippableBodies()
{
    std::array<int, 28> t{};
    for (int& n : t) n = kUnknownLength;
    // Four bytes because curPage, the request's one field, goes out as Wire::Int; a change to its
    // fields() has to be repeated here.
    t[Quotation_SetPageRequestVO::kType] = 4;
    return t;
}
constexpr std::array<int, 28> kSkippableBodies = skippableBodies();

// A JSON number loses its fraction (3.9 gives 3), and a missing member, null or boolean gives 0,
// so a caller cannot tell an absent identifier from a zero one.
qint64 jsonInteger(const QJsonValue& v)
{
    if (v.isDouble()) return static_cast<qint64>(v.toDouble()); // not a reply figure: node identifier or kind
    if (v.isString()) return ReplyFigure::whole(v.toString()).value_or(0);
    return 0;
}

} // namespace

bool Quotation_RequestVO::sendRequest(const std::shared_ptr<SocketHandle>& socket) const
{
    if (!socket) return true;
    SocketOutputStream sink(socket);
    writeMessage(*this, sink);
    return !sink.failed();
}

QByteArray Quotation_RequestVO::bytes() const
{
    BufferSink sink;
    writeMessage(*this, sink);
    return sink.data;
}

bool Quotation_ResponseVO::hasReader(quint8 type)
{
    // The size test comes first: type can be as high as 255 while the table ends at 27.
    return type < kReaders.size() && kReaders[type] != nullptr;
}

std::shared_ptr<Quotation_ResponseVO> Quotation_ResponseVO::getResponseVOByProtocolType(quint8 type,
                                                                                      DataInputStream& in)
{
    if (!hasReader(type)) {
        // Type 13 gives 4 and is stepped over; type 2 is marked unknown in the table and type 40
        // lies beyond it, so both raise.
        const int length = type < kSkippableBodies.size() ? kSkippableBodies[type] : kUnknownLength;
        if (length == kUnknownLength)
            throw Quotation_StreamOutOfStepException(QStringLiteral("no reader for message type %1").arg(type));
        // Every known length in kSkippableBodies must fit these 8 bytes.
        char body[8];
        in.readFully(body, length);
        return nullptr;
    }
    std::shared_ptr<Quotation_ResponseVO> response = kReaders[type]();
    response->readData(in);
    return response;
}

void Quotation_BreedInfoResponseVO::readData(DataInputStream& in)
{
    // Both wire fields are consumed before the JSON is looked at, so the early returns below leave
    // the stream at the end of this message.
    Quotation_DeclaredResponse::readData(in);
    breedInfoArray.clear();
    if (json.isEmpty()) return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return;
    // Nodes are gathered aside and published at the end: an array of one object and the number 5
    // leaves breedInfoArray empty, not holding one node.
    QList<Quotation_BreedInfo> nodes;
    for (const QJsonValue& value : doc.array()) {
        // Anything but an array of objects is no tree.
        if (!value.isObject()) return;
        const QJsonObject o = value.toObject();
        Quotation_BreedInfo node;
        node.breedID = jsonInteger(o.value(QStringLiteral("id")));
        node.parentID = jsonInteger(o.value(QStringLiteral("parentNodeID")));
        node.code = o.value(QStringLiteral("code")).toString();
        node.breedName = o.value(QStringLiteral("name")).toString();
        node.nodeType = jsonInteger(o.value(QStringLiteral("nodeType")));
        node.type = jsonInteger(o.value(QStringLiteral("type")));
        // Children stay as a JSON array; this loop builds the top level alone.
        node.childArray = o.value(QStringLiteral("childNode")).toArray();
        nodes.append(node);
    }
    breedInfoArray = nodes;
}

} // namespace qorv
