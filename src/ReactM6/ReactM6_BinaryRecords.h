#pragma once
// React's byte-coded records beside the template's quotation and trade time: the open
// hands each side of a quotation item carries, and the member quotation (type 3), built
// with its whole layout though nothing sends it.
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"

namespace qorv {

// The open hands on the buy and on the sell side of a react quotation item (0 for an
// item that carries none).
qint64 reactM6BuyLastCount(const QuoteTrade_QuotationItem& item);
qint64 reactM6SellLastCount(const QuoteTrade_QuotationItem& item);

class MemberQuotationCommodtity {
public:
    QString commodtityID;
    double highPrice = 0, lowPrice = 0, curPrice = 0, basePrice = 0, memberBuyPriceInterval = 0,
           memberSellPriceInterval = 0, specialMemberBuyPriceInterval = 0, specialMemberSellPriceInterval = 0;
    QString time;
    double buyCount = 0, sellCount = 0;

    QString description() const;
};

class ReactM6_BinaryMemberQuotationResponseVO : public BinaryResponseVO {
public:
    quint8 sourceLength = 0;
    QList<std::shared_ptr<const MemberQuotationCommodtity>> commodityQuotaionArray;

    void readData(DataInputStream& in) override;
};

// Type 3: the member quotation of one commodity, or of all (commodityID unset).
class ReactM6_BinaryMemberQuotationRequestVO : public BinaryRequestVO {
public:
    QString userID;
    qint64 sessionID = 0;
    QString commodityID;

    qint16 getProtocolType() const override { return 3; }
    RequestKind requestKind() const override { return RequestKind::Query; }
    void writeData(DataOutputStream& out) const override;
    std::shared_ptr<BinaryResponseVO> getResponseVO() const override;
    QString description() const;
};

} // namespace qorv
