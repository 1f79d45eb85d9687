#include "M6TradeServlet.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

QDate weekdayFrom(QDate day)
{
    while (day.dayOfWeek() > 5) day = day.addDays(1);
    return day;
}

} // namespace

QList<M6Commodity> M6TradeServlet::timebargainCommodities()
{
    // One commodity per trade mode 0 to 4 and a long-priced one; the quotation socket's market 41
    // shows the first three.
    return {
        {QStringLiteral("410001"), QStringLiteral("黄金延期"), QStringLiteral("0"), true, false, 452.30, 0.05, 2, 1000},
        {QStringLiteral("410002"), QStringLiteral("白银延期"), QStringLiteral("1"), false, true, 5630, 1, 0, 15},
        {QStringLiteral("410003"), QStringLiteral("铂金延期"), QStringLiteral("2"), true, false, 218.40, 0.05, 2, 1000},
        {QStringLiteral("410004"), QStringLiteral("钯金延期"), QStringLiteral("3"), false, true, 301.50, 0.05, 2, 1000},
        {QStringLiteral("410005"), QStringLiteral("铜延期"), QStringLiteral("4"), true, true, 68350, 10, 0, 5},
        // A price with more significant digits than single precision holds (1234567.85 as a
        // float is 1234567.875): a screen that passes it through a float shows it wrongly.
        {QStringLiteral("410006"), QStringLiteral("金条延期"), QStringLiteral("0"), false, false, 1234567.85, 0.05, 2, 1},
    };
}

QList<M6Commodity> M6TradeServlet::directSellCommodities()
{
    QList<M6Commodity> list = {
        {QStringLiteral("120001"), QStringLiteral("大红袍茶饼"), QStringLiteral("0"), true, false, 268.00, 0.01, 2, 1},
        {QStringLiteral("120002"), QStringLiteral("普洱熟茶"), QStringLiteral("1"), false, true, 158.50, 0.01, 2, 1},
        {QStringLiteral("120003"), QStringLiteral("东北大米"), QStringLiteral("2"), true, false, 5.20, 0.01, 2, 100},
        {QStringLiteral("120004"), QStringLiteral("五常香米"), QStringLiteral("3"), false, false, 7.80, 0.01, 2, 100},
        {QStringLiteral("120005"), QStringLiteral("新疆棉花"), QStringLiteral("4"), true, false, 15200, 5, 0, 5},
        {QStringLiteral("120006"), QStringLiteral("云南咖啡豆"), QStringLiteral("0"), false, false, 42.30, 0.01, 2, 10},
        {QStringLiteral("120007"), QStringLiteral("武夷岩茶"), QStringLiteral("0"), true, false, 320.00, 0.01, 2, 1},
    };
    list[5].suspended = true;
    list[6].unlisted = true;
    return list;
}

