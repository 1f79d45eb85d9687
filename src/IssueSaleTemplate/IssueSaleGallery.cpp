#include "IssueSaleTemplate/IssueSaleGallery.h"

#include "IssueSaleTemplate/IssueSale_MemoryData.h"

namespace qorv::issueSaleGallery {

void publishDemoDay(const std::shared_ptr<IssueSale_MemoryData>& memory, std::initializer_list<DemoCommodity> commodities,
                    const DemoHolding& holding)
{
    IssueSale_MemoryData::CommodityRows rows;
    IssueSale_MemoryData::CommodityDic dic;
    for (const DemoCommodity& c : commodities) {
        auto row = std::make_shared<IssueSale_CommodityQueryInfo>();
        row->commodityID = QString::fromUtf8(c.id);
        row->commodityName = QString::fromUtf8(c.name);
        row->spreadUp = QString::fromUtf8(c.upper);
        row->spreadDown = QString::fromUtf8(c.lower);
        row->prevClear = QString::fromUtf8(c.prevClear);
        row->spread = QStringLiteral("0.01");
        row->status = QStringLiteral("0");
        rows.append(row);
        dic.insert(row->commodityID, row);
    }
    memory->publish(IssueSale_MemoryData::kCommodityInfoArray, rows);
    memory->publish(IssueSale_MemoryData::kCommodityInfoDic, dic);
    auto held = std::make_shared<IssueSale_HoldingInfo>();
    held->commodityID = QString::fromUtf8(holding.id);
    held->commodityName = QString::fromUtf8(holding.name);
    held->holdingQuerty = QString::fromUtf8(holding.quantity);
    held->holdPrice = QString::fromUtf8(holding.price);
    held->holdFund = QString::fromUtf8(holding.fund);
    held->mv = QString::fromUtf8(holding.value);
    memory->publish(IssueSale_MemoryData::kHoldingArray, IssueSale_MemoryData::HoldingRows{held});
}

} // namespace qorv::issueSaleGallery
