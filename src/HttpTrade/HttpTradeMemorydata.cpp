/*
 * Finds message text by return code in a table built from bundled files, and holds the Base64 and
 * DES steps that read them. A lookup goes through returnMessageInfoDic, which calls load on first
 * need; load gets the file names from parseConfigList and hands each file to parseTableFile, which
 * tries decryptUseDES before it parses the JSON. The table and its loaded flag are read and
 * changed under mutex_, while the parsing and cipher helpers are static and keep no state. A null
 * string or nullopt carries a failure from one step to the next.
 */
#include "HttpTrade/HttpTradeMemorydata.h"

#include "HttpTrade/Crypto.h"
#include "platform/Paths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace qorv {

namespace {
const QString kBundle = QStringLiteral("HttpTradeBundle.bundle");
const QString kConfig = QStringLiteral("config");
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

HttpTradeMemorydata& HttpTradeMemorydata::getInstance()
{
    static HttpTradeMemorydata* instance = [] {
        auto* created = new HttpTradeMemorydata();   // lives for the whole run
        // The result is dropped on purpose of order only: a load that fails here leaves loaded_
        // false, so a later lookup tries again.
        created->returnMessageInfoDic();
        return created;
    }();
    return *instance;
}

std::optional<QHash<QString, QString>> HttpTradeMemorydata::returnMessageInfoDic()
{
    // The lock is held while the files are read, so a second thread waits for the first load
    // instead of starting its own. QMutex is not recursive: load must not call a method that locks
    // it again.
    QMutexLocker l(&mutex_);
    if (!loaded_) {
        table_ = load();
        // Success alone sets the flag, and an empty table counts as success. After nullopt the
        // next access reads the files again.
        loaded_ = table_.has_value();
    }
    // The caller gets a copy that shares its data with table_ until one of them changes, so it is
    // cheap and a later reload does not disturb it.
    return table_;
}

void HttpTradeMemorydata::setReturnMessageInfoDic(const std::optional<QHash<QString, QString>>& table)
{
    QMutexLocker l(&mutex_);
    table_ = table;
    // An empty table still counts as loaded, so lookups then find nothing and read no file.
    loaded_ = table_.has_value();
}

QString HttpTradeMemorydata::messageForCode(const QString& retCode)
{
    const auto table = returnMessageInfoDic();
    if (!table) return QString();
    return table->value(retCode);
}

void HttpTradeMemorydata::reload()
{
    QMutexLocker l(&mutex_);
    table_.reset();
    loaded_ = false;
}

std::optional<QHash<QString, QString>> HttpTradeMemorydata::load()
{
    QHash<QString, QString> table;
    const QString bundle = Paths::resources() + u'/' + kBundle;
    QFile configFile(bundle + u'/' + kConfig);
    // Without a readable list the result is an empty table, not nullopt, so it is kept and the
    // disk is not asked again until reload.
    if (!configFile.open(QIODevice::ReadOnly)) return table;
    const auto names = parseConfigList(configFile.readAll());
    if (!names) return table;

    const QString key = crypto::messageTableKey();
    for (const QString& name : *names) {
        // The list is a resource, but a name still may not reach outside the bundle.
        QFile file(Paths::safeJoin(bundle, name));
        // One unreadable file discards the entries gathered so far: callers get the whole table or
        // none, and the next access starts over.
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const auto entries = parseTableFile(file.readAll(), key);
        if (!entries) return std::nullopt;
        for (auto it = entries->constBegin(); it != entries->constEnd(); ++it) table.insert(it.key(), it.value());
    }
    return table;
}

std::optional<QStringList> HttpTradeMemorydata::parseConfigList(const QByteArray& plistXml)
{
    QXmlStreamReader xml(plistXml);
    if (!xml.readNextStartElement()) return std::nullopt;
    // The root may be a plist around the array or the array itself. A plist with nothing in it is
    // an empty list, unless the reader stopped because the XML is malformed.
    if (xml.name() == u"plist" && !xml.readNextStartElement()) return xml.hasError() ? std::nullopt : std::optional(QStringList());
    if (xml.name() != u"array") return std::nullopt;
    QStringList names;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"string") names.append(xml.readElementText());
        else xml.skipCurrentElement();   // an entry that is no name is passed over
    }
    // The loop ends both at the closing tag and at broken XML; this check tells them apart, so a
    // list cut short is not taken for a complete one.
    if (xml.hasError()) return std::nullopt;
    return names;
}

std::optional<QHash<QString, QString>> HttpTradeMemorydata::parseTableFile(const QByteArray& utf8Text, const QString& key)
{
    const QString text = QString::fromUtf8(utf8Text);
    const QString plain = decryptUseDES(text, key);
    // The test is for null, not empty: null means the text did not decipher and the raw bytes are
    // tried as JSON. An empty deciphered text stays empty and fails in the parser below.
    const QByteArray json = plain.isNull() ? utf8Text : plain.toUtf8();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    QHash<QString, QString> out;
    const QJsonObject object = doc.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue v = it.value();
        // A number or a flag is stored as its text, 5 as "5" and true as "true". Null, arrays and
        // nested objects match neither branch and leave no entry.
        if (v.isString()) out.insert(it.key(), v.toString());
        // not a figure's text: a message table's entry is a message, never a figure a screen shows
        else if (v.isDouble() || v.isBool()) out.insert(it.key(), v.toVariant().toString());
    }
    return out;
}

