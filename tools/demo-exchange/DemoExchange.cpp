#include "DemoExchange.h"

#include <httplib.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <chrono>
#include <functional>

#include "M6DeliveryServlet.h"
#include "ListingBook.h"
#include "SaleListingBook.h"
#include "M6TradeServlet.h"
#include "IssueSubscribeServlet.h"
#include "IssueDeliveryServlet.h"
#include "SaleBillServlet.h"
#include "M3TradeServlet.h"
#include "TurnDateServlet.h"
#include "IssueTradeServlet.h"
#include "QuoteM3Servlet.h"
#include "IssueM3BillBook.h"
#include "IssueM3Servlet.h"
#include "IssueM3SubscribeServlet.h"
#include "QuoteTradeServlet.h"
#include "ReactDeliveryServlet.h"
#include "ReactTradeServlet.h"
#include "BankM3Servlet.h"
#include "BankM6Servlet.h"
#include "BankM6FundsServlet.h"
#include "BankM6ContractServlet.h"
#include "Png.h"
#include "PlatformAccounts.h"
#include "TraderFunds.h"
#include "UserCentreServices.h"
#include "TradeManagerProtocols.h"
#include "TraderSessions.h"

namespace demo {

void ProtocolRegistry::add(const QString& protocol, ProtocolHandler handler)
{
    QMutexLocker lock(&mutex_);
    handlers_.insert(protocol, std::move(handler));
}

void ProtocolRegistry::add(const QString& path, const QString& protocol, ProtocolHandler handler)
{
    add(path + u' ' + protocol, std::move(handler));
}

bool ProtocolRegistry::contains(const QString& protocol) const
{
    QMutexLocker lock(&mutex_);
    return handlers_.contains(protocol);
}

XmlReply ProtocolRegistry::answer(const XmlRequest& req) const
{
    if (!req.wellFormed) {
        return XmlReply::failure(req.protocol.isEmpty() ? QStringLiteral("unknown") : req.protocol, -1,
                                 QStringLiteral("请求报文格式错误"));
    }
    ProtocolHandler handler;
    {
        QMutexLocker lock(&mutex_);
        handler = handlers_.value(req.path + u' ' + req.protocol);
        if (!handler) handler = handlers_.value(req.protocol);
    }
    if (!handler) {
        return XmlReply::failure(req.protocol, -1,
                                 QStringLiteral("演示交易中心不支持协议%1").arg(req.protocol));
    }
    return handler(req);
}

namespace {

// What the message service tells a trader of one deal.
QString dealNotice(const M6Deal& d)
{
    return QStringLiteral("您的委托单%1%2成交%3，成交价%4（商品%5，成交号%6）")
        .arg(d.orderNumber)
        .arg(d.side == QLatin1String("1") ? QStringLiteral("买入") : QStringLiteral("卖出"))
        .arg(d.quantity)
        .arg(QString::number(d.price, 'f', 2), d.commodityID)
        .arg(d.number);
}

} // namespace

DemoExchange::DemoExchange(Options options, DemoData data)
    : options_(std::move(options)), data_([&] {
          data.webBank = options_.webBank;
          data.modesWithoutServers = options_.modesWithoutServers;
          for (int i = 0; i < options_.extraQuoteMarkets; ++i)
              data.quotationMarkets.append({QStringLiteral("3"), QuoteSocket::extraQuoteMarket(i).id});
          return std::move(data);
      }()),
      sessions_(std::make_unique<TraderSessions>(data_)),
      accounts_(std::make_unique<PlatformAccounts>(data_)),
      timebargainM6_(std::make_unique<M6TradeServlet>(*sessions_, QDate::currentDate())),
      timebargainM6Delivery_(std::make_unique<M6DeliveryServlet>(*timebargainM6_, options_.settlementStatus)),
      issueTrade_(std::make_unique<IssueTradeServlet>(*sessions_, QDate::currentDate())),
      issueSubscribe_(std::make_unique<IssueSubscribeServlet>(*sessions_, QDate::currentDate())),
      issueDelivery_(std::make_unique<IssueDeliveryServlet>(*sessions_, *issueTrade_, QDate::currentDate())),
      quoteM6_(std::make_unique<QuoteTradeServlet>(
          *sessions_,
          [this] {
              return quote_ ? quote_->commoditiesOf(QLatin1String(QuoteTradeServlet::marketID())) : QList<QuoteCommodity>();
          },
          QDate::currentDate())),
      bankM6_(std::make_unique<BankM6Servlet>(data_, *sessions_)),
      bankM6Funds_(std::make_unique<BankM6FundsServlet>(*bankM6_, [this] { return addresses().tradeBase(); },
                                                        QDate::currentDate())),
      userCentre_(std::make_unique<UserCentreServices>(data_)),
      tradeManager_(std::make_unique<TradeManagerProtocols>(data_, *sessions_, [this] { return addresses(); })),
      config_(std::make_unique<httplib::Server>()), trade_(std::make_unique<httplib::Server>())
{
    funds_ = std::make_unique<TraderFunds>(data_, *sessions_, [this](const QString& session) {
        return accounts_->sessionAlive(session);
    });
    sessions_->registerWith(registry_);
    accounts_->registerWith(registry_);
    if (const TradeMode* timebargain = data_.mode(QStringLiteral("4")); timebargain && !data_.market.isM6) {
        // An M3 market's time-bargain mode speaks the M3 protocols over the same book.
        timebargainM3_ = std::make_unique<M3TradeServlet>(*sessions_, *timebargainM6_);
        timebargainM3_->registerWith(registry_, timebargain->servletPath);
    } else if (timebargain) {
        timebargainM6_->registerWith(registry_, timebargain->servletPath);
        // The delivery servlet sits beside the trade servlet of the same market.
        QString delivery = timebargain->servletPath;
        delivery.replace(QStringLiteral("/timebargain-frontend-trade/"), QStringLiteral("/timebargain-frontend-delivery/"));
        timebargainM6Delivery_->registerWith(registry_, delivery);
    }
    if (const TradeMode* turnDate = data_.mode(QStringLiteral("9")); turnDate && !data_.market.isM6) {
        // Its own market, spoken in the M3 protocols with turn-date's kinds and fields.
        turnDate_ = std::make_unique<TurnDateServlet>(*sessions_, QDate::currentDate());
        turnDate_->setLeavesTurnDateFeeOut(options_.turnDateWithoutFee);
        turnDate_->registerWith(registry_, turnDate->servletPath);
    }
    if (const TradeMode* directSell = data_.mode(QStringLiteral("12")); directSell && !data_.market.isM6) {
        directSellM3Market_ = std::make_unique<M6TradeServlet>(*sessions_, QDate::currentDate(),
                                                               M6TradeServlet::directSellM3Commodities(), 20261212);
        directSellM3_ = std::make_unique<M3TradeServlet>(*sessions_, *directSellM3Market_);
        directSellM3Listings_ = std::make_unique<ListingBook>(*directSellM3Market_);
        directSellM3Listings_->setOversizedRows(options_.oversizedListing);
        // Listings rest on the board and picks take other members' listings.
        directSellM3_->setOrderPlacer([book = directSellM3Listings_.get()](const XmlRequest& order) {
            return book->placeOrderInMode(order);
        });
        directSellM3_->registerWith(registry_, directSell->servletPath);
        // The listing configuration ("clientconfig_query", "demo_listing_mode") and the
        // board ("commodity_bid_query") of the market.
        directSellM3Listings_->registerWith(registry_, directSell->servletPath);
    }
    if (const TradeMode* directSell = data_.mode(QStringLiteral("12")); directSell && data_.market.isM6) {
        directSellM6_ = std::make_unique<M6TradeServlet>(*sessions_, QDate::currentDate(),
                                                         M6TradeServlet::directSellCommodities(options_.boardCommodities));
        listingBook_ = std::make_unique<ListingBook>(*directSellM6_);
        listingBook_->setOversizedRows(options_.oversizedListing);
        directSellM6Path_ = directSell->servletPath;
        directSellM6_->registerWith(registry_, directSell->servletPath);
        listingBook_->registerWith(registry_, directSell->servletPath);
        // The module's delivery servlet beside its trade servlet, over the same book.
        directSellM6Delivery_ = std::make_unique<M6DeliveryServlet>(*directSellM6_, options_.settlementStatus,
                                                                     M6DeliveryServlet::directSellMarket());
        QString delivery = directSell->servletPath;
        delivery.replace(QStringLiteral("/directsell-frontend-trade/"), QStringLiteral("/directsell-frontend-delivery/"));
        directSellM6Delivery_->registerWith(registry_, delivery);
    }
    if (const TradeMode* issue = data_.mode(QStringLiteral("1")); issue && !data_.market.isM6) {
        // An M3 market's issue modes speak the M3 protocols over the issue book, on the
        // servlet of each ("8", the issue entrance, may share mode "1"'s).
        issueM3_ = std::make_unique<IssueM3Servlet>(
            *sessions_, *issueTrade_,
            options_.webDelivery ? std::function<QString()>([this] {
                return addresses().tradeBase() + QStringLiteral("/web-delivery/index.html");
            })
                                 : std::function<QString()>());
        issueM3_->registerWith(registry_, issue->servletPath);
        issueM3Bills_ = std::make_unique<IssueM3BillBook>(*sessions_, QDate::currentDate());
        issueM3Bills_->registerWith(registry_, issue->servletPath);
        issueM3Subscribe_ = std::make_unique<IssueM3SubscribeServlet>(*sessions_, QDate::currentDate());
        issueM3Subscribe_->registerWith(registry_, issue->servletPath);
        if (const TradeMode* entrance = data_.mode(QStringLiteral("8")); entrance && entrance->servletPath != issue->servletPath) {
            issueM3_->registerWith(registry_, entrance->servletPath);
            issueM3Bills_->registerWith(registry_, entrance->servletPath);
            issueM3Subscribe_->registerWith(registry_, entrance->servletPath);
        }
    } else if (issue) {
        issueTrade_->registerWith(registry_, issue->servletPath);
        issueSubscribe_->registerWith(registry_, IssueSubscribeServlet::pathBeside(issue->servletPath));
        issueSubscribe_->setLargeBills(options_.largeBills);
        issueTrade_->setSubscriptionFreezes(
            [subscribe = issueSubscribe_.get()](const QString& trader) { return subscribe->frozenFunds(trader); });
        issueDelivery_->registerWith(registry_, IssueDeliveryServlet::pathBeside(issue->servletPath));
    }
    if (const TradeMode* sale = data_.mode(QStringLiteral("10")); sale && data_.market.isM6) {
        saleTrade_ = std::make_unique<IssueTradeServlet>(*sessions_, QDate::currentDate(), IssueTradeServlet::saleCommodities());
        saleListings_ = std::make_unique<SaleListingBook>(*saleTrade_);
        saleM6Path_ = sale->servletPath;
        saleTrade_->registerWith(registry_, sale->servletPath);
        saleListings_->registerWith(registry_, sale->servletPath);
        // Subscription, allocation and custody on the sale market's own servlet.
        saleSubscribe_ = std::make_unique<IssueSubscribeServlet>(*sessions_, QDate::currentDate(),
                                                                 IssueSubscribeServlet::Market::Sale);
        saleSubscribe_->registerWith(registry_, IssueSubscribeServlet::pathBeside(sale->servletPath));
        saleSubscribe_->setLargeBills(options_.largeBills);
        saleTrade_->setSubscriptionFreezes(
            [subscribe = saleSubscribe_.get()](const QString& trader) { return subscribe->frozenFunds(trader); });
        // Delivery, number selection and transfer beside the trade servlet, over its holdings.
        saleDelivery_ = std::make_unique<IssueDeliveryServlet>(*sessions_, *saleTrade_, QDate::currentDate());
        saleDelivery_->registerWith(registry_, IssueDeliveryServlet::pathBeside(sale->servletPath));
        // One-step settlement beside the delivery servlet; the address book on the bill servlet.
        saleBill_ = std::make_unique<SaleBillServlet>(*sessions_, *saleDelivery_);
        saleBill_->registerWith(registry_, IssueDeliveryServlet::pathBeside(sale->servletPath));
    } else if (sale) {
        // An M3 market's sale mode speaks the M3 protocols over its own book, beside the
        // same listing board and settings.
        saleTrade_ = std::make_unique<IssueTradeServlet>(*sessions_, QDate::currentDate(), IssueTradeServlet::saleCommodities());
        saleListings_ = std::make_unique<SaleListingBook>(*saleTrade_);
        saleM3_ = std::make_unique<IssueM3Servlet>(*sessions_, *saleTrade_);
        saleM3_->setSaleMarket();
        // "order_submit" lists and picks in the listing book; a named listing already taken
        // is refused as this server refuses it.
        saleListings_->setGoneListingCode(-1681);
        saleM3_->setOrderPlacer([book = saleListings_.get(), wordless = options_.emptyPickMessage](const XmlRequest& r) {
            if (wordless && r.value(QStringLiteral("OPT")) == QLatin1String("2"))
                return XmlReply::failure(r.protocol, -1681, QStringLiteral(""));
            return book->order(r);
        });
        saleM3_->registerWith(registry_, sale->servletPath);
        saleListings_->registerWith(registry_, sale->servletPath);
        if (options_.saleH5)
            saleListings_->setSitePages(
                [this] { return addresses().tradeBase() + QLatin1String(SaleBillServlet::kDeliverySitePath); },
                [this] { return addresses().tradeBase() + QLatin1String(SaleBillServlet::kStoreSitePath); });
        saleM3Subscribe_ = std::make_unique<IssueM3SubscribeServlet>(*sessions_, QDate::currentDate(),
                                                                     IssueM3SubscribeServlet::Market::Sale);
        saleM3Subscribe_->registerWith(registry_, sale->servletPath);
        saleM3Bills_ = std::make_unique<IssueM3BillBook>(*sessions_, QDate::currentDate(), IssueM3BillBook::Market::Sale);
        saleM3Bills_->registerWith(registry_, sale->servletPath);
    }
    if (const TradeMode* quote = data_.mode(QStringLiteral("3")); quote && data_.market.isM6) {
        quoteM6Path_ = quote->servletPath;
        quoteM6_->registerWith(registry_, quoteM6Path_);
    } else if (quote) {
        // An M3 market's quote mode speaks the M3 protocols over the same books.
        quoteM3_ = std::make_unique<QuoteM3Servlet>(*quoteM6_, *sessions_, [this] {
            return quote_ ? quote_->commoditiesOf(QLatin1String(QuoteTradeServlet::marketID())) : QList<QuoteCommodity>();
        });
        quoteM3Path_ = quote->servletPath;
        quoteM3_->registerWith(registry_, quoteM3Path_);
    }
    if (const TradeMode* react = data_.mode(QStringLiteral("11")); react && data_.market.isM6) {
        const auto reactMarket = [this] {
            return quote_ ? quote_->commoditiesOf(QLatin1String(ReactTradeServlet::marketID())) : QList<QuoteCommodity>();
        };
        reactBook_ = std::make_unique<QuoteTradeServlet>(*sessions_, reactMarket, QDate::currentDate());
        reactM6_ = std::make_unique<ReactTradeServlet>(*reactBook_, *sessions_, reactMarket);
        reactM6Path_ = react->servletPath;
        reactM6_->registerWith(registry_, reactM6Path_);
        // The delivery server sits beside the trade servlet, its path "delivery" for "trade".
        reactDelivery_ = std::make_unique<ReactDeliveryServlet>(*reactM6_, *reactBook_, *sessions_, reactMarket);
        reactDelivery_->registerWith(registry_, QString(reactM6Path_).replace(QStringLiteral("trade"), QStringLiteral("delivery")));
    }
    if (const TradeMode* bank = data_.mode(QStringLiteral("6"))) bankPath_ = bank->servletPath;
    if (const TradeMode* bank = data_.mode(QStringLiteral("6")); bank && data_.market.isM6) {
        bankM6Path_ = bank->servletPath;
        bankM6_->registerWith(registry_, bank->servletPath);
    }
    // An M3 market's bank speaks the M3 protocols over the same fund passwords.
    if (const TradeMode* bank = data_.mode(QStringLiteral("6")); bank && !data_.market.isM6) {
        bankM3_ = std::make_unique<BankM3Servlet>(*bankM6_, *sessions_);
        bankM3_->registerWith(registry_, bank->servletPath);
    }
    if (const TradeMode* bank = data_.mode(QStringLiteral("6")); bank && data_.market.isM6)
        bankM6Funds_->registerWith(registry_, bank->servletPath);
    if (const TradeMode* bank = data_.mode(QStringLiteral("6")); bank && data_.market.isM6) {
        bankM6Contracts_ = std::make_unique<BankM6ContractServlet>(*bankM6_, *bankM6Funds_, data_,
                                                                   [this] { return addresses().tradeBase(); });
        bankM6Contracts_->registerWith(registry_, bank->servletPath);
    }
    if (data_.market.isM6) {
        // One account per trader: the report server states the time-bargain book's account.
        funds_->setM6Account([servlet = timebargainM6_.get()](const QString& trader) {
            const M6TradeServlet::Account a = servlet->account(trader);
            return TraderFunds::Totals{a.equity, a.available, a.floating, a.goods};
        });
    }
    funds_->registerWith(registry_);
    userCentre_->registerWith(registry_);
    tradeManager_->registerWith(registry_);
    if (data_.market.isM6) {
        // The M6 clients hear of their deals from the message service, one notice a deal.
        for (M6TradeServlet* market : {timebargainM6_.get(), directSellM6_.get()})
            if (market) market->book().setDealListener([notices = tradeManager_.get()](const QString& trader, const M6Deal& d) {
                notices->noteDeal(trader, QStringLiteral("成交通知"), dealNotice(d));
            });
    }
    if (options_.stampsFrom > 0) {
        for (M6TradeServlet* market : {timebargainM6_.get(), directSellM6_.get(), directSellM3Market_.get()})
            if (market) market->book().startStampsAt(options_.stampsFrom);
        for (M3TradeServlet* market : {timebargainM3_.get(), directSellM3_.get()})
            if (market) market->startStampsAt(options_.stampsFrom);
        // The quote books serve both generations (the M3 servlet answers over the M6 book).
        for (QuoteTradeServlet* book : {quoteM6_.get(), reactBook_.get()})
            if (book) book->startStampsAt(options_.stampsFrom);
        for (IssueTradeServlet* market : {issueTrade_.get(), saleTrade_.get()})
            if (market) market->startStampsAt(options_.stampsFrom);
        if (turnDate_) turnDate_->startStampsAt(options_.stampsFrom);
    }
    installRoutes();
}

DemoExchange::~DemoExchange()
{
    stop();
}

Addresses DemoExchange::addresses() const
{
    return Addresses{options_.host, tradePort_, quotePort()};
}

int DemoExchange::quotePort() const
{
    return quote_ ? quote_->port() : options_.quotePort;
}

QString DemoExchange::configUrl() const
{
    return QStringLiteral("http://%1:%2%3").arg(options_.host).arg(configPort_).arg(QLatin1String(configPath()));
}

bool DemoExchange::cutsReplyTo(const XmlRequest& request) const
{
    static const QStringList kMovements = {QStringLiteral("in_funds"), QStringLiteral("out_funds"),
                                           QStringLiteral("funds_transfer")};
    if (options_.loseAnswersOf.contains(request.protocol)) return true;
    return options_.cutBankMoneyReplies && !bankM6Path_.isEmpty() && request.path == bankM6Path_ &&
           kMovements.contains(request.protocol);
}

bool DemoExchange::refusesOnce(const XmlRequest& request)
{
    if (!options_.refuseOnceOf.contains(request.protocol)) return false;
    QMutexLocker lock(&refusedMutex_);
    if (refused_.contains(request.protocol)) return false;
    refused_.append(request.protocol);
    return true;
}

QByteArray DemoExchange::oversizedText(qint64 bytes, bool gb18030)
{
    // A sentence of two-byte characters (three in UTF-8) and a line break every few, so the
    // text is long in both directions; cut on a whole character, padded with ASCII.
    const QString sentence = QStringLiteral("服务器返回了一段很长很长的出错信息，");
    QByteArray unit;
    for (int i = 0; i < 8; ++i) unit += gb18030 ? toGB18030(sentence) : sentence.toUtf8();
    unit += '\n';
    QByteArray out;
    out.reserve(bytes);
    while (out.size() + unit.size() <= bytes) out += unit;
    const int width = gb18030 ? 2 : 3;
    const QByteArray one = gb18030 ? toGB18030(QStringLiteral("长")) : QStringLiteral("长").toUtf8();
    while (out.size() + width <= bytes) out += one;
    while (out.size() < bytes) out += '.';
    return out;
}

QByteArray DemoExchange::asSentBinary(QByteArray body) const
{
    // type (16 bits), return code (64 bits), message count (16 bits) and the message.
    constexpr qsizetype kHead = 2 + 8 + 2;
    if (options_.oversizedMessage <= 0 || body.size() < kHead) return body;
    const auto* b = reinterpret_cast<const uchar*>(body.constData());
    const qint64 code = qFromBigEndian<qint64>(b + 2);
    if (code >= 0) return body;
    const quint16 count = qFromBigEndian<quint16>(b + 10);
    if (body.size() < kHead + count) return body;
    const QByteArray message = oversizedText(qMin<qint64>(options_.oversizedMessage, 65535), false);
    QByteArray out = body.left(kHead) + message + body.mid(kHead + count);
    qToBigEndian<quint16>(static_cast<quint16>(message.size()), out.data() + 10);
    return out;
}

namespace {
bool isDirectSellM6Commodities(const XmlRequest& request, const QString& path)
{
    return !path.isEmpty() && request.path == path && request.protocol == QLatin1String("commodity_query");
}
} // namespace

bool DemoExchange::isBankMovement(const XmlRequest& request) const
{
    static const QStringList kMovements = {
        QStringLiteral("in_funds"),           QStringLiteral("out_funds"),          QStringLiteral("funds_transfer"),
        QStringLiteral("regest_bank"),        QStringLiteral("delete_regest_bank"), QStringLiteral("set_primary_bankid"),
        QStringLiteral("change_userinfo"),    QStringLiteral("in_out_funds"),
    };
    return !bankPath_.isEmpty() && request.path == bankPath_ && kMovements.contains(request.protocol);
}

bool DemoExchange::isTradeOrderProtocol(const QString& protocol)
{
    // Both generations' names: M6 "order"/"order_wd", M3 "order_submit"/"order_cancel", the
    // turn-date kinds, condition orders, delivery declarations made and withdrawn (M6
    // "dlvr_order", M3 "delayorder"), the quote and react markets' market and limit orders
    // and delistings (M6 "orders"/"orderx", M3 "order_s"/"order_x") and the react market's
    // delivery application.
    static const QSet<QString> kOrders = {
        QStringLiteral("order"),          QStringLiteral("order_wd"),        QStringLiteral("order_submit"),
        QStringLiteral("order_cancel"),   QStringLiteral("order_submit_no"), QStringLiteral("conditionorder"),
        QStringLiteral("conditionorder_cancle"), QStringLiteral("delayorder_wd"), QStringLiteral("dlvr_wd"),
        QStringLiteral("dlvr_order"),     QStringLiteral("delayorder"),      QStringLiteral("orders"),
        QStringLiteral("orderx"),         QStringLiteral("order_s"),         QStringLiteral("order_x"),
        QStringLiteral("spot_delivery_apply"),
    };
    return kOrders.contains(protocol);
}

bool DemoExchange::isTradeOrder(const XmlRequest& request) const
{
    return (bankPath_.isEmpty() || request.path != bankPath_) && isTradeOrderProtocol(request.protocol);
}

void DemoExchange::stallIfAsked(const XmlRequest& request)
{
    int seconds = 0;
    if (options_.stallDirectSellCommoditiesSeconds > 0 && isDirectSellM6Commodities(request, directSellM6Path_))
        seconds = options_.stallDirectSellCommoditiesSeconds;
    else if (options_.slowBankRepliesSeconds > 0 && isBankMovement(request))
        seconds = options_.slowBankRepliesSeconds;
    else if (options_.slowTradeRepliesSeconds > 0 && isTradeOrder(request))
        seconds = options_.slowTradeRepliesSeconds;
    else if (options_.stallHoldingsSeconds > 0 && (request.protocol == QLatin1String("hold_query") ||
                                                   request.protocol == QLatin1String("holding_query")))
        seconds = options_.stallHoldingsSeconds;
    stallFor(seconds);
}

void DemoExchange::stallFor(int seconds)
{
    if (seconds <= 0) return;
    std::unique_lock<std::mutex> lock(stallMutex_);
    stallWake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopping_; });
}

