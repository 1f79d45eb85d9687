#include "platform/KeychainItems.h"

#include "platform/Format.h"
#include "platform/SecureStore.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace qorv {

void KeychainItems::save(const QString& item, const QVariantMap& data)
{
    SecureStore::remove(item, item);
    SecureStore::set(item, item, QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(data)).toJson(QJsonDocument::Compact)));
}

std::optional<QVariantMap> KeychainItems::load(const QString& item)
{
    const QString stored = SecureStore::get(item, item);
    if (stored.isNull()) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8(), &error);
    if (!doc.isObject()) {
        qWarning().noquote() << format("Unarchive of %@ failed: %@", item, error.errorString());
        return std::nullopt;
    }
    return doc.object().toVariantMap();
}

void KeychainItems::remove(const QString& item)
{
    SecureStore::remove(item, item);
}

QString KeychainItems::deviceIdentifier()
{
    if (auto stored = load(deviceItem())) {
        const QVariant id = stored->value(deviceEntry());
        if (id.typeId() == QMetaType::QString && !id.toString().isEmpty()) return id.toString();
    }
    const QString id = format("i%@", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    save(deviceItem(), QVariantMap{{deviceEntry(), id}});
    return id;
}

} // namespace qorv
