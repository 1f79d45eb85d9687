#pragma once
// A trade servlet on loopback that answers each XML protocol (the REQ element's name) from
// the literal documents a test scripts: each protocol's replies in turn, the last one
// repeating; an empty document drops the connection; an unscripted protocol gets a
// refusal with code -1. Requests are recorded, so a test reads what was sent per protocol.
#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QPair>

namespace qorv::test {

// A reply document of the protocol around body (RESULT and what follows), in GB18030 as
// servers send it.
QByteArray protocolReply(const QString& protocol, const QString& body);
// A reply with RESULT only: the code, the message and further RESULT elements.
QByteArray protocolResult(const QString& protocol, qint64 code, const QString& message = {},
                          const QString& fields = {});

class ProtocolServlet {
public:
    ProtocolServlet();
    QString url(const QString& path) const { return server.url(path); }
    void script(const QString& protocol, const QList<QByteArray>& replies);
    int count(const QString& protocol) const;
    // The element's text in the n-th request of the protocol (-1: the last); nil when absent.
    QString element(const QString& protocol, const QString& element, int n = -1) const;
    // (path, protocol) of every request, in order.
    QList<QPair<QString, QString>> sent() const;

private:
    mutable QMutex mutex_;
    QMap<QString, QList<QByteArray>> scripts_;
    QMap<QString, int> served_;

public:
    FakeHttpServer server;   // last, so it stops first: its thread may still read the scripts
};

} // namespace qorv::test
