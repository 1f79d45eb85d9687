#include "BankKit/BankKit_BaseVC.h"
#include "BankKit/BankKit_Channel.h"
#include "BankKit/BankKit_MemoryData.h"
#include "BankKit/BankKit_Tools.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/RequestVO.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/TextCodec.h"
#include "platform/ui/Label.h"
#include "support/FakeHttpServer.h"
#include "support/RecordingHost.h"
#include "support/UiTestSupport.h"
#include "support/WordlessRefusalCases.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/ui/Bundle.h"

#include <QLabel>
#include <thread>

#include <cmath>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

// A request and reply of a bank of the tests' own, so the kit is tried without a module.
namespace qorv {
class BankKitTest_PingResultVO : public ResponseResultVO {
    QORV_RECORD(BankKitTest_PingResultVO, ResponseResultVO)
};
class BankKitTest_PingResponseVO : public ResponseVO {
    QORV_RECORD(BankKitTest_PingResponseVO, ResponseVO)
public:
    std::shared_ptr<BankKitTest_PingResultVO> result;
};
class BankKitTest_PingRequestVO : public RequestVO {
    QORV_RECORD(BankKitTest_PingRequestVO, RequestVO)
    QORV_QUERY("bank_ping", BankKitTest_PingResponseVO)
public:
    QString userID, note, sessionID;
};
QORV_FIELDS(BankKitTest_PingResultVO)
QORV_FIELDS(BankKitTest_PingResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(BankKitTest_PingRequestVO, QORV_S("U", userID), QORV_S("N", note), QORV_S("SI", sessionID))
} // namespace qorv

namespace {

const QList<qint64> kReLogonCodes = {-102130040002, -102130040004, -102130040005,
                                     -301100000101, -301100010001, -998100000001};

BankKitProfile testBankProfile()
{
    BankKitProfile p;
    p.module = ModuleProfile{QStringLiteral("BankKitTest_"), QStringLiteral("6"), QString(),
                             QStringLiteral("BankKitTestBundle"), QStringLiteral("BankKitTest"),
                             QStringLiteral("BankKitTest"), {}};
    // The M6 bank's entry class, for its re-logon codes.
    p.entryClassName = QStringLiteral("YR_BankFundM6Interface");
    p.allowBlankLabel = false;
    return p;
}

TraderVO trader(const QString& id = QStringLiteral("T0101"), const QString& session = QStringLiteral("7731"))
{
    TraderVO t;
    t.marketID = QStringLiteral("3086");
    t.marketName = QStringLiteral("演示市场");
    t.traderID = id;
    t.sessionID = session;
    t.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    return t;
}

// A reply as a server sends it: GB18030 bytes.
QByteArray pingReply(qint64 code, const char* message)
{
    return encodeGB18030(QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='bank_ping'>"
                                        "<RESULT><RETCODE>%1</RETCODE><MESSAGE>%2</MESSAGE></RESULT></REP></DWIK_MOBILE>")
                             .arg(code)
                             .arg(QString::fromUtf8(message)));
}

class BankKitTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        window->resize(390, 844);
        window->setRootViewController(new ViewController);
        window->show();
        settle();
    }
    void TearDown() override
    {
        AlertController::dismissPresentedAlerts();
        SessionStore::disposeProfile(profile.module);
        window.reset();
        settle();
        Clock::setCurrent(nullptr);
        QorvTest::TearDown();
    }
    std::shared_ptr<BankKit_MemoryData> setUpSession(const QString& url, const TraderVO& t = trader())
    {
        auto memory = BankKit_MemoryData::forBank<BankKit_MemoryData>(profile);
        memory->setUp(t, url, &host);
        return memory;
    }
    static QStringList messagesShown()
    {
        QStringList out;
        for (auto* a : AlertController::presentedAlerts()) out << a->message();
        return out;
    }

    const BankKitProfile profile = testBankProfile();
    RecordingHost host;
    std::unique_ptr<MainWindow> window;
};

} // namespace

