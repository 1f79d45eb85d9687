/*
 * Checks two pickers, a plain wheel picker and a date picker that shows its value on such a wheel.
 * The wheel asks its data source for row counts and titles and tells it about moves made through
 * the user path, while moves made by code stay silent. The date picker turns the chosen rows into
 * a date, fits it to the calendar and the range, and signals the change. Each test creates the
 * application first, because Qt widgets need one.
 */
#include "UiTestSupport.h"

#include "platform/ui/PickerView.h"

using namespace qorv;
using namespace qorv::test;

namespace {

class Items : public PickerViewDataSource {
public:
    QStringList items{"一", "二", "三"};
    // Rows in the order they were reported, so a test can check both which moves arrived and how
    // many.
    QList<int> reported;
    int numberOfRowsInComponent(PickerView*, int) override { return items.size(); }
    QString titleForRow(PickerView*, int row, int) override { return items[row]; }
    void didSelectRow(PickerView*, int row, int) override { reported.append(row); }
};

TEST(PickerViewTest, onlyTheUsersMovesAreReported)
{
    ensureApplication();
    Items items;
    PickerView picker;
    picker.resize(300, 200);
    picker.setDataSource(&items);
    picker.selectRow(2, 0);
    EXPECT_EQ(picker.selectedRowInComponent(0), 2);
    EXPECT_TRUE(items.reported.isEmpty());
    picker.userSelectRow(0, 0);
    picker.userSelectRow(0, 0);    // no move, no report
    picker.userSelectRow(9, 0);    // past the end: the last row
    // Three user calls leave two entries: the repeated 0 is no move, and 9 is cut to the last row,
    // 2.
    EXPECT_EQ(items.reported, (QList<int>{0, 2}));
    EXPECT_EQ(picker.selectedTitle(0), QStringLiteral("三"));
    // A click one row below the middle moves the wheel one row on.
    picker.selectRow(0, 0);
    // The picker is 200 high, so its middle is y = 100, and a click at 135 lands on the row below.
    tap(&picker, QPoint(150, 100 + 35));
    EXPECT_EQ(picker.selectedRowInComponent(0), 1);
    // Unlike userSelectRow, which cuts 9 down to the last row, selectRow ignores a row out of
    // range.
    picker.selectRow(7, 0);        // not a row: nothing changes
    EXPECT_EQ(picker.selectedRowInComponent(0), 1);
}

TEST(PickerViewTest, datePickerKeepsTheUsersChoiceInsideTheRange)
{
    ensureApplication();
    DatePicker picker;
    picker.setMode(DatePicker::Mode::Date);
    picker.setMinimumDate(QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
    picker.setMaximumDate(QDateTime(QDate(2025, 10, 20), QTime(23, 59)));
    picker.setDate(QDateTime(QDate(2024, 5, 31), QTime(9, 30)));
    EXPECT_EQ(picker.wheel()->selectedTitle(0), QStringLiteral("2024年"));
    EXPECT_EQ(picker.wheel()->selectedTitle(2), QStringLiteral("31日"));
    QList<QDateTime> changes;
    QObject::connect(&picker, &DatePicker::dateChanged, &picker, [&](const QDateTime& d) { changes.append(d); });
    // June has 30 days: the day follows the month's end.
    picker.wheel()->userSelectRow(5, 1);
    // Rows count from 0, so month row 5 is June, and 31 May becomes 30 June.
    EXPECT_EQ(picker.date().date(), QDate(2024, 6, 30));
    // Past the maximum: back to its edge, wheels included.
    picker.wheel()->userSelectRow(2, 0);
    // Year row 2 is 2025, as the years start at the minimum's 2023. 30 June 2025 is still in
    // range; the next move runs into the maximum.
    picker.wheel()->userSelectRow(11, 1);
    EXPECT_EQ(picker.date().date(), QDate(2025, 10, 20));
    EXPECT_EQ(picker.wheel()->selectedTitle(1), QStringLiteral("10月"));
    // One signal for each user move, with none added when the date is pulled back to the maximum.
    EXPECT_EQ(changes.size(), 3);

    DatePicker clock;
    clock.setMode(DatePicker::Mode::Time);
    clock.setDate(QDateTime(QDate(2024, 1, 2), QTime(8, 5)));
    clock.wheel()->userSelectRow(14, 0);
    EXPECT_EQ(clock.date().time(), QTime(14, 5));
    // Moving the hour leaves the minute at 5, shown with two digits.
    EXPECT_EQ(clock.wheel()->selectedTitle(1), QStringLiteral("05"));
}

} // namespace
