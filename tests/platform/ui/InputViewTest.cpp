#include "UiTestSupport.h"

#include "platform/ui/InputView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <QRegularExpression>
#include <functional>
using namespace qorv;
using namespace qorv::test;

namespace {

class InputViewTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        window = std::make_unique<MainWindow>();
        screen = new QWidget(window.get());
        screen->setGeometry(window->rect());
        price = new TextField(screen);
        price->setGeometry(20, 100, 200, 30);
        quantity = new TextField(screen);
        quantity->setGeometry(20, 780, 200, 30);
        toolbar = new QWidget(screen);   // one toolbar for every field of the screen
        toolbar->resize(390, 38);
        window->show();
        window->activateWindow();
    }
    void TearDown() override
    {
        window.reset();
        settle();
        QorvTest::TearDown();
    }
    std::unique_ptr<MainWindow> window;
    QWidget* screen = nullptr;
    TextField* price = nullptr;
    TextField* quantity = nullptr;
    QWidget* toolbar = nullptr;
};

TEST_F(InputViewTest, panelShowsAtTheBottomAndTheSharedToolbarGoesBack)
{
    auto* keypad = new QWidget;
    keypad->resize(390, 216);
    InputViews::setInputView(quantity, keypad);
    InputViews::setInputAccessoryView(price, toolbar);
    InputViews::setInputAccessoryView(quantity, toolbar);
    EXPECT_EQ(keypad->parentWidget(), quantity);   // a view without a parent is the field's
    EXPECT_FALSE(toolbar->isVisible());

    InputViews::becomeFirstResponder(price);
    QWidget* panel = InputViews::activePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(InputViews::activeField(), price);
    EXPECT_EQ(panel->geometry(), QRect(0, window->height() - 38, window->width(), 38));
    EXPECT_TRUE(toolbar->isVisible());
    // The next field of a form (just under the edited one) stays free to tap.
    EXPECT_FALSE(panel->geometry().intersects(QRect(20, 131, 200, 30)));

    // The quantity field lies near the bottom: its panel opens above it.
    InputViews::becomeFirstResponder(quantity);
    settle();
    panel = InputViews::activePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(InputViews::activeField(), quantity);
    EXPECT_EQ(panel->geometry(), QRect(0, 780 - 38 - 216, window->width(), 38 + 216));
    EXPECT_TRUE(keypad->isVisible());

    InputViews::resignFirstResponder(quantity);
    settle();
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    EXPECT_EQ(toolbar->parentWidget(), screen);
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_EQ(keypad->parentWidget(), quantity);
}

TEST_F(InputViewTest, aLowFieldsPanelOpensAboveTheFormItKeepsClearOf)
{
    // A small form along the window's bottom: a price field above the quantity field.
    auto* form = new QWidget(screen);
    form->setGeometry(0, 560, 390, 230);
    auto* formPrice = new TextField(form);
    formPrice->setGeometry(10, 70, 370, 32);
    auto* formQuantity = new TextField(form);
    formQuantity->setGeometry(10, 128, 370, 32);
    form->show();
    auto* keypad = new QWidget;
    keypad->resize(390, 216);
    InputViews::setInputView(formQuantity, keypad);

    // Just above the field, the keypad would lie over the form's price field.
    InputViews::becomeFirstResponder(formQuantity);
    settle();
    ASSERT_NE(InputViews::activePanel(), nullptr);
    EXPECT_EQ(InputViews::activePanel()->geometry(), QRect(0, 560 + 128 - 216, window->width(), 216));
    InputViews::resignFirstResponder(formQuantity);
    settle();

    InputViews::setInputClearance(formQuantity, form);
    InputViews::becomeFirstResponder(formQuantity);
    settle();
    QWidget* panel = InputViews::activePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 560 - 216, window->width(), 216));
    EXPECT_FALSE(panel->geometry().intersects(QRect(formPrice->mapTo(window.get(), QPoint()), formPrice->size())));
    InputViews::resignFirstResponder(formQuantity);
    settle();

    // A field high enough for the bottom keeps the panel at the bottom, clearance or not.
    InputViews::setInputView(price, new QWidget);
    InputViews::setInputClearance(price, screen);
    InputViews::becomeFirstResponder(price);
    settle();
    ASSERT_NE(InputViews::activePanel(), nullptr);
    EXPECT_EQ(InputViews::activePanel()->geometry().bottom(), window->height() - 1);
}

