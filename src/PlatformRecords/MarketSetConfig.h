#pragma once
// The market-set configuration document (JSON, read once at start-up) and its XML twin,
// the platform protocol "custommarket".
//
// The JSON records declare their keys as the element names of their field tables and are
// filled by JsonMapper; their description is their own JSON text. The XML records follow
// the request/reply conventions of the base layer.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/JsonMapper.h"
#include "PlatformRecords/PlatformRecordSupport.h"

namespace qorv {

// ---------------------------------------------------------------- JSON document

// "RESULTS": the market and the servers of the platform, news and files.
class CustomMarket_MarketSetInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CustomMarket_MarketSetInfoResponseResultVO, ResponseResultVO)
public:
    // RETCODE is read through retCode() as a signed 64-bit integer (missing: 0).
    QString uptime, tradeURL, marketID, marketName, status, sort, logo, isShow, addURL, hqi, hqi_m6, isM6, fileSever,
        newsdetailUrl, newsSever, forcedUPDate, frameVersionNO, versionName, frameUpdatePath, website, copyright,
        custphone, mail, publishdate;
    QString description() const override;
};

// "MRESULTLIST" element: one trade mode of the market.
class CustomMarket_MarketSetInfoResponseMResultRecVO : public Record {
    QORV_RECORD(CustomMarket_MarketSetInfoResponseMResultRecVO, Record)
public:
    QString tradeModelID, name, icoURL, moduleID;
    QString description() const override { return JsonMapper::jsonText(*this); }
};

// "SRESULTLIST" element: one trade server.
class CustomMarket_MarketSetInfoResponseSResultRecVO : public Record {
    QORV_RECORD(CustomMarket_MarketSetInfoResponseSResultRecVO, Record)
public:
    QString tradeModelID, tradeName, tradeURL;
    QString description() const override { return JsonMapper::jsonText(*this); }
};

// "QRESULTLIST": the quotation server for M3 trade servers.
class CustomMarket_MarketSetInfoResponseQResultRecVO : public Record {
    QORV_RECORD(CustomMarket_MarketSetInfoResponseQResultRecVO, Record)
public:
    QString IP, name, socketPort, httpPort, httpType;
    QString description() const override { return JsonMapper::jsonText(*this); }
};

// "QRESULTLIST_M6": the quotation server for M6 trade servers (same fields).
class CustomMarket_MarketSetInfoResponseM6QResultRecVO : public CustomMarket_MarketSetInfoResponseQResultRecVO {
    QORV_RECORD(CustomMarket_MarketSetInfoResponseM6QResultRecVO, CustomMarket_MarketSetInfoResponseQResultRecVO)
};

// "iOSUPLOAD": the newest application version. The property names do not follow the
// keys' meanings: forcedUpdate holds the update URL, ingoreUpdate the update rule.
class CustomMarket_MarketiOSupLoad : public Record {
    QORV_RECORD(CustomMarket_MarketiOSupLoad, Record)
public:
    QString currentVersionName; // NAME
    QString lastVersionCode;    // UPID: build number of the newest version
    QString forcedUpdate;       // UPURL: the URL the update button opens
    QString ingoreUpdate;       // IDFORCE: "Y" forced, "N" optional, else no prompt
    QString description() const override { return JsonMapper::jsonText(*this); }
};

// "OPENBANKLIST" element: one bank offering account opening; key "BANKNAME".
class OpenBankInfoVO : public Record {
    QORV_RECORD(OpenBankInfoVO, Record)
public:
    QString bankName;
    QString description() const override { return JsonMapper::jsonText(*this); }
};

// The whole document. A reply record so that it travels through didReceiveResponseVO:.
class CustomMarket_MarketJsonResp : public ResponseVO {
    QORV_RECORD(CustomMarket_MarketJsonResp, ResponseVO)
public:
    std::shared_ptr<CustomMarket_MarketSetInfoResponseResultVO> result;
    QList<std::shared_ptr<CustomMarket_MarketSetInfoResponseMResultRecVO>> mresultList;
    QList<std::shared_ptr<CustomMarket_MarketSetInfoResponseSResultRecVO>> sresultList;
    std::shared_ptr<CustomMarket_MarketSetInfoResponseQResultRecVO> qresultList;
    std::shared_ptr<CustomMarket_MarketSetInfoResponseM6QResultRecVO> qrm6esultList;
    std::shared_ptr<CustomMarket_MarketiOSupLoad> iOSupLoad;
    QList<std::shared_ptr<OpenBankInfoVO>> openBankList;

