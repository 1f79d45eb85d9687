// The turn-date module's records: its own families as literal documents, the longer
// families' extra elements in and out, its names on every reply and row, and archives.
#include "support/TradeRecordTestSupport.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "platform/KeyedArchive.h"
#include "support/RecordSweep.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// Checks the turn-date record classes in both directions: filled requests are compared with
// literal XML bodies, and canned replies are parsed into records whose properties are read back.
// Further tests take rows through a keyed archive, run the record sweep and question the profile
// object that turnDateProfile() returns. Request, reply and archive are built inside each test, so
// no test depends on the order in which they run. Literals pass through `u`, which decodes them as
// UTF-8; the Chinese reply messages need that to compare equal.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

// Closing one numbered holding: the order's elements with H_N between L_P and S_I; the
// holding price is never set and goes out empty in its place.
TEST(YR_TurnDateRecords, CloseOneHoldingDocument)
{
    YR_TurnDateOrderSubmitNoRequestVO request;
    request.userID = u("T0101");
    request.sessionID = u("7731");
    request.bsFlag = u("2");
    request.commodityID = u("TD01");
    request.orderPrice = u("4520.5");
    request.orderQuantitiy = u("3");
    request.orderType = u("2");
    request.transferMethod = u("2");
    request.timeFlag = u("1");
    request.holdingNO = u("880011");
    // The expected body has its own element order, whatever the order of the assignments above:
    // sessionID is set second, yet S_I stands near the end. SO goes out as 0 although no line here
    // sets it.
    expectRequestDocument(request, "order_submit_no",
                          "<U>T0101</U><B_S>2</B_S><C_I>TD01</C_I><P>4520.5</P><Q>3</Q><S_B>2</S_B><C_M>2</C_M>"
                          "<T_F>1</T_F><L_P></L_P><H_N>880011</H_N><S_I>7731</S_I><SO>0</SO>",
                          "YR_TurnDateOrderSubmitNoResponseVO");
    // The same request class also decides how its reply is parsed, so this half of the test needs
    // no filled request.
    const auto reply = replyTo<YR_TurnDateOrderSubmitNoRequestVO>(
        "<RESULT><RETCODE>-12</RETCODE><MESSAGE>持仓不足</MESSAGE></RESULT>");
    const auto typed = as<YR_TurnDateOrderSubmitNoResponseVO>(reply);
    // Both pointers are checked before use: the cast gives null for another reply class, and the
    // result is a separate object that must have been created from RESULT.
    ASSERT_TRUE(typed && typed->result);
    // This result name ends in "ResponseVOResult", while the other families end in
    // "ResponseResultVO" or "RepResultVO". It cannot be derived from the reply's name by one
    // common rule.
    EXPECT_EQ(typed->result->className(), u("YR_TurnDateOrderSubmitNoResponseVOResult"));
    // The return code is compared as a number with its sign, unlike the other properties in these
    // tests, which stay text.
    EXPECT_EQ(typed->result->retCode(), -12);
    EXPECT_EQ(typed->result->retMessage, u("持仓不足"));
}

// A declaration carries its price last.
TEST(YR_TurnDateRecords, PricedDeclarationDocument)
{
    YR_TurnDateDelayOrderRequsetVO request;
    request.userID = u("T0101");
    request.sessionID = u("7731");
    request.bsFlag = u("1");
    request.commodityID = u("TD01");
    request.quantity = u("2");
    request.orderType = u("1");
    // Prices travel as text. "4388.00" must come out with both zeros, which a trip through a
    // number would lose.
    request.price = u("4388.00");
    // D_P stands after the session element S_I, whereas the order document above has its price P
    // in the middle, before Q.
    expectRequestDocument(request, "delayorder",
                          "<U>T0101</U><B_S>1</B_S><C_I>TD01</C_I><Q>2</Q><S_B>1</S_B><S_I>7731</S_I>"
                          "<D_P>4388.00</D_P>",
                          "YR_TurnDateDelayOrderResponseVO");
}

