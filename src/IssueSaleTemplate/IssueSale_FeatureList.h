#pragma once
// What the list screens of the subscription and allotment features share: one section per
// row, a pull-to-refresh header, the no-data view shown exactly when the list is empty, and
// the first query when the screen first appears (or, for a generation that keeps the
// 21-second rule, also when it comes back after that long away). A query's failure keeps
// the rows, sets the no-data view by them and ends the refreshing.
//
// IssueSale_FieldCell is the plain cell of these lists: caption and value two to a line,
// each value label named after the field it shows, and the cell's buttons by name.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "TradeKit/RefreshRule.h"
#include "platform/ui/TableView.h"

#include <QHash>
#include <memory>

namespace qorv {

class Button;
class Label;
class NoDataView;
class Record;
class ResponseVO;

// The text of a record's field by property name; null when the record has no such field.
QString issueSaleFieldText(const Record& record, const char* property);
// The rows of a list reply (its RESULTLIST's list), each sharing the reply's ownership;
// none for a reply without one.
QList<std::shared_ptr<Record>> issueSaleListRows(const std::shared_ptr<ResponseVO>& reply);

class IssueSale_FieldCell : public TableViewCell {
    Q_OBJECT
public:
    struct Field {
        QString key;          // the label's name
        QString captionKey;   // bundle text beside it
        bool wide = false;    // takes a line of its own (a date and time does not fit half a line)
        int lines = 1;        // a wide value of more lines (an address) wraps over them
        bool besideButtons = false;   // sits on the buttons' line, left of them (a short mark)
    };
    IssueSale_FieldCell(const Bundle& bundle, const QString& reuseIdentifier, const QList<Field>& fields,
                        const QStringList& buttonKeys, QWidget* parent = nullptr);
    Label* label(const QString& key) const { return labels_.value(key); }
    Label* caption(const QString& key) const { return captions_.value(key); }
    QList<Label*> captions() const { return captions_.values(); }
    Button* button(const QString& key) const { return buttons_.value(key); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

signals:
    void buttonTapped(const QString& key, int tag);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Field> fields_;
    QHash<QString, Label*> labels_, captions_;
    QHash<QString, Button*> buttons_;
    QStringList buttonOrder_;
    int tag_ = -1;
};

class IssueSale_FeatureListVC : public IssueSale_BaseViewController, public TableViewDataSource {
    Q_OBJECT
public:
    IssueSale_FeatureListVC(IssueSaleProfile profile, QWidget* parent = nullptr);
    ~IssueSale_FeatureListVC() override;

    TableView* tableView() const { return table_; }
    NoDataView* headerView() const { return noData_; }
    bool isFirst() const { return isFirst_; }
    // Sends the screen's query (the pull-to-refresh runs it too).
    virtual void query() = 0;
    // The away rule of a generation that keeps it; none: the first showing only.
    void setRefreshRule(std::unique_ptr<RefreshRule> rule) { refreshRule_ = std::move(rule); }

    qreal heightForHeaderInSection(TableView*, int) override { return 0.1; }
    int numberOfRowsInSection(TableView*, int) override { return 1; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    // After a reply or a failure: the no-data view by the rows held, the refreshing ended.
    void finishQuery(qsizetype rows);
    // Queries again on each of the module's posts of name (a full notification name).
    void requeryOn(const QString& name);

private:
    TableView* table_;
    NoDataView* noData_ = nullptr;
    bool isFirst_ = false;
    std::unique_ptr<RefreshRule> refreshRule_;
};

} // namespace qorv
