#pragma once
// Where things are: the platform's markets, the trade servers of a trade mode, the trade
// modes, the quotation, file and web servers, the framework version, and a few lists of
// pictures and links.
#include "PlatformRecords/AccountRecords.h"

#include <functional>

namespace qorv {

// ---------------------------------------------------------------------------------------
// "zallmarket"

class Rurariv_MarketResponseRecVO : public Record {
    QORV_RECORD(Rurariv_MarketResponseRecVO, Record)
public:
    QString marketID, marketName, logo, marketURL, addUserURL, status, sort, hqi, isShow, type, tradeType, tradeModel, isM6,
        gbeans;
    QString description() const override;
    // Nil fields become empty in the copy, except hqi and isShow, which stay as they are.
    std::shared_ptr<Rurariv_MarketResponseRecVO> copy() const;
    // The same market: a row of exactly this class with the same market ID.
    bool isEqual(const Record* other) const;
    bool operator==(const Rurariv_MarketResponseRecVO& other) const { return isEqual(&other); }
    void encodeWithCoder(KeyedArchive& coder) const { ResponseVO::encodeWithCoder(coder, *this); }
    void initWithCoder(const KeyedArchive& coder) { ResponseVO::initWithCoder(coder, *this); }
};

class Rurariv_MarketResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Rurariv_MarketResponseResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<Rurariv_MarketResponseRecVO>> RECs;
};

class Rurariv_MarketResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_MarketResponseResultVO, ResponseResultVO)
public:
    QString uptime;
};

class Rurariv_MarketResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_MarketResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_MarketResponseResultVO> result;
    std::shared_ptr<Rurariv_MarketResponseResultListVO> resultList;
};

class Rurariv_MarketRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_MarketRequestVO, RequestVO)
    QORV_QUERY("zallmarket", Rurariv_MarketResponseVO)
public:
    QString pinsCode, sessionID, marketID, uptime;
};

// ---------------------------------------------------------------------------------------
// "tradeserverinfo"

// A row of the reply, and also the record in which the configured trade servers are
// handed to trade management.
class ZTradeServerInfo : public Record {
    QORV_RECORD(ZTradeServerInfo, Record)
public:
    QString tradeName, tradeUrl, tradeType;
};

class ZTradeServerInfoList : public ListHolderVO {
    QORV_RECORD(ZTradeServerInfoList, ListHolderVO)
public:
    QList<std::shared_ptr<ZTradeServerInfo>> tradeServerInfoArray;
};

class Rurariv_ZTradeServerInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ZTradeServerInfoResponseResultVO, ResponseResultVO)
};

class Rurariv_ZTradeServerInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ZTradeServerInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ZTradeServerInfoResponseResultVO> result;
    std::shared_ptr<ZTradeServerInfoList> resultList;
};

class Rurariv_ZTradeServerInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ZTradeServerInfoRequestVO, RequestVO)
    QORV_QUERY("tradeserverinfo", Rurariv_ZTradeServerInfoResponseVO)
public:
    QString pinsCode, sessionID, marketID, tradeModelID, httpType;
};

// The bank-funds trade mode, whose servers come in kinds.
inline constexpr const char* kBankFundsTradeMode = "6";

// The servers a trader logs on to, picked from a "tradeserverinfo" reply's rows.
struct TradeServerChoice {
    std::shared_ptr<ZTradeServerInfo> logonServer;    // null when the reply has no usable row
    std::shared_ptr<ZTradeServerInfo> webBankServer;  // bank-funds mode only
};
// Picks an index in [0, count); the default draws at random.
using RandomIndex = std::function<qsizetype(qsizetype count)>;
// Most trade modes: one row at random. Bank funds ("6"): when rows of a kind other than
// "1" and "2" exist, one of them is the logon server and there is no web bank; otherwise
// one row of kind "1" is the logon server and one of kind "2" the web bank.
TradeServerChoice chooseTradeServers(const QList<std::shared_ptr<ZTradeServerInfo>>& rows, const QString& tradeModeID,
                                     const RandomIndex& randomIndex = {});

// ---------------------------------------------------------------------------------------
// "ztrademodelinfo"

// A row of the reply, and also the record of a configured trade mode.
class ZTradeModel : public Record {
    QORV_RECORD(ZTradeModel, Record)
public:
    QString trademodeID, name, icoURL, moduleID;
    QString description() const override;
};

class ZTradeModelList : public ListHolderVO {
    QORV_RECORD(ZTradeModelList, ListHolderVO)
public:
    QList<std::shared_ptr<ZTradeModel>> tradeModelArray;
};

class Rurariv_ZGetTradeModelInfosResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ZGetTradeModelInfosResponseResultVO, ResponseResultVO)
};

class Rurariv_ZGetTradeModelInfosResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ZGetTradeModelInfosResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ZGetTradeModelInfosResponseResultVO> result;
    std::shared_ptr<ZTradeModelList> resultList;
};

class Rurariv_ZGetTradeModelInfoRequstVO : public RequestVO {
    QORV_RECORD(Rurariv_ZGetTradeModelInfoRequstVO, RequestVO)
    QORV_QUERY("ztrademodelinfo", Rurariv_ZGetTradeModelInfosResponseVO)
public:
    QString pinsCode, sessionID, marketID;
};

// ---------------------------------------------------------------------------------------
// "zquotationserverinfo"

class QuotationServerInfo : public Record {
    QORV_RECORD(QuotationServerInfo, Record)
public:
    QString IP, name, socketPort, httpPort, httpType;
    QString description() const override;
};

class QuotationServerInfoList : public ListHolderVO {
    QORV_RECORD(QuotationServerInfoList, ListHolderVO)
public:
    QList<std::shared_ptr<QuotationServerInfo>> quotationServerInfoModeArray;
};

class Rurariv_QuotationServerInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_QuotationServerInfoResponseResultVO, ResponseResultVO)
};

class Rurariv_QuotationServerInfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_QuotationServerInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_QuotationServerInfoResponseResultVO> result;
    std::shared_ptr<QuotationServerInfoList> resultList;
};

class Rurariv_QuotationServerInfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_QuotationServerInfoRequestVO, RequestVO)
    QORV_QUERY("zquotationserverinfo", Rurariv_QuotationServerInfoResponseVO)
public:
    QString pinsCode, sessionID, httpType;
};

// ---------------------------------------------------------------------------------------
// "getsa"

class Rurariv_GetFileServerResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetFileServerResponseResultVO, ResponseResultVO)
public:
    QString fileServer, detailUrl, news_notice_tradeWebUrl, hq_tradeWebUrl, customerService_webUrl, fsUrl, zfileServer,
        quilvrh_economicObserver_detailUrl, quilvrh_economicObserver_tradeWebUrl, shareUel, roadShowFileServer, roadShowUrl,
        roadShowShareUrl, elephantServerUrl, h5URl, tgUserInfoServerUrl, tgQzjServerUrl, tgSchoolPrefixServerUrl,
        tgFileServerUrl, zjServerUrl, oneGoodServerUrl, oneGoodFileServerUrl, predictHouseServerUrl, fundFileSeverUrl,
        fctSeverUrl, lyjSeverUrl;
};

class Rurariv_GetFileServerResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetFileServerResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetFileServerResponseResultVO> result;
};

class Rurariv_GetFileServetRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetFileServetRequestVO, RequestVO)
    QORV_QUERY("getsa", Rurariv_GetFileServerResponseVO)
public:
    QString httpType;
};

// ---------------------------------------------------------------------------------------
// "versionno", two forms of one protocol; the reply class follows the request sent.

class Rurariv_VersionNOResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_VersionNOResponseResultVO, ResponseResultVO)
public:
    QString frameVersionNO, forcedUpdate;
};

class Rurariv_VersionNOResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_VersionNOResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_VersionNOResponseResultVO> result;
};

class Rurariv_VersionNORequestVO : public RequestVO {
    QORV_RECORD(Rurariv_VersionNORequestVO, RequestVO)
    QORV_QUERY("versionno", Rurariv_VersionNOResponseVO)
public:
    QString marketID, versionNO;
};

class FrameWork_upLoadResponseVOResultVO : public ResponseResultVO {
    QORV_RECORD(FrameWork_upLoadResponseVOResultVO, ResponseResultVO)
public:
    QString frameversionNO, frameupdataPath, forcedupdate;
};

