#pragma once
// A listing board whose poller fails for a minute, as each listing module runs it: a board
// page open over the window's navigation, every board poll refused by the client (an answer
// larger than it takes, the connection cut in the answer, an HTTP 500 error page) or by the
// centre (a refusal code), on the step clock. The trader sees one alert standing however
// many polls failed (none where the module only logs a poll's transport failure), one press
// of its button closes it, and the back arrow or Alt+Left then leaves the page, whose
// poller goes with it.
//
// Each listing module's test gives its board (the module, the board's protocol, whether a
// poll's transport failure is told, and how the page opens) and runs every case:
//   for (const auto& c : boardpolls::kCases) {
//       SCOPED_TRACE(c.name);
//       ... a fresh page ...
//       boardpolls::failForAMinuteAndLeave(board, c, servlet, *clock, *window, *nav);
//   }
// A walk against a peer that fails on its own (the demo exchange's oversized board) runs
// oneAlertStandsAndThePageIsLeft with the text it tells and a count of the board's requests.
#include "HttpTrade/HttpTrade.h"
#include "TradeKit/ModuleAlerts.h"
#include "platform/Settings.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace qorv::test::boardpolls {

enum class Fault { Oversized, Cut, ServerError, Refused };
enum class Leave { BackArrow, AltLeft };

struct Case {
    const char* name;
    Fault fault;
    Leave leave;
};

inline const Case kCases[] = {
    {"an answer larger than the client takes, then the back arrow", Fault::Oversized, Leave::BackArrow},
    {"the connection cut in the answer, then Alt+Left", Fault::Cut, Leave::AltLeft},
    {"an HTTP 500 error page, then the back arrow", Fault::ServerError, Leave::BackArrow},
    {"every poll refused by the centre, then Alt+Left", Fault::Refused, Leave::AltLeft},
};

// A listing module's board as its test opens it.
struct Board {
    QString module;      // the module's key (ModuleProfile::moduleKey())
    QString protocol;    // the board poll's protocol
    // Whether the module tells a poll's transport failure; the sale markets only log it.
    bool toldTransportFailures = true;
    // Pushes the board page over the navigation's root, its pollers on the current clock,
    // and answers it (null when it did not open).
    std::function<ViewController*()> open;
};

inline const QString kRefusal = QStringLiteral("行情暂停，请稍候");
// Every other reply of a session is far below this; the board's fault answer far above.
inline constexpr qint64 kReplyCap = 8 * 1024;

// The board answer too large to take: many more rows than the cap leaves room for.
inline QByteArray oversizedBoard(const QString& protocol)
{
    QString rows;
    for (int i = 0; i < 2000; ++i) rows += QStringLiteral("<REC><COI>Z%1</COI><CON>超量</CON></REC>").arg(i, 6, 10, QChar(u'0'));
    return protocolReply(protocol, QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><C>1</C></RESULT>"
                                                  "<RESULTLIST>%1</RESULTLIST>")
                                       .arg(rows));
}

// Alt+Left as the window system delivers it, to whatever holds the focus.
inline void altLeft(QWidget* window)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(target, &release);
}

inline QStringList shownMessages()
{
    QStringList out;
    for (auto* a : AlertController::presentedAlerts()) out.append(a->message());
    return out;
}

inline std::string waitingMessages(const QString& module)
{
    QStringList out;
    for (auto* a : ModuleAlerts::waiting(module)) out.append(a->message());
    return out.join(u'|').toStdString();
}

