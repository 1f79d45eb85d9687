#include "YR_TradeManager/TradeManagerCommunicate.h"

#include "FrameworkInterface/LostSessionReport.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/TradeManager_AccountScreens.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Controller/TraderFilter/TradeManager_TraderFilterVC.h"
#include "YR_TradeManager/Services/TradeManager_JumpToTrade.h"
#include "YR_TradeManager/TradeManager_CheckTradeLogonThread.h"
#include "YR_TradeManager/TradeManager_LogonAgainAlertTools.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_MemoryDataCacheTools.h"
#include "YR_TradeManager/TradeManager_TraderLogonOffTools.h"
#include "YR_TradeManager/TradeManager_WriteToFile.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "PlatformRecords/MarketSetConfig.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

namespace qorv {

namespace {
QPointer<TraderManager_LogonRootNAV>& sharedRoot()
{
    static QPointer<TraderManager_LogonRootNAV> root;
    return root;
}

// Background log-offs still running.
struct Logoffs {
    QMutex mutex;
    QWaitCondition done;
    int running = 0;
};
Logoffs& logoffs()
{
    static Logoffs l;
    return l;
}

ViewController* firstScreen()
{
    return Storyboard::instantiate(TradeManagerCommunicate::storyboardName(),
                                   TraderManager_LogonRootNAV::firstScreenIdentifier());
}
} // namespace

TraderManager_LogonRootNAV* TraderManager_LogonRootNAV::initRootNav()
{
    QPointer<TraderManager_LogonRootNAV>& root = sharedRoot();
    if (!root) {
        root = qobject_cast<TraderManager_LogonRootNAV*>(Storyboard::instantiate(
            TradeManagerCommunicate::storyboardName(), TradeManagerCommunicate::rootIdentifier()));
    }
    // The memory data may have been made afresh while the root lived on (a logoff disposes
    // it): the logon screens push onto the store's root, so it is handed over every time.
    TradeManager_MemoryData::getInstance()->logonRootNav = root.data();
    return root;
}

void TraderManager_LogonRootNAV::clean()
{
    if (ViewController* first = firstScreen()) setViewControllers({first}, false);
}

void TraderManager_LogonRootNAV::viewDidLoad()
{
    NavigationController::viewDidLoad();
    NavigationBar* bar = navigationBar();
    bar->setShadowImageHidden(true);
    bar->setBarTintColor(QColor(209, 65, 57));
    bar->setTitleTextColor(Qt::white);
    bar->setTintColor(Qt::white);
}

QString TraderManager_LogonRootNAV::firstScreenIdentifier()
{
    const bool hasFile = QFileInfo::exists(
        TradeManager_WriteToFile::historyFilePath(TradeManager_MemoryData::getInstance()->userName));
    return hasFile && !TradeManager_WriteToFile::getHistoryTradersInformation().isEmpty()
               ? QStringLiteral("TradeManager_LogonListVC")
               : QStringLiteral("TradeManager_SelectMarketLogonVC");
}

std::shared_ptr<TradeManagerCommunicate> TradeManagerCommunicate::TradeManagerCommunicateInitWithTradeManagerStartVO(
    const TradeManagerStartVO& s, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate)
{
    auto facade = std::make_shared<TradeManagerCommunicate>();
    installTradeManagerThreads();
    auto m = TradeManager_MemoryData::getInstance();
    m->allMemberInfoArray = s.allMemberInfoArray;
    m->allMarketInfoArray = s.allMarketInfoArray;
    m->pinsCode = s.pinsCode;
    m->sessionID = s.sessionID;
    m->quilvrh_tradewebURL = s.quilvrh_tradeURL;
    m->quilvr_tradewebURL = s.quilvr_tradewebURL;
    m->fileServer = s.fileServer;
    m->quilvr_fileServer = s.quilvr_fileServer;
    m->frameWorkCommunicate = frameWorkCommunicate;
    m->tradeManagerCommunicate = facade;
    m->userName = s.userName;
    m->MEMBERID = s.MEMBERID;
    m->tradeManagerIndex = s.tradeManagerIndex;
    m->tradeModelArray = s.tradeModelArray;
    m->tradeServerInfodic = s.tradeServerInfoDic;
    m->seedA = s.seedA;
    m->seedB = s.seedB;
    m->isShowQRCodeAndDirec = s.isShowQRCodeAndDirec;
    m->myQRCodeString = s.myQRCodeString;
    m->realNameURL = s.realNameURL;
    m->isOneStepSettlement = s.isOneStepSettlement;
    m->openBankList = s.openBankList;
    if (TradeManager_MemoryDataCacheTools::getBindingTradesArray().isEmpty()) {
        m->setIsOpenBinding(false);
        m->setBindingPassword(QString());
        TradeManager_MemoryDataCacheTools::unbindingAllTraders();
    }
    return facade;
}

void TradeManagerCommunicate::registerScreens()
{
    Storyboard::registerScreen(storyboardName(), rootIdentifier(),
                               [] { return new TraderManager_LogonRootNAV(firstScreen()); });
    Storyboard::setInitial(storyboardName(), rootIdentifier());
    registerLogonAndMainPageScreens();
    registerAccountScreens();
    registerTraderFilterScreens();
}

NavigationController* TradeManagerCommunicate::gotoTradeManagerVC()
{
    return TraderManager_LogonRootNAV::initRootNav();
}

void TradeManagerCommunicate::getQuickTradeViewByTradeVO(const TradeVO& trade, std::function<void(ViewController*)> block)
{
    // Market "300" would go to the shell's own panel, which this shell does not offer:
    // the request goes the common way.
    std::make_shared<TradeManager_JumpToTrade>()->QuickTrade(trade, block);
}

ViewController* TradeManagerCommunicate::gotoMyFundView()
{
    // The funds page, which no screen of the shell opens.
    const QString storyboard = QStringLiteral("TradeManager_MyFundVCStoryboard");
    const QString identifier = QStringLiteral("MybalanceVC_TradeManager");
    return Storyboard::contains(storyboard, identifier) ? Storyboard::instantiate(storyboard, identifier) : nullptr;
}

NavigationController* TradeManagerCommunicate::gotoTradeView(const TradeVO& trade)
{
    return std::make_shared<TradeManager_JumpToTrade>()->quotationJumpTrade(trade);
}

NavigationController* TradeManagerCommunicate::gotoIssueView(const TradeVO& trade)
{
    TradeVO request;
    request.marketID = trade.marketID;
    request.commodityID = trade.commodityID;
    request.tradeModeID = trade.tradeModeID;
    return std::make_shared<TradeManager_JumpToTrade>()->JumpToSubscribe(request);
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

namespace {
void tellLostSession(const QString& message);
} // namespace

TradeManagerCommunicate::TradeManagerCommunicate()
{
    LostSessionReport::setRoad(this, [](const QString& message, const QString& marketID, const QString& traderID) {
        QORV_LOG_INFO("%@", message);
        auto store = TradeManager_MemoryData::getInstance();
        const QString key = marketID + QLatin1Char('+') + traderID;
        if (key != store->currentTraderInfo()->getKey()) {
            // A panel of a trader picked without becoming current: the alert would log the
            // current trader on again. That trader's record carries the loss, as a refused
            // check leaves it, and the panel tells the message.
            store->updateLogonTrader(key, [&message](TradeManager_CurrentTraderInfoVO& r) { r.retMessage = message; });
            return false;
        }
        tellLostSession(message);
        return true;
    });
}

TradeManagerCommunicate::~TradeManagerCommunicate()
{
    LostSessionReport::clearRoad(this);
}

void TradeManagerCommunicate::exitTradeManagerwithTradeError(const QString& message)
{
    QORV_LOG_INFO("%@", message);
    tellLostSession(message);
}

namespace {
void tellLostSession(const QString& message)
{
    // A module met the lost session, most often in answer to something the trader did (an
    // order from a quick panel under a quotation): the trader hears of it where he is,
    // whichever tab is selected. The current trader keeps the mark the session check leaves,
    // so the main page still knows the session is lost; the alert itself is raised once
    // while it stands or the trader logs on again from it.
    auto judge = [message] {
        auto store = TradeManager_MemoryData::getInstance();
        const auto current = store->currentTraderInfo();
        const QString key = current->getKey();
        store->updateCurrentTraderInfo([&message](TradeManager_CurrentTraderInfoVO& c) { c.retMessage = message; });
        store->updateLogonTrader(key, [&message](TradeManager_CurrentTraderInfoVO& r) { r.retMessage = message; });
        TradeManager_LogonAgainAlertTools::showLogonAgainAlertControl(message, current->traderID);
    };
    if (MainQueue::isMainThread()) judge();
    else MainQueue::post(judge);
}
} // namespace

void TradeManagerCommunicate::cleanTradeMemoryData()
{
    ModuleRegistry::logoutAll();
}

void TradeManagerCommunicate::exitLogonTrader()
{
    ModuleRegistry::logoutAll();
    auto store = TradeManager_MemoryData::getInstance();
    const auto snapshot = store->logonTradersWithServerDic();
    store->removeAllLogonTraders();
    store->setBindingPassword(QString());
    store->stopThreads();
    TradeManager_MemoryData::dispose();
    logOffInBackground(snapshot.values());
    if (TraderManager_LogonRootNAV* root = sharedRoot()) root->clean();
}

void TradeManagerCommunicate::changePlatformUser(const QString& userName)
{
    const QString next = userName.isEmpty() ? QString() : userName;
    auto store = TradeManager_MemoryData::getInstance();
    if (QString(store->userName) == next) return;   // "" and null are both nobody
    ModuleRegistry::logoutAll();
    QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>> loggedOn;
    {
        // No file operation runs while the files change hands.
        QMutexLocker files(&TradeManager_WriteToFile::lock());
        loggedOn = store->logonTradersWithServerDic().values();
        store->removeAllLogonTraders();
        store->stopThreads();
        store->setCurrentTraderInfo(TradeManager_CurrentTraderInfoVO());
        store->setBindingPassword(QString());
        store->setBindingTradersArray({});
        store->setHistoryTradersArray({});
        store->setTradeCommodityVO(std::nullopt);
        store->setIssueCommodityVO(std::nullopt);
        store->userName = next;
    }
    logOffInBackground(loggedOn);
    if (TraderManager_LogonRootNAV* root = sharedRoot()) {
        if (ViewController* first = firstScreen()) root->setViewControllers({first}, false);
    }
}

void TradeManagerCommunicate::logOffInBackground(const QList<std::shared_ptr<TradeManager_CurrentTraderInfoVO>>& traders)
{
    if (traders.isEmpty()) return;
    Logoffs& l = logoffs();
    {
        QMutexLocker lock(&l.mutex);
        ++l.running;
    }
    DispatchQueue::global().async([traders] {
        for (const auto& trader : traders) TradeManager_TraderLogonOffTools::logonOffWithTrader(*trader);
        Logoffs& l = logoffs();
        QMutexLocker lock(&l.mutex);
        --l.running;
        l.done.wakeAll();
    });
}

void TradeManagerCommunicate::waitForLogoffs()
{
    Logoffs& l = logoffs();
    QMutexLocker lock(&l.mutex);
    while (l.running > 0) l.done.wait(&l.mutex);
}

QList<std::shared_ptr<OpenBankInfoVO>> TradeManagerCommunicate::getOstravelkinOpenBankList()
{
    return TradeManager_MemoryData::getInstance()->openBankList;
}

} // namespace qorv
