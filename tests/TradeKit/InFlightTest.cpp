// Orders in flight: the lock a form takes while its own request is out, the text a
// failure after sending gives, the tapped prices a quick panel takes, and stopping a
// poller that sits in a stalled transfer from the GUI thread without the GUI thread
// waiting for it.
#include "FrameworkInterface/LostSessionReport.h"
#include "HttpTrade/Record.h"
#include "TradeKit/HeartbeatRecords.h"
#include "TradeKit/InFlightLock.h"
#include "TradeKit/QuickPanelBase.h"
#include "TradeKit/RetiredThreads.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "support/FailExchange.h"
#include "support/FakeHttpServer.h"
#include "support/UiTestSupport.h"

#include <QPointer>
#include <limits>

#include <gtest/gtest.h>

namespace qorv {

// An order of the kit's tests: an action, answered as the heartbeat's time query is.
class KitOrderReqVO : public RequestVO {
    QORV_RECORD(KitOrderReqVO, RequestVO)
    QORV_ACTION("kit_order", Heartbeat_SysTimeQueryResponseVO)
};
QORV_FIELDS(KitOrderReqVO)

} // namespace qorv

using namespace qorv;
using qorv::test::FailExchange;
using qorv::test::FakeHttpServer;
using qorv::test::FakeReply;
using qorv::test::ScopedExchange;

namespace {

class InFlightTest : public test::QorvTest {};

TEST_F(InFlightTest, OnlyTheHoldersOutcomeUnlocks)
{
    InFlightLock lock;
    QList<bool> changes;
    lock.setOnChange([&](bool locked) { changes.append(locked); });
    const auto order = lock.acquire();
    ASSERT_TRUE(order);
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(lock.acquire()) << "a second tap while the order is out takes nothing";
    // A ticket of an earlier round, or one never given: another request's outcome.
    EXPECT_FALSE(lock.release(*order + 1));
    EXPECT_FALSE(lock.release(0));
    EXPECT_TRUE(lock.isLocked());
    EXPECT_TRUE(lock.release(*order));
    EXPECT_FALSE(lock.isLocked());
    EXPECT_FALSE(lock.release(*order)) << "an outcome arriving twice unlocks once";
    const auto next = lock.acquire();
    ASSERT_TRUE(next);
    EXPECT_NE(*next, *order) << "a late outcome of the first order cannot free the second";
    EXPECT_FALSE(lock.release(*order));
    EXPECT_TRUE(lock.isLocked());
    EXPECT_EQ(changes, (QList<bool>{true, false, true}));
}

TEST_F(InFlightTest, AFailureAfterSendingSaysTheOutcomeIsUnknown)
{
    const QString kit = Bundle(QStringLiteral("TradeKitBundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(kit, InFlightLock::kUnknownOutcomeKey) << "the kit has the text";
    const QString module = Bundle(QStringLiteral("YR_TimebargainM6Bundle")).localizedString(InFlightLock::kUnknownOutcomeKey);
    ASSERT_NE(module, InFlightLock::kUnknownOutcomeKey) << "so does the time-bargain module";
    const QorvError notSent = HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy);
    const QorvError sent = HttpTrade::errorWithCode(HttpTrade::ErrorServerBusy, {{HttpTrade::kRequestSentKey, true}});
    const struct {
        const char* name;
        QorvError error;
        QString bundle;
        QString text;
    } cases[] = {
        {"never went out: the transport's text", notSent, QStringLiteral("YR_TimebargainM6Bundle"),
         HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy)},
        {"went out: the module's own text", sent, QStringLiteral("YR_TimebargainM6Bundle"), module},
        {"went out, a module without the text: the kit's", sent, QStringLiteral("NoSuchBundle"), kit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InFlightLock::failureText(c.error, Bundle(c.bundle)), c.text) << c.name;
        EXPECT_EQ(InFlightLock::outcomeUnknown(c.error), c.error.userInfo.contains(HttpTrade::kRequestSentKey)) << c.name;
    }
    EXPECT_NE(module, HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy)) << "never the retry invitation";
}

