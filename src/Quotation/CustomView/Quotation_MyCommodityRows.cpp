/*
 * Draws an own-commodity table by sending each row either to a quote row painter it holds or to
 * its own market header drawing. The isHeader_ callback decides for paint and sizeHint alike, so
 * content and height follow the same test. Market names, commodity properties and colours are read
 * from the shared memory data while painting.
 */
#include "Quotation/CustomView/Quotation_MyCommodityRows.h"

#include "Quotation/Quotation_MemoryData.h"

#include <QPainter>

namespace qorv {

Quotation_MyCommodityRowPainter::Quotation_MyCommodityRowPainter(const QString& tradeModeID,
                                                                 const Quotation_QuoteStrip* strip,
                                                                 std::function<bool(int)> isHeader, QObject* parent)
    : QStyledItemDelegate(parent),
      rows_(new Quotation_QuoteRowPainter(
          tradeModeID, true, strip,
          [](const Quotation_Sort& row) {
              // Looked up again at each call, so a property that arrives later shows on the next
              // repaint.
              return Quotation_MemoryData::getInstance()->commodityProperty({row.marketID, row.commodityID});
          },
          this)),
      isHeader_(std::move(isHeader))
{
}

QString Quotation_MyCommodityRowPainter::headerText(const QString& marketID)
{
    const auto market = Quotation_MemoryData::getInstance()->marketData(marketID);
    return market ? market->marketName : QString();
}

void Quotation_MyCommodityRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!isHeader_(index.row())) {
        rows_->paint(painter, option, index);
        return;
    }
    // Another kind of model, or a row out of range, gives null: the band is then drawn without
    // text.
    const auto* model = qobject_cast<const Quotation_QuoteListModel*>(index.model());
    const Quotation_Sort* row = model ? model->rowAt(index.row()) : nullptr;
    auto colors = Quotation_MemoryData::getInstance()->rhColor();
    // Scheme 0 stands in while none is set, so colors can be dereferenced below.
    if (!colors) colors = std::make_shared<const Quotation_RHColor>(0);
    painter->save();
    painter->fillRect(option.rect, colors->color(Quotation_RHColor::clSectionHeaderBG));
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(14);
    painter->setFont(font);
    painter->setPen(colors->color(Quotation_RHColor::clNumber));
    painter->drawText(option.rect.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      row ? headerText(row->marketID) : QString());
    painter->restore();
}

QSize Quotation_MyCommodityRowPainter::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = rows_->sizeHint(option, index);
    // The width stays that of the quote rows.
    if (isHeader_(index.row())) size.setHeight(Quotation_MyCommodityRowGeometry::kHeaderHeight);
    return size;
}

} // namespace qorv
