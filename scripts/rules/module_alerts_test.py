"""The module-alerts rule against small literal trees: an alert presented beside the queue,
planted one at a time beside the presentations it lets pass."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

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


class ModuleAlertsTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in files.items():
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as fh:
                    fh.write(text)
            done = subprocess.run([sys.executable, SCRIPT, "--source", root], capture_output=True, text=True)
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
