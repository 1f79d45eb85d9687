/*
 * Draws columns of rows as wheels and builds a date picker on top of them. Drags, clicks and wheel
 * turns end in userSelectRow, which stores the row and tells the data source, while selectRow
 * moves a column silently. DatePicker is the data source of its own wheel: it turns the chosen
 * rows into a date, holds that within the limits and writes it back with syncWheel. Row numbers
 * count from the lower limit, so both directions have to use the same base.
 */
#include "platform/ui/PickerView.h"

#include "platform/ui/Style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace qorv {

qreal PickerViewDataSource::rowHeightForComponent(PickerView* picker, int)
{
    return picker->defaultRowHeight();
}

PickerView::PickerView(QWidget* parent) : QWidget(parent), font_(Fonts::system(21))
{
    resize(320, 216);
}

void PickerView::setDataSource(PickerViewDataSource* source)
{
    source_ = source;
    reloadAllComponents();
}

// selected_ is brought to the new length first, because reloadComponent ignores columns beyond it.
// Columns that remain keep their row where it still exists, and new ones begin at row 0.
void PickerView::reloadAllComponents()
{
    const int n = source_ ? qMax(0, source_->numberOfComponentsInPickerView(this)) : 0;
    while (selected_.size() < n) selected_.append(0);
    while (selected_.size() > n) selected_.removeLast();
    rowCounts_ = QList<int>(n, 0);
    for (int c = 0; c < n; ++c) reloadComponent(c);
    update();
}

void PickerView::reloadComponent(int component)
{
    if (!source_ || component < 0 || component >= selected_.size()) return;
    rowCounts_[component] = qMax(0, source_->numberOfRowsInComponent(this, component));
    // A shrinking column pulls its selection to the last row: row 30 becomes 27 when 28 rows are
    // left. An empty column has row 0 selected, so the row count has to be checked as well.
    selected_[component] = qBound(0, selected_[component], qMax(0, rowCounts_[component] - 1));
    update();
}

int PickerView::numberOfRowsInComponent(int component) const
{
    return component >= 0 && component < rowCounts_.size() ? rowCounts_[component] : 0;
}

// Moves the wheel without telling the data source and ignores rows that do not exist; the last
// argument has no effect.
void PickerView::selectRow(int row, int component, bool)
{
    if (component < 0 || component >= selected_.size()) return;
    if (row < 0 || row >= rowCounts_[component]) return;
    selected_[component] = row;
    update();
}

int PickerView::selectedRowInComponent(int component) const
{
    return component >= 0 && component < selected_.size() ? selected_[component] : -1;
}

QString PickerView::selectedTitle(int component) const
{
    if (!source_ || numberOfRowsInComponent(component) == 0) return QString();
    return source_->titleForRow(const_cast<PickerView*>(this), selectedRowInComponent(component), component);
}

void PickerView::userSelectRow(int row, int component)
{
    if (component < 0 || component >= selected_.size() || rowCounts_[component] == 0) return;
    row = qBound(0, row, rowCounts_[component] - 1);
    if (row == selected_[component]) return;
    // Stored before the data source is told, because it may read the wheel back, as
    // DatePicker::didSelectRow does.
    selected_[component] = row;
    update();
    if (source_) source_->didSelectRow(this, row, component);
    emit rowSelected(row, component);
}

qreal PickerView::rowHeight(int component) const
{
    return source_ ? source_->rowHeightForComponent(const_cast<PickerView*>(this), component) : rowHeight_;
}

QRectF PickerView::componentRect(int component) const
{
    const int n = selected_.size();
    if (component < 0 || component >= n) return QRectF();
    QList<qreal> widths;
    qreal fixed = 0;
    int shared = 0;
    for (int c = 0; c < n; ++c) {
        const qreal w = source_ ? source_->widthForComponent(const_cast<PickerView*>(this), c) : -1;
        widths.append(w);
        if (w >= 0) fixed += w;
        else ++shared;
    }
    const qreal gap = n > 1 ? 5 : 0;
    // Columns with a negative width share equally what the fixed widths and the gaps leave over.
    const qreal room = qMax<qreal>(0, width() - fixed - gap * (n - 1));
    for (qreal& w : widths) {
        if (w < 0) w = shared ? room / shared : 0;
    }
    qreal total = gap * (n - 1);
    for (qreal w : widths) total += w;
    // For widths 100, 70 and 70 in 320 points, the gaps add 10, total is 250 and x starts at 35;
    // the columns then begin at 35, 140 and 215.
    qreal x = (width() - total) / 2;   // the columns stand together in the middle
    for (int c = 0; c < component; ++c) x += widths[c] + gap;
    return QRectF(x, 0, widths[component], height());
}

int PickerView::componentAt(qreal x) const
{
    for (int c = 0; c < selected_.size(); ++c) {
        const QRectF r = componentRect(c);
        // Half of the 5 point gap counts towards each neighbour, so a press between two columns
        // still finds one.
        if (x >= r.left() - 2.5 && x < r.right() + 2.5) return c;
    }
    return -1;
}

void PickerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal cy = height() / 2.0;
    const qreal lineH = selected_.isEmpty() ? rowHeight_ : rowHeight(0);
    for (int c = 0; c < selected_.size(); ++c) {
        const QRectF r = componentRect(c);
        const qreal rh = rowHeight(c);
        const qreal offset = c == dragComponent_ ? dragOffset_ : 0;
        // Rows to draw on each side of the selected one, two more than the half height holds in
        // full: a height of 216 with rows of 36 gives 3 + 2 = 5.
        const int reach = int(height() / rh / 2) + 2;
        p.save();
        p.setClipRect(r);
        p.setFont(font_);
        for (int k = -reach; k <= reach; ++k) {
            const int row = selected_[c] + k;
            if (row < 0 || row >= rowCounts_[c]) continue;
            const qreal y = cy + k * rh + offset - rh / 2;
            const qreal distance = qAbs(y + rh / 2 - cy) / (height() / 2.0);
            QColor col = textColor_;
            // Fully opaque in the middle and 0.25 for a row centred on the top or bottom edge;
            // rows further out stop at 0.15.
            col.setAlphaF(qBound<qreal>(0.15, 1.0 - distance * 0.75, 1.0));
            p.setPen(col);
            const QString t = source_ ? source_->titleForRow(this, row, c) : QString();
            p.drawText(QRectF(r.left(), y, r.width(), rh), Qt::AlignCenter | Qt::TextSingleLine, t);
        }
        p.restore();
    }
    p.fillRect(QRectF(0, cy - lineH / 2, width(), 0.7), lineColor_);
    p.fillRect(QRectF(0, cy + lineH / 2, width(), 0.7), lineColor_);
}

void PickerView::mousePressEvent(QMouseEvent* e)
{
    dragComponent_ = componentAt(e->position().x());
    dragStartY_ = e->position().y();
    dragOffset_ = 0;
}

void PickerView::mouseMoveEvent(QMouseEvent* e)
{
    if (dragComponent_ < 0) return;
    dragOffset_ = e->position().y() - dragStartY_;
    update();
}

void PickerView::mouseReleaseEvent(QMouseEvent* e)
{
    const int c = dragComponent_;
    const qreal moved = e->position().y() - dragStartY_;
    dragComponent_ = -1;
    dragOffset_ = 0;
    update();
    if (c < 0) return;
    const qreal rh = rowHeight(c);
    // Less than 4 points of movement counts as a click. With rows of 32, a click 40 below the
    // middle gives k = 1, the next row; a drag down by 70 rounds to 2 and goes back two rows,
    // since the rows follow the pointer.
    if (qAbs(moved) < 4) {
        const int k = qRound((e->position().y() - height() / 2.0) / rh);   // a click on a neighbouring row
        if (k != 0) userSelectRow(selected_[c] + k, c);
    } else {
        userSelectRow(selected_[c] - qRound(moved / rh), c);
    }
}

void PickerView::wheelEvent(QWheelEvent* e)
{
    const int c = componentAt(e->position().x());
    if (c < 0) return;
    // Qt reports 120 for a usual wheel notch and less for finer devices, so the remainder is kept:
    // three events of 50 make one step and leave 30. A positive delta goes to earlier rows.
    wheelAccumulator_ += e->angleDelta().y();
    const int steps = wheelAccumulator_ / 120;
    if (steps != 0) {
        wheelAccumulator_ -= steps * 120;
        userSelectRow(selected_[c] - steps, c);
    }
    e->accept();
}

// ---------------------------------------------------------------------------------------
// DatePicker

namespace {
// Monday comes first to match QDate::dayOfWeek, which returns 1 for Monday.
const QStringList kWeekdays{QStringLiteral("周一"), QStringLiteral("周二"), QStringLiteral("周三"), QStringLiteral("周四"),
                            QStringLiteral("周五"), QStringLiteral("周六"), QStringLiteral("周日")};
}

DatePicker::DatePicker(QWidget* parent) : QWidget(parent), wheel_(new PickerView(this)), date_(QDateTime::currentDateTime())
{
    resize(320, 216);
    // Reloads at once and so calls back into this object, which is why date_ is set before it.
    wheel_->setDataSource(this);
    syncWheel();
}

void DatePicker::setMode(Mode mode)
{
    mode_ = mode;
    // The columns of the new mode have to exist before syncWheel selects in them, as selectRow
    // drops rows it does not know.
    wheel_->reloadAllComponents();
    syncWheel();
}

void DatePicker::setDate(const QDateTime& date, bool)
{
    // An invalid date means now. dateChanged is not emitted here; only a choice on the wheel does
    // that.
    date_ = clamp(date.isValid() ? date : QDateTime::currentDateTime());
    syncWheel();
}

