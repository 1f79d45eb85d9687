#pragma once
// The "my commodities" screen: one own-commodity page per trade type under the trade-type
// segments, an edit button on the left, search and refresh on the right. Each time it is
// shown or the trade type changes, the trade type's own list is pruned to the markets the
// module still offers (and stored so), handed to the page with the quotes it already
// shows, and asked for; quote replies for the shown trade type are merged in.
//
// Refresh: below an interval of 1 s the server pushes the own list after SetPage 7 (sent
// on every appearance, so the list never goes stale after its first reply) until -100 on
// leaving; from 1 s on the page polls. Notifications arrive on the quotation receive
// thread; the handlers post to the GUI thread, where every change of the list happens.
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/Controller/Quotation_MyCommodityBaseVC.h"
#include "Quotation/Controller/Quotation_QuoteContainerVC.h"
#include "Quotation/QuotationCommunicate.h"

#include <QHash>
#include <QPointer>

namespace qorv {

// The navigation container of the own commodities: the quote lists' red bar.
class Quotation_MyCommodityNavigationVC : public Quotation_MultiQuoteNavigationVC {
    Q_OBJECT
public:
    using Quotation_MultiQuoteNavigationVC::Quotation_MultiQuoteNavigationVC;
};

class Quotation_MyCommodityVC : public Quotation_QuoteContainerVC {
    Q_OBJECT
public:
    explicit Quotation_MyCommodityVC(QWidget* parent = nullptr);
    ~Quotation_MyCommodityVC() override;

    void changeTradeMode(qint64 index) override;
    // The refresh button: one quote request at once.
    void pageRefreshClickHandle() override;
    void editButtonClickHandle();
    // Reloads the page's list from the trade type's own list.
    void sortData();
    // Merges the latest own-commodity reply.
    void handleData();
    void updateCurrentTableView(const QList<Quotation_MyCommodityQuote>& reply);
    void socketConnect();

    Quotation_MyCommodityBaseVC* pageVC() const { return pageVC_; }
    BarButtonItem* editItem() const { return editItem_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Quotation_MyCommodityBaseVC* pageFor(const QString& tradeModeID);
    void removeObservers();

    QHash<QString, Quotation_MyCommodityBaseVC*> pageVCDic_;
    QPointer<Quotation_MyCommodityBaseVC> pageVC_;
    QPointer<Quotation_MyCommodityBaseVC> lastPageVC_;
    BarButtonItem* editItem_ = nullptr;
    bool inLoad_ = false;
    quint64 reloadObserver_ = 0;
    quint64 connectObserver_ = 0;
};

} // namespace qorv
