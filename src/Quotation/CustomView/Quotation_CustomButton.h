#pragma once
// An image button that repeats while held: a tap calls the action once when the finger
// lifts; a press held 0.3 s calls it every 0.02 s until the finger lifts (no call on that
// release), on buttons whose view tag is not 0. A held button of tag 0 calls nothing.
//
// The repeat runs on the GUI thread, from a timer that reads the injected clock, so the
// action always runs where screen code may run. A cancelled touch, hiding the button or
// destroying it ends the repeat; an action whose target has gone is not called.
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace qorv {

class ImageView;

class Quotation_CustomButton : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kHoldMs = 300;
    static constexpr qint64 kRepeatMs = 20;
    using Action = std::function<void(Quotation_CustomButton*)>;

    explicit Quotation_CustomButton(QWidget* parent = nullptr);
    ~Quotation_CustomButton() override;

    // The action and the object it belongs to, held weakly; a later call replaces both.
    void addTarget(QObject* target, Action action);
    void setImage(const QPixmap& image);
    ImageView* imageView() const { return imageView_; }
    bool isLonging() const { return isLonging_; }

    // The touch as the platform reports it (the mouse stands in on the desktop).
    void touchBegan();
    void touchEnded();
    void touchCancelled();
    // One step of the hold and repeat, as the timer runs it: starts the repeat once the
    // press has lasted kHoldMs and calls the action when a repeat is due.
    void poll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void fire();
    void stop();
    static qint64 nowMs();

    ImageView* imageView_ = nullptr;
    QPointer<QObject> target_;
    bool hasTarget_ = false;
    Action action_;
    QTimer timer_;
    bool pressed_ = false;
    bool isLonging_ = false;
    qint64 pressedAt_ = 0;
    qint64 nextRepeatAt_ = 0;
};

} // namespace qorv
