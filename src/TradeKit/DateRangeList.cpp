/*
 * Runs a date-bounded list as a loop of requests and replies. A search turns the fields into
 * criteria stamped with a new generation and the first marker, and the spec's send hook carries
 * them out. The caller hands the reply to applyPage with the very criteria it was sent with,
 * because their generation and marker decide whether its rows are dropped, replace the list or
 * extend it. Paths that send nothing end the refresh controls themselves, since no reply will come
 * to do it.
 */
#include "TradeKit/DateRangeList.h"

#include "TradeKit/NoDataView.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace qorv {

// ---------------------------------------------------------------- paging

PagedRows::Generation PagedRows::restart()
{
    // With generation 4 current, this makes it 5, so a reply still on its way with 4 fails the
    // check in apply.
    marker_ = first_;
    return ++generation_;
}

bool PagedRows::apply(Generation generation, const QString& sentMarker, const QList<QVariantMap>& page,
                      const QString& nextMarker)
{
    if (generation != generation_) return false;
    // Judged by the marker the request carried, not by marker_, which may have moved on. An empty
    // first page clears too, so a search without hits empties the list.
    if (isFirst(sentMarker)) rows_.clear();
    rows_.append(page);
    if (!page.isEmpty() && !nextMarker.isNull()) marker_ = nextMarker;
    return true;
}

// ---------------------------------------------------------------- the list

namespace {
constexpr int kDateRangeRowHeight = 36;
constexpr int kDateRangeMargin = 10;

DatePicker* dateRangePicker(QWidget* parent)
{
    auto* picker = new DatePicker(parent);
    picker->setMode(DatePicker::Mode::Date);
    picker->hide();
    return picker;
}
} // namespace

// spec_ must stay declared before paged_ and searchButton_: members initialise in declaration
// order, and both read spec_ after the parameter has been moved from.
DateRangeList::DateRangeList(Spec spec, QWidget* parent)
    : QWidget(parent),
      spec_(std::move(spec)),
      paged_(spec_.firstMarker),
      start_(new TextField(this)),
      end_(new TextField(this)),
      startPicker_(dateRangePicker(this)),
      endPicker_(dateRangePicker(this)),
      searchButton_(new Button(spec_.bundle.localizedString(QStringLiteral("search")), this)),
      table_(new TableView(this)),
      noData_(nullptr)
{
    start_->setObjectName(QStringLiteral("startDate"));
    end_->setObjectName(QStringLiteral("endDate"));
    searchButton_->setObjectName(QStringLiteral("searchBtn"));
    for (auto [field, picker] : {std::pair{start_, startPicker_}, std::pair{end_, endPicker_}}) {
        InputViews::setInputView(field, picker);
        field->setAlignment(Qt::AlignCenter);
        // Only the field being edited follows its wheel.
        connect(picker, &DatePicker::dateChanged, field, [edited = field](const QDateTime& date) {
            if (InputViews::isFirstResponder(edited)) edited->setText(date.date().toString(kDateFormat));
        });
    }
    // The filter field and its picker exist together or not at all, so later code tests
    // filterField_ alone for both.
    if (!spec_.filterTitles.isEmpty()) {
        filterField_ = new TextField(this);
        filterField_->setObjectName(QStringLiteral("siftTF"));
        filterField_->setAlignment(Qt::AlignCenter);
        filterPicker_ = new PickerView(this);
        filterPicker_->hide();
        filterPicker_->setDataSource(this);
        InputViews::setInputView(filterField_, filterPicker_);
        // The field shows the choice; typing is not a choice.
        filterField_->setShouldChangeCharacters([](const QString&, int, int, const QString&) { return false; });
    }
    searchButton_->setBackgroundColor(QColor(233, 50, 51));
    searchButton_->setTitleColor(Qt::white);
    Layer::of(searchButton_)->setCornerRadius(2);
    connect(searchButton_, &Button::clicked, this, [this] { search(); });
    FormKeys::setSubmit(this, searchButton_);

    table_->setBackgroundColor(Qt::transparent);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    if (spec_.pullDownSearches) table_->setRefreshHeader([this] { search(); });
    if (spec_.pages) table_->setRefreshFooter([this] { loadMore(); });
    offerMore();

    noData_ = NoDataView::over(table_, spec_.bundle);
    noData_->label()->setText(spec_.bundle.localizedString(spec_.noDataKey));
    noData_->hide();
    resetFields(QDate::currentDate(), QDate::currentDate());
}

void DateRangeList::resetFields(const QDate& start, const QDate& latest)
{
    // The last second of the day, so that any whole-second time on the latest day stays within the
    // maximum.
    const QDateTime latestMoment(latest, QTime(23, 59, 59));
    for (auto [field, picker] : {std::pair{start_, startPicker_}, std::pair{end_, endPicker_}}) {
        picker->setMaximumDate(latestMoment);
        picker->setDate(QDateTime(start, QTime(0, 0)));
        // Written directly, because the dateChanged handler ignores a field that is not being
        // edited.
        field->setText(start.toString(kDateFormat));
    }
    if (filterField_) {
        filterPicker_->reloadAllComponents();
        filterPicker_->selectRow(0, 0);
        selectFilter(0);
    }
}

