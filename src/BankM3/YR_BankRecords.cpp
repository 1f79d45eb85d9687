#include "BankM3/YR_BankRecords.h"

#include "HttpTrade/Record.h"

// F_P and B_P name no password by themselves: they are marked secret here. PWD,
// OLD_PASSWORD, NEW_PASSWORD and S_I are secret by their names.
#define YR_BANK_SECRET(element, member) ::qorv::secretField(QORV_S(element, member))
#define YR_BANK_REPLY_FIELDS(Reply) QORV_FIELDS(Reply, QORV_R("RESULT", result))
#define YR_BANK_LIST_REPLY_FIELDS(Reply) QORV_FIELDS(Reply, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

namespace qorv {

QORV_FIELDS(YR_BankRequestVO, QORV_S("U", userID), QORV_S("S_I", sessionID))

QORV_FIELDS(YR_BankBalanceQueryRequestVO, QORV_S("B_I", bankId), YR_BANK_SECRET("F_P", firmPassword),
            YR_BANK_SECRET("B_P", bankPassword))
QORV_FIELDS(Bank_BalanceQueryResponseResultVO, QORV_S("A_B", availableBalance), QORV_S("C_O_B", canOutBalance),
            QORV_S("F_B", frozenBalance), QORV_S("M_B", marketBalance), QORV_S("B_B", bankBalance),
            QORV_S("B_A", bankAccount))
YR_BANK_REPLY_FIELDS(YR_BankBalanceQueryResponseVO)

QORV_FIELDS(YR_BankChangeFundsPasswordRequestVO, QORV_S("OLD_PASSWORD", fundsPassword_old),
            QORV_S("NEW_PASSWORD", fundsPassword_new))
QORV_FIELDS(Bank_ChangeFundsPasswordResponseResultVO)
YR_BANK_REPLY_FIELDS(YR_BankChangeFundsPasswordResponseVO)

QORV_FIELDS(YR_BankFirmBanksQueryRequestVO, QORV_S("TYPE", type))
QORV_FIELDS(Bank_FirmBanksQueryResponseResultVO)
QORV_FIELDS(Bank_BankInfo, QORV_S("BK_ID", bankId), QORV_S("BK_N", bankName), QORV_S("ASK_F_P", askFirmPassword),
            QORV_S("ASK_B_P", askBankPassword), QORV_BRACKET())
QORV_FIELDS(RecordsFirmBanksQuerylList, QORV_L("REC", recordsFirmBanksQueryArray))
YR_BANK_LIST_REPLY_FIELDS(YR_BankFirmBanksQueryResponseVO)

QORV_FIELDS(YR_BankFirmMoneyQueryRequestVO, QORV_S("B_I", bankID))
QORV_FIELDS(Bank_FirmMoneyQueryResponseResultVO, QORV_S("OUT_M", outMoney))
YR_BANK_REPLY_FIELDS(YR_BankFirmMoneyQueryResponseVO)

QORV_FIELDS(YR_BankFundsRecordsRequestVO, QORV_S("START_DATE", startDate), QORV_S("END_DATE", endDate))
QORV_FIELDS(Bank_FundsRecordsResponseResultVO)
QORV_FIELDS(FundsRecord, QORV_S("R_NU", recordNumber), QORV_S("M_NU", marketNumber), QORV_S("T_B", transferBank),
            QORV_S("C_T", type), QORV_S("MO", money), QORV_S("ST", status), QORV_S("NOTE", note), QORV_S("DA", date),
            QORV_BRACKET())
QORV_FIELDS(FundsRecordsList, QORV_L("REC", fundsRecordsQueryArray))
YR_BANK_LIST_REPLY_FIELDS(YR_BankFundsRecordsResponseVO)

QORV_FIELDS(YR_BankInOutFundsRequestVO, QORV_S("TYPE", type), QORV_S("B_I", bankId), QORV_S("M", money),
            YR_BANK_SECRET("F_P", firmPassword), YR_BANK_SECRET("B_P", bankPassword))
QORV_FIELDS(Bank_InOutFundsResponseResultVO)
YR_BANK_REPLY_FIELDS(YR_BankInOutFundsResponseVO)

QORV_FIELDS(YR_BankVerifyMoneyPwdRequestVO)
QORV_FIELDS(Bank_VerifyMoneyPwdResponseResultVO, QORV_S("HAS_P", hasPwd), QORV_S("PWD", password))
YR_BANK_REPLY_FIELDS(YR_BankVerifyMoneyPwdResponseVO)

} // namespace qorv
