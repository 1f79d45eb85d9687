#pragma once
// Addresses trade management builds from another one: a servlet on the host of a server
// URL, the servlet of a trade mode on an M6 market's trade server.
#include "PlatformRecords/ServerListRecords.h"

#include <QString>

namespace qorv {

// "<scheme>://<host>[:<port>]<path>" from the source URL. The port appears only when the
// source has one: never ":(null)" or a port the server was not given.
QString addressOnSameHost(const QString& sourceURL, const QString& path);

// A module's servlet in place of its trade servlet: the address cut before the first
// occurrence of tradeServlet (kept whole without one), followed by servlet.
QString servletInPlaceOf(const QString& url, const QString& tradeServlet, const QString& servlet);

// The trade servlet of a mode on M6 markets ("1", "10", "4", "11", "12"); null for the
// modes whose server URL is used unchanged.
QString tradeServletPath(const QString& tradeModeID);

// The URL to use for a mode: on an M6 market a mode with a trade servlet gets that
// servlet on the server's host; everything else keeps the server's URL.
QString tradeModeURL(const QString& serverURL, const QString& tradeModeID, bool isM6);

// How trade management picks one server of several: at random unless a test put its own
// choice in place (an empty one restores the random draw).
RandomIndex tradeServerRandomIndex();
void setTradeServerRandomIndex(RandomIndex pick);

// The servers for a trader's logon or a prepared mode: one server of the list, and for
// the bank-funds mode of an M6 market the bank split (logon and web-bank servers).
TradeServerChoice chooseModeServers(const QList<std::shared_ptr<ZTradeServerInfo>>& list, const QString& tradeModeID,
                                    bool isM6);

} // namespace qorv
