#include "YR_TradeManager/TradeManagerCommunicate.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(TradeManagerCommunicate::bundleName()).localizedString(key);
}
} // namespace

std::shared_ptr<TradeManagerCommunicate> TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(
    const TradeManagerStartVO& s, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate)
{
    auto facade = std::make_shared<TradeManagerCommunicate>();
    auto m = TradeManager_MemoryData::getInstance();
    m->allMemberInfoArray = s.allMemberInfoArray;
    m->allMarketInfoArray = s.allMarketInfoArray;
    m->quilvr_tradewebURL = s.quilvr_tradewebURL;
    m->quilvrh_tradewebURL = s.quilvrh_tradeURL;
    m->fileServer = s.fileServer;
    m->quilvr_fileServer = s.quilvr_fileServer;
    m->pinsCode = s.pinsCode;
    m->sessionID = s.sessionID;
    m->userName = s.userName;
    m->MEMBERID = s.MEMBERID;
    m->tradeManagerIndex = s.tradeManagerIndex;
    m->tradeModelArray = s.tradeModelArray;
    m->tradeServerInfodic = s.tradeServerInfoDic;
    m->seedA = s.seedA;
    m->seedB = s.seedB;
    m->isShowQRCodeAndDirec = s.isShowQRCodeAndDirec;
    m->myQRCodeString = s.myQRCodeString;
    m->isOneStepSettlement = s.isOneStepSettlement;
    m->realNameURL = s.realNameURL;
    m->openBankList = s.openBankList;
    m->frameWorkCommunicate = frameWorkCommunicate;
    m->tradeManagerCommunicate = facade;
    return facade;
}

QPointer<NavigationController>& TradeManagerCommunicate::sharedRoot()
{
    static QPointer<NavigationController> root;
    return root;
}

void TradeManagerCommunicate::registerScreens()
{
    Storyboard::registerScreen(storyboardName(), rootIdentifier(), [] {
        auto* placeholder = new PlaceholderViewController(text(QStringLiteral("tradeTitle")),
                                                          text(QStringLiteral("tradePlaceholderText")));
        placeholder->setObjectName(QStringLiteral("TradeManager_PlaceholderVC"));
        return new TradeManager_RootNavigationController(placeholder);
    });
    Storyboard::setInitial(storyboardName(), rootIdentifier());
}

NavigationController* TradeManagerCommunicate::gotoTradeManagerVC()
{
    QPointer<NavigationController>& root = sharedRoot();
    if (!root) root = qobject_cast<NavigationController*>(Storyboard::instantiate(storyboardName(), rootIdentifier()));
    return root;
}

NavigationController* TradeManagerCommunicate::gotoTradeView(const TradeVO& trade)
{
    NavigationController* root = gotoTradeManagerVC();
    if (!root) return nullptr;
    // No trader can log on yet: the placeholder names the market the request was for.
    if (auto* placeholder = qobject_cast<PlaceholderViewController*>(root->viewControllers().value(0))) {
        auto market = TradeManager_MemoryData::getInstance()->marketWithID(trade.marketID);
        const QString name = market ? market->marketName : trade.marketID;
        placeholder->setExplanation(text(QStringLiteral("tradePlaceholderText")) + QStringLiteral("\n") + name);
    }
    root->popToRootViewController(false);
    return root;
}

ViewController* TradeManagerCommunicate::gotoQuotation(const TradeVO& trade)
{
    CommodityVO commodity;
    commodity.marketId = trade.marketID;
    commodity.tradeModeID = trade.tradeModeID;
    commodity.commodityID = trade.commodityID;
    commodity.hqMarketID = QStringLiteral("");
    commodity.kLine = false;
    auto frameWork = TradeManager_MemoryData::getInstance()->frameWorkCommunicate.lock();
    return frameWork ? frameWork->gotoQuotationView(commodity) : nullptr;
}

QList<std::shared_ptr<OpenBankInfoVO>> TradeManagerCommunicate::getOstravelkinOpenBankList()
{
    return TradeManager_MemoryData::getInstance()->openBankList;
}

void TradeManagerCommunicate::exitLogonTrader()
{
    // No trader is ever logged on yet, so there is nobody to log off; the session state
    // goes and the trade tab's stack returns to its first screen.
    TradeManager_MemoryData::dispose();
    if (NavigationController* root = sharedRoot()) root->popToRootViewController(false);
}

} // namespace qorv
