#include "ReactM6/ReactM6_Gallery.h"

#include "ReactM6/ReactM6_Classes.h"
#include "ReactM6/ReactM6_LogoTableViewController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {

// A demo session of one trader: no server is asked.
void reactM6DemoSession()
{
    const auto memory = ReactM6_MemoryData::GetInstance();
    QuoteTradeSession session;
    session.tradeModelID = QStringLiteral("11");
    session.marketID = QStringLiteral("61");
    session.marketName = QStringLiteral("示范现货市场");
    session.traderID = QStringLiteral("880000000001");
    session.sessionID = 1;
    memory->setSession(session);
}

QWidget* reactM6InWindow(ViewController* screen)
{
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    return window;
}

QWidget* reactM6MainFrame(bool detail)
{
    reactM6DemoSession();
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    ReactM6_NSUserDefaultsTools::setDetail(s->traderID, s->marketID, detail);
    return reactM6InWindow(new ReactM6_MainViewController);
}

QWidget* reactM6Logon()
{
    auto* screen = new ReactM6_LogoTableViewController;
    QWidget* window = reactM6InWindow(screen);
    screen->userName()->setText(QStringLiteral("demo001"));
    return window;
}

} // namespace

void registerReactM6Gallery()
{
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController"), [] { return reactM6MainFrame(false); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_MainViewController-detail"),
                  [] { return reactM6MainFrame(true); }});
    Gallery::add({QStringLiteral("ReactM6"), QStringLiteral("ReactM6_LogoTableViewController"), [] { return reactM6Logon(); }});
}

} // namespace qorv
