/*
 * Adapts the template's bill forms, record lists and number selection to this module and registers
 * the module's bill screens. Most of the hook functions take the template's own set, overwrite the
 * entries that differ here and return the result by value, so an entry not mentioned keeps the
 * template's behaviour. Screens are found by storyboard and identifier, so the names given in the
 * hooks have to match those registered at the end.
 */
#include "SaleM6/SaleM6_DeliveryScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

QString saleM6BillText(const IssueSale_BillFormVC& form, const char* key, std::optional<qint64> n)
{
    // Both values go in through a single arg call, so a percent sequence inside the localized
    // label is not mistaken for the place of the count.
    return QStringLiteral("%1:%2").arg(form.text(QLatin1String(key)), issueSaleBillBoundText(n));
}

QString saleM6RecordText(const Record& record, const char* property)
{
    return issueSaleFieldText(record, property);
}

} // namespace

IssueSale_BillFormVC::Hooks SaleM6_BillHooks::delivery()
{
    IssueSale_BillFormVC::Hooks h = IssueSale_BillFormVC::deliveryHooks();
    h.noHoldingsText = QStringLiteral("没有存货量");
    // The unit comes from the trade servlet, asked again whenever a field's editing ends.
    h.unitOf = IssueSale_BillFormVC::unitByCommodityQuery();
    h.unitOnEveryEdit = true;
    // The label is looked up through the form when the placeholder is needed, so it follows the
    // form's texts. The transfer form below ignores the form and uses a fixed label.
    h.quantityPlaceholder = [](const IssueSale_BillFormVC& form, std::optional<qint64> goods) {
        return saleM6BillText(form, "billRegister_hold_qty", goods);
    };
    h.quantityWithoutCount = QStringLiteral("");
    return h;
}

IssueSale_BillFormVC::Hooks SaleM6_BillHooks::transfer()
{
    IssueSale_BillFormVC::Hooks h = IssueSale_BillFormVC::transferHooks();
    h.quantityPlaceholder = [](const IssueSale_BillFormVC&, std::optional<qint64> goods) {
        return QStringLiteral("持有数量:%1").arg(issueSaleBillBoundText(goods));
    };
    h.quantityWithoutCount = QStringLiteral("");
    return h;
}

IssueSale_BillRecordsVC::Member SaleM6_BillHooks::deliveryRecords()
{
    // The second name is the identifier under which SaleM6_ChooseLabelViewController is registered
    // below. It differs from the class name, so a search for the class does not find this use.
    IssueSale_BillRecordsVC::Member m = IssueSale_BillRecordsVC::deliveryRecords(
        QStringLiteral("SaleM6_BillMian"), QStringLiteral("SaleM6_ChooseNumberViewController"));
    m.cellIdentifier = QStringLiteral("SaleM6_BillQueryViewController_shortCell");
    return m;
}

