/*
 * Feeds canned XML to the module's request classes and compares the class names and values of the
 * records that come back, from the reply down to its nested rows. Records are read through the
 * shared template types, while className() must still give the module's own name. Further tests
 * take a row through an archive and back, sweep the record classes for faults, and compare the
 * profile's names, page keys and codes with literal values. The tests share no fixture and need no
 * particular order.
 */
#include "support/TradeRecordTestSupport.h"
#include "TimebargainM3/TimebargainM3_Profile.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "support/RecordSweep.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// A request made under the module's name gets its reply, result, list holder, rows and
// nested levels under the module's names, though they carry two prefixes.
TEST(TimebargainM3RecordNames, RepliesAndRowsCarryTheModulesNames)
{
    // The body has one REC holding one BSL with one BS, so each nested level is built and its name
    // can be read.
    const auto reply = replyTo<YR_TimebargainCommodityDataQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><CO_I>CU01</CO_I>"
        "<BSL><BS><BQ>5</BQ><BP>4520</BP></BS></BSL></REC></RESULTLIST>");
    EXPECT_EQ(reply->className(), QStringLiteral("YR_TimebargainCommodityDataQueryResponseVO"));
    // The cast is to the template's type, which gives typed access to the fields; the name checked
    // below comes from the record and not from this type.
    const auto typed = as<M3Trade_CommodityDataQueryResponseVO>(reply);
    ASSERT_TRUE(typed && typed->result && typed->resultList);
    // The prefix changes here: the request and reply start with YR_Timebargain, the result and
    // everything inside it with Timebargain_.
    EXPECT_EQ(typed->result->className(), QStringLiteral("Timebargain_CommodityDataQueryRepResultVO"));
    EXPECT_EQ(typed->resultList->className(), QStringLiteral("Timebargain_CommodityDataQueryRepResultListVO"));
    ASSERT_EQ(typed->resultList->recs.size(), 1);
    const auto& row = *typed->resultList->recs.at(0);
    EXPECT_EQ(row.className(), QStringLiteral("Timebargain_CommodityDataQueryRepRecVO"));
    ASSERT_TRUE(row.bsl);
    EXPECT_EQ(row.bsl->className(), QStringLiteral("Timebargain_CommodityDataQueryRepBslVO"));
    ASSERT_EQ(row.bsl->BSs.size(), 1);
    EXPECT_EQ(row.bsl->BSs.at(0)->className(), QStringLiteral("Timebargain_CommodityDataQueryRepBsVO"));
    EXPECT_EQ(row.bsl->BSs.at(0)->buyPrice, QStringLiteral("4520"));
    EXPECT_TRUE(row.description().startsWith(QStringLiteral("<Timebargain_CommodityDataQueryRepRecVO[")))
        << row.description().toStdString();
}