namespace {

QSet<QString> elementSet(std::initializer_list<const char*> names)
{
    QSet<QString> out;
    for (const char* n : names) out.insert(QLatin1String(n));
    return out;
}

// The answers whose numbers are figures: every query answer of a trader's money, goods,
// orders, deals, listings and quotations, in every market kind and generation. Left out are
// the answers that carry no figure (sign-in, the time, settings, a market's commodity
// table whose codes a module's start needs) and those to an order or a money movement,
// which a client reads for their numbers alone.
const QSet<QString>& figureAnswers()
{
    static const QSet<QString> answers = elementSet({
        "hold_query", "holddetail_query", "query_buyorsell_quantity", "commodity_data_query", "firm_info",
        "my_order_query", "trade_query", "trade_sum_query", "dlvr_quotation", "dlvr_order_query",
        // M3 and turn-date
        "holding_query", "holdpositionbyprice", "query_trade", "query_buy_or_sell_quantity", "conditionorder_query",
        "delay_hq", "delayorder_query",
        // the quote M3 market's holding details (the close-by-holding list) and deals
        "holding_detail_query", "tradequery",
        // the M3 issue market's holding details and subscriptions
        "holding_details_query", "issue_commodity", "issue_commodity_detail", "issue_order_query", "issue_trade_query",
        "reissue_commodity", "h_reissue_commodity",
        // the main page's funds
        "asset_data_query",
        // the banks: their lists, balances, pools and money flows of both generations
        "firm_banks_query", "firm_money_query", "balance_query", "funds_records", "banks_info_query",
        "fundspool_info_query", "fundspool_fundinfo_query", "fee_query", "m_inout_fundsflow_query", "m_fundsflow_query",
        "totalfunds_query", "m_transfer_fundsflow_query",
        // the direct-sell and sale boards, their listings and price histories
        "commodity_bid_query", "pending_order_query", "commodity_hisprice_query", "order_list_query",
        "my_pending_order_query", "sell_commodity_query",
        // the react market's listings and delivery lists
        "spot_pendingorder_query", "delivery_bill_query", "delivery_query",
        // the issue/sale delivery and transfer bills of the M6 markets: what may be
        // delivered or transferred and from which warehouse, the bills and their costs
        "issue_enable_delivery_query", "issue_enable_transfer_query", "issue_warehouse_query", "issue_delivery_query",
        "issue_transfer_query", "issue_delivery_fund_apply", "issue_transfer_fund_apply", "simple_delivery_fund_query",
        // and of the M3 markets: the goods held by commodity and warehouse, the bills and
        // their costs
        "firm_holding_commodity_query", "firm_holding_warehouse_query", "bill_loading_query", "bill_loading_cost_query",
        // the issue market's custody bills, which a custody application sums
        "issue_trust_bill_query",
    });
    return answers;
}

// The numbers in them that are no figure: what names a row, a side, a state, a kind, a
// day or a page, and every count, in either generation's spelling. They stay whole, so a
// client still finds its rows.
const QSet<QString>& noFigureElements()
{
    static const QSet<QString> elements = elementSet({
        "RETCODE", "TC", "UT", "COI", "BS", "HN", "ON", "TN", "TD", "CUD", "ST", "OT", "TT", "HT", "EON", "BT", "SH",
        "OS", "OPT", "OO", "RD", "DT", "WT", "IUM", "OND", "SS", "TM",
        // M3 and turn-date
        "TTLREC", "REW", "CO_I", "OR_N", "TR_N", "H_N", "TYPE", "TY", "SE_F", "STA", "TR_I", "TR_T", "C_F", "N_F",
        "REMAINDAY", "DEADLINE", "O_D", "CONCO_I", "CONTYPE", "CONOPERATOR", "TIME",
        // the quote M3 market's long names under the same protocols
        "O_T", "H_NO", "H_ID", "T_N", "HL_N", "OTHER_ID", "OR_T", "C_STA",
        // the banks: bank, pool, flow and account numbers, and the yes/no of what a bank asks
        "BK_ID", "BKID", "BI", "TBI", "T_B", "FPID", "FID", "IID", "ION", "SN", "AA", "RAN", "SBI", "CTI", "IOTY", "FBT",
        "C_T", "M_NU", "R_NU", "FFI", "TFI", "HAS_P", "ASK_B_P", "ASK_F_P", "IMD", "IMI", "IMO", "IMR", "IQB", "ISB",
        "IR", "IIBP", "IIFP", "OIBP", "OIFP", "QBIBP", "QBIFP", "RIBP", "RIFP", "DIBP", "DIFP", "STT", "ETT",
        // the boards: the step counter, the batch, the mode, a reload, the page's ends and size
        "C", "BD", "BPD", "PS", "RP", "EN", "T",
        // the react lists: sides, kinds, parts and numbers of listings and deliveries
        "BDSP", "SDSP", "BSG", "SG", "SSG", "QS", "ALPT", "AMPT", "DLPT", "DMPT", "DN", "DAN", "BII", "DTY",
        // the M3 issue market: kinds, numbers and stamps of subscriptions and placements
        "CT_S", "FE_A", "SFE_A", "RE_T", "S_N", "E_N", "JYMSBH", "SCBH", "ZJCBH", "BH",
        // the bills: bill, application, warehouse and counterpart numbers, states and flags
        "DAI", "TAI", "WHI", "ABI", "DS", "IN", "B_ID", "B_STA", "I_N", "C_F_ID", "WA_I",
    });
    return elements;
}

// The answers that spell a figure with a name another answer gives a code, or a code with
// a name other answers give a figure.
const QHash<QString, QSet<QString>>& figuresOfAnswer()
{
    // A holding's side, kind and state: a client must not make one up from a word.
    static const QSet<QString> holdingCodes = elementSet({"BS", "TY", "TYPE", "STA", "ST"});
    static const QHash<QString, QSet<QString>> figures = {
        // the main page's capital
        {QStringLiteral("asset_data_query"), elementSet({"TC"})},
        {QStringLiteral("hold_query"), holdingCodes},
        {QStringLiteral("holding_query"), holdingCodes},
        {QStringLiteral("holddetail_query"), holdingCodes},
        {QStringLiteral("holding_detail_query"), holdingCodes},
        {QStringLiteral("holding_details_query"), holdingCodes},
        {QStringLiteral("holdpositionbyprice"), holdingCodes},
    };
    return figures;
}

// Codes that another answer spells as a figure: the open/close sign (a funds figure in
// the M3 funds answer) and the close mode (a funds figure in the M6 one).
const QHash<QString, QSet<QString>>& codesOfAnswer()
{
    static const QHash<QString, QSet<QString>> codes = {
        {QStringLiteral("my_order_query"), elementSet({"OC", "CM"})},
        {QStringLiteral("trade_query"), elementSet({"OC"})},
        // a react listing's sell flag and a bank flow's direction
        {QStringLiteral("spot_pendingorder_query"), elementSet({"SP"})},
        // whether a board's listings page is the whole list (an amount in a subscription)
        {QStringLiteral("order_list_query"), elementSet({"IC"})},
        {QStringLiteral("pending_order_query"), elementSet({"IC"})},
        {QStringLiteral("my_pending_order_query"), elementSet({"IC"})},
        {QStringLiteral("m_inout_fundsflow_query"), elementSet({"OT"})},
    };
    return codes;
}

// The figures of a list the answer carries as JSON in one element (the boards' listings):
// each member's price and quantities.
const QSet<QString>& jsonFigures()
{
    static const QSet<QString> keys = elementSet({"OP", "OQ", "SQ", "P", "Q"});
    return keys;
}

// Rewrites each figure of a list carried as JSON (figure: the figure's text -> as sent).
QString withJsonFigures(const QString& json, const std::function<QString(const QString&)>& figure)
{
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return json;
    QJsonArray rows = doc.array();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).isObject()) continue;
        QJsonObject row = rows.at(i).toObject();
        for (const QString& key : row.keys())
            if (jsonFigures().contains(key) && !row.value(key).toString().isEmpty())
                row.insert(key, figure(row.value(key).toString()));
        rows.replace(i, row);
    }
    // Every character beyond ASCII as a JSON escape: some markets read the list as ASCII
    // text and drop one holding any other byte, and the word must reach their rows too.
    const QString json8 = QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
    QString ascii;
    ascii.reserve(json8.size());
    for (const QChar c : json8) {
        if (c.unicode() < 0x80) ascii += c;
        else ascii += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return ascii;
}

