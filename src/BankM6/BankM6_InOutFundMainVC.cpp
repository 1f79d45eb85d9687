#include "BankM6/BankM6_InOutFundMainVC.h"

#include "BankM6/BankM6_Profile.h"
#include "BankM6/BankM6_SystemTools.h"

namespace qorv {

BankM6_InOutFundMainVC::BankM6_InOutFundMainVC(QList<Page> pages, QWidget* parent)
    : TitleTabFrameVC(bankM6Profile().module, BankKit_BaseVC::titleHooks(bankM6Profile()), std::move(pages), QString(),
                      PageMaking::AllAtLoad, parent)
{
    titleBar()->setUnderlineInset(kUnderlineInset);
}

void BankM6_InOutFundMainVC::viewDidLoad()
{
    TitleTabFrameVC::viewDidLoad();
    // Every tab is loaded with the frame, so each is ready the moment it is chosen.
    for (int i = 0; i < pageCount(); ++i)
        if (ViewController* page = pageController(i)) page->loadViewIfNeeded();
}

QList<TitleTabFrameVC::Page> BankM6_InOutFundMainTraderVC::tabs()
{
    const QString storyboard = QStringLiteral("BankM6_InOutFundPage");
    return {
        {QStringLiteral("inFundTab"), storyboard, QStringLiteral("BankM6_InFundOstravelkinVC")},
        {QStringLiteral("outFundTab"), storyboard, QStringLiteral("BankM6_OutFundVC")},
        {QStringLiteral("flowQueryTab"), storyboard, QStringLiteral("BankM6_FlowQueryVC")},
    };
}

BankM6_InOutFundMainTraderVC::BankM6_InOutFundMainTraderVC(QWidget* parent) : BankM6_InOutFundMainVC(tabs(), parent)
{
    setObjectName(QStringLiteral("BankM6_InOutFundMainTraderVC"));
}

BankM6_InOutWebVC::BankM6_InOutWebVC(QWidget* parent) : BankKit_WebVC(bankM6Profile(), parent)
{
    setObjectName(QStringLiteral("BankM6_InOutWebVC"));
}

QString bankM6PageAddressOf(const QString& bankURL, const QList<QPair<QString, QString>>& rows)
{
    return BankM6_SystemTools::bankWebAddress(bankURL, rows);
}

} // namespace qorv
