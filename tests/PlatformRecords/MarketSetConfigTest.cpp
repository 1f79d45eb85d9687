/*
 * Reads market configuration in its two forms: a JSON document through
 * CustomMarket_MarketJsonResp::fromJson, and the custommarket XML exchange through a request and
 * its reply. Both forms share many field names but use separate record types. JSON holds its rows
 * directly in lists and has single quotation servers, while XML wraps each list in an object with
 * RECs and may name several servers. The first tests share kDocument or use small inline
 * documents, and the last one covers copying and archiving of the XML rows. In both forms a
 * missing value is null and an empty one stays empty.
 */
#include "PlatformRecords/MarketSetConfig.h"
#include "platform/KeyedArchive.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// A whole configuration document as an operator's server writes it: some numbers as JSON
// numbers, some as texts, a few keys the client does not read, and "QRESULTLIST_M6" given
// as an array although it must be one object.
const char kDocument[] = R"({
  "RESULTS": {
    "RETCODE": 0,
    "MESSAGE": "",
    "MUPTIME": "2024-03-01 09:30:00",
    "TRADEURL": "http://10.0.0.5:16888/platform/mobileHttpServlet",
    "ID": 3086,
    "NAME": "北方商品交易中心",
    "ST": "1",
    "SORT": 2,
    "LOGO": "/logo/3086.png",
    "ISSHOW": "Y",
    "AURL": "http://10.0.0.5/open",
    "HQI": "1|21;4|22",
    "HQI_M6": "12|31",
    "M6": "Y",
    "FILESERVER": "http://10.0.0.6:8080",
    "DS": "http://10.0.0.7/detail/",
    "IS": "http://10.0.0.7:8081/news",
    "FORCEDUPDATE": "N",
    "FRAMEVERSIONNO": 17,
    "VERSIONNAME": "2.1.0",
    "FRAMEUPDATEPATH": "http://10.0.0.6/frame.zip",
    "WEBSITE": "www.example.cn",
    "COPYRIGHT": "版权所有",
    "CUSTPHONE": "400-800-1234",
    "MAIL": "service@example.cn",
    "PUBLISHDATE": "2024-02-28",
    "INOUTMONEY": "Y",
    "FIRMINFO": "N",
    "CHANGEPASSWORD": "Y",
    "UNKNOWN": "ignored"
  },
  "MRESULTLIST": [
    {"TRADEMODELID": "1", "NAME": "投资品", "ICOURL": "http://10.0.0.6/ico1.png", "MODULEID": "15"},
    {"TRADEMODELID": 4, "NAME": "订单", "ICOURL": "", "MODULEID": 40}
  ],
  "SRESULTLIST": [
    {"TRADEMODELID": "4", "TRADENAME": "订单一", "TRADEURL": "http://10.0.1.1:20010/tradeweb/httpXmlServlet"},
    {"TRADEMODELID": "1", "TRADENAME": "投资", "TRADEURL": "http://10.0.1.2:20020/issue"},
    {"TRADEMODELID": 4, "TRADENAME": "订单二", "TRADEURL": "http://10.0.1.3:20010/tradeweb/httpXmlServlet"}
  ],
  "QRESULTLIST": {"IP": "10.0.2.1", "NAME": "行情", "SOCKETPORT": 8090, "HTTPPORT": "8091", "SCHEME": "http"},
  "QRESULTLIST_M6": [{"IP": "10.0.2.9", "NAME": "M6行情", "SOCKETPORT": "9090", "HTTPPORT": "9091", "SCHEME": "https"}],
  "iOSUPLOAD": {"NAME": "2.1.0", "UPID": 120, "UPURL": "https://apps.example.cn/qorv", "IDFORCE": "Y"},
  "OPENBANKLIST": [{"BANKNAME": "工商银行", "BANKID": "01"}, {"BANKNAME": "建设银行"}]
})";

} // namespace

