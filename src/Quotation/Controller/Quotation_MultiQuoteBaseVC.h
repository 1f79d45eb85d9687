#pragma once
// A quote list page: the quotes of one market for one trade type, as a sorted list with
// one row per commodity of the market, of which only the rows on screen are asked for
// (Sort requests) and merged as replies arrive (Quotation_SortWindow). A tapped column
// title sorts (ascending first, then toggling), a tapped row opens the commodity's
// detail, and the value columns scroll sideways in step with the header.
//
// The three trade types' pages are one class under a profile (trade mode, names of the
// strip notifications, sortable columns, the polling thread's name). The container sets
// the market and decides between polling (threadStart) and server push.
#include "Quotation/Controller/Quotation_QuoteListPageVC.h"
#include "Quotation/Controller/Quotation_SortWindow.h"

#include <memory>

namespace qorv {

class Quotation_QuoteRowPainter;

struct Quotation_MultiQuotePageProfile : Quotation_QuoteListPageProfile {
    // The profile of a trade type; none for another ID.
    static const Quotation_MultiQuotePageProfile* forTradeMode(const QString& tradeModeID);
};

class Quotation_MultiQuoteBaseVC : public Quotation_QuoteListPageVC {
    Q_OBJECT
public:
    explicit Quotation_MultiQuoteBaseVC(const Quotation_MultiQuotePageProfile& profile, QWidget* parent = nullptr,
                                        Quotation_SortWindow::Policy policy = Quotation_SortWindow::Policy::QuoteList);
    ~Quotation_MultiQuoteBaseVC() override;

    const Quotation_MultiQuotePageProfile& profile() const { return profile_; }

    // ---- what the container uses ----
    QString hqMarketID() const { return hqMarketID_; }
    void setHqMarketID(const QString& marketID) { hqMarketID_ = marketID; }
    // A new market: one empty row per commodity, a full request for the first rows.
    void initMarketData();
    // No market: no rows, list hidden.
    void clean();
    void setPreAskDataDate(qint64 date) { window_.setPreAskDataDate(date); }
    void setPreAskDataTime(qint64 time) { window_.setPreAskDataTime(time); }
    // Requests the rows on screen (changed rows only once a whole window has come).
    void askForDataOnTimer() override;
    // Merges the latest Sort reply of the memory data into the list.
    void reloadTableView();
    void hideActivityIndicatorView();
    bool isActivityIndicatorShown() const { return indicatorShown_; }

    // ---- the list ----
    const Quotation_SortWindow& sortWindow() const { return window_; }
    // The list was scrolled vertically, and came to rest.
    void scrollViewDidScroll();
    virtual void scrollViewDidEndScrolling();
    // First and last rows on screen; (-1, -1) when the list shows none.
    QPair<int, int> visibleRows() const;

    Quotation_QuoteRowPainter* rowPainter() const { return painter_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    const Quotation_Sort* recordToOpen(int row) const override;
    bool isSortDescending() const override { return window_.isDescend() == 1; }
    void applySort(bool descending) override;
    Quotation_SortWindow& mutableSortWindow() { return window_; }
    void send(std::shared_ptr<Quotation_SortRequestVO> request, bool showIndicator);
    void showActivityIndicatorView();
    // A list that stopped scrolling: the next request asks for its window whole.
    void endVerticalScroll();

private:
    void askForDataOnce();
    void resetRows();

    Quotation_MultiQuotePageProfile profile_;
    Quotation_SortWindow window_;
    QString hqMarketID_;
    bool indicatorShown_ = false;
    QWidget* indicator_ = nullptr;
    Quotation_QuoteRowPainter* painter_;
    class QTimer* scrollRest_;
};

} // namespace qorv
