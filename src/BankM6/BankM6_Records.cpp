/*
 * Binds the members of the module's wire records to the element names they travel under, with one
 * QORV_FIELDS entry for each record and no parsing by hand. An exchange is made of a request, a
 * result, for lists also a row and its holder, and a reply that joins them; the macros below
 * supply the shapes that repeat. Element names are local to their record: B is an owner in
 * BankM6_InFundsRequestVO but a balance in BankM6_TotalFundsQueryRepRecVO, so a name must be
 * looked up in its own entry. BankM6_UserInfoVO is session data and writes its own description.
 */
#include "BankM6/BankM6_Records.h"

#include "HttpTrade/Record.h"

// The fields of a result after RETCODE and MESSAGE print in the result form; a row prints
// "<Class[a=1,b=2]>".
#define BANKM6_ROW_FORM QORV_BRACKET()
// Wraps an ordinary string binding, so the element name and the member stay the same and the field
// is only marked as secret. The mark belongs to the entry, not to the member's type, so it has to
// be repeated in each record that carries the value: fundsPassword, for one, is marked in the
// withdrawal, the transfer and the balance query alike. A new password, card, identity or phone
// field bound with plain QORV_S would go unmarked. Of the SMS pair only the code (VC) is marked;
// its serial (VCID) is an ordinary field. The leading :: lets the macro expand in any namespace.
#define BANKM6_SECRET(element, member) ::qorv::secretField(QORV_S(element, member))
// Binds the repeated REC elements of a list to the holder's RECs member, so a holder must give its
// list exactly that name or the entry does not compile. The row's own elements are bound in a
// separate entry, which stands before the holder's throughout. Readers must allow for a null row:
// bankM6FormBanks skips one, and availableOutMoneyQuery drops the reply when its single row is
// null. Web results do not use this macro, because their rows arrive as INFO and are kept in
// infos.
#define BANKM6_LIST_FIELDS(Holder) QORV_FIELDS(Holder, QORV_L("REC", RECs))
// For answers whose whole content sits in RESULT. A fee, for example, is read from RESULT into
// result and from its FEE element into fee, and queryFee hands that on. The result is a pointer
// that may be null, so readers test it before use, as queryFee does for both the message and the
// fee. Some results, such as BankM6_SetPrimaryBankIDResultVO, are bound with no elements of their
// own: the return code and message are not listed in these entries, yet a result still has its
// retMessage.
#define BANKM6_REPLY_FIELDS(Reply) QORV_FIELDS(Reply, QORV_R("RESULT", result))
// For answers with rows: RESULT holds the message and any totals, and RESULTLIST beside it holds
// the rows. The two are separate pointers, so one being there says nothing of the other, and each
// needs its own test. Take the withdrawable amount: a RESULTLIST with one REC gives RECs a size of
// 1, the row's FPID is compared with the chosen pool, and its OF becomes the amount shown; with
// two RECs the reply is dropped. The pool goes by FPID in that query and its rows, but by FPI in
// the deposit and withdrawal requests.
#define BANKM6_LIST_REPLY_FIELDS(Reply) QORV_FIELDS(Reply, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
// Makes three entries at once for a reply that may send the trader to a bank page: the parameter
// row, its list, and the result. The member names are fixed, as bankM6PageAddress is a template
// reading bankURL, infoList, infos, key and value from whichever result it gets. Rows K=a, V=1 and
// K=b, V=2 become the pairs (a,1) and (b,2), passed on in that order with BANKURL. Every line but
// the last must end in its backslash, and a // comment inside would swallow the rest of the macro,
// since lines are joined before comments are removed.
#define BANKM6_WEB_RESULT_FIELDS(Result, InfoList, InfoRow)                                              \
    QORV_FIELDS(InfoRow, QORV_S("K", key), QORV_S("V", value), BANKM6_ROW_FORM)                          \
    QORV_FIELDS(InfoList, QORV_L("INFO", infos))                                                         \
    QORV_FIELDS(Result, QORV_S("BANKURL", bankURL), QORV_R("INFOLIST", infoList), QORV_OBJECT_FORM)

