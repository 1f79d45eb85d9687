#include "PlatformRecords/AddressRecords.h"
#include "HttpTrade/Record.h"
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

QORV_FIELDS(AddressChangeResultVO, QORV_RESULT_FORM("message"))
QORV_FIELDS(AddressEditRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID), QORV_S("BH", addressID),
            QORV_S("XM", name), QORV_S("PH", phone), QORV_S("PC", province), QORV_S("CT", city), QORV_S("DC", area),
            QORV_S("DZ", detailAddress), QORV_S("ST", isDefault))

QORV_FIELDS(Framework_AddaddressRequestVO)
QORV_FIELDS(Framework_AddaddressResponseResultVO)
QORV_FIELDS(Framework_AddaddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_ChangeAddressRequestVO)
QORV_FIELDS(Framework_ChangeAddressResponseResultVO)
QORV_FIELDS(Framework_ChangeAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_DelgateAddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("BH", addressID))
QORV_FIELDS(Framework_DelgateAddressResponseResultVO)
QORV_FIELDS(Framework_DelgateAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_SetDefaultAddressRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID),
            QORV_S("BH", addressID))
QORV_FIELDS(Framework_SetDefaultAddressResponseResultVO)
QORV_FIELDS(Framework_SetDefaultAddressResponseVO, QORV_R("RESULT", result))

QORV_FIELDS(Framework_GetAddressInfoRequestVO, QORV_S("PINSCODE", pinscode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Framework_GetAddressInfoResponseRecVO, QORV_S("BH", addressID), QORV_S("XM", name), QORV_S("PH", phone),
            QORV_S("PC", province), QORV_S("CT", city), QORV_S("DC", area), QORV_S("DZ", detailAddress),
            QORV_S("ST", isDefault))
QORV_FIELDS(Framework_GetAddressInfoResponseResultVO, QORV_OBJECT_FORM)
QORV_LIST_REPLY_FIELDS(Framework_GetAddressInfoResponseVO)

bool Framework_GetAddressInfoResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, true, &Framework_GetAddressInfoResponseRecVO::addressID);
}

} // namespace qorv
