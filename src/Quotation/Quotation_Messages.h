/*
 * Defines a class for each quotation request and response, and the two templates that give them
 * their behaviour. A message class lists its fields once, in wire order, in a static fields(s, v);
 * the templates run that list with a WireWriter to send, a WireReader to receive and a
 * WireDescriber to print. The order of the calls in fields() is therefore the wire format itself,
 * and moving one shifts everything after it. A request and its answer are tied together by
 * carrying the same type number.
 */
#pragma once
// The quotation socket's messages. Each message is one type byte and its body, big-endian,
// with nothing around it: the reader knows where a message ends only because it knows
// every field of every type, so a body is read whole or the connection is given up.
//
// A request writes its body with writeData() and goes out in one write (sendRequest);
// a response is built by the reader table (getResponseVOByProtocolType) from the type
// byte. Bodies are declared once per record (`fields`, Quotation_Wire.h).
#include "HttpTrade/Streams.h"
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_Wire.h"

#include <QString>
#include <memory>

namespace qorv {

// ---- bases -----------------------------------------------------------------------------

class Quotation_RequestVO {
public:
    virtual ~Quotation_RequestVO() = default;
    // Goes out as the first byte of the message, ahead of whatever writeData() adds.
    virtual quint8 getProtocolType() const = 0;
    // The body fields, never the type byte.
    virtual void writeData(DataOutputStream& out) const = 0;
    // "ClassName{_field:value,...}".
    virtual QString description() const = 0;

    // The type byte and the body, in one write. No socket: nothing is written. False when
    // the write did not finish (the connection is then of no further use).
    bool sendRequest(const std::shared_ptr<SocketHandle>& socket) const;
    // The bytes sendRequest writes.
    QByteArray bytes() const;
};

// A response starts out default-constructed and is filled by readData(). The factory hands it out
// after that call has returned, so a body that breaks off midway never reaches the caller as a
// half-filled object.
class Quotation_ResponseVO {
public:
    virtual ~Quotation_ResponseVO() = default;
    virtual quint8 getProtocolType() const = 0;
    // Reads exactly the body; raises (the stream's exception) when the body ends early.
    virtual void readData(DataInputStream& in) = 0;
    virtual QString description() const = 0;

