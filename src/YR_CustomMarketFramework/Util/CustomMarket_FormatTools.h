#pragma once
// Numbers as display text (short forms in 万, 亿 and 万亿, currency amounts with thousands
// separators, a table of format types), QR-code pictures in a colour over a transparent
// background, and the lines a label's text breaks into.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qorv {

class Label;

class CustomMarket_FormatTools {
public:
    static QString numberShortDisplay(double x);
    // value: a string, a number, or anything else (shown as "--").
    static QString getFormatResult(const QVariant& value, int formatType);
    // "￥-1,234.50": the sign's first character, the minus, the grouped amount.
    static QString stringFormatWithNumber(double number, const QString& sign);

    // Black modules; a null image when the text cannot be encoded.
    static QImage getQRCodeImageFromUrl(const QString& text, double size);
    static QImage getQRCodeImageFromUrl(const QString& text, double size, int red, int green, int blue);
    // One pixel per module, dark modules black on white; null when encoding failed.
    static QImage createQRForString(const QString& text);
    // Scaled by the larger side to about size pixels, without smoothing.
    static QImage createNonInterpolatedUIImageFormCIImage(const QImage& image, double size);
    // Pale pixels (red, green and blue at least 0x99 together) become transparent, the
    // rest take the colour.
    static QImage imageBlackToTransparent(const QImage& image, int red, int green, int blue);

    static QStringList getSeparatedLinesFromLabel(const Label* label, double width);
    static QStringList separatedLines(const QString& text, const QFont& font, double width);
};

} // namespace qorv
