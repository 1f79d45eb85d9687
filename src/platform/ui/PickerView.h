#pragma once
// Wheels: PickerView shows one or more columns ("components") of rows with the selected
// row between two lines in the middle; DatePicker is a PickerView that picks a time, a
// date or both within a range.
//
// A user moving a wheel (a click on a neighbouring row, a drag, the mouse wheel) selects
// a row and reports it to the data source's didSelectRow(); selectRow() from code does
// not report. userSelectRow() does what the user's move does (tests call it).
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QWidget>

namespace qorv {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(PickerView*) { return 1; }
    virtual int numberOfRowsInComponent(PickerView* picker, int component) = 0;
    virtual QString titleForRow(PickerView* picker, int row, int component) = 0;
    virtual qreal rowHeightForComponent(PickerView* picker, int component);
    // A width for the column; a negative width shares the room left equally.
    virtual qreal widthForComponent(PickerView*, int) { return -1; }
    virtual void didSelectRow(PickerView*, int row, int component) { Q_UNUSED(row); Q_UNUSED(component); }
};

class PickerView : public QWidget {
    Q_OBJECT
public:
    explicit PickerView(QWidget* parent = nullptr);
    void setDataSource(PickerViewDataSource* source);   // not owned; it outlives the picker
    PickerViewDataSource* dataSource() const { return source_; }

    void reloadAllComponents();
    void reloadComponent(int component);
    int numberOfComponents() const { return selected_.size(); }
    int numberOfRowsInComponent(int component) const;
    void selectRow(int row, int component, bool animated = false);
    int selectedRowInComponent(int component) const;
    QString selectedTitle(int component) const;
    void userSelectRow(int row, int component);

    void setDefaultRowHeight(qreal height) { rowHeight_ = height; update(); }
    qreal defaultRowHeight() const { return rowHeight_; }
    void setRowFont(const QFont& font) { font_ = font; update(); }
    QFont rowFont() const { return font_; }
    void setRowTextColor(const QColor& color) { textColor_ = color; update(); }
    void setSelectionLineColor(const QColor& color) { lineColor_ = color; update(); }
    QColor selectionLineColor() const { return lineColor_; }
    // The column rectangles as laid out now.
    QRectF componentRect(int component) const;

signals:
    void rowSelected(int row, int component);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    int componentAt(qreal x) const;
    qreal rowHeight(int component) const;
    PickerViewDataSource* source_ = nullptr;
    QList<int> selected_;
    QList<int> rowCounts_;
    qreal rowHeight_ = 35;
    QFont font_;
    QColor textColor_ = Qt::black;
    QColor lineColor_ = QColor(200, 199, 204);
    int dragComponent_ = -1;
    qreal dragStartY_ = 0;
    qreal dragOffset_ = 0;
    int wheelAccumulator_ = 0;
};

class DatePicker : public QWidget, private PickerViewDataSource {
    Q_OBJECT
public:
    enum class Mode { Time = 0, Date = 1, DateAndTime = 2, CountDownTimer = 3 };
    explicit DatePicker(QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    QDateTime date() const { return date_; }
    void setDate(const QDateTime& date, bool animated = false);
    QDateTime minimumDate() const { return min_; }
    void setMinimumDate(const QDateTime& date);
    QDateTime maximumDate() const { return max_; }
    void setMaximumDate(const QDateTime& date);
    PickerView* wheel() const { return wheel_; }

signals:
    void dateChanged(const QDateTime& date);   // the user's choice, within the range

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    int numberOfComponentsInPickerView(PickerView*) override;
    int numberOfRowsInComponent(PickerView*, int component) override;
    QString titleForRow(PickerView*, int row, int component) override;
    qreal widthForComponent(PickerView*, int component) override;
    void didSelectRow(PickerView*, int row, int component) override;
    void syncWheel();
    QDateTime clamp(const QDateTime& d) const;
    QDateTime lower() const;
    QDateTime upper() const;

    PickerView* wheel_;
    Mode mode_ = Mode::DateAndTime;
    QDateTime date_, min_, max_;
};

} // namespace qorv
