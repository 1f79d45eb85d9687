#include "PlatformRecords/ServerListRecords.h"
#include "RecordTestSupport.h"
#include "support/TestSupport.h"
#include "platform/KeyedArchive.h"

#include <QDir>
#include <gtest/gtest.h>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

const char* const kMarketReply =
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UPTIME>20240102</UPTIME></RESULT>"
    "<RESULTLIST>"
    "<REC><ID>5001</ID><NAME>金银市场</NAME><LOGO>l.png</LOGO><MURL>http://m</MURL><AURL>http://a</AURL><ST>1</ST><SORT>2</SORT>"
    "<HQI>6|11;3|12</HQI><ISSHOW>Y</ISSHOW><TYPE>1</TYPE><TRADETYPE>3</TRADETYPE><TRADEMODEL>6,3</TRADEMODEL><M6>Y</M6><GB>0</GB></REC>"
    "<REC><ID>5002</ID><NAME>第二</NAME></REC>"
    "</RESULTLIST>";

std::shared_ptr<ZTradeServerInfo> server(const char* name, const char* type)
{
    auto s = std::make_shared<ZTradeServerInfo>();
    s->tradeName = QString::fromLatin1(name);
    s->tradeUrl = QStringLiteral("http://") + QString::fromLatin1(name);
    s->tradeType = type ? QString::fromLatin1(type) : QString();
    return s;
}

class ServerListRecordsArchive : public qorv::test::QorvTest {};

} // namespace

