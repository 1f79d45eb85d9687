/*
 * Declares the messages for the member and account-opening services, one small family of types per
 * service name. A request names its reply type in QORV_QUERY or, for following, unfollowing,
 * rating and applying for an account, in QORV_ACTION. The reply points to a result and, for list
 * services, to a holder whose QList has one shared pointer per row. Types stand in the order row,
 * holder, result, reply, request, because C++ needs each name declared before it is used. Values
 * are kept as text throughout, so callers do their own conversion. Three row types define equality
 * by ID, not by content.
 */
#pragma once
// Members (brokers) of the centre and online account opening: the member directory and
// paid ranking, following, ratings, a member's account-opening service per market, two
// ranking lists, the investment market list and the account-opening application.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// Requests that open with the platform user's identity code and session.
class MemberSessionRequestVO : public RequestVO {
    QORV_RECORD(MemberSessionRequestVO, RequestVO)
public:
    // Subclasses add their own parameters to this pair. Filling it through a
    // MemberSessionRequestVO reference does not reach Rurariv_InvestRequestVO, which declares its
    // own pindCode and sessionID and derives straight from RequestVO.
    QString pinsCode, sessionID;
};

// Results of the list replies print no fields of their own.
class MemberListResultVO : public ResponseResultVO {
    // Base of the results whose replies carry a list of rows. Results of replies without rows
    // derive straight from ResponseResultVO instead.
    QORV_RECORD(MemberListResultVO, ResponseResultVO)
};

// ---------------------------------------------------------------- "cxjjpmhyxx"

class Framework_MemberInfoPaidListingResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_MemberInfoPaidListingResponseResultVO, ResponseResultVO)
public:
    // The ranking is one text inside the result, not a list of rows, so this reply has no
    // resultList to walk.
    QString rankList;
};

class Framework_MemberInfoPaidListingResponseVO : public ResponseVO {
    QORV_RECORD(Framework_MemberInfoPaidListingResponseVO, ResponseVO)
public:
    // Starts out null, as does each result and resultList pointer declared in this header, and
    // stays so until something fills it. Code that reads a reply has to test the pointer before
    // following it.
    std::shared_ptr<Framework_MemberInfoPaidListingResponseResultVO> result;
};

class Framework_MemberInfoPaidListingRequestVO : public RequestVO {
    // Declares no parameters of its own, so a caller cannot narrow or page the ranking through
    // this type.
    QORV_RECORD(Framework_MemberInfoPaidListingRequestVO, RequestVO)
    QORV_QUERY("cxjjpmhyxx", Framework_MemberInfoPaidListingResponseVO)
};

// ---------------------------------------------------------------- "yhgzhy"

class Framework_UserFocusMemberResponseResultVO : public ResponseResultVO {
    // Adds nothing to ResponseResultVO: the outcome of following a member is read from the
    // inherited part alone.
    QORV_RECORD(Framework_UserFocusMemberResponseResultVO, ResponseResultVO)
};

class Framework_UserFocusMemberResponseVO : public ResponseVO {
    QORV_RECORD(Framework_UserFocusMemberResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_UserFocusMemberResponseResultVO> result;
};

class Framework_UserFocusMemberRequestVO : public MemberSessionRequestVO {
    QORV_RECORD(Framework_UserFocusMemberRequestVO, MemberSessionRequestVO)
    QORV_ACTION("yhgzhy", Framework_UserFocusMemberResponseVO)
public:
    // Names one member, so following several members takes one request for each.
    QString memberID;
};

// ---------------------------------------------------------------- "yhqxgzhy"

class Framework_UserFocusMemberCancelResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_UserFocusMemberCancelResponseResultVO, ResponseResultVO)
};