// The six re-logon codes end the session once: trade management hears the message on the
// GUI thread, the store is disposed, no alert shows. Their neighbours and other codes are
// shown as alerts and leave the session.
TEST_F(BankKitTest, ReLogonCodesEndTheSessionOthersAreShown)
{
    for (qint64 code : kReLogonCodes) {
        SCOPED_TRACE(code);
        RecordingHost fresh;
        auto memory = BankKit_MemoryData::forBank<BankKit_MemoryData>(profile);
        memory->setUp(trader(), QStringLiteral("http://127.0.0.1:9/bank"), &fresh);
        BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), code, QStringLiteral("会话失效"));
        settle();
        EXPECT_EQ(fresh.received(), QStringList{QStringLiteral("会话失效")});
        EXPECT_TRUE(memory->isDisposed());
        EXPECT_FALSE(BankKit_MemoryData::existingFor(profile));
        EXPECT_TRUE(messagesShown().isEmpty());
    }
    const struct {
        const char* name;
        qint64 code;
    } shown[] = {{"neighbour below", -102130040003},   // lies among the six
                 {"neighbour above", -102130040006},
                 {"another module's code", -998310000001},
                 {"plain refusal", -1}};
    for (const auto& row : shown) {
        SCOPED_TRACE(row.name);
        auto memory = setUpSession(QStringLiteral("http://127.0.0.1:9/bank"));
        BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), row.code, QStringLiteral("余额不足"));
        settle();
        EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("余额不足")});
        EXPECT_FALSE(memory->isDisposed());
        EXPECT_TRUE(host.received().isEmpty());
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// A refusal answered without words is told all the same, naming its code; a notice of an
// outcome handed no words (an accepted movement the bank said nothing of) still shows, and
// its button runs what it was given (the form's clearing).
TEST_F(BankKitTest, AnOutcomeWithoutWordsIsToldAndItsButtonRunsItsBlock)
{
    setUpSession(QStringLiteral("http://127.0.0.1:9/bank"));
    const BankKit_Tools tools(profile);
    expectEveryRefusalToldInWords(
        [&](qint64 code, const QString& said, std::function<void()>) { tools.processErrorResponse(AlertCause::outcome(), code, said); },
        false);
    int cleared = 0;
    tools.showAlertControlWithMessageString(AlertCause::outcome(), QString(), QStringLiteral("确定"), [&] { ++cleared; });
    ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }));
    EXPECT_EQ(messagesShown(), QStringList{ModuleAlerts::outcomeWithoutWords()});
    ASSERT_TRUE(AlertController::topAlert()->pressAction(0));
    settle();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(ModuleAlerts::acceptanceWords(profile.module, 0, QString()),
              Bundle(QStringLiteral("TradeKitBundle")).localizedString(QStringLiteral("outcomeAcceptedWithoutWords")));
}

// Replies of one session may carry a re-logon code many times and on several threads:
// trade management is called once; the next session may be ended again.
TEST_F(BankKitTest, OneHostCallPerSession)
{
    setUpSession(QStringLiteral("http://127.0.0.1:9/bank"));
    std::vector<std::thread> replies;
    for (int i = 0; i < 4; ++i)
        replies.emplace_back([this] { BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), -301100000101, QStringLiteral("请重新登录")); });
    for (auto& t : replies) t.join();
    BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), -998100000001, QStringLiteral("again"));
    settle();
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});

    setUpSession(QStringLiteral("http://127.0.0.1:9/bank"));
    BankKit_Tools(profile).processErrorResponse(AlertCause::outcome(), -998100000001, QStringLiteral("next session"));
    settle();
    EXPECT_EQ(host.received(), (QStringList{QStringLiteral("请重新登录"), QStringLiteral("next session")}));
}

// The notice with a way on: one button that runs its action after the alert has closed,
// under the bank's title. What is no outcome says nothing without words (an outcome without
// words is told all the same: AnOutcomeWithoutWordsIsToldAndItsButtonRunsItsBlock).
TEST_F(BankKitTest, NoticeWithAnAction)
{
    const BankKit_Tools tools(profile);
    int ran = 0;
    const AlertCause check = AlertCause::repeating(QStringLiteral("form check"));
    tools.showAlertControlWithMessageString(check, QString(), QStringLiteral("是"), [&] { ++ran; });
    tools.showAlertControlWithMessageString(check, QStringLiteral(""), QStringLiteral("是"), {});
    settle();
    EXPECT_TRUE(messagesShown().isEmpty());

    tools.showAlertControlWithMessageString(AlertCause::outcome(), QStringLiteral("只有确定"), QStringLiteral("是"), [&] { ++ran; });
    settle();
    ASSERT_EQ(AlertController::presentedAlerts().size(), 1);
    AlertController* alert = AlertController::topAlert();
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->title(), QStringLiteral("promptInfo"));   // the test bundle has no texts
    ASSERT_TRUE(alert->pressAction(QStringLiteral("是")));
    settle();
    EXPECT_EQ(ran, 1);
}

// The info frame sits centred on the window, 80 points narrower than it and 50 high, and
// goes after three seconds of the clock, not of the wall.
TEST_F(BankKitTest, InfoFrameFadesOnTheClock)
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    QWidget* view = window->rootViewController();
    QPointer<QWidget> frame = BankKit_Tools::showInfoFrameWithContentString(QStringLiteral("两次输入的新密码不一致"), view);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), window->width() - 80);
    EXPECT_EQ(frame->height(), 50);
    const QPoint centre = frame->mapTo(window.get(), frame->rect().center());
    EXPECT_NEAR(centre.x(), window->width() / 2, 1);
    EXPECT_NEAR(centre.y(), window->height() / 2, 1);
    EXPECT_EQ(frame->findChild<QLabel*>()->text(), QStringLiteral("两次输入的新密码不一致"));

    clock->advance(BankKit_Tools::kInfoFrameMs - 1);
    pumpFor(120);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    clock->advance(1);
    EXPECT_TRUE(pumpUntil([&] { return frame.isNull(); }));
    EXPECT_EQ(BankKit_Tools::showInfoFrameWithContentString(QStringLiteral("x"), nullptr), nullptr);
}

