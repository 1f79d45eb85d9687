#pragma once
// The M6 trade servlet's account protocols over the market's book: the day's orders and
// the withdrawal of one, the day's deals page by page and summed per commodity, the
// holding bills, and the trader's funds. Each reads the book under its lock, so it shows
// every order, deal and close made before it.
//
// Incremental lists answer the rows whose update stamp is newer than the request's UT
// (all of them for an empty or zero UT) and the book's newest stamp as the UT to send next;
// a bill closed since then comes with HQ 0.
#include "XmlProtocol.h"

namespace demo {

class M6TradeServlet;
class ProtocolRegistry;

class M6TradeQueries {
public:
    // Deals of one "trade_query" page.
    static constexpr int kPageSize = 20;

    explicit M6TradeQueries(M6TradeServlet& servlet) : servlet_(servlet) {}

    void registerWith(ProtocolRegistry& registry, const QString& path);

    XmlReply orderQuery(const XmlRequest& req) const;
    XmlReply withdrawOrder(const XmlRequest& req);
    XmlReply dealQuery(const XmlRequest& req) const;
    XmlReply dealSummary(const XmlRequest& req) const;
    XmlReply holdingDetail(const XmlRequest& req) const;
    XmlReply firmInfo(const XmlRequest& req) const;

    // The failure of withdrawing an order that no longer rests.
    static constexpr qint64 kNotWithdrawable = -401100000001;

private:
    M6TradeServlet& servlet_;
};

} // namespace demo