// Replies with the turn-date elements: each reaches its property, under the module's
// class names; the template's elements around them still read.
TEST(YR_TurnDateRecords, RepliesWithTheTurnDateElements)
{
    {
        SCOPED_TRACE("holding_query");
        // The reply is cast to the M3 template's class, not to a turn-date one: the list and its
        // rows are reached through the inherited members, and only the rows are then checked for
        // the module's own type.
        const auto typed = as<M3Trade_HoldingQueryResponseVO>(replyTo<YR_TurnDateHoldingQueryRequsetVO>(
            "<RESULT><RETCODE>0</RETCODE><TTLREC>2</TTLREC></RESULT><RESULTLIST>"
            "<REC><CO_I>TD01</CO_I><BU_H>5</BU_H><SE_H>0</SE_H><NP_PF>1</NP_PF><H_T>1</H_T></REC>"
            "<REC><CO_I>TD02</CO_I><BU_H>0</BU_H><SE_H>4</SE_H><H_T>2</H_T></REC></RESULTLIST>"));
        ASSERT_TRUE(typed && typed->resultList);
        // Stops the test before at(1) could run past the end of a shorter list.
        ASSERT_EQ(typed->resultList->recs.size(), 2);
        // The list holds base pointers, so the dynamic cast is the real check on the row's class.
        // If the parser had built the template's plain row, the cast would give null and the extra
        // element would have no property to land in.
        const auto* first = dynamic_cast<const YR_TurnDateHoldingQueryRepRecVO*>(typed->resultList->recs.at(0).get());
        const auto* second = dynamic_cast<const YR_TurnDateHoldingQueryRepRecVO*>(typed->resultList->recs.at(1).get());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->buyHolding, u("5"));
        // The two rows carry different H_T values, 1 and 2, so a value read from the wrong row
        // would show.
        EXPECT_EQ(first->historyOrToday, u("1"));
        EXPECT_EQ(second->historyOrToday, u("2"));
        EXPECT_EQ(second->sellHolding, u("4"));
    }
    {
        SCOPED_TRACE("query_trade");
        const auto typed = as<M3Trade_QueryTradeResponseVO>(replyTo<YR_TurnDateQueryTradeRequsetVO>(
            "<RESULT><RETCODE>0</RETCODE><REW>1</REW></RESULT><RESULTLIST><REC><TR_N>77</TR_N><COMM>1.20</COMM>"
            "<TR_T>1</TR_T><SWAPFEE>0.35</SWAPFEE></REC></RESULTLIST>"));
        // The three conditions are evaluated left to right, so the size is read only when the
        // reply and its list exist, and at(0) below is then valid.
        ASSERT_TRUE(typed && typed->resultList && typed->resultList->recs.size() == 1);
        const auto* row = dynamic_cast<const YR_TurnDateQueryTradeResponseRecVO*>(typed->resultList->recs.at(0).get());
        ASSERT_TRUE(row);
        // A trade row has two separate fees: COMM fills tradeFee and SWAPFEE fills turnDateFee.
        // Different amounts, 1.20 and 0.35, make a swap of the two visible.
        EXPECT_EQ(row->tradeFee, u("1.20"));
        EXPECT_EQ(row->turnDateFee, u("0.35"));
    }
    {
        SCOPED_TRACE("firm_info");
        const auto typed = as<M3Trade_FirmInfoResponseVO>(replyTo<YR_TurnDateFirmInfoRequsetVO>(
            "<RESULT><RETCODE>0</RETCODE><FI>F1</FI><UF>1000.5</UF><PGF>2</PGF><SWAPFEE>12.5</SWAPFEE>"
            "<QZS>86.40</QZS><RF>-3</RF></RESULT>"));
        ASSERT_TRUE(typed && typed->result);
        // Here the extra elements sit in RESULT itself and not in a row, so it is the result
        // object that must be of the turn-date class.
        const auto* result = dynamic_cast<const YR_TurnDateFirmInfoResponseResultVO*>(typed->result.get());
        ASSERT_TRUE(result);
        EXPECT_EQ(result->useFunds, u("1000.5"));
        // SWAPFEE is the same element name as in the trade rows, but it fills turndateFee here,
        // spelled with a small d.
        EXPECT_EQ(result->turndateFee, u("12.5"));
        EXPECT_EQ(result->turnSafety, u("86.40"));
        // A negative amount keeps its sign because the property is text.
        EXPECT_EQ(result->todayFloat, u("-3"));
    }
    {
        SCOPED_TRACE("holdpositionbyprice");
        const auto typed = as<M3Trade_HoldPositionByPriceResponseVO>(replyTo<YR_TurnDateHoldPositionByPriceRequsetVO>(
            "<RESULT><RETCODE>0</RETCODE></RESULT><RESULTLIST><REC><CO_I>TD01</CO_I><H_N>880011</H_N><BS>1</BS>"
            "<PRC>4500</PRC><QTY>3</QTY><D_L>2026-12-30</D_L><O_D>16</O_D><H_D>2026-12-14</H_D><T_F>1</T_F>"
            "</REC></RESULTLIST>"));
        ASSERT_TRUE(typed && typed->resultList && typed->resultList->recs.size() == 1);
        const auto* row =
            dynamic_cast<const YR_TurnDateHoldPositionByPriceRepRecVO*>(typed->resultList->recs.at(0).get());
        ASSERT_TRUE(row);
        EXPECT_EQ(row->holdingID, u("880011"));
        EXPECT_EQ(row->deadLine, u("2026-12-30"));
        // O_D is taken as sent. The 16 agrees with the span from 14 to 30 December, but the test
        // compares only the transmitted text.
        EXPECT_EQ(row->remainDay, u("16"));
        EXPECT_EQ(row->holdDate, u("2026-12-14"));
        // T_F fills todayOrHistory in this row. The summary row of holding_query gets its similar
        // flag from H_T, and the closing order writes its timeFlag as T_F.
        EXPECT_EQ(row->todayOrHistory, u("1"));
    }
}

