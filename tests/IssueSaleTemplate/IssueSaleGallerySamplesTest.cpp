// The gallery's sample holdings of the issue and sale markets, read as the holdings screens
// read them: a trader checks that what is held, what it cost, what it is worth and the profit
// add up, and that the profit ratio the screens derive from them is a plausible one. A book
// of low prices (the sale market's tea at 12.50) once got the issue market's figures, and the
// screens showed a ratio of 1280.00%.
#include "IssueSaleTemplate/IssueSaleGallery.h"
#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace qorv;
using namespace qorv::issueSaleGallery;

namespace {

template <typename Reply, typename Request>
std::shared_ptr<Reply> read(const QString& protocol, const QString& body)
{
    Request request;
    auto reply = std::dynamic_pointer_cast<Reply>(request.getResponseVO());
    if (!reply) return nullptr;
    reply->setValueFromXmlStr(QStringLiteral("<?xml version=\"1.0\"?><DWIK_MOBILE><REP name='%1'>%2</REP></DWIK_MOBILE>")
                                  .arg(protocol, body),
                              &request);
    return reply;
}

const struct {
    const char* name;
    SampleBook book;
} kBooks[] = {
    {"issue market, prices over a hundred",
     {{"110001", "青花瓷瓶", "141.35", "115.65", "128.50"}, {"110002", "紫砂茶壶", "61.82", "50.58", "56.20"}, false}},
    {"sale market, prices of a few yuan",
     {{"S1", "普洱", "13.75", "11.25", "12.50"}, {"S3", "白茶", "33.00", "27.00", "30.00"}, true}},
};

// Cents of an amount the replies write.
qint64 cents(const QString& amount)
{
    return qRound64(amount.toDouble() * 100);
}

} // namespace

TEST(IssueSaleGallerySamples, M6HoldingsAddUp)
{
    for (const auto& b : kBooks) {
        SCOPED_TRACE(b.name);
        const auto reply = read<IssueSale_HoldingQueryResponseVO, IssueSale_HoldingQueryRequestVO>(
            QStringLiteral("hold_query"), m6SampleReply(QStringLiteral("hold_query"), b.book));
        ASSERT_TRUE(reply && reply->resultList);
        ASSERT_EQ(reply->resultList->holdingArray.size(), 2);
        const DemoCommodity commodities[] = {b.book.a, b.book.b};
        for (int i = 0; i < 2; ++i) {
            const IssueSale_HoldingInfo& h = *reply->resultList->holdingArray.at(i);
            SCOPED_TRACE(qPrintable(h.commodityID));
            EXPECT_EQ(h.commodityID, QString::fromUtf8(commodities[i].id));
            const qint64 quantity = h.holdingQuertyValue().whole().value_or(0);
            ASSERT_GT(quantity, 0);
            // What it cost, what it is worth at the settlement price, and the difference.
            EXPECT_EQ(cents(h.holdPrice), quantity * cents(h.buyAverage));
            EXPECT_EQ(cents(h.mv), quantity * cents(QString::fromUtf8(commodities[i].prevClear)));
            EXPECT_EQ(cents(h.holdFund), cents(h.mv) - cents(h.holdPrice));
            // The ratio the screens show (profit over holding amount) is a day's move, not a
            // multiple of the holding.
            const double ratio = h.holdFundValue().value() / h.holdPriceValue().value() * 100;
            EXPECT_GT(std::abs(ratio), 0.1);
            EXPECT_LT(std::abs(ratio), 5.0);
        }
        // The account's sums are the holdings'.
        const QString sums = m6SampleReply(QStringLiteral("firm_sum_info"), b.book);
        const qint64 worth = cents(reply->resultList->holdingArray.at(0)->mv) + cents(reply->resultList->holdingArray.at(1)->mv);
        const qint64 profit =
            cents(reply->resultList->holdingArray.at(0)->holdFund) + cents(reply->resultList->holdingArray.at(1)->holdFund);
        EXPECT_TRUE(sums.contains(QStringLiteral("<MV>%1</MV>").arg(money(worth)))) << qPrintable(sums);
        EXPECT_TRUE(sums.contains(QStringLiteral("<HPL>%1</HPL>").arg(money(profit)))) << qPrintable(sums);
    }
}

TEST(IssueSaleGallerySamples, M3HoldingsAddUp)
{
    for (const auto& b : kBooks) {
        SCOPED_TRACE(b.name);
        const QString body = m3SampleReply(QStringLiteral("holding_query"), b.book);
        const DemoCommodity commodities[] = {b.book.a, b.book.b};
        const QStringList rows = body.split(QStringLiteral("<REC>")).mid(1);
        ASSERT_EQ(rows.size(), 2) << qPrintable(body);
        for (int i = 0; i < 2; ++i) {
            const auto value = [&](const char* element) {
                const QString open = QStringLiteral("<%1>").arg(QLatin1String(element));
                const qsizetype at = rows.at(i).indexOf(open);
                return at < 0 ? QString() : rows.at(i).mid(at + open.size()).section(u'<', 0, 0);
            };
            SCOPED_TRACE(qPrintable(value("CO_I")));
            const qint64 quantity = value("SE_H").toLongLong();
            ASSERT_GT(quantity, 0);
            EXPECT_EQ(cents(value("MAR")), quantity * cents(value("BU_A")));
            EXPECT_EQ(cents(value("MV")), quantity * cents(QString::fromUtf8(commodities[i].prevClear)));
            EXPECT_EQ(cents(value("NP_PF")), cents(value("MV")) - cents(value("MAR")));
        }
    }
}