    // The response of a type byte already read, its body read from the stream. A type
    // without a reader gives none: its body is stepped over where its length is known,
    // otherwise Quotation_StreamOutOfStepException is raised (its body would be read as
    // further messages). A body that cannot be read whole raises too: such a message is
    // never processed.
    static std::shared_ptr<Quotation_ResponseVO> getResponseVOByProtocolType(quint8 type, DataInputStream& in);
    // Whether the type has a reader.
    static bool hasReader(quint8 type);
};

// Messages whose body is their declared fields. D declares `fields(s, v)` and kName.
template <class D, quint8 Type>
class Quotation_DeclaredRequest : public Quotation_RequestVO {
public:
    // Public so that tables can be indexed by it at compile time, without an instance; the
    // skippable-body table does this with Quotation_SetPageRequestVO.
    static constexpr quint8 kType = Type;
    quint8 getProtocolType() const override { return Type; }
    // The cast relies on D being the very class that derives from this template. Here and in
    // description() fields() sees a const D, while the response's readData() passes a mutable one;
    // S is a template parameter so that one declaration serves both.
    void writeData(DataOutputStream& out) const override
    {
        WireWriter w(out);
        D::fields(static_cast<const D&>(*this), w);
    }
    QString description() const override
    {
        WireDescriber d;
        D::fields(static_cast<const D&>(*this), d);
        return QLatin1String(D::kName) + QLatin1Char('{') + d.text() + QLatin1Char('}');
    }
};

template <class D, quint8 Type>
class Quotation_DeclaredResponse : public Quotation_ResponseVO {
public:
    // Also the index of the class in the reader table, so two response classes must not share a
    // number: the later assignment would replace the earlier one.
    static constexpr quint8 kType = Type;
    quint8 getProtocolType() const override { return Type; }
    // Reading ends when fields() has run through its list. No length on the wire confirms that
    // this was the right place, so a field too many or too few makes the next message start at a
    // wrong byte.
    void readData(DataInputStream& in) override
    {
        WireReader r(in);
        D::fields(static_cast<D&>(*this), r);
    }
    // Runs the same list as readData(), so a member left out of fields() does not show up here
    // either.
    QString description() const override
    {
        WireDescriber d;
        D::fields(static_cast<const D&>(*this), d);
        return QLatin1String(D::kName) + QLatin1Char('{') + d.text() + QLatin1Char('}');
    }
};

// Declarations for bodies without fields.
struct Quotation_NoFields {
    // Satisfies the D::fields call in the templates above while touching neither the stream nor
    // the description. The templates declare no fields() of their own, so a class inheriting from
    // both finds this one without ambiguity.
    template <class S, class V>
    static void fields(S&, V&) {}
};

// Turns the class name into the text that description() prints. The argument must be the class's
// own name, since nothing checks it. The closing semicolon is left to the place of use.
#define QORV_QUOTATION_NAME(name) static constexpr const char* kName = #name
// A message without a body: its type byte is all there is.
#define QORV_QUOTATION_BODILESS(name, base, type)                                     \
    class name : public base<name, type>, public Quotation_NoFields {                 \
    public:                                                                           \
        QORV_QUOTATION_NAME(name);                                                    \
    }

// ---- markets, commodities and dates ------------------------------------------------------

QORV_QUOTATION_BODILESS(Quotation_HeartRequestVO, Quotation_DeclaredRequest, 0);
// Reading it takes nothing from the stream beyond the type byte, yet the factory returns an
// object. A null result thus means a skipped body, not an empty one.
QORV_QUOTATION_BODILESS(Quotation_HeartResponseVO, Quotation_DeclaredResponse, 0);

class Quotation_MarketInfoResponseVO : public Quotation_DeclaredResponse<Quotation_MarketInfoResponseVO, 1> {
public:
    QORV_QUOTATION_NAME(Quotation_MarketInfoResponseVO);
    // Comes before timeInterval on the wire, so the position of that integer depends on how many
    // markets were sent and how long their texts are.
    QList<Quotation_MarketInfo> marketInfoArray;
    qint32 timeInterval = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        // The Wire argument of list() is the width of the element count, SelfDeclared leaves the
        // layout to the element type's own fields(), and the last argument is the cap for this
        // kind of list.
        v.list("marketInfoArray", Wire::Int, s.marketInfoArray, SelfDeclared<Quotation_MarketInfo>{},
               QuotationWireCaps::kMarkets);
        v("timeInterval", Wire::Int, s.timeInterval);
    }
};

class Quotation_CommodityPropertyRequestVO
    : public Quotation_DeclaredRequest<Quotation_CommodityPropertyRequestVO, 3> {
public:
    QORV_QUOTATION_NAME(Quotation_CommodityPropertyRequestVO);
    QString marketID;
    QString commodityID;   // nil: the whole market
    // Held in 64 bits but sent as Wire::Int, as time is, so the value has to fit four bytes.
    // Several requests below pair a wide member with a narrow wire type in the same way.
    qint64 date = 0;
    qint64 time = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
    }
};
// Date and time stand ahead of the list here, whereas the request of the same type puts them last;
// the two layouts are independent although the number is shared.
class Quotation_CommodityPropertyResponseVO
    : public Quotation_DeclaredResponse<Quotation_CommodityPropertyResponseVO, 3> {
public:
    QORV_QUOTATION_NAME(Quotation_CommodityPropertyResponseVO);
    qint32 date = 0;
    qint32 time = 0;
    QList<Quotation_CommodityProperty> commodityPropertyArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
        v.list("commodityPropertyArray", Wire::Int, s.commodityPropertyArray,
               SelfDeclared<Quotation_CommodityProperty>{}, QuotationWireCaps::kCommoditiesOfMarket);
    }
};