QString HttpTradeMemorydata::decryptUseDES(const QString& base64, const QString& key)
{
    if (base64.isNull()) return QString();
    const auto plain = crypto::desEcb(false, key.toUtf8(), decode(base64));
    if (!plain) return QString();
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for a next call. A wrong key mostly shows up here or in the cipher.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(*plain);
    if (decoder.hasError()) return QString();
    // Null is the sign of failure, so a successful but empty result must be made non-null.
    if (text.isNull()) text = QStringLiteral("");
    return text;
}

QString HttpTradeMemorydata::encryptUseDES(const QString& plainText, const QString& key)
{
    if (plainText.isNull()) return QString();
    const auto cipher = crypto::desEcb(true, key.toUtf8(), plainText.toUtf8());
    if (!cipher) return QString();
    return encode(*cipher);
}

int HttpTradeMemorydata::char2Int(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z') return u - u'A';
    if (u >= u'a' && u <= u'z') return u - u'a' + 26;
    if (u >= u'0' && u <= u'9') return u - u'0' + 52;
    if (u == u'+') return 62;
    if (u == u'/') return 63;
    // Padding counts as zero bits; decode looks for "=" itself to know where the bytes end.
    if (u == u'=') return 0;
    return -1;
}

QByteArray HttpTradeMemorydata::decode(const QString& base64)
{
    QByteArray out;
    out.reserve(base64.size() * 3 / 4);
    const qsizetype n = base64.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && base64.at(i).unicode() <= 32) ++i;
        if (n - i < 4) break;
        const QChar c[4] = {base64.at(i), base64.at(i + 1), base64.at(i + 2), base64.at(i + 3)};
        i += 4;
        // A character outside the alphabet maps to -1; the bytes it yields are garbage that
        // the cipher then refuses, as the table's reader expects. Unsigned arithmetic keeps
        // the shifts defined for it.
        const quint32 v0 = static_cast<quint32>(char2Int(c[0]));
        const quint32 v1 = static_cast<quint32>(char2Int(c[1]));
        const quint32 v2 = static_cast<quint32>(char2Int(c[2]));
        const quint32 v3 = static_cast<quint32>(char2Int(c[3]));
        // Four 6-bit values become three bytes. "TWFu" gives 19, 22, 5, 46: 19 << 2 with the top
        // bits of 22 is 77 ("M"), then come 97 ("a") and 110 ("n").
        out.append(static_cast<char>(((v0 << 2) | ((v1 >> 4) & 0x3)) & 0xff));
        // "=" in third place leaves one byte, as "TQ==" gives just "M"; in fourth place it leaves
        // two. Either one ends the whole text, whatever follows.
        if (c[2] == u'=') break;
        out.append(static_cast<char>(((v1 << 4) | ((v2 >> 2) & 0xf)) & 0xff));
        if (c[3] == u'=') break;
        out.append(static_cast<char>(((v2 << 6) | (v3 & 0x3f)) & 0xff));
    }
    return out;
}

QString HttpTradeMemorydata::encode(const QByteArray& bytes)
{
    QString out;
    // Room for the characters, one blank for each 45 bytes and the padded last group.
    out.reserve(bytes.size() * 4 / 3 + bytes.size() / 45 + 4);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    int groups = 0;
    for (; i + 3 <= n; i += 3) {
        const quint32 v = (quint32(p[i]) << 16) | (quint32(p[i + 1]) << 8) | quint32(p[i + 2]);
        out.append(QLatin1Char(kAlphabet[(v >> 18) & 0x3f]));
        out.append(QLatin1Char(kAlphabet[(v >> 12) & 0x3f]));
        out.append(QLatin1Char(kAlphabet[(v >> 6) & 0x3f]));
        out.append(QLatin1Char(kAlphabet[v & 0x3f]));
        // 15 groups are 45 bytes or 60 characters. The blank falls between groups, where decode
        // skips it; input of exactly 45 bytes ends in one.
        if (++groups % 15 == 0) out.append(u' ');
    }
    const qsizetype rest = n - i;
    if (rest > 0) {
        // One or two bytes are left, and the absent ones count as zero. A lone "M" (77) gives 19
        // and 16, so "TQ=="; "Ma" gives "TWE=".
        const quint32 v = (quint32(p[i]) << 16) | (rest > 1 ? quint32(p[i + 1]) << 8 : 0u);
        out.append(QLatin1Char(kAlphabet[(v >> 18) & 0x3f]));
        out.append(QLatin1Char(kAlphabet[(v >> 12) & 0x3f]));
        out.append(rest > 1 ? QLatin1Char(kAlphabet[(v >> 6) & 0x3f]) : QLatin1Char('='));
        out.append(QLatin1Char('='));
    }
    return out;
}

} // namespace qorv
