#pragma once
// Return through a form, as the phone keyboard's "next" and "go" keys, one rule for every
// form and sheet: in each field but the last, Return moves the editing to the next field
// the trader sees; in the last one it ends the editing and presses the form's submit
// button (when shown and enabled), as a tap on it would, so the same checks run and an
// order already out (its button locked) is not sent twice. A trader who types the last
// value and presses Return has asked for the form's action. A held Return presses once.
//
// A form is any widget that names its submit button here: a pushed page, a sheet, a
// panel embedded in another screen, a dialog (DialogKeys names its default button). Its
// fields are the shown, enabled, editable text fields inside it, in the order they are
// drawn (top to bottom, then left to right), less those of a form nested inside it.
//
//   FormKeys::setSubmit(this, submitButton);   // once the button exists
//
// GUI thread only.
class QAbstractButton;
class QLineEdit;
class QWidget;

namespace qorv {

namespace FormKeys {
// A null button removes the form's submit.
void setSubmit(QWidget* form, QAbstractButton* submit);
QAbstractButton* submitOf(const QWidget* form);
// The innermost form holding the field; nullptr when it is in none.
QWidget* formOf(const QWidget* field);
// Return in the field: the next field of its form takes the editing, or the last one ends
// and the submit is pressed. False when the field is in no form (the key is the field's).
bool returnIn(QLineEdit* field);
} // namespace FormKeys

} // namespace qorv