class Framework_UserFocusMemberCancelResponseVO : public ResponseVO {
    QORV_RECORD(Framework_UserFocusMemberCancelResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_UserFocusMemberCancelResponseResultVO> result;
};

class Framework_UserFocusMemberCancelRequestVO : public MemberSessionRequestVO {
    // Takes the same three values as Framework_UserFocusMemberRequestVO, but neither class derives
    // from the other. Code written for one of the two request types will not accept the other;
    // their only common ground is MemberSessionRequestVO.
    QORV_RECORD(Framework_UserFocusMemberCancelRequestVO, MemberSessionRequestVO)
    QORV_ACTION("yhqxgzhy", Framework_UserFocusMemberCancelResponseVO)
public:
    QString memberID;
};

// ---------------------------------------------------------------- "cxgzhyyhsl"

class YR_FocusNumberResponseResultVO : public ResponseResultVO {
    QORV_RECORD(YR_FocusNumberResponseResultVO, ResponseResultVO)
public:
    // Kept as text, so it has to be converted before any arithmetic or numeric comparison.
    QString countInfo;
};

class YR_FocusNumberResponse : public ResponseVO {
    QORV_RECORD(YR_FocusNumberResponse, ResponseVO)
public:
    std::shared_ptr<YR_FocusNumberResponseResultVO> result;
};

class YR_FocusNumberRequest : public MemberSessionRequestVO {
    // The inherited identity code and session are the only values that tell whose figures are
    // wanted; there is no member ID to set.
    QORV_RECORD(YR_FocusNumberRequest, MemberSessionRequestVO)
    QORV_QUERY("cxgzhyyhsl", YR_FocusNumberResponse)
};

// ---------------------------------------------------------------- "hypf"

class Framework_RatingsforMemberResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_RatingsforMemberResponseResultVO, ResponseResultVO)
};

class Framework_RatingsforMemberResponseVO : public ResponseVO {
    QORV_RECORD(Framework_RatingsforMemberResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_RatingsforMemberResponseResultVO> result;
};

class Framework_RatingsforMemberRequestVO : public MemberSessionRequestVO {
    QORV_RECORD(Framework_RatingsforMemberRequestVO, MemberSessionRequestVO)
    QORV_ACTION("hypf", Framework_RatingsforMemberResponseVO)
public:
    // Carries one rating for one member. The class stores the text of grading as given and checks
    // no range, so the caller must supply a value the service accepts.
    QString memberID, grading;
};

// ---------------------------------------------------------------- "cxhyzhpf"

class Framework_QueryMemberGradingResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_QueryMemberGradingResponseResultVO, ResponseResultVO)
public:
    // All ratings come in this one text, so a reader splits at the semicolons first and at the
    // colon second. For example, "101:5;102:3" gives two pairs, member 101 with rating 5 and
    // member 102 with rating 3.
    QString gradings; // "member:rating;member:rating..."
};

class Framework_QueryMemberGradingResponseVO : public ResponseVO {
    QORV_RECORD(Framework_QueryMemberGradingResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_QueryMemberGradingResponseResultVO> result;
};

class Framework_QueryMemberGradingRequestVO : public MemberSessionRequestVO {
    // Has no member ID: one request covers the ratings as a whole, and a caller interested in one
    // member searches the pairs in gradings.
    QORV_RECORD(Framework_QueryMemberGradingRequestVO, MemberSessionRequestVO)
    QORV_QUERY("cxhyzhpf", Framework_QueryMemberGradingResponseVO)
};

// ---------------------------------------------------------------- "cxysqzxkhxx"

class Framework_OpenedAccountInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_OpenedAccountInfoResponseResultVO, ResponseResultVO)
public:
    // Sits directly in the result, so one reply describes one application, with a single set of
    // contact values and no rows.
    QString marketID, phone, weixinID;
};

class Framework_OpenedAccountInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_OpenedAccountInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_OpenedAccountInfoResponseResultVO> result;
};

class Framework_OpenedAccountInfoRequestVO : public MemberSessionRequestVO {
    QORV_RECORD(Framework_OpenedAccountInfoRequestVO, MemberSessionRequestVO)
    QORV_QUERY("cxysqzxkhxx", Framework_OpenedAccountInfoResponseVO)
public:
    QString memberID;
};

// ---------------------------------------------------------------- "zxkhsh"

class Framework_OpenAcountOnlineResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_OpenAcountOnlineResponseResultVO, ResponseResultVO)
};

