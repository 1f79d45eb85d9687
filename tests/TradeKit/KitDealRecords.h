#pragma once
// A small template record family for the kit's tests: one deal query of a made-up template,
// its reply with a RESULT and a list of deal rows. Each record's fields are listed once in
// a macro beside it, so a module's twin of a record can be declared over the same list.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"
#include "TradeKit/SessionStore.h"

namespace qorv::test {

// ---- "kit_deal_query" ----
class KitTrade_DealRowVO : public Record {
    QORV_RECORD(KitTrade_DealRowVO)
public:
    QString dealNum, commodityID, quantity;
};
#define KIT_DEAL_ROW_FIELDS QORV_S("TN", dealNum), QORV_S("CI", commodityID), QORV_S("Q", quantity)

class KitTrade_DealListVO : public ListHolderVO {
    QORV_RECORD(KitTrade_DealListVO)
public:
    QList<std::shared_ptr<KitTrade_DealRowVO>> recs;
};
#define KIT_DEAL_LIST_FIELDS QORV_L("REC", recs)

class KitTrade_DealQueryResultVO : public ResponseResultVO {
    QORV_RECORD(KitTrade_DealQueryResultVO)
};
#define KIT_DEAL_RESULT_FIELDS QORV_RESULT_HEAD

class KitTrade_DealQueryRepVO : public ResponseVO {
    QORV_RECORD(KitTrade_DealQueryRepVO)
public:
    std::shared_ptr<KitTrade_DealQueryResultVO> result;
    std::shared_ptr<KitTrade_DealListVO> resultList;
};
#define KIT_DEAL_REPLY_FIELDS QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList)

class KitTrade_DealQueryReqVO : public RequestVO {
    QORV_RECORD(KitTrade_DealQueryReqVO)
public:
    QString userID, sessionID;
    QString getProtocolName() const override { return QStringLiteral("kit_deal_query"); }
    std::shared_ptr<ResponseVO> getResponseVO() const override { return std::make_shared<KitTrade_DealQueryRepVO>(); }
};
#define KIT_DEAL_REQUEST_FIELDS QORV_S("U", userID), QORV_S("SI", sessionID)

// A reply document of "kit_deal_query" around its RESULTLIST rows (return code 0).
QString kitDealReply(const char* rows);

// The rows of a reply document as the store keeps them; empty when the reply has none.
RowTable<KitTrade_DealRowVO> parseKitDeals(const QString& document);

} // namespace qorv::test
