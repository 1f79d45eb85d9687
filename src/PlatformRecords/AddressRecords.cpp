#include "PlatformRecords/AddressRecords.h"
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// The address elements after BH, the same in requests and rows.
#define QORV_ADDRESS_FIELDS                                                                         \
    QORV_S("XM", name), QORV_S("PH", phone), QORV_S("PC", province), QORV_S("CT", city), QORV_S("DC", area), \
        QORV_S("DZ", detailAddress), QORV_S("ST", isDefault)

QORV_FIELDS(Framework_AddaddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID), QORV_S("BH", BH),
            QORV_ADDRESS_FIELDS)
QORV_FIELDS(Framework_AddaddressResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_AddaddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_ChangeAddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("BH", addressID), QORV_ADDRESS_FIELDS)
QORV_FIELDS(Framework_ChangeAddressResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_ChangeAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_DelgateAddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("BH", addressID))
QORV_FIELDS(Framework_DelgateAddressResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_DelgateAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_SetDefaultAddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("BH", addressID))
QORV_FIELDS(Framework_SetDefaultAddressResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_SetDefaultAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_GetAddressInfoRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Framework_GetAddressInfoResponseRecVO, QORV_S("BH", addressID), QORV_ADDRESS_FIELDS)
QORV_FIELDS(Framework_GetAddressInfoResponseResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Framework_GetAddressInfoResponseResultVO, QORV_RESULT_HEAD)
QORV_FIELDS(Framework_GetAddressInfoResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))

bool Framework_GetAddressInfoResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &Framework_GetAddressInfoResponseRecVO::addressID);
}

} // namespace qorv
