// What the bill screens compute without a window: the applications' checks and maxima, the
// records' order and action strips, and number selection's intervals and moves.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"

#include <gtest/gtest.h>

using namespace qorv;

namespace {

// A delivery form that passes every check, so that a table row spoils just what it wants to test.
// The counterparty and rowChosen stay as constructed, since a delivery passes without them being
// filled.
IssueSaleBillFormInput filledDelivery()
{
    IssueSaleBillFormInput in;
    in.commodityID = QStringLiteral("110001");
    in.commodityName = QStringLiteral("青花瓷瓶");
    in.warehouse = QStringLiteral("景德镇一号库");
    // Kept apart from the warehouse text because that field can show a default text with nothing
    // chosen. Text alone must not pass for a choice.
    in.warehouseChosen = true;
    in.units = QStringLiteral("3");
    in.date = QStringLiteral("2026-12-14");
    // An optional count of goods. The units are compared with it directly, without multiplying by
    // the commodity's unit: 300 passes and 301 does not.
    in.limit = 300;
    return in;
}

// The transfer counterpart of the form above: a counterparty and a chosen row take the place of
// the warehouse, and the date stays unset because a transfer passes without one.
IssueSaleBillFormInput filledTransfer()
{
    IssueSaleBillFormInput in;
    in.commodityID = QStringLiteral("110001");
    in.commodityName = QStringLiteral("青花瓷瓶");
    in.counterparty = QStringLiteral("demo002");
    in.rowChosen = true;
    in.units = QStringLiteral("50");
    in.limit = 100;
    return in;
}

} // namespace

