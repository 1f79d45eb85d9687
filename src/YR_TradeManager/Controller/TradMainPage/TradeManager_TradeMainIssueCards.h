#pragma once
// The issue cards: trading, subscription and bill buttons of the issue module of either
// generation. The trade mode is "8" for a trader who entered the market through "8",
// else "1". The M6 module is reached on the servlet of the button's kind beside the
// prepared address, and keeps the prepared address in the record; the M3 module takes
// the prepared address as it is. The M3 card shows one bill button instead of four once
// the module names a web bill page for the trader.
#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

namespace qorv {

class ImageView;
class Label;

class TradeManager_TradeMainIssueCard : public TradeManager_TradeMainCardView {
    Q_OBJECT
public:
    void IssueTradeButtonClick(Button* sender);
    void IssueissueButtonClick(Button* sender);
    void IssueBillButtonClick(Button* sender);

    // The card's function key of a button's tag: 0 for a tag outside 1 to 13.
    qint64 getE_IssueFunctionKeyByCode(qint64 code) const;
    static QString issueTradeMode(const TradeManager_CurrentTraderInfoVO& trader);

protected:
    TradeManager_TradeMainIssueCard(const char* className, bool m6, QWidget* parent);
    // Trading (the first tag opens the module's first page), subscription and bill rows,
    // the last two by caption key in tag order.
    void addIssueButtons(int firstTradingTag, const QList<const char*>& subscription, const QList<const char*>& bills);
    QList<Button*> billButtons_;

private:
    enum class Kind { Trading, Subscription, Bills };
    void open(Button* sender, Kind kind);
    bool m6_;
};

class TradeManager_TradeMainIssueM6View : public TradeManager_TradeMainIssueCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainIssueM6View(QWidget* parent = nullptr);
    // The prepared address cut before its first trade servlet path (kept whole without
    // one), followed by the button's servlet path.
    static QString servletURL(const QString& prepared, const QString& servletPath);
};

class TradeManager_TradeMainIssueView : public TradeManager_TradeMainIssueCard {
    Q_OBJECT
public:
    explicit TradeManager_TradeMainIssueView(QWidget* parent = nullptr);

    void showWithOperation(const QString& operation) override;
    // Asks the module, off the GUI thread and without preparation or re-check, for the
    // trader's web bill page at the address stored for the card's mode; with one, the
    // four bill buttons give way to the single one. Nothing is asked without a stored
    // address, and nothing changes without a page.
    void TradeManager_TradeMainIssueViewViewShow();

    // Outlets of the bill area.
    Button* zhuce = nullptr;
    Button* guohu = nullptr;
    Button* tihuaodanguanli = nullptr;
    Button* feiyong = nullptr;
    Button* onlyZhuCeButton = nullptr;
    Label* onlyZhuCeLabel = nullptr;
    ImageView* rightImage = nullptr;

protected:
    void layoutButtons() override;

private:
    void showOneBillButton();
};

} // namespace qorv
