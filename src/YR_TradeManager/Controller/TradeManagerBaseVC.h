#pragma once
// The base of every trade-management screen: a white title, one keyboard toolbar shared
// by all of the screen's fields, keeping a registered field above the keyboard, a
// blocking activity indicator and market logos behind a placeholder.
//
// The desktop has no on-screen keyboard (Keyboard::frame() is empty), so nothing calls
// keyboardWasShown() in the running client; it keeps the phone's rule for whoever reports
// a keyboard edge.
#include "SharedUI/UIKeyboardCustomView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

namespace qorv {

class ImageView;

class TradeManagerBaseVC : public ViewController, public UIKeyboardViewDelegate {
    Q_OBJECT
public:
    explicit TradeManagerBaseVC(QWidget* parent = nullptr);

    // A clear title view, 44 high and 150 wide or as wide as a longer title wants, with the
    // text white, centred, in 18 points; squeezed by the bar's buttons or a narrow window,
    // the text is set smaller before it is cut.
    void setNavigationItemTitle(const QString& title);
    // The keyboard toolbar on every text field and text view the screen holds now.
    void addToolbarToKeyboard();
    // The field the next keyboard appearance must leave visible (used once).
    void adaptKeyboardHeightByTextField(QWidget* field);
    // A keyboard whose top edge lies at keyboardTop (window coordinates) is about to show.
    void keyboardWasShown(qreal keyboardTop);
    // Ends editing and puts the window's root view back at the top.
    void recoverViewFrame();
    void toolbarButtonTap(BarButtonItem* item) override;

    // While shown, the screen takes no touches.
    void showActivityIndicatorView();
    void hideActivityIndicatorView();
    ProgressHUD* activityIndicatorView() const { return indicator_; }

    static void setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer);

protected:
    // The toolbar's done item; subclasses that add to it call this first.
    virtual void toolbarButtonTapWithTag(int tag);

private:
    QPointer<QWidget> editTextField_;
    QPointer<ProgressHUD> indicator_;
};

} // namespace qorv
