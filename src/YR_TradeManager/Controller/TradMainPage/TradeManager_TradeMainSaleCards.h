#pragma once
// The sale cards of both generations: five trade slots, the commodity board, the
// subscription pages, the bill pages, a store-bill entry and, on the M6 card, the
// delivery addresses. At each show the card asks the sale module for the trader's sale
// rights (at the address stored for mode "10"; without one it keeps the rights of its
// previous show) and arranges itself from them:
//   - no buy right with batch mode "2": the slots start at selling and the fifth stays
//     empty (a tap on it does nothing);
//   - a store-bill page: the store-bill entry shows;
//   - an H5 delivery page: the first bill entry becomes the single delivery entry and
//     the other bill entries (and the address entry) go; without one the M6 card offers
//     the address entry only in one-step settlement.
// Every show starts again from the layout's own arrangement, so a trader shown after
// another is arranged by its own rights alone. The lookup runs on a worker; the page
// stays usable meanwhile.
//
// Taps run the card flow of mode "10". The M6 card reaches trading, subscription and
// bills on their own servlets beside the prepared trade servlet (the commodity board
// takes the prepared address); the M3 card takes the prepared address for all.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

#include <array>
#include <memory>

namespace qorv {

class TradeManager_TradeMainSaleCard : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    void showWithOperation(const QString& operation) override;
    void TradeManager_TradeMainIssueViewViewShow();

    // The tag itself within 1 to 14 (M3) or 1 to 16 (M6), else 0.
    qint64 getE_IssueFunctionKeyByCode(qint64 code) const;

    void IssueTradeButtonClick(Button* sender);
    void IssueCommodityButtonClick(Button* sender);
    void IssueissueButtonClick(Button* sender);
    void IssueBillButtonClick(Button* sender);

    // The sale rights of the last show (null after a failed lookup) and its buy right.
    std::shared_ptr<TraderVO> mainTrader;
    bool haveBuyType = false;

    // Outlets.
    std::array<Slot, 5> tradeSlots;
    Slot billSale;                                   // the store-bill entry
    Slot tradeApp, tradejilu, tradeguohu, guohujilu;  // the bill entries
    Button* addressView = nullptr;                   // M6 only

protected:
    TradeManager_TradeMainSaleCard(const char* className, bool m6, QWidget* parent);

private:
    enum class Kind { Trade, Commodity, Subscription, Bill };
    void open(Button* sender, Kind kind);
    void arrange();
    bool m6_;
};

class TradeManager_TradeMainSealM6View : public TradeManager_TradeMainSaleCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainSealM6View(QWidget* parent = nullptr);
};

class TradeManager_TradeMainSealM3View : public TradeManager_TradeMainSaleCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainSealM3View(QWidget* parent = nullptr);
};

} // namespace qorv
