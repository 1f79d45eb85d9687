#pragma once
#include "platform/QorvError.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace qorv {

// The platform's base exception: a name that identifies the kind and a reason.
class QorvException : public std::exception {
public:
    QorvException(QString name, QString reason)
        : name_(std::move(name)), reason_(std::move(reason)), what_(reason_.toUtf8()) {}
    const QString& name() const { return name_; }
    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString name_;
    QString reason_;
    QByteArray what_;
};

// Misuse of an interface: a nil argument where one is required.
class IllegalArgumentException : public QorvException {
public:
    explicit IllegalArgumentException(QString reason)
        : QorvException(QStringLiteral("IllegalArgumentException"), std::move(reason)) {}
};

// A reply that cannot be parsed or does not answer the request.
class ParseXmlException : public QorvException {
public:
    using QorvException::QorvException;
};

// An empty reply or a failed connection.
class CommunicateException : public QorvException {
public:
    using QorvException::QorvException;
};

// A reply that holds more than the client takes from one reply: more bytes than the cap,
// more elements, or a list of more rows than a trader can use.
class ReplyTooLargeException : public QorvException {
public:
    explicit ReplyTooLargeException(QString reason)
        : QorvException(QStringLiteral("ReplyTooLargeException"), std::move(reason)) {}
};

} // namespace qorv
