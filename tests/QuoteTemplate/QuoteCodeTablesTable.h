#pragma once
// Every code a quote module reads from an order, a deal or a commodity, with each value
// the module's own tables give and what it reads as, one column per module on the quote
// template (quote M6, react M6, quote M3): each module's tests run the table under their
// own profile and read their column. The codes are numbers to these modules, so an
// integral text reads as its integer ("02" is 2) and then against the module's table;
// anything else ("2.0", a word, a blank) reads as no code.
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "platform/ui/Bundle.h"

#include <gtest/gtest.h>
#include <memory>

namespace qorv::test {

enum class QuoteModule { QuoteM6, ReactM6, QuoteM3 };

// An order or deal card's code line: `shown` per module is the bundle key of the text
// the line shows ("" for an empty line).
struct QuoteCardCode {
    const char* field;   // the record's field, and the card line that shows it
    const char* code;    // its text on the wire
    const char* quoteM6;
    const char* reactM6;
    const char* quoteM3;
};

inline const QuoteCardCode kQuoteOrderCodes[] = {
    // Order states: quote's are 1 to 3; react adds 4 and 5 (withdrawn after part or no deal).
    {"orderState", "1", "orderstate1", "orderstate1", "orderstate1"},
    {"orderState", "2", "orderstate2", "orderstate2", "orderstate2"},
    {"orderState", "3", "orderstate3", "orderstate3", "orderstate3"},
    {"orderState", "4", "", "orderstate4", ""},
    {"orderState", "5", "", "orderstate5", ""},
    {"orderState", "6", "", "", ""},
    {"orderState", "0", "", "", ""},
    {"orderState", "02", "orderstate2", "orderstate2", "orderstate2"},
    {"orderState", "+1", "orderstate1", "orderstate1", "orderstate1"},
    {"orderState", " 05 ", "", "orderstate5", ""},
    {"orderState", "2.0", "", "", ""},
    {"orderState", "", "", "", ""},
    {"orderState", "二", "", "", ""},
    {"settleBasis", "1", "settleBasis1", "settleBasis1", "settleBasis1"},
    {"settleBasis", "2", "settleBasis2", "settleBasis2", "settleBasis2"},
    {"settleBasis", "01", "settleBasis1", "settleBasis1", "settleBasis1"},
    {"settleBasis", "3", "", "", ""},
    {"orderType", "1", "orderType1", "orderType1", "orderType1"},
    {"orderType", "2", "orderType2", "orderType2", "orderType2"},
    {"orderType", "+2", "orderType2", "orderType2", "orderType2"},
    {"orderType", "0", "", "", ""},
};

inline const QuoteCardCode kQuoteDealCodes[] = {
    {"settleBasis", "1", "settleBasis1", "settleBasis1", "settleBasis1"},
    {"settleBasis", "2", "settleBasis2", "settleBasis2", "settleBasis2"},
    {"settleBasis", "02", "settleBasis2", "settleBasis2", "settleBasis2"},
    {"tradeType", "1", "tradeType1", "tradeType1", "tradeType1"},
    {"tradeType", "2", "tradeType2", "tradeType2", "tradeType2"},
    {"tradeType", "3", "tradeType3", "tradeType3", "tradeType3"},
    {"tradeType", "4", "tradeType4", "tradeType4", "tradeType4"},
    {"tradeType", "5", "tradeType5", "tradeType5", "tradeType5"},
    {"tradeType", "6", "tradeType6", "tradeType6", "tradeType6"},
    {"tradeType", "7", "tradeType7", "tradeType7", "tradeType7"},
    {"tradeType", "07", "tradeType7", "tradeType7", "tradeType7"},
    {"tradeType", "8", "", "", ""},
    {"tradeType", "7a", "", "", ""},
};

// Whether the cancel tab lists an order in the state, with its cancel: a state the module
// names is listed only when it is 1 (waiting); a state it does not name is listed and the
// centre decides.
struct QuoteCancelCase {
    const char* state;
    bool quoteM6, reactM6, quoteM3;
};

inline const QuoteCancelCase kQuoteCancelCases[] = {
    {"1", true, true, true},       {"2", false, false, false},  {"3", false, false, false},
    {"4", true, false, true},      {"5", true, false, true},    {"6", true, true, true},
    {"0", true, true, true},       {"01", true, true, true},    {"03", false, false, false},
    {"+5", true, false, true},     {"2.0", true, true, true},   {"", true, true, true},
    {"撤单", true, true, true},
};

// A commodity parameter of the commodity query screen: `shown` per module is the text, a
// "<key>" for a bundle text, "--" for a code outside the module's table.
struct QuoteCommodityCode {
    const char* field;
    const char* code;
    const char* quoteM6;
    const char* reactM6;
    const char* quoteM3;
};

inline const QuoteCommodityCode kQuoteCommodityCodes[] = {
    // Fee basis: quote M3 calls its ratio a percentage.
    {"commType", "1", "按比例", "按比例", "按百分比"},
    {"commType", "2", "按交易数量", "按交易数量", "按交易数量"},
    {"commType", "01", "按比例", "按比例", "按百分比"},
    {"commType", "3", "--", "--", "--"},
    {"commType", "1.0", "--", "--", "--"},
    {"status", "0", "编辑中", "编辑中", "编辑中"},
    {"status", "1", "上市", "上市", "上市"},
    {"status", "2", "退市", "退市", "退市"},
    {"status", "00", "编辑中", "编辑中", "编辑中"},
    {"status", "3", "--", "--", "--"},
    {"feeCharge", "1", "单边建仓", "单边建仓", "单边建仓"},
    {"feeCharge", "2", "单边平仓", "单边平仓", "单边平仓"},
    {"feeCharge", "3", "双边建平", "双边建平", "双边建平"},
    {"feeCharge", "4", "隔夜建平", "隔夜建平", "隔夜建平"},
    {"feeCharge", "+4", "隔夜建平", "隔夜建平", "隔夜建平"},
    {"feeCharge", "5", "--", "--", "--"},
    {"marginType", "1", "<byPercent>", "<byPercent>", "<byPercent>"},
    {"marginType", "2", "<byQuantity>", "<byQuantity>", "<byQuantity>"},
    {"marginType", "02", "<byQuantity>", "<byQuantity>", "<byQuantity>"},
    {"marginType", "0", "--", "--", "--"},
    {"deferAmountType", "1", "<byPercent>", "<byPercent>", "<byPercent>"},
    {"deferAmountType", "2", "<byQuantity>", "<byQuantity>", "<byQuantity>"},
    {"deferAmountType", " 1 ", "<byPercent>", "<byPercent>", "<byPercent>"},
    {"deferAmountType", "一", "--", "--", "--"},
};

// The side sign of a row, as each module's Part reads it: quote M6 by its texts "1" and
// "2"; react and quote M3 by its integer value, so an integral spelling of 1 or 2 is that
// side there. `shown` per module: "1" buy, "2" sell, "" neither (no side is offered).
struct QuoteSideCase {
    const char* sign;
    const char* quoteM6;
    const char* reactM6;
    const char* quoteM3;
};

inline const QuoteSideCase kQuoteSideCodes[] = {
    {"1", "1", "1", "1"},
    {"2", "2", "2", "2"},
    {" 2 ", "2", "2", "2"},
    {"02", "", "2", "2"},
    {"+1", "", "1", "1"},
    {"001", "", "1", "1"},
    {"-2", "", "", ""},
    {"3", "", "", ""},
    {"0", "", "", ""},
    {"2.0", "", "", ""},
    {"1a", "", "", ""},
    {"", "", "", ""},
    {"买", "", "", ""},
};

template <class Case>
const char* quoteColumn(QuoteModule module, const Case& c)
{
    switch (module) {
    case QuoteModule::QuoteM6: return c.quoteM6;
    case QuoteModule::ReactM6: return c.reactM6;
    case QuoteModule::QuoteM3: return c.quoteM3;
    }
    return nullptr;
}

inline bool quoteColumn(QuoteModule module, const QuoteCancelCase& c)
{
    return module == QuoteModule::QuoteM6 ? c.quoteM6 : module == QuoteModule::ReactM6 ? c.reactM6 : c.quoteM3;
}

// Every table above for the module: its order and deal cards, its cancel lists and its
// commodity query, with records of the module's own classes; the side of its holdings,
// holding details, orders and deals (their cards, their list keys, their descriptions).
template <class Order, class Deal, class Holding, class Detail>
void expectQuoteCodeTables(QuoteModule module, const QuoteTradeProfile& profile)
{
    const Bundle bundle = profile.module.bundle();
    const auto shownText = [&bundle](const char* key) {
        return *key ? bundle.localizedString(QString::fromLatin1(key)) : QString();
    };
    const CardRow::Writer orderWriter = QuoteTrade_OrderQueryVC::writer(profile);
    for (const QuoteCardCode& c : kQuoteOrderCodes) {
        SCOPED_TRACE(std::string("order ") + c.field + " \"" + c.code + "\"");
        auto order = std::make_shared<Order>();
        const QString code = QString::fromUtf8(c.code);
        if (qstrcmp(c.field, "orderState") == 0) order->orderState = code;
        else if (qstrcmp(c.field, "settleBasis") == 0) order->settleBasis = code;
        else order->orderType = code;
        const CardRow row(QuoteTrade_OrderQueryVC::keys(), orderWriter, order);
        EXPECT_EQ(row.text(QString::fromLatin1(c.field)), shownText(quoteColumn(module, c)));
    }
    const CardRow::Writer dealWriter = QuoteTrade_TradeQueryVC::writer(profile);
    for (const QuoteCardCode& c : kQuoteDealCodes) {
        SCOPED_TRACE(std::string("deal ") + c.field + " \"" + c.code + "\"");
        auto deal = std::make_shared<Deal>();
        const QString code = QString::fromUtf8(c.code);
        if (qstrcmp(c.field, "settleBasis") == 0) deal->settleBasis = code;
        else deal->tradeType = code;
        const CardRow row(QuoteTrade_TradeQueryVC::keys(), dealWriter, deal);
        EXPECT_EQ(row.text(QString::fromLatin1(c.field)), shownText(quoteColumn(module, c)));
    }
    for (const QuoteCancelCase& c : kQuoteCancelCases) {
        SCOPED_TRACE(std::string("cancel, state \"") + c.state + "\"");
        Order order;
        order.orderState = QString::fromUtf8(c.state);
        EXPECT_EQ(order.offersCancel(profile.orderStates), quoteColumn(module, c));
    }
    const auto keyText = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    for (const QuoteCommodityCode& c : kQuoteCommodityCodes) {
        SCOPED_TRACE(std::string("commodity ") + c.field + " \"" + c.code + "\"");
        QuoteTrade_CommodityQueryInfo info;
        const QString code = QString::fromUtf8(c.code);
        const QString field = QString::fromLatin1(c.field);
        if (field == QLatin1String("commType")) info.commType = code;
        else if (field == QLatin1String("status")) info.status = code;
        else if (field == QLatin1String("feeCharge")) info.feeCharge = code;
        else if (field == QLatin1String("marginType")) info.marginType = code;
        else info.deferAmountType = code;
        const QuoteQueryTexts::CommodityTexts t = QuoteQueryTexts::commodityTexts(info, keyText, profile.queries.feeKinds);
        const QString shown = field == QLatin1String("commType")     ? t.commType
                              : field == QLatin1String("status")     ? t.status
                              : field == QLatin1String("feeCharge")  ? t.feeCharge
                              : field == QLatin1String("marginType") ? t.marginType
                                                                     : t.deferAmountType;
        EXPECT_EQ(shown, QString::fromUtf8(quoteColumn(module, c)));
    }
    const auto sideText = [](const std::optional<QuoteTradeRead::Side>& side) {
        return !side ? QString() : *side == QuoteTradeRead::Side::Buy ? QStringLiteral("1") : QStringLiteral("2");
    };
    for (const QuoteSideCase& c : kQuoteSideCodes) {
        SCOPED_TRACE(std::string("side \"") + c.sign + "\"");
        const QString sign = QString::fromUtf8(c.sign);
        const QString shown = QString::fromUtf8(quoteColumn(module, c));
        auto order = std::make_shared<Order>();
        order->isBuySell = sign;
        EXPECT_EQ(CardRow(QuoteTrade_OrderQueryVC::keys(), orderWriter, order).text(QStringLiteral("buySign")), shown);
        auto deal = std::make_shared<Deal>();
        deal->isBuySell = sign;
        EXPECT_EQ(CardRow(QuoteTrade_TradeQueryVC::keys(), dealWriter, deal).text(QStringLiteral("buySign")), shown);
        Holding holding;
        holding.commodityID = QStringLiteral("C1");
        holding.isBuySell = sign;
        EXPECT_EQ(sideText(holding.side()), shown);
        // A holding of a side is listed under that side; one of no side stays apart from both.
        if (!shown.isEmpty()) EXPECT_EQ(holding.holdingKey(), QStringLiteral("C1|") + shown);
        else EXPECT_FALSE(holding.holdingKey() == QLatin1String("C1|1") || holding.holdingKey() == QLatin1String("C1|2"));
        Detail detail;
        detail.isBuySell = sign;
        EXPECT_EQ(sideText(detail.side()), shown);
        const bool described = detail.description().contains(QLatin1String("isBuySell=BUY"))
                               || detail.description().contains(QLatin1String("isBuySell=SELL"));
        EXPECT_EQ(described, !shown.isEmpty()) << qPrintable(detail.description());
    }
}

} // namespace qorv::test
