/*
 * Opens the issue module's trading, subscription and bill pages from one shared card class, with a
 * flag for the server generation. Button tags are assigned by row and translated through a key
 * table of the generation, then a card flow fills the trader record and enters the module with key
 * and address. The M6 card swaps the servlet path for the one of the tapped row. The M3 card has a
 * second path: each time it is shown it asks the module on a worker for a web bill page and, on
 * getting one, replaces its four bill buttons on the main queue.
 */
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainIssueCards.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/Errors.h"

namespace qorv {

namespace {

const char* const kTradeServlet = "/issue-frontend-trade/mobileHttpServlet";

// The function keys of tags 1 to 13 (the M3 module has no fourth subscription page, so
// its bill pages start one key earlier).
const qint64 kM6Keys[13] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 12};
const qint64 kM3Keys[13] = {1, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 10, 11};

// Returns a shared pointer so that the caller keeps the facade alive while the module uses the
// bare pointer; null when it no longer exists.
std::shared_ptr<TradeManagerCommunicate> facade()
{
    return TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
}

} // namespace

// ---- both cards

TradeManager_TradeMainIssueCard::TradeManager_TradeMainIssueCard(const char* className, bool m6, QWidget* parent)
    : TradeManager_TradeMainCardView(className, "issueCardTitle", "card_issue.png", parent), m6_(m6)
{
}

// Tags run 1 to 4 for trading after the buy button, from 5 for subscription and from 10 for bills.
// Buy takes the first tag after the subscription row: four subscription pages end at tag 8 and
// leave 9, three end at 7 and leave 8. Adding a subscription page therefore means moving the buy
// tag and changing the key table as well.
void TradeManager_TradeMainIssueCard::addIssueButtons(int firstTradingTag, const QList<const char*>& subscription,
                                                      const QList<const char*>& bills)
{
    // The trading container's tabs: buy (the card's first trading tag), sell, cancel,
    // holdings, queries.
    const char* const trading[] = {"cardBuy", "cardSell", "cardWithdraw", "cardHoldingPage", "cardQuery"};
    for (int i = 0; i < 5; ++i)
        addButton(0, trading[i], i == 0 ? firstTradingTag : i, [this](Button* b) { IssueTradeButtonClick(b); });
    for (int i = 0; i < subscription.size(); ++i)
        addButton(1, subscription[i], 5 + i, [this](Button* b) { IssueissueButtonClick(b); });
    // The buttons are also collected in tag order, because the M3 card assigns its outlets by
    // position and hides the whole group later.
    for (int i = 0; i < bills.size(); ++i)
        billButtons_.append(addButton(2, bills[i], 10 + i, [this](Button* b) { IssueBillButtonClick(b); }));
}

// The same tag can mean different keys: tag 10 is key 9 on M6 and key 8 on M3.
qint64 TradeManager_TradeMainIssueCard::getE_IssueFunctionKeyByCode(qint64 code) const
{
    const qint64* keys = m6_ ? kM6Keys : kM3Keys;
    return code >= 1 && code <= 13 ? keys[code - 1] : 0;
}

QString TradeManager_TradeMainIssueCard::issueTradeMode(const TradeManager_CurrentTraderInfoVO& trader)
{
    return trader.entranceTradeModelID == QLatin1String("8") ? QStringLiteral("8") : QStringLiteral("1");
}

void TradeManager_TradeMainIssueCard::IssueTradeButtonClick(Button* sender)
{
    open(sender, Kind::Trading);
}

void TradeManager_TradeMainIssueCard::IssueissueButtonClick(Button* sender)
{
    open(sender, Kind::Subscription);
}

void TradeManager_TradeMainIssueCard::IssueBillButtonClick(Button* sender)
{
    open(sender, Kind::Bills);
}

