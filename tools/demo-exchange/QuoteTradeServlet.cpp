#include "QuoteTradeServlet.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMutexLocker>
#include <cmath>

#include "DemoExchange.h"
#include "TraderSessions.h"

namespace demo {

namespace {

const QString kQuoteDayFormat = QStringLiteral("yyyyMMdd");

QDate quoteWeekdayFrom(QDate day)
{
    while (day.dayOfWeek() > 5) day = day.addDays(1);
    return day;
}

// The servlet's own trading parameters of the socket's commodities, by code: price step,
// validity choices of limit orders (none, one day, several days) and deferral steps.
struct QuoteTerms {
    const char* code;
    const char* spread;
    const char* validity;
    bool deferralSteps;
};
const QuoteTerms kQuoteTerms[] = {
    {"310001", "1", "", false},
    {"310002", "0.5", "1", true},
    {"310003", "0.01", "1,3,5", false},
};

const QuoteTerms* quoteTermsOf(const QString& code)
{
    for (const QuoteTerms& t : kQuoteTerms)
        if (code == QLatin1String(t.code)) return &t;
    return nullptr;
}

// Big-endian writing and reading of the byte-coded protocol.
void quoteWriteText(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out << static_cast<quint16>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

bool quoteReadText(QDataStream& in, QString* text)
{
    quint16 n = 0;
    in >> n;
    QByteArray bytes(n, Qt::Uninitialized);
    if (in.readRawData(bytes.data(), n) != n) return false;
    *text = QString::fromUtf8(bytes);
    return in.status() == QDataStream::Ok;
}

double onStep(double value, double step)
{
    return step > 0 ? std::round(value / step) * step : value;
}

} // namespace

QuoteTradeServlet::QuoteTradeServlet(const TraderSessions& sessions, std::function<QList<QuoteCommodity>()> market,
                                     QDate firstTradeDay)
    : sessions_(sessions), market_(std::move(market)), tradeDay_(quoteWeekdayFrom(firstTradeDay))
{
}

void QuoteTradeServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    registry.add(path, QStringLiteral("commodity_query"), [this](const XmlRequest& r) { return commodities(r); });
    registry.add(path, QStringLiteral("firm_info"), [this](const XmlRequest& r) { return firmInfo(r); });
    registry.add(path, QStringLiteral("hold_query"), [this](const XmlRequest& r) { return holdings(r); });
    registry.add(path, QStringLiteral("otherfirm_query"), [this](const XmlRequest& r) { return otherFirm(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) {
        XmlReply reply = XmlReply::success(r.protocol);
        reply.result(QStringLiteral("TD"), advanceTradeDay());
        return reply;
    });
}

QString QuoteTradeServlet::tradeDay() const
{
    QMutexLocker lock(&mutex_);
    return tradeDay_.toString(kQuoteDayFormat);
}

QString QuoteTradeServlet::advanceTradeDay()
{
    QMutexLocker lock(&mutex_);
    tradeDay_ = quoteWeekdayFrom(tradeDay_.addDays(1));
    return tradeDay_.toString(kQuoteDayFormat);
}

bool QuoteTradeServlet::sessionLive(const QString& trader, qint64 session) const
{
    return !trader.isEmpty() && sessions_.traderOfSession(QString::number(session)) == trader;
}

bool QuoteTradeServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply QuoteTradeServlet::commodities(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    const QString only = req.value(QStringLiteral("COI"));
    XmlReply reply = XmlReply::success(req.protocol);
    reply.markup(QStringLiteral("YARS"));
    for (const QuoteCommodity& c : market_()) {
        const QuoteTerms* terms = quoteTermsOf(c.code);
        if (!terms || (!only.isEmpty() && only != c.code)) continue;
        const QString steps = terms->deferralSteps
                                  ? QStringLiteral("<YAS><STEPL>1</STEPL><STEPV>10</STEPV><YAA>1</YAA><YAV>0.0005</YAV></YAS>"
                                                   "<YAS><STEPL>11</STEPL><STEPV>99</STEPV><YAA>1</YAA><YAV>0.001</YAV></YAS>")
                                  : QString();
        reply.row({{QStringLiteral("COI"), c.code},
                   {QStringLiteral("CON"), c.name},
                   {QStringLiteral("CS"), QStringLiteral("1")},
                   {QStringLiteral("CTS"), QStringLiteral("10")},
                   {QStringLiteral("MPM"), QLatin1String(terms->spread)},
                   {QStringLiteral("MAA"), QStringLiteral("1")},
                   {QStringLiteral("MAV"), QStringLiteral("0.1")},
                   {QStringLiteral("DFA"), QStringLiteral("1")},
                   {QStringLiteral("DFV"), QStringLiteral("0.0005")},
                   {QStringLiteral("YARS"), steps},
                   {QStringLiteral("PRC"), QString::number(c.yesterday, 'f', 2)},
                   {QStringLiteral("FEA"), QStringLiteral("1")},
                   {QStringLiteral("FEEV"), QStringLiteral("0.0003")},
                   {QStringLiteral("PMINH"), QStringLiteral("1")},
                   {QStringLiteral("PMH"), QStringLiteral("100")},
                   {QStringLiteral("MH"), QStringLiteral("1000")},
                   {QStringLiteral("MED"), QLatin1String(terms->validity)},
                   {QStringLiteral("BOP"), QStringLiteral("1")},
                   {QStringLiteral("SOP"), QStringLiteral("1")},
                   {QStringLiteral("STOPLP"), QStringLiteral("5")},
                   {QStringLiteral("STOPPP"), QStringLiteral("5")},
                   {QStringLiteral("UODDMIN"), QStringLiteral("0")},
                   {QStringLiteral("UODDMAX"), QStringLiteral("10")},
                   {QStringLiteral("UODDDF"), QStringLiteral("5")},
                   {QStringLiteral("CONU"), QStringLiteral("吨")}});
    }
    return reply;
}

XmlReply QuoteTradeServlet::firmInfo(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    XmlReply reply = XmlReply::success(req.protocol);
    const QList<QPair<const char*, const char*>> funds = {
        {"IF", "100000.00"}, {"IQT", "0"},     {"IOF", "0.00"},       {"CDM", "0.00"},  {"TDM", "0.00"},
        {"DF", "0.00"},      {"CM", "0.00"},   {"CF", "0.00"},        {"CD", "0.00"},   {"RM", "0.00"},
        {"RF", "0.00"},      {"ORF", "0.00"},  {"ORFM", "0.00"},      {"ORFF", "0.00"}, {"OTF", "0.00"},
        {"UF", "100000.00"}, {"FEE", "0.00"},  {"PL", "0.00"},        {"EQT", "100000.00"},
        {"FR", "0.00"},      {"OC", "0.00"},   {"STA", "1"},          {"US", "N"}};
    for (const auto& f : funds) reply.result(QLatin1String(f.first), QLatin1String(f.second));
    return reply;
}

XmlReply QuoteTradeServlet::holdings(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    // No quote orders are taken yet, so nobody holds anything: the server's "no holdings".
    return XmlReply::failure(req.protocol, -202, QStringLiteral("没有持仓信息"));
}

XmlReply QuoteTradeServlet::otherFirm(const XmlRequest& req) const
{
    XmlReply failure(req.protocol);
    if (sessionLost(req, &failure)) return failure;
    XmlReply reply = XmlReply::success(req.protocol);
    reply.row({{QStringLiteral("EMID"), QStringLiteral("M3086001")}});
    return reply;
}

QByteArray QuoteTradeServlet::answerBinary(const QByteArray& body) const
{
    QDataStream in(body);
    in.setByteOrder(QDataStream::BigEndian);
    qint16 type = 0;
    in >> type;
    QString trader, last;
    qint64 session = 0;
    const bool readable = quoteReadText(in, &trader) && (in >> session, in.status() == QDataStream::Ok) &&
                          quoteReadText(in, &last);

    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    out << type;
    if (!readable || (type != 1 && type != 2)) {
        out << qint64(-1);
        quoteWriteText(out, QStringLiteral("请求报文格式错误"));
        return reply;
    }
    if (!sessionLive(trader, session)) {
        out << kSessionLost;
        quoteWriteText(out, QStringLiteral("会话已失效，请重新登录"));
        return reply;
    }
    out << qint64(0);
    quoteWriteText(out, QString());
    const QDateTime now = QDateTime::currentDateTime();
    if (type == 2) {
        quoteWriteText(out, now.toString(QStringLiteral("HH:mm:ss")));
        quoteWriteText(out, now.toString(QStringLiteral("yyyyMMdd")));
        quoteWriteText(out, tradeDay());
        out << qint64(now.toMSecsSinceEpoch() % 100000);
        return reply;
    }
    // Type 1: the market's commodities (or the one named), buy above and sell below the
    // walk's price by one step of the servlet's own price step.
    QList<QuoteCommodity> items;
    for (const QuoteCommodity& c : market_())
        if (quoteTermsOf(c.code) && (last.isEmpty() || last == c.code)) items.append(c);
    out << static_cast<quint8>(qMin<qsizetype>(items.size(), 255));
    for (const QuoteCommodity& c : items.mid(0, 255)) {
        const double step = QString::fromLatin1(quoteTermsOf(c.code)->spread).toDouble();
        quoteWriteText(out, c.code);
        out << c.high << c.low << c.price << onStep(c.price + step, step) << onStep(c.price - step, step);
        quoteWriteText(out, now.toString(QStringLiteral("HH:mm:ss")));
    }
    return reply;
}

} // namespace demo
