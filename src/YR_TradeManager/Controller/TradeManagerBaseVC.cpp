#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"

#include "SharedUI/UtilRemoteImage.h"
#include "platform/ui/Animation.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ProgressHUD.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QtMath>


namespace qorv {

namespace {
// A title squeezed into the bar is set down to this share of its size before it is cut.
constexpr qreal kTitleLeastScale = 0.6;

// The phone moves the whole window's root view, so every screen of the window moves with it.
QWidget* windowRootView()
{
    MainWindow* window = MainWindow::keyWindow();
    return window ? window->rootViewController() : nullptr;
}

void slideRootViewTo(int y)
{
    QWidget* root = windowRootView();
    if (!root) return;
    const int from = root->y();
    Animation::run(root, 300, [root, from, y](qreal t) { root->move(0, qRound(Animation::lerp(from, y, t))); });
}
} // namespace

TradeManagerBaseVC::TradeManagerBaseVC(QWidget* parent) : ViewController(parent) {}

void TradeManagerBaseVC::setNavigationItemTitle(const QString& title)
{
    auto* holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto* label = new Label(title, holder);
    QFont font = label->labelFont();
    font.setPixelSize(18);
    label->setLabelFont(font);
    label->setTextColor(Qt::white);
    label->setAlignment(Qt::AlignHCenter);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(kTitleLeastScale);
    // The label fills whatever width the bar gives the view.
    auto* fill = new QHBoxLayout(holder);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(label);
    holder->resize(qMax(150, int(qCeil(QFontMetricsF(font).horizontalAdvance(title)))), 44);
    navigationItem()->setTitleView(holder);
}

void TradeManagerBaseVC::addToolbarToKeyboard()
{
    UIKeyboardCustomView::addToolbarToKeyboard(this, this);
}

void TradeManagerBaseVC::adaptKeyboardHeightByTextField(QWidget* field)
{
    editTextField_ = field;
}

void TradeManagerBaseVC::keyboardWasShown(qreal keyboardTop)
{
    if (!editTextField_) return;
    if (QWidget* root = windowRootView()) {
        const int lift = Keyboard::coveringLift(editTextField_->mapTo(root, QPoint(0, 0)).y(), keyboardTop);
        if (lift >= 1) slideRootViewTo(-lift);
    }
    editTextField_.clear();
}

void TradeManagerBaseVC::recoverViewFrame()
{
    if (MainWindow* window = MainWindow::keyWindow()) window->endEditing();
    slideRootViewTo(0);
}

void TradeManagerBaseVC::toolbarButtonTap(BarButtonItem* item)
{
    if (item) toolbarButtonTapWithTag(item->tag());
}

void TradeManagerBaseVC::toolbarButtonTapWithTag(int tag)
{
    if (tag == UIKeyboardCustomView::kDoneTag) recoverViewFrame();
}

void TradeManagerBaseVC::showActivityIndicatorView()
{
    if (!indicator_) {
        indicator_ = ProgressHUD::showLoading(this);
        if (indicator_) indicator_->setContentColor(Qt::blue);
        return;
    }
    indicator_->show();
    indicator_->raise();
}

void TradeManagerBaseVC::hideActivityIndicatorView()
{
    if (indicator_) indicator_->hide();
}

void TradeManagerBaseVC::setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer)
{
    UtilRemoteImage::setImageWithImageView(imageView, path, fileServer);
}

} // namespace qorv