// A request whose outcome the trader must hear after leaving its screen: while the
// screen lives its outcome comes with the screen and unlocks it; once the screen is gone
// the outcome still comes, without the screen, and nothing of the gone screen (its lock
// included) is touched.
TEST_F(InFlightTest, AnOutcomeOutlivesItsScreen)
{
    struct Screen : QObject {
        InFlightLock lock;
    };
    // Nothing listens there: the exchange fails before anything goes out.
    HttpTrade transport(QStringLiteral("http://127.0.0.1:1/servlet"));
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "screen left" : "screen still shown");
        auto* screen = new Screen;
        QPointer<Screen> watched(screen);
        int outcomes = 0;
        Screen* toldWith = reinterpret_cast<Screen*>(1);
        bool lockedWhenTold = true;
        ASSERT_TRUE(screen->lock.sendOutliving<Heartbeat_SysTimeQueryResponseVO>(
            transport, std::make_shared<const KitOrderReqVO>(), screen,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, Screen*)>(
                [&](TypedReply<Heartbeat_SysTimeQueryResponseVO> reply, Screen* s) {
                    ++outcomes;
                    EXPECT_FALSE(reply.ok());
                    toldWith = s;
                    if (s) lockedWhenTold = s->lock.isLocked();
                }),
            [] {}));
        EXPECT_TRUE(screen->lock.isLocked());
        EXPECT_FALSE((screen->lock.sendOutliving<Heartbeat_SysTimeQueryResponseVO>(
            transport, std::make_shared<const KitOrderReqVO>(), screen,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, Screen*)>(), [] {})))
            << "a second tap while it is out sends nothing";
        // The answer is never delivered inside the sending call: the screen goes first.
        if (leaves) delete screen;
        ASSERT_TRUE(test::pumpUntil([&] { return outcomes > 0; }, 10000));
        test::settle();
        EXPECT_EQ(outcomes, 1) << "told once";
        if (leaves) {
            EXPECT_EQ(toldWith, nullptr);
        } else {
            EXPECT_EQ(toldWith, watched.data());
            EXPECT_FALSE(lockedWhenTold) << "the lock is given back before the outcome runs";
            delete screen;
        }
    }
}