TEST_F(InputViewTest, endEditingClosesThePanelOfAFieldInside)
{
    InputViews::setInputAccessoryView(price, toolbar);
    InputViews::becomeFirstResponder(price);
    ASSERT_NE(InputViews::activePanel(), nullptr);
    InputViews::endEditing(window.get());
    settle();
    EXPECT_EQ(InputViews::activePanel(), nullptr);
    EXPECT_FALSE(InputViews::isFirstResponder(price));
}

TEST_F(InputViewTest, aClickInThePanelReachesItsControlAndEditingGoesOn)
{
    auto* done = new QPushButton(QStringLiteral("完成"), toolbar);
    done->setGeometry(300, 4, 80, 30);
    done->show();
    int clicks = 0;
    QObject::connect(done, &QPushButton::clicked, done, [&clicks] { ++clicks; });
    InputViews::setInputAccessoryView(price, toolbar);
    InputViews::becomeFirstResponder(price);
    settle();
    QWidget* panel = InputViews::activePanel();
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(tapOnTop(done, done->rect().center()), done);
    settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(InputViews::isFirstResponder(price));
    EXPECT_EQ(InputViews::activePanel(), panel);

    // A click elsewhere on the screen still ends editing.
    EXPECT_EQ(tapOnTop(screen, QPoint(300, 400)), screen);
    settle();
    EXPECT_FALSE(InputViews::isFirstResponder(price));
    EXPECT_EQ(InputViews::activePanel(), nullptr);
}

TEST_F(InputViewTest, theKeyboardLiftFormulaAndItsDesktopAnswer)
{
    EXPECT_EQ(Keyboard::coveringLift(400, 500), 0);     // 100 above the keyboard: no move
    EXPECT_EQ(Keyboard::coveringLift(500, 500), 64);    // at the keyboard's top: up by the margin
    EXPECT_EQ(Keyboard::coveringLift(436.9, 500), 0);   // less than a whole point
    EXPECT_EQ(Keyboard::coveringLift(438.5, 500), 2);
    EXPECT_EQ(Keyboard::liftForField(quantity), 0);     // no on-screen keyboard here
}

TEST_F(InputViewTest, textFieldChecksEveryChange)
{
    QList<std::tuple<QString, int, int, QString>> asked;
    price->setShouldChangeCharacters([&](const QString& current, int location, int length, const QString& replacement) {
        asked.append({current, location, length, replacement});
        return replacement != QStringLiteral("x");
    });
    price->setKeyboardType(TextField::KeyboardType::DecimalPad);
    price->insertText(QStringLiteral("12"));
    price->insertText(QStringLiteral("x"));       // refused by the keyboard type before the check
    price->insertText(QStringLiteral(".5"));
    price->deleteBackward();
    EXPECT_EQ(price->text(), QStringLiteral("12."));
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[1], std::make_tuple(QStringLiteral("12"), 2, 0, QStringLiteral(".5")));
    EXPECT_EQ(asked[2], std::make_tuple(QStringLiteral("12.5"), 3, 1, QString()));
}

// A number pad has no letters: typed on a keyboard, a key the pad cannot take stops the keys
// after it, so the digits around a refused letter never join into another number. A
// deletion, an emptied field or a new editing takes keys again; a plain field takes all.
TEST_F(InputViewTest, aNumberPadStopsAtTheFirstKeyItCannotTake)
{
    const auto type = [](TextField* field, const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    };
    const auto backspace = [](TextField* field) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &press);
    };
    const struct {
        const char* name;
        TextField::KeyboardType keyboard;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"a quantity pad", TextField::KeyboardType::NumberPad, "1e400", "1"},
        {"a price pad", TextField::KeyboardType::DecimalPad, "1.5e3", "1.5"},
        {"a price pad, a minus", TextField::KeyboardType::DecimalPad, "12-5", "12"},
        {"digits only", TextField::KeyboardType::NumberPad, "2048", "2048"},
        {"a plain field takes every key", TextField::KeyboardType::Default, "1e400", "1e400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quantity->clear();
        quantity->setKeyboardType(c.keyboard);
        type(quantity, QString::fromUtf8(c.keys));
        EXPECT_EQ(quantity->text(), QString::fromUtf8(c.holds));
    }
    // A deletion takes keys again, and so does an emptied field.
    quantity->clear();
    quantity->setKeyboardType(TextField::KeyboardType::NumberPad);
    type(quantity, QStringLiteral("12x3"));
    EXPECT_EQ(quantity->text(), QStringLiteral("12"));
    backspace(quantity);
    type(quantity, QStringLiteral("5"));
    EXPECT_EQ(quantity->text(), QStringLiteral("15"));
    type(quantity, QStringLiteral("a"));
    quantity->clear();
    type(quantity, QStringLiteral("7"));
    EXPECT_EQ(quantity->text(), QStringLiteral("7"));
}