// Every family's reply class by the request's module name, the misspelt ones included.
TEST(TimebargainM3RecordNames, EachRequestsReplyClass)
{
    // Names are written out because no single rule yields them: cancel replies with "Resppnse",
    // and the results of the two delay requests end in RepResultVO where the other three end in
    // ResponseResultVO. A spelling changed in the records must change here too.
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* reply;
        const char* result;
    } cases[] = {
        {std::make_shared<YR_TimebargainOrderCancelRequsetVO>(), "YR_TimebargainOrderCancelResppnseVO",
         "Timebargain_OrderCancelResponseResultVO"},
        {std::make_shared<YR_TimebargainQueryTradeRequsetVO>(), "YR_TimebargainQueryTradeResponseVO",
         "Timebargain_QueryTradeResponseResultVO"},
        {std::make_shared<YR_TimebargainFirmInfoRequsetVO>(), "YR_TimebargainFirmInfoResponseVO",
         "Timebargain_FirmInfoResponseResultVO"},
        {std::make_shared<YR_TimebargainDelayOrderQueryRequsetVO>(), "YR_TimebargainDelayOrderQueryResponseVO",
         "Timebargain_DelayOrderQueryRepResultVO"},
        {std::make_shared<YR_TimebargainDelayTradeStatusQueryRequsetVO>(),
         "YR_TimebargainDelayTradeStatusQueryResponseVO", "Timebargain_DelayTradeStatusQueryRepResultVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const auto reply = c.request->getResponseVO();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->className(), QLatin1String(c.reply));
        // The requests are held by their base type, so the whole envelope is built by hand, with
        // REP named after the request's own protocol name. A lone RETCODE is enough for the result
        // record to be made.
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='") +
                                      c.request->getProtocolName() +
                                      QStringLiteral("'><RESULT><RETCODE>0</RETCODE></RESULT></REP></DWIK_MOBILE>"),
                                  c.request.get());
        // The result is reached through the field table, by its XML tag, so the loop needs no cast
        // to each reply's own type.
        const Field* resultField = reply->fieldTable().find(QStringLiteral("RESULT"));
        ASSERT_TRUE(resultField);
        const Record* result = resultField->record(*reply, false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->className(), QLatin1String(c.result));
    }
}

// The module's archived rows keep their name in descriptions and the template's keys.
TEST(TimebargainM3RecordNames, ArchivedDeclarationRow)
{
    Timebargain_DelayOrderQueryRepRecVO row;
    row.orderNumber = QStringLiteral("12");
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, row);
    // The raw key is read before the row is restored: a round trip alone would still pass if
    // encoding and decoding both moved to another key, which would leave existing archives
    // unreadable.
    EXPECT_EQ(archive.decodeString(QStringLiteral("OR_N")), QStringLiteral("12"));
    Timebargain_DelayOrderQueryRepRecVO restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.orderNumber, QStringLiteral("12"));
    EXPECT_TRUE(restored.description().startsWith(QStringLiteral("<Timebargain_DelayOrderQueryRepRecVO[")));
}

TEST(TimebargainM3RecordNames, SweepOfTheModulesClasses)
{
    const QStringList faults = RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // An empty fault list proves little if the module's classes were never registered, so one of
    // them is looked up by name.
    EXPECT_TRUE(RecordRegistry::find(QStringLiteral("YR_TimebargainDelayHqQueryRequsetVO")));
}

// The profile: the module's names, its frames' pages by key, its re-logon codes.
TEST(TimebargainM3Profile, NamesPagesAndCodes)
{
    const M3TradeProfile& p = timebargainM3Profile();
    EXPECT_EQ(p.module.tradeModeID, QStringLiteral("4"));
    EXPECT_EQ(p.module.classPrefix, QStringLiteral("TimebargainM3_"));
    EXPECT_EQ(p.module.notificationPrefix, QStringLiteral("Timebargain_"));
    EXPECT_EQ(p.module.bundleName, QStringLiteral("YR_TimeBargainBundle"));
    EXPECT_EQ(p.module.filePrefix, QStringLiteral("TimebargainM3"));
    // The key begins with the file prefix. The notification prefix would not tell it apart from
    // time-bargain M6, which uses the same one.
    EXPECT_EQ(p.orderUpdateTimeKey(), QStringLiteral("TimebargainM3OrderLastUpdateTimeKey"));
    EXPECT_EQ(p.mainPages.size(), 5);
    EXPECT_EQ(p.mainPages.at(3).screen.identifier, QStringLiteral("YR_TimebargainConditionOrderVC"));
    EXPECT_EQ(p.deliveryPages.size(), 3);
    EXPECT_EQ(p.mainPageForKey(3), 3);
    // A key is not a page index: the delivery frame has three pages, yet key 6 is valid and leads
    // to page 1, the withdraw list.
    EXPECT_EQ(p.deliveryPageForKey(6), 1);
    EXPECT_EQ(p.deliveryPages.at(p.deliveryPageForKey(6)).screen.identifier,
              QStringLiteral("YR_TimebargainDelayCancelVC"));

    struct Code {
        qint64 code;
        bool reLogon;
    } codes[] = {{-1008, true}, {-103, true}, {-101, true}, {-102, false}, {-100, false}, {-1009, false}, {0, false}};
    for (const Code& c : codes) EXPECT_EQ(p.isReLogonCode(c.code), c.reLogon) << c.code;

    // makeRecord takes the name without its prefix and the profile supplies the right one:
    // FirmInfoRequsetVO becomes YR_TimebargainFirmInfoRequsetVO, while the row OrderQueryRepRecVO
    // becomes Timebargain_OrderQueryRepRecVO.
    const auto request = p.makeRecord<M3Trade_FirmInfoRequsetVO>(QStringLiteral("FirmInfoRequsetVO"));
    EXPECT_EQ(request->className(), QStringLiteral("YR_TimebargainFirmInfoRequsetVO"));
    const auto row = p.makeRecord<M3Trade_OrderQueryRepRecVO>(QStringLiteral("OrderQueryRepRecVO"));
    EXPECT_EQ(row->className(), QStringLiteral("Timebargain_OrderQueryRepRecVO"));
}

