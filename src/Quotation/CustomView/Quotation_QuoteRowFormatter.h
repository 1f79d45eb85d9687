#pragma once
// What a quote row shows: the text and colour of every column of one row, for the three
// trade types' column sets and the own-commodity twins, as one function of the row, the
// commodity's property record and the colour scheme. The painted rows draw its answer;
// nothing of an earlier row survives, since every column is answered every time.
//
// Rules a trader relies on: a value that is 0 or missing shows "--"; prices compare with
// the row's reference price (yesterday's balance), changes and rates with 0; prices take
// the commodity's precision (0 until its property arrives); large amounts are shortened
// with 万, 亿 and 万亿.
#include "Quotation/Quotation_DataModel.h"
#include "Quotation/Quotation_RHColor.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace qorv {

struct Quotation_CellText {
    QString text;
    QColor color;
    bool operator==(const Quotation_CellText& o) const { return text == o.text && color == o.color; }
};

// Texts by column key ("Name", "Code", "CurPrice", ... as the column table names them).
using Quotation_RowTexts = QHash<QString, Quotation_CellText>;

namespace Quotation_QuoteRowFormatter {

// The value columns of a trade type ("1", "3", "4"), in display order, after the name.
QStringList valueColumns(const QString& tradeModeID);

// A received row. twin: an own-commodity row (its own name and code, rise in pure red).
Quotation_RowTexts format(const Quotation_Sort& row, const Quotation_CommodityProperty* property,
                          const QString& tradeModeID, bool twin, const Quotation_RHColor& scheme);
// A position whose row has not arrived.
Quotation_RowTexts placeholder(const QString& tradeModeID, const Quotation_RHColor& scheme);

// The colour of value against reference: rise above, unchanged equal, fall otherwise
// (an unordered comparison included).
QColor compareColor(float value, float reference, const Quotation_RHColor& scheme);

} // namespace Quotation_QuoteRowFormatter

} // namespace qorv
