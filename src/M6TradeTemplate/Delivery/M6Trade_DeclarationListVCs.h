#pragma once
// The trader's own declarations, on two pages of the delivery-declaration frame: the
// withdrawal page lists those still open (ordered or partly matched) with a withdraw
// button each; the declaration query lists all of them as expandable cards, a long card
// opening the declaration's settlement properties. Both query each time they are shown,
// on pull-down, and when they come back after 21 seconds away or after a delivery or
// trade-day notification (which only marks them).
//
// A withdrawal withdraws the declaration whose number the card showed at the tap: a reply
// arriving while the confirmation is up may reorder the cards. It is confirmed with the
// module's running session. Once its answer is lost the centre may have withdrawn it or
// not: the page asks its list again at once, and the withdraw buttons wait for that answer.
#include "M6TradeTemplate/Delivery/M6Trade_DeliveryScreen.h"
#include "M6TradeTemplate/Lists/M6Trade_CardList.h"
#include "M6TradeTemplate/Records/M6DeliveryRecords.h"
#include "TradeKit/ListActionStep.h"
#include "TradeKit/NoDataView.h"

namespace qorv {

class Button;

// A declaration card: its figures as the row holds them turned into the texts shown
// (price "--" for 0, two decimals, the open quantity) and the buy or sell picture.
class M6Trade_DeclarationCard : public M6Trade_ListCard {
    Q_OBJECT
public:
    enum class Kind { Withdraw, Short, Long };
    M6Trade_DeclarationCard(const Bundle& bundle, Kind kind, QWidget* parent = nullptr);
    static QString reuseIdentifier(Kind kind);
    static Layout cardLayout(Kind kind);
    // The texts a card shows for a declaration row.
    static QVariantMap shownTexts(const QVariantMap& row);

    using M6Trade_ListCard::matchDataWith;
    void matchDataWith(const M6Trade_CardRow& row) override;
    // Withdraw on a withdrawal card, the properties on a long card; nullptr otherwise.
    Button* actionButton() const { return action_; }

signals:
    void actionTapped(int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const Bundle bundle_;
    Button* action_ = nullptr;
};

class M6Trade_DeclarationListVC : public M6Trade_DeliveryScreen {
    Q_OBJECT
public:
    M6Trade_DeclarationListVC(M6TradeProfile profile, bool withdrawableOnly, QWidget* parent = nullptr);

    TableView* tableView() const { return table_; }
    NoDataView* noDataView() const { return listNoDataView(); }
    // The declaration rows shown, by number.
    virtual QList<QVariantMap> settlementOrderArray() const = 0;

    void query() override;
    void queryDelarationQueryData() { query(); }
    void reloadSettlementOrderDataWith(const M6Trade_DeclarationQueryResponseVO& reply);

protected:
    void viewDidLoad() override;
    virtual void showRows(QList<QVariantMap> rows) = 0;
    // The list's query answered: rows, a refusal or a failure.
    virtual void listAnswered() {}

    TableView* table_;

private:
    const bool withdrawableOnly_;
};

class M6Trade_WithDrawDeclarationVC : public M6Trade_DeclarationListVC, public TableViewDataSource {
    Q_OBJECT
public:
    explicit M6Trade_WithDrawDeclarationVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_WithDrawDeclarationVC() override;

    QList<QVariantMap> settlementOrderArray() const override { return rows_; }
    // The confirmation of the card at tag; confirming withdraws the number it shows now.
    void buttonWithdrawClick(int tag);
    void requestWithdraw(const QString& orderBillNum);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 123; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void showRows(QList<QVariantMap> rows) override;
    void listAnswered() override { rowActions_.listAnswered(); }

private:
    QList<QVariantMap> rows_;
    ListActionStep rowActions_;
};

class M6Trade_DeclarationQueryVC : public M6Trade_DeclarationListVC {
    Q_OBJECT
public:
    explicit M6Trade_DeclarationQueryVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_DeclarationQueryVC() override;

    QList<QVariantMap> settlementOrderArray() const override
    {
        QList<QVariantMap> rows;
        for (const M6Trade_CardRow& row : cards_->rows()) rows.append(row.toMap());
        return rows;
    }
    M6Trade_ExpandableCardList* cardList() const { return cards_.get(); }
    qint64 selectedCellIndex() const { return cards_->selectedCellIndex(); }
    void buttonShowLongCellClick(int tag) { cards_->buttonShowLongCellClick(tag); }
    void buttonShowShortCellClick(int tag) { cards_->buttonHideLongCellClick(tag); }
    void buttonShowPropertyClick(int tag);

protected:
    void showRows(QList<QVariantMap> rows) override;

private:
    std::unique_ptr<M6Trade_ExpandableCardList> cards_;
};

} // namespace qorv
