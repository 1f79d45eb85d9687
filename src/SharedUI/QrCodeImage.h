#pragma once
// QR-code pictures drawn on the device: the text's UTF-8 bytes encoded by libqrencode at
// a chosen error-correction level, then enlarged without smoothing so that every module
// stays a sharp block of one colour (a reader needs clean edges, not a blurred ramp).
#include <QColor>
#include <QImage>
#include <QString>

namespace qorv {

class QrCodeImage {
public:
    enum class Level { Low, Medium, Quartile, High };

    // One pixel per module with a quiet module on each side, dark modules black on
    // white (grey-scale); null when the text cannot be encoded.
    static QImage modules(const QString& text, Level level);
    // Enlarged by the same factor on both sides so the larger side is at most size
    // pixels (at least one pixel); nearest-neighbour, no smoothing. Null for a null image.
    static QImage scaled(const QImage& modules, double size);
    // Both steps, dark modules in `dark` over `light`.
    static QImage render(const QString& text, double size, Level level, const QColor& dark = Qt::black,
                         const QColor& light = Qt::white);
};

} // namespace qorv
