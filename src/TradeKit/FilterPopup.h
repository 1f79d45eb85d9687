#pragma once
// The filter list popup of the query screens: a short list of choices drawn at viewFrame
// over the whole window, under the screen's funnel button. Choosing a row tells the
// delegate (the popup does not hide itself: the delegate does); a touch anywhere beside
// the list hides it.
//
// The popup lies over the window, outside its screen's widgets, but belongs to the screen:
// attachTo() puts it, hidden, over the screen's window and deletes it with the screen.
// Left behind, it would call back a destroyed screen; the delegate is also held weakly.
#include "TradeKit/Timebargain_LCSetViewDelegate.h"
#include "TradeKit/SelectItem.h"
#include "platform/WeakDelegate.h"
#include "platform/ui/Bundle.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace qorv {

class Button;
class ImageView;

class FilterPopup : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    // The list's ground when the bundle has no picture.
    static inline const QColor kPlainBackground{51, 51, 51};

    // How a module draws its popup. Every shape sizes the picture at 30 points an entry
    // and a margin, keeps that height to half the screen, and lays the rows inside it.
    struct Shape {
        int margin = 10;       // points the picture has beyond 30 an entry
        int listTop = 10;      // the rows start this far below the picture's top
        int listShorter = 10;  // and end this much above its bottom, less listTop
        int rowHeight = 30;
        QString picture = QStringLiteral("popupwindow.png");
        // A few rows stand still: no scrolling and no scroll bar up to this many.
        int stillUpTo = 0;

        // Rows from just under the picture's rim to its bottom (the M6 trade lists,
        // direct-sell M3).
        static Shape plain() { return {}; }
        // Rows under a 20-point strip at the top of the picture (time-bargain and
        // turn-date M3).
        static Shape underStrip() { return {20, 20, 20, 30, QStringLiteral("popupwindow.png"), 0}; }
        // Taller rows in a grouped list that leaves 12 points of the picture below it
        // (the issue, sale and quote modules).
        static Shape grouped() { return {20, 8, 20, 33, QStringLiteral("popupwindow.9.png"), 5}; }
    };

    // frame: where the list goes, in window coordinates; its height becomes the smaller
    // of half the screen's height and the shape's height for the entries.
    FilterPopup(const QRect& frame, SelectItems items, const Bundle& bundle, QWidget* parent = nullptr);
    FilterPopup(const QRect& frame, SelectItems items, const Bundle& bundle, Shape shape, QWidget* parent = nullptr);

    WeakDelegate<Timebargain_LCSetViewDelegate> delegate;

    QRect viewFrame() const { return viewFrame_; }
    const SelectItems& nameArray() const { return items_; }
    TableView* listView() const { return list_; }

    // The funnel button that shows and hides a popup from the navigation bar: the bundle's
    // "funnel.png" and a small white title (the choice, see setChoiceTitle).
    static Button* funnelButton(const Bundle& bundle, const QString& objectName);
    // The choice's text, without its blanks, as the button's title.
    static void setChoiceTitle(Button* button, const SelectItem& choice);

    // Over owner's window, hidden, for as long as owner lives.
    void attachTo(QWidget* owner);
    // Hidden becomes shown, shown becomes hidden.
    void toggle();

    int numberOfRowsInSection(TableView*, int) override { return static_cast<int>(items_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return shape_.rowHeight; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverWindow();

    const Shape shape_;
    QRect viewFrame_;
    const SelectItems items_;
    const Bundle bundle_;
    ImageView* background_;
    TableView* list_;
};

} // namespace qorv
