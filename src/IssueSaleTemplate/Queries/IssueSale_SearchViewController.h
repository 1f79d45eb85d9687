#pragma once
// The commodity search of an issue/sale module: the trade kit's search screen over the
// module's store (the day's commodities, the trader's history and its file per market and
// trader), keyed by the code followed by the name's initials unless the module keys
// otherwise. The holding-detail and commodity queries open it over themselves.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "TradeKit/CommoditySearchVC.h"

namespace qorv {

// The band behind the search field, in every issue and sale module alike.
inline const QColor kIssueSaleSearchBand{235, 37, 33};

class IssueSale_SearchViewController : public CommoditySearchVC {
    Q_OBJECT
public:
    using Info = std::shared_ptr<const IssueSale_CommodityQueryInfo>;
    using KeyFunction = std::function<QString(const QString&)>;

    // keyFunction: a commodity's key from its code followed by its name; unset: initials.
    IssueSale_SearchViewController(IssueSaleProfile profile, KeyFunction keyFunction = {}, QWidget* parent = nullptr);

    void setSearchFinishBlock(std::function<void(Info)> block);

    // Made from the module's storyboard entry when it has one (else here), presented full
    // screen over opener; finish gets the choice, or none.
    static IssueSale_SearchViewController* presentOver(ViewController* opener, const IssueSaleProfile& profile,
                                                       std::function<void(Info)> finish);
};

} // namespace qorv
