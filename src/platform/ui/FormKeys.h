#pragma once
// Return through a form, as the phone keyboard's "next" and "go" keys: in each field but
// the last, Return moves the editing to the next shown field; in the last shown field it
// ends the editing and presses the form's submit button (when shown and enabled), as a tap
// on it would. A trader who types the last value and presses Return has asked for the
// form's action.
//
// GUI thread only.
#include <QList>

class QAbstractButton;

namespace qorv {

class TextField;

namespace FormKeys {
void chain(const QList<TextField*>& fields, QAbstractButton* submit);
} // namespace FormKeys

} // namespace qorv
