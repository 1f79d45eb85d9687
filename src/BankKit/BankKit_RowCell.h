#pragma once
// A row of a bank list: a white card of captioned values, two to a line (a wide one, such as
// a date and time or a pool's name, on a line of its own so it shows whole), each value in a
// label named after its field ("<name>") so a screen fills it by name. The rows only place
// texts; the screens map codes to texts beforehand. A value that is missing shows as the
// field's empty text, never as a reused row's old value.
#include "platform/ui/Bundle.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QList>

namespace qorv {

class Label;

class BankKit_RowCell : public TableViewCell {
    Q_OBJECT
public:
    struct Field {
        QString name;          // the label's name
        QString captionKey;    // bundle text beside the value
        bool shrinks = false;  // the font shrinks to fit the label
        bool wide = false;     // the value takes a whole line
    };

    BankKit_RowCell(const Bundle& bundle, const QString& reuseIdentifier, QList<Field> fields, QWidget* parent = nullptr);

    // The height of a row of n fields, two to a line.
    static qreal heightFor(qsizetype fields);
    // The height of a row of these fields, the wide ones on lines of their own.
    static qreal heightFor(const QList<Field>& fields);

    Label* label(const QString& name) const { return labels_.value(name); }
    // The value of a field; a null or empty text shows emptyText.
    void setValue(const QString& name, const QString& text, const QString& emptyText = QStringLiteral("--"));
    QString value(const QString& name) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Where the fields begin (a row with a title line above them moves them down).
    int fieldsTop_ = 10;

private:
    const QList<Field> fields_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
};

} // namespace qorv