    QString description() const override { return JsonMapper::jsonText(*this); }

    // The document from its decoded JSON object.
    static std::shared_ptr<CustomMarket_MarketJsonResp> fromJsonObject(const QJsonObject& object);
    // The document from UTF-8 JSON text; nullptr when the text is not a JSON object.
    static std::shared_ptr<CustomMarket_MarketJsonResp> fromJson(const QByteArray& utf8, QString* errorText = nullptr);
};

// ---------------------------------------------------------------- XML "custommarket"

class CustomMarket_SingleMarketSetInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseResultVO, ResponseResultVO)
public:
    QString uptime, marketID, marketName, status, sort, logo, isShow, addURL, hqi, hqi_m6, isM6, fileSever, newsdetailUrl,
        newsSever, forcedUPDate, frameVersionNO, versionName, frameUpdatePath, website, copyright, custphone, mail,
        publishdate;
};

// The XML row: the JSON row's fields, its own description.
class CustomMarket_SingleMarketSetInfoResponseMResultRecVO : public CustomMarket_MarketSetInfoResponseMResultRecVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseMResultRecVO, CustomMarket_MarketSetInfoResponseMResultRecVO)
    QORV_ROW_COPY_ARCHIVE(CustomMarket_SingleMarketSetInfoResponseMResultRecVO)
public:
    QString description() const override;
};

// The XML row: the JSON row's fields, its own description.
class CustomMarket_SingleMarketSetInfoResponseSResultRecVO : public CustomMarket_MarketSetInfoResponseSResultRecVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseSResultRecVO, CustomMarket_MarketSetInfoResponseSResultRecVO)
    QORV_ROW_COPY_ARCHIVE(CustomMarket_SingleMarketSetInfoResponseSResultRecVO)
public:
    QString description() const override;
};

// The XML row: the JSON row's fields, its own description.
class CustomMarket_SingleMarketSetInfoResponseQResultRecVO : public CustomMarket_MarketSetInfoResponseQResultRecVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseQResultRecVO, CustomMarket_MarketSetInfoResponseQResultRecVO)
    QORV_ROW_COPY_ARCHIVE(CustomMarket_SingleMarketSetInfoResponseQResultRecVO)
public:
    QString description() const override;
};

class CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO : public CustomMarket_SingleMarketSetInfoResponseQResultRecVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO, CustomMarket_SingleMarketSetInfoResponseQResultRecVO)
    QORV_ROW_COPY_ARCHIVE(CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO)
};

class CustomMarket_SingleMarketSetInfoResponseMResultListVO : public ListHolderVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseMResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseMResultRecVO>> RECs;
};

class CustomMarket_SingleMarketSetInfoResponseSResultListVO : public ListHolderVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseSResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseSResultRecVO>> RECs;
};

class CustomMarket_SingleMarketSetInfoResponseQResultListVO : public ListHolderVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseQResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseQResultRecVO>> RECs;
};

class CustomMarket_SingleMarketSetInfoResponseM6QResultListVO : public ListHolderVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseM6QResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO>> RECs;
};

class CustomMarket_SingleMarketSetInfoResponseVO : public ResponseVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseResultVO> result;
    std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseMResultListVO> mresultList;
    std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseSResultListVO> sresultList;
    std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseQResultListVO> qresultList;
    std::shared_ptr<CustomMarket_SingleMarketSetInfoResponseM6QResultListVO> qrm6esultList;
};

class CustomMarket_SingleMarketSetInfoRequestVO : public RequestVO {
    QORV_RECORD(CustomMarket_SingleMarketSetInfoRequestVO, RequestVO)
    QORV_QUERY("custommarket", CustomMarket_SingleMarketSetInfoResponseVO)
public:
    QString marketID, upTime, deviceType, password, httpType;
};

} // namespace qorv