namespace qorv {

// ---------------------------------------------------------------- catalogue
QORV_FIELDS(BankM6_BanksInfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_BanksInfoQueryResultVO, QORV_S("TTLREC", totalRecord))
QORV_FIELDS(BankM6_BanksInfoQueryRepRecVO, QORV_S("BKID", bankID), QORV_S("BKN", bankName),
            QORV_S("IMR", isSupportRegest), QORV_S("RIFP", askFundPassword_Regest),
            QORV_S("RIBP", askBankPassword_Regest), QORV_S("IMD", isSupportDeleteRegest),
            QORV_S("DIFP", askFundPassword_DeleteRegest), QORV_S("DIBP", askBankPassword_DeleteRegest),
            QORV_S("IMI", isSupportInMoney), QORV_S("IIFP", askFundPassword_InMoney),
            QORV_S("IIBP", askBankPassword_InMoney), QORV_S("IMO", isSupportOutMoney),
            QORV_S("OIFP", askFundPassword_OutMoney), QORV_S("OIBP", askBankPassword_OutMoney),
            QORV_S("IQB", isSupportBalanceQuery), QORV_S("QBIFP", askFundPassword_BalanceQuery),
            QORV_S("QBIBP", askBankPassword_BalanceQuery), QORV_S("STT", startTransfertime),
            QORV_S("ETT", endTransfertime), QORV_S("ISB", askNetworkID), QORV_S("IR", registStatus),
            QORV_S("BPN", bankPasswordName), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_BanksInfoQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_BanksInfoQueryResponseVO)

QORV_FIELDS(BankM6_FundspoolInfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundspoolInfoQueryResultVO)
QORV_FIELDS(BankM6_FundspoolInfoQueryRepRecVO, QORV_S("FPID", fundsPoolID), QORV_S("FPN", fundsPoolName),
            BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_FundspoolInfoQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_FundspoolInfoQueryResponseVO)

// ---------------------------------------------------------------- contracts
QORV_FIELDS(BankM6_RegestBankRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), BANKM6_SECRET("BN", bankNumber),
            QORV_S("UT", userType), QORV_S("CT", credentialsType), BANKM6_SECRET("IDC", credentialsNumber),
            BANKM6_SECRET("CN", accountName), BANKM6_SECRET("P", phoneNumber), BANKM6_SECRET("CP", cellPhoneNumber),
            QORV_S("MB", mail), QORV_S("SBI", subBranchBankID), QORV_S("SBN", subBranchBankName),
            BANKM6_SECRET("FP", fundsPassword), BANKM6_SECRET("BP", bankPassword),
            QORV_S("VCID", messageVerificationCodeSerialID), BANKM6_SECRET("VC", messageVerificationCode),
            QORV_S("SI", sessionID), QORV_S("C", contact))
BANKM6_WEB_RESULT_FIELDS(BankM6_RegestBankResultVO, BankM6_RegestBankInfoListVO, BankM6_RegestBankInfoRecVO)
BANKM6_REPLY_FIELDS(BankM6_RegestBankResponseVO)

QORV_FIELDS(BankM6_DeleteRegestBankRequestVO, QORV_S("U", userID), QORV_S("BI", bankID),
            BANKM6_SECRET("FP", fundsPassword), BANKM6_SECRET("BP", bankPassword), QORV_S("SI", sessionID))
BANKM6_WEB_RESULT_FIELDS(BankM6_DeleteRegestBankResultVO, BankM6_DeleteRegestBankInfoListVO,
                         BankM6_DeleteRegestBankInfoRecVO)
BANKM6_REPLY_FIELDS(BankM6_DeleteRegestBankResponseVO)

QORV_FIELDS(BankM6_SetPrimaryBankIDRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_SetPrimaryBankIDResultVO)
BANKM6_REPLY_FIELDS(BankM6_SetPrimaryBankIDResponseVO)

