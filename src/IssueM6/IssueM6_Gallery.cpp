#include "IssueM6/IssueM6_Classes.h"
#include "IssueM6/IssueM6_SubscribeScreens.h"

#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session for the title bar: no server is asked.
void issueM6DemoSession()
{
    const auto memory = IssueM6_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("11");
    session.marketName = QStringLiteral("示范发售市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->refill(session);
}

template <typename Container>
void addIssueM6Container(const char* name)
{
    Gallery::add({QStringLiteral("IssueM6"), QLatin1String(name), [] {
                      issueM6DemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(new Container));
                      return static_cast<QWidget*>(window);
                  }});
}

// A screen pushed on a navigation stack in a window, made by make.
void addIssueM6Screen(const char* name, std::function<ViewController*()> make)
{
    Gallery::add({QStringLiteral("IssueM6"), QLatin1String(name), [make] {
                      issueM6DemoSession();
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(make()));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void registerIssueM6Gallery()
{
    addIssueM6Screen("IssueM6_IssueOrderVC", [] {
        auto row = std::make_shared<IssueM6_IssueCommodityInfo>();
        row->planID = QStringLiteral("IP2026");
        row->commodityID = QStringLiteral("9001");
        row->commodityName = QStringLiteral("普洱新茶");
        row->issuePrice = QStringLiteral("12.5");
        row->issueQuantity = QStringLiteral("100000");
        row->issueMaxQuantity = QStringLiteral("500");
        row->issueMinQuantity = QStringLiteral("10");
        row->issueMinChangeQuantity = QStringLiteral("10");
        row->startDate = QStringLiteral("2026-12-01");
        row->endDate = QStringLiteral("2026-12-20");
        auto* form = new IssueM6_IssueOrderVC;
        form->setIssueInfo(row);
        return form;
    });
    addIssueM6Screen("IssueM6_ReissueCommoditySureVC", [] {
        auto* sure = new IssueM6_ReissueCommoditySureVC;
        sure->billID = QStringLiteral("880");
        sure->commodityID = QStringLiteral("9001");
        sure->commodityName = QStringLiteral("普洱新茶");
        sure->startTime = QStringLiteral("2026-12-10");
        sure->endTime = QStringLiteral("2026-12-18");
        sure->reissueQuantity = QStringLiteral("100");
        return sure;
    });
    addIssueM6Container<IssueM6_TradeMainViewController>("IssueM6_TradeMainViewController");
    addIssueM6Container<IssueM6_TrustPlanViewController>("IssueM6_TrustPlanViewController");
    addIssueM6Container<IssueM6_QueryMainViewController>("IssueM6_QueryMainViewController");
    addIssueM6Container<IssueM6_IssueRadtoViewController>("IssueM6_IssueRadtoViewController");
    addIssueM6Container<IssueM6_IssueSpecassignMainViewController>("IssueM6_IssueSpecassignMainViewController");
    addIssueM6Container<IssueM6_BillMainViewController>("IssueM6_BillMainViewController");
}

} // namespace qorv