// The first failing check names the message; the units are held against the warehouse
// quantity in goods, equal passing.
TEST(IssueSaleBillRules, DeliveryChecksInOrder)
{
    // Each change works on a fresh passing form, and key is the message expected from the first
    // check that fails. Rows that spoil two things at once pin the order: with both commodity ID
    // and warehouse cleared, the commodity's message must win.
    struct Case {
        const char* name;
        std::function<void(IssueSaleBillFormInput&)> change;
        const char* key;
    } cases[] = {
        {"all filled", [](auto&) {}, ""},
        {"no commodity ID (and no warehouse either)", [](auto& in) { in.commodityID.clear(); in.warehouse.clear(); },
         "tx_commdityID_nil"},
        {"no name", [](auto& in) { in.commodityName.clear(); }, "tx_commdityID_nil"},
        {"no holdings: the fields show a text, no warehouse can be chosen",
         [](auto& in) { in.commodityID = in.commodityName = QStringLiteral("没有持仓量"); in.warehouse.clear(); in.warehouseChosen = false; },
         "tx_warehouse_nil"},
        {"the warehouse's default text, none chosen", [](auto& in) { in.warehouseChosen = false; }, "tx_warehouse_nil"},
        {"units 0", [](auto& in) { in.units = QStringLiteral("0"); }, "tx_deliveryRate_error"},
        {"units -2", [](auto& in) { in.units = QStringLiteral("-2"); }, "tx_deliveryRate_error"},
        {"units 1.5", [](auto& in) { in.units = QStringLiteral("1.5"); }, "tx_deliveryRate_error"},
        {"bad units before a missing date", [](auto& in) { in.units = QString(); in.date.clear(); }, "tx_deliveryRate_error"},
        {"no date", [](auto& in) { in.date.clear(); }, "tx_deliveryDate_nil"},
        {"units above the warehouse quantity", [](auto& in) { in.units = QStringLiteral("301"); }, "stockNotEnough"},
        {"units equal to it", [](auto& in) { in.units = QStringLiteral("300"); }, ""},
        {"a warehouse quantity that did not read bounds nothing here",
         [](auto& in) { in.units = QStringLiteral("301"); in.limit.reset(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, because change edits it in place and one row's damage would
        // otherwise carry into the next.
        IssueSaleBillFormInput in = filledDelivery();
        c.change(in);
        // The same function serves both forms; only the list of checks handed to it differs, so
        // the order of that list decides which message is shown.
        EXPECT_EQ(issueSaleBillFailedCheck(issueSaleDeliveryChecks(), in), QLatin1String(c.key));
    }
}

TEST(IssueSaleBillRules, TransferChecksInOrder)
{
    // A missing counterparty and a missing row share one message. In the row with nothing
    // transferable the commodity fields hold a notice, which counts as filled, so the failure only
    // appears at the counterparty.
    struct Case {
        const char* name;
        std::function<void(IssueSaleBillFormInput&)> change;
        const char* key;
    } cases[] = {
        {"all filled: 50 of 100 transferable goods", [](auto&) {}, ""},
        {"no commodity", [](auto& in) { in.commodityID.clear(); }, "tx_commdityID_nil"},
        {"no name", [](auto& in) { in.commodityName.clear(); }, "tx_commdityID_nil"},
        {"nothing transferable: text in the fields, no row", [](auto& in) {
             in.commodityID = in.commodityName = QStringLiteral("没有可过户商品");
             in.rowChosen = false;
             in.counterparty.clear();
         }, "tx_otherID_nil"},
        {"no counterparty", [](auto& in) { in.counterparty.clear(); }, "tx_otherID_nil"},
        {"a counterparty but no row chosen", [](auto& in) { in.rowChosen = false; }, "tx_otherID_nil"},
        {"count 0", [](auto& in) { in.units = QStringLiteral("0"); }, "tx_deliveryRate_error"},
        {"count -1", [](auto& in) { in.units = QStringLiteral("-1"); }, "tx_deliveryRate_error"},
        {"count 2.5", [](auto& in) { in.units = QStringLiteral("2.5"); }, "tx_deliveryRate_error"},
        {"count 101 of 100 goods, not divided by the unit", [](auto& in) { in.units = QStringLiteral("101"); }, "stockNotEnough"},
        {"count 100", [](auto& in) { in.units = QStringLiteral("100"); }, ""},
        {"a transferable quantity that did not read bounds nothing here",
         [](auto& in) { in.units = QStringLiteral("101"); in.limit.reset(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IssueSaleBillFormInput in = filledTransfer();
        c.change(in);
        EXPECT_EQ(issueSaleBillFailedCheck(issueSaleTransferChecks(), in), QLatin1String(c.key));
    }
}

TEST(IssueSaleBillRules, MaximumUnitsFromTheSmallerQuantityOverTheUnit)
{
    // The smaller of 500 and 300 is 300, and 300 goods at 10 to the unit make 30 units.
    EXPECT_EQ(issueSaleBillMaximumUnits(issueSaleDeliveryGoods(500, 300), 10), 30) << "the warehouse is smaller";
    EXPECT_EQ(issueSaleBillMaximumUnits(issueSaleDeliveryGoods(200, 300), 10), 20) << "the holding is smaller";
    // A unit of 0 must give 0 and never reach the division.
    EXPECT_EQ(issueSaleBillMaximumUnits(issueSaleDeliveryGoods(500, 300), 0), 0) << "a commodity without unit";
    // 99 goods fill nine units of 10; the remaining 9 goods do not make a tenth.
    EXPECT_EQ(issueSaleBillMaximumUnits(99, 10), 9) << "truncated";
    // A quantity that did not read is no 0: the maximum is unknown, and shows so.
    EXPECT_EQ(issueSaleDeliveryGoods(std::nullopt, 300), std::nullopt);
    // One unknown side makes the result unknown. Falling back on the 500 would promise units the
    // warehouse may not hold.
    EXPECT_EQ(issueSaleDeliveryGoods(500, std::nullopt), std::nullopt);
    EXPECT_EQ(issueSaleBillMaximumUnits(std::nullopt, 10), std::nullopt);
    EXPECT_EQ(issueSaleBillBoundText(issueSaleBillMaximumUnits(std::nullopt, 10)), QStringLiteral("--"));
    EXPECT_EQ(issueSaleBillBoundText(issueSaleBillMaximumUnits(0, 10)), QStringLiteral("0"));
}

// The open card's strip by delivery kind, chosen flag and state; a kind the client does
// not know offers nothing.
TEST(IssueSaleBillRules, DeliveryActionStrip)
{
    using A = IssueSaleBillActions;
    // The sets below show what each place means: the first flag is true whenever anything is
    // offered, followed by cancel, confirm, choose and see. The values are positional, so
    // reordering the struct's members would silently change these sets.
    const A none{};
    const A cancelChoose{true, true, false, true, false};
    const A cancelConfirmSee{true, true, true, false, true};
    const A seeOnly{true, false, false, false, true};
    const A cancelConfirm{true, true, true, false, false};
    // For kind 1 the chosen flag decides between choosing numbers and confirming; for kind 2 state
    // 0 gives the same strip with either flag. State 9 is treated like state 0 and does not empty
    // the strip.
    struct Case {
        int isBill;
        const char* isNot;
        const char* state;
        A actions;
    } cases[] = {
        {1, "1", "0", cancelChoose},     {1, "1", "1", cancelChoose},  {1, "1", "2", none},
        {1, "0", "0", cancelConfirmSee}, {1, "0", "9", cancelConfirmSee}, {1, "0", "1", seeOnly},
        {1, "0", "2", none},             {2, "1", "0", cancelConfirm}, {2, "0", "0", cancelConfirm},
        {2, "0", "1", none},             {2, "1", "2", none},          {0, "1", "0", none},
        {3, "0", "0", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "isBill " << c.isBill << " isNot " << c.isNot << " state " << c.state);
        EXPECT_EQ(issueSaleDeliveryActions(c.isBill, QLatin1String(c.isNot), QLatin1String(c.state)), c.actions);
    }
}

TEST(IssueSaleBillRules, TransferActionsWhileApplied)
{
    EXPECT_EQ(issueSaleTransferActions(QStringLiteral("0")), (IssueSaleBillActions{true, true, true, false, false}));
    // A state outside the known ones counts as still applied, so 7 offers the same as 0; 1 and 2
    // offer nothing.
    EXPECT_EQ(issueSaleTransferActions(QStringLiteral("7")), (IssueSaleBillActions{true, true, true, false, false}));
    EXPECT_EQ(issueSaleTransferActions(QStringLiteral("1")), IssueSaleBillActions{});
    EXPECT_EQ(issueSaleTransferActions(QStringLiteral("2")), IssueSaleBillActions{});
}

TEST(IssueSaleBillRules, RegisterTimesReadOrCountAsZero)
{
    // The later day has the earlier clock time, so comparing the times of day alone would order
    // these two wrongly.
    EXPECT_LT(issueSaleBillSeconds(QStringLiteral("2024-03-01 09:00:00")), issueSaleBillSeconds(QStringLiteral("2024-03-02 08:00:00")));
    // From 09:00 to midnight is 15 hours, and 8 more make 23. Only the difference is tested, which
    // leaves the absolute count of seconds open.
    EXPECT_EQ(issueSaleBillSeconds(QStringLiteral("2024-03-02 08:00:00")) - issueSaleBillSeconds(QStringLiteral("2024-03-01 09:00:00")),
              23 * 3600);
    // A date without a time does not read in part; it gives 0, just as no text does.
    EXPECT_EQ(issueSaleBillSeconds(QStringLiteral("2024-03-02")), 0);
    EXPECT_EQ(issueSaleBillSeconds(QString()), 0);
}

TEST(IssueSaleBillRules, IntervalsOfTheNumbers)
{
    // With 25 by 10 the last interval stops at 25, not 30, and 20 by 10 ends at 11~20 with no
    // empty interval after it. A cut of 0 gives a single interval up to the maximum, while a
    // negative cut or a maximum below 1 gives none.
    struct Case {
        qint64 max, cut;
        QStringList intervals;
    } cases[] = {
        {25, 10, {"1~10", "11~20", "21~25"}},
        {30, 10, {"1~10", "11~20", "21~30"}},
        {20, 10, {"1~10", "11~20"}},
        {8, 10, {"1~8"}},
        {7, 0, {"1~7"}},
        {0, 10, {}},
        {-5, 10, {}},
        {25, -10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " by " << c.cut);
        EXPECT_EQ(issueSaleBillIntervals(c.max, c.cut), c.intervals);
    }
}

// The free list of an interval leaves out what is chosen; blanks beside the commas go.
TEST(IssueSaleBillRules, FreeNumbersWithoutChosenOnes)
{
    // The argument is how many numbers may be chosen; five leaves room, so the limit plays no part
    // in this test.
    IssueSaleNumberChoice choice(5);
    choice.loadFree(QStringLiteral(" 3, 5 ,9,11"));
    EXPECT_EQ(choice.available(), (QStringList{"3", "5", "9", "11"}));
    // Choosing takes two steps: the tap marks a row, and chooseFromSource must then name that same
    // row. Row 1 holds the 5.
    choice.tap(1);
    EXPECT_EQ(choice.chooseFromSource(1), QString());
    // Loading replaces the free list but keeps the chosen one. The 5 is offered again and filtered
    // out, and the 11 disappears because the new text lacks it.
    choice.loadFree(QStringLiteral("3,5,9"));
    EXPECT_EQ(choice.available(), (QStringList{"3", "9"}));
    EXPECT_EQ(choice.chosen(), QStringList{"5"});
}

// Each move's messages in their order; a number moved back returns to the free list only
// when it lies in the interval shown; typed numbers compare as text.
TEST(IssueSaleBillRules, MovesAndTheirMessages)
{
    IssueSaleNumberChoice choice(2);
    // With nothing free this message comes before the one for a missing tap, although no row has
    // been tapped either.
    EXPECT_EQ(choice.chooseFromSource(0), QStringLiteral("selectLabel_tooMany_error")) << "nothing free yet";
    EXPECT_EQ(choice.addTyped(QStringLiteral("3")), QStringLiteral("selectLabel_sector_nil"));
    EXPECT_EQ(choice.deleteFromChosen(0, QStringLiteral("1~10")), QStringLiteral("selectLabel_delete_nil"));
    choice.loadFree(QStringLiteral("2,3,7,10"));
    EXPECT_EQ(choice.chooseFromSource(0), QStringLiteral("selectLabel_nil")) << "no row tapped";
    choice.tap(2);
    EXPECT_EQ(choice.chooseFromSource(1), QStringLiteral("selectLabel_nil")) << "another row selected than tapped";
    // Succeeds without a new tap, so the mismatch just before did not use up the tap on row 2,
    // which holds the 7.
    EXPECT_EQ(choice.chooseFromSource(2), QString());
    EXPECT_EQ(choice.chosen(), QStringList{"7"});
    EXPECT_EQ(choice.chooseFromSource(0), QStringLiteral("selectLabel_nil")) << "the tap is used up";
    EXPECT_EQ(choice.addTyped(QStringLiteral("7")), QStringLiteral("selectLabel_handelLabel_exist_error"));
    // The free list holds 2, and 002 is a different text even though it is the same number.
    EXPECT_EQ(choice.addTyped(QStringLiteral("002")), QStringLiteral("selectLabel_handelLabel_notExit_error"));
    EXPECT_EQ(choice.addTyped(QStringLiteral("2")), QString());
    // Chosen numbers stay in the order they were picked; they are not sorted.
    EXPECT_EQ(choice.chosen(), (QStringList{"7", "2"}));
    EXPECT_EQ(choice.available(), (QStringList{"3", "10"}));
    // The 3 is free, but two numbers are already chosen and the limit is 2.
    EXPECT_EQ(choice.addTyped(QStringLiteral("3")), QStringLiteral("selectLabel_tooMany_error"));
    choice.tap(0);
    EXPECT_EQ(choice.chooseFromSource(0), QStringLiteral("selectLabel_tooMany_error"));

    // Back into the interval shown: sorted as numbers.
    choice.tap(0);
    EXPECT_EQ(choice.deleteFromChosen(0, QStringLiteral("1~10")), QString());
    // The 7 goes back between 3 and 10. Sorted as text, 10 would come first.
    EXPECT_EQ(choice.available(), (QStringList{"3", "7", "10"}));
    // Out of another interval: it leaves the chosen list only.
    choice.tap(0);
    // Row 0 is now the 2, which lies outside 11~20, so it must not turn up among the free numbers.
    EXPECT_EQ(choice.deleteFromChosen(0, QStringLiteral("11~20")), QString());
    EXPECT_TRUE(choice.chosen().isEmpty());
    EXPECT_EQ(choice.available(), (QStringList{"3", "7", "10"}));
}
