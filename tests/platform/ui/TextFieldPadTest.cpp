// A pad's characters are the field's own: whatever way text reaches a number, decimal or
// phone field (keys, a paste, an input method's commit), its full-width keys (digits, point,
// a phone pad's "+", "*", "#"...) go in as the plain ones and nothing the pad has no key for
// goes in at all. The screen's own check is asked about that plain text, a character at a
// time.
#include "UiTestSupport.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"
#include "support/FieldInput.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

using namespace qorv;
using namespace qorv::test;
namespace input = qorv::test::fieldinput;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

using Pad = TextField::KeyboardType;

class TextFieldPadTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        field = new TextField(window.get());
        field->setGeometry(20, 100, 200, 30);
        window->show();
        window->activateWindow();
        field->setFocus();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    // The field emptied and begun anew, as a trader who deletes everything (a deletion
    // takes keys again after a refused one).
    void restart(Pad pad)
    {
        field->setShouldChangeCharacters({});
        field->setKeyboardType(pad);
        field->clear();
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &backspace);
    }

    std::unique_ptr<MainWindow> window;
    TextField* field = nullptr;
};

// Every way in, every pad: what the field holds. Keys and commits are typed in turn and stop
// at a refused character; a paste goes in whole or not at all.
TEST_F(TextFieldPadTest, EveryWayInHoldsThePlainCharactersOfThePad)
{
    const struct {
        const char* name;
        Pad pad;
        const char* entered;
        const char* typed;    // what keys and commits leave
        const char* pasted;   // what a paste leaves
    } rows[] = {
        {"full-width digits on a number pad", Pad::NumberPad, "２００", "200", "200"},
        {"full-width digits and point on a decimal pad", Pad::DecimalPad, "１２．５", "12.5", "12.5"},
        {"plain digits and point", Pad::DecimalPad, "12.5", "12.5", "12.5"},
        {"a full-width point on a number pad", Pad::NumberPad, "１．５", "1", ""},
        {"digits of another script", Pad::NumberPad, "٣٤", "", ""},
        {"digits of another script on a decimal pad", Pad::DecimalPad, "1٣", "1", ""},
        {"a full-width letter", Pad::DecimalPad, "１ｅ４", "1", ""},
        {"a full-width minus without a sign", Pad::DecimalPad, "－５", "", ""},
        {"a phone number in full width", Pad::PhonePad, "０１０-１２３", "010-123", "010-123"},
        {"a letter in a phone number", Pad::PhonePad, "12a3", "12", ""},
        {"a phone pad's own keys in full width", Pad::PhonePad, "＋８６－１０＊＃", "+86-10*#", "+86-10*#"},
        {"brackets and a blank in full width", Pad::PhonePad, "（０１０）　１２", "(010) 12", "(010) 12"},
        {"a full-width plus on a number pad", Pad::NumberPad, "１＋", "1", ""},
        {"a full-width hash on a decimal pad", Pad::DecimalPad, "＃１", "", ""},
        {"a plain field keeps what it gets", Pad::Default, "１２ａ", "１２ａ", "１２ａ"},
    };
    for (const auto& row : rows) {
        for (const auto& way : input::kWays) {
            SCOPED_TRACE(std::string(row.name) + ", " + way.name);
            restart(row.pad);
            way.enter(field, u(row.entered));
            EXPECT_EQ(field->text(), u(way.pasted ? row.pasted : row.typed));
        }
    }
}

// The screen's check judges the plain text a character at a time, however it came: a count
// that takes one digit per change holds 200 from "２００" pasted or committed in one piece,
// over a selection too; the composition shown before a commit is never asked about.
TEST_F(TextFieldPadTest, TheScreensCheckJudgesThePlainTextACharacterAtATime)
{
    QStringList asked;
    const auto oneDigitAtATime = [&asked](const QString& current, int location, int length, const QString& typed) {
        asked << typed;
        if (typed.isEmpty()) return true;
        const QString next = QString(current).replace(location, length, typed);
        return typed.size() == 1 && !next.startsWith(QLatin1Char('0'));
    };
    for (const auto& way : input::kWays) {
        SCOPED_TRACE(way.name);
        restart(Pad::NumberPad);
        field->setText(QStringLiteral("75"));
        field->setShouldChangeCharacters(oneDigitAtATime);
        field->selectAll();
        asked.clear();
        way.enter(field, u("２００"));
        EXPECT_EQ(field->text(), u("200"));
        // Asked about each plain digit in turn (deletions aside: a composition clears the
        // selection first).
        asked.removeAll(QString());
        EXPECT_EQ(asked.mid(0, 3), (QStringList{u("2"), u("0"), u("0")}));
        for (const QString& q : asked) EXPECT_TRUE(q == u("2") || q == u("0")) << q.toStdString();

        // A leading 0 the check refuses is dropped alone, as a typed one is.
        field->selectAll();
        way.enter(field, u("０５"));
        EXPECT_EQ(field->text(), u("5"));
    }
}

