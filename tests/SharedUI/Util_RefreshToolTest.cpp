/*
 * Checks how a paging helper classifies each reply, moves its lower and upper keys and joins the
 * new rows to those shown, and how it puts an empty-state picture and text on a table. For paging,
 * util_handleStandValue comes first: it settles the refresh type and the keys, and util_handleData
 * then merges according to that state. The sign of pageSize gives the direction, positive for the
 * front and negative for the back, and its size tells a full page from a short one. The table
 * tests pass the row count by hand with each reload.
 */
#include "KitTestSupport.h"

#include "SharedUI/Util_RefreshTool.h"
#include "platform/ui/Style.h"

using namespace qorv;
using namespace qorv::test;

namespace {

// Consecutive numbers stand in for rows, so the order and origin of merged rows can be read from
// the values: range(120, 5) is 120 to 124.
QList<int> range(int from, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i) out.append(from + i);
    return out;
}

TEST(Util_RefreshToolTest, firstReplyIsAFirstPageWhateverTheDirection)
{
    // With no keys set yet, the sign of pageSize must not matter.
    for (int pageSize : {20, -20}) {
        Util_RefreshTool tool;
        tool.pageSize = pageSize;
        tool.replaceData = false;
        const QList<int> page = range(100, 20);
        tool.util_handleStandValue(QStringLiteral("100"), QStringLiteral("119"), page);
        EXPECT_EQ(tool.refreshType, Util_RefreshTool::FirstPage);
        EXPECT_EQ(tool.minValue, QStringLiteral("100"));
        EXPECT_EQ(tool.maxValue, QStringLiteral("119"));
        // The rows 1 to 3 are dropped although replaceData is false: a first page has nothing to
        // merge with.
        EXPECT_EQ(tool.util_handleData(range(1, 3), page), page);
    }
}

TEST(Util_RefreshToolTest, frontPagesMergeInFrontOrReplaceWhenFull)
{
    Util_RefreshTool tool;
    tool.replaceData = false;
    tool.minValue = QStringLiteral("100");
    tool.maxValue = QStringLiteral("119");
    // A marker value: it survives a merge and is cleared by a replacement, so it tells which of
    // the two happened.
    tool.standValue = QStringLiteral("s");
    const QList<int> shown = range(100, 20);

    // A short front page goes before the rows and moves only the upper key.
    QList<int> page = range(120, 5);
    // 5 rows are fewer than the page size of 20, so the page joins on to the rows shown without a
    // gap to allow for.
    tool.util_handleStandValue(QStringLiteral("120"), QStringLiteral("124"), page);
    EXPECT_EQ(tool.refreshType, Util_RefreshTool::FrontPage);
    EXPECT_EQ(tool.minValue, QStringLiteral("100"));
    EXPECT_EQ(tool.maxValue, QStringLiteral("124"));
    EXPECT_EQ(tool.standValue, QStringLiteral("s"));
    EXPECT_EQ(tool.util_handleData(shown, page), page + shown);

    // A full front page replaces the rows and moves both keys.
    page = range(200, 20);
    // 20 rows fill the page, so more rows may lie between 119 and 200; merging could hide that
    // gap.
    tool.util_handleStandValue(QStringLiteral("200"), QStringLiteral("219"), page);
    EXPECT_EQ(tool.minValue, QStringLiteral("200"));
    EXPECT_EQ(tool.maxValue, QStringLiteral("219"));
    EXPECT_TRUE(tool.standValue.isNull());
    EXPECT_EQ(tool.util_handleData(shown, page), page);

    // An empty page leaves the rows as they were.
    tool.util_handleStandValue(QString(), QString(), QList<int>{});
    EXPECT_EQ(tool.maxValue, QStringLiteral("219"));
    EXPECT_EQ(tool.util_handleData(shown, QList<int>{}), shown);
}

TEST(Util_RefreshToolTest, replacingFrontPagesTakeTheUpperKeyEvenWhenNil)
{
    Util_RefreshTool tool;   // replaceData YES, pageSize 20
    tool.minValue = QStringLiteral("1");
    tool.maxValue = QStringLiteral("9");
    tool.standValue = QStringLiteral("s");
    // Three rows are a short page, yet replaceData alone makes it a replacement. The null upper
    // key is stored as it comes, while the lower key keeps "1" and ignores the "10" of the reply.
    tool.util_handleStandValue(QStringLiteral("10"), QString(), range(10, 3));
    EXPECT_EQ(tool.refreshType, Util_RefreshTool::FrontPage);
    EXPECT_TRUE(tool.maxValue.isNull());
    EXPECT_EQ(tool.minValue, QStringLiteral("1"));
    EXPECT_TRUE(tool.standValue.isNull());
    EXPECT_EQ(tool.util_handleData(range(1, 9), range(10, 3)), range(10, 3));
}

