#pragma once
// The door from trade management into an issue/sale module. Every door that opens a
// container first checks the trader record (a refused record raises
// IllegalArgumentException with the reason the trader sees), then refills the module's
// session store for that trader and loads the day on the caller's thread (a worker for the
// cards). A load that fails shows the profile's failure form (for a re-logon code, the host
// hears the code first) and the door answers no screen: a container opened on a failed
// load would show nothing of this trader, or another trader's data. Containers are made on
// the GUI thread.
#include "FrameworkInterface/ModuleEntries.h"
#include "IssueSaleTemplate/IssueSaleProfile.h"

#include <optional>

namespace qorv {

class IssueSale_MainViewController;
class IssueSaleLoadFailure;

class IssueSale_Trade : public IssueSaleEntry {
public:
    explicit IssueSale_Trade(IssueSaleProfile profile);

    const IssueSaleProfile& profile() const { return profile_; }

    QString entryClassName() const override { return profile_.entryClassName; }
    void logout() override;
    bool isLogonAgainWithRetCode(qint64 retCode) const override;

    // The check and the load; false (after the failure form) when the load failed.
    bool isAllowLogin(const TraderVO& trader, const QString& url, ProtocolTradeManagerCommunicate* facade);
    // The failure form of a load, on the GUI thread; returns once it is shown.
    void initDataException(const IssueSaleLoadFailure& failure, ProtocolTradeManagerCommunicate* facade);

    ViewController* gotoTradeViewByAssignTradeVO(const OneOrderVO& order, quint64 functionKey, const QString& url,
                                                 ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoMainTradeViewByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                ProtocolTradeManagerCommunicate* facade) override;
    // The issue modules have no commodity board: nothing.
    ViewController* gotoSaleCommodityByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& order, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoIssueSubscribeViewByByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    ViewController* gotoBillManagementViewByByTraderVO(const TraderVO& trader, quint64 functionKey, const QString& url,
                                                       ProtocolTradeManagerCommunicate* facade) override;
    // The module's quick order screen with the hand-over and the URL (a placeholder naming
    // it when the module registers none).
    ViewController* getQuickTradeViewByTradeVO(const OneOrderVO& order, const QString& url) override;
    // The address probe (webDeliveryAddress); the record answers nothing.
    std::shared_ptr<TraderVO> getBillManagementWebURL(const TraderVO& trader, const QString& url) override;
    // The profile's address probe on a fresh transport to url: the web delivery page's
    // address, or empty (a transport failure is logged).
    QString webDeliveryAddress(const TraderVO& trader, const QString& url) const;
    std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url) override;
    void exitLogout() override;
    // Posts the module's trade notification: its screens query again.
    void refresData() const;

protected:
    // The container of the table's row, made on the GUI thread; the key handed over when given.
    IssueSale_MainViewController* makeContainer(int container, std::optional<quint64> key, const QString& commodityID,
                                                const QString& storyboard = QString()) const;
    // The web delivery page at the address; the store keeps the address and the mode.
    // isTrade: the bill door's page (else the store-bill page).
    ViewController* makeWebDeliveryPage(const QString& address, const QString& moduleID, bool isTrade = true) const;

private:
    const IssueSaleProfile profile_;
};

// The funds summary: the firm's funds must answer, then the holdings' market values are
// added up. Nothing when either request fails (a positive code counts as failed).
class IssueSale_Fund {
public:
    explicit IssueSale_Fund(IssueSaleProfile profile);
    std::optional<FundVO> getFundByTrader(const TraderVO& trader, const QString& url) const;

private:
    const IssueSaleProfile profile_;
};

} // namespace qorv