// The minute and the leaving, whatever made the polls fail: the page opens, a minute of
// polls passes, `told` stands as the one alert (none when empty), one press closes it and
// `leave` leaves the page, whose poller goes with it. asks counts the board's requests so
// far.
inline void oneAlertStandsAndThePageIsLeft(const Board& board, Leave leave, const QString& told,
                                           const std::function<int()>& asks, StepClock& clock, MainWindow& window,
                                           NavigationController& nav)
{
    const int asked = asks();
    ViewController* page = board.open();
    ASSERT_TRUE(page);
    ASSERT_EQ(nav.topViewController(), page);
    ASSERT_GE(nav.viewControllers().size(), 2) << "the page has a way back";

    // A minute of failing polls, a poll every third second of the clock (a slow peer takes
    // more of them).
    constexpr int kPolls = 60 / 3;
    const qint64 from = clock.steadyMs();
    // Every thread on the clock (the page's poller, the session's own) sleeps between its
    // ticks: the most seen asleep at once is all of them.
    int resting = 0;
    clock.tickUntil(
        [&] {
            resting = std::max(resting, clock.sleepers());
            return asks() - asked >= kPolls;
        },
        100 * kPolls * 3, 0);
    // The last poll counted may still wait for its answer: its failure is told once every
    // poller sleeps again.
    pumpUntil([&] { return clock.sleepers() >= resting; }, 10000);
    settle();
    const int polls = asks() - asked;
    const qint64 seconds = (clock.steadyMs() - from) / 1000;
    ASSERT_GE(polls, kPolls) << "the board stopped polling after " << seconds << " s";
    // A poll every third tick, the first at once, and one at once whenever the page's form
    // takes another commodity; two pollers would ask twice as often.
    EXPECT_LE(polls, seconds / 3 + 3) << "one poller for the page, not one per page the frame made";

    if (!told.isEmpty()) {
        ASSERT_TRUE(pumpUntil([] { return AlertController::topAlert() != nullptr; }, 5000)) << "nothing told";
        EXPECT_EQ(shownMessages().join(u'|').toStdString(), told.toStdString())
            << "one alert stands for " << polls << " failed polls";
        EXPECT_TRUE(ModuleAlerts::waiting(board.module).isEmpty())
            << "more wait behind it: " << waitingMessages(board.module);
        // One press of its button, once the trader has read it.
        readAlert();
        AlertController* standing = AlertController::topAlert();
        keyToFocus(&window, Qt::Key_Return);
        settle();
        EXPECT_FALSE(AlertController::presentedAlerts().contains(standing)) << "Return did not press it";
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << "after the press: " << shownMessages().join(u' ').toStdString();
    } else {
        pumpFor(50);
        EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << shownMessages().join(u' ').toStdString();
    }
    EXPECT_TRUE(ModuleAlerts::waiting(board.module).isEmpty());

    // The trader leaves at once.
    if (leave == Leave::BackArrow) {
        Button* back = nav.navigationBar()->backButton();
        ASSERT_TRUE(back && back->isVisible()) << "no back arrow";
        tapOnTop(back, back->rect().center());
    } else {
        altLeft(&window);
    }
    EXPECT_TRUE(pumpUntil([&] { return nav.topViewController() != page; }, 5000)) << "the page could not be left";
    settle();

    // The page's poller went with it: nothing more is asked or told.
    const int atLeaving = asks();
    clock.tickUntil([] { return false; }, 9, 0);
    settle();
    EXPECT_EQ(asks(), atLeaving) << "the page left still polls";
    EXPECT_TRUE(AlertController::presentedAlerts().isEmpty()) << shownMessages().join(u' ').toStdString();
}

inline void failForAMinuteAndLeave(const Board& board, const Case& c, ProtocolServlet& servlet, StepClock& clock,
                                   MainWindow& window, NavigationController& nav)
{
    // The fault stands before the page opens: its very first poll fails.
    auto faulty = std::make_shared<FailExchange>();
    faulty->setBodyMarker(QStringLiteral("name='%1'").arg(board.protocol).toLatin1());
    std::optional<ScopedExchange> exchange;
    QString told;
    switch (c.fault) {
    case Fault::Oversized:
        servlet.script(board.protocol, {oversizedBoard(board.protocol)});
        Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyBytes), kReplyCap);
        told = HttpTrade::errorTextForCode(HttpTrade::ErrorReplyTooLarge);
        break;
    case Fault::Cut:
        faulty->setFault(FailExchange::Fault::CutAfter, 60);
        exchange.emplace(faulty);
        told = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
        break;
    case Fault::ServerError:
        servlet.script(board.protocol, {QByteArrayLiteral("<html><body><h1>500 Internal Server Error</h1></body></html>")});
        faulty->setFault(FailExchange::Fault::Status, 500);
        exchange.emplace(faulty);
        told = HttpTrade::errorTextForCode(HttpTrade::ErrorServerBusy);
        break;
    case Fault::Refused:
        servlet.script(board.protocol, {protocolResult(board.protocol, -20, kRefusal)});
        told = kRefusal;
        break;
    }
    const bool anAlert = c.fault == Fault::Refused || board.toldTransportFailures;
    oneAlertStandsAndThePageIsLeft(board, c.leave, anAlert ? told : QString(),
                                   [&] { return servlet.count(board.protocol); }, clock, window, nav);
    Settings::setValue(QString::fromLatin1(SettingKeys::kMaxReplyBytes), QVariant());
}

// Every case in turn, each on a new navigation over a plain screen in the window: `enter`
// makes the board screen (null when it did not open), which is pushed there and answered.
inline void everyCaseOnANewStack(const QString& module, const QString& protocol, bool toldTransportFailures,
                                 const std::function<ViewController*()>& enter, ProtocolServlet& servlet,
                                 StepClock& clock, MainWindow& window)
{
    QPointer<NavigationController> stack;
    const Board board{module, protocol, toldTransportFailures, [&]() -> ViewController* {
                          ViewController* screen = enter();
                          if (!screen) return nullptr;
                          stack->pushViewController(screen, false);
                          settle();
                          return screen;
                      }};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        stack = new NavigationController(new ViewController);
        window.setRootViewController(stack);
        settle();
        failForAMinuteAndLeave(board, c, servlet, clock, window, *stack);
        AlertController::dismissPresentedAlerts();
    }
}

} // namespace qorv::test::boardpolls
