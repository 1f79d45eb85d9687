#pragma once
// The expandable card list of the trade query screens: one table section per record,
// each a short card, of which one at a time opens into a long card with more fields.
//
// A card shows a row (display key to text, CardRow): a label per field, named
// "<key>Label" after the key it shows, with the field's caption beside it; the direction
// picture from "buySign" and "contractTransferSign"; and one button, "showLongCellBtn" on
// a short card and "hideLongCellBtn" on a long one, tagged with the card's section.
// Where the module's bundle has no such picture the card writes the direction instead
// ("buyAndTransferSignLabel": buy or sell over open or close, on the side's colour), so a
// record never shows without its direction. Fields stand two to a line, three on a card too
// short for two; each caption is as wide as its column's longest, so nothing is cut.
//
// The open card is a position, not a record (selectedCellIndex): it survives new rows
// and a new filter, and whatever record then stands at that position shows opened. -1
// before any card was opened, -1000 after one was closed; both mean none.
#include "TradeKit/CardRow.h"
#include "TradeKit/DirectionMark.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <functional>

namespace qorv {

class Button;
class ImageView;
class Label;

class ListCard : public TableViewCell {
    Q_OBJECT
public:
    struct Field {
        Field(QString key, QString captionKey, QString emptyText = QString(), bool profitColoured = false,
              bool shrinks = false)
            : key(std::move(key)),
              captionKey(std::move(captionKey)),
              emptyText(std::move(emptyText)),
              profitColoured(profitColoured),
              shrinks(shrinks)
        {
        }
        QString key;            // display key; the label is "<key>Label"
        QString captionKey;     // bundle text beside the value
        QString emptyText;      // shown in place of an empty value ("--")
        bool profitColoured;
        bool shrinks;           // the font shrinks to fit the label's width
    };
    struct Layout {
        QString nameKey = QStringLiteral("commodityName");
        QString idKey = QStringLiteral("commodityID");
        QList<Field> fields;    // two to a line (three on a card too short), under the name
    };

    ListCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout, bool longCard,
                     QWidget* parent = nullptr);

    bool isLongCard() const { return long_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    Label* label(const QString& key) const { return labels_.value(key); }
    QList<Label*> captionLabels() const { return captions_; }
    ImageView* signImageView() const { return mark_.picture(); }
    Label* signLabel() const { return mark_.text(); }

    // The direction of buySign ("1" buy, "2" sell) and, when given, of
    // contractTransferSign ("1" open, "2" close): the bundle's picture when it has one,
    // else the written mark. Any other buySign shows no mark: a reused card never keeps
    // the side of the row it showed before.
    void setDirection(const QString& buySign, const QString& contractTransferSign, const QString& pictureName);
    void clearDirection();
    Button* toggleButton() const { return button_; }

    // Draws row whole, its side mark included: "buySign" with "contractTransferSign" as
    // their picture, a side without a readable open/close sign as the written side, and a
    // side that does not read (or a row without one, whose card sets its own) as no mark.
    virtual void matchDataWith(const CardRow& row);
    void matchDataWith(const QVariantMap& row) { matchDataWith(CardRow::fromMap(row)); }

signals:
    // The card's button was tapped (its tag is the section).
    void toggleTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    const Layout layout_;
    const bool long_;
    int tag_ = -1;
    DirectionMark mark_;
    Button* button_;
    QHash<QString, Label*> labels_;
    QList<Label*> captions_;
};

class ExpandableCardList : public TableViewDataSource {
public:
    static constexpr qint64 kNoneOpened = -1;
    static constexpr qint64 kClosed = -1000;

    struct Spec {
        QString shortIdentifier;
        QString longIdentifier;
        qreal shortHeight = 123;
        qreal longHeight = 205;
        qreal footerHeight = 0;
        // The gap above every card but the first (whose header is a hairline).
        qreal sectionGap = 0.1;
        // The open card's height by its row, where it differs by row; unset: longHeight.
        std::function<qreal(const CardRow& row)> longHeightOf;
        // A new card of either kind (the list reuses them by identifier).
        std::function<ListCard*(bool longCard)> makeCard;
    };

    // Becomes the table's data source.
    ExpandableCardList(TableView* table, Spec spec);

    void setRows(QList<CardRow> rows);   // and reloads
    // Lets go of the rows without reloading, so that a screen rebuilding them from kept
    // cards (KeptCards) leaves those their only holder, and they are edited in place
    // rather than copied. The rows must be set again before the table next asks.
    void releaseRows() { rows_ = {}; }
    void setRows(const QList<QVariantMap>& rows);
    const QList<CardRow>& rows() const { return rows_; }
    qint64 selectedCellIndex() const { return selected_; }
    // The long card on screen (the one held), or nullptr.
    ListCard* longCard() const { return remembered_; }

    // The buttons' actions.
    void buttonShowLongCellClick(int tag);
    void buttonHideLongCellClick(int tag);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0.1 : spec_.sectionGap; }
    qreal heightForFooterInSection(TableView*, int) override { return spec_.footerHeight; }

private:
    void reload();

    QPointer<TableView> table_;
    const Spec spec_;
    QList<CardRow> rows_;
    qint64 selected_ = kNoneOpened;
    QPointer<ListCard> remembered_;
};

} // namespace qorv
