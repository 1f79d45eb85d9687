// The holding detail prints a holding's figures in the module's own form (the card form of
// the M3 template's table): price, quantity, margin, hold date and over-limit quantity.
#include "../M3TradeTemplate/M3HoldingFigureCases.h"
#include "YR_TurnDate/YR_TurnDate_HoldingDetail.h"
#include "YR_TurnDate/YR_TurnDate_Profile.h"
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

} // namespace
