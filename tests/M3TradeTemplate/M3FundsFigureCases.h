#pragma once
// What the funds screen of a module on the M3 template prints for the "firm_info" figures:
// every amount grouped with two decimals ("0.00" for zero and for a figure the reply left
// out), the funds ratio from today's margin and the usable funds, and, where the module
// has them, the turn-date fees (an amount) and the safety rate (two decimals and "%",
// ungrouped). The template's tests run the table on the figure builder; each module's
// tests run it on the module's own screen.
//
// Each case writes one value into every figure of the reply, margin and usable funds
// included, so the ratio is (v + v) x 100 / v for a positive v and the no-margin bound
// otherwise. The values hold what tells the formats apart: long amounts (grouping),
// exact halves (the C library keeps the even neighbour), negatives that round to zero
// (the sign stays), "0", empty values, elements the reply left out (nullptr) and figures
// that do not read (NaN, words).
//
// Beside the figures, what an empty list shows: the text of the module's own empty-list
// key, which the module's bundle must hold (a missing key would show itself).
#include "M3TradeTemplate/M3TradeProfile.h"
#include "M3TradeTemplate/Queries/M3Trade_InfoQueryVCs.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Label.h"

#include <QString>
#include <gtest/gtest.h>

namespace qorv::test {

struct M3FundsFigureCase {
    const char* name;
    const char* wire;      // every figure's element; nullptr: left out of the reply
    const char* amount;    // each amount's text
    const char* ratio;     // the funds ratio
    const char* percent;   // the safety rate's text
};

inline const M3FundsFigureCase kM3FundsFigureCases[] = {
    {"long amount, grouped", "1234567.891", "1,234,567.89", "200.00%", "1234567.89%"},
    {"exact half keeps the even neighbour", "0.125", "0.12", "200.00%", "0.12%"},
    {"exact half of a grouped amount", "1000.375", "1,000.38", "200.00%", "1000.38%"},
    {"negative", "-1500", "-1,500.00", "999.99%", "-1500.00%"},
    {"negative rounding to zero keeps its sign", "-0.004", "-0.00", "999.99%", "-0.00%"},
    {"zero", "0", "0.00", "999.99%", "0.00%"},
    {"empty values", "", "0.00", "999.99%", "0.00%"},
    {"elements left out", nullptr, "0.00", "999.99%", "0.00%"},
    // Figures that do not read are unknown, and so is the ratio taken from them: never an
    // empty account's "0.00" beside the 999.99 % of no margin.
    {"NaN", "NaN", "--", "--", "--"},
    {"a word that spells a number", "十二点五", "--", "--", "--"},
    {"garbage", "x#", "--", "--", "--"},
};

// The amount figures of the template, by display key, with the reply field each reads.
inline QList<QPair<const char*, QString M3Trade_FirmInfoResponseResultVO::*>> m3FundsAmountFields()
{
    using R = M3Trade_FirmInfoResponseResultVO;
    return {{"right", &R::right},
            {"lastBalance", &R::lastBalance},
            {"useFunds", &R::useFunds},
            {"getOrderProfit", &R::getOrderProfit},
            {"pledgeFunds", &R::pledgeFunds},
            {"moneyInOut", &R::moneyInOut},
            {"lastMargin", &R::lastMargin},
            {"lastFloat", &R::lastFloat},
            {"todayMargin", &R::todayMargin},
            {"todayFloat", &R::todayFloat},
            {"todayTransferProfit", &R::todayTransferProfit},
            {"orderFrozenFunds", &R::orderFrozenFunds},
            {"otherFrozenFunds", &R::otherFrozenFunds},
            {"todayFee", &R::todayFee},
            {"otherChange", &R::otherChange}};
}

inline void fillFundsFigures(M3Trade_FirmInfoResponseResultVO& r, const M3FundsFigureCase& c)
{
    r.firmID = QStringLiteral("F1");
    r.firmName = QStringLiteral("一号");
    const QString wire = c.wire ? QString::fromUtf8(c.wire) : QString();
    for (const auto& field : m3FundsAmountFields()) r.*(field.second) = wire;
}

// Runs every case on a module's funds screen. `Result` is the module's reply record;
// `turnDateFigures` fills and checks the turn-date fees and safety rate through `fees` and
// `safety` (the record's fields) under the keys "turnFuWuFee" and "turnFundsRisk".
template <typename Result>
void expectFundsFigures(M3Trade_FirmInfoQueryVC& screen, QString Result::*fees = nullptr,
                        QString Result::*safety = nullptr)
{
    screen.loadViewIfNeeded();
    // A module without turn-date figures has no place for them either.
    if (!fees) {
        EXPECT_EQ(screen.figures()->label(QStringLiteral("turnFuWuFee")), nullptr);
    }
    if (!safety) {
        EXPECT_EQ(screen.figures()->label(QStringLiteral("turnFundsRisk")), nullptr);
    }
    for (const auto& c : kM3FundsFigureCases) {
        Result r;
        fillFundsFigures(r, c);
        const QString wire = c.wire ? QString::fromUtf8(c.wire) : QString();
        if (fees) r.*fees = wire;
        if (safety) r.*safety = wire;
        screen.reloadFirmInfoWith(r);
        const auto shown = [&](const char* key) { return screen.figures()->label(QString::fromUtf8(key))->text(); };
        for (const auto& field : m3FundsAmountFields())
            EXPECT_EQ(shown(field.first), QString::fromUtf8(c.amount)) << c.name << ": " << field.first;
        EXPECT_EQ(shown("fundsRisk"), QString::fromUtf8(c.ratio)) << c.name;
        EXPECT_EQ(shown("firmInfo"), QStringLiteral("F1(一号)")) << c.name;
        if (fees) {
            EXPECT_EQ(shown("turnFuWuFee"), QString::fromUtf8(c.amount)) << c.name;
        }
        if (safety) {
            EXPECT_EQ(shown("turnFundsRisk"), QString::fromUtf8(c.percent)) << c.name;
        }
    }
}

// `Screen`: one of the module's list screens with a header view (an order query).
template <typename Screen>
void expectOwnEmptyListText(const M3TradeProfile& profile, const char* key)
{
    const QString name = QString::fromUtf8(key);
    const QString text = profile.module.bundle().localizedString(name);
    EXPECT_NE(text, name) << "the bundle holds " << key;
    Screen screen;
    screen.loadViewIfNeeded();
    ASSERT_TRUE(screen.headerView());
    EXPECT_EQ(screen.headerView()->label()->text(), text);
}

} // namespace qorv::test
