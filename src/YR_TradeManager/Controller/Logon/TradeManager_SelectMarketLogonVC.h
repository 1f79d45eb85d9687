#pragma once
// Logging on a trader account that is not in the logon list: the user names the market
// (typed into the market field with an in-place list of recent and matching markets,
// picked from a grid chooser, or preselected from a pending request), types trader ID
// and password and logs on. Success records the trader among the history traders and
// makes the main trade page the only screen of the trade tab.
#include "FrameworkInterface/HandOffRecords.h"
#include "YR_TradeManager/Controller/Logon/TradeManager_MarketSearch.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include <QPointer>
#include <functional>

class QScrollArea;

namespace qorv {

class BarButtonItem;
class ImageView;
class Label;
class TextField;

// The market list under the market field: the market history while the field is empty,
// the matches of its text otherwise.
class TradeManager_SelectedMarketAndHistoryInputView : public QWidget, public TableViewDataSource {
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const std::shared_ptr<MarketVO>&)>;
    TradeManager_SelectedMarketAndHistoryInputView(const QRect& frame, SelectBlock didSelectRowWithInfo,
                                                   QWidget* parent = nullptr);

    // The market field's editing events.
    void textBegin(const QString& text);
    void TextChange(const QString& text);
    void cleanHistory();
    // Moves the market to the front of the history (no duplicate market IDs).
    void updateHistoryArraysWithMarketInfo(const std::shared_ptr<MarketVO>& market);

    QList<std::shared_ptr<MarketVO>> tempHistoryArray;
    bool textFeldisNull = true;
    // What the table shows now.
    QList<std::shared_ptr<MarketVO>> shownMarkets() const;
    TableView* tableView() const { return table_; }
    bool showsNoResult() const;

    int numberOfRowsInSection(TableView*, int) override;
    QWidget* cellForRowAtIndexPath(TableView*, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 35; }
    qreal heightForHeaderInSection(TableView*, int) override { return textFeldisNull ? 30 : 1; }
    qreal heightForFooterInSection(TableView*, int) override { return textFeldisNull ? 50 : 1; }
    QWidget* viewForHeaderInSection(TableView*, int) override;
    QWidget* viewForFooterInSection(TableView*, int) override;
    void didSelectRowAtIndexPath(TableView*, const IndexPath& indexPath) override;

private:
    void search(const QString& text);
    void showMatches(const TradeManager_MarketIndex::Markets& matches);

    SelectBlock select_;
    TradeManager_MarketIndex index_;
    // The markets of the keys that match the field's text.
    TradeManager_MarketIndex::Markets tempSearchArray_;
    TableView* table_;
    QPointer<QWidget> noResult_;
};

class TradeManager_SelectMarketLogonVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_SelectMarketLogonVC(QWidget* parent = nullptr);

    TextField* selectMarketTF = nullptr;
    TextField* traderIDTF = nullptr;
    TextField* traderPWTF = nullptr;
    ImageView* memberImage = nullptr;
    QWidget* selectedMarketView = nullptr;
    Button* logonButton = nullptr;
    Button* gridButton = nullptr;
    std::shared_ptr<MarketVO> selectMarketVO;
    bool isLegitimate = true;
    TradeManager_SelectedMarketAndHistoryInputView* selectedMarketInputView() const { return inputView_; }
    // Market-choice mode; otherwise the configuration serves one market.
    static bool isMarketChoiceMode();

    void logonBtnClick();
    void gotoSelectedMarketBtnclick();
    // Pushes the shell's online account-opening page.
    void openAccountOnlineBtnClick();
    // The bar's open-account button; none where a single market names no address.
    BarButtonItem* openAccountItem() const { return openAccountItem_; }
    // A market chosen from the grid chooser or a pending request.
    void chooseMarketFromList(const std::shared_ptr<MarketVO>& market);
    // Validation of market-choice mode; shows the first failure.
    bool validation();
    static void showAlertControlWithArray(const QStringList& messages);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void toolbarButtonTapWithTag(int tag) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void didSelectRowWithInfo(const std::shared_ptr<MarketVO>& market);
    void haveCommodityVO();
    void showChosenMarket();

    TradeManager_SelectedMarketAndHistoryInputView* inputView_ = nullptr;
    QPointer<BarButtonItem> openAccountItem_;
    QString lastMarketText_;
    QPointer<NavigationController> watchedNavigation_;
};

// The grid chooser presented over the logon screen.
// One market of the grid chooser: its logo (from the file server) over its name; a tap
// anywhere on it chooses the market.
class TradeManager_SelectedMarketVCCell : public Button {
    Q_OBJECT
public:
    explicit TradeManager_SelectedMarketVCCell(QWidget* parent = nullptr);
    ImageView* cellImage;
    Label* cellLabe;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TradeManager_SelectedMarketVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_SelectedMarketVC(QWidget* parent = nullptr);

    std::function<void(const std::shared_ptr<MarketVO>&)> returnMarketBlock;
    TextField* searchBar = nullptr;
    QWidget* nullDataView = nullptr;
    // The markets shown now.
    QList<std::shared_ptr<MarketVO>> items() const;
    // The cells shown, one per item, in order.
    QList<TradeManager_SelectedMarketVCCell*> cells() const;
    void selectItem(int index);
    void closeBtnClick();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes one cell per item (each asks the file server for its logo once) and places them.
    void reloadData();
    // Places the cells for the chooser's width; a new width moves them and asks for nothing.
    void layoutCells();
    // The grid under the search bar, down to the window's bottom or to the keyboard bar
    // while the search bar is edited.
    void layoutGrid();

    TradeManager_MarketIndex index_;
    TradeManager_MarketIndex::Markets tempSearchArray_;
    // The markets scroll under the search bar: a grid taller than the window is reached
    // by the wheel, a drag of the scroll bar or the grid's keys (ScrollKeys), typed in the
    // search bar too.
    QScrollArea* collectionView_ = nullptr;
    QWidget* grid_ = nullptr;
};

} // namespace qorv
