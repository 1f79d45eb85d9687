#pragma once
// The risk notice and disclaimer, read from the main bundle's text resource off the GUI
// thread and shown read-only; a missing resource leaves the page empty.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "platform/ui/NavigationController.h"

class QPlainTextEdit;

namespace qorv {

class CustomMarket_ProtocolContentVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_ProtocolContentVC(QWidget* parent = nullptr);
    QPlainTextEdit* protocolContentTV() const { return protocolContentTV_; }
    static QString resourceName() { return QStringLiteral("单市场风险提示和免责声明.txt"); }

protected:
    void viewDidLoad() override;

private:
    QPlainTextEdit* protocolContentTV_;
};

// The logon screens' navigation controller: portrait only.
class CustomMarket_LogonNavigationController : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return Portrait; }
    int preferredInterfaceOrientationForPresentation() const override { return Portrait; }
};

} // namespace qorv
