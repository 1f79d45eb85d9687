#include "platform/ui/TextField.h"

#include "platform/ui/FocusHandOver.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Style.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QValidator>

namespace qorv {

namespace {
bool plainDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a pad has a key for the character (off a pad every character is a key).
bool padKey(TextField::KeyboardType type, bool sign, QChar c)
{
    switch (type) {
    case TextField::KeyboardType::NumberPad:
        return plainDigit(c) || (sign && c == u'-');
    case TextField::KeyboardType::DecimalPad:
        return plainDigit(c) || c == u'.' || (sign && c == u'-');
    case TextField::KeyboardType::PhonePad:
        return plainDigit(c) || QStringLiteral("+*#-() ").contains(c);
    case TextField::KeyboardType::Ascii:
    case TextField::KeyboardType::Default:
        break;
    }
    return true;
}

// The plain character a full-width one stands for (the full-width forms block and the
// ideographic space), or the character itself.
QChar halfWidth(QChar c)
{
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) return QChar(char16_t(c.unicode() - 0xFEE0));
    if (c.unicode() == 0x3000) return QLatin1Char(' ');
    return c;
}
} // namespace

// Turns each proposed text into the range/replacement question the screens answer.
class TextFieldValidator : public QValidator {
public:
    explicit TextFieldValidator(TextField* field) : QValidator(field), field_(field) {}
    State validate(QString& input, int&) const override
    {
        const QString& old = field_->lastText_;
        if (input == old) return Acceptable;
        // A paste whose characters were judged in turn (pasteText()): the text they leave.
        if (field_->judged_ && input == *field_->judged_) return Acceptable;
        int location = editStart;
        int length = editLength;
        QString replacement;
        // The edit made where the cursor or the selection stood: a key or a paste over a
        // selection replaces it, even where the text it leaves shares characters with the
        // text it took ("0" over "70" is that 0 typed, not the 7 deleted).
        const int kept = int(old.size()) - length;
        if (location >= 0 && length >= 0 && location + length <= old.size() && input.size() >= kept &&
            (length > 0 || input.size() > old.size()) && input.startsWith(QStringView(old).left(location)) &&
            input.endsWith(QStringView(old).mid(location + length))) {
            replacement = input.mid(location, input.size() - kept);
        } else {
            // Any other edit (a deletion at the cursor): the least change that gives the text.
            int prefix = 0;
            while (prefix < old.size() && prefix < input.size() && old[prefix] == input[prefix]) ++prefix;
            int suffix = 0;
            while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
                   old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
                ++suffix;
            location = prefix;
            length = int(old.size()) - prefix - suffix;
            replacement = input.mid(prefix, input.size() - prefix - suffix);
        }
        if (field_->acceptsChange(old, location, length, replacement)) return Acceptable;
        field_->changeRefused_ = true;
        return Invalid;
    }

    // The cursor, or the selection, where the next edit goes.
    int editStart = 0;
    int editLength = 0;

private:
    TextField* field_;
};

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setFont(Fonts::system(15));
    auto* check = new TextFieldValidator(this);
    setValidator(check);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        lastText_ = t;
        if (t.isEmpty()) refusingKeys_ = false;
    });
    // Where the next edit goes, kept as the cursor and the selection move: the field tells
    // of them after it has checked an edit, so the check still sees where the edit began.
    const auto track = [this, check] {
        check->editStart = hasSelectedText() ? selectionStart() : cursorPosition();
        check->editLength = hasSelectedText() ? int(selectedText().size()) : 0;
    };
    connect(this, &QLineEdit::cursorPositionChanged, check, track);
    connect(this, &QLineEdit::selectionChanged, check, track);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        QPointer<TextField> self(this);
        emit shouldReturn();
        if (self && resignsOnReturn_) InputViews::resignFirstResponder(this);
    });
}

void TextField::setPlaceholderColor(const QColor& color)
{
    placeholderColor_ = color;
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, color);
    setPalette(pal);
}

void TextField::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void TextField::setKeyboardType(KeyboardType type)
{
    keyboardType_ = type;
}

bool TextField::hasPad() const
{
    return keyboardType_ == KeyboardType::NumberPad || keyboardType_ == KeyboardType::DecimalPad ||
           keyboardType_ == KeyboardType::PhonePad;
}

QString TextField::plainKeys(const QString& typed, KeyboardType type, bool sign)
{
    QString out = typed;
    for (QChar& c : out) {
        const QChar plain = halfWidth(c);
        if (plain != c && padKey(type, sign, plain)) c = plain;
    }
    return out;
}