// Requests and answers that name one market.
template <class D, quint8 Type>
class Quotation_MarketRequest : public Quotation_DeclaredRequest<D, Type> {
public:
    // The single field of such a request. The derived class inherits fields() along with it and
    // has to add just kName, which description() looks up in D.
    QString marketID;
    template <class S, class V>
    static void fields(S& s, V& v) { v("marketID", Wire::Utf, s.marketID); }
};

class Quotation_TradeSectionRequestVO : public Quotation_MarketRequest<Quotation_TradeSectionRequestVO, 8> {
public:
    QORV_QUOTATION_NAME(Quotation_TradeSectionRequestVO);
};
// Carries its own marketID, so the sections can be assigned to a market without remembering which
// request was sent.
class Quotation_TradeSectionResponseVO : public Quotation_DeclaredResponse<Quotation_TradeSectionResponseVO, 8> {
public:
    QORV_QUOTATION_NAME(Quotation_TradeSectionResponseVO);
    QString marketID;
    QList<Quotation_TradeSection> tradeSetionArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        // The quoted name is a label for the description and is not sent; what counts on the wire
        // is the position and the Wire type.
        v.list("tradeSetionArray", Wire::Int, s.tradeSetionArray, SelfDeclared<Quotation_TradeSection>{},
               QuotationWireCaps::kSections);
    }
};

class Quotation_DateTimeRequestVO : public Quotation_MarketRequest<Quotation_DateTimeRequestVO, 9> {
public:
    QORV_QUOTATION_NAME(Quotation_DateTimeRequestVO);
};
// The fixed part after the market text is eight bytes, two integers of four. Date and time are
// separate numbers here, unlike the single text used by Quotation_QuoteRequestVO.
class Quotation_DateTimeResponseVO : public Quotation_DeclaredResponse<Quotation_DateTimeResponseVO, 9> {
public:
    QORV_QUOTATION_NAME(Quotation_DateTimeResponseVO);
    QString marketID;
    qint32 date = 0;
    qint32 time = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
    }
};

QORV_QUOTATION_BODILESS(Quotation_MinLineIntervalRequestVO, Quotation_DeclaredRequest, 12);
// The whole body is one integer. A field of the same name also closes the type 1 answer, so the
// two layouts must be kept apart when either changes.
class Quotation_MinLineIntervalResponseVO
    : public Quotation_DeclaredResponse<Quotation_MinLineIntervalResponseVO, 12> {
public:
    QORV_QUOTATION_NAME(Quotation_MinLineIntervalResponseVO);
    qint32 timeInterval = 0;
    template <class S, class V>
    static void fields(S& s, V& v) { v("timeInterval", Wire::Int, s.timeInterval); }
};

// The one request whose type is listed in the skippable-body table: an echoed type 13 is stepped
// over by its fixed length of four bytes, without building an object.
class Quotation_SetPageRequestVO : public Quotation_DeclaredRequest<Quotation_SetPageRequestVO, 13> {
public:
    QORV_QUOTATION_NAME(Quotation_SetPageRequestVO);
    // Sent as Wire::Int, so values beyond 32 bits do not fit although the member could hold them.
    quint64 curPage = 0;
    template <class S, class V>
    static void fields(S& s, V& v) { v("curPage", Wire::Int, s.curPage); }
};

// Type 14 is declared as a response without a request beside it. The body names one market and
// holds nothing else.
class Quotation_ClearResponseVO : public Quotation_DeclaredResponse<Quotation_ClearResponseVO, 14> {
public:
    QORV_QUOTATION_NAME(Quotation_ClearResponseVO);
    QString marketID;
    template <class S, class V>
    static void fields(S& s, V& v) { v("marketID", Wire::Utf, s.marketID); }
};

