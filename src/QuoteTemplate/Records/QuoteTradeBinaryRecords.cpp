/*
 * Writes the byte-coded quotation and trade-time requests to a data stream and reads their replies
 * back, value by value in an order both ends must know, since no field names are sent. The
 * factories at the end build a request from the module's profile; the caller fills its public
 * fields, writeData puts them on the stream, and getResponseVO supplies the reply object whose
 * readData decodes the body. For quotations the codec copied from request to reply picks the
 * layout on both sides. retCode has to be set before readData runs, because a nonzero value stops
 * the reading there.
 */
#include "QuoteTemplate/Records/QuoteTradeBinaryRecords.h"

#include "HttpTrade/RecordCore.h"
#include "HttpTrade/Streams.h"

namespace qorv {

QString QuoteTrade_QuotationItem::description() const
{
    // The closing "]>" is part of the pattern, so chopped(2) takes it off, the extras go in, and
    // it is put back once. Passing the texts in a single arg call keeps a value that happens to
    // contain "%2" from being taken for a placeholder.
    return QStringLiteral("<%1[commodtityID=%2,highPrice=%3,lowPrice=%4,curPrice=%5,buyPrice=%6,sellPrice=%7,time=%8]>")
        .arg(className, commodtityID.isNull() ? QStringLiteral("(null)") : commodtityID,
             QString::number(highPrice, 'f', 6), QString::number(lowPrice, 'f', 6), QString::number(curPrice, 'f', 6),
             QString::number(buyPrice, 'f', 6), QString::number(sellPrice, 'f', 6),
             time.isNull() ? QStringLiteral("(null)") : time)
        .chopped(2) +
           describedExtras() + QStringLiteral("]>");
}

QString QuoteTrade_QuotationItem::describedExtras() const
{
    QString out;
    // Names and values pair by position and the shorter list ends the loop: with two names and
    // three extras, two pairs print and the third value is left out.
    for (int i = 0; i < extraNames.size() && i < extras.size(); ++i) {
        // The stored type decides the format: a double 1.5 prints as "1.500000", a 64-bit 7 as
        // "7".
        const QVariant& v = extras.at(i);
        // not a reply figure: a binary quotation's number, typed already
        const QString text = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 6) : v.toString();
        out += QLatin1Char(',') + extraNames.at(i) + QLatin1Char('=') + text;
    }
    return out;
}

