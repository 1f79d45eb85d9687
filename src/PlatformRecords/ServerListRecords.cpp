#include "PlatformRecords/ServerListRecords.h"
#include "HttpTrade/Record.h"

#include "platform/Format.h"

#include <QRandomGenerator>

namespace qorv {

// ---------------------------------------------------------------------------------------
// "zallmarket"

QORV_FIELDS(Rurariv_MarketRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MARKETID", marketID), QORV_S("UPTIME", uptime))
QORV_FIELDS(Rurariv_MarketResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Rurariv_MarketResponseResultVO, QORV_S("UPTIME", uptime), QORV_OBJECT_FORM)
QORV_FIELDS(Rurariv_MarketResponseResultListVO, QORV_L("REC", RECs))
QORV_FIELDS(Rurariv_MarketResponseRecVO, QORV_S("ID", marketID), QORV_S("NAME", marketName), QORV_S("LOGO", logo),
            QORV_S("MURL", marketURL), QORV_S("AURL", addUserURL), QORV_S("ST", status), QORV_S("SORT", sort),
            QORV_S("HQI", hqi), QORV_S("ISSHOW", isShow), QORV_S("TYPE", type), QORV_S("TRADETYPE", tradeType),
            QORV_S("TRADEMODEL", tradeModel), QORV_S("M6", isM6), QORV_S("GB", gbeans))

QString Rurariv_MarketResponseRecVO::description() const
{
    return format(QStringLiteral("<%@[marketID = %@,marketName = %@,logo = %@,marketURL = %@,addUserURL = %@,status=%@,sort=%@,"
                                 "hqi=%@,isshow=%@,type=%@,tradeType=%@,tradeModel=%@,isM6=%@,gbeans=%@]>"),
                  className(), marketID, marketName, logo, marketURL, addUserURL, status, sort, hqi, isShow, type, tradeType,
                  tradeModel, isM6, gbeans);
}

std::shared_ptr<Rurariv_MarketResponseRecVO> Rurariv_MarketResponseRecVO::copy() const
{
    auto row = std::make_shared<Rurariv_MarketResponseRecVO>();
    copyStringFields(*this, *row, true, {"hqi", "isShow"});
    return row;
}

bool Rurariv_MarketResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, false, &Rurariv_MarketResponseRecVO::marketID);
}

// ---------------------------------------------------------------------------------------
// "tradeserverinfo"

