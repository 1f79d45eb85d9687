#include "UiTestSupport.h"

#include "platform/ui/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace qorv;
using namespace qorv::test;

namespace {

// Two sections of text rows; cells are reused by identifier.
class Rows : public TableViewDataSource {
public:
    QList<QStringList> sections{{"a", "b", "c"}, {"d"}};
    QList<IndexPath> selected;
    int made = 0;
    int numberOfSectionsInTableView(TableView*) override { return sections.size(); }
    int numberOfRowsInSection(TableView*, int s) override { return sections[s].size(); }
    QWidget* cellForRowAtIndexPath(TableView* t, const IndexPath& ip) override
    {
        auto* cell = qobject_cast<TableViewCell*>(t->dequeueReusableCell(QStringLiteral("row")));
        if (!cell) {
            cell = new TableViewCell(QStringLiteral("row"));
            ++made;
        }
        cell->textLabel()->setText(sections[ip.section][ip.row]);
        return cell;
    }
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& ip) override { return ip.section == 0 ? 60 : 40; }
    qreal heightForHeaderInSection(TableView*, int) override { return 10; }
    void didSelectRowAtIndexPath(TableView*, const IndexPath& ip) override { selected.append(ip); }
    QList<TableRowAction> editActionsForRowAtIndexPath(TableView*, const IndexPath& ip) override
    {
        return {{QStringLiteral("删除"), Qt::red, [this, ip](const IndexPath&) { sections[ip.section].removeAt(ip.row); }}};
    }
};

// A 390 x 600 table over the two sections; the application exists before the table.
class TableViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    TableViewTest()
    {
        table.resize(390, 600);
        table.setDataSource(&rows);
    }
    Rows rows;
    TableView table;
};

QString textOf(TableView& t, IndexPath ip)
{
    auto* cell = qobject_cast<TableViewCell*>(t.cellForRowAtIndexPath(ip));
    return cell ? cell->textLabel()->text() : QString();
}

TEST_F(TableViewTest, rowsAreLaidOutBySectionAndCellsAreReused)
{
    table.reloadData();
    ASSERT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.numberOfRowsInSection(0), 3);
    EXPECT_EQ(textOf(table, {1, 0}), QStringLiteral("d"));
    // Header 10, three rows of 60, header 10, then the second section.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 1}).top(), 70);
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 0}), QRect(0, 200, table.contentSize().width(), 40));
    EXPECT_EQ(rows.made, 4);

    rows.sections = {{"x", "y"}};
    table.reloadData();
    EXPECT_EQ(rows.made, 4);   // two pooled cells served the new rows
    EXPECT_EQ(textOf(table, {0, 1}), QStringLiteral("y"));
    EXPECT_EQ(table.cellForRowAtIndexPath({1, 0}), nullptr);
    settle();
    EXPECT_EQ(table.visibleCells().size(), 2);
}

TEST_F(TableViewTest, anUnsizedFooterAddsNoLengthWhileASizedOneDoes)
{
    table.reloadData();
    const int rowsOnly = table.contentSize().height();
    table.setTableFooterView(new QWidget);
    EXPECT_EQ(table.contentSize().height(), rowsOnly);
    auto* sized = new QWidget;
    sized->resize(390, 50);
    table.setTableFooterView(sized);
    EXPECT_EQ(table.contentSize().height(), rowsOnly + 50);
}

// A list that outgrows its table gets a vertical scroll bar, which narrows the view: the
// rows narrow with it, so the list cannot be pushed sideways by the bar's width.
TEST_F(TableViewTest, RowsNarrowToTheViewWhenTheScrollBarAppears)
{
    table.show();
    table.reloadData();   // short: no scroll bar yet
    settle();
    auto* scroll = table.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    ASSERT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(table.contentSize().width(), 390);

    rows.sections = {QStringList()};
    for (int i = 0; i < 40; ++i) rows.sections[0].append(QString::number(i));
    table.reloadData();
    settle();
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    const int view = scroll->viewport()->width();
    ASSERT_LT(view, 390);
    EXPECT_EQ(table.contentSize().width(), view);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 3}).width(), view);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->width(), view);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    table.setContentOffset({14, 0});
    EXPECT_EQ(table.contentOffset().x(), 0);

    // And back: a short list takes the whole width again.
    rows.sections = {{"a"}};
    table.reloadData();
    settle();
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(table.contentSize().width(), scroll->viewport()->width());
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->width(), scroll->viewport()->width());
}

