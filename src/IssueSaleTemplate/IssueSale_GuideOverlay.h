#pragma once
// The first-use guide of the issue/sale screens: a dark full-window overlay with a line of
// text that runs its tap action once when touched. The screen decides when it shows and
// records, through the module's settings, that it was dismissed.
#include <QWidget>
#include <functional>

namespace qorv {

class IssueSale_GuideOverlay : public QWidget {
public:
    // Over window, framed to it, shown and raised. It goes with owner, the screen it
    // explains: hidden while owner is hidden (covered by a pushed screen), shown again with
    // it, and deleted with it, so a screen left by a back key never leaves a guide behind
    // that covers the whole window and whose tap no screen answers.
    IssueSale_GuideOverlay(const QString& text, std::function<void()> onTap, QWidget* window, QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> onTap_;
    QWidget* label_;
};

} // namespace qorv
