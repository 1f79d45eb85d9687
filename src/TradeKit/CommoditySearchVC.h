#pragma once
// The commodity search screen of a trading module: with an empty search field it lists
// the trader's recently chosen commodities (the module's history, newest first); with text
// it lists the commodities whose search key contains the text. Typing schedules one search
// 0.3 s after the last keystroke, so a burst of letters runs one search; choosing a row
// moves the commodity to the front of the history and closes the screen. Closing always
// hands the opener the choice (none when nothing was chosen) and writes the history file.
//
// The commodities, the history and how a commodity's text becomes its search key are the
// module's (its source); the screen holds rows of the module's commodity record.
#include "HttpTrade/RecordCore.h"
#include "SharedUI/SearchEngine.h"
#include "TradeKit/ModuleBaseVC.h"
#include "platform/ui/TableView.h"

#include <QColor>
#include <functional>
#include <memory>

namespace qorv {

class Button;
class TextField;

class CommoditySearchVC : public ModuleBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const Record>;
    using Commodities = QList<Commodity>;
    using FinishBlock = std::function<void(Commodity)>;
    static constexpr int kDebounceMs = 300;
    static constexpr int kHistoryLimit = 32767;

    struct Source {
        // The module's commodity list now (empty without a session).
        std::function<Commodities()> commodities;
        // The history as the module keeps it, and the history handed back to it.
        std::function<Commodities()> storedHistory;
        std::function<void(const Commodities&)> publishHistory;
        // Writes the module's history file.
        std::function<void()> saveHistory;
        std::function<QString(const Record&)> commodityID;
        std::function<QString(const Record&)> commodityName;
        // A commodity's search key from its ID followed by its name (the pinyin initials
        // when empty).
        std::function<QString(const QString&)> keyFunction;
    };

    CommoditySearchVC(ModuleProfile module, Hooks hooks, Source source, QWidget* parent = nullptr);
    ~CommoditySearchVC() override;

    void setSearchFinishBlock(FinishBlock block) { finish_ = std::move(block); }
    // A row's accessory (a board's mark button): called for every row built, with its cell
    // and, while searching, the row's commodity ID (a null text for a history row, whose
    // accessory hides). A cell comes back for other commodities as the list is rebuilt.
    using RowAccessory = std::function<void(TableViewCell* cell, const QString& commodityID)>;
    void setRowAccessory(RowAccessory accessory) { rowAccessory_ = std::move(accessory); }
    // The module's look where it differs from the kit's: the band behind the search field,
    // and the "no result" view as the list's header of a height from the screen's (none:
    // a line a quarter down the list).
    struct Look {
        QColor header{231, 47, 46};
        std::function<int(int viewHeight)> noResultHeight;
    };
    void setLook(Look look) { look_ = std::move(look); }

    // What the trader does.
    void searchTextDidChange(const QString& text);
    void searchBarBeginEditing();
    void chooseRow(int row);
    void cleanHistory();
    void deleteHistoryRow(int row);
    void closeSearchView();

    bool isSearching() const;
    // What the list shows now: the matches, or the history.
    Commodities shownCommodities() const;
    Commodities history() const;
    // Searches run so far (each a finished background search).
    int searchesRun() const { return searchesRun_; }
    // Whether the key build has published.
    bool keysReady() const;

    TextField* searchBar() const { return searchBar_; }
    TableView* historyTableView() const { return table_; }
    Button* cleanButton() const { return clean_; }
    Button* closeButton() const { return close_; }
    QWidget* noResultView() const { return noResult_; }
    QWidget* searchBackgroundView() const { return searchBackground_; }

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    QList<TableRowAction> editActionsForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Commodities commodities() const;
    QString idOf(const Commodity& c) const { return c ? source_.commodityID(*c) : QString(); }
    // Refreshes the history against the commodity list and puts c (if any) in front.
    void updateHistory(const Commodity& c);
    void searchWithText(const QString& text);
    void resultsReady(const QString& text, const QList<int>& positions);
    void reload();

    const Source source_;
    SearchEngine* engine_ = nullptr;
    bool keysIndexed_ = false;
    // The matches by position in the commodity list: two commodities whose keys read alike
    // (an ID differing only in signs the key drops) stay two rows, each its own commodity.
    QList<int> results_;
    QString previousSearchText_;
    Commodities history_;
    Commodity chosen_;
    FinishBlock finish_;
    RowAccessory rowAccessory_;
    Look look_;
    int searchesRun_ = 0;

    QWidget* searchBackground_;
    TextField* searchBar_;
    Button* close_;
    TableView* table_;
    QWidget* footer_;
    Button* clean_;
    QWidget* noResult_;
};

} // namespace qorv