TEST(MarketSetDocument, MapsEveryKeyIntoItsRecord)
{
    // Filled by the parser on failure and streamed into the assertion below, so a broken document
    // literal explains itself.
    QString error;
    auto doc = CustomMarket_MarketJsonResp::fromJson(QByteArray(kDocument), &error);
    ASSERT_TRUE(doc) << error.toStdString();

    ASSERT_TRUE(doc->result);
    const auto& r = *doc->result;
    // The return code is read as a number through retCode(), whereas the members in the table
    // below are text, whatever JSON type they had.
    EXPECT_EQ(r.retCode(), 0);
    EXPECT_TRUE(r.retMessage.isEmpty() && !r.retMessage.isNull());
    // The table points at the members of the parsed record instead of copying them, so doc has to
    // stay alive until the loop is done. Numbers arrive as text: ID 3086 is expected as "3086" and
    // SORT 2 as "2". The news keys do not resemble their members: DS fills newsdetailUrl and IS
    // fills newsSever, and their different addresses would expose a swap.
    const std::pair<const QString*, const char*> results[] = {
        {&r.uptime, "2024-03-01 09:30:00"},
        {&r.tradeURL, "http://10.0.0.5:16888/platform/mobileHttpServlet"},
        {&r.marketID, "3086"},
        {&r.marketName, "北方商品交易中心"},
        {&r.status, "1"},
        {&r.sort, "2"},
        {&r.logo, "/logo/3086.png"},
        {&r.isShow, "Y"},
        {&r.addURL, "http://10.0.0.5/open"},
        {&r.hqi, "1|21;4|22"},
        {&r.hqi_m6, "12|31"},
        {&r.isM6, "Y"},
        {&r.fileSever, "http://10.0.0.6:8080"},
        {&r.newsdetailUrl, "http://10.0.0.7/detail/"},
        {&r.newsSever, "http://10.0.0.7:8081/news"},
        {&r.forcedUPDate, "N"},
        {&r.frameVersionNO, "17"},
        {&r.versionName, "2.1.0"},
        {&r.frameUpdatePath, "http://10.0.0.6/frame.zip"},
        {&r.website, "www.example.cn"},
        {&r.copyright, "版权所有"},
        {&r.custphone, "400-800-1234"},
        {&r.mail, "service@example.cn"},
        {&r.publishdate, "2024-02-28"},
    };
    // fromUtf8 is needed because some expected values are Chinese. The label of a failing entry is
    // its expected text, since the table has no names.
    for (const auto& [value, expected] : results) EXPECT_EQ(*value, QString::fromUtf8(expected));

    // The size is asserted before rows are indexed, here and for the lists below, so a short list
    // fails the test instead of reading past its end.
    ASSERT_EQ(doc->mresultList.size(), 2);
    EXPECT_EQ(doc->mresultList[0]->tradeModelID, QStringLiteral("1"));
    EXPECT_EQ(doc->mresultList[0]->name, QStringLiteral("投资品"));
    EXPECT_EQ(doc->mresultList[0]->icoURL, QStringLiteral("http://10.0.0.6/ico1.png"));
    EXPECT_EQ(doc->mresultList[0]->moduleID, QStringLiteral("15"));
    // This row writes its TRADEMODELID as the number 4 and the first row writes "1" as text; both
    // end up as text, so code that compares modes needs just one form.
    EXPECT_EQ(doc->mresultList[1]->tradeModelID, QStringLiteral("4"));
    EXPECT_EQ(doc->mresultList[1]->moduleID, QStringLiteral("40"));
    // An ICOURL of "" must survive as empty and not collapse to nil, which would mean that the key
    // was missing.
    EXPECT_TRUE(doc->mresultList[1]->icoURL.isEmpty() && !doc->mresultList[1]->icoURL.isNull());

    // Two servers of the same trade mode both stay, in document order.
    ASSERT_EQ(doc->sresultList.size(), 3);
    EXPECT_EQ(doc->sresultList[0]->tradeName, QStringLiteral("订单一"));
    EXPECT_EQ(doc->sresultList[1]->tradeModelID, QStringLiteral("1"));
    EXPECT_EQ(doc->sresultList[1]->tradeURL, QStringLiteral("http://10.0.1.2:20020/issue"));
    // The first row has the mode as text and this one as a number, yet both read "4". A lookup by
    // mode alone therefore finds two servers, and the order tells which comes first.
    EXPECT_EQ(doc->sresultList[2]->tradeModelID, QStringLiteral("4"));
    EXPECT_EQ(doc->sresultList[2]->tradeName, QStringLiteral("订单二"));

    ASSERT_TRUE(doc->qresultList);
    EXPECT_EQ(doc->qresultList->IP, QStringLiteral("10.0.2.1"));
    EXPECT_EQ(doc->qresultList->name, QStringLiteral("行情"));
    // SOCKETPORT is a JSON number and HTTPPORT a text in the document; both ports come out as
    // text. SCHEME is the key behind httpType.
    EXPECT_EQ(doc->qresultList->socketPort, QStringLiteral("8090"));
    EXPECT_EQ(doc->qresultList->httpPort, QStringLiteral("8091"));
    EXPECT_EQ(doc->qresultList->httpType, QStringLiteral("http"));
    // An array where one object belongs gives no M6 quotation server.
    EXPECT_FALSE(doc->qrm6esultList);

    ASSERT_TRUE(doc->iOSupLoad);
    EXPECT_EQ(doc->iOSupLoad->currentVersionName, QStringLiteral("2.1.0"));
    EXPECT_EQ(doc->iOSupLoad->lastVersionCode, QStringLiteral("120"));
    // The property names here do not follow the keys: UPURL fills forcedUpdate and IDFORCE fills
    // ingoreUpdate. Go by the key when using these fields.
    EXPECT_EQ(doc->iOSupLoad->forcedUpdate, QStringLiteral("https://apps.example.cn/qorv"));
    EXPECT_EQ(doc->iOSupLoad->ingoreUpdate, QStringLiteral("Y"));

    ASSERT_EQ(doc->openBankList.size(), 2);
    EXPECT_EQ(doc->openBankList[0]->bankName, QStringLiteral("工商银行"));
    // The second bank has no BANKID, and the row is kept all the same.
    EXPECT_EQ(doc->openBankList[1]->bankName, QStringLiteral("建设银行"));
}

