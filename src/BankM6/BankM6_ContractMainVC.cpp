#include "BankM6/BankM6_ContractMainVC.h"

#include "BankKit/BankKit_BaseVC.h"
#include "BankM6/BankM6_MemoryData.h"
#include "BankM6/BankM6_Profile.h"
#include "platform/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
const QString kContractStoryboard = QStringLiteral("BankM6_ContractPage");
} // namespace

ViewController* BankM6_ContractPage::bankWebPage(const QString& bankName, const QString& address)
{
    auto* web = qobject_cast<BankM6_ContractWebVC*>(
        Storyboard::instantiate(kContractStoryboard, QStringLiteral("BankM6_ContractWebVC")));
    if (!web) web = new BankM6_ContractWebVC;
    web->bankName = bankName;
    web->bankWebURL = address;
    return web;
}

void BankM6_ContractPage::refreshIfBackFromBankWebPage()
{
    if (!isBackFromBankWebPage) return;
    isBackFromBankWebPage = false;
    askFrameToUpdate();
}

void BankM6_ContractPage::askFrameToUpdate()
{
    if (weakContractMainVC) weakContractMainVC->updateDataSource();
}

QList<TitleTabFrameVC::Page> BankM6_ContractMainVC::tabs()
{
    return {
        {QStringLiteral("signContractTab"), kContractStoryboard, QStringLiteral("BankM6_ContractSignOstravelkinVC")},
        {QStringLiteral("cancelContractTab"), kContractStoryboard, QStringLiteral("BankM6_ContractCancelVC")},
        {QStringLiteral("setMainBankTab"), kContractStoryboard, QStringLiteral("BankM6_ContractSetMainBankVC")},
    };
}

BankM6_ContractMainVC::BankM6_ContractMainVC(QWidget* parent)
    : TitleTabFrameVC(bankM6Profile().module, BankKit_BaseVC::titleHooks(bankM6Profile()), tabs(), QString(),
                      PageMaking::AtFirstShowing, parent)
{
    BankKit_BaseVC::paintTitleTabs(titleBar(), bankM6Profile());
    setObjectName(QStringLiteral("BankM6_ContractMainVC"));
}

ViewController* BankM6_ContractMainVC::makePage(int index)
{
    ViewController* page = TitleTabFrameVC::makePage(index);
    if (auto* contract = dynamic_cast<BankM6_ContractPage*>(page)) contract->weakContractMainVC = this;
    return page;
}

void BankM6_ContractMainVC::pageShown(int index)
{
    // The sign and cancel pages start from the catalogue on every showing; the main-bank
    // page asks its own server as it appears.
    if (index + 1 == MainBankPage) return;
    if (auto* contract = dynamic_cast<BankM6_ContractPage*>(pageController(index)))
        contract->changePageWithLastestDatasource();
}

bool BankM6_ContractMainVC::updateDataSource()
{
    const BankKitProfile& profile = bankM6Profile();
    QPointer<BankM6_ContractMainVC> self(this);
    return BankKit_Channel::sendUnlocked<BankM6_BanksInfoQueryResponseVO>(
        profile, std::make_shared<BankM6_BanksInfoQueryRequestVO>(), LifetimeGuard(this),
        [self, &profile](TypedReply<BankM6_BanksInfoQueryResponseVO> reply) {
            if (!self || !BankKit_BaseVC::acceptReplyFor(self, profile, reply, "###银行信息请求出错:%@")) return;
            const auto memory = BankM6_MemoryData::existing();
            if (!memory) return;
            memory->publish(BankM6_MemoryData::kBankInfoArray, reply->resultList ? freezeRows(reply->resultList->RECs)
                                                                                 : BankM6_MemoryData::BankRows());
            // After this handler has returned: the pages rebuild from the new catalogue.
            MainQueue::post(self, [self] {
                for (int i = 0; i < self->pageCount(); ++i)
                    if (auto* contract = dynamic_cast<BankM6_ContractPage*>(self->pageController(i)))
                        contract->changePageWithLastestDatasource();
            });
        });
}

BankM6_ContractWebVC::BankM6_ContractWebVC(QWidget* parent) : BankKit_WebVC(bankM6Profile(), parent)
{
    setObjectName(QStringLiteral("BankM6_ContractWebVC"));
}

} // namespace qorv