// A screen reloads its long list while another screen covers it; shown again, the rows
// stand beside the scroll bar, not under it (a row's right-hand button was cut by it).
TEST_F(TableViewTest, ALongListReloadedWhileHiddenKeepsItsRowsBesideTheScrollBar)
{
    rows.sections = {QStringList()};
    for (int i = 0; i < 40; ++i) rows.sections[0].append(QString::number(i));
    table.show();
    table.reloadData();
    settle();
    auto* scroll = table.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());
    const int view = scroll->viewport()->width();
    ASSERT_LT(view, 390);

    table.hide();
    rows.sections[0].append(QStringLiteral("40"));
    table.reloadData();
    table.show();
    settle();
    EXPECT_EQ(table.contentSize().width(), view);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, 0})->width(), view);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
}

TEST_F(TableViewTest, tapsAndRowActionsReachTheDataSource)
{
    table.reloadData();
    table.show();
    QWidget* cell = table.cellForRowAtIndexPath({0, 2});
    tap(cell, QPoint(20, 20));
    EXPECT_EQ(rows.selected, (QList<IndexPath>{{0, 2}}));
    ASSERT_TRUE(table.performEditAction({0, 0}, QStringLiteral("删除")));
    EXPECT_EQ(rows.sections[0], (QStringList{"b", "c"}));
    EXPECT_FALSE(table.performEditAction({0, 0}, QStringLiteral("解绑")));
}

TEST_F(TableViewTest, refreshHeaderAndFooterRunOnceUntilEnded)
{
    int pulls = 0, loads = 0;
    RefreshControl* header = table.setRefreshHeader([&] { ++pulls; });
    RefreshControl* footer = table.setRefreshFooter([&] { ++loads; });
    table.reloadData();
    // The first row sits under the refresh action.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).top(), 44 + 10);
    header->trigger();
    header->trigger();   // still refreshing: not again
    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(header->isRefreshing());
    header->endRefreshing();
    header->trigger();
    EXPECT_EQ(pulls, 2);
    footer->trigger();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_FALSE(header->displayText() == footer->displayText());
}

// The load-more row stands below rows only: an empty list offers nothing to load (it
// stood above the list's empty notice), and the offer comes back with the rows.
TEST_F(TableViewTest, TheLoadMoreRowShowsOnlyBelowRows)
{
    table.setRefreshFooter([] {});
    table.show();
    const auto offered = [&] {
        for (auto* b : table.findChildren<Button*>())
            if (b->isVisible() && b->title() == QStringLiteral("加载更多")) return true;
        return false;
    };
    table.reloadData();
    EXPECT_TRUE(offered()) << "with rows";
    const auto kept = rows.sections;
    rows.sections = {QStringList()};
    table.reloadData();
    EXPECT_FALSE(offered()) << "an empty list";
    rows.sections = kept;
    table.reloadData();
    EXPECT_TRUE(offered()) << "rows again";
}

