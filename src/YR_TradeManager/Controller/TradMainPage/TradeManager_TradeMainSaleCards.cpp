#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainSaleCards.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Controller/TradeManager_ScreenRegistry.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "YR_TradeManager/TradeManager_ServerAddress.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/Errors.h"

namespace qorv {

namespace {

const char* const kTradeServlet = "/sale-frontend-trade/mobileHttpServlet";

struct SlotLook {
    const char* image;
    const char* title;
};
// The trade slots with buying offered, and without (the fifth then stays empty).
const SlotLook kWithBuying[5] = {
    {"t_buy.png", "买入"}, {"t_save.png", "卖出"}, {"t_chedan.png", "撤单"}, {"t_chicang.png", "存货"}, {"t_bankM6query.png", "查询"}};
const SlotLook kSellingOnly[4] = {
    {"t_save.png", "卖出"}, {"t_chedan.png", "撤单"}, {"t_chicang.png", "存货"}, {"t_bankM6query.png", "查询"}};

// The M6 card's first bill entry without an H5 delivery page, and with one.
const char* const kDeliveryApplication = "交收申请";
const char* const kDelivery = "交收";

QString text(const char* key)
{
    return tradeManagerText(key);
}

void look(const TradeManager_TradeMainCardView::Slot& slot, const SlotLook& l)
{
    slot.image->setImage(TradeManager_TradeMainCardView::bundleImage(QString::fromLatin1(l.image)));
    slot.image->show();
    slot.lable->setText(QString::fromUtf8(l.title));
}

} // namespace

TradeManager_TradeMainSaleCard::TradeManager_TradeMainSaleCard(const char* className, bool m6, QWidget* parent)
    : TradeManager_TradeMainCardView(className, "saleCardTitle", "card_sale.png", parent), m6_(m6)
{
    for (int i = 0; i < 5; ++i)
        tradeSlots[i] = addSlot(0, QString::fromUtf8(kWithBuying[i].title), QString::fromLatin1(kWithBuying[i].image), i,
                                [this](Button* b) { IssueTradeButtonClick(b); });
    // The board's two tabs, named as the board names them.
    addButton(1, "cardAllCommodities", 5, [this](Button* b) { IssueCommodityButtonClick(b); });
    addButton(1, "cardCustomCommodities", 6, [this](Button* b) { IssueCommodityButtonClick(b); });
    billSale = addSlot(1, text("cardStoreBill"), QStringLiteral("t_storebill.png"), m6 ? 11 : 14,
                       [this](Button* b) { IssueissueButtonClick(b); });

    // Each caption is the title of the page its key opens: the M6 module's four subscription
    // screens (their first tabs), the three tabs of the M3 module's one.
    const char* const m6Subscription[] = {"cardCustodyApply", "cardSaleSubscribe", "cardRatioAllotSale",
                                          "cardDirectedAllotSale"};
    const char* const m3Subscription[] = {"cardSaleOrder", "cardRestock", "cardSaleOrderQuery"};
    for (int i = 0; i < (m6 ? 4 : 3); ++i)
        addButton(2, m6 ? m6Subscription[i] : m3Subscription[i], 7 + i, [this](Button* b) { IssueissueButtonClick(b); });

    const QString m6Bills[] = {QString::fromUtf8(kDeliveryApplication), text("cardDeliveryRecords"),
                               text("cardTransferApply"), text("cardTransferRecords")};
    const QString m3Bills[] = {text("cardBillRegister"), text("cardBillTransfer"), text("cardPickUpBills"),
                               text("cardBillFees")};
    Slot* bills[] = {&tradeApp, &tradejilu, &tradeguohu, &guohujilu};
    for (int i = 0; i < 4; ++i)
        *bills[i] = addSlot(3, m6 ? m6Bills[i] : m3Bills[i], QStringLiteral("t_bill.png"), (m6 ? 12 : 10) + i,
                            [this](Button* b) { IssueBillButtonClick(b); });
    if (m6) addressView = addButton(4, "cardDeliveryAddress", 16, [this](Button* b) { IssueBillButtonClick(b); });
    arrange();
}

void TradeManager_TradeMainSaleCard::showWithOperation(const QString& operation)
{
    TradeManager_TradeMainCardView::showWithOperation(operation);
    if (operation == QLatin1String("TradeManager_TradeMainIssueViewViewShow")) TradeManager_TradeMainIssueViewViewShow();
}

void TradeManager_TradeMainSaleCard::TradeManager_TradeMainIssueViewViewShow()
{
    const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
    const QString url = current->tradeServerDic.value(QStringLiteral("10"));
    if (url.isEmpty()) {
        // Nothing to ask: the rights of the previous show stay.
        arrange();
        return;
    }
    const bool m6 = m6_;
    runShow([this, current, url, m6]() -> std::function<void()> {
        std::shared_ptr<TraderVO> rights;
        try {
            if (auto sale = ModuleRegistry::issueSale(QLatin1String(m6 ? "SaleM6_Trade" : "SaleM3_Trade")))
                rights = sale->getBillManagementWebURL(TraderVO(), url);
        } catch (const QorvException& e) {
            QORV_LOG_ERROR("%@", e.reason());
        }
        auto memory = TradeManager_MemoryData::getInstance();
        const auto kept = rights ? std::make_shared<TraderVO>(*rights) : nullptr;
        memory->updateLogonTrader(current->getKey(), [&kept](TradeManager_CurrentTraderInfoVO& r) { r.saleMainTrader = kept; });
        if (!m6 && memory->currentTraderInfo()->getKey() == current->getKey())
            memory->updateCurrentTraderInfo([&kept](TradeManager_CurrentTraderInfoVO& r) { r.saleMainTrader = kept; });
        return [this, rights] {
            mainTrader = rights;
            arrange();
        };
    });
}

void TradeManager_TradeMainSaleCard::arrange()
{
    const TraderVO none;
    const TraderVO& rights = mainTrader ? *mainTrader : none;
    const bool sellingOnly = !rights.isHaveBuy && rights.batchGet == QLatin1String("2");
    for (int i = 0; i < 5; ++i) {
        if (!sellingOnly) look(tradeSlots[i], kWithBuying[i]);
        else if (i < 4) look(tradeSlots[i], kSellingOnly[i]);
        else {
            tradeSlots[i].image->hide();
            tradeSlots[i].lable->setText(QString());
        }
    }
    haveBuyType = rights.isHaveBuy;

    billSale.btn->setVisible(!rights.supportStoreBill.isEmpty());
    const bool h5 = !rights.tradeHaveH5.isEmpty();
    tradeApp.image->setImage(bundleImage(QLatin1String(h5 ? "t_saleM6Trade" : "t_bill.png")));
    if (h5) tradeApp.lable->setText(QString::fromUtf8(kDelivery));
    else tradeApp.lable->setText(m6_ ? QString::fromUtf8(kDeliveryApplication) : text("cardBillRegister"));
    for (const Slot* s : {&tradejilu, &tradeguohu, &guohujilu}) s->btn->setVisible(!h5);
    if (addressView) addressView->setVisible(!h5 && TradeManager_MemoryData::getInstance()->isOneStepSettlement);
    layoutButtons();
}

qint64 TradeManager_TradeMainSaleCard::getE_IssueFunctionKeyByCode(qint64 code) const
{
    return code >= 1 && code <= (m6_ ? 16 : 14) ? code : 0;
}

void TradeManager_TradeMainSaleCard::IssueTradeButtonClick(Button* sender)
{
    // The fifth slot is empty for a trader who may only sell.
    if (!haveBuyType && View::tag(sender) == 4 && mainTrader && mainTrader->batchGet == QLatin1String("2")) return;
    open(sender, Kind::Trade);
}

void TradeManager_TradeMainSaleCard::IssueCommodityButtonClick(Button* sender)
{
    open(sender, Kind::Commodity);
}

void TradeManager_TradeMainSaleCard::IssueissueButtonClick(Button* sender)
{
    open(sender, Kind::Subscription);
}

void TradeManager_TradeMainSaleCard::IssueBillButtonClick(Button* sender)
{
    open(sender, Kind::Bill);
}

void TradeManager_TradeMainSaleCard::open(Button* sender, Kind kind)
{
    const quint64 key = static_cast<quint64>(getE_IssueFunctionKeyByCode(View::tag(sender)));
    const bool m6 = m6_;
    const std::shared_ptr<const TraderVO> rights = mainTrader;
    const bool haveBuy = haveBuyType;
    const bool oneStep = TradeManager_MemoryData::getInstance()->isOneStepSettlement;
    CardFlow flow = fixedMode("10");
    flow.writesConsoleLine = kind == Kind::Bill;
    flow.operation = kind == Kind::Trade          ? "gotoMainTradeViewByTraderVO"
                     : kind == Kind::Commodity    ? "gotoSaleCommodityByTraderVO"
                     : kind == Kind::Subscription ? "gotoIssueSubscribeViewByByTraderVO"
                                                  : "gotoBillManagementViewByByTraderVO";
    flow.fill = [=](TraderVO& trader, const TradeManager_CurrentTraderInfoVO& current) {
        TradeManager_M3M6Chooser::copySaleRights(trader, rights.get());
        const bool trading = kind == Kind::Trade || kind == Kind::Commodity;
        trader.isHaveBuy = m6 || trading ? haveBuy : false;
        if (m6 || trading) trader.traderName = current.tradeName;
        // The store-bill and delivery pages take it as the module's identifier.
        if (kind == Kind::Bill || kind == Kind::Subscription) trader.tradeModelID = current.entranceModelID;
        if (m6 && kind == Kind::Bill) trader.isOneStepSettlement = oneStep;
    };
    flow.entryClass = QLatin1String(m6 ? "SaleM6_Trade" : "SaleM3_Trade");
    flow.open = [m6, kind, key, entryClass = flow.entryClass](const TraderVO& filled,
                                                               const QString& prepared) -> ViewController* {
        auto entry = ModuleRegistry::issueSale(entryClass);
        if (!entry) return nullptr;
        TraderVO trader = filled;
        trader.tradeURL = prepared;
        QString url = prepared;
        if (m6 && kind != Kind::Commodity) {
            const char* servlet = kind == Kind::Trade          ? kTradeServlet
                                  : kind == Kind::Subscription ? "/sale-frontend-subscribe/mobileHttpServlet"
                                                               : "/sale-frontend-delivery/mobileHttpServlet";
            url = servletInPlaceOf(prepared, QLatin1String(kTradeServlet), QString::fromLatin1(servlet));
        }
        auto host = TradeManager_MemoryData::getInstance()->tradeManagerCommunicate.lock();
        switch (kind) {
        case Kind::Trade: return entry->gotoMainTradeViewByTraderVO(trader, key, url, host.get());
        case Kind::Commodity: return entry->gotoSaleCommodityByTraderVO(trader, key, url, host.get());
        case Kind::Subscription: return entry->gotoIssueSubscribeViewByByTraderVO(trader, key, url, host.get());
        case Kind::Bill: return entry->gotoBillManagementViewByByTraderVO(trader, key, url, host.get());
        }
        return nullptr;
    };
    runCardFlow(flow);
}

TradeManager_TradeMainSealM6View::TradeManager_TradeMainSealM6View(QWidget* parent)
    : TradeManager_TradeMainSaleCard("TradeManager_TradeMainSealM6View", true, parent)
{
}

TradeManager_TradeMainSealM3View::TradeManager_TradeMainSealM3View(QWidget* parent)
    : TradeManager_TradeMainSaleCard("TradeManager_TradeMainSealM3View", false, parent)
{
}

} // namespace qorv