class Framework_OpenAcountOnlineResponseVO : public ResponseVO {
    QORV_RECORD(Framework_OpenAcountOnlineResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_OpenAcountOnlineResponseResultVO> result;
};

class Framework_OpenAcountOnlineRequestVO : public MemberSessionRequestVO {
    QORV_RECORD(Framework_OpenAcountOnlineRequestVO, MemberSessionRequestVO)
    QORV_ACTION("zxkhsh", Framework_OpenAcountOnlineResponseVO)
public:
    // The userID is a value in its own right, beside the inherited pinsCode and sessionID, and
    // setting one does not set the others. The markets applied for share the single text
    // marketIDs, whereas Framework_OpenedAccountInfoResponseResultVO has a field named marketID.
    QString userID, memberID, marketIDs, phone, activeCode, weixinID;
};

// ---------------------------------------------------------------- "zxkhsqhqyzm"

class Framework_GetOpenAcountValidateCodeResponseResultVO : public ResponseResultVO {
    // Has no field for a code, so the code that goes into activeCode of the application cannot be
    // read from this type.
    QORV_RECORD(Framework_GetOpenAcountValidateCodeResponseResultVO, ResponseResultVO)
};

class Framework_GetOpenAcountValidateCodeResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetOpenAcountValidateCodeResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_GetOpenAcountValidateCodeResponseResultVO> result;
};

class Framework_GetOpenAcountValidateCodeRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetOpenAcountValidateCodeRequestVO, RequestVO)
    QORV_QUERY("zxkhsqhqyzm", Framework_GetOpenAcountValidateCodeResponseVO)
public:
    // The application request has fields of these three names too, but this one derives from
    // RequestVO and therefore has no pinsCode or sessionID to fill.
    QString userID, phone, memberID;
};

// ---------------------------------------------------------------- "cxsyhyxx"

class Framework_QureyAllMemberInfoResponseRecVO : public Record {
    QORV_RECORD(Framework_QureyAllMemberInfoResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framework_QureyAllMemberInfoResponseRecVO)
public:
    // The fields status, sort and isShow are texts like the rest. Ordering rows by sort needs a
    // conversion to a number first, because QString compares character by character and puts "10"
    // before "9".
    QString memberID, name, logo, status, sort, isShow, marketIDs, memeberLongName, shortName, barcodeUrl, publicityPicture;
    // The same member: a row of this class (or a subclass) with the same memberID.
    bool isEqual(const Record* other) const;
    // Compares through isEqual, so two rows for one member are equal even when their logo or
    // status differs. Do not use it to find out whether a member's details have changed; compare
    // the fields for that.
    bool operator==(const Framework_QureyAllMemberInfoResponseRecVO& o) const { return isEqual(&o); }
};

// Holds member rows in spite of its name; the markets appear only as the marketIDs text inside
// each row.
class Framework_MarketResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_MarketResponseResultListVO, ListHolderVO)
public:
    // The elements are shared pointers, and QList::contains or indexOf compares those by address.
    // To find a member by ID, walk the list and call isEqual on the rows themselves.
    QList<std::shared_ptr<Framework_QureyAllMemberInfoResponseRecVO>> recs;
};

class Framework_QureyAllMemberInfoResponseResultVO : public MemberListResultVO {
    QORV_RECORD(Framework_QureyAllMemberInfoResponseResultVO, MemberListResultVO)
public:
    // Belongs to the list as a whole and is not repeated in the rows, so code that keeps only recs
    // loses it. The request has a field of the same name.
    QString uptime;
};

class Framework_QureyAllMemberInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_QureyAllMemberInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_QureyAllMemberInfoResponseResultVO> result;
    std::shared_ptr<Framework_MarketResponseResultListVO> resultList;
};

class Framework_QureyAllMemberInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_QureyAllMemberInfoRequestVO, RequestVO)
    QORV_QUERY("cxsyhyxx", Framework_QureyAllMemberInfoResponseVO)
public:
    QString memberID, uptime;
};

// ---------------------------------------------------------------- "cxyhgzhy"

