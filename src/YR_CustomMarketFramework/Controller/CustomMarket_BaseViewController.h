#pragma once
// The base of the shell's screens: a white title, moving the screen up when the keyboard
// would cover the field being edited, and remote pictures through the image cache.
#include "SharedUI/UIKeyboardCustomView.h"
#include "platform/ui/ViewController.h"

#include <QPointer>

class QLineEdit;

namespace qorv {

class ImageView;

class CustomMarket_BaseViewController : public ViewController, public UIKeyboardViewDelegate {
    Q_OBJECT
public:
    explicit CustomMarket_BaseViewController(QWidget* parent = nullptr);

    // The navigation item's title becomes a white label of 18 points.
    void setNavigationItemTitle(const QString& title);
    // Hooks around requests; the shell shows no indicator of its own.
    virtual void showActivityIndicatorView() {}
    virtual void hideActivityIndicatorView() {}

    // The field the next keyboard must not cover.
    void adaptKeyboardHeightByTextField(QWidget* field);
    // The keyboard's top edge (window coordinates) as it will be once shown.
    void keyboardWasShown(int keyboardTop);
    void recoverViewFrame();
    // Tag 3 is the toolbar's done item.
    void toolbarButtonTap(int tag);
    void toolbarButtonTap(BarButtonItem* item) override;
    // The keyboard toolbar on every text field and text view of the screen.
    void addToolbarToKeyboard();

    // How far the screen moves up so a field whose top is at fieldTop stays 64 points
    // above a keyboard whose top is at keyboardTop (0: no move).
    static int keyboardShift(double fieldTop, double keyboardTop);
    // Direct children first, then each child's descendants in order.
    static QList<QWidget*> allSubviews(QWidget* view);

    // Shows fileServer + path (trimmed): the cached picture at once, else "Placeholder"
    // while the picture downloads. A nil path leaves the view as it is.
    static void setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer);

private:
    QPointer<QWidget> editTextField_;
};

} // namespace qorv
