// The holding detail prints a holding's figures in the module's own form (the row form of
// the M3 template's table): price, quantity, margin, hold date and over-limit quantity;
// the funds screen prints the template's funds figures; an empty list shows the module's
// own empty-list text.
#include "../M3TradeTemplate/M3FundsFigureCases.h"
#include "../M3TradeTemplate/M3HoldingFigureCases.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "TimebargainM3/TimebargainM3_Profile.h"
#include "TimebargainM3/TimebargainM3_Records.h"
#include "TradeKit/SessionStore.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class TimebargainM3HoldingFiguresTest : public QorvTest {
protected:
    void TearDown() override
    {
        SessionStore::disposeProfile(timebargainM3Profile().module);
        QorvTest::TearDown();
    }
};

TEST_F(TimebargainM3HoldingFiguresTest, HoldingDetailPrintsTheModulesForm)
{
    publishFigureCommodities(timebargainM3Profile());
    YR_TimebargainHoldingDetailVC screen;
    expectHoldingDetailFigures(screen, false);
}

TEST_F(TimebargainM3HoldingFiguresTest, FundsScreenPrintsTheTemplatesFigures)
{
    YR_TimebargainFirmInfoQueryVC screen;
    expectFundsFigures<Timebargain_FirmInfoResponseResultVO>(screen);
}

TEST_F(TimebargainM3HoldingFiguresTest, EmptyListShowsTheModulesOwnKey)
{
    expectOwnEmptyListText<YR_TimebargainOrderQueryVC>(timebargainM3Profile(), "timebargain_mode_no_data");
}

} // namespace