TEST(MarketSetDocument, M6QuotationServerAsObject)
{
    // The reverse of the full document: now the M6 entry is the object and QRESULTLIST the array.
    // Together the two tests show that each key is judged by itself and that neither server stands
    // in for the other.
    auto doc = CustomMarket_MarketJsonResp::fromJson(QByteArrayLiteral(
        R"({"QRESULTLIST_M6": {"IP": "10.0.2.9", "NAME": "M6", "SOCKETPORT": 9090, "HTTPPORT": 9091, "SCHEME": "https"},
            "QRESULTLIST": [{"IP": "10.0.2.1"}]})"));
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->qresultList);
    ASSERT_TRUE(doc->qrm6esultList);
    EXPECT_EQ(doc->qrm6esultList->IP, QStringLiteral("10.0.2.9"));
    EXPECT_EQ(doc->qrm6esultList->socketPort, QStringLiteral("9090"));
    EXPECT_EQ(doc->qrm6esultList->httpType, QStringLiteral("https"));
    // The M6 server has the same fields as the ordinary one, so the class name is what shows that
    // the right type was created.
    EXPECT_EQ(doc->qrm6esultList->className(), QStringLiteral("CustomMarket_MarketSetInfoResponseM6QResultRecVO"));
    // For a key that is absent, a single record is a null pointer while a list is merely empty.
    // Callers must test the former before use and can loop over the latter directly.
    EXPECT_FALSE(doc->result);
    EXPECT_FALSE(doc->iOSupLoad);
    EXPECT_TRUE(doc->openBankList.isEmpty());
}

