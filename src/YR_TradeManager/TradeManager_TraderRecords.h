#pragma once
// The trader accounts of trade management: a trader's identity (market, member, trader),
// a bound trader with its enciphered password, a history trader, and a logged-on trader
// with its session, server table and check times. Two records are the same account when
// market and trader IDs are equal; the member ID takes no part.
#include "FrameworkInterface/ModuleEntries.h"
#include "HttpTrade/RecordCore.h"
#include "PlatformRecords/ServerListRecords.h"
#include "PlatformRecords/TradeManagerRecords.h"
#include "platform/KeyedArchive.h"

#include <QMap>

namespace qorv {

// Archived under the coding keys of its table ("keyTraderID", "keyMemberID", "keyMarketID").
class TradeManager_BaseTraderInfoVO : public Record {
    QORV_RECORD(TradeManager_BaseTraderInfoVO, Record)
public:
    QString traderID, memberID, marketID;
    // "<market>+<trader>": the key of the logged-on traders and of fund items.
    QString getKey() const;
    bool isSameAccount(const TradeManager_BaseTraderInfoVO& other) const;
    void encodeWithCoder(KeyedArchive& coder) const;
    void initWithCoder(const KeyedArchive& coder);
};

class TradeManager_HistoryTraderInfoVO : public TradeManager_BaseTraderInfoVO {
    QORV_RECORD(TradeManager_HistoryTraderInfoVO, TradeManager_BaseTraderInfoVO)
};

// traderPWD is "<trader>,<password>" enciphered under the platform user's record key
// (TradeManager_BindingCipher), opened only with the user's protection password.
class TradeManager_BindingTraderInfoVO : public TradeManager_BaseTraderInfoVO {
    QORV_RECORD(TradeManager_BindingTraderInfoVO, TradeManager_BaseTraderInfoVO)
public:
    QString traderPWD;
    // The stored text for a trader and the password as typed, for the current platform
    // user. Nil when the protection password is not the user's (the first record of a
    // binding makes it the user's).
    static QString encipherPassword(const QString& traderID, const QString& password, const QString& protection);
    // The trade password, or a null text when the protection password does not open it
    // to this record's trader ID, a comma and the password. Split at the first comma
    // only: a password may itself hold commas. A record of an earlier version opens
    // with the protection password as its DES key, as that version wrote it.
    QString tradePassword(const QString& protection) const;
    // The same for the named platform user; touches no shared memory data, so it may run
    // on a worker (the first check of a protection password derives its slow hash).
    QString tradePassword(const QString& user, const QString& protection) const;
    // A record of an earlier version deciphered with the protection password; nil for
    // a record of the current form.
    QString earlierFormText(const QString& protection) const;
};

class TradeManager_CurrentTraderInfoVO : public TradeManager_BaseTraderInfoVO {
    QORV_RECORD(TradeManager_CurrentTraderInfoVO, TradeManager_BaseTraderInfoVO)
public:
    QString entranceTradeModelID, sessionID, entranceTradeServerURL, entranceModelID;
    // Trade mode ID to the server URL that serves it for this trader.
    QMap<QString, QString> tradeServerDic;
    // Trade mode ID to the last confirmed check, seconds since 1970 as "%f".
    QMap<QString, QString> checkTimeDic;
    QList<std::shared_ptr<ZTradeModel>> tradeModelsArray;
    QList<std::shared_ptr<myAssetsList>> fundArray;
    QString retMessage, tradeName, traderPower;
    std::shared_ptr<TraderVO> saleMainTrader;
    QString orderModelIdentifier;

    // A copy whose maps, lists and sale record are its own.
    std::shared_ptr<TradeManager_CurrentTraderInfoVO> mutableCopy() const;
    // The log form; the session is masked.
    QString description() const override;
};

} // namespace qorv
