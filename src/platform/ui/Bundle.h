#pragma once
// Resource bundles: a folder "<name>.bundle" under Paths::resources() holding
//   Localizable.json   the string table, one JSON object { "key": "text", ... }
//   *.png, *.jpg       pictures; "name@2x.png"/"name@3x.png" are taken at that scale
//   any other files    reached through path()
// The main bundle is the resources folder itself; a picture of another bundle can be
// named from it as "Other.bundle/picture.png".
#include <QPixmap>
#include <QString>

namespace qorv {

class Bundle {
public:
    // "QorvUtilBundle.bundle" or "QorvUtilBundle" name the same bundle.
    explicit Bundle(const QString& name);
    static Bundle main();

    const QString& name() const { return name_; }
    QString directory() const;
    bool exists() const;

    // The text for the key, from this table or the bundles its "Localizable.fallback" names
    // in turn. A key missing from all (or mapped to an empty text) answers defaultValue, or
    // the key itself when that is empty, so an untranslated key still shows something readable.
    QString localizedString(const QString& key, const QString& defaultValue = QString()) const;

    // A picture by name, with or without extension, from this folder or the bundles its
    // "Localizable.fallback" names in turn; a null pixmap when there is none.
    QPixmap image(const QString& name) const;
    // The absolute path of a file of the bundle; null when absent or when the name
    // tries to leave the bundle ("..", absolute paths).
    QString path(const QString& file) const;

    // Forgets cached string tables (tests that point Paths::resources() elsewhere do
    // not need it: tables are cached per folder).
    static void clearCache();

private:
    Bundle() = default;
    QString name_;
    bool main_ = false;
};

} // namespace qorv
