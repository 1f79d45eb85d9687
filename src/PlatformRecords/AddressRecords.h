#pragma once
// The platform user's delivery addresses: add, change, delete, mark as default and list.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// The four replies without a list: their result prints "<%@[retCode=%lld,message=%@]>".
class AddressChangeResultVO : public ResponseResultVO {
    QORV_RECORD(AddressChangeResultVO, ResponseResultVO)
};

// The fields of the add and change requests: the session, the address ID (BH) and the
// address (XM to ST). The add request leaves the ID nil: the server assigns it.
class AddressEditRequestVO : public RequestVO {
    QORV_RECORD(AddressEditRequestVO, RequestVO)
public:
    QString pinscode, sessionID, addressID;
    QString name, phone, province, city, area, detailAddress, isDefault;
};

// ---------------------------------------------------------------- "addaddress"

class Framework_AddaddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_AddaddressResponseResultVO, AddressChangeResultVO)
};

class Framework_AddaddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_AddaddressResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_AddaddressResponseResultVO> result;
};

class Framework_AddaddressRequestVO : public AddressEditRequestVO {
    QORV_RECORD(Framework_AddaddressRequestVO, AddressEditRequestVO)
    QORV_ACTION("addaddress", Framework_AddaddressResponseVO)
};

// ---------------------------------------------------------------- "modifyaddress"

class Framework_ChangeAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_ChangeAddressResponseResultVO, AddressChangeResultVO)
};

class Framework_ChangeAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_ChangeAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_ChangeAddressResponseResultVO> result;
};

class Framework_ChangeAddressRequestVO : public AddressEditRequestVO {
    QORV_RECORD(Framework_ChangeAddressRequestVO, AddressEditRequestVO)
    QORV_ACTION("modifyaddress", Framework_ChangeAddressResponseVO)
};

// ---------------------------------------------------------------- "deladdress"

class Framework_DelgateAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_DelgateAddressResponseResultVO, AddressChangeResultVO)
};

class Framework_DelgateAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_DelgateAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_DelgateAddressResponseResultVO> result;
};

class Framework_DelgateAddressRequestVO : public RequestVO {
    QORV_RECORD(Framework_DelgateAddressRequestVO, RequestVO)
    QORV_ACTION("deladdress", Framework_DelgateAddressResponseVO)
public:
    QString pinscode, sessionID, addressID;
};

// ---------------------------------------------------------------- "defaultaddress"

class Framework_SetDefaultAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_SetDefaultAddressResponseResultVO, AddressChangeResultVO)
};

class Framework_SetDefaultAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SetDefaultAddressResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_SetDefaultAddressResponseResultVO> result;
};

class Framework_SetDefaultAddressRequestVO : public RequestVO {
    QORV_RECORD(Framework_SetDefaultAddressRequestVO, RequestVO)
    QORV_ACTION("defaultaddress", Framework_SetDefaultAddressResponseVO)
public:
    QString pinscode, sessionID, addressID;
};

// ---------------------------------------------------------------- "queryaddress"

class Framework_GetAddressInfoResponseRecVO : public Record {
    QORV_RECORD(Framework_GetAddressInfoResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framework_GetAddressInfoResponseRecVO)
public:
    QString addressID, name, phone, province, city, area, detailAddress, isDefault;
    // The same address: the same object, or a row of this class (or a subclass) with the
    // same addressID (a nil ID matches nothing).
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_GetAddressInfoResponseRecVO& other) const { return isEqual(&other); }
};

class Framework_GetAddressInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_GetAddressInfoResponseResultVO, ResponseResultVO)
};

QORV_LIST_REPLY(Framework_GetAddressInfoResponseVO, Framework_GetAddressInfoResponseResultVO, Framework_GetAddressInfoResponseRecVO);

class Framework_GetAddressInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetAddressInfoRequestVO, RequestVO)
    QORV_QUERY("queryaddress", Framework_GetAddressInfoResponseVO)
public:
    QString pinscode, sessionID;
};

} // namespace qorv
