#pragma once
// Lists. Two kinds, for two sizes of list:
//
// TableView: sections of rows whose cells are widgets, for the short lists of forms,
// cards and settings (tens of rows). A data source answers the counts, the cells and the
// heights, and hears taps, in the phone's way; reloadData() rebuilds the rows, reusing
// cells by reuse identifier. A refresh header (a refresh action at the top of the list)
// and a load-more footer (at its end) stand in for pull-to-refresh; pulling the wheel
// past either end triggers them too.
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
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    TableViewDataSource* dataSource() const { return source_; }
    void reloadData();
    // A pooled cell for the identifier, or nullptr (the caller makes a new one).
    QWidget* dequeueReusableCell(const QString& identifier);

    int numberOfSections() const { return rowCounts_.size(); }
    int numberOfRowsInSection(int section) const;
    QWidget* cellForRowAtIndexPath(const IndexPath& indexPath) const;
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
    void relayout();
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
    QList<int> rowCounts_;
    QList<QList<QPointer<QWidget>>> cells_;
    QList<QPointer<QWidget>> sectionViews_;
    QList<QPointer<QWidget>> separators_;
    QHash<QString, QList<QPointer<QWidget>>> pool_;
    QPointer<QWidget> header_, footer_, background_;
    RefreshControl* refreshHeader_ = nullptr;
    RefreshControl* refreshFooter_ = nullptr;
    Button* headerRow_ = nullptr;
    Button* footerRow_ = nullptr;
    QPointer<QWidget> pressedCell_;
    int overscroll_ = 0;
};

class ModelTableView : public QTableView {
    Q_OBJECT
public:
    explicit ModelTableView(QWidget* parent = nullptr);
    void setRowHeight(int height);
    void setHeaderVisible(bool visible);
};

} // namespace qorv