QString xmlUnescape(QString text)
{
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString xmlEscaped(QString text)
{
    text.replace(QStringLiteral("&"), QStringLiteral("&amp;"));
    text.replace(QStringLiteral("<"), QStringLiteral("&lt;"));
    text.replace(QStringLiteral(">"), QStringLiteral("&gt;"));
    text.replace(QStringLiteral("'"), QStringLiteral("&apos;"));
    text.replace(QStringLiteral("\""), QStringLiteral("&quot;"));
    return text;
}

// Rewrites each figure of an answer (figure: the number's text -> as sent); what names a
// row, a code, a stamp or a count stays as it is.
QByteArray withFigures(const QByteArray& body, const QSet<QString>& codes, const QSet<QString>& figures,
                       const std::function<QString(const QString&)>& figure)
{
    static const QRegularExpression number(QStringLiteral("<([A-Z_]+)>\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))\\s*</\\1>"));
    const QString text = fromGB18030(body);
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        const QString tag = m.captured(1);
        const bool isFigure = figures.contains(tag) || (!noFigureElements().contains(tag) && !codes.contains(tag));
        out += isFigure ? QStringLiteral("<%1>%2</%1>").arg(tag, figure(m.captured(2))) : m.captured(0);
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    // A list carried as JSON text in one element.
    static const QRegularExpression json(QStringLiteral("<DA>(\\[.*?\\])</DA>"));
    const QRegularExpressionMatch m = json.match(out);
    if (m.hasMatch())
        out.replace(m.capturedStart(1), m.capturedLength(1), xmlEscaped(withJsonFigures(xmlUnescape(m.captured(1)), figure)));
    return toGB18030(out);
}

// A number as a centre that formats it for people writes it: its whole part grouped in
// thousands, its sign and decimals as they were ("-1234567.5" is "-1,234,567.5").
QString groupedFigure(const QString& number)
{
    const qsizetype digits = number.startsWith(u'-') || number.startsWith(u'+') ? 1 : 0;
    qsizetype point = number.indexOf(u'.');
    if (point < 0) point = number.size();
    QString out = number.left(digits);
    const QString whole = number.mid(digits, point - digits);
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += u',';
        out += whole.at(i);
    }
    return out + number.mid(point);
}