QORV_FIELDS(BankM6_RegestInfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_RegestInfoQueryResultVO, QORV_S("UT", userType), QORV_S("CT", credentialsType),
            BANKM6_SECRET("IDC", credentialsNumber), BANKM6_SECRET("CN", accountName), QORV_S("IR", isRegested))
QORV_FIELDS(BankM6_RegestInfoQueryRepRecVO, QORV_S("BI", bankID), BANKM6_SECRET("BN", bankNumber),
            BANKM6_SECRET("P", phoneNumber), BANKM6_SECRET("CP", cellphoneNumber), QORV_S("MB", mail),
            QORV_S("SBI", subBranchBankID), QORV_S("SBN", subBranchBankName), QORV_S("PB", isMainBank),
            QORV_S("RAN", receiptAccount), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_RegestInfoQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_RegestInfoQueryResponseVO)

QORV_FIELDS(BankM6_SignVerificationCodeRequestVO, QORV_S("U", userID), QORV_S("BI", bankID),
            BANKM6_SECRET("P", phoneNum), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_SignVerificationCodeResultVO, QORV_S("VERIFYCODEID", verificationCodeSerialID), QORV_OBJECT_FORM)
BANKM6_REPLY_FIELDS(BankM6_SignVerificationCodeResponseVO)

QORV_FIELDS(BankM6_QueryBranchListOstravelkinRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("BN", openBankName), QORV_S("BKW", keyword))
QORV_FIELDS(BankM6_QueryBranchListOstravelkinResult, QORV_OBJECT_FORM)
QORV_FIELDS(BankM6_QueryBranchListOstravelkinInfo, QORV_S("SBI", subBankID), QORV_S("SBN", subBankName),
            QORV_OBJECT_FORM)
BANKM6_LIST_FIELDS(BankM6_QueryBranchListOstravelkinList)
BANKM6_LIST_REPLY_FIELDS(BankM6_QueryBranchListOstravelkinResponseVO)

QORV_FIELDS(BankM6_ChangeRegestInfoRequestVO, QORV_S("U", userID), QORV_S("BI", bankID),
            BANKM6_SECRET("BN", bankCardNumber), QORV_S("UT", userType), QORV_S("CT", credentialsType),
            BANKM6_SECRET("IDC", credentialsNumber), BANKM6_SECRET("CN", accountName),
            BANKM6_SECRET("P", phoneNumber), BANKM6_SECRET("CP", cellPhoneNumber), QORV_S("MB", mail),
            QORV_S("WI", networkID), QORV_S("SBN", subBranceBankName), BANKM6_SECRET("FP", fundsPassword),
            QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_ChangeRegestInfoResultVO)
BANKM6_REPLY_FIELDS(BankM6_ChangeRegestInfoResponseVO)

// ---------------------------------------------------------------- user information and fund password
QORV_FIELDS(BankM6_AccountInfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_AccountInfoQueryResultVO, QORV_S("UT", userType), QORV_S("CT", credentialsType),
            BANKM6_SECRET("IDC", credentialsNumber), BANKM6_SECRET("CN", accountName))
BANKM6_REPLY_FIELDS(BankM6_AccountInfoQueryResponseVO)

QORV_FIELDS(BankM6_CardTypeQueryRequsetVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_CardTypeQueryResultVO)
QORV_FIELDS(BankM6_CardTypeQueryRepRecVO, QORV_S("CTI", credentialsTypeID), QORV_S("CTN", credentialsTypeName),
            QORV_S("UT", userType), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_CardTypeQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_CardTypeQueryResponseVO)

QORV_FIELDS(BankM6_ChangeUserInfoRequestVO, QORV_S("U", userID), QORV_S("UT", userType), QORV_S("CT", credentialsType),
            BANKM6_SECRET("IDC", credentialsNumber), BANKM6_SECRET("CN", accountName), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_ChangeUserInfoResultVO)
