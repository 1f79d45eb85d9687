#include "QuoteTemplate/QuoteTrade_BaseVC.h"

#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "TradeKit/NoDataView.h"
#include "platform/ui/Bundle.h"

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

void QuoteTrade_BaseVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    headerView_ = NoDataView::over(this, profile_.module.bundle());
    headerView_->hide();
}

} // namespace qorv
