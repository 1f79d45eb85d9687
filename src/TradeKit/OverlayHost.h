#pragma once
// Confirmation pages laid over the whole window: agreements, verifications, bill and
// transfer confirmations. Such a page is not presented: its view lies over the view of
// the window's root screen, as that screen's child, on black at alpha 0.4. Nothing waits
// in a modal loop, so the screens below keep receiving their replies while it shows.
//
// confirm() runs the page's block once and removes the page (nothing while something covers
// the page); cancel() only removes it. A page answers only taps and keys meant for it, as
// every dialog with keys does (platform/ui/InputGuard.h).
// A page belongs to the screen that opened it: when that screen goes, the page removes
// itself without calling back, since its block would reach a screen that no longer exists.
// A removed page is deleted later; keep only QPointers to one.
//
// Options for a page that stays up while the trader works in it (a panel with its own
// confirmation over it), each off by default:
// - keepOnConfirm: confirm() runs the block and leaves the page up;
// - closeOnOutsideTap: a press outside the page's panel (setPanel) removes it, as cancel();
// - closeWhenOpenerLeaves: the opener leaving the screen (hidden: covered, popped, switched
//   away) removes it, without calling back;
// - closer(): a close that any thread may call (a worker that learnt of a success); the page
//   goes on the GUI thread, and a page already gone is left alone.
//
// GUI thread only.
#include "platform/ui/ViewController.h"

#include <QList>
#include <QPointer>
#include <functional>

namespace qorv {

class MainWindow;

class OverlayPage : public ViewController {
    Q_OBJECT
public:
    explicit OverlayPage(QWidget* parent = nullptr);

    struct Options {
        bool keepOnConfirm = false;
        bool closeOnOutsideTap = false;
        bool closeWhenOpenerLeaves = false;
    };
    // Set before showOver().
    void setOptions(const Options& options) { options_ = options; }
    const Options& options() const { return options_; }
    // The panel that a press outside of closes the page (closeOnOutsideTap).
    void setPanel(QWidget* panel) { panel_ = panel; }
    std::function<void()> closer();

    // Run on confirmation (the callers' "promise" block).
    void setPromiseBlock(std::function<void()> block) { promiseBlock_ = std::move(block); }
    bool hasPromiseBlock() const { return static_cast<bool>(promiseBlock_); }

    // Lays the page over the root screen of window (the key window when none is given),
    // for opener. False when there is no window or no root screen: the page is then
    // deleted later and its block never runs.
    bool showOver(QObject* opener, MainWindow* window = nullptr);
    // Whether the page lies over a root screen now.
    bool isLaid() const { return host_ != nullptr && !removed_; }

public slots:
    void confirm();
    void cancel();

signals:
    // The page left the window (confirmed, cancelled, or its opener gone).
    void removed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void removeOverlay();
    void openerGone();
    void unwatchOpener();

    std::function<void()> promiseBlock_;
    // The root screen as a plain widget: its events still reach the filter while it is
    // being destroyed, when it is no longer a screen.
    QPointer<QWidget> host_;
    QPointer<QObject> opener_;
    QPointer<QWidget> panel_;
    // The opener and its ancestors below the root screen, watched for a hide.
    QList<QPointer<QObject>> watched_;
    Options options_;
    bool hadOpener_ = false;
    bool removed_ = false;
};

} // namespace qorv
