#pragma once
// The clients the trader recommended, ten to a page from the trade server's report
// servlet: the refresh header starts again at page 1, the load-more footer asks for the
// next page and appends it. An empty page beyond the last says so and keeps the list.
#include "HttpTrade/HttpTrade.h"
#include "YR_TradeManager/Controller/MainPage/TradeManager_MainPageRecords.h"
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "platform/ui/TableView.h"

#include <memory>

namespace qorv {

class Label;

class TradeManager_MyDirectCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr const char* kReuseIdentifier = "DirectClientsCell";
    explicit TradeManager_MyDirectCell(QWidget* parent = nullptr);
    Label* traderIDLabel;
    Label* nameLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class TradeManager_MyDirectVC : public TradeManagerBaseVC, public TableViewDataSource, public ProtocolGetReponseVO {
    Q_OBJECT
public:
    explicit TradeManager_MyDirectVC(QWidget* parent = nullptr);

    TableView* mainTableView = nullptr;
    QList<std::shared_ptr<TradeManager_DirectClientQueryInfo>> directClients;
    int currentPage = 1;
    QWidget* headerView = nullptr;   // the empty-state view

    // Whether a page is being asked for: the query goes out without the GUI thread
    // waiting, and its reply or failure ends it.
    bool isQuerying() const { return querying_; }
    // Sends the request for currentPage.
    void queryDirectClients();
    // The report servlet on the scheme, host and port of the trader's entrance address.
    static QString reportServletAddress(const QString& entranceTradeServerURL);

    void didReceiveResponseVO(const std::shared_ptr<ResponseVO>& responseVO) override;
    void didFailWithError(const QorvError& error) override;

    int numberOfSectionsInTableView(TableView*) override { return directClients.size(); }
    int numberOfRowsInSection(TableView*, int) override { return 1; }
    QWidget* cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath) override;
    qreal heightForRowAtIndexPath(TableView*, const IndexPath&) override { return 50; }
    qreal heightForHeaderInSection(TableView*, int) override { return 9; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void finishQuery();
    void layoutEmptyState();
    std::unique_ptr<HttpTrade> transport_;
    bool querying_ = false;
    Label* emptyLabel_ = nullptr;
    QWidget* emptyImage_ = nullptr;
};

} // namespace qorv
