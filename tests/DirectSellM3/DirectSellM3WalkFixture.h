#pragma once
// The direct-sell M3 market against the built demo exchange serving the M3 generation: the
// shared walk stage, the module's screens registered, its servlet, demo traders logged on
// there and the market's listing mode set through the exchange's control request.
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "platform/DispatchQueue.h"
#include "support/DemoWalk.h"

namespace qorv::test {

class DirectSellM3WalkTest : public DemoWalkTest {
protected:
    void SetUp() override
    {
        DemoWalkTest::SetUp();
        ASSERT_TRUE(startDemo(50, {QStringLiteral("--generation"), QStringLiteral("m3")}));
        DirectSellM3_TradeInterface::registerScreens();
        url = servlet("directsell-frontend-trade");
    }
    void logoutModules() override
    {
        DirectSellM3_TradeInterface().logout();
        // The module's queries and declarations answer on the global queue: let them end
        // before their session goes.
        DispatchQueue::global().waitForDone();
    }
    // The trader logged on at the servlet as trade management hands it to the card, or
    // nothing when the logon is refused.
    std::optional<TraderVO> logon(const QString& user = QStringLiteral("demo001"),
                                  const QString& password = QStringLiteral("111111")) const
    {
        const QString session = demoTraderSession(url, user, password);
        if (session.isEmpty()) return std::nullopt;
        TraderVO t;
        t.marketID = QStringLiteral("12");
        t.marketName = QStringLiteral("直销交易");
        t.traderID = user;
        t.sessionID = session;
        return t;
    }
    bool setMode(const char* mode, const char* batch) const
    {
        return demoListingMode(url, QLatin1String(mode), QLatin1String(batch));
    }

    QString url;
};

} // namespace qorv::test