TEST(Util_RefreshToolTest, backPagesAppendAndMoveOnlyTheLowerKey)
{
    Util_RefreshTool tool;
    tool.replaceData = false;
    tool.pageSize = -20;
    tool.minValue = QStringLiteral("100");
    tool.maxValue = QStringLiteral("119");
    const QList<int> page = range(80, 20);
    // A full page, yet it is appended: the rule that a full page replaces the rows holds for the
    // front only.
    tool.util_handleStandValue(QStringLiteral("80"), QStringLiteral("99"), page);
    EXPECT_EQ(tool.refreshType, Util_RefreshTool::BackPage);
    EXPECT_EQ(tool.minValue, QStringLiteral("80"));
    EXPECT_EQ(tool.maxValue, QStringLiteral("119"));
    EXPECT_EQ(tool.util_handleData(range(100, 20), page), range(100, 20) + page);
    EXPECT_EQ(tool.util_handleData(range(100, 20), QList<int>{}), range(100, 20));

    // The reset also turns the direction round, from -20 back to the default of 20.
    tool.util_resetRefreshParameters();
    EXPECT_EQ(tool.refreshType, Util_RefreshTool::FirstPage);
    EXPECT_EQ(tool.pageSize, 20);
    EXPECT_TRUE(tool.minValue.isNull());
    EXPECT_TRUE(tool.maxValue.isNull());
}

class Util_RefreshToolTableTest : public KitTest {
protected:
    // Its row count is set by the test separately from the count passed to the reload calls, so
    // the two can differ.
    struct Source : TableViewDataSource {
        int rows = 0;
        int numberOfRowsInSection(TableView*, int) override { return rows; }
        QWidget* cellForRowAtIndexPath(TableView*, const IndexPath&) override { return new TableViewCell; }
    };
};

TEST_F(Util_RefreshToolTableTest, emptyPictureAndTextFollowTheRows)
{
    Source source;
    auto* table = new TableView(screen);
    table->setGeometry(0, 0, 390, 600);
    table->setDataSource(&source);
    Util_RefreshTool tool;
    RefreshControl* header = tool.util_headerRefreshWithBlock(table, [] {});
    EXPECT_TRUE(header->isStateTextHidden());
    EXPECT_TRUE(header->isLastUpdatedTimeHidden());
    // Starts a refresh so that the reload below has one to end.
    header->trigger();

    tool.util_reloadWithTableView(table, 0);
    EXPECT_FALSE(header->isRefreshing());   // the reload ends a running refresh
    EXPECT_EQ(tool.emptyImageView()->parentWidget(), table);
    // Placed from the table's middle at (195, 300): half of the width 185 is 92 in whole numbers,
    // giving x 103 and y 130. The picture ends at 215 and the text starts at 220, five below it.
    EXPECT_EQ(tool.emptyImageView()->geometry(), QRect(195 - 92, 300 - 170, 185, 85));
    EXPECT_FALSE(tool.emptyImageView()->image().isNull());
    EXPECT_EQ(tool.emptyLabel()->geometry(), QRect(30, 300 - 80, 330, 20));
    EXPECT_EQ(tool.emptyLabel()->text(), QStringLiteral("暂无数据"));
    EXPECT_EQ(tool.emptyLabel()->textColor(), Colors::rgb(139, 150, 166));
    EXPECT_TRUE(tool.emptyLabel()->isVisibleTo(table));

    source.rows = 2;
    tool.util_reloadWithTableView(table, 2);
    // The views are detached from the table but kept by the tool, which shows them again further
    // down.
    EXPECT_EQ(tool.emptyImageView()->parentWidget(), nullptr);
    EXPECT_EQ(tool.emptyLabel()->parentWidget(), nullptr);
    EXPECT_EQ(table->visibleCells().size(), 2);

    // As the footer: the empty view comes and goes, and can come back.
    source.rows = 0;
    tool.util_reloadFootWithTableView(table, 0);
    EXPECT_EQ(table->tableFooterView(), tool.emptyFooterView());
    EXPECT_EQ(tool.emptyImageView()->geometry(), QRect(195 - 92, 60, 185, 85));
    // The source still has no rows here; the count passed in decides whether the empty footer
    // stays.
    tool.util_reloadFootWithTableView(table, 1);
    EXPECT_NE(table->tableFooterView(), tool.emptyFooterView());
    settle();
    tool.util_reloadFootWithTableView(table, 0);
    EXPECT_EQ(table->tableFooterView(), tool.emptyFooterView());
    // A new title reaches the label already on show, without another reload.
    tool.setEmptyTitle(QStringLiteral("暂无委托"));
    EXPECT_EQ(tool.emptyLabel()->text(), QStringLiteral("暂无委托"));
}

} // namespace
