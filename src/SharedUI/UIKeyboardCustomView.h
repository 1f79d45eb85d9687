#pragma once
// The toolbar above the keyboard of every order form and input screen: a flexible space
// and the done item ("确定" of the main bundle, tag 3). A screen makes one, as wide as its
// view and 38 high, becomes its delegate and sets it as the accessory view of each of its
// text fields; the delegate's toolbarButtonTap() hears the tapped item.
#include "platform/WeakDelegate.h"
#include "SharedUI/UtilBundle.h"
#include "platform/ui/BarButtonItem.h"

#include <QRectF>
#include <QWidget>

namespace qorv {

class UIKeyboardViewDelegate {
public:
    virtual ~UIKeyboardViewDelegate() = default;
    // A delegate that keeps this as it is hears nothing.
    virtual void toolbarButtonTap(BarButtonItem* item) { Q_UNUSED(item); }
};

class UIKeyboardCustomView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDoneTag = 3;
    static constexpr int kHeight = 38;

    // initWithFrame:
    explicit UIKeyboardCustomView(const QRectF& frame, QWidget* parent = nullptr);

    Toolbar* keyboardToolbar() const { return toolbar_; }
    BarButtonItem* doneItem() const { return done_; }
    UIKeyboardViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIKeyboardViewDelegate* delegate) { delegate_ = delegate; }
    // Forwards the tapped item to the delegate.
    void toolbarButtonTap(BarButtonItem* item);

    // What a base screen's addToolbarToKeyboard does: one toolbar, as wide as root and 38
    // high, on every text field and text view under root. The toolbar belongs to root.
    static UIKeyboardCustomView* addToolbarToKeyboard(QWidget* root, UIKeyboardViewDelegate* delegate);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    Toolbar* toolbar_;
    BarButtonItem* done_;
    WeakDelegate<UIKeyboardViewDelegate> delegate_;
};

} // namespace qorv
