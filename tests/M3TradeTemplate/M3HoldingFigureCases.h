#pragma once
// What the holding detail of a module on the M3 template prints for a holding's figures,
// in the two forms the modules use: "row" (price through single precision, quantities in
// their shortest form, the margin grouped, the hold date as received) and "card" (price and
// margin read as doubles with two decimals, ungrouped, quantities as received, an empty
// hold date "--"). The template's tests run the table on the row builder; each module's
// tests run it on the module's own screen with the form that module prints.
//
// The cases hold what tells the forms and their roundings apart: a price whose single
// precision value rounds the other way, a price past single precision's whole digits,
// exact halves (the C library keeps the even neighbour), negatives that round to zero,
// empty and "0" values, and elements the reply left out (nullptr).
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace qorv::test {

struct M3DetailTexts {
    const char* price;
    const char* quantity;
    const char* margin;
    const char* holdDate;
    const char* overTopQuantity;
};

struct M3DetailFigureCase {
    const char* name;
    const char* commodityID;
    const char* price;
    const char* quantity;
    const char* margin;
    const char* holdDate;
    const char* overTopQuantity;
    M3DetailTexts row, card;
};

inline const M3DetailFigureCase kM3DetailFigureCases[] = {
    {"long price, single precision rounds it down", "C1", "123456.785", "5", "1234567.891", "2026-01-02", "0",
     {"123456.78", "5", "1,234,567.89", "2026-01-02", "0"},
     {"123456.79", "5", "1234567.89", "2026-01-02", "0"}},
    {"price past single precision's whole digits", "C1", "16777217.5", "5.50", "1000", "2026-01-02", "2.0",
     {"16777218.00", "5.5", "1,000.00", "2026-01-02", "2"},
     {"16777217.50", "5.50", "1000.00", "2026-01-02", "2.0"}},
    {"exact halves keep the even neighbour", "C1", "0.125", "1", "0.375", "2026-01-02", "0",
     {"0.12", "1", "0.38", "2026-01-02", "0"},
     {"0.12", "1", "0.38", "2026-01-02", "0"}},
    {"negatives rounding to zero keep their sign", "C1", "-0.001", "1", "-0.004", "2026-01-02", "0",
     {"-0.00", "1", "-0.00", "2026-01-02", "0"},
     {"-0.00", "1", "-0.00", "2026-01-02", "0"}},
    {"zero values", "C1", "0", "0", "0", "2026-01-02", "0",
     {"0.00", "0", "0.00", "2026-01-02", "0"},
     {"0.00", "0", "0.00", "2026-01-02", "0"}},
    {"empty values", "C1", "", "", "", "", "",
     {"0.00", "--", "0.00", "", "--"},
     {"0.00", "", "0.00", "--", ""}},
    {"elements left out", "C1", nullptr, nullptr, nullptr, nullptr, nullptr,
     {"--", "--", "--", "--", "--"},
     {"--", "--", "--", "--", "--"}},
    {"figures naming no finite number", "C1", "NaN", "inf", "1e400", "2026-01-02", "-nan",
     {"--", "--", "--", "2026-01-02", "--"},
     {"--", "--", "--", "2026-01-02", "--"}},
};

inline QString m3Text(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

inline std::shared_ptr<M3Trade_HoldPositionByPriceRepRecVO> m3DetailHolding(const M3DetailFigureCase& c,
                                                                            const char* remainDay = "5",
                                                                            const char* deadLine = "2026-03-01")
{
    auto h = std::make_shared<M3Trade_HoldPositionByPriceRepRecVO>();
    h->commodityID = m3Text(c.commodityID);
    h->bsFlag = QStringLiteral("1");
    h->price = m3Text(c.price);
    h->quantity = m3Text(c.quantity);
    h->margin = m3Text(c.margin);
    h->holdDate = m3Text(c.holdDate);
    h->overTopQuantity = m3Text(c.overTopQuantity);
    h->remainDay = m3Text(remainDay);
    h->deadLine = m3Text(deadLine);
    return h;
}

// The figures of a detail row against the expected texts; "" when all match, else the
// first difference, named.
inline QString m3DetailMismatch(const QVariantMap& row, const M3DetailTexts& want)
{
    const struct {
        const char* key;
        const char* text;
    } fields[] = {{"price", want.price},
                  {"quantity", want.quantity},
                  {"margin", want.margin},
                  {"holdDate", want.holdDate},
                  {"overTopQuantity", want.overTopQuantity}};
    for (const auto& f : fields) {
        const QString shown = row.value(QLatin1String(f.key)).toString();
        if (shown != QString::fromUtf8(f.text))
            return QStringLiteral("%1: \"%2\", expected \"%3\"").arg(QLatin1String(f.key), shown, QString::fromUtf8(f.text));
    }
    return QString();
}

} // namespace qorv::test

namespace qorv::test {

// Runs every case on a module's holding detail screen: one reply of all the cases' holdings
// and one of a commodity outside the list, read back from the screen's rows. `cardForm`:
// the texts the module prints are the card form's. Call with the module's commodity list
// published (C1 listed as "白银", C9 not).
// The commodity list the cases read: C1 "白银" only.
inline void publishFigureCommodities(const M3TradeProfile& profile)
{
    auto c1 = std::make_shared<M3Trade_CommodityQueryRepRecVO>();
    c1->commodityID = QStringLiteral("C1");
    c1->commodityName = QStringLiteral("白银");
    ASSERT_TRUE(M3Trade_MemoryData::forProfile(profile)->publish(M3Trade_MemoryData::kCommodityInfoArray,
                                                                 M3Trade_MemoryData::CommodityRows{c1}));
}

template <typename Screen>
void expectHoldingDetailFigures(Screen& screen, bool cardForm)
{
    QList<std::shared_ptr<const M3Trade_HoldPositionByPriceRepRecVO>> holdings;
    for (const auto& c : kM3DetailFigureCases) holdings.append(m3DetailHolding(c));
    auto outside = m3DetailHolding(kM3DetailFigureCases[0]);
    outside->commodityID = QStringLiteral("C9");
    holdings.append(outside);
    screen.reloadWith(holdings);
    const auto& rows = screen.dataArray();
    ASSERT_EQ(rows.size(), qsizetype(std::size(kM3DetailFigureCases)) + 1);
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const auto& c = kM3DetailFigureCases[i];
        EXPECT_EQ(m3DetailMismatch(rows.at(i), cardForm ? c.card : c.row), QString()) << c.name;
        EXPECT_EQ(rows.at(i).value(QStringLiteral("commodityName")).toString(), QStringLiteral("白银")) << c.name;
    }
    EXPECT_EQ(rows.last().value(QStringLiteral("commodityName")).toString(), QStringLiteral("C9"))
        << "a commodity outside the list shows its ID";
    EXPECT_EQ(m3DetailMismatch(rows.last(), cardForm ? kM3DetailFigureCases[0].card : kM3DetailFigureCases[0].row), QString());
}

} // namespace qorv::test
