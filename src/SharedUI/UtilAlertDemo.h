#pragma once
#include <QList>
#include <QString>

namespace qorv {

// One row of the order-confirmation card: a label and the order field's value.
class UtilAlertDemo {
public:
    UtilAlertDemo() = default;
    // initWithKey:WithValue:
    UtilAlertDemo(const QString& key, const QString& value) : alertDemoKey(key), alertValue(value) {}
    static UtilAlertDemo initWithKey(const QString& key, const QString& value) { return UtilAlertDemo(key, value); }

    QString alertDemoKey;
    QString alertValue;
};

using UtilAlertDemoList = QList<UtilAlertDemo>;

} // namespace qorv
