#pragma once
// A session of a module invented here ("BetaM3_") on the M3 trade template, on a fake
// communicate servlet answering literal documents, with a step clock: the module differs
// from time-bargain M3 in every name, path, code and page, and its twin ("BetaM6_")
// shares its notification prefix, as the time-bargain modules of two generations do.
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TradeKit/RetiredThreads.h"
#include "support/FailExchange.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ViewController.h"
#include "support/ProtocolServlet.h"
#include "support/RecordingHost.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"
#include "support/WorkerDoor.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qorv::test {

inline const char* const kBetaServletPath = "/beta-m3/communicateServlet";
inline const qint64 kBetaReLogon = -7001;

inline M3TradeProfile betaM3SessionProfile()
{
    M3TradeProfile p;
    p.module = {QStringLiteral("BetaM3_"), QStringLiteral("4"), QStringLiteral("Beta_"), QStringLiteral("BetaM3Bundle"),
                QStringLiteral("BetaM3"), QStringLiteral("BetaM3"), {}};
    p.entryClassName = QStringLiteral("BetaM3_TradeInterface");
    p.mainFrame = {QStringLiteral("BetaM3_Frames"), QStringLiteral("BetaM3_MainVC")};
    p.deliveryFrame = {QStringLiteral("BetaM3_Frames"), QStringLiteral("BetaM3_DelayVC")};
    p.quickPanel = {QStringLiteral("BetaM3_Panels"), QStringLiteral("BetaM3_QuickVC")};
    p.mainPages = {{QStringLiteral("betaBuy"), {QStringLiteral("BetaM3_Pages"), QStringLiteral("BetaM3_BuyVC")}},
                   {QStringLiteral("betaSell"), {QStringLiteral("BetaM3_Pages"), QStringLiteral("BetaM3_SellVC")}},
                   {QStringLiteral("betaQuery"), {QStringLiteral("BetaM3_Pages"), QStringLiteral("BetaM3_QueryVC")}}};
    p.deliveryPages = {{QStringLiteral("betaDeclare"), {QStringLiteral("BetaM3_Pages"), QStringLiteral("BetaM3_DeclareVC")}},
                       {QStringLiteral("betaWithdraw"), {QStringLiteral("BetaM3_Pages"), QStringLiteral("BetaM3_WithdrawVC")}}};
    p.deliveryKeyOffset = 5;
    p.changePageNotification = QStringLiteral("BetaMain_changePage");
    p.reLogonCodes = {kBetaReLogon, -7002};
    p.randomKeyService = QStringLiteral("BetaM3");
    p.itemTables = {{QStringLiteral("bsFlag"), {{QStringLiteral("1"), QStringLiteral("betaBuyText")},
                                               {QStringLiteral("2"), QStringLiteral("betaSellText")}}},
                    {QStringLiteral("state"), {{QStringLiteral("1"), QStringLiteral("one")},
                                              {QStringLiteral("3"), QStringLiteral("three")}}},
                    {QStringLiteral("orderType"), {{QStringLiteral("1"), QStringLiteral("betaOpenText")},
                                                  {QStringLiteral("2"), QStringLiteral("betaCloseText")}}},
                    // The condition pickers: price kinds by key, operators as signs.
                    {QStringLiteral("conditionPriceType"), {{QStringLiteral("1"), QStringLiteral("betaLast")},
                                                           {QStringLiteral("2"), QStringLiteral("betaBid")},
                                                           {QStringLiteral("3"), QStringLiteral("betaAsk")}}},
                    {QStringLiteral("conditionType"), {{QStringLiteral("-1"), QStringLiteral("<")},
                                                      {QStringLiteral("1"), QStringLiteral(">")},
                                                      {QStringLiteral("0"), QStringLiteral("=")},
                                                      {QStringLiteral("-2"), QStringLiteral("<=")},
                                                      {QStringLiteral("2"), QStringLiteral(">=")}}}};
    p.recordPrefixes = {QStringLiteral("BetaM3_")};
    // Its own empty-list key (the bundle has none, so the key itself shows).
    p.noDataKey = QStringLiteral("betaEmptyList");
    return p;
}

