/*
 * Keeps the fixed facts of the entry classes in one table and checks entry arguments against them.
 * entryClassInfo() finds a row by class name, and that row tells checkEntryArguments() which
 * reason to give for an empty trader and whether the record needs its own trade address. Rows live
 * as long as the program, so pointers to them can be kept.
 */
#include "FrameworkInterface/ModuleEntries.h"
#include "platform/Errors.h"

namespace qorv {

namespace {
const char* const kTrader = "交易员代码不能为空";
const char* const kSaleTrader = "交易用户代码不能为空";

// Re-logon codes shared by several M6 modules.
const QList<qint64> kM6Common = {-102130040004, -102130040002, -102130040005, -301100000101, -301100010001, -998100000001};
// The codes of kM6Common plus -302120000003, written out separately, so a code added to one list
// does not reach the other.
const QList<qint64> kM6IssueSale = {-102130040002, -102130040004, -102130040005, -301100000101,
                                    -301100010001, -998100000001, -302120000003};
const QList<qint64> kM3Common = {-1008, -103, -101};
} // namespace

const QList<EntryClassInfo>& entryClasses()
{
    // Built on the first call by copying the lists above, so that call has to come after this
    // file's statics are constructed.
    static const QList<EntryClassInfo> table = {
        {"IssueTrade", EntryShape::IssueSale, kTrader, false, kM3Common},
        {"QuoteTrade", EntryShape::Quote, kTrader, false, {-1008, -201, -2001, -7}},
        {"Timebargain_TradeInterface", EntryShape::M3Trade, kTrader, false, kM3Common},
        {"YR_BankFundInterface", EntryShape::Bank, kTrader, false, kM3Common},
        {"QuoteM6Trade", EntryShape::Quote, kTrader, false, kM6Common},
        {"IssueM6_Trade", EntryShape::IssueSale, kTrader, true, kM6IssueSale},
        {"YR_BankFundM6Interface", EntryShape::Bank, kTrader, false, kM6Common},
        {"SaleM6_Trade", EntryShape::IssueSale, kSaleTrader, true, kM6IssueSale},
        {"SaleM3_Trade", EntryShape::IssueSale, kSaleTrader, true, kM3Common},
        {"ReactM6Trade", EntryShape::Quote, kTrader, false, kM6Common},
        {"DirectSellM6_TradeInterface", EntryShape::FrameTrade, kTrader, false,
         {-310300085000, -303100000002, -998310000001, -998100000001, -102130040004, -102130040002, -102130040005,
          -301100000101, -301100010001}},
        {"TimebargainM6_TradeInterface", EntryShape::FrameTrade, kTrader, false,
         {-998310000001, -303100000002, -102130040004, -102130040002, -102130040005, -301100000101, -301100010001,
          -998100000001}},
        {"DirectSellM3_TradeInterface", EntryShape::FrameTrade, kTrader, false, kM3Common},
        {"YR_TurnDate_TradeInterface", EntryShape::M3Trade, kTrader, false, kM3Common},
    };
    return table;
}

// The match is exact and case-sensitive: "IssueTrade" finds its row, "issuetrade" gives nullptr.
const EntryClassInfo* entryClassInfo(const QString& className)
{
    for (const auto& row : entryClasses())
        if (className == QLatin1String(row.className)) return &row;
    return nullptr;
}

void checkEntryArguments(const EntryClassInfo& info, const TraderVO& trader, const QString& url)
{
    // The first failing check throws, so the order decides the reason shown: with market and
    // trader both empty, the market is named.
    if (trader.marketID.isEmpty()) throw IllegalArgumentException(QStringLiteral("市场代码不能为空"));
    if (trader.traderID.isEmpty()) throw IllegalArgumentException(QString::fromUtf8(info.emptyTraderReason));
    // A session is the positive code of a logon; an empty or non-positive one is none.
    bool number = false;
    const qint64 session = trader.sessionID.toLongLong(&number); // not a reply figure: session identifier
    // The sign is tested only when the text parses as a number: "0" and "-5" are refused, "A17"
    // passes.
    if (trader.sessionID.isEmpty() || (number && session <= 0))
        throw IllegalArgumentException(QStringLiteral("sessionID不能小于0"));
    if (url.isEmpty()) throw IllegalArgumentException(QStringLiteral("通讯地址不能为空"));
    // SaleM3_Trade is refused here without a tradeURL, while IssueTrade gets by with url alone.
    if (info.needsRecordTradeURL && trader.tradeURL.isEmpty())
        throw IllegalArgumentException(QStringLiteral("交易通讯地址不能为空"));
}

} // namespace qorv
