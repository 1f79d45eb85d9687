/*
 * Fills the storyboard registry with a factory for each of the shell's screens, then lets the
 * trade, quotation and bank modules add theirs. Nothing is built here: a factory runs when a
 * screen is asked for by storyboard and name, or as a storyboard's initial screen. The two
 * quotation tabs get placeholders whose text depends on the shared memory data at that moment. The
 * application delegate runs the registration before it creates the window, as the first root
 * already comes from this registry.
 */
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"

#include "BankM3/YR_BankFundInterface.h"
#include "BankM6/YR_BankFundM6Interface.h"
#include "DirectSellM6/DirectSellM6_Classes.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "Quotation/QuotationCommunicate.h"
#include "QuoteM3/QuoteM3_Classes.h"
#include "QuoteM6/QuoteM6_Classes.h"
#include "ReactM6/ReactM6_Classes.h"
#include "TimebargainM6/TimebargainM6_Classes.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "YR_TurnDate/YR_TurnDate_Classes.h"
#include "DirectSellM3/DirectSellM3_Classes.h"
#include "IssueM6/IssueM6_Classes.h"
#include "IssueM3/IssueM3_Classes.h"
#include "SaleM6/SaleM6_Classes.h"
#include "SaleM3/SaleM3_Classes.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_IntroducePageVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ProtocolContentVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_AboutVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_FeedBackVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQRefreshTimeVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_HQStyleSetVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyPasswordVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyProtectionQuestionsVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_OptionsListTableViewController.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SecuritySettingsTableViewVC.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_UserCenterVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

