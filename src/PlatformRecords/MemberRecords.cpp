/*
 * Ties the short element names of the member, account-opening, chart and investment protocols to
 * record members, request by request and reply by reply. A reply leads to a result record, and
 * where it carries rows, also to a list of row records. Most of the code is such tables; the
 * hand-written methods decide which members identify a row and how a chart row's trade mode is
 * found, copied and printed. That trade mode has two sources, a value assigned to the row and the
 * code received in TMID, and the copy and the description both obtain it through the same getter
 * so that they agree with what callers see.
 */
#include "PlatformRecords/MemberRecords.h"
#include "HttpTrade/Record.h"
#include "HttpTrade/ReplyCode.h"
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// Element names have meaning just within their own table, so entries can't be moved between
// replies unchecked. "U" fills increase in the "tzprank" row but tradeQuantity in the "ddrank"
// row, and "Q" fills tradeQuantity in the first but holdQuantity in the second. The member number
// likewise arrives as "BH", "HYBH" or "SCHYBH", depending on the reply.
QORV_FIELDS(MemberSessionRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(MemberListResultVO, QORV_OBJECT_FORM)

// ---------------------------------------------------------------- replies without a list

QORV_FIELDS(Framework_MemberInfoPaidListingRequestVO)
QORV_FIELDS(Framework_MemberInfoPaidListingResponseResultVO, QORV_S("PMXX", rankList))
QORV_FIELDS(Framework_MemberInfoPaidListingResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_UserFocusMemberRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_UserFocusMemberResponseResultVO)
QORV_FIELDS(Framework_UserFocusMemberResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_UserFocusMemberCancelRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_UserFocusMemberCancelResponseResultVO)
QORV_FIELDS(Framework_UserFocusMemberCancelResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(YR_FocusNumberRequest)
QORV_FIELDS(YR_FocusNumberResponseResultVO, QORV_S("SLXX", countInfo))
QORV_FIELDS(YR_FocusNumberResponse, QORV_R("RESULT", result))

QORV_FIELDS(Framework_RatingsforMemberRequestVO, QORV_S("HYBH", memberID), QORV_S("FS", grading))
QORV_FIELDS(Framework_RatingsforMemberResponseResultVO)
QORV_FIELDS(Framework_RatingsforMemberResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_QueryMemberGradingRequestVO)
QORV_FIELDS(Framework_QueryMemberGradingResponseResultVO, QORV_S("FS", gradings))
QORV_FIELDS(Framework_QueryMemberGradingResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_OpenedAccountInfoRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_OpenedAccountInfoResponseResultVO, QORV_S("SCBH", marketID), QORV_S("SJH", phone),
            QORV_S("WXH", weixinID))
QORV_FIELDS(Framework_OpenedAccountInfoResponseVO, QORV_R("RESULT", result))

// The SMS verification code is a one-time credential: masked in logs.
QORV_FIELDS(Framework_OpenAcountOnlineRequestVO, QORV_S("YHM", userID), QORV_S("HYBH", memberID),
            QORV_S("SCBH", marketIDs), QORV_S("SJH", phone), secretField(QORV_S("YZM", activeCode)),
            QORV_S("WXH", weixinID))
QORV_FIELDS(Framework_OpenAcountOnlineResponseResultVO)
QORV_FIELDS(Framework_OpenAcountOnlineResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_GetOpenAcountValidateCodeRequestVO, QORV_S("YHM", userID), QORV_S("SJH", phone),
            QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_GetOpenAcountValidateCodeResponseResultVO)
QORV_FIELDS(Framework_GetOpenAcountValidateCodeResponseVO, QORV_R("RESULT", result))

// ---------------------------------------------------------------- "cxsyhyxx"

QORV_FIELDS(Framework_QureyAllMemberInfoRequestVO, QORV_S("HYBH", memberID), QORV_S("GXSJ", uptime))
QORV_FIELDS(Framework_QureyAllMemberInfoResponseRecVO, QORV_S("BH", memberID), QORV_S("MC", name), QORV_S("TB", logo),
            QORV_S("ZT", status), QORV_S("PXH", sort), QORV_S("SFZS", isShow), QORV_S("SCBH", marketIDs),
            QORV_S("QC", memeberLongName), QORV_S("BT", shortName), QORV_S("JSDZ", barcodeUrl),
            QORV_S("XCTPDZ", publicityPicture), QORV_BRACKET())
QORV_FIELDS(Framework_MarketResponseResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Framework_QureyAllMemberInfoResponseResultVO, QORV_S("GXSJ", uptime))
QORV_FIELDS(Framework_QureyAllMemberInfoResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

bool Framework_QureyAllMemberInfoResponseRecVO::isEqual(const Record* other) const
{
    // The member number alone is handed over as the row's key. Two rows with memberID "12" and
    // different names, logos or status are not told apart by those fields, so this comparison
    // can't be used to detect that a member's details have changed.
    return rowEquals(*this, other, true, &Framework_QureyAllMemberInfoResponseRecVO::memberID);
}

// ---------------------------------------------------------------- "cxyhgzhy"

QORV_FIELDS(Framework_QueryUserFoucsMembersRequestVO)
QORV_FIELDS(Framework_QueryUserFoucsMembersResponseRecVO, QORV_S("HYBH", memberID), QORV_BRACKET())
QORV_FIELDS(Framework_QueryUserFoucsMembersResponseResultVO)
QORV_LIST_REPLY_FIELDS(Framework_QueryUserFoucsMembersResponseVO)

bool Framework_QueryUserFoucsMembersResponseRecVO::isEqual(const Record* other) const
{
    // HYBH is the one field in this row's own table, so here the key covers everything the row
    // itself declares. A field added to the table later takes no part in the comparison unless it
    // is also named here.
    return rowEquals(*this, other, true, &Framework_QueryUserFoucsMembersResponseRecVO::memberID);
}

// ---------------------------------------------------------------- "hykhfw"

QORV_FIELDS(Framework_OpeningAccountByMemberIDRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_OpeningAccountByMemberIDResponseRecVO, QORV_S("SCBH", marketID), QORV_S("SCHYBH", memberID),
            QORV_S("GWDZ", website), QORV_S("KHDZ", address), QORV_BRACKET())
QORV_FIELDS(Framework_OpeningAccountByMemberIDResponseResultVO)
QORV_LIST_REPLY_FIELDS(Framework_OpeningAccountByMemberIDResponseVO)

bool Framework_OpeningAccountByMemberIDResponseRecVO::isEqual(const Record* other) const
{
    // A service is one member in one market: two members' services in the same market
    // are different rows.
    return rowEquals(*this, other, true, &Framework_OpeningAccountByMemberIDResponseRecVO::marketID,
                     &Framework_OpeningAccountByMemberIDResponseRecVO::memberID);
}

// ---------------------------------------------------------------- "tzprank"

QORV_FIELDS(Rurariv_ChartsIssueRequestVO, QORV_S("N", count))
QORV_FIELDS(Rurariv_ChartsIssueResponseRecVO, QORV_S("MID", marketID), QORV_S("V", marketValue), QORV_S("U", increase),
            QORV_S("M", tradeMoney), QORV_S("Q", tradeQuantity), QORV_S("S", status), QORV_S("UN", newsIncrease),
            QORV_S("I", commodyID), QORV_S("TMID", tradeModelIDCode))
QORV_FIELDS(Rurariv_ChartsIssueResponseVOResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Rurariv_ChartsIssueResponseVOResultVO)
QORV_FIELDS(Rurariv_ChartsIssueResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

QString Rurariv_ChartsIssueResponseRecVO::tradeModelID() const
{
    // An assigned mode wins over TMID, and from then on a change to tradeModelIDCode no longer
    // affects the answer. The test is for null, not for empty, so an assigned empty string that is
    // not null also counts and hides the code.
    if (!assignedTradeModelID_.isNull()) return assignedTradeModelID_;
    // TMID is a number of the chart ("01" is 1); any other text names no trade mode.
    static constexpr ReplyCode::Entry<const char*> kModes[] = {
        {"1", "4"}, {"2", "1"}, {"3", "3"}, {"4", "10"}, {"5", "8"}, {"6", "12"}};
    // Codes and modes are different numberings that overlap: TMID "1" gives "4", while TMID "4"
    // gives "10". A mode must therefore not be stored back into tradeModelIDCode, as it would be
    // translated a second time. Leading zeros don't matter, so "04" gives "10" as well.
    if (const std::optional<const char*> mode = ReplyCode::readInteger(tradeModelIDCode, kModes))
        return QString::fromLatin1(*mode);
    // A number outside the table, such as "7", ends here. The result is empty but not null, as
    // with every other path through this method, so callers have to test isEmpty() to recognise a
    // row without a known mode.
    return QStringLiteral("");
}

// Makes a new row in two steps, first the record copy and then the trade mode, which needs a step
// of its own because the assigned mode is not an entry of the field table.
std::shared_ptr<Rurariv_ChartsIssueResponseRecVO> Rurariv_ChartsIssueResponseRecVO::copy() const
{
    auto c = copyRecord<Rurariv_ChartsIssueResponseRecVO>(*this, false);
    // The getter is used instead of the stored member, so the copy receives the mode the source
    // reports at this moment, whether assigned or derived: a source with TMID "01" and nothing
    // assigned passes on "4".
    c->setTradeModelID(tradeModelID());
    return c;
}

// Prints the row in bracket form with the raw TMID code replaced by the mode that tradeModelID()
// returns. TMID is the last entry of the row's table, so adding the mode at the end keeps its
// position; an entry placed after TMID would be printed before the mode.
QString Rurariv_ChartsIssueResponseRecVO::description() const
{
    // The trade mode prints as read, in TMID's place.
    QString out = describeAs(*this, describe::bracket({"tradeModelIDCode"}));
    // Takes off the closing "]>" so that one more entry fits inside the bracket, and the next line
    // puts it back: "...x]>" becomes "...x" and then "...x,tradeModelID=4]>". The count of 2
    // depends on that exact ending; with a longer or shorter one, part of the last value would be
    // lost or a stray sign left.
    out.chop(2);
    return out + QStringLiteral(",tradeModelID=") + tradeModelID() + QStringLiteral("]>");
}

// ---------------------------------------------------------------- "ddrank"

QORV_FIELDS(Rurariv_ChartsTimebargainRequestVO, QORV_S("N", count))
QORV_FIELDS(Rurariv_ChartsTimebargainResponseRecVO, QORV_S("MID", marketID), QORV_S("U", tradeQuantity),
            QORV_S("M", tradeMoney), QORV_S("Q", holdQuantity), QORV_S("S", status), QORV_BRACKET())
QORV_FIELDS(Rurariv_ChartsTimebargainResponseVOResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Rurariv_ChartsTimebargainResponseVOResultVO)
QORV_FIELDS(Rurariv_ChartsTimebargainResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

// ---------------------------------------------------------------- "iinfo"

QORV_FIELDS(Rurariv_InvestRequestVO, QORV_S("PINSCODE", pindCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MARKETID", marketID), QORV_S("UPTIME", uptime))
QORV_FIELDS(Rurariv_InvestResponseRecVO, QORV_S("LID", marketID), QORV_S("NAME", marketName), QORV_S("LOGO", marketLogo),
            QORV_S("URL", marketURL), QORV_S("ST", status), QORV_S("SORT", sort), QORV_BRACKET())
QORV_FIELDS(Rurariv_InvestResponseVOResultListVO, QORV_L("REC", REC))
QORV_FIELDS(Rurariv_InvestResponseVOResultVO, QORV_S("UPTIME", uptime))
QORV_FIELDS(Rurariv_InvestResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

} // namespace qorv
