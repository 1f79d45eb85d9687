// Every number field of every screen the gallery draws, found by its keyboard (a number,
// decimal or phone pad) rather than listed: whatever way a trader enters full-width digits
// (keys, a paste over a selection, an input method's commits with or without a
// composition), the field holds the plain digits the same keys typed plain would leave, and
// never a character its pad has no key for. A screen's own rule (a leading 0, a maximum,
// decimals) decides what is taken; the field decides which characters reach that rule.
#include "RegisteredGallery.h"
#include "platform/Clock.h"
#include "platform/DispatchQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "screenshots/WholeGallery.h"
#include "support/FieldInput.h"
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace qorv;
using namespace qorv::test;
namespace input = qorv::test::fieldinput;

namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The full-width form of plain digits, point and minus.
QString fullWidth(const QString& plain)
{
    QString out = plain;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') c = QChar(0xFF10 + (c.unicode() - u'0'));
        else if (c == u'.') c = QChar(0xFF0E);
        else if (c == u'-') c = QChar(0xFF0D);
    }
    return out;
}

// The characters a field's pad has keys for.
bool padHasKey(const TextField& field, QChar c)
{
    if (c >= u'0' && c <= u'9') return true;
    switch (field.keyboardType()) {
    case TextField::KeyboardType::DecimalPad:
        return c == u'.' || (field.takesSign() && c == u'-');
    case TextField::KeyboardType::NumberPad:
        return field.takesSign() && c == u'-';
    case TextField::KeyboardType::PhonePad:
        return QStringLiteral("+*#-() ").contains(c);
    default:
        return true;
    }
}

// The screen a field belongs to, by its class, for the trace and for meeting each field once.
QString ownerOf(const QWidget* field)
{
    for (const QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const ViewController*>(w)) {
            const QString name = QLatin1String(w->metaObject()->className());
            return name.mid(name.lastIndexOf(u':') + 1);   // without the namespace
        }
    return QStringLiteral("(no screen)");
}

// Which field of its screen it is: two fields of one screen with the same name and pad (an
// empty name, often) are told apart by their order.
QString fieldKey(TextField* field)
{
    const QString name = field->objectName();
    int ordinal = 0;
    QWidget* owner = field->window();
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<ViewController*>(w)) {
            owner = w;
            break;
        }
    for (TextField* other : owner->findChildren<TextField*>()) {
        if (other == field) break;
        if (other->objectName() == name && other->keyboardType() == field->keyboardType()) ++ordinal;
    }
    return ownerOf(field) + u'/' + name + u'/' + QString::number(int(field->keyboardType())) + u'#' +
           QString::number(ordinal);
}

// What a trader sees of the shown windows: each widget's visibility, enabled state and
// text, where the focus is, and the alert on top. Keyed by the widget's place, so two states
// compare widget by widget.
using ScreenState = QMap<QString, QString>;

void describe(QWidget* w, const QString& place, ScreenState& out)
{
    QString text;
    if (auto* l = qobject_cast<Label*>(w)) text = l->text();
    else if (auto* b = qobject_cast<Button*>(w)) text = b->title();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) text = p->toPlainText();
    out.insert(place, QString::number(w->isVisible()) + QString::number(w->isEnabled()) + u'|' + text);
    int i = 0;
    for (QObject* child : w->children())
        if (auto* c = qobject_cast<QWidget*>(child))
            describe(c, place + u'/' + QLatin1String(c->metaObject()->className()) + u':' + c->objectName() + u'#' +
                            QString::number(i++),
                     out);
}

ScreenState screenState()
{
    ScreenState out;
    int i = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) describe(top, QLatin1String(top->metaObject()->className()) + QString::number(i++), out);
    QWidget* focus = QApplication::focusWidget();
    out.insert(QStringLiteral("(focus)"), focus ? QLatin1String(focus->metaObject()->className()) + u':' +
                                                      focus->objectName()
                                                : QString());
    const AlertController* alert = AlertController::topAlert();
    out.insert(QStringLiteral("(alert)"), alert ? alert->title() + u'|' + alert->message() : QString());
    return out;
}

// The places whose state differs between two states, leaving out those that move on their
// own (a clock, a moving price).
QStringList changedPlaces(const ScreenState& from, const ScreenState& to, const QSet<QString>& moving)
{
    QStringList out;
    QSet<QString> places(from.keyBegin(), from.keyEnd());
    for (auto it = to.keyBegin(); it != to.keyEnd(); ++it) places.insert(*it);
    for (const QString& place : places)
        if (!moving.contains(place) && from.value(place) != to.value(place)) out << place + u'=' + to.value(place);
    out.sort();
    return out;
}

