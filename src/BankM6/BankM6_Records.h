#pragma once
// The bank M6 module's 29 request/reply families (spelt as the server knows them:
// "Requset", "Regest", "Fundspool" beside "FundsPool"), the key/value lists of the four
// replies that can lead to a bank web page, and the three plain records the screens and
// the memory keep a bank, a pool and the user's particulars in.
//
// Requests carry every element in wire order; the module's transport leaves out what is
// unset. Passwords, card and certificate numbers, account names, phone numbers and SMS
// codes are secret fields: masked in descriptions and logged documents. The results of
// the families that can send the user to a web page, of the two code requests and of the
// branch search, and the branch row, print no fields at all.
#include "HttpTrade/RequestVO.h"

#include <QList>
#include <memory>

// A request: its class, kind (Query or Action), protocol, reply class (declared before it) and
// members in wire order.
#define BANKM6_REQUEST(Class, Kind, Protocol, Reply, ...)    \
    class Class : public ::qorv::RequestVO {           \
        QORV_RECORD(Class, ::qorv::RequestVO)          \
        QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)              \
    public:                                            \
        QString __VA_ARGS__;                           \
    }
// A result with fields of its own after RETCODE and MESSAGE, and one without.
#define BANKM6_RESULT(Class, ...)                          \
    class Class : public ::qorv::ResponseResultVO {        \
        QORV_RECORD(Class, ::qorv::ResponseResultVO)       \
    public:                                                \
        QString __VA_ARGS__;                               \
    }
#define BANKM6_PLAIN_RESULT(Class)                         \
    class Class : public ::qorv::ResponseResultVO {        \
        QORV_RECORD(Class, ::qorv::ResponseResultVO)       \
    }
#define BANKM6_ROW(Class, ...)                   \
    class Class : public ::qorv::Record {        \
        QORV_RECORD(Class, ::qorv::Record)       \
    public:                                      \
        QString __VA_ARGS__;                     \
    }
// A list holder of REC rows (RECs), or of another element's rows.
#define BANKM6_LIST(Holder, Row, member)                       \
    class Holder : public ::qorv::ListHolderVO {               \
        QORV_RECORD(Holder, ::qorv::ListHolderVO)              \
    public:                                                    \
        QList<std::shared_ptr<Row>> member;                    \
    }
#define BANKM6_REPLY(Class, Result)                    \
    class Class : public ::qorv::ResponseVO {          \
        QORV_RECORD(Class, ::qorv::ResponseVO)         \
    public:                                            \
        std::shared_ptr<Result> result;                \
    }
#define BANKM6_LIST_REPLY(Class, Result, Holder)       \
    class Class : public ::qorv::ResponseVO {          \
        QORV_RECORD(Class, ::qorv::ResponseVO)         \
    public:                                            \
        std::shared_ptr<Result> result;                \
        std::shared_ptr<Holder> resultList;            \
    }
// A result that may carry a bank web page: the enciphered address and its parameters.
#define BANKM6_WEB_RESULT(Class, InfoList, InfoRow)                   \
    BANKM6_ROW(InfoRow, key, value);                                  \
    BANKM6_LIST(InfoList, InfoRow, infos);                            \
    class Class : public ::qorv::ResponseResultVO {                   \
        QORV_RECORD(Class, ::qorv::ResponseResultVO)                  \
    public:                                                           \
        QString bankURL;                                              \
        std::shared_ptr<InfoList> infoList;                           \
    }

