#include "SaleM6/SaleM6_SubscriptionScreens.h"

#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {

template <typename Screen>
void registerSaleM6Subscription(const char* storyboard, const char* identifier)
{
    Storyboard::registerScreen(QLatin1String(storyboard), QLatin1String(identifier), [] { return new Screen; });
}

} // namespace

QString saleM6SubscriptionStateText(const QString& state)
{
    static const QHash<QString, QString> texts = {{QStringLiteral("1"), QStringLiteral("已申请")},
                                                  {QStringLiteral("2"), QStringLiteral("部分成交")},
                                                  {QStringLiteral("3"), QStringLiteral("全部成交")},
                                                  {QStringLiteral("4"), QStringLiteral("全部撤单")}};
    return texts.value(state);
}

void SaleM6_ReissueCommodityVC::viewDidLoad()
{
    IssueSale_FeatureListVC::viewDidLoad();
    setLogoTitle(text(QStringLiteral("reissueQueryTitle")));
    requeryOn(QStringLiteral("ReissueSuccess"));
}

void registerSaleM6SubscriptionScreens()
{
    linkSaleM6SubscriptionRecords();
    registerSaleM6Subscription<SaleM6_IssueCommodityVC>("SaleM6_Query", "SaleM6_IssueCommodityVC");
    registerSaleM6Subscription<SaleM6_IssueOrderQueryVC>("SaleM6_Query", "SaleM6_IssueOrderQueryVC");
    registerSaleM6Subscription<SaleM6_IssueTradeQueryVC>("SaleM6_Query", "SaleM6_IssueTradeQueryVC");
    registerSaleM6Subscription<SaleM6_IssueOrderVC>("SaleM6_TrustPlan", "SaleM6_IssueOrderVC");
    registerSaleM6Subscription<SaleM6_IssueRatioassignVC>("SaleM6_IssueRadto", "SaleM6_IssueRatioassignVC");
    registerSaleM6Subscription<SaleM6_IssueRatioassignQueryVC>("SaleM6_IssueRadto", "SaleM6_IssueRatioassignQueryVC");
    registerSaleM6Subscription<SaleM6_ReissueCommoditySureVC>("SaleM6_IssueRadto", "SaleM6_ReissueCommoditySureVC");
    registerSaleM6Subscription<SaleM6_ReissueCommodityVC>("SaleM6_IssueRadto", "SaleM6_ReissueCommodityVC");
    registerSaleM6Subscription<SaleM6_IssuepecassignOrderVC>("SaleM6_IssueSpecassign", "SaleM6_IssuepecassignOrderVC");
    registerSaleM6Subscription<SaleM6_IssuepecassignOrderQueryVC>("SaleM6_IssueSpecassign",
                                                                  "SaleM6_IssuepecassignOrderQueryVC");
}

} // namespace qorv
