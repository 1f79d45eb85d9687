/*
 * Checks the records for three commodity lists, the sign-in pair and the feedback message, from
 * request XML through parsed replies to copies and archives. Requests come from a table of
 * builders that expectRequestDocuments walks. Replies are literal XML handed to setValueFromXmlStr
 * together with a request object of the same exchange, and the parsed rows are then compared by
 * their exact description text. Equality, copying and archiving are tested on rows filled by hand,
 * where a null string and an empty one count as different states.
 */
#include "PlatformRecords/CommodityRecords.h"
#include "RecordTestSupport.h"
#include "platform/KeyedArchive.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(CommodityRecords, RequestDocuments)
{
    // A case holds a label, a builder for the request, the request name and the expected inner
    // elements in order. No builder sets PC9 or 5501, so both come from session<T>(). The three
    // list requests send the first one as SFSBM, while sign-in and feedback send it as PINSCODE.
    const RequestCase cases[] = {
        {"traded", [] { return session<Framework_TradedCommoditiesRequestVO>(); }, "sssp",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"subscribing", [] { return session<Framework_SubscribingCommodityRequestVO>(); }, "zzsgsp",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"will subscribe", [] { return session<Framework_WillSubscribeCommodityRequestVO>(); }, "jjsgsp",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"sign-in: the answer travels as num1, the device as num2",
         [] {
             auto r = session<Framework_CheckBeansRequestVO>();
             r->protectAnswer = QStringLiteral("A1");
             r->devideID = QStringLiteral("D1");
             return r;
         },
         "sign", "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><num1>A1</num1><num2>D1</num2>"},
        {"sign-in count", [] { return session<Framework_GetCheckCountsRequestVO>(); }, "signquery",
         "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID>"},
        {"feedback as the screen builds it",
         [] {
             // The message holds &, < and >, which must come out as entities or the document would
             // no longer parse. The contact is empty and the builder sets no device or market, yet
             // CONTACT, DEVICEID and MARKETID are still expected as empty elements: a field
             // without a value does not drop its element.
             auto r = session<Rurariv_FeedbackRequestVO>();
             r->ideaStyle = QStringLiteral("2");
             r->ideaMessage = QStringLiteral("行情刷新 & 下单 <慢>");
             r->contact = QStringLiteral("");
             return r;
         },
         "feedback",
         "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><IDEASTYLE>2</IDEASTYLE>"
         "<IDEAMESSAGE>行情刷新 &amp; 下单 &lt;慢&gt;</IDEAMESSAGE><CONTACT></CONTACT><DEVICEID></DEVICEID><MARKETID></MARKETID>"},
    };
    expectRequestDocuments(cases);
}