QORV_QUOTATION_BODILESS(Quotation_IndustryDictRequestVO, Quotation_DeclaredRequest, 15);
// Same shape as the region answer below, down to the shared cap kDictionaryEntries; the element
// type and the type number are what differ.
class Quotation_IndustryDictResponseVO : public Quotation_DeclaredResponse<Quotation_IndustryDictResponseVO, 15> {
public:
    QORV_QUOTATION_NAME(Quotation_IndustryDictResponseVO);
    QList<Quotation_IndustryDict> industryDictArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v.list("industryDictArray", Wire::Int, s.industryDictArray, SelfDeclared<Quotation_IndustryDict>{},
               QuotationWireCaps::kDictionaryEntries);
    }
};

QORV_QUOTATION_BODILESS(Quotation_RegionDictRequestVO, Quotation_DeclaredRequest, 16);
// The list is the entire body, so the message ends with the last entry that its count announces.
class Quotation_RegionDictResponseVO : public Quotation_DeclaredResponse<Quotation_RegionDictResponseVO, 16> {
public:
    QORV_QUOTATION_NAME(Quotation_RegionDictResponseVO);
    QList<Quotation_RegionDict> regionDictArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v.list("regionDictArray", Wire::Int, s.regionDictArray, SelfDeclared<Quotation_RegionDict>{},
               QuotationWireCaps::kDictionaryEntries);
    }
};

QORV_QUOTATION_BODILESS(Quotation_ServerNameRequestVO, Quotation_DeclaredRequest, 22);
// The request for it has no body; the answer is a single text.
class Quotation_ServerNameResponseVO : public Quotation_DeclaredResponse<Quotation_ServerNameResponseVO, 22> {
public:
    QORV_QUOTATION_NAME(Quotation_ServerNameResponseVO);
    QString serverName;
    template <class S, class V>
    static void fields(S& s, V& v) { v("serverName", Wire::Utf, s.serverName); }
};

class Quotation_BreedInfoRequestVO : public Quotation_DeclaredRequest<Quotation_BreedInfoRequestVO, 25> {
public:
    QORV_QUOTATION_NAME(Quotation_BreedInfoRequestVO);
    // 64 bits here and 32 in the answer, but both declare Wire::Int, so the two directions use the
    // same four bytes.
    qint64 tradeType = 0;
    template <class S, class V>
    static void fields(S& s, V& v) { v("tradeType", Wire::Int, s.tradeType); }
};
// The variety tree travels as one JSON text; malformed JSON gives no nodes.
class Quotation_BreedInfoResponseVO : public Quotation_DeclaredResponse<Quotation_BreedInfoResponseVO, 25> {
public:
    QORV_QUOTATION_NAME(Quotation_BreedInfoResponseVO);
    qint32 tradeType = 0;
    QString json;
    // Not part of fields(): it is derived from json after the body has been read. It is therefore
    // absent from description(), and changing json later does not update it.
    QList<Quotation_BreedInfo> breedInfoArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("tradeType", Wire::Int, s.tradeType);
        v("json", Wire::Utf, s.json);
    }
    // Runs the declared read first, then rebuilds breedInfoArray from json. Bad JSON does not
    // raise, because the body was still read whole and the connection stays usable.
    void readData(DataInputStream& in) override;
};

// ---- quotes, rankings, minute data, ticks and K-lines --------------------------------------

class Quotation_QuoteRequestVO : public Quotation_DeclaredRequest<Quotation_QuoteRequestVO, 4> {
public:
    QORV_QUOTATION_NAME(Quotation_QuoteRequestVO);
    // Only its two codes are sent, written as plain neighbouring fields with no marker for the
    // nested record.
    Quotation_CommodityInfo commodityInfo;
    QString time = QStringLiteral("0");   // "yyyyMMddHHmmss" of the quote held, "0" for none
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.commodityInfo.marketID);
        v("commodityID", Wire::Utf, s.commodityInfo.commodityID);
        v("time", Wire::Utf, s.time);
    }
};
class Quotation_QuoteResponseVO : public Quotation_DeclaredResponse<Quotation_QuoteResponseVO, 4> {
public:
    QORV_QUOTATION_NAME(Quotation_QuoteResponseVO);
    Quotation_Quote quote;
    // Hands the visitor straight to the quote's own declaration, so the body is exactly one quote
    // record and a field added there changes this message too.
    template <class S, class V>
    static void fields(S& s, V& v) { Quotation_Quote::fields(s.quote, v); }
};

