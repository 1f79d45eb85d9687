#pragma once
// The user centre, root of the last tab: who is logged on to the platform (refreshed on
// every appearance) over the embedded settings list. While nobody is logged on, the name
// area offers the way to the logon screen.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

namespace qorv {

class Button;
class Label;

class CustomMarket_UserCenterVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_UserCenterVC(QWidget* parent = nullptr);

    QWidget* setItemView() const { return setItemView_; }
    Label* userNameLabel() const { return userNameLabel_; }
    Label* mailLabel() const { return mailLabel_; }
    Button* logonButton() const { return logonButton_; }

    void initSetItemTableView();
    void refreshLabels();
    void logonClick();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* header_;
    QWidget* setItemView_;
    Label* userNameLabel_;
    Label* mailLabel_;
    Button* logonButton_;
};

} // namespace qorv
