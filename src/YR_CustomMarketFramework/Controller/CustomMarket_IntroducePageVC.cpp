/*
 * Lays the introduction pictures side by side in a scroll area without scroll bars, each as large
 * as the screen's view. viewDidLoad picks the picture set and builds the pages, and resizeEvent
 * sizes and places them. A mouse release on the last page records that the first start is over and
 * makes the main page the window's root.
 */
#include "YR_CustomMarketFramework/Controller/CustomMarket_IntroducePageVC.h"

#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Storyboard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace qorv {

namespace {
// Takes the place of a plain ImageView for the last picture; the weak owner pointer makes a
// release do nothing once the screen is gone.
class LastPage : public ImageView {
public:
    LastPage(CustomMarket_IntroducePageVC* owner, QWidget* parent) : ImageView(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (owner_) owner_->pressEnterButton();
    }

private:
    QPointer<CustomMarket_IntroducePageVC> owner_;
};
} // namespace

CustomMarket_IntroducePageVC::CustomMarket_IntroducePageVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), scrollView_(new QScrollArea(this)), pages_(new QWidget)
{
}

QStringList CustomMarket_IntroducePageVC::pictureNames(int longerSide)
{
    if (longerSide > 480) return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    return {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")};
}

void CustomMarket_IntroducePageVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the fallback 844 selects "1" to "3".
    const int longer = screen ? std::max(screen->size().width(), screen->size().height()) : 844;
    const QStringList names = pictureNames(longer);
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Creation order is the page order: resizeEvent reads the children back in the same order.
    for (int i = 0; i < names.size(); ++i) {
        ImageView* page = i == names.size() - 1 ? new LastPage(this, pages_) : new ImageView(pages_);
        page->setObjectName(names.at(i));
        page->setImage(Bundle::main().image(names.at(i)));
        page->setContentMode(ImageView::ContentMode::AspectFill);
    }
    // The scroll area takes ownership of pages_, which was created without a parent.
    scrollView_->setWidget(pages_);
}

void CustomMarket_IntroducePageVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    scrollView_->setGeometry(rect());
    const QList<ImageView*> pages = pages_->findChildren<ImageView*>(QString(), Qt::FindDirectChildrenOnly);
    // At width 390, three pages make a container of 1170 with pages at 0, 390 and 780. While no
    // pages exist yet the width is 0 and the loop does nothing.
    pages_->resize(width() * static_cast<int>(pages.size()), height());
    for (int i = 0; i < pages.size(); ++i) pages.at(i)->setGeometry(width() * i, 0, width(), height());
}

// The flag is stored first, so it is kept even when there is no key window to switch.
void CustomMarket_IntroducePageVC::pressEnterButton()
{
    CustomMarket_NSUserDefaultsTools::setFirstLoad(false);
    if (MainWindow* window = MainWindow::keyWindow())
        window->setRootViewController(Storyboard::instantiateInitial(QStringLiteral("CustomMarket_MainPageStoryboard")));
}

bool CustomMarket_IntroducePageVC::shouldAutorotate() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC();
}

int CustomMarket_IntroducePageVC::supportedInterfaceOrientations() const
{
    return QuotationCommunicate::quotationInCommodityDetailVC() ? (Portrait | LandscapeLeft | LandscapeRight) : Portrait;
}

} // namespace qorv
