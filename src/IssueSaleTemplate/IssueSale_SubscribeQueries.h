#pragma once
// Following one's subscriptions: the applications, newest number first (numbers compared
// as numbers), each deletable within its window; and the deals applications produced, on
// the expandable card list. Both query on their first showing, on a pull and on the
// module's subscription notification.
//
// The deletion window: until the end of the application's last day in local time (its end
// date at midnight plus a day); an end date that does not read as a date offers none, and
// state "4" offers none whatever the date.
#include "IssueSaleTemplate/IssueSale_CardQueryList.h"
#include "IssueSaleTemplate/IssueSale_FeatureList.h"
#include "IssueSaleTemplate/Records/IssueSaleSubscribeRecords.h"
#include "TradeKit/ExpandableCardList.h"

#include <QDateTime>

namespace qorv {

class IssueSale_IssueOrderQueryVC : public IssueSale_FeatureListVC {
    Q_OBJECT
public:
    struct Spec {
        QString requeryNotification;   // full name
        QString noDeletionState = QStringLiteral("4");
        // The state's text; unset: the module's order-state table.
        std::function<QString(const QString& state)> stateText;
    };
    using Row = std::shared_ptr<IssueSale_IssueOrderQueryInfo>;

    IssueSale_IssueOrderQueryVC(IssueSaleProfile profile, Spec spec, QWidget* parent = nullptr);

    // Whether the row may be deleted at now (local time).
    static bool offersDeletion(const IssueSale_IssueOrderQueryInfo& row, const QDateTime& now,
                               const QString& noDeletionState = QStringLiteral("4"));
    // Largest application number first, read as 64-bit numbers.
    static QList<Row> matchCacheDataArray(QList<Row> rows);

    const QList<Row>& dataArray() const { return dataArray_; }
    void query() override;
    // The delete button of a section: asks, then deletes that application.
    void cancelClick(int section);

    int numberOfSectionsInTableView(TableView*) override { return static_cast<int>(dataArray_.size()); }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 200; }

protected:
    void viewDidLoad() override;

private:
    void cancelSenderReq(const QString& issueNO);

    const Spec spec_;
    QList<Row> dataArray_;
};

class IssueSale_IssueTradeQueryVC : public IssueSale_CardQueryVC {
    Q_OBJECT
public:
    IssueSale_IssueTradeQueryVC(IssueSaleProfile profile, QString requeryNotification, QWidget* parent = nullptr);

    const QList<std::shared_ptr<IssueSale_IssueTradeQueryInfo>>& dataArray() const { return dataArray_; }

protected:
    QList<CardRow> takeReply(const std::shared_ptr<ResponseVO>& reply) override;
    qsizetype heldRows() const override { return dataArray_.size(); }

private:
    QList<std::shared_ptr<IssueSale_IssueTradeQueryInfo>> dataArray_;
};

} // namespace qorv
