#pragma once
// The commodity search of the quotation screens: a commodity is found by part of its
// code, the pinyin initials of its name or its market ID (its key is the initials of
// those three written one after the other), and handed back with its trade mode to the
// screen that opened it. An empty search shows the last ten chosen commodities, most
// recent first. A result's add button puts the commodity into the user's own
// commodities or takes it out.
//
// The commodities and their keys are taken when the screen loads (SearchEngine
// builds the keys off the GUI thread while the user may already type). A market whose
// list has not been fetched yet (its tab never opened) is asked for its list then, and its
// commodities join the search when they arrive: the search covers every market.
// A search that finds nothing says so.
#include "Quotation/Quotation_DataModel.h"
#include "platform/ui/ViewController.h"

#include <QHash>
#include <QList>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>

class QLineEdit;
class QStandardItemModel;

namespace qorv {

class Button;
class Label;
class ModelTableView;
class SearchEngine;

// One row of the search: name, market and code, and on result rows the add button's
// picture (add, or the check mark of an own commodity).
class Quotation_SearchCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Roles of the rows' model.
    enum Role { NameRole = Qt::UserRole + 1, MarketRole, CodeRole, AddStateRole };
    enum AddState { NoButton = 0, CanAdd = 1, IsOwn = 2 };
    static constexpr int kAddButtonWidth = 44;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

namespace Quotation_SearchHistory {
inline constexpr int kLimit = 10;
// The history after a choice (or none, to prune only): entries of markets no longer
// quoted go; an entry with the chosen commodity's ID (whatever its market) makes way
// for it at the front; at most kLimit stay.
QList<Quotation_CommodityProperty> update(QList<Quotation_CommodityProperty> history,
                                          const Quotation_CommodityProperty* chosen, const QStringList& legalMarkets);
} // namespace Quotation_SearchHistory

class Quotation_SearchVC : public ViewController {
    Q_OBJECT
public:
    explicit Quotation_SearchVC(QWidget* parent = nullptr);
    ~Quotation_SearchVC() override;

    // The opener's hand-back: the chosen commodity and its trade mode (null when its
    // market has none).
    std::function<void(const Quotation_CommodityInfo&, const QString&)> searchFinishBlock;

    // ---- outlets and actions, as a trader uses them ----
    QLineEdit* searchBar() const { return searchBar_; }
    Button* closeButton() const { return closeButton_; }
    Button* clearButton() const { return clearButton_; }
    ModelTableView* showTableView() const { return table_; }
    QStandardItemModel* rows() const { return rows_; }
    bool isNoResultShown() const;
    Label* noResultView() const { return noResultView_; }
    // Markets whose commodity list the screen asked for when it loaded.
    QStringList askedMarkets() const { return askedMarkets_; }
    SearchEngine* engine() const { return engine_; }

    bool isSearching() const;
    // Result (or history) rows shown now: the commodities.
    QList<Quotation_CommodityProperty> shownCommodities() const;
    QList<Quotation_CommodityProperty> history() const { return tempHistoryArray_; }
    void didSelectRow(int row);
    void addButtonClick(int row);
    void closeSearch();
    void clearHistory();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textDidChange(const QString& text);
    void resultsReady(const QString& text, const QList<int>& positions);
    void reloadRows();
    // Asks for the lists of the markets of which no commodity is held.
    void askForMissingMarkets();
    // Commodities that arrived since the screen loaded join the search.
    void takeNewCommodities();
    void updateHistory(const Quotation_CommodityProperty* chosen);
    bool addMyCommodity(const Quotation_CommodityInfo& info);
    void removeMyCommodity(const Quotation_CommodityInfo& info);
    static QString membershipKey(const Quotation_CommodityInfo& info);
    Quotation_CommodityProperty commodityOfRow(int row) const;

    QList<Quotation_CommodityProperty> commodityArray_;
    QList<Quotation_CommodityProperty> tempHistoryArray_;
    QList<int> tempSearchArray_;
    QHash<QString, bool> myCommodityDic_;
    QStringList allLegalHQMarketIDArray_;
    QStringList askedMarkets_;
    SearchEngine* engine_ = nullptr;
    QLineEdit* searchBar_;
    Button* closeButton_;
    Button* clearButton_;
    Label* noResultView_;
    ModelTableView* table_;
    QStandardItemModel* rows_;
    QPoint pressAt_;
};

} // namespace qorv