IssueSale_BillRecordsVC::Member SaleM6_BillHooks::transferRecords()
{
    using Action = IssueSale_BillRecordsVC::Action;
    using Line = IssueSale_BillAlertVC::Line;
    IssueSale_BillRecordsVC::Member m = IssueSale_BillRecordsVC::transferRecords();
    m.cellIdentifier = QStringLiteral("SaleM6_ChangBillQueryCell");
    // The applications as the server lists them.
    m.sort = nullptr;
    // A row with an action strip is 43 taller than one without: 270 against 227.
    m.longHeight = [](const IssueSale_BillRecordsVC&, const Record&, const IssueSaleBillActions& a) {
        return a.strip ? 270.0 : 227.0;
    };
    // Confirming shows what the transfer freezes, quoted for the count applied for.
    for (IssueSale_BillRecordsVC::ActionSpec& spec : m.actions)
        if (spec.action == Action::Confirm) {
            // The loop variable is a reference, so this edits the action inside m. Actions other
            // than Confirm keep the quotation settings the template gave them.
            spec.quoteRole = QStringLiteral("SubmitFundRequestVO");
            spec.quoteFields = {QStringLiteral("commodityID"), QStringLiteral("deliveryRate")};
        }
    m.actionPageLines = [](const Record& row, Action action, const ResponseVO* quote) {
        // Revoking shows the fees the application holds; no quotation is asked.
        const auto* reply = dynamic_cast<const IssueSale_SubmitFundResponseVO*>(quote);
        // The quote may be null, or a reply of another type; the cast then yields null and so does
        // result. On Confirm the fees are then empty text, while the lines taken from the row
        // still appear.
        const auto result = reply ? reply->result : nullptr;
        // One property name serves two sources: for putTreadeFund, Confirm reads the quotation's
        // result and any other action reads the row itself. Both records must therefore carry the
        // fee under the same name.
        const auto fee = [&](const char* property) {
            if (action == Action::Confirm) return result ? issueSaleFieldText(*result, property) : QString();
            return saleM6RecordText(row, property);
        };
        // The commodity, bill number and quantity come from the row for every action; the four
        // fees alone depend on the source chosen above.
        return QList<Line>{
            {QStringLiteral("CommodityID"), QStringLiteral("billCol_commodityID"), saleM6RecordText(row, "commodityID")},
            {QStringLiteral("changeBillID"), QStringLiteral("billCol_transferID"), saleM6RecordText(row, "billID")},
            {QStringLiteral("querty"), QStringLiteral("billCol_quantity"), saleM6RecordText(row, "deliveryQuantity")},
            {QStringLiteral("freezeTreadeFund"), QStringLiteral("billCol_freezeTreadeFund"), fee("putTreadeFund")},
            {QStringLiteral("freezeInsuranceFund"), QStringLiteral("billCol_freezeInsuranceFund"), fee("putInsuranceFund")},
            {QStringLiteral("freezeWareHouseFund"), QStringLiteral("billCol_freezeWareHouseFund"), fee("putWareHouseFund")},
            {QStringLiteral("freezeHostingFund"), QStringLiteral("billCol_freezeHostingFund"), fee("putHostingFund")},
        };
    };
    return m;
}

IssueSale_ChooseLabelVC::Hooks SaleM6_BillHooks::chooseLabel()
{
    // Starts from default hooks, not from a template set as the functions above do, and fills in
    // just these two names. Both are fixed text and do not follow a rename of the class.
    IssueSale_ChooseLabelVC::Hooks h;
    h.sourceFile = QStringLiteral("SaleM6/YR_SaleM6/Controller/bill/SaleM6_ChooseLabelViewController");
    h.logClassName = QStringLiteral("SaleM6_ChooseLabelViewController");
    return h;
}

namespace {

template <typename Screen>
void registerSaleM6BillScreen(const char* identifier)
{
    // This storyboard name also appears in deliveryRecords(), which needs it to reach number
    // selection; the two must stay equal.
    Storyboard::registerScreen(QStringLiteral("SaleM6_BillMian"), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

void registerSaleM6BillScreens()
{
    linkSaleM6BillRecords();
    registerSaleM6BillScreen<SaleM6_BillRegisterViewController>("SaleM6_BillRegisterViewController");
    registerSaleM6BillScreen<SaleM6_BillQueryViewController>("SaleM6_BillQueryViewController");
    registerSaleM6BillScreen<SaleM6_ChangBillOwnerViewController>("SaleM6_ChangBillOwnerViewController");
    registerSaleM6BillScreen<SaleM6_ChangBillQueryVC>("SaleM6_ChangBillQueryVC");
    // The identifier says ChooseNumber although the class says ChooseLabel. It has to stay as
    // deliveryRecords() spells it, or the delivery list will not find the screen.
    registerSaleM6BillScreen<SaleM6_ChooseLabelViewController>("SaleM6_ChooseNumberViewController");
    // The web page's storyboard and identifier are read from the module profile instead of being
    // repeated here, so whatever opens the page through the profile uses the same names.
    const IssueSaleProfile::Screen& web = saleM6Profile().webDeliveryScreen;
    Storyboard::registerScreen(web.storyboard, web.identifier, [] { return new SaleM6_DeliveryWebViewController; });
}

} // namespace qorv
