#pragma once
// The byte-coded requests of the quote template, on the trade servlet beside the XML ones:
// the market's latest quotations and the server's trade time. Their protocol types and
// the quotation item's layout come from the module's codec (QuoteTradeProfile), and each
// record prints the module's own class name.
//
// Descriptions never show the session: it is a logon secret, so it prints masked.
#include "HttpTrade/BinaryRecord.h"
#include "QuoteTemplate/QuoteTradeProfile.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace qorv {

// One commodity's latest quotation.
class QuoteTrade_QuotationItem {
public:
    QString className;
    QString commodtityID;
    double highPrice = 0, lowPrice = 0, curPrice = 0;
    double buyPrice = 0;    // the price the trader buys at (a sell holding closes at it)
    double sellPrice = 0;   // the price the trader sells at (a buy holding closes at it)
    QString time;
    // Fields a module's layout adds, in wire order (doubles, texts and 64-bit counts), and
    // the names the description prints them under (the codec's).
    QVariantList extras;
    QStringList extraNames;

    QString description() const;
    // ",name=value" for each named extra (doubles with six decimals).
    QString describedExtras() const;
};

// Type 1: the latest quotation of one commodity, or of all (commodityID unset).
class QuoteTrade_BinaryQuotationRequestVO : public BinaryRequestVO {
public:
    QuoteTrade_BinaryQuotationRequestVO(QString className, QuoteTradeBinaryCodec codec, QString itemClass);

    QString userID;
    qint64 sessionID = 0;
    QString commodityID;
    // With the codec's quotationSince: the time of the last reply (0: every quotation), and
    // the agency texts no sender sets.
    qint64 updateTime = 0;
    QString agencyNO, agencyPWD;

    qint16 getProtocolType() const override { return codec_.quotationType; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override;
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override;
    QString description() const;

private:
    QString className_;
    QuoteTradeBinaryCodec codec_;
    QString itemClass_;
};

class QuoteTrade_BinaryQuotationResponseVO : public BinaryResponseVO {
public:
    QuoteTrade_BinaryQuotationResponseVO(QuoteTradeBinaryCodec codec, QString itemClass);

    qint32 sourceLength = 0;   // the item count the reply announced
    qint64 updateTime = 0;     // with the codec's quotationSince: this reply's time
    QList<std::shared_ptr<const QuoteTrade_QuotationItem>> commodityQuotaionArray;

    void readData(DataInputStream& in) override;

private:
    QuoteTradeBinaryCodec codec_;
    QString itemClass_;
};

// Type 2: the server's date, time and trade day.
class QuoteTrade_BinaryTradeTimeRequestVO : public BinaryRequestVO {
public:
    QuoteTrade_BinaryTradeTimeRequestVO(QString className, QuoteTradeBinaryCodec codec);

    QString tradeID;
    qint64 sessionID = 0;
    QString encryptStr;

    qint16 getProtocolType() const override { return codec_.tradeTimeType; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override;
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override;
    QString description() const;

private:
    QString className_;
    QuoteTradeBinaryCodec codec_;
};

class QuoteTrade_BinaryTradeTimeResponseVO : public BinaryResponseVO {
public:
    QString nowTime, nowDate, tradeDay;
    qint64 randomCode = 0;

    void readData(DataInputStream& in) override;
};

// The module's records, named as the module names them.
std::shared_ptr<QuoteTrade_BinaryQuotationRequestVO> makeQuotationRequest(const QuoteTradeProfile& profile);
std::shared_ptr<QuoteTrade_BinaryTradeTimeRequestVO> makeTradeTimeRequest(const QuoteTradeProfile& profile);

} // namespace qorv
