/*
 * Answers clients of the M3 protocol from a book that speaks M6. XML requests go through answer,
 * which renames the fields by table, calls the book and renames the reply on the way back; binary
 * requests go through answerBinary, which checks the session and hands over to quotations or
 * systemTime. One delisted commodity is kept here and not in the book: its holding is merged into
 * the lists, its closes are handled by closeDelisted and its quote is made from the clock. The
 * quotes seen, their stamp, the delisted quantities and the system status are shared between
 * requests and guarded by mutex_.
 */
#include "QuoteM3Servlet.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMutexLocker>
#include <QRegularExpression>

#include "DemoExchange.h"
#include "QuoteTradeServlet.h"
#include "TraderSessions.h"

namespace demo {

namespace {

using Names = QList<QPair<const char*, const char*>>;

// One M3 protocol: the book's M6 protocol, the request's elements (M3 -> M6) and the
// reply's RESULT and row elements (M6 -> M3). Elements a table does not name are not
// passed on.
struct QuoteM3Protocol {
    // The name requests arrive under; registerWith registers each of these with the same handler.
    const char* m3;
    // The name answer() branches on. A new table entry also needs a branch there, or its reply
    // stays as it was constructed.
    const char* m6;
    Names request;
    // RETCODE and MESSAGE are not listed here, because answer() puts them in front for the
    // protocols it renames this way.
    Names result;
    // For firm_info these names apply to the book's result fields, which answer() turns into a
    // single row.
    Names row;
};

// Each request table begins with these two, so U and SI reach the book, and closeDelisted,
// whenever the client sent them.
const Names kSession = {{"USER_ID", "U"}, {"SESSION_ID", "SI"}};

// Built once, on first use, and unchanged afterwards, so answer() can keep a pointer to an entry.
const QList<QuoteM3Protocol>& quoteM3Protocols()
{
    static const QList<QuoteM3Protocol> table = {
        {"commodity_query", "commodity_query", kSession + Names{{"COMMODITY_ID", "COI"}}, {},
         {{"COI", "CO_I"}, {"CON", "CO_N"}, {"CS", "STA"}, {"CTS", "CT_S"}, {"MPM", "SPREAD"}, {"MAA", "MA_A"},
          {"MAV", "MA_V"}, {"DFA", "YA_A"}, {"YARS", "YARS"}, {"PRC", "PR_C"}, {"FEA", "FE_A"}, {"FEEV", "FEE_V"},
          {"PMINH", "P_MIN_H"}, {"PMH", "P_M_H"}, {"MH", "M_H"}, {"BOP", "B_O_P"}, {"SOP", "S_O_P"},
          {"STOPLP", "STOP_L_P"}, {"STOPPP", "STOP_P_P"}, {"UODDMIN", "U_O_D_D_MIN"}, {"UODDMAX", "U_O_D_D_MAX"},
          {"UODDDF", "U_O_D_D_DF"}, {"CONU", "CON_U"}}},
        {"firm_info", "firm_info", kSession, {},
         {{"IF", "IF"}, {"CM", "CM"}, {"CF", "CF"}, {"CD", "CD"}, {"RM", "RM"}, {"RF", "RF"}, {"ORF", "OR_F"},
          {"ORFM", "OR_F_M"}, {"ORFF", "OR_F_F"}, {"OTF", "OT_F"}, {"UF", "UF"}, {"FEE", "FEE"}, {"PL", "PL"},
          {"EQT", "EQT"}, {"IOF", "IOF"}, {"CDM", "C_S_M"}, {"TDM", "S_M"}, {"DF", "S_F"}, {"FR", "FUNDS_RISK"},
          {"OC", "OC"}, {"STA", "STA"}, {"US", "C_STA"}}},
        {"holding_query", "hold_query", kSession + Names{{"COMMODITY_ID", "COI"}}, {{"TTLREC", "TTLREC"}},
         {{"COI", "CO_I"}, {"MAR", "MAR"}, {"BS", "TY"}, {"HQ", "QTY"}, {"OA", "O_A"}, {"AH", "A_H"}, {"FQ", "F_QTY"},
          {"COMM", "COMM"}}},
        {"holding_detail_query", "holddetail_query", kSession + Names{{"COMMODITY_ID", "COI"}}, {{"TTLREC", "TTLREC"}},
         {{"HN", "H_ID"}, {"TN", "T_N"}, {"COI", "CO_I"}, {"BS", "TY"}, {"OQ", "O_QTY"}, {"HQ", "C_QTY"}, {"OP", "PR"},
          {"HP", "H_P"}, {"OT", "OR_T"}, {"FLP", "FL_P"}, {"MAR", "MAR"}, {"SL", "STOP_LOSS"}, {"SP", "STOP_PROFIT"},
          {"OI", "OTHER_ID"}}},
        {"my_order_query", "my_order_query", kSession + Names{{"UT", "UT"}}, {{"TTLREC", "TTLREC"}, {"UT", "UT"}},
         {{"ON", "OR_N"}, {"OT", "TIME"}, {"OS", "STA"}, {"BS", "TYPE"}, {"OC", "SE_F"}, {"OTY", "O_T"}, {"COI", "CO_I"},
          {"OP", "PRI"}, {"FM", "F_MAR"}, {"FF", "F_FEE"}, {"OQ", "QTY"}, {"WDT", "WD_T"}, {"SL", "STOP_LOSS"},
          {"SP", "STOP_PROFIT"}, {"OF", "O_F"}, {"HN", "H_NO"}}},
        {"tradequery", "trade_query", kSession + Names{{"LAST_TRADE_ID", "LTI"}, {"RECCNT", "RECCNT"}},
         {{"TC", "TTLREC"}, {"REW", "REW"}},
         {{"TN", "TR_N"}, {"ON", "OR_N"}, {"TT", "TI"}, {"BS", "TY"}, {"OC", "SE_F"}, {"COI", "CO_I"}, {"TP", "PR"},
          {"OP", "O_PR"}, {"TQ", "QTY"}, {"CPL", "LIQPL"}, {"TF", "COMM"}, {"HP", "H_P"}, {"OT", "OR_T"},
          {"HN", "HL_N"}, {"TRT", "TR_T"}, {"OI", "OTHER_ID"}}},
        {"other_firm_query", "otherfirm_query", kSession + Names{{"IS_D", "ISD"}}, {}, {{"EMID", "E_M_ID"}}},
        {"order_s", "orders",
         kSession + Names{{"BUY_SELL", "BS"}, {"COMMODITY_ID", "COI"}, {"PRICE", "OP"}, {"QTY", "OQ"},
                          {"SETTLE_BASIS", "OS"}, {"DOT_DIFF", "D"}, {"CLOSEMODE", "CM"}, {"HOLDING_ID", "HN"},
                          {"OTHER_ID", "OI"}},
         {}, {}},
        {"order_x", "orderx",
         kSession + Names{{"BUY_SELL", "BS"}, {"COMMODITY_ID", "COI"}, {"PRICE", "OP"}, {"QTY", "OQ"},
                          {"STOP_LOSS", "SL"}, {"STOP_PROFIT", "SP"}, {"VALIDITY_TYPE", "ED"}, {"OTHER_ID", "OI"}},
         {}, {}},
        {"order_wd", "order_wd", kSession + Names{{"ORDER_NO", "ON"}}, {}, {}},
        {"set_loss_profit", "set_loss_profit",
         kSession + Names{{"H_ID", "HN"}, {"COMMODITY_ID", "COI"}, {"TY", "BS"}, {"STOP_LOSS", "SL"},
                          {"STOP_PROFIT", "SP"}},
         {}, {}},
        {"withdraw_loss_profit", "withdraw_loss_profit",
         kSession + Names{{"H_ID", "HN"}, {"COMMODITY_ID", "COI"}, {"TYPE", "WT"}}, {}, {}},
    };
    return table;
}

// The names drive the outer loop, so the output follows the table's order and not the input's. A
// field the table lacks is dropped, a name the input lacks adds nothing, and a repeated field is
// kept each time.
XmlFields renamedFields(const XmlFields& in, const Names& names)
{
    XmlFields out;
    for (const auto& [from, to] : names)
        for (const auto& field : in)
            if (field.first == QLatin1String(from)) out.append({QString::fromLatin1(to), field.second});
    return out;
}

// The deferral steps inside YARS, in M3 names (the step's kind is not an M3 element).
QString m3Steps(QString steps)
{
    // YARS holds its steps as markup inside one text value, out of reach of renamedFields, so the
    // tags are rewritten as text. <STEPL>1</STEPL><YAA>0</YAA> comes out as <STEP_L>1</STEP_L>.
    steps.replace(QStringLiteral("<STEPL>"), QStringLiteral("<STEP_L>")).replace(QStringLiteral("</STEPL>"), QStringLiteral("</STEP_L>"));
    steps.replace(QStringLiteral("<STEPV>"), QStringLiteral("<STEP_V>")).replace(QStringLiteral("</STEPV>"), QStringLiteral("</STEP_V>"));
    steps.replace(QStringLiteral("<YAV>"), QStringLiteral("<YA_V>")).replace(QStringLiteral("</YAV>"), QStringLiteral("</YA_V>"));
    static const QRegularExpression kind(QStringLiteral("<YAA>[^<]*</YAA>"));
    return steps.remove(kind);
}

// The 16-bit length counts UTF-8 bytes, not characters: four Chinese characters are written as
// length 12. A text must therefore stay within 65535 bytes.
void m3WriteText(QDataStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out << static_cast<quint16>(bytes.size());
    out.writeRawData(bytes.constData(), static_cast<int>(bytes.size()));
}

// Fails when fewer bytes follow than the length promises. The final status check also catches a
// length that could not be read and any earlier failure on the same stream, which answerBinary
// relies on.
bool m3ReadText(QDataStream& in, QString* text)
{
    quint16 n = 0;
    in >> n;
    QByteArray bytes(n, Qt::Uninitialized);
    if (in.readRawData(bytes.data(), n) != n) return false;
    *text = QString::fromUtf8(bytes);
    return in.status() == QDataStream::Ok;
}

} // namespace

QuoteM3Servlet::QuoteM3Servlet(QuoteTradeServlet& book, const TraderSessions& sessions,
                               std::function<QList<QuoteCommodity>()> market)
    : book_(book), sessions_(sessions), market_(std::move(market))
{
}

// The handlers hold a plain this pointer, so the servlet has to live as long as the registry may
// call them.
void QuoteM3Servlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    for (const QuoteM3Protocol& p : quoteM3Protocols())
        registry.add(path, QLatin1String(p.m3), [this](const XmlRequest& r) { return answer(r); });
    registry.add(path, QStringLiteral("demo_next_trade_day"), [this](const XmlRequest& r) {
        XmlReply reply = XmlReply::success(r.protocol);
        reply.result(QStringLiteral("TD"), book_.advanceTradeDay());
        return reply;
    });
    registry.add(path, QStringLiteral("demo_system_status"), [this](const XmlRequest& r) {
        bool ok = false;
        const int status = r.value(QStringLiteral("STATUS")).toInt(&ok);
        // The status travels as one byte in systemTime. The range is checked before the cast,
        // since 256 would otherwise wrap to 0; text that is no number is refused as well.
        if (!ok || status < 0 || status > 255) return XmlReply::failure(r.protocol, -1, QStringLiteral("状态不正确"));
        QMutexLocker lock(&mutex_);
        status_ = static_cast<quint8>(status);
        return XmlReply::success(r.protocol);
    });
}

