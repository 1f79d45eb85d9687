#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainSingleActionCards.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace qorv {

namespace {

std::shared_ptr<TradeManagerCommunicate> facade()
{
    return TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
}

void nameTrader(TraderVO& trader, const TradeManager_CurrentTraderInfoVO& current)
{
    trader.traderName = current.tradeName;
}

// Caption keys of the pages each module opens for a key, in key order.
const QList<const char*> kTimebargainM3Pages = {"cardBuy", "cardSell", "cardWithdraw", "cardConditionOrder", "cardQuery"};
const QList<const char*> kTurndatePages = {"cardBuy", "cardSell", "cardWithdraw", "cardQuery"};
const QList<const char*> kM3DelayPages = {"cardDelayDeclare", "cardDelayWithdraw", "cardDelayQuery"};
const QList<const char*> kTimebargainM6Pages = {"cardBuy", "cardSell", "cardWithdraw", "cardHoldingPage", "cardQuery"};
const QList<const char*> kTimebargainM6SettlementPages = {"cardDeliveryQuotes", "cardDelayDeclare",
                                                         "cardDeclarationWithdraw", "cardDelayQuery"};
const QList<const char*> kQuoteTabs = {"cardMarketOpen", "cardLimitOpen", "cardAssignClose", "cardWithdraw", "cardQuery"};
const QList<const char*> kReactTabs = {"cardRepurchase", "cardSpotNow", "cardHoldingDetail", "cardWithdraw", "cardQuery"};
const QList<const char*> kBankM3Tabs = {"cardMoneyIn", "cardMoneyOut", "cardBalanceQuery", "cardFlowQuery"};

} // namespace

// ---- time-bargain M3 and turn-date

TradeManager_TradeMainM3TradeCard::TradeManager_TradeMainM3TradeCard(const char* className, const char* titleKey,
                                                                     const char* imageName, const char* tradeMode,
                                                                     const char* entryClass,
                                                                     const QList<const char*>& mainPages,
                                                                     const QList<const char*>& delayPages, QWidget* parent)
    : TradeManager_TradeMainCardView(className, titleKey, imageName, parent), tradeMode_(tradeMode),
      entryClass_(entryClass)
{
    for (int i = 0; i < mainPages.size(); ++i) addButton(0, mainPages[i], i, [this](Button* b) { mainButtonClick(b); });
    for (int i = 0; i < delayPages.size(); ++i)
        addButton(1, delayPages[i], 5 + i, [this](Button* b) { pexOrbilTunAdButtonClick(b); });
}

void TradeManager_TradeMainM3TradeCard::mainButtonClick(Button* sender)
{
    open(sender, false);
}

void TradeManager_TradeMainM3TradeCard::pexOrbilTunAdButtonClick(Button* sender)
{
    open(sender, true);
}

void TradeManager_TradeMainM3TradeCard::open(Button* sender, bool delay)
{
    const quint64 key = static_cast<quint64>(View::tag(sender));
    CardFlow flow = fixedMode(tradeMode_);
    const QString entryClass = QString::fromLatin1(entryClass_);
    flow.operation = delay ? "gotoMainDelayTradeViewByTraderVO" : "gotoMainTradeViewByTraderVO";
    flow.entryClass = entryClass;
    flow.open = [entryClass, key, delay](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::m3Trade(entryClass);
        if (!entry) return nullptr;
        // The delivery-declaration frame takes no host object.
        if (delay) return entry->gotoMainDelayTradeViewByTraderVO(trader, url, key);
        auto host = facade();
        return entry->gotoMainTradeViewByTraderVO(trader, url, key, host.get());
    };
    runCardFlow(flow);
}

TradeManager_TradeMainTimeBargainView::TradeManager_TradeMainTimeBargainView(QWidget* parent)
    : TradeManager_TradeMainM3TradeCard("TradeManager_TradeMainTimeBargainView", "timeBargainCardTitle",
                                        "card_timebargain.png", "4", "Timebargain_TradeInterface", kTimebargainM3Pages,
                                        kM3DelayPages, parent)
{
}

TradeManager_TradeMainTurndateView::TradeManager_TradeMainTurndateView(QWidget* parent)
    : TradeManager_TradeMainM3TradeCard("TradeManager_TradeMainTurndateView", "turnDateCardTitle", "card_turndate.png",
                                        "9", "YR_TurnDate_TradeInterface", kTurndatePages, kM3DelayPages, parent)
{
}

// ---- time-bargain M6

TradeManager_TradeMainTimeBargainM6View::TradeManager_TradeMainTimeBargainM6View(QWidget* parent)
    : TradeManager_TradeMainCardView("TradeManager_TradeMainTimeBargainM6View", "timeBargainCardTitle",
                                     "card_timebargain.png", parent)
{
    for (int i = 0; i < kTimebargainM6Pages.size(); ++i)
        addButton(0, kTimebargainM6Pages[i], i, [this](Button* b) { timeBargainButtonClick(b); });
    for (int i = 0; i < kTimebargainM6SettlementPages.size(); ++i)
        addButton(1, kTimebargainM6SettlementPages[i], 5 + i, [this](Button* b) { pexOrbilTunAdButtonClick(b); });
}