namespace {

// Keeps an unset text apart from an empty one: a null QString prints "(null)", an empty one prints
// nothing.
QString quoteDescribed(const QString& text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

// Takes one value off the stream for one layout entry. Extras are appended in the order met, so
// the codec's extraNames must follow the same order as its extra entries.
void readItemField(DataInputStream& in, QuoteItemField field, QuoteTrade_QuotationItem& item)
{
    switch (field) {
    case QuoteItemField::CommodityID: item.commodtityID = in.readUTF(); break;
    case QuoteItemField::HighPrice: item.highPrice = in.readDouble(); break;
    case QuoteItemField::LowPrice: item.lowPrice = in.readDouble(); break;
    case QuoteItemField::CurPrice: item.curPrice = in.readDouble(); break;
    case QuoteItemField::BuyPrice: item.buyPrice = in.readDouble(); break;
    case QuoteItemField::SellPrice: item.sellPrice = in.readDouble(); break;
    case QuoteItemField::Time: item.time = in.readUTF(); break;
    case QuoteItemField::ExtraDouble: item.extras.append(in.readDouble()); break;
    case QuoteItemField::ExtraText: item.extras.append(in.readUTF()); break;
    case QuoteItemField::ExtraLong: item.extras.append(QVariant::fromValue<qint64>(in.readLong())); break;
    }
}

} // namespace

QuoteTrade_BinaryQuotationRequestVO::QuoteTrade_BinaryQuotationRequestVO(QString className, QuoteTradeBinaryCodec codec,
                                                                         QString itemClass)
    : className_(std::move(className)), codec_(std::move(codec)), itemClass_(std::move(itemClass))
{
}

void QuoteTrade_BinaryQuotationRequestVO::writeData(DataOutputStream& out) const
{
    out.writeUTF(userID);
    // The two layouts place the session differently: after the commodity here, before it below.
    // The return keeps the short layout from being written behind the long one.
    if (codec_.quotationSince) {
        out.writeUTF(commodityID);
        out.writeLong(sessionID);
        out.writeUTF(agencyNO);
        out.writeUTF(agencyPWD);
        out.writeLong(updateTime);
        return;
    }
    out.writeLong(sessionID);
    out.writeUTF(commodityID);
}

std::shared_ptr<BinaryResponseVO> QuoteTrade_BinaryQuotationRequestVO::getResponseVO() const
{
    // The reply gets its own copy of the codec, so it decodes the layout this request was written
    // in and does not need the request to stay alive.
    return std::make_shared<QuoteTrade_BinaryQuotationResponseVO>(codec_, itemClass_);
}

QString QuoteTrade_BinaryQuotationRequestVO::description() const
{
    if (codec_.quotationSince)
        return QStringLiteral("<%1[_userID=%2,_sessionID=%3,_commodityID=%4,_agencyNO=%5,_agencyPWD=%6,_updateTime=%7]>")
            .arg(className_, quoteDescribed(userID), maskedValue(), quoteDescribed(commodityID),
                 quoteDescribed(agencyNO), quoteDescribed(agencyPWD), QString::number(updateTime));
    // Commodity and session print in the opposite order to writeData, so this text is no guide to
    // the wire layout.
    return QStringLiteral("<%1[_userID=%2,_commodityID=%3,_sessionID=%4]>")
        .arg(className_, quoteDescribed(userID), quoteDescribed(commodityID), maskedValue());
}

QuoteTrade_BinaryQuotationResponseVO::QuoteTrade_BinaryQuotationResponseVO(QuoteTradeBinaryCodec codec,
                                                                           QString itemClass)
    : codec_(std::move(codec)), itemClass_(std::move(itemClass))
{
}

void QuoteTrade_BinaryQuotationResponseVO::readData(DataInputStream& in)
{
    // A refusal may end after its message; its fields are not read by anyone.
    if (retCode != 0) return;
    // With quotationSince, a 64-bit time and an int count come before the items; otherwise only
    // the count does, and updateTime keeps its value, 0 in a new reply.
    if (codec_.quotationSince) {
        updateTime = in.readLong();
        sourceLength = in.readInt();
    } else {
        // The count is one unsigned byte: up to 255 items.
        sourceLength = in.readByte();
    }
    // A second reading replaces the items instead of adding to them. The room reserved next is
    // capped: an announced 5000 reserves 1024 and the list grows from there, while a negative
    // count reserves 0 and reads no item.
    commodityQuotaionArray.clear();
    // The count is trusted only as far as the body goes: a cut body fails the reading.
    commodityQuotaionArray.reserve(qBound(0, sourceLength, 1024));
    for (int i = 0; i < sourceLength; ++i) {
        auto item = std::make_shared<QuoteTrade_QuotationItem>();
        // The class name and the extras' names are not in the body; they are set here for
        // description() to print.
        item->className = itemClass_;
        item->extraNames = codec_.extraNames;
        // One pass over the layout is one item, and nothing separates items, so a layout one field
        // short would shift the items after the first. An item joins the list only after its whole
        // layout was read.
        for (const QuoteItemField field : codec_.itemLayout) readItemField(in, field, *item);
        commodityQuotaionArray.append(std::move(item));
    }
}

QuoteTrade_BinaryTradeTimeRequestVO::QuoteTrade_BinaryTradeTimeRequestVO(QString className, QuoteTradeBinaryCodec codec)
    : className_(std::move(className)), codec_(std::move(codec))
{
}

void QuoteTrade_BinaryTradeTimeRequestVO::writeData(DataOutputStream& out) const
{
    out.writeUTF(tradeID);
    out.writeLong(sessionID);
    out.writeUTF(encryptStr);
}

std::shared_ptr<BinaryResponseVO> QuoteTrade_BinaryTradeTimeRequestVO::getResponseVO() const
{
    // No codec goes along: the trade-time reply has one fixed layout.
    return std::make_shared<QuoteTrade_BinaryTradeTimeResponseVO>();
}

QString QuoteTrade_BinaryTradeTimeRequestVO::description() const
{
    return QStringLiteral("<%1[_tradeID=%2,_encryptStr=%3,_sessionID=%4]>")
        .arg(className_, quoteDescribed(tradeID), quoteDescribed(encryptStr), maskedValue());
}

void QuoteTrade_BinaryTradeTimeResponseVO::readData(DataInputStream& in)
{
    if (retCode != 0) return;
    // The time comes before the date on the wire. These reads cannot be reordered, even though all
    // three texts have the same type.
    nowTime = in.readUTF();
    nowDate = in.readUTF();
    tradeDay = in.readUTF();
    randomCode = in.readLong();
}

std::shared_ptr<QuoteTrade_BinaryQuotationRequestVO> makeQuotationRequest(const QuoteTradeProfile& profile)
{
    // Codec and names are copied into the request, so it may outlive the profile. Trader, session
    // and commodity are left for the caller to fill.
    return std::make_shared<QuoteTrade_BinaryQuotationRequestVO>(
        profile.module.className(QStringLiteral("BinaryQuotationResquestVO")), profile.codec, profile.quotationItemClass);
}

std::shared_ptr<QuoteTrade_BinaryTradeTimeRequestVO> makeTradeTimeRequest(const QuoteTradeProfile& profile)
{
    return std::make_shared<QuoteTrade_BinaryTradeTimeRequestVO>(
        profile.module.className(QStringLiteral("BinaryTradeTimeRequestVO")), profile.codec);
}

} // namespace qorv
