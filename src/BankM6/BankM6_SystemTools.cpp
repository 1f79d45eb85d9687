/*
 * Gathers the module's alerts, text cipher, web addresses, password check and stored random keys
 * into static functions that hold no state. Alerts go through a bank kit helper built on the
 * module's profile. The web address chains several functions: the reply's text is deciphered under
 * the module's key, the rows are appended as a query, and only a result that is a web address is
 * returned.
 */
#include "BankM6/BankM6_SystemTools.h"

#include "BankKit/BankKit_Tools.h"
#include "BankM6/BankM6_Profile.h"
#include "HttpTrade/Crypto.h"
#include "TradeKit/ModuleSettings.h"
#include "platform/ui/WebPage.h"

#include <QRegularExpression>
#include <QUrl>

namespace qorv {

namespace {
BankKit_Tools bankM6Tools()
{
    return BankKit_Tools(bankM6Profile());
}

// What would end a value early or start another part of the address.
bool splitsTheQuery(const QString& text)
{
    // The percent sign counts too: a raw "%41" is sent as "%2541" and so decodes back to "%41",
    // not to "A".
    for (const QChar c : text)
        if (c == u'&' || c == u'=' || c == u'#' || c == u'?' || c == u'%' || c == u'+' || c.isSpace() ||
            c.category() == QChar::Other_Control)
            return true;
    return false;
}

// One splitting character gets the whole text encoded: "a b/c" becomes "a%20b%2Fc", while "b/c"
// passes unchanged.
QString queryPart(const QString& text)
{
    return splitsTheQuery(text) ? QString::fromLatin1(QUrl::toPercentEncoding(text)) : text;
}
} // namespace

void BankM6_SystemTools::processErrorResponse(const AlertCause& cause, const std::shared_ptr<ResponseVO>&, qint64 code, const QString& message)
{
    bankM6Tools().processErrorResponse(cause, code, message);
}

void BankM6_SystemTools::processNSError(const AlertCause& cause, const QString& message)
{
    bankM6Tools().processNSError(cause, message);
}

void BankM6_SystemTools::showAlertControlWithMessageString(const AlertCause& cause, const QString& message)
{
    bankM6Tools().showAlertControlWithMessageString(cause, message);
}

QWidget* BankM6_SystemTools::showInfoFrameWithContentString(const QString& text, QWidget* view)
{
    return BankKit_Tools::showInfoFrameWithContentString(text, view);
}

QString BankM6_SystemTools::moduleKey()
{
    return crypto::passwordChangeKey();
}

QString BankM6_SystemTools::encryptUseDES(const QString& plainText, const QString& key)
{
    if (plainText.isNull()) return QStringLiteral("");
    return DES::encryptUseDESCbc(plainText, key);
}

QString BankM6_SystemTools::decryptUseDES(const QString& cipherText, const QString& key)
{
    if (cipherText.isNull()) return QStringLiteral("");
    return DES::decryptUseDESCbc(cipherText, key);
}

QString BankM6_SystemTools::getURLWithPrefix(const QString& prefix, const QList<KeyValue>& rows)
{
    QStringList pairs;
    // Rows (a, 1) and (b, 2&3) give "?a=1&b=2%263"; with no rows the address still ends in "?".
    for (const KeyValue& row : rows) pairs << queryPart(row.first) + QLatin1Char('=') + queryPart(row.second);
    return prefix + QLatin1Char('?') + pairs.join(QLatin1Char('&'));
}

QString BankM6_SystemTools::bankWebAddress(const QString& bankURL, const QList<KeyValue>& rows)
{
    if (bankURL.isEmpty()) return QString();
    QString cipher = bankURL;
    cipher.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString prefix = decryptUseDES(cipher, moduleKey());
    // Stops a null as well as an empty prefix; otherwise the address would consist of the query
    // alone.
    if (prefix.isEmpty()) return QString();
    const QString address = getURLWithPrefix(prefix, rows);
    if (!WebPage::isWebAddress(QUrl(address))) return QString();
    return address;
}

bool BankM6_SystemTools::validatePassword(const QString& text)
{
    // \A and \z bind the match to the whole text, where $ would also accept a line break after the
    // sixth digit.
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9]{6}\\z"));
    return sixDigits.match(text).hasMatch();
}

void BankM6_NSUserDefaultsTools::setRandomKey(const QString& randomKey, const QString& userID)
{
    // The store takes the user before the key, the reverse of this function's parameters; both are
    // strings, so a swap would still compile.
    ModuleSettings::setRandomKey(bankM6Profile().module.settingPrefix, userID, randomKey);
}

QString BankM6_NSUserDefaultsTools::getRandomKeyWithUserID(const QString& userID)
{
    return ModuleSettings::randomKey(bankM6Profile().module.settingPrefix, userID);
}

} // namespace qorv
