#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "HttpTrade/Record.h"

#include <gtest/gtest.h>

using namespace qorv;

// An invented module on the template: its own names for one family only.
QORV_TWIN(BetaM3_FirmInfoRequsetVO, M3Trade_FirmInfoRequsetVO);
QORV_TWIN(BetaM3_FirmInfoResponseVO, M3Trade_FirmInfoResponseVO);
QORV_TWIN(BetaM3_FirmInfoResponseResultVO, M3Trade_FirmInfoResponseResultVO);
QORV_TWIN_FIELDS(BetaM3_FirmInfoRequsetVO)
QORV_TWIN_FIELDS(BetaM3_FirmInfoResponseVO)
QORV_TWIN_FIELDS(BetaM3_FirmInfoResponseResultVO)

namespace {

M3TradeProfile betaM3Profile()
{
    M3TradeProfile p;
    p.module = {QStringLiteral("BetaM3_"), QStringLiteral("4"), QStringLiteral("Beta_"), QStringLiteral("BetaBundle"),
                QStringLiteral("BetaM3"), QStringLiteral("BetaM3"), {}};
    p.recordPrefixes = {QStringLiteral("BetaM3_")};
    p.mainPages = {{QStringLiteral("buyFlag"), {}}, {QStringLiteral("sellFlag"), {}}};
    return p;
}

} // namespace

// A reply counts as a success only when it says so: a code the module accepts, never a
// result without RETCODE or no result at all.
TEST(M3TradeProfile, SuccessRule)
{
    M3TradeProfile zeroOnly = betaM3Profile();
    M3TradeProfile zeroOrMore = betaM3Profile();
    zeroOrMore.successCode = [](qint64 code) { return code >= 0; };
    struct Case {
        const char* name;
        const char* retCode;   // nullptr: no RETCODE element
        bool zeroOnlyAccepts;
        bool zeroOrMoreAccepts;
    } cases[] = {
        {"zero", "0", true, true},
        {"positive code", "1", false, true},
        {"an order number as the code", "120045", false, true},
        {"negative code", "-103", false, false},
        {"no RETCODE", nullptr, false, false},
        {"empty RETCODE", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M3Trade_FirmInfoResponseResultVO result;
        if (c.retCode) result.retCodeText = QString::fromLatin1(c.retCode);
        EXPECT_EQ(zeroOnly.isSuccess(&result), c.zeroOnlyAccepts);
        EXPECT_EQ(zeroOrMore.isSuccess(&result), c.zeroOrMoreAccepts);
    }
    EXPECT_FALSE(zeroOnly.isSuccess(nullptr));
}

// Records are made under the module's names where it declares them, else the template's;
// the reply and result follow the request's module.
TEST(M3TradeProfile, RecordsUnderTheModulesNames)
{
    const M3TradeProfile beta = betaM3Profile();
    const auto request = beta.makeRecord<M3Trade_FirmInfoRequsetVO>(QStringLiteral("FirmInfoRequsetVO"));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->className(), QStringLiteral("BetaM3_FirmInfoRequsetVO"));
    auto reply = std::dynamic_pointer_cast<M3Trade_FirmInfoResponseVO>(request->getResponseVO());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->className(), QStringLiteral("BetaM3_FirmInfoResponseVO"));
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='firm_info'><RESULT>"
                                             "<RETCODE>0</RETCODE><UF>1.5</UF></RESULT></REP></DWIK_MOBILE>"),
                              request.get());
    ASSERT_TRUE(reply->result);
    EXPECT_EQ(reply->result->className(), QStringLiteral("BetaM3_FirmInfoResponseResultVO"));
    EXPECT_EQ(reply->result->useFunds, QStringLiteral("1.5"));

    // A family the module leaves undeclared comes as the template's class.
    const auto holding = beta.makeRecord<M3Trade_HoldingQueryRequsetVO>(QStringLiteral("HoldingQueryRequsetVO"));
    EXPECT_EQ(holding->className(), QStringLiteral("M3Trade_HoldingQueryRequsetVO"));
}

// Pages by function key: the main frame's page is the key unless the module says
// otherwise; the delivery frame's is the key less the offset.
TEST(M3TradeProfile, PagesByFunctionKey)
{
    M3TradeProfile p = betaM3Profile();
    EXPECT_EQ(p.mainPageForKey(3), 3);
    EXPECT_EQ(p.deliveryPageForKey(5), 0);
    EXPECT_EQ(p.deliveryPageForKey(7), 2);
    EXPECT_EQ(p.deliveryPageForKey(2), -3);
    p.firstPageForKey = [](quint64) { return qint64(0); };
    EXPECT_EQ(p.mainPageForKey(3), 0);
}

// Stored settings are the module's own: two modules of one trade mode never share a key.
TEST(M3TradeProfile, SettingKeysPerModule)
{
    M3TradeProfile beta = betaM3Profile();
    M3TradeProfile other = betaM3Profile();
    other.module.settingPrefix = QStringLiteral("GammaM3");
    EXPECT_EQ(beta.orderUpdateTimeKey(), QStringLiteral("BetaM3OrderLastUpdateTimeKey"));
    const QStringList betaKeys{beta.orderUpdateTimeKey(), beta.conditionOrderUpdateTimeKey(),
                               beta.delayOrderUpdateTimeKey(), beta.lastBroadcastIDKey()};
    const QStringList otherKeys{other.orderUpdateTimeKey(), other.conditionOrderUpdateTimeKey(),
                                other.delayOrderUpdateTimeKey(), other.lastBroadcastIDKey()};
    for (const QString& key : betaKeys) {
        EXPECT_FALSE(otherKeys.contains(key)) << key.toStdString();
        EXPECT_EQ(betaKeys.count(key), 1) << key.toStdString();
    }
}
