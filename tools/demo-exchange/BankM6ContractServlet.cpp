/*
 * Keeps each trader's bank contracts in memory and answers the requests that list, sign, cancel
 * and rank them. Handlers ask banks_ about the session, the catalogue row and the passwords first,
 * then lock mutex_ and work on the map that contracts returns. Signing at kSmsBankID needs a
 * signCode request before regestBank, and the two meet in codes_. The catalogue reads the outcome
 * back through the contractState hook, which locks mutex_ too; since the mutex is not recursive,
 * no call into banks_ made under the lock may lead to that hook.
 */
#include "BankM6ContractServlet.h"

#include <QRegularExpression>
#include <cstdio>

#include "BankM6FundsServlet.h"
#include "BankM6Servlet.h"
#include "DemoData.h"
#include "DemoExchange.h"
#include "PasswordCipher.h"

namespace demo {

namespace {
// Branches of every opening bank; a search lists those whose name holds the keyword.
const char* const kContractBranches[] = {"海淀支行", "中关村支行", "朝阳支行", "西单支行", "浦东支行", "天河支行"};
// Characters of enciphered text per line of the web bank's address, the line break not counted.
constexpr int kContractCipherLine = 32;
} // namespace

// tradeBase is stored as a function and called at each web bank signing, so the address follows
// whatever it returns then. The three references must outlive the servlet.
BankM6ContractServlet::BankM6ContractServlet(BankM6Servlet& banks, BankM6FundsServlet& funds, const DemoData& data,
                                             std::function<QString()> tradeBase)
    : banks_(banks), funds_(funds), data_(data), tradeBase_(std::move(tradeBase))
{
}

void BankM6ContractServlet::registerWith(ProtocolRegistry& registry, const QString& path)
{
    // Wraps a member function pointer in a lambda, so each protocol below takes one line. The
    // lambda copies handler but holds this, so the servlet must outlive the registry's use of it.
    const auto add = [&](const char* protocol, XmlReply (BankM6ContractServlet::*handler)(const XmlRequest&)) {
        registry.add(path, QString::fromLatin1(protocol), [this, handler](const XmlRequest& r) { return (this->*handler)(r); });
    };
    add("regest_info_query", &BankM6ContractServlet::regestInfo);
    add("account_info_query", &BankM6ContractServlet::accountInfo);
    add("card_type_query", &BankM6ContractServlet::cardTypes);
    add("m_subbank_query", &BankM6ContractServlet::branches);
    add("get_signverifycode", &BankM6ContractServlet::signCode);
    add("regest_bank", &BankM6ContractServlet::regestBank);
    add("delete_regest_bank", &BankM6ContractServlet::deleteRegestBank);
    add("set_primary_bankid", &BankM6ContractServlet::setPrimaryBank);
    add("change_userinfo", &BankM6ContractServlet::changeUserInfo);
    // These two go straight to funds_; no contract state is involved.
    registry.add(path, QStringLiteral("funds_transfer"), [this](const XmlRequest& r) { return funds_.fundsTransfer(r); });
    registry.add(path, QStringLiteral("m_transfer_fundsflow_query"),
                 [this](const XmlRequest& r) { return funds_.transferFlows(r); });
    // From here on the catalogue can call into this servlet, so the hook must not be run once the
    // servlet is gone.
    banks_.contractState = [this](const QString& trader, const QString& bankID, const QString& listed) {
        return contractState(trader, bankID, listed);
    };
}

// An entry that exists is returned even when it is empty, so a trader who has cancelled every
// contract is not given the starting ones again. The handlers keep one rule on this map: while it
// holds contracts, one of them is main.
BankM6ContractServlet::Contracts& BankM6ContractServlet::contracts(const QString& trader)
{
    auto it = contracts_.find(trader);
    if (it != contracts_.end()) return *it;
    Contracts& c = contracts_[trader];
    bool first = true;
    // Main goes to the first bank in the order signedBanks gives, while the map itself sorts by
    // id. The card number is built from the id: 10500 gets 6222020000105001. This call runs under
    // mutex_.
    for (const auto& [id, name] : banks_.signedBanks()) {
        c.insert(id, Contract{QStringLiteral("6222020000%1").arg(id + QStringLiteral("1")), QString(),
                              QStringLiteral("13800138000"), QString(), QString(), first});
        first = false;
    }
    return c;
}

// A contract held gives "1" whatever the catalogue lists; without one, a listed "1" turns into
// "-1" and other values pass unchanged. The first question about a trader also seeds the
// contracts.
QString BankM6ContractServlet::contractState(const QString& trader, const QString& bankID, const QString& listed)
{
    QMutexLocker lock(&mutex_);
    if (contracts(trader).contains(bankID)) return QStringLiteral("1");
    // A contract cancelled here leaves the bank signable again.
    return listed == QLatin1String("1") ? QStringLiteral("-1") : listed;
}

// Empty when no code was sent, and again once regestBank has accepted the code.
QString BankM6ContractServlet::lastCode(const QString& trader)
{
    QMutexLocker lock(&mutex_);
    return codes_.value(trader).second;
}

// Serves two protocols: both get the four particulars, and withRows adds the IR field and a row
// per contract. The lock is held to the end, because particularsOf and contracts need it and the
// rows must not change while they are read.
XmlReply BankM6ContractServlet::particulars(const XmlRequest& req, bool withRows)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    QMutexLocker lock(&mutex_);
    const Particulars p = particularsOf(trader);
    reply = XmlReply::success(req.protocol);
    reply.result(QStringLiteral("UT"), p.userType);
    reply.result(QStringLiteral("CT"), p.certificateType);
    reply.result(QStringLiteral("IDC"), encipherPassword(p.certificate));
    reply.result(QStringLiteral("CN"), encipherPassword(p.name));
    if (!withRows) return reply;
    reply.result(QStringLiteral("IR"), QStringLiteral("1"));
    // The repeated calls return the same map, as the first has already seeded it, so both
    // iterators belong together. Rows come in order of bank id, not main bank first.
    for (auto it = contracts(trader).cbegin(); it != contracts(trader).cend(); ++it) {
        const Contract& c = it.value();
        // An empty phone or cellphone is sent as an empty field, not as the cipher text of an
        // empty string.
        reply.row({{QStringLiteral("BI"), it.key()},
                   {QStringLiteral("BN"), encipherPassword(c.card)},
                   {QStringLiteral("P"), c.phone.isEmpty() ? QString() : encipherPassword(c.phone)},
                   {QStringLiteral("CP"), c.cellphone.isEmpty() ? QString() : encipherPassword(c.cellphone)},
                   {QStringLiteral("MB"), c.mail},
                   {QStringLiteral("SBI"), c.branch},
                   {QStringLiteral("SBN"), QString()},
                   {QStringLiteral("PB"), c.main ? QStringLiteral("Y") : QStringLiteral("N")},
                   {QStringLiteral("RAN"), QStringLiteral("110907%1000188").arg(it.key())}});
    }
    return reply;
}

