/*
 * Fills the screen gallery with pictures of the shell's screens, run on made-up data. Registering
 * stores a builder under a name; when a builder runs, it puts the shared CustomMarket_MemoryData
 * into the state the picture needs, creates a window and a screen, loads the view and returns the
 * window. The add template covers the usual case with three hooks around that sequence, while the
 * introduction, welcome and banner entries write it out themselves. Because the memory object is
 * shared, what one builder leaves there can be seen by the next, so an entry that depends on a
 * user being present or absent sets that itself.
 */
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
#include "YR_CustomMarketFramework/Controller/CustomMarket_IntroducePageVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_OpenAcountOnlineVC.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_WelcomeViewController.h"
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
#include "HttpTrade/NetWorkFile.h"
#include "platform/MainQueue.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NetworkMonitor.h"
#include "platform/ui/TextField.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <functional>

namespace qorv {

namespace {
const QString kGroup = QStringLiteral("YR_CustomMarketFramework");

// A fresh record replaces the shared one, so changes a screen made to an earlier demo user don't
// carry over. Without a phone the field is a null QString, which the no-phone picture of the
// activation screen is built on.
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

// A notice as the market's news server writes it.
const QString kNoticePage = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset='utf-8'><meta name='viewport' content='width=device-width'>"
    "<title>关于调整部分商品保证金比例的公告</title><style>body{font-family:sans-serif;margin:16px;color:#333}"
    "h1{font-size:19px;text-align:center}p{font-size:15px;line-height:1.7;text-indent:2em}"
    ".date{color:#999;font-size:13px;text-align:center;text-indent:0}.sign{text-align:right}</style></head><body>"
    "<h1>关于调整部分商品保证金比例的公告</h1><p class='date'>2026-12-01 09:00 演示交易中心</p>"
    "<p>各会员单位、交易商：</p>"
    "<p>为防范市场风险，经研究决定，自2026年12月3日收市结算时起，将黄金、白银两个商品的交易保证金比例由10%调整为12%，"
    "涨跌幅限制由6%调整为8%。其他商品的保证金比例与涨跌幅限制不变。</p>"
    "<p>请各会员单位做好风险提示工作，交易商合理控制仓位，防范市场风险。</p>"
    "<p>特此公告。</p><p class='sign'>演示交易中心<br>2026年12月1日</p></body></html>");

// The market's online account-opening form.
const QString kOpenAccountPage = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset='utf-8'><meta name='viewport' content='width=device-width'>"
    "<title>在线开户</title><style>body{font-family:sans-serif;margin:16px;color:#333}h1{font-size:19px}"
    "label{display:block;font-size:14px;margin:12px 0 4px}input,select{width:100%;box-sizing:border-box;"
    "font-size:15px;padding:8px;border:1px solid #ccc;border-radius:4px}"
    "button{width:100%;margin-top:20px;padding:12px;font-size:16px;color:#fff;background:#e72f2e;border:0;border-radius:4px}"
    "p{font-size:13px;color:#999}</style></head><body><h1>演示交易中心 在线开户</h1>"
    "<label>姓名</label><input placeholder='请输入真实姓名'>"
    "<label>证件类型</label><select><option>居民身份证</option><option>护照</option></select>"
    "<label>证件号码</label><input placeholder='请输入证件号码'>"
    "<label>手机号码</label><input placeholder='请输入手机号码'>"
    "<label>开户会员</label><select><option>演示会员一部</option><option>演示会员二部</option></select>"
    "<button>下一步</button><p>提交后，会员单位将在一个工作日内与您联系，完成身份核验与签约。</p></body></html>");

