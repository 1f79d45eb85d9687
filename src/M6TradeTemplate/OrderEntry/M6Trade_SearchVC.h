#pragma once
// The commodity search screen: with an empty search field it lists the trader's recently
// chosen commodities (the memory's history, newest first); with text it lists the
// commodities whose search key contains the text. Typing schedules one search 0.3 s after
// the last keystroke, so a burst of letters runs one search; choosing a row moves the
// commodity to the front of the history and closes the screen. Closing always hands the
// opener the choice (none when nothing was chosen) and writes the history file.
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "SharedUI/SearchEngine.h"
#include "platform/ui/TableView.h"

#include <functional>
#include <memory>

namespace qorv {

class Button;
class M6Trade_MemoryData;
class TextField;

class M6Trade_SearchVC : public M6Trade_BaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>;
    using FinishBlock = std::function<void(Commodity)>;
    static constexpr int kDebounceMs = 300;
    static constexpr int kHistoryLimit = 32767;

    explicit M6Trade_SearchVC(M6TradeProfile profile, QWidget* parent = nullptr);
    ~M6Trade_SearchVC() override;

    void setSearchFinishBlock(FinishBlock block) { finish_ = std::move(block); }
    // The module's search screen (its storyboard's, else the template's) presented full
    // screen over opener; finish gets the choice, or none, when it closes.
    static M6Trade_SearchVC* presentOver(ViewController* opener, const M6TradeProfile& profile, FinishBlock finish);

    // What the trader does.
    void searchTextDidChange(const QString& text);
    void searchBarBeginEditing();
    void chooseRow(int row);
    void cleanHistory();
    void deleteHistoryRow(int row);
    void closeSearchView();

    bool isSearching() const;
    // What the list shows now: the matches, or the history.
    QList<Commodity> shownCommodities() const;
    QList<Commodity> history() const;
    // Searches run so far (each a finished background search).
    int searchesRun() const { return searchesRun_; }
    // Whether the key build has published.
    bool keysReady() const;

    TextField* searchBar() const { return searchBar_; }
    TableView* historyTableView() const { return table_; }
    Button* cleanButton() const { return clean_; }
    Button* closeButton() const { return close_; }
    QWidget* noResultView() const { return noResult_; }

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    QList<TableRowAction> editActionsForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<M6Trade_MemoryData> memory() const;
    QList<Commodity> commodities() const;
    // Refreshes the history against the commodity list and puts c (if any) in front.
    void updateHistory(const Commodity& c);
    void searchWithText(const QString& text);
    void resultsReady(const QString& text, const QList<int>& positions);
    void reload();

    SearchEngine* engine_ = nullptr;
    // Each key's commodity by position in the commodity list, filled once every key is
    // built: a repeated key names the later commodity, and a key not entered yet has no
    // row to show.
    QHash<QString, int> keyIndex_;
    bool keysIndexed_ = false;
    QStringList results_;
    QString previousSearchText_;
    QList<Commodity> history_;
    Commodity chosen_;
    FinishBlock finish_;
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
