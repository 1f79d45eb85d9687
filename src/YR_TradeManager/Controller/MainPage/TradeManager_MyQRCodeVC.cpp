#include "YR_TradeManager/Controller/MainPage/TradeManager_MyQRCodeVC.h"

#include "SharedUI/QrCodeImage.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Format.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

TradeManager_MyQRCodeVC::TradeManager_MyQRCodeVC(QWidget* parent) : TradeManagerBaseVC(parent) {}

QImage TradeManager_MyQRCodeVC::changeImageSizeWithCIImage(const QImage& modules, double size)
{
    return QrCodeImage::scaled(modules, size);
}

void TradeManager_MyQRCodeVC::viewDidLoad()
{
    TradeManagerBaseVC::viewDidLoad();
    setNavigationItemTitle(tradeManagerText("TradeManager_myQRCode"));
    auto memory = TradeManager_MemoryData::getInstance();
    const auto current = memory->currentTraderInfo();
    myQRCodeString = format("%@%@", memory->myQRCodeString, current ? current->traderID : QString());
    myQRCodeImage = changeImageSizeWithCIImage(QrCodeImage::modules(myQRCodeString, QrCodeImage::Level::Medium), kTargetSize);
    View::setBackgroundColor(this, Colors::rgb(248, 247, 247));
    imageView_ = new ImageView(QPixmap::fromImage(myQRCodeImage), this);
    imageView_->setContentMode(ImageView::ContentMode::ScaleToFill);
    imageView_->setGeometry((width() - 300) / 2, 100, 300, 300);
}

void TradeManager_MyQRCodeVC::resizeEvent(QResizeEvent* event)
{
    TradeManagerBaseVC::resizeEvent(event);
    if (imageView_) imageView_->setGeometry((width() - 300) / 2, 100, 300, 300);
}

} // namespace qorv
