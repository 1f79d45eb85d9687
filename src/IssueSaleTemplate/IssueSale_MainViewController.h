#pragma once
// The tab containers of an issue/sale module: one class for all of them, each made from a
// row of the profile's container table (its tabs and their screens). Every child is made
// when the container loads, so each starts its own first requests even on a tab never
// opened; a screen not in the client yet is a PlaceholderViewController naming it.
//
// A function key chooses the tab through the profile's key table (a key past the table
// keeps the current tab or selects the profile's tab for it). The tabs shown follow the
// rights of the trader the module was opened for (the profile's lists by rights). A commodity handed over (the trade door's, or a holdings page asking
// through the module's change-child notification) goes to the first page shown that takes
// commodities, and is then cleared; another module's post of the same name changes nothing.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "TradeKit/TitleTabFrameVC.h"

namespace qorv {

// The base of every screen of an issue/sale module: the title names the session's market
// and trader, and a field being edited stays 32 points above the keyboard.
class IssueSale_BaseViewController : public ModuleBaseVC {
    Q_OBJECT
public:
    static constexpr int kIssueKeyboardMargin = 32;
    IssueSale_BaseViewController(IssueSaleProfile profile, QWidget* parent = nullptr);
    // The session's market and trader; a commodity the day does not list shows "--".
    static Hooks sessionHooks(const IssueSaleProfile& profile);
    const IssueSaleProfile& issueProfile() const { return profile_; }

private:
    const IssueSaleProfile profile_;
};

// A page that takes the commodity (and the sellable quantity to preset) a container hands
// over: the frame's taker.
using IssueSale_CommodityTaker = TitleTabCommodityTaker;

class IssueSale_MainViewController : public TitleTabFrameVC {
    Q_OBJECT
public:
    IssueSale_MainViewController(IssueSaleProfile profile, int container, QWidget* parent = nullptr);
    ~IssueSale_MainViewController() override;

    const IssueSaleProfile& issueProfile() const { return profile_; }
    int containerIndex() const { return container_; }

    // The tab of the key by the profile's key table; a key past it changes nothing.
    void setSelectWithE_IssueM6FunctionKey(quint64 key);
    qint64 selectVC() const { return firstPageIndex(); }
    // Shows the tab and hands a pending commodity to it when it takes one.
    void getChildVC(qint64 index);

    QString commodityID() const { return handOverCommodityID(); }
    void setCommodityID(const QString& id) { setHandOver(id, handOverQuantity()); }
    QString sellVHolding() const { return handOverQuantity(); }
    void setSellVHolding(const QString& quantity) { setHandOver(handOverCommodityID(), quantity); }

    // The change-child request: "CommodityID", "sellVHolding" and "sell" (the key).
    void didChangeChildViewController(const QVariantMap& userInfo);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    ViewController* makePage(int index) override;

private:
    void handOver();
    // The profile's key table, and the tab a change-child request's key selects here.
    KeyTable keyTable() const;
    qint64 tabOfChangeChildKey(quint64 key) const;

    const IssueSaleProfile profile_;
    const int container_;
};

} // namespace qorv
