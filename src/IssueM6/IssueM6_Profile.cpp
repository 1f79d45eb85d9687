/*
 * Assembles the one IssueSaleProfile that the module's senders and screens hand to the template.
 * It gathers names, servlet paths, page containers, key tables, re-logon codes and service tables
 * in a single function. Several later fields refer to containers by position, so the order of that
 * list is part of the data.
 */
#include "IssueM6/IssueM6_Profile.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "IssueM6/IssueM6_BillHttpTrade.h"
#include "IssueM6/IssueM6_CustodyHttpTrades.h"
#include "IssueM6/IssueM6_HttpTrades.h"

namespace qorv {

// The first call builds the profile and later calls return the same constant object, so callers
// may keep the reference. Code run during the build must not call this function again.
const IssueSaleProfile& issueM6Profile()
{
    // The lambda lets the fields be filled one by one while the finished static stays const.
    static const IssueSaleProfile profile = [] {
        IssueSaleProfile p;
        // Files and settings carry the module's own name: the M3 issue module writes the
        // same words, and trade mode "1" names no module alone.
        p.module = {QStringLiteral("IssueM6_"), QStringLiteral("1"), QStringLiteral("IssueM6_"),
                    QStringLiteral("YR_IssueM6Bundle"), QStringLiteral("IssueM6"), QStringLiteral("IssueM6"), {}};
        // Must be set before the re-logon lookup further down, which searches by this name. If the
        // lookup yields null, reLogonCodes keeps its default value.
        p.entryClassName = QStringLiteral("IssueM6_Trade");
        // Paths only, each starting with a slash and holding no host; trading, subscription and
        // delivery have one each.
        p.tradeServletPath = QStringLiteral("/issue-frontend-trade/mobileHttpServlet");
        p.subscribeServletPath = QStringLiteral("/issue-frontend-subscribe/mobileHttpServlet");
        p.deliveryServletPath = QStringLiteral("/issue-frontend-delivery/mobileHttpServlet");

        // Titles hold Chinese text, so the bytes are read as UTF-8: "买入" is six bytes but two
        // characters, and a Latin-1 conversion would make six characters of it.
        const auto page = [](const char* title, const char* storyboard, const char* identifier) {
            return IssueSaleProfile::Page{QString::fromUtf8(title),
                                          {QString::fromUtf8(storyboard), QString::fromUtf8(identifier)}};
        };
        // Positions count from 0: trading, trust plan, subscription queries, ratio allotment,
        // targeted allotment, bills at 5. Inserting or moving a container shifts the indexes set
        // below. Storyboard and identifier texts must equal those used when the screens are
        // registered, including spellings such as "BillMian".
        p.containers = {
            {{QStringLiteral("IssueM6"), QStringLiteral("IssueM6_TradeMainViewController")},
             {page("买入", "IssueM6", "IssueM6_BuyOrderVC"), page("卖出", "IssueM6", "IssueM6_SellOrderVC"),
              page("撤单", "IssueM6", "IssueM6_OrderCancelVC"), page("持仓", "IssueM6", "IssueM6_HoldingQueryVC"),
              page("查询", "IssueM6", "IssueM6_EnquiryViewController")}},
            {{QStringLiteral("IssueM6_TrustPlan"), QStringLiteral("IssueM6_TrustPlanViewController")},
             {page("托管申请", "IssueM6_TrustPlan", "IssueM6_TrustplanVC"),
              page("商品申购", "IssueM6_TrustPlan", "IssueM6_TrustplanIssueViewController"),
              page("查询", "IssueM6_TrustPlan", "IssueM6_QueryEnquiryViewController")}},
            {{QStringLiteral("IssueM6_Query"), QStringLiteral("IssueM6_QueryMainViewController")},
             {page("商品申购", "IssueM6_Query", "IssueM6_IssueCommodityVC"),
              page("申购记录", "IssueM6_Query", "IssueM6_IssueOrderQueryVC"),
              page("申购成交", "IssueM6_Query", "IssueM6_IssueTradeQueryVC")}},
            {{QStringLiteral("IssueM6_IssueRadto"), QStringLiteral("IssueM6_IssueRadtoViewController")},
             {page("比例配售查询", "IssueM6_IssueRadto", "IssueM6_IssueRatioassignVC"),
              page("比例配售成交记录", "IssueM6_IssueRadto", "IssueM6_IssueRatioassignQueryVC")}},
            {{QStringLiteral("IssueM6_IssueSpecassign"), QStringLiteral("IssueM6_IssueSpecassignMainViewController")},
             {page("定向配售查询", "IssueM6_IssueSpecassign", "IssueM6_IssuepecassignOrderVC"),
              page("定向配售成交记录", "IssueM6_IssueSpecassign", "IssueM6_IssuepecassignOrderQueryVC")}},
            {{QStringLiteral("IssueM6_BillMian"), QStringLiteral("IssueM6_BillMainViewController")},
             {page("交收申请", "IssueM6_BillMian", "IssueM6_BillRegisterViewController"),
              page("交收记录", "IssueM6_BillMian", "IssueM6_BillQueryViewController"),
              page("过户申请", "IssueM6_BillMian", "IssueM6_ChangBillOwnerViewController"),
              page("过户记录", "IssueM6_BillMian", "IssueM6_ChangBillQueryVC")}},
        };
        p.tradeContainer = 0;
        // The second number of each pair is a container position, so 6 leads to container 2, the
        // subscription queries. The hand-over container and key below repeat that same pair and
        // must change with it.
        p.subscribeContainers = {{5, 1}, {6, 2}, {7, 3}, {8, 4}};
        p.billContainer = 5;
        p.subscribeHandOverContainer = 2;
        p.subscribeHandOverKey = 6;
        // Thirteen entries in three runs, of five, four and four: as many as the trading pages,
        // the pairs in subscribeContainers and the bill pages. By position, entry 6 holds 1 and
        // entry 9 starts the bill run again at 0. Adding a page to a container means reviewing its
        // run too.
        p.keyTabs = {0, 1, 2, 3, 4, 0, 1, 2, 3, 0, 1, 2, 3};
        p.changeChildNotification = QStringLiteral("IssueTradeMainVC_ChangeChildVC");

        // The entry class's codes, kept in one place for trade management and the module.
        if (const EntryClassInfo* info = entryClassInfo(p.entryClassName)) p.reLogonCodes = info->logonAgainCodes;
        p.orderUpdateTimeKey = QStringLiteral("IssueOrderLastUpdateTimeKey");
        p.lastBroadcastIDKey = QStringLiteral("IssueLastBroadcastIDKey");
        p.columnFormats = standardIssueSaleColumnFormats();
        // A service class has to be listed here for its table to be part of the profile; a new one
        // needs its own entry.
        p.serviceClasses = {IssueM6_IssueIssueHttpTrade::serviceClass(), IssueM6_IssueRatioAssignHttpTrade::serviceClass(),
                            IssueM6_IssueTrustPlanHttpTrade::serviceClass(),
                            IssueM6_IssueTrustPlanIssueHttpTrade::serviceClass(),
                            IssueM6_BillHttpTrade::serviceClass()};
        return p;
    }();
    return profile;
}

} // namespace qorv