QList<M6Commodity> M6TradeServlet::directSellCommodities(int boardRows)
{
    QList<M6Commodity> list = directSellCommodities();
    int listed = 0;
    for (const M6Commodity& c : list) listed += !c.suspended && !c.unlisted;
    // Goods the market deals in, with a settlement price, tick, decimals and trade unit of
    // their kind; each added commodity takes the next kind and a price of its own.
    struct Kind {
        const char* name;
        double price, tick;
        int decimals, unit;
    };
    static const Kind kinds[] = {{"绿茶", 126.0, 0.01, 2, 1},   {"红茶", 188.0, 0.01, 2, 1},    {"白茶", 240.0, 0.01, 2, 1},
                                 {"粳米", 6.4, 0.01, 2, 100},    {"糯米", 8.1, 0.01, 2, 100},    {"小麦", 2.9, 0.01, 2, 100},
                                 {"玉米", 2.6, 0.01, 2, 100},    {"大豆", 5.3, 0.01, 2, 100},    {"棉纱", 21300, 5, 0, 5},
                                 {"蚕丝", 4520, 1, 0, 5},        {"咖啡豆", 45.6, 0.01, 2, 10},  {"可可豆", 52.8, 0.01, 2, 10}};
    const int kindCount = int(sizeof(kinds) / sizeof(kinds[0]));
    for (int i = 0; listed < boardRows; ++i, ++listed) {
        const Kind& k = kinds[i % kindCount];
        // A spread of a few per cent either side, on the kind's tick.
        const double spread = ((i * 37) % 21 - 10) / 200.0;
        const double price = std::round(k.price * (1 + spread) / k.tick) * k.tick;
        list.append({QStringLiteral("13%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                     QString::fromUtf8(k.name) + QStringLiteral("%1号").arg(i / kindCount + 1), QStringLiteral("0"), false, false,
                     price, k.tick, k.decimals, k.unit});
    }
    return list;
}

QList<M6Commodity> M6TradeServlet::directSellM3Commodities()
{
    QList<M6Commodity> list = directSellCommodities();
    list.append({QString::fromUtf8("１２０００８"), QStringLiteral("祁门红茶"), QStringLiteral("0"), true, false, 188.00,
                 0.01, 2, 1});
    // Traded in pairs of boxes: its orders take an even quantity.
    list.last().quantityStep = 2;
    return list;
}

M6TradeServlet::M6TradeServlet(const TraderSessions& sessions, QDate firstTradeDay, quint32 seed)
    : M6TradeServlet(sessions, firstTradeDay, timebargainCommodities(), seed)
{
}

M6TradeServlet::M6TradeServlet(const TraderSessions& sessions, QDate firstTradeDay, QList<M6Commodity> commodities,
                               quint32 seed)
    : sessions_(sessions), commodities_(std::move(commodities)), tradeDay_(weekdayFrom(firstTradeDay)), random_(seed)
{
    for (const M6Commodity& c : commodities_) {
        last_.insert(c.id, c.settlePrice);
        high_.insert(c.id, c.settlePrice);
        low_.insert(c.id, c.settlePrice);
        volume_.insert(c.id, 0);
    }
}

QList<M6Commodity> M6TradeServlet::commodities() const
{
    QMutexLocker lock(&mutex_);
    return commodities_;
}

bool M6TradeServlet::listCommodity(const QString& id)
{
    QMutexLocker lock(&mutex_);
    for (M6Commodity& c : commodities_) {
        if (c.id != id || !c.unlisted) continue;
        c.unlisted = false;
        return true;
    }
    return false;
}

void M6TradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("systime_query"), [this](const XmlRequest& r) { return systemTime(r); });
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodityInfo(r); });
    registry.add(path, QStringLiteral("directfirm_commodity_query"),
                 [this](const XmlRequest& r) { return directFirmCommodities(r); });
    registry.add(path, QStringLiteral("commodity_data_query"), [this](const XmlRequest& r) { return quotation(r); });
    // The account protocols: orders, withdrawals, deals, holding bills, funds.
    queries_.registerWith(registry, path);
    registry.add(path, QLatin1String(nextTradeDayProtocol()), [this](const XmlRequest& r) { return nextTradeDay(r); });
    registerTrading(registry, path);
}

QString M6TradeServlet::tradeDay() const
{
    QMutexLocker lock(&mutex_);
    return tradeDay_.toString(kDayFormat);
}

QString M6TradeServlet::advanceTradeDay()
{
    QMutexLocker lock(&mutex_);
    tradeDay_ = weekdayFrom(tradeDay_.addDays(1));
    // A new day settles at the last price and starts its range afresh.
    for (M6Commodity& c : commodities_) {
        c.settlePrice = last_.value(c.id);
        high_[c.id] = low_[c.id] = c.settlePrice;
        volume_[c.id] = 0;
    }
    book_.startTradeDay();
    return tradeDay_.toString(kDayFormat);
}

bool M6TradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

const M6Commodity* M6TradeServlet::find(const QString& id) const
{
    for (const M6Commodity& c : commodities_)
        if (c.id == id) return &c;
    return nullptr;
}

QString M6TradeServlet::price(const M6Commodity& c, double value) const
{
    return QString::number(value, 'f', c.decimals);
}

