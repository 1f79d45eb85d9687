"""The confirm-guard rule against small literal trees: confirmations that bypass the input
guard planted one at a time beside the dialogs built on it that it lets pass."""
import os
import textwrap
import unittest

from source_tree import run_checker

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "confirm-guard")

# Confirmations built on the guard, a database's exec() and the words in comments and texts:
# nothing refused.
RIGHT = textwrap.dedent("""\
    #include <QMessageBox>
    // A QMessageBox would answer at once; exec() would wait in a loop.
    OrderCard::OrderCard()
    {
        DialogKeys::install(this, confirm_, cancel_);
        InputGuard::attach(panel_);
        label_->setText("QDialog exec() Key_Return");
    }
    void OrderCard::confirmClicked()
    {
        if (InputGuard::isCoveredNow(this)) return;
        if (InputGuard::of(this)->takesInput()) send();
    }
    void OrderCard::keyPressEvent(QKeyEvent* event)
    {
        if (event->key() == Qt::Key_Return) accept();
    }
    void Cell::keyPressEvent(QKeyEvent* event)
    {
        if (event->key() == Qt::Key_Enter) tap(focused_);
    }
    bool Store::create()
    {
        if (c.exec(kCreateNews)) return true;
        c.exec("rollback;");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return false;
    }
    """)

# Each bypass, as the line that makes it.
BYPASSES = [
    ("a message box", "QMessageBox::question(this, title, text);"),
    ("a dialog of Qt's", "auto* d = new QDialog(this);"),
    ("an input dialog", "const QString v = QInputDialog::getText(this, title, label);"),
    ("a progress dialog", "QProgressDialog progress(text, cancel, 0, 100, this);"),
    ("a dialog waited on", "dialog->exec();"),
    ("a loop waited on with flags", "loop.exec(QEventLoop::ExcludeUserInputEvents);"),
    ("a loop made", "QEventLoop loop;"),
    ("a loop made on the heap", "auto* loop = new QEventLoop(this);"),
    ("a pop-up menu", "QMenu menu(this);"),
    ("the guard deleted", "delete InputGuard::of(this);"),
    ("the guard deleted later", "InputGuard::of(card)->deleteLater();"),
    ("the guard moved off its dialog", "InputGuard::of(card)->setParent(nullptr);"),
    ("the guard's filter removed", "card->removeEventFilter(InputGuard::of(card));"),
    ("the guard hunted by type", "auto* g = card->findChild<InputGuard*>();"),
    ("the application's filters removed", "qApp->removeEventFilter(filter);"),
    ("the application's filters removed through its instance",
     "QCoreApplication::instance()->removeEventFilter(filter);"),
]


def planted(line):
    return textwrap.dedent("""\
        #include <QWidget>
        void Card::show()
        {
            %s
        }
        """) % line


# A dialog's Return made by hand: the key read and a button clicked in one function.
HAND_KEYED = textwrap.dedent("""\
    void Card::keyPressEvent(QKeyEvent* event)
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            confirm_->click();
            return;
        }
        ViewController::keyPressEvent(event);
    }
    """)


class ConfirmGuardTest(unittest.TestCase):
    def run_check(self, files):
        done = run_checker(SCRIPT, files)
        return done.returncode, [l for l in done.stdout.splitlines() if l]

    def test_confirmations_on_the_guard_pass(self):
        code, out = self.run_check({"src/SharedUI/OrderCard.cpp": RIGHT})
        self.assertEqual((code, out), (0, []))

    def test_each_bypass_is_refused(self):
        for name, line in BYPASSES:
            with self.subTest(name):
                code, out = self.run_check({"src/M6TradeTemplate/Card.cpp": planted(line)})
                self.assertEqual(code, 1)
                self.assertEqual(out, ["src/M6TradeTemplate/Card.cpp:4: %s" % line])

    def test_a_return_that_clicks_by_hand_is_refused(self):
        code, out = self.run_check({"src/ListingKit/Card.cpp": HAND_KEYED})
        self.assertEqual(code, 1)
        self.assertEqual(out, ["src/ListingKit/Card.cpp:3: if (event->key() == Qt::Key_Return || "
                               "event->key() == Qt::Key_Enter) {"])
        # The same click in another function, away from the key, is a button's own action.
        apart = HAND_KEYED.replace("        confirm_->click();\n", "") + textwrap.dedent("""\
            void Card::confirmAgain()
            {
                confirm_->click();
            }
            """)
        code, out = self.run_check({"src/ListingKit/Card.cpp": apart})
        self.assertEqual((code, out), (0, []))

    def test_the_platform_layer_and_the_applications_loop_are_not_read(self):
        loop = planted("QEventLoop loop;")
        code, out = self.run_check({"src/platform/ui/WebPageDialogs.cpp": loop,
                                    "src/app/main.cpp": planted("return app.exec();"),
                                    "tests/TradeKit/CardTest.cpp": planted("dialog->exec();")})
        self.assertEqual((code, out), (0, []))
        code, out = self.run_check({"src/app/main.cpp": planted("QMessageBox::warning(nullptr, a, b);")})
        self.assertEqual(code, 1)
        self.assertEqual(len(out), 1)


if __name__ == "__main__":
    unittest.main()