// The market's welcome advertisement as the image cache keeps it from an earlier start: a
// banner of the market's colours with its slogan.
void cacheWelcomeAdvertisement(const QString& url)
{
    // The file's place is derived from the address, so the entry has to list this same address for
    // the cached picture to be found. An empty path means there is nowhere to write, and the
    // picture is left out.
    const QString path = NetWorkFile::imageCachePath(url, QStringLiteral("ADImages"));
    if (path.isEmpty()) return;
    // Saving an image creates no folders, so the directory is made first; mkpath accepts one that
    // is already there.
    QDir().mkpath(QFileInfo(path).path());
    // A new QImage holds undefined pixels; the gradient fill over the whole rectangle is what
    // gives them values.
    QImage picture(390, 844, QImage::Format_RGB32);
    QPainter p(&picture);
    // Both ends share x = 0, so the colour changes from top to bottom, between y = 0 and y = 844.
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(231, 47, 46));
    sky.setColorAt(1, QColor(120, 16, 24));
    p.fillRect(picture.rect(), sky);
    p.setPen(QColor(255, 214, 102));
    // This is a copy of the painter's font, so a change to it counts after setFont and not before.
    // The switch to 20 pixels further down needs its own setFont for the same reason.
    QFont font = p.font();
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    // The text is centred in a band as wide as the picture. This band ends at y = 310 and the next
    // one starts at 320, so title and slogan don't touch.
    p.drawText(QRect(0, 250, 390, 60), Qt::AlignCenter, QStringLiteral("演示交易中心"));
    font.setPixelSize(20);
    font.setBold(false);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 320, 390, 40), Qt::AlignCenter, QStringLiteral("贵金属现货 · 安全 · 便捷"));
    p.drawText(QRect(0, 720, 390, 40), Qt::AlignCenter, QStringLiteral("交易有风险，入市需谨慎"));
    // The painter has to let go of the image before it is saved, so that the file holds the
    // finished drawing.
    p.end();
    picture.save(path, "PNG");
}

// Drops the user and nothing else; other data in the memory object stays as an earlier entry left
// it.
void loggedOff()
{
    CustomMarket_MemoryData::GetInstance()->logonUserInfo.reset();
}

// A phone window showing the screen in the user centre's navigation bar colours. made
// gives the screen what its opener gives it before it loads (its address, its stage).
template <typename Screen>
void add(const QString& state, std::function<void()> before, std::function<void(Screen*)> after = {},
         std::function<void(Screen*)> made = {})
{
    // The name comes from the class's meta-object: qorv::CustomMarket_LogonVC with the state phone
    // becomes "CustomMarket_LogonVC-phone", and an empty state adds no dash. A screen class needs
    // its own Q_OBJECT, or the name of its base class would appear here, and two entries for one
    // class need different states to be told apart.
    const QString name = QString::fromLatin1(Screen::staticMetaObject.className()).section(QStringLiteral("::"), -1) +
                         (state.isEmpty() ? QString() : QLatin1Char('-') + state);
    // The hooks are captured by value, so the builder can run after add has returned. Their order
    // is fixed: before runs ahead of the screen's construction, made ahead of loading, and after
    // on the loaded view.
    Gallery::add({kGroup, name, [before, after, made] {
        // Called inside the builder so that an entry doesn't rely on another having been opened
        // first; it therefore has to bear being called repeatedly.
        registerCustomMarketScreens();
        // Calling an empty std::function throws, and entries pass {} for the hooks they don't use,
        // so each of the three is tested.
        if (before) before();
        auto* window = new MainWindow;
        auto* screen = new Screen;
        if (made) made(screen);
        window->setRootViewController(new CustomMarket_UserCenterNaviVC(screen));
        // Loading is forced here so that after finds the views it wants to fill, without waiting
        // for the window to be shown.
        screen->loadViewIfNeeded();
        if (after) after(screen);
        // The window is created without a parent and handed out as the result, so nothing here
        // deletes it.
        return static_cast<QWidget*>(window);
    }});
}
} // namespace

