#pragma once
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <optional>

namespace qorv {

// The return-code message table: RETCODE text -> message text (may hold "%s" slots
// for a reply's ARGS). Loaded once from the bundle "HttpTradeBundle.bundle" in the
// resources folder: its "config" property list names the table files in order; each file
// is the JSON object enciphered (DES-ECB under the message-table key, then Base64) or the
// JSON object itself. A later file's entry replaces an earlier one's.
class HttpTradeMemorydata {
public:
    // The shared instance; the first call loads the table.
    static HttpTradeMemorydata& getInstance();

    // The table, loading it on first use; nullopt when loading failed (a missing file or
    // one that is not a JSON object). A missing bundle or list is an empty table.
    std::optional<QHash<QString, QString>> returnMessageInfoDic();
    // Replaces the table; nullopt makes the next access load again.
    void setReturnMessageInfoDic(const std::optional<QHash<QString, QString>>& table);
    // One lookup; a null QString when there is no table or no entry.
    QString messageForCode(const QString& retCode);
    // Forgets the table so that the next access loads it again (tests, a changed bundle).
    void reload();

    // Deciphers Base64 text (blanks and line breaks allowed) with DES-ECB under the first
    // 8 UTF-8 bytes of key; nil when it does not decipher to UTF-8 text.
    static QString decryptUseDES(const QString& base64, const QString& key);
    // The inverse: Base64 with a blank after every 60 characters.
    static QString encryptUseDES(const QString& plainText, const QString& key);
    // The lenient Base64 of the table files: characters up to code 32 between groups are
    // skipped, a trailing part group is ignored, "=" ends the text.
    static QByteArray decode(const QString& base64);
    static QString encode(const QByteArray& bytes);
    static int char2Int(QChar c);

    // One table file's text: deciphered when it deciphers, else taken as plain JSON.
    // nullopt when the result is not a JSON object.
    static std::optional<QHash<QString, QString>> parseTableFile(const QByteArray& utf8Text, const QString& key);
    // The names listed by a "config" property list (an array of strings); nullopt when
    // the list is not a property list.
    static std::optional<QStringList> parseConfigList(const QByteArray& plistXml);

private:
    HttpTradeMemorydata() = default;
    std::optional<QHash<QString, QString>> load();

    QMutex mutex_;
    bool loaded_ = false;
    std::optional<QHash<QString, QString>> table_;
};

} // namespace qorv
