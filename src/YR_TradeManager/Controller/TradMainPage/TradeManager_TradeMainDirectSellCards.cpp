/*
 * Builds one card body for both server generations, with a flag choosing tags, captions, servlets
 * and module name. A button's tag is its identity: the tag is turned into a function key when the
 * button is tapped, and a card flow for mode "12" carries that key into the direct-sell module.
 * Showing the card runs a separate path, which asks for the pending-order mode on a worker and
 * then redresses the five trade slots. Both paths depend on the tags, so captions and tags have to
 * move together.
 */
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainDirectSellCards.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"


namespace qorv {

namespace {

// Used for the M6 module alone; the M3 module gets the prepared address unchanged.
const char* const kTradeServlet = "/directsell-frontend-trade/mobileHttpServlet";
const char* const kDeliveryServlet = "/directsell-frontend-delivery/mobileHttpServlet";

// Icons and titles share the slot's index. Index 3 is null because that slot differs by
// generation, and arrange picks its icon and title before either table is read there.
const char* const kIcons[5] = {"t_buy.png", "t_save.png", "t_chedan.png", nullptr, "t_issue_query.png"};
const char* const kTitles[5] = {"买入", "卖出", "撤单", nullptr, "查询"};

} // namespace

TradeManager_TradeMainDirectSellCard::TradeManager_TradeMainDirectSellCard(const char* className, bool m6,
                                                                           QWidget* parent)
    : TradeManager_TradeMainCardView(className, "directSellCardTitle", "card_directsell.png", parent), m6_(m6)
{
    // The slots start without icon or title; the arrange call at the end of the constructor fills
    // them in.
    for (int i = 0; i < 5; ++i)
        tradeSlots[i] = addSlot(0, QString(), QString(), i, [this](Button* b) { mainButtonClick(b); });
    // The board's pages (all commodities, custom commodities) start at key 5 on the M6
    // module and 4 on the M3 one.
    const int firstPick = m6 ? 5 : 4;
    // Tags 5 and 6 give keys 5 and 6 on M6, tags 4 and 5 give keys 4 and 5 on M3. On M3 tag 4 is
    // also the query slot's tag; the two stay apart because each row has its own click handler and
    // so its own Kind.
    addButton(1, "cardAllCommodities", firstPick, [this](Button* b) { pickButtonClick(b); });
    addButton(1, "cardCustomCommodities", firstPick + 1, [this](Button* b) { pickButtonClick(b); });
    // The declaration frame: on the M6 module tags 10 to 13 (keys 7 to 10) open its four
    // pages; the M3 module has three pages, the first for key 0 (tag 7), the next ones for
    // keys 7 and 8 (tags 10 and 11).
    const QList<int> reportTags = m6 ? QList<int>{10, 11, 12, 13} : QList<int>{7, 10, 11};
    // Has to stay as long as reportTags for each generation, since the loop below indexes both
    // lists with one counter.
    const QList<const char*> reportPages =
        m6 ? QList<const char*>{"cardDeliveryQuotes", "cardDelayDeclare", "cardDeclarationWithdraw", "cardDelayQuery"}
           : QList<const char*>{"cardDelayDeclare", "cardDelayWithdraw", "cardDelayQuery"};
    for (int i = 0; i < reportTags.size(); ++i)
        addButton(2, reportPages[i], reportTags[i], [this](Button* b) { reportBillButtonClick(b); });
    // An empty mode matches neither one-sided case, so the card has all five slots before its
    // first show.
    arrange(QString());
}

void TradeManager_TradeMainDirectSellCard::showWithOperation(const QString& operation)
{
    TradeManager_TradeMainCardView::showWithOperation(operation);
    if (operation == QLatin1String(m6_ ? "tradeMainDirectSellM6ViewViewShow" : "tradeMainDirectSellM3ViewViewShow")) viewShow();
}

// The tag is the table index plus one: tag 12 reads keys[11] and gives 9, tag 7 reads keys[6] and
// gives 0. The buy slot's tag 0 is outside the range and also gives 0, so key 0 is a valid page
// key here and no sign of an error.
quint64 TradeManager_TradeMainDirectSellCard::getDirectSellFunctionKeyByCode(qint64 code)
{
    static const quint64 keys[13] = {1, 2, 3, 4, 5, 6, 0, 0, 0, 7, 8, 9, 10};
    return code >= 1 && code <= 13 ? keys[code - 1] : 0;
}

void TradeManager_TradeMainDirectSellCard::viewShow()
{
    const bool m6 = m6_;
    // The outer function does the server exchanges and returns the step that changes the widgets;
    // an empty function means there is nothing to change.
    runShow([this, m6]() -> std::function<void()> {
        auto memory = TradeManager_MemoryData::getInstance();
        const auto current = memory->currentTraderInfo();
        auto gate = TradeManager_SessionGate::current();
        const QString url = gate->prepareTradeServer(current->marketID, QStringLiteral("12"), current->memberID,
                                                     current->traderID);
        QORV_LOG_INFO("进入购销地址信息:%@", url);
        const qint64 code = gate->quotationCheckUser(url, current->memberID, current->marketID, current->traderID,
                                                     QStringLiteral("12"));
        if (url.isEmpty() || code < 0) return {};
        const QString pendingURL = m6 ? addressOnSameHost(url, QLatin1String(kTradeServlet)) : url;
        // The logged-on entry is preferred because the learned mode is kept there; the current
        // trader's record stands in when no entry is found.
        const auto entry = memory->logonTrader(current->getKey());
        const QString mode = TradeManager_M3M6Chooser::pendingOrderMode(
            QLatin1String(m6 ? "DirectSellM6_TradeInterface" : "DirectSellM3_TradeInterface"), pendingURL,
            entry ? *entry : *current);
        return [this, mode] { arrange(mode); };
    });
}

// Runs in two passes. The first restores all five slots, which undoes whatever an earlier
// one-sided mode left behind; the second narrows them for mode "1" or "2".
void TradeManager_TradeMainDirectSellCard::arrange(const QString& mode)
{
    const char* holdings = m6_ ? "t_chicang.png" : "t_tiaojiandan.png";
    const char* holdingsTitle = m6_ ? "存货" : "条件单";
    // The layout's slots.
    for (int i = 0; i < 5; ++i) {
        const Slot& slot = tradeSlots[i];
        slot.image->setImage(bundleImage(QString::fromLatin1(i == 3 ? holdings : kIcons[i])));
        slot.lable->setText(QString::fromUtf8(i == 3 ? holdingsTitle : kTitles[i]));
        View::setTag(slot.btn, i);
        // Needed for the fifth slot, which a one-sided mode hides.
        slot.btn->show();
    }
    const bool buyingOnly = mode == QLatin1String("1");
    if (buyingOnly || mode == QLatin1String("2")) {
        // One side, then cancel, holdings and query; the fifth slot goes.
        const int first = buyingOnly ? 0 : 1;
        // Values are the original slot numbers, positions the places on the card. Mode "2" gives
        // {1, 2, 3, 4}: sell moves to the first place and cancel, holdings and query each move up
        // by one. Mode "1" gives {0, 2, 3, 4}, so buy stays first.
        const int tags[4] = {first, 2, 3, 4};
        for (int i = 0; i < 4; ++i) {
            const int from = tags[i];
            const Slot& slot = tradeSlots[i];
            slot.image->setImage(bundleImage(QString::fromLatin1(from == 3 ? holdings : kIcons[from])));
            slot.lable->setText(QString::fromUtf8(from == 3 ? holdingsTitle : kTitles[from]));
            // The tag follows the caption, not the position; otherwise a moved button would open
            // the page of the slot it now occupies.
            View::setTag(slot.btn, from);
        }
        tradeSlots[4].btn->hide();
    }
    layoutButtons();
}

void TradeManager_TradeMainDirectSellCard::mainButtonClick(Button* sender)
{
    open(sender, Kind::Main);
}

void TradeManager_TradeMainDirectSellCard::pickButtonClick(Button* sender)
{
    open(sender, Kind::Pick);
}

void TradeManager_TradeMainDirectSellCard::reportBillButtonClick(Button* sender)
{
    open(sender, Kind::ReportBill);
}

void TradeManager_TradeMainDirectSellCard::open(Button* sender, Kind kind)
{
    // Read at the tap and captured by value, so a later arrange that changes the tag does not
    // alter a flow already started.
    const quint64 key = getDirectSellFunctionKeyByCode(View::tag(sender));
    const bool m6 = m6_;
    CardFlow flow = fixedMode("12");
    flow.writesConsoleLine = kind == Kind::ReportBill;
    flow.operation = kind == Kind::Main   ? "gotoMainViewByTraderVO"
                     : kind == Kind::Pick ? "gotoPickBillViewByTraderVO"
                                          : "gotoSettlementViewByTraderVO";
    // The entrance model identifier is filled in for declaration pages alone.
    flow.fill = [kind](TraderVO& trader, const TradeManager_CurrentTraderInfoVO& current) {
        trader.traderName = current.tradeName;
        if (kind == Kind::ReportBill) trader.tradeModelID = current.entranceModelID;
    };
    flow.entryClass = QLatin1String(m6 ? "DirectSellM6_TradeInterface" : "DirectSellM3_TradeInterface");
    flow.open = [m6, kind, key, entryClass = flow.entryClass](const TraderVO& filled,
                                                               const QString& prepared) -> ViewController* {
        if (kind == Kind::Main) QORV_LOG_INFO("进入购销地址信息:%@", prepared);
        // The record keeps the prepared address in tradeURL, while the separate url argument may
        // name another servlet on M6.
        TraderVO trader = filled;
        trader.tradeURL = prepared;
        const QString url =
            m6 ? addressOnSameHost(prepared, QLatin1String(kind == Kind::ReportBill ? kDeliveryServlet : kTradeServlet))
               : prepared;
        // Entered on the card's worker, both generations: the module's start asks its
        // server, and the entry builds its screens on the GUI thread itself.
        auto entry = ModuleRegistry::frameTrade(entryClass);
        if (!entry) return nullptr;
        // The lock holds the facade for the length of the module call, which receives a bare
        // pointer and gets null if the facade is gone.
        auto host = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
        switch (kind) {
        case Kind::Main: return entry->gotoMainViewByTraderVO(trader, url, key, host.get());
        case Kind::Pick: return entry->gotoPickBillViewByTraderVO(trader, url, key, host.get());
        case Kind::ReportBill: return entry->gotoSettlementViewByTraderVO(trader, url, key, host.get());
        }
        return nullptr;
    };
    runCardFlow(flow);
}

TradeManager_TradeMainDirectSellM6View::TradeManager_TradeMainDirectSellM6View(QWidget* parent)
    : TradeManager_TradeMainDirectSellCard("TradeManager_TradeMainDirectSellM6View", true, parent)
{
}

TradeManager_TradeMainDirectSellM3View::TradeManager_TradeMainDirectSellM3View(QWidget* parent)
    : TradeManager_TradeMainDirectSellCard("TradeManager_TradeMainDirectSellM3View", false, parent)
{
}

} // namespace qorv
