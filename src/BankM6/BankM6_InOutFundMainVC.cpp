/*
 * Puts the in/out funds tabs in one frame and gives the bank forms their data. The frame loads its
 * pages up front. The form helpers turn the session's catalogue and pool rows into the kit's own
 * structures, picking the support and password flags by operation, and give empty lists when no
 * session is open. Once a movement is answered, the address helper joins the bank's URL with its
 * parameters and bankM6InOutPage makes the page that shows it.
 */
#include "BankM6/BankM6_InOutFundMainVC.h"

#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "BankM6/BankM6_SystemTools.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

BankM6_InOutFundMainVC::BankM6_InOutFundMainVC(QList<Page> pages, QWidget* parent)
    : TitleTabFrameVC(bankM6Profile().module, BankKit_BaseVC::titleHooks(bankM6Profile()), std::move(pages), QString(),
                      PageMaking::AllAtLoad, parent)
{
    BankKit_BaseVC::paintTitleTabs(titleBar(), bankM6Profile());
    titleBar()->setUnderlineInset(kUnderlineInset);
}

void BankM6_InOutFundMainVC::viewDidLoad()
{
    // The base goes first, as the loop below asks it for its page controllers; a tab without one
    // is passed over.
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

QList<BankKit_Bank> bankM6FormBanks(BankM6FormOperation operation)
{
    QList<BankKit_Bank> banks;
    // A form only looks for an open session here and never starts one: with none open the trader
    // gets no banks rather than a new, empty store.
    const auto memory = BankM6_MemoryData::existing();
    if (!memory) return banks;
    for (const auto& row : *memory->bankInfoArray()) {
        if (!row) continue;
        // Filled by position, so the order must match BankKit_Bank. The three blanks are support,
        // askFund and askBank, which the switch sets together from one operation's columns.
        BankKit_Bank bank{row->bankID, row->bankName, {}, {}, {}, row->registStatus, row->startTransfertime,
                          row->endTransfertime, row->bankPasswordName};
        switch (operation) {
        case BankM6FormOperation::InMoney:
            bank.support = row->isSupportInMoney;
            bank.askFund = row->askFundPassword_InMoney;
            bank.askBank = row->askBankPassword_InMoney;
            break;
        case BankM6FormOperation::OutMoney:
            bank.support = row->isSupportOutMoney;
            bank.askFund = row->askFundPassword_OutMoney;
            bank.askBank = row->askBankPassword_OutMoney;
            break;
        case BankM6FormOperation::BalanceQuery:
            bank.support = row->isSupportBalanceQuery;
            bank.askFund = row->askFundPassword_BalanceQuery;
            bank.askBank = row->askBankPassword_BalanceQuery;
            break;
        }
        // A bank that does not support the operation is appended too, with its flag; choosing
        // which to offer is left to the form.
        banks.append(bank);
    }
    return banks;
}

QList<BankKit_Pool> bankM6FormPools()
{
    QList<BankKit_Pool> pools;
    const auto memory = BankM6_MemoryData::existing();
    if (!memory) return pools;
    for (const auto& row : *memory->fundsPoolArray())
        if (row) pools.append({row->fundsPoolID, row->fundsPoolName});
    return pools;
}

ViewController* bankM6InOutPage(const QString& bankName, const QString& address)
{
    // The cast gives null when the storyboard yields nothing or another class, and a plain page is
    // then made, so the caller gets a page either way.
    auto* page = qobject_cast<BankM6_InOutWebVC*>(
        Storyboard::instantiate(QStringLiteral("BankM6_InOutFundPage"), QStringLiteral("BankM6_InOutWebVC")));
    if (!page) page = new BankM6_InOutWebVC;
    page->bankName = bankName;
    page->bankWebURL = address;
    return page;
}

} // namespace qorv
