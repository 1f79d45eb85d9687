#pragma once
// The platform user's delivery addresses: add, change, delete, mark as default and list.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// The four replies without a list: their result prints "<%@[retCode=%lld,message=%@]>".
class AddressChangeResultVO : public ResponseResultVO {
public:
    QString description() const override { return resultDescription(*this, QStringLiteral("message")); }
};

// The address fields shared by the add and change requests (elements XM to ST).
class AddressEditRequestVO : public RequestVO {
public:
    QString pinscode, sessionID;
    QString name, phone, province, city, area, detailAddress, isDefault;
};

// ---------------------------------------------------------------- "addaddress"

class Framework_AddaddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_AddaddressResponseResultVO)
};

class Framework_AddaddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_AddaddressResponseVO)
public:
    std::shared_ptr<Framework_AddaddressResponseResultVO> result;
};

class Framework_AddaddressRequestVO : public AddressEditRequestVO {
    QORV_RECORD(Framework_AddaddressRequestVO)
    QORV_REQUEST("addaddress", Framework_AddaddressResponseVO)
    // The server assigns the ID: BH always travels empty (or not at all).
    QString BH;
};

// ---------------------------------------------------------------- "modifyaddress"

class Framework_ChangeAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_ChangeAddressResponseResultVO)
};

class Framework_ChangeAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_ChangeAddressResponseVO)
public:
    std::shared_ptr<Framework_ChangeAddressResponseResultVO> result;
};

class Framework_ChangeAddressRequestVO : public AddressEditRequestVO {
    QORV_RECORD(Framework_ChangeAddressRequestVO)
    QORV_REQUEST("modifyaddress", Framework_ChangeAddressResponseVO)
public:
    QString addressID;
};

// ---------------------------------------------------------------- "deladdress"

class Framework_DelgateAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_DelgateAddressResponseResultVO)
};

class Framework_DelgateAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_DelgateAddressResponseVO)
public:
    std::shared_ptr<Framework_DelgateAddressResponseResultVO> result;
};

class Framework_DelgateAddressRequestVO : public RequestVO {
    QORV_RECORD(Framework_DelgateAddressRequestVO)
    QORV_REQUEST("deladdress", Framework_DelgateAddressResponseVO)
public:
    QString pinscode, sessionID, addressID;
};

// ---------------------------------------------------------------- "defaultaddress"

class Framework_SetDefaultAddressResponseResultVO : public AddressChangeResultVO {
    QORV_RECORD(Framework_SetDefaultAddressResponseResultVO)
};

class Framework_SetDefaultAddressResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SetDefaultAddressResponseVO)
public:
    std::shared_ptr<Framework_SetDefaultAddressResponseResultVO> result;
};

class Framework_SetDefaultAddressRequestVO : public RequestVO {
    QORV_RECORD(Framework_SetDefaultAddressRequestVO)
    QORV_REQUEST("defaultaddress", Framework_SetDefaultAddressResponseVO)
public:
    QString pinscode, sessionID, addressID;
};

// ---------------------------------------------------------------- "queryaddress"

class Framework_GetAddressInfoResponseRecVO : public Record {
    QORV_RECORD(Framework_GetAddressInfoResponseRecVO)
    QORV_ROW_COPY_ARCHIVE(Framework_GetAddressInfoResponseRecVO)
public:
    QString addressID, name, phone, province, city, area, detailAddress, isDefault;
    // The same address: the same object, or a row of this class (or a subclass) with the
    // same addressID (a nil ID matches nothing).
    bool isEqual(const Record* other) const;
    bool operator==(const Framework_GetAddressInfoResponseRecVO& other) const { return isEqual(&other); }
};

class Framework_GetAddressInfoResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framework_GetAddressInfoResponseResultListVO)
public:
    QList<std::shared_ptr<Framework_GetAddressInfoResponseRecVO>> recs;
};

class Framework_GetAddressInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_GetAddressInfoResponseResultVO)
public:
    QString description() const override { return objectDescription(*this); }
};

class Framework_GetAddressInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetAddressInfoResponseVO)
public:
    std::shared_ptr<Framework_GetAddressInfoResponseResultVO> result;
    std::shared_ptr<Framework_GetAddressInfoResponseResultListVO> resultList;
};

class Framework_GetAddressInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetAddressInfoRequestVO)
    QORV_REQUEST("queryaddress", Framework_GetAddressInfoResponseVO)
public:
    QString pinscode, sessionID;
};

} // namespace qorv
