// The date-range list: what a search sends, what it refuses, how pages join, and which
// replies it drops.
#include "TradeKit/DateRangeList.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "support/UiTestSupport.h"

#include <gtest/gtest.h>

using namespace qorv;
using namespace qorv::test;

namespace {

QVariantMap pageRow(const QString& id)
{
    return {{QStringLiteral("id"), id}};
}

QStringList ids(const QList<QVariantMap>& rows)
{
    QStringList out;
    for (const auto& r : rows) out << r.value(QStringLiteral("id")).toString();
    return out;
}

} // namespace

// Pages under a marker: a first page replaces, a later one appends, an empty page keeps
// the marker, a page of an older start is dropped.
TEST(PagedRows, PagesJoinUnderTheirMarker)
{
    PagedRows paged;
    EXPECT_EQ(paged.marker(), QStringLiteral("0"));
    const auto first = paged.generation();
    ASSERT_TRUE(paged.apply(first, QStringLiteral("0"), {pageRow("1"), pageRow("2")}, QStringLiteral("2")));
    EXPECT_EQ(paged.marker(), QStringLiteral("2"));
    ASSERT_TRUE(paged.apply(first, QStringLiteral("2"), {pageRow("3")}, QStringLiteral("3")));
    EXPECT_EQ(ids(paged.rows()), (QStringList{"1", "2", "3"}));

    // The page after the last has no rows: the rows and the marker stay.
    ASSERT_TRUE(paged.apply(first, QStringLiteral("3"), {}, QString()));
    EXPECT_EQ(paged.marker(), QStringLiteral("3"));
    EXPECT_EQ(paged.rows().size(), 3);

    // A restart asks the first page again; the rows stay until it comes, and a page of
    // the earlier start arriving late changes nothing.
    const auto second = paged.restart();
    EXPECT_EQ(paged.marker(), QStringLiteral("0"));
    EXPECT_EQ(paged.rows().size(), 3);
    EXPECT_FALSE(paged.apply(first, QStringLiteral("3"), {pageRow("4")}, QStringLiteral("4")));
    EXPECT_EQ(paged.marker(), QStringLiteral("0"));
    ASSERT_TRUE(paged.apply(second, QStringLiteral("0"), {pageRow("9")}, QStringLiteral("9")));
    EXPECT_EQ(ids(paged.rows()), QStringList{"9"});

    // A first page without rows empties the list.
    const auto third = paged.restart();
    ASSERT_TRUE(paged.apply(third, QStringLiteral("0"), {}, QString()));
    EXPECT_TRUE(paged.rows().isEmpty());
}

namespace {

class DateRangeListTest : public QorvTest {
protected:
    void SetUp() override
    {
        QorvTest::SetUp();
        DateRangeList::Spec spec{Bundle(QStringLiteral("TradeKitBundle"))};
        spec.noDataKey = QStringLiteral("listIsEmptyKey");
        spec.filterTitles = {QStringLiteral("全部"), QStringLiteral("入金"), QStringLiteral("出金")};
        spec.refuse = [this](const QString& text) { refusals << text; };
        spec.send = [this](const DateRangeList::Criteria& c) {
            sent << c;
            return sends;
        };
        list = std::make_unique<DateRangeList>(std::move(spec));
        list->resize(390, 700);
        list->resetFields(QDate(2024, 3, 2), QDate(2024, 3, 2));
        list->show();
        settle();
    }
    void TearDown() override
    {
        list.reset();
        settle();
        QorvTest::TearDown();
    }
    void dates(const char* start, const char* end)
    {
        list->startDateField()->setText(QString::fromLatin1(start));
        list->endDateField()->setText(QString::fromLatin1(end));
    }

    std::unique_ptr<DateRangeList> list;
    QList<DateRangeList::Criteria> sent;
    QStringList refusals;
    bool sends = true;
};

} // namespace

// Both fields start on the given day and the filter on its first title; the pickers end
// at the latest day.
TEST_F(DateRangeListTest, FieldsStartOnTheDayGiven)
{
    EXPECT_EQ(list->startDateField()->text(), QStringLiteral("2024-03-02"));
    EXPECT_EQ(list->endDateField()->text(), QStringLiteral("2024-03-02"));
    EXPECT_EQ(list->filterField()->text(), QStringLiteral("全部"));
    EXPECT_EQ(list->startPicker()->maximumDate().date(), QDate(2024, 3, 2));
    list->selectFilter(2);
    list->resetFields(QDate(2024, 5, 1), QDate(2024, 5, 3));
    EXPECT_EQ(list->filter(), 0);
    EXPECT_EQ(list->endPicker()->maximumDate().date(), QDate(2024, 5, 3));
}

