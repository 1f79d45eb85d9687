#pragma once
// The rankings: nine lists of the leading commodities (gainers, losers, swing, ...) for
// one of two groups of markets, one list per collapsible section. Shown, it asks at once
// and then every 3 s on its own thread; a reply for the other group is kept and shown
// when that group is chosen. A tapped row opens the commodity's detail. Reached from the
// facade only.
#include "Quotation/Controller/Quotation_BaseVC.h"
#include "Quotation/Quotation_DataModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <array>
#include <memory>

class QScrollArea;

namespace qorv {

class Button;
class Quotation_MarketSortCell;
class Quotation_ClockTimer;

class Quotation_MarketSortVC : public Quotation_BaseVC {
    Q_OBJECT
public:
    static constexpr qint64 kRefreshMs = 3000;
    explicit Quotation_MarketSortVC(QWidget* parent = nullptr);
    ~Quotation_MarketSortVC() override;

    // The group switch: 0 order markets (ranking mode 2), 1 investment markets (mode 1).
    void segmentClick(int index);
    void pageRefreshClickHandle();
    void askForDataOnce();
    void askForDataOnTimer();
    // The latest ranking reply of the memory data.
    void handleData();
    void headerClick(int section);
    void didSelectRow(int section, int row);

    int tradeID() const { return tradeID_; }
    const QList<Quotation_MarketSort>& dataArray() const { return dataArray_; }
    bool isCollapsed(int section) const { return flag_.at(section); }
    QStringList sortTitleName() const { return sortTitleName_; }
    bool askDataThread() const { return thread_ != nullptr; }
    // The cells shown, section by section.
    QList<Quotation_MarketSortCell*> cells() const { return cells_; }
    QTabBar* segmentControl() const { return segments_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send();
    void reloadContenTableView();
    void removeObserver();

    QPointer<QTabBar> segments_;
    QList<Quotation_MarketSort> dataArray_;
    QList<Quotation_MarketSort> issueDataArray_;
    QList<Quotation_MarketSort> timebargainDataArray_;
    int tradeID_ = 2;
    QStringList sortTitleName_;
    std::array<bool, 9> flag_{};
    std::unique_ptr<Quotation_ClockTimer> thread_;
    QScrollArea* scroll_;
    QWidget* content_ = nullptr;
    QList<Quotation_MarketSortCell*> cells_;
    quint64 observer_ = 0;
};

} // namespace qorv
