#pragma once
// What the order and deal cards of a quote module print for a record's values, as one
// table for every twin on the quote template: each module's tests run it under their own
// profile and record classes, and read the column of texts that is theirs where the twins
// differ. Prices and amounts are "%.2f" through the C library's rounding (exact binary
// halves to even, a negative that rounds to nothing keeps its minus), long prices keep
// every whole digit and take no grouping, and empty or "0" values show what their line's
// rule gives them.
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace qorv::test {

enum class QuoteTwin { M6, M3 };

struct QuoteCardCase {
    const char* name;
    const char* field;   // the record's field the case sets
    const char* value;   // its text on the wire
    const char* key;     // the card line that shows it
    const char* m6;      // what quote M6 prints; nullptr: the line is not on its card
    const char* m3;      // what quote M3 prints; nullptr: as quote M6
};

// Order cards: price, quantity, stops, frozen sums, holding number, validity, agent.
inline const QuoteCardCase kQuoteOrderCardCases[] = {
    {"price, exact half to even", "price", "0.125", "price", "0.12", nullptr},
    {"price, a negative rounding to zero keeps its minus", "price", "-0.004", "price", "-0.00", nullptr},
    {"price, empty", "price", "", "price", "0.00", nullptr},
    {"price, long, every whole digit and no grouping", "price", "123456789.125", "price", "123456789.12", nullptr},
    {"quantity, 64-bit", "quantity", "9000000000123", "quantity", "9000000000123", nullptr},
    {"quantity, empty", "quantity", "", "quantity", "0", nullptr},
    {"quantity, a word", "quantity", "十二", "quantity", "--", nullptr},
    {"quantity, NaN", "quantity", "NaN", "quantity", "--", nullptr},
    {"price, a word", "price", "十二点五", "price", "--", nullptr},
    {"stop-loss 0", "stopLoss", "0", "stopLoss", "--", nullptr},
    {"stop-loss empty", "stopLoss", "", "stopLoss", "--", nullptr},
    {"stop-loss, half to even", "stopLoss", "0.375", "stopLoss", "0.38", nullptr},
    {"stop-loss, a negative rounding to zero is not 0", "stopLoss", "-0.004", "stopLoss", "-0.00", nullptr},
    {"take-profit, long", "stopProfit", "4088123.25", "stopProfit", "4088123.25", nullptr},
    {"take-profit 0", "stopProfit", "0", "stopProfit", "--", nullptr},
    {"frozen margin, long", "frozenMargin", "1234567.5", "frozenMargin", "1234567.50", nullptr},
    {"frozen margin 0", "frozenMargin", "0", "frozenMargin", "0.00", nullptr},
    {"frozen fee, negative to zero", "frozenFee", "-0.001", "frozenFee", "-0.00", nullptr},
    {"holding number 0", "holdingNO", "0", "number", "--", nullptr},
    {"holding number empty", "holdingNO", "", "number", "--", nullptr},
    {"holding number -1", "holdingNO", "-1", "number", "--", "-1"},
    {"holding number, 64-bit", "holdingNO", "9000000000123", "number", "9000000000123", nullptr},
    {"validity in days", "effectiveDays", "3", "deadTime", "3", "当日有效"},
    {"validity empty", "effectiveDays", "", "deadTime", "", "当日有效"},
    {"validity, a word", "effectiveDays", "十二点五", "deadTime", "--", "当日有效"},
    {"validity, past range", "effectiveDays", "1e400", "deadTime", "--", "当日有效"},
    {"agent", "agentID", "A01", "agent", nullptr, "A01"},
    {"agent empty", "agentID", "", "agent", nullptr, "--"},
    {"order number as received", "orderNO", "000123", "orderNO", "000123", nullptr},
};

// Deal cards: price, quantity, close profit and the fee, which always takes a minus.
inline const QuoteCardCase kQuoteDealCardCases[] = {
    {"price, exact half to even", "price", "4088.125", "price", "4088.12", nullptr},
    {"price, long", "price", "9876543210.5", "price", "9876543210.50", nullptr},
    {"quantity", "quantity", "12", "quantity", "12", nullptr},
    {"quantity, empty", "quantity", "", "quantity", "0", nullptr},
    {"quantity, a word", "quantity", "abc", "quantity", "--", nullptr},
    {"close profit, a word", "transferPL", "abc", "transferPL", "--", nullptr},
    {"fee, a word: no minus before an unknown fee", "comm", "abc", "comm", "--", nullptr},
    {"close profit, negative to zero", "transferPL", "-0.004", "transferPL", "-0.00", nullptr},
    {"close profit, half to even", "transferPL", "0.375", "transferPL", "0.38", nullptr},
    {"close profit empty", "transferPL", "", "transferPL", "0.00", nullptr},
    {"fee", "comm", "12.5", "comm", "-12.50", nullptr},
    {"fee 0 still takes the minus", "comm", "0", "comm", "-0.00", nullptr},
    {"fee empty", "comm", "", "comm", "-0.00", nullptr},
    {"fee rounding to zero", "comm", "0.004", "comm", "-0.00", nullptr},
    {"fee, half to even", "comm", "0.125", "comm", "-0.12", nullptr},
    {"a refund keeps its one minus", "comm", "-3", "comm", "-3.00", nullptr},
    {"counterpart as received", "otherID", "M9", "otherID", "M9", nullptr},
    {"holding number as received", "holdingNO", "0", "holdingNO", "0", nullptr},
};

// A record of the twin's class with `field` set to `value` (false: no such field).
using QuoteRecordMaker = std::function<std::shared_ptr<Record>(const QString& field, const QString& value, bool* known)>;

inline void expectQuoteCardTexts(QuoteTwin twin, const CardRow::Keys& keys, const CardRow::Writer& writer,
                                 const QuoteRecordMaker& make, const QuoteCardCase* begin, const QuoteCardCase* end)
{
    for (const QuoteCardCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const char* expected = twin == QuoteTwin::M3 && c->m3 ? c->m3 : c->m6;
        bool known = false;
        const auto record = make(QString::fromUtf8(c->field), QString::fromUtf8(c->value), &known);
        if (!expected) continue;   // a line this twin's card does not have
        ASSERT_TRUE(known) << c->field;
        const CardRow row(keys, writer, record);
        EXPECT_EQ(row.text(QString::fromUtf8(c->key)), QString::fromUtf8(expected));
    }
}

// Every case of both tables, for the twin's profile.
inline void expectQuoteCardTables(QuoteTwin twin, const QuoteTradeProfile& profile, const QuoteRecordMaker& makeOrder,
                                  const QuoteRecordMaker& makeDeal)
{
    {
        SCOPED_TRACE("order card");
        expectQuoteCardTexts(twin, QuoteTrade_OrderQueryVC::keys(), QuoteTrade_OrderQueryVC::writer(profile), makeOrder,
                             std::begin(kQuoteOrderCardCases), std::end(kQuoteOrderCardCases));
        // The agent's line is on the card exactly where the twin prints one.
        const auto spec = QuoteTrade_OrderQueryVC::spec(profile);
        bool agentLine = false;
        for (const auto& f : spec.longLayout.fields) agentLine = agentLine || f.key == QStringLiteral("agent");
        EXPECT_EQ(agentLine, twin == QuoteTwin::M3);
    }
    {
        SCOPED_TRACE("deal card");
        expectQuoteCardTexts(twin, QuoteTrade_TradeQueryVC::keys(), QuoteTrade_TradeQueryVC::writer(profile), makeDeal,
                             std::begin(kQuoteDealCardCases), std::end(kQuoteDealCardCases));
    }
}

// Sets a string field of a record by name; answers whether the record has it.
template <class R>
bool setQuoteField(R& record, const QString& field, const QString& value,
                   std::initializer_list<std::pair<const char*, QString R::*>> fields)
{
    for (const auto& [name, member] : fields)
        if (field == QLatin1String(name)) {
            record.*member = value;
            return true;
        }
    return false;
}

} // namespace qorv::test
