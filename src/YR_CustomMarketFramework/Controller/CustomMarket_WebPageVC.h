#pragma once
// The shell's web-page screen: a WebPage filling the content view, the activity
// indicator while a page loads, and one rule for what may load: only http and https
// addresses (a link of another scheme could reach local files or other applications).
// The account-opening, server-update, remote and notice pages build on it.
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"
#include "platform/ui/WebPage.h"

#include <QPointer>
#include <QUrl>

namespace qorv {

class CustomMarket_WebPageVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_WebPageVC(QWidget* parent = nullptr);

    // An absolute http or https address with a host.
    static bool isWebAddress(const QUrl& url);
    // Pages wait this long for an answer, and always ask the server afresh.
    static constexpr int kTimeoutMs = 60000;

    WebPage* webView() const { return webView_; }
    QWidget* contentView() const { return contentView_; }

    // Loads the address when it is a web address; false, and nothing loaded, otherwise.
    bool loadAddress(const QString& address);

protected:
    // Creates the web view inside the content view.
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // Where the content view lies; the whole screen unless a page has more to show.
    virtual QRect contentRect() const { return rect(); }
    // The page's navigation steps; by default the indicator shows while loading.
    virtual void webViewDidStart() { showActivityIndicatorView(); }
    virtual void webViewDidFinish() { hideActivityIndicatorView(); }
    virtual void webViewDidFail() { hideActivityIndicatorView(); }

private:
    QWidget* contentView_;
    QPointer<WebPage> webView_;
};

} // namespace qorv
