#include "PlatformRecords/NewsRecords.h"
#include "RecordTestSupport.h"
#include "support/TestSupport.h"
#include "platform/KeyedArchive.h"

#include <QDir>
#include <gtest/gtest.h>
#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

const char* const kNoticeReply =
    "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
    "<REC><ID>12</ID><TITLE>停市公告</TITLE><TIME>2024-01-02 09:00:00</TIME><URL>/n/12.html</URL><TYPE>3</TYPE>"
    "<MTID>5001</MTID><MTN>金银</MTN><NUMBER>7</NUMBER></REC>"
    "<REC><ID>11</ID><TITLE>开市</TITLE></REC>"
    "</RESULTLIST>";

class NewsRecordsArchive : public qorv::test::QorvTest {};

} // namespace

TEST(NewsRecordsDocuments, EveryRequestBuildsItsDocument)
{
    const RequestCase cases[] = {
        {"marketgn from a notice list that holds nothing yet",
         [] {
             auto r = std::make_shared<News_Notice_NoticeRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->noticeID = QStringLiteral("0");
             r->marketID = platformMarketID();
             r->count = QStringLiteral("0");
             return r;
         },
         "marketgn", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><ID>0</ID><MARKETID>3086</MARKETID><COUNT>0</COUNT>"},
        {"marketgn second family, older notices",
         [] {
             auto r = std::make_shared<News_Single_MarketgnRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->noticeID = QStringLiteral("120");
             r->marketID = platformMarketID();
             r->count = QStringLiteral("-10");
             return r;
         },
         "marketgn", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><ID>120</ID><MARKETID>3086</MARKETID><COUNT>-10</COUNT>"},
        {"gettype",
         [] {
             auto r = std::make_shared<Notice_GetNoticeTypeRequestVO>();
             r->pinscode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->updateTime = QStringLiteral("2024");
             return r;
         },
         "gettype", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><UPTIME>2024</UPTIME>"},
        {"supportnoticemarket",
         [] {
             auto r = std::make_shared<Notice_AvailableMarketRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             return r;
         },
         "supportnoticemarket", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID>"},
        {"getnews",
         [] {
             auto r = std::make_shared<News_Notice_NewsRequestVO>();
             r->pinscode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->modelID = QStringLiteral("4");
             r->newsID = QStringLiteral("0");
             r->count = QStringLiteral("20");
             return r;
         },
         "getnews", "<PINSCODE>PC</PINSCODE><SESSIONID>9</SESSIONID><MID>4</MID><ID>0</ID><COUNT>20</COUNT>"},
        {"hyyw",
         [] {
             auto r = std::make_shared<Framework_MemberImportNewsRequestVO>();
             r->memberID = QStringLiteral("3086");
             r->startID = QStringLiteral("0");
             r->count = QStringLiteral("10");
             return r;
         },
         "hyyw", "<HYBH>3086</HYBH><ID>0</ID><SL>10</SL>"},
        {"getad by market",
         [] {
             auto r = std::make_shared<Rurariv_GetAdvertisementRequestVO>();
             r->marketID = QStringLiteral("5001");
             r->type = QStringLiteral("1");
             return r;
         },
         "getad", "<SCBH>5001</SCBH><TYPE>1</TYPE>"},
        {"cxgg",
         [] {
             auto r = std::make_shared<Framework_QueryAdvertisementRequestVO>();
             r->pinsCode = QStringLiteral("PC");
             r->sessionID = QStringLiteral("9");
             r->adType = QStringLiteral("2");
             return r;
         },
         "cxgg", "<SFSBM>PC</SFSBM><SESSIONID>9</SESSIONID><LX>2</LX>"},
        {"cxhygg",
         [] {
             auto r = std::make_shared<Framework_MemberAdRequestVO>();
             r->memberID = QStringLiteral("3086");
             return r;
         },
         "cxhygg", "<HYBH>3086</HYBH>"},
        {"getaboutusinfo",
         [] {
             auto r = std::make_shared<Rurariv_GetAboutUsInfoRequestVO>();
             r->marketID = platformMarketID();
             r->pinsCode = QStringLiteral("PC");
             return r;
         },
         "getaboutusinfo", "<MARKETID>3086</MARKETID><PINSCODE>PC</PINSCODE><SESSIONID></SESSIONID>"},
        {"hygywm",
         [] {
             auto r = std::make_shared<Framework_MemberAboutUsInfoRequestVO>();
             r->memberID = QStringLiteral("3086");
             return r;
         },
         "hygywm", "<HYBH>3086</HYBH>"},
    };
    expectRequestDocuments(cases);
}

TEST(NewsRecordsReplies, NoticeListsOfBothFamiliesParse)
{
    News_Notice_NoticeRequestVO req;
    News_Notice_NoticeResponseVO rep;
    rep.setValueFromXmlStr(replyDocument("marketgn", kNoticeReply), &req);
    ASSERT_TRUE(rep.resultList);
    ASSERT_EQ(rep.resultList->noticeArray.size(), 2);
    EXPECT_EQ(rep.resultList->noticeArray[0]->description(),
              QStringLiteral("News_Notice_NoticeVO:[noticeID=12,noticeTitle=停市公告,detailURL=/n/12.html,createTime=2024-01-02 09:00:00,"
                             " noticetType=3 ,marketID=5001,marketName=金银,number=7]"));
    EXPECT_TRUE(rep.result->description().startsWith(QStringLiteral("<News_Notice_NoticeResponseResultVO: 0x")));

    News_Single_MarketgnRequestVO single;
    auto singleRep = std::dynamic_pointer_cast<News_Single_MarketgnResponseVO>(single.getResponseVO());
    ASSERT_TRUE(singleRep);
    singleRep->setValueFromXmlStr(replyDocument("marketgn", kNoticeReply), &single);
    ASSERT_EQ(singleRep->resultList->noticeArray.size(), 2);
    EXPECT_EQ(singleRep->resultList->noticeArray[1]->noticeTitle, QStringLiteral("开市"));
    EXPECT_EQ(singleRep->resultList->noticeArray[0]->description(), rep.resultList->noticeArray[0]->description());
    EXPECT_EQ(singleRep->resultList->noticeArray[0]->className(), QStringLiteral("News_Single_Marketgn_Notice"));
}

TEST(NewsRecordsRows, NoticeCopyKeepsAbsentFieldsAbsentAndMemberNewsCopyFillsThem)
{
    News_Notice_Notice notice;
    notice.noticeID = QStringLiteral("11");
    notice.noticeTitle = QStringLiteral("");
    const auto noticeCopy = notice.copy();
    EXPECT_EQ(noticeCopy->noticeID, QStringLiteral("11"));
    EXPECT_TRUE(noticeCopy->noticeTitle.isEmpty() && !noticeCopy->noticeTitle.isNull());
    EXPECT_TRUE(noticeCopy->detailURL.isNull());

    Framework_MemberImportNewsResponseRecVO news;
    news.newsID = QStringLiteral("5");
    const auto newsCopy = news.copy();
    EXPECT_EQ(newsCopy->newsID, QStringLiteral("5"));
    EXPECT_TRUE(newsCopy->title.isEmpty() && !newsCopy->title.isNull());
    EXPECT_TRUE(newsCopy->imageAddress.isEmpty() && !newsCopy->imageAddress.isNull());
}

TEST(NewsRecordsRows, MemberNewsComparesByNumberIncludingSubclasses)
{
    class PinnedNews : public Framework_MemberImportNewsResponseRecVO {};
    Framework_MemberImportNewsResponseRecVO a, b;
    a.newsID = QStringLiteral("5");
    a.title = QStringLiteral("甲");
    b.newsID = QStringLiteral("5");
    b.title = QStringLiteral("乙");
    PinnedNews pinned;
    pinned.newsID = QStringLiteral("5");
    News_Notice_News other;
    other.newsID = QStringLiteral("5");

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.isEqual(&pinned));
    EXPECT_FALSE(a.isEqual(&other));
    b.newsID = QStringLiteral("6");
    EXPECT_FALSE(a == b);
}

TEST_F(NewsRecordsArchive, NoticeAndMemberNewsRowsRestoreFromTheirArchive)
{
    News_Notice_NoticeRequestVO req;
    News_Notice_NoticeResponseVO rep;
    rep.setValueFromXmlStr(replyDocument("marketgn", kNoticeReply), &req);
    Framework_MemberImportNewsResponseRecVO news;
    news.newsID = QStringLiteral("5");
    news.title = QStringLiteral("");

    QList<KeyedArchive> items;
    for (const auto& row : rep.resultList->noticeArray) {
        KeyedArchive coder;
        row->encodeWithCoder(coder);
        items.append(coder);
    }
    KeyedArchive newsCoder;
    news.encodeWithCoder(newsCoder);
    items.append(newsCoder);
    const QString path = QDir(tempPath()).filePath(QStringLiteral("notices.archive"));
    ASSERT_TRUE(KeyedArchive::writeList(path, items));
    bool ok = false;
    const auto back = KeyedArchive::readList(path, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(back.size(), 3);

    News_Notice_Notice first, second;
    first.initWithCoder(back[0]);
    second.initWithCoder(back[1]);
    EXPECT_EQ(first.description(), rep.resultList->noticeArray[0]->description());
    EXPECT_EQ(second.noticeTitle, QStringLiteral("开市"));
    EXPECT_TRUE(second.detailURL.isNull());
    Framework_MemberImportNewsResponseRecVO newsBack;
    newsBack.initWithCoder(back[2]);
    EXPECT_EQ(newsBack.description(),
              QStringLiteral("<Framework_MemberImportNewsResponseRecVO[bh = 5,bt = ,jj = (null)],cjsj = (null),xqdz= (null),imageAddress= (null)>"));
}

TEST(NewsRecordsReplies, ListsAndResultsParseAndPrintTheirForms)
{
    const ReadCase cases[] = {
        {"gettype rows",
         [] {
             Notice_GetNoticeTypeRequestVO req;
             Notice_GetNoticeTypeResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("gettype", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><UPTIME>9</UPTIME></RESULT>"
                                                            "<RESULTLIST><REC><NAME>全部</NAME><TYPE>-2</TYPE></REC>"
                                                            "<REC><NAME>交易</NAME><TYPE>3</TYPE></REC></RESULTLIST>"),
                                    &req);
             EXPECT_EQ(rep.resultList->noticeTypeArray.size(), 2);
             EXPECT_EQ(rep.resultList->noticeTypeArray[0]->noticeTypeID, QString::fromLatin1(kAllNoticeTypesID));
             return rep.result->updateTime + QStringLiteral("|") + rep.resultList->noticeTypeArray[1]->noticetTypeName;
         },
         "9|交易"},
        {"supportnoticemarket",
         [] {
             Notice_AvailableMarketRequestVO req;
             Notice_AvailableMarketResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("supportnoticemarket", "<RESULT><RETCODE>0</RETCODE><MESSAGE>好</MESSAGE>"
                                                                        "<MLIST>5001,5002</MLIST></RESULT>"),
                                    &req);
             return rep.result->message() + QStringLiteral("|") + rep.result->marketList;
         },
         "好|5001,5002"},
        {"getnews row",
         [] {
             News_Notice_NewsRequestVO req;
             News_Notice_NewsResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getnews", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><MID>4</MID></RESULT>"
                                                            "<RESULTLIST><REC><NEWSID>88</NEWSID><TITLE>快讯</TITLE><JJ>摘要</JJ>"
                                                            "<IURL>i.png</IURL><CT>2024</CT><DURL>http://d</DURL></REC></RESULTLIST>"),
                                    &req);
             EXPECT_EQ(rep.result->modelID, QStringLiteral("4"));
             return rep.resultList->newsToModelArray.at(0)->description();
         },
         "News_Notice_News:[newsID=88,newsTitle=快讯,newsBrief=摘要,imageURL=i.png,createTime=2024,newsDetailURL=http://d]"},
        {"hyyw row",
         [] {
             Framework_MemberImportNewsRequestVO req;
             Framework_MemberImportNewsResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("hyyw", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
                                                         "<REC><BH>5</BH><BT>题</BT><JJ>简</JJ><CJSJ>t</CJSJ><XQDZ>x</XQDZ><TPDZ>p</TPDZ></REC>"
                                                         "</RESULTLIST>"),
                                    &req);
             return rep.resultList->recs.at(0)->description();
         },
         "<Framework_MemberImportNewsResponseRecVO[bh = 5,bt = 题,jj = 简],cjsj = t,xqdz= x,imageAddress= p>"},
        {"getad leaves the JSON out",
         [] {
             Rurariv_GetAdvertisementRequestVO req;
             Rurariv_GetAdvertisementResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getad", "<RESULT><RETCODE>0</RETCODE><MESSAGE>ok</MESSAGE>"
                                                          "<JSON>[{\"id\":1}]</JSON></RESULT>"),
                                    &req);
             EXPECT_EQ(rep.result->json, QStringLiteral("[{\"id\":1}]"));
             return rep.result->description();
         },
         "<Rurariv_GetAdvertisementResponseResultVO[retCode=0,retMessage=ok]>"},
        {"cxgg prints the JSON",
         [] {
             Framework_QueryAdvertisementRequestVO req;
             Framework_QueryAdvertisementResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("cxgg", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><JSON>[]</JSON></RESULT>"), &req);
             return rep.result->description();
         },
         "<Framework_QueryAdvertisementResponseResultVO[retCode=0,retMessage=,json=[]]>"},
        {"cxhygg prints like cxgg",
         [] {
             Framework_MemberAdRequestVO req;
             Framework_MemberAdResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("cxhygg", "<RESULT><RETCODE>-1</RETCODE><MESSAGE>无</MESSAGE></RESULT>"), &req);
             return rep.result->description();
         },
         "<Framework_MemberAdResponseResultVO[retCode=-1,retMessage=无,json=(null)]>"},
        {"getaboutusinfo",
         [] {
             Rurariv_GetAboutUsInfoRequestVO req;
             Rurariv_GetAboutUsInfoResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("getaboutusinfo", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><WEBSITE>w</WEBSITE>"
                                                                   "<COPYRIGHT>c</COPYRIGHT><CUSTPHONE>400</CUSTPHONE><MAIL>m</MAIL>"
                                                                   "<PUBLISHDATE>d</PUBLISHDATE><ADPHONE>010</ADPHONE></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Rurariv_GetAboutUsInfoResponseResultVO[retCode=0,retMessage=,website=w,copyright=c,custPhone=400,mail=m,publishDate=d,"
         "adphone=010]>"},
        {"hygywm",
         [] {
             Framework_MemberAboutUsInfoRequestVO req;
             Framework_MemberAboutUsInfoResponseVO rep;
             rep.setValueFromXmlStr(replyDocument("hygywm", "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><GFWZ>w</GFWZ><KHRX>400</KHRX>"
                                                           "<LXR>王</LXR><ZCZJ>1000万</ZCZJ><GSDZ>北京</GSDZ><JJ>简介</JJ></RESULT>"),
                                    &req);
             return rep.result->description();
         },
         "<Framework_MemberAboutUsInfoResponseResultVO[retCode=0,retMessage=,website=w,phoneNumber=400,contactName=王,moeny=1000万,"
         "companyAddress=北京,introduce=简介]>"},
    };
    expectReadTexts(cases);
}
