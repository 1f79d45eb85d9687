#pragma once
// WeChat, QQ and Weibo. None of these apps exists on the desktop, so every service
// reports "not installed" and sends nothing; the screens take their not-installed paths.
#include <QString>

namespace qorv {

class SocialServices {
public:
    enum class Service { WeChat, QQ, Weibo };
    static bool isInstalled(Service service);
    static bool isWeChatInstalled() { return isInstalled(Service::WeChat); }
    static bool isQQInstalled() { return isInstalled(Service::QQ); }
    static bool isWeiboInstalled() { return isInstalled(Service::Weibo); }
    // An authorisation request to the service's app; false: nothing was sent.
    static bool sendAuthRequest(Service service, const QString& scope, const QString& state);
    // A share to the service (title, text, link); false: nothing was shared.
    static bool share(Service service, const QString& title, const QString& text, const QString& url);
};

} // namespace qorv