// The codes of the query answers: sides, order, holding and deal kinds, states and the
// age of a holding (today's or an earlier day's), in either generation's spelling.
const QSet<QString>& codeElements()
{
    static const QSet<QString> elements = elementSet({
        "BS", "TY", "TYPE", "SE_F", "OPT", "BT", "C_F", "CONTYPE", "CONOPERATOR", "IOTY", "DTY", "DT", "O_T", "OR_T",
        "TT", "ST", "OS", "STA", "C_STA", "DS", "B_STA", "T_F", "H_T",
        // the quote markets' order kind and every market's deal kind
        "OTY", "TRT", "TR_T",
    });
    return elements;
}

// Answers in which a name of codeElements() is no code: the boards' ST is their stamp.
const QHash<QString, QSet<QString>>& notCodesOfAnswer()
{
    static const QSet<QString> stamp = elementSet({"ST"});
    static const QHash<QString, QSet<QString>> names = {
        {QStringLiteral("order_list_query"), stamp},
        {QStringLiteral("pending_order_query"), stamp},
        {QStringLiteral("my_pending_order_query"), stamp},
    };
    return names;
}

// Every code of the answer, a whole number of one or two digits, rewritten (rewrite: its
// digits -> as sent).
QByteArray withCodes(const QString& protocol, const QByteArray& body, const std::function<QString(const QString&)>& rewrite)
{
    static const QRegularExpression code(QStringLiteral("<([A-Z_]+)>\\s*(\\d{1,2})\\s*</\\1>"));
    const QSet<QString> notCodes = notCodesOfAnswer().value(protocol);
    // Codes only some answers spell under these names (an open/close sign, a close mode, a
    // sell flag, a money flow's direction); the whole-list flag of a board is no code.
    QSet<QString> codes = codesOfAnswer().value(protocol);
    codes.remove(QStringLiteral("IC"));
    const QString text = fromGB18030(body);
    QString out;
    out.reserve(text.size());
    qsizetype at = 0;
    for (auto it = code.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(at, m.capturedStart() - at);
        const QString tag = m.captured(1);
        const bool isCode = (codeElements().contains(tag) && !notCodes.contains(tag)) || codes.contains(tag);
        out += isCode ? QStringLiteral("<%1>%2</%1>").arg(tag, rewrite(m.captured(2))) : m.captured(0);
        at = m.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return toGB18030(out);
}

// Every code made one no table knows.
QByteArray withUnknownCodes(const QString& protocol, const QByteArray& body)
{
    return withCodes(protocol, body, [](const QString&) { return QStringLiteral("97"); });
}

// Every code written with a leading zero: the same integer.
QByteArray withPaddedCodes(const QString& protocol, const QByteArray& body)
{
    return withCodes(protocol, body, [](const QString& digits) { return QLatin1Char('0') + digits; });
}

// The whole numbers of the named elements written with two decimals ("5" as "5.00", "1,200"
// as "1,200.00"); any other text (a decimal already, NaN, a word) stays as it was.
QByteArray withDecimalQuantities(const QByteArray& body, const QStringList& elements)
{
    const QRegularExpression whole(QStringLiteral("<(%1)>\\s*(-?[0-9,]+)\\s*</\\1>").arg(elements.join(u'|')));
    QString text = fromGB18030(body);
    text.replace(whole, QStringLiteral("<\\1>\\2.00</\\1>"));
    return toGB18030(text);
}

// The quantities of the order, deal, holding and delay answers that --quantity-zeros
// writes larger, by protocol (both generations' element names).
const QHash<QString, QStringList>& largeQuantityElements()
{
    static const QHash<QString, QStringList> elements = {
        {QStringLiteral("my_order_query"), {QStringLiteral("OQ"), QStringLiteral("BAL"), QStringLiteral("QTY")}},
        {QStringLiteral("trade_query"), {QStringLiteral("TQ")}},
        {QStringLiteral("query_trade"), {QStringLiteral("QTY")}},
        {QStringLiteral("delay_hq"),
         {QStringLiteral("BQ"), QStringLiteral("SQ"), QStringLiteral("TTQ"), QStringLiteral("TQ"), QStringLiteral("SQTY")}},
        {QStringLiteral("hold_query"), {QStringLiteral("HQ")}},
        {QStringLiteral("holddetail_query"), {QStringLiteral("HQ")}},
    };
    return elements;
}

// The whole quantities of the named elements with zeros written after their digits ("2"
// as "200000" for five); 0 and any other text (a decimal, NaN, a word) stay as they were.
QByteArray withLargeQuantities(const QByteArray& body, const QStringList& elements, int zeros)
{
    const QRegularExpression whole(QStringLiteral("<(%1)>\\s*(-?[1-9][0-9]*)\\s*</\\1>").arg(elements.join(u'|')));
    QString text = fromGB18030(body);
    text.replace(whole, QStringLiteral("<\\1>\\2%1</\\1>").arg(QString(zeros, u'0')));
    return toGB18030(text);
}

} // namespace