TEST(CommodityRecords, ListRepliesAndRowDescriptions)
{
    Framework_TradedCommoditiesRequestVO treq;
    Framework_TradedCommoditiesResponseVO trep;
    trep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='sssp'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><SCBH>3086</SCBH><SPDM>AG01</SPDM><SPMC>白银</SPMC><FXJ>5.00</FXJ><ZJJ>5.12</ZJJ><LXZT>3</LXZT><ZF>2.4%</ZF>"
        "<SCRQ>2024-01-05</SCRQ></REC>"
        "<REC><SCBH>3086</SCBH><SPDM>CU02</SPDM></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &treq);
    // ASSERT stops the test here on a wrong count, because the next lines index into the list. The
    // second row carries just two elements, so a sparse row must still be counted.
    ASSERT_EQ(trep.resultList->recs.size(), 2);
    // Values stay the text the server sent: 5.00 keeps its zeros and 2.4% its sign. The labels are
    // the property names, not the element names, so ZJJ shows up as yestodayBlancePrice.
    EXPECT_EQ(trep.resultList->recs[0]->description(),
              QStringLiteral("<Framework_TradedCommoditiesResponseRecVO marketID=3086,commodityID=AG01,commodityName=白银,"
                             "issuePrice=5.00,yestodayBlancePrice=5.12,limitCount=3,uprange=2.4%,listingDate=2024-01-05>"));
    // Unlike the rows, this result is compared only up to 0x, which leaves the digits after it
    // open.
    EXPECT_TRUE(trep.result->description().startsWith(QStringLiteral("<Framework_TradedCommoditiesResponseResultVO: 0x")));

    Framework_SubscribingCommodityRequestVO sreq;
    Framework_SubscribingCommodityResponseVO srep;
    srep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='zzsgsp'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><SCBH>3086</SCBH><SPDM>AU03</SPDM><SPMC>黄金</SPMC><TMID>1</TMID><FXJ>300</FXJ><FXL>10000</FXL>"
        "<SCRQ>2024-04-01</SCRQ></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &sreq);
    ASSERT_EQ(srep.resultList->recs.size(), 1);
    // Checked on the field itself, since the description cannot show whether TMID was read.
    EXPECT_EQ(srep.resultList->recs[0]->tradeModeID, QStringLiteral("1"));
    // The trade mode is not printed.
    EXPECT_EQ(srep.resultList->recs[0]->description(),
              QStringLiteral("<Framework_SubscribingCommodityResponseRecVO marketID=3086,commodityID=AU03,commodityName=黄金,"
                             "price=300,quantity=10000,listingDate=2024-04-01>"));

    Framework_WillSubscribeCommodityRequestVO wreq;
    Framework_WillSubscribeCommodityResponseVO wrep;
    wrep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='jjsgsp'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><SCBH>3086</SCBH><SPDM>PT04</SPDM><SPMC>铂金</SPMC><FXJ>220</FXJ><KSGSL>5000</KSGSL><RKSL>6000</RKSL>"
        "<SGRQ>2024-05-01</SGRQ><SCRQ>2024-05-10</SCRQ></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &wreq);
    ASSERT_EQ(wrep.resultList->recs.size(), 1);
    // FXJ fills issuePrice here and in the traded rows, but price in the subscribing rows. The two
    // quantities differ (5000 and 6000), as do the two dates, so a swapped mapping would show in
    // the text.
    EXPECT_EQ(wrep.resultList->recs[0]->description(),
              QStringLiteral("<Framework_WillSubscribeCommodityResponseRecVO marketID=3086,commodityID=PT04,commodityName=铂金,"
                             "issuePrice=220,issueQTY=5000,storageQTY=6000,issueDate=2024-05-01,listingDate=2024-05-10>"));
}

TEST(CommodityRecords, RowsEqualByMarketAndCommodity)
{
    // This row has a name and no price, while the rows built in the loop have a price and no name.
    // Even the first case therefore differs in two fields, and equality can rest on the two ids
    // alone.
    Framework_TradedCommoditiesResponseRecVO silver;
    silver.marketID = QStringLiteral("3086");
    silver.commodityID = QStringLiteral("AG01");
    silver.commodityName = QStringLiteral("白银");

    struct Case {
        const char* name;
        const char* market;
        const char* commodity;
        bool equal;
    } cases[] = {
        {"same market and commodity, other fields differ", "3086", "AG01", true},
        {"same market, other commodity", "3086", "CU02", false},
        {"other market, same commodity", "3087", "AG01", false},
        {"nil commodity matches nothing", "3086", nullptr, false},
    };
    for (const auto& c : cases) {
        Framework_TradedCommoditiesResponseRecVO other;
        other.marketID = QString::fromLatin1(c.market);
        // A null entry skips the assignment, so commodityID keeps its default null state, which is
        // what the last case is about.
        if (c.commodity) other.commodityID = QString::fromLatin1(c.commodity);
        other.issuePrice = QStringLiteral("9");
        // Both directions are compared because the nil id sits on one side only: a comparison that
        // looked at just the receiver's ids could answer differently when the rows change places.
        EXPECT_EQ(silver.isEqual(&other), c.equal) << c.name;
        EXPECT_EQ(other.isEqual(&silver), c.equal) << c.name;
    }

    // A row of another list never equals this one.
    Framework_WillSubscribeCommodityResponseRecVO willSilver;
    // With both ids taken over from silver, the record type is the one thing left that can make
    // the two rows unequal.
    willSilver.marketID = silver.marketID;
    willSilver.commodityID = silver.commodityID;
    EXPECT_FALSE(silver.isEqual(&willSilver));
    EXPECT_FALSE(willSilver.isEqual(&silver));

    // A copy is equal and fills nil fields with the empty text.
    auto copy = silver.copy();
    // The copy differs from its source in the fields that went from null to empty, yet it stays
    // equal because neither id changed. The operator on the next line must give the same answer as
    // isEqual.
    EXPECT_TRUE(silver.isEqual(copy.get()));
    EXPECT_TRUE(*copy == silver);
    // isEmpty() is also true for a null QString, so the isNull() part is what proves that the copy
    // filled the field.
    EXPECT_TRUE(copy->listingDate.isEmpty() && !copy->listingDate.isNull());
    Framework_SubscribingCommodityResponseRecVO nameless;
    nameless.marketID = QStringLiteral("3086");
    EXPECT_TRUE(nameless.copy()->commodityName.isEmpty() && !nameless.copy()->commodityName.isNull());
}