// Declares a commodity key by its two codes.
struct Quotation_CommodityInfoDecl {
    // Lets list() write keys as elements. A request for a single commodity spells out the same two
    // fields itself, in the same order, so a key looks alike in both forms.
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
    }
};

// The list count is one byte, which is where the limit of 255 comes from. With an empty list the
// body would be 10 bytes: one for the type field, one for the count and four each for date and
// time.
class Quotation_MinDataRequestVO : public Quotation_DeclaredRequest<Quotation_MinDataRequestVO, 6> {
public:
    QORV_QUOTATION_NAME(Quotation_MinDataRequestVO);
    // Independent of the list: nothing here sets it from the number of commodities, so the caller
    // must keep the two in agreement.
    quint8 oneOrManyType = 1;
    QList<Quotation_CommodityInfo> commodityArray;   // at most 255 are sent
    qint64 date = 0;
    qint64 time = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("oneOrManyType", Wire::Byte, s.oneOrManyType);
        v.list("commodityArray", Wire::Byte, s.commodityArray, Quotation_CommodityInfoDecl{},
               QuotationWireCaps::kRequestItems);
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
    }
};
// Holds one market and commodity pair followed by its points, so one answer covers one commodity
// even though a request can name several.
class Quotation_MinDataResponseVO : public Quotation_DeclaredResponse<Quotation_MinDataResponseVO, 6> {
public:
    QORV_QUOTATION_NAME(Quotation_MinDataResponseVO);
    QString marketID;
    QString commodityID;
    QList<Quotation_MinData> minDataArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v.list("minDataArray", Wire::Int, s.minDataArray, SelfDeclared<Quotation_MinData>{},
               QuotationWireCaps::kMinutePoints);
    }
};

// Tick numbers are 64-bit end to end: requested, echoed and kept.
class Quotation_BillDataRequestVO : public Quotation_DeclaredRequest<Quotation_BillDataRequestVO, 7> {
public:
    QORV_QUOTATION_NAME(Quotation_BillDataRequestVO);
    Quotation_CommodityInfo commodityInfo;
    bool isJoinCalculate = false;
    // Both bounds use Wire::Long. A tick number such as 3,000,000,000 is above the signed 32-bit
    // limit of 2,147,483,647 and would not survive Wire::Int.
    qint64 startNum = -1;
    qint64 endNum = -1;
    QString moreStr;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.commodityInfo.marketID);
        v("commodityID", Wire::Utf, s.commodityInfo.commodityID);
        // A bool takes one byte on the wire, in the request and in the answer alike.
        v("isJoinCalculate", Wire::Byte, s.isJoinCalculate);
        v("startNum", Wire::Long, s.startNum);
        v("endNum", Wire::Long, s.endNum);
        v("moreStr", Wire::Utf, s.moreStr);
    }
};
// Repeats the request's first five fields in the same order, then inserts the ticks ahead of
// moreStr. That text can be found only after every tick has been read.
class Quotation_BillDataResponseVO : public Quotation_DeclaredResponse<Quotation_BillDataResponseVO, 7> {
public:
    QORV_QUOTATION_NAME(Quotation_BillDataResponseVO);
    QString marketID;
    QString commodityID;
    bool isJoinCalculate = false;
    qint64 startNum = 0;
    qint64 endNum = 0;
    QList<Quotation_BillData> billDataArray;
    QString moreStr;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("commodityID", Wire::Utf, s.commodityID);
        v("isJoinCalculate", Wire::Byte, s.isJoinCalculate);
        v("startNum", Wire::Long, s.startNum);
        v("endNum", Wire::Long, s.endNum);
        v.list("billDataArray", Wire::Int, s.billDataArray, SelfDeclared<Quotation_BillData>{},
               QuotationWireCaps::kTicks);
        v("moreStr", Wire::Utf, s.moreStr);
    }
};

