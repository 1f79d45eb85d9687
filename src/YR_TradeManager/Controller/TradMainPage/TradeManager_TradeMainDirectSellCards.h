#pragma once
// The direct-sell cards of both generations: five trade slots (buy, sell, cancel,
// holdings or condition orders, query), the commodity board and the delivery
// declaration. At each show the card prepares mode "12", re-checks the session and
// learns the market's pending-order mode (kept on the trader's logged-on entry, asked
// once; a failed query is not kept and is asked again at the next show). Mode "1" (buying
// only) and "2" (selling only) leave four slots; any other mode the five of the layout.
// A show whose preparation or re-check fails leaves the card as it was; every other show
// starts from the layout's own slots. The show's exchanges run on a worker.
//
// Taps run the card flow of mode "12". The M6 card enters its module on the GUI thread
// with the address rebuilt on the servlet of the action; the M3 card passes the prepared
// address on the worker.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

#include <array>

namespace qorv {

class TradeManager_TradeMainDirectSellCard : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    void showWithOperation(const QString& operation) override;
    // Tags 1 to 13 give 1, 2, 3, 4, 5, 6, 0, 0, 0, 7, 8, 9, 10; every other tag 0.
    static quint64 getDirectSellFunctionKeyByCode(qint64 code);

    std::array<Slot, 5> tradeSlots;

protected:
    TradeManager_TradeMainDirectSellCard(const char* className, bool m6, QWidget* parent);
    void viewShow();
    void mainButtonClick(Button* sender);
    void pickButtonClick(Button* sender);
    void reportBillButtonClick(Button* sender);

private:
    enum class Kind { Main, Pick, ReportBill };
    void open(Button* sender, Kind kind);
    void arrange(const QString& mode);
    bool m6_;
};

class TradeManager_TradeMainDirectSellM6View : public TradeManager_TradeMainDirectSellCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainDirectSellM6View(QWidget* parent = nullptr);
    void tradeMainDirectSellM6ViewViewShow() { viewShow(); }
    void DirectSellM6ButtonClick(Button* sender) { mainButtonClick(sender); }
    void DirectSellM6PickButtonClick(Button* sender) { pickButtonClick(sender); }
    void DirectSellM6ReportBillButtonClick(Button* sender) { reportBillButtonClick(sender); }
};

class TradeManager_TradeMainDirectSellM3View : public TradeManager_TradeMainDirectSellCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainDirectSellM3View(QWidget* parent = nullptr);
    void tradeMainDirectSellM3ViewViewShow() { viewShow(); }
    void DirectSellM3ButtonClick(Button* sender) { mainButtonClick(sender); }
    void DirectSellM3PickButtonClick(Button* sender) { pickButtonClick(sender); }
    void DirectSellM3ReportBillButtonClick(Button* sender) { reportBillButtonClick(sender); }
};

} // namespace qorv
