#pragma once
// What every direct-sell M6 session test starts with: a manual clock, a reachable network,
// the module's screens registered, and the servlet's system time and its commodities and
// direct-firm list, as literal documents.
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "HttpTrade/NetworkProbe.h"
#include "support/FailExchange.h"
#include "support/ProtocolServlet.h"

namespace qorv::test {

inline void startDirectSellServlet(ProtocolServlet& servlet, const QString& commodityRows, const QString& directRows)
{
    Clock::setCurrent(std::make_shared<ManualClock>());
    NetworkProbe::setCurrent(std::make_shared<ReachableNetwork>());
    DirectSellM6_TradeInterface::registerScreens();
    servlet.script(QStringLiteral("systime_query"),
                   {protocolResult(QStringLiteral("systime_query"), 0, {},
                                   QStringLiteral("<CUD>2026-12-14</CUD><TD>20261214</TD>"))});
    servlet.script(QStringLiteral("commodity_query"),
                   {protocolReply(QStringLiteral("commodity_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TC>3</TC></RESULT>"
                                                 "<RESULTLIST>%1</RESULTLIST>")
                                      .arg(commodityRows))});
    servlet.script(QStringLiteral("directfirm_commodity_query"),
                   {protocolReply(QStringLiteral("directfirm_commodity_query"),
                                  QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE></RESULT>"
                                                 "<RESULTLIST>%1</RESULTLIST>")
                                      .arg(directRows))});
}

} // namespace qorv::test
