#pragma once
// The seven request/reply families the M3 bank speaks with its trade server. Requests
// carry every element in wire order, unset ones as empty elements; the trader goes in U,
// the session in S_I. Passwords travel as plain element text; they and the session are
// secret fields, masked in descriptions and logged documents (the funds password that
// "init_money_pwd" returns included).
#include "HttpTrade/RequestVO.h"

#include <QList>
#include <memory>

namespace qorv {

// A request of the module: U and S_I first, then its own elements.
class YR_BankRequestVO : public RequestVO {
    QORV_RECORD(YR_BankRequestVO, RequestVO)
public:
    QString userID, sessionID;
};

#define YR_BANK_REQUEST(Class, Kind, Protocol, Reply, ...)   \
    class Class : public YR_BankRequestVO {            \
        QORV_RECORD(Class, YR_BankRequestVO)           \
        QORV_REQUEST_OF_KIND(Kind, Protocol, Reply)              \
    public:                                            \
        QString __VA_ARGS__;                           \
    }
#define YR_BANK_RESULT(Class, ...)                         \
    class Class : public ResponseResultVO {                \
        QORV_RECORD(Class, ResponseResultVO)               \
    public:                                                \
        QString __VA_ARGS__;                               \
    }
#define YR_BANK_PLAIN_RESULT(Class)                        \
    class Class : public ResponseResultVO {                \
        QORV_RECORD(Class, ResponseResultVO)               \
    }
#define YR_BANK_REPLY(Class, Result)                   \
    class Class : public ResponseVO {                  \
        QORV_RECORD(Class, ResponseVO)                 \
    public:                                            \
        std::shared_ptr<Result> result;                \
    }

// ---------------------------------------------------------------- balance_query
YR_BANK_RESULT(Bank_BalanceQueryResponseResultVO, availableBalance, canOutBalance, frozenBalance, marketBalance,
               bankBalance, bankAccount);
YR_BANK_REPLY(YR_BankBalanceQueryResponseVO, Bank_BalanceQueryResponseResultVO);
YR_BANK_REQUEST(YR_BankBalanceQueryRequestVO, Query, "balance_query", YR_BankBalanceQueryResponseVO, bankId, firmPassword,
                bankPassword);

// ---------------------------------------------------------------- change_funds_password
YR_BANK_PLAIN_RESULT(Bank_ChangeFundsPasswordResponseResultVO);
YR_BANK_REPLY(YR_BankChangeFundsPasswordResponseVO, Bank_ChangeFundsPasswordResponseResultVO);
YR_BANK_REQUEST(YR_BankChangeFundsPasswordRequestVO, Action, "change_funds_password", YR_BankChangeFundsPasswordResponseVO,
                fundsPassword_old, fundsPassword_new);

// ---------------------------------------------------------------- firm_banks_query
YR_BANK_PLAIN_RESULT(Bank_FirmBanksQueryResponseResultVO);
// One bank of the firm; each ask flag is "0" when the bank asks for that password.
class Bank_BankInfo : public Record {
    QORV_RECORD(Bank_BankInfo, Record)
public:
    QString bankId, bankName, askFirmPassword, askBankPassword;
};
class RecordsFirmBanksQuerylList : public ListHolderVO {
    QORV_RECORD(RecordsFirmBanksQuerylList, ListHolderVO)
public:
    QList<std::shared_ptr<Bank_BankInfo>> recordsFirmBanksQueryArray;
};
class YR_BankFirmBanksQueryResponseVO : public ResponseVO {
    QORV_RECORD(YR_BankFirmBanksQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Bank_FirmBanksQueryResponseResultVO> result;
    std::shared_ptr<RecordsFirmBanksQuerylList> resultList;
    // The rows, empty without a list.
    QList<std::shared_ptr<Bank_BankInfo>> rows() const
    {
        return resultList ? resultList->recordsFirmBanksQueryArray : QList<std::shared_ptr<Bank_BankInfo>>();
    }
};
YR_BANK_REQUEST(YR_BankFirmBanksQueryRequestVO, Query, "firm_banks_query", YR_BankFirmBanksQueryResponseVO, type);

// ---------------------------------------------------------------- firm_money_query
YR_BANK_RESULT(Bank_FirmMoneyQueryResponseResultVO, outMoney);
YR_BANK_REPLY(YR_BankFirmMoneyQueryResponseVO, Bank_FirmMoneyQueryResponseResultVO);
YR_BANK_REQUEST(YR_BankFirmMoneyQueryRequestVO, Query, "firm_money_query", YR_BankFirmMoneyQueryResponseVO, bankID);

// ---------------------------------------------------------------- funds_records
YR_BANK_PLAIN_RESULT(Bank_FundsRecordsResponseResultVO);
class FundsRecord : public Record {
    QORV_RECORD(FundsRecord, Record)
public:
    QString recordNumber, marketNumber, transferBank, type, money, status, note, date;
};
class FundsRecordsList : public ListHolderVO {
    QORV_RECORD(FundsRecordsList, ListHolderVO)
public:
    QList<std::shared_ptr<FundsRecord>> fundsRecordsQueryArray;
};
class YR_BankFundsRecordsResponseVO : public ResponseVO {
    QORV_RECORD(YR_BankFundsRecordsResponseVO, ResponseVO)
public:
    std::shared_ptr<Bank_FundsRecordsResponseResultVO> result;
    std::shared_ptr<FundsRecordsList> resultList;
    QList<std::shared_ptr<FundsRecord>> rows() const
    {
        return resultList ? resultList->fundsRecordsQueryArray : QList<std::shared_ptr<FundsRecord>>();
    }
};
YR_BANK_REQUEST(YR_BankFundsRecordsRequestVO, Query, "funds_records", YR_BankFundsRecordsResponseVO, startDate, endDate);

// ---------------------------------------------------------------- in_out_funds
YR_BANK_PLAIN_RESULT(Bank_InOutFundsResponseResultVO);
YR_BANK_REPLY(YR_BankInOutFundsResponseVO, Bank_InOutFundsResponseResultVO);
YR_BANK_REQUEST(YR_BankInOutFundsRequestVO, Action, "in_out_funds", YR_BankInOutFundsResponseVO, type, bankId, money,
                firmPassword, bankPassword);

// ---------------------------------------------------------------- init_money_pwd
YR_BANK_RESULT(Bank_VerifyMoneyPwdResponseResultVO, hasPwd, password);
YR_BANK_REPLY(YR_BankVerifyMoneyPwdResponseVO, Bank_VerifyMoneyPwdResponseResultVO);
class YR_BankVerifyMoneyPwdRequestVO : public YR_BankRequestVO {
    QORV_RECORD(YR_BankVerifyMoneyPwdRequestVO, YR_BankRequestVO)
    QORV_QUERY("init_money_pwd", YR_BankVerifyMoneyPwdResponseVO)
};

#undef YR_BANK_REQUEST
#undef YR_BANK_RESULT
#undef YR_BANK_PLAIN_RESULT
#undef YR_BANK_REPLY

} // namespace qorv