BANKM6_REPLY_FIELDS(BankM6_ChangeUserInfoResponseVO)

QORV_FIELDS(BankM6_ChangeFundsPasswordRequestVO, QORV_S("U", userID), BANKM6_SECRET("OP", oPassword),
            BANKM6_SECRET("NP", nPassword), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_ChangeFundsPasswordResultVO)
BANKM6_REPLY_FIELDS(BankM6_ChangeFundsPasswordResponseVO)

QORV_FIELDS(BankM6_FundTypeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundTypeQueryResultVO, QORV_S("FUT", fundType))
BANKM6_REPLY_FIELDS(BankM6_FundTypeQueryResponseVO)

// ---------------------------------------------------------------- money movements
QORV_FIELDS(BankM6_FeeQueryRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), QORV_S("OIT", inOrOutMoneyType),
            QORV_S("OIM", inOrOutMoney), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FeeQueryResultVO, QORV_S("FEE", fee))
BANKM6_REPLY_FIELDS(BankM6_FeeQueryResponseVO)

QORV_FIELDS(BankM6_VerificationCodeRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), QORV_S("B", belongingPerson),
            QORV_S("BT", belongingPersonType), QORV_S("IM", infundMoney), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_VerificationCodeResultVO, QORV_S("VERIFYCODEID", verificationCodeSerialID), QORV_OBJECT_FORM)
BANKM6_REPLY_FIELDS(BankM6_VerificationCodeResponseVO)

QORV_FIELDS(BankM6_InFundsRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), QORV_S("FPI", fundsPondID),
            QORV_S("B", owner), QORV_S("BT", ownerType), QORV_S("IM", inMoney), BANKM6_SECRET("FP", fundsPassword),
            BANKM6_SECRET("BP", bankPassword), QORV_S("VCID", messageVerificationCodeSerialID),
            BANKM6_SECRET("VC", messageVerificationCode), QORV_S("SI", sessionID))
BANKM6_WEB_RESULT_FIELDS(BankM6_InFundsResultVO, BankM6_InFundsInfoListVO, BankM6_InFundsInfoRecVO)
BANKM6_REPLY_FIELDS(BankM6_InFundsResponseVO)

QORV_FIELDS(BankM6_OutFundsRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), QORV_S("FPI", fundsPondID),
            QORV_S("B", owner), QORV_S("BT", ownerType), QORV_S("OM", outMoney), BANKM6_SECRET("FP", fundsPassword),
            BANKM6_SECRET("BP", bankPassword), QORV_S("SI", sessionID))
BANKM6_WEB_RESULT_FIELDS(BankM6_OutFundsResultVO, BankM6_OutFundsInfoListVO, BankM6_OutFundsInfoRecVO)
BANKM6_REPLY_FIELDS(BankM6_OutFundsResponseVO)

QORV_FIELDS(BankM6_FundsPoolFundinfoQueryRequestVO, QORV_S("U", userID), QORV_S("IQA", affiliatedAccountQuery),
            QORV_S("FPID", fundsPoolID), BANKM6_SECRET("FP", fundsPassword), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundsPoolFundinfoQueryResultVO)
QORV_FIELDS(BankM6_FundsPoolFundinfoQueryRepRecVO, QORV_S("FPID", fundsPoolID), QORV_S("B", owner),
            QORV_S("BT", ownerType), QORV_S("OF", availableOutMoney), QORV_S("TF", availableTransferMoney),
            BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_FundsPoolFundinfoQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_FundsPoolFundinfoQueryResponseVO)

QORV_FIELDS(BankM6_FundsTransferRequestVO, QORV_S("U", userID), QORV_S("FFI", transferOutFundsPondID),
            QORV_S("TFI", transferInFundsPondID), QORV_S("TM", transferMoney), BANKM6_SECRET("FP", fundsPassword),
            QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundsTransferResultVO)
