/*
 * Reads and writes the type 3 member quotation in its byte layout, and picks react's buy and sell
 * counts out of a quotation item's extras. The request's writeData puts its fields on the stream,
 * and its getResponseVO supplies the empty object whose readData takes the reply. No field names
 * travel with the values, so the order of the read and write calls is the format itself.
 */
#include "ReactM6/ReactM6_BinaryRecords.h"

#include "HttpTrade/RecordCore.h"
#include "HttpTrade/Streams.h"

namespace qorv {

namespace {

// The two counts follow the template's fields in react's item layout.
constexpr int kBuyCountExtra = 0;
// With extras of 5 and 8 the buy side gives 5 and the sell side 8; with 5 alone the sell side
// gives 0.
constexpr int kSellCountExtra = 1;

qint64 reactM6Extra(const QuoteTrade_QuotationItem& item, int index)
{
    // not a reply figure: a binary quotation's number, typed already
    return index < item.extras.size() ? item.extras.at(index).toLongLong() : 0;
}

// Only a null string becomes "(null)"; an empty one stays empty, so a description shows unset and
// blank apart.
QString reactM6Described(const QString& text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

} // namespace

qint64 reactM6BuyLastCount(const QuoteTrade_QuotationItem& item)
{
    return reactM6Extra(item, kBuyCountExtra);
}

qint64 reactM6SellLastCount(const QuoteTrade_QuotationItem& item)
{
    return reactM6Extra(item, kSellCountExtra);
}

QString MemberQuotationCommodtity::description() const
{
    const auto f = [](double v) { return QString::number(v, 'f', 6); };
    // Each arg call fills its places in one pass, so a "%1" inside an ID is not taken for a place.
    // The second literal numbers its places from %1 again.
    return QStringLiteral("<MemberQuotationCommodtity[commodtityID=%1,highPrice=%2,lowPrice=%3,curPrice=%4,basePrice=%5,"
                          "memberBuyPriceInterval=%6,memberSellPriceInterval=%7,specialMemberBuyPriceInterval=%8,"
                          "specialMemberSellPriceInterval=%9,")
               .arg(reactM6Described(commodtityID), f(highPrice), f(lowPrice), f(curPrice), f(basePrice),
                    f(memberBuyPriceInterval), f(memberSellPriceInterval), f(specialMemberBuyPriceInterval),
                    f(specialMemberSellPriceInterval)) +
           QStringLiteral("time=%1,buyCount=%2,sellCount=%3]>").arg(reactM6Described(time), f(buyCount), f(sellCount));
}

void ReactM6_BinaryMemberQuotationResponseVO::readData(DataInputStream& in)
{
    // On a non-zero retCode nothing is read and the array keeps what it held.
    if (retCode != 0) return;
    // Held in an unsigned byte, so one reply carries at most 255 items; 0 leaves the array empty.
    sourceLength = in.readByte();
    commodityQuotaionArray.clear();
    commodityQuotaionArray.reserve(sourceLength);
    for (int i = 0; i < sourceLength; ++i) {
        auto item = std::make_shared<MemberQuotationCommodtity>();
        item->commodtityID = in.readUTF();
        // List order is wire order: swapping two names would swap their values without any error.
        for (double* v : {&item->highPrice, &item->lowPrice, &item->curPrice, &item->basePrice,
                          &item->memberBuyPriceInterval, &item->memberSellPriceInterval,
                          &item->specialMemberBuyPriceInterval, &item->specialMemberSellPriceInterval})
            *v = in.readDouble();
        item->time = in.readUTF();
        // Counts on the wire, kept as doubles.
        item->buyCount = static_cast<double>(in.readLong());
        // A double holds whole numbers exactly up to 2^53; a larger count may be rounded.
        item->sellCount = static_cast<double>(in.readLong());
        commodityQuotaionArray.append(std::move(item));
    }
}

void ReactM6_BinaryMemberQuotationRequestVO::writeData(DataOutputStream& out) const
{
    out.writeUTF(userID);
    out.writeLong(sessionID);
    out.writeUTF(commodityID);
}

std::shared_ptr<BinaryResponseVO> ReactM6_BinaryMemberQuotationRequestVO::getResponseVO() const
{
    return std::make_shared<ReactM6_BinaryMemberQuotationResponseVO>();
}

QString ReactM6_BinaryMemberQuotationRequestVO::description() const
{
    // maskedValue() fills the session's place, so the real sessionID is not passed into the text.
    return QStringLiteral("<ReactM6_BinaryMemberQuotationRequestVO[_userID=%1,_commodityID=%2,_sessionID=%3]>")
        .arg(reactM6Described(userID), reactM6Described(commodityID), maskedValue());
}

} // namespace qorv
