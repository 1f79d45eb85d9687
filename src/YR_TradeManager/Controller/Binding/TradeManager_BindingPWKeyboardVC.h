#pragma once
// The protection-password keyboard: a small panel over a 40 % black veil that takes six
// digits and opens the bound record it was given with them. It hands its caller the
// trader's password once, when it closes, or a null text when it closes any other way
// (closed, tapped outside, forgot the password, unbound everything, too many wrong
// entries). Wrong entries are counted by the binding model across presentations.
#include "YR_TradeManager/Controller/Logon/TradeManager_LogonListVC.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "YR_TradeManager/TradeManager_TraderRecords.h"

#include <functional>

namespace qorv {

class Button;
class Label;
class TradeManager_SixDotEntry;
class TextField;

class TradeManager_BindingPWKeyboardVC : public TradeManagerBaseVC, public TradeManager_ProtectionPasswordPrompt {
    Q_OBJECT
public:
    explicit TradeManager_BindingPWKeyboardVC(QWidget* parent = nullptr);

    std::shared_ptr<TradeManager_BindingTraderInfoVO> bindingTraderVO;
    std::function<void(const QString& tradePassword)> returnBindingPWBlock;
    void setBindingTraderVO(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record) override
    {
        bindingTraderVO = record;
    }
    void setReturnBindingPWBlock(std::function<void(const QString&)> block) override
    {
        returnBindingPWBlock = std::move(block);
    }

    QWidget* panel = nullptr;
    TradeManager_SixDotEntry* passwordView = nullptr;
    TextField* bindingPWTF() const;
    Button* closeButton = nullptr;
    Button* forgetButton = nullptr;
    Button* unbindingAllButton = nullptr;

    // The keyboard from the binding storyboard for the record, presented by the presenter
    // over the current context behind the veil; false when there is no presenter.
    static bool presentFor(const std::shared_ptr<TradeManager_BindingTraderInfoVO>& record, ViewController* presenter,
                           std::function<void(const QString& tradePassword)> returned);
    // The window's root screen, which presents the keyboard for most callers.
    static ViewController* windowRoot();

    void closeBtnClick();
    void forgetPassword();
    void unbindingAll();
    // A tap on the veil around the panel.
    void event_();
    // The trader's password of the record, or null (the wrong entry is then counted and
    // told).
    QString checkOutBindingPWD(const QString& entry);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void entered(const QString& entry);
    // Ends editing, dismisses without animation and answers the caller (once).
    void finish(const QString& tradePassword);
    void confirmRemoval(const char* messageKey);

    bool answered_ = false;
};

} // namespace qorv
