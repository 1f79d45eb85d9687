#include "SharedUI/UtilRemoteImage.h"

#include "HttpTrade/RemoteImageLoader.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace qorv::UtilRemoteImage {

namespace {
// The address a view was last given: a reused cell shows its latest market's logo, never
// the one of a market it showed before whose download ended later.
constexpr const char* kAddress = "qorvRemoteImageAddress";
} // namespace

void setImageWithImageView(ImageView* imageView, const QString& path, const QString& fileServer)
{
    if (!imageView || path.isNull()) return;
    const QString url = (fileServer + path).trimmed();
    imageView->setProperty(kAddress, url);
    const QImage local = RemoteImageLoader::cached(url);
    if (!local.isNull()) {
        imageView->setImage(QPixmap::fromImage(local));
        return;
    }
    imageView->setImage(Bundle::main().image(QStringLiteral("Placeholder")));
    QPointer<ImageView> target(imageView);
    RemoteImageLoader::shared().load(url, imageView, [target, url](const QImage& image) {
        if (!target || image.isNull() || target->image().isNull()) return;
        if (target->property(kAddress).toString() != url) return;
        target->setImage(QPixmap::fromImage(image));
    });
}

} // namespace qorv::UtilRemoteImage
