/*
 * Fills a trade-page card with bank buttons and runs their taps through the base card's two paths.
 * A show goes through runShow: the worker prepares the mode "6" server, then the GUI thread picks
 * the visible buttons. A tap goes through runCardFlow, which prepares again and calls the open
 * function on the worker; that answers either a web screen or one from the bank module. Both paths
 * share the web bank address in TradeManager_MemoryData, so it must be read after the preparation.
 */
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainBankM6View.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageWkWebVCViewController.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/View.h"

#include <QUrl>

namespace qorv {

namespace {

// The position is the button's tag and later the function key handed to the bank module, so
// reordering the titles changes which page each one opens.
const char* const kBankPages[] = {"cardFundsInOut", "cardBankContract", "cardFundsTransfer", "cardFundsFlow",
                                  "cardFundsQuery"};

TradeManager_MainPageWkWebVCViewController* webScreen(const QString& url)
{
    auto* web = new TradeManager_MainPageWkWebVCViewController;
    web->loadurl = url;
    web->setHidesBottomBarWhenPushed(true);
    return web;
}

// Both buttons hand the bank module the same record.
void fillBankRecord(TraderVO& trader, const TradeManager_CurrentTraderInfoVO& current)
{
    // Runs on the flow's worker after runCardFlow has set the trader, session and market fields;
    // these two are the ones it leaves to the card.
    trader.traderName = current.tradeName;
    trader.tradeModeArray = TradeManager_MemoryData::getInstance()->bankTradeModelArray();
}

} // namespace

TradeManager_TradeMainBankM6View::TradeManager_TradeMainBankM6View(QWidget* parent)
    : TradeManager_TradeMainCardView("TradeManager_TradeMainBankM6View", "bankCardTitle", "card_bank.png", parent)
{
    for (int i = 0; i < 5; ++i) bank_.append(addButton(0, kBankPages[i], i, [this](Button* b) { bankButtonClick(b); }));
    setBtn_ = addButton(1, "cardFundsPassword", 5, [this](Button* b) { setBtnClick(b); });
}

void TradeManager_TradeMainBankM6View::showWithOperation(const QString& operation)
{
    TradeManager_TradeMainCardView::showWithOperation(operation);
    if (operation == QLatin1String("initView")) initView();
}

void TradeManager_TradeMainBankM6View::initView()
{
    // The outer function runs on a worker and must not touch the card, which may be gone by then.
    // The returned one may use this, because runShow calls it on the GUI thread only while the
    // card exists and no later show has begun.
    runShow([this]() -> std::function<void()> {
        const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
        // Only the web bank it leaves behind matters; a failed preparation has spoken
        // for itself and the rows follow whatever web bank is known.
        TradeManager_SessionGate::current()->prepareTradeServer(current->marketID, QStringLiteral("6"),
                                                                current->memberID, current->traderID);
        const bool webBank = !TradeManager_MemoryData::getInstance()->webBankUrl().isEmpty();
        return [this, webBank] { layOutRows(webBank); };
    });
}

void TradeManager_TradeMainBankM6View::layOutRows(bool webBank)
{
    // Starts at 1 so the first button stays in either case. Visibility has to be set before
    // layoutButtons, which skips hidden buttons and shares the row among the rest: at a width of
    // 352, five buttons get 63 each, a single one 340.
    for (int i = 1; i < bank_.size(); ++i) bank_[i]->setVisible(!webBank);
    layoutButtons();
}

QString TradeManager_TradeMainBankM6View::webBankAddress(const QString& webBankUrl,
                                                         const TradeManager_CurrentTraderInfoVO& trader,
                                                         bool maskSession)
{
    const auto value = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    // One arg call fills all four places in a single pass. Chained calls would scan values already
    // inserted: an ID "a&b" encodes to "a%26b", and its "%26" would be taken for a place marker.
    return QStringLiteral("%1?sessionID=%2&userID=%3&FromLogonType=mobile&FromSystemID=%4&LogonType=mobile&skin=red&mobileType=iOS")
        .arg(webBankUrl, maskSession ? QStringLiteral("****") : value(trader.sessionID), value(trader.traderID),
             value(trader.entranceModelID));
}

void TradeManager_TradeMainBankM6View::bankButtonClick(Button* sender)
{
    // Read on the GUI thread while the button is at hand; the worker gets only the number.
    const quint64 key = static_cast<quint64>(View::tag(sender));
    CardFlow flow = fixedMode("6");
    flow.operation = "gotoMainViewByTraderVO";
    flow.fill = fillBankRecord;
    flow.entryClass = QStringLiteral("YR_BankFundM6Interface");
    flow.open = [key](const TraderVO& trader, const QString& url) -> ViewController* {
        const QString webBank = TradeManager_MemoryData::getInstance()->webBankUrl();
        if (!webBank.isEmpty()) {
            const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
            QORV_LOG_INFO("出入金M6条转地址%@", webBankAddress(webBank, *current, true));
            const QString address = webBankAddress(webBank, *current);
            ViewController* web = nullptr;
            // Widgets must be created on the GUI thread, and open runs on the worker. The call
            // blocks until the screen exists, which is what makes capturing web by reference
            // valid.
            MainQueue::sync([&web, address] { web = webScreen(address); });
            return web;
        }
        auto entry = ModuleRegistry::bank(QStringLiteral("YR_BankFundM6Interface"));
        auto host = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
        return entry ? entry->gotoMainViewByTraderVO(trader, url, key, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

void TradeManager_TradeMainBankM6View::setBtnClick(Button*)
{
    CardFlow flow = fixedMode("6");
    flow.operation = "gotoChangeFundPasswordPageByTraderVO";
    flow.fill = fillBankRecord;
    // Must name the same entry that open asks for, since a start the trader gave up logs out the
    // entry named here.
    flow.entryClass = QStringLiteral("YR_BankFundM6Interface");
    flow.open = [](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::bank(QStringLiteral("YR_BankFundM6Interface"));
        auto host = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
        return entry ? entry->gotoChangeFundPasswordPageByTraderVO(trader, url, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

void TradeManager_TradeMainBankM6View::gotoWKWebViewWithURL(const QString& url)
{
    if (url.isEmpty()) return;
    NavigationController* nav = delegate ? delegate->navigationController() : nullptr;
    // The screen is created only once there is a controller to take it, so none is left without an
    // owner when the delegate has gone.
    if (nav) nav->pushViewController(webScreen(url), true);
}

} // namespace qorv
