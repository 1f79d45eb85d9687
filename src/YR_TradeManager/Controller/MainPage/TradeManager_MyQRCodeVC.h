#pragma once
// The trader's recommendation QR code: the platform's QR prefix immediately followed by
// the trader ID, drawn on the device at error-correction level M.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"

#include <QImage>

namespace qorv {

class ImageView;

class TradeManager_MyQRCodeVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_MyQRCodeVC(QWidget* parent = nullptr);

    // The side the code is drawn at, before the image view shows it.
    static constexpr double kTargetSize = 180;

    QString myQRCodeString;
    QImage myQRCodeImage;
    ImageView* imageView() const { return imageView_; }

    // A sharp picture of the code: the largest whole-pixel enlargement within size.
    static QImage changeImageSizeWithCIImage(const QImage& modules, double size);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* imageView_ = nullptr;
};

} // namespace qorv