// A key the field's own check refuses alone (a 0 in front of a count that takes none) does
// not stop the keys after it: "05" holds 5 on every pad. Any other refused key still stops
// them.
TEST_F(InputViewTest, aRefusedLeadingZeroDoesNotStopTheKeysAfterIt)
{
    const auto type = [](TextField* field, const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    };
    // No 0 in front.
    quantity->setShouldChangeCharacters([](const QString& current, int location, int length, const QString& typed) {
        return !QString(current).replace(location, length, typed).startsWith(QLatin1Char('0'));
    });
    const struct {
        const char* name;
        TextField::KeyboardType keyboard;
        const char* keys;
        const char* holds;
    } cases[] = {
        {"a leading 0 on a quantity pad", TextField::KeyboardType::NumberPad, "05", "5"},
        {"leading 0s on a price pad", TextField::KeyboardType::DecimalPad, "007.5", "7.5"},
        {"a letter after a leading 0", TextField::KeyboardType::NumberPad, "0x5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quantity->clear();
        quantity->setKeyboardType(c.keyboard);
        type(quantity, QString::fromUtf8(c.keys));
        EXPECT_EQ(quantity->text(), QString::fromUtf8(c.holds));
    }
    // A 0 typed in front of the count is refused alone too; the keys after it go in front.
    // (A deletion first: the letter above still stops the keys.)
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(quantity, &backspace);
    quantity->setKeyboardType(TextField::KeyboardType::NumberPad);
    quantity->setText(QStringLiteral("5"));
    quantity->setCursorPosition(0);
    type(quantity, QStringLiteral("03"));
    EXPECT_EQ(quantity->text(), QStringLiteral("35"));
}

// The keys a refused key stops are those that would join it where it stood: a selection
// made or the cursor moved after it begins the editing anew, so "12.555" (the third decimal
// refused), then all selected and a 9 typed, holds 9; with nothing moved the keys after a
// letter stay stopped ("1e400" holds 1).
TEST_F(InputViewTest, aRefusedKeyStopsOnlyTheKeysThatWouldJoinIt)
{
    const auto type = [](TextField* field, const QString& keys) {
        for (const QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    };
    // Digits with at most two decimals.
    quantity->setShouldChangeCharacters([](const QString& current, int location, int length, const QString& typed) {
        const QString next = QString(current).replace(location, length, typed);
        return QRegularExpression(QStringLiteral("^[0-9]*([.][0-9]{0,2})?$")).match(next).hasMatch();
    });
    quantity->setKeyboardType(TextField::KeyboardType::DecimalPad);
    const struct {
        const char* name;
        std::function<void()> between;   // what the trader does after the refused key
        const char* keys;
        const char* holds;
    } cases[] = {
        {"nothing moved: still stopped", [] {}, "9", "12.55"},
        {"all selected", [&] { quantity->selectAll(); }, "9", "9"},
        {"the cursor moved to the front", [&] { quantity->setCursorPosition(0); }, "9", "912.55"},
        {"the last decimal selected", [&] { quantity->setSelection(4, 1); }, "7", "12.57"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quantity->clear();
        type(quantity, QStringLiteral("12.555"));
        ASSERT_EQ(quantity->text(), QStringLiteral("12.55"));
        c.between();
        type(quantity, QString::fromUtf8(c.keys));
        EXPECT_EQ(quantity->text(), QString::fromUtf8(c.holds));
    }
}

} // namespace
