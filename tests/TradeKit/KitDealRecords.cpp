/*
 * Maps the deal records' fields to their short names, wraps rows in a reply document and reads
 * such a document back into frozen rows, using the request class that the prefix selects in the
 * registry.
 */
#include "KitDealRecords.h"
#include "HttpTrade/Record.h"

namespace qorv::test {

QORV_FIELDS(KitTrade_DealRowVO, QORV_S("TN", dealNum), QORV_S("CI", commodityID), QORV_S("Q", quantity))
QORV_FIELDS(KitTrade_DealQueryResultVO)
QORV_LIST_REPLY_FIELDS(KitTrade_DealQueryRepVO)
QORV_FIELDS(KitTrade_DealQueryReqVO, QORV_S("U", userID), QORV_S("SI", sessionID))

QORV_TWIN_FIELDS(AlphaM6_DealRowVO)
QORV_TWIN_FIELDS(AlphaM6_DealQueryResultVO)
QORV_TWIN_FIELDS(AlphaM6_DealQueryRepVO)
QORV_TWIN_FIELDS(AlphaM6_DealQueryReqVO)
QORV_TWIN_FIELDS(BetaM3_DealRowVO)
QORV_TWIN_FIELDS(BetaM3_DealQueryResultVO)
QORV_TWIN_FIELDS(BetaM3_DealQueryRepVO)
QORV_TWIN_FIELDS(BetaM3_DealQueryReqVO)

QString kitDealReply(const char* rows)
{
    // The rows go in unescaped, so they must already be well-formed elements in UTF-8.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='kit_deal_query'>"
                          "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>") +
           QString::fromUtf8(rows) + QStringLiteral("</RESULTLIST></REP></DWIK_MOBILE>");
}

RowTable<KitTrade_DealRowVO> parseKitDeals(const QString& document, const QString& classPrefix)
{
    const FieldTable* table = RecordRegistry::find(classPrefix + QStringLiteral("DealQueryReqVO"));
    // An unknown name, or a class not derived from the template's request, gives null and so an
    // empty table.
    auto request = table ? std::dynamic_pointer_cast<KitTrade_DealQueryReqVO>(table->make()) : nullptr;
    if (!request) return {};
    auto reply = std::dynamic_pointer_cast<KitTrade_DealQueryRepVO>(request->getResponseVO());
    if (!reply) return {};
    // The request made the reply and is passed along to read it, so it must live through this
    // call.
    reply->setValueFromXmlStr(document, request.get());
    if (!reply->resultList) return {};
    return freezeRows(reply->resultList->recs);
}

} // namespace qorv::test
