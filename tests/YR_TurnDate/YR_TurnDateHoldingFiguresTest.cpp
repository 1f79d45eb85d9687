// The holding detail prints a holding's figures in the module's own form (the card form of
// the M3 template's table): price, quantity, margin, hold date and over-limit quantity;
// the funds screen prints the template's funds figures and the module's turn-date fees
// and safety rate; an empty list shows the module's own empty-list text.
#include "../M3TradeTemplate/M3FundsFigureCases.h"
#include "../M3TradeTemplate/M3HoldingFigureCases.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Gallery.h"
#include "YR_TurnDate/YR_TurnDate_HoldingDetail.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
#include "YR_TurnDate/YR_TurnDate_Records.h"
#include "TradeKit/SessionStore.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class YR_TurnDateHoldingFiguresTest : public QorvTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(turnDateProfile().module);
        QorvTest::TearDown();
    }
};

TEST_F(YR_TurnDateHoldingFiguresTest, HoldingDetailPrintsTheModulesForm)
{
    publishFigureCommodities(turnDateProfile());
    YR_TurnDateHoldingDetailVC screen;
    expectHoldingDetailFigures(screen, true);
}

TEST_F(YR_TurnDateHoldingFiguresTest, FundsScreenPrintsTheTemplatesFigures)
{
    YR_TurnDateFirmInfoQueryVC screen;
    using Result = YR_TurnDateFirmInfoResponseResultVO;
    expectFundsFigures<Result>(screen, &Result::turndateFee, &Result::turnSafety);
}

// The gallery's funds day adds up as a centre's figures do, the turn-date fees taken from
// the balance with the others: its picture once showed an equity of a million over a
// previous balance of 0.00.
TEST(YR_TurnDateGalleryFundsDay, FiguresAddUp)
{
    const YR_TurnDateFirmInfoResponseResultVO r = turnDateFirmDay();
    const auto v = [](const QString& text) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    };
    EXPECT_GT(v(r.lastBalance), 0);
    EXPECT_GT(v(r.turndateFee), 0);
    const double balance = v(r.lastBalance) + v(r.moneyInOut) + v(r.todayTransferProfit) + v(r.otherChange) -
                           v(r.todayFee) - v(r.turndateFee);
    EXPECT_NEAR(v(r.right), balance + v(r.todayFloat), 0.005);
    EXPECT_NEAR(v(r.useFunds), balance - v(r.todayMargin) - v(r.orderFrozenFunds) - v(r.otherFrozenFunds), 0.005);
}

TEST_F(YR_TurnDateHoldingFiguresTest, EmptyListShowsTheModulesOwnKey)
{
    expectOwnEmptyListText<YR_TurnDateOrderQueryVC>(turnDateProfile(), "YR_TurnDatemode_no_data");
}

} // namespace
