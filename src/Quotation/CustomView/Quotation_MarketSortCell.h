#pragma once
// A ranking row: market, commodity name and code, current price and the ranked value.
// Price and value take the row's status colour (rose, fell, unchanged); the section
// decides how the value reads and whether it is coloured at all.
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_RHColor.h"

#include <QColor>
#include <QWidget>

namespace qorv {

class Label;

// The nine rankings of a reply, one after the other: N rows give each floor(N / 9).
namespace Quotation_MarketSortSections {
inline constexpr int kCount = 9;
int rowsPerSection(qsizetype total);
// Element r of section s, or none beyond the list.
const Quotation_MarketSort* rowAt(const QList<Quotation_MarketSort>& list, int section, int row);
// The ranked value as its section shows it.
QString valueText(int section, float value);
// Whether the section colours its value by status (else the unchanged colour).
bool valueTakesStatusColor(int section);
QColor statusColor(quint8 status, const Quotation_RHColor& scheme);
// Decimals of the commodity's price: its property's precision, 2 without one.
int precisionOf(const Quotation_MarketSort& row);
} // namespace Quotation_MarketSortSections

class Quotation_MarketSortCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;
    explicit Quotation_MarketSortCell(QWidget* parent = nullptr);

    qint64 sectionIndex = 0;
    void setData(const Quotation_MarketSort& row);

    Label* marketNameLabel() const { return market_; }
    Label* commodityNameLabel() const { return name_; }
    Label* commodityCodeLabel() const { return code_; }
    Label* curPrice() const { return price_; }
    Label* valueLabel() const { return value_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Label* market_;
    Label* name_;
    Label* code_;
    Label* price_;
    Label* value_;
};

} // namespace qorv