TEST(ServerListRecordsDocuments, EveryRequestBuildsItsDocument)
{
    const RequestCase cases[] = {
        {"zallmarket",
         [] {
             auto r = std::make_shared<Rurariv_MarketRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->marketID = platformMarketID();
             r->uptime = QStringLiteral("0");
             return r;
         },
         "zallmarket", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><MARKETID>3086</MARKETID><UPTIME>0</UPTIME>"},
        {"tradeserverinfo for bank funds",
         [] {
             auto r = std::make_shared<Rurariv_ZTradeServerInfoRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->marketID = QStringLiteral("5001");
             r->tradeModelID = QString::fromLatin1(kBankFundsTradeMode);
             r->httpType = QStringLiteral("2");
             return r;
         },
         "tradeserverinfo",
         "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><MARKETID>5001</MARKETID><TRADEMODELID>6</TRADEMODELID><TYPE>2</TYPE>"},
        {"ztrademodelinfo",
         [] {
             auto r = std::make_shared<Rurariv_ZGetTradeModelInfoRequstVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->marketID = platformMarketID();
             return r;
         },
         "ztrademodelinfo", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><MARKETID>3086</MARKETID>"},
        {"zquotationserverinfo",
         [] {
             auto r = std::make_shared<Rurariv_QuotationServerInfoRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->httpType = QStringLiteral("1");
             return r;
         },
         "zquotationserverinfo", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><TYPE>1</TYPE>"},
        {"getsa",
         [] {
             auto r = std::make_shared<Rurariv_GetFileServetRequestVO>();
             r->httpType = QStringLiteral("2");
             return r;
         },
         "getsa", "<TYPE>2</TYPE>"},
        {"versionno first form",
         [] {
             auto r = std::make_shared<Rurariv_VersionNORequestVO>();
             r->marketID = platformMarketID();
             r->versionNO = QStringLiteral("102");
             return r;
         },
         "versionno", "<MARKETID>3086</MARKETID><VERSIONNO>102</VERSIONNO>"},
        {"versionno second form, same document",
         [] {
             auto r = std::make_shared<FrameWork_upLoadRequestVO>();
             r->marketID = platformMarketID();
             r->versionNO = QStringLiteral("102");
             return r;
         },
         "versionno", "<MARKETID>3086</MARKETID><VERSIONNO>102</VERSIONNO>"},
        {"gethyperchannel has no elements", [] { return std::make_shared<Rurariv_GethyperchannelRequestVO>(); }, "gethyperchannel", ""},
        {"getbondinfo has no elements", [] { return std::make_shared<Rurariv_GetbondinfoRequestVO>(); }, "getbondinfo", ""},
        {"gyappxx",
         [] {
             auto r = std::make_shared<Framework_GetAppInfoRequestVO>();
             r->memberID = platformMarketID();
             return r;
         },
         "gyappxx", "<HYBH>3086</HYBH>"},
        {"hqmktpdz",
         [] {
             auto r = std::make_shared<Framework_GetFuncationAreaImageRequestVO>();
             r->uptime = QStringLiteral("2024");
             return r;
         },
         "hqmktpdz", "<UPTIME>2024</UPTIME>"},
        {"hqqzjmc with the SFSBM pair",
         [] {
             auto r = std::make_shared<Framework_GetCurrentQZJNameRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             return r;
         },
         "hqqzjmc", "<SFSBM>PC</SFSBM><SESSIONID>9</SESSIONID>"},
    };
    expectRequestDocuments(cases);
}

TEST(ServerListRecordsReplies, MarketListParsesIntoRows)
{
    Rurariv_MarketRequestVO req;
    Rurariv_MarketResponseVO rep;
    rep.setValueFromXmlStr(replyDocument("zallmarket", kMarketReply), &req);
    ASSERT_TRUE(rep.result && rep.resultList);
    EXPECT_EQ(rep.result->uptime, QStringLiteral("20240102"));
    EXPECT_TRUE(rep.result->description().startsWith(QStringLiteral("<Rurariv_MarketResponseResultVO: 0x")));
    ASSERT_EQ(rep.resultList->RECs.size(), 2);
    const auto& first = *rep.resultList->RECs[0];
    EXPECT_EQ(first.description(),
              QStringLiteral("<Rurariv_MarketResponseRecVO[marketID = 5001,marketName = 金银市场,logo = l.png,marketURL = http://m,"
                             "addUserURL = http://a,status=1,sort=2,hqi=6|11;3|12,isshow=Y,type=1,tradeType=3,tradeModel=6,3,"
                             "isM6=Y,gbeans=0]>"));
    EXPECT_TRUE(rep.resultList->RECs[1]->hqi.isNull());
}

TEST(ServerListRecordsRows, MarketRowCopyKeepsNilQuotationFields)
{
    Rurariv_MarketResponseRecVO row;
    row.marketID = QStringLiteral("5002");
    const auto copy = row.copy();
    EXPECT_EQ(copy->marketID, QStringLiteral("5002"));
    EXPECT_TRUE(copy->marketName.isEmpty() && !copy->marketName.isNull());
    EXPECT_TRUE(copy->gbeans.isEmpty() && !copy->gbeans.isNull());
    EXPECT_TRUE(copy->hqi.isNull());
    EXPECT_TRUE(copy->isShow.isNull());

    row.hqi = QStringLiteral("");
    row.isShow = QStringLiteral("N");
    const auto copy2 = row.copy();
    EXPECT_TRUE(copy2->hqi.isEmpty() && !copy2->hqi.isNull());
    EXPECT_EQ(copy2->isShow, QStringLiteral("N"));
}

TEST(ServerListRecordsRows, RowsCompareByTheirKey)
{
    class DerivedMarketRow : public Rurariv_MarketResponseRecVO {};
    Rurariv_MarketResponseRecVO a, b, nilKey, nilKey2;
    a.marketID = QStringLiteral("5001");
    a.marketName = QStringLiteral("甲");
    b.marketID = QStringLiteral("5001");
    b.marketName = QStringLiteral("乙");
    DerivedMarketRow derived;
    derived.marketID = QStringLiteral("5001");
    Framwork_GetFuncationAreaImageResponseRecVO picture;
    picture.modelName = QStringLiteral("5001");

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.isEqual(&a));
    EXPECT_FALSE(a.isEqual(&derived));   // exactly the same class only
    EXPECT_FALSE(a.isEqual(&picture));
    EXPECT_FALSE(a.isEqual(nullptr));
    EXPECT_FALSE(nilKey == nilKey2);
    EXPECT_TRUE(nilKey.isEqual(&nilKey));
    b.marketID = QStringLiteral("5003");
    EXPECT_FALSE(a == b);

    Framwork_GetFuncationAreaImageResponseRecVO p1, p2;
    p1.modelName = QStringLiteral("行情");
    p1.modelImgUrl = QStringLiteral("a.png");
    p2.modelName = QStringLiteral("行情");
    p2.modelImgUrl = QStringLiteral("b.png");
    EXPECT_TRUE(p1 == p2);
    p2.modelName = QStringLiteral("交易");
    EXPECT_FALSE(p1 == p2);
}

TEST_F(ServerListRecordsArchive, ArchivedRowsRestoreWithNilFieldsNil)
{
    Rurariv_MarketRequestVO req;
    Rurariv_MarketResponseVO rep;
    rep.setValueFromXmlStr(replyDocument("zallmarket", kMarketReply), &req);
    Framwork_GetFuncationAreaImageResponseRecVO picture;
    picture.modelName = QStringLiteral("行情");
    picture.status = QStringLiteral("");

    QList<KeyedArchive> items;
    for (const auto& row : rep.resultList->RECs) {
        KeyedArchive coder;
        row->encodeWithCoder(coder);
        items.append(coder);
    }
    KeyedArchive pictureCoder;
    picture.encodeWithCoder(pictureCoder);
    items.append(pictureCoder);
    const QString path = QDir(tempPath()).filePath(QStringLiteral("markets.archive"));
    ASSERT_TRUE(KeyedArchive::writeList(path, items));

    bool ok = false;
    const QList<KeyedArchive> back = KeyedArchive::readList(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back.size(), 3);
    Rurariv_MarketResponseRecVO first, second;
    first.initWithCoder(back[0]);
    second.initWithCoder(back[1]);
    EXPECT_EQ(first.description(), rep.resultList->RECs[0]->description());
    EXPECT_EQ(second.marketName, QStringLiteral("第二"));
    EXPECT_TRUE(second.hqi.isNull());
    EXPECT_TRUE(second == *rep.resultList->RECs[1]);
    Framwork_GetFuncationAreaImageResponseRecVO pictureBack;
    pictureBack.modelImgUrl = QStringLiteral("stale");
    pictureBack.initWithCoder(back[2]);
    EXPECT_EQ(pictureBack.description(), QStringLiteral("<[key = 行情,value = (null),zt = >"));
}

TEST(ServerListRecordsReplies, ServerAndModeListsParseAndDescribe)
{
    {
        Rurariv_ZTradeServerInfoRequestVO req;
        Rurariv_ZTradeServerInfoResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("tradeserverinfo",
                                              "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                              "<REC><TRADENAME>一号</TRADENAME><TRADEURL>http://10.0.0.1:80/s</TRADEURL><TRADETYPE>1</TRADETYPE></REC>"
                                              "<REC><TRADENAME>二号</TRADENAME><TRADEURL>http://10.0.0.2:80/s</TRADEURL><TRADETYPE>2</TRADETYPE></REC>"
                                              "</RESULTLIST>"),
                               &req);
        ASSERT_EQ(rep.resultList->tradeServerInfoArray.size(), 2);
        EXPECT_EQ(rep.resultList->tradeServerInfoArray[1]->description(),
                  QStringLiteral("<ZTradeServerInfo tradeName=二号,tradeUrl=http://10.0.0.2:80/s,tradeType=2>"));
    }
    {
        Rurariv_ZGetTradeModelInfoRequstVO req;
        Rurariv_ZGetTradeModelInfosResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("ztrademodelinfo",
                                              "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                              "<REC><TRADEMODELID>3</TRADEMODELID><NAME>挂牌</NAME><ICOURL>i.png</ICOURL><MODULEID>23</MODULEID></REC>"
                                              "</RESULTLIST>"),
                               &req);
        ASSERT_EQ(rep.resultList->tradeModelArray.size(), 1);
        EXPECT_EQ(rep.resultList->tradeModelArray[0]->description(),
                  QStringLiteral("<ZTradeModel[trademodeID=3,name=挂牌,icoURL=i.png,moduleID=23 ]>"));
    }
    {
        Rurariv_QuotationServerInfoRequestVO req;
        Rurariv_QuotationServerInfoResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("zquotationserverinfo",
                                              "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                              "<REC><IP>10.1.1.1</IP><NAME>行情一</NAME><SOCKETPORT>9001</SOCKETPORT>"
                                              "<HTTPPORT>8080</HTTPPORT><SCHEME>https</SCHEME></REC></RESULTLIST>"),
                               &req);
        ASSERT_EQ(rep.resultList->quotationServerInfoModeArray.size(), 1);
        EXPECT_EQ(rep.resultList->quotationServerInfoModeArray[0]->description(),
                  QStringLiteral("<QuotationServerInfo[IP=10.1.1.1,name=行情一,httpPort=8080,socketPort=9001,httpType=https]>"));
    }
    {
        Rurariv_GethyperchannelRequestVO req;
        Rurariv_GethyperchannelResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("gethyperchannel",
                                              "<RESULT><RETCODE>0</RETCODE><MESSAGE>m</MESSAGE></RESULT><RESULTLIST>"
                                              "<REC><IURL>a.png</IURL><JURL>http://j</JURL></REC><REC><IURL>b.png</IURL></REC></RESULTLIST>"),
                               &req);
        ASSERT_EQ(rep.resultList->kstdArray.size(), 2);
        EXPECT_EQ(rep.resultList->kstdArray[0]->description(),
                  QStringLiteral("<Rurariv_GethyperchannelResultListRec[imageURL = a.png,jumpURL = http://j,>"));
        EXPECT_EQ(rep.result->description(), QStringLiteral("<Rurariv_GethyperchannelResult[retCode=0,retMessage=m]>"));
    }
    {
        Framework_GetFuncationAreaImageRequestVO req;
        Framework_GetFuncationAreaImageResponseVO rep;
        rep.setValueFromXmlStr(replyDocument("hqmktpdz",
                                              "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UPTIME>7</UPTIME></RESULT><RESULTLIST>"
                                              "<REC><KEY>行情</KEY><VALUE>http://p/1.png</VALUE></REC></RESULTLIST>"),
                               &req);
        ASSERT_EQ(rep.resultList->recs.size(), 1);
        EXPECT_EQ(rep.resultList->recs[0]->description(), QStringLiteral("<[key = 行情,value = http://p/1.png,zt = (null)>"));
        const auto copy = rep.resultList->recs[0]->copy();
        EXPECT_TRUE(copy->status.isEmpty() && !copy->status.isNull());
        EXPECT_TRUE(*copy == *rep.resultList->recs[0]);
    }
}

