/*
 * Looks up the strings, fonts and colours used in drawing from the quotation bundle, the user's
 * text size and the current colour scheme. The functions hold no state and resolve their answer on
 * each call, so there is nothing to refresh here when the scheme changes. groundFor() rests on
 * contrast(), which in turn rests on the file-local luminance().
 */
#include "Quotation/Chart/Quotation_ChartText.h"

#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Style.h"

#include <cmath>

namespace qorv::Quotation_ChartText {

QString text(const char* key)
{
    return Bundle(QStringLiteral("YR_QuotationBundle.bundle")).localizedString(QLatin1String(key));
}

QFont scaledFont(float size)
{
    return Fonts::system(Quotation_CommonTools::GetFontSizeWithSize(size));
}

QColor color(Quotation_RHColor::Role role)
{
    // Scheme 1 stands in while the memory data has no scheme to give.
    const auto scheme = Quotation_MemoryData::getInstance()->rhColor();
    return scheme ? scheme->color(role) : Quotation_RHColor(1).color(role);
}

QColor priceColor(double value, double reference)
{
    // A NaN on either side fails both comparisons and so takes the unchanged colour.
    if (value > reference) return color(Quotation_RHColor::clIncrease);
    if (value < reference) return color(Quotation_RHColor::clDecrease);
    return color(Quotation_RHColor::clEqual);
}

// Qt reports a pixel size of -1 for a font made in points, hence the fallback.
qreal sizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

qreal widthOf(const QString& text, const QFont& font)
{
    return Fonts::textWidth(text, font);
}

bool isIndex(const Quotation_CommodityProperty* property)
{
    return property && (property->status == 2 || property->status == 3);
}

QFont shrinkToWidth(const QString& text, const QFont& font, qreal maxWidth)
{
    // The same floor as the display tools' fitted text: x 0 against a limit of maxWidth.
    const qint64 border = static_cast<qint64>(std::floor(maxWidth));
    if (Fonts::textWidth(text, font) <= maxWidth) return font;
    return Quotation_CommonTools::fitText(text, 0, 0, border, font).font;
}

namespace {

constexpr double kReadableContrast = 3.0;

// Relative luminance from 0 to 1: each sRGB channel is made linear before weighting. Alpha is
// ignored.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor groundFor(const QColor& mark, const QColor& background)
{
    if (contrast(mark, background) >= kReadableContrast) return QColor();
    const bool lightBackground = luminance(background) > 0.5;
    QColor ground = mark;
    // A few steps reach black or white, which read on any background this far off.
    for (int i = 0; i < 16 && contrast(ground, background) < kReadableContrast; ++i)
        ground = lightBackground ? ground.darker(130) : ground.lighter(130);
    // Scaling leaves black black, so a black mark on a dark background ends here, at white.
    if (contrast(ground, background) < kReadableContrast) ground = lightBackground ? QColor(Qt::black) : QColor(Qt::white);
    return ground;
}

} // namespace qorv::Quotation_ChartText