XmlReply M6TradeServlet::systemTime(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QDateTime now = QDateTime::currentDateTime();
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("CUT"), now.toString(QStringLiteral("HH:mm:ss")))
        .result(QStringLiteral("CUD"), now.toString(kDayFormat))
        .result(QStringLiteral("TD"), tradeDay())
        .result(QStringLiteral("NUM"), QString());
    return reply;
}

XmlReply M6TradeServlet::commodityInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("COI"));
    reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    const QString lastTradeDay = tradeDay_.addMonths(3).toString(kDayFormat) + QStringLiteral(" 15:00:00");
    int count = 0;
    for (const M6Commodity& c : commodities_) {
        if (c.unlisted || (!wanted.isEmpty() && c.id != wanted)) continue;
        ++count;
        const auto [down, up] = priceLimits(c);
        reply.row({{QStringLiteral("COI"), c.id},
                   {QStringLiteral("CON"), c.name},
                   {QStringLiteral("LTD"), lastTradeDay},
                   {QStringLiteral("CS"), c.suspended ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("CTS"), QString::number(c.tradeUnit)},
                   {QStringLiteral("MPM"), QString::number(c.tick, 'f', c.decimals)},
                   {QStringLiteral("MQM"), QStringLiteral("1")},
                   {QStringLiteral("SPU"), price(c, up)},
                   {QStringLiteral("SPD"), price(c, down)},
                   {QStringLiteral("PRC"), price(c, c.settlePrice)},
                   {QStringLiteral("MAQ"), QStringLiteral("500")},
                   {QStringLiteral("MIQ"), QStringLiteral("1")},
                   {QStringLiteral("TP"), c.tradeMode},
                   {QStringLiteral("BI"), c.id.left(4)},
                   {QStringLiteral("MAA"), QStringLiteral("1")},
                   {QStringLiteral("MAB"), QStringLiteral("0.1")},
                   {QStringLiteral("MAS"), QStringLiteral("0.1")},
                   {QStringLiteral("TFA"), QStringLiteral("1")},
                   {QStringLiteral("TFBO"), QStringLiteral("0.0005")},
                   {QStringLiteral("TFSO"), QStringLiteral("0.0005")},
                   {QStringLiteral("TFBCT"), QStringLiteral("0.0005")},
                   {QStringLiteral("TFSCT"), QStringLiteral("0.0005")},
                   {QStringLiteral("TFBCH"), QStringLiteral("0.0003")},
                   {QStringLiteral("TFSCH"), QStringLiteral("0.0003")},
                   {QStringLiteral("FCFA"), QStringLiteral("1")},
                   {QStringLiteral("FCFB"), QStringLiteral("0.001")},
                   {QStringLiteral("FCFS"), QStringLiteral("0.001")},
                   {QStringLiteral("DMAB"), QStringLiteral("1")},
                   {QStringLiteral("DMB"), QStringLiteral("0.2")},
                   {QStringLiteral("DMAS"), QStringLiteral("1")},
                   {QStringLiteral("DMS"), QStringLiteral("0.2")},
                   {QStringLiteral("DFA"), QStringLiteral("2")},
                   {QStringLiteral("DFB"), QStringLiteral("5")},
                   {QStringLiteral("DFS"), QStringLiteral("5")},
                   {QStringLiteral("MDU"), QStringLiteral("1")},
                   {QStringLiteral("MDQ"), QStringLiteral("1")},
                   {QStringLiteral("DW"), c.settleable ? QStringLiteral("2") : QStringLiteral("1")},
                   {QStringLiteral("MINP"), QStringLiteral("-10")},
                   {QStringLiteral("MAXP"), QStringLiteral("10")}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count));
    return reply;
}