// A list that has loaded all it has hides the load-more words: its footer then draws
// nothing at all under the rows (no lone glyph), while a pull that loads shows it works.
TEST_F(TableViewTest, AFullyLoadedListEndsWithoutAFooterGlyph)
{
    int loads = 0;
    RefreshControl* footer = table.setRefreshFooter([&] { ++loads; });
    table.show();
    table.reloadData();
    const auto shownTitles = [&] {
        QStringList titles;
        for (auto* b : table.findChildren<Button*>())
            if (b->isVisible() && !b->title().isEmpty()) titles << b->title();
        return titles;
    };
    EXPECT_EQ(shownTitles(), QStringList{QStringLiteral("加载更多")}) << "more may follow";
    footer->setStateTextHidden(true);
    settle();
    EXPECT_EQ(footer->displayText(), QString());
    EXPECT_TRUE(shownTitles().isEmpty()) << "everything loaded";
    footer->trigger();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(footer->displayText(), QStringLiteral("…")) << "a pull shows it is loading";
    footer->endRefreshing();
    EXPECT_EQ(footer->displayText(), QString());
}

} // namespace

namespace {

// Rows out of sight take no updates, so a long board's tick does not repaint (or weigh)
// them; a row scrolled into sight takes updates again and repaints whole.
TEST_F(TableViewTest, OnlyRowsInSightTakeUpdates)
{
    rows.sections = {QStringList()};
    for (int i = 0; i < 40; ++i) rows.sections[0].append(QString::number(i));   // 60 px each
    table.show();
    table.reloadData();
    ASSERT_TRUE(pumpUntil([&] { return table.cellForRowAtIndexPath({0, 0}) && table.cellForRowAtIndexPath({0, 0})->isVisible(); }));
    const auto takesUpdates = [&](int row) { return table.cellForRowAtIndexPath({0, row})->updatesEnabled(); };
    EXPECT_TRUE(takesUpdates(0));
    EXPECT_TRUE(takesUpdates(9)) << "the row cut by the bottom edge is in sight";
    EXPECT_FALSE(takesUpdates(11));
    EXPECT_FALSE(takesUpdates(30));

    // A label changed out of sight keeps its text; the row takes updates once scrolled in.
    auto* far = qobject_cast<TableViewCell*>(table.cellForRowAtIndexPath({0, 30}));
    far->textLabel()->setText(QStringLiteral("changed"));
    table.scrollToRowAtIndexPath({0, 30});
    settle();
    EXPECT_TRUE(takesUpdates(30));
    EXPECT_FALSE(takesUpdates(0)) << "the rows scrolled away stop taking updates";
    EXPECT_EQ(textOf(table, {0, 30}), QStringLiteral("changed"));

    // A reload lays the rows out again from where the list stands.
    table.setContentOffset({0, 0});
    table.reloadData();
    settle();
    EXPECT_TRUE(takesUpdates(0));
    EXPECT_FALSE(takesUpdates(30));
}

} // namespace

namespace {

// A long list of sections with headers, rows of two kinds (plain rows reused as "row",
// taller detail rows reused as "detail") and uneven heights: what the scrolling tests walk.
class LongList : public TableViewDataSource {
public:
    static constexpr int kSections = 12;
    static constexpr int kRowsPerSection = 25;
    LongList()
    {
        for (int s = 0; s < kSections; ++s) {
            QStringList rows;
            for (int r = 0; r < kRowsPerSection; ++r) rows.append(QStringLiteral("%1.%2").arg(s).arg(r));
            texts.append(rows);
        }
    }
    static bool isDetail(const IndexPath& ip) { return ip.row % 5 == 4; }
    int numberOfSectionsInTableView(TableView*) override { return texts.size(); }
    int numberOfRowsInSection(TableView*, int s) override { return texts[s].size(); }
    QWidget* cellForRowAtIndexPath(TableView* t, const IndexPath& ip) override
    {
        const QString identifier = isDetail(ip) ? QStringLiteral("detail") : QStringLiteral("row");
        auto* cell = qobject_cast<TableViewCell*>(t->dequeueReusableCell(identifier));
        if (!cell) {
            cell = new TableViewCell(identifier);
            ++made[identifier];
        }
        ++asked;
        cell->textLabel()->setText(texts[ip.section][ip.row]);
        return cell;
    }
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& ip) override { return isDetail(ip) ? 90 : 44 + ip.row % 3; }
    qreal heightForHeaderInSection(TableView*, int) override { return 28; }
    QWidget* viewForHeaderInSection(TableView*, int s) override
    {
        auto* header = new Label(QStringLiteral("section %1").arg(s));
        header->setObjectName(QStringLiteral("header%1").arg(s));
        return header;
    }
    QList<QStringList> texts;
    QHash<QString, int> made;
    int asked = 0;
};

