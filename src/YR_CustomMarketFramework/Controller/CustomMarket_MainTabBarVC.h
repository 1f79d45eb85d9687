#pragma once
// The root of the main page: quotation, my commodities, trade (index 2) and the user
// centre. The first three start as placeholders; the first selection of each asks the
// quotation or trade-management facade for the real screen.
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"

#include <QPointer>
#include <QStringList>

namespace qorv {

// The placeholder navigation controllers of the quotation tabs.
class Framework_ReplaceNullNavigationController : public NavigationController {
    Q_OBJECT
public:
    using NavigationController::NavigationController;
};

// The user centre's navigation controller, in the shell's bar colours.
class CustomMarket_UserCenterNaviVC : public NavigationController {
    Q_OBJECT
public:
    explicit CustomMarket_UserCenterNaviVC(ViewController* root = nullptr, QWidget* parent = nullptr);

protected:
    void viewDidLoad() override;
};

class CustomMarket_MainTabBarVC : public TabBarController {
    Q_OBJECT
public:
    explicit CustomMarket_MainTabBarVC(QWidget* parent = nullptr);

    // A pending quotation request: "quotation" or "optional", "_", a trade mode ID.
    QString quotationType() const { return quotationType_; }
    void setQuotationType(const QString& type) { quotationType_ = type; }

    // Selects the tab whose index equals the tag and runs the selection step.
    void tabBardidSelectItem(int tag);
    void gotoQuotationFromeTodayExtory(const QString& type, ViewController* viewController, bool isFirstLoad);
    void advertisementClick();

    static bool isHaveMineCommodity();
    static QStringList myIssueCommodity();
    static QStringList myQuoteCommodity();
    static QStringList myTimebargainCommodity();

    // The notice screen the tab bar builds but does not place among its tabs.
    ViewController* noticeViewController() const { return notice_; }

    bool shouldAutorotate() const override;
    int supportedInterfaceOrientations() const override;

signals:
    // The start steps have run (the tab bar is registered and a first tab chosen).
    void started();

protected:
    void viewDidLoad() override;
    void tabBarDidSelect(int index, ViewController* controller) override;

private:
    void runStartSteps();
    void installQuotationTab(int index, NavigationController* real);
    TabBarItem* makeItem(int index) const;

    QString quotationType_;
    QPointer<ViewController> notice_;
};

} // namespace qorv