void DateRangeList::selectFilter(int row)
{
    // Without titles every row is out of range, so filter_ keeps its 0.
    if (row < 0 || row >= spec_.filterTitles.size()) return;
    filter_ = row;
    if (filterField_) filterField_->setText(spec_.filterTitles.at(row));
}

bool DateRangeList::startAfterEnd(const QString& start, const QString& end)
{
    const QDate s = QDate::fromString(start, kDateFormat), e = QDate::fromString(end, kDateFormat);
    return s.isValid() && e.isValid() && s > e;
}

DateRangeList::Criteria DateRangeList::fieldCriteria() const
{
    Criteria c;
    c.startDate = start_->text();
    c.endDate = end_->text();
    c.filter = filter_;
    return c;
}

bool DateRangeList::search()
{
    Criteria c = fieldCriteria();
    const bool readable = QDate::fromString(c.startDate, kDateFormat).isValid() &&
                          QDate::fromString(c.endDate, kDateFormat).isValid();
    // An unreadable date stops the search silently; only two readable dates in the wrong order
    // reach refuse.
    if (!readable || startAfterEnd(c.startDate, c.endDate)) {
        if (readable && spec_.refuse) spec_.refuse(spec_.bundle.localizedString(spec_.dateOrderKey));
        endRefreshing();
        return false;
    }
    // Restart comes before marker() is read: the other way round, the search would carry the old
    // list's marker and its rows would be appended to that list.
    c.generation = paged_.restart();
    c.marker = paged_.marker();
    // Kept before sending, so if nothing goes out a pull-up asks for this search's first page
    // again.
    lastSearch_ = c;
    searched_ = true;
    return sendWith(c);
}

bool DateRangeList::loadMore()
{
    if (!searched_) {
        endRefreshing();
        return false;
    }
    Criteria c = lastSearch_;
    // lastSearch_ still holds the first marker, so the current one replaces it; the generation
    // stays, which lets the page join the list.
    c.marker = paged_.marker();
    c.generation = paged_.generation();
    return sendWith(c);
}

bool DateRangeList::sendWith(Criteria criteria)
{
    const bool sent = spec_.send && spec_.send(criteria);
    if (!sent) endRefreshing();
    return sent;
}

bool DateRangeList::applyPage(const Criteria& sent, const QList<QVariantMap>& page, const QString& nextMarker)
{
    endRefreshing();
    if (!paged_.apply(sent.generation, sent.marker, page, nextMarker)) return false;
    // With a pageSize of 20, a page of 20 keeps the offer and one of 19 ends it. If the list holds
    // exactly 40 rows, an empty third page ends it.
    lastPageFull_ = spec_.pageSize <= 0 || page.size() >= spec_.pageSize;
    offerMore();
    showRows();
    return true;
}

void DateRangeList::offerMore()
{
    // As the listing boards do: the pull-up's row says "加载更多" only where a next page may
    // hold rows (not before the first search either); otherwise it keeps a bare mark.
    if (RefreshControl* footer = table_->refreshFooter()) footer->setStateTextHidden(!searched_ || !lastPageFull_);
}

void DateRangeList::endRefreshing()
{
    // Either control is absent when the spec switched its pull off.
    if (RefreshControl* header = table_->refreshHeader()) header->endRefreshing();
    if (RefreshControl* footer = table_->refreshFooter()) footer->endRefreshing();
}

void DateRangeList::showRows()
{
    // Counts the whole list, not the page just applied, so an empty later page does not pass for
    // an empty list.
    noData_->showForRowCount(paged_.rows().size());
    table_->reloadData();
}

void DateRangeList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int fields = filterField_ ? 3 : 2;
    const int buttonWidth = 60;
    // Each field has a gap of 6 after it, the last one before the button. At width 360 with two
    // fields: (360 - 20 - 60 - 12) / 2 = 134, so they start at 10 and 150 and the button at 290.
    const int fieldWidth = (w - 2 * kDateRangeMargin - buttonWidth - fields * 6) / fields;
    int x = kDateRangeMargin;
    for (TextField* f : {start_, end_, filterField_}) {
        if (!f) continue;
        f->setGeometry(x, 8, fieldWidth, kDateRangeRowHeight - 8);
        x += fieldWidth + 6;
    }
    searchButton_->setGeometry(w - kDateRangeMargin - buttonWidth, 8, buttonWidth, kDateRangeRowHeight - 8);
    table_->setGeometry(0, kDateRangeRowHeight + 8, w, qMax(0, height() - kDateRangeRowHeight - 8));
}

} // namespace qorv