void TradeManager_TradeMainIssueCard::open(Button* sender, Kind kind)
{
    const quint64 key = static_cast<quint64>(getE_IssueFunctionKeyByCode(View::tag(sender)));
    const bool m6 = m6_;
    CardFlow flow;
    // Passed as a function, since the mode depends on which mode the trader entered through.
    flow.mode = issueTradeMode;
    flow.writesConsoleLine = kind == Kind::Bills;
    flow.operation = kind == Kind::Trading       ? "gotoMainTradeViewByTraderVO"
                     : kind == Kind::Subscription ? "gotoIssueSubscribeViewByByTraderVO"
                                                  : "gotoBillManagementViewByByTraderVO";
    // The two generations read different fields: M6 gets the trader's name, M3 the mode through
    // which the trader entered.
    flow.fill = [m6, kind](TraderVO& trader, const TradeManager_CurrentTraderInfoVO& current) {
        if (m6) trader.traderName = current.tradeName;
        else trader.modelID = current.entranceTradeModelID;
        // The web delivery page takes it as the module's identifier.
        if (kind == Kind::Bills) trader.tradeModelID = current.entranceModelID;
    };
    flow.entryClass = QLatin1String(m6 ? "IssueM6_Trade" : "IssueTrade");
    flow.open = [m6, kind, key, entryClass = flow.entryClass](const TraderVO& filled,
                                                               const QString& prepared) -> ViewController* {
        auto entry = ModuleRegistry::issueSale(entryClass);
        if (!entry) return nullptr;
        TraderVO trader = filled;
        // M3 uses this address as it is; on M6 it is replaced below, after the record has kept the
        // prepared one.
        QString url = prepared;
        if (m6) {
            // The M6 module opens a second connection to the prepared address beside the
            // servlet of the button.
            trader.tradeURL = prepared;
            const char* servlet = kind == Kind::Trading       ? kTradeServlet
                                  : kind == Kind::Subscription ? "/issue-frontend-subscribe/mobileHttpServlet"
                                                               : "/issue-frontend-delivery/mobileHttpServlet";
            // For a bill button the trade servlet path in the prepared address gives way to the
            // delivery one, and host and port before it stay. For a trading button the path is
            // replaced by itself.
            url = TradeManager_TradeMainIssueM6View::servletURL(prepared, QString::fromLatin1(servlet));
        }
        // Held in a local until the module call returns, because the module is given a bare
        // pointer.
        auto host = facade();
        switch (kind) {
        case Kind::Trading: return entry->gotoMainTradeViewByTraderVO(trader, key, url, host.get());
        case Kind::Subscription: return entry->gotoIssueSubscribeViewByByTraderVO(trader, key, url, host.get());
        case Kind::Bills: return entry->gotoBillManagementViewByByTraderVO(trader, key, url, host.get());
        }
        return nullptr;
    };
    runCardFlow(flow);
}

// ---- M6

TradeManager_TradeMainIssueM6View::TradeManager_TradeMainIssueM6View(QWidget* parent)
    : TradeManager_TradeMainIssueCard("TradeManager_TradeMainIssueM6View", true, parent)
{
    // Each caption is the title of the page its key opens: the four subscription screens
    // (their first tabs) and the four tabs of the delivery screen.
    addIssueButtons(9, {"cardCustodyApply", "cardIssueSubscribe", "cardRatioAllot", "cardDirectedAllot"},
                    {"cardDeliveryApply", "cardDeliveryRecords", "cardTransferApply", "cardTransferRecords"});
}

QString TradeManager_TradeMainIssueM6View::servletURL(const QString& prepared, const QString& servletPath)
{
    return servletInPlaceOf(prepared, QLatin1String(kTradeServlet), servletPath);
}

// ---- M3