QByteArray DemoExchange::asSent(const XmlRequest& request, QByteArray body) const
{
    if (options_.quantityZeros > 0) {
        const auto large = largeQuantityElements().constFind(request.protocol);
        if (large != largeQuantityElements().constEnd()) body = withLargeQuantities(body, *large, options_.quantityZeros);
    }
    if (options_.decimalQuantities) {
        if (!directSellM6Path_.isEmpty() && request.path == directSellM6Path_ && request.protocol == QLatin1String("hold_query"))
            body = withDecimalQuantities(body, {QStringLiteral("HQ"), QStringLiteral("OFQ"), QStringLiteral("GQ"),
                                                QStringLiteral("DQ")});
        else if (!saleM6Path_.isEmpty() && request.path == saleM6Path_ && request.protocol == QLatin1String("commodity_query"))
            body = withDecimalQuantities(body, {QStringLiteral("MQM")});
    }
    if (figureAnswers().contains(request.protocol)) {
        // One place for every query answer: the switches reach each reply kind alike.
        if (options_.unknownCodes) body = withUnknownCodes(request.protocol, body);
        else if (options_.paddedCodes) body = withPaddedCodes(request.protocol, body);
        const QSet<QString> codes = codesOfAnswer().value(request.protocol);
        const QSet<QString> figures = figuresOfAnswer().value(request.protocol);
        if (options_.nanFigures || options_.wordFigures) {
            const QString unreadable = options_.nanFigures ? QStringLiteral("NaN") : QStringLiteral("十二点五");
            body = withFigures(body, codes, figures, [&unreadable](const QString&) { return unreadable; });
        } else if (options_.groupedFigures) {
            // A holding's side, kind and state are figures to the unreadable switches only.
            body = withFigures(body, codes, {}, groupedFigure);
        }
    }
    if (options_.emptyBankMessages && isBankMovement(request)) {
        // The tags are ASCII in the answer's encoding; RESULT holds each once, first.
        const qsizetype code = body.indexOf("<RETCODE>");
        const qsizetype open = body.indexOf("<MESSAGE>");
        const qsizetype close = open < 0 ? -1 : body.indexOf("</MESSAGE>", open);
        if (code >= 0 && close >= 0 && body.mid(code + 9, 2) == "0<") body = body.left(open + 9) + body.mid(close);
    }
    if (options_.oversizedMessage > 0) {
        // The tags are ASCII in the answer's encoding; RESULT holds each once, first.
        const qsizetype code = body.indexOf("<RETCODE>");
        const qsizetype open = body.indexOf("<MESSAGE>");
        const qsizetype close = open < 0 ? -1 : body.indexOf("</MESSAGE>", open);
        if (code >= 0 && close >= 0 && body.mid(code + 9, 1) == "-") {
            static QMutex cacheMutex;
            static QByteArray cached;
            QByteArray message;
            {
                QMutexLocker lock(&cacheMutex);
                if (cached.size() != options_.oversizedMessage) cached = oversizedText(options_.oversizedMessage, true);
                message = cached;
            }
            body = body.left(open + 9) + message + body.mid(close);
        }
    }
    if (options_.oversizedDirectSellCommodities > 0 && isDirectSellM6Commodities(request, directSellM6Path_)) {
        // Rows of commodities no market lists, before the list closes; IDs from 900000.
        const qsizetype end = body.lastIndexOf("</RESULTLIST>");
        if (end >= 0) {
            QByteArray rows;
            rows.reserve(qsizetype(options_.oversizedDirectSellCommodities) * 64);
            for (int i = 0; i < options_.oversizedDirectSellCommodities; ++i) {
                const QByteArray id = QByteArray::number(900000 + i);
                rows += "<REC><COI>" + id + "</COI><CON>X" + id + "</CON><CS>0</CS><CTS>1</CTS></REC>";
            }
            body.insert(end, rows);
        }
        return body;
    }
    static const QStringList kTimes = {QStringLiteral("systime_query"), QStringLiteral("sys_time_query")};
    if (!options_.timeWithoutTradeDay || !kTimes.contains(request.protocol)) return body;
    // The tags are ASCII in the answer's encoding, and a time answer holds each once.
    for (const QByteArray tag : {QByteArray("TD"), QByteArray("DAY")}) {
        const qsizetype open = body.indexOf("<" + tag + ">");
        if (open < 0) continue;
        const QByteArray closing = "</" + tag + ">";
        const qsizetype close = body.indexOf(closing, open);
        if (close >= 0) body.remove(open, close + closing.size() - open);
    }
    return body;
}

