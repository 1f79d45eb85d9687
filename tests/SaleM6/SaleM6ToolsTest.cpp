/*
 * Checks the module's records and text helpers with plain TEST cases, so no session fixture,
 * window or trader is set up. The record cases work in both directions: a request made through a
 * profile is compared with the document it writes, and a literal reply is parsed into typed rows
 * whose fields are then read. The validator and cipher cases run tables of literals through static
 * functions and stream the failing text into the message. The last case changes Settings, which
 * outlive a single test, so it resets them before and after.
 */
#include "SaleM6TestSession.h"

#include "platform/Settings.h"
#include "support/TradeRecordTestSupport.h"

using namespace qorv;
using namespace qorv::test;

// ------------------------------------------------------------------ records

TEST(SaleM6RecordsTest, TheOrderCarriesTheListingsPickedAndItsMode)
{
    // The profile is asked for the name without its prefix and answers the prefixed class behind a
    // pointer to the shared base. The class name alone would not prove the object's type, so the
    // cast below checks that too, and its ASSERT stops the case before a null pointer is used.
    auto request = saleM6Profile().makeRecord<IssueSale_OrderSubmitRequestVO>(QStringLiteral("OrderSubmitRequestVO"));
    ASSERT_EQ(request->className(), QStringLiteral("SaleM6_OrderSubmitRequestVO"));
    auto* order = dynamic_cast<SaleM6_OrderSubmitRequestVO*>(request.get());
    ASSERT_TRUE(order);
    order->userID = QStringLiteral("demo001");
    order->planNumber = QStringLiteral("501,502");
    order->commodityID = QStringLiteral("S1");
    order->buySell = QStringLiteral("1");
    order->price = QStringLiteral("12.50");
    order->quantity = QStringLiteral("3");
    order->sessionID = QStringLiteral("7731");
    order->openType = QStringLiteral("2");
    // Both picked listings travel in one PN element, joined by a comma. Nothing above fills TI,
    // yet it is expected as an empty element, so an unset field is written out and not dropped.
    expectRequestDocument(*order, "order",
                          "<U>demo001</U><PN>501,502</PN><COI>S1</COI><BS>1</BS><OP>12.50</OP><OQ>3</OQ><SI>7731</SI>"
                          "<OPT>2</OPT><TI></TI>",
                          "SaleM6_OrderSubmitResponseVO");
}

TEST(SaleM6RecordsTest, OrderAndDealRowsReadTheirModeAndCounterpart)
{
    // BS is 2 and OPT is 1 in this row, so a reader that took the side for the mode would fail the
    // orderType check below.
    const auto orders = as<IssueSale_OrderQueryResponseVO>(replyTo<SaleM6_OrderQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>1</TC></RESULT><RESULTLIST><REC><ON>10</ON><OT>09:30</OT>"
        "<OS>1</OS><BS>2</BS><OPT>1</OPT><COI>S1</COI><OP>12</OP><OQ>3</OQ><BAL>3</BAL><WDT></WDT></REC></RESULTLIST>"));
    ASSERT_TRUE(orders && orders->resultList);
    ASSERT_EQ(orders->resultList->orderArray.size(), 1);
    const auto* order = dynamic_cast<const SaleM6_OrderInfo*>(orders->resultList->orderArray.at(0).get());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderType, QStringLiteral("1"));
    EXPECT_EQ(order->commodityID, QStringLiteral("S1"));

    // The tag OT holds a time in the order row above but a plain 1 here, so the two row classes
    // cannot share one mapping for it.
    const auto deals = as<IssueSale_TradeQueryResponseVO>(replyTo<SaleM6_TradeQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>1</TTLREC></RESULT><RESULTLIST><REC><TN>77</TN><ON>10</ON>"
        "<TY>1</TY><COI>S1</COI><TP>12</TP><TQ>3</TQ><TT>2</TT><PI>m9</PI><OT>1</OT><PON>501</PON></REC></RESULTLIST>"));
    ASSERT_TRUE(deals && deals->resultList);
    ASSERT_EQ(deals->resultList->tradeArray.size(), 1);
    const auto* deal = dynamic_cast<const SaleM6_TradeInfo*>(deals->resultList->tradeArray.at(0).get());
    ASSERT_TRUE(deal);
    // The value 2 stands in this row under TT alone, so type has to come from there and not from
    // TY, which holds 1. Comparing whole lists shows all five fields in one failure message.
    EXPECT_EQ(QStringList({deal->tradeNO, deal->type, deal->orderUserID, deal->orderType, deal->otherOrderID}),
              QStringList({"77", "2", "m9", "1", "501"}));
    EXPECT_TRUE(deal->isBuySell());
}

