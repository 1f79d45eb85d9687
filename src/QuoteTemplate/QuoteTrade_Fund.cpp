/*
 * Builds one FundVO from two blocking exchanges sent in order over a transport that lives only for
 * the call. The first reply fills the three money figures and the second adds up the holdings. A
 * failed exchange ends the call with nothing, while a refusal is judged separately for each
 * request.
 */
#include "QuoteTemplate/QuoteTrade_Fund.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

namespace qorv {

namespace {
constexpr qint64 kNoHoldings = -202;
}

QuoteTrade_Fund::QuoteTrade_Fund(QuoteTradeProfile profile) : profile_(std::move(profile)) {}

std::optional<FundVO> QuoteTrade_Fund::getQuoteFundByTrader(const TraderVO& trader, const QString& url) const
{
    // The transport is made for the given address, so no module session is needed. The blank-label
    // setting goes in before the first send, since both replies are read through it.
    HttpTrade httpTrade(url);
    httpTrade.setAllowBlankLabel(profile_.allowBlankLabel);
    FundVO fund;

    auto firm = profile_.makeRecord<QuoteTrade_FirmInfoRequestVO>(QStringLiteral("FirmInfoRequestVO"));
    firm->userID = trader.traderID;
    firm->sessionID = trader.sessionID;
    const auto firmReply = httpTrade.sendSync<QuoteTrade_FirmInfoResponseVO>(firm.get());
    if (!firmReply.ok()) {
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@",
                       HttpTrade::errorTextForCode(firmReply.error ? firmReply.error->code : 0));
        return std::nullopt;
    }
    const auto& result = firmReply->result;
    // A reply without a result record is not taken as a refusal: its funds are read if it has any.
    if (result && !profile_.isSuccess(result->retCode())) {
        // The summary goes on with zero funds: the holdings still count.
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", result->retMessage);
    } else if (const auto funds = firmReply->funds()) {
        fund.realfunds = QuoteTradeRead::asDouble(funds->realFund);
        fund.capital = QuoteTradeRead::asDouble(funds->currentRight);
        fund.floatPL = QuoteTradeRead::asDouble(profile_.fundsFloatPL ? profile_.fundsFloatPL(*funds) : funds->transferPL);
    }

    auto hold = profile_.makeRecord<QuoteTrade_HoldingQueryRequestVO>(QStringLiteral("HoldingQueryRequestVO"));
    hold->userID = trader.traderID;
    hold->sessionID = trader.sessionID;
    const auto holdReply = httpTrade.sendSync<QuoteTrade_HoldingQueryResponseVO>(hold.get());
    if (!holdReply.ok()) {
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@",
                       HttpTrade::errorTextForCode(holdReply.error ? holdReply.error->code : 0));
        return std::nullopt;
    }
    const qint64 code = holdReply->result ? holdReply->result->retCode() : 0;
    // This test stands before the success rule so that an empty account returns the figures read
    // above, not nothing.
    if (code == kNoHoldings) return fund;
    if (!profile_.isSuccess(code)) {
        QORV_LOG_ERROR("获取返回包发生异常，异常信息：%@", holdReply->result->retMessage);
        return std::nullopt;
    }
    // Each row adds price times quantity: rows of 10.5 x 2 and 20 x 1 give 41. A reply without a
    // list adds nothing.
    if (holdReply->resultList)
        for (const auto& row : holdReply->resultList->recs)
            fund.holdfunds += QuoteTradeRead::asDouble(row->openAveragePrice) * QuoteTradeRead::asQuantity(row->quantity);
    return fund;
}

} // namespace qorv
