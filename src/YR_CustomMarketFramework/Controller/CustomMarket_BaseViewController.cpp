/*
 * Gives the shell's screens a shared title style and moves the window's whole root view when the
 * keyboard comes up. A screen first names its field; keyboardWasShown then compares that field
 * with the keyboard's top, slides the root up if needed and forgets the field. The toolbar's done
 * item leads to recoverViewFrame, which slides the root back.
 */
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

#include "SharedUI/UtilRemoteImage.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"

#include <QPropertyAnimation>
#include <cmath>

namespace qorv {

namespace {
QWidget* rootView()
{
    MainWindow* window = MainWindow::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

// With no start value set, Qt animates from the root's current position. The root is also the
// animation's parent, so the two go together.
void moveRootTo(int y)
{
    QWidget* root = rootView();
    if (!root) return;
    auto* animation = new QPropertyAnimation(root, "pos", root);
    animation->setDuration(300);
    animation->setEndValue(QPoint(0, y));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

CustomMarket_BaseViewController::CustomMarket_BaseViewController(QWidget* parent) : ViewController(parent) {}

void CustomMarket_BaseViewController::setNavigationItemTitle(const QString& title)
{
    auto* label = new Label(title);
    QFont font = label->labelFont();
    font.setPixelSize(18);
    label->setLabelFont(font);
    label->setTextColor(Qt::white);
    label->setAlignment(Qt::AlignHCenter);
    label->resize(label->sizeHint());
    navigationItem()->setTitleView(label);
}

// Must come before keyboardWasShown, which uses the field once and clears it.
void CustomMarket_BaseViewController::adaptKeyboardHeightByTextField(QWidget* field)
{
    editTextField_ = field;
}

// Field top 500 and keyboard top 480 give 500 - 416 = 84; with a keyboard top of 600 the
// difference is -36, so 0. Fractions are cut off, so 0.9 gives no move.
int CustomMarket_BaseViewController::keyboardShift(double fieldTop, double keyboardTop)
{
    const int d = static_cast<int>(std::trunc(fieldTop - (keyboardTop - 64)));
    return d >= 1 ? d : 0;
}

void CustomMarket_BaseViewController::keyboardWasShown(int keyboardTop)
{
    if (!editTextField_) return;
    QWidget* root = rootView();
    if (root) {
        // mapTo needs the field to be a descendant of the root.
        const int fieldTop = editTextField_->mapTo(root, QPoint(0, 0)).y();
        const int d = keyboardShift(fieldTop, keyboardTop);
        if (d >= 1) moveRootTo(-d);
    }
    editTextField_.clear();
}

void CustomMarket_BaseViewController::recoverViewFrame()
{
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
    moveRootTo(0);
}

void CustomMarket_BaseViewController::toolbarButtonTap(int tag)
{
    if (tag == 3) recoverViewFrame();
}

void CustomMarket_BaseViewController::toolbarButtonTap(BarButtonItem* item)
{
    if (item) toolbarButtonTap(item->tag());
}

void CustomMarket_BaseViewController::addToolbarToKeyboard()
{
    UIKeyboardCustomView::addToolbarToKeyboard(this, this);
}

// For children A and B, where A holds a1, the result is A, B, a1.
QList<QWidget*> CustomMarket_BaseViewController::allSubviews(QWidget* view)
{
    QList<QWidget*> out;
    if (!view) return out;
    const QList<QWidget*> direct = view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    out += direct;
    for (QWidget* child : direct) out += allSubviews(child);
    return out;
}

void CustomMarket_BaseViewController::setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer)
{
    UtilRemoteImage::setImageWithImageView(imageView, path, fileServer);
}

} // namespace qorv