XmlReply BankM6ContractServlet::regestInfo(const XmlRequest& req)
{
    return particulars(req, true);
}

XmlReply BankM6ContractServlet::accountInfo(const XmlRequest& req)
{
    return particulars(req, false);
}

// A fixed list. UT ties a certificate to a user type: the business licence goes with "1", the
// identity card and the passport with "2".
XmlReply BankM6ContractServlet::cardTypes(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    reply = XmlReply::success(req.protocol);
    reply.row({{QStringLiteral("CTI"), QStringLiteral("0")}, {QStringLiteral("CTN"), QStringLiteral("营业执照")},
               {QStringLiteral("UT"), QStringLiteral("1")}});
    reply.row({{QStringLiteral("CTI"), QStringLiteral("1")}, {QStringLiteral("CTN"), QStringLiteral("身份证")},
               {QStringLiteral("UT"), QStringLiteral("2")}});
    reply.row({{QStringLiteral("CTI"), QStringLiteral("2")}, {QStringLiteral("CTN"), QStringLiteral("护照")},
               {QStringLiteral("UT"), QStringLiteral("2")}});
    return reply;
}

XmlReply BankM6ContractServlet::branches(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    // BN is the name of the opening bank here, looked up in data_.banks; in regestBank the same
    // field carries the enciphered card number.
    const QString openBank = req.value(QStringLiteral("BN"));
    const QString keyword = req.value(QStringLiteral("BKW"));
    const int bankIndex = data_.banks.indexOf(openBank);
    if (bankIndex < 0) return XmlReply::failure(req.protocol, -51, QStringLiteral("开户银行不存在"));
    reply = XmlReply::success(req.protocol);
    int n = 0;
    for (const char* branch : kContractBranches) {
        // Counted before the keyword filter, so a branch keeps its number in every search. For the
        // first bank the keyword 朝阳 finds the third branch, which gets "010003": bank 01, branch
        // 0003. An empty keyword lists all branches, and one that fits none gives a success
        // without rows.
        ++n;
        const QString name = QString::fromUtf8(branch);
        if (!keyword.isEmpty() && !name.contains(keyword)) continue;
        reply.row({{QStringLiteral("SBI"), QStringLiteral("%1%2").arg(bankIndex + 1, 2, 10, QLatin1Char('0')).arg(n, 4, 10, QLatin1Char('0'))},
                   {QStringLiteral("SBN"), openBank + name}});
    }
    return reply;
}

