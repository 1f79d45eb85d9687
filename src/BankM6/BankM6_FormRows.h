#pragma once
// What the contract and transfer forms share: fields that report their editing to the
// screen's keyboard handling, flags read as numbers, and captioned rows laid out top down
// where a hidden row takes no height.
#include <QList>
#include <QString>

class QWidget;

namespace qorv {

class BankKit_BaseVC;
class Button;
class Label;
class TextField;

// A field of the screen's form named `name`, lifted above the keyboard while edited.
TextField* bankM6FormField(BankKit_BaseVC* screen, const QString& name);
// A picker field: only its wheel changes it, and it shows no caret.
TextField* bankM6PickerField(BankKit_BaseVC* screen, const QString& name);
// Whether a catalogue flag's integer value is the one given ("0", " 0 ", "-01" is -1): a
// flag that is no integer (a word, "1.0", a full-width digit, blank or left out) is none of
// its values, so what it would allow is not offered.
bool bankM6FlagIs(const QString& flag, int value);

struct BankM6FormRow {
    Label* caption;
    QWidget* field;   // may carry a trailing widget in `extra`
    bool shown = true;
    int height = 40;
    QWidget* extra = nullptr;   // a button or mark right of the field (60 wide)
};
// The red "get code" button with its caption inside, under `parent`. The caption shrinks to
// fit, so the count-down's longer "60秒重新获取" reads whole on the narrow button.
Button* bankM6CodeButton(QWidget* parent, const QString& caption, Label** captionLabel);
// An SMS code sent (a code request's successful reply): the code field emptied, the code
// button counted down for 60 seconds on the clock with its caption, and the trader told.
void bankM6CodeSent(BankKit_BaseVC* screen, TextField* codeField, Button* codeButton, Label* codeCaption);
inline constexpr int kBankM6CodeCountdownSeconds = 60;

// Lays the rows out from `top` across `width`; hidden rows and their widgets are hidden.
// Returns the bottom of the last shown row.
int bankM6LayoutRows(const QList<BankM6FormRow>& rows, int top, int width);

} // namespace qorv
