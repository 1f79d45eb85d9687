#pragma once
// The bottom sheet of delivery and listing screens.
#include "platform/ui/ViewController.h"
#include "TradeKit/KeyboardLift.h"
#include "TradeKit/ModuleProfile.h"

#include <QPointer>
#include <functional>

namespace qorv {

// A window whose panel slides up from the bottom over a dimmed background; a tap on the
// background closes it. While a text field of the panel is being edited, the panel stands
// on the keyboard (the window's input panel) instead of behind it, so the field and the
// buttons under it stay in sight; it goes back down when the editing ends.
class BottomWindowVC : public ViewController {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 500;
    static constexpr int kKeyboardMs = 300;

    explicit BottomWindowVC(QWidget* parent = nullptr);

    QWidget* bottomView() const { return bottom_; }
    QWidget* backgroundView() const { return background_; }
    int bottomViewHeight() const { return height_; }
    qreal backgroundAlpha() const { return alpha_; }

    // The sheet works on the module's running session: once it ends the sheet closes at once
    // (no slide), and a tap racing the close sends nothing (ConfirmationSession::guardSheet).
    void followSessionOf(const ModuleProfile& module);
    // Puts view into the panel, out of sight below the window until it has appeared.
    void initBottomWindowWith(QWidget* view, double height);
    void showBottomWindow();
    // Slides the panel out, dismisses the window, then runs completion (may be empty).
    void hideBottomWindow(std::function<void(bool finished)> completion);
    void tapBackgroundView();

    // A keyboard that high came up: the panel moves up by as much ("keyboardWasShown:").
    void keyboardWasShown(int keyboardHeight);
    // The panel goes back to the window's bottom.
    void recoverViewFrame();
    // How far the panel stands above the window's bottom for a keyboard now.
    int keyboardLift() const { return lift_->target(); }

protected:
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(qreal shown);

    QWidget* background_;
    QWidget* bottom_;
    QPointer<QWidget> content_;
    int height_ = 0;
    qreal shown_ = 0;   // 0: below the window, 1: in place
    qreal alpha_ = 0;
    KeyboardLift* lift_;
};

} // namespace qorv
