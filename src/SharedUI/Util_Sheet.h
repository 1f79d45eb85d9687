#pragma once
// What the kit's two bottom sheets share: a full-screen sheet with a dimming cover, and a
// panel (a bar with cancel and confirm buttons over a wheel) that slides up from the
// bottom edge. A press outside the panel removes the sheet; a press on the panel does not.
#include <QPointer>
#include <QWidget>

namespace qorv {

class Button;

class Util_Sheet : public QWidget {
    Q_OBJECT
public:
    struct Look {
        qreal panelHeight;                // P
        QRectF cancelFrame, doneFrame;    // in the bar
        qreal buttonFontSize;
        QColor buttonColor;
        Qt::Alignment cancelAlign, doneAlign;
    };

    QWidget* coverView() const { return cover_; }
    QWidget* pickerBackView() const { return panel_; }
    QWidget* toolbarView() const { return bar_; }
    Button* doneButton() const { return done_; }
    Button* cancleButton() const { return cancel_; }
    qreal panelHeight() const { return look_.panelHeight; }
    // The cover's opacity now (0 hidden, 0.3 shown).
    qreal coverOpacity() const { return coverOpacity_; }
    bool isShown() const { return shown_; }

    // Slides the sheet out and hides it (the window keeps it for a later show).
    void remove();

protected:
    Util_Sheet(const Look& look);
    // Adds the sheet to a parent (the key window when nullptr) and slides the panel in.
    void present(QWidget* parent, qreal targetHeight, qreal targetWidth);
    void mousePressEvent(QMouseEvent* event) override;
    virtual void doneButtonClickedMethod() = 0;
    virtual void cancleButtonClickedMethod() { remove(); }
    static constexpr int kBarHeight = 44;
    static constexpr int kWheelHeight = 196;

private:
    void setCoverOpacity(qreal opacity);
    Look look_;
    QWidget* cover_;
    QWidget* panel_;
    QWidget* bar_;
    Button* done_;
    Button* cancel_;
    qreal coverOpacity_ = 0;
    bool shown_ = false;
};

} // namespace qorv