// An empty list sends no body at all.
class Quotation_MyCommodityRequestVO : public Quotation_DeclaredRequest<Quotation_MyCommodityRequestVO, 19> {
public:
    QORV_QUOTATION_NAME(Quotation_MyCommodityRequestVO);
    QList<Quotation_CommodityInfo> commodityArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v.list("commodityArray", Wire::Int, s.commodityArray, Quotation_CommodityInfoDecl{},
               QuotationWireCaps::kRequestItems);
    }
    // With no commodities the message is the type byte 19 alone, where the declared list would
    // still write its count. description() does not pass through here and goes on describing the
    // empty list.
    void writeData(DataOutputStream& out) const override
    {
        if (commodityArray.isEmpty()) return;
        Quotation_DeclaredRequest::writeData(out);
    }
};
class Quotation_MyCommodityResponseVO : public Quotation_DeclaredResponse<Quotation_MyCommodityResponseVO, 19> {
public:
    QORV_QUOTATION_NAME(Quotation_MyCommodityResponseVO);
    // Rows are laid out by Quotation_MyCommodityRowDecl instead of a declaration in the element
    // type, so a change of the row format belongs there.
    QList<Quotation_MyCommodityQuote> myCommodityArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v.list("myCommodityArray", Wire::Int, s.myCommodityArray, Quotation_MyCommodityRowDecl{},
               QuotationWireCaps::kCommoditiesOfMarket);
    }
};

class Quotation_KLineRequestVO : public Quotation_DeclaredRequest<Quotation_KLineRequestVO, 21> {
public:
    QORV_QUOTATION_NAME(Quotation_KLineRequestVO);
    Quotation_CommodityInfo commodityInfo;
    // Its counterpart in the answer is spelled kLineType. The difference shows in descriptions but
    // not on the wire, where both are an integer.
    qint64 kLintType = 0;
    qint64 startTime = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.commodityInfo.marketID);
        v("commodityID", Wire::Utf, s.commodityInfo.commodityID);
        v("kLintType", Wire::Int, s.kLintType);
        v("startTime", Wire::Long, s.startTime);
    }
};
// Echoes the commodity, then puts a two-byte preFileNO before the type. Reading that field at any
// other width would shift the type, the bar count and all bars.
class Quotation_KLineResponseVO : public Quotation_DeclaredResponse<Quotation_KLineResponseVO, 21> {
public:
    QORV_QUOTATION_NAME(Quotation_KLineResponseVO);
    Quotation_CommodityInfo commodityInfo;
    qint16 preFileNO = 0;
    qint64 kLineType = 0;
    QList<Quotation_KLineData> kLineDataArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.commodityInfo.marketID);
        v("commodityID", Wire::Utf, s.commodityInfo.commodityID);
        v("preFileNO", Wire::Short, s.preFileNO);
        v("kLineType", Wire::Int, s.kLineType);
        v.list("kLineDataArray", Wire::Int, s.kLineDataArray, SelfDeclared<Quotation_KLineData>{},
               QuotationWireCaps::kBars);
    }
};

