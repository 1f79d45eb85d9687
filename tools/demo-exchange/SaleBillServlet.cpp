/*
 * Answers five XML requests of a trader, two on settlement and three on an address book, and
 * renders a small HTML page from a query string. registerWith binds the handlers, and each starts
 * with sessionLost, so a request goes no further unless its session belongs to the trader it
 * names. Settlements leave no state here: they are checked, then handed to the delivery servlet.
 * Addresses live in books_ by trader, and the methods that use books_ or nextAddress_ hold mutex_
 * meanwhile. Personal fields stay enciphered in the book and in replies; they are deciphered only
 * to be checked.
 */
#include "SaleBillServlet.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "DemoExchange.h"
#include "IssueDeliveryServlet.h"
#include "PasswordCipher.h"
#include "TraderSessions.h"

namespace demo {

namespace {

// Callers take an empty result to mean that the field could not be read.
QString personalData(const QString& enciphered)
{
    return decipherChangedPassword(enciphered, QString::fromLatin1(SaleBillServlet::kPersonalDataKey));
}

// Eighteen characters: seventeen digits and a check digit or "X" (a fifteen-digit card of
// the older form too).
bool wellFormedIdentityCard(const QString& card)
{
    // Anchored at both ends, so sixteen digits fail. Only the shape is tested; the check digit is
    // not recomputed.
    static const QRegularExpression form(QStringLiteral("^(\\d{15}|\\d{17}[\\dXx])$"));
    return form.match(card).hasMatch();
}

} // namespace

// Both arguments are kept by reference and must outlive this object.
SaleBillServlet::SaleBillServlet(const TraderSessions& sessions, IssueDeliveryServlet& delivery)
    : sessions_(sessions), delivery_(delivery)
{
}

void SaleBillServlet::registerWith(ProtocolRegistry& registry, const QString& deliveryPath)
{
    // The method parameter is generic because const and non-const handlers have different
    // member-pointer types.
    const auto add = [&](const QString& path, const char* protocol, auto method) {
        // The stored handler outlives this call, so it copies the method pointer and keeps this;
        // the servlet must live as long as the registry may call it.
        registry.add(path, QLatin1String(protocol), [this, method](const XmlRequest& r) { return (this->*method)(r); });
    };
    add(deliveryPath, "simple_delivery_fund_query", &SaleBillServlet::settlementFees);
    add(deliveryPath, "simple_delivery", &SaleBillServlet::settle);
    const QString bill = QLatin1String(kBillPath);
    add(bill, "delivery_address_query", &SaleBillServlet::addresses);
    add(bill, "delivery_address_update", &SaleBillServlet::updateAddress);
    add(bill, "delivery_address_def", &SaleBillServlet::defaultOrDelete);
}

QString SaleBillServlet::sitePage(const QString& title, const QString& query)
{
    QString rows;
    // Values are decoded first and escaped after, since decoding can bring back characters such as
    // "<". Repeated keys each get a row, in query order.
    for (const auto& [key, value] : QUrlQuery(query).queryItems(QUrl::FullyDecoded))
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(xmlEscape(key), xmlEscape(value));
    // Title and rows go into one arg() call, which fills both places in a single pass; chained
    // calls would also replace a "%2" that came in with the title.
    return QStringLiteral("<html><head><meta charset='utf-8'><title>%1</title></head><body><h3>%1</h3>"
                          "<table>%2</table><p><a id='broken' href='http://127.0.0.1:9/gone.html'>提货单</a></p>"
                          "</body></html>")
        .arg(xmlEscape(title), rows);
}

// True means the caller must stop and return *failure; on false *failure is left untouched.
bool SaleBillServlet::sessionLost(const XmlRequest& req, XmlReply* failure) const
{
    const QString trader = req.value(QStringLiteral("U"));
    // The session has to belong to the very trader in U, which is why the address methods may key
    // books_ by U. An empty U is refused before the lookup, so it cannot match an empty answer.
    if (!trader.isEmpty() && sessions_.traderOfSession(req.value(QStringLiteral("SI"))) == trader) return false;
    *failure = XmlReply::failure(req.protocol, IssueDeliveryServlet::kSessionLost, QStringLiteral("会话已失效，请重新登录"));
    return true;
}

XmlReply SaleBillServlet::settlementFees(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    if (req.value(QStringLiteral("DT")) != QLatin1String("1"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("交收类型不正确"));
    const qint64 units = req.value(QStringLiteral("DQ")).toLongLong();
    // A missing or unreadable DQ converts to 0, so this one test refuses it along with zero and
    // negative quantities.
    if (units <= 0) return XmlReply::failure(req.protocol, -3, QStringLiteral("交收数量不正确"));
    // Fees are per unit of goods, not per lot. If unitOf gives 5, DQ 10 is 50 goods: DF 100.00, IF
    // 25.00, SF 15.00, TF 10.00, and DVF 15 + 5 = 20.00 for delivery or 0.00 otherwise.
    const qint64 goods = units * IssueDeliveryServlet::unitOf(req.value(QStringLiteral("COI")));
    const auto money = [](double v) { return QString::number(v, 'f', 2); };
    const bool delivery = req.value(QStringLiteral("OAT")) == QLatin1String("1");
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("DF"), money(goods * 2.0))
        .result(QStringLiteral("IF"), money(goods * 0.5))
        .result(QStringLiteral("SF"), money(goods * 0.3))
        .result(QStringLiteral("TF"), money(goods * 0.2))
        .result(QStringLiteral("DVF"), delivery ? money(15.0 + goods * 0.1) : money(0));
    return reply;
}

XmlReply SaleBillServlet::settle(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    if (req.value(QStringLiteral("DT")) != QLatin1String("1"))
        return XmlReply::failure(req.protocol, -1, QStringLiteral("交收类型不正确"));
    if (req.value(QStringLiteral("DP")).trimmed().isEmpty()) return XmlReply::failure(req.protocol, -7, QStringLiteral("提货人不能为空"));
    // An identity card that deciphers to nothing fails the pattern too, so both cases answer -8.
    if (!wellFormedIdentityCard(personalData(req.value(QStringLiteral("IN")))))
        return XmlReply::failure(req.protocol, -8, QStringLiteral("提货人证件号不正确"));
    // Address, postcode and phone are demanded only for delivery; with any other OAT they are not
    // looked at.
    if (req.value(QStringLiteral("OAT")) == QLatin1String("1")) {
        if (req.value(QStringLiteral("DA")).trimmed().isEmpty() || req.value(QStringLiteral("PC")).trimmed().isEmpty())
            return XmlReply::failure(req.protocol, -9, QStringLiteral("收货地址不完整"));
        if (personalData(req.value(QStringLiteral("TEL"))).isEmpty())
            return XmlReply::failure(req.protocol, -10, QStringLiteral("联系电话不正确"));
    }
    // Filed as a delivery application: the delivery records show it.
    XmlRequest apply = req;
    // Works on a copy, so req keeps the protocol name that the reply is renamed to below. IN and
    // TEL travel on still enciphered, as only temporary values were deciphered above.
    apply.protocol = QStringLiteral("issue_delivery_apply");
    XmlReply filed = delivery_.applyDelivery(apply);
    filed.renameProtocol(req.protocol);
    // Only a filed application gets the one-step wording; a refusal keeps the delivery servlet's
    // message.
    if (filed.resultValue(QStringLiteral("RETCODE")) == QLatin1String("0"))
        filed.editResult([](XmlFields& result) {
            for (auto& [element, value] : result)
                if (element == QLatin1String("MESSAGE")) value.replace(QStringLiteral("交收申请已提交"), QStringLiteral("一键交收已提交"));
        });
    return filed;
}

XmlReply SaleBillServlet::addresses(const XmlRequest& req) const
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const bool defaultOnly = req.value(QStringLiteral("QF")) == QLatin1String("1");
    reply = XmlReply::success(req.protocol);
    QMutexLocker lock(&mutex_);
    int count = 0;
    // value() yields an empty list for a trader without a book and, unlike operator[], adds no
    // entry.
    for (const Address& a : books_.value(req.value(QStringLiteral("U")))) {
        if (defaultOnly && !a.isDefault) continue;
        ++count;
        reply.row({{QStringLiteral("ADI"), QString::number(a.id)},
                   {QStringLiteral("RVN"), a.name},
                   {QStringLiteral("RID"), a.idCard},
                   {QStringLiteral("RVP"), a.phone},
                   {QStringLiteral("RVAD"), a.address},
                   {QStringLiteral("RVPC"), a.postcode},
                   {QStringLiteral("IDAD"), a.isDefault ? QStringLiteral("1") : QStringLiteral("0")}});
    }
    // TC counts the rows sent, so with QF "1" it is at most 1.
    reply.result(QStringLiteral("TC"), QString::number(count));
    return reply;
}

