// The quantity keypad: position keys over the available quantity, digits appended, the
// delete key at once and repeating while held (on a manual clock), release and cancel,
// and the owner told of keys but not of deletions.
#include "TradeKit/QuantityKeypad.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InputView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "support/StepClock.h"
#include "support/UiTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

class QuantityKeypadTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        field = new TextField(&host);
        keypad = new QuantityKeypad(field, 10, {}, Bundle(QStringLiteral("NoSuchBundle")), clock, &host);
    }
    QWidget host;
    TextField* field = nullptr;
    QuantityKeypad* keypad = nullptr;
    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
};

} // namespace

// The delete key is a picture on a blank key: each module's keypad shows it (the issue and
// sale keypads once showed nothing there, and a tap on the corner took a digit unseen).
TEST_F(QuantityKeypadTest, TheDeleteKeyShowsItsGlyphInEveryModulesKeypad)
{
    for (const char* bundle : {"YR_TimebargainM6Bundle", "YR_TimeBargainBundle", "YR_IssueM6Bundle", "SaleM6Bundle",
                               "YR_IssueBundle", "SaleM3Bundle"}) {
        SCOPED_TRACE(bundle);
        QWidget owner;
        auto* own = new TextField(&owner);
        auto* pad = new QuantityKeypad(own, 10, {}, Bundle(QLatin1String(bundle)), clock, &owner);
        auto* glyph = pad->keyWithTag(212)->findChild<ImageView*>(QStringLiteral("keyboardDelete"));
        ASSERT_NE(glyph, nullptr);
        EXPECT_FALSE(glyph->image().isNull());
    }
}

TEST_F(QuantityKeypadTest, PositionKeysShareTheAvailableQuantity)
{
    const struct {
        qint64 available;
        int tag;
        const char* written;
    } cases[] = {
        {10, 100, "10"}, {10, 101, "5"}, {10, 102, "3"}, {10, 103, "2"},
        {0, 100, "0"},   {0, 103, "0"},  {7, 101, "3"},  {1000000000000, 103, "250000000000"},
    };
    for (const auto& c : cases) {
        keypad->setStorehouseNumber(c.available);
        field->setText(QStringLiteral("99"));
        keypad->keyWithTag(c.tag)->click();
        EXPECT_EQ(field->text(), QString::fromLatin1(c.written)) << c.tag << " of " << c.available;
    }
    EXPECT_EQ(keypad->keyWithTag(100)->title(), QStringLiteral("全仓"));
    EXPECT_EQ(keypad->keyWithTag(103)->title(), QStringLiteral("1/4仓"));
}

// An answer whose quantity did not read ("十二点五", "NaN", left out) leaves the maximum
// unknown: the position keys keep what the trader typed instead of writing a made-up 0.
TEST_F(QuantityKeypadTest, PositionKeysLeaveTheFieldWhileTheAvailableQuantityIsUnknown)
{
    int told = 0;
    QObject::connect(keypad, &QuantityKeypad::numberDidChange, [&](TextField*) { ++told; });
    for (const char* text : {"十二点五", "NaN", "", "1e400"}) {
        keypad->setStorehouseFigure(Figure::readSent(QString::fromUtf8(text)));
        field->setText(QStringLiteral("2"));
        for (int tag : {100, 101, 102, 103}) keypad->clickButton(tag);
        EXPECT_EQ(field->text(), QStringLiteral("2")) << text;
    }
    EXPECT_EQ(told, 0);
    keypad->setStorehouseFigure(Figure::readSent(QStringLiteral("9")));
    keypad->clickButton(102);
    EXPECT_EQ(field->text(), QStringLiteral("3"));
    EXPECT_EQ(told, 1);
    // A number with text after it is no quantity, not the number it starts with.
    keypad->setStorehouseFigure(Figure::readSent(QStringLiteral("12abc")));
    keypad->clickButton(100);
    EXPECT_EQ(field->text(), QStringLiteral("3"));
}

// The quantity the label shows as "1,200.50" is the one the keys share: 1200, never the
// first group's 1.
TEST_F(QuantityKeypadTest, PositionKeysShareAGroupedQuantityAsTheTraderReadsIt)
{
    const struct {
        const char* available;
        int tag;
        const char* written;
    } cases[] = {{"1,200.50", 100, "1200"}, {"1,200.50", 101, "600"}, {"１，２００", 103, "300"}, {"12,345,678", 100, "12345678"}};
    for (const auto& c : cases) {
        keypad->setStorehouseFigure(Figure::readSent(QString::fromUtf8(c.available)));
        keypad->clickButton(c.tag);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.written)) << c.available << " key " << c.tag;
    }
}

TEST_F(QuantityKeypadTest, DigitsAppendAndTheOwnerIsTold)
{
    int told = 0;
    QObject::connect(keypad, &QuantityKeypad::numberDidChange, [&](TextField* f) {
        EXPECT_EQ(f, field);
        ++told;
    });
    for (int tag : {211, 210, 201, 209}) keypad->clickButton(tag);
    EXPECT_EQ(field->text(), QStringLiteral("000019"));
    EXPECT_EQ(told, 4);
    keypad->clickButton(100);
    EXPECT_EQ(told, 5);

    keypad->deleteButton()->press();
    keypad->deleteButton()->release();
    drainMainQueue();
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    EXPECT_EQ(told, 5) << "deletions are not reported";
    keypad->clickButton(212);
    EXPECT_EQ(field->text(), QStringLiteral("1")) << "the delete key's own action does nothing";
}