class LongTableTest : public ::testing::Test {
protected:
    static constexpr int kHeight = 500;
    static void SetUpTestSuite() { ensureApplication(); }
    LongTableTest()
    {
        table.resize(390, kHeight);
        table.setDataSource(&list);
        table.show();
        table.reloadData();
        settle();
    }
    // The rows any part of which is in view now.
    QList<IndexPath> rowsInView() const
    {
        const QRect view(table.contentOffset(), QSize(390, kHeight));
        QList<IndexPath> out;
        for (int s = 0; s < table.numberOfSections(); ++s)
            for (int r = 0; r < table.numberOfRowsInSection(s); ++r)
                if (table.rectForRowAtIndexPath({s, r}).intersects(view)) out.append({s, r});
        return out;
    }
    // Every row in view has a live cell, at the row's place, showing the row's text now.
    void expectRowsInViewShowTheirContent() const
    {
        for (const IndexPath& ip : rowsInView()) {
            auto* cell = qobject_cast<TableViewCell*>(table.shownCellForRowAtIndexPath(ip));
            ASSERT_TRUE(cell) << "row " << ip.section << "." << ip.row << " in view has no cell";
            EXPECT_TRUE(cell->isVisible());
            EXPECT_EQ(cell->geometry(), table.rectForRowAtIndexPath(ip));
            EXPECT_EQ(cell->textLabel()->text(), list.texts[ip.section][ip.row]);
            bool found = false;
            EXPECT_EQ(table.indexPathForCell(cell, &found), ip);
            EXPECT_TRUE(found);
        }
    }
    // The most cells a band of a screen above and below the view can hold, plus the two
    // rows cut by its edges.
    int bandLimit() const { return 3 * qMax(kHeight, TableView::kBandScreenHeight) / 44 + 2; }
    static int flat(const IndexPath& ip) { return ip.section * LongList::kRowsPerSection + ip.row; }

    LongList list;
    TableView table;
};

// Down a viewport at a time, then back up: each row comes into view once per way, in
// order, showing its own text, and the cells alive stay within the band.
TEST_F(LongTableTest, ScrollingDownAndBackShowsEveryRowOnceInOrder)
{
    const int total = LongList::kSections * LongList::kRowsPerSection;
    ASSERT_GT(table.contentSize().height(), 20 * kHeight);
    for (const bool down : {true, false}) {
        QList<int> seen;
        const int last = table.contentSize().height() - kHeight;
        for (int y = down ? 0 : last;; y += down ? kHeight / 2 : -kHeight / 2) {
            table.setContentOffset({0, qBound(0, y, last)});
            settle();
            ASSERT_EQ(table.contentOffset().y(), qBound(0, y, last));
            expectRowsInViewShowTheirContent();
            QList<IndexPath> shown = rowsInView();
            if (!down) std::reverse(shown.begin(), shown.end());
            for (const IndexPath& ip : shown)
                if (!seen.contains(flat(ip))) seen.append(flat(ip));
            EXPECT_LE(table.visibleCells().size(), bandLimit());
            if (down ? y >= last : y <= 0) break;
        }
        QList<int> expected;
        for (int i = 0; i < total; ++i) expected.append(down ? i : total - 1 - i);
        EXPECT_EQ(seen, expected) << (down ? "down" : "up");
    }
    // Cells were made for a band, not for the list, and each kind came from its own pool.
    EXPECT_LE(list.made.value(QStringLiteral("row")) + list.made.value(QStringLiteral("detail")), bandLimit());
    for (QWidget* w : table.visibleCells()) {
        bool found = false;
        const IndexPath ip = table.indexPathForCell(w, &found);
        ASSERT_TRUE(found);
        EXPECT_EQ(qobject_cast<TableViewCell*>(w)->reuseIdentifier(),
                  LongList::isDetail(ip) ? QStringLiteral("detail") : QStringLiteral("row"));
    }
}

