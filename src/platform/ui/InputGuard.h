#pragma once
// What every screen a trader confirms stands on: it takes only the taps and keys meant for
// it. A dialog with a guard (an alert, an order card, a page laid over the window, a panel
// with a submit) refuses every press, double press and key reaching it or anything inside
// it while it does not take input:
// - for a short guard time once it is shown, once it is first drawn, and once what covered
//   it has gone: a tap or key that began for what stood there before, or that waited in the
//   queue while the GUI thread was busy, is never its answer;
// - at all while it is covered: something presented, or another guarded dialog, stands
//   above it in its window (judged by stacking, so an alert presented from a screen rather
//   than from the window's chain is covered by an outcome raised over the window).
// A press or a Space that went down on one of its buttons before it stopped taking input
// ends without a click: the button comes up and the release goes nowhere.
//
// One filter of the application's does the refusing for every guarded dialog, so widgets
// added to a dialog later are guarded too. The guard runs on the injectable Clock (the one
// current when the guard last restarted).
//
//   InputGuard::attach(dialog);                // DialogKeys::install does it for every dialog
//   if (InputGuard::isCoveredNow(this)) return;   // in an action a program may call
//
// The screen layer tells the guards when a presented screen leaves (uncoveredBy), so each
// dialog it covered starts its guard time again. GUI thread only.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace qorv {

class Clock;

class InputGuard : public QObject {
    Q_OBJECT
public:
    // How long a dialog takes no tap or key once shown and drawn, or uncovered: long enough
    // for a tap or key on its way to what stood there before, short against a trader's
    // reading of it.
    static constexpr qint64 kGuardMs = 500;

    // The dialog's guard, made once and owned by the dialog. A dialog that shows already
    // starts its guard time now.
    static InputGuard* attach(QWidget* dialog);
    static InputGuard* of(const QWidget* dialog);
    // Whether the dialog (a guarded one) is covered now; false for an unguarded widget.
    static bool isCoveredNow(const QWidget* dialog);

    QWidget* dialog() const { return dialog_; }
    // Whether a tap or key of the trader's reaching the dialog now is taken: nothing covers
    // it and the guard time has passed.
    bool takesInput() const;
    bool isCovered() const;
    // The guard time starts again now.
    void restart();

    // A presented screen or a guarded dialog is leaving the window: every guarded dialog it
    // covered starts its guard time again. Called while it still stands where it stood.
    static void uncoveredBy(QWidget* leaving);
    // Whether a press or key delivered to widget now is refused by a guard it lies in.
    static bool refuses(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit InputGuard(QWidget* dialog);
    bool covers(const QWidget* above) const;

    QWidget* dialog_;
    std::shared_ptr<Clock> clock_;
    qint64 fromMs_ = 0;
    bool drawn_ = false;
    bool leaving_ = false;   // hidden or leaving: it covers nothing any more
};

} // namespace qorv