void DemoExchange::installRoutes()
{
    // Reuse addresses in TIME_WAIT, but never share a port with a running exchange: a
    // stale one left behind would otherwise answer half of the requests.
    auto reuseAddressOnly = [](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<char*>(&yes), sizeof(yes));
    };
    config_->set_socket_options(reuseAddressOnly);
    trade_->set_socket_options(reuseAddressOnly);
    // Held logos each keep a worker: the logons and queries beside them still need theirs.
    if (options_.stallLogosSeconds > 0) trade_->new_task_queue = [] { return new httplib::ThreadPool(256); };

    config_->Get(configPath(), [this](const httplib::Request&, httplib::Response& res) {
        const QByteArray body = configDocumentBytes(data_, addresses());
        res.set_content(body.constData(), static_cast<size_t>(body.size()), "text/html;charset=GB18030");
    });

    auto xml = [this](const httplib::Request& req, httplib::Response& res) {
        // The quote servlet also takes byte-coded requests, told from XML by their type.
        if (!quoteM6Path_.isEmpty() && QString::fromStdString(req.path) == quoteM6Path_ &&
            req.get_header_value("Content-Type").rfind("application/octet-stream", 0) == 0) {
            const QByteArray body =
                asSentBinary(quoteM6_->answerBinary(QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size()))));
            res.set_content(body.constData(), static_cast<size_t>(body.size()), "application/octet-stream");
            return;
        }
        if (!quoteM3Path_.isEmpty() && QString::fromStdString(req.path) == quoteM3Path_ &&
            req.get_header_value("Content-Type").rfind("application/octet-stream", 0) == 0) {
            const QByteArray body =
                asSentBinary(quoteM3_->answerBinary(QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size()))));
            res.set_content(body.constData(), static_cast<size_t>(body.size()), "application/octet-stream");
            return;
        }
        if (!reactM6Path_.isEmpty() && QString::fromStdString(req.path) == reactM6Path_ &&
            req.get_header_value("Content-Type").rfind("application/octet-stream", 0) == 0) {
            const QByteArray body =
                asSentBinary(reactM6_->answerBinary(QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size()))));
            res.set_content(body.constData(), static_cast<size_t>(body.size()), "application/octet-stream");
            return;
        }
        XmlRequest parsed = XmlRequest::parse(QByteArray(req.body.data(), static_cast<qsizetype>(req.body.size())));
        parsed.path = QString::fromStdString(req.path);
        const QByteArray body =
            refusesOnce(parsed)
                ? XmlReply::failure(parsed.protocol, -1, QStringLiteral("服务暂时不可用，请稍后再试")).encoded()
                : asSent(parsed, registry_.answer(parsed).encoded());
        stallIfAsked(parsed);
        if (cutsReplyTo(parsed)) {
            // Acted on above; the client gets a closed connection and no body.
            res.status = 444;
            res.set_header("Connection", "close");
            return;
        }
        res.set_content(body.constData(), static_cast<size_t>(body.size()), "text/xml;charset=GBK");
    };
    trade_->Post(".*", xml);

    // Pictures of the file server: the market logo and one icon per trade mode.
    trade_->Get(R"(/file/images/([A-Za-z0-9_]+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
        const QString name = QString::fromStdString(req.matches[1]);
        uint32_t colour = 0;
        if (name == QStringLiteral("market_") + data_.market.id) {
            stallFor(options_.stallLogosSeconds);
            colour = 0xe72f2e;
        } else if (name.startsWith(QStringLiteral("mode_")) && data_.mode(name.mid(5))) {
            static const uint32_t palette[] = {0x2e7de7, 0x2ea84f, 0xe79a2e, 0x8e44ad, 0x16a085, 0xc0392b, 0x34495e};
            colour = palette[qHash(name) % (sizeof(palette) / sizeof(palette[0]))];
        } else {
            res.status = 404;
            return;
        }
        const QByteArray png = pngBadge(96, colour);
        res.set_content(png.constData(), static_cast<size_t>(png.size()), "image/png");
    });
    // History K-line files of the quotation server, on the HTTP port it announces.
    trade_->Get(R"(/([^/]+)/([^/]+)/(day|5min)/([0-9]{1,5})\.zip)", [this](const httplib::Request& req, httplib::Response& res) {
        const QByteArray file =
            quote_ ? quote_->historyFile(QString::fromStdString(req.matches[1]), QString::fromStdString(req.matches[2]),
                                         QString::fromStdString(req.matches[3]), std::stoi(req.matches[4]))
                   : QByteArray();
        if (file.isEmpty()) {
            res.status = 404;
            return;
        }
        res.set_content(file.constData(), static_cast<size_t>(file.size()), "application/zip");
    });
    // A notice's page on the news-detail path, and the account-opening page.
    trade_->Get(data_.newsDetailPath.toStdString() + R"(/([0-9]+)\.html)", [this](const httplib::Request& req, httplib::Response& res) {
        const QString page = userCentre_->noticePage(QString::fromStdString(req.matches[1]).toInt());
        if (page.isEmpty()) {
            res.status = 404;
            return;
        }
        res.set_content(page.toStdString(), "text/html;charset=utf-8");
    });
    trade_->Get("/open-account/index.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(UserCentreServices::accountOpeningPage().toStdString(), "text/html;charset=utf-8");
    });
    // The web bank the bank mode names, and the page a server shows for an expired session.
    trade_->Get("/webbank/index.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(TradeManagerProtocols::webBankPage().toStdString(), "text/html;charset=utf-8");
    });
    trade_->Get("/webbank/nosession.jsp", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(TradeManagerProtocols::sessionExpiredPage().toStdString(), "text/html;charset=utf-8");
    });
    // The sale market's delivery and store-bill sites, showing what they were opened with.
    trade_->Get(SaleBillServlet::kDeliverySitePath, [](const httplib::Request& req, httplib::Response& res) {
        const QString query = QString::fromStdString(req.target).section(u'?', 1);
        res.set_content(SaleBillServlet::sitePage(QStringLiteral("交收"), query).toStdString(), "text/html;charset=utf-8");
    });
    trade_->Get(SaleBillServlet::kStoreSitePath, [](const httplib::Request& req, httplib::Response& res) {
        const QString query = QString::fromStdString(req.target).section(u'?', 1);
        res.set_content(SaleBillServlet::sitePage(QStringLiteral("商城提货"), query).toStdString(), "text/html;charset=utf-8");
    });
    // The M3 issue market's bill-management site (named while the web option is on),
    // showing what it was opened with.
    trade_->Get("/web-delivery/index.html", [](const httplib::Request& req, httplib::Response& res) {
        const QString query = QString::fromStdString(req.target).section(u'?', 1);
        res.set_content(SaleBillServlet::sitePage(QStringLiteral("提货单管理"), query).toStdString(),
                        "text/html;charset=utf-8");
    });
    // The page the update button opens.
    trade_->Get("/file/download/index.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html><head><meta charset='utf-8'><title>qorv-client</title></head>"
                        "<body><p>The demo exchange serves the newest build already.</p></body></html>",
                        "text/html;charset=utf-8");
    });
}

