#pragma once
// The demo exchange: two HTTP servers and the quotation socket on one host. The
// configuration server answers "/web/com.html"; the trade port carries every trade,
// platform, news and file server the document names (they are all this process, told
// apart by path); the quotation port serves moving prices.
#include <QHash>
#include <QMutex>
#include <QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "ConfigDocument.h"
#include "DemoData.h"
#include "QuoteSocket.h"
#include "XmlProtocol.h"

namespace httplib {
class Server;
}

namespace demo {

using ProtocolHandler = std::function<XmlReply(const XmlRequest&)>;

// Protocol name -> handler. A name without a handler gets a failure reply naming it.
// Servlets whose protocol names other servlets reuse register under their path too; a
// handler of the request's path answers before one registered for every path.
class ProtocolRegistry {
public:
    void add(const QString& protocol, ProtocolHandler handler);
    void add(const QString& path, const QString& protocol, ProtocolHandler handler);
    bool contains(const QString& protocol) const;
    XmlReply answer(const XmlRequest& req) const;

private:
    mutable QMutex mutex_;
    QHash<QString, ProtocolHandler> handlers_;
};

class TraderSessions;
class TraderFunds;
class PlatformAccounts;
class M6TradeServlet;
class ListingBook;
class SaleListingBook;
class SaleBillServlet;
class M6DeliveryServlet;
class TurnDateServlet;
class M3TradeServlet;
class IssueTradeServlet;
class IssueSubscribeServlet;
class IssueDeliveryServlet;
class QuoteTradeServlet;
class QuoteM3Servlet;
class ReactTradeServlet;
class ReactDeliveryServlet;
class BankM6Servlet;
class BankM3Servlet;
class BankM6FundsServlet;
class BankM6ContractServlet;
class UserCentreServices;
class TradeManagerProtocols;
class IssueM3Servlet;
class IssueM3BillBook;
class IssueM3SubscribeServlet;

struct Options {
    QString host = QStringLiteral("127.0.0.1");
    int configPort = 5011;
    int tradePort = 5012;
    int quotePort = 5013;   // the quotation socket (0: a free port)
    quint32 quoteSeed = 20260105;   // the random walk of the quotation prices
    int quoteTickMinMs = 1000;      // prices step every min..max milliseconds
    int quoteTickMaxMs = 2000;
    QString settlementStatus = QStringLiteral("1");   // the delivery servlet's SS ("4": neutral bunker)
    // The bank mode names a web bank (DemoData::webBank).
    bool webBank = false;
    // Trade modes named without a server (DemoData::modesWithoutServers).
    QStringList modesWithoutServers;
    // An M3 market's issue servlet names a web delivery page ("get_delivery_type").
    bool webDelivery = false;
    // An M3 market's sale mode names its settlement (H5) and mall pick-up sites in
    // "pendingstyle_query".
    bool saleH5 = false;
    // Prices move in every market at any hour, not only in its sessions.
    bool tradeAllHours = false;
    // The quote mode names this many more quotation markets (QuoteSocket::extraQuoteMarket)
    // in the market's HQI and on the quotation socket, one commodity each: a long market bar
    // and a long displayed-market choice to walk.
    int extraQuoteMarkets = 0;
    // The M6 bank servlet acts on every money movement (funds in, funds out, a pool
    // transfer) and then closes the connection without an answer, as a lost reply looks
    // to the client: the movement is made, its outcome unknown to the trader.
    bool cutBankMoneyReplies = false;
    // The bank servlet (M6 or M3) answers every money movement and contract change it
    // makes (DemoExchange::isBankMovement) with an empty MESSAGE, as a centre that says
    // nothing of a success: the client must still tell it.
    bool emptyBankMessages = false;
    // An M3 market's sale servlet refuses every pick ("order_submit" of open type "2") with
    // the listing-gone code -1681 and an empty MESSAGE, picking nothing: a centre that
    // refuses without words, which the client must still tell.
    bool emptyPickMessage = false;
    // Protocols ("order", "orders", "spot_delivery_apply") that every trade servlet acts on
    // and then answers with a closed connection: an order, delisting or application made
    // whose answer the client never gets.
    QStringList loseAnswersOf;
    // Protocols ("breed_prop_query") whose first request every trade servlet refuses, as a
    // passing fault of the centre; the ones after it are answered as usual.
    QStringList refuseOnceOf;
    // The bank servlet (M6 or M3) acts on every money movement and contract change (funds
    // in and out, a pool transfer, signing, cancelling, the main bank, the particulars) at
    // once and answers this many seconds later (a slow bank link); 0 answers at once.
    int slowBankRepliesSeconds = 0;
    // Every trade servlet acts on each order, withdrawal and condition order (placing,
    // withdrawing or cancelling an order, a condition order, a delisting, a delivery
    // application or declaration) at once and answers this many seconds later (a slow trade
    // link); 0 answers at once.
    int slowTradeRepliesSeconds = 0;
    // Rows added to every whole-board answer of the direct-sell listing boards
    // (ListingBook::setOversizedRows); 0 adds none.
    int oversizedListing = 0;
    // The direct-sell M6 board lists this many commodities: the market's own and as many
    // more listed, tradable ones as it takes (M6TradeServlet::directSellCommodities(n)); 0
    // or fewer than the market's own lists the market's own alone.
    int boardCommodities = 0;
    // An M3 market's turn-date servlet leaves the turn-date fee (SWAPFEE) out of its
    // trade rows and its funds reply.
    bool turnDateWithoutFee = false;
    // Every XML time answer of the trade servers ("systime_query", "sys_time_query") leaves
    // its trade day (TD, DAY) out, as a broken centre's answer looks: the client must keep
    // the day it knows and restart nothing.
    bool timeWithoutTradeDay = false;
    // Every failure answer (a negative return code) carries a message of this many bytes in
    // place of its own: the XML answers of the platform and trade servers in full, the
    // byte-coded ones as far as their 16-bit count reaches (65535 bytes). 0 leaves the
    // messages as they are.
    qint64 oversizedMessage = 0;
    // The direct-sell M6 market's commodity answer ("commodity_query"), which the module's
    // start waits for: held this many seconds before it goes out (0: at once), and
    // carrying this many more rows of commodities no market lists (0: none). A broken or
    // hostile centre's answer, to see the window keep answering while a start waits.
    int stallDirectSellCommoditiesSeconds = 0;
    int oversizedDirectSellCommodities = 0;
    // Every trade servlet's holdings answer ("hold_query", "holding_query") held this many
    // seconds before it goes out (0: at once): a stalled query behind an order page's or a
    // holdings list's progress overlay, to see the window keep painting.
    int stallHoldingsSeconds = 0;
    // The file server's market logos held this many seconds before they go out (0: at
    // once): hung downloads of the displayed-market choice, to leave it while they hang and
    // then log on. The trade port then serves with enough workers for the held ones.
    int stallLogosSeconds = 0;
    // Every figure of every query answer (holdings and holding details, holding bills,
    // orders, deals, funds and the main page's funds, quotations, the orderable quantity,
    // delivery and delay lists, condition orders, subscriptions, the issue/sale delivery and
    // transfer bills and their costs in either generation, the banks' lists, balances
    // and flows, the boards' listings, carried as XML or as JSON, and price histories) is
    // "NaN": a broken centre's numbers that do not read; a holding's side, kind and state
    // too. Identifiers, other signs and codes, stamps and counts stay whole in either
    // generation's spelling.
    bool nanFigures = false;
    // Every update stamp counter of the trade servers (orders and holdings of the M6 and M3
    // markets' books, M3 condition orders and declarations) starts at this value instead of
    // 0: started again with a larger value, the exchange is a centre that restarted and whose
    // counter has already passed the stamps a client holds from its run before.
    qint64 stampsFrom = 0;
    // The same figures are words ("十二点五", which a reader takes for 12.5): a broken
    // centre's numbers that do not read and do not look broken. With nanFigures too, NaN wins.
    bool wordFigures = false;
    // The same figures are written grouped in thousands ("1,200.50" for 1200.50), as a
    // centre that formats its numbers for people sends them: the same numbers, spelled
    // otherwise. NaN or a word wins.
    bool groupedFigures = false;
    // Every code of those query answers, a side, a kind, a state or a time (today's or an
    // earlier day's holding), is "97", a value outside every table of codes: a centre newer
    // than the client, or a broken one. Identifiers, figures, stamps and counts stay whole.
    bool unknownCodes = false;
    // Every code of those query answers written with a leading zero ("2" as "02"), as a
    // centre that prints its codes two digits wide: the same values to a module that reads
    // them by their integer value, none of their table's to one that reads their texts.
    bool paddedCodes = false;
    // Whole quantities written with two decimals, as a centre that writes every quantity as
    // a decimal does: the direct-sell M6 holdings' held, frozen and top quantities ("5.00"
    // for 5) and the sale M6 commodities' quantity step ("1.00" for 1). The same numbers.
    bool decimalQuantities = false;
    // A new trader also holds, in the custody warehouse W02 of the issue and sale markets,
    // a bill of 1234567890123456789 (past the whole numbers a double holds) and one of
    // 10000000000000000000 (past any 64-bit count), as a centre counting bills in small
    // units may hold them.
    bool largeBills = false;
    // The quantities of the order, deal, holding and delay answers are written with this many
    // zeros after their digits, as a centre counting in units that much smaller: with 5, an
    // order of 2 shows 200000 (the round figures a double's general text wrote "2e+05"); with
    // 18, a holding of 3 is 3000000000000000000 (19 digits); with 19, 20 digits, past any
    // 64-bit count. What the client sends is read as before. 0: off.
    int quantityZeros = 0;
};

class DemoExchange {
public:
    explicit DemoExchange(Options options, DemoData data = DemoData::standard());
    ~DemoExchange();
    DemoExchange(const DemoExchange&) = delete;
    DemoExchange& operator=(const DemoExchange&) = delete;

