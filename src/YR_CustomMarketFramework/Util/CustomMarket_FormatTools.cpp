/*
 * Turns figures into short or currency text, text into tinted QR pictures, and label text into the
 * lines it wraps to. The functions keep no state and build on one another: the format-type table
 * uses the grouped-amount helper, the QR picture is rendered first and recoloured afterwards, and
 * the label variant takes text and font from the label before laying them out. A value that is
 * neither text nor a number ends as "--", a text that cannot be encoded as a null image.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_FormatTools.h"

#include "SharedUI/QrCodeImage.h"
#include "SharedUI/UtilNumberText.h"
#include "platform/Format.h"
#include "platform/ui/Label.h"

#include <QLocale>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

bool hasFraction(double x)
{
    return std::trunc(x) != x;
}

using UtilNumberText::isNumber;

QString defaultText(const QVariant& v)
{
    return UtilNumberText::plainText(v);
}

} // namespace

QString CustomMarket_FormatTools::numberShortDisplay(double x)
{
    // No finite number (a figure that did not read) is unknown, not "nan万亿".
    if (!std::isfinite(x)) return QStringLiteral("--");
    // The limits climb, so the first match picks the unit: 12345 gives "1.23万", 2500000 gives
    // "250万" and 15000000000 gives "150亿". Below 10000 the decimals depend on a fraction being
    // there: 12 stays "12" and 12.5 becomes "12.50".
    if (x < 10000) return format(hasFraction(x) ? "%.2f" : "%.0f", x);
    if (x < 1000000) return format("%.2f万", x * 0.0001);
    if (x < 100000000) return format("%.0f万", x * 0.0001);
    if (x < 10000000000.0) return format("%.2f亿", x * 1e-8);
    if (x < 1e12) return format("%.0f亿", x * 1e-8);
    // 万亿 is the largest unit: past ten thousand of it the figure would run wider than any
    // label and be cut to a plausible tail ("…240.00万亿"); no figure beats a wrong one.
    if (x < 1e16) return format("%.2f万亿", x * 1e-12);
    return QStringLiteral("--");
}

QString CustomMarket_FormatTools::stringFormatWithNumber(double number, const QString& sign)
{
    return UtilNumberText::groupedAmount(number, sign);
}

QString CustomMarket_FormatTools::getFormatResult(const QVariant& value, int formatType)
{
    const QString none = QStringLiteral("--");
    // Text passes through whatever the type, apart from type 1, which shows an empty one as "--".
    // A number with type 1 has no case below and ends as "--" too.
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        return formatType == 1 && text.isEmpty() ? none : text;
    }
    if (!isNumber(value)) return none;
    const double v = value.toDouble(); // not a reply figure: a value typed already
    switch (formatType) {
    case 2: return stringFormatWithNumber(v, QStringLiteral("￥"));
    // Types 3, 5, 6 and 12 treat zero as nothing to show, where 2, 4, 8 and 11 print it.
    case 3: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("￥"));
    case 4: return stringFormatWithNumber(v, QStringLiteral("$"));
    case 5: return v == 0 ? none : stringFormatWithNumber(v, QStringLiteral("$"));
    case 6: return v == 0 ? none : fixedDecimals(v, 2);
    case 7: return stringFormatWithNumber(v, QString());
    case 8: return fixedDecimals(v, 2);
    case 9: return fixedDecimals(v, 0);
    case 10: return fixedDecimals(v, 6);
    case 11: return defaultText(value);
    case 12: return v == 0 ? none : defaultText(value);
    case 13: return format("%@%@", stringFormatWithNumber(v, QString()), QStringLiteral("元"));
    default: return none;
    }
}

QImage CustomMarket_FormatTools::getQRCodeImageFromUrl(const QString& text, double size)
{
    return getQRCodeImageFromUrl(text, size, 0, 0, 0);
}

QImage CustomMarket_FormatTools::getQRCodeImageFromUrl(const QString& text, double size, int red, int green, int blue)
{
    const QImage qr = QrCodeImage::render(text, size, QrCodeImage::Level::Low);
    if (qr.isNull()) return QImage();
    return imageBlackToTransparent(qr, red, green, blue);
}

QImage CustomMarket_FormatTools::createQRForString(const QString& text)
{
    return QrCodeImage::modules(text, QrCodeImage::Level::Low);
}

QImage CustomMarket_FormatTools::createNonInterpolatedUIImageFormCIImage(const QImage& image, double size)
{
    return QrCodeImage::scaled(image, size);
}

QImage CustomMarket_FormatTools::imageBlackToTransparent(const QImage& image, int red, int green, int blue)
{
    // The copy has 32-bit pixels with an alpha channel, which the QRgb access below relies on; the
    // passed image stays as it was.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb colour = qRgba(red, green, blue, 255);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Red sits in the top byte, so the comparison is decided by red first, then green,
            // then blue. White packs to 0xFFFFFFFF and clears, black to 0x000000FF and takes the
            // colour, and a red of 0x9A clears whatever the other two are.
            const quint32 packed = (quint32(qRed(p)) << 24) | (quint32(qGreen(p)) << 16) | (quint32(qBlue(p)) << 8) | 0xFFu;
            line[x] = packed > 0x999998FFu ? qRgba(0, 0, 0, 0) : colour;
        }
    }
    return out;
}

QStringList CustomMarket_FormatTools::getSeparatedLinesFromLabel(const Label* label, double width)
{
    if (!label) return {};
    return separatedLines(label->text(), label->labelFont(), width);
}

QStringList CustomMarket_FormatTools::separatedLines(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    qreal y = 0;
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the height is read, since setting it is what fills the line
        // with text.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        // Bounds the work on a very long text: the line that crosses 100000 and those after it are
        // dropped.
        if (y > 100000) break;
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

} // namespace qorv
