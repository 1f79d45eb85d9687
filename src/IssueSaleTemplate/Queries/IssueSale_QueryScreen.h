#pragma once
// The trade query screens of an issue/sale module over the trade kit's send-and-route:
// requests stamped with the session's trader and session ID and sent through the opened
// door's transport; a reply the screen's success rule refuses, and a transport failure, go
// to the module's error tool. A screen with a list gets it here: one table filling the
// screen, a pull-down header running query(), and the no-data view that finish() sets by
// the rows held after every outcome.
#include "IssueSaleTemplate/IssueSale_MainViewController.h"
#include "IssueSaleTemplate/IssueSale_MemoryData.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "TradeKit/NoDataView.h"
#include "TradeKit/QueryScreen.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {


class IssueSale_QueryScreen : public QueryScreen {
    Q_OBJECT
public:
    using SuccessRule = IssueSaleProfile::SuccessRule;
    using Commodity = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    // Opens the module's commodity search over the screen; the block gets the choice (none
    // when the trader closed it without one).
    using SearchOpener = std::function<void(ViewController* opener, std::function<void(Commodity)> finish)>;

    IssueSale_QueryScreen(IssueSaleProfile profile, SuccessRule rule, QWidget* parent = nullptr);
    ~IssueSale_QueryScreen() override;

    const IssueSaleProfile& issueProfile() const { return profile_; }
    // The module's store; a fresh one after the session ended.
    std::shared_ptr<IssueSale_MemoryData> memory() const { return IssueSale_MemoryData::forProfile(profile_); }
    TableView* tableView() const { return table_; }
    NoDataView* headerView() const { return noData_; }
    IssueSale_FormatColItemInfoTool format() const { return IssueSale_FormatColItemInfoTool(profile_); }

    // The module's record of a role, with U and SI of the session.
    template <typename Request>
    std::shared_ptr<Request> sessionRequest(const QString& role) const
    {
        auto request = profile_.makeRecord<Request>(role);
        const auto s = memory()->session();
        request->userID = s->traderID;
        request->sessionID = s->sessionText();
        return request;
    }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    std::shared_ptr<HttpTrade> transport() const override;
    // Adds the list (the screen is its data source) with its pull-down header.
    void addList(TableViewDataSource* source);
    // After any outcome: the indicator hidden, the pulls ended, the no-data view by rows.
    void finish(qsizetype rows);
    // Ends the indicator and the refresh controls, leaving the no-data view as it is.
    void finishKeepingEmptyView();
    // Trade management's quotation of the commodity, pushed over this screen with the
    // bottom bar hidden; nothing is pushed when no screen comes back.
    void goToQuotation(const QString& commodityID);
    // The day's orders as the store's order list asks them (StampedList: whole in a
    // session's first ask and after the trader's pull, else the changes since its stamp),
    // taken into its cache; merged runs after a taken answer, done after any outcome.
    void queryOrders(std::function<void()> merged, std::function<void()> done);
    // The store's list the trader's pull asks whole before the screen's query runs.
    void setPulledList(StampedList IssueSale_MemoryData::*list) { pulledList_ = list; }
    // The refresh rule over the module's notifications of these names ("broadcast_trade"):
    // at once on each (and on coming back), or only on coming back.
    void refreshOnModule(const QStringList& names, bool atOnce = true);
    // The search through opener; chosen runs while the screen lives.
    void openSearch(const SearchOpener& opener, std::function<void(const Commodity&)> chosen);
    // The commodity's record of the day, or none.
    std::shared_ptr<const IssueSale_CommodityQueryInfo> storeCommodity(const QString& commodityID) const;

private:
    // The trader's pull: the screen's query, its list asked whole.
    void pulled();

    StampedList IssueSale_MemoryData::*pulledList_ = nullptr;
    const IssueSaleProfile profile_;
    TableView* table_ = nullptr;
    QPointer<NoDataView> noData_;
};

} // namespace qorv
