#include "PlatformRecords/TradeManagerRecords.h"
#include "RecordTestSupport.h"

#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QJsonObject json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

TEST(TradeManagerRecords, RequestDocuments)
{
    const RequestCase cases[] = {
        {"trader messages with the trade server's short tags",
         [] {
             auto r = std::make_shared<Rurariv_ChickManagerRequestVO>();
             r->userID = QStringLiteral("T0001");
             r->sessionID = QStringLiteral("-88213");
             return r;
         },
         "message_query", "<U>T0001</U><SI>-88213</SI>"},
        {"funds, session unset",
         [] {
             auto r = std::make_shared<Rurariv_QueryFundRequestVO>();
             r->traderID = QStringLiteral("T0001");
             return r;
         },
         "asset_data_query", "<U>T0001</U><SI></SI>"},
        {"binding report of two traders",
         [] {
             auto r = std::make_shared<TradeManager_SubmitBindingTraderInfoRequsetVO>();
             r->pinsCode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->bindingInfo = TradeManager_SubmitBindingTraderInfoRequsetVO::bindingInfoFor(
                 {{QStringLiteral("3086"), QStringLiteral("T0001")}, {QStringLiteral("3087"), QStringLiteral("T0002")}});
             return r;
         },
         "tjdzhbdxx", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><BDXX>3086,T0001;3087,T0002;</BDXX>"},
        {"trader logon report without a broker member",
         [] {
             auto r = std::make_shared<TradeManager_JyydlfhRequestVO>();
             r->pinsCode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->memberID = QStringLiteral("3086");
             r->setBrokerMemberID(QString());
             r->marketID = QStringLiteral("3086");
             r->tradingAccount = QStringLiteral("T0001");
             return r;
         },
         "jyydlfh",
         "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><HYBH>3086</HYBH><JJHYDM>null</JJHYDM><SCBH>3086</SCBH>"
         "<JYZH>T0001</JYZH>"},
        {"market assets",
         [] {
             auto r = std::make_shared<Rurariv_ZMyAssetsRequsetVO>();
             r->pinsCode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             r->marketID = QStringLiteral("3086");
             return r;
         },
         "wdzc", "<SFSBM>PC9</SFSBM><SESSIONID>5501</SESSIONID><SCBH>3086</SCBH>"},
        {"user funds",
         [] {
             auto r = std::make_shared<Framework_UserFunsInfoRequestVO>();
             r->pinscode = QStringLiteral("PC9");
             r->sessionID = QStringLiteral("5501");
             return r;
         },
         "user_funds", "<U>PC9</U><SI>5501</SI>"},
    };
    expectRequestDocuments(cases);

    TradeManager_JyydlfhRequestVO withBroker;
    withBroker.setBrokerMemberID(QStringLiteral("B77"));
    EXPECT_EQ(withBroker.b_memberID, QStringLiteral("B77"));
}

TEST(TradeManagerRecords, MessageReplyRowsAndMissingList)
{
    Rurariv_ChickManagerRequestVO req;
    Rurariv_ChickManagerResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='message_query'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
        "<RESULTLIST><REC><BTY>2</BTY><SBT>1</SBT><SYI>20240301093000</SYI><IFS>N</IFS><BT>成交通知</BT>"
        "<BPT>09:30:00</BPT><BC>您的订单已成交</BC><JS>{\"TN\":1}</JS></REC>"
        "<REC><BTY>5</BTY><BC>入金成功</BC></REC></RESULTLIST></REP></DWIK_MOBILE>"),
        &req);
    ASSERT_TRUE(rep.result && rep.resultList);
    EXPECT_EQ(rep.result->retCode(), 0);
    ASSERT_EQ(rep.resultList->tradeArray.size(), 2);
    const auto& first = *rep.resultList->tradeArray[0];
    EXPECT_EQ(first.messageTitle, QStringLiteral("成交通知"));
    EXPECT_EQ(first.json, QStringLiteral("{\"TN\":1}"));
    EXPECT_EQ(first.description(),
              QStringLiteral("<Rurariv_ChickManagerInfo[infoType=2,systemType=1,systimeNumber=20240301093000,isConstraint=N,"
                             "messageTitle=成交通知,messageTime=09:30:00,message=您的订单已成交,json={\"TN\":1}]>"));
    EXPECT_EQ(rep.resultList->tradeArray[1]->message, QStringLiteral("入金成功"));
    EXPECT_TRUE(rep.resultList->tradeArray[1]->messageTitle.isNull());

    Rurariv_ChickManagerResponseVO empty;
    empty.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='message_query'><RESULT><RETCODE>-1</RETCODE>"
                                            "<MESSAGE>会话失效</MESSAGE></RESULT></REP></DWIK_MOBILE>"),
                             &req);
    EXPECT_EQ(empty.result->retCode(), -1);
    EXPECT_FALSE(empty.resultList);
    // This result has no description of its own.
    EXPECT_TRUE(empty.result->description().startsWith(QStringLiteral("<Rurariv_ChickManagerResponseVOResultVO: 0x")));
}

