#include "IssueSaleTemplate/Queries/IssueSale_QueryCard.h"

#include "platform/ui/Button.h"

#include <QResizeEvent>

namespace qorv {

IssueSale_QueryCard::IssueSale_QueryCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout,
                                         bool longCard, bool quotationButton, QWidget* parent)
    : ListCard(bundle, reuseIdentifier, layout, longCard, parent)
{
    if (!quotationButton) return;
    quotation_ = new Button(bundle.localizedString(QStringLiteral("quotation")), this);
    quotation_->setObjectName(QStringLiteral("quotationButton"));
    quotation_->setTitleColor(QColor(233, 48, 56));
    connect(quotation_, &QAbstractButton::clicked, this, [this] { emit quotationTapped(tag()); });
}

void IssueSale_QueryCard::matchDataWith(const CardRow& row)
{
    ListCard::matchDataWith(row);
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
    return std::make_shared<const QStringList>(std::move(keys));
}

} // namespace IssueSaleQueryCells

} // namespace qorv