XmlReply BankM6ContractServlet::signCode(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    // Eleven digits starting with 1, read as plain text here, whereas regestBank deciphers its P.
    static const QRegularExpression mobile(QStringLiteral("\\A1[0-9]{10}\\z"));
    if (req.value(QStringLiteral("BI")) != kSmsBankID)
        return XmlReply::failure(req.protocol, -61, QStringLiteral("该银行不需要验证码"));
    if (!mobile.match(req.value(QStringLiteral("P"))).hasMatch())
        return XmlReply::failure(req.protocol, -62, QStringLiteral("手机号码不正确"));
    const QString trader = req.value(QStringLiteral("U"));
    DemoSmsCode sent;
    {
        QMutexLocker lock(&mutex_);
        // Taking the number under the lock keeps serials apart. The trader is the key, so a new
        // code replaces the earlier one and only the latest can be used.
        sent = sendDemoSmsCode(QStringLiteral("SV"), nextCode_++, trader, req.value(QStringLiteral("P")));
        codes_.insert(trader, {sent.serial, sent.code});
    }
    reply = XmlReply::success(req.protocol);
    // Only the serial is returned; the client sends it back as VCID, with the code in VC.
    reply.result(QStringLiteral("VERIFYCODEID"), sent.serial);
    return reply;
}

