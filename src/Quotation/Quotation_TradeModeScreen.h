#pragma once
// The quotation tabs' list screen: one trade type at a time (the shell's trade-mode
// segment), showing the ranking of the first market the server serves for it: name, code
// and last price of each commodity. The ranking is asked for at the user's refresh
// interval while the screen shows (once on appearing when the interval is not positive)
// and redrawn when a new ranking page of the current market arrives.
#include "Quotation/Controller/Quotation_ClockTimer.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <functional>
#include <memory>

class QStandardItemModel;

namespace qorv {

class ModelTableView;

class Quotation_TradeModeScreen : public ViewController {
    Q_OBJECT
public:
    Quotation_TradeModeScreen(const QString& title, QWidget* parent = nullptr);
    ~Quotation_TradeModeScreen() override;

    int index() const { return index_; }
    // Select the trade-mode segment at index (first load, and later changes).
    void setIndex(int index);
    void changeTradeMode(int index);

    // The market shown; empty before the server named one of the trade type.
    QString marketID() const { return marketID_; }
    // Rows: name, code, last price.
    QStandardItemModel* model() const { return model_; }
    // Queues the ranking request of the market shown.
    void askForDataOnTimer();
    // Opens the commodity of a row in the detail screen.
    void openDetail(int row);
    bool isRefreshing() const { return refresh_ != nullptr; }

protected:
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void selectMarket();
    void reload();
    void threadStart();
    void threadClose();

    int index_ = 0;
    QString marketID_;
    ModelTableView* table_;
    QStandardItemModel* model_;
    std::unique_ptr<Quotation_ClockTimer> refresh_;
    quint64 reloadObserver_ = 0;
    quint64 connectObserver_ = 0;
};

} // namespace qorv
