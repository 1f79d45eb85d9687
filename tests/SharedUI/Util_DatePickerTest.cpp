/*
 * Exercises two bottom sheets, one choosing a date and one choosing an item from a list, by moving
 * their wheels and clicking their buttons as a user would. Both report through a delegate, and the
 * Results recorder keeps every answer in order, so a test can check what was reported and also
 * that nothing was. The panel rectangles assume a window 390 wide and 844 high. Closing a sheet
 * takes effect at once in isShown, while the slide-out needs settle before visibility and dimming
 * are checked.
 */
#include "KitTestSupport.h"

#include "SharedUI/Util_DatePicker.h"
#include "SharedUI/Util_PickerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/DateFormat.h"

#include <QRegularExpression>

using namespace qorv;
using namespace qorv::test;

namespace {

// Serves as delegate for both sheets. Answers are appended, never overwritten, so a duplicate or
// unwanted report shows up in the lists.
class Results : public Util_DatePickerDelegate, public Util_PickerViewDelegate {
public:
    QStringList dates;
    QList<QPair<int, QString>> items;
    // While false, the title callback answers nullopt and the sheet falls back to its own data
    // strings; while true, row 1 is titled "第2项".
    bool titles = false;
    void util_datePicker(Util_DatePicker*, const QString& resultDate) override { dates.append(resultDate); }
    void util_pickerView(Util_PickerView*, int row, const QString& result) override { items.append({row, result}); }
    std::optional<QString> util_pickerView_titleForRow(Util_PickerView*, int row) override
    {
        if (!titles) return std::nullopt;
        return QStringLiteral("第%1项").arg(row + 1);
    }
};

class Util_DatePickerTest : public KitTest {
protected:
    // The limits cut the first and last years short: 2023 starts at month 03 and 2025 ends at
    // month 10, while 2024 is whole. That gives the wheel test one year for each kind of
    // correction and one without any. The limits are set before show, which builds the wheels from
    // them.
    Util_DatePicker* yearMonth()
    {
        auto* picker = new Util_DatePicker(QDateTime(QDate(2024, 12, 5), QTime(8, 0)), 3);
        picker->minDate = QDateTime(QDate(2023, 3, 1), QTime(0, 0));
        picker->maxDate = QDateTime(QDate(2025, 10, 31), QTime(0, 0));
        picker->setDelegate(&results);
        picker->show();
        return picker;
    }
    Results results;
};

TEST_F(Util_DatePickerTest, defaultsAreNowAndAThousandYearsBackAndFiveHundredOn)
{
    // An invalid date with no limits set makes the picker fill in all three values itself.
    auto* picker = new Util_DatePicker(QDateTime(), 1);
    const QDateTime before = QDateTime::currentDateTime();
    picker->show();
    // The picker reads the time on its own, a moment away from the test's reading, hence the five
    // seconds of tolerance. The limits are then compared with the picker's own date, so they can
    // be exact even around midnight.
    EXPECT_LE(qAbs(picker->date.secsTo(before)), 5);
    EXPECT_EQ(picker->minDate.date(), picker->date.date().addYears(-1000));
    EXPECT_EQ(picker->maxDate.date(), picker->date.date().addYears(500));
    EXPECT_EQ(picker->datePicker()->date(), picker->date);
    // Slid in over the key window: panel at the bottom, cover dimmed.
    EXPECT_EQ(picker->parentWidget(), window.get());
    // The panel's top edge lies at 844 - 240 = 604.
    EXPECT_EQ(picker->pickerBackView()->geometry(), QRect(0, 844 - 240, 390, 240));
    EXPECT_DOUBLE_EQ(picker->coverOpacity(), 0.3);
    EXPECT_EQ(Util_DatePicker::panelHeightForScreenHeight(812), 274);
    EXPECT_EQ(Util_DatePicker::panelHeightForScreenHeight(844), 240);
}

TEST_F(Util_DatePickerTest, yearMonthWheelKeepsTheChoiceInsideTheLimits)
{
    Util_DatePicker* picker = yearMonth();
    EXPECT_EQ(picker->yearArray(), (QStringList{"2023", "2024", "2025"}));
    EXPECT_EQ(picker->monthArray().first(), QStringLiteral("01"));
    // All twelve months stay on the wheel even in the cut years; the limits act by moving the
    // selection, not by shortening the list.
    EXPECT_EQ(picker->monthArray().size(), 12);
    EXPECT_EQ(picker->selectYear, QStringLiteral("2024"));
    EXPECT_EQ(picker->selectMonth, QStringLiteral("12"));
    EXPECT_EQ(picker->pickerView()->selectedTitle(0), QStringLiteral("2024年"));
    PickerView* wheel = picker->pickerView();

    wheel->userSelectRow(2, 0);   // 2025 with "12": back to "10"
    EXPECT_EQ(picker->selectMonth, QStringLiteral("10"));
    EXPECT_EQ(wheel->selectedTitle(1), QStringLiteral("10月"));
    wheel->userSelectRow(0, 1);   // "01" in 2025 stays
    wheel->userSelectRow(0, 0);   // 2023 with "01": up to "03"
    EXPECT_EQ(picker->selectMonth, QStringLiteral("03"));
    // Back to the whole year first: in 2023 the next choice of "01" would be pushed up to "03"
    // again.
    wheel->userSelectRow(1, 0);
    wheel->userSelectRow(0, 1);   // "01" in 2024 stays
    EXPECT_EQ(picker->selectMonth, QStringLiteral("01"));

    // Rows count from 0, so row 4 is "05" and the answer becomes "2024-05".
    wheel->userSelectRow(4, 1);
    picker->doneButton()->click();
    // Comparing the whole list also proves that the wheel moves before the click reported nothing.
    EXPECT_EQ(results.dates, QStringList{"2024-05"});
    EXPECT_FALSE(picker->isShown());
    settle();
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(Util_DatePickerTest, resultFormats)
{
    auto* picker = new Util_DatePicker(QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9)), 1);
    picker->setDelegate(&results);
    picker->formatterStr = QStringLiteral("yyyyMMdd");
    picker->show();
    picker->doneButton()->click();
    ASSERT_EQ(results.dates.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}$")).match(results.dates[0]).hasMatch()) << results.dates[0].toStdString();
    EXPECT_EQ(results.dates[0], QStringLiteral("20240517"));