    // Binds both ports (0 picks a free one) and starts serving; false when a port is taken.
    bool start(QString* error = nullptr);
    void stop();

    int configPort() const { return configPort_; }
    int tradePort() const { return tradePort_; }
    int quotePort() const;
    QString configUrl() const;
    Addresses addresses() const;

    const DemoData& data() const { return data_; }
    ProtocolRegistry& protocols() { return registry_; }
    // Whether the answer to the request is cut once it has been acted on (Options).
    bool cutsReplyTo(const XmlRequest& request) const;
    // Whether the request is the first of a protocol refused once (Options); it is counted.
    bool refusesOnce(const XmlRequest& request);
    // The answer as sent: with timeWithoutTradeDay, a time answer loses its trade day; with
    // oversizedDirectSellCommodities, the direct-sell M6 commodity answer grows; with
    // nanFigures, a query answer's figures read "NaN"; with wordFigures, a word; with
    // groupedFigures, they are grouped in thousands; with unknownCodes, its codes are none
    // of their tables'; with paddedCodes, they carry a leading zero; with decimalQuantities, the direct-sell M6 holdings' quantities and
    // the sale M6 steps carry two decimals; with quantityZeros, the quantities of the order,
    // deal, holding and delay answers carry that many zeros more.
    QByteArray asSent(const XmlRequest& request, QByteArray body) const;
    // A byte-coded answer as sent: with oversizedMessage, a failure's message grows.
    QByteArray asSentBinary(QByteArray body) const;
    // The text a message of oversizedMessage bytes holds, in GB18030 or UTF-8.
    static QByteArray oversizedText(qint64 bytes, bool gb18030);
    // Holds the direct-sell M6 commodity answer, a bank movement, a trade order or a holdings
    // answer for the stall the options give, or until the exchange stops.
    void stallIfAsked(const XmlRequest& request);
    // Holds the calling worker that many seconds, or until the exchange stops.
    void stallFor(int seconds);
    // Whether request is a bank money movement or contract change.
    bool isBankMovement(const XmlRequest& request) const;
    // Whether request places, withdraws or cancels an order of a trade servlet.
    bool isTradeOrder(const XmlRequest& request) const;
    // Whether a trade servlet's protocol of that name places, withdraws or cancels an order,
    // a delisting, a delivery application or declaration (what --slow-trade-replies holds).
    static bool isTradeOrderProtocol(const QString& protocol);
    TraderSessions& sessions() { return *sessions_; }
    PlatformAccounts& accounts() { return *accounts_; }
    M6TradeServlet& timebargainM6() { return *timebargainM6_; }
    M6DeliveryServlet& timebargainM6Delivery() { return *timebargainM6Delivery_; }
    IssueTradeServlet& issueTrade() { return *issueTrade_; }
    IssueSubscribeServlet& issueSubscribe() { return *issueSubscribe_; }
    IssueDeliveryServlet& issueDelivery() { return *issueDelivery_; }
    QuoteTradeServlet& quoteM6() { return *quoteM6_; }
    BankM6Servlet& bankM6() { return *bankM6_; }
    // The bank of an M3 market; null on an M6 market.
    BankM3Servlet* bankM3() { return bankM3_.get(); }
    BankM6FundsServlet& bankM6Funds() { return *bankM6Funds_; }
    BankM6ContractServlet* bankM6Contracts() { return bankM6Contracts_.get(); }
    UserCentreServices& userCentre() { return *userCentre_; }

