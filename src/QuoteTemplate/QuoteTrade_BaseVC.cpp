#include "QuoteTemplate/QuoteTrade_BaseVC.h"

#include "FrameworkInterface/FrameworkProtocols.h"
#include "FrameworkInterface/HandOffRecords.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

QuoteTrade_BaseVC::QuoteTrade_BaseVC(QuoteTradeProfile profile, QWidget* parent)
    : ModuleBaseVC(profile.module, sessionHooks(profile), parent), profile_(std::move(profile))
{
}

ModuleBaseVC::Hooks QuoteTrade_BaseVC::sessionHooks(const QuoteTradeProfile& profile)
{
    Hooks hooks;
    hooks.titleNames = [profile] {
        const auto memory = QuoteTrade_MemoryData::existingFor(profile);
        if (!memory) return TitleNames{};
        const auto session = memory->session();
        return TitleNames{session->marketName, session->traderID};
    };
    hooks.commodityName = [profile](const QString& commodityID) {
        const auto memory = QuoteTrade_MemoryData::existingFor(profile);
        const auto row = memory ? memory->getCommodityInfoWith(commodityID) : nullptr;
        return row ? row->commodityName : QString();
    };
    return hooks;
}

QString QuoteTrade_BaseVC::getCommodityNameWith(const QString& commodityID) const
{
    return sessionHooks(profile_).commodityName(commodityID);
}

std::shared_ptr<HttpTrade> QuoteTrade_BaseVC::sessionTransport() const
{
    return QuoteTrade_MemoryData::forProfile(profile_)->session()->httpTrade;
}

void QuoteTrade_BaseVC::listQueryFailed(const QorvError& error)
{
    const QString message = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", objectName(), message);
    QuoteTrade_ProcessErrorTool(profile_).processNSError(message);
}

void QuoteTrade_BaseVC::goQuotation(const QString& commodityID)
{
    const auto memory = QuoteTrade_MemoryData::forProfile(profile_);
    const auto s = memory->session();
    if (!s->tradeManagerCommunicate) return;
    TradeVO trade;
    trade.tradeModeID = profile_.module.tradeModeID;
    trade.marketID = s->marketID;
    trade.commodityID = commodityID;
    ViewController* quotation = s->tradeManagerCommunicate->gotoQuotation(trade);
    if (!quotation) return;
    quotation->setHidesBottomBarWhenPushed(true);
    NavigationController* nav = navigationController();
    if (!nav && parentViewController()) nav = parentViewController()->navigationController();
    if (nav) nav->pushViewController(quotation, true);
    else delete quotation;
}

void QuoteTrade_BaseVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    headerView_ = NoDataView::over(this, profile_.module.bundle());
    headerView_->hide();
}

} // namespace qorv
