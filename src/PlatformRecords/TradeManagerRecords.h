#pragma once
// Records trade management exchanges beside the trader-session ones: the trader's messages
// and funds from services next to the trade server, and the platform's binding report,
// trader-logon report, market assets and user funds.
#include "HttpTrade/RequestVO.h"
#include "PlatformRecords/PlatformRecordSupport.h"
#include "PlatformRecords/SocialLogonRecords.h"

#include <QJsonObject>
#include <QPair>

namespace qorv {

// ---------------------------------------------------------------- "message_query"

class Rurariv_ChickManagerInfo : public Record {
    QORV_RECORD(Rurariv_ChickManagerInfo, Record)
public:
    QString infoType, systemType, systimeNumber, isConstraint, messageTitle, messageTime, message, json;
};

class Rurariv_ChickManagerResponseVOVOResultList : public ListHolderVO {
    QORV_RECORD(Rurariv_ChickManagerResponseVOVOResultList, ListHolderVO)
public:
    QList<std::shared_ptr<Rurariv_ChickManagerInfo>> tradeArray;
};

class Rurariv_ChickManagerResponseVOResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ChickManagerResponseVOResultVO, ResponseResultVO)
public:
};

class Rurariv_ChickManagerResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ChickManagerResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ChickManagerResponseVOResultVO> result;
    std::shared_ptr<Rurariv_ChickManagerResponseVOVOResultList> resultList;
};

class Rurariv_ChickManagerRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_ChickManagerRequestVO, RequestVO)
    QORV_QUERY("message_query", Rurariv_ChickManagerResponseVO)
public:
    QString userID, sessionID;
};

// ---------------------------------------------------------------- message details
// The details of a message ("JS") as five row kinds, each filled from a decoded JSON object
// by matchData. The element names of their field tables are the JSON keys. A mapped
// property takes the text its code selects: number codes match JSON numbers only, text
// codes JSON strings only; a code without an entry, or a missing key, leaves it nil. The
// other properties take the value as text (see JsonMapper::leafText).

class Rurariv_IssueManagerInfo : public Record {
    QORV_RECORD(Rurariv_IssueManagerInfo, Record)
public:
    QString tradeID, orderID, tradeTime, buySell, commodityID, commodityName, tradePrlce, tradeQuerty, tradeFund, turnPrice,
        sellPrice, sellAddPrice, tradeHandPrice, tradeAddHandPrice, storageFund, insuranceFund, collocationFund, tradeType;
    static std::shared_ptr<Rurariv_IssueManagerInfo> matchData(const QJsonObject& dictionary);
};

class Rurariv_QuoteManagerInfo : public Record {
    QORV_RECORD(Rurariv_QuoteManagerInfo, Record)
public:
    QString tradeID, orderID, tradeTime, buySell, isOpen, commodityID, commodityName, tradePrlce, openPrlce, tradeQuerty,
        sellPrice, tradeHandPrice, holdPrice, openTime, holdNumber, tradeType, otherID;
    static std::shared_ptr<Rurariv_QuoteManagerInfo> matchData(const QJsonObject& dictionary);
};

class Rurariv_TimeBargainManagerInfo : public Record {
    QORV_RECORD(Rurariv_TimeBargainManagerInfo, Record)
public:
    QString tradeID, orderID, tradeTime, commodityID, commodityName, buySell, timeTurn, tradePrlce, tradeQuerty, tradeFund,
        tradeHandPrice, tradeAddHandPrice, sellPrice, sellAddPrice, turnHoldOrder, turnPrice, tradeType;
    static std::shared_ptr<Rurariv_TimeBargainManagerInfo> matchData(const QJsonObject& dictionary);
};

class Rurariv_CancelManagerInfo : public Record {
    QORV_RECORD(Rurariv_CancelManagerInfo, Record)
public:
    QString orderTime, orderQuery, cancelsucess, cancelTime;
    static std::shared_ptr<Rurariv_CancelManagerInfo> matchData(const QJsonObject& dictionary);
};

class Rurariv_BankManagerInfo : public Record {
    QORV_RECORD(Rurariv_BankManagerInfo, Record)
public:
    QString bankID, bankName, operationType, resule, price;
    static std::shared_ptr<Rurariv_BankManagerInfo> matchData(const QJsonObject& dictionary);
};

// ---------------------------------------------------------------- "asset_data_query"

class Rurariv_QueryFundResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_QueryFundResponseResultVO, ResponseResultVO)
public:
    QString currentCapital, fundsAvailable, allProfit, holdfunds;
};

