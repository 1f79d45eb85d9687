/*
 * Covers the member-related exchanges: following, rating, online account opening, the member
 * directory and the product, order and investment lists. Requests are checked through one table of
 * builders, and replies are parsed from literal XML and compared by field and by exact
 * description. The row tests then look at equality, copying and archiving, whose handling of nil
 * fields differs from one record type to the next. The product ranking gets a test of its own
 * because its trade mode is computed from a code on reading.
 */
#include "PlatformRecords/MemberRecords.h"
#include "RecordTestSupport.h"
#include "platform/KeyedArchive.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

TEST(MemberRecords, RequestDocuments)
{
    // Builders that start from session<T>() get PC9 and 5501 without setting them. Those that use
    // make_shared get neither, so their expected text has no session elements unless the builder
    // sets them itself.
    const RequestCase cases[] = {
        {"paid ranking has no elements", [] { return std::make_shared<Framework_MemberInfoPaidListingRequestVO>(); },
         "cxjjpmhyxx", ""},
        {"follow",
         [] {
             auto r = session<Framework_UserFocusMemberRequestVO>();
             r->memberID = QStringLiteral("M01");
             return r;
         },
         "yhgzhy", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>M01</HYBH>"},
        {"unfollow",
         [] {
             // The body is the same as for following a member; the request name alone tells the
             // server which of the two is meant.
             auto r = session<Framework_UserFocusMemberCancelRequestVO>();
             r->memberID = QStringLiteral("M01");
             return r;
         },
         "yhqxgzhy", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>M01</HYBH>"},
        {"follower counts", [] { return session<YR_FocusNumberRequest>(); }, "cxgzhyyhsl",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"rate a member",
         [] {
             auto r = session<Framework_RatingsforMemberRequestVO>();
             r->memberID = QStringLiteral("M01");
             r->grading = QStringLiteral("5");
             return r;
         },
         "hypf", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>M01</HYBH><FS>5</FS>"},
        {"all ratings", [] { return session<Framework_QueryMemberGradingRequestVO>(); }, "cxhyzhpf",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"applied accounts",
         [] {
             auto r = session<Framework_OpenedAccountInfoRequestVO>();
             r->memberID = QStringLiteral("M01");
             return r;
         },
         "cxysqzxkhxx", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>M01</HYBH>"},
        {"open an account online",
         [] {
             // Several markets travel as one comma-separated text in a single SCBH element. No
             // value is set for WXH, which is still expected as an empty element at the end.
             auto r = session<Framework_OpenAcountOnlineRequestVO>();
             r->userID = QStringLiteral("u1");
             r->memberID = QStringLiteral("M01");
             r->marketIDs = QStringLiteral("3086,3087");
             r->phone = QStringLiteral("13800000000");
             r->activeCode = QStringLiteral("482913");
             return r;
         },
         "zxkhsh",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><YHM>u1</YHM><HYBH>M01</HYBH><SCBH>3086,3087</SCBH>"
         "<SJH>13800000000</SJH><YZM>482913</YZM><WXH></WXH>"},
        {"SMS code for the application",
         [] {
             // This request has no session elements. Its phone comes before the member, the other
             // way round from the application above, so the order of elements belongs to each
             // request type and cannot be shared.
             auto r = std::make_shared<Framework_GetOpenAcountValidateCodeRequestVO>();
             r->userID = QStringLiteral("u1");
             r->phone = QStringLiteral("13800000000");
             r->memberID = QStringLiteral("M01");
             return r;
         },
         "zxkhsqhqyzm", "<YHM>u1</YHM><SJH>13800000000</SJH><HYBH>M01</HYBH>"},
        {"member directory",
         [] {
             // No member is given, yet HYBH is still sent empty ahead of the update time.
             auto r = std::make_shared<Framework_QureyAllMemberInfoRequestVO>();
             r->uptime = QStringLiteral("20240301");
             return r;
         },
         "cxsyhyxx", "<HYBH></HYBH><GXSJ>20240301</GXSJ>"},
        {"followed members", [] { return session<Framework_QueryUserFoucsMembersRequestVO>(); }, "cxyhgzhy",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID>"},
        {"account opening services",
         [] {
             auto r = std::make_shared<Framework_OpeningAccountByMemberIDRequestVO>();
             r->memberID = QStringLiteral("M01");
             return r;
         },
         "hykhfw", "<HYBH>M01</HYBH>"},
        {"product ranking",
         [] {
             auto r = std::make_shared<Rurariv_ChartsIssueRequestVO>();
             r->count = QStringLiteral("10");
             return r;
         },
         "tzprank", "<N>10</N>"},
        {"order ranking",
         [] {
             auto r = std::make_shared<Rurariv_ChartsTimebargainRequestVO>();
             r->count = QStringLiteral("5");
             return r;
         },
         "ddrank", "<N>5</N>"},
        {"investment markets",
         [] {
             // Built without the session helper, so both session values are set by hand, the first
             // under the property name pindCode. The unset update time is sent as an empty UPTIME.
             auto r = std::make_shared<Rurariv_InvestRequestVO>();
             r->pindCode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->marketID = QStringLiteral("3086");
             return r;
         },
         "iinfo", "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><MARKETID>3086</MARKETID><UPTIME></UPTIME>"},
    };
    expectRequestDocuments(cases);

    // The SMS code never reaches a log line.
    Framework_OpenAcountOnlineRequestVO open;
    // The request is built directly with nothing but the code, so the check cannot be blurred by
    // other fields. It looks for the digits anywhere in the text, not just inside YZM.
    open.activeCode = QStringLiteral("482913");
    EXPECT_FALSE(open.getMaskedXmlString(true).contains(QStringLiteral("482913")));
}

TEST(MemberRecords, ResultsWithoutListDescribeTheirFields)
{
    Framework_QueryMemberGradingRequestVO req;
    Framework_QueryMemberGradingResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='cxhyzhpf'><RESULT><RETCODE>0</RETCODE>"
                                          "<MESSAGE></MESSAGE><FS>M01:4.5;M02:3</FS></RESULT></REP></DWIK_MOBILE>"),
                           &req);
    ASSERT_TRUE(rep.result);
    // The ratings of several members arrive in one text and are kept whole; splitting at the
    // semicolon and the colon is left to whoever uses the field.
    EXPECT_EQ(rep.result->gradings, QStringLiteral("M01:4.5;M02:3"));
    // The empty MESSAGE prints as nothing after retMessage=, whereas a nil field would print
    // (null).
    EXPECT_EQ(rep.result->description(),
              QStringLiteral("<Framework_QueryMemberGradingResponseResultVO[retCode=0,retMessage=,gradings=M01:4.5;M02:3]>"));

    Framework_OpenedAccountInfoRequestVO openedReq;
    Framework_OpenedAccountInfoResponseVO opened;
    opened.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='cxysqzxkhxx'><RESULT><RETCODE>1</RETCODE>"
                                             "<MESSAGE>ok</MESSAGE><SCBH>3086</SCBH><SJH>138</SJH><WXH>wx1</WXH></RESULT>"
                                             "</REP></DWIK_MOBILE>"),
                              &openedReq);
    // The return code is 1 here and the remaining fields are read all the same, so parsing does
    // not depend on a code of zero.
    EXPECT_EQ(opened.result->description(),
              QStringLiteral("<Framework_OpenedAccountInfoResponseResultVO[retCode=1,retMessage=ok,marketID=3086,phone=138,"
                             "weixinID=wx1]>"));
}

TEST(MemberRecords, DirectoryRowsParseCopyCompareArchive)
{
    Framework_QureyAllMemberInfoRequestVO req;
    Framework_QureyAllMemberInfoResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='cxsyhyxx'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><GXSJ>20240301</GXSJ></RESULT>"
        "<RESULTLIST><REC><BH>M01</BH><MC>华北会员</MC><TB>/m01.png</TB><ZT>1</ZT><PXH>1</PXH><SFZS>Y</SFZS>"
        "<SCBH>3086</SCBH><QC>华北商品会员有限公司</QC><BT>华北</BT><JSDZ>/qr/m01.png</JSDZ><XCTPDZ>/pub/m01.jpg</XCTPDZ></REC>"
        "<REC><BH>M02</BH><MC>华南会员</MC></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &req);
    ASSERT_TRUE(rep.result);
    EXPECT_EQ(rep.result->uptime, QStringLiteral("20240301"));
    ASSERT_EQ(rep.resultList->recs.size(), 2);
    // References into rows that rep holds; they stay usable because rep lives until the end of the
    // test.
    const auto& m1 = *rep.resultList->recs[0];
    const auto& m2 = *rep.resultList->recs[1];
    EXPECT_EQ(m1.publicityPicture, QStringLiteral("/pub/m01.jpg"));
    // Eleven elements are printed in a fixed order under their property names, including the
    // spelling memeberLongName, which is part of the expected text.
    EXPECT_EQ(m1.description(),
              QStringLiteral("<Framework_QureyAllMemberInfoResponseRecVO[memberID=M01,name=华北会员,logo=/m01.png,status=1,sort=1,"
                             "isShow=Y,marketIDs=3086,memeberLongName=华北商品会员有限公司,shortName=华北,barcodeUrl=/qr/m01.png,"
                             "publicityPicture=/pub/m01.jpg]>"));

    // The second row came with an id and a name only, so its logo is nil until the copy makes it
    // empty.
    auto copy = m2.copy();
    EXPECT_TRUE(copy->logo.isEmpty() && !copy->logo.isNull());
    EXPECT_EQ(copy->name, QStringLiteral("华南会员"));

    Framework_QureyAllMemberInfoResponseRecVO sameID;
    sameID.memberID = QStringLiteral("M01");
    sameID.name = QStringLiteral("other");
    // The names differ and the rows are still equal: the member id alone decides within this
    // record type.
    EXPECT_TRUE(m1.isEqual(&sameID));
    EXPECT_FALSE(m1.isEqual(&m2));
    Framework_QueryUserFoucsMembersResponseRecVO followed;
    followed.memberID = QStringLiteral("M01");
    // A followed-member row with the same id is a different type and must not match, whichever of
    // the two is asked.
    EXPECT_FALSE(m1.isEqual(&followed));
    EXPECT_FALSE(followed.isEqual(&m1));

    KeyedArchive coder;
    m1.encodeWithCoder(coder);
    Framework_QureyAllMemberInfoResponseRecVO back;
    // Starts from a blank record, so the values checked below can only come from the archive.
    back.initWithCoder(coder);
    EXPECT_EQ(back.memeberLongName, QStringLiteral("华北商品会员有限公司"));
    EXPECT_EQ(back.barcodeUrl, QStringLiteral("/qr/m01.png"));
    EXPECT_TRUE(back.isEqual(&m1));
}

TEST(MemberRecords, FollowedAndServiceRows)
{
    Framework_QueryUserFoucsMembersRequestVO req;
    Framework_QueryUserFoucsMembersResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='cxyhgzhy'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                          "<REC><HYBH>M01</HYBH></REC><REC><HYBH>M07</HYBH></REC></RESULTLIST></REP></DWIK_MOBILE>"),
                           &req);
    ASSERT_EQ(rep.resultList->recs.size(), 2);
    // The second row is checked rather than the first, which also shows that the rows keep the
    // order of the reply.
    EXPECT_EQ(rep.resultList->recs[1]->description(), QStringLiteral("<Framework_QueryUserFoucsMembersResponseRecVO[memberID=M07]>"));

    Framework_OpeningAccountByMemberIDRequestVO sreq;
    Framework_OpeningAccountByMemberIDResponseVO srep;
    srep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='hykhfw'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><SCBH>3086</SCBH><SCHYBH>101</SCHYBH><GWDZ>http://m01.cn</GWDZ><KHDZ>http://m01.cn/open</KHDZ></REC>"
        "<REC><SCBH>3087</SCBH><SCHYBH>201</SCHYBH></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &sreq);
    ASSERT_EQ(srep.resultList->recs.size(), 2);
    const auto& s1 = *srep.resultList->recs[0];
    EXPECT_EQ(s1.description(), QStringLiteral("<Framework_OpeningAccountByMemberIDResponseRecVO[marketID=3086,memberID=101,"
                                               "website=http://m01.cn,address=http://m01.cn/open]>"));
    // A service is one member in one market: the market alone does not make two rows equal.
    Framework_OpeningAccountByMemberIDResponseRecVO sameMarketOtherMember;
    sameMarketOtherMember.marketID = QStringLiteral("3086");
    sameMarketOtherMember.memberID = QStringLiteral("102");
    // The market is 3086 in both, and 101 against 102 must be enough to keep them apart. Setting
    // the member to 101 two lines on makes them equal although website and address are still
    // unset.
    EXPECT_FALSE(s1.isEqual(&sameMarketOtherMember));
    sameMarketOtherMember.memberID = QStringLiteral("101");
    EXPECT_TRUE(s1.isEqual(&sameMarketOtherMember));
    auto copy = srep.resultList->recs[1]->copy();
    // The second service has no GWDZ, so the website is nil in the source and empty in the copy;
    // the two ids are untouched and the rows stay equal.
    EXPECT_TRUE(copy->website.isEmpty() && !copy->website.isNull());
    EXPECT_TRUE(copy->isEqual(srep.resultList->recs[1].get()));
}

