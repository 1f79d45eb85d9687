#pragma once
// What every page of the delivery-declaration frame shares: its requests go to the
// delivery servlet (the session's settlementHttpTrade), an accepted delisting, declaration
// or withdrawal is announced to the module ("broadcast_delayOrder") and confirmed in an
// alert, and a declaration's settlement properties open in the full-window popup.
#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/Queries/M6Trade_QueryScreen.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/TableView.h"

#include <QPointer>

namespace qorv {

class M6Trade_DeliveryScreen : public M6Trade_QueryScreen {
    Q_OBJECT
public:
    explicit M6Trade_DeliveryScreen(M6TradeProfile profile, QWidget* parent = nullptr);

    // Asks the servlet for the properties of declaration orderBillNum; an accepted reply
    // with rows opens the popup over the key window, one without rows opens nothing.
    void queryOrderProperties(const QString& orderBillNum);
    // The popup opened last, while it is up.
    M6Trade_CommodityPropertyView* propertyView() const { return propertyView_; }

protected:
    std::shared_ptr<HttpTrade> transport() const override { return memory()->settlementHttpTrade(); }
    // Posts the module's delayOrder notification, then the success alert of textKey whose
    // button runs after while this page lives.
    void announceSuccess(const QString& textKey, std::function<void()> after);
    // Ends the activity indicator and, on a list page, the pull-down refresh.
    void endRefreshing();

    // A page whose list fills it: it queries each time it will appear and on a pull-down,
    // and shows the no-data band over an empty list.
    void setUpList(TableView* table);
    void showRowCount(qsizetype rows);
    NoDataView* listNoDataView() const { return noData_; }
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<M6Trade_CommodityPropertyView> propertyView_;
    QPointer<TableView> list_;
    QPointer<NoDataView> noData_;
};

} // namespace qorv
