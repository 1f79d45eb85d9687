#include "IssueSaleTemplate/Queries/IssueSale_QueryCard.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

IssueSale_QueryCard::IssueSale_QueryCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout,
                                         bool longCard, bool quotationButton, QWidget* parent)
    : ListCard(bundle, reuseIdentifier, layout, longCard, parent)
{
    for (const Field& f : layout.fields)
        if (f.profitColoured) colouredKeys_.append(f.key);
    if (!quotationButton) return;
    quotation_ = new Button(bundle.localizedString(QStringLiteral("quotation")), this);
    quotation_->setObjectName(QStringLiteral("quotationButton"));
    quotation_->setTitleColor(QColor(233, 48, 56));
    connect(quotation_, &QAbstractButton::clicked, this, [this] { emit quotationTapped(tag()); });
}

void IssueSale_QueryCard::matchDataWith(const CardRow& row)
{
    ListCard::matchDataWith(row);
    // A coloured figure takes the colour its row's fill gave it (a profit of 0 in the module's
    // grey), whatever row the card showed before.
    for (const QString& key : colouredKeys_) {
        const QString colour = row.text(IssueSaleQueryCells::colourKey(key));
        Label* value = label(key);
        if (value && !colour.isEmpty()) value->setTextColor(QColor(colour));
    }
    const QString sign = row.text(QStringLiteral("buySign"));
    // The side is written out on its colour: a bare red or blue dot does not say which side it is.
    if (!sign.isEmpty()) setDirection(sign, QString(), QString());
}

void IssueSale_QueryCard::resizeEvent(QResizeEvent* event)
{
    ListCard::resizeEvent(event);
    if (quotation_) quotation_->setGeometry(width() - 100, 10, 56, 26);
}

namespace IssueSaleQueryCells {

CardRow::Keys cardKeys(const ListCard::Layout& layout)
{
    QStringList keys{layout.nameKey, layout.idKey, QStringLiteral("buySign"), QStringLiteral("markImage")};
    for (const ListCard::Field& f : layout.fields) keys.append(f.key);
    for (const ListCard::Field& f : layout.fields)
        if (f.profitColoured) keys.append(colourKey(f.key));
    return std::make_shared<const QStringList>(std::move(keys));
}

} // namespace IssueSaleQueryCells

} // namespace qorv