// The window builders are stored here and do their work when they are called, whereas the
// addWebPage calls run during registration itself, ahead of the entries that ask for those
// addresses.
void registerCustomMarketGallery()
{
    // The introduction pages fill the window, as the start hands it to them.
    Gallery::add({kGroup, QStringLiteral("CustomMarket_IntroducePageVC"), [] {
                      registerCustomMarketScreens();
                      auto* window = new MainWindow;
                      window->resize(390, 844);
                      window->setRootViewController(new CustomMarket_IntroducePageVC);
                      return static_cast<QWidget*>(window);
                  }});
    // The welcome screen showing the advertisement its configuration listed at an earlier
    // start, the skip button over it. The picture is of the advertisement alone: with the
    // network held back, the screen fetches no configuration, so nothing moves it on to the
    // main page or reports a missing network meanwhile.
    Gallery::add({kGroup, QStringLiteral("CustomMarket_WelcomeViewController"), [] {
                      registerCustomMarketScreens();
                      // One address serves for the cached file and for the list entry; if the two
                      // differed, the screen would be told of a picture that was not put in the
                      // cache.
                      const QString ad = Gallery::webAddress(QStringLiteral("ad/welcome.png"));
                      cacheWelcomeAdvertisement(ad);
                      // The list is in the memory object before the screen is created, and it
                      // replaces one left by an earlier start of this entry.
                      CustomMarket_MemoryData::GetInstance()->welcomeADArray = {
                          {{QStringLiteral("imgurl"), ad}, {QStringLiteral("time"), QStringLiteral("5")}}};
                      NetworkMonitor& network = NetworkMonitor::instance();
                      // The access setting belongs to a shared monitor, so the old value is kept
                      // and given back when the window is destroyed; otherwise entries opened
                      // later would still be held off the network.
                      const NetworkMonitor::CellularAccess was = network.cellularAccess();
                      network.setCellularAccess(NetworkMonitor::CellularAccess::Restricted);
                      auto* window = new MainWindow;
                      // The lambda holds the old value by copy, because the local is gone once the
                      // builder returns and the window lives on.
                      QObject::connect(window, &QObject::destroyed, [was] { NetworkMonitor::instance().setCellularAccess(was); });
                      auto* screen = new CustomMarket_WelcomeViewController;
                      window->setRootViewController(screen);
                      screen->loadViewIfNeeded();
                      // Asked for by hand once the view is loaded, since no configuration arrives
                      // that could bring the advertisement up.
                      screen->changeToWelcomeADImage();
                      return static_cast<QWidget*>(window);
                  }});
    add<CustomMarket_UserCenterVC>(QString(), loggedOff);
    add<CustomMarket_UserCenterVC>(QStringLiteral("logged-on"), [] { setUser(true); });
    add<CustomMarket_LogonVC>(QString(), loggedOff, [](CustomMarket_LogonVC* s) { s->verifyCodeView()->setNeedsDisplay(); });
    // The hook gets the loaded screen, so it can switch the form by calling the click handler with
    // the phone button as its argument, and then fill in the number.
    add<CustomMarket_LogonVC>(QStringLiteral("phone"), loggedOff, [](CustomMarket_LogonVC* s) {
        s->logonTypeClick(s->phoneNumLogonBtn());
        s->userNameTF()->setText(QStringLiteral("13800000001"));
    });
    add<CustomMarket_ProtocolContentVC>(QString(), {});
    add<CustomMarket_ActivateVC>(QString(), [] { setUser(true); });
    // The text for 57 is written straight into the label, so the picture shows a fixed figure and
    // doesn't depend on a code having been requested.
    add<CustomMarket_ActivateVC>(QStringLiteral("no-phone"), [] { setUser(false); }, [](CustomMarket_ActivateVC* s) {
        s->countDownLabel()->setText(CustomMarket_CodeCountdown::countdownText(57));
    });
    add<CustomMarket_RegisterWithQuestionVC>(QString(), loggedOff);
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QString(), loggedOff);
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QStringLiteral("phone"), [] { setUser(true); });
    add<CustomMarket_BackPwdWithPhoneOrQuestionVC>(QStringLiteral("questions"), [] { setUser(true); },
                                                   [](CustomMarket_BackPwdWithPhoneOrQuestionVC* s) {
                                                       // The flag is set on a view that has already loaded,
                                                       // which is why initView is called explicitly after
                                                       // it; the questions go in last.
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
    // The security settings open it in its first stage before it loads.
    add<CustomMarket_ModifyProtectionQuestionsVC>(QStringLiteral("first"), [] { setUser(true); }, {},
                                                  [](CustomMarket_ModifyProtectionQuestionsVC* s) { s->setIsFirstSetQuestion(true); });
    add<CustomMarket_OptionsListTableViewController>(QString(), [] { setUser(true); });
    add<CustomMarket_HQRefreshTimeVC>(QString(), [] { setUser(true); });
    add<CustomMarket_HQStyleSetVC>(QString(), [] { setUser(true); });
    // The details are in the memory object before the screen is created, so they are there when it
    // loads. They also stay there afterwards, as the hooks undo nothing.
    add<CustomMarket_AboutVC>(QString(), [] {
        auto info = std::make_shared<CustomMarket_AboutUSInfoVO>();
        info->website = QStringLiteral("http://127.0.0.1:8080/");
        info->copyright = QStringLiteral("© 演示交易中心");
        info->custphone = QStringLiteral("400-000-0000");
        info->mail = QStringLiteral("service@demo-exchange.invalid");
        CustomMarket_MemoryData::GetInstance()->aboutUsInfoVO = info;
    });
    add<CustomMarket_FeedBackVC>(QString(), [] { setUser(true); });
    // The market's account-opening form, at the address its configuration names.
    Gallery::addWebPage(QStringLiteral("open-account/index.html"), kOpenAccountPage);
    // The address goes in through made because the screen needs it before its view loads. Its path
    // has to match the one the page was registered under, so the two strings change together.
    add<CustomMarket_OpenAcountOnlineVC>(QString(), {}, {}, [](CustomMarket_OpenAcountOnlineVC* s) {
        s->setAddUserURL(Gallery::webAddress(QStringLiteral("open-account/index.html")));
    });
    // The market's ID is the one the notices below are stored with; a different value in either
    // place would part the notices from their market.
    add<Notice_MarketViewController>(QString(), [] {
        auto market = std::make_shared<CustomMarket_MarketInfoVO>();
        market->marketID = QStringLiteral("3086");
        market->marketName = QStringLiteral("演示交易中心");
        CustomMarket_MemoryData::GetInstance()->setAllMarketInfoArray({market});
        auto store = News_NoticeDBManager::getSharedInstance();
        const QStringList titles = {QStringLiteral("关于调整部分商品保证金比例的公告"), QStringLiteral("关于节假日休市安排的通知"),
                                    QStringLiteral("关于新商品挂牌上市的公告"), QStringLiteral("关于系统升级维护的通知")};
        // The index numbers the notices: i = 0 saves notice 1 with the path /notice/1.html, the
        // path whose page is registered below. The day is a zero followed by i + 1, so the pattern
        // holds for up to nine titles.
        for (int i = 0; i < titles.size(); ++i)
            store->saveNotice_DataWithNoticeID(i + 1, titles.at(i), QStringLiteral("2026-12-0%1 09:00").arg(i + 1), QStringLiteral("/notice/%1.html").arg(i + 1),
                                               QStringLiteral("1"), QStringLiteral("3086"), QStringLiteral("演示交易中心"), i + 1, QStringLiteral("Y"));
    });
    // The first notice of the market's list, opened from it, and its share sheet.
    Gallery::addWebPage(QStringLiteral("notice/1.html"), kNoticePage);
    // Both notice entries share this hook and pass it as made, so the address is set before the
    // view loads.
    const auto openNotice = [](CustomMarket_NoticeDetilVC* s) { s->setUrl(Gallery::webAddress(QStringLiteral("notice/1.html"))); };
    add<CustomMarket_NoticeDetilVC>(QString(), {}, {}, openNotice);
    // The sheet slides in once it has appeared, so it is asked for on the shown page, as the
    // trader's tap on 分享 asks for it.
    add<CustomMarket_NoticeDetilVC>(
        QStringLiteral("share"), {},
        [](CustomMarket_NoticeDetilVC* s) { MainQueue::post(s, [s] { s->navigationBar(); }); }, openNotice);
    // A page whose load fails in the engine itself (it refuses the discard port outright), so
    // the picture shows the failure it is named for: an address the screen refuses to load
    // never reaches the engine.
    add<Framework_MainPageRemoteNotificationVC>(QStringLiteral("failed"), {}, [](Framework_MainPageRemoteNotificationVC* s) {
        // loadLink takes no argument, so the presented flag and the address have to be set on the
        // screen before it is called.
        s->setPresented(true);
        s->setUrlStrFromRemote(QStringLiteral("http://127.0.0.1:9/ad"));
        s->loadLink();
    });
    // A banner over the user centre, as it slides in and once the trader expanded it.
    for (const bool expanded : {false, true}) {
        // The two entries run the same builder and differ in their name and in the final swipe.
        // expanded is captured by value, since the loop variable is gone by the time a builder
        // runs.
        Gallery::add({kGroup, expanded ? QStringLiteral("CustomMarket_UserCenterVC-notification-banner-expanded")
                                       : QStringLiteral("CustomMarket_UserCenterVC-notification-banner"),
                      [expanded] {
                          registerCustomMarketScreens();
                          setUser(true);
                          auto* window = new MainWindow;
                          auto* screen = new CustomMarket_UserCenterVC;
                          window->setRootViewController(new CustomMarket_UserCenterNaviVC(screen));
                          screen->loadViewIfNeeded();
                          // The manager is a singleton and is not told which window is meant, so
                          // the user centre is put in place and loaded before the banner is added.
                          CustomMarket_NotificationManager::GetInstance()->addNotificationViewWithTitle(
                              QStringLiteral("成交回报"),
                              QStringLiteral("您的委托单 20261213000102 已全部成交：买入 白银 T+D 10 手，成交价 5,612.00。"
                                             "成交明细可在交易页的成交查询中查看；如有疑问请联系您的会员单位。"));
                          // The swipe is passed to the manager directly, so the expanded picture
                          // needs no pointer events.
                          if (expanded) CustomMarket_NotificationManager::GetInstance()->handelSwipeGR(NotificationBanner::Swipe::Down);
                          return static_cast<QWidget*>(window);
                      }});
    }
}

} // namespace qorv
