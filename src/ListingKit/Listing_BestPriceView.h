#pragma once
// The best listed prices of one commodity as an order form shows them: an ask table and a
// bid table of four rows each (best and worst price, the count at the best price, the
// quantity listed), read from the module's board quote table (Listing_QuoteTable) and
// redrawn on the module's quote broadcast, whichever poller merged it.
//
// The listing mode decides the areas: "1" (buyers list) shows the bid area alone, "2"
// (sellers list) the ask area alone, "0" and anything else both, with a separator.
// A value that is missing, empty or 0 shows "--". A tap on a price row hands its price
// to the owner (an empty text when the row shows "--", so no price is ever copied from
// a row without one); the count and quantity rows take no taps.
#include "ListingKit/Listing_BoardProfile.h"
#include "ListingKit/Listing_QuoteTable.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/TableView.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace qorv {

class Label;

class Listing_BestPriceView : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    enum class Area { Ask, Bid };
    static constexpr int kRows = 4;
    static constexpr qreal kRowHeight = 20;
    static constexpr qreal kTitleHeight = 16;
    // The panel's height, as the forms lay themselves out around it.
    static constexpr qreal kPanelHeight = 200;
    static inline const QColor kBorder{203, 204, 204};

    // One row as shown: its caption's string key, the value text, its colour, and the
    // price a tap hands over (empty for the count and quantity rows and for "--").
    struct Line {
        QString captionKey;
        QString value;
        QColor colour;
        QString price;
    };
    static QList<Line> lines(Area area, const Listing_QuoteTable::Row* quote);
    // A value as shown: "--" unless its leading number is above 0.
    static QString shownValue(const QString& value);

    // store: the module's session store holding the board quotes (Listing_QuoteTable).
    Listing_BestPriceView(Listing_BoardProfile profile, std::weak_ptr<const SessionStore> store,
                          QWidget* parent = nullptr);
    ~Listing_BestPriceView() override;

    void setListingMode(const QString& mode);
    QString listingMode() const { return mode_; }
    // The commodity shown; its quote is read at once.
    void setCommodityID(const QString& commodityID);
    QString commodityID() const { return commodityID_; }
    // Reads the commodity's quote again and redraws both tables.
    void reloadData();
    // A price row tapped: the row's price (empty when it shows none).
    void setPriceTapped(std::function<void(const QString& price)> tapped) { tapped_ = std::move(tapped); }

    bool isAreaShown(Area area) const;
    bool isSeparatorShown() const;
    TableView* sellPriceInfoTableView() const { return tables_[0]; }
    TableView* buyPriceInfoTableView() const { return tables_[1]; }
    // The heading of an area, which names its side: both tables share their row captions
    // ("最低价", "最高价"), so without it nothing told the sellers' prices from the buyers'.
    Label* areaTitle(Area area) const { return titles_[area == Area::Ask ? 0 : 1]; }
    static QString areaTitleKey(Area area)
    {
        return area == Area::Ask ? QStringLiteral("sellAreaTitle") : QStringLiteral("buyAreaTitle");
    }
    // What a row shows now (for the gallery and tests: the table's own texts).
    Line shownLine(Area area, int row) const;
    void rowTapped(Area area, int row);

    // ---- TableViewDataSource
    int numberOfRowsInSection(TableView*, int) override { return kRows; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return kRowHeight; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Area areaOf(const TableView* table) const { return table == tables_[0] ? Area::Ask : Area::Bid; }
    void layoutAreas();

    const Listing_BoardProfile profile_;
    const std::weak_ptr<const SessionStore> store_;
    QString mode_;
    QString commodityID_;
    std::shared_ptr<const Listing_QuoteTable::Row> quote_;
    std::function<void(const QString&)> tapped_;
    QWidget* areas_[2];
    TableView* tables_[2];
    Label* titles_[2];
    QWidget* separator_;
    NotificationCenter::ObserverId observer_{};
};

} // namespace qorv