// The places of the shown windows that change while nothing is done.
QSet<QString> movingPlaces()
{
    const ScreenState before = screenState();
    pumpFor(40);
    settle();
    const ScreenState after = screenState();
    QSet<QString> moving;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key()) != it.value()) moving.insert(it.key());
    for (auto it = before.keyBegin(); it != before.keyEnd(); ++it)
        if (!after.contains(*it)) moving.insert(*it);
    return moving;
}

// The box whose tick opens a locked field, ticked as a trader ticks it: of the buttons on
// the field's own row, nearest first, the first that a tap selects and that opens the
// field (a box stands on its field's row; the form's other buttons, a submit among them,
// are never tapped). A tap that selects without opening the field is taken back. Null
// when none opens it.
Button* tickOpening(TextField* field)
{
    QList<Button*> beside;
    const QRect row = field->geometry();
    for (Button* b : field->parentWidget()->findChildren<Button*>(Qt::FindDirectChildrenOnly)) {
        const int middle = b->geometry().center().y();
        if (b->isVisible() && b->isEnabled() && !b->isSelected() && middle >= row.top() && middle <= row.bottom())
            beside << b;
    }
    const QPoint at = field->geometry().center();
    std::stable_sort(beside.begin(), beside.end(), [at](const Button* a, const Button* b) {
        return (a->geometry().center() - at).manhattanLength() < (b->geometry().center() - at).manhattanLength();
    });
    const QPointer<TextField> guard(field);
    for (const QPointer<Button> box : beside) {
        if (!box || !box->isVisible() || !box->isEnabled()) continue;
        tap(box, box->rect().center());
        settle();
        AlertController::dismissPresentedAlerts();
        settle();
        readDialog();   // a form under the alerts takes keys again
        if (!guard) return nullptr;
        if (!box) continue;
        if (box->isSelected() && guard->isEnabled()) return box;
        if (box->isSelected()) {
            tap(box, box->rect().center());
            settle();
        }
    }
    return nullptr;
}

// A locked field's box ticked; where the screen takes no tick before the figures it is
// measured from (a stop needs its price), the empty pad fields beside it are typed in
// first, as a trader fills a form before he ticks a stop.
Button* tickOpeningFilled(TextField* field)
{
    const QPointer<TextField> guard(field);
    if (Button* box = tickOpening(field)) return box;
    if (!guard) return nullptr;
    bool filled = false;
    for (TextField* other : field->parentWidget()->findChildren<TextField*>(Qt::FindDirectChildrenOnly))
        if (other != field && other->hasPad() && other->isEnabled() && other->isVisible() && other->text().isEmpty()) {
            input::typeKeys(other, u("1"));
            filled = true;
        }
    settle();
    return filled && guard ? tickOpening(guard) : nullptr;
}

// Every text field of the gallery's screens that `wanted` takes, each field once over the
// whole walk: first those the screen opens with; then, where only enabled fields are
// wanted, each shown field locked behind a box (a stop, a price spread), its box ticked
// for the visit and unticked after it.
template <typename Visit>
void walkGalleryFields(QSet<QString>& met, bool (*wanted)(const TextField&), bool enabledOnly, Visit visit)
{
    HttpExchange::setCurrent(registeredGallery().exchange);
    // The dialogs' guard time passes on a clock the walk moves: the trader reads each screen
    // (a card, a sheet, a laid page) before he types in it.
    Clock::setCurrent(std::make_shared<ManualClock>());
    for (const GalleryEntry& e : registeredGallery().entries) {
        std::unique_ptr<QWidget> window(e.make());
        ASSERT_NE(window, nullptr) << qPrintable(e.group + u'-' + e.name);
        window->show();
        settle();
        readDialog();
        QList<QPointer<TextField>> fields, locked;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            for (TextField* f : top->findChildren<TextField*>()) {
                if (!wanted(*f)) continue;
                const QString key = fieldKey(f);
                if (met.contains(key)) continue;
                if (enabledOnly && !f->isEnabled()) continue;
                met.insert(key);
                fields << f;
            }
        }
        for (const QPointer<TextField>& field : fields) {
            if (!field) continue;
            SCOPED_TRACE(qPrintable(e.group + u'-' + e.name + u' ' + fieldKey(field)));
            readDialog();
            visit(field);
        }
        // The screen as the visits left it: a screen may have built its form anew meanwhile.
        if (enabledOnly)
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible())
                    for (TextField* f : top->findChildren<TextField*>())
                        if (wanted(*f) && !f->isEnabled() && f->isVisible() && !met.contains(fieldKey(f))) locked << f;
        for (const QPointer<TextField>& field : locked) {
            if (!field || met.contains(fieldKey(field))) continue;
            const QPointer<Button> box = field->isEnabled() ? nullptr : tickOpeningFilled(field);
            if (!field || !field->isEnabled()) continue;
            met.insert(fieldKey(field));
            SCOPED_TRACE(qPrintable(e.group + u'-' + e.name + u' ' + fieldKey(field) + u(" opened by a tick")));
            readDialog();
            visit(field);
            if (!box || !field) continue;
            tap(box, box->rect().center());
            settle();
            ASSERT_TRUE(field) << "the untick took the field away";
            EXPECT_FALSE(field->isEnabled()) << "unticked, the box leaves its field open";
        }
        window.reset();
        AlertController::dismissPresentedAlerts();
        settle();
    }
}

