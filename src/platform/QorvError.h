#pragma once
// The error object alone, for headers that carry one (a reply's error) without raising
// anything: the exceptions live in Errors.h.
#include <QString>
#include <QVariantMap>

namespace qorv {

// An error object as screens receive it: domain, code, text shown to the trader and
// further details.
struct QorvError {
    QString domain;
    qint64 code = 0;
    QString localizedDescription;
    QVariantMap userInfo;

    bool operator==(const QorvError& o) const { return domain == o.domain && code == o.code && localizedDescription == o.localizedDescription; }
};

} // namespace qorv
