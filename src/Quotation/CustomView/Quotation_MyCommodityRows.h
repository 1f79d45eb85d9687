#pragma once
// The rows of an own-commodity list: the quote rows' painter in its own-commodity form,
// and between the markets a header row with the market's name.
#include "Quotation/CustomView/Quotation_QuoteRows.h"

#include <functional>

namespace qorv {

namespace Quotation_MyCommodityRowGeometry {
inline constexpr int kHeaderHeight = 30;
} // namespace Quotation_MyCommodityRowGeometry

class Quotation_MyCommodityRowPainter : public QStyledItemDelegate {
    Q_OBJECT
public:
    // isHeader: whether a table row is a market header; its model row carries the market.
    Quotation_MyCommodityRowPainter(const QString& tradeModeID, const Quotation_QuoteStrip* strip,
                                    std::function<bool(int)> isHeader, QObject* parent = nullptr);

    // The text a header row shows: the market's name, or "" while the market is unknown.
    static QString headerText(const QString& marketID);
    const Quotation_QuoteRowPainter* rowPainter() const { return rows_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Quotation_QuoteRowPainter* rows_;
    std::function<bool(int)> isHeader_;
};

} // namespace qorv
