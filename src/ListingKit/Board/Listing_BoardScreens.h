#pragma once
// The board of a listing market: a frame of two pages (all commodities, custom
// commodities), each a list of board rows with both sides' best listed prices.
//
// - A list runs one board poller of its own while it is on screen (started when it comes
//   on screen, retired when it leaves).
// - Its rows are rebuilt (Listing_BoardRows) when it comes on screen, on the first quote
//   broadcast after it was loaded and on every trade-day change; later broadcasts leave the
//   rows' set and order alone and each shown row re-reads its commodity from the table.
// - A row's mark adds its commodity to the custom commodities or removes it, stored at
//   once; a removal on the custom page takes the row off at once.
// - Its pick buttons open the commodity detail on the sell listings (a pick buys) or the
//   buy listings; the frame's search item opens the module's search, whose result rows carry
//   the same mark, and then the chosen commodity's detail.
#include "ListingKit/Board/Listing_BoardRows.h"
#include "ListingKit/Board/Listing_BoardSession.h"
#include "ListingKit/Listing_BoardPoller.h"
#include "ListingKit/Listing_BoardProfile.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace qorv {

class CommoditySearchVC;

// A part of a board row that the row draws itself: the name, the ID, a caption, a figure,
// a half or the line between the halves. Where it stands is in the row's coordinates.
struct Listing_RowPart {
    QRect frame;
    QString shown;
    QFont font;
    QColor color;
    bool shrinksToFit = false;
    bool hidden = false;
    // What a paint draws for shown in frame (the text cut short, the font shrunk to fit, or
    // a figure's lines),
    // kept while the text and the frame's width stay: a row draws the same texts again on
    // most paints, and finding them again in the shared layout cache cost a lookup each.
    mutable QString keptFor;
    mutable int keptWidth = -1;
    mutable QStringList keptLines;
    mutable QFont keptFont;

    QString text() const { return shown; }
    bool isHidden() const { return hidden; }
};

class Listing_CommodityCell;

// One of a board row's buttons (mark, pick buy, pick sell), drawn by the row as a rounded
// platform button draws itself, and tapped through the row: a press and release on it, the
// space or return key while the row's keyboard focus is on it, or click(), which is what a
// tap does. The row makes and owns it; where it stands is in the row's coordinates.
class Listing_RowButton {
public:
    QString objectName() const { return name_; }
    QRect geometry() const { return frame_; }
    bool isHidden() const { return hidden_; }
    // Shown in the row, and the row is visible to ancestor (as QWidget::isVisibleTo).
    bool isVisibleTo(const QWidget* ancestor) const;
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // Held down by a press that has not been released yet.
    bool isDown() const;
    QString currentTitle() const { return selected_ ? selectedTitle_ : title_; }
    QColor backgroundColor() const { return background_; }
    // The row holds the keyboard focus on this button.
    bool hasFocus() const;
    void click();

private:
    friend class Listing_CommodityCell;
    Listing_CommodityCell* row_ = nullptr;
    int index_ = 0;
    QString name_;
    QString title_;
    QString selectedTitle_;
    QColor background_;
    QRect frame_;
    bool hidden_ = false;
    bool selected_ = false;
};

// A board row as one painted view: its texts, lines and buttons are drawn from the row's
// quote in one paint, without a widget per button: thirty rows in view were ninety widgets
// to lay out, show and draw on every redraw. The row takes the taps laid on its buttons and
// the keys for them while it has the focus (tab steps through its shown buttons; a screen
// reader hears the focused button's title). A broadcast repaints a row only when one of its
// texts changed.
class Listing_CommodityCell : public TableViewCell {
    Q_OBJECT
public:
    enum ButtonIndex { Mark, PickBuy, PickSell };

    explicit Listing_CommodityCell(const Listing_BoardProfile& profile, QWidget* parent = nullptr);

    // Shows the latest quote of the row's commodity in board (none: no name, no ID, "--").
    void matchDataWith(const Listing_BoardRows::Quote& info, const Listing_QuoteBoard& board, const QString& mode);
    // Shows the stored commodity again from the board just published; answers whether any
    // shown text changed (and the row was asked to repaint).
    bool refresh(const Listing_QuoteBoard& board, const QString& mode);
    Listing_BoardRows::Quote info() const { return info_; }

    Listing_RowButton* addToCustomButton() { return &buttons_[Mark]; }
    Listing_RowButton* pickbuyOrderButton() { return &buttons_[PickBuy]; }
    Listing_RowButton* pickSellOrderButton() { return &buttons_[PickSell]; }
    const Listing_RowButton* button(int index) const { return &buttons_[index]; }
    // The shown button at a point of the row, or null.
    Listing_RowButton* buttonAt(const QPoint& pos);
    const Listing_RowPart* commodityNameLabel() const { return &name_; }
    const Listing_RowPart* commodityIDLabel() const { return &id_; }
    // Sell highest, sell lowest, its quantity, sell total, buy lowest, buy highest, its
    // quantity, buy total.
    const Listing_RowPart* figureLabel(int index) const { return &figures_.at(index); }
    const Listing_RowPart* captionLabel(int index) const { return &captions_.at(index); }
    const Listing_RowPart* sellView() const { return &sellView_; }
    const Listing_RowPart* buyView() const { return &buyView_; }
    const Listing_RowPart* betweenBuyAndSellLineView() const { return &line_; }

    bool takesTapAt(const QPoint& pos) const override;

signals:
    void markTapped();
    void pickBuyTapped();
    void pickSellTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class Listing_RowButton;
    void layoutHalves();
    void tap(int index);
    // The next shown button after (or before) from, or -1.
    int shownButtonFrom(int from, bool next) const;
    void moveFocusTo(int index, bool byKeyboard);
    void paintButton(QPainter& p, const Listing_RowButton& b) const;
    static bool setShown(Listing_RowPart& part, const QString& text);

