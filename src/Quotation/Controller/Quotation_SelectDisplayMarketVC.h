#pragma once
// The choice of the markets shown in the quote list container's market bar, per trade
// type: a grid of tiles (logo, name, check mark) where a tap selects or deselects a
// market, a long press drags a tile to a new place, and a search filters by name or by
// the pinyin initials of the name. Each trade type's choice is saved as an ordered list
// of quotation market IDs when the trade type is switched and when leaving; the user
// cannot leave while no trade type has a market.
//
// Logos come from the image cache; missing ones are downloaded off the GUI thread, two
// at most at once, each put on its own market's tile when done (wherever a drag or a
// search has moved that tile meanwhile).
//
// More markets than the window is tall scroll under the search field: by the wheel, by a
// drag (a finger that moves before the long press starts scrolls and ticks nothing; one
// that stays ticks its tile) and by the grid's keys (ScrollKeys), which the grid takes as
// soon as the screen has appeared.
#include "Quotation/Controller/Quotation_DragView.h"
#include "platform/ui/ViewController.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTabBar>

#include <memory>

class QLineEdit;
class QScrollArea;

namespace qorv {

class Label;

struct Quotation_MarketTile {
    QString marketID;
    QString marketName;
    QString marketLogo;
    QString quotationID;
    QString tradeModelID;
    bool isSelected = false;
    QImage marketLogoImage;
};

class Quotation_SelectDisplayMarketVC : public ViewController {
    Q_OBJECT
public:
    explicit Quotation_SelectDisplayMarketVC(QWidget* parent = nullptr);
    ~Quotation_SelectDisplayMarketVC() override;

    void setFirstSegmentIndex(qint64 index) { firstSegmentIndex_ = index; }
    qint64 currentSegmentIndex() const { return currentSegmentIndex_; }
    QTabBar* tradeModeSegmentedControl() const { return segments_; }

    // The trade type's tiles in grid order: its stored display list first (selected),
    // then its other markets in the memory data's order.
    QList<Quotation_MarketTile> getMarketInfoArrayFromHQMarketIDArray(const QStringList& markets,
                                                                      qint64 segmentIndex) const;
    // The selected tiles' quotation IDs, in order, become the trade type's display list.
    static void saveQuotationIDArrayWithArray(const QList<Quotation_MarketTile>& tiles, const QString& tradeModeID);

    // ---- what a trader does ----
    // The tiles shown: the search results while searching, else the whole list.
    QList<Quotation_MarketTile> shownTiles() const;
    QList<Quotation_MarketTile> currentList() const { return current_; }
    bool isSearch() const { return isSearch_; }
    bool isNoResultShown() const;
    QLineEdit* searchBar() const { return searchBar_; }
    void tapTile(int position);
    void changeTradeMode(qint64 index);
    void searchBarSearchButtonClicked();
    void searchBarCancelButtonClicked();
    void backButtonClickHandle();
    void drag(Quotation_DragView::State state, const QPointF& point);
    const Quotation_DragView::Session& dragSession() const { return dragSession_; }
    // Where a tile stands now, in the screen's coordinates (the grid scrolled as it is).
    QRectF tileRect(int position) const;
    // The tile shown at a point of the screen; -1 where none is, or where the grid is
    // covered (above or below its window).
    int tileAt(const QPointF& point) const;
    // The scrolled window over the tiles.
    QScrollArea* marketView() const { return marketView_; }
    // Logos asked for and not yet answered.
    int pendingLogos() const { return pendingLogos_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void initData();
    void initMarketView();
    void sequenceMarketArray();
    // The tiles' place on the grid, in the grid's own coordinates.
    QRect gridRect(int position) const;
    // Sizes the grid to the tiles shown, for the window's width, and repaints it.
    void reloadMarketView();
    void paintGrid();
    void gridPressed(QMouseEvent* event);
    void gridMoved(QMouseEvent* event);
    void gridReleased(QMouseEvent* event);
    QString tradeModeAt(qint64 index) const;
    QStringList marketsOf(const QString& tradeModeID) const;

    QList<Quotation_MarketTile> allMarketInfoArray_;
    QList<Quotation_MarketTile> current_;
    QList<int> results_;   // positions in current_
    bool isSearch_ = false;
    qint64 firstSegmentIndex_ = 0;
    qint64 currentSegmentIndex_ = 0;
    QStringList tradeModeIDArray_;
    QPointer<QTabBar> segments_;
    QLineEdit* searchBar_;
    QScrollArea* marketView_;
    QWidget* grid_;
    Label* noResultView_;
    // Logos asked of the picture loader and not yet answered; a page that goes leaves
    // them to the loader, whose answers then find no page.
    int pendingLogos_ = 0;
    QSet<QString> loadingLogos_;
    Quotation_DragView::Session dragSession_;
    QPointF pressAt_;
    int longPressTimer_ = 0;
    bool pressed_ = false;
    // A press that moved far enough scrolls the grid instead of ticking or dragging a tile.
    bool scrolling_ = false;
    QPointF pressGlobal_;
    int pressScroll_ = 0;
};

} // namespace qorv
