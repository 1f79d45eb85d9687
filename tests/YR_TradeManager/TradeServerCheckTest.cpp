// Preparing a trade server for a logged-on trader and re-checking the session before a
// module opens: the 30-second window, a URL fetched once, the bank split, which alert a
// refusal raises, and the codes the quotation and funds checks answer.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCards.h"
#include "YR_TradeManager/TradeManager_PrepareTradeServerAndSessionIDTools.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/Button.h"
#include "support/FakeModuleEntry.h"

#include "TradeManagerFixture.h"
#include "support/WorkerDoor.h"

#include <QUrl>

using namespace qorv;

namespace {

using namespace test;

using Prepare = TradeManager_PrepareTradeServerAndSessionIDTools;
using FundPrepare = TradeManager_FundPrepareTradeServerAndSessionIDTools;

// Runs the static prepare and check calls of the two tools classes against a fake platform and a
// fake trade server on a manual clock. Preparation asks the platform for a mode's servers, picks
// one and answers its URL; a check sends the stored session to the trade server and keeps the time
// of a confirmation, which decides whether the next check is sent at all. Results are read from
// the answer, the recorded requests, the trader's record in TradeManager_MemoryData and the
// alerts. market() and loggedOn() set the state first, calls that reach a server go through
// runOnWorker, and test::settle() comes before alerts are read.
QByteArray checkOk()
{
    return coded("check_user", 0, "", "<MODULE_ID>16</MODULE_ID>");
}

// Each pair is the server's kind (TRADETYPE) and then its URL. An empty list still answers RETCODE
// 0, which is how the tests say that the centre names no server. The URLs go in unescaped, so they
// must not contain XML special characters such as an ampersand.
QByteArray serverList(const QList<QPair<const char*, QString>>& rows)
{
    QByteArray list = "<RESULTLIST>";
    for (const auto& row : rows)
        list += "<REC><TRADENAME>n</TRADENAME><TRADEURL>" + row.second.toUtf8() + "</TRADEURL><TRADETYPE>" +
                QByteArray(row.first) + "</TRADETYPE></REC>";
    return xml("tradeserverinfo", "<RETCODE>0</RETCODE><MESSAGE></MESSAGE>", list + "</RESULTLIST>");
}

class TradeServerCheckTest : public test::TradeManagerEngineTest {
protected:
    void TearDown() override
    {
        // Fake module entries registered by one test would otherwise still answer for their
        // classes in the next.
        ModuleRegistry::reset();
        test::TradeManagerEngineTest::TearDown();
    }
    // A running total, so tests that call it compare the count before and after a step.
    int checks() const { return static_cast<int>(requestsOf(trade, "check_user").size()); }
    // The key is the market ID and the trader ID joined by a plus sign. The record is looked up on
    // each call, so a test sees what the last check wrote.
    std::shared_ptr<TradeManager_CurrentTraderInfoVO> stored() const
    {
        return TradeManager_MemoryData::getInstance()->logonTrader(QStringLiteral("3087+1001"));
    }
};

TEST_F(TradeServerCheckTest, TheThirtySecondWindow)
{
    // The edge is inclusive: an age of 30 sends nothing, 31 sends one request. The answer is yes
    // in every row, so only the request count tells a remembered confirmation from a new one.
    struct Row {
        const char* name;
        int secondsAgo;   // -1: never checked
        bool asks;
    } rows[] = {
        {"a mode never checked is always checked", -1, true},
        {"10 seconds after a confirmation nothing is sent", 10, false},
        {"30 seconds still hold", 30, false},
        {"31 seconds ask again", 31, true},
    };
    trade.setDefaultReply(reply(checkOk()));
    market(true, {"4"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // t is a copy, so the time inserted below counts only once setLogonTrader stores it.
        // Storing it also replaces the time that an earlier row's confirmation left in the record.
        auto t = loggedOn("1001");
        if (row.secondsAgo >= 0) t.checkTimeDic.insert(QStringLiteral("4"), nowText(row.secondsAgo));
        TradeManager_MemoryData::getInstance()->setLogonTrader(t);
        const int before = checks();
        EXPECT_TRUE(runOnWorker([&] { return Prepare::checkUserWithTradeServer(trade.url(QStringLiteral("/m4")), QString(), QStringLiteral("3087"),
                                                      QStringLiteral("1001"), QStringLiteral("4")); }));
        EXPECT_EQ(checks() - before, row.asks ? 1 : 0);
    }
    // The dispatch check sends the entrance module, and a confirmation opens a new window.
    const auto last = requestsOf(trade, "check_user").last();
    // The call was made for mode 4, yet the request carries 16: here the mode selects the time
    // kept in the record, not the module sent.
    EXPECT_EQ(element(last, "MODULE_ID"), QStringLiteral("16"));
    EXPECT_EQ(element(last, "S_I"), QStringLiteral("5501"));
    // The last row asked and was confirmed at the clock's present time, so 10 seconds later its
    // window is still open. No request is due, which is why this call can run on the test's own
    // thread.
    clock->advance(10'000);
    const int before = checks();
    EXPECT_TRUE(Prepare::checkUserWithTradeServer(trade.url(QStringLiteral("/m4")), QString(), QStringLiteral("3087"),
                                                  QStringLiteral("1001"), QStringLiteral("4")));
    EXPECT_EQ(checks(), before);
}

TEST_F(TradeServerCheckTest, AConfirmedCheckKeepsItsServerAndARefusedOneKeepsTheOldTime)
{
    market(false, {"3"});
    loggedOn("1001");
    trade.setDefaultReply(reply(checkOk()));
    const QString other = trade.url(QStringLiteral("/other"));
    ASSERT_TRUE(runOnWorker([&] { return Prepare::checkUserWithTradeServer(other, QString(), QStringLiteral("3087"), QStringLiteral("1001"),
                                                  QStringLiteral("3")); }));
    // The URL was handed in by the caller; the confirmation is what writes it into the record for
    // mode 3.
    EXPECT_EQ(stored()->tradeServerDic.value(QStringLiteral("3")), other);
    const QString confirmed = stored()->checkTimeDic.value(QStringLiteral("3"));
    EXPECT_EQ(confirmed, nowText(0));

    // Without this step the stored time would answer yes by itself and the refusal below would
    // never be fetched.
    clock->advance(31'000);
    trade.setDefaultReply(reply(coded("check_user", -5, "系统繁忙")));
    EXPECT_FALSE(runOnWorker([&] { return Prepare::checkUserWithTradeServer(other, QString(), QStringLiteral("3087"), QStringLiteral("1001"),
                                                   QStringLiteral("3")); }));
    // The kept time is already 31 seconds old, so a refusal opens no window and the next check
    // asks the server again.
    EXPECT_EQ(stored()->checkTimeDic.value(QStringLiteral("3")), confirmed);
}

TEST_F(TradeServerCheckTest, ARefusalRaisesTheAlertItsEntryClassCallsFor)
{
    // The entry class for the market's generation and the mode is asked whether -201 means logging
    // on again. If it says yes the title is "信息提示", otherwise "提示信息": the same two words in the
    // other order, so compare them with care. The message is the server's text either way.
    struct Row {
        const char* name;
        bool isM6;
        const char* mode;
        const char* entryClass;   // registered as a fake answering YES for -201
        const char* title;
    } rows[] = {
        {"M6 time-bargain says log on again", true, "4", "TimebargainM6_TradeInterface", "信息提示"},
        {"M3 issue says log on again", false, "1", "IssueTrade", "信息提示"},
        {"turn-date has no entry class: the error alert", false, "9", nullptr, "提示信息"},
        {"react has none on M3 markets", false, "11", "ReactM6Trade", "提示信息"},
        {"the entry class of the other generation does not count", true, "1", "IssueTrade", "提示信息"},
    };
    trade.setDefaultReply(reply(coded("check_user", -201, "会话已失效")));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModuleRegistry::reset();
        // Every entry class is registered with no codes first, so a "no" comes from a class that
        // is present. Then only the row's class gets -201; in the last row that is the M3 issue
        // class on an M6 market, and its yes must change nothing.
        for (const auto& info : entryClasses()) test::FakeModuleEntry::registered(QString::fromLatin1(info.className))
                                                   ->setLogonAgainCodes({});
        if (row.entryClass) test::FakeModuleEntry::registered(QString::fromLatin1(row.entryClass))->setLogonAgainCodes({-201});
        market(row.isM6, {QString::fromLatin1(row.mode)});
        loggedOn("1001");
        EXPECT_FALSE(runOnWorker([&] { return Prepare::checkUserWithTradeServer(trade.url(QStringLiteral("/m")), QString(), QStringLiteral("3087"),
                                                       QStringLiteral("1001"), QString::fromLatin1(row.mode)); }));
        test::settle();
        // Asserted before topAlert() is used, so the alert is read only when there is one.
        ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
        EXPECT_EQ(AlertController::topAlert()->title(), QString::fromUtf8(row.title));
        EXPECT_EQ(AlertController::topAlert()->message(), QStringLiteral("会话已失效"));
        // An alert left open would spoil the next row's count of one.
        closeAlerts();
    }
}

TEST_F(TradeServerCheckTest, TransportFailureShowsTheTransportTextAndAnswersNo)
{
    market(true, {"4"});
    loggedOn("1001");
    // Nothing listens on this port, so the connection itself fails and no server code exists.
    const QString dead = QStringLiteral("http://127.0.0.1:%1/x").arg(test::FakeHttpServer::closedPort());
    EXPECT_FALSE(runOnWorker([&] { return Prepare::checkUserWithTradeServer(dead, QString(), QStringLiteral("3087"), QStringLiteral("1001"),
                                                   QStringLiteral("4")); }));
    test::settle();
    // The wording belongs to the transport layer, so only its presence is checked.
    EXPECT_FALSE(alertMessage().isEmpty());
    // No time is stored, so the next check has to ask again instead of counting as confirmed.
    EXPECT_TRUE(stored()->checkTimeDic.isEmpty());
}

TEST_F(TradeServerCheckTest, AMissingServerIsFetchedOnceAndChosenByGeneration)
{
    // Names under .invalid are reserved never to resolve; these URLs serve only as text to
    // compare.
    const QString a = QStringLiteral("http://a.invalid:81/x");
    const QString b = QStringLiteral("http://b.invalid:82/y");
    struct Row {
        const char* name;
        bool isM6;
        const char* mode;
        QList<QPair<const char*, QString>> servers;
        QString url;
        QString webBank;   // null: untouched
    } rows[] = {
        {"M6 time-bargain gets its servlet", true, "4", {{"", a}},
         QStringLiteral("http://a.invalid:81/timebargain-frontend-trade/mobileHttpServlet"), QString()},
        {"M3 time-bargain keeps the server's URL", false, "4", {{"", a}}, a, QString()},
        {"M3 bank: one pool, web bank untouched", false, "6", {{"2", a}, {"1", b}}, a, QString()},
        {"M6 bank: logon server and web bank", true, "6", {{"2", a}, {"1", b}}, b, a},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, so a web bank URL written by an earlier row cannot pass for this
        // one's result.
        TradeManager_MemoryData::getInstance()->setWebBankUrl(QStringLiteral("untouched"));
        platform.setDefaultReply(reply(serverList(row.servers)));
        market(row.isM6, {QString::fromLatin1(row.mode)});
        auto t = loggedOn("1001");
        // A server already known for the mode is answered without asking the platform, so the map
        // must be empty for the fetch to happen.
        t.tradeServerDic.clear();
        TradeManager_MemoryData::getInstance()->setLogonTrader(t);
        const int before = platform.requestCount();
        const QString mode = QString::fromLatin1(row.mode);
        EXPECT_EQ(runOnWorker([&] { return Prepare::prepareTradeServerWithMarketID(QStringLiteral("3087"), mode, QString(), QStringLiteral("1001")); }),
                  row.url);
        // The second call must find the first one's result, so it needs no worker. The difference
        // of 1 below covers both calls.
        EXPECT_EQ(Prepare::prepareTradeServerWithMarketID(QStringLiteral("3087"), mode, QString(), QStringLiteral("1001")),
                  row.url);
        ASSERT_EQ(platform.requestCount() - before, 1);
        const auto asked = platform.lastRequest();
        EXPECT_EQ(element(asked, "TRADEMODELID"), mode);
        EXPECT_EQ(element(asked, "TYPE"), QStringLiteral("2"));
        EXPECT_EQ(element(asked, "PINSCODE"), QStringLiteral("PC1"));
        EXPECT_EQ(TradeManager_MemoryData::getInstance()->webBankUrl(),
                  row.webBank.isNull() ? QStringLiteral("untouched") : row.webBank);
    }
}

// Three ways to get no server for the M6 bank mode: a list without a usable kind, a refusal by the
// platform and a failed connection. Each is answered differently, and none may leave a server in
// the record.
TEST_F(TradeServerCheckTest, PreparationFailures)
{
    market(true, {"6"});
    auto t = loggedOn("1001");
    t.tradeServerDic.clear();
    TradeManager_MemoryData::getInstance()->setLogonTrader(t);
    auto prepare = [] {
        return runOnWorker([&] { return Prepare::prepareTradeServerWithMarketID(QStringLiteral("3087"), QStringLiteral("6"), QString(),
                                                       QStringLiteral("1001")); });
    };
    // A bank list of web-bank servers alone counts as empty: the alert, an empty URL.
    platform.setDefaultReply(reply(serverList({{"2", QStringLiteral("http://w.invalid/")}})));
    EXPECT_EQ(prepare(), QStringLiteral(""));
    test::settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("获取服务器地址失败!"));
    // Closed so that the next alertMessage() can only be the refusal's own text.
    closeAlerts();
    // A refusal shows the server's message.
    platform.setDefaultReply(reply(coded("tradeserverinfo", -3, "无此市场")));
    EXPECT_EQ(prepare(), QStringLiteral(""));
    test::settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("无此市场"));
    closeAlerts();
    // A transport failure answers nil.
    TradeManager_MemoryData::getInstance()->quilvr_tradewebURL =
        QStringLiteral("http://127.0.0.1:%1/p").arg(test::FakeHttpServer::closedPort());
    // A null QString compares equal to an empty one, so comparing with "" would not show that this
    // answer is nil; isNull() does.
    EXPECT_TRUE(prepare().isNull());
    // Nothing is remembered after the failures, so a later preparation asks the platform again.
    EXPECT_FALSE(stored()->tradeServerDic.contains(QStringLiteral("6")));
}

// A centre that names no server for several of the trader's modes fails each alike: the
// main page's re-check asks for every mode in turn, and the trader closed one "获取服务器地址
// 失败!" alert per mode. One stands for the cause; another cause still shows its own, and
// once the trader has closed it the cause is told again when it recurs.
TEST_F(TradeServerCheckTest, ModesWithoutServersRaiseOneAlert)
{
    const QStringList modes{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"),
                            QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    market(true, modes);
    auto t = loggedOn("1001");
    t.tradeServerDic.clear();
    TradeManager_MemoryData::getInstance()->setLogonTrader(t);
    const auto prepare = [](const QString& mode) {
        return runOnWorker([&] {
            return Prepare::prepareTradeServerWithMarketID(QStringLiteral("3087"), mode, QString(), QStringLiteral("1001"));
        });
    };
    // Messages come in the order of presentedAlerts(), and the comparisons below depend on that
    // order.
    const auto shown = [] {
        QStringList messages;
        for (AlertController* alert : AlertController::presentedAlerts()) messages << alert->message();
        return messages;
    };
    platform.setDefaultReply(reply(serverList({})));
    // Six calls fail for the same reason, each answering an empty URL, and the alerts are counted
    // only after all of them.
    for (const QString& mode : modes) EXPECT_EQ(prepare(mode), QStringLiteral("")) << mode.toStdString();
    test::settle();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("获取服务器地址失败!")});

