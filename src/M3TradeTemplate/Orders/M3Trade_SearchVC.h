#pragma once
// The M3 template's commodity search: the trade kit's search screen over the module
// memory's commodities and history, keyed by pinyin initials, with the M3 commodity rows.
#include "M3TradeTemplate/M3Trade_BaseVC.h"
#include "M3TradeTemplate/Records/M3MarketRecords.h"
#include "TradeKit/CommoditySearchVC.h"

namespace qorv {

class M3Trade_SearchVC : public CommoditySearchVC {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>;
    using FinishBlock = std::function<void(Commodity)>;

    explicit M3Trade_SearchVC(M3TradeProfile profile, QWidget* parent = nullptr);
    const M3TradeProfile& profile() const { return profile_; }
    void setSearchFinishBlock(FinishBlock block);
    // The module's search screen (its storyboard's, else the template's) presented full
    // screen over opener; finish gets the choice, or none, when it closes.
    static M3Trade_SearchVC* presentOver(ViewController* opener, const M3TradeProfile& profile, FinishBlock finish);
    QList<Commodity> shownCommodities() const;
    QList<Commodity> history() const;

private:
    const M3TradeProfile profile_;
};

} // namespace qorv
