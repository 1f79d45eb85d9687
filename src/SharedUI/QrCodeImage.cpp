/*
 * Turns text into a picture in two stages: modules() draws the code at one pixel per module and
 * scaled() enlarges it. render() chains them and recolours the result when asked for colours other
 * than black on white. A null image from the first stage passes through the second, so callers
 * test the final image alone.
 */
#include "SharedUI/QrCodeImage.h"

#include <algorithm>
#include <cmath>

#include <qrencode.h>

namespace qorv {

namespace {
QRecLevel toLibraryLevel(QrCodeImage::Level level)
{
    switch (level) {
    case QrCodeImage::Level::Low: return QR_ECLEVEL_L;
    case QrCodeImage::Level::Medium: return QR_ECLEVEL_M;
    case QrCodeImage::Level::Quartile: return QR_ECLEVEL_Q;
    case QrCodeImage::Level::High: return QR_ECLEVEL_H;
    }
    // Reached when the value matches none of the four cases, such as a cast integer.
    return QR_ECLEVEL_M;
}
} // namespace

QImage QrCodeImage::modules(const QString& text, Level level)
{
    const QByteArray bytes = text.toUtf8();
    // 8-bit mode with an explicit length: a text may hold characters the library's
    // mode guessing would misread, and an empty text is a valid (empty) message.
    QRcode* code = QRcode_encodeData(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     toLibraryLevel(level));
    if (!code) return QImage();
    // One quiet module on both sides: a code 21 modules wide gives a 23-pixel image.
    const int side = code->width + 2;
    QImage image(side, side, QImage::Format_Grayscale8);
    // White covers the quiet border and the light modules at once, so the loop below writes dark
    // modules alone.
    image.fill(255);
    for (int y = 0; y < code->width; ++y) {
        // The + 1 here and in the x index steps over the quiet border. Bit 0 of a libqrencode byte
        // is the module's colour; the higher bits describe its role and are masked off.
        uchar* line = image.scanLine(y + 1);
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1) line[x + 1] = 0;
    }
    QRcode_free(code);
    return image;
}

QImage QrCodeImage::scaled(const QImage& modules, double size)
{
    if (modules.isNull() || size <= 0) return QImage();
    const double scale = size / std::max(modules.width(), modules.height());
    // Truncation keeps the side within size: 23 modules at size 100.7 give 100 pixels. At size 0.5
    // the product truncates to 0 and is raised to 1.
    const int w = std::max(1, static_cast<int>(modules.width() * scale));
    const int h = std::max(1, static_cast<int>(modules.height() * scale));
    return modules.convertToFormat(QImage::Format_Grayscale8).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage QrCodeImage::render(const QString& text, double size, Level level, const QColor& dark, const QColor& light)
{
    const QImage grey = scaled(modules(text, level), size);
    // The default colours return the grey-scale image itself, so the pixel format of the result
    // depends on the colours: Grayscale8 here, ARGB32 below.
    if (grey.isNull() || (dark == QColor(Qt::black) && light == QColor(Qt::white))) return grey;
    QImage out(grey.size(), QImage::Format_ARGB32);
    const QRgb darkRgb = dark.rgba();
    const QRgb lightRgb = light.rgba();
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Unsmoothed scaling leaves just 0 and 255 in the grey image, so 128 splits them without a
        // doubtful middle value.
        for (int x = 0; x < grey.width(); ++x) line[x] = in[x] < 128 ? darkRgb : lightRgb;
    }
    return out;
}

} // namespace qorv