    // The first alert is still open here. The new text must join it, which shows that alerts are
    // held back by cause and not merely because one is on screen.
    platform.setDefaultReply(reply(coded("tradeserverinfo", -3, "无此市场")));
    EXPECT_EQ(prepare(QStringLiteral("4")), QStringLiteral(""));
    test::settle();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("获取服务器地址失败!"), QStringLiteral("无此市场")}));
    closeAlerts();

    // The earlier alerts are closed by now, so the known cause must be told again, and still only
    // once for the two modes.
    platform.setDefaultReply(reply(serverList({})));
    EXPECT_EQ(prepare(QStringLiteral("4")), QStringLiteral(""));
    EXPECT_EQ(prepare(QStringLiteral("12")), QStringLiteral(""));
    test::settle();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("获取服务器地址失败!")});
}

// A card of a mode the centre names no server for: the trader reads one text for the one
// cause, whichever card it is, and no check goes to a server that is not there.
TEST_F(TradeServerCheckTest, ACardOfAModeWithoutAServerTellsThatAlone)
{
    // Factories, because each row builds a different card class; the widget passed in becomes the
    // card's parent.
    const struct {
        const char* name;
        bool isM6;
        std::function<TradeManager_TradeMainCardView*(QWidget*)> make;
    } cards[] = {
        {"issue M3", false, [](QWidget* p) { return new TradeManager_TradeMainIssueView(p); }},
        {"issue M6", true, [](QWidget* p) { return new TradeManager_TradeMainIssueM6View(p); }},
        {"sale M3", false, [](QWidget* p) { return new TradeManager_TradeMainSealM3View(p); }},
        {"sale M6", true, [](QWidget* p) { return new TradeManager_TradeMainSealM6View(p); }},
    };
    const auto shown = [] {
        QStringList messages;
        for (AlertController* alert : AlertController::presentedAlerts()) messages << alert->message();
        return messages;
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.name);
        market(c.isM6, {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("10")});
        auto t = loggedOn("1001");
        // Both the stored record and the current trader get this emptied map, so neither can offer
        // a server from before.
        t.tradeServerDic.clear();
        TradeManager_MemoryData::getInstance()->setLogonTrader(t);
        TradeManager_MemoryData::getInstance()->setCurrentTraderInfo(t);
        platform.setDefaultReply(reply(serverList({})));
        // The page owns the card and lives for one turn of the loop, so the card is destroyed with
        // it and needs no delete.
        QWidget page;
        TradeManager_TradeMainCardView* card = c.make(&page);
        ASSERT_FALSE(card->buttons().isEmpty());
        const int before = checks();
        // The click hands work to the global queue. The loop below waits 5 ms and then pumps
        // events for 5 ms, in turn, because one long wait would block the event loop while queued
        // work may need it.
        card->buttons().first()->click();
        while (!DispatchQueue::global().waitForDone(5)) test::pumpFor(5);
        test::settle();
        // Exactly one text: the failed preparation has told the cause, and the card must not add a
        // second alert for the check it could not make.
        EXPECT_EQ(shown(), QStringList{QStringLiteral("获取服务器地址失败!")});
        EXPECT_EQ(checks(), before);
        EXPECT_TRUE(card->isEnabled()) << "the card is usable again";
        closeAlerts();
    }
}