// A form check must be read before it goes: its white text stands out from the frame's
// grey (at least the 4.5:1 contrast of ordinary text), and the frame is still nearly
// opaque after two of its three seconds, gone only at the end.
TEST_F(BankKitTest, InfoFrameStaysReadable)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double text = luminance(BankKit_Tools::kInfoFrameText), ground = luminance(BankKit_Tools::kInfoFrameBackground);
    EXPECT_GE((std::max(text, ground) + 0.05) / (std::min(text, ground) + 0.05), 4.5);

    const struct {
        qint64 ms;
        double atLeast, atMost;
    } rows[] = {{0, 1.0, 1.0}, {1000, 0.95, 1.0}, {2000, 0.65, 0.8}, {2900, 0.0, 0.2}, {BankKit_Tools::kInfoFrameMs, 0.0, 0.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ms);
        const double opacity = BankKit_Tools::infoFrameOpacity(r.ms);
        EXPECT_GE(opacity, r.atLeast);
        EXPECT_LE(opacity, r.atMost);
    }
}

// A refused record raises with the trader's reason and leaves the running session as it
// was; an accepted one starts a new session whose transport leaves unset elements out.
TEST_F(BankKitTest, SetUpRefusesBeforeTouchingTheSession)
{
    auto memory = setUpSession(QStringLiteral("http://127.0.0.1:9/bank"), trader(QStringLiteral("T1")));
    EXPECT_FALSE(memory->transport()->allowBlankLabel());
    EXPECT_EQ(memory->session()->tradeModeArray, (QStringList{QStringLiteral("4"), QStringLiteral("6")}));
    const auto before = memory->session();
    const auto epoch = memory->epoch();

    const struct {
        const char* name;
        TraderVO record;
        QString url;
        const char* reason;
    } refused[] = {
        {"no market", [] { TraderVO t = trader(); t.marketID.clear(); return t; }(), QStringLiteral("http://x"), "市场代码不能为空"},
        // The trader check comes before the address check.
        {"no trader, no url", [] { TraderVO t = trader(); t.traderID.clear(); return t; }(), QString(), "交易员代码不能为空"},
        {"no session", [] { TraderVO t = trader(); t.sessionID.clear(); return t; }(), QStringLiteral("http://x"), "sessionID不能小于0"},
        {"non-positive session", trader(QStringLiteral("T2"), QStringLiteral("0")), QStringLiteral("http://x"), "sessionID不能小于0"},
        {"no url", trader(), QString(), "通讯地址不能为空"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        try {
            memory->setUp(r.record, r.url, &host);
            ADD_FAILURE() << "accepted";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.reason(), QString::fromUtf8(r.reason));
        }
        EXPECT_EQ(memory->epoch(), epoch);
        EXPECT_EQ(memory->session(), before);
    }
}

// Without a channel a send fails at once: nothing goes out, nothing locks, the trader is
// told the bank session is closed. With one, U and SI come from the session and the lock
// holds until this request's own reply.
TEST_F(BankKitTest, OneSendFailsAtOnceWithoutAChannel)
{
    FakeHttpServer server;
    server.setDefaultReply({200, pingReply(0, "")});
    InFlightLock lock;
    int replies = 0;
    auto done = [&](TypedReply<BankKitTest_PingResponseVO> r) {
        EXPECT_TRUE(r.ok());
        ++replies;
    };

    // Never set up.
    EXPECT_FALSE(BankKit_Channel::send<BankKitTest_PingResponseVO>(profile, std::make_shared<BankKitTest_PingRequestVO>(),
                                                                   lock, LifetimeGuard::unwatched(), done));
    settle();
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(messagesShown(), QStringList{profile.alertKeys.noChannel});
    AlertController::dismissPresentedAlerts();

    auto memory = setUpSession(server.url(QStringLiteral("/bank")));
    auto request = std::make_shared<BankKitTest_PingRequestVO>();
    ASSERT_TRUE(BankKit_Channel::send<BankKitTest_PingResponseVO>(profile, request, lock, LifetimeGuard::unwatched(), done));
    EXPECT_TRUE(lock.isLocked());
    // A second tap while the first is out sends nothing.
    EXPECT_FALSE(BankKit_Channel::send<BankKitTest_PingResponseVO>(profile, std::make_shared<BankKitTest_PingRequestVO>(),
                                                                   lock, LifetimeGuard::unwatched(), done));
    ASSERT_TRUE(pumpUntil([&] { return replies == 1; }));
    EXPECT_FALSE(lock.isLocked());
    // U and SI from the session; the unset note left out.
    EXPECT_TRUE(server.lastRequest().body.contains("<U>T0101</U><SI>7731</SI>")) << server.lastRequest().body.constData();

    // After logout a send fails at once again.
    memory->dispose();
    const int sent = server.requestCount();
    EXPECT_FALSE(BankKit_Channel::send<BankKitTest_PingResponseVO>(profile, std::make_shared<BankKitTest_PingRequestVO>(),
                                                                   lock, LifetimeGuard::unwatched(), done));
    settle();
    EXPECT_EQ(server.requestCount(), sent);
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(messagesShown(), QStringList{profile.alertKeys.noChannel});
}