    Listing_BoardRows::Quote info_;
    QString mode_;
    Listing_RowButton buttons_[3];
    int pressed_ = -1;
    bool pressInside_ = false;
    int focused_ = -1;
    bool keyboardFocus_ = false;
    QFont buttonFont_;
    Listing_RowPart name_;
    Listing_RowPart id_;
    Listing_RowPart sellView_;
    Listing_RowPart buyView_;
    Listing_RowPart line_;
    QList<Listing_RowPart> figures_;
    QList<Listing_RowPart> captions_;
    const bool crosswise_;
};

class Listing_BoardListVC : public ModuleBaseVC, public TableViewDataSource {
    Q_OBJECT
public:
    Listing_BoardListVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent = nullptr);
    ~Listing_BoardListVC() override;

    const Listing_BoardProfile& boardProfile() const { return profile_; }
    const Listing_BoardSession& boardSession() const { return session_; }
    bool isAllCommodityVC() const { return isAll_; }
    void setIsAllCommodityVC(bool all) { isAll_ = all; }

    QList<Listing_BoardRows::Quote> rows() const { return rows_; }
    QStringList customCommodityIDArray() const { return customIDs_; }
    // The poller of its own running while the list is on screen (null off screen, and
    // always null when the session's shared poller serves the list).
    Listing_BoardPoller* poller() const { return thread_.get(); }
    bool holdsSharedQuotes() const { return quotesHold_ != nullptr; }
    TableView* contentTabelView() const { return table_; }
    QWidget* noDataView() const { return noData_; }
    bool isNoDataShown() const;

    void initCommodityData();
    void addToCustomCommodityButtonClick(int tag);
    void pickBuyOrderButtonClick(int tag);
    void pickSellOrderButtonClick(int tag);

    int numberOfSectionsInTableView(TableView* table) override;
    int numberOfRowsInSection(TableView* table, int section) override;
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForHeaderInSection(TableView* table, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void recvBcast(bool tradeDay);
    void refreshRowsInView();
    void showRows(const QList<Listing_BoardRows::Quote>& rows);
    void startThread();
    void stopThread();
    void openDetail(int tag, int page);

    const Listing_BoardProfile profile_;
    const Listing_BoardSession session_;
    bool isAll_ = true;
    bool isFirstReceive_ = true;
    std::shared_ptr<Listing_BoardPoller> thread_;
    std::shared_ptr<const void> quotesHold_;
    QList<Listing_BoardRows::Quote> rows_;
    QStringList customIDs_;
    bool customRead_ = false;
    int rowHeight_ = 0;   // the rows' height at the last rebuild (0: none yet)
    TableView* table_;
    QWidget* noData_ = nullptr;
};

// A listing frame of two pages under a search item: the board and the commodity detail.
class Listing_TwoPageFrameVC : public TitleTabFrameVC {
    Q_OBJECT
public:
    const Listing_BoardProfile& boardProfile() const { return profile_; }
    BarButtonItem* searchItem() const { return search_; }
    virtual void openSearch() = 0;

protected:
    // titleKeys: the two pages' title keys; page: the module's class of both pages; role:
    // the frame's class name without the module's prefix.
    Listing_TwoPageFrameVC(Listing_BoardProfile profile, Listing_BoardSession session, const QStringList& titleKeys,
                           const Listing_BoardProfile::Screen& page, const QString& role, QWidget* parent);
    void viewDidLoad() override;
    // The module's registered screen of the kind, or null.
    template <typename T>
    static T* moduleScreen(const Listing_BoardProfile::Screen& screen)
    {
        return Storyboard::contains(screen.storyboard, screen.identifier)
                   ? qobject_cast<T*>(Storyboard::instantiate(screen.storyboard, screen.identifier))
                   : nullptr;
    }

    const Listing_BoardProfile profile_;
    const Listing_BoardSession session_;

private:
    BarButtonItem* search_ = nullptr;
};

class Listing_BoardFrameVC : public Listing_TwoPageFrameVC {
    Q_OBJECT
public:
    Listing_BoardFrameVC(Listing_BoardProfile profile, Listing_BoardSession session, QWidget* parent = nullptr);

    Listing_BoardListVC* listPage(int index) const;
    // The navigation bar's search item; then the chosen commodity's detail.
    void openSearch() override;

protected:
    ViewController* makePage(int index) override;
};

namespace Listing_Board {

// The quote row of a commodity for the detail: the table's, else one naming the commodity
// from the module's list (a commodity whose quote has not arrived yet).
Listing_BoardRows::Quote quoteFor(const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                                  const QString& commodityID);
// Pushes the commodity's detail frame (page 0 sell listings, 1 buy listings) on the
// opener's navigation controller.
void openDetail(ViewController* opener, const Listing_BoardProfile& profile, const Listing_BoardSession& session,
                const Listing_BoardRows::Quote& quote, int page);
// Presents the module's search over opener, with the board's mark button on its rows; a
// choice pushes the chosen commodity's detail (on the buy listings only in a buy-only
// market). Answers the search screen, or null when the session has none.
CommoditySearchVC* openSearch(ViewController* opener, const Listing_BoardProfile& profile, const Listing_BoardSession& session);
// Hangs the board's mark button on a search screen's result rows.
void addMarkButtons(CommoditySearchVC* search, const Listing_BoardProfile& profile);
// The table's cells that lie in its view now (the table keeps a cell for every row, most
// of them scrolled out of sight).
QList<QWidget*> cellsInView(const TableView* table);

} // namespace Listing_Board

} // namespace qorv