BANKM6_REPLY_FIELDS(BankM6_FundsTransferResponseVO)

QORV_FIELDS(BankM6_FundsAllotRequestVO, QORV_S("U", userID), QORV_S("FFI", transferOutFundsPondID),
            QORV_S("FFB", transferOutFundsPondOwner), QORV_S("FFBT", transferOutFundsPondOwnerType),
            QORV_S("TFI", transferInFundsPondID), QORV_S("TFB", transferInFundsPondOwner),
            QORV_S("TFBT", transferInFundsPondOwnerType), QORV_S("TM", transferMoney),
            BANKM6_SECRET("FP", fundsPassword), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundsAllotResultVO)
BANKM6_REPLY_FIELDS(BankM6_FundsAllotResponseVO)

QORV_FIELDS(BankM6_BelongerQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_BelongerQueryResultVO)
QORV_FIELDS(BankM6_BelongerQueryRepRecVO, QORV_S("B", owner), QORV_S("BT", ownerType), QORV_S("FUT", fundsAccountType),
            BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_BelongerQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_BelongerQueryResponseVO)

// ---------------------------------------------------------------- balances, funds and flows
QORV_FIELDS(BankM6_BalanceQueryRequestVO, QORV_S("U", userID), QORV_S("BI", bankID), BANKM6_SECRET("FP", fundsPassword),
            BANKM6_SECRET("BP", bankPassword), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_BalanceQueryResultVO, QORV_S("BKB", bankCardBalance))
BANKM6_REPLY_FIELDS(BankM6_BalanceQueryResponseVO)

QORV_FIELDS(BankM6_TotalFundsQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_TotalFundsQueryResultVO)
QORV_FIELDS(BankM6_TotalFundsQueryRepRecVO, QORV_S("FPN", fundsPoolName), QORV_S("B", balance),
            QORV_S("AF", availableFunds), QORV_S("FF", frozenFunds), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_TotalFundsQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_TotalFundsQueryResponseVO)

QORV_FIELDS(BankM6_InoutFundsFlowQueryRequestVO, QORV_S("U", userID), QORV_S("SD", startDate), QORV_S("ED", endDate),
            QORV_S("IOTY", operateType), QORV_S("TBI", transferBankID), QORV_S("ST", status),
            QORV_S("IID", recordedFlowNum), QORV_S("RC", queryInfoNum), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_InoutFundsFlowQueryResultVO, QORV_S("TTLREC", totalNumber), QORV_S("TIOM", totalFunds),
            QORV_S("TFEE", totalFee))
QORV_FIELDS(BankM6_InoutFundsFlowQueryRepRecVO, QORV_S("IID", fundsFlowID), QORV_S("AID", marketFlowID),
            QORV_S("TBI", transferBankID), QORV_S("IOTY", operateType), QORV_S("IOM", inOrOutMoney),
            QORV_S("FEE", fee), QORV_S("ST", status), QORV_S("FPID", fundsPoolID), QORV_S("FB", fundsPoolOwner),
            QORV_S("TR", transferResult), QORV_S("FBT", fundsPoolOwnerType), QORV_S("OP", operater),
            QORV_S("OT", operaterType), QORV_S("IOT", inOrOutMoneyDate), QORV_S("NOTE", note), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_InoutFundsFlowQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_InoutFundsFlowQueryResponseVO)

QORV_FIELDS(BankM6_TransferFundsFlowQueryRequestVO, QORV_S("U", userID), QORV_S("SD", startDate),
            QORV_S("ED", endDate), QORV_S("ION", recordedFlowNum), QORV_S("RC", queryInfoNum),
            QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_TransferFundsFlowQueryResultVO, QORV_S("TTLREC", totalNumber), QORV_S("TTM", totalTransferFunds))
