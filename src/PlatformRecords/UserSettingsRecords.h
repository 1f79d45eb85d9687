#pragma once
// A platform user's named settings kept on the platform server, so that quotation display
// settings and followed members follow the user from one phone to another. One request
// carries one key.
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// Setting keys and the fixed member and model numbers the shell sends.
namespace UserSettingKeys {
inline constexpr const char* kStyle = "style";                 // page style "0".."5"
inline constexpr const char* kRefreshTime = "refreshTime";     // polling interval code "1".."6"
inline constexpr const char* kSelectMarket = "selectMarket";   // JSON text
inline constexpr const char* kMyCommodity = "myCommodity";     // JSON text
inline constexpr const char* kFocusMember = "focusMember";     // member IDs joined with ";"
inline constexpr const char* kModelID = "100";
} // namespace UserSettingKeys

// ---------------------------------------------------------------------------------------
// "scgxhxx"

class Framework_SyncCustomInfoToServerResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_SyncCustomInfoToServerResponseResultVO, ResponseResultVO)
public:
};

class Framework_SyncCustomInfoToServerResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SyncCustomInfoToServerResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_SyncCustomInfoToServerResponseResultVO> result;
};

class Framework_SyncCustomInfoToServerRequestVO : public RequestVO {
    QORV_RECORD(Framework_SyncCustomInfoToServerRequestVO, RequestVO)
    QORV_ACTION("scgxhxx", Framework_SyncCustomInfoToServerResponseVO)
public:
    QString pinsCode, sessionID, memberID, modelID, key, value;
};

// ---------------------------------------------------------------------------------------
// "hqgxhxx"

class Framework_SyncCustomInfoFromServerResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_SyncCustomInfoFromServerResponseResultVO, ResponseResultVO)
public:
    QString value;
};

class Framework_SyncCustomInfoFromServerResponseVO : public ResponseVO {
    QORV_RECORD(Framework_SyncCustomInfoFromServerResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_SyncCustomInfoFromServerResponseResultVO> result;
};

class Framework_SyncCustomInfoFromServerRequestVO : public RequestVO {
    QORV_RECORD(Framework_SyncCustomInfoFromServerRequestVO, RequestVO)
    QORV_QUERY("hqgxhxx", Framework_SyncCustomInfoFromServerResponseVO)
public:
    QString pinsCode, sessionID, memberID, modelID, key;
};

} // namespace qorv
