#pragma once
// A reply document of the demo exchange read as a client reads it: elements by name.
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "DemoExchange.h"

namespace demo::test {

// Options whose ports are all picked free by the system: a test that starts serving must
// not depend on the fixed ports, which a running demo exchange or a parallel test holds.
inline Options freePorts()
{
    Options options;
    options.configPort = 0;
    options.tradePort = 0;
    options.quotePort = 0;
    return options;
}

struct ReplyText {
    QString text;
    QString element(const QString& name) const
    {
        const QString open = QLatin1Char('<') + name + QLatin1Char('>');
        const qsizetype a = text.indexOf(open);
        if (a < 0) return QString();
        const qsizetype b = text.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), a);
        return text.mid(a + open.size(), b - a - open.size());
    }
    qint64 code() const { return element(QStringLiteral("RETCODE")).toLongLong(); }
    QString message() const { return element(QStringLiteral("MESSAGE")); }
    // Every element of the name, in document order (the rows of a list).
    QStringList all(const QString& name) const
    {
        QStringList out;
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(name));
        for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(1);
        return out;
    }
    // The rows of the reply's lists, each its elements by name: a row that leaves an
    // element out has no entry for it (where all() cannot tell which row a value is of).
    QList<QMap<QString, QString>> rows() const
    {
        QList<QMap<QString, QString>> out;
        const QRegularExpression rec(QStringLiteral("<REC>(.*?)</REC>"), QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression field(QStringLiteral("<([A-Za-z_0-9]+)>([^<]*)</\\1>"));
        for (auto it = rec.globalMatch(text); it.hasNext();) {
            QMap<QString, QString> row;
            const QString body = it.next().captured(1);
            for (auto f = field.globalMatch(body); f.hasNext();) {
                const auto m = f.next();
                row.insert(m.captured(1), m.captured(2));
            }
            out.append(row);
        }
        return out;
    }
};

// Asks a protocol registry as the servlet at path would.
inline ReplyText ask(ProtocolRegistry& registry, const QString& path, const QString& protocol,
                     const QMap<QString, QString>& fields)
{
    XmlRequest req;
    req.protocol = protocol;
    req.fields = fields;
    req.wellFormed = true;
    req.path = path;
    return ReplyText{registry.answer(req).text()};
}

// Asks the exchange's protocol registry as the servlet at path would (the platform
// servlet when none is given).
inline ReplyText ask(DemoExchange& exchange, const QString& protocol, const QMap<QString, QString>& fields,
                     const QString& path = QString())
{
    return ask(exchange.protocols(), path.isNull() ? exchange.data().platformPath : path, protocol, fields);
}

} // namespace demo::test
