#pragma once
// Logon through an outside account service (WeChat, QQ) or a platform-brand credential,
// each exchanged for the user code of this device, and the plain result of the
// trader-binding reply.
#include "PlatformRecords/AccountRecords.h"

namespace qorv {

// What the three logon replies have in common: only return code 0 is a success, and the
// reply's user code is kept only when it carries one (see userCodeAfterReply).
class SocialLogonResult : public ResponseResultVO {
    QORV_RECORD(SocialLogonResult, ResponseResultVO)
public:
    virtual const QString& replyUserCode() const = 0;
    std::optional<QString> issuedUserCode() const { return qorv::issuedUserCode(retCode(), replyUserCode()); }
    QString userCodeToKeep(const QString& storedUserCode) const
    {
        return userCodeAfterReply(storedUserCode, retCode(), replyUserCode());
    }
};

// ---------------------------------------------------------------------------------------
// "weixinlogon"

class FrameWork_WeiXinLoadingResponseResultVO : public SocialLogonResult {
    QORV_RECORD(FrameWork_WeiXinLoadingResponseResultVO, SocialLogonResult)
public:
    QString pinscode;
    const QString& replyUserCode() const override { return pinscode; }
};

class FrameWork_WeiXinLoadingResponseVO : public ResponseVO {
    QORV_RECORD(FrameWork_WeiXinLoadingResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_WeiXinLoadingResponseResultVO> result;
};

class FrameWork_WeiXinLoadingRequestVO : public RequestVO {
    QORV_RECORD(FrameWork_WeiXinLoadingRequestVO, RequestVO)
public:
    QString code, deviceID, marketID;
    QORV_QUERY("weixinlogon", FrameWork_WeiXinLoadingResponseVO)
};

// ---------------------------------------------------------------------------------------
// "qqlogon"

class FrameWork_QQLogonResponseResultVO : public SocialLogonResult {
    QORV_RECORD(FrameWork_QQLogonResponseResultVO, SocialLogonResult)
public:
    QString pinsCode;
    const QString& replyUserCode() const override { return pinsCode; }
};

class Framework_QQLoginResponseVO : public ResponseVO {
    QORV_RECORD(Framework_QQLoginResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_QQLogonResponseResultVO> result;
};

class Framework_QQLogonRequestVO : public RequestVO {
    QORV_RECORD(Framework_QQLogonRequestVO, RequestVO)
public:
    QString accessToken, deviceID, marketID, openID;
    QORV_QUERY("qqlogon", Framework_QQLoginResponseVO)
};

// ---------------------------------------------------------------------------------------
// "qlvdl"

class FrameWork_QuilVaRanLoadingResponseResultVO : public SocialLogonResult {
    QORV_RECORD(FrameWork_QuilVaRanLoadingResponseResultVO, SocialLogonResult)
public:
    QString pinsCode;
    const QString& replyUserCode() const override { return pinsCode; }
};

class FrameWork_QuilVaRanLoadingResponseVO : public ResponseVO {
    QORV_RECORD(FrameWork_QuilVaRanLoadingResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_QuilVaRanLoadingResponseResultVO> result;
};

class FrameWork_QuilVaRanLoadingRequestVO : public RequestVO {
    QORV_RECORD(FrameWork_QuilVaRanLoadingRequestVO, RequestVO)
public:
    QString pinsCode, deviceID, memberID;
    QORV_QUERY("qlvdl", FrameWork_QuilVaRanLoadingResponseVO)
};

// ---------------------------------------------------------------------------------------
// The RESULT of the trader-binding reply "tjdzhbdxx".

class Framework_BindingOtherAccountResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_BindingOtherAccountResponseResultVO, ResponseResultVO)
};

} // namespace qorv
