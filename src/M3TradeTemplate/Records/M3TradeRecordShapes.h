#pragma once
// Shapes every record family of the M3 trade template shares. Each request carries the
// trader (U) and the session (S_I, the memory's session number as decimal text), though
// not always in the same places: each request's table gives its own order.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

class M3Trade_SessionRequestVO : public RequestVO {
public:
    QString userID, sessionID;
};

// A reply of RESULT alone.
template <typename Result>
class M3Trade_ResultReplyVO : public ResponseVO {
public:
    std::shared_ptr<Result> result;
};

// A reply of RESULT and a RESULTLIST holder of REC rows. The holders are classes of
// their own (not the generic holder) because the modules name them apart from the reply.
template <typename Result, typename Holder>
class M3Trade_ListReplyVO : public ResponseVO {
public:
    std::shared_ptr<Result> result;
    std::shared_ptr<Holder> resultList;
};

// A list holder of rows of class Row under REC, read through recs.
template <typename Row>
class M3Trade_RowsVO : public ListHolderVO {
public:
    QList<std::shared_ptr<Row>> recs;
};

// Order, trade, condition-order and declaration numbers are numbers: "9" comes before
// "10". Three-way comparison of two such texts read as signed 64-bit integers (text that
// does not read as a number reads as 0).
int m3CompareNumbers(const QString& left, const QString& right);

} // namespace qorv