namespace qorv {

namespace {
// Looks the key up in the framework's own bundle, whereas the tab titles come from the main
// bundle.
QString text(const QString& key)
{
    return Bundle(QStringLiteral("YR_CustomMarketFrameworkBundle")).localizedString(key);
}

// Takes keys, not finished texts. Both are looked up when the placeholder is built, not when its
// factory is registered.
ViewController* placeholder(const QString& titleKey, const QString& textKey)
{
    return new PlaceholderViewController(text(titleKey), text(textKey));
}
} // namespace

// The storyboard and screen names are the contract with the callers, who ask for them as plain
// strings. Renaming one here without its callers breaks the link at run time, and the compiler
// cannot notice it.
void registerCustomMarketScreens()
{
    const QString main = QStringLiteral("CustomMarket_MainPageStoryboard");
    Storyboard::registerScreen(main, QStringLiteral("CustomMarket_MainTabBarVC"), [] { return new CustomMarket_MainTabBarVC; });
    // The introduction page asks for this storyboard's initial screen when its last picture is
    // tapped, so this decides what becomes the window's root. It has to be the tab bar, since the
    // application delegate waits for a root of that class before it reports the main page as
    // ready.
    Storyboard::setInitial(main, QStringLiteral("CustomMarket_MainTabBarVC"));
    Storyboard::registerScreen(main, QStringLiteral("CustomMarket_OpenAcountOnlineVC"), [] { return new CustomMarket_OpenAcountOnlineVC; });
    // The tab bar's advertisementClick casts the result to this class and gives up if the cast
    // fails, so the factory must return this type or one derived from it.
    Storyboard::registerScreen(main, QStringLiteral("Framework_MainPageRemoteNotificationVC"),
                               [] { return new Framework_MainPageRemoteNotificationVC; });

    const QString welcome = QStringLiteral("CustomMarket_WelcomeStoryboard");
    Storyboard::registerScreen(welcome, QStringLiteral("CustomMarket_WelcomeViewController"),
                               [] { return new CustomMarket_WelcomeViewController; });
    // This is the screen the application delegate sets as the window's first root at launch.
    Storyboard::setInitial(welcome, QStringLiteral("CustomMarket_WelcomeViewController"));
    Storyboard::registerScreen(welcome, QStringLiteral("CustomMarket_IntroducePageVC"), [] { return new CustomMarket_IntroducePageVC; });

    // Until quotation answers the real screens, its tabs show these: loading while the
    // quotation screens are coming (or the configuration is still being read), and the
    // lack of a quotation server only once the configuration has said so.
    const auto quotationPlaceholder = [](const QString& titleKey) {
        // Read inside the factory, so the text reflects what is known when the tab bar is built,
        // not what was known at launch.
        const auto memory = CustomMarket_MemoryData::GetInstance();
        // No configuration answer yet: loading. An answer and a quotation facade: loading. An
        // answer but no facade: not started.
        const bool noServer = memory->custResponse && !memory->quotationCommunicate;
        // The wrapper's class matters: installQuotationTab compares class names and replaces the
        // tab's controller only when they differ. A plain navigation controller here could be
        // mistaken for the real screen.
        return new Framework_ReplaceNullNavigationController(
            placeholder(titleKey, noServer ? QStringLiteral("quotationNotStartedText") : QStringLiteral("quotationLoadingText")));
    };
    const QString replaceNull = QStringLiteral("Framework_ReplaceNullVCStoryboard");
    // The helper lambda is captured by copy, because the factory is called long after this
    // function has returned; a reference to the local would dangle. The same holds for the next
    // registration.
    Storyboard::registerScreen(replaceNull, QStringLiteral("quotationNavigationController"),
                               [quotationPlaceholder] { return quotationPlaceholder(QStringLiteral("quotationTitle")); });
    Storyboard::registerScreen(replaceNull, QStringLiteral("myCommodityNavigationController"),
                               [quotationPlaceholder] { return quotationPlaceholder(QStringLiteral("myCommodityTitle")); });

    // The tab bar takes its last tab from this storyboard's initial screen and falls back to an
    // empty navigation controller when it gets none.
    const QString userCenter = QStringLiteral("CustomMarket_UserCenterStoryboard");
    // Makes a new navigation controller and a new user centre on each call, so two requests share
    // no screen. The user centre is also registered on its own below, for callers that want it
    // without the navigation bar colours set by this wrapper.
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_UserCenterNaviVC"),
                               [] { return new CustomMarket_UserCenterNaviVC(new CustomMarket_UserCenterVC); });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_UserCenterVC"), [] { return new CustomMarket_UserCenterVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_SecuritySettingsTableViewVC"),
                               [] { return new CustomMarket_SecuritySettingsTableViewVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_ModifyPasswordVC"), [] { return new CustomMarket_ModifyPasswordVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_ModifyProtectionQuestionsVC"),
                               [] { return new CustomMarket_ModifyProtectionQuestionsVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_OptionsListTableViewController"),
                               [] { return new CustomMarket_OptionsListTableViewController; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_HQRefreshTimeVC"), [] { return new CustomMarket_HQRefreshTimeVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_HQStyleSetVC"), [] { return new CustomMarket_HQStyleSetVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_AboutVC"), [] { return new CustomMarket_AboutVC; });
    Storyboard::registerScreen(userCenter, QStringLiteral("CustomMarket_FeedBackVC"), [] { return new CustomMarket_FeedBackVC; });

    // The logon screens; the user centre's logon button enters at the logon screen.
    const QString logon = QStringLiteral("CustomMarket_LogonStoryboard");
    // Carries the logon screen as its root, so a caller gets a complete navigation stack to show.
    // The bare logon screen follows under its own name.
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_LogonNavigationController"),
                               [] { return new CustomMarket_LogonNavigationController(new CustomMarket_LogonVC); });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_LogonVC"), [] { return new CustomMarket_LogonVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_ProtocolContentVC"), [] { return new CustomMarket_ProtocolContentVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_ActivateVC"), [] { return new CustomMarket_ActivateVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_RegisterWithQuestionVC"),
                               [] { return new CustomMarket_RegisterWithQuestionVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_BackPwdWithPhoneOrQuestionVC"),
                               [] { return new CustomMarket_BackPwdWithPhoneOrQuestionVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_BackPwdVC"), [] { return new CustomMarket_BackPwdVC; });
    Storyboard::registerScreen(logon, QStringLiteral("CustomMarket_BackUserIDVC"), [] { return new CustomMarket_BackUserIDVC; });
    const QString notice = QStringLiteral("CustomMarket_NoticeStoryboard");
    // A plain navigation controller is enough here, as the notice screen is not compared by class
    // name the way the quotation tabs are.
    Storyboard::registerScreen(notice, QStringLiteral("CustomMarket_NoticeNavigationController"),
                               [] { return new NavigationController(new Notice_MarketViewController); });
    // The tab bar builds this one while its view loads and keeps it hidden outside its tabs;
    // without an initial screen it would have no notice controller at all.
    Storyboard::setInitial(notice, QStringLiteral("CustomMarket_NoticeNavigationController"));
    Storyboard::registerScreen(notice, QStringLiteral("Notice_MarketViewController"), [] { return new Notice_MarketViewController; });
    Storyboard::registerScreen(notice, QStringLiteral("CustomMarket_NoticeDetilVC"), [] { return new CustomMarket_NoticeDetilVC; });
    Storyboard::registerScreen(notice, QStringLiteral("Framework_MemberShareVC"), [] { return new Framework_MemberShareVC; });

    // From here on each module registers its own screens, so their names and factories stay with
    // the module. A further module needs its call in this list, which runs before the window
    // exists and therefore before a tab can ask for a module's screen.
    TradeManagerCommunicate::registerScreens();
    QuotationCommunicate::registerScreens();
    TimebargainM6_TradeInterface::registerScreens();
    DirectSellM6_TradeInterface::registerScreens();
    Timebargain_TradeInterface::registerScreens();
    YR_TurnDate_TradeInterface::registerScreens();
    DirectSellM3_TradeInterface::registerScreens();
    IssueM6_Trade::registerScreens();
    IssueTrade::registerScreens();
    QuoteM6Trade::registerScreens();
    QuoteTrade::registerScreens();
    YR_BankFundM6Interface::registerScreens();
    YR_BankFundInterface::registerScreens();
    ReactM6Trade::registerScreens();
    SaleM6_Trade::registerScreens();
    SaleM3_Trade::registerScreens();
}

} // namespace qorv