TEST(MarketSetDocument, ReturnCodeReadsAsInteger)
{
    // The expected value is 64 bits wide because -102130040002 is far below the 32-bit minimum of
    // -2147483648 and would be cut off in an int.
    struct Case {
        const char* name;
        const char* results;
        qint64 expected;
    } cases[] = {
        {"number", R"({"RETCODE": -1, "MESSAGE": "市场已停用"})", -1},
        {"digits as text", R"({"RETCODE": "-1"})", -1},
        {"missing means success", R"({"MESSAGE": ""})", 0},
        {"large code", R"({"RETCODE": -102130040002})", -102130040002LL},
        {"not a number", R"({"RETCODE": "abc"})", 0},
        {"object", R"({"RETCODE": {"v": 1}})", 0},
    };
    for (const auto& c : cases) {
        auto doc = CustomMarket_MarketJsonResp::fromJson(QByteArray("{\"RESULTS\":") + c.results + "}");
        // A RESULTS object gives a result record even when its code is missing or unreadable; only
        // the code falls back.
        ASSERT_TRUE(doc && doc->result) << c.name;
        // Missing, "abc" and an object all read as 0, the same as a code of 0 that was really
        // sent. A zero therefore does not prove that the server sent a code.
        EXPECT_EQ(doc->result->retCode(), c.expected) << c.name;
    }
}

TEST(MarketSetDocument, DescriptionIsTheRecordsJsonText)
{
    auto doc = CustomMarket_MarketJsonResp::fromJson(QByteArrayLiteral(
        R"({"RESULTS": {"RETCODE": "-3", "ID": "3086"}, "iOSUPLOAD": {"UPID": 120, "IDFORCE": "N"},
            "OPENBANKLIST": [{"BANKNAME": "中行"}]})"));
    ASSERT_TRUE(doc);
    // RETCODE arrived as the text "-3" but is printed as a number, since it goes through the
    // integer reading. The other fields print as text, as the UPID below shows: 120 becomes "120".
    EXPECT_EQ(doc->result->description(), QStringLiteral(R"({"ID":"3086","RETCODE":-3})"));
    EXPECT_EQ(doc->iOSupLoad->description(), QStringLiteral(R"({"IDFORCE":"N","UPID":"120"})"));
    // The keys come out sorted as QJsonObject keeps them, not in document order, and capitals sort
    // before small letters, which puts iOSUPLOAD last. Lists and records that the document did not
    // have are left out entirely.
    EXPECT_EQ(doc->description(),
              QStringLiteral(R"({"OPENBANKLIST":[{"BANKNAME":"中行"}],"RESULTS":{"ID":"3086","RETCODE":-3},)"
                             R"("iOSUPLOAD":{"IDFORCE":"N","UPID":"120"}})"));
}

// ---------------------------------------------------------------- XML "custommarket"

TEST(CustomMarketProtocol, RequestDocument)
{
    // TYPE is the one element with no value set here, and it must still be sent, as an empty
    // element.
    CustomMarket_SingleMarketSetInfoRequestVO req;
    req.marketID = QStringLiteral("3086");
    req.upTime = QStringLiteral("2024-03-01 09:30:00");
    req.deviceType = QStringLiteral("2");
    req.password = QStringLiteral("s3cret");
    // Compared as one whole string, so the declaration, the name of the request and the order of
    // the elements are all fixed. This form holds the real password; the masked form and the
    // description below must not.
    EXPECT_EQ(req.getXmlString(true),
              QStringLiteral("<?xml version='1.0' encoding='GBK' standalone='yes'?><DWIK_MOBILE><REQ name='custommarket'>"
                             "<MARKETID>3086</MARKETID><MUPTIME>2024-03-01 09:30:00</MUPTIME><DEVICETYPE>2</DEVICETYPE>"
                             "<JYMM>s3cret</JYMM><TYPE></TYPE></REQ></DWIK_MOBILE>"));
    // The password never reaches a log line.
    EXPECT_TRUE(req.getMaskedXmlString(false).contains(QStringLiteral("<JYMM>******</JYMM>")));
    EXPECT_FALSE(req.description().contains(QStringLiteral("s3cret")));
    // The request creates the reply object that belongs to it. The cast gives null for any other
    // type, so this fails if the pair is ever mismatched.
    EXPECT_TRUE(std::dynamic_pointer_cast<CustomMarket_SingleMarketSetInfoResponseVO>(req.getResponseVO()));
}

