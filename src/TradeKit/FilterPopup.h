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
    static constexpr int kRowHeight = 30;
    // The list's ground when the bundle has no "popupwindow.png".
    static inline const QColor kPlainBackground{51, 51, 51};

    // frame: where the list goes, in window coordinates; its height becomes the smaller
    // of half the screen's height and 30 points a row and 10 more.
    FilterPopup(const QRect& frame, SelectItems items, const Bundle& bundle, QWidget* parent = nullptr);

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
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return kRowHeight; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void coverWindow();

    QRect viewFrame_;
    const SelectItems items_;
    const Bundle bundle_;
    ImageView* background_;
    TableView* list_;
};

} // namespace qorv