TEST(MemberRecords, ProductRankingTradeMode)
{
    // The first six entries are the whole mapping, for example 2 gives mode 1 and 5 gives mode 8.
    // The values 0 and 7 lie just outside the range, and whatever is not a code from 1 to 6 gives
    // the empty text.
    struct Case {
        const char* tmid; // nullptr: element absent
        const char* expected;
    } cases[] = {{"1", "4"}, {"2", "1"}, {"3", "3"}, {"4", "10"}, {"5", "8"}, {"6", "12"},
                 {"0", ""},  {"7", ""},  {"x", ""},  {"", ""},    {nullptr, ""},
                 // A code with text after it is no code of the chart: no mode is made up from "2".
                 {"2x", ""}, {"-1", ""},
                 // The code is a number: "01" is 1, "+6" is 6; "1.0" is none.
                 {"01", "4"}, {"+6", "12"}, {"1.0", ""}};
    for (const auto& c : cases) {
        // A new row for each case, because a mode that was set or copied stays fixed and would
        // hide the code of the next case.
        Rurariv_ChartsIssueResponseRecVO row;
        // For the absent element the code stays null, which must give the same empty mode as an
        // unknown code.
        if (c.tmid) row.tradeModelIDCode = QString::fromLatin1(c.tmid);
        EXPECT_EQ(row.tradeModelID(), QString::fromLatin1(c.expected)) << (c.tmid ? c.tmid : "absent");
        // Needed next to the comparison, as a null QString would also equal the expected empty
        // text.
        EXPECT_FALSE(row.tradeModelID().isNull());
    }

    Rurariv_ChartsIssueRequestVO req;
    Rurariv_ChartsIssueResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='tzprank'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
        "<REC><MID>3086</MID><V>1.2亿</V><U>3.5%</U><M>880000</M><Q>1200</Q><S>1</S><UN>0.5%</UN><I>AG01</I><TMID>5</TMID></REC>"
        "</RESULTLIST></REP></DWIK_MOBILE>"),
        &req);
    ASSERT_EQ(rep.resultList->recs.size(), 1);
    auto& row = *rep.resultList->recs[0];
    // The row brought TMID 5, and the mode is already the translated 8; the description prints
    // this 8 as well, not the raw code.
    EXPECT_EQ(row.tradeModelID(), QStringLiteral("8"));
    EXPECT_EQ(row.description(), QStringLiteral("<Rurariv_ChartsIssueResponseRecVO[marketID=3086,marketValue=1.2亿,increase=3.5%,"
                                                "tradeMoney=880000,tradeQuantity=1200,status=1,newsIncrease=0.5%,commodyID=AG01,"
                                                "tradeModelID=8]>"));
    // A mode set explicitly wins over the code: the row still has code 5, which would give 8.
    row.setTradeModelID(QStringLiteral("3"));
    EXPECT_EQ(row.tradeModelID(), QStringLiteral("3"));

    // The copy keeps empty properties empty and holds the mode as computed.
    Rurariv_ChartsIssueResponseRecVO sparse;
    // Code 4 stands for mode 10, and no other field is set, so the copy's handling of nil can be
    // seen too.
    sparse.tradeModelIDCode = QStringLiteral("4");
    auto copy = sparse.copy();
    // Nil stays nil in this copy, unlike in the directory rows, whose copy fills in the empty
    // text.
    EXPECT_TRUE(copy->marketID.isNull());
    EXPECT_EQ(copy->tradeModelID(), QStringLiteral("10"));
    // Code 1 would give mode 4 if it were translated again. The copy still answers 10, so changing
    // the code of a copied row has no effect on its mode.
    copy->tradeModelIDCode = QStringLiteral("1");
    EXPECT_EQ(copy->tradeModelID(), QStringLiteral("10"));

    KeyedArchive coder;
    sparse.encodeWithCoder(coder);
    Rurariv_ChartsIssueResponseRecVO back;
    back.initWithCoder(coder);
    // The archive brings back the raw code 4 rather than the mode 10 computed from it.
    EXPECT_EQ(back.tradeModelIDCode, QStringLiteral("4"));
    EXPECT_TRUE(back.marketID.isNull());
}