namespace {

// The value of element in a row of a sample reply ("" when the row has none).
QString valueIn(const QString& row, const QString& element)
{
    const QString open = QStringLiteral("<%1>").arg(element);
    const qsizetype at = row.indexOf(open);
    return at < 0 ? QString() : row.mid(at + open.size()).section(u'<', 0, 0);
}

QStringList rowsOf(const QString& reply)
{
    return reply.split(QStringLiteral("<REC>")).mid(1);
}

} // namespace

// What a subscription, a placement or a deal comes to is its price times its quantity, and its
// fee three in a thousand of that, in the book's own prices: the sale market's samples once
// carried the issue market's amounts (19,275.00 for 150 of a tea at 12.50).
TEST(IssueSaleGallerySamples, AmountsAreTheBooksPriceTimesQuantity)
{
    const struct {
        bool m3;
        const char* protocol;
        const char* price;
        const char* quantity;
        QStringList amounts;
        QStringList fees;
    } cases[] = {
        {false, "issue_apply_query", "AP", "AQ", {"FPM"}, {"FF"}},
        {false, "issue_trade_query", "P", "Q", {"IC"}, {"F"}},
        {false, "issue_ratioassign_query", "RP", "PAQ", {"PAP"}, {"PAF"}},
        {false, "issue_radiotrade_query", "TP", "TQ", {"TPM"}, {"F"}},
        {false, "issue_specassign_trade_query", "TP", "TQ", {"PM"}, {"F"}},
        {false, "trusttrade_query", "TP", "TQ", {"IC"}, {"TF"}},
        {false, "trade_query", "TP", "TQ", {}, {"TF"}},
        {true, "issue_order_query", "PRI", "QTY", {"IC"}, {"ICF"}},
        {true, "issue_trade_query", "PRI", "QTY", {"IC"}, {"ICF"}},
        {true, "reissue_commodity", "RE_P", "P_RE_Q", {"P_RE_M"}, {"P_RE_FE"}},
        {true, "h_reissue_commodity", "RE_P", "RE_Q", {"RE_M"}, {"RE_FE"}},
        {true, "query_trade", "PR", "QTY", {}, {"COMM"}},
    };
    for (const auto& b : kBooks) {
        SCOPED_TRACE(b.name);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.protocol);
            const QString protocol = QString::fromLatin1(c.protocol);
            const QString reply = c.m3 ? m3SampleReply(protocol, b.book) : m6SampleReply(protocol, b.book);
            const QStringList rows = rowsOf(reply);
            ASSERT_FALSE(rows.isEmpty()) << qPrintable(reply);
            for (const QString& row : rows) {
                const qint64 worth = cents(valueIn(row, QLatin1String(c.price))) *
                                     valueIn(row, QLatin1String(c.quantity)).toLongLong();
                ASSERT_GT(worth, 0) << qPrintable(row);
                for (const QString& amount : c.amounts) EXPECT_EQ(cents(valueIn(row, amount)), worth) << qPrintable(row);
                for (const QString& fee : c.fees)
                    EXPECT_LE(std::abs(double(cents(valueIn(row, fee))) - worth * 0.003), 0.5) << qPrintable(row);
            }
        }
    }
}

// The deal sums are the day's deals: what was bought of the first commodity and sold of the
// second, with their fees.
TEST(IssueSaleGallerySamples, DealSumsAddTheDeals)
{
    for (const auto& b : kBooks) {
        SCOPED_TRACE(b.name);
        const struct {
            QString deals, number, quantity, fee, side;
        } generations[] = {
            {m6SampleReply(QStringLiteral("trade_query"), b.book), "COI", "TQ", "TF", "TY"},
            {m3SampleReply(QStringLiteral("query_trade"), b.book), "CO_I", "QTY", "COMM", "TY"},
        };
        for (const auto& g : generations) {
            qint64 bought = 0, sold = 0, boughtFee = 0, soldFee = 0;
            for (const QString& row : rowsOf(g.deals)) {
                const bool buy = valueIn(row, g.side) == QLatin1String("1");
                (buy ? bought : sold) += valueIn(row, g.quantity).toLongLong();
                (buy ? boughtFee : soldFee) += cents(valueIn(row, g.fee));
            }
            const QStringList sums = rowsOf(m6SampleReply(QStringLiteral("trade_sum_query"), b.book));
            ASSERT_EQ(sums.size(), 2);
            EXPECT_EQ(valueIn(sums.at(0), QStringLiteral("BQ")).toLongLong(), bought);
            EXPECT_EQ(cents(valueIn(sums.at(0), QStringLiteral("BF"))), boughtFee);
            EXPECT_EQ(valueIn(sums.at(1), QStringLiteral("SQ")).toLongLong(), sold);
            EXPECT_EQ(cents(valueIn(sums.at(1), QStringLiteral("SF"))), soldFee);
        }
    }
}

// The sale market states a custody plan's rates as fractions, which its screens show times
// a hundred: a rate over 1 would be shown as more than the plan's whole price.
TEST(IssueSaleGallerySamples, SaleCustodyPlanRatesAreFractions)
{
    const SampleBook sale = kBooks[1].book;
    const QString plans = m6SampleReply(QStringLiteral("issue_trustplan_query"), sale);
    const QStringList rates = plans.split(QStringLiteral("<FR>")).mid(1);
    ASSERT_FALSE(rates.isEmpty()) << qPrintable(plans);
    for (const QString& rate : rates) EXPECT_LT(rate.section(u'<', 0, 0).toDouble(), 1.0) << qPrintable(rate);
}
