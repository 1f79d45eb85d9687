#include "Quotation/QuotationCommunicate.h"

#include "Quotation/Quotation_MemoryData.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

#include <QDir>

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(key);
}
int& waitSteps()
{
    static int steps = 20;
    return steps;
}
QString nonNil(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("") : s;
}
} // namespace

void Quotation_TradeModeScreen::setIndex(int index)
{
    index_ = index;
}

void Quotation_TradeModeScreen::changeTradeMode(int index)
{
    index_ = index;
}

std::shared_ptr<QuotationCommunicate> QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(
    const QuotationStartVO* s, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate)
{
    if (!s) throw IllegalArgumentException(QStringLiteral("传递的参数不能为空"));
    auto facade = std::make_shared<QuotationCommunicate>();
    auto m = Quotation_MemoryData::getInstance();
    m->httpType = s->httpType;
    m->fileServerUrl = s->fileServerUrl;
    m->userID = s->userID;
    m->pinsCode = s->pinsCode;
    m->sessionID = s->sessionID;
    m->userName = s->userName;
    m->fsUrl = s->fsUrl;
    m->commentUrl = nonNil(s->commentUrl);
    m->tradeModuleArray = s->tradeModuleArray;
    m->navigationColor = s->navigationColor;
    m->allMarketInfoArray = s->allMarketInfoArray;
    m->signalMarketID = nonNil(s->signalMarketID);
    m->quotationType = nonNil(s->quotationType);
    m->showF10 = s->showF10;
    m->shareUrl = nonNil(s->shareUrl);
    for (const Quotation_MarketInformation& market : s->allMarketInfoArray) m->readMarketCodes(market.hqi);
    m->frameWorkCommunicate = frameWorkCommunicate;
    m->ip = s->ip;
    m->port = s->port.toInt();
    m->httpPort = s->httpPort.toInt();
    return facade;
}

void QuotationCommunicate::registerScreens()
{
    Storyboard::registerScreen(QStringLiteral("Quotation_MultiQuoteVC"), QStringLiteral("Quotation_MultiQuoteVC"), [] {
        return new Quotation_TradeModeScreen(text(QStringLiteral("quotationTitle")),
                                             text(QStringLiteral("quotationPlaceholderText")));
    });
    Storyboard::registerScreen(QStringLiteral("Quotation_MyCommodityVC"), QStringLiteral("Quotation_MyCommodityVC"), [] {
        return new Quotation_TradeModeScreen(text(QStringLiteral("myCommodityTitle")),
                                             text(QStringLiteral("quotationPlaceholderText")));
    });
}

NavigationController* QuotationCommunicate::gotoQuoteView()
{
    ViewController* root = Storyboard::instantiateInitial(QStringLiteral("Quotation_MultiQuoteVC"));
    return root ? new Quotation_NavigationController(root) : nullptr;
}

NavigationController* QuotationCommunicate::gotoMyCommodityView()
{
    ViewController* root = Storyboard::instantiateInitial(QStringLiteral("Quotation_MyCommodityVC"));
    return root ? new Quotation_NavigationController(root) : nullptr;
}

ViewController* QuotationCommunicate::getTimeLineView(const CommodityVO& commodity)
{
    Q_UNUSED(commodity);
    auto m = Quotation_MemoryData::getInstance();
    int waited = 0;
    while (!m->isConnectSuccessful && waited < waitSteps()) {
        Clock::current()->sleepFor(100);
        ++waited;
    }
    if (waited > 10 || !m->isConnectSuccessful) {
        auto* alert = new AlertController(Bundle::main().localizedString(QStringLiteral("promptInfo")),
                                          QStringLiteral("行情市场连接失败,请稍候再试!"));
        alert->addAction(Bundle::main().localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert);
        return nullptr;
    }
    // The commodity detail screen joins with the quotation screens.
    return nullptr;
}

void QuotationCommunicate::logout()
{
    Quotation_MemoryData::dispose();
}

bool QuotationCommunicate::quotationInCommodityDetailVC()
{
    return Quotation_MemoryData::getInstance()->inCommodityDetailVC;
}

void QuotationCommunicate::setTradeMode(ViewController* screen, const QString& tradeMode, bool isMyCommodity,
                                        bool isFirstLoad)
{
    Q_UNUSED(isMyCommodity);
    auto* list = qobject_cast<Quotation_TradeModeScreen*>(screen);
    if (!list) return;
    const QList<TradeModel>& modules = Quotation_MemoryData::getInstance()->tradeModuleArray;
    int index = 0;
    for (int i = 0; i < modules.size(); ++i)
        if (modules.at(i).tradeModelID == tradeMode) index = i;
    if (isFirstLoad) list->setIndex(index);
    else list->changeTradeMode(index);
}

bool QuotationCommunicate::cleanHistoryKLineData()
{
    QDir dir(QDir(Paths::documents()).filePath(QStringLiteral("KlineHistory")));
    if (!dir.exists()) return true;
    return dir.removeRecursively();
}

void QuotationCommunicate::setConnectionWaitSteps(int steps)
{
    waitSteps() = steps;
}

} // namespace qorv
