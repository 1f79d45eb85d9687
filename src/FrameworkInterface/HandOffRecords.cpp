/*
 * Binds the fields of two archived records to their coding keys and makes the normalised copy of a
 * trade request. Each QORV_S pair ties one key to one member, and the encode and init methods hand
 * the whole record to ResponseVO, so saving and loading share the same keys. Changing a key cuts
 * the field off from archives written under the old one, so misspelt keys such as
 * "keymemeberLongName" have to stay.
 */
#include "FrameworkInterface/HandOffRecords.h"
#include "HttpTrade/Record.h"

#include "HttpTrade/ResponseVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// The element names are the archive's coding keys.
QORV_FIELDS(MarketVO, QORV_S("keyMarketID", marketID), QORV_S("keyMarketName", marketName), QORV_S("keyLogo", logo),
            QORV_S("keyMarketURL", marketURL), QORV_S("keyAddUserURL", addUserURL), QORV_S("keyStatus", status),
            QORV_S("keySort", sort), QORV_S("keyhqi", hqi), QORV_S("keyisShow", isShow), QORV_S("keyisM6", isM6),
            QORV_BRACKET())

QORV_FIELDS(AllMemberInfoVO, QORV_S("keymemberID", memberID), QORV_S("keyname", name), QORV_S("keylogo", logo),
            QORV_S("keystatus", status), QORV_S("keysort", sort), QORV_S("keyisShow", isShow),
            QORV_S("keymarketIDs", marketIDs), QORV_S("keymemeberLongName", memeberLongName),
            QORV_S("keyshortName", shortName), QORV_S("keybarcodeUrl", barcodeUrl),
            QORV_S("keypublicityPicture", publicityPicture))

void MarketVO::encodeWithCoder(KeyedArchive& coder) const
{
    ResponseVO::encodeWithCoder(coder, *this);
}

void MarketVO::initWithCoder(const KeyedArchive& coder)
{
    ResponseVO::initWithCoder(coder, *this);
}

void AllMemberInfoVO::encodeWithCoder(KeyedArchive& coder) const
{
    ResponseVO::encodeWithCoder(coder, *this);
}

void AllMemberInfoVO::initWithCoder(const KeyedArchive& coder)
{
    ResponseVO::initWithCoder(coder, *this);
}

// Builds a fresh record field by field, so a member added to TradeVO needs a line here or the copy
// keeps its default.
TradeVO TradeVO::copy() const
{
    // isEmpty() holds for nil and "" alike, so both come out as a non-nil empty text.
    auto text = [](const QString& s) { return s.isEmpty() ? QStringLiteral("") : s; };
    TradeVO c;
    c.tradeModeID = text(tradeModeID);
    c.marketID = text(marketID);
    c.commodityID = text(commodityID);
    c.buyOrSell = buyOrSell;
    c.buyOrSellExitedFlag = buyOrSellExitedFlag;
    c.price = price;
    return c;
}

} // namespace qorv
