#pragma once
// The M6 template's commodity search: the trade kit's search screen over the module
// memory's commodities and history, keyed by pinyin initials, with the module's typed
// commodity rows.
#include "M6TradeTemplate/M6Trade_BaseVC.h"
#include "M6TradeTemplate/Records/M6TradeMarketRecords.h"
#include "TradeKit/CommoditySearchVC.h"

namespace qorv {

class M6Trade_SearchVC : public CommoditySearchVC {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>;
    using FinishBlock = std::function<void(Commodity)>;

    explicit M6Trade_SearchVC(M6TradeProfile profile, QWidget* parent = nullptr);

    const M6TradeProfile& profile() const { return profile_; }
    void setSearchFinishBlock(FinishBlock block);
    // The module's search screen (its storyboard's, else the template's) presented full
    // screen over opener; finish gets the choice, or none, when it closes.
    static M6Trade_SearchVC* presentOver(ViewController* opener, const M6TradeProfile& profile, FinishBlock finish);

    QList<Commodity> shownCommodities() const;
    QList<Commodity> history() const;

private:
    const M6TradeProfile profile_;
};

} // namespace qorv