TEST(CustomMarketProtocol, ReplyWithFourLists)
{
    CustomMarket_SingleMarketSetInfoRequestVO req;
    CustomMarket_SingleMarketSetInfoResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='custommarket'>"
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><MUPTIME>2024-03-01</MUPTIME><ID>3086</ID><NAME>北方</NAME>"
        "<M6>N</M6><HQI>1|21</HQI><IS>http://n</IS><PUBLISHDATE>2024-02-28</PUBLISHDATE></RESULT>"
        "<MRESULTLIST><REC><TRADEMODELID>1</TRADEMODELID><NAME>投资品</NAME><ICOURL></ICOURL><MODULEID>15</MODULEID></REC>"
        "<REC><TRADEMODELID>4</TRADEMODELID><NAME>订单</NAME></REC></MRESULTLIST>"
        "<SRESULTLIST><REC><TRADEMODELID>4</TRADEMODELID><TRADENAME>一</TRADENAME><TRADEURL>http://a</TRADEURL></REC>"
        "</SRESULTLIST>"
        "<QRESULTLIST><REC><IP>10.0.2.1</IP><NAME>行情</NAME><SOCKETPORT>8090</SOCKETPORT><HTTPPORT>8091</HTTPPORT>"
        "<SCHEME>http</SCHEME></REC></QRESULTLIST>"
        "<QRESULTLIST_M6><REC><IP>10.0.2.9</IP><SOCKETPORT>9090</SOCKETPORT></REC><REC><IP>10.0.2.10</IP></REC>"
        "</QRESULTLIST_M6>"
        "</REP></DWIK_MOBILE>"),
        &req);
    // Asserted first because the following lines dereference it.
    ASSERT_TRUE(rep.result);
    EXPECT_EQ(rep.result->retCode(), 0);
    EXPECT_EQ(rep.result->marketID, QStringLiteral("3086"));
    EXPECT_EQ(rep.result->marketName, QStringLiteral("北方"));
    EXPECT_EQ(rep.result->isM6, QStringLiteral("N"));
    EXPECT_EQ(rep.result->hqi, QStringLiteral("1|21"));
    EXPECT_EQ(rep.result->newsSever, QStringLiteral("http://n"));
    EXPECT_EQ(rep.result->publishdate, QStringLiteral("2024-02-28"));
    // WEBSITE does not occur in the reply, so the field is null and not empty.
    EXPECT_TRUE(rep.result->website.isNull());

    ASSERT_TRUE(rep.mresultList);
    // The list itself sits in RECs, one level below the wrapper object, unlike in the JSON
    // document, where mresultList is the list.
    ASSERT_EQ(rep.mresultList->RECs.size(), 2);
    EXPECT_EQ(rep.mresultList->RECs[0]->moduleID, QStringLiteral("15"));
    // The first row sends an empty ICOURL and this one none at all; the absent element has to read
    // as null.
    EXPECT_TRUE(rep.mresultList->RECs[1]->icoURL.isNull());
    ASSERT_EQ(rep.sresultList->RECs.size(), 1);
    EXPECT_EQ(rep.sresultList->RECs[0]->tradeURL, QStringLiteral("http://a"));
    ASSERT_EQ(rep.qresultList->RECs.size(), 1);
    EXPECT_EQ(rep.qresultList->RECs[0]->httpType, QStringLiteral("http"));
    // Two M6 servers are kept here in reply order, whereas the JSON form accepts a single object
    // under this key.
    ASSERT_EQ(rep.qrm6esultList->RECs.size(), 2);
    EXPECT_EQ(rep.qrm6esultList->RECs[0]->socketPort, QStringLiteral("9090"));
    EXPECT_EQ(rep.qrm6esultList->RECs[1]->IP, QStringLiteral("10.0.2.10"));
    // M6 rows have their own class although their elements match those of the ordinary quotation
    // rows.
    EXPECT_EQ(rep.qrm6esultList->RECs[1]->className(), QStringLiteral("CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO"));

    // The labels mix property and element names (icoURL next to NAME), and a nil field prints as
    // (null). The text is matched character by character, including the spaces around the equals
    // signs.
    EXPECT_EQ(rep.mresultList->RECs[1]->description(),
              QStringLiteral("<CustomMarket_SingleMarketSetInfoResponseMResultRecVO[tradeModelID = 4,NAME = 订单,"
                             "icoURL = (null),moduleID = (null)]>"));
    EXPECT_EQ(rep.sresultList->RECs[0]->description(),
              QStringLiteral("<CustomMarket_SingleMarketSetInfoResponseSResultRecVO[tradeModelID = 4,tradeName = 一,"
                             "tradeURL = http://a]>"));
    // The last field follows a space instead of a comma and has no spaces around its equals sign,
    // so the format cannot be produced by one uniform rule for all fields.
    EXPECT_EQ(rep.qresultList->RECs[0]->description(),
              QStringLiteral("<CustomMarket_SingleMarketSetInfoResponseQResultRecVO[ip = 10.0.2.1,NAME = 行情,"
                             "SOCKETPORT = 8090,HTTPPORT = 8091 HttpType=http]>"));
    // With just an IP in the row, the remaining four fields show (null); an empty element would
    // print nothing after the equals sign.
    EXPECT_EQ(rep.qrm6esultList->RECs[1]->description(),
              QStringLiteral("<CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO[ip = 10.0.2.10,NAME = (null),"
                             "SOCKETPORT = (null),HTTPPORT = (null) HttpType=(null)]>"));
}