// A start after the end is refused with the caller's text and sends nothing; equal dates
// are a search; dates that do not read send nothing either.
TEST_F(DateRangeListTest, DateOrder)
{
    const struct {
        const char *name, *start, *end;
        bool sent, refused;
    } rows[] = {
        {"start after end", "2024-03-02", "2024-03-01", false, true},
        {"equal dates", "2024-03-01", "2024-03-01", true, false},
        {"start before end", "2024-02-28", "2024-03-01", true, false},
        {"a date that does not read", "2024-13-01", "2024-03-01", false, false},
        {"an empty field", "", "2024-03-01", false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        sent.clear();
        refusals.clear();
        dates(r.start, r.end);
        EXPECT_EQ(list->search(), r.sent);
        EXPECT_EQ(sent.size(), r.sent ? 1 : 0);
        EXPECT_EQ(refusals, r.refused ? QStringList{QStringLiteral("startDate_endDate_error")} : QStringList());
    }
}

// A pull-up continues the search that made the list: its dates and filter, whatever the
// fields say now, with the marker of the last row; a new search starts again at "0" and
// replaces the list.
TEST_F(DateRangeListTest, PullUpContinuesTheSearchThatMadeTheList)
{
    EXPECT_FALSE(list->loadMore());   // nothing searched yet
    EXPECT_TRUE(sent.isEmpty());

    dates("2024-03-01", "2024-03-02");
    list->selectFilter(2);
    ASSERT_TRUE(list->search());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].marker, QStringLiteral("0"));
    EXPECT_EQ(sent[0].filter, 2);
    ASSERT_TRUE(list->applyPage(sent[0], {pageRow("7"), pageRow("12345")}, QStringLiteral("12345")));

    // New criteria typed, then a pull-up.
    dates("2024-01-01", "2024-01-31");
    list->selectFilter(1);
    ASSERT_TRUE(list->loadMore());
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].marker, QStringLiteral("12345"));
    EXPECT_EQ(sent[1].startDate, QStringLiteral("2024-03-01"));
    EXPECT_EQ(sent[1].endDate, QStringLiteral("2024-03-02"));
    EXPECT_EQ(sent[1].filter, 2);
    ASSERT_TRUE(list->applyPage(sent[1], {pageRow("12346")}, QStringLiteral("12346")));
    EXPECT_EQ(ids(list->rows()), (QStringList{"7", "12345", "12346"}));

    // The search takes the new criteria and replaces the list.
    ASSERT_TRUE(list->search());
    EXPECT_EQ(sent[2].marker, QStringLiteral("0"));
    EXPECT_EQ(sent[2].startDate, QStringLiteral("2024-01-01"));
    EXPECT_EQ(sent[2].filter, 1);
    ASSERT_TRUE(list->applyPage(sent[2], {pageRow("3")}, QStringLiteral("3")));
    EXPECT_EQ(ids(list->rows()), QStringList{"3"});
}

// A page that comes back after a newer search went out is dropped, whichever order the
// replies take.
TEST_F(DateRangeListTest, PageOfAnEarlierSearchIsDropped)
{
    ASSERT_TRUE(list->search());
    ASSERT_TRUE(list->applyPage(sent[0], {pageRow("1")}, QStringLiteral("1")));
    ASSERT_TRUE(list->loadMore());   // a pull-up under way
    dates("2024-02-01", "2024-03-01");
    ASSERT_TRUE(list->search());     // and a new search
    ASSERT_TRUE(list->applyPage(sent[2], {pageRow("50")}, QStringLiteral("50")));
    EXPECT_FALSE(list->applyPage(sent[1], {pageRow("2")}, QStringLiteral("2")));
    EXPECT_EQ(ids(list->rows()), QStringList{"50"});
    EXPECT_EQ(list->marker(), QStringLiteral("50"));
}

// The empty view follows the rows, with the caller's text; a refused or unsent request
// ends the pull's refreshing.
TEST_F(DateRangeListTest, EmptyViewAndRefreshing)
{
    EXPECT_EQ(list->noDataView()->label()->text(), QStringLiteral("listIsEmptyKey"));
    ASSERT_TRUE(list->search());
    list->applyPage(sent.last(), {}, QString());
    EXPECT_TRUE(list->noDataView()->isVisible());
    ASSERT_TRUE(list->search());
    list->applyPage(sent.last(), {pageRow("1")}, QStringLiteral("1"));
    EXPECT_FALSE(list->noDataView()->isVisible());

    RefreshControl* footer = list->tableView()->refreshFooter();
    footer->trigger();
    EXPECT_TRUE(footer->isRefreshing());
    list->applyPage(sent.last(), {}, QString());
    EXPECT_FALSE(footer->isRefreshing());

    sends = false;
    footer->trigger();
    EXPECT_FALSE(footer->isRefreshing());
    dates("2024-03-02", "2024-03-01");
    RefreshControl* header = list->tableView()->refreshHeader();
    header->trigger();
    EXPECT_FALSE(header->isRefreshing());
}

// A list answered whole offers no pull-up: nothing asks for a next page.
TEST(DateRangeListWhole, NoPullUp)
{
    DateRangeList::Spec spec{Bundle(QStringLiteral("TradeKitBundle"))};
    int sent = 0;
    spec.send = [&sent](const DateRangeList::Criteria&) {
        ++sent;
        return true;
    };
    spec.pages = false;
    DateRangeList list(std::move(spec));
    EXPECT_EQ(list.tableView()->refreshFooter(), nullptr);
    EXPECT_NE(list.tableView()->refreshHeader(), nullptr);
    ASSERT_TRUE(list.search());
    EXPECT_EQ(sent, 1);
}

// The bar's underline may stand short of its title on either side.
TEST(TitleTabBarInset, UnderlineShortOfItsTitle)
{
    const struct {
        qint64 index;
        QRect rect;
    } cases[] = {{0, QRect(10, 37, 110, 2)}, {1, QRect(140, 37, 110, 2)}, {2, QRect(270, 37, 110, 2)}};
    for (const auto& c : cases) EXPECT_EQ(TitleTabBar::underlineRect(390, c.index, 3, 10), c.rect) << c.index;
}