TEST_F(QuantityKeypadTest, DeleteOnAnEmptyFieldDoesNothing)
{
    keypad->deleteButton()->press();
    keypad->deleteButton()->release();
    drainMainQueue();
    EXPECT_EQ(field->text(), QString());
}

TEST_F(QuantityKeypadTest, AHeldDeleteRepeatsUntilTheFieldIsEmpty)
{
    field->setText(QStringLiteral("12345"));
    KeypadDeleteButton* del = keypad->deleteButton();
    del->press();
    drainMainQueue();
    EXPECT_EQ(field->text(), QStringLiteral("1234")) << "one character at once";
    ASSERT_TRUE(clock->waitForSleeps(1));
    EXPECT_FALSE(del->isLonging());

    clock->advance(KeypadDeleteButton::kHoldDelayMs);
    ASSERT_TRUE(clock->waitForSleeps(2));
    EXPECT_TRUE(del->isLonging());
    EXPECT_EQ(field->text(), QStringLiteral("1234")) << "the hold itself deletes nothing";

    for (const char* left : {"123", "12", "1", ""}) {
        const int sleeps = clock->sleepsBegun();
        clock->advance(KeypadDeleteButton::kRepeatMs);
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
        drainMainQueue();
        EXPECT_EQ(field->text(), QString::fromLatin1(left));
    }
    // The empty field stopped the repeat though the key is still held.
    ASSERT_TRUE(pumpUntil([&] { return !del->isRepeating(); }));
    del->release();
}

TEST_F(QuantityKeypadTest, ReleaseAndCancelStopTheRepeat)
{
    for (const bool cancel : {false, true}) {
        field->setText(QStringLiteral("123456"));
        KeypadDeleteButton* del = keypad->deleteButton();
        const int before = clock->sleepsBegun();
        del->press();
        ASSERT_TRUE(clock->waitForSleeps(before + 1));
        clock->advance(KeypadDeleteButton::kHoldDelayMs);
        ASSERT_TRUE(clock->waitForSleeps(before + 2));
        if (cancel) del->cancel();
        else del->release();
        EXPECT_FALSE(del->isLonging());
        EXPECT_FALSE(del->isRepeating());
        clock->advance(10 * KeypadDeleteButton::kRepeatMs);
        drainMainQueue();
        EXPECT_EQ(field->text(), QStringLiteral("12345")) << (cancel ? "cancel" : "release");
    }
}

// A keypad whose owner repeats every 0.1 s: the hold still takes 0.5 s, then half an
// interval deletes nothing and a whole one deletes one character.
TEST_F(QuantityKeypadTest, AHeldDeleteRepeatsAtTheOwnersInterval)
{
    keypad->setDeleteRepeatMs(100);
    field->setText(QStringLiteral("12345"));
    KeypadDeleteButton* del = keypad->deleteButton();
    del->press();
    drainMainQueue();
    EXPECT_EQ(field->text(), QStringLiteral("1234"));
    ASSERT_TRUE(clock->waitForSleeps(1));
    clock->advance(KeypadDeleteButton::kHoldDelayMs);
    ASSERT_TRUE(clock->waitForSleeps(2));
    EXPECT_TRUE(del->isLonging());

    clock->advance(50);
    drainMainQueue();
    EXPECT_EQ(field->text(), QStringLiteral("1234")) << "half an interval deletes nothing";
    qint64 step = 50;   // the rest of the first interval
    for (const char* left : {"123", "12", "1", ""}) {
        const int sleeps = clock->sleepsBegun();
        clock->advance(step);
        step = 100;
        ASSERT_TRUE(clock->waitForSleeps(sleeps + 1));
        drainMainQueue();
        EXPECT_EQ(field->text(), QString::fromLatin1(left));
    }
    del->release();
    EXPECT_FALSE(del->isRepeating());
}

// A back key with the keypad open puts the keypad away and nothing more: the order form
// under it, and the quantity typed, stay; the next back key leaves the form.
TEST_F(QuantityKeypadTest, TheBackKeysPutTheKeypadAwayBeforeLeavingTheForm)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+Left", Qt::Key_Left, Qt::AltModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        MainWindow window;
        auto* root = new ViewController;
        auto* nav = new NavigationController(root);
        window.setRootViewController(nav);
        window.show();
        window.activateWindow();
        settle();
        auto* form = new ViewController;
        auto* quantity = new TextField(form);
        quantity->setGeometry(20, 40, 200, 30);
        InputViews::setInputView(quantity, new QuantityKeypad(quantity, 10, {}, Bundle(QStringLiteral("NoSuchBundle")), clock));
        nav->pushViewController(form, false);
        settle();
        InputViews::becomeFirstResponder(quantity);
        quantity->setText(QStringLiteral("25"));
        ASSERT_TRUE(pumpUntil([&] { return InputViews::activePanel() != nullptr; }));
        const auto press = [&] {
            QKeyEvent event(QEvent::KeyPress, k.key, k.modifiers);
            QApplication::sendEvent(window.windowHandle(), &event);
            settle();
        };
        press();
        EXPECT_EQ(InputViews::activePanel(), nullptr) << "the keypad went";
        EXPECT_EQ(nav->topViewController(), form) << "the form stays";
        EXPECT_EQ(quantity->text(), QStringLiteral("25"));
        press();
        EXPECT_EQ(nav->topViewController(), root) << "the next key leaves the form";
    }
}