class FrameWork_upLoadResponseVO : public ResponseVO {
    QORV_RECORD(FrameWork_upLoadResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_upLoadResponseVOResultVO> result;
};

class FrameWork_upLoadRequestVO : public RequestVO {
    QORV_RECORD(FrameWork_upLoadRequestVO, RequestVO)
    QORV_QUERY("versionno", FrameWork_upLoadResponseVO)
public:
    QString marketID, versionNO;
};

// ---------------------------------------------------------------------------------------
// "gethyperchannel"

class Rurariv_GethyperchannelResultListRec : public Record {
    QORV_RECORD(Rurariv_GethyperchannelResultListRec, Record)
public:
    QString imageURL, jumpURL;
    QString description() const override;
};

class Rurariv_GethyperchannelResultList : public ListHolderVO {
    QORV_RECORD(Rurariv_GethyperchannelResultList, ListHolderVO)
public:
    QList<std::shared_ptr<Rurariv_GethyperchannelResultListRec>> kstdArray;
};

class Rurariv_GethyperchannelResult : public ResponseResultVO {
    QORV_RECORD(Rurariv_GethyperchannelResult, ResponseResultVO)
};

class Rurariv_GethyperchannelResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GethyperchannelResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GethyperchannelResult> result;
    std::shared_ptr<Rurariv_GethyperchannelResultList> resultList;
};

class Rurariv_GethyperchannelRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GethyperchannelRequestVO, RequestVO)
    QORV_QUERY("gethyperchannel", Rurariv_GethyperchannelResponseVO)
};

// ---------------------------------------------------------------------------------------
// "getbondinfo"

class Rurariv_GetbondinfoResponseVOResult : public ResponseResultVO {
    QORV_RECORD(Rurariv_GetbondinfoResponseVOResult, ResponseResultVO)
public:
    QString name, imageURL, jumpURL, status;
};

class Rurariv_GetbondinfoResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_GetbondinfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_GetbondinfoResponseVOResult> result;
};

class Rurariv_GetbondinfoRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_GetbondinfoRequestVO, RequestVO)
    QORV_QUERY("getbondinfo", Rurariv_GetbondinfoResponseVO)
};

// ---------------------------------------------------------------------------------------
// "gyappxx"

class Framework_GetAppInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_GetAppInfoResponseResultVO, ResponseResultVO)
public:
    QString website, copyright, custPhone, mail, publishDate, adPhone;
};

class Framework_GetAppInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetAppInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_GetAppInfoResponseResultVO> result;
};

class Framework_GetAppInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetAppInfoRequestVO, RequestVO)
    QORV_QUERY("gyappxx", Framework_GetAppInfoResponseVO)
public:
    QString memberID;
};

// ---------------------------------------------------------------------------------------
// "hqmktpdz"

class Framwork_GetFuncationAreaImageResponseRecVO : public Record {
    QORV_RECORD(Framwork_GetFuncationAreaImageResponseRecVO, Record)
    QORV_ROW_COPY_ARCHIVE(Framwork_GetFuncationAreaImageResponseRecVO)
public:
    QString modelName, modelImgUrl, status;
    QString description() const override;
    // The same function: a row of exactly this class with the same name.
    bool isEqual(const Record* other) const;
    bool operator==(const Framwork_GetFuncationAreaImageResponseRecVO& other) const { return isEqual(&other); }
};

class Framwork_GetFuncationAreaImageResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Framwork_GetFuncationAreaImageResponseResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<Framwork_GetFuncationAreaImageResponseRecVO>> recs;
};

class Framwork_GetFuncationAreaImageResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framwork_GetFuncationAreaImageResponseResultVO, ResponseResultVO)
public:
    QString uptime;
};

class Framework_GetFuncationAreaImageResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetFuncationAreaImageResponseVO, ResponseVO)
public:
    std::shared_ptr<Framwork_GetFuncationAreaImageResponseResultVO> result;
    std::shared_ptr<Framwork_GetFuncationAreaImageResponseResultListVO> resultList;
};

class Framework_GetFuncationAreaImageRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetFuncationAreaImageRequestVO, RequestVO)
    QORV_QUERY("hqmktpdz", Framework_GetFuncationAreaImageResponseVO)
public:
    QString uptime;
};

// ---------------------------------------------------------------------------------------
// "hqqzjmc"

class Framework_GetCurrentQZJNameResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_GetCurrentQZJNameResponseResultVO, ResponseResultVO)
public:
    QString serverName;
};

class Framework_GetCurrentQZJNameResponseVO : public ResponseVO {
    QORV_RECORD(Framework_GetCurrentQZJNameResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_GetCurrentQZJNameResponseResultVO> result;
};

class Framework_GetCurrentQZJNameRequestVO : public RequestVO {
    QORV_RECORD(Framework_GetCurrentQZJNameRequestVO, RequestVO)
    QORV_QUERY("hqqzjmc", Framework_GetCurrentQZJNameResponseVO)
public:
    QString pinsCode, sessionID;
};

// The member-list holder of the member directory reply lives with the member rows
// (MemberRecords.h).

} // namespace qorv
