#pragma once
// The alert sheet into which a screen embeds its own content view: a title, the content,
// a confirm button in the caller's colour and a cancel button, over a dimmed background.
// Confirm runs its block and leaves the sheet up (the block dismisses it when done); cancel
// and a tap on the background run the cancel block and dismiss the sheet. The sheet goes
// with the module's session it was built in: once that session ends it closes as a cancel
// would, and a confirm tap after the end runs nothing and tells the trader so.
#include "TradeKit/ConfirmationSession.h"
#include "TradeKit/KeyboardLift.h"
#include "TradeKit/ModuleBaseVC.h"

#include <functional>

namespace qorv {

class Button;
class Label;

class CustomAlertVC : public ModuleBaseVC {
    Q_OBJECT
public:
    // The sheet is this much taller than its content (title and buttons).
    static constexpr int kChromeHeight = 107;

    CustomAlertVC(ModuleProfile module, Hooks hooks, QWidget* parent = nullptr);

    std::function<void()> confirmBlock;
    std::function<void()> cancelBlock;

    // After the sheet is presented (its outlets exist once its view is loaded).
    void initBaseViewWithTitle(const QString& title, const QString& confirmTitle, const QColor& confirmColor,
                               const QString& cancelTitle, QWidget* customAlertView, double customAlertViewHeight);
    void buttonConfirmClick();
    void buttonCancelClick();
    void hideAlertView();

    QWidget* backView() const { return backView_; }
    QWidget* mainView() const { return mainView_; }
    QWidget* alertContentView() const { return content_; }
    Label* alertTitleLabel() const { return titleLabel_; }
    Button* confirmButton() const { return confirm_; }
    Button* cancelButton() const { return cancel_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeForEndedSession() override { hideAlertView(); }

private:
    void layoutSheet();

    QWidget* backView_;
    QWidget* mainView_;
    QWidget* content_;
    Label* titleLabel_;
    Button* confirm_;
    Button* cancel_;
    // The caller's content: it follows the sheet's width whenever the sheet is laid out.
    QPointer<QWidget> customView_;
    KeyboardLift* keyboardLift_;
    int sheetHeight_ = kChromeHeight;
    const ConfirmationSession session_;
};

} // namespace qorv