TEST(CommodityRecords, RowsArchiveByElementName)
{
    Framework_WillSubscribeCommodityResponseRecVO row;
    row.marketID = QStringLiteral("3086");
    row.commodityID = QStringLiteral("PT04");
    // Set to the empty text on purpose, while issueDate stays null: the round trip below has to
    // bring back both states as they were.
    row.storageQTY = QStringLiteral("");
    KeyedArchive coder;
    row.encodeWithCoder(coder);
    // Archive keys are the element names of the protocol, so SPDM holds the commodity and the
    // property name must not occur as a key. Renaming an element would therefore also change what
    // older archives can be read with.
    EXPECT_EQ(coder.decodeString(QStringLiteral("SPDM")), QStringLiteral("PT04"));
    EXPECT_FALSE(coder.contains(QStringLiteral("commodityID")));

    Framework_WillSubscribeCommodityResponseRecVO back;
    // A leftover value in the target shows that decoding resets a field that had no value in the
    // source. Without that reset, "stale" would survive in a reused record.
    back.issueDate = QStringLiteral("stale");
    back.initWithCoder(coder);
    EXPECT_TRUE(back.isEqual(&row));
    EXPECT_TRUE(back.issueDate.isNull());
    EXPECT_TRUE(back.storageQTY.isEmpty() && !back.storageQTY.isNull());
}

TEST(CommodityRecords, SignInAndFeedbackResults)
{
    Framework_CheckBeansRequestVO signReq;
    Framework_CheckBeansResponseVO sign;
    sign.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='sign'><RESULT><RETCODE>0</RETCODE>"
                                           "<MESSAGE>签到成功</MESSAGE><CN>12</CN></RESULT></REP></DWIK_MOBILE>"),
                            &signReq);
    ASSERT_TRUE(sign.result);
    // The count comes from the CN element and stays text, whereas the return code is printed from
    // the common part of the result.
    EXPECT_EQ(sign.result->counts, QStringLiteral("12"));
    EXPECT_EQ(sign.result->description(), QStringLiteral("<Framework_CheckBeansResponseResultVO[retCode=0,message=签到成功,counts=12]>"));
    // The answer is a credential: masked wherever the request is logged.
    signReq.protectAnswer = QStringLiteral("A1");
    // The mask is six asterisks for an answer of two characters, so its length does not reveal the
    // length of the answer.
    EXPECT_TRUE(signReq.getMaskedXmlString(true).contains(QStringLiteral("<num1>******</num1>")));

    Framework_GetCheckCountsRequestVO countReq;
    Framework_GetCheckCountsResponseVO count;
    count.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='signquery'><RESULT><RETCODE>-5</RETCODE>"
                                            "<MESSAGE>未登录</MESSAGE></RESULT></REP></DWIK_MOBILE>"),
                             &countReq);
    // A failed reply still yields a result record, with the negative code and the message
    // readable. CN is absent here, so counts is nil and prints as (null).
    EXPECT_EQ(count.result->description(),
              QStringLiteral("<Framework_GetCheckCountsResponseResultVO[retCode=-5,message=未登录,counts=(null)]>"));

    Rurariv_FeedbackRequestVO fbReq;
    Rurariv_FeedbackResponseVO fb;
    fb.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='feedback'><RESULT><RETCODE>0</RETCODE>"
                                         "<MESSAGE></MESSAGE></RESULT></REP></DWIK_MOBILE>"),
                          &fbReq);
    // The pointer is asserted before it is used, because reading the code through a null result
    // would crash the test run instead of failing this one test.
    ASSERT_TRUE(fb.result);
    EXPECT_EQ(fb.result->retCode(), 0);
}