// The heartbeat's shared family under the module's names: reply, result, broadcasts and
// trade messages.
TEST(TimebargainM3RecordNames, HeartbeatFamily)
{
    const auto reply = replyTo<YR_TimebargainSysTimeQueryRequsetVO>(
        "<RESULT><RETCODE>0</RETCODE><CU_D>2026-12-14</CU_D><L_ID>8</L_ID><BCRS><BCS><BC>closing early</BC></BCS>"
        "</BCRS><TD_TTL>4</TD_TTL><TDRP><TDS><OR_N>10</OR_N><CO_I>CU01</CO_I><TDQTY>2</TDQTY></TDS></TDRP>"
        "<DAY>20261214</DAY></RESULT>");
    EXPECT_EQ(reply->className(), QStringLiteral("YR_TimebargainSysTimeQueryResponseVO"));
    // The heartbeat's records come from the Heartbeat_ family and not from the M3 template, so the
    // cast names that type.
    const auto typed = as<Heartbeat_SysTimeQueryResponseVO>(reply);
    ASSERT_TRUE(typed && typed->result);
    const auto& result = *typed->result;
    EXPECT_EQ(result.className(), QStringLiteral("Timebargain_SysTimeQueryRepResultVO"));
    // The trade day is taken from DAY and not from CU_D; the two are written differently in the
    // body, so a mix-up would show.
    EXPECT_EQ(result.tradeDay, QStringLiteral("20261214"));
    ASSERT_TRUE(result.broadcastList && result.tradeMessageList);
    EXPECT_EQ(result.broadcastList->className(), QStringLiteral("Timebargain_SysTimeQueryRepBcrsVO"));
    ASSERT_EQ(result.broadcastList->broadcastArray.size(), 1);
    // The entries inside both lists drop the SysTimeQueryRep part that the result and the
    // broadcast list have in their names.
    EXPECT_EQ(result.broadcastList->broadcastArray.at(0)->className(), QStringLiteral("Timebargain_BroadcastInfo"));
    EXPECT_EQ(result.broadcastList->broadcastArray.at(0)->bcContent, QStringLiteral("closing early"));
    ASSERT_EQ(result.tradeMessageList->tradeMessageArray.size(), 1);
    EXPECT_EQ(result.tradeMessageList->tradeMessageArray.at(0)->className(),
              QStringLiteral("Timebargain_TradeMessageInfo"));
    // The quantity comes from TDQTY. The total of 4 and the order number 10 differ from it on
    // purpose of the check, so reading the wrong tag fails.
    EXPECT_EQ(result.tradeMessageList->tradeMessageArray.at(0)->quantity, QStringLiteral("2"));
}