// A lost answer of a form's action: while the form is there the transport has it empty
// what a second tap would send again, before the outcome is told and with the lock given
// back; once it has gone nothing of it is touched and the outcome is still told. An answer
// that came, or a request that never went out whole, leaves the form as it was.
TEST_F(InFlightTest, ALostAnswerEmptiesTheFormThatIsStillThere)
{
    struct Screen : QObject {
        InFlightLock lock;
        QString quantity = QStringLiteral("5");
    };
    FakeHttpServer server;
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(FakeHttpServer::closedPort());
    FakeReply dropped;
    dropped.dropConnection = true;
    FakeReply answered;
    answered.body = "<DWIK_MOBILE><REP name='kit_order'><RESULT><RETCODE>0</RETCODE><MESSAGE>m</MESSAGE></RESULT>"
                    "</REP></DWIK_MOBILE>";
    const struct {
        const char* name;
        bool serverUp;
        FakeReply reply;
        bool leaves;
        QString quantityAfter;   // while the form is there
        bool forgotten;
    } cases[] = {
        {"answer lost, form there", true, dropped, false, QString(), true},
        {"answer lost, form gone", true, dropped, true, QString(), false},
        {"answered, form there", true, answered, false, QStringLiteral("5"), false},
        {"never went out, form there", false, answered, false, QStringLiteral("5"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setDefaultReply(c.reply);
        HttpTrade transport(c.serverUp ? server.url() : closed);
        auto* screen = new Screen;
        QPointer<Screen> watched(screen);
        int outcomes = 0, forgotten = 0;
        Screen* toldWith = reinterpret_cast<Screen*>(1);
        QString quantityWhenTold = QStringLiteral("untold");
        ASSERT_TRUE(screen->lock.sendOutliving<Heartbeat_SysTimeQueryResponseVO>(
            transport, std::make_shared<const KitOrderReqVO>(), screen,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, Screen*)>(
                [&](TypedReply<Heartbeat_SysTimeQueryResponseVO>, Screen* s) {
                    ++outcomes;
                    toldWith = s;
                    if (s) {
                        quantityWhenTold = s->quantity;
                        EXPECT_FALSE(s->lock.isLocked());
                    }
                }),
            [&, screen] {
                ++forgotten;
                screen->quantity.clear();
            }));
        if (c.leaves) delete screen;
        ASSERT_TRUE(test::pumpUntil([&] { return outcomes > 0; }, 10000));
        test::settle();
        EXPECT_EQ(outcomes, 1);
        EXPECT_EQ(forgotten, c.forgotten ? 1 : 0);
        if (c.leaves) {
            EXPECT_EQ(toldWith, nullptr);
        } else {
            EXPECT_EQ(toldWith, watched.data());
            EXPECT_EQ(quantityWhenTold, c.quantityAfter) << "emptied before the outcome is told";
            delete screen;
        }
    }
}

// A quick panel's refused order, told after the panel may have gone: a re-logon code takes
// the module's road; when the module has no session to end (no module screen opened since
// the logon), trade management's, while one is laid, and the message only without it;
// either way the panel must go. Any other code shows its message and keeps the panel.
TEST_F(InFlightTest, APanelsRefusalTakesTheModulesRoadWithoutThePanel)
{
    const struct {
        const char* name;
        qint64 code;
        bool moduleEndsItsSession;   // what the module's re-logon road answers
        bool tradeManagement;        // trade management's road laid
        QStringList shown;
        int reLogons;
        QStringList reported;        // what reached trade management
        bool panelGoes;
    } cases[] = {
        {"another code: its message", -5, true, true, {QStringLiteral("拒绝")}, 0, {}, false},
        {"a re-logon code, the module ends its session", -7001, true, true, {}, 1, {}, true},
        {"a re-logon code without a module session: trade management asks for the panel's trader", -7002, false, true,
         {}, 1, {QStringLiteral("拒绝 3086 q1")}, true},
        {"a re-logon code without a module session or trade management: the message", -7002, false, false,
         {QStringLiteral("拒绝")}, 1, {}, true},
        {"another code without a module session: its message, trade management not told", -5, false, true,
         {QStringLiteral("拒绝")}, 0, {}, false},
    };
    const int owner = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList reported;
        if (c.tradeManagement)
            LostSessionReport::setRoad(&owner, [&reported](const QString& message, const QString& market, const QString& trader) {
                reported << QStringList{message, market, trader}.join(u' ');
                return true;
            });
        int reLogons = 0;
        const QuickPanelBase::RefusalRoad road{
            ModuleProfile{QStringLiteral("Kappa_"), QStringLiteral("4"), QStringLiteral("Kappa_"),
                          QStringLiteral("YR_TimebargainM6Bundle"), QStringLiteral("Kappa"), QStringLiteral("Kappa"), {}},
            {-7001, -7002},
            [&](const ResponseVO*, qint64, const QString&) {
                ++reLogons;
                return c.moduleEndsItsSession;
            },
            QStringLiteral("3086"), QStringLiteral("q1")};
        EXPECT_EQ(road.tell(nullptr, c.code, QStringLiteral("拒绝")), c.panelGoes);
        LostSessionReport::clearRoad(&owner);
        QStringList shown;
        for (AlertController* alert : AlertController::presentedAlerts()) shown << alert->message();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(reLogons, c.reLogons);
        EXPECT_EQ(reported, c.reported);
        AlertController::dismissPresentedAlerts();
        test::settle();
    }
}

// The road is lifted only by the one who laid it: a facade that goes after a newer one
// was made leaves the newer one's road in place.
TEST_F(InFlightTest, ALostSessionRoadIsLiftedOnlyByItsOwner)
{
    const int older = 0, newer = 0;
    QStringList reached;
    const auto road = [&reached](const char* who) {
        return [&reached, who](const QString& m, const QString&, const QString&) {
            reached << QLatin1String(who) + u' ' + m;
            return true;
        };
    };
    LostSessionReport::setRoad(&older, road("older"));
    LostSessionReport::setRoad(&newer, road("newer"));
    LostSessionReport::clearRoad(&older);
    EXPECT_TRUE(LostSessionReport::report(QStringLiteral("a"), QStringLiteral("3086"), QStringLiteral("q1")));
    LostSessionReport::clearRoad(&newer);
    EXPECT_FALSE(LostSessionReport::report(QStringLiteral("b"), QStringLiteral("3086"), QStringLiteral("q1")));
    EXPECT_EQ(reached, QStringList{QStringLiteral("newer a")});
}

