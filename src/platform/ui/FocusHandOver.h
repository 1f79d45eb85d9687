#pragma once
// While the focus passes to another widget (a click into the next field), the widget that
// leaves ends its editing before the next one begins, as on the phone, where the next
// field is not yet first responder then. Qt has already moved the focus when it tells the
// field that leaves, so an end of editing asked for inside that step (InputViews'
// endEditing or resignFirstResponder, from a screen that ends all editing when a field is
// done) would take the focus from the field just clicked, and the keys typed next would go
// nowhere. A field announcing its end of editing holds one of these meanwhile; the
// arriving widget then keeps its focus.
#include <QPointer>
#include <QWidget>

namespace qorv {

class FocusHandOver {
public:
    explicit FocusHandOver(QWidget* arriving);
    ~FocusHandOver();
    FocusHandOver(const FocusHandOver&) = delete;
    FocusHandOver& operator=(const FocusHandOver&) = delete;

    // The widget the focus is passing to now, or nullptr.
    static QWidget* arriving();

private:
    QPointer<QWidget> previous_;
};

} // namespace qorv
