// The chart screens' tab header: gaps, scrolling and selection.
#include "ChartTestSupport.h"
#include "Quotation/Chart/Quotation_MinLineHeaderView.h"
#include "platform/ui/Label.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace qorv;
using namespace qorv::test;

namespace {

// Lays out a tab header with one, three and four labels and works out, from the label widths, the
// gap it has to use. The same header is then clicked and laid out again, while each tab's action
// writes its title into a list, so the list shows which actions ran and in what order.
class KLineHeaderTabsTest : public ChartFixture {};

TEST_F(KLineHeaderTabsTest, GapsAndSelection)
{
    struct Case {
        const char* name;
        QStringList tabs;
        int width;
    };
    const Case cases[] = {
        {"one tab sits half a 15-point gap in", {"资讯"}, 390},
        {"narrow tabs share the free width", {"资讯", "公告", "研报"}, 390},
        {"wide tabs scroll with 15-point gaps", {"第一个很长的栏目", "第二个很长的栏目", "第三个很长的栏目", "第四个很长的栏目"}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList ran;
        QList<Quotation_MinLineHeaderItem> items;
        // The list is captured by reference, so it is declared before the items and the header and
        // outlives both.
        for (const QString& t : c.tabs) items << Quotation_MinLineHeaderItem::initWithItemName(t, [&ran, t] { ran << t; });
        Quotation_MinLineHeaderView header(QRect(0, 0, c.width, 30));
        header.setItemArray(items);
        const auto& labels = header.labelArray();
        ASSERT_EQ(labels.size(), c.tabs.size());
        qreal total = 0;
        for (const Label* l : labels) total += l->width();
        const bool scrolls = total + 15 * qreal(labels.size()) > c.width;
        // There are as many gaps as tabs, since half a gap stands before the first and half after
        // the last. Three labels totalling 90 in a width of 390 get (390 - 90) / 3 = 100, with the
        // first at x 50.
        const qreal gap = labels.size() == 1 ? 15 : scrolls ? 15 : (c.width - total) / qreal(labels.size());
        EXPECT_EQ(header.margin(), gap);
        EXPECT_EQ(labels[0]->x(), int(gap / 2));
        for (qsizetype i = 1; i < labels.size(); ++i)
            EXPECT_NEAR(labels[i]->x() - (labels[i - 1]->x() + labels[i - 1]->width()), gap, 1.0);
        // The first tab is selected by the layout and its action has run once.
        EXPECT_EQ(header.selectedLabel(), labels[0]);
        EXPECT_EQ(ran, QStringList{c.tabs[0]});
        // A click on the tab that is already selected leaves the list at one entry.
        header.clickLabel(labels[0]);
        EXPECT_EQ(ran.size(), 1);
        if (labels.size() < 3) continue;
        header.clickLabel(labels[2]);
        EXPECT_EQ(ran.last(), c.tabs[2]);
        EXPECT_EQ(labels[2]->textColor(), header.selectColor());
        EXPECT_EQ(labels[0]->textColor(), header.normalColor());
        // Scrolled toward the middle, never past either end.
        const int offset = header.contentScrollView()->horizontalScrollBar()->value();
        EXPECT_GE(offset, 0);
        EXPECT_LE(offset, header.contentScrollView()->widget()->width() - c.width);
        // A relayout selects the first tab again and runs its action.
        header.layoutTabs();
        EXPECT_EQ(header.selectedLabel(), labels[0]);
        EXPECT_EQ(ran.last(), c.tabs[0]);
    }
}

} // namespace
