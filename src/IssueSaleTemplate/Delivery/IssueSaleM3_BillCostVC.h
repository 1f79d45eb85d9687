#pragma once
// The M3 bill costs: the fees of the trader's bills registered between two dates, the
// whole answer at once. The fields open on the server's date, which is also the latest
// date the pickers offer; the list asks for that one day as the page loads. A start after
// the end is refused through the error tool and nothing goes out.
//
// Fees change when a bill is paid, cancelled or changed: the page listens to the module's
// bill notification and, when it comes back into view after 21 whole seconds away or after
// such a notification, searches again with the fields as they stand (a reversed range is
// refused as from the button).
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "TradeKit/DateRangeList.h"
#include "TradeKit/RefreshRule.h"
#include "platform/ui/TableView.h"

#include <QVariantMap>

namespace qorv {

class IssueSaleM3_BillLoadingCostQueryInfo;

class IssueSaleM3_BillCostVC : public IssueSale_BaseViewController, private TableViewDataSource {
    Q_OBJECT
public:
    // unknownStateText: what the state shows for a code outside the cost state table.
    explicit IssueSaleM3_BillCostVC(IssueSaleProfile profile, QString unknownStateText = QString(),
                                    QWidget* parent = nullptr);

    // The texts a cost row shows, by the cell's field keys:
    // - the four fees as money ("1234.5" is "1,234.50"); a fee left out or not numeric is
    //   "0.00", as the page has always shown a fee it lacks;
    // - the transfer firm as "ID(name)" when both are there, "--" when either is not;
    // - the state's words from the cost state table ("0" to "5"), unknownStateText for any
    //   other code;
    // - the bill number and the dates as received, "--" when left out.
    static QVariantMap costRow(const IssueSaleM3_BillLoadingCostQueryInfo& row, const Bundle& bundle,
                               const QString& unknownStateText);
    // The cell's field keys, in their order on the card.
    static const QStringList& costKeys();

    DateRangeList* list() const { return list_; }
    // The server's date the fields opened on (today when the store has none).
    QDate serverDate() const;

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool query(const DateRangeList::Criteria& criteria);
    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(list_->rows().size()); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override;
    qreal heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 0 : 8; }

    DateRangeList* list_;
    RefreshRule refresh_;
    QString unknownStateText_;
};

} // namespace qorv
