/*
 * Checks helpers that the issue/sale screens share: the column formatter, the tables behind the
 * pick lists, and the tool that tells the trader of a refused request. The formatter and the
 * numeric sort run without a session. The tables and the refusals run on the fixture, where
 * startSession gives the memory store that the tables are built from and that a re-logon may
 * dispose. The re-logon test looks at alerts and at the host's calls only after settle or
 * pumpUntil, and the facade's list of received messages grows through the whole test.
 */
#include "IssueSaleSessionFixture.h"
#include "IssueSaleTemplate/IssueSale_ProcessErrorTool.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "platform/ui/Bundle.h"
#include "support/WordlessRefusalCases.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests without a session use
// suite names of their own.
class IssueSaleToolsTest : public IssueSaleSessionTest {};

} // namespace

TEST(IssueSaleFormats, ColumnTextsByFormatType)
{
    const IssueSale_FormatColItemInfoTool tool(omegaProfile());
    // The kind of value is decided before the type: a filled string comes back untouched even
    // under amount type 8, while a number under type 1 has no text. Types 2 and 3 differ in how
    // they show zero. Two rows pin the rounding: 2.005 is stored slightly below itself and gives
    // 2.00, and 2.5 is an exact tie that goes to the even 2.
    struct Case {
        const char* name;
        QVariant value;
        int type;
        const char* text;
    } cases[] = {
        {"nothing", QVariant(), 8, "--"},
        {"type 1 with a number", QVariant(5), 1, "--"},
        {"type 1 with an empty string", QVariant(QStringLiteral("")), 1, "--"},
        {"a string as it is", QVariant(QStringLiteral("abc")), 1, "abc"},
        {"a string whatever the type", QVariant(QStringLiteral("12.5")), 8, "12.5"},
        {"yuan amount", QVariant(1234567.891), 2, "￥1,234,567.89"},
        {"yuan amount, zero shown", QVariant(0.0), 2, "￥0.00"},
        {"yuan amount, zero dashed", QVariant(0.0), 3, "--"},
        {"dollar amount, negative", QVariant(-1234.5), 4, "$-1,234.50"},
        {"whole amount", QVariant(1000), 6, "1,000"},
        {"whole amount, negative", QVariant(-1000), 6, "-1,000"},
        {"small whole amount", QVariant(999), 6, "999"},
        {"plain two decimals, zero dashed", QVariant(0), 7, "--"},
        {"amount without prefix", QVariant(-1234.5), 8, "-1,234.50"},
        {"two decimals", QVariant(2.005), 9, "2.00"},
        {"no decimals", QVariant(2.5), 10, "2"},
        {"six decimals", QVariant(1.5), 11, "1.500000"},
        {"the number's own text", QVariant(12.25), 12, "12.25"},
        {"the number's own text, zero dashed", QVariant(0), 13, "--"},
        {"a type without a format", QVariant(3), 99, "--"},
    };
    // The yuan sign takes several bytes, so the expected text has to be read as UTF-8.
    for (const auto& c : cases) EXPECT_EQ(tool.getFormatResult(c.value, c.type), QString::fromUtf8(c.text)) << c.name;
}

TEST_F(IssueSaleToolsTest, ItemTablesKeepTheFirstCommodityListUntilDispose)
{
    auto memory = startSession(QStringLiteral("20261214"), omegaCommodityRows(3, {{2, QStringLiteral("1")}}));
    const IssueSale_SelectItemsUtil util(profile);
    util.initialize();
    const SelectItems first = util.getCommoditySelectItems(*memory);
    // An ASSERT, because the next line indexes the second item.
    ASSERT_EQ(first.size(), 2);
    // The extra parentheses keep the macro from splitting the braced value at its comma.
    EXPECT_EQ(first[1], (SelectItem{QStringLiteral("C3"), QStringLiteral("C3(商品3)")}));
    // The store now holds an empty list, which differs from the two items already built. That
    // difference lets the checks below tell a kept table from a rebuilt one.
    memory->publish(IssueSale_MemoryData::kCommodityInfoArray, IssueSale_MemoryData::CommodityRows());
    EXPECT_EQ(util.getCommoditySelectItems(*memory), first) << "kept across a reload of the commodities";
    EXPECT_EQ(util.addAllItemWithSelctItems(first).first().key, QStringLiteral("-1000"));
    EXPECT_EQ(IssueSale_SelectItemsUtil::getSelectItemsValue(util.getBSFlagSelectItems(), QStringLiteral("7")), QStringLiteral(""));
    // The key and the number in the bundle name differ by one here: state 4 has the text
    // orderstate5.
    EXPECT_EQ(util.getOrderStateSelectItems().value(QStringLiteral("4")),
              profile.module.bundle().localizedString(QStringLiteral("orderstate5")));
    EXPECT_EQ(util.getBillControlsDictionary().value(QStringLiteral("7")).value(QStringLiteral("name")).toString(),
              QStringLiteral("选号"));
    util.dispose();
    EXPECT_TRUE(util.getCommoditySelectItems(*memory).isEmpty()) << "rebuilt from the store after dispose";
}

