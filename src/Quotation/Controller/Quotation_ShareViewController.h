#pragma once
// The share panel: five targets (WeChat friends and moments, Weibo, QQ friends and zone)
// sliding up from the bottom. A choice closes the panel at once and reaches the owner half
// a second later, after the panel has gone; cancel or a touch above the panel closes it.
#include "Quotation/Controller/Quotation_BaseVC.h"

#include <functional>

namespace qorv {

class Button;

class Quotation_ShareViewController : public Quotation_BaseVC {
    Q_OBJECT
public:
    static constexpr int kPanelHeight = 180;
    static constexpr int kReportDelayMs = 500;
    explicit Quotation_ShareViewController(QWidget* parent = nullptr);

    // The chosen target's type (0 to 4).
    void setShareDelegate(std::function<void(int)> chosen) { chosen_ = std::move(chosen); }
    void choose(int type);
    void dismiss();
    QWidget* shareView() const { return panel_; }
    QList<Button*> targetButtons() const { return targets_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* panel_;
    QList<Button*> targets_;
    Button* cancel_;
    std::function<void(int)> chosen_;
    bool dismissed_ = false;
};

} // namespace qorv
