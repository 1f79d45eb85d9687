/*
 * Checks the quote template's helper tools: column formatting, text field filters, floating profit
 * and loss, number sorting, select lists, stored settings and the error presenter. The pure
 * functions are driven from tables of cases and need no session. The other tests run on the
 * session fixture and build each tool from the module's profile, so a tool can outlive the session
 * it reads from. List caches, disposed marks and settings live outside the tool object, which is
 * why several tests dispose, reset or clean up and then ask the same tool again. Presenter tests
 * wait for an alert or a trade management message to arrive before they compare anything.
 */
#include "QuoteSessionFixture.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "support/WordlessRefusalCases.h"
#include "platform/ResetHooks.h"
#include "platform/UserDefaults.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/MainWindow.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {
class QuoteToolsTest : public QuoteSessionTest {};
} // namespace

TEST(QuoteTools, ColumnFormats)
{
    // The type number picks the format, and the value decides whether there is anything to format.
    // Type 2 shows a zero as an amount, while types 3, 5, 6 and 12 show "--" for it. The zero test
    // looks at the value before rounding: -0.001 with type 3 is not 0, so it is formatted and
    // comes out as "￥-0.00".
    struct Case {
        const char* name;
        // A QVariant lets one column hold numbers, texts, a missing value and a list. Text passes
        // through unformatted even for the unknown type 99, whereas the number 5 with the unknown
        // type 13 gives "--".
        QVariant value;
        qint64 type;
        // Held as UTF-8 because of the yuan sign, so the loop must read it with fromUtf8. Traced
        // example: -1234.125 is an exact half at two decimals, rounds to the even digit as
        // 1,234.12, and takes its minus after the currency sign.
        const char* text;
    } cases[] = {
        {"missing", QVariant(), 2, "--"},
        {"empty text, type 1", QVariant(QString("")), 1, "--"},
        {"empty text, type 2: the text", QVariant(QString("")), 2, ""},
        {"text whatever the type", QVariant(QString("abc")), 99, "abc"},
        {"0 as yuan", QVariant(0.0), 2, "￥0.00"},
        {"0, type 3", QVariant(0), 3, "--"},
        {"negative yuan after the sign", QVariant(-1234.5), 2, "￥-1,234.50"},
        {"dollars", QVariant(1234567.0), 4, "$1,234,567.00"},
        {"0, type 5", QVariant(0.0), 5, "--"},
        {"0, type 6", QVariant(0.0), 6, "--"},
        {"type 6 as two decimals", QVariant(2.5), 6, "2.50"},
        {"negative grouped without sign", QVariant(-1234.5), 7, "-1,234.50"},
        {"no grouping under a thousand", QVariant(999), 7, "999.00"},
        {"six digits", QVariant(123456), 7, "123,456.00"},
        {"two decimals", QVariant(3.14159), 8, "3.14"},
        {"no decimals", QVariant(2.5), 9, "2"},
        {"%f", QVariant(1.5), 10, "1.500000"},
        {"own text", QVariant(0.1), 11, "0.1"},
        {"0, type 12", QVariant(0), 12, "--"},
        {"own text, type 12", QVariant(42), 12, "42"},
        {"unknown type", QVariant(5), 13, "--"},
        {"another kind of value", QVariant(QStringList{"x"}), 2, "--"},
        // A loss that rounds to nothing keeps its sign, as the C library prints it.
        {"negative to zero, grouped", QVariant(-0.004), 7, "-0.00"},
        {"negative to zero after the yuan sign", QVariant(-0.004), 2, "￥-0.00"},
        {"negative to zero, type 3 (not 0)", QVariant(-0.001), 3, "￥-0.00"},
        {"negative to zero after the dollar sign", QVariant(-0.0049), 4, "$-0.00"},
        {"negative to zero, two decimals", QVariant(-0.004), 8, "-0.00"},
        {"negative to zero, no decimals", QVariant(-0.4), 9, "-0"},
        // Exact binary halves round to the even digit.
        {"half to even, down", QVariant(0.125), 8, "0.12"},
        {"half to even, up", QVariant(0.375), 7, "0.38"},
        {"negative half to even", QVariant(-1234.125), 2, "￥-1,234.12"},
        {"half to even, no decimals", QVariant(3.5), 9, "4"},
        // Long prices keep every whole digit.
        {"long price grouped", QVariant(123456789.125), 7, "123,456,789.12"},
        {"long price with sign", QVariant(9876543210.5), 2, "￥9,876,543,210.50"},
        {"long price, six decimals", QVariant(4088123.25), 10, "4088123.250000"},
        // A figure that did not read is unknown in every format, never an amount of 0.
        {"not a number, grouped", QVariant(std::nan("")), 7, "--"},
        {"not a number, yuan", QVariant(std::nan("")), 2, "--"},
        {"infinity, type 6", QVariant(HUGE_VAL), 6, "--"},
        {"not a number, own text", QVariant(std::nan("")), 11, "--"},
        {"not a number, type 12", QVariant(std::nan("")), 12, "--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteTrade_FormatColItemInfo_Tools::getFormatResult(c.value, c.type), QString::fromUtf8(c.text)) << c.name;
}

TEST(QuoteTools, TextFieldFilters)
{
    struct Case {
        const char* in;
        // The query filter accepts or rejects the whole text: "12" stays, while "1a" and "1.2"
        // come back empty, and so does a lone "0".
        const char* query;
        // The price filter keeps the leading part that still fits a price: "1a" gives "1", and
        // "1.234" is cut after two decimals to "1.23".
        const char* price;
    } cases[] = {
        {"0", "", "0"},
        {"a", "", ""},
        {"7", "7", "7"},
        {"12", "12", "12"},
        {"1a", "", "1"},
        {"1.2", "", "1.2"},
        {"1.234", "", "1.23"},
        {".5", "", "."},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Two checks share each row, so the trace names the input that failed.
        SCOPED_TRACE(c.in);
        EXPECT_EQ(QuoteTrade_TextFieldFilters::textFieldQueryshouldChange(QString::fromLatin1(c.in)),
                  QString::fromLatin1(c.query));
        EXPECT_EQ(QuoteTrade_TextFieldFilters::textFieldPriceShouldChange(QString::fromLatin1(c.in)),
                  QString::fromLatin1(c.price));
    }
}

TEST(QuoteTools, FloatingProfitAndLoss)
{
    struct Case {
        const char* name;
        // Here a is the latest price and b the average price. In the first row buying gives (105 -
        // 100) * 10 * 2 = 100 and selling the opposite, -100. A latest price of 0 means no
        // quotation has come, so the result must be 0 and not (0 - 100) * 10 * 2 = -2000.
        double a, b, unit, qty, buying, selling;
    } cases[] = {
        {"rising market", 105, 100, 10, 2, 100, -100},
        {"no quotation yet", 0, 100, 10, 2, 0, 0},
        {"no quantity", 105, 100, 10, 0, 0, 0},
        {"no unit", 105, 100, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(QuoteTrade_CalHoldingFloatPAndLTool::calBuyingFloatPAndL(c.a, c.b, c.unit, c.qty), c.buying);
        // The selling form takes the average price first.
        EXPECT_DOUBLE_EQ(QuoteTrade_CalHoldingFloatPAndLTool::calSellingFloatPAndL(c.b, c.a, c.unit, c.qty), c.selling);
    }
}

// "float" reads as a double: prices that single precision would take as equal keep
// their order.
TEST(QuoteTools, SortByNumberType)
{
    // Near 16777217 single precision can only hold every second whole number, so 16777217.25 and
    // 16777217.5 would both become 16777218. The 9 and 10 catch a sort by text, which would put
    // "10" first.
    const QVariantList values{QStringLiteral("16777217.5"), QStringLiteral("9"), QStringLiteral("16777217.25"),
                              QStringLiteral("10")};
    EXPECT_EQ(QuoteTrade_ProcessErrorTool::sortArrayStringForNumber(values, QStringLiteral("float")),
              (QVariantList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("16777217.25"),
                            QStringLiteral("16777217.5")}));
    EXPECT_EQ(QuoteTrade_ProcessErrorTool::sortArrayStringForNumber({QStringLiteral("10"), QStringLiteral("9")},
                                                                   QStringLiteral("longlong")),
              (QVariantList{QStringLiteral("9"), QStringLiteral("10")}));
    // A type name that is not a number type leaves the values in the order given.
    EXPECT_EQ(QuoteTrade_ProcessErrorTool::sortArrayStringForNumber(values, QStringLiteral("text")), values);
}

TEST_F(QuoteToolsTest, ItemListsAndTheirCaches)
{
    // The commodity list is read from the session's memory, so a session must be running before
    // the tool is asked for it.
    auto memory = startSession();
    const QuoteTrade_SelectItemsTool tool(profile);
    const SelectItems states = tool.getOrderStateSelectItems();
    ASSERT_EQ(states.size(), 3);
    // A key that is not in the list gives empty text. This comparison does not tell a null string
    // from an empty one.
    EXPECT_EQ(QuoteTrade_SelectItemsTool::getSelectItemsValue(states, QStringLiteral("4")), QString(""));
    EXPECT_EQ(QuoteTrade_SelectItemsTool::getSelectItemsValue(states, QStringLiteral("2")),
              profile.module.bundle().localizedString(QStringLiteral("orderstate2")));
    // The all-items entry goes to the front of a returned copy; states itself keeps its three
    // entries and is used again below.
    const SelectItems withAll = tool.addAllItemWithSelctItems(states);
    ASSERT_EQ(withAll.size(), 4);
    EXPECT_EQ(withAll.first().key, QStringLiteral("-1000"));
    EXPECT_EQ(tool.getTradeType1SelectItems().last().displayText,
              profile.module.bundle().localizedString(QStringLiteral("tradeType17")));

    // The commodity list is built once, in the list's order, and kept until dispose.
    const SelectItems commodities = tool.getCommoditySelectItems();
    ASSERT_EQ(commodities.size(), 3);
    EXPECT_EQ(commodities.first(), (SelectItem{QStringLiteral("C1"), QStringLiteral("银(C1)")}));
    // Emptying the list in memory exposes the cache: a tool that read the memory on each call
    // would now return nothing instead of three items.
    memory->publish(QuoteTrade_MemoryData::kCommodityInfoArray, QuoteTrade_MemoryData::CommodityRows{});
    EXPECT_EQ(tool.getCommoditySelectItems().size(), 3);
    // The memory's list is already empty here, so an empty answer means the three cached items are
    // really gone, whether or not the list is built again.
    tool.dispose();
    EXPECT_TRUE(tool.getCommoditySelectItems().isEmpty());
    EXPECT_EQ(tool.addAllItemWithSelctItems(states).size(), 3) << "no all-items entry until the next set-up";
    tool.initialize();
    EXPECT_EQ(tool.addAllItemWithSelctItems(states).size(), 4);
}

// A fresh start (the next test, in a test run) sees neither a disposed mark nor the lists of
// the last session: the side filter offers all items again and the commodities are read anew.
TEST_F(QuoteToolsTest, AFreshStartForgetsDisposedMarksAndCachedLists)
{
    // Made before the session starts and kept after it ends, so the same tool object is asked in
    // both states.
    const QuoteTrade_SelectItemsTool tool(profile);
    {
        auto memory = startSession();
        ASSERT_EQ(tool.getCommoditySelectItems().size(), 3);
    }
    // The session has to end before the hooks run. With the session gone, only a surviving cache
    // could still supply the three commodities.
    SessionStore::disposeProfile(profile.module);
    RetiredThreads::reapAll();
    ResetHooks::runAll();
    EXPECT_TRUE(tool.getCommoditySelectItems().isEmpty()) << "no session, no commodities";

    tool.dispose();
    // Confirms that dispose took effect; without this the last check could pass even if the hooks
    // restored nothing.
    ASSERT_TRUE(tool.allItem().key.isNull());
    ResetHooks::runAll();
    EXPECT_EQ(tool.allItem().key, QuoteTrade_SelectItemsTool::getAllItemKey());
}

// Settings go under the module's own prefix, in the key orders each accessor names.
TEST_F(QuoteToolsTest, SettingsUnderTheModulesPrefix)
{
    const QuoteTrade_NSUserDefaultsTools settings(profile);
    // Null, not merely empty, tells a setting that was never stored.
    EXPECT_TRUE(settings.userDefaultsCommodityID(QStringLiteral("m1"), QStringLiteral("t1")).isNull());
    settings.setUserDefaultsCommodityID(QStringLiteral("m1"), QStringLiteral("t1"), QStringLiteral("C2"));
    settings.setLastCommodityID(QStringLiteral("t1"), QStringLiteral("m1"), QStringLiteral("C3"));
    settings.setIsGuidePageTapped(true);
    settings.setIsSJJCTappedInCommodityInfo(true);
    // Reads the store directly, past the tool, to pin the exact keys. The two accessors join their
    // arguments in the order given: m1 then t1 for the first, t1 then m1 for the last-used
    // commodity.
    auto& defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.string(QStringLiteral("AlphaQcommodityIDm1t1")), QStringLiteral("C2"));
    EXPECT_EQ(defaults.string(QStringLiteral("AlphaQlastQuoteCommodityIDt1m1")), QStringLiteral("C3"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("quoteGuidePageTapped")));
    EXPECT_TRUE(settings.isGuidePageTapped());
    // This flag is separate from the two set above, so neither setter may turn it on.
    EXPECT_FALSE(settings.isGuidePageTappedInCommodityInfo());
    // Clearing resets the guide page flag but must leave the other one set.
    settings.cleanUp();
    EXPECT_FALSE(settings.isGuidePageTapped());
    EXPECT_TRUE(settings.isSJJCTappedInCommodityInfo());
}

// The presenter: an ordinary refusal shows the module alert (one at a time); a presenter
// re-logon code tells trade management once and ends the session, with no alert.
TEST_F(QuoteToolsTest, ErrorPresenter)
{
    auto memory = startSession();
    const QuoteTrade_ProcessErrorTool tool(profile);
    // Both refusals are sent before any waiting, so the second arrives while the first is pending
    // or shown, and its words must be dropped.
    tool.processErrorResponse(AlertCause::outcome(), -7002, QStringLiteral("拒绝"));
    tool.processErrorResponse(AlertCause::outcome(), -5, QStringLiteral("第二个"));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    // Seeing the first alert does not prove that no second one follows, so let pending work finish
    // before comparing.
    settle();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("拒绝")});
    auto* alert = AlertController::presentedAlerts().first();
    EXPECT_EQ(alert->title(), profile.module.bundle().localizedString(QStringLiteral("promptInfo")));
    // Clears the screen so that the final check for no alerts speaks only of the re-logon code.
    AlertController::dismissPresentedAlerts();

    tool.processErrorResponse(AlertCause::outcome(), -7001, QStringLiteral("请重新登录"));
    // A repeat of the same code must add no second message; the different words would show up in
    // the list if it did.
    tool.processErrorResponse(AlertCause::outcome(), -7001, QStringLiteral("again"));
    ASSERT_TRUE(pumpUntil([&] { return !facade.reLogonMessages().isEmpty(); }));
    settle();
    EXPECT_EQ(facade.reLogonMessages(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(memory->isDisposed());
    EXPECT_TRUE(alertMessages().isEmpty());
}

// A refusal answered without words is told all the same: the plain refusal naming its code.
TEST_F(QuoteToolsTest, ARefusalWithoutWordsIsToldNamingItsCode)
{
    startSession();
    const QuoteTrade_ProcessErrorTool tool(profile);
    // The lambda adapts the presenter to the shared refusal cases. It ignores the callback it is
    // handed, since this form is called without one.
    expectEveryRefusalToldInWords(
        [&](qint64 code, const QString& said, std::function<void()>) { tool.processErrorResponse(AlertCause::outcome(), code, said); },
        false);
}

// Each presenter form shows its alert on the screen it is given. Without a screen, or with
// one gone before an alert posted from a worker is built, every form falls back to the
// window's root screen rather than showing nothing.
TEST_F(QuoteToolsTest, PresenterFormsTakeAScreen)
{
    MainWindow window;
    auto* root = new ViewController;
    // The root screen must be in place first, because it is what the forms fall back to.
    window.setRootViewController(root);
    window.show();
    const QuoteTrade_ProcessErrorTool tool(profile);
    const struct {
        const char* name;
        std::function<void(ViewController*)> show;
    } forms[] = {
        {"refusal", [&](ViewController* vc) { tool.processErrorResponse(AlertCause::outcome(), -5, QStringLiteral("拒绝"), vc); }},
        {"transport failure", [&](ViewController* vc) { tool.processNSError(AlertCause::outcome(), QStringLiteral("连接失败"), vc); }},
        {"message", [&](ViewController* vc) { tool.processMessage(AlertCause::outcome(), QStringLiteral("请输入价格"), vc); }},
    };
    const auto presentedBy = [] {
        const auto alerts = AlertController::presentedAlerts();
        // Gives null unless exactly one alert is up, so a doubled alert fails the comparisons
        // below just as a missing one does.
        return alerts.size() == 1 ? alerts.first()->presentingViewController() : nullptr;
    };
    for (const auto& form : forms) {
        // Owned by a unique_ptr so that the loop can destroy the screen at a chosen moment in its
        // last part.
        auto screen = std::make_unique<ViewController>();
        form.show(screen.get());
        ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); })) << form.name;
        EXPECT_EQ(presentedBy(), screen.get()) << form.name;
        // Each part must start with no alert up, or the next wait would end at once on the old
        // one.
        AlertController::dismissPresentedAlerts();
        settle();

        form.show(nullptr);
        ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); })) << form.name;
        EXPECT_EQ(presentedBy(), root) << form.name << ", no screen";
        AlertController::dismissPresentedAlerts();
        settle();

        // From a worker the alert is built later, on the GUI thread: the screen has gone.
        std::thread worker([&] { form.show(screen.get()); });
        // Joining first means the worker has finished with the screen pointer before it is
        // destroyed. No events are pumped between the two steps, so the alert is still unbuilt
        // when the screen goes.
        worker.join();
        screen.reset();
        ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); })) << form.name;
        EXPECT_EQ(presentedBy(), root) << form.name << ", screen gone";
        AlertController::dismissPresentedAlerts();
        settle();
    }
}
