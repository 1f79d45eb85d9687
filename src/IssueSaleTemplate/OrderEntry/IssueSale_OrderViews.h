#pragma once
// The views around the issue/sale order form, all of them display only:
// - the quote summary: latest price and change, high and low of the form's commodity,
//   "--" until the form hands it a quote of that commodity;
// - the commodity input view: the overlay list under the commodity field. The buy view
//   lists the trader's recently chosen commodities while the field is empty (all
//   commodities when there is no history) and the commodities whose search key (ID then
//   name, in pinyin initials) contains the typed text; choosing moves a commodity to the
//   front of the stored history. The sell view lists the held commodities the store knows
//   (the holdings stand in for the history) and stores nothing;
// - the holding row under the form.
// Searches run on the search engine's thread; their results replace the list on the GUI
// thread, and a search finished after newer typing is dropped.
#include "HttpTrade/RecordCore.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qorv {

class Button;
class IssueSale_CommodityDataInfo;
class IssueSale_CommodityQueryInfo;
class IssueSale_HoldingInfo;
class Bundle;
class Label;
class SearchEngine;
class TextField;

class IssueSale_BuyOrderNewsView : public QWidget {
    Q_OBJECT
public:
    IssueSale_BuyOrderNewsView(IssueSaleProfile profile, QWidget* parent = nullptr);

    void setCommodityprevClear(double prevClear) { prevClear_ = prevClear; }
    void setCommodityInfo(std::shared_ptr<const IssueSale_CommodityDataInfo> row) { row_ = std::move(row); }
    const std::shared_ptr<const IssueSale_CommodityDataInfo>& commodityInfo() const { return row_; }
    // [latest, change] and [high, low]; empty for none.
    void setNewsPriceArray(QList<QList<double>> values) { values_ = std::move(values); }
    const QList<QList<double>>& newsPriceArray() const { return values_; }
    void reloadData();

    // The labels of a cell (section, row): tag 1 caption, tag 2 value, tag 3 change.
    Label* label(int section, int row, int tag) const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    const IssueSaleProfile profile_;
    double prevClear_ = 0;
    std::shared_ptr<const IssueSale_CommodityDataInfo> row_;
    QList<QList<double>> values_;
    QList<QWidget*> cells_;
};

class IssueSale_CommodityInputView : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    using Commodities = QList<Commodity>;
    static constexpr int kHistoryLimit = 32767;

    struct Delegate {
        std::function<void(Commodity)> didSelectRowWithInfo;
        std::function<void(TextField*)> commodityTextFieldDidChange;
        std::function<void()> closeButtonClick;
    };

    // history: the buy view's stored history, the sell view's holdings as commodity rows.
    IssueSale_CommodityInputView(IssueSaleProfile profile, IssueSaleSide side, Commodities history, Delegate delegate,
                                 QWidget* parent = nullptr);
    ~IssueSale_CommodityInputView() override;

    IssueSaleSide side() const { return side_; }
    // Fills the commodity list, builds the keys and brings the history up to date.
    void initData();
    void setTempHistoryArray(const Commodities& history);
    const Commodities& history() const { return history_; }
    const Commodities& commodityInfoArray() const { return commodities_; }

    // The commodity field's events.
    void textBegin(TextField* field);
    void TextChange(TextField* field);
    void chooseRow(int row);
    void cleanHistory();
    void closeButtonClick();

    // What the list shows: the history, or the search results.
    bool textFeldisNull() const { return historyShown_; }
    Commodities shownCommodities() const;
    bool isShowingNoResult() const;
    QString headerText() const;
    bool hasHistoryFooter() const;
    // Searches finished so far.
    int searchesRun() const { return searchesRun_; }
    bool keysReady() const;
    TableView* tableView() const { return table_; }

    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 35; }
    void didSelectRowAtIndexPath(TableView* table, const IndexPath& indexPath) override { chooseRow(indexPath.row); }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QString text(const char* key) const;
    void updateHistory(const Commodity& chosen);
    void showAll();
    void searchWithText(const QString& text);
    void reload();

    const IssueSaleProfile profile_;
    const IssueSaleSide side_;
    const Delegate delegate_;
    Commodities commodities_;
    Commodities history_;
    QList<int> results_;
    bool historyShown_ = true;
    bool noResult_ = false;
    QString searchText_;
    int searchesRun_ = 0;
    SearchEngine* engine_ = nullptr;
    Label* header_;
    Button* close_;
    TableView* table_;
    Button* clean_;
    Label* noResultLabel_;
};

// The heading of the holdings strip under the order form: the strip's title over the
// commodity column and, over each of the row's other three columns, the captions of its two
// figures (upper over lower), so that no figure of a holding row stands unexplained.
class IssueSale_HoldingStripHeader : public QWidget {
    Q_OBJECT
public:
    IssueSale_HoldingStripHeader(const Bundle& bundle, const QString& title, QWidget* parent = nullptr);
    Label* title() const { return title_; }
    // Column 1 to 3, upper (0) or lower (1) figure.
    Label* caption(int column, int line) const { return captions_.at((column - 1) * 2 + line); }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    Label* title_;
    QList<Label*> captions_;
};

class IssueSale_BuyMainHoldenCell : public TableViewCell {
    Q_OBJECT
public:
    explicit IssueSale_BuyMainHoldenCell(const QString& reuseIdentifier, QWidget* parent = nullptr);
    // Every label but the title, which the page fills with the commodity's name.
    void matchData(const IssueSaleOrderRules::HoldingTexts& texts);

    Label *commodityIDLab, *titleCommodityNameLab, *sellHoldingLab, *sellVHoldingLab, *mvLab, *labnewPricelLP, *BailLab,
        *BailProportion;
    Button *holerButtonCommodity, *btnGoQuotation;

protected:
    void resizeEvent(QResizeEvent*) override;
};

} // namespace qorv
