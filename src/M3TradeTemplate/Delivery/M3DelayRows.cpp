/*
 * Turns wire records into rows of display text and judges typed quantities for the forms. The two
 * list builders work alike: they skip null records, read elements by name, look codes up in the
 * item tables and pass numbers through Figure. The caller hands in names and tables as Texts on
 * each call and no state is kept between calls, so finished rows do not follow later changes to
 * the records.
 */
#include "M3TradeTemplate/Delivery/M3DelayRows.h"

#include "HttpTrade/RecordCore.h"
#include "M3TradeTemplate/M3Trade_SelectItemsUtil.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"

#include <algorithm>
#include <cmath>
#include "platform/Format.h"

namespace qorv {

namespace M3DelayRows {

namespace {

QString nameOf(const Texts& texts, const QString& commodityID)
{
    // A name stored as empty counts as missing, so the row shows the ID in both cases.
    const QString name = texts.names.value(commodityID);
    return name.isEmpty() ? commodityID : name;
}

} // namespace

QString decimalText(const QString& wire)
{
    return Figure::plainTextOf(wire);
}

QString wholeText(const QString& wire)
{
    return Figure::read(wire).wholeText();
}

QList<M3DelayQuoteRow> quoteRows(const Rows& quotations, const Texts& texts)
{
    // Null entries must go before the sort, because its comparison dereferences both sides.
    Rows sorted;
    for (const auto& q : quotations)
        if (q) sorted.append(q);
    // IDs compare as text, so "10" comes before "9"; records with the same ID keep the order they
    // came in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->stringValue(QStringLiteral("CO_I")) < b->stringValue(QStringLiteral("CO_I"));
    });
    QList<M3DelayQuoteRow> out;
    for (const auto& q : sorted) {
        M3DelayQuoteRow r;
        r.commodityID = q->stringValue(QStringLiteral("CO_I"));
        r.commodityName = nameOf(texts, r.commodityID);
        r.buyQuantity = wholeText(q->stringValue(QStringLiteral("BQ")));
        r.sellQuantity = decimalText(q->stringValue(QStringLiteral("SQ")));
        r.todayQuantity = decimalText(q->stringValue(QStringLiteral("TTQ")));
        r.tradeQuantity = decimalText(q->stringValue(QStringLiteral("TQ")));
        // The price is read in double precision: a single-precision reading turns 10.005
        // into 10.00 or 10.01 by luck.
        r.todayPrice = Figure::read(q->stringValue(QStringLiteral("PR"))).fixedText(2);
        const QString flag = q->stringValue(QStringLiteral("N_F")).trimmed();
        r.neutralFlag = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.neutralFlags, flag);
        r.neutralQuantity = decimalText(q->stringValue(QStringLiteral("SQTY")));
        out.append(r);
    }
    return out;
}

QList<M3DelayOrderRow> orderRows(const Rows& declarations, const Texts& texts, bool openOnly)
{
    QList<M3DelayOrderRow> out;
    for (const auto& d : declarations) {
        if (!d) continue;
        const QString status = d->stringValue(QStringLiteral("STA"));
        // The filter tests the raw code, not its translated text, so a code absent from the item
        // tables is still filtered correctly.
        if (openOnly && status != QLatin1String("1") && status != QLatin1String("2")) continue;
        M3DelayOrderRow r;
        r.commodityID = d->stringValue(QStringLiteral("CO_I"));
        r.commodityName = nameOf(texts, r.commodityID);
        r.bsFlag = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.bsFlags, d->stringValue(QStringLiteral("TYPE")));
        r.orderType = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.orderTypes, d->stringValue(QStringLiteral("SE_F")));
        r.orderStatus = M3Trade_SelectItemsUtil::getSelectItemsValue(texts.orderStates, status);
        r.quantity = wholeText(d->stringValue(QStringLiteral("QTY")));
        r.noQuantity = wholeText(d->stringValue(QStringLiteral("NO_QTY")));
        r.orderTime = d->stringValue(QStringLiteral("TIME"));
        r.traderID = d->stringValue(QStringLiteral("TR_I"));
        r.orderNumber = d->stringValue(QStringLiteral("OR_N"));
        out.append(r);
    }
    return out;
}

bool quantityAccepted(const QString& quantity)
{
    if (quantity.isEmpty()) return false;
    // The digit check has to come first: toLongLong alone would also take "+5" or " 5". Leading
    // zeros pass, so "007" is read as 7.
    for (const QChar c : quantity)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    bool ok = false;
    const qint64 value = quantity.toLongLong(&ok); // not a reply figure: typed entry of digits only
    // Too many digits for a number is no quantity either.
    return ok && value > 0;
}

SubmitState deliverySubmit(const QString& side, const QString& quantity)
{
    // Only emptiness counts here: "0" already enables the button, and quantityAccepted is the
    // separate check that refuses it.
    if (quantity.isEmpty()) return {kIdleGrey, false};
    return {side == QLatin1String("2") ? kSellBlue : kBuyRed, true};
}

SubmitState neutralSubmit(const QString& quantity)
{
    if (quantity.isEmpty()) return {kIdleGrey, false};
    return {kBuyRed, true};
}

} // namespace M3DelayRows

} // namespace qorv
