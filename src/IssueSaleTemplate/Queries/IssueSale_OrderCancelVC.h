#pragma once
// The cancel page of the trading container: the day's orders that can still be cancelled
// (the listed states, in the order cache's order), each cancelled after a confirmation or
// opening its commodity's quotation. Every order reply merges into the store's cache and
// rebuilds the list from the whole cache; an empty reply keeps the cache and its stamp.
//
// The order a confirmation cancels is the one whose row was tapped: its number is taken at
// the tap, since a reply arriving while the alert is up may reorder the rows. A refused
// cancel names its reason through the return-code message table when the module looks its
// EON up there (the text between the last ":" and the first ","), else by its own message.
// A row's quotation button shows only for a commodity the module lets jump to its
// quotation (the order hooks' rule). A cancel's answer reaches the trader even once the
// page has gone (IssueSaleOrderRules::tellWithoutScreen).
#include "IssueSaleTemplate/Queries/IssueSaleQueryCells.h"
#include "IssueSaleTemplate/Queries/IssueSaleQueryRows.h"
#include "IssueSaleTemplate/Queries/IssueSale_QueryScreen.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "HttpTrade/HttpTrade.h"

namespace qorv {

class IssueSale_OrderCancelVC : public IssueSale_QueryScreen, public TableViewDataSource {
    Q_OBJECT
public:
    struct Spec {
        // The cancel request: the record's role and the element carrying the order number.
        QString cancelRole = QStringLiteral("OrderCancelRequestVO");
        QString orderElement = QStringLiteral("ON");
        QString sessionElement = QStringLiteral("SI");
        // Whether a refusal's EON is looked up in the return-code message table.
        bool looksUpEON = true;
        // Whether a notification while the page is hidden queries at once (else it only
        // marks the page for its next appearance).
        bool queriesWhileHidden = true;
        QList<qint64> listedStates{1, 2};
        QStringList notifications{QStringLiteral("broadcast_order_status"), QStringLiteral("broadcast_trade"),
                                  QStringLiteral("broadcast_change_tradeday")};
        // Notifications of the host watched the same way, by their full names.
        QStringList hostNotifications;
    };

    IssueSale_OrderCancelVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);

    // The message-table key of a refusal's EON: after the last ":" of the part before the
    // first ",".
    static QString eonKey(const QString& eon);

    const IssueSaleQueryRows::Orders& dataArray() const { return dataArray_; }
    void query() override;
    void queryOrderData() { query(); }
    // The rows again from the store's order cache.
    void reloadRows();
    // The cancel button of a row: asks, then cancels that row's order.
    void btnClickHandle(int section);
    void btnClickCancleOrder(const QString& orderNO);
    void goQuotation(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 130; }
    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }

protected:
    void viewDidLoad() override;

private:
    // The cancel's answer while the list shows; refusal is the text a refusal shows.
    void cancelAnswered(const TypedReply<IssueSale_OrderCancelResponseVO>& reply, const QString& refusal);

    const Spec spec_;
    IssueSaleQueryRows::Orders dataArray_;
};

} // namespace qorv