TEST(CustomMarketProtocol, RowsCopyAndArchive)
{
    CustomMarket_SingleMarketSetInfoResponseMResultRecVO m;
    m.tradeModelID = QStringLiteral("1");
    m.name = QStringLiteral("投资品");
    // icoURL and moduleID nil
    auto copy = m.copy();
    EXPECT_EQ(copy->tradeModelID, QStringLiteral("1"));
    EXPECT_EQ(copy->name, QStringLiteral("投资品"));
    // Copying turns nil into the empty text, so afterwards a copy can no longer tell an absent
    // element from an empty one. Code that needs the difference must ask the original.
    EXPECT_TRUE(copy->icoURL.isEmpty() && !copy->icoURL.isNull());
    EXPECT_TRUE(copy->moduleID.isEmpty() && !copy->moduleID.isNull());

    CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO q;
    q.IP = QStringLiteral("10.0.2.9");
    // One field is empty and the name is nil, so that the copy and the archive below can be
    // compared on both states.
    q.httpType = QStringLiteral("");
    auto qcopy = q.copy();
    // The copy must keep the M6 type and not fall back to the ordinary quotation row.
    EXPECT_EQ(qcopy->className(), QStringLiteral("CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO"));
    EXPECT_EQ(qcopy->IP, QStringLiteral("10.0.2.9"));
    EXPECT_FALSE(qcopy->name.isNull());

    KeyedArchive coder;
    q.encodeWithCoder(coder);
    EXPECT_EQ(coder.decodeString(QStringLiteral("IP")), QStringLiteral("10.0.2.9"));
    CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO back;
    // Set beforehand to prove that decoding clears a field whose source was nil.
    back.name = QStringLiteral("stale");
    back.initWithCoder(coder);
    EXPECT_EQ(back.IP, QStringLiteral("10.0.2.9"));
    EXPECT_TRUE(back.name.isNull());
    // The archive keeps nil and empty apart, unlike copy(), which made both empty above.
    EXPECT_TRUE(back.httpType.isEmpty() && !back.httpType.isNull());
}