void DatePicker::setMinimumDate(const QDateTime& date)
{
    min_ = date;
    date_ = clamp(date_);
    // Year rows, and the day rows of the date-and-time mode, count from lower(), so a new minimum
    // changes what their row numbers mean.
    wheel_->reloadAllComponents();
    syncWheel();
}

void DatePicker::setMaximumDate(const QDateTime& date)
{
    max_ = date;
    date_ = clamp(date_);
    wheel_->reloadAllComponents();
    syncWheel();
}

QDateTime DatePicker::lower() const
{
    return min_.isValid() ? min_ : QDateTime(QDate(1, 1, 1), QTime(0, 0));
}

QDateTime DatePicker::upper() const
{
    return max_.isValid() ? max_ : QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
}

QDateTime DatePicker::clamp(const QDateTime& d) const
{
    if (d < lower()) return lower();
    if (d > upper()) return upper();
    return d;
}

int DatePicker::numberOfComponentsInPickerView(PickerView*)
{
    switch (mode_) {
    case Mode::Date: return 3;
    case Mode::DateAndTime: return 3;
    case Mode::Time:
    case Mode::CountDownTimer: return 2;
    }
    return 0;
}

int DatePicker::numberOfRowsInComponent(PickerView*, int component)
{
    if (mode_ == Mode::Date) {
        // Both ends count: 2020 to 2030 gives 11 rows.
        if (component == 0) return upper().date().year() - lower().date().year() + 1;
        if (component == 1) return 12;
        // Depends on the month in date_, so syncWheel reloads this column after the date has
        // changed.
        return date_.date().daysInMonth();
    }
    if (mode_ == Mode::DateAndTime && component == 0) return int(lower().date().daysTo(upper().date())) + 1;
    // Shifts past the day column, so that 0 is hours and 1 is minutes in the remaining modes.
    const int c = mode_ == Mode::DateAndTime ? component - 1 : component;
    return c == 0 ? 24 : 60;
}

QString DatePicker::titleForRow(PickerView*, int row, int component)
{
    if (mode_ == Mode::Date) {
        if (component == 0) return QStringLiteral("%1年").arg(lower().date().year() + row);
        if (component == 1) return QStringLiteral("%1月").arg(row + 1);
        return QStringLiteral("%1日").arg(row + 1);
    }
    if (mode_ == Mode::DateAndTime && component == 0) {
        const QDate d = lower().date().addDays(row);
        if (d == QDate::currentDate()) return QStringLiteral("今天");
        return QStringLiteral("%1月%2日 %3").arg(d.month()).arg(d.day()).arg(kWeekdays[d.dayOfWeek() - 1]);
    }
    return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

qreal DatePicker::widthForComponent(PickerView*, int component)
{
    if (mode_ == Mode::DateAndTime) return component == 0 ? width() * 0.45 : 60;
    if (mode_ == Mode::Date) return component == 0 ? 100 : 70;
    return 70;
}

void DatePicker::didSelectRow(PickerView* picker, int, int)
{
    QDate d = date_.date();
    QTime t = date_.time();
    if (mode_ == Mode::Date) {
        const int year = lower().date().year() + picker->selectedRowInComponent(0);
        const int month = picker->selectedRowInComponent(1) + 1;
        // The wheel may still stand on a day the new month lacks: going from 31 January to
        // February 2023, row 30 gives 31, which is cut to 28.
        const int day = qMin(picker->selectedRowInComponent(2) + 1, QDate(year, month, 1).daysInMonth());
        d = QDate(year, month, day);
    } else {
        int c = 0;
        if (mode_ == Mode::DateAndTime) d = lower().date().addDays(picker->selectedRowInComponent(c++));
        // c is 1 behind a day column and 0 without one. Seconds have no column, so they are
        // carried over from the old date.
        t = QTime(picker->selectedRowInComponent(c), picker->selectedRowInComponent(c + 1), t.second());
    }
    const QDateTime chosen = clamp(QDateTime(d, t, date_.timeSpec()));
    date_ = chosen;
    syncWheel();   // a choice outside the range rolls back to its edge
    emit dateChanged(date_);
}

void DatePicker::syncWheel()
{
    if (!wheel_) return;
    if (mode_ == Mode::Date) {
        // The day column is reloaded first: after a move from February to a longer month,
        // selectRow would refuse day 31 with the old row count. Since selectRow does not notify,
        // didSelectRow can call this without being called again.
        wheel_->reloadComponent(2);
        wheel_->selectRow(date_.date().year() - lower().date().year(), 0);
        wheel_->selectRow(date_.date().month() - 1, 1);
        wheel_->selectRow(date_.date().day() - 1, 2);
        return;
    }
    int c = 0;
    if (mode_ == Mode::DateAndTime) wheel_->selectRow(int(lower().date().daysTo(date_.date())), c++);
    wheel_->selectRow(date_.time().hour(), c);
    wheel_->selectRow(date_.time().minute(), c + 1);
}

void DatePicker::resizeEvent(QResizeEvent*)
{
    wheel_->setGeometry(rect());
}

} // namespace qorv
