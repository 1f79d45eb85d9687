/*
 * Sets up the bank main page as a tab frame painted with the bank profile, asks for all pages at
 * load, and names the four trader tabs that fill it.
 */
#include "BankM3/YR_BankMainVC.h"

#include "BankKit/BankKit_BaseVC.h"
#include "BankM3/YR_BankProfile.h"

namespace qorv {

YR_BankMainVC::YR_BankMainVC(QList<Page> pages, QWidget* parent)
    : TitleTabFrameVC(bankM3Profile().module, BankKit_BaseVC::titleHooks(bankM3Profile()), std::move(pages), QString(),
                      PageMaking::AllAtLoad, parent)
{
    BankKit_BaseVC::paintTitleTabs(titleBar(), bankM3Profile());
    titleBar()->setUnderlineFitsTitle(kUnderlineTitlePixelSize);
}

void YR_BankMainVC::viewDidLoad()
{
    // The base call comes first; the pages are fetched only afterwards, and a null one is skipped.
    TitleTabFrameVC::viewDidLoad();
    // Every tab is loaded with the frame, so each is ready the moment it is chosen.
    for (int i = 0; i < pageCount(); ++i)
        if (ViewController* page = pageController(i)) page->loadViewIfNeeded();
}

// The position in this list is the index setSelectVC() takes: 0 opens money in, 3 the funds flow.
// Inserting or moving an entry changes what callers' numbers open.
QList<TitleTabFrameVC::Page> YR_BankMainTraderVC::tabs()
{
    const QString storyboard = QStringLiteral("YR_Bank");
    return {
        {QStringLiteral("YR_Bank_inMoneyTab"), storyboard, QStringLiteral("YR_BankInMoneyVC")},
        {QStringLiteral("YR_Bank_outMoneyTab"), storyboard, QStringLiteral("YR_BankOutMoneyVC")},
        {QStringLiteral("YR_Bank_firmBalanceTab"), storyboard, QStringLiteral("YR_BankFirmBalanceVC")},
        {QStringLiteral("YR_Bank_fundsFlowTab"), storyboard, QStringLiteral("YR_BankFundsFlowVC")},
    };
}

YR_BankMainTraderVC::YR_BankMainTraderVC(QWidget* parent) : YR_BankMainVC(tabs(), parent)
{
    setObjectName(QStringLiteral("YR_BankMainTraderVC"));
}

} // namespace qorv