// The field emptied and its editing begun anew: a deletion takes keys again after a
// refused one.
void restart(TextField* field, const QString& text = QString())
{
    field->setText(text);
    field->setCursorPosition(int(text.size()));
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &del);
}

class NumberFieldsTest : public QorvTest {};

} // namespace

TEST_F(NumberFieldsTest, EveryNumberFieldTakesFullWidthDigitsAsPlainOnesEveryWay)
{
    QSet<QString> met;
    walkGalleryFields(met, [](const TextField& f) { return f.hasPad() && !f.isReadOnly(); }, true,
                      [](const QPointer<TextField>& field) {
        const bool decimal = field->keyboardType() == TextField::KeyboardType::DecimalPad;
        const QString original = field->text();
        const QStringList plains = decimal ? QStringList{u("12"), u("1.5"), u("3")} : QStringList{u("12"), u("3")};
        for (const QString& plain : plains) {
            // What the same digits typed plain, key by key, leave: the screen's rule alone.
            restart(field);
            input::typeKeys(field, plain);
            const QString typed = field->text();
            for (const auto& way : input::kWays) {
                SCOPED_TRACE(std::string(way.name) + " of " + plain.toStdString());
                restart(field);
                way.enter(field, fullWidth(plain));
                ASSERT_TRUE(field) << "the screen took its field away";
                // A paste goes in whole or not at all; keys and commits as keys do.
                const bool refusedWhole = way.pasted && typed != plain;
                EXPECT_EQ(field->text(), refusedWhole ? QString() : typed);
                // Over a selection: the whole text gives way to the entry.
                restart(field, u("9"));
                field->selectAll();
                input::typeKeys(field, plain.left(1));
                const QString overTyped = field->text();
                restart(field, u("9"));
                field->selectAll();
                way.enter(field, fullWidth(plain.left(1)));
                EXPECT_EQ(field->text(), overTyped) << "over a selection";
            }
        }
        // A letter, a digit of another script, full-width or plain, goes in no way.
        for (const QString& refused : {u("ａ"), u("x"), u("٣")}) {
            for (const auto& way : input::kWays) {
                SCOPED_TRACE(std::string(way.name) + " of a character the pad has no key for");
                restart(field, u("1"));
                way.enter(field, refused);
                ASSERT_TRUE(field) << "the screen took its field away";
                EXPECT_EQ(field->text(), u("1"));
            }
        }
        for (const QChar c : field->text()) EXPECT_TRUE(padHasKey(*field, c)) << field->text().toStdString();
        restart(field, original);
    });
    // The walk meets the number fields of the forms that once sent full-width digits (the
    // ratio allotment's quantity among them, a field that had no number keyboard at all),
    // the second of two fields of one screen that share an empty name and a pad, the fields
    // a tick opens, and those of the panels and forms a tap brings up. A key is the
    // screen, the field's name, its pad (1 number, 2 decimal) and its place among the
    // screen's fields of that name and pad; one ending in '/' stands for any pad and place.
    const char* const reached[] = {
        "IssueM6_IssueOrderVC/issueQuantityTF/",
        "IssueM6_ReissueCommoditySureVC/quantityTF/",
        "QuoteM6_ZJJC_ViewController//1#1",             // the quote limit open's validity, after its quantity
        "ReactM6_ZJJC_ViewController//1#1",             // and react's
        "QuoteM6_ZJJC_ViewController//2#1",             // its stops, each opened by its tick
        "QuoteM6_ZJJC_ViewController//2#2",
        "Quote_ZJJC_ViewController//2#1",
        "ReactM6_ZJZPViewController/tf_stoploss/",      // react's limit delisting stops
        "ReactM6_ZJZPViewController/tf_stopprofit/",
        "ReactM6_SJZPViewController/txMaxDiffer/",      // a market delisting's price spread
        "ReactM6_GDBJSViewController/txMaxDiffer/",
        "QuoteM6_ZDPC_ViewController//2#1",             // the designated close's stop panel
        "Quote_ZDPC_ViewController//2#1",
        "QuoteM6_HoldingQueryVC//1#1",                  // the holdings' close and stop panels
        "QuoteM6_HoldingDetailsQueryVC//2#1",
        "Quote_HoldingDetailsQueryVC//1#1",
        "Quote_HoldingDetailsQueryVC//2#0",
        "TimebargainM6_BuyAndSellInterfaceForQuotationVC//1#0",   // a quick panel's quantity
        "TimebargainM6_BuyAndSellInterfaceForQuotationVC//2#0",   // and price
        "YR_TurnDateBuyAndSellInterfaceForQuotationVC//2#0",
        "DirectSellM6_BottomWindowVC/delistCountTextField/",      // the settlement offers' count
        "TimebargainM6_BottomWindowVC/delistCountTextField/",
        "YR_TurnDateDelayVC//2#0",                      // the declaration form's price
    };
    for (const char* field : reached) {
        const QString wantedKey = QLatin1String(field);
        bool found = false;
        for (const QString& key : met)
            found = found || (wantedKey.endsWith(u'/') ? key.startsWith(wantedKey) : key == wantedKey);
        EXPECT_TRUE(found) << field;
    }
    int seconds = 0;
    for (const QString& key : met) seconds += key.endsWith(QLatin1String("#1"));
    EXPECT_GT(seconds, 0) << "fields that share a name and a pad are each met";
}

