#include "IssueM6/IssueM6_Classes.h"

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

} // namespace

void registerIssueM6Gallery()
{
    addIssueM6Container<IssueM6_TradeMainViewController>("IssueM6_TradeMainViewController");
    addIssueM6Container<IssueM6_TrustPlanViewController>("IssueM6_TrustPlanViewController");
    addIssueM6Container<IssueM6_QueryMainViewController>("IssueM6_QueryMainViewController");
    addIssueM6Container<IssueM6_IssueRadtoViewController>("IssueM6_IssueRadtoViewController");
    addIssueM6Container<IssueM6_IssueSpecassignMainViewController>("IssueM6_IssueSpecassignMainViewController");
    addIssueM6Container<IssueM6_BillMainViewController>("IssueM6_BillMainViewController");
}

} // namespace qorv
