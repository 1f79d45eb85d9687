#pragma once
// The market-close panel under a holding row: part or all of one holding closed at the
// current quote, within an optional deviation, optionally followed by a reverse opening on
// the same side as the close. One role, two strategies: a holding detail closes by its
// holding number (close mode "2"), a holdings-summary row by commodity and side (close
// mode "1").
//
// The close and the reverse go out one after the other on a worker; the notifications, the
// result alert and the unlocking of the panel come back on the GUI thread. The reverse is
// sent only after an accepted close (the result's second line says none was sent
// otherwise). A close refused with a re-logon code goes to the module's error presenter,
// which tells trade management once. No close leaves without a positive quote, nor, unless
// the profile closes such holdings, for a commodity the module's list lacks (the range then
// reads "(0-0)"); the confirmation shows the price the order carries.
#include "QuoteTemplate/Orders/QuoteTrade_MarketOrder.h"
#include "QuoteTemplate/QuoteTradeProfile.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"

#include <QPointer>
#include <QWidget>
#include <optional>
#include <memory>

namespace qorv {

class Button;
class ImageView;
class Label;
class TextField;

class QuoteTrade_ClosePanel : public QWidget {
    Q_OBJECT
public:
    // What the record closed gives the panel.
    struct Strategy {
        QString className;      // the panel's name in logs
        QString commodityID;
        bool longHolding = true;
        // False when the record's side does not read: which way would close the holding
        // is unknown, so nothing is closed (the title cannot say it either).
        bool sideKnown = true;
        // Nothing when the record's quantity does not read: the range shows "(--)" and
        // nothing is closed, since no quantity is made up to close.
        std::optional<qint64> held = 0;
        QString closeMode;      // "2" by holding number, "1" by commodity and side
        QString holdingID;      // null for a summary row
        static Strategy detail(const QuoteTradeProfile& profile, const QuoteTrade_HoldingDetailsInfo& detail);
        static Strategy summary(const QuoteTradeProfile& profile, const QuoteTrade_HoldingInfo& row);
    };

    QuoteTrade_ClosePanel(QuoteTradeProfile profile, Strategy strategy, QWidget* parent = nullptr);
    ~QuoteTrade_ClosePanel() override;

    const Strategy& strategy() const { return strategy_; }
    double orderPrice() const { return orderPrice_; }
    // Whether the close (and reverse) are out.
    bool isSending() const { return sending_; }

    // ---- actions
    void btnSubClick();
    void btnAddClick();
    void btnAllowMassage();
    void btnOneOderClick();
    // Checks and asks for confirmation.
    void orderClick();
    // The confirmation's confirm: sends the close and, after an accepted one, the reverse.
    void oneOrderSelect();
    // The failing key of the form, or empty.
    QString formFailure() const;

    // ---- outlets
    TextField* txHands() const { return txHands_; }
    TextField* txMaxDiffer() const { return txMaxDiffer_; }
    TextField* txFanHand() const { return txFanHand_; }
    Button* btnAllowMassageBox() const { return btnAllow_; }
    Button* btnDirect() const { return btnDirect_; }
    Button* btnPingCang() const { return btnPingCang_; }
    Label* labelHandsRange() const { return labelHandsRange_; }
    Label* labelDifferRange() const { return labelDifferRange_; }
    Label* labelFanDifferRange() const { return labelFanDifferRange_; }
    ImageView* sanjiaoImage() const { return sanjiaoImage_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Outcome {
        QString closeText;
        QString reverseText;     // empty when no reverse was asked
        qint64 reLogonCode = 0;  // a close refused with a re-logon code
        QString reLogonMessage;
        // An order went out and its answer was lost: the panel must not offer it again.
        bool unknown = false;
    };
    // The orders the confirmation shows, kept by its card.
    struct Confirmed {
        QuoteMarketOrder::Order close;
        QuoteMarketOrder::Order reverse;
        bool reverseAsked = false;
        bool reverseSent = false;
        QString sender;
    };
    QString text(const QString& key) const;
    Confirmed confirmedOrders() const;
    // Sends the close and, after an accepted one, the reverse; self, while there, is locked
    // meanwhile.
    static void send(const QuoteTradeProfile& profile, const Confirmed& confirmed, QPointer<QuoteTrade_ClosePanel> self);
    static void report(const QuoteTradeProfile& profile, const Outcome& outcome, bool reverseAsked);

    const QuoteTradeProfile profile_;
    const Strategy strategy_;
    std::shared_ptr<const QuoteTrade_CommodityQueryInfo> commodity_;
    double orderPrice_ = 0;
    bool sending_ = false;

    TextField *txHands_, *txMaxDiffer_, *txFanHand_;
    Button *btnAllow_, *btnDirect_, *btnAdd_, *btnSub_, *btnPingCang_;
    Label *labelHandsRange_, *labelDifferRange_, *labelFanDifferRange_, *handsTitle_, *differTitle_, *fanTitle_;
    ImageView* sanjiaoImage_;
};

} // namespace qorv
