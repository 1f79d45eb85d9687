#include "BankM6/BankM6_Gallery.h"

#include "BankM6/BankM6_ChangeFundPasswordVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "FrameworkInterface/ModuleEntries.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {
// A session whose transport points nowhere: the gallery sends nothing.
void bankM6DemoSession()
{
    TraderVO trader;
    trader.marketID = QStringLiteral("3086");
    trader.marketName = QStringLiteral("示范交易中心");
    trader.traderID = QStringLiteral("880000000001");
    trader.sessionID = QStringLiteral("1");
    trader.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    BankM6_MemoryData::getInstance()->setUp(trader, QStringLiteral("http://127.0.0.1:9/bank-frontend/mobileHttpServlet"),
                                            nullptr);
}

QWidget* changeFundPasswordScreen(bool typed)
{
    bankM6DemoSession();
    auto* screen = new BankM6_ChangeFundPasswordVC;
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    screen->loadViewIfNeeded();
    if (typed) {
        screen->oldPassWordTF->setText(QStringLiteral("111111"));
        screen->changePassWordTF->setText(QStringLiteral("123456"));
        screen->repeatChangePassWordTF->setText(QStringLiteral("123457"));
        // The first failing check, as the trader sees it.
        screen->validateInputContent();
    }
    return window;
}
} // namespace

void registerBankM6Gallery()
{
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ChangeFundPasswordVC"),
                  [] { return changeFundPasswordScreen(false); }});
    Gallery::add({QStringLiteral("BankM6"), QStringLiteral("BankM6_ChangeFundPasswordVC-mismatch"),
                  [] { return changeFundPasswordScreen(true); }});
}

} // namespace qorv
