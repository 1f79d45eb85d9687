/*
 * Keeps the system status and the trader's trade count in step with the server. fillHooks puts
 * sysTimeExchange into the profile, and it then serves both the set-up of a session and each later
 * poll. A poll compares the reply with what the memory holds, publishes what has changed, and then
 * posts notifications and a notice of new trades. Each write to the memory is tied to the epoch
 * the exchange began with, so a late reply can't alter a newer session.
 */
#include "QuoteM3/QuoteM3_MemoryData.h"

#include "HttpTrade/QorvLog.h"
#include "QuoteM3/QuoteM3_Profile.h"
#include "SharedUI/QORVUtilLocalNotification.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/ui/Bundle.h"

namespace qorv {

namespace {
constexpr quint8 kStatusThatClearsOrders = 3;
}

std::shared_ptr<QuoteTrade_MemoryData> Quote_MemoryData::GetInstance()
{
    return QuoteTrade_MemoryData::forProfile(quoteM3Profile());
}

void Quote_MemoryData::fillHooks(QuoteTradeProfile& profile)
{
    profile.tradeTimeExchange = &Quote_MemoryData::sysTimeExchange;
    // Works in two steps: the status is read now, while the old day's data is still in place, and
    // is published once the returned function gets the new epoch.
    profile.carryOverDay = [](QuoteTrade_MemoryData& memory) -> std::function<void(SessionStore::Epoch)> {
        // The status is the system's, not the day's; the count comes with the new day's
        // set-up.
        const quint8 status = *memory.snapshot(kSystemSatus);
        // The weak pointer lets the memory go while the function is still waiting; the function
        // then does nothing.
        const std::weak_ptr<QuoteTrade_MemoryData> weak = memory.weak_from_this();
        return [weak, status](SessionStore::Epoch epoch) {
            if (const auto m = weak.lock()) m->publish(kSystemSatus, status, epoch);
        };
    };
}

quint8 Quote_MemoryData::systemSatus(const QuoteTrade_MemoryData& memory)
{
    return *memory.snapshot(kSystemSatus);
}

qint64 Quote_MemoryData::tradeCount(const QuoteTrade_MemoryData& memory)
{
    return *memory.snapshot(kTradeCount);
}

QString Quote_MemoryData::tradeNoticeText(const QuoteTrade_MemoryData& memory,
                                          const QList<std::shared_ptr<const Quote_BinaryTradeInfo>>& trades,
                                          qint64 announcedCount)
{
    QString text;
    int listed = 0;
    qint64 unlisted = 0;
    for (const auto& trade : trades) {
        if (!trade) continue;
        const auto commodity = memory.getCommodityInfoWith(trade->commodtityID);
        // A trade whose commodity is unknown here is left out altogether, neither listed nor
        // counted.
        if (!commodity) continue;
        if (listed == kListedTrades) {
            ++unlisted;
            continue;
        }
        ++listed;
        text += QStringLiteral("[%1]号委托成交,商品代码[%2(%3)],成交[%4]手\n\n")
                    .arg(trade->orderNum)
                    .arg(trade->commodtityID, commodity->commodityName)
                    .arg(trade->tradeQty);
    }
    // Trades announced beyond those the reply kept were not looked at: they are counted
    // whatever their commodity.
    if (announcedCount > trades.size()) unlisted += announcedCount - trades.size();
    // With 250 trades announced and 100 kept, 150 are added to those past kListedTrades. If none
    // was listed the text stays empty, even when some were counted.
    if (listed > 0 && unlisted > 0)
        text += memory.quoteProfile().module.bundle().localizedString(QStringLiteral("tradeBack_more")).arg(unlisted) +
                QStringLiteral("\n\n");
    return text;
}

QuoteTradeTimeAnswer Quote_MemoryData::sysTimeExchange(QuoteTrade_MemoryData& memory, bool setUp,
                                                       SessionStore::Epoch epoch)
{
    const QuoteTradeProfile& profile = memory.quoteProfile();
    const auto s = memory.session();
    QuoteTradeTimeAnswer answer;
    Quote_BinarySysTimeRequestVO request;
    request.userID = s->traderID;
    request.sessionID = s->sessionID;
    // The set-up leaves the last broadcast and the trade count at 0; only a poll sends what the
    // memory holds.
    if (setUp) {
        request.isLongNow = 1;
    } else {
        request.lastBroadcastID = memory.lastBroadcastID().toLongLong(); // not a reply figure: broadcast identifier
        request.tradeCount = tradeCount(memory);
    }
    const auto reply = s->httpTrade->sendSync<Quote_BinarySysTimeResponseVO>(&request);
    if (!reply.ok()) {
        answer.transportFailed = true;
        answer.failureText = HttpTrade::errorTextForCode(reply.error ? reply.error->code : 0);
        return answer;
    }
    answer.retCode = reply->retCode;
    answer.failureText = reply->retMessage;
    // A refused reply has read none of its other fields, so nothing below may use them.
    if (reply->retCode != 0) return answer;
    answer.tradeDay = reply->tradeDay;
    answer.nowDate = reply->nowDate;
    // The session may have changed while the call was waiting. The caller still gets the day and
    // date, but the memory is left alone.
    if (epoch != memory.epoch()) return answer;
    memory.setLastBroadcastID(QString::number(reply->lastBroadcastID));
    if (setUp) {
        // The set-up takes the count as its starting point, without a notice for trades made
        // earlier.
        memory.publish(kTradeCount, reply->tradecount, epoch);
        return answer;
    }

    // Read before publishing, or the change could no longer be seen.
    const quint8 before = systemSatus(memory);
    QORV_LOG_INFO("----------时间线程系统状态%@->%@", QString::number(before), QString::number(reply->systemSatus));
    if (before != reply->systemSatus) {
        QORV_LOG_INFO("切换系统状态%@->%@", QString::number(before), QString::number(reply->systemSatus));
        memory.publish(kSystemSatus, reply->systemSatus, epoch);
        // Posted only on the change to this status, not at each poll that finds it again.
        if (reply->systemSatus == kStatusThatClearsOrders)
            ModuleNotifications::post(profile.module, profile.systemStatusNotification);
    }
    // Counts of another day are the new day's business (its set-up takes the count).
    if (memory.curTradeDay() != reply->tradeDay || tradeCount(memory) >= reply->tradecount) return answer;
    // The count is stored before anyone is told, so listeners find the new one, and the next poll
    // doesn't report the same trades again. A publish that fails ends the exchange without a
    // notice.
    if (!memory.publish(kTradeCount, reply->tradecount, epoch)) return answer;
    ModuleNotifications::post(profile.module, profile.refreshNotification);
    const QString text = tradeNoticeText(memory, reply->tradeArray, reply->announcedTradeCount);
    // The refresh above goes out for any rise of the count; the notice needs at least one listed
    // trade.
    if (!text.isEmpty())
        QORVUtilLocalNotification::sendNotificationWithTitle(
            profile.module.bundle().localizedString(QStringLiteral("tradeBack_message")), text);
    return answer;
}

} // namespace qorv
