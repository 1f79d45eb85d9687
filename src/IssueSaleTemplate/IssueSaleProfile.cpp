/*
 * Answers questions the issue/sale roles put to a module's profile: the record class of a role,
 * the URL behind each door, the tabs a trader sees. It also supplies ready-made column formats and
 * the M3 funds formula, which a module can place in its profile. The profile methods are const and
 * work from the profile's fields and their arguments alone, so the profile has to be filled before
 * they are called.
 */
#include "IssueSaleTemplate/IssueSaleProfile.h"

#include "IssueSaleTemplate/Records/IssueSaleM3Records.h"

namespace qorv {

const FieldTable* IssueSaleProfile::recordClass(const QString& role) const
{
    return moduleRecordClass(module, QLatin1String(kTemplatePrefix), role, classNameExceptions);
}

QString IssueSaleProfile::doorURL(Door door, const QString& tradeURL) const
{
    // With a trade path "/T" and a subscribe path "/S", "base/T" becomes "base/S"; a URL without
    // the trade path is kept whole and the door's path is appended.
    const qsizetype at = tradeURL.indexOf(tradeServletPath);
    const QString base = at >= 0 ? tradeURL.left(at) : tradeURL;
    switch (door) {
    case Door::Trade: return base + tradeServletPath;
    case Door::Subscribe: return base + subscribeServletPath;
    case Door::Bill: return base + deliveryServletPath;
    }
    return tradeURL;
}

QString IssueSaleProfile::billURL(const QString& communicateURL) const
{
    if (billServletPath.isEmpty()) return QString();
    // An empty marker would be found at position 0 and cut the whole URL away, so it is treated as
    // absent.
    const qsizetype at = billBaseMarker.isEmpty() ? -1 : communicateURL.indexOf(billBaseMarker);
    return (at >= 0 ? communicateURL.left(at) : communicateURL) + billServletPath;
}

QList<IssueSaleProfile::Page> IssueSaleProfile::pagesFor(int container, const TraderVO& trader) const
{
    if (container < 0 || container >= containers.size()) return {};
    const Container& c = containers.at(container);
    // The first rule that holds wins, so a narrow rule has to stand before a broad one; an entry
    // with no applies function is passed over.
    for (const RightsPages& rights : c.byRights)
        if (rights.applies && rights.applies(trader)) return rights.pages;
    return c.pages;
}

QHash<int, IssueSaleProfile::ColumnFormat> standardIssueSaleColumnFormats()
{
    using F = IssueSaleProfile::ColumnFormat;
    const QString yuan = QStringLiteral("￥"), dollar = QStringLiteral("$");
    return {
        {2, {F::Kind::Amount, yuan, 2, false}},   {3, {F::Kind::Amount, yuan, 2, true}},
        {4, {F::Kind::Amount, dollar, 2, false}}, {5, {F::Kind::Amount, dollar, 2, true}},
        {6, {F::Kind::Amount, QString(), 0, false}}, {7, {F::Kind::Fixed, QString(), 2, true}},
        {8, {F::Kind::Amount, QString(), 2, false}}, {9, {F::Kind::Fixed, QString(), 2, false}},
        {10, {F::Kind::Fixed, QString(), 0, false}}, {11, {F::Kind::Fixed, QString(), 6, false}},
        {12, {F::Kind::Plain, QString(), 0, false}}, {13, {F::Kind::Plain, QString(), 0, true}},
    };
}

QHash<int, IssueSaleProfile::ColumnFormat> issueSaleM3ColumnFormats()
{
    using F = IssueSaleProfile::ColumnFormat;
    QHash<int, F> formats;
    const QHash<int, F> standard = standardIssueSaleColumnFormats();
    for (int type = 2; type <= 5; ++type) formats.insert(type, standard.value(type));
    // Standard type 6 has no M3 counterpart. The bound of 12 reaches standard type 13, the table's
    // last; going further would insert default-made formats.
    for (int type = 6; type <= 12; ++type) formats.insert(type, standard.value(type + 1));
    return formats;
}

std::function<FundVO(const IssueSale_FirmInfoResponseResultVO&, const QList<std::shared_ptr<IssueSale_HoldingInfo>>&)>
issueSaleM3FundsFormula()
{
    return [](const IssueSale_FirmInfoResponseResultVO& firm, const QList<std::shared_ptr<IssueSale_HoldingInfo>>& rows) {
        // A figure that did not read makes its sum unknown (NaN in the funds, "--" shown).
        FundVO fund;
        if (const auto* m3 = dynamic_cast<const IssueSaleM3_FirmInfoResponseResultVO*>(&firm)) {
            fund.realfunds = m3->realFundValue().value();
            fund.capital = m3->jysqyValue().value();
        }
        Figure margin = Figure::of(0), floating = Figure::of(0), market = Figure::of(0);
        // A null row or one of another class adds nothing, and without holdings the three sums
        // stay 0.
        for (const auto& row : rows)
            if (const auto* m3 = dynamic_cast<const IssueSaleM3_HoldingInfo*>(row.get())) {
                margin = margin + m3->BailValue();
                floating = floating + m3->newPriceLPValue();
                market = market + m3->mvValue();
            }
        fund.holdfunds += margin.value();
        fund.floatPL += floating.value();
        fund.marketValue += market.value();
        return fund;
    };
}

} // namespace qorv
