#pragma once
// Shown where a page could not load for want of a network, with a button to try again.
#include <QWidget>
#include <functional>

namespace qorv {

class Button;
class ImageView;
class Label;

class LoadFailView : public QWidget {
    Q_OBJECT
public:
    explicit LoadFailView(QWidget* parent = nullptr);
    std::function<void()> block;
    void refreshData();
    Button* reloadButton() const { return button_; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    ImageView* picture_;
    Label* label_;
    Button* button_;
};

} // namespace qorv