TEST(SaleM6RecordsTest, TheModulesBoardAndSettingsRecordsCarryItsNames)
{
    // The board has a profile of its own, apart from the sale profile, but both must put the
    // module's prefix on the shared Listing_ records; the sale profile is checked for that further
    // down.
    const auto board = saleM6BoardProfile().makeRecord<Listing_SellCommodityQueryRequestVO>(
        QStringLiteral("SellCommodityQueryRequestVO"));
    EXPECT_EQ(board->className(), QStringLiteral("SaleM6_SellCommodityQueryRequestVO"));
    const auto reply = as<Listing_SellCommodityQueryResponseVO>(replyTo<SaleM6_SellCommodityQueryRequestVO>(
        "<RESULT><RETCODE>0</RETCODE><C>3</C></RESULT><RESULTLIST><REC><COI>S1</COI><LP>9</LP></REC></RESULTLIST>"));
    ASSERT_TRUE(reply && reply->resultList && reply->resultList->recs.size() == 1);
    EXPECT_EQ(reply->className(), QStringLiteral("SaleM6_SellCommodityQueryResponseVO"));
    EXPECT_EQ(reply->resultList->recs.at(0)->className(), QStringLiteral("SaleM6_SellCommodityQueryInfo"));
    EXPECT_EQ(reply->resultList->recs.at(0)->sellLowestPrice, QStringLiteral("9"));
    EXPECT_EQ(saleM6Profile().makeRecord<Listing_MyPendingStyleQueryRequestVO>(QStringLiteral("MyPendingStyleQueryRequestVO"))
                  ->className(),
              QStringLiteral("SaleM6_MyPendingStyleQueryRequestVO"));
    // Reads the registry's own findings on each record class; the streamed name tells which of the
    // three failed.
    for (const QString& name : {QStringLiteral("SaleM6_OrderSubmitRequestVO"), QStringLiteral("SaleM6_OrderInfo"),
                                QStringLiteral("SaleM6_TradeInfo")})
        EXPECT_TRUE(RecordRegistry::find(name)->problems().isEmpty()) << name.toStdString();
}

// ------------------------------------------------------------------ checks and cipher

TEST(SaleM6ValidatorTest, TheScreensChecks)
{
    // Each text goes through all three checks, which are independent: fifteen digits pass as
    // integer, card and double at once. Leading zeros fail both number checks (012, 00.5), and so
    // does a zero value (0, 0.0). A double may end in its point (12.) but not start with it (.5).
    // A card has 15 or 18 characters, the last of which may be x or X, so 16 digits fail.
    struct Case {
        const char* text;
        bool positiveInteger, identityCard, doubleValue;
    } cases[] = {
        {"10", true, false, true},
        {"0", false, false, false},
        {"012", false, false, false},
        {"1.5", false, false, true},
        {"12.", false, false, true},
        {"0.05", false, false, true},
        {"0.0", false, false, false},
        {".5", false, false, false},
        {"00.5", false, false, false},
        {"110101900307777", true, true, true},       // 15 digits
        {"11010190030777x", false, true, false},     // 14 digits and x
        {"11010119900307777X", false, true, false},  // 17 digits and X
        {"1101011990030777", true, false, true},     // 16 digits
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(SaleM6_ValidatorRulesTool::checkIfPositiveInteger(text), c.positiveInteger) << c.text;
        EXPECT_EQ(SaleM6_ValidatorRulesTool::validateIdentityCard(text), c.identityCard) << c.text;
        EXPECT_EQ(SaleM6_ValidatorRulesTool::isDoubleValue(text), c.doubleValue) << c.text;
    }
    // The table's last row gives an empty string that is not null; a null one is tried separately
    // here.
    EXPECT_FALSE(SaleM6_ValidatorRulesTool::checkIfPositiveInteger(QString()));
}