// After the market text the body has a fixed 22 bytes: four for typeID, one each for the two sort
// bytes and four times four for the numbers, date and time.
class Quotation_SortRequestVO : public Quotation_DeclaredRequest<Quotation_SortRequestVO, 26> {
public:
    QORV_QUOTATION_NAME(Quotation_SortRequestVO);
    QString marketID;
    qint32 typeID = -1;
    quint8 sortType = 0;
    quint8 sequenceType = 0;
    qint64 startNum = 1;
    qint64 endNum = 0;
    qint64 date = 0;
    qint64 time = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("typeID", Wire::Int, s.typeID);
        v("sortType", Wire::Byte, s.sortType);
        v("sequenceType", Wire::Byte, s.sequenceType);
        v("startNum", Wire::Int, s.startNum);
        v("endNum", Wire::Int, s.endNum);
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
    }
};
// Between the market text and the rows lie 23 bytes: typeID, three single bytes and four integers.
// Another 32 follow the rows: a double, two longs and two integers. The rows have no fixed place
// for either part to rely on, so the order below must hold exactly.
class Quotation_SortResponseVO : public Quotation_DeclaredResponse<Quotation_SortResponseVO, 26> {
public:
    QORV_QUOTATION_NAME(Quotation_SortResponseVO);
    QString marketID;
    qint32 typeID = 0;
    quint8 flag = 0;
    quint8 sortType = 0;
    quint8 sequenceType = 0;
    qint64 startNum = 0;
    qint64 endNum = 0;
    qint64 totalNum = 0;
    qint64 returnNum = 0;   // also the count of sortArray
    QList<Quotation_Sort> sortArray;
    double totalTradeMoney = 0;
    qint64 totalAmount = 0;
    qint64 storageNum = 0;
    qint64 date = 0;
    qint64 time = 0;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("marketID", Wire::Utf, s.marketID);
        v("typeID", Wire::Int, s.typeID);
        v("flag", Wire::Byte, s.flag);
        v("sortType", Wire::Byte, s.sortType);
        v("sequenceType", Wire::Byte, s.sequenceType);
        v("startNum", Wire::Int, s.startNum);
        v("endNum", Wire::Int, s.endNum);
        v("totalNum", Wire::Int, s.totalNum);
        v("returnNum", Wire::Int, s.returnNum);
        // Unlike list(), counted() is given its count, so no second number precedes the rows.
        // returnNum must already have been read: with 3 in it, three rows are taken and
        // totalTradeMoney starts right behind them.
        v.counted("sortArray", s.returnNum, s.sortArray, Quotation_SortRowDecl{}, QuotationWireCaps::kRankingRows);
        v("totalTradeMoney", Wire::Double, s.totalTradeMoney);
        v("totalAmount", Wire::Long, s.totalAmount);
        v("storageNum", Wire::Long, s.storageNum);
        v("date", Wire::Int, s.date);
        v("time", Wire::Int, s.time);
    }
};

// Both fields go out as four-byte integers, so the body is 8 bytes; unless the caller changes num,
// it asks with 10.
class Quotation_MarketSortRequestVO : public Quotation_DeclaredRequest<Quotation_MarketSortRequestVO, 27> {
public:
    QORV_QUOTATION_NAME(Quotation_MarketSortRequestVO);
    qint64 tradeMode = 0;
    qint64 num = 10;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("tradeMode", Wire::Int, s.tradeMode);
        v("num", Wire::Int, s.num);
    }
};
class Quotation_MarketSortResponseVO : public Quotation_DeclaredResponse<Quotation_MarketSortResponseVO, 27> {
public:
    QORV_QUOTATION_NAME(Quotation_MarketSortResponseVO);
    qint64 tradeMode = 0;
    qint64 num = 0;
    QList<Quotation_MarketSort> marketSortArray;
    template <class S, class V>
    static void fields(S& s, V& v)
    {
        v("tradeMode", Wire::Int, s.tradeMode);
        v("num", Wire::Int, s.num);
        // This list brings its own count, so its length comes from that and not from num, in
        // contrast to returnNum in the type 26 answer.
        v.list("marketSortArray", Wire::Int, s.marketSortArray, SelfDeclared<Quotation_MarketSort>{},
               QuotationWireCaps::kRankingRows);
    }
};

#undef QORV_QUOTATION_BODILESS
#undef QORV_QUOTATION_NAME

} // namespace qorv