void TradeManager_TradeMainTimeBargainM6View::timeBargainButtonClick(Button* sender)
{
    const quint64 key = static_cast<quint64>(View::tag(sender));
    CardFlow flow = fixedMode("4");
    flow.operation = "gotoMainViewByTraderVO";
    flow.fill = nameTrader;
    flow.entryClass = QStringLiteral("TimebargainM6_TradeInterface");
    flow.open = [key](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::frameTrade(QStringLiteral("TimebargainM6_TradeInterface"));
        auto host = facade();
        return entry ? entry->gotoMainViewByTraderVO(trader, url, key, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

void TradeManager_TradeMainTimeBargainM6View::pexOrbilTunAdButtonClick(Button* sender)
{
    const quint64 key = static_cast<quint64>(View::tag(sender) - 5);
    CardFlow flow = fixedMode("4");
    flow.operation = "gotoSettlementViewByTraderVO";
    flow.entryClass = QStringLiteral("TimebargainM6_TradeInterface");
    flow.open = [key](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::frameTrade(QStringLiteral("TimebargainM6_TradeInterface"));
        auto host = facade();
        return entry ? entry->gotoSettlementViewByTraderVO(trader, url, key, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

// ---- bank M3

TradeManager_TradeMainBankView::TradeManager_TradeMainBankView(QWidget* parent)
    : TradeManager_TradeMainCardView("TradeManager_TradeMainBankView", "bankCardTitle", "card_bank.png", parent)
{
    for (int i = 0; i < kBankM3Tabs.size(); ++i) addButton(0, kBankM3Tabs[i], i, [this](Button* b) { bankButtonClick(b); });
    // The password page is an entry of its own: its tag names no tab.
    addButton(1, "cardFundsPassword", 9, [this](Button* b) { changPasswordButtonClick(b); });
}

void TradeManager_TradeMainBankView::bankButtonClick(Button* sender)
{
    const quint64 key = static_cast<quint64>(View::tag(sender));
    CardFlow flow = fixedMode("6");
    flow.operation = "gotoMainViewByTraderVO";
    // The module reports a re-logon code to trade management through the facade.
    flow.entryClass = QStringLiteral("YR_BankFundInterface");
    flow.open = [key](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::bank(QStringLiteral("YR_BankFundInterface"));
        auto host = facade();
        return entry ? entry->gotoMainViewByTraderVO(trader, url, key, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

void TradeManager_TradeMainBankView::changPasswordButtonClick(Button*)
{
    CardFlow flow = fixedMode("6");
    flow.operation = "gotoFundsSafePasswordViewTraderVO";
    flow.showsIndicator = false;
    flow.entryClass = QStringLiteral("YR_BankFundInterface");
    flow.open = [](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::bank(QStringLiteral("YR_BankFundInterface"));
        auto host = facade();
        return entry ? entry->gotoFundsSafePasswordViewTraderVO(trader, url, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

// ---- quote M3, quote M6, react M6

TradeManager_TradeMainQuoteStyleCard::TradeManager_TradeMainQuoteStyleCard(const char* className, const char* titleKey,
                                                                           const char* imageName, const char* tradeMode,
                                                                           const char* entryClass, bool namesTrader,
                                                                           const QList<const char*>& tabs,
                                                                           QWidget* parent)
    : TradeManager_TradeMainCardView(className, titleKey, imageName, parent), tradeMode_(tradeMode),
      entryClass_(entryClass), namesTrader_(namesTrader)
{
    for (int i = 0; i < tabs.size(); ++i) addButton(0, tabs[i], i, [this](Button* b) { quoteMainbuttonClick(b); });
}

qint64 TradeManager_TradeMainQuoteStyleCard::getE_QuoteFunctionKeyByCode(qint64 code)
{
    return code >= 1 && code <= 4 ? code : 0;
}

void TradeManager_TradeMainQuoteStyleCard::quoteMainbuttonClick(Button* sender)
{
    const qint64 key = getE_QuoteFunctionKeyByCode(View::tag(sender));
    CardFlow flow = fixedMode(tradeMode_);
    flow.operation = "gotoMainTradeViewByTradeVO";
    if (namesTrader_) flow.fill = nameTrader;
    const QString entryClass = QString::fromLatin1(entryClass_);
    flow.entryClass = entryClass;
    flow.open = [entryClass, key](const TraderVO& trader, const QString& url) -> ViewController* {
        auto entry = ModuleRegistry::quote(entryClass);
        auto host = facade();
        return entry ? entry->gotoMainTradeViewByTradeVO(trader, key, url, host.get()) : nullptr;
    };
    runCardFlow(flow);
}

TradeManager_TradeMainQuoteView::TradeManager_TradeMainQuoteView(QWidget* parent)
    : TradeManager_TradeMainQuoteStyleCard("TradeManager_TradeMainQuoteView", "quoteCardTitle", "card_quote.png", "3",
                                           "QuoteTrade", false, kQuoteTabs, parent)
{
}

TradeManager_TradeMainQuoteM6View::TradeManager_TradeMainQuoteM6View(QWidget* parent)
    : TradeManager_TradeMainQuoteStyleCard("TradeManager_TradeMainQuoteM6View", "quoteCardTitle", "card_quote.png", "3",
                                           "QuoteM6Trade", true, kQuoteTabs, parent)
{
}

TradeManager_TradeMainReactM6View::TradeManager_TradeMainReactM6View(QWidget* parent)
    : TradeManager_TradeMainQuoteStyleCard("TradeManager_TradeMainReactM6View", "reactCardTitle", "card_react.png", "11",
                                           "ReactM6Trade", true, kReactTabs, parent)
{
}

} // namespace qorv
