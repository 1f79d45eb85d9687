#include "SharedUI/UtilRemoteImage.h"

#include "HttpTrade/NetWorkFile.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"

#include <QPointer>

namespace qorv::UtilRemoteImage {

void setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer)
{
    if (!imageView || path.isNull()) return;
    const QString url = (fileServer + path).trimmed();
    const QImage local = NetWorkFile::getLocalImageWithURL(url);
    if (!local.isNull()) {
        imageView->setImage(QPixmap::fromImage(local));
        return;
    }
    imageView->setImage(Bundle::main().image(QStringLiteral("Placeholder")));
    QPointer<ImageView> target(imageView);
    DispatchQueue::global().async([target, url] {
        const QImage image = NetWorkFile::getImageWithUrl(url);
        MainQueue::post([target, image] {
            if (target && !target->image().isNull() && !image.isNull()) target->setImage(QPixmap::fromImage(image));
        });
    });
}

} // namespace qorv::UtilRemoteImage