// The data source changes a row far from the view without a reload: the row shows its new
// text once it scrolls in, because it asks for its cell then.
TEST_F(LongTableTest, ARowChangedOutOfViewShowsItsNewTextWhenItScrollsIn)
{
    const IndexPath far{9, 3};
    ASSERT_EQ(table.shownCellForRowAtIndexPath(far), nullptr);
    list.texts[9][3] = QStringLiteral("changed");
    table.scrollToRowAtIndexPath(far);
    settle();
    auto* cell = qobject_cast<TableViewCell*>(table.shownCellForRowAtIndexPath(far));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("changed"));
    expectRowsInViewShowTheirContent();
    // Its section's header came with it, at its place above the first row.
    auto* header = table.findChild<QWidget*>(QStringLiteral("header9"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->geometry().bottom() + 1, table.rectForRowAtIndexPath({9, 0}).top());
}

// A reload asks for the cells of the band only, whatever the list holds.
TEST_F(LongTableTest, AReloadMakesCellsForTheBandOnly)
{
    table.setContentOffset({0, table.rectForRowAtIndexPath({6, 0}).top()});
    settle();
    list.asked = 0;
    table.reloadData();
    settle();
    EXPECT_GT(list.asked, kHeight / 90);
    EXPECT_LE(list.asked, bandLimit());
    expectRowsInViewShowTheirContent();
    EXPECT_EQ(table.shownCellForRowAtIndexPath({0, 0}), nullptr);
    EXPECT_EQ(table.shownCellForRowAtIndexPath({11, 24}), nullptr);
}

// Asking for a far row's cell makes it (callers act on rows out of view); the next layout
// pass hands it back to the pool, and the row asks again when it comes near.
TEST_F(LongTableTest, AFarRowsCellIsMadeOnRequestUntilTheNextLayoutPass)
{
    const IndexPath far{10, 1};
    auto* cell = qobject_cast<TableViewCell*>(table.cellForRowAtIndexPath(far));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), QStringLiteral("10.1"));
    EXPECT_EQ(cell->geometry(), table.rectForRowAtIndexPath(far));
    EXPECT_EQ(table.shownCellForRowAtIndexPath(far), cell);
    EXPECT_FALSE(cell->updatesEnabled()) << "out of view, it takes no updates";

    table.setContentOffset({0, 10});
    settle();
    EXPECT_EQ(table.shownCellForRowAtIndexPath(far), nullptr);
    bool found = true;
    table.indexPathForCell(cell, &found);
    EXPECT_FALSE(found) << "a pooled cell belongs to no row";
    EXPECT_EQ(table.cellForRowAtIndexPath({12, 0}), nullptr);
    EXPECT_EQ(table.cellForRowAtIndexPath({0, LongList::kRowsPerSection}), nullptr);
}

