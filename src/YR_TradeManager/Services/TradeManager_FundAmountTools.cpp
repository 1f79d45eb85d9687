/*
 * Works out a trader's capital, profit, held funds and profit ratio as one item. getFundItem
 * prefers the stored logon record and chooses the road by the market's isM6 flag. The M6 road
 * makes one session check and one report query. The M3 road walks the trader's asset rows,
 * fetching and storing them when the record has none, and for each known mode prepares an address,
 * checks the session and asks the mode's module before adding up. A failing step gives nullptr
 * instead of a partial total, while rows that are passed over are left out of the sums.
 */
#include "YR_TradeManager/Services/TradeManager_FundAmountTools.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyFigure.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Format.h"

#include <QUrl>
#include <array>
#include <cmath>
#include <limits>

namespace qorv {

namespace {

constexpr const char* kToolName = "TradeManager_FundAmountTools";

// Session codes that pass a mode over instead of failing the trader: no network (-1009)
// and a mode the trader may not use (-8).
bool passesOver(qint64 code)
{
    // The two roads use this differently: M6FundCalculate goes on to its query, while
    // M3FundCalculate leaves the row out.
    return code == -1009 || code == -8;
}

// The M3 modules that answer funds, by trade mode. Mode "11" has no M3 module and is
// passed over; the four modeSlots keep the last answer of their modes.
enum Slot { IssueSlot, QuoteSlot, OrderSlot, TurnDateSlot };
// mode is matched with an asset row's jymsID, entryClass is the name looked up in ModuleRegistry,
// and slot says where the answer is kept for the profit and held sums. Modes 1, 8 and 10 share
// IssueSlot.
struct M3FundMode {
    const char* mode;
    const char* entryClass;
    Slot slot;
    const char* logLine;
};
// Every logLine takes two %@ and five %f, in the order in which M3FundCalculate passes its
// arguments. A new row has to keep that order.
const M3FundMode kM3FundModes[] = {
    {"1", "IssueTrade", IssueSlot,
     "&&投资品交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
    {"8", "IssueTrade", IssueSlot,
     "&&投资品交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
    {"3", "QuoteTrade", QuoteSlot,
     "&&报价交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
    {"4", "Timebargain_TradeInterface", OrderSlot,
     "&&订单交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
    {"9", "YR_TurnDate_TradeInterface", TurnDateSlot,
     "&&调期交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
    {"10", "SaleM3_Trade", IssueSlot,
     "&&直供交易模式：%@,(资金池编号：%@){可用资金realfunds=%f,权益capital=%f,货款holdfunds=%f,货值损益（浮动盈利或亏损）floatPL=%f,市值（市面价值）marketValue=%f}"},
};

// Modes are compared as whole texts, so "1" does not match "10". An unlisted mode gives nullptr,
// and the caller skips the row.
const M3FundMode* m3FundMode(const QString& mode)
{
    for (const M3FundMode& m : kM3FundModes)
        if (mode == QLatin1String(m.mode)) return &m;
    return nullptr;
}

// Each entry class answers funds through the operation of its shape.
std::optional<FundVO> askModuleForFunds(const QString& entryClass, const TraderVO& trader, const QString& url)
{
    // The registries are tried in turn and the first that knows the class name answers. If none
    // does, the empty result makes the M3 road give up on the trader.
    if (auto entry = ModuleRegistry::issueSale(entryClass)) return entry->getFundByTrader(trader, url);
    if (auto entry = ModuleRegistry::quote(entryClass)) return entry->getFundByTrader(trader, url);
    if (auto entry = ModuleRegistry::m3Trade(entryClass)) return entry->getFundByTraderVO(trader, url);
    return std::nullopt;
}

std::shared_ptr<TradeManager_FundItemVO> itemOf(const QString& tradeID, double capital, double profit, double held)
{
    auto item = std::make_shared<TradeManager_FundItemVO>();
    item->tradeID = tradeID;
    item->currentCapital = capital;
    item->allProfit = profit;
    item->holdfunds = held;
    // The ratio is a percentage of the held funds: a profit of 50 on 200 held gives 25. With
    // nothing held it is set to 0, which avoids dividing by zero.
    item->profitLossRatio = held == 0 ? 0 : profit / held * 100;
    item->isSuccess = true;
    item->isJoinFund = true;
    return item;
}

} // namespace

std::shared_ptr<TradeManager_FundItemVO> TradeManager_FundAmountTools::getFundItem(
    const TraderVO& trader, const TradeManager_CurrentTraderInfoVO& record)
{
    auto memory = TradeManager_MemoryData::getInstance();
    // The stored record is preferred because M3FundCalculate keeps fetched asset rows there.
    // stored must live to the end of the function, since logged may refer to the object it holds.
    auto stored = memory->logonTrader(record.getKey());
    const TradeManager_CurrentTraderInfoVO& logged = stored ? *stored : record;
    const auto market = TradeManager_M3M6Chooser::firstMarket(trader.marketID);
    // A market that is not found takes the M3 road, as does one whose flag is anything but "Y".
    if (market && market->isM6 == QLatin1String("Y")) return M6FundCalculate(logged);
    return M3FundCalculate(trader, logged);
}

std::shared_ptr<TradeManager_FundItemVO> TradeManager_FundAmountTools::M6FundCalculate(
    const TradeManager_CurrentTraderInfoVO& record)
{
    // Only the scheme, host and port of the trade server's address are used. Its path gives way to
    // that of the report servlet.
    const QUrl entrance(record.entranceTradeServerURL);
    const QString url = QStringLiteral("%1://%2:%3%4")
                            .arg(entrance.scheme(), entrance.host(), QString::number(entrance.port()),
                                 QStringLiteral("/report-frontend/mobileHttpServlet"));
    auto gate = TradeManager_SessionGate::current();
    if (!gate) return nullptr;
    const qint64 code = gate->fundCheckUser(url, record.marketID, record.traderID, QStringLiteral("100"));
    // Code 0 and above goes on to the query, and so do -8 and -1009. A code such as -3 ends here.
    if (!(code >= 0 || passesOver(code))) return nullptr;

    Rurariv_QueryFundRequestVO request;
    request.traderID = record.traderID;
    request.sessionID = record.sessionID;
    HttpTrade trade(std::make_shared<HTTPCommunicate>(url));
    const auto reply = trade.sendSync<Rurariv_QueryFundResponseVO>(&request);
    if (!reply.ok()) {
        QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kToolName), HttpTrade::errorTextForCode(reply.error->code));
        return nullptr;
    }
    const auto& result = reply->result;
    // A reply without a result counts as retCode 0, and number then answers 0.0 for each figure.
    const qint64 retCode = result ? result->retCode() : 0;
    if (retCode < 0) {
        QORV_LOG_ERROR("chectUser失败！retcode = %lld,retMessage = %@", retCode, result->retMessage);
        return nullptr;
    }
    // A figure the report left out reads 0; one that names no finite number (a word such as
    // "十二点五", "NaN", "12abc") is unknown, and the header shows it, and what is computed
    // from it, as "--" rather than an amount the server never sent. A grouped "1,200.50" is
    // the 1200.5 the trader reads in it.
    const auto number = [&](const QString Rurariv_QueryFundResponseResultVO::*field) {
        if (!result) return 0.0;
        double value = 0.0;
        switch (ReplyFigure::read(result.get()->*field, &value)) {
        case ReplyFigure::Reading::Blank: return 0.0;
        case ReplyFigure::Reading::Finite: return value;
        case ReplyFigure::Reading::None:
        case ReplyFigure::Reading::NonFinite: break;
        }
        // NaN carries on into the ratio: a held figure of NaN does not equal 0, so itemOf divides
        // by it and the ratio is NaN too.
        return std::numeric_limits<double>::quiet_NaN();
    };
    return itemOf(record.traderID, number(&Rurariv_QueryFundResponseResultVO::currentCapital),
                  number(&Rurariv_QueryFundResponseResultVO::allProfit),
                  number(&Rurariv_QueryFundResponseResultVO::holdfunds));
}

std::shared_ptr<TradeManager_FundItemVO> TradeManager_FundAmountTools::M3FundCalculate(
    const TraderVO& trader, const TradeManager_CurrentTraderInfoVO& record)
{
    auto memory = TradeManager_MemoryData::getInstance();
    // Rows already in the record save the request to the platform. An empty list is taken as not
    // fetched yet, so it is asked for again on each call.
    QList<std::shared_ptr<myAssetsList>> rows = record.fundArray;
    if (rows.isEmpty()) {
        Rurariv_ZMyAssetsRequsetVO request;
        // The asset list is asked for with the pins code and session from the shared memory data,
        // not with the trader's own session from the record.
        request.pinsCode = memory->pinsCode;
        request.sessionID = memory->sessionID;
        request.marketID = record.marketID;
        auto platform = memory->quilvr_httpTrade();
        if (!platform) return nullptr;
        const auto reply = platform->sendSync<Rurariv_ZMyAssetsResponseVO>(&request);
        if (!reply.ok()) {
            QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(kToolName), HttpTrade::errorTextForCode(reply.error->code));
            return nullptr;
        }
        // A refused asset list gives no funds: zeros would read as a trader without money.
        if (reply->result && reply->result->retCode() < 0) return nullptr;
        // The order matters further down: the first row of a pool counts its available funds in
        // full, and the last answer for a slot is the one that stays.
        if (reply->resultList) rows = reply->resultList->sortedByTradeMode();
        // record is const here, so the rows are written to the stored trader through its key,
        // where the next call finds them.
        const auto kept = rows;
        memory->updateLogonTrader(record.getKey(), [&kept](TradeManager_CurrentTraderInfoVO& r) { r.fundArray = kept; });
    }

    auto gate = TradeManager_SessionGate::current();
    std::array<std::optional<FundVO>, 4> modeSlots;
    QStringList poolsSeen;
    double capital = 0;
    for (const auto& row : rows) {
        const M3FundMode* mode = m3FundMode(row->jymsID);
        if (!mode) continue;
        const QString url = gate ? gate->fundPrepareTradeServer(row->marketID, row->jymsID, record.traderID) : QString();
        // The check is asked even without an address: its code decides whether the row is
        // passed over or fails the trader.
        const qint64 code = gate ? gate->fundCheckUser(url, row->marketID, record.traderID, row->jymsID) : -1;
        // Without a gate the address is empty and the code is -1, which fails the trader. An empty
        // address with code 0 fails it too, whereas -8 or -1009 skips just this row.
        if (url.isEmpty() || code < 0) {
            if (passesOver(code)) continue;
            return nullptr;
        }
        const std::optional<FundVO> funds = askModuleForFunds(QString::fromLatin1(mode->entryClass), trader, url);
        // One module without an answer fails the whole trader, because a sum lacking that mode
        // would look like a complete total.
        if (!funds) return nullptr;
        // Suppose two modes draw on one pool with realfunds 600, and their capitals are 1000 and
        // 900. The first adds 1000, the second adds 900 and takes 600 off again, so the sum is
        // 1300.
        capital += funds->capital;
        // One pool's available funds count once, however many modes draw on it.
        if (poolsSeen.contains(row->zjcID)) capital -= funds->realfunds;
        else poolsSeen.append(row->zjcID);
        // Capital has already been added for this row, but profit and held funds are read from the
        // slots later. If modes 1 and 10 hold 100 and 40, in that order, the slot keeps 40.
        modeSlots[mode->slot] = funds;
        QORV_LOG_INFO("%@", format(QString::fromUtf8(mode->logLine), row->jymsID, row->zjcID, funds->realfunds,
                                   funds->capital, funds->holdfunds, funds->floatPL, funds->marketValue));
    }
    // These sums run over the slots and not over the rows, so each slot counts once. Slots that no
    // row filled are skipped.
    double profit = 0, held = 0;
    for (const auto& slot : modeSlots) {
        if (!slot) continue;
        profit += slot->floatPL;
        held += slot->holdfunds;
    }
    auto item = itemOf(trader.traderID, capital, profit, held);
    QORV_LOG_INFO("&&计算结果:currentCapital=%f,allProfit=%f,profitLossRatio=%f,holdfunds=%f", item->currentCapital,
                  item->allProfit, item->profitLossRatio, item->holdfunds);
    return item;
}

} // namespace qorv
