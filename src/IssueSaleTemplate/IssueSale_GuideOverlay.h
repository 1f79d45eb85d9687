#pragma once
// The first-use guide of the issue/sale screens: a dark full-window overlay with a line of
// text that runs its tap action once when touched. The screen decides when it shows and
// records, through the module's settings, that it was dismissed.
#include <QWidget>
#include <functional>

namespace qorv {

class IssueSale_GuideOverlay : public QWidget {
public:
    // Over window, framed to it, shown and raised.
    IssueSale_GuideOverlay(const QString& text, std::function<void()> onTap, QWidget* window);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::function<void()> onTap_;
    QWidget* label_;
};

} // namespace qorv
