/*
 * Defines the records of two queries, each request naming its response type through QORV_QUERY.
 * Response parts hang on shared pointers that start null, so a reader tests each level before
 * going deeper. Recommended clients are reached from the response through resultList and
 * directClientArray, and a client's figures through fis and fiArray, while the counts sit apart in
 * result. Values are kept as text.
 */
#pragma once
// Exchanges the main page's side screens use: the trader's real-name state
// ("user_authinfo_query") and the clients the trader recommended ("my_recommend_query",
// page by page from the report servlet).
#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

#include <optional>

namespace qorv {

// ---------------------------------------------------------------- "user_authinfo_query"

class TradeManager_UserQuthinfoQueryResultVO : public ResponseResultVO {
    QORV_RECORD(TradeManager_UserQuthinfoQueryResultVO, ResponseResultVO)
public:
    // realType "0": not authenticated yet.
    QString realID, realType, realName, IDCardType, IDCardNum;
};

class TradeManager_UserQuthinfoQueryResponseVO : public ResponseVO {
    QORV_RECORD(TradeManager_UserQuthinfoQueryResponseVO, ResponseVO)
public:
    // Null until filled, so test it before reading realType.
    std::shared_ptr<TradeManager_UserQuthinfoQueryResultVO> result;
};

class TradeManager_UserQuthinfoQueryRequestVO : public RequestVO {
    QORV_RECORD(TradeManager_UserQuthinfoQueryRequestVO, RequestVO)
    QORV_QUERY("user_authinfo_query", TradeManager_UserQuthinfoQueryResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- "my_recommend_query"

class TradeManager_DirectClientQueryFIInfo : public Record {
    QORV_RECORD(TradeManager_DirectClientQueryFIInfo, Record)
public:
    // No accessor here parses the two amounts, so a caller that calculates with them must convert
    // the text itself and handle text that is no number.
    QString systemID, positionTotalValue, expendableFund;
};

class TradeManager_DirectClientQueryFISList : public ListHolderVO {
    QORV_RECORD(TradeManager_DirectClientQueryFISList, ListHolderVO)
public:
    QList<std::shared_ptr<TradeManager_DirectClientQueryFIInfo>> fiArray;
};

class TradeManager_DirectClientQueryInfo : public Record {
    QORV_RECORD(TradeManager_DirectClientQueryInfo, Record)
public:
    QString traderID, name, recordNum;
    // A null pointer and a holder with an empty fiArray are different states; test the pointer
    // first.
    std::shared_ptr<TradeManager_DirectClientQueryFISList> fis;
};

class TradeManager_DirectClientQueryResultList : public ListHolderVO {
    QORV_RECORD(TradeManager_DirectClientQueryResultList, ListHolderVO)
public:
    QList<std::shared_ptr<TradeManager_DirectClientQueryInfo>> directClientArray;
};

class TradeManager_DirectClientQueryResultVO : public ResponseResultVO {
    QORV_RECORD(TradeManager_DirectClientQueryResultVO, ResponseResultVO)
public:
    QString totolCountText, recordCountText;   // TC, RC
    // Counts of the reply; nothing when the text is no whole number.
    std::optional<qint64> totolCount() const { return ReplyFigure::whole(totolCountText); }
    // An empty optional is not zero: the text "10" gives 10, while "abc" gives no value.
    std::optional<qint64> recordCount() const { return ReplyFigure::whole(recordCountText); }
};

class TradeManager_DirectClientQueryResponseVO : public ResponseVO {
    QORV_RECORD(TradeManager_DirectClientQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<TradeManager_DirectClientQueryResultVO> result;
    // Separate from result: having the counts does not prove that the list is there.
    std::shared_ptr<TradeManager_DirectClientQueryResultList> resultList;
};

class TradeManager_DirectClientQueryRequestVO : public RequestVO {
    QORV_RECORD(TradeManager_DirectClientQueryRequestVO, RequestVO)
    QORV_QUERY("my_recommend_query", TradeManager_DirectClientQueryResponseVO)
public:
    // With 10 clients a page, 23 clients take three pages, the last holding 3. Nothing here copies
    // this into pageCount; the sender sets that text itself.
    static constexpr int kPageSize = 10;
    QString userID, sessionID, currentPage, pageCount;
};

} // namespace qorv