bool DemoExchange::start(QString* error)
{
    const std::string host = options_.host.toStdString();
    auto bind = [&](httplib::Server& server, int wanted, int& bound) {
        if (wanted == 0) {
            bound = server.bind_to_any_port(host);
            return bound > 0;
        }
        bound = wanted;
        return server.bind_to_port(host, wanted);
    };
    if (!bind(*config_, options_.configPort, configPort_)) {
        if (error) *error = QStringLiteral("cannot listen on %1:%2").arg(options_.host).arg(options_.configPort);
        return false;
    }
    if (!bind(*trade_, options_.tradePort, tradePort_)) {
        if (error) *error = QStringLiteral("cannot listen on %1:%2").arg(options_.host).arg(options_.tradePort);
        config_->stop();
        return false;
    }
    QuoteOptions quote;
    quote.host = options_.host;
    quote.port = options_.quotePort;
    quote.seed = options_.quoteSeed;
    quote.tickMinMs = options_.quoteTickMinMs;
    quote.tickMaxMs = options_.quoteTickMaxMs;
    quote.turnDateMarket = turnDate_ != nullptr;
    quote.tradeAllHours = options_.tradeAllHours;
    quote.extraQuoteMarkets = options_.extraQuoteMarkets;
    quote_ = std::make_unique<QuoteSocket>(quote);
    if (!quote_->start(error)) {
        quote_.reset();
        config_->stop();
        trade_->stop();
        return false;
    }
    // The time-bargain book trades on the quotation socket's market (one market for the
    // trader: the order form's last, high and low are the quotation screens').
    timebargainM6_->setPriceFeed([quote = quote_.get()](const QString& id) -> std::optional<M6TradeServlet::FeedQuote> {
        const auto snap = quote->snapshot(id);
        if (!snap) return std::nullopt;
        return M6TradeServlet::FeedQuote{snap->price, snap->high, snap->low};
    });
    configThread_ = std::thread([this] { config_->listen_after_bind(); });
    tradeThread_ = std::thread([this] { trade_->listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while ((!config_->is_running() || !trade_->is_running()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return config_->is_running() && trade_->is_running();
}

void DemoExchange::stop()
{
    {
        std::lock_guard<std::mutex> lock(stallMutex_);
        stopping_ = true;
    }
    stallWake_.notify_all();
    if (config_) config_->stop();
    if (trade_) trade_->stop();
    if (configThread_.joinable()) configThread_.join();
    if (tradeThread_.joinable()) tradeThread_.join();
    if (timebargainM6_) timebargainM6_->setPriceFeed({});
    if (quote_) quote_->stop();
}

} // namespace demo
