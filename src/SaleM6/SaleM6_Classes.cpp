#include "SaleM6/SaleM6_Classes.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "HttpTrade/Crypto.h"
#include "HttpTrade/QorvLog.h"
#include "IssueSaleTemplate/IssueSale_FeatureSender.h"
#include "SaleM6/SaleM6_Board.h"
#include "SaleM6/SaleM6_OrderScreens.h"
#include "SaleM6/SaleM6_Queries.h"
#include "SaleM6/SaleM6_CustodyScreens.h"
#include "SaleM6/SaleM6_SubscriptionScreens.h"
#include "SaleM6/SaleM6_DeliveryScreens.h"
#include "SaleM6/SaleM6_Settlement.h"
#include "platform/MainQueue.h"
#include "platform/Settings.h"
#include "platform/ui/Storyboard.h"


namespace qorv {

// ------------------------------------------------------------------------------ memory

Listing_SharedBoardPoller::Hold SaleM6_MemoryData::holdIssueTrade(const QString& commodityID)
{
    return IssueSale_SaleListing::hold(
        saleM6Profile(),
        [](IssueSale_MemoryData& memory) { return std::make_shared<SaleM6_commodityQueryDataThread>(memory); },
        commodityID);
}

// ------------------------------------------------------------------------------ tools

QString SaleM6_ValidatorRulesTool::encryptUseDES(const QString& plainText, const QString& key)
{
    return DES::encryptUseDESCbc(plainText, key);
}

QString SaleM6_ValidatorRulesTool::decryptUseDES(const QString& cipherText, const QString& key)
{
    return DES::decryptUseDESCbc(cipherText, key);
}

QString SaleM6_ValidatorRulesTool::personalDataKey()
{
    return Settings::string(QLatin1String(kPersonalDataKeySetting), QLatin1String(kPersonalDataKeyDefault));
}

QString SaleM6_ValidatorRulesTool::encryptPersonalData(const QString& plainText)
{
    return encryptUseDES(plainText, personalDataKey());
}

QString SaleM6_ValidatorRulesTool::decryptPersonalData(const QString& cipherText)
{
    return decryptUseDES(cipherText, personalDataKey());
}

// ------------------------------------------------------------------------------ services

const IssueSaleServiceClass& SaleM6_HoldingCommodityInfoTrade::serviceClass()
{
    static const IssueSaleServiceClass table =
        IssueSale_SaleListing::serviceClass(QStringLiteral("SaleM6_HoldingCommodityInfoTrade"),
                                            QStringLiteral("SaleM6/YR_SaleM6/Services/SaleM6_HoldingCommodityInfoTrade"));
    return table;
}

// ------------------------------------------------------------------------------ entry

namespace {

// A screen of the module's storyboards, or a placeholder naming it until it is built.
ViewController* saleM6Screen(const QString& storyboard, const QString& identifier, const QString& explanation)
{
    ViewController* screen = nullptr;
    MainQueue::sync([&] {
        if (Storyboard::contains(storyboard, identifier)) screen = Storyboard::instantiate(storyboard, identifier);
        if (!screen) screen = new PlaceholderViewController(identifier, explanation);
    });
    return screen;
}

} // namespace

ViewController* SaleM6_Trade::nativeBillScreen(const TraderVO& trader, quint64 functionKey)
{
    if (!trader.isOneStepSettlement) return IssueSale_SaleTrade::nativeBillScreen(trader, functionKey);
    if (functionKey == 16)
        return saleM6Screen(QStringLiteral("SaleM6_Address"), QStringLiteral("SaleM6_AddressVC"), QStringLiteral("收货地址"));
    return makeContainer(SaleM6Containers::BillOneStep, functionKey, QString());
}

namespace {

template <typename Container>
void registerSaleM6Container(int index)
{
    const IssueSaleProfile::Screen& screen = saleM6Profile().containers.at(index).screen;
    Storyboard::registerScreen(screen.storyboard, screen.identifier, [] { return new Container; });
}

} // namespace

void SaleM6_Trade::registerScreens()
{
    registerSaleM6Container<SaleM6_TradeMainViewController>(SaleM6Containers::Trade);
    registerSaleM6Container<SaleM6_AllCommodityMainViewController>(SaleM6Containers::Board);
    registerSaleM6Container<SaleM6_TrustPlanViewController>(SaleM6Containers::TrustPlan);
    registerSaleM6Container<SaleM6_QueryMainViewController>(SaleM6Containers::Query);
    registerSaleM6Container<SaleM6_IssueRadtoViewController>(SaleM6Containers::IssueRadto);
    registerSaleM6Container<SaleM6_IssueSpecassignMainViewController>(SaleM6Containers::IssueSpecassign);
    registerSaleM6Container<SaleM6_BillMainViewController>(SaleM6Containers::Bill);
    const IssueSaleProfile::Screen& oneStep = saleM6Profile().containers.at(SaleM6Containers::BillOneStep).screen;
    Storyboard::registerScreen(oneStep.storyboard, oneStep.identifier, [] { return new SaleM6_BillMainViewController(true); });
    Storyboard::registerScreen(QStringLiteral("SaleM6"), QStringLiteral("SaleM6_OrderListQuityVC"),
                               [] { return new SaleM6_OrderListQuityVC; });
    registerSaleM6OrderScreens();
    registerSaleM6BoardScreens();
    registerSaleM6QueryScreens();
    registerSaleM6SubscriptionScreens();
    registerSaleM6CustodyScreens();
    registerSaleM6BillScreens();
    registerSaleM6SettlementScreens();
    ModuleRegistry::registerEntry(std::make_shared<SaleM6_Trade>());
}

} // namespace qorv
