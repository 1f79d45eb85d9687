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
    const auto scheme = Quotation_MemoryData::getInstance()->rhColor();
    return scheme ? scheme->color(role) : Quotation_RHColor(1).color(role);
}

QColor priceColor(double value, double reference)
{
    if (value > reference) return color(Quotation_RHColor::clIncrease);
    if (value < reference) return color(Quotation_RHColor::clDecrease);
    return color(Quotation_RHColor::clEqual);
}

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

} // namespace qorv::Quotation_ChartText
