#pragma once
// Lists. Two kinds, for two sizes of list:
//
// TableView: sections of rows whose cells are widgets, in the phone's way: a data source
// answers the counts, the heights and the cells, and hears taps. Rows are laid out by
// height (the heights are asked once per layout, which is cheap: no cell is made for it),
// and only the rows in view, plus one viewport's height above and below, have cells (the
// viewport counts as at least kBandScreenHeight, a phone screen, tall). A row
// scrolling into that band asks the data source for its cell (which should take one from
// dequeueReusableCell(identifier) when it can); a row scrolling out hands its cell back to
// the pool of its reuse identifier. So a reload, a scroll step or a refresh of the rows in
// view costs what is shown, whatever the list holds. A cell without a reuse identifier is
// hidden when its row scrolls out and kept until the next reload; the cell holding the
// keyboard focus is never handed back while it holds it.
// A refresh header (a refresh action at the top of the list) and a load-more footer (at
// its end) stand in for pull-to-refresh; pulling the wheel past either end triggers them.
//
// Rows and their cells:
// - cellForRowAtIndexPath(ip) answers the row's cell whether or not the row is in view: a
//   row without a cell gets one from the data source on the spot, kept until the next
//   layout pass (a scroll step, a resize or a reload) finds it out of the band. Screens
//   that refresh what is shown use visibleCells() or shownCellForRowAtIndexPath(), which
//   never make a cell.
// - visibleCells() answers the cells that exist now, in row order: those in the band and
//   any made on request since the last layout pass.
// - A section's header and footer views are asked for when the section first comes near
//   the view, and kept until the next reload.
//
// ModelTableView: a QTableView over a model, for long, live lists (quotes): the model
// announces changed rows with dataChanged() and only those rows repaint.
//
// The table owns every view it is given (cells, section and table header/footer views,
// the background view); a replaced view is deleted later, so keep only QPointers to them.
// The data source must outlive the table; it is normally the screen that owns the table.
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <map>

class QScrollArea;

namespace qorv {

class Button;
class Label;
class TableView;

struct IndexPath {
    int section = 0;
    int row = 0;
    bool operator==(const IndexPath& o) const { return section == o.section && row == o.row; }
    bool operator!=(const IndexPath& o) const { return !(*this == o); }
};

class TableViewCell : public QWidget {
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };
    explicit TableViewCell(const QString& reuseIdentifier = QString(), QWidget* parent = nullptr);

    QString reuseIdentifier() const { return reuseIdentifier_; }
    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle_ = style; }
    // The plain cell's text (left, inset 15) and detail (right); created on first use.
    Label* textLabel();
    Label* detailTextLabel();
    void setShowsDisclosureIndicator(bool shows);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    // Called before a reused cell is handed out again.
    virtual void prepareForReuse() {}
    // Whether a press at pos (in the cell) is the cell's own, for a part it draws and taps
    // itself (a painted button); the table then leaves the press and its release to the
    // cell instead of taking them as a tap on the row.
    virtual bool takesTapAt(const QPoint&) const { return false; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QString reuseIdentifier_;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
    Label* text_ = nullptr;
    Label* detail_ = nullptr;
    bool disclosure_ = false;
    bool highlighted_ = false;
};

// A row action (the phone's swipe buttons); offered on the desktop by a context menu.
struct TableRowAction {
    QString title;
    QColor background;
    std::function<void(const IndexPath&)> handler;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView*) { return 1; }
    virtual int numberOfRowsInSection(TableView* table, int section) = 0;
    virtual QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) = 0;
    virtual qreal heightForRowAtIndexPath(TableView* table, const IndexPath& indexPath);
    virtual qreal heightForHeaderInSection(TableView*, int) { return 0; }
    virtual qreal heightForFooterInSection(TableView*, int) { return 0; }
    virtual QWidget* viewForHeaderInSection(TableView*, int) { return nullptr; }
    virtual QWidget* viewForFooterInSection(TableView*, int) { return nullptr; }
    virtual void didSelectRowAtIndexPath(TableView*, const IndexPath&) {}
    virtual QList<TableRowAction> editActionsForRowAtIndexPath(TableView*, const IndexPath&) { return {}; }
};

// The refresh header or the load-more footer of a table.
class RefreshControl : public QObject {
    Q_OBJECT
public:
    enum class Kind { Header, Footer };
    RefreshControl(Kind kind, std::function<void()> action, QObject* parent = nullptr);
    Kind kind() const { return kind_; }
    bool isRefreshing() const { return refreshing_; }
    // What the user's pull does: starts refreshing and runs the action (not while refreshing).
    void trigger();
    void beginRefreshing();
    void endRefreshing();
    void setStateTextHidden(bool hidden);
    bool isStateTextHidden() const { return stateHidden_; }
    void setLastUpdatedTimeHidden(bool hidden) { timeHidden_ = hidden; }
    bool isLastUpdatedTimeHidden() const { return timeHidden_; }
    QString displayText() const;

signals:
    void stateChanged();

private:
    Kind kind_;
    std::function<void()> action_;
    bool refreshing_ = false;
    bool stateHidden_ = false;
    bool timeHidden_ = false;
};

class TableView : public QWidget {
    Q_OBJECT
public:
    enum class SeparatorStyle { None, SingleLine };
    // The least height the band of rows with cells reckons the viewport to have.
    static constexpr int kBandScreenHeight = 844;
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* dataSource() const { return source_; }
    void reloadData();
    // A pooled cell for the identifier, or nullptr (the caller makes a new one).
    QWidget* dequeueReusableCell(const QString& identifier);