QORV_FIELDS(BankM6_TransferFundsFlowQueryRepRecVO, QORV_S("ION", fundsFlowID), QORV_S("FFI", transferOutFundsPoolID),
            QORV_S("OB", transferOutOwner), QORV_S("TFI", transferInFundsPoolID), QORV_S("IB", transferInOwner),
            QORV_S("TM", transferMoney), QORV_S("ST", status), QORV_S("TT", transferTime), QORV_S("OP", operater),
            QORV_S("OT", operaterType), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_TransferFundsFlowQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_TransferFundsFlowQueryResponseVO)

QORV_FIELDS(BankM6_FundsFlowQueryRequestVO, QORV_S("U", userID), QORV_S("PN", PN), QORV_S("PS", PS),
            QORV_S("FID", recordedFlowNum), QORV_S("RC", queryInfoNum), QORV_S("FPI", fundsPoolID),
            QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_FundsFlowQueryResultVO, QORV_S("TC", totalCount))
QORV_FIELDS(BankM6_FundsFlowQueryRepRecVO, QORV_S("FID", flowID), QORV_S("SN", summarizeID),
            QORV_S("SNA", summarizeName), QORV_S("ON", businessID), QORV_S("ONA", businessName),
            QORV_S("A", amountIncurred), QORV_S("B", balance), QORV_S("AA", attachAccount), QORV_S("O", operater),
            QORV_S("CT", operateTime), BANKM6_ROW_FORM)
BANKM6_LIST_FIELDS(BankM6_FundsFlowQueryResultListVO)
BANKM6_LIST_REPLY_FIELDS(BankM6_FundsFlowQueryResponseVO)

QORV_FIELDS(BankM6_MarketInfoQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_MarketInfoQueryResultVO, QORV_S("MBIFP", askfundsPasswordForMarketBalance),
            QORV_S("FBIFP", askfundsPasswordForMarketBigAccountBalance))
BANKM6_REPLY_FIELDS(BankM6_MarketInfoQueryResponseVO)

QORV_FIELDS(BankM6_SystimeQueryRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID))
QORV_FIELDS(BankM6_SystimeQueryResultVO, QORV_S("CUT", curTime), QORV_S("CUD", curDate))
BANKM6_REPLY_FIELDS(BankM6_SystimeQueryResponseVO)

// ---------------------------------------------------------------- plain records
QORV_FIELDS(BankM6_BankInfoVO)

QString BankM6_UserInfoVO::description() const
{
    // Prints the two personal values, certificateID and accountName, without revealing them, while
    // still telling three states apart: null prints "(null)", an empty text prints as nothing, and
    // any other text prints as the mask. Null has to be tested first, because a null QString also
    // answers true to isEmpty() and would otherwise print like an empty one. The other strings are
    // not personal in this way and are written as they are, with the same "(null)" for a null.
    const auto shown = [](const QString& v) {
        if (v.isNull()) return QStringLiteral("(null)");
        // maskedValue() is given no argument, so what it prints cannot depend on the hidden text,
        // not even on its length: a name of two letters and one of twenty look the same.
        return v.isEmpty() ? v : maskedValue();
    };
    // The five strings are filled in by a single arg call, in the order of the markers %1 to %5,
    // so a field added in the middle must shift both the markers and the arguments. The number
    // goes in through a call of its own, which takes the lowest marker still left, %6. Of the
    // certificate types only the count is printed: with userType null, accountName empty and three
    // types, the text holds "userType=(null)", "accountName=," and "certificateTypeInfoArray=3".
    return QStringLiteral("<BankM6_UserInfoVO[userType=%1,certificateType=%2,certificateID=%3,accountName=%4,"
                          "isRegisted=%5,certificateTypeInfoArray=%6]>")
        .arg(userType.isNull() ? QStringLiteral("(null)") : userType,
             certificateType.isNull() ? QStringLiteral("(null)") : certificateType, shown(certificateID),
             shown(accountName), isRegisted.isNull() ? QStringLiteral("(null)") : isRegisted)
        .arg(certificateTypeInfoArray.size());
}

} // namespace qorv