TradeManager_TradeMainIssueView::TradeManager_TradeMainIssueView(QWidget* parent)
    : TradeManager_TradeMainIssueCard("TradeManager_TradeMainIssueView", false, parent)
{
    // The three tabs of the one subscription screen, and the four of the bill screen.
    addIssueButtons(8, {"cardSubscribe", "cardAdditionalAllot", "cardSubscribeQuery"},
                    {"cardBillRegister", "cardBillTransfer", "cardPickUpBills", "cardBillFees"});
    // value() gives null instead of failing if the list of bill captions is ever made shorter.
    zhuce = billButtons_.value(0);
    guohu = billButtons_.value(1);
    tihuaodanguanli = billButtons_.value(2);
    feiyong = billButtons_.value(3);
    // Shares tag 10 with the first bill button, so it opens the same key 8. It is kept out of
    // billButtons_, or showOneBillButton would hide it together with the four.
    onlyZhuCeButton = addButton(2, "cardBills", 10, [this](Button* b) { IssueBillButtonClick(b); });
    onlyZhuCeButton->hide();
    onlyZhuCeLabel = new Label(Bundle(TradeManagerCommunicate::bundleName()).localizedString(QStringLiteral("cardBillsHint")),
                               onlyZhuCeButton);
    onlyZhuCeLabel->setTextColor(QColor(153, 153, 153));
    // The hint and the arrow lie on top of the button; without this they would take the taps meant
    // for it.
    onlyZhuCeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    rightImage = new ImageView(onlyZhuCeButton);
    rightImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden one by one, and so they have to be shown one by one: in Qt an explicitly hidden child
    // stays hidden when its parent is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{onlyZhuCeLabel, rightImage}) w->hide();
}

void TradeManager_TradeMainIssueView::showWithOperation(const QString& operation)
{
    TradeManager_TradeMainIssueCard::showWithOperation(operation);
    if (operation == QLatin1String("TradeManager_TradeMainIssueViewViewShow")) TradeManager_TradeMainIssueViewViewShow();
}

void TradeManager_TradeMainIssueView::TradeManager_TradeMainIssueViewViewShow()
{
    // The guarded pointer lets the card be destroyed while the query runs; it is tested again on
    // the main queue before use.
    QPointer<TradeManager_TradeMainIssueView> self(this);
    DispatchQueue::global().async([self] {
        const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
        const QString url = current->tradeServerDic.value(issueTradeMode(*current));
        if (url.isEmpty()) return;
        TraderVO trader;
        trader.traderID = current->traderID;
        trader.sessionID = current->sessionID;
        trader.marketID = current->marketID;
        auto entry = ModuleRegistry::issueSale(QStringLiteral("IssueTrade"));
        std::shared_ptr<TraderVO> answer;
        // A failed query is logged and leaves answer null, which ends the same way as an answer
        // without a page: the four buttons stay.
        try {
            if (entry) answer = entry->getBillManagementWebURL(trader, url);
        } catch (const QorvException& e) {
            QORV_LOG_ERROR("%@", e.reason());
        }
        if (!answer || answer->tradeURL.isEmpty()) return;
        // Widgets may be touched on the GUI thread alone, so the worker hands the change over.
        MainQueue::post([self] {
            if (self) self->showOneBillButton();
        });
    });
}

void TradeManager_TradeMainIssueView::showOneBillButton()
{
    for (Button* b : billButtons_) b->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{onlyZhuCeButton, onlyZhuCeLabel, rightImage}) w->show();
    layoutButtons();
}

// The base class goes first because the hint and arrow are placed from the button's resulting
// size. At 300 wide and 44 high the hint spans 180 to 270 and the arrow starts at 276, 15 from the
// top, so the two do not overlap.
void TradeManager_TradeMainIssueView::layoutButtons()
{
    TradeManager_TradeMainIssueCard::layoutButtons();
    const QRect r = onlyZhuCeButton->rect();
    onlyZhuCeLabel->setGeometry(r.width() / 2 + 30, 0, r.width() / 2 - 60, r.height());
    rightImage->setGeometry(r.width() - 24, (r.height() - 14) / 2, 14, 14);
}

} // namespace qorv