XmlReply QuoteM3Servlet::answer(const XmlRequest& req)
{
    const QuoteM3Protocol* p = nullptr;
    for (const QuoteM3Protocol& candidate : quoteM3Protocols())
        if (req.protocol == QLatin1String(candidate.m3)) p = &candidate;
    if (!p) return XmlReply::failure(req.protocol, -1, QStringLiteral("演示交易中心不支持协议%1").arg(req.protocol));

    XmlRequest m6;
    m6.protocol = QString::fromLatin1(p->m6);
    m6.path = req.path;
    m6.wellFormed = req.wellFormed;
    // Only fields the client sent are copied, so the book can tell an absent field from an empty
    // one.
    for (const auto& [from, to] : p->request)
        if (req.fields.contains(QLatin1String(from))) m6.fields.insert(QLatin1String(to), req.value(QLatin1String(from)));
    // No trade number, or "0", asks the newest page.
    if (m6.fields.value(QStringLiteral("LTI")) == QLatin1String("0")) m6.fields.remove(QStringLiteral("LTI"));
    // M3 limit orders carry no validity ("0"): they rest for the day.
    if (m6.fields.value(QStringLiteral("ED")) == QLatin1String("0")) m6.fields.remove(QStringLiteral("ED"));

    const QString name = m6.protocol;
    const bool books = name == QLatin1String("firm_info") || name == QLatin1String("hold_query") ||
                       name == QLatin1String("holddetail_query") || name == QLatin1String("my_order_query") ||
                       name == QLatin1String("trade_query");
    // These five queries report the trader's funds, holdings, orders or deals, so matchBook runs
    // first and the reply is read from the book as that call leaves it.
    if (books) book_.matchBook(m6);
    XmlReply reply(req.protocol);
    // Market orders for the delisted commodity are taken out before the book is asked, because the
    // quantity held is kept in delistedHeld_.
    if (name == QLatin1String("orders") && m6.value(QStringLiteral("COI")) == kDelistedHolding)
        return closeDelisted(m6, req.protocol);
    if (name == QLatin1String("commodity_query")) reply = book_.commodities(m6);
    else if (name == QLatin1String("firm_info")) reply = book_.firmInfo(m6);
    else if (name == QLatin1String("hold_query")) reply = book_.holdings(m6);
    else if (name == QLatin1String("holddetail_query")) reply = book_.holdingDetails(m6);
    else if (name == QLatin1String("my_order_query")) reply = book_.orderQuery(m6);
    else if (name == QLatin1String("trade_query")) reply = book_.tradeQuery(m6);
    else if (name == QLatin1String("otherfirm_query")) reply = book_.otherFirm(m6);
    else if (name == QLatin1String("orders")) reply = book_.marketOrder(m6);
    else if (name == QLatin1String("orderx")) reply = book_.limitOrder(m6);
    else if (name == QLatin1String("order_wd")) reply = book_.withdraw(m6);
    else if (name == QLatin1String("set_loss_profit")) reply = book_.setLossProfit(m6);
    else if (name == QLatin1String("withdraw_loss_profit")) reply = book_.withdrawLossProfit(m6);

    // The outcome is read from the reply's own fields. An empty code converts to 0, so a reply
    // without RETCODE is treated as a success.
    QString code, message;
    for (const auto& f : reply.resultFields()) {
        if (f.first == QLatin1String("RETCODE")) code = f.second;
        if (f.first == QLatin1String("MESSAGE")) message = f.second;
    }
    // The book's code for a lost session is replaced by this protocol's own, the same one
    // closeDelisted and answerBinary send.
    if (code.toLongLong() == QuoteTradeServlet::kSessionLost)
        return XmlReply::failure(req.protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));

    // The delisted holding joins every list that asks for all commodities or for it.
    const QString asked = m6.value(QStringLiteral("COI"));
    const bool namesDelisted = asked.isEmpty() || asked == kDelistedHolding;
    // A trader who has closed the whole delisted quantity has 0 left, and the extra row is then
    // left out.
    const bool wholeDetails = name == QLatin1String("holddetail_query") && namesDelisted &&
                              delistedHeld(m6.value(QStringLiteral("U"))) > 0;
    const bool wholeHoldings = name == QLatin1String("hold_query") && namesDelisted &&
                               delistedHeld(m6.value(QStringLiteral("U"))) > 0;
    if ((wholeDetails || wholeHoldings) && code.toLongLong() == QuoteTradeServlet::kNoHoldings) {
        // The trader holds nothing the market lists, but still the holding below.
        reply = XmlReply::success(req.protocol);
        // The count starts at 0 because the block that adds the row raises it by one. Setting code
        // to 0 as well is what lets that block run.
        reply.result(QStringLiteral("TTLREC"), QStringLiteral("0"));
        code = QStringLiteral("0");
    }
    if (wholeHoldings && code.toLongLong() == 0) {
        // The same holding, summed up: a buy of what is still held at its opening price.
        const QString held = QString::number(delistedHeld(m6.value(QStringLiteral("U"))));
        // The row is written with M6 names, since editRows renames all rows further down: HQ
        // becomes QTY and BS becomes TY. A name missing from the table would be lost there.
        reply.row({{QStringLiteral("COI"), kDelistedHolding},
                   {QStringLiteral("MAR"), QStringLiteral("3041")},
                   {QStringLiteral("BS"), QStringLiteral("1")},
                   {QStringLiteral("HQ"), held},
                   {QStringLiteral("OA"), QString::number(kDelistedOpenPrice)},
                   {QStringLiteral("AH"), QString::number(kDelistedOpenPrice)},
                   {QStringLiteral("FQ"), QStringLiteral("0")},
                   {QStringLiteral("COMM"), QStringLiteral("0.00")}});
        // Keeps the total in step with the added row: a book reply counting 2 holdings goes out
        // with 3.
        reply.editResult([](XmlFields& fields) {
            for (auto& f : fields)
                if (f.first == QLatin1String("TTLREC")) f.second = QString::number(f.second.toLongLong() + 1);
        });
    }
    if (wholeDetails && code.toLongLong() == 0) {
        // A holding in a commodity the market has stopped listing: the trader still holds
        // it. Its number is older than any the book gives, so it lists last.
        reply.row({{QStringLiteral("HN"), kDelistedHoldingNumber},
                   {QStringLiteral("TN"), QStringLiteral("1000")},
                   {QStringLiteral("COI"), kDelistedHolding},
                   {QStringLiteral("BS"), QStringLiteral("1")},
                   {QStringLiteral("OQ"), QString::number(kDelistedQuantity)},
                   {QStringLiteral("HQ"), QString::number(delistedHeld(m6.value(QStringLiteral("U"))))},
                   {QStringLiteral("OP"), QString::number(kDelistedOpenPrice)},
                   {QStringLiteral("HP"), QString::number(kDelistedOpenPrice)},
                   {QStringLiteral("OT"), QStringLiteral("2026-12-01 09:30:00")},
                   {QStringLiteral("FLP"), QStringLiteral("-0.004")},
                   {QStringLiteral("MAR"), QStringLiteral("3041")},
                   {QStringLiteral("SL"), QStringLiteral("0")},
                   {QStringLiteral("SP"), QStringLiteral("0")},
                   {QStringLiteral("OI"), QStringLiteral("M3086001")}});
        // The detail list has its own total, raised in the same way for its one extra row.
        reply.editResult([](XmlFields& fields) {
            for (auto& f : fields)
                if (f.first == QLatin1String("TTLREC")) f.second = QString::number(f.second.toLongLong() + 1);
        });
    }

    // This branch returns by itself: the book gives the funds as result fields, while M3 expects
    // them in a row, so the general renaming below does not fit. On failure the reply has the code
    // and message but no row.
    if (name == QLatin1String("firm_info")) {
        // The funds travel as one row.
        XmlReply funds = XmlReply::success(req.protocol, code.toLongLong());
        funds.result(QStringLiteral("MESSAGE"), message);
        if (code.toLongLong() == 0) {
            // The firm line shows the trader's ID and, in brackets, its name.
            XmlFields row{{QStringLiteral("FI"), m6.value(QStringLiteral("U"))},
                          {QStringLiteral("FN"), sessions_.traderName(m6.value(QStringLiteral("U")))}};
            // The table already sends RF under its own name; the loop after this sends the same
            // figure a second time as HPF.
            row += renamedFields(reply.resultFields(), p->row);
            // The holdings' floating profit or loss is today's floating figure.
            for (const auto& f : reply.resultFields())
                if (f.first == QLatin1String("RF")) row.append({QStringLiteral("HPF"), f.second});
            funds.row(row);
        }
        return funds;
    }
    // The book's reply was made for the M6 request, so it must get back the protocol name the
    // client asked with.
    reply.renameProtocol(req.protocol);
    // Without these two pairs the renaming would drop the return code and the message, as no table
    // names them.
    const Names result = Names{{"RETCODE", "RETCODE"}, {"MESSAGE", "MESSAGE"}} + p->result;
    reply.editResult([&result](XmlFields& fields) { fields = renamedFields(fields, result); });
    const bool commodities = name == QLatin1String("commodity_query");
    // YARS keeps its name through the renaming, so its steps can be found afterwards. E_M_N is
    // appended last because renamedFields would drop an element that is not in the table.
    reply.editRows([p, commodities](XmlFields& row) {
        row = renamedFields(row, p->row);
        if (commodities)
            for (auto& f : row)
                if (f.first == QLatin1String("YARS")) f.second = m3Steps(f.second);
        if (QLatin1String(p->m3) == QLatin1String("other_firm_query"))
            row.append({QStringLiteral("E_M_N"), QStringLiteral("演示会员")});
    });
    return reply;
}

