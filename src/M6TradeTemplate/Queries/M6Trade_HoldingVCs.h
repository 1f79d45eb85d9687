#pragma once
// The holding screens of an M6 trade module: the holdings page of the main frame and the
// holding summary of the query menu (one card per commodity and side, "hold_query"), and
// the holding detail (one card per holding bill, "holddetail_query"). Each keeps its list
// with the holding-list role: the first reply, and every reply after one without a stamp,
// replaces the list; later replies carry the stamp and replace cards by their key in
// place or append and re-sort, and a row whose quantity fell to 0 takes its card away.
//
// From a card the trader opens the commodity's quotation (nothing happens when trade
// management answers no screen), or closes the holding: a summary line hands its
// commodity and side to the order page opposite the holding through the stored
// dictionary and the main frame's change-page notification; a bill opens the transfer
// popup that closes that one bill.
#include "M6TradeTemplate/Lists/M6Trade_CardList.h"
#include "M6TradeTemplate/M6PositionLines.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/OrderPageSupport.h"

#include <QPointer>

namespace qorv {

class Button;

namespace M6Trade_HoldingCards {

using Bill = std::shared_ptr<const M6Trade_PositionDetailResponseRecVO>;

// A summary line as its card shows it: average price and P/L with two decimals, each P/L
// beside its ratio ("50.00/1.00%", the current P/L as received).
QVariantMap summaryCard(const M6PositionLines::Line& line, const QString& commodityName);
// A holding bill as its card shows it, the values as received.
QVariantMap billCard(const M6Trade_PositionDetailResponseRecVO& bill, const QString& commodityName);
// Bills merged by holding number, closed at quantity 0, in the summary's order.
// (byNumberDescending: by holding number as a number, the highest first, instead.)
HoldingList<Bill>::Rules billRules(bool byNumberDescending = false);
// Whether a holding's side reads: "1" buy or "2" sell. One that does not gets no transfer.
bool sideReads(const QString& buySellSign);
// Whether a hand-over that fills the form with the holding's free quantity can say it: the
// held quantity reads as a whole quantity ("5", "5.00"), and the frozen one too or is left out.
bool handOverQuantityReads(const QString& held, const QString& frozen);
// What the order page is told of the holding to close: the page (1, the sell page, for a
// buy holding; 0, the buy page, otherwise) and the commodity.
QVariantMap transferHandOver(const QString& buySellSign, const QString& commodityID);

} // namespace M6Trade_HoldingCards

// A holding card: the card list's labels with the direction picture of a holding, and on
// the cards that offer them the quotation button and the transfer button, which names the
// side that closes the holding.
class M6Trade_HoldingCard : public M6Trade_ListCard {
    Q_OBJECT
public:
    M6Trade_HoldingCard(const Bundle& bundle, const QString& reuseIdentifier, const Layout& layout, bool longCard,
                        bool toggles, bool offersActions, bool offersTransfer = true, QWidget* parent = nullptr);

    Button* goQuotationButton() const { return quotation_; }
    Button* transferButton() const { return transfer_; }
    using M6Trade_ListCard::matchDataWith;
    void matchDataWith(const M6Trade_CardRow& row) override;

signals:
    void quotationTapped(int tag);
    void transferTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    Button* quotation_ = nullptr;
    Button* transfer_ = nullptr;
};

// What the holding screens share: the table of cards, the no-data view, the pull, the
// quotation jump of a card.
class M6Trade_HoldingScreen : public M6Trade_QueryScreen {
    Q_OBJECT
public:
    struct Spec {
        QString titleKey;
        M6Trade_ExpandableCardList::Spec cards;   // identifiers and heights (the screen makes the cards)
        M6Trade_ListCard::Layout shortLayout, longLayout;
        bool expands = true;              // short cards open into long ones
        bool firstCardOpened = false;     // the first card shows opened at first
        bool transfers = true;            // the cards with buttons offer the transfer button
    };

