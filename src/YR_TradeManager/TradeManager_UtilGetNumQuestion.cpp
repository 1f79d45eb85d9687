/*
 * Answers the platform's number challenge. getNumAnswer fetches the number for a pins code, finds
 * the market's pair of seeds and has the shield algorithm compute the answer from them. The pair
 * comes from the memory store when the market equals its MEMBERID, otherwise from
 * getseedArrayMarketID, which reads and deciphers the bundled table anew on each call.
 */
#include "YR_TradeManager/TradeManager_UtilGetNumQuestion.h"

#include "HttpTrade/Crypto.h"
#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/UtilProtectiveShieldAlgorithm.h"
#include "PlatformRecords/RegistrationRecords.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/Settings.h"
#include "platform/ui/Bundle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorv {

QString TradeManager_UtilGetNumQuestion::seedTableKey()
{
    return Settings::string(QString::fromLatin1(TradeManagerSettingKeys::kSeedTableKey),
                            QString::fromLatin1(TradeManagerDefaults::kSeedTableKey));
}

QString TradeManager_UtilGetNumQuestion::checkStringKey()
{
    return Settings::string(QString::fromLatin1(TradeManagerSettingKeys::kCheckStringKey),
                            QString::fromLatin1(TradeManagerDefaults::kCheckStringKey));
}

QString TradeManager_UtilGetNumQuestion::decryptUseDES(const QString& base64, const QString& key)
{
    QByteArray clean;
    clean.reserve(base64.size());
    for (const QChar c : base64) {
        if (c == QLatin1Char('=')) break;
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f) continue;
        // toLatin1() turns a character beyond Latin-1 into a zero byte, which is no Base64 sign,
        // so the strict decoder refuses the text.
        clean.append(c.toLatin1());
    }
    // The padding is restored so the strict decoder takes a text that "=" ended early.
    while (clean.size() % 4 != 0) clean.append('=');
    // Ten kept characters have been padded to twelve by now. Nine would have got three "=", which
    // is not valid Base64.
    const auto cipher = crypto::fromBase64(clean);
    if (!cipher || cipher->isEmpty()) return QString();
    // False selects deciphering. The key is cut after its conversion to UTF-8, so the limit is 8
    // bytes, not 8 characters.
    const auto plain = crypto::desEcb(false, key.toUtf8().left(8), *cipher);
    if (!plain) return QString();
    return QString::fromUtf8(*plain);
}

std::optional<QPair<qint64, qint64>> TradeManager_UtilGetNumQuestion::getseedArrayMarketID(const QString& marketID)
{
    const QString path = Bundle(TradeManagerCommunicate::bundleName()).path(QStringLiteral("seed.txt"));
    QFile file(path);
    // An unopened table still yields a pair, so getNumAnswer goes on with the seeds 0 and 0.
    if (path.isNull() || !file.open(QIODevice::ReadOnly)) return QPair<qint64, qint64>(0, 0);
    const QString plain = decryptUseDES(QString::fromUtf8(file.readAll()), seedTableKey());
    // A text that did not decipher or parse becomes an empty array, so the search finds no row and
    // the result is nullopt, unlike the zeros for an unopened file.
    const QJsonArray rows = QJsonDocument::fromJson(plain.toUtf8()).array();
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        // The first matching row wins. The ID must be a JSON string, since toString() gives a null
        // text for a number.
        if (row.value(QStringLiteral("marketID")).toString() != marketID) continue;
        // not a reply figure: the client's own bundled seed table, a JSON number already
        return QPair<qint64, qint64>(row.value(QStringLiteral("a")).toInteger(), row.value(QStringLiteral("b")).toInteger());
    }
    return std::nullopt;
}

std::optional<ShieldVO> TradeManager_UtilGetNumQuestion::getNumAnswer(const QString& pinsCode, const QString& url,
                                                                        const QString& marketID)
{
    if (url.isEmpty()) return std::nullopt;
    HttpTrade trade(std::make_shared<HTTPCommunicate>(url));
    Framework_NoLogonGetnumRequestVO request;
    request.numID = pinsCode;
    const auto reply = trade.sendSync<Framework_NoLogonGetnumResponseVO>(&request);
    if (!reply.ok() || !reply->result || reply->result->num.isEmpty()) return std::nullopt;

    auto store = TradeManager_MemoryData::getInstance();
    std::optional<QPair<qint64, qint64>> seeds;
    if (marketID == store->MEMBERID) seeds = QPair<qint64, qint64>(store->seedA, store->seedB);
    else seeds = getseedArrayMarketID(marketID);
    if (!seeds) return std::nullopt;

    ShieldVO answer;
    // The code handed back is the one in the reply, not the pinsCode that was sent.
    answer.pinscode = reply->result->pinscode;
    answer.protectAnswer =
        UtilProtectiveShieldAlgorithm::protectiveShieldAlgorithm(reply->result->num, seeds->first, seeds->second);
    return answer;
}

} // namespace qorv
