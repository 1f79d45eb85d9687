#pragma once
// React's main trade frame: the quote template's frame without the commodity line and the
// quote header (react's first tabs are its spot market), and a detail/list toggle that
// belongs to the first tab alone: hidden on every other tab, stored per trader and market,
// told to the first tab (changeDetilView:) on each change and restored once when the frame
// loads on that tab.
#include "QuoteTemplate/QuoteTrade_MainViewController.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "platform/ui/Button.h"

#include <QPointer>

namespace qorv {

// A first tab that shows its listings in detail or as a list.
class ReactM6_DetailListPage {
public:
    virtual ~ReactM6_DetailListPage() = default;
    virtual void changeDetilView(bool detail) = 0;
};

// The module's own settings beside the template's shared ones.
class ReactM6_NSUserDefaultsTools : public QuoteTrade_NSUserDefaultsTools {
public:
    ReactM6_NSUserDefaultsTools();
    // The frame's detail/list choice for the session's trader and market (NO when never stored).
    bool isIsSelectDetilCommodityInfo() const;
    void setIsSelectDetilInCommodityInfo(bool detail) const;
    // The same for a given trader and market.
    static bool isDetail(const QString& traderID, const QString& marketID);
    static void setDetail(const QString& traderID, const QString& marketID, bool detail);
    // The spot board's favourite commodity IDs for the session's trader and market, in the
    // order they were added (empty when none are stored), and the same for a given trader
    // and market. Each write reaches the file at once.
    QStringList getZiXuanCommodityArray() const;
    void setZiXuanCommodityArray(const QStringList& commodityIDs) const;
    static QStringList favourites(const QString& traderID, const QString& marketID);
    static void setFavourites(const QString& traderID, const QString& marketID, const QStringList& commodityIDs);
};

class ReactM6_MainViewController : public QuoteTrade_MainViewController {
    Q_OBJECT
public:
    explicit ReactM6_MainViewController(QWidget* parent = nullptr);

    // The toggle (its selected state is the detail choice); null before load.
    Button* rightBarButton() const { return rightBarButton_; }
    // The toggle's action: flips it, tells the first tab and stores the choice.
    void moreDetilOrlist();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void showToggleForTab();

    QPointer<Button> rightBarButton_;
};

} // namespace qorv
