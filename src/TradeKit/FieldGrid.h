#pragma once
// A block of captioned values, as the account screens of every template show their
// figures: for each display key a value label "<key>Label" and its caption (the bundle
// text of the key), so many to a line, the caption beside or below its value. An empty
// key leaves a blank tile.
#include "platform/ui/Bundle.h"
#include "platform/ui/TableView.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace qorv {

class Label;

class FieldGrid : public TableViewCell {
    Q_OBJECT
public:
    FieldGrid(const Bundle& bundle, const QString& reuseIdentifier, QStringList keys, int columns, bool captionBelow,
              QWidget* parent = nullptr);
    // Every label takes the dictionary's text for its key (empty when absent).
    void matchDataWith(const QVariantMap& values);
    Label* label(const QString& key) const;
    Label* caption(const QString& key) const;
    const QStringList& keys() const { return keys_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const QStringList keys_;
    const int columns_;
    const bool captionBelow_;
    QList<Label*> values_, captions_;
};

} // namespace qorv
