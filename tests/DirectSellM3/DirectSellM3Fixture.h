#pragma once
// A direct-sell M3 session on a fake M3 trade servlet answering literal documents, with a
// step clock: the start's commodities, breeds and server time as the template's fixture
// scripts them, and the market's listing configuration by mode and batch flag.
#include "../M3TradeTemplate/M3SessionFixture.h"
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/AlertController.h"

#include <QPointer>
#include "support/WorkerDoor.h"

namespace qorv::test {

inline const char* const kDirectSellM3Path = "/directsell-m3/communicateServlet";

inline QByteArray directSellM3Config(const QString& mode, const QString& batch)
{
    return protocolResult(QStringLiteral("clientconfig_query"), 0, {},
                          QStringLiteral("<PS>%1</PS><BD>%2</BD>").arg(mode, batch));
}

class DirectSellM3Test : public M3SessionTest {
protected:
    void SetUp() override
    {
        M3SessionTest::SetUp();
        scriptStart();
        scriptConfig(QStringLiteral("0"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        for (auto& s : screens) delete s.data();
        AlertController::dismissPresentedAlerts();
        SessionStore::disposeProfile(directSellM3Profile().module);
        ModuleRegistry::reset();
        M3SessionTest::TearDown();
    }
    void scriptConfig(const QString& mode, const QString& batch)
    {
        servlet.script(QStringLiteral("clientconfig_query"), {directSellM3Config(mode, batch)});
    }
    TraderVO trader() const
    {
        TraderVO t;
        t.marketID = QStringLiteral("m12");
        t.marketName = QStringLiteral("购销市场");
        t.traderID = QStringLiteral("ds01");
        t.sessionID = QStringLiteral("6601");
        return t;
    }
    QString url() const { return servlet.url(QString::fromLatin1(kDirectSellM3Path)); }
    ViewController* keep(ViewController* screen)
    {
        if (screen) screens.append(screen);
        return screen;
    }
    // The module's memory after the entry's set-up for trader().
    std::shared_ptr<M3Trade_MemoryData> setUp(DirectSellM3_TradeInterface& entry)
    {
        EXPECT_TRUE(runOnWorker([&] { return entry.setMemoryDataByTraderVO(trader(), url(), &host); }));
        return M3Trade_MemoryData::existingFor(directSellM3Profile());
    }

    QList<QPointer<ViewController>> screens;
};

} // namespace qorv::test