// A trader without an entry still holds the full starting quantity, which differs from a stored 0
// after a complete close. This takes the mutex, so closeDelisted, already holding it, reads the
// map directly.
qint64 QuoteM3Servlet::delistedHeld(const QString& trader) const
{
    QMutexLocker lock(&mutex_);
    return delistedHeld_.value(trader, kDelistedQuantity);
}

XmlReply QuoteM3Servlet::closeDelisted(const XmlRequest& m6, const QString& protocol)
{
    const QString trader = m6.value(QStringLiteral("U"));
    // The book is not asked about this order, so the session has to be checked here: it must
    // belong to the trader the request names.
    if (sessions_.traderOfSession(m6.value(QStringLiteral("SI"))) != trader)
        return XmlReply::failure(protocol, kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    // The market takes no new position in it; a close sells the buy holding.
    if (m6.value(QStringLiteral("OS")) != QLatin1String("2") || m6.value(QStringLiteral("BS")) != QLatin1String("2"))
        return XmlReply::failure(protocol, -1, QStringLiteral("该商品已摘牌，只能平仓"));
    bool ok = false;
    const qint64 quantity = m6.value(QStringLiteral("OQ")).toLongLong(&ok);
    // Checking and reducing the quantity under one lock keeps two closes from using the same lots.
    // With 3 held and two closes of 2, the second finds 1 left and is refused.
    QMutexLocker lock(&mutex_);
    const qint64 held = delistedHeld_.value(trader, kDelistedQuantity);
    if (!ok || quantity < 1 || quantity > held) return XmlReply::failure(protocol, -1, QStringLiteral("平仓数量超过持仓"));
    delistedHeld_.insert(trader, held - quantity);
    double buy = 0, sell = 0;
    delistedQuote(&buy, &sell);
    // The price is fixed by now and the shared map is up to date, so the lock is released before
    // the call into the book and other requests need not wait for it.
    lock.unlock();
    // The deal and its close profit join the trader's deals, as a close of the book's does.
    book_.recordOutsideClose(trader, kDelistedHolding, true, quantity, sell, kDelistedOpenPrice, kDelistedHoldingNumber);
    return XmlReply::success(protocol);
}

void QuoteM3Servlet::delistedQuote(double* buy, double* sell)
{
    // In steps of 0.5 a minute around 1530.
    const double step = 0.5 * (QTime::currentTime().minute() % 5);
    *buy = 1530.5 + step;
    *sell = 1530 + step;
}

// since is the stamp from the client's previous reply, and only quotes changed after it are sent.
// Calls take turns under the mutex, so the stamp written always covers the quotes in the same
// reply.
QByteArray QuoteM3Servlet::quotations(const QString& commodity, qint64 since)
{
    QMutexLocker lock(&mutex_);
    // A quote that moved since its last look takes the next stamp.
    bool moved = false;
    const auto look = [&](const QString& code, double buy, double sell, double high, double low, double price) {
        Seen& s = seen_[code];
        // A code not met before has changed at 0 and so counts as moved.
        if (s.changed == 0 || s.buy != buy || s.sell != sell || s.high != high || s.low != low) {
            // The stamp rises at most once a call, and all quotes that moved share it. If it was 7
            // and two quotes move, both get 8: a client sending 7 receives both, one sending 8
            // receives neither.
            if (!moved) ++stamp_;
            moved = true;
            s = Seen{buy, sell, high, low, price, stamp_};
        }
    };
    for (const QuoteCommodity& c : market_()) {
        double buy = 0, sell = 0;
        // A commodity without a current quote is passed over, but an entry from an earlier look
        // stays in seen_ and can still be sent.
        if (!book_.quoteNow(c.code, &buy, &sell)) continue;
        look(c.code, buy, sell, c.high, c.low, c.price);
    }
    // The delisted commodity is still quoted.
    double delistedBuy = 0, delistedSell = 0;
    delistedQuote(&delistedBuy, &delistedSell);
    look(kDelistedHolding, delistedBuy, delistedSell, 1535, 1525, delistedSell);
    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    // Type, code 0 and an empty message form the same opening that a refusal has, so a client can
    // read the code before it knows which of the two follows.
    out << qint16(16) << qint64(0);
    m3WriteText(out, QString());
    out << stamp_;
    QStringList codes = seen_.keys();
    // Sorting makes the order of the quotes in the reply depend on the codes alone.
    codes.sort();
    // The codes are collected first because their number is written ahead of the quotes.
    QStringList sent;
    for (const QString& code : codes)
        if ((commodity.isEmpty() || commodity == code) && seen_.value(code).changed > since) sent << code;
    out << static_cast<qint32>(sent.size());
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss"));
    for (const QString& code : sent) {
        const Seen s = seen_.value(code);
        m3WriteText(out, code);
        out << s.high << s.low << s.price << s.buy << s.sell;
        m3WriteText(out, now);
    }
    return reply;
}

// The deals are fetched before the mutex is taken, and the lock covers only the copy of the status
// byte, so no call into the book is made while holding it.
QByteArray QuoteM3Servlet::systemTime(const QString& trader, qint64 tradeCount, bool first) const
{
    const QList<QuoteTradeServlet::DealNotice> deals = book_.dealNotices(trader);
    quint8 status = 1;
    {
        QMutexLocker lock(&mutex_);
        status = status_;
    }
    QByteArray reply;
    QDataStream out(&reply, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint16(17) << qint64(0);
    m3WriteText(out, QString());
    const QDateTime now = QDateTime::currentDateTime();
    m3WriteText(out, now.toString(QStringLiteral("HH:mm:ss")));
    m3WriteText(out, now.toString(QStringLiteral("yyyy-MM-dd")));
    // The part of the second that has passed, in microseconds: 250 ms is sent as 250000.
    out << qint64(now.time().msec() * 1000) << qint64(0);
    // The first request of a session learns the count; later ones hear of the deals past
    // the count they send.
    const qint64 total = deals.size();
    QList<QuoteTradeServlet::DealNotice> announced;
    // A client that knows 5 deals when there are 7 is told of the last two. This counts on the
    // book's list growing only at its end. A negative count, or one at or above the total,
    // announces nothing.
    if (!first && tradeCount >= 0 && tradeCount < total) announced = deals.mid(tradeCount);
    // The total goes out even when nothing is announced; it is the count the client sends with its
    // next request.
    out << quint8(announced.isEmpty() ? 0 : 1) << total;
    m3WriteText(out, book_.tradeDay());
    out << static_cast<qint32>(announced.size());
    for (const auto& d : announced) {
        out << d.order.toLongLong();
        m3WriteText(out, d.commodity);
        // The side is coded as in the XML fields, 1 for a buy and 2 for a sell.
        out << d.quantity << qint16(1) << qint16(d.buy ? 1 : 2) << qint16(1);
    }
    out << status;
    return reply;
}

// The leading type decides which fields follow. They carry no names, so even those not used later,
// such as the agency and proxy texts, must be read in order or the next values would come from the
// wrong bytes.
QByteArray QuoteM3Servlet::answerBinary(const QByteArray& body)
{
    QDataStream in(body);
    in.setByteOrder(QDataStream::BigEndian);
    qint16 type = 0;
    in >> type;
    QString trader, commodity, agency, agencyPassword, proxy, proxyPassword;
    qint64 session = 0, since = 0, broadcast = 0, count = 0;
    quint8 first = 0;
    bool readable = false;
    if (type == 16) {
        // The comma expressions let a plain number be read in the middle of the && chain. Their
        // own result says nothing; a failed read shows in the stream status, tested by the next
        // m3ReadText or, for since, directly.
        readable = m3ReadText(in, &trader) && m3ReadText(in, &commodity) && (in >> session, true) &&
                   m3ReadText(in, &agency) && m3ReadText(in, &agencyPassword) && (in >> since, in.status() == QDataStream::Ok);
    } else if (type == 17) {
        readable = m3ReadText(in, &trader) && (in >> broadcast >> count >> session >> first, true) &&
                   m3ReadText(in, &proxy) && m3ReadText(in, &proxyPassword);
    }
    // Repeats the type it was sent, so the client can match the refusal to its request; nothing
    // follows the message.
    const auto refusal = [type](qint64 code, const QString& message) {
        QByteArray reply;
        QDataStream out(&reply, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::BigEndian);
        out << type << code;
        m3WriteText(out, message);
        return reply;
    };
    // A type other than 16 or 17 leaves readable false and ends here too, as does an empty body.
    if (!readable) return refusal(-1, QStringLiteral("请求报文格式错误"));
    // An empty trader is refused before the lookup, so an empty answer for an unknown session
    // could never pass as a match.
    if (trader.isEmpty() || sessions_.traderOfSession(QString::number(session)) != trader)
        return refusal(kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    if (type == 16) return quotations(commodity, since);
    return systemTime(trader, count, first != 0);
}

} // namespace demo
