/*
 * Stacks a picture, a message and a button around the middle of the view and passes a click on the
 * button to the callback in block, if one is set.
 */
#include "YR_CustomMarketFramework/View/LoadFailView.h"

#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace qorv {

LoadFailView::LoadFailView(QWidget* parent)
    : QWidget(parent), picture_(new ImageView(Bundle::main().image(QStringLiteral("loadFail")), this)),
      label_(new Label(QStringLiteral("请检查您的手机是否联网"), this)), button_(new Button(QStringLiteral("点击屏幕重新加载"), this))
{
    label_->setTextColor(QColor(128, 128, 128));
    label_->setAlignment(Qt::AlignHCenter);
    button_->setTitleColor(QColor(233, 80, 79));
    connect(button_, &Button::clicked, this, &LoadFailView::refreshData);
}

void LoadFailView::refreshData()
{
    if (block) block();
}

void LoadFailView::resizeEvent(QResizeEvent*)
{
    const double cx = width() / 2.0;
    const double cy = height() / 2.0;
    // In a view 600 high the picture covers 150 to 312, the label starts at 313 and the button at
    // 357. QRect's bottom is the last row inside, hence the + 1.
    picture_->setGeometry(QRectF(cx - 101.6, cy - 150, 203.33, 163).toRect());
    label_->setGeometry(0, picture_->geometry().bottom() + 1, width(), 44);
    button_->setGeometry(0, label_->geometry().bottom() + 1, width(), 44);
}

} // namespace qorv
