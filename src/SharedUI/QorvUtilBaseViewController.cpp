/*
 * Fills the navigation title of a screen in one of two ways. A non-null title goes to the bar as
 * plain text; a null one makes setLogoTitle build a small view with two centred labels and hand it
 * to the navigation item. The label pointers are kept, so the accessors read the pair built last.
 */
#include "SharedUI/QorvUtilBaseViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

QorvUtilBaseViewController::QorvUtilBaseViewController(QWidget* parent) : ViewController(parent)
{
    setBackgroundColor(Colors::white());
}

qreal QorvUtilBaseViewController::logoTitleLineWidth(qreal screenWidth, int systemMajorVersion)
{
    return systemMajorVersion >= 11 ? screenWidth - 95 : screenWidth - 160;
}

void QorvUtilBaseViewController::setLogoTitle(const QString& title, const QString& markName, const QString& traid)
{
    // Null, not emptiness, selects the form: an empty but non-null title still takes this branch
    // and leaves the two labels as they were.
    if (!title.isNull()) {
        setTitle(title);
        if (NavigationController* nav = navigationController())
            nav->navigationBar()->setTitleTextAttributes(Fonts::system(17), Colors::white());
        return;
    }
    if (navigationBar) navigationBar->setTitleTextColor(Colors::white());
    const qreal screenWidth = Screen::width();
    auto* titleView = new QWidget;
    titleView->resize(qRound(screenWidth), 44);
    // On a 390-point screen with system 11 the width is 390 - 95 = 295, so both lines run from x
    // 10 to 305; stacked at y 0 and 21, they fill 42 of the 44 points.
    const qreal lineWidth = logoTitleLineWidth(screenWidth, Screen::systemMajorVersion());
    marketLine_ = new Label(titleView);
    marketLine_->setAlignment(Qt::AlignHCenter);
    marketLine_->setTextColor(Colors::white());
    marketLine_->setLabelFont(Fonts::system(17));
    marketLine_->setText(markName);
    View::setFrame(marketLine_, QRectF(10, 0, lineWidth, 21));
    traderLine_ = new Label(titleView);
    traderLine_->setAlignment(Qt::AlignHCenter);
    traderLine_->setTextColor(Colors::white());
    traderLine_->setLabelFont(Fonts::system(13));
    traderLine_->setText(traid);
    View::setFrame(traderLine_, QRectF(10, 21, lineWidth, 21));
    navigationItem()->setTitleView(titleView);
}

} // namespace qorv
