#include "BankM3/YR_BankGallery.h"

#include "BankM3/YR_BankFundInterface.h"
#include "BankM3/YR_BankFundsPasswordVC.h"
#include "BankM3/YR_BankMainVC.h"
#include "BankM3/YR_BankMemoryData.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"

namespace qorv {

namespace {
// Loopback with no server: the pictures send nothing.
const char* const kGalleryBankUrl = "http://127.0.0.1:9/bank-frontend/gallery";

void galleryM3Session()
{
    TraderVO trader;
    trader.marketID = QStringLiteral("3086");
    trader.marketName = QStringLiteral("示范交易中心");
    trader.traderID = QStringLiteral("880000000001");
    trader.sessionID = QStringLiteral("1");
    trader.tradeModeArray = {QStringLiteral("4"), QStringLiteral("6")};
    YR_BankMemoryData::GetInstance()->setUp(trader, QString::fromLatin1(kGalleryBankUrl), nullptr);
}

QWidget* shownWindow(ViewController* screen)
{
    galleryM3Session();
    auto* window = new MainWindow;
    window->setRootViewController(new NavigationController(screen));
    window->resize(int(Screen::kPhoneWidth), int(Screen::kPhoneHeight));
    window->show();
    return window;
}

QWidget* mainPage(qint64 tab)
{
    auto* main = new YR_BankMainTraderVC;
    main->setSelectVC(tab);
    return shownWindow(main);
}

// A password page, filled so that every rule of the form fails when formAlert is set.
template <typename Page>
QWidget* passwordPage(bool formAlert)
{
    auto* page = new Page;
    QWidget* window = shownWindow(page);
    if (formAlert) {
        page->passwordTF->setText(QString());
        page->surePasswordTF->setText(QStringLiteral("12345"));
        page->validateForm();
    }
    return window;
}
} // namespace

void registerBankM3Gallery()
{
    YR_BankFundInterface::registerScreens();
    const QString library = QStringLiteral("BankM3");
    Gallery::add({library, QStringLiteral("YR_BankMainTraderVC"), [] { return mainPage(0); }});
    Gallery::add({library, QStringLiteral("YR_BankMainTraderVC-balance"), [] { return mainPage(2); }});
    Gallery::add({library, QStringLiteral("YR_BankFirstSetFundsPasswordVC"),
                  [] { return passwordPage<YR_BankFirstSetFundsPasswordVC>(false); }});
    Gallery::add({library, QStringLiteral("YR_BankFirstSetFundsPasswordVC-rules"),
                  [] { return passwordPage<YR_BankFirstSetFundsPasswordVC>(true); }});
    Gallery::add({library, QStringLiteral("YR_BankFundsPasswordVC"),
                  [] { return passwordPage<YR_BankFundsPasswordVC>(false); }});
}

} // namespace qorv