class Framework_QueryUserFoucsMembersResponseRecVO : public Record {
    QORV_RECORD(Framework_QueryUserFoucsMembersResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framework_QueryUserFoucsMembersResponseRecVO)
public:
    // The row tells only which member is followed. Name, logo and other details have to be looked
    // up by this ID among the rows of Framework_QureyAllMemberInfoResponseRecVO.
    QString memberID;
    bool isEqual(const Record* other) const;
    // Passes the address of a reference, so isEqual never receives null by this route; a direct
    // call to isEqual can pass null.
    bool operator==(const Framework_QueryUserFoucsMembersResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_QueryUserFoucsMembersResponseResultVO : public MemberListResultVO {
    QORV_RECORD(Framework_QueryUserFoucsMembersResponseResultVO, MemberListResultVO)
};

// Makes the reply class from its name, its result type and its row type. It has to stand after
// those two types and before the request that names the reply.
QORV_LIST_REPLY(Framework_QueryUserFoucsMembersResponseVO, Framework_QueryUserFoucsMembersResponseResultVO, Framework_QueryUserFoucsMembersResponseRecVO);

class Framework_QueryUserFoucsMembersRequestVO : public MemberSessionRequestVO {
    QORV_RECORD(Framework_QueryUserFoucsMembersRequestVO, MemberSessionRequestVO)
    QORV_QUERY("cxyhgzhy", Framework_QueryUserFoucsMembersResponseVO)
};

// ---------------------------------------------------------------- "hykhfw"

class Framework_OpeningAccountByMemberIDResponseRecVO : public Record {
    QORV_RECORD(Framework_OpeningAccountByMemberIDResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framework_OpeningAccountByMemberIDResponseRecVO)
public:
    QString marketID, memberID, website, address;
    // The same service: the same market and the same member ID in that market.
    bool isEqual(const Record* other) const;
    // Both IDs count. Member "7" in market "1" and member "7" in market "2" are two services,
    // while two rows with the same pair are equal even if website or address differs.
    bool operator==(const Framework_OpeningAccountByMemberIDResponseRecVO& o) const { return isEqual(&o); }
};

class Framework_OpeningAccountByMemberIDResponseResultVO : public MemberListResultVO {
    QORV_RECORD(Framework_OpeningAccountByMemberIDResponseResultVO, MemberListResultVO)
};

QORV_LIST_REPLY(Framework_OpeningAccountByMemberIDResponseVO, Framework_OpeningAccountByMemberIDResponseResultVO, Framework_OpeningAccountByMemberIDResponseRecVO);

class Framework_OpeningAccountByMemberIDRequestVO : public RequestVO {
    QORV_RECORD(Framework_OpeningAccountByMemberIDRequestVO, RequestVO)
    QORV_QUERY("hykhfw", Framework_OpeningAccountByMemberIDResponseVO)
public:
    // The reply may hold several rows for this one member, because a service is told apart by its
    // market as well.
    QString memberID;
};

// ---------------------------------------------------------------- "tzprank"

class Rurariv_ChartsIssueResponseRecVO : public Record {
    // Writes out its own copy and archive functions where other rows in this header use a macro,
    // because the trade mode is worked out from two members and is not a plain field.
    QORV_RECORD(Rurariv_ChartsIssueResponseRecVO, Record)
public:
    QString marketID, marketValue, increase, tradeMoney, tradeQuantity, status, newsIncrease, commodyID;
    // Codes and mode IDs overlap as texts but mean different things: code "4" stands for mode
    // "10", while mode "4" comes from code "1". Compare modes through tradeModelID(), never
    // through this field. A code outside the six gives an empty mode.
    QString tradeModelIDCode; // TMID as received: 1..6

    // The trade mode ID: the value set through setTradeModelID, otherwise the TMID code's
    // mode (1 "4", 2 "1", 3 "3", 4 "10", 5 "8", 6 "12"), otherwise the empty text.
    QString tradeModelID() const;
    // Leaves the received code as it was. After setting "8" on a row whose code is "2",
    // tradeModelID() gives "8" instead of "1", and tradeModelIDCode still reads "2".
    void setTradeModelID(const QString& tradeModelID) { assignedTradeModelID_ = tradeModelID; }

    // Every property as it is; the copy holds the trade mode ID as computed here.
    std::shared_ptr<Rurariv_ChartsIssueResponseRecVO> copy() const;
    // The row derives from Record, so it is handed to ResponseVO's archiving function as an
    // argument. Encoding and decoding go through the matching pair of functions and have to be
    // changed together.
    void encodeWithCoder(KeyedArchive& coder) const { ResponseVO::encodeWithCoder(coder, *this); }
    void initWithCoder(const KeyedArchive& coder) { ResponseVO::initWithCoder(coder, *this); }
    QString description() const override;

private:
    // Kept apart from tradeModelIDCode so that a mode set by hand can take precedence without
    // overwriting what was received.
    QString assignedTradeModelID_;
};

class Rurariv_ChartsIssueResponseVOResultListVO : public ListHolderVO {
    QORV_RECORD(Rurariv_ChartsIssueResponseVOResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<Rurariv_ChartsIssueResponseRecVO>> recs;
};

class Rurariv_ChartsIssueResponseVOResultVO : public MemberListResultVO {
    QORV_RECORD(Rurariv_ChartsIssueResponseVOResultVO, MemberListResultVO)
};

class Rurariv_ChartsIssueResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ChartsIssueResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ChartsIssueResponseVOResultVO> result;
    std::shared_ptr<Rurariv_ChartsIssueResponseVOResultListVO> resultList;
};

class Rurariv_ChartsIssueRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ChartsIssueRequestVO, RequestVO)
    QORV_QUERY("tzprank", Rurariv_ChartsIssueResponseVO)
public:
    // A text like the other values, so a number has to be formatted before it is stored here.
    QString count;
};