// The twin of another generation: same notification prefix and trade mode, another module.
inline ModuleProfile betaM6Module()
{
    return {QStringLiteral("BetaM6_"), QStringLiteral("4"), QStringLiteral("Beta_"), QStringLiteral("BetaM6Bundle"),
            QStringLiteral("BetaM6"), QStringLiteral("BetaM6"), {}};
}

// "sys_time_query"'s answer: trade day, trade total and what else a case adds.
inline QByteArray betaSysTime(const QString& day, int total = 0, const QString& more = {})
{
    return protocolResult(QStringLiteral("sys_time_query"), 0, {},
                          QStringLiteral("<CU_T>10:00:00</CU_T><CU_D>2026-01-06</CU_D><L_ID>41</L_ID>%3"
                                         "<TD_TTL>%2</TD_TTL><DAY>%1</DAY>")
                              .arg(day)
                              .arg(total)
                              .arg(more));
}
inline QByteArray betaRows(const char* protocol, const QString& rows)
{
    return protocolReply(QString::fromLatin1(protocol),
                         QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>%1</RESULTLIST>")
                             .arg(rows));
}
// Both commodities trade in mode 0 (every order): a mode left out would allow none.
inline QString betaCommodityRows()
{
    return QStringLiteral("<REC><CO_I>C1</CO_I><CO_N>白银</CO_N><B_T_M>0</B_T_M></REC>"
                          "<REC><CO_I>C2</CO_I><CO_N>黄金</CO_N><B_T_M>0</B_T_M></REC>");
}

class M3SessionTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        Clock::setCurrent(clock);
        NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
        window = std::make_unique<MainWindow>();
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        SessionStore::disposeProfile(profile.module);
        RetiredThreads::reapAll();
        window.reset();
        settle();
        NetworkProbe::setCurrent(nullptr);
        QorvTest::TearDown();
    }

    // The start's three answers for trade day `day`.
    void scriptStart(const QString& day = QStringLiteral("20260105"), int total = 0)
    {
        servlet.script(QStringLiteral("query_commodity"), {betaRows("query_commodity", betaCommodityRows())});
        servlet.script(QStringLiteral("directfirmbreed_query"),
                       {betaRows("directfirmbreed_query", QStringLiteral("<REC><BRDID>7</BRDID></REC>"))});
        servlet.script(QStringLiteral("sys_time_query"), {betaSysTime(day, total)});
    }
    M3TradeSession sessionOf(const QString& traderID, const QString& marketID = QStringLiteral("m1"))
    {
        M3TradeSession s;
        s.marketID = marketID;
        s.marketName = QStringLiteral("乙市场");
        s.traderID = traderID;
        s.sessionID = QStringLiteral("5001");
        s.tradeManagerCommunicate = &host;
        s.httpTrade = std::make_shared<HttpTrade>(servlet.url(QString::fromLatin1(kBetaServletPath)));
        return s;
    }
    // The set-up's memory part for a trader, as the entry runs it; waits for the
    // heartbeat's first poll.
    std::shared_ptr<M3Trade_MemoryData> startSession(const QString& traderID = QStringLiteral("t1"),
                                                     const QString& marketID = QStringLiteral("m1"))
    {
        auto memory = M3Trade_MemoryData::forProfile(profile);
        memory->initializeData();
        memory->setSession(sessionOf(traderID, marketID));
        const int sleeps = clock->sleepsBegun();
        runOnWorker([&] { memory->initData(); });
        EXPECT_TRUE(clock->waitForSleeps(sleeps + 1)) << "the heartbeat's first tick";
        return memory;
    }
    static bool waitFor(const std::function<bool()>& condition) { return pumpUntil(condition, 30000); }
    // Types keys into a field as the trader's keyboard does: one key press each.
    static void typeKeys(TextField* field, const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }
    static QStringList alertMessages()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
        return out;
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    const M3TradeProfile profile = betaM3SessionProfile();
    ProtocolServlet servlet;
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
};

} // namespace qorv::test
