/*
 * Tests the order confirmation card in two layers: the frames computed from layout, row count,
 * screen width and value widths, and the card built on them, with its texts, colours, blocks and
 * keys. The card tests present it from KitTest's screen, then click, tap or type. A presented card
 * is destroyed after it leaves, so tests that watch this hold it in a QPointer; one that is not
 * presented is deleted by the test. Where the time since presenting matters, a ManualClock is made
 * current before the card is built, and readDialog() comes between presenting and pressing.
 */
#include "KitTestSupport.h"
#include "support/ConfirmationDrill.h"

#include "SharedUI/UtilTradeOrderAlertViewController.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

using namespace qorv;
using namespace qorv::test;
using Layout = OrderCardGeometry::Layout;

namespace {

// D for a 390-point-wide screen: 390 / 375 * 667.
constexpr qreal kS = 390;
// About 693.68, while the test window is 844 high. A card centred on D / 2 = 346.84 therefore sits
// above the window's middle at 422.
constexpr qreal kD = 390.0 / 375.0 * 667.0;

// Builds n rows with the values v0, v1 and so on. There are six keys to draw from, so n must not
// exceed 6.
UtilAlertDemoList rows(int n)
{
    UtilAlertDemoList out;
    const QStringList keys{"商品:", "代码:", "价格:", "数量:", "方向:", "类型:"};
    for (int i = 0; i < n; ++i) out.append(UtilAlertDemo(keys[i], QStringLiteral("v%1").arg(i)));
    return out;
}

// A layout with a number of rows and the card height they should give; the name labels the case in
// the test output.
struct HeightCase {
    const char* name;
    Layout layout;
    int rows;
    qreal height;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class OrderCardHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(OrderCardHeightTest, cardHeightFollowsTheLayout)
{
    const HeightCase& c = GetParam();
    // One value width is passed per row, so the list is empty when there are no rows.
    const OrderCardGeometry g = orderCardGeometry(c.layout, c.rows, kS, QList<qreal>(c.rows, 40));
    EXPECT_DOUBLE_EQ(g.width, 280);
    EXPECT_NEAR(g.height, c.height, 1e-9);
    EXPECT_EQ(g.center, QPointF(kS / 2, kD / 2));   // the middle of a 375:667 screen, not of the real one
    // Confirm on the left, cancel on the right, along the bottom edge.
    EXPECT_EQ(g.confirm, QRectF(0, c.height - 45, 140, 45));
    // Cancel reaches 2 points past the card's right and bottom edges: 140 + 142 = 282 against a
    // width of 280. Any test of what is visible has to cut it to the card first.
    EXPECT_EQ(g.cancel, QRectF(140, c.height - 45, 142, 47));
}

// One column takes 100 plus 25 a row, so five rows give 225. Two columns take D / 6, about 115.61,
// plus 25 for each line of two, so five rows need three lines and add 75. Quick close adds 40 a
// row to the same base.
INSTANTIATE_TEST_SUITE_P(Layouts, OrderCardHeightTest, ::testing::Values(
    HeightCase{"one_column_empty", Layout::OneColumn, 0, 100},
    HeightCase{"one_column_five", Layout::OneColumn, 5, 225},
    HeightCase{"two_columns_empty", Layout::TwoColumns, 0, kD / 6},
    HeightCase{"two_columns_five_take_three_lines", Layout::TwoColumns, 5, kD / 6 + 75},
    HeightCase{"quick_close_empty", Layout::QuickClose, 0, kD / 6},
    HeightCase{"quick_close_two", Layout::QuickClose, 2, kD / 6 + 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OrderCardGeometryTest, rowFramesOfEachLayout)
{
    const OrderCardGeometry one = orderCardGeometry(Layout::OneColumn, 2, kS);
    EXPECT_EQ(one.heading, QRectF(0, 20, 280, 25));
    // Rows start at y = 50 and are 25 high, which puts row 1 at 75. The key ends at 128 and the
    // value begins at 132, leaving a gap of 4 between them.
    EXPECT_EQ(one.keys[1], QRectF(0, 75, 128, 25));
    EXPECT_EQ(one.values[1], QRectF(132, 75, 140, 25));

    // Two columns: left, right, then the fifth row alone on the left of the third line.
    const OrderCardGeometry two = orderCardGeometry(Layout::TwoColumns, 5, kS);
    EXPECT_EQ(two.heading, QRectF(0, 15, 280, 25));
    // The left key would start 4 points left of the card and the right value end 8 points
    // right of it, where the card clips them ("商品名称" lost its first character): each
    // stops at the card's edge, keeping the edge its text is aligned to.
    EXPECT_EQ(two.keys[0], QRectF(0, 50, 280.0 / 6 + 2, 25));
    EXPECT_EQ(two.keys[1], QRectF(136, 50, 280.0 / 6 + 6, 25));
    // Starts at 140 + 46.67 + 8 = 194.67 and is cut to a width of 85.33 to end at 280; the full
    // 280 / 3 = 93.33 would reach 288.
    EXPECT_EQ(two.values[1], QRectF(140 + 280.0 / 6 + 8, 50, 280 - (140 + 280.0 / 6 + 8), 25));
    EXPECT_EQ(two.keys[4], QRectF(0, 100, 280.0 / 6 + 2, 25));
    EXPECT_EQ(two.values[4], QRectF(280.0 / 6 + 8, 100, 280.0 / 3, 25));
    // Covers odd and even counts, so both a full last line and one with a single row are checked
    // against the card's edges.
    for (int rows = 1; rows <= 6; ++rows) {
        const OrderCardGeometry g = orderCardGeometry(Layout::TwoColumns, rows, kS);
        for (const QRectF& f : g.keys + g.values) {
            EXPECT_GE(f.left(), 0) << rows;
            EXPECT_LE(f.right(), 280) << rows;
        }
    }

    // The widths are the measured value texts. A fractional one shows that the frames keep it
    // unrounded.
    const OrderCardGeometry quick = orderCardGeometry(Layout::QuickClose, 2, kS, {55.5, 10});
    EXPECT_EQ(quick.keys[1], QRectF(10, 90, 128, 40));
    EXPECT_EQ(quick.values[0], QRectF(80, 50, 55.5, 40));
    // The notice starts 20 points into the first row, which spans 50 to 90, and its frame runs on
    // to 110.
    EXPECT_EQ(quick.note, QRectF(10, 70, 280, 40));
    EXPECT_EQ(quick.reference, QRectF(90 + 55.5, 50, 100, 40));   // 10 points right of the value
}

TEST(OrderCardGeometryTest, quickCloseNoticeFollowsTheConfirmTitle)
{
    EXPECT_EQ(quickCloseNotice(QStringLiteral("平仓卖出")), QStringLiteral("为确保快速成交,卖出价格以成交市场价为准"));
    EXPECT_EQ(quickCloseNotice(QStringLiteral("平仓买入")), QStringLiteral("为确保快速成交,买入价格以成交市场价为准"));
    // Buying is the fallback: a null title gets the same notice as a buy.
    EXPECT_EQ(quickCloseNotice(QString()), QStringLiteral("为确保快速成交,买入价格以成交市场价为准"));
}

class OrderCardTest : public KitTest {};

TEST_F(OrderCardTest, oneColumnCardShowsTheRowsAndSitsWhereTheGeometrySays)
{
    auto* card = UtilTradeOrderAlertViewController::withDemoMutableArray(QStringLiteral("黄金AU9999"), rows(3),
        QStringLiteral("取消"), {}, QStringLiteral("买入"), Colors::theme(), {});
    screen->presentViewController(card, false);
    ASSERT_EQ(card->keyLabels().size(), 3);
    EXPECT_EQ(card->headingLabel()->text(), QStringLiteral("黄金AU9999"));
    EXPECT_TRUE(card->headingLabel()->labelFont().bold());
    EXPECT_EQ(card->keyLabels()[2]->text(), QStringLiteral("价格:"));
    EXPECT_EQ(card->keyLabels()[2]->alignment(), Qt::AlignRight);
    EXPECT_EQ(card->valueLabels()[2]->text(), QStringLiteral("v2"));
    EXPECT_EQ(card->valueLabels()[2]->geometry(), QRect(132, 100, 140, 25));
    // The card: 280 x 175, centred on (195, D / 2) of the backdrop that covers the window.
    EXPECT_EQ(card->geometry(), window->rect());
    // Three rows make the height 100 + 3 * 25 = 175. The corner is at x = 195 - 140 = 55 and y =
    // 346.84 - 87.5 = 259.34, rounded to 259.
    EXPECT_EQ(card->card()->geometry(), QRect(qRound(195 - 140.0), qRound(kD / 2 - 87.5), 280, 175));
    EXPECT_EQ(card->confirmButton()->currentTitle(), QStringLiteral("买入"));
    EXPECT_EQ(card->confirmButton()->backgroundColor(), Colors::theme());
    EXPECT_EQ(card->cancelButton()->currentTitle(), QStringLiteral("取消"));
    EXPECT_LT(card->confirmButton()->x(), card->cancelButton()->x());
    // The notice belongs to the quick-close layout; elsewhere the accessor gives null, so callers
    // have to check it.
    EXPECT_EQ(card->noteLabel(), nullptr);
}

TEST_F(OrderCardTest, twoColumnValuesTurnOrangeFromTheThirdRow)
{
    auto* card = UtilTradeOrderAlertViewController::withTwoDemoMutableArray(QStringLiteral("t"), rows(5),
        QStringLiteral("取消"), {}, QStringLiteral("卖出"), Qt::green, {});
    ASSERT_EQ(card->valueLabels().size(), 5);
    EXPECT_NE(card->valueLabels()[1]->textColor(), Colors::orange());
    // Rows 0 and 1 share the first line of the two columns, so the orange values begin with the
    // second line.
    for (int i = 2; i < 5; ++i) EXPECT_EQ(card->valueLabels()[i]->textColor(), Colors::orange()) << i;
    EXPECT_EQ(card->keyLabels()[0]->textColor(), Colors::darkGray());
    EXPECT_TRUE(card->keyLabels()[0]->adjustsFontSizeToFitWidth());
    EXPECT_EQ(card->keyLabels()[4]->geometry().topLeft(), QPoint(0, 100));
    // This card was not presented, so no dismissal will clean it up.
    delete card;
}

TEST_F(OrderCardTest, quickCloseCarriesTheNoticeOnItsFirstRowOnly)
{
    auto* sell = UtilTradeOrderAlertViewController::withQuickSellMutableArray(QStringLiteral("t"), rows(2),
        QStringLiteral("取消"), {}, QStringLiteral("平仓卖出"), Qt::green, {});
    ASSERT_NE(sell->noteLabel(), nullptr);
    EXPECT_EQ(sell->noteLabel()->text(), QStringLiteral("为确保快速成交,卖出价格以成交市场价为准"));
    EXPECT_EQ(sell->noteLabel()->textColor(), Colors::red());
    EXPECT_EQ(sell->referenceLabel()->text(), QStringLiteral("(参考市场价格)"));
    // Measured with the card class's own function, so the expected frames hold whichever font the
    // machine supplies.
    const qreal valueWidth = UtilTradeOrderAlertViewController::stringWidthWithString(QStringLiteral("v0"));
    EXPECT_EQ(sell->referenceLabel()->geometry(), QRectF(90 + valueWidth, 50, 100, 40).toRect());
    EXPECT_EQ(sell->valueLabels()[0]->geometry(), QRectF(80, 50, valueWidth, 40).toRect());
    // One notice for the card, whatever the number of rows.
    EXPECT_EQ(sell->card()->findChildren<Label*>().size(), 1 + 2 * 2 + 2);
    delete sell;

    auto* buy = UtilTradeOrderAlertViewController::withQuickSellMutableArray(QStringLiteral("t"), rows(1),
        QStringLiteral("取消"), {}, QStringLiteral("平仓买入"), Qt::red, {});
    EXPECT_EQ(buy->noteLabel()->text(), QStringLiteral("为确保快速成交,买入价格以成交市场价为准"));
    delete buy;
    auto* empty = UtilTradeOrderAlertViewController::withQuickSellMutableArray(QStringLiteral("t"), {},
        QStringLiteral("取消"), {}, QStringLiteral("平仓卖出"), Qt::red, {});
    // With no first row to carry it, the notice is left out altogether.
    EXPECT_EQ(empty->noteLabel(), nullptr);
    delete empty;
}

TEST_F(OrderCardTest, theBlockRunsBeforeTheCardLeaves)
{
    QStringList events;
    // Declared before the card is made because the confirm block captures it by reference and
    // reads it when it runs, after the assignment.
    QPointer<UtilTradeOrderAlertViewController> card;
    card = UtilTradeOrderAlertViewController::withDemoMutableArray(QStringLiteral("t"), rows(1), QStringLiteral("取消"),
        [&] { events << QStringLiteral("cancel"); }, QStringLiteral("买入"), Qt::red,
        [&] { events << (card && card->presentingViewController() ? QStringLiteral("send while shown") : QStringLiteral("send after")); });
    screen->presentViewController(card, false);
    card->confirmButton()->click();
    card->confirmButton()->click();   // the card is leaving: no second order
    EXPECT_EQ(events, QStringList{"send while shown"});
    // The screen has let go of the card by the time click() returns. That the object itself is
    // gone is checked after the queue has run.
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    settle();
    EXPECT_TRUE(card.isNull());
}

TEST_F(OrderCardTest, cancelWithoutBlockAndConfirmWithoutBlockOnlyDismiss)
{
    for (bool confirm : {true, false}) {
        // Both blocks are empty, so the buttons must cope with having nothing to call and still
        // dismiss. The confirm colour is an invalid QColor as well.
        QPointer<UtilTradeOrderAlertViewController> card = UtilTradeOrderAlertViewController::withDemoMutableArray(
            QStringLiteral("t"), rows(1), QStringLiteral("取消"), {}, QStringLiteral("买入"), QColor(), {});
        screen->presentViewController(card, false);
        // A tap on the backdrop does nothing.
        press(card, QPoint(5, 5));
        // The point (5, 5) is on the backdrop, as the card's left edge is at x = 55.
        EXPECT_EQ(screen->presentedViewController(), card.data());
        (confirm ? card->confirmButton() : card->cancelButton())->click();
        settle();
        EXPECT_TRUE(card.isNull());
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
}

// A key as the window system delivers it: to wherever the focus is.
void typeKey(QWidget* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Sent to the native window rather than to a widget, so that Qt passes it on to whichever
    // widget has the focus. windowHandle() is null until the native window exists, so the window
    // must have been shown.
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(window->windowHandle(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(window->windowHandle(), &release);
}

TEST_F(OrderCardTest, enterConfirmsAndEscapeCancelsInEveryLayoutWhileTheFieldUnderNeverSeesTheKey)
{
    struct KeyCase {
        const char* name;
        Layout layout;
        int key;
        const char* ran;
    };
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter, so confirming is tried
    // with both. Every layout gets one confirming and one cancelling key.
    const KeyCase cases[] = {
        {"one column, Enter", Layout::OneColumn, Qt::Key_Return, "send"},
        {"one column, Escape", Layout::OneColumn, Qt::Key_Escape, "cancel"},
        {"two columns, keypad Enter", Layout::TwoColumns, Qt::Key_Enter, "send"},
        {"two columns, Escape", Layout::TwoColumns, Qt::Key_Escape, "cancel"},
        {"quick close, Enter", Layout::QuickClose, Qt::Key_Return, "send"},
        {"quick close, Escape", Layout::QuickClose, Qt::Key_Escape, "cancel"},
    };
    // This clock moves when it is told to, so the time a card has been up does not depend on the
    // speed of the machine.
    Clock::setCurrent(std::make_shared<ManualClock>());
    window->activateWindow();
    // A widget has the keyboard focus only in the active window; without this wait, the focus
    // check at the end could fail for reasons unrelated to the card.
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.get(); }));
    auto* price = new QLineEdit(screen);   // the order form's field the trader typed in
    price->show();
    // Counts across all cases, so a single Return that slips through to the field shows up in
    // every check after it.
    int returns = 0;
    QObject::connect(price, &QLineEdit::returnPressed, [&returns] { ++returns; });
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus goes back to the field before each card, so the card has to take it over by
        // itself.
        price->setFocus();
        QStringList ran;
        QPointer<UtilTradeOrderAlertViewController> card = new UtilTradeOrderAlertViewController(c.layout,
            QStringLiteral("黄金AU9999"), rows(3), QStringLiteral("取消"), [&ran] { ran << QStringLiteral("cancel"); },
            QStringLiteral("买入"), Qt::red, [&ran] { ran << QStringLiteral("send"); });
        screen->presentViewController(card, false);
        settle();
        readDialog();
        // Qt marks keypad keys with a modifier, so the card must accept Enter with KeypadModifier
        // set.
        typeKey(window.get(), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        settle();
        EXPECT_EQ(ran, QStringList{QString::fromLatin1(c.ran)});
        EXPECT_TRUE(card.isNull());
        EXPECT_EQ(returns, 0);
        EXPECT_EQ(nav->viewControllers().size(), 1);
        EXPECT_TRUE(price->hasFocus());   // typing goes on in the form
    }
}

// In a window shorter than the 375:667 screen the card is placed for, the card moves up
// so that its buttons stay in the window; a value of megabytes is laid out as a line's
// worth. The buttons answer a click.
TEST_F(OrderCardTest, inAShortWindowTheButtonsStayInTheWindowWhateverTheValues)
{
    UtilAlertDemoList many;
    const QString huge(4 * 1024 * 1024, u'金');
    for (int i = 0; i < 12; ++i) many.append(UtilAlertDemo(QStringLiteral("商品:"), i == 0 ? huge : QStringLiteral("v")));
    // By the heights tested above, twelve rows in one column make a card 400 high, which centred
    // on 346.84 would end near 547 in a window of 500. Quick close comes to about 596 and would
    // end near 645 in one of 600. Two columns come to about 266 and fit the phone window as they
    // are.
    struct Case {
        const char* name;
        int windowHeight;
        Layout layout;
    } cases[] = {
        {"one column, twelve rows, a short window", 500, Layout::OneColumn},
        {"quick close, twelve rows", 600, Layout::QuickClose},
        {"two columns in the phone window", 844, Layout::TwoColumns},
    };
    Clock::setCurrent(std::make_shared<ManualClock>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->resize(390, c.windowHeight);
        settle();
        int sent = 0;
        auto* card = new UtilTradeOrderAlertViewController(c.layout, QStringLiteral("黄金"), many, QStringLiteral("取消"), {},
                                                           QStringLiteral("买入"), Colors::theme(), [&] { ++sent; });
        // The tap may destroy the card, so the raw pointer is used up to the tap and this guard
        // after it.
        QPointer<UtilTradeOrderAlertViewController> guard(card);
        screen->presentViewController(card, false);
        settle();
        // What shows of a button is what the card does not clip.
        const QRect cardAt(card->card()->mapTo(window.get(), QPoint()), card->card()->size());
        for (Button* b : {card->confirmButton(), card->cancelButton()}) {
            const QRect at = QRect(b->mapTo(window.get(), QPoint()), b->size()) & cardAt;
            EXPECT_TRUE(window->rect().contains(at)) << at.y() << ".." << at.bottom();
            // Cancel is 47 high with 2 points clipped by the card, so 45 means that neither button
            // has lost any more of its height.
            EXPECT_GE(at.height(), 45);
        }
        // Row 0 holds the value of 4,194,304 characters; no more than 201 of them may reach the
        // label.
        EXPECT_LE(card->valueLabels()[0]->text().size(), 201);
        // A tap in the card's first moments sends nothing, so this has to come before it.
        readDialog();
        // Comparing the widget that took the tap with the button shows that nothing lies over it.
        EXPECT_EQ(tapOnTop(card->confirmButton(), card->confirmButton()->rect().center()), card->confirmButton());
        settle();
        EXPECT_EQ(sent, 1);
        EXPECT_TRUE(guard.isNull() || !guard->presentingViewController());
    }
}

// The card every order form and quick panel sends its order from, in each of its layouts
// (the order forms' one and two columns, the quick panels' close): no key or tap sends its
// order in its first moments, none while an outcome stands over it or just after it
// closed; a deliberate one sends it once.
TEST_F(OrderCardTest, theCardSendsOnlyOnADeliberateKeyOrTapInEveryLayout)
{
    // Kept in a variable as well as made current, because the drill needs the very clock that the
    // card goes by.
    auto clock = std::make_shared<ManualClock>();
    Clock::setCurrent(clock);
    for (Layout layout : {Layout::OneColumn, Layout::TwoColumns, Layout::QuickClose}) {
        SCOPED_TRACE(int(layout));
        int sent = 0;
        QPointer<UtilTradeOrderAlertViewController> card;
        // The drill works through three callbacks: one puts up a fresh card, one gives the point
        // to tap in window coordinates, and one reports how many orders have been sent so far in
        // this layout.
        drillConfirmation(window.get(), *clock, {
            [&]() -> QWidget* {
                // The drill may ask for a new card while the last one is still up. That one has to
                // leave first, so that the screen is free to present another.
                if (card && card->presentingViewController()) card->dismissViewController(false);
                settle();
                card = new UtilTradeOrderAlertViewController(layout, QStringLiteral("黄金AU9999"), rows(3),
                    QStringLiteral("取消"), {}, QStringLiteral("买入"), Qt::red, [&sent] { ++sent; });
                screen->presentViewController(card, false);
                settle();
                return card.data();
            },
            [this](QWidget* dialog) {
                // The dialog handed in is the one the first callback returned, so the cast to the
                // card's type holds.
                Button* confirm = static_cast<UtilTradeOrderAlertViewController*>(dialog)->confirmButton();
                return confirm->mapTo(window.get(), confirm->rect().center());
            },
            [&sent] { return sent; }});
        // The card's block refers to sent, which ends with this pass of the loop, so a card still
        // up must be gone before then.
        if (card && card->presentingViewController()) card->dismissViewController(false);
        settle();
    }
}

} // namespace