// The base screen: the title names the session's market and trader, the indicator shows
// while its own request is out and goes with that reply; shown twice and hidden once, it
// is hidden. A refused reply reaches the error presenter; a re-logon code ends the session.
TEST_F(BankKitTest, BaseScreenIndicatorTitleAndReplies)
{
    FakeHttpServer server;
    setUpSession(server.url(QStringLiteral("/bank")));
    auto* screen = new BankKit_BaseVC(profile);
    auto* nav = new NavigationController(screen);
    window->setRootViewController(nav);
    screen->loadViewIfNeeded();
    settle();
    EXPECT_EQ(screen->keyboardMargin(), profile.liftMargin);
    // A nil title: market over trader, from the session.
    screen->setLogoTitle(QString());
    ASSERT_TRUE(screen->navigationItem()->titleView());
    QStringList lines;
    for (auto* l : screen->navigationItem()->titleView()->findChildren<Label*>()) lines << l->text();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("演示市场"), QStringLiteral("T0101")}));

    screen->showActivityIndicatorView();
    screen->showActivityIndicatorView();
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    screen->hideActivityIndicatorView();
    EXPECT_FALSE(screen->isActivityIndicatorShown());

    server.setDefaultReply({200, pingReply(-1, "资金密码错误"), QStringLiteral("text/xml"), {}, 300});
    bool accepted = true;
    bool called = false;
    ASSERT_TRUE(screen->sendRequest<BankKitTest_PingResponseVO>(
        std::make_shared<BankKitTest_PingRequestVO>(), [&](TypedReply<BankKitTest_PingResponseVO> r) {
            called = true;
            accepted = screen->acceptReply(r, "###测试出错:%@");
        }));
    EXPECT_TRUE(screen->isActivityIndicatorShown());
    ASSERT_TRUE(pumpUntil([&] { return called; }));
    EXPECT_FALSE(screen->isActivityIndicatorShown());
    EXPECT_FALSE(accepted);
    settle();
    EXPECT_EQ(messagesShown(), QStringList{QStringLiteral("资金密码错误")}) << messagesShown().join(u'|').toStdString();
    AlertController::dismissPresentedAlerts();

    server.setDefaultReply({200, pingReply(-102130040004, "请重新登录")});
    called = false;
    ASSERT_TRUE(screen->sendRequest<BankKitTest_PingResponseVO>(
        std::make_shared<BankKitTest_PingRequestVO>(), [&](TypedReply<BankKitTest_PingResponseVO> r) {
            called = true;
            accepted = screen->acceptReply(r, "###测试出错:%@");
        }));
    ASSERT_TRUE(pumpUntil([&] { return called; }));
    settle();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(host.received(), QStringList{QStringLiteral("请重新登录")});
    EXPECT_TRUE(messagesShown().isEmpty());
    EXPECT_FALSE(BankKit_MemoryData::existingFor(profile));
}

// The emoji test bank input filters rely on (the trade kit's rule).
TEST(BankKitBaseScreen, EmojiTable)
{
    const struct {
        const char* name;
        QString text;
        bool emoji;
    } rows[] = {
        {"copyright sign", QString(QChar(0x00A9)), true},
        {"registered sign", QString(QChar(0x00AE)), true},
        {"left right arrow", QString(QChar(0x2194)), false},
        {"black large square", QString(QChar(0x2B1B)), true},
        {"grinning face", QString::fromUcs4(U"\U0001F600"), true},
        {"face with monocle (above the range)", QString::fromUcs4(U"\U0001F9D0"), false},
        {"keycap hash", QStringLiteral("#") + QChar(0x20E3), true},
        {"hash, variation selector, keycap", QStringLiteral("#") + QChar(0xFE0F) + QChar(0x20E3), false},
        {"digits", QStringLiteral("123456"), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(BankKit_BaseVC::stringContainsEmoji(r.text), r.emoji);
    }
}
