// The quotation socket's messages: the bytes a request puts on the wire and the records
// a response's bytes are read into. Every fixture is written by hand from the protocol:
// a type byte, then the body, big-endian, strings as a 16-bit byte count and UTF-8.
#include "Quotation/Quotation_Messages.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>

using namespace qorv;

namespace {

// Compares messages with hand-written hex text, in which blanks separate fields for the reader and
// are stripped before conversion. Request rows build an object, set a few fields and compare its
// bytes, so the untouched fields check the defaults. Response rows go the other way: the type byte
// picks a reader, the reader consumes the body, and a check looks at the resulting record. The
// bytes left over are checked as well, because a reader that stops early or late would make the
// next message on the stream start in the wrong place. The last two tests cover input that cannot
// become a record.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Makes a shared request of type R and lets the optional function set fields on it. Without one
// the request goes out with its defaults, as the heartbeat row does.
template <class R>
std::shared_ptr<R> request(const std::function<void(R&)>& fill = {})
{
    auto r = std::make_shared<R>();
    if (fill) fill(*r);
    return r;
}

TEST(QuotationMessagesTest, RequestsPutTheirTypeAndBodyOnTheWire)
{
    // On the wire this pair is 0002 3431 0002 5431: market "41" first, then commodity "T1", each
    // behind its byte count.
    const Quotation_CommodityInfo t1(QStringLiteral("41"), QStringLiteral("T1"));
    // Defaults show up in the expected bytes: a request for own commodities without any entries
    // ends after its type, whereas one entry brings a four-byte count 00000001 with it. The page
    // 0x100000001 loses its upper half because that field goes out in four bytes.
    const struct {
        const char* name;
        std::shared_ptr<Quotation_RequestVO> request;
        const char* bytes;
    } rows[] = {
        {"heartbeat is the type alone", request<Quotation_HeartRequestVO>(), "00"},
        {"server name is the type alone", request<Quotation_ServerNameRequestVO>(), "16"},
        {"date and time of market 1", request<Quotation_DateTimeRequestVO>([](auto& r) { r.marketID = "1"; }),
         "09 0001 31"},
        {"whole market's properties: empty commodity code, date and time 0",
         request<Quotation_CommodityPropertyRequestVO>([](auto& r) { r.marketID = "41"; }),
         "03 0002 3431 0000 00000000 00000000"},
        {"current page 4", request<Quotation_SetPageRequestVO>([](auto& r) { r.curPage = 4; }), "0D 00000004"},
        {"a 64-bit field sent as int keeps its low 32 bits",
         request<Quotation_SetPageRequestVO>([](auto& r) { r.curPage = 0x100000001ull; }), "0D 00000001"},
        {"quote of a commodity with no quote held sends \"0\"",
         request<Quotation_QuoteRequestVO>([&](auto& r) { r.commodityInfo = t1; }), "04 0002 3431 0002 5431 0001 30"},
        {"ticks newer than tick 41",
         request<Quotation_BillDataRequestVO>([&](auto& r) {
             r.commodityInfo = t1;
             // 42 is 2A, written in eight bytes. The eight FF bytes after it come from a field
             // that keeps its default of -1.
             r.startNum = 42;
         }),
         "07 0002 3431 0002 5431 00 000000000000002A FFFFFFFFFFFFFFFF 0000"},
        {"tick numbers above 2^32 are asked for whole",
         request<Quotation_BillDataRequestVO>([&](auto& r) {
             r.commodityInfo = t1;
             r.isJoinCalculate = true;
             // 0x100000005 fills both halves of the eight bytes, 00000001 and 00000005; cut to 32
             // bits it would ask from tick 5. The flag set above it turns the byte after the
             // commodity from 00 to 01.
             r.startNum = 0x100000005ll;
         }),
         "07 0002 3431 0002 5431 01 0000000100000005 FFFFFFFFFFFFFFFF 0000"},
        {"minute data of one commodity",
         request<Quotation_MinDataRequestVO>([&](auto& r) { r.commodityArray = {t1}; }),
         "06 01 01 0002 3431 0002 5431 00000000 00000000"},
        {"own commodities, none: no body", request<Quotation_MyCommodityRequestVO>(), "13"},
        {"own commodities, one",
         request<Quotation_MyCommodityRequestVO>([&](auto& r) { r.commodityArray = {t1}; }),
         "13 00000001 0002 3431 0002 5431"},
        {"day K-line from the start",
         request<Quotation_KLineRequestVO>([&](auto& r) {
             r.commodityInfo = t1;
             // Goes out as the four bytes 00000001; the eight zero bytes behind it are the
             // untouched start.
             r.kLintType = 1;
         }),
         "15 0002 3431 0002 5431 00000001 0000000000000000"},
        {"ranking of a whole market, ranks 1 to 50",
         request<Quotation_SortRequestVO>([](auto& r) {
             r.marketID = "41";
             r.sortType = 1;
             // 50 is 32 in hex. The starting rank 1 in front of it is a default, as is the
             // FFFFFFFF after the market ID.
             r.endNum = 50;
         }),
         "1A 0002 3431 FFFFFFFF 01 00 00000001 00000032 00000000 00000000"},
        {"ranking across the markets of trade mode 3",
         request<Quotation_MarketSortRequestVO>([](auto& r) { r.tradeMode = 3; }), "1B 00000003 0000000A"},
        {"variety tree of trade type 1", request<Quotation_BreedInfoRequestVO>([](auto& r) { r.tradeType = 1; }),
         "19 00000001"},
        {"an absent string goes as count 0 and Chinese text as UTF-8",
         request<Quotation_CommodityPropertyRequestVO>([](auto& r) {
             r.marketID = QString();
             // One character but three UTF-8 bytes, E7 94 B2, so the count in front is 0003:
             // counts are in bytes, not characters.
             r.commodityID = QStringLiteral("甲");
         }),
         "03 0000 0003 E794B2 00000000 00000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both sides are turned back into evenly spaced hex, so the grouping in the table does not
        // matter and a mismatch prints as readable bytes.
        EXPECT_EQ(row.request->bytes().toHex(' '), hex(row.bytes).toHex(' '));
    }
}

TEST(QuotationMessagesTest, DescriptionNamesTheClassAndEveryField)
{
    auto r = request<Quotation_DateTimeRequestVO>([](auto& d) { d.marketID = "1"; });
    // Fields are written as an underscore, the name, a colon and the value, each followed by a
    // comma, so one remains before the closing brace.
    EXPECT_EQ(r->description(), QStringLiteral("Quotation_DateTimeRequestVO{_marketID:1,}"));
}

// Reads one whole message (type byte included) as the receive thread does.
std::shared_ptr<Quotation_ResponseVO> read(const QByteArray& bytes, qint64* left = nullptr)
{
    // The outer stream reads through this one, so it has to stay alive while reading; it is also
    // what knows how many bytes are left.
    NSDataInputStream source(bytes);
    DataInputStream in(source);
    // The type has to be taken off first, since the reader chosen by it starts at the body.
    const quint8 type = in.readByte();
    auto response = Quotation_ResponseVO::getResponseVOByProtocolType(type, in);
    // Not reached when the reader throws, so the caller's value then stays as it was.
    if (left) *left = source.remaining();
    return response;
}

// Gives the response as its concrete type. A wrong type throws std::bad_cast instead of yielding a
// null pointer, but the response itself must not be null, which callers check first.
template <class R>
const R& as(const std::shared_ptr<Quotation_ResponseVO>& r)
{
    return dynamic_cast<const R&>(*r);
}

TEST(QuotationMessagesTest, ResponsesAreReadIntoTheirRecords)
{
    // Each row holds a complete message and a function that inspects the record read from it.
    // Floats appear as their IEEE 754 bits, for example 42C80000 for 100 and 42CA0000 for 101.
    const struct {
        const char* name;
        const char* bytes;
        std::function<void(const std::shared_ptr<Quotation_ResponseVO>&)> check;
    } rows[] = {
        {"market list without markets still carries its interval", "01 00000000 0000003C",
         [](const auto& r) {
             const auto& m = as<Quotation_MarketInfoResponseVO>(r);
             EXPECT_TRUE(m.marketInfoArray.isEmpty());
             // 3C is 60. The interval follows the list, so a count of zero must not end the
             // reading early.
             EXPECT_EQ(m.timeInterval, 60);
         }},
        {"market list: Chinese name, empty name, invalid UTF-8 name",
         "01 00000003 0002 3131 0003 E794B2 00000002 00000003"
         " 0002 3331 0000 00000003 00000000"
         " 0002 3431 0002 FFFE 00000001 00000001 00000000",
         [](const auto& r) {
             const auto& m = as<Quotation_MarketInfoResponseVO>(r);
             ASSERT_EQ(m.marketInfoArray.size(), 3);
             EXPECT_EQ(m.marketInfoArray[0].marketName, QStringLiteral("甲"));
             EXPECT_EQ(m.marketInfoArray[0].marketType, 2);
             EXPECT_EQ(m.marketInfoArray[0].commodityNum, 3);
             // A count of 0 gives an empty string that is not null, while the bytes FF FE, which
             // are not UTF-8, give a null one. Callers can thus tell an empty name from an
             // unreadable one.
             EXPECT_FALSE(m.marketInfoArray[1].marketName.isNull());
             EXPECT_TRUE(m.marketInfoArray[1].marketName.isEmpty());
             EXPECT_TRUE(m.marketInfoArray[2].marketName.isNull());
             EXPECT_EQ(m.marketInfoArray[2].marketID, QStringLiteral("41"));
         }},
        {"property: commodity code first, no pinyin and no sections, then the price step",
         "03 013403E5 0001C908 00000001"
         " 0002 5431 0002 3431 3F800000 0003 E98791 00000000 0000 0000 00000000 00000000 3D4CCCCD",
         [](const auto& r) {
             const auto& m = as<Quotation_CommodityPropertyResponseVO>(r);
             // Dates arrive as plain integers and are not checked against the calendar: 013403E5
             // is 20186085, whose month would be 60, and it is kept as it is.
             EXPECT_EQ(m.date, 20186085);
             EXPECT_EQ(m.time, 117000);
             ASSERT_EQ(m.commodityPropertyArray.size(), 1);
             const auto& p = m.commodityPropertyArray[0];
             // In this message the commodity code comes before the market ID, the reverse of the
             // quote. Swapping the two reads would still succeed and merely exchange the values.
             EXPECT_EQ(p.commodityID, QStringLiteral("T1"));
             EXPECT_EQ(p.marketID, QStringLiteral("41"));
             EXPECT_EQ(p.commodityName, QStringLiteral("金"));
             EXPECT_FLOAT_EQ(p.unit, 1.0f);
             EXPECT_TRUE(p.pinyinArray.isEmpty());
             EXPECT_TRUE(p.tradeSecNoArray.isEmpty());
             // The last float, 3D4CCCCD, is the price step 0.05, which needs two decimals.
             EXPECT_EQ(p.getPrecision(), 2);
         }},
        {"property with pinyin and section numbers",
         "03 00000000 00000000 00000001"
         " 0002 5431 0002 3431 3F800000 0000 00000003 0000 0000 00000002 0002 4A4A 0001 4A 00000002 00000001 00000002"
         " 3FC00000",
         [](const auto& r) {
             // value(0) returns a default record if the list is empty, so a failed read shows as
             // failed expectations instead of an access past the end. The reference keeps that
             // returned copy alive.
             const auto& p = as<Quotation_CommodityPropertyResponseVO>(r).commodityPropertyArray.value(0);
             EXPECT_EQ(p.pinyinArray, (QStringList{QStringLiteral("JJ"), QStringLiteral("J")}));
             EXPECT_EQ(p.tradeSecNoArray, (QList<int>{1, 2}));
             EXPECT_EQ(p.status, 3);
             // The step 3FC00000 is 1.5 and would need just one decimal.
             EXPECT_EQ(p.getPrecision(), 2);   // an index commodity, whatever its step
         }},
        {"quote with one order-book level",
         "04 0002 3431 0002 5431 01352509 00016B48 42C80000 42CA0000 42CC0000 42C60000 42C90000"
         " 00000000000003E8 40F86A0000000000 00000005 3F000000 3F800000 42C88000 00000064 42C40000"
         " FFFFFFFF 0000000A 0000000B 00000001 42C80000 00000007 42CA0000 00000008 0000",
         [](const auto& r) {
             const auto& q = as<Quotation_QuoteResponseVO>(r).quote;
             EXPECT_EQ(q.tradeDate, 20260105);
             EXPECT_EQ(q.tradeTime, 93000);
             // The two integers are joined into one moment: 20260105 and 93000, read as hhmmss,
             // give 09:30:00 on 5 January 2026.
             EXPECT_EQ(q.time(), QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
             EXPECT_FLOAT_EQ(q.curPrice, 100.5f);
             EXPECT_EQ(q.totalAmount, 1000);
             EXPECT_DOUBLE_EQ(q.totalMoney, 100000.0);
             // FFFFFFFF has to be read as signed, because a reserve can shrink.
             EXPECT_EQ(q.reserveChange, -1);
             ASSERT_EQ(q.bsArray.size(), 1);
             // A level is buy price, buy amount, sell price, sell amount: 100, 7, 101, 8. Values
             // that differ from one another reveal a mixed-up order.
             EXPECT_FLOAT_EQ(q.bsArray[0].sellPrice, 101.0f);
             EXPECT_EQ(q.bsArray[0].sellAmount, 8);
             EXPECT_TRUE(q.moreStr.isEmpty());
         }},
        {"own commodities: volumes as ints",
         "13 00000001 0002 3431 0002 5431 42C80000 42C80000 42C80000 42C80000 42C80000 42CA0000"
         " 0000000000000064 4059000000000000 00000003 00000000 00000000 00000000 0000000C 00000001 00000002"
         " 42C80000 42CA0000 0000",
         [](const auto& r) {
             const auto& q = as<Quotation_MyCommodityResponseVO>(r).myCommodityArray.value(0);
             // The volume takes four bytes here, 00000003, although the ranking rows carry the
             // same field in eight. Reading the wrong width would shift everything behind it.
             EXPECT_EQ(q.curAmount, 3);
             EXPECT_EQ(q.reserveCount, 12);
             EXPECT_EQ(q.sellAmount, 2);
             EXPECT_FLOAT_EQ(q.sellPrice, 101.0f);
         }},
        {"ranking: volumes as longs",
         "1A 0002 3431 FFFFFFFF 07 01 00 00000001 00000001 00000009 00000001"
         " 0002 3431 0002 5431 42C80000 42C80000 42C80000 42C80000 42C80000 42CA0000"
         " 0000000000000064 4059000000000000 0000000100000000 00000000 00000000 00000000 000000000000000C"
         " 0000000000000001 0000000000000002 42C80000 42CA0000 0000"
         " 4059000000000000 000000000000000A 0000000000000000 01352509 00016B48",
         [](const auto& r) {
             const auto& s = as<Quotation_SortResponseVO>(r);
             EXPECT_EQ(s.flag, 7);
             // The total of 9 is separate from the number of rows in this message, which is 1, so
             // it must not be used as the length of the list.
             EXPECT_EQ(s.totalNum, 9);
             ASSERT_EQ(s.sortArray.size(), 1);
             // 0x100000000 is 2^32, a value whose low 32 bits are all zero; a reader using four
             // bytes would return 0 for it.
             EXPECT_EQ(s.sortArray[0].curAmount, 0x100000000ll);
             EXPECT_EQ(s.sortArray[0].reserveCount, 12);
             EXPECT_EQ(s.totalAmount, 10);
             EXPECT_EQ(s.time, 93000);
         }},
        {"ranking with no rows goes straight on to the market's turnover",
         "1A 0002 3431 FFFFFFFF 00 01 00 00000000 00000000 00000000 00000000"
         " 4059000000000000 0000000000000005 0000000000000000 01352509 00016B48",
         [](const auto& r) {
             const auto& s = as<Quotation_SortResponseVO>(r);
             EXPECT_TRUE(s.sortArray.isEmpty());
             // 4059000000000000 is the double 100.0, and it directly follows the row count of
             // zero.
             EXPECT_DOUBLE_EQ(s.totalTradeMoney, 100.0);
             EXPECT_EQ(s.totalAmount, 5);
             EXPECT_EQ(s.date, 20260105);
         }},
        {"a tick number above 2^31 is kept whole",
         "07 0002 3431 0002 5431 01 0000000180000000 FFFFFFFFFFFFFFFF 00000001"
         " 0133F8A5 0001C908 0000000180000000 00000010 42C80000 42C80000 42CA0000 0000000000000064"
         " 4059000000000000 00000001 00000002 42C80000 0000 0002 6F6B",
         [](const auto& r) {
             const auto& b = as<Quotation_BillDataResponseVO>(r);
             EXPECT_TRUE(b.isJoinCalculate);
             // 0x180000000 is 2^32 + 2^31. Its low half alone is 80000000, which would be negative
             // as a signed 32-bit number.
             EXPECT_EQ(b.startNum, 0x180000000ll);
             ASSERT_EQ(b.billDataArray.size(), 1);
             EXPECT_EQ(b.billDataArray[0].num, 0x180000000ll);
             EXPECT_EQ(b.billDataArray[0].closeAmount, 2);
             EXPECT_EQ(b.moreStr, QStringLiteral("ok"));
         }},
        {"K-line bar: high and low come before open and close",
         "15 0002 3431 0002 5431 FFFE 00000001 00000001"
         " 000000000133F8A5 42CC0000 42C60000 42C80000 42CA0000 00000000000003E8 40F86A0000000000 42C90000"
         " 0000000000000010",
         [](const auto& r) {
             const auto& k = as<Quotation_KLineResponseVO>(r);
             EXPECT_EQ(k.commodityInfo, Quotation_CommodityInfo(QStringLiteral("41"), QStringLiteral("T1")));
             // The bytes FFFE form a signed 16-bit number, -2; read as unsigned they would give
             // 65534.
             EXPECT_EQ(k.preFileNO, -2);
             ASSERT_EQ(k.kLineDataArray.size(), 1);
             // The four prices are 102, 99, 100 and 101 in wire order. Reading them as open, high,
             // low, close would still produce a bar, but a wrong one, so all four are checked.
             EXPECT_FLOAT_EQ(k.kLineDataArray[0].highPrice, 102.0f);
             EXPECT_FLOAT_EQ(k.kLineDataArray[0].lowPrice, 99.0f);
             EXPECT_FLOAT_EQ(k.kLineDataArray[0].openPrice, 100.0f);
             EXPECT_FLOAT_EQ(k.kLineDataArray[0].closePrice, 101.0f);
             EXPECT_EQ(k.kLineDataArray[0].reserveCount, 16);
         }},
        {"trade sections across midnight",
         "08 0002 3431 00000001 00000001 01352509 00000834 0135250A 000000E6 0135250A 00000001",
         [](const auto& r) {
             const auto& t = as<Quotation_TradeSectionResponseVO>(r);
             ASSERT_EQ(t.tradeSetionArray.size(), 1);
             // 834 is 2100 and E6 is 230, so these times are hhmm without seconds, unlike the
             // hhmmss of the quotes. The end is smaller than the beginning because it lies on the
             // next day.
             EXPECT_EQ(t.tradeSetionArray[0].beginTime, 2100);
             EXPECT_EQ(t.tradeSetionArray[0].endTime, 230);
             // 0135250A is 20260106: a section opened on the evening of the 5th counts towards the
             // trade date of the 6th.
             EXPECT_EQ(t.tradeSetionArray[0].tradeDate, 20260106);
         }},
        {"cross-market ranking", "1B 00000003 0000000A 00000001 0002 3431 0002 5431 0003 E98791 42C80000 02 3F000000",
         [](const auto& r) {
             const auto& s = as<Quotation_MarketSortResponseVO>(r);
             ASSERT_EQ(s.marketSortArray.size(), 1);
             EXPECT_EQ(s.marketSortArray[0].commodotyName, QStringLiteral("金"));
             // The status is a single byte between two floats; read as an integer, it would
             // swallow part of the value.
             EXPECT_EQ(s.marketSortArray[0].status, 2);
             EXPECT_FLOAT_EQ(s.marketSortArray[0].value, 0.5f);
         }},
        {"variety tree from JSON",
         "19 00000001 0037 5B7B226964223A352C22706172656E744E6F64654944223A302C226E616D65223A22E98791222C2263686"
         "96C644E6F6465223A5B5D7D5D",
         [](const auto& r) {
             const auto& b = as<Quotation_BreedInfoResponseVO>(r);
             // The text is counted in bytes as other strings are: 0037 is 55. The single node
             // checked here comes from parsing it as JSON.
             ASSERT_EQ(b.breedInfoArray.size(), 1);
             EXPECT_EQ(b.breedInfoArray[0].breedID, 5);
             EXPECT_EQ(b.breedInfoArray[0].breedName, QStringLiteral("金"));
         }},
        {"variety tree with an empty text has no nodes", "19 00000001 0000",
         [](const auto& r) { EXPECT_TRUE(as<Quotation_BreedInfoResponseVO>(r).breedInfoArray.isEmpty()); }},
        {"server name", "16 0004 E6BC94E7", [](const auto& r) {
             // Four bytes that end inside a character are no text.
             EXPECT_TRUE(as<Quotation_ServerNameResponseVO>(r).serverName.isNull());
         }},
        {"dictionaries are read whole so the stream stays aligned", "0F 00000001 0001 41 0003 E98791",
         [](const auto& r) {
             EXPECT_EQ(as<Quotation_IndustryDictResponseVO>(r).industryDictArray.value(0).industryName,
                       QStringLiteral("金"));
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts at a value that no complete read leaves behind, so the later comparison with 0
        // cannot pass by accident.
        qint64 left = -1;
        std::shared_ptr<Quotation_ResponseVO> response;
        ASSERT_NO_THROW(response = read(hex(row.bytes), &left));
        // Ends the test before the check function could dereference a null response.
        ASSERT_TRUE(response);
        // Applies to all rows: a field missing at the end of a reader shows here even when the
        // fields that were checked are right.
        EXPECT_EQ(left, 0) << "the reader stopped before the end of the message";
        row.check(response);
    }
}

TEST(QuotationMessagesTest, ATypeWithoutReaderIsSteppedOverOnlyWhenItsLengthIsKnown)
{
    // Behind each type a date-and-time answer for market "1": it must never be read out of
    // the unknown message's body.
    const QByteArray next = hex("09 0001 31 0133F8A5 0001E240");
    for (const char* type : {"02", "05", "0A", "0B", "11", "12", "14", "17", "18", "1C", "FF"}) {
        SCOPED_TRACE(type);
        // Without a reader or a known length there is no telling where the next message begins, so
        // reading on would take body bytes for types. The exception says that the position in the
        // stream is lost.
        EXPECT_THROW(read(hex(type) + next), Quotation_StreamOutOfStepException);
    }
    // The current-page notice (an int) has a known layout: its body is stepped over and
    // the stream stays in step.
    NSDataInputStream source(hex("0D 00000004") + next);
    DataInputStream in(source);
    // A null response without an exception means the message was understood well enough to skip,
    // and the four body bytes are gone from the stream.
    EXPECT_FALSE(Quotation_ResponseVO::getResponseVOByProtocolType(in.readByte(), in));
    // Reads the next type byte from the same stream. It is 09 only if exactly four bytes were
    // skipped before.
    const auto following = Quotation_ResponseVO::getResponseVOByProtocolType(in.readByte(), in);
    ASSERT_TRUE(following);
    EXPECT_EQ(as<Quotation_DateTimeResponseVO>(following).marketID, QStringLiteral("1"));
    EXPECT_EQ(as<Quotation_DateTimeResponseVO>(following).date, 20183205);
    EXPECT_EQ(source.remaining(), 0);
}

TEST(QuotationMessagesTest, ABodyCutShortOrAHugeCountIsNeverARecord)
{
    // Each entry breaks off at a different depth. The first promises a string of 2 bytes and
    // supplies one; the third promises three markets and ends within the first.
    const char* cut[] = {
        "04 0002 3431 0002 54",                      // ends inside a string
        "09 0001 31 0133F8A5",                       // ends before the time
        // Counts within their caps over a short body end with the bytes.
        "01 00000003 0002 3131 0000 00000002",
        "1A 0002 3431 FFFFFFFF 00 00 00 00000000 00000000 00000000 00000005",
    };
    for (const char* bytes : cut) {
        SCOPED_TRACE(bytes);
        // Running out of bytes has its own exception type, distinct from the refusal of a count
        // tested below.
        EXPECT_THROW(read(hex(bytes)), TruncatedDataException);
    }
    // A count beyond its list's cap is refused before a single item is read, however many
    // bytes would follow.
    const QByteArray plenty(64 * 1024, '\0');
    // Several counts are just beyond a round limit: 3E9 is 1001, 4E21 is 20001, 41 is 65 and 186A1
    // is 100001. The others use 7FFFFFFF, the largest positive 32-bit integer. Inner lists, such
    // as the names within one commodity, are bounded like the outer ones.
    const char* huge[] = {
        "01 7FFFFFFF 0002 3131 0000 00000002",                                // markets
        "01 000003E9",                                                        // 1001 markets
        "1A 0002 3431 FFFFFFFF 00 00 00 00000000 00000000 00000000 7FFFFFFF", // ranking rows
        "03 00000000 00000000 00004E21",                                      // 20001 commodities
        // One commodity whose section-number count is beyond any market's sections.
        "03 00000000 00000000 00000001 0002 5431 0002 3431 3F800000 0000 00000000 0000 0000 00000000 7FFFFFFF",
        "03 00000000 00000000 00000001 0002 5431 0002 3431 3F800000 0000 00000000 0000 0000 00000041",   // 65 names
        "07 0002 3431 0002 5431 01 0000000000000000 FFFFFFFFFFFFFFFF 000186A1",   // 100001 ticks
        "15 0002 3431 0002 5431 0000 00000001 000186A1",                        // 100001 bars
    };
    for (const char* bytes : huge) {
        SCOPED_TRACE(bytes);
        // The exception type matters: a TruncatedDataException would mean that the count had been
        // accepted and items were already being read.
        EXPECT_THROW(read(hex(bytes) + plenty), Quotation_StreamOutOfStepException);
    }
}

} // namespace
