#include "IssueTradeServlet.h"

#include <QDateTime>

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {

const QString kIssueDayFormat = QStringLiteral("yyyy-MM-dd");

QDate issueWeekdayFrom(QDate day)
{
    while (day.dayOfWeek() > 5) day = day.addDays(1);
    return day;
}

} // namespace

IssueTradeServlet::IssueTradeServlet(const TraderSessions& sessions, QDate firstTradeDay)
    : sessions_(sessions), tradeDay_(issueWeekdayFrom(firstTradeDay))
{
    // The quotation socket's market "11" quotes the first two.
    commodities_ = {
        {QStringLiteral("110001"), QStringLiteral("青花瓷瓶"), 128.50, 0},
        {QStringLiteral("110002"), QStringLiteral("紫砂茶壶"), 56.20, 0},
        {QStringLiteral("110003"), QStringLiteral("汝窑笔洗"), 88.00, 1},
    };
}

void IssueTradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("systime_query"), [this](const XmlRequest& r) { return systemTime(r); });
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodityInfo(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("sysstatus_query"), [this](const XmlRequest& r) { return systemStatus(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) { return nextTradeDay(r); });
}

QString IssueTradeServlet::tradeDay() const
{
    QMutexLocker lock(&mutex_);
    return tradeDay_.toString(kIssueDayFormat);
}

QString IssueTradeServlet::advanceTradeDay()
{
    QMutexLocker lock(&mutex_);
    tradeDay_ = issueWeekdayFrom(tradeDay_.addDays(1));
    return tradeDay_.toString(kIssueDayFormat);
}

bool IssueTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply IssueTradeServlet::systemTime(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QDateTime now = QDateTime::currentDateTime();
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("CUT"), now.toString(QStringLiteral("HH:mm:ss")))
        .result(QStringLiteral("CUD"), now.toString(kIssueDayFormat))
        .result(QStringLiteral("TD"), tradeDay())
        .result(QStringLiteral("NUM"), QString());
    return reply;
}

XmlReply IssueTradeServlet::commodityInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString wanted = req.value(QStringLiteral("COI"));
    reply = XmlReply::success(req.protocol);
    QDate day;
    {
        QMutexLocker lock(&mutex_);
        day = tradeDay_;
    }
    int count = 0;
    for (const IssueCommodity& c : commodities_) {
        if (!wanted.isEmpty() && c.id != wanted) continue;
        ++count;
        reply.row({{QStringLiteral("COI"), c.id},
                   {QStringLiteral("CON"), c.name},
                   {QStringLiteral("LTD"), day.addYears(1).toString(kIssueDayFormat) + QStringLiteral(" 15:00:00")},
                   {QStringLiteral("CS"), QString::number(c.status)},
                   {QStringLiteral("CTS"), QStringLiteral("1")},
                   {QStringLiteral("MPM"), QStringLiteral("0.01")},
                   {QStringLiteral("MQM"), QStringLiteral("1")},
                   {QStringLiteral("SPU"), QString::number(c.prevClear * 1.1, 'f', 2)},
                   {QStringLiteral("SPD"), QString::number(c.prevClear * 0.9, 'f', 2)},
                   {QStringLiteral("PRC"), QString::number(c.prevClear, 'f', 2)},
                   {QStringLiteral("OMOQ"), QStringLiteral("-1")},
                   {QStringLiteral("CQ"), QStringLiteral("件")},
                   {QStringLiteral("IL"), QStringLiteral("0")},
                   {QStringLiteral("UT"), QStringLiteral("0")}});
    }
    reply.result(QStringLiteral("TC"), QString::number(count));
    return reply;
}

XmlReply IssueTradeServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("IF"), QStringLiteral("500000.00"))
        .result(QStringLiteral("EF"), QStringLiteral("0.00"))
        .result(QStringLiteral("VF"), QStringLiteral("487150.00"))
        .result(QStringLiteral("OFF"), QStringLiteral("0.00"))
        .result(QStringLiteral("DFPM"), QStringLiteral("0.00"))
        .result(QStringLiteral("PFF"), QStringLiteral("0.00"))
        .result(QStringLiteral("TF"), QStringLiteral("0.00"))
        .result(QStringLiteral("HF"), QStringLiteral("12850.00"));
    return reply;
}

XmlReply IssueTradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    // One line held, and one sold out (held 0), which a client leaves out.
    const IssueCommodity& held = commodities_.at(0);
    reply.row({{QStringLiteral("COI"), held.id},
               {QStringLiteral("CON"), held.name},
               {QStringLiteral("HQ"), QStringLiteral("100")},
               {QStringLiteral("HAP"), QStringLiteral("120.00")},
               {QStringLiteral("OFQ"), QStringLiteral("0")},
               {QStringLiteral("LFQ"), QStringLiteral("0")},
               {QStringLiteral("DQ"), QStringLiteral("0")},
               {QStringLiteral("HF"), QStringLiteral("12000.00")},
               {QStringLiteral("HPL"), QString::number((held.prevClear - 120.0) * 100, 'f', 2)},
               {QStringLiteral("MV"), QString::number(held.prevClear * 100, 'f', 2)}});
    const IssueCommodity& sold = commodities_.at(1);
    reply.row({{QStringLiteral("COI"), sold.id}, {QStringLiteral("CON"), sold.name}, {QStringLiteral("HQ"), QStringLiteral("0")},
               {QStringLiteral("MV"), QStringLiteral("0.00")}});
    reply.result(QStringLiteral("TC"), QStringLiteral("2")).result(QStringLiteral("UT"), QStringLiteral("1"));
    return reply;
}

XmlReply IssueTradeServlet::systemStatus(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("SS"), QStringLiteral("1"));
    return reply;
}

XmlReply IssueTradeServlet::nextTradeDay(const XmlRequest& req)
{
    XmlReply reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("TD"), advanceTradeDay());
    return reply;
}

} // namespace demo
