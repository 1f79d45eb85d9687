#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "Quotation/QuotationCommunicate.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_IntroducePageVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
QString text(const QString& key)
{
    return Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(key);
}

ViewController* placeholder(const QString& titleKey, const QString& textKey)
{
    return new PlaceholderViewController(text(titleKey), text(textKey));
}
} // namespace

void registerCustomMarketScreens()
{
    const QString main = QStringLiteral("CustomMarket_MainPageStoryboard");
    Storyboard::registerScreen(main, QStringLiteral("CustomMarket_MainTabBarVC"), [] { return new CustomMarket_MainTabBarVC; });
    Storyboard::setInitial(main, QStringLiteral("CustomMarket_MainTabBarVC"));
    Storyboard::registerScreen(main, QStringLiteral("CustomMarket_OpenAcountOnlineVC"), [] { return new CustomMarket_OpenAcountOnlineVC; });
    Storyboard::registerScreen(main, QStringLiteral("Framework_MainPageRemoteNotificationVC"),
                               [] { return new Framework_MainPageRemoteNotificationVC; });

    const QString welcome = QStringLiteral("CustomMarket_WelcomeStoryboard");
    Storyboard::registerScreen(welcome, QStringLiteral("CustomMarket_WelcomeViewController"),
                               [] { return new CustomMarket_WelcomeViewController; });
    Storyboard::setInitial(welcome, QStringLiteral("CustomMarket_WelcomeViewController"));
    Storyboard::registerScreen(welcome, QStringLiteral("CustomMarket_IntroducePageVC"), [] { return new CustomMarket_IntroducePageVC; });

    // Until quotation answers the real screens, its tabs show these.
    const QString replaceNull = QStringLiteral("Framework_ReplaceNullVCStoryboard");
    Storyboard::registerScreen(replaceNull, QStringLiteral("quotationNavigationController"), [] {
        return new Framework_ReplaceNullNavigationController(placeholder(QStringLiteral("quotationTitle"), QStringLiteral("quotationNotStartedText")));
    });
    Storyboard::registerScreen(replaceNull, QStringLiteral("myCommodityNavigationController"), [] {
        return new Framework_ReplaceNullNavigationController(placeholder(QStringLiteral("myCommodityTitle"), QStringLiteral("quotationNotStartedText")));
    });

    Storyboard::registerScreen(QStringLiteral("CustomMarket_UserCenterStoryboard"), QStringLiteral("CustomMarket_UserCenterNaviVC"), [] {
        return new CustomMarket_UserCenterNaviVC(placeholder(QStringLiteral("userCenterTitle"), QStringLiteral("userCenterPlaceholderText")));
    });
    Storyboard::registerScreen(QStringLiteral("CustomMarket_NoticeStoryboard"), QStringLiteral("CustomMarket_NoticeNavigationController"), [] {
        return placeholder(QStringLiteral("noticeTitle"), QStringLiteral("noticePlaceholderText"));
    });

    TradeManagerCommunicate::registerScreens();
    QuotationCommunicate::registerScreens();
}

} // namespace qorv
