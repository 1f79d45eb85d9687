#include "KitDealRecords.h"

namespace qorv::test {

QORV_FIELDS(KitTrade_DealRowVO, KIT_DEAL_ROW_FIELDS)
QORV_FIELDS(KitTrade_DealListVO, KIT_DEAL_LIST_FIELDS)
QORV_FIELDS(KitTrade_DealQueryResultVO, KIT_DEAL_RESULT_FIELDS)
QORV_FIELDS(KitTrade_DealQueryRepVO, KIT_DEAL_REPLY_FIELDS)
QORV_FIELDS(KitTrade_DealQueryReqVO, KIT_DEAL_REQUEST_FIELDS)

QString kitDealReply(const char* rows)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"GBK\"?><DWIK_MOBILE><REP name='kit_deal_query'>"
                          "<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT><RESULTLIST>") +
           QString::fromUtf8(rows) + QStringLiteral("</RESULTLIST></REP></DWIK_MOBILE>");
}

RowTable<KitTrade_DealRowVO> parseKitDeals(const QString& document)
{
    KitTrade_DealQueryReqVO request;
    auto reply = std::static_pointer_cast<KitTrade_DealQueryRepVO>(request.getResponseVO());
    reply->setValueFromXmlStr(document, &request);
    if (!reply->resultList) return {};
    return freezeRows(reply->resultList->recs);
}

} // namespace qorv::test