TEST_F(IssueSaleToolsTest, ReLogonCodesCallTheHostOncePerSessionOtherCodesShowOneAlert)
{
    auto memory = startSession();
    const IssueSale_ProcessErrorTool tool(profile);
    tool.processErrorResponse(AlertCause::outcome(), nullptr, -1, QStringLiteral("余额不足"));
    // Sent before the first alert has been dealt with, so its text must not appear.
    tool.processErrorResponse(AlertCause::outcome(), nullptr, -2, QStringLiteral("第二条"));
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("余额不足")}) << "one alert of the module at a time";
    EXPECT_TRUE(facade.received().isEmpty());

    tool.processErrorResponse(AlertCause::outcome(), nullptr, 9001, QStringLiteral("正数"));
    settle();
    EXPECT_TRUE(facade.received().isEmpty()) << "a positive number with the same digits is no re-logon code";
    tool.processErrorResponse(AlertCause::outcome(), nullptr, -9001, QStringLiteral("请重新登录"));
    tool.processErrorResponse(AlertCause::outcome(), nullptr, -9002, QStringLiteral("又一次"));
    ASSERT_TRUE(pumpUntil([&] { return !facade.received().isEmpty(); }));
    // Gives a second host call time to arrive; without this wait the single-entry list below could
    // pass too early.
    settle();
    EXPECT_EQ(facade.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(memory->isDisposed());

    // A generation that keeps its store after the call.
    IssueSaleProfile keeping = profile;
    keeping.reLogonEnd = IssueSaleProfile::ReLogonEnd::KeepStore;
    // A new session is needed because the host is called once per session, and the first one has
    // used its call.
    auto kept = startSession();
    IssueSale_ProcessErrorTool(keeping).processErrorResponse(AlertCause::outcome(), nullptr, -9003, QStringLiteral("保留"));
    // Two messages are one from each session. The ASSERT matters: a store that is still alive
    // proves nothing unless the call was really made.
    ASSERT_TRUE(pumpUntil([&] { return facade.received().size() == 2; }));
    EXPECT_FALSE(kept->isDisposed());
}

// A refusal answered without words is told all the same, in both forms of the tool; the
// form with a block runs it from the alert's button (a pick refused -1681 closes its sheet
// there).
TEST_F(IssueSaleToolsTest, ARefusalWithoutWordsIsToldAndItsButtonRunsTheBlock)
{
    startSession();
    const IssueSale_ProcessErrorTool tool(profile);
    {
        SCOPED_TRACE("without a block");
        // The block is left unnamed and dropped here, and the false below matches that; the second
        // form passes it on and says true.
        expectEveryRefusalToldInWords(
            [&](qint64 code, const QString& said, std::function<void()>) {
                tool.processErrorResponse(AlertCause::outcome(), nullptr, code, said);
            },
            false);
    }
    {
        SCOPED_TRACE("with a block");
        expectEveryRefusalToldInWords(
            [&](qint64 code, const QString& said, std::function<void()> block) {
                tool.processErrorResponse(AlertCause::outcome(), nullptr, code, said, std::move(block));
            },
            true);
    }
}

TEST(IssueSaleErrorTool, NumericSortByFieldType)
{
    // As text these would sort 10, 100, 9 and as numbers 9, 10, 100. The input order is neither,
    // so an unchanged list shows that no ordering took place.
    const QVariantList values{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")};
    EXPECT_EQ(IssueSale_ProcessErrorTool::sortArrayStringForNumber(values, QStringLiteral("int")),
              (QVariantList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")}));
    EXPECT_EQ(IssueSale_ProcessErrorTool::sortArrayStringForNumber(values, QStringLiteral("double")), values)
        << "an unknown type compares all equal";
    EXPECT_EQ(IssueSale_ProcessErrorTool::sortArrayStringForNumber({QStringLiteral("1.5"), QStringLiteral("-2")},
                                                                  QStringLiteral("float")),
              (QVariantList{QStringLiteral("-2"), QStringLiteral("1.5")}));
}
