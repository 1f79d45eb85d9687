#pragma once
// The bank M6 module's tools, thin over the bank kit's: the error presenter and alerts,
// the info frame, the module's cipher, the bank web page address and the six-digit
// password check; and the stored random key of a user (kept in the secure store).
#include <QList>
#include "TradeKit/AlertCause.h"
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace qorv {

class ResponseVO;

class BankM6_SystemTools {
public:
    // A failed reply; the reply itself is not inspected.
    static void processErrorResponse(const AlertCause& cause, const std::shared_ptr<ResponseVO>& reply, qint64 code, const QString& message);
    static void processNSError(const AlertCause& cause, const QString& message);
    static void showAlertControlWithMessageString(const AlertCause& cause, const QString& message);
    static QWidget* showInfoFrameWithContentString(const QString& text, QWidget* view);

    // The module's key (the key under which trade management sends changed passwords
    // too). It is never logged.
    static QString moduleKey();
    // The Base64 DES-CBC cipher of the GB18030 text, the empty text for nil, nil when
    // the text is too long to encipher.
    static QString encryptUseDES(const QString& plainText, const QString& key);
    // The inverse; the empty text for nil, nil for what does not decipher (callers take
    // nil as no value).
    static QString decryptUseDES(const QString& cipherText, const QString& key);

    using KeyValue = QPair<QString, QString>;
    // The prefix, "?", then "key=value" per row joined by "&". A key or value that would
    // split the query (&, =, #, ?, %, +, blanks, line breaks) is percent-encoded; any other
    // stays as it is.
    static QString getURLWithPrefix(const QString& prefix, const QList<KeyValue>& rows);
    // The web page a reply sends the trader to: BANKURL without line breaks, deciphered,
    // with the rows appended. Nil when there is none, it does not decipher, or the result
    // is no http(s) address with a host.
    static QString bankWebAddress(const QString& bankURL, const QList<KeyValue>& rows);
    // Exactly six decimal digits, nothing else.
    static bool validatePassword(const QString& text);
};

class BankM6_NSUserDefaultsTools {
public:
    static void setRandomKey(const QString& randomKey, const QString& userID);
    // Nil when none is stored for the user.
    static QString getRandomKeyWithUserID(const QString& userID);
};

} // namespace qorv