TEST(MemberRecords, OrderRankingAndInvestmentLists)
{
    Rurariv_ChartsTimebargainRequestVO req;
    Rurariv_ChartsTimebargainResponseVO rep;
    // Here U is the turnover quantity and Q the holding quantity.
    rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='ddrank'><RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST>"
                                          "<REC><MID>3086</MID><U>150</U><M>99000</M><Q>40</Q><S>1</S></REC>"
                                          "</RESULTLIST></REP></DWIK_MOBILE>"),
                           &req);
    ASSERT_EQ(rep.resultList->recs.size(), 1);
    const auto& r = *rep.resultList->recs[0];
    // The element letters are not shared between the rankings: in the product ranking U is the
    // increase and Q the traded quantity. Reusing that mapping here would give 40 for the traded
    // quantity instead of 150.
    EXPECT_EQ(r.tradeQuantity, QStringLiteral("150"));
    EXPECT_EQ(r.holdQuantity, QStringLiteral("40"));
    EXPECT_EQ(r.description(), QStringLiteral("<Rurariv_ChartsTimebargainResponseRecVO[marketID=3086,tradeQuantity=150,"
                                              "tradeMoney=99000,holdQuantity=40,status=1]>"));

    Rurariv_InvestRequestVO ireq;
    Rurariv_InvestResponseVO irep;
    irep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='iinfo'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UPTIME>20240301</UPTIME></RESULT>"
        "<RESULTLIST><REC><LID>3086</LID><NAME>北方</NAME><LOGO>/l.png</LOGO><URL>http://m</URL><ST>1</ST><SORT>2</SORT></REC>"
        "<REC><LID>3087</LID></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &ireq);
    // The result has an update time of its own, read from UPTIME, in addition to the code and the
    // message.
    EXPECT_EQ(irep.result->uptime, QStringLiteral("20240301"));
    EXPECT_EQ(irep.result->message(), QStringLiteral(""));
    // The list member is called REC in this reply, where the other replies of this test group use
    // recs.
    ASSERT_EQ(irep.resultList->REC.size(), 2);
    EXPECT_EQ(irep.resultList->REC[0]->marketURL, QStringLiteral("http://m"));
    auto copy = irep.resultList->REC[1]->copy();
    EXPECT_EQ(copy->marketID, QStringLiteral("3087"));
    // The second row has an id only, and its copy leaves the missing name null, as the product
    // ranking does.
    EXPECT_TRUE(copy->marketName.isNull());
}