// Every family's reply and result class carries the module's one prefix.
TEST(YR_TurnDateRecords, EachRequestsReplyClass)
{
    // Requests are held by their base class so that one loop can serve unrelated families. Names
    // are compared letter for letter, so each must be written exactly as the class reports it,
    // irregular spellings and endings included.
    struct Case {
        std::shared_ptr<RequestVO> request;
        const char* reply;
        const char* result;
    } cases[] = {
        {std::make_shared<YR_TurnDateOrderSubmitRequsetVO>(), "YR_TurnDateOrderSubmitResponseVO",
         "YR_TurnDateOrderSubmitResponseResultVO"},
        {std::make_shared<YR_TurnDateOrderCancelRequsetVO>(), "YR_TurnDateOrderCancelResppnseVO",
         "YR_TurnDateOrderCancelResponseResultVO"},
        {std::make_shared<YR_TurnDateQueryBuyOrSellQuantityRequsetVO>(), "YR_TurnDateQueryBuyOrSellQuantityResponseVO",
         "YR_TurnDateQueryBuyOrSellQuantityRepResultVO"},
        {std::make_shared<YR_TurnDateFirmInfoRequsetVO>(), "YR_TurnDateFirmInfoResponseVO",
         "YR_TurnDateFirmInfoResponseResultVO"},
        {std::make_shared<YR_TurnDateSysTimeQueryRequsetVO>(), "YR_TurnDateSysTimeQueryResponseVO",
         "YR_TurnDateSysTimeQueryRepResultVO"},
        {std::make_shared<YR_TurnDateDelayOrderRequsetVO>(), "YR_TurnDateDelayOrderResponseVO",
         "YR_TurnDateDelayOrderRepResultVO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The request creates its own empty reply, which is then filled from XML. This is the link
        // between request and reply class that the table checks.
        const auto reply = c.request->getResponseVO();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->className(), QLatin1String(c.reply));
        // The REP name is taken from the request's own protocol name, so the document always
        // matches the family under test. The smallest successful RESULT is enough to make the
        // result record appear.
        reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='") +
                                      c.request->getProtocolName() +
                                      QStringLiteral("'><RESULT><RETCODE>0</RETCODE></RESULT></REP></DWIK_MOBILE>"),
                                  c.request.get());
        // The loop knows only the base reply type, so the result is reached through the field
        // table by its element name instead of through a typed member.
        const Field* resultField = reply->fieldTable().find(QStringLiteral("RESULT"));
        ASSERT_TRUE(resultField);
        const Record* result = resultField->record(*reply, false);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->className(), QLatin1String(c.result));
    }
}

// An archived trade row keeps the turn-date fee and the alias element, and restores both.
TEST(YR_TurnDateRecords, ArchivedTradeRowKeepsItsFee)
{
    YR_TurnDateQueryTradeResponseRecVO row;
    row.tradeNumber = u("31");
    row.turnDateFee = u("0.35");
    KeyedArchive archive;
    ResponseVO::encodeWithCoder(archive, row);
    // The archive key is the XML element name and not the property name. Changing an element name
    // therefore also changes the key under which archived rows are stored.
    EXPECT_EQ(archive.decodeString(u("SWAPFEE")), u("0.35"));
    // Decoding goes into a new record, so the values compared below can only have come from the
    // archive.
    YR_TurnDateQueryTradeResponseRecVO restored;
    ResponseVO::initWithCoder(archive, restored);
    EXPECT_EQ(restored.tradeNumber, u("31"));
    EXPECT_EQ(restored.turnDateFee, u("0.35"));
    // Only the opening bracket and the class name are fixed; whatever follows in the description
    // is left open.
    EXPECT_TRUE(restored.description().startsWith(u("<YR_TurnDateQueryTradeResponseRecVO")))
        << restored.description().toStdString();

    // The commodity row's settle date travels under its alias element.
    YR_TurnDateCommodityQueryRepRecVO commodity;
    commodity.settleDate = u("2026-12-31");
    KeyedArchive commodityArchive;
    ResponseVO::encodeWithCoder(commodityArchive, commodity);
    // The key differs from the property name settleDate, so encoding and decoding must agree on
    // this exact text; the round trip below confirms that they do.
    EXPECT_EQ(commodityArchive.decodeString(u("L_SET_qorv_alias")), u("2026-12-31"));
    YR_TurnDateCommodityQueryRepRecVO back;
    ResponseVO::initWithCoder(commodityArchive, back);
    EXPECT_EQ(back.settleDate, u("2026-12-31"));
}