TEST(TradeManagerRecords, ResultRepliesAndDescriptions)
{
    Rurariv_QueryFundRequestVO fundReq;
    Rurariv_QueryFundResponseVO fund;
    fund.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='asset_data_query'><RESULT><RETCODE>0</RETCODE>"
                                           "<MESSAGE></MESSAGE><TC>100000.50</TC><CUF>80000</CUF><TPL>-120.5</TPL>"
                                           "<TPM>19999.5</TPM></RESULT></REP></DWIK_MOBILE>"),
                            &fundReq);
    ASSERT_TRUE(fund.result);
    EXPECT_EQ(fund.result->description(),
              QStringLiteral("<Rurariv_QueryFundResponseResultVO[retCode=0,retMessage=,currentCapital=100000.50,"
                             "fundsAvailable=80000,allProfit=-120.5,holdfunds=19999.5]>"));

    Framework_UserFunsInfoRequestVO fundsReq;
    Framework_UserFunsInfoResponseVO funds;
    funds.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='user_funds'><RESULT><RETCODE>3</RETCODE>"
                                            "<F>12.00</F><B>300</B></RESULT></REP></DWIK_MOBILE>"),
                             &fundsReq);
    EXPECT_EQ(funds.result->description(),
              QStringLiteral("<Framework_UserFunsInfoResponseResultVO[retCode=3,retMessage=(null),fund=12.00,quilbean=300]>"));

    TradeManager_JyydlfhRequestVO reportReq;
    TradeManager_JyydlfhResponseVO report;
    report.setValueFromXmlStr(QStringLiteral("<DWIK_MOBILE><REP name='jyydlfh'><RESULT><RETCODE>-1</RETCODE>"
                                             "<MESSAGE>交易员不存在</MESSAGE></RESULT></REP></DWIK_MOBILE>"),
                              &reportReq);
    EXPECT_EQ(report.result->description(), QStringLiteral("<FrameWork_JyydlfhResponseResultVO[retCode=-1,retMessage=交易员不存在]>"));

    auto bind = parseReply<TradeManager_SubmitBindingTraderInfoRequsetVO, TradeManager_SubmitBindingTraderInfoResponseVO>(
        QStringLiteral("<DWIK_MOBILE><REP name='tjdzhbdxx'><RESULT><RETCODE>0</RETCODE>"
                       "<MESSAGE>ok</MESSAGE></RESULT></REP></DWIK_MOBILE>"));
    ASSERT_TRUE(bind);
    ASSERT_TRUE(bind->result);
    EXPECT_EQ(bind->result->retMessage, QStringLiteral("ok"));
}

TEST(TradeManagerRecords, AssetRowsSortByTradeModeAsNumbers)
{
    Rurariv_ZMyAssetsRequsetVO req;
    Rurariv_ZMyAssetsResponseVO rep;
    rep.setValueFromXmlStr(QStringLiteral(
        "<DWIK_MOBILE><REP name='wdzc'><RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>"
        "<REC><BH>1</BH><SCBH>3086</SCBH><JYMSBH>10</JYMSBH><ZJCBH>1</ZJCBH></REC>"
        "<REC><BH>2</BH><SCBH>3086</SCBH><JYMSBH>4</JYMSBH><ZJCBH>1</ZJCBH></REC>"
        "<REC><BH>3</BH><SCBH>3086</SCBH><JYMSBH></JYMSBH><ZJCBH>2</ZJCBH></REC>"
        "<REC><BH>4</BH><SCBH>3086</SCBH><JYMSBH>4</JYMSBH><ZJCBH>2</ZJCBH></REC>"
        "</RESULTLIST></REP></DWIK_MOBILE>"),
        &req);
    ASSERT_EQ(rep.resultList->list.size(), 4);
    EXPECT_EQ(rep.resultList->list[0]->description(), QStringLiteral("<myAssetsList[number=1,marketID=3086,jymsID=10,zjcID=1]>"));
    EXPECT_EQ(rep.result->description(), QStringLiteral("<Rurariv_ZMyAssetsResponseResultVO[retCode=0,retMessage=]>"));
    QStringList order;
    for (const auto& row : rep.resultList->sortedByTradeMode()) order << row->number;
    EXPECT_EQ(order, (QStringList{"2", "4", "1", "3"}));
}

