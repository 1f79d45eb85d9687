/*
 * Fills a bottom sheet with one of two wheels, chosen once in the constructor: the stock date
 * wheel, or for mode 3 a year and month wheel whose rows this class supplies. Range, format and
 * delegate are set after construction; show() then fills in missing dates, loads the wheel and
 * presents the sheet. In mode 3 the choice lives in selectYear and selectMonth, kept up to date by
 * didSelectRow(); in the other modes resultString() reads it from the wheel.
 */
#include "SharedUI/Util_DatePicker.h"

#include "platform/ui/AlertController.h"
#include "platform/ui/DateFormat.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

namespace qorv {

namespace {
Util_Sheet::Look dateLook()
{
    const qreal w = Screen::width();
    return {Util_DatePicker::panelHeightForScreenHeight(Screen::height()), QRectF(0, 0, 80, 44), QRectF(w - 80, 0, 80, 44), 18,
            Colors::rgb(0, 122, 255), Qt::AlignHCenter, Qt::AlignHCenter};
}
} // namespace

Util_DatePicker::Util_DatePicker(const QDateTime& initial, int initialMode)
    : Util_Sheet(dateLook()), date(initial), mode(initialMode)
{
    const QRectF wheel(0, kBarHeight, pickerBackView()->width(), kWheelHeight);
    // Only one of pickerView_ and datePicker_ is set, and show() branches on which one. Changing
    // mode later does not swap the wheel.
    if (mode == 3) {
        pickerView_ = new PickerView(pickerBackView());
        View::setFrame(pickerView_, wheel);
        View::setBackgroundColor(pickerView_, Colors::rgb(235, 235, 235));
        pickerView_->setRowFont(Fonts::boldSystem(18));
        pickerView_->setSelectionLineColor(Colors::black());
        pickerView_->setDataSource(this);
    } else {
        datePicker_ = new DatePicker(pickerBackView());
        View::setFrame(datePicker_, wheel);
        View::setBackgroundColor(datePicker_, Colors::rgb(235, 235, 235));
        // Other numbers keep the wheel's own default mode.
        if (mode >= 0 && mode <= 2) datePicker_->setMode(static_cast<DatePicker::Mode>(mode));
    }
}

QDateTime Util_DatePicker::sky_getNewDateFromDate(const QDateTime& d, int years)
{
    return d.addYears(years);
}

void Util_DatePicker::show()
{
    // The date is settled first because both default bounds are counted from it: 2024 gives the
    // years 1024 to 2524.
    if (!date.isValid()) date = QDateTime::currentDateTime();
    if (!minDate.isValid()) minDate = sky_getNewDateFromDate(date, -1000);
    if (!maxDate.isValid()) maxDate = sky_getNewDateFromDate(date, 500);
    if (datePicker_) {
        datePicker_->setMinimumDate(minDate);
        datePicker_->setMaximumDate(maxDate);
        datePicker_->setDate(date);
    } else if (pickerView_) {
        yearArray_.clear();
        for (int y = minDate.date().year(); y <= maxDate.date().year(); ++y) yearArray_.append(QString::number(y));
        monthArray_.clear();
        // All twelve months are listed whatever the year, so a month's row is its number less one;
        // didSelectRow() deals with the range.
        for (int m = 1; m <= 12; ++m) monthArray_.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        pickerView_->reloadAllComponents();
        const QString year = DateFormat::format(date, QStringLiteral("yyyy"));
        const QString month = DateFormat::format(date, QStringLiteral("MM"));
        // A date outside the range opens on the nearest year of the range.
        int yearRow = yearArray_.indexOf(year);
        // With years 2020 to 2024, a date in 2030 opens on row 4 and one in 2010 on row 0.
        if (yearRow < 0) yearRow = date < minDate ? 0 : int(yearArray_.size()) - 1;
        pickerView_->selectRow(yearRow, 0, true);
        pickerView_->selectRow(monthArray_.indexOf(month), 1, true);
        // resultString() reads these strings, not the wheel, so they must be set even if the user
        // confirms without turning it.
        selectYear = yearArray_.value(yearRow);
        selectMonth = month;
    }
    present(nullptr, height(), width());
}

int Util_DatePicker::numberOfRowsInComponent(PickerView*, int component)
{
    return component == 0 ? yearArray_.size() : monthArray_.size();
}

QString Util_DatePicker::titleForRow(PickerView*, int row, int component)
{
    return component == 0 ? QStringLiteral("%1年").arg(yearArray_.value(row)) : QStringLiteral("%1月").arg(monthArray_.value(row));
}

qreal Util_DatePicker::widthForComponent(PickerView*, int)
{
    return width() / 3.0;
}

void Util_DatePicker::didSelectRow(PickerView* picker, int row, int component)
{
    if (component == 0) selectYear = yearArray_.value(row);
    else selectMonth = monthArray_.value(row);
    const QString maxYear = QString::number(maxDate.date().year());
    const QString minYear = QString::number(minDate.date().year());
    const int month = selectMonth.toInt(); // not a reply figure: picked month
    auto moveMonth = [&](int to) {
        picker->selectRow(to - 1, 1, true);
        selectMonth = monthArray_.value(to - 1);
    };
    // Only the two end years limit the month. With a maxDate in May 2024, picking 2024 while the
    // month is 09 turns the month wheel to row 4 and stores 05; a year in between leaves 09 alone.
    if (selectYear == maxYear) {
        if (month > maxDate.date().month()) moveMonth(maxDate.date().month());
    } else if (selectYear == minYear) {
        if (month < minDate.date().month()) moveMonth(minDate.date().month());
    }
}

QString Util_DatePicker::resultString() const
{
    if (mode == 3) return selectYear + u'-' + selectMonth;
    const QString pattern = formatterStr.isEmpty() ? QString::fromLatin1(kDefaultFormat) : formatterStr;
    return DateFormat::format(datePicker_ ? datePicker_->date() : date, pattern);
}

void Util_DatePicker::doneButtonClickedMethod()
{
    // The delegate is called before remove(), while the wheel still holds the choice. Without a
    // delegate the sheet just closes.
    if (Util_DatePickerDelegate* d = delegate_.get()) d->util_datePicker(this, resultString());
    remove();
}

void Util_DatePicker::cancleButtonClickedMethod()
{
    remove();
}

void Util_DatePicker::sky_showAlertWithController(ViewController* presenter, const QString& message, const QString& doneTitle,
                                                  std::function<void()> doneBlock)
{
    auto* alert = new AlertController(QStringLiteral("提示"), message);
    // The block is copied into the action because the tap comes after this function has returned.
    alert->addAction(doneTitle, AlertAction::Style::Default, [doneBlock](AlertAction*) {
        if (doneBlock) doneBlock();
    });
    if (presenter) presenter->presentViewController(alert, true);
    else AlertController::presentOnKeyWindow(alert, true);
}

} // namespace qorv
