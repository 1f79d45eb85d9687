"""The poll-failures rule against small literal trees: a poll's failure raised as an outcome,
and a session's failure handler that fixes its own cause, planted one at a time beside the
repeats and the actions' outcomes it lets pass."""
import os
import textwrap
import unittest

from source_tree import run_on_tree

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "poll-failures")

POLLER_HEADER = textwrap.dedent("""\
    class TickPoller : public PollingThread {
    protected:
        virtual void poll(const QString& subject);
    };
    """)

# A poller that raises its failures as a repeat; an order form beside it tells its order's
# refusal as an outcome.
RIGHT = textwrap.dedent("""\
    class BoardPoller : public TickPoller {
    protected:
        void poll(const QString&) override { queryBoard(); }
        void queryBoard();
    };
    void BoardPoller::queryBoard()
    {
        if (!reply.ok()) tools.processNSError(AlertCause::repeating(QStringLiteral("poller")), error, text);
    }
    void OrderForm::orderRefused(qint64 code)
    {
        tools.processErrorResponse(AlertCause::outcome(), reply, code, message);
    }
    """)

# The session a board and its pick share: each handler passes on its caller's cause.
FORWARDING_SESSION = textwrap.dedent("""\
    Listing_Session listingSession(Memory& memory)
    {
        Listing_Session session;
        session.refusal = [profile](const AlertCause& cause, const ResponseVO* reply, qint64 code, const QString& message) {
            Tools(profile).processErrorResponse(cause, reply, code, message);
        };
        session.transportFailure = [profile](const AlertCause& cause, const QorvError& error, const QString& text) {
            Tools(profile).processNSError(cause, &error, text);
        };
        return session;
    }
    """)


class PollFailuresTest(unittest.TestCase):
    def refused(self, files):
        tree = {"src/TradeKit/TickPoller.h": POLLER_HEADER}
        tree.update(files)
        status, lines = run_on_tree(SCRIPT, tree)
        return status, lines

    def test_repeats_and_actions_outcomes_pass(self):
        status, lines = self.refused({"src/ListingKit/Board.cpp": RIGHT,
                                      "src/DirectSellM6/Session.cpp": FORWARDING_SESSION})
        self.assertEqual(lines, [])
        self.assertEqual(status, 0)

    def test_a_pollers_outcome_is_refused_wherever_its_member_lives(self):
        cases = [
            ("a member defined outside the class",
             {"src/M/Poller.h": "class BoardPoller : public TickPoller { void queryBoard(); };\n",
              "src/M/Poller.cpp": "void BoardPoller::queryBoard()\n{\n"
                                  "    tools.processNSError(AlertCause::outcome(), error, text);\n}\n"},
             "src/M/Poller.cpp:3:"),
            ("a body inside the class",
             {"src/M/Poller.h": "class BoardPoller : public TickPoller {\n"
                                "    void poll(const QString&) override { show(AlertCause::outcome()); }\n};\n"},
             "src/M/Poller.h:2:"),
            # A poller two steps below the thread base, declared in another file than its base.
            ("a poller of a poller",
             {"src/M/Base.h": "class BoardPoller : public qorv::TickPoller {};\n",
              "src/N/Twin.h": "class TwinPoller final : public BoardPoller {\n"
                              "    void poll(const QString&) override;\n};\n",
              "src/N/Twin.cpp": "void TwinPoller::poll(const QString&)\n{\n"
                                "    tools.processErrorResponse(AlertCause::outcome(), r, c, m);\n}\n"},
             "src/N/Twin.cpp:3:"),
            # A screen that polls on its own timer.
            ("a screen's poll()",
             {"src/M/Page.cpp": "void ListingsPage::poll()\n{\n    send([this](Reply r) {\n"
                                "        if (!r.ok()) return transportFailed(AlertCause::outcome(), *r.error);\n    });\n}\n"},
             "src/M/Page.cpp:4:"),
        ]
        for name, files, where in cases:
            with self.subTest(name):
                status, lines = self.refused(files)
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(where), lines)
                self.assertIn("a poll's failure raised as an outcome", lines[0])

    def test_a_session_handler_must_take_its_callers_cause(self):
        cases = [
            ("the cause fixed as an outcome",
             "session.refusal = [profile](const ResponseVO* reply, qint64 code, const QString& message) {\n"
             "    Tools(profile).processErrorResponse(AlertCause::outcome(), reply, code, message);\n};\n",
             "takes no cause from its caller"),
            ("a cause taken but replaced",
             "s.transportFailure = [p](const AlertCause&, const QorvError& error, const QString& text) {\n"
             "    Tools(*p).processNSError(AlertCause::outcome(), &error, text);\n};\n",
             "fixes its own cause"),
            # A fixed repeat is as wrong: the trader's pick then merges with the board's poll.
            ("a cause taken but fixed as a repeat",
             "session.refusalThen = [p](const AlertCause&, const ResponseVO* r, qint64 c, const QString& m, Then then) {\n"
             "    Tools(*p).processErrorResponse(AlertCause::repeating(QStringLiteral(\"poller\")), r, c, m, then);\n};\n",
             "fixes its own cause"),
        ]
        for name, body, why in cases:
            with self.subTest(name):
                status, lines = self.refused({"src/M/Session.cpp": "void make()\n{\n" + body + "}\n"})
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(why, lines[0])

    def test_comments_strings_and_marked_places_pass(self):
        poller = textwrap.dedent("""\
            class HeartbeatPoller : public TickPoller {
                // A poll never raises AlertCause::outcome(): its failures repeat.
                void poll(const QString&) override { log("AlertCause::outcome()"); }
                void expired() { notice(AlertCause::outcome()); }   // not a poll: the session's end, told once
                // not a poll: the trader's own logon-again answer
                void answered() { tell(AlertCause::outcome()); }
            };
            """)
        status, lines = self.refused({"src/M/Heartbeat.h": poller})
        self.assertEqual(lines, [])
        self.assertEqual(status, 0)

    def test_a_marker_needs_its_reason(self):
        poller = "class P : public TickPoller {\n    void poll(const QString&) override { f(AlertCause::outcome()); }   // not a poll:\n};\n"
        status, lines = self.refused({"src/M/P.h": poller})
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 1, lines)


if __name__ == "__main__":
    unittest.main()