namespace qorv {

// ---------------------------------------------------------------- catalogue
BANKM6_RESULT(BankM6_BanksInfoQueryResultVO, totalRecord);
BANKM6_ROW(BankM6_BanksInfoQueryRepRecVO, bankID, bankName, isSupportRegest, askFundPassword_Regest,
           askBankPassword_Regest, isSupportDeleteRegest, askFundPassword_DeleteRegest, askBankPassword_DeleteRegest,
           isSupportInMoney, askFundPassword_InMoney, askBankPassword_InMoney, isSupportOutMoney,
           askFundPassword_OutMoney, askBankPassword_OutMoney, isSupportBalanceQuery, askFundPassword_BalanceQuery,
           askBankPassword_BalanceQuery, startTransfertime, endTransfertime, askNetworkID, registStatus,
           bankPasswordName);
BANKM6_LIST(BankM6_BanksInfoQueryResultListVO, BankM6_BanksInfoQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_BanksInfoQueryResponseVO, BankM6_BanksInfoQueryResultVO, BankM6_BanksInfoQueryResultListVO);
BANKM6_REQUEST(BankM6_BanksInfoQueryRequestVO, Query, "banks_info_query", BankM6_BanksInfoQueryResponseVO, userID, sessionID);

BANKM6_PLAIN_RESULT(BankM6_FundspoolInfoQueryResultVO);
BANKM6_ROW(BankM6_FundspoolInfoQueryRepRecVO, fundsPoolID, fundsPoolName);
BANKM6_LIST(BankM6_FundspoolInfoQueryResultListVO, BankM6_FundspoolInfoQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_FundspoolInfoQueryResponseVO, BankM6_FundspoolInfoQueryResultVO,
                  BankM6_FundspoolInfoQueryResultListVO);
BANKM6_REQUEST(BankM6_FundspoolInfoQueryRequestVO, Query, "fundspool_info_query", BankM6_FundspoolInfoQueryResponseVO, userID,
               sessionID);

// ---------------------------------------------------------------- contracts
BANKM6_WEB_RESULT(BankM6_RegestBankResultVO, BankM6_RegestBankInfoListVO, BankM6_RegestBankInfoRecVO);
BANKM6_REPLY(BankM6_RegestBankResponseVO, BankM6_RegestBankResultVO);
BANKM6_REQUEST(BankM6_RegestBankRequestVO, Action, "regest_bank", BankM6_RegestBankResponseVO, userID, bankID, bankNumber,
               userType, credentialsType, credentialsNumber, accountName, phoneNumber, cellPhoneNumber, mail,
               subBranchBankID, subBranchBankName, fundsPassword, bankPassword, messageVerificationCodeSerialID,
               messageVerificationCode, sessionID, contact);

BANKM6_WEB_RESULT(BankM6_DeleteRegestBankResultVO, BankM6_DeleteRegestBankInfoListVO, BankM6_DeleteRegestBankInfoRecVO);
BANKM6_REPLY(BankM6_DeleteRegestBankResponseVO, BankM6_DeleteRegestBankResultVO);
BANKM6_REQUEST(BankM6_DeleteRegestBankRequestVO, Action, "delete_regest_bank", BankM6_DeleteRegestBankResponseVO, userID,
               bankID, fundsPassword, bankPassword, sessionID);

BANKM6_PLAIN_RESULT(BankM6_SetPrimaryBankIDResultVO);
BANKM6_REPLY(BankM6_SetPrimaryBankIDResponseVO, BankM6_SetPrimaryBankIDResultVO);
BANKM6_REQUEST(BankM6_SetPrimaryBankIDRequestVO, Action, "set_primary_bankid", BankM6_SetPrimaryBankIDResponseVO, userID, bankID,
               sessionID);

BANKM6_RESULT(BankM6_RegestInfoQueryResultVO, userType, credentialsType, credentialsNumber, accountName, isRegested);
BANKM6_ROW(BankM6_RegestInfoQueryRepRecVO, bankID, bankNumber, phoneNumber, cellphoneNumber, mail, subBranchBankID,
           subBranchBankName, isMainBank, receiptAccount);
BANKM6_LIST(BankM6_RegestInfoQueryResultListVO, BankM6_RegestInfoQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_RegestInfoQueryResponseVO, BankM6_RegestInfoQueryResultVO, BankM6_RegestInfoQueryResultListVO);
BANKM6_REQUEST(BankM6_RegestInfoQueryRequestVO, Query, "regest_info_query", BankM6_RegestInfoQueryResponseVO, userID,
               sessionID);

BANKM6_RESULT(BankM6_SignVerificationCodeResultVO, verificationCodeSerialID);
BANKM6_REPLY(BankM6_SignVerificationCodeResponseVO, BankM6_SignVerificationCodeResultVO);
BANKM6_REQUEST(BankM6_SignVerificationCodeRequestVO, Query, "get_signverifycode", BankM6_SignVerificationCodeResponseVO, userID,
               bankID, phoneNum, sessionID);

BANKM6_PLAIN_RESULT(BankM6_QueryBranchListOstravelkinResult);
BANKM6_ROW(BankM6_QueryBranchListOstravelkinInfo, subBankID, subBankName);
BANKM6_LIST(BankM6_QueryBranchListOstravelkinList, BankM6_QueryBranchListOstravelkinInfo, RECs);
BANKM6_LIST_REPLY(BankM6_QueryBranchListOstravelkinResponseVO, BankM6_QueryBranchListOstravelkinResult,
                  BankM6_QueryBranchListOstravelkinList);
BANKM6_REQUEST(BankM6_QueryBranchListOstravelkinRequestVO, Query, "m_subbank_query",
               BankM6_QueryBranchListOstravelkinResponseVO, userID, sessionID, openBankName, keyword);

BANKM6_PLAIN_RESULT(BankM6_ChangeRegestInfoResultVO);
BANKM6_REPLY(BankM6_ChangeRegestInfoResponseVO, BankM6_ChangeRegestInfoResultVO);
BANKM6_REQUEST(BankM6_ChangeRegestInfoRequestVO, Action, "change_regest_info", BankM6_ChangeRegestInfoResponseVO, userID, bankID,
               bankCardNumber, userType, credentialsType, credentialsNumber, accountName, phoneNumber,
               cellPhoneNumber, mail, networkID, subBranceBankName, fundsPassword, sessionID);

// ---------------------------------------------------------------- user information and fund password
BANKM6_RESULT(BankM6_AccountInfoQueryResultVO, userType, credentialsType, credentialsNumber, accountName);
BANKM6_REPLY(BankM6_AccountInfoQueryResponseVO, BankM6_AccountInfoQueryResultVO);
BANKM6_REQUEST(BankM6_AccountInfoQueryRequestVO, Query, "account_info_query", BankM6_AccountInfoQueryResponseVO, userID,
               sessionID);

BANKM6_PLAIN_RESULT(BankM6_CardTypeQueryResultVO);
BANKM6_ROW(BankM6_CardTypeQueryRepRecVO, credentialsTypeID, credentialsTypeName, userType);
BANKM6_LIST(BankM6_CardTypeQueryResultListVO, BankM6_CardTypeQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_CardTypeQueryResponseVO, BankM6_CardTypeQueryResultVO, BankM6_CardTypeQueryResultListVO);
BANKM6_REQUEST(BankM6_CardTypeQueryRequsetVO, Query, "card_type_query", BankM6_CardTypeQueryResponseVO, userID, sessionID);

BANKM6_PLAIN_RESULT(BankM6_ChangeUserInfoResultVO);
BANKM6_REPLY(BankM6_ChangeUserInfoResponseVO, BankM6_ChangeUserInfoResultVO);
BANKM6_REQUEST(BankM6_ChangeUserInfoRequestVO, Action, "change_userinfo", BankM6_ChangeUserInfoResponseVO, userID, userType,
               credentialsType, credentialsNumber, accountName, sessionID);

BANKM6_PLAIN_RESULT(BankM6_ChangeFundsPasswordResultVO);
BANKM6_REPLY(BankM6_ChangeFundsPasswordResponseVO, BankM6_ChangeFundsPasswordResultVO);
BANKM6_REQUEST(BankM6_ChangeFundsPasswordRequestVO, Action, "change_funds_password", BankM6_ChangeFundsPasswordResponseVO,
               userID, oPassword, nPassword, sessionID);

BANKM6_RESULT(BankM6_FundTypeQueryResultVO, fundType);
BANKM6_REPLY(BankM6_FundTypeQueryResponseVO, BankM6_FundTypeQueryResultVO);
BANKM6_REQUEST(BankM6_FundTypeQueryRequestVO, Query, "user_type_query", BankM6_FundTypeQueryResponseVO, userID, sessionID);

// ---------------------------------------------------------------- money movements
BANKM6_RESULT(BankM6_FeeQueryResultVO, fee);
BANKM6_REPLY(BankM6_FeeQueryResponseVO, BankM6_FeeQueryResultVO);
BANKM6_REQUEST(BankM6_FeeQueryRequestVO, Query, "fee_query", BankM6_FeeQueryResponseVO, userID, bankID, inOrOutMoneyType,
               inOrOutMoney, sessionID);

BANKM6_RESULT(BankM6_VerificationCodeResultVO, verificationCodeSerialID);
BANKM6_REPLY(BankM6_VerificationCodeResponseVO, BankM6_VerificationCodeResultVO);
BANKM6_REQUEST(BankM6_VerificationCodeRequestVO, Query, "get_verifycode", BankM6_VerificationCodeResponseVO, userID, bankID,
               belongingPerson, belongingPersonType, infundMoney, sessionID);

BANKM6_WEB_RESULT(BankM6_InFundsResultVO, BankM6_InFundsInfoListVO, BankM6_InFundsInfoRecVO);
BANKM6_REPLY(BankM6_InFundsResponseVO, BankM6_InFundsResultVO);
BANKM6_REQUEST(BankM6_InFundsRequestVO, Action, "in_funds", BankM6_InFundsResponseVO, userID, bankID, fundsPondID, owner,
               ownerType, inMoney, fundsPassword, bankPassword, messageVerificationCodeSerialID,
               messageVerificationCode, sessionID);

BANKM6_WEB_RESULT(BankM6_OutFundsResultVO, BankM6_OutFundsInfoListVO, BankM6_OutFundsInfoRecVO);
BANKM6_REPLY(BankM6_OutFundsResponseVO, BankM6_OutFundsResultVO);
BANKM6_REQUEST(BankM6_OutFundsRequestVO, Action, "out_funds", BankM6_OutFundsResponseVO, userID, bankID, fundsPondID, owner,
               ownerType, outMoney, fundsPassword, bankPassword, sessionID);

BANKM6_PLAIN_RESULT(BankM6_FundsPoolFundinfoQueryResultVO);
BANKM6_ROW(BankM6_FundsPoolFundinfoQueryRepRecVO, fundsPoolID, owner, ownerType, availableOutMoney,
           availableTransferMoney);
BANKM6_LIST(BankM6_FundsPoolFundinfoQueryResultListVO, BankM6_FundsPoolFundinfoQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_FundsPoolFundinfoQueryResponseVO, BankM6_FundsPoolFundinfoQueryResultVO,
                  BankM6_FundsPoolFundinfoQueryResultListVO);
BANKM6_REQUEST(BankM6_FundsPoolFundinfoQueryRequestVO, Query, "fundspool_fundinfo_query",
               BankM6_FundsPoolFundinfoQueryResponseVO, userID, affiliatedAccountQuery, fundsPoolID, fundsPassword,
               sessionID);

BANKM6_PLAIN_RESULT(BankM6_FundsTransferResultVO);
BANKM6_REPLY(BankM6_FundsTransferResponseVO, BankM6_FundsTransferResultVO);
BANKM6_REQUEST(BankM6_FundsTransferRequestVO, Action, "funds_transfer", BankM6_FundsTransferResponseVO, userID,
               transferOutFundsPondID, transferInFundsPondID, transferMoney, fundsPassword, sessionID);

BANKM6_PLAIN_RESULT(BankM6_FundsAllotResultVO);
BANKM6_REPLY(BankM6_FundsAllotResponseVO, BankM6_FundsAllotResultVO);
BANKM6_REQUEST(BankM6_FundsAllotRequestVO, Action, "funds_allot", BankM6_FundsAllotResponseVO, userID, transferOutFundsPondID,
               transferOutFundsPondOwner, transferOutFundsPondOwnerType, transferInFundsPondID,
               transferInFundsPondOwner, transferInFundsPondOwnerType, transferMoney, fundsPassword, sessionID);

BANKM6_PLAIN_RESULT(BankM6_BelongerQueryResultVO);
BANKM6_ROW(BankM6_BelongerQueryRepRecVO, owner, ownerType, fundsAccountType);
BANKM6_LIST(BankM6_BelongerQueryResultListVO, BankM6_BelongerQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_BelongerQueryResponseVO, BankM6_BelongerQueryResultVO, BankM6_BelongerQueryResultListVO);
BANKM6_REQUEST(BankM6_BelongerQueryRequestVO, Query, "belonger_query", BankM6_BelongerQueryResponseVO, userID, sessionID);

// ---------------------------------------------------------------- balances, funds and flows
BANKM6_RESULT(BankM6_BalanceQueryResultVO, bankCardBalance);
BANKM6_REPLY(BankM6_BalanceQueryResponseVO, BankM6_BalanceQueryResultVO);
BANKM6_REQUEST(BankM6_BalanceQueryRequestVO, Query, "balance_query", BankM6_BalanceQueryResponseVO, userID, bankID,
               fundsPassword, bankPassword, sessionID);

BANKM6_PLAIN_RESULT(BankM6_TotalFundsQueryResultVO);
BANKM6_ROW(BankM6_TotalFundsQueryRepRecVO, fundsPoolName, balance, availableFunds, frozenFunds);
BANKM6_LIST(BankM6_TotalFundsQueryResultListVO, BankM6_TotalFundsQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_TotalFundsQueryResponseVO, BankM6_TotalFundsQueryResultVO, BankM6_TotalFundsQueryResultListVO);
BANKM6_REQUEST(BankM6_TotalFundsQueryRequestVO, Query, "totalfunds_query", BankM6_TotalFundsQueryResponseVO, userID,
               sessionID);

BANKM6_RESULT(BankM6_InoutFundsFlowQueryResultVO, totalNumber, totalFunds, totalFee);
BANKM6_ROW(BankM6_InoutFundsFlowQueryRepRecVO, fundsFlowID, marketFlowID, transferBankID, operateType, inOrOutMoney,
           fee, status, fundsPoolID, fundsPoolOwner, transferResult, fundsPoolOwnerType, operater, operaterType,
           inOrOutMoneyDate, note);
BANKM6_LIST(BankM6_InoutFundsFlowQueryResultListVO, BankM6_InoutFundsFlowQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_InoutFundsFlowQueryResponseVO, BankM6_InoutFundsFlowQueryResultVO,
                  BankM6_InoutFundsFlowQueryResultListVO);
BANKM6_REQUEST(BankM6_InoutFundsFlowQueryRequestVO, Query, "m_inout_fundsflow_query", BankM6_InoutFundsFlowQueryResponseVO,
               userID, startDate, endDate, operateType, transferBankID, status, recordedFlowNum, queryInfoNum,
               sessionID);

BANKM6_RESULT(BankM6_TransferFundsFlowQueryResultVO, totalNumber, totalTransferFunds);
BANKM6_ROW(BankM6_TransferFundsFlowQueryRepRecVO, fundsFlowID, transferOutFundsPoolID, transferOutOwner,
           transferInFundsPoolID, transferInOwner, transferMoney, status, transferTime, operater, operaterType);
BANKM6_LIST(BankM6_TransferFundsFlowQueryResultListVO, BankM6_TransferFundsFlowQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_TransferFundsFlowQueryResponseVO, BankM6_TransferFundsFlowQueryResultVO,
                  BankM6_TransferFundsFlowQueryResultListVO);
BANKM6_REQUEST(BankM6_TransferFundsFlowQueryRequestVO, Query, "m_transfer_fundsflow_query",
               BankM6_TransferFundsFlowQueryResponseVO, userID, startDate, endDate, recordedFlowNum, queryInfoNum,
               sessionID);

// PN and PS have no property: nobody fills them, so they never go on the wire.
BANKM6_RESULT(BankM6_FundsFlowQueryResultVO, totalCount);
BANKM6_ROW(BankM6_FundsFlowQueryRepRecVO, flowID, summarizeID, summarizeName, businessID, businessName, amountIncurred,
           balance, attachAccount, operater, operateTime);
BANKM6_LIST(BankM6_FundsFlowQueryResultListVO, BankM6_FundsFlowQueryRepRecVO, RECs);
BANKM6_LIST_REPLY(BankM6_FundsFlowQueryResponseVO, BankM6_FundsFlowQueryResultVO, BankM6_FundsFlowQueryResultListVO);
BANKM6_REQUEST(BankM6_FundsFlowQueryRequestVO, Query, "m_fundsflow_query", BankM6_FundsFlowQueryResponseVO, userID, PN, PS,
               recordedFlowNum, queryInfoNum, fundsPoolID, sessionID);

BANKM6_RESULT(BankM6_MarketInfoQueryResultVO, askfundsPasswordForMarketBalance,
              askfundsPasswordForMarketBigAccountBalance);
BANKM6_REPLY(BankM6_MarketInfoQueryResponseVO, BankM6_MarketInfoQueryResultVO);
BANKM6_REQUEST(BankM6_MarketInfoQueryRequestVO, Query, "marketinfo_query", BankM6_MarketInfoQueryResponseVO, userID,
               sessionID);

BANKM6_RESULT(BankM6_SystimeQueryResultVO, curTime, curDate);
BANKM6_REPLY(BankM6_SystimeQueryResponseVO, BankM6_SystimeQueryResultVO);
BANKM6_REQUEST(BankM6_SystimeQueryRequestVO, Query, "systime_query", BankM6_SystimeQueryResponseVO, userID, sessionID);

// ---------------------------------------------------------------- plain records

// One bank as the screens hold it: the catalogue row's fields under the module's name
// (the head entry of a bank picker, which asks the trader to choose, is one of these).
class BankM6_BankInfoVO : public BankM6_BanksInfoQueryRepRecVO {
    QORV_RECORD(BankM6_BankInfoVO, BankM6_BanksInfoQueryRepRecVO)
};

// One pool as the screens hold it (a picker's head entry, or the pool chosen).
struct BankM6_FundsPoolInfoVO {
    QString fundsPoolID, fundsPoolName;
};

// The user's particulars, kept deciphered; the certificate number and account name are
// masked in the description.
struct BankM6_UserInfoVO {
    QString userType, certificateType, certificateID, accountName, isRegisted;
    QList<std::shared_ptr<const BankM6_CardTypeQueryRepRecVO>> certificateTypeInfoArray;

    QString description() const;
};

} // namespace qorv
