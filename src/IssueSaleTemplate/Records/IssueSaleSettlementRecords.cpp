#include "IssueSaleTemplate/Records/IssueSaleSettlementRecords.h"

#include "HttpTrade/Record.h"

namespace qorv {

QORV_FIELDS(IssueSale_OneStepSettlementFundResultVO, QORV_S("DF", settlementFee), QORV_S("IF", premiumFee),
            QORV_S("SF", storageFee), QORV_S("TF", collocationFee), QORV_S("DVF", deliveryFee))
QORV_FIELDS(IssueSale_OneStepSettlementFundResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_OneStepSettlementFundRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("DT", settlementType), QORV_S("COI", commodityID), QORV_S("WI", wareHouseID),
            QORV_S("DQ", deliveryRecords), QORV_S("DD", deliveryDate), QORV_S("OAT", outType))

QORV_FIELDS(IssueSale_OneStepSettlementResultVO)
QORV_FIELDS(IssueSale_OneStepSettlementResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_OneStepSettlementRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("DT", settlementType), QORV_S("COI", commodityID), QORV_S("WI", wareHouseID),
            QORV_S("DQ", deliveryRecords), QORV_S("DD", deliveryDate), QORV_S("DP", name),
            secretField(QORV_S("IN", idCardNum)), QORV_S("OAT", outType), QORV_S("DA", address),
            QORV_S("PC", postCode), secretField(QORV_S("TEL", phoneNum)), QORV_S("DVF", deliveryFee))

QORV_FIELDS(IssueSale_QueryAddressInfo, QORV_S("ADI", addressID), QORV_S("RVN", name), secretField(QORV_S("RID", idCardNum)),
            secretField(QORV_S("RVP", phoneNum)), QORV_S("RVAD", address), QORV_S("RVPC", postcode),
            QORV_S("IDAD", isDefaultAddress))
QORV_FIELDS(IssueSale_QueryAddressResultList, QORV_L("REC", addressArray))
QORV_FIELDS(IssueSale_QueryAddressResponseResultVO)
QORV_FIELDS(IssueSale_QueryAddressResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(IssueSale_QueryAddressRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("QF", queryDefault))

QORV_FIELDS(IssueSale_AddOrSetAddressResponseVOResult)
QORV_FIELDS(IssueSale_AddOrSetAddressResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_AddOrSetAddressRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID), QORV_S("OPR", addOrSet),
            QORV_S("ADI", addressID), QORV_S("RVN", name), secretField(QORV_S("RID", idCardNum)),
            secretField(QORV_S("RVP", phoneNum)), QORV_S("RVAD", address), QORV_S("RVPC", postcode))

QORV_FIELDS(IssueSale_DeleteOrSetDefaultAddressResponseVOResult)
QORV_FIELDS(IssueSale_DeleteOrSetDefaultAddressResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(IssueSale_DeleteOrSetDefaultAddressRequestVO, QORV_S("U", userID), QORV_S("SI", sessionID),
            QORV_S("OPR", deleteOrSetDefault), QORV_S("ADI", addressID))

} // namespace qorv
