#pragma once
// The quote modules' commodity search: the trade kit's search screen over the module
// memory's commodities and its recently chosen ones, keyed by code and pinyin initials.
// The history lives in the memory for the rest of the logon and is written to the
// module's history file when the search closes.
#include "QuoteTemplate/QuoteTrade_BaseVC.h"
#include "QuoteTemplate/Records/QuoteTradeRecords.h"
#include "TradeKit/CommoditySearchVC.h"

namespace qorv {

class QuoteTrade_SearchViewController : public CommoditySearchVC {
    Q_OBJECT
public:
    using Commodity = std::shared_ptr<const QuoteTrade_CommodityQueryInfo>;
    using FinishBlock = std::function<void(Commodity)>;

    explicit QuoteTrade_SearchViewController(QuoteTradeProfile profile, QWidget* parent = nullptr);

    const QuoteTradeProfile& profile() const { return profile_; }
    void setSearchFinishBlock(FinishBlock block);
    // The module's search screen (registered under the profile's search screen, or its
    // class name when the profile names none; else the template's)
    // presented full screen over opener; finish gets the choice, or none, when it closes.
    static QuoteTrade_SearchViewController* presentOver(ViewController* opener, const QuoteTradeProfile& profile,
                                                        FinishBlock finish);

private:
    const QuoteTradeProfile profile_;
};

} // namespace qorv