// The same send given the transport to hold: the owner of the transport (a module's
// session, which leaving its screens may end) lets go of it while the request is out,
// and the outcome still comes, once.
TEST_F(InFlightTest, AnOutcomeOutlivesItsTransportsOwner)
{
    struct Screen : QObject {
        InFlightLock lock;
    };
    for (const bool ownerLetsGo : {false, true}) {
        SCOPED_TRACE(ownerLetsGo ? "owner lets go" : "owner keeps it");
        // Nothing listens there: the exchange fails before anything goes out.
        auto owned = std::make_shared<HttpTrade>(QStringLiteral("http://127.0.0.1:1/servlet"));
        const std::weak_ptr<HttpTrade> watched = owned;
        Screen screen;
        int outcomes = 0;
        ASSERT_TRUE(screen.lock.sendOutliving<Heartbeat_SysTimeQueryResponseVO>(
            owned, std::make_shared<const KitOrderReqVO>(), &screen,
            std::function<void(TypedReply<Heartbeat_SysTimeQueryResponseVO>, Screen*)>(
                [&](TypedReply<Heartbeat_SysTimeQueryResponseVO> reply, Screen*) {
                    ++outcomes;
                    EXPECT_FALSE(reply.ok());
                }),
            [] {}));
        if (ownerLetsGo) owned.reset();
        ASSERT_TRUE(test::pumpUntil([&] { return outcomes > 0; }));
        test::settle();
        EXPECT_EQ(outcomes, 1) << "told once";
        EXPECT_FALSE(screen.lock.isLocked());
        EXPECT_EQ(watched.expired(), ownerLetsGo) << "held for the outcome only";
    }
}

TEST_F(InFlightTest, TappedPricesAreTheNumbersAsReceived)
{
    auto tapped = [](std::any object) {
        Notification n;
        n.name = QStringLiteral("quotationSenderPrice");
        n.object = std::move(object);
        return QuickPanelBase::tappedPriceText(n);
    };
    const struct {
        const char* name;
        std::any object;
        std::optional<QString> text;
    } cases[] = {
        {"a float as the quotation screen sends it", 12.35f, QStringLiteral("12.35")},
        {"a long price, more than seven digits, as a double", 12345678.25, QStringLiteral("12345678.25")},
        {"a long price with many decimals", 1234.56789012, QStringLiteral("1234.56789012")},
        {"a price below one", 0.05, QStringLiteral("0.05")},
        {"a whole number", 3000.0, QStringLiteral("3000")},
        {"a long price as text", QStringLiteral("98765432.10"), QStringLiteral("98765432.10")},
        {"a number in a variant", QVariant(2.5), QStringLiteral("2.5")},
        {"zero", 0.0f, std::nullopt},
        {"zero as text", QStringLiteral("0"), std::nullopt},
        {"negative", -12345678.25, std::nullopt},
        {"negative as text", QStringLiteral("-1.5"), std::nullopt},
        {"empty text", QString(), std::nullopt},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {"infinite", std::numeric_limits<double>::infinity(), std::nullopt},
        {"nothing", std::any(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(tapped(c.object), c.text) << c.name;
}

// A poller whose every tick waits in an exchange.
class StalledPoller : public PollingThread {
public:
    ~StalledPoller() override { stopAndWait(); }

protected:
    void tick(int) override
    {
        HttpRequest request;
        request.method = "POST";
        request.url = QStringLiteral("http://127.0.0.1:1/");
        request.body = "<REQ/>";
        request.timeoutMs = 600000;
        (void)HttpExchange::current()->perform(request);
    }
};

TEST_F(InFlightTest, StoppingAPollerInATransferLeavesTheGuiThreadServing)
{
    auto stalled = FailExchange::answering("<DWIK_MOBILE/>");
    stalled->setFault(FailExchange::Fault::StallAfterHeaders);
    ScopedExchange scoped(stalled);
    auto poller = std::make_shared<StalledPoller>();
    poller->start();
    ASSERT_TRUE(stalled->waitUntilFaulting());

    test::GuiHeartbeat gui;
    const QPointer<StalledPoller> watched(poller.get());
    RetiredThreads::retire(std::move(poller));
    EXPECT_TRUE(gui.keepsBeating());
    EXPECT_TRUE(test::pumpUntil([] { return RetiredThreads::pending() == 0; }, 10000));
    EXPECT_TRUE(watched.isNull()) << "joined and let go off the GUI thread";
    EXPECT_EQ(stalled->returned(), 1) << "the stalled transfer ended at the stop request";
}

} // namespace
