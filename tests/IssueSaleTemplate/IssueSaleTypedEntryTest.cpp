// Every issue/sale form check that reads what the trader typed, fed words and texts that
// name no finite number: each refuses them with the text it has for an empty or zero
// entry. A reading of a word as NaN passed the take-up and placement checks, which only
// compared it with 0 and the offer.
#include "IssueSaleTemplate/Delivery/IssueSaleBillRules.h"
#include "IssueSaleTemplate/Delivery/IssueSaleM3_BillRules.h"
#include "IssueSaleTemplate/IssueSaleM3_SubscriptionScreens.h"
#include "IssueSaleTemplate/IssueSale_AllotmentScreens.h"
#include "IssueSaleTemplate/IssueSale_SubscribeScreens.h"
#include "IssueSaleTemplate/OrderEntry/IssueSaleOrderRules.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"

#include <functional>

#include <gtest/gtest.h>

using namespace qorv;

namespace {

QString t(const char* s)
{
    return QString::fromUtf8(s);
}

IssueSaleBillFormInput billForm(const QString& units)
{
    IssueSaleBillFormInput in;
    in.commodityID = t("C1");
    in.commodityName = t("白银");
    in.warehouse = t("一号库");
    in.warehouseChosen = true;
    in.counterparty = t("T2");
    in.rowChosen = true;
    in.date = t("2026-12-18");
    in.today = t("2026-12-17");
    in.units = units;
    in.limit = 100;
    return in;
}

} // namespace

TEST(IssueSaleTypedEntryTest, WordsAreRefusedByEveryCheckKind)
{
    auto info = std::make_shared<IssueSale_CommodityQueryInfo>();
    info->commodityID = t("C1");
    info->spreadDown = t("9");
    info->spreadUp = t("11");
    info->spread = t("0.01");
    const auto order = [&info](const QString& price, const QString& quantity) {
        IssueSaleOrderTicket ticket;
        ticket.commodityText = t("C1");
        ticket.price = price;
        ticket.quantity = quantity;
        return IssueSaleOrderRules::firstFailure(IssueSaleOrderRules::Screen::Form, IssueSaleSide::Buy, ticket, info.get());
    };
    // Kinds that read a decimal also refuse "1e400", past the range of a double; kinds that
    // read the leading whole number read it as 1, as they read "1a".
    const struct {
        const char* name;
        std::function<QString(const QString&)> check;
        const char* number;
        const char* refusal;
        const char* emptyRefusal;   // where an empty field has its own text
        bool decimal;
    } kinds[] = {
        {"take-up of an allotment",
         [](const QString& w) { return IssueSale_ReissueCommoditySureVC::failedCheck(w, t("100")); }, "5",
         "txReissueQuantityIsNil", "txReissueQuantityIsNil", true},
        {"placement", [](const QString& w) { return issueSaleM3PlacementCheck(w, t("300")); }, "150",
         "txReissueQuantityIsNil", "txReissueQuantityIsNil", true},
        {"subscription",
         [](const QString& w) { return issueSaleFailedCheck(issueSaleSubscriptionChecks(), w, t("100"), t("1"), t("1")); },
         "5", "txIssueOrderQuantityIs0", "txIssueOrderQuantityIsdayu0", false},
        {"subscription, second generation",
         [](const QString& w) { return issueSaleFailedCheck(issueSaleM3SubscriptionChecks(), w, t("100"), t("1"), t("1")); },
         "5", "txIssueOrderQuantityIsdayu0", "txIssueOrderQuantityIsdayu0", false},
        {"order price", [&order](const QString& w) { return order(w, t("1")); }, "10.01", "tfPriceIsError",
         "tfPriceIsError", true},
        {"order quantity", [&order](const QString& w) { return order(t("10"), w); }, "3", "tfQuantityIsNil",
         "tfQuantityIsNil", false},
        {"delivery application",
         [](const QString& w) { return issueSaleBillFailedCheck(issueSaleDeliveryChecks(), billForm(w)); }, "3",
         "tx_deliveryRate_error", "tx_deliveryRate_error", false},
        {"transfer application",
         [](const QString& w) { return issueSaleBillFailedCheck(issueSaleTransferChecks(), billForm(w)); }, "3",
         "tx_deliveryRate_error", "tx_deliveryRate_error", false},
        {"registration",
         [](const QString& w) { return issueSaleBillFailedCheck(issueSaleM3RegisterChecks(), billForm(w)); }, "3",
         "tx_deliveryRate_error", "tx_deliveryRate_error", false},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(kind.check(t(kind.number)), QString()) << kind.name << " with " << kind.number;
        for (const char* word : {"abc", "十二点五", "NaN", "-nan", "inf", "-inf", "Infinity", "1e400", ""}) {
            if (!kind.decimal && QLatin1String(word) == QLatin1String("1e400")) continue;
            const char* expected = *word ? kind.refusal : kind.emptyRefusal;
            EXPECT_EQ(kind.check(t(word)), t(expected)) << kind.name << " typed as \"" << word << '"';
        }
    }
}
