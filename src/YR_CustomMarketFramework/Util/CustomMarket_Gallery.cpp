#include "YR_CustomMarketFramework/Util/CustomMarket_Gallery.h"

#include "YR_CustomMarketFramework/Controller/CustomMarket_MainTabBarVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ActivateVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackPwdWithPhoneOrQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_BackUserIDVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_LogonVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_ProtocolContentVC.h"
#include "YR_CustomMarketFramework/Controller/Logon/CustomMarket_RegisterWithQuestionVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/Framework_MainPageRemoteNotificationVC.h"
#include "YR_CustomMarketFramework/Controller/News/CustomMarket_NoticeDetilVC.h"
#include "YR_CustomMarketFramework/Controller/News/Framework_MemberShareVC.h"
#include "YR_CustomMarketFramework/Controller/News/Notice_MarketViewController.h"
#include "YR_CustomMarketFramework/Util/News_NoticeDBManager.h"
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
#include "YR_CustomMarketFramework/View/CustomMarket_NotificationManager.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/TextField.h"

#include <functional>

namespace qorv {

namespace {
const QString kGroup = QStringLiteral("YR_CustomMarketFramework");

void setUser(bool withPhone)
{
    auto user = std::make_shared<CustomMarket_LogonUserInfoVO>();
    user->userID = QStringLiteral("demo01");
    user->name = QStringLiteral("演示用户");
    user->mail = QStringLiteral("demo01@demo-exchange.invalid");
    user->phone = withPhone ? QStringLiteral("13800000001") : QString();
    user->sessionID = QStringLiteral("1");
    CustomMarket_MemoryData::GetInstance()->logonUserInfo = user;
}

void loggedOff()
{
    CustomMarket_MemoryData::GetInstance()->logonUserInfo.reset();
}

// A phone window showing the screen in the user centre's navigation bar colours.
template <typename Screen>
void add(const QString& state, std::function<void()> before, std::function<void(Screen*)> after = {})
{
    const QString name = QString::fromLatin1(Screen::staticMetaObject.className()).section(QStringLiteral("::"), -1) +
                         (state.isEmpty() ? QString() : QLatin1Char('-') + state);
    Gallery::add({kGroup, name, [before, after] {
        registerCustomMarketScreens();
        if (before) before();
        auto* window = new MainWindow;
        auto* screen = new Screen;
        window->setRootViewController(new CustomMarket_UserCenterNaviVC(screen));
        screen->loadViewIfNeeded();
        if (after) after(screen);
        return static_cast<QWidget*>(window);
    }});
}
} // namespace

void registerCustomMarketGallery()
{
    add<CustomMarket_UserCenterVC>(QString(), loggedOff);
    add<CustomMarket_UserCenterVC>(QStringLiteral("logged-on"), [] { setUser(true); });
    add<CustomMarket_LogonVC>(QString(), loggedOff, [](CustomMarket_LogonVC* s) { s->verifyCodeView()->setNeedsDisplay(); });
    add<CustomMarket_LogonVC>(QStringLiteral("phone"), loggedOff, [](CustomMarket_LogonVC* s) {
        s->logonTypeClick(s->phoneNumLogonBtn());
        s->userNameTF()->setText(QStringLiteral("13800000001"));
    });
    add<CustomMarket_ProtocolContentVC>(QString(), {});
    add<CustomMarket_ActivateVC>(QString(), [] { setUser(true); });
    add<CustomMarket_ActivateVC>(QStringLiteral("no-phone"), [] { setUser(false); }, [](CustomMarket_ActivateVC* s) {
        s->countDownLabel()->setText(CustomMarket_CodeCountdown::countdownText(57));
    });
    add<CustomMarket_RegisterWithQuestionVC>(QString(), loggedOff);
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QString(), loggedOff);
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QStringLiteral("phone"), [] { setUser(true); });
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QStringLiteral("questions"), [] { setUser(true); },
                                                   [](CustomMarket_BackPwdWithPhoneOrQuestionVC* s) {
                                                       s->setIsNewUser(true);
                                                       s->initView();
                                                       s->setQuestions(QStringLiteral("您母亲的姓名是？"), QStringLiteral("您的出生地是？"));
                                                   });
    add<CustomMarket_BackPwdVC>(QString(), loggedOff);
    add<CustomMarket_BackUserIDVC>(QString(), loggedOff);
    add<CustomMarket_SecuritySettingsTableViewVC>(QString(), [] { setUser(true); });
    add<CustomMarket_ModifyPasswordVC>(QString(), [] { setUser(true); });
    add<CustomMarket_ModifyProtectionQuestionsVC>(QString(), [] { setUser(true); }, [](CustomMarket_ModifyProtectionQuestionsVC* s) {
        s->setQuestions(QStringLiteral("您母亲的姓名是？"), QStringLiteral("您的出生地是？"));
        s->initView();
    });
    add<CustomMarket_ModifyProtectionQuestionsVC>(QStringLiteral("first"), [] { setUser(true); },
                                                  [](CustomMarket_ModifyProtectionQuestionsVC* s) {
                                                      s->setIsFirstSetQuestion(true);
                                                      s->initView();
                                                  });
    add<CustomMarket_OptionsListTableViewController>(QString(), [] { setUser(true); });
    add<CustomMarket_HQRefreshTimeVC>(QString(), [] { setUser(true); });
    add<CustomMarket_HQStyleSetVC>(QString(), [] { setUser(true); });
    add<CustomMarket_AboutVC>(QString(), [] {
        auto info = std::make_shared<CustomMarket_AboutUSInfoVO>();
        info->website = QStringLiteral("http://127.0.0.1:8080/");
        info->copyright = QStringLiteral("© 演示交易中心");
        info->custphone = QStringLiteral("400-000-0000");
        info->mail = QStringLiteral("service@demo-exchange.invalid");
        CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO = info;
    });
    add<CustomMarket_FeedBackVC>(QString(), [] { setUser(true); });
    add<CustomMarket_OpenAcountOnlineVC>(QString(), {});
    add<Notice_MarketViewController>(QString(), [] {
        auto market = std::make_shared<CustomMarket_MarketInfoVO>();
        market->marketID = QStringLiteral("3086");
        market->marketName = QStringLiteral("演示交易中心");
        CustomMarket_MemoryData::GetInstance()->setAllMarketInfoArray({market});
        auto store = News_NoticeDBManager::getSharedInstance();
        const QStringList titles = {QStringLiteral("关于调整部分商品保证金比例的公告"), QStringLiteral("关于节假日休市安排的通知"),
                                    QStringLiteral("关于新商品挂牌上市的公告"), QStringLiteral("关于系统升级维护的通知")};
        for (int i = 0; i < titles.size(); ++i)
            store->saveNotice_DataWithNoticeID(i + 1, titles.at(i), QStringLiteral("2026-12-0%1 09:00").arg(i + 1), QStringLiteral("/notice/%1.html").arg(i + 1),
                                               QStringLiteral("1"), QStringLiteral("3086"), QStringLiteral("演示交易中心"), i + 1, QStringLiteral("Y"));
    });
    add<CustomMarket_NoticeDetilVC>(QString(), {});
    add<CustomMarket_NoticeDetilVC>(QStringLiteral("share"), {}, [](CustomMarket_NoticeDetilVC* s) { s->navigationBar(); });
    // A page whose load fails in the engine itself (it refuses the discard port outright), so
    // the picture shows the failure it is named for: an address the screen refuses to load
    // never reaches the engine.
    add<Framework_MainPageRemoteNotificationVC>(QStringLiteral("failed"), {}, [](Framework_MainPageRemoteNotificationVC* s) {
        s->setPresented(true);
        s->setUrlStrFromRemote(QStringLiteral("http://127.0.0.1:9/ad"));
        s->loadLink();
    });
    // A banner over the user centre, as it slides in and once the trader expanded it.
    for (const bool expanded : {false, true}) {
        Gallery::add({kGroup, expanded ? QStringLiteral("CustomMarket_UserCenterVC-notification-banner-expanded")
                                       : QStringLiteral("CustomMarket_UserCenterVC-notification-banner"),
                      [expanded] {
                          registerCustomMarketScreens();
                          setUser(true);
                          auto* window = new MainWindow;
                          auto* screen = new CustomMarket_UserCenterVC;
                          window->setRootViewController(new CustomMarket_UserCenterNaviVC(screen));
                          screen->loadViewIfNeeded();
                          CustomMarket_NotificationManager::GetInstance()->addNotificationViewWithTitle(
                              QStringLiteral("成交回报"),
                              QStringLiteral("您的委托单 20261213000102 已全部成交：买入 白银 T+D 10 手，成交价 5,612.00。"
                                             "成交明细可在交易页的成交查询中查看；如有疑问请联系您的会员单位。"));
                          if (expanded) CustomMarket_NotificationManager::GetInstance()->handelSwipeGR(NotificationBanner::Swipe::Down);
                          return static_cast<QWidget*>(window);
                      }});
    }
}

} // namespace qorv
