#pragma once
// The three callback interfaces through which the shell, trade management and
// quotation meet. Screens are handed over as plain pointers: whoever receives one
// installs it in a container, which owns it from then on.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qorv {

class ViewController;
class NavigationController;
struct CommodityVO;
struct TradeVO;
class OpenBankInfoVO;

// What trade management and quotation ask of the shell.
class ProtocolFrameWorkCommunicate {
public:
    virtual ~ProtocolFrameWorkCommunicate() = default;
    // The online account-opening screen for the configured market.
    virtual ViewController* getSelectedMemberVC() = 0;
    // Quotation's commodity detail screen, or nullptr when quotation cannot show it.
    virtual ViewController* gotoQuotationView(const CommodityVO& commodity) = 0;
    // Puts trade management's controller for the request into the trade tab and selects it.
    virtual bool gotoTradeViewByTradeVO(const TradeVO& trade) = 0;
    virtual class ProtocolQuotationCommunicate* QuotationCommunicateDelegate() = 0;
    virtual class ProtocolTradeManagerCommunicate* TradeManagerCommunicateDelegate() = 0;
    // Puts the given controller into the trade tab and selects it.
    virtual bool gotoTradeViewByNavicationController(NavigationController* controller) = 0;
    // Optional operations of hosts with more features; this shell answers none of them.
    virtual bool respondsToOptional(const char* selector) const
    {
        Q_UNUSED(selector);
        return false;
    }
};

// Trade management's facade: what the shell and every trading and bank module ask of
// trade management. Module entries receive it as this interface alone.
class ProtocolTradeManagerCommunicate {
public:
    virtual ~ProtocolTradeManagerCommunicate() = default;
    // One shared root navigation controller of trade management, created on first call.
    virtual NavigationController* gotoTradeManagerVC() = 0;
    // The quick order panel for the request comes through the block, possibly later
    // (after a trader is chosen or logged on), or never.
    virtual void getQuickTradeViewByTradeVO(const TradeVO& trade, std::function<void(ViewController*)> block) = 0;
    // The funds screen, or nullptr while it is not in the client.
    virtual ViewController* gotoMyFundView() = 0;
    // The shared controller arranged for the request's market.
    virtual NavigationController* gotoTradeView(const TradeVO& trade) = 0;
    virtual NavigationController* gotoIssueView(const TradeVO& trade) = 0;
    virtual ViewController* gotoQuotation(const TradeVO& trade) = 0;
    // A module met a reply that demands a new logon; the message is the server's.
    virtual void exitTradeManagerwithTradeError(const QString& message) = 0;
    // Every module forgets its memory data (logout to each entry class).
    virtual void cleanTradeMemoryData() = 0;
    // Logs the trading side out; returns before background logoffs end.
    virtual void exitLogonTrader() = 0;
    virtual QList<std::shared_ptr<OpenBankInfoVO>> getOstravelkinOpenBankList() = 0;
};

// Quotation's facade.
class ProtocolQuotationCommunicate {
public:
    virtual ~ProtocolQuotationCommunicate() = default;
    // A new navigation controller on every call.
    virtual NavigationController* gotoQuoteView() = 0;
    virtual NavigationController* gotoMyCommodityView() = 0;
    virtual ViewController* gotoMarketSortView() = 0;
    // The commodity detail screen, or nullptr when quotation is not connected.
    virtual ViewController* getTimeLineView(const CommodityVO& commodity) = 0;
    virtual void setDetailTitle(const QString& title) = 0;
    virtual void setDetailShareBtn(bool hidden) = 0;
    virtual void setDetailBottomView(bool hidden) = 0;
    virtual void setDetailBuyBtn(bool hidden, const QString& title) = 0;
    virtual void setDetailSellBtn(bool hidden, const QString& title) = 0;
    virtual void setDetailAddBtn(bool hidden, const QString& title) = 0;
    virtual void setDetailTradeBtn(bool hidden, const QString& title) = 0;
    virtual void setDetailTovelBtn(bool hidden, const QString& title) = 0;
    virtual void logout() = 0;
    virtual bool continueConnectSocket() = 0;
};

} // namespace qorv
