// The holding detail prints a holding's figures in the module's own form (the row form of
// the M3 template's table): price, quantity, margin, hold date and over-limit quantity;
// the funds screen prints the template's funds figures; an empty list shows the module's
// own empty-list text.
#include "../M3TradeTemplate/M3FundsFigureCases.h"
#include "../M3TradeTemplate/M3HoldingFigureCases.h"
#include "DirectSellM3/DirectSellM3_Query.h"
#include "DirectSellM3/DirectSellM3_Profile.h"
#include "DirectSellM3/DirectSellM3_Records.h"
#include "TradeKit/SessionStore.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class DirectSellM3HoldingFiguresTest : public QorvTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(directSellM3Profile().module);
        QorvTest::TearDown();
    }
};

TEST_F(DirectSellM3HoldingFiguresTest, HoldingDetailPrintsTheModulesForm)
{
    publishFigureCommodities(directSellM3Profile());
    DirectSellM3_HoldingDetailVC screen;
    expectHoldingDetailFigures(screen, false);
}

TEST_F(DirectSellM3HoldingFiguresTest, FundsScreenPrintsTheTemplatesFigures)
{
    DirectSellM3_FirmInfoQueryVC screen;
    expectFundsFigures<DirectSellM3_FirmInfoResponseResultVO>(screen);
}

TEST_F(DirectSellM3HoldingFiguresTest, EmptyListShowsTheModulesOwnKey)
{
    expectOwnEmptyListText<DirectSellM3_PendingOrderInfoVC>(directSellM3Profile(), "DirectSellM3_mode_no_data");
}

} // namespace
