#include "M6TradeTemplate/M6PositionGallery.h"

#include "M6TradeTemplate/M6Trade_MemoryData.h"
#include "M6TradeTemplate/OrderEntry/M6Trade_OrderPage.h"
#include "M6TradeTemplate/Records/M6TradeOrderRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/GalleryExchange.h"

#include <QWidget>

#include <cmath>

namespace qorv::m6gallery {

std::shared_ptr<M6Trade_PositionSummaryResponseVO> positionSummary(const M6Trade_MemoryData& memory)
{
    auto reply = std::make_shared<M6Trade_PositionSummaryResponseVO>();
    reply->resultList = std::static_pointer_cast<RecordListVO<M6Trade_PositionSummaryResponseRecVO>>(
        RecordListVO<M6Trade_PositionSummaryResponseRecVO>::make(M6Trade_PositionSummaryResponseVO::staticListTable()));
    const auto commodities = memory.snapshot(M6Trade_MemoryData::kCommodityInfoArray);
    // Side ("1" buy, "2" sell), quantity, of it frozen by resting closes, and the average
    // price as a share of the settlement price.
    const struct {
        const char* side;
        int quantity, frozen;
        double average;
    } lines[] = {{"1", 3, 1, 0.9951}, {"2", 2, 0, 1.0036}, {"1", 5, 0, 0.9963}};
    for (int i = 0; i < commodities->size() && i < 3; ++i) {
        const M6Trade_CommodityInfoResponseRecVO& c = *commodities->at(i);
        const auto& l = lines[i];
        // A session whose figures are words still holds: the sample prices its holdings
        // from a settlement and unit of its own then, and sends them as words too.
        const double settled = AmountFormat::readNumber(c.yesterdaySettlePrice);
        const double units = c.tradeUnit.isEmpty() ? 1 : AmountFormat::readNumber(c.tradeUnit);
        const double settle = std::isfinite(settled) ? settled : 400.0;
        const double unit = std::isfinite(units) ? units : 1.0;
        const double average = settle * l.average;
        const double value = average * l.quantity * unit;
        // A buy gains as the price rises above its average, a sell as it falls below.
        const double profit = (settle - average) * l.quantity * unit * (l.side[0] == '1' ? 1 : -1);
        auto row = std::make_shared<M6Trade_PositionSummaryResponseRecVO>();
        row->commodityID = c.commodityID;
        row->buySellSign = QString::fromLatin1(l.side);
        row->positionQuantity = QString::number(l.quantity);
        row->traderOrderFrozenQuantity = QString::number(l.frozen);
        row->topQuantity = QStringLiteral("0");
        row->topFrozenQuantity = QStringLiteral("0");
        row->positionAveragePrice = QString::number(average, 'f', 2);
        row->positionMoney = QString::number(value, 'f', 2);
        row->deposit = QString::number(value * 0.1, 'f', 2);
        row->positionPL = QString::number(profit, 'f', 2);
        row->currentPricePL = QString::number(profit, 'f', 2);
        reply->resultList->recs.append(GalleryExchange::followFiguresAsWords(row));
    }
    return reply;
}

void answerPositions(QWidget* root, const M6Trade_MemoryData& memory)
{
    if (!root) return;
    const auto reply = positionSummary(memory);
    QList<M6Trade_OrderPage*> pages = root->findChildren<M6Trade_OrderPage*>();
    if (auto* page = qobject_cast<M6Trade_OrderPage*>(root)) pages.prepend(page);
    for (auto* page : pages) page->takeWholeAnswer(reply);
}

} // namespace qorv::m6gallery