    M6Trade_HoldingScreen(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    ~M6Trade_HoldingScreen() override;

    TableView* tableView() const { return table_; }
    M6Trade_ExpandableCardList& cardList() { return *list_; }
    NoDataView* noDataView() const { return noData_; }
    // The commodity of the card at index.
    virtual QString commodityAt(int index) const = 0;
    void buttonGoQuotationClicked(int tag);
    virtual void buttonTransferClicked(int tag) = 0;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The cards again, and the no-data view for their count.
    void showCards(QList<QVariantMap> cards);
    void endRefreshing();
    const Spec& spec() const { return spec_; }
    // The screen's list, asked by stamp: whole in each session's first ask and after the
    // pull on the list (StampedList). Each answer's stamp is held, rows or none.
    StampedList holdings_{StampedList::Kind::Stamped, QStringLiteral("holdings")};
    // The ask of a query and what its answer does; false when the answer is not to be
    // shown (asked in an ended session, or asked again: the centre restarted).
    StampedList::Ask askHoldings();
    bool takeHoldings(const StampedList::Ask& ask, const QString& replied);

private:
    const Spec spec_;
    TableView* table_;
    std::unique_ptr<M6Trade_ExpandableCardList> list_;
    QPointer<NoDataView> noData_;
};

// Holdings per commodity and side: the holdings page (every card with its buttons) and the
// holding summary (short cards opening into long ones with the buttons, the first opened).
// Each appearance, pull and trade or delivery notification queries.
class M6Trade_PositionSummaryVC : public M6Trade_HoldingScreen {
    Q_OBJECT
public:
    M6Trade_PositionSummaryVC(M6TradeProfile profile, Spec spec, bool leavesForTransfer, QWidget* parent = nullptr);

    const QList<M6PositionLines::Line>& orderSummaryDataArray() const { return lines_.lines(); }
    // The stamp of the last reply; empty until one, and after a reply without one (the
    // next reply then replaces the list).
    QString maxUpdateTime() const { return holdings_.heldText(); }

    void query() override;
    void queryOrderSummaryData() { query(); }
    // The rows of a successful reply: an answer to a whole ask replaces the lines, another
    // merges.
    void reloadWith(const QList<std::shared_ptr<M6Trade_PositionSummaryResponseRecVO>>& rows, bool whole);
    QString commodityAt(int index) const override;
    // Hands the holding of the card at tag to the order page that closes it.
    void buttonTransferClicked(int tag) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    const bool leavesForTransfer_;
    HoldingList<M6PositionLines::Line> lines_;
};

// The holdings page of the main frame.
class M6Trade_OrderVC : public M6Trade_PositionSummaryVC {
    Q_OBJECT
public:
    explicit M6Trade_OrderVC(M6TradeProfile profile, QWidget* parent = nullptr);
    static Spec pageSpec();
    // The first-visit guide over the window, where the module has one (nullptr when none
    // shows), and a tap on it, which stores the module's flag.
    QWidget* guideView() const { return guide_ ? guide_->view() : nullptr; }
    void tapGuide();

protected:
    void viewWillAppear(bool animated) override;

private:
    std::unique_ptr<OrderPageGuide> guide_;
};

// The holding summary of the query menu; it leaves the navigation stack for a transfer.
class M6Trade_OrderSummaryVC : public M6Trade_PositionSummaryVC {
    Q_OBJECT
public:
    explicit M6Trade_OrderSummaryVC(M6TradeProfile profile, QWidget* parent = nullptr);
    M6Trade_OrderSummaryVC(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec summarySpec();
};

// The holding bills, all or one commodity's (chosen in the commodity search), each closable
// through the transfer popup. Queries on loading, pulls, notifications and coming back as
// the refresh rule says; a chosen commodity drops the stamp, so its first reply replaces
// the list.
class M6Trade_OrderDetailVC : public M6Trade_HoldingScreen {
    Q_OBJECT
public:
    explicit M6Trade_OrderDetailVC(M6TradeProfile profile, QWidget* parent = nullptr);
    M6Trade_OrderDetailVC(M6TradeProfile profile, Spec spec, QWidget* parent = nullptr);
    static Spec detailSpec();

    const QList<M6Trade_HoldingCards::Bill>& orderDetailDataArray() const { return bills_.lines(); }
    QString maxUpdateTime() const { return holdings_.heldText(); }
    // The commodity the list is narrowed to; null for all.
    const QString& currentCommodityID() const { return currentCommodityID_; }

    void query() override;
    void queryPositionDetailData() { query(); }
    void reloadWith(const QList<M6Trade_HoldingCards::Bill>& bills, bool whole);
    QString commodityAt(int index) const override;
    // Opens the transfer popup for the bill of the card at tag.
    void buttonTransferClicked(int tag) override;
    // The commodity search over this screen; its choice (or none) comes to searchFinished.
    void searchCommodityInfo();
    void searchFinished(const std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>& commodity);

protected:
    void viewDidLoad() override;

private:
    static Spec withTransfer(Spec spec, const M6TradeProfile& profile);

    HoldingList<M6Trade_HoldingCards::Bill> bills_;
    QString currentCommodityID_;
};

} // namespace qorv
