#include "Quotation/Comment/Quotation_CommentRecords.h"
#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(Quotation_OpenCommentRequestVO, QORV_S("SCBH", marketID), QORV_S("SPBH", conmodityID))
QORV_FIELDS(Quotation_OpenCommentResponseResultVO, QORV_S("SF", openComment), QORV_RESULT_FORM("message"))
QORV_FIELDS(Quotation_OpenCommentResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Quotation_QureyCommentsRequestVO, QORV_S("SCBH", marketID), QORV_S("SPBH", commodityID),
            QORV_S("SJ", upTime), QORV_S("SL", count))
QORV_FIELDS(Quotation_QueryCommentsResponseResultVO, QORV_S("SCBH", marketID), QORV_S("SPBH", commodityID),
            QORV_S("SF", celanCache),
            QORV_LABELLED("retCode", "message", "marketID", "commodityID", "cleanCache"))
QORV_FIELDS(Quotation_QueryCommentsResponseResultListRecVO, QORV_S("NC", userName), QORV_S("NR", comment),
            QORV_S("SJ", time), QORV_S("LX", from), QORV_S("ZD", zhiding), QORV_BRACKET())
QORV_LIST_REPLY_FIELDS(Quotation_QueryCommentsResponseVO)

QORV_FIELDS(Quotation_SendCommentsRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("YHM", userID), QORV_S("NC", userName), QORV_S("SCBH", marketID), QORV_S("SPBH", commodityID),
            QORV_S("PLNR", comment), QORV_S("LX", type))
QORV_FIELDS(Quotation_SendCommentsResponseResultVO, QORV_RESULT_FORM("message"))
QORV_FIELDS(Quotation_SendCommentsResponseVO, QORV_R("RESULT", result))

} // namespace qorv
