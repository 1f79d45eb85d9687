#include "IssueM3/IssueM3_Classes.h"

#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

// A demo session for the title bar: no server is asked.
void issueM3DemoSession()
{
    const auto memory = Issue_MemoryData::GetInstance();
    IssueSaleSession session;
    session.marketID = QStringLiteral("11");
    session.marketName = QStringLiteral("示范发售市场");
    session.traderID = QStringLiteral("880000000001");
    session.tradeModelID = QStringLiteral("1");
    session.sessionID = 1;
    memory->refill(session);
}

// A container at the root of a navigation stack in a window, on the tab of key.
template <typename Container>
void addIssueM3Container(const char* name, const char* state = nullptr, quint64 key = 0)
{
    QString screen = QLatin1String(name);
    if (state) screen += QLatin1Char('-') + QLatin1String(state);
    Gallery::add({QStringLiteral("IssueM3"), screen, [key] {
                      issueM3DemoSession();
                      auto* container = new Container;
                      container->setSelectWithE_IssueM6FunctionKey(key);
                      auto* window = new MainWindow;
                      window->setRootViewController(new NavigationController(container));
                      return static_cast<QWidget*>(window);
                  }});
}

} // namespace

void registerIssueM3Gallery()
{
    linkIssueM3Records();
    addIssueM3Container<Issue_TradeMainViewController>("Issue_TradeMainViewController");
    addIssueM3Container<Issue_TradeMainViewController>("Issue_TradeMainViewController", "cancel", 2);
    addIssueM3Container<Issue_QueryMainViewController>("Issue_QueryMainViewController");
    addIssueM3Container<Issue_QueryMainViewController>("Issue_QueryMainViewController", "placement", 6);
    addIssueM3Container<Issue_BillMainViewController>("Issue_BillMainViewController");
    addIssueM3Container<Issue_BillMainViewController>("Issue_BillMainViewController", "bills", 10);
}

} // namespace qorv
