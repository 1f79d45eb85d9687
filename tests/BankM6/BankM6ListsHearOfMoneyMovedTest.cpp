// The bank's flow lists hear of money moved on another screen (a movement posts it, even
// once its own screen has gone): a list that shows rows asks again; one the trader never
// searched asks nothing.
#include "BankM6/BankM6_FlowQueryVC.h"
#include "BankM6/BankM6_FundTransferFlowQueryVC.h"
#include "BankM6/BankM6_FundsSystemFlowQueryVC.h"
#include "BankM6ScreenFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qorv;
using namespace qorv::test;

namespace {

QString emptyFlowPage()
{
    return QStringLiteral("<RESULT><RETCODE>0</RETCODE><MESSAGE></MESSAGE><TTLREC>0</TTLREC><TC>0</TC></RESULT>"
                          "<RESULTLIST></RESULTLIST>");
}

void postMoneyMoved()
{
    ModuleNotifications::post(bankM6Profile().module, BankKit_BaseVC::moneyMovedName(bankM6Profile()),
                              static_cast<QObject*>(nullptr));
}

} // namespace

TEST_F(BankM6ScreenTest, FlowListsAskAgainAfterMoneyMoved)
{
    const struct {
        const char* name;
        const char* protocol;
        // Shows the list and, when searched, has it searched (its first request out).
        std::function<void()> show;
        bool searched;
    } cases[] = {
        {"in/out flows, searched", "m_inout_fundsflow_query",
         [this] { push(new BankM6_FlowQueryVC)->searchBtnClicked(); }, true},
        {"in/out flows, never searched", "m_inout_fundsflow_query",
         [this] { push(new BankM6_FlowQueryVC); }, false},
        {"transfer flows, searched", "m_transfer_fundsflow_query",
         [this] { push(new BankM6_FundTransferFlowQueryVC)->searchBtnClicked(); }, true},
        {"transfer flows, never searched", "m_transfer_fundsflow_query",
         [this] { push(new BankM6_FundTransferFlowQueryVC); }, false},
        // The pool's bookings are asked as the page opens.
        {"funds flow of a pool", "m_fundsflow_query",
         [this] { push(new BankM6_FundsSystemFlowQueryVC); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString protocol = QString::fromLatin1(c.protocol);
        bank.script(protocol, {emptyFlowPage()});
        const int before = bank.count(protocol);
        c.show();
        const int asked = before + (c.searched ? 1 : 0);
        ASSERT_TRUE(pumpUntil([&] { return bank.count(protocol) == asked; }));
        settle();
        postMoneyMoved();
        if (c.searched) {
            ASSERT_TRUE(pumpUntil([&] { return bank.count(protocol) == asked + 1; })) << "asked again";
        } else {
            pumpFor(100);
            EXPECT_EQ(bank.count(protocol), asked) << "a list never searched asks nothing";
        }
        nav->popToRootViewController(false);
        settle();
    }
}
