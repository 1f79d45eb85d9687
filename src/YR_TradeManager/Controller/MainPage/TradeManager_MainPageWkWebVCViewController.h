#pragma once
// A web page of the trade tab (the web bank, the real-name page) inside the client: a
// close control in the navigation bar, the indicator while a page loads, a retry text
// when the first load fails, and the server's pages for an expired session caught before
// they load and turned into the logon-again alert.
//
// Only http and https addresses load (they come from servers; a script or file address
// could reach the trader's files or run in the page's place): any other shows the retry
// text.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"
#include "platform/ui/WebPage.h"

#include <QPointer>
#include <QUrl>

namespace qorv {

class Button;

class TradeManager_MainPageWkWebVCViewController : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_MainPageWkWebVCViewController(QWidget* parent = nullptr);

    // Set before the screen loads.
    QString loadurl;
    // A fixed title; when null the loaded page's own title shows.
    QString marketName;

    WebPage* wkWebView() const { return wkWebView_; }
    Button* closeBtn() const { return closeBtn_; }
    void closeBtnClick();

    static QString retryText();
    static QString sessionExpiredMessage();
    // The decoded address names a server's "no session" page.
    static bool isSessionExpiredAddress(const QUrl& url);

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool decidePolicy(const QUrl& url);
    void showRetryText();
    QPointer<WebPage> wkWebView_;
    Button* closeBtn_ = nullptr;
    // The retry text is loaded as the page's content, under an address of its own.
    bool showingRetryText_ = false;
};

} // namespace qorv
