#pragma once
// A feature service class of an issue/sale module as data: the class name every error line
// names, the source file it is logged under, and one row per sender. Screens of the
// subscription, allotment, custody and bill features never build an exchange themselves:
// they hand a row's arguments (or a record of their own) to IssueSale_FeatureSender, which
// finds the row by the request's role. A twin module is a table of its own names.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class HttpTrade;

struct IssueSaleSender {
    enum class Kind {
        Build,          // a fresh record: the two session fields, then the arguments
        PassThrough,    // the caller's record, sent exactly as filled
        BuildIgnoring,  // takes an argument (or a record) it has no field for and builds its own
    };
    QString selector;            // the module's name for the sender
    QString requestRole;         // the request's class without prefix ("IssueOrderRequestVO")
    QStringList argumentFields;  // properties the text arguments go into, in order
    QString logFormat;           // "%@ 9.发行申购协议occur error=%@", blanks included
    Kind kind = Kind::Build;
    // For a request that creates something on the server (an application, a take-up): the
    // notification (full name) that has its list query again when a transport failure
    // leaves the outcome unknown. Empty for queries.
    QString requeryNotification;
    // The line a refusal logs where it differs from a transport failure's (a blank more or
    // less in the server team's own line); empty: logFormat for both.
    QString refusalLogFormat = QString();
    // Whether the refusal line names the return code ("%lld") rather than the server's
    // message: the server team logs some queries' refusals by code alone.
    bool refusalLogsCode = false;
    // Fields set before sending, over whatever the caller's record held (a protocol the
    // server answers for one value only).
    QList<QPair<QString, QString>> presetFields = {};
    // The session's transport that carries the request: the door's servlet, or the third
    // (bill) servlet the profile names.
    enum class Transport { Door, Bill };
    Transport transport = Transport::Door;
};

struct IssueSaleServiceClass {
    QString className;
    QString sourceFile;
    QList<IssueSaleSender> senders;
    const IssueSaleSender* sender(const QString& requestRole) const
    {
        for (const IssueSaleSender& s : senders)
            if (s.requestRole == requestRole) return &s;
        return nullptr;
    }
};

// Where the twins' senders differ.
struct IssueSaleSenderHooks {
    // Whether failure blocks run at all (a generation whose senders report failures only
    // through the error tool sets false).
    bool runsFailureBlocks = true;
    // A return code whose refusal shows a fixed text of the module's bundle in place of
    // the server's message (the error line keeps the server's), for the one protocol
    // named (empty: any protocol).
    std::optional<qint64> fixedMessageCode;
    QString fixedMessageKey;
    QString fixedMessageProtocol;
    // Whether a return code answers the protocol; unset: 0 or more.
    std::function<bool(const QString& protocol, qint64 code)> isSuccess;
};

} // namespace qorv
