#pragma once
// A commodity's price history over 1, 3, 6 or 12 months: the traded price of each day as a
// line with dots, the traded quantity as bars, a scale of four grid lines, and a cross-hair
// with a box of the touched day's date, price and quantity while the chart is pressed.
// The detail page sets the commodity and calls viewWillShow() each time it comes on
// screen, which asks the server for the last 365 days; a reply without days runs the
// no-data block (the page folds the chart). Arithmetic: Listing_PriceHistory.
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Board/Listing_PriceHistory.h"
#include "ListingKit/Listing_BoardProfile.h"

#include <QWidget>
#include <functional>

namespace qorv {

class Label;
class SegmentedControl;

class Listing_PriceHistoryView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 200;
    static constexpr int kQueryCount = 365;

    Listing_PriceHistoryView(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent = nullptr);

    void setCommodityID(const QString& commodityID) { commodityID_ = commodityID; }
    QString commodityID() const { return commodityID_; }
    void setNodataBlock(std::function<void()> block) { nodata_ = std::move(block); }
    bool isHaveData() const { return haveData_; }

    // Resets and asks the history of the commodity set.
    void viewWillShow();
    // Replaces the records (the reply's list, oldest first) and recomputes the period.
    void takeRecords(const QList<Listing_PriceHistory::Day>& records);
    // Takes an accepted reply's rows.
    void takeReply(const Listing_CommodityHistoryPriceQueryResponseVO& reply);
    void setSelectedSegment(int index);
    int selectedSegment() const { return segment_; }

    const Listing_PriceHistory::Period& shownPeriod() const { return period_; }
    const Listing_PriceHistory::PriceScale& priceScale() const { return priceScale_; }
    const Listing_PriceHistory::QuantityScale& quantityScale() const { return quantityScale_; }
    // Price labels bottom first, quantity labels top first, time labels left to right.
    QStringList priceLabels() const;
    QStringList quantityLabels() const;
    Label* timeLabel(int index) const { return times_.at(index); }
    QList<QLineF> crossHair() const { return crossHair_; }
    QWidget* detailBox() const { return box_; }
    QStringList detailTexts() const;

    Listing_PriceHistory::Geometry geometry() const;
    void touchAt(int x);
    void touchEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void recompute();
    void layoutLabels();
    QList<double> prices() const;
    QList<double> quantities() const;

    const Listing_BoardProfile profile_;
    const Listing_BoardSession session_;
    QString commodityID_;
    std::function<void()> nodata_;
    bool haveData_ = false;
    int segment_ = 0;
    quint64 generation_ = 0;
    QList<Listing_PriceHistory::Day> data_;
    Listing_PriceHistory::Period period_;
    Listing_PriceHistory::PriceScale priceScale_;
    Listing_PriceHistory::QuantityScale quantityScale_;
    QList<QLineF> crossHair_;
    QList<class Button*> segments_;
    QList<Label*> prices_;
    QList<Label*> quantities_;
    QList<Label*> times_;
    QWidget* box_ = nullptr;
    QList<Label*> boxLabels_;
};

} // namespace qorv
