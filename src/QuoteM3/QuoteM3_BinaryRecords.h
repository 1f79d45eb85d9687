#pragma once
// The quote M3 module's system-time exchange (type 17), beside the template's quotation
// records in the module's layout (type 16, QuoteTradeBinaryCodec::quotationSince): the
// server's date and trade day, the last broadcast, the trader's trade count with the
// trades announced since the count sent, and the system status after them.
//
// Descriptions never show the session: it is a logon secret, so it prints masked.
#include "HttpTrade/BinaryRecord.h"

#include <QList>
#include <QString>
#include <memory>

namespace qorv {

// One announced trade of the trader.
class Quote_BinaryTradeInfo {
public:
    qint64 orderNum = 0;
    QString commodtityID;
    qint64 tradeQty = 0;
    qint16 orderType = 0, BSFlag = 0, tradeType = 0;

    QString description() const;
};

class Quote_BinarySysTimeResponseVO : public BinaryResponseVO {
public:
    QString nowTime, nowDate;
    qint64 microsecond = 0;
    qint64 lastBroadcastID = 0;
    quint8 hasTrade = 0;
    qint64 tradecount = 0;
    QString tradeDay;
    // The trades as the reply lists them, the first kKeptTrades of them: all are read off
    // the wire, but a reply announcing millions must not hold millions of records.
    static constexpr qint32 kKeptTrades = 100;
    QList<std::shared_ptr<const Quote_BinaryTradeInfo>> tradeArray;
    // How many trades the reply announced (tradeArray holds the first of them).
    qint64 announcedTradeCount = 0;
    quint8 systemSatus = 0;   // after the trades

    // A refusal may end after its message; its fields are not read by anyone.
    void readData(DataInputStream& in) override;
};

// Type 17. isLongNow is 1 on the set-up's request of a session, 0 on every poll.
class Quote_BinarySysTimeRequestVO : public BinaryRequestVO {
public:
    static constexpr qint16 kProtocolType = 17;

    QString userID;
    qint64 lastBroadcastID = 0;
    qint64 tradeCount = 0;
    qint64 sessionID = 0;
    quint8 isLongNow = 0;
    QString proxyUserID, proxyUserPhonePassword;

    qint16 getProtocolType() const override { return kProtocolType; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override;
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override;
    QString description() const;
};

} // namespace qorv
