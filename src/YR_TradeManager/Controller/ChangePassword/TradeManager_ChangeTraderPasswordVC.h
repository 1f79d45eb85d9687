#pragma once
// The current trader's voluntary change of the trade password, from the main trade page.
// On an M6 market the passwords travel enciphered, elsewhere as typed.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"

#include <memory>

namespace qorv {

class Button;
class HttpTrade;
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

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool validateForm();

    std::unique_ptr<HttpTrade> trade_;
};

} // namespace qorv