QORV_FIELDS(Rurariv_ZTradeServerInfoRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MARKETID", marketID), QORV_S("TRADEMODELID", tradeModelID), QORV_S("TYPE", httpType))
QORV_FIELDS(Rurariv_ZTradeServerInfoResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Rurariv_ZTradeServerInfoResponseResultVO)
QORV_FIELDS(ZTradeServerInfoList, QORV_L("REC", tradeServerInfoArray))
QORV_FIELDS(ZTradeServerInfo, QORV_S("TRADENAME", tradeName), QORV_S("TRADEURL", tradeUrl), QORV_S("TRADETYPE", tradeType))

TradeServerChoice chooseTradeServers(const QList<std::shared_ptr<ZTradeServerInfo>>& rows, const QString& tradeModeID,
                                     const RandomIndex& randomIndex)
{
    const RandomIndex pick = randomIndex ? randomIndex : [](qsizetype count) -> qsizetype {
        return static_cast<qsizetype>(QRandomGenerator::global()->bounded(static_cast<quint64>(count)));
    };
    auto oneOf = [&](const QList<std::shared_ptr<ZTradeServerInfo>>& list) -> std::shared_ptr<ZTradeServerInfo> {
        if (list.isEmpty()) return nullptr;
        if (list.size() == 1) return list.first();
        const qsizetype i = pick(list.size());
        // A picker out of range must not reach past the list.
        return (i >= 0 && i < list.size()) ? list.at(i) : list.first();
    };

    QList<std::shared_ptr<ZTradeServerInfo>> usable;
    for (const auto& row : rows)
        if (row) usable.append(row);

    TradeServerChoice choice;
    if (tradeModeID != QLatin1String(kBankFundsTradeMode)) {
        choice.logonServer = oneOf(usable);
        return choice;
    }
    QList<std::shared_ptr<ZTradeServerInfo>> other, logon, webBank;
    for (const auto& row : usable) {
        if (row->tradeType == QLatin1String("1")) logon.append(row);
        else if (row->tradeType == QLatin1String("2")) webBank.append(row);
        else other.append(row);
    }
    if (!other.isEmpty()) {
        choice.logonServer = oneOf(other);
        return choice;
    }
    choice.logonServer = oneOf(logon);
    choice.webBankServer = oneOf(webBank);
    return choice;
}

// ---------------------------------------------------------------------------------------
// "ztrademodelinfo"

QORV_FIELDS(Rurariv_ZGetTradeModelInfoRequstVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("MARKETID", marketID))
QORV_FIELDS(Rurariv_ZGetTradeModelInfosResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Rurariv_ZGetTradeModelInfosResponseResultVO)
QORV_FIELDS(ZTradeModelList, QORV_L("REC", tradeModelArray))
QORV_FIELDS(ZTradeModel, QORV_S("TRADEMODELID", trademodeID), QORV_S("NAME", name), QORV_S("ICOURL", icoURL),
            QORV_S("MODULEID", moduleID))

QString ZTradeModel::description() const
{
    return format(QStringLiteral("<%@[trademodeID=%@,name=%@,icoURL=%@,moduleID=%@ ]>"), className(), trademodeID, name, icoURL,
                  moduleID);
}

// ---------------------------------------------------------------------------------------
// "zquotationserverinfo"

QORV_FIELDS(Rurariv_QuotationServerInfoRequestVO, QORV_S("PINSCODE", pinsCode), QORV_S("SESSIONID", sessionID),
            QORV_S("TYPE", httpType))
QORV_FIELDS(Rurariv_QuotationServerInfoResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Rurariv_QuotationServerInfoResponseResultVO)
QORV_FIELDS(QuotationServerInfoList, QORV_L("REC", quotationServerInfoModeArray))
QORV_FIELDS(QuotationServerInfo, QORV_S("IP", IP), QORV_S("NAME", name), QORV_S("SOCKETPORT", socketPort),
            QORV_S("HTTPPORT", httpPort), QORV_S("SCHEME", httpType))

QString QuotationServerInfo::description() const
{
    return format(QStringLiteral("<%@[IP=%@,name=%@,httpPort=%@,socketPort=%@,httpType=%@]>"), className(), IP, name, httpPort,
                  socketPort, httpType);
}

// ---------------------------------------------------------------------------------------
// "getsa"

QORV_FIELDS(Rurariv_GetFileServetRequestVO, QORV_S("TYPE", httpType))
QORV_FIELDS(Rurariv_GetFileServerResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetFileServerResponseResultVO, QORV_S("FILESERVER", fileServer),
            QORV_S("DS", detailUrl), QORV_S("IS", news_notice_tradeWebUrl), QORV_S("HS", hq_tradeWebUrl),
            QORV_S("CS", customerService_webUrl), QORV_S("FS", fsUrl), QORV_S("MUS", zfileServer),
            QORV_S("MDS", quilvrh_economicObserver_detailUrl), QORV_S("MIS", quilvrh_economicObserver_tradeWebUrl),
            QORV_S("QR", shareUel), QORV_S("RA", roadShowFileServer), QORV_S("RTS", roadShowUrl),
            QORV_S("RS", roadShowShareUrl), QORV_S("ES", elephantServerUrl), QORV_S("H5", h5URl),
            QORV_S("UTS", tgUserInfoServerUrl), QORV_S("CTS", tgQzjServerUrl), QORV_S("CPS", tgSchoolPrefixServerUrl),
            QORV_S("CFS", tgFileServerUrl), QORV_S("FTS", zjServerUrl), QORV_S("OTS", oneGoodServerUrl),
            QORV_S("OFS", oneGoodFileServerUrl), QORV_S("PTS", predictHouseServerUrl), QORV_S("PFS", fundFileSeverUrl),
            QORV_S("FCTS", fctSeverUrl), QORV_S("LYJCS", lyjSeverUrl))

// ---------------------------------------------------------------------------------------
// "versionno"

QORV_FIELDS(Rurariv_VersionNORequestVO, QORV_S("MARKETID", marketID), QORV_S("VERSIONNO", versionNO))
QORV_FIELDS(Rurariv_VersionNOResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_VersionNOResponseResultVO, QORV_S("FRAMEVERSIONNO", frameVersionNO),
            QORV_S("FORCEDUPDATE", forcedUpdate))

QORV_FIELDS(FrameWork_upLoadRequestVO, QORV_S("MARKETID", marketID), QORV_S("VERSIONNO", versionNO))
QORV_FIELDS(FrameWork_upLoadResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(FrameWork_upLoadResponseVOResultVO, QORV_S("FRAMEVERSIONNO", frameversionNO),
            QORV_S("FRAMEUPDATEPATH", frameupdataPath), QORV_S("FORCEDUPDATE", forcedupdate), QORV_OBJECT_FORM)

// ---------------------------------------------------------------------------------------
// "gethyperchannel"

QORV_FIELDS(Rurariv_GethyperchannelRequestVO)
QORV_FIELDS(Rurariv_GethyperchannelResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Rurariv_GethyperchannelResult)
QORV_FIELDS(Rurariv_GethyperchannelResultList, QORV_L("REC", kstdArray))
QORV_FIELDS(Rurariv_GethyperchannelResultListRec, QORV_S("IURL", imageURL), QORV_S("JURL", jumpURL))

QString Rurariv_GethyperchannelResultListRec::description() const
{
    return format(QStringLiteral("<%@[imageURL = %@,jumpURL = %@,>"), className(), imageURL, jumpURL);
}

// ---------------------------------------------------------------------------------------
// "getbondinfo"

QORV_FIELDS(Rurariv_GetbondinfoRequestVO)
QORV_FIELDS(Rurariv_GetbondinfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Rurariv_GetbondinfoResponseVOResult, QORV_S("NAME", name), QORV_S("IURL", imageURL),
            QORV_S("JURL", jumpURL), QORV_S("ST", status))

// ---------------------------------------------------------------------------------------
// "gyappxx"

QORV_FIELDS(Framework_GetAppInfoRequestVO, QORV_S("HYBH", memberID))
QORV_FIELDS(Framework_GetAppInfoResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_GetAppInfoResponseResultVO, QORV_S("GWDZ", website), QORV_S("BQ", copyright),
            QORV_S("KFDH", custPhone), QORV_S("YX", mail), QORV_S("FBRQ", publishDate), QORV_S("ZSDH", adPhone), QORV_LABELLED("retCode", "retMessage", "website", "copyright", "custPhone", "mail", "publishDate", "adphone"))

// ---------------------------------------------------------------------------------------
// "hqmktpdz"

QORV_FIELDS(Framework_GetFuncationAreaImageRequestVO, QORV_S("UPTIME", uptime))
QORV_FIELDS(Framework_GetFuncationAreaImageResponseVO, QORV_R("RESULT", result), QORV_R("RESULTLIST", resultList))
QORV_FIELDS(Framwork_GetFuncationAreaImageResponseResultVO, QORV_S("UPTIME", uptime), QORV_OBJECT_FORM)
QORV_FIELDS(Framwork_GetFuncationAreaImageResponseResultListVO, QORV_L("REC", recs))
QORV_FIELDS(Framwork_GetFuncationAreaImageResponseRecVO, QORV_S("KEY", modelName), QORV_S("VALUE", modelImgUrl),
            QORV_S("ZT", status))

QString Framwork_GetFuncationAreaImageResponseRecVO::description() const
{
    return format(QStringLiteral("<[key = %@,value = %@,zt = %@>"), modelName, modelImgUrl, status);
}

bool Framwork_GetFuncationAreaImageResponseRecVO::isEqual(const Record* other) const
{
    return rowEquals(*this, other, false, &Framwork_GetFuncationAreaImageResponseRecVO::modelName);
}

// ---------------------------------------------------------------------------------------
// "hqqzjmc"

QORV_FIELDS(Framework_GetCurrentQZJNameRequestVO, QORV_S("SFSBM", pinsCode), QORV_S("SESSIONID", sessionID))
QORV_FIELDS(Framework_GetCurrentQZJNameResponseVO, QORV_R("RESULT", result))
QORV_FIELDS(Framework_GetCurrentQZJNameResponseResultVO, QORV_S("QZJMC", serverName), QORV_LABELLED("retCode", "retMessage", "qzjmc"))

} // namespace qorv
