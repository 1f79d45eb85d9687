#pragma once
// A one-line text field with what the screens ask of the phone's: a placeholder colour,
// a check of each change before it is taken (textField:shouldChangeCharactersInRange:
// replacementString:), keyboard types that limit what can be typed, and the editing
// signals. Input views and the keyboard toolbar attach through InputViews.
#include <QColor>
#include <QLineEdit>
#include <QPoint>
#include <functional>

namespace qorv {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    enum class KeyboardType { Default, NumberPad, DecimalPad, PhonePad, Ascii };
    // Asked before a change: the text now, the changed range and its replacement; false refuses it.
    using ShouldChange = std::function<bool(const QString& current, int location, int length, const QString& replacement)>;

    explicit TextField(QWidget* parent = nullptr);

    void setPlaceholderColor(const QColor& color);
    QColor placeholderColor() const { return placeholderColor_; }
    void setTextColor(const QColor& color);
    void setKeyboardType(KeyboardType type);
    KeyboardType keyboardType() const { return keyboardType_; }
    void setShouldChangeCharacters(ShouldChange check) { shouldChange_ = std::move(check); }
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
    void typeKey(const QString& key);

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
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor placeholderColor_;
    KeyboardType keyboardType_ = KeyboardType::Default;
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
    friend class TextFieldValidator;
};

} // namespace qorv
