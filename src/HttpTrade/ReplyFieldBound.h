#pragma once
// What one text field of a reply may hold. A reply within the byte and element bounds can
// still carry one element of many megabytes (a failed logon's MESSAGE of 20 MB): every
// screen, alert and log line that shows it would pay for all of it. A field longer than
// the bound keeps its first characters and ends with "…"; it is cut on the bytes as they
// are read, before a string is built, so a long field costs one read of its bytes.
//
// The bound is the setting SettingKeys::kMaxReplyFieldChars where set above 0 (at least
// kMinimumChars), else kDefaultMaxChars. It holds for the XML replies of the platform and trade servers, the
// texts of the binary replies and the configuration document's values.
#include <QByteArray>
#include <QString>

namespace qorv {

namespace SettingKeys {
// Characters one text field of a reply may hold (beside network/maxReplyBytes,
// network/maxReplyElements and network/maxListRows).
inline constexpr const char* kMaxReplyFieldChars = "network/maxReplyFieldChars";
} // namespace SettingKeys

class ReplyFieldBound {
public:
    // The longest real fields are notices and announcements of some pages, the embedded
    // JSON of the advertisement and message-detail replies and the trade servers'
    // broadcasts; sixty-four thousand characters hold many times any of them, and a text of
    // that length still lays out in a moment.
    static constexpr qint64 kDefaultMaxChars = 65536;
    // A setting below this is taken as this: no real field is cut shorter, and texts of
    // no more bytes than this are read without asking the setting (the quotation stream
    // reads thousands of short texts a second).
    static constexpr qint64 kMinimumChars = 256;
    static qint64 maxChars();

    // The UTF-8 bytes [begin, begin + size) as text of at most maxChars characters (code
    // points; a character is never split), "…" appended when more followed. Reads the
    // bytes at most once and converts only what is kept. *cut says whether it was cut.
    static QString text(const char* begin, qsizetype size, qint64 maxChars, bool* cut = nullptr);
};

} // namespace qorv
