/*
 * Splits one flat list of ranking rows into equal sections and shows a row of it as a table cell.
 * The section decides how the value is written and whether it takes the colour of the row's
 * status. setData draws names, precision and colours from the shared memory data and has a
 * fallback for each that may not be loaded yet.
 */
#include "Quotation/CustomView/Quotation_MarketSortCell.h"

#include "Quotation/QuotationCommunicate.h"
#include "Quotation/Quotation_CommonTools.h"
#include "Quotation/Quotation_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"
#include "platform/Format.h"

namespace qorv {

namespace Quotation_MarketSortSections {

int rowsPerSection(qsizetype total)
{
    // Integer division: rows left over after an even split belong to no section and are not shown.
    return static_cast<int>(total / kCount);
}

const Quotation_MarketSort* rowAt(const QList<Quotation_MarketSort>& list, int section, int row)
{
    const int per = rowsPerSection(list.size());
    if (section < 0 || section >= kCount || row < 0 || row >= per) return nullptr;
    // Sections lie one after another: with 10 rows each, row 3 of section 2 is element 23. The
    // pointer leads into the caller's list and holds only while that list lives unchanged.
    return &list.at(section * per + row);
}

QString valueText(int section, float value)
{
    // Section 8 holds amounts too long for plain digits and is shortened, with no percent sign.
    if (section == 8) return Quotation_CommonTools::numberShortDisplay(value);
    const QString number = fixedDecimals(static_cast<double>(value), 2);
    // The volume ratio is a plain number; the others are percentages.
    return section == 5 ? number : number + QLatin1Char('%');
}

bool valueTakesStatusColor(int section)
{
    // Sections 0 to 5 follow the row's status; later ones stay in the neutral colour.
    return section <= 5;
}

QColor statusColor(quint8 status, const Quotation_RHColor& scheme)
{
    if (status == 0) return scheme.color(Quotation_RHColor::clIncrease);
    if (status == 1) return scheme.color(Quotation_RHColor::clDecrease);
    // Any status other than 0 and 1 counts as unchanged.
    return scheme.color(Quotation_RHColor::clEqual);
}

int precisionOf(const Quotation_MarketSort& row)
{
    const auto property = Quotation_MemoryData::getInstance()->commodityProperty({row.marketID, row.commodityID});
    // Prices get two decimals until the commodity's properties are known.
    return property ? property->getPrecision() : 2;
}

} // namespace Quotation_MarketSortSections

Quotation_MarketSortCell::Quotation_MarketSortCell(QWidget* parent)
    : QWidget(parent), market_(new Label(this)), name_(new Label(this)), code_(new Label(this)), price_(new Label(this)),
      value_(new Label(this))
{
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(390, kHeight);
}

void Quotation_MarketSortCell::setData(const Quotation_MarketSort& row)
{
    using namespace Quotation_MarketSortSections;
    auto memory = Quotation_MemoryData::getInstance();
    auto scheme = memory->rhColor();
    // The scheme is dereferenced throughout below, so a default one stands in while none is set.
    if (!scheme) scheme = std::make_shared<const Quotation_RHColor>(0);
    const auto market = memory->marketData(row.marketID);
    market_->setText(market ? market->marketName
                            : Bundle(QuotationCommunicate::bundleName()).localizedString(QStringLiteral("Loading......")));
    market_->setTextColor(scheme->color(Quotation_RHColor::clProductName));
    name_->setText(row.commodotyName);
    name_->setTextColor(scheme->color(Quotation_RHColor::clProductName));
    code_->setText(row.commodityID);
    code_->setTextColor(scheme->color(Quotation_RHColor::clCommodityCode));
    const QColor status = statusColor(row.status, *scheme);
    price_->setText(Quotation_CommonTools::StringWithDouble(row.curPrice, precisionOf(row)));
    price_->setTextColor(status);
    // sectionIndex is read only here, so it has to be set before setData; a later change shows at
    // the next call.
    const int section = static_cast<int>(sectionIndex);
    value_->setText(valueText(section, row.value));
    value_->setTextColor(valueTakesStatusColor(section) ? status : scheme->color(Quotation_RHColor::clEqual));
}

void Quotation_MarketSortCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Four columns of a quarter each, with the name running 10 into the third: at width 390 the
    // name ends at 204, the price spans 205 to 292 and the value ends at 381.
    const int w = width();
    market_->setGeometry(8, 0, w / 4 - 8, kHeight);
    name_->setGeometry(w / 4, 4, w / 4 + 10, 24);
    code_->setGeometry(w / 4, 28, w / 4, 18);
    price_->setGeometry(w / 2 + 10, 0, w / 4 - 10, kHeight);
    value_->setGeometry(3 * w / 4, 0, w / 4 - 8, kHeight);
}

} // namespace qorv
