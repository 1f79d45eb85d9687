#pragma once
// A strip of buttons wider than its window, scrolled sideways: by the wheel (either
// direction), by a drag that starts anywhere on it, buttons included, and by the keys
// (Left and Right step, Home and End go to the ends; Tab and Shift+Tab move the focus
// to the next and previous market button in the order they stand, bringing each into
// view, and leave the bar past its last or before its first; like the steps, they choose
// no market: Space on the focused button does). A drag is never a tap: the button under the finger stays
// unchosen. The button the strip is asked to keep in view stays in view when the strip
// is resized. Where the keyboard's focus stands, a frame shows it: round the focused market
// button, or round the whole bar while the bar itself has the focus; a focus the mouse
// gave (a press that starts a drag of the bar) is not framed.
#include <QPointer>
#include <QScrollArea>

namespace qorv {

class Quotation_MarketStrip : public QScrollArea {
    Q_OBJECT
public:
    explicit Quotation_MarketStrip(QWidget* parent = nullptr);

    // The widget the buttons are placed on, from x 0.
    QWidget* strip() const { return strip_; }
    // Sizes the strip to the buttons' total width by the bar's height.
    void setStripWidth(int width);
    // Takes the sideways drags that start on the button.
    void watch(QWidget* button);
    // Scrolls the button into view, and keeps it there on later resizes.
    void keepInView(QWidget* button);

    int offset() const;
    void setOffset(int x);
    int maximumOffset() const;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void bringIntoView();
    // Puts the focus frame where the focus stands now, or hides it.
    void placeFocusMark();

    QWidget* strip_;
    // Lies over the viewport, so it frames the bar itself as well as a button scrolled anywhere.
    QWidget* focusMark_;
    // The focus came by Tab, Shift+Tab or a shortcut.
    bool framed_ = false;
    QPointer<QWidget> kept_;
    bool pressed_ = false;
    bool dragging_ = false;
    int pressX_ = 0;
    int pressOffset_ = 0;
};

} // namespace qorv
