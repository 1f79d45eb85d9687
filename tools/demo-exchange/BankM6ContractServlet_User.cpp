// The trader's particulars kept with the contracts: the demo's own until the trader
// changes them ("change_userinfo"), then what was sent.
#include "BankM6ContractServlet.h"

#include "BankM6Servlet.h"
#include "DemoData.h"
#include "PasswordCipher.h"

namespace demo {

namespace {
// The demo trader's particulars.
const char* const kParticularsCertificate = "110101199001011234";
// The name given to a trader for whom the demo data holds none.
const char* const kParticularsPlaceholderName = "演示交易员";
} // namespace

// Looks first for what changeUserInfo stored; a trader who never changed anything gets a set built
// afresh on each call, and nothing is written back.
BankM6ContractServlet::Particulars BankM6ContractServlet::particularsOf(const QString& trader) const
{
    if (const auto it = particulars_.constFind(trader); it != particulars_.constEnd()) return *it;
    QString name = QString::fromUtf8(kParticularsPlaceholderName);
    // The placeholder name stays only when the trader is unknown to the demo data or has an empty
    // name there.
    for (const Trader& t : data_.traders)
        if (t.traderId == trader && !t.name.isEmpty()) name = t.name;
    return {QStringLiteral("2"), QStringLiteral("1"), QString::fromLatin1(kParticularsCertificate), name};
}

XmlReply BankM6ContractServlet::changeUserInfo(const XmlRequest& req)
{
    XmlReply reply(req.protocol);
    if (banks_.sessionLost(req, &reply)) return reply;
    const QString userType = req.value(QStringLiteral("UT"));
    if (userType != QLatin1String("1") && userType != QLatin1String("2"))
        return XmlReply::failure(req.protocol, -101, QStringLiteral("用户类型不正确"));
    // Both fields arrive enciphered in the same way as a changed password. A value that comes out
    // empty is refused, so a stored record has neither an empty certificate nor an empty name.
    const QString certificate = decipherChangedPassword(req.value(QStringLiteral("IDC")));
    const QString name = decipherChangedPassword(req.value(QStringLiteral("CN")));
    if (certificate.isEmpty()) return XmlReply::failure(req.protocol, -102, QStringLiteral("证件号码不正确"));
    if (name.isEmpty()) return XmlReply::failure(req.protocol, -103, QStringLiteral("账户名称不正确"));
    // The checks are over before the lock is taken, and the insert replaces the trader's whole
    // record, so a refused request leaves the earlier one as it was.
    QMutexLocker lock(&mutex_);
    particulars_.insert(req.value(QStringLiteral("U")),
                        Particulars{userType, req.value(QStringLiteral("CT")), certificate, name});
    return XmlReply::failure(req.protocol, 0, QStringLiteral("用户信息修改成功"));
}

} // namespace demo
