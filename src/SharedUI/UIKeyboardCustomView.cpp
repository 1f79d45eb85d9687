/*
 * Builds the bar from a flexible space and a done item, and hangs one such bar on the text inputs
 * below a root widget. A tap on the item goes through toolbarButtonTap() to the delegate; with no
 * delegate to reach, the tap does nothing.
 */
#include "SharedUI/UIKeyboardCustomView.h"

#include "platform/ui/InputView.h"
#include "platform/ui/View.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qorv {

UIKeyboardCustomView::UIKeyboardCustomView(const QRectF& frame, QWidget* parent)
    : QWidget(parent), toolbar_(new Toolbar(this))
{
    View::setFrame(this, frame);
    toolbar_->setGeometry(rect());
    done_ = new BarButtonItem(Bundle::main().localizedString(QStringLiteral("确定")), BarButtonItem::Style::Done, toolbar_);
    done_->setTag(kDoneTag);
    done_->setAction([this](BarButtonItem* item) { toolbarButtonTap(item); });
    toolbar_->setItems({BarButtonItem::flexibleSpace(toolbar_), done_});
}

void UIKeyboardCustomView::toolbarButtonTap(BarButtonItem* item)
{
    if (UIKeyboardViewDelegate* d = delegate_.get()) d->toolbarButtonTap(item);
}

void UIKeyboardCustomView::resizeEvent(QResizeEvent*)
{
    toolbar_->setGeometry(rect());
}

UIKeyboardCustomView* UIKeyboardCustomView::addToolbarToKeyboard(QWidget* root, UIKeyboardViewDelegate* delegate)
{
    if (!root) return nullptr;
    // The inputs are collected before the bar becomes a child of root, so the list holds none of
    // the bar's own widgets. One bar serves them all, hidden until it is needed.
    const QList<QWidget*> all = View::allSubviews(root);
    auto* toolbar = new UIKeyboardCustomView(QRectF(0, 0, root->width(), kHeight), root);
    toolbar->hide();
    toolbar->setDelegate(delegate);
    for (QWidget* w : all) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            InputViews::setInputAccessoryView(w, toolbar);
    }
    return toolbar;
}

} // namespace qorv