    // Empty format: the default with the 12-hour "hh".
    auto* clock = new Util_DatePicker(QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9)), 2);
    clock->setDelegate(&results);
    clock->formatterStr = QStringLiteral("");
    clock->show();
    clock->doneButton()->click();
    // 14:05:09 comes out as 02:05:09, because "hh" counts twelve hours and the format has no mark
    // for morning or afternoon. The check below shows that "HH" keeps 14.
    EXPECT_EQ(results.dates.last(), QStringLiteral("2024-05-17 02:05:09"));
    EXPECT_EQ(DateFormat::format(QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9)), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
              QStringLiteral("2024-05-17 14:05:09"));
}

TEST_F(Util_DatePickerTest, cancelAndTouchesOutsideThePanelCloseWithoutAnswer)
{
    Util_DatePicker* picker = yearMonth();
    press(picker, picker->pickerBackView()->geometry().center());   // on the panel: stays
    EXPECT_TRUE(picker->isShown());
    press(picker, QPoint(100, 100));                                 // on the dimmed area: goes
    EXPECT_FALSE(picker->isShown());
    settle();
    EXPECT_DOUBLE_EQ(picker->coverOpacity(), 0);
    picker->show();   // and can come back
    EXPECT_TRUE(picker->isShown());
    picker->cancleButton()->click();
    EXPECT_FALSE(picker->isShown());
    // The sheet was closed twice, by a touch outside and by the cancel button, and neither
    // reported a date.
    EXPECT_TRUE(results.dates.isEmpty());
}

TEST_F(Util_DatePickerTest, itemSheetReportsTheRowUnderTheSelection)
{
    auto* picker = new Util_PickerView;
    picker->setDelegate(&results);
    picker->showInView(nullptr);   // nothing to choose: nothing shown
    EXPECT_FALSE(picker->isShown());

    picker->setDataArray({QStringLiteral("黄金"), QStringLiteral("白银"), QStringLiteral("铂金")});
    picker->selectRow = 7;   // beyond the list: nothing preselected, index kept
    picker->showInView(nullptr);
    EXPECT_TRUE(picker->isShown());
    // selectRow is only the wish for the next showing, while index is the row in force. Row 7 of
    // three items is ignored, so index stays 0.
    EXPECT_EQ(picker->index, 0);
    EXPECT_EQ(picker->pickerView()->selectedRowInComponent(0), 0);
    EXPECT_EQ(picker->pickerBackView()->geometry(), QRect(0, 844 - 240, 390, 240));
    picker->pickerView()->userSelectRow(2, 0);
    EXPECT_EQ(picker->index, 2);
    picker->doneButton()->click();
    EXPECT_EQ(results.items, (QList<QPair<int, QString>>{{2, QStringLiteral("铂金")}}));

    // The same sheet is shown a second time, so index must now follow selectRow from 2 to 1.
    picker->selectRow = 1;
    results.titles = true;
    picker->showInView(screen.data());
    EXPECT_EQ(picker->parentWidget(), screen.data());
    EXPECT_EQ(picker->pickerView()->selectedTitle(0), QStringLiteral("第2项"));
    // Inside a given view the panel is placed from that view's height, not from the window's.
    EXPECT_EQ(picker->pickerBackView()->y(), screen->height() - 240);
    picker->doneButton()->click();
    // The delegate's title is reported as well as displayed; the data string "白银" of the same row
    // is not.
    EXPECT_EQ(results.items.last(), qMakePair(1, QStringLiteral("第2项")));
    EXPECT_EQ(Util_PickerView::panelHeightForStatusBar(44), 274);
    EXPECT_EQ(Util_PickerView::panelHeightForStatusBar(20), 240);
}

TEST_F(Util_DatePickerTest, alertHelperRunsItsBlock)
{
    int done = 0;
    Util_DatePicker::sky_showAlertWithController(screen.data(), QStringLiteral("开始日期不能晚于结束日期"), QStringLiteral("知道了"), [&] { ++done; });
    AlertController* alert = AlertController::topAlert();
    ASSERT_NE(alert, nullptr);
    // The caller passes only the message and the button's text; this title comes from the helper.
    EXPECT_EQ(alert->title(), QStringLiteral("提示"));
    alert->pressAction(QStringLiteral("知道了"));
    EXPECT_EQ(done, 1);
}

} // namespace
