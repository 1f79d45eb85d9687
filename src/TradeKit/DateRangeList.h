#pragma once
// A list of records between two dates, read page by page: two "yyyy-MM-dd" fields on date
// pickers, an optional filter field on a picker of titles, a search button, and the list
// with a pull-down (search again) and a pull-up (the next page). The caller owns the
// request and the cells; the list owns the criteria, the rows and the paging marker.
//
// A search takes the fields as they are: a start after the end is refused with the
// caller's alert and nothing goes out (equal dates are a search of one day). A pull-up
// continues the search that made the list, with the dates and filter that search was
// sent with, whatever the fields hold now, so one list never mixes two searches. A reply
// that comes back after a newer search went out belongs to nothing on screen and is
// dropped.
//
// GUI thread only.
#include "platform/ui/Bundle.h"
#include "platform/ui/PickerView.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>

namespace qorv {

class Button;
class DatePicker;
class NoDataView;
class TableView;
class TextField;

// Rows read page by page under a marker: "first" asks for the first page, otherwise the
// marker is the key of the last row received. Each new start (a search, another pool)
// opens a new generation; a page of an older generation is dropped.
class PagedRows {
public:
    using Generation = quint64;

    explicit PagedRows(QString firstMarker = QStringLiteral("0")) : first_(std::move(firstMarker)), marker_(first_) {}

    // A new start: the next page asked is the first (the rows stay until it arrives).
    Generation restart();
    // The marker and generation a request for the next page carries.
    QString marker() const { return marker_; }
    Generation generation() const { return generation_; }

    // A page that was asked with `sentMarker` in `generation`: false (and nothing changed)
    // for an older generation. A first page replaces the rows, a later one appends; the
    // last row's key (nextMarker) is the next marker; a page without rows keeps it.
    bool apply(Generation generation, const QString& sentMarker, const QList<QVariantMap>& page,
               const QString& nextMarker);

    const QList<QVariantMap>& rows() const { return rows_; }
    bool isFirst(const QString& marker) const { return marker == first_; }
    void clear() { rows_.clear(); }

private:
    const QString first_;
    QString marker_;
    Generation generation_ = 1;
    QList<QVariantMap> rows_;
};

class DateRangeList : public QWidget, private PickerViewDataSource {
    Q_OBJECT
public:
    // What a request carries.
    struct Criteria {
        QString startDate;   // "yyyy-MM-dd"
        QString endDate;
        int filter = 0;      // the filter's row (0 without a filter)
        QString marker;      // the paging marker ("first" for a new search)
        PagedRows::Generation generation = 0;
    };
    struct Spec {
        explicit Spec(Bundle bundle) : bundle(std::move(bundle)) {}
        Bundle bundle;
        // The string key of the empty list's text.
        QString noDataKey = QStringLiteral("noData");
        // The filter's titles; none: no filter field.
        QStringList filterTitles;
        QString firstMarker = QStringLiteral("0");
        // The refusal of a start after the end: its string key, shown by the caller's
        // presenter (an alert with its button, an info frame...).
        QString dateOrderKey = QStringLiteral("startDate_endDate_error");
        std::function<void(const QString& text)> refuse;
        // Sends the request; false when nothing went out.
        std::function<bool(const Criteria& criteria)> send;
        // A pull-down searches again with the fields' criteria.
        bool pullDownSearches = true;
        // Whether a pull-up asks for the next page (a list answered whole has none).
        bool pages = true;
        // The rows a full page holds (0: unknown). "加载更多" is offered only after a full
        // page: a shorter one was the last, and the offer under it promised rows that do
        // not exist.
        int pageSize = 0;
    };

    static inline const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

    DateRangeList(Spec spec, QWidget* parent = nullptr);

    // Both fields to `start`, the pickers limited to `latest` (today, or the server's
    // date), the filter to its first title.
    void resetFields(const QDate& start, const QDate& latest);

    // A new search with the fields' criteria; false when refused or nothing went out.
    bool search();
    // The next page of the search that made the list; false when there is none yet.
    bool loadMore();
    // A reply to `sent`: ends the refreshing; its rows are applied unless a newer search
    // went out since. nextMarker is the key of the page's last row. False when dropped.
    bool applyPage(const Criteria& sent, const QList<QVariantMap>& page, const QString& nextMarker);
    // A failed reply: ends the refreshing only, the rows stay.
    void endRefreshing();

    // The criteria the fields hold now (nothing checked).
    Criteria fieldCriteria() const;
    const QList<QVariantMap>& rows() const { return paged_.rows(); }
    QString marker() const { return paged_.marker(); }
    int filter() const { return filter_; }
    void selectFilter(int row);

    TextField* startDateField() const { return start_; }
    TextField* endDateField() const { return end_; }
    TextField* filterField() const { return filterField_; }   // nullptr without a filter
    Button* searchButton() const { return searchButton_; }
    DatePicker* startPicker() const { return startPicker_; }
    DatePicker* endPicker() const { return endPicker_; }
    TableView* tableView() const { return table_; }
    NoDataView* noDataView() const { return noData_; }

    // Rows that the refusal check sees: whether start lies after end (unparsable dates
    // are no refusal: nothing is sent for them either).
    static bool startAfterEnd(const QString& start, const QString& end);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(spec_.filterTitles.size()); }
    QString titleForRow(PickerView*, int row, int) override { return spec_.filterTitles.value(row); }
    void didSelectRow(PickerView*, int row, int) override { selectFilter(row); }
    bool sendWith(Criteria criteria);
    void showRows();
    // Offers the next page exactly when it may hold rows.
    void offerMore();

    const Spec spec_;
    PagedRows paged_;
    TextField* start_;
    TextField* end_;
    TextField* filterField_ = nullptr;
    PickerView* filterPicker_ = nullptr;
    DatePicker* startPicker_;
    DatePicker* endPicker_;
    Button* searchButton_;
    TableView* table_;
    NoDataView* noData_;
    int filter_ = 0;
    bool searched_ = false;
    // Whether the last page applied came back full (so there may be more).
    bool lastPageFull_ = false;
    Criteria lastSearch_;
};

} // namespace qorv
