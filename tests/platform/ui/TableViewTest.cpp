#include "UiTestSupport.h"

#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <QPointer>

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
