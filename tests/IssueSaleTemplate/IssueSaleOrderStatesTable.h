#pragma once
// The order states of the issue/sale modules as their order query cards show them, one
// column per module: each module's tests run the table under their own profile. A state
// is a number to these modules ("%ld" of it keys the table), so an integral text reads as
// its integer ("02" is 2) before the table; a text that is no integer finds nothing.
// A column names the text key the card shows, "" for an empty label and "--" where the
// module writes that for a state it lacks.
#include "IssueSaleTemplate/IssueSaleProfile.h"
#include "IssueSaleTemplate/IssueSale_Tools.h"
#include "IssueSaleTemplate/Queries/IssueSaleRowViews.h"
#include "IssueSaleTemplate/Records/IssueSaleRecords.h"
#include "platform/ui/Bundle.h"

#include <gtest/gtest.h>

namespace qorv::test {

enum class IssueSaleModule { IssueM6, SaleM6, IssueM3, SaleM3 };

struct IssueSaleStateCase {
    const char* state;   // OS / STA on the wire
    const char* issueM6;
    const char* saleM6;
    const char* issueM3;
    const char* saleM3;
};

inline const IssueSaleStateCase kIssueSaleOrderStates[] = {
    // M6: states 1 to 5, the last two worded "orderstate5" and "orderstate6"; M3: 1, 2, 3, 5, 6.
    {"1", "orderstate1", "orderstate1", "orderstate1", "orderstate1"},
    {"2", "orderstate2", "orderstate2", "orderstate2", "orderstate2"},
    {"3", "orderstate3", "orderstate3", "orderstate3", "orderstate3"},
    {"4", "orderstate5", "orderstate5", "--", "--"},
    {"5", "orderstate6", "orderstate6", "orderstate5", "orderstate5"},
    {"6", "", "", "orderstate6", "orderstate6"},
    {"0", "", "", "--", "--"},
    {"02", "orderstate2", "orderstate2", "orderstate2", "orderstate2"},
    {"+3", "orderstate3", "orderstate3", "orderstate3", "orderstate3"},
    {" 05 ", "orderstate6", "orderstate6", "orderstate5", "orderstate5"},
    {"2.0", "", "", "--", "--"},
    {"2a", "", "", "--", "--"},
    {"", "", "", "--", "--"},
    {"二", "", "", "--", "--"},
};

inline const char* issueSaleColumn(IssueSaleModule module, const IssueSaleStateCase& c)
{
    switch (module) {
    case IssueSaleModule::IssueM6: return c.issueM6;
    case IssueSaleModule::SaleM6: return c.saleM6;
    case IssueSaleModule::IssueM3: return c.issueM3;
    case IssueSaleModule::SaleM3: return c.saleM3;
    }
    return "";
}

// The state line of the module's order query card, for every state of the table, with
// an order of the module's own class.
template <class Order>
void expectIssueSaleOrderStates(IssueSaleModule module, const IssueSaleProfile& profile)
{
    const Bundle bundle = profile.module.bundle();
    const QHash<QString, QString> states = IssueSale_SelectItemsUtil(profile).getOrderStateSelectItems();
    const IssueSale_FormatColItemInfoTool format(profile);
    for (const IssueSaleStateCase& c : kIssueSaleOrderStates) {
        SCOPED_TRACE(std::string("state \"") + c.state + "\"");
        Order order;
        order.orderState = QString::fromUtf8(c.state);
        order.commodityID = QStringLiteral("C1");
        const QString column = QString::fromUtf8(issueSaleColumn(module, c));
        const QString shown = column.startsWith(QLatin1String("orderstate")) ? bundle.localizedString(column) : column;
        EXPECT_EQ(IssueSaleRowViews::of(profile).orderCard(order, format, states).text("orderStateLab"), shown);
    }
}

} // namespace qorv::test