// Vectors: `openssl enc -des-cbc` with the key's bytes as key and vector, PKCS#7 padding,
// over the GB18030 bytes of the text, then Base64.
TEST(SaleM6CipherTest, PersonalDataRoundTripsAgainstIndependentVectors)
{
    // Nothing random enters the cipher, so equal text and key give equal output and can be
    // compared with a literal. Padding always adds one to eight bytes: the 18-byte number grows to
    // 24, which is 32 Base64 characters, while eight bytes grow to 16.
    struct Vector {
        const char* plain;
        const char* key;
        const char* cipher;
    } vectors[] = {
        {"110101199003077777", "p7Dn3qRw", "iRkkrdS2I8lziEptejpU0zKUovR3eihN"},
        {"13800138000", "p7Dn3qRw", "V8JylfcriothnwsEKt2PzQ=="},
        {"12345678", "p7Dn3qRw", "zknTlUrxQjGZejjfmNhsKw=="},   // a whole block of padding
        {"张三", "p7Dn3qRw", "djEbn3JixYk="},                    // two bytes a character
        {"北京市海淀区", "abcdefgh", "VdR7tMluKTp45ZBmIfGfWQ=="},
    };
    for (const auto& v : vectors) {
        const QString plain = QString::fromUtf8(v.plain);
        EXPECT_EQ(SaleM6_ValidatorRulesTool::encryptUseDES(plain, QLatin1String(v.key)), QLatin1String(v.cipher)) << v.plain;
        EXPECT_EQ(SaleM6_ValidatorRulesTool::decryptUseDES(QLatin1String(v.cipher), QLatin1String(v.key)), plain) << v.plain;
    }
    // Failure is told by a null string, so callers can tell it from a result that is merely empty.
    // The same answer covers null input, a key that does not fit and text that is not Base64.
    EXPECT_TRUE(SaleM6_ValidatorRulesTool::encryptUseDES(QString(), QStringLiteral("p7Dn3qRw")).isNull());
    EXPECT_TRUE(SaleM6_ValidatorRulesTool::decryptUseDES(QStringLiteral("djEbn3JixYk="), QStringLiteral("wrongkey")).isNull())
        << "another key does not decipher";
    EXPECT_TRUE(SaleM6_ValidatorRulesTool::decryptUseDES(QStringLiteral("not base64!"), QStringLiteral("p7Dn3qRw")).isNull());
    // The output buffer holds 1024 bytes: 1023 GB18030 bytes encipher into 1024, 1024 bytes
    // would pass it.
    EXPECT_FALSE(SaleM6_ValidatorRulesTool::encryptUseDES(QString(511, u'中') + QStringLiteral("a"), QStringLiteral("k")).isNull());
    // 1024 is already a multiple of eight, so padding adds a full block and the result would need
    // 1032 bytes. The case above has 511 two-byte characters and one single byte, 1023 in all, and
    // one byte of padding fills the buffer exactly.
    EXPECT_TRUE(SaleM6_ValidatorRulesTool::encryptUseDES(QString(1024, QLatin1Char('a')), QStringLiteral("k")).isNull());
}

TEST(SaleM6CipherTest, ThePersonalDataKeyIsASettingWithADefault)
{
    // Clears any key left in Settings, so that the next call falls back to the default. The
    // expected text is the phone number's vector from the table above.
    Settings::reset();
    EXPECT_EQ(SaleM6_ValidatorRulesTool::encryptPersonalData(QStringLiteral("13800138000")),
              QStringLiteral("V8JylfcriothnwsEKt2PzQ=="));
    // The new key must count from the very next call, so a key remembered from the encryption
    // above would fail here.
    Settings::setValue(QLatin1String(SaleM6_ValidatorRulesTool::kPersonalDataKeySetting), QStringLiteral("abcdefgh"));
    EXPECT_EQ(SaleM6_ValidatorRulesTool::decryptPersonalData(QStringLiteral("VdR7tMluKTp45ZBmIfGfWQ==")),
              QStringLiteral("北京市海淀区"));
    // Puts the default key back for later tests; EXPECT does not end the case, so this runs even
    // after a failed check.
    Settings::reset();
}
