#pragma once
// A one-line text field with what the screens ask of the phone's: a placeholder colour,
// a check of each change before it is taken (textField:shouldChangeCharactersInRange:
// replacementString:), keyboard types that limit what can be typed, and the editing
// signals. Input views and the keyboard toolbar attach through InputViews.
//
// A pad (the number, decimal and phone keyboards) has plain keys only: whatever reaches the
// field, a key, a paste or an input method's commit, goes in with its full-width keys as the
// plain ones ("１２．５" is "12.5", "＋８６" on a phone pad "+86"), and every character the
// pad has no key for is refused. The change check a screen sets judges that plain text, on
// top.
#include <QColor>
#include <QLineEdit>
#include <QPoint>
#include <functional>
#include <optional>

namespace qorv {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    enum class KeyboardType { Default, NumberPad, DecimalPad, PhonePad, Ascii };
    // Asked before a change: the text now, the changed range and its replacement; false
    // refuses it. A check only judges: it changes nothing, and asked again it answers alike,
    // for the field may ask it any number of times (a key, a paste and an input method's
    // commit ask differently). What a screen shows, counts or completes from the field
    // follows the text after the change (textChanged).
    using ShouldChange = std::function<bool(const QString& current, int location, int length, const QString& replacement)>;

    explicit TextField(QWidget* parent = nullptr);

    void setPlaceholderColor(const QColor& color);
    QColor placeholderColor() const { return placeholderColor_; }
    void setTextColor(const QColor& color);
    void setKeyboardType(KeyboardType type);
    KeyboardType keyboardType() const { return keyboardType_; }
    // Whether the keyboard is a pad (number, decimal or phone).
    bool hasPad() const;
    // A number or decimal pad with a minus key, for a signed figure: it takes "-" (and the
    // full-width minus as it); where the minus may stand is the change check's to say.
    void setTakesSign(bool takes) { takesSign_ = takes; }
    bool takesSign() const { return takesSign_; }
    // The text with each full-width character whose plain form is a key of the pad (a digit,
    // the point, the phone pad's "+", "*", "#"..., the minus with sign) as that key; other
    // characters as they are.
    static QString plainKeys(const QString& typed, KeyboardType pad, bool sign = false);
    void setShouldChangeCharacters(ShouldChange check) { shouldChange_ = std::move(check); }
    bool hasShouldChangeCharacters() const { return bool(shouldChange_); }
    // The return key ends the editing of the field once shouldReturn has gone out, as a
    // delegate whose textFieldShouldReturn: resigns the field; off (the start), the field
    // keeps the focus.
    void setResignsOnReturn(bool resigns) { resignsOnReturn_ = resigns; }
    bool resignsOnReturn() const { return resignsOnReturn_; }
    // Offers the edit menu (copy, paste, select...) or nothing at all.
    void setEditMenuEnabled(bool enabled);
    bool isEditMenuEnabled() const { return editMenu_; }

    // Types text at the cursor as a keypad would, through the change check.
    void insertText(const QString& text);
    void deleteBackward();
    // Types one key as a number pad does: through the change check, over the selection if
    // there is one. A key the field refuses stops the keys after it until the trader
    // deletes, the field empties, its editing begins anew or the cursor or selection moves
    // (the trader then types somewhere else), except a 0 refused in front of
    // the number: that is the leading zero a count does not take, and dropping it leaves
    // the number typed, so the keys after it still count ("05" holds 5).
    // On a pad the key goes in plain (a full-width digit is its plain one).
    void typeKey(const QString& key);
    // Pastes text at the cursor, or over the selection: on a pad its characters, plain, are
    // judged in turn as keys, each through the change check, so "２００" pasted into a count
    // that takes one digit at a time holds 200. A character refused refuses the paste whole
    // (a refused 0 in front of the number is dropped, as typeKey drops it): a paste is never
    // kept in part, since the part kept would be a different number. What is taken goes in
    // as one edit, the check asked once per character. Off a pad the text goes in as one
    // edit.
    void pasteText(const QString& text);

    // Whether a change to the text is accepted (the check and the keyboard type).
    bool acceptsChange(const QString& current, int location, int length, const QString& replacement) const;

signals:
    void didBeginEditing();
    void didEndEditing();
    void shouldReturn();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // On a pad an input method's commit is typed, a character at a time, as keys are
    // (typeKey()); its composition is shown as the method sends it.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor placeholderColor_;
    KeyboardType keyboardType_ = KeyboardType::Default;
    bool takesSign_ = false;
    ShouldChange shouldChange_;
    bool editMenu_ = true;
    bool resignsOnReturn_ = false;
    QString lastText_;
    // A number pad has no letters: a key it cannot take stops the keys after it too (see
    // typeKey()), so "1e400" typed on a keyboard holds 1, never the 1400 that dropping the
    // letter alone would leave.
    bool refusingKeys_ = false;
    // Where the refused key stood: the cursor (or the selection's start) and the selection's
    // length.
    QPoint refusedAt_;
    // Set by the change check when it refuses a change.
    bool changeRefused_ = false;
    // The text a paste leaves, its characters already judged (pasteText()).
    std::optional<QString> judged_;
    friend class TextFieldValidator;
};

} // namespace qorv