    int numberOfSections() const { return int(sections_.size()); }
    int numberOfRowsInSection(int section) const;
    // The row's cell, made on request when the row has none (see the top of this file);
    // nullptr for a row the table does not have.
    QWidget* cellForRowAtIndexPath(const IndexPath& indexPath) const;
    // The row's cell when it has one now, never made on request.
    QWidget* shownCellForRowAtIndexPath(const IndexPath& indexPath) const;
    IndexPath indexPathForCell(const QWidget* cell, bool* found = nullptr) const;
    QList<QWidget*> visibleCells() const;
    QRect rectForRowAtIndexPath(const IndexPath& indexPath) const;   // in content coordinates

    // What a tap on a row does (tests call it).
    void selectRowAtIndexPath(const IndexPath& indexPath);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated = true);
    QList<TableRowAction> editActionsForRow(const IndexPath& indexPath);
    bool performEditAction(const IndexPath& indexPath, const QString& title);

    void setRowHeight(qreal height) { rowHeight_ = height; }
    qreal rowHeight() const { return rowHeight_; }
    void setSeparatorStyle(SeparatorStyle style) { separatorStyle_ = style; }
    void setSeparatorColor(const QColor& color) { separatorColor_ = color; }
    void setBackgroundColor(const QColor& color);

    // Views above the first section and below the last one.
    void setTableHeaderView(QWidget* view);
    QWidget* tableHeaderView() const { return header_; }
    void setTableFooterView(QWidget* view);
    QWidget* tableFooterView() const { return footer_; }
    // Hands a header/footer view back to the caller (no parent, not deleted).
    QWidget* takeTableHeaderView();
    QWidget* takeTableFooterView();
    // A view behind the rows, as large as the table.
    void setBackgroundView(QWidget* view);
    QWidget* backgroundView() const { return background_; }

    RefreshControl* setRefreshHeader(std::function<void()> action);
    RefreshControl* refreshHeader() const { return refreshHeader_; }
    RefreshControl* setRefreshFooter(std::function<void()> action);
    RefreshControl* refreshFooter() const { return refreshFooter_; }

    QPoint contentOffset() const;
    void setContentOffset(const QPoint& offset);
    void scrollToRowAtIndexPath(const IndexPath& indexPath);
    QSize contentSize() const;
    void setScrollEnabled(bool enabled);

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a section's parts lie in the content, from the heights the data source answered.
    struct SectionLayout {
        qreal headerTop = 0, headerHeight = 0;
        qreal footerTop = 0, footerHeight = 0;
        int firstRow = 0;   // flat index of the section's first row
        int rows = 0;
    };
    void relayout();
    // Gives the rows in the band cells and takes them from the rows that left it.
    void updateRows();
    QWidget* materialise(int flat);
    void recycle(int flat, QWidget* cell);
    void placeSeparator(int flat);
    void dropSeparator(int flat);
    void askSectionViews(int section);
    // The band of content (top, bottom) whose rows have cells.
    std::pair<qreal, qreal> band() const;
    int flatIndex(const IndexPath& indexPath) const;   // -1 for a row the table does not have
    IndexPath indexPathOf(int flat) const;
    QRect rowRect(int flat) const;
    void placeRefreshRow(Button* row, RefreshControl* control, qreal y);
    // Replaces a header's or footer's refresh control and the row that shows it.
    RefreshControl* installRefresh(RefreshControl*& control, Button*& row, RefreshControl::Kind kind,
                                   std::function<void()> action);
    QWidget* content_;
    QScrollArea* scroll_;
    TableViewDataSource* source_ = nullptr;
    qreal rowHeight_ = 44;
    SeparatorStyle separatorStyle_ = SeparatorStyle::SingleLine;
    QColor separatorColor_ = QColor(200, 199, 204);
    QList<SectionLayout> sections_;
    QList<qreal> rowTops_, rowHeights_;   // by flat row index
    int contentWidth_ = 0;
    // Rows with cells now, by flat index (ordered, so visibleCells() answers in row order).
    std::map<int, QPointer<QWidget>> live_;
    // Cells without a reuse identifier whose rows left the band, by flat index.
    QHash<int, QPointer<QWidget>> parked_;
    QHash<int, QPointer<QWidget>> separators_;
    QList<QPointer<QWidget>> separatorPool_;
    QHash<int, QPointer<QWidget>> headerViews_, footerViews_;
    QList<bool> sectionViewsAsked_;
    QHash<QString, QList<QPointer<QWidget>>> pool_;
    QList<IndexPath> highlighted_;
    QPointer<QWidget> header_, footer_, background_;
    RefreshControl* refreshHeader_ = nullptr;
    RefreshControl* refreshFooter_ = nullptr;
    Button* headerRow_ = nullptr;
    Button* footerRow_ = nullptr;
    QPointer<QWidget> pressedCell_;
    int overscroll_ = 0;
    bool updating_ = false;
    bool updateAgain_ = false;
    bool layingOut_ = false;
};

class ModelTableView : public QTableView {
    Q_OBJECT
public:
    explicit ModelTableView(QWidget* parent = nullptr);
    void setRowHeight(int height);
    void setHeaderVisible(bool visible);
};

} // namespace qorv
