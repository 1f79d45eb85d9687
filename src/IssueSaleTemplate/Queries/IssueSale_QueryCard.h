#pragma once
// The expandable cards of the issue/sale queries (deals, trade sums) over the trade kit's
// card list: a card shows a row of texts by outlet, its direction from "buySign" ("1"
// buy, "2" sell) with the picture named in "markImage", and, where the screen wants one,
// a quotation button tagged like the toggle.
//
// Rows are written when first read: a reply rebuilds the rows of the whole cache, and
// only the cards drawn ever format their amounts.
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "TradeKit/ExpandableCardList.h"

namespace qorv {

class IssueSale_QueryCard : public ListCard {
    Q_OBJECT
public:
    IssueSale_QueryCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout, bool longCard,
                        bool quotationButton, QWidget* parent = nullptr);
    Button* quotationButton() const { return quotation_; }
    void matchDataWith(const CardRow& row) override;

signals:
    void quotationTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Button* quotation_ = nullptr;
    QStringList colouredKeys_;
};

namespace IssueSaleQueryCells {

// The row's key of the colour its fill gives the figure of key (a colour name, empty when
// the fill gives none).
inline QString colourKey(const QString& key)
{
    return key + QStringLiteral(" colour");
}
// A layout's keys as a row's keys: the name, the ID, "buySign", "markImage", the fields,
// then the colour of each profit-coloured field.
CardRow::Keys cardKeys(const ListCard::Layout& layout);
// Rows of records, each written from its fill when first read.
template <typename Row>
QList<CardRow> cardRows(const QList<std::shared_ptr<const Row>>& rows, const CardRow::Keys& keys,
                        std::function<IssueSaleCellFill(const Row&)> fillOf)
{
    // One fill per row: the writer is asked key by key from the first, in order.
    auto last = std::make_shared<IssueSaleCellFill>();
    const auto writer = std::make_shared<const std::function<QString(const Record&, qsizetype)>>(
        [keys, last, fillOf = std::move(fillOf)](const Record& record, qsizetype index) {
            if (index == 0) *last = fillOf(static_cast<const Row&>(record));
            const QString& key = keys->at(index);
            if (key == QLatin1String("buySign"))
                return last->markImage.isEmpty() ? QString() : last->markImage == markImage(true) ? QStringLiteral("1") : QStringLiteral("2");
            if (key == QLatin1String("markImage")) return last->markImage;
            if (key.endsWith(QLatin1String(" colour"))) {
                const auto colour = last->colours.constFind(key.chopped(7));
                return colour == last->colours.cend() ? QString() : colour->name(QColor::HexArgb);
            }
            return last->texts.value(key);
        });
    QList<CardRow> out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.append(CardRow(keys, writer, row));
    return out;
}

} // namespace IssueSaleQueryCells

} // namespace qorv