// This check answers a number instead of yes or no: the server's own code when it replied, 1000
// inside the window, -1000 when the exchange failed. It marks the record only for codes the
// module's entry class counts as logging on again, here -201 but not -7.
TEST_F(TradeServerCheckTest, QuotationCheckCodes)
{
    market(true, {"3"});
    auto entry = test::FakeModuleEntry::registered(QStringLiteral("QuoteM6Trade"));
    entry->setLogonAgainCodes({-201});
    loggedOn("1001");
    const QString url = trade.url(QStringLiteral("/q"));
    auto check = [&] {
        return runOnWorker([&] { return Prepare::quotationCheckUserWithTradeServer(url, QString(), QStringLiteral("3087"), QStringLiteral("1001"),
                                                          QStringLiteral("3")); });
    };
    trade.setDefaultReply(reply(coded("check_user", -7, "其他错误")));
    EXPECT_EQ(check(), -7);
    EXPECT_EQ(stored()->retMessage, QStringLiteral(""));   // not a re-logon code of the module
    trade.setDefaultReply(reply(coded("check_user", -201, "会话已失效")));
    EXPECT_EQ(check(), -201);
    EXPECT_EQ(stored()->retMessage, QStringLiteral("会话已失效"));
    // A positive code counts as a confirmation just as 0 does: it is passed on unchanged and opens
    // the window that the next call runs into.
    trade.setDefaultReply(reply(coded("check_user", 3, "")));
    EXPECT_EQ(check(), 3);
    // The time is kept, the URL is not; inside the window the answer is 1000.
    EXPECT_FALSE(stored()->tradeServerDic.contains(QStringLiteral("3")));
    EXPECT_EQ(check(), 1000);
    test::settle();
    // Covers both refusals above: this check leaves it to its caller to tell the trader.
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());

    // Moves past the window opened by the answer 3; otherwise the result would be 1000 again and
    // the failing reply would not be fetched.
    clock->advance(31'000);
    trade.setDefaultReply(test::FakeReply{200, {}, QStringLiteral("text/xml"), {}, 0, true});
    // No reply in this test carries -1000, so the value comes from the check itself.
    EXPECT_EQ(check(), -1000);
}

