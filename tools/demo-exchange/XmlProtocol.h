#pragma once
// The XML protocol as the trade and platform servers speak it: a GB18030 document whose
// root DWIK_MOBILE holds one REQ (request) or REP (reply) named by its protocol.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace demo {

struct XmlRequest {
    QString protocol;               // REQ's name attribute (empty when unreadable)
    QMap<QString, QString> fields;  // element -> text (decoded, trimmed)
    QString path;                   // the servlet the request was posted to
    bool wellFormed = false;

    QString value(const QString& element) const { return fields.value(element); }
    static XmlRequest parse(const QByteArray& body);
};

using XmlFields = QList<QPair<QString, QString>>;

class XmlReply {
public:
    explicit XmlReply(QString protocol) : protocol_(std::move(protocol)) {}

    // RESULT's elements, in the order added; RETCODE and MESSAGE come first.
    XmlReply& result(const QString& element, const QString& value);
    // Appends one row to a list (RESULTLIST/REC unless named otherwise).
    XmlReply& row(const XmlFields& fields, const QString& list = QStringLiteral("RESULTLIST"),
                  const QString& rowName = QStringLiteral("REC"));

    // Values of this element are nested elements, written as they are (an order book).
    XmlReply& markup(const QString& element);
    // Appends to each row of a list the fields more() gives for it (a servlet that answers
    // another servlet's rows with elements of its own).
    XmlReply& extendRows(const std::function<XmlFields(const XmlFields& row)>& more,
                         const QString& list = QStringLiteral("RESULTLIST"));
    // Lets edit() change each row of a list in place (a servlet whose protocol codes a
    // field of another servlet's rows its own way).
    XmlReply& editRows(const std::function<void(XmlFields& row)>& edit,
                       const QString& list = QStringLiteral("RESULTLIST"));

    // Lets edit() change RESULT's elements in place, RETCODE and MESSAGE included (a
    // servlet that answers with another servlet's reply in its own words).
    XmlReply& editResult(const std::function<void(XmlFields& result)>& edit);
    const XmlFields& resultFields() const { return result_; }
    // The reply under another protocol name.
    XmlReply& renameProtocol(const QString& protocol);

    static XmlReply success(const QString& protocol, qint64 retCode = 0);
    static XmlReply failure(const QString& protocol, qint64 retCode, const QString& message);

    const QString& protocol() const { return protocol_; }
    // A RESULT element's value (null when absent).
    QString resultValue(const QString& element) const;
    QString text() const;       // the document as text
    QByteArray encoded() const; // the document in GB18030

private:
    struct List {
        QString name;
        QString rowName;
        QList<XmlFields> rows;
    };
    void appendFields(QString& out, const XmlFields& fields) const;

    QString protocol_;
    QStringList markup_;
    XmlFields result_;
    QList<List> lists_;
};

QString xmlEscape(const QString& text);
QByteArray toGB18030(const QString& text);
QString fromGB18030(const QByteArray& bytes, bool* ok = nullptr);

} // namespace demo