// The sweep returns its findings as text lines, and an empty list means a pass. On failure they
// are joined one to a line, so the test log names every finding at once.
TEST(YR_TurnDateRecords, SweepOfTheModulesClasses)
{
    const QStringList faults = RecordSweep().faultsOfAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // An empty list of findings does not by itself show that the module's classes were registered.
    // This lookup by name shows it for one of them.
    EXPECT_TRUE(RecordRegistry::find(u("YR_TurnDateOrderSubmitNoRequestVO")));
}

// The profile: the module's names (apart from time-bargain M3's), its frames' pages by
// key, its codes and its item tables.
TEST(YR_TurnDateProfile, NamesPagesCodesAndTables)
{
    const M3TradeProfile& p = turnDateProfile();
    EXPECT_EQ(p.module.tradeModeID, u("9"));
    // The module prefix is put directly before the name, with no separator.
    EXPECT_EQ(p.module.notificationName(u("broadcast_order")), u("YR_TurnDatebroadcast_order"));
    EXPECT_EQ(p.module.bundleName, u("YR_TurnDateBundle"));
    EXPECT_EQ(p.orderUpdateTimeKey(), u("YR_TurnDateOrderLastUpdateTimeKey"));
    EXPECT_EQ(p.changePageNotification, u("YR_TurnDateTradeMainVC_changeChildVC"));
    EXPECT_EQ(p.setUpFailure, M3TradeProfile::SetUpFailure::AlertAlways);
    // Delivery keys start at 5, not at 0, so a key is not itself a page index and has to go
    // through the profile's lookup.
    struct Key {
        int key;
        const char* page;   // null: no page of the frame
    } mainKeys[] = {{0, "YR_TurnDateBuyOrderVC"}, {1, "YR_TurnDateSellOrderVC"}, {2, "YR_TurnDateOrderCancelVC"},
                    {3, "YR_TurnDateMainListsVC"}, {4, nullptr}},
      deliveryKeys[] = {{5, "YR_TurnDateDelayVC"}, {6, "YR_TurnDateDelayCancelVC"}, {7, "YR_TurnDateDelayQueryVC"},
                        {8, nullptr}};
    for (const Key& k : mainKeys) {
        const qint64 page = p.mainPageForKey(k.key);
        // Either a negative index or one past the last page counts as "no page". The check also
        // keeps at() below within range.
        const bool shown = page >= 0 && page < p.mainPages.size();
        // Key 4 has a null page, so the test passes for it only if the lookup gives an index
        // outside the list.
        EXPECT_EQ(shown, k.page != nullptr) << k.key;
        // Both sides are tested again because EXPECT does not stop the test: after a mismatch
        // above, either the index or the expected name could be unusable.
        if (shown && k.page) { EXPECT_EQ(p.mainPages.at(page).screen.identifier, QLatin1String(k.page)) << k.key; }
    }
    for (const Key& k : deliveryKeys) {
        const qint64 page = p.deliveryPageForKey(k.key);
        const bool shown = page >= 0 && page < p.deliveryPages.size();
        EXPECT_EQ(shown, k.page != nullptr) << k.key;
        if (shown && k.page) { EXPECT_EQ(p.deliveryPages.at(page).screen.identifier, QLatin1String(k.page)) << k.key; }
    }
    // The codes form neither a range nor a sign rule: -103 and -101 ask for a new logon while -102
    // between them does not, and -1008 does while 1008 does not.
    struct Code {
        qint64 code;
        bool reLogon;
    } codes[] = {{-1008, true}, {-103, true}, {-101, true}, {-102, false}, {-100, false}, {1008, false}, {0, false}};
    for (const Code& c : codes) EXPECT_EQ(p.isReLogonCode(c.code), c.reLogon) << c.code;
    // List equality includes the order, so the items must come back in exactly this sequence.
    EXPECT_EQ(p.itemKeys(u("orderType")), (QStringList{u("orderType1"), u("orderType2"), u("orderType3")}));
    EXPECT_EQ(p.itemKeys(u("selectType")), (QStringList{u("todayQuery"), u("historyQuery")}));

    // The record is asked for by its name without the module prefix and returned as the template's
    // base type. The class name below shows that the module's own row was made.
    const auto row = p.makeRecord<M3Trade_HoldingQueryRepRecVO>(u("HoldingQueryRepRecVO"));
    EXPECT_EQ(row->className(), u("YR_TurnDateHoldingQueryRepRecVO"));
}
