#pragma once
// The current trader's voluntary change of the trade password, from the main trade page.
// On an M6 market the passwords travel enciphered, elsewhere as typed. The change is an
// action: one is out at a time, its outcome is told wherever the trader is when it comes,
// and a lost answer empties the fields (the old password may hold no more).
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"

namespace qorv {

class Button;
class TextField;

class TradeManager_ChangeTraderPasswordVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_ChangeTraderPasswordVC(QWidget* parent = nullptr);
    ~TradeManager_ChangeTraderPasswordVC() override;

    TextField* originalPasswordTextField = nullptr;
    TextField* setNewPasswordTextField = nullptr;
    TextField* confirmNewPasswordTextField = nullptr;
    Button* confirmButton = nullptr;

    void confirmButtonClick();
    // Whether a change is out and its outcome not yet in.
    bool isChanging() const { return changing_; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool validateForm();

    void setChanging(bool out);

    bool changing_ = false;
};

} // namespace qorv