TEST_F(TradeServerCheckTest, FundsPreparationAndCheck)
{
    market(true, {"6"});
    auto t = loggedOn("1001");
    t.tradeServerDic.clear();
    TradeManager_MemoryData::getInstance()->setLogonTrader(t);
    // Listed last below and still chosen, so the kind decides and not the position. Its "/z" must
    // survive, unlike the path in the M6 time-bargain row, which is replaced by a servlet.
    const QString zero = QStringLiteral("http://zero.invalid:9/z");
    // Servers of kind "0" win; the URL keeps its own path; other kinds take no part.
    platform.setDefaultReply(reply(serverList({{"7", QStringLiteral("http://seven.invalid/")}, {"1", QStringLiteral("http://one.invalid/")}, {"0", zero}})));
    EXPECT_EQ(runOnWorker([&] { return FundPrepare::fundPrepareTradeServerWithMarketID(QStringLiteral("3087"), QStringLiteral("6"),
                                                              QStringLiteral("1001")); }),
              zero);

    // The refusal comes back as its code and raises no alert, where checkUserWithTradeServer would
    // show one.
    trade.setDefaultReply(reply(coded("check_user", -9, "拒绝")));
    const QString url = trade.url(QStringLiteral("/f"));
    EXPECT_EQ(runOnWorker([&] { return FundPrepare::fundCheckUserWithTradeServer(url, QStringLiteral("3087"), QStringLiteral("1001"), QStringLiteral("6")); }),
              -9);
    test::settle();
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty());
    // The code 4 arrives only because the refusal before it opened no window; had it done so, this
    // call would answer 1000.
    trade.setDefaultReply(reply(coded("check_user", 4, "")));
    EXPECT_EQ(runOnWorker([&] { return FundPrepare::fundCheckUserWithTradeServer(url, QStringLiteral("3087"), QStringLiteral("1001"), QStringLiteral("6")); }),
              4);
    // The funds check keeps the confirmed URL as well as the time; the quotation check keeps the
    // time alone.
    EXPECT_EQ(stored()->tradeServerDic.value(QStringLiteral("6")), url);
    // Inside the window the funds check answers 1000, not the server's code.
    EXPECT_EQ(FundPrepare::fundCheckUserWithTradeServer(url, QStringLiteral("3087"), QStringLiteral("1001"), QStringLiteral("6")),
              1000);
    // One request for -9 and one for 4; the third call was answered from the stored time.
    EXPECT_EQ(requestsOf(trade, "check_user").size(), 2);
}

} // namespace
