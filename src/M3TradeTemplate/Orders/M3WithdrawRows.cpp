/*
 * Turns order records into withdraw cards in one pass, settling the texts while the list is built.
 * Codes go through three caches that live for a single call, so the next build asks the tables
 * afresh. Figures are formatted straight from the wire text, and no state outlasts the call.
 */
#include "M3TradeTemplate/Orders/M3WithdrawRows.h"

#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "M3TradeTemplate/Records/M3OrderRecords.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"


namespace qorv {

QString M3WithdrawRows::numberText(const QString& wire)
{
    return Figure::plainTextOf(wire);
}

namespace m3withdraw {

// A code's text, looked up once per distinct code: a day's orders repeat a handful of codes.
class CodeTexts {
public:
    explicit CodeTexts(const SelectItems& items) : items_(items) {}
    QString operator()(const QString& code)
    {
        const auto it = seen_.constFind(code);
        if (it != seen_.cend()) return *it;
        return *seen_.insert(code, M3Trade_SelectItemsUtil::getSelectItemsValue(items_, code));
    }

private:
    // Held by reference, so the table must outlive this object; in build both last for the whole
    // call.
    const SelectItems& items_;
    QHash<QString, QString> seen_;
};

} // namespace m3withdraw

QList<M3WithdrawRow> M3WithdrawRows::build(const QList<std::shared_ptr<const Record>>& orders, const Texts& texts)
{
    // One cache per table, because the same code, such as "1", has a different text in each.
    m3withdraw::CodeTexts bsTexts(texts.bsFlags), typeTexts(texts.orderTypes), stateTexts(texts.orderStates);
    QList<M3WithdrawRow> out;
    for (const auto& row : orders) {
        const auto* o = dynamic_cast<const M3Trade_OrderQueryRepRecVO*>(row.get());
        // The cast also gives null for a null entry or another record type; these are skipped like
        // orders in other states.
        if (!o || (o->orderStatus != QLatin1String("1") && o->orderStatus != QLatin1String("2"))) continue;
        M3WithdrawRow r;
        r.commodityID = o->commodityID;
        r.commodityName = texts.names.value(o->commodityID, o->commodityID);
        r.orderNumber = o->orderNumber;
        r.traderID = o->traderID;
        r.price = AmountFormat::figureAsReceived(o->price);
        r.quantity = numberText(o->quantity);
        r.balance = numberText(o->balance);
        r.bsCode = o->bsFlag;
        r.kindCode = o->orderType;
        r.bsFlag = bsTexts(o->bsFlag);
        r.orderType = typeTexts(o->orderType);
        r.orderStatus = stateTexts(o->orderStatus);
        // "day 09:30:00 x" keeps "09:30:00 x": later spaces stay.
        const qsizetype space = o->orderTime.indexOf(QLatin1Char(' '));
        r.orderTime = space >= 0 ? o->orderTime.mid(space + 1) : QString(QLatin1String(""));
        out.append(r);
    }
    return out;
}

} // namespace qorv
