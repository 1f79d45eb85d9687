#pragma once
// A bottom sheet that picks a time (mode 0), a date (1), a date and time (2) or a year
// and month (3) and hands the choice back as text to its delegate.
#include "platform/WeakDelegate.h"
#include "SharedUI/UtilBundle.h"
#include "SharedUI/Util_Sheet.h"
#include "platform/ui/PickerView.h"

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace qorv {

class Util_DatePicker;
class ViewController;

class Util_DatePickerDelegate {
public:
    virtual ~Util_DatePickerDelegate() = default;
    virtual void util_datePicker(Util_DatePicker* picker, const QString& resultDate) { Q_UNUSED(picker); Q_UNUSED(resultDate); }
};

class Util_DatePicker : public Util_Sheet, private PickerViewDataSource {
    Q_OBJECT
public:
    static constexpr const char* kDefaultFormat = "yyyy-MM-dd hh:mm:ss";

    // initWithDate:mode: (built, not shown)
    Util_DatePicker(const QDateTime& date, int mode);

    QDateTime date;
    int mode = 0;
    QDateTime minDate, maxDate;
    QString formatterStr;
    void setDelegate(Util_DatePickerDelegate* delegate) { delegate_ = delegate; }

    QStringList yearArray() const { return yearArray_; }
    QStringList monthArray() const { return monthArray_; }
    QString selectYear, selectMonth;

    DatePicker* datePicker() const { return datePicker_; }   // modes 0 to 2
    PickerView* pickerView() const { return pickerView_; }   // mode 3

    void show();
    void doneButtonClickedMethod() override;
    void cancleButtonClickedMethod() override;
    // The text the confirm button hands over now.
    QString resultString() const;

    static QDateTime sky_getNewDateFromDate(const QDateTime& date, int years);
    static void sky_showAlertWithController(ViewController* presenter, const QString& message, const QString& doneTitle,
                                            std::function<void()> doneBlock);
    // The panel's height: 274 on a screen exactly 812 high, else 240.
    static qreal panelHeightForScreenHeight(qreal height) { return height == 812 ? 274 : 240; }

private:
    int numberOfComponentsInPickerView(PickerView*) override { return 2; }
    int numberOfRowsInComponent(PickerView*, int component) override;
    QString titleForRow(PickerView*, int row, int component) override;
    qreal rowHeightForComponent(PickerView*, int) override { return 35; }
    qreal widthForComponent(PickerView*, int) override;
    void didSelectRow(PickerView*, int row, int component) override;

    WeakDelegate<Util_DatePickerDelegate> delegate_;
    QStringList yearArray_, monthArray_;
    DatePicker* datePicker_ = nullptr;
    PickerView* pickerView_ = nullptr;
};

} // namespace qorv