// A paste asks the check about each character once and goes in as one change: a check
// that would answer otherwise when asked again (a screen counting what it is asked) still
// sees the paste it took, and what follows the text (textChanged) sees it once, whole.
TEST_F(TextFieldPadTest, APasteAsksEachQuestionOnceAndGoesInAsOneChange)
{
    restart(Pad::NumberPad);
    QStringList asked;
    field->setShouldChangeCharacters([&asked](const QString& current, int location, int length, const QString& typed) {
        const QString question = current + u'|' + QString::number(location) + u'|' + QString::number(length) + u'|' + typed;
        const bool again = asked.contains(question);
        asked << question;
        return !again;   // yes once, no to the same question asked again
    });
    QStringList changes;
    QObject::connect(field, &QLineEdit::textChanged, field, [&changes](const QString& now) { changes << now; });
    field->setText(u("9"));
    field->selectAll();
    asked.clear();
    changes.clear();
    input::paste(field, u("１２３"));
    EXPECT_EQ(field->text(), u("123"));
    EXPECT_EQ(asked, (QStringList{u("9|0|1|1"), u("1|1|0|2"), u("12|2|0|3")}));
    EXPECT_EQ(changes, QStringList{u("123")});
    EXPECT_EQ(field->cursorPosition(), 3);
}

// A paste the check refuses anywhere is refused whole: the text and the selection stay, and
// keys typed next still go in (a refused paste stops no keys).
TEST_F(TextFieldPadTest, ARefusedPasteLeavesTheFieldAsItWas)
{
    restart(Pad::DecimalPad);
    field->setShouldChangeCharacters([](const QString& current, int location, int length, const QString& typed) {
        const QString next = QString(current).replace(location, length, typed);
        const qsizetype point = next.indexOf(QLatin1Char('.'));
        return point < 0 || next.size() - point - 1 <= 2;   // two decimals at most
    });
    input::typeKeys(field, u("12.5"));
    field->setSelection(0, 2);
    input::paste(field, u("３．１４１"));
    EXPECT_EQ(field->text(), u("12.5"));
    EXPECT_EQ(field->selectedText(), u("12"));
    input::paste(field, u("３０"));
    EXPECT_EQ(field->text(), u("30.5"));
    input::typeKeys(field, u("1"));
    EXPECT_EQ(field->text(), u("301.5"));
}

// The edit menu's paste is the field's paste too; a field without an edit menu pastes
// nothing.
TEST_F(TextFieldPadTest, TheEditMenusPasteTypesTheClipboardPlain)
{
    restart(Pad::NumberPad);
    QApplication::clipboard()->setText(u("４５１"));
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(field, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLatin1String("&Paste"))) paste = action;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(field->text(), u("451"));

    field->clear();
    field->setEditMenuEnabled(false);
    input::paste(field, u("４５１"));
    EXPECT_EQ(field->text(), QString());
}

// An input method's composition is shown, not typed: the field's text is what was
// committed, and a commit that starts a new composition shows it after the typed digits.
TEST_F(TextFieldPadTest, ACompositionIsShownUntilItIsCommitted)
{
    restart(Pad::NumberPad);
    QInputMethodEvent composing(u("yi"), {});
    QCoreApplication::sendEvent(field, &composing);
    EXPECT_EQ(field->text(), QString());
    QInputMethodEvent committedAndComposing(u("er"), {});
    committedAndComposing.setCommitString(u("１"));
    QCoreApplication::sendEvent(field, &committedAndComposing);
    EXPECT_EQ(field->text(), u("1"));
    input::commit(field, u("２"));
    EXPECT_EQ(field->text(), u("12")) << "the composition is ended, never typed";
    // A commit that replaces what stands before the cursor takes its place.
    QInputMethodEvent replacing;
    replacing.setCommitString(u("３"), -1, 1);
    QCoreApplication::sendEvent(field, &replacing);
    EXPECT_EQ(field->text(), u("13"));
    // A read-only field takes nothing.
    field->setReadOnly(true);
    input::commit(field, u("４"));
    EXPECT_EQ(field->text(), u("13"));
}

// A pad with a minus takes it, full width too; where it may stand is the check's.
TEST_F(TextFieldPadTest, ASignedPadTakesItsMinus)
{
    restart(Pad::DecimalPad);
    field->setTakesSign(true);
    field->setShouldChangeCharacters([](const QString&, int location, int, const QString& typed) {
        return !typed.contains(QLatin1Char('-')) || location == 0;
    });
    for (const auto& way : input::kWays) {
        SCOPED_TRACE(way.name);
        field->clear();
        way.enter(field, u("－１．５"));
        EXPECT_EQ(field->text(), u("-1.5"));
        field->setCursorPosition(2);
        way.enter(field, u("－"));
        EXPECT_EQ(field->text(), u("-1.5"));
    }
    field->setTakesSign(false);
}

} // namespace
