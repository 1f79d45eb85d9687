/*
 * Carries the system-time exchange over the wire. The request writes its fields in one fixed order
 * and names its reply type through getResponseVO; that reply then reads its fields in the server's
 * order. Nothing on the wire is tagged, so every read depends on the reads before it having taken
 * exactly their own bytes.
 */
#include "QuoteM3/QuoteM3_BinaryRecords.h"

#include "HttpTrade/RecordCore.h"
#include "HttpTrade/Streams.h"

namespace qorv {

namespace {

QString described(const QString& text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

// A count read from the wire, trusted only as a reservation hint: a cut body ends the
// reading (and fails the exchange) long before a lying count could exhaust memory.
qsizetype reservation(qint32 count)
{
    return qBound(0, count, 1024);
}

} // namespace

QString Quote_BinaryTradeInfo::description() const
{
    return QStringLiteral("<Quote_BinaryTradeInfo[orderNum=%1,commodtityID=%2,tradeQty=%3,orderType=%4,BSFlag=%5,tradeType=%6]>")
        .arg(orderNum)
        .arg(described(commodtityID))
        .arg(tradeQty)
        .arg(orderType)
        .arg(BSFlag)
        .arg(tradeType);
}

void Quote_BinarySysTimeResponseVO::readData(DataInputStream& in)
{
    // After a refusal the fields keep the values they had, so a caller must look at retCode before
    // using them.
    if (retCode != 0) return;
    nowTime = in.readUTF();
    nowDate = in.readUTF();
    microsecond = in.readLong();
    lastBroadcastID = in.readLong();
    hasTrade = in.readByte();
    tradecount = in.readLong();
    tradeDay = in.readUTF();
    const qint32 count = in.readInt();
    tradeArray.clear();
    // A count of 5000 is cut to 1024 by reservation and then to 100 here; a negative count
    // reserves nothing and skips the loop.
    tradeArray.reserve(qMin(reservation(count), static_cast<qsizetype>(kKeptTrades)));
    announcedTradeCount = qMax(0, count);
    // One record serves all passes: each pass sets all six fields, and the list gets a copy.
    Quote_BinaryTradeInfo read;
    for (qint32 i = 0; i < count; ++i) {
        read.orderNum = in.readLong();
        read.commodtityID = in.readUTF();
        read.tradeQty = in.readLong();
        read.orderType = in.readShort();
        read.BSFlag = in.readShort();
        read.tradeType = in.readShort();
        // Trades past the limit are still read, or systemSatus would be taken from the middle of a
        // trade.
        if (i < kKeptTrades) tradeArray.append(std::make_shared<Quote_BinaryTradeInfo>(read));
    }
    systemSatus = in.readByte();
}

void Quote_BinarySysTimeRequestVO::writeData(DataOutputStream& out) const
{
    out.writeUTF(userID);
    out.writeLong(lastBroadcastID);
    out.writeLong(tradeCount);
    out.writeLong(sessionID);
    out.writeByte(isLongNow);
    out.writeUTF(proxyUserID);
    out.writeUTF(proxyUserPhonePassword);
}

std::shared_ptr<BinaryResponseVO> Quote_BinarySysTimeRequestVO::getResponseVO() const
{
    return std::make_shared<Quote_BinarySysTimeResponseVO>();
}

QString Quote_BinarySysTimeRequestVO::description() const
{
    // The two-argument calls fill %1 with %2 and %6 with %7, so the arguments must keep the order
    // of the markers.
    return QStringLiteral("<Quote_BinarySysTimeRequestVO[_userID=%1,_sessionID=%2,_lastBroadcastID=%3,_tradeCount=%4,"
                          "_isLongNow=%5,_proxyUserID=%6,_proxyUserPhonePassword=%7]>")
        .arg(described(userID), maskedValue())
        .arg(lastBroadcastID)
        .arg(tradeCount)
        .arg(isLongNow)
        .arg(described(proxyUserID), proxyUserPhonePassword.isEmpty() ? described(proxyUserPhonePassword) : maskedValue());
}

} // namespace qorv
