/*
 * Archives trader records, enciphers and opens a bound trader's password, and copies and describes
 * a logged-on trader. encipherPassword puts the trader ID in front of the password, and
 * tradePassword hands the password out only when that ID is the record's own. For the current form
 * both need the protection password to pass the user's cipher check; records of the earlier form
 * take a separate DES path but end in the same ID test.
 */
#include "YR_TradeManager/TradeManager_TraderRecords.h"
#include "HttpTrade/Record.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/ResponseVO.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/Utils/TradeManager_BindingCipher.h"
#include "platform/Format.h"

namespace qorv {

// The element names are the archive's coding keys.
QORV_FIELDS(TradeManager_BaseTraderInfoVO, QORV_S("keyTraderID", traderID), QORV_S("keyMemberID", memberID),
            QORV_S("keyMarketID", marketID))
QORV_FIELDS(TradeManager_HistoryTraderInfoVO)
QORV_FIELDS(TradeManager_BindingTraderInfoVO, secretField(QORV_S("keyTraderPWD", traderPWD)))
QORV_FIELDS(TradeManager_CurrentTraderInfoVO)

QString TradeManager_BaseTraderInfoVO::getKey() const
{
    // Market "12" and trader "345" give "12+345". The conversion of old fund files in
    // TradeManager_WriteToFile builds the same form by hand, so the two must change together.
    return format("%@+%@", marketID, traderID);
}

bool TradeManager_BaseTraderInfoVO::isSameAccount(const TradeManager_BaseTraderInfoVO& other) const
{
    return marketID == other.marketID && traderID == other.traderID;
}

void TradeManager_BaseTraderInfoVO::encodeWithCoder(KeyedArchive& coder) const
{
    ResponseVO::encodeWithCoder(coder, *this);
}

void TradeManager_BaseTraderInfoVO::initWithCoder(const KeyedArchive& coder)
{
    ResponseVO::initWithCoder(coder, *this);
}

QString TradeManager_BindingTraderInfoVO::encipherPassword(const QString& traderID, const QString& password,
                                                           const QString& protection)
{
    const QString user = TradeManager_MemoryData::getInstance()->userName;
    // The first record of a binding sets the cipher up under the protection password it
    // was bound with; later ones are enciphered only for the password that opens the rest.
    if (!TradeManager_BindingCipher::isSetUp(user)) {
        // An empty protection password is refused here because setUp would make it the user's. A
        // failed setup also ends in a null text, so nothing is enciphered without a working key.
        if (protection.isEmpty() || !TradeManager_BindingCipher::setUp(user, protection)) return QString();
    } else if (!TradeManager_BindingCipher::check(user, protection)) {
        return QString();
    }
    // Trader "T1" with password "a,b" is enciphered as "T1,a,b"; the leading ID ties the text to
    // its trader.
    return TradeManager_BindingCipher::encipher(user, format("%@,%@", traderID, password));
}

QString TradeManager_BindingTraderInfoVO::tradePassword(const QString& protection) const
{
    return tradePassword(TradeManager_MemoryData::getInstance()->userName, protection);
}

QString TradeManager_BindingTraderInfoVO::tradePassword(const QString& user, const QString& protection) const
{
    QString plain;
    // The stored text itself tells its form, so records of both forms can be opened side by side.
    // When the check fails, plain stays null and the test further down returns a null text.
    if (TradeManager_BindingCipher::isCurrentForm(traderPWD)) {
        if (TradeManager_BindingCipher::check(user, protection)) plain = TradeManager_BindingCipher::decipher(user, traderPWD);
    } else {
        // DES has no check of its own for a wrong key, so the text may be garbage; the trader ID
        // test below is what turns it away.
        plain = earlierFormText(protection);
    }
    const qsizetype comma = plain.indexOf(QLatin1Char(','));
    // Anything but "<this trader>,<password>" is a damaged record, not a password.
    if (plain.isNull() || comma < 0 || plain.left(comma) != traderID) return QString();
    // For "T1,a,b" the first comma is at 2: left(2) is "T1" and mid(3) is "a,b", the password with
    // its own comma intact.
    return plain.mid(comma + 1);
}

QString TradeManager_BindingTraderInfoVO::earlierFormText(const QString& protection) const
{
    // The form is tested again because this method is public and may be called without passing
    // through tradePassword.
    if (TradeManager_BindingCipher::isCurrentForm(traderPWD) || protection.isEmpty()) return QString();
    return DES::decryptUseDES(traderPWD, protection, true);
}

std::shared_ptr<TradeManager_CurrentTraderInfoVO> TradeManager_CurrentTraderInfoVO::mutableCopy() const
{
    auto copy = std::make_shared<TradeManager_CurrentTraderInfoVO>(*this);
    // Implicitly shared Qt containers detach on their first change; the sale record is
    // the only shared object and gets a copy of its own.
    if (saleMainTrader) copy->saleMainTrader = std::make_shared<TraderVO>(*saleMainTrader);
    return copy;
}

QString TradeManager_CurrentTraderInfoVO::description() const
{
    // Entries come out in key order, for example "{1 = x; 10 = y}".
    auto mapText = [](const QMap<QString, QString>& m) {
        QStringList parts;
        for (auto it = m.begin(); it != m.end(); ++it) parts << format("%@ = %@", it.key(), it.value());
        return format("{%@}", parts.join(QStringLiteral("; ")));
    };
    QStringList models;
    // A null element is written as "(null)" instead of being followed.
    for (const auto& m : tradeModelsArray) models << (m ? m->description() : QStringLiteral("(null)"));
    QStringList funds;
    for (const auto& f : fundArray) funds << (f ? f->description() : QStringLiteral("(null)"));
    // Just the two IDs of the sale record are written, so its other fields stay out of the log
    // text.
    const QString sale = saleMainTrader ? format("<TraderVO marketID=%@,traderID=%@>", saleMainTrader->marketID,
                                                 saleMainTrader->traderID)
                                        : QString();
    // The arguments fill the placeholders by position, so a new field must be added at the same
    // place in both. A null session is passed as it is and any other is masked: the log shows
    // whether there is a session, not which.
    return format("marketID=%@,memberID=%@,traderID=%@,entranceTradeModelID=%@,sessionID=%@,tradeName=%@,"
                  "entranceTradeServerURL=%@,entranceModelID=%@,tradeServerDic=%@,checkTimeDic=%@,tradeModelsArray=%@,"
                  "fundArray=%@,retMessage=%@,traderPower=%@,saleMainTrader=%@,orderModelIdentifier=%@",
                  marketID, memberID, traderID, entranceTradeModelID, sessionID.isNull() ? sessionID : maskedValue(),
                  tradeName, entranceTradeServerURL, entranceModelID, mapText(tradeServerDic), mapText(checkTimeDic),
                  format("(%@)", models.join(QStringLiteral(", "))), format("(%@)", funds.join(QStringLiteral(", "))),
                  retMessage, traderPower, sale, orderModelIdentifier);
}

} // namespace qorv