class Rurariv_QueryFundResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_QueryFundResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_QueryFundResponseResultVO> result;
};

class Rurariv_QueryFundRequestVO : public RequestVO {
    QORV_RECORD(Rurariv_QueryFundRequestVO, RequestVO)
    QORV_QUERY("asset_data_query", Rurariv_QueryFundResponseVO)
public:
    QString traderID, sessionID;
};

// ---------------------------------------------------------------- "tjdzhbdxx"

class TradeManager_SubmitBindingTraderInfoResponseVO : public ResponseVO {
    QORV_RECORD(TradeManager_SubmitBindingTraderInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_BindingOtherAccountResponseResultVO> result;
};

class TradeManager_SubmitBindingTraderInfoRequsetVO : public RequestVO {
    QORV_RECORD(TradeManager_SubmitBindingTraderInfoRequsetVO, RequestVO)
    QORV_ACTION("tjdzhbdxx", TradeManager_SubmitBindingTraderInfoResponseVO)
public:
    QString pinsCode, sessionID, bindingInfo;
    // "%@,%@;" per bound trader (market ID, trader ID), one after another.
    static QString bindingInfoFor(const QList<QPair<QString, QString>>& marketAndTraderIDs);
};

// ---------------------------------------------------------------- "jyydlfh"

class FrameWork_JyydlfhResponseResultVO : public ResponseResultVO {
    QORV_RECORD(FrameWork_JyydlfhResponseResultVO, ResponseResultVO)
};

class TradeManager_JyydlfhResponseVO : public ResponseVO {
    QORV_RECORD(TradeManager_JyydlfhResponseVO, ResponseVO)
public:
    std::shared_ptr<FrameWork_JyydlfhResponseResultVO> result;
};

class TradeManager_JyydlfhRequestVO : public RequestVO {
    QORV_RECORD(TradeManager_JyydlfhRequestVO, RequestVO)
    QORV_ACTION("jyydlfh", TradeManager_JyydlfhResponseVO)
public:
    QString pinsCode, sessionID, memberID, b_memberID, marketID, tradingAccount;
    // The trader's broker member code, or the text "null" when the trader has none.
    void setBrokerMemberID(const QString& brokerMemberID);
};

// ---------------------------------------------------------------- "wdzc"

class myAssetsList : public Record {
    QORV_RECORD(myAssetsList, Record)
public:
    QString number, marketID, jymsID, zjcID;
};

class Rurariv_ZMyAssetsResponseResultListVO : public ListHolderVO {
    QORV_RECORD(Rurariv_ZMyAssetsResponseResultListVO, ListHolderVO)
public:
    QList<std::shared_ptr<myAssetsList>> list;
    // The rows ordered by trade mode as numbers ("4" before "10"); equal modes keep their
    // order, and a mode that is not a number sorts after every number.
    QList<std::shared_ptr<myAssetsList>> sortedByTradeMode() const;
};

class Rurariv_ZMyAssetsResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Rurariv_ZMyAssetsResponseResultVO, ResponseResultVO)
};

class Rurariv_ZMyAssetsResponseVO : public ResponseVO {
    QORV_RECORD(Rurariv_ZMyAssetsResponseVO, ResponseVO)
public:
    std::shared_ptr<Rurariv_ZMyAssetsResponseResultVO> result;
    std::shared_ptr<Rurariv_ZMyAssetsResponseResultListVO> resultList;
};

class Rurariv_ZMyAssetsRequsetVO : public RequestVO {
    QORV_RECORD(Rurariv_ZMyAssetsRequsetVO, RequestVO)
    QORV_QUERY("wdzc", Rurariv_ZMyAssetsResponseVO)
public:
    QString pinsCode, sessionID, marketID;
};

// ---------------------------------------------------------------- "user_funds"

class Framework_UserFunsInfoResponseResultVO : public ResponseResultVO {
    QORV_RECORD(Framework_UserFunsInfoResponseResultVO, ResponseResultVO)
public:
    QString fund, quilbean;
};

class Framework_UserFunsInfoResponseVO : public ResponseVO {
    QORV_RECORD(Framework_UserFunsInfoResponseVO, ResponseVO)
public:
    std::shared_ptr<Framework_UserFunsInfoResponseResultVO> result;
};

class Framework_UserFunsInfoRequestVO : public RequestVO {
    QORV_RECORD(Framework_UserFunsInfoRequestVO, RequestVO)
    QORV_QUERY("user_funds", Framework_UserFunsInfoResponseVO)
public:
    QString pinscode, sessionID;
};

} // namespace qorv