TEST(ServerListRecordsReplies, SingleResultsPrintTheirLabels)
{
    const ReadCase cases[] = {
        {"getsa prints every address in property order",
         [] {
             Rurariv_GetFileServetRequestVO req;
             Rurariv_GetFileServerResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getsa", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE>"
                                                            "<FILESERVER>f</FILESERVER><DS>d</DS><IS>i</IS><HS>h</HS><CS>c</CS>"
                                                            "<FS>fs</FS><MUS>mu</MUS><MDS>md</MDS><MIS>mi</MIS><QR>q</QR>"
                                                            "<H5>h5</H5><LYJCS>ly</LYJCS></RESULT>"),
                                    &req);
             EXPECT_EQ(rep.result->h5URl, QStringLiteral("h5"));
             return rep.result->description();
         },
         "<Rurariv_GetFileServerResponseResultVO[retCode=0,retMessage=,fileServer=f,detailUrl=d,news_notice_tradeWebUrl=i,"
         "hq_tradeWebUrl=h,customerService_webUrl=c,fsUrl=fs,zfileServer=mu,quilvrh_economicObserver_detailUrl=md,"
         "quilvrh_economicObserver_tradeWebUrl=mi,shareUel=q,roadShowFileServer=(null),roadShowUrl=(null),"
         "roadShowShareUrl=(null),elephantServerUrl=(null),h5URl=h5,tgUserInfoServerUrl=(null),tgQzjServerUrl=(null),"
         "tgSchoolPrefixServerUrl=(null),tgFileServerUrl=(null),zjServerUrl=(null),oneGoodServerUrl=(null),"
         "oneGoodFileServerUrl=(null),predictHouseServerUrl=(null),fundFileSeverUrl=(null),fctSeverUrl=(null),lyjSeverUrl=ly]>"},
        {"versionno first form",
         [] {
             Rurariv_VersionNORequestVO req;
             auto rep = std::dynamic_pointer_cast<Rurariv_VersionNOResponseVO>(req.getResponseVO());
             rep->setValueFromXmlStr(replyDocument("versionno", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><FRAMEVERSIONNO>105</FRAMEVERSIONNO>"
                                                                 "<FRAMEUPDATEPATH>http://u</FRAMEUPDATEPATH><FORCEDUPDATE>Y</FORCEDUPDATE></RESULT>"),
                                     &req);
             return rep->result->description();
         },
         "<Rurariv_VersionNOResponseResultVO[retCode=0,retMessage=,frameVersionNO=105,forcedUpdate=Y]>"},
        {"getbondinfo",
         [] {
             Rurariv_GetbondinfoRequestVO req;
             Rurariv_GetbondinfoResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getbondinfo", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><NAME>n</NAME>"
                                                                  "<IURL>i</IURL><JURL>j</JURL><ST>1</ST></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_GetbondinfoResponseVOResult[retCode=0,retMessage=,name=n,imageURL=i,jumpURL=j,status=1]>"},
        {"gyappxx spells adphone",
         [] {
             Framework_GetAppInfoRequestVO req;
             Framework_GetAppInfoResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("gyappxx", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><GWDZ>w</GWDZ><BQ>c</BQ>"
                                                              "<KFDH>400</KFDH><YX>m</YX><FBRQ>2024</FBRQ><ZSDH>010</ZSDH></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Framework_GetAppInfoResponseResultVO[retCode=0,retMessage=,website=w,copyright=c,custPhone=400,mail=m,publishDate=2024,"
         "adphone=010]>"},
        {"hqqzjmc spells qzjmc",
         [] {
             Framework_GetCurrentQZJNameRequestVO req;
             Framework_GetCurrentQZJNameResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("hqqzjmc", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><QZJMC>前置一</QZJMC></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Framework_GetCurrentQZJNameResponseResultVO[retCode=0,retMessage=,qzjmc=前置一]>"},
    };
    expectReadTexts(cases);
}

TEST(ServerListRecordsReplies, VersionReplyFollowsTheFormThatWasSent)
{
    const QString doc = replyDocument("versionno", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><FRAMEVERSIONNO>105</FRAMEVERSIONNO>"
                                                    "<FRAMEUPDATEPATH>http://u</FRAMEUPDATEPATH><FORCEDUPDATE>N</FORCEDUPDATE></RESULT>");
    FrameWork_upLoadRequestVO req;
    auto rep = std::dynamic_pointer_cast<FrameWork_upLoadResponseVO>(req.getResponseVO());
    ASSERT_TRUE(rep);
    rep->setValueFromXmlStr(doc, &req);
    EXPECT_EQ(rep->result->frameversionNO, QStringLiteral("105"));
    EXPECT_EQ(rep->result->frameupdataPath, QStringLiteral("http://u"));
    EXPECT_EQ(rep->result->forcedupdate, QStringLiteral("N"));
    EXPECT_TRUE(rep->result->description().startsWith(QStringLiteral("<FrameWork_upLoadResponseVOResultVO: 0x")));
}

TEST(ServerListRecordsChoice, TradeServersArePickedByModeAndKind)
{
    const auto k1 = server("k1", "1");
    const auto k1b = server("k1b", "1");
    const auto k2 = server("k2", "2");
    const auto k3 = server("k3", "3");
    const auto k0 = server("k0", "0");
    const auto nilKind = server("nil", nullptr);
    struct Case {
        const char* name;
        QList<std::shared_ptr<ZTradeServerInfo>> rows;
        const char* mode;
        qsizetype pick;   // what the injected random picker answers
        std::shared_ptr<ZTradeServerInfo> logon;
        std::shared_ptr<ZTradeServerInfo> webBank;
    } cases[] = {
        {"bank funds with another kind: that row, no web bank", {k1, k2, k3}, "6", 0, k3, nullptr},
        {"bank funds with kinds 1 and 2: both", {k2, k1}, "6", 0, k1, k2},
        {"bank funds, random among kind 1", {k1, k2, k1b}, "6", 1, k1b, k2},
        {"bank funds, kind 0 and a nil kind count as other", {k1, k0, nilKind}, "6", 1, nilKind, nullptr},
        {"bank funds with only kind 1", {k1}, "6", 0, k1, nullptr},
        {"other mode: one at random", {k1, k2, k3}, "3", 2, k3, nullptr},
        {"other mode, single row", {k2}, "3", 99, k2, nullptr},
        {"no rows", {}, "3", 0, nullptr, nullptr},
        {"picker out of range stays inside the list", {k1, k2}, "3", 7, k1, nullptr},
    };
    for (const auto& c : cases) {
        const qsizetype pick = c.pick;
        const TradeServerChoice choice =
            chooseTradeServers(c.rows, QString::fromLatin1(c.mode), [pick](qsizetype) { return pick; });
        EXPECT_EQ(choice.logonServer, c.logon) << c.name;
        EXPECT_EQ(choice.webBankServer, c.webBank) << c.name;
    }
    // The default picker stays inside the list.
    for (int i = 0; i < 20; ++i) {
        const auto choice = chooseTradeServers({k1, k2, k3}, QStringLiteral("3"));
        ASSERT_TRUE(choice.logonServer == k1 || choice.logonServer == k2 || choice.logonServer == k3);
    }
}