// A screen's check of a change only judges: every field of every screen the gallery draws
// whose screen set a check is asked the same questions twice, and answers alike each time,
// while its screen stays as it was (no dot shown, nothing counted or completed, nothing
// presented, the focus where it was).
TEST_F(NumberFieldsTest, EveryChangeCheckOnlyJudges)
{
    QSet<QString> met;
    QSet<QString> checked;
    walkGalleryFields(met, [](const TextField& f) { return f.hasShouldChangeCharacters(); }, false,
                      [&checked](const QPointer<TextField>& field) {
        checked.insert(ownerOf(field));
        const QString now = field->text();
        const int end = int(now.size());
        struct Question {
            QString current;
            int location, length;
            QString replacement;
        };
        QList<Question> questions = {
            {now, end, 0, u("1")},       {now, end, 0, u("12")},     {now, 0, end, u("3")},
            {now, 0, 0, u("-")},         {now, end, 0, u(".")},      {now, end, 0, u("a")},
            {now, end, 0, u("123456")},  {u(""), 0, 0, u("1")},      {u("12345"), 5, 0, u("6")},
            {u("12345"), 0, 5, u("7")},  {u("-5"), 0, 2, u("3")},    {u("123456"), 5, 1, u("")},
        };
        if (end > 0) questions.append({now, end - 1, 1, QString()});
        // What the screen loads as it opens (a quotation on a worker) lands first: only what
        // asking brings may change it afterwards.
        while (!DispatchQueue::global().waitForDone(5)) pumpFor(5);
        pumpFor(100);
        settle();
        const QSet<QString> moving = movingPlaces();
        const ScreenState before = screenState();
        for (const Question& q : questions) {
            SCOPED_TRACE(qPrintable(u'"' + q.current + u("\" ") + QString::number(q.location) + u',' +
                                    QString::number(q.length) + u(" \"") + q.replacement + u'"'));
            const bool first = field->acceptsChange(q.current, q.location, q.length, q.replacement);
            const bool second = field->acceptsChange(q.current, q.location, q.length, q.replacement);
            EXPECT_EQ(first, second) << "asked again, the check answers otherwise";
        }
        ASSERT_TRUE(field) << "asking took the field away";
        EXPECT_EQ(changedPlaces(before, screenState(), moving), QStringList()) << "asking changed the screen";
    });
    // The screens that set a check, one for each place a check is set: the sweep asks each.
    const char* const setters[] = {
        "TradeManager_BindingSetPasswordVC",       // the six-dot entry of the set-up
        "TradeManager_BindingPWKeyboardVC",        // and of the keyboard
        "CustomMarket_FeedBackVC",                 // the contact's length
        "BankM6_ChangeFundPasswordVC",             // the fund passwords
        "BankM6_ChangeUserInfoVC",                 // the certificate and the name
        "BankM6_FundTransferVC",                   // the amount and the fund password
        "BankM6_InFundVC",                         // the bank form's amount and the code
        "BankM6_OutFundVC",                        // the bank form's passwords
        "TimebargainM6_SettlementDeclarationVC",   // the counts and the signed premium
        "SaleM6_OneStepSettlementVC",              // the consignee's lengths
    };
    for (const char* screen : setters) EXPECT_TRUE(checked.contains(QLatin1String(screen))) << screen;
    QStringList all(checked.begin(), checked.end());
    all.sort();
    std::printf("screens with a change check: %s\n", qPrintable(all.join(u(", "))));
}