XmlReply M6TradeServlet::directFirmCommodities(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    int count = 0;
    QMutexLocker lock(&mutex_);
    for (const M6Commodity& c : commodities_) {
        if (!c.directFirm || c.unlisted) continue;
        ++count;
        reply.row({{QStringLiteral("COI"), c.id}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count));
    return reply;
}

XmlReply M6TradeServlet::quotation(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const M6Commodity* c = find(req.value(QStringLiteral("COI")));
    if (!c) return XmlReply::failure(req.protocol, -1, QStringLiteral("商品不存在"));

    PriceFeed feed;
    {
        QMutexLocker lock(&mutex_);
        feed = feed_;
    }
    const std::optional<FeedQuote> fed = feed ? feed(c->id) : std::nullopt;

    QMutexLocker lock(&mutex_);
    const double up = c->settlePrice * 1.1, down = c->settlePrice * 0.9;
    double& last = last_[c->id];
    const double before = last;
    if (fed && fed->price > 0) {
        // The quotation socket's market, on this servlet's tick and inside its limits.
        last = std::round(std::clamp(fed->price, down, up) / c->tick) * c->tick;
        high_[c->id] = std::max(fed->high, last);
        low_[c->id] = fed->low > 0 ? std::min(fed->low, last) : last;
    } else {
        // Each query is one step of a random walk inside the day's price limits.
        last = std::clamp(last + std::uniform_int_distribution<int>(-3, 3)(random_) * c->tick, down, up);
        last = std::round(last / c->tick) * c->tick;
        high_[c->id] = std::max(high_.value(c->id), last);
        low_[c->id] = std::min(low_.value(c->id), last);
    }
    if (last != before) priceStamp_[c->id] = book_.marketMoved();
    volume_[c->id] += std::uniform_int_distribution<int>(0, 20)(random_);
    matchRestingLocked(*c);

    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TC"), QStringLiteral("1")).markup(QStringLiteral("BSL"));
    QString book;
    std::uniform_int_distribution<int> quantity(1, 50);
    for (int level = 0; level < 5; ++level) {
        book += QStringLiteral("<BS><BQ>%1</BQ><BP>%2</BP><SQ>%3</SQ><SP>%4</SP></BS>")
                    .arg(quantity(random_))
                    .arg(price(*c, last - level * c->tick))
                    .arg(quantity(random_))
                    .arg(price(*c, last + (level + 1) * c->tick));
    }
    reply.row({{QStringLiteral("COI"), c->id},
               {QStringLiteral("HIGH"), price(*c, high_.value(c->id))},
               {QStringLiteral("LOW"), price(*c, low_.value(c->id))},
               {QStringLiteral("LAST"), price(*c, last)},
               {QStringLiteral("YCP"), price(*c, c->settlePrice)},
               {QStringLiteral("AVP"), price(*c, (high_.value(c->id) + low_.value(c->id)) / 2)},
               {QStringLiteral("CHA"), price(*c, last - c->settlePrice)},
               {QStringLiteral("BSL"), book},
               {QStringLiteral("TA"), QString::number(volume_.value(c->id))},
               {QStringLiteral("RC"), QString::number(quantity(random_))}});
    return reply;
}

M6TradeServlet::Account M6TradeServlet::account(const QString& trader) const
{
    const M6Funds f = book_.funds(trader);
    const QList<M6HoldingBill> bills = book_.holdingBills(trader);
    Account a;
    QMutexLocker lock(&mutex_);
    for (const M6HoldingBill& b : bills) {
        const M6Commodity* c = find(b.commodityID);
        if (!c || b.holding <= 0) continue;
        const double worth = double(c->tradeUnit) * double(b.holding);
        const double move = (last_.value(c->id) - b.price) * worth;
        a.floating += b.side == QLatin1String("1") ? move : -move;
        a.goods += b.price * worth;
    }
    a.equity = f.balance + a.floating;
    a.available = f.available();
    return a;
}

void M6TradeServlet::setPriceFeed(PriceFeed feed)
{
    QMutexLocker lock(&mutex_);
    feed_ = std::move(feed);
}

XmlReply M6TradeServlet::nextTradeDay(const XmlRequest& req)
{
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TD"), advanceTradeDay());
    return reply;
}

} // namespace demo
