#pragma once
// What a share of the current commodity carries (a title and a text with its latest
// price, change and rate, the application's logo and a link to its web quotation page),
// and the five targets. Every target first asks whether its service's application is
// there; without it the trader reads a one-line message and nothing is sent.
#include <QImage>
#include <QString>

namespace qorv {

namespace QuotationShareSettingKeys {
// The address registered for the application with Weibo, handed with every Weibo share.
inline constexpr const char* kWeiboRedirectURI = "quotation/share/weiboRedirectURI";
inline constexpr const char* kWeiboRedirectURIDefault = "https://api.weibo.com/oauth2/default.html";
} // namespace QuotationShareSettingKeys

class Quotation_ShareTools {
public:
    static QString getTitle();
    static QString getDesc();
    // The web quotation page; the query values are percent-encoded.
    static QString getUrl();
    static QImage getImage();

    static void WXFridentsShare();
    static void WXCircelShare();
    static void WeiBoShare();
    static void QQFridentsShare();
    static void QQHomeShare();
    // The share of a panel choice (0 to 4, as the panel's buttons).
    static void shareWithType(int type);
};

} // namespace qorv
