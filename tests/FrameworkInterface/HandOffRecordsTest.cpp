// The records handed between the shell, trade management and quotation.
#include "FrameworkInterface/HandOffRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;

// QString counts a null text equal to an empty one, so isNull has to be asked separately to show
// that copy() turns the unset texts of a fresh record into real empty ones.
TEST(HandOffRecords, TradeVOCopyNeverCarriesNilTexts)
{
    const TradeVO fresh;
    const TradeVO c = fresh.copy();
    for (const QString* s : {&c.tradeModeID, &c.marketID, &c.commodityID}) {
        EXPECT_FALSE(s->isNull());
        EXPECT_TRUE(s->isEmpty());
    }
    EXPECT_EQ(c.buyOrSell, 0u);
    EXPECT_EQ(c.price, 0.0f);

    TradeVO filled;
    filled.tradeModeID = QStringLiteral("4");
    filled.marketID = QStringLiteral("3086");
    filled.commodityID = QStringLiteral("A1");
    filled.buyOrSell = 1;
    filled.buyOrSellExitedFlag = 7;
    filled.price = 12.5f;
    const TradeVO d = filled.copy();
    EXPECT_EQ(d.marketID, QStringLiteral("3086"));
    EXPECT_EQ(d.buyOrSell, 1u);
    EXPECT_EQ(d.buyOrSellExitedFlag, 7u);
    // 12.5 has an exact binary form, so comparing floats for equality holds here.
    EXPECT_EQ(d.price, 12.5f);
}

TEST(HandOffRecords, MarketAndMemberArchivesRoundTrip)
{
    MarketVO m;
    m.marketID = QStringLiteral("3086");
    m.marketName = QStringLiteral("演示");
    // Set to empty rather than left unset: the archive must keep the two apart. After the round
    // trip hqi is empty but not null, while logo, never set, comes back null.
    m.hqi = QStringLiteral("");
    m.isM6 = QStringLiteral("Y");
    KeyedArchive archive;
    m.encodeWithCoder(archive);
    EXPECT_EQ(archive.decodeString(QStringLiteral("keyMarketID")), QStringLiteral("3086"));
    EXPECT_EQ(archive.decodeString(QStringLiteral("keyisM6")), QStringLiteral("Y"));
    MarketVO back;
    back.initWithCoder(archive);
    EXPECT_EQ(back.marketName, QStringLiteral("演示"));
    EXPECT_EQ(back.hqi, QStringLiteral(""));
    EXPECT_FALSE(back.hqi.isNull());
    EXPECT_TRUE(back.logo.isNull());   // absent key: nil

    // The description shows the same difference: unset fields print as (null), while the empty hqi
    // prints nothing after its equals sign.
    EXPECT_EQ(m.description(), QStringLiteral("<MarketVO[marketID=3086,marketName=演示,logo=(null),marketURL=(null),"
                                              "addUserURL=(null),status=(null),sort=(null),hqi=,isShow=(null),isM6=Y]>"));

    AllMemberInfoVO member;
    member.memberID = QStringLiteral("m1");
    member.publicityPicture = QStringLiteral("p.png");
    KeyedArchive memberArchive;
    member.encodeWithCoder(memberArchive);
    EXPECT_EQ(memberArchive.decodeString(QStringLiteral("keypublicityPicture")), QStringLiteral("p.png"));
    AllMemberInfoVO memberBack;
    memberBack.initWithCoder(memberArchive);
    // Only the two fields set above have values; name was never set and must come back null, not
    // empty.
    EXPECT_EQ(memberBack.memberID, QStringLiteral("m1"));
    EXPECT_TRUE(memberBack.name.isNull());
}
