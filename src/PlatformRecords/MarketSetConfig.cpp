/*
 * Binds the keys of the market-set configuration to record members, once for the JSON document and
 * once for the XML "custommarket" reply. On the JSON side, text is parsed to an object and
 * JsonMapper walks the field tables from the top record down, creating nested records and list
 * rows as it meets their keys. The XML rows derive from the JSON rows and add no fields, so a key
 * changed in a JSON row table changes the XML row too. The two result records share no such link:
 * each has its own table, and a key needed in both must be entered twice.
 */
#include "PlatformRecords/MarketSetConfig.h"
#include "HttpTrade/Record.h"
#include "platform/Format.h"

#include <QJsonDocument>

namespace qorv {

// ---------------------------------------------------------------- JSON document
// The key tables. "RESULTS" also lists "INOUTMONEY", "FIRMINFO" and "CHANGEPASSWORD" in
// the document's own key list; the record has no fields for them, so they are ignored.

QORV_FIELDS(CustomMarket_MarketSetInfoResponseResultVO, QORV_S("MUPTIME", uptime),
            QORV_S("TRADEURL", tradeURL), QORV_S("ID", marketID), QORV_S("NAME", marketName), QORV_S("ST", status),
            QORV_S("SORT", sort), QORV_S("LOGO", logo), QORV_S("ISSHOW", isShow), QORV_S("AURL", addURL),
            QORV_S("HQI", hqi), QORV_S("HQI_M6", hqi_m6), QORV_S("M6", isM6), QORV_S("FILESERVER", fileSever),
            QORV_S("DS", newsdetailUrl), QORV_S("IS", newsSever), QORV_S("FORCEDUPDATE", forcedUPDate),
            QORV_S("FRAMEVERSIONNO", frameVersionNO), QORV_S("VERSIONNAME", versionName),
            QORV_S("FRAMEUPDATEPATH", frameUpdatePath), QORV_S("WEBSITE", website), QORV_S("COPYRIGHT", copyright),
            QORV_S("CUSTPHONE", custphone), QORV_S("MAIL", mail), QORV_S("PUBLISHDATE", publishdate))

QString CustomMarket_MarketSetInfoResponseResultVO::description() const
{
    // A string member is left out when it is null, not when it is merely empty, and RETCODE is
    // written as a number, 0 when the document had none.
    return JsonMapper::jsonText(*this);
}

// In these tables the quoted name is the JSON key for both reading and writing, so renaming a
// member is harmless while changing the string changes what is read. Values arrive as text
// whatever their JSON type: an HTTPPORT of 8080 and one of "8080" both give "8080".
QORV_FIELDS(CustomMarket_MarketSetInfoResponseMResultRecVO, QORV_S("TRADEMODELID", tradeModelID), QORV_S("NAME", name),
            QORV_S("ICOURL", icoURL), QORV_S("MODULEID", moduleID))
QORV_FIELDS(CustomMarket_MarketSetInfoResponseSResultRecVO, QORV_S("TRADEMODELID", tradeModelID),
            QORV_S("TRADENAME", tradeName), QORV_S("TRADEURL", tradeURL))
QORV_FIELDS(CustomMarket_MarketSetInfoResponseQResultRecVO, QORV_S("IP", IP), QORV_S("NAME", name),
            QORV_S("SOCKETPORT", socketPort), QORV_S("HTTPPORT", httpPort), QORV_S("SCHEME", httpType))
QORV_FIELDS(CustomMarket_MarketSetInfoResponseM6QResultRecVO)
QORV_FIELDS(CustomMarket_MarketiOSupLoad, QORV_S("NAME", currentVersionName), QORV_S("UPID", lastVersionCode),
            QORV_S("UPURL", forcedUpdate), QORV_S("IDFORCE", ingoreUpdate))
QORV_FIELDS(OpenBankInfoVO, QORV_S("BANKNAME", bankName))

QORV_FIELDS(CustomMarket_MarketJsonResp, QORV_R("RESULTS", result), QORV_L("MRESULTLIST", mresultList),
            QORV_L("SRESULTLIST", sresultList), QORV_R("QRESULTLIST", qresultList),
            QORV_R("QRESULTLIST_M6", qrm6esultList), QORV_R("iOSUPLOAD", iOSupLoad),
            QORV_L("OPENBANKLIST", openBankList))

std::shared_ptr<CustomMarket_MarketJsonResp> CustomMarket_MarketJsonResp::fromJsonObject(const QJsonObject& object)
{
    // Keys missing from the object leave their record pointers null and their lists empty, so {}
    // gives a record whose result, qresultList, qrm6esultList and iOSupLoad must each be tested
    // before use.
    return JsonMapper::modelWithDictionary<CustomMarket_MarketJsonResp>(object);
}

std::shared_ptr<CustomMarket_MarketJsonResp> CustomMarket_MarketJsonResp::fromJson(const QByteArray& utf8, QString* errorText)
{
    // Judge success by the returned pointer: errorText is written on failure and left untouched
    // otherwise, so a reused string may still hold an older message. The text [] parses but is
    // refused as "not a JSON object".
    return JsonMapper::modelWithJSON<CustomMarket_MarketJsonResp>(utf8, errorText);
}

// ---------------------------------------------------------------- XML "custommarket"

QORV_FIELDS(CustomMarket_SingleMarketSetInfoRequestVO, QORV_S("MARKETID", marketID), QORV_S("MUPTIME", upTime),
            QORV_S("DEVICETYPE", deviceType), secretField(QORV_S("JYMM", password)), QORV_S("TYPE", httpType))

QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseResultVO, QORV_S("MUPTIME", uptime),
            QORV_S("ID", marketID), QORV_S("NAME", marketName), QORV_S("ST", status), QORV_S("SORT", sort),
            QORV_S("LOGO", logo), QORV_S("ISSHOW", isShow), QORV_S("AURL", addURL), QORV_S("HQI", hqi),
            QORV_S("HQI_M6", hqi_m6), QORV_S("M6", isM6), QORV_S("FILESERVER", fileSever), QORV_S("DS", newsdetailUrl),
            QORV_S("IS", newsSever), QORV_S("FORCEDUPDATE", forcedUPDate), QORV_S("FRAMEVERSIONNO", frameVersionNO),
            QORV_S("VERSIONNAME", versionName), QORV_S("FRAMEUPDATEPATH", frameUpdatePath), QORV_S("WEBSITE", website),
            QORV_S("COPYRIGHT", copyright), QORV_S("CUSTPHONE", custphone), QORV_S("MAIL", mail),
            QORV_S("PUBLISHDATE", publishdate))

QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseMResultRecVO)
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseSResultRecVO)
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseQResultRecVO)
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseM6QResultRecVO)

QString CustomMarket_SingleMarketSetInfoResponseMResultRecVO::description() const
{
    // The arguments fill the placeholders strictly in order, so a new label needs its value at the
    // same position. Unlike the JSON text of the parent row, every label is printed even when its
    // field is nil.
    return format(QStringLiteral("<%@[tradeModelID = %@,NAME = %@,icoURL = %@,moduleID = %@]>"), className(), tradeModelID,
                  name, icoURL, moduleID);
}

QString CustomMarket_SingleMarketSetInfoResponseSResultRecVO::description() const
{
    return format(QStringLiteral("<%@[tradeModelID = %@,tradeName = %@,tradeURL = %@]>"), className(), tradeModelID,
                  tradeName, tradeURL);
}

QString CustomMarket_SingleMarketSetInfoResponseQResultRecVO::description() const
{
    // HttpType is set off by a space instead of a comma, so text split at commas keeps HTTPPORT
    // and HttpType in one piece. The M6 row derives from this class and declares no description of
    // its own.
    return format(QStringLiteral("<%@[ip = %@,NAME = %@,SOCKETPORT = %@,HTTPPORT = %@ HttpType=%@]>"), className(), IP, name,
                  socketPort, httpPort, httpType);
}

// The XML reply has one level more than the JSON document: mresultList is a holder record whose
// RECs are the rows, where the JSON record has the list itself. The quotation servers differ
// further, being a list of rows here and a single object in JSON. Code moved from one form to the
// other must therefore test the holder pointer before it reads RECs.
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseMResultListVO, QORV_L("REC", RECs))
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseSResultListVO, QORV_L("REC", RECs))
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseQResultListVO, QORV_L("REC", RECs))
QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseM6QResultListVO, QORV_L("REC", RECs))

QORV_FIELDS(CustomMarket_SingleMarketSetInfoResponseVO, QORV_R("RESULT", result), QORV_R("MRESULTLIST", mresultList),
            QORV_R("SRESULTLIST", sresultList), QORV_R("QRESULTLIST", qresultList),
            QORV_R("QRESULTLIST_M6", qrm6esultList))

} // namespace qorv