    static const char* configPath() { return "/web/com.html"; }

private:
    void installRoutes();

    Options options_;
    DemoData data_;
    ProtocolRegistry registry_;
    std::unique_ptr<TraderSessions> sessions_;
    std::unique_ptr<PlatformAccounts> accounts_;
    std::unique_ptr<M6TradeServlet> timebargainM6_;
    std::unique_ptr<M6DeliveryServlet> timebargainM6Delivery_;
    // The direct-sell market (trade mode "12"): its own commodities and its listing board.
    std::unique_ptr<M6TradeServlet> directSellM6_;
    std::unique_ptr<M6DeliveryServlet> directSellM6Delivery_;
    std::unique_ptr<ListingBook> listingBook_;
    std::unique_ptr<M3TradeServlet> timebargainM3_;   // an M3 market's mode "4"
    std::unique_ptr<TurnDateServlet> turnDate_;       // an M3 market's mode "9"
    // An M3 market's direct-sell mode "12": its own market in the M3 protocols, and the
    // listing board over it.
    std::unique_ptr<M6TradeServlet> directSellM3Market_;
    std::unique_ptr<M3TradeServlet> directSellM3_;
    std::unique_ptr<ListingBook> directSellM3Listings_;
    std::unique_ptr<IssueTradeServlet> issueTrade_;
    std::unique_ptr<IssueM3Servlet> issueM3_;   // an M3 market's modes "1" and "8"
    std::unique_ptr<IssueM3BillBook> issueM3Bills_;   // their bills, on the same servlets
    std::unique_ptr<IssueM3SubscribeServlet> issueM3Subscribe_;   // their subscription and placement
    std::unique_ptr<IssueM3SubscribeServlet> saleM3Subscribe_;    // an M3 sale market's subscription and restock
    std::unique_ptr<IssueM3BillBook> saleM3Bills_;                 // and its bills
    std::unique_ptr<IssueSubscribeServlet> issueSubscribe_;
    std::unique_ptr<IssueDeliveryServlet> issueDelivery_;
    std::unique_ptr<QuoteTradeServlet> quoteM6_;
    std::unique_ptr<QuoteTradeServlet> reactBook_;   // react's book, over its own quotation market
    std::unique_ptr<ReactTradeServlet> reactM6_;
    std::unique_ptr<ReactDeliveryServlet> reactDelivery_;
    QString reactM6Path_;   // the react servlet's path: its octet-stream posts are byte-coded
    std::unique_ptr<BankM6Servlet> bankM6_;
    std::unique_ptr<BankM3Servlet> bankM3_;
    std::unique_ptr<BankM6FundsServlet> bankM6Funds_;
    std::unique_ptr<BankM6ContractServlet> bankM6Contracts_;
    // The sale market (trade mode "10"): the issue book over its own commodities, and its
    // listing board and settings.
    std::unique_ptr<IssueTradeServlet> saleTrade_;
    std::unique_ptr<SaleListingBook> saleListings_;
    std::unique_ptr<IssueSubscribeServlet> saleSubscribe_;
    // The sale market's delivery servlet over its trade book.
    std::unique_ptr<IssueDeliveryServlet> saleDelivery_;
    std::unique_ptr<SaleBillServlet> saleBill_;
    std::unique_ptr<IssueM3Servlet> saleM3_;   // an M3 market's mode "10", over saleTrade_
    // The M6 bank servlet's path (empty on an M3 market).
    QString bankM6Path_;
    // The bank mode's servlet, of either generation.
    QString bankPath_;
    QString quoteM6Path_;   // the quote servlet's path: its octet-stream posts are byte-coded
    // An M3 market's mode "3": the quote book spoken in the M3 protocols, on quoteM3Path_.
    std::unique_ptr<QuoteM3Servlet> quoteM3_;
    QString quoteM3Path_;
    std::unique_ptr<TraderFunds> funds_;
    std::unique_ptr<UserCentreServices> userCentre_;
    std::unique_ptr<TradeManagerProtocols> tradeManager_;
    std::unique_ptr<httplib::Server> config_;
    std::unique_ptr<httplib::Server> trade_;
    std::unique_ptr<QuoteSocket> quote_;
    std::thread configThread_;
    std::thread tradeThread_;
    // The direct-sell M6 servlet's path (empty on an M3 market).
    QString directSellM6Path_;
    // The sale M6 trade servlet's path (empty on an M3 market).
    QString saleM6Path_;
    // Wakes a held answer when the exchange stops.
    std::mutex stallMutex_;
    // The protocols refused once so far.
    QMutex refusedMutex_;
    QStringList refused_;
    std::condition_variable stallWake_;
    bool stopping_ = false;
    int configPort_ = 0;
    int tradePort_ = 0;
};

} // namespace demo
