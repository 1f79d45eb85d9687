#include "PlatformRecords/AddressRecords.h"
#include "RecordTestSupport.h"
#include "platform/KeyedArchive.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

template <typename T>
void fillAddress(T& r)
{
    r.pinscode = QStringLiteral("PC9");
    r.sessionID = QStringLiteral("5501");
    r.name = QStringLiteral("张三");
    r.phone = QStringLiteral("13800000000");
    r.province = QStringLiteral("河北");
    r.city = QStringLiteral("石家庄");
    r.area = QStringLiteral("长安区");
    r.detailAddress = QStringLiteral("中山路1号 <3号楼>");
    r.isDefault = QStringLiteral("1");
}

} // namespace

TEST(AddressRecords, RequestDocuments)
{
    const RequestCase cases[] = {
        {"add: the server's ID travels empty between SESSIONID and XM",
         [] {
             auto r = std::make_shared<Framework_AddaddressRequestVO>();
             fillAddress(*r);
             return r;
         },
         "addaddress",
         "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><BH></BH><XM>张三</XM><PH>13800000000</PH><PC>河北</PC>"
         "<CT>石家庄</CT><DC>长安区</DC><DZ>中山路1号 &lt;3号楼&gt;</DZ><ST>1</ST>", true},
        {"add without blank elements leaves BH out",
         [] {
             auto r = std::make_shared<Framework_AddaddressRequestVO>();
             fillAddress(*r);
             return r;
         },
         "addaddress",
         "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><XM>张三</XM><PH>13800000000</PH><PC>河北</PC>"
         "<CT>石家庄</CT><DC>长安区</DC><DZ>中山路1号 &lt;3号楼&gt;</DZ><ST>1</ST>", false},
        {"change names the address",
         [] {
             auto r = std::make_shared<Framework_ChangeAddressRequestVO>();
             fillAddress(*r);
             r->addressID = QStringLiteral("A17");
             r->isDefault = QString();
             return r;
         },
         "modifyaddress",
         "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><BH>A17</BH><XM>张三</XM><PH>13800000000</PH><PC>河北</PC>"
         "<CT>石家庄</CT><DC>长安区</DC><DZ>中山路1号 &lt;3号楼&gt;</DZ><ST></ST>", true},
        {"delete",
         [] {
             auto r = std::make_shared<Framework_DelgateAddressRequestVO>();
             r->pinscode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->addressID = QStringLiteral("A17");
             return r;
         },
         "deladdress", "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID><BH>A17</BH>", true},
        {"default",
         [] {
             auto r = std::make_shared<Framework_SetDefaultAddressRequestVO>();
             r->addressID = QStringLiteral("A18");
             return r;
         },
         "defaultaddress", "<BH>A18</BH>", false},
        {"list",
         [] {
             auto r = std::make_shared<Framework_GetAddressInfoRequestVO>();
             r->pinscode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             return r;
         },
         "queryaddress", "<PINSCODE>PC9</PINSCODE><SESSIONID>5501</SESSIONID>", true},
    };
    expectRequestDocuments(cases);
}

TEST(AddressRecords, ChangeRepliesDescribeWithMessageLabel)
{
    auto rep = parseReply<Framework_DelgateAddressRequestVO, Framework_DelgateAddressResponseVO>(
        QStringLiteral("<DWIK_MOBILE><REP name='deladdress'><RESULT><RETCODE>-2</RETCODE>"
                       "<MESSAGE>地址不存在</MESSAGE></RESULT></REP></DWIK_MOBILE>"));
    ASSERT_TRUE(rep);
    ASSERT_TRUE(rep->result);
    EXPECT_EQ(rep->result->retCode(), -2);
    EXPECT_EQ(rep->result->description(), QStringLiteral("<Framework_DelgateAddressResponseResultVO[retCode=-2,message=地址不存在]>"));

    Framework_AddaddressResponseResultVO added;
    added.retCodeText = QStringLiteral("0");
    EXPECT_EQ(added.description(), QStringLiteral("<Framework_AddaddressResponseResultVO[retCode=0,message=(null)]>"));
}

TEST(AddressRecords, ListReplyRowsCopyEqualityArchive)
{
    Framework_GetAddressInfoRequestVO req;
    Framework_GetAddressInfoResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='queryaddress'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><BH>A17</BH><XM>张三</XM><PH>13800000000</PH><PC>河北</PC><CT>石家庄</CT><DC>长安区</DC>"
        "<DZ>中山路1号</DZ><ST>1</ST></REC>"
        "<REC><BH>A18</BH><XM>李四</XM><ST>0</ST></REC>"
        "</RESULTLIST></REP></DWIK_MOBILE>"),
        &req);
    ASSERT_EQ(rep.resultList->recs.size(), 2);
    const auto& a = *rep.resultList->recs[0];
    const auto& b = *rep.resultList->recs[1];
    EXPECT_EQ(a.description(), QStringLiteral("<Framework_GetAddressInfoResponseRecVO addressID=A17,name=张三,phone=13800000000,"
                                              "province=河北,city=石家庄,area=长安区,detailAddress=中山路1号,isDefault=1>"));
    EXPECT_TRUE(rep.result->description().startsWith(QStringLiteral("<Framework_GetAddressInfoResponseResultVO: 0x")));

    // Equal by address ID alone.
    Framework_GetAddressInfoResponseRecVO renamed;
    renamed.addressID = QStringLiteral("A17");
    renamed.name = QStringLiteral("王五");
    EXPECT_TRUE(a.isEqual(&renamed));
    EXPECT_TRUE(a == renamed);
    EXPECT_FALSE(a.isEqual(&b));
    EXPECT_FALSE(a.isEqual(rep.result.get()));
    EXPECT_FALSE(a.isEqual(nullptr));
    Framework_GetAddressInfoResponseRecVO noID1, noID2;
    EXPECT_FALSE(noID1.isEqual(&noID2));
    EXPECT_TRUE(noID1.isEqual(&noID1));

    // A copy fills nil fields with the empty text.
    auto copy = b.copy();
    EXPECT_EQ(copy->name, QStringLiteral("李四"));
    EXPECT_TRUE(copy->phone.isEmpty() && !copy->phone.isNull());
    EXPECT_TRUE(copy->isEqual(&b));

    KeyedArchive coder;
    b.encodeWithCoder(coder);
    EXPECT_EQ(coder.decodeString(QStringLiteral("XM")), QStringLiteral("李四"));
    Framework_GetAddressInfoResponseRecVO back;
    back.phone = QStringLiteral("stale");
    back.initWithCoder(coder);
    EXPECT_EQ(back.addressID, QStringLiteral("A18"));
    EXPECT_EQ(back.isDefault, QStringLiteral("0"));
    EXPECT_TRUE(back.phone.isNull());
}

TEST(AddressRecords, ListReplyWithoutRows)
{
    Framework_GetAddressInfoRequestVO req;
    Framework_GetAddressInfoResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='queryaddress'><RESULT><RETCODE>0</RETCODE></RESULT>"
                                          "<RESULTLIST></RESULTLIST></REP></DWIK_MOBILE>"),
                           &req);
    ASSERT_TRUE(rep.resultList);
    EXPECT_TRUE(rep.resultList->recs.isEmpty());
}