// A row whose text field holds the focus keeps its cell (and what was typed) while it is
// scrolled far away and back.
TEST_F(LongTableTest, TheCellHoldingTheFocusIsNotHandedBack)
{
    auto* cell = qobject_cast<TableViewCell*>(table.shownCellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(cell);
    auto* field = new QLineEdit(cell);
    field->setText(QStringLiteral("typed"));
    field->show();
    field->setFocus();
    ASSERT_EQ(table.window()->focusWidget(), field);

    table.scrollToRowAtIndexPath({8, 0});
    settle();
    EXPECT_EQ(table.shownCellForRowAtIndexPath({0, 1}), cell);
    table.setContentOffset({0, 0});
    settle();
    EXPECT_EQ(table.shownCellForRowAtIndexPath({0, 1}), cell);
    EXPECT_EQ(field->text(), QStringLiteral("typed"));

    // Once the focus has gone, the row's cell goes back to the pool like any other.
    field->clearFocus();
    table.setFocus();
    table.scrollToRowAtIndexPath({8, 0});
    settle();
    EXPECT_EQ(table.shownCellForRowAtIndexPath({0, 1}), nullptr);
}

// An order form above a list that refreshes on its own (holdings, orders): the form's row
// has a cell of its own, handed out again at each reload.
class FormOverRows : public TableViewDataSource {
public:
    int formRows = 1;
    int listRows = 2;
    QPointer<TableViewCell> form;
    QPointer<QLineEdit> price;
    int numberOfSectionsInTableView(TableView*) override { return 2; }
    int numberOfRowsInSection(TableView*, int s) override { return s == 0 ? formRows : listRows; }
    QWidget* cellForRowAtIndexPath(TableView* t, const IndexPath& ip) override
    {
        const QString identifier = ip.section == 0 ? QStringLiteral("form") : QStringLiteral("row");
        auto* cell = qobject_cast<TableViewCell*>(t->dequeueReusableCell(identifier));
        if (!cell) cell = new TableViewCell(identifier);
        if (ip.section == 0 && !form) {
            form = cell;
            price = new QLineEdit(cell);
            price->setGeometry(10, 10, 200, 30);
        }
        if (ip.section == 1) cell->textLabel()->setText(QStringLiteral("holding %1").arg(ip.row));
        return cell;
    }
    qreal heightForRowAtIndexPath(TableView*, const IndexPath& ip) override { return ip.section == 0 ? 120 : 44; }
};

// A trader typing a price while the list under the form reloads goes on typing there: the
// reload neither takes the focus from the field nor ends its edit. A field whose row goes
// away in the reload loses the focus to the table, which keeps the list where it was.
TEST(TableViewEditingTest, AReloadLeavesTheFieldBeingTypedInEditing)
{
    ensureApplication();
    FormOverRows rows;
    TableView table;
    table.resize(390, 600);
    table.setDataSource(&rows);
    table.show();
    table.reloadData();
    settle();
    ASSERT_TRUE(rows.price);
    int ended = 0;
    QObject::connect(rows.price, &QLineEdit::editingFinished, [&] { ++ended; });
    const auto type = [&](char c) {
        QWidget* to = table.window()->focusWidget();
        ASSERT_TRUE(to);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QLatin1Char(c)));
        QApplication::sendEvent(to, &press);
    };
    rows.price->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(table.window()->focusWidget(), rows.price);
    type('2');

    rows.listRows = 5;   // the holdings came back with more lines
    table.reloadData();
    settle();
    EXPECT_EQ(table.window()->focusWidget(), rows.price);
    EXPECT_EQ(ended, 0) << "the edit went on";
    type('5');
    EXPECT_EQ(rows.price->text(), QStringLiteral("25"));

    rows.formRows = 0;
    table.reloadData();
    settle();
    EXPECT_EQ(table.window()->focusWidget(), &table);
    EXPECT_FALSE(rows.form && rows.form->isVisible());
}

// A selected row stays highlighted when its cell is handed back and the row comes again;
// a deselected one does not.
TEST_F(LongTableTest, SelectionOutlivesScrollingAway)
{
    table.selectRowAtIndexPath({0, 2});
    table.scrollToRowAtIndexPath({7, 0});
    settle();
    ASSERT_EQ(table.shownCellForRowAtIndexPath({0, 2}), nullptr);
    table.setContentOffset({0, 0});
    settle();
    auto* cell = qobject_cast<TableViewCell*>(table.shownCellForRowAtIndexPath({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isHighlighted());
    table.deselectRowAtIndexPath({0, 2});
    EXPECT_FALSE(cell->isHighlighted());
    table.scrollToRowAtIndexPath({7, 0});
    settle();
    table.setContentOffset({0, 0});
    settle();
    EXPECT_FALSE(qobject_cast<TableViewCell*>(table.shownCellForRowAtIndexPath({0, 2}))->isHighlighted());
}

} // namespace