XmlReply SaleBillServlet::updateAddress(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const QString operation = req.value(QStringLiteral("OPR"));
    Address a;
    a.name = req.value(QStringLiteral("RVN"));
    a.idCard = req.value(QStringLiteral("RID"));
    a.phone = req.value(QStringLiteral("RVP"));
    a.address = req.value(QStringLiteral("RVAD"));
    a.postcode = req.value(QStringLiteral("RVPC"));
    // Deciphered only to see that they can be read; the address keeps the enciphered text.
    if (a.name.trimmed().isEmpty() || personalData(a.idCard).isEmpty() || personalData(a.phone).isEmpty())
        return XmlReply::failure(req.protocol, -2, QStringLiteral("收货人信息不完整"));
    QMutexLocker lock(&mutex_);
    // operator[] creates the book on first use. The reference is into books_, so it is good only
    // while the lock is held.
    QList<Address>& book = books_[req.value(QStringLiteral("U"))];
    if (operation == QLatin1String("1")) {
        // One counter serves all traders and never steps back, so the id of a deleted address is
        // not given out again.
        a.id = nextAddress_++;
        // Must be read before the append, while an empty book still shows that this is the first
        // address.
        a.isDefault = book.isEmpty();
        book.append(a);
    } else if (operation == QLatin1String("2")) {
        const qint64 id = req.value(QStringLiteral("ADI")).toLongLong();
        // Only the asking trader's book is searched, so another trader's id answers -3.
        auto it = std::find_if(book.begin(), book.end(), [id](const Address& x) { return x.id == id; });
        if (it == book.end()) return XmlReply::failure(req.protocol, -3, QStringLiteral("地址不存在"));
        // The replacement was built from the request with id 0 and no default flag, so both are
        // carried over from the old entry.
        a.id = id;
        a.isDefault = it->isDefault;
        *it = a;
    } else {
        return XmlReply::failure(req.protocol, -1, QStringLiteral("操作类型不正确"));
    }
    return XmlReply::success(req.protocol);
}

XmlReply SaleBillServlet::defaultOrDelete(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (sessionLost(req, &reply)) return reply;
    const qint64 id = req.value(QStringLiteral("ADI")).toLongLong();
    QMutexLocker lock(&mutex_);
    QList<Address>& book = books_[req.value(QStringLiteral("U"))];
    auto it = std::find_if(book.begin(), book.end(), [id](const Address& x) { return x.id == id; });
    // The address is looked up before OPR is judged: an unknown ADI answers -3 whatever the
    // operation.
    if (it == book.end()) return XmlReply::failure(req.protocol, -3, QStringLiteral("地址不存在"));
    const QString operation = req.value(QStringLiteral("OPR"));
    if (operation == QLatin1String("1")) {
        // The other addresses keep their flags; deleting the default does not promote another.
        book.erase(it);
    } else if (operation == QLatin1String("2")) {
        // One pass sets the chosen flag and clears the rest, which keeps at most one default in a
        // book.
        for (Address& x : book) x.isDefault = x.id == id;
    } else {
        return XmlReply::failure(req.protocol, -1, QStringLiteral("操作类型不正确"));
    }
    return XmlReply::success(req.protocol);
}

} // namespace demo