// ---------------------------------------------------------------- "ddrank"

class Rurariv_ChartsTimebargainResponseRecVO : public Record {
    QORV_RECORD(Rurariv_ChartsTimebargainResponseRecVO, Record)
    QORV_ROW_PLAIN_COPY_ARCHIVE(Rurariv_ChartsTimebargainResponseRecVO)
public:
    // Here U is the turnover quantity and Q the holding quantity.
    QString marketID, tradeQuantity, tradeMoney, holdQuantity, status;
};

class Rurariv_ChartsTimebargainResponseVOResultListVO : public ListHolderVO {
    QORV_RECORD(Rurariv_ChartsTimebargainResponseVOResultListVO, ListHolderVO)
public:
    // These rows define no equality of their own in this header, so matching one by market means
    // comparing marketID directly.
    QList<std::shared_ptr<Rurariv_ChartsTimebargainResponseRecVO>> recs;
};

class Rurariv_ChartsTimebargainResponseVOResultVO : public MemberListResultVO {
    QORV_RECORD(Rurariv_ChartsTimebargainResponseVOResultVO, MemberListResultVO)
};

class Rurariv_ChartsTimebargainResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ChartsTimebargainResponseVO, ResponseVO)
public:
    // A separate pointer from resultList: either can be null while the other is set, so test each
    // before use.
    std::shared_ptr<Rurariv_ChartsTimebargainResponseVOResultVO> result;
    std::shared_ptr<Rurariv_ChartsTimebargainResponseVOResultListVO> resultList;
};

class Rurariv_ChartsTimebargainRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ChartsTimebargainRequestVO, RequestVO)
    QORV_QUERY("ddrank", Rurariv_ChartsTimebargainResponseVO)
public:
    QString count;
};

// ---------------------------------------------------------------- "iinfo"

class Rurariv_InvestResponseRecVO : public Record {
    QORV_RECORD(Rurariv_InvestResponseRecVO, Record)
    QORV_ROW_PLAIN_COPY_ARCHIVE(Rurariv_InvestResponseRecVO)
public:
    // Uses the plain copy and archive macro, as the order-ranking row does; rows that declare
    // isEqual use the other one.
    QString marketID, marketName, marketLogo, marketURL, status, sort;
};

class Rurariv_InvestResponseVOResultListVO : public ListHolderVO {
    QORV_RECORD(Rurariv_InvestResponseVOResultListVO, ListHolderVO)
public:
    // Named REC in capitals, whereas the other holders declared in this header call their list
    // recs. Code shared between the lists, such as a template, has to allow for the difference.
    QList<std::shared_ptr<Rurariv_InvestResponseRecVO>> REC;
};

class Rurariv_InvestResponseVOResultVO : public MemberListResultVO {
    QORV_RECORD(Rurariv_InvestResponseVOResultVO, MemberListResultVO)
public:
    // Stands beside the list and not in the rows, as in the member directory's result.
    QString uptime;
};

class Rurariv_InvestResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_InvestResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_InvestResponseVOResultVO> result;
    std::shared_ptr<Rurariv_InvestResponseVOResultListVO> resultList;
};

class Rurariv_InvestRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_InvestRequestVO, RequestVO)
    QORV_QUERY("iinfo", Rurariv_InvestResponseVO)
public:
    // The identity code is spelled pindCode here. The request does not derive from
    // MemberSessionRequestVO, so code that fills the session pair for that base must fill these
    // two fields separately.
    QString pindCode, sessionID, marketID, uptime;
};

} // namespace qorv
