#include "M3TradeTemplate/Orders/M3WithdrawRows.h"

#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/AmountFormat.h"

#include <cmath>

namespace qorv {

QString M3WithdrawRows::numberText(const QString& wire)
{
    const double value = AmountFormat::readNumber(wire);
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QList<M3WithdrawRow> M3WithdrawRows::build(const QList<std::shared_ptr<const Record>>& orders, const Texts& texts)
{
    QList<M3WithdrawRow> out;
    for (const auto& row : orders) {
        const auto* o = dynamic_cast<const M3Trade_OrderQueryRepRecVO*>(row.get());
        if (!o || (o->orderStatus != QLatin1String("1") && o->orderStatus != QLatin1String("2"))) continue;
        M3WithdrawRow r;
        r.commodityID = o->commodityID;
        r.commodityName = texts.names.value(o->commodityID, o->commodityID);
        r.orderNumber = o->orderNumber;
        r.traderID = o->traderID;
        r.price = o->price;
        r.quantity = numberText(o->quantity);
        r.balance = numberText(o->balance);
        r.bsCode = o->bsFlag;
        r.bsFlag = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.bsFlags, o->bsFlag);
        r.orderType = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.orderTypes, o->orderType);
        r.orderStatus = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.orderStates, o->orderStatus);
        const qsizetype space = o->orderTime.indexOf(QLatin1Char(' '));
        r.orderTime = space >= 0 ? o->orderTime.mid(space + 1) : QString(QLatin1String(""));
        out.append(r);
    }
    return out;
}

} // namespace qorv
