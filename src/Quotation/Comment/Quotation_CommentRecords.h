#pragma once
// Records of the comment service, reached over HTTP with XML (not over the quotation
// socket), through the memory data's httpTrade on the start record's commentUrl:
// "sfktpl" asks whether commenting is open for a commodity, "cxpl" reads a page of its
// comments, "pl" sends one. The detail screen and the comment board send them.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

// ---------------------------------------------------------------- "sfktpl"

class Quotation_OpenCommentResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Quotation_OpenCommentResponseResultVO, ResponseResultVO)
public:
    QString openComment;   // "Y": commenting is open
};

class Quotation_OpenCommentResponseVO : public ResponseVO {
    QORV_RECORD(Quotation_OpenCommentResponseVO, ResponseVO)
public:
    std::shared_ptr<Quotation_OpenCommentResponseResultVO> result;
};

class Quotation_OpenCommentRequestVO : public RequestVO {
    QORV_RECORD(Quotation_OpenCommentRequestVO, RequestVO)
    QORV_QUERY("sfktpl", Quotation_OpenCommentResponseVO)
public:
    QString marketID;
    QString conmodityID;   // the commodity, sent as SPBH like the other two
};

// ---------------------------------------------------------------- "cxpl"

class Quotation_QueryCommentsResponseResultListRecVO : public Record {
    QORV_RECORD(Quotation_QueryCommentsResponseResultListRecVO, Record)
public:
    QString userName, comment;
    QString time;   // a decimal number, compared as a 64-bit integer
    QString from;
    QString zhiding;   // "Y": pinned on top
};

class Quotation_QueryCommentsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Quotation_QueryCommentsResponseResultVO, ResponseResultVO)
public:
    QString marketID, commodityID;
    QString celanCache;   // "Y": the page replaces what the reader holds
};

QORV_LIST_REPLY(Quotation_QueryCommentsResponseVO, Quotation_QueryCommentsResponseResultVO,
                Quotation_QueryCommentsResponseResultListRecVO);

class Quotation_QureyCommentsRequestVO : public RequestVO {
    QORV_RECORD(Quotation_QureyCommentsRequestVO, RequestVO)
    QORV_QUERY("cxpl", Quotation_QueryCommentsResponseVO)
public:
    QString marketID, commodityID;
    QString upTime;   // time of a comment the reader holds, "0" for none
    QString count;    // "20" newer than upTime, "-20" older
};

// ---------------------------------------------------------------- "pl"

class Quotation_SendCommentsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Quotation_SendCommentsResponseResultVO, ResponseResultVO)
};

class Quotation_SendCommentsResponseVO : public ResponseVO {
    QORV_RECORD(Quotation_SendCommentsResponseVO, ResponseVO)
public:
    std::shared_ptr<Quotation_SendCommentsResponseResultVO> result;
};

class Quotation_SendCommentsRequestVO : public RequestVO {
    QORV_RECORD(Quotation_SendCommentsRequestVO, RequestVO)
    QORV_ACTION("pl", Quotation_SendCommentsResponseVO)
public:
    QString pinsCode, sessionID, userID, userName, marketID, commodityID, comment;
    QString type;   // "1": written on the comment board
};

} // namespace qorv
