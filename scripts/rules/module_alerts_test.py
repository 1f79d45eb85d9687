"""The module-alerts rule against small literal trees: an alert presented beside the queue, or
a question before an action raised through the queue without its session, planted one at a
time beside the presentations and notices it lets pass."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "module-alerts")

# A confirmation made with its session, declared apart or presented as it is made, and the
# queue itself: nothing refused.
RIGHT = textwrap.dedent("""\
    void Page::confirm()
    {
        auto* confirmation = new SessionConfirmation(session, title, text);
        confirmation->addAction(ok, AlertAction::Style::Default, send);
        AlertController::presentOnKeyWindow(confirmation, true);
        AlertController::presentOnKeyWindow(new SessionConfirmation(session, title, text));
        ModuleAlerts::showMessage(module, AlertCause::outcome(), title, text, button);
    }
    """)

PLAIN = textwrap.dedent("""\
    void Page::told()
    {
        auto* alert = new AlertController(title, text);
        alert->addAction(ok, AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert, true);
    }
    """)


# A screen presenting alerts itself: a plain alert refused, its own card and sheet let pass.
BY_SCREEN = textwrap.dedent("""\
    void Page::refused(const QString& message)
    {
        auto* alert = new AlertController(title, message);
        alert->addAction(ok, AlertAction::Style::Default);
        presentViewController(alert, false);
    }
    void Page::askCard()
    {
        auto* card = new UtilTradeOrderAlertViewController(title, rows);
        presentViewController(card, false);
        window_->presentViewController(new CustomAlertVC(module, hooks), false);
    }
    """)

# Questions and notices raised through the queue.
QUEUED_QUESTION = textwrap.dedent("""\
    void Page::withdraw(int tag)
    {
        ModuleAlerts::showChoice(module, AlertCause::repeating(QStringLiteral("confirmation")), title,
                                 text(QStringLiteral("orderCancelSure")), ok, cancel, [page] {
                                     if (page) page->send();
                                 }, {});
    }
    """)

QUEUED_PLAIN_QUESTION = textwrap.dedent("""\
    void Page::withdraw(int tag)
    {
        ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("confirmation")), [page] {
            auto* alert = new AlertController(title, message);
            alert->addAction(ok, AlertAction::Style::Default, [page](AlertAction*) { page->send(); });
            alert->addAction(cancel, AlertAction::Style::Cancel);
            return alert;
        });
    }
    """)

QUEUED_RIGHT = textwrap.dedent("""\
    void Page::told()
    {
        ModuleAlerts::showChoice(module, AlertCause::outcome(), title, text(QStringLiteral("ok")), ok, QString(),
                                 [page] { if (page) page->query(); }, {});
        ModuleAlerts::showChoice(module, AlertCause::outcome(), title, text(QStringLiteral("two")), ok, cancel, {}, {});
        ModuleAlerts::present(module, AlertCause::outcome(), [page] {
            auto* alert = new AlertController(title, message);
            alert->addAction(ok, AlertAction::Style::Default, [page](AlertAction*) { page->query(); });
            return alert;
        });
        ModuleAlerts::present(module, AlertCause::repeating(QStringLiteral("confirmation")), [session] {
            auto* alert = new SessionConfirmation(session, title, message);
            alert->addConfirm(ok, send);
            alert->addCancel(cancel);
            return alert;
        });
        SessionConfirmation::ask(session, title, message, ok, cancel, send);
    }
    """)


# An error tool's refusal with a block that returns when the answer has no words: nothing is
# told, the block never runs.
SILENT_OUTCOME = textwrap.dedent("""\
    void Tool::processErrorResponse(const AlertCause& cause, qint64 code, const QString& errorMsg,
                                    std::function<void()> errorBreak) const
    {
        if (reportedReLogon(code, errorMsg)) return;
        if (errorMsg.isEmpty()) {
            QORV_LOG_ERROR("no words");
            return;
        }
        ModuleAlerts::showChoice(module, cause, title, errorMsg, ok, QString(), std::move(errorBreak), {});
    }
    """)

# The same road told in words, a guard that lets only what is no outcome go silent, a form
# check without words, and a guard that goes on when there are words.
SILENT_RIGHT = textwrap.dedent("""\
    void Tool::processErrorResponse(const AlertCause& cause, qint64 code, const QString& errorMsg,
                                    std::function<void()> errorBreak) const
    {
        ModuleAlerts::showChoice(module, cause, title, ModuleAlerts::refusalWords(profile, code, errorMsg), ok,
                                 QString(), std::move(errorBreak), {});
    }
    void ModuleAlerts::showChoice(const QString& module, const AlertCause& cause, const QString& message)
    {
        if (message.isEmpty() && !cause.isOutcome()) return;
        present(module, cause, make);
    }
    void Form::showAlert(const QString& message) const
    {
        if (message.isEmpty()) return;
        ModuleAlerts::showMessage(module, AlertCause::repeating(QStringLiteral("form check")), title, message, ok);
    }
    void Page::told(const Reply& reply)
    {
        if (!reply.result->retMessage.isEmpty()) {
            ModuleAlerts::showMessage(module, AlertCause::outcome(), title, reply.result->retMessage, ok);
            return;
        }
    }
    """)


class ModuleAlertsTest(unittest.TestCase):
    def run_check(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, [l for l in done.stdout.splitlines() if l]

    def test_the_queue_and_confirmations_with_their_session_pass(self):
        code, out = self.run_check({"src/M6TradeTemplate/Page.cpp": RIGHT,
                                    "src/TradeKit/ModuleAlerts.cpp": PLAIN,
                                    "src/TradeKit/ConfirmationSession.cpp": PLAIN})
        self.assertEqual((code, out), (0, []))

    def test_an_alert_a_module_presents_itself_is_refused(self):
        for folder in ("M6TradeTemplate", "IssueSaleTemplate/OrderEntry", "YR_TurnDate", "TradeKit"):
            with self.subTest(folder):
                code, out = self.run_check({"src/%s/Page.cpp" % folder: PLAIN})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/%s/Page.cpp:5: AlertController::presentOnKeyWindow(alert, true);" % folder])

    def test_a_plain_alert_named_like_a_confirmation_is_still_refused(self):
        source = PLAIN.replace("alert", "confirmation")
        code, out = self.run_check({"src/QuoteTemplate/Page.cpp": source})
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1)

    def test_a_marker_must_give_a_reason(self):
        said = PLAIN.replace("presentOnKeyWindow(alert, true);",
                             "presentOnKeyWindow(alert, true); // not a module alert: a gallery picture")
        code, out = self.run_check({"src/SaleM6/Gallery.cpp": said})
        self.assertEqual((code, out), (0, []))
        above = PLAIN.replace("    AlertController::presentOnKeyWindow",
                              "    // not a module alert: a gallery picture\n    AlertController::presentOnKeyWindow")
        code, out = self.run_check({"src/SaleM6/Gallery.cpp": above})
        self.assertEqual((code, out), (0, []))
        bare = PLAIN.replace("presentOnKeyWindow(alert, true);", "presentOnKeyWindow(alert, true); // not a module alert:")
        code, out = self.run_check({"src/SaleM6/Gallery.cpp": bare})
        self.assertEqual(code, 1)

    def test_a_plain_alert_a_screen_presents_is_refused(self):
        code, out = self.run_check({"src/BankM6/InFund.cpp": BY_SCREEN})
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/BankM6/InFund.cpp:5: presentViewController(alert, false);"])
        inline = "void Page::f()\n{\n    presentViewController(new AlertController(title, message));\n}\n"
        code, out = self.run_check({"src/ReactM6/Logon.cpp": inline})
        self.assertEqual(out, ["src/ReactM6/Logon.cpp:3: presentViewController(new AlertController(title, message));"])
        asked = BY_SCREEN.replace("new AlertController(title, message)", "new SessionConfirmation(session, title, message)")
        code, out = self.run_check({"src/BankM6/InFund.cpp": asked})
        self.assertEqual((code, out), (0, []))

    def test_a_question_raised_through_the_queue_without_its_session_is_refused(self):
        for name, source, line in (("a choice with a second button and an action", QUEUED_QUESTION, 3),
                                   ("a plain alert with two buttons and an action", QUEUED_PLAIN_QUESTION, 3)):
            with self.subTest(name):
                code, out = self.run_check({"src/TimebargainM6/Withdraw.cpp": source})
                self.assertEqual(code, 1)
                self.assertEqual(len(out), 1)
                self.assertTrue(out[0].startswith("src/TimebargainM6/Withdraw.cpp:%d: ModuleAlerts::" % line), out)

    def test_notices_and_questions_asked_with_their_session_pass(self):
        code, out = self.run_check({"src/IssueSaleTemplate/Delivery/Bills.cpp": QUEUED_RIGHT,
                                    "src/TradeKit/ModuleAlerts.h": QUEUED_QUESTION})
        self.assertEqual((code, out), (0, []))

    def test_a_question_marked_as_none_must_say_why(self):
        said = QUEUED_QUESTION.replace("    ModuleAlerts::showChoice",
                                       "    // not a confirmation: an outcome's notice that leaves the page\n"
                                       "    ModuleAlerts::showChoice")
        code, out = self.run_check({"src/IssueM6/Page.cpp": said})
        self.assertEqual((code, out), (0, []))
        bare = QUEUED_QUESTION.replace("    ModuleAlerts::showChoice", "    // not a confirmation:\n    ModuleAlerts::showChoice")
        code, out = self.run_check({"src/IssueM6/Page.cpp": bare})
        self.assertEqual(code, 1)

    def test_an_outcome_road_that_returns_for_want_of_words_is_refused(self):
        for rel in ("src/IssueSaleTemplate/IssueSale_ProcessErrorTool.cpp", "src/TradeKit/ModuleAlerts.cpp",
                    "src/BankKit/BankKit_Tools.cpp"):
            with self.subTest(rel):
                code, out = self.run_check({rel: SILENT_OUTCOME})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["%s:5: if (errorMsg.isEmpty()) {" % rel])
        # A reply's message read through its record, in one line.
        one_line = SILENT_OUTCOME.replace("if (errorMsg.isEmpty()) {\n        QORV_LOG_ERROR(\"no words\");\n        return;\n    }",
                                          "if (reply->result->retMessage.trimmed().isEmpty()) return;")
        code, out = self.run_check({"src/SaleM3/Pick.cpp": one_line})
        self.assertEqual(out, ["src/SaleM3/Pick.cpp:5: if (reply->result->retMessage.trimmed().isEmpty()) return;"])

    def test_words_given_a_silence_spared_to_what_is_no_outcome_and_form_checks_pass(self):
        code, out = self.run_check({"src/IssueSaleTemplate/IssueSale_ProcessErrorTool.cpp": SILENT_RIGHT,
                                    "src/TradeKit/ModuleAlerts.cpp": SILENT_RIGHT})
        self.assertEqual((code, out), (0, []))

    def test_a_silent_outcome_marked_as_none_must_say_why(self):
        said = SILENT_OUTCOME.replace("    if (errorMsg.isEmpty()) {",
                                      "    // not an outcome: the tool's answers to a poll only\n    if (errorMsg.isEmpty()) {")
        code, out = self.run_check({"src/M6TradeTemplate/Tools.cpp": said})
        self.assertEqual((code, out), (0, []))
        bare = SILENT_OUTCOME.replace("    if (errorMsg.isEmpty()) {", "    // not an outcome:\n    if (errorMsg.isEmpty()) {")
        code, out = self.run_check({"src/M6TradeTemplate/Tools.cpp": bare})
        self.assertEqual(code, 1)

    def test_screens_outside_the_trading_modules_are_not_read(self):
        code, out = self.run_check({"src/YR_TradeManager/Page.cpp": PLAIN, "src/platform/ui/Alert.cpp": PLAIN})
        self.assertEqual((code, out), (0, []))

    def test_a_presentation_in_a_comment_or_string_is_no_presentation(self):
        source = ("// AlertController::presentOnKeyWindow(alert, true);\n"
                  "const char* said = \"presentOnKeyWindow(alert)\";\n")
        code, out = self.run_check({"src/ReactM6/Page.cpp": source})
        self.assertEqual((code, out), (0, []))


if __name__ == "__main__":
    unittest.main()