TEST(TradeManagerRecords, DetailRowsMatchCodesByJsonType)
{
    struct Case {
        const char* name;
        std::function<QString()> read;
        const char* expected; // nullptr: nil
    } cases[] = {
        {"time bargain BS as a number is not a text code",
         [] { return Rurariv_TimeBargainManagerInfo::matchData(json(R"({"BS":1})"))->buySell; }, nullptr},
        {"time bargain BS text 1", [] { return Rurariv_TimeBargainManagerInfo::matchData(json(R"({"BS":"1"})"))->buySell; }, "买"},
        {"time bargain OC text 2", [] { return Rurariv_TimeBargainManagerInfo::matchData(json(R"({"OC":"2"})"))->timeTurn; }, "转让"},
        {"time bargain TT number 2", [] { return Rurariv_TimeBargainManagerInfo::matchData(json(R"({"TT":2})"))->tradeType; }, "强转交易"},
        {"time bargain TT as text is not a number code",
         [] { return Rurariv_TimeBargainManagerInfo::matchData(json(R"({"TT":"2"})"))->tradeType; }, nullptr},
        {"issue TY as text is not a number code", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TY":"1"})"))->buySell; }, nullptr},
        {"issue TY 2", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TY":2})"))->buySell; }, "卖"},
        {"issue TT 2", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TT":2})"))->tradeType; }, "强平交易"},
        {"issue TY 0 has no entry", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TY":0})"))->buySell; }, nullptr},
        {"quote TRT 2 like 1", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"TRT":2})"))->tradeType; }, "市价成交"},
        {"quote TRT 1", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"TRT":1})"))->tradeType; }, "市价成交"},
        {"quote TRT 5", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"TRT":5})"))->tradeType; }, "限价成交"},
        {"quote TRT 6 has no entry", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"TRT":6})"))->tradeType; }, nullptr},
        {"quote OC 2", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"OC":2})"))->isOpen; }, "平仓"},
        {"quote TT is a plain time here", [] { return Rurariv_QuoteManagerInfo::matchData(json(R"({"TT":"09:30"})"))->tradeTime; }, "09:30"},
        {"cancel WR 2", [] { return Rurariv_CancelManagerInfo::matchData(json(R"({"WR":2})"))->cancelsucess; }, "撤单失败"},
        {"bank RT -1", [] { return Rurariv_BankManagerInfo::matchData(json(R"({"RT":-1})"))->resule; }, "失败"},
        {"bank RT 0 has no entry", [] { return Rurariv_BankManagerInfo::matchData(json(R"({"RT":0})"))->resule; }, nullptr},
        {"bank TP 0", [] { return Rurariv_BankManagerInfo::matchData(json(R"({"TP":0})"))->operationType; }, "入金"},
        {"bank TP 4", [] { return Rurariv_BankManagerInfo::matchData(json(R"({"TP":4})"))->operationType; }, "改约"},
        {"plain number as decimal text", [] { return Rurariv_BankManagerInfo::matchData(json(R"({"MY":5000.5})"))->price; }, "5000.5"},
        {"plain integer without fraction", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TN":120034})"))->tradeID; }, "120034"},
        {"missing key", [] { return Rurariv_IssueManagerInfo::matchData(json(R"({"TN":1})"))->orderID; }, nullptr},
    };
    for (const auto& c : cases) {
        const QString v = c.read();
        if (!c.expected) {
            EXPECT_TRUE(v.isNull()) << c.name << ": " << v.toStdString();
        } else {
            EXPECT_EQ(v, QString::fromUtf8(c.expected)) << c.name;
        }
    }
}

TEST(TradeManagerRecords, DetailRowFromAFullDictionary)
{
    auto row = Rurariv_QuoteManagerInfo::matchData(json(R"({"TN":"T88","ON":"O12","TT":"2024-03-01 09:30:00","BS":1,"OC":1,
        "COI":"AG01","CON":"白银","TP":5120.5,"OP":5100,"TQ":3,"CPL":0,"TF":15.36,"HP":5100,"OT":"2024-02-28","HN":"H5",
        "TRT":3,"OI":"X1","EXTRA":"ignored"})"));
    EXPECT_EQ(row->tradeID, QStringLiteral("T88"));
    EXPECT_EQ(row->buySell, QStringLiteral("买"));
    EXPECT_EQ(row->isOpen, QStringLiteral("建仓"));
    EXPECT_EQ(row->commodityName, QStringLiteral("白银"));
    EXPECT_EQ(row->tradePrlce, QStringLiteral("5120.5"));
    EXPECT_EQ(row->openPrlce, QStringLiteral("5100"));
    EXPECT_EQ(row->sellPrice, QStringLiteral("0"));
    EXPECT_EQ(row->tradeHandPrice, QStringLiteral("15.36"));
    EXPECT_EQ(row->tradeType, QStringLiteral("自动强平"));
    EXPECT_EQ(row->otherID, QStringLiteral("X1"));
}