void TextField::setEditMenuEnabled(bool enabled)
{
    editMenu_ = enabled;
    setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

bool TextField::acceptsChange(const QString& current, int location, int length, const QString& replacement) const
{
    if (hasPad() || keyboardType_ == KeyboardType::Ascii)
        for (QChar c : replacement) {
            // A pad's keys are the plain ones: a full-width key has been made plain before it
            // gets here, and a digit of any other script is no key of the pad.
            if (keyboardType_ == KeyboardType::Ascii ? c.unicode() > 127 : !padKey(keyboardType_, takesSign_, c))
                return false;
        }
    return !shouldChange_ || shouldChange_(current, location, length, replacement);
}

void TextField::insertText(const QString& typed)
{
    // The validator asks acceptsChange().
    QLineEdit::insert(hasPad() ? plainKeys(typed, keyboardType_, takesSign_) : typed);
}

void TextField::deleteBackward()
{
    backspace();
}

void TextField::typeKey(const QString& typed)
{
    const QString key = hasPad() ? plainKeys(typed, keyboardType_, takesSign_) : typed;
    // A cursor moved or a selection made since the refusal begins the editing anew: the
    // keys stopped are those that would have joined the refused one where it stood.
    const QPoint place(hasSelectedText() ? selectionStart() : cursorPosition(), int(selectedText().size()));
    if (refusingKeys_ && place != refusedAt_) refusingKeys_ = false;
    if (refusingKeys_) return;
    const QString before = text();
    const int at = place.x();
    changeRefused_ = false;
    insert(key);   // the validator asks acceptsChange()
    const bool refused = changeRefused_ && text() == before;
    const bool leadingZero = at == 0 && key == QLatin1String("0");
    refusingKeys_ = refused && !leadingZero;
    refusedAt_ = QPoint(hasSelectedText() ? selectionStart() : cursorPosition(), int(selectedText().size()));
}

void TextField::pasteText(const QString& pasted)
{
    if (!hasPad()) {
        insert(pasted);
        return;
    }
    // Typed in turn on the side first, each character asked once; the keys then go in as
    // one edit that carries those answers: a check is never asked the same thing twice, and
    // the screen sees the text the paste leaves once.
    QString text = this->text();
    int at = hasSelectedText() ? selectionStart() : cursorPosition();
    int span = hasSelectedText() ? int(selectedText().size()) : 0;
    QString keys;
    for (const QChar c : plainKeys(pasted, keyboardType_, takesSign_)) {
        const QString key(c);
        if (acceptsChange(text, at, span, key)) {
            text.replace(at, span, key);
            ++at;
            span = 0;
            keys += key;
        } else if (!(at == 0 && c == QLatin1Char('0'))) {
            emit inputRejected();
            return;
        }
    }
    if (keys.isEmpty()) return;
    judged_ = text;
    insert(keys);
    judged_.reset();
}

void TextField::focusInEvent(QFocusEvent* event)
{
    refusingKeys_ = false;
    QLineEdit::focusInEvent(event);
    emit didBeginEditing();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // Qt hands the focus over before it tells the field that leaves; a screen that ends
    // all editing when this field is done must not take it from the field clicked next.
    QWidget* next = QApplication::focusWidget();
    FocusHandOver handOver(next != this ? next : nullptr);
    QLineEdit::focusOutEvent(event);
    emit didEndEditing();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (!editMenu_ && (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
                       event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll))) {
        event->accept();   // no edit commands at all
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool returnKey = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
    if (returnKey && FormKeys::formOf(this)) {
        // The form's Return: what the screen wired to the field's own return goes first,
        // then the form's next field or its submit. The key stops here, so a dialog holding
        // the form does not press its default button a second time; a held key presses once.
        if (event->isAutoRepeat()) {
            event->accept();
            return;
        }
        QPointer<TextField> self(this);
        QLineEdit::keyPressEvent(event);
        if (self) FormKeys::returnIn(this);
        event->accept();
        return;
    }
    // A deletion takes keys again on every field: typeKey() may stop keys on any of them.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) refusingKeys_ = false;
    if (hasPad() && !isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if (hasPad() && !isReadOnly() && !event->text().isEmpty() && event->text().at(0).isPrint() &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        for (const QChar c : event->text()) typeKey(QString(c));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    if (hasPad() && isReadOnly()) {
        event->ignore();   // nothing is typed into it
        return;
    }
    if (!hasPad() || (event->commitString().isEmpty() && event->replacementLength() == 0)) {
        QLineEdit::inputMethodEvent(event);   // a composition only: nothing is typed yet
        return;
    }
    // The composition ends, and what the method takes back goes, before the commit is typed.
    QInputMethodEvent ending;
    if (event->replacementLength() > 0)
        ending.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&ending);
    for (const QChar c : event->commitString()) typeKey(QString(c));
    // A composition begun with the commit shows after what was typed.
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent next(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&next);
    }
    event->accept();
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    if (!editMenu_) {
        event->accept();
        return;
    }
    if (!hasPad()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    // The menu's paste is the field's own on a pad (pasteText()): the action the menu wired
    // to the line edit's paste is wired to it instead.
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { pasteText(QApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace qorv
