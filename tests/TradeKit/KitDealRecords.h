#pragma once
// A small template record family for the kit's tests: one deal query of a made-up template
// ("KitTrade_"), its reply with a RESULT and a list of deal rows, and the twins that the two
// modules invented by the tests ("AlphaM6_", "BetaM3_") give it.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/SessionStore.h"

namespace qorv::test {

// ---- "kit_deal_query" ----
class KitTrade_DealRowVO : public Record {
    QORV_RECORD(KitTrade_DealRowVO, Record)
public:
    QString dealNum, commodityID, quantity;
};

class KitTrade_DealQueryResultVO : public ResponseResultVO {
    QORV_RECORD(KitTrade_DealQueryResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(KitTrade_DealQueryRepVO, KitTrade_DealQueryResultVO, KitTrade_DealRowVO);

class KitTrade_DealQueryReqVO : public RequestVO {
    QORV_RECORD(KitTrade_DealQueryReqVO, RequestVO)
    QORV_QUERY("kit_deal_query", KitTrade_DealQueryRepVO)
public:
    QString userID, sessionID;
};

// The two modules' names for the family.
QORV_TWIN(AlphaM6_DealRowVO, KitTrade_DealRowVO);
QORV_TWIN(AlphaM6_DealQueryResultVO, KitTrade_DealQueryResultVO);
QORV_TWIN(AlphaM6_DealQueryRepVO, KitTrade_DealQueryRepVO);
QORV_TWIN(AlphaM6_DealQueryReqVO, KitTrade_DealQueryReqVO);
QORV_TWIN(BetaM3_DealRowVO, KitTrade_DealRowVO);
QORV_TWIN(BetaM3_DealQueryResultVO, KitTrade_DealQueryResultVO);
QORV_TWIN(BetaM3_DealQueryRepVO, KitTrade_DealQueryRepVO);
QORV_TWIN(BetaM3_DealQueryReqVO, KitTrade_DealQueryReqVO);

// A reply document of "kit_deal_query" around its RESULTLIST rows (return code 0).
QString kitDealReply(const char* rows);

// The rows of a reply document as the store keeps them, read through the request class
// named classPrefix + "DealQueryReqVO" (the template's own, or a module's twin); empty
// when the reply has none.
RowTable<KitTrade_DealRowVO> parseKitDeals(const QString& document, const QString& classPrefix = QStringLiteral("KitTrade_"));

} // namespace qorv::test
