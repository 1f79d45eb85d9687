#pragma once
// What the quotation tab's containers share: trade-type segments in the title (or one
// title when there is one trade type), a refresh button on the left, a search button on
// the right whose double tap shows the quotation server's name instead of opening the
// search, and one page per trade type. The quote list container builds on it; the
// own-commodity and breed containers can too.
//
// The trade types come from the memory data's trade modes, each type once in
// first-seen order (several host trade modes map to one quotation type).
#include "FrameworkInterface/HandOffRecords.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QTabBar>
#include <QStringList>

class QTimer;

namespace qorv {

class BarButtonItem;

class Quotation_QuoteContainerVC : public ViewController {
    Q_OBJECT
public:
    // titleKey: the bundle text shown as the title with one trade type.
    explicit Quotation_QuoteContainerVC(QString titleKey, QWidget* parent = nullptr);
    ~Quotation_QuoteContainerVC() override;

    // The trade type to open with (before the view loads), and later changes; the
    // segments follow.
    qint64 index() const { return index_; }
    void setIndex(qint64 index) { index_ = index; }
    virtual void changeTradeMode(qint64 index) = 0;
    // The segment of a trade-mode ID: its last position among the trade types (0 when
    // absent).
    static qint64 indexOfTradeMode(const QString& tradeModeID);

    QStringList tradeModeIDArray() const { return tradeModeIDArray_; }
    qint64 currentSegmentIndex() const { return currentSegmentIndex_; }
    QString currentTradeModeID() const { return tradeModeIDArray_.value(static_cast<int>(currentSegmentIndex_)); }
    // Absent with one trade type.
    QTabBar* tradeModeSegmentedControl() const { return segments_; }
    BarButtonItem* refreshItem() const { return refreshItem_; }
    BarButtonItem* searchItem() const { return searchItem_; }

    // A tap on the search button (the second of a double tap shows the server name).
    void searchButtonPressed();
    virtual void pageRefreshClickHandle() = 0;
    // Opens the search; its choice opens the commodity's detail from this screen.
    virtual void commoditySearchClickHandle();
    // The server name over the screen; nothing without one.
    void showServerNameButtonClickHandle();
    // Tells the server which list it pushes (0 the quote lists, 7 the own commodities,
    // -100 none); nothing without a send thread.
    static void setCurrentPage(qint64 page);

protected:
    void viewDidLoad() override;
    void setNavigationBarItems();
    void setCurrentSegmentIndex(qint64 index) { currentSegmentIndex_ = index; }

private:
    QString titleKey_;
    qint64 index_ = 0;
    qint64 currentSegmentIndex_ = 0;
    QStringList tradeModeIDArray_;
    QPointer<QTabBar> segments_;
    BarButtonItem* refreshItem_ = nullptr;
    BarButtonItem* searchItem_ = nullptr;
    QTimer* pendingSearch_;
};

} // namespace qorv
