#pragma once
// The trade server's heartbeat, "sys_time_query", declared once for every module that
// polls it. A module names the family's classes in a line each (QORV_TWIN), so its
// descriptions and logs carry its own names; the heartbeat makes its request as the
// module's twin when the module declares one.
//
// The request says which broadcasts and how many trades the client already knows; the
// reply gives the server's date and trade day, the newest broadcast ID, the broadcasts
// since, the trader's trade total and the trade-back messages.
#include "HttpTrade/RequestVO.h"
#include "HttpTrade/ResponseVO.h"

namespace qorv {

class Heartbeat_BroadcastInfo : public Record {
    QORV_RECORD(Heartbeat_BroadcastInfo, Record)
public:
    QString bcContent;
};

class Heartbeat_TradeMessageInfo : public Record {
    QORV_RECORD(Heartbeat_TradeMessageInfo, Record)
public:
    QString orderNO, commodityID, quantity;
};

class Heartbeat_SysTimeQueryRepBcrsVO : public ListHolderVO {
    QORV_RECORD(Heartbeat_SysTimeQueryRepBcrsVO, ListHolderVO)
public:
    QList<std::shared_ptr<Heartbeat_BroadcastInfo>> broadcastArray;
};

class Heartbeat_SysTimeQueryRepTdrpVO : public ListHolderVO {
    QORV_RECORD(Heartbeat_SysTimeQueryRepTdrpVO, ListHolderVO)
public:
    QList<std::shared_ptr<Heartbeat_TradeMessageInfo>> tradeMessageArray;
};

class Heartbeat_SysTimeQueryRepResultVO : public ResponseResultVO {
    QORV_RECORD(Heartbeat_SysTimeQueryRepResultVO, ResponseResultVO)
public:
    QString currentTime, currentDate, microSecond, lastID;
    std::shared_ptr<Heartbeat_SysTimeQueryRepBcrsVO> broadcastList;
    QString newerTrade, tradeTotal;
    std::shared_ptr<Heartbeat_SysTimeQueryRepTdrpVO> tradeMessageList;
    QString tradeDay;
};

class Heartbeat_SysTimeQueryResponseVO : public ResponseVO {
    QORV_RECORD(Heartbeat_SysTimeQueryResponseVO, ResponseVO)
public:
    std::shared_ptr<Heartbeat_SysTimeQueryRepResultVO> result;
};

// Spelt as the modules' own request classes are ("...QueryRequsetVO"): a twin's reply and
// result follow from the part of its name it shares with this one.
class Heartbeat_SysTimeQueryRequsetVO : public RequestVO {
    QORV_RECORD(Heartbeat_SysTimeQueryRequsetVO, RequestVO)
    QORV_QUERY("sys_time_query", Heartbeat_SysTimeQueryResponseVO)
public:
    QString userID, lastID, tradeCount, sessionID, currentLogin;
};

} // namespace qorv
