#pragma once
// The pop-up in which a trader picks counterpart listings before posting an order: the
// listings the order form found for one commodity, in the form's order, one row each (the
// posting firm's name and ID, the listing number, price and quantity, and an add button).
//
// - The choice is always a run from the top: a tap on a row not chosen chooses every row
//   down to it; a tap on a chosen row gives it back together with every row below it.
// - Confirm hands the run (an empty list when nothing is chosen) to the form and leaves the
//   pop-up up: the form removes it once its order has gone through.
// - Cancel removes it without calling back; so does the end of the screen that opened it.
// Laid over the window by the overlay host; it sends nothing and observes nothing.
#include "ListingKit/Listing_SaleBoardRecords.h"
#include "TradeKit/ModuleProfile.h"
#include "TradeKit/OverlayHost.h"
#include "platform/ui/TableView.h"

#include <functional>
#include <memory>

namespace qorv {

class Button;
class Label;

namespace Listing_CounterpartChoice {
using Listings = QList<std::shared_ptr<Listing_OrderListQueryInfo>>;
// The last chosen row after a tap on `row`, when `last` was (-1: nothing chosen).
qint64 afterTap(qint64 last, int row);
// The listings in the order the pop-up offers them: by price (as a number), highest first
// for a seller and lowest first for a buyer, then by listing number as a 64-bit number; a
// price or a number that does not read sorts after those that do.
Listings offered(Listings listings, bool forSeller);
// The listings an order picks (PN): their numbers from the last chosen to the first, each
// followed by ","; empty for none.
QString pickNumbers(const Listings& chosen);
} // namespace Listing_CounterpartChoice

class Listing_CounterpartCell : public TableViewCell {
    Q_OBJECT
public:
    explicit Listing_CounterpartCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    // The listing's texts as received (an empty text stays empty).
    void matchData(const Listing_OrderListQueryInfo& listing);
    Label* userName() const { return labels_.at(0); }
    Label* userID() const { return labels_.at(1); }
    Label* orderID() const { return labels_.at(2); }
    Label* price() const { return labels_.at(3); }
    Label* quity() const { return labels_.at(4); }
    Button* addButton() const { return add_; }

signals:
    void addTapped();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Label*> labels_;
    Button* add_;
};

class Listing_CounterpartPopupVC : public OverlayPage, public TableViewDataSource {
    Q_OBJECT
public:
    static constexpr int kSectionHeaderHeight = 57;
    static constexpr int kRowHeight = 44;
    using Listings = QList<std::shared_ptr<Listing_OrderListQueryInfo>>;
    using Block = std::function<void(const Listings&)>;

    // module: whose texts the pop-up shows and whose class names its parts carry.
    explicit Listing_CounterpartPopupVC(ModuleProfile module, QWidget* parent = nullptr);

    // The commodity heading the list ("name/code") and the listings, before the page loads.
    void setInfo(const QString& commodityName, const QString& commodityID);
    void setDataArray(Listings listings);
    const Listings& dataArray() const { return listings_; }
    // Receives the chosen listings on confirm.
    void setQuciBlock(Block block) { block_ = std::move(block); }

    // The last chosen row; -1 when nothing is chosen.
    qint64 selectOrder() const { return selectOrder_; }
    Listings chosen() const;

    // The add button of `row` tapped.
    void addOrderID(int row);
    void quityButtonClick();
    void cancelButton();

    Label* commodityName() const { return header_; }
    TableView* tableView() const { return table_; }
    Button* confirmButton() const { return ok_; }
    Button* dismissButton() const { return cancel_; }

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return kRowHeight; }
    qreal heightForHeaderInSection(TableView*, int) override { return kSectionHeaderHeight; }
    qreal heightForFooterInSection(TableView*, int) override { return 0.1; }
    QWidget* viewForHeaderInSection(TableView* table, int section) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const ModuleProfile module_;
    QString commodityName_, commodityID_;
    Listings listings_;
    Block block_;
    qint64 selectOrder_ = -1;
    QWidget* panel_;
    Label* header_;
    TableView* table_;
    Button* ok_;
    Button* cancel_;
};

} // namespace qorv