// Checks the bank, the card, the passwords, the SMS code and then for an existing contract, and
// stores nothing until all have passed. A signing that went through also answers with failure,
// with code 0, which lets the reply carry a text.
XmlReply BankM6ContractServlet::regestBank(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString bankID = req.value(QStringLiteral("BI"));
    // Read before mutex_ is taken, as are the passwords below. An unknown bank gives an empty row
    // and is refused like one whose IMR is not "0".
    const QHash<QString, QString> row = banks_.catalogueRow(bankID);
    if (row.isEmpty() || row.value(QStringLiteral("IMR")) != QLatin1String("0") || bankID == QLatin1String("02500"))
        return XmlReply::failure(req.protocol, -71, QStringLiteral("该银行不支持签约"));
    const QString card = decipherChangedPassword(req.value(QStringLiteral("BN")));
    if (card.isEmpty()) return XmlReply::failure(req.protocol, -72, QStringLiteral("银行卡号不正确"));
    if (const auto refused = banks_.passwordRefusal(req, row.value(QStringLiteral("RIFP")), row.value(QStringLiteral("RIBP"))))
        return *refused;
    QMutexLocker lock(&mutex_);
    if (bankID == kSmsBankID) {
        const auto sent = codes_.value(trader);
        // Without the isEmpty test, a trader with no code could pass by leaving VCID and VC empty.
        // A wrong code stays stored and can be tried again.
        if (sent.first.isEmpty() || req.value(QStringLiteral("VCID")) != sent.first ||
            req.value(QStringLiteral("VC")) != sent.second)
            return XmlReply::failure(req.protocol, -75, QStringLiteral("验证码不正确"));
        // A code serves once: it is spent here even if the next check answers -76.
        codes_.remove(trader);
    }
    Contracts& c = contracts(trader);
    if (c.contains(bankID)) return XmlReply::failure(req.protocol, -76, QStringLiteral("该银行已签约"));
    // Read before the insert, which would make it false for the first contract. A trader left with
    // none thus gets a main bank again by signing one.
    const bool first = c.isEmpty();
    c.insert(bankID, Contract{card, decipherChangedPassword(req.value(QStringLiteral("P"))),
                              decipherChangedPassword(req.value(QStringLiteral("CP"))), req.value(QStringLiteral("MB")),
                              req.value(QStringLiteral("SBI")), first});
    // The contract is stored by now for the web bank too; what follows only adds the page's
    // address and its fields to the reply.
    if (bankID != kWebBankID) return XmlReply::failure(req.protocol, 0, QStringLiteral("签约成功"));
    // Servers send Base64 wrapped in lines; the client takes the line breaks out.
    QString address = encipherPassword(tradeBase_() + QStringLiteral("/webbank/index.html"));
    // Each inserted break lengthens the text, hence the step of one more than the line. With 70
    // characters the breaks go in at 32 and 65, giving lines of 32, 32 and 6; with 64 there is one
    // break and none at the end.
    for (qsizetype at = kContractCipherLine; at < address.size(); at += kContractCipherLine + 1)
        address.insert(at, QLatin1Char('\n'));
    reply = XmlReply::failure(req.protocol, 0, QStringLiteral("请在银行页面完成签约"));
    reply.result(QStringLiteral("BANKURL"), address);
    reply.markup(QStringLiteral("INFOLIST"));
    // The two-argument arg fills both places in one pass, so a percent sign inside a value is not
    // taken for a marker.
    reply.result(QStringLiteral("INFOLIST"), QStringLiteral("<INFO><K>contractBank</K><V>%1</V></INFO>"
                                                            "<INFO><K>trader</K><V>%2</V></INFO>")
                                                 .arg(bankID, trader));
    return reply;
}

// Mirrors regestBank with the catalogue's cancelling fields: IMD must be "0", and DIFP and DIBP
// are passed on for the password check.
XmlReply BankM6ContractServlet::deleteRegestBank(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString trader = req.value(QStringLiteral("U"));
    const QString bankID = req.value(QStringLiteral("BI"));
    const QHash<QString, QString> row = banks_.catalogueRow(bankID);
    if (row.isEmpty() || row.value(QStringLiteral("IMD")) != QLatin1String("0") || bankID == QLatin1String("02500"))
        return XmlReply::failure(req.protocol, -81, QStringLiteral("该银行不支持解约"));
    if (const auto refused = banks_.passwordRefusal(req, row.value(QStringLiteral("DIFP")), row.value(QStringLiteral("DIBP"))))
        return *refused;
    QMutexLocker lock(&mutex_);
    Contracts& c = contracts(trader);
    if (!c.contains(bankID)) return XmlReply::failure(req.protocol, -84, QStringLiteral("该银行未签约"));
    // Must be read before the removal, which takes the flag away with the contract.
    const bool wasMain = c.value(bankID).main;
    c.remove(bankID);
    // Main passes to the lowest bank id left: with 10200, 10500 and 13600 signed and 10500 main,
    // cancelling 10500 makes 10200 main. If none is left, there is no main bank.
    if (wasMain && !c.isEmpty()) c.begin()->main = true;
    return XmlReply::failure(req.protocol, 0, QStringLiteral("解约成功"));
}

XmlReply BankM6ContractServlet::setPrimaryBank(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString bankID = req.value(QStringLiteral("BI"));
    QMutexLocker lock(&mutex_);
    Contracts& c = contracts(req.value(QStringLiteral("U")));
    // This must come before the loop, which would clear the flag on every contract if the id
    // matched none.
    if (!c.contains(bankID)) return XmlReply::failure(req.protocol, -91, QStringLiteral("该银行未签约"));
    // Sets and clears in one pass, so just one contract ends up main; naming the present main bank
    // again changes nothing.
    for (auto it = c.begin(); it != c.end(); ++it) it->main = it.key() == bankID;
    return XmlReply::success(req.protocol);
}

} // namespace demo
